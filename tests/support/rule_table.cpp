/*
 * Runs tables of cases against a frame's answers relation, in two shapes: RuleTable passes a
 * relation name with subject, role, verb and words, WordsTable passes the words alone. Both load
 * fresh facts for each case and turn the answers into strings for comparison. The functions at the
 * end build expected verb phrases in the same printed form.
 */
#include "tests/support/rule_table.h"

#include <utility>

#include "tools/common/codepage.h"

namespace talmo::testing {

RuleTable::RuleTable(const Program& program, std::string default_role)
    : RuleProgram(program), default_role_(std::move(default_role)) {}

// sentence1(Result, More) is written "Result | More"; eng(T) as T; a phrase_list of the words
// left as the words, and a chain as its items.
std::string RuleTable::shown(Value answer) {
    Value alternative = heap.alternative(answer);
    if (alternative == synt::sentence1)
        return shown(heap.argument(answer, 0)) + " | " + shown(heap.argument(answer, 1));
    if (alternative == synt::eng) return codepage::big5_to_utf8(heap.text_view(heap.argument(answer, 0)));
    if (alternative == synt::phrase_list) {
        std::string words;
        for (Value items = heap.argument(answer, 0); heap.alternative(items) == alt_cons;
             items = heap.argument(items, 1)) {
            Value item = heap.argument(items, 0);
            // A single item that is not a noun makes the whole list print as terms, dropping the
            // words gathered so far.
            if (heap.alternative(item) != synt::noun)
                return codepage::big5_to_utf8(format_term(heap, t_synt_list, heap.argument(answer, 0)));
            if (!words.empty()) words += " ";
            words += codepage::big5_to_utf8(heap.text_view(heap.argument(item, 0)));
        }
        return words;
    }
    return codepage::big5_to_utf8(format_term(heap, t_synt, answer));
}

std::vector<std::string> RuleTable::answers(std::string_view relation, const Case& c) {
    fresh(c.given);
    std::vector<std::string> out;
    // The arguments go in the order the frame's answers takes them, with 0 holding the place of
    // the output. A case without a role uses the table's default; an empty role counts as given.
    for (Value answer : answers_of({text(relation),
                                    text(c.subject),
                                    text(c.role.value_or(default_role_)),
                                    text(c.verb),
                                    word_list(c.words),
                                    0},
                                   relation))
        out.push_back(shown(answer));
    return out;
}

void RuleTable::check_all(std::string_view relation, std::initializer_list<Case> cases) {
    // check_each resets working memory after each case, so what is returned here must be strings
    // and not terms.
    check_each(cases, [&](const Case& c) { return answers(relation, c); });
}

std::string WordsTable::shown(Value answer) {
    // Every answer is taken to be a pair of a result and the wrapped words left; no other form is
    // handled here.
    return show(t_synt, heap.argument(answer, 0)) + " | " +
           leaf_texts(heap.argument(heap.argument(answer, 1), 0));
}

std::vector<std::string> WordsTable::answers(const Case& c) {
    fresh(c.given);
    std::vector<std::string> out;
    for (Value answer : answers_of({word_list(c.words), 0})) out.push_back(shown(answer));
    return out;
}

void WordsTable::check_all(std::initializer_list<Case> cases) {
    check_each(cases, [&](const Case& c) { return answers(c); });
}

std::string verbs(std::string_view verb_word) {
    return call("verbs", {list({call("verb", {q(verb_word)})}), q(verb_word)});
}
// Unlike verbs("是"), the list also holds an empty adverb after the verb.
std::string copula() {
    return call("verbs", {list({call("verb", {q("是")}), call("adverb", {q("")})}), q("是")});
}
// The adverbs are inserted as they come, so advs must already be in printed form.
std::string vp0(std::string_view verb_word, std::string_view role, const std::string& advs) {
    return call("phrase", {call("vp0", {advs, verbs(verb_word), "adverbial([])"}), fn(role)});
}
// The object is a bare noun directly in np2s, without the phrase and noun_phrase layers that
// one_noun_list writes.
std::string vp1(std::string_view verb_word, std::string_view object, std::string_view role,
                const std::string& advs) {
    return call("phrase",
                {call("vp1",
                      {advs,
                       verbs(verb_word),
                       call("np2s", {list({call("noun", {q(object)})}), fn("object")}),
                       "adverbial([])"}),
                 fn(role)});
}

}  // namespace talmo::testing
