// Pieces of the frames that run generation's rules on a program of their own: the word forms
// with the groups they rest on, and small forms of the parser's services that they call.
#pragma once

#include "generation/driver/driver.h"
#include "generation/driver/lists.h"
#include "generation/vocabulary.h"
#include "generation/word_forms/word_forms.h"
#include "lexical/segmentation/segmentation.h"
#include "parser/verb_phrases/lists.h"

namespace talmo::generation::stand_in {

// lookupdic: the dictionary entries of three characters; every other word has none. 開 is a verb
// and a name syllable, 姚 only a syllable; the English of 某 is a placeholder, which no word reads.
inline void define_dictionary_entries() {
    Rules<lexical::lookupdic> rules;
    auto [Word, Classes, Idioms] = rules.arguments();
    rules.rule("開") = {
        Word == "開",
        Classes ==
            cons(class_(2, cons(mean("open", ""), nil)), cons(class_(8, cons(mean("Kai", "Z"), nil)), nil)),
        Idioms == nil,
    };
    rules.rule("姚") = {
        Word == "姚", Classes == cons(class_(8, cons(mean("Yao", "ZN"), nil)), nil), Idioms == nil};
    rules.rule("某") = {
        Word == "某", Classes == cons(class_(3, cons(mean("%1", ""), nil)), nil), Idioms == nil};
}

// The list relations, the word forms, the past and the verb group, in this order; the dictionary
// entries that the word forms look characters up in.
inline void define_word_forms() {
    bCET0::define_lists();
    bCET3::define_feature_tests();
    bCET3::define_irregular_tables();
    bCET3::define_inflection();
    bCET3::define_meaning_choice();
    bCET3::define_readings();
    define_dictionary_entries();
    bCET3::define_nouns_and_verbs();
    bCET3::define_other_classes();
    bCET0::define_past();
    bCET0::define_verb_group();
}

// tran_advs_0: the English of the adverbs one after the other.
inline void define_adverb_run() {
    Rules<tran_advs_0> rules;
    auto [Advs, Mode, Word, Acc, English] = rules.arguments();
    TextVar D, E, More;
    SyntListVar Rest;
    rules.rule("no adverbs") = {Advs == advs(nil), English == Acc};
    rules.rule("an adverb") = {
        Advs == advs(cons(adverb(D), Rest)),
        get_eng_meaning_0(adverb(D), Mode, Word, "", E),
        text_join(Acc, E, More),
        tran_advs_0(advs(Rest), Mode, Word, More, English),
    };
}

// is_appositive_0: a person (letter u) and a name (letter n) stand in apposition.
inline void define_apposition() {
    Rules<is_appositive_0> rules;
    auto [First, Second] = rules.arguments();
    rules.rule("a person and a name") = {has_noun_letter(First, 'u'), has_noun_letter(Second, 'n')};
}

// The parser's word-list membership, word-pair lookup and byte enumerator.
inline void define_parser_services() {
    {
        Rules<member_0> rules;
        auto [Word, Words] = rules.arguments();
        rules.rule("an element") = {bCET0::member(Word, Words)};
    }
    {
        Rules<parser::bCEP5::member_list> rules;
        auto [Key, Value, Table] = rules.arguments();
        rules.rule("the first row") = {bCET0::member_pair(Key, Value, Table)};
    }
    Rules<parser::bCEP5::search_char> rules;
    auto [Text, Byte] = rules.arguments();
    TextVar Rest;
    rules.rule("the first byte") = {first_byte(Text, Byte, _)};
    rules.rule("a later byte") = {first_byte(Text, _, Rest), parser::bCEP5::search_char(Rest, Byte)};
}

}  // namespace talmo::generation::stand_in
