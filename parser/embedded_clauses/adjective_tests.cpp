// Whether an attribute and the head noun after it make sense together: true adjectives, the
// head noun after an attribute list, known bad and good attribute-noun pairs, and pronouns as
// objects of prepositional attributes.
#include "parser/embedded_clauses/embedded_clauses.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP1 {
namespace {

// A word can pass in two ways. "OK" starts with a byte below 0x80 and has itself as an adjective
// reading, so the first rule commits and change_adj is not asked. A Chinese word starts with a
// byte of 0x80 or more, fails the byte test and has to pass the second rule.
void add_real_adj() {
    Rules<real_adj_0> rules;
    // The native function answers in place of the two rules below, except in the reference build.
    // A change to a rule here has to be made there as well, or the two builds will parse
    // differently.
    rules.stand_in(StandIn::replaces, "parser/embedded_clauses/adjective_tests.native.cpp");
    auto [Word] = rules.arguments();
    CharVar First;

    // "OK" read as the adjective "OK".
    rules.rule("an ASCII word that is its own adjective") = {
        first_byte(Word, First, _),
        First < '\x80',
        is_adjective(Word, Word),
        commit,
    };
    // The once keeps a word with several adjective readings from passing several times. The
    // negation leaves the second argument of change_adj open, so one entry for the word, whatever
    // noun it is paired with, is enough to fail it.
    rules.rule("an adjective not used as an attribute noun") = {
        once({is_adjective(Word, _)}),
        !change_adj(Word, _),
    };
}

// Finding no noun is an answer here, not a failure: Noun is then the empty text and Rest is the
// whole of Words. The commit in the first rule keeps that empty answer from turning up on
// backtracking once a noun has been read.
void add_check_noun() {
    Rules<check_noun_0> rules;
    auto [Noun, Words, Rest] = rules.arguments();

    rules.rule("the first noun") = {noun_0(Noun, Words, Rest), commit};
    rules.rule("none") = {Noun == "", Rest == Words};
}

// Unlike check_noun_0, the first rule does not commit. A caller that fails after taking the
// adjective comes back to the second rule and gets the reading with no adjective and the word
// still in Rest.
void add_one_adjective() {
    Rules<one_adjective_0> rules;
    auto [Adjective, Words, Rest] = rules.arguments();

    rules.rule("an adjective") = {Words == cons(single(Adjective), Rest), is_adjective(Adjective, _)};
    rules.rule("none") = {Adjective == "", Rest == Words};
}

// Turns down a noun phrase whose attribute list is empty and whose noun is a true adjective, since
// that is an adjective read as a noun. A phrase with at least one attribute does not match the nil
// and passes by the last rule.
void add_adjective_cons() {
    Rules<adjective_cons_0> rules;
    auto [NP] = rules.arguments();
    TextVar W;

    rules.rule("a bare true adjective") = {
        NP == phrase(noun_phrase(adjs(nil, _), noun(W)), _),
        real_adj_0(W),
        refuse(),
    };
    rules.rule("otherwise") = {};
}

// The list is wider than its name: 由, 經, 目前 and 所需 are in it too, and as objects they get the same
// strict test as the pronouns.
Term<Strlist> pronouns_and_company_words() {
    return {"我",   "敝公司", "貴公司", "我公司", "本公司", "此",       "茲",   "由",   "經",
            "目前", "他",     "她",     "你",     "他們",   "您",       "她們", "我們", "你們",
            "它",   "所需",   "我方",   "你方",   "貴方",   "我們雙方", "您方"};
}

// The commit stands before pronoun_suf_cond, so when that test fails the last rule cannot let the
// object through. 與 他們 with 之間 的 after it passes and 與 他們 with 關係 after it fails, while 像 他 skips
// the first rule and is accepted by the last.
void add_pronoun_adj_cons() {
    Rules<pronoun_adj_cons_0> rules;
    auto [Prep, Object, After] = rules.arguments();

    // 與 他們 之間 的 關係: a pronoun only before a postposition and 的.
    rules.rule("a pronoun or a company word") = {
        !member_0(Prep, {"像", "象", "如", "有如", "對", "關於"}),
        member_0(Object, pronouns_and_company_words()),
        commit,
        pronoun_suf_cond(After),
    };
    rules.rule("與 or 和 推薦") = {member_0(Prep, {"與", "和"}), Object == "推薦", refuse()};
    rules.rule("otherwise") = {};
}

// There is no fallback rule, so the test fails unless a listed postposition comes first in After.
// The commit fixes that postposition, and de_or_adj then judges the words behind it: for 之間 的 關係,
// P is 之間 and R is 的 關係.
void add_pronoun_suf_cond() {
    Rules<pronoun_suf_cond> rules;
    auto [After] = rules.arguments();
    TextVar P;
    SenlistVar R;

    rules.rule("a postposition and 的 or an adjective") = {
        preposition_0(P, After, R),
        member_0(P, {"之", "內", "上", "中", "旁", "之間", "間", "方面", "之中"}),
        commit,
        de_or_adj(R),
    };
}

// This only looks ahead and hands back no remainder. Both rules commit, so a word that is 的 and
// could also start an adjective reading gives one success, not two.
void add_de_or_adj() {
    Rules<de_or_adj> rules;
    auto [Words] = rules.arguments();
    TextVar W;

    rules.rule("的 or 之") = {Words == cons(single(W), _), member_0(W, {"的", "之"}), commit};
    rules.rule("an adjective") = {adjective_0(_, Words, _), commit};
}

// A year from 1970 to 2010: 2000年.
Step year_between(const Term<Text>& word, int from, int to) {
    TextVar Front;
    IntVar Year;
    return all({text_join(Front, "年", word), text_int(Front, Year), Year >= from, Year <= to});
}
// The same split as in year_between but with no bounds: 1850年 is a year here, though it is outside
// 1970 to 2010.
Step a_year(const Term<Text>& word) {
    TextVar Front;
    return all({text_join(Front, "年", word), text_int(Front, _)});
}
// The whole word and the suffix are given and the front is left open, so text_join works here as a
// test of the ending.
Step ends_with(const Term<Text>& word, const char* suffix) { return text_join(_, suffix, word); }

// The rules are tried from the top and the first one to reach commit or refuse settles the pair,
// so their order is part of the meaning. A refusing rule that lets a pair by has not approved it,
// as later rules may still refuse it. The accepting rules in the middle shield their pairs from
// the refusals below them.
void add_adj_noun_constraint() {
    Rules<adj_noun_constraint_0> rules;
    auto [Attribute, Noun] = rules.arguments();
    StrlistVar Cons;

    // 攻擊 武器: attack weapons, but no attacking of a person.
    rules.rule("攻擊 or 欺騙 before a person or thing but a machine") = {
        member_0(Attribute, {"攻擊", "欺騙"}),
        has_noun_letter(Noun, 'l'),
        !ends_with(Noun, "機"),
        refuse(),
    };
    rules.rule("克隆 before a person") = {Attribute == "克隆", has_noun_letter(Noun, 'u'), refuse()};
    rules.rule("安全 擔心") = {Attribute == "安全", Noun == "擔心", refuse()};
    rules.rule("政府 軟體") = {Attribute == "政府", Noun == "軟體", refuse()};
    // Conditions in a list must all hold, so a noun needs both letters to be refused here. Where
    // one of two is enough, the rules use either.
    rules.rule("簡單 before a place") = {
        Attribute == "簡單",
        has_noun_letter(Noun, 'l'),
        has_noun_letter(Noun, 'm'),
        refuse(),
    };
    rules.rule("a pronoun or a player before 賽") = {
        member_0(
            Attribute,
            {"你", "我", "他", "她", "它", "你們", "我們", "他們", "她們", "它們", "教練", "隊員", "運動員"}),
        Noun == "賽",
        refuse(),
    };
    rules.rule("a side before 會") = {
        has_noun_letter(Attribute, 'l'),
        ends_with(Attribute, "方"),
        Noun == "會",
        refuse(),
    };
    // A negated letter test refuses whatever lacks the letter, so a person noun entered without u
    // is refused after 自負 as well.
    rules.rule("自負 before no person") = {Attribute == "自負", !has_noun_letter(Noun, 'u'), refuse()};
    // 2000年 冠軍: "the champion of 2000".
    rules.rule("a recent year before a title") = {
        year_between(Attribute, 1970, 2010),
        member_0(Noun, {"冠軍", "亞軍", "季軍", "殿軍", "小姐", "先生", "皇后"}),
        commit,
    };
    rules.rule("a count of times before a person") = {
        ends_with(Attribute, "次"),
        has_noun_letter(Noun, 'u'),
        refuse(),
    };
    rules.rule("內向 before a place or 人民") = {
        Attribute == "內向",
        either(has_noun_letter(Noun, 'm'), Noun == "人民"),
        refuse(),
    };
    rules.rule("一件 before an adjective of letter m") = {
        Attribute == "一件",
        has_letter("adjective", Noun, 'm'),
        refuse(),
    };
    rules.rule("內向 before a verb") = {Attribute == "內向", is_verb(Noun, _), refuse()};
    rules.rule("不平衡 before a place or 鴻溝") = {
        Attribute == "不平衡",
        either(has_noun_letter(Noun, 'm'), Noun == "鴻溝"),
        refuse(),
    };
    rules.rule("指定 before a name") = {Attribute == "指定", has_noun_letter(Noun, 'M'), refuse()};
    rules.rule("a plural before 時髦") = {ends_with(Attribute, "們"), Noun == "時髦", refuse()};
    rules.rule("a noun before 所需") = {has_noun_letter(Attribute, 'l'), Noun == "所需", refuse()};
    rules.rule("制定 before 行業 or 規則") = {
        Attribute == "制定",
        member_0(Noun, {"行業", "規則"}),
        refuse(),
    };
    rules.rule("一間 before no place") = {Attribute == "一間", !has_noun_letter(Noun, 'm'), refuse()};
    rules.rule("a noun before 實行, 實施 or 改建") = {
        has_noun_letter(Attribute, 'l'),
        member_0(Noun, {"實行", "實施", "改建"}),
        refuse(),
    };
    rules.rule("草 before a noun of letter O or 長") = {
        Attribute == "草",
        either(has_noun_letter(Noun, 'O'), Noun == "長"),
        refuse(),
    };
    rules.rule("a count in 支 or 枚 before a name") = {
        either(ends_with(Attribute, "支"), ends_with(Attribute, "枚")),
        has_noun_letter(Noun, 'M'),
        refuse(),
    };
    // With both arguments given, change_adj is asked about this very pair, not about the attribute
    // in general as in real_adj_0. A pair it knows goes on to the later rules.
    rules.rule("代表 before a noun it does not qualify") = {
        Attribute == "代表",
        !change_adj("代表", Noun),
        refuse(),
    };
    // The list names the exceptions: 保護 措施 goes on to the later rules, and a noun outside the
    // three is refused at once.
    rules.rule("保護 before anything but a measure") = {
        Attribute == "保護",
        !member_0(Noun, {"措施", "設備", "裝置"}),
        refuse(),
    };
    rules.rule("建設 before a noun") = {Attribute == "建設", has_noun_letter(Noun, 'l'), refuse()};
    rules.rule("瞄準 before anything but a plan or a direction") = {
        Attribute == "瞄準",
        !member_0(Noun, {"計劃", "方向"}),
        refuse(),
    };
    rules.rule("各位 or 諸位 before no person") = {
        member_0(Attribute, {"各位", "諸位"}),
        !has_noun_letter(Noun, 'u'),
        refuse(),
    };
    rules.rule("集成 before a noun") = {Attribute == "集成", has_noun_letter(Noun, 'l'), refuse()};
    rules.rule("a person before 工作") = {
        has_noun_letter(Attribute, 'u'),
        has_noun_letter(Attribute, 'n'),
        Noun == "工作",
        refuse(),
    };
    rules.rule("可能 before a noun") = {Attribute == "可能", has_noun_letter(Noun, 'l'), refuse()};
    rules.rule("an owner before 此") = {
        member_0(Attribute,
                 {"本公司",
                  "我公司",
                  "敝公司",
                  "鄙公司",
                  "貴公司",
                  "你公司",
                  "我",
                  "國家",
                  "我們",
                  "你",
                  "你們",
                  "您",
                  "他",
                  "他們",
                  "她",
                  "她們"}),
        Noun == "此",
        refuse(),
    };
    rules.rule("配合 before a noun") = {Attribute == "配合", has_noun_letter(Noun, 'l'), refuse()};
    rules.rule("一個 before 發展, 力量 or 人們") = {
        Attribute == "一個",
        member_0(Noun, {"發展", "力量", "人們"}),
        refuse(),
    };
    rules.rule("a count of books before a language") = {
        member_0(Attribute, {"一本", "兩本", "三本"}),
        ends_with(Noun, "語"),
        refuse(),
    };
    rules.rule("節約 before anything but a plan") = {Attribute == "節約", Noun != "計劃", refuse()};
    rules.rule("生產 before 產品 or 商品") = {
        Attribute == "生產",
        member_0(Noun, {"產品", "商品"}),
        refuse(),
    };
    // Both negations must hold for a refusal, so 負責 制 gets by, and so does 負責 before a noun with
    // letter l.
    rules.rule("負責 before no noun but 制") = {
        Attribute == "負責",
        !has_noun_letter(Noun, 'l'),
        Noun != "制",
        refuse(),
    };
    rules.rule("a noun before 讀書") = {has_noun_letter(Attribute, 'l'), Noun == "讀書", refuse()};
    rules.rule("俘虜 before an adverb") = {Attribute == "俘虜", is_adverb(Noun, _), refuse()};
    rules.rule("a noun before 屠殺") = {has_noun_letter(Attribute, 'l'), Noun == "屠殺", refuse()};
    rules.rule("an amount before 籍") = {has_noun_letter(Attribute, 'q'), Noun == "籍", refuse()};
    rules.rule("最近 俘虜") = {Attribute == "最近", Noun == "俘虜", refuse()};
    // Accepting here keeps a year from the refusal of times before nouns further down. A year
    // before a person is not accepted by this rule and still has to get past that one, unless the
    // noun is one of the titles accepted above.
    rules.rule("a year before no person") = {a_year(Attribute), !has_noun_letter(Noun, 'u'), commit};
    // The whole attribute must read as a number: 2000 can match, 2000年 cannot.
    rules.rule("a number before a place of letter n") = {
        text_int(Attribute, _),
        has_noun_letter(Noun, 'm'),
        has_noun_letter(Noun, 'n'),
        refuse(),
    };
    rules.rule("a percentage before a noun of letter C or 經濟") = {
        ends_with(Attribute, "%"),
        either(has_noun_letter(Noun, 'C'), Noun == "經濟"),
        refuse(),
    };
    rules.rule("UFO before anything but a study or a report") = {
        Attribute == "UFO",
        !member_0(Noun, {"研究", "傳說", "傳聞", "現象"}),
        refuse(),
    };
    // 春季 運動會: "the spring games".
    rules.rule("a season before a meeting or a contest") = {
        ends_with(Attribute, "季"),
        either(ends_with(Noun, "會"), ends_with(Noun, "賽")),
        commit,
    };
    // The accepting rules for years and for seasons have to stay above this one. Below it, 春季 運動會
    // would be refused if 春季 carries letter a and 運動會 letter l.
    rules.rule("a time before a noun") = {
        has_noun_letter(Attribute, 'a'),
        Attribute != "現在",
        has_noun_letter(Noun, 'l'),
        refuse(),
    };
    // The four listed date nouns are let by because they take an attribute like other nouns.
    rules.rule("a noun before a date") = {
        has_noun_letter(Attribute, 'l'),
        is_date_noun_0(Noun),
        !member_0(Noun, {"時間", "歲月", "初期", "現在"}),
        refuse(),
    };
    rules.rule("a name before a name") = {
        has_noun_letter(Attribute, 'M'),
        has_noun_letter(Noun, 'M'),
        refuse(),
    };
    rules.rule("a percentage before 年") = {ends_with(Attribute, "%"), Noun == "年", refuse()};
    // The refused nouns come from the list looked up for the attribute, not from words written
    // here, so this one rule covers many pairs.
    rules.rule("a noun the attribute may not qualify") = {
        get_cons_list_0(Attribute, "adjective", 'l', Cons),
        member_0(Noun, Cons),
        refuse(),
    };
    rules.rule("上 or 下 before a place") = {
        member_0(Attribute, {"上", "下"}),
        has_noun_letter(Noun, 'm'),
        refuse(),
    };
    rules.rule("保護 before a person or 觀點") = {
        Attribute == "保護",
        either(has_noun_letter(Noun, 'u'), Noun == "觀點"),
        refuse(),
    };
    rules.rule("研究 before a noun it does not qualify") = {
        Attribute == "研究",
        !change_adj("研究", Noun),
        refuse(),
    };
    rules.rule("協調 or 綜合 利益") = {member_0(Attribute, {"協調", "綜合"}), Noun == "利益", refuse()};
    rules.rule("慶祝 or 祝賀 before no occasion") = {
        member_0(Attribute, {"慶祝", "祝賀"}),
        !has_noun_letter(Noun, 'k'),
        refuse(),
    };
    // This has to stay last: a pair that no rule has settled is accepted, and a refusing rule
    // placed after it would not be reached.
    rules.rule("anything else") = {commit};
}

}  // namespace

void define_adjective_tests() {
    add_real_adj();
    add_check_noun();
    add_one_adjective();
    add_adjective_cons();
    add_pronoun_adj_cons();
    add_pronoun_suf_cond();
    add_de_or_adj();
    add_adj_noun_constraint();
}

}  // namespace talmo::parser::bCEP1
