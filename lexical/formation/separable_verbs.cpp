// A two-character verb whose characters an aspect particle keeps apart: 見過面 is 見面 and 過.
// Neither rule commits; the particle 過 or 了 is formed again after the verb, 著 goes.
#include "lexical/formation/formation_groups.h"

namespace talmo::lexical {

void add_separable_verbs(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    TextVar Verb, Particle, Object, Joined;
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    // 見過面: single(見面), then 過 again. The lookup records the facts of 見面.
    rules.rule("verb, 過 or 了, object") = {
        Words == list({Verb, Particle, Object}, Rest),
        in_list(Particle, {"過", "了"}),
        is_single(Verb),
        is_single(Object),
        phrase_end1(Rest),
        text_join(Verb, Object, Joined),
        lexical({Verb, Object}, "", _),
        is_verb(Joined, _),
        form_sentence(N1, cons(Particle, Rest), Tail),
        N == N1 + 1,
        Sen == cons(single(Joined), Tail),
    };
    // 睡著覺: 睡覺.
    rules.rule("verb, 著, object") = {
        Words == list({Verb, "著", Object}, Rest),
        is_single(Verb),
        is_single(Object),
        phrase_end1(Rest),
        text_join(Verb, Object, Joined),
        lexical({Verb, Object}, "", _),
        is_verb(Joined, _),
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(single(Joined), Tail),
    };
}

}  // namespace talmo::lexical
