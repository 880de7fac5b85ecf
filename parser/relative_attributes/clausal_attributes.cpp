// Subject-and-verb constructions before the head noun, framed by fixed words or read as relative
// constructions: means and process, 關於 如何, attitudes with 對, 所-participles, 以 … 為主的,
// 行為, kinds with 類, the level of, and the relative constructions of a preposition's object.
#include "parser/relative_attributes/relative_attributes.h"

namespace talmo::parser::bCEP1 {
namespace {

// A relative construction with the head noun as its subject.
Term<Synt> gap_clause(const Term<Synt>& vp) {
    // The clause has an empty np2s where its subject would stand, and modify("Noun") ties it to
    // the head noun. The rules that use this helper do not wrap the result with to_noun: they hand
    // it to adj_clause_constraint_0 together with Rest and use the Attr that comes back. The
    // particle is 的 here, also for the rule that matches 之.
    return sub_clause(
        conjunction(""), modify("Noun"), np2s(nil, function("cls_subject")), vp, preposition("的"));
}
// The construction C attached to the head noun.
Term<Synt> to_noun(const Term<Synt>& clause) { return adj_ph(clause, modify("Noun")); }

}  // namespace

// The rules work in two ways. Some search for a fixed word first and then read each side, often up
// to nil, so that no word on that side is left unexplained. Others read from left to right and
// check the particle when they reach it. Most are open only to certain roles, and the tests of
// role and fixed words tend to stand early, before the costly phrase readers. No rule commits, so
// the same words can still get a reading from a later rule.
void add_clausal_attributes(Rules<null_or_adj_0> rules) {
    // In several rules Rest comes straight out of the search for the particle. For 對 他 不 來 的 失望,
    // Before is 他 不 來 and Rest is 失望, and noun_0 reads N from it. Such a rule reads no further
    // attributes, so its noun must stand right after the particle. Where adjs_c_0 or null_or_adj_0
    // sets Rest, adj_clause_constraint_0 has to wait until after that call, since it is given the
    // words that begin with the head noun.
    auto [Attributes, Role, Words, Rest] = rules.arguments();
    // K is a text to search for. For 出差 歸來 的 人, V is 歸來 and K is 歸來的, so Before is 出差 and After is
    // 人; searching for 的 alone could stop at an earlier 的 inside the verb phrase. The rule for 水平
    // joins 的 and 水平 for the same reason. D is usually the particle, 的 or 之, but in the rule for a
    // negated verb it is the degree word: 從 不 看 過 很 好 的 電影 gives D 很 and A 好, and yields two
    // attributes, the clause and then the adjective.
    TextVar W1, W2, W3, P, V, D, N, Head, C, K, A, V1, V2;
    // Words1 to Words6 are successive remainders. For 生產 出來 的 產品 without an adverb, Words2 is the
    // whole, Words3 is 出來 的 產品, Words4 is 的 產品 once 出來 is dropped, and T is 產品. The verb phrase
    // there ends in Words5 and not in nil, because 的 is matched only afterwards, and liao_cls_cons
    // needs the words both before the verb and after the phrase. In the rule for 如何, Words2 joins
    // what the subject left over to what follows 如何, so the verb phrase is read as if 如何 were not
    // there.
    SenlistVar T, T2, Before, After, Before1, After1, After2, Middle, Words1, Words2, Words3, Words4, Words5,
        Words6;
    // Advs1 and Advs2 keep the adverbs of two joined verb phrases apart, so that each stays with
    // its own verb. cls_advs is started with an adverb term: the empty adverb("") for 行為 and 水平,
    // or the AdvTerm already read in the general verb-first rule. That rule reads A1 with
    // null_or_adj_0 itself, so these same rules start again on the words after 的. The recursion
    // comes to an end because each round has used up at least that 的.
    SyntListVar A1, Advs, Advs1, Advs2;
    // For 設計 並且 製造 的 機器, K is 並且, Before1 is 設計, Middle is 製造 and After2 is 機器. VP2 is read first,
    // inside once, so the first split whose second half parses is kept; if VP1 then fails on
    // Before1, no other split is tried. Whichever joining word was found, the term holds a comma
    // between VP1 and VP2. In the rule for 行為 the order of the answer is turned round: the "for"
    // phrase made from VP comes before the 的 phrase made from NP, although NP stands first in the
    // words.
    SyntVar Means, Process, Attr, Embedded, Holder, Subjects, VPs, VP, NP, NPs, AdvTerm, Verbs, Verbs1,
        Verbs2, VP1, VP2;

    // 運用 電腦 , 通過 計算 得出 的 結果: "the result obtained by computing, with computers".
    rules.rule("a means and a process") = {
        Role == "object",
        Words == cons(single(W1), T),
        once({
            member_0(W1, {"運用", "用", "以"}),
            searchkeystr1_0(T, ",", Before, After),
            After == cons(single(P), T2),
            member_0(P, {"通過", "經過", "經"}),
        }),
        np_0(Means, "Preposition Object", _, Before, nil),
        vp_0(Process, "", _, "cls_predicator", T2, Words1),
        verb_0(V, Words1, Words2),
        Words2 == cons(single(D), Words3),
        member_0(D, {"的", "之"}),
        adjs_c_0(A1, Words3, Rest),
        adj_clause_constraint_0(sub_clause(conjunction(""),
                                           modify("Noun"),
                                           no_subject(),
                                           phrase(vp0(advs({prep_item(W1, preposition_object(Means)),
                                                            comma(","),
                                                            prep_item(P, participle_object(Process))}),
                                                      verbs({verb(V)}, V),
                                                      adverbial(nil)),
                                                  function("cls_predicator")),
                                           preposition(D)),
                                Rest,
                                Attr),
        Attributes == cons(Attr, A1),
    };
    // 關於 如何 學習 的 建議: "advice about how to learn".
    rules.rule("關於 如何") = {
        Words == cons(single("關於"), T),
        T == cons(single(W2), _),
        member_0(Role, {"object", "direct object"}),
        member_0(W2, {"如何", "怎樣"}),
        get_clause_0(Embedded, "Preposition Object", "Verb", T, Words1),
        Words1 == cons(single(D), Words2),
        member_0(D, {"的", "之"}),
        adjs_c_0(A1, Words2, Rest),
        Attributes ==
            cons(prep_attribute("關於", preposition_object(phrase(Embedded, function("Preposition Object")))),
                 A1),
    };
    // The words have the shape holder 對 subject verb-phrase 的 noun. Before is the holder, After1
    // is all that follows 對, Middle is the subject with its verb phrase, and Rest starts at the
    // noun. The letter of N is tested before Middle is parsed, so an unsuitable noun ends the rule
    // early. Head comes from the subject and is handed to vps_0, so the subject must be read
    // first. The holder and the clause become two separate attributes of the same noun.
    rules.rule("對 a subject and a verb and a noun of letter A") = {
        Role == "object",
        is_preposition("對", _),
        searchkeystr1_0(Words, "對", Before, After1),
        nps_0(Holder, _, "Preposition Object", Before, nil),
        searchkeystr1_0(After1, "的", Middle, Rest),
        noun_0(N, Rest, _),
        has_noun_letter(N, 'A'),
        nps_0(Subjects, Head, "subject", Middle, Words1),
        has_noun_letter(Head, 'l'),
        vps_0(VPs, _, Head, "predicator", Words1, nil),
        Attributes ==
            items({adj_ph(Holder, preposition("的")),
                   to_noun(sub_clause(
                       conjunction(" for that"), modify("Noun"), Subjects, VPs, preposition("的")))}),
    };
    // 所述 問題: "the said question".
    rules.rule("a 所-verb as a participle") = {
        Words == cons(single(W1), T),
        is_verb(W1, _),
        !member_0(W1, {"所需", "所有"}),
        text_join("所", _, W1),
        get_de_0(T, Words1),
        noun_or_adj_0(Words1),
        adjs_c_0(A1, Words1, Rest),
        Attributes == cons(adj_phrase(advs(nil), past_participle(W1), modify("Noun")), A1),
    };
    // The test for 統計 as a noun does not depend on the input: without that entry the rule never
    // applies. The phrase after 對 may be longer than one word, since only its Head must be 統計. 沒有
    // is refused even if the dictionary knows it as an adjective. The answer holds the adjective
    // first and then the noun phrase as a 的 attribute with an empty preposition, so 對 is used up
    // without a term.
    rules.rule("an adjective, 對 統計 的") = {
        Words == cons(single(W1), cons(single("對"), T)),
        is_noun("統計", _),
        is_adjective(W1, _),
        W1 != "沒有",
        np_0(NP, "Preposition Object", Head, T, Words1),
        Head == "統計",
        Words1 == cons(single(D), Words2),
        member_0(D, {"的", "之"}),
        adjs_c_0(A1, Words2, Rest),
        Attributes == cons(adj_ph(advs1(nil), adjective(W1)),
                           cons(adj_phrase(preposition(""), preposition_object(NP), preposition("的")), A1)),
    };
    // 對 他 不 來 的 失望: "the disappointment for that he does not come".
    rules.rule("對 a clause and a noun of feeling") = {
        Words == cons(single("對"), T),
        searchkeystr1_0(T, "的", Before, Rest),
        noun_0(N, Rest, _),
        member_0(N, {"不解", "失望", "擔心", "擔憂"}),
        nps_0(Subjects, Head, "subject", Before, Words1),
        vp_0(VP, Head, _, "predicator", Words1, nil),
        Attributes == items({to_noun(sub_clause(
                          conjunction("for that"), modify("Noun"), Subjects, VP, preposition("的")))}),
    };
    // 以 農業 為主的 經濟: "an economy which is putting agriculture above everything else".
    rules.rule("以 … 為主的") = {
        Words == cons(single("以"), T),
        member_0(Role, {"subject", "object"}),
        is_adverb("為主", _),
        searchkeystr1_0(T, "為主的", Before, After),
        nps_0(NPs, _, "Preposition Object", Before, nil),
        adjs_c_0(A1, After, Rest),
        Attributes ==
            cons(
                to_noun(sub_clause(
                    conjunction("which"),
                    modify("Noun"),
                    no_subject(),
                    phrase(vp_pd(advs(nil),
                                 plain_verb_group("是"),
                                 {predicative(adjs({adj_phrase(preposition("putting"), NPs, preposition(""))},
                                                   modify("object")))},
                                 adverbial({phrase_list({eng("above everything else")})})),
                           function("cls_predicator")),
                    preposition("的"))),
                A1),
    };
    // 如何 提高 質量 的 問題: "the question of how to raise quality".
    rules.rule("a construction with 如何") = {
        Role == "object",
        member1_2(C, {"如何", "怎樣"}),
        is_conj(C, _),
        searchkey1_0(Words, "的", _, _),
        searchkey1_0(Words, C, Before, After),
        After != nil,
        null_or_NPS_0(Subjects, Head, "subject", Before, Words1),
        join_lists<Sen>(Words1, After, Words2),
        adv_VP_0(VP, Head, _, "adj_cls_predicator", Words2, Words3),
        Words3 == cons(single(D), Words4),
        member_0(D, {"的", "之"}),
        adjs_c_0(A1, Words4, Rest),
        Attributes ==
            cons(adj_phrase(preposition(""),
                            preposition_object(phrase(
                                sub_clause(conjunction(C), adverbial(nil), Subjects, VP, preposition("")),
                                function("Preposition Object"))),
                            preposition("的")),
                 A1),
    };
    // 公司 破壞 合同 的 行為: "the act of the company for breaking the contract".
    rules.rule("a clause before 行為") = {
        Role == "object",
        is_noun("行為", _),
        searchkeystr_0(Words, "行為", Before, Rest),
        np_0(NP, "Preposition Object", Head, Before, Words1),
        has_noun_letter(Head, 'l'),
        cls_advs(adverb(""), Advs, Words1, Words2),
        get_verbs0_0(Verbs, V, Words2, Words3),
        get_vp_rest0(VP, advs(Advs), Verbs, V, Head, "cls_predicator", Words3, nil),
        Attributes == items({prep_attribute("for", participle_object(VP)),
                             adj_phrase(preposition(""), preposition_object(NP), preposition("的"))}),
    };
    // 修 車 類 工作: "work that repairs cars".
    rules.rule("a verb and its object before 類") = {
        Words == cons(single(W1), cons(single(W2), cons(single("類"), Rest))),
        once({
            member_0(Role, {"object", "pd_object"}),
            vt(W1),
            is_noun(W2, _),
            verb_object_constraint_0(W1, W2),
            noun_0(_, Rest, _),
        }),
        Attributes == items({to_noun(sub_clause(
                          conjunction(""),
                          modify("Noun"),
                          np2s(nil, function("cls_subject")),
                          phrase(vp1(advs(nil), plain_verb_group(W1), word_np(W2, "object"), adverbial(nil)),
                                 function("cls_predicator")),
                          preposition("的")))}),
    };
    // 生產 的 水平: "the level of production"; 水平 stays for the head noun.
    rules.rule("a verb phrase 的 水平") = {
        member_0(Role, {"subject", "object", "direct object"}),
        member1_2(N, {"水平"}),
        is_noun(N, _),
        text_join("的", N, K),
        searchkey_0(Words, K, Before, After),
        cls_advs(adverb(""), Advs, Before, Words1),
        Words1 == cons(single(V), Words2),
        is_verb(V, _),
        get_vp_rest0(VP, advs(Advs), plain_verb_group(V), V, "", "cls_predicator", Words2, nil),
        After == cons(single("的"), Rest),
        Attributes ==
            items({adj_phrase(
                preposition(""), participle_np(VP, function("Preposition Object")), preposition("的"))}),
    };
    // 為 學生 服務 的 老師: "the teacher who serves the students".
    rules.rule("為 a verb phrase 的") = {
        Role == "Preposition Object",
        Words == cons(single(W1), cons(single(W2), _)),
        member_0(W1, {"為", "為了"}),
        is_verb(W2, _),
        searchkeystr1_0(Words, "的", Before, After),
        adv_VP_0(VP, "", _, "predicator", Before, nil),
        adjs_c_0(A1, After, Rest),
        adj_clause_constraint_0(gap_clause(VP), Rest, Attr),
        Attributes == cons(Attr, A1),
    };
    // Unlike the rule above, the clause has a subject of its own, so it is built here and not with
    // gap_clause. For 他 為 學生 服務 的 學校, Before is 他 and must be used up as the subject, and After2
    // is 學校. Head is 他 and goes to adv_VP_0, where the rule above can only give an empty text. P
    // runs through 為 and 為了 in turn, and each must be known as a preposition.
    rules.rule("a subject, 為 a verb phrase 的") = {
        Role == "Preposition Object",
        member1_2(P, {"為", "為了"}),
        is_preposition(P, _),
        searchkeystr_0(Words, P, Before, After1),
        searchkeystr1_0(After1, "的", Middle, After2),
        nps_0(Subjects, Head, "subject", Before, nil),
        adv_VP_0(VP, Head, _, "predicator", Middle, nil),
        adjs_c_0(A1, After2, Rest),
        adj_clause_constraint_0(
            sub_clause(conjunction(""), modify("Noun"), Subjects, VP, preposition("的")), Rest, Attr),
        Attributes == cons(Attr, A1),
    };
    // For 影響 經濟 之 因素, W1 is 影響, T is 經濟 之 因素, Before is 經濟 and Rest is 因素. The verb must be the
    // first word, since the rule reads no adverbs and gives the phrase an empty list of them. All
    // of Before must fit behind the verb. No attributes are read after 之, so Rest is already the
    // head noun's words when adj_clause_constraint_0 gets it.
    rules.rule("a transitive verb before 之") = {
        Role == "Preposition Object",
        Words == cons(single(W1), T),
        vt(W1),
        is_void("之", _),
        searchkeystr1_0(T, "之", Before, Rest),
        get_vp_rest0(VP, advs(nil), plain_verb_group(W1), W1, "", "predicator", Before, nil),
        adj_clause_constraint_0(gap_clause(VP), Rest, Attr),
        Attributes == items({Attr}),
    };
    // 生產 出來 的 產品: the general verb-first relative construction.
    rules.rule("a verb-first relative construction") = {
        Role == "Preposition Object",
        searchkeystr1_0(Words, "的", _, _),
        null_or_adverb_0(AdvTerm, Words, Words1),
        !member_1(AdvTerm, {adverb("都"), adverb("那一天")}),
        cls_advs_cons(Words1),
        cls_advs(AdvTerm, Advs, Words1, Words2),
        get_verbs0_0(Verbs, V, Words2, Words3),
        rid_of_chulai_0(Words3, Words4),
        !has_letter("verb", V, 'p'),
        !member_0(V, {"是", "為", "用", "有必要", "高", "關係到", "所有"}),
        get_vp_rest0(VP, advs(Advs), Verbs, V, "", "cls_predicator", Words4, Words5),
        liao_cls_cons(Words2, Words5),
        rid_of_cheng(Words5, Words6),
        Words6 == cons(single("的"), T),
        null_or_adj_0(A1, "Preposition Object", T, Rest),
        adj_clause_constraint_0(gap_clause(VP), Rest, Attr),
        Attributes == cons(Attr, A1),
    };
    // 設計 並且 製造 的 機器: two verb phrases of one relative construction.
    rules.rule("two verb phrases joined by ^ or 並且") = {
        Role == "Preposition Object",
        once({
            member1_2(K, {"^", "並且", ",並且", "^並且"}),
            is_void("的", _),
            searchkeystr1_0(Words, K, Before1, After1),
            searchkeystr1_0(After1, "的", Middle, After2),
            get_adverbs0_0(Advs2, Middle, Words1),
            get_verbs0_0(Verbs2, V2, Words1, Words2),
            get_vp_rest0(VP2, advs(Advs2), Verbs2, V2, "", "cls_predicator", Words2, nil),
        }),
        get_adverbs0_0(Advs1, Before1, Words3),
        get_verbs0_0(Verbs1, V1, Words3, Words4),
        get_vp_rest0(VP1, advs(Advs1), Verbs1, V1, "", "cls_predicator", Words4, nil),
        adjs_c_0(A1, After2, Rest),
        Attributes == cons(to_noun(sub_clause(conjunction(""),
                                              modify("Noun"),
                                              np2s(nil, function("cls_subject")),
                                              vp2s({VP1, comma(","), VP2}, "cls_predicator"),
                                              preposition("的"))),
                           A1),
    };
    // 從 不 看 過 很 好 的 電影: "a very good film that he has never seen".
    rules.rule("a negated verb before a degree and an adjective") = {
        Role == "Preposition Object",
        Words == cons(single(W1), cons(single(W2), cons(single(W3), T))),
        once({
            is_adverb(W1, _),
            member_0(W2, {"不", "沒", "沒有", "未曾"}),
            is_verb(W3, _),
            rid_of_guo_0(T, Words1),
        }),
        Words1 == cons(single(D), cons(single(A), cons(single("的"), Words2))),
        member_0(D, {"有些", "頗為", "相當", "很", "十分", "非常"}),
        is_adjective(A, _),
        adjs_c_0(A1, Words2, Rest),
        Attributes ==
            cons(to_noun(sub_clause(conjunction(""),
                                    modify("Noun"),
                                    np2s(nil, function("cls_subject")),
                                    phrase(vp0(advs({adverb(W1)}),
                                               verbs({auxiliary(W2), advs(nil), verb(W3), adverb("")}, W3),
                                               adverbial(nil)),
                                           function("predicator")),
                                    preposition("的"))),
                 cons(adj_ph(advs1({adverb(D)}), adjective(A)), A1)),
    };
    // 出差 歸來 的 人: "the people coming back from a business trip".
    rules.rule("a verb phrase 歸來 的") = {
        member1_2(V, {"歸來", "回來"}),
        is_verb(V, _),
        null_or_adverb_0(AdvTerm, Words, Words1),
        text_join(V, "的", K),
        searchkeystr1_0(Words1, K, Before, After),
        vp_0(VP, "", _, "predicator", Before, nil),
        adjs_c_0(A1, After, Rest),
        Attributes ==
            cons(to_noun(sub_clause(
                     conjunction(""),
                     modify("Noun"),
                     no_subject(),
                     phrase(vp0(advs({AdvTerm}),
                                verbs({verb(V)}, V),
                                adverbial({adv(prep_item("from", participle_object(VP)), modify(V))})),
                            function("cls_predicator")),
                     preposition(""))),
                 A1),
    };
    // 去 北京 的 火車: "the train that goes to Beijing".
    rules.rule("去 and a place 的") = {
        Words == cons(single("去"), T),
        member_0(Role, {"object", "subject"}),
        searchkeystr1_0(T, "的", Before, After),
        np_0(NP, "object", Head, Before, nil),
        has_noun_letter(Head, 'm'),
        null_or_adj_c(A1, Role, After, Rest),
        Attributes == cons(to_noun(sub_clause(conjunction(""),
                                              modify("Noun"),
                                              no_subject(),
                                              phrase(vp1(advs(nil),
                                                         verbs({verb("去")}, "去"),
                                                         np2s({NP}, function("object")),
                                                         adverbial(nil)),
                                                     function("cls_predicator")),
                                              preposition("的"))),
                           A1),
    };
}

}  // namespace talmo::parser::bCEP1
