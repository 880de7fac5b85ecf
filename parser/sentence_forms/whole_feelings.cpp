// Whole sentences about a feeling (感覺 很 好: "it feels good"), evaluations with 不佳 or 不好,
// comparisons with 不同 (" from"), two split points parsed in two parts (a comma before 有的 or
// 其), headless subjects with 的 ("those"), and the existential 有 ("there is").
#include "parser/sentence_forms/sentence_forms.h"
#include "parser/shared_declarations.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP0 {

namespace {

// "it is" with the adjectives read and an adverbial.
Term<Synt> it_feels(const Term<SyntList>& adjectives, const Term<Synt>& adverbial_term) {
    return role_vp(
        vp_pd(advs(nil), copula_verbs(), {predicative(adjs(adjectives, modify("it")))}, adverbial_term),
        "predicator");
}

// N 不 好: the noun with its attribute, and "not good" of it.
Term<Synt> evaluation(const Term<Synt>& attribute, const Term<Text>& noun_word) {
    return np2s(
        {phrase(noun_phrase(adjs({attribute}, modify(noun_word)), noun(noun_word)), function("subject"))},
        function("subject"));
}
Term<Synt> evaluated(const Term<Text>& noun_word, const Term<Synt>& degree,
                     const Term<Text>& adjective_word) {
    return role_vp(vp_pd(advs(nil),
                         copula_verbs(),
                         {predicative(adjs({adj_ph(advs({degree, adverb("不")}), adjective(adjective_word))},
                                           modify(noun_word)))},
                         adverbial(nil)),
                   "predicator");
}

}  // namespace

void add_feelings_and_split_points(Rules<ph_sentence_c> rules) {
    auto [Adverbial, Tree, Words, Rest] = rules.arguments();
    TextVar F, P, N, A, O, D, Prep, X, V, K, H;
    SenlistVar Before, After, R0, R1, R2, R3, R4, R5;
    SyntListVar Adjs;
    SyntVar VPs, Degree, NP, NP2, VP1, VP2, VP, Z, SA, VA, Advs;

    // 走 路 感覺 很 舒服: "it is comfortable to walk".
    rules.rule("a verb phrase, then 感覺 and adjectives") = {
        Adverbial == adverbial(nil),
        once({
            vp_begin(Words),
            member1_2(F, {"感覺", "感到"}),
            is_verb(F, _),
            searchkeystr1_0(Words, F, Before, After),
            Before != nil,
            get_pre_adj_0(Adjs, _, After, Rest),
            phrase_end_0(Rest),
        }),
        once({simple_vps_0(VPs, _, "", "predicator", Before, nil)}),
        Tree == sentence(
                    adverbial(nil),
                    word_np("it", "subject"),
                    it_feels(Adjs, adverbial({adv(infinitive(conjunction(""), VPs), modify("predicator"))}))),
    };
    rules.rule("感覺 and adjectives") = {
        Adverbial == adverbial(nil),
        Words == cons(single(F), After),
        member_0(F, {"感覺", "感到"}),
        get_pre_adj_0(Adjs, _, After, Rest),
        phrase_end_0(Rest),
        Tree == sentence(adverbial(nil), word_np("it", "subject"), it_feels(Adjs, adverbial(nil))),
    };
    // 他 有點 身體 不 好: "his health is a bit poor".
    rules.rule("pronoun, noun and 不 佳") = {
        Words == cons(single(P), After),
        is_adverb("不", _),
        member_0(P, {"他", "她", "我", "你", "他們", "她們", "我們", "你們"}),
        get_youxie(Degree, After, R1),
        R1 == cons(single(N), cons(single("不"), cons(single(A), Rest))),
        member_0(A, {"佳", "好"}),
        is_noun(N, _),
        phrase_end_0(Rest),
        Tree == sentence(Adverbial, evaluation(adj_ph(advs1(nil), adjective(P)), N), evaluated(N, Degree, A)),
    };
    rules.rule("noun, noun and 不 佳") = {
        is_adverb("不", _),
        noun_0(O, Words, R0),
        get_youxie(Degree, R0, R1),
        R1 == cons(single(N), cons(single("不"), cons(single(A), Rest))),
        member_0(A, {"佳", "好"}),
        is_noun(N, _),
        phrase_end_0(Rest),
        Tree == sentence(Adverbial,
                         evaluation(adj_ph(np2s({bare_noun_phrase(O, "Preposition Object")},
                                                function("Preposition Object")),
                                           preposition("的")),
                                    N),
                         evaluated(N, Degree, A)),
    };
    // 這 個 和 那 個 不同: "this one is different from that one". The adjective read must be
    // 不同 or 不一樣 itself, or any adjective would get " from".
    rules.rule("different from") = {
        member1_2(D, {"不同", "不一樣"}),
        is_adjective(D, _),
        member1_2(Prep, {"與", "和"}),
        is_preposition(Prep, _),
        np_0(NP, "subject", _, Words, R1),
        get_auxiliary_0(X, R1, R2),
        R2 == cons(single(Prep), R3),
        np0_0(NP2, "Preposition Object", _, R3, R4),
        rid_of_shi_0(R4, R5),
        get_pre_adj_0(Adjs, _, R5, Rest),
        phrase_end_0(Rest),
        once({search_adj(adjective(D), Adjs)}),
        Tree ==
            sentence(
                Adverbial,
                np2s({NP}, function("subject")),
                role_vp(vp_pd(advs(nil),
                              verbs({auxiliary(X), advs(nil), verb("是"), adverb("")}, "是"),
                              {predicative(adjs(Adjs, function("predicative")))},
                              adverbial({adv(prep_item(" from", np2s({NP2}, function("Preposition Object"))),
                                             modify("Verb"))})),
                        "predicator")),
    };
    // The part before ", 有的" is a sentence of its own; the comma and 有的 go back to the caller.
    rules.rule("split before a comma and 有的") = {
        is_adjective("有的", _),
        searchkey1_0(Words, ",有的", Before, After),
        ph_sentence_c(Adverbial, Tree, Before, nil),
        Rest == plain_words({",", "有的"}, After),
    };
    rules.rule("split before a comma and 其") = {
        is_adjective("其", _),
        searchkey1_0(Words, ",其", Before, After),
        ph_sentence_c(Adverbial, Tree, Before, nil),
        Rest == plain_words({",", "其"}, After),
    };
    // 違反 規定 的 , 處以 罰款: "those that break the rules have been fined".
    rules.rule("those who … are fined") = {
        is_void("的", _),
        vp_begin(Words),
        member1_2(V, {"處以"}),
        is_verb(V, _),
        searchkeystr1_0(Words, "的,", Before, After),
        verb_0(V, After, _),
        add_last_new(is_auxiliary("被", "have been")),
        vp_0(VP1, "", _, "predicator", Before, nil),
        adv_VP_0(VP2, "", _, "predicator", cons(single("被"), After), Rest),
        phrase_end_0(Rest),
        add_last_new(noun_property0("those", "j")),
        Tree == sentence(Adverbial,
                         those_subject(sub_clause(conjunction("that"),
                                                  modify("those"),
                                                  no_subject(),
                                                  vp2s({VP1}, "predicator"),
                                                  preposition(""))),
                         vp2s({VP2}, "predicator")),
    };
    rules.rule("those who …") = {
        is_void("的", _),
        vp_begin(Words),
        searchkeystr1_0(Words, "的,", Before, After),
        !searchkeystr1_0(Before, "是", _, _),
        !begins(After, {"是"}, _),
        vp_0(VP1, "", _, "predicator", Before, nil),
        adv_VP_0(VP2, "", _, "predicator", After, Rest),
        phrase_end_0(Rest),
        add_last_new(noun_property0("those", "j")),
        Tree == sentence(Adverbial,
                         those_subject(sub_clause(conjunction("that"),
                                                  modify("those"),
                                                  no_subject(),
                                                  vp2s({VP1}, "predicator"),
                                                  preposition(""))),
                         vp2s({VP2}, "predicator")),
    };
    rules.rule("those … are excepted") = {
        member1_2(V, {"除外", "不在其內"}),
        is_verb(V, _),
        is_void("的", _),
        text_join("的", V, K),
        searchkeystr1_0(Words, K, Before, Rest),
        phrase_end_0(Rest),
        nps_0(NP, H, "subject", Before, R1),
        adv_VP_0(VP, H, _, "predicator", R1, nil),
        add_last_new(noun_property0("those", "j")),
        Tree ==
            sentence(Adverbial,
                     those_subject(sub_clause(conjunction(""), modify("those"), NP, VP, preposition("的"))),
                     role_vp(vp0(advs(nil), plain_verb_group(V), adverbial(nil)), "predicator")),
    };
    // 桌 上 有 一 本 書: "there is a book on the table".
    rules.rule("there is") = {
        once({
            is_verb("有", _),
            there_be_cons(Words),
            get_auxiliary_0(X, Words, R1),
            you_advs(Advs, R1, R2),
            R2 == cons(single("有"), R3),
            nps_0(NP, H, "object", R3, R4),
            !member_0(H, {"出售"}),
            there_advz(Z, H, R4, Rest),
        }),
        phrase_end_0(Rest),
        get_adverbialz(Adverbial, Z, SA, VA),
        Tree ==
            sentence(
                SA,
                np2s({phrase(noun_phrase(adjs(nil, modify("Noun")), noun("there ")), function("subject"))},
                     function("subject")),
                role_vp(vp1(advs(nil), verbs({auxiliary(X), Advs, verb("是"), adverb("")}, "是"), NP, VA),
                        "predicator")),
    };
}

}  // namespace talmo::parser::bCEP0
