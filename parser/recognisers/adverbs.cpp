// The adverb recogniser. Many dictionary adverbs are also determiners, nouns, adjectives or
// modals; the word-specific refusals come first, then the general rule with its test of what
// follows the adverb.
#include "parser/recognisers/recognisers.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP6 {
namespace {

// These rules must be added before the readings: a refusal here ends the whole call, so the
// dictionary rule is never reached. Two of the rules, for 就 請 and for 已 or 可能, commit to a reading
// of their own instead.
void add_refusals(Rules<adverb_0> rules) {
    auto [Adverb, Words, Rest] = rules.arguments();
    TextVar N, A, W, V;
    SenlistVar T, R, AfterAdverbs, AfterVerb;

    rules.rule("time budget") = {time_budget_spent()};
    // 就 請 進: the 就 is left without English, and 請 is read next.
    rules.rule("就 請") = {
        Words == cons(single("就"), Rest),
        Rest == cons(single("請"), _),
        commit,
        Adverb == "",
    };
    // 過去 五年: "the past five years".
    rules.rule("過去 before a number of years") = {
        begins(Words, {"過去"}, T),
        noun_0(N, T, _),
        text_join(_, "年", N),
        refuse(),
    };
    rules.rule("本 before a noun") = {
        Words == plain_words({"本", W}, _),
        is_noun(W, _),
        refuse(),
    };
    // The vp_begin test spares 原 where the next words can also open a verb phrase. With 計劃 read as
    // a verb, 原 計劃 keeps its adverb, "originally planned".
    rules.rule("原 before a noun that no verb phrase follows") = {
        begins(Words, {"原"}, T),
        noun_or_adj_0(T),
        !vp_begin(T),
        refuse(),
    };
    // The first of three rules for 全球, which together leave it an adverb only where no adjective,
    // verb group or noun is read after it. An adjective with the adverb letter b gets past this
    // one, but the other two still test it.
    rules.rule("全球 before an adjective") = {
        begins(Words, {"全球"}, T),
        adjective_0(A, T, _),
        !has_letter("adverb", A, 'b'),
        refuse(),
    };
    // The verb group may follow at once or after adverbs. In the second case AfterAdverbs carries
    // the words left by the adverbs to the verb test, so the order of the two goals matters.
    rules.rule("全球 before a verb group") = {
        begins(Words, {"全球"}, T),
        either(get_verbs0_0(_, _, T, _),
               all({get_adverbs0_0(_, T, AfterAdverbs), get_verbs0_0(_, _, AfterAdverbs, _)})),
        refuse(),
    };
    rules.rule("全球 before a noun") = {
        begins(Words, {"全球"}, T),
        noun_0(_, T, _),
        refuse(),
    };
    rules.rule("什麼時候 in a question") = {
        begins(Words, {"什麼時候"}, _),
        is_question(),
        refuse(),
    };
    // R is what follows the adjective, and the refusal needs the phrase to end there. With more
    // words in the phrase, or an adjective with the letter b, 極為 stays an adverb.
    rules.rule("極為 before an adjective that ends the phrase") = {
        begins(Words, {"極為"}, T),
        adjective_0(A, T, R),
        phrase_end_0(R),
        !has_letter("adjective", A, 'b'),
        refuse(),
    };
    rules.rule("當前 before a noun") = {
        Words == plain_words({"當前", W}, _),
        is_noun(W, _),
        refuse(),
    };
    // The pattern binds W to whatever word stands before 的, and the member test then narrows it to
    // the two words meant.
    rules.rule("愉快 or 各自 before 的") = {
        Words == plain_words({W, "的"}, _),
        member_0(W, {"愉快", "各自"}),
        is_adjective(W, _),
        refuse(),
    };
    // A place word that is an adverb as well does not count, so 就 before it can still be read as
    // an adverb.
    rules.rule("就 before a place") = {
        Words == plain_words({"就", W}, _),
        has_noun_letter(W, 'l'),
        !is_adverb(W, _),
        refuse(),
    };
    rules.rule("實際 before a noun") = {
        begins(Words, {"實際"}, T),
        noun_0(_, T, _),
        refuse(),
    };
    // single matches a word with one segmentation only. An ambiguous stretch does not fit the
    // pattern and goes on to the later rules.
    rules.rule("將 or 被 before a verb") = {
        Words == cons(single(W), T),
        member_0(W, {"將", "被"}),
        verb_0(_, T, _),
        refuse(),
    };
    // 已經 可以: two modals in a row, the first one is the adverb.
    rules.rule("已 or 可能 before an auxiliary") = {
        auxiliary_0(W, Words, R),
        member_0(W, {"已", "已經", "可能"}),
        auxiliary_0(_, R, _),
        commit,
        Adverb == W,
        Rest == R,
    };
    // 階段 is named because it is to count even without the noun letter a: 上 階段 is refused either
    // way.
    rules.rule("上 or 下 before a time noun") = {
        Words == cons(single(W), T),
        member_0(W, {"上", "下"}),
        noun_0(N, T, _),
        either(N == "階段", has_noun_letter(N, 'a')),
        refuse(),
    };
    // A noun that is also a verb is spared, so 一般 before such a word can still modify the verb.
    rules.rule("一般 before a noun") = {
        begins(Words, {"一般"}, T),
        noun_0(N, T, _),
        !is_verb(N, _),
        refuse(),
    };
    // The reverse of the rules around it: the refusal comes when no verb is found. 合理 安排 gets past
    // as long as 安排 is read as a verb.
    rules.rule("合理 before no verb") = {
        begins(Words, {"合理"}, T),
        !verb_0(_, T, _),
        refuse(),
    };
    rules.rule("夠 不夠 alone") = {exactly(Words, {"夠", "不夠"}), refuse()};
    // 好不 好玩 ?: an A-not-A question on the adjective.
    rules.rule("好不 before an adjective in a question") = {
        exactly(Words, {"好不", W}),
        is_question(),
        is_adjective(W, _),
        text_join("好", _, W),
        refuse(),
    };
    // At the end of a phrase 成 了 is not refused here and goes on to the rules below.
    rules.rule("成 了 inside a phrase") = {
        begins(Words, {"成", "了"}, T),
        !phrase_end_0(T),
        refuse(),
    };
    // A modal before its verb is no adverb, unless the verb is an adjective ending the phrase.
    rules.rule("auxiliary before a verb") = {
        auxiliary_0(_, Words, R),
        verb_0(V, R, AfterVerb),
        pre_adv_cons(V, AfterVerb),
        V != "高",
        refuse(),
    };
    rules.rule("相互 關係") = {begins(Words, {"相互", "關係"}, _), refuse()};
}

// None of these rules commits, so a caller that backtracks can get further answers. 過 may be
// answered by its own rule and again by the dictionary rule, which takes off the particle with
// get_de1_0 and applies adverb_constraint.
void add_readings(Rules<adverb_0> rules) {
    auto [Adverb, Words, Rest] = rules.arguments();
    TextVar W;
    SenlistVar R;

    // 過 得 好: the 得 is dropped first and kept as the second answer.
    rules.rule("過") = {
        handle_word_0("過", Words, R),
        is_adverb("過", _),
        get_de2_0(R, Rest),
        Adverb == "過",
    };
    // The constraint is asked last because it tests the words left after get_de1_0, the same Rest
    // that the caller receives. A refusal ends only the constraint's own call, so another
    // segmentation from handle_word_0 can still be tried.
    rules.rule("dictionary adverb") = {
        handle_word_0(W, Words, R),
        is_adverb(W, _),
        get_de1_0(R, Rest),
        adverb_constraint(W, Rest),
        Adverb == W,
    };
    // The closing quote separates the adverb from what follows, and adverb_constraint is not asked
    // here.
    rules.rule("adverb in single quotes") = {
        Words == plain_words({"'", W, "'"}, Rest),
        is_adverb(W, _),
        Adverb == W,
    };
}

// A pure test of an adverb against the words after it: it binds nothing for the caller. A row
// refuses one bad pairing, and whatever none of them refuses reaches the empty last row.
void add_adverb_constraint() {
    Rules<adverb_constraint> rules;
    auto [Adverb, Rest] = rules.arguments();
    TextVar W, X;

    rules.rule("同 before no verb") = {
        Adverb == "同",
        !verb_0(_, Rest, _),
        refuse(),
    };
    // Here 經 is a word apart from 已. The auxiliary recogniser has its own rule for that pair,
    // where 經 takes an object.
    rules.rule("已 經") = {Adverb == "已", begins(Rest, {"經"}, _), refuse()};
    // 集中 傳輸 only: every segmentation of the next word is looked at.
    rules.rule("集中 before anything but 傳輸") = {
        Adverb == "集中",
        handle_word_0(W, Rest, _),
        W != "傳輸",
        refuse(),
    };
    rules.rule("注意 到") = {Adverb == "注意", begins(Rest, {"到"}, _), refuse()};
    rules.rule("以上 or 其一 before a noun") = {
        member_0(Adverb, {"以上", "其一"}),
        noun_0(_, Rest, _),
        refuse(),
    };
    rules.rule("不 before 必 or 可") = {
        member_0(Adverb, {"無不", "不"}),
        Rest == cons(single(X), _),
        member_0(X, {"必", "可"}),
        refuse(),
    };
    rules.rule("好 轉") = {Adverb == "好", begins(Rest, {"轉"}, _), refuse()};
    // W must be an adverb and a verb at once; a word that is only one of the two does not make 掉
    // fail.
    rules.rule("掉 before an adverb that is also a verb") = {
        Adverb == "掉",
        Rest == cons(single(W), _),
        is_adverb(W, _),
        is_verb(W, _),
        refuse(),
    };
    // 說 了: a verb before a function word.
    rules.rule("verb before a function word") = {
        is_verb(Adverb, _),
        Rest == cons(single(W), _),
        is_void(W, _),
        !is_adverb(W, _),
        !is_preposition(W, _),
        !is_verb(W, _),
        refuse(),
    };
    // An empty body holds for any arguments. Without it the constraint would fail for every
    // adverb, and the dictionary rule would give no answers.
    rules.rule("accepted") = {};
}

// Asked by the "auxiliary before a verb" rule, where success leads to a refusal. When this test
// fails, as for an adjective such as 重要 at the end of a phrase, that rule does not apply and the
// modal can still be read as an adverb.
void add_pre_adv_cons() {
    Rules<pre_adv_cons> rules;
    auto [Verb, Rest] = rules.arguments();
    rules.rule("adjective ending the phrase") = {
        is_adjective(Verb, _),
        phrase_end_0(Rest),
        refuse(),
    };
    rules.rule("any other") = {};
}

}  // namespace

void define_adverbs() {
    {
        // One rule set is passed to both functions, so the refusals and the readings form a single
        // ordered list. With the calls swapped, the readings would answer before a refusal could
        // stop them.
        Rules<adverb_0> rules;
        add_refusals(rules);
        add_readings(rules);
    }
    // The two helper tests build rule sets of their own, so their place after the adverb rules
    // does not affect the order of trial.
    add_adverb_constraint();
    add_pre_adv_cons();
}

}  // namespace talmo::parser::bCEP6
