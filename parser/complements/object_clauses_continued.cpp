// Object clauses of the phrase-by-phrase analysis, continued: 怎樣 and 如何 clauses, clause words
// inside the clause (他 是否 會 來 "whether he will come"), 誰 "whom", 有 read with "there",
// 什麼 + a noun, verb phrases as subjects, 將 disposal clauses, the general clause, and last a
// verb phrase after a verb of thinking or saying.
#include "parser/complements/complements.h"

namespace talmo::parser::bCEP0 {
namespace {

// "there is" NP, the English subject "there " with its trailing blank.
Term<Synt> there_clause(const Term<Synt>& adverbs, const Term<Synt>& object,
                        const Term<Synt>& adverbial_part) {
    // The words of 有 itself are not passed in: copula_verbs() stands in its place, so the thing
    // that exists becomes the object of a form of "be". The adverbs go into the verb phrase, not
    // into the clause's own adverbial slot, which stays nil. The rule for a leading 有 fills
    // adverbial_part with what follows the object and gives no adverbs, while the rule for
    // adverbials before 有 does the reverse. In 現在 有 很 多 人, 現在 arrives in adverbs and 很 多 人 in
    // object.
    return sub_clause(
        conjunction(""),
        adverbial(nil),
        np2s({phrase(noun_phrase(adjs(nil, modify("there")), noun("there ")), function("subject"))},
             function("subject")),
        phrase(vp1(adverbs, copula_verbs(), object, adverbial_part), function("predicator")),
        preposition(""));
}

// Shared frame for readings that have no adverbial ahead of the subject. conjunction_word is
// either empty or the clause word found by the rule, such as 是否 or 如何. A reading without a subject
// passes no_subject(), so that the subject slot is still filled with a term. Rules that do find an
// adverbial before the subject, such as the one for 誰, build their clause with sub_clause or
// form_clause instead.
Term<Synt> plain_clause(const Term<Text>& conjunction_word, const Term<Synt>& subject,
                        const Term<Synt>& predicate) {
    // Because the adverbial slot is fixed at nil here, modifiers must already be inside predicate
    // when the call is made, or they are lost from the clause. The 將 rule does this by placing
    // both Advs and Adverbial in its vp1.
    return sub_clause(conjunction(conjunction_word), adverbial(nil), subject, predicate, preposition(""));
}

}  // namespace

// Each rule is one alternative reading of the same words. Many split the words at a key word:
// searchkeystr1_0 leaves the words before it in B and those after it in A0, while searchkeystr_0
// keeps the key word at the head of A0. A group in once keeps its first solution, so a failure
// further down does not reopen the split. The readings overlap, as 如何 is looked for by several
// rules, and one rule commits, so moving a rule can change which clause is found. The narrow
// frames mostly stand before the general clause.
void object_clauses_frames(Rules<ph_clause_0> rules) {
    // Words is the input, Rest is what the clause leaves unread, and Verb is the verb the clause
    // depends on, which some rules compare with words such as 說 or 感到. Intermediate lists are
    // chained the same way: a call that ends in nil must use up its whole input, so one stray word
    // before a key word makes the rule fail. Role is tested by equality with "object" in some
    // rules, by object_role in others, and in a few not at all. The names below change their duty
    // between rules: V is a main verb in one and 有 or 是 in another.
    auto [Clause, Role, Verb, Words, Rest] = rules.arguments();
    TextVar C, Head, V, Adv, Aux, W1, OH, D, A, Place, Noun, K, Q, M, N;
    SenlistVar B, A0, A1, A2, R1, R2, R3, R4, R5, W, W2, W3, T, Cs;
    SyntVar NP, VP, Inner, Subject, Adverbial, Object, Predicate, VPs;
    SyntListVar Advs, List, Mods, Mods1, Mods2, Result;

    // 他 的 成績 怎樣 不 重要: the subject is itself a clause, "how his results are".
    rules.rule("noun phrase 怎麼樣 VP") = {
        Role == "object",
        once({
            member1_2(C, {"怎麼樣", "怎樣"}),
            is_conj(C, _),
            searchkeystr1_0(Words, C, B, A0),
            vp_begin(A0),
            phrase_np_0(NP, _, "subject", B, nil),
        }),
        once({
            ph_vp_0(VP, _, "", "predicator", A0, Rest),
            phrase_end_0(Rest),
        }),
        Clause == plain_clause("",
                               np2s({phrase(sub_clause(conjunction(C),
                                                       adverbial(nil),
                                                       np2s({NP}, function("subject")),
                                                       phrase(vp0(advs(nil), copula_verbs(), adverbial(nil)),
                                                              function("cls_predicator")),
                                                       preposition("")),
                                            function("subject"))},
                                    function("subject")),
                               VP),
    };
    // 我 知道 應該 如何 做: the adverb and the auxiliary between the verb and 如何 go into the
    // verb group and are put back before the inner clause too; the reading of 應該 如何 做 drops
    // the auxiliary again, so that it is said once.
    rules.rule("subject verb 如何 clause") = {
        Role == "object",
        once({
            member1_2(C, {"如何", "怎樣"}),
            is_conj(C, _),
            searchkeystr_0(Words, C, B, A0),
            phrase_nps_0(Subject, _, "subject", B, R1),
            phrase_advs_0(Advs, R1, R2),
            verb_0(V, R2, R3),
            has_letter("verb", V, 'k'),
            get_adverb_0(Adv, R3, R4),
            get_auxiliary_0(Aux, R4, nil),
            append_single_0(Aux, A0, A1),
            append_single_0(Adv, A1, A2),
        }),
        once({
            ph_clause_0(Inner, "object", V, A2, Rest),
            phrase_end_0(Rest),
        }),
        Clause == plain_clause("",
                               Subject,
                               phrase(vp1(advs(Advs),
                                          verbs({auxiliary(Aux), advs(nil), verb(V), adverb("")}, V),
                                          np2s({phrase(Inner, function("object"))}, function("object")),
                                          adverbial(nil)),
                                      function("predicator"))),
    };
    // 他 能 如何 解決: an auxiliary before the clause word goes into the verb group. Once such a
    // clause reaches a phrase end, nothing else is tried.
    rules.rule("subject clause word verb") = {
        once({
            object_role(Role),
            member1_2(C,
                      {"是否",
                       "能否",
                       "可否",
                       "有無",
                       "如何",
                       "什麼時候",
                       "只要",
                       "在什麼時候",
                       "為什麼",
                       "何時",
                       "是怎樣",
                       "怎樣",
                       "是不是",
                       "會不會",
                       "能不能"}),
            is_conj(C, _),
            searchkeystr1_0(Words, C, B, A0),
            get_adverb_0(Adv, A0, A1),
            verb_0(V, A1, A2),
            phrase_nps_0(Subject, Head, "subject", B, R1),
            get_auxiliary_0(Aux, R1, nil),
        }),
        get_VP_rest1_0(VP,
                       advs({adverb(Adv)}),
                       verbs({auxiliary(Aux), advs(nil), verb(V), adverb("")}, V),
                       V,
                       Head,
                       "predicator",
                       A2,
                       Rest),
        phrase_end_0(Rest),
        commit,
        Clause == plain_clause(C, Subject, VP),
    };
    // This handles a clause word that stands among the modifiers of a verb without a subject. The
    // clause word is cut out and the two sides are joined, so that ph_vp_0 can read one unbroken
    // verb phrase, and the word returns as the conjunction. Here searchkeystr_0 leaves it at the
    // head of A0, hence the step that keeps only T. The adverb is taken off before rid_cls_aux
    // sees the remaining words and is put back in front last. If 也 is the adverb and 應該 is kept, 也
    // 應該 如何 處理 becomes 也 應該 處理.
    rules.rule("clause word after the verb's modifiers") = {
        once({
            object_role(Role),
            member1_2(C,
                      {"是否",
                       "能否",
                       "可否",
                       "有無",
                       "如何",
                       "什麼時候",
                       "只要",
                       "在什麼時候",
                       "為什麼",
                       "何時",
                       "是怎樣",
                       "怎樣"}),
            is_conj(C, _),
            get_comma_0(Words, W),
            searchkeystr_0(W, C, B, A0),
            A0 == cons(_, T),
            get_adverb_0(Adv, B, R1),
            rid_cls_aux(C, R1, R2),
            append_words(R2, T, W2),
            append_single_0(Adv, W2, W3),
        }),
        ph_vp_0(VP, _, "", "predicator", W3, Rest),
        phrase_end_0(Rest),
        Clause == plain_clause(C, no_subject(), VP),
    };
    // 他 昨天 見 了 誰: "whom he saw yesterday".
    rules.rule("誰 inside the clause") = {
        once({
            object_role(Role),
            is_conj("誰", _),
            searchkeystr1_0(Words, "誰", B, A0),
            B != nil,
            liao_constraint(A0),
            append_words(B, A0, W),
            one_adverbialh_0(Adverbial, "cls_predicator", "Verb", W, R1),
            phrase_nps_0(Subject, Head, "cls_subject", R1, R2),
            ph_vp_0(VP, _, Head, "predicator", R2, Rest),
            phrase_end_0(Rest),
        }),
        Clause == sub_clause(conjunction("whom"), Adverbial, Subject, VP, preposition("")),
    };
    // 有 must be the very first word, so there are no adverbs to hand over and advs(nil) is passed.
    // The object is read directly after it, and one_advz then gets the words that remain, which
    // must bring the clause to a phrase end. In 有 人 在 門外, 人 is the object and 在 門外 is left for the
    // adverbial. Words before 有 are the business of the later rule that reads them as adverbials.
    rules.rule("有 object: there is") = {
        begins(Words, {"有"}, T),
        once({
            object_role(Role),
            phrase_nps_0(NP, _, "object", T, R1),
            one_advz(Adverbial, "有", "predicator", R1, Rest),
            phrase_end_0(Rest),
        }),
        Clause == there_clause(advs(nil), NP, Adverbial),
    };
    // 有關 is only tested for, not removed: the search runs over the whole of Words, so 有關 stays in
    // B and is read as part of the subject. B has to be a noun phrase to its last word. In 有關 部門 有
    // 計劃 the split gives 有關 部門 and 計劃. Since a real subject is present, 有 remains an ordinary verb
    // with its own verb group and is not turned into "there is". Head is passed on so that the
    // predicate is read with its subject known.
    rules.rule("有關 ... 有") = {
        begins(Words, {"有關"}, _),
        once({
            is_verb("有", _),
            searchkeystr1_0(Words, "有", B, A0),
            phrase_nps_0(Subject, Head, "subject", B, nil),
        }),
        once({
            get_VP_rest_0(VP, advs(nil), plain_verb_group("有"), "有", Head, "predicator", A0, Rest),
            phrase_end_0(Rest),
        }),
        Clause == plain_clause("", Subject, VP),
    };
    // 現在 有 很 多 人: "there are now many people"; 有 必要 is not this.
    rules.rule("adverbials 有 object: there is") = {
        once({
            is_verb("有", _),
            searchkeystr1_0(Words, "有", B, A0),
            !begins(A0, {"必要"}, _),
            phrase_advs_0(List, B, nil),
        }),
        once({
            phrase_nps_0(NP, _, "object", A0, Rest),
            phrase_end_0(Rest),
        }),
        Clause == there_clause(advs(List), NP, adverbial(nil)),
    };
    // 他 喜歡 什麼 顏色: 什麼 goes first among the object's attributes.
    rules.rule("subject verb 什麼 noun") = {
        once({
            is_adjective("什麼", _),
            object_role(Role),
            searchkeystr1_0(Words, "什麼", B, A0),
            simple_np_0(Object, _, "object", A0, Rest),
            phrase_nps_0(Subject, _, "subject", B, R1),
            get_verbs0_0(Predicate, _, R1, nil),
            phrase_end_0(Rest),
        }),
        Object == phrase(noun_phrase(adjs(Mods, NP), noun(N)), _),
        Clause ==
            plain_clause(
                "",
                Subject,
                vp2s({phrase(vp1(advs(nil),
                                 Predicate,
                                 np2s({phrase(noun_phrase(
                                                  adjs(cons(adj_ph(advs1(nil), adjective("什麼")), Mods), NP),
                                                  noun(N)),
                                              function("object"))},
                                      function("object")),
                                 adverbial(nil)),
                             function("predicator"))},
                     "predicator")),
    };
    // 認為 學習 英語 是 必要 的: the verb phrase before 是 is the subject.
    rules.rule("verb-phrase subject after 認為") = {
        Role == "object",
        Words == cons(single(W1), T),
        once({
            member_0(Verb, {"認為", "說", "示知"}),
            has_letter("verb", W1, 'J'),
            member1_2(C, {"是", "有", "具有", "呈", "為", "系", "乃"}),
            is_verb(C, _),
            searchkey1_0(T, C, B, A0),
            get_VP_rest1_0(Inner, advs(nil), verbs({verb(W1)}, W1), W1, "", "predicator", B, nil),
            vp_0(VP, "", _, "predicator", cons(single(C), A0), Rest),
        }),
        Clause ==
            plain_clause("", np2s({participle_np(Inner, function("subject"))}, function("subject")), VP),
    };
    // Here the clause word opens the clause, so nothing needs to be searched for or rejoined:
    // conjunction_0 takes it off the front and R1 is already the verb phrase. In 如何 解決 問題, C is 如何
    // and R1 is 解決 問題. The membership test comes after the reading because C is bound by
    // conjunction_0, and it keeps other conjunctions out of this rule. ph_vp_0 gets an empty
    // subject head, in agreement with the no_subject() of the result. Role is not tested, so the
    // rule does not depend on it.
    rules.rule("如何 VP") = {
        once({
            conjunction_0(C, Words, R1),
            member_0(C, {"如何"}),
            ph_vp_0(VP, _, "", "predicator", R1, Rest),
            phrase_end_0(Rest),
        }),
        Clause == plain_clause(C, no_subject(), VP),
    };
    // 他 將 書 放 在 桌上: a disposal clause with 將.
    rules.rule("disposal clause with 將") = {
        Role == "object",
        once({
            is_auxiliary("將", _),
            searchkeystr1_0(Words, "將", B, A0),
            noun_or_adj_0(A0),
            simple_nps_0(Subject, Head, "subject", B, nil),
        }),
        once({
            phrase_nps_0(Object, OH, "object", A0, R2),
            get_adverbs0_0(Advs, R2, R3),
            verb_0(V, R3, R4),
            subject_constraint_0(Head, V),
            verb_object_constraint_0(V, OH),
            get_ba_adverb(D, V, R4, R5),
            ba_advz_0(Adverbial, V, "predicator", R5, Rest),
            phrase_end_0(Rest),
        }),
        Clause == plain_clause("",
                               Subject,
                               phrase(vp1(advs(Advs), verbs({verb(V), adverb(D)}, V), Object, Adverbial),
                                      function("predicator"))),
    };
    // 來信 is a whole verb group in one word, so the rule builds a vp0, the form without an object.
    // Whatever follows must be read by vp0_advz as adverbials as far as a phrase end, and a noun
    // phrase left over makes the rule fail. An empty word list fails at the match with cons,
    // before W1 is used. The predicate is labelled "cls_predicator" and wrapped by
    // subjectless_clause, unlike the other readings without a subject, which use plain_clause with
    // no_subject().
    rules.rule("來信") = {
        Role == "object",
        Words == cons(single(W1), T),
        member_0(W1, {"來信"}),
        once({
            vp0_advz(Adverbial, W1, "predicator", T, Rest),
            phrase_end_0(Rest),
        }),
        Clause == subjectless_clause(
                      phrase(vp0(advs(nil), plain_verb_group(W1), Adverbial), function("cls_predicator"))),
    };
    // 說 城裡 房子 很 多, ...: "there are many houses in the town"; the adjective before the comma
    // is the attribute of the noun after the place.
    rules.rule("說 place noun adjective,") = {
        Role == "object",
        member_0(Verb, {"說"}),
        once({
            is_adjective(A, _),
            text_join(A, ",", K),
            searchkeystr1_0(Words, K, B, Cs),
        }),
        once({
            one_adjs_0(Mods1, B, R1),
            noun_0(Place, R1, R2),
            has_noun_letter(Place, 'm'),
        }),
        once({
            one_adjs_0(Mods2, cons(single(A), R2), R3),
            noun_0(Noun, R3, nil),
        }),
        add_first_new(noun_property0("there ", "j")),
        form_clause(
            Clause,
            adverbial(nil),
            word_np("there ", "subject"),
            vp2s(
                {phrase(vp1(advs(nil),
                            copula_verbs(),
                            np2s({phrase(noun_phrase(adjs(Mods2, modify(Noun)), noun(Noun)),
                                         function("pd_object"))},
                                 function("pd_object")),
                            adverbial({adv(prep_item("in",
                                                     preposition_object(phrase(
                                                         noun_phrase(adjs(Mods1, modify(Place)), noun(Place)),
                                                         function("Preposition Object")))),
                                           modify("predicator"))})),
                        function("predicator"))},
                "predicator"),
            cons(single(","), Cs),
            Rest),
    };
    // The general clause: adverbials, subject and verb phrases, completed by form_clause.
    rules.rule("general clause") = {
        Role == "object",
        once({
            cls_advh(Adverbial, Verb, Words, R1),
            phrase_nps_0(Subject, Head, "subject", R1, R2),
            !member_0(Head, {"承辦"}),
            get_cls_comma(R2, R3),
            ph_vps_0(VPs, _, Head, "predicator", R3, R4),
        }),
        form_clause(Clause, Adverbial, Subject, VPs, R4, Rest),
    };
    // 問 他 的 房子 有多大: the words are read as one sentence by the phrase rules.
    rules.rule("有多大 after 問, as a sentence") = {
        Role == "object",
        once({
            member_0(Verb, {"問", "知道"}),
            member1_2(V, {"有", "是"}),
            is_verb(V, _),
            member1_2(Q, {"多大", "多少"}),
            is_adjective(Q, _),
            text_join(V, Q, K),
            searchkeystr1_0(Words, K, B, Rest),
            phrase_end_0(Rest),
            append_words(B, plain_words({V, Q}, nil), W),
            ph_parsing0_0(W, Result),
        }),
        Result == list<SyntList>({sentence(Adverbial, Subject, Predicate)}, nil),
        Clause == sub_clause(conjunction(""), Adverbial, Subject, Predicate, preposition("")),
        commit,
    };
    // After 感到, 有 keeps its own verb group and the clause has no subject. The words before 有 must
    // be adverbs followed by whatever get_auxiliary_0 accepts, with nothing left over, so a noun
    // phrase standing there as subject does not fit. In 感到 很 有 壓力, B is 很 and A0 is 壓力.
    // simple_np_0 yields a single noun phrase, which is why Object is wrapped in np2s here, while
    // the 將 rule uses the result of phrase_nps_0 as it comes.
    rules.rule("感到 有 object") = {
        Role == "object",
        Verb == "感到",
        once({
            member1_2(V, {"有"}),
            is_verb(V, _),
            searchkeystr1_0(Words, V, B, A0),
            noun_or_adj_0(A0),
            phrase_advs_0(Advs, B, R1),
            get_auxiliary_0(Aux, R1, nil),
            simple_np_0(Object, _, "object", A0, Rest),
            phrase_end_0(Rest),
        }),
        Clause == plain_clause("",
                               no_subject(),
                               vp2s({phrase(vp1(advs(Advs),
                                                verbs({auxiliary(Aux), advs(nil), verb(V), adverb("")}, V),
                                                np2s({Object}, function("object")),
                                                adverbial(nil)),
                                            function("predicator"))},
                                    "predicator")),
    };
    // 希望 早日 回來: a verb phrase after a verb of thinking or saying.
    rules.rule("verb phrase after a verb of thinking or saying") = {
        once({
            object_role(Role),
            member_0(Verb,
                     {"知悉", "保證",     "認為", "以為", "知道", "確保", "確信", "確定", "表示", "決定",
                      "通知", "希望",     "期望", "預測", "強調", "說",   "想",   "擔心", "謝謝", "公認",
                      "期待", "想象得到", "希",   "望",   "深信", "預料", "聲稱", "宣布", "透露", "稱",
                      "相信", "建議",     "抱歉", "顯示", "供",   "盼望", "寫到", "寫出", "承諾", "喊出",
                      "確認", "覺得",     "盼",   "答應", "希望", "應允", "發現", "發覺", "預計", "聲明"}),
            get_comma_0(Words, W),
            ph_vp_0(VP, _, "", "predicator", W, R1),
        }),
        form_clause0(Clause, VP, R1, Rest),
    };
}

}  // namespace talmo::parser::bCEP0
