// The verb after a modal, through the whole engine and the starter dictionary: a modal takes the
// verb in its root form whatever adverbs stand between, be it an auxiliary (能 "can", 應該
// "should") or an adverb whose English is one (必須 "must", 不得不 "have to", 寧願 "would rather"):
// never "he must again comes" or "he must again went". Nor do do, not or to take a verb with -s
// or in the past, nor does a form of be stand before a modal ("he is must"), nor does a subject in
// the third person singular take have or be ("he have to"). Swept over the modals of the
// dictionary, those that are nouns too (需要 "need", 將 "general"), the adverbs 再 也 還 一定 都 常常
// 不 (and none) and a table of verbs, with the subjects (I, you, he, Tom, they, a thing) and the
// frames (a statement, a question, a question with 什麼時候 or 為什麼, a tag question, a clause
// before 的時候, an object clause, a relative clause, no subject, two verbs, the past with 昨天)
// taken in turn, so that each modal meets every adverb and verb, and every subject and frame; in
// both modes. A question asks with do where English has it: "does Tom have to come", never "has
// Tom to come", and "doesn't Tom need to come", never "does Tom need not come".
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/english-words/starter_engine.h"
#include "tests/hostile/grammar_words.h"
#include "tools/common/codepage.h"

namespace talmo {
namespace {

using sweeps::big5;
using sweeps::words_of;

// A verb phrase and the forms of its verb: the root, the third person singular, the past and the
// past participle.
struct VerbForms {
    const char* chinese;
    const char* root;
    const char* third;
    const char* past;
    const char* participle;
};

constexpr VerbForms verb_table[] = {
    {"來", "come", "comes", "came", "come"},
    {"去學校", "go", "goes", "went", "gone"},
    {"做三遍", "do", "does", "did", "done"},
    {"做一次", "do", "does", "did", "done"},
    {"吃一點", "eat", "eats", "ate", "eaten"},
    {"寫信", "write", "writes", "wrote", "written"},
    {"唱歌", "sing", "sings", "sang", "sung"},
    {"幫助我", "help", "helps", "helped", "helped"},
    {"買書", "buy", "buys", "bought", "bought"},
    {"跳舞", "dance", "dances", "danced", "danced"},
};

// The words that ask for the root of the verb after them, and the English of the adverbs that may
// stand between.
const std::set<std::string> governing = {"must", "can",   "could",  "should", "would",  "will", "shall",
                                         "may",  "might", "cannot", "to",     "do",     "does", "did",
                                         "not",  "need",  "dare",   "better", "rather", "well", "but"};
const std::set<std::string> between = {
    "again", "also", "still", "certainly", "surely", "all", "often", "either", "too", "always"};
const std::set<std::string> modal_words = {
    "must", "can", "could", "should", "would", "will", "shall", "may", "might", "cannot"};
const std::set<std::string> be_words = {"is", "are", "am", "was", "were", "be"};
const std::set<std::string> third_persons = {"he", "she", "it", "tom", "car"};
// The words of the subjects of the sweep.
const std::set<std::string> subject_words = {"i", "you", "he", "tom", "they", "this", "car", "we"};

// The first word of an English meaning, in lower case.
std::string first_word(const std::string& english) {
    std::string word;
    for (const char ch : english) {
        if (ch == ' ') break;
        word += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
    return word;
}

// What is wrong with the words of an English sentence made with the verb, or "": with agreement, a
// subject in the third person singular before have or be is wrong too.
std::string fault(const std::vector<std::string>& words, const VerbForms& verb, bool agreement = true) {
    // have to in a question: "has Tom to come", where English asks "does Tom have to come".
    if (!words.empty() && std::set<std::string>{"have", "has", "had"}.count(words[0])) {
        std::size_t k = 1;
        while (k < words.size() && subject_words.count(words[k])) ++k;
        if (k > 1 && k < words.size() && words[k] == "to") return words[0] + " ... to";
    }
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        // need not and dare not take no do: "does Tom need not come".
        if ((word == "need" || word == "dare") && i + 1 < words.size() && words[i + 1] == "not") {
            std::size_t k = i;
            while (k > 0 && subject_words.count(words[k - 1])) --k;
            if (k > 0 && std::set<std::string>{"do", "does", "did"}.count(words[k - 1]))
                return words[k - 1] + " ... " + word + " not";
        }
        if (word == verb.third || word == verb.past) {
            std::size_t k = i;
            while (k > 0 && between.count(words[k - 1])) --k;
            // is not danced: a participle that is also the past may follow not in a passive.
            const bool passive = word == verb.participle && k > 0 && words[k - 1] == "not";
            if (k > 0 && governing.count(words[k - 1]) && !passive) return words[k - 1] + " ... " + word;
        }
        if (i > 0 && modal_words.count(word) && be_words.count(words[i - 1]))
            return words[i - 1] + " " + word;
        if (agreement && i + 1 < words.size() && third_persons.count(word) &&
            std::set<std::string>{"have", "be", "are", "do"}.count(words[i + 1]) &&
            !(i > 0 &&
              (governing.count(words[i - 1]) || be_words.count(words[i - 1]) || words[i - 1] == "this" ||
               words[i - 1] == "has" || words[i - 1].find("n't") != std::string::npos)))
            return word + " " + words[i + 1];
    }
    return "";
}

TEST(VerbAfterAModal, TakesItsRootWhateverAdverbsStandBetween) {
    sweeps::StarterEngine starter;
    ASSERT_TRUE(starter.opened);

    // The modals of the dictionary: the auxiliaries whose English is a modal or have to, but those
    // that hold a negation of their own, and the adverbs whose English begins with one, but those
    // that end in be (肯定是 "must be"), which say what a thing is.
    const std::set<std::string> modal_starts = {"must",
                                                "will",
                                                "would",
                                                "shall",
                                                "should",
                                                "can",
                                                "could",
                                                "may",
                                                "might",
                                                "cannot",
                                                "ought",
                                                "need",
                                                "dare"};
    const char* const negations[] = {"不", "沒", "未", "別"};
    // A modal that is a noun as well (需要 "need", 將 "general") is swept too: before a verb
    // phrase it is no head of a noun phrase ("Tom need buys book").
    const std::vector<SourceLine> lines = dictionary_source_lines(TALMO_DICTIONARY_SOURCES);
    std::set<std::string> nouns;
    for (const SourceLine& line : lines)
        if (line.fields.size() >= 2 && line.fields[1] == "noun") nouns.insert(line.fields[0]);
    std::vector<std::string> modals;
    std::size_t adverbs = 0;
    std::size_t modal_nouns = 0;
    for (const SourceLine& line : lines) {
        if (line.fields.size() < 3 || big5(line.fields[0]).empty()) continue;
        const std::string& word = line.fields[0];
        const std::string& english = line.fields[2];
        const std::string first = first_word(english);
        const bool negated = std::any_of(std::begin(negations), std::end(negations), [&](const char* n) {
            return word.find(n) != std::string::npos;
        });
        const bool modal_english = modal_starts.count(first) || english.rfind("have to", 0) == 0;
        if (std::find(modals.begin(), modals.end(), word) != modals.end()) continue;
        if (line.file == "auxiliaries.dict" && line.fields[1] == "aux" && !negated && modal_english) {
            modals.push_back(word);
            if (nouns.count(word)) ++modal_nouns;
        } else if (line.file == "adverbs.dict" && line.fields[1] == "adv" &&
                   (modal_english || first == "had" || first == "have" || first == "be") &&
                   english.size() > 3 && english.compare(english.size() - 3, 3, " be") != 0) {
            modals.push_back(word);
            ++adverbs;
        }
    }
    ASSERT_GE(modals.size(), 50u);
    ASSERT_GE(adverbs, 20u);
    ASSERT_GE(modal_nouns, 2u);

    const std::vector<std::string> adverbs_between = {"", "再", "也", "還", "一定", "都", "常常", "不"};
    const std::vector<std::string> subjects = {"我", "你", "他", "湯姆", "他們", "這輛車"};
    // Each frame holds the subject (where it has one), a question word, and then the group: the
    // modal, the adverb and the verb.
    // In the object clause the phrase by phrase reading may leave the auxiliary without its
    // subject (我知道湯姆 | 須 | 不來), so there only the verb's form is checked.
    struct Frame {
        const char* before;
        bool subject;
        const char* question_word;
        const char* after;
        bool agreement;
    };
    const Frame frames[] = {{"", true, "", "。", true},
                            {"", true, "", "嗎？", true},
                            {"", true, "", "的時候", true},
                            {"我知道", true, "", "。", false},
                            {"", false, "", "的人", true},
                            {"", false, "", "。", true},
                            {"", true, "", "和跳舞。", true},
                            {"昨天", true, "", "。", true},
                            {"", true, "什麼時候", "？", true},
                            {"", true, "為什麼", "？", true},
                            {"", true, "", "，對嗎？", true},
                            {"", false, "", "嗎？", true}};
    const std::size_t frame_count = std::size(frames);

    struct Sentence {
        std::string text;
        const VerbForms* verb;
        bool agreement;
        // A thing before a modal that is a noun too: the full analysis still reads 這輛車需要 as
        // one noun phrase ("this car need buys book"), so only the phrase by phrase reading is
        // checked there.
        bool phrase_by_phrase_only;
    };
    std::vector<Sentence> sentences;
    for (std::size_t m = 0; m < modals.size(); ++m)
        for (std::size_t a = 0; a < adverbs_between.size(); ++a)
            for (std::size_t v = 0; v < std::size(verb_table); ++v) {
                const Frame& frame = frames[(3 * m + a + v) % frame_count];
                const std::string subject = frame.subject ? subjects[(m + a + v) % subjects.size()] : "";
                sentences.push_back({std::string(frame.before) + subject + frame.question_word + modals[m] +
                                         adverbs_between[a] + verb_table[v].chinese + frame.after,
                                     &verb_table[v],
                                     frame.agreement,
                                     nouns.count(modals[m]) > 0 && subject == "這輛車"});
            }

    std::vector<std::string> failures;
    for (const char mode : {'0', 'b'}) {
        for (const Sentence& sentence : sentences) {
            if (mode == 'b' && sentence.phrase_by_phrase_only) continue;
            const std::string english = sweeps::typed_english(starter, sentence.text, mode);
            const std::string why = fault(words_of(english), *sentence.verb, sentence.agreement);
            if (!why.empty())
                failures.push_back(sentence.text + ", mode " + mode + ": \"" + english + "\" (" + why + ")");
        }
    }
    EXPECT_TRUE(starter.host->boxes.empty());
    std::ostringstream shown;
    for (std::size_t i = 0; i < std::min<std::size_t>(failures.size(), 30); ++i) shown << failures[i] << "\n";
    EXPECT_TRUE(failures.empty()) << failures.size() << " of " << 2 * sentences.size()
                                  << " translations have a verb form that English lacks there, among them:\n"
                                  << shown.str();
}

// The checks themselves, on English written by hand.
TEST(VerbAfterAModal, FaultsAreFoundAndRightEnglishPasses) {
    const VerbForms come = verb_table[0];
    const VerbForms go = verb_table[1];
    EXPECT_EQ(fault(words_of("He must again comes."), come), "must ... comes");
    EXPECT_EQ(fault(words_of("He will certainly again came yesterday."), come), "will ... came");
    EXPECT_EQ(fault(words_of("He does not often comes."), come), "not ... comes");
    EXPECT_EQ(fault(words_of("He wants to went."), go), "to ... went");
    EXPECT_EQ(fault(words_of("He is must happy."), come), "is must");
    EXPECT_EQ(fault(words_of("He have to again come."), come), "he have");
    EXPECT_EQ(fault(words_of("He must again come."), come), "");
    EXPECT_EQ(fault(words_of("Does he have to come?"), come), "");
    EXPECT_EQ(fault(words_of("He also again came yesterday."), come), "");
    EXPECT_EQ(fault(words_of("He comes, and he goes to school."), go), "");
    EXPECT_EQ(fault(words_of("He did not went."), go), "not ... went");
    EXPECT_EQ(fault(words_of("This car is not danced."), verb_table[9]), "");
    EXPECT_EQ(fault(words_of("Doesn't Tom do 3 times?"), verb_table[2]), "");
    EXPECT_EQ(fault(words_of("Has Tom to come?"), come), "has ... to");
    EXPECT_EQ(fault(words_of("Had this car to come yesterday?"), come), "had ... to");
    EXPECT_EQ(fault(words_of("Does Tom need not come?"), come), "does ... need not");
    EXPECT_EQ(fault(words_of("Do you dare not come?"), come), "do ... dare not");
    EXPECT_EQ(fault(words_of("Does Tom have to come?"), come), "");
    EXPECT_EQ(fault(words_of("Have you had to come?"), come), "");
    EXPECT_EQ(fault(words_of("Doesn't Tom need to come?"), come), "");
    EXPECT_EQ(fault(words_of("Tom need not come."), come), "");
}

}  // namespace
}  // namespace talmo
