// Words that the dictionary may call adjectives but that are none in the context at the head of
// the word list. Each rule refuses: the call of adjective_0 fails, and no later rule is tried.
// Positions match single words only, so a multi item at the head is never refused here.
#include "parser/attributes/adjectives.h"

namespace talmo::parser::bCEP7 {
namespace {

Term<Sen> w(Term<Text> word) { return single(word); }

Term<Strlist> personal_pronouns() { return {"我", "他", "她", "你", "他們", "她們", "我們", "你們"}; }

// Text ends with Suffix, byte by byte; Text equal to Suffix counts.
Step ends_with(Term<Text> text, Term<Text> suffix) { return text_join(_, suffix, text); }

}  // namespace

// A rule whose steps do not all hold passes the call on to the next, so a word is judged by the
// first pattern that fits in full. The refusals bind no result and have to be added ahead of the
// rules that give readings, or a reading would come out before the refusal is asked.
void add_first_refusals(Rules<adjective_0> rules) {
    auto [Adj, Words, Rest] = rules.arguments();
    TextVar X, Y, Z, K, H;
    SenlistVar T, R, After;

    // Stands before the rules that call recognisers, so the time is checked before their searches
    // begin.
    rules.rule("time guard") = {time_budget_spent()};
    rules.rule("民眾 before a conjunction") = {
        Words == list<Senlist>({w("民眾"), w(X)}, _), is_conj(X, _), refuse()};
    rules.rule("自負 before more") = {
        Words == cons(w("自負"), T),
        !either(phrase_end_0(T), T == cons(w("的"), _)),
        refuse(),
    };
    // 大小 , 水平: "size, level" is a list of nouns.
    rules.rule("大小 , before 水平") = {
        Words == list<Senlist>({w("大小"), w(X)}, T),
        in_list(X, {",", "^"}),
        one_adjs_0(_, T, R),
        noun_0("水平", R, _),
        refuse(),
    };
    // Same test as the rule above, with a conjunction in place of the separator. one_adjs_0 reads
    // what stands between: if it takes 技術 in 大小 和 技術 水平, R starts at 水平, and 大小 is one member of a
    // list.
    rules.rule("大小 and a conjunction before 水平") = {
        Words == list<Senlist>({w("大小"), w(X)}, T),
        is_conj(X, _),
        one_adjs_0(_, T, R),
        noun_0("水平", R, _),
        refuse(),
    };
    rules.rule("交流 at a phrase end") = {Words == cons(w("交流"), T), phrase_end_0(T), refuse()};
    rules.rule("標準 管理") = {begins(Words, {"標準", "管理"}, _), refuse()};
    // The next word comes from handle_word_0 and not from w(X), so a multi item behind 接收 is
    // opened as well. One segmentation that starts with a word outside the two listed is enough to
    // refuse.
    rules.rule("接收 before a word") = {
        Words == cons(w("接收"), T),
        handle_word_0(X, T, _),
        !in_list(X, {"信號", "質量"}),
        refuse(),
    };
    // text_join with the first part given tests how X begins: 第一 fits, with 第 in front and 一 left
    // over.
    rules.rule("標準 的 before 第") = {
        Words == list<Senlist>({w("標準"), w("的"), w(X)}, _),
        is_noun(X, _),
        text_join("第", _, X),
        refuse(),
    };
    rules.rule("a noun of letter l before 允許") = {
        Words == list<Senlist>({w(X), w("允許")}, T),
        noun_or_adj_0(T),
        has_noun_letter(X, 'l'),
        refuse(),
    };
    rules.rule("基本 before a verb and a comma") = {
        Words == list<Senlist>({w("基本"), w(X), w(",")}, _),
        is_verb(X, _),
        refuse(),
    };
    // 我 時間 不夠: the pronoun is the owner, not an attribute.
    rules.rule("a pronoun before 時間 and a verb") = {
        Words == list<Senlist>({w(X), w("時間")}, T),
        verb_0(_, T, _),
        in_list(X, personal_pronouns()),
        refuse(),
    };
    rules.rule("成熟 , before a noun") = {
        Words == list<Senlist>({w("成熟"), w(",")}, T), noun_0(_, T, _), refuse()};
    // Partner of the rule above: whether a noun or a verb follows the comma, it begins something
    // new, so 成熟 does not qualify across the comma.
    rules.rule("成熟 , before a verb") = {
        Words == list<Senlist>({w("成熟"), w(",")}, T), aux_or_verb_0(T), refuse()};
    // Time, time adverb and verb in a row make the start of a clause, not a noun phrase. Two
    // exceptions keep the attribute open: the verb 到 and an adverb that ends in 日.
    rules.rule("time, adverb and verb") = {
        Words == list<Senlist>({w(X), w(Y), w(Z)}, _),
        has_noun_letter(X, 'a'),
        is_adverb(Y, _),
        has_noun_letter(Y, 'a'),
        is_verb(Z, _),
        Z != "到",
        !ends_with(Y, "日"),
        refuse(),
    };
    rules.rule("time before a postposition") = {
        Words == list<Senlist>({w(X), w(Y)}, _),
        has_noun_letter(X, 'a'),
        has_letter("preposition", Y, 'd'),
        Y != "開始",
        refuse(),
    };
    rules.rule("a person before a time") = {
        Words == list<Senlist>({w(X), w(Y)}, _),
        has_noun_letter(X, 'u'),
        has_noun_letter(X, 'n'),
        has_noun_letter(Y, 'a'),
        refuse(),
    };
    // member1_2 offers 滿意 and 遺憾 in turn, and searchkeystr1_0 looks for K among the words behind
    // 對. In 公司 對 服務 滿意 "the company is satisfied with the service", K is 滿意 and X the subject.
    // After, the words behind K, must be at a phrase end.
    rules.rule("a noun of letter l before 對 ... 滿意") = {
        Words == list<Senlist>({w(X), w("對")}, T),
        has_noun_letter(X, 'l'),
        member1_2(K, {"滿意", "遺憾"}),
        is_adverb(K, _),
        searchkeystr1_0(T, K, _, After),
        phrase_end_0(After),
        refuse(),
    };
    rules.rule("a noun and a word of letter m before 時間") = {
        Words == list<Senlist>({w(X), w(Y), w("時間")}, _),
        is_noun(X, _),
        !has_noun_letter(X, 'a'),
        has_noun_letter(Y, 'm'),
        refuse(),
    };
    rules.rule("目前 出現") = {begins(Words, {"目前", "出現"}, _), refuse()};
    rules.rule("指定 before letter M") = {
        Words == list<Senlist>({w("指定"), w(X)}, _), has_noun_letter(X, 'M'), refuse()};
    rules.rule("方 or 例 at a phrase end") = {
        Words == cons(w(X), T),
        in_list(X, {"方", "例"}),
        phrase_end_0(T),
        refuse(),
    };
    rules.rule("傑 里") = {begins(Words, {"傑", "里"}, _), refuse()};
    for (const char* separator : {",", "^"}) {
        rules.rule("a compass region before a separator") = {
            Words == list<Senlist>({w(X), w(separator)}, _),
            in_list(X, {"東部", "西部", "南部", "北部"}),
            refuse(),
        };
    }
    rules.rule("a noun of letter l before 註冊 收費") = {
        Words == list<Senlist>({w(X), w("註冊"), w("收費")}, _),
        has_noun_letter(X, 'l'),
        refuse(),
    };
    // once keeps the first object that np_0 finds. Without it a failed test on H would send the
    // search back for other parses, and one of those with a head of letter l would refuse 水平.
    rules.rule("水平 的 before a noun of letter l") = {
        Words == list<Senlist>({w("水平"), w("的")}, T),
        once({np_0(_, "object", H, T, _)}),
        has_noun_letter(H, 'l'),
        refuse(),
    };
    rules.rule("/") = {Words == cons(w("/"), _), refuse()};
}

void add_second_refusals(Rules<adjective_0> rules) {
    auto [Adj, Words, Rest] = rules.arguments();
    TextVar X, Y, Z, V, N, W;
    CharVar B;
    SenlistVar T;

    rules.rule("自覺 before a verb") = {
        Words == list<Senlist>({w("自覺"), w(X)}, _),
        is_verb(X, _),
        X != "行動",
        refuse(),
    };
    rules.rule("a person before letter B") = {
        Words == list<Senlist>({w(X), w(Y)}, _),
        has_noun_letter(X, 'u'),
        has_noun_letter(Y, 'B'),
        refuse(),
    };
    rules.rule("全國 before a verb") = {
        Words == cons(w("全國"), T),
        verb_0(V, T, _),
        !in_list(V, {"整頓", "規範"}),
        refuse(),
    };
    rules.rule("規範 before a noun of letter l") = {
        Words == cons(w("規範"), T),
        noun_0(N, T, _),
        has_noun_letter(N, 'l'),
        refuse(),
    };
    rules.rule("基礎 的 重要") = {begins(Words, {"基礎", "的", "重要"}, _), refuse()};
    // Before a word that is a verb and no noun, 重新 is an adverbial, "again". A word with a noun
    // entry as well is left to the later rules.
    rules.rule("重新 before a pure verb") = {
        Words == list<Senlist>({w("重新"), w(X)}, _),
        is_verb(X, _),
        !is_noun(X, _),
        refuse(),
    };
    rules.rule("加強 執政") = {begins(Words, {"加強", "執政"}, _), refuse()};
    rules.rule("全面 建設") = {begins(Words, {"全面", "建設"}, _), refuse()};
    // 其 is exempt, so that 其 實施 "its implementation" can be read with 其 as the owner. Other nouns
    // of letter l are taken as the one who carries something out.
    rules.rule("a noun of letter l before 實施") = {
        Words == list<Senlist>({w(X), w("實施")}, _),
        X != "其",
        has_noun_letter(X, 'l'),
        refuse(),
    };
    rules.rule("a noun of letter l before 鼓勵") = {
        Words == list<Senlist>({w(X), w("鼓勵")}, _),
        has_noun_letter(X, 'l'),
        refuse(),
    };
    rules.rule("明確 before letter l") = {
        Words == list<Senlist>({w("明確"), w(X)}, _), has_noun_letter(X, 'l'), refuse()};
    rules.rule("可能 before a pure verb") = {
        Words == cons(w("可能"), T),
        verb_0(V, T, _),
        !is_noun(V, _),
        refuse(),
    };
    rules.rule("執政 的") = {begins(Words, {"執政", "的"}, _), refuse()};
    rules.rule("各國 before no noun or adjective") = {
        Words == cons(w("各國"), T),
        !noun_or_adj_0(T),
        refuse(),
    };
    // 翻譯 CAD 的 軟件: a Latin-letter noun between them.
    rules.rule("翻譯 before a Latin noun and 的") = {
        Words == list<Senlist>({w("翻譯"), w(X), w("的")}, T),
        is_noun(X, _),
        first_byte(X, B, _),
        B >= Term<Char>('\x41'),
        B <= Term<Char>('\x7a'),
        noun_or_adj_0(T),
        refuse(),
    };
    rules.rule("集成 before letter l") = {
        Words == list<Senlist>({w("集成"), w(X)}, _), has_noun_letter(X, 'l'), refuse()};
    // A conjunction joins like to like: 精神 or 自己 stays open as an attribute here only if the word
    // behind 和 or 與 is a real adjective as well.
    rules.rule("精神 和 before no real adjective") = {
        Words == list<Senlist>({w(X), w(Y)}, T),
        in_list(X, {"精神", "自己"}),
        in_list(Y, {"和", "與"}),
        handle_word_0(W, T, _),
        !real_adj_0(W),
        refuse(),
    };
    rules.rule("產品 暢銷") = {begins(Words, {"產品", "暢銷"}, _), refuse()};
    rules.rule("交流 or 環境 before a separator") = {
        Words == list<Senlist>({w(X), w(Y)}, _),
        in_list(Y, {"^", ","}),
        in_list(X, {"交流", "環境"}),
        refuse(),
    };
    rules.rule("計劃 before a time") = {
        Words == list<Senlist>({w("計劃"), w(X)}, _), has_noun_letter(X, 'a'), refuse()};
    rules.rule("a noun of letter l before 上次 and a verb") = {
        Words == list<Senlist>({w(X), w("上次"), w(Y)}, _),
        is_noun(X, _),
        is_verb(Y, _),
        has_noun_letter(X, 'l'),
        refuse(),
    };
    rules.rule("中心 before a separator") = {
        Words == list<Senlist>({w(X), w(Y)}, _),
        in_list(Y, {",", "^"}),
        X == "中心",
        refuse(),
    };
    rules.rule("letter M before 生產") = {
        Words == list<Senlist>({w(X), w("生產")}, _), has_noun_letter(X, 'M'), refuse()};
    rules.rule("負責 before a preposition") = {Words == cons(w("負責"), T), preposition_0(_, T, _), refuse()};
    // The dashes are matched as one word with a space inside; two words of one dash each do not
    // fit.
    rules.rule("a noun before - -") = {Words == list<Senlist>({w(X), w("- -")}, _), is_noun(X, _), refuse()};
    rules.rule("親自 before a verb") = {
        Words == list<Senlist>({w("親自"), w(X)}, _), is_verb(X, _), refuse()};
    rules.rule("大小 before a preposition") = {
        Words == list<Senlist>({w("大小"), w(X)}, _), is_preposition(X, _), refuse()};
    rules.rule("事先 before a verb") = {
        Words == list<Senlist>({w("事先"), w(X)}, _), is_verb(X, _), refuse()};
    // A recorded pair would normally speak for X as an attribute of Y. It is overruled when Y ends
    // in 日 and 與 or 和 follows, so all three words are needed for the refusal.
    rules.rule("an attribute noun before a day and 與") = {
        Words == list<Senlist>({w(X), w(Y), w(Z)}, _),
        change_adj(X, Y),
        in_list(Z, {"與", "和"}),
        ends_with(Y, "日"),
        refuse(),
    };
}

void add_third_refusals(Rules<adjective_0> rules) {
    auto [Adj, Words, Rest] = rules.arguments();
    TextVar X, Y;
    SenlistVar T;

    for (const char* separator : {"^", ","}) {
        // In 公司 , 一個 the noun is a member of a list and a new phrase starts at 一個, so X does not
        // qualify across the separator.
        rules.rule("a noun in a list before 一個") = {
            Words == list<Senlist>({w(X), w(separator), w("一個")}, _),
            is_noun(X, _),
            refuse(),
        };
    }
    rules.rule("援 before letter l") = {
        Words == list<Senlist>({w("援"), w(X)}, _), has_noun_letter(X, 'l'), refuse()};
    rules.rule("及時 傳播 給") = {begins(Words, {"及時", "傳播", "給"}, _), refuse()};
    rules.rule("letter l before 堅決 or 企圖") = {
        Words == list<Senlist>({w(X), w(Y)}, _),
        has_noun_letter(X, 'l'),
        in_list(Y, {"堅決", "企圖"}),
        refuse(),
    };
    rules.rule("a noun of adjective letter b before a comma") = {
        Words == list<Senlist>({w(X), w(",")}, _),
        is_noun(X, _),
        has_letter("adjective", X, 'b'),
        refuse(),
    };
    rules.rule("宣傳 世界") = {begins(Words, {"宣傳", "世界"}, _), refuse()};
    rules.rule("廣泛 宣傳") = {begins(Words, {"廣泛", "宣傳"}, _), refuse()};
    // exactly leaves no room for a fourth word. 宣傳 和 教育 alone is two joined verbs; with 工作 behind
    // them the pattern fails, and both can still be attributes of 工作.
    rules.rule("verb 和 verb and nothing more") = {
        exactly(Words, {X, "和", Y}),
        is_verb(X, _),
        is_verb(Y, _),
        refuse(),
    };
    rules.rule("持續 before a time") = {
        Words == list<Senlist>({w("持續"), w(X)}, _), has_noun_letter(X, 'a'), refuse()};
    rules.rule("負責 before a real adjective") = {
        Words == list<Senlist>({w("負責"), w(X)}, _), real_adj_0(X), refuse()};
    rules.rule("letter l before 運送") = {
        Words == list<Senlist>({w(X), w("運送")}, _), has_noun_letter(X, 'l'), refuse()};
    rules.rule("a noun before 步調一致 alone") = {exactly(Words, {X, "步調一致"}), is_noun(X, _), refuse()};
    rules.rule("同 before letter k") = {
        Words == list<Senlist>({w("同"), w(X)}, _), has_noun_letter(X, 'k'), refuse()};
    // Before 行動, 計劃 or 方案 the word can be an attribute, as in 搜捕 行動 "search operation". Before
    // another single word it is taken as a verb.
    rules.rule("搜捕 before a word") = {
        Words == list<Senlist>({w("搜捕"), w(X)}, _),
        !in_list(X, {"行動", "計劃", "方案"}),
        refuse(),
    };
    rules.rule("技術 ,") = {begins(Words, {"技術", ","}, _), refuse()};
    rules.rule("家 的") = {begins(Words, {"家", "的"}, _), refuse()};
    rules.rule("社會 and a conjunction") = {
        Words == list<Senlist>({w("社會"), w(X)}, _), in_list(X, {"與", "和"}), refuse()};
    rules.rule("嚴重 before a verb and a noun") = {
        Words == list<Senlist>({w("嚴重"), w(X)}, T),
        is_verb(X, _),
        noun_or_adj_0(T),
        refuse(),
    };
    // This rule lets an adjective of letter n stand only before a word with noun letter C.
    // handle_word_0 offers its readings in turn, so a multi item is refused as soon as one of them
    // starts with a word without that letter.
    rules.rule("adjective letter n before no letter C") = {
        Words == cons(w(X), T),
        has_letter("adjective", X, 'n'),
        handle_word_0(Y, T, _),
        !has_noun_letter(Y, 'C'),
        refuse(),
    };
    rules.rule("a person before 生活 在") = {
        Words == list<Senlist>({w(X), w("生活"), w("在")}, _),
        has_noun_letter(X, 'u'),
        refuse(),
    };
    rules.rule("投資 高科技") = {begins(Words, {"投資", "高科技"}, _), refuse()};
    rules.rule("產業 before an adverb") = {
        Words == list<Senlist>({w("產業"), w(X)}, _), is_adverb(X, _), refuse()};
    rules.rule("a noun before 亂 and a verb") = {
        Words == list<Senlist>({w(X), w("亂")}, T),
        is_noun(X, _),
        verb_0(_, T, _),
        refuse(),
    };
    // The noun is refused only if subject_constraint_0 accepts it as the subject of 所需, the one in
    // need: 項目 所需 資金 "the funds the project needs". Other nouns pass this rule.
    rules.rule("a noun before 所需") = {
        Words == list<Senlist>({w(X), w("所需")}, _),
        is_noun(X, _),
        subject_constraint_0(X, "所需"),
        refuse(),
    };
    // The auxiliary half of a pair: add_fourth_refusals has the rule for 過去 before a verb. In
    // both, 過去 is a time adverbial, "in the past", and not an attribute.
    rules.rule("過去 before an auxiliary") = {
        Words == list<Senlist>({w("過去"), w(X)}, _), is_auxiliary(X, _), refuse()};
}

}  // namespace talmo::parser::bCEP7
