// The first whole-sentence readings after the head adverbial: nothing after a colon, questions
// after a time clause, distance and degree questions with 多, short set openings, offers of help,
// 能行嗎 questions and adjective questions of the A-not-A form.
#include "parser/sentence_forms/sentence_forms.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP0 {

namespace {

// Turns one verb phrase into the series that a sentence node takes as its predicate. It is meant
// for results of the single-phrase parsers, such as vp_0; what vps_0 returns is passed to the
// sentence without it.
Term<Synt> predicator(const Term<Synt>& verb_phrase) { return vp2s({verb_phrase}, "predicator"); }

}  // namespace

// Most of these rules first test the mark "?" or a fixed word, which is cheap, and parse subject
// and verb phrase only afterwards. Two of them, the question after a head adverbial and 好 with a
// comma, hand the remaining words back to ph_sentence and build their tree around its result.
void add_questions_and_set_openings(Rules<ph_sentence_c> rules) {
    auto [Adverbial, Tree, Words, Rest] = rules.arguments();
    SyntListVar L;
    // The numbered lists form a chain: a step reads one and leaves its remainder in the next. In
    // the offers of help, R1 to R6 carry the words from the verb of needing, past the helper and
    // 幫忙, to Rest, so a new step there has to be linked in at both ends.
    SenlistVar Before, From, Mid, After, R1, R2, R3, R4, R5, R6;
    SyntVar NP, VP, PastAdverbial, PastVP, Verbs, T, Obj, Adv, S, C;
    TextVar H, W, D, A, Head, Adj, N, V, Q, X;

    // An empty word list means the head adverbial was the whole phrase, and it becomes the tree by
    // itself. Once the list is empty and the mark is a colon, commit rules out the later readings.
    // If either test fails, commit is not reached and the other rules still get their turn.
    rules.rule("nothing after a colon") = {
        Words == nil,
        Tree == phrase_list({Adverbial}),
        withmark(":"),
        commit,
        Rest == nil,
    };
    // 他 來 的 時候 , 你 在 做 什麼 ?: "when he came, what were you doing?"
    rules.rule("what was someone doing when") = {
        withmark("?"),
        Adverbial == adverbial(L),
        L != nil,
        is_preposition("在", _),
        is_noun("什麼", _),
        searchkeystr_0(Words, "在", Before, From),
        searchkeystr1_0(From, "什麼", Mid, Rest),
        phrase_end_0(Rest),
        holds_time_clause(L),
        nps_0(NP, H, "subject", Before, nil),
        vps_0(VP, _, H, "predicator", Mid, nil),
        change_to_past_0(Adverbial, PastAdverbial),
        change_to_past_0(VP, PastVP),
        Tree == phrase_list(
                    {PastAdverbial,
                     comma(","),
                     phrase_list({noun("什麼"), sentence4(conjunction(""), adverbial(nil), NP, PastVP)})}),
    };
    // The verb phrase is read from From, which still begins with 在, so that 在 is parsed as part of
    // it. With 你 在 家 after a time clause, 你 is the subject and 在 家 the predicate. Both the
    // adverbial and the verb phrase are put into the past, so that the two halves agree in time.
    rules.rule("在 and a verb phrase after a time clause") = {
        withmark("?"),
        Adverbial == adverbial(L),
        L != nil,
        is_preposition("在", _),
        searchkeystr_0(Words, "在", Before, From),
        holds_time_clause(L),
        nps_0(NP, H, "subject", Before, nil),
        vps_0(VP, _, H, "predicator", From, Rest),
        phrase_end_0(Rest),
        change_to_past_0(Adverbial, PastAdverbial),
        change_to_past_0(VP, PastVP),
        Tree == sentence4(conjunction(""), PastAdverbial, NP, PastVP),
    };
    // 正在 or 正 is cut out and the verb phrase is parsed from the words after it: in 你 正在 吃飯, 你 is
    // the subject and 吃飯 the verb phrase. The progressive sense returns through were_in_progress,
    // which takes the place of change_to_past_0 for the verb phrase; the adverbial still goes
    // through the latter.
    rules.rule("正在 after a time clause") = {
        withmark("?"),
        Adverbial == adverbial(L),
        L != nil,
        member1_2(W, {"正在", "正"}),
        is_auxiliary(W, _),
        holds_time_clause(L),
        searchkeystr1_0(Words, W, Before, After),
        nps_0(NP, H, "subject", Before, nil),
        vp_0(VP, H, _, "predicator", After, Rest),
        phrase_end_0(Rest),
        change_to_past_0(Adverbial, PastAdverbial),
        Tree == sentence4(conjunction(""), PastAdverbial, NP, were_in_progress(VP)),
    };
    // 有 多少 公里 路 ?: "how far is it?"
    rules.rule("how far is it") = {
        withmark("?"),
        get_adverbs0_0(_, Words, R1),
        rid_of_you(R1, R2),
        R2 == cons(single(D), R3),
        member_0(D, {"多", "多少"}),
        ques_adj(R3, Rest),
        Tree == phrase_list({eng("how far is it"), Adverbial}),
    };
    // 長 多 高: "how tall (has it grown)".
    rules.rule("how and an adjective after a verb") = {
        get_adverb_0(A, Words, R1),
        get_verbs0_0(Verbs, Head, R1, R2),
        Head != "有",
        R2 == cons(single("多"), R3),
        adjective_0(Adj, R3, Rest),
        phrase_end_0(Rest),
        Tree == phrase_list({eng("how"),
                             adjective(Adj),
                             phrase(vp0(advs({adverb(A)}), Verbs, Adverbial), function("predicator"))}),
    };
    // The words after the adverbial are parsed as a sentence of their own, and handle_adverbialh
    // then joins the adverbial to that tree. The adverbial must not be empty: otherwise
    // ph_sentence would get the same words again and could come back to this rule without end.
    rules.rule("question after a head adverbial") = {
        withmark("?"),
        Adverbial != adverbial(nil),
        ph_sentence(T, Words, Rest),
        handle_adverbialh(Adverbial, T, Tree),
    };
    // 一起 是 三 百 元: "altogether it is three hundred dollars". The facts stay even when
    // the reading fails.
    rules.rule("一起 是") = {
        Words == plain_words({"一起", "是"}, After),
        add_last_new(is_noun("一起", "one")),
        add_last_new(noun_property0("一起", "g")),
        get_VP_rest_0(VP, advs(nil), copula_verbs(), "是", "一起", "predicator", After, Rest),
        phrase_end_0(Rest),
        Tree == sentence(Adverbial, word_np("一起", "subject"), predicator(VP)),
    };
    // 那 is dropped, while 太 is only looked at and stays in After, because the verb phrase needs
    // it: 那 太 好 is parsed from 太 好. There is no test for the end of the phrase here, so whatever
    // ph_vp_0 leaves is passed on in Rest.
    rules.rule("那 太") = {
        Words == cons(single("那"), After),
        After == cons(single("太"), _),
        ph_vp_0(VP, _, "", "predicator", After, Rest),
        Tree == sentence(Adverbial, no_subject(), predicator(VP)),
    };
    // 這 件 事 不要 說 得 太 多: "don't say too much about this".
    rules.rule("object, 不要 or 別, a verb and 得") = {
        member1_2(N, {"不要", "別"}),
        is_auxiliary(N, _),
        searchkeystr1_0(Words, N, Before, After),
        After == cons(single(V), R1),
        R1 == cons(single("得"), _),
        vt(V),
        np_0(Obj, "object", H, Before, nil),
        has_noun_letter(H, 'g'),
        verb_object_constraint_0(V, H),
        vp1_adverbialz_0(Adv, "predicator", verbs({auxiliary(N), advs(nil), verb(V)}, V), V, R1, Rest),
        phrase_end_0(Rest),
        Tree == sentence(Adverbial,
                         no_subject(),
                         role_vp(vp1(advs(nil),
                                     verbs({auxiliary(N), advs(nil), verb(V)}, V),
                                     np2s({Obj}, function("object")),
                                     Adv),
                                 "predicator")),
    };
    // The words before 閉幕 must be a noun phrase followed by exactly one adjective: 大會 圓滿 閉幕 gives
    // "the curtains of" 大會 "drew to a" 圓滿 "close". Without an adjective this rule fails, since the
    // fixed English wording needs one. 閉幕 itself gets no node, as that wording already expresses
    // it.
    rules.rule("a meeting closes") = {
        is_verb("閉幕", _),
        searchkeystr1_0(Words, "閉幕", Before, After),
        rid_of_liao_0(After, Rest),
        phrase_end_0(Rest),
        np_0(NP, "subject", _, Before, R1),
        adjective_0(Adj, R1, nil),
        Tree == phrase_list(
                    {Adverbial, eng("the curtains of"), NP, eng("drew to a"), adjective(Adj), eng("close")}),
    };
    // The comma is required, so 好 directly before a noun is not taken for "OK". The rest is parsed
    // as a full sentence, which can bring its own head adverbial; the outer one must be empty
    // because the tree does not include it.
    rules.rule("好 , …") = {
        Adverbial == adverbial(nil),
        Words == cons(single("好"), After),
        get_ba(After, R1),
        R1 == cons(single(","), R2),
        ph_sentence(T, R2, Rest),
        Tree == phrase_list({eng("OK"), comma(","), T}),
    };
    // 有 什麼 需要 我 幫忙 的 嗎 ?: "can I do anything for you?"
    rules.rule("offer of help") = {
        Words == cons(single("有"), cons(single(Q), After)),
        withmark("?"),
        member_0(Q, {"什麼", "什麼地方"}),
        rid_of_difang(After, R1),
        verb_0(V, R1, R2),
        member_0(V, {"需要", "要"}),
        get_quesition_subject(S, R2, R3),
        R3 == cons(single("幫忙"), R4),
        get_de_0(R4, R5),
        rid_of_difang(R5, R6),
        get_ma(R6, Rest),
        phrase_end_0(Rest),
        advh_comma(Adverbial, C),
        Tree == phrase_list({Adverbial, C, eng("can"), S, eng("do anything for you")}),
    };
    // Here the person to be helped is named before 有, as in 你 有 什麼 需要 我 幫忙 的 嗎. That noun phrase
    // is parsed as the object of a preposition because it ends up behind "for", where the rule
    // above has a fixed "for you". The verb 需要 or 要 is checked but not kept, and S, the one who
    // helps, follows "can".
    rules.rule("offer of help for someone") = {
        withmark("?"),
        noun_or_adj_0(Words),
        is_verb("有", _),
        searchkeystr1_0(Words, "有", Before, After),
        After == cons(single(Q), Mid),
        member_0(Q, {"什麼", "什麼地方"}),
        nps_0(NP, H, "Preposition Object", Before, nil),
        has_noun_letter(H, 'l'),
        rid_of_difang(Mid, R1),
        verb_0(V, R1, R2),
        member_0(V, {"需要", "要"}),
        get_quesition_subject(S, R2, R3),
        R3 == cons(single("幫忙"), R4),
        get_de_0(R4, R5),
        rid_of_difang(R5, R6),
        get_ma(R6, Rest),
        phrase_end_0(Rest),
        advh_comma(Adverbial, C),
        Tree == phrase_list({Adverbial, C, eng("can"), S, eng("do anything"), advs({prep_item("for", NP)})}),
    };
    // 明年 的 發展 規劃: a heading that names a plan stands as a noun phrase.
    rules.rule("a plan named by a noun phrase") = {
        Adverbial == adverbial(nil),
        !withmark("?"),
        member1_2(W, {"規劃", "構想", "構思", "計劃", "安排"}),
        is_noun(W, _),
        searchkeystr1_0(Words, W, _, nil),
        np_0(Tree, "subject", _, Words, Rest),
        Rest == nil,
    };
    // 這樣 做 能行嗎 ?: "how can we do so?"
    rules.rule("a verb phrase and 能行嗎") = {
        withmark("?"),
        vp_begin(Words),
        is_auxiliary("能", _),
        is_verb("行", _),
        searchkeystr1_0(Words, "能行", Before, After),
        vp_begin(Before),
        After == cons(single("嗎"), Rest),
        phrase_end_0(Rest),
        vp_0(VP, "", _, "predicator", Before, nil),
        add_first_new(is_conj("怎能", "how can")),
        Tree == sentence4(conjunction("怎能"), Adverbial, word_np("we", "subject"), predicator(VP)),
    };
    // Before holds both the subject and the verb phrase: np_0 takes the first and leaves R1, which
    // must be one verb phrase and nothing more. In 我們 這樣 做 能行嗎 the subject is 我們, where the rule
    // above supplies "we". The entry for 怎能 is added before the tree that uses this word, which
    // does not occur in the sentence.
    rules.rule("a noun phrase, a verb phrase and 能行嗎") = {
        withmark("?"),
        noun_or_adj_0(Words),
        is_auxiliary("能", _),
        is_verb("行", _),
        searchkeystr1_0(Words, "能行", Before, After),
        noun_or_adj_0(Before),
        After == cons(single("嗎"), Rest),
        phrase_end_0(Rest),
        np_0(NP, "subject", _, Before, R1),
        vp_0(VP, "", _, "predicator", R1, nil),
        add_first_new(is_conj("怎能", "how can")),
        Tree == sentence4(conjunction("怎能"), Adverbial, np2s({NP}, function("subject")), predicator(VP)),
    };
    // 能 is removed and returns as 怎能 at the front, while 不 is tested but left in After so that the
    // verb phrase keeps its negation: 你 能 不 去 splits into 你 and 不 去. The subject may be missing.
    // The new entry is added after the parse has succeeded, so a reading that fails earlier leaves
    // no fact behind.
    rules.rule("how can … not") = {
        withmark("?"),
        is_auxiliary("能", _),
        is_adverb("不", _),
        searchkeystr1_0(Words, "能", Before, After),
        After == cons(single("不"), _),
        null_or_NPS_0(NP, H, "subject", Before, nil),
        vps_0(VP, _, H, "predicator", After, Rest),
        phrase_end_0(Rest),
        add_first_new(is_conj("怎能", "how can")),
        Tree == sentence4(conjunction("怎能"), Adverbial, NP, VP),
    };
    // 你 高 不 高興 ?: "are you happy?"
    rules.rule("A-not-A adjective question") = {
        withmark("?"),
        is_adverb("不", _),
        searchkeystr1_0(Words, "不", Before, After),
        adjective_0(Adj, After, Rest),
        phrase_end_0(Rest),
        nps_0(NP, _, "subject", Before, R1),
        R1 == cons(single(X), nil),
        is_single_0(X),
        text_join(X, _, Adj),
        Tree ==
            sentence4(
                conjunction(""),
                Adverbial,
                NP,
                role_vp(vp_pd(advs(nil),
                              copula_verbs(),
                              {predicative(adjs({adj_ph(advs1(nil), adjective(Adj))}, modify("Subject")))},
                              adverbial(nil)),
                        "predicator")),
    };
}

}  // namespace talmo::parser::bCEP0
