#include "tools/talmo/host_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <utility>

#include "tools/common/codepage.h"

namespace talmo::host {
namespace {

// One character of UTF-8 text: its code point and its length in bytes. A byte that begins no
// valid character stands for itself, so that the converter can name it later.
struct Character {
    char32_t code;
    std::size_t length;
    bool valid;
};

// 0 for a byte that cannot begin a character.
std::size_t sequence_length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 0;
}

// Inline: the host's walks over a line call it at every character.
[[gnu::always_inline]] inline Character decode(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    const std::size_t length = sequence_length(lead);
    if (length == 0 || at + length > text.size()) return {lead, 1, false};
    if (length == 1) return {lead, 1, true};
    char32_t code = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return {lead, 1, false};
        code = (code << 6) | (byte(i) & 0x3F);
    }
    return {code, length, true};
}

// The user's own marks that the engine would read as its own, and so is never given: each is a
// blank, so that "C:\Users" stays two words.
constexpr std::string_view engine_marks = "^~`\\";

// The blanks that BIG5 lacks, no-break ones included, are blanks to the engine: "我們\u00A0今天"
// is "我們 今天". The ideographic space is in the table below.
bool is_other_blank(char32_t code) {
    return code == U'\u00A0' || code == U'\u1680' || (code >= U'\u2000' && code <= U'\u200A') ||
           code == U'\u202F' || code == U'\u205F';
}

// What marks where a line may break or join, and shows nothing: read as nothing, so that
// "公\u200B園" is "公園".
bool is_invisible(char32_t code) {
    return (code >= U'\u200B' && code <= U'\u200D') || code == U'\u2060' || code == U'\uFEFF';
}

// Tabs, line ends and page breaks become blanks, so that they cannot join two ASCII words into one.
constexpr std::array<std::pair<char32_t, std::string_view>, 34> replacements{{
    {U'，', ","},     {U'。', "."},  {U'？', "?"},  {U'！', "!"}, {U'；', ";"}, {U'：', ":"},  {U'（', "("},
    {U'）', ")"},     {U'「', "\""}, {U'」', "\""}, {U'“', "\""}, {U'”', "\""}, {U'『', "'"},  {U'』', "'"},
    {U'‘', "'"},      {U'’', "'"},   {U'《', "<"},  {U'》', ">"}, {U'—', "-"},  {U'…', "..."}, {U'％', "%"},
    {U'、', "^"},     {U'○', "零"},  {U'〇', "零"}, {U'‧', "·"},  {U'・', "·"}, {U'･', "·"},   {U'•', "·"},
    {U'\u3000', " "}, {U'\t', " "},  {U'\n', " "},  {U'\r', " "}, {U'\v', " "}, {U'\f', " "},
}};

// No replacement lies between the last of the CJK marks and the zero-width no-break space, just
// before the fullwidth forms.
constexpr char32_t first_unreplaced = U'\u3100';
constexpr char32_t end_unreplaced = U'\uFEFF';
static_assert(std::ranges::none_of(replacements, [](const auto& r) {
    return r.first >= first_unreplaced && r.first < end_unreplaced;
}));

std::string_view replacement(char32_t code) {
    for (const auto& [from, to] : replacements) {
        if (from == code) return to;
    }
    return {};
}

bool is_ascii_alnum(char32_t code) {
    return (code >= U'0' && code <= U'9') || (code >= U'A' && code <= U'Z') || (code >= U'a' && code <= U'z');
}

bool is_end_mark(char32_t code) {
    return code == U'。' || code == U'？' || code == U'！' || code == U'?' || code == U'!';
}

bool is_closing(char32_t code) {
    return code == U'」' || code == U'』' || code == U'”' || code == U'’' || code == U'）' || code == U'》' ||
           code == U'"' || code == U'\'' || code == U')';
}

// A "." ends a sentence unless a letter or digit follows ("3.5", "Mr.Smith") or it is one of a
// run of dots.
bool is_full_stop(std::string_view text, std::size_t at) {
    if (text[at] != '.') return false;
    if (at > 0 && text[at - 1] == '.') return false;
    if (at + 1 >= text.size()) return true;
    const Character next = decode(text, at + 1);
    return next.code != U'.' && !is_ascii_alnum(next.code);
}

// A byte of ASCII that a web address may hold: https://www.example.com/a?q=1&b=%20#top, and the
// brackets of http://[::1]/.
bool is_address_byte(char32_t code) {
    return is_ascii_alnum(code) ||
           (code < 0x80 && code != 0 &&
            std::string_view("-._:/?#@!$&*+=%[]").find(static_cast<char>(code)) != std::string_view::npos);
}

bool is_ascii_word_byte(char32_t code) { return is_ascii_alnum(code) || code == U'_'; }

// The longest name of a query's first field looked for after a "?", as the engine looks.
constexpr std::size_t query_name_bytes = 64;

enum class Query { none, opens, undecided };

// Whether the "?" at `at` opens a query, a name of letters, digits, _ - and . that begins with a
// letter or a digit, and "=": index.html?id=3, search?q=abc. Undecided where the text ends
// before that is known and the line goes on.
Query query_after(std::string_view text, std::size_t at, bool last) {
    const Query short_of_text = last ? Query::none : Query::undecided;
    std::size_t end = at + 1;
    if (end >= text.size()) return short_of_text;
    if (!is_ascii_alnum(static_cast<unsigned char>(text[end]))) return Query::none;
    for (; end - at <= query_name_bytes; ++end) {
        if (end >= text.size()) return short_of_text;
        const char byte = text[end];
        if (!is_ascii_word_byte(static_cast<unsigned char>(byte)) && byte != '-' && byte != '.') break;
    }
    if (end >= text.size()) return short_of_text;
    return text[end] == '=' ? Query::opens : Query::none;
}

// Whether the ASCII mark at `at`, inside a web address, is part of it: a byte that the address
// may hold follows, and not one of the marks that may end a sentence after it.
bool continues_address(std::string_view text, std::size_t at) {
    if (at + 1 >= text.size()) return false;
    const char next = text[at + 1];
    return is_address_byte(static_cast<unsigned char>(next)) &&
           std::string_view(".?!:").find(next) == std::string_view::npos;
}

// The length of the control character at `at`, C0 (but NUL's), DEL or C1; 0 for anything else.
std::size_t control_length(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x20 || lead == 0x7F) return 1;
    if (lead == 0xC2 && at + 1 < text.size() && static_cast<unsigned char>(text[at + 1]) < 0xA0 &&
        static_cast<unsigned char>(text[at + 1]) >= 0x80)
        return 2;
    return 0;
}

// The marks a long sentence is cut at. None is a trail byte of BIG5, which begin at 0x40.
constexpr std::string_view cut_marks = ",;:";

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

// Where a piece is cut: after a mark, or between characters; npos where it cannot be.
struct Cut {
    std::size_t at = std::string_view::npos;  // the mark's offset, or the offset of the second half
    bool at_mark = false;
    bool inside_latin = false;  // between two characters of Latin text written without blanks
};

std::size_t distance(std::size_t a, std::size_t b) { return a > b ? a - b : b - a; }

Cut cut_of(std::string_view big5) {
    const std::size_t middle = big5.size() / 2;
    // The bytes that are ASCII characters of their own and no blanks: a run of them is Latin text
    // as the user wrote it (an address, a dotted name, a number), which a cut between characters
    // goes inside only where there is no other place.
    std::vector<bool> latin(big5.size(), false);
    for (std::size_t at = 0; at < big5.size();) {
        const auto byte = static_cast<unsigned char>(big5[at]);
        // A lead byte of BIG5 is 0x81 or more and always has its trail byte.
        if (byte >= 0x81) {
            at += 2;
            continue;
        }
        latin[at++] = byte > ' ' && byte < 0x7F;
    }
    const auto inside_latin = [&](std::size_t before, std::size_t after) {
        return before < big5.size() && after < big5.size() && latin[before] && latin[after];
    };
    // The colon of a scheme, a port, a drive or a clock time: https://, :8080, C:/, 12:30.
    const auto colon_inside = [&](std::size_t at) {
        if (big5[at] != ':' || at == 0 || !inside_latin(at - 1, at + 1)) return false;
        const auto before = static_cast<unsigned char>(big5[at - 1]);
        const auto after = static_cast<unsigned char>(big5[at + 1]);
        return std::isalnum(before) != 0 && (after == '/' || std::isdigit(after) != 0);
    };
    Cut best;
    for (std::size_t at = 0; at < big5.size(); ++at) {
        // A mark with text on both sides of it, and none inside an address or a time.
        if (cut_marks.find(big5[at]) == std::string_view::npos || colon_inside(at)) continue;
        if (trimmed(big5.substr(0, at)).empty() || trimmed(big5.substr(at + 1)).empty()) continue;
        if (best.at == std::string_view::npos || distance(at, middle) < distance(best.at, middle))
            best = {at, true};
    }
    if (best.at != std::string_view::npos) return best;
    // Between two characters, outside Latin text where there is such a place.
    bool best_inside = true;
    for (std::size_t at = 0; at < big5.size();) {
        const std::size_t next = at + (static_cast<unsigned char>(big5[at]) >= 0x81 ? 2 : 1);
        if (next >= big5.size()) break;
        const bool inside = inside_latin(next - 1, next);
        if (best.at == std::string_view::npos || (best_inside && !inside) ||
            (inside == best_inside && distance(next, middle) < distance(best.at, middle))) {
            best = {next, false, inside};
            best_inside = inside;
        }
        at = next;
    }
    return best;
}

// The English of two pieces: the first's trailing blanks go, and the mark of the cut follows it
// unless it already ends in a mark. The second piece starts no sentence: where its text opens
// with a small Latin letter that its English gives as a capital, as the library does at the
// start of a sentence, the letter is the user's again ("xxx" after 公園 stays "xxx"). The halves
// of Latin text that had to be cut are joined as they were written, without a blank: "aaa" and
// "Aaaa" of a cut "aaaaaaa" give "aaaaaaa". `second_text` is the text of the second piece.
std::string joined(std::string first, std::string_view second, std::string_view mark, bool inside_latin,
                   std::string_view second_text) {
    first.erase(first.find_last_not_of(' ') + 1);
    const std::size_t start = second.find_first_not_of(' ');
    if (start == std::string_view::npos) return first;
    std::string rest(second.substr(start));
    const auto written = static_cast<unsigned char>(second_text.empty() ? 0 : second_text.front());
    if (written >= 'a' && written <= 'z' && rest.front() == static_cast<char>(written - 'a' + 'A'))
        rest.front() = static_cast<char>(written);
    if (first.empty()) return rest;
    if (inside_latin) return first + rest;
    if (std::string_view(",;:.!?").find(first.back()) == std::string_view::npos) first += mark;
    return first + ' ' + rest;
}

void translate_piece(std::string_view big5, const std::function<Attempt(const std::string&)>& translate,
                     Pieces& pieces, std::string& english) {
    const Cut cut = cut_of(big5);
    Limit met = Limit::memory;  // that of a piece cut without a try
    // A piece that could be cut only inside Latin text is tried whatever its length: such a run is
    // one word, which takes far less memory than as many characters of Chinese.
    if (big5.size() < pieces.shortest_unfit || cut.at == std::string_view::npos || cut.inside_latin) {
        Attempt attempt = translate(std::string(big5));
        met = attempt.limit;
        if (met == Limit::none) {
            english = std::move(attempt.english);
            return;
        }
        (met == Limit::memory ? pieces.met.memory : pieces.met.work) = true;
        if (met == Limit::memory) pieces.shortest_unfit = std::min(pieces.shortest_unfit, big5.size());
    }
    if (cut.at == std::string_view::npos) {
        (met == Limit::memory ? pieces.lost.memory : pieces.lost.work) = true;
        english.clear();
        return;
    }
    ++pieces.count;
    (cut.at_mark ? pieces.at_marks : pieces.between_characters) = true;
    std::string first;
    std::string second;
    const std::string_view second_text = trimmed(big5.substr(cut.at + (cut.at_mark ? 1 : 0)));
    translate_piece(trimmed(big5.substr(0, cut.at)), translate, pieces, first);
    translate_piece(second_text, translate, pieces, second);
    english = joined(std::move(first),
                     second,
                     cut.at_mark ? big5.substr(cut.at, 1) : std::string_view(),
                     cut.inside_latin,
                     second_text);
}

}  // namespace

char mode_of_piece(char mode, double seconds) {
    const double budget = mode == 'a' ? 40 : mode == 'b' ? 3 : 0;
    return seconds < budget ? mode : '0';
}

Pieces translate_in_pieces(std::string_view big5,
                           const std::function<Attempt(const std::string&)>& translate) {
    Pieces pieces;
    translate_piece(big5, translate, pieces, pieces.english);
    return pieces;
}

bool says_something(std::string_view big5_english) {
    for (std::size_t at = 0; at < big5_english.size(); ++at) {
        const auto lead = static_cast<unsigned char>(big5_english[at]);
        if (lead < 0x80) {
            if (std::isalnum(lead) != 0) return true;
            continue;
        }
        // BIG5's marks and symbols are the characters from 0xA140 to 0xA258 and from 0xA262 to
        // 0xA2AE (between them a few units written as characters, 兙 糎); the tone marks of its
        // phonetic letters, 0xA3BB to 0xA3BF; and the euro sign, 0xA3E1.
        const unsigned trail =
            at + 1 < big5_english.size() ? static_cast<unsigned char>(big5_english[++at]) : 0;
        const unsigned code = lead << 8 | trail;
        const bool mark = (code >= 0xA140 && code <= 0xA258) || (code >= 0xA262 && code <= 0xA2AE) ||
                          (code >= 0xA3BB && code <= 0xA3BF) || code == 0xA3E1;
        if (!mark) return true;
    }
    return false;
}

std::string limits_said(const LimitsMet& met) {
    constexpr std::string_view memory = "too long for working memory";
    constexpr std::string_view work = "past the bound on work even of its simplest reading";
    if (met.memory && met.work) return std::string(memory) + ", and " + std::string(work);
    return std::string(met.work ? work : memory);
}

std::string punctuated(std::string_view english) {
    constexpr std::string_view closers = ",.;:!?)]}";
    constexpr std::string_view openers = "([{";
    // The marks that begin a word as written: a dot file, a query.
    constexpr std::string_view openings = ".?";
    // The marks after which a word stands a blank apart.
    constexpr std::string_view spaced = ",:;";
    const auto quotes = static_cast<std::size_t>(std::count(english.begin(), english.end(), '"'));
    std::size_t quotes_before = 0;  // before the byte looked at
    // The nth quotation mark, counted from 0, opens a pair when it is even and has its partner.
    const auto opens = [quotes](std::size_t n) { return n % 2 == 0 && n + 1 < quotes; };
    const auto closes = [](std::size_t n) { return n % 2 == 1; };
    std::string out;
    out.reserve(english.size());
    bool after_opener = false;
    for (std::size_t at = 0; at < english.size();) {
        if (english[at] != ' ') {
            const char c = english[at++];
            after_opener = openers.find(c) != std::string_view::npos || (c == '"' && opens(quotes_before));
            if (c == '"') ++quotes_before;
            out += c;
            continue;
        }
        std::size_t end = english.find_first_not_of(' ', at);
        if (end == std::string_view::npos) end = english.size();
        const bool before_word =
            end + 1 < english.size() && is_ascii_alnum(static_cast<unsigned char>(english[end + 1]));
        // A point or a "?" right before a letter or a digit begins a word as written (.bashrc,
        // .NET, ?id=3) and closes nothing.
        const bool begins_word = before_word && openings.find(english[end]) != std::string_view::npos;
        const bool before_closer = end < english.size() && !begins_word &&
                                   (closers.find(english[end]) != std::string_view::npos ||
                                    (english[end] == '"' && closes(quotes_before)));
        if (!before_closer && !after_opener) out.append(english, at, end - at);
        at = end;
        // "He says :OK" is "He says: OK": the blank before a comma, a colon or a semicolon that
        // a word follows goes after it.
        if (before_closer && before_word && spaced.find(english[end]) != std::string_view::npos) {
            out += english[end];
            out += ' ';
            ++at;
            after_opener = false;
        }
    }
    return out;
}

std::string opening(std::string_view utf8) {
    constexpr std::size_t characters = 12;
    // Twelve characters take at most 48 bytes; the bytes after them settle the last one.
    const std::string_view head = utf8.substr(0, 64);
    std::string text;
    std::size_t at = 0;
    for (std::size_t count = 0; at < head.size() && count < characters; ++count) {
        const codepage::Utf8Piece piece = codepage::utf8_piece(head, at);
        if (head[at] == '\t') {
            text += ' ';
        } else if (!piece.code || control_length(head, at) != 0) {
            text += "\xEF\xBF\xBD";  // �
        } else {
            text += head.substr(at, piece.length);
        }
        at += piece.code ? piece.length : 1;
    }
    if (at < utf8.size()) text += "\xE2\x80\xA6";  // …
    return text;
}

std::string to_rule_forms(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    // Chinese characters, the most of a line, keep their bytes: a run of them is copied at once.
    std::size_t run = 0;
    for (std::size_t at = 0; at < utf8.size();) {
        const Character c = decode(utf8, at);
        if (c.valid && c.code >= first_unreplaced && c.code < end_unreplaced) {
            at += c.length;
            continue;
        }
        out.append(utf8, run, at - run);
        if (!c.valid) {
            out += utf8[at];
        } else if (c.code >= U'０' && c.code <= U'９') {
            out += static_cast<char>('0' + (c.code - U'０'));
        } else if (c.code >= U'Ａ' && c.code <= U'Ｚ') {
            out += static_cast<char>('A' + (c.code - U'Ａ'));
        } else if (c.code >= U'ａ' && c.code <= U'ｚ') {
            out += static_cast<char>('a' + (c.code - U'ａ'));
        } else if ((c.code < 0x80 &&
                    engine_marks.find(static_cast<char>(c.code)) != std::string_view::npos) ||
                   is_other_blank(c.code)) {
            out += ' ';
        } else if (is_invisible(c.code)) {
            // nothing
        } else if (std::string_view to = replacement(c.code); !to.empty()) {
            out += to;
        } else {
            out += utf8.substr(at, c.length);
        }
        at += c.length;
        run = at;
    }
    out.append(utf8, run);
    return out;
}

// A web address opens in a run with a scheme and "://", or with "www.", and a letter or digit
// after them, or a bracket after "://".
void SentenceEnds::note_address(char32_t code) {
    if (!is_address_byte(code)) {
        run_tail_.clear();
        run_length_ = 0;
        in_address_ = false;
        return;
    }
    ++run_length_;
    run_tail_ += static_cast<char>(code >= U'A' && code <= U'Z' ? code + (U'a' - U'A') : code);
    if (run_tail_.size() > 6) run_tail_.erase(0, run_tail_.size() - 6);
    if (in_address_ || !(is_ascii_alnum(code) || code == U'[') || run_tail_.size() < 4) return;
    const std::string_view tail = run_tail_;
    const std::string_view opening = tail.substr(tail.size() - 4, 3);
    const bool www =
        is_ascii_alnum(code) && tail.size() >= 5 && tail.substr(tail.size() - 5, 4) == "www." &&
        (run_length_ == 5 || (tail.size() == 6 && !is_ascii_alnum(static_cast<unsigned char>(tail[0]))));
    in_address_ = www || (opening == "://" && run_length_ > 4 &&
                          is_ascii_alnum(static_cast<unsigned char>(tail[tail.size() - 5])));
}

std::size_t SentenceEnds::scan(std::string_view text, bool last, std::vector<std::size_t>& ends) {
    for (std::size_t at = 0; at < text.size();) {
        const Character c = decode(text, at);
        if (after_end_) {
            if (is_end_mark(c.code) || is_closing(c.code) || c.code == U'.') {
                previous_dot_ = c.code == U'.';
                at += c.length;
                continue;
            }
            ends.push_back(at);
            after_end_ = false;
            note_address(U' ');
        }
        const bool ascii_mark = c.code == U'?' || c.code == U'!' || c.code == U'.';
        if (in_address_ && ascii_mark) {
            // Part of the address, or its end, as the character after it tells.
            if (at + 1 == text.size() && !last) return at;
            after_end_ = !continues_address(text, at) && (c.code != U'.' || is_full_stop(text, at));
        } else if (c.code == U'?' && run_length_ > 0 &&
                   is_ascii_word_byte(static_cast<unsigned char>(run_tail_.back()))) {
            // index.html?id=3: a "?" that opens a query after a word is part of it.
            const Query query = query_after(text, at, last);
            if (query == Query::undecided) return at;
            after_end_ = query == Query::none;
        } else if (is_end_mark(c.code)) {
            after_end_ = true;
        } else if (c.code == U'.' && !previous_dot_) {
            // Whether it ends the sentence depends on the character after it.
            if (at + 1 == text.size() && !last) return at;
            after_end_ = is_full_stop(text, at);
        }
        previous_dot_ = c.code == U'.';
        note_address(c.code);
        at += c.length;
    }
    return text.size();
}

std::vector<std::string_view> split_sentences(std::string_view utf8) {
    std::vector<std::size_t> ends;
    SentenceEnds().scan(utf8, true, ends);
    std::vector<std::string_view> sentences;
    std::size_t start = 0;
    for (std::size_t end : ends) {
        sentences.push_back(utf8.substr(start, end - start));
        start = end;
    }
    if (start < utf8.size()) sentences.push_back(utf8.substr(start));
    return sentences;
}

void EngineText::convert(std::string_view forms, std::string& big5) {
    std::size_t at = 0;
    while (at < forms.size()) {
        std::size_t end = at;
        std::size_t control = 0;
        while (end < forms.size() && (control = control_length(forms, end)) == 0) ++end;
        convert_characters(forms.substr(at, end - at), big5);
        if (end == forms.size()) break;
        let_go(big5);
        leave_out(forms.substr(end, control), 1, big5);
        at = end + control;
    }
}

void EngineText::end(std::string& big5) {
    let_go(big5);
    end_run();
}

// The byte held back is no part of a pair: it is left out alone.
void EngineText::let_go(std::string& big5) {
    if (held_.empty()) return;
    const std::string held = std::exchange(held_, std::string());
    leave_out(held, 1, big5);
}

namespace {

// Where a text may be cut near `bound` for converting: before a byte that continues no
// character, or after four bytes in a row that continue one, which no character spans.
std::size_t cut_near(std::string_view text, std::size_t bound) {
    if (text.size() <= bound) return text.size();
    for (std::size_t at = bound; at + 4 > bound; --at) {
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) return at;
    }
    return bound;
}

// Enough bytes of a run to name its first piece: a character, or up to four bytes that are
// not UTF-8 and what comes after them.
constexpr std::size_t named_bytes = 4;

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

// The bytes that name a line or a sentence: its first twelve characters take at most 48, and a
// 49th tells that there are more.
constexpr std::size_t opening_bytes = 64;

// How much of the text of a line read so far is whole characters that what follows cannot
// change: all but a character cut short at the end, or a CR that may end the line.
std::size_t settled_end(std::string_view text) {
    if (text.empty()) return 0;
    if (text.back() == '\r') return text.size() - 1;
    for (std::size_t back = 1; back <= std::min<std::size_t>(3, text.size()); ++back) {
        const auto byte = static_cast<unsigned char>(text[text.size() - back]);
        if ((byte & 0xC0) != 0x80) return sequence_length(byte) > back ? text.size() - back : text.size();
    }
    return text.size();
}

// The bytes of a pair of BIG5 bytes: the first from 0x81 to 0xFE, the second from 0x40 to 0x7E or
// from 0xA1 to 0xFE.
bool is_big5_first(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }
bool is_big5_second(unsigned char byte) {
    return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0xA1 && byte <= 0xFE);
}

}  // namespace

void EngineText::convert_as_big5(std::string_view text, std::string& big5) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    // The rule forms made a second byte of \ ^ ~ or ` a blank.
    const auto second_at = [&](std::size_t at) { return is_big5_second(byte(at)) || byte(at) == ' '; };
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = at;
        while (end < text.size() && byte(end) < 0x80) ++end;
        if (end > at) {
            end_run();
            big5.append(text, at, end - at);
        }
        if (end == text.size()) break;
        if (end + 1 == text.size() && is_big5_first(byte(end))) {
            held_ = text.substr(end);
            break;
        }
        const std::size_t length =
            end + 1 < text.size() && is_big5_first(byte(end)) && second_at(end + 1) ? 2 : 1;
        leave_out(text.substr(end, length), length, big5);
        at = end + length;
    }
}

namespace {

// Whether the bytes at `at` are a pair of BIG5 bytes, the first of them no UTF-8.
bool opens_big5_pair(std::string_view text, std::size_t at) {
    return at + 1 < text.size() && is_big5_first(static_cast<unsigned char>(text[at])) &&
           is_big5_second(static_cast<unsigned char>(text[at + 1])) && !codepage::utf8_piece(text, at).code;
}

}  // namespace

void EngineText::convert_characters(std::string_view text, std::string& big5) {
    // The converter sizes its result by its whole input and stops at the first character that
    // it cannot convert: given a window at a time, a text full of those costs only its length.
    constexpr std::size_t window = 4096;
    if (!held_.empty() && !text.empty()) {
        const std::string joined = std::exchange(held_, std::string()) + std::string(text);
        return convert_characters(joined, big5);
    }
    while (!text.empty()) {
        if (big5_) return convert_as_big5(text, big5);
        const std::size_t cut = cut_near(text, window);
        const codepage::Big5Conversion converted = codepage::utf8_to_big5(text.substr(0, cut));
        if (!converted.bytes.empty()) {
            end_run();
            big5 += converted.bytes;
        }
        if (converted.ok()) {
            text.remove_prefix(cut);
            continue;
        }
        const std::size_t bad = *converted.bad_offset;
        if (bad + 1 == text.size() && is_big5_first(static_cast<unsigned char>(text[bad])) &&
            !codepage::utf8_piece(text, bad).code) {
            held_ = text.substr(bad);
            return;
        }
        if (opens_big5_pair(text, bad)) {
            big5_ = true;
            text.remove_prefix(bad);
            continue;
        }
        const codepage::Utf8Piece piece = codepage::utf8_piece(text, bad);
        leave_out(text.substr(bad, piece.length), piece.code ? 1 : piece.length, big5);
        text.remove_prefix(bad + piece.length);
    }
}

void EngineText::leave_out(std::string_view piece, std::size_t characters, std::string& big5) {
    left_out_ += characters;
    if (!in_run_) {
        in_run_ = true;
        run_big5_ = big5_;
        big5 += ' ';
        run_start_.clear();
        run_characters_ = 0;
    }
    if (run_start_.size() < 2 * named_bytes)
        run_start_.append(piece.substr(0, 2 * named_bytes - run_start_.size()));
    run_characters_ += characters;
}

void EngineText::end_run() {
    if (!in_run_) return;
    in_run_ = false;
    const std::string_view start = run_start_;
    LeftOut left_out;
    std::size_t first = 1;
    if (run_big5_ && start.size() >= 2 && is_big5_first(static_cast<unsigned char>(start[0]))) {
        // The first pair, which the converter would have read as bytes and characters apart.
        char bytes[32];
        std::snprintf(bytes,
                      sizeof bytes,
                      "bytes 0x%02X 0x%02X are not UTF-8",
                      static_cast<unsigned char>(start[0]),
                      static_cast<unsigned char>(start[1]));
        left_out.why = bytes;
        left_out.big5 = true;
        first = 2;
    } else if (control_length(start, 0) != 0) {
        left_out.why = codepage::describe_utf8_character(start, 0) + " is a control character";
    } else if (const codepage::Utf8Piece piece = codepage::utf8_piece(start, 0); piece.code) {
        left_out.why = codepage::why_unconverted(start, 0);
    } else {
        first = std::min(piece.length, named_bytes);
        left_out.why = codepage::why_unconverted(start.substr(0, first), 0);
    }
    left_out.named = first;
    left_out.more = run_characters_ - first;
    report_(left_out);
}

LineSentences::LineSentences(bool first_line, Sentence sentence, std::function<void(const LeftOut&)> left_out)
    : sentence_(std::move(sentence)), first_line_(first_line), engine_text_(std::move(left_out)) {}

void LineSentences::add(std::string_view utf8) {
    pending_ += utf8;
    take(false);
}

void LineSentences::finish() {
    if (pending_.ends_with('\r')) pending_.pop_back();
    take(true);
    engine_text_.end(big5_);
    end_sentence();
    pending_.clear();
}

void LineSentences::take(bool last) {
    if (!started_) {
        if (first_line_ && !last && pending_.size() < byte_order_mark.size() &&
            byte_order_mark.starts_with(pending_))
            return;
        const std::size_t mark =
            first_line_ && pending_.starts_with(byte_order_mark) ? byte_order_mark.size() : 0;
        // The opening is known once more of the line is there than it shows, or all of it.
        if (!last && settled_end(pending_) < mark + opening_bytes) return;
        pending_.erase(0, mark);
        opening_ = host::opening(std::string_view(pending_).substr(0, opening_bytes));
        started_ = true;
    }
    const std::string_view text(pending_.data(), last ? pending_.size() : settled_end(pending_));
    found_.clear();
    const std::size_t decided = ends_.scan(text, last, found_);
    std::size_t start = 0;
    for (std::size_t end : found_) {
        convert(text.substr(start, end - start));
        end_sentence();
        start = end;
    }
    convert(text.substr(start, decided - start));
    pending_.erase(0, decided);
}

void LineSentences::convert(std::string_view text) {
    if (sentence_start_.size() < opening_bytes)
        sentence_start_.append(text.substr(0, opening_bytes - sentence_start_.size()));
    const std::string forms = to_rule_forms(text);
    has_text_ = has_text_ || forms.find_first_not_of(' ') != std::string::npos ||
                text.find_first_of(engine_marks) != std::string_view::npos;
    engine_text_.convert(forms, big5_);
    // The blanks that open a sentence are trimmed off it in any case.
    big5_.erase(0, big5_.find_first_not_of(' '));
}

void LineSentences::end_sentence() {
    big5_.erase(big5_.find_last_not_of(' ') + 1);
    big5_.erase(0, big5_.find_first_not_of(' '));
    // A sentence of marks alone that the engine is not given still has text, which gets no
    // English; one whose text was left out has had that said already.
    if (!big5_.empty() || (has_text_ && engine_text_.left_out() == left_out_before_))
        sentence_(big5_, host::opening(sentence_start_));
    big5_.clear();
    sentence_start_.clear();
    has_text_ = false;
    left_out_before_ = engine_text_.left_out();
}

}  // namespace talmo::host
