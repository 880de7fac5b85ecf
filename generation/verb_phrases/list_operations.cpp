// List operations of the verb-phrase rules that other generation rules share.
#include "generation/verb_phrases/groups.h"
#include "generation/verb_phrases/verb_phrases.h"

namespace talmo::generation::bCET2 {
namespace {

void add_first_or_second() {
    Rules<first_or_second_0> rules;
    auto [Element, List] = rules.arguments();
    SyntVar Second;
    // The first two attributes of a noun, never a third.
    rules.rule("the first") = {List == cons(Element, _)};
    rules.rule("the second") = {List == cons(_, cons(Second, _)), Element == Second};
}

}  // namespace

void define_list_operations() { add_first_or_second(); }

}  // namespace talmo::generation::bCET2
