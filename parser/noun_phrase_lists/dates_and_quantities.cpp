// Date nouns (今年, 1998, 三 月份) and the words that Chinese puts after a noun but English before
// it: 問題 之一 "one of the problems", 書 本身 "the book itself".
#include "parser/noun_phrase_lists/groups.h"

namespace talmo::parser::bCEP7 {
namespace {

// Decides whether a word names a date, and moves a quantity or a word such as 之一 from behind a
// noun to the front of its modifiers. The date test is a chain in which the first rule that
// applies settles the answer, by commit for yes and refuse for no, so the order of its rules is
// part of its meaning. define_dates_and_quantities registers both relations.
void add_date_nouns(Rules<is_date_noun_0> rules) {
    // The native is_date_noun_0 answers in place of these rules, so a change to a word, an ending
    // or the order has to be made in both, or the reference build will give other answers.
    rules.stand_in(StandIn::replaces, "parser/noun_phrase_lists/dates_and_quantities.native.cpp");
    auto [Word] = rules.arguments();
    IntVar Year;

    // This must come before the endings: text_join accepts an empty first part, so 月 alone would
    // pass as a word ending in 月, and 生日 as one ending in 日.
    rules.rule("月, 日, 生日 and 載 alone") = {in_list(Word, {"月", "日", "生日", "載"}), refuse()};
    // A word with both m and a is refused, because the place is tested first. It also keeps a
    // place name that ends like a date from reaching the endings.
    rules.rule("a place") = {has_noun_letter(Word, 'm'), refuse()};
    rules.rule("a time") = {has_noun_letter(Word, 'a'), commit};
    rules.rule("本季") = {Word == "本季", commit};
    for (const char* ending : {"年", "周"}) {
        rules.rule("a year or a week") = {text_join(_, ending, Word), commit};
    }
    // 今天 is a date, 藍天 the sky.
    rules.rule("a day") = {
        text_join(_, "天", Word),
        !in_list(Word, {"藍天", "晴天", "陰天", "雨天"}),
        !has_noun_letter(Word, 'n'),
        commit,
    };
    for (const char* ending : {"日", "月", "月份", "小時"}) {
        rules.rule("a date, a month or an hour") = {text_join(_, ending, Word), commit};
    }
    // Both limits are included: 1600 and 2100 are years, 1599 and 2101 fall through to the failure
    // below.
    rules.rule("a year in figures") = {
        text_int(Word, Year),
        Year >= 1600,
        Year <= 2100,
        commit,
    };
    rules.rule("otherwise") = {fail};
}

// Words begins just after Head, and List0 holds the modifiers already read. For 問題 之一 with an
// empty List0, Attrs becomes the list of 之一 alone, modifying 問題. A moved word goes in front of
// List0.
void add_one_of(Rules<handle_one_of_0> rules) {
    auto [Attrs, Adjs, Head, Words, Rest] = rules.arguments();
    TextVar A, W, W2, T;
    SyntListVar List0;

    rules.rule("之一, 本身 or 大部分") = {
        Adjs == adjs(List0, _),
        adjective_0(A, Words, Rest),
        in_list(A, {"之一", "本身", "大部分"}),
        commit,
        Attrs == adjs(cons(adjective(A), List0), modify(Head)),
    };
    // 郵票 一張: the quantity ends the phrase.
    rules.rule("an adjective ending in a measure word") = {
        Adjs == adjs(List0, _),
        Words == cons(single(W), Rest),
        !has_noun_letter(Head, 'l'),
        is_adjective(W, _),
        phrase_end_0(Rest),
        member1_2(T, {"張", "本", "條", "輛", "把", "杯", "對", "付", "份", "個"}),
        text_join(_, T, W),
        commit,
        Attrs == adjs(cons(adjective(W), List0), modify(Head)),
    };
    // Both words are used up, but only W enters Attrs. The phrase has to end after W2, so a longer
    // run of words is left alone.
    rules.rule("an adjective and a noun of the letter f or h") = {
        Adjs == adjs(List0, _),
        Words == cons(single(W), cons(single(W2), Rest)),
        is_adjective(W, _),
        f_or_h(W2),
        phrase_end_0(Rest),
        commit,
        Attrs == adjs(cons(adjective(W), List0), modify(Head)),
    };
    // The rules above commit once they match, so this one answers only when none of them did. It
    // uses up no words.
    rules.rule("nothing to move") = {
        Adjs == adjs(List0, _),
        Attrs == adjs(List0, modify(Head)),
        Rest == Words,
    };
}

}  // namespace

void define_dates_and_quantities() {
    add_date_nouns(Rules<is_date_noun_0>{});
    add_one_of(Rules<handle_one_of_0>{});
}

}  // namespace talmo::parser::bCEP7
