// The frame that the parser's driver runs in here: its own rules, and small forms of the word
// readers, recognisers, progress record and whole-sentence grammar that it calls. The noun, verb,
// adverb and conjunction recognisers read only the dictionary facts, after the time guard that
// every recogniser carries; a sentence is a noun and a verb; the phrase-by-phrase rules give every
// word as a noun.
#include "engine/machine/machine.h"
#include "parser/clauses/support.h"
#include "parser/driver/driver.h"
#include "parser/sentences/sentences.h"
#include "parser/vocabulary.h"
#include "tests/support/parser_frame.h"

namespace talmo::parser::bCEP0 {
namespace {

using namespace stand_in;

/// (Words, Rest, Items): the first corpus row that matches, filled.
inline constexpr Relation<In<Senlist>, Out<Senlist>, Out<SyntList>> corpus_sentence{"corpus_sentence", bCEP0};
/// (Templates): every row's template as phrase_list(Template), in order.
inline constexpr Relation<Out<SyntList>> corpus_templates{"corpus_templates", bCEP0};
/// (): the time guard as rules call it, in C++.
inline constexpr Relation<> budget_spent{"budget_spent", bCEP0};
/// (): the guard asked twice in one query, its second answer: the start and the limit kept.
inline constexpr Relation<> spent_when_kept{"spent_when_kept", bCEP0};
/// (Hour, Minute, Second): the guard finds the budget spent, and then, with the start moved to
/// the time given, within one query, no longer.
inline constexpr Relation<In<Int>, In<Int>, In<Int>> spent_until_restarted{"spent_until_restarted", bCEP0};
/// (Limit): the same with the limit changed to the one given.
inline constexpr Relation<In<Int>> spent_until_extended{"spent_until_extended", bCEP0};
/// (Reading, Words): a recogniser of enough rules for the memory of calls to keep its calls: the
/// time guard, then none of six words, then "?" for any other.
inline constexpr Relation<Out<Text>, In<Senlist>> guarded_reading{"guarded_reading", bCEP0};
/// (Number, Top): each of Top, Top - 1, ... 1 in turn.
inline constexpr Relation<Out<Int>, In<Int>> counted_down{"counted_down", bCEP0};

void define_word_readers() {
    define_segmented_handle_word<append_words>();
    drops<get_comma_0>(",");
    define_members();
    {
        Rules<append_single_0> rules;
        auto [Word, Words, Result] = rules.arguments();
        rules.rule("no word") = {Word == "", commit, Result == Words};
        rules.rule("a word") = {Result == cons(single(Word), Words)};
    }
    {
        Rules<end_0> rules;
        auto [Words] = rules.arguments();
        TextVar W;
        SenlistVar Rest;
        rules.rule("no words") = {Words == nil, commit};
        rules.rule("者 or 的") = {
            Words == cons(single(W), Rest), in_list(W, {"者", "的"}), end_0(Rest), commit};
        rules.rule("嗎 or 呢 last") = {Words == Term<Senlist>{single(W)}, in_list(W, {"嗎", "呢"})};
    }
    {
        Rules<replaced_by_dic_0> rules;
        auto [Class, Word, Letter, Exceptions] = rules.arguments();
        TextVar Letters;
        rules.rule("an exception") = {in_list(Word, Exceptions), commit};
        rules.rule("noun") = {
            Class == "noun", noun_property0(Word, Letters), find_byte(Letters, Letter, _), commit};
        rules.rule("conjunction") = {
            Class == "conjunction", conj_property0(Word, Letters), find_byte(Letters, Letter, _), commit};
        rules.rule("preposition") = {
            Class == "preposition", prep_property0(Word, Letters), find_byte(Letters, Letter, _), commit};
    }
}

void define_recognisers() {
    {
        Rules<noun_0> rules;
        auto [Word, Words, Rest] = rules.arguments();
        rules.rule("time guard") = {time_budget_spent(), fail};
        rules.rule("a noun") = {handle_word_0(Word, Words, Rest), once({is_noun(Word, _)})};
    }
    {
        Rules<verb_0> rules;
        auto [Word, Words, Rest] = rules.arguments();
        rules.rule("time guard") = {time_budget_spent(), fail};
        rules.rule("a verb") = {handle_word_0(Word, Words, Rest), once({is_verb(Word, _)})};
    }
    {
        Rules<adverb_0> rules;
        auto [Word, Words, Rest] = rules.arguments();
        rules.rule("time guard") = {time_budget_spent(), fail};
        rules.rule("an adverb") = {handle_word_0(Word, Words, Rest), once({is_adverb(Word, _)})};
    }
    {
        Rules<conjunction_0> rules;
        auto [Word, Words, Rest] = rules.arguments();
        rules.rule("time guard") = {time_budget_spent(), fail};
        rules.rule("a conjunction") = {handle_word_0(Word, Words, Rest), once({is_conj(Word, _)})};
    }
}

void define_grammar() {
    {
        Rules<ph_sentence> rules;
        auto [Tree, Words, Rest] = rules.arguments();
        TextVar Noun, Verb;
        SenlistVar R1;
        // 找 alone: a search that asks the guarded recogniser 400 times the same and finds no
        // reading other than "?", and then a sentence that no recogniser is asked for.
        rules.rule("a search of one reading") = {
            Words == Term<Senlist>{single("找")},
            !all({counted_down(_, 400), guarded_reading(Noun, Words), Noun != "?"}),
            Tree == noun("找"),
            Rest == nil,
        };
        rules.rule("noun and verb") = {
            noun_0(Noun, Words, R1),
            verb_0(Verb, R1, Rest),
            Tree == sentence(adverbial(nil),
                             np2s({noun(Noun)}, function("subject")),
                             vp2s({verb(Verb)}, "predicator")),
        };
    }
    {
        Rules<ph_parsing0_0> rules;
        auto [Words, Items] = rules.arguments();
        TextVar Word;
        SenlistVar Rest;
        SyntListVar More;
        rules.rule("no words") = {Words == nil, commit, Items == nil};
        rules.rule("a word as a noun") = {
            once({handle_word_0(Word, Words, Rest)}),
            ph_parsing0_0(Rest, More),
            Items == cons(noun(Word), More),
        };
    }
    {
        Rules<ass_record> rules;
        auto [Phrases, Words, Rest] = rules.arguments();
        SyntListVar Parsed, Extended;
        SenlistVar Start, Left, Unparsed;
        rules.rule("the first piece") = {
            once({record(Parsed, Start, Left)}),
            Parsed == nil,
            get_comma_0(Left, Unparsed),
            Unparsed == Words,
            commit,
            once({remove(record(Parsed, Start, Left))}),
            add_last(record(cons(conjunction(""), Phrases), Start, Rest)),
        };
        rules.rule("a later piece") = {
            once({record(Parsed, Start, Left)}),
            Parsed != nil,
            get_comma_0(Left, Unparsed),
            Unparsed == Words,
            commit,
            once({remove(record(Parsed, Start, Left))}),
            append(Parsed, cons(comma(","), Phrases), Extended),
            add_last(record(Extended, Start, Rest)),
        };
        rules.rule("elsewhere") = {};
    }
    {
        Rules<corpus_sentence> rules;
        auto [Words, Rest, Items] = rules.arguments();
        SyntListVar Pattern, Template, Slots;
        rules.rule("first row that matches") = {
            corpus_0(Pattern, Template),
            get_interpreter_0(Words, Rest, Pattern, Slots),
            commit,
            match_corpus_0(Slots, Template, Items),
        };
    }
    {
        Rules<corpus_templates> rules;
        auto [Templates] = rules.arguments();
        SyntListVar Template;
        SyntVar Row;
        rules.rule("every row") = {
            collect(Row, {corpus_0(_, Template), Row == phrase_list(Template)}, Templates)};
    }
    {
        Rules<budget_spent> rules;
        rules.rule("the guard") = {check_counter_0()};
    }
    {
        Rules<spent_when_kept> rules;
        rules.rule("spent, and asked again") = {check_counter_0(), commit, check_counter_0()};
        rules.rule("asked again") = {check_counter_0()};
    }
    {
        Rules<spent_until_restarted> rules;
        auto [Hour, Minute, Second] = rules.arguments();
        rules.rule("a new start") = {
            check_counter_0(),
            once({remove(init_time(_, _, _))}),
            add_last(init_time(Hour, Minute, Second)),
            !check_counter_0(),
        };
    }
    {
        Rules<spent_until_extended> rules;
        auto [Limit] = rules.arguments();
        rules.rule("a new limit") = {
            check_counter_0(),
            once({remove(time_limit(_))}),
            add_last(time_limit(Limit)),
            !check_counter_0(),
        };
    }
    {
        Rules<guarded_reading> rules;
        auto [Reading, Words] = rules.arguments();
        rules.rule("time guard") = {time_budget_spent(), fail};
        for (const char* word : {"甲", "乙", "丙", "丁", "戊", "己"}) {
            rules.rule(word) = {Words == Term<Senlist>{single(word)}, Reading == word};
        }
        // Beside the guard, the six words and any other, as many as the memory of calls asks for.
        for (int never = 8; never < static_cast<int>(talmo::Machine::remembered_min_rules); ++never)
            rules.rule("a word that never comes") = {Words == Term<Senlist>{single("never")}, fail};
        rules.rule("any other") = {Reading == "?"};
    }
    {
        Rules<counted_down> rules;
        auto [Number, Top] = rules.arguments();
        rules.rule("the top") = {Top > 0, Number == Top};
        rules.rule("below it") = {Top > 1, counted_down(Number, Top - 1)};
    }
    {
        Rules<nth> rules;
        auto [N, List, Element] = rules.arguments();
        SyntListVar More;
        rules.rule("the first") = {N == 1, commit, List == cons(Element, _)};
        rules.rule("further on") = {N > 1, List == cons(_, More), nth(N - 1, More, Element)};
    }
}

}  // namespace
}  // namespace talmo::parser::bCEP0

void talmo_define_rules() {
    using namespace talmo::parser;
    bCEP0::define_driver();
    bCEP0::define_word_lists();
    bCEP0::define_special_forms();
    bCEP0::define_key_word_splitting();
    bCEP0::define_piecewise();
    bCEP0::define_corpus();
    bCEP0::define_retry_counters();
    bCEP8::define_sentence_corpus();
    talmo::parser::bCEP0::define_word_readers();
    talmo::parser::bCEP0::define_recognisers();
    talmo::parser::bCEP0::define_grammar();
}
