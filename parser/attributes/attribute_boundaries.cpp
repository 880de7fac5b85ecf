// The particle 的 (or 之) that closes an attribute, and the tests at the end of an attribute:
// 美麗 的 花 "beautiful flowers", 許多 人 "many people".
#include "parser/attributes/adjectives.h"

namespace talmo::parser::bCEP7 {
namespace {

// Both readings: the particle dropped, then kept.
void add_optional_particle(Rules<get_de_0> rules) {
    rules.stand_in(StandIn::answers_first, "parser/recognisers/particles.native.cpp");
    auto [Words, Rest] = rules.arguments();

    rules.rule("的 or 之 dropped") = {drops_first(Words, {"的", "之"}, Rest)};
    rules.rule("kept") = {Rest == Words};
}

void add_adjective_before_head(Rules<check_adj_de_0> rules) {
    auto [Adj, Words] = rules.arguments();

    rules.rule("的 follows") = {Words == cons(single("的"), _)};
    // 大量的 ends in the particle itself.
    rules.rule("ends in 的") = {text_join(_, "的", Adj)};
    rules.rule("許多, 一些 or 某些") = {in_list(Adj, {"許多", "一些", "某些"})};
}

void add_attribute_meeting_words(Rules<adj_meeting_cons_0> rules) {
    rules.stand_in(StandIn::answers_first, "parser/recognisers/auxiliaries.native.cpp");
    auto [Adj, Words] = rules.arguments();
    TextVar W;
    SenlistVar After;

    // 人才 需要: the attribute stands before the verb whatever it is.
    rules.rule("before 未來 or 需要") = {
        handle_word_0(W, Words, _),
        in_list(W, {"未來", "需要"}),
        commit,
    };
    // 學生 會 來: "the students will come", no attribute 學生 before 會.
    rules.rule("a noun before an auxiliary and a verb") = {
        once({is_noun(Adj, _)}),
        !has_noun_letter(Adj, 'q'),
        auxiliary_0(_, Words, After),
        verb_0(_, After, _),
        refuse(),
    };
    rules.rule("a personal pronoun before a comma") = {
        Words == cons(single(","), _),
        in_list(Adj, {"他", "她", "我", "你", "他們", "您", "她們", "我們", "你們"}),
        refuse(),
    };
    rules.rule("otherwise") = {};
}

// 在 ... 中 的 人, or 在 ... 中 最 重要 的 人: what follows the closing preposition.
void add_closing_preposition_test(Rules<check_prep_de> rules) {
    auto [Words] = rules.arguments();
    TextVar A, B, C;
    SenlistVar R1, R2, R3, R4;

    rules.rule("的 or 之") = {drops_first(Words, {"的", "之"}, _), commit};
    rules.rule("an adjective that closes the attribute") = {
        adj_adverbs0_0(_, Words, R1),
        adjective_0(A, R1, R2),
        A != "規定",
        check_adj_de_0(A, R2),
        commit,
    };
    rules.rule("two adjectives joined") = {
        adj_adverbs0_0(_, Words, R1),
        adjective_0(_, R1, R2),
        R2 == cons(single(C), R3),
        has_letter("conjunction", C, 'b'),
        adjective_0(B, R3, R4),
        check_adj_de_0(B, R4),
        commit,
    };
}

void add_noun_without_adjective(Rules<cunz_adj_cond> rules) {
    auto [Words] = rules.arguments();
    TextVar N;

    rules.rule("a noun with no adjective reading") = {once({noun_0(N, Words, _), !is_adjective(N, _)})};
    rules.rule("的") = {Words == cons(single("的"), _)};
}

}  // namespace

void define_attribute_boundaries() {
    add_optional_particle(Rules<get_de_0>{});
    add_adjective_before_head(Rules<check_adj_de_0>{});
    add_attribute_meeting_words(Rules<adj_meeting_cons_0>{});
    add_closing_preposition_test(Rules<check_prep_de>{});
    add_noun_without_adjective(Rules<cunz_adj_cond>{});
}

}  // namespace talmo::parser::bCEP7
