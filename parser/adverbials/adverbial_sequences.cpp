// What may follow a first adverbial phrase in the same stretch: a conjunction and a further
// phrase, a further adverb and its phrases, a bracketed insertion, 按照 or 根據 after a comma,
// 再也, or a stop word at which the verb phrase begins. Also the module's small droppers and the
// list operations the adverbial rules share.
#include "parser/adverbials/before_verb_phrase.h"

namespace talmo::parser::bCEP6 {
namespace {

// The sequence ends here: the words stay for the verb phrase.
Step stop(const Term<Synt>& advs_out, const Term<Synt>& advs0, const Term<Senlist>& rest,
          const Term<Senlist>& words) {
    return all({advs_out == advs0, rest == words});
}

void add_stops_and_skips(Rules<get_adv_phs01> rules) {
    auto [Advs, Advs0, Words, Rest] = rules.arguments();
    TextVar N, W, W1, W2, H, Then;
    SenlistVar T, T2, R1, R2;
    SyntListVar L0, L;

    // 一刻 也 不: "not for a moment", only as the first adverbial.
    rules.rule("一刻 也 before a negation") = {
        Words == plain_words({"一刻", "也", N}, T),
        member_0(N, {"未", "不", "沒", "沒有", "未曾", "不曾"}),
        Advs0 == advs(nil),
        commit,
        append_open(_, {adverb("一刻")}, L),
        Advs == advs(L),
        Rest == cons(single(N), T),
    };
    // 大家 都 在: the adverb before 都 joins the list, 都 and 在 are dropped.
    rules.rule("adverb 都 在") = {
        Words == plain_words({W, "都"}, T),
        is_adverb(W, _),
        rid_of_shi_0(T, T2),
        T2 == cons(single("在"), R1),
        Advs0 == advs(L0),
        append_items(L0, {adverb(W)}, L),
        Advs == advs(L),
        Rest == R1,
    };
    rules.rule("comma 來 before a verb") = {
        begins(Words, {",", "來"}, T),
        get_adverb_0(_, T, R1),
        verb_0(_, R1, _),
        Advs == Advs0,
        Rest == T,
    };
    rules.rule("來 comma") = {begins(Words, {"來", ","}, _), stop(Advs, Advs0, Rest, Words)};
    rules.rule("verb and comma before 才能") = {
        Words == plain_words({W1, W2, "才能"}, _),
        is_verb(W1, _),
        member_0(W2, {",", "^"}),
        commit,
        stop(Advs, Advs0, Rest, Words),
    };
    rules.rule("已") = {begins(Words, {"已"}, _), stop(Advs, Advs0, Rest, Words)};
    // 到 北京 去 開會: 到 begins the verb phrase.
    rules.rule("到 a place and a verb") = {
        begins(Words, {"到"}, T),
        nps_0(_, H, "object", T, R1),
        has_noun_letter(H, 'm'),
        rid_of_qu(R1, R2),
        verb_0(_, R2, _),
        stop(Advs, Advs0, Rest, Words),
    };
    // 再 也 不: "any longer" goes in front of the adverbials read so far.
    rules.rule("再 也 before a negation") = {
        begins(Words, {"再", "也"}, T),
        bu_cond_0(T),
        Advs0 == advs(L0),
        Advs == advs(cons(adverb("再也"), L0)),
        Rest == T,
        add_last_new(is_adverb("再也", "any longer")),
        add_last_new(adv_property0("再也", "K")),
    };
    // 一起 來 討論: the 來 only says that they set about it. Before 就 or 然後 it is the first
    // action: 他 一 來 就 哭 "as soon as he comes, he then cries".
    rules.rule("來 or 去 skipped") = {
        Words == cons(single(W), T),
        member_0(W, {"來", "去"}),
        !all({T == cons(single(Then), _), in_list(Then, then_adverbs())}),
        Advs0 == advs(L0),
        L0 != nil,
        once({verb_or_adv_0(T)}),
        get_adv_phs01(Advs, Advs0, T, Rest),
    };
}

void add_continuations(Rules<get_adv_phs01> rules) {
    auto [Advs, Advs0, Words, Rest] = rules.arguments();
    TextVar C, V, A, W1, W2;
    SenlistVar T, W, R, R1, R2, R3, Before, After;
    SyntListVar L0, L, L1, X, L1X, P, Inside;
    SyntVar NP;

    // 在 會上 ( 上午 ) 發言: the insertion keeps its brackets around its own reading.
    rules.rule("bracketed insertion") = {
        begins(Words, {"("}, T),
        searchkeystr1_0(T, ")", Before, After),
        closed_stretch_items(Before, P),
        append_items(P, {noun(")")}, Inside),
        Advs0 == advs(L0),
        append_items(L0, {framed("", preposition_object(phrase_list(cons(noun("("), Inside))), "")}, L),
        Advs == advs(L),
        Rest == After,
    };
    rules.rule("conjunction and a further phrase") = {
        get_comma_0(Words, W),
        conjunction_0(C, W, R),
        member_0(C, {"和", "或", "並", "並且", "而且", "且", "及"}),
        get_adv_phs1(advs(L1), R, R1),
        L1 != nil,
        Advs0 == advs(L0),
        append_items(L0, cons(conjunction(C), L1), L),
        Advs == advs(L),
        Rest == R1,
    };
    // 不 去: the negation belongs to the verb phrase.
    rules.rule("不 before a verb") = {
        begins(Words, {"不"}, T),
        !(T == cons(single("是"), _)),
        verb_0(V, T, _),
        !is_auxiliary(V, _),
        !is_preposition(V, _),
        commit,
        stop(Advs, Advs0, Rest, Words),
    };
    rules.rule("a further adverb and its phrases") = {
        once({
            get_comma_0(Words, W),
            adverb_0(A, W, R1),
            !member_0(A, {"開", "已經", "點"}),
            !preposition0_0("suf", _, R1, _),
        }),
        get_adv_phs1(advs(L1), R1, R2),
        get_adv_phs02(X, R2, R3),
        Advs0 == advs(L0),
        append_items(L1, X, L1X),
        append_items(L0, cons(adverb(A), L1X), L),
        Advs == advs(L),
        Rest == R3,
    };
    // , 按照 規定 立即 執行: "according to the rules".
    rules.rule("comma 按照 or 根據") = {
        Words == plain_words({W1, W2}, T),
        member_0(W1, {",", "^"}),
        member_0(W2, {"按照", "根據"}),
        np_0(NP, "Preposition Object", _, T, R1),
        adverb_0(A, R1, R2),
        verb_0(_, R2, _),
        Advs0 == advs(L0),
        append_items(L0, {prep_item(W2, preposition_object(NP)), adverb(A)}, L),
        Advs == advs(L),
        Rest == R2,
    };
    rules.rule("comma and a further phrase") = {
        Words == cons(single(W1), T),
        member_0(W1, {",", "^"}),
        get_adv_phs1(advs(L1), T, R1),
        Advs0 == advs(L0),
        append_items(L0, cons(comma(","), L1), L),
        Advs == advs(L),
        Rest == R1,
    };
    rules.rule("a further phrase") = {
        get_adv_phs1(advs(L1), Words, R1),
        L1 != nil,
        get_adv_phs02(X, R1, R2),
        Advs0 == advs(L0),
        append_items(L1, X, L1X),
        append_items(L0, L1X, L),
        Advs == advs(L),
        Rest == R2,
    };
    rules.rule("nothing more") = {Advs == Advs0, Rest == Words};
}

// A preposition without the letter d, its noun phrases and its closing word.
Step prepositional_phrase(const Term<Synt>& item, const Term<Senlist>& words, const Term<Senlist>& rest) {
    TextVar P, Post;
    SenlistVar T, R1;
    SyntVar NP;
    return all({
        words == cons(single(P), T),
        is_preposition(P, _),
        !has_letter("preposition", P, 'd'),
        nps_0(NP, _, "Preposition Object", T, R1),
        handle_prep_0("adv", P, Post, R1, rest),
        item == framed(P, NP, Post),
    });
}

void add_short_tails() {
    Rules<get_adv_phs02> rules;
    auto [Items, Words, Rest] = rules.arguments();
    TextVar A;
    SenlistVar T, R1;
    SyntVar Phrase;
    SyntListVar Advs;

    rules.rule("prepositional phrase and adverbs") = {
        prepositional_phrase(Phrase, Words, R1),
        get_adverbs0_0(Advs, R1, Rest),
        Items == cons(Phrase, Advs),
    };
    rules.rule("adverb, prepositional phrase and adverbs") = {
        Words == cons(single(A), T),
        is_adverb(A, _),
        prepositional_phrase(Phrase, T, R1),
        get_adverbs0_0(Advs, R1, Rest),
        Items == list({adverb(A), Phrase}, Advs),
    };
    rules.rule("doubled adverb") = {
        Words == plain_words({A, A}, T),
        is_adverb(A, _),
        commit,
        Items == Term<SyntList>({adverb(A)}),
        Rest == T,
    };
    rules.rule("one more adverb") = {
        Words == cons(single(A), T),
        is_adverb(A, _),
        A != "不",
        Items == Term<SyntList>({adverb(A)}),
        Rest == T,
    };
    rules.rule("none") = {Items == nil, Rest == Words};
}

void add_droppers() {
    {
        Rules<rid_of_er> rules;
        auto [Words, Rest] = rules.arguments();
        rules.rule("而") = {begins(Words, {"而"}, Rest), commit};
        rules.rule("unchanged") = {Rest == Words};
    }
    {
        Rules<rid_zai_prep> rules;
        auto [Words, Rest] = rules.arguments();
        TextVar S;
        SenlistVar R1;
        rules.rule("在") = {begins(Words, {"在"}, Rest), commit};
        // 提高 ... 所 需要 的: the verb stays when the sentence's first 所 verb follows it.
        rules.rule("verb before a 所 verb") = {
            once({
                verb_0(_, Words, R1),
                is_verb(S, _),
                text_join("所", _, S),
                S != "所要",
            }),
            searchkeystr_0(R1, S, _, _),
            Rest == Words,
        };
    }
    {
        Rules<negations_only> rules;
        auto [Words, Negations] = rules.arguments();
        TextVar W;
        SenlistVar T, Kept;
        rules.rule("no words") = {Words == nil, commit, Negations == nil};
        rules.rule("a negation") = {
            Words == cons(single(W), T),
            negating_adverb(W),
            commit,
            negations_only(T, Kept),
            Negations == cons(single(W), Kept),
        };
        rules.rule("another word") = {Words == cons(_, T), negations_only(T, Negations)};
    }
}

void add_list_operations() {
    {
        Rules<append_open> rules;
        auto [Front, Tail, Whole] = rules.arguments();
        rules.rule("nothing in front") = {Front == nil, Whole == Tail};
    }
    {
        Rules<append_words> rules;
        auto [Front, Back, Whole] = rules.arguments();
        rules.rule("joined") = {join_lists<Sen>(Front, Back, Whole)};
    }
}

}  // namespace

void define_adverbial_sequences() {
    Rules<get_adv_phs01> rules;
    add_stops_and_skips(rules);
    add_continuations(rules);
    add_short_tails();
    add_droppers();
    add_list_operations();
}

}  // namespace talmo::parser::bCEP6
