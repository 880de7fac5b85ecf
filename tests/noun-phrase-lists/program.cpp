// The whole analysis grammar for the tests of the noun-phrase lists, the attributes, the
// pre-modifiers and the adjectives: the lexical stage, the parser, the word-form tests of
// generation it calls, and a relation that gathers every reading of the adjective recogniser.
#include "generation/driver/lists.h"
#include "generation/word_forms/word_forms.h"
#include "lexical/stage.h"
#include "parser/global_relations.h"
#include "parser/stage.h"

namespace {

using namespace talmo::notation;

/// (Words, Readings): every answer of adjective_0, each as [single(Adjective) | Rest], in order.
inline constexpr Relation<In<Senlist>, Out<Multilist>> adjective_readings{"adjective_readings"};

void define_adjective_readings() {
    Rules<adjective_readings> rules;
    auto [Words, Readings] = rules.arguments();
    TextVar Adjective;
    SenlistVar Rest, Reading;
    rules.rule("every answer") = {
        collect(
            Reading,
            {talmo::parser::adjective_0(Adjective, Words, Rest), Reading == cons(single(Adjective), Rest)},
            Readings),
    };
}

// The end of the words, which the first patterns of the fallback give; the last patterns
// rely on it to close their lists.
void define_end_of_words() {
    Rules<talmo::parser::ph_parsing0_0> rules;
    auto [Words, Result] = rules.arguments();
    rules.rule("no words left") = {Words == nil, commit, Result == nil};
}

}  // namespace

void talmo_define_rules() {
    using namespace talmo::generation;
    talmo::lexical::define_rules();
    define_end_of_words();
    define_adjective_readings();
    talmo::parser::define_rules();
    bCET0::define_lists();
    bCET3::define_feature_tests();
    bCET3::define_irregular_tables();
    bCET3::define_inflection();
    bCET3::define_meaning_choice();
    bCET3::define_readings();
    bCET3::define_nouns_and_verbs();
    bCET3::define_other_classes();
    bCET0::define_past();
    bCET0::define_verb_group();
}
