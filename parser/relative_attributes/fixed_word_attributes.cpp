// Attributes fixed by one or two words and closed by 的: ranges with 到, 上面 and 下面, 包括,
// relative constructions of 準備, 規定, 要求, 平衡, 思考 and 所必須, 使用方面, feelings and
// experiences, attitudes with 對, postpositions before an adjective, and 關係.
#include "parser/relative_attributes/relative_attributes.h"

namespace talmo::parser::bCEP1 {
namespace {

// An of-attribute: 他 的.
Term<Synt> of_attribute(const Term<Synt>& object, const Term<Text>& post) {
    // The caller decides what the object looks like: the rule for 包括 passes a finished np2s whose
    // function is already Preposition Object, while others wrap a single noun phrase in
    // preposition_object first. The post word is usually 的, but the postposition rule passes 中 or
    // 上, so that 生活 中 keeps its own relation instead of becoming a plain of-phrase.
    return adj_ph(object, preposition(post));
}

}  // namespace

// A rule here takes its attribute off the front of Words, then lets adjs_c_0 or null_or_adj_0 read
// further attributes into A1 and puts its own before them. The recursive calls of null_or_adj_0
// come after the fixed words and 的 are removed, so they work on a shorter list. The rules for 感受
// and for a person 對 a noun and an adjective give a closed list with no A1, and the two that end
// in adj_cls_c let that call bind Attributes. The head noun is left in Rest for the caller: a
// noun_0 on Rest merely looks ahead.
void add_fixed_word_attributes(Rules<null_or_adj_0> rules) {
    // Role says where the noun phrase stands and acts as a gate. The rules for 下面, 思考 and 所必須 need
    // object; those for 使用方面, 感受, 對 and the postpositions also accept pd_object; the one with an
    // inner 的 needs Preposition Object. The rest accept whatever role they get. When Role is
    // handed on to null_or_adj_0, the following attributes pass the same gates, whereas adjs_c_0
    // is called without it.
    auto [Attributes, Role, Words, Rest] = rules.arguments();
    // Head receives the head word of the phrase just read, so the letter and constraint tests on
    // it must follow that read. In the 規定 rule V is the search word and V2 the verb that vp_0
    // really found; comparing V2 with 規定 rejects a clause built on another verb. K means something
    // else from rule to rule: 思考 joined with 的 gives 思考的, 的 joined with 感受 gives 的感受, and with an
    // inner 的 it is the closing word itself.
    TextVar W1, W2, W3, V, V1, V2, Head, Adv1, Adv2, A, N, N2, K, D, X, P;
    // The searches whose name has a 1 drop the key from the second part; those without it leave
    // the key at the front, which is why the 感受 rule still has to take 的 off After. Passing nil as
    // the remainder forces a reader to use up its part. In 對 質量 要求 高 的 產品 the split at 要求 gives
    // Before 對 質量 and After 高 的 產品; 質量 is read from B1, 高 leaves R2 as 的 產品, and T is 產品.
    SenlistVar T, R1, R2, R3, R4, R5, R6, Before, After, After1, After2, B1, B2, Middle, M1, Words1, Words2;
    // In the 要求 rule Mods and MoreNPs come from taking Objects apart again. The adjective found
    // after the verb is put in front of Mods, so 質量 要求 高 is rebuilt as 要求 with the object "high
    // quality", and further objects in MoreNPs stay as they were. Adv1 stays with that adjective
    // and Adv2 goes to the verb; swapping them would change the meaning. The add_first_new call
    // stands after the constraints and the noun lookup, so a match that fails there adds nothing.
    SyntListVar A1, Mods, MoreNPs, Advs, Advs2;
    // Person is read first but placed later: in 他 對 工作 熱心 的 態度 the list starts with 對 工作, then 他
    // 的, then 熱心, while Rest is 態度. For 所必須, the verb at the front and the words up to 所必須 form
    // VP; with 生產 所必須 的 材料 V1 is 生產, Before is empty and VP becomes the participle after "for"
    // inside a passive clause. In the inner 的 rule Adv, AdvTerm1 and Advs2 are joined in the order
    // they were read, before and after the subject.
    SyntVar NP, NP1, NP2, NPs, VP, Objects, Subjects, Adv, AdvTerm1, Verbs, Person, Targets;

    // 北京 到 上海 的 火車: "the train from Beijing to Shanghai".
    rules.rule("a range with 到") = {
        Words == cons(single(W1), cons(single("到"), cons(single(W3), cons(single("的"), T)))),
        has_noun_letter(W1, 'L'),
        has_noun_letter(W3, 'L'),
        adjs_c_0(A1, T, Rest),
        Attributes ==
            cons(adj_phrase(preposition(""),
                            preposition_object(phrase(phrase_list({noun(W1), preposition("到"), noun(W3)}),
                                                      function("Preposition Object"))),
                            preposition("的")),
                 A1),
    };
    // The place word must be the very first word and 的 the second. In 下面 的 問題 W1 is 下面, T is 問題,
    // and 下面 becomes a bare adjective without adverbs. The 的 is consumed but not stored in the
    // attribute, unlike in of_attribute, so nothing later sees an of-phrase here.
    rules.rule("下面 or 上面 的") = {
        Role == "object",
        Words == cons(single(W1), cons(single("的"), T)),
        member_0(W1, {"下面", "上面"}),
        adjs_c_0(A1, T, Rest),
        Attributes == cons(adj_ph(advs1(nil), adjective(W1)), A1),
    };
    // 水果 包括 蘋果 的 價格: "the price of fruit including apples".
    rules.rule("包括 between two noun phrases") = {
        is_verb("包括", _),
        searchkeystr1_0(Words, "的", Before, After),
        searchkeystr1_0(Before, "包括", B1, B2),
        np_0(NP1, "Preposition Object", _, B1, nil),
        np_0(NP2, "Preposition Object", _, B2, nil),
        adjs_c_0(A1, After, Rest),
        Attributes ==
            cons(of_attribute(
                     np2s({phrase_list({NP1, eng("including"), NP2})}, function("Preposition Object")), "的"),
                 A1),
    };
    // 我們 學校 的 老師: "our teachers at school".
    rules.rule("a pronoun and a place") = {
        Words == cons(single(W1), cons(single(W2), cons(single("的"), T))),
        member_0(W1, {"我", "你", "他", "她", "我們", "你們", "他們", "她們"}),
        has_noun_letter(W2, 'M'),
        null_or_adj_0(A1, Role, T, Rest),
        Attributes ==
            cons(adj_ph(advs1(nil), adjective(W1)),
                 cons(adj_phrase(preposition("在"), word_np(W2, "Preposition Object"), preposition("")), A1)),
    };
    // 準備 出版 的 書: "the book that is prepared to publish".
    rules.rule("準備 V 的") = {
        Words == cons(single("準備"), cons(single(W2), cons(single("的"), T))),
        vt(W2),
        null_or_adj_0(A1, Role, T, Rest),
        Attributes ==
            cons(clause_for(
                     "",
                     "Noun",
                     no_subject(),
                     phrase(vp1(advs(nil),
                                plain_verb_group("準備"),
                                np2s({infinitive(
                                         vp2s({phrase(vp0(advs(nil), plain_verb_group(W2), adverbial(nil)),
                                                      function("predicator"))},
                                              "predicator"),
                                         function("object"))},
                                     function("object")),
                                adverbial(nil)),
                            function("predicator"))),
                 A1),
    };
    // 政府 規定 的 價格: "the price that the government stipulates".
    rules.rule("a subject 規定 的") = {
        member1_2(V, {"規定"}),
        is_verb(V, _),
        vt(V),
        is_void("的", _),
        searchkeystr1_0(Words, "的", Before, After),
        once({
            nps_0(NPs, Head, "subject", Before, R1),
            has_noun_letter(Head, 'l'),
            vp_0(VP, Head, V2, "predicator", R1, nil),
            V2 == "規定",
        }),
        null_or_adj_0(A1, Role, After, Rest),
        Attributes == cons(clause_for("", "Noun", NPs, VP), A1),
    };
    // 對 質量 要求 高 的 產品: "products that require high quality".
    rules.rule("an object 要求 an adjective 的") = {
        once({
            member1_2(V, {"要求"}),
            is_verb(V, _),
            is_void("的", _),
            searchkeystr1_0(Words, V, Before, After),
            get_adverb_0(Adv1, After, R1),
            !has_letter("adverb", Adv1, 'K'),
            adjective_0(A, R1, R2),
            R2 == cons(single("的"), T),
            rid_of_dui(Before, B1),
            nps_0(Objects, Head, "object", B1, R3),
            get_adverb_0(Adv2, R3, nil),
        }),
        verb_object_constraint_0("要求", Head),
        adj_noun_constraint_0(A, Head),
        has_noun_letter(Head, 'g'),
        adjs_c_0(A1, T, Rest),
        noun_0(N, Rest, _),
        Objects == np2s(cons(phrase(noun_phrase(adjs(Mods, _), noun(Head)), _), MoreNPs), _),
        add_first_new(adv_property0(Adv2, "d")),
        Attributes ==
            cons(adj_ph(sub_clause(
                            conjunction(""),
                            modify(N),
                            no_subject(),
                            phrase(vp1(advs({adverb(Adv2)}),
                                       plain_verb_group("要求"),
                                       np2s(cons(phrase(noun_phrase(adjs(cons(adj_ph(advs1({adverb(Adv1)}),
                                                                                     adjective(A)),
                                                                              Mods),
                                                                         modify(Head)),
                                                                    noun(Head)),
                                                        function("object")),
                                                 MoreNPs),
                                            function("object")),
                                       adverbial(nil)),
                                   function("predicator")),
                            preposition("的")),
                        modify(N)),
                 A1),
    };
    // 平衡 directly followed by 的 is refused, because then there would be no verb phrase to read
    // after it. Otherwise get_vp_rest0 builds VP from the words after 平衡, with an empty subject
    // head. The same emptiness is passed to adj_cls_c as a noun phrase list with nil and a head of
    // "", and the two must agree. That call reads the closing part and binds Attributes and Rest
    // itself, so there is no A1 here. The last noun_0 makes the match fail unless a noun starts
    // Rest.
    rules.rule("平衡 and its verb phrase") = {
        Words == cons(single("平衡"), T),
        !begins(T, {"的"}, _),
        get_vp_rest0(VP, advs(nil), plain_verb_group("平衡"), "平衡", "", "cls_predicator", T, R1),
        rid_of_cheng(R1, Words2),
        adj_cls_c(Attributes, np2s(nil, function("cls_subject")), VP, "", "平衡", Role, Words2, Rest),
        noun_0(_, Rest, _),
    };
    // 大家 思考 的 問題: "the question that everybody thinks about".
    rules.rule("a subject 思考 的") = {
        Role == "object",
        noun_or_adj_0(Words),
        member1_2(V, {"思考"}),
        is_void("的", _),
        text_join(V, "的", K),
        searchkeystr1_0(Words, K, Before, After),
        adjs_c_0(A1, After, Rest),
        noun_0(N, Rest, _),
        nps0_0(Subjects, Head, "subject", Before, R1),
        subject_constraint_0(Head, "思考"),
        get_adverbs0_0(Advs, R1, nil),
        Attributes == cons(adj_ph(sub_clause(conjunction(""),
                                             modify(N),
                                             Subjects,
                                             phrase(vp0(advs(Advs), plain_verb_group("思考"), adverbial(nil)),
                                                    function("predicator")),
                                             preposition("的")),
                                  modify(N)),
                           A1),
    };
    // 生產 所必須 的 材料: "the material that is needed for production".
    rules.rule("V … 所必須 的") = {
        Role == "object",
        member1_2(V, {"所必須"}),
        is_verb(V, _),
        verb_0(V1, Words, Words1),
        searchkeystr1_0(Words1, "所必須", Before, After),
        After == cons(single(D), T),
        member_0(D, {"的", "之"}),
        get_VP_rest_0(VP, advs(nil), plain_verb_group(V1), V1, "", "predicator", Before, nil),
        adjs_c_0(A1, T, Rest),
        Attributes ==
            cons(clause_for("",
                            "Noun",
                            no_subject(),
                            phrase(passive_voice(
                                       auxiliary("是"),
                                       advs(nil),
                                       plain_verb_group("所必須"),
                                       adverbial({adv(
                                           prep_item("for",
                                                     np2s({participle_np(VP, function("Preposition Object"))},
                                                          function("Preposition Object"))),
                                           modify("所必須"))})),
                                   function("predicator"))),
                 A1),
    };
    // 電腦 使用方面 的 問題: "questions in the aspect of using computers".
    rules.rule("X 使用方面 的") = {
        member_0(Role, {"object", "pd_object"}),
        once({
            is_verb("使用", _),
            is_noun("方面", _),
            searchkey1_0(Words, "使用方面", Before, After),
            After == cons(single("的"), T),
            nps0_0(Objects, Head, "object", Before, nil),
        }),
        verb_object_constraint_0("使用", Head),
        adjs_c_0(A1, T, Rest),
        Attributes ==
            cons(adj_phrase(preposition("in the aspect of"),
                            np2s({participle_np(
                                     phrase(vp1(advs(nil), plain_verb_group("使用"), Objects, adverbial(nil)),
                                            function("predicator")),
                                     function("Preposition Object"))},
                                 function("Preposition Object")),
                            preposition("")),
                 A1),
    };
    // The first 之 closes the construction; it reaches the closing reader as 的.
    rules.rule("a relative construction with an inner 的") = {
        Role == "Preposition Object",
        once({
            member1_2(K, {"之", "的"}),
            searchkeystr1_0(Words, K, Before, After),
            searchkeystr_0(Before, "的", _, _),
            null_or_advs_0(Adv, Before, R1),
            nps_0(Subjects, Head, "subject", R1, R2),
            Head != "一個",
            !has_noun_letter(Head, 'q'),
            cls_advs1(Head, AdvTerm1, R2, R3),
            cls_advs1_c(Advs2, R3, R4),
            get_verbs0_0(Verbs, V, R4, R5),
            get_vp_rest0(
                VP, advs(cons(Adv, cons(AdvTerm1, Advs2))), Verbs, V, Head, "cls_predicator", R5, R6),
        }),
        R6 == nil,
        adj_cls_c(Attributes, Subjects, VP, Head, V, "Preposition Object", cons(single("的"), After), Rest),
    };
    // 他 的 感受: "his feeling"; the words from 感受 on stay for the head noun.
    rules.rule("X 的 感受") = {
        member_0(Role, {"object", "pd_object"}),
        once({
            member1_2(N, {"感受", "經歷", "經驗"}),
            is_noun(N, _),
            is_void("的", _),
            text_join("的", N, K),
            searchkey_0(Words, K, Before, After),
            np0_0(NP, "object", Head, Before, nil),
        }),
        has_noun_letter(Head, 'l'),
        After == cons(single("的"), Rest),
        Attributes == items({of_attribute(preposition_object(NP), "的")}),
    };
    // 他 對 工作 熱心 的 態度: "his enthusiastic attitude towards work".
    rules.rule("a person 對 a noun and an adjective 的") = {
        member_0(Role, {"object", "pd_object"}),
        noun_or_adj_0(Words),
        once({
            is_preposition("對", _),
            is_void("的", _),
            searchkeystr1_0(Words, "對", Before, After1),
            np_0(Person, "Preposition Object", Head, Before, nil),
        }),
        once({
            has_noun_letter(Head, 'u'),
            searchkeystr1_0(After1, "的", Middle, Rest),
            noun_0(_, Rest, _),
            one_adjs_0(Mods, Middle, M1),
            noun_0(N2, M1, R2),
            R2 == cons(single(X), nil),
            is_adjective(X, _),
        }),
        Attributes ==
            items({adj_phrase(preposition("對"),
                              preposition_object(phrase(noun_phrase(adjs(Mods, modify(N2)), noun(N2)),
                                                        function("Preposition Object"))),
                              preposition("")),
                   of_attribute(preposition_object(Person), "的"),
                   adj_ph(advs1(nil), adjective(X))}),
    };
    // This covers the case without an adjective after the noun: 他 對 工作 的 態度 gives Before 他, After1
    // 工作 的 態度, Middle 工作 and After2 態度. Targets must use up Middle completely. It is read as a
    // Preposition Object already, so it goes into the phrase without a wrapper, while Person needs
    // preposition_object. Here Person must also pass adjective_cons_0, and further attributes may
    // follow 的 because After2 goes on to adjs_c_0; the preceding rule stops at its three
    // attributes.
    rules.rule("a person 對 noun phrases 的") = {
        member_0(Role, {"object", "pd_object"}),
        once({
            is_preposition("對", _),
            is_void("的", _),
            searchkeystr1_0(Words, "對", Before, After1),
            np_0(Person, "Preposition Object", Head, Before, nil),
        }),
        once({
            adjective_cons_0(Person),
            has_noun_letter(Head, 'u'),
            searchkeystr1_0(After1, "的", Middle, After2),
            nps_0(Targets, _, "Preposition Object", Middle, nil),
        }),
        adjs_c_0(A1, After2, Rest),
        Attributes == cons(adj_phrase(preposition("對"), Targets, preposition("")),
                           cons(of_attribute(preposition_object(Person), "的"), A1)),
    };
    // 生活 中 重要 的 事: the postposition closes the noun phrase before the adjective.
    rules.rule("a postposition before an adjective") = {
        member_0(Role, {"object", "pd_object"}),
        once({
            noun_or_adj_0(Words),
            member1_2(P, {"中", "上"}),
            is_preposition(P, _),
            searchkeystr1_0(Words, P, Before, After),
            adjective_0(_, After, _),
            np_0(NP, "Preposition Object", _, Before, nil),
        }),
        adjs_c_0(A1, After, Rest),
        Attributes == cons(of_attribute(preposition_object(NP), P), A1),
    };
    // 貿易 關係 的 發展: "the development of trade relations".
    rules.rule("X 關係 的") = {
        once({
            is_noun("關係", _),
            !begins(Words, {"關係"}, _),
            searchkeystr1_0(Words, "關係", Before, After),
            noun_or_adj_0(After),
            ph_adjs_c_0(Mods, "Preposition Object", Before, nil),
        }),
        adjs_c_0(A1, After, Rest),
        noun_0(_, Rest, _),
        Attributes ==
            cons(of_attribute(preposition_object(phrase(noun_phrase(adjs(Mods, modify("關係")), noun("關係")),
                                                        function("Preposition Object"))),
                              "的"),
                 A1),
    };
}

}  // namespace talmo::parser::bCEP1
