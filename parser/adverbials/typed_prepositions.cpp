// Prepositions of a kind (opening an attribute or an adverbial, or closing a phrase), the optional
// closing word, and the tests of the words after a prepositional or date adverbial.
#include "parser/adverbials/prepositional.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP6 {
namespace {

void add_preposition0() {
    Rules<preposition0_0> rules;
    rules.stand_in(StandIn::answers_first, "parser/adverbials/typed_prepositions.native.cpp");
    auto [Kind, Prep, Words, Rest] = rules.arguments();
    TextVar P;
    SenlistVar R;

    // A preposition of letter a opens no attribute; letters c and d mark closing words.
    rules.rule("opens an attribute") = {
        Kind == "adj",
        preposition_0(P, Words, R),
        !has_letter("preposition", P, 'a'),
        !has_letter("preposition", P, 'c'),
        !has_letter("preposition", P, 'd'),
        Prep == P,
        Rest == R,
    };
    rules.rule("opens an adverbial") = {
        Kind == "adv",
        preposition_0(P, Words, R),
        !has_letter("preposition", P, 'c'),
        !has_letter("preposition", P, 'd'),
        Prep == P,
        Rest == R,
    };
    rules.rule("closing word of letter c") = {
        Kind == "suf1",
        preposition_0(P, Words, R),
        has_letter("preposition", P, 'c'),
        Prep == P,
        Rest == R,
    };
    rules.rule("closing word of letter d") = {
        Kind == "suf",
        preposition_0(P, Words, R),
        has_letter("preposition", P, 'd'),
        Prep == P,
        Rest == R,
    };
}

void add_adv_prep() {
    Rules<get_adv_prep_0> rules;
    auto [Prep, Words, Rest] = rules.arguments();
    TextVar P;
    SenlistVar R;

    rules.rule("closing word") = {
        preposition_0(P, Words, R),
        either(P == "中", has_letter("preposition", P, 'd')),
        commit,
        Prep == P,
        Rest == R,
    };
    rules.rule("none") = {Prep == "", Rest == Words};
}

void add_prep_adj_constraint() {
    Rules<prep_adj_constraint_0> rules;
    auto [Prep, Closing, Head, After] = rules.arguments();
    TextVar X, First, Second, V;
    SenlistVar R, T;

    // 對 我們 公司 的 ...: the pronoun is the possessor of what follows.
    rules.rule("pronoun before a noun and 的") = {
        member_0(Prep, {"對", "與", "和"}),
        Closing == "",
        member_0(Head, {"我們", "你們", "貴公司", "敝公司", "貴方", "我公司"}),
        noun_0(_, After, R),
        R == cons(single(X), _),
        member_0(X, {"的", "之"}),
        refuse(),
    };
    rules.rule("cause before an adjective") = {
        member_0(Prep, {"由於", "因", "因為"}),
        adjective_0(_, After, _),
        refuse(),
    };
    rules.rule("給 before a comma or 使") = {
        Prep == "給",
        Closing == "",
        After == cons(single(X), _),
        member_0(X, {",", "使"}),
        refuse(),
    };
    // 以 北京 為 中心: a place after 以 needs its 為.
    rules.rule("以 and a place without 為") = {
        Prep == "以",
        Closing == "",
        has_noun_letter(Head, 'l'),
        !begins(After, {"為"}, _),
        refuse(),
    };
    rules.rule("由 before 出來 without a place") = {
        member_0(Prep, {"由", "從"}),
        Closing == "",
        !has_noun_letter(Head, 'm'),
        verb_0(V, After, _),
        member_0(V, {"出來", "出", "來"}),
        refuse(),
    };
    rules.rule("網 上 before a noun at a phrase end") = {
        Prep == "",
        Closing == "上",
        Head == "網",
        noun_0(_, After, R),
        phrase_end_0(R),
        refuse(),
    };
    rules.rule("以 ... 為 before a noun or an adjective") = {
        Prep == "以",
        Closing == "",
        begins(After, {"為"}, T),
        noun_or_adj_0(T),
        refuse(),
    };
    // 價格 很 低: a noun phrase before a degree adverb and an adjective is a subject.
    rules.rule("bare noun phrase before an adverb and an adjective") = {
        Prep == "",
        Closing == "",
        After == plain_words({First, Second}, T),
        phrase_end_0(T),
        is_adjective(Second, _),
        is_adverb(First, _),
        !has_letter("adverb", First, 'K'),
        refuse(),
    };
    rules.rule("accepted") = {};
}

void add_adverbial_tests() {
    {
        Rules<adv_date_constraint_0> rules;
        auto [After] = rules.arguments();
        SenlistVar AfterAdverb, AfterAux;
        rules.rule("函") = {noun_0("函", After, _), refuse()};
        // 今天 已 能 完成: the date is the subject's time, the verb follows.
        rules.rule("verb after an optional adverb and auxiliary") = {
            get_adverb_0(_, After, AfterAdverb),
            get_auxiliary_0(_, AfterAdverb, AfterAux),
            verb_0(_, AfterAux, _),
            refuse(),
        };
        rules.rule("accepted") = {};
    }
    {
        Rules<adv_constraint0_0> rules;
        auto [After] = rules.arguments();
        TextVar X;
        SenlistVar AfterAdverb, R;
        // ... 生產 的: an attribute clause, not the rest of an adverbial.
        rules.rule("verb before 的") = {
            get_adverb_0(_, After, AfterAdverb),
            verb_0(_, AfterAdverb, R),
            R == cons(single(X), _),
            member_0(X, {"的", "之"}),
            refuse(),
        };
        rules.rule("accepted") = {};
    }
}

}  // namespace

void define_typed_prepositions() {
    add_preposition0();
    add_adv_prep();
    add_prep_adj_constraint();
    add_adverbial_tests();
}

}  // namespace talmo::parser::bCEP6
