// The adverbial phrase patterns over small sets of dictionary facts. Each answer is written
// "Advs | words left", in the order get_adv_phs1 gives them.
#include "tests/framed-adverbials/fixture.h"

namespace talmo::testing {
namespace {

using FramedAdverbials = FramedAdverbialRules;

std::string pobj_noun(std::string_view noun) { return one_noun_list(noun, "Preposition Object"); }
std::string advs(std::initializer_list<std::string> items) { return call("advs", {list(items)}); }
std::string answer(const std::string& items, std::string_view left = "") {
    return items + " | " + std::string(left);
}

TEST_F(FramedAdverbials, NoAdverbialBeforeTheseWords) {
    check_all({{"正在", {}, {"正在", "學習"}, {answer("advs([])", "正在 學習")}}});
}

TEST_F(FramedAdverbials, YearRange) {
    check_all({
        {"1999 到 2005 年",
         {},
         {"1999", "到", "2005", "年"},
         {answer(advs({framed_adverbial("from", pobj_noun("1999"), ""),
                       framed_adverbial("to", pobj_noun("2005"), "")}))}},
        {"a year before 1600", {}, {"1599", "到", "2005"}, {}},
        {"a year after 2600", {}, {"1999", "到", "2601"}, {}},
    });
}

TEST_F(FramedAdverbials, ComparedWith) {
    check_all({
        {"與 ... 相比: the comma after 相比 is taken, then 與 and a noun phrase alone",
         {preposition_word("相比"), noun("去年")},
         {"與", "去年", "相比", ",", "增加"},
         {answer(advs({framed_adverbial("與", pobj_noun("去年"), "相比")}), "增加"),
          answer(advs({framed_adverbial("與", pobj_noun("去年"), "")}), "相比 , 增加")}},
    });
}

// 對 subject verb 什麼: the verb read after the subject must be the last word before 什麼, so a
// doubled verb is read and a verb followed by another word is not.
TEST_F(FramedAdverbials, WhatTheSubjectDoes) {
    auto what_done = [](std::string_view verb) {
        std::string subject = call(
            "np2s",
            {list({call("phrase",
                        {call("noun_phrase",
                              {call("adjs", {"[]", call("modify", {q("學生")})}), call("noun", {q("學生")})}),
                         fn("subject")})}),
             fn("subject")});
        std::string group = call("verbs", {list({call("verb", {q(verb)})}), q(verb)});
        std::string predicate =
            call("phrase", {call("vp0", {"advs([])", group, "adverbial([])"}), fn("predicator")});
        std::string object =
            call("np2s",
                 {list({call("phrase_list", {list({call("noun", {q("什麼")}), subject, predicate})})}),
                  fn("Preposition Object")});
        return answer(advs({framed_adverbial("對", object, "")}), "好");
    };
    std::vector<Given> known{noun("學生"), verb("說"), verb("做"), noun("什麼")};
    check_all({
        {"one verb", known, {"對", "學生", "說", "什麼", "好"}, {what_done("說")}},
        {"a doubled verb", known, {"對", "學生", "說", "說", "什麼", "好"}, {what_done("說")}},
        {"a verb and another", known, {"對", "學生", "說", "做", "什麼", "好"}, {}},
    });
}

// 給 小偷 偷 了: 給 is read as 被 "by", and the English "by" is recorded once although the
// transitive reading of 偷, given twice, lets the pattern succeed twice. The sentence has no 被 of
// its own, so the passive auxiliary that the agent brings into the verb group needs its English
// "be" recorded too, or it would come out as the Chinese word.
TEST_F(FramedAdverbials, AgentOfGeiRecordsByOnce) {
    const std::string by_thief = answer(advs({framed_adverbial("被", pobj_noun("小偷"), "")}), "偷 了");
    const Case c{"給 person, transitive verb 了",
                 {noun("小偷"), noun_letters("小偷", "u"), transitive("偷"), transitive("偷")},
                 {"給", "小偷", "偷", "了"},
                 {}};
    EXPECT_EQ(answers(c), (std::vector<std::string>{by_thief, by_thief}));
    EXPECT_EQ(facts_of(f_is_preposition), std::vector<std::string>{R"(is_preposition("被","by"))"});
    EXPECT_EQ(facts_of(f_is_auxiliary), std::vector<std::string>{R"(is_auxiliary("被","be"))"});
}

TEST_F(FramedAdverbials, GeneralPrepositionalPhrase) {
    check_all({
        {"在 家裡",
         {preposition_word("在"), noun("家裡"), verb("看書")},
         {"在", "家裡", "看書"},
         {answer(advs({framed_adverbial("在", pobj_noun("家裡"), "")}), "看書")}},
    });
}

TEST_F(FramedAdverbials, SetExpressions) {
    check_all({
        {"還有 is 還 and 有, and nothing else is tried",
         {adverb_word("還有")},
         {"還有", "錢"},
         {answer(advs({call("adverb", {q("還")})}), "有 錢")}},
        {"a score",
         {noun("3-1")},
         {"3-1", "取勝"},
         {answer(advs({framed_adverbial("with", pobj_noun("3-1"), "")}), "取勝")}},
        {"not a score", {noun("3:1")}, {"3:1", "取勝"}, {}},
        {"比 原來: the adverb and the verb stay",
         {adverb_word("更"), verb("好")},
         {"比", "原來", "更", "好"},
         {answer(advs({call("adverb", {q("than original")})}), "更 好")}},
    });
}

}  // namespace
}  // namespace talmo::testing
