// Condition and time frames of the fallback analysis: conditions of a noun and an adjective, a
// condition before 怎麼辦, "when" clauses built on 時, 的時候, 當 and 在, an inverted sentence
// with 凝聚著, time adverbials with 在, estimates after 據, and what someone was doing at a given
// time, told in the past.
#include "parser/fallback/fallback.h"
#include "parser/fallback/pattern_terms.h"
#include "parser/fallback_support/fallback_support.h"

namespace talmo::parser::bCEP2 {
namespace {

Term<SyntList> items(std::initializer_list<Term<Synt>> elements) { return Term<SyntList>(elements); }

// A subordinate clause attached to Target: 如果 ... "if ...".
Term<Synt> clause_adverbial(const Term<Text>& conj, const Term<Synt>& subject, const Term<Synt>& verb_phrases,
                            const Term<Text>& closing, const Term<Text>& target) {
    return adverbial(
        items({adv(adv_clause(conjunction(conj), adverbial(nil), subject, verb_phrases, preposition(closing)),
                   modify(target))}));
}
// A prepositional adverbial attached to Target.
Term<Synt> prep_adverbial(const Term<Text>& opening, const Term<Synt>& object, const Term<Text>& closing,
                          const Term<Text>& target) {
    return adverbial(items({adv(adv_p(preposition(opening), object, preposition(closing)), modify(target))}));
}
// 是 and one adjective as the predicate: 天氣 好 "the weather is good".
Term<Synt> be_adjective_vp(const Term<Text>& adjective_word) {
    return pred(phrase(vp_pd(advs(nil),
                             copula_verbs(),
                             items({predicative(adjs(items({adj_ph(advs1(nil), adjective(adjective_word))}),
                                                     function("predicative")))}),
                             adverbial(nil)),
                       function("predicator")));
}
// One verb standing alone as the predicate.
Term<Synt> single_verb_vp(const Term<Text>& verb_word) {
    return pred(phrase(vp0(advs(nil), plain_verb_group(verb_word), adverbial(nil)), function("predicator")));
}

Term<Strlist> conditions() { return {"如果", "假如", "假若", "要是"}; }

void add_conditions(Rules<ph_parsing0_0> rules) {
    auto [Words, Result] = rules.arguments();
    TextVar W, N, A, C, Q, H;
    SenlistVar T, R1, R2, R3, R4, Before, After;
    SyntVar Subj, VP;
    SyntListVar Mods, More;

    // 如果 天氣 好 , 我們 就 去: "if the weather is good, ...".
    rules.rule("如果 a noun and an adjective") = {
        Words == cons(single(W), T),
        in_list(W, conditions()),
        once({
            one_adjs_0(Mods, T, R1),
            noun_0(N, R1, R2),
            adjective_0(A, R2, R3),
        }),
        !has_letter("adjective", A, 'b'),
        if_advh_end(R3),
        get_comma_0(R3, R4),
        ph_parsing0_0(R4, More),
        Result ==
            cons(clause_adverbial(W, nps_of(N, Mods, "cls_subject"), be_adjective_vp(A), "", "predicator"),
                 cons(comma(","), More)),
    };
    // The condition was read before: 天氣 好 , ... stands as a sentence of its own.
    rules.rule("a noun and an adjective after a condition") = {
        once({
            member1_2(C, conditions()),
            is_conj(C, _),
            !searchkey_0(Words, C, _, _),
            one_adjs_0(Mods, Words, R1),
            noun_0(N, R1, R2),
            adjective_0(A, R2, R3),
        }),
        !has_letter("adjective", A, 'b'),
        if_advh_end(R3),
        get_comma_0(R3, R4),
        ph_parsing0_0(R4, More),
        Result == cons(statement(nps_of(N, Mods, "subject"), be_adjective_vp(A)), cons(comma(","), More)),
    };
    // 如果 他 不 來 怎麼辦: "if he does not come, what shall we do"; the question word stays.
    rules.rule("a condition before 怎麼辦") = {
        Words == cons(single(W), T),
        has_letter("conjunction", W, 'e'),
        once({
            member1_2(Q, {"咋辦", "怎麼辦", "該怎麼辦"}),
            is_adverb(Q, _),
            searchkey1_0(T, Q, Before, After),
            phrase_end_0(After),
        }),
        once({
            null_or_NPS_0(Subj, H, "subject", Before, R1),
            ph_vp_0(VP, _, H, "predicator", R1, R2),
        }),
        join_lists<Sen>(R2, cons(single(Q), After), R3),
        ph_parsing0_0(R3, More),
        Result == cons(clause_adverbial(W, Subj, VP, "", "Verb"), cons(comma(","), More)),
    };
}

void add_when_clauses(Rules<ph_parsing0_0> rules) {
    auto [Words, Result] = rules.arguments();
    TextVar W, B, V, H, E, Verb, K;
    SenlistVar W1, R, R0, R1, R2, Before, After, Mid, Tail, Words2, A1, T;
    SyntVar Subj, Adv, VP, VPs;
    SyntListVar More;

    // 當 把 溫度 保持 在 零度 時: "when the temperature is kept at zero".
    rules.rule("當 把 ... 保持 ... 時") = {
        rid_of_dang(Words, W1),
        once({
            W1 == cons(single(B), R0),
            member_0(B, {"將", "把"}),
            is_preposition("時", _),
            member1_2(V, {"保持"}),
            is_verb(V, _),
            searchkeystr1_0(R0, V, Before, After),
            searchkeystr1_0(After, "時", Mid, Tail),
        }),
        once({phrase_nps_0(Subj, H, "subject", Before, R1), R1 == nil}),
        has_noun_letter(H, 'g'),
        once({ba_advz_0(Adv, V, "predicator", Mid, R2), R2 == nil}),
        commit,
        ph_parsing0_0(Tail, More),
        Result ==
            cons(clause_adverbial("when",
                                  Subj,
                                  phrase(passive_voice(auxiliary("是"), advs(nil), plain_verb_group(V), Adv),
                                         function("predicator")),
                                  "",
                                  "predicator"),
                 More),
    };
    // 看 書 時 , ...: "when reading, ...".
    rules.rule("a verb phrase and 時") = {
        once({
            is_preposition("時", _),
            vp_begin(Words),
            zai_participle_cons(Words),
            searchkeystr1_0(Words, "時", Before, After),
        }),
        !begins(After, {"的"}, _),
        once({ph_vp_0(VP, _, "", "predicator", Before, R), R == nil}),
        commit,
        ph_parsing0_0(After, More),
        Result ==
            cons(clause_adverbial("when", np2s(nil, function("cls_subject")), VP, "", "predicator"), More),
    };
    rules.rule("當 verb phrases") = {
        Words == cons(single(W), T),
        member_0(W, {"當"}),
        once({
            aux_or_verb_0(T),
            search_shihou(T, Before, After),
            ph_vps_0(VPs, _, "", "predicator", Before, R),
            R == nil,
        }),
        commit,
        ph_parsing0_0(After, More),
        Result == cons(clause_adverbial(W, np2s(nil, function("subject")), VPs, "", "predicator"), More),
    };
    // 自從 來 了 以後: the conjunction asks for its closing word.
    rules.rule("a conjunction, verb phrases and the closing word") = {
        Words == cons(single(W), T),
        has_letter("conjunction", W, 'e'),
        W != "從",
        once({
            aux_or_verb_0(T),
            ph_vps_0(VPs, _, "", "predicator", T, R1),
        }),
        when_adv_prep(W, E, R1, R2),
        commit,
        ph_parsing0_0(R2, More),
        Result == cons(clause_adverbial(W, np2s(nil, function("subject")), VPs, E, "predicator"), More),
    };
    // 民族 精神 凝聚著 力量: the subject follows the verb.
    rules.rule("凝聚著 an inverted sentence") = {
        once({
            is_void("著", _),
            member1_2(V, {"凝聚", "呈現"}),
            is_verb(V, _),
            text_join(V, "著", K),
            searchkey1_0(Words, K, Before, After),
            phrase_nps_0(Subj, H, "subject", After, R1),
            has_noun_letter(H, 'g'),
            phrase_end_0(R1),
        }),
        join_lists<Sen>(Before, {single(V), single("著")}, Words2),
        once({ph_vp_0(VP, Verb, H, "predicator", Words2, R2), R2 == nil}),
        Verb == V,
        ph_parsing0_0(R1, More),
        Result == cons(statement(Subj, pred(VP)), More),
    };
    // 在 1867年 簽訂 協約 後, alone or before a comma and a clause: "after signing the entente in
    // 1867, ..."; the time after 在 is the clause's, which the closing word frames, and 在 is no verb
    // of it ("after being signing"). A time with no clause after it is the closing word's object, a
    // frame of its own (在 1995年 以後 "after 1995").
    for (bool alone : {true, false}) {
        rules.rule(alone ? "在, a time and a clause closed by 以前 alone"
                         : "在, a time and a clause closed by 以前") = {
            Words == cons(single("在"), cons(single(K), T)),
            either(has_noun_letter(K, 'a'), has_letter("adverb", K, 'b')),
            once({
                member1_2(E, {"時", "前", "以前", "之前", "後", "以後", "之後"}),
                is_preposition(E, _),
                searchkeystr1_0(T, E, Mid, After),
                Mid != nil,
                alone ? phrase_end_0(After) : all({get_comma_0(After, A1), A1 != After, noun_or_adj_0(A1)}),
            }),
            ph_vp_0(VP, _, "", "predicator", cons(single(K), Mid), R),
            R == nil,
            commit,
            ph_parsing0_0(alone ? After : A1, More),
            Result ==
                cons(prep_adverbial("",
                                    preposition_object(participle_np(VP, function("Preposition Object"))),
                                    E,
                                    "predicator"),
                     alone ? Term<SyntList>(More) : Term<SyntList>(cons(comma(","), More))),
        };
    }
    // 在 看 書 以前 , ...: "before reading, ...". A time alone after 在 is no verb phrase: 在 1995年
    // 以後 , ... is "after 1995, ...", never "after being in 1995".
    rules.rule("在 ... 以前 a participle") = {
        Words == cons(single("在"), _),
        once({
            member1_2(E, {"時", "前", "以前", "之前", "後", "以後", "之後"}),
            is_preposition(E, _),
            searchkeystr1_0(Words, E, Before, After),
            !all({
                Before == list<Senlist>({single("在"), single(K)}, nil),
                either(has_noun_letter(K, 'a'), has_letter("adverb", K, 'b')),
            }),
            get_comma_0(After, A1),
            noun_or_adj_0(A1),
        }),
        ph_vp_0(VP, _, "", "predicator", Before, R),
        R == nil,
        commit,
        ph_parsing0_0(A1, More),
        Result == cons(prep_adverbial("",
                                      preposition_object(participle_np(VP, function("Preposition Object"))),
                                      E,
                                      "predicator"),
                       cons(comma(","), More)),
    };
    // 在 明天 他 來: "tomorrow he comes".
    rules.rule("在 a time noun") = {
        Words == cons(single("在"), cons(single(W), T)),
        once({
            has_noun_letter(W, 'a'),
            noun_or_adj_0(T),
            !preposition0_0("suf", _, T, _),
        }),
        ph_parsing0_0(T, More),
        Result == cons(prep_adverbial("在", nps_of(W, nil, "Preposition Object"), "", "Verb"),
                       cons(comma(","), More)),
    };
    // 據 專家 預測 , ...: "as experts predict, ...".
    rules.rule("據 ... 預測 an estimate") = {
        Words == cons(single(W), T),
        member_0(W, {"據", "根據"}),
        once({
            member1_2(V, {"預期", "預測", "估計", "預料"}),
            is_verb(V, _),
            searchkeystr1_0(T, V, Before, After),
            phrase_nps_0(Subj, H, "subject", Before, R),
            R == nil,
            has_noun_letter(H, 'l'),
        }),
        ph_parsing0_0(After, More),
        Result ==
            cons(clause_adverbial(W, Subj, single_verb_vp(V), "", "predicator"), cons(comma(","), More)),
    };
}

// The question "when X did this, what was Y doing" over Words; the outputs are the clause in the
// past, the second subject, its verb phrase in the past and the words after 什麼.
Step what_was_being_done(const Term<Senlist>& words, const Term<Synt>& past1, const Term<Synt>& subject2,
                         const Term<Synt>& past2, const Term<Senlist>& rest) {
    TextVar Z, H1, H2;
    SenlistVar Before, After, A1, A2, B2, B3, R1, R2, R3, R4;
    SyntVar S1, VP1, VP2;
    return all({
        once({
            is_question(),
            is_noun("什麼", _),
            noun_or_adj_0(words),
            search_shihou(words, Before, After),
            get_comma_0(After, A1),
            member1_2(Z, {"正在", "在"}),
            searchkeystr_0(A1, Z, B2, A2),
            searchkeystr1_0(A2, "什麼", B3, rest),
            phrase_end_0(rest),
        }),
        once({
            simple_nps_0(S1, H1, "subject", Before, R1),
            ph_vp_0(VP1, _, H1, "predicator", R1, R2),
            R2 == nil,
        }),
        simple_nps_0(subject2, H2, "subject", B2, R3),
        R3 == nil,
        ph_vp_0(VP2, _, H2, "predicator", B3, R4),
        R4 == nil,
        change_to_past_0(clause_adverbial("when", S1, VP1, "", "Verb"), past1),
        change_to_past_0(pred(VP2), past2),
    });
}

// The statement "when X did this, Y was doing that" over Words, in the past.
Step what_was_done(const Term<Senlist>& words, const Term<Synt>& past1, const Term<Synt>& subject2,
                   const Term<Synt>& past2, const Term<Senlist>& rest) {
    TextVar Z, H1, H2;
    SenlistVar W1, Before, After, A1, A2, B2, R1, R2, R3;
    SyntVar S1, VP1, VP2;
    return all({
        rid_of_zai_0(words, W1),
        once({
            search_shihou(W1, Before, After),
            get_comma_0(After, A1),
            member1_2(Z, {"正在", "在"}),
            searchkeystr_0(A1, Z, B2, A2),
        }),
        once({
            simple_nps_0(S1, H1, "subject", Before, R1),
            ph_vp_0(VP1, _, H1, "predicator", R1, R2),
            R2 == nil,
        }),
        once({
            simple_nps_0(subject2, H2, "subject", B2, R3),
            R3 == nil,
            ph_vp_0(VP2, _, H2, "predicator", A2, rest),
            phrase_end_0(rest),
        }),
        change_to_past_0(clause_adverbial("when", S1, VP1, "", "Verb"), past1),
        change_to_past_0(pred(VP2), past2),
    });
}

void add_past_time_clauses(Rules<ph_parsing0_0> rules) {
    auto [Words, Result] = rules.arguments();
    TextVar W, Verb, H, N;
    SenlistVar T, R, R1, R2, R3, Before, After, B1;
    SyntVar Past1, S2, Past2, Subj, VPs;
    SyntListVar More, Mods;

    // 他 來 的 時候 , 你 在 做 什麼: "when he came, what were you doing?"
    rules.rule("what was being done when") = {
        what_was_being_done(Words, Past1, S2, Past2, R),
        ph_parsing0_0(R, More),
        Result ==
            cons(Past1,
                 cons(comma(","),
                      cons(noun("什麼"), cons(sentence4(conjunction(""), adverbial(nil), S2, Past2), More)))),
    };
    rules.rule("當 ... what was being done when") = {
        Words == cons(single(W), T),
        member_0(W, {"當", "在"}),
        what_was_being_done(T, Past1, S2, Past2, R),
        ph_parsing0_0(R, More),
        Result ==
            cons(Past1,
                 cons(comma(","),
                      cons(noun("什麼"), cons(sentence4(conjunction(""), adverbial(nil), S2, Past2), More)))),
    };
    // 他 來 的 時候 , 我 在 看 書: "when he came, I was reading".
    rules.rule("what was done when") = {
        !is_question(),
        what_was_done(Words, Past1, S2, Past2, R),
        ph_parsing0_0(R, More),
        Result == cons(sentence(Past1, S2, Past2), More),
    };
    rules.rule("what was done when, asked") = {
        is_question(),
        what_was_done(Words, Past1, S2, Past2, R),
        ph_parsing0_0(R, More),
        Result == cons(sentence4(conjunction(""), Past1, S2, Past2), More),
    };
    // 他 在 家 的 時候 , ...: "when he is at home, ...". A 是 clause is left to later patterns.
    rules.rule("... 的時候") = {
        once({
            is_noun("時候", _),
            is_void("的", _),
            searchkeystr1_0(Words, "的時候", Before, After),
            rid_of_zai_0(Before, B1),
            simple_nps_0(Subj, H, "subject", B1, R1),
            ph_vps_0(VPs, Verb, H, "predicator", R1, R2),
            R2 == nil,
        }),
        !member_0(Verb, {"是"}),
        commit,
        ph_parsing0_0(After, More),
        Result == cons(clause_adverbial("when", Subj, VPs, "", "predicator"), More),
    };
    // 當 老師 進 來 時: "when the teacher came in".
    rules.rule("當 a noun, verb phrases and 時") = {
        Words == cons(single(W), T),
        member_0(W, {"當", "在"}),
        once({
            is_preposition("時", _),
            searchkey1_0(T, "時", Before, After),
            ph_adjs_c_0(Mods, "object", Before, R1),
            noun_0(N, R1, R2),
            ph_vps_0(VPs, _, N, "predicator", R2, R3),
            R3 == nil,
        }),
        commit,
        ph_parsing0_0(After, More),
        Result == cons(clause_adverbial(W, nps_of(N, Mods, "subject"), VPs, "時", "predicator"), More),
    };
}

}  // namespace

void add_when_frames(Rules<ph_parsing0_0> rules) {
    add_conditions(rules);
    add_when_clauses(rules);
    add_past_time_clauses(rules);
}

}  // namespace talmo::parser::bCEP2
