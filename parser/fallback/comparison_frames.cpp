// Fallback frames of located existence, comparison, clauses closed by a time word, set sayings
// and fixed questions: 桌子 上 有 書, 和 去年 不同, 他 來 時, 何樂 不 為, 你 是不是 學生.
#include "parser/fallback/adverbial_frame_groups.h"

namespace talmo::parser::bCEP2 {

// A rule here usually cuts Words at a key word, reads the piece in front and the piece behind with
// phrase readers, and compares the leftover of the front piece with nil, so that a word nobody has
// read makes the rule fail instead of vanishing from the translation. Where phrase_end_0 is asked
// about a leftover it consumes nothing: the closing mark stays in the list and goes on to
// ph_parsing0_0. is_question takes no argument, so its answer comes from state outside Words that
// must be set before the rules run.
void add_comparison_and_clause_frames(Rules<ph_parsing0_0> rules) {
    // Words is the list still to be read and Result the list of translated pieces, shared by the
    // rules below. The variables are shared by name only, and their meaning changes from rule to
    // rule: A1 is what follows the object in the existence rules, but what follows 而 in the 其一
    // rule. Check the goals of a rule before reusing a name in it, because a name that is already
    // bound there becomes a test instead of an output.
    auto [Words, Result] = rules.arguments();
    // K is often a key joined from two words: for 桌子 上 有 書, P is 上 and K is 上有, which leaves 桌子 in
    // Before and 書 in After. The search for P and K sits in one once, so other prepositions are
    // tried until the joined key is found, and then the choice is fixed. H carries the head noun
    // from the subject reader to the verb phrase reader; with no subject, as in the 而不是 rule, an
    // empty text is passed.
    TextVar W1, W2, P, K, A, D, H, H1, H2, H3, V, N, Q, X;
    // These hold what remains after each step. For 和 去年 很 不同, R is 去年 很 不同, A is 不同, Before is 去年
    // 很, B1 is 很 once the noun phrase is read, and B2 is nil once D has taken 很. searchkeystr1_0
    // drops the key it finds, while searchkeystr_0 leaves it at the head of After, which is why
    // the 比起 rule matches 比起 again there. In the 時 rule the comma is skipped only for the tests on
    // A1; After, with its comma, is what gets parsed.
    SenlistVar R, R5, Before, After, A1, A2, A3, A4, A5, B1, B2, B3, C1, C2;
    // In the 想請問 rule NP1 is the one who wants, NP2 the one asked, whose head must carry the
    // letter 'u', and NP3 the subject of VP3 inside the whether clause. In the 而不是 rule NP1 is
    // taken apart again after it is read, so that the who clause can be put in front of its own
    // modifiers; a phrase that is not a plain noun phrase with modifiers and head H1 fails there.
    SyntVar NP, NP1, NP2, NP3, NPs, VP, VP3, VPs;
    // More is filled before Result is built and always ends up as its tail. The 比起 rule fills it
    // through ph_parsing0_c, handing over a finished subject: in 城市 比起 過去, 面貌 ..., N is 面貌, and 城市
    // with 的 goes in front of the modifiers in Mods. K becomes 比起過去, and its adverb reading is
    // added before the rest is parsed, since the sentence itself has no such single word. The
    // parse starts behind N, so the comma is written into Result by hand.
    SyntListVar Mods, Mods1, Advs, More;

    // 桌子 上 有 書: "there is a book on the table"; asked, 桌子 上 有 書 嗎? and 桌子 上 有沒有 書?
    // "is there a book on the table?". "there" is plural when what is there is: 桌子 上 有 三 本
    // 書 "there are 3 books on the table", 公園 裡 有 很多 樹 嗎? "are there a lot of trees in
    // the park?".
    rules.rule("located existence") = {
        once({
            !is_question(),
            is_verb("有", _),
            is_preposition(P, _),
            has_letter("preposition", P, 'd'),
            text_join(P, "有", K),
            searchkeystr1_0(Words, K, Before, After),
        }),
        once({simple_np_0(NP, _, "Preposition Object", Before, B1), B1 == nil}),
        once({phrase_nps_0(NPs, _, "object", After, A1), phrase_end_0(A1)}),
        whether_add_there_j(NPs),
        ph_parsing0_0(A1, More),
        Result ==
            cons(statement(
                     nps_of("there", nil, "subject"),
                     pred(copula_vp(nil, NPs, advl(framed("", in_role(NP, "Preposition Object"), P), "是")))),
                 More),
    };
    // V is tried as 有 and as 有沒有, and is joined to the preposition, so 桌子 上 有沒有 書 can be cut at
    // 上有沒有. V does not appear in Result: both ways of asking give the same tree, built on 是 with
    // the subject "there", and sentence4 takes the place of the statement used in the rule above.
    // The object must run up to the end of the phrase. whether_add_there_j has to see NPs after
    // the object is read and before the tree is built.
    rules.rule("located existence, asked") = {
        once({
            is_question(),
            is_preposition(P, _),
            has_letter("preposition", P, 'd'),
            member1_2(V, {"有", "有沒有"}),
            is_verb(V, _),
            text_join(P, V, K),
            searchkeystr1_0(Words, K, Before, After),
        }),
        once({simple_np_0(NP, _, "Preposition Object", Before, B1), B1 == nil}),
        once({phrase_nps_0(NPs, _, "object", After, A1), phrase_end_0(A1)}),
        whether_add_there_j(NPs),
        ph_parsing0_0(A1, More),
        Result ==
            cons(sentence4(
                     conjunction(""),
                     adverbial(nil),
                     nps_of("there", nil, "subject"),
                     pred(copula_vp(nil, NPs, advl(framed("", in_role(NP, "Preposition Object"), P), "是")))),
                 More),
    };
    // 和 去年 很 不同: "it is very different comparing with last year".
    rules.rule("和 or 與 ... 不同") = {
        Words == cons(single(W1), R),
        in_list(W1, {"和", "與"}),
        once({
            key_with_reading(A, {"不同", "相同", "不一樣", "一樣"}, is_adjective),
            searchkeystr1_0(R, A, Before, After),
            phrase_end_0(After),
        }),
        once({
            phrase_np_0(NP, _, "Preposition Object", Before, B1),
            get_adverb_0(D, B1, B2),
            B2 == nil,
        }),
        ph_parsing0_0(After, More),
        Result ==
            cons(statement(nps_of("it", nil, "subject"),
                           pred(copula_vp({prep_item("comparing with", in_role(NP, "Preposition Object"))},
                                          adjs({adj_of({adverb(D)}, A)}, modify("Subject")),
                                          adverbial(nil)))),
                 More),
    };
    // 會議 上 討論: "at the meeting, discuss".
    rules.rule("noun phrase and 上 before a verb") = {
        once({
            noun_or_adj_0(Words),
            is_preposition("上", _),
            searchkeystr1_0(Words, "上", Before, After),
            verb_0(_, After, _),
            simple_np_0(NP, H, "Preposition Object", Before, B1),
            B1 == nil,
        }),
        !is_conj(H, _),
        has_noun_letter(H, 'g'),
        ph_parsing0_0(After, More),
        Result ==
            list({advl(framed("", in_role(NP, "Preposition Object"), "上"), "predicator"), comma(",")}, More),
    };
    // Unlike the 上 rule this one asks for no verb after the key and puts no condition on the head
    // noun, so it accepts more sentences. For 會議 中 討論, Before is 會議 and After is 討論; the result is
    // the 中 phrase, a comma that the sentence does not have, and the reading of 討論. The nil test
    // stands inside the same once as simple_np_0, so another reading of the noun phrase can still
    // be tried when the first one leaves words over.
    rules.rule("noun phrase and 中") = {
        once({
            noun_or_adj_0(Words),
            is_preposition("中", _),
            searchkeystr1_0(Words, "中", Before, After),
            simple_np_0(NP, _, "Preposition Object", Before, B1),
            B1 == nil,
        }),
        ph_parsing0_0(After, More),
        Result ==
            list({advl(framed("", in_role(NP, "Preposition Object"), "中"), "predicator"), comma(",")}, More),
    };
    // 我 想請問 老師 他 來 不 來: "I want to ask the teacher whether he comes".
    rules.rule("想請問 and whether") = {
        once({
            is_verb("想", _),
            is_verb("請問", _),
            searchkeystr1_0(Words, "想請問", Before, After),
            simple_np_0(NP1, _, "subject", Before, B1),
            B1 == nil,
        }),
        once({phrase_np_0(NP2, H2, "object", After, A1), has_noun_letter(H2, 'u')}),
        once({phrase_np_0(NP3, H3, "subject", A1, A2), ph_vp_0(VP3, _, H3, "predicator", A2, A3)}),
        ph_parsing0_0(A3, More),
        Result == cons(statement(in_role(NP1, "subject"),
                                 pred(phrase(vp1(advs(nil),
                                                 plain_verb_group("想"),
                                                 in_role(infinitive(vp2s({phrase(vp1(advs(nil),
                                                                                     plain_verb_group("請問"),
                                                                                     in_role(NP2, "object"),
                                                                                     adverbial(nil)),
                                                                                 function("predicator"))},
                                                                         "inf_predicator"),
                                                                    function("object")),
                                                         "object"),
                                                 advl(adv_clause(conjunction("whether"),
                                                                 adverbial(nil),
                                                                 in_role(NP3, "subject"),
                                                                 VP3,
                                                                 preposition("")),
                                                      "Verb")),
                                             function("predicator")))),
                       More),
    };
    // The commit comes after the test on R on purpose of order: once a noun or adjective follows
    // 現在, no other reading is tried, even if the rest then fails to parse. Moved before the test,
    // it would also shut out the other readings of sentences where something else follows 現在. For
    // 現在 我 去, R is 我 去, and the result is 現在, an added comma and the reading of 我 去.
    rules.rule("現在 and a comma") = {
        begins(Words, {"現在"}, R),
        noun_or_adj_0(R),
        commit,
        ph_parsing0_0(R, More),
        Result == list({adverb("現在"), comma(",")}, More),
    };
    // 那麼 為什麼 ...: "then, why ...".
    rules.rule("那 or 那麼 為什麼") = {
        Words == list({single(W1), single("為什麼")}, R),
        once({in_list(W1, {"那", "那麼"})}),
        ph_parsing0_0(R, More),
        Result == list({eng("then"), comma(","), conjunction("為什麼")}, More),
    };
    // 他 來 時, 我 ...: "when he came, I ..."; a verb phrase after the closing word is no clause.
    rules.rule("subject and verb phrase closed by 時, 前 or 後") = {
        once({
            key_with_reading(K, {"時", "前", "以前", "之前", "後", "以後", "之後"}, is_preposition),
            searchkeystr1_0(Words, K, Before, After),
            get_comma_0(After, A1),
            noun_or_adj_0(A1),
            !vp_begin(A1),
            simple_np_0(NP, H, "subject", Before, B1),
            simple_vp_0(VP, _, H, "cls_predicator", B1, B2),
            B2 == nil,
        }),
        ph_parsing0_0(After, More),
        Result ==
            cons(advl(adv_clause(
                          conjunction(""), adverbial(nil), in_role(NP, "cls_subject"), VP, preposition(K)),
                      "Verb"),
                 More),
    };
    // For 其一 是 它 為 展覽 而 建 成 的, Before is 它 and After is 為 展覽 而 建 成 的, with 為 kept so that ph_vp_0
    // can read the predicate from it. The cut at 而 only checks the shape of the ending: A1 must
    // start with a verb and 成, and the phrase must end after get_de_0. The parse therefore goes on
    // from R5, the leftover of ph_vp_0, and not from A3, or words left by the verb phrase reader
    // would be lost.
    rules.rule("其一 是 ... 為 ... 而 V 成") = {
        begins(Words, {"其一", "是"}, R),
        once({
            is_verb("為", _),
            is_adverb("而", _),
            searchkeystr_0(R, "為", Before, After),
            searchkeystr1_0(After, "而", _, A1),
            A1 == list({single(V), single("成")}, A2),
            is_verb(V, _),
            get_de_0(A2, A3),
            phrase_end_0(A3),
            simple_np_0(NP, H, "subject", Before, B1),
            B1 == nil,
            ph_vp_0(VP, _, H, "predicator", After, R5),
        }),
        ph_parsing0_0(R5, More),
        Result == list({eng("one of which is that it's"), statement(in_role(NP, "subject"), pred(VP))}, More),
    };
    // 去年 三月 前: "before March of last year".
    rules.rule("time noun, time noun and 前 or 後") = {
        Words == list({single(W1), single(W2), single(K)}, R),
        once({
            has_noun_letter(W1, 'a'),
            has_noun_letter(W2, 'a'),
            in_list(K, {"前", "以前", "之前", "後", "以後", "之後"}),
        }),
        ph_parsing0_0(R, More),
        Result == cons(advl(framed("",
                                   nps_of(W2,
                                          {adj_ph(nps_of(W1, nil, "Preposition Object"), preposition("的"))},
                                          "Preposition Object"),
                                   K),
                            "Verb"),
                       More),
    };
    // 何樂 而 不 為: "... see no reason, why not do it".
    rules.rule("何樂 不 為 in a statement") = {
        once({
            !is_question(),
            is_adjective("何", _),
            is_adjective("樂", _),
            is_auxiliary("不", _),
            is_verb("為", _),
            searchkeystr1_0(Words, "何樂", Before, After),
            null_or_NPS_0(NPs, _, "subject", Before, B1),
            rid_of_shi_0(B1, B2),
            B2 == nil,
            rid_of_er(After, A1),
            A1 == list({single("不"), single("為")}, R),
        }),
        ph_parsing0_0(R, More),
        Result == list({statement(NPs,
                                  pred(phrase(
                                      vp1(advs(nil),
                                          verbs({auxiliary("不"), advs(nil), verb("see"), adverb("")}, "see"),
                                          nps_of("any reason", nil, "object"),
                                          adverbial(nil)),
                                      function("predicator")))),
                        eng("why not do it")},
                       More),
    };
    // The match is the same as in the statement rule except for is_question, which keeps the two
    // apart, so a change to the pattern belongs in both. For 你 何樂 而 不 為, Before is 你, After is 而 不
    // 為, and A1 is 不 為 once 而 is gone. Here "why" comes first and the verb is a negated "do" with
    // the object "it", where the statement has a negated "see" and puts its fixed question last. R
    // may hold further words, which are parsed as usual.
    rules.rule("何樂 不 為 in a question") = {
        once({
            is_question(),
            is_adjective("何", _),
            is_adjective("樂", _),
            is_auxiliary("不", _),
            is_verb("為", _),
            searchkeystr1_0(Words, "何樂", Before, After),
            null_or_NPS_0(NPs, _, "subject", Before, B1),
            rid_of_shi_0(B1, B2),
            B2 == nil,
            rid_of_er(After, A1),
            A1 == list({single("不"), single("為")}, R),
        }),
        ph_parsing0_0(R, More),
        Result ==
            list({eng("why"),
                  statement(NPs,
                            pred(phrase(vp1(advs(nil),
                                            verbs({auxiliary("不"), advs(nil), verb("do"), adverb("")}, "do"),
                                            nps_of("it", nil, "object"),
                                            adverbial(nil)),
                                        function("predicator"))))},
                 More),
    };
    // 人 之 將 死, 其 言 也 善: "when one is about to die, his words are good".
    rules.rule("人 之 將 V, 其 言 也 A") = {
        once({
            Words == list({single("人"),
                           single("之"),
                           single("將"),
                           single(V),
                           single(","),
                           single("其"),
                           single("言"),
                           single("也"),
                           single(A)},
                          R),
            is_verb(V, _),
            is_adjective(A, _),
        }),
        ph_parsing0_0(R, More),
        Result ==
            cons(sentence(advl(adv_clause(conjunction("when"),
                                          adverbial(nil),
                                          nps_of("one", nil, "subject"),
                                          pred(phrase(
                                              vp0(advs(nil),
                                                  verbs({auxiliary("將"), advs(nil), verb(V), adverb("")}, V),
                                                  adverbial(nil)),
                                              function("predicator"))),
                                          preposition("")),
                               "Verb"),
                          nps_of("言", {adj_of(nil, "his")}, "subject"),
                          pred(copula_vp(
                              {adverb("也")}, adjs({adj_of(nil, A)}, modify("Subject")), adverbial(nil)))),
                 More),
    };
    // 你 是不是 學生?
    rules.rule("是不是 question") = {
        once({
            is_question(),
            is_verb("是", _),
            is_adverb("不", _),
            searchkeystr1_0(Words, "是不", Before, After),
            After == cons(single("是"), A1),
            vp_begin(A1),
            simple_nps_0(NPs, H, "subject", Before, B1),
            B1 == nil,
            ph_vps_0(VPs, _, H, "predicator", A1, A2),
            end_0(A2),
        }),
        ph_parsing0_0(A2, More),
        Result == cons(sentence4(conjunction(""), adverbial(nil), NPs, VPs), More),
    };
    // 你 的 名字 是 什麼? No commit: a later step of the caller may want another reading.
    rules.rule("什麼 or 誰 是 question") = {
        is_question(),
        key_with_reading(Q, {"什麼", "誰"}, is_noun),
        is_verb("是", _),
        searchkeystr1_0(Words, "是", Before, After),
        After == cons(single(Q), A1),
        phrase_end_0(A1),
        phrase_np_0(NP, _, "object", Before, B1),
        get_adverbs0_0(Advs, B1, B2),
        B2 == nil,
        ph_parsing0_0(A1, More),
        Result == cons(sentence4(conjunction(""),
                                 adverbial(nil),
                                 nps_of(Q, nil, "subject"),
                                 pred(phrase(vp_pd(advs(Advs),
                                                   verbs({verb("是")}, "是"),
                                                   {predicative(in_role(NP, "object"))},
                                                   adverbial(nil)),
                                             function("predicator")))),
                       More),
    };
    // 城市 比起 過去, 面貌 ...: "comparing with the past, the look of the city ...".
    rules.rule("比起 過去, 以前 or 從前") = {
        once({
            is_preposition("比起", _),
            searchkeystr_0(Words, "比起", Before, After),
            After == list({single("比起"), single(X)}, A1),
            in_list(X, {"過去", "以前", "從前"}),
            rid_of_lai_0(A1, A2),
            A2 == cons(single(","), A3),
            one_adjs_0(Mods, A3, A4),
            noun_0(N, A4, A5),
            simple_np_0(NP, _, "Preposition Object", Before, B1),
            B1 == nil,
        }),
        text_join("比起", X, K),
        add_last_new(is_adverb(K, "comparing with the past")),
        ph_parsing0_c(
            nps_of(N, cons(adj_ph(in_role(NP, "Preposition Object"), preposition("的")), Mods), "subject"),
            N,
            More,
            A5),
        Result == list({advl(adverb(K), "Verb"), comma(",")}, More),
    };
    // 來 的 是 老師 而不是 學生: "it is the teacher who came, not the student".
    rules.rule("... 的 是 NP 而不是 NP") = {
        once({
            is_void("的", _),
            is_verb("是", _),
            is_preposition("而不是", _),
            searchkey1_0(Words, "是", Before, After),
            searchkeystr1_0(After, "而不是", A1, A2),
            ph_vps_0(VPs, _, "", "predicator", Before, B1),
            B1 == cons(single("的"), B2),
            get_comma_0(B2, B3),
            B3 == nil,
        }),
        once({simple_np_0(NP1, H1, "pd_object", A1, C1), C1 == nil}),
        has_noun_letter(H1, 'l'),
        once({simple_np_0(NP2, _, "pd_object", A2, C2), phrase_end_0(C2)}),
        NP1 == phrase(noun_phrase(adjs(Mods1, _), noun(H1)), function("pd_object")),
        ph_parsing0_0(C2, More),
        Result ==
            cons(statement(nps_of("it", nil, "subject"),
                           pred(copula_vp(nil,
                                          nps_of(H1,
                                                 cons(adj_ph(sub_clause(conjunction("who"),
                                                                        modify(H1),
                                                                        np2s(nil, function("cls_subject")),
                                                                        VPs,
                                                                        preposition("的")),
                                                             modify(H1)),
                                                      Mods1),
                                                 "pd_object"),
                                          adverbial({phrase_list({comma(","), eng("not"), NP2})})))),
                 More),
    };
}

}  // namespace talmo::parser::bCEP2
