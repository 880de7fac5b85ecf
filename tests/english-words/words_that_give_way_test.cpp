// Words that give way (marked ^) of a personal pronoun and a word, through the whole engine and
// the starter dictionary. Such a word is read as its parts where they read on: before 了, 過 or
// an object the pronoun and the transitive verb after it are read apart, so that the English
// holds the verb and not the word (他殺了人 "he has killed", never "homicide"); and a pronoun and
// a word of place that is also an adverb, before a verb, are the subject and "here". Where the
// word stands as a noun, after 是 or before 的, the word is read (這是他殺
// "homicide"), and so is a name wherever its parts do not read on. Swept over every such word of
// the dictionary, in both modes.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/english-words/starter_engine.h"
#include "tests/hostile/grammar_words.h"

namespace talmo {
namespace {

using sweeps::both_modes;
using sweeps::Expected;
using sweeps::Frame;
using sweeps::framed;
using sweeps::ModeSweep;
using sweeps::words_of;

// A word marked ^ of a pronoun and a word, with the English of each.
struct GivingWay {
    std::string word;
    std::string english;  // the word's own, as a noun
    std::string rest;     // the word after the pronoun
    std::string rest_english;
    bool names_pronoun = false;  // the English names the pronoun: 我司 "our company"
};

// 我司 "our company", 我這兒 "where I am": the English opens on a possessive or closes on a
// pronoun.
bool names_its_pronoun(const std::string& english) {
    const std::vector<std::string> words = words_of(english);
    if (words.empty()) return false;
    static const std::set<std::string> owners{"our", "my", "your", "his", "her", "their"};
    static const std::set<std::string> pronouns{"us", "me", "you", "him", "her", "them", "am"};
    return owners.count(words.front()) > 0 || pronouns.count(words.back()) > 0;
}

struct WordsThatGiveWay {
    std::vector<GivingWay> before_verbs;   // the rest a transitive verb
    std::vector<GivingWay> before_places;  // the rest an adverb of place as well as a noun
    std::vector<GivingWay> names;          // a name (letter n), whatever the rest
};

// The English of a meaning up to its first blank: "kill" of "kill", "manage" of "manage".
std::string first_word(const std::string& english) {
    const std::vector<std::string> words = words_of(english);
    return words.empty() ? std::string() : words[0];
}

WordsThatGiveWay words_that_give_way() {
    const std::vector<SourceLine> lines = dictionary_source_lines(TALMO_DICTIONARY_SOURCES);
    std::set<std::string> pronouns;
    for (const SourceLine& line : lines)
        if (line.file == "pronouns.dict" && line.fields.size() >= 2 && line.fields[1] == "noun")
            pronouns.insert(line.fields[0]);
    WordsThatGiveWay found;
    for (const SourceLine& word : lines) {
        if (word.fields.size() < 4 || word.fields[1] != "noun") continue;
        if (word.fields[3].find('^') == std::string::npos) continue;
        for (const std::string& pronoun : pronouns) {
            if (word.fields[0].size() <= pronoun.size() || word.fields[0].rfind(pronoun, 0) != 0) continue;
            const std::string rest = word.fields[0].substr(pronoun.size());
            std::string verb, adverb;
            for (const SourceLine& line : lines) {
                if (line.fields.size() < 3 || line.fields[0] != rest) continue;
                if (line.fields[1] == "vt" && verb.empty()) verb = first_word(line.fields[2]);
                if (line.fields[1] == "adv" && adverb.empty()) adverb = first_word(line.fields[2]);
            }
            if (word.fields[3].find('n') != std::string::npos)
                found.names.push_back({word.fields[0], word.fields[2], rest, ""});
            if (!verb.empty())
                found.before_verbs.push_back(
                    {word.fields[0], word.fields[2], rest, verb, names_its_pronoun(word.fields[2])});
            if (!adverb.empty())
                found.before_places.push_back({word.fields[0], word.fields[2], rest, adverb});
        }
    }
    return found;
}

class WordsThatGiveWaySweep : public ModeSweep {};

// 他殺了人 "he has killed person", 我司一隻雞 "I manage a chicken": the verb's English, never the
// word's.
TEST_P(WordsThatGiveWaySweep, ThePronounAndTheVerbBeforeAnAspectParticleOrAnObject) {
    const WordsThatGiveWay words = words_that_give_way();
    ASSERT_GE(words.before_verbs.size(), 3u);
    std::vector<Expected> texts;
    for (const GivingWay& word : words.before_verbs)
        texts.push_back({word.word, {word.rest_english}, "\\b" + word.english + "\\b"});
    sweep(framed(texts,
                 {Frame{"", "了人."},
                  Frame{"", "過人."},
                  Frame{"", "了一隻雞."},
                  Frame{"", "雞."},
                  Frame{"", "一隻雞."},
                  Frame{"", "三個人."},
                  Frame{"", "了人嗎?"},
                  Frame{"警方認為", "了人."},
                  Frame{"昨天", "了很多人."},
                  Frame{"", "很多人."},
                  Frame{"", "雞給猴看."}}));
}

// 他殺不了人 "he can not kill person", 他殺得了這隻雞嗎 "can he kill this chicken?", 他殺不殺人
// "does he kill?": a complement of what can be done, or the verb again after not, follows no noun.
TEST_P(WordsThatGiveWaySweep, ThePronounAndTheVerbBeforeAComplement) {
    const WordsThatGiveWay words = words_that_give_way();
    std::vector<Expected> texts;
    std::vector<Expected> again;
    for (const GivingWay& word : words.before_verbs) {
        const std::string refused = "\\b" + word.english + "\\b";
        texts.push_back({word.word, {word.rest_english}, refused});
        again.push_back({word.word + "不" + word.rest + "人?", {word.rest_english}, refused});
    }
    sweep(framed(texts, {Frame{"", "不了人."}, Frame{"", "得了這隻雞嗎?"}, Frame{"我知道", "不了人."}}));
    sweep(again);
}

// Where the English does not name the pronoun (他殺 "homicide", not 我司 "our company"), the
// pronoun is the subject of the verb before an object and what is said of the clause, in a
// title, and before 的 and a person: 他殺雞很好 "he kills chicken very well", 《他殺雞》 "< he
// kills chicken >", 他殺的人很多 "there are a lot of people that he kills".
TEST_P(WordsThatGiveWaySweep, ThePronounIsTheSubjectOfTheVerbWhereItsEnglishIsNoPronoun) {
    const WordsThatGiveWay words = words_that_give_way();
    std::vector<Expected> texts;
    for (const GivingWay& word : words.before_verbs)
        if (!word.names_pronoun)
            texts.push_back({word.word, {word.rest_english}, "\\b" + word.english + "\\b"});
    ASSERT_GE(texts.size(), 1u);
    sweep(framed(texts,
                 {Frame{"", "雞很好."},
                  Frame{"", "產品很好嗎?"},
                  Frame{"《", "雞》"},
                  Frame{"我讀了《", "雞》."},
                  Frame{"", "的人很多."},
                  Frame{"這是", "的人."}}));
}

// 這是他殺 "this is homicide", 他殺的問題 "the problems of homicide", 他殺案件很多 "there are a lot
// of homicide cases", 我司產品很好 "the product of our company is very good", where the noun after
// the word heads a subject, and a name where its parts do not read on: 這是他信 "this is Thaksin
// Shinawatra", never "his letter".
TEST_P(WordsThatGiveWaySweep, TheWordWhereItStandsAsANoun) {
    const WordsThatGiveWay words = words_that_give_way();
    std::vector<Expected> texts, own;
    for (const GivingWay& word : words.before_verbs) {
        texts.push_back({word.word, {word.english}, ""});
        if (word.names_pronoun) own.push_back({word.word, {word.english}, ""});
    }
    for (const GivingWay& word : words.before_places) texts.push_back({word.word, {word.english}, ""});
    for (const GivingWay& word : words.names) texts.push_back({word.word, {word.english}, ""});
    ASSERT_GE(own.size(), 1u);
    sweep(framed(texts,
                 {Frame{"這是", "."},
                  Frame{"", "的問題很多."},
                  Frame{"警方認為這是", "."},
                  Frame{"這不是", "嗎?"},
                  Frame{"", "案件很多."}}));
    sweep(framed(own, {Frame{"", "產品很好."}, Frame{"", "雞很好."}, Frame{"《", "產品》"}}));
}

// 他信上說他很好 "on his letter, say that he is very good": a thing before a closing word of place
// is the pronoun's, as 他的信上 is, where the word of both is a name.
TEST_P(WordsThatGiveWaySweep, ThePronounOwnsAThingBeforeAClosingWordOfPlace) {
    const WordsThatGiveWay words = words_that_give_way();
    std::vector<Expected> texts;
    for (const GivingWay& word : words.names) texts.push_back({word.word, {}, word.english});
    ASSERT_GE(texts.size(), 1u);
    sweep(framed(texts, {Frame{"", "上說他很好."}, Frame{"", "裡有什麼?"}, Frame{"我看了", "上的字."}}));
}

// 我這兒有很多書 "I have a lot of books here", while 到我這兒來 is "come to where I am".
TEST_P(WordsThatGiveWaySweep, ThePronounAndAPlaceBeforeAVerb) {
    const WordsThatGiveWay words = words_that_give_way();
    ASSERT_GE(words.before_places.size(), 1u);
    std::vector<Expected> apart, whole;
    for (const GivingWay& word : words.before_places) {
        apart.push_back({word.word, {word.rest_english}, word.english});
        whole.push_back({word.word, {word.english}, ""});
    }
    sweep(framed(apart, {Frame{"", "有很多書."}, Frame{"", "沒有筆."}, Frame{"", "有沒有筆?"}}));
    sweep(framed(whole, {Frame{"到", "來."}, Frame{"", "是一個好地方."}}));
}

INSTANTIATE_TEST_SUITE_P(Sweep, WordsThatGiveWaySweep, ::testing::ValuesIn(both_modes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace talmo
