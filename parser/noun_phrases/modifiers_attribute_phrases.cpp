// Modifier rules before a head noun by role, continued: 被稱為 relatives, attributes with fixed
// English ("to", "such as", "between"), single attribute words, stops, and the general
// prepositional attribute closed by 的 or a postposition.
#include "parser/noun_phrases/modifier_items.h"

namespace talmo::parser::bCEP4 {
namespace {

// A stop answers with no modifiers and Rest equal to Words, which makes the first word the head
// noun. Where a stop commits, the rules after it, in this group and in later ones, are not tried
// on those words. An attribute rule that has to win over a stop therefore belongs above it.
void add_relatives_and_stops(Rules<adjs_0> rules) {
    auto [Mods, Role, Words, Rest] = rules.arguments();
    TextVar W1, W2, K, V, E, W;
    SenlistVar T1, T2, Between, After, Front, F1, Agent, Target;
    SyntListVar Mods2;
    SyntVar VP, Item, L1, L2;

    // 被稱為 "大腦" 的 電腦: "the computer that is called the brain".
    rules.rule("被稱為 ... 的") = {
        Role == "subject",
        Words == cons(single(W1), T1),
        !ph_parsing_flag(),
        is_verb(W1, _),
        member_0(W1, {"被稱為"}),
        once({
            is_void("的", _),
            searchkeystr1_0(T1, "的", Between, After),
            get_VP_rest_0(VP, advs(nil), plain_verb_group(W1), W1, "", "predicator", Between, nil),
        }),
        adjs_c_0(Mods2, After, Rest),
        adj_clause_constraint_0(
            sub_clause(
                conjunction(""), modify("Noun"), np2s(nil, function("cls_subject")), VP, preposition("的")),
            Rest,
            Item),
        Mods == cons(Item, Mods2),
    };
    // 他 對 我們 的 影響: "his influence on us".
    rules.rule("an agent, 對 a target 的 before 影響, 作用 or 效果") = {
        once({
            !begins(Words, {"其", "對"}, _),
            member_0(Role, {"subject", "cls_subject"}),
            is_preposition("對", _),
            member1_2(K, {"影響", "作用", "效果"}),
            searchkeystr_0(Words, K, Front, Rest),
            searchkeystr1_0(Front, "的", F1, Between),
            adjs_c_0(Mods2, Between, nil),
            searchkeystr1_0(F1, "對", Agent, Target),
            nps_0(L1, _, "Preposition Object", Target, nil),
        }),
        nps_0(L2, _, "Preposition Object", Agent, nil),
        Mods == list({prep_attribute("to", L1, ""), prep_attribute("", L2, "的")}, Mods2),
    };
    // The recursion starts at 被稱為 itself and asks for the role "subject", which the 被稱為 rule
    // requires. For 這個 被稱為 "大腦" 的 電腦, Mods2 gets the relative clause, Rest is 電腦, and 這個 is put in
    // front of the clause.
    rules.rule("這個, 那個 or 一個 before 被稱為") = {
        Role == "subject",
        Words == cons(single(W1), T1),
        member_0(W1, {"這個", "那個", "一個"}),
        verb_0(V, T1, _),
        member_0(V, {"被稱為"}),
        adjs_0(Mods2, "subject", T1, Rest),
        Mods == cons(adj_item(W1), Mods2),
    };
    // null_adjs_cond decides on the first two words alone, so a list of one word does not match
    // and goes on to the later rules.
    rules.rule("a head noun before a verb, a conjunction or a preposition") = {
        Words == plain_words({W1, W2}, _),
        null_adjs_cond(W1, W2),
        commit,
        Mods == nil,
        Rest == Words,
    };
    // For 公司 都會 the noun stays at the front of Rest as the head, and 都會 stays behind it for the
    // verb phrase. The commit keeps later rules from taking 公司 as an attribute.
    rules.rule("a noun before 都會") = {
        Words == cons(single(W1), T1),
        is_noun(W1, _),
        handle_word_0("都會", T1, _),
        commit,
        Mods == nil,
        Rest == Words,
    };
    // W2 has to be an adjective and not a noun as well; otherwise it could itself be the head,
    // with W1 as its attribute. Both words and the comma stay in Rest.
    rules.rule("a noun used as an attribute before a comma") = {
        Words == plain_words({W1, W2, ","}, _),
        is_adjective(W2, _),
        !is_noun(W2, _),
        change_adj(W1, W2),
        commit,
        Mods == nil,
        Rest == Words,
    };
    // The test is on the English of W2, so different Chinese words listed as nouns with "this" or
    // "those" are caught alike. Unlike the three stops above, this one does not commit, and later
    // rules can still be tried if the caller rejects the empty answer.
    rules.rule("a noun before a demonstrative") = {
        Words == plain_words({W1, W2}, _),
        is_noun(W1, _),
        is_noun(W2, E),
        member_0(E, {"this", "that", "these", "those"}),
        Mods == nil,
        Rest == Words,
    };
    // The measure word leaves no trace in Mods: 個 大 公司 gives the same result as 大 公司. Role is
    // passed on unchanged, so the rules bound to a role still apply after the skipped word.
    rules.rule("個 or 件 skipped") = {
        Words == cons(single(W), T1),
        member_0(W, {"個", "件"}),
        adjs_0(Mods, Role, T1, Rest),
    };
}

// Many rules here cut Words at a key and parse the two sides separately. searchkeystr1_0 drops the
// key, while searchkeystr_0 leaves it at the front of the second part; swapping them would lose a
// word or leave one too many. A nil as the last argument of a parse means that the stretch must be
// used up, which rejects a cut at the wrong place.
void add_attribute_words(Rules<adjs_0> rules) {
    auto [Mods, Role, Words, Rest] = rules.arguments();
    TextVar W1, W, A, H, H1, H2, K, C, N;
    SenlistVar T, T2, R1, R2, Before, After, Bracket, Inner, Q, Left, Right;
    SyntListVar Mods2, Items, M, ListItems;
    SyntVar NP, NP1, NP2, L;

    // 聯合國 (UN) 的 決議: the bracketed stretch parsed phrase by phrase beside the noun.
    rules.rule("a noun phrase and a bracketed remark before a noun") = {
        !member_0(Role, {"subject", "Preposition Object"}),
        searchkeystr_0(Words, "(", Before, Bracket),
        np_0(NP, "Preposition Object", _, Before, nil),
        searchkeystr1_0(Bracket, ")", Inner, Rest),
        noun_0(_, Rest, _),
        join_lists<Sen>(Inner, plain_words({")"}, nil), Q),
        closed_stretch_items(Q, Items),
        Mods == Term<SyntList>({of_item(np2s({NP, phrase(phrase_list(Items), function("Preposition Object"))},
                                             function("Preposition Object")))}),
    };
    // 美國, 日本 等 國家: "countries such as America and Japan".
    rules.rule("noun phrases closed by 等") = {
        is_verb("等", _),
        searchkeystr1_0(Words, "等", Before, After),
        nps_0(L, _, "Preposition Object", Before, nil),
        noun_or_adj_0(After),
        adjs_0(Mods2, Role, After, Rest),
        Mods == cons(prep_attribute("such as", L, ""), Mods2),
    };
    // There is no test against the head noun here, unlike in the percentage rule, so a word added
    // to this list may qualify whatever noun follows. The particle is optional: 目前 的 問題 and 目前 問題
    // give the same item.
    rules.rule("a word that only qualifies") = {
        adjective_0(A, Words, R1),
        member_0(A, {"成功",     "過去",     "可能",     "東方",   "國內",   "它",     "它們",   "綜合",
                     "現在",     "存在",     "目前",     "他自己", "她自己", "你自己", "我自己", "他們自己",
                     "她們自己", "我們自己", "你們自己", "我方",   "本地",   "錯誤",   "全世界", "其他"}),
        get_de_0(R1, R2),
        adjs_c_0(Mods2, R2, Rest),
        Mods == cons(adj_item(A), Mods2),
    };
    // 我們 的 工作: the pronoun before 的 always qualifies.
    rules.rule("a pronoun before 的") = {
        Words == plain_words({W1, "的"}, T2),
        member_0(W1, {"你們", "我們", "他們", "她們", "貴公司", "現在", "你", "我", "他", "她", "我公司"}),
        commit,
        adjs_c_0(Mods2, T2, Rest),
        Mods == cons(adj_item(W1), Mods2),
    };
    // text_join runs backwards here: W1 is known and must end in "%", whatever stands before it.
    // For 50% 的 股份 the free part is "50" and H is 股份. The percentage must also be in the
    // vocabulary as an adjective.
    rules.rule("a percentage before 的") = {
        Words == plain_words({W1, "的"}, T2),
        text_join(_, "%", W1),
        is_adjective(W1, _),
        adjs_c_0(Mods2, T2, Rest),
        check_noun_0(H, Rest, _),
        adj_noun_constraint_0(W1, H),
        Mods == cons(adj_item(W1), Mods2),
    };
    // 中國 和 美國 的 關係: "the relations between China and America".
    rules.rule("two or more owners before 關係 or 交往") = {
        Role == "subject",
        member1_2(K, {"關係", "交往"}),
        is_noun(K, _),
        searchkeystr1_0(Words, "的", Before, After),
        nps_0(L, H, "Preposition Object", Before, nil),
        has_noun_letter(H, 'l'),
        L == np2s(list<SyntList>({_, _}, _), _),
        adjs_c_0(Mods2, After, Rest),
        begins(Rest, {K}, _),
        Mods == cons(prep_attribute("between", L, ""), Mods2),
    };
    // The same K must occur twice before 的: as the head after the modifiers M, and again after the
    // single word W. From M 事務所 W 事務所 的 the rule builds M 事務所 ( W 事務所 ) as one attribute. The
    // brackets are not in the input; the two comma nodes add them.
    rules.rule("an office and its bracketed name") = {
        member1_2(K, {"事務所"}),
        is_noun(K, _),
        Role != "Preposition Object",
        searchkeystr1_0(Words, "的", Before, After),
        adjs_c_0(M, Before, R1),
        noun_0(K, R1, R2),
        R2 == plain_words({W, K}, nil),
        adjs_0(Mods2, Role, After, Rest),
        Mods ==
            cons(prep_attribute(
                     "",
                     one_np(phrase(
                         phrase_list(
                             {noun_node(M, K, K), comma("("), noun_node({adj_item(W)}, K, K), comma(")")}),
                         function("object"))),
                     "的"),
                 Mods2),
    };
    // 北京 和 上海 的 學生: both owners are places.
    rules.rule("two places joined before 的") = {
        Role == "subject",
        member1_2(C, {"和", "與", "以及"}),
        is_conj(C, _),
        searchkeystr1_0(Words, C, Left, Right),
        np_0(NP1, "Preposition Object", H1, Left, nil),
        has_noun_letter(H1, 'm'),
        np_0(NP2, "Preposition Object", H2, Right, R2),
        has_noun_letter(H2, 'm'),
        begins(R2, {"的"}, T),
        noun_or_adj_0(T),
        adjs_c_0(Mods2, T, Rest),
        noun_0(N, Rest, _),
        !has_noun_letter(N, 'm'),
        Mods == cons(prep_attribute("", np2s({NP1, conjunction(C), NP2}, function("subject")), "的"), Mods2),
    };
    // 聯合 stays at the front of After, so it is read again as a modifier and lands in Mods2. For 中國
    // 和 美國 聯合 聲明, the owners are 中國 和 美國 and Rest is 聲明. Because of once, the first division that
    // parses is kept, with its Rest, and no other is tried later.
    rules.rule("owners before 聯合") = {
        Role == "Preposition Object",
        once({
            is_adjective("聯合", _),
            searchkeystr_0(Words, "聯合", Before, After),
            adjs_c_0(Mods2, After, Rest),
            nps_0(L, _, "Preposition Object", Before, nil),
        }),
        Mods == cons(of_item(L), Mods2),
    };
    // The first once settles on a 組合 that a verb phrase follows; the second divides what stands
    // before it at 的. For 公司 的 新 組合 會, Inner is 公司, After is 新, and Rest begins with 組合 as the
    // head. The owners come before the other modifiers in Mods, as in the input.
    rules.rule("owners before 組合 and a verb phrase") = {
        Role == "subject",
        once({
            member1_2(K, {"組合"}),
            is_noun(K, _),
            searchkeystr_0(Words, K, Before, Rest),
            Rest == cons(single(K), T),
            vp_begin(T),
        }),
        once({
            searchkeystr1_0(Before, "的", Inner, After),
            one_adjs_0(Mods2, After, nil),
            simple_nps_0(L, _, "Preposition Object", Inner, nil),
        }),
        Mods == cons(of_item(L), Mods2),
    };
    // 中國 之 友: "friends of China".
    rules.rule("owners before 之") = {
        is_void("之", _),
        searchkeystr1_0(Words, "之", Before, After),
        !begins(After, {"一"}, _),
        simple_nps_0(L, _, "Preposition Object", Before, nil),
        adjs_0(Mods2, Role, After, Rest),
        Mods == cons(of_item(L), Mods2),
    };
}

// The first rule reads the front stretch as modifiers M, a noun N and perhaps more nouns, and
// adj_prep_phrase must use up what is left, such as a postposition. The two word lists act
// differently. A noun such as 存在 is refused inside once, so another reading can still be found. A
// pronoun such as 我們 is refused after it, so the whole rule fails.
void add_general_attribute(Rules<adjs_0> rules) {
    auto [Mods, Role, Words, Rest] = rules.arguments();
    TextVar W1, W, N, H, K, E1, E2, A, E, S;
    SenlistVar T2, R, R1, R2, R3, Front, After, Before;
    SyntListVar M, More, Mods2;
    SyntVar Item, NP;

    // 桌子 上 的 書, 學校 的 老師: the general attribute closed by 的 or a postposition.
    rules.rule("a prepositional attribute") = {
        Role != "Noun of Preposition",
        once({
            !conjunction_0(_, Words, _),
            !begins(Words, {"它", "的"}, _),
            search_prep_de(Words, Front, After),
            adjs_c_0(M, Front, R1),
            noun_0(N, R1, R2),
            real_adj_no_time(N),
            !member_0(N, {"存在", "姓名", "產生"}),
            nps_rest(More, N, R2, R3),
            adj_prep_phrase(
                np2s(cons(noun_node(M, N, N), More), function("Preposition Object")), Item, R3, nil),
        }),
        !member_0(N, {"你們", "我們", "他們", "她們", "貴公司", "你", "我", "他", "她", "發現", "自己"}),
        adjs_c_0(Mods2, After, Rest),
        Mods == cons(Item, Mods2),
    };
    // W1 must convert to an integer, and a noun must follow 國. For 6 國 會議, the attribute is 6 國
    // and Rest is 會議. The closing 的 is supplied by the rule, since the input has none.
    rules.rule("a number before 國") = {
        Role == "subject",
        Words == plain_words({W1, "國"}, T2),
        text_int(W1, _),
        noun_0(_, T2, _),
        Mods == Term<SyntList>({prep_attribute(
                    "",
                    one_np(phrase(noun_phrase(adjs({adj_item(W1)}, modify("Noun")), noun("國")),
                                  function("Preposition Object"))),
                    "的")}),
        Rest == T2,
    };
    // The answer equals that of the rule without modifiers, but it is reached before the adjective
    // and pair rules of the last group. Only "," counts here, not "^".
    rules.rule("a noun before a comma") = {
        Words == plain_words({W1, ","}, _),
        is_noun(W1, _),
        Mods == nil,
        Rest == Words,
    };
    // 北京 王 ...: a place before a surname.
    rules.rule("a place phrase before a surname") = {
        Role == "subject",
        is_void(W, _),
        has_letter("void", W, 'N'),
        is_noun(W, _),
        once({
            searchkeystr_0(Words, W, Before, Rest),
            np_0(NP, "Preposition Object", H, Before, nil),
        }),
        has_noun_letter(H, 'm'),
        Mods == Term<SyntList>({prep_attribute("", one_np(NP), "的")}),
    };
    // searchkeystr1_0 drops K, so Rest has to be rebuilt with K in front; without this the head
    // noun would be lost. For 總統 代表 at the end of a phrase, Before is 總統 and Rest is 代表. The whole
    // of Before must be one noun phrase whose head has letter u.
    rules.rule("a person phrase before 代表 or 親屬 at the end") = {
        Role == "Preposition Object",
        !ph_parsing_flag(),
        member1_2(K, {"代表", "親屬"}),
        is_noun(K, _),
        searchkeystr1_0(Words, K, Before, After),
        phrase_end_0(After),
        np0_0(NP, "Preposition Object", H, Before, R),
        has_noun_letter(H, 'u'),
        R == nil,
        Mods == Term<SyntList>({of_item(one_np(NP))}),
        Rest == cons(single(K), After),
    };
    // Two adjectives become one. With W1 勝利號 and W 飛船, the key A is both words with a space
    // between, and E joins their English in the same way. The joined key is new to the vocabulary,
    // so the fact is added for it to be found as an adjective like any other word.
    rules.rule("a 號 name before a vessel or a station") = {
        Words == cons(single(W1), cons(single(W), T2)),
        text_join(_, "號", W1),
        member1_2(S, {"艇", "艦", "船", "機", "站"}),
        text_join(_, S, W),
        is_adjective(W1, E1),
        is_adjective(W, E2),
        format_text(A, "%s %s", {W1, W}),
        format_text(E, "%s %s", {E1, E2}),
        add_last_new(is_adjective(A, E)),
        adjs_c_0(Mods2, T2, Rest),
        Mods == cons(adj_item(A), Mods2),
    };
}

}  // namespace

// The order of the calls is the order of trial. The general attribute comes last because its
// pattern is the widest. A pronoun before 的 is settled with a commit in the second group, so it
// does not reach the general rule.
void add_adjs_second_rules_continued(Rules<adjs_0> rules) {
    add_relatives_and_stops(rules);
    add_attribute_words(rules);
    add_general_attribute(rules);
}

}  // namespace talmo::parser::bCEP4
