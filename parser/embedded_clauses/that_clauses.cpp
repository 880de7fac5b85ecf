// Embedded object clauses, last rules: the general that-clause with its subject list and its
// tail, "what" subject clauses, subjectless clauses after verbs of saying, knowing and hoping,
// and clauses whose object or time stands in front.
#include "parser/embedded_clauses/object_clauses.h"

namespace talmo::parser::bCEP1 {
namespace {

// The list is used by the rule for a subjectless that-clause alone; other rules carry shorter
// lists of their own. Adding a verb lets the words after it be read as a clause with no stated
// subject. 表示 and 感到 are absent and have separate rules below.
Term<Strlist> verbs_of_saying_and_hoping() {
    return {"知悉",     "保證", "認為", "以為", "知道", "確保", "確信", "確定", "通知", "希望",
            "期望",     "預測", "強調", "說",   "想",   "擔心", "謝謝", "公認", "決定", "期待",
            "想象得到", "希",   "望",   "深信", "預料", "聲稱", "宣布", "透露", "稱",   "相信",
            "建議",     "抱歉", "顯示", "供",   "盼望", "寫到", "寫出", "承諾", "喊出", "確認",
            "覺得",     "盼",   "答應", "應允", "發現", "發覺", "預計", "聲明"};
}

}  // namespace

// Adds its rules to a set supplied by the caller. Verb is the verb that governs the clause and
// isn't part of Words; it serves to choose a rule. Clause is mostly a sub_clause of five parts:
// conjunction, adverbial, subject, verb phrase and preposition, with empty values where a part is
// missing. The two rules for then and how return a phrase_list with fixed English words instead,
// so code that takes a clause apart must expect both shapes.
void add_that_clauses(Rules<get_clause_0> rules) {
    auto [Clause, Role, Verb, Words, Rest] = rules.arguments();
    TextVar K, H, T0, X, Y, M, V, VH, P, C, O, S, A, N, PH, SN, Aux;
    // W1 to W8 carry the words through a rule: a goal reads from one list and leaves the remainder
    // in the next. A goal put in between must take over both ends of this chain. The Before and
    // After pairs hold the two sides of a split at a key word.
    SenlistVar T, T1, T2, T3, Before, After, B2, A2, B3, A3, W1, W2, W3, W4, W5, W6, W7, W8, R1, X1, X2,
        AdvWords;
    SyntVar VP, VP1, VP2, Subject, Adverbial, NP, Object, Verbs, Advs, Adv, PNP, SNP, Predicate;
    SyntListVar More, Preds, AdvList, Mods;

    // 明確 他 要 來, 了 ...: the clause ends at the first comma.
    rules.rule("a clause closed by a comma after 明確") = {
        Role == "object",
        Verb == "明確",
        searchkeystr1_0(Words, ",", Before, After),
        searchkeystr_0(After, "了", _, _),
        !searchkeystr_0(Before, "了", _, _),
        one_adverbialh_0(Adverbial, "cls_predicator", "predicator", Before, W1),
        nps0_0(Subject, H, "subject", W1, W2),
        adv_VP_0(VP, H, _, "predicator", W2, nil),
        Rest == cons(single(","), After),
        Clause == sub_clause(conjunction(""), Adverbial, Subject, VP, preposition("")),
    };
    // 那時候 他們 怎麼 生活, 他們 怎麼 工作: "that how they lived then, how they worked".
    rules.rule("then ... how, how they") = {
        Role == "object",
        Words == cons(single(T0), T),
        member_0(T0, {"那時候", "那時", "當時", "以前", "從前"}),
        member1_2(K, {"怎麼", "怎樣", "如何"}),
        is_conj(K, _),
        nps0_0(Subject, H, "subject", T, W1),
        W1 == cons(single(K), T1),
        vp_0(VP1, H, _, "predicator", cons(single(T0), T1), W2),
        begins(W2, {","}, T2),
        searchkeystr1_0(T2, K, B2, A2),
        join_lists<Sen>(B2, A2, X1),
        vp_0(VP2, H, _, "predicator", X1, Rest),
        Clause == phrase_list({eng("that how"), Subject, VP1, comma(","), eng("how they"), VP2}),
    };
    // Take 以前 他們 怎麼 生活 , 現在 人們 怎麼 工作. T0 is 以前, the subject is 他們 and K is 怎麼. VP1 is read from 以前
    // 生活: the time word is put back before the verb, and K is left out because the English text
    // already says how. Then X is 現在, Y is 人們, and VP2 is read from 現在 工作 with Y as its subject
    // head. K is the same word in both halves. Y must be a single noun right after the time word.
    rules.rule("then ... how, now people how") = {
        Role == "object",
        Words == cons(single(T0), T),
        member_0(T0, {"那時候", "那時", "當時", "以前", "從前"}),
        member1_2(K, {"怎麼", "怎樣", "如何"}),
        is_conj(K, _),
        nps0_0(Subject, H, "subject", T, W1),
        W1 == cons(single(K), T1),
        vp_0(VP1, H, _, "predicator", cons(single(T0), T1), W2),
        W2 == plain_words({",", X, Y}, T3),
        member_0(X, {"現在", "今天"}),
        is_noun(Y, _),
        searchkeystr1_0(T3, K, B3, A3),
        join_lists<Sen>(B3, A3, X1),
        vp_0(VP2, Y, _, "predicator", cons(single(X), X1), Rest),
        Clause == phrase_list({eng("that how"), Subject, VP1, comma(","), eng("how"), noun(Y), VP2}),
    };
    // Cuts the closing 上來 off and calls get_clause_0 again with the same Role and Verb, so any
    // clause rule may read the shorter text. The nil demands that Before be used up, as words left
    // there would be missing from Rest. 到 must occur in Before but is not removed. Each call drops
    // one 上來, which is what brings the recursion to an end.
    rules.rule("... 到 ... 上來") = {
        is_verb("上來", _),
        is_preposition("到", _),
        searchkeystr1_0(Words, "上來", Before, Rest),
        phrase_end_0(Rest),
        searchkeystr1_0(Before, "到", _, _),
        get_clause_0(Clause, Role, Verb, Before, nil),
    };
    // 他 來 了, 也 希望 ...: the governing verb again after 也 ends the clause.
    rules.rule("a clause before ,也 and the governing verb") = {
        Role == "object",
        once({
            is_adverb("也", _),
            searchkeystr1_0(Words, ",也", Before, After),
            begins(After, {Verb}, _),
            cls_subject(NP, "subject", H, Before, W1),
            rest_nps("", H, More, "subject", W1, W2),
            adv_VP_0(VP, H, _, "predicator", W2, nil),
        }),
        Rest == plain_words({",", "也"}, After),
        Clause == sub_clause(conjunction(""),
                             adverbial(nil),
                             np2s(cons(NP, More), function("subject")),
                             VP,
                             preposition("")),
    };
    // Adverbs that stand before the subject are lifted into AdvWords and joined in front of the
    // words after it, so the verb phrase reads them: with 也許 lifted from 也許 他 來, W5 is 來 and W7 is
    // 也許 來. The tests on H need cls_subject to have run, and the test on VH needs adv_VPS_0. More
    // holds further subjects and may be empty; a comma directly after the subject list rejects the
    // reading. Heads such as 準備 or 請 are refused as subjects. get_clause_tail makes Clause and
    // sets Rest, so what follows the verb phrase is decided there.
    rules.rule("the general that-clause") = {
        !member_0(Verb, {"說", "認為", "預料", "顯示", "表示", "表明", "示知", "需要", "總結"}),
        object_roles(Role),
        get_comma_0(Words, W1),
        one_adverbialh_0(Adverbial, "cls_predicator", "predicator", W1, W2),
        get_comma_0(W2, W3),
        get_adv_lexi(AdvWords, W3, W4),
        cls_subject(NP, "subject", H, W4, W5),
        !member_0(H, {"援", "批", "準備", "必要", "形式"}),
        cls_vp_cond(Verb, W5),
        !member_0(H, {"會", "預約保險單", "保費", "來信", "請"}),
        rest_nps("", H, More, "subject", W5, W6),
        !begins(W6, {","}, _),
        Subject == np2s(cons(NP, More), function("subject")),
        join_lists<Sen>(AdvWords, W6, W7),
        clause_adverb_cons(H, W7),
        sentence_c2_cons(W7),
        adv_VPS_0(VP, VH, H, "predicator", W7, W8),
        !member_0(VH, {"作為", "載"}),
        get_clause_tail(Clause, Adverbial, Subject, VP, W8, Rest),
    };
    // 認為 他 做 的 是 對 的: "thinks that what he did is right".
    rules.rule("V 的 是 ...: what") = {
        is_verb("是", _),
        member_0(Verb, {"認為", "以為", "知道", "深信", "覺得", "相信"}),
        searchkeystr1_0(Words, "的", Before, After),
        null_or_adverb_0(Adv, Before, R1),
        get_auxiliary_0(Aux, R1, X1),
        verb_0(V, X1, X2),
        get_VP_rest_0(VP1,
                      advs({Adv}),
                      verbs({auxiliary(Aux), advs(nil), verb(V), adverb("")}, V),
                      V,
                      "",
                      "object",
                      X2,
                      nil),
        get_comma_0(After, W1),
        vp_0(VP2, "", _, "predicator", W1, Rest),
        Clause ==
            sub_clause(
                conjunction(""),
                adverbial(nil),
                np2s({phrase(
                         sub_clause(conjunction("what"), adverbial(nil), no_subject(), VP1, preposition("")),
                         function("subject"))},
                     function("subject")),
                VP2,
                preposition("")),
    };
    // begins only looks at 希望, so it stays in Words and is read by adv_VP_0 as the verb of the
    // clause: 表示 希望 合作 gives a clause about hoping. There are no subject words, so the subject is
    // formed from M, which adv_VP_0 hands back. The rule for a subjectless clause after 表示 uses
    // no_subject() instead.
    rules.rule("希望 after 表示") = {
        Verb == "表示",
        begins(Words, {"希望"}, _),
        object_roles(Role),
        adv_VP_0(VP, "", M, "predicator", Words, W1),
        form_cls_subject(Subject, M),
        get_clause_tail(Clause, adverbial(nil), Subject, VP, W1, Rest),
    };
    // Take 是 由 工廠 負責 還是 公司 負責. Y is 由, and T drops 是 but keeps 由, so VP1 covers 由 工廠 負責. After an
    // optional comma 還是 is taken off, leaving 公司 負責 in W3. add_you receives Y with these words,
    // because the second half may lack the preposition that the first one states. Both verb
    // phrases go into one vp2s list with 還是 between them, and the clause has no subject.
    rules.rule("是 由 ... 還是 ... after 知道") = {
        Role == "object",
        Verb == "知道",
        Words == plain_words({"是", Y}, _),
        member_0(Y, {"由", "被"}),
        Words == cons(_, T),
        once({
            is_conj("還是", _),
            adv_VP_0(VP1, "", _, "predicator", T, W1),
            get_comma1(W1, W2),
            handle_word_0("還是", W2, W3),
        }),
        add_you(Y, W3, W4),
        adv_VP_0(VP2, "", _, "predicator", W4, Rest),
        Clause == sub_clause(conjunction(""),
                             adverbial(nil),
                             no_subject(),
                             vp2s({VP1, conjunction("還是"), VP2}, "cls_predicator"),
                             preposition("")),
    };
    // 學 好 是 必要 的: a verb phrase as the subject before 是 or 有.
    rules.rule("a gerund subject before 是 or 有") = {
        Role == "object",
        member1_2(C, {"是", "有"}),
        is_verb(C, _),
        verb_0(_, Words, _),
        searchkeystr_0(Words, C, Before, After),
        vp_0(VP1, "", _, "predicator", Before, nil),
        vp_0(VP2, "", _, "predicator", After, Rest),
        Clause == sub_clause(conjunction(""),
                             adverbial(nil),
                             np2s({participle_np(VP1, function("subject"))}, function("subject")),
                             vp2s({VP2}, "predicator"),
                             preposition("")),
    };
    // The question word is lifted out of the middle and becomes the conjunction, while the words
    // on either side are joined and read as one verb phrase. With 先 如何 處理 問題, Before is 先, After
    // is 處理 問題 and X1 is 先 處理 問題. Without the join the verb phrase would have to be read across
    // 如何. The subject is an empty list with the function "cls_subject", not no_subject().
    rules.rule("a verb phrase with 如何 inside") = {
        Role == "object",
        member1_2(K, {"如何", "怎樣"}),
        is_conj(K, _),
        vp_begin(Words),
        searchkey1_0(Words, K, Before, After),
        join_lists<Sen>(Before, After, X1),
        adv_VP_0(VP, "", _, "cls_predicator", X1, Rest),
        Clause ==
            sub_clause(
                conjunction(K), adverbial(nil), np2s(nil, function("cls_subject")), VP, preposition("")),
    };
    // show_cls_cons decides whether the words may be a clause at all, and it runs before the
    // costlier reading of the verb phrases. Rest comes straight from adv_VPS_0 and no clause tail
    // is sought, so words after the verb phrases are left to the caller.
    rules.rule("a subjectless clause after 表示") = {
        Role == "object",
        Verb == "表示",
        show_cls_cons(Words),
        adv_VPS_0(VP, _, "", "predicator", Words, Rest),
        Clause == sub_clause(conjunction(""), adverbial(nil), no_subject(), VP, preposition("")),
    };
    // 感到 有 壓力: "feels that there is pressure".
    rules.rule("有 and a noun phrase after 感到") = {
        Role == "object",
        Verb == "感到",
        is_verb("有", _),
        searchkeystr1_0(Words, "有", Before, After),
        noun_or_adj_0(After),
        get_adv_phs0_0(Advs, Before, W1),
        get_auxiliary_0(Aux, W1, nil),
        np_0(NP, "object", _, After, Rest),
        phrase_end_0(Rest),
        Clause ==
            sub_clause(conjunction(""),
                       adverbial(nil),
                       no_subject(),
                       vp2s({phrase(vp1(Advs,
                                        verbs({auxiliary(Aux), advs(nil), verb("有"), adverb("")}, "有"),
                                        np2s({NP}, function("object")),
                                        adverbial(nil)),
                                    function("predicator"))},
                            "predicator"),
                       preposition("")),
    };
    // rid_of_conj passes over an opening conjunction before the verb phrase is read. The
    // comparison with 限定 must stay behind adv_VP_0, which supplies M, and ahead of
    // form_cls_subject, which builds a subject from it. For 決定 取消 訂單 the verb phrase is 取消 訂單, and
    // the subject comes from M, since the sentence names none. Adverbs are read as part of the
    // verb phrase, so get_clause_tail is given an empty adverbial.
    rules.rule("a subjectless that-clause after a verb of saying, knowing or hoping") = {
        object_roles(Role),
        member_0(Verb, verbs_of_saying_and_hoping()),
        rid_of_conj(Words, W1),
        adv_VP_0(VP, "", M, "predicator", W1, W2),
        M != "限定",
        form_cls_subject(Subject, M),
        get_clause_tail(Clause, adverbial(nil), Subject, VP, W2, Rest),
    };
    // conjunction_0 may find any conjunction at the start; the next goal lets just 如何 through.
    // With 如何 使用 機器, C is 如何 and the verb phrase is 使用 機器. Neither Role nor Verb is tested, so the
    // rule is open after every governing verb. 怎樣 isn't accepted here, though the rule for 如何
    // inside a verb phrase takes it.
    rules.rule("如何 and a verb phrase") = {
        conjunction_0(C, Words, R1),
        C == "如何",
        vp_0(VP, "", _, "cls_predicator", R1, Rest),
        Clause == sub_clause(conjunction(C), adverbial(nil), no_subject(), VP, preposition("")),
    };
    // 認為 多 讀 書 是 好 的: a verb phrase as the subject of a linking verb.
    rules.rule("a participle subject and a linking verb") = {
        member_0(Verb, {"保證", "認為", "以為", "知道", "深信", "相信", "覺得", "證明"}),
        null_or_advs2(Advs, Words, W1),
        verb_0(V, W1, W2),
        !member_0(V, {"為", "是", "還", "知悉"}),
        null_or_NPS_0(Object, _, "object", W2, W3),
        verb_0(P, W3, W4),
        pd_verb_0(P),
        get_predicatives_0(Preds, P, W4, Rest),
        Clause ==
            sub_clause(conjunction(""),
                       adverbial(nil),
                       np2s({participle_np(phrase(vp1(advs(nil),
                                                      verbs({auxiliary(""), Advs, verb(V), adverb("")}, V),
                                                      Object,
                                                      adverbial(nil)),
                                                  function("subject")),
                                           function("subject"))},
                            function("subject")),
                       phrase(vp_pd(advs(nil), verbs({verb(P), adverb("")}, P), Preds, adverbial(nil)),
                              function(Role)),
                       preposition("")),
    };
    // The result of handle_word_0 is thrown away: the call only checks that 是否 is there. vp_0
    // starts again from Words with 是否 still in it, so the word is left for the verb phrase to
    // express and the conjunction is empty. This is the reverse of 如何, which is taken off and
    // stored as the conjunction. Role and Verb are not tested.
    rules.rule("是否 and a verb phrase") = {
        handle_word_0("是否", Words, _),
        vp_0(VP, "", _, "cls_predicator", Words, Rest),
        Clause == sub_clause(conjunction(""), adverbial(nil), no_subject(), VP, preposition("")),
    };
    // 誰 來 了: "who came".
    rules.rule("誰 as the subject") = {
        is_conj("誰", _),
        searchkeystr1_0(Words, "誰", Before, After),
        one_adverbialh_0(Adverbial, "cls_predicator", "Verb", Before, nil),
        adv_VP_0(VP, "", _, "cls_predicator", After, Rest),
        Clause == sub_clause(conjunction(""), Adverbial, word_np("誰", "subject"), VP, preposition("")),
    };
    // 這 本 書 他 看 過: the object stands first and goes after the verb.
    rules.rule("an object, a subject and a verb") = {
        Role == "object",
        get_adverbs_0(AdvList, "predicator", Words, W1),
        np_0(Object, "object", O, W1, W2),
        nps_0(Subject, S, "subject", W2, W3),
        get_adverb_0(A, W3, W4),
        get_verbs0_0(Verbs, V, W4, Rest),
        phrase_end_0(Rest),
        !has_letter("adjective", V, 'm'),
        subject_constraint_0(S, V),
        verb_object_constraint_0(V, O),
        Clause ==
            sub_clause(
                conjunction(""),
                adverbial(AdvList),
                Subject,
                phrase(vp1(advs({adverb(A)}), Verbs, np2s({Object}, function("object")), adverbial(nil)),
                       function("predicator")),
                preposition("")),
    };
    // The first verb_0 throws away its results and merely makes sure that the words open with a
    // verb, as a participle subject does. The part before 是 must be used up by that subject, apart
    // from a comma: in 提高 質量 , 是 ... the subject is 提高 質量 and W1 holds the comma. "participle_nps"
    // is passed where other rules give a noun as subject head; it is a marker, not a word of the
    // sentence, and must keep this spelling if anything compares it. The conjunction is a spoken
    // "that", which most rules here leave empty.
    rules.rule("a participle subject and 是: that") = {
        Role == "object",
        verb_0(_, Words, _),
        is_verb("是", _),
        searchkey_0(Words, "是", Before, After),
        participle_nps_0(Subject, "subject", Before, W1),
        get_comma_0(W1, nil),
        adv_VP_0(VP, "participle_nps", _, "predicator", After, Rest),
        Clause == sub_clause(conjunction("that"), adverbial(nil), Subject, VP, preposition("")),
    };
    // 表示 北京 在 明天 市長 將 訪問 ...: the place owns the subject, the time is an adverbial.
    rules.rule("a place, 在 a time, a subject and a verb phrase") = {
        Role == "object",
        member_0(Verb, {"表示", "宣布"}),
        is_preposition("在", _),
        searchkeystr1_0(Words, "在", Before, After),
        After == cons(single(N), T),
        has_noun_letter(N, 'a'),
        np_0(PNP, "Preposition Object", PH, Before, nil),
        has_noun_letter(PH, 'l'),
        np_0(SNP, "subject", _, T, W1),
        SNP == phrase(noun_phrase(adjs(Mods, _), noun(SN)), _),
        get_verbs0_0(Verbs, VH, W1, W2),
        get_VP_rest_0(VP,
                      advs({adv_p(preposition("在"),
                                  np2s({phrase(noun_phrase(adjs(nil, modify(N)), noun(N)),
                                               function("Preposition Object"))},
                                       function("Preposition Object")),
                                  preposition(""))}),
                      Verbs,
                      VH,
                      SN,
                      "predicator",
                      W2,
                      Rest),
        phrase_end_0(Rest),
        Clause ==
            sub_clause(conjunction("that"),
                       adverbial(nil),
                       np2s({phrase(noun_phrase(adjs(cons(adj_ph(np2s({PNP}, function("Preposition Object")),
                                                                 preposition("的")),
                                                          Mods),
                                                     modify(SN)),
                                                noun(SN)),
                                    function("subject"))},
                            function("subject")),
                       VP,
                       preposition("")),
    };
}

}  // namespace talmo::parser::bCEP1
