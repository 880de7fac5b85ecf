// Lists closed by a word for a group or for et cetera: 蘋果 , 香蕉 等 水果 "fruit such as apples
// and bananas", a quoted phrase with 本身, an enumeration with a bracketed third member.
#include "parser/noun_phrase_lists/groups.h"

namespace talmo::parser::bCEP7 {

void add_list_closing_words(Rules<nps0_0> rules) {
    auto [NPs, Head, Role, Words, Rest] = rules.arguments();
    TextVar Key, C, N2;
    SyntVar NP, X, X1, X2, NP1, NP2, NP3;
    SyntListVar M, M1, M2, More;
    SenlistVar After, Before, AfterDeng, R1, R2, R3, X1w, X2w, N1w, A1, A2, T, P1, P2, P3;

    // 代表團 一行: 一行 leaves no trace.
    rules.rule("a sequence before 一行") = {
        is_noun("一行", _),
        searchkeystr1_0(Words, "一行", Before, Rest),
        nps0_0(NPs, Head, Role, Before, nil),
    };
    rules.rule("a quoted noun phrase followed by 本身") = {
        Words == cons(single(QM), After),
        is_adjective("本身", _),
        text_join(QM, "本身", Key),
        searchkeystr1_0(After, Key, Before, Rest),
        np_0(NP, Role, Head, Before, nil),
        NPs == sequence_of(phrase(phrase_list({adjective("本身"), eng(" "), comma(QM), NP, comma(QM)}),
                                  function(Role)),
                           Role),
    };
    // The opening mark is put back before the examples.
    rules.rule("a quoted list closed by 等 before its noun") = {
        in_list(Role, {"object", "cls_object"}),
        Words == cons(single(QM), After),
        is_verb("等", _),
        searchkey1_0(After, "等", Before, AfterDeng),
        adjs_c_0(M, AfterDeng, R1),
        noun_0(Head, R1, Rest),
        check_phrase_end(Role, Rest),
        nps0_0(X, _, "Preposition Object", cons(single(QM), Before), nil),
        NPs == sequence_of(example_phrase(X, Head, M, Role), Role),
    };
    // 蘋果 等 水果 和 白菜 等 蔬菜 "fruit such as apples and vegetables such as cabbage".
    rules.rule("two lists closed by 等 and joined by a conjunction") = {
        once({
            once({
                is_verb("等", _),
                member1_2(C, {"以及", "和", "與", "或", "或者"}),
                is_conj(C, _),
                searchkey1_0(Words, "等", X1w, A1),
                searchkeystr1_0(A1, C, N1w, A2),
                searchkey1_0(A2, "等", X2w, T),
                nps_0(X1, _, "Preposition Object", X1w, nil),
            }),
            adjs_c_0(M1, N1w, R1),
            noun_0(Head, R1, nil),
            nps_0(X2, _, "Preposition Object", X2w, nil),
        }),
        adjs_c_0(M2, T, R2),
        noun_0(N2, R2, Rest),
        NPs == np2s({example_phrase(X1, Head, M1, Role), conjunction(C), example_phrase(X2, N2, M2, Role)},
                    function(Role)),
    };
    rules.rule("an enumeration with a bracketed third member") = {
        in_list(Role, {"object", "pd_object"}),
        noun_or_adj_0(Words),
        searchkeystr1_0(Words, "^", P1, R1),
        noun_or_adj_0(P1),
        searchkeystr1_0(R1, "(", P2, R2),
        noun_or_adj_0(P2),
        searchkeystr1_0(R2, ")", P3, R3),
        np0_0(NP1, "object", Head, P1, nil),
        np0_0(NP2, "object", _, P2, nil),
        np0_0(NP3, "object", _, P3, nil),
        bracket_nps_c_0(More, Role, R3, Rest),
        NPs == sequence_of(phrase(phrase_list(list({NP1, comma(","), NP2, noun("("), NP3, noun(")")}, More)),
                                  function(Role)),
                           Role),
    };
    rules.rule("a list closed by 等 at a phrase end") = {
        in_list(Role, {"object", "pd_object"}),
        once({
            is_verb("等", _),
            searchkey1_0(Words, "等", Before, Rest),
            phrase_end_0(Rest),
            nps_0(NPs, Head, Role, Before, R1),
        }),
        R1 == nil,
    };
    // A pronoun names whom it means and has no examples of a kind: in 《 我 等 你 》 "< I wait for
    // you >" the 等 is the verb.
    rules.rule("a list closed by 等 before its noun") = {
        in_list(Role, {"object", "cls_object", "Preposition Object"}),
        is_verb("等", _),
        searchkey1_0(Words, "等", Before, AfterDeng),
        adjs_c_0(M, AfterDeng, R1),
        noun_0(Head, R1, Rest),
        !has_noun_letter(Head, 'e'),
        check_phrase_end(Role, Rest),
        nps0_0(X, _, "Preposition Object", Before, nil),
        NPs == sequence_of(example_phrase(X, Head, M, Role), Role),
    };
}

}  // namespace talmo::parser::bCEP7
