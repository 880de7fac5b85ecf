/*
 * Puts each test case to the rule program as one query and turns every answer into a line of text.
 * check_all runs answers on each case; answers sets up the case's facts first, then asks, and
 * passes each result through shown, so the lines keep the order in which the answers came.
 */
#include "tests/complements/fixture.h"

#include "tools/common/codepage.h"

namespace talmo::testing {

// sentence1(Result, phrase_list(Left)) is written "Result | the words left"; eng(T) as T.
std::string ComplementRules::shown(Value answer) {
    Value result = heap.argument(answer, 0);
    std::string tree = heap.alternative(result) == synt::eng
                           ? codepage::big5_to_utf8(heap.text_view(heap.argument(result, 0)))
                           : show(t_synt, result);
    return tree + " | " + leaf_texts(heap.argument(heap.argument(answer, 1), 0));
}

std::vector<std::string> ComplementRules::answers(std::string_view relation, const Case& c) {
    fresh(c.given);
    std::vector<std::string> out;
    // The six inputs stand in the argument order of the relation `answers`, and the closing 0
    // takes the place of its output list.
    for (Value answer : answers_of({text(relation),
                                    text(c.verb),
                                    text(c.negation),
                                    text(c.subject),
                                    text(c.role),
                                    word_list(c.words),
                                    0}))
        out.push_back(shown(answer));
    return out;
}

void ComplementRules::check_all(std::string_view relation, std::initializer_list<Case> cases) {
    check_each(cases, [&](const Case& c) { return answers(relation, c); });
}

}  // namespace talmo::testing
