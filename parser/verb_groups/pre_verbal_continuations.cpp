// The adverbials that follow the first one before the verb. The count bounds a run of
// prepositional phrases: after the first item at most three more are chained.
#include "parser/verb_groups/adverbial_shapes.h"

namespace talmo::parser::bCEP4 {
namespace {

// Reads the items after the first one into More and leaves the unread words in Rest. Rules that
// chain call get_advs2_c again and put their own items in front of More2; the others end the list.
void add_get_advs2_c() {
    Rules<get_advs2_c> rules;
    auto [Count, More, Words, Rest] = rules.arguments();
    TextVar W2, P, H, C, W, A, K, V;
    SenlistVar R, T, R1, R2, R3, B, After;
    SyntVar NP, NP1, NP2, VP;
    SyntListVar More2;
    IntVar Next;

    // 來 before a verb ends the list and goes.
    rules.rule("來 and a verb") = {
        Words == cons(single("來"), R),
        R == cons(single(W2), _),
        is_verb(W2, _),
        More == nil,
        Rest == R,
    };
    // Ends the list after this phrase. 特別是 becomes an adverb item in front of the phrase it
    // stresses.
    rules.rule("特別是 and a prepositional phrase") = {
        Count == 1,
        Words == plain_words({"特別是", P}, T),
        is_preposition(P, _),
        nps0_0(NP, H, "Preposition Object", T, R1),
        handle_prep_0("adv", P, C, R1, Rest),
        prep_obj_constraint_0(P, C, H),
        !member_0(C, {"的", "之"}),
        More == Term<SyntList>({adverb("特別是"), adv_p(preposition(P), NP, preposition(C))}),
    };
    // Has the same tests as the rule for a first adverbial, including the refusal of 來 after the
    // phrase, and chains nothing further.
    rules.rule("靠 relying on") = {
        Words == cons(single(W), T),
        member_0(W, {"靠", "依靠"}),
        once({
            nps_0(NP, _, "Preposition Object", T, Rest),
            vp_begin(Rest),
        }),
        !begins(Rest, {"來"}, _),
        More == Term<SyntList>({prep_item("relying on", NP)}),
    };
    // 對 takes a whole verb phrase here, read with an empty subject. The comma is kept as an item
    // before it.
    rules.rule("comma, 對 and a verb phrase") = {
        get_comma_0(Words, R1),
        begins(R1, {"對"}, T),
        vp_0(VP, "", _, "cls_predicator", T, Rest),
        More == Term<SyntList>({comma(","), prep_item("對", participle_object(VP))}),
    };
    // Does not check for a verb after the phrase, so that is left to the caller.
    rules.rule("通過 and a participle phrase") = {
        begins(Words, {"通過"}, T),
        participle_nps_0(NP, "object", T, R1),
        rid_of_lai_yi_0(R1, Rest),
        More == Term<SyntList>({prep_item("通過", NP)}),
    };
    // The first object must fill all the words between 以 and 為. A comma item is put before the
    // pair even though Words starts with 以. The count goes up but is not tested here.
    rules.rule("以 ... 為") = {
        begins(Words, {"以"}, T),
        is_preposition("為", _),
        searchkeystr1_0(T, "為", B, After),
        nps_0(NP1, _, "Preposition Object", B, nil),
        np_0(NP2, "Preposition Object", _, After, R2),
        get_comma_0(R2, R3),
        Next == Count + 1,
        get_advs2_c(Next, More2, R3, Rest),
        More == list({comma(","), prep_item("以", NP1), prep_item("as", preposition_object(NP2))}, More2),
    };
    // Starting from 1, phrases are read at counts 1, 2 and 3 and pass on 2, 3 and 4. At 4 this
    // rule fails, while adverbs can still follow.
    rules.rule("a prepositional phrase") = {
        Count < 4,
        preposition_0(P, Words, R1),
        !replaced_by_dic_0("preposition", P, 'd', nil),
        nps_0(NP, H, "Preposition Object", R1, R2),
        handle_prep_0("adv", P, C, R2, R3),
        prep_obj_constraint_0(P, C, H),
        !member_0(C, {"的", "之"}),
        Next == Count + 1,
        get_advs2_c(Next, More2, R3, Rest),
        More == cons(adv_p(preposition(P), NP, preposition(C)), More2),
    };
    // "^" is accepted like a comma but recorded as ",". The count is passed on unchanged, so the
    // adverb takes no place from the prepositional phrases.
    rules.rule("comma and an adverb") = {
        Words == cons(single(W), T),
        member_0(W, {",", "^"}),
        adverb_0(A, T, R1),
        !is_conj(A, _),
        get_advs2_c(Count, More2, R1, Rest),
        More == list({comma(","), adverb(A)}, More2),
    };
    // Open while the count is 1: right after the first item, or after rules that leave the count
    // alone, such as the one for a conjunction.
    rules.rule("為 and a verb phrase") = {
        Count == 1,
        begins(Words, {"為"}, T),
        verb_0(V, T, R1),
        get_VP_rest_0(VP, advs(nil), plain_verb_group(V), V, "", "predicator", R1, R2),
        rid_of_er(R2, Rest),
        More == Term<SyntList>({prep_item("為", participle_object(VP))}),
    };
    // Recorded under 為, as in the rule for a first adverbial, but without testing that a verb
    // follows.
    rules.rule("為了 and a verb phrase") = {
        Count == 1,
        begins(Words, {"為了"}, T),
        verb_0(V, T, R1),
        get_VP_rest_0(VP, advs(nil), plain_verb_group(V), V, "", "predicator", R1, R2),
        rid_of_er(R2, Rest),
        More == Term<SyntList>({prep_item("為", participle_object(VP))}),
    };
    // A 和 after which nothing can be read stays in Rest.
    rules.rule("a conjunction") = {
        Words == cons(single(K), T),
        member_0(K, {"和", "及", "並", "並且", "而且"}),
        get_advs2_c(Count, More2, T, Rest),
        More2 != nil,
        More == cons(conjunction(K), More2),
    };
    // 繼續 and 來 stay in Rest. An adverb raises the count without being limited by it: one read at 1
    // leaves room for two prepositional phrases, at 2 and 3.
    rules.rule("an adverb") = {
        adverb_0(A, Words, R1),
        !member_0(A, {"繼續", "來"}),
        Next == Count + 1,
        get_advs2_c(Next, More2, R1, Rest),
        More == cons(adverb(A), More2),
    };
    // Ends the recursion. The empty More it gives is what the conjunction rule tests for when
    // nothing follows 和.
    rules.rule("nothing") = {More == nil, Rest == Words};
}

// Reads a second pair after the first 以 ... 為. It does not call itself, so one further pair is the
// most it adds.
void add_yi_advs_c() {
    Rules<yi_advs_c> rules;
    auto [More, Words, Rest] = rules.arguments();
    TextVar V;
    SenlistVar T, B, After;
    SyntVar NP1, NP2;

    // In , 以 質量 為 中心 提高, B is 質量 and must be a complete noun phrase; 中心 is the second object and
    // Rest starts at 提高.
    rules.rule("comma, 以 ... 為") = {
        Words == plain_words({",", "以"}, T),
        member1_2(V, {"為", "作為"}),
        is_preposition(V, _),
        searchkeystr1_0(T, V, B, After),
        np_0(NP1, "Preposition Object", _, B, nil),
        np_0(NP2, "Preposition Object", _, After, Rest),
        More == Term<SyntList>({comma(","),
                                prep_item("以", preposition_object(NP1)),
                                prep_item("as", preposition_object(NP2))}),
    };
    // The second pair may leave its 以 out.
    rules.rule("comma, ... 為") = {
        begins(Words, {","}, T),
        member1_2(V, {"為", "作為"}),
        is_preposition(V, _),
        searchkeystr1_0(T, V, B, After),
        np_0(NP1, "Preposition Object", _, B, nil),
        np_0(NP2, "Preposition Object", _, After, Rest),
        More == Term<SyntList>({comma(","),
                                prep_item("以", preposition_object(NP1)),
                                prep_item("as", preposition_object(NP2))}),
    };
    // Without this rule a single 以 ... 為 pair would fail, since get_advs2 calls yi_advs_c after
    // each first pair.
    rules.rule("nothing") = {More == nil, Rest == Words};
}

}  // namespace

// Fills two separate rule sets. get_advs2 calls both, so they must be defined before any words are
// parsed.
void define_pre_verbal_continuations() {
    add_get_advs2_c();
    add_yi_advs_c();
}

}  // namespace talmo::parser::bCEP4
