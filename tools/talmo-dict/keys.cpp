#include "tools/talmo-dict/keys.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/text/as_written.h"
#include "engine/text/numbers.h"
#include "engine/text/text.h"

namespace talmo::dict {

namespace {

bool is_separator(unsigned char b) {
    return std::string_view("^,()[]{}\"'<>").find(static_cast<char>(b)) != std::string_view::npos;
}

bool same_class(unsigned char a, unsigned char b) {
    auto in_letter_range = [](unsigned char c) { return c >= 0x41 && c <= 0x7A; };
    return (in_letter_range(a) && in_letter_range(b)) || (text::is_digit(a) && text::is_digit(b)) || a == b;
}

// Units stay keys of their own: "3kg" is "3" and "kg".
bool is_unit(std::string_view token) {
    std::string lower = text::lower_text(token);
    for (std::string_view unit : {"m", "cm", "mm", "kg", "g", "v"}) {
        if (lower == unit) return true;
    }
    return false;
}

bool has_exponent_letter(std::string_view token) {
    return token.find_first_of("eE") != std::string_view::npos;
}

bool is_real_text(std::string_view token) {
    try {
        return text::parse_real(token).has_value();
    } catch (...) {  // a real beyond the double range is still no number key
        return false;
    }
}

// Numeric text: tokens that are "," "." "%" or numbers without an exponent letter.
bool is_num(std::string_view rest) {
    while (std::optional<text::Token> token = text::first_token(rest)) {
        std::string_view t = token->in(rest);
        if (t != "," && t != "." && t != "%" && (has_exponent_letter(t) || !is_real_text(t))) return false;
        rest = token->rest_of(rest);
    }
    return true;
}

unsigned char byte_at(std::string_view text, std::size_t at) { return static_cast<unsigned char>(text[at]); }

// iPhone 15, iPhone 15 Pro: a word, a blank and a number keep the blank typed between them, and so
// does the word after such a number or after a number that opens the run (5 apples).
bool keeps_blank(unsigned char last, std::string_view so_far, std::string_view rest,
                 unsigned char following) {
    if (rest.empty() || rest[0] != ' ') return false;
    if (text::is_letter(last) && text::is_digit(following)) return true;
    return text::is_digit(last) && text::is_letter(following) &&
           (text::ends_in_named_number(so_far) || text::parse_real(so_far));
}

std::size_t skip_blanks(std::string_view text, std::size_t at) {
    while (at < text.size() && (text::is_blank(byte_at(text, at)) || text::is_line(byte_at(text, at)))) ++at;
    return at;
}

// Joins the ASCII tokens that belong together, first answer first: tokens of different classes
// join without the blank between them, tokens of one class with one blank. A run that ends in
// blanks which nothing joinable follows reaches no stop, and the first token stands alone.
class RunJoiner {
public:
    explicit RunJoiner(std::string_view text) : text_(text), failed_(text.size() + 1, false) {}

    std::optional<KeySplit> join(unsigned char last, const std::string& so_far, std::size_t at) {
        if (failed_[at]) return std::nullopt;
        std::optional<KeySplit> found = try_join(last, so_far, at);
        if (!found) failed_[at] = true;  // whether a run from here stops depends on the place only
        return found;
    }

private:
    std::optional<KeySplit> try_join(unsigned char last, const std::string& so_far, std::size_t at) {
        std::string_view rest = text_.substr(at);
        std::size_t next = skip_blanks(text_, at);
        if (text::is_digit(last) && next < text_.size() && text_[next] == ',') {
            std::string_view after_comma = text_.substr(next + 1);
            std::optional<text::Token> number = text::first_token(after_comma);
            if (number && is_num(number->in(after_comma)))
                return std::nullopt;  // "1,000" is read whole below
        }
        if (last < 0x80 && !is_separator(last) && !rest.empty() && rest[0] == ' ') {
            if (std::optional<std::pair<std::string, std::size_t>> run = together_after_blanks(at)) {
                const std::size_t end = run->second;
                return join(last_token_byte(run->first), so_far + " " + run->first, end);
            }
        }
        if (last < 0x80 && !is_separator(last) && next < text_.size()) {
            unsigned char following = byte_at(text_, next);
            std::optional<text::Token> token = text::first_token(rest);
            if (following < 0x80 && !is_separator(following) && token && !is_unit(token->in(rest))) {
                std::size_t token_end = at + token->end();
                if (!same_class(last, following) && !keeps_blank(last, so_far, rest, following)) {
                    if (auto found = join(following, so_far + std::string(token->in(rest)), token_end))
                        return found;
                }
                if (auto found = join(following, so_far + " " + std::string(token->in(rest)), token_end))
                    return found;
            }
        }
        if (rest.empty() || byte_at(rest, 0) >= 0x80 || is_separator(byte_at(rest, 0)) ||
            is_separator(last) || last >= 0x80) {
            return KeySplit{so_far, at};
        }
        return std::nullopt;
    }

    // use --help now, iPhone 15Pro: past the blanks at At, tokens written together that open no
    // run kept as written, and the first token of a word after them, after one blank (10% off);
    // with where they end.
    std::optional<std::pair<std::string, std::size_t>> together_after_blanks(std::size_t at) const {
        std::size_t opening = at;
        while (opening < text_.size() && text_[opening] == ' ') ++opening;
        const std::string tail(text_.substr(opening));
        if (tail.empty() || text::is_blank(byte_at(tail, 0)) || text::is_line(byte_at(tail, 0)) ||
            text::written_run(tail.c_str()).run.length != 0)
            return std::nullopt;
        text::WrittenRun run = text::together_run(tail.c_str());
        const bool before_word = run.length == 0;
        if (before_word) run = text::together_run_before_word(tail.c_str());
        if (run.length == 0) return std::nullopt;
        std::string joined = tail.substr(0, run.length);
        std::size_t end = opening + run.length;
        if (before_word) {
            const std::string_view after = text_.substr(end);
            const std::optional<text::Token> word = text::first_token(after);
            if (!word) return std::nullopt;
            joined += " " + std::string(word->in(after));
            end += word->end();
        }
        return std::pair{joined, end};
    }

    // The first byte of the last token of a text of tokens.
    static unsigned char last_token_byte(std::string_view tokens) {
        unsigned char last = 0;
        while (std::optional<text::Token> token = text::first_token(tokens)) {
            last = byte_at(token->in(tokens), 0);
            tokens = token->rest_of(tokens);
        }
        return last;
    }

    std::string_view text_;
    std::vector<bool> failed_;
};

// A token alone, with a directly following "%" or with groups of three digits: "50%", "1,000,000".
KeySplit token_key(std::string_view text, std::string_view token, std::size_t at) {
    std::string_view rest = text.substr(at);
    unsigned char first = static_cast<unsigned char>(token[0]);
    if (first == 'e' || first == 'E') return {std::string(token), at};
    if (!rest.empty() && rest[0] == '%') return {std::string(token) + "%", at + 1};
    if (rest.size() > 1 && rest[0] == ',' && rest[1] != ' ') {
        std::string_view after_comma = rest.substr(1);
        std::optional<text::Token> group = text::first_token(after_comma);
        if (group && group->in(after_comma).size() == 3 && is_real_text(group->in(after_comma))) {
            KeySplit tail = token_key(text, group->in(after_comma), at + 1 + group->end());
            return {std::string(token) + "," + tail.key, tail.end};
        }
    }
    return {std::string(token), at};
}

}  // namespace

std::optional<KeySplit> first_key(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && text[start] == ' ') ++start;
    if (start + 1 < text.size() && byte_at(text, start) >= 0x80)
        return KeySplit{std::string(text.substr(start, 2)), start + 2};

    // Tokens written together that stand apart are one key, and so are a web address, a mail
    // address, It's, file.txt and C++, byte for byte.
    const std::string terminated(text);
    if (const text::WrittenRun together = text::together_run(terminated.c_str() + start);
        together.length != 0)
        return KeySplit{terminated.substr(start, together.length), start + together.length};
    if (const text::WrittenRunAt written = text::written_run(terminated.c_str()); written.run.length != 0)
        return KeySplit{terminated.substr(written.start, written.run.length),
                        written.start + written.run.length};
    // :--help: a mark that ends a clause before such tokens is a key of its own.
    if (const std::optional<text::Token> mark = text::first_token(text);
        mark && mark->length == 1 &&
        std::string_view(".:;!?").find(mark->in(text)) != std::string_view::npos &&
        mark->end() < text.size() && byte_at(text, mark->end()) != ' ') {
        const std::string after(text.substr(mark->end()));
        if (text::written_run(after.c_str()).run.length == 0 &&
            (text::together_run(after.c_str()).length != 0 ||
             text::together_run_before_word(after.c_str()).length != 0))
            return KeySplit{std::string(mark->in(text)), mark->end()};
    }
    // --help me, 10% off: the word after such tokens is one key with them, after one blank.
    if (const text::WrittenRun before = text::together_run_before_word(terminated.c_str() + start);
        before.length != 0) {
        const std::size_t after = start + before.length;
        if (std::optional<KeySplit> next = first_key(text.substr(after)))
            return KeySplit{terminated.substr(start, before.length) + " " + next->key, after + next->end};
    }
    std::optional<text::Token> token = text::first_token(text);
    if (!token) return std::nullopt;
    std::string_view first = token->in(text);
    // The key list keeps these two alone whatever follows: "-5" is "-" and "5".
    if (first == "-" || first == "paste") return KeySplit{std::string(first), token->end()};
    RunJoiner joiner(text);
    if (auto joined = joiner.join(static_cast<unsigned char>(first[0]), std::string(first), token->end()))
        return joined;
    return token_key(text, first, token->end());
}

}  // namespace talmo::dict
