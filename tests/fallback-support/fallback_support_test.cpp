// The support relations of the fallback patterns over facts that each case sets up in the frame
// of frame.cpp: droppers, the closing words of a clause, the search for 把 or 將, the test that a
// verb phrase may begin, and two condition and time frames of the phrase-by-phrase analysis.
// Every case lists all answers in the order the rules give them.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/relation_table.h"

namespace talmo {
// Gives each relation a short list of words and the facts it may look up, and compares its answers
// with text written out in full. The first string of `check` and `check_all` picks the rule of
// `answers` in frame.cpp that calls the relation. A case then holds its name, facts, words,
// expected answers, Arg1 and Arg2, the last two empty where that rule has no use for them. An
// empty list of answers means that the relation fails, while `{""}` is one answer with no words
// left.
extern const Program fallback_support_program;

namespace {

using testing::Given;

// Without letters this sets up the noun reading alone; with letters it sets up the letter record
// alone and no `is_noun` fact. After `noun("昨天", "a")` a rule that asks `is_noun` for 昨天 finds
// nothing.
Given noun(std::string w, std::string letters = "") {
    return letters.empty() ? Given{f_is_noun, {w, "n"}} : Given{f_noun_property0, {w, letters}};
}
Given verb(std::string w) { return {f_is_verb, {w, "v"}}; }
Given adverb(std::string w) { return {f_is_adverb, {w, "adv"}}; }
Given preposition(std::string w) { return {f_is_preposition, {w, "p"}}; }

class FallbackSupport : public testing::RelationTable {
protected:
    FallbackSupport() : RelationTable(fallback_support_program) {}
};

// Stands for one success of a relation that has no output of its own. `answers` collects one "yes"
// for each way the relation succeeds, so `{yes}` also demands that it succeeds just once.
const std::string yes = "yes";

// The parts one after another.
std::string joined(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (std::string_view part : parts) out.append(part);
    return out;
}
const Given in_fallback{f_ph_parsing_flag, {}};

TEST_F(FallbackSupport, Droppers) {
    check_all("rid_of_zhe", {{"only the first of 這 那", {}, {"這", "那", "書"}, {"那 書"}, "", ""}});
    // The pair goes only in this order and only when complete: 說 來 他 leaves 他, but 來 說 and a
    // single 說 come back whole.
    check_all("rid_of_lai_shuo",
              {
                  {"說 來 both go", {}, {"說", "來", "他"}, {"他"}, "", ""},
                  {"來 說 stays", {}, {"來", "說"}, {"來 說"}, "", ""},
                  {"說 alone stays", {}, {"說"}, {"說"}, "", ""},
              });
    check_all("get_ba", {{"a leading 的 goes too", {}, {"的", "書"}, {"書"}, "", ""}});
    // Having nothing to drop is a success: the empty list comes back as one empty answer, not as
    // no answer.
    check_all("rid_of_huan", {{"no words", {}, {}, {""}, "", ""}});
    check_all("get_ph_comma",
              {
                  {"in the fallback analysis", {in_fallback}, {",", "但"}, {"但"}, "", ""},
                  {"outside it the comma stays", {}, {",", "但"}, {", 但"}, "", ""},
              });
}

TEST_F(FallbackSupport, ClosingWordsOfAClause) {
    // Arg1 is the word that opened the clause, and an answer reads as the conjunction found, then
    // the words left. The same 的 時候 gives "while" after 每當 but an empty conjunction after 如果. 以外
    // is taken only after 除了; after 如果 it stays among the words. 在 without a closing word has no
    // answer.
    check_all(
        "when_adv_prep",
        {
            {"每當 ... 的 時候 while", {}, {"的", "時候", "他"}, {"conjunction(\"while\") | 他"}, "每當", ""},
            {"的 時候 after another opening",
             {},
             {"的", "時候", "他"},
             {"conjunction(\"\") | 他"},
             "如果",
             ""},
            {"的 同時 while", {}, {"的", "同時"}, {"conjunction(\"while\") | "}, "如果", ""},
            {"any other 的 refuses", {}, {"的", "他"}, {}, "如果", ""},
            {"在 needs a closing word", {}, {}, {}, "在", ""},
            {"在 ... 時", {}, {"時", "他"}, {"conjunction(\"時\") | 他"}, "在", ""},
            {"除了 ... 以外", {}, {"以外", "他"}, {"conjunction(\"以外\") | 他"}, "除了", ""},
            {"以外 after another opening stays", {}, {"以外"}, {"conjunction(\"\") | 以外"}, "如果", ""},
        });
}

TEST_F(FallbackSupport, DisposalWordsAndVerbPhraseStart) {
    // The slash parts the words before the disposal word from those after it. In 會 去 將 看 把 書 the
    // auxiliary 會 is taken off first, then the split falls at 把 although 將 comes earlier, so 將
    // stays in the first part.
    check_all("search_ba_jiang",
              {
                  {"把 further on", {}, {"他", "把", "書"}, {"conjunction(\"\") | 他 / 書"}, "", ""},
                  {"an auxiliary before 將 and 把: 把 wins",
                   {{f_is_auxiliary, {"會", "will"}}},
                   {"會", "去", "將", "看", "把", "書"},
                   {"conjunction(\"會\") | 去 將 看 / 書"},
                   "",
                   ""},
                  {"no disposal word", {}, {"他", "書"}, {}, "", ""},
              });
    // In the last case 之間 stands only among the facts, not among the words, and that is enough to
    // let 書 pass where the case before it refuses the same single word.
    check_all(
        "vp_begin",
        {
            {"證明 商標 refused", {verb("證明")}, {"證明", "商標"}, {}, "", ""},
            {"a noun, a degree adverb and an adjective at the end",
             {noun("價格"), adverb("很"), {f_is_adjective, {"高", "tall"}}},
             {"價格", "很", "高"},
             {},
             "",
             ""},
            {"把 whatever follows", {}, {"把", "書"}, {yes}, "", ""},
            {"a quotation mark and a verb", {verb("看")}, {"\"", "看"}, {yes}, "", ""},
            {"a noun alone", {noun("書")}, {"書"}, {}, "", ""},
            {"a noun in a sentence with 之間", {noun("書"), preposition("之間")}, {"書"}, {yes}, "", ""},
        });
}

// After a place phrase, a verb and 的 refuse the reading; anything else lets it stand.
TEST_F(FallbackSupport, VerbAndDeAfterAPlacePhrase) {
    // Both halves are needed for a refusal: 看 的 書 fails, while 書 的 lacks the verb and 看 alone
    // lacks the 的.
    check_all("cls_adv_cons0",
              {
                  {"a verb and 的 refuse", {verb("看")}, {"看", "的", "書"}, {}, "", ""},
                  {"a noun and 的 pass", {noun("書")}, {"書", "的"}, {yes}, "", ""},
                  {"one word passes", {verb("看")}, {"看"}, {yes}, "", ""},
              });
}

TEST_F(FallbackSupport, ConditionAndTimeFrames) {
    // Only the first reading is asked for. The adjective 好 gets the verb 是 in front of it, the
    // frame takes the comma as an item of its own, and 走 falls to the last rule, which makes any
    // word a noun. The answer ends in " | " because its second phrase list is empty.
    check("ph_parsing0_0",
          {"如果 a noun and an adjective",
           {noun("天氣"), {f_is_adjective, {"好", "good"}}},
           {"如果", "天氣", "好", ",", "走"},
           {"phrase_list([adverbial([adv(adv_clause(conjunction(\"如果\"),adverbial([]),np2s([phrase(noun_"
            "phrase(adjs([],"
            "modify(\"天氣\")),noun(\"天氣\")),function(\"cls_subject\"))],function(\"cls_subject\")),vp2s(["
            "phrase(vp_pd("
            "advs([]),verbs([verb(\"是\"),adverb(\"\")],\"是\"),[predicative(adjs([adj_ph(advs1([]),"
            "adjective(\"好\"))],"
            "function(\"predicative\")))],adverbial([])),function(\"predicator\"))],\"predicator\"),"
            "preposition(\"\")),"
            "modify(\"predicator\"))]),comma(\",\"),noun(\"走\")]) | "},
           "",
           ""});
    // 的時候 arrives as one word. Unlike the 如果 frame, this one leaves the comma in the words, so it
    // comes out as a noun like 走.
    check("ph_parsing0_0",
          {"... 的時候: when",
           {noun("他"), verb("來"), {f_is_void, {"的", "of"}}, noun("時候")},
           {"他", "來", "的時候", ",", "走"},
           {"phrase_list([adverbial([adv(adv_clause(conjunction(\"when\"),adverbial([]),np2s([phrase(noun_"
            "phrase(adjs([],"
            "modify(\"他\")),noun(\"他\")),function(\"subject\"))],function(\"subject\")),vp2s([phrase(vp0("
            "advs([]),verbs("
            "[verb(\"來\"),adverb(\"\")],\"來\"),adverbial([])),function(\"predicator\"))],\"predicator\"),"
            "preposition(\"\")),"
            "modify(\"predicator\"))]),noun(\",\"),noun(\"走\")]) | "},
           "",
           ""});
}

TEST_F(FallbackSupport, SubjectContinuations) {
    // The term for the subject 他, which several answers below contain. `joined` splices it in,
    // since a string variable cannot stand among adjacent literals.
    const std::string he =
        "np2s([phrase(noun_phrase(adjs([],modify(\"他\")),noun(\"他\")),function(\"subject\"))],"
        "function(\"subject\"))";
    check(
        "ph_parsing0_c",
        {"時 after a time noun: at the time of",
         {noun("昨天", "a")},
         {"時", "走"},
         {"phrase_list([adverbial([adv(adv_p(preposition(\"在\"),np2s([phrase(noun_phrase(adjs([adj_phrase("
          "preposition("
          "\"\"),np2s([phrase(noun_phrase(adjs([],modify(\"昨天\")),noun(\"昨天\")),function(\"subject\"))],"
          "function("
          "\"subject\")),preposition(\"的\"))],modify(\"時候\")),noun(\"時候\")),function(\"Preposition "
          "Object\"))],"
          "function(\"Preposition Object\")),preposition(\"\")),modify(\"predicator\"))]),noun(\"走\")]) | "},
         "昨天",
         ""});
    // The rule itself recorded 時候 as a noun during the run. 昨天 is not listed because it was given
    // by its letters only. This has to be read before `check_all` sets up other facts.
    EXPECT_EQ(facts_of(f_is_noun), (std::vector<std::string>{"is_noun(\"時候\",\"time\")"}));
    // The last two cases differ only in the fact that 走 is a verb: with it a whole sentence is
    // formed, without it the subject stands alone and 走 becomes a noun.
    check_all(
        "ph_parsing0_c",
        {
            {"好 and an adjective: how",
             {{f_is_adjective, {"美", "beautiful"}}},
             {"好", "美", "啊"},
             {"phrase_list([predicative(adjs([adj_ph(advs([adverb(\"how\")]),adjective(\"美\"))],function("
              "\"predicative\"))),sentence(adverbial([]),np2s([phrase(noun_phrase(adjs([],modify(\"風景\")),"
              "noun("
              "\"風景\")),function(\"subject\"))],function(\"subject\")),vp2s([phrase(vp0(advs([]),verbs(["
              "verb(\"是\"),"
              "adverb(\"\")],\"是\"),adverbial([])),function(\"predicator\"))],\"predicator\"))]) | "},
             "風景",
             ""},
            {"a verb-phrase series",
             {verb("走")},
             {"走"},
             {joined({"phrase_list([sentence(adverbial([]),",
                      he,
                      ",vp2s([phrase(vp0(advs([]),verbs([verb(\"走\"),adverb(\"\")],\"走\"),adverbial([])),"
                      "function("
                      "\"predicator\"))],\"predicator\"))]) | "})},
             "他",
             ""},
            {"the subject alone before what follows",
             {},
             {"走"},
             {joined({"phrase_list([", he, ",noun(\"走\")]) | "})},
             "他",
             ""},
        });
    // 他 來 不 好: the 不 before the adjective is kept, "it is not good that he comes".
    check(
        "ph_sentence_c2",
        {"an adjective after the clause keeps its negation",
         {noun("他"), verb("來"), adverb("不"), {f_is_adjective, {"好", "good"}}},
         {"不", "好"},
         {joined(
             {"sentence(adverbial([]),np2s([phrase(noun_phrase(adjs([],modify(\"it\")),noun(\"it\")),"
              "function("
              "\"subject\"))],function(\"subject\")),vp2s([phrase(vp_pd(advs([]),verbs([auxiliary(\"\"),advs("
              "[]),"
              "verb(\"是\"),adverb(\"\")],\"是\"),[predicative(adjs([adj_ph(advs1([adverb(\"不\")]),"
              "adjective("
              "\"好\"))],function(\"predicative\")))],adverbial([adv(adv_clause(conjunction(\"that\"),"
              "adverbial([]),",
              he,
              ",vp2s([phrase(vp0(advs([]),verbs([verb(\"來\"),adverb(\"\")],\"來\"),adverbial([])),function("
              "\"predicator\"))],\"predicator\"),preposition(\"\")),modify(\"來\"))])),function("
              "\"predicator\"))],"
              "\"predicator\")) | "})},
         "他",
         "來"});
    // 將 來 的 is refused, but 將 來 followed by 了 passes, so the word after the verb decides. An empty
    // list fails.
    check_all("vp_prior_cond",
              {
                  {"缺乏 opens a verb phrase", {}, {"缺乏", "經驗"}, {yes}, "", ""},
                  {"將, a verb and 的 is an attribute", {verb("來")}, {"將", "來", "的"}, {}, "", ""},
                  {"將, a verb and more", {verb("來")}, {"將", "來", "了", "很", "多"}, {yes}, "", ""},
                  {"no words", {}, {}, {}, "", ""},
              });
}

}  // namespace
}  // namespace talmo
