// Quoted, possessive and keyword attributes, the general adjective rule and the last rules:
// "長城" 牌 電腦, 王 先生 的 書 "Mr Wang's book", 是否 參加 的 問題, 其中 任何 一個 "either of
// them", 美麗 的 花 "beautiful flowers".
#include "parser/noun_attributes/attribute_groups.h"

namespace talmo::parser::bCEP0 {

// This group is added last, so its rules come after those of the other groups, and within it the
// more general rules stand towards the end.
void add_quoted_and_closing_attributes(Rules<ph_adjs> rules) {
    auto [Attributes, Role, Words, Rest] = rules.arguments();
    TextVar X, P, Key, E, E2, D, V, N, J, Y, N1, N2;
    SyntVar Pred, L, G, C;
    SyntListVar T, Items, Q, M, A;
    SenlistVar After, Before, A2, R, R1, R2, R3;

    // This takes exactly one word between the marks, and the marks stay in the phrase. No 的 is
    // needed in the text, though one is recorded.
    rules.rule("a quoted noun as an attribute") = {
        Words == cons(single(DQ), cons(single(X), cons(single(DQ), After))),
        once({is_noun(X, _)}),
        ph_adjs_c_0(T, Role, After, Rest),
        Attributes == cons(adj_phrase(preposition(""),
                                      preposition_objects({phrase(phrase_list({eng(DQ), noun(X), eng(DQ)}),
                                                                  function("Preposition Object"))}),
                                      preposition("的")),
                           T),
    };
    // The negated test leaves a single quoted word to the rule above. The key joins the closing
    // mark and 的, so a mark inside the quotation that has no 的 after it does not end it. The words
    // between the marks are parsed on their own, and join_lists puts both marks back around them.
    rules.rule("quoted words and 的") = {
        Words == cons(single(DQ), After),
        once({
            !all({Words == cons(_, cons(_, cons(single(DQ), _)))}),
            is_void("的", _),
            text_join(DQ, "的", Key),
            searchkeystr1_0(After, Key, Before, A2),
            noun_or_adj_0(A2),
            ph_parsing0_0(Before, Items),
            join_lists<Synt>(cons(noun(DQ), Items), {noun(DQ)}, Q),
        }),
        ph_adjs_c_0(T, Role, A2, Rest),
        Attributes == cons(adj_ph(np2s({phrase_list(Q)}, preposition("的")), preposition("的")), T),
    };
    // Here the closing mark is the key by itself, so the quotation ends without a 的. A noun must
    // be readable after any further attributes.
    rules.rule("quoted words before a noun") = {
        Words == cons(single(DQ), After),
        once({
            !all({Words == cons(_, cons(_, cons(single(DQ), _)))}),
            searchkeystr1_0(After, DQ, Before, A2),
            noun_or_adj_0(A2),
            ph_parsing0_0(Before, Items),
            join_lists<Synt>(cons(noun(DQ), Items), {noun(DQ)}, Q),
        }),
        one_adjs_0(T, A2, Rest),
        noun_0(_, Rest, _),
        Attributes == cons(adj_ph(np2s({phrase_list(Q)}, preposition("的")), preposition("的")), T),
    };
    // In 關於 歷史 的 書, P is 關於, Before is 歷史 and A2 is 書. Before must be used up as noun phrases, so
    // a preposition followed by a clause is not read here.
    rules.rule("a preposition and noun phrases 的") = {
        Words == cons(single(P), After),
        is_preposition(P, _),
        once({
            is_void("的", _),
            !has_letter("preposition", P, 'a'),
            searchkeystr1_0(After, "的", Before, A2),
            adj_de_cons0(Before),
            phrase_nps_0(L, _, "Preposition Object", Before, nil),
        }),
        ph_adjs_c_0(T, Role, A2, Rest),
        Attributes == cons(adj_phrase(preposition(P), L, preposition("的")), T),
    };
    // 王 經理 的 書: the person's English with "'s", recorded as an adjective, once: the phrases
    // before the person come back to these words again and again, and each copy would give the
    // adjective one answer more.
    rules.rule("a named person and 的 as a possessive") = {
        Words == cons(single(X), cons(single("的"), After)),
        once({
            has_noun_letter(X, 'u'),
            has_noun_letter(X, 'n'),
            once({is_noun(X, E)}),
            text_join(E, "'s", E2),
            add_last_new(is_adjective(X, E2)),
            add_last_new(adj_property0(X, "b")),
        }),
        ph_adjs_c_0(T, Role, After, Rest),
        Attributes == cons(plain_adjective(X), T),
    };
    // 歷史 is written both in the test and in the result, so a second word in the list would need X
    // in the object phrase. No further attributes are read: the noun must follow at once.
    rules.rule("歷史 上 before a noun of M") = {
        Role == "object",
        Words == cons(single(X), cons(single("上"), After)),
        member_0(X, {"歷史"}),
        get_de_0(After, Rest),
        noun_0(N, Rest, _),
        has_noun_letter(N, 'M'),
        Attributes ==
            item_list({adj_phrase(
                preposition(""), preposition_objects({object_phrase(nil, "歷史")}), preposition("上"))}),
    };
    // For 是否 參加 的 問題, Before is 是否 參加, V is 參加, R3 is empty and A2 is 問題. An adverb in front of 是否
    // is moved into the verb phrase. The clause tells what the noun is about, so it is built as a
    // preposition object and not as a relative clause on the noun.
    rules.rule("a whether clause 的") = {
        once({
            is_conj("是否", _),
            is_void("的", _),
            searchkeystr1_0(Words, "的", Before, A2),
            noun_or_adj_0(A2),
            get_adverb_0(D, Before, R1),
            R1 == cons(single("是否"), R2),
            get_verbs0_0(G, V, R2, R3),
            !has_letter("verb", V, 'p'),
        }),
        once({get_VP_rest2_0(Pred, advs({adverb(D)}), G, V, "", "predicator", R3, nil)}),
        ph_adjs_c_0(T, Role, A2, Rest),
        Attributes ==
            cons(adj_ph(preposition_objects({phrase(
                            sub_clause(conjunction("是否"), adverbial(nil), gap(), Pred, preposition("")),
                            function("Preposition Object"))}),
                        preposition("的")),
                 T),
    };
    // The text needs no 的 after X, since the words after it only have to begin with a noun or an
    // adjective; the 的 in the result is supplied.
    rules.rule("對 a noun of M") = {
        Words == cons(single("對"), cons(single(X), After)),
        once({
            has_noun_letter(X, 'M'),
            noun_or_adj_0(After),
        }),
        ph_adjs_c_0(T, Role, After, Rest),
        Attributes ==
            cons(adj_phrase(
                     preposition("對"), preposition_objects({object_phrase(nil, X)}), preposition("的")),
                 T),
    };
    // 產品 設計 論 "the theory of designing products": the noun is the verb's object.
    rules.rule("a verb and its object before 論") = {
        once({
            is_noun("論", _),
            searchkeystr_0(Words, "論", Before, Rest),
        }),
        once({
            one_adjs_0(M, Before, R1),
            noun_0(N, R1, R2),
            has_noun_letter(N, 'g'),
            get_adverb_0(D, R2, R3),
            verb_0(V, R3, nil),
        }),
        Attributes ==
            item_list({adj_ph(
                preposition_objects({participle_np(
                    phrase(vp1(advs({adverb(D)}), plain_verb_group(V), object_of(M, N), adverbial(nil)),
                           function("predicator")),
                    function("Preposition Object"))}),
                preposition("的"))}),
    };
    // 水平 is tested but left in Rest as the head noun. Before other words this rule does not make
    // 相當 an adjective.
    rules.rule("相當 水平") = {
        Words == cons(single("相當"), Rest),
        Rest == cons(single("水平"), _),
        Attributes == item_list({plain_adjective("相當")}),
    };
    // If X is 三十 in 三十 以上 的 數, the phrase has an empty opening preposition, 三十 as its object and
    // 以上 as its closing word. X is a single word, so a number with a measure word after it does
    // not match.
    rules.rule("a number 以上 or 以下 的") = {
        Words == cons(single(X), cons(single(Y), cons(single("的"), After))),
        member_0(Y, {"以上", "以下"}),
        once({has_noun_letter(X, 'b')}),
        ph_adjs_c_0(T, Role, After, Rest),
        Attributes ==
            cons(adj_phrase(preposition(""), preposition_objects({object_phrase(nil, X)}), preposition(Y)),
                 T),
    };
    // In 學生 很 高興 的 表情, N is 學生, D is 很 and J is 高興; the result is 學生 的, then 很 高興. The person
    // becomes a possessive of the head and not the subject of a clause.
    rules.rule("a person, an adverb and an adjective 的") = {
        once({
            one_adjs_0(M, Words, R1),
            noun_0(N, R1, R),
            has_noun_letter(N, 'u'),
        }),
        !real_adj_0(N),
        once({
            get_adverb_0(D, R, R2),
            !has_letter("adverb", D, 'K'),
            adjective_0(J, R2, R3),
            R3 == cons(single("的"), A2),
        }),
        ph_adjs_c_0(T, Role, A2, Rest),
        Attributes == cons(adj_ph(preposition_objects({object_phrase(M, N)}), preposition("的")),
                           cons(adj_ph(advs1({adverb(D)}), adjective(J)), T)),
    };
    // No words are taken, so the noun reader gets both nouns together. The result equals that of
    // the closing "no attributes" rule, but it is offered earlier, ahead of the general adjective
    // rule.
    rules.rule("a place noun before a verbal noun, as subject") = {
        Role == "subject",
        once({
            noun_0(N1, Words, R1),
            has_noun_letter(N1, 'l'),
            !member_0(N1, {"其"}),
            noun_0(N2, R1, _),
        }),
        has_noun_letter(N2, 'c'),
        is_verb(N2, _),
        Attributes == nil,
        Rest == Words,
    };
    // In 城市 之 光, P is 城市 and Rest is 光. The noun has to end the phrase, and 之 一 is refused.
    rules.rule("a noun phrase before 之 and the last noun") = {
        member_0(Role, {"object", "pd_object"}),
        once({
            is_void("之", _),
            searchkeystr1_0(Words, "之", Before, Rest),
            !begins(Rest, {"一"}, _),
            noun_0(_, Rest, R1),
            phrase_end_0(R1),
            one_adjs_0(M, Before, R2),
            noun_0(P, R2, nil),
        }),
        Attributes == item_list({adj_ph(preposition_objects({object_phrase(M, P)}), preposition("的"))}),
    };
    // The general rule of adjective attributes: 很 美麗 的 花 "very beautiful flowers".
    rules.rule("degree adverbs and an adjective") = {
        once({
            adj_adverb_0(A, Words, R1),
            adjective_0(J, R1, R2),
            get_de_0(R2, R),
        }),
        ph_adjs_c1(T, Role, R, Rest),
        Attributes == cons(adj_ph(advs1(A), adjective(J)), T),
    };
    // 任何 and 一個 are merged into one attribute, 任何一個, which gets its own adjective entry and
    // property, so that the two attributes read "either" and "of them". The noun is tested first,
    // so nothing is recorded when none follows. This rule must stay ahead of the general 其中 rule,
    // which drops the word and commits.
    rules.rule("其中 任何 一個 either of them") = {
        Words == cons(single("其中"), cons(single("任何"), cons(single("一個"), Rest))),
        once({
            noun_0(_, Rest, _),
            add_first_new(is_adjective("其中", "either")),
            add_first_new(is_adjective("任何一個", "of them")),
            add_first_new(adj_property0("其中", "e")),
            add_first_new(adj_property0("任何一個", "d")),
        }),
        Attributes == item_list({plain_adjective("其中"), plain_adjective("任何一個")}),
    };
    // The verb modifies the noun without a 的 in the text. In 奪冠 熱門, X is 奪冠 and Rest is 熱門; what
    // follows that noun must pass check_end_0 for the role. The subject is an empty noun phrase
    // here, not gap().
    rules.rule("奪冠 or 出場 before a noun") = {
        Words == cons(single(X), Rest),
        Rest == cons(single(Y), After),
        member_0(X, {"奪冠", "出場"}),
        is_noun(Y, _),
        check_end_0(Role, After),
        adj_clause_constraint_0(sub_clause(conjunction(""),
                                           modify("Noun"),
                                           np2s(nil, function("subject")),
                                           phrase(vp0(advs(nil), plain_verb_group(X), adverbial(nil)),
                                                  function("cls_predicator")),
                                           preposition("的")),
                                Rest,
                                C),
        Attributes == item_list({C}),
    };
    // 其中 is dropped; when the words after it have no reading, the call has none.
    rules.rule("其中 before more words") = {
        Role != "subject",
        Words == cons(single("其中"), After),
        !phrase_end_0(After),
        commit,
        ph_adjs(Attributes, Role, After, Rest),
    };
    // This has no condition of its own and also accepts an empty word list, unless an earlier
    // commit has ended the call. It is what lets a recursive call stop at the head noun with an
    // empty list.
    rules.rule("no attributes") = {
        Attributes == nil,
        Rest == Words,
    };
}

// The order of these calls is the order in which readings are tried, so moving a group changes
// which one a surrounding once keeps.
void define_attribute_reader() {
    Rules<ph_adjs> rules;
    add_readings_without_attributes(rules);
    add_set_phrases_and_titles(rules);
    add_refusals_and_first_adjectives(rules);
    add_word_patterns(rules);
    add_prepositional_frames(rules);
    add_coordinated_and_framed(rules);
    add_quoted_and_keyword_attributes(rules);
    add_comparison_and_possessive_attributes(rules);
    add_noun_phrase_attributes(rules);
    add_relative_clause_attributes(rules);
    add_possessive_attributes(rules);
    add_keyed_relative_clauses(rules);
    add_clause_and_prepositional_attributes(rules);
    // This group has to stay last: it ends with the rule that accepts any words with no
    // attributes, which would otherwise be offered before the readings of the groups placed after
    // it.
    add_quoted_and_closing_attributes(rules);
}

void define_noun_attributes() { define_attribute_reader(); }

}  // namespace talmo::parser::bCEP0
