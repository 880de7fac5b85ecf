// Adverbial frames at the head of the words, each read as one adverbial item before the rest of
// the sentence: 當 他 來 時, 在 會議 上, 經過 討論, 即便 下雨.
#include "parser/fallback/adverbial_frame_groups.h"

namespace talmo::parser::bCEP2 {
namespace {

// The words that join the nouns of a list: 和, 與, 及, 或 and the enumeration comma 、, which the
// words hold as ^.
Term<Strlist> list_joints() { return {"和", "^", "與", "及", "或"}; }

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
    TextVar W1, W2, W3, V, H, N, Key, P;
    SenlistVar R, R1, R2, R3, Before, After, B1;
    SyntVar Verbs, VP, NP, NPs, M;
    SyntListVar Mods, Others, More;

    // 有 許多 要 做: "a lot is to be done".
    rules.rule("有 許多 or 不少 and a verb") = {
        Words == list({single("有"), single(W2)}, R),
        once({
            in_list(W2, {"許多", "不少"}),
            get_verbs0_0(Verbs, V, R, R1),
            add_last_new(is_noun(W2, "a lot")),
            add_last_new(noun_property0(W2, "luj")),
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
        add_first_new(is_preposition("從", "from")),
        add_first_new(is_preposition("到", "to")),
        Result ==
            cons(adverbial({adv(prep_item("從", nps_of(W1, nil, "Preposition Object")), modify("Verb")),
                            adv(prep_item("到", nps_of(W3, nil, "Preposition Object")), modify("Verb"))}),
                 More),
    };
    // （1947年）: a year or a day that ends the words, or its brackets, modifies nothing after it: a
    // noun, "(1947)", with no comma.
    rules.rule("a year or a day at the end") = {
        Words == cons(single(W1), R),
        either(R == nil, R == list<Senlist>({single(")")}, nil)),
        has_letter("adverb", W1, 'b'),
        either(text_join(_, "年", W1), text_join(_, "日", W1)),
        is_noun(W1, _),
        commit,
        ph_parsing0_0(R, More),
        Result == cons(nps_of(W1, nil, "subject"), More),
    };
    // 在 1995年 以後 alone or before a comma: "after 1995", 在 明天 以前 "before tomorrow"; 在 and
    // the time are the postposition's, where 在 read as a verb would say "is in 1995 after".
    rules.rule("在, a time and 以後 or 以前") = {
        Words == list({single("在"), single(W1), single(P)}, R),
        member_0(P, {"以後", "以前", "之後", "之前", "後", "前"}),
        is_preposition(P, _),
        is_noun(W1, _),
        either(has_noun_letter(W1, 'a'), has_letter("adverb", W1, 'b')),
        either(R == nil, all({R == cons(single(W3), _), member_0(W3, {"？", "?", "！", "!", ",", "，"})})),
        commit,
        ph_parsing0_0(R, More),
        Result == cons(advl(framed("在", nps_of(W1, nil, "Preposition Object"), P), "Verb"), More),
    };
    // 至少 在 2017年 以前 alone: "at least before 2017"; an adverb before them modifies the same
    // time, where 在 read as a verb would say "is in 2017 at least before".
    rules.rule("an adverb, 在, a time and 以後 or 以前") = {
        Words == list({single(W2), single("在"), single(W1), single(P)}, R),
        member_0(P, {"以後", "以前", "之後", "之前", "後", "前"}),
        is_preposition(P, _),
        once({is_adverb(W2, _)}),
        !negating_adverb(W2),
        is_noun(W1, _),
        either(has_noun_letter(W1, 'a'), has_letter("adverb", W1, 'b')),
        either(R == nil, all({R == cons(single(W3), _), member_0(W3, {"？", "?", "！", "!", ",", "，"})})),
        commit,
        ph_parsing0_0(R, More),
        Result ==
            cons(adverbial({adv(adverb(W2), modify("Verb")),
                            adv(framed("在", nps_of(W1, nil, "Preposition Object"), P), modify("Verb"))}),
                 More),
    };
    // 在 1995年, ...: "in 1995, ...", 在 去年 "last year"; a year or a day after 在 is when, its
    // adverb, where 在 read as a verb would say "is in 1995". Where a closing word ends the phrase,
    // 在 frames the clause up to it (在 1867年 簽訂 協約 後 "after signing the entente in 1867").
    rules.rule("在 before a year or a day") = {
        Words == cons(single("在"), cons(single(W1), R)),
        has_letter("adverb", W1, 'b'),
        either(text_join(_, "年", W1), text_join(_, "日", W1)),
        is_noun(W1, _),
        !(R == cons(single("的"), _)),
        !all(
            {R == cons(single(P), _), member_0(P, {"以後", "以前", "之後", "之前", "後", "前", "起", "時"})}),
        !all({
            member1_2(P, {"以後", "以前", "之後", "之前", "後", "前", "時"}),
            searchkeystr1_0(R, P, _, After),
            phrase_end_0(After),
        }),
        commit,
        ph_parsing0_0(R, More),
        Result == cons(advl(adverb(W1), "Verb"), More),
    };
    // 1995年 以後 alone: "after 1995", 三點 之前 "before 3 o'clock"; a time with the postposition
    // after it is one adverbial, where the year read alone would say "after in 1995".
    rules.rule("a time alone before 以後 or 以前") = {
        Words == list({single(W1), single(P)}, R),
        either(R == nil, all({R == cons(single(W3), nil), member_0(W3, {"？", "?", "！", "!"})})),
        member_0(P, {"以後", "以前", "之後", "之前", "後", "前"}),
        is_preposition(P, _),
        is_noun(W1, _),
        either(has_noun_letter(W1, 'a'), has_letter("adverb", W1, 'b')),
        commit,
        ph_parsing0_0(R, More),
        Result == cons(advl(framed("在", nps_of(W1, nil, "Preposition Object"), P), "Verb"), More),
    };
    // 下午 三點五十 alone: "in the afternoon at 3:50", the two time adverbs they are before a verb.
    rules.rule("a time noun and a time adverb alone") = {
        Words == list({single(W1), single(W2)}, R),
        either(R == nil, all({R == cons(single(W3), nil), member_0(W3, {"？", "?", "！", "!"})})),
        has_noun_letter(W1, 'a'),
        has_letter("adverb", W1, 'b'),
        has_letter("adverb", W2, 'b'),
        !is_preposition(W2, _),
        commit,
        ph_parsing0_0(R, More),
        Result == cons(adverbial({adv(adverb(W1), modify("Verb")), adv(adverb(W2), modify("Verb"))}), More),
    };
    // 1990年 後 出生 的 人 "the person that is born after 1990": a year and its postposition that
    // open a clause before 的 are the clause's, and the clause and its noun are the subject, where
    // the rule below would set the year apart ("After 1990, the person of birth").
    rules.rule("a year before 以後 or 以前 in a clause before 的") = {
        Words == list({single(W1), single(P)}, R),
        member_0(P, {"以後", "以前", "之後", "之前", "後", "前"}),
        is_preposition(P, _),
        has_letter("adverb", W1, 'b'),
        text_join(_, "年", W1),
        is_noun(W1, _),
        mentions_0(R, "的"),
        once({
            phrase_nps_0(NP, H, "subject", Words, R1),
            !mentions_0(R1, P),
            check_end_0("subject", R1),
        }),
        commit,
        ph_parsing0_c(NP, H, Result, R1),
    };
    // 1995年 以後 、 現在 和 將來 "after 1995, now and the future": before 和 or 、 the year and its
    // postposition are a member of the list, and the joint follows them as it stands.
    struct Joint {
        const char* name;
        Term<Strlist> keys;
        bool comma;
    };
    for (const Joint& joint :
         {Joint{"a year or a day before 以後 or 以前 and 、", {"^"}, true},
          Joint{"a year or a day before 以後 or 以前 and 和", {"和", "與", "及", "或"}, false}}) {
        rules.rule(joint.name) = {
            Words == list({single(W1), single(P), single(Key)}, R),
            member_0(Key, joint.keys),
            member_0(P, {"以後", "以前", "之後", "之前", "後", "前"}),
            is_preposition(P, _),
            has_letter("adverb", W1, 'b'),
            either(text_join(_, "年", W1), text_join(_, "日", W1)),
            is_noun(W1, _),
            commit,
            ph_parsing0_0(R, More),
            Result == list({advl(framed("在", nps_of(W1, nil, "Preposition Object"), P), "Verb"),
                            joint.comma ? Term<Synt>(comma(",")) : Term<Synt>(conjunction(Key))},
                           More),
        };
    }
    // 1995年 以後, ...: "after 1995, ..."; before the rest of the words it stands apart.
    rules.rule("a year or a day before 以後 or 以前") = {
        Words == list({single(W1), single(P)}, R),
        member_0(P, {"以後", "以前", "之後", "之前", "後", "前"}),
        is_preposition(P, _),
        has_letter("adverb", W1, 'b'),
        either(text_join(_, "年", W1), text_join(_, "日", W1)),
        is_noun(W1, _),
        R != nil,
        commit,
        ph_parsing0_0(R, More),
        Result ==
            list({advl(framed("在", nps_of(W1, nil, "Preposition Object"), P), "Verb"), comma(",")}, More),
    };
    // 1917年 (民國6年), ...: "in 1917 (Republican era 6), ..."; the comma comes after the brackets.
    rules.rule("time adverb of a year or a day before brackets") = {
        Words == cons(single(W1), R),
        R == cons(single("("), _),
        has_letter("adverb", W1, 'b'),
        either(text_join(_, "年", W1), text_join(_, "日", W1)),
        commit,
        ph_parsing0_0(R, More),
        Result == cons(advl(adverb(W1), "Verb"), More),
    };
    // 去年, ...: a time adverb of a year or a day stands apart with a comma; before 和 or 、 it
    // heads a list of nouns (九五年、九六年和九七年 "1995, 1996 and 1997"), where each read apart
    // would say "in 1995,, in 1996, and 1997".
    rules.rule("time adverb of a year or a day") = {
        Words == cons(single(W1), R),
        has_letter("adverb", W1, 'b'),
        either(text_join(_, "年", W1), text_join(_, "日", W1)),
        !(R == cons(single("的"), _)),
        !all({R == cons(single(Key), _), member_0(Key, list_joints())}),
        commit,
        ph_parsing0_0(R, More),
        Result == list({advl(adverb(W1), "Verb"), comma(",")}, More),
    };
    // 一起 是 ...: 一起 read as "one".
    rules.rule("一起 是") = {
        begins(Words, {"一起", "是"}, R),
        once({
            add_last_new(is_noun("一起", "one")),
            add_last_new(noun_property0("一起", "g")),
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
        // Deliberately spelt "referring", with the r doubled.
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

}  // namespace

void add_adverbial_frame_patterns(Rules<ph_parsing0_0> rules) {
    add_prepositional_frames(rules);
    add_existence_and_source_frames(rules);
    add_comparison_and_clause_frames(rules);
    add_condition_and_topic_frames(rules);
}

}  // namespace talmo::parser::bCEP2
