// Modifier rules before a head noun by role, continued: relative attributes that the rule builds
// whole, framed prepositional attributes with two noun-phrase lists, single words (沒有 as "no",
// 個 as an article), and stops.
#include "parser/noun_phrases/modifier_items.h"

namespace talmo::parser::bCEP4 {
namespace {

// The relative rules cut Words at 的, or at a verb and then 的, and build a relative_item from the
// part before it. Where get_VP_rest_0 is given nil, the verb phrase must reach the end of its
// part. For 公司 生產 的 產品, Before is 公司 生產: 公司 becomes the subject and 生產 the verb, with nothing left
// over. Five rules here stand aside while ph_parsing_flag() holds.
void add_relatives_and_frames(Rules<adjs_0> rules) {
    // 從 北京 到 上海 的 火車 gives From 北京, To 上海 and After 火車; Mods holds the 到 item before the 從 item,
    // against the word order. In 沒有 參加 比賽 的 人, W2 is 參加 and Between is 比賽: the verb group with 沒有
    // is made by hand, so get_VP_rest_0 has just 比賽 to read, with an empty subject head.
    auto [Mods, Role, Words, Rest] = rules.arguments();
    TextVar X, H, H1, H2, V, K, W1, W2, P, D, A, N;
    SenlistVar R1, R2, R3, T, T1, T2, Before, After, Mid, Between, From, To, Obj, B2, Front, X1, X2;
    SyntListVar Mods2;
    SyntVar NP, NP1, NP2, S, O, VP, L1, L2;

    // 他 所稱 的 事實: "the facts that he referred to".
    rules.rule("a noun phrase, 所稱 or 所謂") = {
        Role == "subject",
        !ph_parsing_flag(),
        is_verb(X, _),
        text_join("所", _, X),
        np_0(NP, "cls_subject", H, Words, R1),
        verb_0(V, R1, R2),
        member_0(V, {"所稱", "所謂"}),
        get_de_0(R2, R3),
        subject_constraint_0(H, V),
        adjs_c_0(Mods2, R3, Rest),
        Mods == cons(relative_item("",
                                   modify("Noun"),
                                   np2s({NP}, function("cls_subject")),
                                   phrase(vp0(advs(nil), verbs({verb(V)}, V), adverbial(nil)),
                                          function("cls_predicator"))),
                     Mods2),
    };
    // 中國 沒有 殖民 的 歷史: "a history in which China had no colonies".
    rules.rule("a subject, 沒有 ... 的 before 歷史") = {
        Role == "subject",
        !ph_parsing_flag(),
        noun_or_adj_0(Words),
        is_void("的", _),
        member1_2(K, {"歷史"}),
        is_noun(K, _),
        member1_2(V, {"沒有"}),
        is_verb(V, _),
        once({
            searchkeystr1_0(Words, "的", Before, After),
            adjs_c_0(Mods2, After, Rest),
            begins(Rest, {K}, _),
            nps_0(S, H, "subject", Before, R1),
            R1 == cons(single(V), T),
        }),
        get_VP_rest_0(VP, advs(nil), plain_verb_group(V), V, H, "predicator", T, nil),
        Mods == cons(relative_item("", modify("Noun"), S, VP), Mods2),
    };
    // 我們 對 市場 的 研究: "our study of the market".
    rules.rule("owners, 對 ... 的 before a contest or a study") = {
        Role == "subject",
        once({
            noun_or_adj_0(Words),
            is_preposition("對", _),
            is_void("的", _),
            member1_2(K, {"競爭", "爭奪", "分析", "調查", "研究"}),
            is_noun(K, _),
            searchkey1_0(Words, "對", Before, Mid),
            !searchkeystr_0(Before, "來自", _, _),
            searchkey1_0(Mid, "的", Between, After),
            noun_or_adj_0(After),
            dz_nps(L1, H1, "Preposition Object", Before, nil),
            has_noun_letter(H1, 'l'),
        }),
        !member_0(H1, personal_pronouns()),
        once({dz_nps(L2, _, "Preposition Object", Between, nil)}),
        adjs_c_0(Mods2, After, Rest),
        noun_0(N, Rest, R3),
        vp_begin(R3),
        N == K,
        Mods == list({prep_attribute("對", L2, ""), of_item(L1)}, Mods2),
    };
    // The key ",其" covers the comma and 其 together. 公司 ,其 在 歐洲 的 業務 gives Before 公司, Between 歐洲
    // and After 業務. 其 gets no item of its own, since the owner it refers to is already in Mods. A
    // personal pronoun as owner fails.
    rules.rule("owners, a comma, 其 在 ... 的") = {
        Role == "subject",
        once({
            is_preposition("在", _),
            is_void("的", _),
            is_adjective("其", _),
            searchkey1_0(Words, ",其", Before, Mid),
            begins(Mid, {"在"}, T),
            searchkey1_0(T, "的", Between, After),
            noun_or_adj_0(After),
            dz_nps(L1, H1, "Preposition Object", Before, nil),
        }),
        !member_0(H1, personal_pronouns()),
        once({dz_nps(L2, _, "Preposition Object", Between, nil)}),
        adjs_c_0(Mods2, After, Rest),
        noun_0(N, Rest, _),
        !has_noun_letter(N, 'm'),
        Mods == list({prep_attribute("在", L2, ""), of_item(L1)}, Mods2),
    };
    // The same split without the comma and 其, under more tests: the owner needs letter g, the head
    // of the place must pass dz_n2_cons, and a verb phrase must begin after the head noun. The
    // dz_n2_cons test sits inside the once, so another reading of the place can be tried before
    // one is fixed.
    rules.rule("owners, 在 a place 的") = {
        Role == "subject",
        once({
            is_preposition("在", _),
            is_void("的", _),
            searchkey1_0(Words, "在", Before, Mid),
            searchkey1_0(Mid, "的", Between, After),
            noun_or_adj_0(After),
            dz_nps(L1, H1, "Preposition Object", Before, nil),
            has_noun_letter(H1, 'g'),
        }),
        !member_0(H1, personal_pronouns()),
        once({
            dz_nps(L2, H2, "Preposition Object", Between, nil),
            dz_n2_cons(H2),
        }),
        adjs_c_0(Mods2, After, Rest),
        noun_0(N, Rest, R3),
        !has_noun_letter(N, 'm'),
        vp_begin(R3),
        Mods == list({prep_attribute("在", L2, ""), of_item(L1)}, Mods2),
    };
    // 公司 生產 的 產品: "the company whose products ...".
    rules.rule("a subject and a verb phrase 的 before a noun") = {
        Role == "subject",
        !ph_parsing_flag(),
        noun_or_adj_0(Words),
        is_void("的", _),
        once({
            searchkeystr1_0(Words, "的", Before, After),
            noun_or_adj_0(After),
            adjs_c_0(Mods2, After, Rest),
            noun_0(N, Rest, _),
            has_noun_letter(N, 'l'),
        }),
        nps_0(S, H, "subject", Before, R1),
        has_noun_letter(H, 'g'),
        verb_0(V, R1, R2),
        subject_constraint_0(H, V),
        get_VP_rest_0(VP, advs(nil), plain_verb_group(V), V, H, "predicator", R2, nil),
        Mods == cons(relative_item("whose", modify("Noun"), S, VP), Mods2),
    };
    // W2 can be a verb or a noun. With W1 kept as the head and W2 still in Rest, W2 is free to be
    // read as the verb.
    rules.rule("a noun before a verb of letter j that is also a noun of letter C") = {
        Role == "subject",
        Words == plain_words({W1, W2}, _),
        has_letter("verb", W2, 'j'),
        has_noun_letter(W1, 'l'),
        has_noun_letter(W2, 'C'),
        Mods == nil,
        Rest == Words,
    };
    // 從 北京 到 上海 的 火車: "the train from Beijing to Shanghai".
    rules.rule("由 or 從 ... 到 or 至 ... 的") = {
        Role == "subject",
        is_void("的", _),
        Words == cons(single(W1), T1),
        member_0(W1, {"由", "從"}),
        member1_2(P, {"到", "至"}),
        searchkeystr1_0(T1, P, From, Mid),
        searchkeystr1_0(Mid, "的", To, After),
        np_0(NP1, "Preposition Object", _, From, nil),
        np_0(NP2, "Preposition Object", _, To, nil),
        adjs_c_0(Mods2, After, Rest),
        Mods == list({prep_attribute(P, one_np(NP2), ""), prep_attribute(W1, one_np(NP1), "")}, Mods2),
    };
    // 將近 三噸 的 鋼材 leaves 的 鋼材 after the amount and 鋼材 after get_de_0. 將近 takes the place of a
    // preposition in the attribute. No goal asks for a number: a noun phrase that np_0 can read
    // here is enough.
    rules.rule("將近 and an amount") = {
        Role == "subject",
        Words == cons(single(W1), T1),
        member_0(W1, {"將近"}),
        np_0(NP, "Preposition Object", _, T1, R1),
        get_de_0(R1, R2),
        adjs_c_0(Mods2, R2, Rest),
        Mods == cons(prep_attribute(W1, one_np(NP), ""), Mods2),
    };
    // 沒有 參加 比賽 的 人: "people who did not take part".
    rules.rule("沒有, a verb phrase and 的") = {
        Role == "subject",
        Words == plain_words({"沒有", W2}, T2),
        !ph_parsing_flag(),
        is_verb(W2, _),
        is_void("的", _),
        searchkeystr1_0(T2, "的", Between, After),
        adjs_c_0(Mods2, After, Rest),
        noun_0(N, Rest, _),
        get_VP_rest_0(VP,
                      advs(nil),
                      verbs({auxiliary("沒有"), advs(nil), verb(W2), adverb("")}, W2),
                      W2,
                      "",
                      "predicator",
                      Between,
                      nil),
        Mods == cons(relative_item("", modify(N), no_subject(), VP), Mods2),
    };
    // 產量 達 一萬噸 的 工廠: "factories whose output reaches ten thousand tons".
    rules.rule("a subject, 近 or 達, an amount and 的") = {
        Role == "subject",
        member1_2(V, {"近", "達"}),
        is_verb(V, _),
        member1_2(D, {"的", "之"}),
        is_void(D, _),
        searchkeystr1_0(Words, V, Before, Mid),
        searchkeystr1_0(Mid, D, Obj, After),
        rid_of_qi_0(Before, B2),
        np_0(S, "cls_subject", H, B2, nil),
        has_noun_letter(H, 'g'),
        np_0(O, "object", _, Obj, nil),
        adjs_c_0(Mods2, After, Rest),
        Mods ==
            cons(
                relative_item(
                    "whose",
                    modify("Noun"),
                    np2s({S}, function("cls_subject")),
                    phrase(vp1(advs(nil), plain_verb_group(V), np2s({O}, function("object")), adverbial(nil)),
                           function("cls_predicator"))),
                Mods2),
    };
    // 實現 現代化 的 目標: "the goal of achieving modernisation".
    rules.rule("a participle before 目標 or 情況 and 的") = {
        Role == "Preposition Object",
        !ph_parsing_flag(),
        member1_2(K, {"目標", "情況", "發展情況"}),
        is_noun(K, _),
        searchkeystr_0(Words, K, Before, Rest),
        begins(Rest, {K, "的"}, _),
        get_adverb_0(A, Before, R1),
        verb_0(V, R1, R2),
        get_VP_rest_0(VP, advs({adverb(A)}), verbs({verb(V)}, V), V, "", "predicator", R2, R3),
        get_de_0(R3, nil),
        Mods == Term<SyntList>(
                    {prep_attribute("", one_np(participle_np(VP, function("Preposition Object"))), "的")}),
    };
    // 對於 教育 的 規劃: "the plan for education".
    rules.rule("owners, 對於 or 對 ... 的 before 規劃 or 設想") = {
        Role == "subject",
        member1_2(P, {"對於", "對"}),
        is_preposition(P, _),
        member1_2(K, {"規劃", "設想"}),
        is_noun(K, _),
        searchkeystr_0(Words, K, Front, Rest),
        searchkeystr1_0(Front, "的", Before, Between),
        adjs_c_0(Mods2, Between, nil),
        searchkeystr1_0(Before, P, X1, X2),
        nps_0(L2, _, "Preposition Object", X2, nil),
        nps_0(L1, _, "Preposition Object", X1, nil),
        Mods == list({prep_attribute(P, L2, ""), prep_attribute("", L1, "的")}, Mods2),
    };
}

// Three kinds of rule are mixed here: stops, which give no attributes; rules that skip a word and
// let adjs_0 read on, such as 本 批 and 家; and rules that build an attribute themselves. Check Rest
// before changing one, because it shows whether the key word is kept for the next reader or
// dropped.
void add_words_and_stops(Rules<adjs_0> rules) {
    // In the range rule, 10公斤 splits into Token 10, which must be a number, and Unit 公斤; the head
    // read before the - must end in that same unit. The 沒有 rule needs words that do not open with
    // a verb, so 沒有 參加 is left to the relative rule for 沒有. For 個, np_0 only looks ahead for the
    // head, whose English decides the article.
    auto [Mods, Role, Words, Rest] = rules.arguments();
    TextVar W1, W2, K, H, E, A, Token, Unit, W;
    SenlistVar T, T1, T2, R, Before, After;
    SyntListVar Mods2;
    SyntVar NP;

    // W2 is dropped, and W1 moves up against T2. phrase_end_0 guards this: if a noun followed W2,
    // as in 產品 各種 質量, W2 would belong to that noun and must not be lost.
    rules.rule("a noun before a word ending in 類 or 種") = {
        Words == cons(single(W1), cons(single(W2), T2)),
        is_noun(W1, _),
        is_adjective(W2, _),
        phrase_end_0(T2),
        member1_2(K, {"類", "種"}),
        text_join(_, K, W2),
        Mods == nil,
        Rest == cons(single(W1), T2),
        commit,
    };
    // The second 一邊, after a comma, is required, so a lone 一邊 meaning "one side" does not trigger
    // the stop. The search results are thrown away.
    rules.rule("a subject before 一邊 ..., 一邊") = {
        Role == "subject",
        Words == plain_words({_, "一邊"}, T2),
        searchkey1_0(T2, ",一邊", _, _),
        Mods == nil,
        Rest == Words,
    };
    // 死者 的 親屬: "the relatives of the dead".
    rules.rule("a person phrase before 親屬 or 家人") = {
        member_0(Role, {"subject", "cls_subject"}),
        member1_2(K, {"親屬", "家人"}),
        is_noun(K, _),
        searchkeystr1_0(Words, K, Before, After),
        np_0(NP, "Preposition Object", H, Before, R),
        has_noun_letter(H, 'u'),
        R == nil,
        Mods == Term<SyntList>({of_item(one_np(NP))}),
        Rest == cons(single(K), After),
    };
    // For 本 批 產品, adjs_0 starts at 產品 with the same Role, and its Mods go out unchanged. The
    // commit waits until a head noun has been found in Rest.
    rules.rule("本 批 skipped") = {
        Words == plain_words({"本", "批"}, T2),
        adjs_0(Mods, Role, T2, Rest),
        noun_0(_, Rest, _),
        commit,
    };
    // 一定 can mean "certain" before a noun or "surely" before a verb. Left in Rest after the head,
    // it can be read the second way.
    rules.rule("a noun before 一定") = {
        Words == plain_words({W1, "一定"}, _),
        is_noun(W1, _),
        Mods == nil,
        Rest == Words,
    };
    // get_adverb_0 moves past an adverb just for the test that a noun or adjective comes next.
    // adjs_0 then starts from T1 and not from R, so that adverb is not lost.
    rules.rule("家 skipped before an object") = {
        Role == "object",
        begins(Words, {"家"}, T1),
        get_adverb_0(_, T1, R),
        noun_or_adj_0(R),
        adjs_0(Mods, "object", T1, Rest),
    };
    // 5-10公斤 的 魚: the range as one attribute; both ends share the unit.
    rules.rule("a range of amounts joined by -") = {
        is_noun("-", _),
        searchkeystr1_0(Words, "-", Before, After),
        After == cons(single(W), T),
        has_noun_letter(W, 'q'),
        first_token(W, Token, Unit),
        text_int(Token, _),
        np_0(NP, "object", H, Before, R),
        R == nil,
        text_join(_, Unit, H),
        adjs_c_0(Mods2, T, Rest),
        Mods == cons(of_item(one_np(
                         phrase(phrase_list({NP, noun("-"), noun(W)}), function("Preposition Object")))),
                     Mods2),
    };
    // 沒有 人: "no one"; "no" is marked as a determiner, once, however often the parser comes back
    // to the same words.
    rules.rule("沒有 before no verb as no") = {
        Role == "subject",
        begins(Words, {"沒有"}, T1),
        !verb_0(_, T1, _),
        add_last_new(adj_property0("no", "f")),
        adjs_0(Mods2, "subject", T1, Rest),
        Mods == cons(adj_item("no"), Mods2),
    };
    // Unlike the stops, this gives no reading: it ends in refuse() with Mods and Rest unbound. 越來越
    // 重要 的 問題 gets past it, because 的 is the third word.
    rules.rule("越來越 without 的") = {
        Words == cons(single("越來越"), cons(_, T2)),
        !begins(T2, {"的"}, _),
        refuse(),
    };
    // The commit stands before Mods is bound, so once the two words match, the choice is made even
    // if Mods is already given and is not nil.
    rules.rule("a noun before 就") = {
        Words == plain_words({W1, "就"}, _),
        has_noun_letter(W1, 'l'),
        commit,
        Mods == nil,
        Rest == Words,
    };
    // In 加強 對 市場, 加強 is kept as the head and the preposition stays in Rest, to open a phrase of
    // its own.
    rules.rule("加強 before a preposition") = {
        Words == plain_words({W1, W2}, _),
        member_0(W1, {"加強"}),
        is_preposition(W2, _),
        commit,
        Mods == nil,
        Rest == Words,
    };
    // These three words can be nouns or verbs. The stop offers the reading in which W1 is their
    // subject; with no commit, W1 as their attribute remains possible.
    rules.rule("a subject before 要求, 準備 or 安排") = {
        Role == "subject",
        Words == plain_words({W1, W2}, _),
        member_0(W2, {"要求", "準備", "安排"}),
        is_noun(W1, _),
        Mods == nil,
        Rest == Words,
    };
    // In 市場 發展 迅速, 市場 is kept as the head, and both 發展 and the adjective are left to be read as
    // what is said of it.
    rules.rule("a subject before 發展 and an adjective") = {
        Role == "subject",
        Words == plain_words({W1, "發展", W2}, _),
        has_noun_letter(W1, 'l'),
        is_adjective(W2, _),
        Mods == nil,
        Rest == Words,
    };
    // 個 蘋果: "an apple"; the noun phrase stays in the words.
    rules.rule("個 as an article") = {
        begins(Words, {"個"}, T1),
        np_0(_, "object", H, T1, _),
        is_noun(H, E),
        get_article(E, A),
        Mods == Term<SyntList>({adj_item(A)}),
        Rest == T1,
        commit,
    };
    // In 公司 緊急 召開 會議, 緊急 goes with the verb and not with a noun. verb_0 just checks that a verb
    // follows; what it reads is not used.
    rules.rule("a noun before 緊急 and a verb") = {
        Words == plain_words({W1, "緊急"}, T2),
        has_noun_letter(W1, 'l'),
        verb_0(_, T2, _),
        Mods == nil,
        Rest == Words,
    };
}

}  // namespace

// Both calls add to the adjs_0 rules, which several rules here call again on a shorter stretch.
// The words after 本 批 or 家 can therefore be read by a rule from either group.
void add_adjs_relatives_and_stops(Rules<adjs_0> rules) {
    add_relatives_and_frames(rules);
    add_words_and_stops(rules);
}

}  // namespace talmo::parser::bCEP4
