// Framed prepositional adverbials in English: 在 … 時 "when", 從 … 中 "from", 到 … 外 "beyond",
// … 前 "ago", 而不是 "instead of", and the preposition's own meaning for every other frame.
#include "generation/adverbials/adverbials.h"
#include "generation/attributes/attributes.h"
#include "generation/vocabulary.h"

namespace talmo::generation::bCET1 {
namespace {

void add_fixed_frames(Rules<tran_adv_phrase_0> rules) {
    auto [Item, Verb, Acc, English] = rules.arguments();
    TextVar N, E, T, P, Q;
    SyntVar O, I;

    rules.rule("對 … 感興趣") = {
        Item == adv_p(preposition("對"), O, preposition("")),
        member(Verb, {"感興趣", "有興趣"}),
        text_join(Acc, " in", T),
        tran_phrases_0(O, "", "", "", T, English),
        commit,
    };
    // 在 這裡: "here".
    rules.rule("在 這裡") = {
        Item == adv_p(preposition("在"), O, preposition("")),
        O == np2s({phrase(noun_phrase(adjs(nil, _), noun(N)), _)}, _),
        member(N, {"這裡", "那裡"}),
        once({is_noun(N, E)}),
        format_text(English, "%s %s", {Acc, E}),
        commit,
    };
    rules.rule("從 … 中") = {
        Item == adv_p(preposition(P), O, preposition(Q)),
        member(P, {"從", "由"}),
        member(Q, {"下", "中"}),
        text_join(Acc, " from", T),
        tran_phrases_0(O, "", "", "", T, English),
        commit,
    };
    rules.rule("在 … 時 with a participle") = {
        Item == adv_p(preposition("在"), O, preposition("時")),
        O == np2s(cons(participle_np(_, _), _), _),
        text_join(Acc, " when", T),
        tran_phrases_0(O, "", "", "", T, English),
        commit,
    };
    rules.rule("到 … 外") = {
        Item == adv_p(preposition(P), O, preposition("外")),
        member(P, {"到", "至"}),
        text_join(Acc, " beyond", T),
        tran_phrases_0(O, "", "", "", T, English),
        commit,
    };
    rules.rule("考慮到") = {
        Item == adv_p(preposition("考慮到"), O, preposition("")),
        O == np2s(_, _),
        commit,
        text_join(Acc, " as far as", E),
        tran_phrases_0(O, "", "", "", E, T),
        text_join(T, " is concerned", English),
    };
    // 三年 前: "three years ago"; 五月 前 names a month, not a span, and takes the preposition.
    rules.rule("ago") = {
        Item == adv_p(preposition(_), O, preposition(Q)),
        member(Q, {"前", "之前", "以前"}),
        O == np2s({I}, _),
        get_noun_0("object", O, N),
        duration_noun(N),
        ago_cond(I, N),
        tran_phrases_0(O, "", "", "", Acc, T),
        text_join(T, " ago", English),
        commit,
    };
    rules.rule("在 … 日") = {
        Item == adv_p(preposition("在"), O, preposition("")),
        get_noun_0("object", O, N),
        cut_suffix_chars(N, "日", _),
        text_join(Acc, " on", T),
        tran_phrases_0(O, "", "", "", T, English),
    };
}

void add_meaning_frames(Rules<tran_adv_phrase_0> rules) {
    auto [Item, Verb, Acc, English] = rules.arguments();
    TextVar N, E, E2, T, P, Q, F, A, C, Days, NE;
    SyntVar O, X;

    // 而不是 學校: "instead of at school" — a blank keeps it apart from the words before it.
    for (const char* head : {"而不是", "而不是在"}) {
        rules.rule(head) = {
            Item == adv_p(preposition(head), O, preposition(Q)),
            O == np2s(_, _),
            is_preposition(Q, E),
            format_text(T, "%s instead of %s", {Acc, E}),
            tran_phrases_0(O, "", "", "", T, English),
            commit,
        };
    }
    rules.rule("特別是") = {
        Item == adv_p(preposition("特別是"), O, preposition(Q)),
        O == np2s(_, _),
        get_noun_0("object", O, N),
        text_join("adverbial-", Verb, F),
        get_eng_meaning_0(preposition("特別是"), Q, N, F, E),
        format_text(T, "%s,%s", {Acc, E}),
        tran_phrases_0(O, "", "特別是", "", T, English),
    };
    // 為了 賺錢: "to earn money".
    rules.rule("為了 and a verb phrase") = {
        Item == adv_p(preposition(P), O, preposition("")),
        member(P, {"為", "為了"}),
        !member(Verb, {"埋單"}),
        O == np2s({participle_np(X, _)}, _),
        !(X == phrase(passive_voice(_, _, _, _), _)),
        text_join(Acc, " to", T),
        tran_phrase_0(X, "", "", "root", T, English),
    };
    // 30日 之內: "within 30 days".
    rules.rule("a number of days") = {
        Item == adv_p(preposition(P), O, preposition(Q)),
        member(Q, {"內", "之內"}),
        O == np2s({phrase(noun_phrase(adjs(nil, _), noun(N)), function(_))}, _),
        text_join("adverbial-", Verb, F),
        get_eng_meaning_0(preposition(P), Q, N, F, E),
        cut_suffix_chars(N, "日", Days),
        text_int(Days, _),
        once({is_noun(N, NE)}),
        format_text(English, "%s%s %s", {Acc, E, NE}),
        commit,
    };
    // 和 這個 人 打交道: "come into contact with this person"; the verb's English holds the
    // preposition already.
    rules.rule("the preposition's meaning") = {
        Item == adv_p(preposition(P), O, preposition(Q)),
        O == np2s(_, _),
        commit,
        get_noun_0("object", O, N),
        text_join("adverbial-", Verb, F),
        get_eng_meaning_0(preposition(P), Q, N, F, E),
        english_join_unrepeated(Acc, E, T),
        tran_phrases_0(O, "", P, "", T, English),
        commit,
    };
    rules.rule("preposition and an adjective") = {
        Item == adv_p(preposition(P), adjective(A), preposition(Q)),
        get_eng_meaning_0(preposition(P), Q, "", "adverbial", E),
        get_eng_meaning_0(adjective(A), "", "", "", E2),
        format_text(English, "%s%s%s", {Acc, E, E2}),
    };
    rules.rule("conjunction and a participle phrase") = {
        Item == adv_p(conjunction(C), O, preposition(Q)),
        get_eng_meaning_0(conjunction(C), Q, "", "", E),
        text_join(Acc, E, T),
        tran_phrase_0(O, "", "", "present_participle", T, English),
    };
}

void define_frame_tests() {
    {
        Rules<ago_cond> rules;
        auto [Item, Noun] = rules.arguments();
        TextVar Digits, A;
        IntVar Year;
        SyntVar First;
        SyntListVar Attributes;
        // 1998年 前 is "before 1998", not "1998 years ago".
        rules.rule("calendar year") = {
            cut_suffix_chars(Noun, "年", Digits),
            text_int(Digits, Year),
            Year >= 1000,
            commit,
            fail,
        };
        // 一九九五年 以前, 康熙五十年 以前 and 去年 以前 are before a year too: a word in 年 that reads
        // as a time adverb names a year, where a span (三年) has no such reading.
        rules.rule("a year of its own") = {
            cut_suffix_chars(Noun, "年", _),
            replaced_by_dic_0("adverb", Noun, 'b', nil),
            commit,
            fail,
        };
        rules.rule("幾") = {text_join("幾", _, Noun), commit};
        rules.rule("a noun") = {Noun != "", commit};
        rules.rule("attribute marked c") = {
            Item == phrase(noun_phrase(adjs(Attributes, _), _), _),
            member_first(First, Attributes),
            First == adj_ph(advs1(nil), adjective(A)),
            replaced_by_dic_0("adjective", A, 'c', nil),
            commit,
        };
    }
    {
        Rules<duration_noun> rules;
        auto [Noun] = rules.arguments();
        rules.rule("years") = {cut_suffix_chars(Noun, "年", _), commit};
        rules.rule("months") = {Noun == "月", commit};
        rules.rule("counted months") = {cut_suffix_chars(Noun, "個月", _), commit};
        // 三天 以前 "three days ago", 兩個星期 以前 "two weeks ago": a count of more than one of a
        // shorter span; 明天 and 春天 count nothing.
        TextVar English, Number, Unit;
        RealVar Value;
        rules.rule("counted days, weeks, hours and minutes") = {
            member1(Unit, {"天", "星期", "週", "周", "小時", "鐘頭", "分鐘"}),
            cut_suffix_chars(Noun, Unit, _),
            once({is_noun(Noun, English)}),
            counts_more_than_one(Noun, English, Number, Value),
            commit,
        };
    }
    {
        Rules<no_adj_cls> rules;
        auto [Attributes] = rules.arguments();
        SyntVar X;
        rules.rule("a relative clause") = {
            member1_item(X, Attributes),
            X == adj_ph(sub_clause(_, _, _, _, _), _),
            commit,
            fail,
        };
        rules.rule("none") = {commit};
    }
}

}  // namespace

void define_framed_adverbials() {
    {
        Rules<tran_adv_phrase_0> rules;
        add_fixed_frames(rules);
        add_meaning_frames(rules);
    }
    define_frame_tests();
}

}  // namespace talmo::generation::bCET1
