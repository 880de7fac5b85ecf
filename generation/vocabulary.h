// Term shapes that many generation rules share, usable as builders and as patterns.
#pragma once

#include <initializer_list>
#include <iterator>
#include <span>

#include "generation/global_relations.h"
#include "generation/modules.h"

namespace talmo::generation {

// A closed list of structures, for a test such as Items == items({conjunction(C), Last}).
inline Term<SyntList> items(std::initializer_list<Term<Synt>> elements) { return Term<SyntList>(elements); }

// A noun phrase headed by the noun leaf N: phrase(noun_phrase(adjs(...), noun("書")), function(...)).
inline Term<Synt> headed_by(Term<Text> noun_word) { return phrase(noun_phrase(_, noun(noun_word)), _); }

// The bare copula group of a word: the empty auxiliary, no adverbs, the verb and the empty adverb.
inline Term<Synt> bare_copula(Term<Text> word) {
    return verbs({auxiliary(""), advs(nil), verb(word), adverb("")}, word);
}

// W has the noun feature letter: has_noun_letter(W, 'u'), a person.
inline Step has_noun_letter(Term<Text> word, Term<Char> letter) {
    return replaced_by_dic_0("noun", word, letter, nil);
}

// W has the adverb feature letter: has_adverb_letter(W, 'i'), a time in the past.
inline Step has_adverb_letter(Term<Text> word, Term<Char> letter) {
    return replaced_by_dic_0("adverb", word, letter, nil);
}

// The leaves of one word, each with the name of the class it stands for.
struct WordLeaf {
    const char* name;
    Functor<Synt, Text> leaf;
};
inline constexpr WordLeaf word_leaves[] = {
    {"noun", noun},
    {"verb", verb},
    {"adverb", adverb},
    {"adjective", adjective},
    {"preposition", preposition},
    {"conjunction", conjunction},
    {"auxiliary", auxiliary},
    {"function word", void_},
};

// A table of word pairs, [[Key, Value], ...], in the order given.
struct WordPair {
    const char* key;
    const char* value;
};
inline Term<Strllist> pair_table(std::span<const WordPair> rows) {
    Term<Strllist> table = nil;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        table = cons(Term<Strlist>{row->key, row->value}, table);
    return table;
}

// The subject group of an English dummy word D ("it", "there", "these", "they"), which has no
// dictionary entry and comes out as the word itself.
inline Term<Synt> dummy_subject(Term<Text> word) {
    return np2s({phrase(noun_phrase(adjs(nil, modify(word)), noun(word)), function("subject"))},
                function("subject"));
}

// The English auxiliaries that a question puts before its subject as they stand, each with its own
// not: the modals and the past of be ("should he not go", "was he not there"), after the words of
// `more` ("had", "did"; "is", "are", "am").
inline Term<Strlist> modals_and_past_be(std::initializer_list<const char*> more = {}) {
    Term<Strlist> words{
        "shall", "should", "will", "would", "may", "might", "can", "could", "must", "was", "were"};
    for (auto word = std::rbegin(more); word != std::rend(more); ++word) words = cons<Strlist>(*word, words);
    return words;
}

// The words of a number of more than one or of a rough count that an English may begin with.
inline Term<Strlist> count_words_of_several() {
    return {"two",
            "three",
            "four",
            "five",
            "six",
            "seven",
            "eight",
            "nine",
            "ten",
            "twenty",
            "thirty",
            "forty",
            "fifty",
            "several",
            "dozens",
            "hundreds",
            "thousands",
            "millions"};
}

// An English that begins with a number of more than one, or a rough count: "3", "two", "several",
// "10-odd".
inline Step more_than_one(Term<Text> english, Var<Text> number, Var<Real> value) {
    return all({
        first_token(english, number, _),
        !all({
            !all({text_real(number, value), value >= 2.0}),
            !in_list(number, count_words_of_several()),
            !text_join(_, "-odd", number),
        }),
    });
}

// A head that is a count of more than one itself, a span or an amount whose English begins with its
// number: 三天 "3 days", 兩年 "two years"; a multiple is none (兩倍 "two times").
inline Step counts_more_than_one(Term<Text> head, Term<Text> english, Var<Text> number, Var<Real> value) {
    return all({
        !all({!has_noun_letter(head, 'a'), !has_noun_letter(head, 'q')}),
        !cut_suffix_chars(head, "倍", _),
        more_than_one(english, number, value),
    });
}

// A noun that is a count or an amount of more than one by itself, its number in its English: 76人
// "76 people", 三十天 "30 days", 100多人 "more than 100 people", 幾百人 "hundreds of people",
// about or nearly a number. A multiple counts nothing (兩倍 "two times"), nor does a time of day.
inline Step counts_several(Term<Text> head) {
    TextVar English, Number, Rest, Next, After;
    RealVar Value;
    const auto several = [&](const Term<Text>& number) {
        return !all({
            !all({text_real(number, Value), Value >= 2.0}),
            !in_list(number, count_words_of_several()),
        });
    };
    const auto a_number = [&](const Term<Text>& number) {
        return !all({!text_real(number, Value), !several(number), number != "one"});
    };
    return all({
        !all({!has_noun_letter(head, 'a'), !has_noun_letter(head, 'q')}),
        !cut_suffix_chars(head, "倍", _),
        once({is_noun(head, English)}),
        first_token(English, Number, Rest),
        !first_token(Rest, "times", _),
        !first_token(Rest, "o", _),
        !all({
            !several(Number),
            !all({Number == "more",
                  first_token(Rest, "than", After),
                  first_token(After, Next, _),
                  a_number(Next)}),
            !all({in_list(Number, {"about", "nearly", "over"}), first_token(Rest, Next, _), a_number(Next)}),
        }),
    });
}

}  // namespace talmo::generation
