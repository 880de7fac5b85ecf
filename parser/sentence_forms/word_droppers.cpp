// The one-word droppers of the whole-sentence readings, the fixed tails of way-asking and
// distance questions, and the replacement of a sentence mark by a comma.
#include "parser/sentence_forms/sentence_forms.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP0 {
namespace {

// A leading plain word of the list dropped, or the words unchanged; one answer.
template <auto& Dropper>
void add_dropper(std::initializer_list<Term<Text>> words) {
    Rules<Dropper> rules;
    auto [Words, Rest] = rules.arguments();
    TextVar W;

    rules.rule("listed word dropped") = {
        Words == cons(single(W), Rest),
        member_0(W, Term<Strlist>(words)),
        commit,
    };
    rules.rule("unchanged") = {Rest == Words};
}

void add_droppers() {
    add_dropper<rid_of_fangmian>({"方面"});
    stand_in<rid_of_huan>(StandIn::replaces, "parser/recognisers/particles.native.cpp");
    add_dropper<rid_of_huan>({"還"});
    add_dropper<get_ma>({"嗎"});
    add_dropper<rid_of_difang>({"地方", "事", "事情"});
    add_dropper<rid_of_exclama>({"啊", "呵", "呀"});
    add_dropper<rid_of_dian>({"點"});
    add_dropper<rid_of_dao>({"到", "去", "往", "離", "距"});
    stand_in<rid_of_qu>(StandIn::replaces, "parser/recognisers/particles.native.cpp");
    add_dropper<rid_of_qu>({"去"});
    add_dropper<rid_of_you>({"有"});
    add_dropper<rid_of_have>({"有"});
    add_dropper<rid_of_er>({"而"});

    // 好 吧 的 …: only the first of the two goes.
    Rules<get_ba> rules;
    auto [Words, Rest] = rules.arguments();
    rules.rule("吧") = {begins(Words, {"吧"}, Rest), commit};
    rules.rule("的") = {begins(Words, {"的"}, Rest), commit};
    rules.rule("unchanged") = {Rest == Words};
}

void add_question_tails() {
    {
        Rules<where_go> rules;
        auto [Words, Rest] = rules.arguments();
        TextVar P, W, V;

        // 往 哪兒 走: "which way".
        rules.rule("toward where, go") = {
            Words == cons(single(P), cons(single(W), cons(single(V), Rest))),
            member_0(P, {"朝", "往", "向"}),
            member_0(W, {"哪兒", "那裡"}),
            member_0(V, {"走", "去"}),
            phrase_end_0(Rest),
            commit,
        };
        rules.rule("how to go") = {
            Words == cons(single(P), cons(single(V), Rest)),
            member_0(P, {"怎麼", "怎樣"}),
            member_0(V, {"走", "去"}),
            commit,
        };
    }
    {
        Rules<duo_shao_rest> rules;
        auto [Words, Rest] = rules.arguments();
        TextVar U, R;

        rules.rule("unit and way") = {
            Words == cons(single(U), cons(single(R), Rest)),
            member_0(U, {"里", "公里"}),
            member_0(R, {"路", "路程"}),
            phrase_end_0(Rest),
            commit,
        };
        rules.rule("way") = {
            Words == cons(single(R), Rest),
            member_0(R, {"路", "路程"}),
            phrase_end_0(Rest),
            commit,
        };
    }
    {
        Rules<ques_adj> rules;
        auto [Words, Rest] = rules.arguments();

        rules.rule("遠") = {begins(Words, {"遠"}, Rest), phrase_end_0(Rest), commit};
        rules.rule("distance tail") = {duo_shao_rest(Words, Rest), commit};
    }
    {
        Rules<get_youxie> rules;
        auto [Adverb, Words, Rest] = rules.arguments();
        TextVar W;

        rules.rule("有些 or 有點") = {
            Words == cons(single(W), Rest),
            member_0(W, {"有些", "有點"}),
            commit,
            Adverb == adverb(W),
        };
        rules.rule("none") = {Adverb == adverb(""), Rest == Words};
    }
}

void add_change_mark() {
    Rules<change_mark> rules;
    auto [Words, Out] = rules.arguments();
    TextVar M;
    SenlistVar Before, After;

    // Only the first ";" (or, without one, the first "。") becomes a comma.
    rules.rule("first ; or 。 as a comma") = {
        member1_2(M, {";", "。"}),
        searchkey1_0(Words, M, Before, After),
        append_words(Before, cons(single(","), After), Out),
        commit,
    };
    rules.rule("no mark") = {Out == Words};
}

void add_you_advs() {
    Rules<you_advs> rules;
    auto [Advs, Words, Rest] = rules.arguments();
    TextVar A;

    // 桌 上 還 有 …: 還 goes with the copula of "there is".
    rules.rule("an adverb") = {adverb_0(A, Words, Rest), commit, Advs == advs({adverb(A)})};
    rules.rule("none") = {Advs == advs(nil), Rest == Words};
}

}  // namespace

void define_word_droppers() {
    add_droppers();
    add_you_advs();
    add_question_tails();
    add_change_mark();
}

}  // namespace talmo::parser::bCEP0
