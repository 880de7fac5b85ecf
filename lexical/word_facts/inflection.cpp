// English inflection in the lexical stage. The Chinese word's own facts may give an irregular
// form (a noun meaning marked s is the plural itself); otherwise the English speller makes it:
// day gives days, man gives men, simple gives simply.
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
    rules.rule("spelled") = {english_adverb(English, Result)};
}

void add_plural() {
    Rules<change_form_plural> rules;
    auto [Word, English, Result] = rules.arguments();
    TextVar Letters;

    rules.rule("irregular plural of the word") = {
        once({noun_property(Word, Result, Letters, _, _, _, _, _), find_byte_chars(Letters, 's', _)}),
        commit,
    };
    rules.rule("foot") = {English == "foot", commit, Result == "feet"};
    // ice cream gives ice creams; a text of blanks has no token and no plural.
    rules.rule("spelled") = {first_token(English, _, _), commit, english_plural(English, Result)};
}

void add_comparative() {
    Rules<change_form_compare> rules;
    auto [Word, English, Result] = rules.arguments();
    TextVar Letters;

    rules.rule("irregular comparative of the word") = {
        once({adj_property(Word, Result, Letters, _, _, _), find_byte_chars(Letters, 'i', _)}),
        commit,
    };
    // Adjectives with the letter g take -er: easier, larger, bigger.
    rules.rule("-er") = {
        generation::replaced_by_dic_0("adjective", Word, 'g', nil),
        commit,
        english_comparative(English, Result),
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
