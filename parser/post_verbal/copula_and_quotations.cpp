// The copula before a verb and 的, noun objects followed by adverbials, 發現 and an object clause,
// 才 叫 and an adjective, object complements, 堅持 以 ... 為 宗旨, verbs of saying before a
// quotation, and 稱讚 with a clause object.
#include "parser/post_verbal/post_verbal.h"

namespace talmo::parser::bCEP5 {
namespace {

// The same mark opens and closes a quotation. A rule therefore takes the opening mark off Words
// first and searches only the words after it, so that the mark it finds is a closing one.
Term<Text> quote() { return "\""; }

// A clause object without a subject of its own, as a quotation continues it.
Term<Synt> quoted_clause(const Term<Synt>& predicate) {
    // The empty subject is needed because the callers parse the quoted predicate with the subject
    // of the outer sentence: the one who speaks is also the one who acts. Conjunction and
    // preposition are left blank to fill the places of the clause.
    return phrase(sub_clause(conjunction(""), adverbial(nil), no_subject(), predicate, preposition("")),
                  function("object"));
}

// The verbs of saying that may introduce a quotation.
Term<Strlist> speech_verbs() {
    // The two rules that use this list send the quotation to ph_parsing_0, which is given neither
    // subject nor role and returns a plain list of phrases. A verb that is not listed can still
    // take a quotation through the rules that ask for the letter k, but there the quoted words
    // must form a predicate or a sentence.
    return {"說", "講", "談", "問", "感歎", "辯駁", "嘆", "呻吟", "自嘆", "聲明", "稱"};
}

// The rules for 代表, for 注意 了 and for the verbs of knowing go the same way: nps0_0 reads the object
// and binds its head, verb_object_constraint_0 judges the verb with that head, rid_of_verb_tail_0
// turns R1 into R2, and the adverbials are read from R2. The constraint cannot move above nps0_0,
// because Head has no value before it.
void add_copula_and_objects(Rules<adv_vp1> rules) {
    // VP and Rest are the results. The 是 取決於 rule does not build them but passes them to a second
    // adv_vp1 with 取決於 as the verb: for 是 取決於 天氣 it goes on with After = 天氣, which the rule for
    // verbs of knowing can read as the object, since 取決於 is in its list.
    auto [Advs, Verbs, Verb, VP, Subject, Role, Words, Rest] = rules.arguments();
    TextVar W1, V, Head, M;
    SenlistVar After, R1, R2, R3;
    SyntVar Adv, NP, Clause, Adverbial;
    SyntListVar Items;

    // 這 是 取決於 天氣: the 是 goes and 取決於 is the verb. A negated group would lose its 不.
    rules.rule("是 取決於") = {
        Verb == "是",
        Role == "predicator",
        Words == cons(single(W1), After),
        once({
            W1 == "取決於",
            Verbs == verbs(cons(verb("是"), _), _),
        }),
        !negated_group(Verbs),
        adv_vp1(Advs, plain_verb_group(W1), W1, VP, Subject, "predicator", After, Rest),
    };
    // 這 是 手工 做 的: "this is made by hand". A negated copula is left to other rules.
    rules.rule("是 a verb and 的") = {
        Role == "predicator",
        Subject != "內容",
        Verbs == verbs(cons(verb(Verb), _), _),
        member_0(Verb, {"是", "為", "系", "乃"}),
        !negated_group(Verbs),
        null_or_advs_0(Adv, Words, R1),
        verb_0(V, R1, R2),
        !has_letter("verb", V, 'C'),
        verb_object_constraint_0(V, Subject),
        R2 == cons(single("的"), Rest),
        phrase_end_0(Rest),
        !conjunction_0(_, Rest, _),
        Advs == advs(Items),
        VP == phrase(
                  passive_voice(auxiliary("是"), advs(cons(Adv, Items)), verbs({verb(V)}, V), adverbial(nil)),
                  function("predicator")),
    };
    // 我 發現 他 走 了: "I found that he had left".
    rules.rule("發現 and an object clause") = {
        Verb == "發現",
        Role == "predicator",
        subject_constraint_0(Subject, "發現"),
        np_0(_, "subject", Head, Words, R1),
        verb_0(V, R1, _),
        subject_constraint_0(Head, V),
        get_clause_0(Clause, "object", "發現", Words, R3),
        vp1_adverbialz_0(Adverbial, "predicator", Verbs, "發現", R3, Rest),
        VP == phrase(vp1(Advs, Verbs, object_of(phrase(Clause, function("object"))), Adverbial),
                     function("predicator")),
        sentence_c_end_0(VP, Rest),
    };
    // The verb phrase ends at the comma, which stays in Rest for the caller. No adverbial is
    // looked for, and any role is accepted and handed on to the result.
    rules.rule("慶賀 before a comma") = {
        Words == cons(single(","), _),
        Rest == Words,
        Verb == "慶賀",
        VP == phrase(vp0(Advs, Verbs, adverbial(nil)), function(Role)),
    };
    // 他 代表 學校 參加 比賽.
    rules.rule("代表 an object") = {
        Verb == "代表",
        has_noun_letter(Subject, 'u'),
        nps0_0(NP, Head, "object", Words, R1),
        verb_object_constraint_0(Verb, Head),
        rid_of_verb_tail_0(Verb, R1, R2),
        vp1_adverbialz_0(Adverbial, Role, Verbs, Verb, R2, Rest),
        phrase_end_0(Rest),
        VP == phrase(vp1(Advs, Verbs, NP, Adverbial), function(Role)),
    };
    // The group must consist of exactly 注意 and 了. The list in the pattern is closed, so a group
    // with an auxiliary or a negation in front does not match and is left to other rules. Verb is
    // not compared with a word of its own; the pattern on Verbs does that work.
    rules.rule("注意 了 an object") = {
        Verbs == verbs({verb("注意"), adverb("了")}, _),
        subject_constraint_0(Subject, Verb),
        nps0_0(NP, Head, "object", Words, R1),
        verb_object_constraint_0(Verb, Head),
        rid_of_verb_tail_0(Verb, R1, R2),
        vp1_adverbialz_0(Adverbial, Role, Verbs, Verb, R2, Rest),
        vp_end(Rest),
        VP == phrase(vp1(Advs, Verbs, NP, Adverbial), function(Role)),
    };
    // 發現 has a rule of its own above, so a clause is tried as its object before a noun phrase is.
    // With 發現 他 走 了 this rule would take 他 alone as the object and be left with 走 了. vps_cls_cons
    // is given the words after the object, and it is asked before any adverbial is read from them.
    rules.rule("verbs of knowing and causing with an object") = {
        member_0(Verb,
                 {"促進",
                  "瞭解",
                  "在於",
                  "是指",
                  "喜歡",
                  "確定",
                  "考慮",
                  "發現",
                  "反映",
                  "感謝",
                  "支持",
                  "導致",
                  "提出",
                  "謝謝",
                  "標誌",
                  "肯定",
                  "取決於"}),
        subject_constraint_0(Subject, Verb),
        cls_constraint(Verb, Role),
        !has_letter("verbvt", Verb, 'a'),
        nps0_0(NP, Head, "object", Words, R1),
        verb_object_constraint_0(Verb, Head),
        rid_of_verb_tail_0(Verb, R1, R2),
        vps_cls_cons(Verb, R2),
        vp1_adverbialz_0(Adverbial, Role, Verbs, Verb, R2, Rest),
        vp_end(Rest),
        VP == phrase(vp1(Advs, Verbs, NP, Adverbial), function(Role)),
    };
}

// The quotation rules differ first in what stands before the opening mark: an auxiliary, a comma
// or nothing. Several then look at the verb, either in speech_verbs or by the letter k. The two
// rules for 才 叫 want 才 as the only adverb, so a further adverb in the group keeps them from
// matching; the one with the marks comes first.
void add_complements_and_quotations(Rules<adv_vp1> rules) {
    // Q holds the words between the marks, and Q1 to Q3 are its parts. For "這 個 , 給 你" the comma
    // gives Q1 = 這 個 and Q2 = 給 你; taking off the preposition 給 leaves Q3 = 你. Where a parse is
    // given nil as its remainder it has to use up its part of the quotation, since Rest begins
    // only after the closing mark and a word left inside would vanish.
    auto [Advs, Verbs, Verb, VP, Subject, Role, Words, Rest] = rules.arguments();
    TextVar W1, Head, Noun, Link, Key, QV, QHead, P, H1, H2, SHead;
    SenlistVar After, R1, R2, R3, Before, Q, Q1, Q2, Q3;
    SyntVar Adjs0, Adverbial, NP, NP1, NP2, Complement, QVP, Result, SVP;
    SyntListVar Adjs, Sentences, Items, Items2;

    // 這 才 叫 "好": the quoted adjective is a predicative.
    rules.rule("才 叫 and a quoted adjective") = {
        Role == "predicator",
        Verb == "叫",
        Advs == advs({adverb("才")}),
        !has_noun_letter(Subject, 'u'),
        Words == cons(single(quote()), After),
        get_pre_adj_0(Adjs, Head, After, R2),
        vp_pd_adverbial_0(Adverbial, Head, "predicator", Verb, R2, R3),
        R3 == cons(single(quote()), Rest),
        phrase_end_0(Rest),
        VP == phrase(vp_pd(Advs, Verbs, {predicative(adjs(Adjs, modify("subject")))}, Adverbial),
                     function("predicative")),
    };
    // 這 才 叫 好: "this is what is good".
    rules.rule("才 叫 and an adjective") = {
        Role == "predicator",
        Verb == "叫",
        Advs == advs({adverb("才")}),
        !has_noun_letter(Subject, 'u'),
        get_pre_adj_0(Adjs, Head, Words, R1),
        vp_pd_adverbial_0(Adverbial, Head, "predicator", Verb, R1, Rest),
        phrase_end_0(Rest),
        VP == phrase(vp_pd(Advs, Verbs, {predicative(adjs(Adjs, modify("subject")))}, Adverbial),
                     function("predicative")),
    };
    // 使 他 高興: "make him happy".
    rules.rule("an object and its complement") = {
        !member_0(Role, {"adv_predicator", "subject", "adj_predicator"}),
        Verb != "堅持",
        subject_constraint_0(Subject, Verb),
        replaced_by_dic_0("verbvt", Verb, 'c', {"使", "令", "讓", "要求", "要", "叫"}),
        vp_oc_nps(Verb, NP, Head, Words, R1),
        vp_oc_cons(Verb, Head),
        get_than_comma(R1, R2),
        verb_object_constraint_0(Verb, Head),
        complex_object0(Complement, Verb, "object", R2, Rest),
        complex_obj_cons(Verb, Head, Complement),
        VP == phrase(vp_oc(Advs, Verbs, NP, Complement), function("cls_predicator")),
        sentence_c_end_0(VP, Rest),
    };
    // 堅持 以 質量 求 生存 為 宗旨: "insist on the principle that quality wins survival".
    rules.rule("以 ... 為 宗旨") = {
        member_0(Verb, {"堅持", "遵循", "主張", "實行", "信奉"}),
        member1_2(Noun, {"宗旨", "目的", "原則"}),
        is_noun(Noun, _),
        member1_2(Link, {"為", "的"}),
        text_join(Link, Noun, Key),
        rid_of_yi(Words, R1),
        searchkey1_0(R1, Key, Before, Rest),
        phrase_end_0(Rest),
        wei_sentences(Sentences, Before, R2),
        R2 == nil,
        VP == phrase(vp1(Advs,
                         Verbs,
                         object_of(phrase(
                             noun_phrase(adjs({adj_phrase(preposition("that"),
                                                          object_of(phrase(phrase_list(Sentences),
                                                                           function("Preposition Object"))),
                                                          preposition(""))},
                                              modify(Noun)),
                                         noun(Noun)),
                             function("object"))),
                         adverbial(nil)),
                     function(Role)),
    };
    // 使 大家 滿意 without an object of its own: 使 人 滿意.
    rules.rule("a causative verb and its complement") = {
        Role == "predicator",
        !has_letter("verb", Verb, 'j'),
        !member_0(Verb, {"值得", "求", "造成", "請"}),
        subject_constraint_0(Subject, Verb),
        replaced_by_dic_0("verbvt", Verb, 'c', {"使", "令", "讓"}),
        complex_object0(Complement, Verb, "predicator", Words, Rest),
        VP ==
            phrase(vp_oc(Advs, Verbs, np2s(nil, function("object")), Complement), function("cls_predicator")),
        sentence_c_end_0(VP, Rest),
    };
    // 他 會 "會 來 的" 說: the auxiliary is read again at the head of the quotation.
    rules.rule("an auxiliary and a quotation") = {
        Role == "predicator",
        Words == list({single(W1), single(quote())}, After),
        is_auxiliary(W1, _),
        has_letter("verb", Verb, 'k'),
        searchkeystr1_0(After, quote(), Q, R1),
        adv_VP_0(QVP, Subject, _, "predicator", cons(single(W1), Q), nil),
        quote_vps_c(Result, QVP, Subject, "predicator", R1, Rest),
        VP == phrase(vp1(Advs, Verbs, object_of(quoted_clause(Result)), adverbial(nil)),
                     function("predicator")),
        sentence_c_end_0(VP, Rest),
    };
    // 他 說 , "我 來 了": "he said, "I have come"".
    rules.rule("comma and a quotation after a verb of saying") = {
        Role == "predicator",
        begins(Words, {",", quote()}, After),
        in_list(Verb, speech_verbs()),
        searchkey1_0(After, quote(), Q, Rest),
        phrase_end_0(Rest),
        ph_parsing_0(Q, Items),
        join_lists<Synt>(Items, {comma(quote())}, Items2),
        VP == phrase(vp1(Advs,
                         Verbs,
                         object_of(phrase(phrase_list(cons(comma(","), cons(comma(quote()), Items2))),
                                          function("object"))),
                         adverbial(nil)),
                     function("predicator")),
    };
    // The source has no comma here, yet one is put out: 他 說 "我 來 了" gives a comma, the opening
    // mark, the phrases of 我 來 了 and the closing mark. The closing mark is appended by join_lists,
    // because Items comes back from the parse without it. In contrast to the rule with a comma,
    // the words after the quotation need not pass phrase_end_0; sentence_c_end_0 judges them
    // together with the finished phrase.
    rules.rule("a quotation after a verb of saying") = {
        Role == "predicator",
        Words == cons(single(quote()), After),
        in_list(Verb, speech_verbs()),
        searchkey1_0(After, quote(), Q, Rest),
        ph_parsing_0(Q, Items),
        join_lists<Synt>(Items, {comma(quote())}, Items2),
        VP == phrase(vp1(Advs,
                         Verbs,
                         object_of(phrase(phrase_list(cons(comma(","), cons(comma(quote()), Items2))),
                                          function("object"))),
                         adverbial(nil)),
                     function("predicator")),
        sentence_c_end_0(VP, Rest),
    };
    // This is for verbs with the letter k. The comma of the source is not put out; "that" takes
    // its place before the opening mark. The quotation is parsed as a real sentence: its subject
    // may be missing, and its predicate is read with the quotation's own Head, not with the outer
    // Subject, and must reach the closing mark.
    rules.rule("comma and a quoted sentence") = {
        Role == "predicator",
        begins(Words, {",", quote()}, After),
        subject_constraint_0(Subject, Verb),
        has_letter("verb", Verb, 'k'),
        searchkey1_0(After, quote(), Q, Rest),
        phrase_end_0(Rest),
        null_or_NPS_0(NP, Head, "subject", Q, R3),
        adv_VPS_0(QVP, _, Head, "predicator", R3, nil),
        VP ==
            phrase(
                vp1(Advs,
                    Verbs,
                    object_of(phrase(
                        phrase_list(
                            {eng("that"), comma(quote()), sentence(adverbial(nil), NP, QVP), comma(quote())}),
                        function("object"))),
                    adverbial(nil)),
                function("predicator")),
    };
    // 他 說 "這 個 , 給 你": two objects in the quotation.
    rules.rule("a quotation of an object and a prepositional object") = {
        Role == "predicator",
        Words == cons(single(quote()), After),
        subject_constraint_0(Subject, Verb),
        searchkey1_0(After, quote(), Q, Rest),
        searchkeystr1_0(Q, ",", Q1, Q2),
        preposition_0(P, Q2, Q3),
        !has_letter("preposition", P, 'd'),
        nps0_0(NP1, _, "object", Q1, nil),
        nps0_0(NP2, _, "Preposition Object", Q3, nil),
        VP == phrase(vp1(Advs,
                         Verbs,
                         object_of(phrase_list(
                             {comma(quote()), NP1, comma(","), preposition(P), NP2, comma(quote())})),
                         adverbial(nil)),
                     function("predicator")),
        sentence_c_end_0(VP, Rest),
    };
    // The quoted words must be a complete predicate for the outer subject. What follows the
    // closing mark is not simply left over: quote_vps_c gets it together with QVP and returns both
    // Result and Rest, so the object clause is built from Result. The rule for an auxiliary works
    // alike, except that it puts the auxiliary in front of Q before parsing.
    rules.rule("a quotation") = {
        Role == "predicator",
        Words == cons(single(quote()), After),
        has_letter("verb", Verb, 'k'),
        searchkeystr1_0(After, quote(), Q, R1),
        adv_VP_0(QVP, Subject, _, "predicator", Q, nil),
        quote_vps_c(Result, QVP, Subject, "predicator", R1, Rest),
        VP == phrase(vp1(Advs, Verbs, object_of(quoted_clause(Result)), adverbial(nil)),
                     function("predicator")),
        sentence_c_end_0(VP, Rest),
    };
    // 稱讚 他 是 好 學生: "praised that he is a good student".
    rules.rule("稱讚 a clause with 是") = {
        Role == "predicator",
        member_0(Verb, {"稱讚", "讚揚"}),
        is_verb("是", _),
        searchkeystr1_0(Words, "是", Before, After),
        nps_0(NP, Head, "subject", Before, nil),
        adv_VPS_0(SVP, _, Head, "predicator", After, R1),
        get_de_0(R1, Rest),
        phrase_end_0(Rest),
        VP ==
            phrase(vp1(Advs,
                       Verbs,
                       object_of(phrase(sub_clause(conjunction(""), adverbial(nil), NP, SVP, preposition("")),
                                        function("object"))),
                       adverbial(nil)),
                   function("predicator")),
    };
    // The test on 是 is the reverse of the one above, so the two rules never both apply. Without 是
    // there is no word to split at: the noun phrase is read from the head of Words and the
    // predicate from where it stops. The head noun must have the letter l, which the rule above
    // does not ask.
    rules.rule("稱讚 a clause") = {
        Role == "predicator",
        member_0(Verb, {"稱讚", "讚揚"}),
        !is_verb("是", _),
        nps_0(NP, Head, "subject", Words, R1),
        has_noun_letter(Head, 'l'),
        adv_VPS_0(SVP, _, Head, "predicator", R1, Rest),
        phrase_end_0(Rest),
        VP ==
            phrase(vp1(Advs,
                       Verbs,
                       object_of(phrase(sub_clause(conjunction(""), adverbial(nil), NP, SVP, preposition("")),
                                        function("object"))),
                       adverbial(nil)),
                   function("predicator")),
    };
}

}  // namespace

void add_copula_and_quotations(Rules<adv_vp1> rules) {
    // Both calls add to the same predicate, adv_vp1, so a rule that calls adv_vp1 again, as 是 取決於
    // does, can be answered by a rule from either set. Within a set, a rule with narrow tests
    // should stay ahead of a wider one that fits the same words.
    add_copula_and_objects(rules);
    add_complements_and_quotations(rules);
}

}  // namespace talmo::parser::bCEP5
