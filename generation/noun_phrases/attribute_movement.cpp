// The first noun's attributes around the whole coordination: "new books and magazines".
#include "generation/noun_phrases/noun_phrase_groups.h"

namespace talmo::generation::bCET0 {
namespace {

// Tests whether the nouns of a coordination are plainly modified, and translates a list with the
// first noun's attributes set around all of it. adjs_need_move walks the list and puts each noun
// phrase's attributes to adjs_need_move1; an empty list passes, an item of another kind fails the
// whole test. tran_move_phrases strips the first noun, lets tran_nps translate the bare list and
// hands that English to tran_adjs_0 as the head's. It does not repeat the test itself.
void add_need_move_rules(Rules<adjs_need_move> rules) {
    auto [Items] = rules.arguments();
    SyntListVar Rest, A;
    rules.rule("end") = {Items == nil};
    rules.rule("comma") = {Items == cons(comma(","), Rest), adjs_need_move(Rest)};
    rules.rule("conjunction") = {Items == cons(conjunction(_), Rest), adjs_need_move(Rest)};
    rules.rule("plainly modified noun") = {
        Items == cons(phrase(noun_phrase(adjs(A, _), _), _), Rest),
        adjs_need_move1(A),
        commit,
        adjs_need_move(Rest),
    };
}

// The commit stands after the whether_add_of_0 test, so the search goes on through the adjective
// readings of W until one passes; one such reading is enough. An attribute that is neither an
// adjective nor an adjective phrase on one matches no rule and fails the list.
void add_need_move1_rules(Rules<adjs_need_move1> rules) {
    auto [Attributes] = rules.arguments();
    SyntListVar Rest;
    TextVar W, E;
    rules.rule("end") = {Attributes == nil};
    // An adjective that English puts behind its head keeps the attributes where they are.
    rules.rule("bare adjective before the head") = {
        Attributes == cons(adjective(W), Rest),
        is_adjective(W, E),
        !whether_add_of_0(W, E, "", _),
        commit,
        adjs_need_move1(Rest),
    };
    rules.rule("adjective phrase before the head") = {
        Attributes == cons(adj_ph(_, adjective(W)), Rest),
        is_adjective(W, E),
        !whether_add_of_0(W, E, "", _),
        commit,
        adjs_need_move1(Rest),
    };
}

void add_move_phrase_rules(Rules<tran_move_phrases> rules) {
    auto [Items, Subject, Verb, Form, Prefix, English] = rules.arguments();
    SyntVar Attributes, Role;
    SyntListVar Rest, Rotated;
    TextVar H, NE, L, AE, Article;
    // In the first rule these come from a trial run of tran_adjs_0 with an empty head, whose
    // English is thrown away: the side of the attributes must be known before the list is turned
    // round.
    IntVar N1, N2;

    // 公司 的 產品 和 服務: "the services and products of the company".
    rules.rule("attributes all behind the head") = {
        Items == cons(phrase(noun_phrase(Attributes, noun(H)), Role), Rest),
        tran_adjs_0(Attributes, "attribute", H, "", "", _, N1, N2),
        N1 == 0,
        N2 == 1,
        once({is_noun(H, NE)}),
        commit,
        change_nps(cons(phrase(noun_phrase(adjs(nil, modify("")), noun(H)), Role), Rest), Rotated),
        tran_nps(Rotated, Subject, Verb, Form, "", L),
        tran_adjs_0(Attributes, "attribute", H, L, "", AE, _, _),
        add_determiner_0(N2, NE, Attributes, AE, Article),
        format_text(English, "%s%s%s", {Prefix, Article, AE}),
    };
    // Reached when some attribute stands before the head or none follows it, so the nouns keep
    // their order. Prefix stays out of the inner calls because the article has to come between it
    // and the attributes.
    rules.rule("attributes in front") = {
        Items == cons(phrase(noun_phrase(Attributes, noun(H)), Role), Rest),
        once({is_noun(H, NE)}),
        commit,
        tran_nps(cons(phrase(noun_phrase(adjs(nil, modify("")), noun(H)), Role), Rest),
                 Subject,
                 Verb,
                 Form,
                 "",
                 L),
        tran_adjs_0(Attributes, "attribute", H, L, "", AE, _, N2),
        add_determiner_0(N2, NE, Attributes, AE, Article),
        format_text(English, "%s%s%s", {Prefix, Article, AE}),
    };
}

}  // namespace

void define_attribute_movement() {
    add_need_move_rules(Rules<adjs_need_move>());
    add_need_move1_rules(Rules<adjs_need_move1>());
    add_move_phrase_rules(Rules<tran_move_phrases>());
}

}  // namespace talmo::generation::bCET0
