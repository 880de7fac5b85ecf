// The program these tests run: the translation driver, the dictionaries and every rule of lexical
// analysis, with the later stages reduced to what the lexical stage needs of them, so that these
// tests do not wait for the grammar.
#include "engine/api/relations.h"
#include "generation/global_relations.h"
#include "generation/stage.h"
#include "lexical/keys/keys.h"
#include "lexical/numbers/numbers.h"
#include "lexical/segmentation/segmentation.h"
#include "lexical/stage.h"
#include "parser/stage.h"

namespace {

using namespace talmo::notation;

// Each of these five relations stands in front of one lexical relation, so that a test calling it
// by its quoted name reaches the lexical one from inside a rule body instead of directly. In and
// Out mark what the caller supplies and what the rule gives back.
inline constexpr Relation<In<Text>, Out<Text>, Out<Text>> next_key_from_a_rule{"next_key_from_a_rule",
                                                                               talmo::lexical::bvek};
inline constexpr Relation<In<Text>, Out<Text>> unblanked_from_a_rule{"unblanked_from_a_rule",
                                                                     talmo::lexical::bvek};
inline constexpr Relation<In<Int>, In<Strlist>, In<Text>, Out<Strlist>, Out<Text>, Out<Perl>>
    idiom_from_a_rule{"idiom_from_a_rule", talmo::lexical::bvek};
inline constexpr Relation<In<Text>, Out<Strlist>> keys_from_a_rule{"keys_from_a_rule", talmo::lexical::bvek};
// The key list goes in; the number word and the keys left after it come out.
inline constexpr Relation<In<Strlist>, Out<Text>, Out<Strlist>> number_from_a_rule{"number_from_a_rule",
                                                                                   talmo::lexical::bvek};

// Calls from a rule, which the optimized build may answer without running the rules.
void define_calls_from_rules() {
    {
        // The block scope lets every wrapper reuse the name rules. Inside it the binding Text
        // hides the type Text used in the declarations above.
        Rules<next_key_from_a_rule> rules;
        auto [Text, Key, Rest] = rules.arguments();
        // The lexical call is the only goal, so the wrapper adds no condition of its own and fails
        // whenever that call fails.
        rules.rule("the next key") = {talmo::lexical::frontkey(Text, Key, Rest)};
    }
    {
        Rules<keys_from_a_rule> rules;
        auto [Text, Keys] = rules.arguments();
        rules.rule("the key list") = {talmo::lexical::form_key_list(Text, Keys)};
    }
    {
        Rules<number_from_a_rule> rules;
        auto [Keys, Word, Rest] = rules.arguments();
        rules.rule("the number at the front") = {talmo::lexical::get_num(Keys, Word, Rest)};
    }
    {
        Rules<idiom_from_a_rule> rules;
        auto [N, Keys, Pattern, Rest, Extension, Slots] = rules.arguments();
        rules.rule("the pattern against the keys") = {
            talmo::lexical::eqq_word(N, Keys, Pattern, Rest, Extension, Slots)};
    }
    Rules<unblanked_from_a_rule> rules;
    auto [Text, Out] = rules.arguments();
    rules.rule("leading blanks dropped") = {talmo::lexical::rid_of_blank(Text, Out)};
}

// Gives the relations of the later stages rules of their own. Four of them can only fail, so a
// lexical rule that calls one takes its failure path; the dictionary test at the end does real
// work.
void define_later_stages() {
    {
        Rules<talmo::parser::cep_0> rules;
        rules.rule("no parser in these tests") = {fail};
    }
    {
        Rules<talmo::parser::bCEP0::each_word> rules;
        rules.rule("no parser in these tests") = {fail};
    }
    {
        Rules<talmo::generation::cet_0> rules;
        rules.rule("no generation in these tests") = {fail};
    }
    {
        Rules<talmo::generation::bCET0::each_word_in_english> rules;
        rules.rule("no generation in these tests") = {fail};
    }
    // The dictionary feature test: a listed word, or a feature string of the class that holds
    // the letter.
    Rules<talmo::generation::replaced_by_dic_0> rules;
    // Class picks the property relation and Code is the letter sought in the string it yields. A
    // Class that none of the rules names can succeed only through the word list.
    auto [Class, Word, Code, Words] = rules.arguments();
    TextVar Letters;
    // Tried first: a word found in Words succeeds whatever its Class, without its feature letters
    // being read.
    rules.rule("listed") = {in_list(Word, Words), commit};
    // With Class "noun", a word whose letters are "lm" and Code "m", the search succeeds; with
    // Code "g" it fails before commit is reached.
    rules.rule("noun") = {
        Class == "noun", noun_property0(Word, Letters), find_byte(Letters, Code, _), commit};
    rules.rule("adjective") = {
        Class == "adjective", adj_property0(Word, Letters), find_byte(Letters, Code, _), commit};
    rules.rule("adverb") = {
        Class == "adverb", adv_property0(Word, Letters), find_byte(Letters, Code, _), commit};
    rules.rule("preposition") = {
        Class == "preposition",
        prep_property0(Word, Letters),
        find_byte(Letters, Code, _),
        commit,
    };
    // Here "void" is a word class of the dictionary, not the C++ type.
    rules.rule("void") = {
        Class == "void", void_property0(Word, Letters), find_byte(Letters, Code, _), commit};
    // Verbs have two property relations under one Class. Since commit follows the letter search, a
    // transitive entry lacking the letter still leaves the intransitive rule to be tried.
    rules.rule("verb") = {Class == "verb", vt_property0(Word, Letters), find_byte(Letters, Code, _), commit};
    rules.rule("intransitive verb") = {
        Class == "verb",
        vi_property0(Word, Letters),
        find_byte(Letters, Code, _),
        commit,
    };
}

}  // namespace

// Stands outside the unnamed namespace, so other translation units can link to it, while the two
// local helpers it calls stay private.
void talmo_define_rules() {
    talmo::api::define_driver();
    talmo::api::define_dictionaries();
    talmo::lexical::define_rules();
    define_later_stages();
    define_calls_from_rules();
}
