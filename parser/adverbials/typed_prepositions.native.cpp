// A preposition of a kind, asked before nearly every phrase and mostly of a word that is no
// preposition: its usual call settled in C++ when the preposition recogniser's own C++ version
// settles the next word. The kind picks the one rule whose head takes it; that rule's preposition
// is the recogniser's one answer, or none, and its letter tests are the dictionary feature tests
// the rule makes, in its order, so the reads are the rules' own. A word the recogniser leaves to
// its rules (two readings, an ambiguous stretch, a spent budget) is left to these rules too; only
// with a spent budget, where the analysis is abandoned, is the clock then asked once more.
// The reference build runs the rules themselves.
#include <cstdint>

#include "engine/machine/machine.h"

namespace talmo::natives::global {

bool preposition_0_quick(Machine& m, Value* args, std::uint32_t given);
bool has_class_letter(Machine& m, const char* word_class, Value word, unsigned char letter);

namespace {

// The letters that refuse the preposition and the one it must have, for each kind.
struct KindTest {
    const char* refused;
    char wanted;  // '\0': none
};
constexpr KindTest opens_attribute{"acd", '\0'};
constexpr KindTest opens_adverbial{"cd", '\0'};
constexpr KindTest closing_c{"", 'c'};
constexpr KindTest closing_d{"", 'd'};

// The first four bytes of a text as one number, the first lowest; a stored text may be read up to
// three bytes past its NUL, so that they tell a kind of three bytes from any other text.
constexpr std::uint32_t front_word(const char* text) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(text[0])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(text[1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(text[2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(text[3])) << 24;
}

// The test of the one rule whose head takes the kind, or none.
const KindTest* kind_test(const char* kind) {
    switch (front_word(kind)) {
        case front_word("adj"):
            return &opens_attribute;
        case front_word("adv"):
            return &opens_adverbial;
        case front_word("suf"):
            return &closing_d;
        case front_word("suf1"):
            return kind[4] == '\0' ? &closing_c : nullptr;
        default:
            return nullptr;
    }
}

}  // namespace

// Kind, Prep, Words, Rest.
bool preposition0_0_quick(Machine& m, Value* args, std::uint32_t) {
    const KindTest* test = kind_test(m.heap().text(args[0]));
    // No rule's head takes another kind: the call fails before anything is read.
    if (test == nullptr) {
        m.quick_call_fails();
        return false;
    }
    Value recogniser[3] = {0, args[2], 0};
    m.forget_quick_call();
    if (!preposition_0_quick(m, recogniser, 0b010)) return false;  // failed, or left to the rules
    const Value prep = recogniser[0];
    bool holds = true;
    for (const char* letter = test->refused; *letter != '\0'; ++letter) {
        if (has_class_letter(m, "preposition", prep, static_cast<unsigned char>(*letter))) {
            holds = false;
            break;
        }
    }
    if (holds && test->wanted != '\0')
        holds = has_class_letter(m, "preposition", prep, static_cast<unsigned char>(test->wanted));
    if (!holds) {
        m.quick_call_fails();
        return false;
    }
    args[1] = prep;
    args[3] = recogniser[2];
    return true;
}

}  // namespace talmo::natives::global
