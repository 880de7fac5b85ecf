// The sentence corpus: set sentences and frames with their English templates, tried in this
// order. Where two rows can match the same words the more particular one stands first: 請 你 …
// 好 嗎 before 請 … 好 嗎, 我 … before any noun, one noun phrase ("is") before a list ("are").
#include "parser/driver/driver.h"

namespace talmo::parser::bCEP8 {
namespace {

// Shared by the three rows that greet an audience, so a greeting added here is accepted with 各位
// before it, with or without a comma, and with 各位 after it.
Term<Strlist> greetings() { return {"早上好", "晚上好", "午安", "早安", "下午好"}; }
// Stands after 請 in three frames. Their templates skip its position because "would you please"
// already says "you": in 可不可以 請 你 … items 1 to 3 give that text and number(4) is the verb phrase.
Term<Strlist> polite_you() { return {"你", "你們", "您", "您們"}; }

// One frame: the sequence of items to recognise and the English built from it. The two belong
// together, because the template refers to the pattern by position.
struct Row {
    // A label for the rule, not what is matched. It often shows one word for a whole set: the row
    // named 各位 早上好 takes 諸位 and 大家 too, while the two rows with a comma take only 各位 and 諸位.
    const char* name;
    // Every item takes up a position, commas and keys with empty English included, so adding or
    // removing one shifts the numbers in english.
    Term<SyntList> pattern;
    // number(n) is the pattern's nth item, counted from 1. In 沒有 … , 就 沒有 … the template takes 2
    // and 6, the noun phrases, and 3, the comma; 就 is item 4 and is named nowhere.
    Term<SyntList> english;
};

}  // namespace

void define_sentence_corpus() {
    Rules<corpus_0> rules;
    auto [Pattern, Template] = rules.arguments();

    // Some templates rest on the English held in a key: 人 都 到齊 了 嗎 has five items, yet its
    // template is number(3) alone, since 到齊 carries "is everybody here" for the whole sentence.
    const Row rows[] = {
        {"沒有 … , 就 沒有 …",
         {verb("沒有"), mark("nps"), comma(","), adverb("就"), verb("沒有"), mark("nps")},
         {eng("no"), number(2), number(3), eng("no"), number(6)}},
        {"各位 , 早上好",
         {constraint1_word("noun", {"各位", "諸位"}), comma(","), constraint1_word("noun", greetings())},
         {number(3), number(2), eng("Ladies and Gentlemen")}},
        {"各位 早上好",
         {constraint1_word("noun", {"各位", "諸位", "大家"}), constraint1_word("noun", greetings())},
         {eng("Ladies and Gentlemen"), eng(","), number(2)}},
        {"早上好 , 各位",
         {constraint1_word("noun", greetings()), comma(","), constraint1_word("noun", {"各位", "諸位"})},
         {number(1), number(2), eng("Ladies and Gentlemen")}},
        {"noun , adverb 請 verb phrase",
         {mark("noun"), comma(","), mark("adverb"), noun("請"), mark("vp")},
         {number(1), number(2), number(4), number(5), number(3)}},
        {"知道 了", {verb("知道"), adverb("了")}, {eng("I"), number(1)}},
        {"沒什麼", {key("沒什麼", "no matter")}, {number(1)}},
        {"大家 覺得 怎樣",
         {constraint1_word("noun", {"各位", "諸位", "大家", "你們", "你"}),
          constraint1_word("verb", {"覺得", "感覺", "感到"}),
          constraint1_word("conjunction", {"怎樣", "如何"})},
         {eng("how do you"), number(2), eng(","), number(1)}},
        {"也 有 怎麼也 翻不出 的",
         {adverb("也"),
          verb("有"),
          adverb("怎麼也"),
          constraint1_word("verb", {"翻不出", "翻不出來"}),
          key("的", "")},
         {eng("there are some sentences that can't be translated"), number(3)}},
        {"平常 … , 為什麼 …",
         {adverb("平常"), mark("nps"), comma(","), key("為什麼", "why"), mark("vp")},
         {number(1), number(2), number(3), number(4), number(5)}},
        {"那麼 可不可以 請 你 …",
         {constraint1_word("adverb", {"那麼"}),
          auxiliary("可不可以"),
          noun("請"),
          constraint1_word("noun", polite_you()),
          mark("vp")},
         {number(1), eng("would you please"), number(5)}},
        {"可不可以 請 你 …",
         {auxiliary("可不可以"), noun("請"), constraint1_word("noun", polite_you()), mark("vp")},
         {eng("would you please"), number(4)}},
        {"請 你 … 好 嗎",
         {noun("請"), constraint1_word("noun", polite_you()), mark("vp"), key("好", ""), key("嗎", "")},
         {eng("would you please"), number(3)}},
        {"我 … 好 嗎",
         {noun("我"), mark("vp"), key("好", ""), key("嗎", "")},
         {eng("may"), number(1), number(2)}},
        {"請 … 好 嗎",
         {noun("請"), mark("vp"), key("好", ""), key("嗎", "")},
         {eng("would you please"), number(2)}},
        {"noun … 好 嗎",
         {constraint0_word("noun", {"請"}), mark("vp"), key("好", ""), key("嗎", "")},
         {eng("shall"), number(1), number(2)}},
        {"人 都 到齊 了 嗎",
         {noun("人"), adverb("都"), key("到齊", "is everybody here"), adverb("了"), adverb("嗎")},
         {number(3)}},
        {"沒有 , 還 沒 到齊",
         {key("沒有", "no"), comma(","), adverb("還"), verb("沒"), key("到齊", "not everyone's here")},
         {number(1), number(2), number(5)}},
        {"… 在 … 的 什麼地方",
         {mark("np"), preposition("在"), constraint_nps("np", 'm'), key("的", "of"), conjunction("什麼地方")},
         {eng("in which place"), number(4), eng("the"), number(3), eng("is"), eng("the"), number(1)}},
        {"… 在 什麼地方",
         {mark("np"), key("在", ""), conjunction("什麼地方")},
         {number(3), eng("is"), eng("the"), number(1)}},
        {"您 看 怎麼樣",
         {constraint1_word("noun", {"您", "你", "您們", "你們"}), verb("看"), key("怎麼樣", "how is that")},
         {number(3)}},
        {"… 是 多少",
         {mark("np"), constraint1_word("verb", {"是", "有"}), key("多少", "how much")},
         {number(3), eng("is"), number(1)}},
        {"把 a person adjective 的",
         {key("把", "how"), constraint_nps("np", 'u'), mark("adjective"), key("的", "")},
         {number(1), number(3), number(2), eng("is")}},
        {"把 persons adjective 的",
         {key("把", "how"), constraint_nps("nps", 'u'), mark("adjective"), key("的", "")},
         {number(1), number(3), number(2), eng("are")}},
        {"不客氣", {noun("不客氣")}, {eng("you are welcome")}},
        {"不用 謝", {verb("不用"), key("謝", "")}, {eng("you are welcome")}},
        {"等 … 要 多長時間",
         {key("等", ""), mark("noun"), constraint1_word("verb", {"要", "需要"}), key("多長時間", "")},
         {eng("How long does it take to wait for "), number(2)}},
    };
    // Rules are added in table order, so moving a row changes which frame is tried first. The
    // pattern is compared before the template is given, and no row commits, so a match does not by
    // itself shut out the rows below it.
    for (const Row& row : rows) rules.rule(row.name) = {Pattern == row.pattern, Template == row.english};
}

}  // namespace talmo::parser::bCEP8
