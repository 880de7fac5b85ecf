// Pieces of the frames that run a few of the parser's rules on a program of their own: plain
// words as the parser's items and back, and the smallest forms of the neighbours those rules
// call (a word of a class read by its is_* fact, a noun phrase of one noun, a word that is dropped
// when it leads, a test that accepts).
#pragma once

#include <initializer_list>

#include "parser/vocabulary.h"

namespace talmo::parser::stand_in {

/// (Words, Items): plain words as the parser's items.
inline constexpr Relation<In<Strlist>, Out<Senlist>> plain{"plain"};
/// (Items, Words): the words of the items as nouns.
inline constexpr Relation<In<Senlist>, Out<SyntList>> shown{"shown"};

/// (Alternatives, Alternative): each segmentation of an ambiguous item in turn.
inline constexpr Relation<In<Multilist>, Out<Senlist>> alternative{"alternative"};

// The rules of plain and shown; with ambiguous_items, shown writes an ambiguous item as noun("*").
inline void define_plain_and_shown(bool ambiguous_items = false) {
    {
        Rules<plain> rules;
        auto [Words, Items] = rules.arguments();
        TextVar W;
        StrlistVar More;
        SenlistVar Rest;
        rules.rule("none") = {Words == nil, Items == nil};
        rules.rule("a word") = {Words == cons(W, More), plain(More, Rest), Items == cons(single(W), Rest)};
    }
    Rules<shown> rules;
    auto [Items, Shown] = rules.arguments();
    TextVar W;
    SenlistVar More;
    SyntListVar Rest;
    rules.rule("none") = {Items == nil, Shown == nil};
    rules.rule("single") = {Items == cons(single(W), More), shown(More, Rest), Shown == cons(noun(W), Rest)};
    if (ambiguous_items)
        rules.rule("multi") = {
            Items == cons(multi(_), More), shown(More, Rest), Shown == cons(noun("*"), Rest)};
}

// handle_word_0 reads a plain item only.
inline void define_plain_handle_word() {
    Rules<handle_word_0> rules;
    auto [Word, Words, Rest] = rules.arguments();
    rules.rule("single") = {Words == cons(single(Word), Rest)};
}

// handle_word_0 reads a plain item, or the first word of each segmentation of an ambiguous one,
// whose other words go before the rest by the module's Append.
template <auto& Append>
void define_segmented_handle_word() {
    {
        Rules<handle_word_0> rules;
        auto [Word, Words, Rest] = rules.arguments();
        MultilistVar Alternatives;
        SenlistVar After, Alternative, AltRest;
        rules.rule("single") = {Words == cons(single(Word), Rest)};
        rules.rule("each segmentation") = {
            Words == cons(multi(Alternatives), After),
            alternative(Alternatives, Alternative),
            Alternative == cons(single(Word), AltRest),
            Append(AltRest, After, Rest),
        };
    }
    Rules<alternative> rules;
    auto [Alternatives, Alternative] = rules.arguments();
    MultilistVar More;
    rules.rule("this one") = {Alternatives == cons(Alternative, _)};
    rules.rule("a later one") = {Alternatives == cons(_, More), alternative(More, Alternative)};
}

// member_0 and member1_2: the text is in the list.
inline void define_members() {
    {
        Rules<member_0> rules;
        auto [Word, List] = rules.arguments();
        rules.rule("in the list") = {in_list(Word, List)};
    }
    Rules<member1_2> rules;
    auto [Word, List] = rules.arguments();
    StrlistVar More;
    rules.rule("this one") = {List == cons(Word, _)};
    rules.rule("a later one") = {List == cons(_, More), member1_2(Word, More)};
}

// A phrase ends with the words or before a mark: ",", "^" or ".".
inline void define_phrase_end_at_marks() {
    Rules<phrase_end_0> rules;
    auto [Words] = rules.arguments();
    TextVar W;
    rules.rule("no words") = {Words == nil, commit};
    rules.rule("a mark") = {Words == cons(single(W), _), in_list(W, {",", "^", "."}), commit};
}

// A phrase ends with the words, or before a comma; with commits, the end of the words is the
// only reading there.
inline void define_phrase_end_at_comma(bool commits) {
    Rules<phrase_end_0> rules;
    auto [Words] = rules.arguments();
    if (commits)
        rules.rule("no words") = {Words == nil, commit};
    else
        rules.rule("no words") = {Words == nil};
    rules.rule("a comma") = {Words == cons(single(","), _)};
}

// The word has this letter among those of its letters fact.
inline Step letter_of(const Fact<Text, Text>& letters, const Term<Text>& word, const Term<Char>& letter) {
    TextVar Letters;
    return all({letters(word, Letters), find_byte(Letters, letter, _)});
}

// A leading word that has the reading.
template <auto& Recogniser>
void recogniser(const Fact<Text, Text>& reading) {
    Rules<Recogniser> rules;
    auto [Word, Words, Rest] = rules.arguments();
    rules.rule("a word of the class") = {Words == cons(single(Word), Rest), once({reading(Word, _)})};
}

// Every word class read by its is_* fact.
inline void define_word_classes() {
    recogniser<noun_0>(is_noun);
    recogniser<verb_0>(is_verb);
    recogniser<adverb_0>(is_adverb);
    recogniser<adjective_0>(is_adjective);
    recogniser<preposition_0>(is_preposition);
    recogniser<conjunction_0>(is_conj);
    recogniser<auxiliary_0>(is_auxiliary);
}

// A leading word of the class, once for each reading it has.
template <auto& Recogniser>
void each_reading(const Fact<Text, Text>& reading) {
    Rules<Recogniser> rules;
    auto [Word, Words, Rest] = rules.arguments();
    rules.rule("a word of the class") = {Words == cons(single(Word), Rest), reading(Word, _)};
}

// An optional word of a class: the word, or "" with the words unchanged.
template <auto& Reader>
void optional_word(const Fact<Text, Text>& reading) {
    Rules<Reader> rules;
    auto [Word, Words, Rest] = rules.arguments();
    rules.rule("a word of the class") = {Words == cons(single(Word), Rest), once({reading(Word, _)})};
    rules.rule("none") = {Word == "", Rest == Words};
}

// One noun as a noun phrase, for the readers of one phrase that take Role before Head.
template <auto& Reader>
void role_first_noun_phrase() {
    Rules<Reader> rules;
    auto [NP, Role, Head, Words, Rest] = rules.arguments();
    rules.rule("a noun") = {noun_0(Head, Words, Rest), NP == bare_noun_phrase(Head, Role)};
}
// The same for the readers that take Head before Role.
template <auto& Reader>
void head_first_noun_phrase() {
    Rules<Reader> rules;
    auto [NP, Head, Role, Words, Rest] = rules.arguments();
    rules.rule("a noun") = {noun_0(Head, Words, Rest), NP == bare_noun_phrase(Head, Role)};
}
// One noun as a noun-phrase list.
template <auto& Reader>
void noun_phrase_list() {
    Rules<Reader> rules;
    auto [NPs, Head, Role, Words, Rest] = rules.arguments();
    rules.rule("a noun") = {noun_0(Head, Words, Rest), NPs == word_np(Head, Role)};
}

// A leading word that has the reading, as this frame's handle_word_0 reads a word.
template <auto& Recogniser>
void word_recogniser(const Fact<Text, Text>& reading) {
    Rules<Recogniser> rules;
    auto [Word, Words, Rest] = rules.arguments();
    rules.rule("a word of the class") = {handle_word_0(Word, Words, Rest), once({reading(Word, _)})};
}

// The word is dropped when it leads, and that commits; otherwise the words stay as they are.
template <auto& Dropper>
void drops(const char* word) {
    Rules<Dropper> rules;
    auto [Words, Rest] = rules.arguments();
    rules.rule("the word") = {Words == cons(single(word), Rest), commit};
    rules.rule("none") = {Rest == Words};
}

// The word may be dropped when it leads: the words without it, then the words as they are.
template <auto& Dropper>
void may_drop(const char* word) {
    Rules<Dropper> rules;
    auto [Words, Rest] = rules.arguments();
    rules.rule("the word") = {Words == cons(single(word), Rest)};
    rules.rule("none") = {Rest == Words};
}

// A test that every call passes.
template <auto& Test>
void accepts() {
    Rules<Test> rules;
    rules.rule("any") = {};
}

}  // namespace talmo::parser::stand_in
