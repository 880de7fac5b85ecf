// The final spacing of an English sentence: one blank between fragments, "^" written as ", ",
// doubled commas made one, a blank after a comma before a word, "~" dropped with the blanks
// after it where a blank stands before it, and one blank after the final mark. A two-byte Chinese
// character left in the text is copied whole, so that its second byte is never read as "^" or
// "~" (the second byte of 英 is 0x5E, that of 外 0x7E). Last, the article "a" takes the sound of
// the word that really follows it.
#include <string>
#include <string_view>

#include "engine/machine/machine.h"
#include "engine/text/english.h"
#include "engine/text/text.h"

namespace talmo::natives::global {
namespace {

// A final mark is a token of its own, of one byte.
bool is_final_mark(char byte) {
    return byte == '.' || byte == ';' || byte == ':' || byte == '?' || byte == '!';
}

bool is_space(char byte) {
    const auto b = static_cast<unsigned char>(byte);
    return text::is_blank(b) || text::is_line(b);
}

// A byte that begins an ordinary character: copied as it is wherever it stands but last.
bool is_plain(char byte) {
    return byte != ' ' && byte != '^' && byte != '~' && byte != ',' && !is_space(byte);
}

std::size_t skip_blanks(std::string_view text, std::size_t at) {
    while (at < text.size() && text[at] == ' ') ++at;
    return at;
}

// Every byte but a blank or a line byte begins a token, so the text's last token ends after its
// last such byte: the tokens left and the next one are told by where that lies, without cutting
// a token at each character.
void normalise(std::string_view text, std::string& out) {
    std::size_t end = text.size();
    while (end > 0 && is_space(text[end - 1])) --end;
    std::size_t at = 0;
    while (true) {
        if (at >= end) {
            out += ' ';
            return;
        }
        std::size_t next = at;
        while (is_space(text[next])) ++next;
        // The next token is a final mark and the last one.
        if (next + 1 == end && is_final_mark(text[next])) {
            out += text[next];
            out += ' ';
            return;
        }
        std::string_view rest = text.substr(at);
        char first = rest[0];
        if (first == ' ') {
            out += ' ';
            at = skip_blanks(text, at + 1);
        } else if (first == '^') {
            out += ", ";
            at = skip_blanks(text, at + 1);
        } else if (first == '~') {
            // An object's place that no object filled ("wash ~ clean" without one) leaves one
            // blank between its neighbours, and none at the end: "wash clean".
            at += 1;
            if (out.empty() || out.back() == ' ') {
                at = skip_blanks(text, at);
                if (at >= end && !out.empty()) return;
            }
        } else if (std::optional<text::Token> next =
                       first == ',' ? text::first_token(rest.substr(1)) : std::nullopt;
                   next && next->in(rest.substr(1)) == ",") {
            out += ", ";
            at = skip_blanks(text, at + 1 + next->end());
        } else if (first == ',' && rest.size() > 1 && text::is_letter(static_cast<unsigned char>(rest[1]))) {
            // A word right after a comma is one of its own: "here,since he came" reads "here,
            // since he came". A digit stays, as in 1,000.
            out += ", ";
            at += 1;
        } else {
            // The characters after it that begin none of the cases above go with it, up to the
            // text's last, which may be its final mark.
            std::size_t run_end = at + text::char_length_at(text, at);
            while (run_end + 1 < end && is_plain(text[run_end]))
                run_end += text::char_length_at(text, run_end);
            out.append(text, at, run_end - at);
            at = run_end;
        }
    }
}

// Many rules write "a" before English that another rule supplies (一 個 優秀 的 廚師: "a" from
// 一個, then "excellent cook"), so the choice of "a" or "an" is made here, on the word that
// follows: "an excellent cook", "an OK cook". A capital A is the article only where it opens the
// sentence; elsewhere it may be the letter (vitamin A).
void choose_articles(std::string& text) {
    for (std::size_t at = 0; at + 2 < text.size(); ++at) {
        const bool opening = at == 0 && text[0] == 'A';
        const bool lower = text[at] == 'a' && (at == 0 || text[at - 1] == ' ');
        if (!(opening || lower) || text[at + 1] != ' ') continue;
        auto next = static_cast<unsigned char>(text[at + 2]);
        if (!text::is_letter(next) && !text::is_digit(next)) continue;
        if (text::indefinite_article(std::string_view(text).substr(at + 2)) == "an") text.insert(at + 1, "n");
    }
}

// The buffer the English is written through, kept with the machine: it takes a sentence without
// a new block.
struct EnglishBuffer {
    std::string text;
};

}  // namespace

bool write_E_string_0(Machine& m, Value* args, std::uint32_t) {
    std::string& out = m.native_state<EnglishBuffer>().text;
    out.clear();
    normalise(m.heap().text_view(args[0]), out);
    choose_articles(out);
    args[1] = m.memory().new_text(out);
    return true;
}

}  // namespace talmo::natives::global
