// The run of adverbials before the verb of an embedded clause, shortest first, and what follows
// the object of a causative verb.
#include "parser/adverbials/before_verb_phrase.h"

namespace talmo::parser::bCEP6 {
namespace {

// Here get_adv_phs_0 and rest_adv_phs call each other: a rule of the first reads one adverbial,
// and the second either stops there or asks the first for more. Each rule puts its adverbial in
// front of the run found after it, so the list keeps the order of the words.
void add_adverbial_runs() {
    {
        Rules<get_adv_phs_0> rules;
        auto [Advs, Words, Rest] = rules.arguments();
        TextVar A, N, Post;
        SenlistVar R1, R2;
        SyntVar X;
        SyntListVar L;
        rules.rule("adverbial phrase") = {
            adv_phrase_0(0, X, "adverbial", Words, R1),
            rest_adv_phs(advs(L), R1, Rest),
            Advs == advs(cons(X, L)),
        };
        rules.rule("adverb") = {
            adverb_0(A, Words, R1),
            rest_adv_phs(advs(L), R1, Rest),
            Advs == advs(cons(adverb(A), L)),
        };
        // 明年 以後: a date with its closing word, as a 在 phrase.
        rules.rule("date noun") = {
            !save_zai(),
            once({noun_0(N, Words, R1)}),
            is_date_noun_0(N),
            handle_prep_0("adv", "在", Post, R1, R2),
            Post != "的",
            Post != "之",
            rest_adv_phs(advs(L), R2, Rest),
            Advs ==
                advs(cons(framed("在", preposition_object(bare_noun_phrase(N, "Preposition Object")), Post),
                          L)),
        };
        // Last and without a commit on the rules above, so a caller can still fall back to the
        // empty run after trying the longer ones.
        rules.rule("none") = {Advs == advs(nil), Rest == Words};
    }
    {
        Rules<rest_adv_phs> rules;
        auto [Advs, Words, Rest] = rules.arguments();
        // Stopping is offered before going on, which puts short runs first: with two adverbs
        // before the verb, the run holding just the first comes before the run holding both.
        // Swapping the two rules would reverse that.
        rules.rule("the run ends") = {Advs == advs(nil), Rest == Words};
        rules.rule("the run goes on") = {get_adv_phs_0(Advs, Words, Rest)};
    }
}

// Neither rule is a fallback, so the relation fails when the verb or the words after the object
// fit neither pattern.
void add_complex_object() {
    Rules<complex_object_0> rules;
    auto [CO, Verb, Role, Noun, Words, Rest] = rules.arguments();
    TextVar A, V;
    SenlistVar R1;
    SyntListVar Mods, L;

    // 使 他 高興: the adjective complements the object.
    rules.rule("attributes after the object") = {
        has_letter("verbvt", Verb, 'g'),
        rid_of_aux_0(Words, R1),
        get_pre_adj_0(Mods, A, R1, Rest),
        !replaced_by_dic_0("adjective", A, 'b', {"深", "過多", "對", "很難"}),
        CO == complex_object(adjs(Mods, modify("complex object"))),
    };
    // 促使 問題 解決: V is 解決, built as a passive with 是 as its auxiliary, so the object is what the
    // verb is done to. The phrase must end right after the verb, which leaves no room for an
    // object of its own.
    rules.rule("促使 an object and a verb") = {
        Verb == "促使",
        has_noun_letter(Noun, 'g'),
        get_adverbs0_0(L, Words, R1),
        verb_0(V, R1, Rest),
        phrase_end_0(Rest),
        CO == complex_object(
                  phrase(passive_voice(auxiliary("是"), advs(L), verbs({verb(V)}, "促使"), adverbial(nil)),
                         function("predicator"))),
    };
}

}  // namespace

void define_embedded_clause_adverbials() {
    add_adverbial_runs();
    add_complex_object();
}

}  // namespace talmo::parser::bCEP6
