// The auxiliary recogniser: modal and auxiliary verbs, with the readings in which an apparent
// auxiliary is part of another word or construction refused.
#include "parser/recognisers/recognisers.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP6 {
namespace {

void add_auxiliary() {
    Rules<auxiliary_0> rules;
    rules.stand_in(StandIn::answers_first, "parser/recognisers/auxiliaries.native.cpp");
    auto [Aux, Words, Rest] = rules.arguments();
    TextVar W, A;
    SenlistVar T;

    rules.rule("time budget") = {time_budget_spent()};
    // 預定 滿 了: "booked up", a verb and its complement.
    rules.rule("預定 before a complement") = {
        Words == plain_words({"預定", W}, _),
        member_0(W, {"滿", "完", "了", "出去"}),
        refuse(),
    };
    rules.rule("進行 before its object") = {
        begins(Words, {"進行"}, T),
        np_0(_, "object", _, T, _),
        refuse(),
    };
    rules.rule("dictionary auxiliary") = {
        handle_word_0(A, Words, Rest),
        is_auxiliary(A, _),
        aux_constraint(A, Rest),
        Aux == A,
    };
    // 能 is "can" before anything but 否 and 力; the next word stays in the list.
    rules.rule("能 before a word") = {
        begins(Words, {"能"}, Rest),
        handle_word_0(W, Rest, _),
        !member_0(W, {"否", "力"}),
        Aux == "能",
    };
    // The verb-phrase rules read V ... 都行 again as may V ...
    rules.rule("may") = {begins(Words, {"may"}, Rest), Aux == "may"};
}

void add_aux_constraint() {
    Rules<aux_constraint> rules;
    auto [Aux, Rest] = rules.arguments();
    SenlistVar T;

    // 已 經 北京 ...: "already, through Beijing"; otherwise 已經 is the adverb.
    rules.rule("已 before 經 and its object") = {
        Aux == "已",
        begins(Rest, {"經"}, T),
        commit,
        once({np_0(_, "Preposition Object", _, T, _)}),
    };
    rules.rule("進行 了") = {Aux == "進行", begins(Rest, {"了"}, _), refuse()};
    // 看 著: an auxiliary that is also a verb takes the aspect particle as a verb.
    rules.rule("before 著") = {
        begins(Rest, {"著"}, _),
        commit,
        !is_verb(Aux, _),
    };
    rules.rule("應 用 的") = {Aux == "應", begins(Rest, {"用", "的"}, _), refuse()};
    rules.rule("accepted") = {};
}

}  // namespace

void define_auxiliaries() {
    add_auxiliary();
    add_aux_constraint();
}

}  // namespace talmo::parser::bCEP6
