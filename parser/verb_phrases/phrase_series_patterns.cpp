// The series of verb phrases of the phrase-by-phrase analysis: passives with an agent, fixed verb
// sequences (去 是 坐 ..., V 著 ..., 走過), quotations, and the general rule of one verb phrase
// and its chain. Each group is one rule or a run of neighbouring rules; grammar.cpp puts them in
// order.
#include "parser/clauses/support.h"
#include "parser/driver/driver.h"
#include "parser/recognisers/recognisers.h"
#include "parser/verb_phrases/verb_phrases.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP0 {
namespace {

// 是 被 他 打 的: the passive with the agent phrase in front of the adverbials.
Term<Synt> passive(const Term<Synt>& agent, const Term<SyntList>& adverbs, const Term<Text>& verb_word,
                   const Term<Text>& adverb_word) {
    return vp2s({phrase(passive_voice(auxiliary("是"),
                                      advs(cons(agent, adverbs)),
                                      verbs({verb(verb_word), adverb(adverb_word)}, verb_word),
                                      adverbial(nil)),
                        function("predicator"))},
                "predicator");
}

}  // namespace

// 是 被 他 打 的 and 被 他 打: the agent is tested as the subject, the clause's subject as the
// object.
void phrase_series_agent_passives(Rules<ph_vps_0> rules) {
    auto [VPs, Verb, Subject, Role, Words, Rest] = rules.arguments();
    TextVar P, Head, Adv;
    SenlistVar T, Before, R1, R2, R3;
    SyntVar NPs;
    SyntListVar Advs;
    rules.rule("是 被, 由 or 靠, an agent, a verb and 的") = {
        Role == "predicator",
        Words == plain_words({"是", P}, T),
        once({
            member_0(P, {"被", "由", "靠"}),
            is_void("的", _),
            search_end_de_0(T, Before, Rest),
            phrase_nps_0(NPs, Head, "subject", Before, R1),
            phrase_advs_c(Advs, R1, R2),
            verb_0(Verb, R2, R3),
            get_adverb_0(Adv, R3, nil),
        }),
        subject_constraint_0(Head, Verb),
        verb_object_constraint_0(Verb, Subject),
        VPs == passive(adv_p(preposition(P), NPs, preposition("")), Advs, Verb, Adv),
    };
    rules.rule("被, 由 or 靠, an agent and a verb") = {
        Role == "predicator",
        Words == cons(single(P), T),
        once({
            member_0(P, {"被", "由", "靠"}),
            phrase_nps_0(NPs, _, "subject", T, R1),
            phrase_advs_c(Advs, R1, R2),
            verb_0(Verb, R2, R3),
            get_adverb_0(Adv, R3, Rest),
            phrase_end_0(Rest),
        }),
        verb_object_constraint_0(Verb, Subject),
        VPs == passive(adv_p(preposition(P), NPs, preposition("")), Advs, Verb, Adv),
    };
}

// 去 是 坐 飛機, 回來 是 坐 火車: "goes by plane and comes back by train".
void phrase_series_travel(Rules<ph_vps_0> rules) {
    auto [VPs, Verb, Subject, Role, Words, Rest] = rules.arguments();
    TextVar G, K, Key, M2;
    SenlistVar T, Before, After, B2, A1, B3;
    SyntVar NP1, NP2;
    rules.rule("去 是 坐 ... ,回來 坐 ...") = {
        Role == "predicator",
        Words == plain_words({G, "是"}, T),
        once({
            member_0(G, {"去", "回來", "回"}),
            member1_2(K, {"回來", "回", "去"}),
            text_join(",", K, Key),
            searchkeystr1_0(T, Key, Before, After),
            Before == cons(single(Verb), B2),
            member_0(Verb, {"坐", "乘"}),
        }),
        once({
            simple_np_0(NP1, _, "object", B2, nil),
            rid_of_shi_0(After, A1),
            A1 == cons(single(M2), B3),
            member_0(M2, {"坐", "乘"}),
            simple_np_0(NP2, _, "object", B3, Rest),
        }),
        VPs == vp2s({travel_phrase(Verb, NP1, G), comma(","), travel_phrase(M2, NP2, K)}, "predicator"),
    };
}

// 能 唱歌 和 跳舞 了: parsed again as 能 唱歌 和 跳舞.
void phrase_series_auxiliary_two_verbs_le(Rules<ph_vps_0> rules) {
    auto [VPs, Verb, Subject, Role, Words, Rest] = rules.arguments();
    TextVar A, C, V2;
    SenlistVar T, Before, After, Again;
    rules.rule("能 ... 和 V 了") = {
        Role == "predicator",
        Words == cons(single(A), T),
        once({
            member_0(A, {"能夠", "能", "將", "將要"}),
            is_auxiliary(A, _),
            is_adverb("了", _),
            member1_2(C, {"和", "與", "並且"}),
            is_conj(C, _),
            searchkeystr1_0(T, C, Before, After),
            After == plain_words({V2, "了"}, Rest),
            phrase_end_0(Rest),
            is_verb(V2, _),
            append_words(cons(single(A), Before), plain_words({C, V2}, nil), Again),
        }),
        once({ph_vps_0(VPs, Verb, Subject, "predicator", Again, nil)}),
    };
}

// 是 他 寫 的: "was written by him".
void phrase_series_shi_passive(Rules<ph_vps_0> rules) {
    auto [VPs, Verb, Subject, Role, Words, Rest] = rules.arguments();
    TextVar Head, Adv;
    SenlistVar T, Before, R1, R2, R3;
    SyntVar NPs;
    SyntListVar Advs;
    rules.rule("是, an agent, a verb and 的") = {
        Role == "predicator",
        begins(Words, {"是"}, T),
        once({
            is_void("的", _),
            search_end_de_0(T, Before, Rest),
            phrase_nps_0(NPs, Head, "subject", Before, R1),
            phrase_advs_c(Advs, R1, R2),
            verb_0(Verb, R2, R3),
            get_adverb_0(Adv, R3, nil),
        }),
        subject_constraint_0(Head, Verb),
        verb_object_constraint_0(Verb, Subject),
        VPs == passive(adv_p(preposition("by"), NPs, preposition("")), Advs, Verb, Adv),
    };
}

// 笑 著 說: "smiled and said"; then the quoted verb phrases.
void phrase_series_zhe_and_quoted(Rules<ph_vps_0> rules) {
    auto [VPs, Verb, Subject, Role, Words, Rest] = rules.arguments();
    TextVar Verb2;
    SenlistVar T, R1, Quoted, After;
    SyntVar VP;
    SyntListVar Items;
    rules.rule("intransitive verb 著 and a verb phrase") = {
        Words == plain_words({Verb, "著"}, T),
        is_verb(Verb, _),
        !vt(Verb),
        ph_vp_0(VP, Verb2, Subject, Role, T, R1),
        ph_vp_list_0(Items, Verb2, Subject, Role, R1, Rest),
        commit,
        VPs == vp2s(list({phrase(vp0(advs(nil), verbs({verb(Verb), adverb("")}, Verb), adverbial(nil)),
                                 function(Role)),
                          conjunction("and"),
                          VP},
                         Items),
                    Role),
    };
    rules.rule("quoted verb phrases") = {
        begins(Words, {"\""}, T),
        once({
            vp_begin(T),
            searchkey1_0(T, "\"", Quoted, After),
            ph_vp_0(VP, Verb, Subject, Role, Quoted, nil),
        }),
        quote_vps_c(VPs, VP, Subject, Role, After, Rest),
        commit,
    };
}

// 會 "努力 工作": the auxiliary is read with the quoted words.
void phrase_series_auxiliary_quoted(Rules<ph_vps_0> rules) {
    auto [VPs, Verb, Subject, Role, Words, Rest] = rules.arguments();
    TextVar Aux;
    SenlistVar T, Quoted, R1;
    SyntVar VP;
    rules.rule("auxiliary and quoted words") = {
        Words == plain_words({Aux, "\""}, T),
        once({
            is_auxiliary(Aux, _),
            searchkeystr1_0(T, "\"", Quoted, Rest),
            phrase_end_0(Rest),
            ph_vp_0(VP, Verb, Subject, Role, cons(single(Aux), Quoted), R1),
        }),
        R1 == nil,
        VPs == vp2s({VP}, "quote_vps"),
    };
}

// 走過 馬路: "walked and crossed the road"; 開 過 大橋 likewise.
void phrase_series_motion_past(Rules<ph_vps_0> rules) {
    auto [VPs, Verb, Subject, Role, Words, Rest] = rules.arguments();
    TextVar V1, V2;
    SenlistVar Before, After, B1;
    SyntVar VP1, VP2;
    rules.rule("... 走過 and a noun or adjective") = {
        once({
            is_verb("走過", _),
            searchkeystr1_0(Words, "走過", Before, After),
            noun_or_adj_0(After),
            append_words(Before, plain_words({"走"}, nil), B1),
            ph_vp_0(VP1, _, Subject, Role, B1, nil),
        }),
        ph_vp_0(VP2, Verb, Subject, Role, cons(single("過"), After), Rest),
        Verb == "過",
        VPs == vp2s({VP1, conjunction("and"), VP2}, Role),
    };
    rules.rule("... 開 or 走, 過 or 經過 and a noun or adjective") = {
        once({
            member1_2(V1, {"開", "走"}),
            is_verb(V1, _),
            member1_2(V2, {"過", "經過"}),
            is_verb(V2, _),
            searchkeystr1_0(Words, V2, Before, After),
            noun_or_adj_0(After),
            searchkeystr1_0(Before, V1, _, nil),
            ph_vp_0(VP1, Verb, Subject, Role, Before, nil),
            has_letter("verb", Verb, 'I'),
        }),
        once({get_VP_rest1_0(VP2, advs(nil), plain_verb_group(V2), V2, Subject, "predicator", After, Rest)}),
        VPs == vp2s({VP1, conjunction("and"), VP2}, Role),
    };
}

// Only the first reading of the verb phrase and its chain is offered.
void phrase_series_general(Rules<ph_vps_0> rules) {
    auto [VPs, Verb, Subject, Role, Words, Rest] = rules.arguments();
    SenlistVar R1;
    SyntVar VP;
    SyntListVar Items;
    rules.rule("a verb phrase and its chain") = {
        ph_vp_0(VP, Verb, Subject, Role, Words, R1),
        ph_vp_list_0(Items, Verb, Subject, Role, R1, Rest),
        commit,
        VPs == vp2s(cons(VP, Items), Role),
    };
}

}  // namespace talmo::parser::bCEP0
