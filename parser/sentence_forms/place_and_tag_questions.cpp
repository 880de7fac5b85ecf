// Fixed question frames, second part: the weekday and the month, the size of a family, how many
// people are in a place, where something is, choices with 還是, the tags 是吧 and 好嗎, negative
// questions with 不, adjective questions of the A-not-A form, and 是 哪裡 的 人.
#include "parser/predicatives/predicatives.h"
#include "parser/sentence_forms/sentence_forms.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP7 {

namespace {

Term<Synt> question_clause(const Term<Synt>& subject, const Term<Synt>& predicator) {
    return sentence4(conjunction(""), adverbial(nil), subject, predicator);
}
Term<Synt> predicator(const Term<Synt>& verb_phrase) { return vp2s({verb_phrase}, "predicator"); }
Term<Synt> plain_be() {
    return vp2s({phrase(vp0(advs(nil), copula_verbs(), adverbial(nil)), function("predicator"))},
                "predicator");
}
Term<Synt> be_group(const Term<Text>& aux, const Term<Synt>& adverbial_term) {
    return vp2s(
        {phrase(
            vp0(advs(nil), verbs({auxiliary(aux), advs(nil), verb("是"), adverb("")}, "be"), adverbial_term),
            function("predicator"))},
        "predicator");
}
// 書 太 多 嗎?: a bare 多 or 少 asks after 不 or one adverb of degree that compares nothing.
Step plain_degree_or_none(const Term<Text>& quantity, const Term<Text>& adverb_word) {
    return !all({
        in_list(quantity, {"多", "少"}),
        !all({
            adverb_word != "",
            !all({adverb_word != "不", !replaced_by_dic_0("adverb", adverb_word, 'c', nil)}),
            !in_list(adverb_word, {"比較", "較", "更", "更加", "越來越", "愈來愈"}),
        }),
    });
}
Step family_pronoun(const Term<Text>& word) {
    return in_list(word, {"他", "她", "我", "你", "他們", "她們", "我們", "你們"});
}

void add_time_and_place(Rules<pattern_matching_0>& rules) {
    auto [Tree, Words, Rest] = rules.arguments();
    TextVar W, K, H, Aux, P, Z, H1, H2;
    SenlistVar Before, After, R1, R2, R3, B, A, W1;
    SyntVar NP, VP, NP1, NP2, Adverbial;
    SyntListVar Advs;

    rules.rule("在 星期幾 with an auxiliary") = {
        is_preposition("在", _),
        member1_2(W, {"星期幾", "幾月份"}),
        is_adverb(W, _),
        text_join("在", W, K),
        searchkeystr1_0(Words, K, Before, After),
        nps_0(NP, H, "subject", Before, R1),
        auxiliary_0(Aux, R1, nil),
        vp_0(VP, H, _, "predicator", After, Rest),
        Tree == phrase_list({adverb(W), NP, auxiliary(Aux), VP}),
    };
    rules.rule("星期幾 before the verb") = {
        member1_2(W, {"星期幾", "幾月份"}),
        is_adverb(W, _),
        searchkeystr1_0(Words, W, Before, After),
        nps_0(NP, H, "subject", Before, R1),
        rid_of_zai_0(R1, nil),
        vp_0(VP, H, _, "predicator", After, Rest),
        Tree == phrase_list({adverb(W), NP, VP}),
    };
    rules.rule("下個月 是 幾月份") = {
        exactly(Words, {"下個月", "是", "幾月份"}),
        Rest == nil,
        Tree == phrase_list({eng("which month comes next")}),
    };
    // 你 家 裡 有 幾口 人 ?: "how many members are there in your family?"
    rules.rule("P 家 中 有 幾口 人") = {
        Words == cons(single(P), cons(single("家"), cons(single(Z), After))),
        is_verb("有", _),
        family_pronoun(P),
        member_0(Z, {"中", "里"}),
        searchkeystr1_0(After, "有", B, A),
        A == plain_words({"幾口", "人"}, Rest),
        phrase_end_0(Rest),
        get_adverbs0_0(Advs, B, nil),
        Tree == phrase_list({eng("how many members are there in"), adjective(P), eng("family"), advs(Advs)}),
    };
    rules.rule("P 家 有 幾口 人") = {
        Words == cons(single(P), cons(single("家"), After)),
        is_verb("有", _),
        family_pronoun(P),
        searchkeystr1_0(After, "有", B, A),
        A == plain_words({"幾口", "人"}, Rest),
        phrase_end_0(Rest),
        get_adverbs0_0(Advs, B, nil),
        Tree == phrase_list({eng("how many members are there in"), adjective(P), eng("family"), advs(Advs)}),
    };
    rules.rule("有 多少 people in a place") = {
        is_verb("有", _),
        rid_of_zai_0(Words, W1),
        searchkeystr1_0(W1, "有", B, A),
        A == cons(single("多少"), _),
        np_0(NP1, "Preposition Object", H1, B, R1),
        has_noun_letter(H1, 'm'),
        adverbialh_0(Adverbial, "adverbial", "predicator", R1, nil),
        nps_0(NP2, H2, "subject", A, Rest),
        has_noun_letter(H2, 'u'),
        phrase_end_0(Rest),
        Tree == phrase_list({NP2, eng("are there in"), NP1, Adverbial}),
    };
    // 郵局 在 哪裡 ?: "where is the post office?"
    rules.rule("a place 在 哪裡") = {
        is_preposition("在", _),
        member1_2(W, {"哪裡", "哪兒"}),
        is_conj(W, _),
        text_join("在", W, K),
        searchkeystr1_0(Words, K, Before, Rest),
        phrase_end_0(Rest),
        nps_0(NP, H, "subject", Before, nil),
        has_noun_letter(H, 'm'),
        Tree == phrase_list({conjunction(W), question_clause(NP, plain_be())}),
    };
    rules.rule("adverbial, subject and 在 哪裡") = {
        is_preposition("在", _),
        member1_2(W, {"哪裡", "哪兒"}),
        is_conj(W, _),
        text_join("在", W, K),
        searchkeystr1_0(Words, K, Before, Rest),
        phrase_end_0(Rest),
        adverbialh_0(Adverbial, "adverbial", "predicator", Before, R1),
        get_comma_0(R1, R2),
        nps_0(NP, H, "subject", R2, R3),
        get_where_aux_0(Aux, H),
        R3 == nil,
        Tree == phrase_list({conjunction(W), question_clause(NP, be_group(Aux, Adverbial))}),
    };
    rules.rule("adverbial, subject, auxiliary and 在 哪裡") = {
        is_preposition("在", _),
        member1_2(W, {"哪裡", "哪兒"}),
        is_conj(W, _),
        text_join("在", W, K),
        searchkeystr1_0(Words, K, Before, Rest),
        phrase_end_0(Rest),
        adverbialh_0(Adverbial, "adverbial", "predicator", Before, R1),
        get_comma_0(R1, R2),
        nps_0(NP, _, "subject", R2, R3),
        auxiliary_0(Aux, R3, nil),
        Tree == phrase_list({conjunction(W), question_clause(NP, be_group(Aux, Adverbial))}),
    };
}

void add_tags_and_adjectives(Rules<pattern_matching_0>& rules) {
    auto [Tree, Words, Rest] = rules.arguments();
    TextVar N1, N2, C, X, Y, H, D, V, Adj, Be;
    SenlistVar T, R, Before, After, R1, R2, R3, R4;
    SyntVar NP, VP, Adv;
    SyntListVar Mods;

    // 男 的 還是 女 的 ?: "male or female?"
    rules.rule("choice: N 的 還是 N 的") = {
        Words == cons(single(N1), cons(single("的"), T)),
        is_noun(N1, _),
        conjunction_0(C, T, R),
        member_0(C, {"還是", "或是", "或", "或者"}),
        R == cons(single(N2), cons(single("的"), Rest)),
        is_noun(N2, _),
        phrase_end_0(Rest),
        Tree == phrase_list({noun(N1), conjunction(C), noun(N2)}),
    };
    rules.rule("tag , 是吧: isn't it") = {
        searchkeystr1_0(Words, ",", Before, After),
        After == cons(single(X), cons(single(Y), Rest)),
        member_0(X, {"是", "對"}),
        member_0(Y, {"吧", "嗎"}),
        nps0_0(NP, H, "subject", Before, R1),
        adv_VP_0(VP, H, _, "predicator", R1, nil),
        Tree == phrase_list({sentence(adverbial(nil), NP, predicator(VP)), comma(","), eng("isn't it")}),
    };
    rules.rule("tag , 好嗎: OK") = {
        searchkeystr1_0(Words, ",", Before, After),
        After == cons(single(X), cons(single(Y), Rest)),
        member_0(X, {"行", "好"}),
        member_0(Y, {"吧", "嗎"}),
        null_or_NPS_0(NP, H, "subject", Before, R1),
        adv_VP_0(VP, H, _, "predicator", R1, nil),
        Tree == phrase_list({sentence(adverbial(nil), NP, predicator(VP)), comma(","), eng("OK")}),
    };
    // 你 不 去 嗎 ?: "don't you go?" — the negation goes to the do-auxiliary in front.
    // 書 不 多 嗎 ?: 不 before a bare 多 or 少 asks after a quantity, as below.
    rules.rule("negative question with 不") = {
        is_auxiliary("不", _),
        searchkeystr1_0(Words, "不", Before, After),
        !all({After == cons(single(Adj), R1), in_list(Adj, {"多", "少"}), phrase_end_0(R1)}),
        nps_0(NP, H, "subject", Before, nil),
        adv_VP_0(VP, H, _, "predicator", After, Rest),
        phrase_end_0(Rest),
        get_ques_bu(NP, D),
        Tree == phrase_list({eng(D), NP, eng(""), VP}),
    };
    rules.rule("negative question with 不大") = {
        is_auxiliary("不大", _),
        searchkeystr1_0(Words, "不大", Before, After),
        nps_0(NP, H, "subject", Before, nil),
        adv_VP_0(VP, H, _, "predicator", After, Rest),
        phrase_end_0(Rest),
        get_ques_bu(NP, D),
        Tree == phrase_list({eng(D), NP, eng("quite"), VP}),
    };
    // 這 本 書 看 起來 難 不 難 ?: "is it hard to read this book?"
    rules.rule("object first, A-not-A adjective") = {
        withmark("?"),
        np0_0(NP, "object", H, Words, R1),
        verb_0(V, R1, R2),
        verb_object_constraint_0(V, H),
        !subject_constraint_0(H, V),
        one_advz0(Adv, V, R2, R3),
        vp_0(VP, "", _, "predicator", R3, R4),
        get_ques_adj_0(Adj, R4, Rest),
        commit,
        Tree == phrase_list({eng("is"),
                             eng("it"),
                             adjective(Adj),
                             eng("to"),
                             VP,
                             eng("to"),
                             phrase(vp1(advs(nil), verbs({verb(V)}, V), np2s({NP}, function("object")), Adv),
                                    function("predicator"))}),
    };
    rules.rule("少 不少") = {
        is_adjective("少", _),
        is_adjective("不少", _),
        searchkeystr1_0(Words, "少", Before, After),
        After == cons(single("不少"), Rest),
        phrase_end_0(Rest),
        null_or_NPS_0(NP, H, "subject", Before, R1),
        vp_0(VP, "", V, "predicator", R1, nil),
        subject_constraint_0(H, V),
        commit,
        Tree == phrase_list({eng("is"), eng("it"), adjective("少"), eng("that"), NP, VP}),
    };
    rules.rule("clause and an A-not-A adjective") = {
        withmark("?"),
        null_or_NPS_0(NP, H, "subject", Words, R1),
        adv_VP_0(VP, H, V, "predicator", R1, R2),
        subject_constraint_0(H, V),
        get_ques_adj_0(Adj, R2, Rest),
        ques_adj_cons(Adj),
        commit,
        Tree == phrase_list({eng("is"), eng("it"), adjective(Adj), eng("that"), NP, VP}),
    };
    // 他 寫 的 書 很多 嗎?: a word of quantity asks whether there are many of the thing, "are there a
    // lot of books that he writes?", as the statement says "there are a lot of books ...". An adverb
    // before it stays with it: 書 太 多 嗎? "are there too many books?".
    rules.rule("thing and a word of quantity: are there") = {
        withmark("?"),
        np0_0(NP, "object", H, Words, R1),
        !has_noun_letter(H, 'u'),
        get_adverb_0(D, R1, R2),
        get_ques_adj_0(Adj, R2, Rest),
        member_0(Adj, {"很多", "不少", "萬點", "特別多", "多得很", "很少", "多", "少"}),
        plain_degree_or_none(Adj, D),
        NP == phrase(noun_phrase(adjs(Mods, _), _), _),
        !all({in_list(Adj, {"很少", "多", "少"}), has_a_determiner_among(Mods)}),
        commit,
        Tree == phrase_list(
                    {eng("are"),
                     eng("there"),
                     advs({adverb(D)}),
                     np2s({phrase(noun_phrase(adjs(cons(adj_ph(advs1(nil), adjective(Adj)), Mods), modify(H)),
                                              noun(H)),
                                  function("object"))},
                          function("object"))}),
    };
    rules.rule("thing and an A-not-A adjective") = {
        withmark("?"),
        np0_0(NP, "object", H, Words, R1),
        !has_noun_letter(H, 'u'),
        get_ques_adj_0(Adj, R1, Rest),
        commit,
        Tree == phrase_list({eng("is"), NP, adjective(Adj)}),
    };
    // 你 父親 是 哪裡 的 人 ?: "where is your father from?" The whole noun phrase is kept, not
    // only the English of its head.
    rules.rule("是 哪裡 的 人: where … from") = {
        withmark("?"),
        Rest == nil,
        np_0(NP, "subject", H, Words, R1),
        has_noun_letter(H, 'u'),
        R1 == plain_words({"是", X, "的", "人"}, nil),
        is_conj(X, _),
        get_pron_mean(H, Be),
        commit,
        Tree == phrase_list({eng("where"), eng(Be), NP, eng("from")}),
    };
}

}  // namespace

void add_place_and_tag_questions(Rules<pattern_matching_0> rules) {
    add_time_and_place(rules);
    add_tags_and_adjectives(rules);
}

}  // namespace talmo::parser::bCEP7
