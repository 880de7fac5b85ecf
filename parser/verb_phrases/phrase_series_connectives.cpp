// The series of verb phrases of the phrase-by-phrase analysis, halves joined by a paired
// connective: each half is parsed on its own, the first used up, and the two are joined with
// English connective items. Each group is one rule; grammar.cpp puts them in order.
#include "parser/clauses/support.h"
#include "parser/driver/driver.h"
#include "parser/recognisers/recognisers.h"
#include "parser/verb_phrases/verb_phrases.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP0 {

// 既 不 是 老師 也不 是 學生: "is neither a teacher nor a student".
void phrase_series_neither_nor_objects(Rules<ph_vps_0> rules) {
    auto [VPs, Verb, Subject, Role, Words, Rest] = rules.arguments();
    SenlistVar T, T2, Before, After, R1;
    SyntVar NP1, NP2;
    // With 既 不 是 老師 也不 是 學生, Before is 老師 and After is 是 學生. The result is one copula with both
    // nouns in its object, not two verb phrases. The general 既 不 rule also fits these words, so
    // the order of the two groups decides which reading comes first.
    rules.rule("既 不 是 ... 也不 是 ...") = {
        begins(Words, {"既", "不", "是"}, T),
        once({
            is_adverb("也", _),
            is_adverb("不", _),
            Verb == "是",
            searchkey1_0(T, "也不", Before, After),
            begins(After, {"是"}, T2),
            phrase_np_0(NP1, _, "object", Before, R1),
            get_comma_0(R1, nil),
        }),
        once({
            phrase_np_0(NP2, _, "object", T2, Rest),
            phrase_end_0(Rest),
        }),
        VPs ==
            vp2s({phrase(vp1(advs(nil),
                             verbs({verb("是")}, "是"),
                             np2s({conjunction("neither"), NP1, conjunction("nor"), NP2}, function("object")),
                             adverbial(nil)),
                         function(Role))},
                 Role),
    };
}

// In 既 非 老師 也非 學生 the caller sees 非 as Verb, but the tree carries 是, because "neither" and "nor"
// already express the negation. The first noun phrase must use up all the words before 也非.
void phrase_series_neither_nor_fei(Rules<ph_vps_0> rules) {
    auto [VPs, Verb, Subject, Role, Words, Rest] = rules.arguments();
    SenlistVar T, Before, After;
    SyntVar NP1, NP2;
    rules.rule("既 非 ... 也非 ...") = {
        begins(Words, {"既", "非"}, T),
        once({
            is_adverb("也", _),
            Verb == "非",
            searchkey1_0(T, "也非", Before, After),
            simple_np_0(NP1, _, "object", Before, nil),
        }),
        once({
            simple_np_0(NP2, _, "object", After, Rest),
            phrase_end_0(Rest),
        }),
        VPs ==
            vp2s({phrase(vp1(advs(nil),
                             verbs({verb("是")}, "是"),
                             np2s({conjunction("neither"), NP1, conjunction("nor"), NP2}, function("object")),
                             adverbial(nil)),
                         function(Role))},
                 Role),
    };
}

// 既 不 抽煙 也不 喝酒: "neither smokes nor drinks".
void phrase_series_neither_nor(Rules<ph_vps_0> rules) {
    // Verb is taken from the first half; the second half passes _ and may have any verb. Subject
    // and Role go to both halves. The first once settles the split and the first reading, so when
    // the second half fails, no other split is tried.
    auto [VPs, Verb, Subject, Role, Words, Rest] = rules.arguments();
    SenlistVar T, Before, After, R1;
    SyntVar VP1, VP2;
    // For 既 不 抽煙 也不 喝酒 the halves are 抽煙 and 喝酒. Both 不 are used up by the frame, so each half is
    // parsed as positive; left in, they would negate a second time beside "neither" and "nor".
    rules.rule("既 不 ... 也不 ...") = {
        begins(Words, {"既", "不"}, T),
        once({
            is_adverb("也", _),
            is_adverb("不", _),
            searchkey1_0(T, "也不", Before, After),
            ph_vp_0(VP1, Verb, Subject, Role, Before, R1),
            get_comma_0(R1, nil),
        }),
        once({
            ph_vp_0(VP2, _, Subject, Role, After, Rest),
            phrase_end_0(Rest),
        }),
        VPs == vp2s({conjunction("neither"), VP1, conjunction("nor"), VP2}, Role),
    };
}

// In 要 學習 ,更要 工作 the split removes 要 and 更要, and both are put back before parsing, so that each
// half keeps its own verb of obligation. The comma belongs to the search key, and the joining item
// ",but" supplies it again.
void phrase_series_must_even_more(Rules<ph_vps_0> rules) {
    auto [VPs, Verb, Subject, Role, Words, Rest] = rules.arguments();
    SenlistVar T, Before, After;
    SyntVar VP1, VP2;
    rules.rule("要 ... ,更要 ...") = {
        begins(Words, {"要"}, T),
        once({
            is_verb("更要", _),
            searchkey1_0(T, ",更要", Before, After),
            ph_vp_0(VP1, Verb, Subject, Role, cons(single("要"), Before), nil),
        }),
        once({
            ph_vp_0(VP2, _, Subject, Role, cons(single("更要"), After), Rest),
            phrase_end_0(Rest),
        }),
        VPs == vp2s({VP1, conjunction(",but"), VP2}, Role),
    };
}

// 不 是 不 想 去, 而是 不 能 去: "is not unwilling to go, but cannot go".
void phrase_series_not_but(Rules<ph_vps_0> rules) {
    auto [VPs, Verb, Subject, Role, Words, Rest] = rules.arguments();
    SenlistVar T, Before, After, R1;
    SyntVar VP1, VP2;
    // 不 是 is put back in front of Before, since the first half must stay negative beside ",but". A
    // comma before 而是 is left over in R1, and get_comma_0 has to finish it off.
    rules.rule("不 是 ... 而是 ...") = {
        Role == "predicator",
        begins(Words, {"不", "是"}, T),
        once({
            is_adverb("而", _),
            searchkey_0(T, "而是", Before, After),
            ph_vp_0(VP1, Verb, Subject, "predicator", list({single("不"), single("是")}, Before), R1),
            get_comma_0(R1, nil),
        }),
        once({
            ph_vp_0(VP2, _, Subject, "predicator", After, Rest),
            phrase_end_0(Rest),
        }),
        VPs == vp2s({VP1, conjunction(",but"), VP2}, "predicator"),
    };
}

// 也 既 聰明 又 漂亮: the adverbials in front stand in the second half only.
void phrase_series_both_and(Rules<ph_vps_0> rules) {
    auto [VPs, Verb, Subject, Role, Words, Rest] = rules.arguments();
    TextVar K;
    SenlistVar Front, After, Middle, Back, Whole;
    SyntVar VP1, VP2;
    // With 也 既 聰明 又 漂亮, Front is 也, Middle is 聰明, Back is 漂亮 and Whole is 也 漂亮. An empty Front is
    // refused, so this rule needs words before the first connective, and they must all be
    // adverbials.
    rules.rule("adverbials, 既 or 又 ... 又 ...") = {
        once({
            member1_2(K, {"既", "又"}),
            is_adverb(K, _),
            searchkey1_0(Words, K, Front, After),
            Front != nil,
            searchkey1_0(After, "又", Middle, Back),
            once({ph_vp_0(VP1, Verb, Subject, Role, Middle, nil)}),
            phrase_advs_0(_, Front, nil),
            append_words(Front, Back, Whole),
            ph_vp_0(VP2, _, Subject, Role, Whole, Rest),
            phrase_end_0(Rest),
        }),
        VPs == vp2s({conjunction("both"), VP1, conjunction("and"), VP2}, Role),
    };
}

// 是 去 北京 還是 去 上海: "whether to go to Beijing or to Shanghai".
void phrase_series_whether_go(Rules<ph_vps_0> rules) {
    auto [VPs, Verb, Subject, Role, Words, Rest] = rules.arguments();
    SenlistVar W1, T, Before, After, T2;
    SyntVar VP1, VP2;
    // Both 去 are dropped, and verb_0 checks that a verb follows each: 是 去 看 書 還是 去 買 菜 leaves 看 書
    // and 買 菜. The second half is parsed outside the once, so its other readings stay open.
    rules.rule("是 去 ... 還是 去 ...") = {
        is_conj("還是", _),
        member_0(Role, {"inf_predicator", "predicator", "cls_predicator"}),
        once({
            rid_of_adverb1_0(Words, W1),
            begins(W1, {"是", "去"}, T),
            verb_0(_, T, _),
            searchkeystr1_0(T, "還是", Before, After),
            begins(After, {"去"}, T2),
            verb_0(_, T2, _),
            ph_vp_0(VP1, Verb, Subject, Role, Before, nil),
        }),
        ph_vp_0(VP2, _, Subject, Role, T2, Rest),
        VPs == vp2s({VP1, conjunction("還是"), VP2}, Role),
    };
}

void phrase_series_whether_or(Rules<ph_vps_0> rules) {
    auto [VPs, Verb, Subject, Role, Words, Rest] = rules.arguments();
    SenlistVar W1, T, Before, After, A2;
    SyntVar VP1, VP2;
    // In 是 喝 茶 還是 喝 咖啡, Before is 喝 茶, while After still starts with 還是; handle_word_0 takes it
    // off to leave 喝 咖啡. Roles outside the three listed, such as "adv_predicator", are refused.
    rules.rule("是 ... 還是 ...") = {
        is_conj("還是", _),
        member_0(Role, {"inf_predicator", "predicator", "cls_predicator"}),
        once({
            rid_of_adverb1_0(Words, W1),
            begins(W1, {"是"}, T),
            searchkeystr_0(T, "還是", Before, After),
            ph_vp_0(VP1, Verb, Subject, Role, Before, nil),
        }),
        handle_word_0("還是", After, A2),
        ph_vp_0(VP2, _, Subject, Role, A2, Rest),
        VPs == vp2s({VP1, conjunction("還是"), VP2}, Role),
    };
}

// 不但不會 幫助 他, 而且 不會 理 他: the second auxiliary comes out as "nor".
void phrase_series_not_only_not(Rules<ph_vps_0> rules) {
    auto [VPs, Verb, Subject, Role, Words, Rest] = rules.arguments();
    TextVar P, K, N, Verb2;
    SenlistVar T, T2, Before, After, A1, R1, R2, R3;
    SyntVar VP1, VP2;
    // For 不但不會 幫助 他 , 而且 不會 理 他, P goes whole into the first verb group as its auxiliary. N is 不會
    // and T2 is 理 他; N is tested and then dropped, because "nor" takes its place. P and N need not
    // match, so 不但不會 may pair with 不能. The commit comes last, so it shuts out other readings only
    // once both halves have parsed.
    rules.rule("不但不會 ... 而且 不會 ...") = {
        Role == "predicator",
        Words == cons(single(P), T),
        member_0(P, {"不但不會", "不但不能", "不僅不會", "不僅不能"}),
        once({
            member1_2(K, {"而且", "也", "還"}),
            is_adverb(K, _),
            searchkeystr1_0(T, K, Before, After),
            verb_0(Verb, Before, R1),
            get_VP_rest1_0(VP1,
                           advs(nil),
                           verbs({auxiliary(P), advs(nil), verb(Verb), adverb("")}, Verb),
                           Verb,
                           Subject,
                           "predicator",
                           R1,
                           R2),
            get_comma_0(R2, nil),
            rid_of_ye(After, A1),
            A1 == cons(single(N), T2),
        }),
        member_0(N, {"不會", "不能"}),
        verb_0(Verb2, T2, R3),
        get_VP_rest1_0(VP2,
                       advs(nil),
                       verbs({auxiliary("nor"), advs(nil), verb(Verb2), adverb("")}, Verb2),
                       Verb2,
                       Subject,
                       "predicator",
                       R3,
                       Rest),
        VPs == vp2s({VP1, comma(","), VP2}, "predicator"),
        commit,
    };
}

void phrase_series_only_not(Rules<ph_vps_0> rules) {
    auto [VPs, Verb, Subject, Role, Words, Rest] = rules.arguments();
    TextVar N;
    SenlistVar T, Before, After;
    SyntVar VP1, VP2;
    // In 可以 看 , 就 是 不要 說, the words 就 是 are cut away and T is 不要 說. auxiliary_0 merely looks at
    // the head of T; the second half is parsed from the same T, so the negative auxiliary stays in
    // its verb phrase.
    rules.rule("... ,就 是 and a negative auxiliary ...") = {
        once({
            is_adverb("就", _),
            is_verb("是", _),
            member1_2(N, {"別", "不可", "不可以", "不要", "不能"}),
            is_auxiliary(N, _),
            searchkeystr1_0(Words, ",", Before, After),
            begins(After, {"就", "是"}, T),
            auxiliary_0(N, T, _),
            ph_vp_0(VP1, Verb, Subject, Role, Before, nil),
        }),
        once({
            ph_vp_0(VP2, _, Subject, Role, T, Rest),
            phrase_end_0(Rest),
        }),
        VPs == vp2s({VP1, conjunction(",but"), VP2}, Role),
    };
}

void phrase_series_not_only_but_also(Rules<ph_vps_0> rules) {
    auto [VPs, Verb, Subject, Role, Words, Rest] = rules.arguments();
    TextVar P, K, Key;
    SenlistVar Before, After;
    SyntVar VP1, VP2;
    // The search runs over Words, not over the list after P, so 不但 stays in the first half: 不但 會 唱
    // ,而且 會 跳 gives 不但 會 唱 and 會 跳. The rule itself adds just "but also".
    rules.rule("不但 ... ,而且 or ,更 ...") = {
        once({
            Words == cons(single(P), _),
            member_0(P, {"不但", "不僅僅", "不僅"}),
            member1_2(K, {"而且", "更"}),
            is_adverb(K, _),
            text_join(",", K, Key),
            searchkey1_0(Words, Key, Before, After),
            ph_vp_0(VP1, Verb, Subject, Role, Before, nil),
        }),
        once({ph_vp_0(VP2, _, Subject, Role, After, Rest)}),
        phrase_end_0(Rest),
        VPs == vp2s({VP1, conjunction("but also"), VP2}, Role),
    };
}

void phrase_series_either_or(Rules<ph_vps_0> rules) {
    auto [VPs, Verb, Subject, Role, Words, Rest] = rules.arguments();
    SenlistVar T, Before, After, R1;
    SyntVar VP1, VP2;
    // Here 不 是 is not put back, unlike in the 而是 frame: 不 是 唱歌 就是 跳舞 offers two positive choices,
    // 唱歌 and 跳舞, and a kept negation would deny the first.
    rules.rule("不 是 ... 就是 ...") = {
        begins(Words, {"不", "是"}, T),
        once({
            is_adverb("就", _),
            is_verb("是", _),
            searchkey1_0(T, "就是", Before, After),
            ph_vp_0(VP1, Verb, Subject, Role, Before, nil),
        }),
        once({ph_vp_0(VP2, _, Subject, Role, After, Rest)}),
        VPs == vp2s({conjunction("either"), VP1, conjunction("or"), VP2}, Role),
    };
    // The opening connective is matched as two words, 要 and 麼, the second by the key 要麼. In 要 麼 唱歌
    // , 要麼 跳舞 the first half leaves the comma in R1, which get_comma_0 must use up. Rest is
    // returned without a phrase end test.
    rules.rule("要 麼 ... 要麼 ...") = {
        begins(Words, {"要", "麼"}, T),
        once({
            searchkey1_0(T, "要麼", Before, After),
            ph_vp_0(VP1, Verb, Subject, Role, Before, R1),
            get_comma_0(R1, nil),
        }),
        once({ph_vp_0(VP2, _, Subject, Role, After, Rest)}),
        VPs == vp2s({conjunction("either"), VP1, conjunction("or"), VP2}, Role),
    };
}

}  // namespace talmo::parser::bCEP0
