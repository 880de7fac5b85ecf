/*
 * Runs a named relation on the facts and words of a case, turns each answer into a line of UTF-8
 * and compares the lines in order. Facts are loaded by check, so answers called alone sees
 * whatever the store already holds.
 */
#include "tests/support/relation_table.h"

#include "tools/common/codepage.h"

namespace talmo::testing {

std::string RelationTable::shown(Value answer) {
    Value alternative = heap.alternative(answer);
    if (alternative == synt::eng) return codepage::big5_to_utf8(heap.text_view(heap.argument(answer, 0)));
    if (alternative == synt::phrase_list) return leaf_texts(heap.argument(answer, 0));
    // Whatever is neither eng nor phrase_list is read as a pair whose second argument wraps the
    // words left.
    return show(t_synt, heap.argument(answer, 0)) + " | " +
           leaf_texts(heap.argument(heap.argument(answer, 1), 0));
}

std::vector<std::string> RelationTable::answers(std::string_view relation, const RelationCase& c) {
    std::vector<std::string> out;
    for (Value answer :
         answers_of({text(relation), text(c.arg1), text(c.arg2), word_list(c.words), 0}, relation))
        out.push_back(shown(answer));
    return out;
}

void RelationTable::check(std::string_view relation, const RelationCase& c) {
    SCOPED_TRACE(c.name);
    facts.clear_section(Section::dicdba);
    // With keep_work_facts set, work facts from one case reach the next, so the order of cases
    // matters.
    if (!keep_work_facts) facts.clear_section(Section::cepwork);
    given(c.given);
    EXPECT_EQ(answers(relation, c), c.expected);
}

void RelationTable::check_all(std::string_view relation, std::initializer_list<RelationCase> cases) {
    for (const RelationCase& c : cases) check(relation, c);
}

}  // namespace talmo::testing
