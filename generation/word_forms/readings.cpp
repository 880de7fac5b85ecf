// English for a word that a rule has put in a class it has no reading in: 點 read as a noun in
// 我們吃點喝點, 下面 as a place noun, 像 as a preposition. The meaning choice would give the
// word itself, and the reader would get Chinese. It gets the English of one of the word's own
// readings in another class instead (點 "order", 下面 "under", 像 "resemble"); a word whose
// readings have no English, a particle, gets none (啊 read as the attribute before 那); and a
// word that has no reading gets the English of its characters, each of which the starter
// dictionary reads, but for those that BIG5 leaves to each user's own font, which give none.
#include "generation/vocabulary.h"
#include "generation/word_forms/word_forms.h"
#include "lexical/segmentation/segmentation.h"

namespace talmo::generation::bCET3 {
namespace {

// The classes in the order they are tried; a void reading, mostly a name syllable, comes last.
const Fact<Text, Text>* const reading_classes[] = {
    &is_noun, &is_verb, &is_adjective, &is_adverb, &is_preposition, &is_conj, &is_auxiliary, &is_void};

// English that can stand for the word: not empty, no Chinese, no placeholder of an idiom.
Step usable_english(Term<Text> english) {
    return all({english != "", !holds_chinese(english), !find_byte(english, '%', _)});
}

void add_word_in_english() {
    Rules<word_in_english> rules;
    auto [Word, English] = rules.arguments();
    TextVar E;
    rules.rule("no Chinese in the word") = {!holds_chinese(Word), commit, English == Word};
    rules.rule("a reading of another class") = {reading_of_any_class(Word, E), commit, English == E};
    // 好啊那我們走吧: 啊 before 那 is read as an attribute. Its reading has no English, and nor has
    // the word here; its characters would give what the dictionary does not (而已 is no "and
    // already").
    rules.rule("readings without English") = {reading_without_english(Word), commit, English == ""};
    rules.rule("the word's characters") = {
        english_of_characters(Word, E),
        !holds_chinese(E),
        commit,
        English == E,
    };
    // A character that no dictionary reads: nothing better than the word.
    rules.rule("the word itself") = {English == Word};
}

// 張 read alone, as a measure word without English, is "Zhang" here; 了 gets nothing.
void add_english_for_word() {
    Rules<english_for_word> rules;
    auto [Word, English] = rules.arguments();
    TextVar E;
    rules.rule("English for the word") = {word_in_english(Word, E), usable_english(E), English == E};
}

void add_reading_of_any_class() {
    Rules<reading_of_any_class> rules;
    auto [Word, English] = rules.arguments();
    TextVar E;
    for (const Fact<Text, Text>* reading : reading_classes) {
        rules.rule("a reading of the class") = {
            (*reading)(Word, E),
            usable_english(E),
            commit,
            English == E,
        };
    }
}

void add_reading_without_english() {
    Rules<reading_without_english> rules;
    auto [Word] = rules.arguments();
    for (const Fact<Text, Text>* reading : reading_classes)
        rules.rule("an empty reading of the class") = {(*reading)(Word, ""), commit};
}

void add_english_of_characters() {
    {
        Rules<english_of_characters> rules;
        auto [Text, English] = rules.arguments();
        TextVar Piece, Rest, E, More;
        rules.rule("no character left") = {Text == "", commit, English == ""};
        rules.rule("a piece without English") = {
            first_piece(Text, Piece, Rest),
            character_reading(Piece, ""),
            commit,
            english_of_characters(Rest, English),
        };
        // 3日: "3 day".
        rules.rule("a piece and the rest") = {
            first_piece(Text, Piece, Rest),
            character_reading(Piece, E),
            english_of_characters(Rest, More),
            More != "",
            commit,
            format_text(English, "%s %s", {E, More}),
        };
        rules.rule("a piece before no more English") = {
            first_piece(Text, Piece, _),
            character_reading(Piece, English),
        };
    }
    {
        Rules<character_reading> rules;
        auto [Character, English] = rules.arguments();
        ClassLVar Classes;
        rules.rule("no Chinese character") = {!holds_chinese(Character), commit, English == Character};
        rules.rule("a meaning in the dictionaries") = {
            lexical::lookupdic(Character, Classes, _),
            first_class_english(Classes, 0, English),
            commit,
        };
        rules.rule("a name syllable") = {
            lexical::lookupdic(Character, Classes, _),
            first_class_english(Classes, 1, English),
            commit,
        };
        // A user-defined character is drawn by its user's own font, which no reader of the
        // English has: it gives none. 我(C6 A1)你: "I you".
        rules.rule("a character of the user's own") = {
            user_defined_character(Character), commit, English == ""};
        rules.rule("no reading") = {English == Character};
    }
}

void add_first_class_english() {
    Rules<first_class_english> rules;
    auto [Classes, Void, English] = rules.arguments();
    IntVar Number;
    TextVar E;
    ClassLVar Rest;
    rules.rule("a class of its own kind") = {
        Void == 0,
        Classes == cons(class_(Number, cons(mean(E, _), _)), _),
        Number != 8,
        usable_english(E),
        commit,
        English == E,
    };
    rules.rule("a void class") = {
        Void == 1,
        Classes == cons(class_(8, cons(mean(E, _), _)), _),
        usable_english(E),
        commit,
        English == E,
    };
    rules.rule("a later class") = {Classes == cons(_, Rest), first_class_english(Rest, Void, English)};
}

}  // namespace

void define_readings() {
    add_word_in_english();
    add_english_for_word();
    add_reading_of_any_class();
    add_reading_without_english();
    add_english_of_characters();
    add_first_class_english();
}

}  // namespace talmo::generation::bCET3
