// Whether a preposition, the word closing its phrase and the head of its object belong
// together: 在 會議 上 "at the meeting", but 在 ... 時 only with a place or a time. The first row
// whose words and object test hold decides; rows on one preposition lie far apart, so the order
// is binding.
#include "parser/predicatives/predicatives.h"

namespace talmo::parser::bCEP7 {
namespace {

Step noun_letter(const Term<Text>& word, char letter) { return has_noun_letter(word, letter); }
// Negation by failure: this holds whenever has_noun_letter fails, for whatever reason, so a
// refusing row built on it turns away every object for which the letter cannot be shown.
Step no_noun_letter(const Term<Text>& word, char letter) { return !has_noun_letter(word, letter); }
Step noun_letter_or(const Term<Text>& word, char letter, const Term<Strlist>& words) {
    return replaced_by_dic_0("noun", word, letter, words);
}
Step one_of(const Term<Text>& word, const Term<Strlist>& words) { return member_0(word, words); }
Step not_one_of(const Term<Text>& word, const Term<Strlist>& words) { return !member_0(word, words); }
// member1_2 puts each ending in turn into Ending and text_join checks that the word closes with
// it: for 聯賽 the endings 會, 輪, 局, 圈 and 節 fail, then 賽 joins with 聯 and the test holds.
Step ends_with_one_of(const Term<Text>& word, const Term<Strlist>& endings) {
    TextVar Ending;
    return all({member1_2(Ending, endings), text_join(_, Ending, word)});
}
// once keeps the first match only, so a word with several verb entries answers a single time and
// leaves nothing to retry.
Step is_verb_word(const Term<Text>& word) { return once({is_verb(word, _)}); }
Step is_preposition_word(const Term<Text>& word) { return once({is_preposition(word, _)}); }

// A row tests only what it names: 給 時候 refuses with every closing word, while Closing == "" limits
// a row to phrases without one, and Prep == "" to phrases that only a closing word marks. A commit
// row is mostly an exception to broader refusals further down, so moving it below them changes the
// answer.
void add_prep_object_rows(Rules<prep_obj_constraint_0> rules) {
    auto [Prep, Closing, Object] = rules.arguments();
    StrlistVar List;

    rules.rule("上 after 馬上") = {Prep == "", Closing == "上", Object == "馬上", refuse()};
    rules.rule("將近: no a") = {Prep == "將近", no_noun_letter(Object, 'a'), refuse()};
    rules.rule("給 時候") = {Prep == "給", Object == "時候", refuse()};
    rules.rule("採用 ... 上") = {Prep == "採用", Closing == "上", refuse()};
    rules.rule("到 ... 來看") = {Prep == "到", in_list(Closing, {"來看", "來"}), refuse()};
    rules.rule("提前: no a") = {Prep == "提前", no_noun_letter(Object, 'a'), refuse()};
    rules.rule("給 a loss") = {Prep == "給", Closing == "", one_of(Object, {"經濟損失", "損失"}), refuse()};
    rules.rule("對 演習") = {Prep == "對", Closing == "", Object == "演習", refuse()};
    rules.rule("跟: k") = {Prep == "跟", noun_letter(Object, 'k'), refuse()};
    rules.rule("按照: l") = {Prep == "按照", Closing == "", noun_letter(Object, 'l'), refuse()};
    rules.rule("來自 建議") = {Prep == "來自", Object == "建議", refuse()};
    rules.rule("被 打") = {Prep == "被", Object == "打", refuse()};
    rules.rule("視為: l") = {Prep == "視為", Closing == "", noun_letter(Object, 'l'), refuse()};
    rules.rule("自 通知") = {Prep == "自", Closing == "", Object == "通知", refuse()};
    rules.rule("到 or 朝 a void word") = {
        in_list(Prep, {"到", "朝"}), Closing == "", once({is_void(Object, _)}), refuse()};
    rules.rule("為: b") = {Prep == "為", Closing == "", noun_letter(Object, 'b'), refuse()};
    rules.rule("過: m") = {
        Prep == "過", Closing == "", noun_letter_or(Object, 'm', {"江", "河", "橋"}), refuse()};
    rules.rule("離: no m") = {Prep == "離", Closing == "", no_noun_letter(Object, 'm'), refuse()};
    rules.rule("根據 內在") = {Prep == "根據", Closing == "", Object == "內在", refuse()};
    rules.rule("... 一般") = {Prep == "", Closing == "一般", refuse()};
    // Passing this row is not yet acceptance. 和 ... 一起 goes on to the row "和 or 同: no l", which
    // still refuses an object that has no l and is not among its listed words; 與 and 跟 do not meet
    // that row.
    rules.rule("一起 without a partner word") = {
        !in_list(Prep, {"和", "與", "同", "跟"}), Closing == "一起", refuse()};
    rules.rule("... 起: u") = {Prep == "", Closing == "起", noun_letter(Object, 'u'), refuse()};
    rules.rule("... 這裡") = {Prep == "", Closing == "這裡", refuse()};
    rules.rule("按: l") = {Prep == "按", Closing == "", noun_letter_or(Object, 'l', {"其"}), refuse()};
    rules.rule("定於 ... 前: a") = {
        Prep == "定於", in_list(Closing, {"前", "後"}), noun_letter(Object, 'a'), commit};
    rules.rule("經過 方案") = {Prep == "經過", Object == "方案", refuse()};
    rules.rule("向 步伐") = {Prep == "向", Object == "步伐", refuse()};
    // Tests for a noun entry whose two fields are both the word itself. It has no condition on
    // Prep or Closing, so such an object skips every row below, but the refusals above still apply
    // to it.
    rules.rule("its own English") = {once({is_noun(Object, Object)}), commit};
    rules.rule("... 以前: l") = {
        Prep == "", in_list(Closing, {"以前", "以後"}), noun_letter(Object, 'l'), refuse()};
    rules.rule("... 內: a verb") = {Prep == "", Closing == "內", is_verb_word(Object), refuse()};
    rules.rule("向 武器") = {Prep == "向", Object == "武器", refuse()};
    rules.rule("向 發展") = {Prep == "向", Closing == "", Object == "發展", refuse()};
    rules.rule("比如 ... a preposition") = {Prep == "比如", is_preposition_word(Closing), refuse()};
    // The three 就 rows work as a chain: 代理 is accepted outright, any other object needs k, and one
    // that has k is still refused if l_or_m_0 holds. A noun with k and l passes the second row and
    // fails at the third.
    rules.rule("就 代理") = {Prep == "就", Object == "代理", commit};
    rules.rule("就: no k") = {Prep == "就", no_noun_letter(Object, 'k'), refuse()};
    rules.rule("就: l or m") = {Prep == "就", l_or_m_0(Object), refuse()};
    rules.rule("與 協定") = {Prep == "與", Object == "協定", refuse()};
    rules.rule("用 ... a preposition") = {Prep == "用", is_preposition_word(Closing), refuse()};
    rules.rule("小區") = {Closing == "", Object == "小區", commit};
    rules.rule("對 感謝") = {Prep == "對", Closing == "", Object == "感謝", refuse()};
    rules.rule("除: k") = {Prep == "除", Closing == "", noun_letter(Object, 'k'), refuse()};
    // Has to stand above "在 or 進: u" and "在, 於 or 當: no m", either of which could refuse such an
    // object: 在 聯賽 is accepted here even if its noun has no m.
    rules.rule("在 a meeting or a round") = {
        Prep == "在",
        Closing == "",
        ends_with_one_of(Object, {"會", "輪", "局", "圈", "節", "賽", "季", "天"}),
        commit};
    // Stricter than the later row for 和 and 同: with no closing word, even 產品 or 部門 is refused
    // after 和 if it lacks l. The words exempted there therefore help 和 only when a closing word
    // follows.
    rules.rule("和: no l") = {Prep == "和", Closing == "", no_noun_letter(Object, 'l'), refuse()};
    // Both letters are needed here. A noun with l but no m passes before 前, whereas 以前 and 以後 were
    // refused on l alone further up.
    rules.rule("... 前: l and m") = {
        Prep == "", Closing == "前", noun_letter(Object, 'l'), noun_letter(Object, 'm'), refuse()};
    rules.rule("... 來看") = {Prep == "", Closing == "來看", refuse()};
    // Decides for 在 before the u row below: a noun with both m and u is accepted after 在, but
    // refused after 進.
    rules.rule("在 a place") = {Prep == "在", Closing == "", noun_letter_or(Object, 'm', {"人口"}), commit};
    rules.rule("到 a place") = {Prep == "到", Closing == "", noun_letter(Object, 'm'), commit};
    rules.rule("在 or 進: u") = {
        in_list(Prep, {"在", "進"}), Closing == "", noun_letter(Object, 'u'), refuse()};
    rules.rule("到 技術") = {Prep == "到", Closing == "", one_of(Object, {"技術", "先進技術"}), refuse()};
    rules.rule("... 下: u") = {Closing == "下", noun_letter(Object, 'u'), Object != "領導", refuse()};
    rules.rule("一個") = {Closing == "", Object == "一個", refuse()};
    // The exception to the next row, which refuses 時 after any preposition but 到 unless the object
    // is a date noun. In the other order, 在 with a place and 時 would be lost.
    rules.rule("在 a place 時") = {Prep == "在", Closing == "時", noun_letter(Object, 'm'), commit};
    rules.rule("... 時 without a date") = {Prep != "到", Closing == "時", !is_date_noun_0(Object), refuse()};
    rules.rule("自從 or 從: u") = {
        in_list(Prep, {"自從", "從"}), Closing == "", noun_letter(Object, 'u'), refuse()};
    rules.rule("... 開始") = {Prep == "", Closing == "開始", refuse()};
    rules.rule("與 or 和 推薦") = {
        in_list(Prep, {"與", "和"}), Closing == "", one_of(Object, {"推薦", "自我", "交易"}), refuse()};
    rules.rule("從 繁榮") = {Prep == "從", Closing == "", Object == "繁榮", refuse()};
    rules.rule("馬 上") = {Prep == "", Closing == "上", Object == "馬", refuse()};
    // An object ending in 會 escapes even when it has l, so a meeting may still stand before 上
    // without a preposition.
    rules.rule("... 上: l") = {
        Prep == "", Closing == "上", noun_letter(Object, 'l'), !text_join(_, "會", Object), refuse()};
    rules.rule("... 中: q") = {Closing == "中", noun_letter(Object, 'q'), refuse()};
    rules.rule("為 特徵") = {Prep == "為", Object == "特徵", refuse()};
    rules.rule("由 走向") = {Prep == "由", Object == "走向", refuse()};
    rules.rule("被 a transitive verb") = {Prep == "被", Closing == "", once({vt(Object)}), refuse()};
    // Accepts these words ahead of "在, 於 or 當: no m", which names only 時機 among its exceptions and
    // would refuse the others where they lack m.
    rules.rule("在 or 於 a state") = {
        in_list(Prep, {"在", "於"}),
        Closing == "",
        one_of(Object, {"狀態", "階段", "時期", "時代", "地位", "水平", "時刻", "時機", "時候", "級別"}),
        commit,
    };
    // Holds with any closing word, so it also shields b nouns from the 付款 row below. It comes too
    // late for 在 ... 時, where an object that is neither a place nor a date has already been
    // refused.
    rules.rule("在: b") = {Prep == "在", noun_letter(Object, 'b'), commit};
    // get_cons_list_0 must run first, since it fills List from the preposition's own entry under
    // f; member_0 then looks for the object there. Objects that a single preposition rejects can
    // thus be kept in the dictionary instead of in a new row.
    rules.rule("the preposition's own list") = {
        Closing == "", get_cons_list_0(Prep, "preposition", 'f', List), member_0(Object, List), refuse()};
    // For 在 the m test changes nothing, because its m nouns were accepted above; it sorts the
    // objects of 於 and 當. Listed words and date nouns are not accepted here, they only move on to
    // the rows below.
    rules.rule("在, 於 or 當: no m") = {
        in_list(Prep, {"在", "於", "當"}),
        Closing == "",
        no_noun_letter(Object, 'm'),
        not_one_of(Object, {"這方面", "方面", "商店", "門口", "時機", "一身", "一體", "人口"}),
        !is_date_noun_0(Object),
        refuse(),
    };
    rules.rule("和 or 同: no l") = {
        in_list(Prep, {"和", "同"}),
        Closing != "有關",
        no_noun_letter(Object, 'l'),
        not_one_of(Object, {"產品", "暢銷品", "服務部門", "部門"}),
        refuse(),
    };
    rules.rule("與, 在 ...: a verb with k") = {
        in_list(Prep, {"與", "在", "於", "當"}),
        Closing == "",
        is_verb_word(Object),
        noun_letter(Object, 'k'),
        refuse(),
    };
    // No test on Closing, so 在 安排 中 is refused as well as 在 安排. After 在, a b noun, or an m noun
    // without a closing word, has been accepted before this point.
    rules.rule("與 or 在 付款") = {
        in_list(Prep, {"與", "在"}),
        one_of(
            Object,
            {"付款", "契約", "安排", "成功", "合作", "聯繫", "貨物", "服務", "到來", "數量", "要求", "努力"}),
        refuse(),
    };
    // The letter u matters here for 於 only: 在 with a u noun and no closing word has been settled
    // by the rows above.
    rules.rule("在 or 於 a person") = {
        in_list(Prep, {"在", "於"}),
        Closing == "",
        noun_letter_or(Object,
                       'u',
                       {"客商",
                        "客戶",
                        "顧客",
                        "代理商",
                        "你方",
                        "我們",
                        "第一次",
                        "銷售",
                        "她",
                        "我",
                        "你",
                        "他們",
                        "她們",
                        "你們",
                        "我方"}),
        refuse(),
    };
    rules.rule("按, 採用 ...: l") = {
        in_list(Prep, {"按", "採用", "由於", "照"}), noun_letter(Object, 'l'), refuse()};
    // Must precede the next row, which refuses 值 after every preposition.
    rules.rule("在 or 於 值") = {in_list(Prep, {"在", "於"}), one_of(Object, {"值", "額定值"}), commit};
    rules.rule("請 or 值") = {one_of(Object, {"請", "值"}), refuse()};
    rules.rule("和: g") = {
        Prep == "和",
        !in_list(Closing, {"有關", "相關"}),
        noun_letter_or(Object, 'g', {"服務", "實盤"}),
        refuse(),
    };
    rules.rule("對 需要") = {Prep == "對", Object == "需要", refuse()};
    rules.rule("因 其") = {Prep == "因", one_of(Object, {"其", "價格"}), refuse()};
    rules.rule("承蒙 ... not 介紹") = {Prep == "承蒙", Object != "介紹", refuse()};
    rules.rule("向 申請") = {Prep == "向", Object == "申請", refuse()};
    // Without a closing word 當 gets through only by an earlier commit, such as the one for 小區.
    // conj_prep_cons_0 asks the same of clauses opened by 當.
    rules.rule("當 alone") = {Prep == "當", Closing == "", refuse()};
    rules.rule("於 此") = {Prep == "於", Object == "此", refuse()};
    rules.rule("截止 without a date") = {Prep == "截止", Closing == "", !is_date_noun_0(Object), refuse()};
    rules.rule("向 馬克") = {Prep == "向", Object == "馬克", refuse()};
    rules.rule("有關 生產") = {Prep == "有關", one_of(Object, {"生產", "部門", "界"}), refuse()};
    rules.rule("由 食品") = {Prep == "由", Object == "食品", refuse()};
    rules.rule("分 外") = {Closing == "外", Object == "分", refuse()};
    // Keeps a verb and a following adjective from being read as an object with its closing word. 上
    // and 下 are left out so that they can still close a phrase should the dictionary also hold
    // them as adjectives.
    rules.rule("a verb before an adjective") = {
        Prep == "",
        once({is_adjective(Closing, _)}),
        !in_list(Closing, {"上", "下"}),
        is_verb_word(Object),
        Object != "距離",
        refuse(),
    };
    rules.rule("到: u") = {Prep == "到", Closing == "", noun_letter(Object, 'u'), refuse()};
    // Only phrases with a closing word are left for this row: 到 with an m noun and no closing word
    // was accepted by "到 a place".
    rules.rule("到 ...: m") = {Prep == "到", noun_letter(Object, 'm'), refuse()};
    rules.rule("共 a verb") = {Prep == "共", Closing == "", is_verb_word(Object), refuse()};
    rules.rule("... 方面") = {Prep == "", Closing == "方面", refuse()};
    // Whatever no row has refused is accepted, so a combination nobody listed passes. A new row
    // has to go above this one, as nothing after it is reached.
    rules.rule("any other phrase") = {commit};
}

}  // namespace

void define_prep_obj_constraint() { add_prep_object_rows(Rules<prep_obj_constraint_0>{}); }

}  // namespace talmo::parser::bCEP7
