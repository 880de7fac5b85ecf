// Fallback frames of topics and conditions: 對於 ... 的, 如果 ...; 凡是 ... 的; 學生 上課, 必須 ...;
// 修 路 需要 三 年; two clauses closed by 的 and joined by 或者.
#include "parser/fallback/adverbial_frame_groups.h"

namespace talmo::parser::bCEP2 {

// Several rules read the main clause behind the 的 first and the condition in front of it second,
// so a sentence whose second half does not fit is turned down before the first half is tried. When
// Result uses a conjunction or preposition that the sentence need not contain, such as 如果, 至於, or
// 在 with 時, add_last_new supplies its reading beforehand; 時 gets an empty English text, so that 在
// and 時 together give just "when". These additions stand after the tests on the pieces, so a
// sentence that fails those tests does not reach them. A clause without a subject gets an empty
// one through np2s.
void add_condition_and_topic_frames(Rules<ph_parsing0_0> rules) {
    // Only the 凡是 rule commits, and it does so after the whole frame has been read up to the
    // phrase end, so a partial match still leaves the other rules open. For 凡是 他 說 的, 我 都 相信,
    // Before is 他 說 and gives S1 and V1; behind the comma S2 is 我, D2 holds 都 and G holds 相信.
    // Result turns the order round: S2, D2 and G come first, and the 的 clause becomes their object
    // under "whatever". The 只 是 rule checks for 並不 but then parses the whole of T again, so
    // nothing it cut off is lost.
    auto [Words, Result] = rules.arguments();
    // In 這 件 事 做 了 花 三天, W is 做, H is 事 and V is 花. V must carry the letter 'm', H must fail as a
    // subject of W and pass as its object; without this pair of tests an ordinary subject and verb
    // before 了 would be turned into "it ... to do". U is the verb of the later phrase, and the
    // infinitive is attached to it. In the breaking rule W must end in 個: for 杯子 破 了 兩個 it is put
    // in front of Before, so np_0 reads 兩個 杯子 as one subject.
    TextVar W, W1, V, V1, HO, HS, H, H1, H2, H3, HNP, X, K, M, U, D, C, Key;
    // The topic rule cuts twice, first at 的 with its comma and then, inside Before, at a comma: B1
    // must be read whole as the topic and B2 whole as subject and predicate. In the rule for two
    // 的-phrases, 遲到 的, 或者 早退 的, 老師 要 批評 gives C as 或者, A1 from 早退 on, B2 as 早退 and A2 as 老師 要 批評.
    // There B2 is read as a verb phrase alone, while the rule for two statements cuts at C first
    // and needs a subject on both sides: 他 去 或者 我 去 的 gives B1 as 他 去 and B2 as 我 去.
    SenlistVar T, R, Before, After, A1, A2, A3, B1, B2, B3, B4, B5, B6;
    // G is the verb group from get_verbs0_0, which get_VP_rest1_0 completes into P; in the cost
    // rule it is instead a part of P, which is opened into VPAdvs, G and VPObject. That opening
    // demands an object and an empty adverbial, because the infinitive takes the adverbial place.
    // Q2 is Q after change_conj in the topic rule, but a separate predicate elsewhere. For 他們 修 路
    // 需要 三 年, O is 三 年 with the head 年, which must carry the letter 'a', S is 他們 and P is 修 路, so
    // Result says it needs three years for S to do P.
    SyntVar G, P, O, S, Q, Q1, Q2, Q3, S1, S2, S3, P2, N, NP, D1, D2, Adv, VPAdvs, VPObject;
    // L is the list inside the adverbial that follows the 的 clause; whether_add_comma turns it
    // into L2, and the 至於 clause is put in front of L2 so that both stand in one adverbial. For 足球
    // 比賽 他們 贏 了, K is 比賽, Mods comes from 足球, and After is 他們 贏 了. HNP only looks at the first
    // word of After, which must be one of the listed pronouns or 雙方, and does not take it away, so
    // the subject reader still finds 他們. More is the reading of the words left over and closes
    // Result in each rule.
    SyntListVar L, L2, Mods, More;

    // 對於 違反 規定 的, 如果 ..., 應當 ...: "for ..., if ..., ... shall ...".
    rules.rule("topic, condition with 的 and a prescribed action") = {
        once({
            is_void("的", _),
            searchkey1_0(Words, "的,", Before, After),
            searchkey1_0(Before, ",", B1, B2),
            get_verbs0_0(G, V, After, A1),
            decomma_cond(G),
            get_VP_rest1_0(P, advs(nil), G, V, "", "predicator", A1, R),
            phrase_end_0(R),
        }),
        once({phrase_nps_0(O, HO, "object", B1, B3), B3 == nil}),
        has_noun_letter(HO, 'g'),
        once({phrase_nps_0(S, HS, "subject", B2, B4), ph_vps_0(Q, _, HS, "predicator", B4, B5), B5 == nil}),
        change_conj(Q, Q2),
        add_last_new(is_preposition("對於", "for")),
        add_last_new(is_conj("如果", "if")),
        ph_parsing0_0(R, More),
        Result ==
            cons(sentence(
                     adverbial({adv(prep_item("對於", O), modify("Verb")),
                                comma(","),
                                adv(adv_clause(conjunction("如果"), adverbial(nil), S, Q2, preposition("")),
                                    modify("Verb"))}),
                     np2s(nil, function("subject")),
                     pred(P)),
                 More),
    };
    // 學生 遲到 的, 可以 ...: "if a student is late, ... can ...".
    rules.rule("condition with 的 before 可以") = {
        once({
            is_void("的", _),
            noun_or_adj_0(Words),
            !verb_0(_, Words, _),
            searchkey1_0(Words, "的,", Before, After),
            auxiliary_0(X, After, _),
            in_list(X, {"可以", "可"}),
            get_verbs0_0(G, V, After, A1),
            get_VP_rest1_0(P, advs(nil), G, V, "", "predicator", A1, R),
            phrase_end_0(R),
            simple_np_0(N, H, "subject", Before, B1),
            has_noun_letter(H, 'l'),
        }),
        once({
            ph_vp_0(Q, _, H, "predicator", B1, B2),
            B2 == nil,
            add_last_new(is_conj("如果", "if")),
        }),
        ph_parsing0_0(R, More),
        Result == cons(sentence(advl(adv_clause(conjunction("如果"),
                                                adverbial(nil),
                                                in_role(N, "subject"),
                                                vp2s({Q}, "cls_predicator"),
                                                preposition("")),
                                     "Verb"),
                                np2s(nil, function("subject")),
                                pred(P)),
                       More),
    };
    // 凡是 他 說 的, 我 都 相信: "I believe whatever he says".
    rules.rule("凡是 ... 的") = {
        begins(Words, {"凡是"}, T),
        once({
            searchkeystr1_0(T, "的", Before, After),
            simple_nps_0(S1, _, "cls_subject", Before, B1),
            null_or_advs1_0(D1, B1, B2),
            verb_0(V1, B2, B3),
            B3 == nil,
        }),
        get_comma_0(After, A1),
        simple_nps_0(S2, _, "subject", A1, A2),
        null_or_advs1_0(D2, A2, A3),
        get_verbs0_0(G, _, A3, R),
        phrase_end_0(R),
        commit,
        ph_parsing0_0(R, More),
        Result ==
            cons(statement(
                     S2,
                     pred(phrase(
                         vp1(D2,
                             G,
                             in_role(phrase(sub_clause(conjunction("whatever"),
                                                       adverbial(nil),
                                                       S1,
                                                       phrase(vp0(D1, verbs({verb(V1)}, V1), adverbial(nil)),
                                                              function("cls_predicator")),
                                                       preposition("")),
                                            function("object")),
                                     "object"),
                             adverbial(nil)),
                         function("predicator")))),
                 More),
    };
    // 杯子 破 了 兩個: "two cups broke".
    rules.rule("breaking verb and a counted subject") = {
        once({
            key_with_reading(K, {"破壞", "破", "碎", "破碎", "壞"}, is_verb),
            searchkeystr1_0(Words, K, Before, After),
        }),
        once({
            rid_of_liao_0(After, A1),
            A1 == cons(single(W), R),
            phrase_end_0(R),
            is_adjective(W, _),
            text_join(_, "個", W),
        }),
        once({np_0(N, "subject", _, cons(single(W), Before), B1), B1 == nil}),
        ph_parsing0_0(R, More),
        Result ==
            cons(statement(in_role(N, "subject"),
                           pred(phrase(vp0(advs(nil), verbs({verb(K), adverb("了")}, K), adverbial(nil)),
                                       function("predicator")))),
                 More),
    };
    // 學生 上課, 必須 ...: "when attending class, students must ...".
    rules.rule("subject and action, then a modal after the comma") = {
        once({
            noun_or_adj_0(Words),
            key_with_reading(M, {"必須", "應該", "應", "應當"}, is_auxiliary),
            searchkeystr1_0(Words, ",", Before, After),
            After == cons(single(M), _),
        }),
        once({
            simple_nps_0(S, H, "subject", Before, B1),
            has_noun_letter(H, 'l'),
            simple_vp_0(P, V, "", "adv_predicator", B1, B2),
            B2 == nil,
        }),
        V != "是",
        once({ph_vps_0(Q, _, H, "predicator", After, R), phrase_end_0(R)}),
        add_last_new(is_preposition("時", "")),
        add_last_new(is_conj("在", "when")),
        ph_parsing0_0(R, More),
        Result == cons(sentence(advl(adv_clause(conjunction("在"),
                                                adverbial(nil),
                                                np2s(nil, function("cls_subject")),
                                                vp2s({P}, "adv_predicator"),
                                                preposition("時")),
                                     "Verb"),
                                S,
                                Q),
                       More),
    };
    // The sentence must begin with a verb here, where the rule above asks for a noun or adjective.
    // For 上課, 必須 安靜, Before is 上課 and After is 必須 安靜. The match on M only checks that a modal
    // stands right after the comma; M stays in After, so ph_vps_0 reads it as part of Q. The
    // choice of M, the cut and this check share one once, so the next modal is tried when one does
    // not fit. Both readers get an empty head, and both clauses get an empty subject, since the
    // sentence names nobody who acts.
    rules.rule("action without a subject, then a modal") = {
        once({
            verb_0(_, Words, _),
            key_with_reading(M, {"必須", "應該", "應", "應當"}, is_auxiliary),
            searchkeystr1_0(Words, ",", Before, After),
            After == cons(single(M), _),
        }),
        once({simple_vp_0(P, _, "", "adv_predicator", Before, B1), B1 == nil}),
        once({ph_vps_0(Q, _, "", "predicator", After, R), phrase_end_0(R)}),
        add_last_new(is_preposition("時", "")),
        add_last_new(is_conj("在", "when")),
        ph_parsing0_0(R, More),
        Result == cons(sentence(advl(adv_clause(conjunction("在"),
                                                adverbial(nil),
                                                np2s(nil, function("cls_subject")),
                                                vp2s({P}, "adv_predicator"),
                                                preposition("時")),
                                     "Verb"),
                                np2s(nil, function("subject")),
                                Q),
                       More),
    };
    // 這 件 事 做 了 花 三天: "it took three days to do this".
    rules.rule("object and verb before 了, then a verb of cost") = {
        once({
            is_adverb("了", _),
            searchkeystr1_0(Words, "了", Before, After),
            get_adverbs0_0(_, After, A1),
            get_verbs0_0(_, V, A1, _),
        }),
        has_letter("verb", V, 'm'),
        once({simple_np_0(NP, H, "object", Before, B1), verb_0(W, B1, B2), B2 == nil}),
        !subject_constraint_0(H, W),
        verb_object_constraint_0(W, H),
        once({ph_vp_0(P, U, "", "predicator", After, R), phrase_end_0(R)}),
        P == phrase(vp1(VPAdvs, G, VPObject, adverbial(nil)), _),
        ph_parsing0_0(R, More),
        Result == cons(statement(nps_of("it", nil, "subject"),
                                 pred(phrase(vp1(VPAdvs,
                                                 G,
                                                 VPObject,
                                                 advl(infinitive(conjunction(""),
                                                                 vp2s({phrase(vp1(advs(nil),
                                                                                  plain_verb_group(W),
                                                                                  in_role(NP, "object"),
                                                                                  adverbial(nil)),
                                                                              function("inf_predicator"))},
                                                                      "inf_predicator")),
                                                      U)),
                                             function("predicator")))),
                       More),
    };
    // 修 這 條 路 需要 三 年: "it needs three years for ... to mend this road".
    rules.rule("action before 需要 and a span of time") = {
        once({
            key_with_reading(K, {"需要", "需"}, is_verb),
            searchkey1_0(Words, K, Before, After),
            simple_np_0(O, H, "object", After, R),
            phrase_end_0(R),
        }),
        has_noun_letter(H, 'a'),
        once({
            simple_nps_0(S, HS, "Preposition Object", Before, B1),
            ph_vp_0(P, _, HS, "predicator", B1, B2),
            get_adverb_0(D, B2, B3),
            B3 == nil,
        }),
        ph_parsing0_0(R, More),
        Result ==
            cons(statement(
                     nps_of("it", nil, "subject"),
                     pred(phrase(vp1(advs({adverb(D)}),
                                     verbs({verb(K)}, K),
                                     in_role(O, "object"),
                                     adverbial({adv(prep_item("for", S), modify(K)),
                                                adv(infinitive(conjunction(""), vp2s({P}, "adv_predicator")),
                                                    modify(K))})),
                                 function("predicator")))),
                 More),
    };
    // 只 是 說說 而已, 並不 ...: "only" and the rest read again from after 是.
    rules.rule("僅僅 or 只 是 ... 並不") = {
        Words == list({single(W1), single("是")}, T),
        once({
            in_list(W1, {"僅僅", "只"}),
            noun_or_adj_0(T),
            is_adverb("並", _),
            is_adverb("不", _),
            searchkeystr1_0(T, "並不", Before, After),
        }),
        Before != nil,
        verb_0(_, After, _),
        ph_parsing0_0(T, More),
        Result == cons(eng("only"), More),
    };
    // 有關 地震 的 消息 傳來: "the news about the earthquake came".
    rules.rule("有關 or 關於 ... 的消息") = {
        Words == cons(single(W1), T),
        once({
            in_list(W1, {"有關", "關於"}),
            is_noun("消息", _),
            searchkeystr1_0(T, "的消息", Before, After),
            aux_or_verb_0(After),
            phrase_np_0(N, _, "object", Before, B1),
            B1 == nil,
        }),
        ph_vps_0(Q, _, "消息", "predicator", After, R),
        ph_parsing0_0(R, More),
        Result ==
            cons(statement(nps_of("消息",
                                  {adj_phrase(
                                      preposition(W1), in_role(N, "Preposition Object"), preposition("的"))},
                                  "subject"),
                           Q),
                 More),
    };
    // 遲到 的, 或者 早退 的, 老師 要 批評: "for those whose ..., or ..., the teacher criticises".
    rules.rule("two 的-phrases joined by or or and") = {
        once({
            is_void("的", _),
            searchkeystr1_0(Words, "的,", Before, After),
            After == cons(single(C), A1),
            in_list(C, {"或者", "或", "並且", "及", "以及", "和", "與"}),
            searchkeystr1_0(A1, "的,", B2, A2),
            phrase_nps_0(S3, H3, "subject", A2, A3),
            ph_vps_0(Q3, _, H3, "predicator", A3, R),
            phrase_end_0(R),
        }),
        once({simple_nps_0(S1, H1, "subject", Before, B1),
              ph_vps_0(Q1, _, H1, "predicator", B1, B3),
              B3 == nil}),
        once({ph_vp_0(P2, _, "", "predicator", B2, B4), B4 == nil}),
        ph_parsing0_0(R, More),
        Result ==
            list({advl(prep_item(
                           "for",
                           nps_of(
                               "those",
                               {adj_ph(sub_clause(
                                           conjunction("whose"), modify("those"), S1, Q1, preposition("的")),
                                       modify("those"))},
                               "Preposition Object")),
                       "predicator"),
                  comma(","),
                  conjunction(C),
                  P2,
                  comma(","),
                  statement(S3, Q3)},
                 More),
    };
    // 他 去 或者 我 去 的, 都 行: "as ... or as ...".
    rules.rule("two statements joined by or or and, closed by 的") = {
        once({
            noun_or_adj_0(Words),
            is_void("的", _),
            key_with_reading(C, {"或者", "或", "並且", "及", "以及", "和", "與"}, is_conj),
            searchkeystr1_0(Words, C, B1, A1),
            searchkeystr1_0(A1, "的,", B2, A2),
            phrase_nps_0(S3, H3, "subject", A2, A3),
            ph_vps_0(Q3, _, H3, "predicator", A3, R),
            phrase_end_0(R),
        }),
        once({simple_nps_0(S1, H1, "subject", B1, B3), ph_vps_0(Q1, _, H1, "predicator", B3, B4), B4 == nil}),
        once({simple_nps_0(S2, H2, "subject", B2, B5), ph_vps_0(Q2, _, H2, "predicator", B5, B6), B6 == nil}),
        add_last_new(is_conj("至於", "as")),
        ph_parsing0_0(R, More),
        Result ==
            cons(sentence(
                     adverbial({adv(adv_clause(conjunction("至於"), adverbial(nil), S1, Q1, preposition("")),
                                    modify("predicator")),
                                conjunction(C),
                                adv(adv_clause(conjunction("至於"), adverbial(nil), S2, Q2, preposition("")),
                                    modify("predicator"))}),
                     S3,
                     Q3),
                 More),
    };
    // 他 說 的, 現在, 我 相信: "as he says, now I believe".
    rules.rule("statement closed by 的, an adverbial and the main statement") = {
        once({
            noun_or_adj_0(Words),
            is_void("的", _),
            searchkey1_0(Words, "的,", Before, After),
            !searchkeystr_0(Before, "是", _, _),
            shi_passive_cons(Before),
            one_adverbialh_0(Adv, "adverbial", "predicator", After, A1),
            get_comma_0(A1, A2),
            phrase_nps_0(S2, H2, "subject", A2, A3),
            ph_vps_0(Q2, _, H2, "predicator", A3, R),
            phrase_end_0(R),
        }),
        once({
            simple_nps_0(S1, H1, "subject", Before, B1),
            get_comma_0(B1, B2),
            ph_vps_0(Q1, V1, H1, "predicator", B2, B3),
            B3 == nil,
        }),
        !in_list(V1, {"看成是", "看成"}),
        Adv == adverbial(L),
        whether_add_comma(L, L2),
        add_last_new(is_conj("至於", "as")),
        ph_parsing0_0(R, More),
        Result ==
            cons(sentence(adverbial(cons(
                              adv(adv_clause(conjunction("至於"), adverbial(nil), S1, Q1, preposition("")),
                                  modify("predicator")),
                              L2)),
                          S2,
                          Q2),
                 More),
    };
    // 足球 比賽 他們 贏 了: "in the football match they won".
    rules.rule("a match named before its teams") = {
        once({
            key_with_reading(K, {"比賽", "賽"}, is_noun),
            searchkeystr1_0(Words, K, Before, After),
            After == cons(single(HNP), _),
            in_list(HNP, {"他", "她", "我", "你", "他們", "她們", "我們", "你們", "雙方"}),
            ph_adjs_c_0(Mods, "Preposition Object", Before, B1),
            B1 == nil,
        }),
        once({phrase_nps_0(S, H, "subject", After, A1),
              ph_vps_0(Q, _, H, "predicator", A1, R),
              phrase_end_0(R)}),
        ph_parsing0_0(R, More),
        Result ==
            cons(sentence(advl(framed("在", nps_of(K, Mods, "Preposition Object"), ""), "predicator"), S, Q),
                 More),
    };
}

}  // namespace talmo::parser::bCEP2
