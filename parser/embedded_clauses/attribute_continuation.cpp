// What follows an attribute before the head noun: where the list ends, comparisons ("different
// from", "similar to"), coordinated attributes, and the tests on prepositional attributes.
#include "parser/embedded_clauses/embedded_clauses.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP1 {
namespace {

// The same sixteen words are written out in adj_noun_constraint_0 for an owner before 此. A word
// added here does not reach that rule.
Term<Strlist> owners_and_pronouns() {
    return {"本公司",
            "我公司",
            "敝公司",
            "鄙公司",
            "貴公司",
            "你公司",
            "我",
            "國家",
            "我們",
            "你",
            "你們",
            "您",
            "他",
            "他們",
            "她",
            "她們"};
}

// 和 他們 不同 的: the noun phrase and an optional adverb before the comparison word.
Step compared_phrase(const Term<Senlist>& before, const Term<Synt>& np, const Term<Synt>& adverb_item) {
    // The nil makes the noun phrase and the adverb use up the whole stretch before the comparison
    // word. For 他們 完全, np is 他們, R is 完全 and the adverb takes it. A word left over fails the
    // comparison.
    SenlistVar R;
    return all({nps_0(np, _, "Preposition Object", before, R), null_or_adverb_0(adverb_item, R, nil)});
}

// Ending the list is a success with Attrs empty and Rest equal to Words, so the comma or noun
// stays for the caller. The commits keep the coordination rules from taking the same comma as a
// link between attributes.
void add_list_ends(Rules<null_or_adj_c> rules) {
    auto [Attrs, Role, Words, Rest] = rules.arguments();
    TextVar W;
    SenlistVar T, R;

    // This fails the whole predicate and does not give an empty list. The word after 越來越 is
    // skipped unread: 越來越 好 的 gets by, 越來越 好 without 的 is refused.
    rules.rule("越來越 without 的") = {
        Words == cons(single("越來越"), cons(_, T)),
        !begins(T, {"的"}, _),
        refuse(),
    };
    rules.rule("a comma and 不可能") = {
        begins(Words, {",", "不可能"}, _), commit, Attrs == nil, Rest == Words};
    rules.rule("及 其") = {begins(Words, {"及", "其"}, _), commit, Attrs == nil, Rest == Words};
    rules.rule("a noun, a comma and 其") = {
        noun_0(_, Words, R),
        begins(R, {",", "其"}, _),
        commit,
        Attrs == nil,
        Rest == Words,
    };
    rules.rule("a comma and 這 or 顯然") = {
        begins(Words, {","}, T),
        handle_word_0(W, T, _),
        member_0(W, {"不可能", "這", "這一", "顯然"}),
        commit,
        Attrs == nil,
        Rest == Words,
    };
    rules.rule("系統 and a comma as an object") = {
        Role == "object",
        begins(Words, {"系統", ","}, _),
        commit,
        Attrs == nil,
        Rest == Words,
    };
    // With no commit, the empty list is merely the first answer, and the noun can still be read as
    // an attribute by the later rules.
    rules.rule("a noun before a comma") = {
        Words == plain_words({W, ","}, _),
        is_noun(W, _),
        Attrs == nil,
        Rest == Words,
    };
}

// The three rules share one plan: find the comparison word, require 的, read what lies before it as
// a noun phrase, then read further attributes. The coordinating word is not kept. Its place is
// taken by a preposition chosen from the adverb, with a different helper for each kind of
// comparison.
void add_comparisons(Rules<null_or_adj_c> rules) {
    auto [Attrs, Role, Words, Rest] = rules.arguments();
    TextVar C, A, E;
    SenlistVar T, Before, After, R, R1;
    SyntVar NP, Adv;
    SyntListVar More;

    // 和 他們 不同 的 公司: "companies different from them".
    rules.rule("different from") = {
        Words == cons(single(C), T),
        member_0(C, {"和", "與"}),
        member1_2(A, {"不同", "不一樣"}),
        is_adjective(A, _),
        searchkeystr_0(T, A, Before, After),
        adjective_0(_, After, R1),
        begins(R1, {"的"}, R),
        compared_phrase(Before, NP, Adv),
        adjs_c_0(More, R, Rest),
        get_prep_eng(Adv, E),
        Attrs == cons(adj_phrase(preposition(E), NP, preposition("")), More),
    };
    // After starts behind 一致 here, so 的 is tested at once. In the rule above, After still starts
    // with the adjective, which adjective_0 has to take off first. The two search calls cannot be
    // swapped without changing that step.
    rules.rule("consistent with") = {
        Words == cons(single(C), T),
        member_0(C, {"和", "與"}),
        is_adjective("一致", _),
        searchkeystr1_0(T, "一致", Before, After),
        begins(After, {"的"}, R),
        compared_phrase(Before, NP, Adv),
        adjs_c_0(More, R, Rest),
        get_prep_eng1(Adv, E),
        Attrs == cons(adj_phrase(preposition(E), NP, preposition("")), More),
    };
    rules.rule("similar to") = {
        Words == cons(single(C), T),
        member_0(C, {"和", "與"}),
        member1_2(A, {"相似", "相近", "相同", "一樣", "相像", "類似"}),
        is_adjective(A, _),
        searchkeystr1_0(T, A, Before, After),
        begins(After, {"的"}, R),
        compared_phrase(Before, NP, Adv),
        adjs_c_0(More, R, Rest),
        get_prep_eng2(Adv, E),
        Attrs == cons(adj_phrase(preposition(E), NP, preposition("")), More),
    };
}

void add_coordination(Rules<null_or_adj_c> rules) {
    auto [Attrs, Role, Words, Rest] = rules.arguments();
    TextVar C, A, P;
    SenlistVar T, R1, R2, R;
    SyntListVar Advs, More;

    // The call to null_or_adj_c itself lets a chain go on, with each coordinating word kept as an
    // item in front of its adjective.
    rules.rule("a coordinating word and an adjective") = {
        Words == cons(single(C), T),
        has_letter("conjunction", C, 'b'),
        adj_adverb_0(Advs, T, R1),
        adjective_0(A, R1, R2),
        !member_0(A, {"對", "沒有"}),
        get_adj_de_0(A, R2, R),
        null_or_adj_c(More, Role, R, Rest),
        Attrs == list({conjunction(C), adj_ph(advs1(Advs), adjective(A))}, More),
    };
    // The comma is dropped and only the conjunction enters the list. The test on More stops a
    // coordinating word from being consumed when no attribute follows it.
    rules.rule("a comma, a coordinating word and attributes") = {
        Words == plain_words({",", C}, T),
        replaced_by_dic_0("conjunction", C, 'b', {"且"}),
        null_or_adj_0(More, Role, T, Rest),
        More != nil,
        Attrs == cons(conjunction(C), More),
    };
    rules.rule("a coordinating word and attributes") = {
        Words == cons(single(C), T),
        has_letter("conjunction", C, 'b'),
        null_or_adj_0(More, Role, T, Rest),
        More != nil,
        Attrs == cons(conjunction(C), More),
    };
    // Both separators are stored as the same comma item, so the list no longer shows which one was
    // in the text.
    rules.rule("a comma and attributes") = {
        Words == cons(single(P), T),
        member_0(P, {",", "^"}),
        null_or_adj_0(More, Role, T, Rest),
        More != nil,
        Attrs == cons(comma(","), More),
    };
    rules.rule("the other attributes") = {null_or_adj_0(Attrs, Role, Words, Rest)};
}

void add_adj_prep_obj_cons() {
    Rules<adj_prep_obj_cons> rules;
    auto [Prep, Post, Object] = rules.arguments();

    rules.rule("在 ... 的 before a person or 活躍") = {
        Prep == "在",
        Post == "的",
        either(has_noun_letter(Object, 'u'), Object == "活躍"),
        refuse(),
    };
    rules.rule("駐 before no name") = {Prep == "駐", !has_noun_letter(Object, 'M'), refuse()};
    rules.rule("到 ... 的 before a person") = {
        Prep == "到",
        Post == "的",
        has_noun_letter(Object, 'u'),
        refuse(),
    };
    // An adjective that is also a noun of letter m is let by, since 到 can lead to a place.
    rules.rule("到 ... 的 before an adjective") = {
        Prep == "到",
        Post == "的",
        is_adjective(Object, _),
        !has_noun_letter(Object, 'm'),
        refuse(),
    };
    rules.rule("... 的 修改") = {Post == "的", Object == "修改", refuse()};
    rules.rule("對 ... 的 氣候") = {member_0(Prep, {"對", "對於"}), Post == "的", Object == "氣候", refuse()};
    rules.rule("otherwise") = {};
}

void add_null_adj_cons() {
    Rules<null_adj_cons> rules;
    rules.stand_in(StandIn::replaces, "parser/recognisers/leading_words.native.cpp");
    auto [Adjective, After] = rules.arguments();
    TextVar W;

    rules.rule("an owner before 和, 與 or a comma") = {
        After == cons(single(W), _),
        member_0(W, {"和", "與", ","}),
        member_0(Adjective, owners_and_pronouns()),
        refuse(),
    };
    rules.rule("otherwise") = {};
}

void add_prep_de_cons() {
    Rules<prep_de_cons> rules;
    auto [Post, Object] = rules.arguments();

    // The refusal hangs on 的: 他們 with Post 之間 passes, 他們 with Post 的 does not.
    rules.rule("a pronoun or 存在 before 的") = {
        Post == "的",
        member_0(Object,
                 {"貴公司", "敝公司", "他們", "你方", "你",   "我",   "她",   "他",   "我們", "我方",
                  "您",     "我公司", "您們", "您方", "你們", "它們", "她們", "本地", "不同", "存在"}),
        refuse(),
    };
    rules.rule("a person before 上, 下 or 內") = {
        has_noun_letter(Object, 'u'),
        member_0(Post, {"上", "下", "內"}),
        refuse(),
    };
    rules.rule("otherwise") = {};
}

void add_dui_prep_cons() {
    Rules<dui_prep_cons> rules;
    auto [Owner, ObjectHead, After] = rules.arguments();

    // The noun is given, so noun_0 merely asks whether After starts with 需求. The refusal needs an
    // owner that lacks letter l and is not 市場.
    rules.rule("需求 of an owner that is no market") = {
        noun_0("需求", After, _),
        !has_noun_letter(Owner, 'l'),
        Owner != "市場",
        refuse(),
    };
    rules.rule("命運") = {noun_0("命運", After, _), refuse()};
    rules.rule("otherwise") = {};
}

}  // namespace

void define_attribute_continuation() {
    {
        // The list ends go in first, so that a comma before 這 closes the list before the
        // coordination rules can try it.
        Rules<null_or_adj_c> rules;
        add_list_ends(rules);
        add_comparisons(rules);
        add_coordination(rules);
    }
    add_adj_prep_obj_cons();
    add_null_adj_cons();
    add_prep_de_cons();
    add_dui_prep_cons();
}

}  // namespace talmo::parser::bCEP1
