// The foundation's relations, written in C++: the text primitives, numbers, formats, and the
// platform queries. Each gives at most one answer. A text result that is the tail of an input
// shares that input's bytes.
#include <array>
#include <bit>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/machine/error.h"
#include "engine/machine/machine.h"
#include "engine/machine/terms.h"
#include "engine/text/english.h"
#include "engine/text/format.h"
#include "engine/text/numbers.h"
#include "engine/text/text.h"

namespace talmo::natives::global {
namespace {

bool given(std::uint32_t mask, int i) { return (mask & (1u << i)) != 0; }

std::string_view view(Machine& m, Value text) { return m.heap().text_view(text); }

Value new_text(Machine& m, std::string_view bytes) {
    return bytes.empty() ? empty_text_value : m.memory().new_text(bytes);
}

// The handle of the text that starts `offset` bytes into `text`.
Value tail(Value text, std::size_t offset) { return text + static_cast<Value>(offset); }

Value new_real(Machine& m, double value) { return m.heap().new_real(value); }

// A new text of the two parts one after the other, written straight into working memory. The parts
// may lie there too: the region never moves.
Value new_joined_text(Machine& m, std::string_view front, std::string_view back) {
    if (front.empty() && back.empty()) return empty_text_value;
    WorkingMemory& memory = m.memory();
    const std::uint32_t at = memory.allocate(std::uint64_t{front.size()} + back.size() + 1);
    char* bytes = reinterpret_cast<char*>(memory.base() + at);
    std::memcpy(bytes, front.data(), front.size());
    std::memcpy(bytes + front.size(), back.data(), back.size());
    bytes[front.size() + back.size()] = '\0';
    return at;
}

// Whether a stored text holds just these bytes, which hold no NUL: a shorter text differs at its
// NUL, so it is not read past it.
bool is_bytes(const char* text, const char* bytes, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i) {
        if (text[i] != bytes[i]) return false;
    }
    return text[length] == '\0';
}

// A new text of these bytes, as new_text writes it, copied without a call: the tokens and fronts
// cut here are mostly a few bytes.
Value new_short_text(Machine& m, const char* bytes, std::size_t length) {
    if (length == 0) return empty_text_value;
    WorkingMemory& memory = m.memory();
    const std::uint32_t at = memory.allocate(std::uint64_t{length} + 1);
    char* text = reinterpret_cast<char*>(memory.base() + at);
    for (std::size_t i = 0; i < length; ++i) text[i] = bytes[i];
    text[length] = '\0';
    return at;
}

// How many bytes of the front begin whole, or none when whole does not begin with it: the front is
// walked once, and whole is never measured.
std::optional<std::size_t> front_length(const char* whole, const char* front) {
    std::size_t i = 0;
    for (; front[i] != '\0'; ++i) {
        if (whole[i] != front[i]) return std::nullopt;
    }
    return i;
}

// The length of the text that the format gives with these values, where it has a placeholder for
// each of them and no "%%", as the rules' joins (" %s", "%s%s", "%s^%s") have; else nothing.
std::optional<std::size_t> plain_join_length(std::string_view format, const std::string_view* texts,
                                             std::size_t count) {
    std::size_t length = format.size(), placeholders = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') continue;
        const char next = i + 1 < format.size() ? format[i + 1] : '\0';
        if (next == '%') return std::nullopt;
        ++placeholders;
        length -= next == 's' ? 2 : 1;
    }
    if (placeholders != count) return std::nullopt;
    for (std::size_t i = 0; i < count; ++i) length += texts[i].size();
    return length;
}

// Room in working memory for a text of `length` bytes and its NUL, whose handle goes to `out`; none,
// and the empty text in `out`, for an empty one.
char* text_room(Machine& m, Value& out, std::size_t length) {
    if (length == 0) {
        out = empty_text_value;
        return nullptr;
    }
    WorkingMemory& memory = m.memory();
    const std::uint32_t at = memory.allocate(std::uint64_t{length} + 1);
    out = at;
    return reinterpret_cast<char*>(memory.base() + at);
}

// The format's bytes with each placeholder ("%s" or a lone "%") replaced by its value, written
// straight into working memory; the parts are a few bytes each, copied without a call.
bool join_plainly(Machine& m, Value* args, std::string_view format, const std::string_view* texts,
                  std::size_t length) {
    char* out = text_room(m, args[0], length);
    if (out == nullptr) return true;
    const std::string_view* value = texts;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            *out++ = format[i];
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == 's') ++i;
        for (const char c : *value++) *out++ = c;
    }
    *out = '\0';
    return true;
}

// The English is joined straight into working memory: measured first, then written.
bool format_with(Machine& m, Value* args, std::size_t count) {
    // Most formats take a few values.
    std::array<std::string_view, 4> few;
    std::vector<std::string_view> many;
    if (count > few.size()) many.resize(count);
    std::string_view* texts = count > few.size() ? many.data() : few.data();
    for (std::size_t i = 0; i < count; ++i) texts[i] = view(m, args[2 + i]);
    const std::span<const std::string_view> values(texts, count);
    const std::string_view format = view(m, args[1]);
    if (const std::optional<std::size_t> length = plain_join_length(format, texts, count))
        return join_plainly(m, args, format, texts, *length);
    const std::size_t length = text::format_length(format, values);
    char* bytes = text_room(m, args[0], length);
    if (bytes == nullptr) return true;
    text::format_into(bytes, format, values);
    bytes[length] = '\0';
    return true;
}

}  // namespace

bool text_length(Machine& m, Value* args, std::uint32_t mask) {
    auto length = static_cast<Value>(text::text_length(view(m, args[0])));
    if (given(mask, 1)) return args[1] == length;
    args[1] = length;
    return true;
}

namespace {

// The flows of a join, each apart: the tests, which call nothing, then need no frame of registers.

// Whole is the join when it begins with the front and the rest of it is the back.
bool is_join(const Heap& heap, const Value* args) {
    const char* w = heap.text(args[2]);
    std::optional<std::size_t> split = front_length(w, heap.text(args[0]));
    return split && text::same_text(w + *split, heap.text(args[1]));
}

bool back_after_front(const Heap& heap, Value* args) {
    std::optional<std::size_t> split = front_length(heap.text(args[2]), heap.text(args[0]));
    if (!split) return false;
    args[1] = tail(args[2], *split);
    return true;
}

[[gnu::noinline]] bool new_join(Machine& m, Value* args) {
    args[2] = new_joined_text(m, view(m, args[0]), view(m, args[1]));
    return true;
}

// Most new joins are of two parts of three bytes or fewer, a character and a character: both are
// measured by their first four bytes, which a stored text always has, and written with a store
// each, the second over the first's NUL; the seven bytes lie within the new text's eight. Other
// joins, and one that needs more memory committed, take the general way.
bool short_join(Machine& m, Value* args) {
    if constexpr (std::endian::native != std::endian::little) return new_join(m, args);
    const Heap& heap = m.heap();
    std::uint32_t front, back;
    std::memcpy(&front, heap.text(args[0]), 4);
    std::memcpy(&back, heap.text(args[1]), 4);
    const std::uint32_t front_nul = text::nul_bits(front), back_nul = text::nul_bits(back);
    if (front_nul == 0 || back_nul == 0) return new_join(m, args);
    const auto front_size = static_cast<std::uint32_t>(std::countr_zero(front_nul)) / 8;
    const std::uint32_t size = front_size + static_cast<std::uint32_t>(std::countr_zero(back_nul)) / 8;
    if (size == 0) {
        args[2] = empty_text_value;
        return true;
    }
    // As allocate() takes room, where that needs no more memory committed.
    WorkingMemory& memory = m.memory();
    const std::uint32_t at = memory.top();
    const std::uint32_t top = (at + size + 1 + 3) & ~3u;
    if (std::uint64_t{top} + WorkingMemory::read_slack > memory.committed()) return new_join(m, args);
    char* bytes = reinterpret_cast<char*>(memory.base() + at);
    std::memcpy(bytes, &front, 4);
    std::memcpy(bytes + front_size, &back, 4);
    bytes[size] = '\0';
    memory.set_top(top);
    args[2] = at;
    return true;
}

// The rest of the test once the last bytes agree, and the new front: apart, so that the usual
// failure needs no frame of registers.
[[gnu::noinline]] bool front_of_whole(Machine& m, Value* args, const char* whole, std::size_t whole_size,
                                      const char* back, std::size_t back_size) {
    for (std::size_t i = 2; i <= back_size; ++i) {
        if (whole[whole_size - i] != back[back_size - i]) return false;
    }
    args[0] = new_short_text(m, whole, whole_size - back_size);
    return true;
}

// The test of a whole and a back of their sizes, where the whole does not end with the back when
// their last bytes differ, as most do.
bool front_before_sized_back(Machine& m, Value* args, const char* whole, std::size_t whole_size,
                             const char* back, std::size_t back_size) {
    if (back_size > whole_size) return false;
    if (back_size != 0 && whole[whole_size - 1] != back[back_size - 1]) return false;
    return front_of_whole(m, args, whole, whole_size, back, back_size);
}

// A whole or a back of eight bytes or more: apart, since measuring it may take a call.
[[gnu::noinline]] bool front_before_long_back(Machine& m, Value* args) {
    const char* whole = m.heap().text(args[2]);
    const char* back = m.heap().text(args[1]);
    return front_before_sized_back(m, args, whole, stored_text_size(whole), back, stored_text_size(back));
}

// The size of a stored text of seven bytes or fewer, told by its first four or eight bytes as
// stored_text_size tells it; else long_text, which no short size reaches.
constexpr std::size_t long_text = 8;

std::size_t short_size(const char* text) {
    std::uint32_t bytes;
    std::memcpy(&bytes, text, 4);
    if (const std::uint32_t nul = text::nul_bits(bytes); nul != 0) return text::bytes_before_nul(nul);
    std::memcpy(&bytes, text + 4, 4);
    if (const std::uint32_t nul = text::nul_bits(bytes); nul != 0) return 4 + text::bytes_before_nul(nul);
    return long_text;
}

// The words that rules cut a back from are a few characters, and so are the backs: both are
// measured here without a call, so that the usual test needs no frame of registers.
[[gnu::noinline]] bool front_before_back(Machine& m, Value* args) {
    if constexpr (std::endian::native != std::endian::little) return front_before_long_back(m, args);
    const char* whole = m.heap().text(args[2]);
    const char* back = m.heap().text(args[1]);
    const std::size_t whole_size = short_size(whole), back_size = short_size(back);
    // Short sizes are below long_text, a power of two: their union reaches it only if one is long.
    if (((whole_size | back_size) & long_text) != 0) return front_before_long_back(m, args);
    return front_before_sized_back(m, args, whole, whole_size, back, back_size);
}

}  // namespace

bool text_join(Machine& m, Value* args, std::uint32_t mask) {
    // Front, back and whole, by which of them are given.
    switch (mask & 7u) {
        case 7u:
            return is_join(m.heap(), args);
        case 3u:
            return short_join(m, args);
        case 5u:
            return back_after_front(m.heap(), args);
        case 6u:
            return front_before_back(m, args);
        default:
            return false;
    }
}

namespace {

// The join, kept apart so that the cut, the usual flow, needs no frame of registers.
[[gnu::noinline]] bool byte_joined(Machine& m, Value* args) {
    const char byte = static_cast<char>(args[1]);
    args[0] = new_joined_text(m, std::string_view(&byte, 1), view(m, args[2]));
    return true;
}

}  // namespace

bool first_byte(Machine& m, Value* args, std::uint32_t mask) {
    if (!given(mask, 0)) return byte_joined(m, args);
    // Only the first byte is read: a text's NUL ends it, so the empty text has none.
    const auto byte = static_cast<unsigned char>(m.heap().text(args[0])[0]);
    if (byte == 0) return false;
    if (given(mask, 1) && args[1] != byte) return false;
    args[1] = byte;
    args[2] = tail(args[0], 1);
    return true;
}

bool first_bytes(Machine& m, Value* args, std::uint32_t) {
    std::string_view whole = view(m, args[1]);
    std::optional<std::size_t> split = text::first_bytes(static_cast<std::int32_t>(args[0]), whole);
    if (!split) return false;
    args[2] = new_text(m, whole.substr(0, *split));
    args[3] = tail(args[1], *split);
    return true;
}

namespace {

// Any cut of a token, kept apart so that the usual one below needs no frame of registers.
[[gnu::noinline]] bool cut_first_token(Machine& m, Value* args, std::uint32_t mask, const char* whole) {
    std::optional<text::Token> token = text::first_token(whole);
    if (!token) return false;
    const char* word = whole + token->start;
    if (given(mask, 1) && !is_bytes(m.heap().text(args[1]), word, token->length)) return false;
    if (given(mask, 2) && !text::same_text(whole + token->end(), m.heap().text(args[2]))) return false;
    if (!given(mask, 1)) args[1] = new_short_text(m, word, token->length);
    if (!given(mask, 2)) args[2] = tail(args[0], token->end());
    return true;
}

// The token of one byte as a new text, apart for the same reason.
[[gnu::noinline]] bool one_byte_token(Machine& m, Value* args, char byte) {
    args[1] = new_short_text(m, &byte, 1);
    return true;
}

}  // namespace

bool first_token(Machine& m, Value* args, std::uint32_t mask) {
    // The text is read up to its first token, not measured: rules cut a sentence token by token.
    const char* whole = m.heap().text(args[0]);
    const char lead = whole[0];
    if (static_cast<unsigned char>(lead) < 0x80) return cut_first_token(m, args, mask, whole);
    // Mostly the lead byte of a BIG5 character: a token of one byte, with nothing before it.
    const Heap& heap = m.heap();
    if (given(mask, 1)) {
        const char* token = heap.text(args[1]);
        if (token[0] != lead || token[1] != '\0') return false;
    }
    if (given(mask, 2) && !text::same_text(whole + 1, heap.text(args[2]))) return false;
    if (!given(mask, 2)) args[2] = tail(args[0], 1);
    if (!given(mask, 1)) return one_byte_token(m, args, lead);
    return true;
}

bool find_byte(Machine& m, Value* args, std::uint32_t) {
    auto position = text::find_byte(view(m, args[0]), static_cast<unsigned char>(args[1]));
    if (!position) return false;
    args[2] = static_cast<Value>(*position);
    return true;
}

bool find_text(Machine& m, Value* args, std::uint32_t) {
    auto position = text::find_text(view(m, args[0]), view(m, args[1]));
    if (!position) return false;
    args[2] = static_cast<Value>(*position);
    return true;
}

bool find_text_chars(Machine& m, Value* args, std::uint32_t) {
    auto position = text::find_text_chars(view(m, args[0]), view(m, args[1]));
    if (!position) return false;
    args[2] = static_cast<Value>(*position);
    return true;
}

bool find_byte_chars(Machine& m, Value* args, std::uint32_t) {
    auto position = text::find_byte_chars(view(m, args[0]), static_cast<unsigned char>(args[1]));
    if (!position) return false;
    args[2] = static_cast<Value>(*position);
    return true;
}

bool holds_chinese(Machine& m, Value* args, std::uint32_t) {
    return text::holds_chinese_character(view(m, args[0]));
}

bool user_defined_character(Machine& m, Value* args, std::uint32_t) {
    return text::is_user_defined_character(view(m, args[0]));
}

bool cut_suffix_chars(Machine& m, Value* args, std::uint32_t) {
    std::string_view whole = view(m, args[0]), back = view(m, args[1]);
    if (!text::ends_with_chars(whole, back)) return false;
    args[2] = new_text(m, whole.substr(0, whole.size() - back.size()));
    return true;
}

bool text_int(Machine& m, Value* args, std::uint32_t mask) {
    if (given(mask, 0)) {
        std::optional<std::int32_t> n = text::parse_int(view(m, args[0]));
        if (!n) return false;
        if (given(mask, 1)) return args[1] == static_cast<Value>(*n);
        args[1] = static_cast<Value>(*n);
        return true;
    }
    args[0] = new_text(m, text::int_to_text(static_cast<std::int32_t>(args[1])));
    return true;
}

bool text_real(Machine& m, Value* args, std::uint32_t mask) {
    if (given(mask, 0)) {
        std::optional<double> r = text::parse_real(view(m, args[0]));
        if (!r) return false;
        if (given(mask, 1)) return m.heap().real(args[1]) == *r;
        args[1] = new_real(m, *r);
        return true;
    }
    args[0] = new_text(m, text::real_to_text(m.heap().real(args[1])));
    return true;
}

bool byte_code(Machine&, Value* args, std::uint32_t) {
    args[1] = args[0] & 0xFF;
    return true;
}

bool byte_text(Machine& m, Value* args, std::uint32_t) {
    args[0] = new_text(m, text::byte_text(static_cast<unsigned char>(args[1])));
    return true;
}

bool lower_text(Machine& m, Value* args, std::uint32_t) {
    args[1] = new_text(m, text::lower_text(view(m, args[0])));
    return true;
}

bool lower_byte(Machine&, Value* args, std::uint32_t) {
    args[1] = text::lower_byte(static_cast<unsigned char>(args[0]));
    return true;
}

bool upper_byte(Machine&, Value* args, std::uint32_t) {
    args[0] = text::upper_byte(static_cast<unsigned char>(args[1]));
    return true;
}

bool real_from_int(Machine& m, Value* args, std::uint32_t) {
    args[1] = new_real(m, text::real_from_int(static_cast<std::int32_t>(args[0])));
    return true;
}

bool real_add(Machine& m, Value* args, std::uint32_t) {
    args[2] = new_real(m, text::real_add(m.heap().real(args[0]), m.heap().real(args[1])));
    return true;
}

bool real_sub(Machine& m, Value* args, std::uint32_t) {
    args[2] = new_real(m, text::real_sub(m.heap().real(args[0]), m.heap().real(args[1])));
    return true;
}

bool real_mul(Machine& m, Value* args, std::uint32_t) {
    args[2] = new_real(m, text::real_mul(m.heap().real(args[0]), m.heap().real(args[1])));
    return true;
}

bool bit_or(Machine&, Value* args, std::uint32_t) {
    args[2] = args[0] | args[1];
    return true;
}

bool ordinal_suffix(Machine& m, Value* args, std::uint32_t) {
    args[1] = new_text(m, text::ordinal_suffix(static_cast<std::int32_t>(args[0])));
    return true;
}

bool indefinite_article(Machine& m, Value* args, std::uint32_t) {
    args[1] = new_text(m, text::indefinite_article(view(m, args[0])));
    return true;
}

namespace {

// The first test of a pair, kept apart so that the usual ones need no frame of registers.
[[gnu::noinline]] bool constant_in_list(Machine& m, Value word, Value list) {
    const Heap& heap = m.heap();
    const bool holds = list_holds_text(heap, list, heap.text(word));
    m.constant_memberships().keep(word, list, holds);
    return holds;
}

// The first test of a word against a constant list whose bits are not kept: they are found and
// kept, and the list walked. Apart, so that the usual test needs no frame of registers.
[[gnu::noinline]] bool in_new_constant_list(Machine& m, const char* text, Value list) {
    const Heap& heap = m.heap();
    std::uint64_t bits = 0;
    for (Value rest = list; heap.alternative(rest) == alt_cons; rest = heap.argument(rest, 1)) {
        const char* element = heap.text(heap.argument(rest, 0));
        // The bit of the empty text is that of whatever follows its NUL: a list that holds it
        // lets every word through to the walk.
        bits |= element[0] == '\0' ? ~std::uint64_t{0} : ConstantMemberships::front_bit(element);
    }
    m.constant_memberships().keep_fronts(list, bits);
    return list_holds_text(heap, list, text);
}

// A word in working memory against a constant list: most words are in none of the lists they
// are tested against, and the list's bits tell most of them without a walk. The empty text, whose
// second byte may be anything, is told no more than any word: its bit clear, the list does not
// hold it, for then it holds no empty text.
bool in_constant_list(Machine& m, Value word, Value list) {
    const Heap& heap = m.heap();
    const char* text = heap.text(word);
    std::uint64_t bits;
    if (!m.constant_memberships().fronts(list, bits)) return in_new_constant_list(m, text, list);
    if ((bits & ConstantMemberships::front_bit(text)) == 0) return false;
    return list_holds_text(heap, list, text);
}

}  // namespace

bool in_list(Machine& m, Value* args, std::uint32_t) {
    if constexpr (!reference_build) {
        if (is_constant_handle(args[1])) {
            if (!is_constant_handle(args[0])) return in_constant_list(m, args[0], args[1]);
            using Answer = ConstantMemberships::Answer;
            const Answer known = m.constant_memberships().find(args[0], args[1]);
            if (known != Answer::unknown) return known == Answer::held;
            return constant_in_list(m, args[0], args[1]);
        }
    }
    const Heap& heap = m.heap();
    return list_holds_text(heap, args[1], heap.text(args[0]));
}

// A word against a constant list that the rules name, with the list's front bits (as in
// ConstantMemberships, the low half first) worked out by the compiler and handed over with it:
// the usual answer for a word of the sentence, that it is no element, needs neither a walk nor a
// table. A constant word, which is most often an element, is answered by its pair's answer as
// before, without reading its text.
bool in_list_fronts(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    if (is_constant_handle(args[0])) {
        using Answer = ConstantMemberships::Answer;
        const Answer known = m.constant_memberships().find(args[0], args[1]);
        if (known != Answer::unknown) return known == Answer::held;
        return constant_in_list(m, args[0], args[1]);
    }
    const char* text = heap.text(args[0]);
    const std::uint64_t bits = args[2] | std::uint64_t{args[3]} << 32;
    if ((bits & ConstantMemberships::front_bit(text)) == 0) return false;
    return list_holds_text(heap, args[1], text);
}

bool table_value(Machine& m, Value* args, std::uint32_t) {
    // The keys are compared without measuring them: most differ in their first byte.
    const char* key = m.heap().text(args[0]);
    Heap& heap = m.heap();
    for (Value rows = args[1]; heap.alternative(rows) == alt_cons; rows = heap.argument(rows, 1)) {
        Value row = heap.argument(rows, 0);
        if (heap.alternative(row) != alt_cons) continue;
        Value rest = heap.argument(row, 1);
        bool pair = heap.alternative(rest) == alt_cons && heap.alternative(heap.argument(rest, 1)) == alt_nil;
        if (pair && text::same_text(heap.text(heap.argument(row, 0)), key)) {
            args[2] = heap.argument(rest, 0);
            return true;
        }
    }
    return false;
}

bool join_lists(Machine& m, Value* args, std::uint32_t) {
    Heap& heap = m.heap();
    std::vector<Value> items;
    for (Value list = args[0]; heap.alternative(list) == alt_cons; list = heap.argument(list, 1)) {
        items.push_back(heap.argument(list, 0));
    }
    m.count_walk(items.size() * Machine::walked_cell_steps);
    args[2] = build_list(m.memory(), items, args[1]);
    return true;
}

bool clock_time(Machine& m, Value* args, std::uint32_t) {
    const platform::TimeOfDay now = m.clock_time();
    args[0] = static_cast<Value>(now.hour);
    args[1] = static_cast<Value>(now.minute);
    args[2] = static_cast<Value>(now.second);
    args[3] = static_cast<Value>(now.hundredths);
    return true;
}

bool key_escape_state(Machine& m, Value* args, std::uint32_t) {
    args[0] = static_cast<Value>(m.host != nullptr ? m.host->key_escape_state() : 0);
    return true;
}

bool last_error(Machine& m, Value* args, std::uint32_t) {
    args[0] = static_cast<Value>(m.last_error);
    return true;
}

bool limit_work(Machine& m, Value* args, std::uint32_t) {
    m.limit_work(args[0], args[1]);
    return true;
}

bool limit_work_for(Machine& m, Value* args, std::uint32_t) {
    m.limit_work(args[0], args[1], args[2]);
    return true;
}

bool end_work_limit(Machine& m, Value*, std::uint32_t) {
    m.end_work_limit();
    return true;
}

bool pass_ended(Machine& m, Value* args, std::uint32_t) { return m.pass_ended(args[0]); }

bool passes_ended(Machine& m, Value* args, std::uint32_t) {
    args[0] = static_cast<Value>(m.passes_ended());
    return true;
}

[[noreturn]] bool end_past_work_bound(Machine&, Value*, std::uint32_t) { raise_past_work_bound(); }

bool english_plural(Machine& m, Value* args, std::uint32_t) {
    args[1] = new_text(m, text::plural(view(m, args[0])));
    return true;
}

bool english_past(Machine& m, Value* args, std::uint32_t) {
    args[1] = new_text(m, text::past_tense(view(m, args[0])));
    return true;
}

bool english_past_participle(Machine& m, Value* args, std::uint32_t) {
    args[1] = new_text(m, text::past_participle(view(m, args[0])));
    return true;
}

bool english_participle_of_past(Machine& m, Value* args, std::uint32_t) {
    const std::string participle = text::participle_of_past(view(m, args[0]));
    if (participle.empty()) return false;
    args[1] = new_text(m, participle);
    return true;
}

bool english_ing_form(Machine& m, Value* args, std::uint32_t) {
    args[1] = new_text(m, text::ing_form(view(m, args[0])));
    return true;
}

bool english_verb_parts(Machine& m, Value* args, std::uint32_t) {
    const std::string_view meaning = view(m, args[0]);
    const text::VerbMeaning parts = text::verb_of_meaning(meaning);
    if (parts.begins_with_verb) return false;
    args[1] = new_text(m, meaning.substr(0, parts.adverbs_end));
    args[2] = new_text(m, meaning.substr(parts.verb_begin, parts.verb_end - parts.verb_begin));
    args[3] = new_text(m, meaning.substr(parts.verb_end));
    return true;
}

bool english_comparative(Machine& m, Value* args, std::uint32_t) {
    args[1] = new_text(m, text::comparative(view(m, args[0])));
    return true;
}

bool english_superlative(Machine& m, Value* args, std::uint32_t) {
    args[1] = new_text(m, text::superlative(view(m, args[0])));
    return true;
}

bool english_adverb(Machine& m, Value* args, std::uint32_t) {
    args[1] = new_text(m, text::adverb(view(m, args[0])));
    return true;
}

bool english_join_unrepeated(Machine& m, Value* args, std::uint32_t) {
    args[2] = new_text(m, text::join_unrepeated(view(m, args[0]), view(m, args[1])));
    return true;
}

bool english_irregular_past(Machine& m, Value* args, std::uint32_t) {
    const std::string past = text::irregular_past(view(m, args[0]));
    if (past.empty()) return false;
    args[1] = new_text(m, past);
    return true;
}

// clang-format off
bool format_text_0(Machine& m, Value* a, std::uint32_t) { return format_with(m, a, 0); }
bool format_text_1(Machine& m, Value* a, std::uint32_t) { return format_with(m, a, 1); }
bool format_text_2(Machine& m, Value* a, std::uint32_t) { return format_with(m, a, 2); }
bool format_text_3(Machine& m, Value* a, std::uint32_t) { return format_with(m, a, 3); }
bool format_text_4(Machine& m, Value* a, std::uint32_t) { return format_with(m, a, 4); }
bool format_text_5(Machine& m, Value* a, std::uint32_t) { return format_with(m, a, 5); }
bool format_text_6(Machine& m, Value* a, std::uint32_t) { return format_with(m, a, 6); }
bool format_text_7(Machine& m, Value* a, std::uint32_t) { return format_with(m, a, 7); }
bool format_text_8(Machine& m, Value* a, std::uint32_t) { return format_with(m, a, 8); }
bool format_text_9(Machine& m, Value* a, std::uint32_t) { return format_with(m, a, 9); }
bool format_text_10(Machine& m, Value* a, std::uint32_t) { return format_with(m, a, 10); }
bool format_text_11(Machine& m, Value* a, std::uint32_t) { return format_with(m, a, 11); }
bool format_text_12(Machine& m, Value* a, std::uint32_t) { return format_with(m, a, 12); }
bool format_text_13(Machine& m, Value* a, std::uint32_t) { return format_with(m, a, 13); }
bool format_text_14(Machine& m, Value* a, std::uint32_t) { return format_with(m, a, 14); }
bool format_text_15(Machine& m, Value* a, std::uint32_t) { return format_with(m, a, 15); }
bool format_text_16(Machine& m, Value* a, std::uint32_t) { return format_with(m, a, 16); }
bool format_text_17(Machine& m, Value* a, std::uint32_t) { return format_with(m, a, 17); }
// clang-format on

}  // namespace talmo::natives::global
