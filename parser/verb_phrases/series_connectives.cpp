// The predicate as a series of verb phrases: the hand-over to the fallback's series, the halves
// joined by a paired connective (既 ... 也不, 又 ... 又, 不 是 ... 就是), and the general rule of
// one verb phrase and its chain. Each group is one rule; grammar.cpp puts them in order.
#include "parser/clauses/support.h"
#include "parser/driver/driver.h"
#include "parser/recognisers/recognisers.h"
#include "parser/verb_phrases/verb_phrases.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP0 {

void series_phrase_mode(Rules<adv_VPS_0> rules) {
    auto [VPs, Verb, Subject, Role, Words, Rest] = rules.arguments();
    // The fallback has a series of its own; this one is never tried there.
    rules.rule("phrase-by-phrase analysis") = {
        ph_parsing_flag(),
        commit,
        ph_vps_0(VPs, Verb, Subject, Role, Words, Rest),
    };
}

// 既 不 是 學生, 也不 是 老師: "is neither a student nor a teacher".
void series_neither_nor_objects(Rules<adv_VPS_0> rules) {
    auto [VPs, Verb, Subject, Role, Words, Rest] = rules.arguments();
    SenlistVar T, T2, Before, After, R1;
    SyntVar NP1, NP2;
    rules.rule("既 不 是 ... 也不 是 ...") = {
        begins(Words, {"既", "不", "是"}, T),
        is_adverb("也", _),
        is_adverb("不", _),
        Verb == "是",
        searchkey1_0(T, "也不", Before, After),
        begins(After, {"是"}, T2),
        np0_0(NP1, "object", _, Before, R1),
        get_comma_0(R1, nil),
        np0_0(NP2, "object", _, T2, Rest),
        VPs ==
            vp2s({phrase(vp1(advs(nil),
                             verbs({verb("是")}, "是"),
                             np2s({conjunction("neither"), NP1, conjunction("nor"), NP2}, function("object")),
                             adverbial(nil)),
                         function(Role))},
                 Role),
        commit,
    };
}

// 既 非 學生 也非 老師: the same with 非, which comes out as a form of "be".
void series_neither_nor_fei(Rules<adv_VPS_0> rules) {
    auto [VPs, Verb, Subject, Role, Words, Rest] = rules.arguments();
    SenlistVar T, Before, After;
    SyntVar NP1, NP2;
    rules.rule("既 非 ... 也非 ...") = {
        begins(Words, {"既", "非"}, T),
        is_adverb("也", _),
        Verb == "非",
        searchkey1_0(T, "也非", Before, After),
        np_0(NP1, "object", _, Before, nil),
        np_0(NP2, "object", _, After, Rest),
        commit,
        VPs ==
            vp2s({phrase(vp1(advs(nil),
                             verbs({verb("是")}, "是"),
                             np2s({conjunction("neither"), NP1, conjunction("nor"), NP2}, function("object")),
                             adverbial(nil)),
                         function(Role))},
                 Role),
    };
}

// 既 不 抽煙 也不 喝酒: "neither smokes nor drinks"; the two connectives carry the negation.
void series_neither_nor(Rules<adv_VPS_0> rules) {
    auto [VPs, Verb, Subject, Role, Words, Rest] = rules.arguments();
    SenlistVar T, Before, After, R1;
    SyntVar VP1, VP2;
    rules.rule("既 不 ... 也不 ...") = {
        begins(Words, {"既", "不"}, T),
        is_adverb("也", _),
        is_adverb("不", _),
        searchkey1_0(T, "也不", Before, After),
        adv_VP_0(VP1, Subject, Verb, Role, Before, R1),
        get_comma_0(R1, nil),
        adv_VP_0(VP2, Subject, _, Role, After, Rest),
        commit,
        VPs == vp2s({conjunction("neither"), VP1, conjunction("nor"), VP2}, Role),
    };
}

// 不但不會 幫助 他 而且 不會 理 他: "will not help him, nor pay attention to him".
void series_not_only_not(Rules<adv_VPS_0> rules) {
    auto [VPs, Verb, Subject, Role, Words, Rest] = rules.arguments();
    TextVar P, K, N, Verb2;
    SenlistVar T, T2, Before, After, A1, R1, R3;
    SyntVar VP1, VP2;
    rules.rule("不但不會 ... 而且 不會 ...") = {
        Words == cons(single(P), T),
        member_0(P, {"不但不會", "不但不能", "不僅不會", "不僅不能"}),
        once({
            member1_2(K, {"而且", "也", "還"}),
            is_adverb(K, _),
            searchkeystr1_0(T, K, Before, After),
            verb_0(Verb, Before, R1),
            get_VP_rest_0(VP1,
                          advs(nil),
                          verbs({auxiliary(P), advs(nil), verb(Verb), adverb("")}, Verb),
                          Verb,
                          Subject,
                          "predicator",
                          R1,
                          nil),
            rid_of_ye(After, A1),
            A1 == cons(single(N), T2),
        }),
        member_0(N, {"不會", "不能"}),
        verb_0(Verb2, T2, R3),
        get_VP_rest_0(VP2,
                      advs(nil),
                      verbs({auxiliary("nor"), advs(nil), verb(Verb2), adverb("")}, Verb2),
                      Verb2,
                      Subject,
                      "predicator",
                      R3,
                      Rest),
        VPs == vp2s({VP1, comma(","), VP2}, Role),
        commit,
    };
}

// 要 努力 學習, 更要 注意 身體: "must study hard, but even more look after your health".
void series_must_even_more(Rules<adv_VPS_0> rules) {
    auto [VPs, Verb, Subject, Role, Words, Rest] = rules.arguments();
    SenlistVar T, Before, After;
    SyntVar VP1, VP2;
    rules.rule("要 ... ,更要 ...") = {
        begins(Words, {"要"}, T),
        once({
            is_verb("更要", _),
            searchkey1_0(T, ",更要", Before, After),
            adv_VP_0(VP1, Subject, Verb, Role, cons(single("要"), Before), nil),
        }),
        adv_VP_0(VP2, Subject, _, Role, cons(single("更要"), After), Rest),
        VPs == vp2s({VP1, conjunction(",but"), VP2}, Role),
    };
}

// 又 唱 又 跳: "both sings and dances".
void series_both_and(Rules<adv_VPS_0> rules) {
    auto [VPs, Verb, Subject, Role, Words, Rest] = rules.arguments();
    TextVar W;
    SenlistVar T, Before, After;
    SyntVar VP1, VP2;
    rules.rule("又 or 既 ... 又 ...") = {
        Words == cons(single(W), T),
        once({
            member_0(W, {"又", "既"}),
            searchkey1_0(T, "又", Before, After),
            vp_0(VP1, Subject, Verb, Role, Before, nil),
        }),
        vp_0(VP2, Subject, _, Role, After, Rest),
        VPs == vp2s({conjunction("both"), VP1, conjunction("and"), VP2}, Role),
    };
}

// 在 家裡 既 唱 又 跳: the adverbials go with the second phrase only.
void series_both_and_after_adverbials(Rules<adv_VPS_0> rules) {
    auto [VPs, Verb, Subject, Role, Words, Rest] = rules.arguments();
    TextVar K;
    SenlistVar Pre, A, B2, A2, W3;
    SyntVar VP1, VP2;
    rules.rule("adverbials, 既 or 又 ... 又 ...") = {
        once({
            member1_2(K, {"既", "又"}),
            is_adverb(K, _),
            searchkey1_0(Words, K, Pre, A),
            Pre != nil,
            searchkey1_0(A, "又", B2, A2),
            once({vp_0(VP1, Subject, Verb, Role, B2, nil)}),
            get_adv_phs0_0(_, Pre, nil),
        }),
        append_words(Pre, A2, W3),
        adv_VP_0(VP2, Subject, _, Role, W3, Rest),
        VPs == vp2s({conjunction("both"), VP1, conjunction("and"), VP2}, Role),
    };
}

// 應該 學習 並 應該 工作: the second half repeats the auxiliary.
void series_auxiliary_and_again(Rules<adv_VPS_0> rules) {
    auto [VPs, Verb, Subject, Role, Words, Rest] = rules.arguments();
    TextVar Aux, C;
    SenlistVar Before, After;
    SyntVar VP1, VP2;
    rules.rule("auxiliary ... 並 or 並且 the same auxiliary ...") = {
        Role == "predicator",
        once({
            once({
                auxiliary_0(Aux, Words, _),
                member1_2(C, {"並", "並且"}),
                is_conj(C, _),
                searchkeystr_0(Words, C, Before, After),
                After == plain_words({C, Aux}, _),
            }),
            once({adv_VP_0(VP1, Subject, Verb, "predicator", Before, nil)}),
            adv_VP_0(VP2, Subject, _, "predicator", After, Rest),
            phrase_end_0(Rest),
        }),
        VPs == vp2s({VP1, conjunction(C), VP2}, "predicator"),
    };
}

// 到底 是 去 還是 不 去: "whether to go or not to go".
void series_whether_or(Rules<adv_VPS_0> rules) {
    auto [VPs, Verb, Subject, Role, Words, Rest] = rules.arguments();
    SenlistVar W1, T, Before, After, A2;
    SyntVar VP1, VP2;
    rules.rule("是 ... 還是 ...") = {
        once({
            is_conj("還是", _),
            member_0(Role, {"inf_predicator", "predicator", "cls_predicator"}),
            rid_of_adverb1_0(Words, W1),
            begins(W1, {"是"}, T),
            searchkeystr_0(T, "還是", Before, After),
            adv_VP_0(VP1, Subject, Verb, Role, Before, nil),
        }),
        handle_word_0("還是", After, A2),
        adv_VP_0(VP2, Subject, _, Role, A2, Rest),
        VPs == vp2s({VP1, conjunction("還是"), VP2}, Role),
    };
}

// 既 聰明 也 用功: "is clever, also hard-working".
void series_ji_ye(Rules<adv_VPS_0> rules) {
    auto [VPs, Verb, Subject, Role, Words, Rest] = rules.arguments();
    TextVar K;
    SenlistVar T, Before, After;
    SyntVar VP1, VP2;
    rules.rule("既 ... 也 or 又 ...") = {
        begins(Words, {"既"}, T),
        once({
            member1_2(K, {"也", "又"}),
            is_adverb(K, _),
            searchkeystr1_0(T, K, Before, After),
            adv_VP_0(VP1, Subject, Verb, Role, Before, nil),
        }),
        adv_VP_0(VP2, Subject, _, Role, After, Rest),
        VPs == vp2s({VP1, conjunction(",also"), VP2}, Role),
    };
}

// 可以 玩, 就 是 不要 吵: "may play, but must not make noise".
void series_only_not(Rules<adv_VPS_0> rules) {
    auto [VPs, Verb, Subject, Role, Words, Rest] = rules.arguments();
    TextVar N;
    SenlistVar T, Before, After;
    SyntVar VP1, VP2;
    rules.rule("... ,就 是 and a negative auxiliary ...") = {
        once({
            is_adverb("就", _),
            is_verb("是", _),
            member1_2(N, {"別", "不可", "不可以", "不要", "不能"}),
            is_auxiliary(N, _),
            searchkeystr1_0(Words, ",", Before, After),
            begins(After, {"就", "是"}, T),
            auxiliary_0(N, T, _),
            adv_VP_0(VP1, Subject, Verb, Role, Before, nil),
        }),
        adv_VP_0(VP2, Subject, _, Role, T, Rest),
        phrase_end_0(Rest),
        VPs == vp2s({VP1, conjunction(",but"), VP2}, Role),
    };
}

// 能 唱歌 和 跳舞 了: "can sing and dance now"; the 了 is dropped.
void series_auxiliary_two_verbs_le(Rules<adv_VPS_0> rules) {
    auto [VPs, Verb, Subject, Role, Words, Rest] = rules.arguments();
    TextVar Aux, C;
    SenlistVar Before, After, A2;
    SyntVar VP1, VP2;
    rules.rule("能 ... 和 ... 了") = {
        once({
            is_adverb("了", _),
            auxiliary_0(Aux, Words, _),
            member_0(Aux, {"能夠", "能", "將", "將要"}),
            member1_2(C, {"和", "並且", "或", "或者"}),
            is_conj(C, _),
            searchkeystr1_0(Words, C, Before, After),
            searchkeystr1_0(After, "了", A2, Rest),
            phrase_end_0(Rest),
            verb_0(_, A2, _),
            adv_VP_0(VP1, Subject, Verb, Role, Before, nil),
        }),
        adv_VP_0(VP2, Subject, _, Role, A2, nil),
        VPs == vp2s({VP1, conjunction(C), VP2}, Role),
    };
}

// 不但 會 唱, 而且 會 跳: "can not only sing but also dance".
void series_not_only_but_also(Rules<adv_VPS_0> rules) {
    auto [VPs, Verb, Subject, Role, Words, Rest] = rules.arguments();
    TextVar P, K, Key;
    SenlistVar Before, After;
    SyntVar VP1, VP2;
    rules.rule("不但 ... ,而且 or ,更 ...") = {
        once({
            Words == cons(single(P), _),
            member_0(P, {"不但", "不僅僅", "不僅"}),
            member1_2(K, {"而且", "更"}),
            is_adverb(K, _),
            text_join(",", K, Key),
            searchkey1_0(Words, Key, Before, After),
            adv_VP_0(VP1, Subject, Verb, Role, Before, nil),
        }),
        adv_VP_0(VP2, Subject, _, Role, After, Rest),
        VPs == vp2s({VP1, conjunction("but also"), VP2}, Role),
    };
}

void series_general(Rules<adv_VPS_0> rules) {
    auto [VPs, Verb, Subject, Role, Words, Rest] = rules.arguments();
    SenlistVar R1;
    SyntVar VP;
    SyntListVar Items;
    rules.rule("a verb phrase and its chain") = {
        adv_VP_0(VP, Subject, Verb, Role, Words, R1),
        get_vp_list0(Items, Subject, Role, R1, Rest),
        VPs == vp2s(cons(VP, Items), Role),
    };
}

// 不 是 哭 就是 笑: "either cries or laughs".
void series_either_or(Rules<adv_VPS_0> rules) {
    auto [VPs, Verb, Subject, Role, Words, Rest] = rules.arguments();
    SenlistVar T, Before, After, R1;
    SyntVar VP1, VP2;
    rules.rule("不 是 ... 就是 ...") = {
        begins(Words, {"不", "是"}, T),
        once({
            is_adverb("就", _),
            is_verb("是", _),
            searchkey1_0(T, "就是", Before, After),
            adv_VP_0(VP1, Subject, Verb, Role, Before, nil),
        }),
        adv_VP_0(VP2, Subject, _, Role, After, Rest),
        VPs == vp2s({conjunction("either"), VP1, conjunction("or"), VP2}, Role),
    };
    rules.rule("要 麼 ... 要麼 ...") = {
        begins(Words, {"要", "麼"}, T),
        once({
            searchkey1_0(T, "要麼", Before, After),
            adv_VP_0(VP1, Subject, Verb, Role, Before, R1),
            get_comma_0(R1, nil),
        }),
        adv_VP_0(VP2, Subject, _, Role, After, Rest),
        VPs == vp2s({conjunction("either"), VP1, conjunction("or"), VP2}, Role),
    };
}

}  // namespace talmo::parser::bCEP0
