// The program's constant area and literal table, with every text and term stored once.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/model/value.h"

namespace talmo::compiler {

class ConstantArea {
public:
    ConstantArea() : words_(std::begin(constant_area_header), std::end(constant_area_header)) {}

    Value text(const std::string& bytes);
    Value block(const std::vector<std::uint32_t>& words);
    Value real(double value);
    // The length of the constant text with this handle, or nothing when it is no constant text.
    std::optional<std::size_t> text_length(Value handle) const;
    // Index of a value in the literal table.
    std::uint32_t literal(Value value);

    const std::vector<std::uint32_t>& words() const { return words_; }
    const std::vector<Value>& literals() const { return literals_; }

private:
    std::vector<std::uint32_t> words_;
    std::map<std::string, Value> texts_;
    std::map<Value, std::size_t> text_lengths_;
    std::map<std::vector<std::uint32_t>, Value> blocks_;
    std::vector<Value> literals_;
    std::map<Value, std::uint32_t> literal_index_;
};

// A rule's UTF-8 literal in the engine's BIG5, or nothing when BIG5 cannot hold it.
std::optional<std::string> to_big5(std::string_view utf8);

}  // namespace talmo::compiler
