// One verb phrase of the full analysis, with the readings that supply a 是 the Chinese leaves
// out; a verb phrase with those coordinated after it; and two small tests on verb phrases.
#include "parser/verb_phrases/verb_phrases.h"
#include "parser/clauses/support.h"
#include "parser/recognisers/recognisers.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP0 {
namespace {

void add_vp() {
    Rules<vp_0> rules;
    auto [VP, Subject, Verb, Role, Words, Rest] = rules.arguments();
    TextVar X, A, C;
    SenlistVar R, R1, R2, R3, Before;
    SyntListVar Advs;
    SyntVar Verbs, Inner, NP1, NP2;

    // The fallback analysis knows only the short verb phrase.
    rules.rule("phrase-by-phrase analysis") = {
        ph_parsing_flag(),
        commit,
        simple_vp_0(VP, Verb, Subject, Role, Words, Rest),
    };
    rules.rule("adverbials, verb group and what follows") = {
        one_advs_0(Advs, Words, R1),
        get_verbs0_0(Verbs, Verb, R1, R2),
        get_VP_rest_0(VP, advs(Advs), Verbs, Verb, Subject, Role, R2, Rest),
    };
    // 他 像 他 父親: "he is like his father".
    rules.rule("understood 是 before 和, 與 or 像") = {
        Role == "predicator",
        Words == cons(single(X), _),
        member_0(X, {"和", "與", "像"}),
        Verb == "是",
        once({get_VP_rest_0(VP, advs(nil), copula_verbs(), "是", Subject, "predicator", Words, Rest)}),
        Rest != Words,
    };
    // 他 在 看 書: "he is reading a book".
    rules.rule("在 and a verb phrase in progress") = {
        Role == "predicator",
        is_preposition("在", _),
        Verb == "是",
        one_advs_0(Advs, Words, R1),
        begins(R1, {"在"}, R2),
        vp_0(Inner, Subject, _, "predicator", R2, Rest),
        VP ==
            phrase(vp_pd(advs(Advs),
                         copula_verbs(),
                         {predicative(np2s({participle_np(Inner, function("object"))}, function("object")))},
                         adverbial(nil)),
                   function("adv_predicator")),
    };
    // 老師 很 忙: "the teacher is busy".
    rules.rule("bare adjective after a person") = {
        Role == "predicator",
        Verb == "是",
        !is_verb(Subject, _),
        has_noun_letter(Subject, 'u'),
        adjective_0(A, Words, Rest),
        !has_letter("adjective", A, 'b'),
        phrase_end_0(Rest),
        VP == phrase(vp_pd(advs(nil),
                           copula_verbs_with_auxiliary(),
                           {predicative(adjs({adj_ph(advs(nil), adjective(A))}, function("predicative")))},
                           adverbial(nil)),
                     function("predicator")),
    };
    // 在 北京 和 上海 之間: "is between Beijing and Shanghai". Any role.
    rules.rule("在 X 和 Y 之間") = {
        begins(Words, {"在"}, R),
        is_preposition("之間", _),
        Verb == "是",
        searchkeystr1_0(R, "之間", Before, Rest),
        phrase_end_0(Rest),
        np_0(NP1, "Preposition Object", _, Before, R1),
        R1 == cons(single(C), R3),
        member_0(C, {"和", "與", "到"}),
        np_0(NP2, "Preposition Object", _, R3, nil),
        VP == phrase(vp_pd(advs(nil),
                           copula_verbs(),
                           {predicative(adjs({adj_phrase(preposition("在"),
                                                         np2s({NP1, conjunction("and"), NP2},
                                                              function("Preposition Object")),
                                                         preposition("之間"))},
                                             modify(Subject)))},
                           adverbial(nil)),
                     function("predicator")),
    };
}

void add_vps() {
    Rules<vps_0> rules;
    auto [VPs, Verb, Subject, Role, Words, Rest] = rules.arguments();
    SyntVar VP;
    SenlistVar R1;

    rules.rule("first phrase and its coordination") = {
        vp_0(VP, Subject, Verb, Role, Words, R1),
        vps_c(VPs, VP, Subject, Role, R1, Rest),
    };
}

void add_verb_or_ba() {
    Rules<verb_or_ba_0> rules;
    auto [Words] = rules.arguments();
    TextVar X;

    // Once only, even where 把 could also be read as a verb.
    rules.rule("把 or 將") = {
        Words == cons(single(X), _),
        member_0(X, {"把", "將"}),
        commit,
    };
    rules.rule("a verb reading") = {verb_0(_, Words, _)};
}

void add_take_verbs() {
    Rules<take_verbs_0> rules;
    auto [VP, Verbs] = rules.arguments();

    rules.rule("plain verb phrase") = {VP == phrase(vp0(_, Verbs, _), _)};
    rules.rule("verb phrase with an object") = {VP == phrase(vp1(_, Verbs, _, _), _)};
    rules.rule("passive with 是") = {VP == phrase(passive_voice(auxiliary("是"), _, Verbs, _), _)};
}

}  // namespace

void define_verb_phrase() {
    add_vp();
    add_vps();
    add_verb_or_ba();
    add_take_verbs();
}

}  // namespace talmo::parser::bCEP0
