// What the active verb-phrase rules ask about their parts: the construction of a verb group
// without an object, the comparison word, and an adjective complement after the object.
#include "generation/driver/lists.h"
#include "generation/verb_phrases/groups.h"
#include "generation/verb_phrases/verb_phrases.h"
#include "generation/vocabulary.h"

namespace talmo::generation::bCET2 {
namespace {

using bCET0::member1_item;

void add_construction() {
    Rules<get_vp0_attr> rules;
    rules.stand_in(StandIn::replaces, "generation/verb_phrases/support.native.cpp");
    auto [Form, Construction] = rules.arguments();
    // The commit stands before the test of Construction, so inside an adjective clause a call that
    // already holds "vp0" fails instead of reaching the next rule.
    rules.rule("an adjective clause") = {Form == "adj_clause", commit, Construction == "vp1"};
    rules.rule("otherwise") = {Construction == "vp0"};
}

void add_compare_flag() {
    Rules<get_compare_flag> rules;
    rules.stand_in(StandIn::replaces, "generation/verb_phrases/support.native.cpp");
    auto [Advs, Comparison] = rules.arguments();
    SyntListVar Items;
    SyntVar X;
    TextVar P;
    // 比 他 高: "taller than he".
    rules.rule("a 比 phrase") = {
        Advs == advs(Items),
        once({member1_item(X, Items), X == adv_p(preposition(P), _, _), in_list(P, {"比", "要比", "較"})}),
        commit,
        Comparison == "更",
    };
    // Reached when no item is an adverb phrase opened by one of the three prepositions. It still
    // needs an advs term, so the query fails on anything else.
    rules.rule("none") = {Advs == advs(_), Comparison == ""};
}

// Splits an adverbial in two: from items P, J, Q, where J is the first phrase list holding just
// one predicative adjs, it gives adverbial J and adverbial P, Q. There is no fallback rule, so the
// query fails when no such item exists.
void add_adj_adverbial() {
    Rules<get_adj_adverbial> rules;
    auto [Adverbial, AdjAdverbial, RestAdverbial] = rules.arguments();
    SyntListVar Items, Others;
    SyntVar X;
    rules.rule("the first predicative adjectives") = {
        Adverbial == adverbial(Items),
        once({
            member1_item(X, Items),
            X == phrase_list({adjs(_, function("predicative"))}),
        }),
        delete_(Items, X, Others),
        AdjAdverbial == adverbial({X}),
        RestAdverbial == adverbial(Others),
    };
}

// 把 牆 漆 白: "paint the wall white".
void add_phs_adverbial() {
    Rules<tran_phs_adverbial> rules;
    auto [AdjAdverbial, Object, Subject, Verb, Form, After, V2, VerbAdvs, Text, English] = rules.arguments();
    SyntListVar Attributes;
    TextVar T1, T2, T3;
    // The text grows from Text through T1, T2 and T3 to English: object, adjective, adverbs taken
    // from the verb group, then the items of After. Attributes must be bound by the first match
    // before the negated clause test can judge it. An object that starts with an infinitive or
    // participle, or is empty, makes the query fail.
    rules.rule("a noun phrase without a relative clause") = {
        Object == np2s(cons(phrase(noun_phrase(adjs(Attributes, _), _), _), _), _),
        !member_clause(_, Attributes),
        tran_phrases_0(Object, Subject, Verb, Form, Text, T1),
        tran_adverbial_0(AdjAdverbial, Verb, T1, T2),
        tran_advs_0(VerbAdvs, "verb", Verb, T2, T3),
        tran_advs_0(After, "verb", V2, T3, English),
    };
}

// A test that answers by success or failure and binds nothing for the caller. The commit before
// fail is what keeps a match from slipping through to the empty rule below.
void add_those_test() {
    Rules<those_cons> rules;
    auto [Attributes] = rules.arguments();
    SyntListVar Items;
    SyntVar X;
    TextVar W;
    // 這些 城市 之一 is not "one of the these cities".
    rules.rule("這些 or 那些 among the attributes") = {
        Attributes == adjs(Items, _),
        once({member1_item(X, Items), X == adj_ph(_, adjective(W)), in_list(W, {"那些", "這些"})}),
        commit,
        fail,
    };
    // An empty body succeeds, so this rule has to stay last; placed first, it would accept the
    // very attributes the other rule refuses.
    rules.rule("otherwise") = {};
}

}  // namespace

void define_active_support() {
    add_construction();
    add_compare_flag();
    add_adj_adverbial();
    add_phs_adverbial();
    add_those_test();
}

}  // namespace talmo::generation::bCET2
