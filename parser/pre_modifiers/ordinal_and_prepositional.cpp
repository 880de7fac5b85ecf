// Ordinal and prepositional attributes: 被 選 為 第一個 ..., 很多 朋友 的 書, 他 在 北京 的 家
// "his home in Beijing", 在 生產 中 的 作用 "the role in production", 關於 環境 的 報告.
#include "parser/pre_modifiers/modifier_groups.h"

namespace talmo::parser::bCEP1 {
namespace {

// Used by the possessor rules for 在 and for 關於 or 有關 to turn down a bare pronoun as possessor. The
// rule for a 在 verb phrase has its own list, which adds 貴公司 and 敝公司.
Term<Strlist> personal_pronouns() {
    return {"我", "你", "他", "她", "它", "我們", "你們", "他們", "她們", "它們"};
}

}  // namespace

// The rules share one method: split Words at a key word, parse the parts between the keys, and
// read whatever attributes follow the closing 的. A nil as the last argument of a parse, or a later
// test for nil, means that the part must be used up completely; without it, words would vanish
// from the translation. No rule here commits, so later rules stay open as alternatives. The order
// inside Attributes is chosen for each pattern and often differs from the Chinese order.
void add_ordinal_and_prepositional(Rules<null_or_adj_0> rules) {
    auto [Attributes, Role, Words, Rest] = rules.arguments();
    TextVar W1, W2, W3, Ord, Key, H1, H2, Post, V, Adj, Particle, Closer, H, N, P, D;
    SyntVar VP, NPs, NP1, NP2, NP, NPs1, NPs2;
    SyntListVar Attributes1;
    SenlistVar After, Before, Words1, R1, R2, R3, B1, B2, Inner, Outer, Rest1;

    // 最 年輕 被 選 為 第一個 ...: the ordinal goes first, the adjective second.
    rules.rule("an adjective and 被 with an ordinal later") = {
        Words == cons(single(W1), cons(single("被"), After)),
        is_adjective(W1, _),
        member_0(Role, {"object", "pd_object"}),
        member1_2(Ord, {"第一個", "第一位"}),
        is_adjective(Ord, _),
        searchkeystr1_0(After, Ord, Before, R1),
        once({preposition_0(_, R1, _)}),
        join_lists<Sen>(cons(single("被"), Before), R1, Words1),
        null_or_adj_0(Attributes1, Role, Words1, Rest),
        Attributes == cons(plain_adjective(Ord), cons(plain_adjective(W1), Attributes1)),
    };
    // W1 must end in 多. The third word moves in front as a phrase with 的, and the second becomes
    // the head: from 很多 A B C come the attributes B 的 and 很多, and Rest is A C.
    rules.rule("an adjective of 多, a noun of f and a noun") = {
        Words == cons(single(W1), cons(single(W2), cons(single(W3), After))),
        is_noun(W3, _),
        is_adjective(W1, _),
        text_join(_, "多", W1),
        has_noun_letter(W2, 'f'),
        Attributes == item_list({adj_ph(preposition_objects({object_phrase(nil, W3)}), preposition("的")),
                                 plain_adjective(W1)}),
        Rest == cons(single(W2), After),
    };
    // Takes the ordinal out of the middle and puts it first. For 被 選 為 第一個 在 A 的 B, Before is 選 為,
    // R1 is 在 A 的 B, and Words1 is 被 選 為 在 A 的 B, which is read as if the ordinal had never been
    // there. Each pass removes one ordinal, so the recursion cannot go round on the same words. A
    // preposition must follow the ordinal.
    rules.rule("被 with an ordinal later") = {
        Words == cons(single("被"), After),
        member_0(Role, {"object", "pd_object"}),
        member1_2(Ord, {"第一個", "第一位"}),
        is_adjective(Ord, _),
        searchkeystr1_0(After, Ord, Before, R1),
        once({preposition_0(_, R1, _)}),
        join_lists<Sen>(cons(single("被"), Before), R1, Words1),
        null_or_adj_0(Attributes1, Role, Words1, Rest),
        Attributes == cons(plain_adjective(Ord), Attributes1),
    };
    // The words are W1 with its complements, 對, the object, a verb and then 的 or 之. get_VP_rest_0
    // must use up everything before 對. rid_of_verb removes the verb after the object, and that
    // verb does not appear in the result. The 對 phrase comes first in Attributes, then the verb
    // phrase as a participle. The recognition is inside once, so only its first reading counts,
    // while adjs_c_0 outside may still offer several.
    rules.rule("a verb phrase 對 an object 構成 的") = {
        Role == "object",
        Words == cons(single(W1), After),
        once({
            is_preposition("對", _),
            is_verb(W1, _),
            searchkeystr1_0(After, "對", Before, R1),
            get_VP_rest_0(VP, advs(nil), verbs({verb(W1)}, W1), W1, "", "predicator", Before, nil),
            nps_0(NPs, _, "Preposition Object", R1, Words1),
            rid_of_verb(Words1, R2),
            R2 == cons(single(D), R3),
            in_list(D, {"的", "之"}),
        }),
        adjs_c_0(Attributes1, R3, Rest),
        Attributes ==
            cons(adj_phrase(preposition("對"), NPs, preposition("")),
                 cons(adj_ph(preposition_objects({participle_np(VP, function("Preposition Object"))}),
                             preposition("的")),
                      Attributes1)),
    };
    // 在 中國 投資 的 可能性 "the possibility of investing in China".
    rules.rule("a noun phrase, a 在 phrase and a verb before 可能性 or 前景") = {
        member1_2(Key, {"可能性", "前景"}),
        is_noun(Key, _),
        is_preposition("在", _),
        member_0(Role, {"subject", "object", "pd_object"}),
        searchkeystr_0(Words, Key, Before, Rest),
        searchkeystr1_0(Before, "在", B1, B2),
        np_0(NP1, "object", H1, B1, nil),
        np_0(NP2, "Preposition Object", _, B2, R2),
        handle_prep_0("adv", "在", Post, R2, R3),
        verb_0(V, R3, R1),
        R1 == cons(single(D), nil),
        in_list(D, {"的", "之"}),
        !subject_constraint_0(H1, V),
        verb_object_constraint_0(V, H1),
        Attributes ==
            item_list({adj_phrase(preposition(""),
                                  preposition_objects({participle_np(
                                      phrase(vp1(advs({framed("在", preposition_object(NP2), Post)}),
                                                 plain_verb_group(V),
                                                 np2s({NP1}, function("object")),
                                                 adverbial(nil)),
                                             function(Role)),
                                      function("Preposition Object"))}),
                                  preposition("的"))}),
    };
    // For A, an adjective, 在 B 的 and a head, the result is 在 B, A 的, the adjective and then
    // further attributes. Before must hold the noun phrase and exactly one adjective, hence nil in
    // one_adjective_0. The split and both noun phrases are settled inside once; the head is tested
    // after it, so a head with the letter m or the noun 經歷 makes the rule fail without trying
    // another split.
    rules.rule("a possessor, an adjective and a 在 phrase 的") = {
        once({
            member_0(Role, {"subject", "object", "pd_object"}),
            is_preposition("在", _),
            searchkeystr1_0(Words, "在", Before, After),
            Before == cons<Senlist>(_, _),
            prep_np(NP1, H1, Before, R1),
            !has_noun_letter(H1, 'm'),
            !has_noun_letter(H1, 'k'),
            !has_letter("verb", H1, 'I'),
            !member_0(H1, personal_pronouns()),
            one_adjective_0(Adj, R1, nil),
            member1_2(Particle, {"的", "之"}),
            searchkey1_0(After, Particle, Inner, Outer),
            np_0(NP2, "Preposition Object", H2, Inner, R2),
            !has_noun_letter(H2, 'a'),
            rid_of_zhong(R2, nil),
        }),
        adjs_c_0(Attributes1, Outer, Rest),
        noun_0(N, Rest, _),
        !has_noun_letter(N, 'm'),
        N != "經歷",
        Attributes == cons(adj_phrase(preposition("在"), preposition_object(NP2), preposition("")),
                           cons(adj_ph(preposition_object(NP1), preposition("的")),
                                cons(plain_adjective(Adj), Attributes1))),
    };
    // The key 之間在 spans two neighbouring words, so 在 must follow 之間 at once. From A 之間 在 B 的 C
    // come A 之間 and 在 B, in the Chinese order, and then the attributes of C. Both A and B may be
    // lists of noun phrases, since nps_0 reads them.
    rules.rule("a noun phrase 之間 在 ... 的") = {
        member_0(Role, {"subject", "object", "pd_object"}),
        is_preposition("之間", _),
        is_preposition("在", _),
        is_void("的", _),
        searchkeystr1_0(Words, "之間在", Before, After),
        nps_0(NPs1, _, "Preposition Object", Before, nil),
        searchkeystr1_0(After, "的", Inner, Outer),
        nps_0(NPs2, _, "Preposition Object", Inner, nil),
        adjs_c_0(Attributes1, Outer, Rest),
        Attributes == cons(adj_ph(NPs1, preposition("之間")),
                           cons(adj_phrase(preposition("在"), NPs2, preposition("")), Attributes1)),
    };
    // The counterpart of the rule with an adjective: there the possessor must not have the letter
    // m, here it must, so one reading of the possessor never fits both. No adjective may stand
    // before 在, and the possessor now precedes the 在 phrase in the result.
    rules.rule("a place possessor and a 在 phrase 的") = {
        once({
            member_0(Role, {"subject", "object", "pd_object"}),
            is_preposition("在", _),
            searchkeystr1_0(Words, "在", Before, After),
            Before == cons<Senlist>(_, _),
            prep_np(NP1, H1, Before, R1),
            has_noun_letter(H1, 'm'),
            !has_noun_letter(H1, 'k'),
            !member_0(H1, personal_pronouns()),
            R1 == nil,
            member1_2(Particle, {"的", "之"}),
            searchkeystr1_0(After, Particle, Inner, Outer),
            np_0(NP2, "Preposition Object", H2, Inner, R2),
            !has_noun_letter(H2, 'a'),
            R2 == nil,
        }),
        adjs_c_0(Attributes1, Outer, Rest),
        Attributes ==
            cons(adj_ph(preposition_object(NP1), preposition("的")),
                 cons(adj_phrase(preposition("在"), preposition_object(NP2), preposition("")), Attributes1)),
    };
    // The closer and 的 are searched as one key: 中 gives 中的. In 公司 在 生產 中 的 作用, Before is 公司 在 生產
    // and After is 作用; the second split gives B1 公司 and B2 生產. The result is 在 with the verb
    // phrase, then 公司 的. B2 must begin with a verb and be a verb phrase to its end. 生活 and verbs
    // with the letter d are turned down.
    rules.rule("a noun phrase and a 在 verb phrase closed by 中 的") = {
        member_0(Role, {"object", "subject"}),
        is_preposition("在", _),
        member1_2(Closer, {"中", "方面", "內", "里", "上"}),
        is_preposition(Closer, _),
        text_join(Closer, "的", Key),
        searchkeystr1_0(Words, Key, Before, After),
        searchkeystr1_0(Before, "在", B1, B2),
        verb_0(V, B2, _),
        V != "生活",
        !has_letter("verb", V, 'd'),
        np_0(NP, "Preposition Object", H, B1, nil),
        !member_0(H,
                  {"我", "你", "他", "她", "它", "我們", "你們", "他們", "她們", "它們", "貴公司", "敝公司"}),
        adv_VP_0(VP, H, _, "predicator", B2, nil),
        adjs_c_0(Attributes1, After, Rest),
        Attributes ==
            cons(adj_phrase(preposition("在"),
                            preposition_objects({participle_np(VP, function("Preposition Object"))}),
                            preposition("的")),
                 cons(adj_ph(preposition_object(NP), preposition("的")), Attributes1)),
    };
    // The same pattern without a possessor, so 在 must be the first word and adv_VP_0 gets an empty
    // text in place of the possessor's head. For 在 生產 中 的 作用, Before is 生產 and Rest1 is 作用.
    // Attributes may stand before 作用, because the head is tested only after adjs_c_0. That test
    // comes before adv_VP_0, so phrases with another head drop out before the verb phrase is
    // parsed.
    rules.rule("在 a verb phrase 中 的 作用") = {
        Words == cons(single("在"), After),
        member_0(Role, {"object", "subject"}),
        is_noun("作用", _),
        member1_2(Closer, {"中", "方面", "內", "里", "上"}),
        is_preposition(Closer, _),
        text_join(Closer, "的", Key),
        searchkeystr1_0(After, Key, Before, Rest1),
        verb_0(V, Before, _),
        !member_0(V, {"生活", "實驗"}),
        !has_letter("verb", V, 'd'),
        adjs_c_0(Attributes1, Rest1, Rest),
        noun_0(N, Rest, _),
        N == "作用",
        adv_VP_0(VP, "", _, "predicator", Before, nil),
        Attributes ==
            cons(adj_phrase(preposition("在"),
                            preposition_objects({participle_np(VP, function("Preposition Object"))}),
                            preposition("的")),
                 Attributes1),
    };
    // Without 在 and a closer, 的 alone marks the end of the verb phrase: 保護 環境 的 作用 splits into 保護
    // 環境 and 作用. Words that begin with a preposition are turned down first, which leaves phrases
    // opening with 在 to the rule above. As there, 作用 must be in the vocabulary as a noun and must
    // be the head.
    rules.rule("a verb phrase 的 作用") = {
        !preposition_0(_, Words, _),
        member_0(Role, {"object", "subject"}),
        verb_0(V, Words, _),
        V != "生活",
        !has_letter("verb", V, 'd'),
        is_noun("作用", _),
        searchkeystr1_0(Words, "的", Before, After),
        adjs_c_0(Attributes1, After, Rest),
        noun_0(N, Rest, _),
        N == "作用",
        adv_VP_0(VP, "", _, "predicator", Before, nil),
        Attributes == cons(adj_ph(preposition_objects({participle_np(VP, function("Preposition Object"))}),
                                  preposition("的")),
                           Attributes1),
    };
    // From 公司 關於 環境 的 報告 come 關於 環境 and then 公司 的, with 報告 left as the head. 關於 is tried before
    // 有關, and once keeps the first choice of preposition, particle and split that passes every
    // test. Unlike the 在 rules, this one does not look at the letter m of the possessor, so a
    // single rule serves both kinds.
    rules.rule("a possessor and a 關於 or 有關 phrase 的") = {
        once({
            member_0(Role, {"subject", "object", "pd_object"}),
            member1_2(P, {"關於", "有關"}),
            is_preposition(P, _),
            searchkeystr1_0(Words, P, Before, After),
            Before == cons<Senlist>(_, _),
            prep_np(NP1, H1, Before, R1),
            !has_noun_letter(H1, 'k'),
            !member_0(H1, personal_pronouns()),
            R1 == nil,
            member1_2(Particle, {"的", "之"}),
            searchkeystr1_0(After, Particle, Inner, Outer),
            np_0(NP2, "Preposition Object", H2, Inner, R2),
            !has_noun_letter(H2, 'a'),
            R2 == nil,
        }),
        adjs_c_0(Attributes1, Outer, Rest),
        Attributes == cons(adj_phrase(preposition(P), preposition_object(NP2), preposition("")),
                           cons(adj_ph(preposition_object(NP1), preposition("的")), Attributes1)),
    };
}

}  // namespace talmo::parser::bCEP1
