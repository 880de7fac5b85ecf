// Requests with 請, suggestions with we and 吧, and denials with 沒 and 沒有, through the whole
// engine and the starter dictionary. 請 before a verb asks for it: the English opens with please,
// the verb after please keeps its root (no "Please helps", no "Inviting do not smoke"), and no verb
// further on takes that root (no "please do not say that be so fast"). We, a verb and 吧 give
// let's and the root, and 走吧 and 來吧 read on after a subject, an adverb or a modal. 沒 and 沒有
// before a verb deny what did not happen: the English says did not or has not, never "I not go"
// or "I do not go". Where 沒有 denies no happening it says no did: before 有 as the verb (沒有比友情
// 更有價值的東西), before an adverb of how often (她沒有常到戶外 "She does not often ..."), and after
// a thing that gets something (這些土地沒有得到保護 "These lands do not get ..."), while a time
// keeps it (昨天沒有下雨). Swept over the verbs of the dictionary, with and without an object, 不要
// and the one addressed, in both modes; the requests with the one addressed in the phrase by
// phrase reading.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/text/text.h"
#include "tests/english-words/starter_engine.h"
#include "tests/hostile/grammar_words.h"
#include "tools/common/codepage.h"

namespace talmo {
namespace {

using sweeps::big5;
using sweeps::words_of;

struct Verbs {
    std::vector<std::string> words;      // the first verbs of the dictionary, each once
    std::set<std::string> third_person;  // their English with -s, and the finite forms of be, have, do
    std::set<std::string> dictionary;    // every word of the dictionary
};

// The first 80 verbs of the verb list that are nothing but verbs (上 is also "on", 過去 "the
// past", and a request asks for a verb), but those that hold a negation of their own.
Verbs dictionary_verbs() {
    Verbs verbs;
    verbs.third_person = {"is", "are", "am", "was", "were", "has", "does", "did", "goes"};
    const std::vector<SourceLine> lines = dictionary_source_lines(TALMO_DICTIONARY_SOURCES);
    std::set<std::string> not_only_verbs;
    for (const SourceLine& line : lines) {
        if (line.fields.empty()) continue;
        verbs.dictionary.insert(line.fields[0]);
        if (line.fields.size() >= 2 && line.fields[1] != "vt" && line.fields[1] != "vi")
            not_only_verbs.insert(line.fields[0]);
    }
    for (const SourceLine& line : lines) {
        if (line.fields.size() < 3 || line.file != "verbs.dict") continue;
        const std::string& word = line.fields[0];
        if (line.fields[1] != "vt" && line.fields[1] != "vi") continue;
        if (word.find("沒") != std::string::npos || word.find("不") != std::string::npos) continue;
        if (big5(word).empty() || not_only_verbs.count(word)) continue;
        if (std::find(verbs.words.begin(), verbs.words.end(), word) == verbs.words.end() &&
            verbs.words.size() < 80)
            verbs.words.push_back(word);
        const std::vector<std::string> english = words_of(line.fields[2]);
        if (!english.empty() && english[0] != "be") verbs.third_person.insert(english[0] + "s");
    }
    return verbs;
}

// The failures of a sweep, the first twenty shown.
void expect_none(const std::vector<std::string>& failures, std::size_t translations, const char* what) {
    std::ostringstream shown;
    for (std::size_t i = 0; i < std::min<std::size_t>(failures.size(), 20); ++i) shown << failures[i] << "\n";
    EXPECT_TRUE(failures.empty()) << failures.size() << " of " << translations << " translations " << what
                                  << ", among them:\n"
                                  << shown.str();
}

TEST(RequestsWith請, OpenWithPleaseAndTheRootOfTheVerb) {
    sweeps::StarterEngine starter;
    ASSERT_TRUE(starter.opened);
    const Verbs verbs = dictionary_verbs();
    ASSERT_EQ(verbs.words.size(), 80u);

    // The requests with 請 before the verb, and those with the one addressed between them.
    std::vector<std::string> sentences, addressed;
    for (const std::string& v : verbs.words) {
        // A word of the dictionary that begins with 請 (請坐, 請來 of 請來到) has its own English.
        bool own_word = false;
        for (std::size_t bytes = 3; bytes <= v.size(); bytes += 3)
            own_word = own_word || verbs.dictionary.count("請" + v.substr(0, bytes));
        if (own_word) continue;
        for (const std::string& line : {"請" + v, "請不要" + v, "請" + v + "這個", "請不要" + v + "得這麼快"})
            sentences.push_back(line);
        for (const std::string& line : {"請你" + v, "請您不要" + v}) addressed.push_back(line);
    }
    // Both modes; the one addressed in the phrase by phrase reading, which is also what a
    // sentence past its time budget gets.
    std::vector<std::string> failures;
    std::size_t translations = 0;
    for (const char mode : {'0', 'b'}) {
        std::vector<std::string> swept = sentences;
        if (mode == '0') swept.insert(swept.end(), addressed.begin(), addressed.end());
        translations += swept.size();
        for (const std::string& sentence : swept) {
            const std::string got = starter.english(big5(sentence), mode);
            const std::string english = codepage::big5_to_utf8(got);
            const std::vector<std::string> words = words_of(english);
            std::size_t verb = 1;
            if (words.size() > 3 && words[1] == "do" && words[2] == "not") verb = 3;
            // Please asks for its own verb alone: a be further on has a subject of its own.
            const bool later_be =
                std::find(words.begin() + std::min(verb + 1, words.size()), words.end(), "be") != words.end();
            const bool faulty = text::holds_chinese_character(got) || words.size() <= verb ||
                                words[0] != "please" || verbs.third_person.count(words[verb]) ||
                                std::count(words.begin(), words.end(), "invite") || later_be;
            if (faulty) failures.push_back(sentence + ", mode " + mode + ": \"" + english + "\"");
        }
    }
    EXPECT_TRUE(starter.host->boxes.empty());
    expect_none(failures, translations, "are no request with please and a root");
}

// The one addressed before 請 is asked as 請 alone asks: 你請小心 "You, please be careful", 老師請注意
// "Teacher, please pay attention"; please takes the root of a verb and of be before an adjective, in
// both modes (no "please is careful").
TEST(RequestsWith請, TheOneAddressedBeforePleaseIsAskedForTheRoot) {
    sweeps::StarterEngine starter;
    ASSERT_TRUE(starter.opened);
    const Verbs verbs = dictionary_verbs();
    std::vector<std::string> failures;
    std::size_t translations = 0;
    for (const char mode : {'0', 'b'})
        for (const char* addressed : {"你", "您", "你們", "他", "老師", "大家"})
            for (const char* asked :
                 {"小心", "放心", "注意", "回答", "休息", "喝茶", "幫我", "原諒我", "不要說話"}) {
                const std::string sentence = std::string(addressed) + "請" + asked;
                const std::string got = starter.english(big5(sentence), mode);
                const std::string english = codepage::big5_to_utf8(got);
                const std::vector<std::string> words = words_of(english);
                ++translations;
                const auto please = std::find(words.begin(), words.end(), "please");
                std::size_t verb = static_cast<std::size_t>(please - words.begin()) + 1;
                if (verb + 2 < words.size() && words[verb] == "do" && words[verb + 1] == "not") verb += 2;
                const bool faulty = text::holds_chinese_character(got) || please == words.end() ||
                                    words.size() <= verb || verbs.third_person.count(words[verb]) ||
                                    std::count(words.begin(), words.end(), "invite");
                if (faulty) failures.push_back(sentence + ", mode " + mode + ": \"" + english + "\"");
            }
    EXPECT_TRUE(starter.host->boxes.empty());
    expect_none(failures, translations, "are no request with please and a root");
}

// 請 before 在, a place and a verb asks for the verb there, in both modes: 請在車站等我 "Please wait
// for me in station", with the one addressed after 請 or before it and with 不要 too. 在 is no verb
// "be in" whose object the rest would be ("be in me such as station"), and 請 no "invite".
TEST(RequestsWith請, BeforeAPlaceWith在AskForTheVerbThere) {
    sweeps::StarterEngine starter;
    ASSERT_TRUE(starter.opened);
    struct Part {
        const char* written;
        const char* english;
    };
    const Part places[] = {{"車站", "in station"},
                           {"門口", "in doorway"},
                           {"北京", "in Beijing"},
                           {"學校", "at school"},
                           {"這裡", "here"}};
    const Part asked[] = {{"等我", "wait for me"},
                          {"等他們", "wait for them"},
                          {"等一下", "wait a moment"},
                          {"休息", "rest"},
                          {"買票", "buy a ticket"}};
    const Part frames[] = {
        {"請", "please "}, {"請你", "please "}, {"老師請", "teacher, please "}, {"請不要", "please do not "}};
    std::vector<sweeps::Expected> sentences;
    for (const Part& place : places)
        for (const Part& verb : asked)
            for (const Part& frame : frames) {
                // The quick analysis may say 在 這裡 as a progressive, "please be waiting for me
                // here": the verb's root and the words after it are held apart.
                const std::string english = verb.english;
                const std::size_t blank = english.find(' ');
                std::vector<std::string> held = {frame.english, english.substr(0, blank), place.english};
                if (blank != std::string::npos) held.push_back(english.substr(blank + 1));
                sentences.push_back({std::string(frame.written) + "在" + place.written + verb.written + ".",
                                     held,
                                     "\\b(be in|such as|etc|invite)\\b"});
            }
    // And 等 alone: "please wait for", no "please etc.".
    for (const char* waited : {"我", "他", "他們"})
        for (const Part& frame : {frames[0], frames[1]})
            sentences.push_back(
                {std::string(frame.written) + "等" + waited + ".", {"please wait for "}, "etc"});
    for (const char mode : {'b', '0'}) sweeps::expect_english(starter, sentences, mode);
}

// A pronoun after 給 before 些 or 一些 is the one given to and owns nothing through the quantity:
// 請給我些飲料喝 "Please give me some drink to drink", in the phrase by phrase reading "Please give me,
// some drink is drunk", never "Please drink for some of my drink"; with 請, 請你, a subject and none,
// said and asked, in both modes; 借我一些書看 lends.
TEST(RequestsWith請, APronounBeforeAQuantityIsTheOneGivenTo) {
    sweeps::StarterEngine starter;
    ASSERT_TRUE(starter.opened);
    struct Part {
        const char* written;
        const char* english;
    };
    const Part pronouns[] = {{"我", "me"}, {"他", "him"}, {"你們", "you"}};
    const Part frames[] = {{"請給X.", "please give "},
                           {"給X.", "give "},
                           {"他給X.", "he gives "},
                           {"請你給X嗎?", "please give "}};
    const char* const owned = "\\b(my|his|your|her|our|their) some\\b|some of (my|his|your|her|our|their)\\b";
    std::vector<sweeps::Expected> sentences;
    for (const Part& pronoun : pronouns)
        for (const char* quantity : {"些", "一些"})
            for (const char* thing : {"飲料喝", "水喝", "書看"})
                for (const Part& frame : frames) {
                    std::string sentence = frame.written;
                    sentence.replace(sentence.find('X'), 1, std::string(pronoun.written) + quantity + thing);
                    sentences.push_back(
                        {sentence, {std::string(frame.english) + pronoun.english, "some "}, owned});
                }
    sentences.push_back({"借我一些書看.", {"me some books"}, owned});
    for (const char mode : {'b', '0'}) sweeps::expect_english(starter, sentences, mode);
}

// We, a verb and 吧 ask the hearer to join in: "let's" and the root of the verb in the phrase by
// phrase reading, and in both modes no English that lacks a form: no "our let's", no "we let's",
// no let's before a finite verb.
TEST(SuggestionsWith吧, SayLetUsAndTheRootOfTheVerb) {
    sweeps::StarterEngine starter;
    ASSERT_TRUE(starter.opened);
    const Verbs verbs = dictionary_verbs();
    ASSERT_EQ(verbs.words.size(), 80u);

    // Be, have and 在 with 吧 suppose (我們 是 學生 吧 "we are students, right"), and a word of
    // the dictionary that ends in 吧 (走吧, 來吧) has its own English.
    std::vector<std::string> sentences;
    for (const std::string we : {"我們", "咱們"})
        for (const std::string& v : verbs.words) {
            if (v == "是" || v == "有" || v == "在" || verbs.dictionary.count(v + "吧")) continue;
            for (const std::string& line : {we + v + "吧", we + "一起" + v + "吧"}) sentences.push_back(line);
        }
    std::vector<std::string> failures;
    for (const char mode : {'0', 'b'}) {
        for (const std::string& sentence : sentences) {
            const std::string got = starter.english(big5(sentence), mode);
            const std::string english = codepage::big5_to_utf8(got);
            const std::vector<std::string> words = words_of(english);
            const std::size_t verb = words.size() > 2 && words[0] == "let" && words[1] == "us" ? 2 : 1;
            const bool suggests = words.size() > verb && (verb == 2 || words[0] == "let's");
            // The full analysis may read the words as a statement (我們 寄去 吧 "we send"), but
            // never as an owner of let's or a let's before a finite verb.
            const auto lets = std::find(words.begin(), words.end(), "let's");
            const bool english_lacks =
                std::count(words.begin(), words.end(), "our") ||
                (lets != words.end() &&
                 (lets != words.begin() || lets + 1 == words.end() || verbs.third_person.count(*(lets + 1))));
            if (text::holds_chinese_character(got) || english_lacks || (mode == '0' && !suggests))
                failures.push_back(sentence + ", mode " + mode + ": \"" + english + "\"");
        }
    }
    EXPECT_TRUE(starter.host->boxes.empty());
    expect_none(failures, 2 * sentences.size(), "are no suggestion with let's and a root");
}

// 走吧 "let's go" and 來吧 "come on" are words of their own where they stand alone, and after we
// 走吧 is the let's. After a subject, an adverb or a modal their verb reads on with 吧, which is
// said of it: no "you let's go", "fast come on" or "we should let's go", but the verb itself, and
// let's only where we suggest it (我們快走吧 "let's go quickly", not 我們應該走吧).
TEST(SuggestionsWith吧, AVerbAndItsParticleReadOnAfterASubjectAnAdverbOrAModal) {
    sweeps::StarterEngine starter;
    ASSERT_TRUE(starter.opened);
    struct Word {
        const char* verb;
        const char* alone;                 // the word's own English
        std::set<std::string> verb_forms;  // the verb's English
    };
    const Word words[] = {{"走", "let's go", {"go", "goes"}}, {"來", "come on", {"come", "comes"}}};
    const char* subjects[] = {"", "我", "你", "他", "她", "你們", "他們", "老師", "大家", "我們"};
    const char* adverbs[] = {"快", "先", "也", "一起", "趕快"};
    const char* modals[] = {"應該", "可以", "要", "得"};

    std::vector<std::string> failures;
    std::size_t translations = 0;
    for (const char mode : {'0', 'b'})
        for (const Word& word : words) {
            const std::string verb_word = std::string(word.verb) + "吧";
            auto read = [&](const std::string& sentence) {
                ++translations;
                const std::string got = starter.english(big5(sentence), mode);
                if (text::holds_chinese_character(got))
                    failures.push_back(sentence + ", mode " + mode + ": Chinese");
                return codepage::big5_to_utf8(got);
            };
            // Alone: the word.
            const std::string alone = sweeps::lower(read(verb_word));
            if (alone.find(word.alone) != 0)
                failures.push_back(verb_word + ", mode " + mode + ": \"" + alone + "\"");
            // After a subject, an adverb or a modal: the verb, and let's only after we and no modal.
            std::vector<std::pair<std::string, bool>> lines;  // the sentence, and whether we suggest
            for (const std::string subject : subjects) {
                const bool we = subject == "我們";
                if (!subject.empty()) lines.push_back({subject + verb_word, we});
                for (const std::string adverb : adverbs) lines.push_back({subject + adverb + verb_word, we});
                for (const std::string modal : modals) lines.push_back({subject + modal + verb_word, false});
            }
            for (const auto& [sentence, suggests] : lines) {
                const std::string english = read(sentence);
                const std::vector<std::string> english_words = words_of(english);
                const bool has_verb =
                    std::any_of(english_words.begin(), english_words.end(), [&](const std::string& w) {
                        return word.verb_forms.count(w) > 0;
                    });
                const bool lets = !english_words.empty() && english_words[0] == "let's";
                // The word's own English is no fault where it is the let's of a suggestion
                // (我們走吧 "let's go"); 我們來吧 is "let's come".
                const bool says_lets = std::string(word.alone).rfind("let's", 0) == 0;
                const bool own_word =
                    sweeps::lower(english).find(word.alone) != std::string::npos && !(suggests && says_lets);
                if (own_word || !has_verb || lets != suggests)
                    failures.push_back(sentence + ", mode " + mode + ": \"" + english + "\"");
            }
        }
    EXPECT_TRUE(starter.host->boxes.empty());
    expect_none(failures, translations, "read the verb and 吧 as they stand");
}

// After a verb that takes a verb (想 "want") 走吧 and 來吧 read on too: what is
// wanted is the verb, "I want to go", never "I want let's go"; and so after a name that sentence
// formation joins of two syllables (小明走吧 "Xiao Ming goes", no "Small bright let's go"). We
// and a verb of wanting suggest nothing: 我們想走吧 "we want to go". The speaker is in no other
// subject, so no let's or come on but the verb. (想來 is a word of its own, "presumably", and 明快
// one, "bright", so those pairs are left out.)
TEST(SuggestionsWith吧, AVerbThatTakesAVerbOrANameReadsTheVerbOn) {
    sweeps::StarterEngine starter;
    ASSERT_TRUE(starter.opened);
    struct Word {
        const char* word;
        std::set<std::string> verb_forms;  // the verb's English
    };
    const Word words[] = {{"走吧", {"go", "goes"}}, {"去吧", {"go", "goes"}}, {"吃吧", {"eat", "eats"}}};
    const char* subjects[] = {"", "我", "你", "他", "我們", "你們", "老師", "大家", "小明", "小華"};
    const char* adverbs[] = {"", "先", "就"};

    std::vector<std::string> failures;
    std::size_t translations = 0;
    for (const char mode : {'0', 'b'})
        for (const Word& word : words)
            for (const std::string subject : subjects)
                for (const std::string adverb : adverbs)
                    for (const std::string wants : {"想", ""}) {
                        // A name alone before the word: the other shapes are swept above.
                        if (wants.empty() && (!adverb.empty() || subject.rfind("小", 0) != 0)) continue;
                        // The phrase-by-phrase reading has 就 想 and a verb with 吧 as "then
                        // wanting" after the verb, as it has with any verb (我就想去吧).
                        if (mode == '0' && adverb == "就" && !wants.empty()) continue;
                        const std::string sentence = subject + adverb + wants + word.word;
                        ++translations;
                        const std::string got = starter.english(big5(sentence), mode);
                        const std::string english = codepage::big5_to_utf8(got);
                        const std::vector<std::string> english_words = words_of(english);
                        const bool has_verb = std::any_of(
                            english_words.begin(), english_words.end(), [&](const std::string& w) {
                                return word.verb_forms.count(w) > 0;
                            });
                        const bool lets =
                            std::count(english_words.begin(), english_words.end(), "let's") > 0 ||
                            sweeps::lower(english).find("come on") != std::string::npos;
                        const bool wanted =
                            wants.empty() || std::count(english_words.begin(), english_words.end(), "to") > 0;
                        if (text::holds_chinese_character(got) || lets || !has_verb || !wanted)
                            failures.push_back(sentence + ", mode " + mode + ": \"" + english + "\"");
                    }
    EXPECT_TRUE(starter.host->boxes.empty());
    expect_none(failures, translations, "say let's, or lose the verb or its to");
}

// After a verb that takes a verb 走 is what it takes, "to go", as 去 is: 我打算走 "I plan to go",
// never "I plan" with 走 read as the "away" of 拿走; and so with 走吧 (我打算走吧).
TEST(SuggestionsWith吧, WalkAfterAVerbThatTakesAVerbIsItsInfinitive) {
    sweeps::StarterEngine starter;
    ASSERT_TRUE(starter.opened);
    std::vector<std::string> failures;
    std::size_t translations = 0;
    for (const char mode : {'0', 'b'})
        for (const std::string verb : {"打算", "喜歡", "開始", "拒絕", "決定", "希望", "試圖"})
            for (const std::string subject : {"我", "你", "他們"})
                for (const std::string closing : {"走", "走吧", "不走"}) {
                    const bool denied = closing == "不走";
                    const std::string sentence =
                        denied ? subject + "不" + verb + "走" : subject + verb + closing;
                    ++translations;
                    const std::string english = codepage::big5_to_utf8(starter.english(big5(sentence), mode));
                    const std::vector<std::string> words = words_of(english);
                    const auto to = std::find(words.begin(), words.end(), "to");
                    if (to == words.end() || to + 1 == words.end() || *(to + 1) != "go" ||
                        std::count(words.begin(), words.end(), "let's"))
                        failures.push_back(sentence + ", mode " + mode + ": \"" + english + "\"");
                }
    EXPECT_TRUE(starter.host->boxes.empty());
    expect_none(failures, translations, "lose the verb after a verb that takes one");
}

TEST(DenialsWith沒, SayWhatDidNotHappen) {
    sweeps::StarterEngine starter;
    ASSERT_TRUE(starter.opened);
    const Verbs verbs = dictionary_verbs();
    ASSERT_EQ(verbs.words.size(), 80u);

    const std::set<std::string> pronouns = {"i", "you", "he", "she", "it", "we", "they"};
    std::vector<std::string> sentences;
    for (const std::string pronoun : {"我", "你", "他", "她", "我們", "你們", "他們"})
        for (const std::string& v : verbs.words)
            for (const std::string& line :
                 {pronoun + "沒" + v, pronoun + "沒有" + v, pronoun + "沒有馬上" + v})
                sentences.push_back(line);
    std::vector<std::string> failures;
    for (const char mode : {'0', 'b'}) {
        for (const std::string& sentence : sentences) {
            const std::string got = starter.english(big5(sentence), mode);
            const std::string english = codepage::big5_to_utf8(got);
            const std::vector<std::string> words = words_of(english);
            bool faulty = text::holds_chinese_character(got);
            for (std::size_t i = 0; i + 2 < words.size(); ++i) {
                if (!pronouns.count(words[i])) continue;
                // A pronoun and not, or do not in the present, where nothing happened.
                if (words[i + 1] == "not" ||
                    ((words[i + 1] == "do" || words[i + 1] == "does") && words[i + 2] == "not" &&
                     (i + 3 >= words.size() || words[i + 3] != "have")))
                    faulty = true;
            }
            if (faulty) failures.push_back(sentence + ", mode " + mode + ": \"" + english + "\"");
        }
    }
    EXPECT_TRUE(starter.host->boxes.empty());
    expect_none(failures, 2 * sentences.size(), "do not deny what happened");
}

TEST(DenialsWith沒, SayNoDidWhereNothingHappened) {
    sweeps::StarterEngine starter;
    ASSERT_TRUE(starter.opened);
    std::vector<std::string> general;
    for (const std::string front : {"", "他", "我們"})
        for (const std::string thing : {"友情", "錢", "健康"})
            general.push_back(front + "沒有比" + thing + "更有價值的東西");
    for (const std::string subject : {"我", "他", "她們", "老師"})
        for (const std::string often : {"常", "常常", "經常"})
            for (const std::string action : {"去學校", "吃飯", "看書", "到戶外"}) {
                general.push_back(subject + "沒有" + often + action);
                general.push_back(subject + "沒有" + often + action + "嗎？");
            }
    for (const std::string thing : {"這些土地", "這個問題", "這種病", "這本書"})
        for (const std::string gets : {"得到", "獲得", "受到"})
            for (const std::string what : {"保護", "重視", "幫助"})
                general.push_back(thing + "沒有" + gets + what);
    std::vector<std::string> failures;
    for (const char mode : {'0', 'b'})
        for (const std::string& sentence : general) {
            const std::string got = starter.english(big5(sentence), mode);
            const std::string english = codepage::big5_to_utf8(got);
            const std::vector<std::string> words = words_of(english);
            const bool did = std::find(words.begin(), words.end(), "did") != words.end() ||
                             std::find(words.begin(), words.end(), "didn't") != words.end();
            if (english.empty() || did || text::holds_chinese_character(got))
                failures.push_back(sentence + ", mode " + mode + ": \"" + english + "\"");
        }
    // A day is no thing: what did not happen on it is past.
    for (const std::string day : {"昨天", "今天"})
        for (const std::string weather : {"下雨", "下雪"}) {
            const std::string sentence = day + "沒有" + weather;
            const std::string english = codepage::big5_to_utf8(starter.english(big5(sentence), '0'));
            const std::vector<std::string> words = words_of(english);
            if (std::find(words.begin(), words.end(), "did") == words.end())
                failures.push_back(sentence + ", mode 0: \"" + english + "\"");
        }
    EXPECT_TRUE(starter.host->boxes.empty());
    expect_none(failures, 2 * general.size() + 4, "say did where nothing happened");
}

}  // namespace
}  // namespace talmo
