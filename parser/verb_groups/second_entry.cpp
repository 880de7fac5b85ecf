// The second entry to the verb group, for callers that have read something before it: adverbials
// may stand before the verb without an auxiliary, and the group stops before a place word or a
// preposition after the verb (住 在 北京: 在 北京 stays for the caller). Nothing here commits.
#include "parser/verb_groups/verb_groups.h"

namespace talmo::parser::bCEP4 {
namespace {

void add_get_verbs1() {
    Rules<get_verbs1_0> rules;
    auto [Verbs, Head, Words, Rest] = rules.arguments();
    TextVar W, V, A, P, HeadVerb;
    SenlistVar T, R, R1, R2, After;
    SyntListVar Complements;
    SyntVar Advs;

    rules.rule("不 or 當, adverbials and a verb") = {
        Words == cons(single(W), T),
        member_0(W, {"不", "當"}),
        get_advs2(Advs, T, R1),
        verb_0(V, R1, R2),
        handle_verb1(Complements, HeadVerb, V, R2, Rest),
        Verbs == verbs(list({auxiliary(W), Advs, verb(V)}, Complements), HeadVerb),
        Head == HeadVerb,
    };
    // 能 接到: 到 stays for the caller.
    rules.rule("auxiliary and 接到") = {
        auxiliary_0(A, Words, R1),
        verb_0(V, R1, R2),
        V == "接到",
        Verbs == verbs({auxiliary(A), advs(nil), verb("接"), adverb("")}, "接"),
        Head == "接",
        Rest == cons(single("到"), R2),
    };
    // 放 在 桌上 了: "has put it on the table".
    rules.rule("verb, place word ... 了") = {
        is_adverb("了", _),
        Words == cons(single(V), R),
        R == cons(single(P), _),
        is_verb(V, _),
        member_0(P, {"上", "在", "進", "到"}),
        searchkeystr1_0(R, "了", _, After),
        phrase_end_0(After),
        Verbs == verbs({auxiliary("已"), advs(nil), verb(V), adverb("")}, V),
        Head == V,
        Rest == R,
    };
    rules.rule("optional auxiliary and a verb before a place word") = {
        get_auxiliary_0(A, Words, R1),
        verb_0(V, R1, R),
        R == cons(single(P), _),
        member_0(P, {"上", "在", "進", "到"}),
        Verbs == verbs({auxiliary(A), advs(nil), verb(V), adverb("")}, V),
        Head == V,
        Rest == R,
    };
    rules.rule("verb before the preposition 到, 在 or 進") = {
        verb_0(V, Words, Rest),
        preposition_0(P, Rest, _),
        member_0(P, {"到", "在", "進"}),
        Verbs == verbs({verb(V)}, V),
        Head == V,
    };
    rules.rule("adverbials and a verb") = {
        get_advs2(Advs, Words, R1),
        verb_0(V, R1, R2),
        handle_verb1(Complements, HeadVerb, V, R2, Rest),
        Verbs == verbs(list({auxiliary(""), Advs, verb(V)}, Complements), HeadVerb),
        Head == HeadVerb,
    };
    rules.rule("the first verb-group entry") = {get_verbs0_0(Verbs, Head, Words, Rest)};
}

void add_handle_verb1() {
    Rules<handle_verb1> rules;
    auto [Complements, HeadVerb, Verb, Words, Rest] = rules.arguments();
    SenlistVar T;

    // 變 成 紅色: "turn red".
    rules.rule("成 before adjectives") = {
        begins(Words, {"成"}, T),
        get_pre_adj_0(_, _, T, _),
        Complements == Term<SyntList>({adverb("成")}),
        HeadVerb == Verb,
        Rest == T,
    };
    rules.rule("before a preposition") = {
        preposition_0(_, Words, _),
        Complements == Term<SyntList>({adverb("")}),
        HeadVerb == Verb,
        Rest == Words,
    };
    rules.rule("the complements") = {handle_verb(Complements, HeadVerb, Verb, Words, Rest)};
}

}  // namespace

void define_second_entry() {
    add_get_verbs1();
    add_handle_verb1();
}

}  // namespace talmo::parser::bCEP4
