// The verb recogniser. Fixed contexts refuse words that the dictionary also knows as verbs; then
// come the special readings (before 了 or 起, V 一 V, A-not-A questions, quoted verbs) and the
// general dictionary verb with its veto on what follows.
#include "parser/clauses/support.h"
#include "parser/recognisers/recognisers.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP0 {
namespace {

void add_refusals(Rules<verb_0> rules) {
    auto [Verb, Words, Rest] = rules.arguments();
    TextVar N, X, Y;
    SenlistVar R;

    rules.rule("time budget") = {time_budget_spent()};
    rules.rule("推廣 證書") = {begins(Words, {"推廣", "證書"}, _), refuse()};
    // 連 看 都 不 看: "even".
    rules.rule("連 before a verb") = {
        begins(Words, {"連"}, R),
        verb_0(_, R, _),
        refuse(),
    };
    rules.rule("傷 一 好 就") = {begins(Words, {"傷", "一", "好", "就"}, _), refuse()};
    rules.rule("subject of 說得") = {
        Words == plain_words({N, "說得"}, _),
        is_noun(N, _),
        subject_constraint_0(N, "說得"),
        refuse(),
    };
    rules.rule("高 新") = {begins(Words, {"高", "新"}, _), refuse()};
    rules.rule("豐富 的") = {begins(Words, {"豐富", "的"}, _), refuse()};
    rules.rule("報 報道") = {begins(Words, {"報", "報道"}, _), refuse()};
    rules.rule("夠 不夠 alone") = {exactly(Words, {"夠", "不夠"}), refuse()};
    // 所要 解決 的 問題: the verb is read after 要.
    rules.rule("要 before a verb and 的") = {
        Words == plain_words({X, Y, "的"}, _),
        member_0(X, {"要", "所要"}),
        is_verb(Y, _),
        refuse(),
    };
    rules.rule("並 before anything but 入") = {
        begins(Words, {"並"}, R),
        !begins(R, {"入"}, _),
        refuse(),
    };
}

void add_readings_among_refusals(Rules<verb_0> rules) {
    auto [Verb, Words, Rest] = rules.arguments();
    TextVar W, X, A, B, V;
    SenlistVar R, R2;

    // The 了 stays for the aspect rules.
    rules.rule("verb before 了") = {
        Words == cons(single(W), Rest),
        Rest == cons(single("了"), _),
        is_verb(W, _),
        Verb == W,
    };
    // 經營 權, 時間 表: a noun before a suffix noun.
    rules.rule("noun before 權 or 表") = {
        noun_0(_, Words, R),
        handle_word_0(X, R, _),
        member_0(X, {"權", "表"}),
        refuse(),
    };
    // 雙方 對 ... 進行: the first word is the subject.
    rules.rule("noun before 對 ... 進行") = {
        is_preposition("對", _),
        is_verb("進行", _),
        noun_0(_, Words, R),
        R == cons(single("對"), R2),
        searchkeystr1_0(R2, "進行", _, _),
        refuse(),
    };
    rules.rule("上 before no vehicle or place") = {
        begins(Words, {"上"}, R),
        !shang_cond(R),
        refuse(),
    };
    rules.rule("現 before a verb") = {
        begins(Words, {"現"}, R),
        verb_0(_, R, _),
        refuse(),
    };
    rules.rule("發展 before a noun of scale") = {
        Words == plain_words({"發展", X}, _),
        member_0(X, {"水平", "規模", "史"}),
        refuse(),
    };
    // 看 一 看: "have a look".
    rules.rule("V 一 V") = {
        Words == plain_words({W, "一", W}, Rest),
        is_verb(W, _),
        Verb == W,
    };
    // 找 到 沒 找到 ?
    rules.rule("A-not-A question with 過 or 到 and 沒") = {
        Words == plain_words({A, B, "沒", V}, Rest),
        is_question(),
        is_verb(V, _),
        member_0(B, {"過", "到"}),
        text_join(A, _, V),
        commit,
        Verb == V,
    };
    // 去 不 去 ?, 喜 不 喜歡 ?
    rules.rule("A-not-A question") = {
        Words == plain_words({A, B, V}, Rest),
        is_question(),
        is_verb(V, _),
        member_0(B, {"不", "沒"}),
        text_join(A, _, V),
        commit,
        Verb == V,
    };
}

void add_more_refusals(Rules<verb_0> rules) {
    auto [Verb, Words, Rest] = rules.arguments();
    TextVar X;
    SenlistVar R;

    rules.rule("沒有 before a verb that is no noun") = {
        Words == plain_words({"沒有", X}, _),
        is_verb(X, _),
        !is_noun(X, _),
        refuse(),
    };
    rules.rule("長 的") = {begins(Words, {"長", "的"}, _), refuse()};
    rules.rule("相當 before an adjective") = {
        begins(Words, {"相當"}, R),
        adjective_0(_, R, _),
        refuse(),
    };
    rules.rule("有些 before a verb group") = {
        begins(Words, {"有些"}, R),
        get_verbs1_0(_, _, R, _),
        refuse(),
    };
    rules.rule("持續 before a verb") = {
        Words == plain_words({"持續", X}, _),
        is_verb(X, _),
        refuse(),
    };
    rules.rule("adverb before 地") = {
        Words == plain_words({X, "地"}, _),
        is_adverb(X, _),
        refuse(),
    };
}

// A verb between quote marks becomes a word of its own, with the word's English and features.
struct QuotedVerbKind {
    const char* quote;
    const Fact<Text>& transitivity;
    const Fact<Text, Text>& features;
};

void add_later_readings(Rules<verb_0> rules) {
    auto [Verb, Words, Rest] = rules.arguments();
    TextVar W, X, E, V, F;
    SenlistVar R;

    const QuotedVerbKind quoted[] = {
        {"\"", vi, vi_property0},
        {"\"", vt, vt_property0},
        {"'", vi, vi_property0},
        {"'", vt, vt_property0},
    };
    for (const QuotedVerbKind& kind : quoted) {
        rules.rule("quoted verb") = {
            Words == plain_words({kind.quote, W, kind.quote}, Rest),
            kind.transitivity(W),
            is_verb(W, E),
            format_text(V, "%s%s%s", {kind.quote, W, kind.quote}),
            record_once(kind.transitivity(V)),
            record_once(is_verb(V, E)),
            kind.features(W, F),
            record_once(kind.features(V, F)),
            Verb == V,
        };
    }
    // 來 幫助 他: the 來 is skipped.
    rules.rule("來 or 去 before 幫助 or 協助") = {
        Words == cons(single(X), R),
        member_0(X, {"來", "去"}),
        verb_0(Verb, R, Rest),
        member_0(Verb, {"幫助", "協助"}),
    };
    rules.rule("verb before 起") = {
        Words == plain_words({W, "起"}, Rest),
        is_verb(W, _),
        Verb == W,
    };
    rules.rule("dictionary verb") = {
        handle_word_0(W, Words, Rest),
        is_verb(W, _),
        verb_constraint(W, Rest),
        Verb == W,
    };
    // 我們 在一起: "be together".
    rules.rule("在一起 at a phrase end") = {
        Words == cons(single(W), Rest),
        member_0(W, {"在一起", "一起"}),
        phrase_end_0(Rest),
        Verb == W,
        record_once(is_verb(W, "be together")),
        record_once(vi_property0(W, "Be")),
    };
}

}  // namespace

void define_verbs() {
    Rules<verb_0> rules;
    add_refusals(rules);
    add_readings_among_refusals(rules);
    add_more_refusals(rules);
    add_later_readings(rules);
}

}  // namespace talmo::parser::bCEP0
