// What follows a verb phrase, over facts that each case sets up in the frame of frame.cpp: the
// refusals and stops of the adverbial after the verb, directional complements and the readings
// they record, a few verb-keyed complements (one of them declining a negated verb group), where
// a clause may end, and the passive conditions. Every case lists all answers in the order the
// rules give them, each written "Result | the words left".
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/relation_table.h"

namespace talmo {
// Checks the readings after a verb by running named rules over small tables and comparing the
// printed answers. A row gives its title, dictionary facts, words, expected answers and two
// arguments. The relation name picks a rule of `answers` in frame.cpp, which decides what the two
// arguments mean, mostly verb and then role or subject. An empty expected list means that the
// relation fails. Where a rule also records facts, `facts_of` looks at them straight after the
// `check` that made it run.
extern const Program post_verbal_program;

namespace {

using testing::Given;

// With letters, only the noun_property0 fact is made and no is_noun fact, so the frame's noun
// phrase readers do not take such a word as a noun.
Given noun(std::string w, std::string letters = "") {
    return letters.empty() ? Given{f_is_noun, {w, "n"}} : Given{f_noun_property0, {w, letters}};
}
// The second field is a filler that the frame's readers ignore. In the `facts_of` lists it tells a
// fact of the case from one a rule recorded, such as "try".
Given verb(std::string w) { return {f_is_verb, {w, "v"}}; }
// Gives letters only, which the frame looks up for class "verb" but not "verbvt". The word does
// not become readable as a verb.
Given verb_letters(std::string w, std::string letters) { return {f_vi_property0, {w, letters}}; }
Given adverb(std::string w) { return {f_is_adverb, {w, "adv"}}; }
Given conj(std::string w) { return {f_is_conj, {w, "c"}}; }
Given conj_letters(std::string w, std::string letters) { return {f_conj_property0, {w, letters}}; }
Given preposition(std::string w) { return {f_is_preposition, {w, "p"}}; }

// Dictionary facts do not carry over from one `check` to the next: after the 良好 case the adverb
// list no longer holds 進來.
class PostVerbal : public testing::RelationTable {
protected:
    // Each case runs over the work facts that the cases before it left.
    PostVerbal() : RelationTable(post_verbal_program) { keep_work_facts = true; }
};

// Printed for a relation that only succeeds or fails. It has no " | " part because such a test
// hands back no remaining words.
const std::string yes = "yes";

// A refusal gives no answer, while a stop gives one empty adverbial with the words untouched. A
// single expected answer also proves that retrying does not add the default a second time. 估計 and
// 什麼時候 refuse as the first of the words, 謝謝 stops as the verb itself.
TEST_F(PostVerbal, RefusalsStopsAndDefault) {
    check_all(
        "vp1_adverbialz_0",
        {
            {"no words: the empty adverbial and nothing more",
             {},
             {},
             {"adverbial([]) | "},
             "走",
             "predicator"},
            {"a verb of estimating refuses the call", {noun("他")}, {"估計", "他"}, {}, "走", "predicator"},
            {"comma and 但 stop at once",
             {noun("他")},
             {",", "但", "他", "走"},
             {"adverbial([]) | , 但 他 走"},
             "走",
             "predicator"},
            {"什麼時候 refuses the call", {}, {"什麼時候"}, {}, "去", "predicator"},
            {"after 謝謝 nothing is read, also on retry",
             {noun("你")},
             {"你"},
             {"adverbial([]) | 你"},
             "謝謝",
             "predicator"},
            {"去 at the end is consumed with a following 了",
             {},
             {"去", "了"},
             {"adverbial([]) | "},
             "回",
             "predicator"},
        });
}

// These complements leave the default open: the reading comes first, then the empty adverbial with
// all the words still unread.
TEST_F(PostVerbal, ComplementsWithTheirEnglish) {
    // 走 了 進來: the particle is put in front of the dictionary readings of 進來.
    check("vp1_adverbialz_0",
          {"了 and a directional complement",
           {verb_letters("走", "I")},
           {"了", "進來"},
           {"adverbial([adv(adverb(\"進來\"),modify(\"走\"))]) | ", "adverbial([]) | 了 進來"},
           "走",
           "predicator"});
    EXPECT_EQ(facts_of(f_is_adverb), (std::vector<std::string>{"is_adverb(\"進來\",\"in\")"}));

    check("vp1_adverbialz_0",
          {"運轉 良好 well",
           {adverb("良好")},
           {"良好"},
           {"adverbial([adv(adverb(\"良好\"),modify(\"運轉\"))]) | ", "adverbial([]) | 良好"},
           "運轉",
           "predicator"});
    // "well" must stand before the "adv" that the case set up, since the list is compared in
    // order.
    EXPECT_EQ(facts_of(f_is_adverb),
              (std::vector<std::string>{"is_adverb(\"良好\",\"well\")", "is_adverb(\"良好\",\"adv\")"}));

    // 好 and 吧 become one adverb, and the comma stays in the tree. "Verb" in modify is literal
    // text, not the verb 來.
    check("vp1_adverbialz_0",
          {"comma, 好 吧: OK",
           {},
           {",", "好", "吧"},
           {"adverbial([comma(\",\"),adv(adverb(\"好吧\"),modify(\"Verb\"))]) | ", "adverbial([]) | , 好 吧"},
           "來",
           "predicator"});
    // The case sets up no facts, so both the English and the letters of the joined word come from
    // the rule.
    EXPECT_EQ(facts_of(f_is_adverb), (std::vector<std::string>{"is_adverb(\"好吧\",\"OK\")"}));
    EXPECT_EQ(facts_of(f_adv_property0), (std::vector<std::string>{"adv_property0(\"好吧\",\"abK\")"}));
}

TEST_F(PostVerbal, VerbKeyedComplements) {
    check("adv_vp1",
          {"做 錯 了: wrong",
           {},
           {"錯", "了"},
           {"phrase(vp0(advs([]),verbs([verb(\"做\"),adverb(\"\")],\"做\"),adverbial([adv(adverb(\"wrong\"),"
            "modify("
            "\"做\"))])),function(\"predicator\")) | "},
           "做",
           "他"});
    // The first 想 is the verb argument, so the words hold only the second 想 and 看. The result has
    // 試 as its main verb and moves 想 into an infinitive that is its object.
    check("adv_vp1",
          {"想 想 看: try to think",
           {verb("想"), verb("看")},
           {"想", "看"},
           {"phrase(vp1(advs([]),verbs([verb(\"試\")],\"試\"),np2s([infinitive(vp2s([phrase(vp0(advs([]),"
            "verbs([verb("
            "\"想\"),adverb(\"\")],\"想\"),adverbial([])),function(\"inf_predicator\"))],\"inf_predicator\"),"
            "function("
            "\"object\"))],function(\"object\")),adverbial([])),function(\"predicator\")) | "},
           "想",
           "他"});
    EXPECT_EQ(facts_of(f_is_verb),
              (std::vector<std::string>{
                  "is_verb(\"想\",\"v\")", "is_verb(\"看\",\"v\")", "is_verb(\"試\",\"try\")"}));

    // 受到 大家 的 歡迎 is "is welcomed by everybody"; with 沒有 in the group the rule declines
    // rather than lose the negation.
    const std::vector<Given> welcome{noun("大家"), verb("受到")};
    // The agent 大家 needs its noun fact to be read, but 歡迎 has no verb fact: the rule matches the
    // word itself and makes it the passive verb.
    check(
        "adv_vp1",
        {"受到 ... 歡迎",
         welcome,
         {"大家", "的", "歡迎"},
         {"phrase(passive_voice(auxiliary(\"是\"),advs([]),verbs([verb(\"歡迎\")],\"歡迎\"),adverbial([adv("
          "adv_p("
          "preposition(\"by \"),np2s([phrase(noun_phrase(adjs([],modify(\"大家\")),noun(\"大家\")),function("
          "\"Preposition Object\"))],function(\"Preposition "
          "Object\")),preposition(\"\")),modify(\"歡迎\"))])),"
          "function(\"predicator\")) | "},
         "受到",
         "他"});
    // Facts and words equal those of the case above, so only 沒有 in the verb group can make the
    // difference. The empty list also shows that no other rule of adv_vp1 takes these words.
    check("adv_vp1 negated",
          {"沒有 受到 ... 歡迎 declines", welcome, {"大家", "的", "歡迎"}, {}, "受到", "他"});
}

TEST_F(PostVerbal, WhereAClauseMayEnd) {
    // 他 may follow 走 but not 發現, so the other rows use 發現 to show that the words themselves permit
    // the end.
    check_all("sentence_c_end_0",
              {
                  {"the end of the words", {}, {}, {yes}, "發現", ""},
                  {"a place word", {}, {"這裡", "很"}, {yes}, "發現", ""},
                  {"most verbs end a clause anywhere", {noun("他")}, {"他"}, {yes}, "走", ""},
                  {"發現 before a noun is left to other rules", {noun("他")}, {"他"}, {}, "發現", ""},
                  {"中 的 and a quotation mark", {}, {"中", "的", "\""}, {yes}, "發現", ""},
                  {"中 的 and another word", {noun("書")}, {"中", "的", "書"}, {}, "發現", ""},
                  {"使", {}, {"使", "他"}, {yes}, "發現", ""},
                  {"a conjunction of feature a and 是否",
                   {conj_letters("不知", "a")},
                   {"不知", "是否"},
                   {yes},
                   "發現",
                   ""},
                  {"a verb phrase follows", {verb("看")}, {"看"}, {yes}, "發現", ""},
              });
}

TEST_F(PostVerbal, PassiveConditionsAndWordLists) {
    // The words are empty because this rule does not read them. 石頭 passes through letter x, which
    // makes the frame's subject_constraint_0 fail; 問題 lacks that letter, so its yes must come from
    // another condition.
    check_all("passive_cond_0",
              {
                  {"解決 after a problem", {noun("問題", "g")}, {}, {yes}, "解決", "問題"},
                  {"a subject that cannot do it", {noun("石頭", "x")}, {}, {yes}, "走", "石頭"},
                  {"a subject that can", {noun("他")}, {}, {}, "走", "他"},
              });
    // The frame builds the agent 被 警察 itself, so the preposition fact is all that differs between
    // the rows.
    check_all("passive_cond_0 agent",
              {
                  {"被 before the verb", {preposition("被")}, {}, {yes}, "抓", "他"},
                  {"被 not read as a preposition", {}, {}, {}, "抓", "他"},
              });
    // Without a conjunction the relation still succeeds, with an empty one and no word consumed.
    check_all("clause_conj_0",
              {
                  {"a conjunction", {conj("因為")}, {"因為", "他"}, {"conjunction(\"因為\") | 他"}, "", ""},
                  {"none", {}, {"他"}, {"conjunction(\"\") | 他"}, "", ""},
              });
    check_all("rid_of_suan_0",
              {
                  {"算 dropped", {}, {"算", "好"}, {"好"}, "", ""},
                  {"nothing to drop", {}, {"好"}, {"好"}, "", ""},
              });
}

}  // namespace
}  // namespace talmo
