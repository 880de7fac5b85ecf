// What follows a verb inside its group: aspect particles, result and direction complements,
// verb measures, reduplication, a bracketed verb phrase and verb series (研究 和 分析). Words that
// belong to what follows (好 after 是, 且, 卻, a place after 請 來) are left where they are.
#include "parser/verb_groups/verb_groups.h"

namespace talmo::parser::bCEP4 {
namespace {

// One empty adverb rather than an empty list, so a verb without a particle yields a list of one
// item, just as a verb with 了 does.
Term<SyntList> no_particle() { return {adverb("")}; }

}  // namespace

// Verb has been read already and Words is what follows it. Rest shows what a clause does with
// those words: Rest == Words leaves them to the caller, while Rest == T consumes them, whether or
// not Complements records them. HeadVerb is Verb itself, except after 辦 好, where the inner call
// supplies it.
void add_words_left_in_place(Rules<handle_verb> rules) {
    auto [Complements, HeadVerb, Verb, Words, Rest] = rules.arguments();
    TextVar W, W1, W2, V2, P, C, A;
    SenlistVar T, T2, R;
    SyntListVar More;

    // 是 好 人: 好 belongs to the noun phrase.
    rules.rule("好 or 就 after 是 and its kin") = {
        replaced_by_dic_0("verb", Verb, 'd', {"是", "為", "並非"}),
        Words == cons(single(W), _),
        member_0(W, {"好", "就"}),
        commit,
        Complements == no_particle(),
        HeadVerb == Verb,
        Rest == Words,
    };
    // 飛 上 天 leaves 上 天 together for the caller. There is no commit, so later clauses can still
    // take 上 as a complement on backtracking.
    rules.rule("飛 上") = {
        Verb == "飛",
        begins(Words, {"上"}, _),
        Complements == no_particle(),
        HeadVerb == Verb,
        Rest == Words,
    };
    // 有 is dropped, not left in place: 發現 有 問題 gives Rest = 問題, which can then be read as the
    // object of 發現. The look-ahead limits this to 有 before a noun or adjective.
    rules.rule("有 after 發現 and its kin") = {
        begins(Words, {"有"}, T),
        member_0(Verb, {"報出來", "報出", "發現"}),
        noun_or_adj_0(T),
        commit,
        Complements == no_particle(),
        HeadVerb == Verb,
        Rest == T,
    };
    // The conjunction stays in Rest because whoever joins the next verb or clause has to see it.
    rules.rule("且 or 並且") = {
        Words == cons(single(W), _),
        member_0(W, {"且", "並且"}),
        commit,
        Complements == no_particle(),
        HeadVerb == Verb,
        Rest == Words,
    };
    // 看 一 看: "have a look".
    rules.rule("V 一 V") = {
        begins(Words, {"一", Verb}, T),
        commit,
        Complements == no_particle(),
        HeadVerb == Verb,
        Rest == T,
    };
    // 辦 好 了: the inner call reads the 了.
    rules.rule("辦 好") = {
        Verb == "辦",
        begins(Words, {"好"}, T),
        handle_verb(More, HeadVerb, Verb, T, Rest),
        commit,
        Complements == cons(adverb("好"), More),
    };
    // 取得 好 成績: 好 stays for the noun phrase.
    rules.rule("好 before a noun after 取得") = {
        begins(Words, {"好"}, T),
        member_0(Verb, {"取得", "獲得", "得到"}),
        get_de_0(T, T2),
        noun_0(_, T2, _),
        commit,
        Complements == no_particle(),
        HeadVerb == Verb,
        Rest == Words,
    };
    // The measure word leaves no trace: 去 了 趟 北京 gives 了 as the particle and Rest = 北京.
    rules.rule("了 趟") = {
        begins(Words, {"了", "趟"}, T),
        Complements == Term<SyntList>({adverb("了")}),
        HeadVerb == Verb,
        Rest == T,
    };
    // Gives the same answer as 了 趟, so 去 一 趟 北京 is marked with 了 although the text has none.
    rules.rule("一 趟") = {
        begins(Words, {"一", "趟"}, T),
        Complements == Term<SyntList>({adverb("了")}),
        HeadVerb == Verb,
        Rest == T,
    };
    // 請 到 北京: the place stays for the caller.
    rules.rule("請 來 or 到 a place") = {
        Verb == "請",
        Words == cons(single(W1), cons(single(W2), _)),
        member_0(W1, {"來", "到"}),
        replaced_by_dic_0("noun", W2, 'm', nil),
        commit,
        Complements == no_particle(),
        HeadVerb == Verb,
        Rest == Words,
    };
    // 一下 is consumed but not recorded: 看 了 一下 書 keeps 了 and goes on at 書.
    rules.rule("了 一下") = {
        begins(Words, {"了"}, T),
        adverb_0(A, T, R),
        A == "一下",
        commit,
        Complements == Term<SyntList>({adverb("了")}),
        HeadVerb == Verb,
        Rest == R,
    };
    // Both words are consumed, but the particle alone is recorded; the direction 出去 does not reach
    // the tree.
    rules.rule("出去 了") = {
        begins(Words, {"出去", "了"}, T),
        commit,
        Complements == Term<SyntList>({adverb("了")}),
        HeadVerb == Verb,
        Rest == T,
    };
    // 變 成 了 X: 了 goes, 成 stays.
    rules.rule("進 or 成 before 了") = {
        Words == cons(single(W), cons(single("了"), T)),
        member_0(W, {"進", "成"}),
        commit,
        Complements == Term<SyntList>({adverb("了")}),
        HeadVerb == Verb,
        Rest == cons(single(W), T),
    };
    // 吃 點 喝 點: "eat and drink a little".
    rules.rule("點 V 點") = {
        member_0(Verb, {"吃", "喝", "買"}),
        Words == plain_words({"點", V2, "點"}, T),
        is_verb(V2, _),
        phrase_end_0(T),
        commit,
        Complements == Term<SyntList>({conjunction("and"), verb(V2), adverb("點")}),
        HeadVerb == Verb,
        Rest == T,
    };
    // P occurs twice in the pattern, so both measures must be the same word: 吃 點 和 喝 點 fits, 吃 點 和
    // 喝 一點 does not. phrase_end_0 separates this from the next clause, where a noun follows and
    // needs the second measure.
    rules.rule("點 和 V 點 at a phrase end") = {
        member_0(Verb, {"吃", "喝", "買"}),
        Words == plain_words({P, C, V2, P}, T),
        member_0(C, {"和", "或", "或者"}),
        member_0(P, {"點", "一點"}),
        is_verb(V2, _),
        phrase_end_0(T),
        commit,
        Complements == Term<SyntList>({conjunction(C), verb(V2), adverb(P)}),
        HeadVerb == Verb,
        Rest == T,
    };
    // 吃 點 和 喝 點 水: the second 點 stays for the noun phrase.
    rules.rule("點 和 V 點 before a noun") = {
        member_0(Verb, {"吃", "喝", "買"}),
        Words == plain_words({P, C, V2, P}, T),
        member_0(C, {"和", "或", "或者"}),
        member_0(P, {"點", "一點"}),
        is_verb(V2, _),
        noun_or_adj_0(T),
        commit,
        Complements == Term<SyntList>({conjunction(C), verb(V2), adverb(P)}),
        HeadVerb == Verb,
        Rest == cons(single(P), T),
    };
    // The measure counts the noun, so 喝 點 水 returns 點 水 together. If neither a noun nor an
    // adjective follows, 點 is not settled here.
    rules.rule("點 before a noun") = {
        member_0(Verb, {"吃", "喝", "買"}),
        Words == cons(single(P), T),
        member_0(P, {"點", "一點"}),
        noun_or_adj_0(T),
        commit,
        Complements == no_particle(),
        HeadVerb == Verb,
        Rest == Words,
    };
    // 卻 belongs to the predicate that follows. The commit keeps later clauses from trying to read
    // past it.
    rules.rule("卻") = {
        begins(Words, {"卻"}, _),
        commit,
        Complements == no_particle(),
        HeadVerb == Verb,
        Rest == Words,
    };
}

// Exceptions stand before the general clauses they limit. 翻譯 成 commits with 成 left in place before
// the clause for 過, 成, 滿 or 了 could record it as a complement, and the clauses for 到 stand before
// the one for 到 or 住 in the same way. Keep that sequence when adding verbs.
void add_open_and_limits(Rules<handle_verb> rules) {
    auto [Complements, HeadVerb, Verb, Words, Rest] = rules.arguments();
    TextVar W, P, V2;
    SenlistVar T;

    // 打 開 了: both go.
    rules.rule("開 after a verb with the letter I") = {
        begins(Words, {"開"}, T),
        replaced_by_dic_0("verb", Verb, 'I', nil),
        rid_of_liao_0(T, Rest),
        commit,
        Complements == no_particle(),
        HeadVerb == Verb,
    };
    // Here 開 goes with the noun behind it, so both are returned. This must precede the next
    // clause, which would take any 開 as a complement.
    rules.rule("開 before a noun with the letter g") = {
        Words == cons(single("開"), cons(single(W), _)),
        replaced_by_dic_0("noun", W, 'g', nil),
        commit,
        Complements == no_particle(),
        HeadVerb == Verb,
        Rest == Words,
    };
    rules.rule("開 as a complement") = {
        begins(Words, {"開"}, T),
        rid_of_liao_0(T, Rest),
        commit,
        Complements == Term<SyntList>({adverb("開")}),
        HeadVerb == Verb,
    };
    // Words is not examined at all. For 低 and 高 the search ends here, so a 了 after 高 comes back in
    // Rest and is not recorded as a particle.
    rules.rule("低 or 高") = {
        member_0(Verb, {"低", "高"}),
        commit,
        Complements == no_particle(),
        HeadVerb == Verb,
        Rest == Words,
    };
    // The separator stays in Rest for the caller. 慢 or 快 before any other word is left to the
    // clauses below.
    rules.rule("慢 or 快 before a comma") = {
        Words == cons(single(W), _),
        member_0(W, {"^", ","}),
        member_0(Verb, {"慢", "快"}),
        commit,
        Complements == no_particle(),
        HeadVerb == Verb,
        Rest == Words,
    };
    // 翻譯 成 英文: 成 stays for the caller.
    rules.rule("成 after a verb of change") = {
        member_0(Verb, {"翻譯", "譯", "打", "變", "改變", "換", "改換"}),
        begins(Words, {"成"}, _),
        commit,
        Complements == no_particle(),
        HeadVerb == Verb,
        Rest == Words,
    };
    // Both tests are needed because a verb can have both readings; one that can also be transitive
    // is not stopped here. 到 stays in Rest to open a phrase such as 到 學校.
    rules.rule("到 after an intransitive verb") = {
        vi(Verb),
        !vt(Verb),
        begins(Words, {"到"}, _),
        commit,
        Complements == no_particle(),
        HeadVerb == Verb,
        Rest == Words,
    };
    // Covers listed verbs whatever their transitivity. Their 到 introduces a goal or an amount, so
    // 增加 到 五百 returns 到 五百. Without this commit, a 到 了 after them could reach the clause for 到 or
    // 住, which drops 到.
    rules.rule("到 after a verb of sending or raising") = {
        member_0(Verb,
                 {"延",
                  "介紹",
                  "提高",
                  "提",
                  "連接",
                  "寄",
                  "增加",
                  "加",
                  "減少",
                  "減",
                  "降低",
                  "送",
                  "安裝",
                  "趴",
                  "應用",
                  "發送"}),
        begins(Words, {"到"}, _),
        commit,
        Complements == no_particle(),
        HeadVerb == Verb,
        Rest == Words,
    };
    // verb_0 is only a look-ahead and its results are ignored. 不可能 去 returns 去 in Rest, to be read
    // as a verb in its own right.
    rules.rule("不可能 before a verb") = {
        Verb == "不可能",
        verb_0(_, Words, _),
        commit,
        Complements == no_particle(),
        HeadVerb == Verb,
        Rest == Words,
    };
    // 起 disappears without being recorded: 拿 起 書 goes on at 書. Before anything but a noun or
    // adjective it is not dropped here.
    rules.rule("起 before a noun") = {
        begins(Words, {"起"}, T),
        noun_or_adj_0(T),
        commit,
        Complements == no_particle(),
        HeadVerb == Verb,
        Rest == T,
    };
    // 拿走 "take away"; after a verb that takes a verb 走 is what it takes: 我打算走 "I plan to go".
    rules.rule("走 after a transitive verb") = {
        vt(Verb),
        Verb != "想",
        !has_letter("verb", Verb, 'j'),
        begins(Words, {"走"}, T),
        check_liao(P, T, Rest),
        Complements == Term<SyntList>({adverb(P)}),
        HeadVerb == Verb,
    };
    // 過來 is rendered by the English word "over". This order and the reverse one in the next clause
    // give the same list, so the caller need not tell them apart.
    rules.rule("了 過來") = {
        begins(Words, {"了"}, T),
        handle_word_0(W, T, Rest),
        W == "過來",
        Complements == Term<SyntList>({adverb("over"), adverb("了")}),
        HeadVerb == Verb,
    };
    // 了 is required directly after 過來; a 過來 without it is not taken by this clause.
    rules.rule("過來 了") = {
        handle_word_0(W, Words, T),
        W == "過來",
        T == cons(single("了"), Rest),
        Complements == Term<SyntList>({adverb("over"), adverb("了")}),
        HeadVerb == Verb,
    };
    // The look-ahead shows that 多 or 就 is followed by a noun or adjective, so it is kept with that
    // word and not read as part of the verb.
    rules.rule("多 or 就 before a noun") = {
        Words == cons(single(W), T),
        member_0(W, {"多", "就"}),
        noun_or_adj_0(T),
        commit,
        Complements == no_particle(),
        HeadVerb == Verb,
        Rest == Words,
    };
    // 拿 掉 了: the complement goes, 了 stays as the particle.
    rules.rule("掉, 上 or 出 after a transitive verb") = {
        vt(Verb),
        Words == cons(single(W), T),
        member_0(W, {"掉", "上", "出"}),
        check_liao(P, T, Rest),
        Complements == Term<SyntList>({adverb(P)}),
        HeadVerb == Verb,
    };
    // The particle is dropped here, while the next clause would record it. With no commit, that
    // other answer remains available on backtracking.
    rules.rule("了 after 信心十足 and its kin") = {
        begins(Words, {"了"}, T),
        member_0(Verb, {"信心十足", "幹勁十足", "滔滔不絕"}),
        Complements == no_particle(),
        HeadVerb == Verb,
        Rest == T,
    };
    // The word itself is recorded and the particle found by check_liao is ignored: 坐 滿 了 人 gives 滿
    // and goes on at 人. The clause for 掉, 上 or 出 does the opposite, keeping the particle and
    // dropping the word.
    rules.rule("過, 成, 滿 or 了") = {
        Words == cons(single(W), T),
        member_0(W, {"過", "成", "滿", "了"}),
        check_liao(_, T, Rest),
        Complements == Term<SyntList>({adverb(W)}),
        HeadVerb == Verb,
    };
    // For a verb without the letter I, 找 到 了 書 gives 了 as the particle and Rest = 書; 到 itself is
    // not recorded. A 到 or 住 with no 了 after it does not match.
    rules.rule("到 or 住 before 了") = {
        Words == cons(single(W), cons(single("了"), T)),
        member_0(W, {"到", "住"}),
        !replaced_by_dic_0("verb", Verb, 'I', nil),
        Complements == Term<SyntList>({adverb("了")}),
        HeadVerb == Verb,
        Rest == T,
    };
    // 由 is dropped, so 建議 由 他 主持 goes on at 他 主持, which can be read as a subject with its verb
    // phrase.
    rules.rule("由 after 提名 or 建議") = {
        member_0(Verb, {"提名", "建議"}),
        begins(Words, {"由"}, T),
        commit,
        Complements == no_particle(),
        HeadVerb == Verb,
        Rest == T,
    };
    // 本 is returned with the noun it determines, as in 代表 本 公司.
    rules.rule("本") = {
        begins(Words, {"本"}, _),
        Complements == no_particle(),
        HeadVerb == Verb,
        Rest == Words,
    };
    // After these verbs the word introduces a companion and does not join two verbs: 希望 與 他 合作
    // returns 與 他 合作 whole.
    rules.rule("與 or 和 after a verb of wishing") = {
        member_0(Verb, {"希望", "願意", "想"}),
        Words == cons(single(W), _),
        member_0(W, {"與", "和"}),
        Complements == no_particle(),
        HeadVerb == Verb,
        Rest == Words,
    };
    // 些 is a quantity of the noun that follows, so 買 些 水果 returns 些 水果. Unlike 點 before a noun,
    // this depends neither on the verb nor on what comes next.
    rules.rule("些") = {
        begins(Words, {"些"}, _),
        commit,
        Complements == no_particle(),
        HeadVerb == Verb,
        Rest == Words,
    };
    rules.rule("圍 成") = {
        Verb == "圍",
        begins(Words, {"成"}, T),
        commit,
        Complements == Term<SyntList>({adverb("成")}),
        HeadVerb == Verb,
        Rest == T,
    };
    // The separator or conjunction and the second verb are both returned when V2 has no
    // intransitive reading, since such a verb still needs an object of its own. If V2 can be
    // intransitive this clause fails, and 生活 和 V2 stays open to other readings.
    rules.rule("生活 before a verb with no intransitive reading") = {
        Verb == "生活",
        Words == cons(single(W), T),
        member_0(W, {",", "^", "和", "與", "且", "並且", "或", "或者"}),
        verb_0(V2, T, _),
        !vi(V2),
        Complements == no_particle(),
        HeadVerb == Verb,
        Rest == Words,
    };
}

}  // namespace talmo::parser::bCEP4
