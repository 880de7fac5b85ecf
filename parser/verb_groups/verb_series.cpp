// Verbs joined into a series inside one group (研究 和 分析: "research and analyse"), the last
// complement rules of handle_verb, the particle that no complement rule reads, and the module's
// list operations.
#include "parser/verb_groups/verb_groups.h"

namespace talmo::parser::bCEP4 {
namespace {

// One empty adverb, not an empty list: the complements of a group are never empty, so a verb with
// nothing to show after it still gets its particle slot.
Term<SyntList> no_particle() { return {adverb("")}; }

// Pairs that may stand side by side with no separator at all. The order inside a pair counts: 研究
// 開發 and 開發 研究 are both listed because one entry does not cover the other, and 分析 研究 is not
// matched by the entry 研究, 分析.
Term<Strllist> listed_verb_pairs() {
    return {{"研究", "分析"},
            {"調查", "研究"},
            {"研究", "落實"},
            {"去污", "清洗"},
            {"加工", "噴塗"},
            {"回顧", "總結"},
            {"貫徹", "執行"},
            {"審定", "通過"},
            {"開發", "研究"},
            {"研究", "開發"},
            {"滋生", "蔓延"},
            {"組織", "實施"},
            {"安排", "組織"}};
}

// The order runs from long series to short ones. None of these rules commits, so a shorter reading
// put first would be the first answer and leave the rest of the series unread. Nearly all of them
// pass the head to the last verb, so that what follows is governed by it; the exceptions are the
// modal rule and the 道 rule, which keep the first verb as head. The last item is the particle
// slot.
void add_series(Rules<handle_verb> rules) {
    auto [Complements, HeadVerb, Verb, Words, Rest] = rules.arguments();
    TextVar C, A, V2, V3, V4, S, S1, S2, S3, P;
    SenlistVar R1, R2, R, T;
    StrlistVar Partners;

    // 可以 並 能夠 解決: the modal of the second verb is kept.
    rules.rule("conjunction, modal and a second verb") = {
        conjunction_0(C, Words, R1),
        replaced_by_dic_0("conjunction", C, 'a', nil),
        auxiliary_0(A, R1, R2),
        verb_0(V2, R2, Rest),
        Complements == Term<SyntList>({conjunction(C), auxiliary(A), verb(V2), adverb("")}),
        HeadVerb == Verb,
    };
    // 研究 和 分析 問題 gives conjunction(和), verb(分析) and a particle, with 分析 as head and 問題 left over.
    // The conjunction must be in the list here and the pair must also pass comma_verbs_cons, which
    // turns down an intransitive verb before a transitive one.
    rules.rule("conjunction and a second verb") = {
        conjunction_0(C, Words, R1),
        verb_0(V2, R1, R2),
        HeadVerb == V2,
        Verb != "是",
        V2 != "決定",
        member_0(C, {"和", "並", "或", "與", "和(或)", "和/或"}),
        comma_verbs_cons(C, Verb, V2),
        last_adverb(V2, P, R2, Rest),
        Complements == Term<SyntList>({conjunction(C), verb(V2), adverb(P)}),
    };
    // 並 及時 解決: the adverb before the second verb fills the particle slot.
    rules.rule("conjunction, adverb and a second verb") = {
        Words == cons(single(C), T),
        replaced_by_dic_0("conjunction", C, 'a', nil),
        adverb_0(A, T, R1),
        verb_0(V2, R1, Rest),
        HeadVerb == V2,
        Complements == Term<SyntList>({conjunction(C), verb(V2), adverb(A)}),
    };
    // 調查 , 研究 和 解決 問題: S is the comma, V2 is 研究, C is 和 and V3 is 解決, which becomes the head; 問題
    // is left. The verbs are matched as single words through is_verb, and comma_verbs_cons is not
    // asked, since the conjunction before the last verb already marks a series.
    rules.rule("three verbs with a conjunction") = {
        Words == plain_words({S, V2, C, V3}, T),
        member_0(S, {",", "^"}),
        member_0(C, {"和", "或", "和(或)", "和/或", "並", "並且"}),
        is_verb(V2, _),
        is_verb(V3, _),
        last_adverb(V3, P, T, Rest),
        HeadVerb == V3,
        Complements == Term<SyntList>({comma(","), verb(V2), conjunction(C), verb(V3), adverb(P)}),
    };
    // The particle is the one after the third verb of four, read on the words after the fourth.
    rules.rule("four verbs joined by commas") = {
        Words == plain_words({S1, V2, S2, V3, S3, V4}, T),
        member_0(S1, {",", "^"}),
        member_0(S2, {",", "^"}),
        member_0(S3, {",", "^"}),
        is_verb(V2, _),
        is_verb(V3, _),
        is_verb(V4, _),
        last_adverb(V3, P, T, Rest),
        HeadVerb == V4,
        Complements ==
            Term<SyntList>(
                {comma(","), verb(V2), comma(","), verb(V3), conjunction("and"), verb(V4), adverb(P)}),
    };
    // S stands in both places, so the two separators must be the same mark, while the rule for
    // four verbs lets them differ. That rule has to come first: this one also matches the first
    // three verbs of four and would leave the last separator and verb in Rest. The second
    // separator becomes "and" in the result.
    rules.rule("three verbs joined by commas") = {
        Words == plain_words({S, V2, S, V3}, T),
        member_0(S, {",", "^"}),
        is_verb(V2, _),
        is_verb(V3, _),
        last_adverb(V3, P, T, Rest),
        HeadVerb == V3,
        Complements == Term<SyntList>({comma(","), verb(V2), conjunction("and"), verb(V3), adverb(P)}),
    };
    // With a comma, comma_verbs_cons accepts only its listed pairs; with ^ it accepts any pair
    // that is not intransitive before transitive. The words refused for V2 are kept from becoming
    // the second verb of a series by this rule, even if the pair would pass.
    rules.rule("two verbs joined by a comma") = {
        Verb != "說",
        Words == cons(single(S), T),
        member_0(S, {",", "^"}),
        !member_0(Verb, {"低", "菲薄"}),
        verb_0(V2, T, R),
        HeadVerb == V2,
        comma_verbs_cons(S, Verb, V2),
        !member_0(V2, {"甚歉", "抱歉", "多謝", "謝謝", "感謝", "不勝感謝", "為", "出現", "加快"}),
        last_adverb(V2, P, R, Rest),
        Complements == Term<SyntList>({conjunction("and"), verb(V2), adverb(P)}),
    };
    // A second chance for ^ without the comma_verbs_cons test: an object must follow instead. np_0
    // only looks ahead, its own remainder is thrown away, so Rest still begins with the object and
    // the caller can read it.
    rules.rule("two verbs joined by ^ before an object") = {
        begins(Words, {"^"}, T),
        verb_0(V2, T, R),
        HeadVerb == V2,
        V2 != "為",
        last_adverb(V2, P, R, Rest),
        np_0(_, "object", _, Rest, _),
        Complements == Term<SyntList>({conjunction("and"), verb(V2), adverb(P)}),
    };
    // The particle is sought for the first verb.
    rules.rule("^ 加以 and a second verb") = {
        begins(Words, {"^", "加以"}, T),
        verb_0(V2, T, R),
        HeadVerb == V2,
        last_adverb(Verb, P, R, Rest),
        Complements == Term<SyntList>({conjunction("and"), verb(V2), adverb(P)}),
    };
    // 說 道: 道 is dropped from the words and adds nothing to the result.
    rules.rule("道 after a verb of saying") = {
        member_0(Verb, {"敘述", "講", "談", "說", "問", "感歎", "辯駁", "嘆", "呻吟", "自嘆"}),
        begins(Words, {"道"}, T),
        Complements == no_particle(),
        HeadVerb == Verb,
        Rest == T,
    };
    // 貫徹 執行 政策: V2 is 執行, the pair is in the list, "and" is supplied between the verbs and 執行
    // becomes the head.
    rules.rule("listed verb pairs") = {
        verb_0(V2, Words, R),
        HeadVerb == V2,
        last_adverb(V2, P, R, Rest),
        member_2({Verb, V2}, listed_verb_pairs()),
        Complements == Term<SyntList>({conjunction("and"), verb(V2), adverb(P)}),
    };
    // The partners come from the dictionary entry of the first verb, under the letter H. No
    // particle is sought here, so one that follows the second verb stays in Rest.
    rules.rule("verb pairs of the dictionary") = {
        verb_0(V2, Words, Rest),
        HeadVerb == V2,
        get_cons_list_0(Verb, "verb", 'H', Partners),
        member_0(V2, Partners),
        Complements == Term<SyntList>({conjunction("and"), verb(V2), adverb("")}),
    };
}

// What is left once no series fits. All rules here keep the first verb as head. Several succeed
// with Rest equal to Words: they recognise a word only to leave it for the caller, before
// last_adverb gets a chance to drop it.
void add_last_complements(Rules<handle_verb> rules) {
    auto [Complements, HeadVerb, Verb, Words, Rest] = rules.arguments();
    TextVar W, H, A, Head2, P;
    SenlistVar T, Inside, R1, R2, R3;
    SyntVar Verbs, VP;

    rules.rule("很多 after the verb") = {
        adjective_0(W, Words, _),
        W == "很多",
        Complements == no_particle(),
        HeadVerb == Verb,
        Rest == Words,
    };
    // 走 向 了 門口: 了 goes, the preposition stays.
    rules.rule("preposition and 了 before a noun") = {
        Words == cons(single(W), cons(single("了"), T)),
        W != "下",
        is_preposition(W, _),
        noun_or_adj_0(T),
        Complements == Term<SyntList>({adverb("了")}),
        HeadVerb == Verb,
        Rest == cons(single(W), T),
    };
    // 到 stays in Rest, to be read as the start of the next phrase.
    rules.rule("到 after a verb with the letter I") = {
        begins(Words, {"到"}, _),
        replaced_by_dic_0("verb", Verb, 'I', nil),
        Complements == no_particle(),
        HeadVerb == Verb,
        Rest == Words,
    };
    // Here 到 is dropped, so in 注意 到 問題 the noun follows the verb directly.
    rules.rule("注意 到") = {
        member_0(Verb, {"注意", "瞭解"}),
        begins(Words, {"到"}, T),
        Complements == no_particle(),
        HeadVerb == Verb,
        Rest == T,
    };
    // The noun phrase is a look-ahead: its head must carry the letter m in the dictionary, and 去
    // or 來 then stays in front of it in Rest.
    rules.rule("去 or 來 before a place") = {
        Words == cons(single(W), T),
        member_0(W, {"去", "來"}),
        np_0(_, "object", H, T, _),
        replaced_by_dic_0("noun", H, 'm', nil),
        Complements == no_particle(),
        HeadVerb == Verb,
        Rest == Words,
    };
    // 搶 一 空: "robbed all".
    rules.rule("一 空") = {
        begins(Words, {"一", "空"}, T),
        phrase_end_0(T),
        Complements == Term<SyntList>({adverb("all")}),
        HeadVerb == Verb,
        Rest == T,
    };
    // Must stand before the last rule, where last_adverb has 好 among the complements it drops.
    rules.rule("好 at a phrase end") = {
        begins(Words, {"好"}, T),
        phrase_end_0(T),
        Complements == no_particle(),
        HeadVerb == Verb,
        Rest == Words,
    };
    // The words between the brackets must be used up completely (R3 is nil), and a noun or
    // adjective must follow the closing bracket. get_verbs0_0 can come back to handle_verb, but on
    // the shorter list Inside. once keeps the first reading, so a later failure does not reopen
    // the bracket.
    rules.rule("bracketed verb phrase") = {
        begins(Words, {"("}, T),
        once({
            searchkeystr1_0(T, ")", Inside, Rest),
            noun_or_adj_0(Rest),
            get_adverb_0(A, Inside, R1),
            get_verbs0_0(Verbs, Head2, R1, R2),
            get_VP_rest2_0(VP, advs(nil), Verbs, Head2, "", "predicator", R2, R3),
            R3 == nil,
        }),
        Complements == Term<SyntList>({phrase_list({noun("("), adverb(A), VP, noun(")")})}),
        HeadVerb == Verb,
    };
    // The fallback that keeps handle_verb from failing; it relies on last_adverb always having an
    // answer. It matches after any verb, so a rule added below it would be reached only on
    // backtracking.
    rules.rule("the particle alone") = {
        last_adverb(Verb, P, Words, Rest),
        Complements == Term<SyntList>({adverb(P)}),
        HeadVerb == Verb,
    };
}

// Rules that leave a word in place come before those that drop or report it. An empty Particle
// with Rest equal to Words means that the word belongs to the caller.
void add_last_adverb() {
    Rules<last_adverb> rules;
    auto [Verb, Particle, Words, Rest] = rules.arguments();
    TextVar W;
    SenlistVar T, R, R1, R2;

    // 拿 來: the direction verb stays for the caller.
    rules.rule("來, 到 or 去 after a verb with the letter j") = {
        Verb != "注意",
        handle_word_0(W, Words, _),
        member_0(W, {"來", "到", "去"}),
        is_verb(W, _),
        replaced_by_dic_0("verbvt", Verb, 'j', nil),
        Particle == "",
        Rest == Words,
    };
    // 有 好 書: 好 describes the noun. The commit matters, since otherwise backtracking would reach
    // the rule that drops 好.
    rules.rule("好 after 有 or 是 before a noun") = {
        begins(Words, {"好"}, T),
        member_0(Verb, {"有", "是"}),
        noun_or_adj_0(T),
        commit,
        Particle == "",
        Rest == Words,
    };
    rules.rule("得") = {
        begins(Words, {"得"}, T),
        Particle == "得",
        Rest == T,
    };
    // 起 followed by 了 or 來, or by an object, is not held here and goes on to the next rule. In the
    // remaining case the commit stops that rule from dropping it.
    rules.rule("起 before no object") = {
        begins(Words, {"起"}, T),
        handle_word_0(W, T, _),
        !member_0(W, {"了", "來"}),
        !np_0(_, "object", _, T, _),
        commit,
        Particle == "",
        Rest == Words,
    };
    // 吃 完 了: the complement goes, "了" is the particle.
    rules.rule("a complement that goes") = {
        handle_word_0(W, Words, R1),
        member_0(W, {"了", "過", "到", "好", "來", "起", "出", "著", "去", "遍", "緊", "成", "完", "住"}),
        is_adverborvoid(W),
        check_liao(Particle, R1, R2),
        rid_of_adverbs_0(R2, Rest),
    };
    // 商量 一下: "discuss a while".
    rules.rule("一下 after 集中 or 商量") = {
        member_0(Verb, {"集中", "商量"}),
        adverb_0(W, Words, Rest),
        W == "一下",
        Particle == "a while",
    };
    // The word itself is reported as the particle, where the rule for dropped complements reports
    // only a 了 that follows.
    rules.rule("完畢, 來, 已久 or 一下") = {
        adverb_0(Particle, Words, R),
        member_0(Particle, {"完畢", "來", "已久", "一下"}),
        rid_of_adverbs_0(R, Rest),
    };
    // Answers first with 還是 untouched; without a commit, rid_of_adverbs_0 below can still be tried
    // on the same words.
    rules.rule("還是 stays") = {
        handle_word_0(W, Words, _),
        W == "還是",
        Particle == "",
        Rest == Words,
    };
    rules.rule("多 stays") = {
        begins(Words, {"多"}, _),
        Particle == "",
        Rest == Words,
    };
    rules.rule("no particle") = {rid_of_adverbs_0(Words, Rest), Particle == ""};
}

void add_small_tests() {
    {
        Rules<check_liao> rules;
        rules.stand_in(StandIn::replaces, "parser/recognisers/particles.native.cpp");
        auto [Particle, Words, Rest] = rules.arguments();
        SenlistVar T;
        // The commit makes the two rules exclusive: a leading 了 is always taken, and no second
        // answer leaves it in the words.
        rules.rule("了") = {begins(Words, {"了"}, T), commit, Particle == "了", Rest == T};
        rules.rule("none") = {Particle == "", Rest == Words};
    }
    {
        // No commit, so a word with both readings succeeds twice, and last_adverb can then give
        // the same answer again on backtracking.
        Rules<is_adverborvoid> rules;
        auto [Word] = rules.arguments();
        rules.rule("an adverb") = {is_adverb(Word, _)};
        rules.rule("a void word") = {is_void(Word, _)};
    }
    {
        // Fails unless a rule accepts the pair. The refusal must stay first, because it also
        // overrides the listed pairs and the conjunctions below it.
        Rules<comma_verbs_cons> rules;
        auto [Separator, FirstVerb, SecondVerb] = rules.arguments();
        // An intransitive first verb never joins a transitive second one.
        rules.rule("intransitive before transitive") = {
            !vt(FirstVerb),
            FirstVerb != "養魚",
            vt(SecondVerb),
            refuse(),
        };
        rules.rule("listed pairs") = {
            member_2({FirstVerb, SecondVerb},
                     {{"調查", "研究"},
                      {"編輯", "修改"},
                      {"統計", "分析"},
                      {"研究", "落實"},
                      {"關心", "過問"},
                      {"建立", "保持"},
                      {"策劃", "開發"}}),
            commit,
        };
        // The plain comma is left out on purpose of the rule: 調查 , 研究 can pass as a listed pair,
        // while an unlisted pair with a comma fails.
        rules.rule("a conjunction or ^") = {
            member_0(Separator, {"和", "與", "並", "並且", "或", "或者", "^"}),
            commit,
        };
    }
}

void add_list_operations() {
    {
        Rules<append> rules;
        auto [Front, Back, Whole] = rules.arguments();
        rules.rule("joined") = {join_lists<Synt>(Front, Back, Whole)};
    }
    {
        Rules<append_words> rules;
        auto [Front, Back, Whole] = rules.arguments();
        rules.rule("joined") = {join_lists<Sen>(Front, Back, Whole)};
    }
    {
        // [single(X)] stripped from [single(X), single(Y)] leaves [single(Y)].
        Rules<append_strip> rules;
        auto [Front, Back, Whole] = rules.arguments();
        SenVar Item;
        SenlistVar More, Later;
        rules.rule("nothing in front") = {Front == nil, Back == Whole};
        // Item is shared, so both lists must start with the same word. With [a, b] and [a, b, c]
        // the rule runs twice and the empty Front then yields [c]. A differing word, or a Whole
        // shorter than Front, makes it fail.
        rules.rule("one item in front") = {
            Front == cons(Item, More),
            Whole == cons(Item, Later),
            append_strip(More, Back, Later),
        };
    }
}

}  // namespace

// The four groups share one rule list, and the order of these calls is the order of trial.
// add_last_complements has to stay last because its final rule accepts anything. The three calls
// after it fill other relations, so their place does not matter.
void define_complements() {
    Rules<handle_verb> complements;
    add_words_left_in_place(complements);
    add_open_and_limits(complements);
    add_series(complements);
    add_last_complements(complements);
    add_last_adverb();
    add_small_tests();
    add_list_operations();
}

}  // namespace talmo::parser::bCEP4
