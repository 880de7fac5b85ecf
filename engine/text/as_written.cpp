#include "engine/text/as_written.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/text.h"

namespace talmo::text {
namespace {

// The longest scheme looked for, and the longest name of a mail address.
constexpr std::size_t scheme_bytes = 32;
constexpr std::size_t name_bytes = 64;
constexpr std::size_t domain_bytes = 253;
// The longest name of a query's first field that is looked for after a "?".
constexpr std::size_t query_name_bytes = 64;
// The longest bracketed host of a web address, [::1], that is looked for.
constexpr std::size_t bracketed_host_bytes = 64;

unsigned char byte_at(const char* text, std::size_t at) { return static_cast<unsigned char>(text[at]); }

bool is_alnum(unsigned char b) { return is_letter(b) || is_digit(b); }

bool is_hex_digit(unsigned char b) { return is_digit(b) || (lower_byte(b) >= 'a' && lower_byte(b) <= 'f'); }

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

// The length of the bracketed host of an address that opens the text, "[", hexadecimal digits,
// colons and points, a colon among them, and "]": [::1], [2001:db8::7]; 0 where it opens none.
std::size_t bracketed_host(const char* text, std::size_t& read) {
    if (text[0] != '[') return 0;
    bool colon = false;
    for (std::size_t at = 1; at < bracketed_host_bytes; ++at) {
        const auto byte = byte_at(text, at);
        read = std::max(read, at + 1);
        if (byte == ']') return colon ? at + 1 : 0;
        if (!is_hex_digit(byte) && byte != ':' && byte != '.') return 0;
        colon = colon || byte == ':';
    }
    return 0;
}

}  // namespace

WrittenRun web_address(const char* text) {
    std::size_t read = 0;
    const std::size_t opening = web_opening(text, read);
    if (opening == 0) return {0, read};
    read = std::max(read, opening + 1);
    std::size_t end = opening;
    // http://[::1]:8080/: a host in brackets, after "://" only.
    std::size_t host_read = 0;
    const std::size_t host = text[opening - 1] == '/' ? bracketed_host(text + opening, host_read) : 0;
    read = std::max(read, opening + host_read);
    if (host != 0) {
        end += host;
    } else if (!is_alnum(byte_at(text, opening))) {
        return {0, read};
    }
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

namespace {

// The joined name that opens the text, as joined_name gives it; `with_slots`: a format code is
// part of a word, as a percent code is: a percent sign before a letter, a digit or an underscore
// (%s, %1), with the position, flags, width and precision of a format between (%1$s, %-5d,
// %.2f), and a doubled percent sign (%%, %%s). `slotted` tells whether such a code was taken,
// `coded` whether a percent code was.
WrittenRun joined_name(const char* text, bool with_slots, std::size_t& read, bool& slotted, bool& coded) {
    // Every byte looked at counts towards what was read, the NUL at the end included.
    const auto look = [&](std::size_t at) {
        read = std::max(read, at + 1);
        return byte_at(text, at);
    };
    const auto percent_code_at = [&](std::size_t at) {
        return look(at) == '%' && is_hex_digit(look(at + 1)) && is_hex_digit(look(at + 2));
    };
    // The bytes of the format code's opening that begins at `at`, before the letters or digits
    // that end it: "%", or "%%", "%1$", "%-5", "%.2"; 0 where none begins there.
    const auto slot_at = [&](std::size_t at) -> std::size_t {
        if (!with_slots || look(at) != '%') return 0;
        if (look(at + 1) == '%') return 2;
        std::size_t end = at + 1;
        const auto digits = [&] {
            while (is_digit(look(end))) ++end;
        };
        digits();
        if (end == at + 1 || look(end) != '$')
            end = at + 1;
        else
            ++end;
        while (is_one_of_bytes(look(end), "-+#")) ++end;
        digits();
        if (look(end) == '.' && is_digit(look(end + 1))) {
            ++end;
            digits();
        }
        if (is_word_byte(look(end))) return end - at;
        // %1, %20: the digits are the code's word.
        return is_word_byte(look(at + 1)) ? 1 : 0;
    };
    // A letter or a digit, or a percent code, begins each word of the run.
    const auto word_at = [&](std::size_t at) {
        return is_alnum(look(at)) || percent_code_at(at) || slot_at(at);
    };
    // index.html?id=3: a query after a "?" opens with a name and "=".
    const auto query_at = [&](std::size_t at) {
        if (!is_alnum(look(at + 1))) return false;
        std::size_t end = at + 1;
        while (end - at <= query_name_bytes &&
               (is_word_byte(look(end)) || look(end) == '-' || look(end) == '.'))
            ++end;
        return look(end) == '=';
    };
    std::size_t at = 0;
    std::size_t points = 0;
    std::size_t joiners = 0;  // - + & / = ?
    std::size_t slashes = 0;
    bool letter = false;
    bool number = true;  // digits, a point and a digit so far: 3.5, 3.5kg
    // .bashrc and /usr/bin open with their mark, C:/Users with its drive.
    const bool opens_with_mark = look(0) == '.' || look(0) == '/';
    if (look(0) == '.' && is_letter(look(1))) {
        at = 1;
        points = 1;
        number = false;
    } else if (look(0) == '/' && word_at(1)) {
        at = 1;
        slashes = joiners = 1;
        number = false;
    } else if (is_letter(look(0)) && look(1) == ':' && look(2) == '/' && word_at(3)) {
        at = 3;
        slashes = joiners = 1;
        number = false;
    } else if (is_one_of_bytes(look(0), "#@$") && is_alnum(look(1))) {
        at = 1;
        number = false;
    } else if (!word_at(0)) {
        return {0, read};
    }
    // #1, #tag, @user, $100, $HOME: a sign before a word.
    const bool signed_word = at == 1 && is_one_of_bytes(look(0), "#@$");
    slotted = false;
    coded = false;
    bool queried = false;  // a query after a "?"
    bool ported = false;   // a colon and a number after a dotted name
    for (;;) {
        for (;;) {
            if (is_word_byte(look(at))) {
                letter = letter || is_letter(byte_at(text, at));
                ++at;
            } else if (percent_code_at(at)) {
                coded = true;
                at += 3;
            } else if (const std::size_t opening = slot_at(at); opening != 0) {
                slotted = true;
                at += opening;
            } else {
                break;
            }
        }
        const auto mark = byte_at(text, at);
        // example.com:8080, file.txt:12, TCP/IP:80: a dotted or joined name with a letter, a
        // colon and a number, which opens no mail address (a-b:123@qq.com).
        if (mark == ':' && !ported && letter && (points != 0 || joiners != 0) && is_digit(look(at + 1))) {
            std::size_t digits = at + 1;
            while (is_digit(look(digits))) ++digits;
            if (look(digits) != '@') {
                ported = true;
                number = false;
                ++at;
                continue;
            }
        }
        // C++17: pluses between a name and its number; C++/CLI, v2.0+/x: pluses before a slash
        // or an ampersand that joins the next word.
        if (mark == '+' && letter) {
            std::size_t pluses = at;
            while (look(pluses) == '+') ++pluses;
            const bool digits = pluses - at == 2 && is_digit(look(pluses));
            const bool joined = is_one_of_bytes(look(pluses), "/&") && word_at(pluses + 1);
            if (digits || joined) {
                number = false;
                ++joiners;
                if (joined) {
                    if (look(pluses) == '/') ++slashes;
                    ++pluses;
                }
                at = pluses;
                continue;
            }
        }
        if (mark == '?') {
            if (queried || !query_at(at)) break;
            queried = true;
        } else if (!is_one_of_bytes(mark, ".-+&/=") || !word_at(at + 1)) {
            break;
        }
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
    // C++, v2.0+: pluses at the end of a name with a letter.
    std::size_t end = at;
    if (letter)
        while (look(end) == '+') ++end;
    // C#, F#: a sharp at the end of a word of letters, where it stands apart.
    const bool sharp = letter && end == at && joiners == 0 && points == 0 && !slotted && !coded &&
                       !signed_word && look(end) == '#';
    // One that opens with its mark, and a path of two slashes or more, stands apart from what
    // follows it, or it is read as before, token by token: /a/b:/c/d is a list of paths.
    const auto apart_at = [&](std::size_t at) {
        const auto next = look(at);
        if (next == '\0' || is_blank(next) || is_line(next) || next >= 0x80 ||
            is_one_of_bytes(next, ",()[]{}<>\"'^"))
            return true;
        if (!is_one_of_bytes(next, ".:;?!")) return false;
        const auto after = look(at + 1);
        return after == '\0' || is_blank(after) || is_line(after) || after >= 0x80;
    };
    // example.com/, usr/local/: the slash that ends a dotted name or a path that stands apart.
    if (letter && end == at && (points != 0 || slashes != 0 || ported) && look(end) == '/' &&
        apart_at(end + 1))
        ++end;
    if ((opens_with_mark || slashes > 1) && !apart_at(end)) return {0, read};
    if (sharp) return {apart_at(end + 1) ? end + 1 : 0, read};
    // A sign before a word is a run where it stands apart from what follows, as it is where a
    // Chinese character follows: #1, $3.50, @user; the number rules read $16,250 and its groups.
    if (signed_word) return {apart_at(end) && !(look(end) == ',' && is_digit(look(end + 1))) ? end : 0, read};
    if ((number && points == 1 && !coded) || (slashes > 1 && !letter)) return {0, read};
    // %PATH%: a name of a format code may close with a percent sign.
    if (slotted && !coded && end == at && look(end) == '%' && apart_at(end + 1)) ++end;
    // %1, %s, 50%off, %s.txt: format codes without a percent code are a run where they stand
    // apart from what follows, as they are where a Chinese character follows.
    if (slotted && !coded) return {apart_at(end) ? end : 0, read};
    if (coded || (end > at && joiners == 0)) return {end, read};
    if (joiners != 0) return {letter ? end : 0, read};
    return {points != 0 && (letter || points >= 2) ? end : 0, read};
}

// The longest run of tokens written together, and the most bytes of blanks and of such runs after
// it, that are looked at.
constexpr std::size_t together_bytes = 200;
constexpr std::size_t together_reach = 256;

// Where a run of tokens written together ends: at a blank, a line byte, a Chinese byte, a
// separator, the end of the text, or a byte the engine reads as its own (\\ ~ `).
std::size_t together_end(const char* text, std::size_t at) {
    while (at < together_reach) {
        const auto b = byte_at(text, at);
        if (b == 0 || b >= 0x80 || is_blank(b) || is_line(b) || is_one_of_bytes(b, ",()[]{}<>\"'^\\~`"))
            break;
        ++at;
    }
    return at;
}

bool is_unit_token(std::string_view token) {
    std::string lower;
    for (const char b : token) lower += static_cast<char>(lower_byte(static_cast<unsigned char>(b)));
    return lower == "m" || lower == "cm" || lower == "mm" || lower == "kg" || lower == "g" || lower == "v";
}

// The run of tokens written together that opens the text at At, when it is one: two tokens or
// more, the last byte a letter, a digit or a percent sign after a digit, the first no mark that
// ends a clause, no unit among them, and a letter among them where it opens with a minus sign.
std::size_t together_run(const char* text, std::size_t at) {
    const std::size_t end = together_end(text, at);
    if (end - at > together_bytes || end == at || end == together_reach) return 0;
    const std::string_view run(text + at, end - at);
    // 50%: a percent sign after a number may end the run.
    if (!is_alnum(static_cast<unsigned char>(run.back())) &&
        !(run.back() == '%' && run.size() > 1 && is_digit(static_cast<unsigned char>(run[run.size() - 2]))))
        return 0;
    // :www.example.com: a mark that ends a clause or a sentence opens no run.
    if (is_one_of_bytes(static_cast<unsigned char>(run[0]), ".:;!?")) return 0;
    // -5 is a minus sign and a number.
    if (run[0] == '-' &&
        std::none_of(run.begin(), run.end(), [](char b) { return is_letter(static_cast<unsigned char>(b)); }))
        return 0;
    std::size_t tokens = 0;
    for (std::string_view rest = run; !rest.empty(); ++tokens) {
        const std::optional<Token> token = first_token(rest);
        if (!token) break;
        if (is_unit_token(token->in(rest))) return 0;
        rest = token->rest_of(rest);
    }
    return tokens >= 2 ? end - at : 0;
}

}  // namespace

namespace {

// A word after the blanks that follow a run, at At: a letter, a digit or an underscore first, which
// opens no run of tokens written together and is no unit (10% off, --help me; 3.5 kg is read as
// before).
bool word_after_run(const char* text, std::size_t at) {
    if (!is_word_byte(byte_at(text, at)) || together_run(text, at) != 0) return false;
    const std::string_view word(text + at, together_end(text, at) - at);
    const std::optional<Token> token = first_token(word);
    return token && !is_unit_token(token->in(word));
}

}  // namespace

// A run of tokens written together that stands apart: what follows it, past its blanks, is a
// Chinese byte, a line byte, a separator, the end of the text or another such run, the last of
// which may have a word after it.
WrittenRun together_run(const char* text) {
    const std::size_t length = together_run(text, 0);
    if (length == 0) return {0, std::min(together_end(text, 0) + 1, together_reach)};
    bool chained = false;
    for (std::size_t at = length;;) {
        while (at < together_reach && byte_at(text, at) == ' ') ++at;
        if (at >= together_reach) return {0, together_reach};
        const auto next = byte_at(text, at);
        // $16,250: a comma before a digit opens thousands groups, which the number rules read.
        if (next == ',' && is_digit(byte_at(text, at + 1))) return {0, at + 2};
        if (next == 0 || next >= 0x80 || is_line(next) || is_one_of_bytes(next, ",()[]{}<>\"'^"))
            return {length, at + 1};
        const std::size_t more = together_run(text, at);
        // --help -v me: the run before the one that a word follows stands apart.
        if (more == 0 && chained && word_after_run(text, at))
            return {length, std::min(together_end(text, at) + 1, together_reach)};
        if (more == 0) return {0, std::min(together_end(text, at) + 1, together_reach)};
        at += more;
        chained = true;
    }
}

WrittenRun together_run_before_word(const char* text) {
    const std::size_t length = together_run(text, 0);
    if (length == 0) return {0, std::min(together_end(text, 0) + 1, together_reach)};
    std::size_t at = length;
    while (at < together_reach && byte_at(text, at) == ' ') ++at;
    if (at == length || at >= together_reach) return {0, std::min(at + 1, together_reach)};
    const bool word = word_after_run(text, at);
    return {word ? length : 0, std::min(together_end(text, at) + 1, together_reach)};
}

WrittenRun joined_name(const char* text) {
    std::size_t read = 0;
    // %20%s%20 is one run with its percent code, and %s or 50%off where they stand apart, while
    // 50%off:x and %1:2 are read as before: a percent sign that opens no code is part of a run
    // only where the run holds a code or stands apart.
    bool slotted = false;
    bool coded = false;
    const WrittenRun with_slots = joined_name(text, true, read, slotted, coded);
    if (!slotted || coded || with_slots.length != 0) return {with_slots.length, read};
    return {joined_name(text, false, read, slotted, coded).length, read};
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
