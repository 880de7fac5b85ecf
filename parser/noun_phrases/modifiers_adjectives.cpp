// The last modifier rules before a head noun by role: adjective attributes with their particles
// and degree adverbs, adjective-noun pairs closed by 的, quoted nouns, 帶有 and "such as"
// attributes, and no modifiers at all.
#include "parser/noun_phrases/modifier_items.h"

namespace talmo::parser::bCEP4 {
namespace {

// The noun-adjective rule below refuses these as its first word, so 他 重要 的 朋友 does not turn 他 and
// 重要 into one attribute. Unlike personal_pronouns(), the list also holds 其, 它 and 它們.
Term<Strlist> pronouns_and_qi() {
    return {"其", "你", "我", "他", "她", "它", "你們", "我們", "他們", "她們", "它們"};
}

// In these rules Rest starts at the head noun: a rule may look at the noun to test it, but leaves
// it for the caller to read.
void add_pairs(Rules<adjs_0> rules) {
    auto [Mods, Role, Words, Rest] = rules.arguments();
    TextVar K1, K2, Key, H, W1, W2, W3, N;
    SenlistVar Before, After, T, T1, T2, T3, R, R1, R2;
    SyntListVar Mods2;
    SyntVar NP;

    // 產品 推銷力 非凡 的 公司: both attributes before the noun after 的.
    rules.rule("a noun phrase and 推銷力非凡 的") = {
        Role == "subject",
        member1_2(K1, {"非凡"}),
        is_adjective(K1, _),
        member1_2(K2, {"推銷力"}),
        is_noun(K2, _),
        text_join(K2, K1, Key),
        searchkeystr1_0(Words, Key, Before, After),
        begins(After, {"的"}, T),
        noun_0(_, T, _),
        np_0(NP, "Preposition Object", H, Before, R),
        has_noun_letter(H, 'l'),
        get_de_0(R, nil),
        Mods == Term<SyntList>({of_item(one_np(NP)), of_item(one_np(noun_node({adj_item(K1)}, K2, K2)))}),
        Rest == T,
    };
    // 大 公司 的 老板: "the boss of a big company".
    rules.rule("an adjective, a noun and 的") = {
        Role == "subject",
        Words == cons(single(W1), T1),
        is_adjective(W1, _),
        get_de_0(T1, R1),
        noun_0(N, R1, R2),
        real_adj_cons(N),
        adj_noun_constraint_0(W1, N),
        begins(R2, {"的"}, T),
        adjs_c_0(Mods2, T, Rest),
        Mods == cons(of_item(one_np(noun_node({adj_item(W1)}, N, N))), Mods2),
    };
    // The recursion must bring at least one more modifier after the separator; an empty Mods2
    // fails the rule. For 好 的 , 大 的 公司, W1 is 好 and T3 is 大 的 公司, and Mods becomes 好, a comma, 大.
    // A "^" in the input also comes out as a comma.
    rules.rule("an adjective, 的 and a comma") = {
        Words == plain_words({W1, "的", W3}, T3),
        member_0(W3, {",", "^"}),
        is_adjective(W1, _),
        !is_noun(W1, _),
        adjs_0(Mods2, Role, T3, Rest),
        Mods2 != nil,
        noun_0(N, Rest, _),
        adj_noun_constraint_0(W1, N),
        Mods == list({adj_item(W1), comma(",")}, Mods2),
    };
    // A word that is also a noun is refused here. The constraint can run only after the recursion,
    // because the head noun is not known before Rest is: in 重要 的 新 問題 the word 重要 is tested
    // against 問題, not against 新.
    rules.rule("an adjective and 的") = {
        Words == plain_words({W1, "的"}, T2),
        is_adjective(W1, _),
        !is_noun(W1, _),
        adjs_0(Mods2, Role, T2, Rest),
        noun_0(N, Rest, _),
        adj_noun_constraint_0(W1, N),
        Mods == cons(adj_item(W1), Mods2),
    };
    // The separator is only looked at. For 新 計劃 and a comma, Mods is 新 alone and Rest still begins
    // with 計劃, the head noun.
    rules.rule("an adjective before 計劃 and a separator") = {
        Words == plain_words({W1, W2}, T2),
        is_adjective(W1, _),
        member_0(W2, {"計劃"}),
        comma_or_conj_0(T2, _),
        adj_noun_constraint_0(W1, W2),
        Mods == Term<SyntList>({adj_item(W1)}),
        Words == cons(_, Rest),
    };
    // 公司 職員 工作: the first noun owns the second before a verb phrase.
    rules.rule("a subject noun before a noun of letter C and a verb phrase") = {
        Role == "subject",
        Words == plain_words({W1, W2}, T2),
        once({
            has_noun_letter(W1, 'l'),
            has_noun_letter(W2, 'C'),
            vp_begin(T2),
            !begins(T2, {"等"}, _),
        }),
        Mods == Term<SyntList>({of_item(one_np(noun_node(nil, W1, W1)))}),
        Words == cons(_, Rest),
    };
}

void add_adjectives_and_frames(Rules<adjs_0> rules) {
    auto [Mods, Role, Words, Rest] = rules.arguments();
    TextVar A, N, W1, W2, X, E, H;
    SenlistVar R1, R2, R3, T1, T2, T3, Before, After, AfterDeng;
    SyntListVar Advs, Mods2;
    SyntVar Item, NPs;

    // For 很 好 的 公司, Advs takes 很, A is 好, R3 starts after the particle and N is 公司. The words 對
    // and 沒有 and adjectives with letter k are refused before the costlier parse of R3. The adverbs
    // stay inside the item of their own adjective, so further modifiers in Mods2 are not graded by
    // them.
    rules.rule("degree adverbs, an adjective and its particle") = {
        adj_adverb_0(Advs, Words, R1),
        adjective_0(A, R1, R2),
        A != "對",
        A != "沒有",
        !has_letter("adjective", A, 'k'),
        adj_meeting_cons_0(A, R2),
        get_adj_de_0(A, R2, R3),
        adjs_c_0(Mods2, R3, Rest),
        check_noun_0(N, Rest, _),
        adj_noun_constraint_0(A, N),
        Mods == cons(adj_item(A, Advs), Mods2),
    };
    // 奪冠 熱門: "the favourite to win the title".
    rules.rule("奪冠 before a subject noun") = {
        Role == "subject",
        Words == plain_words({W1, W2}, T2),
        member_0(W1, {"奪冠"}),
        is_noun(W2, _),
        !is_verb(W2, _),
        check_end_0("subject", T2),
        Words == cons(_, T1),
        adj_clause_constraint_0(sub_clause(conjunction(""),
                                           modify("Noun"),
                                           no_subject(),
                                           phrase(vp0(advs(nil), plain_verb_group(W1), adverbial(nil)),
                                                  function("cls_predicator")),
                                           preposition("的")),
                                T1,
                                Item),
        Mods == cons(Item, nil),
        Rest == T1,
    };
    // 鋼鐵 堅硬 的 特性: a noun and its adjective as one attribute.
    rules.rule("a noun, an adjective and 的") = {
        Words == plain_words({W1, W2, "的"}, T3),
        is_noun(W1, _),
        is_adjective(W2, _),
        W2 != "沒有",
        !has_noun_letter(W1, 'e'),
        !member_0(W1, pronouns_and_qi()),
        !is_verb(W1, _),
        !is_adjective(W1, _),
        !is_preposition(W2, _),
        adjs_c_0(Mods2, T3, Rest),
        Mods == cons(prep_attribute("", one_np(noun_node({adj_item(W2)}, W1, W1)), "的"), Mods2),
    };
    // The item holds the English text with its quotation marks, not the Chinese word: if 大腦 is
    // listed as "brain", A is that word between two marks. The word after the closing mark must
    // also suit W2 through quote_noun_cons.
    rules.rule("a quoted noun") = {
        Words == plain_words({quote_mark, W2, quote_mark}, T3),
        is_noun(W2, E),
        handle_word_0(X, T3, _),
        quote_noun_cons(W2, X),
        format_text(A, "%s%s%s", {quote_mark, E, quote_mark}),
        adjs_c_0(Mods2, T3, Rest),
        Mods == cons(adj_item(A), Mods2),
    };
    // 帶有 病毒 的 蚊子: "mosquitoes carrying the virus".
    rules.rule("帶有 ... 的") = {
        Words == cons(single(W1), T1),
        is_preposition(W1, _),
        member_0(W1, {"帶有"}),
        is_void("的", _),
        searchkeystr1_0(T1, "的", Before, Rest),
        nps_0(NPs, _, "Preposition Object", Before, nil),
        Mods == Term<SyntList>({prep_attribute(W1, NPs, "")}),
    };
    // searchkeystr_0 leaves the key at the front of After, so 等 has to be taken off before the
    // modifiers are read. For 如 美國 , 日本 等 國家, Before is 美國 , 日本 and AfterDeng is 國家. The nil makes
    // the noun phrases fill Before completely.
    rules.rule("諸如, 例如, 如 or 像 ... 等") = {
        Words == cons(single(W1), T1),
        member_0(W1, {"諸如", "例如", "如", "像"}),
        searchkeystr_0(T1, "等", Before, After),
        nps_0(NPs, _, "Preposition Object", Before, nil),
        begins(After, {"等"}, AfterDeng),
        adjs_c_0(Mods2, AfterDeng, Rest),
        Mods == cons(prep_attribute("such as", NPs, ""), Mods2),
    };
    // This rule has no condition and ends the recursion of the others. It must stay last: placed
    // higher, it would give the empty answer before the attribute rules below it were tried.
    rules.rule("no modifiers") = {Mods == nil, Rest == Words};
}

}  // namespace

// Both groups go into the same rule set, so the second call must stay second: it ends with the
// rule that accepts anything.
void add_adjs_last_rules(Rules<adjs_0> rules) {
    add_pairs(rules);
    add_adjectives_and_frames(rules);
}

}  // namespace talmo::parser::bCEP4
