// Whether a sentence may open with its verb phrase and leave the subject unsaid, the adverbs and
// comparison phrases that stand before such a verb, and the adverb that may close a copula
// sentence.
#include "parser/sentence_forms/sentence_forms.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP0 {
namespace {

// Success means the sentence may open with its verb phrase; there is no catch-all, so other
// openings fail. Apart from the refusal at the top, each rule commits, which leaves one answer
// even when several rules fit. Most tests look only at the opening words, and what follows is left
// to the real parse.
void add_vp_prior_cond() {
    Rules<vp_prior_cond> rules;
    auto [Words] = rules.arguments();
    TextVar V, W, W1, W2, W3, First;
    SenlistVar After, R1, R2, Between;

    // 證明 商標 …: a noun phrase, whatever the later rules would make of 證明.
    rules.rule("證明 商標") = {Words == plain_words({"證明", "商標"}, _), refuse()};
    // vp_prior_cons works as a veto on the verb just read. Its refusal ends only that call: this
    // rule then fails, and the rules below still get their turn.
    rules.rule("verb before ;") = {
        verb_0(V, Words, R1),
        withmark(";"),
        !member_0(V, {"從事", "提供", "符合"}),
        vp_prior_cons(V, R1),
        commit,
    };
    rules.rule("根本 and a verb") = {
        Words == cons(single("根本"), After),
        verb_0(_, After, _),
        commit,
    };
    rules.rule("缺乏") = {Words == cons(single("缺乏"), _), commit};
    // 會 is also the noun "meeting", and 會 上 , means "at the meeting,". Only the comma gives that
    // reading away, so 會 上 班 still passes.
    rules.rule("會 but not 會 上 ,") = {
        Words == cons(single("會"), _),
        !begins(Words, {"會", "上", ","}, _),
        commit,
    };
    // 就 can also be a preposition, "regarding", with a noun after it. Hence the check on the next
    // word here and in the later rule for an adverb.
    rules.rule("就 and an auxiliary or a verb") = {
        Words == cons(single("就"), After),
        aux_or_verb_0(After),
        commit,
    };
    rules.rule("連 and a verb") = {
        Words == cons(single("連"), After),
        verb_0(_, After, _),
        commit,
    };
    rules.rule("開始 or 必須 and a verb") = {
        Words == cons(single(First), After),
        member_0(First, {"開始", "必須"}),
        verb_0(_, After, _),
        commit,
    };
    rules.rule("計劃 and a verb phrase") = {
        Words == cons(single("計劃"), After),
        vp_begin(After),
        commit,
    };
    rules.rule("特 and a verb") = {
        Words == cons(single("特"), After),
        verb_0(_, After, _),
        commit,
    };
    rules.rule("指導 or 統籌 with 和 or 與") = {
        Words == cons(single(W1), cons(single(W2), _)),
        member_0(W1, {"指導", "統籌"}),
        member_0(W2, {"和", "與"}),
        commit,
    };
    rules.rule("就 and an adverb") = {
        Words == cons(single("就"), cons(single(W), _)),
        is_adverb(W, _),
        commit,
    };
    rules.rule("今後 and a preposition") = {
        Words == cons(single("今後"), After),
        preposition_0(_, After, _),
        commit,
    };
    // The dictionary letter alone decides, so a verb can be allowed to open a sentence without a
    // rule of its own.
    rules.rule("verb of letter V") = {
        verb_0(V, Words, _),
        has_letter("verb", V, 'V'),
        commit,
    };
    // 將 資料 納 入 …: 將 with one plain noun phrase before 納.
    rules.rule("將 … 納") = {
        Words == cons(single("將"), After),
        is_verb("納", _),
        searchkeystr_0(After, "納", Between, _),
        simple_np_0(_, _, "subject", Between, nil),
        commit,
    };
    rules.rule("去 是") = {Words == plain_words({"去", "是"}, _), commit};
    // The word is enough, whatever follows it. Words that are accepted only in a certain company,
    // such as 將, 就 and 會, are kept out of this list and have their own rules; adding them here
    // would bypass those checks.
    rules.rule("a word that opens a request or an instruction") = {
        handle_word_0(W, Words, _),
        member_0(W, {"把",   "則",     "使",   "承認", "要",       "又",   "向",     "用",   "應",
                     "強化", "讓",     "加大", "應該", "統一",     "檢查", "制定",   "需要", "培養",
                     "要求", "關係到", "獲悉", "建議", "隨信寄上", "增強", "才能",   "只能", "加強",
                     "稱",   "相信",   "發揮", "持續", "生怕",     "期待", "再試驗", "明確", "推進",
                     "提高", "感謝",   "滿足", "發",   "憑借",     "貫徹", "堅持",   "突出", "造就"}),
        commit,
    };
    // 將 directly before a verb marks the future. With a noun phrase between them it needs the rule
    // for 將 … 納 above.
    rules.rule("方 or 將 and a verb") = {
        Words == cons(single(First), After),
        member_0(First, {"方", "將"}),
        verb_0(_, After, _),
        commit,
    };
    rules.rule("能, 能夠 or 不能") = {
        auxiliary_0(W, Words, _),
        member_0(W, {"能", "能夠", "不能"}),
        commit,
    };
    rules.rule("請 and a surname") = {
        Words == cons(single("請"), cons(single(W), _)),
        has_letter("void", W, 'N'),
        commit,
    };
    rules.rule("那麼 容易") = {Words == plain_words({"那麼", "容易"}, _), commit};
    rules.rule("the eyes see") = {
        Words == cons(single(W1), cons(single(W2), _)),
        member_0(W1, {"眼睛", "肉眼"}),
        member_0(W2, {"看不見", "看得見"}),
        commit,
    };
    rules.rule("最好 自己") = {
        handle_word_0("最好", Words, R1),
        R1 == cons(single("自己"), _),
        commit,
    };
    // The verb must be transitive because 有 什麼 is to be its object, as in 知道 有 什麼.
    rules.rule("transitive verb and 有 什麼") = {
        Words == cons(single(V), cons(single("有"), cons(single("什麼"), _))),
        vt(V),
        commit,
    };
    rules.rule("現有 and a person") = {
        Words == cons(single("現有"), cons(single(W), _)),
        has_noun_letter(W, 'u'),
        commit,
    };
    rules.rule("請 能") = {Words == plain_words({"請", "能"}, _), commit};
    rules.rule("作 出") = {Words == plain_words({"作", "出"}, _), commit};
    // 努力 提高 …: "strive to raise …".
    rules.rule("effort and an aim") = {
        Words == cons(single(W1), cons(single(W2), _)),
        member_0(W1, {"努力", "大力", "加快", "儘快"}),
        member_0(W2, {"實現", "提高", "建立", "培養"}),
        commit,
    };
    rules.rule("是") = {Words == cons(single("是"), _), commit};
    // The flag is tested before the search, so in the ordinary analysis this pattern does not
    // count. In 以 質量 為 中心 the search leaves 中心, which has to begin as a noun or adjective; the
    // words before 為 are not checked.
    rules.rule("以 or 從 … 為 in the fallback analysis") = {
        Words == cons(single(First), After),
        member_0(First, {"以", "從"}),
        ph_parsing_flag(),
        is_verb("為", _),
        searchkeystr1_0(After, "為", _, R1),
        noun_or_adj_0(R1),
        commit,
    };
    rules.rule("預計 and a verb phrase") = {
        Words == cons(single("預計"), After),
        vp_begin(After),
        commit,
    };
    // In 設計 和 製造 新 產品 the two verbs share one object, so a noun or adjective must come after the
    // second verb, with room for an adverb before it.
    rules.rule("two verbs joined") = {
        Words == cons(single(W1), cons(single(W2), cons(single(W3), After))),
        is_verb(W1, _),
        has_letter("conjunction", W2, 'a'),
        is_verb(W3, _),
        get_adverb_0(_, After, R2),
        noun_or_adj_0(R2),
        commit,
    };
    rules.rule("近期 and a verb phrase") = {
        Words == cons(single("近期"), After),
        vp_begin(After),
        commit,
    };
    // 近期 above is accepted in both analyses, but 現在 only in the fallback, and the auxiliary or
    // verb has to come straight after it.
    rules.rule("現在 in the fallback analysis") = {
        Words == cons(single("現在"), After),
        ph_parsing_flag(),
        aux_or_verb_0(After),
        commit,
    };
    rules.rule("an adverb and 走") = {
        Words == cons(single(W), After),
        is_adverb(W, _),
        get_adverb_0(_, After, R1),
        verb_0(V, R1, _),
        member_0(V, {"走過", "走"}),
        commit,
    };
}

// Verb has already been read and Rest is what follows it. The relative-clause rule refuses only if
// the words before 的 complete the verb phrase with nothing left over and the noun after 的 is a
// subject the verb takes; for 研究 語言 的 學者 those parts are 語言 and 學者.
void add_vp_prior_cons() {
    Rules<vp_prior_cons> rules;
    auto [Verb, Rest] = rules.arguments();
    TextVar W, H;
    SenlistVar Before, After;

    // 研究 是 … is "research is …": a word that is both noun and verb counts as the noun when one of
    // these words comes next.
    rules.rule("a noun before 為, 是 or 說") = {
        is_noun(Verb, _),
        Rest == cons(single(W), _),
        member_0(W, {"為", "是", "說"}),
        refuse(),
    };
    // 研究 語言 的 學者 …: the verb opens a relative clause on 學者, not a verb phrase.
    rules.rule("verb of a relative clause on a noun") = {
        !has_letter("verb", Verb, 'V'),
        !has_letter("verb", Verb, 'p'),
        is_void("的", _),
        searchkeystr1_0(Rest, "的", Before, After),
        simple_np_0(_, H, "subject", After, _),
        has_noun_letter(H, 'l'),
        subject_constraint_0(H, Verb),
        get_VP_rest2_0(_, advs(nil), plain_verb_group(Verb), Verb, "", "predicator", Before, nil),
        refuse(),
    };
    // Holds for every verb not refused above, so it must remain the last rule.
    rules.rule("otherwise") = {};
}

// Any other following word makes the test fail.
void add_title_nps_cond() {
    Rules<title_nps_cond> rules;
    auto [Words] = rules.arguments();

    rules.rule("nothing follows") = {Words == nil};
    rules.rule("a comma follows") = {Words == cons(single(","), _)};
}

// The comparisons come before the plain adverbs so that 比 and its whole phrase are tried first.
// Apart from the 非 rule nothing commits, so a caller that cannot go on gets shorter readings. For
// 也 更 好 the adverb rule gives 也 更, then 也 alone, and the last rule gives none.
void add_advs0() {
    Rules<advs0> rules;
    auto [Advs, Words, Rest] = rules.arguments();
    SenlistVar R1, R2, R3, R4, R5;
    SyntVar A, NPs, Verbs, VP;
    SyntListVar More;
    TextVar W, Adverb;

    // 比 他 想 的 好: "better than what he thought".
    rules.rule("comparison with a clause") = {
        searchkeystr_0(Words, "的", _, _),
        rid_of_word_0(Words, R1),
        null_or_adverb_0(A, R1, R2),
        R2 == cons(single(W), R3),
        member_0(W, {"比", "較", "總比"}),
        null_or_NPS_0(NPs, _, "subject", R3, R4),
        get_verbs0_0(Verbs, _, R4, R5),
        R5 == cons(single("的"), Rest),
        Advs == advs({A,
                      adv_clause(conjunction(" than what"),
                                 adverbial(nil),
                                 NPs,
                                 phrase(vp0(advs(nil), Verbs, adverbial(nil)), function("predicator")),
                                 preposition(""))}),
    };
    // The verb phrase is turned into a participle noun phrase because 比 needs an object. In 比 走路 更
    // 快 it is 走路, advs01 adds 更, and 快 is left in Rest.
    rules.rule("comparison with a verb phrase") = {
        rid_of_word_0(Words, R1),
        rid_of_word_0(R1, R2),
        R2 == cons(single(W), R3),
        member_0(W, {"比", "較", "總比"}),
        vp_0(VP, "", _, "predicator", R3, R4),
        advs01(More, R4, Rest),
        Advs == advs(cons(prep_item(W,
                                    np2s({participle_np(VP, function("Preposition Object"))},
                                         function("Preposition Object"))),
                          More)),
    };
    // 非 常人 …: 非 stays with the noun.
    rules.rule("非 before a noun or adjective") = {
        Words == cons(single("非"), R1),
        noun_or_adj_0(R1),
        Advs == advs(nil),
        Rest == Words,
        commit,
    };
    // The commit above means that 非 gets here only when no noun or adjective follows it.
    rules.rule("an adverb") = {
        adverb_0(Adverb, Words, R1),
        advs01(More, R1, Rest),
        Advs == advs(cons(adverb(Adverb), More)),
    };
    rules.rule("none") = {Advs == advs(nil), Rest == Words};
}

// Gives a bare list, not an advs term, so that advs0 can put its own item in front. It adds one
// adverb at most, which limits a plain run to two.
void add_advs01() {
    Rules<advs01> rules;
    auto [Items, Words, Rest] = rules.arguments();
    SenlistVar After;
    TextVar A;

    // The test is needed again because 非 may come second: in 並 非 常人, advs0 takes 並, and 非 must
    // still stay with 常人.
    rules.rule("非 before a noun or adjective") = {
        Words == cons(single("非"), After),
        noun_or_adj_0(After),
        Items == nil,
        Rest == Words,
        commit,
    };
    rules.rule("one more adverb") = {adverb_0(A, Words, Rest), Items == Term<SyntList>{adverb(A)}};
    rules.rule("none") = {Items == nil, Rest == Words};
}

// The adverb is tied to 是, not to a word found in the sentence. An adverb without the letter is
// left in Rest, and since nothing commits, the empty adverbial is also tried after a match.
void add_get_last_adverb() {
    Rules<get_last_adverb> rules;
    auto [Last, Words, Rest] = rules.arguments();
    TextVar A;

    rules.rule("closing adverb of letter a") = {
        adverb_0(A, Words, Rest),
        has_letter("adverb", A, 'a'),
        Last == adverbial({adv(adverb(A), modify("是"))}),
    };
    rules.rule("none") = {Last == adverbial(nil), Rest == Words};
}

}  // namespace

// advs0 is added before advs01, which it calls; the order of these calls does not matter, unlike
// the order of rules inside each of them.
void define_verb_first() {
    add_vp_prior_cond();
    add_vp_prior_cons();
    add_title_nps_cond();
    add_advs0();
    add_advs01();
    add_get_last_adverb();
}

}  // namespace talmo::parser::bCEP0
