// Support relations of the relative clauses: where a clause before its head noun ends, how two
// predicates are joined, a clause's adverbial put in front, comma-joined clauses, and a few tests
// on verbs and objects.
#include "parser/embedded_clauses/embedded_clauses.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP1 {
namespace {

// Lets callers look at the coordinating word directly, whether or not a comma stands before it: ",
// 和 X" and "和 X" both come out as "和 X".
void add_get_conj_comma() {
    Rules<get_conj_comma> rules;
    rules.stand_in(StandIn::replaces, "parser/recognisers/particles.native.cpp");
    auto [Words, Rest] = rules.arguments();
    TextVar K;
    SenlistVar T;

    // 卻, 但 and 並且 are not in this list, so a comma before them stays and callers see "," as the
    // first word. The commit keeps the version with the comma from being offered too.
    rules.rule("a comma before a coordinating word") = {
        Words == plain_words({",", K}, T),
        member_0(K, {"和", "而且", "及", "以及", "或", "或者", "而又", "並", "且又", "且"}),
        commit,
        Rest == cons(single(K), T),
    };
    rules.rule("unchanged") = {Rest == Words};
}

// Chooses the conjunction written between two predicates: "^" becomes "and", while 和 stays 和.
void add_form_cls_conj() {
    Rules<form_cls_conj> rules;
    auto [Word, Conj] = rules.arguments();

    rules.rule("a comma") = {Word == ",", commit, Conj == "and"};
    rules.rule("an enumeration comma") = {Word == "^", commit, Conj == "and"};
    // Has no test of its own and relies on the commits above to keep both commas away from it.
    rules.rule("the word itself") = {Conj == Word};
}

// Tests whether a relative clause may end after Verb, with Words being what follows. Nothing is
// consumed or returned, and since each rule commits, it succeeds once at most. Words that match no
// rule make it fail.
void add_adj_cls_end() {
    Rules<adj_cls_end> rules;
    auto [Verb, Words] = rules.arguments();
    TextVar W, N;
    SenlistVar T, C;

    rules.rule("a particle, 前 or 後") = {
        Words == cons(single(W), _),
        member_0(W, {"的", "之", "前", "後"}),
        commit,
    };
    // 時 alone is not enough: the particle must follow it, as in the 時 的 ending of adj_cls_c.
    rules.rule("時 的") = {
        begins(Words, {"時"}, T), T == cons(single(W), _), member_0(W, {"的", "之"}), commit};
    // The comma is dropped first, so ", 和" is tested as 和. For ", 但" the comma stays and is itself
    // accepted by the list.
    rules.rule("a coordinating word") = {
        get_conj_comma(Words, C),
        C == cons(single(W), _),
        member_0(W, {"^", ",", "和", "而且", "及", "以及", "或", "或者", "而又", "並", "卻", "但", "並且"}),
        commit,
    };
    rules.rule("這一") = {begins(Words, {"這一"}, _), commit};
    // These nouns have endings of their own in adj_cls_c. A noun added here also needs an ending
    // there that accepts it, or the clause is let through and then cannot be closed.
    rules.rule("a head noun read without 的") = {
        noun_0(N, Words, _),
        member_0(N, {"條件", "趨勢", "勢頭", "狀態", "情況", "提案", "問題", "進展情況"}),
        commit,
    };
    // From here on the verb alone decides and Words is not looked at, so such a clause may end
    // before whatever follows.
    rules.rule("a verb beginning with 所") = {text_join("所", _, Verb), commit};
    rules.rule("派往") = {Verb == "派往", commit};
    rules.rule("輸") = {Verb == "輸", commit};
}

// Words is what comes after the head noun. A subject needs something left over for its predicate;
// other roles may end the words.
void add_check_cls_end() {
    Rules<check_cls_end> rules;
    auto [Role, Words] = rules.arguments();

    // A subject's head noun does not end the words.
    rules.rule("a subject at the end") = {Role == "subject", Words == nil, refuse()};
    rules.rule("otherwise") = {};
}

// Guards the endings that have no 的. There, a word that is both adjective and verb, standing bare
// before a noun, is more likely an attribute than a clause.
void add_no_de_constraint() {
    Rules<no_de_constraint> rules;
    rules.stand_in(StandIn::replaces, "parser/embedded_clauses/attribute_words.native.cpp");
    auto [Predicate] = rules.arguments();
    TextVar V;

    // Matches a predicate with an empty first adverb, no object and no adverbials. With a real
    // adverb in front, the same word passes as a predicate.
    rules.rule("an adjective read as a verb") = {
        Predicate == phrase(vp0(advs(cons(adverb(""), _)), verbs(cons(verb(V), _), _), adverbial(nil)), _),
        is_adjective(V, _),
        refuse(),
    };
    rules.rule("otherwise") = {};
}

// Puts Adv at the front of the predicate's adverbials, so a list of x becomes Adv, x; the rest of
// the phrase and its role are kept. A predicate that is neither vp1 nor vp0 makes it fail.
void add_add_adv() {
    Rules<add_adv> rules;
    auto [NewPredicate, Predicate, Adv] = rules.arguments();
    SyntVar A, V, O, R;
    SyntListVar L;

    rules.rule("a verb and its object") = {
        Predicate == phrase(vp1(A, V, O, adverbial(L)), R),
        commit,
        NewPredicate == phrase(vp1(A, V, O, adverbial(cons(Adv, L))), R),
    };
    rules.rule("a verb") = {
        Predicate == phrase(vp0(A, V, adverbial(L)), R),
        NewPredicate == phrase(vp0(A, V, adverbial(cons(Adv, L))), R),
    };
}

// Splits Words where a clause ends, for callers that read the verb phrase from Before and the
// attributes and head noun from After.
void add_search_cls_end() {
    Rules<search_cls_end> rules;
    auto [Words, Before, After] = rules.arguments();
    TextVar N;

    // The commit gives 的 priority: the nouns below are tried only when the words hold no 的.
    rules.rule("the next 的") = {searchkeystr1_0(Words, "的", Before, After), commit};
    // Candidates come in the order of this list, not of the sentence, and a failure in the caller
    // moves on to the next noun found.
    rules.rule("before a head noun read without 的") = {
        member1_2(N, {"窩點", "現象", "設備", "能力"}),
        is_noun(N, _),
        searchkeystr_0(Words, N, Before, After),
    };
}

// Reads a run of clauses that each open with a comma. ", A B , C D" gives comma, sentence, comma,
// sentence. Every round uses up a comma, so the recursion ends.
void add_cls_sentences_c() {
    Rules<cls_sentences_c> rules;
    auto [Sentences, Words, Rest] = rules.arguments();
    TextVar M, Head;
    SenlistVar T, R1, R2;
    SyntVar S, VP;
    SyntListVar More;

    // The subject's head noun is passed on to vp_0, so each verb phrase is read against its own
    // subject.
    rules.rule("a comma and a clause") = {
        Words == cons(single(M), T),
        member_0(M, {",", "^"}),
        nps_0(S, Head, "subject", T, R1),
        vp_0(VP, Head, _, "predicator", R1, R2),
        cls_sentences_c(More, R2, Rest),
        Sentences == list({comma(M), sentence(adverbial(nil), S, vp2s({VP}, "predicator"))}, More),
    };
    // Also accepts no clause at all, so a caller that needs the words used up must ask for nil as
    // Rest.
    rules.rule("no more") = {Sentences == nil, Rest == Words};
}

void add_complex_object1() {
    Rules<complex_object1> rules;
    auto [ComplexObject, Words, Rest] = rules.arguments();
    SyntVar VP;
    SyntListVar Adjs;
    TextVar Head;

    rules.rule("a verb phrase") = {
        vp_0(VP, "", _, "cls_predicator", Words, Rest),
        ComplexObject == complex_object(VP),
    };
    // The head must not be readable as a verb, which would make this a verb phrase for the rule
    // above.
    rules.rule("adjectives") = {
        get_pre_adj_0(Adjs, Head, Words, Rest),
        !is_verb(Head, _),
        !has_letter("adjective", Head, 'b'),
        !member_0(Head, {"深", "過多", "對", "很難"}),
        ComplexObject == complex_object(adjs(Adjs, modify("complex object"))),
    };
}

// Finds the text of the head noun. Of several coordinated noun phrases the first one counts.
void add_get_subject() {
    Rules<get_subject> rules;
    auto [NounPhrases, Head] = rules.arguments();

    rules.rule("the first noun phrase") = {
        NounPhrases == np2s(cons(phrase(noun_phrase(_, noun(Head)), _), _), _),
        commit,
    };
    rules.rule("a quoted noun phrase alone") = {
        NounPhrases ==
            np2s({phrase_list({noun("\""), phrase(noun_phrase(_, noun(Head)), _), noun("\"")})}, _),
        commit,
    };
    // Gives an empty text instead of failing, so callers get an answer for an empty or unusual
    // subject too.
    rules.rule("none") = {Head == ""};
}

// Tests whether the adverbials make the clause passive. There is no fallback rule, so a list
// without a fitting 被 or 由 phrase makes it fail.
void add_cls_passive_cond() {
    Rules<cls_passive_cond> rules;
    auto [Adverbials] = rules.arguments();
    SyntVar Item, Agent;
    TextVar H;

    rules.rule("a 被 phrase") = {
        is_preposition("被", _),
        member1_1(Item, Adverbials),
        Item == adv_p(preposition("被"), _, _),
    };
    // 由 can also mark a starting place, hence the check that the head noun of its object does not
    // have letter m.
    rules.rule("a 由 phrase with an agent that is no place") = {
        is_preposition("由", _),
        member1_1(Item, Adverbials),
        Item == adv_p(preposition("由"), Agent, _),
        get_subject(Agent, H),
        !has_noun_letter(H, 'm'),
        commit,
    };
}

// Turns away 造成 and 使 when the subject is empty and lets other verbs through.
void add_vp_oc_subject_cons() {
    Rules<vp_oc_subject_cons> rules;
    auto [NounPhrases, Verb] = rules.arguments();

    rules.rule("造成 or 使 without an object") = {
        NounPhrases == np2s(nil, _),
        member_0(Verb, {"造成", "使"}),
        refuse(),
    };
    rules.rule("otherwise") = {};
}

// Fails for 住 or 居住 directly before 在, where the place still follows the verb.
void add_live_zai_cons() {
    Rules<live_zai_cons> rules;
    rules.stand_in(StandIn::replaces, "parser/recognisers/leading_words.native.cpp");
    auto [Verb, Words] = rules.arguments();

    rules.rule("居住 or 住 before 在") = {begins(Words, {"在"}, _), member_0(Verb, {"居住", "住"}), refuse()};
    rules.rule("otherwise") = {};
}

// The nil requires the verb to be the whole of Words, so 透露 followed by anything else passes.
void add_single_v_cons() {
    Rules<single_v_cons> rules;
    auto [Words] = rules.arguments();
    TextVar V;

    rules.rule("透露 or 發展 alone") = {verb_0(V, Words, nil), member_0(V, {"透露", "發展"}), refuse()};
    rules.rule("otherwise") = {};
}

// Has no fallback, so a verb with neither letter fails. The commits give a verb with both letters
// a single answer.
void add_vector_cons() {
    Rules<vector_cons> rules;
    auto [Verb] = rules.arguments();

    rules.rule("verb letter I") = {has_letter("verb", Verb, 'I'), commit};
    rules.rule("verb letter f") = {has_letter("verb", Verb, 'f'), commit};
}

}  // namespace

void define_relative_clause_support() {
    add_get_conj_comma();
    add_form_cls_conj();
    add_adj_cls_end();
    add_check_cls_end();
    add_no_de_constraint();
    add_add_adv();
    add_search_cls_end();
    add_cls_sentences_c();
    add_complex_object1();
    add_get_subject();
    add_cls_passive_cond();
    add_vp_oc_subject_cons();
    add_live_zai_cons();
    add_single_v_cons();
    add_vector_cons();
}

}  // namespace talmo::parser::bCEP1
