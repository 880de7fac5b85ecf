#include "engine/text/as_written.h"

#include <algorithm>
#include <string_view>

#include "engine/text/text.h"

namespace talmo::text {
namespace {

// The longest scheme looked for, and the longest name of a mail address.
constexpr std::size_t scheme_bytes = 32;
constexpr std::size_t name_bytes = 64;
constexpr std::size_t domain_bytes = 253;

unsigned char byte_at(const char* text, std::size_t at) { return static_cast<unsigned char>(text[at]); }

bool is_alnum(unsigned char b) { return is_letter(b) || is_digit(b); }

bool is_one_of_bytes(unsigned char b, std::string_view bytes) {
    return b != 0 && bytes.find(static_cast<char>(b)) != std::string_view::npos;
}

bool is_address_byte(unsigned char b) { return is_alnum(b) || is_one_of_bytes(b, "-._:/?#@!$&*+=%"); }

bool is_scheme_byte(unsigned char b) { return is_alnum(b) || is_one_of_bytes(b, "+-."); }

bool is_name_byte(unsigned char b) { return is_alnum(b) || is_one_of_bytes(b, "._%+-"); }

// Where "://" or "www." ends the opening of a web address, 0 where neither is there; `read`
// grows to what was looked at.
std::size_t web_opening(const char* text, std::size_t& read) {
    if (is_letter(byte_at(text, 0))) {
        std::size_t at = 1;
        while (at < scheme_bytes && is_scheme_byte(byte_at(text, at))) ++at;
        read = at + 1;
        if (text[at] == ':') {
            read = at + 2;
            // mailto:wang@example.com
            if (at == 6 && lower_byte(byte_at(text, 0)) == 'm' && lower_byte(byte_at(text, 1)) == 'a' &&
                lower_byte(byte_at(text, 2)) == 'i' && lower_byte(byte_at(text, 3)) == 'l' &&
                lower_byte(byte_at(text, 4)) == 't' && lower_byte(byte_at(text, 5)) == 'o')
                return at + 1;
            if (text[at + 1] == '/') {
                read = at + 3;
                if (text[at + 2] == '/') return at + 3;
            }
        }
    }
    for (std::size_t at = 0; at < 4; ++at) {
        read = std::max(read, at + 1);
        if (lower_byte(byte_at(text, at)) != "www."[at]) return 0;
    }
    return 4;
}

}  // namespace

WrittenRun web_address(const char* text) {
    std::size_t read = 0;
    const std::size_t opening = web_opening(text, read);
    if (opening == 0) return {0, read};
    if (!is_alnum(byte_at(text, opening))) return {0, std::max(read, opening + 1)};
    std::size_t end = opening;
    while (is_address_byte(byte_at(text, end))) ++end;
    read = end + 1;
    while (is_one_of_bytes(byte_at(text, end - 1), ".:?!")) --end;
    return {end, read};
}

WrittenRun mail_address(const char* text) {
    if (!is_alnum(byte_at(text, 0))) return {0, 1};
    std::size_t at = 1;
    while (at < name_bytes && is_name_byte(byte_at(text, at))) ++at;
    if (text[at] != '@') return {0, at + 1};
    const std::size_t domain = at + 1;
    std::size_t labels = 0;
    std::size_t end = 0;
    std::size_t read = domain + 1;
    for (std::size_t label = domain; is_alnum(byte_at(text, label)) && label - domain < domain_bytes;) {
        // Letters and digits, with hyphens between them.
        std::size_t next = label;
        for (;;) {
            while (is_alnum(byte_at(text, next))) ++next;
            std::size_t hyphens = next;
            while (text[hyphens] == '-') ++hyphens;
            read = std::max(read, hyphens + 1);
            if (hyphens == next || !is_alnum(byte_at(text, hyphens))) break;
            next = hyphens;
        }
        ++labels;
        end = next;
        read = std::max(read, next + 2);
        if (text[next] != '.' || !is_alnum(byte_at(text, next + 1))) break;
        label = next + 1;
    }
    if (labels < 2 || end - domain > domain_bytes) return {0, read};
    return {end, read};
}

WrittenRun apostrophe_word(const char* text) {
    if (!is_letter(byte_at(text, 0))) return {0, 1};
    std::size_t at = 0;
    bool joined = false;
    for (;;) {
        ++at;
        while (is_word_byte(byte_at(text, at))) ++at;
        if (text[at] != '\'') return {joined ? at : 0, at + 1};
        if (!is_letter(byte_at(text, at + 1))) return {joined ? at : 0, at + 2};
        joined = true;
        ++at;
    }
}

WrittenRun joined_name(const char* text) {
    if (!is_alnum(byte_at(text, 0))) return {0, 1};
    std::size_t at = 0;
    std::size_t points = 0;
    std::size_t joiners = 0;  // - + & /
    std::size_t slashes = 0;
    bool letter = false;
    bool number = true;  // digits, a point and a digit so far: 3.5, 3.5kg
    for (;;) {
        while (is_alnum(byte_at(text, at))) {
            letter = letter || is_letter(byte_at(text, at));
            ++at;
        }
        const char mark = text[at];
        if (!is_one_of_bytes(static_cast<unsigned char>(mark), ".-+&/") || !is_alnum(byte_at(text, at + 1)))
            break;
        if (mark == '.') {
            number = number && points == 0 && joiners == 0 && !letter && is_digit(byte_at(text, at + 1));
            ++points;
        } else {
            number = false;
            ++joiners;
            if (mark == '/') ++slashes;
        }
        ++at;
    }
    // C++: pluses at the end of a word.
    std::size_t end = at;
    if (letter && points == 0)
        while (text[end] == '+') ++end;
    const std::size_t read = std::max(text[at] == '\0' ? at + 1 : at + 2, end + 1);
    if ((number && points == 1) || slashes > 1) return {0, read};
    if (end > at && joiners == 0) return {end, read};
    if (joiners != 0) return {letter ? end : 0, read};
    return {points != 0 && (letter || points >= 2) ? end : 0, read};
}

WrittenRunAt written_run(const char* text) {
    std::size_t start = 0;
    while (is_blank(byte_at(text, start)) || is_line(byte_at(text, start))) ++start;
    const char* from = text + start;
    std::size_t read = 0;
    for (WrittenRun (*kind)(const char*) : {web_address, mail_address, apostrophe_word, joined_name}) {
        const WrittenRun run = kind(from);
        read = std::max(read, run.read);
        if (run.length != 0) return {start, {run.length, read}};
    }
    return {start, {0, read}};
}

}  // namespace talmo::text
