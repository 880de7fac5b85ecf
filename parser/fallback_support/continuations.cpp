// What the fallback patterns build after the piece they have read: a quotation as the subject
// of a verb phrase, a main clause after a condition, and noun phrases moved into another role.
#include "parser/fallback_support/fallback_support.h"

namespace talmo::parser::bCEP2 {
namespace {

void add_quotation_and_condition() {
    {
        Rules<quote_phrase> rules;
        auto [Quoted, Words, Result] = rules.arguments();
        SyntVar VP;
        SenlistVar R;
        SyntListVar More;
        // "學習" 很 重要: "'learning' is important".
        rules.rule("the quotation as a subject") = {
            vp_begin(Words),
            once({ph_vp_0(VP, _, "", "predicator", Words, R)}),
            commit,
            ph_parsing0_0(R, More),
            Result == cons(statement(np2s({phrase_list(Quoted)}, function("subject")), pred(VP)), More),
        };
        rules.rule("the quotation and what follows") = {
            ph_parsing0_0(Words, More),
            join_lists<Synt>(Quoted, More, Result),
        };
    }
    {
        Rules<handle_advh> rules;
        auto [Adverbial, Result, Words] = rules.arguments();
        SyntVar VPs;
        SenlistVar R;
        SyntListVar More;
        // 他 如果 來 , 就 告訴 我: the main clause has no subject of its own.
        rules.rule("a main clause without a subject") = {
            once({ph_vps_0(VPs, _, "", "predicator", Words, R)}),
            ph_parsing0_0(R, More),
            Result == cons(sentence(Adverbial, np2s(nil, function("subject")), VPs), More),
        };
        rules.rule("the adverbial alone") = {
            ph_parsing0_0(Words, More),
            Result == cons(Adverbial, More),
        };
    }
}

void add_change_function() {
    Rules<change_function> rules;
    auto [Role, Items, Items2] = rules.arguments();
    SyntVar Adjs, Noun;
    SyntListVar T, T2;
    rules.rule("no items") = {Items == nil, Items2 == nil};
    rules.rule("a noun phrase") = {
        Items == cons(phrase(noun_phrase(Adjs, Noun), _), T),
        change_function(Role, T, T2),
        Items2 == cons(phrase(noun_phrase(Adjs, Noun), function(Role)), T2),
    };
}

}  // namespace

void define_continuations() {
    add_quotation_and_condition();
    add_change_function();
}

}  // namespace talmo::parser::bCEP2
