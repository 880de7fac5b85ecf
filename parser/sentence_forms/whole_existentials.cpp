// Whole sentences that open with the existential 有 (有 個 人 來 了: "a man came", the noun
// phrase after 有 made the subject), whether-clauses with 能否 or 是否, and 這 是 第一次 …
// ("it is the first time that").
#include "parser/sentence_forms/sentence_forms.h"
#include "parser/shared_declarations.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP0 {

namespace {

// 有 and a head word before the noun phrase, read as a subject of the verb phrases that follow.
void add_you_subject(Rules<ph_sentence_c>& rules, const char* name, const char* head_word) {
    auto [Adverbial, Tree, Words, Rest] = rules.arguments();
    SenlistVar After, W1;
    SyntVar NP, VP;
    TextVar H;

    // 約 有 三 百 人 參加: "about three hundred people took part"; 約 stays with the number.
    rules.rule(name) = {
        Words == plain_words({head_word, "有"}, After),
        nps_0(NP, H, "subject", cons(single(head_word), After), W1),
        adv_VPS_0(VP, _, H, "predicator", W1, Rest),
        Tree == sentence(Adverbial, NP, VP),
    };
}

// 這 是 第一次 …: the ordinal must be among the words after 是, where it is taken out. Words
// without it are refused on purpose: read unchanged, they would gain an invented "the first time"
// (這 是 一 本 書 is no first time).
void add_ordinal_time(Rules<ph_sentence_c>& rules, const char* name,
                      std::initializer_list<Term<Text>> ordinals, const char* english) {
    auto [Adverbial, Tree, Words, Rest] = rules.arguments();
    TextVar D, O, Mark;
    SenlistVar After, W1, W2;
    SyntVar T1;
    SyntListVar Items, L;

    rules.rule(name) = {
        Words == cons(single(D), cons(single("是"), After)),
        member_0(D, {"這", "那"}),
        member1_2(O, Term<Strlist>(ordinals)),
        is_adjective(O, _),
        delete_(After, single(O), W1),
        W1 != After,
        ph_sentence_c(adverbial(nil), T1, W1, W2),
        phrase_end_0(W2),
        ph_parsing1(W2, Items),
        Rest == nil,
        Adverbial == adverbial(L),
        null_or_comma(L, Mark),
        Tree == phrase_list(list({Adverbial, comma(Mark), eng(english), T1}, Items)),
    };
}

}  // namespace

void add_existentials_and_ordinals(Rules<ph_sentence_c> rules) {
    auto [Adverbial, Tree, Words, Rest] = rules.arguments();
    TextVar M, N, H, S, C, H1, X, D, V, X2, A, P, Mark, S2;
    SenlistVar After, Before, B2, A2, W1, W2, W3, W4, W5, W6;
    SyntListVar Attrs, Advs, Items, L;
    SyntVar VP, NP, NP1, VP1, VP2, T1;

    // 有 個 學生 問 我: "a student asked me".
    rules.rule("有, a measure word, attributes and a noun") = {
        Words == cons(single("有"), cons(single(M), After)),
        once({
            replaced_by_dic_0("noun", M, 'h', {"個"}),
            ph_adjs(Attrs, "subject", After, W1),
            noun_0(N, W1, W2),
            adv_VPS_0(VP, _, N, "predicator", W2, Rest),
            phrase_end_0(Rest),
        }),
        add_first_new(is_adjective("一", "a")),
        Tree ==
            sentence(
                Adverbial,
                np2s({phrase(noun_phrase(adjs(cons(adj_ph(advs1(nil), adjective("一")), Attrs), modify(N)),
                                         noun(N)),
                             function("subject"))},
                     function("subject")),
                VP),
    };
    rules.rule("有, noun phrases and verb phrases") = {
        Words == cons(single("有"), After),
        !begins(After, {"人"}, _),
        nps_0(NP, H, "subject", After, W1),
        adv_VPS_0(VP, _, H, "predicator", W1, Rest),
        Tree == sentence(Adverbial, NP, VP),
    };
    // 他 能否 來 還是 問題: "whether he can come is still a question".
    // The facts are read once: the verb phrases after them can add the same facts again.
    rules.rule("whether-clause as subject") = {
        member1_2(S, {"還是", "是"}),
        once({is_verb("是", _)}),
        member1_2(C, {"能否", "是否"}),
        once({is_conj(C, _)}),
        searchkeystr1_0(Words, C, Before, After),
        nps0_0(NP1, H1, "cls_subject", Before, W1),
        get_adverbs0_0(Advs, W1, nil),
        searchkeystr1_0(After, S, B2, A2),
        whether_aux(X, B2, W3),
        get_adverb_0(D, W3, W4),
        verb_0(V, W4, W5),
        get_VP_rest_0(VP1,
                      advs(nil),
                      verbs({auxiliary(X), advs(cons(adverb(D), Advs)), verb(V)}, V),
                      V,
                      H1,
                      "predicator",
                      W5,
                      W6),
        get_auxiliary_0(X2, W6, nil),
        get_VP_rest_0(VP2,
                      advs(nil),
                      verbs({auxiliary(X2), advs(nil), verb("是")}, "是"),
                      "是",
                      "cls_np",
                      "predicator",
                      A2,
                      Rest),
        phrase_end_0(Rest),
        Tree == sentence(Adverbial,
                         np2s({phrase(sub_clause(conjunction(C), adverbial(nil), NP1, VP1, preposition("")),
                                      function("subject"))},
                              function("subject")),
                         vp2s({VP2}, "predicator")),
    };
    rules.rule("subject, 是否 or 能否 and verb phrases") = {
        once({
            member1_2(C, {"是否", "能否"}),
            is_conj(C, _),
            searchkeystr1_0(Words, C, Before, After),
            Before != nil,
            nps0_0(NP, H, "subject", Before, nil),
        }),
        adv_VPS_0(VP, _, H, "predicator", After, Rest),
        phrase_end_0(Rest),
        Tree == phrase_list({Adverbial, conjunction(C), sentence(adverbial(nil), NP, VP)}),
    };
    // 會 有 人 來: "someone will come".
    rules.rule("auxiliary, 有 and a subject") = {
        auxiliary_0(A, Words, W1),
        W1 == cons(single("有"), After),
        nps_0(NP, H, "subject", After, W2),
        has_noun_letter(H, 'l'),
        adv_VPS_0(VP, _, H, "predicator", cons(single(A), W2), Rest),
        Tree == sentence(Adverbial, NP, VP),
    };
    add_you_subject(rules, "約 有", "約");
    add_you_subject(rules, "大約 有", "大約");
    rules.rule("共有") = {
        Words == cons(single("共有"), After),
        nps_0(NP, H, "subject", After, W1),
        adv_VPS_0(VP, _, H, "predicator", W1, Rest),
        Tree == sentence(Adverbial, NP, VP),
    };
    // 全國 有 很多 學校: read as 全國 的 很多 學校.
    rules.rule("全球, 全國 or 全世界 有") = {
        Words == cons(single(P), cons(single("有"), After)),
        once({
            member_0(P, {"全球", "全國", "全世界"}),
            noun_or_adj_0(After),
            nps_0(NP, H, "subject", cons(single(P), cons(single("的"), After)), W1),
        }),
        check_end_0("subject", W1),
        adv_VP_0(VP, H, _, "predicator", W1, Rest),
        Tree == sentence(Adverbial, NP, vp2s({VP}, "predicator")),
    };
    // 還 有 學生 …: the adverb and 有 are not kept, so a negation may not stand there.
    rules.rule("adverb, 有 and a subject") = {
        Words == cons(single(A), cons(single("有"), After)),
        is_adverb(A, _),
        !negating_adverb(A),
        !begins(After, {"人"}, _),
        nps_0(NP, H, "subject", After, W1),
        !member_0(H, {"什麼"}),
        adv_VPS_0(VP, _, H, "predicator", W1, Rest),
        Tree == sentence(Adverbial, NP, VP),
    };
    add_ordinal_time(rules, "這 是 第一次", {"首次", "第一次", "第一回"}, "it is the first time that");
    add_ordinal_time(rules, "這 是 最後一次", {"最後一次", "最後一回"}, "it is the last time that");
    rules.rule("這 是 and another ordinal in 次 or 回") = {
        Words == cons(single(D), cons(single("是"), After)),
        member_0(D, {"這", "那"}),
        is_adjective(A, _),
        !member_0(A, {"首次", "第一次", "第一回", "最後一次", "最後一回"}),
        member1_2(S2, {"次", "回"}),
        text_join(_, S2, A),
        // An ordinal (第三次), not a count (這是他的幾次, 三次 "3 times").
        text_join("第", _, A),
        delete_(After, single(A), W1),
        // Refused where A is not among the words, which would otherwise gain "the A time".
        W1 != After,
        ph_sentence_c(adverbial(nil), T1, W1, W2),
        phrase_end_0(W2),
        ph_parsing1(W2, Items),
        Rest == nil,
        Adverbial == adverbial(L),
        null_or_comma(L, Mark),
        Tree == phrase_list(list(
                    {Adverbial, comma(Mark), eng("it is the "), adjective(A), eng(" time that"), T1}, Items)),
    };
}

}  // namespace talmo::parser::bCEP0
