// Whether the words end the input: nothing left, or only particles that add no English.
#include "parser/global_relations.h"
#include "parser/vocabulary.h"

namespace talmo::parser {

void define_end_tests() {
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

}  // namespace talmo::parser
