// The first rules of the phrase-by-phrase analysis: words that end the input give no items, and a
// question closed by 沒有 is read without it. The other opening rules, greetings, set phrases and
// frames follow them.
#include "parser/fallback/fallback.h"

namespace talmo::parser::bCEP2 {

void add_end_of_words(Rules<ph_parsing0_0> rules) {
    auto [Words, Items] = rules.arguments();
    SenlistVar Before;
    SyntVar Predicate;
    TextVar V;
    // Nothing left, or only 者 and 的, perhaps closed by 嗎: no items, and no later rule.
    rules.rule("end of the words") = {end_0(Words), commit, Items == nil};
    // 你 看過 這 本 書 沒有?: the words before 沒有, read as a question that they begin, as with 嗎:
    // "have you read this book?". The question keeps a verb of its own that is no denial, and no
    // comma stands between it and 沒有 (你 有 錢 , 我 沒有 ?: the 沒有 is my own).
    rules.rule("question closed by 沒有") = {
        once({is_question(), closing_meiyou_0(Words, Before), !mentions_0(Before, ",")}),
        ph_parsing0_0(Before, Items),
        Items == cons<SyntList>(sentence4(conjunction(""), _, _, Predicate), _),
        get_verb_0(Predicate, V),
        !in_list(V, {"沒有", "沒", "有沒有"}),
        commit,
    };
}

}  // namespace talmo::parser::bCEP2
