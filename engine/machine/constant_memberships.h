// What the membership test (`in_list`) found for a word and a list that are both constants of the
// program: some two in five of its calls, where a rule tests a word it names against a list it
// names, or passes both on. Constants never change while the machine lives, so the answer found
// once holds for good; it is kept by the two handles, a slot for each pair they fall on.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/model/value.h"

namespace talmo {

class ConstantMemberships {
public:
    enum class Answer : std::uint32_t { not_held = 0, held = 1, unknown = 2 };
    // Whether the list holds the word, as found before; both are constant handles.
    Answer find(Value word, Value list) const {
        const Slot& slot = slots_[slot_of(word, list)];
        if (slot.word != word || (slot.list | constant_bit) != list) return Answer::unknown;
        return (slot.list & constant_bit) != 0 ? Answer::held : Answer::not_held;
    }
    void keep(Value word, Value list, bool holds) {
        slots_[slot_of(word, list)] = {word, holds ? list : list & ~constant_bit};
    }

private:
    static constexpr std::uint32_t slot_bits = 11;
    // Both handles have the constant bit, which the list's place gives to the answer; a slot
    // never filled holds no constant word.
    struct Slot {
        Value word = 0;
        Value list = 0;
    };
    static std::uint32_t slot_of(Value word, Value list) {
        return ((word * 0x9E3779B1u) ^ (list * 0x85EBCA6Bu)) >> (32 - slot_bits);
    }

    std::unique_ptr<Slot[]> slots_ = std::make_unique<Slot[]>(std::size_t{1} << slot_bits);
};

}  // namespace talmo
