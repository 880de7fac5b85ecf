// Prepositional frames before the head: 以 農業 為 主 的 經濟 "an economy with agriculture as its
// mainstay", 他 對 中國 的 了解 "his understanding of China", 在 會 上 的 講話.
#include "parser/noun_attributes/attribute_groups.h"
#include "parser/verb_phrase_support/verb_phrase_support.h"

namespace talmo::parser::bCEP0 {

// The attributes do not come out in text order. In X 對 Y 的 the 對 phrase is put in the list before
// X, and in the 以 rule the "as" part comes before the "with" part. Keep this in mind when
// comparing a result with the words it came from.
void add_prepositional_frames(Rules<ph_adjs> rules) {
    auto [Attributes, Role, Words, Rest] = rules.arguments();
    TextVar V, N, H, H1, H2, J, A, P, K1, K2, N2;
    SyntVar VP, S, S1, S2, G, G1, G2, Verbs;
    SyntListVar M, M2, T, More;
    SenlistVar After, B1, A1, B2, A2, B3, R1, R2, R3;

    // In 以 發展 農業 為 目標 的 政策, V is 發展, B1 is 農業, B2 is 目標 and A2 is 政策, which gives "as 目標" and
    // "with 發展 農業". The word right after 以 must be a verb. 的 is looked for in A1, so it is found
    // after 為 and not inside the verb phrase.
    rules.rule("以 ... 為 ... 的 as and with") = {
        Words == cons(single("以"), cons(single(V), After)),
        once({
            is_verb(V, _),
            is_preposition("為", _),
            is_void("的", _),
            searchkeystr1_0(After, "為", B1, A1),
            searchkeystr1_0(A1, "的", B2, A2),
            get_VP_rest1_0(VP, advs(nil), plain_verb_group(V), V, "", "predicator", B1, nil),
        }),
        once({
            ph_adjs_c_0(M, Role, B2, R1),
            noun_0(N, R1, nil),
        }),
        ph_adjs_c_0(More, Role, A2, Rest),
        Attributes ==
            cons(adj_phrase(preposition("as"), preposition_objects({object_phrase(M, N)}), preposition("")),
                 cons(adj_phrase(preposition("with"),
                                 preposition_objects({participle_np(VP, function("Preposition Object"))}),
                                 preposition("")),
                      More)),
    };
    // 中國 隊 對 日本 隊 的 比賽 "China's match against Japan".
    rules.rule("X 對 Y 的 before 策略, 爭奪戰 or 比賽") = {
        once({
            is_preposition("對", _),
            is_void("的", _),
            member1_2(H, {"策略", "爭奪戰", "比賽"}),
            is_noun(H, _),
            searchkeystr1_0(Words, "對", B1, A1),
            searchkeystr1_0(A1, "的", B2, A2),
            searchkeystr_0(A2, H, B3, Rest),
            simple_np_0(S1, _, "Preposition Object", B1, nil),
        }),
        once({simple_np_0(S2, H2, "Preposition Object", B2, nil)}),
        has_noun_letter(H2, 'l'),
        ph_adjs_c_0(T, Role, B3, nil),
        Attributes == cons(adj_phrase(preposition("against"), preposition_objects({S2}), preposition("的")),
                           cons(adj_ph(preposition_objects({S1}), preposition("的")), T)),
    };
    // In 老師 對 學生 嚴格 的 態度, B1 is 老師, B2 is 學生 嚴格 and Rest is 態度; the result is 對 學生, then 老師 的,
    // then 嚴格. The adjective must be the one word left after the noun N, so a degree adverb in
    // front of it makes the rule fail. The head noun must follow 的 directly.
    rules.rule("a person 對 a noun and an adjective 的") = {
        in_list(Role, {"object", "pd_object"}),
        once({
            noun_or_adj_0(Words),
            is_preposition("對", _),
            is_void("的", _),
            searchkeystr1_0(Words, "對", B1, A1),
            simple_np_0(S, H, "Preposition Object", B1, nil),
        }),
        once({
            has_noun_letter(H, 'u'),
            searchkeystr1_0(A1, "的", B2, Rest),
            noun_0(_, Rest, _),
            one_adjs_0(M, B2, R1),
            noun_0(N, R1, R2),
            R2 == cons(single(J), nil),
            is_adjective(J, _),
        }),
        Attributes ==
            item_list(
                {adj_phrase(preposition("對"), preposition_objects({object_phrase(M, N)}), preposition("")),
                 adj_ph(preposition_objects({S}), preposition("的")),
                 plain_adjective(J)}),
    };
    // In 政府 對 企業 的 支持, N is 政府, B2 is 企業 and N2 is 支持; the result is 對 企業 的, then 政府 的. A pronoun
    // as N is refused, so 他 對 中國 的 了解 is not read here. dui_de_cons judges the role together with
    // the head noun N2, which is why N2 is read before it.
    rules.rule("X 對 Y 的") = {
        once({
            noun_or_adj_0(Words),
            is_preposition("對", _),
            is_void("的", _),
            searchkeystr1_0(Words, "對", B1, A1),
            searchkeystr1_0(A1, "的", B2, A2),
            ph_adjs_c_0(M, Role, B1, R1),
            noun_0(N, R1, nil),
        }),
        !in_list(N, {"我", "你", "他", "她", "它", "貴方", "我們", "你們", "他們", "她們", "它們", "大家"}),
        once({simple_nps_0(G, _, "Preposition Object", B2, nil)}),
        once({
            ph_adjs_c_0(T, Role, A2, Rest),
            noun_0(N2, Rest, _),
        }),
        dui_de_cons(Role, N2),
        Attributes == cons(adj_phrase(preposition("對"), G, preposition("的")),
                           cons(adj_ph(preposition_objects({object_phrase(M, N)}), preposition("的")), T)),
    };
    // The keys are joined from two words, so 在 must follow A directly and 的 must follow P
    // directly. In 隊員 這次 在 比賽 中 的 表現, K1 is 這次在, K2 is 中的, B1 is 隊員, B2 is 比賽 and A2 is 表現. The
    // first pair of A and P whose keys are both found is final, even when B1 or B2 then fails to
    // read as noun phrases.
    rules.rule("X 意外 or 這次 在 Y 中, 下 or 上 的") = {
        Role == "subject",
        once({
            is_preposition("在", _),
            is_void("的", _),
            noun_or_adj_0(Words),
            member1_2(A, {"意外", "這次"}),
            is_adjective(A, _),
            member1_2(P, {"中", "下", "上"}),
            is_preposition(P, _),
            text_join(A, "在", K1),
            text_join(P, "的", K2),
            searchkeystr1_0(Words, K1, B1, A1),
            searchkeystr1_0(A1, K2, B2, A2),
        }),
        once({simple_nps_0(G1, H1, "Preposition Object", B1, nil)}),
        has_noun_letter(H1, 'l'),
        once({simple_nps_0(G2, _, "Preposition Object", B2, nil)}),
        one_adjs_0(T, A2, Rest),
        noun_0(_, Rest, _),
        Attributes == cons(adj_phrase(preposition("在"), G2, preposition(P)),
                           cons(adj_ph(G1, preposition("的")), cons(plain_adjective(A), T))),
    };
    // This is the rule above without 意外 or 這次, so 在 is searched for alone and more roles are
    // allowed. In 學生 在 課堂 上 的 表現, B1 is 學生, K2 is 上的 and B2 is 課堂. The closing word P is kept as
    // the second preposition of the phrase.
    rules.rule("X 在 Y 中, 下 or 上 的") = {
        in_list(Role, {"subject", "object", "pd_object"}),
        once({
            is_preposition("在", _),
            is_void("的", _),
            noun_or_adj_0(Words),
            member1_2(P, {"中", "下", "上"}),
            is_preposition(P, _),
            text_join(P, "的", K2),
            searchkeystr1_0(Words, "在", B1, A1),
            searchkeystr1_0(A1, K2, B2, A2),
        }),
        once({simple_nps_0(G1, H1, "Preposition Object", B1, nil)}),
        has_noun_letter(H1, 'l'),
        once({simple_nps_0(G2, _, "Preposition Object", B2, nil)}),
        ph_adjs(T, Role, A2, Rest),
        noun_0(_, Rest, _),
        Attributes ==
            cons(adj_phrase(preposition("在"), G2, preposition(P)), cons(adj_ph(G1, preposition("的")), T)),
    };
    // 政府 對 企業 發展 的 支持: a clause "for that" the firms develop.
    rules.rule("X 對 a clause 的") = {
        Role == "object",
        once({
            noun_or_adj_0(Words),
            is_preposition("對", _),
            is_void("的", _),
            searchkeystr1_0(Words, "對", B1, A1),
            searchkeystr1_0(A1, "的", B2, A2),
            ph_adjs_c_0(M, "object", B1, R1),
            noun_0(N, R1, nil),
        }),
        has_noun_letter(N, 'l'),
        !in_list(N, personal_pronouns()),
        once({
            one_adjs_0(M2, B2, R2),
            noun_0(N2, R2, R3),
            has_noun_letter(N2, 'l'),
            simple_vps_0(Verbs, _, N2, "predicator", R3, nil),
        }),
        one_adjs_0(T, A2, Rest),
        Attributes == cons(adj_ph(sub_clause(conjunction("for that"),
                                             modify("Noun"),
                                             np2s({phrase(noun_phrase(adjs(M2, modify(N2)), noun(N2)),
                                                          function("cls_subject"))},
                                                  function("cls_subject")),
                                             Verbs,
                                             preposition("的")),
                                  modify("Noun")),
                           cons(adj_ph(preposition_objects({object_phrase(M, N)}), preposition("的")), T)),
    };
}

}  // namespace talmo::parser::bCEP0
