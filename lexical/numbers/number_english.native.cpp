// The digits of a number word in Chinese numerals (三萬五千 is 35000), asked for every number of
// a sentence (and of many a word that is none) and walked by its rules one key at a time, a call
// and a lookup of remembered calls at each. A word of Chinese characters alone is read here in
// one pass, by the same steps as the rules, in their order: the keys are its characters, none is
// an ASCII number, and no rule reads or adds a fact. Any other word (ASCII digits, blanks) is left
// to the rules. The English of a number word, asked of such words too, is settled where it
// begins with a character that no rule takes, or where only a whole number could take it and its
// digits are none. The reference build runs the rules themselves.
//
// The Chinese words below are BIG5 bytes, as the program stores them.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/machine/machine.h"
#include "engine/text/text.h"

namespace talmo::natives::bvek {
namespace {

constexpr std::string_view ten = "\xA4\x51", hundred = "\xA6\xCA", thousand = "\xA4\x64",
                           ten_thousand = "\xB8\x55", hundred_million = "\xBB\xF5", trillion = "\xA5\xFC",
                           zero = "\xB9\x73", twenty = "\xA4\xDC", thirty = "\xA4\xCA", point = "\xC2\x49",
                           fraction_mark = "\xA4\xC0", more = "\xA6\x68", few = "\xB4\x58";  // 點, 分, 多, 幾

// The digit of 一 ... 九 and 兩, or none.
std::optional<char> digit_of(std::string_view key) {
    constexpr std::string_view digits[] = {"\xA4\x40",
                                           "\xA4\x47",
                                           "\xA4\x54",
                                           "\xA5\x7C",
                                           "\xA4\xAD",
                                           "\xA4\xBB",
                                           "\xA4\x43",
                                           "\xA4\x4B",
                                           "\xA4\x45"};
    for (int i = 0; i < 9; ++i) {
        if (key == digits[i]) return static_cast<char>('1' + i);
    }
    if (key == "\xA8\xE2") return '2';  // 兩
    return std::nullopt;
}

bool is_unit(std::string_view key) {
    return key == ten || key == hundred || key == thousand || key == ten_thousand || key == hundred_million ||
           key == trillion;
}

bool is_numeral(std::string_view key) {
    return digit_of(key) || is_unit(key) || key == zero || key == twenty || key == thirty;
}

// Whether the text is Chinese characters alone: each key is then a character, and its lead byte
// tells every rule that the word is no ASCII number.
bool characters_alone(std::string_view text) {
    if (text.size() % 2 != 0) return false;
    for (std::size_t at = 0; at < text.size(); at += 2) {
        if (static_cast<unsigned char>(text[at]) < 0x80) return false;
    }
    return true;
}

// The walk goes one level deeper for each numeral, so a word of more characters than this is left
// to the rules, whose stack of frames is bounded; so is a longer word, unless the walk finds
// within as many steps that the rules fail on it. A run of numerals that no rule converts (零萬
// again and again) is a word at each of its keys in turn, each the rest of the run: walked by the
// rules, each key of it makes a copy of the rest of the word, remembered with the call, so that
// the work and the memory grew with the square of the run; here it is a step of work a key.
constexpr std::size_t most_characters = 256;

bool holds_point(std::string_view text) {
    for (std::size_t at = 0; at + 1 < text.size(); at += 2) {
        if (text.substr(at, 2) == point) return true;
    }
    return false;
}

// Whether a word is characters alone and holds 點. A run of numerals that no rule converts is
// asked about at each of its keys, each time as the rest of the run, so that scanning every rest
// again made the work of the run grow with its square. The last long word scanned is kept with
// the last place of a byte below 0x80 and of 點 at its even places: a rest of it, at an even
// place, is characters alone where no such byte lies from there on, and holds 點 where one does.
struct ScannedWord {
    static constexpr std::size_t none = std::string_view::npos;
    // Shorter words are scanned as they come.
    static constexpr std::size_t fewest_bytes = 64;
    std::string word;
    std::size_t last_ascii = none, last_point = none;
};

struct WordScan {
    bool characters_alone;
    bool holds_point;
};

WordScan scan_word(Machine& m, std::string_view text) {
    if (text.size() < ScannedWord::fewest_bytes || text.size() % 2 != 0)
        return {characters_alone(text), holds_point(text)};
    ScannedWord& kept = m.native_state<ScannedWord>();
    if (!std::string_view(kept.word).ends_with(text)) {
        kept.word.assign(text);
        kept.last_ascii = kept.last_point = ScannedWord::none;
        for (std::size_t at = 0; at < text.size(); at += 2) {
            if (static_cast<unsigned char>(text[at]) < 0x80) kept.last_ascii = at;
            if (text.substr(at, 2) == point) kept.last_point = at;
        }
    }
    // The kept word has an even size, as the text has, so the text begins at an even place of it.
    const std::size_t from = kept.word.size() - text.size();
    return {kept.last_ascii == ScannedWord::none || kept.last_ascii < from,
            kept.last_point != ScannedWord::none && kept.last_point >= from};
}

// The zeros of a unit (百 has two), and one fewer.
std::optional<std::string_view> unit_zeros(std::string_view unit) {
    if (unit == ten) return "0";
    if (unit == hundred) return "00";
    if (unit == thousand) return "000";
    if (unit == ten_thousand) return "0000";
    if (unit == hundred_million) return "00000000";
    if (unit == trillion) return "000000000000";
    return std::nullopt;
}
std::optional<std::string_view> unit_zeros_but_one(std::string_view unit) {
    std::optional<std::string_view> zeros = unit_zeros(unit);
    if (zeros) zeros->remove_prefix(1);
    return zeros;
}

// The zeros that stand for a 零 before a number of `length` digits under the unit.
std::string_view zeros_before(std::string_view unit, std::int32_t length) {
    std::string_view all;
    if (unit == trillion)
        all = "000000000000";
    else if (unit == hundred_million)
        all = "00000000";
    else if (unit == ten_thousand)
        all = "0000";
    else if (unit == thousand)
        all = "000";
    else if (unit == hundred)
        all = "00";
    else
        return "";
    const auto exponent = static_cast<std::int32_t>(all.size());
    if (length < 1 || length > exponent) return "";
    return all.substr(0, static_cast<std::size_t>(exponent - length));
}

std::string joined(std::string_view a, std::string_view b, std::string_view c = "") {
    std::string out;
    out.reserve(a.size() + b.size() + c.size());
    out.append(a).append(b).append(c);
    return out;
}

// A walk of digits() over one word: the calls of change_num1 that it stands for, each a step, and
// where they run out it gives up, leaving the word to the rules. Every text the walk reads is a
// stretch of the word, and 零 after a unit looks for the first 萬, 億 or 兆 in the rest of it: the
// walk goes forward, so the one last found, and where the search for it began, answer each later
// search that begins between the two, as a run of 一千零 would scan the rest again at each 零.
class Walk {
public:
    Walk(std::string_view word, std::size_t steps) : word_(word), left_(steps) {}
    bool step() {
        if (left_ == 0) {
            ran_out = true;
            return false;
        }
        --left_;
        return true;
    }
    // The bytes of the stretch before its first 萬 (0), 億 (1) or 兆 (2), or none.
    std::optional<std::size_t> before_unit(std::string_view stretch, std::size_t unit) {
        if (stretch.data() < word_.data() || stretch.data() + stretch.size() > word_.data() + word_.size()) {
            const std::optional<std::int32_t> position = text::find_text_chars(stretch, units[unit]);
            if (!position) return std::nullopt;
            return text::first_bytes(*position - 1, stretch);
        }
        const auto from = static_cast<std::size_t>(stretch.data() - word_.data());
        if (!(searched_[unit] <= from && from <= found_[unit])) {
            searched_[unit] = from;
            found_[unit] = from;
            while (found_[unit] < word_.size() && word_.substr(found_[unit], 2) != units[unit])
                found_[unit] += 2;
        }
        if (found_[unit] >= from + stretch.size()) return std::nullopt;
        return found_[unit] - from;
    }
    bool ran_out = false;

private:
    static constexpr std::string_view units[3] = {ten_thousand, hundred_million, trillion};
    std::string_view word_;
    std::size_t left_;
    // In bytes of the word: where the last search for each unit began, and where it found it (the
    // word's size for none).
    std::size_t searched_[3] = {1, 1, 1}, found_[3] = {0, 0, 0};
};

std::optional<std::string> digits(std::string_view prev, std::string_view text, std::string_view acc,
                                  Walk& walk);

// A section holds at most as many keys as 九千零九十九 and a 零 before it.
constexpr std::size_t section_keys_at_most = 8;

// The places of a large unit: 萬 4, 億 8, 兆 12; none for any other key.
std::size_t large_places(std::string_view key) {
    if (key == ten_thousand) return 4;
    if (key == hundred_million) return 8;
    if (key == trillion) return 12;
    return 0;
}

bool is_section_key(std::string_view key) {
    return digit_of(key) || key == zero || key == ten || key == twenty || key == thirty || key == hundred ||
           key == thousand;
}

// The text before the first 萬, 億 or 兆 within so many keys of numerals, the places of that unit
// and the text after it; none where a key of another kind comes first, or no such unit.
struct Split {
    std::string_view section;
    std::size_t places;
    std::string_view rest;
};
std::optional<Split> split_at_large_unit(std::string_view text, std::size_t keys, Walk& walk) {
    for (std::size_t at = 0, key = 0; at + 2 <= text.size(); at += 2, ++key) {
        if (!walk.step()) return std::nullopt;
        const std::string_view k = text.substr(at, 2);
        if (const std::size_t places = large_places(k))
            return Split{text.substr(0, at), places, text.substr(at + 2)};
        if (key >= keys || !is_section_key(k)) return std::nullopt;
    }
    return std::nullopt;
}

// Whether no two numerals of 一 to 九 and 兩 stand side by side.
bool digits_apart(std::string_view text) {
    for (std::size_t at = 0; at + 4 <= text.size(); at += 2) {
        if (digit_of(text.substr(at, 2)) && digit_of(text.substr(at + 2, 2))) return false;
    }
    return true;
}

// The digits filling so many places, zeros first; none where they are more or none.
std::optional<std::string> fill_places(const std::string& digits, std::size_t places) {
    if (digits.empty() || digits.size() > places) return std::nullopt;
    return std::string(places - digits.size(), '0') + digits;
}

// Acc, the digits before a large unit of so many places, followed by those places as the sections
// of Text fill them.
std::optional<std::string> large_sections(std::size_t places, std::string_view text, std::string acc,
                                          Walk& walk) {
    if (!walk.step()) return std::nullopt;
    if (text.empty()) return acc.append(places, '0');
    if (const std::optional<Split> split = split_at_large_unit(text, section_keys_at_most, walk)) {
        if (split->section.empty() || split->places >= places || !digits_apart(split->section))
            return std::nullopt;
        const std::optional<std::string> section = digits(ten, split->section, "", walk);
        if (!section) return std::nullopt;
        const std::optional<std::string> filled = fill_places(*section, places - split->places);
        if (!filled) return std::nullopt;
        return large_sections(split->places, split->rest, acc.append(*filled), walk);
    }
    if (walk.ran_out || text.size() > 2 * section_keys_at_most || !digits_apart(text)) return std::nullopt;
    const std::optional<std::string> section = digits(ten, text, "", walk);
    if (!section) return std::nullopt;
    const std::optional<std::string> filled = fill_places(*section, places);
    if (!filled) return std::nullopt;
    return acc.append(*filled);
}

// A text whose first section ends at a large unit: that section's digits, then the places under
// the unit, which a digit alone fills as the next place down (一萬五 is 15000). A large unit right
// after it multiplies it (一萬億 is 10^12).
std::optional<std::string> sections_of_large_units(const Split& split, Walk& walk) {
    std::optional<std::string> first = digits(ten, split.section, "", walk);
    if (!first || first->empty() || first->size() > 4) return std::nullopt;
    std::size_t places = split.places;
    std::string_view rest = split.rest;
    if (rest.size() >= 2) {
        if (const std::size_t more = large_places(rest.substr(0, 2))) {
            places += more;
            rest.remove_prefix(2);
        }
    }
    if (rest.size() == 2) {
        if (const std::optional<char> digit = digit_of(rest)) {
            first->push_back(*digit);
            return first->append(places - 1, '0');
        }
    }
    return large_sections(places, rest, std::move(*first), walk);
}

// Prev, Text, Acc: the digits, or none where the rules fail, as at the first key that is no
// numeral, or where the walk ran out of steps. Text holds characters alone, and so does every part
// of it that the walk goes on with.
std::optional<std::string> digits(std::string_view prev, std::string_view text, std::string_view acc,
                                  Walk& walk) {
    if (!walk.step()) return std::nullopt;
    // A unit alone.
    if (acc.empty()) {
        if (text == trillion) return "1000000000000";
        if (text == hundred_million) return "100000000";
        if (text == ten_thousand) return "10000";
        if (text == thousand) return "1000";
        if (text == hundred) return "100";
        if (text == thirty) return "30";
        if (text == twenty) return "20";
        if (text == ten) return "10";
        // Sections of large units.
        if (const std::optional<Split> split = split_at_large_unit(text, section_keys_at_most, walk)) {
            const std::string_view first = split->section.substr(0, 2);
            if (!split->section.empty() && first != zero && first != hundred && first != thousand &&
                digits_apart(split->section))
                return sections_of_large_units(*split, walk);
        }
        if (walk.ran_out) return std::nullopt;
    }
    // The end after a unit.
    if (text.empty()) {
        const std::optional<std::string_view> zeros = unit_zeros(prev);
        if (!zeros) return std::nullopt;
        return joined(acc, *zeros);
    }
    const std::string_view key = text.substr(0, 2), after = text.substr(2);
    if (key == zero) {
        // 零 as a digit, read digit by digit.
        if (prev == ten && !after.empty() && after.substr(0, 2) != ten)
            return digits(prev, after, joined(acc, "0"), walk);
        // 零 inside a section of 萬, 億 or 兆.
        for (auto [unit, section, exponent] : {std::tuple{0u, ten_thousand, 4u},
                                               std::tuple{1u, hundred_million, 8u},
                                               std::tuple{2u, trillion, 12u}}) {
            const std::optional<std::size_t> split = walk.before_unit(after, unit);
            if (!split) continue;
            const std::string_view middle = after.substr(0, *split), rest = after.substr(*split);
            if (!rest.starts_with(section)) continue;
            if (walk.before_unit(middle, 0) || walk.before_unit(middle, 1) || walk.before_unit(middle, 2))
                continue;
            const std::optional<std::string_view> zeros = unit_zeros(prev);
            if (!zeros || zeros->size() >= exponent) continue;
            // 零 and the middle, as the word holds them.
            const std::optional<std::string> inner =
                digits(prev, text.substr(0, zero.size() + *split), acc, walk);
            if (!inner) return std::nullopt;
            return digits(section, rest.substr(section.size()), *inner, walk);
        }
        // 零 after a unit.
        const std::optional<std::string> rest = digits(ten, after, "", walk);
        if (!rest) return std::nullopt;
        return joined(acc, zeros_before(prev, static_cast<std::int32_t>(rest->size())), *rest);
    }
    if (after.empty()) {
        // A last unit, a last ten, a last digit.
        if (key != ten && is_unit(key)) {
            const std::optional<std::string_view> zeros = unit_zeros(prev);
            if (!zeros) return std::nullopt;
            return joined(acc, *zeros, *unit_zeros(key));
        }
        if (key == thirty) return joined(acc, "30");
        if (key == twenty) return joined(acc, "20");
        if (key == ten) return joined(acc, "0");
        if (const std::optional<char> digit = digit_of(key)) {
            const std::optional<std::string_view> zeros = unit_zeros_but_one(prev);
            if (!zeros) return std::nullopt;
            return joined(acc, std::string_view(&*digit, 1), *zeros);
        }
        return std::nullopt;
    }
    // A digit and its unit; 十 counts as 10 before one.
    const std::optional<char> digit = digit_of(key);
    if ((digit || key == ten) && is_unit(after.substr(0, 2))) {
        return digits(after.substr(0, 2),
                      after.substr(2),
                      key == ten ? joined(acc, "10") : joined(acc, {&*digit, 1}),
                      walk);
    }
    // A digit: 十, 廿 and 卅 give their first figure.
    if (digit) return digits(prev, after, joined(acc, {&*digit, 1}), walk);
    if (key == ten) return digits(prev, after, joined(acc, "1"), walk);
    if (key == twenty) return digits(prev, after, joined(acc, "2"), walk);
    if (key == thirty) return digits(prev, after, joined(acc, "3"), walk);
    return std::nullopt;
}

}  // namespace

// The last word longer than most_characters whose walk ran out of steps. The rules, left it, read
// its rest key by key, and each rest that it ends with is left to them at once: walked again, it
// would run out again, and the rules' walk would take those steps at each of its keys.
struct GivenUp {
    std::string word;
};

// The digits of Text as a walk finds them, none where the rules fail; or whether it is left to the
// rules, as a long word whose walk ran out of steps is, and every rest it ends with.
std::optional<std::string> walked_digits(Machine& m, std::string_view prev, std::string_view text,
                                         std::string_view acc, bool& left) {
    const bool whole = text.size() <= 2 * most_characters;
    GivenUp& given_up = m.native_state<GivenUp>();
    left = !whole && std::string_view(given_up.word).ends_with(text);
    if (left) return std::nullopt;
    Walk walk(text, whole ? std::numeric_limits<std::size_t>::max() : most_characters);
    std::optional<std::string> out = digits(prev, text, acc, walk);
    left = walk.ran_out || (out && !whole);
    if (walk.ran_out) given_up.word.assign(text);
    return out;
}

// Prev, Text, Acc, Out.
bool change_num1_quick(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    const std::string_view text = heap.text_view(args[1]);
    if (!scan_word(m, text).characters_alone) return false;
    bool left = false;
    const std::optional<std::string> out =
        walked_digits(m, heap.text_view(args[0]), text, heap.text_view(args[2]), left);
    if (left) return false;
    m.count_walk(text.size() / 2 * Machine::walked_cell_steps);
    if (!out) {
        m.quick_call_fails();
        return false;
    }
    args[3] = out->empty() ? empty_text_value : m.memory().new_text(*out);
    return true;
}

// Flag, Word, English, for a word of Chinese characters whose first is no numeral and no 點: no
// rule takes it. 兩 and two neighbouring numerals, fractions and a whole number all want a
// numeral first; a decimal wants one before its 點, as the part before it begins with the same
// character. A word of more than four characters with no 點 and no 分 after its first is a whole
// number or none, and it is none where its digits are none. Any other word is left to the rules.
bool change_num_quick(Machine& m, Value* args, std::uint32_t) {
    const std::string_view word = m.heap().text_view(args[1]);
    if (word.empty()) return false;
    const WordScan scan = scan_word(m, word);
    if (!scan.characters_alone) return false;
    const std::string_view first = word.substr(0, 2);
    if (first == point) return false;
    // 三百多 is more than a number.
    if (word.size() >= 4 && word.substr(word.size() - 2) == more) return false;
    // 三十左右, 三十上下 and 三十前後 are about a number.
    if (word.size() >= 6) {
        const std::string_view last = word.substr(word.size() - 4);
        if (last == "\xA5\xAA\xA5\x6B" || last == "\xA4\x57\xA4\x55" || last == "\xAB\x65\xAB\xE1")
            return false;
    }
    // 兩千多萬 is more than a number of 萬, 十幾萬 and 兩百幾十萬 more than a number of 十萬 and 百萬.
    if (word.size() >= 4) {
        const std::string_view unit = word.substr(word.size() - 2);
        const std::string_view before = word.substr(word.size() - 4, 2);
        if (before == more && (unit == ten_thousand || unit == hundred_million)) return false;
        if (before == few && (is_unit(unit) && unit != trillion)) return false;
        if (word.size() >= 6 && word.substr(word.size() - 6, 2) == few) return false;
    }
    if (is_numeral(first)) {
        if (word.size() <= 8 || word.substr(2, 2) == fraction_mark || scan.holds_point) return false;
        bool left = false;
        if (walked_digits(m, ten, word, "", left) || left) return false;
        m.count_walk(word.size() / 2 * Machine::walked_cell_steps);
    }
    m.quick_call_fails();
    return false;
}

}  // namespace talmo::natives::bvek
