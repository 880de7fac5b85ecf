// English inflection in the lexical stage. The rules look at the last letters of the English only,
// unless the Chinese word's own facts give an irregular form: day gives daies, but a noun meaning
// marked s is the plural itself. Endings are whole characters: a slot value in Chinese keeps its
// last character, though its second byte may be a "y".
#include "lexical/vocabulary.h"
#include "lexical/word_facts/groups.h"
#include "lexical/word_facts/word_facts.h"

namespace talmo::lexical {
namespace {

void add_choice() {
    Rules<change_form> rules;
    auto [Form, Word, English, Result] = rules.arguments();
    rules.rule("-ly") = {Form == "ly", change_form_ly(Word, English, Result), commit};
    rules.rule("plural") = {Form == "plural", change_form_plural(Word, English, Result), commit};
    rules.rule("comparative") = {Form == "compare", change_form_compare(Word, English, Result), commit};
    rules.rule("no such form, or none made") = {Result == English};
}

void add_adverb() {
    Rules<change_form_ly> rules;
    auto [Word, English, Result] = rules.arguments();
    TextVar Stem;
    rules.rule("-y") = {cut_suffix_chars(English, "y", Stem), commit, format_text(Result, "%sily", {Stem})};
    rules.rule("any other ending") = {format_text(Result, "%sly", {English})};
}

struct Ending {
    const char* ending;
    const char* replacement;
};
// In this order: "fe" before "f".
const Ending plural_endings[] = {
    {"y", "ies"},
    {"fe", "ves"},
    {"f", "ves"},
    {"x", "xes"},
    {"s", "ses"},
    {"th", "thes"},
    {"ch", "ches"},
    {"sh", "shes"},
    {"z", "zes"},
    {"o", "oes"},
};

void add_plural() {
    Rules<change_form_plural> rules;
    auto [Word, English, Result] = rules.arguments();
    TextVar Letters, Stem;

    rules.rule("irregular plural of the word") = {
        once({noun_property(Word, Result, Letters, _, _, _, _, _), find_byte_chars(Letters, 's', _)}),
        commit,
    };
    rules.rule("foot") = {English == "foot", commit, Result == "feet"};
    for (const Ending& ending : plural_endings) {
        rules.rule(ending.ending) = {
            cut_suffix_chars(English, ending.ending, Stem),
            commit,
            format_text(Result, "%s%s", {Stem, ending.replacement}),
        };
    }
    // ice cream gives ice creams; a text of blanks has no token and no plural.
    rules.rule("-s") = {first_token(English, _, _), commit, format_text(Result, "%ss", {English})};
}

void add_comparative() {
    Rules<change_form_compare> rules;
    auto [Word, English, Result] = rules.arguments();
    TextVar Letters, Stem;

    rules.rule("irregular comparative of the word") = {
        once({adj_property(Word, Result, Letters, _, _, _), find_byte_chars(Letters, 'i', _)}),
        commit,
    };
    // Adjectives with the letter g take -er: easier, larger, biger.
    rules.rule("-y") = {
        generation::replaced_by_dic_0("adjective", Word, 'g', nil),
        cut_suffix_chars(English, "y", Stem),
        commit,
        format_text(Result, "%sier", {Stem}),
    };
    rules.rule("-e") = {
        generation::replaced_by_dic_0("adjective", Word, 'g', nil),
        cut_suffix_chars(English, "e", _),
        commit,
        format_text(Result, "%sr", {English}),
    };
    rules.rule("-er") = {
        generation::replaced_by_dic_0("adjective", Word, 'g', nil),
        commit,
        format_text(Result, "%ser", {English}),
    };
    rules.rule("more") = {format_text(Result, "more %s", {English})};
}

}  // namespace

void define_inflection() {
    add_choice();
    add_adverb();
    add_plural();
    add_comparative();
}

}  // namespace talmo::lexical
