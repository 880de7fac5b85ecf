// Optional adverbs and auxiliaries before a verb, and the small word tests and droppers that the
// verb-phrase and adverbial rules use around them. The optional steps never fail: their last
// answer takes nothing.
#include "parser/recognisers/recognisers.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP6 {
namespace {

Term<Strlist> disposal_and_passive_markers() { return {"將", "把", "被", "由"}; }

void add_get_adverb() {
    Rules<get_adverb_0> rules;
    auto [Adverb, Words, Rest] = rules.arguments();
    TextVar W, Marker, A;
    SenlistVar R;

    // 已經 把 ...: the construction rules read the 已經 themselves first.
    rules.rule("已經 before a disposal or passive marker") = {
        handle_word_0(W, Words, R),
        member_0(W, {"已經", "已"}),
        R == cons(single(Marker), _),
        member_0(Marker, disposal_and_passive_markers()),
        Adverb == "",
        Rest == Words,
    };
    rules.rule("adverb") = {
        adverb_0(A, Words, R),
        !member_0(A, disposal_and_passive_markers()),
        Adverb == A,
        Rest == R,
    };
    rules.rule("none") = {Adverb == "", Rest == Words};
}

void add_get_adverbs() {
    {
        Rules<get_adverbs_0> rules;
        auto [Advs, Target, Words, Rest] = rules.arguments();
        TextVar A;
        SenlistVar AfterDe, AfterAdverb, AfterRepeat;
        SyntListVar More;
        rules.rule("one or two adverbs") = {
            check_de3(Target, Words, AfterDe),
            adverb_0(A, AfterDe, AfterAdverb),
            get_adv_de_0(A, AfterAdverb, AfterRepeat),
            get_adverbs_c(More, Target, AfterRepeat, Rest),
            Advs == cons(adv(adverb(A), modify(Target)), More),
        };
        rules.rule("none") = {Advs == nil, Rest == Words};
    }
    {
        Rules<get_adverbs_c> rules;
        auto [More, Target, Words, Rest] = rules.arguments();
        TextVar A;
        SenlistVar AfterAdverb;
        rules.rule("second adverb") = {
            adverb_0(A, Words, AfterAdverb),
            get_adv_de_0(A, AfterAdverb, Rest),
            More == Term<SyntList>{adv(adverb(A), modify(Target))},
        };
        rules.rule("none") = {More == nil, Rest == Words};
    }
    {
        // 跑 得 很 快: the complement particle before the adverb; 來得 holds its own 得.
        Rules<check_de3> rules;
        rules.stand_in(StandIn::replaces, "parser/recognisers/particles.native.cpp");
        auto [Target, Words, Rest] = rules.arguments();
        rules.rule("來得") = {Target == "來得", commit, Rest == Words};
        rules.rule("得 dropped") = {begins(Words, {"得"}, Rest), commit};
        rules.rule("unchanged") = {Rest == Words};
    }
}

void add_get_auxiliary() {
    Rules<get_auxiliary_0> rules;
    rules.stand_in(StandIn::answers_first, "parser/recognisers/auxiliaries.native.cpp");
    auto [Aux, Words, Rest] = rules.arguments();
    TextVar A;
    SenlistVar T, R;

    // 進行 討論 is a verb group; 進行 before a noun is the verb itself.
    rules.rule("進行 before no verb") = {
        begins(Words, {"進行"}, T),
        !verb_0(_, T, _),
        commit,
        Aux == "",
        Rest == Words,
    };
    rules.rule("好 ending a phrase") = {
        begins(Words, {"好"}, T),
        phrase_end_0(T),
        commit,
        Aux == "",
        Rest == Words,
    };
    rules.rule("auxiliary") = {
        auxiliary_0(A, Words, R),
        not_constraint(A, R),
        Aux == A,
        Rest == R,
    };
    rules.rule("none") = {Aux == "", Rest == Words};
}

void add_not_constraint() {
    Rules<not_constraint> rules;
    auto [Aux, Rest] = rules.arguments();
    TextVar A, W;
    SenlistVar T;

    // 不 好: the negation of an adjective is no auxiliary, unless the adjective is a noun used as one.
    rules.rule("不 before an adjective") = {
        Aux == "不",
        adjective_0(A, Rest, _),
        !change_adj(A, _),
        refuse(),
    };
    rules.rule("不 before a word that is no verb") = {
        Aux == "不",
        handle_word_0(W, Rest, _),
        !is_verb(W, _),
        !member_0(W, {"將", "把", "被", "受"}),
        refuse(),
    };
    // 很 難 得: "rare", an adjective.
    for (const char* hard : {"難", "很難"}) {
        rules.rule("難 before 得 at a phrase end") = {
            Aux == hard,
            begins(Rest, {"得"}, T),
            phrase_end_0(T),
            refuse(),
        };
    }
    rules.rule("accepted") = {};
}

void add_word_tests() {
    {
        // 慢 地, 慢 慢 地, 慢 慢: the particle or the adverb written again.
        Rules<get_adv_de_0> rules;
        auto [Adverb, Words, Rest] = rules.arguments();
        SenlistVar R;
        rules.rule("地") = {begins(Words, {"地"}, Rest), commit};
        rules.rule("the adverb again") = {handle_word_0(Adverb, Words, R), commit, get_de1_0(R, Rest)};
        rules.rule("nothing") = {Rest == Words};
    }
    {
        Rules<rid_of_shi_0> rules;
        rules.stand_in(StandIn::answers_first, "parser/recognisers/prepositions.native.cpp");
        auto [Words, Rest] = rules.arguments();
        rules.rule("conjunction") = {conjunction_0(_, Words, _), commit, Rest == Words};
        rules.rule("是") = {begins(Words, {"是"}, Rest), commit};
        rules.rule("unchanged") = {Rest == Words};
    }
    {
        Rules<verb_or_adv_0> rules;
        auto [Words] = rules.arguments();
        rules.rule("adverb") = {adverb_0(_, Words, _), commit};
        rules.rule("verb") = {verb_0(_, Words, _), commit};
    }
    {
        Rules<date_constraint_0> rules;
        auto [Word] = rules.arguments();
        rules.rule("ends with 日") = {
            text_join(_, "日", Word),
            !member_0(Word, {"簽約日", "節日"}),
            refuse(),
        };
        rules.rule("any other") = {};
    }
    {
        // 相 and a verb after 和 or 與: a verb of each other, no coordination.
        Rules<with_v_cons_0> rules;
        auto [Conj, Words] = rules.arguments();
        SenlistVar T;
        rules.rule("相 and a verb") = {
            begins(Words, {"相"}, T),
            member_0(Conj, {"和", "與"}),
            verb_0(_, T, _),
            refuse(),
        };
        rules.rule("any other") = {};
    }
}

}  // namespace

void define_optional_words() {
    add_get_adverb();
    add_get_adverbs();
    add_get_auxiliary();
    add_not_constraint();
    add_word_tests();
}

}  // namespace talmo::parser::bCEP6
