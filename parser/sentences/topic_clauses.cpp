// Forms of address before a comma, 不僅, verb phrases as subjects, amounts in 人民幣, 以 ... 為
// ... 的, topic clauses closed by 的 and a comma ("as for ...", "for those who ..."), matches
// before a pronoun, 對 ... 行為, conditions with 就 好 了 and 就是, 步驟 包括, the sentence-head
// adverbial before the second rule set, 很 難 to ..., a person before 請, and the corpus again.
#include "parser/clauses/support.h"
#include "parser/driver/driver.h"
#include "parser/recognisers/recognisers.h"
#include "parser/sentence_forms/sentence_forms.h"
#include "parser/sentences/sentence_shapes.h"
#include "parser/sentences/sentences.h"

namespace talmo::parser::bCEP0 {
namespace {

// 或者, 或, 並且, 及, 以及, 和 and 與 join two topic clauses.
Step is_coordinator(const Term<Text>& word) {
    return member_0(word, {"或者", "或", "並且", "及", "以及", "和", "與"});
}
Step each_coordinator(const Term<Text>& word) {
    return member1_2(word, {"或者", "或", "並且", "及", "以及", "和", "與"});
}

// "as for" a clause: 至於 takes the English "as".
Term<Synt> as_for(const Term<Synt>& subject, const Term<Synt>& verb_phrases) {
    return adv(adv_clause(conjunction("至於"), adverbial(nil), subject, verb_phrases, preposition("")),
               modify("predicator"));
}

// "for those who" do something: 對 takes the English "for".
Term<Synt> for_those(const Term<Synt>& verb_phrase) {
    return attached(prep_item("對",
                              preposition_object(phrase(
                                  noun_phrase(adjs({adj_ph(sub_clause(conjunction("who"),
                                                                      modify("those"),
                                                                      np2s(nil, function("cls_subject")),
                                                                      vp2s({verb_phrase}, "cls_predicator"),
                                                                      preposition("")),
                                                           modify("those"))},
                                                   modify("those")),
                                              noun("those")),
                                  function("Preposition Object")))),
                    "Verb");
}

}  // namespace

void sentence_address_and_fixed_frames(Rules<ph_sentence> rules) {
    auto [Tree, Words, Rest] = rules.arguments();
    TextVar W, Head, N, A, M, C, Head2, P;
    SenlistVar Before, After, R1, T, B2;
    SyntVar NP, NP2, Tree2, VP, VP1, VP2;

    // 各位, 如果 有 問題, 請 舉手: the sentence after the form of address is read by itself.
    rules.rule("各位, conjunction ...") = {
        member1_2(W, {"各位", "諸位"}),
        is_noun(W, _),
        searchkeystr1_0(Words, ",", Before, After),
        conjunction_0(_, After, _),
        np0_0(NP, "subject", Head, Before, nil),
        member_0(Head, {"各位", "諸位"}),
        ph_sentence(Tree2, After, Rest),
        Tree == phrase_list({NP, comma(","), Tree2}),
    };
    rules.rule("各位, VP") = {
        member1_2(W, {"各位", "諸位"}),
        is_noun(W, _),
        searchkeystr1_0(Words, ",", Before, After),
        np0_0(NP, "subject", Head, Before, nil),
        member_0(Head, {"各位", "諸位"}),
        adv_VP_0(VP, "", _, "predicator", After, Rest),
        phrase_end_0(Rest),
        Tree == phrase_list({NP, comma(","), VP}),
    };
    // 他 不僅 學生, 是 老師: "not only a student, he is a teacher".
    rules.rule("NP 不僅 N, 是 ...") = {
        np_0(NP, "subject", Head, Words, R1),
        R1 == plain_words({"不僅", N, ","}, T),
        begins(T, {"是"}, _),
        is_noun(N, _),
        adv_VP_0(VP, Head, _, "predicator", T, Rest),
        Tree == sentence(adverbial({phrase_list({adverb("不僅"), noun(N)})}),
                         np2s({NP}, function("object")),
                         vp2s({VP}, "predicator")),
    };
    // 學 英語 是 重要 的: "to learn English is important".
    rules.rule("VP 是 adjective 的") = {
        vp_prior_cond(Words),
        is_verb("是", _),
        searchkey_0(Words, "是", Before, After),
        After == plain_words({"是", A, "的"}, _),
        is_adjective(A, _),
        adv_VPS_0(VP1, _, "", "predicator", Before, nil),
        vp_0(VP2, "", _, "predicator", After, Rest),
        Tree == plain_statement(np2s({infinitive(VP1, function("subject"))}, function("subject")),
                                vp2s({VP2}, "predicator")),
    };
    // 東方 公司 人民幣 五 萬 元: "Dongfang Company: fifty thousand yuan".
    rules.rule("company amount in 人民幣") = {
        member1_2(M, {"人民幣"}),
        is_noun(M, _),
        member1_2(C, {"公司", "企業", "單位"}),
        is_noun(C, _),
        searchkey_0(Words, M, Before, After),
        np_0(NP, "object", Head, After, Rest),
        has_noun_letter(Head, 'R'),
        Rest == nil,
        nps0_0(NP2, Head2, "object", Before, R1),
        Head2 == C,
        R1 == nil,
        Tree == phrase_list({NP2, noun(":"), NP}),
    };
    // 以 質量 為 本 的, 才 能 成功: the frame from 以 on is the subject.
    rules.rule("以 ... 為 ... 的, VP") = {
        begins(Words, {"以"}, T),
        is_void("的", _),
        member1_2(P, {"為", "作為"}),
        is_preposition(P, _),
        searchkeystr1_0(T, "的,", Before, After),
        vp_begin(After),
        noun_or_adj_0(Before),
        searchkeystr1_0(Before, P, _, B2),
        noun_or_adj_0(B2),
        nps0_0(NP, Head, "subject", Words, R1),
        adv_VPS_0(VP, _, Head, "predicator", R1, Rest),
        Tree == plain_statement(NP, VP),
    };
}

void sentence_topic_clauses(Rules<ph_sentence> rules) {
    auto [Tree, Words, Rest] = rules.arguments();
    TextVar C, Head1, Head2, Head3, VH1;
    SenlistVar B, A, B1, A1, T1, B2, A2, R1, R2, R3, R4, R5;
    SyntVar NP1, NP2, NP3, VP1, VP2, VP3, Adv;
    SyntListVar Items, Items2;

    // 他 說 的, 或 別人 傳 的, 我們 都 要 查: "as for what he says, or for those who spread it,
    // we must check". Each part keeps its first reading.
    rules.rule("X 的, conjunction Y 的, NP VP") = {
        once({
            is_void("的", _),
            searchkeystr1_0(Words, "的,", B1, A1),
            A1 == cons(single(C), T1),
            is_coordinator(C),
            searchkeystr1_0(T1, "的,", B2, A2),
            nps0_0(NP3, Head3, "subject", A2, R1),
            adv_VPS_0(VP3, _, Head3, "predicator", R1, Rest),
            phrase_end_0(Rest),
        }),
        once({
            nps_0(NP1, Head1, "subject", B1, R2),
            adv_VPS_0(VP1, _, Head1, "predicator", R2, nil),
        }),
        once({vp_0(VP2, "", _, "predicator", B2, nil)}),
        Tree == sentence(adverbial({as_for(NP1, VP1), comma(","), conjunction(C), for_those(VP2)}), NP3, VP3),
        add_last_new(is_conj("至於", "as")),
        add_last_new(is_preposition("對", "for")),
    };
    rules.rule("X conjunction Y 的, NP VP") = {
        once({
            noun_or_adj_0(Words),
            is_void("的", _),
            each_coordinator(C),
            is_conj(C, _),
            searchkeystr1_0(Words, C, B1, A1),
            searchkeystr1_0(A1, "的,", B2, A2),
            nps0_0(NP3, Head3, "subject", A2, R1),
            adv_VPS_0(VP3, _, Head3, "predicator", R1, Rest),
            phrase_end_0(Rest),
        }),
        once({
            nps_0(NP1, Head1, "subject", B1, R2),
            adv_VPS_0(VP1, _, Head1, "predicator", R2, nil),
        }),
        once({
            nps_0(NP2, Head2, "subject", B2, R4),
            adv_VPS_0(VP2, _, Head2, "predicator", R4, nil),
        }),
        Tree == sentence(adverbial({as_for(NP1, VP1), conjunction(C), as_for(NP2, VP2)}), NP3, VP3),
        add_last_new(is_conj("至於", "as")),
    };
    // 工人 提出 的, 在 會上, 經理 會 答覆: "as for what the workers raise, at the meeting the
    // manager will answer".
    rules.rule("X 的, head adverbial, NP VP") = {
        once({
            noun_or_adj_0(Words),
            is_void("的", _),
            searchkey1_0(Words, "的,", B, A),
            !searchkeystr_0(B, "是", _, _),
            shi_passive_cons(B),
            adverbialh_0(Adv, "adverbial", "predicator", A, R1),
            get_comma_0(R1, R2),
            nps0_0(NP2, Head2, "subject", R2, R3),
            adv_VPS_0(VP2, _, Head2, "predicator", R3, Rest),
            phrase_end_0(Rest),
        }),
        once({
            nps_0(NP1, Head1, "subject", B, R4),
            get_comma_0(R4, R5),
            adv_VPS_0(VP1, VH1, Head1, "predicator", R5, nil),
        }),
        !member_0(VH1, {"看成是", "看成"}),
        Adv == adverbial(Items),
        whether_add_comma(Items, Items2),
        Tree == sentence(adverbial(cons(as_for(NP1, VP1), Items2)), NP2, VP2),
        add_last_new(is_conj("至於", "as")),
    };
    // 遲到 的, 老師 會 批評: "for those who come late, the teacher will criticise". The English of 對 is
    // recorded once: the verb phrase before 的 is still open and may read a 對 of its own.
    rules.rule("VP 的, NP VP") = {
        once({
            is_void("的", _),
            searchkeystr1_0(Words, "的,", B, A),
            noun_or_adj_0(A),
            nps0_0(NP2, Head2, "subject", A, R1),
            Head2 != "日",
            adv_VPS_0(VP2, _, Head2, "predicator", R1, Rest),
            phrase_end_0(Rest),
        }),
        vp_0(VP1, "", _, "predicator", B, nil),
        Tree == sentence(adverbial({for_those(VP1)}), NP2, VP2),
        record_once(is_preposition("對", "for")),
    };
}

void sentence_match_and_conduct(Rules<ph_sentence> rules) {
    auto [Tree, Words, Rest] = rules.arguments();
    TextVar M, X, Head, N;
    SenlistVar Before, After, R1, R2, T;
    SyntVar NP, VP;
    SyntListVar Mods;

    // 昨天 的 比賽 他們 贏 了: "in yesterday's match they won".
    rules.rule("match before a pronoun") = {
        member1_2(M, {"比賽", "賽"}),
        is_noun(M, _),
        searchkeystr1_0(Words, M, Before, After),
        After == cons(single(X), _),
        member_0(X, {"他", "她", "我", "你", "他們", "她們", "我們", "你們", "雙方"}),
        adjs_c_0(Mods, Before, nil),
        nps0_0(NP, Head, "subject", After, R2),
        adv_VPS_0(VP, _, Head, "predicator", R2, Rest),
        phrase_end_0(Rest),
        Tree == sentence(adverbial({attached(
                             prep_item("在",
                                       preposition_object(phrase(noun_phrase(adjs(Mods, modify(M)), noun(M)),
                                                                 function("Preposition Object")))),
                             "predicator")}),
                         NP,
                         VP),
    };
    // 對 這 種 行為 應 嚴 懲: a sentence without a subject, read from 對 on.
    rules.rule("對 ... 行為 VP") = {
        begins(Words, {"對"}, T),
        member1_2(N, {"行為"}),
        is_noun(N, _),
        searchkeystr1_0(T, N, _, After),
        get_adverbs0_0(_, After, R1),
        aux_or_verb_0(R1),
        adv_VPS_0(VP, _, "", "predicator", Words, Rest),
        phrase_end_0(Rest),
        Tree == sentence(adverbial(nil), np2s(nil, function("subject")), VP),
    };
}

void sentence_conditions_and_openings(Rules<ph_sentence> rules) {
    auto [Tree, Words, Rest] = rules.arguments();
    TextVar C, Head, K, V, Adv, Adj;
    SenlistVar T, T1, Before, After, Mid, After2, R1, R2;
    SyntVar NP, VP, Adjs, Adverbial;

    // 如果 他 來 就 好 了: "if he came, it would be better".
    rules.rule("如果 ... 就 好 了") = {
        Words == cons(single(C), T),
        member_0(C, {"如果", "要是", "假如", "假若"}),
        is_adverb("就", _),
        rid_of_shi_0(T, T1),
        searchkeystr1_0(T1, "就", Before, After),
        begins(After, {"好", "了"}, Rest),
        phrase_end_0(Rest),
        simple_np_0(NP, Head, "subject", Before, R1),
        simple_vp_0(VP, _, Head, "predicator", R1, nil),
        Tree == sentence(
                    adverbial({clause_item(C, np2s({NP}, function("subject")), VP)}),
                    word_subject("it"),
                    predicator_vps(vp_pd(advs(nil),
                                         verbs({auxiliary("would"), advs(nil), verb("是"), adverb("")}, "是"),
                                         {predicative(adjs({plain_adjective("better")}, modify("Subject")))},
                                         adverbial(nil)))),
    };
    // 英語 想 學好 就是 要 多 練習: "if one wants to master English, one must practise more".
    // Once the verb may take the object, nothing else is tried.
    rules.rule("NP 想 V 就是 VP") = {
        once({
            noun_or_adj_0(Words),
            member1_2(K, {"想", "要"}),
            is_verb(K, _),
            searchkeystr1_0(Words, K, Before, After),
            is_adverb("就", _),
            is_verb("是", _),
            searchkeystr1_0(After, "就是", Mid, After2),
            verb_0(V, Mid, R1),
            get_adverb_0(Adv, R1, nil),
        }),
        once({
            ph_vp_0(VP, _, "", "predicator", After2, Rest),
            phrase_end_0(Rest),
        }),
        once({phrase_np_0(NP, Head, "object", Before, nil)}),
        verb_object_constraint_0(V, Head),
        commit,
        add_first_new(is_conj("如果", "if")),
        Tree ==
            sentence(adverbial({clause_item(
                         "如果",
                         np2s(nil, function("subject")),
                         vp2s({phrase(vp1(advs(nil),
                                          plain_verb_group(K),
                                          np2s({infinitive(vp2s({phrase(vp1(advs(nil),
                                                                            verbs({verb(V), adverb(Adv)}, V),
                                                                            np2s({NP}, function("object")),
                                                                            adverbial(nil)),
                                                                        function("if_predicator"))},
                                                                "inf_predicator"),
                                                           function("object"))},
                                               function("object")),
                                          adverbial(nil)),
                                      function("adv_predicator"))},
                              "adv_predicator"))}),
                     np2s(nil, function("subject")),
                     vp2s({VP}, "predicator")),
    };
    // 操作 步驟 包括: "the steps include", the list being left to the caller.
    rules.rule("步驟 包括") = {
        is_verb("包括", _),
        searchkeystr1_0(Words, "包括", Before, Rest),
        phrase_end_0(Rest),
        simple_np_0(NP, Head, "subject", Before, nil),
        Head == "步驟",
        NP == phrase(noun_phrase(Adjs, noun("步驟")), function("subject")),
        add_first_new(noun_property0("steps", "j")),
        Tree == plain_statement(np2s({phrase(noun_phrase(Adjs, noun("steps")), function("subject"))},
                                     function("subject")),
                                predicator_vps(vp0(advs(nil), plain_verb_group("包括"), adverbial(nil)))),
    };
    // The road of a plain sentence: the adverbials at its head, then the second rule set.
    rules.rule("head adverbial and the second rule set") = {
        once({
            adverbialh_0(Adverbial, "adverbial", "predicator", Words, R1),
            !begins(R1, {"的"}, _),
            null_advh_cons(R1),
            adverbialh_end(R1),
            get_comma_0(R1, R2),
        }),
        !begins(R2, {"("}, _),
        ph_sentence_c(Adverbial, Tree, R2, Rest),
    };
    // 很 難 說 清楚: "it is very hard to say clearly".
    rules.rule("adverb adjective to ...") = {
        adverb_0(Adv, Words, R1),
        !has_letter("adverb", Adv, 'K'),
        adjective_0(Adj, R1, R2),
        !replaced_by_dic_0("adjective", Adj, 'b', {"注意", "過去", "一點", "裝運"}),
        one_adverbialz(Adverbial, "是", R2, Rest),
        phrase_end_0(Rest),
        commit,
        Tree == plain_statement(
                    word_subject("it"),
                    predicator_vps(vp_pd(advs(nil),
                                         copula_verbs_with_auxiliary(),
                                         {predicative(adjs({adj_ph(advs1({adverb(Adv)}), adjective(Adj))},
                                                           function("predicative")))},
                                         Adverbial))),
    };
}

void sentence_person_before_request_and_long_corpus(Rules<ph_sentence> rules) {
    auto [Tree, Words, Rest] = rules.arguments();
    TextVar Head;
    IntVar N;
    SenlistVar Before, After, R1;
    SyntVar NP, Tree2;
    SyntListVar Pattern, Template, Slots, Items;

    // 各位 旅客, 請 上 車: the request is read by itself after the person addressed.
    rules.rule("person addressed, 請 ...") = {
        is_verb("請", _),
        searchkey_0(Words, "請", Before, After),
        nps_0(NP, Head, "subject", Before, R1),
        has_noun_letter(Head, 'l'),
        get_comma_0(R1, nil),
        ph_sentence(Tree2, After, Rest),
        Tree == phrase_list({NP, comma(","), Tree2}),
    };
    // A long sentence may begin with a corpus pattern and go on after it.
    rules.rule("sentence corpus for long sentences") = {
        words_length(N),
        N > 12,
        corpus_0(Pattern, Template),
        get_interpreter_0(Words, Rest, Pattern, Slots),
        commit,
        match_corpus_0(Slots, Template, Items),
        Tree == phrase_list(Items),
    };
}

}  // namespace talmo::parser::bCEP0
