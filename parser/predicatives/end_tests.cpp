// Whether the words end the input: nothing left, or only particles that add no English; and the
// 沒有 that closes a yes-no question.
#include "parser/global_relations.h"
#include "parser/vocabulary.h"

namespace talmo::parser {
namespace {

void add_end() {
    Rules<end_0> rules;
    rules.stand_in(StandIn::replaces, "parser/recognisers/leading_words.native.cpp");
    auto [Words] = rules.arguments();
    SenlistVar After;
    TextVar W;
    rules.rule("no words") = {Words == nil};
    // 者 and 的 at the end: 讀書的 ... 者.
    rules.rule("者 or 的") = {
        Words == cons(single(W), After), in_list(W, {"者", "的"}), commit, end_0(After)};
    rules.rule("a closing 嗎 or 呢") = {Words == cons(single(W), nil), in_list(W, {"嗎", "呢"})};
}

// 你 看過 這 本 書 沒有 ?: the 沒有 asks whether it happened, as 嗎 would. After 都, 也 or 還 it
// is the verb itself (他 也 沒有 ? "doesn't he have any either?"), and so it is after a comma.
void add_closing_meiyou() {
    Rules<closing_meiyou_0> rules;
    auto [Words, Before] = rules.arguments();
    SenVar Item;
    SenlistVar Rest, Front;
    TextVar W, Last;
    rules.rule("the word before the last") = {
        Words == list<Senlist>({single(Last), single(W)}, nil),
        in_list(W, {"沒有", "沒"}),
        commit,
        !in_list(Last,
                 {",",
                  "都",
                  "也",
                  "還",
                  "並",
                  "從來",
                  "根本",
                  "又",
                  "就",
                  "才",
                  "卻",
                  "仍",
                  "仍然",
                  "還是",
                  "是否"}),
        Before == list<Senlist>({single(Last)}, nil),
    };
    rules.rule("further on") = {
        Words == cons(Item, Rest),
        Rest != nil,
        closing_meiyou_0(Rest, Front),
        Before == cons(Item, Front),
    };
}

}  // namespace

void define_end_tests() {
    add_end();
    add_closing_meiyou();
}

}  // namespace talmo::parser
