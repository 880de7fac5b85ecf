// The key list of a text of BIG5 characters, the usual one: a key for each character, in one pass.
// The rules take some three calls for each key, and try each rewrite on a key that one may begin
// with. Of those rewrites, only ± and two pairs of characters can hold where no ASCII byte is:
// every other one needs a first token of ASCII, or a number after its character, which the next
// character is not. A text's trailing repetitions of a tail go in one loop too, and a token joined
// with a percent sign or thousands groups in one pass. Neither reads nor adds a fact; the reference
// build runs the rules themselves.
//
// The Chinese words below are BIG5 bytes, as the program stores them.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/machine/machine.h"
#include "engine/text/as_written.h"
#include "engine/text/numbers.h"
#include "engine/text/text.h"

namespace talmo::natives::bvek {
namespace {

constexpr std::string_view plus_minus = "\xA1\xD3";  // ±
constexpr std::string_view le = "\xA4\x46";          // 了
constexpr std::string_view bu = "\xA4\xA3";          // 不
constexpr std::string_view shang = "\xA4\x57";       // 上
constexpr std::string_view zhao = "\xB7\xD3";        // 照
constexpr std::string_view da = "\xA5\xB4";          // 打
constexpr std::string_view fang = "\xA9\xF1";        // 放
constexpr std::string_view yu = "\xA9\xF3";          // 於
constexpr std::string_view zai = "\xA6\x62";         // 在
constexpr std::string_view dian = "\xC2\x49";        // 點

// Past the blanks and line bytes, as the first token is found.
std::size_t skip_blanks(const char* text, std::size_t at) {
    while (text::is_blank(static_cast<unsigned char>(text[at])) ||
           text::is_line(static_cast<unsigned char>(text[at])))
        ++at;
    return at;
}

// Whether a character key begins at `at` (past blanks): a lead byte, with a second byte that no
// rewrite reads as ASCII (those of BIG5, from 0x40 up).
bool character_at(const char* text, std::size_t at) {
    return static_cast<unsigned char>(text[at]) >= 0x80 && static_cast<unsigned char>(text[at + 1]) >= 0x40;
}

// Whether a rewrite may hold at the key `key`, the next key beginning at `next` (past blanks).
bool may_be_rewritten(const char* text, std::string_view key, std::size_t next) {
    if (key == plus_minus) return true;
    const std::string_view after(text + next, character_at(text, next) ? 2 : 0);
    // 照了相, 打了賭, 放了回; 上不去.
    if (after == le) return key == zhao || key == da || key == fang;
    return after == bu && key == shang;
}

// Where the last walk over a text stopped short of its end, at a key that is no character or that
// a rewrite may take: the rules then cut the keys before it one at a time, each cut calling again
// with the rest, which stops at the same key. Those calls are left to the rules at once, in place
// of a walk to that key again for each, which made a long run of characters before a letter take
// time in proportion to the square of its length. A text that has come to hold other bytes since
// only leaves to the rules a call that a walk could have settled; one that begins where the walk
// began, as the next sentence mostly does, is walked again.
struct Unsettled {
    Value from = 0;  // the text walked: its tails that begin after it and before the stop
    Value stop = 0;
};

}  // namespace

// Text, Keys: the keys of a text in which every key is a BIG5 character and no rewrite holds.
// Any other text is left to the rules, which cut its first key and call again for the rest.
bool form_key_list_quick(Machine& m, Value* args, std::uint32_t) {
    Unsettled& unsettled = m.native_state<Unsettled>();
    if (args[0] > unsettled.from && args[0] < unsettled.stop) return false;
    const char* text = m.heap().text(args[0]);
    for (std::size_t at = skip_blanks(text, 0); text[at] != '\0'; at = skip_blanks(text, at + 2)) {
        if (!character_at(text, at) ||
            may_be_rewritten(text, std::string_view(text + at, 2), skip_blanks(text, at + 2))) {
            unsettled = {args[0], args[0] + static_cast<Value>(at)};
            return false;
        }
    }
    WorkingMemory& memory = m.memory();
    // Each cell is written before the key text after it, so the list is made front to back, its
    // last tail closed at the end.
    Value* tail = &args[1];
    for (std::size_t at = skip_blanks(text, 0); text[at] != '\0'; at = skip_blanks(text, at + 2)) {
        const Value cell = memory.new_compound(alt_cons, 2);
        *tail = cell;
        memory.words(cell)[1] = memory.new_text(std::string_view(text + at, 2));
        tail = &memory.words(cell)[2];
    }
    *tail = nil_value;
    return true;
}

// Text, Key, Rest: the first key, past the blanks, is a character that no rewrite begins with. The
// rewrites that begin with a character begin with one of these; every other one with an ASCII
// token, which a lead byte is not.
bool plain_character_key(Machine& m, Value* args, std::uint32_t) {
    const char* text = m.heap().text(args[0]);
    const std::size_t at = skip_blanks(text, 0);
    if (!character_at(text, at)) return false;
    const std::string_view key(text + at, 2);
    for (std::string_view first : {plus_minus, yu, zai, dian, zhao, da, fang, shang}) {
        if (key == first) return false;
    }
    args[1] = m.memory().new_text(key);
    args[2] = args[0] + static_cast<Value>(at + 2);
    return true;
}

// Text: the first token is ASCII and no rewrite begins with it. Of the rewrites that begin with
// ASCII, four begin with a token of their own, a percent sign after a quote has a quote for its
// second token, and a company name with Ltd begins with a letter or a quote, with Ltd in the text.
bool plain_ascii_start(Machine& m, Value* args, std::uint32_t) {
    const char* text = m.heap().text(args[0]);
    const std::optional<text::Token> token = text::first_token(text);
    if (!token) return false;
    const std::string_view first(text + token->start, token->length);
    if (static_cast<unsigned char>(first[0]) >= 0x80) return false;
    for (std::string_view own : {"paste", "+", "&", "-", "'"}) {
        if (first == own) return false;
    }
    const char* rest = text + token->end();
    if (const std::optional<text::Token> next = text::first_token(rest);
        next && next->length == 1 && rest[next->start] == '\'')
        return false;
    return !text::is_letter(static_cast<unsigned char>(first[0])) || std::strstr(text, "Ltd") == nullptr;
}

namespace {

// An ASCII run never reaches across one of these.
bool is_separator(unsigned char byte) {
    switch (byte) {
        case '^':
        case ',':
        case '(':
        case ')':
        case '[':
        case ']':
        case '{':
        case '}':
        case '"':
        case '\'':
        case '<':
        case '>':
            return true;
        default:
            return false;
    }
}

const char* past_spaces(const char* text) {
    while (*text == ' ') ++text;
    return text;
}

// A token that is a comma, a point, a percent sign or a number without an exponent letter.
bool is_number_token(std::string_view token) {
    const std::string whole(token);
    for (const char* text = whole.c_str();;) {
        const std::optional<text::Token> part_at = text::first_token(text);
        if (!part_at) return true;
        const std::string_view part(text + part_at->start, part_at->length);
        text += part_at->end();
        if (part == "," || part == "." || part == "%") continue;
        if (part.find_first_of("eE") != std::string_view::npos || !text::parse_real(part)) return false;
    }
}

// 1,000: a digit before a comma and a number, whose thousands groups frontrest reads.
bool before_thousands_groups(unsigned char last, const char* rest) {
    if (last < '0' || last > '9') return false;
    const char* unblanked = past_spaces(rest);
    if (*unblanked != ',') return false;
    const std::optional<text::Token> next = text::first_token(unblanked + 1);
    return next && is_number_token(std::string_view(unblanked + 1 + next->start, next->length));
}

// Never joined to the run before it: 3kg is 3 and kg.
bool is_unit(std::string_view token) {
    if (token.size() > 2) return false;
    const std::string lower = text::lower_text(token);
    return lower == "m" || lower == "cm" || lower == "mm" || lower == "kg" || lower == "g" || lower == "v";
}

// The run ends at Rest, after a token whose first byte is Last: at the end of the text, before a
// Chinese byte or a separator, or after either.
bool run_stops(unsigned char last, const char* rest) {
    const auto next = static_cast<unsigned char>(rest[0]);
    return next == 0 || next >= 0x80 || is_separator(next) || is_separator(last) || last >= 0x80;
}

}  // namespace

namespace {

// Past the last byte that text::first_token reads of a text: a number is read as far as its
// bytes could go, a word to the byte after it.
const char* token_reach(const char* text) {
    const char* at = text;
    while (text::is_blank(static_cast<unsigned char>(*at)) || text::is_line(static_cast<unsigned char>(*at)))
        ++at;
    const auto first = static_cast<unsigned char>(*at);
    if (text::is_digit(first)) return at + std::strspn(at, "0123456789abcdefABCDEFxXoO.+-") + 1;
    if (text::is_letter(first) || text::is_underscore(first)) {
        ++at;
        while (text::is_word_byte(static_cast<unsigned char>(*at))) ++at;
    }
    return at + 1;
}

// Past the last byte that a step of the walk below may read, from Rest on.
const char* step_reach(const char* rest) {
    const char* unblanked = past_spaces(rest);
    const char* reach = std::max(unblanked + 1, token_reach(unblanked));
    if (*unblanked == ',') reach = std::max(reach, token_reach(unblanked + 1));
    return reach;
}

}  // namespace

namespace {

// Tokens written together after the blanks that open Rest, where those open no run kept as
// written, and where blanks and a word follow them, that word's first token: the text they make,
// one blank before the word, where they end and the first byte of their last token. `reach` grows
// to what was looked at.
struct RunAfterBlanks {
    std::string text;
    const char* end = nullptr;
    unsigned char last = 0;
};

std::optional<RunAfterBlanks> together_after_blanks(const char* rest, const char*& reach) {
    if (rest[0] != ' ') return std::nullopt;
    const char* opening = past_spaces(rest);
    reach = std::max(reach, opening + 1);
    const auto first = static_cast<unsigned char>(*opening);
    if (first == 0 || text::is_blank(first) || text::is_line(first)) return std::nullopt;
    const text::WrittenRunAt written = text::written_run(opening);
    reach = std::max(reach, opening + written.start + written.run.read);
    if (written.run.length != 0) return std::nullopt;
    text::WrittenRun run = text::together_run(opening);
    reach = std::max(reach, opening + run.read);
    bool before_word = false;
    if (run.length == 0) {
        run = text::together_run_before_word(opening);
        reach = std::max(reach, opening + run.read);
        before_word = true;
    }
    if (run.length == 0) return std::nullopt;
    RunAfterBlanks found{std::string(opening, run.length), opening + run.length, 0};
    for (std::string_view tokens(opening, run.length); !tokens.empty();) {
        const std::optional<text::Token> token = text::first_token(tokens);
        if (!token) break;
        found.last = static_cast<unsigned char>(tokens[token->start]);
        tokens = token->rest_of(tokens);
    }
    // 10% off: the word after them keeps its blank.
    if (before_word) {
        const char* word = past_spaces(found.end);
        const std::optional<text::Token> token = text::first_token(word);
        if (!token) return std::nullopt;
        reach = std::max(reach, token_reach(word));
        found.text += ' ';
        found.text.append(word + token->start, token->length);
        found.end = word + token->end();
        found.last = static_cast<unsigned char>(word[token->start]);
    }
    return found;
}

}  // namespace

// Rest, Run, Last, After: tokens written together after the blanks that open Rest, which open no
// run kept as written.
bool together_run_after_blanks(Machine& m, Value* args, std::uint32_t) {
    const char* rest = m.heap().text(args[0]);
    const char* reach = rest;
    const std::optional<RunAfterBlanks> found = together_after_blanks(rest, reach);
    if (!found) return false;
    args[1] = m.memory().new_text(found->text);
    args[2] = found->last;
    args[3] = args[0] + static_cast<Value>(found->end - rest);
    return true;
}

namespace {

// The last walk: the rest after each token it passed, rising, with the first byte of that token,
// and where it ended up. A walk from any of those places meets the same tokens and ends the same
// way, as long as the bytes it read are still there.
struct RunWalk {
    Machine::KeptMemory read;
    std::vector<Value> rests;
    std::vector<unsigned char> lasts;
    bool reaches = false;
};

bool walked_from(Machine& m, unsigned char last, Value rest) {
    const RunWalk& walk = m.native_state<RunWalk>();
    if (walk.rests.empty() || rest < walk.rests.front() || rest > walk.rests.back()) return false;
    const auto at = std::lower_bound(walk.rests.begin(), walk.rests.end(), rest);
    return *at == rest && walk.lasts[static_cast<std::size_t>(at - walk.rests.begin())] == last &&
           m.still_kept(walk.read);
}

}  // namespace

// Last, Rest: whether the run that the token beginning with Last has reached goes on, token by
// token, to a stop, in one walk. The rules try the join to the next token first and the stop
// after it, each join calling again from the next token, and the run's keys call them again from
// each token: a long run took calls in proportion to the square of its tokens. Neither reads nor
// adds a fact, so the stops are looked at as the walk meets them; and the calls from the tokens
// that the last walk passed are answered from it.
bool run_reaches_stop(Machine& m, Value* args, std::uint32_t) {
    auto last = static_cast<unsigned char>(args[0]);
    RunWalk& walk = m.native_state<RunWalk>();
    if (walked_from(m, last, args[1])) return walk.reaches;
    const char* const text = m.heap().text(args[1]);
    walk.rests.clear();
    walk.lasts.clear();
    const char* rest = text;
    const char* reach = text;
    auto ends = [&](bool reaches) {
        walk.reaches = reaches;
        walk.read = m.keep_memory(args[1] + static_cast<Value>(reach - text));
        return reaches;
    };
    for (;;) {
        walk.rests.push_back(args[1] + static_cast<Value>(rest - text));
        walk.lasts.push_back(last);
        reach = std::max(reach, step_reach(rest));
        if (before_thousands_groups(last, rest)) return ends(false);
        if (run_stops(last, rest)) return ends(true);
        // use --help now: tokens written together after the blanks are taken whole.
        if (const std::optional<RunAfterBlanks> together = together_after_blanks(rest, reach)) {
            last = together->last;
            rest = together->end;
            continue;
        }
        const char* unblanked = past_spaces(rest);
        const auto next_byte = static_cast<unsigned char>(unblanked[0]);
        if (next_byte == 0 || next_byte >= 0x80 || is_separator(next_byte)) return ends(false);
        const std::optional<text::Token> next = text::first_token(unblanked);
        if (!next || static_cast<unsigned char>(unblanked[next->start]) >= 0x80 ||
            is_unit(std::string_view(unblanked + next->start, next->length)))
            return ends(false);
        // No join takes the first token of a run kept as written, but after a slash, a path, and
        // into a run that opens with a point, a slash, a format code or a sign right after the
        // token before.
        if (last != '/') {
            const text::WrittenRunAt written = text::written_run(unblanked);
            reach = std::max(reach, unblanked + written.start + written.run.read);
            const char opening = unblanked[written.start];
            const bool right_after = unblanked + written.start == rest && opening != '\0' &&
                                     std::string_view("./%#@$").find(opening) != std::string_view::npos;
            if (written.run.length != 0 && !right_after) return ends(false);
        }
        last = next_byte;
        rest = unblanked + next->end();
    }
}

// Token, Rest, Key, KeyRest: a token that a percent sign follows, or groups of three after commas
// (1,000,000), is one key with them; the token alone otherwise. A token that begins with e or E
// takes neither.
bool frontrest(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    const char* token = heap.text(args[0]);
    const char* rest = heap.text(args[1]);
    if (token[0] != '\0' && token[0] != 'e' && token[0] != 'E') {
        if (rest[0] == '%') {
            args[2] = m.memory().new_text(std::string(token) + '%');
            args[3] = args[1] + 1;
            return true;
        }
        if (rest[0] == ',' && rest[1] != '\0' && rest[1] != ' ') {
            const Value after = args[1] + 1;
            const std::optional<text::Token> group = text::first_token(rest + 1);
            if (group && group->length == 3) {
                const std::string_view digits(rest + 1 + group->start, group->length);
                if (text::parse_real(digits)) {
                    Value more[4] = {
                        m.memory().new_text(digits), after + static_cast<Value>(group->end()), 0, 0};
                    frontrest(m, more, 0b0011);
                    std::string key(token);
                    key += ',';
                    key += heap.text_view(more[2]);
                    args[2] = m.memory().new_text(key);
                    args[3] = more[3];
                    return true;
                }
            }
        }
    }
    args[2] = args[0];
    args[3] = args[1];
    return true;
}

// Text, Key, Rest: the run kept as written that opens the text, past its blanks.
bool written_run(Machine& m, Value* args, std::uint32_t) {
    const char* text = m.heap().text(args[0]);
    const text::WrittenRunAt found = text::written_run(text);
    if (found.run.length == 0) return false;
    args[1] = m.memory().new_text(std::string_view(text + found.start, found.run.length));
    args[2] = args[0] + static_cast<Value>(found.start + found.run.length);
    return true;
}

// Text, Key, Rest: the tokens written together that open the text, past its blanks, where they
// stand apart.
bool together_run(Machine& m, Value* args, std::uint32_t) {
    const char* text = m.heap().text(args[0]);
    std::size_t start = 0;
    while (text::is_blank(static_cast<unsigned char>(text[start])) ||
           text::is_line(static_cast<unsigned char>(text[start])))
        ++start;
    const text::WrittenRun found = text::together_run(text + start);
    if (found.length == 0) return false;
    args[1] = m.memory().new_text(std::string_view(text + start, found.length));
    args[2] = args[0] + static_cast<Value>(start + found.length);
    return true;
}

// Text, Run, After: the tokens written together that open the text, past its blanks, where blanks
// and a word follow them.
bool together_run_before_word(Machine& m, Value* args, std::uint32_t) {
    const char* text = m.heap().text(args[0]);
    std::size_t start = 0;
    while (text::is_blank(static_cast<unsigned char>(text[start])) ||
           text::is_line(static_cast<unsigned char>(text[start])))
        ++start;
    const text::WrittenRun found = text::together_run_before_word(text + start);
    if (found.length == 0) return false;
    args[1] = m.memory().new_text(std::string_view(text + start, found.length));
    args[2] = args[0] + static_cast<Value>(start + found.length);
    return true;
}

// Text: the ASCII after the text's last character, blank or line byte, read character by
// character, is a run kept as written that reaches the text's end.
bool ends_in_written_run(Machine& m, Value* args, std::uint32_t) {
    const char* text = m.heap().text(args[0]);
    std::size_t at = 0;
    std::size_t run = 0;
    while (text[at] != '\0') {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (text::is_lead_byte(byte) && text[at + 1] != '\0') {
            at += 2;
            run = at;
        } else if (byte >= 0x80 || text::is_blank(byte) || text::is_line(byte)) {
            run = ++at;
        } else {
            ++at;
        }
    }
    if (run == at) return false;
    const text::WrittenRunAt found = text::written_run(text + run);
    return found.start + found.run.length == at - run;
}

// Text: the text ends in a word, one blank and a number of digits and points.
bool ends_in_named_number(Machine& m, Value* args, std::uint32_t) {
    return text::ends_in_named_number(m.heap().text_view(args[0]));
}

// Text, Position: the first single quote that is no apostrophe inside a word, as
// text::apostrophe_word reads one: after a word that begins with a letter, before a letter.
bool closing_single_quote(Machine& m, Value* args, std::uint32_t) {
    const char* text = m.heap().text(args[0]);
    bool in_word = false;      // within a run of word bytes
    bool letter_word = false;  // which began with a letter
    for (std::size_t at = 0; text[at] != '\0';) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (text::is_lead_byte(byte) && text[at + 1] != '\0') {
            in_word = false;
            at += 2;
            continue;
        }
        if (byte == '\'') {
            if (!(in_word && letter_word && text::is_letter(static_cast<unsigned char>(text[at + 1])))) {
                args[1] = static_cast<Value>(at + 1);
                return true;
            }
        } else if (text::is_word_byte(byte)) {
            if (!in_word) letter_word = text::is_letter(byte);
            in_word = true;
        } else {
            in_word = false;
        }
        ++at;
    }
    return false;
}

// Text, Tail, Out: the text without the repetitions of Tail that end it, whole characters each;
// an empty Tail cuts nothing.
bool rid_of_tail(Machine& m, Value* args, std::uint32_t) {
    const std::string_view whole = m.heap().text_view(args[0]);
    const std::string_view back = m.heap().text_view(args[1]);
    std::string_view front = whole;
    while (!back.empty() && text::ends_with_chars(front, back)) front.remove_suffix(back.size());
    args[2] = front.size() == whole.size() ? args[0] : m.memory().new_text(front);
    return true;
}

}  // namespace talmo::natives::bvek
