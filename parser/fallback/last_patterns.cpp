// The last patterns of the fallback analysis. Each hands the words it leaves back to
// ph_parsing0_0, and the last one takes a single word, so every word list that has a word
// becomes items.
#include "parser/driver/driver.h"
#include "parser/fallback/fallback.h"
#include "parser/fallback/pattern_terms.h"

namespace talmo::parser::bCEP2 {
namespace {

void add_sentence_patterns(Rules<ph_parsing0_0> rules) {
    auto [Words, Result] = rules.arguments();
    TextVar W, D, Adj, K, H, HO, LastAdverb, Link;
    SenlistVar T, Before, After, Left, Middle, A2, R;
    SyntVar S, C, O, Q, Item;
    SyntListVar More;

    // 當然 他 很 高興: "of course he is very happy".
    rules.rule("adverb, subject, degree adverb and adjective") = {
        Words == cons(single(W), T),
        has_letter("adverb", W, 'b'),
        noun_or_adj_0(T),
        once({
            member1_2(D, {"很", "非常", "十分", "特別", "挺"}),
            is_adverb(D, _),
            searchkeystr1_0(T, D, Before, After),
            adjective_0(Adj, After, R),
            phrase_end_0(R),
        }),
        once({phrase_nps_0(S, _, "subject", Before, nil)}),
        ph_parsing0_0(R, More),
        Result ==
            cons(sentence(advl(adverb(W), "Verb"),
                          S,
                          pred(copula_vp(
                              nil, adjs({adj_of({adverb(D)}, Adj)}, modify("Subject")), adverbial(nil)))),
                 More),
    };
    // 還 有 就 是 X is read as 還 有 X.
    rules.rule("還 有 就 是") = {
        begins(Words, {"還", "有", "就", "是"}, T),
        noun_or_adj_0(T),
        !vp_begin(T),
        commit,
        ph_parsing0_0(plain_words({"還", "有"}, T), Result),
    };
    // 離 考試 已有 三天: a verb phrase without a subject, "it is three days from that ...".
    rules.rule("distance in time") = {
        Words == cons(single(W), T),
        member_0(W, {"距離", "離", "隔", "到"}),
        once({
            member1_2(K, {"已有", "有"}),
            searchkeystr1_0(T, K, Before, After),
            simple_nps_0(S, H, "subject", Before, Left),
            ph_vp_0(C, _, H, "adv_predicator", Left, Middle),
            get_adverb_0(_, Middle, nil),
        }),
        once({simple_np_0(O, HO, "object", After, A2), phrase_end_0(A2)}),
        either(HO == "時間", has_noun_letter(HO, 'a')),
        get_adverb_0(LastAdverb, A2, R),
        form_time_conj(Link, K, LastAdverb),
        ph_parsing0_0(R, More),
        Result == cons(phrase(vp1(advs(nil),
                                  copula_verbs(),
                                  in_role(O, "object"),
                                  advl(adv_clause(conjunction(Link),
                                                  adverbial(nil),
                                                  S,
                                                  vp2s({C}, "cls_predicator"),
                                                  preposition("")),
                                       "Verb")),
                              function("predicator")),
                       More),
    };
    rules.rule("verb phrases as a subject") = {
        once({
            ph_vps_0(Q, _, "", "predicator", Words, T),
            ph_parsing0_c1(Item, Q, T, R),
        }),
        ph_parsing0_0(R, More),
        Result == cons(Item, More),
    };
}

void add_pieces(Rules<ph_parsing0_0> rules) {
    auto [Words, Result] = rules.arguments();
    TextVar V, K, VH, W, P, Closing;
    SenlistVar T, Before, Left, R, R1;
    SyntVar G, C, NPs, X, Item;
    SyntListVar More;

    // 吃 飯 前: "before eating", a time clause without a subject.
    rules.rule("verb before a time word") = {
        Words == cons(single(V), T),
        once({
            is_verb(V, _),
            member1_2(K, {"時", "前", "以前", "之前", "後", "以後", "之後"}),
            is_preposition(K, _),
            searchkeystr1_0(T, K, Before, R),
        }),
        once({
            get_verbs0_0(G, VH, cons(single(V), Before), Left),
            get_VP_rest2_0(C, advs(nil), G, VH, "", "predicator", Left, nil),
        }),
        ph_parsing0_0(R, More),
        Result == cons(advl(adv_clause(conjunction(""),
                                       adverbial(nil),
                                       np2s(nil, function("cls_subject")),
                                       C,
                                       preposition(K)),
                            "Verb"),
                       More),
    };
    rules.rule("如: such as") = {
        Words == cons(single("如"), T),
        phrase_nps_0(NPs, _, "subject", T, R),
        commit,
        ph_parsing0_0(R, More),
        Result == list({eng("such as"), NPs}, More),
    };
    rules.rule("verb and 了") = {
        Words == list({single(V), single("了")}, T),
        is_verb(V, _),
        commit,
        ph_parsing0_0(T, More),
        Result == list({verb(V), adverb("了")}, More),
    };
    rules.rule("和 before noun phrases") = {
        Words == cons(single("和"), T),
        once({phrase_nps_0(NPs, _, "Preposition Object", T, R), phrase_end_0(R)}),
        ph_parsing0_0(R, More),
        Result == list({conjunction("和"), NPs}, More),
    };
    rules.rule("prepositional phrase") = {
        once({preposition_0(_, Words, _)}),
        ph_adv_phrase_0(X, Words, R),
        commit,
        ph_parsing0_0(R, More),
        Result == cons(advl(X, "Verb"), More),
    };
    // 於1995年: the year or day after a preposition that has nothing more is its object, "in
    // 1995", with the closing word that the preposition takes (自1960年起); read apart, as a time
    // adverb, it would say "in" once more.
    rules.rule("preposition before a year or a day") = {
        preposition_0(P, Words, R),
        R == cons(single(W), T),
        has_letter("adverb", W, 'b'),
        either(text_join(_, "年", W), text_join(_, "日", W)),
        is_noun(W, _),
        handle_prep_0("adv", P, Closing, T, R1),
        commit,
        ph_parsing0_0(R1, More),
        Result == cons(advl(framed(P, nps_of(W, nil, "Preposition Object"), Closing), "Verb"), More),
    };
    rules.rule("lone preposition") = {
        preposition_0(P, Words, R),
        commit,
        ph_parsing0_0(R, More),
        Result == cons(preposition(P), More),
    };
    // 慢慢 地: the particle goes, unless the sentence reads 地 as a noun.
    rules.rule("adverb before 地") = {
        Words == list({single(W), single("地")}, T),
        is_adverb(W, _),
        !is_noun("地", _),
        commit,
        ph_parsing0_0(T, More),
        Result == cons(adverb(W), More),
    };
    rules.rule("one word") = {
        bCEP0::get_word(Item, Words, R),
        commit,
        ph_parsing0_0(R, More),
        Result == cons(Item, More),
    };
}

}  // namespace

void add_last_patterns(Rules<ph_parsing0_0> rules) {
    add_sentence_patterns(rules);
    add_pieces(rules);
}

void define_ph_parsing0() {
    Rules<ph_parsing0_0> rules;
    add_end_of_words(rules);
    add_opening_patterns(rules);
    add_frame_patterns(rules);
    add_later_sentence_patterns(rules);
    add_when_frames(rules);
    add_adverbial_frame_patterns(rules);
    add_predicate_patterns(rules);
    add_last_patterns(rules);
    define_form_time_conj();
}

}  // namespace talmo::parser::bCEP2
