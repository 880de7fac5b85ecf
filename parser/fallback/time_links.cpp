// The link word of a span of time: after 還 or 尚, or after 到, time still to go, "three days to
// that"; otherwise time gone by, 離 開學 已有 三天, "three days from that".
#include "parser/fallback/fallback.h"

namespace talmo::parser::bCEP2 {

void define_form_time_conj() {
    Rules<form_time_conj> rules;
    auto [Link, Word, Adverb] = rules.arguments();
    rules.rule("time still to go") = {in_list(Adverb, {"還", "尚"}), Link == "to that"};
    rules.rule("up to a time") = {Word == "到", Link == "to that"};
    rules.rule("time gone by") = {Link == "from that"};
}

}  // namespace talmo::parser::bCEP2
