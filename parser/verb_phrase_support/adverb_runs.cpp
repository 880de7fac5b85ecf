// The run of adverbs before a verb or adjective. An adverb that belongs to an adjective or verb
// phrase ending the phrase is left in the words (很 好 at the end stays for the predicative), and a
// few set sequences are read first: 最近 一次, 似乎 不 太, 又 before an adjective, 友好 下去.
#include "parser/verb_phrase_support/verb_phrase_support.h"

namespace talmo::parser::bCEP0 {
namespace {

void add_ph_adverbs() {
    Rules<ph_adverbs> rules;
    auto [Advs, Words, Rest] = rules.arguments();
    TextVar A, B, J, V, N;
    SenlistVar T, R, R1, R2;
    SyntListVar More;

    rules.rule("最近 一次") = {
        begins(Words, {"最近", "一次"}, T),
        get_adverbs0_0(More, T, Rest),
        Advs == cons(adverb("最近"), More),
    };
    rules.rule("a doubled adverb before an adjective at the end") = {
        Words == plain_words({A, A, J}, T),
        phrase_end_0(T),
        is_adverb(A, _),
        is_adjective(J, _),
        !has_letter("adverb", A, 'K'),
        !has_letter("adjective", J, 'b'),
        commit,
        Advs == nil,
        Rest == Words,
    };
    rules.rule("an adverb, a transitive verb and a noun M at the end") = {
        Words == cons(single(A), R),
        R == plain_words({V, N}, T),
        phrase_end_0(T),
        is_adverb(A, _),
        vt(V),
        is_noun(N, _),
        has_noun_letter(N, 'M'),
        commit,
        Advs == Term<SyntList>({adverb(A)}),
        Rest == R,
    };
    rules.rule("a transitive verb and a noun M at the end") = {
        Words == plain_words({V, N}, T),
        phrase_end_0(T),
        vt(V),
        has_noun_letter(N, 'M'),
        commit,
        Advs == nil,
        Rest == Words,
    };
    // 都 很 好: 很 stays with the adjective.
    rules.rule("an adverb, an adverb and an adjective at the end") = {
        Words == cons(single(A), R),
        is_adverb(A, _),
        adverb_0(B, R, R1),
        adjective_0(J, R1, R2),
        phrase_end_0(R2),
        !has_letter("adverb", B, 'K'),
        !has_letter("adjective", J, 'b'),
        commit,
        Advs == Term<SyntList>({adverb(A)}),
        Rest == R,
    };
    rules.rule("似乎 不 太 and an adjective") = {
        begins(Words, {"似乎", "不", "太"}, T),
        once({
            adjective_0(J, T, R),
            phrase_end_0(R),
        }),
        !has_letter("adjective", J, 'b'),
        commit,
        Advs == Term<SyntList>({adverb("似乎")}),
        Rest == cons(single("不"), T),
    };
    rules.rule("an adverb before 不 and an adjective") = {
        Words == cons(single(A), R),
        R == cons(single("不"), T),
        once({
            is_adverb(A, _),
            !is_verb(A, _),
            get_adverb_0(_, T, R1),
            adjective_0(J, R1, R2),
            phrase_end_0(R2),
        }),
        !has_letter("adjective", J, 'b'),
        commit,
        Advs == Term<SyntList>({adverb(A)}),
        Rest == R,
    };
    rules.rule("又 before an adjective") = {
        begins(Words, {"又"}, T),
        adjective_0(J, T, R),
        phrase_end_0(R),
        !has_letter("adjective", J, 'b'),
        commit,
        Advs == nil,
        Rest == T,
    };
    rules.rule("an adverb, an adjective and 的 at the end") = {
        adverb_0(B, Words, R1),
        adjective_0(J, R1, R2),
        R2 == cons(single("的"), T),
        phrase_end_0(T),
        !has_letter("adverb", B, 'K'),
        !has_noun_letter(J, 'M'),
        commit,
        Advs == nil,
        Rest == Words,
    };
    rules.rule("an adverb and an adjective at the end") = {
        adverb_0(B, Words, R1),
        adjective_0(J, R1, R2),
        phrase_end_0(R2),
        be_verb_cons(J),
        !has_letter("adverb", B, 'K'),
        !has_noun_letter(J, 'M'),
        !has_letter("adjective", J, 'b'),
        commit,
        Advs == nil,
        Rest == Words,
    };
    rules.rule("an adjective at the end") = {
        adjective_0(J, Words, R),
        phrase_end_0(R),
        !has_letter("adjective", J, 'b'),
        commit,
        Advs == nil,
        Rest == Words,
    };
    rules.rule("a transitive verb before a noun") = {
        Words == cons(single(V), T),
        vt(V),
        noun_or_adj_0(T),
        !vp_begin(T),
        commit,
        Advs == nil,
        Rest == Words,
    };
    rules.rule("an adverb, 友好 下去") = {
        Words == cons(single(A), R),
        R == plain_words({"友好", "下去"}, T),
        phrase_end_0(T),
        is_adverb(A, _),
        commit,
        Advs == Term<SyntList>({adverb(A)}),
        Rest == cons(single("友好"), T),
    };
    rules.rule("友好 下去") = {
        begins(Words, {"友好", "下去"}, T),
        phrase_end_0(T),
        commit,
        Advs == nil,
        Rest == cons(single("友好"), T),
    };
    rules.rule("the adverbs") = {get_adverbs0_0(Advs, Words, Rest)};
}

}  // namespace

void define_adverb_runs() { add_ph_adverbs(); }

}  // namespace talmo::parser::bCEP0
