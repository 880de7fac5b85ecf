// Questions about an object (你 喜歡 什麼 顏色?), tag questions closed by 的吧 and 吧, 可以 嗎,
// requests with 請, and questions built on question adverbs, 在 ... 誰, A-not-A auxiliaries and
// verbs, 打 得 ..., 對 ... 印象, 怎麼 評價 and the general question with or without a subject.
#include "parser/clauses/support.h"
#include "parser/driver/driver.h"
#include "parser/sentence_forms/sentence_forms.h"
#include "parser/sentences/sentence_shapes.h"
#include "parser/sentences/sentences.h"

namespace talmo::parser::bCEP0 {
namespace {

// "isn't it" after a statement.
Term<Synt> isnt_it(const Term<Synt>& adverbial_phrase, const Term<Synt>& subject,
                   const Term<Synt>& verb_phrases) {
    return phrase_list({sentence(adverbial_phrase, subject, verb_phrases), comma(","), eng("isn't it")});
}

// 請 as the subject of a request: generation gives it as "please".
Term<Synt> request(const Term<Synt>& verb_phrases) {
    return plain_statement(word_subject("請"), verb_phrases);
}

// 他 對 你 的 印象 如何?: the impression that the noun phrase after 對 gives the receiver.
Term<Synt> impression_sentence(const Term<SyntList>& modifiers, const Term<Text>& noun_word,
                               const Term<Synt>& receiver, const Term<Text>& adverb_word,
                               const Term<Text>& adjective_word, const Term<Text>& key) {
    return plain_statement(
        np2s({phrase(noun_phrase(adjs(modifiers, modify(noun_word)), noun(noun_word)), function("subject"))},
             function("subject")),
        predicator_vps(vp2(
            advs(nil),
            plain_verb_group("給"),
            receiver,
            np2s({phrase(noun_phrase(adjs({adj_ph(advs1({adverb(adverb_word)}), adjective(adjective_word))},
                                          modify(key)),
                                     noun(key)),
                         function("direct object"))},
                 function("direct object")),
            adverbial(nil))));
}

}  // namespace

void sentence_object_questions_and_tags(Rules<ph_sentence> rules) {
    auto [Tree, Words, Rest] = rules.arguments();
    TextVar Q, N, H, W, K, P, X;
    SenlistVar Before, After, T, R1, R2;
    SyntVar Subject, VP, VP1, VP2, Adverbial;

    // 你 喜歡 什麼 顏色?: "what colour do you like?".
    rules.rule("subject verb 什麼 noun?") = {
        is_question(),
        member1_2(Q, {"什麼", "哪一種", "哪種", "什麼樣的", "多大", "多少"}),
        is_adjective(Q, _),
        searchkeystr1_0(Words, Q, Before, After),
        After == cons(single(N), Rest),
        is_noun(N, _),
        phrase_end_0(Rest),
        nps_0(Subject, H, "subject", Before, R1),
        vp_0(VP, H, _, "predicator", R1, nil),
        VP == phrase(vp0(_, _, _), _),
        Tree == phrase_list(
                    {phrase(noun_phrase(adjs({plain_adjective(Q)}, modify(N)), noun(N)), function("object")),
                     plain_question(Subject, vp2s({VP}, "predicator"))}),
    };
    // 要 知道 這 件 事, ...: "you must know this matter"; the words from the comma are left.
    rules.rule("要 知道 ..., noun 是 ...") = {
        begins(Words, {"要", "知道"}, T),
        once({
            searchkeystr1_0(T, ",", Before, After),
            one_adjs_0(_, After, R1),
            noun_0(_, R1, R2),
            begins(R2, {"是"}, _),
        }),
        add_first_new(is_noun("你", "you")),
        add_first_new(noun_property0("你", "cljue")),
        add_first_new(is_auxiliary("必須", "must")),
        once({ph_vp_0(VP, _, "你", "predicator", plain_words({"必須", "知道"}, Before), nil)}),
        Tree == plain_statement(word_subject("你"), vp2s({VP}, "predicator")),
        Rest == cons(single(","), After),
        commit,
    };
    // 想 學好 英語 是 很 難 的: "to master English is very hard".
    rules.rule("要 VP 是 ...") = {
        Words == cons(single(W), T),
        member_0(W, {"要", "想", "要想"}),
        is_verb("是", _),
        searchkeystr_0(T, "是", Before, After),
        vp_0(VP1, "", _, "inf_predicator", Before, nil),
        adv_VP_0(VP2, "inf_np", _, "predicator", After, Rest),
        Tree == plain_statement(np2s({infinitive(vp2s({VP1}, "inf_predicator"), function("subject"))},
                                     function("subject")),
                                vp2s({VP2}, "predicator")),
    };
    // 你 是 學生 的吧?: "you are a student, isn't it?".
    rules.rule("clause 的吧?") = {
        once({
            is_question(),
            is_adverb("吧", _),
            searchkey1_0(Words, "的吧", Before, Rest),
            phrase_end_0(Rest),
            one_adverbialh_0(Adverbial, "adverbial", "predicator", Before, R1),
            nps0_0(Subject, H, "subject", R1, R2),
            adv_VPS_0(VP, _, H, "predicator", R2, nil),
        }),
        Tree == isnt_it(Adverbial, Subject, VP),
    };
    // 這 本 書 還 可以 吧: "is this book pretty good?". Only the first key found is tried.
    rules.rule("subject 可以 / 行 / 不錯 嗎") = {
        once({
            member1_2(K, {"可以", "行", "不錯"}),
            searchkeystr1_0(Words, K, Before, After),
            After == cons(single(P), Rest),
            phrase_end_0(Rest),
        }),
        member_0(P, {"嗎", "吧"}),
        once({
            nps0_0(Subject, _, "subject", Before, R1),
            rid_of_huan(R1, R2),
            rid_of_suan_0(R2, nil),
        }),
        Tree == plain_question(Subject,
                               predicator_vps(vp_pd(
                                   advs(nil),
                                   copula_verbs(),
                                   {predicative(adjs({plain_adjective("pretty good")}, modify("object")))},
                                   adverbial(nil)))),
    };
    // 你 吃 了 飯, 看 了 電影 吧?: only a series of two verb phrases or more.
    rules.rule("clause of verb phrases 吧?") = {
        once({
            is_question(),
            is_adverb("吧", _),
            searchkey1_0(Words, "吧", Before, Rest),
            phrase_end_0(Rest),
            one_adverbialh_0(Adverbial, "adverbial", "predicator", Before, R1),
            nps0_0(Subject, H, "subject", R1, R2),
            adv_VPS_0(VP, _, H, "predicator", R2, nil),
        }),
        VP == vp2s(list<SyntList>({_, _}, _), _),
        Tree == isnt_it(Adverbial, Subject, VP),
    };
    rules.rule("請 你 VP") = {
        Words == plain_words({"請", X}, T),
        member_0(X, {"你", "你們", "您"}),
        adv_VPS_0(VP, _, "", "predicator", T, Rest),
        Tree == request(VP),
    };
    rules.rule("請 VP?") = {
        begins(Words, {"請"}, T),
        is_question(),
        adv_VPS_0(VP, _, "", "predicator", T, Rest),
        Tree == request(VP),
    };
    // 請 多 指教: "please give me your advice".
    rules.rule("請 多 VP") = {
        begins(Words, {"請"}, T),
        begins(T, {"多"}, _),
        !is_question(),
        adv_VPS_0(VP, _, "", "predicator", T, Rest),
        Tree == request(VP),
    };
}

void sentence_question_adverbs_and_a_not_a(Rules<ph_sentence> rules) {
    auto [Tree, Words, Rest] = rules.arguments();
    TextVar Q, H, A, NotA, Half, Key, V, V0, First;
    SenlistVar Before, After, R1, R2, R3, R4, B2, A2, W2, NewWords, T, B, A1, Happened, Bare;
    SyntVar Adverbial, Subject, VP, VP1, Plain, PlainVP;

    // 你 明天 幾點 來?: the question adverb leads: "when do you come tomorrow?".
    rules.rule("subject verbs 幾點 VP?") = {
        is_question(),
        member1_2(Q, {"幾點", "什麼時候", "何時", "怎樣", "怎麼"}),
        is_conj(Q, _),
        searchkeystr1_0(Words, Q, Before, After),
        vp_begin(After),
        one_adverbialh_0(Adverbial, "adverbial", "predicator", Before, R1),
        get_comma_0(R1, R2),
        nps0_0(Subject, H, "subject", R2, R3),
        search_j_verb(R3),
        append_words(R3, After, R4),
        adv_VPS_0(VP, _, H, "predicator", R4, Rest),
        Tree == sentence4(conjunction(Q), Adverbial, Subject, VP),
    };
    // 你 在 等 誰?: "whom is it that you are waiting for?".
    rules.rule("subject 在 verb 誰?") = {
        is_question(),
        is_noun("誰", _),
        is_preposition("在", _),
        searchkey1_0(Words, "在", Before, After),
        one_adverbialh_0(Adverbial, "adverbial", "predicator", Before, R1),
        get_comma_0(R1, R2),
        nps0_0(Subject, H, "subject", R2, nil),
        searchkeystr1_0(After, "誰", B2, A2),
        append_words(B2, A2, W2),
        adv_VP_0(VP, H, _, "predicator", W2, Rest),
        phrase_end_0(Rest),
        change_vp0(VP, VP1),
        Tree == sentence4(conjunction("whom"),
                          Adverbial,
                          Subject,
                          vp2s({phrase(vp_pd(advs(nil),
                                             verbs({verb("是")}, "是"),
                                             {predicative(np2s({participle_np(VP1, function("object"))},
                                                               function("object")))},
                                             adverbial(nil)),
                                       function("adv_predicator"))},
                               "predicator")),
    };
    // 有沒有 便宜 一點 的?, 這裡 有 便宜 的 嗎?, 你 有沒有 便宜 的?: an adjective and 的 after 有 name
    // one of that kind, and are read again as that noun: "is there a cheaper one?", "do you have a
    // cheap one?". Read as they stand, the 有沒有 would be taken as the auxiliary before the
    // adjective ("have you been cheap?").
    rules.rule("有 and an adjective with 的, asked, read again with the one it names") = {
        is_question(),
        member1_2(First, {"有", "有沒有"}),
        searchkeystr1_0(Words, First, Before, After),
        once({one_of_a_kind_0(After, T)}),
        append_words(Before, cons(single(First), T), NewWords),
        ph_sentence(Tree, NewWords, Rest),
    };
    // A place before 有 says what is there: 這裡 有 書 嗎? and 這裡 有沒有 書? "is there a book
    // here?"; and so do 有人 and 沒有人 after it, with 有人 as anyone in a question: 教室 裡 有沒有
    // 人? and 教室 裡 有人 嗎? "is there anyone in classroom?", 這裡 有人 "there is somebody here",
    // 這裡 沒有人 "there is nobody here".
    rules.rule("a place, 有 and what is there, asked") = {
        is_question(),
        member1_2(First, {"有", "有沒有"}),
        is_verb(First, _),
        searchkeystr1_0(Words, First, Before, After),
        !begins(After, {"人"}, _),
        place_before_you(Before),
        once({nps_0(Subject, _, "object", After, Rest), end_0(Rest)}),
        there_is_at(Before, Subject, Tree),
    };
    // A place before 沒有 and a thing says what is not there: 這裡 沒有 書 "there is no book
    // here", 這裡 沒有 書 嗎? "is there no book here?". A 什麼 in it is none at all, which this
    // reading does not say (電視 上 沒有 什麼 好事).
    rules.rule("a place, 沒有 and what is not there") = {
        searchkeystr1_0(Words, "沒有", Before, After),
        !begins(After, {"人"}, _),
        !searchkeystr1_0(After, "什麼", _, _),
        place_before_you(Before),
        once({nps_0(Subject, _, "object", After, Rest), end_0(Rest)}),
        there_is_none_at(Before, Subject, Tree),
    };
    rules.rule("a place and 有沒有 人, read again with anyone") = {
        is_question(),
        searchkeystr1_0(Words, "有沒有", Before, After),
        After == cons(single("人"), T),
        end_0(T),
        place_before_you(Before),
        reads_anyone(),
        append_words(Before, cons(single("有人"), T), NewWords),
        ph_sentence(Tree, NewWords, Rest),
    };
    rules.rule("a place and 有人 in a question, read again with anyone") = {
        is_question(),
        searchkeystr1_0(Words, "有人", Before, T),
        end_0(T),
        place_before_you(Before),
        reads_anyone(),
        ph_sentence(Tree, Words, Rest),
    };
    rules.rule("a place and 有人 or 沒有人: who is there") = {
        member1_2(First, {"有人", "沒有人"}),
        searchkeystr1_0(Words, First, Before, Rest),
        end_0(Rest),
        place_before_you(Before),
        once({nps_0(Subject, _, "object", cons(single(First), nil), nil)}),
        there_is_at(Before, Subject, Tree),
    };
    // 你 吃飯 了 沒有?: read again without the closing 沒有, as the question with 嗎 is read: "have
    // you had a meal?". The question must keep a verb of its own that is no denial.
    // 有沒有 人 在 家?, 有人 在 家 嗎?: "is anyone at home?", read with 有人 as anyone.
    rules.rule("有沒有 人 and a verb phrase, read again with anyone") = {
        is_question(),
        Words == cons(single("有沒有"), cons(single("人"), After)),
        vp_begin(After),
        !mentions_0(After, ","),
        reads_anyone(),
        ph_sentence(Tree, cons(single("有人"), After), Rest),
    };
    rules.rule("有人 and a verb phrase, read again with anyone") = {
        is_question(),
        Words == cons(single("有人"), After),
        vp_begin(After),
        !mentions_0(After, ","),
        reads_anyone(),
        ph_sentence(Tree, Words, Rest),
    };
    // 你 去 沒有?: the bare verb is read as it happened: "have you gone?", as 你 去 了 嗎; and so
    // is 你 去 學校 了 沒有, with the 了 at its verb. A question of the past keeps its own reading:
    // 你 昨天 去 學校 沒有 "did you go to school yesterday?".
    rules.rule("question closed by 沒有 after a bare verb, read again") = {
        is_question(),
        closing_meiyou_0(Words, Before),
        bare_before_meiyou_0(Before, Bare),
        once({ph_sentence(Plain, Bare, nil)}),
        Plain == sentence4(conjunction(""), _, _, PlainVP),
        !is_past_0(Plain),
        happened_before_meiyou_0(PlainVP, Bare, Happened),
        ph_sentence(Tree, Happened, Rest),
        Tree == sentence4(conjunction(""), _, _, VP),
        get_verb_0(VP, V),
        !in_list(V, {"沒有", "沒", "有沒有"}),
    };
    rules.rule("question closed by 沒有, read again") = {
        is_question(),
        closing_meiyou_0(Words, Before),
        ph_sentence(Tree, Before, Rest),
        Tree == sentence4(conjunction(""), _, _, VP),
        get_verb_0(VP, V),
        !in_list(V, {"沒有", "沒", "有沒有"}),
    };
    // 你 能不能 來?: read again as 你 能 來?. Once the form is found, no later reading is tried.
    rules.rule("A-not-A auxiliary, read again") = {
        is_question(),
        is_auxiliary(A, _),
        text_join("不", A, NotA),
        is_auxiliary(NotA, _),
        text_join(A, "不", Half),
        text_join(Half, A, Key),
        searchkey1_0(Words, Key, Before, After),
        vp_begin(After),
        append_words(Before, cons(single(A), After), NewWords),
        commit,
        ph_sentence(Tree, NewWords, Rest),
    };
    // 你 去不去 學校?: the verb phrase is read from the first verb: "do you go to school?".
    rules.rule("subject V 不V VP?") = {
        is_question(),
        is_adverb("不", _),
        is_verb(V, _),
        has_letter("verb", V, 'j'),
        text_join("不", V, Key),
        searchkey1_0(Words, Key, Before, After),
        vp_begin(After),
        nps0_0(Subject, H, "subject", Before, R1),
        verb_0(V0, R1, nil),
        text_join(V0, _, V),
        adv_VPS_0(VP, _, H, "predicator", cons(single(V0), After), Rest),
        end_0(Rest),
        Tree == plain_question(Subject, VP),
    };
    rules.rule("subject V 不V noun or adjective?") = {
        is_question(),
        is_adverb("不", _),
        is_verb(V, _),
        has_letter("verb", V, 'k'),
        text_join("不", V, Key),
        searchkey1_0(Words, Key, Before, After),
        noun_or_adj_0(After),
        nps0_0(Subject, H, "subject", Before, R1),
        verb_0(V0, R1, nil),
        text_join(V0, _, V),
        adv_VPS_0(VP, _, H, "predicator", cons(single(V0), After), Rest),
        end_0(Rest),
        Tree == plain_question(Subject, VP),
    };
    // 在 假期 中, 你 在 做 什麼?: the second rule set with the adverbial read first.
    rules.rule("當 / 在 adverbial, subject 在 verb ...?") = {
        Words == cons(single(First), T),
        member_0(First, {"當", "在"}),
        is_question(),
        is_preposition("在", _),
        searchkey_0(T, "在", B, After),
        begins(After, {"在"}, A1),
        verb_0(_, A1, _),
        adverbialh_0(Adverbial, "adverbial", "predicator", B, R1),
        get_comma_0(R1, R2),
        noun_or_adj_0(R2),
        append_words(R2, After, W2),
        ph_sentence_c(Adverbial, Tree, W2, Rest),
    };
    // 這 附近 有 郵局 嗎?: "is there a post office near here?".
    rules.rule("這 附近 verb ...?") = {
        Words == cons(single("這"), T),
        T == cons(single("附近"), R1),
        is_question(),
        verb_0(_, R1, _),
        adv_VPS_0(VP, _, "", "predicator", T, Rest),
        end_0(Rest),
        Tree == plain_question(no_subject(), VP),
    };
}

void sentence_manner_and_general_questions(Rules<ph_sentence> rules) {
    auto [Tree, Words, Rest] = rules.arguments();
    TextVar K, D, H, Adv, VH, RH, N, W, Adj, Q, V, C1, C2, C;
    SenlistVar Before, After, T, R, R1, R2, R3, R4, R5, R6, R7, Between, Behind, B1, B2, Taken;
    SyntVar Subject, Verbs, VP, Receiver, Adverbial, NP;
    SyntListVar Mods;

    // 他 打 得 很 好: the 打 and 得 leave no trace: "he plays very well".
    rules.rule("subject 打 得 adverb verb") = {
        once({
            noun_or_adj_0(Words),
            member1_2(K, {"打"}),
            is_verb(K, _),
            searchkeystr1_0(Words, K, Before, After),
            After == cons(single(D), T),
            member_0(D, {"得", "的"}),
            simple_nps_0(Subject, H, "subject", Before, nil),
        }),
        has_noun_letter(H, 'g'),
        once({
            get_adverb_0(Adv, T, R1),
            Adv != "不",
            get_verbs0_0(Verbs, VH, R1, R2),
            has_letter("verb", VH, 'd'),
            get_VP_rest1_0(VP, advs({adverb(Adv)}), Verbs, VH, "", "predicator", R2, Rest),
        }),
        Tree == plain_statement(Subject, vp2s({VP}, "predicator")),
    };
    // 公司 對 哪 種 產品 的 印象 最 好?: told with 給: the product gives the company the best
    // impression.
    rules.rule("receiver 對 question word noun 的 印象 adjective?") = {
        is_question(),
        once({
            is_preposition("對", _),
            member1_2(K, {"印象"}),
            is_noun(K, _),
            searchkeystr1_0(Words, "對", Before, After),
            After == cons(single(W), _),
            is_adjective(W, _),
            quesition_adj(W),
            searchkeystr1_0(After, K, Between, Behind),
            simple_nps_0(Receiver, RH, "indirect object", Before, nil),
        }),
        has_noun_letter(RH, 'l'),
        once({
            ph_adjs_c_0(Mods, "subject", Between, R1),
            noun_0(N, R1, R2),
            get_de_0(R2, nil),
        }),
        once({
            rid_of_shi_0(Behind, B1),
            get_adverb_0(Adv, B1, B2),
            !has_letter("adverb", Adv, 'K'),
            adjective_0(Adj, B2, Rest),
            !has_letter("adjective", Adj, 'b'),
        }),
        phrase_end_0(Rest),
        add_first_new(is_verb("給", "give")),
        Tree == impression_sentence(Mods, N, Receiver, Adv, Adj, K),
    };
    rules.rule("receiver 對 noun 的 印象 adjective") = {
        !is_question(),
        once({
            is_preposition("對", _),
            member1_2(K, {"印象"}),
            is_noun(K, _),
            searchkeystr1_0(Words, "對", Before, After),
            searchkeystr1_0(After, K, Between, Behind),
            simple_nps_0(Receiver, RH, "indirect object", Before, nil),
        }),
        has_noun_letter(RH, 'l'),
        once({
            ph_adjs_c_0(Mods, "subject", Between, R1),
            noun_0(N, R1, R2),
            get_de_0(R2, nil),
        }),
        once({
            rid_of_shi_0(Behind, B1),
            get_adverb_0(Adv, B1, B2),
            !has_letter("adverb", Adv, 'K'),
            adjective_0(Adj, B2, Rest),
            !has_letter("adjective", Adj, 'b'),
        }),
        phrase_end_0(Rest),
        add_first_new(is_verb("給", "give")),
        Tree == impression_sentence(Mods, N, Receiver, Adv, Adj, K),
    };
    // 你 怎麼 評價 這 部 電影?: "how do you judge this film?".
    rules.rule("subject 怎麼 評價 ...?") = {
        once({
            is_question(),
            member1_2(Q, {"怎麼", "怎樣", "如何"}),
            is_conj(Q, _),
            searchkey1_0(Words, Q, Before, After),
            verb_0(V, After, R),
            V == "評價",
        }),
        once({
            one_adverbialh_0(Adverbial, "adverbial", "predicator", Before, R1),
            get_comma_0(R1, R2),
            phrase_np_0(NP, H, "subject", R2, nil),
        }),
        once({
            get_VP_rest1_0(VP, advs(nil), plain_verb_group(V), V, H, "predicator", R, Rest),
            phrase_end_0(Rest),
        }),
        Tree == sentence4(
                    conjunction("how"), Adverbial, np2s({NP}, function("subject")), vp2s({VP}, "predicator")),
    };
    // 明天 你 能 來 嗎?: the general question; shorter runs of adverbs and auxiliaries are tried
    // in turn.
    rules.rule("general question with a subject") = {
        is_question(),
        !begins(Words, {"不", "知"}, _),
        !begins(Words, {"萬一"}, _),
        one_adverbialh_0(Adverbial, "adverbial", "predicator", Words, R1),
        get_comma_0(R1, R2),
        get_conj(C1, R2, R3),
        nps0_0(Subject, H, "subject", R3, R4),
        !begins(R4, {"是", "幾點"}, _),
        get_adv_or_aux(Taken, R4, R5),
        get_conj(C2, R5, R6),
        form_conj(C1, C2, C),
        append_words(Taken, R6, R7),
        adv_VPS_0(VP, _, H, "predicator", R7, Rest),
        end_0(Rest),
        Tree == sentence4(conjunction(C), Adverbial, Subject, VP),
    };
    // 下課 時, 要 做 什麼?: one verb phrase of all the words.
    rules.rule("... 時, ...?") = {
        is_question(),
        is_preposition("時", _),
        searchkeystr1_0(Words, "時,", _, _),
        adv_VP_0(VP, "", _, "predicator", Words, Rest),
        phrase_end_0(Rest),
        Tree == plain_question(no_subject(), vp2s({VP}, "predicator")),
    };
    rules.rule("general question without a subject") = {
        is_question(),
        !begins(Words, {"不", "知"}, _),
        one_adverbialh_0(Adverbial, "adverbial", "predicator", Words, R1),
        get_comma_0(R1, R2),
        get_conj(C1, R2, R3),
        get_adv_or_aux(Taken, R3, R4),
        get_conj(C2, R4, R),
        form_conj(C1, C2, C),
        append_words(Taken, R, R5),
        adv_VPS_0(VP, _, "", "predicator", R5, Rest),
        end_0(Rest),
        Tree == sentence4(conjunction(C), Adverbial, no_subject(), VP),
    };
}

}  // namespace talmo::parser::bCEP0
