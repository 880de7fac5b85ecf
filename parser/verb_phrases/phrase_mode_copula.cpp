// The verb phrase of the phrase-by-phrase analysis, first rules: 從 ... 做起, the copula 是 with
// its noun, adjective, infinitive and participle predicatives, and 到 with a place.
#include "parser/clauses/support.h"
#include "parser/recognisers/recognisers.h"
#include "parser/verb_phrases/verb_phrases.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP0 {

// Adds to ph_vp_0 the rules that recognise a copula or motion frame at the head of a word list. A
// rule splits the list at fixed words, parses the pieces with the noun phrase, adverbial and verb
// phrase helpers, and unifies VP with the finished tree, Verb with its main verb and Rest with the
// unread words. Narrow frames such as 是 以 ... 為 and 是 ... 的 stand before the broad 是 with a noun
// phrase or a verb phrase, and this order decides which reading comes first. Some rules strip the
// frame and call ph_vp_0 again on what is left.
void phrase_vp_copula(Rules<ph_vp_0> rules) {
    // The == steps unify, so Verb == "是" binds Verb when the caller left it open and fails when
    // the caller asked for another verb. Role == "predicator" works the same way: such a rule
    // refuses roles like "inf_predicator", which is why its tree can name "predicator" outright.
    // The rule for 到 a place 去 has no such test and passes Role on.
    auto [VP, Verb, Subject, Role, Words, Rest] = rules.arguments();
    // In 從 小事 做起, D is 做 and Key is 做起, so Before is 小事 and Rest is empty. The noun phrase must
    // use up Before to the end, hence the nil. The verb handed back is 開始, although the text holds
    // 做起 or 幹起, so callers that compare Verb must expect 開始 here.
    TextVar D, Key, Head, P, W, H1, H2, C, V, Adv;
    // A test inside once can send control back to the steps before it in the block; a test after
    // once ends the rule. In 是 以 質量 為 本, Before is 質量 and After is 本. H1 != "方式" stands inside, so
    // another split may still be tried, while H2 != "申請" stands outside, so 申請 ends this rule and
    // leaves the later ones open, because commit has not yet run.
    SenlistVar T, Before, After, Inner, A2, A2T, B2, A3, A4, R1, R2, R3;
    // Two rules hand back the verb of the inner phrase instead of 是. For 是 昨天 來 的 the inner call
    // must use up 昨天 來 completely, and Verb becomes 來. For 是 第一次 來, W is 第一次, the join with 次
    // tests its ending, and the words 第一次 來 are parsed afresh; the list is shorter by 是, so this
    // recursion ends.
    SyntVar NP, NP1, NP2, VP1;
    // For 是 好 產品 , 無論 從 質量 來看 都是 這樣, the key ",無論" leaves 好 產品 in Before. After 從 is taken off, 都是
    // splits the rest into B2, 質量 來看, and A3, 這樣. NP1 takes 質量, and rid_of_lai_kan_0 has to use up
    // the remaining 來看, or the frame is refused.
    SyntListVar Advs;
    // The last two rules treat 到 differently. In 到 北京 去 it becomes a preposition among the
    // adverbials and Verb is 去; in 明天 到 上海 it is the main verb, with 上海 as object and 明天 as
    // adverbial. Both need a head noun of letter m. Adverbial takes what one_advz reads from the
    // words after the object.
    SyntVar Adverbial;

    // 從 小事 做起 or 幹起: "begin with small things". The two facts stay even when the subject
    // refuses.
    rules.rule("從 ... 做起") = {
        Role == "predicator",
        begins(Words, {"從"}, T),
        Verb == "開始",
        once({
            member1_2(D, {"做", "幹"}),
            is_verb(D, _),
            is_verb("起", _),
            text_join(D, "起", Key),
            searchkey1_0(T, Key, Before, Rest),
            phrase_end_0(Rest),
            phrase_nps_0(NP, _, "Preposition Object", Before, nil),
        }),
        add_last_new(is_verb("開始", "begin")),
        add_last_new(vt("開始")),
        subject_constraint_0(Subject, "開始"),
        VP == phrase(vp0(advs({adv_p(preposition("從"), NP, preposition(""))}),
                         plain_verb_group("開始"),
                         adverbial(nil)),
                     function("predicator")),
    };
    // 是 自己 做 的 飯: "cooked his own meal".
    rules.rule("是 自己 V 的 ...") = {
        Role == "predicator",
        Words == plain_words({"是", "自己", Verb, "的"}, T),
        once({
            vt(Verb),
            subject_constraint_0(Subject, Verb),
            phrase_nps_0(NP, Head, "object", cons(single("自己"), T), Rest),
            phrase_end_0(Rest),
        }),
        verb_object_constraint_0(Verb, Head),
        VP == phrase(vp1(advs(nil), plain_verb_group(Verb), NP, adverbial(nil)), function("predicator")),
    };
    // 是 以 質量 為 本: "is taking quality as the root".
    rules.rule("是 以 ... 為 ...") = {
        Words == plain_words({"是", P}, T),
        member_0(P, {"以", "視", "從"}),
        Verb == "是",
        once({
            member1_2(W, {"為", "作為", "如"}),
            is_verb(W, _),
            searchkeystr1_0(T, W, Before, After),
            nps_or_participle(NP1, H1, Before, nil),
            H1 != "方式",
            phrase_nps_0(NP2, H2, "Preposition Object", After, Rest),
            phrase_end_0(Rest),
        }),
        H2 != "申請",
        commit,
        VP == phrase(vp_pd(advs(nil),
                           copula_verbs(),
                           {predicative(adjs({adj_phrase(preposition("taking"), NP1, preposition(""))},
                                             modify("subject")))},
                           adverbial({adv(adv_p(preposition("as"), NP2, preposition("")), modify("是"))})),
                     function("predicator")),
    };
    // 是 假 的: "is false".
    rules.rule("是 假 的") = {
        Role == "predicator",
        Words == plain_words({"是", "假", "的"}, Rest),
        Verb == "是",
        VP == phrase(vp_pd(advs(nil),
                           copula_verbs(),
                           {predicative(adjs({adj_ph(advs1(nil), adjective("假"))}, modify("Subject")))},
                           adverbial(nil)),
                     function("predicator")),
    };
    // 是 昨天 來 的: the frame adds nothing to the verb phrase inside.
    rules.rule("是 ... 的") = {
        begins(Words, {"是"}, T),
        once({
            vp_begin(T),
            is_void("的", _),
            search_end_de_0(T, Inner, Rest),
            phrase_end_0(Rest),
            ph_vp_0(VP, Verb, Subject, Role, Inner, nil),
        }),
    };
    // 是 好 產品, 無論 從 質量 來看 都是 這樣: "..., judging from the quality".
    rules.rule("是 ... ,無論 ... 從 ... 都是 這樣") = {
        Role == "predicator",
        begins(Words, {"是"}, T),
        Verb == "是",
        once({
            is_adverb("都", _),
            is_preposition("從", _),
            is_adverb("這樣", _),
            member1_2(C, {"無論", "不管", "無論是", "不論", "不論是"}),
            is_conj(C, _),
            text_join(",", C, Key),
            searchkeystr1_0(T, Key, Before, After),
        }),
        rid_of_shi_0(After, A2),
        begins(A2, {"從"}, A2T),
        once({
            searchkeystr1_0(A2T, "都是", B2, A3),
            begins(A3, {"這樣"}, A4),
            get_de_0(A4, Rest),
            phrase_end_0(Rest),
            phrase_nps_0(NP1, _, "Preposition Object", B2, R1),
            rid_of_lai_kan_0(R1, nil),
        }),
        once({phrase_nps_0(NP2, _, "pd_object", Before, nil)}),
        VP == phrase(vp_pd(advs(nil),
                           copula_verbs(),
                           {predicative(NP2)},
                           adverbial({comma(","),
                                      adv(adv_p(preposition("judging from"), NP1, preposition("")),
                                          modify("是"))})),
                     function("predicator")),
    };
    // 目的 是 提高 質量: "the aim is to raise the quality".
    rules.rule("是 and a verb phrase after 目的 or 宗旨") = {
        Role == "predicator",
        member_0(Subject, {"目的", "宗旨"}),
        begins(Words, {"是"}, T),
        Verb == "是",
        once({
            vp_begin(T),
            ph_vp_0(VP1, _, "", "predicator", T, Rest),
            phrase_end_0(Rest),
        }),
        VP == phrase(vp_pd(advs(nil),
                           copula_verbs(),
                           {predicative(np2s({infinitive(vp2s({VP1}, "predicator"), function("object"))},
                                             function("object")))},
                           adverbial(nil)),
                     function("predicator")),
    };
    // Only the first reading of the noun phrase counts.
    rules.rule("是 and a noun phrase") = {
        Role == "predicator",
        begins(Words, {"是"}, T),
        Verb == "是",
        once({phrase_nps_0(NP, _, "pd_object", T, Rest)}),
        phrase_end_0(Rest),
        VP == phrase(vp_pd(advs(nil), copula_verbs(), {predicative(NP)}, adverbial(nil)),
                     function("predicator")),
    };
    // 是 第一次 來: read as if 是 were not there.
    rules.rule("是 and an adverb in 回 or 次") = {
        Words == plain_words({"是", W}, T),
        once({
            is_adverb(W, _),
            either(text_join(_, "回", W), text_join(_, "次", W)),
            vp_begin(T),
        }),
        ph_vp_0(VP, Verb, Subject, Role, cons(single(W), T), Rest),
    };
    // 是 去 北京: "is to go to Beijing".
    rules.rule("是 and a verb phrase") = {
        Role == "predicator",
        begins(Words, {"是"}, T),
        Verb == "是",
        once({
            vp_begin(T),
            phrase_advs_0(Advs, T, R1),
            verb_0(V, R1, R2),
            !has_letter("verb", V, 'e'),
            get_VP_rest1_0(VP1, advs(Advs), plain_verb_group(V), V, "", "predicator", R2, Rest),
            phrase_end_0(Rest),
        }),
        VP == phrase(vp_pd(advs(nil),
                           copula_verbs(),
                           {predicative(np2s({infinitive(vp2s({VP1}, "inf_predicator"), function("object"))},
                                             function("object")))},
                           adverbial(nil)),
                     function("predicator")),
    };
    // 到 北京 去: "go to Beijing".
    rules.rule("到 a place 去 or 來") = {
        begins(Words, {"到"}, T),
        once({
            member1_2(Verb, {"去", "來"}),
            is_verb(Verb, _),
            subject_constraint_0(Subject, Verb),
            searchkeystr1_0(T, Verb, Before, After),
            get_adverb_0(Adv, After, Rest),
            phrase_end_0(Rest),
        }),
        once({simple_nps_0(NP, Head, "Preposition Object", Before, nil)}),
        has_noun_letter(Head, 'm'),
        VP == phrase(vp0(advs({adv_p(preposition("到"), NP, preposition(""))}),
                         verbs({verb(Verb), adverb(Adv)}, Verb),
                         adverbial(nil)),
                     function(Role)),
    };
    // 明天 到 上海: "arrive in Shanghai tomorrow".
    rules.rule("adverbials, 到 and a place") = {
        Role == "predicator",
        Verb == "到",
        once({
            is_verb("到", _),
            subject_constraint_0(Subject, "到"),
            searchkeystr1_0(Words, "到", Before, After),
            noun_or_adj_0(After),
            phrase_advs_0(Advs, Before, nil),
        }),
        once({
            get_adverb_0(Adv, After, R2),
            phrase_nps_0(NP, Head, "object", R2, R3),
            has_noun_letter(Head, 'm'),
        }),
        !preposition0_0("suf", _, R3, _),
        Head != "道路",
        one_advz(Adverbial, "到", "predicator", R3, Rest),
        VP == phrase(vp1(advs(Advs), verbs({verb("到"), adverb(Adv)}, "到"), NP, Adverbial),
                     function("predicator")),
    };
}

}  // namespace talmo::parser::bCEP0
