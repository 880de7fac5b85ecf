/*
 * Reads the tab-separated text of a dictionary source into meanings, one for each good line.
 * parse_source cuts the text into lines and hands those with content to parse_line, which checks
 * the fields while they are still UTF-8 and converts them to BIG5 for the result. A check that
 * fails throws LineError, which parse_source turns into an entry of bad_lines before going on, so
 * one bad line does not stop the rest. Results are appended to the ParsedSource, so several
 * sources can be gathered in one.
 */
#include "tools/talmo-dict/source.h"

#include <array>

#include "tools/common/codepage.h"
#include "tools/talmo-dict/keys.h"
#include "tools/talmo-dict/letters.h"

namespace talmo::dict {

namespace {

// The place in this list is the class number less one: vi is 1, noun is 3, aux is 9. Reordering
// the names would change the number of every class that moves.
constexpr std::array<std::string_view, 9> class_names = {
    "vi", "vt", "noun", "adj", "adv", "conj", "prep", "void", "aux"};

// A line is bad for one reason; the first one found is given.
struct LineError {
    std::string reason;
};

// Gives at least one part, and keeps empty ones: two tabs in a row make an empty field between
// them. The parts are views into the line, so they are good only as long as its text is.
std::vector<std::string_view> split(std::string_view line, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        std::size_t at = line.find(separator);
        parts.push_back(line.substr(0, at));
        if (at == std::string_view::npos) return parts;
        line.remove_prefix(at + 1);
    }
}

bool is_blank_byte(char c) { return c == ' ' || c == '\t'; }

std::string big5(std::string_view utf8, std::string_view field) {
    codepage::Big5Conversion converted = codepage::utf8_to_big5(utf8);
    // bad_offset is read only on this path, where the conversion failed; it lets the message tell
    // which character has no BIG5 form.
    if (!converted.ok())
        throw LineError{std::string(field) + ": " + codepage::why_unconverted(utf8, *converted.bad_offset)};
    return converted.bytes;
}

void check_plain_text(std::string_view utf8, std::string_view field) {
    for (char c : utf8) {
        // Without the cast, the bytes of a UTF-8 character could be negative as char and would
        // count as below 0x20. Tabs don't get here, since the line has been split at them.
        auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F) throw LineError{std::string(field) + " holds a control character"};
    }
}

// Optional parts stand in square brackets, one level deep.
void check_brackets(std::string_view form) {
    bool inside = false;
    for (char c : form) {
        if (c == '[') {
            if (inside) throw LineError{"word: optional parts cannot be nested"};
            inside = true;
        } else if (c == ']') {
            if (!inside) throw LineError{"word: \"]\" without \"[\""};
            inside = false;
        }
    }
    if (inside) throw LineError{"word: \"[\" without \"]\""};
}

// The first field of a context, after its word-list groups "(...)": the feature letters. Blanks
// and line bytes inside it do not count, as the engine drops them when it reads the field.
std::string feature_letters(std::string_view context) {
    auto skip = [&] {
        while (!context.empty() && (is_blank_byte(context[0]) || context[0] == '\r' || context[0] == '\n')) {
            context.remove_prefix(1);
        }
    };
    skip();
    // For "(x)(y) ab,c" both groups are taken off and the result is ab. A "(" that is never closed
    // is not a group, so it stays among the letters and check_letters judges it like any other.
    while (!context.empty() && context[0] == '(' && context.find(')') != std::string_view::npos) {
        context.remove_prefix(context.find(')') + 1);
        skip();
    }
    std::string letters;
    for (char c : context.substr(0, context.find(','))) {
        if (!is_blank_byte(c)) letters += c;
    }
    return letters;
}

void check_letters(std::string_view context, std::int32_t number) {
    std::string_view known = known_letters(number);
    for (char c : feature_letters(context)) {
        if (known.find(c) != std::string_view::npos || idiom_marks.find(c) != std::string_view::npos)
            continue;
        // Only one byte is at hand, and part of a UTF-8 character would spoil the message, so a
        // non-ASCII byte is described instead of quoted.
        std::string what =
            static_cast<unsigned char>(c) < 0x80 ? std::string("\"") + c + "\"" : "a non-ASCII byte";
        throw LineError{"context: " + what + " is no feature letter of class " + class_name(number)};
    }
}

// An empty English means something only where the engine reads it: a void word or an adverb
// that is dropped, a preposition that only marks its object (把), a measure word read as a noun.
// Anywhere else it leaves a hole in the sentence ("I have a.").
void check_empty_english(std::string_view english, std::int32_t number, std::string_view context) {
    // English made of blanks alone counts as empty too.
    if (english.find_first_not_of(' ') != std::string_view::npos) return;
    const std::string name = class_name(number);
    if (name == "void" || name == "adv" || name == "prep") return;
    if (name == "noun" && feature_letters(context).find('h') != std::string::npos) return;
    throw LineError{
        "English: empty, which only a void word, an adverb, a preposition or a measure "
        "word (noun with h) may be"};
}

SourceMeaning parse_line(std::string_view line) {
    std::vector<std::string_view> fields = split(line, '\t');
    // The count must be settled first: the field names below are picked by index from an array of
    // four, and fields[2] is read without a further test.
    if (fields.size() < 3 || fields.size() > 4) {
        throw LineError{"expected WORD, CLASS, ENGLISH and an optional CONTEXT, separated by tabs"};
    }
    std::string_view word = fields[0];
    for (std::size_t i = 0; i < fields.size(); ++i) {
        check_plain_text(fields[i],
                         std::array<std::string_view, 4>{"word", "class", "English", "context"}[i]);
    }
    // Has to come before front() and back(), which need at least one byte.
    if (word.empty()) throw LineError{"word: empty"};
    if (is_blank_byte(word.front()) || is_blank_byte(word.back()))
        throw LineError{"word: blank at either end"};
    if (word.front() == '\\' || word.front() == '\'') {
        throw LineError{"word: the engine reads a text that begins with \\ or ' as a quoted stretch"};
    }

    SourceMeaning result;
    std::optional<std::int32_t> number = class_number(fields[1]);
    if (!number) {
        throw LineError{"class: unknown \"" + std::string(fields[1]) +
                        "\" (vi vt noun adj adv conj prep void aux)"};
    }
    result.class_number = *number;

    // "KEY|FORM" names the key outright, and the form after the bar may be empty. Without a bar,
    // first_key decides where the key ends and the rest of the bytes become the form.
    std::vector<std::string_view> parts = split(word, '|');
    if (parts.size() > 2) throw LineError{"word: more than one \"|\""};
    if (parts.size() == 2) {
        if (parts[0].empty()) throw LineError{"word: no key before \"|\""};
        check_brackets(parts[0]);
        if (parts[0].find_first_of("[]") != std::string_view::npos)
            throw LineError{"word: brackets in the key"};
        check_brackets(parts[1]);
        result.key = big5(parts[0], "word");
        result.form = big5(parts[1], "word");
    } else {
        check_brackets(word);
        std::string whole = big5(word, "word");
        std::optional<KeySplit> key = first_key(whole);
        if (!key) throw LineError{"word: no key"};
        // Only the word's first byte can open an optional part: inside a BIG5 key, 0x5B and 0x5D
        // are trail bytes (架, 包), not brackets.
        if (whole.front() == '[') throw LineError{"word: begins with an optional part"};
        result.key = key->key;
        result.form = whole.substr(key->end);
    }

    // A line of three fields is treated as having an empty context, which brings no feature
    // letters.
    std::string_view context = fields.size() == 4 ? fields[3] : std::string_view();
    check_letters(context, result.class_number);
    check_empty_english(fields[2], result.class_number, context);
    result.meaning.english = big5(fields[2], "English");
    // The limit is measured after conversion, in BIG5 bytes: a Chinese character counts as two
    // here, though it takes three in UTF-8.
    if (result.meaning.english.size() > term_file::longest_english)
        throw LineError{"English: " + std::to_string(result.meaning.english.size()) +
                        " bytes, longer than any " + "English of a word can be (" +
                        std::to_string(term_file::longest_english) + " bytes at most)"};
    result.meaning.context = big5(context, "context");
    return result;
}

}  // namespace

std::optional<std::int32_t> class_number(std::string_view name) {
    for (std::size_t i = 0; i < class_names.size(); ++i) {
        if (class_names[i] == name) return static_cast<std::int32_t>(i + 1);
    }
    return std::nullopt;
}

// A number outside 1 to 9 comes back as its digits, so a message can still be built from it.
std::string class_name(std::int32_t number) {
    if (number >= 1 && number <= static_cast<std::int32_t>(class_names.size())) {
        return std::string(class_names[static_cast<std::size_t>(number - 1)]);
    }
    return std::to_string(number);
}

void parse_source(std::string_view file_name, std::string_view contents, ParsedSource& parsed) {
    constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
    if (contents.substr(0, byte_order_mark.size()) == byte_order_mark)
        contents.remove_prefix(byte_order_mark.size());
    std::vector<std::string_view> lines = split(contents, '\n');
    // Text that ends in a newline leaves an empty part after it, and empty text consists of just
    // that part, so it gives no lines.
    if (!lines.empty() && lines.back().empty()) lines.pop_back();  // the end of the last line
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view line = lines[i];
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::size_t text = line.find_first_not_of(" \t");
        // The blanks in front are skipped only to recognise blank lines and # comments. The line
        // is passed on with them, so a word that is indented is refused by parse_line.
        if (text == std::string_view::npos || line[text] == '#') continue;
        try {
            // parse_line throws before push_back runs, so a bad line leaves no half-filled meaning
            // behind. Line numbers start at 1 and count the skipped lines too. Exceptions other
            // than LineError are not caught here.
            parsed.meanings.push_back(parse_line(line));
            parsed.meanings.back().file = file_name;
            parsed.meanings.back().line = static_cast<int>(i + 1);
        } catch (const LineError& e) {
            parsed.bad_lines.push_back({std::string(file_name), static_cast<int>(i + 1), e.reason});
        }
    }
}

}  // namespace talmo::dict
