/*
 * Runs one query per test case and turns the terms that come back into strings, so that a case can
 * state its expected answers as plain text. check loads a case's facts, answers puts the query and
 * hands each resulting term to head or rest, and those two walk the term and print it. The free
 * functions at the end work from the other side: they nest call(...) strings into the printed form
 * of a whole term, so a change in the shape of a term has to be made in them too.
 */
#include "tests/adverbials/fixture.h"

#include "tools/common/codepage.h"

namespace talmo::testing {

void AdverbialRules::given(std::initializer_list<std::vector<Given>> groups) {
    // Each group is a vector, which does not convert to an initializer_list, so this picks the
    // overload inherited from RuleProgram and does not recurse.
    for (const auto& group : groups) given(group);
}

// sentence1(Result, Rest): the result, then " | " and what is left; a phrase_list of words is
// written as the words; eng(T) as T.
std::string AdverbialRules::head(Value value) {
    Value alternative = heap.alternative(value);
    if (alternative == synt::eng) return codepage::big5_to_utf8(heap.text_view(heap.argument(value, 0)));
    if (alternative == synt::phrase_list) return show(t_synt_list, heap.argument(value, 0));
    return show(t_synt, value);
}

std::string AdverbialRules::rest(Value value) {
    Value alternative = heap.alternative(value);
    // Nested results unfold from the left: sentence1(eng(A), sentence1(eng(C), phrase_list(I)))
    // prints as "A | C | " and then the words of I.
    if (alternative == synt::sentence1)
        return head(heap.argument(value, 0)) + " | " + rest(heap.argument(value, 1));
    if (alternative == synt::eng) return head(value);
    return leaf_texts(heap.argument(value, 0));
}

std::vector<std::string> AdverbialRules::answers(std::string_view relation,
                                                 const std::vector<std::string>& words, std::string_view arg1,
                                                 std::string_view arg2) {
    std::vector<std::string> out;
    for (Value answer : answers_of({text(relation), text(arg1), text(arg2), word_list(words), 0}, relation))
        out.push_back(heap.alternative(answer) == synt::eng ? head(answer) : rest(answer));
    return out;
}

void AdverbialRules::check(std::string_view relation, const Case& c) {
    SCOPED_TRACE(c.name);
    fresh(c.given);
    // The mark is taken once the case's facts are in, so set_top gives back what the query built
    // on top of them. The answers are std::strings by then and outlive the terms.
    std::uint32_t mark = memory.top();
    EXPECT_EQ(answers(relation, c.words, c.arg1, c.arg2), c.expected);
    memory.set_top(mark);
}

void AdverbialRules::check_all(std::string_view relation, std::initializer_list<Case> cases) {
    for (const Case& c : cases) check(relation, c);
}

std::string adverb(std::string_view word) { return call("adverb", {q(word)}); }
std::string advs(std::initializer_list<std::string> items) { return call("advs", {list(items)}); }
std::string bare(std::string_view noun_word, std::string_view role) {
    return call("phrase",
                {call("noun_phrase",
                      {call("adjs", {"[]", call("modify", {q(noun_word)})}), call("noun", {q(noun_word)})}),
                 fn(role)});
}
std::string pobj(const std::string& phrase) {
    return call("np2s", {list({phrase}), fn("Preposition Object")});
}
std::string framed(std::string_view opening, const std::string& object, std::string_view closing) {
    return call("adv_p", {call("preposition", {q(opening)}), object, call("preposition", {q(closing)})});
}
std::string item(std::string_view opening, const std::string& object) { return framed(opening, object, ""); }
std::string verb_item(std::string_view word) { return call("verb", {q(word)}); }
std::string verbs(std::initializer_list<std::string> items, std::string_view head_word) {
    return call("verbs", {list(items), q(head_word)});
}
// The last part is fixed as empty because the frame builds its verb phrases with adverbial(nil).
std::string vp0(const std::string& advs_term, const std::string& verbs_term, std::string_view role) {
    return call("phrase", {call("vp0", {advs_term, verbs_term, "adverbial([])"}), fn(role)});
}
std::string vp1(const std::string& advs_term, const std::string& verbs_term, const std::string& object_np,
                std::string_view role) {
    return call(
        "phrase",
        {call("vp1",
              {advs_term, verbs_term, call("np2s", {list({object_np}), fn("object")}), "adverbial([])"}),
         fn(role)});
}
std::string participle(const std::string& vp, std::string_view role) {
    return call("participle_np", {vp, fn(role)});
}

}  // namespace talmo::testing
