/*
 * Gathers a program's constants, storing equal ones once. Texts and blocks share one word array,
 * and each handle is made from a byte offset in it, so words already placed must keep their
 * position. Literals go into a separate table and are known by index.
 */
#include "engine/compiler/constants.h"

#include <cstring>

#include "tools/common/codepage.h"

namespace talmo::compiler {

Value ConstantArea::text(const std::string& bytes) {
    if (bytes.empty()) return empty_text_value;
    auto found = texts_.find(bytes);
    if (found != texts_.end()) return found->second;
    Value handle = constant_handle(static_cast<std::uint32_t>(words_.size() * 4));
    // The bytes and their NUL, padded with zeros to whole words.
    std::string padded = bytes;
    // Leaves room for at least one NUL: 3 bytes fill 4, but 4 bytes take 8.
    padded.resize((bytes.size() + 4) / 4 * 4, '\0');
    for (std::size_t at = 0; at < padded.size(); at += 4) {
        std::uint32_t word;
        std::memcpy(&word, padded.data() + at, 4);
        words_.push_back(word);
    }
    texts_.emplace(bytes, handle);
    text_lengths_.emplace(handle, bytes.size());
    return handle;
}

// Knows only handles that text() gave out; the stored length also counts NULs inside the text.
std::optional<std::size_t> ConstantArea::text_length(Value handle) const {
    if (handle == empty_text_value) return 0;
    auto found = text_lengths_.find(handle);
    if (found == text_lengths_.end()) return std::nullopt;
    return found->second;
}

// Blocks are matched only against earlier blocks, not against the words of texts.
Value ConstantArea::block(const std::vector<std::uint32_t>& words) {
    auto found = blocks_.find(words);
    if (found != blocks_.end()) return found->second;
    Value handle = constant_handle(static_cast<std::uint32_t>(words_.size() * 4));
    words_.insert(words_.end(), words.begin(), words.end());
    blocks_.emplace(words, handle);
    return handle;
}

// Matched by bit pattern, so 0.0 and -0.0 get separate blocks.
Value ConstantArea::real(double value) {
    std::uint32_t halves[2];
    std::memcpy(halves, &value, sizeof value);
    return block({halves[0], halves[1]});
}

std::uint32_t ConstantArea::literal(Value value) {
    auto found = literal_index_.find(value);
    if (found != literal_index_.end()) return found->second;
    literals_.push_back(value);
    auto index = static_cast<std::uint32_t>(literals_.size() - 1);
    literal_index_.emplace(value, index);
    return index;
}

}  // namespace talmo::compiler

namespace talmo::compiler {

// One failed conversion yields nullopt, never partial bytes.
std::optional<std::string> to_big5(std::string_view utf8) {
    codepage::Big5Conversion converted = codepage::utf8_to_big5(utf8);
    if (!converted.ok()) return std::nullopt;
    return std::move(converted.bytes);
}

}  // namespace talmo::compiler
