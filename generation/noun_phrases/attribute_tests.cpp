// Small tests on attributes and number, and the searches in attribute lists.
#include "generation/noun_phrases/noun_phrase_groups.h"

namespace talmo::generation::bCET2 {
namespace {

void add_del_in_rules(Rules<del_in> rules) {
    rules.stand_in(StandIn::replaces, "generation/noun_phrases/attribute_tests.native.cpp");
    auto [Verb, English, Result] = rules.arguments();
    // 在 家裡: "at home", not "in at home"; "inside" is a word of its own.
    rules.rule("in under 在") = {
        Verb == "在",
        first_token(English, "in", Result),
        commit,
    };
    rules.rule("otherwise") = {
        Result == English,
    };
}

void add_one_of_det_rules(Rules<one_of_det> rules) {
    auto [PhraseEnglish, Text] = rules.arguments();
    TextVar T;
    rules.rule("determiner of its own") = {
        first_token(PhraseEnglish, T, _),
        in_list(T, {"the", "those", "these"}),
        Text == " one of",
        commit,
    };
    // Also taken when the phrase has no English at all. " books" gives " one of the", while "
    // these books" gives " one of" and keeps its own determiner.
    rules.rule("otherwise") = {
        Text == " one of the",
    };
}

void add_is_plural_rules(Rules<is_plural> rules) {
    auto [Group] = rules.arguments();
    TextVar N, A;
    SyntListVar Attributes;
    // The pattern asks for a second item and leaves the rest open, so a list of one falls through
    // to the tests on the noun and its attributes.
    rules.rule("several items") = {
        Group == np2s(cons<SyntList>(_, cons<SyntList>(_, _)), _),
        commit,
    };
    rules.rule("plural noun") = {
        get_noun_0("subject", Group, N),
        has_noun_letter(N, 'j'),
        commit,
    };
    // Only for a group of exactly one noun phrase. The word list is nil, so the letter 'c' alone
    // decides, and a bare adjective outside an adjective phrase is not looked at.
    rules.rule("attribute of several") = {
        Group == np2s(items({phrase(noun_phrase(adjs(Attributes, _), _), _)}), _),
        once({
            bCET0::member1_item(adj_ph(_, adjective(A)), Attributes),
            replaced_by_dic_0("adjective", A, 'c', nil),
        }),
        commit,
    };
}

void add_is_quantifier_rules(Rules<is_quantifier> rules) {
    rules.stand_in(StandIn::answers_first, "generation/noun_phrases/attribute_tests.native.cpp");
    auto [Word] = rules.arguments();
    rules.rule("quantity noun") = {
        once({is_adjective(Word, _)}),
        has_noun_letter(Word, 'q'),
        commit,
    };
    // The native test leaves these two words to the rules, because success here has a side effect:
    // assert_adj adds the reading that gives the word its English.
    rules.rule("one of, a copy of") = {
        in_list(Word, {"之一", "乙紙"}),
        assert_adj(Word),
        commit,
    };
}

void add_assert_adj_rules(Rules<assert_adj> rules) {
    auto [Word] = rules.arguments();
    rules.rule("one of") = {
        Word == "之一",
        add_last(is_adjective("之一", "one of")),
        add_last(adj_property0("之一", "c")),
        commit,
    };
    rules.rule("a copy of") = {
        Word == "乙紙",
        add_last(is_adjective("乙紙", "a copy of")),
        commit,
    };
    // Lets the call succeed for other words without adding a fact.
    rules.rule("otherwise") = {};
}

void add_first_adj_rules(Rules<first_adj> rules) {
    auto [Item] = rules.arguments();
    TextVar W;
    // Holds when "a" is among the word's readings, even if it is not the first of them.
    rules.rule("attribute meaning a") = {
        Item == adj_ph(_, adjective(W)),
        once({is_adjective(W, "a")}),
    };
}

void add_get_last_adj_rules(Rules<get_last_adj> rules) {
    auto [Items, Last, Front] = rules.arguments();
    SyntVar Item;
    // append runs backwards here: with nothing allowed after Item, Item is the last element and
    // Front all before it. For two adjectives, Last is the second and Front holds the first. An
    // empty list, or a last item of another kind, fails.
    rules.rule("bare adjective last") = {
        bCET0::append(Front, Item, nil, Items),
        Item == adjective(Last),
        commit,
    };
    rules.rule("adjective phrase last") = {
        bCET0::append(Front, Item, nil, Items),
        Item == adj_ph(_, adjective(Last)),
        commit,
    };
}

// There is no commit, so a caller can go back for further adjectives. Bare adjectives are answered
// before adjective phrases, whatever their order in the list.
void add_get_first_adj_rules(Rules<get_first_adj> rules) {
    rules.stand_in(StandIn::answers_first, "generation/word_forms/feature_tests.native.cpp");
    auto [Adjs, Word] = rules.arguments();
    SyntListVar Items;
    rules.rule("bare adjectives") = {
        Adjs == adjs(Items, _),
        bCET0::member1_item(adjective(Word), Items),
    };
    rules.rule("adjective phrases") = {
        Adjs == adjs(Items, _),
        bCET0::member1_item(adj_ph(_, adjective(Word)), Items),
    };
}

// Looks for a counterexample: an item that is not an adjective phrase with advs1 makes commit and
// fail refuse the list. A bare adjective is such an item; an empty list passes.
void add_only_adj_rules(Rules<only_adj> rules) {
    rules.stand_in(StandIn::replaces, "generation/driver/lists.native.cpp");
    auto [Items] = rules.arguments();
    SyntVar Item;
    rules.rule("an attribute of another kind") = {
        bCET0::member1_item(Item, Items),
        !(Item == adj_ph(advs1(_), _)),
        commit,
        fail,
    };
    rules.rule("otherwise") = {};
}

// Holds when at least one letter of Letters occurs in Features. With "ab" and "xb", 'a' is not
// found, the rest "b" is tried, and it is. Empty Letters fail both rules.
void add_meetattr_rules(Rules<meetattr> rules) {
    auto [Letters, Features] = rules.arguments();
    CharVar Letter;
    TextVar Rest;
    rules.rule("first letter") = {
        first_byte(Letters, Letter, _),
        find_byte(Features, Letter, _),
        commit,
    };
    rules.rule("later letters") = {
        first_byte(Letters, _, Rest),
        meetattr(Rest, Features),
    };
}

// Succeeds when the list does not end in a conjunction or comma, so an empty list passes. The
// commit before fail keeps the last rule from turning the refusal into success.
void add_conj_end_cons_rules(Rules<conj_end_cons> rules) {
    auto [Items] = rules.arguments();
    SyntVar Last;
    rules.rule("ends in a conjunction or comma") = {
        bCET0::append(_, Last, nil, Items),
        no_adj_end(Last),
        commit,
        fail,
    };
    rules.rule("otherwise") = {};
}

void add_no_adj_end_rules(Rules<no_adj_end> rules) {
    auto [Item] = rules.arguments();
    rules.rule("conjunction") = {
        Item == conjunction(_),
    };
    rules.rule("comma") = {
        Item == comma(_),
    };
}

}  // namespace

void define_attribute_tests() {
    add_del_in_rules(Rules<del_in>());
    add_one_of_det_rules(Rules<one_of_det>());
    add_is_plural_rules(Rules<is_plural>());
    add_is_quantifier_rules(Rules<is_quantifier>());
    add_assert_adj_rules(Rules<assert_adj>());
    add_first_adj_rules(Rules<first_adj>());
    add_get_last_adj_rules(Rules<get_last_adj>());
    add_get_first_adj_rules(Rules<get_first_adj>());
    add_only_adj_rules(Rules<only_adj>());
    add_meetattr_rules(Rules<meetattr>());
    add_conj_end_cons_rules(Rules<conj_end_cons>());
    add_no_adj_end_rules(Rules<no_adj_end>());
}

}  // namespace talmo::generation::bCET2
