// What the membership test (`in_list`) found for a word and a list that are both constants of the
// program: some two in five of its calls, where a rule tests a word it names against a list it
// names, or passes both on. Constants never change while the machine lives, so the answer found
// once holds for good; it is kept by the two handles, a slot for each pair they fall on. For the
// other calls, of a word of the sentence against a constant list, the list's first bytes are kept:
// in the call itself where the rule names the list (the compiler works them out), else here.
#pragma once

#include <cstdint>
#include <cstring>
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

    // For a word that is no constant, tested against a constant list (the other half of the
    // calls, and mostly failing): the first two bytes of each element of the list, each folded
    // to one of 64 bits, and all 64 for a list that holds the empty text. A word whose bit is
    // clear is no element, for an element that is the word begins with its two bytes, and the
    // empty word is then none either. The bits of a list are found by its handle.
    bool fronts(Value list, std::uint64_t& bits) const {
        const Fronts& slot = fronts_[fronts_slot(list)];
        bits = slot.bits;
        return slot.list == list;
    }
    void keep_fronts(Value list, std::uint64_t bits) { fronts_[fronts_slot(list)] = {list, bits}; }
    // The bit of a text's first two bytes; a text of one byte counts its NUL as the second.
    static std::uint64_t front_bit(const char* text) {
        std::uint16_t front;
        std::memcpy(&front, text, 2);
        return front_bit(front);
    }
    // The same from the two bytes as a little-endian number, for the compiler, which works the
    // bits of a constant list out from its texts and hands them to the test with the list.
    static constexpr std::uint64_t front_bit(std::uint16_t front) {
        return std::uint64_t{1} << ((front * 0x9E3779B1u) >> 26);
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

    static constexpr std::uint32_t fronts_bits = 12;
    // A slot never filled holds no constant list.
    struct Fronts {
        Value list = 0;
        std::uint64_t bits = 0;
    };
    static std::uint32_t fronts_slot(Value list) { return (list * 0x9E3779B1u) >> (32 - fronts_bits); }

    std::unique_ptr<Fronts[]> fronts_ = std::make_unique<Fronts[]>(std::size_t{1} << fronts_bits);
};

}  // namespace talmo
