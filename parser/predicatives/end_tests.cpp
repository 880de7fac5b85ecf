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

// 你 去 沒有 ?: "did you go", read as 你 去 了 嗎 is: "have you gone?". A verb that already says
// when (了, 過, 著, 正在, 明天 ...), a modal, the verbs of a state (是, 有, 在, 知道 ...) and of a wish (想,
// 要
// ...) keep their own reading: 你 有 錢 沒有 asks whether you have money now.
void add_happened_before_meiyou() {
    Rules<happened_before_meiyou_0> rules;
    auto [Predicate, Before, Happened] = rules.arguments();
    SenlistVar Front, Back;
    TextVar V, Later;
    rules.rule("了 after the bare verb") = {
        get_verb_0(Predicate, V),
        !in_list(V, {"是",   "有",   "在",   "像",   "姓",   "叫",   "等於", "屬於", "想", "要",    "需要",
                     "希望", "願意", "打算", "知道", "認識", "喜歡", "愛",   "沒有", "沒", "有沒有"}),
        !is_auxiliary(V, _),
        !mentions_0(Before, "了"),
        !mentions_0(Before, "過"),
        !mentions_0(Before, "著"),
        !mentions_0(Before, "正在"),
        !all({member1_2(Later, {"明天", "後天", "明年", "將來", "以後", "下次"}), mentions_0(Before, Later)}),
        searchkey1_0(Before, V, Front, Back),
        join_lists<Sen>(Front, cons(single(V), cons(single("了"), Back)), Happened),
    };
}

// 你 去 學校 了 沒有?: the 了 that closes the clause is said at the verb, as in 你 去 了 學校.
void add_bare_before_meiyou() {
    {
        Rules<bare_before_meiyou_0> rules;
        auto [Before, Bare] = rules.arguments();
        rules.rule("a closing 了 dropped") = {before_final_le_0(Before, Bare), commit};
        rules.rule("as they are") = {Bare == Before};
    }
    {
        Rules<before_final_le_0> rules;
        auto [Words, Front] = rules.arguments();
        SenVar Item;
        SenlistVar Rest, Inner;
        rules.rule("the last word") = {Words == cons(single("了"), nil), commit, Front == nil};
        rules.rule("further on") = {
            Words == cons(Item, Rest),
            Rest != nil,
            before_final_le_0(Rest, Inner),
            Front == cons(Item, Inner),
        };
    }
}

}  // namespace

void define_end_tests() {
    add_end();
    add_closing_meiyou();
    add_happened_before_meiyou();
    add_bare_before_meiyou();
}

}  // namespace talmo::parser
