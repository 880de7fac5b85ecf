// Object clauses of the phrase-by-phrase analysis, first rules: clauses opened by 是不是, by an
// adjective or verb of the form A 不 A, by 哪裡, 什麼, 幾點鐘, 怎麼, 如何, 還是 and 何時, or by
// a clause word at their head: 我 不 知道 他 是不是 老師 "I do not know whether he is a teacher".
#include "parser/complements/complements.h"

namespace talmo::parser::bCEP0 {
namespace {

// Shared tree for the yes-or-no questions below. The English word "whether" is fixed here, while
// the 哪裡 and 何時 rules pass the Chinese word on as the conjunction. Subject goes in as it comes, so
// callers hand over a finished noun-phrase list or no_subject().
Term<Synt> whether_clause(const Term<Synt>& subject, const Term<Synt>& predicate) {
    return sub_clause(conjunction("whether"), adverbial(nil), subject, predicate, preposition(""));
}

}  // namespace

// define_object_clauses adds these rules before object_clauses_frames, so they are tried first.
// Every rule tests Role: those with object_role also serve a "direct object", those with Role ==
// "object" do not. No rule here commits, so a later one can still answer if the caller backtracks.
// Inside once only the first way of splitting and reading the words is kept; a test placed after
// it, such as has_noun_letter(Head, 'u'), rejects the rule and does not look for another split.
void object_clauses_question_words(Rules<ph_clause_0> rules) {
    // Verb is the verb that governs the clause, not the one inside it. Only the rules for 怎麼, 如何
    // and 還是 look at it.
    auto [Clause, Role, Verb, Words, Rest] = rules.arguments();
    TextVar Head, Adj, X, Y, C, K, Aux, Q, N, W2, Adv, V, W1;
    // In the rules that split the words at a key, B holds what stands before it and A what stands
    // after. W is the list joined again once the question word has been cut out.
    SenlistVar T, T0, B, A, A1, R1, R2, R3, R4, R5, R6, W;
    SyntVar VP, VP1, VP2, Subject, Adverbial, Verbs, NP, Object;
    SyntListVar Advs;

    // Here 是, 不 and 是 must open the words as three separate items, and T is what follows: 是 不 是 要
    // 來 leaves 要 來. With no subject to read, ph_vp_0 gets "" as the subject head. The end of the
    // phrase is not tested, so Rest may still hold words for the caller.
    rules.rule("是不是 at the head") = {
        Words == plain_words({"是", "不", "是"}, T),
        once({
            object_role(Role),
            ph_vp_0(VP, _, "", "predicator", T, Rest),
        }),
        Clause == whether_clause(no_subject(), VP),
    };
    // 他 是不是 老師: "whether he is a teacher".
    rules.rule("subject 是不是 VP") = {
        once({
            object_role(Role),
            is_verb("是", _),
            is_adverb("不", _),
            searchkeystr1_0(Words, "是不", B, A),
            begins(A, {"是"}, T),
            phrase_nps_0(Subject, Head, "subject", B, nil),
            ph_vp_0(VP, _, Head, "predicator", T, Rest),
        }),
        Clause == whether_clause(Subject, VP),
    };
    // 她 漂 不 漂亮: the word before 不 is the first character of the adjective.
    rules.rule("subject A 不 AB") = {
        once({
            object_role(Role),
            is_adverb("不", _),
            searchkeystr1_0(Words, "不", B, A),
            adjective_0(Adj, A, Rest),
            phrase_end_0(Rest),
        }),
        once({
            simple_nps_0(Subject, _, "subject", B, R1),
            R1 == plain_words({X}, nil),
            is_single_0(X),
        }),
        text_join(X, _, Adj),
        Clause ==
            whether_clause(
                Subject,
                phrase(vp_pd(advs(nil),
                             copula_verbs(),
                             {predicative(adjs({adj_ph(advs1(nil), adjective(Adj))}, modify("Subject")))},
                             adverbial(nil)),
                       function("predicator"))),
    };
    // 他 在 哪裡: "where he is"; a person "has been".
    rules.rule("在哪裡 at the end") = {
        once({
            object_role(Role),
            is_preposition("在", _),
            member1_2(C, {"哪裡", "哪兒"}),
            is_conj(C, _),
            text_join("在", C, K),
            searchkeystr1_0(Words, K, B, Rest),
            phrase_end_0(Rest),
            cls_advh(Adverbial, "predicator", B, R1),
            get_comma_0(R1, R2),
            phrase_nps_0(Subject, Head, "subject", R2, nil),
        }),
        get_where_aux_0(Aux, Head),
        Clause == sub_clause(conjunction(C),
                             adverbial(nil),
                             Subject,
                             phrase(vp0(advs(nil),
                                        verbs({auxiliary(Aux), advs(nil), verb("是"), adverb("")}, "be"),
                                        Adverbial),
                                    function("predicator")),
                             preposition("")),
    };
    // 他 住 哪裡: B is 他 住, the subject takes 他, and the verb group must use up 住 to the last word
    // (nil). An adverbial and a comma may come before the subject; that adverbial moves into the
    // verb phrase, behind the verb. The phrase has to end after 哪裡, so a verb standing after it is
    // left to the later rule for 在哪裡 inside the clause.
    rules.rule("哪裡 after the verb") = {
        Role == "object",
        once({
            member1_2(C, {"哪裡", "哪兒"}),
            is_conj(C, _),
            searchkeystr1_0(Words, C, B, Rest),
            phrase_end_0(Rest),
            cls_advh(Adverbial, "predicator", B, R1),
            get_comma_0(R1, R2),
            simple_nps_0(Subject, _, "subject", R2, R3),
            get_verbs0_0(Verbs, _, R3, nil),
        }),
        Clause == sub_clause(conjunction(C),
                             adverbial(nil),
                             Subject,
                             phrase(vp0(advs(nil), Verbs, Adverbial), function("predicator")),
                             preposition("")),
    };
    // 他 今年 多大 年齡 了: "how old he is".
    rules.rule("age question") = {
        Role == "object",
        once({
            member1_2(Q, {"多少", "多大", "幾"}),
            is_adjective(Q, _),
            member1_2(N, {"年齡", "歲", "歲數"}),
            is_noun(N, _),
            searchkeystr1_0(Words, Q, B, A),
            A == cons(single(N), A1),
            rid_of_liao_0(A1, Rest),
            phrase_end_0(Rest),
        }),
        once({
            simple_np_0(NP, Head, "subject", B, R1),
            get_adverbs0_0(Advs, R1, R2),
            rid_of_you_shi_0(R2, nil),
        }),
        has_noun_letter(Head, 'u'),
        Clause ==
            phrase_list({eng("how old"),
                         sentence(adverbial(nil),
                                  np2s({NP}, function("subject")),
                                  vp2s({phrase(vp0(advs(Advs), verbs({verb("是")}, "是"), adverbial(nil)),
                                               function("predicator"))},
                                       "predicator"))}),
    };
    // 是 誰 來 了: 是 is dropped, 誰 becomes the subject and 來 了 is read as the verb phrase. The
    // conjunction stays empty because the question word already fills the subject's place.
    // vp_begin tests that a verb phrase can start at T before ph_vp_0 reads it, and the phrase
    // must end where that reading stops.
    rules.rule("是 誰 VP") = {
        Words == plain_words({"是", W2}, T),
        once({
            object_role(Role),
            member_0(W2, {"誰", "什麼"}),
            vp_begin(T),
            ph_vp_0(VP, _, "", "predicator", T, Rest),
            phrase_end_0(Rest),
        }),
        Clause == sub_clause(conjunction(""), adverbial(nil), word_np(W2, "subject"), VP, preposition("")),
    };
    // 他 要 什麼: "what he wants".
    rules.rule("clause ending in 什麼") = {
        once({
            is_noun("什麼", _),
            object_role(Role),
            searchkeystr1_0(Words, "什麼", B, Rest),
            phrase_end_0(Rest),
            simple_np_0(NP, Head, "subject", B, R1),
            ph_vp_0(VP, _, Head, "predicator", R1, nil),
        }),
        Clause ==
            sub_clause(
                conjunction("what"), adverbial(nil), np2s({NP}, function("subject")), VP, preposition("")),
    };
    // The order is fixed: an adverb, then 有, 是, the two separate words 幾點 and 鐘, and a closing 了.
    // With 現在 read as the adverb, 現在 是 幾點 鐘 了 becomes "what time it is" followed by that adverb.
    // No subject or verb is parsed, so the result is a phrase_list of ready English and not a
    // sub_clause.
    rules.rule("幾點鐘") = {
        Role == "object",
        once({
            is_noun("幾點", _),
            is_noun("鐘", _),
            get_adverb_0(Adv, Words, R1),
            rid_of_you(R1, R2),
            rid_of_shi_0(R2, R3),
            begins(R3, {"幾點", "鐘"}, R4),
            rid_of_liao_0(R4, Rest),
            phrase_end_0(Rest),
        }),
        Clause == phrase_list({eng("what time it is"), adverb(Adv)}),
    };
    // 老師 說 的: "what the teacher says".
    rules.rule("subject 說的") = {
        Role == "object",
        once({
            noun_or_adj_0(Words),
            is_void("的", _),
            member1_2(V, {"說"}),
            is_verb(V, _),
            text_join(V, "的", K),
            searchkeystr1_0(Words, K, B, Rest),
            phrase_end_0(Rest),
            phrase_np_0(NP, Head, "cls_subject", B, nil),
        }),
        subject_constraint_0(Head, V),
        Clause == sub_clause(
                      conjunction("what"),
                      adverbial(nil),
                      np2s({NP}, function("cls_subject")),
                      phrase(vp0(advs(nil), plain_verb_group(V), adverbial(nil)), function("cls_predicator")),
                      preposition("")),
    };
    // 心想 這 件 事 怎麼 他 不 知道: the noun phrase before 怎麼 is the object: "why he does not
    // know this matter".
    rules.rule("怎麼 after 想") = {
        Role == "object",
        member_0(Verb, {"心想", "想"}),
        once({
            is_conj("怎麼", _),
            searchkeystr1_0(Words, "怎麼", B, A),
            simple_np_0(Object, _, "object", B, nil),
            phrase_nps_0(Subject, _, "subject", A, R2),
            get_adverbs0_0(Advs, R2, R3),
            get_verbs0_0(Verbs, _, R3, Rest),
        }),
        Clause ==
            sub_clause(conjunction("why"),
                       adverbial(nil),
                       Subject,
                       phrase(vp1(advs(Advs), Verbs, np2s({Object}, function("object")), adverbial(nil)),
                              function("predicator")),
                       preposition("")),
    };
    // 知道 結果 如何: B is 結果, which one noun-phrase list must cover completely (nil). It is placed as
    // the predicative after 是 with an empty subject, giving the order "what is" + noun phrase. The
    // matched word C only locates the split and does not enter the tree. Since the phrase must end
    // after 如何, a clause that goes on with a verb is not read here.
    rules.rule("noun phrase 如何 after 知道") = {
        Role == "object",
        member_0(Verb, {"知", "知道"}),
        once({
            member1_2(C, {"如何", "怎樣"}),
            is_conj(C, _),
            searchkeystr1_0(Words, C, B, Rest),
            phrase_end_0(Rest),
            simple_nps_0(NP, _, "object", B, nil),
        }),
        Clause ==
            sub_clause(conjunction("what"),
                       adverbial(nil),
                       np2s(nil, function("object")),
                       phrase(vp_pd(advs(nil), verbs({verb("是")}, "是"), {predicative(NP)}, adverbial(nil)),
                              function("predicator")),
                       preposition("")),
    };
    // 知道 這 是 由 他 做 的, 還是 他 的 朋友: the second alternative takes the 由 of the first.
    rules.rule("alternatives with 還是 after 知道") = {
        Role == "object",
        Verb == "知道",
        once({
            !begins(Words, {"是"}, _),
            is_conj("還是", _),
            simple_np_0(NP, Head, "subject", Words, R1),
            R1 == plain_words({X, Y}, _),
            member_0(X, {"是", "將"}),
            member_0(Y, {"由", "被"}),
            R1 == plain_words({X}, R2),
            ph_vp_0(VP1, _, Head, "predicator", R2, R3),
            get_comma1(R3, R4),
            handle_word_0(K, R4, R5),
            K == "還是",
        }),
        add_you(Y, R5, R6),
        ph_vp_0(VP2, _, "", "predicator", R6, Rest),
        Clause == sub_clause(conjunction(""),
                             adverbial(nil),
                             np2s({NP}, function("subject")),
                             vp2s({VP1, conjunction("還是"), VP2}, "cls_predicator"),
                             preposition("")),
    };
    // 他 在 哪裡 工作: K is 在哪裡, B is 他 and A is 工作. Joining B and A gives 他 工作, which is then read like
    // a plain statement, with 哪裡 kept as the conjunction. The subject may be missing. Words that
    // end in 在哪裡 meet the earlier rule first, which supplies 是 as the verb.
    rules.rule("在哪裡 inside the clause") = {
        Role == "object",
        once({
            is_preposition("在", _),
            member1_2(C, {"哪裡", "哪兒"}),
            is_conj(C, _),
            text_join("在", C, K),
            searchkeystr1_0(Words, K, B, A),
            append_words(B, A, W),
            null_or_NPS_0(Subject, Head, "cls_subject", W, R1),
            ph_vp_0(VP, _, Head, "predicator", R1, Rest),
        }),
        Clause == sub_clause(conjunction(C), adverbial(nil), Subject, VP, preposition("")),
    };
    // 他 去 不 去: "whether he goes".
    rules.rule("A-not-A verb") = {
        once({
            object_role(Role),
            is_adverb("不", _),
            search_cls_verb_0(Words, B, A),
            phrase_nps_0(Subject, Head, "subject", B, nil),
        }),
        once({
            ph_vp_0(VP, _, Head, "predicator", A, Rest),
            phrase_end_0(Rest),
        }),
        Clause == whether_clause(Subject, VP),
    };
    // As in the rule before, the subject must cover everything ahead of the verb (nil). The first
    // once settles that split; if the second cannot read a verb phrase up to a phrase end, the
    // rule fails without trying another split.
    rules.rule("A-not-A verb after 不肯") = {
        once({
            object_role(Role),
            member1_2(X, {"不肯", "不願"}),
            is_auxiliary(X, _),
            search_cls_verb_0(Words, B, A),
            phrase_nps_0(Subject, Head, "subject", B, nil),
        }),
        once({
            ph_vp_0(VP, _, Head, "predicator", A, Rest),
            phrase_end_0(Rest),
        }),
        Clause == whether_clause(Subject, VP),
    };
    // 他 會 在 何時 來: B is 他 會, the subject takes 他 and R1 keeps 會. R1 is put in front of A, so the
    // verb phrase is read from 會 來. Unlike the rule for 在哪裡 inside the clause, the subject is read
    // before the words are joined, so it cannot reach past the question word. Only 何時 is kept as
    // the conjunction; 在 is dropped.
    rules.rule("在何時") = {
        once({
            object_role(Role),
            is_preposition("在", _),
            is_conj("何時", _),
            searchkeystr1_0(Words, "在何時", B, A),
            null_or_NPS_0(Subject, Head, "subject", B, R1),
            append_words(R1, A, W),
            ph_vp_0(VP, _, Head, "predicator", W, Rest),
            phrase_end_0(Rest),
        }),
        Clause == sub_clause(conjunction("何時"), adverbial(nil), Subject, VP, preposition("")),
    };
    // 是否 他 能 來: the clause word keeps its Chinese text.
    rules.rule("clause word at the head") = {
        Words == cons(single(W1), T0),
        once({
            object_role(Role),
            member_0(W1, {"是否", "能否", "可否", "什麼時候", "只要", "在什麼時候", "為什麼", "何時"}),
            rid_of_you(T0, T),
            phrase_nps_0(Subject, Head, "subject", T, R1),
            ph_vp_0(VP, _, Head, "predicator", R1, Rest),
            phrase_end_0(Rest),
        }),
        Clause == sub_clause(conjunction(W1), adverbial(nil), Subject, VP, preposition("")),
    };
}

}  // namespace talmo::parser::bCEP0
