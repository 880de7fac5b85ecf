// Fixed frames for common questions: how and how-can, age and size, the time of day, whom with
// a preposition, to what extent, what's the matter, distances, the weekday and the month, the
// size of a family, how many people are in a place, where, choices, tags, negative questions,
// A-not-A adjectives and where someone is from. The parts between the key words are parsed by
// the ordinary grammar.
#include "parser/predicatives/predicatives.h"
#include "parser/sentence_forms/sentence_forms.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP7 {

namespace {

using bCEP0::append_words;

// The plain question clause of a subject and a predicator.
Term<Synt> question_clause(const Term<Synt>& subject, const Term<Synt>& predicator) {
    return sentence4(conjunction(""), adverbial(nil), subject, predicator);
}
Term<Synt> predicator(const Term<Synt>& verb_phrase) { return vp2s({verb_phrase}, "predicator"); }
// 是 with the adverbs given, without its empty adverb.
Term<Synt> is_with(const Term<Synt>& adverbs) {
    return vp2s({phrase(vp0(adverbs, verbs({verb("是")}, "是"), adverbial(nil)), function("predicator"))},
                "predicator");
}
// The subject of an age or size question and the adverbs after it: all that stands before the
// question word, with a 有 or 是 there left out.
Step asked_subject(const Term<Synt>& subject, const Term<Text>& head, const Term<SyntList>& adverbs,
                   const Term<Senlist>& before) {
    SenlistVar R1, R2;
    return all({
        np_0(subject, "subject", head, before, R1),
        get_adverbs0_0(adverbs, R1, R2),
        rid_of_you_shi_0(R2, nil),
    });
}
// Words hold Question, then Rest (past a 了) where the phrase ends, and before it the one asked
// about, with the adverbs after it: 你 多大 了, 這 個 房子 多大.
Step asked_at_the_end(const Term<Senlist>& words, const char* question, const Term<Senlist>& rest,
                      const Term<Synt>& subject, const Term<Text>& head, const Term<SyntList>& adverbs) {
    SenlistVar Before, After;
    return all({
        searchkeystr1_0(words, question, Before, After),
        rid_of_liao_0(After, rest),
        phrase_end_0(rest),
        asked_subject(subject, head, adverbs, Before),
    });
}
// "how old is he?", "how big is it?": the question words, then be with the adverbs.
Term<Synt> how_question(const char* question, const Term<Synt>& subject, const Term<SyntList>& adverbs) {
    return phrase_list(
        {eng(question), question_clause(np2s({subject}, function("subject")), is_with(advs(adverbs)))});
}
void add_how_and_age(Rules<pattern_matching_0>& rules) {
    auto [Tree, Words, Rest] = rules.arguments();
    TextVar K, A, C, H, Q, N, Adv, Head, P, V, D;
    SenlistVar Before, After, T, R, R1, R2, RA, X, XA, T2;
    SyntVar NP, VP, Verbs;
    SyntListVar Advs;

    // 你 覺得 怎麼樣 ?: "how is it".
    rules.rule("how is X") = {
        member1_2(K, {"如何", "怎樣", "怎麼樣"}),
        is_conj(K, _),
        searchkeystr1_0(Words, K, Before, Rest),
        phrase_end_0(Rest),
        nps0_0(NP, _, "object", Before, nil),
        Tree == sentence4(conjunction("how"), adverbial(nil), NP, is_with(advs(nil))),
    };
    rules.rule("auxiliary and how") = {
        Rest == nil,
        member1_2(A, {"將會", "將要", "將", "會", "要"}),
        is_auxiliary(A, _),
        member1_2(C, {"如何", "怎樣", "怎麼"}),
        is_conj(C, _),
        text_join(A, C, K),
        searchkeystr1_0(Words, K, Before, After),
        nps0_0(NP, H, "subject", Before, nil),
        vp_0(VP, H, _, "predicator", cons(single(A), After), nil),
        Tree == phrase_list({eng("how"), question_clause(NP, predicator(VP))}),
    };
    // 你 今年 多大 歲數 ?: "how old are you?"
    rules.rule("age with 多少, 多大 or 幾") = {
        member1_2(Q, {"多少", "多大", "幾"}),
        is_adjective(Q, _),
        member1_2(N, {"年齡", "歲", "歲數"}),
        is_noun(N, _),
        searchkeystr1_0(Words, Q, Before, After),
        After == cons(single(N), T),
        rid_of_liao_0(T, Rest),
        phrase_end_0(Rest),
        asked_subject(NP, H, Advs, Before),
        has_noun_letter(H, 'u'),
        Tree == how_question("how old", NP, Advs),
    };
    rules.rule("多大 of a person") = {
        is_adjective("多大", _),
        asked_at_the_end(Words, "多大", Rest, NP, H, Advs),
        has_noun_letter(H, 'u'),
        Tree == how_question("how old", NP, Advs),
    };
    // 你 幾歲 ?: "how old are you?", the question word one with its 歲.
    rules.rule("幾歲 of a person") = {
        is_noun("幾歲", _),
        asked_at_the_end(Words, "幾歲", Rest, NP, H, Advs),
        has_noun_letter(H, 'u'),
        Tree == how_question("how old", NP, Advs),
    };
    rules.rule("多大 of a thing") = {
        is_adjective("多大", _),
        asked_at_the_end(Words, "多大", Rest, NP, H, Advs),
        !has_noun_letter(H, 'u'),
        Tree == how_question("how big", NP, Advs),
    };
    // 你 怎麼 又 來 了 ?: 怎麼 asks "why".
    rules.rule("怎麼 as why") = {
        is_conj("怎麼", _),
        searchkeystr1_0(Words, "怎麼", Before, After),
        get_adverb_0(Adv, After, R1),
        get_verbs0_0(Verbs, Head, R1, R2),
        why_cond(Adv, Verbs),
        nps0_0(NP, H, "subject", Before, nil),
        get_VP_rest_0(VP, advs({adverb(Adv)}), Verbs, Head, H, "predicator", R2, Rest),
        Tree == phrase_list({conjunction("怎麼"), sentence(adverbial(nil), NP, predicator(VP))}),
    };
    // 你 還 怎麼 去 ?: the adverb between the subject and the key moves into the verb phrase.
    rules.rule("how can") = {
        member1_2(C, {"如何", "怎樣", "怎麼"}),
        is_conj(C, _),
        searchkeystr1_0(Words, C, Before, After),
        !auxiliary_0(_, After, _),
        nps0_0(NP, H, "subject", Before, R1),
        get_adverb_0(_, R1, nil),
        append_words(R1, After, RA),
        vp_0(VP, H, _, "predicator", RA, Rest),
        phrase_end_0(Rest),
        Tree == phrase_list({eng("how can"), sentence(adverbial(nil), NP, predicator(VP))}),
    };
    rules.rule("幾點 鐘 at the head") = {
        Words == plain_words({"幾點", "鐘"}, T),
        rid_of_liao_0(T, Rest),
        Tree == phrase_list({eng("What time is it now")}),
    };
    rules.rule("an adverb and 幾點 鐘") = {
        adverb_0(Adv, Words, R1),
        rid_of_shi_0(R1, R2),
        R2 == plain_words({"幾點", "鐘"}, T),
        rid_of_liao_0(T, Rest),
        phrase_end_0(Rest),
        Tree == phrase_list({eng("What time is it"), adverb(Adv)}),
    };
    // 你 跟 誰 去 ?: "with whom do you go?" — the preposition is fronted.
    rules.rule("a preposition and 誰") = {
        is_noun("誰", _),
        searchkey1_0(Words, "誰", Before, After),
        once({verb_0(_, After, _)}),
        nps0_0(NP, H, "subject", Before, R1),
        append_last(X, P, R1),
        is_preposition(P, _),
        append_words(X, After, XA),
        vp_0(VP, H, _, "predicator", XA, Rest),
        phrase_end_0(Rest),
        Tree == phrase_list({preposition(P), eng("whom"), question_clause(NP, predicator(VP))}),
    };
    rules.rule("幾點鐘 and a verb") = {
        searchkeystr1_0(Words, "幾點鐘", Before, After),
        nps_0(NP, H, "subject", Before, R1),
        rid_of_shi_0(R1, nil),
        After == cons(single(V), T),
        is_verb(V, _),
        get_de_0(T, T2),
        vp_0(VP, H, _, "predicator", cons(single(V), T2), R),
        get_de_0(R, Rest),
        phrase_end_0(Rest),
        Tree == sentence4(conjunction("what time"), adverbial(nil), NP, predicator(VP)),
    };
    rules.rule("到 什麼 程度") = {
        is_verb("到", _),
        Rest == nil,
        member1_2(N, {"程度", "地步"}),
        is_noun(N, _),
        searchkeystr1_0(Words, "到", Before, After),
        After == plain_words({Q, N}, nil),
        member_0(Q, {"什麼", "何種"}),
        nps_0(NP, H, "subject", Before, R1),
        adv_VPS_0(VP, _, H, "predicator", R1, nil),
        Tree == phrase_list({preposition("到"), adjective(Q), noun(N), question_clause(NP, VP)}),
    };
    rules.rule("是 怎麼 回 事") = {
        Rest == nil,
        np_0(NP, "Preposition Object", _, Words, R1),
        get_adverb_0(Adv, R1, R2),
        R2 == plain_words({"是", "怎麼", D, "事"}, nil),
        member_0(D, {"回", "一回"}),
        Tree == phrase_list({eng("What's the matter"),
                             adverbial({adv(prep_item("with", np2s({NP}, function("Preposition Object"))),
                                            modify("Verb"))}),
                             adverb(Adv)}),
    };
}

void add_clauses_and_distances(Rules<pattern_matching_0>& rules) {
    auto [Tree, Words, Rest] = rules.arguments();
    TextVar C, D, H, V;
    SenlistVar Before, After, R1, R2, R3, R4, B2, A2, T;
    SyntVar Adverbial, Clause, VP, NP, NP1, NP2, NP3, VPS;
    SyntListVar Advs;

    rules.rule("adverbial and a how-clause as subject") = {
        Rest == nil,
        member1_2(C, {"如何", "怎樣"}),
        is_conj(C, _),
        searchkeystr_0(Words, C, Before, After),
        once({get_verbs0_0(_, _, After, _)}),
        adverbialh_0(Adverbial, "adverbial", "predicator", Before, nil),
        get_clause_0(Clause, "subject", "", After, R2),
        once({verb_0(_, R2, _)}),
        adv_VP_0(VP, "", _, "predicator", R2, nil),
        Tree == phrase_list({sentence(Adverbial,
                                      np2s({phrase(Clause, function("subject"))}, function("subject")),
                                      vp2s({VP}, "predicator"))}),
    };
    // 北京 距離 上海 多少 公里 ?: "how many kilometres is the distance between …".
    rules.rule("distance between") = {
        is_adjective("多少", _),
        member1_2(D, {"距", "離", "距離"}),
        is_verb(D, _),
        searchkey1_0(Words, D, Before, After),
        nps0_0(NP1, _, "object", Before, R1),
        get_comma_0(R1, nil),
        searchkeystr_0(After, "多少", B2, A2),
        np_0(NP2, "object", _, B2, nil),
        np_0(NP3, "subject", _, A2, Rest),
        phrase_end_0(Rest),
        Tree == phrase_list({NP3, eng("is the distance between"), NP1, eng("and"), NP2}),
    };
    rules.rule("出現 or 呈現 before its subject") = {
        withmark("?"),
        get_adverbs0_0(Advs, Words, R1),
        verb_0(V, R1, R2),
        member_0(V, {"出現", "呈現"}),
        nps_0(NP, H, "subject", R2, Rest),
        phrase_end_0(Rest),
        subject_constraint_0(H, V),
        Tree == sentence4(conjunction(""),
                          adverbial(nil),
                          NP,
                          vp2s({phrase(vp0(advs(Advs), verbs({verb(V)}, V), adverbial(nil)),
                                       function("predicator"))},
                               "predicator")),
    };
    // Only the first 是 of the words is tried as the tag.
    rules.rule("tag 是 不 是") = {
        is_verb("是", _),
        is_adverb("不", _),
        searchkey1_0(Words, "是", Before, After),
        After == plain_words({"不", "是"}, T),
        Rest == T,
        phrase_end_0(T),
        adverbialh_0(Adverbial, "adverbial", "predicator", Before, R1),
        get_comma_0(R1, R2),
        nps_0(NP, H, "subject", R2, R3),
        adv_VPS_0(VPS, _, H, "predicator", R3, R4),
        get_comma_0(R4, nil),
        Tree == phrase_list({sentence(Adverbial, NP, VPS), comma(","), eng("right")}),
    };
    rules.rule("X 是 星期幾") = {
        Words == plain_words({C, "是", "星期幾"}, nil),
        Rest == nil,
        has_noun_letter(C, 'a'),
        Tree == phrase_list({noun("星期幾"), eng("is it"), noun(C)}),
    };
}

}  // namespace

void add_fixed_questions(Rules<pattern_matching_0> rules) {
    add_how_and_age(rules);
    add_clauses_and_distances(rules);
}

// The frames below continue the list; the relation is defined here as a whole.
void define_question_patterns() {
    Rules<pattern_matching_0> rules;
    add_fixed_questions(rules);
    add_place_and_tag_questions(rules);
}

}  // namespace talmo::parser::bCEP7
