// Relative clauses, participles and 關係 before the head: 開會 時的 情況 "the situation when the
// meeting is held", 負責 的 人 "the person who is responsible", 建 國 的 初期, 需要 幫助 的 人.
#include "parser/noun_attributes/attribute_groups.h"

namespace talmo::parser::bCEP0 {

// Builds attributes that contain a verb or a relation: most rules wrap a verb phrase in a
// sub_clause whose subject is written out, empty or a gap() that the head noun fills, while 建 國
// becomes a participle and 關係 a plain noun phrase. The key words are found first and the parts
// around them parsed afterwards, so a text without the key fails early. Most rules settle on one
// parse with once; the rule for 誠意 and 提案 does not, and it passes its clause through
// adj_clause_constraint_0 together with the head before returning it.
void add_relative_clause_attributes(Rules<ph_adjs> rules) {
    auto [Attributes, Role, Words, Rest] = rules.arguments();
    TextVar V, C, K, H, N, D, Hw;
    SyntVar P, S1, G, Clause;
    SyntListVar M, T, Advs;
    SenlistVar After, Before, A2, BeforeAndVerb, R, R1, R2, R3;

    // Before must be a verb phrase to its last word, and it gets an empty subject. For 開會 時的 情況,
    // Before is { 開會 } and After is { 情況 }. The head is not read in this rule, so the clause
    // modifies the general "Noun" and not a particular word.
    rules.rule("a verb phrase before 時的, as when") = {
        in_list(Role, {"subject", "object", "pd_object"}),
        once({
            is_preposition("時", _),
            is_void("的", _),
            searchkeystr1_0(Words, "時的", Before, After),
            ph_vp_0(P, V, "", "predicator", Before, nil),
        }),
        !has_letter("verb", V, 'p'),
        one_adjs_0(M, After, R),
        Attributes == cons(adj_ph(sub_clause(conjunction("when"),
                                             modify("Noun"),
                                             np2s(nil, function("subject")),
                                             P,
                                             preposition("")),
                                  modify("Noun")),
                           M),
        Rest == R,
    };
    // Two clauses share one head here. In 其 公司 生產 的 或 銷售 的 產品 the key is 的或, Before is { 公司, 生產 }
    // and A2 starts at 銷售. 其 is put back in front of Before so that it is read as part of the
    // subject, and exactly one verb, 生產, must be left over. 或 is put back in front of A2 because
    // adj_cls_c0 reads the second clause together with its conjunction.
    rules.rule("a clause on 其 before 或者 or 或, after an object") = {
        Role == "object",
        Words == cons(single("其"), After),
        once({
            is_void("的", _),
            member1_2(C, {"或者", "或"}),
            is_conj(C, _),
            text_join("的", C, K),
            searchkeystr1_0(After, K, Before, A2),
            simple_np_0(S1, H, "cls_subject", cons(single("其"), Before), R1),
            R1 == cons(single(V), nil),
            vt(V),
        }),
        subject_constraint_0(H, V),
        adj_cls_c0(T, "Preposition Object", cons(single(C), A2), Rest),
        Attributes == cons(adj_ph(sub_clause(conjunction(""),
                                             modify("Noun"),
                                             np2s({S1}, function("cls_subject")),
                                             phrase(vp0(advs(nil), plain_verb_group(V), adverbial(nil)),
                                                    function("cls_predicator")),
                                             preposition("的")),
                                  modify("Noun")),
                           T),
    };
    // The search for V joined to 的 takes the verb out of the text, so it is added again behind
    // Before, and phrase_advs_0 must then leave just that verb. In 主要 負責 的 人, { 主要 } becomes { 主要,
    // 負責 }, 主要 goes into Advs and R1 is { 負責 }. Any words before the verb that are not adverbials
    // make the rule fail. The head N is read first because "who" needs a noun with the letter u.
    rules.rule("負責, 任職 or 工作 的 before a person, as who") = {
        in_list(Role, {"subject", "object", "pd_object"}),
        once({
            member1_2(V, {"負責", "任職", "工作"}),
            is_verb(V, _),
            text_join(V, "的", K),
            searchkeystr1_0(Words, K, Before, After),
            ph_adjs_c_0(T, Role, After, Rest),
            noun_0(N, Rest, _),
        }),
        has_noun_letter(N, 'u'),
        join_lists<Sen>(Before, plain_words({V}, nil), BeforeAndVerb),
        phrase_advs_0(Advs, BeforeAndVerb, R1),
        R1 == plain_words({V}, nil),
        Attributes == cons(adj_ph(sub_clause(conjunction("who"),
                                             modify(N),
                                             gap(),
                                             phrase(vp0(advs(Advs), plain_verb_group(V), adverbial(nil)),
                                                    function("predicator")),
                                             preposition("的")),
                                  modify(N)),
                           T),
    };
    // N is read only to test its letter; the result keeps R as Rest, so the time noun is still
    // there as the head. Without that test, 建 國 before any other noun would become a participle
    // too.
    rules.rule("建 國 before a time noun") = {
        Words == cons(single("建"), cons(single("國"), After)),
        once({
            get_de_0(After, A2),
            one_adjs_0(M, A2, R),
            noun_0(N, R, _),
            has_noun_letter(N, 'a'),
        }),
        Attributes == cons(adj_ph(preposition_objects({participle_np(
                                      phrase(vp1(advs(nil),
                                                 plain_verb_group("建"),
                                                 np2s({bare_noun_phrase("國", "object")}, function("object")),
                                                 adverbial(nil)),
                                             function("predicator")),
                                      function("Preposition Object"))}),
                                  preposition("的")),
                           M),
        Rest == R,
    };
    // Every reading of the verb phrase stays open to the caller.
    rules.rule("a verb phrase before 誠意 or 提案") = {
        Role == "object",
        member1_2(Hw, {"誠意", "提案"}),
        is_noun(Hw, _),
        searchkeystr_0(Words, Hw, Before, Rest),
        get_verbs0_0(G, V, Before, R1),
        !has_letter("verb", V, 'p'),
        get_VP_rest1_0(P, advs(nil), G, V, "", "cls_predicator", R1, nil),
        adj_clause_constraint_0(
            sub_clause(conjunction(""), modify("Noun"), gap(), P, preposition("的")), Rest, Clause),
        Attributes == item_list({Clause}),
    };
    // For 需要 幫助 的 人, N is 幫助, R3 is { 人 }, T is nil and Rest is { 人 }. 幫助 becomes the object of
    // 需要, and the gap stands for the subject, which is the head: the person needs the help.
    rules.rule("需要 a noun 的") = {
        in_list(Role, {"subject", "object", "pd_object"}),
        Words == cons(single("需要"), After),
        once({
            one_adjs_0(M, After, R1),
            noun_0(N, R1, R2),
            R2 == cons(single(D), R3),
            in_list(D, {"的", "之"}),
            ph_adjs_c_0(T, Role, R3, Rest),
            noun_0(_, Rest, _),
        }),
        Attributes == cons(adj_ph(sub_clause(conjunction(""),
                                             modify("Noun"),
                                             gap(),
                                             phrase(vp1(advs(nil),
                                                        plain_verb_group("需要"),
                                                        np2s({phrase(noun_phrase(adjs(M, modify(N)), noun(N)),
                                                                     function("object"))},
                                                             function("object")),
                                                        adverbial(nil)),
                                                    function("cls_predicator")),
                                             preposition("的")),
                                  modify("noun")),
                           T),
    };
    // Something has to stand before 關係, and all of it must be read as attributes of 關係, since that
    // parse ends in nil. In 兩國 關係 問題, M comes from 兩國, After is { 問題 }, and the result is "of the
    // relations" before 問題. After must begin with a noun or an adjective, so this rule is not
    // meant for 關係 with 的 right behind it.
    rules.rule("attributes ending in 關係") = {
        once({
            is_noun("關係", _),
            !begins(Words, {"關係"}, _),
            searchkeystr1_0(Words, "關係", Before, After),
            noun_or_adj_0(After),
            ph_adjs_c_0(M, "Preposition Object", Before, nil),
        }),
        ph_adjs_c_0(T, Role, After, Rest),
        noun_0(_, Rest, _),
        Attributes == cons(adj_ph(preposition_objects({object_phrase(M, "關係")}), preposition("的")), T),
    };
}

}  // namespace talmo::parser::bCEP0
