// The one adverbial that may stand before a verb phrase: an adverb, a time noun closed by a
// postposition, a preposition whose object is a verb phrase, a passive or a 在 clause closed by
// 後 or 前, or any prepositional adverbial. The empty adverb comes last, so the caller can always
// go on.
#include "parser/adverbials/before_verb_phrase.h"

namespace talmo::parser::bCEP6 {
namespace {

// A verb phrase as the one object of a preposition.
Term<Synt> verb_phrase_object(const Term<Synt>& vp) {
    return preposition_object(participle_np(vp, function("Preposition Object")));
}

// Words that leave the adverbial empty or take it whole: no other reading is offered.
void add_fixed_openings(Rules<null_or_advs_0> rules) {
    auto [Adverbial, Words, Rest] = rules.arguments();
    TextVar A;
    SenlistVar T;

    rules.rule("no words") = {Words == nil, commit, Adverbial == adverb(""), Rest == nil};
    // 新 書: the 新 stays for the noun phrase that the caller reads next.
    rules.rule("新 before a noun") = {
        begins(Words, {"新"}, T),
        noun_0(A, T, _),
        !is_verb(A, _),
        commit,
        Adverbial == adverb(""),
        Rest == Words,
    };
    rules.rule("不光") = {begins(Words, {"不光"}, T), commit, Adverbial == adverb("不光"), Rest == T};
    // 最近 一次 去: "recently went", the 一次 dropped.
    rules.rule("最近 一次 before a verb") = {
        begins(Words, {"最近", "一次"}, T),
        verb_0(_, T, _),
        commit,
        Adverbial == adverb("最近"),
        Rest == T,
    };
    // 非常 非常 好: the degree words belong to the adjective.
    rules.rule("doubled 非常 before an adjective") = {
        Words == plain_words({"非常", "非常", A}, _),
        is_adjective(A, _),
        commit,
        Adverbial == adverb(""),
        Rest == Words,
    };
}

void add_adverbs_and_frames(Rules<null_or_advs_0> rules) {
    auto [Adverbial, Words, Rest] = rules.arguments();
    TextVar N, P, A, K, V, C, H;
    SenlistVar T, R1, R2, R3, W1, Before, After;
    SyntVar VP, VP1, P2, NP, X;

    // 去年 以後: "after last year".
    rules.rule("time noun and postposition") = {
        Words == plain_words({N, P}, T),
        has_noun_letter(N, 'a'),
        member_0(P, {"前", "以前", "之前", "後", "以後", "之後"}),
        Adverbial == framed("", preposition_object(bare_noun_phrase(N, "Preposition Object")), P),
        Rest == T,
    };
    rules.rule("adverb") = {
        adverb_0(A, Words, R1),
        !member_0(A, {"很多", "很少", "繼"}),
        A != "可",
        A != "可能",
        get_adv_de_0(A, R1, Rest),
        Adverbial == adverb(A),
    };
    // 經 討論 後: "after discussing"; the closing word must stand as a word of its own.
    rules.rule("經, 在 or 於 ... closing word") = {
        Words == cons(single(P), T),
        member_0(P, {"經", "在", "於"}),
        key_with_reading(
            K,
            {"時", "後", "前", "以後", "之後", "以前", "之前", "之時", "之際", "的時候", "前後", "上空"},
            is_preposition),
        searchkeystr_0(T, K, Before, After),
        vp_0(VP, "", _, "adv_predicator", Before, nil),
        After == cons(single(K), R1),
        Adverbial == framed(P, verb_phrase_object(VP), K),
        Rest == R1,
    };
    // 為 提高 效率: "for raising efficiency".
    rules.rule("為, 對 or 為了 and a verb phrase") = {
        Words == cons(single(P), T),
        member_0(P, {"為", "對", "為了"}),
        vp_0(VP, "", _, "adv_predicator", T, Rest),
        Adverbial == prep_item(P, verb_phrase_object(VP)),
    };
    // 被 批評 後: "after being criticised".
    rules.rule("passive closed by 後 or 前") = {
        begins(Words, {"被"}, T),
        member1_2(K, {"後", "之後", "前", "之前"}),
        searchkeystr1_0(T, K, Before, After),
        vp_0(VP, "", _, "adv_predicator", cons(single("被"), Before), nil),
        Adverbial == framed("", verb_phrase_object(VP), K),
        Rest == After,
    };
    // 在 發展 經濟 和 文化 方面: "in developing the economy and culture".
    rules.rule("在 a verb phrase and a second phrase") = {
        begins(Words, {"在", V}, T),
        is_verb(V, _),
        key_with_reading(C, {"和", "與", "及", "以及"}, is_conj),
        searchkeystr1_0(T, C, Before, After),
        get_VP_rest_0(VP1, advs(nil), plain_verb_group(V), V, "", "predicator", Before, nil),
        participle_or_np(P2, "Preposition Object", After, R2),
        rid_of_fangmian(R2, Rest),
        Adverbial == prep_item("在",
                               np2s({participle_np(VP1, function("Preposition Object")), conjunction(C), P2},
                                    function("Preposition Object"))),
    };
    // 在 他 回國 前 做 的: the clause is taken only before a verb group and 的.
    rules.rule("clause closed by 前 or 後") = {
        key_with_reading(K, {"前", "後"}, is_preposition),
        rid_of_zai_0(Words, W1),
        searchkeystr1_0(W1, K, Before, After),
        get_verbs0_0(_, _, After, cons(single("的"), _)),
        np_0(NP, "subject", H, Before, R3),
        vp_0(VP, H, _, "cls_predicator", R3, nil),
        Adverbial ==
            adv_clause(
                conjunction("在"), adverbial(nil), np2s({NP}, function("subject")), VP, preposition(K)),
        Rest == After,
    };
    rules.rule("prepositional adverbial") = {
        adv_phrase0_0(X, Words, R1), get_comma_0(R1, Rest), Adverbial == X};
    rules.rule("none") = {Adverbial == adverb(""), Rest == Words};
}

void add_participle_or_np() {
    Rules<participle_or_np> rules;
    auto [Phrase, Role, Words, Rest] = rules.arguments();
    TextVar V;
    SenlistVar R1;
    SyntVar VP;

    rules.rule("verb phrase") = {
        verb_0(V, Words, R1),
        get_VP_rest_0(VP, advs(nil), verbs({verb(V)}, V), V, "", "predicator", R1, Rest),
        Phrase == participle_np(VP, function(Role)),
    };
    rules.rule("noun phrase") = {np_0(Phrase, Role, _, Words, Rest)};
}

void add_rid_of_fangmian() {
    Rules<rid_of_fangmian> rules;
    auto [Words, Rest] = rules.arguments();
    rules.rule("方面") = {begins(Words, {"方面"}, Rest), commit};
    rules.rule("unchanged") = {Rest == Words};
}

}  // namespace

void define_optional_adverbial() {
    Rules<null_or_advs_0> rules;
    add_fixed_openings(rules);
    add_adverbs_and_frames(rules);
    add_participle_or_np();
    add_rid_of_fangmian();
}

}  // namespace talmo::parser::bCEP6
