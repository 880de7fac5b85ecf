// Whether a verb may take a noun as its object: 參加 會議 "attend the meeting" but not 參加 ... a
// noun of another kind. The first row whose verb and object test hold decides, so the order of
// the rows is binding (當 has three, far apart).
#include "parser/predicatives/predicatives.h"

namespace talmo::parser::bCEP7 {
namespace {

// has_noun_letter takes the word before the letter. The helpers down to not_blank keep that order
// and give a Step, so a row reads as a verb test, then object tests, then a verdict.
Step noun_letter(const Term<Text>& word, char letter) { return has_noun_letter(word, letter); }
// The negation holds whenever has_noun_letter fails, whatever the cause. A row built on it
// therefore refuses each object that lacks the letter and is far wider than one that names a
// letter.
Step no_noun_letter(const Term<Text>& word, char letter) { return !has_noun_letter(word, letter); }
// The letter, or one of the listed words.
Step noun_letter_or(const Term<Text>& word, char letter, const Term<Strlist>& words) {
    return replaced_by_dic_0("noun", word, letter, words);
}
Step one_of(const Term<Text>& word, const Term<Strlist>& words) { return member_0(word, words); }
Step not_one_of(const Term<Text>& word, const Term<Strlist>& words) { return !member_0(word, words); }
// member1_2 binds Ending to an entry, and text_join then tests that entry as the tail of the word;
// if it is not, the next entry is tried. 會議 ends in 議, so an entry 會 does not cover it and it
// needs one of its own.
Step ends_with_one_of(const Term<Text>& word, const Term<Strlist>& endings) {
    TextVar Ending;
    return all({member1_2(Ending, endings), text_join(_, Ending, word)});
}
Step verb_letter(const Term<Text>& verb_word, char letter) { return has_letter("verb", verb_word, letter); }
Step not_blank(const Term<Text>& word) { return first_token(word, _, _); }

// Each row but the last joins its tests to a verdict: refuse() ends the call with failure, commit
// ends it with success. A row whose tests fail decides nothing and leaves the pair to the rows
// below, among them the general ones that test a letter of the verb.
void add_verb_object_rows(Rules<verb_object_constraint_0> rules) {
    auto [Verb, Object] = rules.arguments();
    StrlistVar List;

    rules.rule("收入: k") = {Verb == "收入", noun_letter(Object, 'k'), refuse()};
    rules.rule("解放 鬥爭") = {Verb == "解放", Object == "鬥爭", refuse()};
    rules.rule("給 a loss") = {Verb == "給", one_of(Object, {"經濟損失", "損失", "年收入"}), refuse()};
    rules.rule("採用 通行") = {Verb == "採用", one_of(Object, {"通行", "流行", "國際"}), refuse()};
    // The words in not_one_of are let past this row, not accepted. 輸 球 goes on down the table and
    // can still be refused by a later row that fits.
    rules.rule("輸: g") = {
        Verb == "輸", noun_letter(Object, 'g'), not_one_of(Object, {"球", "比賽"}), refuse()};
    rules.rule("傷: adjective o") = {Verb == "傷", has_letter("adjective", Object, 'o'), refuse()};
    rules.rule("建設 能力") = {Verb == "建設", Object == "能力", refuse()};
    // The first of the three rows for 當. An object must carry g or o to get past it, so the later
    // rows for m and for k only narrow down what is left here.
    rules.rule("當: neither g nor o") = {
        Verb == "當", no_noun_letter(Object, 'g'), no_noun_letter(Object, 'o'), refuse()};
    rules.rule("建: a") = {Verb == "建", noun_letter_or(Object, 'a', {"那"}), refuse()};
    rules.rule("簽署 a verb") = {Verb == "簽署", is_verb(Object, _), refuse()};
    rules.rule("出: k") = {
        Verb == "出",
        noun_letter(Object, 'k'),
        not_one_of(Object, {"成果", "成績", "證明", "擔保", "故障", "毛病", "錯誤", "錯", "洋相"}),
        refuse(),
    };
    // A noun with g is refused unless it also carries k or ends in 會. 會議 ends in 議, so the 會 test
    // does not help it: its letters alone take it past this row.
    rules.rule("參加: g") = {
        Verb == "參加",
        noun_letter(Object, 'g'),
        no_noun_letter(Object, 'k'),
        !text_join(_, "會", Object),
        refuse(),
    };
    rules.rule("飛: no m") = {Verb == "飛", no_noun_letter(Object, 'm'), refuse()};
    rules.rule("當: m") = {Verb == "當", noun_letter_or(Object, 'm', {"江", "河", "橋"}), refuse()};
    // Accepts at once, ahead of the rows for verbs by letter. 赴 宴會 stops here because 宴會 ends in
    // 會. An object with another ending is not refused by this row but goes on to the later ones.
    rules.rule("赴 a meeting") = {Verb == "赴", ends_with_one_of(Object, {"會", "會議", "宴會"}), commit};
    // The first row that goes by a letter of the verb instead of a named verb. An exception for a
    // single verb with X has to stand above it to have any effect.
    rules.rule("verb X: l") = {verb_letter(Verb, 'X'), noun_letter(Object, 'l'), refuse()};
    rules.rule("自負 責任") = {Verb == "自負", not_one_of(Object, {"責任", "責"}), refuse()};
    rules.rule("執教 a pronoun") = {Verb == "執教", one_of(Object, {"我", "他", "她"}), refuse()};
    rules.rule("執教: no u") = {Verb == "執教", no_noun_letter(Object, 'u'), refuse()};
    rules.rule("來: B") = {Verb == "來", noun_letter(Object, 'B'), commit};
    rules.rule("從事: l") = {Verb == "從事", noun_letter(Object, 'l'), refuse()};
    rules.rule("教育: k") = {Verb == "教育", noun_letter(Object, 'k'), refuse()};
    rules.rule("出席: a") = {Verb == "出席", noun_letter(Object, 'a'), refuse()};
    rules.rule("擔任: N") = {Verb == "擔任", noun_letter_or(Object, 'N', {"隊"}), refuse()};
    // All three letters must be missing for a refusal; a noun with just one of b, f or h gets
    // past.
    rules.rule("不足: none of b, f, h") = {
        Verb == "不足",
        no_noun_letter(Object, 'b'),
        no_noun_letter(Object, 'f'),
        no_noun_letter(Object, 'h'),
        refuse(),
    };
    rules.rule("開發 信息") = {Verb == "開發", Object == "信息", refuse()};
    rules.rule("打給 電話") = {Verb == "打給", one_of(Object, {"電話", "電報", "報告"}), refuse()};
    rules.rule("發展 水平") = {
        Verb == "發展",
        one_of(Object,
               {"水平",   "規模", "速度", "程度", "經驗", "史",   "歷史", "狀況", "趨勢", "方向", "勢頭",
                "可能性", "可能", "目標", "過程", "事業", "中心", "工作", "計劃", "規劃", "態勢", "變化"}),
        refuse(),
    };
    rules.rule("少 a verb") = {Verb == "少", is_verb(Object, _), refuse()};
    rules.rule("省: l") = {Verb == "省", noun_letter(Object, 'l'), refuse()};
    // 時間 is spared from the test for k only. The row above has already refused it if it carries l.
    rules.rule("省: k") = {Verb == "省", noun_letter(Object, 'k'), Object != "時間", refuse()};
    // Must stay above the next row, which refuses objects without l. A word in 色 or 狀 is accepted
    // here whatever its letters are.
    rules.rule("呈 a colour or a state") = {
        Verb == "呈", ends_with_one_of(Object, {"漬", "點", "斑", "色", "狀", "態", "勢"}), commit};
    // 勢頭 ends in 頭, so the endings of the row above do not take it and it has to be named here.
    rules.rule("呈: no l") = {
        Verb == "呈", no_noun_letter(Object, 'l'), not_one_of(Object, {"趨勢", "勢頭"}), refuse()};
    rules.rule("尋求 努力") = {Verb == "尋求", Object == "努力", refuse()};
    rules.rule("走訪: neither l nor m") = {
        Verb == "走訪", no_noun_letter(Object, 'l'), no_noun_letter(Object, 'm'), refuse()};
    rules.rule("回 事") = {Verb == "回", Object == "事", refuse()};
    rules.rule("光臨 a verb") = {Verb == "光臨", is_verb(Object, _), refuse()};
    rules.rule("產生 發現") = {Verb == "產生", Object == "發現", refuse()};
    // once keeps to the first adverb reading, so a failed noun test does not repeat for each
    // further reading of the same word.
    rules.rule("確定 an adverb: a") = {
        Verb == "確定", once({is_adverb(Object, _)}), noun_letter(Object, 'a'), refuse()};
    rules.rule("使用: a") = {Verb == "使用", noun_letter_or(Object, 'a', {"可能"}), refuse()};
    rules.rule("verb L: no l") = {verb_letter(Verb, 'L'), no_noun_letter(Object, 'l'), refuse()};
    rules.rule("短, 高 ...: no q") = {
        one_of(Verb, {"短", "高", "矮", "深", "淺", "輕"}), no_noun_letter(Object, 'q'), refuse()};
    // Two ways out of the refusal: the three listed titles, and any object that begins with 第,
    // such as 第三名.
    rules.rule("獲得: u") = {
        Verb == "獲得",
        noun_letter(Object, 'u'),
        not_one_of(Object, {"冠軍", "亞軍", "季軍"}),
        !text_join("第", _, Object),
        refuse(),
    };
    rules.rule("讀: a") = {Verb == "讀", noun_letter_or(Object, 'a', {"時候"}), refuse()};
    // Accepted before the rows for verbs K and r, the verb's own list and the other general rows
    // below can refuse the pair.
    rules.rule("去 世界盃") = {Verb == "去", Object == "世界盃", commit};
    rules.rule("verb K: no m") = {verb_letter(Verb, 'K'), no_noun_letter(Object, 'm'), refuse()};
    rules.rule("離: k") = {Verb == "離", noun_letter(Object, 'k'), refuse()};
    rules.rule("經營 情況") = {Verb == "經營", one_of(Object, {"情況", "情形", "條件"}), refuse()};
    rules.rule("住: u") = {Verb == "住", noun_letter(Object, 'u'), refuse()};
    // A blank Object fails the test and goes on, so 費心 with no object is not refused here.
    rules.rule("費心 anything") = {Verb == "費心", not_blank(Object), refuse()};
    rules.rule("當: k") = {Verb == "當", noun_letter(Object, 'k'), refuse()};
    // not_blank keeps the row from refusing a verb that has no object: a blank Object could pass
    // the test for a missing k.
    rules.rule("verb r: no k") = {
        verb_letter(Verb, 'r'), not_blank(Object), no_noun_letter(Object, 'k'), refuse()};
    rules.rule("生: k") = {Verb == "生", noun_letter(Object, 'k'), refuse()};
    // Object is not looked at, so the refusal holds for any object, a blank one too. A pair to be
    // accepted for such a verb needs its commit above this row, as 赴 and 去 世界盃 have.
    rules.rule("intransitive only") = {once({vi(Verb)}), !vt(Verb), refuse()};
    rules.rule("持, 具有 ...: u") = {
        one_of(Verb, {"持", "具有", "受到", "受"}), noun_letter(Object, 'u'), refuse()};
    rules.rule("成為 發展") = {Verb == "成為", Object == "發展", refuse()};
    // The first goal fills List from the verb's entry and must come before member_0, which
    // searches it. If it gives no list, the row fails and the pair goes on.
    rules.rule("the verb's own list") = {
        get_cons_list_0(Verb, "verbvt", 't', List), member_0(Object, List), refuse()};
    rules.rule("過 after a verb") = {not_one_of(Verb, {"是", "為", "系", "乃"}), Object == "過", refuse()};
    // Has to precede the rows below that go by a letter of the verb, since they could refuse 魚 by
    // its letters.
    rules.rule("吃 魚") = {Verb == "吃", Object == "魚", commit};
    rules.rule("verb D: u") = {
        replaced_by_dic_0("verb", Verb, 'D', {"反映", "證明"}), noun_letter(Object, 'u'), refuse()};
    // Both object tests must hold: no m, and either l or the word 我們. A noun with l and m together
    // gets past.
    rules.rule("經: l without m") = {
        Verb == "經", no_noun_letter(Object, 'm'), noun_letter_or(Object, 'l', {"我們"}), refuse()};
    // The listed nouns escape this row but meet the "transitive o: k" row next, which has no such
    // list. 建立 關係 would be refused there if 建立 carried o and 關係 carries k.
    rules.rule("建立: k") = {
        Verb == "建立",
        noun_letter(Object, 'k'),
        not_one_of(Object, {"交易關係", "關係", "友誼", "協議",     "業務關係", "機制",      "貿易關係",
                            "社會",     "目標", "體系", "保證體系", "行動",     "包銷關係",  "責任制",
                            "制度",     "規張", "往來", "業務聯繫", "包銷協議", "崗位責任制"}),
        refuse(),
    };
    // With nil for the words, only the letter o of the verb counts. 要求 is refused as an object
    // whether or not it carries k.
    rules.rule("transitive o: k") = {
        replaced_by_dic_0("verbvt", Verb, 'o', nil), noun_letter_or(Object, 'k', {"要求"}), refuse()};
    rules.rule("達成: no k") = {Verb == "達成", no_noun_letter(Object, 'k'), Object != "草案", refuse()};
    rules.rule("提高: l") = {Verb == "提高", noun_letter(Object, 'l'), refuse()};
    rules.rule("所附: m") = {Verb == "所附", noun_letter(Object, 'm'), refuse()};
    // Must stand above the next row, which tests 收到 for l and would refuse 人質 if it carries that
    // letter.
    rules.rule("收到 人質") = {Verb == "收到", Object == "人質", commit};
    rules.rule("所附, 收到 ...: l") = {
        one_of(Verb, {"所附", "收到", "訂購", "購買"}), Object != "它", noun_letter(Object, 'l'), refuse()};
    rules.rule("幫助: no l") = {
        one_of(Verb, {"幫助", "協助", "幫"}), no_noun_letter(Object, 'l'), Object != "軟體", refuse()};
    rules.rule("等 a tax") = {
        Verb == "等",
        one_of(Object, {"稅", "進項稅", "銷項稅", "進項稅額", "銷項稅額", "增值稅", "稅額"}),
        refuse(),
    };
    rules.rule("生產 單位") = {
        one_of(Verb, {"生產", "製造"}), one_of(Object, {"單位", "企業", "工業", "部門"}), refuse()};
    // The default is to accept. Without this row a pair that no row names would fail, since the
    // tests above mostly end in refusals. A new row has to go above it.
    rules.rule("any other pair") = {commit};
}

}  // namespace

// The rows are added in the order in which the function states them, and that order is the order
// of trial.
void define_verb_object_constraint() { add_verb_object_rows(Rules<verb_object_constraint_0>{}); }

}  // namespace talmo::parser::bCEP7
