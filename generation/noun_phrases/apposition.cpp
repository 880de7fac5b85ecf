// Two nouns side by side with a comma as one subject: 經理, 王先生: "the manager, Mr Wang,".
#include "generation/noun_phrases/noun_phrase_groups.h"

namespace talmo::generation {
namespace {

void add_apposition_rules(Rules<is_appositive_0> rules) {
    auto [First, Second] = rules.arguments();
    rules.rule("a person before a name") = {
        has_noun_letter(First, 'u'),
        !has_noun_letter(First, 'n'),
        has_noun_letter(Second, 'n'),
        !has_noun_letter(Second, 'M'),
        commit,
    };
}

}  // namespace

void define_apposition() { add_apposition_rules(Rules<is_appositive_0>()); }

}  // namespace talmo::generation
