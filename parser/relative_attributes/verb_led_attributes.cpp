// Relative constructions before the head noun that a fixed word or a verb leads and 的 closes:
// 可能 是, 包括 … 在內的, adjectives, 開放, 亟待, 也 是, 回, chances of winning, 支持, 推行,
// 需要, 配合 默契, 連接 到, the general verb-first construction, 對, 由, 把, 是真是假, 所-verbs.
#include "parser/relative_attributes/relative_attributes.h"

namespace talmo::parser::bCEP1 {
namespace {

// The verb phrase is made into the object of 的, so the attribute names neither a subject nor the
// noun it modifies. This suits nouns that take no part in the action, as in 回 家 的 路, where the way
// does not go home; clause_for serves where the noun or a subject must be tied to the clause.
// Callers pass phrases marked "predicator" as well as "cls_predicator".
Term<Synt> participle_of(const Term<Synt>& vp) {
    return adj_ph(np2s({participle_np(vp, function("Preposition Object"))}, function("Preposition Object")),
                  preposition("的"));
}
// A subject list with no members that still carries the function "cls_subject". The rules that
// call adj_cls_c pass this, and so does the 需要 rule, which builds its clause itself, while the
// subjectless clauses made with clause_for use no_subject(). Keep the two apart when moving code
// from one rule to another.
Term<Synt> empty_cls_subject() { return np2s(nil, function("cls_subject")); }

}  // namespace

// Most rules compare the first word with a fixed one before they search or read phrases, so
// unsuitable input drops out early; the general verb-first rule takes any verb that passes its
// tests. Results are built in two ways. Where the shape is known, the rule cuts off 的 and
// assembles the clause itself. Otherwise it hands the words from 的 onwards to adj_cls_c, which
// then fills both Attributes and Rest. The head noun stays at the front of Rest in either case,
// even where noun_0 has looked at it.
void add_verb_led_attributes(Rules<null_or_adj_0> rules) {
    // Role does more than select rules. The 奪得 rule reads its inner subject under the outer Role
    // and marks it with function(Role), so 中國 隊 has the role of the whole noun phrase. The 連接
    // rule, and the 所-verb rule for its later attributes, pass the fixed text "object" in its
    // place.
    auto [Attributes, Role, Words, Rest] = rules.arguments();
    // Head is the head of a subject or object just read and is tested or handed to the verb phrase
    // reader; where there is no subject, an empty text is passed. K is 的 joined with N, so 機會
    // gives 的機會. In the 所 rule V is the whole word and W3 what follows 所: 所寫 gives 寫, and the test
    // that W3 is not empty keeps out 所 alone. The verb built into the tree is still V.
    TextVar W1, W2, W3, V, N, K, Head, SubjectHead, Adv, A, D;
    // searchkeystr_0 keeps its key at the head of the second part and searchkeystr1_0 removes it,
    // and a key may span two words. For 中國 隊 奪得 冠軍 的 機會, After1 is 冠軍 的 機會; the key 的機會 then gives
    // Middle 冠軍 and After2 的 機會, so Rest is 機會. In the general rule the lists run from Words1 to
    // Words6. Words2, taken before the verb, is still needed after the verb phrase, because
    // liao_cls_cons compares it with Words5.
    SenlistVar T, Before, After, After1, After2, Before2, Middle, Words1, Words2, Words3, Words4, Words5,
        Words6, R;
    // A1 receives the attributes after 的 and the rule's own attribute is put before them. Rules
    // that end in items(…) read no A1: their Rest starts directly at the head noun, and the list
    // has the one attribute. Adjs is no attribute list of the result; it becomes the predicate
    // after 可能 是. In 很 好 的 朋友, Advs comes from 很, A is 好 and T is 朋友.
    SyntListVar A1, Adjs, Advs;
    // Two shapes are mixed here. NP and Subject are single noun phrases and must be wrapped with
    // np2s before they can serve as a subject or object, whereas NPs, Objects, Subjects and Agents
    // come from readers of whole groups and go into the clause as they are. AdvTerm is the first
    // adverb: cls_advs merges it into Advs, but the 所 rule wraps it by itself.
    SyntVar NPs, NP, VP, Objects, Subject, Agents, Subjects, AdvTerm, Verbs;

    // 可能 是 錯誤 的 消息: "news that may be wrong".
    rules.rule("可能 是 adjectives 的") = {
        member_0(Role, {"subject", "object"}),
        Words == cons(single("可能"), cons(single("是"), T)),
        searchkeystr1_0(T, "的", Before, After),
        get_pre_adj_0(Adjs, _, Before, nil),
        adjs_c_0(A1, After, Rest),
        Attributes == cons(clause_for("that",
                                      "Noun",
                                      no_subject(),
                                      phrase(vp_pd(advs(nil),
                                                   verbs({auxiliary("可能"), advs(nil), verb("是")}, "是"),
                                                   {predicative(adjs(Adjs, function("predicative")))},
                                                   adverbial(nil)),
                                             function("predicator"))),
                           A1),
    };
    // 包括 中國 在內的 國家: "the countries that include China".
    rules.rule("包括 … 在內的") = {
        Role == "object",
        Words == cons(single("包括"), T),
        once({
            is_adverb("在內", _),
            searchkey1_0(T, "在內的", Before, After),
            nps0_0(NPs, _, "object", Before, nil),
        }),
        adjs_c_0(A1, After, Rest),
        Attributes ==
            cons(clause_for("",
                            "Noun",
                            no_subject(),
                            phrase(vp1(advs(nil), verbs({verb("包括")}, "包括"), NPs, adverbial(nil)),
                                   function("cls_predicator"))),
                 A1),
    };
    // 很 好 的 朋友: "a very good friend".
    rules.rule("adverbs and an adjective 的") = {
        adj_adverbs1(Advs, Words, Words1),
        adjective_0(A, Words1, Words2),
        Words2 == cons(single("的"), T),
        null_or_adj_0(A1, Role, T, Rest),
        Attributes == cons(adj_ph(advs1(Advs), adjective(A)), A1),
    };
    // 開放 counts as an adjective here only if a separator or 和 follows at once, so before any other
    // word this rule fails and leaves it to the other readings. The separator is only looked at: T
    // still begins with it when null_or_adj_c reads on. In 開放 和 自由 的 社會, W2 is 和 and the
    // attributes after 開放 are read from 和 自由 的 社會.
    rules.rule("開放 before a separator") = {
        Words == cons(single("開放"), T),
        T == cons(single(W2), _),
        member_0(W2, {"^", ",", "和"}),
        null_or_adj_c(A1, Role, T, Rest),
        Attributes == cons(adj_ph(advs1(nil), adjective("開放")), A1),
    };
    // 亟待 解決 的 問題: "the problem that is urgently to be solved", with the verb read.
    rules.rule("亟待 a verb") = {
        Words == cons(single("亟待"), T),
        verb_0(V, T, Words2),
        adj_cls_c(Attributes,
                  empty_cls_subject(),
                  phrase(passive_voice(
                             auxiliary("是"), advs({adverb("亟待")}), verbs({verb(V)}, V), adverbial(nil)),
                         function("predicator")),
                  "",
                  V,
                  Role,
                  Words2,
                  Rest),
        noun_0(_, Rest, _),
    };
    // 也 是 會員 的 老師: "the teacher who is also a member".
    rules.rule("也 是 a noun phrase 的") = {
        member_0(Role, {"subject", "object"}),
        Words == cons(single(W1), cons(single("是"), T)),
        member_0(W1, {"也", "還"}),
        once({
            is_void("的", _),
            searchkeystr1_0(T, "的", Before, Rest),
            np_0(NP, "object", Head, Before, nil),
        }),
        replaced_by_dic_0("noun", Head, 'u', {"副會長"}),
        noun_0(N, Rest, _),
        has_noun_letter(N, 'n'),
        has_noun_letter(N, 'u'),
        Attributes == items({clause_for("",
                                        N,
                                        no_subject(),
                                        phrase(vp1(advs({adverb(W1)}),
                                                   plain_verb_group("是"),
                                                   np2s({NP}, function("object")),
                                                   adverbial(nil)),
                                               function("cls_predicator")))}),
    };
    // 回 家 的 路: "the way of going back home".
    rules.rule("回 a place 的") = {
        Role == "object",
        Words == cons(single("回"), T),
        np_0(NP, "object", Head, T, Words1),
        has_noun_letter(Head, 'm'),
        Words1 == cons(single("的"), Words2),
        adjs_c_0(A1, Words2, Rest),
        noun_0(N, Rest, _),
        has_noun_letter(N, 'm'),
        Attributes ==
            cons(participle_of(phrase(
                     vp1(advs(nil), plain_verb_group("回"), np2s({NP}, function("object")), adverbial(nil)),
                     function("predicator"))),
                 A1),
    };
    // 中國 隊 奪得 冠軍 的 機會: "the chance that the Chinese team wins the title".
    rules.rule("a subject 奪得 an object 的 機會") = {
        member_0(Role, {"subject", "object"}),
        member1_2(V, {"名列", "奪得", "贏得", "取得"}),
        is_verb(V, _),
        member1_2(N, {"機會", "可能性"}),
        is_void("的", _),
        searchkeystr1_0(Words, V, Before, After1),
        text_join("的", N, K),
        searchkeystr_0(After1, K, Middle, After2),
        After2 == cons(single("的"), Rest),
        nps_0(Objects, _, "object", Middle, nil),
        np0_0(Subject, Role, SubjectHead, Before, R),
        has_noun_letter(SubjectHead, 'l'),
        get_adverb_0(Adv, R, nil),
        Attributes ==
            items({clause_for("",
                              N,
                              np2s({Subject}, function(Role)),
                              phrase(vp1(advs({adverb(Adv)}), plain_verb_group(V), Objects, adverbial(nil)),
                                     function("predicator")))}),
    };
    // 支持 改革 的 誠意: "the sincerity of supporting the reform".
    rules.rule("支持 … 誠意") = {
        Role == "object",
        Words == cons(single("支持"), T),
        is_noun("誠意", _),
        searchkeystr_0(T, "誠意", Middle, Rest),
        get_vp_rest0(VP, advs(nil), plain_verb_group("支持"), "支持", "", "cls_predicator", Middle, R),
        get_de_0(R, nil),
        Attributes == items({participle_of(VP)}),
    };
    // The same plan as for 支持, but for the object of a preposition. In 推行 改革 的 過程, Middle is 改革 的
    // and Rest is 過程, since the search keeps its key. The verb phrase takes 改革 and leaves 的 in R,
    // which get_de_0 must use up. An adjective between 的 and 過程 would remain in R as well and make
    // the rule fail, so no further attributes need to be read.
    rules.rule("推行 … 過程") = {
        Role == "Preposition Object",
        Words == cons(single("推行"), T),
        is_noun("過程", _),
        searchkeystr_0(T, "過程", Middle, Rest),
        get_vp_rest0(VP, advs(nil), plain_verb_group("推行"), "推行", "", "cls_predicator", Middle, R),
        get_de_0(R, nil),
        Attributes == items({participle_of(VP)}),
    };
    // 需要 幫助 的 人: "the people who need help".
    rules.rule("需要 … 的 a noun") = {
        member_0(Role, {"object", "pd_object"}),
        Words == cons(single("需要"), T),
        searchkeystr1_0(T, "的", Before, After),
        adjs_c_0(A1, After, Rest),
        noun_0(N, Rest, R),
        phrase_end_0(R),
        has_noun_letter(N, 'g'),
        get_vp_rest0(VP, advs(nil), plain_verb_group("需要"), "需要", "", "cls_predicator", Before, nil),
        Attributes ==
            cons(adj_ph(sub_clause(conjunction(""), modify(N), empty_cls_subject(), VP, preposition("的")),
                        modify(N)),
                 A1),
    };
    // The sentence puts the noun first and its description second, but the tree turns them round:
    // 默契 becomes an adjective attribute of 配合, and that noun phrase becomes the object of 的, "of
    // tacit cooperation". member_2 compares the two words as a pair, so both must match in this
    // order. A closing 之 is accepted too and gives the same tree as 的. In 配合 默契 的 隊友, T is 隊友.
    rules.rule("配合 默契 的") = {
        Role == "object",
        Words == cons(single(W1), cons(single(W2), cons(single(W3), T))),
        member_2({W1, W2}, {{"配合", "默契"}}),
        member_0(W3, {"的", "之"}),
        adjs_c_0(A1, T, Rest),
        Attributes ==
            cons(adj_ph(preposition_object(
                            phrase(noun_phrase(adjs({adj_ph(advs1(nil), adjective("默契"))}, modify("配合")),
                                               noun("配合")),
                                   function("Preposition Object"))),
                        preposition("的")),
                 A1),
    };
    // The comma after 的 separates this attribute from a further one that must begin like a verb
    // phrase. In 直接 連接 到 網絡 的 , 使用 電池 的 設備, After is 使用 電池 的 設備, Before2 is 直接 and After2 is 到 網絡.
    // Everything before 連接 has to be read as adverbs. The search removed 的 and the comma, so both
    // are put back in front of After for adj_cls_c. once fixes the split, while the verb phrase is
    // read outside it.
    rules.rule("連接 到 … 的 ,") = {
        Role == "object",
        once({
            is_verb("連接", _),
            is_preposition("到", _),
            is_void("的", _),
            searchkeystr1_0(Words, "的,", Before, After),
            vp_begin(After),
            searchkeystr1_0(Before, "連接", Before2, After2),
            After2 == cons(single("到"), _),
            null_or_adverb_0(AdvTerm, Before2, Words1),
            cls_advs(AdvTerm, Advs, Words1, nil),
        }),
        get_vp_rest0(VP, advs(Advs), plain_verb_group("連接"), "連接", "", "cls_predicator", After2, nil),
        adj_cls_c(
            Attributes, empty_cls_subject(), VP, "", "連接", "object", plain_words({"的", ","}, After), Rest),
    };
    // 昨天 來 的 人: the general verb-first relative construction.
    rules.rule("a verb-first relative construction") = {
        member_0(Role, {"subject", "object", "pd_object", "direct object", "cls_object", "indirect object"}),
        !begins(Words, {"說", ","}, _),
        null_or_adverb_0(AdvTerm, Words, Words1),
        !member_1(AdvTerm, {adverb("都"), adverb("那一天")}),
        cls_advs_cons(Words1),
        cls_advs(AdvTerm, Advs, Words1, Words2),
        get_verbs0_0(Verbs, V, Words2, Words3),
        yong_constraint(V, Words3),
        rid_of_chulai_0(Words3, Words4),
        !has_letter("verb", V, 'p'),
        !member_0(V, {"是", "為", "有必要", "高", "關係到", "所有", "非"}),
        get_vp_rest0(VP, advs(Advs), Verbs, V, "", "cls_predicator", Words4, Words5),
        liao_cls_cons(Words2, Words5),
        rid_of_cheng(Words5, Words6),
        adj_cls_c(Attributes, empty_cls_subject(), VP, "", V, Role, Words6, Rest),
        noun_0(_, Rest, _),
    };
    // 對 他 不利 的 消息: "news of being unfavourable to him".
    rules.rule("對 a verb phrase 的 a noun") = {
        member_0(Role, {"object", "pd_object"}),
        Words == cons(single("對"), T),
        searchkeystr1_0(T, "的", Before, After),
        adjs_c_0(A1, After, Rest),
        noun_0(_, Rest, R),
        phrase_end_0(R),
        adv_VP_0(VP, "", _, "predicator", Before, nil),
        Attributes == cons(participle_of(VP), A1),
    };
    // 由 政府 投資 的 項目: "the projects that the government invests in".
    rules.rule("由 an agent and a verb phrase 的") = {
        member_0(Role, {"object", "pd_object"}),
        Words == cons(single("由"), T),
        nps0_0(Agents, Head, "subject", T, Words1),
        has_noun_letter(Head, 'l'),
        member1_2(D, {"的", "之"}),
        searchkeystr1_0(Words1, D, Before, After),
        adv_VP_0(VP, Head, _, "predicator", Before, nil),
        null_or_adj_0(A1, Role, After, Rest),
        Attributes == cons(clause_for("", "Noun", Agents, VP), A1),
    };
    // 對 他 來 的 看法: "the view about that he comes".
    rules.rule("對 a clause 的") = {
        Words == cons(single("對"), T),
        is_void("的", _),
        searchkeystr1_0(T, "的", Before, After),
        np_0(NP, "subject", Head, Before, Words1),
        vp_0(VP, Head, _, "predicator", Words1, nil),
        adjs_c_0(A1, After, Rest),
        Attributes ==
            cons(prep_attribute("對",
                                preposition_object(phrase(sub_clause(conjunction("that"),
                                                                     adverbial(nil),
                                                                     np2s({NP}, function("subject")),
                                                                     VP,
                                                                     preposition("")),
                                                          function("Preposition Object")))),
                 A1),
    };
    // 把 書 放 好 的 習慣: "the habit of putting books away".
    rules.rule("把 a verb phrase 的") = {
        Words == cons(single(W1), _),
        member_0(W1, {"把", "將"}),
        searchkeystr1_0(Words, "的", Before, After),
        adv_VP_0(VP, "", _, "cls_predicator", Before, nil),
        adjs_c_0(A1, After, Rest),
        Attributes == cons(participle_of(VP), A1),
    };
    // 消息 是真是假 的 問題: "the question of whether the news is true or false".
    rules.rule("是真是假 的") = {
        is_verb("是真是假", _),
        searchkeystr1_0(Words, "是真是假", Before, After),
        After == cons(single("的"), T),
        nps_0(Subjects, _, "cls_subject", Before, Words1),
        handle_adverbs_0(Advs, Words1, nil),
        adjs_c_0(A1, T, Rest),
        noun_0(N, Rest, _),
        Attributes == cons(clause_for("of whether",
                                      N,
                                      Subjects,
                                      phrase(vp0(advs(Advs), plain_verb_group("是真是假"), adverbial(nil)),
                                             function("cls_predicator"))),
                           A1),
    };
    // 他 所 寫 的 書: the attributes after 的 are read as those of an object.
    rules.rule("a subject and a transitive 所-verb 的") = {
        vt(V),
        text_join("所", W3, V),
        W3 != "",
        searchkeystr1_0(Words, V, Before, After),
        After == cons(single("的"), T),
        null_or_advs_0(AdvTerm, Before, Words1),
        nps_0(Subjects, _, "subject", Words1, nil),
        null_or_adj_c(A1, "object", T, Rest),
        Attributes == cons(clause_for("",
                                      "Noun",
                                      Subjects,
                                      phrase(vp0(advs({AdvTerm}), verbs({verb(V)}, V), adverbial(nil)),
                                             function("cls_predicator"))),
                           A1),
    };
}

}  // namespace talmo::parser::bCEP1
