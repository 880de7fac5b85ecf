// Noun phrases, places and participles before 的: 國家 規定 的 期限 "the time limit that the state
// stipulates", 門口 處 的 汽車, 價格 最 低 的 商品, 金牌榜.
#include "parser/noun_attributes/attribute_groups.h"

namespace talmo::parser::bCEP0 {

// Most of these rules split Words at a key, read the part before it as an inner noun phrase that
// must be used up, and pass the part after it on for further attributes. The new attribute goes in
// front of those, so the list keeps the order of the text.
void add_noun_phrase_attributes(Rules<ph_adjs> rules) {
    auto [Attributes, Role, Words, Rest] = rules.arguments();
    TextVar H, X, N, V, Hw;
    SyntVar S, G, J, VP;
    SyntListVar More, M, L, T;
    SenlistVar After, Before, A1, A2, B1, B2, Joined, R, R1, R2, R3, R4, R5, R6;

    // For 國家 規定 的 期限, Before is 國家, which becomes the subject of a clause with the fixed verb 規定,
    // and After is 期限. The key joins 規定 and 的, so an object between them rules this reading out.
    // The clause is closed with an empty preposition.
    rules.rule("a noun phrase before 規定的") = {
        once({
            is_verb("規定", _),
            is_void("的", _),
            searchkeystr1_0(Words, "規定的", Before, After),
            simple_nps_0(S, H, "cls_subject", Before, nil),
        }),
        has_noun_letter(H, 'l'),
        ph_adjs_c_0(More, Role, After, Rest),
        Attributes == cons(adj_ph(sub_clause(conjunction(""),
                                             modify("Noun"),
                                             S,
                                             phrase(vp0(advs(nil), plain_verb_group("規定"), adverbial(nil)),
                                                    function("cls_predicator")),
                                             preposition("")),
                                  modify("Noun")),
                           More),
    };
    // The adjective goes to the inner noun and not to the head. In 新 的 城市 的 地圖, X is 新, N is 城市
    // and R3 is 地圖, which gives one attribute, "新 城市 的". The second 的 is required, and a personal
    // pronoun as N is refused.
    rules.rule("an adjective 的, a noun and 的") = {
        Words == cons(single(X), cons(single("的"), After)),
        once({
            is_adjective(X, _),
            one_adjs_0(M, After, R1),
            noun_0(N, R1, R2),
            R2 == cons(single("的"), R3),
        }),
        !in_list(N, {"我", "你", "她", "他", "我們", "你們", "她們", "他們"}),
        ph_adjs_c_0(More, Role, R3, Rest),
        Attributes == cons(adj_ph(preposition_objects({object_phrase(cons(plain_adjective(X), M), N)}),
                                  preposition("的")),
                           More),
    };
    // 處 is dropped and 在, which is not in the text, is supplied: 門口 處 的 汽車 gives 在 門口 before 汽車.
    rules.rule("a place before 處的") = {
        once({
            is_noun("處", _),
            is_void("的", _),
            noun_or_adj_0(Words),
            searchkeystr1_0(Words, "處的", Before, After),
            simple_np_0(S, _, "Preposition Object", Before, nil),
        }),
        ph_adjs_c_0(More, Role, After, Rest),
        Attributes == cons(adj_phrase(preposition("在"), preposition_objects({S}), preposition("")), More),
    };
    // 價格 最 低 的 商品: the noun with its adjective before 的.
    rules.rule("nouns with a degree adverb and an adjective before 的") = {
        in_list(Role, {"object", "pd_object"}),
        once({
            one_adjs_0(M, Words, R1),
            noun_0(N, R1, R2),
            !has_noun_letter(N, 'l'),
            !real_adj_0(N),
            !has_noun_letter(N, 'e'),
            rev_adj_ph_0(J, R2, R3),
        }),
        once({ph_rev_npsc_0(L, Role, R3, R4)}),
        get_comma_0(R4, R5),
        get_de_0(R5, R6),
        ph_adjs(T, Role, R6, Rest),
        Attributes ==
            cons(adj_ph(preposition_objects(cons(object_phrase(cons(J, M), N), L)), preposition("的")), T),
    };
    // The recursive call handles a chain: 學校 的 老師 的 書 gives 學校 的 here, and 老師 的 書 goes back to
    // ph_adjs. Before must pass one_adj_cons and then be used up as noun phrases. The once keeps
    // the first split that satisfies all of this.
    rules.rule("noun phrases before 的") = {
        !begins(Words, {"手持"}, _),
        once({
            noun_or_adj_0(Words),
            is_void("的", _),
            searchkeystr1_0(Words, "的", Before, After),
            one_adj_cons(Before),
            simple_nps_0(G, _, "Preposition Object", Before, nil),
        }),
        ph_adjs(T, Role, After, Rest),
        Attributes == cons(adj_ph(G, preposition("的")), T),
    };
    // 設計 的 系統 的 用戶: the verb phrase with the first 的 inside it.
    rules.rule("a verb phrase holding a 的, before a second 的") = {
        in_list(Role, {"object", "pd_object"}),
        Words == cons(single(V), After),
        once({
            is_verb(V, _),
            !has_letter("verb", V, 'j'),
            !has_letter("verb", V, 'k'),
            !has_letter("verb", V, 'n'),
            !has_letter("verb", V, 'b'),
            is_void("的", _),
            searchkeystr1_0(After, "的", B1, A1),
            searchkeystr1_0(A1, "的", B2, A2),
            one_adjs_0(M, A2, R),
            noun_0(N, R, R2),
            phrase_end_0(R2),
        }),
        has_noun_letter(N, 'p'),
        once({join_lists<Sen>(B1, cons(single("的"), B2), Joined)}),
        once({get_VP_rest1_0(VP, advs(nil), plain_verb_group(V), V, "", "predicator", Joined, nil)}),
        Attributes == cons(adj_ph(preposition_objects({participle_np(VP, function("Preposition Object"))}),
                                  preposition("的")),
                           M),
        Rest == R,
    };
    // The split comes from handle_prep_de instead of a plain search for 的. The words after it must
    // lead to a noun before the part in front is read as noun phrases.
    rules.rule("a verb and its 的-object before a noun and 的") = {
        Role == "object",
        once({
            is_void("的", _),
            handle_prep_de(Words, Before, After),
            ph_adjs_c_0(T, "object", After, Rest),
            noun_0(_, Rest, _),
        }),
        once({simple_nps_0(G, _, "Preposition Object", Before, nil)}),
        Attributes == cons(adj_ph(G, preposition("的")), T),
    };
    // The key word is also the noun of the attribute, so it is put back after its own attributes
    // M, and a 的 that the text lacks is supplied. In 奧運會 金牌榜 冠軍, Before is 奧運會 and After is 冠軍.
    // Something must follow 金牌榜, so the rule does not apply where it is itself the head.
    rules.rule("金牌榜 without 的") = {
        once({
            member1_2(Hw, {"金牌榜"}),
            is_noun(Hw, _),
            searchkeystr1_0(Words, Hw, Before, After),
            noun_or_adj_0(After),
            ph_adjs_c_0(T, Role, After, Rest),
            noun_0(_, Rest, _),
            one_adjs_0(M, Before, nil),
        }),
        Attributes == cons(adj_ph(preposition_objects({object_phrase(M, Hw)}), preposition("的")), T),
    };
}

}  // namespace talmo::parser::bCEP0
