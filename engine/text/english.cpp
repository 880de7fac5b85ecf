#include "engine/text/english.h"

#include <array>

#include "engine/text/text.h"

namespace talmo::text {

std::string_view ordinal_suffix(std::int64_t n) {
    std::uint64_t magnitude = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    if (magnitude % 100 >= 11 && magnitude % 100 <= 13) return "th";
    switch (magnitude % 10) {
        case 1:
            return "st";
        case 2:
            return "nd";
        case 3:
            return "rd";
        default:
            return "th";
    }
}

std::string ordinal_text(std::int64_t n) {
    std::string text = std::to_string(n);
    text.append(ordinal_suffix(n));
    return text;
}

namespace {

struct Sound {
    std::string_view start;  // lower case; the longest start that a word has decides
    std::string_view article;
};

// Words whose first letter misleads: a silent h, a vowel letter said as "you" or "w", and the
// words that look like those and are not ("an uninformed", "an onerous").
constexpr std::array sounds{
    Sound{"heir", "an"}, Sound{"honest", "an"}, Sound{"honor", "an"}, Sound{"honour", "an"},
    Sound{"hour", "an"}, Sound{"eu", "a"},      Sound{"ewe", "a"},    Sound{"once", "a"},
    Sound{"one", "a"},   Sound{"oner", "an"},   Sound{"ubi", "a"},    Sound{"ugan", "a"},
    Sound{"uku", "a"},   Sound{"ukr", "a"},     Sound{"unanim", "a"}, Sound{"uni", "a"},
    Sound{"unid", "an"}, Sound{"unim", "an"},   Sound{"unin", "an"},  Sound{"ura", "a"},
    Sound{"ure", "a"},   Sound{"uri", "a"},     Sound{"uro", "a"},    Sound{"uru", "a"},
    Sound{"usa", "a"},   Sound{"use", "a"},     Sound{"usu", "a"},    Sound{"ute", "a"},
    Sound{"uti", "a"},   Sound{"uto", "a"},
};

// Letters whose names begin with a vowel sound: "an F", "an M", "an X".
constexpr std::string_view letters_said_with_vowel = "AEFHILMNORSX";

constexpr bool is_vowel_letter(unsigned char b) {
    switch (lower_byte(b)) {
        case 'a':
        case 'e':
        case 'i':
        case 'o':
        case 'u':
            return true;
        default:
            return false;
    }
}

constexpr bool is_opening_mark(unsigned char b) {
    return b == '"' || b == '\'' || b == '`' || b == '(' || b == '[' || b == '{';
}

std::string_view article_for_word(std::string_view lower_word) {
    std::string_view article = is_vowel_letter(static_cast<unsigned char>(lower_word[0])) ? "an" : "a";
    std::size_t longest = 0;
    for (const Sound& sound : sounds) {
        if (sound.start.size() > longest && lower_word.starts_with(sound.start)) {
            longest = sound.start.size();
            article = sound.article;
        }
    }
    return article;
}

// Said as digits: "an 8", "an 80", "an 11", "an 18,000", "a 1,100", "a 110".
std::string_view article_for_number(std::string_view text) {
    std::string digits;
    for (char c : text) {
        if (is_digit(static_cast<unsigned char>(c))) {
            digits += c;
        } else if (c != ',') {
            break;
        }
    }
    if (digits[0] == '8') return "an";
    bool eleven_or_eighteen = digits.starts_with("11") || digits.starts_with("18");
    return eleven_or_eighteen && digits.size() % 3 == 2 ? "an" : "a";
}

// Capitals said letter by letter: "FBI", "MP", "HTML", and "MPs". A longer run with a vowel is
// said as a word: "NASA", "NATO".
bool is_spelled_out(std::string_view word) {
    if (word.size() >= 3 && word.back() == 's') word.remove_suffix(1);
    bool has_vowel = false;
    for (char c : word) {
        if (!is_upper(static_cast<unsigned char>(c))) return false;
        has_vowel = has_vowel || is_vowel_letter(static_cast<unsigned char>(c));
    }
    return word.size() <= 3 || !has_vowel;
}

}  // namespace

std::string_view indefinite_article(std::string_view english) {
    std::size_t at = 0;
    while (at < english.size()) {
        auto b = static_cast<unsigned char>(english[at]);
        if (!is_blank(b) && !is_line(b) && !is_opening_mark(b)) break;
        ++at;
    }
    std::string_view rest = english.substr(at);
    if (rest.empty()) return "a";
    if (is_digit(static_cast<unsigned char>(rest[0]))) return article_for_number(rest);

    std::size_t length = 0;
    while (length < rest.size() && is_letter(static_cast<unsigned char>(rest[length]))) ++length;
    std::string_view word = rest.substr(0, length);
    if (word.empty()) return "a";
    if (is_spelled_out(word)) {
        return letters_said_with_vowel.find(word[0]) != std::string_view::npos ? "an" : "a";
    }
    return article_for_word(lower_text(word));
}

}  // namespace talmo::text
