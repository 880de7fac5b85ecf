// Term shapes and steps that the rules of the embedded object clause share, and the groups of
// those rules in the order they are tried.
#pragma once

#include "parser/embedded_clauses/embedded_clauses.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP1 {

// The clause fills an object or a direct object.
inline Step object_roles(const Term<Text>& role) { return member_0(role, {"object", "direct object"}); }
// The copula without its empty adverb: verbs([verb("是")], "是").
inline Term<Synt> bare_copula() { return verbs({verb("是")}, "是"); }
// The subject "there" of 有 read as "there is"; the noun carries a trailing blank.
inline Term<Synt> there_subject() {
    return np2s({phrase(noun_phrase(adjs(nil, modify("there")), noun("there ")), function("subject"))},
                function("subject"));
}

void add_question_clauses(Rules<get_clause_0> rules);
void add_key_word_clauses(Rules<get_clause_0> rules);
void add_that_clauses(Rules<get_clause_0> rules);

}  // namespace talmo::parser::bCEP1
