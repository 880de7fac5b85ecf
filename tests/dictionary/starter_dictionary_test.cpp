// The starter dictionary as the grammar needs it: the closed words with the readings and feature
// letters that rules test, the reserved entries for numbers and Latin words, and a few words
// through the whole engine.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <set>
#include <sstream>

#include "engine/term_file/image.h"
#include "tests/dictionary/starter_sources.h"
#include "tests/support/engine_fixture.h"
#include "tools/common/codepage.h"
#include "tools/talmo-dict/dictionary.h"
#include "tools/talmo-dict/keys.h"
#include "tools/talmo-dict/letters.h"

namespace talmo::testing {
namespace {

using term_file::Entry;
using term_file::Meaning;
using term_file::WordClass;

std::string big5(std::string_view utf8) { return codepage::utf8_to_big5(utf8).bytes; }

class StarterDictionary : public EngineFixture {
protected:
    void SetUp() override {
        std::ostringstream errors;
        const std::string file = (folder / "cedict.ext").string();
        ASSERT_EQ(dict::build_dictionary(starter_sources(), file, errors), 0) << errors.str();
        image.emplace(term_file::TermFileImage::load(file));
        ASSERT_EQ(engine.open_dictionaries(OpenVariant::main_only, folder.string().c_str()), 1);
    }

    // The meanings of one class of a word, found as the engine finds it: under its first key,
    // as the key's own classes or as the idiom whose form is the rest of the word.
    std::vector<Meaning> meanings(std::string_view word_utf8, std::int32_t class_number) {
        // "|" is looked for in UTF-8: in BIG5 it can be a trail byte (會 is B7 7C).
        std::string key, form;
        if (std::size_t bar = word_utf8.find('|'); bar != std::string_view::npos) {
            key = big5(word_utf8.substr(0, bar));
            form = big5(word_utf8.substr(bar + 1));
        } else {
            const std::string word = big5(word_utf8);
            key = word;
            if (std::optional<dict::KeySplit> split = dict::first_key(word)) {
                key = split->key;
                form = word.substr(split->end);
            }
        }
        std::optional<std::uint32_t> ref = image->find(key);
        if (!ref) return {};
        Entry entry = image->decode(*ref);
        const std::vector<WordClass>* classes = &entry.classes;
        if (!form.empty()) {
            auto idiom = std::find_if(entry.idioms.begin(),
                                      entry.idioms.end(),
                                      [&](const term_file::Idiom& i) { return i.form == form; });
            if (idiom == entry.idioms.end()) return {};
            classes = &idiom->classes;
        }
        for (const WordClass& c : *classes) {
            if (c.number == class_number) return c.meanings;
        }
        return {};
    }

    // Each sentence's English holds the text expected of it.
    void expect_english(std::initializer_list<std::pair<const char*, const char*>> cases) {
        for (auto [chinese, english] : cases) {
            std::string out = translate(chinese);
            EXPECT_NE(out.find(english), std::string::npos) << chinese << " gave " << out;
        }
    }

    std::optional<term_file::TermFileImage> image;
};

// The reading of a class is its first meaning; the letters are those of all its meanings.
struct ClosedWord {
    const char* word;
    std::int32_t class_number;
    const char* reading;  // the English of the first meaning
    const char* letters;  // letters that some meaning of the class must hold
};

TEST_F(StarterDictionary, ClosedWordsHaveTheReadingsAndLettersTheRulesTest) {
    const ClosedWord cases[] = {
        // Pronouns: the exact English the agreement rules know, j for "I am", "you are".
        {"我", 3, "I", "cjlue"},
        {"你", 3, "you", "jlu"},
        {"他", 3, "he", "lu"},
        {"她", 3, "she", "lu"},
        {"我們", 3, "we", "jlu"},
        {"你們", 3, "you", "jlu"},
        {"他們", 3, "they", "jlu"},
        // Possessives are adjectives: 我的 書 is "my book".
        {"我", 4, "my", ""},
        {"他們", 4, "their", ""},
        // Closing words of a 在 ... frame are prepositions with d.
        {"上", 7, "on", "d"},
        {"中", 7, "in", "d"},
        {"後", 7, "after", "dc"},
        {"時", 7, "when", "dc"},
        {"的時候", 7, "when", "dc"},
        {"之間", 7, "between", "d"},
        // Conjunctions: a joins verb phrases, b nouns; d the adverbial-clause meaning.
        {"和", 6, "and", "ab"},
        {"或", 6, "or", "ab"},
        {"因為", 6, "because", "ed"},
        {"為了", 6, "in order to", "c"},
        {"是否", 6, "whether", "f"},
        // Auxiliaries are known by their English alone.
        {"不", 9, "do not", ""},
        {"沒有", 9, "have not", ""},
        {"已", 9, "have", ""},
        {"正在", 9, "be", ""},
        {"會", 9, "will", ""},
        {"能", 9, "can", ""},
        {"應該", 9, "should", ""},
        {"必須", 9, "have to", ""},
        // Adverbs: c degree, K never before an adjective, d inside the verb group.
        {"很", 5, "very", "c"},
        {"也", 5, "also", "dK"},
        {"已經", 5, "already", "dKi"},
        {"幾乎", 5, "almost", "dK"},
        {"但", 5, "but", "f"},
        // Particles and names: void readings.
        {"的", 8, "", ""},
        {"了", 8, "", ""},
        {"王", 8, "Wang", "ZN"},
        {"歐陽", 8, "Ouyang", "ZN"},
        // Time words, determiners, measure words.
        {"昨天", 3, "yesterday", "a"},
        {"昨天", 5, "yesterday", "bi"},
        {"所有", 4, "all", "cfe"},
        {"這些", 4, "these", "bc"},
        {"個", 3, "a", "h"},
        {"北京", 3, "Beijing", "mn"},
        {"中國", 3, "China", "lmM"},
        {"請", 3, "please", ""},
    };
    for (const ClosedWord& c : cases) {
        std::vector<Meaning> found = meanings(c.word, c.class_number);
        ASSERT_FALSE(found.empty()) << c.word << " has no class " << c.class_number;
        EXPECT_EQ(found[0].english, big5(c.reading)) << c.word;
        std::string all;
        for (const Meaning& m : found) all += m.context;
        for (const char* l = c.letters; *l; ++l) {
            EXPECT_NE(all.find(*l), std::string::npos) << c.word << " lacks letter " << *l;
        }
    }
}

TEST_F(StarterDictionary, NumbersTakeTheirMeasuresDatesAndTimesFromTheReservedEntry) {
    // A number and a measure word make a plural attribute, never a predicative; 點 is a clock time
    // that begins "at ", and 年 a span of years, of which a year is made where its number or the
    // word before marks it.
    EXPECT_EQ(meanings("num_idiom|個", 4).at(0), (Meaning{"%0", "bc"}));
    EXPECT_EQ(meanings("num_idiom|本", 4).at(0), (Meaning{"%0", "bc"}));
    EXPECT_EQ(meanings("num_idiom|點", 5).at(0).english.rfind("at ", 0), 0u);
    EXPECT_EQ(meanings("num_idiom|年", 3).at(0), (Meaning{"%0 years", "a"}));
    EXPECT_EQ(meanings("1年", 3).at(0).english, "1 year");
    EXPECT_EQ(meanings("num_idiom|月", 3).at(0).english, big5("月%0"));
    // A bare 一 is no number: it has the singular forms of its own, and so has the digit 1.
    EXPECT_EQ(meanings("一個", 4).at(0).english, "a");
    EXPECT_EQ(meanings("1個", 4).at(0).english, "1");
    EXPECT_EQ(meanings("1公里", 3).at(0).english, "1 kilometre");
    // Latin words are nouns spelt as themselves.
    EXPECT_EQ(meanings("eng_idiom", 3).at(0).english, "%0");
    // Ordinals and weekdays are patterns with slots.
    EXPECT_EQ(meanings("第11", 4).at(0).english, big5("序%1"));
    EXPECT_EQ(meanings("星期15", 3).at(0).english, "%1");
}

TEST_F(StarterDictionary, NumberWordsAndDatesComeOutThroughTheEngine) {
    expect_english({
        {"三月五日", "March 5"},
        {"下午三點", "at 3 o'clock"},
        {"我們", "We"},
    });
}

// After a surname the following characters are the given name, each in its syllable; a character
// left without one would stay in Chinese. Adjectives after 很 still read as adjectives.
TEST_F(StarterDictionary, GivenNamesComeOutInSyllables) {
    const std::pair<const char*, std::vector<const char*>> cases[] = {
        {"陳子豪是學生", {"Chen", "Zi", "Hao"}},
        {"龐冠宇是老師", {"Pang", "Guan", "Yu"}},
        {"靳嘉穎很高興", {"Jin", "Jia", "Ying", "happy"}},
        {"李曉東很高", {"Li", "Xiao", "Dong", "tall"}},
        // Ordinary words that are common in given names, and a rare character.
        {"周成建是老師", {"Zhou", "Cheng", "Jian"}},
        {"葉小文是學生", {"Ye", "Xiao", "Wen"}},
        {"王塤是學生", {"Wang", "Xun"}},
    };
    for (const auto& [chinese, words] : cases) {
        std::string out = translate(chinese);
        EXPECT_TRUE(
            std::all_of(out.begin(), out.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
            << chinese << " gave " << out;
        for (const char* word : words)
            EXPECT_NE(out.find(word), std::string::npos) << chinese << " gave " << out;
    }
}

// The grammar reads some words in a class beyond their first: 如 and 因 as prepositions, 雖然 after
// the subject as an adverb, 成 after a verb as its complement, and a 給 agent stands for 被. Each
// such reading needs English of its own, or the word comes out in Chinese.
TEST_F(StarterDictionary, WordsReadInAFurtherClassLeaveNoChineseInTheEnglish) {
    for (const char* chinese : {"他看起來健康如昔",
                                "他給小偷打了",
                                "這是他刻成的",
                                "書中的故事雖然是虛構的，但是很感人",
                                // 天 taken out of 這天 as the head of a verb phrase before it
                                "這是選擇生日這天的原因",
                                "他們和選擇開學這天的學生見面"}) {
        std::string out = translate(chinese);
        // A character of the common CJK block begins with a byte from E4 to E9 in UTF-8.
        bool chinese_left = std::any_of(out.begin(), out.end(), [](char c) {
            auto b = static_cast<unsigned char>(c);
            return b >= 0xE4 && b <= 0xE9;
        });
        EXPECT_FALSE(chinese_left) << chinese << " gave " << out;
    }
}

// The words derived from CC-CEDICT are read too: a compound noun and a person's name.
TEST_F(StarterDictionary, DerivedWordsComeOutThroughTheEngine) {
    expect_english({
        {"他看了資產負債表", "balance sheet"},
        {"薛定諤是科學家", "Schrodinger"},
        {"這是一段佳話", "This is a story"},
    });
}

// The scales of temperature are words: 攝氏三十二度 is 32 degrees Celsius, in every mode.
TEST_F(StarterDictionary, TheScalesOfTemperatureAreWords) {
    for (const char mode : {'b', '0'}) {
        const struct {
            const char *chinese, *scale, *degrees;
        } cases[] = {{"今天氣溫是攝氏三十二度", "Celsius", "32 degrees"},
                     {"今天氣溫是華氏九十度", "Fahrenheit", "90 degrees"}};
        for (const auto& c : cases) {
            const std::string out = translate(c.chinese, mode);
            EXPECT_NE(out.find(c.scale), std::string::npos) << c.chinese << " gave " << out;
            EXPECT_NE(out.find(c.degrees), std::string::npos) << c.chinese << " gave " << out;
        }
    }
}

// An everyday personal pronoun before a verb is mostly its subject, and before a word its owner:
// a word of both would take them from everyday lines (我等你 is no "we you"). So a word of a
// pronoun and a verb of the dictionary, and a derived word of a pronoun but 他 and any word of
// the dictionary or a name of a pronoun and a word, is only offered beside its parts (marked ^ in
// each of its lines), and none derived has a pronoun alone for its English (我等 "we"); 他 is
// also "other" before a noun (他日 "some day"). Hand-written words whose English is the
// pronoun's (我國 "our country") stay.
TEST(StarterSources, NoWordTakesAPersonalPronounFromTheWordAfterIt) {
    const std::set<std::string> pronouns = {"我", "你", "妳", "您", "他", "她", "它", "牠", "咱"};
    const std::set<std::string> pronoun_english = {"i",
                                                   "me",
                                                   "we",
                                                   "us",
                                                   "you",
                                                   "he",
                                                   "him",
                                                   "she",
                                                   "her",
                                                   "it",
                                                   "they",
                                                   "them",
                                                   "itself",
                                                   "myself",
                                                   "himself",
                                                   "herself",
                                                   "ourselves",
                                                   "themselves"};
    struct Line {
        std::string word, file, english;
        bool alternative;  // its first context field holds the mark ^
    };
    std::map<std::string, std::set<std::string>> classes;
    std::vector<Line> lines;
    for (const std::string& source : starter_sources()) {
        std::ifstream in(source);
        const std::string name = std::filesystem::path(source).filename().string();
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] == '#') continue;
            std::vector<std::string> fields;
            for (std::size_t at = 0;;) {
                std::size_t tab = line.find('\t', at);
                fields.push_back(line.substr(at, tab - at));
                if (tab == std::string::npos) break;
                at = tab + 1;
            }
            fields.resize(4);
            std::string word = fields[0];
            word.erase(std::remove(word.begin(), word.end(), '|'), word.end());
            classes[word].insert(fields[1]);
            const std::string& context = fields[3];
            const std::size_t own = context.rfind(')') == std::string::npos ? 0 : context.rfind(')') + 1;
            const std::string first = context.substr(own, context.find(',', own) - own);
            lines.push_back({word, name, fields[2], first.find('^') != std::string::npos});
        }
    }
    ASSERT_TRUE(classes.count("等"));
    int pronoun_words = 0, alternatives = 0;
    for (const Line& line : lines) {
        // The pronouns are three bytes each in UTF-8.
        if (line.word.size() <= 3 || !pronouns.count(line.word.substr(0, 3))) continue;
        ++pronoun_words;
        auto found = classes.find(line.word.substr(3));
        if (found == classes.end()) continue;
        const bool derived = line.file.rfind("words-", 0) == 0;
        const bool verb = found->second.count("vt") || found->second.count("vi");
        if (verb || (derived && (line.word.substr(0, 3) != "他" || line.file == "words-names.dict"))) {
            EXPECT_TRUE(line.alternative) << line.word << " in " << line.file;
            alternatives += line.alternative;
        }
        std::string english = line.english;
        std::transform(english.begin(), english.end(), english.begin(), [](unsigned char c) {
            return static_cast<char>(std::tolower(c));
        });
        EXPECT_FALSE(derived && pronoun_english.count(english)) << line.word << " in " << line.file;
    }
    EXPECT_GT(pronoun_words, 10);
    EXPECT_GT(alternatives, 0);
}

// Such a pronoun reads as itself before a verb of one character, where the word of both is only
// offered: 他殺 is homicide after 是 and the pronoun and its verb before 了 and an object.
TEST_F(StarterDictionary, APersonalPronounStaysTheSubjectOfTheVerbAfterIt) {
    expect_english({
        {"我等你", "I wait for you"},
        {"你等一下", "You wait"},
        {"他用筆寫字", "He writes with"},
        {"他殺了一隻雞", "He has killed"},
        {"他殺了人", "He has killed person"},
        {"他信任我", "He trusts me"},
        {"警方認為這是他殺", "this is homicide"},
        {"請聯繫我司", "our company"},
        {"這是咱倆的秘密", "two of us"},
    });
}

// The derived word files are read after every other file and hold no word that another file has:
// such a word would get the derived class and meaning after its own, a reading that nobody chose.
// A word written by hand later must leave the derived file.
TEST(StarterSources, DerivedWordsAreNoneOfTheHandWrittenOnes) {
    std::map<std::string, std::string> written;
    std::vector<std::pair<std::string, std::string>> derived;
    bool derived_seen = false;
    for (const std::string& source : starter_sources()) {
        const std::string name = std::filesystem::path(source).filename().string();
        const bool is_derived = name.rfind("words-", 0) == 0;
        EXPECT_TRUE(is_derived || !derived_seen) << name << " is read after a derived file";
        derived_seen = derived_seen || is_derived;
        std::ifstream in(source);
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] == '#') continue;
            std::string word = line.substr(0, line.find('\t'));
            if (is_derived)
                derived.emplace_back(word, name);
            else
                written.emplace(word, name);
        }
    }
    ASSERT_FALSE(derived.empty());
    for (const auto& [word, file] : derived) {
        auto hand = written.find(word);
        EXPECT_TRUE(hand == written.end()) << word << " in " << file << " and " << hand->second;
    }
}

// Every character of code page 950 is a key with a class of its own, so that none comes out in
// Chinese for want of a reading: the rare ones have theirs from rare-characters.dict and
// void-syllables.dict.
TEST_F(StarterDictionary, EveryBig5CharacterHasAReading) {
    std::string unread;
    int characters = 0;
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            if (trail > 0x7E && trail < 0xA1) continue;
            const std::string key{static_cast<char>(lead), static_cast<char>(trail)};
            const std::string utf8 = codepage::big5_to_utf8(key);
            // The ideographs: U+3400 to U+9FFF and the compatibility block U+F900 to U+FAFF.
            const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
            if (utf8.size() != 3) continue;
            const bool unified = (byte(0) == 0xE3 && byte(1) >= 0x90) || (byte(0) >= 0xE4 && byte(0) <= 0xE9);
            const bool compatibility = byte(0) == 0xEF && byte(1) >= 0xA4 && byte(1) <= 0xAB;
            // 十 and 卅 are also encoded among the symbols (A2CC, A2CE): such a second code is
            // never what text converted to BIG5 holds, and the character is checked at its first.
            if ((!unified && !compatibility) || big5(utf8) != key) continue;
            ++characters;
            std::optional<std::uint32_t> ref = image->find(key);
            if (!ref || image->decode(*ref).classes.empty()) unread += utf8;
        }
    }
    EXPECT_GT(characters, 13000);
    EXPECT_EQ(unread, "");
}

// A word's first void meaning is its syllable: a second one, from another file, would never be used.
TEST(StarterSources, AWordHasOneVoidMeaningAtMost) {
    std::map<std::string, std::vector<std::string>> voids;
    for (const std::string& source : starter_sources()) {
        std::ifstream in(source);
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] == '#') continue;
            std::size_t tab = line.find('\t');
            if (line.compare(tab + 1, 5, "void\t") != 0) continue;
            voids[line.substr(0, tab)].push_back(std::filesystem::path(source).filename().string());
        }
    }
    ASSERT_FALSE(voids.empty());
    for (const auto& [word, files] : voids)
        EXPECT_EQ(files.size(), 1u) << word << " in " << files[0] << " and " << files[1];
}

// characters.dict is read early, so its meaning for a character stands before any other meaning of
// that class: it may only give a class that no other source gives the character.
TEST(StarterSources, CharacterGlossesNeverStandBeforeAReading) {
    std::set<std::pair<std::string, std::string>> elsewhere, glossed;
    for (const std::string& source : starter_sources()) {
        std::ifstream in(source);
        const bool glosses = std::filesystem::path(source).filename() == "characters.dict";
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] == '#') continue;
            std::size_t tab = line.find('\t');
            std::string word = line.substr(0, tab);
            std::string word_class = line.substr(tab + 1, line.find('\t', tab + 1) - tab - 1);
            // One character in UTF-8: a lead byte and its continuation bytes only.
            if (word.empty() || static_cast<unsigned char>(word[0]) < 0xC0) continue;
            if (std::count_if(word.begin(), word.end(), [](char c) {
                    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
                }) != 1)
                continue;
            (glosses ? glossed : elsewhere).insert({word, word_class});
        }
    }
    ASSERT_FALSE(glossed.empty());
    for (const auto& gloss : glossed) {
        EXPECT_EQ(elsewhere.count(gloss), 0u) << gloss.first << " " << gloss.second;
    }
}

// The legend refuses a letter no rule reads, in any class; 0x5B and 0x5D inside a BIG5 key (架,
// 包) are trail bytes and open no optional part.
TEST(DictionaryLegend, RefusesUnknownLettersAndReadsBracketTrailBytes) {
    const std::pair<const char*, const char*> bad[] = {
        {"書\tnoun\tbook\tgQ", "\"Q\" is no feature letter of class noun"},
        {"快\tadv\tquickly\taz", "\"z\" is no feature letter of class adv"},
        {"王\tvoid\tWang\tZM", "\"M\" is no feature letter of class void"},
    };
    for (auto [line, reason] : bad) {
        dict::ParsedSource parsed;
        dict::parse_source("words.dict", line, parsed);
        ASSERT_EQ(parsed.bad_lines.size(), 1u) << line;
        EXPECT_NE(parsed.bad_lines[0].reason.find(reason), std::string::npos) << parsed.bad_lines[0].reason;
    }
    dict::ParsedSource parsed;
    dict::parse_source("words.dict", "架\tnoun\tshelf\th\n包子\tnoun\tbun\tg\n一架\tadj\ta\tbo\n", parsed);
    EXPECT_TRUE(parsed.bad_lines.empty()) << parsed.bad_lines[0].reason;
    ASSERT_EQ(parsed.meanings.size(), 3u);
    EXPECT_EQ(parsed.meanings[1].key, big5("包"));
    EXPECT_EQ(parsed.meanings[2].form, big5("架"));
}

}  // namespace
}  // namespace talmo::testing
