// The fourth and fifth groups of context rules of adjective_0: refusals around nouns before
// verbs and particles, pronouns and company words, recorded attribute nouns and 發展, and four
// readings that the general rule would not give.
#include "parser/attributes/adjectives.h"

namespace talmo::parser::bCEP7 {
namespace {

Term<Sen> w(Term<Text> word) { return single(word); }

Term<Strlist> public_places() {
    return {"公園", "飯店", "酒店", "賓館", "劇院", "戲院", "電影院", "商場", "商店"};
}
Term<Strlist> company_words() { return {"敝公司", "貴公司"}; }

}  // namespace

// Each rule here ends in refuse(), so none gives Adj or Rest a value. A refusal stops the call
// before the rules added after it, so this group has to be added ahead of the general dictionary
// rule. A rule whose steps do not all hold leaves the call to the next one.
void add_fourth_refusals(Rules<adjective_0> rules) {
    auto [Adj, Words, Rest] = rules.arguments();
    TextVar X, Y, Joined;
    SenlistVar T, R;

    rules.rule("過去 before a verb") = {
        Words == list<Senlist>({w("過去"), w(X)}, _), is_verb(X, _), refuse()};
    rules.rule("letter l before 選擇") = {
        Words == list<Senlist>({w(X), w("選擇")}, _), has_noun_letter(X, 'l'), refuse()};
    // change_adj pairs an attribute noun with a word it may stand before. The later rule for
    // attribute nouns refuses X before words it is not paired with; this one refuses even a
    // recorded pair when the second word is 後.
    rules.rule("an attribute of 後") = {
        Words == list<Senlist>({w(X), w("後")}, _), change_adj(X, "後"), refuse()};
    rules.rule("a noun before 只") = {Words == list<Senlist>({w(X), w("只")}, _), is_noun(X, _), refuse()};
    rules.rule("a person before 報道") = {
        Words == list<Senlist>({w(X), w("報道")}, _), has_noun_letter(X, 'u'), refuse()};
    rules.rule("an adverb before 使用") = {
        Words == list<Senlist>({w(X), w("使用")}, _), is_adverb(X, _), refuse()};
    rules.rule("系統 before a verb") = {
        Words == list<Senlist>({w("系統"), w(X)}, _),
        is_verb(X, _),
        X != "修改",
        refuse(),
    };
    rules.rule("確定 before an adverb") = {
        Words == list<Senlist>({w("確定"), w(X)}, _), is_adverb(X, _), refuse()};
    rules.rule("letter l before 本") = {
        Words == list<Senlist>({w(X), w("本")}, _), has_noun_letter(X, 'l'), refuse()};
    rules.rule("an adverb before 地") = {
        Words == list<Senlist>({w(X), w("地")}, _), is_adverb(X, _), refuse()};
    rules.rule("統計 ,") = {begins(Words, {"統計", ","}, _), refuse()};
    rules.rule("工作 before a pure adjective") = {
        Words == list<Senlist>({w("工作"), w(X)}, _),
        is_adjective(X, _),
        !is_noun(X, _),
        refuse(),
    };
    rules.rule("letter m before 工作") = {
        Words == list<Senlist>({w(X), w("工作")}, _), has_noun_letter(X, 'm'), refuse()};
    rules.rule("文件 before a verb") = {
        Words == list<Senlist>({w("文件"), w(X)}, _), is_verb(X, _), refuse()};
    rules.rule("a pure noun before 那 or 這") = {
        Words == list<Senlist>({w(X), w(Y)}, _),
        in_list(Y, {"那", "這"}),
        is_noun(X, _),
        !is_adjective(X, _),
        refuse(),
    };
    rules.rule("a noun before 明顯 and a verb") = {
        Words == list<Senlist>({w(X), w("明顯"), w(Y)}, _),
        is_noun(X, _),
        is_verb(Y, _),
        refuse(),
    };
    rules.rule("a noun before 連續 or 建立") = {
        Words == list<Senlist>({w(X), w(Y)}, _),
        in_list(Y, {"連續", "建立"}),
        is_noun(X, _),
        refuse(),
    };
    rules.rule("an adverb before 會") = {
        Words == list<Senlist>({w(X), w("會")}, _), is_adverb(X, _), refuse()};
    // 王 小明 ...: a surname that forms a name with the next word.
    rules.rule("a surname forming a noun") = {
        Words == list<Senlist>({w(X), w(Y)}, T),
        is_surname_0(X),
        format_text(Joined, "%s%s", {X, Y}),
        is_noun(Joined, _),
        T != nil,
        refuse(),
    };
    // The four listed words are excluded first, so 保護 措施 "protective measures" keeps its attribute
    // even if 措施 carries letter k. For 保護 環境 "protect the environment" the word itself is enough,
    // whatever letters it has.
    rules.rule("保護 before an environment") = {
        Words == list<Senlist>({w("保護"), w(X)}, _),
        !in_list(X, {"措施", "手段", "方案", "計劃"}),
        either(has_noun_letter(X, 'k'), X == "環境"),
        refuse(),
    };
    rules.rule("a person before 到") = {
        Words == list<Senlist>({w(X), w("到")}, _), has_noun_letter(X, 'u'), refuse()};
    rules.rule("地方 ,") = {begins(Words, {"地方", ","}, _), refuse()};
    // decision_subject_cons gets the words after 決定 and fails when 決定 looks like a noun there. The
    // refusal then does not apply and X may still qualify 決定. When it succeeds, X is taken as the
    // one who decides.
    rules.rule("letter l before 決定 and more") = {
        Words == list<Senlist>({w(X), w("決定")}, T),
        has_noun_letter(X, 'l'),
        decision_subject_cons(T),
        refuse(),
    };
    // Nouns of letter l are left out because the rule above has already judged them by what
    // follows 決定; refusing them here would undo its exceptions. The three listed nouns name kinds
    // of decision, as in 處罰 決定 "penalty decision".
    rules.rule("a noun before 決定") = {
        Words == list<Senlist>({w(X), w("決定")}, _),
        is_noun(X, _),
        !in_list(X, {"評審", "行政處罰", "處罰"}),
        !has_noun_letter(X, 'l'),
        refuse(),
    };
    rules.rule("慶祝 before a noun") = {
        Words == list<Senlist>({w("慶祝"), w(X)}, _),
        is_noun(X, _),
        !has_noun_letter(X, 'k'),
        refuse(),
    };
    rules.rule("letter l before 推薦") = {
        Words == list<Senlist>({w(X), w("推薦")}, _), has_noun_letter(X, 'l'), refuse()};
    rules.rule("a noun before 相") = {Words == list<Senlist>({w(X), w("相")}, _), is_noun(X, _), refuse()};
    // np_0 has to find an object behind 要求, which makes 要求 the verb and X its subject. With no
    // object there, 要求 may be a noun, as in 公司 要求 "company requirements", and X stays open as its
    // attribute.
    rules.rule("letter l before 要求 and an object") = {
        Words == list<Senlist>({w(X), w("要求")}, T),
        is_noun(X, _),
        has_noun_letter(X, 'l'),
        np_0(_, "object", _, T, _),
        refuse(),
    };
    rules.rule("規定 before a verb") = {
        Words == list<Senlist>({w("規定"), w(X)}, _), is_verb(X, _), refuse()};
    rules.rule("部分 before a conjunction") = {
        Words == list<Senlist>({w("部分"), w(X)}, _), is_conj(X, _), refuse()};
    rules.rule("a verb before 自己") = {
        Words == list<Senlist>({w(X), w("自己")}, _), is_verb(X, _), refuse()};
    rules.rule("letter l before a bracket without a noun") = {
        Words == list<Senlist>({w(X), w("(")}, T),
        !noun_0(_, T, _),
        has_noun_letter(X, 'l'),
        refuse(),
    };
    // verb_0 is used because its remainder R shows where the verb ends: the next word must be 其,
    // which the verb then takes as its object. The first step makes the rule idle unless the
    // dictionary has 其 as a noun.
    rules.rule("a verb before 其") = {
        is_noun("其", _),
        verb_0(_, Words, R),
        R == cons(w("其"), _),
        refuse(),
    };
    rules.rule("出口 before a pure verb") = {
        Words == list<Senlist>({w(X), w(Y)}, _),
        in_list(X, {"出口", "進口"}),
        is_verb(Y, _),
        !is_adjective(Y, _),
        !is_noun(Y, _),
        refuse(),
    };
    rules.rule("保障 人類") = {
        Words == list<Senlist>({w("保障"), w(X)}, _),
        in_list(X, {"人類", "健康", "安全"}),
        refuse(),
    };
    // The second list names what may follow; another single word is refused, punctuation included.
    // 解決 方法 "solution method" passes, 解決 問題 "solve the problem" does not. With no second word the
    // pattern fails and nothing is refused.
    rules.rule("改進 or 解決 before a word") = {
        Words == list<Senlist>({w(X), w(Y)}, _),
        in_list(X, {"改進", "解決"}),
        !in_list(Y, {"方法", "建議", "計劃", "步驟", "決策", "策略", "措施"}),
        refuse(),
    };
    rules.rule("認真 before a verb") = {
        Words == list<Senlist>({w("認真"), w(X)}, _), is_verb(X, _), refuse()};
    rules.rule("a noun before 當中") = {noun_0(_, Words, R), preposition_0("當中", R, _), refuse()};
    rules.rule("困難 before a conjunction and a preposition") = {
        Words == list<Senlist>({w("困難"), w(X), w(Y)}, _),
        has_letter("conjunction", X, 'b'),
        is_preposition(Y, _),
        !is_adjective(Y, _),
        refuse(),
    };
    rules.rule("困難 before a conjunction and a verb") = {
        Words == list<Senlist>({w("困難"), w(X), w(Y)}, _),
        has_letter("conjunction", X, 'b'),
        is_verb(Y, _),
        !is_adjective(Y, _),
        refuse(),
    };
    rules.rule("an attribute of 正") = {
        Words == list<Senlist>({w(X), w("正")}, _), change_adj(X, "正"), refuse()};
}

// Builds the test that the rule for letter l before 決定 calls. Success means "go on and refuse" and
// failure means "leave the attribute open", so the two refusals below protect the reading of X 決定
// as a noun phrase.
void define_decision_subject_cons() {
    Rules<decision_subject_cons> rules;
    auto [Words] = rules.arguments();
    TextVar Head;
    rules.rule("a verb group of which 決定 is the subject") = {
        get_verbs0_0(_, Head, Words, _),
        subject_constraint_0("決定", Head),
        refuse(),
    };
    rules.rule("a phrase end") = {phrase_end_0(Words), refuse()};
    // The empty body succeeds without conditions. It must stay last, since it answers for the
    // words that neither refusal above has stopped.
    rules.rule("anything else") = {};
}

// Refusals and readings are mixed in this group, so place matters: a reading has to stand above a
// refusal that would catch the same words, and a refusal works only against the rules after it.
void add_fifth_context_rules(Rules<adjective_0> rules) {
    auto [Adj, Words, Rest] = rules.arguments();
    TextVar X, Y, Z, U, V, N, M, F, Joined, Times;
    SenlistVar T, R;

    // 我 去: the pronoun is the subject of the verb, not an attribute.
    rules.rule("a pronoun before a verb") = {
        Words == cons(w(X), T),
        in_list(X,
                {"你", "我", "我們", "它", "你方", "我方", "您", "您們", "你們", "他", "他們", "她", "她們"}),
        verb_0(V, T, _),
        !is_preposition(V, _),
        !in_list(V,
                 {"行事",
                  "推銷",
                  "報價",
                  "服務",
                  "成功",
                  "存查",
                  "擔心",
                  "答復",
                  "建議",
                  "提議",
                  "報盤",
                  "開價",
                  "簽字",
                  "指引",
                  "請求",
                  "要求",
                  "還盤",
                  "代表",
                  "購買"}),
        refuse(),
    };
    rules.rule("a pronoun or company before 注意") = {
        Words == list<Senlist>({w(X), w(Y)}, _),
        in_list(X,
                {"貴公司",
                 "敝公司",
                 "我公司",
                 "他們",
                 "你方",
                 "你",
                 "我",
                 "我們",
                 "它",
                 "該公司",
                 "我方",
                 "您",
                 "您們",
                 "你們",
                 "貴方",
                 "他",
                 "她",
                 "她們"}),
        in_list(Y, {"注意", "認識", "也", "指定", "建議", "確定", "準備", "計劃"}),
        refuse(),
    };
    rules.rule("letter l before 根本") = {
        Words == list<Senlist>({w(X), w(Y)}, _),
        has_noun_letter(X, 'l'),
        Y == "根本",
        refuse(),
    };
    // The test looks at the word after 現在. 會議 現在 的 passes because 現在 的 may qualify a later noun;
    // 會議 現在 開始 is refused, and so is 會議 現在 with nothing behind it, since an empty T does not begin
    // with 的 either.
    rules.rule("a noun before 現在 without 的") = {
        Words == list<Senlist>({w(X), w("現在")}, T),
        is_noun(X, _),
        !(T == cons(w("的"), _)),
        refuse(),
    };
    rules.rule("年 月 日 before a conjunction") = {
        Words == list<Senlist>({w(X), w(Y)}, _),
        in_list(X, {"年", "月", "日"}),
        in_list(Y, {"和", "及", "與", "或"}),
        refuse(),
    };
    rules.rule("a courtesy noun") = {
        noun_0(N, Words, _),
        in_list(N, {"請", "為", "需", "惠顧", "感謝", "需要"}),
        refuse(),
    };
    // Only the first two bytes of Y are compared, so 我們 and 我方 are both met by 我, and 貴公司 by 貴.
    // This relies on an encoding that stores a Chinese character in two bytes.
    rules.rule("同 or 此 before a company or a person") = {
        Words == list<Senlist>({w(X), w(Y)}, _),
        in_list(X, {"同", "此"}),
        first_bytes(2, Y, F, _),
        in_list(F, {"行", "你", "敝", "貴", "該", "他", "她", "我", "為", "公"}),
        refuse(),
    };
    rules.rule("a company before a number") = {
        noun_0(N, Words, R),
        in_list(N, company_words()),
        noun_0(M, R, _),
        text_int(M, _),
        refuse(),
    };
    rules.rule("a company before 對") = {
        noun_0(N, Words, R),
        in_list(N, company_words()),
        preposition_0("對", R, _),
        refuse(),
    };
    rules.rule("a company before a courtesy noun") = {
        noun_0(N, Words, R),
        in_list(N, company_words()),
        noun_0(M, R, _),
        in_list(M, {"請", "為", "需", "謹此"}),
        refuse(),
    };
    rules.rule("此 ,") = {begins(Words, {"此", ","}, _), refuse()};
    rules.rule("食品 推銷") = {noun_0("食品", Words, R), noun_0("推銷", R, _), refuse()};
    rules.rule("水平 before a joint") = {Words == cons(w("水平"), T), comma_or_conj_0(T, _), refuse()};
    rules.rule("上 的") = {Words == list<Senlist>({w("上"), w(X)}, _), in_list(X, {"的", "之"}), refuse()};
    // 發展 戰略: "development strategy".
    rules.rule("發展 before 戰略 or 報告") = {
        Words == cons(w("發展"), Rest),
        Rest == cons(w(X), T),
        in_list(X, {"戰略", "報告"}),
        phrase_end_0(T),
        Adj == "發展",
    };
    // 發展 before a noun is taken as verb and object, 發展 經濟 "develop the economy", unless the noun
    // is listed, as in 發展 速度 "speed of development". 戰略 and 報告 are not listed, so the rule above
    // must give their reading first.
    rules.rule("發展 before a noun") = {
        Words == list<Senlist>({w("發展"), w(X)}, _),
        is_noun(X, _),
        !in_list(X, {"水平", "規模", "速度", "程度", "經驗",   "道路", "方法", "史",   "歷史",
                     "狀況", "趨勢", "方向", "勢頭", "可能性", "可能", "過程", "事業", "中心",
                     "工作", "計劃", "規劃", "態勢", "變化",   "目標", "時期", "鴻溝", "關係"}),
        refuse(),
    };
    rules.rule("an attribute of a word of letter q") = {
        Words == list<Senlist>({w(X), w(Y)}, _),
        change_adj(X, Y),
        has_noun_letter(Y, 'q'),
        refuse(),
    };
    // 見過 他 三次: "seen him 3 times"; a count of times after a pronoun and before no noun says
    // how often and counts no pronoun, so the pronoun is no attribute of it. Before a noun it
    // counts the noun: 他 三次 會議 "his 3 meetings". So it is with 三趟, 三回 and 三下.
    rules.rule("a pronoun before a count of times") = {
        Words == list<Senlist>({w(X), w(Y)}, T),
        member_0(X, {"你", "我", "他", "她", "它", "你們", "我們", "他們", "她們", "它們"}),
        has_noun_letter(Y, 'q'),
        once({member1_2(Times, {"次", "遍", "趟", "回", "下", "屆"}), text_join(_, Times, Y)}),
        !all({T == cons(w(Joined), _), is_noun(Joined, _)}),
        refuse(),
    };
    rules.rule("a time as an attribute of 生存") = {
        Words == list<Senlist>({w(X), w(Y)}, _),
        has_noun_letter(X, 'a'),
        change_adj(X, Y),
        Y == "生存",
        refuse(),
    };
    // The rule needs an object that leaves 作為 directly behind it. In 指定 他 作為 代表 "appoint him as
    // representative", T is 他 作為 代表 and R is 作為 代表, so 指定 is the verb.
    rules.rule("指定 an object 作為") = {
        Words == cons(w("指定"), T),
        np_0(_, "object", _, T, R),
        R == cons(w("作為"), _),
        refuse(),
    };
    rules.rule("保護 before letter l") = {
        Words == list<Senlist>({w("保護"), w(X)}, _), has_noun_letter(X, 'l'), refuse()};
    rules.rule("公司 before a separator") = {
        Words == list<Senlist>({w("公司"), w(X)}, _), in_list(X, {"^", ","}), refuse()};
    // A word with at least one recorded pair may stand only before its partners: paired with A and
    // B, it passes before B and is refused before C. A word without a record is untouched. once
    // stops at the first pair, as more of them would just repeat the same test.
    rules.rule("an attribute noun before another word") = {
        Words == list<Senlist>({w(X), w(Y)}, _),
        once({change_adj(X, _)}),
        !change_adj(X, Y),
        refuse(),
    };
    rules.rule("any") = {Words == cons(w("any"), Rest), Adj == "any"};
    // 之 X 大 飯店: two function words that make one adjective before a public place.
    rules.rule("two function words before a place") = {
        Words == list<Senlist>({w(X), w(Y)}, Rest),
        Rest == cons(w(Z), _),
        in_list(Z, public_places()),
        is_void(X, _),
        is_void(Y, _),
        format_text(Joined, "%s%s", {X, Y}),
        is_adjective(Joined, _),
        Adj == Joined,
    };
    // Rest keeps 大, so that it can be read as an adjective of its own afterwards. For X Y 大 飯店,
    // Adj is XY and Rest is 大 飯店. The rule above cannot match here, since it wants the place where
    // 大 stands.
    rules.rule("two function words before 大 and a place") = {
        Words == list<Senlist>({w(X), w(Y)}, Rest),
        Rest == list<Senlist>({w("大"), w(U)}, _),
        in_list(U, public_places()),
        is_void(X, _),
        is_void(Y, _),
        format_text(Joined, "%s%s", {X, Y}),
        is_adjective(Joined, _),
        Adj == Joined,
    };
}

}  // namespace talmo::parser::bCEP7
