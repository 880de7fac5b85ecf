// The adverbial at the head of a sentence, first part: set openings (待 … 以後, 很抱歉 , 先生 ,,
// 好 吧, 叫 他 說 ,), and the beginnings that look like an adverbial but are the subject or part
// of the predicate, which give the empty adverbial first and leave the words to the caller.
#include "parser/head_adverbials/head_adverbials.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP3 {

// Adds the alternatives of adverbialh_0 that stand ahead of all the others. One kind matches a
// fixed opening, builds its phrase and in many cases calls get_adv2s to add the phrases that
// follow. The other kind only tests the words and ends in no_adverbial, so that a time, a place or
// a 對 phrase stays in the sentence for the caller. No rule here commits, so a match does not shut
// out the later rules. Both kinds depend on being added before the general phrase rules, which
// could otherwise take the same words first.
void add_head_openings(Rules<adverbialh_0> rules) {
    auto [Adverbial, Role, Target, Words, Rest] = rules.arguments();
    // Shared last step of the rules that only test. Whatever their earlier steps split off in R,
    // Before or After is thrown away, and Rest is the full Words again.
    const Step no_adverbial = all({Adverbial == adverbial(nil), Rest == Words});
    TextVar K, H, SH, P, V, X, A, N, T, W, C, J, Joined;
    SenlistVar R, R1, R2, R3, Before, After, AfterComma;
    SyntVar NP, VP, Time, S;
    SyntListVar Tail, Items;

    // 待 三 天 以後 , …: "after three days".
    rules.rule("待 … 以後") = {
        Words == cons(single("待"), R),
        member1_2(K, {"之後", "以後"}),
        is_preposition(K, _),
        searchkeystr1_0(R, K, Before, After),
        np_0(NP, "Object", H, Before, nil),
        has_noun_letter(H, 'a'),
        get_comma_0(After, Rest),
        Adverbial == adverbial({adv(prep_item("after", np2s({NP}, function("Object"))), modify("Verb"))}),
    };
    // In 為 他 而 高興 the words after 而 must be an adjective that closes the phrase. The 為 phrase then
    // belongs to the predicate, so it is not cut off here.
    rules.rule("為 … 而 an adjective") = {
        Words == cons(single("為"), R),
        is_adverb("而", _),
        searchkeystr1_0(R, "而", _, After),
        adjective_0(_, After, R1),
        phrase_end_0(R1),
        no_adverbial,
    };
    // The search key holds both 的 and the comma, so After starts behind the comma and a comma item
    // is put into the tree in its place. In 公司 賺錢 的 , … Before is 賺錢, which must be a complete
    // verb phrase with 公司 as its subject head; it becomes a "who" clause on the noun 公司.
    rules.rule("公司 … 的 ,: as to") = {
        Words == cons(single("公司"), R),
        is_void("的", _),
        searchkeystr1_0(R, "的,", Before, After),
        vp_0(VP, "公司", _, "predicator", Before, nil),
        get_adv2s(1, 1, Tail, Role, Target, After, Rest),
        Adverbial ==
            adverbial(list(
                {adv(prep_item(
                         "as to",
                         np2s({phrase(noun_phrase(
                                          adjs({adj_ph(sub_clause(conjunction("who"),
                                                                  modify("公司"),
                                                                  np2s(nil, function("Preposition Object")),
                                                                  VP,
                                                                  preposition("的")),
                                                       modify("公司"))},
                                               modify("公司")),
                                          noun("公司")),
                                      function("Preposition Object"))},
                              function("Preposition Object"))),
                     modify("Verb")),
                 comma(",")},
                Tail)),
    };
    // 在 他 來 了 以後 不 到 三 天: "in less than three days after he came".
    rules.rule("在 … 後 不 到 a period") = {
        Words == cons(single("在"), R),
        once({
            member1_2(K, {"後", "之後", "以後"}),
            is_preposition(K, _),
            is_auxiliary("不", _),
            is_verb("到", _),
            searchkeystr1_0(R, K, Before, After),
            get_comma_0(After, AfterComma),
            AfterComma == plain_words({"不", "到"}, R2),
            np_0(Time, "Preposition Object", H, R2, R3),
            has_noun_letter(H, 'a'),
            nps_0(S, SH, "subject", Before, R1),
            vp_0(VP, SH, _, "predicator", R1, nil),
        }),
        get_adv2s(1, 1, Tail, Role, Target, R3, Rest),
        Adverbial ==
            adverbial(list(
                {adv(prep_item("in less than", np2s({Time}, function("Preposition Object"))), modify(Target)),
                 adv(adv_clause(conjunction("在"), adverbial(nil), S, VP, preposition(K)), modify(Target))},
                Tail)),
    };
    // The place word is the subject of 是. get_adverb_0 stands between them, so 這裡 也 是 … matches
    // with R1 starting at 是. The words after 是 are not looked at.
    rules.rule("這裡 是") = {
        Words == cons(single(P), R),
        member_0(P, {"這裡", "那裡", "這兒", "那兒", "哪兒"}),
        get_adverb_0(_, R, R1),
        R1 == cons(single("是"), _),
        no_adverbial,
    };
    // Applies when 過去 can be read as a verb right after 現在; both words then stay in the sentence.
    rules.rule("現在 過去") = {Words == cons(single("現在"), R), verb_0("過去", R, _), no_adverbial};
    // 三 年 前 建 的 房子: a relative clause before its noun.
    rules.rule("a clause 前 and a verb 的") = {
        member1_2(K, {"前", "後"}),
        is_preposition(K, _),
        searchkeystr1_0(Words, K, Before, After),
        get_verbs0_0(_, _, After, R1),
        R1 == cons(single("的"), _),
        np_0(_, "subject", H, Before, R2),
        vp_0(_, H, _, "cls_predicator", R2, nil),
        no_adverbial,
    };
    // Four words are matched, but the second comma stays at the head of After, where get_adv2s
    // picks up. It stands before the rule for titles in general so that 先生 gets the fixed text
    // "Sir".
    rules.rule("很抱歉 , 先生 ,") = {
        Words == cons(single("很抱歉"), cons(single(","), cons(single("先生"), After))),
        After == cons(single(","), _),
        get_adv2s(1, 1, Tail, Role, Target, After, Rest),
        Adverbial == adverbial(cons(phrase_list({adverb("很抱歉"), comma(","), eng("Sir")}), Tail)),
    };
    // The comma makes the difference: without it 沒有 belongs to the verb or the object. It is only
    // checked, and After still begins with it.
    rules.rule("沒有 ,") = {
        Words == cons(single("沒有"), After),
        After == cons(single(","), _),
        get_adv2s(1, 1, Tail, Role, Target, After, Rest),
        Adverbial == adverbial(cons(adv(adverb("no"), modify(Target)), Tail)),
    };
    // The title is one word and must have letter o. It enters the tree as a noun, so its
    // translation is not fixed here as it is for 先生.
    rules.rule("很抱歉 , a title ,") = {
        Words == cons(single("很抱歉"), cons(single(","), cons(single(T), After))),
        After == cons(single(","), _),
        has_noun_letter(T, 'o'),
        get_adv2s(1, 1, Tail, Role, Target, After, Rest),
        Adverbial == adverbial(cons(phrase_list({adverb("很抱歉"), comma(","), noun(T)}), Tail)),
    };
    // The place is what the sentence is about, as in 牆 上 處處 呈現 著 …, so nothing is split off. Three
    // things guard this: the noun before 上 has letter m, the noun after 著 has letter g, and that
    // noun closes the phrase. V is chosen from the list before the pattern uses it, so the same
    // verb must stand between 處處 and 著.
    rules.rule("a place 上 處處 凝聚著") = {
        is_void("著", _),
        is_preposition("上", _),
        member1_2(V, {"凝聚", "呈現"}),
        is_verb(V, _),
        searchkeystr1_0(Words, "上", Before, After),
        After == cons(single(X), cons(single(V), cons(single("著"), R2))),
        member_0(X, {"處處", "到處"}),
        np_0(_, "Preposition Object", H, Before, nil),
        has_noun_letter(H, 'm'),
        np_0(_, "subject", SH, R2, R3),
        has_noun_letter(SH, 'g'),
        phrase_end_0(R3),
        no_adverbial,
    };
    // In 現在 幾點 鐘 the adverb is kept as part of the question about the time. A is bound by the
    // pattern first and only then looked up.
    rules.rule("an adverb and 幾點 鐘") = {
        Words == cons(single(A), cons(single("幾點"), cons(single("鐘"), _))),
        is_adverb(A, _),
        no_adverbial,
    };
    // Here 是 follows the place word directly, and the words after it must pass as noun or
    // adjective, a stricter test than in the 這裡 是 rule above.
    rules.rule("這裡 是 a noun") = {
        Words == cons(single(P), cons(single("是"), R)),
        member_0(P, {"這裡", "那裡", "這兒", "那兒"}),
        noun_or_adj_0(R),
        no_adverbial,
    };
    // In 這次 訪問 很 成功 the word 訪問 is both noun and verb. As 很 成功 can begin a verb phrase, 訪問 must be
    // the subject, and 這次 stays with it instead of becoming an adverbial before a verb.
    rules.rule("這次 and a noun that is a verb") = {
        Words == cons(single("這次"), R),
        noun_0(N, R, R1),
        is_verb(N, _),
        get_comma_0(R1, R2),
        vp_begin(R2),
        no_adverbial,
    };
    // The negated test looks at all the words after 隨後: if they can also pass as noun or
    // adjective, the rule fails and later rules decide.
    rules.rule("隨後 and a verb") = {
        Role == "adverbial",
        Target == "predicator",
        Words == cons(single("隨後"), R),
        verb_0(_, R, _),
        !noun_or_adj_0(R),
        no_adverbial,
    };
    // 對 問題 進行 研究: a verb phrase, not an adverbial.
    rules.rule("對 … 進行 a verb") = {
        Role == "adverbial",
        Target == "predicator",
        Words == cons(single("對"), R),
        is_verb("進行", _),
        searchkeystr1_0(R, "進行", Before, After),
        rid_of_liao_0(After, R1),
        verb_0(_, R1, R2),
        phrase_end_0(R2),
        noun_or_adj_0(Before),
        no_adverbial,
    };
    // 今後 is then the first half of a pair, as in 今後 和 過去, and cutting it off would leave 和 at the
    // head of the sentence.
    rules.rule("今後 和") = {
        Role == "adverbial",
        Target == "predicator",
        Words == cons(single("今後"), cons(single(C), _)),
        member_0(C, {"和", "與"}),
        no_adverbial,
    };
    // In 突然 開始 下雨 only 突然 is taken, and Rest starts at 開始. The verb after 開始 is a condition and
    // its reading is dropped. No further phrases are collected, since the predicate begins at
    // once.
    rules.rule("an adverb of letter b before 開始") = {
        Target == "predicator",
        Words == cons(single(A), R),
        R == cons(single("開始"), R1),
        has_letter("adverb", A, 'b'),
        verb_0(_, R1, _),
        Adverbial == adverbial({adv(adverb(A), modify("Verb"))}),
        Rest == R,
    };
    // The two words become the single adverb 好吧, which is entered in the vocabulary during the
    // parse: one fact gives it the translation "OK", the other its letters "abK". phrase_end_0
    // stands before these steps, so nothing is added when 好 吧 runs on into other words.
    rules.rule("好 吧: OK") = {
        Words == plain_words({"好", "吧"}, R),
        phrase_end_0(R),
        format_text(Joined, "%s%s", {"好", "吧"}),
        add_last_new(is_adverb(Joined, "OK")),
        add_last_new(adv_property0(Joined, "abK")),
        get_adv2s(1, 1, Tail, Role, Target, R, Rest),
        Adverbial == adverbial(cons(adv(adverb(Joined), modify("Verb")), Tail)),
    };
    // 叫 他 說 , …: "according to him, …".
    rules.rule("叫 a person 說 ,") = {
        Words == cons(single(W), R),
        member_0(W, {"叫", "照"}),
        member1_2(K, {"說", "看"}),
        searchkeystr1_0(R, K, Before, After),
        After == cons(single(","), _),
        np_0(NP, "Preposition Object", H, Before, nil),
        has_noun_letter(H, 'u'),
        get_adv2s(1, 1, Tail, Role, Target, After, Rest),
        Adverbial == adverbial(cons(adv(prep_item("according to", np2s({NP}, function("Preposition Object"))),
                                        modify("Verb")),
                                    Tail)),
    };
    // R keeps 因為, so the inner adverbialh_0 call can read the whole reason clause; 正是 is then
    // placed before its items. The call works on a list one word shorter, so it cannot repeat
    // itself on the same words.
    rules.rule("正是 因為") = {
        Words == cons(single("正是"), R),
        R == cons(single(C), _),
        member_0(C, {"因為", "由於"}),
        adverbialh_0(adverbial(Items), Role, Target, R, Rest),
        Adverbial == adverbial(cons(adv(adverb("正是"), modify("Verb")), Items)),
    };
    // The pronoun is tested but stays in Rest: 那 我們 走 leaves 我們 走. Before other words 那 may be a
    // demonstrative, as in 那 本 書, and this rule does not touch it.
    rules.rule("那 and a pronoun: well") = {
        Words == cons(single("那"), Rest),
        Rest == cons(single(P), _),
        member_0(P, {"他", "她", "我", "你", "他們", "您", "她們", "我們", "你們", "我方"}),
        Adverbial == adverbial({adv(adverb("well"), modify("Verb"))}),
    };
    // The twin of the rule for 叫 a person 說. The words between 叫 and 看來 must be exactly one noun
    // phrase whose head has letter u, and the comma after 看來 is required but stays in After.
    rules.rule("叫 a person 看來 ,") = {
        Words == cons(single(W), R),
        member_0(W, {"叫", "照"}),
        is_verb("看來", _),
        searchkeystr1_0(R, "看來", Before, After),
        After == cons(single(","), _),
        np_0(NP, "Preposition Object", H, Before, nil),
        has_noun_letter(H, 'u'),
        get_adv2s(1, 1, Tail, Role, Target, After, Rest),
        Adverbial == adverbial(cons(adv(prep_item("according to", np2s({NP}, function("Preposition Object"))),
                                        modify("Verb")),
                                    Tail)),
    };
    // 是 is consumed together with 也許: 也許 是 他 leaves only 他 in Rest. check_nps on those words keeps
    // the rule from dropping 是 before something else.
    rules.rule("也許 是") = {
        Words == plain_words({"也許", "是"}, Rest),
        check_nps(Rest),
        Adverbial == adverbial({adv(adverb("也許"), modify("Verb"))}),
    };
    // The whole condition becomes one adverb. As the openings are added before the conditions,
    // this reading comes before 如果 could open an ordinary if clause. The comma is left for
    // get_adv2s.
    rules.rule("如果 不 是 這樣 ,: otherwise") = {
        Words == cons(single(C), R),
        member_0(C, {"如果", "假如", "如", "若"}),
        R == plain_words({"不", "是", "這樣"}, After),
        After == cons(single(","), _),
        get_adv2s(1, 1, Tail, Role, Target, After, Rest),
        Adverbial == adverbial(cons(adv(adverb("otherwise"), modify("Verb")), Tail)),
    };
    // Only the next word is looked up as a noun, and it stays in Rest. Without a get_adv2s call
    // the adverbial ends after 每天, so the noun can open the subject.
    rules.rule("每天 and a noun") = {
        Words == cons(single("每天"), Rest),
        Rest == cons(single(N), _),
        is_noun(N, _),
        Adverbial == adverbial({adv(adverb("每天"), modify("Verb"))}),
    };
    // The comma is part of the match and is consumed, so R starts behind it. Without the comma 不
    // is a plain negation and must stay with its verb.
    rules.rule("不 ,: no") = {
        Words == plain_words({"不", ","}, R),
        get_adv2s(1, 1, Tail, Role, Target, R, Rest),
        Adverbial == adverbial(cons(adv(adverb("no"), modify("Verb")), Tail)),
    };
    // Looks only at the one word after 那時; in 那時 年輕 both words are left to the caller.
    rules.rule("那時 an adjective") = {
        Words == cons(single("那時"), cons(single(J), _)),
        is_adjective(J, _),
        no_adverbial,
    };
    // In 國外 市場 the first word modifies the noun, so it must not be split off as a place.
    rules.rule("國外 a noun") = {
        Words == cons(single("國外"), cons(single(N), _)),
        is_noun(N, _),
        no_adverbial,
    };
    // searchkey1_0 serves purely as a test that 以來 comes later, and both halves of its split are
    // ignored. 公司 is the subject here and the 自 phrase stands inside the sentence, so all the
    // words stay together.
    rules.rule("公司 自 … 以來") = {
        Words == plain_words({"公司", "自"}, R),
        is_preposition("以來", _),
        searchkey1_0(R, "以來", _, _),
        no_adverbial,
    };
}

}  // namespace talmo::parser::bCEP3
