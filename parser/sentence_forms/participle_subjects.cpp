// The rest of a sentence whose subject is a verb phrase used as a noun: 學習 英語 很 重要 —
// "learning English is important" — and the adjectives among a noun phrase's attributes.
#include "parser/sentence_forms/sentence_forms.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP0 {
namespace {

void add_ph_sentence_c1() {
    Rules<ph_sentence_c1> rules;
    auto [Adverbial, Subject, SubjectHead, Tree, Words, Rest] = rules.arguments();
    SyntVar VPs, NP;
    TextVar V, D, P, X;
    SenlistVar W1, W2, W3, W4, After;
    SyntListVar Adjs, Items;

    // Only the first reading of the series is tried; the other rules are not.
    rules.rule("verb-phrase series") = {
        adv_VPS_0(VPs, V, SubjectHead, "predicator", Words, W1),
        commit,
        sentence_c2(Adverbial, Subject, VPs, Tree, V, W1, Rest),
    };
    // 這樣 做 與 那樣 做 不同: "doing it so is different from doing it that way". The adjective
    // read must be 不同 or 不一樣 itself, or any adjective would get " from".
    rules.rule("different from") = {
        member1_2(D, {"不同", "不一樣"}),
        is_adjective(D, _),
        member1_2(P, {"與", "和"}),
        is_preposition(P, _),
        get_auxiliary_0(X, Words, W1),
        W1 == cons(single(P), After),
        np0_0(NP, "Preposition Object", _, After, W2),
        rid_of_shi_0(W2, W3),
        get_de_0(W3, W4),
        get_pre_adj_0(Adjs, _, W4, Rest),
        phrase_end_0(Rest),
        once({search_adj(adjective(D), Adjs)}),
        Tree ==
            sentence(
                Adverbial,
                Subject,
                vp2s({phrase(
                         vp_pd(advs(nil),
                               verbs({auxiliary(X), advs(nil), verb("是"), adverb("")}, "是"),
                               {predicative(adjs(Adjs, function("predicative")))},
                               adverbial({adv(prep_item(" from", np2s({NP}, function("Preposition Object"))),
                                              modify("Verb"))})),
                         function("predicator"))},
                     "predicator")),
    };
    rules.rule("phrase by phrase") = {
        ph_parsing2(Words, Items),
        commit,
        Rest == nil,
        Tree == phrase_list(list({Adverbial, Subject}, Items)),
    };
}

void add_search_adj() {
    Rules<search_adj> rules;
    auto [Adjective, Attributes] = rules.arguments();
    TextVar A;

    // 新 in adj_ph(advs1([]), adjective(新)) comes before a bare adjective(大), wherever they stand.
    rules.rule("adjective of an adjective phrase") = {
        member1_1(adj_ph(_, adjective(A)), Attributes),
        Adjective == adjective(A),
    };
    rules.rule("bare adjective") = {
        member1_1(adjective(A), Attributes),
        Adjective == adjective(A),
    };
}

}  // namespace

void define_participle_subjects() {
    add_ph_sentence_c1();
    add_search_adj();
}

}  // namespace talmo::parser::bCEP0
