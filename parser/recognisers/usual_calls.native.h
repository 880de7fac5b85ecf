// What the C++ versions of the word-class recognisers share: their first rule, the time budget, and
// the one dictionary read of their last rule. A recogniser is asked at nearly every word and its
// usual call fails, or gives the word's one reading, after a few tests of the first words; the
// rules take a frame, a choice point and a call for each test to find that out.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "engine/machine/machine.h"
#include "engine/machine/time_budget.h"

namespace talmo::natives::recognisers {

// The BIG5 word of a single(W) item, or nothing for a multi item.
inline const char* single_word(const Heap& heap, Value item) {
    return heap.alternative(item) == sen::single ? heap.text(heap.argument(item, 0)) : nullptr;
}

// Compared byte by byte, without measuring the text first: most words differ from it at once. The
// word holds no NUL, so a shorter text differs at its own.
inline bool is_word(const char* text, std::string_view word) {
    if (text == nullptr) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (text[i] != word[i]) return false;
    }
    return text[word.size()] == '\0';
}

// Words begins with the plain words first and second (second empty: with first alone).
inline bool begins(const Heap& heap, Value words, std::string_view first, std::string_view second = {}) {
    if (heap.alternative(words) != alt_cons || !is_word(single_word(heap, heap.argument(words, 0)), first))
        return false;
    if (second.empty()) return true;
    const Value rest = heap.argument(words, 1);
    return heap.alternative(rest) == alt_cons && is_word(single_word(heap, heap.argument(rest, 0)), second);
}

// The words after the leading plain words given, in their order, or nothing where the words do not
// begin with them.
inline std::optional<Value> after_words(const Heap& heap, Value words,
                                        std::initializer_list<std::string_view> leading) {
    for (std::string_view word : leading) {
        if (heap.alternative(words) != alt_cons) return std::nullopt;
        const Value item = heap.argument(words, 0);
        if (heap.alternative(item) != sen::single || heap.text_view(heap.argument(item, 0)) != word)
            return std::nullopt;
        words = heap.argument(words, 1);
    }
    return words;
}

// How a quick version's call came out.
enum class Outcome { declined, failed, answered };

// Whether the machine's program runs the tests these versions take for their rules as C++, as the
// machine keeps it once found out.
enum class ProgramFinding : std::uint32_t { unknown = 0, not_ready = 1, ready = 2 };

// One recogniser call in C++. The rules test the time budget first; the version settles the words
// first and tests the budget only when it would settle the call, so that a call it leaves to the
// rules has the clock read once, by their own test, and a settled one once, by its own.
class UsualCall {
public:
    explicit UsualCall(Machine& m) : m_(m) {}
    Machine& machine() const { return m_; }

    // Whether the program runs the time-budget test and the phrase-end test as C++, which these
    // versions take for their rules; a program with rules of its own for them keeps all of it.
    // Known once the machine's first call has found it out.
    bool known_ready() const {
        return static_cast<ProgramFinding>(m_.program_findings()) == ProgramFinding::ready;
    }
    // A call made before that is known: the program is looked at, and the call made if it is ready.
    using Quick = bool (*)(Machine&, Value*, std::uint32_t);
    [[gnu::noinline]] static bool first_call(Machine& m, Value* args, std::uint32_t given, Quick quick);
    // Whether the phrase-end test holds for the words, with the reads its rules make.
    bool phrase_end(Value words) const { return phrase_end_of(m_, words); }
    // Whether the word may have facts of the kind, as the store's filter tells. Where it has none
    // that is the read of the kind; else the read is the count below, which looks the word up.
    bool may_have_readings(FactKind kind, Value word) const {
        FactStore& facts = m_.facts();
        if (facts.count(kind) != 0 && facts.may_hold_word(kind, m_.heap().text(word))) return true;
        facts.note_read(kind);
        return false;
    }
    // How many facts of the kind the word has, up to 2; a read of the kind. Out of line, since
    // most words have none.
    static int counted_readings(Machine& m, FactKind kind, Value word);
    // The end of the call: its answer, its failure, or the rules to run after all. An answer or a
    // failure stands only with the budget left; a spent budget, where the rules abandon the
    // analysis (which only they can do), and a parse without its one start time go to the rules.
    // Those then ask the clock once more, only in the call at which the budget has run out.
    // Written here so that each call's outcome, a constant, leaves only its own path; the budget
    // test is out of line and called last, so that the usual call, which tests the words and
    // ends, needs no frame of registers.
    bool end(Outcome outcome) {
        if (outcome == Outcome::declined) return false;
        return outcome == Outcome::failed ? failed_in_budget(m_) : answered_in_budget(m_);
    }

private:
    // Finds out whether the machine's program is ready, and keeps that in the machine.
    static bool find_ready(Machine& m);
    static bool phrase_end_of(Machine& m, Value words);
    // The end of a call that fails, or gives its answer, by its rules: each stands only with the
    // budget left; a failure is then noted as the memory of calls wants it. These and the calls
    // above take the machine, not the call, so that a call's place is never taken and the last
    // call can be a jump.
    [[gnu::noinline]] static bool failed_in_budget(Machine& m);
    [[gnu::noinline]] static bool answered_in_budget(Machine& m);

    Machine& m_;
};

}  // namespace talmo::natives::recognisers
