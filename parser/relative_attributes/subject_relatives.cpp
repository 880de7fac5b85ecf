// Relative constructions with a subject of their own, closed at 的, at a separator or before a
// fixed noun, and the fixed noun attributes between them: numbered articles, 領域, 該, 合資,
// 興旺發達 的 標誌, 保證, 非 with an agent, 是 … 的 事實, and the average of.
#include "parser/relative_attributes/relative_attributes.h"

namespace talmo::parser::bCEP1 {
namespace {

// The argument has to be a noun phrase that already carries the function "Preposition Object", as
// the rules below either read it with np_0 in that role or build it so. Calls can nest: for 中美 合資
// 企業 the phrase of 中美 stands inside the noun phrase of 合資, which is then wrapped in turn.
Term<Synt> of_np(const Term<Synt>& np) { return adj_ph(preposition_object(np), preposition("的")); }

}  // namespace

// The rules share one plan. They test the role or a fixed word, split the words at a closing word
// or noun, read a subject and a verb phrase from the part in front, and put the resulting
// attribute ahead of those still to be read. A part that must be used up is read with nil as its
// remainder, so one word left over makes the rule fail. The head noun is not consumed: where a
// rule needs to know it, noun_0 looks at the start of Rest and its own remainder is dropped.
void add_subject_relatives(Rules<null_or_adj_0> rules) {
    // These are the four arguments of null_or_adj_0 in their order, the same order in which the
    // rules call it again for further attributes. Rest is what follows the attributes, so it must
    // still begin with the head noun. Role is passed on unchanged by most of those calls, which
    // keeps later attributes under the same restrictions as the first.
    auto [Attributes, Role, Words, Rest] = rules.arguments();
    // The names are shared by the rules but their use changes from one to the next. K is a closing
    // particle or separator in the first rules, 將 or 把 in another, and under 興旺發達 the adjective
    // joined with 的, so that 興旺發達 gives the key 興旺發達的. Head is the head of the inner subject,
    // while N is mostly the noun that the clause modifies.
    TextVar K, Head, V, N, Tail, W1, W3, E, E2, T3, Suffix, A, D;
    // Used for the bracketed ordinal only. For 第 ( 三 ), T3 becomes (三) and E is the text is_noun
    // gives for 三, which text_int must be able to turn into a number. If E is 3, the suffix makes
    // E2 3rd. The pair is then added as an is_adjective fact, which has to happen before anything
    // looks up T3 as an adjective.
    IntVar Number;
    // The lists form a chain in which each reader starts where the one before stopped. The numbers
    // do not always show the order: the general construction goes from Words1 to Words3 and then
    // to Words2. The splitting calls differ too. searchkeystr_0 leaves the key at the head of the
    // second part, while searchkeystr1_0 and searchkey1_0 drop it, which is why the first rule
    // puts 的 back in front of After before it calls adj_cls_c.
    SenlistVar T, Before, After, R1, R2, R3, R4, R5, R6, Words1, Words2, Words3, Words4;
    // A1 holds the attributes read after the rule's own, which is placed in front of them, so the
    // list keeps the order of the sentence. Advs3 is joined behind Adv and Adv2 for the same
    // reason. Attributes2 must not be nil: in 承辦 會議 和 展覽 的 公司 the words 展覽 的 公司 have to yield an
    // attribute, or 和 would join nothing.
    SyntListVar A1, Advs, Advs3, Attributes2;
    // Adv is the adverb read before the subject and Adv2 the one read after it; both end up in the
    // adverbs of the verb phrase. Subjects goes together with Head, and Verbs with V: the first of
    // each pair is the tree that is built in, the second the text that the tests and get_vp_rest0
    // work with.
    SyntVar Adv, Adv2, Subjects, Verbs, VP, NP, Complement;

    // The construction closed by 之 reaches the closing reader as one closed by 的.
    rules.rule("a relative construction closed by 之 or 的") = {
        Role == "Preposition Object",
        once({
            member1_2(K, {"之", "的"}),
            searchkey1_0(Words, K, Before, After),
            null_or_advs_0(Adv, Before, R1),
            nps_0(Subjects, Head, "subject", R1, R2),
            Head != "一個",
            !has_noun_letter(Head, 'q'),
            cls_advs1(Head, Adv2, R2, R3),
            cls_advs1_c(Advs3, R3, R4),
            get_verbs0_0(Verbs, V, R4, R5),
            get_vp_rest0(VP, advs(cons(Adv, cons(Adv2, Advs3))), Verbs, V, Head, "cls_predicator", R5, R6),
        }),
        R6 == nil,
        adj_cls_c(Attributes, Subjects, VP, Head, V, "Preposition Object", cons(single("的"), After), Rest),
    };
    // The split keeps the separator, so After still begins with ^ or a comma and adj_cls_c
    // receives it in the place where the rule above supplies 的. The verb phrase must reach exactly
    // to the separator, as get_vp_rest0 has nil for its remainder. Only one adverb reader stands
    // between subject and verb, and none before the subject, so words opening with an adverb are
    // not split off here.
    rules.rule("a relative construction closed by a separator") = {
        Role == "Preposition Object",
        member1_2(K, {"^", ","}),
        searchkeystr_0(Words, K, Before, After),
        nps_0(Subjects, Head, "subject", Before, R1),
        !member_0(Head, {"一個", "這些"}),
        !has_noun_letter(Head, 'q'),
        get_adverbs0_0(Advs, R1, R2),
        get_verbs0_0(Verbs, V, R2, R3),
        get_vp_rest0(VP, advs(Advs), Verbs, V, Head, "cls_predicator", R3, nil),
        adj_cls_c(Attributes, Subjects, VP, Head, V, "Preposition Object", After, Rest),
    };
    // 承辦 會議 和 展覽 的 公司: the two attributes are coordinated.
    rules.rule("承辦 … 和 further attributes") = {
        Role == "Preposition Object",
        verb_0("承辦", Words, Words1),
        searchkeystr1_0(Words1, "和", Before, After),
        null_or_adj_0(Attributes2, "Preposition Object", After, Rest),
        Attributes2 != nil,
        get_VP_rest_0(VP, advs(nil), verbs({verb("承辦")}, "承辦"), "承辦", "", "predicator", Before, nil),
        Attributes == cons(adj_ph(np2s({participle_np(VP, function("Preposition Object"))},
                                       function("Preposition Object")),
                                  preposition("的")),
                           cons(conjunction("和"), Attributes2)),
    };
    // 物價 上漲 的 趨勢 without 的: "the trend that prices rise".
    rules.rule("a relative construction before 問題 or 趨勢") = {
        Role == "Preposition Object",
        member1_2(N, {"問題", "趨勢", "勢頭", "狀態", "情況", "諒解"}),
        is_noun(N, _),
        searchkeystr_0(Words, N, Before, Rest),
        nps_0(Subjects, Head, "subject", Before, R1),
        Head != "一個",
        get_verbs0_0(Verbs, V, R1, R2),
        get_vp_rest0(VP, advs(nil), Verbs, V, Head, "cls_predicator", R2, nil),
        Attributes == items({clause_for("", N, Subjects, VP)}),
    };
    // 有 人 住 的 房子: "the house that people live in".
    rules.rule("有 a subject and a verb phrase 的") = {
        member_0(Role, {"subject", "object", "pd_object"}),
        Words == cons(single("有"), T),
        nps_0(Subjects, Head, "subject", T, R1),
        Head != "一個",
        get_verbs0_0(Verbs, V, R1, R2),
        get_vp_rest0(VP, advs(nil), Verbs, V, Head, "cls_predicator", R2, R3),
        R3 == cons(single(D), R4),
        member_0(D, {"的", "之"}),
        null_or_adj_0(A1, Role, R4, Rest),
        noun_0(N, Rest, _),
        Attributes == cons(clause_for("", N, Subjects, VP), A1),
    };
    // The split leaves 將 or 把 at the head of After, because adv_VP_0 needs it to read the object
    // placed before the verb. In 他 把 書 放 好 的 習慣, Before is 他 and After is 把 書 放 好 的 習慣; once the
    // verb phrase is read up to 好, Words2 begins at 的 for adj_cls_c. The subject must fill Before
    // completely, so an adverb between it and 把 makes the rule fail.
    rules.rule("a subject before 將 or 把") = {
        member_0(Role, {"subject", "object", "pd_object", "direct object"}),
        member1_2(K, {"將", "把"}),
        noun_or_aux(K),
        searchkeystr_0(Words, K, Before, After),
        nps_0(Subjects, Head, "subject", Before, nil),
        adv_VP_0(VP, Head, V, "predicator", After, Words2),
        adj_cls_c(Attributes, Subjects, VP, Head, V, Role, Words2, Rest),
    };
    // 他 買 的 書: the general relative construction with a subject.
    rules.rule("the general relative construction with a subject") = {
        member_0(Role, {"subject", "object", "pd_object"}),
        null_or_advs_0(Adv, Words, R1),
        check_pre_adv(Adv),
        get_comma_0(R1, R2),
        rid_of_qi_0(R2, R3),
        nps_0(Subjects, Head, "subject", R3, R4),
        !member_0(Head, {"一個", "這些", "這"}),
        !has_noun_letter(Head, 'q'),
        cls_advs1(Head, Adv2, R4, R5),
        cls_advs1_c(Advs3, R5, R6),
        get_verbs0_0(Verbs, V, R6, Words1),
        rid_of_chulai_0(Words1, Words3),
        !has_letter("verb", V, 'p'),
        !member_0(V, {"是", "高", "成", "叫"}),
        get_vp_rest0(
            VP, advs(cons(Adv, cons(Adv2, Advs3))), Verbs, V, Head, "cls_predicator", Words3, Words2),
        adj_cls_end(V, Words2),
        adj_cls_c(Attributes, Subjects, VP, Head, V, Role, Words2, Rest),
    };
    // 合同 第三條 第二款: the name and the article both stand after the head as "of" phrases,
    // 第二款 of 第三條 of 合同.
    rules.rule("a name before 第 … 條") = {
        once({
            is_noun(N, _),
            text_join("第", Tail, N),
            text_join(_, "條", Tail),
            searchkeystr1_0(Words, N, Before, After),
            Before != nil,
            After == cons(single(W1), _),
            text_join("第", _, W1),
            np_0(NP, "Preposition Object", _, Before, nil),
        }),
        null_or_adj_0(A1, Role, After, Rest),
        Attributes == cons(of_np(NP), cons(of_np(bare_noun_phrase(N, "Preposition Object")), A1)),
    };
    // 第 ( 三 ): the bracketed number as an ordinal, with the English suffix the number takes.
    rules.rule("第 and a number in brackets") = {
        Words == cons(single("第"), cons(single("("), cons(single(W3), cons(single(")"), T)))),
        is_noun(W3, E),
        text_int(E, Number),
        format_text(T3, "%s%s%s", {"(", W3, ")"}),
        ordinal_suffix(Number, Suffix),
        text_join(E, Suffix, E2),
        add_last_new(is_adjective(T3, E2)),
        di_adjs(A1, T, Rest),
        Attributes == cons(adj_ph(advs1(nil), adjective(T3)), A1),
    };
    // 規模 很 大 的 公司: "the company whose scale is large".
    rules.rule("a whose construction") = {
        member_0(Role, {"subject", "object", "pd_object"}),
        once({
            noun_or_adj_0(Words),
            is_void("的", _),
            searchkeystr1_0(Words, "的", Before, After),
            !phrase_end_0(After),
            adjs_c_0(A1, After, Rest),
            noun_0(N, Rest, _),
            has_noun_letter(N, 'l'),
        }),
        rid_of_qi_0(Before, Words1),
        nps_0(Subjects, Head, "subject", Words1, R1),
        !is_adjective(Head, _),
        has_noun_letter(Head, 'g'),
        vp_0(VP, Head, _, "predicator", R1, nil),
        Attributes == cons(clause_for("whose", N, Subjects, VP), A1),
    };
    // The noun phrase is read from the very start of the words and accepted only if its head is
    // 領域, so no split is needed. In 科技 領域 合作 the phrase is 科技 領域, and Words1 begins at 合作. The
    // result is an attribute opened by 在 with no closing word, giving the sense "in the field of".
    // The two tests on the words and the dictionary come first and spare the longer reading of
    // np_0.
    rules.rule("領域") = {
        noun_or_adj_0(Words),
        member1_2(N, {"領域"}),
        is_noun(N, _),
        np_0(NP, "Preposition Object", Head, Words, Words1),
        Head == "領域",
        adjs_c_0(A1, Words1, Rest),
        Attributes == cons(prep_attribute("在", preposition_object(NP)), A1),
    };
    // 該 公司 的 產品: "the products of the said company".
    rules.rule("該 and a noun") = {
        Words == cons(single("該"), T),
        noun_0(N, T, Words1),
        !is_adjective(N, _),
        null_or_adj_0(A1, Role, Words1, Rest),
        Attributes ==
            cons(of_np(phrase(noun_phrase(adjs({adj_ph(advs1(nil), adjective("該"))}, modify(N)), noun(N)),
                              function("Preposition Object"))),
                 A1),
    };
    // 中美 合資 企業: "an enterprise of the joint venture of China and America".
    rules.rule("a name before 合資") = {
        Words == cons(single(W1), cons(single("合資"), T)),
        has_noun_letter(W1, 'M'),
        null_or_adj_0(A1, Role, T, Rest),
        Attributes == cons(of_np(phrase(noun_phrase(adjs({of_np(bare_noun_phrase(W1, "Preposition Object"))},
                                                         modify("合資")),
                                                    noun("合資")),
                                        function("Preposition Object"))),
                           A1),
    };
    // 經濟 興旺發達 的 標誌: "the sign that the economy is prosperous".
    rules.rule("興旺發達 的 標誌") = {
        member_0(Role, {"subject", "object", "pd_object"}),
        once({
            member1_2(A, {"興旺發達", "興旺", "發達"}),
            is_adjective(A, _),
            text_join(A, "的", K),
            searchkey1_0(Words, K, Before, After),
            adjs_c_0(A1, After, Rest),
            noun_0("標誌", Rest, _),
            nps_0(Subjects, Head, "subject", Before, R1),
            has_noun_letter(Head, 'l'),
            R1 == nil,
        }),
        Attributes == cons(clause_for("",
                                      "標誌",
                                      Subjects,
                                      phrase(vp_pd(advs(nil),
                                                   plain_verb_group("是"),
                                                   {predicative(adjs({adj_ph(advs(nil), adjective(A))},
                                                                     function("predicative")))},
                                                   adverbial(nil)),
                                             function("predicator"))),
                           A1),
    };
    // No subject stands before 把 or 將 here, so the verb phrase gets an empty head text and the
    // clause gets no_subject(). The whole of Words, 把 included, goes to adv_VP_0, and only
    // afterwards must the remainder start with 的. The end of the phrase is thus found by reading
    // it and not by searching, so a 的 inside the object need not be taken as the closing one.
    // Words2 keeps 的 for adj_cls_c.
    rules.rule("把 a verb phrase 的, closed") = {
        Words == cons(single(W1), _),
        member_0(W1, {"把", "將"}),
        adv_VP_0(VP, "", V, "predicator", Words, Words2),
        Words2 == cons(single("的"), _),
        adj_cls_c(Attributes, no_subject(), VP, "", V, Role, Words2, Rest),
    };
    // The clause has no subject of its own because the head noun does the guaranteeing, and
    // subject_constraint_0 checks that N can be the subject of 保證. In 保證 質量 的 公司, Before is 保證 質量,
    // which adv_VP_0 must use up, and N is 公司. The further attributes have to be read before N,
    // since N is taken from the start of what they leave.
    rules.rule("保證 a verb phrase 的") = {
        member_0(Role, {"object", "pd_object"}),
        Words == cons(single("保證"), _),
        searchkeystr1_0(Words, "的", Before, After),
        adv_VP_0(VP, "", _, "predicator", Before, nil),
        adjs_c_0(A1, After, Rest),
        noun_0(N, Rest, _),
        subject_constraint_0(N, "保證"),
        Attributes == cons(clause_for("", N, no_subject(), VP), A1),
    };
    // The general construction above does not accept the role "cls_object", so this rule covers
    // its shortest form: one noun, one verb and 的, with nothing between them. In 公司 生產 的 產品, W1 is
    // 公司, W3 is 生產 and T is 產品. The verb phrase is therefore built directly, without adverbs or an
    // object, and an extra word anywhere before 的 makes the pattern fail.
    rules.rule("a noun and a verb 的, as a clause object") = {
        Role == "cls_object",
        Words == cons(single(W1), cons(single(W3), cons(single("的"), T))),
        is_noun(W1, _),
        is_verb(W3, _),
        W1 != "一個",
        adjs_c_0(A1, T, Rest),
        noun_0(N, Rest, _),
        Attributes == cons(clause_for("",
                                      N,
                                      np2s({bare_noun_phrase(W1, "subject")}, function("subject")),
                                      phrase(vp0(advs(nil), verbs({verb(W3)}, W3), adverbial(nil)),
                                             function("cls_predicator"))),
                           A1),
    };
    // 非 本人 簽署 的 文件: "documents not signed by the person himself".
    rules.rule("非 an agent and a verb") = {
        Words == cons(single("非"), T),
        np_0(NP, "Preposition Object", _, T, Words1),
        verb_0(V, Words1, Words2),
        Words2 == cons(single(D), Words3),
        member_0(D, {"的", "之"}),
        null_or_adj_c(A1, Role, Words3, Rest),
        Attributes ==
            cons(clause_for("",
                            "Noun",
                            no_subject(),
                            phrase(passive_voice(
                                       auxiliary("是"),
                                       advs({adverb("非")}),
                                       verbs({verb(V)}, V),
                                       adverbial({adv(prep_item("by", preposition_object(NP)), modify(V))})),
                                   function("cls_predicator"))),
                 A1),
    };
    // 他 是 學生 的 事實: "the fact that he is a student".
    rules.rule("是 … 的 事實") = {
        Role == "object",
        member1_2(N, {"事實"}),
        is_noun(N, _),
        is_verb("是", _),
        searchkeystr_0(Words, "事實", Before, After),
        nps_0(Subjects, Head, "subject", Before, R1),
        Head != "一個",
        R1 == cons(single("是"), R2),
        nps_0(Complement, _, "pd_object", R2, R3),
        de_or_zhe(R3, nil),
        adjs_c_0(A1, After, Rest),
        Attributes == cons(clause_for("that",
                                      "Noun",
                                      Subjects,
                                      phrase(vp_pd(advs(nil),
                                                   verbs({verb("是")}, "是"),
                                                   {predicative(Complement)},
                                                   adverbial(nil)),
                                             function("predicator"))),
                           A1),
    };
    // 全 年 算 出 的 平均數: "the average of the year of what is worked out".
    rules.rule("a noun phrase and a verb before 平均數") = {
        member1_2(N, {"平均數"}),
        is_noun(N, _),
        searchkeystr_0(Words, "平均數", Before, Rest),
        np_0(NP, "Preposition Object", _, Before, R1),
        verb_0(V, R1, R2),
        rid_of_chulai_0(R2, R3),
        get_vp_rest0(VP, advs(nil), plain_verb_group(V), V, "", "predicator", R3, nil),
        Attributes == items({adj_phrase(preposition(""), preposition_object(NP), preposition("的")),
                             adj_phrase(preposition(""),
                                        np2s({participle_np(VP, function("Preposition Object"))},
                                             function("Preposition Object")),
                                        preposition("的"))}),
    };
}

}  // namespace talmo::parser::bCEP1
