// The adverbials in front of a verb phrase: 常常, 為 他 提供, 吃飯 以前, 在 北京 上空,
// 因為 下雨 所以, 萬一 他 不 來.
#include "parser/adverbial_phrases/adverbial_phrases.h"
#include "parser/driver/driver.h"

namespace talmo::parser {
namespace {

// A helper of the same name and body stands in before_predicate.cpp. The unnamed namespaces keep
// the two apart, so a change made here does not reach the other.
Term<Synt> verb_phrase_object(const Term<Synt>& vp) {
    return preposition_object(participle_np(vp, function("Preposition Object")));
}

// These rules answer with no adverbials and come before the frames, which would otherwise try to
// read the same opening words.
void add_empty_openings(Rules<one_advs_0> rules) {
    auto [Advs, Words, Rest] = rules.arguments();
    TextVar W;
    SenlistVar R1;

    // This also ends the recursion of one_advs_0. When 方面 is the last word, the call for the words
    // after it arrives here and gives an empty list.
    rules.rule("no words") = {Words == nil, commit, Advs == nil, Rest == nil};
    // 上 and 下 open a verb of their own: 上 車.
    rules.rule("上 or 下") = {
        Words == cons(single(W), _),
        member_0(W, {"下", "上"}),
        commit,
        Advs == nil,
        Rest == Words,
    };
    // There is no commit, so the empty answer comes first but the later rules can still read 可能 if
    // the caller asks again.
    rules.rule("可能") = {begins(Words, {"可能"}, _), Advs == nil, Rest == Words};
    // 已經 把 門 關上: the auxiliary stays with the disposal.
    rules.rule("已經 before 把 or 將") = {
        auxiliary_0("已經", Words, R1),
        handle_word_0(W, R1, _),
        member_0(W, {"把", "將"}),
        Advs == nil,
        Rest == Words,
    };
}

// The frames with fixed words come before the general adverb rules at the end. Most do not commit,
// so one set of words can yield several answers in turn.
void add_frames(Rules<one_advs_0> rules) {
    auto [Advs, Words, Rest] = rules.arguments();
    TextVar C, K, Head, A, W, V, P;
    SenlistVar T, Before, After, R, R1, R2;
    SyntVar Subject, VP, NP, NPS, AP;
    SyntListVar More;

    // 因為 下雨 所以 就 不 去: the adverb of the main clause comes first.
    rules.rule("cause frame") = {
        !ph_parsing_flag(),
        Words == cons(single(C), T),
        member_0(C, {"因為", "因", "由於"}),
        member1_2(K, {"而", "就", "所以", "故而"}),
        searchkeystr_0(T, K, Before, After),
        null_or_NPS_0(Subject, Head, "subject", Before, R1),
        vp_0(VP, Head, _, "predicator", R1, R2),
        R2 == nil,
        adverb_0(A, After, Rest),
        Advs == Term<SyntList>(
                    {adverb(A), adv_clause(conjunction(C), adverbial(nil), Subject, VP, preposition(""))}),
    };
    // handle_word_0 supplies the first word, whichever it is, and the comparison comes last. 將來 is
    // taken only when a verb follows directly.
    rules.rule("將來 before a verb") = {
        handle_word_0(W, Words, Rest),
        verb_0(_, Rest, _),
        W == "將來",
        Advs == Term<SyntList>({adverb("將來")}),
    };
    // Subject and verb phrase are read straight from the words after 萬一, with no closing word to
    // search for. What the verb phrase leaves becomes Rest, whereas the cause frame wants its
    // stretch used up. The subject's head goes on to vp_0.
    rules.rule("萬一 frame") = {
        !ph_parsing_flag(),
        begins(Words, {"萬一"}, T),
        null_or_NPS_0(Subject, Head, "subject", T, R1),
        vp_0(VP, Head, _, "predicator", R1, Rest),
        Advs ==
            Term<SyntList>({adv_clause(conjunction("萬一"), adverbial(nil), Subject, VP, preposition(""))}),
    };
    // 為 他們 免費 提供 服務: the verb stretch before 提供 moves behind the 為 phrase.
    rules.rule("為 ... 提供") = {
        begins(Words, {"為"}, T),
        once({
            is_verb("提供", _),
            searchkeystr_0(T, "提供", Before, After),
            np_0(NP, "Preposition Object", _, Before, R),
            verb_0(_, R, _),
        }),
        bCEP0::append_words(After, R, Rest),
        Advs == Term<SyntList>({prep_item("為", preposition_object(NP))}),
    };
    // The verb is read first and get_VP_rest_0 completes its phrase. Adverbs that follow are
    // joined behind the 為 item.
    rules.rule("為 and a verb phrase") = {
        begins(Words, {"為"}, T),
        verb_0(V, T, R1),
        get_VP_rest_0(VP, advs(nil), verbs({verb(V)}, V), V, "", "adv_predicator", R1, R2),
        get_comma_0(R2, R),
        get_adverbs0_0(More, R, Rest),
        Advs == cons(prep_item("為", verb_phrase_object(VP)), More),
    };
    // 吃飯 以前: "before eating".
    rules.rule("verb and time word") = {
        Words == plain_words({V, P}, Rest),
        is_verb(V, _),
        member_0(P, {"前", "以前", "後", "以後", "之前", "之後"}),
        Advs == Term<SyntList>(
                    {framed("",
                            verb_phrase_object(phrase(vp0(advs(nil), plain_verb_group(V), adverbial(nil)),
                                                      function("predicator"))),
                            P)}),
    };
    rules.rule("與 or 和 and a noun phrase") = {
        Words == cons(single(P), T),
        member_0(P, {"與", "和"}),
        np0_0(NP, "Preposition Object", _, T, Rest),
        Advs == Term<SyntList>({prep_item(P, preposition_object(NP))}),
    };
    // 在 管理 方面: once the frame is read, what follows 方面 must be adverbials too.
    rules.rule("在 ... 方面") = {
        begins(Words, {"在"}, T),
        is_preposition("方面", _),
        searchkeystr1_0(T, "方面", Before, After),
        verb_0(V, Before, R1),
        get_VP_rest_0(VP, advs(nil), verbs({verb(V)}, V), V, "", "predicator", R1, R2),
        R2 == nil,
        commit,
        one_advs_0(More, After, Rest),
        Advs == cons(prep_item("在", verb_phrase_object(VP)), More),
    };
    // The noun phrase must reach exactly to 上空. As no once surrounds the reading, np0_0 may offer
    // another one when the first leaves words over.
    rules.rule("在 ... 上空") = {
        begins(Words, {"在"}, T),
        is_preposition("上空", _),
        searchkeystr1_0(T, "上空", Before, Rest),
        np0_0(NP, "Preposition Object", _, Before, R1),
        R1 == nil,
        Advs == Term<SyntList>({framed("在", preposition_object(NP), "上空")}),
    };
    // The noun phrase counts as an instrument only if a verb follows it. A phrase headed by 地理 is
    // refused here and left to the rules below.
    rules.rule("使用") = {
        begins(Words, {"使用"}, T),
        nps_0(NPS, Head, "Preposition Object", T, Rest),
        !member_0(Head, {"地理"}),
        verb_0(_, Rest, _),
        Advs == Term<SyntList>({prep_item("with", NPS)}),
    };
    rules.rule("adverbial phrase and adverbs") = {
        adv_phrase0_0(AP, Words, R),
        get_adverbs0_0(More, R, Rest),
        Advs == cons(AP, More),
    };
    // Takes one adverb other than 並 and reads on from the next word. For 常常 上 車 the inner call
    // stops at 上 with an empty list, so Advs holds 常常 alone and Rest is 上 車. The commit in the
    // inner call does not bind this one.
    rules.rule("adverb, then more") = {
        adverb_0(A, Words, R1),
        !member_0(A, {"並"}),
        get_comma_0(R1, R2),
        one_advs_0(More, R2, Rest),
        Advs == cons(adverb(A), More),
    };
    rules.rule("adverb run") = {get_adverbs0_0(Advs, Words, Rest)};
}

// Drops one such expression from the front of the words. Each match commits, so the last rule,
// which gives the words back as they are, is not offered as a second answer.
void add_rid_of_lai_kan(Rules<rid_of_lai_kan_0> rules) {
    auto [Words, Rest] = rules.arguments();
    TextVar P;
    SenlistVar R;

    rules.rule("來看 or 來說") = {
        preposition_0(P, Words, R), member_0(P, {"來看", "來說"}), commit, Rest == R};
    rules.rule("看來") = {begins(Words, {"看來"}, Rest), commit};
    rules.rule("說 來") = {begins(Words, {"說", "來"}, Rest), commit};
    rules.rule("unchanged") = {Rest == Words};
}

// Succeeds when the noun has either letter. The commits keep a word with both letters from
// succeeding twice, which would repeat the answers of a caller such as the 在 ... 到 ... frame.
void add_a_or_b(Rules<a_or_b_0> rules) {
    auto [Word] = rules.arguments();
    rules.rule("letter a") = {has_noun_letter(Word, 'a'), commit};
    rules.rule("letter b") = {has_noun_letter(Word, 'b'), commit};
}

}  // namespace

// The empty openings must be added before the frames, since both fill one_advs_0 and the order of
// adding is the order of trying. The other two relations are independent of that order.
void define_adverbs_before_verb_phrase() {
    Rules<one_advs_0> rules;
    add_empty_openings(rules);
    add_frames(rules);
    add_rid_of_lai_kan(Rules<rid_of_lai_kan_0>{});
    add_a_or_b(Rules<a_or_b_0>{});
}

}  // namespace talmo::parser
