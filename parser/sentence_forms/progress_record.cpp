// The record of the front of a sentence that the full analysis has parsed, which the fallback
// analysis keeps when the full analysis is given up; the flag of an adverbial opened by 在 while
// it is read; and small list operations and end tests of the sentence readings.
#include "parser/sentence_forms/sentence_forms.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP0 {
namespace {

void add_ass_record() {
    Rules<ass_record> rules;
    auto [Phrases, Words, Rest] = rules.arguments();
    SyntListVar Parsed, Longer;
    SenlistVar Whole, Left, AfterComma;
    SyntVar Joiner;

    // The piece must start where the recorded rest starts, a comma between them allowed; a piece
    // parsed anywhere else leaves the record as it is.
    rules.rule("piece that continues the record") = {
        record(Parsed, Whole, Left),
        get_comma_0(Left, AfterComma),
        AfterComma == Words,
        form_conj0(Parsed, Joiner),
        append(Parsed, cons(Joiner, Phrases), Longer),
        commit,
        remove(record(Parsed, Whole, Left)),
        add_last(record(Longer, Whole, Rest)),
    };
    rules.rule("any other piece") = {};
}

void add_form_conj0() {
    Rules<form_conj0> rules;
    rules.stand_in(StandIn::replaces, "parser/recognisers/particles.native.cpp");
    auto [Parsed, Joiner] = rules.arguments();

    rules.rule("first piece") = {Parsed == nil, Joiner == conjunction("")};
    rules.rule("later piece") = {Parsed != nil, Joiner == comma(",")};
}

void add_delete() {
    Rules<delete_> rules;
    auto [List, Item, Out] = rules.arguments();
    SenlistVar Tail, Shorter;
    SenVar First;

    rules.rule("empty list") = {List == nil, Out == nil};
    rules.rule("first element is the item") = {List == cons(Item, Tail), commit, Out == Tail};
    rules.rule("further on") = {
        List == cons(First, Tail),
        delete_(Tail, Item, Shorter),
        Out == cons(First, Shorter),
    };
}

void add_list_joins() {
    {
        Rules<whether_add_comma> rules;
        auto [Items, Out] = rules.arguments();

        rules.rule("nothing") = {Items == nil, Out == nil};
        rules.rule("a comma in front") = {Items != nil, Out == cons(comma(","), Items)};
    }
    {
        Rules<app_adverbial> rules;
        auto [Front, Back, Out] = rules.arguments();

        rules.rule("nothing in front") = {Front == nil, Out == Back};
        rules.rule("front, comma and back") = {
            Front != nil,
            append(Front, cons(comma(","), Back), Out),
        };
    }
}

void add_end_tests() {
    {
        Rules<null_advh_cons> rules;
        rules.stand_in(StandIn::answers_first, "parser/recognisers/particles.native.cpp");
        auto [Words] = rules.arguments();

        rules.rule("nothing left and no colon") = {Words == nil, !withmark(":"), refuse()};
        rules.rule("otherwise") = {};
    }
    {
        Rules<ph_sentence_end> rules;
        auto [Words] = rules.arguments();

        rules.rule("closing bracket") = {Words == cons(single(")"), _), commit};
        rules.rule("phrase end") = {phrase_end_0(Words)};
    }
}

void add_participle_or_np() {
    Rules<participle_or_np> rules;
    auto [NP, Role, Head, Words, Rest] = rules.arguments();
    SenlistVar Before;
    SyntVar VP;

    // 調查 研究 等: "investigation and research" without the closing 等.
    rules.rule("trailing 等") = {
        is_verb("等", _),
        searchkeystr1_0(Words, "等", Before, Rest),
        phrase_end_0(Rest),
        participle_or_np(NP, Role, Head, Before, nil),
    };
    rules.rule("verb phrase as a noun") = {
        adv_VP_0(VP, "", Head, "predicator", Words, Rest),
        NP == participle_np(VP, function(Role)),
    };
    rules.rule("noun phrase") = {np0_0(NP, Role, Head, Words, Rest)};
}

void add_ass_save_zai1() {
    Rules<ass_save_zai1> rules;

    // Set while the adverbial is read; a return into it takes the flag away again.
    rules.rule("set") = {add_last(save_zai())};
    rules.rule("taken away on return") = {remove_all(save_zai), fail};
}

}  // namespace

void define_progress_record() {
    add_ass_record();
    add_form_conj0();
    add_delete();
    add_list_joins();
    add_end_tests();
    add_participle_or_np();
    add_ass_save_zai1();
}

}  // namespace talmo::parser::bCEP0
