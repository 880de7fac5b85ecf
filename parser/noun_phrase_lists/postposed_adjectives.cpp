// Noun phrases with the quality stated after the noun: 價格 很 便宜 "the cheap price",
// 質量 和 價格 合理 "the reasonable price and the quality".
#include "parser/noun_phrase_lists/groups.h"

namespace talmo::parser::bCEP7 {
namespace {

// Reads a noun followed by its adjective and builds the phrase as if the adjective had stood
// before the noun. rev_nps_0 tries fixed shapes first, two joined nouns and then a noun with a
// bracketed one, next a single noun with continuations, and last a longer noun phrase split at a
// degree adverb. The first three share adjective_after_noun and commit once noun and adjective are
// accepted, so a later shape is tried only when the earlier ones fail. The relations in
// add_support read the optional adverb and further pairs, and filter which nouns and adjectives
// qualify.
Term<Strlist> excluded_heads() {
    return {"其",
            "你",
            "我",
            "他",
            "她",
            "它",
            "你們",
            "我們",
            "他們",
            "她們",
            "它們",
            "自己",
            "一切",
            "我公司",
            "你公司",
            "貴公司",
            "鄙公司",
            "敝公司",
            "攢書者"};
}
// The list for the degree-adverb rule; it holds everything in excluded_heads and also 您 and 您們.
Term<Strlist> more_excluded_heads() {
    return {"其",   "您",   "您們", "你",   "我",     "他",     "她",     "它",     "你們",   "我們",  "他們",
            "她們", "它們", "自己", "一切", "我公司", "你公司", "貴公司", "鄙公司", "敝公司", "攢書者"};
}

// The noun N with the adjective that followed it as its attribute.
Term<Synt> adjective_phrase_item(const Term<Text>& noun_word, const Term<Synt>& adverb_item,
                                 const Term<Text>& adjective_word, const Term<Text>& role) {
    // The adverb is wrapped in the adjective phrase even when it is adverb(""), so every item has
    // the same shape.
    return noun_with({adj_ph(advs1({adverb_item}), adjective(adjective_word))}, noun_word, role);
}

// The tests of the adjective that rules of one noun and of two nouns share.
Step adjective_after_noun(const Term<Synt>& adverb_item, const Term<Text>& adjective_word,
                          const Term<Senlist>& words, const Term<Senlist>& rest) {
    // R1 is what remains after the optional adverb: for 很 便宜 it is 便宜. The letter and word tests
    // follow adjective_0 because it supplies the adjective. If they fail, rev_adverb can still
    // answer with no adverb, and the same words are read again from the start.
    SenlistVar R1;
    return all({
        rev_adverb(adverb_item, words, R1),
        adjective_0(adjective_word, R1, rest),
        !has_letter("adjective", adjective_word, 'a'),
        noun_rev_cons(adjective_word),
        !is_preposition(adjective_word, _),
    });
}

// The last rule works from the middle outward. In 他 的 成績 不 很 好 it splits at 很, checks that 好 is an
// adjective ending the phrase, and only then reads 他 的 成績 with nps0_0. The 不 left over must be an
// adverb with nothing after it, hence the test for nil. The finished phrase is then taken apart so
// that the new adjective goes in front of its attributes, while the other items stay as they were.
void add_postposed(Rules<rev_nps_0> rules) {
    auto [NP, Role, Head, Words, Rest] = rules.arguments();
    TextVar W1, W2, W3, Adj, D, A;
    SyntVar Adverb, NP0, M, R;
    SyntListVar More, Attrs, Others, Advs;
    SenlistVar After, R0, R1, R2, Before;

    // For 質量 和 價格 合理 the adjective describes only 價格, the noun next to it, and that item is put
    // first; 質量 follows without an attribute. Head is nevertheless the first noun read, 質量.
    // match_noun_0 takes the conjunction before the two nouns and must allow the pair.
    rules.rule("two coordinated nouns and an adjective") = {
        Words == cons(single(W1), cons(single(W2), cons(single(W3), After))),
        is_noun(W1, _),
        Head == W1,
        in_list(W2, {"和", "與", "或", "或者"}),
        is_noun(W3, _),
        match_noun_0(W2, W1, W3),
        !has_noun_letter(W1, 'e'),
        rev_np_cons(W1),
        adjective_after_noun(Adverb, Adj, After, Rest),
        commit,
        NP ==
            np2s({adjective_phrase_item(W3, Adverb, Adj, Role), conjunction(W2), bare_noun_phrase(W1, Role)},
                 function(Role)),
    };
    // Here the adjective belongs to the noun before the bracket. The bracketed noun becomes an
    // item of its own, brackets kept, after an empty conjunction.
    rules.rule("a noun with a bracketed noun, then an adjective") = {
        Words == cons(single(W1), cons(single("("), cons(single(W3), cons(single(")"), After)))),
        is_noun(W1, _),
        Head == W1,
        is_noun(W3, _),
        !in_list(W1, excluded_heads()),
        rev_np_cons(W1),
        adjective_after_noun(Adverb, Adj, After, Rest),
        commit,
        NP == np2s({adjective_phrase_item(W1, Adverb, Adj, Role),
                    conjunction(""),
                    phrase(phrase_list({comma("("), noun(W3), comma(")")}), function(Role))},
                   function(Role)),
    };
    // The first commit settles the noun and its adjective, the second keeps only the first answer
    // of rev_nps_c. Without the second, a failure further on could bring back a shorter list with
    // the rest left unread.
    rules.rule("one noun and an adjective, with continuations") = {
        noun_0(Head, Words, R0),
        !has_noun_letter(Head, 'e'),
        !in_list(Head, excluded_heads()),
        rev_np_cons(Head),
        adjective_after_noun(Adverb, Adj, R0, R1),
        commit,
        rev_nps_c(More, Role, R1, Rest),
        commit,
        NP == np2s(cons(adjective_phrase_item(Head, Adverb, Adj, Role), More), function("object")),
    };
    // 他 的 成績 不 很 好: 不 stands before the degree adverb and stays with it.
    rules.rule("a noun phrase, a degree adverb and an adjective") = {
        noun_or_adj_0(Words),
        member1_2(D, {"相當", "十分", "非常", "很"}),
        is_adverb(D, _),
        searchkeystr1_0(Words, D, Before, After),
        rid_of_dizhi(After, R0),
        adjective_0(Adj, R0, Rest),
        phrase_end_0(Rest),
        nps0_0(NP0, Head, Role, Before, R1),
        !has_noun_letter(Head, 'e'),
        !in_list(Head, more_excluded_heads()),
        get_adverb_0(A, R1, R2),
        R2 == nil,
        NP0 == np2s(cons(phrase(noun_phrase(adjs(Attrs, M), noun(Head)), R), Others), _),
        degree_with_adverb(Advs, A, D),
        NP == np2s(cons(phrase(noun_phrase(adjs(cons(adj_ph(advs1(Advs), adjective(Adj)), Attrs), M),
                                           noun(Head)),
                               R),
                        Others),
                   function("object")),
    };
}

void add_support() {
    {
        Rules<rev_nps_c> rules;
        auto [More, Role, Words, Rest] = rules.arguments();
        TextVar N, Adj, C;
        SyntVar Adverb;
        SyntListVar More2;
        SenlistVar After, R1, R2, R3;
        // Gives one rule for each mark, and both write comma(",") into the result, so "^" is not
        // kept. The rule calls rev_nps_c again on what follows, which lets 價格 便宜 , 質量 好 grow by
        // one pair at a time.
        for (const char* mark : {",", "^"}) {
            rules.rule("a separator and one more noun with its adjective") = {
                Words == cons(single(mark), After),
                noun_0(N, After, R1),
                rev_adverb(Adverb, R1, R2),
                adjective_0(Adj, R2, R3),
                rev_nps_c(More2, Role, R3, Rest),
                More == cons(comma(","), cons(adjective_phrase_item(N, Adverb, Adj, Role), More2)),
                commit,
            };
        }
        // Does not call itself again: the pair after a conjunction closes the list, and whatever
        // follows is left in Rest.
        rules.rule("a conjunction and a last noun with its adjective") = {
            Words == cons(single(C), After),
            in_list(C, {"和", "與", "而且"}),
            noun_0(N, After, R1),
            rev_adverb(Adverb, R1, R2),
            adjective_0(Adj, R2, Rest),
            More == item_list({conjunction(C), adjective_phrase_item(N, Adverb, Adj, Role)}),
            commit,
        };
        // Also the answer when a comma is followed by something other than a noun and its
        // adjective; the comma then stays in Rest for the caller.
        rules.rule("no more") = {
            More == nil,
            Rest == Words,
        };
    }
    {
        Rules<rev_adverb> rules;
        auto [Adverb, Words, Rest] = rules.arguments();
        TextVar A;
        // 正 合理 gives adverb("") and leaves 合理. The commit keeps 正 from being read as an ordinary
        // adverb by the next rule.
        rules.rule("正 is passed over") = {
            Words == cons(single("正"), Rest),
            commit,
            Adverb == adverb(""),
        };
        // The listed words are not taken as adverbs, so 多 or 少 stays available to adjective_0.
        // There is no commit, so the rule for no adverb remains as a second answer.
        rules.rule("an adverb") = {
            adverb_0(A, Words, Rest),
            !in_list(A, {"很多", "很少", "多", "少", "住", "更"}),
            !has_letter("adverb", A, 'K'),
            Adverb == adverb(A),
        };
        rules.rule("no adverb") = {
            Adverb == adverb(""),
            Rest == Words,
        };
    }
    {
        Rules<degree_with_adverb> rules;
        auto [Advs, Adverb, Degree] = rules.arguments();
        // Keeps an empty adverb out of the list: 很 alone gives one item, 不 with 很 gives two in
        // that order.
        rules.rule("no adverb before the degree adverb") = {
            Adverb == "",
            commit,
            Advs == item_list({adverb(Degree)}),
        };
        rules.rule("the adverb, then the degree adverb") = {
            Advs == item_list({adverb(Adverb), adverb(Degree)}),
        };
    }
    {
        Rules<rev_np_cons> rules;
        rules.stand_in(StandIn::replaces, "parser/noun_phrase_lists/dates_and_quantities.native.cpp");
        auto [Noun] = rules.arguments();
        // Such a word could be the quality itself and not the thing described. Words ending in 性,
        // those change_adj accepts and the two listed ones are spared, though the place rule still
        // applies to them.
        rules.rule("a noun that is an adjective") = {
            !in_list(Noun, {"見效", "水平"}),
            is_adjective(Noun, _),
            !text_join(_, "性", Noun),
            !change_adj(Noun, _),
            refuse(),
        };
        rules.rule("a place") = {has_noun_letter(Noun, 'l'), refuse()};
        // The rules above can only refuse, so this one is what lets a noun pass, and it has to be
        // last.
        rules.rule("otherwise") = {};
    }
    {
        Rules<noun_rev_cons> rules;
        rules.stand_in(StandIn::replaces, "parser/noun_phrase_lists/dates_and_quantities.native.cpp");
        auto [Adj] = rules.arguments();
        // The mirror of the noun test: a word that can also be a noun may be starting something
        // new, so it is refused unless listed.
        rules.rule("an adjective that is a noun") = {
            is_noun(Adj, _),
            !in_list(Adj, {"不同", "優美", "強"}),
            refuse(),
        };
        rules.rule("otherwise") = {};
    }
}

}  // namespace

void define_postposed_adjectives() {
    add_postposed(Rules<rev_nps_0>{});
    add_support();
}

}  // namespace talmo::parser::bCEP7
