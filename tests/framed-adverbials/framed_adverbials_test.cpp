// The adverbial phrase patterns over small sets of dictionary facts. Each answer is written
// "Advs | words left", in the order get_adv_phs1 gives them.
#include "tests/framed-adverbials/fixture.h"

namespace talmo::testing {
namespace {

using FramedAdverbials = FramedAdverbialRules;

std::string q(std::string_view text) { return "\"" + std::string(text) + "\""; }
std::string call(std::string_view name, std::initializer_list<std::string> args) {
    std::string out = std::string(name) + "(";
    bool first = true;
    for (const std::string& arg : args) {
        out += (first ? "" : ",") + arg;
        first = false;
    }
    return out + ")";
}
std::string list(std::initializer_list<std::string> items) {
    std::string out = "[";
    bool first = true;
    for (const std::string& item : items) {
        out += (first ? "" : ",") + item;
        first = false;
    }
    return out + "]";
}
std::string fn(std::string_view role) { return call("function", {q(role)}); }
std::string pobj_noun(std::string_view noun) {
    return call("np2s",
                {list({call("phrase",
                            {call("noun_phrase",
                                  {call("adjs", {"[]", call("modify", {q(noun)})}), call("noun", {q(noun)})}),
                             fn("Preposition Object")})}),
                 fn("Preposition Object")});
}
std::string prep_phrase(std::string_view open, const std::string& object, std::string_view close) {
    return call("adv_p", {call("preposition", {q(open)}), object, call("preposition", {q(close)})});
}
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
         {answer(
             advs({prep_phrase("from", pobj_noun("1999"), ""), prep_phrase("to", pobj_noun("2005"), "")}))}},
        {"a year before 1600", {}, {"1599", "到", "2005"}, {}},
        {"a year after 2600", {}, {"1999", "到", "2601"}, {}},
    });
}

TEST_F(FramedAdverbials, ComparedWith) {
    check_all({
        {"與 ... 相比: the comma after 相比 is taken, then 與 and a noun phrase alone",
         {preposition_word("相比"), noun("去年")},
         {"與", "去年", "相比", ",", "增加"},
         {answer(advs({prep_phrase("與", pobj_noun("去年"), "相比")}), "增加"),
          answer(advs({prep_phrase("與", pobj_noun("去年"), "")}), "相比 , 增加")}},
    });
}

TEST_F(FramedAdverbials, GeneralPrepositionalPhrase) {
    check_all({
        {"在 家裡",
         {preposition_word("在"), noun("家裡"), verb("看書")},
         {"在", "家裡", "看書"},
         {answer(advs({prep_phrase("在", pobj_noun("家裡"), "")}), "看書")}},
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
         {answer(advs({prep_phrase("with", pobj_noun("3-1"), "")}), "取勝")}},
        {"not a score", {noun("3:1")}, {"3:1", "取勝"}, {}},
        {"比 原來: the adverb and the verb stay",
         {adverb_word("更"), verb("好")},
         {"比", "原來", "更", "好"},
         {answer(advs({call("adverb", {q("than original")})}), "更 好")}},
    });
}

}  // namespace
}  // namespace talmo::testing
