// The first modifier rules before a head noun by role: stops that leave the first word to the
// head noun, names joined with their titles into one noun, quotations, framed attributes and
// bracketed ordinals.
#include "parser/noun_phrases/modifier_items.h"

namespace talmo::parser::bCEP4 {
namespace {

// One rule in this file, the one for an owner, 對 a noun and 的, refuses these words as the owner:
// 公司 對 市場 的 看法 can pass, 我們 對 市場 的 看法 cannot. The test is on the whole word.
Term<Strlist> pronouns_and_it() {
    return {"我", "你", "他", "她", "它", "貴方", "我們", "你們", "他們", "她們", "它們"};
}

// A stop answers with no attributes, so the first word of Rest is left to be the head noun. Two of
// them also take a word out, 本身 and 本人; the rest hand Words back unchanged, so the word that
// triggered the stop is still there for whatever reads on after the head.
void add_stops(Rules<adjs_0> rules) {
    // Words is the stretch to read and Role the slot the noun phrase fills; a rule answers through
    // Mods and Rest. In 產品 本身 的 質量, W1 is 產品 and T2 is 的 質量, so Rest becomes 產品 的 質量.
    auto [Mods, Role, Words, Rest] = rules.arguments();
    TextVar W1, W2, W3, W4, N;
    SenlistVar T2, T4, Before, After;

    // 產品 本身 的 質量: 本身 is dropped and 產品 heads the phrase.
    rules.rule("a noun before 本身") = {
        Words == plain_words({W1, "本身"}, T2),
        is_noun(W1, _),
        Mods == nil,
        Rest == cons(single(W1), T2),
    };
    // Keeps W1 from being taken as an attribute of W2. The demonstratives are barred because they
    // would point to W2 and are no subject of their own. The pair must also pass
    // subject_constraint_0, and noCcond_0 looks at W2 together with the words after it.
    rules.rule("a subject noun before a noun of letter C") = {
        Role == "subject",
        Words == plain_words({W1, W2}, T2),
        is_noun(W1, _),
        has_noun_letter(W2, 'C'),
        !member_0(W1, {"這個", "這", "那"}),
        subject_constraint_0(W1, W2),
        noCcond_0(W2, T2),
        Mods == nil,
        Rest == Words,
    };
    // The same stop for the shape A 和 B C: the noun of letter C is now the fourth word, so
    // noCcond_0 gets W4 and the words from the fifth on.
    rules.rule("two joined subject nouns before a noun of letter C") = {
        Role == "subject",
        Words == plain_words({W1, W2, W3, W4}, T4),
        is_conj(W2, _),
        has_noun_letter(W4, 'C'),
        is_noun(W1, _),
        is_noun(W3, _),
        noCcond_0(W4, T4),
        Mods == nil,
        Rest == Words,
    };
    // noun_0 must use up Before completely, so nothing may stand between the person and 本人. 部長 本人
    // 出席 gives Before 部長 and After 出席, and Rest is 部長 出席. The commit comes last, so a failed test
    // on the noun leaves the other rules open.
    rules.rule("本人 after a person") = {
        is_noun("本人", _),
        searchkeystr1_0(Words, "本人", Before, After),
        noun_0(N, Before, nil),
        has_noun_letter(N, 'u'),
        join_lists<Sen>(Before, After, Rest),
        Mods == nil,
        commit,
    };
    // 需要 can be a noun, "need", or a verb. This stop gives the verb reading its chance, with W1 as
    // the subject and 需要 still in Rest.
    rules.rule("a subject before 需要") = {
        Role == "subject",
        Words == plain_words({W1, W2}, _),
        has_noun_letter(W1, 'l'),
        member_0(W2, {"需要"}),
        Mods == nil,
        Rest == Words,
    };
    // 你 什麼 時候: the noun before 什麼 is always the head.
    rules.rule("a noun before 什麼") = {
        Words == plain_words({W1, "什麼"}, _),
        is_noun(W1, _),
        commit,
        Mods == nil,
        Rest == Words,
    };
    rules.rule("a person before 穿著") = {
        Role == "subject",
        Words == plain_words({W1, "穿著"}, _),
        has_noun_letter(W1, 'u'),
        Mods == nil,
        Rest == Words,
    };
    rules.rule("a person before 衣著") = {
        Role == "subject",
        Words == plain_words({W1, "衣著"}, _),
        has_noun_letter(W1, 'u'),
        Mods == nil,
        Rest == Words,
    };
    // W1 needs both letters, and Role is not tested. 代表 is "represent" or "representative"; with
    // no commit here, a later rule may still make W1 an attribute of the noun.
    rules.rule("a noun before 代表") = {
        Words == plain_words({W1, "代表"}, _),
        has_noun_letter(W1, 'l'),
        has_noun_letter(W1, 'n'),
        Mods == nil,
        Rest == Words,
    };
    // With 的 next, as in 賽 前 的 訓練, the rule fails and 賽 前 is left to the rules that build
    // attributes. If nothing follows 前, the stop applies.
    rules.rule("賽 前 without 的") = {
        Words == plain_words({"賽", "前"}, T2),
        !begins(T2, {"的"}, _),
        Mods == nil,
        Rest == Words,
    };
}

// The three title rules make a noun while parsing: they store is_noun and noun_property0 facts for
// the joined key, then put that key into Rest as one word. Later goals can look it up like a
// dictionary noun, so both facts have to be in place before Rest is read. 王 教授 出席 leaves Rest as
// "教授 王" and 出席. The key holds a space and has the title first, in the order of the English.
void add_names_and_quotations(Rules<adjs_0> rules) {
    // In the full-name rule K starts unbound, so is_noun runs through the nouns and once keeps the
    // first title that fits. For 王 小明 教授 出席, Between is 小明 and After is 出席; an empty Between
    // fails, which leaves 王 教授 to the rule before it. The quotation rule refuses a single quoted
    // word, and puts the marks back round the parsed phrases, since the search took them off.
    auto [Mods, Role, Words, Rest] = rules.arguments();
    TextVar W1, W2, N, N1, N2, E1, E2, C, K, KE, NE, H, HE, Key, Eng;
    SenlistVar T1, T2, R1, R2, Between, After, Before, Inner;
    SyntListVar Mods2, Items, L, M;
    SyntVar NP, S, V;

    // 原 部長 王 ...: "the former minister".
    rules.rule("原 before a title and a name") = {
        Role == "subject",
        begins(Words, {"原"}, T1),
        once({
            adjs_c_0(_, T1, R1),
            noun_0(N1, R1, R2),
            has_noun_letter(N1, 'o'),
            noun_0(N2, R2, _),
            has_noun_letter(N2, 'N'),
        }),
        adjs_0(Mods2, "subject", T1, Rest),
        Mods == cons(adj_item("原"), Mods2),
    };
    // 他 會 把 ...: the subject noun before 會 and 把 is always the head.
    rules.rule("a subject before 會 把 or 會 將") = {
        Role == "subject",
        Words == plain_words({W1, "會", W2}, _),
        is_noun(W1, _),
        member_0(W2, {"把", "將"}),
        commit,
        Mods == nil,
        Rest == Words,
    };
    // 王 教授: one new noun "教授 王", "Professor Wang", found first. Tried again and again over the
    // same words, it adds the joined name once, not at every try.
    rules.rule("a surname and a title") = {
        Words == plain_words({W1, W2}, T2),
        once({
            member_0(Role, {"subject", "object", "Preposition Object", "pd_object"}),
            has_letter("void", W1, 'N'),
            has_noun_letter(W2, 'o'),
            is_noun(W2, E2),
            is_void(W1, E1),
            capitalised(E2, C),
            format_text(Key, "%s %s", {W2, W1}),
            format_text(Eng, "%s %s", {C, E1}),
            add_first_new(is_noun(Key, Eng)),
            add_first_new(noun_property0(Key, "lunN")),
        }),
        Mods == nil,
        Rest == cons(single(Key), T2),
    };
    // 王 小明 教授: the title anywhere after the name in the stretch. Tried again and again over the
    // same words, it adds the joined name once, not at every try.
    rules.rule("a full name and a later title") = {
        Words == cons(single(W1), T1),
        once({
            is_void(W1, _),
            is_noun(K, KE),
            has_noun_letter(K, 'o'),
            searchkeystr1_0(T1, K, Between, After),
            Between != nil,
            noun_0(N, cons(single(W1), Between), nil),
        }),
        is_noun(N, NE),
        capitalised(KE, C),
        format_text(Key, "%s %s", {K, N}),
        format_text(Eng, "%s %s", {C, NE}),
        add_first_new(is_noun(Key, Eng)),
        add_first_new(noun_property0(Key, "lunN")),
        Mods == nil,
        Rest == cons(single(Key), After),
    };
    // "紅樓夢" 研究: the quotation parsed phrase by phrase as one attribute.
    rules.rule("a quotation before a noun") = {
        Words == cons(single(quote_mark), T1),
        once({
            !all({T1 == cons(_, cons(single(quote_mark), _))}),
            member_0(Role, {"Preposition Object", "object"}),
            searchkeystr1_0(T1, quote_mark, Inner, Rest),
            noun_0(_, Rest, _),
            ph_parsing0_0(Inner, Items),
            join_lists<Synt>(cons(noun(quote_mark), Items), {noun(quote_mark)}, L),
        }),
        Mods == Term<SyntList>({adj_ph(np2s({phrase_list(L)}, preposition("的")), preposition("的"))}),
    };
    // 參加 與否 的 問題: "the question whether to take part".
    rules.rule("a clause closed by 與否 的") = {
        Role == "subject",
        once({
            is_conj("與否", _),
            is_void("的", _),
            searchkeystr1_0(Words, "與否的", Before, After),
            adjs_c_0(Mods2, After, Rest),
            noun_0(_, Rest, _),
            nps_0(S, H, "cls_subject", Before, R1),
            vp_0(V, H, _, "predicator", R1, nil),
        }),
        Mods == cons(of_item(one_np(
                         phrase(sub_clause(conjunction("與否"), adverbial(nil), S, V, preposition("的")),
                                function("Preposition Object")))),
                     Mods2),
    };
    // 史密斯 先生: one new noun, the title first, its English as stored. Tried again and again over
    // the same words, it adds the joined name once, not at every try.
    rules.rule("a noun phrase and one of six titles") = {
        Role == "subject",
        once({
            member1_2(K, {"先生", "太太", "夫人", "小姐", "教授", "女士"}),
            is_noun(K, KE),
            searchkeystr1_0(Words, K, Before, After),
            np_0(NP, "subject", H, Before, nil),
            NP == phrase(noun_phrase(adjs(M, _), noun(H)), _),
            is_noun(H, HE),
            has_noun_letter(H, 'u'),
            has_noun_letter(H, 'n'),
        }),
        format_text(Key, "%s %s", {K, H}),
        format_text(Eng, "%s %s", {KE, HE}),
        add_last_new(is_noun(Key, Eng)),
        add_last_new(noun_property0(Key, "lunN")),
        Mods == M,
        Rest == cons(single(Key), After),
    };
}

// A key word cuts Words into parts, and a part passed with nil as its remainder must be read to
// its end, or the rule fails. searchkeystr1_0 takes the key out, while searchkeystr_0 leaves it at
// the head of the last part. So 中國 駐 美國 大使館 gives Before 中國, Between 美國 and Rest 大使館, which still
// holds its head noun.
void add_framed_attributes(Rules<adjs_0> rules) {
    // Several rules bind a key by member1_2 or is_noun first and let the search decide whether it
    // occurs. For 憲法 第十條 第二款, W is 第十條, X is 十條, Before is 憲法 and After is 第二款; Mods lists 憲法,
    // then 第十條, then what adjs_0 finds in After. In the 負責 rule, words before the verb must all be
    // read by one_advs_0.
    auto [Mods, Role, Words, Rest] = rules.arguments();
    TextVar W1, W2, N, N1, N2, K, H, H2, V, VK, W, X, E, Key, Suffix, O;
    IntVar Number;
    SenlistVar T1, T4, R1, R2, R3, Before, After, Between, Mid, T;
    SyntListVar Mods2, M, M1, M2, Advs;
    SyntVar L, NP;

    // 中國 駐 美國 大使館: "the Chinese embassy in America".
    rules.rule("owners, 駐 a place and an office") = {
        Role == "subject",
        is_preposition("駐", _),
        member1_2(K, {"機構", "使館", "大使館", "辦事處"}),
        is_noun(K, _),
        searchkeystr1_0(Words, "駐", Before, After),
        searchkeystr_0(After, K, Between, Rest),
        nps_0(L, H, "Preposition Object", Before, nil),
        has_noun_letter(H, 'l'),
        np_0(NP, "Preposition Object", H2, Between, R2),
        has_noun_letter(H2, 'm'),
        adjs_c_0(Mods2, R2, nil),
        Mods == list({prep_attribute("駐", one_np(NP), ""), of_item(L)}, Mods2),
    };
    // noun_0 merely looks ahead to check for a person; T1 is handed on whole, so the person noun
    // is still there to become the head.
    rules.rule("老將 or 小將 before a person") = {
        Role == "subject",
        Words == cons(single(W1), T1),
        member_0(W1, {"老將", "小將"}),
        noun_0(N, T1, _),
        has_noun_letter(N, 'u'),
        Mods == Term<SyntList>({adj_item(W1)}),
        Rest == T1,
    };
    // Just 更多 is taken off. adjs_0 then reads from 經濟 on, so 經濟 領域 的 becomes attributes that
    // follow 更多 in Mods.
    rules.rule("更多 經濟 領域 的") = {
        Role == "subject",
        Words == plain_words({W1, "經濟", "領域", "的"}, _),
        member_0(W1, {"更多"}),
        Words == cons(_, T1),
        adjs_0(Mods2, "subject", T1, Rest),
        Mods == cons(adj_item(W1), Mods2),
    };
    // 公司 對 市場 的 看法: "the company's view of the market".
    rules.rule("an owner, 對 a noun and 的") = {
        once({
            noun_or_adj_0(Words),
            is_preposition("對", _),
            is_void("的", _),
            searchkeystr1_0(Words, "對", Before, Mid),
            searchkeystr1_0(Mid, "的", Between, After),
            adjs_c_0(M1, Before, R1),
            noun_0(N1, R1, nil),
        }),
        has_noun_letter(N1, 'l'),
        !member_0(N1, pronouns_and_it()),
        adjs_c_0(M2, Between, R3),
        noun_0(N2, R3, nil),
        !has_noun_letter(N2, 'l'),
        adjs_c_0(Mods2, After, Rest),
        noun_0(_, Rest, _),
        Mods == list({prep_attribute("對", one_np(noun_node(M2, N2, N2)), "的"),
                      of_item(one_np(noun_node(M1, N1, N1)))},
                     Mods2),
    };
    // 中國 經濟 gives 中國 as an adjective and a Rest that begins with 經濟. change_adj must accept the
    // pair before the letter is tested.
    rules.rule("a place before 經濟") = {
        Words == plain_words({W1, "經濟"}, _),
        change_adj(W1, "經濟"),
        has_noun_letter(W1, 'm'),
        Mods == Term<SyntList>({adj_item(W1)}),
        Words == cons(_, Rest),
    };
    // 商標 has to be the second word. 註冊人 stays at the head of Rest, and the words before it, 商標
    // included, must be read to the end by nps_0 as the owner.
    rules.rule("商標 ... 註冊人") = {
        Role == "subject",
        Words == plain_words({_, "商標"}, _),
        member1_2(K, {"註冊人"}),
        searchkey_0(Words, K, Before, Rest),
        nps_0(L, _, "Preposition Object", Before, nil),
        Mods == Term<SyntList>({of_item(L)}),
    };
    // 負責 的 人: "the person who is in charge".
    rules.rule("負責, 任職 or 工作 的 before a person") = {
        once({
            member_0(Role, {"subject", "cls_subject"}),
            member1_2(V, {"負責", "任職", "工作"}),
            is_verb(V, _),
            text_join(V, "的", VK),
            searchkeystr1_0(Words, VK, Before, After),
            adjs_c_0(Mods2, After, Rest),
            noun_0(N, Rest, _),
        }),
        has_noun_letter(N, 'u'),
        one_advs_0(Advs, Before, nil),
        Mods == cons(relative_item("who",
                                   modify(N),
                                   np2s(nil, function("cls_subject")),
                                   phrase(vp0(advs(Advs), plain_verb_group(V), adverbial(nil)),
                                          function("predicator"))),
                     Mods2),
    };
    // 公司 某人 說: "someone of the company".
    rules.rule("a noun phrase before a word ending in 某 or 某人") = {
        member_0(Role, {"subject", "cls_subject"}),
        member1_2(K, {"某", "某人"}),
        is_noun(W, _),
        text_join(_, K, W),
        searchkeystr_0(Words, W, Before, Rest),
        Rest == cons(single(W), T),
        vp_begin(T),
        adjs_c_0(M, Before, R1),
        noun_0(N, R1, nil),
        Mods == Term<SyntList>({of_item(one_np(noun_node(M, N, N)))}),
    };
    // For 公司 的 每個 部門, Before is 公司 的 and After is 每個 部門. The key stays in After, so adjs_0 reads
    // it as an attribute of its own. What nps_0 leaves of Before must be used up by get_de_0, or
    // the rule fails.
    rules.rule("owners before 每個 or 日後") = {
        Role == "subject",
        member1_2(K, {"每一個", "每個", "日後"}),
        is_adjective(K, _),
        searchkeystr_0(Words, K, Before, After),
        nps_0(L, _, "Preposition Object", Before, R1),
        get_de_0(R1, nil),
        adjs_0(Mods2, "subject", After, Rest),
        Mods == cons(of_item(L), Mods2),
    };
    // 北京 的 氣溫: "the temperature in Beijing".
    rules.rule("a place before a temperature word") = {
        Role == "subject",
        member1_2(K, {"氣溫", "溫度", "降溫幅度"}),
        searchkey_0(Words, K, Before, Rest),
        once({
            nps_0(L, H, "Preposition Object", Before, R1),
            replaced_by_dic_0("noun", H, 'm', {"大部"}),
        }),
        get_de_0(R1, R2),
        adjs_c_0(Mods2, R2, nil),
        Mods == cons(of_item(L), Mods2),
    };
    // 決賽 第三局 passes: W1 ends in 賽, X is 三局 and ends in 局. Rest keeps 第三局, so it can be the head,
    // with 決賽 as its owner.
    rules.rule("a contest before 第 ... 局") = {
        Words == plain_words({W1, W2}, _),
        text_join(_, "賽", W1),
        text_join("第", X, W2),
        member1_2(K, {"局"}),
        text_join(_, K, X),
        Mods == Term<SyntList>({of_item(one_np(noun_node(nil, W1, W1)))}),
        Words == cons(_, Rest),
    };
    // 北京 時間 今天 gives one attribute, 時間 described by 北京, and Rest starts at 今天. W1 must be listed
    // as an adjective too, because it goes in as adj_item.
    rules.rule("a place before 時間 and a time") = {
        Words == plain_words({W1, "時間", W2}, _),
        has_noun_letter(W1, 'm'),
        is_adjective(W1, _),
        has_noun_letter(W2, 'a'),
        Mods == Term<SyntList>({of_item(one_np(noun_node({adj_item(W1)}, "時間", "時間")))}),
        Words == cons(_, cons(_, Rest)),
    };
    // 憲法 第十條 第二款: "the second paragraph of article ten of the constitution".
    rules.rule("a noun phrase before 第 ... 條 and a further 第 word") = {
        member_0(Role, {"subject", "cls_subject"}),
        once({
            is_noun(W, _),
            text_join("第", X, W),
            text_join(_, "條", X),
            searchkeystr1_0(Words, W, Before, After),
            Before != nil,
            After == cons(single(W2), _),
            text_join("第", _, W2),
            np_0(NP, "Preposition Object", _, Before, nil),
        }),
        adjs_0(Mods2, Role, After, Rest),
        Mods == list({of_item(one_np(NP)), of_item(one_np(noun_node(nil, W, W)))}, Mods2),
    };
    // 第 (一) 條: "(1st)"; the English is the number with its ordinal suffix.
    rules.rule("第 and a bracketed number") = {
        member_0(Role, {"subject", "cls_subject"}),
        Words == plain_words({"第", "(", W1, ")"}, T4),
        is_noun(W1, E),
        text_int(E, Number),
        ordinal_suffix(Number, Suffix),
        text_join(E, Suffix, O),
        format_text(Key, "%s%s%s", {"(", W1, ")"}),
        add_last_new(is_adjective(Key, O)),
        di_adjs(Mods2, T4, Rest),
        Mods == cons(adj_item(Key), Mods2),
    };
}

}  // namespace

// The order of these calls is the order in which the rules are added. The stops come first, so the
// commit in the 本人 and 什麼 rules comes ahead of the name and frame rules.
void add_adjs_names_and_frames(Rules<adjs_0> rules) {
    add_stops(rules);
    add_names_and_quotations(rules);
    add_framed_attributes(rules);
}

}  // namespace talmo::parser::bCEP4
