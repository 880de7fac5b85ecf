// Coordinated noun phrases: a subject or object list joined by commas, 、 or conjunctions, closed
// by 等 or followed by a bracketed remark; and the bare nouns coordinated after an attribute noun.
#include "parser/noun_phrases/noun_phrases.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP4 {
namespace {

// Pronouns and company words that never join a list as its second member after a conjunction.
Term<Strlist> pronouns_after_conjunction() {
    return {
        "該公司", "貴公司", "敝公司", "我們", "我方", "他", "她", "我", "你", "他們", "您", "她們", "你們"};
}
// Those that never join a comma list.
Term<Strlist> pronouns_after_comma() {
    return {"他", "她", "我", "你", "他們", "您", "它", "它們", "她們", "我們", "你們", "敝公司", "貴公司"};
}

// A noun with the modifiers read before it, as an attribute noun.
Term<Synt> attribute_noun(const Term<SyntList>& mods, const Term<Text>& noun_word) {
    return phrase(noun_phrase(adjs(mods, modify(noun_word)), noun(noun_word)),
                  function("Preposition Object"));
}

void add_get_nps() {
    Rules<get_NPS_0> rules;
    auto [NPs, Head, Role, Words, Rest] = rules.arguments();
    SyntVar First;
    SenlistVar R1;

    rules.rule("first phrase and what continues it") = {
        np0_0(First, Role, Head, Words, R1),
        get_nps_c0(Head, NPs, First, Role, R1, Rest),
    };
}

void add_get_nps_c0() {
    Rules<get_nps_c0> rules;
    auto [Head1, NPs, First, Role, Words, Rest] = rules.arguments();
    TextVar C, H2;
    SenlistVar T1, R1, R2, B, A, Bracketed;
    SyntVar NP2;
    SyntListVar More, Items;

    // 他 與 朋友 見面: "with his friends"; the caller reads 與. The joined reading comes next.
    rules.rule("與 meaning with") = {
        begins(Words, {"與"}, T1),
        with_nps_cond_0(Role, T1),
        NPs == np2s({First}, function(Role)),
        Rest == Words,
    };
    rules.rule("two phrases joined by a conjunction") = {
        conjunction_0(C, Words, R1),
        member_0(C, {"和", "或", "以及", "及", "或者", "與", "連", "加"}),
        np0_0(NP2, Role, H2, R1, Rest),
        match_noun_0(C, Head1, H2),
        !member_0(H2, pronouns_after_conjunction()),
        NPs == np2s({First, conjunction(C), NP2}, function(Role)),
    };
    rules.rule("comma list") = {
        comma_or_stop_0(_, Words, R1),
        np_0(NP2, Role, H2, R1, R2),
        !member_0(H2, pronouns_after_comma()),
        rest_nps_cond(R2),
        rest_nps_c(More, Role, R2, Rest),
        NPs == np2s(list({First, comma(","), NP2}, More), function(Role)),
    };
    // The remark is parsed phrase by phrase, first analysis only.
    rules.rule("bracketed remark") = {
        begins(Words, {"("}, _),
        searchkeystr_0(Words, ")", B, A),
        join_lists<Sen>(B, plain_words({")"}, nil), Bracketed),
        ph_parsing_0(Bracketed, Items),
        A == cons(_, Rest),
        commit,
        NPs == np2s({First, phrase(phrase_list(Items), function(Role))}, function(Role)),
    };
    rules.rule("the first phrase alone") = {NPs == np2s({First}, function(Role)), Rest == Words};
}

void add_rest_nps_c() {
    Rules<rest_nps_c> rules;
    auto [More, Role, Words, Rest] = rules.arguments();
    TextVar H, C;
    SenlistVar T1, R1, R2;
    SyntVar NP;
    SyntListVar More2;

    rules.rule("one more after a comma") = {
        comma_or_stop_0(_, Words, R1),
        np_0(NP, Role, H, R1, R2),
        !member_0(H, pronouns_after_comma()),
        rest_nps_c(More2, Role, R2, Rest),
        More == list({comma(","), NP}, More2),
    };
    // A, B 等 C: "A, B and other C".
    rules.rule("等 and the last member") = {
        begins(Words, {"等"}, T1),
        np_0(NP, Role, _, T1, Rest),
        More == Term<SyntList>({conjunction(" and other"), NP}),
    };
    rules.rule("a conjunction and the last member") = {
        conjunction_0(C, Words, R1),
        member_0(C, {"和", "或", "以及", "及", "或者", "與"}),
        np_0(NP, Role, _, R1, Rest),
        More == Term<SyntList>({conjunction(C), NP}),
    };
    rules.rule("no more") = {More == nil, Rest == Words};
}

void add_rest_nps_cond() {
    Rules<rest_nps_cond> rules;
    auto [Words] = rules.arguments();
    TextVar W;

    rules.rule("a separator") = {comma_or_conj_0(Words, _), commit};
    rules.rule("等, 的 or 之") = {Words == cons(single(W), _), member_0(W, {"等", "的", "之"})};
}

void add_with_nps_cond() {
    Rules<with_nps_cond_0> rules;
    auto [Role, Words] = rules.arguments();
    TextVar V;
    SenlistVar B;

    // 與 朋友 見面: a verb of meeting (letter W) after the phrase makes 與 "with". The first
    // verb that passes decides.
    rules.rule("a verb of letter W after a noun phrase") = {
        is_verb(V, _),
        has_letter("verb", V, 'W'),
        searchkeystr_0(Words, V, B, _),
        !searchkeystr_0(B, "與", _, _),
        nps_0(_, _, Role, B, nil),
        commit,
    };
}

void add_nps_rest() {
    Rules<nps_rest> rules;
    auto [More, Head1, Words, Rest] = rules.arguments();
    TextVar N, C;
    SenlistVar T1, R1, R2;
    SyntListVar Mods, More2;

    rules.rule("a noun after a comma") = {
        begins(Words, {","}, T1),
        adjs_c_0(Mods, T1, R1),
        noun_0(N, R1, R2),
        match_noun_0(",", Head1, N),
        check_comma_rest(R2),
        nps_rest(More2, Head1, R2, Rest),
        More == list({comma(","), attribute_noun(Mods, N)}, More2),
    };
    rules.rule("a noun after 、") = {
        begins(Words, {"^"}, T1),
        adjs_c_0(Mods, T1, R1),
        noun_0(N, R1, R2),
        match_noun_0(",", Head1, N),
        nps_rest(More2, Head1, R2, Rest),
        More == list({comma(","), attribute_noun(Mods, N)}, More2),
    };
    rules.rule("a conjunction and the last noun") = {
        Words == cons(single(C), T1),
        member_0(C, {"和", "與", "或", "或者"}),
        adjs_c_0(Mods, T1, R1),
        noun_0(N, R1, Rest),
        match_noun_0(C, Head1, N),
        More == Term<SyntList>({conjunction(C), attribute_noun(Mods, N)}),
    };
    rules.rule("no more") = {More == nil, Rest == Words};
}

void add_check_comma_rest() {
    Rules<check_comma_rest> rules;
    auto [Words] = rules.arguments();
    TextVar W;

    rules.rule("a comma") = {begins(Words, {","}, _)};
    rules.rule("a conjunction or 的") = {Words == cons(single(W), _),
                                         member_0(W, {"和", "與", "或", "或者", "的"})};
    rules.rule("the end") = {Words == nil};
}

}  // namespace

void define_noun_phrase_lists() {
    add_get_nps();
    add_get_nps_c0();
    add_rest_nps_c();
    add_rest_nps_cond();
    add_with_nps_cond();
    add_nps_rest();
    add_check_comma_rest();
}

}  // namespace talmo::parser::bCEP4
