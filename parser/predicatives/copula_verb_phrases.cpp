// Verb phrases that the general rules cannot read, most of them rebuilt around 是:
// 以 品質 為主 "is quality mainly", 高興 得 跳 起來 "is so happy that ...".
#include "parser/predicatives/predicatives.h"

namespace talmo::parser::bCEP7 {
namespace {

// The copula with an auxiliary and the adverbs before it: verbs([auxiliary(A), advs(L), verb(是),
// adverb("")]).
Term<Synt> copula_group(const Term<Text>& auxiliary_word, const Term<SyntList>& adverbs) {
    return verbs({auxiliary(auxiliary_word), advs(adverbs), verb("是"), adverb("")}, "是");
}

void add_copula_phrases(Rules<verb_phrase3_0> rules) {
    auto [Kind, VP, Subject, Role, Verb, Words, Rest] = rules.arguments();
    TextVar Aux, Adv, W, K, A, V, N;
    SyntVar X, Pred, Adverbial, NP;
    SyntListVar Advs;
    SenlistVar R1, R2, T, Before, After, U, W2;

    rules.rule("phrase list with so and that") = {
        Subject != "participle_np",
        Role == "predicator",
        vp_ph_list_0(VP, Role, Verb, Words, Rest),
        Kind == 1,
    };
    // 以 客戶 滿意 為準 "is such that the customer is satisfied".
    rules.rule("以 ... 為準") = {
        Role == "predicator",
        get_auxiliary_0(Aux, Words, R1),
        R1 == cons(single("以"), T),
        searchkeystr1_0(T, "為準", Before, Rest),
        phrase_end_0(Rest),
        adv_VP_0(X, "", _, "predicator", Before, nil),
        Kind == 1,
        Verb == "是",
        VP == phrase(
                  vp_pd(advs(nil),
                        copula_group(Aux, nil),
                        {predicative(adjs({adj_ph(advs(nil), adjective("such"))}, function("predicative")))},
                        adverbial({adv(
                            adv_clause(conjunction("that"), adverbial(nil), no_subject(), X, preposition("")),
                            modify("是"))})),
                  function("predicator")),
    };
    // 以 出口 為主: only where 為主 has an adverb reading in this sentence.
    rules.rule("以 ... 為主") = {
        once({is_adverb("為主", _)}),
        searchkeystr_0(Words, "為主", Before, After),
        get_auxiliary_0(Aux, Before, R1),
        get_adverb_0(Adv, R1, R2),
        R2 == cons(single("以"), T),
        get_predicative_0(_, Pred, "是", T, nil),
        adverb_0(W, After, Rest),
        Kind == 9,
        Verb == "是",
        VP == phrase(vp_pd(advs(nil),
                           copula_group(Aux, {adverb(Adv)}),
                           {Pred},
                           adverbial({adv(adverb(W), modify("是"))})),
                     function(Role)),
    };
    // 以 學習 作為 目的 "is taking learning as the aim"; 作為 is tried before 為.
    rules.rule("以 ... 作為 or 為 ...") = {
        Role != "cls_predicator",
        null_or_advs_0(Adverbial, Words, R1),
        get_auxiliary_0(Aux, R1, R2),
        R2 == cons(single("以"), T),
        member1_2(K, {"作為", "為"}),
        searchkeystr1_0(T, K, Before, After),
        np_0(NP, "Preposition Object", _, After, Rest),
        phrase_end_0(Rest),
        vp_0(X, "", _, "predicator", Before, nil),
        Kind == 1,
        Verb == "是",
        VP ==
            phrase(vp_pd(advs({Adverbial}),
                         copula_group(Aux, nil),
                         {predicative(adjs(
                             {adj_phrase(preposition("taking"),
                                         preposition_object(participle_np(X, function("Preposition Object"))),
                                         preposition(""))},
                             function("Preposition Object")))},
                         adverbial({adv(prep_item("as", preposition_object(NP)), modify("是"))})),
                   function(Role)),
    };
    // 是 去 過 北京: the verb phrase as if 是 were absent.
    rules.rule("leading 是") = {
        in_list(Role, {"predicator", "cls_predicator"}),
        Words == cons(single("是"), T),
        adv_VP_0(VP, Subject, Verb, Role, T, Rest),
        Kind == 0,
    };
    // 他 高興 得 很 "he is very happy".
    rules.rule("adjective with 得 and degree adverbs") = {
        Subject != "",
        Subject != "participle_np",
        Role == "predicator",
        adjective_0(A, Words, R1),
        R1 == cons(single("得"), U),
        one_advs_0(Advs, U, Rest),
        Kind == 9,
        Verb == "是",
        VP == phrase(vp_pd(advs(nil),
                           copula_verbs(),
                           {predicative(adjs({adj_ph(advs(Advs), adjective(A))}, modify("subject")))},
                           adverbial(nil)),
                     function("predicator")),
    };
    // 是 昨天 回 的 家 is read as 昨天 回 了 家 "came home yesterday". Once the verb is found
    // the reading stands or falls with the phrase end: no later key is tried.
    rules.rule("是 ... 回 ... 的 noun") = {
        Role == "predicator",
        member1_2(V, {"回", "去", "到"}),
        once({is_verb(V, _)}),
        rid_of_shi_0(Words, R1),
        searchkeystr1_0(R1, "的", Before, After),
        After == cons(single(N), nil),
        once({is_noun(N, _)}),
        join_lists<Sen>(Before, {single("了"), single(N)}, W2),
        vp_0(VP, Subject, Verb, "predicator", W2, Rest),
        Verb == V,
        commit,
        phrase_end_0(Rest),
        Kind == 1,
    };
}

void add_so_that_lists(Rules<vp_ph_list_0> rules) {
    auto [VP, Role, Verb, Words, Rest] = rules.arguments();
    TextVar A, Head;
    SyntVar X, NP;
    SenlistVar T, R2;

    // 高興 得 跳 起來 "is so happy that (he) jumps up".
    rules.rule("adjective 得 verb phrase") = {
        Role == "predicator",
        adjective_0(A, Words, cons(single("得"), T)),
        vp_0(X, "", _, "predicator", T, Rest),
        Verb == "Verb",
        VP == phrase(phrase_list({verb("是"), eng("so"), adjective(A), eng("that"), X}),
                     function("predicator")),
    };
    // 累 得 我 睡 不 著 "is so tired that I cannot sleep".
    rules.rule("adjective 得 subject verb phrase") = {
        Role == "predicator",
        adjective_0(A, Words, cons(single("得"), T)),
        np_0(NP, "subject", Head, T, R2),
        vp_0(X, Head, _, "predicator", R2, Rest),
        Verb == "Verb",
        VP == phrase(phrase_list({verb("是"), eng("so"), adjective(A), eng("that"), NP, X}),
                     function("predicator")),
    };
}

}  // namespace

void define_copula_verb_phrases() {
    add_copula_phrases(Rules<verb_phrase3_0>{});
    add_so_that_lists(Rules<vp_ph_list_0>{});
}

}  // namespace talmo::parser::bCEP7
