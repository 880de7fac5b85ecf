// The preposition and conjunction recognisers: the next word with a preposition (conjunction)
// reading, each segmentation and each reading in turn, but for a few refused sequences.
#include "parser/recognisers/recognisers.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP7 {
namespace {

void add_preposition() {
    Rules<preposition_0> rules;
    rules.stand_in(StandIn::answers_first, "parser/recognisers/prepositions.native.cpp");
    auto [Word, Words, Rest] = rules.arguments();
    TextVar Verb, Particle;
    SenlistVar T;

    rules.rule("time budget") = {time_budget_spent()};
    // 經過 了 三 年: the verb with its particle, inside a phrase.
    rules.rule("verb with 了 or 過 inside a phrase") = {
        Words == plain_words({Verb, Particle}, T),
        !phrase_end_0(T),
        is_verb(Verb, _),
        member_0(Particle, {"了", "過"}),
        refuse(),
    };
    rules.rule("dictionary preposition") = {handle_word_0(Word, Words, Rest), is_preposition(Word, _)};
}

void add_conjunction() {
    Rules<conjunction_0> rules;
    rules.stand_in(StandIn::answers_first, "parser/recognisers/prepositions.native.cpp");
    auto [Word, Words, Rest] = rules.arguments();

    rules.rule("time budget") = {time_budget_spent()};
    rules.rule("一 是") = {begins(Words, {"一", "是"}, _), refuse()};
    // 除 X 後 opens a frame: 除 is no conjunction there.
    rules.rule("除 ... 後") = {Words == plain_words({"除", _, "後"}, _), refuse()};
    rules.rule("dictionary conjunction") = {handle_word_0(Word, Words, Rest), is_conj(Word, _)};
}

}  // namespace

void define_prepositions_and_conjunctions() {
    add_preposition();
    add_conjunction();
}

}  // namespace talmo::parser::bCEP7
