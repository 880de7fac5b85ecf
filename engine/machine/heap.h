// Resolves value handles to bytes: working memory, or the program's constant area.
#pragma once

#include <cstring>
#include <string_view>

#include "engine/machine/working_memory.h"
#include "engine/model/value.h"

namespace talmo {

class Heap {
public:
    Heap(WorkingMemory& memory, const std::byte* constants) : memory_(memory), constants_(constants) {}

    const std::byte* address(Value handle) const {
        return is_constant_handle(handle) ? constants_ + handle_offset(handle) : memory_.base() + handle;
    }
    const char* text(Value handle) const { return reinterpret_cast<const char*>(address(handle)); }
    std::string_view text_view(Value handle) const { return text(handle); }
    const Value* words(Value handle) const { return reinterpret_cast<const Value*>(address(handle)); }
    Value alternative(Value handle) const { return words(handle)[0]; }
    Value argument(Value handle, int index) const { return words(handle)[1 + index]; }
    double real(Value handle) const {
        double value;
        std::memcpy(&value, address(handle), sizeof value);
        return value;
    }

    Value new_real(double value) {
        std::uint32_t at = memory_.allocate(sizeof value);
        std::memcpy(memory_.base() + at, &value, sizeof value);
        return at;
    }

    WorkingMemory& memory() { return memory_; }
    const WorkingMemory& memory() const { return memory_; }
    const std::byte* constants() const { return constants_; }
    void set_constants(const std::byte* constants) { constants_ = constants; }

private:
    WorkingMemory& memory_;
    const std::byte* constants_;
};

}  // namespace talmo
