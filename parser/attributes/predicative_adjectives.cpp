// The adjectives of a predicative or a complement: 他 很 高興 "he is very happy", 房間 乾淨 整齊
// "the room is clean and tidy", 天氣 好 得多 "the weather is much better". None of these rules
// commits: a caller that fails later gets the next reading.
#include "parser/attributes/adjectives.h"

namespace talmo::parser::bCEP7 {
namespace {

// Words that look like adjectives and are no first predicative adjective of their own.
Term<Strlist> not_first_adjectives() { return {"注意", "過去", "一點", "裝運", "不當"}; }
Term<Strlist> not_read_adjectives() { return {"注意", "過去", "一點", "裝運"}; }

Term<Synt> bare_adjective(Term<Text> word) { return adj_ph(advs(nil), adjective(word)); }

Step has_adjective_reading(Term<Text> word) { return once({is_adjective(word, _)}); }
// The word is none of the exceptions and no adjective of letter b.
Step usable_adjective(Term<Text> word, Term<Strlist> exceptions) {
    return !replaced_by_dic_0("adjective", word, 'b', exceptions);
}
// The second of two adjectives side by side: 乾淨 整齊.
Step joinable_adjective(Term<Text> word) {
    return all({
        !is_preposition(word, _),
        !has_letter("adjective", word, 'b'),
        !has_letter("adverb", word, 'a'),
    });
}

void add_predicative_adjectives(Rules<get_pre_adj_0> rules) {
    auto [Adjs, Adj, Words, Rest] = rules.arguments();
    TextVar X, Y, P, A, W;
    SenlistVar After, R1, W1, W2, W3, W4, W5;
    SyntListVar More, Advs, Degree;

    // 他 的: "his".
    rules.rule("a pronoun with 的") = {
        Words == cons(single(X), cons(single("的"), After)),
        phrase_end_0(After),
        in_list(X, {"我", "你", "他", "她", "我們", "你們", "他們", "她們"}),
        Adjs == cons(bare_adjective(X), nil),
        Adj == X,
        Rest == After,
    };
    rules.rule("很難得") = {
        handle_word_0(W, Words, R1),
        W == "很難",
        R1 == cons(single("得"), After),
        phrase_end_0(After),
        Adjs == cons(adj_ph(advs({adverb("很")}), adjective("難得")), nil),
        Adj == "難得",
        Rest == After,
    };
    // 乾淨 整齊: "clean and tidy".
    rules.rule("two adjectives side by side") = {
        Words == cons(single(X), cons(single(Y), After)),
        has_adjective_reading(X),
        adj_adverbs_cons(plain_words({X, Y}, nil)),
        usable_adjective(X, not_first_adjectives()),
        has_adjective_reading(Y),
        joinable_adjective(Y),
        phrase_end_0(After),
        get_pre_adj2(More, After, Rest),
        Adjs == list<SyntList>({bare_adjective(X), conjunction(" and"), bare_adjective(Y)}, More),
        Adj == X,
    };
    // 並 不 好 is read as 不 好: "not good".
    rules.rule("並不") = {
        Words == cons(single("並"), After),
        After == cons(single("不"), _),
        get_pre_adj_0(Adjs, Adj, After, Rest),
    };
    // 非常 地 好: "very good"; the particle is dropped.
    rules.rule("an adverb with a particle") = {
        Words == cons(single(X), cons(single(P), cons(single(Y), After))),
        once({is_adverb(X, _)}),
        !has_letter("adverb", X, 'K'),
        in_list(P, {"地", "的", "之"}),
        has_adjective_reading(Y),
        !has_letter("adjective", Y, 'b'),
        phrase_end_0(After),
        get_pre_adj1(More, After, Rest),
        Adjs == cons(adj_ph(advs({adverb(X)}), adjective(Y)), More),
        Adj == Y,
    };
    rules.rule("one dictionary adjective at a phrase end") = {
        Words == cons(single(X), After),
        phrase_end_0(After),
        has_adjective_reading(X),
        usable_adjective(X, not_first_adjectives()),
        get_adj_de_0(X, After, R1),
        get_pre_adj1(More, R1, Rest),
        Adjs == cons(bare_adjective(X), More),
        Adj == X,
    };
    // The full recogniser also reads joined and bracketed adjectives, and needs no phrase end.
    rules.rule("an adjective with its degree") = {
        rid_of_you(Words, W1),
        adj_adverbs(Advs, W1, W2),
        adjective_0(A, W2, W3),
        usable_adjective(A, not_read_adjectives()),
        handle_advs(Degree, Advs, W3, W4),
        get_adj_de_0(A, W4, W5),
        get_pre_adj1(More, W5, Rest),
        Adjs == cons(adj_ph(advs(Degree), adjective(A)), More),
        Adj == A,
    };
}

void add_following_adjectives(Rules<get_pre_adj1> rules) {
    auto [Items, Words, Rest] = rules.arguments();
    TextVar C, A;
    SenlistVar R1, R2, R3, R4;
    SyntListVar L, More;

    // 聰明 而且 勤奮: the connective stays as it is written, and ends the sequence.
    rules.rule("after a connective") = {
        conjunction_0(C, Words, R1),
        in_list(C, {"和", "或", "並", "並且", "而", "而且", "而又", "又", "且"}),
        adj_adverbs0_0(L, R1, R2),
        adjective_0(A, R2, R3),
        !has_letter("adjective", A, 'b'),
        get_adj_de_0(A, R3, Rest),
        Items == list<SyntList>({conjunction(C), adj_ph(advs1(L), adjective(A))}, nil),
    };
    // 大 、 新 、 便宜: the only reading that goes on after the adjective.
    rules.rule("after a comma") = {
        comma_or_stop_0(_, Words, R1),
        adj_adverbs0_0(L, R1, R2),
        adjective_0(A, R2, R3),
        real_adj_0(A),
        !has_letter("adjective", A, 'b'),
        get_adj_de_0(A, R3, R4),
        get_pre_adj1(More, R4, Rest),
        Items == list<SyntList>({comma(","), adj_ph(advs1(L), adjective(A))}, More),
    };
    rules.rule("side by side") = {
        adj_adverbs0_0(L, Words, R1),
        adjective_0(A, R1, R2),
        joinable_adjective(A),
        get_adj_de_0(A, R2, Rest),
        Items == list<SyntList>({conjunction(" and"), adj_ph(advs1(L), adjective(A))}, nil),
    };
    rules.rule("no more") = {Items == nil, Rest == Words};
}

void add_adjective_pairs(Rules<get_pre_adj2> rules) {
    auto [Items, Words, Rest] = rules.arguments();
    TextVar A, B;
    SenlistVar After, R1, R2;
    SyntListVar More;

    rules.rule("a comma and two adjectives") = {
        Words == cons(single(","), After),
        adjective_0(A, After, R1),
        !has_letter("adjective", A, 'b'),
        adjective_0(B, R1, R2),
        joinable_adjective(B),
        phrase_end_0(R2),
        get_pre_adj2(More, R2, Rest),
        Items ==
            list<SyntList>({comma(","), bare_adjective(A), conjunction(" and"), bare_adjective(B)}, More),
    };
    rules.rule("no more") = {Items == nil, Rest == Words};
}

// 很 好: the adverb before the adjective, then the reading without it. Before 又 (好 又 便宜)
// the first word is the adjective, so no adverb is read first.
void add_adjective_adverbs(Rules<adj_adverbs> rules) {
    rules.stand_in(StandIn::answers_first, "parser/recognisers/leading_words.native.cpp");
    auto [Advs, Words, Rest] = rules.arguments();
    TextVar X;
    SenlistVar After;

    rules.rule("a word before 又") = {
        Words == cons(single(_), cons(single("又"), _)),
        Advs == nil,
        Rest == Words,
    };
    rules.rule("an adverb") = {
        Words == cons(single(X), After),
        once({is_adverb(X, _)}),
        !has_letter("adverb", X, 'K'),
        Advs == cons(adverb(X), nil),
        Rest == After,
    };
    rules.rule("no adverb") = {Advs == nil, Rest == Words};
}

// 好 得多: "much better".
void add_degree_after(Rules<handle_advs> rules) {
    auto [Degree, Advs, Words, Rest] = rules.arguments();
    TextVar W;

    rules.rule("得多 or 得很 after the adjective") = {
        Advs == nil,
        adverb_0(W, Words, Rest),
        in_list(W, {"得多", "得很"}),
        Degree == cons(adverb(W), nil),
    };
    rules.rule("the adverbs before it") = {Degree == Advs, Rest == Words};
}

void add_no_leading_adverb(Rules<adj_adverbs_cons> rules) {
    rules.stand_in(StandIn::replaces, "parser/recognisers/leading_words.native.cpp");
    auto [Words] = rules.arguments();

    rules.rule("an adverb is read") = {adj_adverbs(cons<SyntList>(_, _), Words, _), refuse()};
    rules.rule("otherwise") = {};
}

void add_leading_you(Rules<rid_of_you> rules) {
    rules.stand_in(StandIn::answers_first, "parser/recognisers/particles.native.cpp");
    auto [Words, Rest] = rules.arguments();

    rules.rule("又 or 就 dropped") = {drops_first(Words, {"又", "就"}, Rest)};
    rules.rule("kept") = {Rest == Words};
}

}  // namespace

void define_predicative_adjectives() {
    add_predicative_adjectives(Rules<get_pre_adj_0>{});
    add_following_adjectives(Rules<get_pre_adj1>{});
    add_adjective_pairs(Rules<get_pre_adj2>{});
    add_adjective_adverbs(Rules<adj_adverbs>{});
    add_degree_after(Rules<handle_advs>{});
    add_no_leading_adverb(Rules<adj_adverbs_cons>{});
    add_leading_you(Rules<rid_of_you>{});
}

}  // namespace talmo::parser::bCEP7
