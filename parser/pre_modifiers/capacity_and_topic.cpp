// Capacity, topic and general prepositional attributes: 身為 教師 的 他 "he, as a teacher", 作為
// 試點 的 政策, 素有 "天府之國" 之稱 的 四川, 與 環境 相關 的 問題, 對 中國 的 政策.
#include "parser/pre_modifiers/modifier_groups.h"

namespace talmo::parser::bCEP1 {

// The rules here share a shape: an opening word, a phrase, often a closing word, then the
// attributes that follow. Where a search has cut out the middle, the phrase parser has to reach
// nil, so a stray word makes the rule fail instead of being lost. Tests on the head noun come
// after the call that binds Rest, because only then is it known where the noun stands.
void add_capacity_and_topic(Rules<null_or_adj_0> rules) {
    auto [Attributes, Role, Words, Rest] = rules.arguments();
    TextVar P, Head, N, W1, C1, C2, K, Post;
    SyntVar NPs, NP, NP1, NP2, PNPs, VP, Attr;
    SyntListVar Attributes1;
    SenlistVar After, Before, Words1, Words2, Words3, Words4, R1, R2;

    // The pronoun must directly follow the 的, so no other attributes are read and Rest still
    // begins with it. In 身為 教師 的 他, Before is 教師 and Rest is 他. The noun inside the frame must
    // have the letter 'u', as a person noun does.
    rules.rule("身為 a person 的 before a pronoun") = {
        in_list(Role, {"subject", "object"}),
        Words == cons(single("身為"), After),
        is_void("的", _),
        member1_2(P, {"他", "她", "我"}),
        is_noun(P, _),
        searchkeystr1_0(After, "的", Before, Rest),
        Rest == cons(single(P), _),
        nps0_0(NPs, Head, "Preposition Object", Before, nil),
        has_noun_letter(Head, 'u'),
        Attributes == item_list({adj_phrase(preposition("身為"), NPs, preposition(""))}),
    };
    // Here attributes may stand between the 的 and the head: 身為 教師 的 年輕 父親 leaves 年輕 in Attributes1
    // and 父親 in Rest. The test on N is outside the once, so it can reject the reading but cannot
    // ask for another split.
    rules.rule("身為 a person 的 before a person") = {
        Words == cons(single("身為"), After),
        once({
            searchkeystr1_0(After, "的", Before, R1),
            np0_0(NP, "Preposition Object", Head, Before, nil),
            has_noun_letter(Head, 'u'),
            adjs_c_0(Attributes1, R1, Rest),
        }),
        noun_0(N, Rest, _),
        has_noun_letter(N, 'u'),
        Attributes ==
            cons(adj_phrase(preposition("身為"), preposition_object(NP), preposition("")), Attributes1),
    };
    // get_verbs0_0 is only a probe that a verb group opens the phrase; its results are dropped and
    // participle_nps_0 reads the same words again from the start. In 關於 保護 環境 的 法律, Before is 保護
    // 環境 and R1 is 法律.
    rules.rule("關於 verb phrases 的") = {
        Role == "object",
        Words == cons(single("關於"), After),
        once({get_verbs0_0(_, _, After, _)}),
        searchkey1_0(After, "的", Before, R1),
        participle_nps_0(PNPs, "Preposition Object", Before, nil),
        adjs_c_0(Attributes1, R1, Rest),
        Attributes == cons(adj_phrase(preposition("關於"), PNPs, preposition("")), Attributes1),
    };
    // Nothing is searched for: participle_nps_0 itself decides where the verb phrases end, and
    // get_de_0 goes on from there. In 作為 改善 民生 的 重要 措施, the phrase is 改善 民生, Attributes1 holds 重要,
    // and 措施 passes the test on N while staying in Rest.
    rules.rule("作為 verb phrases before 政策 or 措施") = {
        Role == "object",
        Words == cons(single("作為"), After),
        once({
            get_verbs0_0(_, _, After, _),
            participle_nps_0(PNPs, "Preposition Object", After, Words1),
            get_de_0(Words1, Words2),
            adjs_c_0(Attributes1, Words2, Rest),
        }),
        noun_0(N, Rest, _),
        in_list(N, {"政策", "措施"}),
        Attributes == cons(adj_phrase(preposition("作為"), PNPs, preposition("")), Attributes1),
    };
    // 素有 "天府之國" 之稱 的 四川 "Sichuan, known as the land of abundance".
    rules.rule("有 or 素有 ... 之稱 的") = {
        Words == cons(single(W1), After),
        in_list(W1, {"有", "素有"}),
        is_preposition("之稱", _),
        searchkeystr1_0(After, "之稱", Before, R1),
        R1 == cons(single("的"), R2),
        nps0_0(NPs, _, "Preposition Object", Before, nil),
        adjs_c_0(Attributes1, R2, Rest),
        Attributes == cons(adj_phrase(preposition(""), NPs, preposition("之稱")), Attributes1),
    };
    // The search runs over Words, not over what follows 有關, so 有關 is part of the noun phrase and
    // np0_0 has to accept it. 有關 報告 中 的 數字 gives 有關 報告 as Before and 數字 as R1; the attribute has
    // an empty preposition and closes with 中.
    rules.rule("有關 ... 中") = {
        Words == cons(single("有關"), _),
        member1_2(K, {"中"}),
        searchkeystr1_0(Words, K, Before, After),
        np0_0(NP, "Preposition Object", _, Before, nil),
        get_de_0(After, R1),
        null_or_adj_0(Attributes1, Role, R1, Rest),
        Attributes ==
            cons(adj_phrase(preposition(""), preposition_object(NP), preposition("中")), Attributes1),
    };
    // Both verbs become the preposition "to", so the letter 'm' on the head matters: 去 北京 的 火車
    // fits if 北京 has it, while 上 with an object that is no place must not be read as going there.
    rules.rule("去 or 上 a place 的") = {
        Words == cons(single(W1), After),
        in_list(W1, {"去", "上"}),
        is_void("的", _),
        searchkeystr1_0(After, "的", Before, R1),
        np_0(NP, "Preposition Object", Head, Before, nil),
        has_noun_letter(Head, 'm'),
        null_or_adj_c(Attributes1, Role, R1, Rest),
        Attributes ==
            cons(adj_phrase(preposition("to"), preposition_object(NP), preposition("的")), Attributes1),
    };
    // In 與 環境 以及 與 健康 相關 的 問題, Before is 環境 以及 與 健康, NP1 is 環境, C1 is 以及, C2 is 與 and NP2 is 健康.
    // C2 is dropped, since one preposition W1 governs both objects joined by "and". The noun after
    // the frame must also end its phrase, which is checked before either object is parsed.
    rules.rule("與 X 以及 與 Y 相關 的") = {
        Words == cons(single(W1), After),
        in_list(W1, {"與", "和", "跟", "如"}),
        is_preposition("相關", _),
        is_void("的", _),
        once({
            searchkey1_0(After, "相關的", Before, R1),
            adjs_c_0(Attributes1, R1, Rest),
            noun_0(_, Rest, R2),
            phrase_end_0(R2),
            np_0(NP1, "Preposition Object", _, Before, Words1),
            get_comma_0(Words1, Words2),
            Words2 == cons(single(C1), cons(single(C2), Words3)),
            in_list(C1, {"以及", "和"}),
            in_list(C2, {"與", "跟", "和"}),
        }),
        np_0(NP2, "Preposition Object", _, Words3, nil),
        Attributes == cons(adj_phrase(preposition(W1),
                                      preposition_objects({NP1, conjunction("and"), NP2}),
                                      preposition("相關")),
                           Attributes1),
    };
    // R2 is tested after the once, not passed in as nil, so only the first reading of the verb
    // phrase counts: if it leaves words over, the rule fails. The attribute is made last, because
    // adj_clause_constraint_0 needs Rest, with the head noun, to turn the clause into Attr. In 用於
    // 治療 感冒 的 藥物, Rest would start with 藥物.
    rules.rule("用於 a verb phrase 的, as a relative clause") = {
        Role == "object",
        Words == cons(single("用於"), After),
        once({
            vp_begin(After),
            is_void("的", _),
            searchkeystr1_0(After, "的", Before, R1),
            get_VP_rest1_0(VP, advs(nil), plain_verb_group("用於"), "用於", "", "predicator", Before, R2),
        }),
        R2 == nil,
        ph_adjs_c_0(Attributes1, "object", R1, Rest),
        adj_clause_constraint_0(relative_clause(gap(), vp2s({VP}, "cls_predicator")), Rest, Attr),
        Attributes == cons(Attr, Attributes1),
    };
    // The closing word found, 後 or 之後, is kept in K and goes into the attribute. Whatever the noun
    // phrases leave before it must be used up by get_de_0, so nothing but a 的 can stand there. R1
    // starts after K.
    rules.rule("繼 ... 後") = {
        Words == cons(single("繼"), After),
        once({
            member1_2(K, {"後", "之後"}),
            searchkeystr1_0(After, K, Before, R1),
            nps0_0(NPs, _, "Preposition Object", Before, R2),
            get_de_0(R2, nil),
        }),
        null_or_adj_0(Attributes1, Role, R1, Rest),
        Attributes == cons(adj_phrase(preposition("繼"), NPs, preposition(K)), Attributes1),
    };
    // 對 中國 的 政策 "the policy towards China": the preposition and its closing word stay Chinese.
    rules.rule("a preposition, its noun phrases and a closing word") = {
        once({
            preposition0_0("adj", P, Words, Words1),
            multi_cons(P, Words1),
        }),
        nps0_0(NPs, Head, "Preposition Object", Words1, Words2),
        Words2 == cons<Senlist>(_, _),
        rid_of_du(P, Words2, Words3),
        !in_list(Head, {"這", "那", "投降", "件"}),
        take_prep1(Head, P, Post, Words3, Words4),
        cls_advp_cons(Post, Words4),
        !in_list(Head, {"不同", "存在"}),
        Post != "以上級別",
        pronoun_adj_cons_0(P, Head, Words3),
        adj_prep_obj_cons(P, Post, Head),
        null_or_adj_0(Attributes1, Role, Words4, Rest),
        noun_0(N, Rest, _),
        noun_prep_constraint(P, Post, Head, N),
        Attributes == cons(adj_phrase(preposition(P), NPs, preposition(Post)), Attributes1),
    };
    // 正 在 發展 中 的 ...: the adverb and 在 change places; 在 在 would come back to itself.
    rules.rule("an adverb before 在 and a verb phrase") = {
        Words == cons(single(W1), cons(single("在"), After)),
        W1 != "在",
        once({
            is_adverb(W1, _),
            !is_adjective(W1, _),
            vp_begin(After),
        }),
        null_or_adj_0(Attributes, Role, cons(single("在"), cons(single(W1), After)), Rest),
    };
    // The key includes the 的, so R1 starts at the words after it while the attribute records 方面
    // alone. In 在 保護 環境 方面 的 經驗, Before is 保護 環境, read as participles because it is a verb phrase,
    // and R1 is 經驗.
    rules.rule("在 verb phrases 方面的") = {
        Words == cons(single("在"), After),
        is_preposition("方面", _),
        searchkey1_0(After, "方面的", Before, R1),
        participle_nps_0(PNPs, "Preposition Object", Before, nil),
        rid_of_deng_0(R1, R2),
        adjs_c_0(Attributes1, R2, Rest),
        Attributes == cons(adj_phrase(preposition("在"), PNPs, preposition("方面")), Attributes1),
    };
    // 解決 辦法 "the way of solving": the verb is a participle and the method word the head.
    rules.rule("a verb before 方法 and its kin") = {
        !in_list(Role, {"cls_subject", "cls_object", "adv_object", "vp_object"}),
        Words == cons(single(W1), Rest),
        Rest == cons(single(C2), _),
        in_list(C2, {"法", "方法", "辦法", "方式", "過程"}),
        is_verb(W1, _),
        !is_adjective(W1, _),
        !in_list(W1, {"使", "令", "讓"}),
        commit,
        Attributes ==
            item_list({adj_phrase(
                preposition(""),
                preposition_objects({participle_np(
                    phrase(vp0(advs(nil), plain_verb_group(W1), adverbial(nil)), function("predicator")),
                    function("attribute"))}),
                preposition("的"))}),
    };
}

}  // namespace talmo::parser::bCEP1
