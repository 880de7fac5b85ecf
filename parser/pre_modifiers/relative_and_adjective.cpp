// Relative and adjective attributes: 從事 教育 者 的 ..., 所述 的 "the said", 不 發達 的 地區,
// 把 問題 解決 的 方法, 用 木材 的 工廠, 美國 最 大 的 ... "the largest in the US".
#include "parser/pre_modifiers/modifier_groups.h"

namespace talmo::parser::bCEP1 {

// Gives null_or_adj_0 readings of the words ahead of a noun in which the attribute is built on a
// verb, a noun with its own adjective, or a fixed phrase. A rule matches the front of Words,
// builds syntax terms into Attributes and leaves the unread words in Rest. Except for the 從事 rule,
// which ends right after its 的, the rules hand the words after their own to adjs_c_0 or
// null_or_adj_0 and put their attribute in front of what comes back, so stacked attributes keep
// the order of the words.
void add_relative_and_adjective(Rules<null_or_adj_0> rules) {
    // Words and Role are what a rule tests; Attributes and Rest are what it has to fill in. Role
    // is compared with names such as "subject" or passed on to null_or_adj_0, and in this function
    // it does not enter the tree that is built.
    auto [Attributes, Role, Words, Rest] = rules.arguments();
    TextVar V, Adv, Adj, Aux, Head, W1, W2, N, E, Lower, M, D;
    SyntVar NP, Verbs, Adverb, Advl;
    SyntListVar Attributes1, Advs;
    // The numbered lists thread the parse: one goal leaves its remainder in Words1, and the next
    // reads Words1 and leaves Words2. Goals chained this way depend on their order.
    SenlistVar After, Before, Words1, Words2, Words3, Words4, R1, R2;

    // 從事 教育 工作 者 的 家庭 "the families of those engaged in education".
    rules.rule("從事 a noun phrase and a verb 者 的") = {
        Words == cons(single("從事"), After),
        searchkeystr_0(After, "者", Before, R1),
        np_0(NP, "object", _, Before, Words1),
        get_verbs0_0(Verbs, V, Words1, Words2),
        vt(V),
        Words2 == nil,
        R1 == cons(single("者"), cons(single("的"), Rest)),
        Attributes ==
            item_list(
                {adj_phrase(preposition(""),
                            preposition_objects({phrase(
                                noun_phrase(adjs({adj_ph(sub_clause(conjunction("who"),
                                                                    modify("those"),
                                                                    np2s(nil, function("subject")),
                                                                    phrase(vp1(advs(nil),
                                                                               Verbs,
                                                                               np2s({NP}, function("object")),
                                                                               adverbial(nil)),
                                                                           function("cls_predicator")),
                                                                    preposition("的")),
                                                         modify("those"))},
                                                 modify("those")),
                                            noun("those")),
                                function("Preposition Object"))}),
                            preposition("的"))}),
    };
    // 的 has to follow 所述 directly. For 所述 的 方法, After starts at 方法, and attributes found from
    // there on come behind the participle. The 的 itself leaves no trace in the tree.
    rules.rule("所述 的 the said") = {
        Words == cons(single("所述"), cons(single("的"), After)),
        adjs_c_0(Attributes1, After, Rest),
        Attributes == cons(adj_phrase(advs(nil), past_participle("所述"), modify("Noun")), Attributes1),
    };
    // In 不 發達 的 地區, Adv is 不, Adj is 發達 and R1 starts at 地區. Matching against adverb(Adv) demands
    // a real adverb, so a bare adjective does not pass here. The once block settles on the first
    // split that meets all its tests; if no 的 or 之 follows that split, the rule fails and tries no
    // other.
    rules.rule("an adverb and an adjective that is also a verb, before 的") = {
        Role != "vp_object",
        once({
            null_or_adverb_0(Adverb, Words, Words1),
            Adverb == adverb(Adv),
            !has_letter("adverb", Adv, 'K'),
            adjective_0(Adj, Words1, Words2),
            Adj != "沒有",
            is_verb(Adj, _),
            is_adjective(Adj, _),
        }),
        Words2 == cons(single(D), R1),
        in_list(D, {"的", "之"}),
        null_or_adj_0(Attributes1, Role, R1, Rest),
        Attributes == cons(adj_ph(advs1({adverb(Adv)}), adjective(Adj)), Attributes1),
    };
    // 沒 把 問題 解決 的 人: the adverbs before 把 stay in the clause.
    rules.rule("a fronted object with 把 or 將, a verb and 的") = {
        Role == "subject",
        once({
            get_adverbs0_0(Advs, Words, Words1),
            get_auxiliary_0(Aux, Words1, Words2),
            Words2 == cons(single(M), R1),
            in_list(M, {"把", "將"}),
            np_0(NP, "object", Head, R1, Words3),
            verb_0(V, Words3, Words4),
            verb_object_constraint_0(V, Head),
            null_or_advs_0(Advl, Words4, R2),
            R2 == cons(single(D), After),
            in_list(D, {"的", "之"}),
        }),
        adjs_c_0(Attributes1, After, Rest),
        Attributes ==
            cons(adj_ph(sub_clause(conjunction(""),
                                   modify("Noun"),
                                   np2s(nil, function("subject")),
                                   phrase(vp1(advs(Advs),
                                              verbs({auxiliary(Aux), advs(nil), verb(V), adverb("")}, V),
                                              np2s({NP}, function("object")),
                                              adverbial({adv(Advl, modify(V))})),
                                          function("cls_predicator")),
                                   preposition("的")),
                        modify("Noun")),
                 Attributes1),
    };
    // In 用 木材 的 工廠, NP is 木材 and N is 工廠. N is only looked at, so Rest still begins with it, or
    // with whatever noun adjs_c_0 stops at. Looking ahead is needed because the clause names N in
    // modify(N) and because N must carry the letter l. The subject of the clause stays empty, as
    // the modified noun fills that place, and an adverb found after 用 goes into the verb group.
    rules.rule("用 a material 的 before a place") = {
        in_list(Role, {"object", "subject"}),
        Words == cons(single("用"), After),
        get_adverb_0(Adv, After, Words1),
        np_0(NP, "object", Head, Words1, Words2),
        has_noun_letter(Head, 'g'),
        !has_noun_letter(Head, 'k'),
        Words2 == cons(single(D), R1),
        in_list(D, {"的", "之"}),
        adjs_c_0(Attributes1, R1, Rest),
        noun_0(N, Rest, _),
        has_noun_letter(N, 'l'),
        Attributes == cons(adj_ph(sub_clause(conjunction(""),
                                             modify(N),
                                             np2s(nil, function("subject")),
                                             phrase(vp1(advs(nil),
                                                        verbs({verb("用"), adverb(Adv)}, "用"),
                                                        np2s({NP}, function("object")),
                                                        adverbial(nil)),
                                                    function("predicator")),
                                             preposition("的")),
                                  modify("Noun")),
                           Attributes1),
    };
    // 天空 藍藍 的 "the sky that is blue".
    rules.rule("a noun and a reduplicated adjective 的") = {
        Role != "Preposition Object",
        Words == cons(single(W1), cons(single(W2), cons(single(W2), cons(single("的"), After)))),
        is_adjective(W2, _),
        is_noun(W1, _),
        adjs_c_0(Attributes1, After, Rest),
        Attributes ==
            cons(adj_ph(preposition_objects({object_phrase({plain_adjective(W2)}, W1)}), preposition("的")),
                 Attributes1),
    };
    // Comparing E with its lower-case form lets through only a text with a capital: "US" differs
    // from "us", while a text already in lower case is refused. The superlative is only looked at,
    // by asking for an adjective that starts with 最. null_or_adj_0 then starts again from After,
    // so the superlative is parsed there and lands behind the "in" phrase. No 的 is needed after
    // the place name.
    rules.rule("a named place before a superlative") = {
        Words == cons(single(W1), After),
        once({
            is_noun(W1, E),
            lower_text(E, Lower),
            Lower != E,
        }),
        has_noun_letter(W1, 'm'),
        has_noun_letter(W1, 'l'),
        adjective_0(Adj, After, _),
        !change_adj(Adj, _),
        text_join("最", _, Adj),
        null_or_adj_0(Attributes1, Role, After, Rest),
        Attributes ==
            cons(
                adj_phrase(preposition("in"), preposition_objects({object_phrase(nil, W1)}), preposition("")),
                Attributes1),
    };
    // For 產品 不同 的 價格, Words1 begins at 的 and R1 at 價格. The tree turns the pair round: 不同 becomes
    // the adjective of 產品, and 的 is kept as the word closing the phrase. Both words are fixed, so
    // another noun or adjective in the same pattern does not match here.
    rules.rule("產品 不同 的") = {
        Words == cons(single("產品"), After),
        adjective_0(Adj, After, Words1),
        Words1 == cons(single("的"), R1),
        Adj == "不同",
        null_or_adj_0(Attributes1, Role, R1, Rest),
        Attributes == cons(adj_phrase(preposition(""),
                                      preposition_objects({object_phrase({plain_adjective("不同")}, "產品")}),
                                      preposition("的")),
                           Attributes1),
    };
}

}  // namespace talmo::parser::bCEP1
