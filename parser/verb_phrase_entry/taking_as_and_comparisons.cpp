// Predicates built on fixed words whose English is a form of be or a set phrase: "taking X as
// Y", comparisons with 沒有, 不比 and 不如, 連 … 都, 對 … 進行, and predicates of place and
// relation.
#include "parser/verb_phrase_entry/verb_phrase_entry.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP5 {
namespace {

// 以 質量 為 主: "taking quality as the main thing".
Term<Synt> taking_as(const Term<Synt>& advs_term, const Term<Synt>& verb_group, const Term<Synt>& taken,
                     const Term<Synt>& as, const Term<SyntList>& more) {
    // The thing taken becomes the predicative, and the as-phrase heads the adverbial list with
    // more behind it: for more = [a] the list is [as-phrase, a]. The as-phrase modifies 是 whatever
    // the verb group holds, which fits because each rule that calls this binds Verb to 是.
    return phrase(
        vp_pd(advs_term,
              verb_group,
              {predicative(
                  adjs({adj_phrase(preposition("taking"), taken, preposition(""))}, modify("subject")))},
              adverbial(cons(adv(adv_p(preposition("as"), as, preposition("")), modify("是")), more))),
        function("predicator"));
}

// 沒有 他 大: "is not older than he".
Term<Synt> comparison(const Term<Synt>& verb_group, const Term<Synt>& degree, const Term<Text>& english,
                      const Term<Text>& prep, const Term<Synt>& compared, const Term<Text>& target) {
    // Nothing here adds the negation: the caller puts it into the verb group, as the rules for 大
    // and 小 do, or into degree, as the rule with 那麼 does. The compared person or thing hangs on
    // target, and each caller passes the same word there that it binds to Verb: W1 for 沒有, 是 for
    // 不比.
    return phrase(
        vp_pd(advs(nil),
              verb_group,
              {predicative(adjs({adj_ph(degree, adjective(english))}, function("predicative")))},
              adverbial({adv(adv_p(preposition(prep), compared, preposition("")), modify(target))})),
        function("predicator"));
}

// A prepositional predicative: 與 環境 有關.
Term<Synt> prepositional_predicative(const Term<Text>& prep, const Term<Synt>& object,
                                     const Term<Text>& closer) {
    // The closer stands behind the object and is "" when the pattern has none. 與 環境 有關 passes 與
    // and 有關 around one object, while 從 北京 到 上海 builds two of these, each with an empty closer.
    return predicative(adjs({adj_phrase(preposition(prep), object, preposition(closer))}, modify("subject")));
}

}  // namespace

// No rule here commits, so when one reading fails the later rules can still try the same words.
// Most patterns are cut at a fixed word into Before and After, and a part read with nil as its
// remainder must be used up completely. The rule for 以來 adds its facts before np0_0 reads the
// words with 來到 put in front, and that order has to stay.
void add_taking_as_and_comparisons(Rules<adv_VP_0> rules) {
    // The variables are shared by name only, and their use changes from rule to rule: A is 以, 視 or
    // 從 after an auxiliary but 大 or 小 in the comparisons. Verb is what the caller gets back, not
    // always a word of the sentence: 以 X 為 Y gives 是, while 沒有 他 大 gives 沒有 although its verb
    // group is built on 是.
    auto [VP, Subject, Verb, Role, Words, Rest] = rules.arguments();
    TextVar Adj, W1, K, HeadX, HeadY, A, Head, E, Degree, V, Aux, P;
    SenlistVar R1, R2, R3, T, Before, After, Pre, Post, B1;
    SyntVar NP, X, Y, Adverbial, NP1, NP2, Verbs;
    SyntListVar More, Advs;

    // 高興 得 跳 起來: "is so happy that he can't help jumping".
    rules.rule("adjective 得 a result") = {
        Role == "predicator",
        once({vt("得")}),
        has_noun_letter(Subject, 'l'),
        adjective_0(Adj, Words, R1),
        Adj != "難",
        R1 == cons(single("得"), R2),
        !begins(R2, {"要", "死"}, _),
        participle_nps_0(NP, "Preposition Object", R2, Rest),
        phrase_end_0(Rest),
        Verb == "是",
        VP == phrase(vp_pd(advs(nil),
                           plain_verb_group("是"),
                           {predicative(adjs({adj_ph(advs({adverb("so")}), adjective(Adj))},
                                             function("predicative")))},
                           adverbial({adv(adv_p(preposition("that can't help"), NP, preposition("")),
                                          modify("是"))})),
                     function("predicator")),
    };
    // For 以 質量 為 主, W1 is 以, K is 為, Before is [質量] and After is [主]. X must use up Before, hence
    // R1 == nil, but Y may leave words in R2, which vp1_adverbialz_0 turns into More and Rest. K
    // is open when member1_2 runs, so another of its words can be tried if the split fails. The
    // tests on HeadX and HeadY have to follow the calls that read the two noun phrases, and
    // sentence_c_end_0 comes last because it takes the finished VP.
    rules.rule("以 X 為 Y") = {
        Role == "predicator",
        Words == cons(single(W1), T),
        member_0(W1, {"以", "視", "從"}),
        Verb == "是",
        member1_2(K, {"為", "作為", "如"}),
        is_verb(K, _),
        searchkeystr1_0(T, K, Before, After),
        nps_or_participle(X, HeadX, "Preposition Object", Before, R1),
        HeadX != "方式",
        R1 == nil,
        nps0_0(Y, HeadY, "Preposition Object", After, R2),
        yi_advs_cons(R2),
        yi_wei_cons(HeadX, HeadY),
        HeadY != "申請",
        vp1_adverbialz_0(Adverbial, "predicator", copula_verbs_with_auxiliary(), "是", R2, Rest),
        Adverbial == adverbial(More),
        VP == taking_as(advs(nil), copula_verbs_with_auxiliary(), X, Y, More),
        sentence_c_end_0(VP, Rest),
    };
    // Here W1 is the auxiliary and A takes the place W1 has in the rule above: 可以 以 質量 為 主 gives
    // W1 可以 and A 以. The same verb group is written out twice, once for reading the adverbials and
    // once for the result, so a change to one must be made in the other. This rule does not
    // exclude the heads 方式 and 申請, and it asks only for a phrase end.
    rules.rule("auxiliary, 以 X 為 Y") = {
        Role == "predicator",
        Words == cons(single(W1), cons(single(A), T)),
        once({is_auxiliary(W1, _)}),
        member_0(A, {"以", "視", "從"}),
        Verb == "是",
        member1_2(K, {"為", "作為", "如"}),
        is_verb(K, _),
        searchkeystr1_0(T, K, Before, After),
        nps_or_participle(X, HeadX, "Preposition Object", Before, nil),
        nps0_0(Y, HeadY, "Preposition Object", After, R2),
        yi_wei_cons(HeadX, HeadY),
        vp1_adverbialz_0(Adverbial,
                         "predicator",
                         verbs({auxiliary(W1), advs(nil), verb("是"), adverb("")}, "是"),
                         "是",
                         R2,
                         Rest),
        phrase_end_0(Rest),
        Adverbial == adverbial(More),
        VP ==
            taking_as(advs(nil), verbs({auxiliary(W1), advs(nil), verb("是"), adverb("")}, "是"), X, Y, More),
    };
    // 以來 到 … 為 …: the segmentation's 以來 is read as 以 and 來到.
    rules.rule("以來 到 … 為 …") = {
        Role == "predicator",
        Words == cons(single("以來"), cons(single("到"), T)),
        Verb == "是",
        member1_2(K, {"為", "作為"}),
        is_verb(K, _),
        searchkeystr1_0(T, K, Before, After),
        np_0(NP2, "Preposition Object", _, After, Rest),
        phrase_end_0(Rest),
        add_last_new(vt("來到")),
        add_last_new(is_verb("來到", "come to")),
        add_last_new(is_preposition("以", "with")),
        add_last_new(prep_property0("以", "ab")),
        np0_0(NP1, "Preposition Object", _, cons(single("來到"), Before), nil),
        VP == taking_as(advs(nil),
                        copula_verbs_with_auxiliary(),
                        preposition_object(NP1),
                        preposition_object(NP2),
                        nil),
    };
    // Words may stand before 以, but one_advs_0 must read all of them as adverbials. With a word w
    // in front, w 以 質量 為 主 splits into Pre [w] and Post [質量, 為, 主], then Before [質量] and After
    // [主]. The second split works on Post, so a 為 ahead of 以 is not taken for K. The noun phrase
    // after K is read first, since its remainder decides by phrase_end_0 whether the rest is worth
    // parsing. More is nil, so no adverbial is read after Y.
    rules.rule("adverbials, 以 X 為 Y") = {
        Role == "predicator",
        Verb == "是",
        member1_2(K, {"為", "作為"}),
        is_verb(K, _),
        once({is_preposition("以", _)}),
        searchkeystr1_0(Words, "以", Pre, Post),
        searchkeystr1_0(Post, K, Before, After),
        np_0(NP2, "Preposition Object", _, After, Rest),
        yi_advs_cons(Rest),
        phrase_end_0(Rest),
        np_0(NP1, "Preposition Object", _, Before, nil),
        one_advs_0(Advs, Pre, nil),
        VP == taking_as(advs(Advs),
                        copula_verbs_with_auxiliary(),
                        preposition_object(NP1),
                        preposition_object(NP2),
                        nil),
    };
    // 我 沒有 他 大: "I am not older than he".
    rules.rule("沒有 X 大 between persons") = {
        Role == "predicator",
        Words == cons(single(W1), T),
        member_0(W1, {"沒有", "沒"}),
        Verb == W1,
        has_noun_letter(Subject, 'u'),
        member1_2(A, {"大", "小"}),
        is_adjective(A, _),
        searchkeystr1_0(T, A, Before, Rest),
        phrase_end_0(Rest),
        nps_0(NP, Head, "Preposition Object", Before, nil),
        has_noun_letter(Head, 'u'),
        select_adj(A, E),
        VP == comparison(verbs({verb("是"), adverb("not")}, "是"), advs(nil), E, "than", NP, W1),
    };
    // 不 and 比 must be two separate words here. For 不 比 他 大, T is [他, 大], A is 大, Before is [他] and
    // Rest is empty. Both the subject and the head of the compared phrase need noun letter u, so a
    // pair with only one such noun fails. Unlike the rule for 沒有, this one keeps 不 and 比 as the
    // adverb and preposition in the term.
    rules.rule("不比 X 大 between persons") = {
        Role == "predicator",
        Words == cons(single("不"), cons(single("比"), T)),
        Verb == "是",
        has_noun_letter(Subject, 'u'),
        member1_2(A, {"大", "小"}),
        is_adjective(A, _),
        searchkeystr1_0(T, A, Before, Rest),
        phrase_end_0(Rest),
        nps_0(NP, Head, "Preposition Object", Before, nil),
        has_noun_letter(Head, 'u'),
        select_adj(A, E),
        VP == comparison(verbs({verb("是"), adverb("不")}, "是"), advs(nil), E, "比", NP, "是"),
    };
    // 沒有 他 那麼 高: "is not as tall as he".
    rules.rule("沒有 X (那麼) adjective") = {
        Role == "predicator",
        Words == cons(single(W1), T),
        member_0(W1, {"沒有", "沒", "不如"}),
        Verb == W1,
        !verb_0(_, T, _),
        nps_0(NP, _, "object", T, R1),
        get_de_0(R1, R2),
        mei_adverb(Degree, R2, R3),
        adjective_0(Adj, R3, Rest),
        !has_letter("adjective", Adj, 'b'),
        phrase_end_0(Rest),
        VP ==
            comparison(verbs({verb("是")}, "是"), advs({adverb(" not"), adverb(Degree)}), Adj, " as", NP, W1),
    };
    // 連 他 都 不 知道: "even he does not know it".
    rules.rule("連 … 都 and a verb") = {
        is_adverb("連", _),
        is_adverb("都", _),
        one_advs_0(Advs, Words, R1),
        R1 == cons(single("連"), T),
        searchkeystr1_0(T, "都", Before, After),
        nps0_0(NP, Head, "object", Before, nil),
        get_verbs0_0(Verbs, Verb, After, Rest),
        verb_object_constraint_0(Verb, Head),
        VP == phrase(vp1(advs(cons(adverb("連"), Advs)), Verbs, NP, adverbial(nil)), function(Role)),
        sentence_c_end_0(VP, Rest),
    };
    // 對 問題 進行 研究: "study the problem".
    rules.rule("對 X 進行 a verb") = {
        Words == cons(single("對"), T),
        is_verb("進行", _),
        searchkeystr1_0(T, "進行", Before, After),
        get_verbs0_0(Verbs, Verb, After, Rest),
        phrase_end_0(Rest),
        subject_constraint_0(Subject, Verb),
        nps0_0(NP, Head, "object", Before, R1),
        R1 == nil,
        verb_object_constraint_0(Verb, Head),
        VP == phrase(vp1(advs(nil), Verbs, NP, adverbial(nil)), function(Role)),
    };
    // 工程 正在 建設 中: "the project is under the course of construction".
    rules.rule("正在 … 中 for a subject that cannot act") = {
        Verb == "是",
        auxiliary_0(Aux, Words, R1),
        verb_0(V, R1, _),
        !subject_constraint_0(Subject, V),
        member_0(Aux, {"正在", "在"}),
        member1_2(K, {"之中", "中"}),
        is_preposition(K, _),
        searchkeystr1_0(R1, K, Before, Rest),
        phrase_end_0(Rest),
        rid_of_bei(Before, B1),
        participle_nps_0(NP, "Preposition Object", B1, nil),
        VP ==
            phrase(
                vp_pd(advs(nil),
                      verbs({verb("是")}, "是"),
                      {predicative(adjs({adj_phrase(preposition("under the course of"), NP, preposition(""))},
                                        modify("subject")))},
                      adverbial(nil)),
                function(Role)),
    };
    // 與 環境 有關: "is related to the environment".
    rules.rule("與 X 有關") = {
        Role == "predicator",
        is_preposition("有關", _),
        Verb == "有關",
        get_auxiliary_0(Aux, Words, R1),
        R1 == cons(single(P), T),
        member_0(P, {"與", "和", "跟"}),
        searchkey1_0(T, "有關", Before, Rest),
        phrase_end_0(Rest),
        nps0_0(NP, _, "Preposition Object", Before, nil),
        VP == phrase(vp_pd(advs(nil),
                           verbs({auxiliary(Aux), advs(nil), verb("是")}, "是"),
                           {prepositional_predicative(P, NP, "有關")},
                           adverbial(nil)),
                     function("predicator")),
    };
    // 從 北京 到 上海: "is from Beijing to Shanghai".
    rules.rule("由 X 到 Y") = {
        Role == "predicator",
        Words == cons(single(W1), T),
        member_0(W1, {"由", "從", "自"}),
        Verb == "是",
        once({
            member1_2(K, {"到", "至"}),
            is_preposition(K, _),
            searchkey1_0(T, K, Before, After),
            nps0_0(NP2, _, "Preposition Object", After, R1),
            null_or_advz(Adverbial, R1, Rest),
            nps0_0(NP1, _, "Preposition Object", Before, nil),
        }),
        VP == phrase(vp_pd(advs(nil),
                           verbs({verb("是")}, "是"),
                           {prepositional_predicative(W1, NP1, ""), prepositional_predicative(K, NP2, "")},
                           Adverbial),
                     function("predicator")),
        sentence_c_end_0(VP, Rest),
    };
}

}  // namespace talmo::parser::bCEP5
