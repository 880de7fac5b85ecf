// The first stage of the analysis: whole-sentence shapes that must be taken apart before the
// key-word splitting can work on them (quotations, headings, numbered items, lists, 祝 wishes,
// 越 … 越 …, questions on 怎麼 and questions to 大家).
#include "parser/driver/driver.h"
#include "parser/sentences/sentences.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP0 {
namespace {

constexpr const char* quote = "\"";

void add_quotations(Rules<ph_parsing_0> rules) {
    auto [Words, Items] = rules.arguments();
    SenlistVar Rest, Inner, Before, After, Without;
    SyntListVar Quoted, Following, Tail;

    // "...", ...: the quotation, then the rest, even when a second quotation follows.
    rules.rule("quotation before a comma") = {
        Words == cons(single(quote), Rest),
        searchkey1_0(Rest, "\",", Inner, After),
        ph_parsing_0(Inner, Quoted),
        ph_parsing_0(After, Following),
        commit,
        append(Quoted, list({noun(quote), comma(",")}, Following), Tail),
        Items == cons(noun(quote), Tail),
    };
    rules.rule("a lone quotation mark") = {
        searchkey1_0(Words, quote, Before, After),
        !searchkey1_0(After, quote, _, _),
        commit,
        append_words(Before, After, Without),
        ph_parsing_0(Without, Items),
    };
}

void add_headings(Rules<ph_parsing_0> rules) {
    auto [Words, Items] = rules.arguments();
    TextVar Number, Separator, Next, Word, Ending;
    CharVar Lead;
    SenlistVar Rest;
    SyntVar Item, NP, NPs;
    SyntListVar Following;

    // 甲 ^ 乙方 ...: a noun of letter b and its comma as one group.
    rules.rule("lettered item") = {
        Words == list({single(Number), single(Separator)}, Rest),
        replaced_by_dic_0("noun", Number, 'b', nil),
        in_list(Separator, {"^", ","}),
        once({
            handle_word_0(Next, Rest, _),
            first_byte(Next, Lead, _),
            Lead > '\x7f',
        }),
        commit,
        ph_parsing_0(Rest, Following),
        Items == cons(phrase_list({noun(Number), comma(Separator)}), Following),
    };
    rules.rule("heading") = {
        withmark("#"),
        handle_title(Item, Words, nil),
        commit,
        Items == Term<SyntList>{Item},
    };
    // 1 ^ 產品 說明 with the end mark ":": "1. product description".
    rules.rule("numbered noun phrase") = {
        withmark(":"),
        Words == list({single(Number), single("^")}, Rest),
        text_int(Number, _),
        np_0(NP, "subject", _, Rest, nil),
        commit,
        Items == Term<SyntList>{noun(Number), eng("."), NP},
    };
    rules.rule("list closed by 如") = {
        withmark(":"),
        searchkeystr1_0(Words, "如", Rest, nil),
        nps_0(NPs, _, "object", Rest, nil),
        commit,
        Items == Term<SyntList>{NPs, eng("such as")},
    };
    // 第三章 ...: a chapter or section heading.
    rules.rule("chapter heading") = {
        Words == cons(single(Word), Rest),
        is_noun(Word, _),
        text_join("第", _, Word),
        once({member1_2(Ending, {"章", "節"}), text_join(_, Ending, Word)}),
        nps0_0(NPs, _, "object", Rest, nil),
        Items == Term<SyntList>{phrase_list({noun(Word), comma(","), NPs})},
    };
}

void add_frames(Rules<ph_parsing_0> rules) {
    auto [Words, Items] = rules.arguments();
    TextVar First, More1, More2, Adjective, Noun;
    SenlistVar Before1, From1, After1, Stretch, CommaOn, AfterComma, Before2, From2, After2, Rebuilt, Rest,
        R1, R2, R3;
    SyntVar NPs;
    SyntListVar Analysed;

    // 你 越 努力 , 成績 越 好 is analysed as 越 你 努力 , 越 成績 好.
    rules.rule("越 … , 越 …") = {
        once({handle_word_0(First, Words, _), !text_join("越", _, First)}),
        handle_more(Words, More1, Before1, From1),
        drop_key(From1, More1, After1),
        once({searchkeystr_0(After1, ",", Stretch, CommaOn)}),
        CommaOn == cons(single(","), AfterComma),
        handle_more(AfterComma, More2, Before2, From2),
        drop_key(From2, More2, After2),
        append_words(Before2, After2, R1),
        append_words(Stretch, list({single(","), single(More2)}, R1), R2),
        append_words(Before1, R2, R3),
        Rebuilt == cons(single(More1), R3),
        commit,
        ph_parsing1(Rebuilt, Items),
    };
    // 祝 你們 旅途 愉快: "May you have a pleasant journey".
    rules.rule("wish with 祝") = {
        Words == cons(single("祝"), Rest),
        nps_0(NPs, _, "object", Rest, R1),
        noun_0(Noun, R1, R2),
        adjective_0(Adjective, R2, R3),
        end_0(R3),
        commit,
        Items == Term<SyntList>{eng("May"), NPs, eng("have a"), adjective(Adjective), noun(Noun)},
    };
    rules.rule("for example") = {
        Words == cons(single("比如"), Rest),
        ph_parsing1(Rest, Analysed),
        commit,
        Items == list({eng("for example"), comma(",")}, Analysed),
    };
}

void add_quoted_speech(Rules<ph_parsing_0> rules) {
    auto [Words, Items] = rules.arguments();
    TextVar Mark;
    SenlistVar Rest, Inner, Changed, After;
    SyntListVar Quoted, Following, Tail;

    rules.rule("whole sentence quoted") = {
        Words == cons(single(quote), Rest),
        searchkey1_0(Rest, quote, Inner, nil),
        change_mark(Inner, Changed),
        ph_parsing_0(Changed, Quoted),
        append(Quoted, {noun(quote)}, Tail),
        Items == cons(noun(quote), Tail),
    };
    // "...", 他 說: the quotation before a speech verb.
    rules.rule("quotation before speech") = {
        Words == cons(single(Mark), Rest),
        in_list(Mark, {"\"", "'"}),
        searchkeystr1_0(Rest, Mark, Inner, After),
        speech_cond(After),
        ph_parsing1(Inner, Quoted),
        ph_parsing1(After, Following),
        append(Quoted, cons(noun(Mark), Following), Tail),
        Items == cons(noun(Mark), Tail),
    };
    rules.rule("比如 as a preposition") = {
        Words == cons(single("比如"), Rest),
        commit,
        ph_parsing1(Rest, Quoted),
        Items == list({preposition("比如"), comma(",")}, Quoted),
    };
}

void add_questions(Rules<ph_parsing_0> rules) {
    auto [Words, Items] = rules.arguments();
    TextVar Head, Soon;
    SenlistVar Before, From, Rest, Bare, Closing, AtTheVerb, Happened;
    SyntVar NPs, VP, VP2, Predicate;
    SyntListVar Statement, Plain;

    rules.rule("怎麼 question over a comma") = {
        withmark("?"),
        is_conj("怎麼", _),
        noun_or_adj_0(Words),
        searchkeystr_0(Words, ",", Before, From),
        nps_0(NPs, Head, "subject", Before, Rest),
        adv_VPS_0(VP, _, Head, "predicator", Rest, nil),
        adv_VP_0(VP2, "", _, "predicator", From, nil),
        Items == Term<SyntList>{NPs, VP, comma(","), VP2},
    };
    // ..., 大家 ...? is analysed as a statement; the question mark comes back afterwards.
    rules.rule("question to 大家") = {
        once({
            withmark("?"),
            is_noun("大家", _),
            searchkey1_0(Words, ",大家", _, _),
        }),
        hold_question_mark(),
        read_as_statement(Words, Statement),
        Items == Statement,
    };
    // 他 去 學校 了, 你 買 書 了 嗎?: "he has gone to school", "have you bought book?", read as 他 去
    // 了 學校 is. The words without the 了 are read first, to find the verb and its object.
    rules.rule("a closing 了 after a verb and its object") = {
        once({closing_le_0(Words, Bare, Closing),
              !mentions_0(Bare, ","),
              object_may_follow_0(Bare),
              undenied_0(Bare),
              says_no_time(Bare)}),
        once({ph_parsing1(Bare, Plain)}),
        !past_reading_0(Plain),
        sole_predicate_0(Plain, Predicate),
        le_at_the_verb_0(Bare, Predicate, AtTheVerb),
        join_lists<Sen>(AtTheVerb, Closing, Happened),
        ph_parsing1(Happened, Items),
        commit,
    };
    // 你 快要 買 書 了 嗎?: after 快, 快要, 就要 or 要 the 了 says "soon", and the question is read
    // without it, "will you buy book?", as 你 快要 買 書 嗎? is.
    rules.rule("a closing 了 after a verb that is soon to happen, before 嗎") = {
        once({closing_le_0(Words, Bare, Closing),
              Closing != nil,
              !mentions_0(Bare, ","),
              member1_2(Soon, {"快", "要"}),
              mentions_0(Bare, Soon)}),
        once({ph_parsing1(Bare, Plain)}),
        sole_predicate_0(Plain, Predicate),
        get_verb_0(Predicate, Head),
        searchkey1_0(Bare, Head, Before, _),
        soon_before_0(Before),
        join_lists<Sen>(Bare, Closing, Rest),
        ph_parsing1(Rest, Items),
        commit,
    };
    rules.rule("key-word splitting") = {ph_parsing1(Words, Items)};
}

void add_titles() {
    Rules<handle_title> rules;
    auto [Item, Words, Rest] = rules.arguments();
    TextVar Number, Separator;
    SenlistVar After, Left;
    SyntVar NPs;
    SyntListVar Following;

    rules.rule("number and comma") = {
        Words == list({single(Number), single(Separator)}, After),
        text_int(Number, _),
        in_list(Separator, {",", "^"}),
        nps0_0(NPs, _, "object", After, nil),
        Item == phrase_list({noun(Number), comma(","), NPs}),
        Rest == nil,
    };
    rules.rule("noun phrases first") = {
        nps0_0(NPs, _, "object", Words, Left),
        title_nps_cond(Left),
        ph_parsing_0(Left, Following),
        Item == phrase_list(cons(NPs, Following)),
        Rest == nil,
    };
}

void add_more_words() {
    Rules<handle_more> rules;
    auto [Words, Key, Before, After] = rules.arguments();
    rules.rule("a 越 word of the stretch") = {
        member1_2(Key, {"越多", "越是", "越少", "越發", "越"}),
        is_adverb(Key, _),
        searchkeystr_0(Words, Key, Before, After),
    };
}

void add_key_removal() {
    Rules<drop_key> rules;
    auto [Words, Key, After] = rules.arguments();
    TextVar First, Second;
    // 越多 as one word, or as the first word of a reading of an ambiguous item: the reading's
    // other words stay.
    rules.rule("one word") = {once({handle_word_0(Key, Words, After)}), commit};
    // 越 多: both words go.
    rules.rule("two words") = {
        Words == list<Senlist>({single(First), single(Second)}, After),
        text_join(First, Second, Key),
    };
}

// The mark "?" comes back after the reading, whether it succeeds or not.
void add_statement_readings() {
    {
        Rules<read_as_statement> rules;
        auto [Words, Items] = rules.arguments();
        rules.rule("a reading") = {
            once({ph_parsing_0(Words, Items)}),
            once({remove(withmark(held_question_mark))}),
            add_last(withmark("?")),
            commit,
        };
        rules.rule("no reading") = {give_back_question_mark(), fail};
    }
    {
        Rules<read_part_as_statement> rules;
        auto [Words, Items] = rules.arguments();
        rules.rule("a reading") = {
            once({ph_parsing1(Words, Items)}),
            once({remove(withmark(held_question_mark))}),
            add_last(withmark("?")),
            commit,
        };
        rules.rule("no reading") = {give_back_question_mark(), fail};
    }
    {
        Rules<give_back_question_mark> rules;
        rules.rule("a held mark") = {
            remove(withmark(held_question_mark)),
            commit,
            add_last(withmark("?")),
        };
        rules.rule("none") = {};
    }
}

}  // namespace

void define_special_forms() {
    Rules<ph_parsing_0> rules;
    add_quotations(rules);
    add_headings(rules);
    add_frames(rules);
    add_quoted_speech(rules);
    add_questions(rules);
    add_titles();
    add_more_words();
    add_key_removal();
    add_statement_readings();
}

}  // namespace talmo::parser::bCEP0
