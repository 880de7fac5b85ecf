// Small relations of the verb-phrase rules: the object mark, adverb order, list editing, commas,
// comparatives and tests on noun groups.
#include "generation/driver/lists.h"
#include "generation/verb_phrases/verb_phrases.h"
#include "generation/vocabulary.h"

namespace talmo::generation::bCET2 {
namespace {

using bCET0::member1_item;

// Defines the small relations that the verb-phrase rules call between their larger steps: cutting
// a verb's English at "~", ordering and editing adverb lists, handling commas, choosing
// comparatives and testing noun groups. Most walk a list one element at a time and call themselves
// on the tail. Their rules go from the narrow case to the fallback, and commit keeps the fallback
// from giving a second, wrong answer. The list editors also serve the rearranging rules here and
// the single-object rules.
void add_object_mark() {
    {
        Rules<get_2parts_eng> rules;
        // The native function of this name replaces these rules in builds that use it, so a change
        // to one must be made in the other or the builds will differ.
        rules.stand_in(StandIn::replaces, "generation/verb_phrases/support.native.cpp");
        auto [Text, Prefix, Front, Rest] = rules.arguments();
        TextVar After, AfterFront;
        // The prefix may hold a "~" of an earlier phrase: "need ~ it" then "want ~": only the
        // mark of this verb counts.
        rules.rule("a mark after the prefix") = {
            text_join(Prefix, After, Text),
            commit,
            cut_at_mark(After, AfterFront, Rest),
            text_join(Prefix, AfterFront, Front),
        };
        // Reached when Text does not begin with Prefix. The whole text is then searched, so the
        // first mark counts, whichever phrase it came from.
        rules.rule("a text without the prefix") = {cut_at_mark(Text, Front, Rest)};
    }
    {
        Rules<cut_at_mark> rules;
        rules.stand_in(StandIn::replaces, "generation/verb_phrases/support.native.cpp");
        auto [Text, Front, Rest] = rules.arguments();
        // Positions count from 1. In "need ~ inevitably" the mark is at 6, so Length is 5, Front
        // is "need " with its blank, and Rest is " inevitably" without the mark.
        IntVar At, Length;
        TextVar Tail;
        // 外 and 年 end in the byte of "~": only a whole character is a mark.
        rules.rule("need ~ inevitably") = {
            find_byte_chars(Text, '~', At),
            Length == At - 1,
            first_bytes(Length, Text, Front, Tail),
            first_byte(Tail, '~', Rest),
            commit,
        };
        // An empty Rest also results from a mark at the very end, so callers that test Rest learn
        // whether text follows the object, not whether there was a mark.
        rules.rule("no mark") = {Front == Text, Rest == ""};
    }
}

void add_adverb_order() {
    {
        Rules<order> rules;
        auto [Items, Ordered] = rules.arguments();
        SyntListVar First, Second;
        rules.rule("plain adverbs first") = {
            split_adv(Items, First, Second),
            join_lists<Synt>(First, Second, Ordered),
            commit,
        };
    }
    // Deals the items into First and Second and keeps their order within each. An adverb, a
    // prepositional phrase and another plain adverb give First the two adverbs and Second the
    // phrase.
    Rules<split_adv> rules;
    auto [Items, First, Second] = rules.arguments();
    SyntVar A, B, C;
    SyntListVar Tail, MoreFirst, MoreSecond;
    TextVar W;
    // The joined adverbs move as one block and skip the late-adverb test. Taken singly, a late
    // adverb would go to Second while its conjunction and partner went to First.
    rules.rule("adverb, conjunction, adverb") = {
        Items == list<SyntList>({A, C, B}, Tail),
        A == adverb(_),
        C == conjunction(_),
        B == adverb(_),
        commit,
        split_adv(Tail, MoreFirst, Second),
        First == list<SyntList>({A, C, B}, MoreFirst),
    };
    // Picks up the rest of a longer chain: in "a and b and c" the rule above takes "a and b", and
    // this one takes "and c".
    rules.rule("conjunction, adverb") = {
        Items == list<SyntList>({C, B}, Tail),
        C == conjunction(_),
        B == adverb(_),
        commit,
        split_adv(Tail, MoreFirst, Second),
        First == list<SyntList>({C, B}, MoreFirst),
    };
    rules.rule("adverb, comma, adverb") = {
        Items == list<SyntList>({A, C, B}, Tail),
        A == adverb(_),
        C == comma(_),
        B == adverb(_),
        commit,
        split_adv(Tail, MoreFirst, Second),
        First == list<SyntList>({A, C, B}, MoreFirst),
    };
    rules.rule("comma, adverb") = {
        Items == list<SyntList>({C, B}, Tail),
        C == comma(_),
        B == adverb(_),
        commit,
        split_adv(Tail, MoreFirst, Second),
        First == list<SyntList>({C, B}, MoreFirst),
    };
    rules.rule("an adverb that may stand in the verb group") = {
        Items == cons(adverb(W), Tail),
        !in_list(W, late_adverbs()),
        !has_adverb_letter(W, 'k'),
        commit,
        split_adv(Tail, MoreFirst, Second),
        First == cons(adverb(W), MoreFirst),
    };
    // Takes phrases, late adverbs, and commas or conjunctions with no adverb after them.
    rules.rule("any other item") = {
        Items == cons(A, Tail),
        commit,
        split_adv(Tail, First, MoreSecond),
        Second == cons(A, MoreSecond),
    };
    rules.rule("end of the list") = {Items == nil, First == nil, Second == nil};
}

void add_rearrangement() {
    Rules<re_arrange> rules;
    auto [Advs, Out] = rules.arguments();
    SyntVar Phrase, First, Group;
    SyntListVar Items, Tail, Others;
    TextVar P;
    rules.rule("a 與 or 和 phrase first") = {
        Advs == advs(Items),
        once({
            member1_item(Phrase, Items),
            Phrase == adv_p(preposition(P), _, preposition("")),
            in_list(P, {"與", "和"}),
        }),
        delete_(Items, Phrase, Others),
        Out == advs(cons(Phrase, Others)),
        commit,
    };
    // Looks only behind the first item, so a phrase that already leads is left alone. The former
    // first item stays directly after the moved phrase, and the others keep their order.
    rules.rule("以 運行模式 first") = {
        Advs == advs(cons(First, Tail)),
        once({is_preposition("以", _)}),
        once({is_noun("運行模式", _)}),
        once({
            member1_item(Phrase, Tail),
            Phrase == adv_p(preposition("以"), Group, preposition("")),
            get_noun_0("Preposition Object", Group, "運行模式"),
        }),
        delete_(Tail, Phrase, Others),
        Out == advs(list<SyntList>({Phrase, First}, Others)),
        commit,
    };
    rules.rule("as it stands") = {Out == Advs};
}

void add_list_editing() {
    {
        // Removes one occurrence: b taken from a, b, c, b leaves a, c, b. If nothing matches, the
        // list comes back unchanged and the call still succeeds.
        Rules<delete_> rules;
        auto [List, Item, Out] = rules.arguments();
        SyntVar X;
        SyntListVar Tail, Rest;
        rules.rule("the first equal element") = {List == cons(X, Tail), X == Item, commit, Out == Tail};
        rules.rule("a different element") = {
            List == cons(X, Tail),
            commit,
            delete_(Tail, Item, Rest),
            Out == cons(X, Rest),
        };
        rules.rule("the end") = {List == nil, Out == nil};
    }
    {
        // Unlike delete_, this goes on after a match and replaces each equal element: a, b, a with
        // d for a gives d, b, d.
        Rules<substitute> rules;
        auto [List, Old, New, Out] = rules.arguments();
        SyntVar X;
        SyntListVar Tail, Rest;
        rules.rule("the end") = {List == nil, commit, Out == nil};
        rules.rule("an equal element") = {
            List == cons(X, Tail),
            X == Old,
            commit,
            substitute(Tail, Old, New, Rest),
            Out == cons(New, Rest),
        };
        rules.rule("another element") = {
            List == cons(X, Tail),
            substitute(Tail, Old, New, Rest),
            Out == cons(X, Rest),
        };
    }
    {
        // An empty list has no last element, so the call fails.
        Rules<last> rules;
        auto [List, Last] = rules.arguments();
        SyntVar X;
        SyntListVar Tail;
        rules.rule("one element") = {List == cons(X, nil), commit, Last == X};
        rules.rule("more") = {List == cons(_, Tail), last(Tail, Last)};
    }
    {
        Rules<member_equal> rules;
        rules.stand_in(StandIn::replaces, "generation/driver/lists.native.cpp");
        auto [Item, List] = rules.arguments();
        rules.rule("an equal element") = {once({member1_item(Item, List)})};
    }
    {
        Rules<member_clause> rules;
        auto [Clause, List] = rules.arguments();
        SyntVar X;
        // Clause is compared after the search has ended. A caller that passes a given clause
        // therefore asks whether it is the first relative clause, not whether it is somewhere in
        // the list.
        rules.rule("the first relative clause") = {
            once({member1_item(X, List), X == adj_ph(sub_clause(_, _, _, _, _), _)}),
            Clause == X,
        };
    }
}

void add_commas() {
    {
        // Safe to apply twice: "he" becomes "he,", and "he," stays as it is.
        Rules<add_comma> rules;
        auto [Text, Out] = rules.arguments();
        rules.rule("ends with a comma") = {cut_suffix_chars(Text, ",", _), commit, Out == Text};
        rules.rule("add one") = {text_join(Text, ",", Out)};
    }
    {
        Rules<omit_comma> rules;
        rules.stand_in(StandIn::replaces, "generation/verb_phrases/support.native.cpp");
        auto [Items, Out] = rules.arguments();
        // Drops one comma at most; a second one directly behind it stays.
        rules.rule("a leading comma") = {Items == cons(comma(","), Out), commit};
        rules.rule("none") = {Out == Items};
    }
}

// Each value starts with a blank because text_join adds none. The keys must cover the words of
// adjectives_of_size, or a comparison with a missing word finds no English.
constexpr WordPair comparatives[] = {
    {"重", " heavier"},
    {"輕", " lighter"},
    {"長", " longer"},
    {"短", " shorter"},
    {"高", " higher"},
    {"矮", " shorter"},
    {"深", " deeper"},
    {"淺", " shallower"},
};

void add_comparatives() {
    {
        Rules<change_str> rules;
        auto [Advs, Word, Default, Out] = rules.arguments();
        TextVar P;
        // 比 他 長: " longer"; a word outside the table has no comparative here.
        rules.rule("after a 比 or 較 phrase") = {
            Advs == advs(cons(adv_p(preposition(P), _, _), _)),
            in_list(P, {"比", "較"}),
            commit,
            add_er(Word, Out),
        };
        // Only the first adverb is examined, so a 比 phrase further back also leads here. The
        // compared-adjective rule passes the verb's Rest as Default, which then stands unchanged.
        rules.rule("otherwise") = {Out == Default};
    }
    Rules<add_er> rules;
    auto [Word, English] = rules.arguments();
    for (const WordPair& row : comparatives)
        rules.rule(row.key) = {Word == row.key, commit, English == row.value};
}

void add_noun_group_tests() {
    {
        Rules<plural_cond> rules;
        auto [Group] = rules.arguments();
        TextVar W, A;
        rules.rule("two or more phrases") = {Group == np2s(cons<SyntList>(_, cons<SyntList>(_, _)), _),
                                             commit};
        rules.rule("a plural head") = {
            Group == np2s({phrase(noun_phrase(_, noun(W)), _)}, _),
            has_noun_letter(W, 'j'),
            commit,
        };
        // 有 76人 "there are 76 people": a count read as one noun.
        rules.rule("a count of more than one") = {
            Group == np2s({phrase(noun_phrase(_, noun(W)), _)}, _),
            counts_several(W),
            commit,
        };
        // Looks at the first attribute alone, and at a group of just one noun phrase; longer
        // groups were accepted by the first rule.
        rules.rule("an adjective of number") = {
            Group == np2s({phrase(noun_phrase(adjs(cons(adj_ph(_, adjective(A)), _), _), _), _)}, _),
            replaced_by_dic_0("adjective", A, 'c', nil),
        };
    }
    {
        Rules<long_np> rules;
        rules.stand_in(StandIn::replaces, "generation/verb_phrases/support.native.cpp");
        auto [Attributes] = rules.arguments();
        SyntVar X;
        rules.rule("an attribute on a participle phrase") = {
            once({
                member1_item(X, Attributes),
                X == adj_phrase(preposition(_), np2s(cons(participle_np(_, _), _), _), _),
            }),
        };
    }
    {
        // An empty list passes, so a noun without attributes counts as having only adjectives. The
        // first attribute of another kind, such as a relative clause, fails the whole test.
        Rules<only_adjectives> rules;
        auto [Attributes] = rules.arguments();
        SyntListVar Tail;
        rules.rule("the end") = {Attributes == nil, commit};
        rules.rule("an adjective") = {
            Attributes == cons(adj_ph(advs1(_), adjective(_)), Tail),
            only_adjectives(Tail),
        };
    }
}

}  // namespace

void define_support() {
    add_object_mark();
    add_adverb_order();
    add_rearrangement();
    add_list_editing();
    add_commas();
    add_comparatives();
    add_noun_group_tests();
}

}  // namespace talmo::generation::bCET2
