// Sentences built on 的: adjective 的是 verb phrase, 比起 過去, clefts with 而不是, conditions
// closed by 的 and a comma, 重要 的 是 ..., ... 的是 ..., 凡是 ... 的, a broken quantity, clauses
// before 必須, impersonal sentences with 了 and 需要, 只 是 ... 並不 and news about something.
#include "parser/clauses/support.h"
#include "parser/driver/driver.h"
#include "parser/recognisers/recognisers.h"
#include "parser/sentence_forms/sentence_forms.h"
#include "parser/sentences/sentence_shapes.h"
#include "parser/sentences/sentences.h"

namespace talmo::parser::bCEP0 {
namespace {

// The main verb phrase after a condition closed by 的 and a comma: the verb group and what follows.
Step main_after_condition(const Term<Senlist>& after, const Term<Synt>& verbs_group,
                          const Term<Synt>& verb_phrase, const Term<Senlist>& rest) {
    TextVar VerbHead;
    SenlistVar R1;
    return all({
        get_verbs0_0(verbs_group, VerbHead, after, R1),
        get_VP_rest_0(verb_phrase, advs(nil), verbs_group, VerbHead, "", "predicator", R1, rest),
        phrase_end_0(rest),
    });
}

Term<Synt> conditional_sentence(const Term<SyntList>& conditions, const Term<Synt>& verb_phrase) {
    return sentence(adverbial(conditions), np2s(nil, function("subject")), vp2s({verb_phrase}, "predicator"));
}

// The clause before 必須 read as 在 ... 時: "when ..., one must ...".
Term<Synt> when_clause(const Term<Synt>& verb_phrase) {
    return adv(adv_clause(conjunction("在"),
                          adverbial(nil),
                          np2s(nil, function("cls_subject")),
                          vp2s({verb_phrase}, "adv_predicator"),
                          preposition("時")),
               modify("Verb"));
}

Step add_when_facts() {
    return all({
        add_last_new(is_preposition("時", "")),
        add_last_new(is_conj("在", "when")),
    });
}

}  // namespace

void sentence_de_frames(Rules<ph_sentence> rules) {
    auto [Tree, Words, Rest] = rules.arguments();
    TextVar Adv, Adj, X, Time, W, H1, TH, H, Aux;
    SenlistVar Before, After, R1, R2, T, A1, A2, Y, W2, Between, Behind, B, B1, B2;
    SyntVar VP, VP1, VP2, VP3, NP, NP1, NP2, Topic, Subject, Verbs;
    SyntListVar Items, Mods;

    // 最 重要 的是 多 練習: "the most important thing is to practise more".
    rules.rule("adjective 的是 VP") = {
        once({
            is_void("的", _),
            is_verb("是", _),
            searchkeystr1_0(Words, "的是", Before, After),
            vp_begin(After),
            get_adverb_0(Adv, Before, R1),
            adjective_0(Adj, R1, R2),
        }),
        R2 == nil,
        once({ph_vp_0(VP, _, "", "predicator", After, Rest)}),
        Tree == plain_statement(
                    np2s({phrase(noun_phrase(
                                     adjs({adj_ph(advs1({adverb(Adv)}), adjective(Adj))}, modify("thing")),
                                     noun("thing")),
                                 function("subject"))},
                         function("subject")),
                    predicator_vps(vp_pd(
                        advs(nil),
                        copula_verbs(),
                        {predicative(np2s({infinitive(vp2s({VP}, "inf_predicator"), function("object"))},
                                          function("object")))},
                        adverbial(nil)))),
    };
    // 重要 的 是, ...: "what is important is that ...", the rest phrase by phrase.
    rules.rule("adjective 的 是, ...") = {
        Words == plain_words({X, "的", "是", ","}, T),
        is_adjective(X, _),
        ph_parsing1(T, Items),
        Tree == phrase_list(list<SyntList>({eng("what is"), adjective(X), eng("is that")}, Items)),
        Rest == nil,
        commit,
    };
    // 生活 比起 過去, 好 多 了: read as 生活 的 好 ... after "comparing with the past".
    rules.rule("X 比起 過去, Y") = {
        is_preposition("比起", _),
        searchkeystr_0(Words, "比起", Before, After),
        After == plain_words({"比起", Time}, A1),
        rid_of_lai_0(A1, A2),
        begins(A2, {","}, Y),
        noun_0(_, Y, _),
        member_0(Time, {"過去", "以前", "從前"}),
        np_0(_, "subject", _, Before, nil),
        text_join("比起", Time, W),
        add_last_new(is_adverb(W, "comparing with the past")),
        append_words(Before, cons(single("的"), Y), W2),
        ph_sentence_c(adverbial({attached(adverb(W), "Verb")}), Tree, W2, Rest),
    };
    // 負責 的 是 經理 而不是 秘書: "it is the manager who is responsible, not the secretary".
    rules.rule("VP 的 是 NP 而不是 NP") = {
        once({
            is_void("的", _),
            is_verb("是", _),
            is_preposition("而不是", _),
            searchkey1_0(Words, "是", Before, After),
            searchkeystr1_0(After, "而不是", Between, Behind),
            adv_VPS_0(VP, _, "", "predicator", Before, R1),
            either(R1 == plain_words({"的"}, nil), R1 == plain_words({"的", ","}, nil)),
        }),
        np_0(NP1, "pd_object", H1, Between, nil),
        has_noun_letter(H1, 'l'),
        np_0(NP2, "pd_object", _, Behind, Rest),
        phrase_end_0(Rest),
        NP1 == phrase(noun_phrase(adjs(Mods, _), noun(H1)), function("pd_object")),
        Tree ==
            plain_statement(
                word_subject("it"),
                predicator_vps(vp_pd(
                    advs(nil),
                    copula_verbs(),
                    {predicative(np2s(
                        {phrase(noun_phrase(adjs(cons(adj_ph(sub_clause(conjunction("who"),
                                                                        modify(H1),
                                                                        np2s(nil, function("cls_subject")),
                                                                        VP,
                                                                        preposition("的")),
                                                             modify(H1)),
                                                      Mods),
                                                 modify(H1)),
                                            noun(H1)),
                                function("pd_object"))},
                        function("pd_object")))},
                    adverbial({phrase_list({comma(","), eng("not"), NP2})})))),
    };
    // 這 項 工作, 單位 負責 的, 應 遵守 規定: "for this work, if a unit is responsible, the rules
    // must be kept". This rule and the next record the English of 對於 and 如果 once: their
    // readings are still open when it is recorded, and may themselves read those words.
    rules.rule("topic, subject VP 的, duty") = {
        is_void("的", _),
        searchkey1_0(Words, "的,", B, After),
        searchkey1_0(B, ",", B1, B2),
        main_after_condition(After, Verbs, VP1, Rest),
        decomma_cond(Verbs),
        nps0_0(Topic, TH, "Preposition Object", B1, nil),
        has_noun_letter(TH, 'g'),
        nps0_0(Subject, H, "subject", B2, R2),
        has_noun_letter(H, 'l'),
        adv_VPS_0(VP2, _, H, "predicator", R2, nil),
        change_conj(VP2, VP3),
        Tree ==
            conditional_sentence(
                {attached(prep_item("對於", Topic), "Verb"), comma(","), clause_item("如果", Subject, VP3)},
                VP1),
        record_once(is_preposition("對於", "for")),
        record_once(is_conj("如果", "if")),
    };
    rules.rule("subject VPs with a comma 的, duty") = {
        is_void("的", _),
        searchkey1_0(Words, "的,", B, After),
        searchkey1_0(B, ",", _, _),
        main_after_condition(After, Verbs, VP1, Rest),
        decomma_cond(Verbs),
        nps0_0(Subject, H, "subject", B, R2),
        has_noun_letter(H, 'l'),
        adv_VPS_0(VP2, _, H, "predicator", R2, nil),
        change_conj(VP2, VP3),
        Tree == conditional_sentence({clause_item("如果", Subject, VP3)}, VP1),
        record_once(is_conj("如果", "if")),
    };
    // 學校 同意 的, 可以 參加: "if the school agrees, one may take part".
    rules.rule("subject VP 的, 可以 VP") = {
        once({
            noun_or_adj_0(Words),
            !verb_0(_, Words, _),
            is_void("的", _),
            searchkey1_0(Words, "的,", B, After),
            auxiliary_0(Aux, After, _),
            member_0(Aux, {"可以", "可"}),
            main_after_condition(After, Verbs, VP1, Rest),
            np_0(NP, "subject", H, B, R2),
            has_noun_letter(H, 'l'),
            adv_VP_0(VP2, "", _, "predicator", R2, nil),
            Tree == conditional_sentence(
                        {clause_item("如果", np2s({NP}, function("subject")), vp2s({VP2}, "cls_predicator"))},
                        VP1),
            add_last_new(is_conj("如果", "if")),
        }),
    };
}

void sentence_clefts_and_impersonal_frames(Rules<ph_sentence> rules) {
    auto [Tree, Words, Rest] = rules.arguments();
    TextVar Adj, W, Head, V, K, Q, A, Verb1, VHead, MainVerb, Head2, Adv, P, N;
    SenlistVar R1, R2, R3, R4, R5, R6, RW, Pre, Before, After, T;
    SyntVar NP, NP1, NP2, VP, VP1, VP2, Advs1, Advs2, Verbs, A1, B1, O1;
    SyntListVar Items;

    // 重要 的 是 我們 要 努力: "it is important that we must work hard".
    rules.rule("adjective 的 是 clause") = {
        once({
            adjective_0(Adj, Words, R1),
            !replaced_by_dic_0("adjective", Adj, 'b', {"注意", "過去", "一點", "裝運"}),
            R1 == plain_words({"的", W}, RW),
            member_0(W, {"是", "很"}),
            get_comma_0(RW, R2),
        }),
        get_pre_words(R2, Pre, R3),
        null_or_NPS_0(NP, Head, "subject", R3, R4),
        append_words(Pre, R4, R5),
        adv_VPS_0(VP, _, Head, "predicator", R5, Rest),
        Tree == sentence(phrase(noun_phrase(adjs(nil, modify("它")), noun("它")), function("subject")),
                         phrase(vp_pd(advs(nil),
                                      copula_verbs(),
                                      {predicative(adjs({adjective(Adj)}, modify("It")))},
                                      adverbial(nil)),
                                function("predicator")),
                         adverbial({adv(adv_clause(conjunction(""), adverbial(nil), NP, VP, preposition("")),
                                        modify(Adj))})),
    };
    // 他 最 關心 的是 孩子 的 健康: "what he cares most about is that the children are healthy".
    // The rest goes phrase by phrase, and nothing else is tried.
    rules.rule("clause 的是 ...") = {
        is_verb("是", _),
        searchkeystr1_0(Words, "的是", Before, After),
        check_np(After),
        null_or_NPS_0(NP, Head, "subject", Before, R1),
        rid_of_suo_0(R1, R2),
        adv_VP_0(VP, Head, _, "predicator", R2, nil),
        get_comma_0(After, R4),
        ph_parsing1(R4, Items),
        Rest == nil,
        Tree == phrase_list(list<SyntList>({eng("what"), NP, VP, eng("is that")}, Items)),
        commit,
    };
    // 凡是 他 說 的, 我 都 相信: "I believe whatever he says".
    rules.rule("凡是 clause 的, subject verbs") = {
        begins(Words, {"凡是"}, T),
        searchkeystr1_0(T, "的", Before, After),
        nps_0(NP1, _, "cls_subject", Before, R1),
        null_or_advs1_0(Advs1, R1, R2),
        verb_0(V, R2, nil),
        get_comma_0(After, R4),
        nps_0(NP2, _, "subject", R4, R5),
        null_or_advs1_0(Advs2, R5, R6),
        get_verbs0_0(Verbs, _, R6, Rest),
        phrase_end_0(Rest),
        Tree == plain_statement(
                    NP2,
                    predicator_vps(
                        vp1(Advs2,
                            Verbs,
                            np2s({phrase(sub_clause(conjunction("whatever"),
                                                    adverbial(nil),
                                                    NP1,
                                                    phrase(vp0(Advs1, verbs({verb(V)}, V), adverbial(nil)),
                                                           function("cls_predicator")),
                                                    preposition("")),
                                         function("object"))},
                                 function("object")),
                            adverbial(nil)))),
    };
    // 杯子 碎 了 一個: read as 一個 杯子 碎 了, "a cup broke".
    rules.rule("noun broken 了 N個") = {
        member1_2(K, {"破壞", "破", "碎", "破碎", "壞"}),
        is_verb(K, _),
        searchkeystr1_0(Words, K, Before, After),
        rid_of_liao_0(After, R1),
        R1 == cons(single(Q), Rest),
        phrase_end_0(Rest),
        is_adjective(Q, _),
        text_join(_, "個", Q),
        np_0(NP, "subject", _, cons(single(Q), Before), nil),
        Tree == plain_statement(
                    np2s({NP}, function("subject")),
                    predicator_vps(vp0(advs(nil), verbs({verb(K), adverb("了")}, K), adverbial(nil)))),
    };
    // 工人 操作 機器, 必須 戴 手套: "when workers operate machines, they must wear gloves".
    rules.rule("subject VP, 必須 VP") = {
        once({
            noun_or_adj_0(Words),
            member1_2(A, {"必須", "應該", "應", "應當"}),
            is_auxiliary(A, _),
            searchkeystr1_0(Words, ",", Before, After),
            After == cons(single(A), _),
        }),
        nps0_0(NP, Head, "subject", Before, R1),
        has_noun_letter(Head, 'l'),
        vp_0(VP1, "", Verb1, "adv_predicator", R1, nil),
        !member_0(Verb1, {"是"}),
        adv_VPS_0(VP2, _, Head, "predicator", After, Rest),
        phrase_end_0(Rest),
        add_when_facts(),
        Tree == sentence(adverbial({when_clause(VP1)}), NP, VP2),
    };
    rules.rule("VP, 必須 VP") = {
        once({
            verb_0(_, Words, _),
            member1_2(A, {"必須", "應該", "應", "應當"}),
            is_auxiliary(A, _),
            searchkeystr1_0(Words, ",", Before, After),
            After == cons(single(A), _),
        }),
        vp_0(VP1, "", _, "adv_predicator", Before, nil),
        adv_VPS_0(VP2, _, "", "predicator", After, Rest),
        phrase_end_0(Rest),
        add_when_facts(),
        Tree == sentence(adverbial({when_clause(VP1)}), np2s(nil, function("subject")), VP2),
    };
    // 這 種 問題 解決 了 需要 時間: "it takes time to solve such problems".
    rules.rule("NP V 了 VP") = {
        is_adverb("了", _),
        searchkeystr1_0(Words, "了", Before, After),
        get_adverbs0_0(_, After, R1),
        get_verbs0_0(_, VHead, R1, _),
        has_letter("verb", VHead, 'm'),
        nps_0(NP, Head, "object", Before, R3),
        verb_0(V, R3, nil),
        !subject_constraint_0(Head, V),
        verb_object_constraint_0(V, Head),
        adv_VP_0(VP, "", MainVerb, "predicator", After, Rest),
        phrase_end_0(Rest),
        VP == phrase(vp1(A1, B1, O1, adverbial(nil)), _),
        Tree == plain_statement(
                    word_subject("it"),
                    predicator_vps(vp1(
                        A1,
                        B1,
                        O1,
                        adverbial({attached(
                            infinitive(conjunction(""),
                                       vp2s({phrase(vp1(advs(nil), plain_verb_group(V), NP, adverbial(nil)),
                                                    function("inf_predicator"))},
                                            "inf_predicator")),
                            MainVerb)})))),
    };
    // 學生 學好 英語 需要 時間: "it needs time for students to learn English well".
    rules.rule("... 需要 NP") = {
        member1_2(K, {"需要", "需"}),
        is_verb(K, _),
        searchkey1_0(Words, K, Before, After),
        np_0(NP, "object", Head, After, Rest),
        phrase_end_0(Rest),
        has_noun_letter(Head, 'a'),
        nps_0(NP2, Head2, "Preposition Object", Before, R1),
        adv_VP_0(VP, Head2, _, "predicator", R1, R2),
        get_adverb_0(Adv, R2, nil),
        Tree ==
            plain_statement(
                word_subject("it"),
                predicator_vps(vp1(
                    advs({adverb(Adv)}),
                    verbs({verb(K)}, K),
                    np2s({NP}, function("object")),
                    adverbial({attached(prep_item("for", NP2), K),
                               attached(infinitive(conjunction(""), vp2s({VP}, "adv_predicator")), K)})))),
    };
    // 只 是 我 並 不 知道: "only I do not know".
    rules.rule("只 是 subject 並 不 VP") = {
        Words == plain_words({W, "是"}, T),
        member_0(W, {"僅僅", "只"}),
        nps0_0(NP, Head, "subject", T, R1),
        begins(R1, {"並", "不"}, _),
        adv_VP_0(VP, Head, _, "predicator", R1, Rest),
        Tree == phrase_list({eng("only"), plain_statement(NP, vp2s({VP}, "predicator"))}),
    };
    // 有關 比賽 的消息 已 傳 開: "the news about the match has spread".
    rules.rule("有關 ... 的消息 VP") = {
        Words == cons(single(P), T),
        member_0(P, {"有關", "關於"}),
        member1_2(N, {"消息"}),
        is_noun(N, _),
        text_join("的", N, K),
        searchkeystr1_0(T, K, Before, After),
        aux_or_verb_0(After),
        np0_0(NP, "Preposition Object", _, Before, nil),
        adv_VPS_0(VP, _, N, "predicator", After, Rest),
        Tree ==
            plain_statement(
                np2s({phrase(noun_phrase(
                                 adjs({adj_phrase(preposition(P), preposition_object(NP), preposition("的"))},
                                      modify(N)),
                                 noun(N)),
                             function("subject"))},
                     function("subject")),
                VP),
    };
}

}  // namespace talmo::parser::bCEP0
