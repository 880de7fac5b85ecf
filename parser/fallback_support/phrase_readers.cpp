// Phrases that the fallback patterns read as one piece: an example after 比如, a verb phrase or
// a noun phrase as one end of a range, a predicative, and the auxiliary of a yes-no question.
#include "parser/fallback_support/fallback_support.h"

namespace talmo::parser::bCEP2 {
namespace {

void add_examples_and_ranges() {
    {
        Rules<you_advz> rules;
        auto [Adverbial, Words, Rest] = rules.arguments();
        SenlistVar R0;
        SyntVar NPs;
        // 有 很多 水果 , 比如 蘋果 和 梨: "..., for example apples and pears".
        rules.rule("comma, 比如 and noun phrases") = {
            begins(Words, {",", "比如"}, R0),
            once({phrase_nps_0(NPs, _, "object", R0, Rest)}),
            phrase_end_0(Rest),
            Adverbial == adverbial({comma(","), adv(prep_item("比如", NPs), modify("verb"))}),
        };
        rules.rule("none") = {Adverbial == adverbial(nil), Rest == Words};
    }
    {
        Rules<participle_or_np> rules;
        auto [NP, Role, Head, Words, Rest] = rules.arguments();
        SenlistVar Before, R;
        SyntVar VP;
        // 從 電視 、 電腦 等 到 汽車: the 等 closes the first end of the range.
        rules.rule("a list closed by 等") = {
            is_verb("等", _),
            searchkeystr1_0(Words, "等", Before, Rest),
            phrase_end_0(Rest),
            participle_or_np(NP, Role, Head, Before, R),
            R == nil,
        };
        rules.rule("a verb phrase") = {
            ph_vp_0(VP, Head, "", "predicator", Words, Rest),
            NP == participle_np(VP, function(Role)),
        };
        rules.rule("a noun phrase") = {phrase_np_0(NP, Head, Role, Words, Rest)};
    }
}

void add_predicatives() {
    {
        Rules<ph_predicative> rules;
        auto [Predicative, Words, Rest] = rules.arguments();
        TextVar N, P, Post;
        SenlistVar R0, R1, R2, R3;
        SyntVar NPs;
        SyntListVar Adjs, Mods;
        rules.rule("adjectives") = {
            get_pre_adj_0(Adjs, _, Words, Rest),
            commit,
            Predicative == predicative(adjs(Adjs, function("predicative"))),
        };
        // 這 本 書 關於 歷史: "this book is about history".
        rules.rule("關於 and noun phrases") = {
            begins(Words, {"關於"}, R0),
            once({
                phrase_nps_0(NPs, _, "object", R0, R1),
                handle_prep_0("adj", "關於", Post, R1, Rest),
            }),
            phrase_end_0(Rest),
            commit,
            Predicative == predicative(adjs({adj_phrase(preposition("關於"), NPs, preposition(Post))},
                                            modify("subject"))),
        };
        rules.rule("a preposition and a noun") = {
            preposition_0(P, Words, R1),
            P != "與",
            adjs_c_0(Mods, R1, R2),
            noun_0(N, R2, R3),
            handle_prep_0("adj", P, Post, R3, Rest),
            !member_0(Post, {"的", "之"}),
            commit,
            Predicative ==
                predicative(
                    adjs({adj_phrase(preposition(P),
                                     preposition_object(phrase(noun_phrase(adjs(Mods, modify(N)), noun(N)),
                                                               function("Preposition Object"))),
                                     preposition(Post))},
                         modify("subject"))),
        };
    }
    {
        Rules<whether_aux> rules;
        auto [Aux, Words, Rest] = rules.arguments();
        rules.rule("an auxiliary") = {once({auxiliary_0(Aux, Words, Rest)}), commit};
        // 是否 來: "can he come?"; the question takes 能 where it has no modal verb.
        rules.rule("能 understood") = {
            add_last_new(is_auxiliary("能", "can")),
            Aux == "能",
            Rest == Words,
        };
    }
}

}  // namespace

void define_phrase_readers() {
    add_examples_and_ranges();
    add_predicatives();
}

}  // namespace talmo::parser::bCEP2
