// Runs of adverbs, local time (當地時間 上午), time noun phrases with a closing word, 當 + verb
// phrase + closing word, cause phrases (是 因為 ..., 因為 ...), 為 and 成 + noun phrase, and
// short sentences as adverbials: 在 被 警察 發現 時 "when being found by the police", 要 ... 就
// "if", 在 + subject + verb phrase + closing word.
#include "parser/framed_adverbials/framed_adverbials.h"

namespace talmo::parser::bCEP6 {

void framed_runs_and_located_clauses(Rules<get_adv_phs1> rules) {
    auto [Advs, Words, Rest] = rules.arguments();
    TextVar A, W2, Head, Q, P, V, K, SHead, AHead;
    SenlistVar T1, T2, R1, R2, R3, R4, R5, R6, Before;
    SyntVar NP, NPs, VP, Verbs, S, Agent, A0;
    SyntListVar More;

    rules.rule("run of adverbs") = {
        adverb_0(A, Words, R1),
        !verb_before_then(A, R1),
        A != "住",
        !member_0(A, {"來", "以上", "開"}),
        handle_adverbs_0(More, R1, Rest),
        Advs == advs(cons(adverb(A), More)),
    };
    rules.rule("當地時間 time") = {
        Words == plain_words({"當地時間", W2}, Rest),
        has_noun_letter(W2, 'a'),
        Advs == advs({prep_phrase(
                    "在", pobj(mod_noun_np({plain_adj("當地時間")}, W2, "Preposition Object")), "")}),
    };
    // 在 三 月 初: the closing word, or none.
    rules.rule("在 time closer") = {
        begins(Words, {"在"}, T1),
        np0_0(NP, "Preposition Object", Head, T1, R1),
        has_noun_letter(Head, 'a'),
        handle_prep_0("adv", "在", Q, R1, Rest),
        Advs == advs({prep_phrase("在", pobj(NP), Q)}),
    };
    // 下午 三 點 以前: a time noun phrase stands for a 在 phrase.
    rules.rule("time closer") = {
        np_0(NP, "Preposition Object", Head, Words, R1),
        replaced_by_dic_0("noun", Head, 'a', {"階段"}),
        handle_prep_0("adv", "在", Q, R1, Rest),
        !member_0(Q, {"的", "之"}),
        Advs == advs({prep_phrase("在", pobj(NP), Q)}),
    };
    rules.rule("當 VP closer") = {
        preposition0_0("adv", P, Words, R1),
        member_0(P, {"當", "在", "於"}),
        ass_save_zai_0(P),
        get_verbs0_0(Verbs, V, R1, R2),
        get_VP_rest_0(VP, advs(nil), Verbs, V, "", "adverbial", R2, R3),
        preposition0_0("suf", Q, R3, Rest),
        remove_all(save_zai),
        Advs == advs({prep_phrase(P, pobj_vp(VP), Q)}),
    };
    // 是 因為 工作 忙 而 沒 來: only the first reading of the cause is tried.
    rules.rule("是 因為 VPs") = {
        Words == plain_words({"是", W2}, T2),
        once({
            member_0(W2, {"因為", "因"}),
            participle_nps_0(NPs, "Preposition Object", T2, R1),
            rid_of_er(R1, Rest),
        }),
        vp_begin(Rest),
        Advs == advs({prep_phrase(W2, NPs, "")}),
    };
    rules.rule("因為 VPs") = {
        preposition_0(P, Words, R1),
        member_0(P, {"因", "因為", "由於"}),
        participle_nps_0(NPs, "Preposition Object", R1, R2),
        rid_of_er(R2, Rest),
        Advs == advs({prep_phrase(P, NPs, "")}),
    };
    rules.rule("為 object") = {
        begins(Words, {"為"}, T1),
        nps0_0(NPs, Head, "object", T1, Rest),
        prep_obj_constraint_0("為", "", Head),
        wei_phrase_end_cons(Rest),
        Advs == advs({prep_phrase("為", NPs, "")}),
    };
    rules.rule("成 noun phrase, read as 為") = {
        begins(Words, {"成"}, T1),
        np_0(NP, "Preposition Object", _, T1, Rest),
        Advs == advs({prep_phrase("為", pobj(NP), "")}),
    };
    // 在 被 警察 發現 時: "when being found by the police".
    rules.rule("在 被 agent verb closer") = {
        is_preposition("被", _),
        null_or_NPS_0(S, _, "subject", Words, R1),
        rid_zai_prep(R1, R2),
        preposition_0(P, R2, R3),
        P == "被",
        np_0(Agent, "Preposition Object", _, R3, R4),
        get_verbs1_0(Verbs, V, R4, R5),
        vt(V),
        get_adv_prep_0(Q, R5, Rest),
        Q != "",
        Advs == advs({clause_adv("在",
                                 S,
                                 phrase(passive_voice(auxiliary("being"),
                                                      advs({prep_phrase(" by", pobj(Agent), "")}),
                                                      Verbs,
                                                      adverbial(nil)),
                                        function("adverbial")),
                                 Q)}),
    };
    // 要 學好 英語 就 得 多 練: "if (one) wants to learn English well".
    rules.rule("要 ... 就: if") = {
        begins(Words, {"要"}, T1),
        member1_2(K, {"就", "便"}),
        is_adverb(K, _),
        searchkeystr1_0(T1, K, Before, Rest),
        vp_0(VP, "", _, "predicator", Before, nil),
        Advs == advs({bare_clause("if",
                                  phrase(vp1(advs(nil),
                                             verbs({verb("要")}, "要"),
                                             np2s({infinitive(vp2s({VP}, "predicator"), function("object"))},
                                                  function("object")),
                                             adverbial(nil)),
                                         function("predicator")))}),
    };
    rules.rule("在 subject VP closer") = {
        begins(Words, {"在"}, T1),
        np_0(NP, "subject", Head, T1, R1),
        null_or_advs_0(A0, R1, R2),
        verb_0(V, R2, R3),
        get_VP_rest_0(
            VP, advs(nil), verbs({auxiliary(""), advs({A0}), verb(V)}, V), V, Head, "adverbial", R3, R4),
        get_adv_prep_0(Q, R4, Rest),
        Q != "",
        Advs == advs({clause_adv("在", subject_list(NP), VP, Q)}),
    };
}

}  // namespace talmo::parser::bCEP6
