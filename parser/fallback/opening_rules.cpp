// The first rules of the phrase-by-phrase analysis: words that end the input give no items, a
// question closed by 沒有 is read without it, and a closing 了 is read at its verb. The other opening rules,
// greetings, set phrases and frames follow them.
#include "parser/clauses/support.h"
#include "parser/driver/driver.h"
#include "parser/fallback/fallback.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP2 {

void add_end_of_words(Rules<ph_parsing0_0> rules) {
    auto [Words, Items] = rules.arguments();
    SenlistVar Before, Happened, Bare, After, Closing, AtTheVerb;
    SyntVar Predicate, PlainPredicate, First, Who, ThereIs;
    SyntListVar Plain;
    TextVar V;
    // Nothing left, or only 者 and 的, perhaps closed by 嗎: no items, and no later rule.
    rules.rule("end of the words") = {end_0(Words), commit, Items == nil};
    // 有沒有 便宜 一點 的?: the adjective and 的 name one of that kind, read as in the full analysis:
    // "is there a cheaper one?".
    rules.rule("有 and an adjective with 的, asked: the one it names") = {
        once({
            is_question(),
            member1_2(V, {"有", "有沒有"}),
            searchkeystr1_0(Words, V, Before, After),
            one_of_a_kind_0(After, Bare),
        }),
        bCEP0::append_words(Before, cons(single(V), Bare), Happened),
        ph_parsing0_0(Happened, Items),
        commit,
    };
    // A place before 有人 or 沒有人 says who is there, with 有人 as anyone in a question, as in
    // the full analysis: 教室 裡 有沒有 人? "is there anyone in classroom?", 這裡 沒有人 "there is
    // nobody here".
    rules.rule("a place and 有沒有 人: anyone there") = {
        once({
            is_question(),
            searchkeystr1_0(Words, "有沒有", Before, After),
            After == cons(single("人"), Bare),
            end_0(Bare),
            place_before_you(Before),
        }),
        reads_anyone(),
        bCEP0::append_words(Before, cons(single("有人"), Bare), Happened),
        ph_parsing0_0(Happened, Items),
        commit,
    };
    rules.rule("a place and 有人 in a question: anyone there") = {
        once({
            is_question(),
            searchkeystr1_0(Words, "有人", Before, Bare),
            end_0(Bare),
            place_before_you(Before),
        }),
        reads_anyone(),
        ph_parsing0_0(Words, Items),
        commit,
    };
    rules.rule("a place and 有人 or 沒有人: who is there") = {
        once({
            member1_2(V, {"有人", "沒有人"}),
            searchkeystr1_0(Words, V, Before, Bare),
            end_0(Bare),
            place_before_you(Before),
            phrase_nps_0(Who, _, "object", cons(single(V), nil), nil),
            bCEP0::there_is_at(Before, Who, ThereIs),
        }),
        ph_parsing0_0(Bare, Plain),
        Items == cons(ThereIs, Plain),
        commit,
    };
    // A place before 沒有 and a thing says what is not there, as in the full analysis: 桌子 上
    // 沒有 書 "there is no book on table".
    rules.rule("a place, 沒有 and what is not there") = {
        once({
            searchkeystr1_0(Words, "沒有", Before, After),
            !begins(After, {"人"}, _),
            !searchkeystr1_0(After, "什麼", _, _),
            place_before_you(Before),
            phrase_nps_0(Who, _, "object", After, Bare),
            end_0(Bare),
            bCEP0::there_is_none_at(Before, Who, ThereIs),
        }),
        ph_parsing0_0(Bare, Plain),
        Items == cons(ThereIs, Plain),
        commit,
    };
    // 你 看過 這 本 書 沒有?: the words before 沒有, read as a question that they begin, as with 嗎:
    // "have you read this book?". The question keeps a verb of its own that is no denial, and no
    // comma stands between it and 沒有 (你 有 錢 , 我 沒有 ?: the 沒有 is my own).
    // 有沒有 人 在 家?, 有人 在 家 嗎?: "is anyone at home?", read with 有人 as anyone. After a comma
    // the question is another clause's: 有人 問 我 , 你 去 嗎? "somebody asks me, do you go?".
    rules.rule("有沒有 人 and a verb phrase: anyone") = {
        once({is_question(),
              Words == cons(single("有沒有"), cons(single("人"), After)),
              vp_begin(After),
              !mentions_0(After, ",")}),
        reads_anyone(),
        ph_parsing0_0(cons(single("有人"), After), Items),
        commit,
    };
    rules.rule("有人 and a verb phrase: anyone") = {
        once({is_question(), Words == cons(single("有人"), After), vp_begin(After), !mentions_0(After, ",")}),
        reads_anyone(),
        ph_parsing0_0(Words, Items),
        commit,
    };
    // 你 去 沒有?, 你 去 學校 了 沒有?: "have you gone (to school)?", read as 你 去 了 (學校) is.
    rules.rule("question closed by 沒有 after a bare verb") = {
        once({is_question(), closing_meiyou_0(Words, Before), !mentions_0(Before, ",")}),
        bare_before_meiyou_0(Before, Bare),
        once({ph_parsing0_0(Bare, Plain)}),
        Plain == cons<SyntList>(First, _),
        First == sentence4(conjunction(""), _, _, PlainPredicate),
        !is_past_0(First),
        happened_before_meiyou_0(PlainPredicate, Bare, Happened),
        ph_parsing0_0(Happened, Items),
        Items == cons<SyntList>(sentence4(conjunction(""), _, _, Predicate), _),
        get_verb_0(Predicate, V),
        !in_list(V, {"沒有", "沒", "有沒有"}),
        commit,
    };
    rules.rule("question closed by 沒有") = {
        once({is_question(), closing_meiyou_0(Words, Before), !mentions_0(Before, ",")}),
        ph_parsing0_0(Before, Items),
        Items == cons<SyntList>(sentence4(conjunction(""), _, _, Predicate), _),
        get_verb_0(Predicate, V),
        !in_list(V, {"沒有", "沒", "有沒有"}),
        commit,
    };
    // 他 去 學校 了, 你 買 書 了 嗎?: "he has gone to school", "have you bought book?", read as 他 去
    // 了 學校 is, as in the full analysis.
    rules.rule("a closing 了 after a verb and its object") = {
        once({closing_le_0(Words, Bare, Closing),
              !mentions_0(Bare, ","),
              object_may_follow_0(Bare),
              undenied_0(Bare),
              says_no_time(Bare)}),
        once({ph_parsing0_0(Bare, Plain)}),
        !past_reading_0(Plain),
        sole_predicate_0(Plain, PlainPredicate),
        le_at_the_verb_0(Bare, PlainPredicate, AtTheVerb),
        join_lists<Sen>(AtTheVerb, Closing, Happened),
        ph_parsing0_0(Happened, Items),
        commit,
    };
}

}  // namespace talmo::parser::bCEP2
