#include "tools/talmo-dict/reach.h"

#include <filesystem>
#include <string_view>
#include <vector>

#include "tools/common/codepage.h"
#include "tools/talmo-dict/keys.h"

namespace talmo::dict {

namespace {

std::vector<char32_t> code_points(std::string_view utf8) {
    std::vector<char32_t> codes;
    for (std::size_t at = 0; at < utf8.size();) {
        const codepage::Utf8Piece piece = codepage::utf8_piece(utf8, at);
        codes.push_back(piece.code.value_or(0xFFFD));
        at += piece.length == 0 ? 1 : piece.length;
    }
    return codes;
}

std::string utf8_of(char32_t code) {
    std::string bytes;
    if (code < 0x80) {
        bytes += static_cast<char>(code);
    } else if (code < 0x800) {
        bytes += static_cast<char>(0xC0 | (code >> 6));
        bytes += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        bytes += static_cast<char>(0xE0 | (code >> 12));
        bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        bytes += static_cast<char>(0xF0 | (code >> 18));
        bytes += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (code & 0x3F));
    }
    return bytes;
}

bool is_digit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool is_wide_letter(char32_t c) { return (c >= 0xFF21 && c <= 0xFF3A) || (c >= 0xFF41 && c <= 0xFF5A); }
bool is_wide_digit(char32_t c) { return c >= 0xFF10 && c <= 0xFF19; }
// A character of the scripts that BIG5 spells words in, not a mark or a full-width form.
bool is_character(char32_t c) { return c >= 0x3400 && c < 0xFF00; }

bool is_among(char32_t c, std::u32string_view set) { return set.find(c) != std::u32string_view::npos; }

// The numerals that begin a number, and those that a number goes on with: a word that begins
// with two of them is read as that number before the dictionary is asked for its first key.
constexpr std::u32string_view opening_numerals = U"零一二三四五六七八九十兩";
constexpr std::u32string_view numerals = U"零一二三四五六七八九十百千萬億兩兆";

// The slot codes of a form: runs of digits of the classes a slot takes (1 to 5, 11 to 16).
int slot_count(std::string_view form) {
    int slots = 0;
    for (std::size_t at = 0; at < form.size();) {
        const auto byte = static_cast<unsigned char>(form[at]);
        if (byte >= 0x80) {
            at += 2;
            continue;
        }
        std::size_t end = at;
        while (end < form.size() && form[end] >= '0' && form[end] <= '9') ++end;
        if (end == at) {
            ++at;
            continue;
        }
        const std::string_view run = form.substr(at, end - at);
        if (run.size() == 1 ? run[0] >= '1' && run[0] <= '5' : run.size() == 2 && run >= "11" && run <= "16")
            ++slots;
        at = end;
    }
    return slots;
}

// The English has a code of a slot (%1 and on).
bool refers_to_slots(std::string_view english) {
    for (std::size_t at = 0; at + 1 < english.size(); ++at) {
        if (english[at] != '%') continue;
        if (english[at + 1] >= '1' && english[at + 1] <= '9') return true;
        if (english[at + 1] == '%') ++at;
    }
    return false;
}

// Why the word can never be looked up in a user dictionary, or none.
std::optional<std::string> why_unreached(const std::vector<char32_t>& word, bool refers_to_slots) {
    if (word.empty()) return std::nullopt;
    const char32_t first = word[0];
    // A word that begins with Latin letters is looked up under their run (A股 under A), as a
    // line's English word is; one written with full-width letters is stored as the host reads it
    // too (as_the_host_reads), and reached so.
    if (is_digit(first)) return "begins with a digit, which is read as a number";
    if (is_wide_digit(first)) return "begins with a full-width digit, which is read as a number";
    // A run of digits in a form is a slot code where it is one (1 to 5, 11 to 16), which an
    // English that refers to its slots means; any other run, or a code in a word whose English
    // refers to no slot, stands for the digits typed, which are read as a number there.
    for (std::size_t at = 1; at < word.size(); ++at) {
        if (!(is_digit(word[at]) || is_wide_digit(word[at])) || !is_character(word[at - 1])) continue;
        std::size_t end = at;
        std::string run;
        while (end < word.size() && is_digit(word[end])) run += static_cast<char>(word[end++]);
        const bool code = !run.empty() && slot_count(run) == 1;
        if (!code)
            return "has the digit " + utf8_of(word[at]) + " after " + utf8_of(word[at - 1]) +
                   ", and a digit typed there is read as a number, never as a letter of the word";
        if (!refers_to_slots)
            return "has " + run + " after " + utf8_of(word[at - 1]) +
                   ", which is read as a slot code (a word of a class, a number, a noun), so that the "
                   "digits typed there never match it, and its English refers to no slot";
    }
    if (word.size() >= 2 && is_among(first, opening_numerals) && is_among(word[1], numerals))
        return "begins with the number " + utf8_of(first) + utf8_of(word[1]) +
               ", which the number rules read before the dictionary";
    return std::nullopt;
}

// Why the English cannot come out as written, or none.
std::optional<std::string> why_english_lost(std::string_view english, int slots, bool numeral_key) {
    // A ~ standing alone between words is the place of the object ("wash ~ clean"); any other
    // mark, or a ~ inside a word, is read as the engine's own mark and not written.
    for (std::size_t at = 0; at < english.size(); ++at) {
        const char mark = english[at];
        if (mark != '^' && mark != '~' && mark != '`' && mark != '\\') continue;
        const bool alone =
            at > 0 && english[at - 1] == ' ' && at + 1 < english.size() && english[at + 1] == ' ';
        if (mark == '~' && alone) continue;
        return std::string("its English holds ") + mark + ", which the engine reads as its own mark";
    }
    for (std::size_t at = 0; at + 1 < english.size(); ++at) {
        if (english[at] != '%') continue;
        if (english[at + 1] == '%') {
            ++at;
            continue;
        }
        if (english[at + 1] < '0' || english[at + 1] > '9') continue;
        const int code = english[at + 1] - '0';
        const std::string written(english.substr(at, 2));
        if (code == 0 && !numeral_key)
            return "its English has " + written +
                   ", the code of a number's English, which for this word gives its first character back";
        if (code > slots)
            return "its English has " + written + ", which its word cannot fill: it has " +
                   (slots == 0   ? std::string("no slot")
                    : slots == 1 ? std::string("one slot")
                                 : std::to_string(slots) + " slots");
    }
    return std::nullopt;
}

}  // namespace

std::optional<SourceMeaning> as_the_host_reads(const SourceMeaning& meaning) {
    if (meaning.key == "num_idiom" || meaning.key == "eng_idiom") return std::nullopt;
    const std::string big5 = meaning.key + meaning.form;
    const std::optional<KeySplit> key = first_key(big5);
    if (!key || key->key != meaning.key || key->end != meaning.key.size()) return std::nullopt;
    std::string latin;
    bool wide = false;
    for (const char32_t c : code_points(codepage::big5_to_utf8(big5))) {
        wide = wide || is_wide_letter(c) || is_wide_digit(c);
        latin += is_wide_letter(c) || is_wide_digit(c) ? utf8_of(c - 0xFEE0) : utf8_of(c);
    }
    if (!wide) return std::nullopt;
    const codepage::Big5Conversion read = codepage::utf8_to_big5(latin);
    const std::optional<KeySplit> latin_key = first_key(read.bytes);
    if (!read.ok() || !latin_key) return std::nullopt;
    SourceMeaning twin = meaning;
    twin.key = latin_key->key;
    twin.form = read.bytes.substr(latin_key->end);
    return twin;
}

std::optional<std::string> why_never_given(const SourceMeaning& meaning) {
    if (meaning.key == "num_idiom" || meaning.key == "eng_idiom") return std::nullopt;
    const std::string big5 = meaning.key + meaning.form;
    const std::vector<char32_t> word = code_points(codepage::big5_to_utf8(big5));
    // A word written with its key named (三十|分) is looked up under that key.
    const std::optional<KeySplit> key = first_key(big5);
    const bool plain = key && key->key == meaning.key && key->end == meaning.key.size();
    if (plain) {
        if (std::optional<std::string> why = why_unreached(word, refers_to_slots(meaning.meaning.english)))
            return why;
    }
    const bool numeral_key = !word.empty() && is_among(word[0], numerals);
    return why_english_lost(
        codepage::big5_to_utf8(meaning.meaning.english), slot_count(meaning.form), numeral_key);
}

bool is_user_dictionary(const std::string& file) {
    return std::filesystem::path(file).filename() == "cedict0.ext";
}

}  // namespace talmo::dict
