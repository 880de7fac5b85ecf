// Look-ahead tests at the head of the word list: does a noun or an adjective, a verb phrase or a
// negated verb group begin here; is this word a surname; does this verb carry letter j or k.
// Each succeeds at most once and binds nothing.
#include "parser/recognisers/recognisers.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP6 {
namespace {

void add_noun_or_adj() {
    Rules<noun_or_adj_0> rules;
    auto [Words] = rules.arguments();
    TextVar N, A;
    SenlistVar T, R;

    // 只 read as a noun (a measure word) does not count; its next reading may.
    rules.rule("noun") = {noun_0(N, Words, _), N != "只", commit};
    rules.rule("adjective") = {adjective_0(_, Words, _), commit};
    rules.rule("after a double quote") = {begins(Words, {"\""}, T), noun_or_adj_0(T), commit};
    // 很 好: a degree adverb before an adjective.
    rules.rule("adverb and adjective") = {
        adverb_0(A, Words, R),
        !is_conj(A, _),
        A != "最為",
        !has_letter("adverb", A, 'K'),
        adjective_0(_, R, _),
        commit,
    };
}

// Whether a head noun can come anywhere in the words: the modifiers before a head offer every
// length of a run of attributes (十幾本 十幾個 ...), and where no noun follows at all, none of them
// can be kept.
void add_noun_ahead() {
    Rules<noun_ahead_0> rules;
    auto [Words] = rules.arguments();
    SenlistVar T;

    rules.rule("a noun here") = {noun_0(_, Words, _), commit};
    rules.rule("a noun later") = {Words == cons(_, T), noun_ahead_0(T), commit};
}

void add_vp_begin() {
    Rules<vp_begin> rules;
    auto [Words] = rules.arguments();
    TextVar P, W;
    SenlistVar R;

    rules.rule("auxiliary or verb") = {aux_or_verb_0(Words), commit};
    rules.rule("adverb after an optional comma") = {get_comma_0(Words, R), adverb_0(_, R, _), commit};
    rules.rule("preposition without letter e") = {
        preposition_0(P, Words, _),
        !has_letter("preposition", P, 'e'),
        commit,
    };
    rules.rule("把 or 和") = {
        Words == cons(single(W), _),
        member_0(W, {"把", "和"}),
        commit,
    };
}

void add_word_tests() {
    {
        Rules<is_surname_0> rules;
        rules.stand_in(StandIn::answers_first, "parser/recognisers/leading_words.native.cpp");
        auto [Word] = rules.arguments();
        TextVar Features;
        rules.rule("void letter N") = {
            void_property0(Word, Features),
            find_byte(Features, 'N', _),
            commit,
        };
        rules.rule("surname of its own") = {
            member_0(Word, {"歐陽", "司馬", "上官", "公孫", "曾"}),
            commit,
        };
    }
    {
        Rules<j_or_k_0> rules;
        auto [Verb] = rules.arguments();
        rules.rule("letter j") = {has_letter("verb", Verb, 'j'), commit};
        rules.rule("letter k") = {has_letter("verb", Verb, 'k'), commit};
    }
}

// 不能, 未能, 沒有, or a verb before a word with 不: the words after 再也 "any longer".
void add_bu_cond() {
    Rules<bu_cond_0> rules;
    auto [Words] = rules.arguments();
    TextVar A, Negation, V, W, Next;
    SenlistVar R;

    rules.rule("negated auxiliary") = {
        auxiliary_0(A, Words, _),
        member1_2(Negation, {"不", "未", "沒"}),
        text_join(Negation, _, A),
        commit,
    };
    rules.rule("verb with 沒") = {
        verb_0(V, Words, _),
        text_join("沒", _, V),
        commit,
    };
    rules.rule("verb before a word with 不") = {
        Words == cons(single(W), R),
        is_verb(W, _),
        handle_word_0(Next, R, _),
        text_join("不", _, Next),
        commit,
    };
}

}  // namespace

void define_look_ahead() {
    add_noun_or_adj();
    add_noun_ahead();
    add_vp_begin();
    add_word_tests();
    add_bu_cond();
}

}  // namespace talmo::parser::bCEP6
