// Whether two nouns may stand side by side in one list: 經濟 和 社會 "the economy and society"
// may, 他 和 他 may not. The first rule that applies decides; a pair that reaches the end passes.
#include "parser/noun_phrase_lists/groups.h"

namespace talmo::parser::bCEP7 {
namespace {

// Decides whether a separator may join the two nouns around it, answering match_noun_0 with a
// plain yes or no. The add functions append rules in the order define_noun_coordination calls
// them, and that is the order of trial: refuse() ends it with a no, commit with a yes, and a rule
// whose tests fail passes the pair on. A pair's fate thus depends on where its rule stands, since
// an early commit shields it from the broader letter tests further down. Rules share the three
// arguments Sep, N1 and N2, but a value found in one rule is not carried to the next.
Term<Strlist> pronouns() { return {"他", "她", "我", "你", "他們", "您", "她們", "我們", "你們"}; }
// These words are exempt from several place and person refusals in add_last_rules, yet the rule
// for a collective and k refuses them, so a word added here loosens some rules and tightens
// another.
Term<Strlist> collective_words() { return {"社會", "國家", "系統"}; }
Term<Strlist> resource_words() { return {"技術", "資金", "管理"}; }
Term<Strlist> production_words() { return {"生產", "製造", "服務"}; }
Term<Strlist> research_and_trade_words() { return {"科研", "貿易"}; }
// Words the two verb-reading rules let through, because they serve as nouns in a list even where
// the dictionary also reads them as verbs.
Term<Strlist> verbal_nouns() { return {"工作", "輸入", "輸出", "管理", "烤麵包"}; }
Term<Strlist> equipment_words() { return {"系統", "機", "通訊", "照明", "音頻", "視頻"}; }

Step has(const Term<Text>& noun_word, char letter) { return has_noun_letter(noun_word, letter); }
// Holds whenever has_noun_letter fails, so a word with no such letter on record counts as lacking
// it. The word must already be known, since a negated test cannot supply one.
Step lacks(const Term<Text>& noun_word, char letter) { return !has_noun_letter(noun_word, letter); }
// 比賽 ends in 賽; a word equal to the ending counts.
Step ends_in(const Term<Text>& word, const Term<Text>& ending) { return text_join(_, ending, word); }

// Mostly refusals, but the three commits for the mark "^" have to stay among them: each accepts
// its pair before the later, broader rules can see it.
void add_first_refusals(Rules<match_noun_0> rules) {
    auto [Sep, N1, N2] = rules.arguments();
    TextVar T;

    // Only pronouns are caught: 他 和 他 is refused here, while a repeated ordinary noun goes on to
    // the other rules.
    rules.rule("the same pronoun twice") = {N1 == N2, in_list(N1, pronouns()), refuse()};
    rules.rule("a surname and a place name, phrase by phrase") = {
        ph_parsing_flag(),
        has(N1, 'N'),
        has(N2, 'M'),
        refuse(),
    };
    rules.rule("a comma before 呼籲 or 努力") = {Sep == ",", in_list(N2, {"呼籲", "努力"}), refuse()};
    rules.rule("誠意 and a noun without k") = {Sep == ",", N1 == "誠意", lacks(N2, 'k'), refuse()};
    rules.rule("a title and a noun that is no person") = {Sep == ",", has(N1, 'o'), lacks(N2, 'u'), refuse()};
    rules.rule("角度 and a person") = {N1 == "角度", has(N2, 'u'), refuse()};
    // Refuses k only on the right of the comma; the equipment words are let through as second noun
    // even when they carry k.
    rules.rule("a comma before k after a noun without k") = {
        Sep == ",",
        !in_list(N2, equipment_words()),
        has(N2, 'k'),
        lacks(N1, 'k'),
        refuse(),
    };
    // Must precede the next rule, which would refuse 國產 after "^" if it had M and the place before
    // it did not.
    rules.rule("國產 after a place") = {Sep == "^", N2 == "國產", has(N1, 'l'), has(N1, 'm'), commit};
    rules.rule("a mark before M after a noun without M") = {
        in_list(Sep, {",", "^"}),
        has(N2, 'M'),
        lacks(N1, 'M'),
        refuse(),
    };
    // T is tried as 局, 場 and 盤 in turn. For 比賽 , 決賽局 the first noun ends in 賽 and the second in 局,
    // so the first value already refuses the pair.
    rules.rule("a match and its games") = {
        Sep == ",",
        ends_in(N1, "賽"),
        member1_2(T, {"局", "場", "盤"}),
        ends_in(N2, T),
        refuse(),
    };
    // The pairs are ordered: 比賽 , 使用 is refused here, 使用 , 比賽 is not. The reverse needs an entry
    // of its own.
    rules.rule("a refused comma pair") = {
        Sep == ",",
        member_2({N1, N2}, {{"報道", "希望"}, {"失靈", "安全"}, {"比賽", "使用"}, {"級別", "冷遇"}}),
        refuse(),
    };
    rules.rule("因素 and 局勢") = {Sep == ",", N1 == "因素", N2 == "局勢", refuse()};
    rules.rule("a match and its score") = {Sep == ",", N2 == "比分", ends_in(N1, "賽"), refuse()};
    rules.rule("a resource and 人才") = {Sep == "^", N2 == "人才", in_list(N1, resource_words()), commit};
    rules.rule("人才 and a resource") = {Sep == "^", N1 == "人才", in_list(N2, resource_words()), commit};
    rules.rule("a count before a place") = {has(N2, 'l'), ends_in(N1, "次"), refuse()};
    rules.rule("a person and a meeting") = {Sep == ",", has(N1, 'u'), ends_in(N2, "會"), refuse()};
    rules.rule("a meeting and a person") = {Sep == ",", has(N2, 'u'), ends_in(N1, "會"), refuse()};
    rules.rule("變更 and 關係") = {N1 == "變更", N2 == "關係", refuse()};
    // Applies to every separator and in one direction only: R must be on the left.
    rules.rule("R and a noun without R") = {has(N1, 'R'), lacks(N2, 'R'), refuse()};
    rules.rule("上市") = {N2 == "上市", refuse()};
}

void add_word_pairs(Rules<match_noun_0> rules) {
    auto [Sep, N1, N2] = rules.arguments();
    TextVar T;

    // No separator is tested, so this pair is accepted however it is joined, provided no rule of
    // add_first_refusals has refused it.
    rules.rule("祖國 and 人民") = {N1 == "祖國", N2 == "人民", commit};
    // A comma before 努力 has been refused already in add_first_refusals, so this accepts the pair
    // for the other separators only.
    rules.rule("時日 and 努力") = {N1 == "時日", N2 == "努力", commit};
    rules.rule("著作權 and 法人") = {N1 == "著作權", N2 == "法人", commit};
    rules.rule("法人 and 著作權") = {N1 == "法人", N2 == "著作權", commit};
    rules.rule("商標 and 證明") = {N1 == "商標", N2 == "證明", refuse()};
    rules.rule("a place and 授權") = {N2 == "授權", has(N1, 'l'), refuse()};
    rules.rule("機構 and 國家") = {N1 == "機構", N2 == "國家", refuse()};
    rules.rule("必要") = {N2 == "必要", refuse()};
    rules.rule("意見 and a noun without k") = {Sep == ",", N1 == "意見", lacks(N2, 'k'), refuse()};
    rules.rule("weather and a place") = {
        Sep == ",",
        member1_2(T, {"風", "雨", "霧", "雪"}),
        ends_in(N1, T),
        replaced_by_dic_0("noun", N2, 'm', {"大部"}),
        refuse(),
    };
    // Together with the next rule this keeps offices with offices: 學校 , 郵局 is refused here and 郵局
    // , 學校 there, while 郵局 , 警察局 gets past both.
    rules.rule("an office and what is no office") = {
        Sep == ",", ends_in(N2, "局"), !ends_in(N1, "局"), refuse()};
    rules.rule("what is no office and an office") = {
        Sep == ",", ends_in(N1, "局"), !ends_in(N2, "局"), refuse()};
    rules.rule("k and 優異") = {
        has(N1, 'k'),
        is_adjective(N2, _),
        N2 == "優異",
        !is_adjective(N1, _),
        refuse(),
    };
    // Needs a real conjunction; with a comma or "^" the pair goes on to the later rules.
    rules.rule("總部 and 崗位") = {is_conj(Sep, _), N1 == "總部", N2 == "崗位", commit};
    rules.rule("a place and 旗幟") = {has(N1, 'l'), N2 == "旗幟", refuse()};
}

void add_feature_refusals(Rules<match_noun_0> rules) {
    auto [Sep, N1, N2] = rules.arguments();
    StrlistVar List;

    rules.rule("a comma before M") = {Sep == ",", has(N2, 'M'), lacks(N1, 'M'), refuse()};
    rules.rule("M before a comma") = {Sep == ",", has(N1, 'M'), lacks(N2, 'M'), refuse()};
    rules.rule("a place and a title") = {has(N1, 'm'), has(N2, 'o'), refuse()};
    rules.rule("k and a place after a comma") = {Sep == ",", has(N1, 'k'), has(N2, 'm'), refuse()};
    rules.rule("a place and k after a comma") = {Sep == ",", has(N2, 'k'), has(N1, 'm'), refuse()};
    rules.rule("H and a noun without H") = {Sep == ",", has(N1, 'H'), lacks(N2, 'H'), refuse()};
    // List is filled from the second noun's entry and searched for the first noun, so
    // get_cons_list_0 has to come before member_0. The next rule looks the other way round, from
    // the first noun's W list.
    rules.rule("the first noun in the second's V list") = {
        Sep == ",",
        get_cons_list_0(N2, "noun", 'V', List),
        member_0(N1, List),
        refuse(),
    };
    rules.rule("the second noun in the first's W list") = {
        Sep == ",",
        get_cons_list_0(N1, "noun", 'W', List),
        member_0(N2, List),
        refuse(),
    };
    rules.rule("承諾 before a comma") = {Sep == ",", N1 == "承諾", refuse()};
    rules.rule("水平 before a comma") = {Sep == ",", N1 == "水平", refuse()};
    rules.rule("a comma before 全國") = {Sep == ",", N2 == "全國", refuse()};
    rules.rule("地區 and a noun that is no place") = {N1 == "地區", lacks(N2, 'm'), refuse()};
    rules.rule("各國 and k") = {N1 == "各國", has(N2, 'k'), refuse()};
    rules.rule("a place and 它") = {N2 == "它", has(N1, 'l'), refuse()};
    // 介紹 , 推薦 is the one comma pair starting with 介紹 that gets through this rule.
    rules.rule("介紹 and anything but 推薦") = {Sep == ",", N1 == "介紹", N2 != "推薦", refuse()};
    rules.rule("a comma before L") = {Sep == ",", has(N2, 'L'), lacks(N1, 'L'), refuse()};
    rules.rule("L before a comma") = {Sep == ",", has(N1, 'L'), lacks(N2, 'L'), refuse()};
    rules.rule("完美") = {N2 == "完美", refuse()};
    rules.rule("a time and what is no time") = {
        Sep == ",",
        replaced_by_dic_0("noun", N1, 'a', {"時刻", "時候"}),
        lacks(N2, 'a'),
        refuse(),
    };
    rules.rule("what is no time and a time") = {
        Sep == ",",
        replaced_by_dic_0("noun", N2, 'a', {"時刻", "時候"}),
        lacks(N1, 'a'),
        refuse(),
    };
    // Accepts before the general rules for persons and places, which could otherwise part a
    // company from its shareholders. 公司 alone counts as well as a longer name ending in it.
    rules.rule("a company and its shareholders") = {N2 == "股東", ends_in(N1, "公司"), commit};
    // The letters m and l are tested separately: a second noun that has both is not refused here.
    rules.rule("a place and a region after a comma") = {
        Sep == ",",
        has(N1, 'm'),
        has(N2, 'l'),
        lacks(N2, 'm'),
        refuse(),
    };
}

// These pairs come before add_last_rules because its letter tests are broader. 社會 和 經濟, for
// instance, would be refused there as a collective joined to k if 經濟 has that letter.
void add_accepted_pairs(Rules<match_noun_0> rules) {
    auto [Sep, N1, N2] = rules.arguments();

    // Order counts here too: 經濟 and 社會 are entered both ways, 人 and 事 only as 人 和 事. A comma
    // between them does not match.
    rules.rule("an accepted conjunction pair") = {
        in_list(Sep, {"與", "和"}),
        member_2({N1, N2},
                 {{"經濟", "社會"},
                  {"社會", "經濟"},
                  {"人", "事"},
                  {"家庭", "人口"},
                  {"奧運會", "科技"},
                  {"科技", "奧運會"},
                  {"科技", "奧運"},
                  {"奧運", "科技"},
                  {"用戶", "分析"}}),
        commit,
    };
    rules.rule("an accepted pair") = {
        member_2({N1, N2}, {{"人口", "資源"}, {"資源", "人口"}, {"系統", "方法"}}),
        commit,
    };
    rules.rule("組織 and 行為") = {N1 == "組織", N2 == "行為", commit};
    rules.rule("a meeting and its form") = {
        in_list(Sep, {"與", "和"}), N2 == "形式", ends_in(N1, "會"), commit};
    rules.rule("a place and k joined by 和") = {
        in_list(Sep, {"與", "和"}), has(N1, 'l'), has(N2, 'k'), refuse()};
    rules.rule("q after a noun without q, joined by 和") = {
        in_list(Sep, {"與", "和"}),
        has(N2, 'q'),
        lacks(N1, 'q'),
        refuse(),
    };
    rules.rule("k and a place after a comma, again") = {Sep == ",", has(N1, 'k'), has(N2, 'l'), refuse()};
    rules.rule("a place and k after a comma, again") = {Sep == ",", has(N2, 'k'), has(N1, 'l'), refuse()};
    rules.rule("本質 and 名稱") = {Sep == ",", N1 == "本質", N2 == "名稱", refuse()};
    // Accepts any pair still undecided, so nothing in add_last_rules applies to 乃至.
    rules.rule("乃至 joins what is left") = {Sep == "乃至", commit};
}

void add_last_rules(Rules<match_noun_0> rules) {
    auto [Sep, N1, N2] = rules.arguments();
    TextVar E, Lower;

    // 1998 年 , 北京: a date is joined only to a date.
    rules.rule("a date and what is no date") = {is_date_noun_0(N1), !is_date_noun_0(N2), refuse()};
    rules.rule("what is no date and a date") = {is_date_noun_0(N2), !is_date_noun_0(N1), refuse()};
    rules.rule("a comma before 危險 of k") = {
        Sep == ",",
        has(N2, 'k'),
        N2 == "危險",
        lacks(N1, 'k'),
        refuse(),
    };
    rules.rule("危險 of k before a comma") = {
        Sep == ",",
        has(N1, 'k'),
        N1 == "危險",
        lacks(N2, 'k'),
        refuse(),
    };
    // With a comma such a pair was refused in add_accepted_pairs, collective words included. What
    // is left for this rule is "^" and other marks that are no conjunction, and there the
    // collective words pass.
    rules.rule("a place and k without a conjunction") = {
        !is_conj(Sep, _),
        has(N2, 'k'),
        !in_list(N1, collective_words()),
        has(N1, 'l'),
        refuse(),
    };
    rules.rule("k and a place without a conjunction") = {
        !is_conj(Sep, _),
        has(N1, 'k'),
        !in_list(N2, collective_words()),
        has(N2, 'l'),
        refuse(),
    };
    // A capital letter in E marks the name: "Smith" differs from its lower-case form and is
    // refused, "teacher" does not and passes. is_noun has to come first because it supplies E.
    rules.rule("組織 and a named person") = {
        in_list(Sep, {"與", "和"}),
        N1 == "組織",
        has(N2, 'u'),
        is_noun(N2, E),
        lower_text(E, Lower),
        Lower != E,
        refuse(),
    };
    rules.rule("a person and k joined by a conjunction") = {
        is_conj(Sep, _),
        has(N2, 'k'),
        !in_list(N1, collective_words()),
        has(N1, 'u'),
        refuse(),
    };
    rules.rule("k and a person joined by a conjunction") = {
        is_conj(Sep, _),
        has(N1, 'k'),
        !in_list(N2, collective_words()),
        has(N2, 'u'),
        refuse(),
    };
    rules.rule("g and a person without a conjunction") = {
        !is_conj(Sep, _),
        has(N1, 'g'),
        replaced_by_dic_0("noun", N2, 'u', {"方"}),
        refuse(),
    };
    // 系統 和 方法 escapes this rule because add_accepted_pairs has already committed to it.
    rules.rule("a collective and k joined by a conjunction") = {
        is_conj(Sep, _),
        either(N1 == "國際社會", in_list(N1, collective_words())),
        has(N2, 'k'),
        refuse(),
    };
    rules.rule("a comma before a place after what is no place") = {
        Sep == ",",
        has(N2, 'l'),
        !in_list(N2, collective_words()),
        lacks(N1, 'l'),
        refuse(),
    };
    // One direction only: 老師 和 他 is refused, 他 和 老師 goes on.
    rules.rule("a pronoun after what is no pronoun") = {
        !in_list(N1, pronouns()),
        in_list(N2, pronouns()),
        refuse(),
    };
    // The exemption is again for the second noun, here the one that is no place, so a place , 社會
    // is not refused by this rule.
    rules.rule("a place before a comma and what is no place") = {
        Sep == ",",
        has(N1, 'l'),
        !in_list(N2, collective_words()),
        lacks(N2, 'l'),
        refuse(),
    };
    rules.rule("a comma before a person after what is no person") = {
        Sep == ",",
        has(N2, 'u'),
        !in_list(N1, {"社會", "國家"}),
        lacks(N1, 'u'),
        refuse(),
    };
    // This rule and its mirror stand before the verb-reading rules: 生產 is not among the verbal
    // nouns, so a verb reading of it could get 生產 , 科研 refused there.
    rules.rule("production and research") = {
        Sep == ",",
        in_list(N1, production_words()),
        in_list(N2, research_and_trade_words()),
        commit,
    };
    rules.rule("research and production") = {
        Sep == ",",
        in_list(N2, production_words()),
        in_list(N1, research_and_trade_words()),
        commit,
    };
    // Refuses only a mismatch. Two words that both have verb readings pass this rule and the next,
    // as a list of actions.
    rules.rule("a verb reading before a comma and a noun") = {
        Sep == ",",
        is_verb(N1, _),
        !in_list(N1, verbal_nouns()),
        !is_verb(N2, _),
        refuse(),
    };
    rules.rule("a noun before a comma and a verb reading") = {
        Sep == ",",
        is_verb(N2, _),
        !in_list(N2, verbal_nouns()),
        !is_verb(N1, _),
        refuse(),
    };
    rules.rule("危險 and 設計 or 結構") = {N1 == "危險", in_list(N2, {"設計", "結構"}), refuse()};
    rules.rule("a mark before 減少") = {in_list(Sep, {",", "^"}), N2 == "減少", refuse()};
    rules.rule("a comma before b") = {Sep == ",", has(N2, 'b'), lacks(N1, 'b'), refuse()};
    rules.rule("b before a comma") = {Sep == ",", has(N1, 'b'), lacks(N2, 'b'), refuse()};
    rules.rule("行動 and a verb reading") = {Sep == ",", N1 == "行動", is_verb(N2, _), refuse()};
    // With no tests it accepts whatever reaches it, so it must stay the last rule; without it an
    // undecided pair would fail.
    rules.rule("any other pair") = {};
}

}  // namespace

// The order of these calls is the order of trial. A call placed after add_last_rules would add
// rules that come behind its catch-all, too late to refuse anything.
void define_noun_coordination() {
    Rules<match_noun_0> rules;
    add_first_refusals(rules);
    add_word_pairs(rules);
    add_feature_refusals(rules);
    add_accepted_pairs(rules);
    add_last_rules(rules);
}

}  // namespace talmo::parser::bCEP7
