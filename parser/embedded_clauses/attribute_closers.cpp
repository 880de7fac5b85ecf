// Where a prepositional or noun attribute before a head noun ends: its closing word (的, a
// postposition such as 之間 or 以北, or nothing), the refusals of readings that would end it in
// the wrong place, and the object after 對.
#include "parser/embedded_clauses/embedded_clauses.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP1 {
namespace {

// Closed by 的 where the object ends, nothing consumed.
Step closes_here(const Term<Text>& post, const Term<Senlist>& words, const Term<Senlist>& rest) {
    // The 的 is recorded whether or not the text has one at this place. Rest is the same as Words,
    // so the word that led to the decision is still there for the next attribute or the head noun:
    // after 課題組, the words 成員 ... give Post 的 and Rest 成員 ....
    return all({post == "的", rest == words});
}

// Words starts right after the object, and each rule that succeeds gives the closing word in Post
// and what remains in Rest. Rules with commit settle the end of the attribute. Those without it
// offer one end and leave the later rules, including those of add_later_closers, to be tried on
// backtracking.
void add_first_closers(Rules<take_prep1> rules) {
    auto [Object, Prep, Post, Words, Rest] = rules.arguments();
    TextVar S, N, W, W1, W2, A, H;
    SenlistVar T, T2, R, Before;

    // 外交部 部長: the office and its title are one noun.
    rules.rule("an office before a title") = {
        has_noun_letter(Object, 'l'),
        has_noun_letter(Object, 'm'),
        member1_2(S, {"廳", "處", "局", "部", "司", "所"}),
        text_join(_, S, Object),
        noun_0(N, Words, _),
        has_noun_letter(N, 'o'),
        refuse(),
    };
    // The commit comes before Post is compared, so a caller that asks for another closing word
    // fails here and does not reach the later rules. 時 and 的 are both consumed and Rest starts at
    // the equation word. The rule must precede the next one, which would refuse the same words
    // after a verb.
    rules.rule("時 的 before an equation") = {
        Words == plain_words({"時", "的", W}, T),
        member_0(W, {"方程式", "方程"}),
        commit,
        Post == "的",
        Rest == cons(single(W), T),
    };
    rules.rule("a verb before 時 的") = {begins(Words, {"時", "的"}, _), is_verb(Object, _), refuse()};
    rules.rule("駐 a name before a place or a vehicle") = {
        Prep == "駐",
        Words == cons(single(W), _),
        has_noun_letter(Object, 'M'),
        l_or_m_0(W),
        closes_here(Post, Words, Rest),
    };
    // The attribute stops in front of 駐 and leaves it in Rest, where it can open an attribute of
    // its own.
    rules.rule("a name before 駐") = {
        Prep == "",
        begins(Words, {"駐"}, _),
        has_noun_letter(Object, 'M'),
        closes_here(Post, Words, Rest),
    };
    // The place is checked by looking ahead. From 去 北京 的 人, Before is 北京, and the nil makes np_0
    // use up all of it, so no stray word may stand between 去 and 的. Nothing found this way is
    // consumed: Rest is still the whole of Words.
    rules.rule("a time before 去 or 上 and a place") = {
        has_noun_letter(Object, 'a'),
        get_adverb_0(_, Words, R),
        R == cons(single(W), T),
        member_0(W, {"去", "上"}),
        is_void("的", _),
        searchkeystr1_0(T, "的", Before, _),
        np_0(_, "object", H, Before, nil),
        has_noun_letter(H, 'm'),
        closes_here(Post, Words, Rest),
    };
    // The plain case consumes 的 and commits, so no rule below sees words that begin with 的. A rule
    // that must see 的 as the first word has to stand above this one.
    rules.rule("的") = {begins(Words, {"的"}, Rest), commit, Post == "的"};
    rules.rule("期內") = {Prep == "", begins(Words, {"期內"}, Rest), Post == "期內"};
    rules.rule("這一") = {begins(Words, {"這一"}, Rest), commit, Post == "的"};
    // 像 他 那樣的 人: "people like him".
    rules.rule("那樣的 after 像") = {
        begins(Words, {"那樣的"}, T),
        member_0(Prep, {"象", "像", "好象", "好像", "類似"}),
        commit,
        Post == "的",
        Rest == T,
    };
    // Here Post keeps 那樣的 itself, while after 像 and its like it becomes 的. With some other
    // preposition neither rule applies.
    rules.rule("那樣的 without a preposition") = {
        Prep == "", begins(Words, {"那樣的"}, Rest), Post == "那樣的"};
    rules.rule("之") = {begins(Words, {"之"}, Rest), commit, Post == "的"};
    // The adjective is left in Rest for the words that follow. 人 is excluded, so an adjective
    // directly before 人 does not end the attribute by this rule.
    rules.rule("an adjective of letter o before a noun") = {
        Words == cons(single(W), T),
        has_letter("adjective", W, 'o'),
        noun_0(N, T, _),
        has_noun_letter(N, 'l'),
        N != "人",
        commit,
        closes_here(Post, Words, Rest),
    };
    rules.rule("課題組 成員") = {
        Object == "課題組", begins(Words, {"成員"}, _), commit, closes_here(Post, Words, Rest)};
    rules.rule("成員 before a person and a title") = {
        Object == "成員",
        Words == plain_words({W1, W2}, _),
        has_noun_letter(W2, 'o'),
        has_noun_letter(W1, 'u'),
        commit,
        closes_here(Post, Words, Rest),
    };
    rules.rule("a person ending in 某") = {
        Words == cons(single(W), _),
        is_noun(W, _),
        has_noun_letter(W, 'u'),
        either(text_join(_, "某", W), text_join(_, "某人", W)),
        commit,
        closes_here(Post, Words, Rest),
    };
    rules.rule("建設 before an adjective and a separator") = {
        Object == "建設",
        Words == plain_words({W1, W2}, _),
        is_adjective(W1, _),
        !has_noun_letter(W1, 'l'),
        member_0(W2, {"^", ",", "的"}),
        commit,
        closes_here(Post, Words, Rest),
    };
    // T2 is what follows the closing quotation mark, and it must start with 的, which shows that
    // the quotation is an attribute itself. Rest still begins with the opening mark, so the
    // quotation can be read whole as the next attribute.
    rules.rule("a time before a quotation and 的") = {
        Prep == "",
        Words == cons(single("\""), T),
        has_noun_letter(Object, 'a'),
        searchkey1_0(T, "\"", _, T2),
        begins(T2, {"的"}, _),
        closes_here(Post, Words, Rest),
    };
    rules.rule("a place before a quotation and 的") = {
        Prep == "",
        Words == cons(single("\""), T),
        has_noun_letter(Object, 'm'),
        searchkey1_0(T, "\"", _, T2),
        begins(T2, {"的"}, _),
        closes_here(Post, Words, Rest),
    };
    // 最 stays in Rest, since it belongs to the adjective behind it. check_prep1 stops this where
    // the object is a verb and the adjective is also an adverb of letter a.
    rules.rule("最 or 原本 and an adjective with 的") = {
        Words == cons(single(W), T),
        member_0(W, {"最", "原本"}),
        adjective_0(A, T, T2),
        check_prep1(Object, A),
        check_adj_de_0(A, T2),
        commit,
        closes_here(Post, Words, Rest),
    };
    // Here 這樣 is consumed, unlike 最 above: for 像 他 這樣 聰明 的 人, Rest is 聰明 的 人 and Post is 的.
    rules.rule("像 這樣 and an adjective with 的") = {
        member_0(Prep, {"象", "像"}),
        Words == cons(single(W), T),
        member_0(W, {"這樣", "那樣", "那麼"}),
        adjective_0(A, T, T2),
        check_adj_de_0(A, T2),
        commit,
        Post == "的",
        Rest == T,
    };
    rules.rule("各") = {begins(Words, {"各"}, _), commit, closes_here(Post, Words, Rest)};
    rules.rule("一名") = {begins(Words, {"一名"}, _), commit, closes_here(Post, Words, Rest)};
    rules.rule("a person before 那") = {
        begins(Words, {"那"}, T),
        has_noun_letter(Object, 'u'),
        commit,
        Post == "的",
        Rest == T,
    };
    rules.rule("a noun before 作為") = {
        begins(Words, {"作為"}, _),
        has_noun_letter(Object, 'l'),
        commit,
        closes_here(Post, Words, Rest),
    };
    rules.rule("日後 的") = {begins(Words, {"日後", "的"}, _), commit, closes_here(Post, Words, Rest)};
    rules.rule("政府 before a title") = {
        Object == "政府",
        Words == cons(single(W), _),
        has_noun_letter(W, 'o'),
        commit,
        closes_here(Post, Words, Rest),
    };
    rules.rule("執政 的") = {begins(Words, {"執政", "的"}, _), commit, closes_here(Post, Words, Rest)};
    // Only the start of the adjective is looked at, so any adjective beginning with 第 counts as an
    // ordinal. It stays in Rest.
    rules.rule("an ordinal adjective") = {
        !member_0(Object, {"清庫", "庫"}),
        !has_noun_letter(Object, 'C'),
        !has_noun_letter(Object, 'k'),
        adjective_0(A, Words, _),
        text_join("第", _, A),
        commit,
        closes_here(Post, Words, Rest),
    };
}

// These rules are reached when no earlier rule has committed. Most do not commit either, so one
// object can get several ends, offered in the order written here.
void add_later_closers(Rules<take_prep1> rules) {
    auto [Object, Prep, Post, Words, Rest] = rules.arguments();
    TextVar A, W, W1, H;
    SenlistVar T, T2, T3;

    // The exclusions stand inside the once, so an excluded reading sends adjective_0 on to its
    // next one. check_adj_de_0 stands outside it: if the adjective chosen fails there, no other
    // adjective is tried.
    rules.rule("an adjective with 的 after a noun") = {
        !real_adj_0(Object),
        !is_verb(Object, _),
        !has_noun_letter(Object, 'q'),
        once({
            adjective_0(A, Words, T2),
            !member_0(A, {"常用的", "規定", "優美", "發行"}),
            !has_noun_letter(A, 'u'),
            !text_join("所", _, A),
            !is_preposition(A, _),
        }),
        check_adj_de_0(A, T2),
        closes_here(Post, Words, Rest),
    };
    rules.rule("採訪 or 談判 after a place") = {
        Words == cons(single(W), _),
        member_0(W, {"採訪", "談判"}),
        has_noun_letter(Object, 'l'),
        has_noun_letter(Object, 'm'),
        closes_here(Post, Words, Rest),
    };
    // 兩國 之間 關係: "relations between the two countries".
    rules.rule("之間 關係") = {
        Words == plain_words({"之間", "關係"}, T),
        Post == "之間",
        Rest == cons(single("關係"), T),
    };
    rules.rule("以外 before a noun or an adjective") = {
        begins(Words, {"以外"}, T),
        noun_or_adj_0(T),
        Post == "以外",
        Rest == T,
    };
    rules.rule("a noun before 簡報 or 彙報") = {
        Prep == "",
        has_noun_letter(Object, 'l'),
        Words == cons(single(W), _),
        member_0(W, {"簡報", "彙報"}),
        closes_here(Post, Words, Rest),
    };
    rules.rule("a school before 教育 or 發展") = {
        Prep == "",
        Words == cons(single(W), _),
        member_0(W, {"教育", "教學", "發展", "建設"}),
        member_0(Object, {"大學", "中學", "小學", "高中", "初中", "中小學"}),
        closes_here(Post, Words, Rest),
    };
    rules.rule("合作 協議") = {
        Prep == "",
        begins(Words, {"協議"}, _),
        member_2({Object, "協議"}, {{"合作", "協議"}}),
        closes_here(Post, Words, Rest),
    };
    // The words that follow are not looked at, so these two objects can be closed before anything.
    rules.rule("地區 or 時期") = {member_0(Object, {"地區", "時期"}), closes_here(Post, Words, Rest)};
    // 從 明年 起 實行: "from next year on".
    rules.rule("起 before a time") = {
        Words == plain_words({"起", W}, T),
        has_noun_letter(W, 'a'),
        Post == "起",
        Rest == cons(single(W), T),
    };
    rules.rule("一體化") = {begins(Words, {"一體化"}, _), closes_here(Post, Words, Rest)};
    // The general closing words come after the special cases, whose ends are therefore offered
    // first.
    rules.rule("a closing word") = {take_prep_0(Post, Words, Rest)};
    rules.rule("a quotation before no verb") = {
        Object == "quote_nps",
        !verb_0(_, Words, _),
        closes_here(Post, Words, Rest),
    };
    // The direction word is consumed and handed back in Post, so its meaning is kept: 以北 gives
    // Post 以北, not 的.
    rules.rule("a place before 以北 or 以南") = {
        Prep == "",
        has_noun_letter(Object, 'm'),
        Words == cons(single(W), Rest),
        member_0(W, {"以北", "以南", "以東", "以西"}),
        Post == W,
    };
    rules.rule("一站式") = {begins(Words, {"一站式"}, _), closes_here(Post, Words, Rest)};
    // np_0 reads again from Words, adjective included, once for each candidate head, and the
    // phrase must reach its end right there. A longer phrase that merely contains 部門 does not
    // match.
    rules.rule("an adjective before a department or a function") = {
        adjective_0(A, Words, T2),
        noun_or_adj_0(T2),
        has_letter("adjective", A, 'f'),
        has_letter("adjective", A, 'c'),
        member1_2(H, {"部門", "功能"}),
        is_noun(H, _),
        np_0(_, "object", H, Words, T3),
        phrase_end_0(T3),
        closes_here(Post, Words, Rest),
    };
    // The coordinating word is consumed: for 與 複雜 的 系統, Rest is 複雜 的 系統. The noun behind 的 is read
    // only to check that it is 系統 or 計算機.
    rules.rule("輸入 與 an adjective and a system") = {
        Object == "輸入",
        Words == cons(single(W), T),
        member_0(W, {"與", "和"}),
        adjective_0(_, T, T2),
        get_de_0(T2, T3),
        noun_0(H, T3, _),
        member_0(H, {"系統", "計算機"}),
        Post == "的",
        Rest == T,
    };
    // The nil asks for exactly two words, so any word after 不足 makes the rule fail.
    rules.rule("a noun and 不足 at the end") = {
        Words == plain_words({W1, W}, nil),
        is_noun(W1, _),
        is_adjective(W, _),
        W == "不足",
        closes_here(Post, Words, Rest),
    };
    rules.rule("規模 or 類型") = {
        member_0(Object, {"規模", "類型"}),
        !rev_adj_ph_0(_, Words, _),
        !change_adj(Object, _),
        closes_here(Post, Words, Rest),
    };
    rules.rule("a place before 地點") = {
        Words == plain_words({_, "地點"}, _),
        has_noun_letter(Object, 'm'),
        closes_here(Post, Words, Rest),
    };
    rules.rule("a verb before 質量") = {
        begins(Words, {"質量"}, _),
        is_verb(Object, _),
        commit,
        closes_here(Post, Words, Rest),
    };
    rules.rule("a contest before 第 ... 局") = {
        text_join(_, "賽", Object),
        Words == cons(single(W), _),
        text_join("第", _, W),
        text_join(_, "局", W),
        commit,
        closes_here(Post, Words, Rest),
    };
    // Closing in front of 令 leaves 令 人 滿意 的 together in Rest as an attribute of its own.
    rules.rule("令 人 and a verb with 的") = {
        Words == plain_words({"令", "人", W, "的"}, _),
        is_verb(W, _),
        closes_here(Post, Words, Rest),
    };
    rules.rule("印象") = {begins(Words, {"印象"}, _), commit, closes_here(Post, Words, Rest)};
}

// A veto used by the rule for 最 and 原本. Without the last rule it would fail for every object, not
// just for verbs.
void add_check_prep1() {
    Rules<check_prep1> rules;
    auto [Object, Adjective] = rules.arguments();

    rules.rule("a verb before an adverb of letter a") = {
        is_verb(Object, _),
        has_letter("adverb", Adjective, 'a'),
        refuse(),
    };
    rules.rule("otherwise") = {};
}

// Neither rule commits, so words that can be read both ways give the noun phrase first and the
// verb phrase on backtracking. A verb phrase has no head noun, so Head is the marker
// participle_np, and a test on Head must expect it. Another Role fails both rules. For 擴大 生產 的 計劃,
// V is 擴大 and get_VP_rest_0 goes on from 生產.
void add_dui_np() {
    Rules<dui_np> rules;
    auto [Owner, NP, Role, Head, Words, Rest] = rules.arguments();
    TextVar V;
    SenlistVar T;
    SyntVar VP;

    rules.rule("a noun phrase") = {
        Role == "Preposition Object",
        np_0(NP, "Preposition Object", Head, Words, Rest),
    };
    // 公司 對 擴大 生產 的 計劃: "the company's plan for expanding production".
    rules.rule("a verb phrase after an owner") = {
        Role == "Preposition Object",
        has_noun_letter(Owner, 'l'),
        verb_0(V, Words, T),
        get_VP_rest_0(VP, advs(nil), verbs({verb(V)}, V), V, "", "predicator", T, Rest),
        NP == participle_np(VP, function("Preposition Object")),
        Head == "participle_np",
    };
}

}  // namespace

void define_attribute_closers() {
    {
        // Both calls add to the one rule set of take_prep1, and their order matters: the commits
        // and refusals of the first group have to be met before the looser rules of the second.
        Rules<take_prep1> rules;
        add_first_closers(rules);
        add_later_closers(rules);
    }
    add_check_prep1();
    add_dui_np();
}

}  // namespace talmo::parser::bCEP1
