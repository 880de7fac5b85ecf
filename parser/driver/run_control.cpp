// The parser's entry and run control, and the time budget of the full analysis.
#include "engine/machine/limits.h"
#include "parser/driver/driver.h"
#include "parser/stage.h"

namespace talmo::parser::bCEP0 {
namespace {

void add_entry() {
    Rules<cep_0> rules;
    auto [Words, Tree] = rules.arguments();
    SenlistVar Prepared, Reordered;
    IntVar Hour, Minute, Second;

    // The clock is read after the preparation, so the conjunction test of rid_of_conj never
    // finds a budget to spend.
    rules.rule("prepare, time, run") = {
        rid_of_conj(Words, Prepared),
        change_sentence(Prepared, Reordered),
        clock_time(Hour, Minute, Second, _),
        add_last(init_time(Hour, Minute, Second)),
        go_c(Reordered, Tree),
        clear(Section::cepwork),
        commit,
    };
    rules.rule("no analysis") = {
        clear(Section::cepwork),
        fail,
    };
}

void add_run_control() {
    {
        Rules<go_c> rules;
        auto [Words, Tree] = rules.arguments();
        IntVar Mark;
        SyntListVar Items;

        // The mark is this call's own choice point: a spent budget, or a pass that reaches its
        // bound on work, cuts back to it and fails into the next rule, whatever the analysis left
        // open.
        rules.rule("full analysis") = {
            take_mark(Mark),
            add_last(saveb0(Mark)),
            limit_work(Mark, full_pass),
            add_last(record(nil, Words, Words)),
            ph_parsing_0(Words, Items),
            end_work_limit(),
            Tree == phrase_list(Items),
            commit,
        };
        rules.rule("the simpler analyses") = {
            take_mark(Mark),
            go_c_fallback(Words, Mark, Tree),
            commit,
        };
        // Only after a pass of the analysis above has reached its bound, not one of the lexical
        // stage: each word in turn, whose work grows with the words alone; past its own bound
        // there is no English here.
        rules.rule("word by word") = {analysis_ended(), each_word(Words, Tree), commit};
    }
    {
        Rules<analysis_ended> rules;
        rules.rule("the full analysis") = {pass_ended(full_pass), commit};
        rules.rule("the recorded pieces") = {pass_ended(pieces_pass), commit};
        rules.rule("phrase by phrase") = {pass_ended(phrase_pass)};
    }
    {
        Rules<each_word> rules;
        auto [Words, Tree] = rules.arguments();
        IntVar Mark;
        SyntListVar Items;
        rules.rule("one word at a time") = {
            take_mark(Mark),
            limit_work(Mark, word_pass),
            word_by_word(Words, Items),
            end_work_limit(),
            Tree == phrase_list(Items),
            commit,
        };
    }
    {
        Rules<go_c_fallback> rules;
        auto [Words, Mark, Tree] = rules.arguments();
        SyntListVar Items, Parsed, Fallback, Joined;
        SenlistVar Rest;

        // A spent budget may have cut a reading short while it held the question mark back.
        rules.rule("recorded pieces, then phrase by phrase") = {
            give_back_question_mark(),
            record(Parsed, Words, Rest),
            Parsed != nil,
            commit,
            limit_work(Mark, pieces_pass),
            add_last(ph_parsing_flag()),
            once({ph_parsing0_0(Rest, Fallback)}),
            end_work_limit(),
            append(Parsed, cons(comma(","), Fallback), Joined),
            Tree == phrase_list(Joined),
        };
        rules.rule("phrase by phrase") = {
            give_back_question_mark(),
            limit_work(Mark, phrase_pass),
            add_last(ph_parsing_flag()),
            once({ph_parsing0_0(Words, Items)}),
            end_work_limit(),
            Tree == phrase_list(Items),
            commit,
        };
    }
    {
        Rules<word_by_word> rules;
        auto [Words, Items] = rules.arguments();
        SyntVar Item;
        SyntListVar More;
        SenlistVar Rest;
        rules.rule("no more words") = {Words == nil, commit, Items == nil};
        rules.rule("a word") = {
            get_word(Item, Words, Rest),
            commit,
            word_by_word(Rest, More),
            Items == cons(Item, More),
        };
    }
}

void add_append() {
    {
        Rules<append> rules;
        rules.stand_in(StandIn::replaces, "parser/driver/appends.native.cpp");
        auto [Front, Back, Whole] = rules.arguments();
        SyntVar First;
        SyntListVar More, Joined;
        rules.rule("nothing in front") = {Front == nil, Whole == Back};
        rules.rule("one in front") = {
            Front == cons(First, More),
            append(More, Back, Joined),
            Whole == cons(First, Joined),
        };
    }
    {
        Rules<append_words> rules;
        rules.stand_in(StandIn::replaces, "parser/driver/appends.native.cpp");
        auto [Front, Back, Whole] = rules.arguments();
        SenVar First;
        SenlistVar More, Joined;
        rules.rule("nothing in front") = {Front == nil, Whole == Back};
        rules.rule("one in front") = {
            Front == cons(First, More),
            append_words(More, Back, Joined),
            Whole == cons(First, Joined),
        };
    }
}

void add_time_budget() {
    {
        Rules<check_counter_0> rules;
        rules.stand_in(StandIn::replaces, "engine/machine/per_word_tests.cpp");
        IntVar Hour0, Minute0, Second0, Hour, Minute, Second, Limit;
        rules.rule("budget spent") = {
            init_time(Hour0, Minute0, Second0),
            clock_time(Hour, Minute, Second, _),
            time_limit(Limit),
            check_time(Limit, Hour0, Minute0, Second0, Hour, Minute, Second),
            commit,
        };
    }
    {
        Rules<check_time> rules;
        auto [Limit, Hour0, Minute0, Second0, Hour, Minute, Second] = rules.arguments();
        IntVar Elapsed;
        rules.rule("same day") = {
            Hour >= Hour0,
            Elapsed == (Hour - Hour0) * 3600 + (Minute - Minute0) * 60 + (Second - Second0),
            commit,
            Elapsed >= Limit,
        };
        // Past midnight every step back of the hour counts as one hour: right for a parse that
        // began in the last hour of the day.
        rules.rule("past midnight") = {
            Hour < Hour0,
            Elapsed == (Minute - Minute0) * 60 + (Second - Second0) + 3600,
            Elapsed >= Limit,
        };
    }
    {
        Rules<interrupt_0> rules;
        IntVar State, Mark;
        rules.rule("Escape pressed") = {
            key_escape_state(State),
            State != 0,
            saveb(Mark),
            abort_to(Mark),
        };
    }
}

}  // namespace

void define_driver() {
    add_entry();
    add_run_control();
    add_append();
    add_time_budget();
}

}  // namespace talmo::parser::bCEP0
