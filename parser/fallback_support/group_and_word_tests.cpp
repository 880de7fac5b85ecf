// Small tests of the fallback patterns: a verb group of prescription after a condition, a
// question word before a noun, more than a noun phrase after 是, a comma in an 有沒有 question,
// and a time clause that begins with 在.
#include "parser/fallback_support/fallback_support.h"

namespace talmo::parser::bCEP2 {
namespace {

void add_word_tests() {
    {
        Rules<decomma_cond> rules;
        auto [Verbs] = rules.arguments();
        TextVar A, Head;
        // 違反 規定 的 , 應當 罰款: "if ..., a fine shall be paid".
        rules.rule("an auxiliary of duty") = {
            Verbs == verbs(cons(auxiliary(A), _), _),
            member_0(A, {"應當", "應", "必須", "不得"}),
            commit,
        };
        rules.rule("a verb of following rules") = {
            Verbs == verbs(_, Head),
            member_0(Head, {"從其", "遵循", "遵守", "執行", "實施"}),
            commit,
        };
    }
    {
        Rules<quesition_adj> rules;
        auto [Word] = rules.arguments();
        rules.rule("哪 first") = {text_join("哪", _, Word), commit};
        rules.rule("什麼") = {member_0(Word, {"什麼", "什麼樣的"}), commit};
    }
    {
        Rules<check_np> rules;
        auto [Words] = rules.arguments();
        TextVar N;
        SenlistVar R;
        rules.rule("沒有") = {begins(Words, {"沒有"}, _), commit};
        rules.rule("an amount and 左右") = {
            Words == list({single(N), single("左右")}, R),
            has_noun_letter(N, 'b'),
            phrase_end_0(R),
            refuse(),
        };
        rules.rule("only a noun phrase") = {
            np0_0(_, "object", _, Words, R),
            phrase_end_0(R),
            refuse(),
        };
        rules.rule("more than a noun phrase") = {Words == Words};
    }
}

void add_vetoes() {
    {
        Rules<comma_conj_cons> rules;
        auto [Before, After] = rules.arguments();
        TextVar C;
        rules.rule("有沒有 ... , and a conjunction") = {
            begins(Before, {"有沒有"}, _),
            begins(After, {",", C}, _),
            is_conj(C, _),
            refuse(),
        };
        rules.rule("any other") = {Before == Before, After == After};
    }
    {
        Rules<zai_participle_cons> rules;
        auto [Words] = rules.arguments();
        SenlistVar R;
        rules.rule("在 first, maybe after an adverb") = {
            get_adverb_0(_, Words, R),
            begins(R, {"在"}, _),
            refuse(),
        };
        rules.rule("any other") = {Words == Words};
    }
}

}  // namespace

void define_group_and_word_tests() {
    add_word_tests();
    add_vetoes();
}

}  // namespace talmo::parser::bCEP2
