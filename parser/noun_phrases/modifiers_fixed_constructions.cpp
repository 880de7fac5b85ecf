// Modifier rules before a head noun by role: fixed constructions that become English
// prepositional phrases or relative attributes, and function words or titles turned into English
// attributes.
#include "parser/noun_phrases/modifier_items.h"

namespace talmo::parser::bCEP4 {
namespace {

// A noun phrase without modifiers; the word is both the noun and what the empty modifier list
// refers to.
Term<Synt> plain_np(const Term<Text>& word) { return noun_node(nil, word, word); }

// 手持 武器 的: "who hold weapons".
Term<Synt> holding_item(const Term<Synt>& objects) {
    // The subject is an empty noun-phrase list because the head noun itself does the holding. Both
    // 手持 rules build their clause here, so they give the same tree for the same objects.
    return relative_item(
        "who",
        modify("Noun"),
        np2s(nil, function("cls_subject")),
        phrase(vp1(advs(nil), plain_verb_group("手持"), objects, adverbial(nil)), function("predicator")));
}

// The order in Mods need not be the order of the input. For 公司 在 北京 的 職員, the owner 公司 is read
// first, but the place is put first in Mods and the owner second. The same holds for 在國內. The
// constructions with an open stretch in the middle test the vocabulary or the role before they
// search, so that most words fail early.
void add_prepositional_constructions(Rules<adjs_0> rules) {
    auto [Mods, Role, Words, Rest] = rules.arguments();
    TextVar W1, W2, V, H, H1, H2, K, KK, P, X;
    SenlistVar T1, T2, R, R1, R2, Before, After, Mid, Between, Front, VW, After2;
    SyntListVar Mods2;
    SyntVar L, NP, NP1, NP2, VP;

    // Either separator leaves 交流 as the head noun. Without a commit, the later rules remain open
    // if the caller cannot use the empty answer.
    rules.rule("交流 before a comma") = {
        Words == plain_words({"交流", W2}, _),
        member_0(W2, {",", "^"}),
        Mods == nil,
        Rest == Words,
    };
    // The verb after 重視 is read only as a test, and one with letter e is refused. W1 stays at the
    // front of Rest as the head, and 重視 remains behind it, so no word is lost to the verb phrase.
    rules.rule("a subject before 重視 and a verb") = {
        Role == "subject",
        Words == plain_words({W1, "重視"}, T2),
        is_noun(W1, _),
        verb_0(V, T2, _),
        !has_letter("verb", V, 'e'),
        Mods == nil,
        Rest == Words,
    };
    // 他 就 走 了: 就 is dropped between the subject and its verb.
    rules.rule("a subject, 就 and a verb") = {
        Role == "subject",
        Words == plain_words({W1, "就"}, T2),
        is_noun(W1, _),
        verb_0(_, T2, _),
        Mods == nil,
        Rest == cons(single(W1), T2),
    };
    // 以 美國 為首 的 聯軍: "the allied forces headed by America".
    rules.rule("以 ... 為首的") = {
        begins(Words, {"以"}, T1),
        is_verb("為首", _),
        searchkey1_0(T1, "為首的", Before, After),
        nps_0(L, _, "Preposition Object", Before, nil),
        adjs_0(Mods2, Role, After, Rest),
        Mods == cons(prep_attribute("headed by", L, "的"), Mods2),
    };
    // W2 needs both letters, l and m. It becomes the object of the verb 援 inside a participle
    // phrase, and that phrase is the attribute. For 援 非洲 物資, Rest is 物資, and the closing 的 is
    // added without being in the input.
    rules.rule("援 and a place") = {
        Words == plain_words({"援", W2}, T2),
        has_noun_letter(W2, 'l'),
        has_noun_letter(W2, 'm'),
        adjs_c_0(Mods2, T2, Rest),
        Mods == cons(prep_attribute("",
                                    one_np(participle_np(
                                        phrase(vp1(advs(nil),
                                                   verbs({verb("援")}, "援"),
                                                   np2s({bare_noun_phrase(W2, "object")}, function("object")),
                                                   adverbial(nil)),
                                               function("predicator")),
                                        function("Preposition Object"))),
                                    "的"),
                     Mods2),
    };
    // 公司 在 北京 的 職員: "the company's staff in Beijing".
    rules.rule("an owner, 在 a place 的") = {
        Role == "subject",
        is_preposition("在", _),
        is_void("的", _),
        searchkeystr1_0(Words, "在", Before, Mid),
        searchkeystr1_0(Mid, "的", Between, Rest),
        noun_0(H, Rest, After),
        !has_noun_letter(H, 'm'),
        !preposition0_0("suf", _, After, _),
        np_0(NP1, "Preposition Object", H1, Before, R1),
        !has_noun_letter(H1, 'l'),
        R1 == nil,
        np_0(NP2, "Preposition Object", H2, Between, R2),
        has_noun_letter(H2, 'm'),
        R2 == nil,
        Mods == Term<SyntList>({prep_attribute("在", one_np(NP2), ""), of_item(one_np(NP1))}),
    };
    // The search uses the joined text, such as 在國內, but the tree takes it apart again into the
    // preposition 在 and the noun 國內. For 公司 在國內 市場, Before is 公司 and After is 市場, so Mods holds
    // the place and then the owner. The modifiers of After are read outside once, so they can
    // still be read another way while the division stays fixed.
    rules.rule("an owner 在國內, 在國外 or 在境外") = {
        Role == "subject",
        once({
            is_preposition("在", _),
            member1_2(K, {"國內", "國外", "境外"}),
            is_noun(K, _),
            noun_or_adj_0(Words),
            text_join("在", K, KK),
            searchkeystr1_0(Words, KK, Before, After),
            np_0(NP, "Preposition Object", _, Before, nil),
        }),
        adjs_c_0(Mods2, After, Rest),
        Mods == list({prep_attribute("在", one_np(plain_np(K)), ""), of_item(one_np(NP))}, Mods2),
    };
    // 原定 今天 宣布 的 結果: "the result that was to be announced today".
    rules.rule("原定 ... 宣布 ... 結果") = {
        Role == "subject",
        Words == cons(single(W1), _),
        !ph_parsing_flag(),
        once({
            member_0(W1, {"原定", "定"}),
            member1_2(K, {"結果", "決定"}),
            is_noun(K, _),
            member1_2(V, {"宣布", "公佈"}),
            is_verb(V, _),
            searchkeystr_0(Words, K, Front, Rest),
            searchkeystr1_0(Front, V, Before, Between),
            adjs_c_0(Mods2, Between, nil),
            join_lists<Sen>(Before, plain_words({V}, nil), VW),
            adv_VP_0(VP, "", _, "predicator", VW, nil),
        }),
        Mods == cons(adj_ph(sub_clause(conjunction(""), modify(K), no_subject(), VP, preposition("的")),
                            modify(K)),
                     Mods2),
    };
    // 桌子 上 的 書: "the book on the table".
    rules.rule("a noun phrase and 上 or 中") = {
        Role == "Preposition Object",
        member1_2(P, {"上", "中"}),
        is_preposition(P, _),
        searchkeystr1_0(Words, P, Before, After),
        de_or_adj1(After, After2),
        np_0(NP, "Preposition Object", _, Before, nil),
        adjs_0(Mods2, "Preposition Object", After2, Rest),
        Mods == cons(prep_attribute("", one_np(NP), P), Mods2),
    };
    // 所有 is accepted without a look at the vocabulary or at the head noun. For 所有 大 公司, the
    // recursion reads 大 公司 with the same role, and 所有 goes in front of what it finds.
    rules.rule("所有 before an object of a preposition") = {
        Role == "Preposition Object",
        begins(Words, {"所有"}, T1),
        adjs_0(Mods2, "Preposition Object", T1, Rest),
        Mods == cons(adj_item("所有"), Mods2),
    };
    // X is only looked at: the recursion starts at T1, so 可能 or 成功 is read again and may become a
    // further modifier or stay in Rest as the head. 這一 is kept as one item in both cases.
    rules.rule("這一 before 可能 or 成功") = {
        begins(Words, {"這一"}, T1),
        handle_word_0(X, T1, _),
        member_0(X, {"可能", "成功"}),
        adjs_0(Mods2, Role, T1, Rest),
        Mods == cons(adj_item("這一"), Mods2),
    };
}

// A clause is built in one of two ways. relative_item fixes its form in the rule itself.
// adj_clause_constraint_0 chooses the form from the words in Rest, so adjs_c_0 must run before it:
// until then Rest does not yet start at the head noun. Where a subject or object is parsed, its
// head H is tested against the verb before the modifiers after 的 are read.
void add_relative_constructions(Rules<adjs_0> rules) {
    auto [Mods, Role, Words, Rest] = rules.arguments();
    TextVar W1, H, E, N, X;
    SenlistVar T1, T2, T3, R, Before, After, Between;
    SyntListVar Mods2, Adjs;
    SyntVar L, VP, Item;

    // 得到 的 支持: "the support that is received".
    rules.rule("得到 的") = {
        Role == "subject",
        Words == plain_words({"得到", "的"}, T2),
        adjs_c_0(Mods2, T2, Rest),
        Mods ==
            cons(relative_item(
                     "",
                     modify("Noun"),
                     np2s(nil, function("cls_subject")),
                     phrase(passive_voice(
                                auxiliary("是"), advs(nil), verbs({verb("得到")}, "得到"), adverbial(nil)),
                            function("predicator"))),
                 Mods2),
    };
    // 解決 問題 的 辦法: "a way to solve the problem", as the relative construction chooses.
    rules.rule("a verb phrase 的 before the object of a preposition") = {
        Role == "Preposition Object",
        Words == cons(single(W1), T1),
        !ph_parsing_flag(),
        is_verb(W1, _),
        !member_0(W1, {"所有", "改進", "為"}),
        searchkeystr1_0(T1, "的", Between, After),
        adj_de_cons(W1, Between),
        get_VP_rest_0(VP, advs(nil), verbs({verb(W1)}, W1), W1, "", "predicator", Between, nil),
        adjs_c_0(Mods2, After, Rest),
        adj_clause_constraint_0(
            sub_clause(conjunction(""), modify("Noun"), no_subject(), VP, preposition("的")), Rest, Item),
        Mods == cons(Item, Mods2),
    };
    // 他們 掌握 的 技術: "the technology that they master".
    rules.rule("a subject and 掌握的") = {
        Role == "subject",
        is_verb("掌握", _),
        searchkeystr1_0(Words, "掌握的", Before, After),
        nps_0(L, H, "subject", Before, nil),
        subject_constraint_0(H, "掌握"),
        adjs_c_0(Mods2, After, Rest),
        Mods == cons(relative_item("",
                                   modify("Noun"),
                                   L,
                                   phrase(vp0(advs(nil), verbs({verb("掌握")}, "掌握"), adverbial(nil)),
                                          function("cls_predicator"))),
                     Mods2),
    };
    // The adjective stands before 手持 but qualifies the noun after 的, not the thing held. For 年輕 手持
    // 武器 的 士兵, Between is 武器 and Rest is 士兵; Mods holds the clause first and 年輕 second.
    rules.rule("an adjective, 手持 ... 的") = {
        Role == "subject",
        Words == plain_words({W1, "手持"}, T2),
        is_adjective(W1, _),
        is_void("的", _),
        searchkeystr1_0(T2, "的", Between, After),
        nps_0(L, H, "object", Between, nil),
        verb_object_constraint_0("手持", H),
        adjs_c_0(Mods2, After, Rest),
        Mods == list({holding_item(L), adj_item(W1)}, Mods2),
    };
    // The same construction with 手持 as the first word: 手持 武器 的 士兵 gives the clause alone and Rest
    // 士兵. The object must fill the stretch up to 的, and its head H must be a noun that 手持 can
    // take.
    rules.rule("手持 ... 的") = {
        Role == "subject",
        begins(Words, {"手持"}, T1),
        is_void("的", _),
        searchkeystr1_0(T1, "的", Between, After),
        nps_0(L, H, "object", Between, nil),
        verb_object_constraint_0("手持", H),
        adjs_c_0(Mods2, After, Rest),
        Mods == cons(holding_item(L), Mods2),
    };
    // 可能 是 錯誤 的 消息: "news that may be wrong".
    rules.rule("可能 是 ... 的") = {
        Role == "subject",
        Words == plain_words({W1, "是"}, T2),
        member_0(W1, {"可能"}),
        searchkeystr1_0(T2, "的", Between, After),
        get_pre_adj_0(Adjs, _, Between, nil),
        adjs_c_0(Mods2, After, Rest),
        Mods == cons(relative_item("that",
                                   modify("Noun"),
                                   no_subject(),
                                   phrase(vp_pd(advs(nil),
                                                verbs({auxiliary(W1), advs(nil), verb("是")}, "是"),
                                                {predicative(adjs(Adjs, function("predicative")))},
                                                adverbial(nil)),
                                          function("predicator"))),
                     Mods2),
    };
    // 你 誰: the noun before 誰 is always the head.
    rules.rule("a noun before 誰") = {
        Words == plain_words({W1, "誰"}, _),
        is_noun(W1, _),
        commit,
        Mods == nil,
        Rest == Words,
    };
}

// Several of these items hold English text instead of a Chinese word: E comes from the vocabulary
// or from the pairs in the rule. For that reason the title mark is also added for the English
// text. It must be exactly the text in the item, which is why the title moved in front of a noun
// is marked as E2, with its leading space, and not as E. A rule that ends in Words == cons(_,
// Rest) uses up one word and has only looked at the second, which stays as the head.
void add_english_attributes(Rules<adjs_0> rules) {
    auto [Mods, Role, Words, Rest] = rules.arguments();
    TextVar W1, W2, E, E2, N, X;
    SenlistVar T1, T2, R, Before;
    SyntVar L;

    // W1 goes into Mods by its English, and W2 stays at the front of Rest as the head. W2 is known
    // here by its letter o, and only for a subject; the later rule for title words uses is_title_0
    // and has no condition on the role.
    rules.rule("a function word before a title") = {
        Role == "subject",
        Words == plain_words({W1, W2}, _),
        is_void(W1, E),
        has_noun_letter(W2, 'o'),
        Mods == Term<SyntList>({adj_item(E)}),
        Words == cons(_, Rest),
    };
    // Tried again and again over the same words, it marks the title once, not at every try.
    rules.rule("a title before a function word") = {
        Role == "subject",
        Words == plain_words({W1, W2}, _),
        is_void(W2, _),
        replaced_by_dic_0("noun", W1, 'o', {"代表"}),
        is_noun(W1, E),
        add_last_new(noun_property0(E, "o")),
        Mods == Term<SyntList>({adj_item(E)}),
        Words == cons(_, Rest),
    };
    // 公司 總裁: the title moves in front of the noun, marked as a title.
    // Tried again and again over the same words, it marks the title once, not at every try.
    rules.rule("a noun and the title after it") = {
        noun_0(N, Words, R),
        R == cons(single(X), T2),
        is_title_0(X),
        has_noun_letter(N, 'l'),
        !has_noun_letter(N, 'm'),
        is_noun(X, E),
        text_join(" ", E, E2),
        add_last_new(noun_property0(E2, "o")),
        Mods == Term<SyntList>({adj_item(E2, {adverb("")})}),
        Rest == cons(single(N), T2),
    };
    // 我們 每人: "each of us".
    rules.rule("a pronoun before 每人") = {
        Words == plain_words({W1, "每人"}, _),
        member0(W1, E, {{"他們", "them"}, {"她們", "them"}, {"我們", "us"}, {"你們", "you"}}),
        commit,
        Mods == Term<SyntList>({prep_attribute("", one_np(noun_node(nil, E, E)), "的")}),
        Words == cons(_, Rest),
    };
    // 大家 is dropped, so the result is the same as without it: for 我們 大家 每人, Mods has "us" closed
    // by 的 and Rest begins with 每人. Two words have to be taken off here; with only one, 大家 would
    // be left as the head.
    rules.rule("a pronoun before 大家 每人") = {
        Words == plain_words({W1, "大家", "每人"}, _),
        member0(W1, E, {{"他們", "them"}, {"她們", "them"}, {"我們", "us"}, {"你們", "you"}}),
        commit,
        Mods == Term<SyntList>({prep_attribute("", one_np(noun_node(nil, E, E)), "的")}),
        Words == cons(_, cons(_, Rest)),
    };
    // This rule applies in every role. 請 is kept out because it would otherwise qualify the title
    // after it whenever it is listed as a function word.
    rules.rule("a function word before a title word") = {
        Words == plain_words({W1, W2}, _),
        is_title_0(W2),
        is_void(W1, E),
        W1 != "請",
        Mods == Term<SyntList>({adj_item(E, {adverb("")})}),
        Words == cons(_, Rest),
    };
    // 與 環境 有關 的 問題: "problems related to the environment".
    rules.rule("noun phrases and 有關") = {
        is_adjective("有關", _),
        searchkeystr1_0(Words, "有關", Before, Rest),
        nps_0(L, _, "Preposition Object", Before, nil),
        Mods == Term<SyntList>({prep_attribute("", L, "的"), adj_item("有關")}),
    };
    // 美國 對 台 軍售: "American arms sales to Taiwan".
    rules.rule("an owner, 對 a noun and 軍售") = {
        Role == "subject",
        Words == plain_words({W1, "對", W2, "軍售"}, _),
        is_noun(W1, _),
        is_noun(W2, _),
        Mods == Term<SyntList>({prep_attribute("to", one_np(noun_node(nil, W2, W2)), ""),
                                prep_attribute("", one_np(noun_node(nil, W1, W1)), "的")}),
        Words == list({_, _, _}, Rest),
    };
}

}  // namespace

// The three groups share one rule set and are tried in this order. The second ends with the stop
// for a noun before 誰, which commits, so the English attributes are not tried on such words. A new
// rule for them would have to stand above that stop.
void add_adjs_second_rules(Rules<adjs_0> rules) {
    add_prepositional_constructions(rules);
    add_relative_constructions(rules);
    add_english_attributes(rules);
}

}  // namespace talmo::parser::bCEP4
