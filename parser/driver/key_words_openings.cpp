// The key-word splitting, first part: greetings, interjections and set openings, 請問, tag
// questions, lists with 如, commas, 以便, 請來, 預計 and 估計.
#include "parser/driver/key_words.h"

namespace talmo::parser::bCEP0 {
namespace {

// Each rule here matches a fixed pattern at the front of the word list, puts out its English or
// tree items, and hands the remaining words back to ph_parsing1, so the item list grows front
// first until no words remain. The two groups of rules share that shape, though a few rules in the
// second must use up the whole list instead. Where a rule commits before the recursive call, a
// failure further on is final for those words; where it commits later or not at all, the rules
// below it still get their turn. The order of the rules therefore decides which reading wins.
Term<Strlist> you() { return {"你", "您"}; }

}  // namespace

void add_openings(Rules<ph_parsing1> rules) {
    auto [Words, Items] = rules.arguments();
    TextVar A, B, Head;
    SenlistVar Rest, Before, After;
    SyntVar NP;
    SyntListVar Following;

    // Ends the recursion: the rules below pass on what they leave, and the list of items is closed
    // here with nil.
    rules.rule("nothing left") = {
        end_0(Words),
        commit,
        Items == nil,
    };
    // 餵 , 你 好 , 有 人 嗎 ...: "hello, there is ...".
    rules.rule("hello, there is") = {
        Words == list({single("餵"), single(","), single(B), single("好"), single(",")}, Rest),
        in_list(B, you()),
        searchkeystr1_0(Rest, ",", Before, After),
        np_0(NP, "pd_object", Head, Before, nil),
        replaced_by_dic_0("noun", Head, 'l', nil),
        commit,
        ph_parsing1(After, Following),
        Items == list({eng("hello"), comma(","), eng("there is"), NP, comma(",")}, Following),
    };
    // 請問 is used up without an item of its own, so the request appears once, as 勞駕. Rest begins
    // after 請問 and does not reach the 請問 rules below.
    rules.rule("勞駕 , 請問") = {
        Words == list({single("勞駕"), single(","), single("請問")}, Rest),
        ph_parsing1(Rest, Following),
        Items == list({adverb("勞駕"), comma(",")}, Following),
    };
    // Must stay below "hello, there is", which starts with the same five words but needs a noun
    // phrase up to the next comma. This rule commits on the greeting alone and, placed first,
    // would shut the longer one out.
    rules.rule("餵 , 你 好 ,") = {
        Words == list({single(A), single(","), single(B), single("好"), single(",")}, Rest),
        in_list(A, {"餵", "嘿"}),
        in_list(B, you()),
        commit,
        ph_parsing1(Rest, Following),
        Items == list({eng("hello"), comma(",")}, Following),
    };
    rules.rule("你 好 ,") = {
        Words == list({single(A), single("好"), single(",")}, Rest),
        in_list(A, you()),
        commit,
        ph_parsing1(Rest, Following),
        Items == list({eng("hello"), comma(",")}, Following),
    };
    // The list has no tail here, so the greeting must be the whole of what is left; 你 好 followed
    // by further words does not match.
    rules.rule("你 好") = {
        Words == Term<Senlist>{single(A), single("好")},
        in_list(A, you()),
        commit,
        Items == Term<SyntList>{eng("hello")},
    };
    // 為什麼 is only looked at, then put back in front of Rest. 那 為什麼 他 不 來 gives "then," and the
    // recursion reads 為什麼 他 不 來 with its question word intact.
    rules.rule("那 為什麼") = {
        Words == list({single("那"), single("為什麼")}, Rest),
        ph_parsing1(cons(single("為什麼"), Rest), Following),
        Items == list({eng("then"), comma(",")}, Following),
    };
    // The comma is part of the pattern, so 還 可以 directly before a verb is not taken for this
    // remark.
    rules.rule("還 不錯 ,") = {
        Words == list({single("還"), single(A), single(",")}, Rest),
        in_list(A, {"可以", "行", "不錯"}),
        ph_parsing1(Rest, Following),
        Items == list({eng("not too bad"), comma(",")}, Following),
    };
    // The item carries the matched word itself, unlike the rule for 看 and 瞧, which writes one
    // English word for both.
    rules.rule("是啊 ,") = {
        Words == list({single(A), single(",")}, Rest),
        in_list(A, {"是啊", "是呀"}),
        ph_parsing1(Rest, Following),
        Items == list({adverb(A), comma(",")}, Following),
    };
    rules.rule("看 ,") = {
        Words == list({single(A), single(",")}, Rest),
        in_list(A, {"看", "瞧"}),
        ph_parsing1(Rest, Following),
        Items == list({eng("look"), comma(",")}, Following),
    };
    rules.rule("注意 ,") = {
        Words == list({single(A), single(",")}, Rest),
        in_list(A, {"注意", "聽"}),
        ph_parsing1(Rest, Following),
        Items == list({verb(A), comma(",")}, Following),
    };
    // 請問 先生 , ...?: the person addressed, then the question.
    rules.rule("請問 a person") = {
        Words == cons(single("請問"), Rest),
        withmark("?"),
        once({
            simple_np_0(NP, Head, "subject", Rest, After),
            replaced_by_dic_0("noun", Head, 'u', nil),
        }),
        After != nil,
        ph_parsing1(After, Following),
        Items == list({NP, comma(",")}, Following),
    };
    // The rule for a person addressed is tried first and does not commit, so if its reading fails
    // later on, 請問 alone is still tried here. Both need the question mark, and both put out a
    // comma of their own.
    rules.rule("請問") = {
        Words == cons(single("請問"), Rest),
        withmark("?"),
        get_comma_0(Rest, After),
        ph_parsing1(After, Following),
        Items == list({adverb("請問"), comma(",")}, Following),
    };
}

void add_questions_and_commas(Rules<ph_parsing1> rules) {
    auto [Words, Items] = rules.arguments();
    TextVar Head, Question, Expected;
    SenlistVar Rest, Before, After, R1, R2;
    SyntVar Adverbial, NP, VP, NPs, Sentence;
    SyntListVar Following, Statement;

    // 你 是 學生 , 是 不 是?: "..., right".
    rules.rule("tag question 是 不 是") = {
        withmark("?"),
        is_verb("是", _),
        is_adverb("不", _),
        once({
            searchkey1_0(Words, ",是", Before, After),
            After == Term<Senlist>{single("不"), single("是")},
        }),
        adverbialh_0(Adverbial, "adverbial", "predicator", Before, R1),
        nps0_0(NP, Head, "subject", R1, R2),
        adv_VPS_0(VP, _, Head, "predicator", R2, nil),
        Items == Term<SyntList>{sentence(Adverbial, NP, VP), comma(","), eng("right")},
    };
    // Here the tag is 對 plus the single adjective 不對, where 是 不 是 is three words. For 你 是 學生 , 對
    // 不對 the search leaves 你 是 學生 in Before and 不對 in After; the nil says that nothing may follow
    // the tag. Before must then be used up completely by adverbials, subject and verb phrase.
    rules.rule("tag question 對 不對") = {
        withmark("?"),
        is_preposition("對", _),
        is_adjective("不對", _),
        once({
            searchkey1_0(Words, ",對", Before, After),
            adjective_0("不對", After, nil),
        }),
        adverbialh_0(Adverbial, "adverbial", "predicator", Before, R1),
        nps0_0(NP, Head, "subject", R1, R2),
        adv_VPS_0(VP, _, Head, "predicator", R2, nil),
        Items == Term<SyntList>{sentence(Adverbial, NP, VP), comma(","), eng("right")},
    };
    // The list has to run to the last word. If anything is left over, the rule fails and 如 stays
    // open to other readings.
    rules.rule("如 and a list") = {
        Words == cons(single("如"), Rest),
        nps_0(NPs, _, "subject", Rest, nil),
        Items == Term<SyntList>{eng("such as"), NPs},
    };
    // Stands above the plain comma rule, which commits on a leading comma and would leave 而且 to be
    // read separately.
    rules.rule(", 而且") = {
        Words == list({single(","), single("而且")}, Rest),
        commit,
        ph_parsing1(Rest, Following),
        Items == list({comma(","), eng("and")}, Following),
    };
    // , "...": the quotation, from its opening mark on, goes back to the first stage.
    rules.rule("comma before a closing quotation") = {
        Words == list({single(","), single("\"")}, Rest),
        searchkey1_0(Rest, "\"", _, nil),
        commit,
        ph_parsing_0(cons(single("\""), Rest), Following),
        Items == cons(comma(","), Following),
    };
    // Catches the commas that the two rules above did not claim.
    rules.rule("comma") = {
        Words == cons(single(","), Rest),
        commit,
        ph_parsing1(Rest, Following),
        Items == cons(comma(","), Following),
    };
    // A subject must be read first: np_0 supplies Head, which adv_VP_0 takes as the head that the
    // verb phrase belongs to. The commit waits until both are read, so 以便 in another use can still
    // be tried below.
    rules.rule("以便: so that") = {
        Words == cons(single("以便"), Rest),
        np_0(NP, "subject", Head, Rest, R1),
        adv_VP_0(VP, Head, _, "predicator", R1, R2),
        commit,
        ph_parsing1(R2, Following),
        Items == list({conjunction("so"), NP, VP}, Following),
    };
    // 他 是 誰 , 對 這 件 事 你 怎麼 看?: the statement before ", 對" is read without the
    // question mark.
    rules.rule("statement before , 對 and a question word") = {
        once({
            withmark("?"),
            is_preposition("對", _),
            member1_2(Question, {"如何", "怎樣", "怎麼"}),
            is_conj(Question, _),
            searchkey1_0(Words, ",對", Before, After),
            searchkey1_0(After, Question, _, _),
            hold_question_mark(),
            read_part_as_statement(Before, Statement),
        }),
        ph_parsing1(cons(single("對"), After), Following),
        commit,
        append(Statement, cons(comma(","), Following), Items),
    };
    // 來 is not translated as a verb: 請 來 X becomes "X, please". Since that suits few nouns, the
    // head must carry noun letter B and the phrase must end right after it. The commit follows the
    // recursion, so a failure in the rest leaves the other rules open.
    rules.rule("請 來 and an object") = {
        Words == list({single("請"), single("來")}, Rest),
        !withmark("?"),
        once({nps0_0(NP, Head, "object", Rest, R1)}),
        replaced_by_dic_0("noun", Head, 'B', nil),
        phrase_end_0(R1),
        ph_parsing1(R1, Following),
        commit,
        Items == list({NP, comma(","), eng("please")}, Following),
    };
    // The same order given without 請; "please" is added all the same.
    rules.rule("來 and an object") = {
        Words == cons(single("來"), Rest),
        !withmark("?"),
        once({nps0_0(NP, Head, "object", Rest, R1)}),
        replaced_by_dic_0("noun", Head, 'B', nil),
        phrase_end_0(R1),
        ph_parsing1(R1, Following),
        commit,
        Items == list({NP, comma(","), eng("please")}, Following),
    };
    // The introducing word is replaced by a fixed clause, and only the sentence after it is
    // analysed. The commit comes once that sentence has been read, so 預計 before something that is
    // no sentence falls through to later rules.
    rules.rule("預計: it is expected that") = {
        Words == cons(single(Expected), Rest),
        in_list(Expected, {"預計", "預期", "預料"}),
        ph_sentence(Sentence, Rest, R1),
        commit,
        ph_parsing1(R1, Following),
        Items == list({eng("It is expected that "), Sentence}, Following),
    };
    // Works as the rule above does, with its own English for 估計.
    rules.rule("估計: it is believed that") = {
        Words == cons(single("估計"), Rest),
        ph_sentence(Sentence, Rest, R1),
        commit,
        ph_parsing1(R1, Following),
        Items == list({eng("It is believed that "), Sentence}, Following),
    };
    // ... 有 多大 , 在 ...: the question of size stands as a sentence of its own.
    rules.rule("有 多大 before , 在") = {
        is_preposition("在", _),
        once({
            searchkey_0(Words, ",在", Before, After),
            ends_with_words(Before, "有", "多大"),
            ph_sentence(Sentence, Before, nil),
        }),
        ph_parsing1(After, Following),
        Items == cons(Sentence, Following),
    };
}

// Drops words from the front until exactly two are left and compares those with First and Second.
// 房子 有 多大 fails the first rule, loses 房子, then matches 有 and 多大. A list of fewer than two words
// fails, since the second rule needs a word to drop.
void define_word_pair_end() {
    Rules<ends_with_words> rules;
    auto [Words, First, Second] = rules.arguments();
    SenlistVar Rest;
    rules.rule("the last two") = {Words == Term<Senlist>{single(First), single(Second)}};
    rules.rule("further on") = {
        Words == cons(_, Rest),
        ends_with_words(Rest, First, Second),
    };
}

}  // namespace talmo::parser::bCEP0
