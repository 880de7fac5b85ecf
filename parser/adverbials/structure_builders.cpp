// Parts of the structure that the adverbial rule sets build: a verb phrase that serves as an
// adverbial, a run of small sentences joined by commas, and one more 以 X 為 Y of a series.
#include "parser/adverbials/before_verb_phrase.h"

namespace talmo::parser::bCEP6 {
namespace {

// One small sentence: its subject and its verb part.
Term<Synt> small_sentence(const Term<Synt>& subject, const Term<Synt>& verb_part) {
    return sentence(adverbial(nil), np2s({subject}, function("subject")), vp2s({verb_part}, "predicator"));
}

void add_vp_rest() {
    Rules<vp_rest> rules;
    auto [Verbs, VP, Words, Rest] = rules.arguments();
    TextVar Head;
    SyntVar NP;

    rules.rule("verb and object") = {
        np0_0(NP, "object", _, Words, Rest),
        VP == phrase(vp1(advs(nil), Verbs, np2s({NP}, function("object")), adverbial(nil)),
                     function("adv_predicator")),
    };
    rules.rule("bare verb") = {
        Verbs == verbs(_, Head),
        !has_letter("verb", Head, 'G'),
        VP == phrase(vp0(advs(nil), Verbs, adverbial(nil)), function("adv_predicator")),
        Rest == Words,
    };
}

void add_adj_phrases() {
    {
        Rules<get_adj_phrases> rules;
        auto [Sentences, Words, Rest] = rules.arguments();
        TextVar H;
        SenlistVar R1, R2;
        SyntVar NP, P;
        SyntListVar More;
        rules.rule("subject and verb part") = {
            np0_0(NP, "subject", H, Words, R1),
            get_pd_phrase(P, H, R1, R2),
            get_adj_phrases_c(More, R2, Rest),
            Sentences == cons(small_sentence(NP, P), More),
        };
    }
    {
        // 結合 產品 質量 好 , 價格 低 的 特點: each stretch a subject and what is said of it.
        Rules<get_adj_phrases_c> rules;
        auto [More, Words, Rest] = rules.arguments();
        TextVar S, H;
        SenlistVar T, R1, R2;
        SyntVar NP, P;
        SyntListVar More2;
        rules.rule("comma and another sentence") = {
            Words == cons(single(S), T),
            member_0(S, {",", "^"}),
            np0_0(NP, "subject", H, T, R1),
            get_pd_phrase(P, H, R1, R2),
            get_adj_phrases_c(More2, R2, Rest),
            More == list({comma(","), small_sentence(NP, P)}, More2),
        };
        rules.rule("no more") = {More == nil, Rest == Words};
    }
    {
        Rules<get_pd_phrase> rules;
        auto [VerbPart, Subject, Words, Rest] = rules.arguments();
        SenlistVar R1;
        SyntVar D;
        SyntListVar Adjs;
        // 質量 好: "the quality is good", with the copula understood.
        rules.rule("copula and adjectives") = {
            null_or_adverb_0(D, Words, R1),
            get_pre_adj_0(Adjs, _, R1, Rest),
            VerbPart == phrase(vp_pd(advs({D}),
                                     copula_verbs(),
                                     {predicative(adjs(Adjs, function("predicative")))},
                                     adverbial(nil)),
                               function("predicator")),
        };
        rules.rule("verb phrase") = {vp_0(VerbPart, Subject, _, "predicator", Words, Rest)};
    }
}

// , 以 質量 為 生命: the same two items whether or not 以 is written again.
Step yi_member(const Term<SyntList>& advs_out, const Term<Senlist>& after_opening,
               const Term<Senlist>& rest) {
    TextVar K;
    SenlistVar Before, After;
    SyntVar NP1, NP2;
    return all({
        key_with_reading(K, {"為", "作為"}, is_preposition),
        searchkeystr1_0(after_opening, K, Before, After),
        np_0(NP1, "Preposition Object", _, Before, nil),
        np_0(NP2, "Preposition Object", _, After, rest),
        advs_out == Term<SyntList>({comma(","),
                                    prep_item("以", preposition_object(NP1)),
                                    prep_item("as", preposition_object(NP2))}),
    });
}

void add_yi_advs_c() {
    Rules<yi_advs_c> rules;
    auto [Advs, Words, Rest] = rules.arguments();
    SenlistVar T;
    rules.rule("comma 以 X 為 Y") = {begins(Words, {",", "以"}, T), yi_member(Advs, T, Rest)};
    rules.rule("comma X 為 Y") = {begins(Words, {","}, T), yi_member(Advs, T, Rest)};
    rules.rule("no more") = {Advs == nil, Rest == Words};
}

}  // namespace

void define_structure_builders() {
    add_vp_rest();
    add_adj_phrases();
    add_yi_advs_c();
}

}  // namespace talmo::parser::bCEP6
