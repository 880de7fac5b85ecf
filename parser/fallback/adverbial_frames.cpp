// Adverbial frames at the head of the words, each read as one adverbial item before the rest of
// the sentence: 當 他 來 時, 在 會議 上, 經過 討論, 即便 下雨.
#include "parser/fallback/fallback.h"
#include "parser/fallback/pattern_terms.h"

namespace talmo::parser::bCEP2 {
namespace {

void add_prepositional_frames(Rules<ph_parsing0_0> rules) {
    auto [Words, Result] = rules.arguments();
    TextVar W1, W2, W3, N, Close, K, V;
    SenlistVar R, R1, R2, R3, R4, Before, After, B1, B2, B3;
    SyntVar VPs, VP, Verbs, NPs;
    SyntListVar Mods, Items, Participles, More;

    // 當 他 來 時: "when he comes"; the closing word settles the reading.
    rules.rule("connective, subject and verb phrase") = {
        Words == cons(single(W1), R),
        once({
            has_letter("conjunction", W1, 'e'),
            W1 != "對",
            noun_or_adj_0(R),
            ph_adjs_c_0(Mods, "object", R, R1),
            noun_0(N, R1, R2),
            vp_begin(R2),
        }),
        ph_vps_0(VPs, _, N, "predicator", R2, R3),
        when_adv_prep(W1, Close, R3, R4),
        commit,
        ph_parsing0_0(R4, More),
        Result ==
            cons(
                advl(
                    adv_clause(
                        conjunction(W1), adverbial(nil), nps_of(N, Mods, "subject"), VPs, preposition(Close)),
                    "predicator"),
                More),
    };
    // 在 三年 前 的 會議 上: "at the meeting three years ago".
    rules.rule("在, time noun, 前 or 後, noun and 上 or 中") = {
        Words == list({single("在"), single(W2), single(W3)}, R),
        once({
            has_noun_letter(W2, 'a'),
            in_list(W3, {"前", "後"}),
            key_with_reading(K, {"上", "中"}, is_preposition),
            get_de_0(R, R1),
            searchkeystr1_0(R1, K, Before, After),
            adjs_c_0(Mods, Before, B1),
            noun_0(N, B1, B2),
            B2 == nil,
        }),
        ph_parsing0_0(After, More),
        Result ==
            cons(
                advl(framed("在",
                            nps_of(N,
                                   cons(adj_ph(nps_of(W2, nil, "Preposition Object"), preposition(W3)), Mods),
                                   "Preposition Object"),
                            K),
                     "predicator"),
                More),
    };
    // 在 是否 參加 的 問題 上: "on the question whether to take part".
    rules.rule("在 是否 ... 問題上") = {
        begins(Words, {"在", "是否"}, R),
        once({
            is_preposition("上", _),
            is_noun("問題", _),
            searchkeystr1_0(R, "問題上", Before, After),
            get_verbs0_0(Verbs, V, Before, B1),
            get_VP_rest2_0(VP, advs(nil), Verbs, V, "", "predicator", B1, B2),
            get_de_0(B2, B3),
            B3 == nil,
        }),
        ph_parsing0_0(After, More),
        Result ==
            cons(advl(framed("在",
                             nps_of("問題",
                                    {adj_ph(in_role(phrase(sub_clause(conjunction("whether"),
                                                                      adverbial(nil),
                                                                      np2s(nil, function("cls_subject")),
                                                                      VP,
                                                                      preposition("")),
                                                           function("Preposition Object")),
                                                    "Preposition Object"),
                                            preposition("的"))},
                                    "Preposition Object"),
                             "上"),
                      "predicator"),
                 More),
    };
    // 在 技術 方面: "in technology"; the search for 方面 runs past commas.
    rules.rule("在 ... 方面") = {
        begins(Words, {"在"}, R),
        once({
            is_preposition("方面", _),
            searchkey1_0(R, "方面", Before, After),
        }),
        once({phrase_nps_0(NPs, _, "object", Before, B1)}),
        B1 == nil,
        ph_parsing0_0(After, More),
        Result == cons(advl(framed("在", NPs, "方面"), "predicator"), More),
    };
    // 在 會議 上: "at the meeting"; a split followed by a verb and 的 is no frame.
    rules.rule("在 ... 上, 中, 內 or 下") = {
        begins(Words, {"在"}, R),
        once({
            member1_2(K, {"上", "中", "內", "下"}),
            searchkeystr1_0(R, K, Before, After),
            cls_adv_cons0(After),
            phrase_nps_0(NPs, _, "Preposition Object", Before, B1),
            B1 == nil,
        }),
        ph_parsing0_0(After, More),
        Result == cons(advl(framed("在", NPs, K), "predicator"), More),
    };
    // 到 明年: "until next year".
    rules.rule("到 and a time noun") = {
        begins(Words, {"到"}, R),
        once({
            ph_adjs_c_0(Mods, "Preposition Object", R, R1),
            noun_0(N, R1, R2),
            has_noun_letter(N, 'a'),
        }),
        ph_parsing0_0(R2, More),
        Result == cons(advl(prep_item("到", nps_of(N, Mods, "Preposition Object")), "predicator"), More),
    };
    // 經過 反覆 討論: "by discussing again and again"; tried before the noun reading.
    rules.rule("經過 or 通過 and a verb phrase") = {
        Words == cons(single(W1), R),
        once({
            vp_begin(R),
            in_list(W1, {"經過", "通過"}),
            ph_vps_0(VPs, _, "", "predicator", R, R1),
        }),
        VPs == vp2s(Items, _),
        form_participle_nps_0(Items, Participles, "Preposition Object"),
        commit,
        ph_parsing0_0(R1, More),
        Result ==
            cons(advl(prep_item("by", np2s(Participles, function("Preposition Object"))), "Verb"), More),
    };
    // 通過 這 條 路: "through this road".
    rules.rule("經過 or 通過 and a noun") = {
        Words == cons(single(W1), R),
        once({
            in_list(W1, {"經過", "通過"}),
            ph_adjs_c_0(Mods, "Preposition Object", R, R1),
            noun_0(N, R1, R2),
        }),
        ph_parsing0_0(R2, More),
        Result == cons(advl(prep_item(W1, nps_of(N, Mods, "Preposition Object")), "predicator"), More),
    };
    // 最 重要 的 是, ...: "what is most important is that ...".
    rules.rule("adverb, adjective, 的 是 and a comma") = {
        Words == list({single(W1), single(W2), single("的"), single("是"), single(",")}, R),
        is_adverb(W1, _),
        is_adjective(W2, _),
        commit,
        ph_parsing0_0(R, More),
        Result ==
            cons(adverbial({phrase_list(
                     {eng("what"),
                      pred(copula_vp(
                          nil, adjs({adj_of({adverb(W1)}, W2)}, function("predicative")), adverbial(nil))),
                      eng("is that")})}),
                 More),
    };
    // 奇怪 的 是, ...: "what is strange is that ...".
    rules.rule("adjective, 的 是 and a comma") = {
        Words == list({single(W1), single("的"), single("是"), single(",")}, R),
        is_adjective(W1, _),
        commit,
        ph_parsing0_0(R, More),
        Result ==
            cons(adverbial({phrase_list(
                     {eng("what"),
                      pred(copula_vp(nil, adjs({adj_of(nil, W1)}, function("predicative")), adverbial(nil))),
                      eng("is that")})}),
                 More),
    };
    // 即便 下雨: "even if raining"; a 上 right after the verb phrase goes.
    rules.rule("即便 and a verb phrase") = {
        begins(Words, {"即便"}, R),
        once({
            vp_begin(R),
            ph_vp_0(VP, _, "", "adv_predicator", R, R1),
            rid_of_shang(R1, R2),
        }),
        ph_parsing0_0(R2, More),
        Result == cons(advl(prep_item("即便",
                                      in_role(participle_np(VP, function("Preposition Object")),
                                              "Preposition Object")),
                            "predicator"),
                       More),
    };
}

void add_existence_and_source_frames(Rules<ph_parsing0_0> rules) {
    auto [Words, Result] = rules.arguments();
    TextVar W1, W2, W3, V, H, N, Key;
    SenlistVar R, R1, R2, R3, Before, After, B1;
    SyntVar Verbs, VP, NP, NPs, M;
    SyntListVar Mods, Others, More;

    // 有 許多 要 做: "a lot is to be done".
    rules.rule("有 許多 or 不少 and a verb") = {
        Words == list({single("有"), single(W2)}, R),
        once({
            in_list(W2, {"許多", "不少"}),
            get_verbs0_0(Verbs, V, R, R1),
            add_last(is_noun(W2, "a lot")),
            add_last(noun_property0(W2, "luj")),
            get_VP_rest1_0(VP, advs(nil), Verbs, V, W2, "predicator", R1, R2),
            phrase_end_0(R2),
        }),
        ph_parsing0_0(R2, More),
        Result == cons(statement(nps_of(W2, nil, "subject"), pred(VP)), More),
    };
    // 有 一半 的 人 同意: 有 leaves no item, "half of the people agree".
    rules.rule("有 and a subject") = {
        begins(Words, {"有"}, R),
        once({
            phrase_np_0(NP, H, "subject", R, R1),
            vp_begin(R1),
            you_subject_cond(H),
        }),
        ph_parsing0_c(in_role(NP, "subject"), H, Result, R1),
    };
    // 只 有 三 個 人 來: "only three people come".
    rules.rule("僅, 只 or 約 有, a quantity and a noun") = {
        Words == list({single(W1), single("有"), single(W3)}, R),
        once({
            is_adjective(W3, _),
            has_noun_letter(W3, 'b'),
            in_list(W1, {"僅", "僅僅", "只", "約", "大約", "共"}),
            get_de_0(R, R1),
            ph_adjs_c_0(Mods, "subject", R1, R2),
            noun_0(N, R2, R3),
            vp_begin(R3),
            has_noun_letter(N, 'l'),
        }),
        ph_parsing0_c(nps_of(N, cons(adj_of({adverb(W1)}, W3), Mods), "subject"), N, Result, R3),
    };
    // 1990－1995: "from 1990 to 1995"; the English of 從 and 到 is added once the rest is read.
    rules.rule("time range with a dash") = {
        Words == list({single(W1), single(W2), single(W3)}, R),
        once({
            in_list(W2, {"－", "-"}),
            has_noun_letter(W1, 'a'),
            has_noun_letter(W3, 'a'),
        }),
        ph_parsing0_0(R, More),
        add_first(is_preposition("從", "from")),
        add_first(is_preposition("到", "to")),
        Result ==
            cons(adverbial({adv(prep_item("從", nps_of(W1, nil, "Preposition Object")), modify("Verb")),
                            adv(prep_item("到", nps_of(W3, nil, "Preposition Object")), modify("Verb"))}),
                 More),
    };
    // 去年, ...: a time adverb of a year or a day stands apart with a comma.
    rules.rule("time adverb of a year or a day") = {
        Words == cons(single(W1), R),
        has_letter("adverb", W1, 'b'),
        either(text_join(_, "年", W1), text_join(_, "日", W1)),
        !(R == cons(single("的"), _)),
        commit,
        ph_parsing0_0(R, More),
        Result == list({advl(adverb(W1), "Verb"), comma(",")}, More),
    };
    // 一起 是 ...: 一起 read as "one".
    rules.rule("一起 是") = {
        begins(Words, {"一起", "是"}, R),
        once({
            add_last(is_noun("一起", "one")),
            add_last(noun_property0("一起", "g")),
            get_VP_rest1_0(VP, advs(nil), copula_verbs(), "是", "一起", "predicator", R, R1),
            phrase_end_0(R1),
        }),
        ph_parsing0_0(R1, More),
        Result == cons(statement(nps_of("一起", nil, "subject"), pred(VP)), More),
    };
    // 根據 規定, ...: "according to the rules, ...".
    struct Opening {
        const char* word;
        const char* name;
    };
    for (const Opening& opening :
         {Opening{"根據", "根據 and noun phrases"}, Opening{"據", "據 and noun phrases"}}) {
        rules.rule(opening.name) = {
            begins(Words, {opening.word}, R),
            once({
                simple_nps_0(NPs, H, "Preposition Object", R, R1),
                has_noun_letter(H, 'g'),
                get_comma_0(R1, R2),
            }),
            ph_parsing0_0(R2, More),
            Result == list({advl(prep_item(opening.word, NPs), "Verb"), comma(",")}, More),
        };
    }
    // 從 經濟 看, ...: "referring to the economy, ...".
    rules.rule("從 ... 看 and a comma") = {
        begins(Words, {"從"}, R),
        once({
            is_verb("看", _),
            searchkeystr1_0(R, "看,", Before, After),
            noun_or_adj_0(After),
            phrase_nps_0(NPs, _, "Preposition Object", Before, B1),
            B1 == nil,
        }),
        ph_parsing0_0(After, More),
        Result == list({advl(prep_item("referring to", NPs), "Verb"), comma(",")}, More),
    };
    // 來自 北京 的 消息: "news from Beijing".
    rules.rule("來自 ... 的 消息") = {
        begins(Words, {"來自"}, R),
        once({
            key_with_reading(N, {"消息", "報道", "報導"}, is_noun),
            text_join("的", N, Key),
            searchkeystr1_0(R, Key, Before, After),
            phrase_nps_0(NPs, _, "Preposition Object", Before, B1),
            B1 == nil,
        }),
        ph_parsing0_0(After, More),
        Result ==
            cons(advl(prep_item("來自", nps_of(N, {adj_ph(NPs, preposition("的"))}, "Preposition Object")),
                      "Verb"),
                 More),
    };
    // 也 有些 人 ...: the adverb stays, the noun phrase with 有些 is the subject.
    rules.rule("adverb and 有些") = {
        Words == list({single(W1), single("有些")}, R),
        once({
            is_adverb(W1, _),
            phrase_nps_0(NPs, H, "subject", cons(single("有些"), R), R1),
        }),
        check_end_0("subject", R1),
        ph_parsing0_c(NPs, H, More, R1),
        Result == cons(adverb(W1), More),
    };
    // 有 個 學生 來: the measure word leaves no item, "a student comes".
    rules.rule("有, a measure noun and a noun phrase") = {
        Words == list({single("有"), single(W2)}, R),
        once({
            has_noun_letter(W2, 'h'),
            phrase_nps_0(NPs, _, "subject", R, R1),
            vp_begin(R1),
            NPs == np2s(cons(phrase(noun_phrase(adjs(Mods, M), noun(N)), function("subject")), Others), _),
        }),
        ph_parsing0_c(np2s(cons(phrase(noun_phrase(adjs(cons(adj_of(nil, "a"), Mods), M), noun(N)),
                                       function("subject")),
                                Others),
                           function("subject")),
                      N,
                      Result,
                      R1),
    };
    // 那 太 好 了: "that is too good", without a subject of its own.
    rules.rule("那 太 without a subject") = {
        begins(Words, {"那", "太"}, R),
        once({
            ph_vp_0(VP, _, "", "predicator", cons(single("太"), R), R1),
            phrase_end_0(R1),
        }),
        ph_parsing0_0(R1, More),
        Result == cons(statement(np2s(nil, function("subject")), pred(VP)), More),
    };
    // 還 有位 老師 ...: 還 goes back in front of the words after the subject.
    rules.rule("還 有位 and a noun phrase") = {
        begins(Words, {"還", "有位"}, R),
        once({phrase_nps_0(NPs, H, "subject", cons(single("有位"), R), R1)}),
        check_end_0("subject", R1),
        ph_parsing0_c(NPs, H, Result, cons(single("還"), R1)),
    };
    // 請 你 坐: the pronoun goes, "please sit".
    rules.rule("請 and a pronoun of address") = {
        Words == list({single("請"), single(W2)}, R),
        in_list(W2, {"你", "你們", "您", "您們"}),
        commit,
        ph_parsing0_0(cons(single("請"), R), Result),
    };
}

void add_comparison_and_clause_frames(Rules<ph_parsing0_0> rules) {
    auto [Words, Result] = rules.arguments();
    TextVar W1, W2, P, K, A, D, H, H1, H2, H3, V, N, Q, X;
    SenlistVar R, R5, Before, After, A1, A2, A3, A4, A5, B1, B2, B3, C1, C2;
    SyntVar NP, NP1, NP2, NP3, NPs, VP, VP3, VPs;
    SyntListVar Mods, Mods1, Advs, More;

    // 桌子 上 有 書: "there is a book on the table".
    rules.rule("located existence") = {
        once({
            is_verb("有", _),
            is_preposition(P, _),
            has_letter("preposition", P, 'd'),
            text_join(P, "有", K),
            searchkeystr1_0(Words, K, Before, After),
        }),
        once({simple_np_0(NP, _, "Preposition Object", Before, B1), B1 == nil}),
        once({phrase_nps_0(NPs, _, "object", After, A1), phrase_end_0(A1)}),
        ph_parsing0_0(A1, More),
        Result ==
            cons(statement(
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
        add_last(is_adverb(K, "comparing with the past")),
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

void add_condition_and_topic_frames(Rules<ph_parsing0_0> rules) {
    auto [Words, Result] = rules.arguments();
    TextVar W, W1, V, V1, HO, HS, H, H1, H2, H3, HNP, X, K, M, U, D, C, Key;
    SenlistVar T, R, Before, After, A1, A2, A3, B1, B2, B3, B4, B5, B6;
    SyntVar G, P, O, S, Q, Q1, Q2, Q3, S1, S2, S3, P2, N, NP, D1, D2, Adv, VPAdvs, VPObject;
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
        add_last(is_preposition("對於", "for")),
        add_last(is_conj("如果", "if")),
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
            add_last(is_conj("如果", "if")),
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
        add_last(is_preposition("時", "")),
        add_last(is_conj("在", "when")),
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
    rules.rule("action without a subject, then a modal") = {
        once({
            verb_0(_, Words, _),
            key_with_reading(M, {"必須", "應該", "應", "應當"}, is_auxiliary),
            searchkeystr1_0(Words, ",", Before, After),
            After == cons(single(M), _),
        }),
        once({simple_vp_0(P, _, "", "adv_predicator", Before, B1), B1 == nil}),
        once({ph_vps_0(Q, _, "", "predicator", After, R), phrase_end_0(R)}),
        add_last(is_preposition("時", "")),
        add_last(is_conj("在", "when")),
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
        add_last(is_conj("至於", "as")),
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
        add_last(is_conj("至於", "as")),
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

}  // namespace

void add_adverbial_frame_patterns(Rules<ph_parsing0_0> rules) {
    add_prepositional_frames(rules);
    add_existence_and_source_frames(rules);
    add_comparison_and_clause_frames(rules);
    add_condition_and_topic_frames(rules);
}

}  // namespace talmo::parser::bCEP2
