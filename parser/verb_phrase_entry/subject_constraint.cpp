// Whether a word may be the subject of a verb: dictionary letters and short word lists decide,
// and the last rule accepts every pair that no earlier rule settled.
#include "parser/verb_phrase_entry/verb_phrase_entry.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP5 {

void define_subject_constraint() {
    Rules<subject_constraint_0> rules;
    auto [Subject, Verb] = rules.arguments();
    StrlistVar List;

    // A place cannot do what only a living being does, unless it is also one.
    rules.rule("place before a verb of letter I") = {
        has_noun_letter(Subject, 'm'),
        has_letter("verb", Verb, 'I'),
        !has_noun_letter(Subject, 'l'),
        refuse(),
    };
    // 還 差 三 天: "three days are still missing".
    rules.rule("差 after a time noun") = {Verb == "差", has_noun_letter(Subject, 'a'), commit};
    rules.rule("一個 用於") = {Subject == "一個", Verb == "用於", refuse()};
    rules.rule("用 after a noun of letter R") = {Verb == "用", has_noun_letter(Subject, 'R'), refuse()};
    rules.rule("多少 before a verb other than 是") = {Subject == "多少", Verb != "是", refuse()};
    rules.rule("non-active subject") = {
        Subject == "non-active",
        !has_letter("verb", Verb, 'm'),
        Verb != "是",
        !has_letter("verb", Verb, 'd'),
        refuse(),
    };
    rules.rule("living being before a verb of letter S") = {
        has_noun_letter(Subject, 'l'),
        has_letter("verb", Verb, 'S'),
        refuse(),
    };
    rules.rule("根據 before a verb other than 是") = {Subject == "根據", Verb != "是", refuse()};
    rules.rule("需要 獲得") = {Subject == "需要", Verb == "獲得", refuse()};
    // A clause without a subject fits any verb.
    rules.rule("no subject") = {Subject == "", commit};
    // 請 在 車站 等 我 "please wait for me in station": 請 read as the subject of a request asks the
    // one addressed, and fits any verb as a clause without a subject does.
    rules.rule("請 asking for it") = {Subject == "請", commit};
    rules.rule("可能 before a verb without letter m") = {
        Subject == "可能",
        !has_letter("verb", Verb, 'm'),
        refuse(),
    };
    rules.rule("a thing that comes or goes") = {
        member_0(Verb, {"來", "去", "到", "來到", "來臨", "過去"}),
        has_noun_letter(Subject, 'g'),
        !has_noun_letter(Subject, 'a'),
        refuse(),
    };
    rules.rule("好評 受到") = {Subject == "好評", Verb == "受到", refuse()};
    rules.rule("一個 作為 or 穿過") = {Subject == "一個", member_0(Verb, {"作為", "穿過"}), refuse()};
    rules.rule("用 after a time noun") = {
        Verb == "用",
        either(has_noun_letter(Subject, 'a'), Subject == "時間"),
        refuse(),
    };
    // 等 is "wait" for people and vehicles only.
    rules.rule("等 after a word that cannot wait") = {
        Verb == "等",
        !has_noun_letter(Subject, 'u'),
        !member_0(Subject, {"轎車", "小轎車", "汽車", "小汽車", "座機", "飛機"}),
        refuse(),
    };
    rules.rule("出口 到") = {Verb == "到", Subject == "出口", refuse()};
    // The subject's own list of verbs settles the pair before the refusals below.
    rules.rule("verb in the subject's list r") = {
        get_cons_list_0(Subject, "noun", 'r', List),
        member_0(Verb, List),
        commit,
    };
    rules.rule("subjects that are no subjects") = {member_0(Subject, {"注意", "實", "只", "回"}), refuse()};
    rules.rule("可能 with a verb other than a change") = {
        Subject == "可能",
        !member_0(Verb, {"增加", "減少", "等於"}),
        refuse(),
    };
    rules.rule("verb of letter A after a non-living subject") = {
        has_letter("verb", Verb, 'A'),
        !has_noun_letter(Subject, 'l'),
        refuse(),
    };
    rules.rule("verb of letter B after an unfit subject") = {
        has_letter("verb", Verb, 'B'),
        !property_b_cond(Subject),
        refuse(),
    };
    // 來信 報: "the letter reports".
    rules.rule("a letter reports") = {member_0(Subject, {"來信", "來電", "信"}), Verb == "報", commit};
    rules.rule("subject in the verb's list v") = {
        get_cons_list_0(Verb, "verb", 'v', List),
        List != nil,
        member_0(Subject, List),
        refuse(),
    };
    rules.rule("稅 出口 or 進口") = {Subject == "稅", member_0(Verb, {"出口", "進口"}), refuse()};
    rules.rule("簽 before a verb other than a copula") = {
        Subject == "簽",
        !member_0(Verb, {"是", "為", "系", "乃", "就是"}),
        refuse(),
    };
    rules.rule("abstract subject before an action") = {
        either(has_noun_letter(Subject, 'g'),
               member_0(Subject,
                        {"希望",
                         "復函",
                         "印象",
                         "財務狀況",
                         "資料",
                         "信函",
                         "意見",
                         "保證",
                         "一部分",
                         "預約保險單",
                         "保費",
                         "要求",
                         "打字機",
                         "信用狀況",
                         "詞語",
                         "建議",
                         "participle"})),
        !has_letter("verb", Verb, 'm'),
        !pd_verb_0(Verb),
        refuse(),
    };
    rules.rule("date or time before an action") = {
        Subject != "天",
        is_date_noun_0(Subject),
        !member_0(Verb,
                  {"是",
                   "為",
                   "系",
                   "乃",
                   "就是",
                   "免交",
                   "減半",
                   "減半交納",
                   "逼近",
                   "延長",
                   "來",
                   "來臨",
                   "到",
                   "去",
                   "來到",
                   "過去"}),
        refuse(),
    };
    rules.rule("we send a letter") = {Verb == "來函", member_0(Subject, {"我們", "我", "敝公司"}), refuse()};
    rules.rule("將來 before a verb other than 是") = {Subject == "將來", Verb != "是", refuse()};
    rules.rule("市場 產制") = {Subject == "市場", Verb == "產制", refuse()};
    rules.rule("any other pair") = {};
}

}  // namespace talmo::parser::bCEP5
