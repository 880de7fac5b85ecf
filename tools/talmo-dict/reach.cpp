/*
 * Judges, from a word's characters and its English, whether the engine can take the word from
 * typed text and write the English as given. The stored BIG5 key and form are joined and turned
 * into code points, so that the shape tests see whole characters; slot codes are counted on bytes.
 * Several of the public functions first set aside the keys num_idiom and eng_idiom, then leave the
 * work to the helpers in the unnamed namespace, whose reasons are phrases that follow the word as
 * their subject. No state is kept between calls, and only add_host_spellings changes what it is
 * given.
 */
#include "tools/talmo-dict/reach.h"

#include <filesystem>
#include <set>
#include <string_view>
#include <tuple>
#include <vector>

#include "tools/common/codepage.h"
#include "tools/talmo-dict/keys.h"
#include "tools/talmo/host_text.h"

namespace talmo::dict {

namespace {

// A piece that has no code becomes U+FFFD rather than being dropped, so it still takes a place in
// the result. A piece of length 0 moves on by one byte; without that the loop would never end.
std::vector<char32_t> code_points(std::string_view utf8) {
    std::vector<char32_t> codes;
    for (std::size_t at = 0; at < utf8.size();) {
        const codepage::Utf8Piece piece = codepage::utf8_piece(utf8, at);
        codes.push_back(piece.code.value_or(0xFFFD));
        at += piece.length == 0 ? 1 : piece.length;
    }
    return codes;
}

// The length follows from the size of the code. 包 is U+5305 and takes three bytes: 0xE0 | 5 gives
// E5, the middle six bits 0x0C give 8C and the low six bits 0x05 give 85.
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
// Both full-width ranges lie exactly 0xFEE0 above their ASCII letters and digits (U+FF21 is A,
// U+FF10 is 0). as_the_host_reads subtracts that number, so a range added here must keep the same
// distance.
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
        // A BIG5 lead byte takes its trail byte with it. Stepping by one would let a high trail
        // byte pass for a lead byte and swallow the digit after it.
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
        // The whole run must be a code: 3 and 12 count as one slot each, while 7, 17 and 123 count
        // as none. Comparing as text is enough here because both sides have two digits.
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
        // Steps over the second % of a pair, so that in %%1 the 1 is plain text, while %%%1 still
        // ends in the code %1.
        if (english[at + 1] == '%') ++at;
    }
    return false;
}

// Where the word has a slot code, a run of digits after a character that a form reads as a slot
// (1 to 5, 11 to 16): the run, and the character before it.
struct SlotCode {
    std::string run;
    char32_t after;
};
std::optional<SlotCode> first_slot_code(const std::vector<char32_t>& word) {
    for (std::size_t at = 1; at < word.size(); ++at) {
        // A run is tested only at its first digit, since a later digit has a digit before it and
        // not a character. So 123 after a character is refused as a whole and is not tried again
        // as 23. Digits after a Latin letter, as in A1, are no slot code.
        if (!is_digit(word[at]) || !is_character(word[at - 1])) continue;
        std::string run;
        for (std::size_t end = at; end < word.size() && is_digit(word[end]); ++end)
            run += static_cast<char>(word[end]);
        // The run holds nothing but digits, so slot_count gives 0 or 1 for it, and the classes of
        // a slot stay defined in one place.
        if (slot_count(run) == 1) return SlotCode{run, word[at - 1]};
    }
    return std::nullopt;
}

// What keeps the engine from a word that it never gives, as far as its shape tells; a word of
// any other shape is read as other words.
std::string why_unreached(const std::string& utf8) {
    // The tests run from the most telling reason to the most general, and the first that fits is
    // returned. The empty word has to leave before word[0] is read.
    const std::vector<char32_t> word = code_points(utf8);
    if (word.empty()) return "the engine reads it as other words wherever it stands";
    const char32_t first = word[0];
    for (std::size_t at = 1; at < word.size(); ++at) {
        if ((is_digit(word[at]) || is_wide_digit(word[at])) && is_character(word[at - 1]))
            return "has the digit " + utf8_of(word[at]) + " after " + utf8_of(word[at - 1]) +
                   ", and a digit typed there is read as a number, never as a letter of the word";
    }
    // Two numerals are needed: 三百 at the front is caught, but 三 before an ordinary character is
    // not, nor is a word that begins with 百, which opens no number.
    if (word.size() >= 2 && is_among(first, opening_numerals) && is_among(word[1], numerals))
        return "begins with the number " + utf8_of(first) + utf8_of(word[1]) +
               ", which the number rules read before the dictionary";
    // The pattern is AABB, such as 高高興興, reported as 高興. The last comparison keeps out four equal
    // characters, which double no two-character word.
    if (word.size() == 4 && word[0] == word[1] && word[2] == word[3] && word[1] != word[2])
        return "is read as " + utf8_of(word[0]) + utf8_of(word[2]) +
               ", the word that it doubles, where that is a word";
    // The host gives the engine the marks it knows in the forms that the rules read: 《 as <,
    // 。 as the end of a sentence.
    const std::vector<char32_t> read = code_points(host::to_rule_forms(utf8));
    // Places are compared one to one, up to the shorter of the two texts. Full-width letters and
    // digits may differ, because as_the_host_reads gives the word a Latin spelling for them; 《
    // read as < is a reason.
    for (std::size_t at = 0; at < word.size() && at < read.size(); ++at) {
        if (read[at] == word[at] || is_wide_letter(word[at]) || is_wide_digit(word[at])) continue;
        return "holds " + utf8_of(word[at]) + ", which the host gives the engine as the mark " +
               utf8_of(read[at]) + ", never as a character of a word";
    }
    const bool latin = (first >= U'A' && first <= U'Z') || (first >= U'a' && first <= U'z') ||
                       is_digit(first) || is_wide_letter(first) || is_wide_digit(first);
    // is_character would not do here: it also takes codes between U+A000 and U+F8FF, and it leaves
    // out the phonetic letters from U+3105 to U+312F, which can begin a word.
    const bool ideograph = (first >= 0x3400 && first <= 0x4DBF) || (first >= 0x4E00 && first <= 0x9FFF) ||
                           (first >= 0xF900 && first <= 0xFAFF) || (first >= 0x3105 && first <= 0x312F);
    if (!latin && !ideograph)
        return "begins with " + utf8_of(first) +
               ", which the engine reads as a mark, never as the first character of a word";
    return "the engine reads it as other words wherever it stands";
}

// Why the English cannot come out as written, or none.
std::optional<std::string> why_english_lost(std::string_view english, int slots, bool numeral_key) {
    // A ~ that stands as a word of its own is the place of the object ("wash ~ clean", "put ~");
    // only the first is filled, and the others, a ~ inside a word and ^ are read as the engine's
    // own marks and not written.
    bool object_placed = false;
    // The marks ^ and ~ are looked for before the % codes, so English with both kinds of trouble
    // reports the mark. In "wash ~ clean" the ~ has a blank on each side and is accepted once; in
    // "~s" it touches a letter and is reported.
    for (std::size_t at = 0; at < english.size(); ++at) {
        const char mark = english[at];
        if (mark != '^' && mark != '~') continue;
        const bool alone =
            (at == 0 || english[at - 1] == ' ') && (at + 1 == english.size() || english[at + 1] == ' ');
        if (mark == '~' && alone && !object_placed) {
            object_placed = true;
            continue;
        }
        if (mark == '~' && alone)
            return "its English holds ~ twice: the first is the place of the object, and the second is "
                   "written as nothing";
        return std::string("its English holds ") + mark + ", which the engine reads as its own mark";
    }
    // A % at the very end, or before something other than a digit or another %, stands as written
    // and is passed over.
    for (std::size_t at = 0; at + 1 < english.size(); ++at) {
        if (english[at] != '%') continue;
        if (english[at + 1] == '%')
            return "its English has %%, which is written as one % (a single % is written as it stands)";
        if (english[at + 1] < '0' || english[at + 1] > '9') continue;
        const int code = english[at + 1] - '0';
        const std::string written(english.substr(at, 2));
        if (code == 0 && !numeral_key)
            return "its English has " + written +
                   ", the code of a number's English, which for this word gives its first character back";
        // With one slot, %1 passes and %2 is reported. %0 never gets this far unless the key is a
        // numeral, and then 0 is not above any count.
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
    // The word must split by itself into the same key that it is stored under. If its key was
    // named with "|" and differs from the natural one, splitting the Latin spelling afresh would
    // lose that choice, so no twin is made.
    if (!key || key->key != meaning.key || key->end != meaning.key.size()) return std::nullopt;
    std::string latin;
    bool wide = false;
    for (const char32_t c : code_points(codepage::big5_to_utf8(big5))) {
        wide = wide || is_wide_letter(c) || is_wide_digit(c);
        latin += is_wide_letter(c) || is_wide_digit(c) ? utf8_of(c - 0xFEE0) : utf8_of(c);
    }
    if (!wide) return std::nullopt;
    const codepage::Big5Conversion read = codepage::utf8_to_big5(latin);
    // The key is found anew from the converted bytes, because Latin letters can split at another
    // place than the full-width ones did. Class, English, context and source position are carried
    // over from the original.
    const std::optional<KeySplit> latin_key = first_key(read.bytes);
    if (!read.ok() || !latin_key) return std::nullopt;
    SourceMeaning twin = meaning;
    twin.key = latin_key->key;
    twin.form = read.bytes.substr(latin_key->end);
    return twin;
}

std::vector<char32_t> word_of(const SourceMeaning& meaning) {
    return code_points(codepage::big5_to_utf8(meaning.key + meaning.form));
}

bool asks_the_engine(const SourceMeaning& meaning) {
    if (meaning.key == "num_idiom" || meaning.key == "eng_idiom" || meaning.meaning.english.empty())
        return false;
    return !first_slot_code(word_of(meaning));
}

bool host_passes_on(const SourceMeaning& meaning) {
    const std::string utf8 = codepage::big5_to_utf8(meaning.key + meaning.form);
    const std::vector<char32_t> word = code_points(utf8);
    const std::vector<char32_t> read = code_points(host::to_rule_forms(utf8));
    // A changed length already means that the characters were not passed on as they are, and equal
    // lengths let the loop below index both texts.
    if (read.size() != word.size()) return false;
    for (std::size_t at = 0; at < word.size(); ++at)
        if (read[at] != word[at] && !is_wide_letter(word[at]) && !is_wide_digit(word[at])) return false;
    return true;
}

std::optional<std::string> why_slots_unmatched(const SourceMeaning& meaning) {
    if (meaning.key == "num_idiom" || meaning.key == "eng_idiom") return std::nullopt;
    const std::optional<SlotCode> code = first_slot_code(word_of(meaning));
    // The English is searched here as BIG5 bytes. That works for %, since a BIG5 trail byte is
    // never below 0x40 and % is 0x25.
    if (!code || refers_to_slots(meaning.meaning.english)) return std::nullopt;
    return "has " + code->run + " after " + utf8_of(code->after) +
           ", which is read as a slot code (a word of a class, a number, a noun), so that the "
           "digits typed there never match it, and its English refers to no slot";
}

std::string why_not_given(const SourceMeaning& meaning) {
    return why_unreached(codepage::big5_to_utf8(meaning.key + meaning.form));
}

std::optional<std::string> why_english_lost(const SourceMeaning& meaning) {
    if (meaning.key == "num_idiom" || meaning.key == "eng_idiom") return std::nullopt;
    const std::vector<char32_t> word = word_of(meaning);
    // The wider set of numerals is used, so a key such as 百, which opens no number in
    // why_unreached, still lets %0 stand.
    const bool numeral_key = !word.empty() && is_among(word[0], numerals);
    // The English goes over as UTF-8 because ^ (0x5E) and ~ (0x7E) can both be trail bytes in
    // BIG5, where half of a character would be taken for a mark. Only the form is counted for
    // slots, not the key.
    return why_english_lost(
        codepage::big5_to_utf8(meaning.meaning.english), slot_count(meaning.form), numeral_key);
}

void add_host_spellings(std::vector<SourceMeaning>& meanings) {
    using Seen = std::tuple<std::string, std::string, std::int32_t, std::string, std::string>;
    // File and line are left out of the comparison, so the same meaning from two places counts as
    // one. All the originals go in first, so a Latin spelling that the sources give further down
    // still prevents a second copy.
    std::set<Seen> seen;
    for (const SourceMeaning& m : meanings)
        seen.insert({m.key, m.form, m.class_number, m.meaning.english, m.meaning.context});
    // The count is fixed before anything is appended, so the twins are not visited themselves. The
    // loop goes by index because push_back may move the elements and would leave iterators
    // invalid.
    const std::size_t written = meanings.size();
    for (std::size_t n = 0; n < written; ++n) {
        std::optional<SourceMeaning> twin = as_the_host_reads(meanings[n]);
        if (!twin) continue;
        if (!seen.insert({twin->key,
                          twin->form,
                          twin->class_number,
                          twin->meaning.english,
                          twin->meaning.context})
                 .second)
            continue;
        meanings.push_back(std::move(*twin));
    }
}

// Only the last part of the path counts, and it must match exactly: out/cedict0.ext is a user
// dictionary, cedict0.ext.bak is not.
bool is_user_dictionary(const std::string& file) {
    return std::filesystem::path(file).filename() == "cedict0.ext";
}

}  // namespace talmo::dict
