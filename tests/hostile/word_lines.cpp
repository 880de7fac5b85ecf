/*
 * Builds long lines of BIG5 text out of dictionary words, and checks whether a line has words with
 * English in it. word_patterns turns the dictionary's source lines into patterns, each a row of
 * places with the choices that may stand there, and some with fixed words before or after them. A
 * PatternLine holds choices for one such pattern: the choice at index i belongs to place i modulo
 * the number of places, and fit, change and text all rest on that. fit has to fill an empty line
 * before change can pick from it or text can repeat it. Lengths of lines are counted in
 * characters, whereas the lookups in the dictionary sets work on bytes.
 */
#include "tests/hostile/word_lines.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iostream>
#include <map>

#include "tests/hostile/grammar_words.h"
#include "tools/common/codepage.h"
#include "tools/talmo-dict/dictionary.h"
#include "tools/talmo/host_text.h"

namespace talmo::hostile {

// Shuffles positions rather than items, and just the first `wanted` of them: step i swaps in one
// of the positions from i on, so no position is taken twice. Asking for more than there are gives
// all the items.
std::vector<std::string> Draws::sample(const std::vector<std::string>& items, std::size_t wanted) {
    std::vector<std::size_t> order(items.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    for (std::size_t i = 0; i < order.size() && i < wanted; ++i)
        std::swap(order[i],
                  order[i + (static_cast<std::size_t>(next()) << 15 ^ next()) % (order.size() - i)]);
    order.resize(std::min(wanted, order.size()));
    // Puts the picks back in the order of `items`. From a, b, c, d with positions 3 and 1 drawn,
    // the result is b, d.
    std::sort(order.begin(), order.end());
    std::vector<std::string> taken;
    for (std::size_t i : order) taken.push_back(items[i]);
    return taken;
}

// Walks the bytes by the rule that one from 0x81 to 0xFE takes the next byte with it, whatever
// that byte is. 我a is three bytes and counts as two characters; such a byte at the very end of the
// text counts as one by itself.
std::size_t big5_characters(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++count) {
        const auto b = static_cast<unsigned char>(text[i]);
        i += b >= 0x81 && b <= 0xFE && i + 1 < text.size() ? 2 : 1;
    }
    return count;
}

// Words that BIG5 can't write are left out. `longest` is in bytes and covers words without English
// too, as holds_words_with_english has to find those as well to step over them.
DictionaryWords dictionary_words(const std::string& dictionary_file) {
    DictionaryWords words;
    for (const dict::WordWithEnglish& word : dict::plain_words(dictionary_file)) {
        codepage::Big5Conversion bytes = codepage::utf8_to_big5(word.word);
        if (!bytes.ok()) continue;
        words.longest = std::max(words.longest, bytes.bytes.size());
        if (!word.english.empty()) words.english.insert(bytes.bytes);
        // The move comes last, since `longest` and the copy for `english` are taken from the same
        // bytes.
        words.all.insert(std::move(bytes.bytes));
    }
    return words;
}

// Cuts the line from the left, taking the longest dictionary word at each point, and answers true
// at the first piece that has English. An ASCII letter or digit outside a word already taken is
// enough by itself.
bool holds_words_with_english(std::string_view line, const DictionaryWords& words) {
    for (std::size_t at = 0; at < line.size();) {
        const auto b = static_cast<unsigned char>(line[at]);
        if (b < 0x80 && std::isalnum(b)) return true;
        // One character is the fallback when no longer word matches, so the walk moves on even
        // over text the dictionary lacks.
        std::size_t end = at + (b >= 0x81 && b <= 0xFE && at + 1 < line.size() ? 2 : 1);
        // Tries lengths downwards in bytes. With `longest` 6 and plenty of line left, a two-byte
        // character is tried at 6, 5, 4 and 3 bytes before it is taken alone.
        for (std::size_t longer = std::min(line.size(), at + words.longest); longer > end; --longer) {
            if (words.all.count(std::string(line.substr(at, longer - at))) != 0) {
                end = longer;
                break;
            }
        }
        // The longest match counts even if it has no English: a shorter word inside it that has
        // some is not tried, because the walk goes on after the whole match.
        if (words.english.count(std::string(line.substr(at, end - at))) != 0) return true;
        at = end;
    }
    return false;
}

namespace {

// BIG5 of a text in the forms the host hands the library ("，" as ","); a \ as it stands, for the
// lines that go to the library directly. A character that BIG5 lacks stops the program.
std::string typed(std::string_view utf8) {
    // Returned before the conversion to rule forms, which the other texts go through. This holds
    // for a text that is a single backslash, not for one that contains it.
    if (utf8 == "\\") return "\\";
    codepage::Big5Conversion converted = codepage::utf8_to_big5(host::to_rule_forms(utf8));
    if (!converted.ok()) {
        std::cerr << "talmo-hostile-lines: no BIG5 for " << utf8 << "\n";
        std::exit(2);
    }
    return converted.bytes;
}

// Choices of one word each, from UTF-8.
std::vector<Choice> words(std::initializer_list<const char*> utf8) {
    std::vector<Choice> choices;
    for (const char* word : utf8) choices.push_back({typed(word)});
    return choices;
}

// Choices of several words each, the words of each between blanks: "今天 不 來 了".
std::vector<Choice> phrases(std::initializer_list<const char*> utf8) {
    std::vector<Choice> choices;
    for (std::string_view phrase : utf8) {
        Choice& choice = choices.emplace_back();
        for (std::size_t start = 0; start < phrase.size();) {
            // After the last word find gives npos, which min turns into the end of the phrase;
            // `start` then lands one past the end and stops the loop. "十 幾" becomes one choice of
            // two words.
            const std::size_t blank = std::min(phrase.find(' ', start), phrase.size());
            choice.push_back(typed(phrase.substr(start, blank - start)));
            start = blank + 1;
        }
    }
    return choices;
}

// The words of a file of the dictionary's sources with one of the classes, of one character or
// up to `longest`, that have English: each once, in the order of the file.
struct Sources {
    std::vector<SourceLine> lines;
    // Held by reference, so the set must outlive this object. word_patterns keeps its Sources as a
    // local, within the life of its own argument.
    const std::set<std::string>& english;

    std::vector<Choice> words_of(std::string_view file, std::initializer_list<std::string_view> classes,
                                 std::size_t longest) const {
        std::vector<Choice> choices;
        std::set<std::string> seen;
        for (const SourceLine& line : lines) {
            if (line.file != file || line.fields.size() < 2 ||
                std::find(classes.begin(), classes.end(), line.fields[1]) == classes.end())
                continue;
            codepage::Big5Conversion word = codepage::utf8_to_big5(line.fields[0]);
            // Two bytes for every character are required, which refuses words with ASCII in them:
            // A我 is three bytes but two characters, and 3 is not 4. The idiom code below relies on
            // this when it cuts words by byte. The insert into `seen` stands last, so a word is
            // marked as seen once it has passed the other tests.
            if (!word.ok() || word.bytes.empty() || word.bytes.size() != 2 * big5_characters(word.bytes) ||
                big5_characters(word.bytes) > longest || english.count(word.bytes) == 0 ||
                !seen.insert(word.bytes).second)
                continue;
            choices.push_back({word.bytes});
        }
        return choices;
    }
};

}  // namespace

std::vector<Pattern> word_patterns(const std::string& sources_folder, const std::set<std::string>& english) {
    const Sources sources{dictionary_source_lines(sources_folder), english};
    // 小王, 老李, 阿張: a prefix that makes a name of a surname of one character, each a place of
    // its own, so that a climb changes them apart.
    const std::vector<Choice> surnames = sources.words_of("surname-nouns.dict", {"noun"}, 1);
    const std::vector<Choice> prefixes = words({"小", "老", "阿"});
    const std::vector<Choice> people = sources.words_of("pronouns.dict", {"noun"}, 2);
    const std::vector<Choice> verbs = sources.words_of("verbs.dict", {"vt"}, 2);
    const std::vector<Choice> nouns = sources.words_of("nouns.dict", {"noun"}, 2);
    const std::vector<Choice> adjectives = sources.words_of("adjectives.dict", {"adj"}, 2);
    const std::vector<Choice> measures = sources.words_of("measure-words.dict", {"noun"}, 1);
    // The first two characters of each idiom of four, where both have English: 首屈 of 首屈一指,
    // which the lexical stage begins to read as the idiom at every place.
    std::vector<Choice> idioms, idiom_starts;
    for (const Choice& idiom :
         sources.words_of("general-idioms.dict", {"adj", "adv", "vi", "vt", "noun"}, 4)) {
        // words_of takes a greatest length, not an exact one, so shorter idioms are dropped here.
        if (big5_characters(idiom[0]) != 4) continue;
        idioms.push_back(idiom);
        // Bytes 0 and 1 are the first character and 2 and 3 the second, as words_of lets through
        // two-byte characters alone.
        const std::string first = idiom[0].substr(0, 2), second = idiom[0].substr(2, 2);
        if (english.count(first) != 0 && english.count(second) != 0) idiom_starts.push_back({first, second});
    }
    const std::vector<Choice> digits = words({"一", "二", "三", "四", "五", "六", "七", "八", "九", "兩"});
    const std::vector<Choice> numerals = words({"一",
                                                "二",
                                                "三",
                                                "四",
                                                "五",
                                                "六",
                                                "七",
                                                "八",
                                                "九",
                                                "兩",
                                                "十",
                                                "百",
                                                "千",
                                                "萬",
                                                "億",
                                                "兆",
                                                "零"});
    const std::vector<Choice> large = words({"零", "萬", "億", "兆"});
    // 十幾本, 幾十張, 三四十個: counts that take a measure word as a number does.
    const std::vector<Choice> rough_counts = phrases({"十 幾",
                                                      "幾 十",
                                                      "好 幾",
                                                      "幾",
                                                      "兩 三",
                                                      "三 四 十",
                                                      "四 五 百",
                                                      "七 八 千",
                                                      "十 幾 萬",
                                                      "幾 十 萬"});
    const std::vector<Choice> letters = words({"a", "b", "k", "x", "A", "Z", "1", "9", "ab", "ok", "x1"});
    const std::vector<Choice> colons = words({":", ";"});
    const std::vector<Choice> markers = words({"所", "被", "為", "給", "讓"});
    const std::vector<Choice> clauses = phrases({"今天 不 來 了",
                                                 "明天 要 去 學校",
                                                 "是 好朋友",
                                                 "很 高興",
                                                 "不 知道",
                                                 "已經 走 了",
                                                 "在 公園 散步",
                                                 "喜歡 喝 咖啡"});
    // A fixed word is a place with a single choice. It then counts as a place like the others, and
    // a redraw there gives the same word again.
    auto one = [](const char* word) { return words({word}); };
    // After the name come the words before the places, the words after them, and the places in
    // order. In "names joined by 和" the places are prefix, surname and 和, so the choice at index 4
    // is a surname, 4 modulo 3 being 1.
    std::vector<Pattern> patterns = {
        {"names 小X 老X 阿X", {}, {}, {prefixes, surnames}},
        {"names joined by 和", {}, {}, {prefixes, surnames, one("和")}},
        {"names between commas", {}, {}, {prefixes, surnames, one("，")}},
        {"names in clauses of 和 and 是好朋友",
         {},
         {},
         {prefixes, surnames, one("和"), prefixes, surnames, one("是"), one("好朋友"), one("，")}},
        {"dialogue of names and 說",
         {},
         {},
         {prefixes, surnames, one("說"), prefixes, surnames, clauses, one("，")}},
        {"numerals", {}, {}, {numerals}},
        {"digits before 零 億", {}, {typed("零"), typed("億"), typed("二")}, {digits}},
        {"numerals with 零 萬 億 兆", {}, {}, {digits, numerals, large}},
        {"decimals with 點 before measure words", {}, {}, {digits, numerals, one("點"), digits, measures}},
        {"rough counts before measure words", {}, {}, {rough_counts, measures, nouns}},
        // Each count and its measure word one word read as an attribute, with no noun to end the
        // run: every reader of attributes tries every length of it.
        {"rough counts and measure words without a noun", {}, {}, {rough_counts, measures}},
        {"numbers of things between commas", {}, {}, {digits, large, digits, measures, nouns, one("，")}},
        {"idiom beginnings before ASCII and : or ;", {}, {}, {idiom_starts, letters, colons}},
        {"surnames before ASCII and : or ;", {}, {}, {surnames, letters, colons}},
        {"idioms between ASCII with : and ;", {}, {}, {letters, colons, idioms, colons}},
        // 他說\大/a/b\很好 took the lexical stage to its bound.
        {"paths between backslashes in what he says, through the library",
         {typed("他"), typed("說")},
         {typed("\\"), typed("很"), typed("好")},
         {one("\\"), adjectives, one("/"), letters, one("/"), letters}},
        {"paths of nouns between backslashes, through the library",
         {},
         {},
         {one("\\"), nouns, one("/"), letters, one("/"), letters, one("\\")}},
        {"chains of 所 被 為 給 讓 before 的",
         {},
         {typed("說"), typed("的"), typed("話")},
         {markers, people}},
        {"chains of 所 被 為 給 讓 and verbs before 的",
         {},
         {typed("東西")},
         {markers, people, verbs, one("的")}},
    };
    return patterns;
}

namespace {

std::size_t characters_of(const std::vector<std::string>& words) {
    std::size_t count = 0;
    for (const std::string& word : words) count += big5_characters(word);
    return count;
}

std::size_t characters_of(const std::vector<Choice>& choices) {
    std::size_t count = 0;
    for (const Choice& choice : choices) count += characters_of(choice);
    return count;
}

void append(std::string& line, const std::vector<std::string>& words) {
    for (const std::string& word : words) line += word;
}

}  // namespace

// A repeated line writes its choices over and over as a motif, whole rounds only. With length 20,
// fixed words of 3 characters and a motif of 6, two rounds make 15; a third would make 21, so it
// stops there.
std::string PatternLine::text() const {
    std::string line;
    append(line, pattern->before);
    const std::size_t fixed = characters_of(pattern->before) + characters_of(pattern->after);
    const std::size_t motif = characters_of(choices);
    // The test on n writes the choices once even if they are longer than the line should be.
    // Repeating needs a motif of at least one character, as `held` grows by that much a round.
    for (std::size_t held = 0, n = 0; n == 0 || (repeated && held + motif + fixed <= length); ++n) {
        for (const Choice& choice : choices) append(line, choice);
        held += motif;
    }
    append(line, pattern->after);
    return line;
}

// Brings the choices to the wanted length, from nothing or after a change. A repeated line keeps
// whole rounds of places, so that its end joins its start in the pattern's order; any other line
// may stop at any place.
void PatternLine::fit(Draws& draws) {
    const std::size_t places = pattern->places.size();
    const std::size_t fixed = characters_of(pattern->before) + characters_of(pattern->after);
    // The number of choices so far tells the next place: with 3 places and 7 choices held, the
    // draw is from place 1. A line that was cut thus goes on in step.
    auto draw = [&] { choices.push_back(draws.of(pattern->places[choices.size() % places])); };
    if (repeated) {
        if (choices.empty())
            for (std::size_t n = (1 + draws.next() % 2) * places; n > 0; --n) draw();
        // Drops a whole round at a time and leaves at least one, even when that one is over the
        // length.
        while (choices.size() > places && characters_of(choices) + fixed > length)
            choices.resize(choices.size() - places);
        return;
    }
    while (choices.size() > 1 && characters_of(choices) + fixed > length) choices.pop_back();
    // Draws until a choice goes over the length, then takes that one back. With length 10, 3 fixed
    // characters and choices of 2, three choices make 9, and the fourth would make 11. A first
    // choice stays however long it is.
    for (;;) {
        draw();
        if (choices.size() > 1 && characters_of(choices) + fixed > length) {
            choices.pop_back();
            break;
        }
    }
}

// Makes one to three changes, each keeping its index and so its place, then fits the line again.
// The choices must not be empty, as the index is drawn modulo their number.
void PatternLine::change(Draws& draws) {
    const std::size_t places = pattern->places.size();
    for (std::size_t k = 1 + draws.next() % 3; k > 0; --k) {
        const std::size_t at = draws.next() % choices.size();
        if (draws.next() % 2 == 0) {
            choices[at] = draws.of(pattern->places[at % places]);
        } else {
            // One that the line already makes at this place.
            const std::size_t rounds = (choices.size() - at % places + places - 1) / places;
            // `rounds` is how many choices stand at the same place. With 3 places and 8 choices,
            // place 1 has three of them, at 1, 4 and 7, and place 2 has two, at 2 and 5. The draw
            // may hit the choice itself, which leaves it as it was.
            choices[at] = choices[at % places + places * (draws.next() % rounds)];
        }
    }
    // The new choices may have more or fewer characters than the old, so the length has to be set
    // again.
    fit(draws);
}

}  // namespace talmo::hostile
