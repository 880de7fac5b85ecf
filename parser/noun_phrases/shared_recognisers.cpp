// Small recognisers that many modules use around attributes: list enumerators, the particle
// after an attribute, the comma between attributes, degree adverbs, an optional adverb, the
// dropped 過, and verb phrases turned into participle noun phrases.
#include "parser/noun_phrases/noun_phrases.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP4 {
namespace {

// Every element in turn, first to last; nothing for the empty list.
template <auto& Member, class Element>
void add_enumerator() {
    // One body serves three element types, and Member is both the relation being defined and the
    // one it calls for the tail. Nothing commits, so a caller whose next test fails can come back
    // for another element: {a, b} gives a, then b, then fails on the empty tail. An element that
    // occurs twice is given twice.
    Rules<Member> rules;
    auto [Item, Elements] = rules.arguments();
    Var<List<Element>> Tail;
    rules.rule("no element") = {Elements == nil, fail};
    rules.rule("the first element") = {Elements == cons(Item, _)};
    rules.rule("the later elements") = {Elements == cons(_, Tail), Member(Item, Tail)};
}

// Reads what may follow an adjective and gives the words left over. No rule commits, so a caller
// can come back for a shorter reading.
void add_get_adj_de() {
    Rules<get_adj_de_0> rules;
    rules.stand_in(StandIn::answers_first, "parser/recognisers/leading_words.native.cpp");
    auto [Adj, Words, Rest] = rules.arguments();
    TextVar W;
    SenlistVar After;

    rules.rule("的 or 之") = {drops_first(Words, {"的", "之"}, Rest)};
    // 重要 重要 的: the adjective said twice, with or without its particle.
    rules.rule("the adjective again") = {
        handle_word_0(W, Words, After),
        W == Adj,
        get_de_0(After, Rest),
    };
    // 現代 化 的: 化 and its particle, except after a person.
    rules.rule("化") = {
        begins(Words, {"化"}, After),
        !has_noun_letter(Adj, 'u'),
        get_de_0(After, Rest),
    };
    // Always holds, so a missing particle is no failure. It stands last so that a particle, if
    // there is one, is taken first.
    rules.rule("nothing") = {Rest == Words};
}

// Both marks in the word list, "," and "^", come out as comma(","), so callers have one kind of
// comma to handle. Any other word makes it fail.
void add_comma_or_stop() {
    Rules<comma_or_stop_0> rules;
    rules.stand_in(StandIn::answers_first, "parser/recognisers/leading_words.native.cpp");
    auto [Mark, Words, Rest] = rules.arguments();

    rules.rule("comma") = {begins(Words, {","}, Rest), Mark == comma(",")};
    rules.rule("enumeration comma") = {begins(Words, {"^"}, Rest), Mark == comma(",")};
}

void add_adj_adverb() {
    Rules<adj_adverb_0> rules;
    auto [Advs, Words, Rest] = rules.arguments();
    TextVar W, A, X;
    SenlistVar After;

    // 不同 and 不可能 are read whole, never as 不 and an adjective.
    rules.rule("不同 or 不可能") = {
        handle_word_0(W, Words, _),
        member_0(W, {"不同", "不可能"}),
        Advs == nil,
        Rest == Words,
    };
    // Has its own rule so that 相當 is accepted without the adjective and letter tests that the
    // general rule below applies.
    rules.rule("相當") = {
        adverb_0(A, Words, Rest),
        member_0(A, {"相當"}),
        Advs == cons(adverb(A), nil),
    };
    // 幾乎 所有 的 人: "almost all the people".
    rules.rule("幾乎 before 所有") = {
        begins(Words, {"幾乎"}, After),
        adjective_0(X, After, _),
        member_0(X, {"所有", "所有的"}),
        Advs == cons(adverb("幾乎"), nil),
        Rest == After,
    };
    // The word after 平均 is only looked at, to see that it is an adjective that f_or_h accepts.
    // Rest still begins with it, so the caller reads it again.
    rules.rule("平均 before an amount") = {
        begins(Words, {"平均"}, After),
        adjective_0(X, After, _),
        f_or_h(X),
        Advs == cons(adverb("平均"), nil),
        Rest == After,
    };
    rules.rule("相對 before an adjective") = {
        Words == cons(single(W), After),
        member_0(W, {"相對"}),
        adjective_0(_, After, _),
        Advs == cons(adverb(W), nil),
        Rest == After,
    };
    // An adverb that can also be an adjective is left unread here, so that it stays available as
    // the adjective itself.
    rules.rule("a degree adverb") = {
        adverb_0(A, Words, Rest),
        !is_adjective(A, _),
        !has_letter("adverb", A, 'K'),
        replaced_by_dic_0("adverb", A, 'c', {"幾乎"}),
        Advs == cons(adverb(A), nil),
    };
    // Keeps the recogniser from failing when there is no adverb. It is also the last answer on a
    // retry, since no rule above commits.
    rules.rule("none") = {Advs == nil, Rest == Words};
}

// Letter b counts as well as the two in the name. Each rule commits, so a word with several of
// these letters still answers once.
void add_f_or_h() {
    Rules<f_or_h> rules;
    auto [Word] = rules.arguments();

    rules.rule("letter f") = {has_noun_letter(Word, 'f'), commit};
    rules.rule("letter h") = {has_noun_letter(Word, 'h'), commit};
    rules.rule("letter b") = {has_noun_letter(Word, 'b'), commit};
}

void add_null_or_adverb() {
    Rules<null_or_adverb_0> rules;
    auto [Adverb, Words, Rest] = rules.arguments();
    TextVar A;
    SenlistVar After;

    // 大 比分: "by a wide margin" is no adverb and an adjective.
    rules.rule("大 比分") = {
        begins(Words, {"大", "比分"}, _),
        commit,
        Adverb == adverb(""),
        Rest == Words,
    };
    // The listed words are never taken as the adverb here: with 更 at the front the last rule
    // answers with an empty adverb and the words untouched. For other adverbs, multi_cons looks at
    // what follows before get_de1_0 deals with the particle.
    rules.rule("an adverb") = {
        adverb_0(A, Words, After),
        multi_cons(A, After),
        !member_0(A,
                  {"很多",
                   "很少",
                   "多",
                   "少",
                   "住",
                   "更",
                   "非",
                   "不",
                   "不大",
                   "如下",
                   "切實",
                   "較",
                   "非常",
                   "十分",
                   "為時",
                   "最近",
                   "並"}),
        get_de1_0(After, Rest),
        Adverb == adverb(A),
    };
    rules.rule("none") = {Adverb == adverb(""), Rest == Words};
}

// Holds for every adverb and following word except 不 before 同. The second rule is what makes it
// hold, as a word pair that matches no rule would fail.
void add_multi_cons() {
    Rules<multi_cons> rules;
    rules.stand_in(StandIn::replaces, "parser/recognisers/leading_words.native.cpp");
    auto [Adverb, Words] = rules.arguments();

    // 不 同: the adjective 不同, not the adverb 不.
    rules.rule("不 before 同") = {Adverb == "不", begins(Words, {"同"}, _), refuse()};
    rules.rule("otherwise") = {commit};
}

// Drops at most one 過. The commit means that a caller who comes back is not offered the list with
// 過 still in it, unlike get_adj_de_0, which does offer the unread words.
void add_rid_of_guo() {
    Rules<rid_of_guo_0> rules;
    auto [Words, Rest] = rules.arguments();

    rules.rule("過") = {begins(Words, {"過"}, Rest), commit};
    rules.rule("unchanged") = {Rest == Words};
}

// Rebuilds the list with the same length and order, one item per call: a verb phrase, comma("^")
// and a verb phrase become a participle phrase, comma(",") and a participle phrase. Role is passed
// down unchanged, so every participle phrase gets the same function.
void add_form_participle_nps() {
    Rules<form_participle_nps_0> rules;
    auto [Items, NPs, Role] = rules.arguments();
    SyntVar X;
    TextVar C;
    SyntListVar Tail, More;

    rules.rule("no items") = {Items == nil, commit, NPs == nil};
    rules.rule("comma") = {
        Items == cons(comma(","), Tail),
        commit,
        form_participle_nps_0(Tail, More, Role),
        NPs == cons(comma(","), More),
    };
    rules.rule("enumeration comma") = {
        Items == cons(comma("^"), Tail),
        commit,
        form_participle_nps_0(Tail, More, Role),
        NPs == cons(comma(","), More),
    };
    rules.rule("conjunction") = {
        Items == cons(conjunction(C), Tail),
        commit,
        form_participle_nps_0(Tail, More, Role),
        NPs == cons(conjunction(C), More),
    };
    // X matches any item, separators included. The commits in the rules above are what keep a
    // comma or conjunction from being wrapped as a participle phrase on a retry.
    rules.rule("a verb phrase") = {
        Items == cons(X, Tail),
        form_participle_nps_0(Tail, More, Role),
        NPs == cons(participle_np(X, function(Role)), More),
    };
}

}  // namespace

// Instantiates the enumerator for word lists, tree items and texts. The rules for relative clauses
// rely on member1_1 and form_participle_nps_0 from this group.
void define_shared_recognisers() {
    add_enumerator<member1_0, Senlist>();
    add_enumerator<member1_1, Synt>();
    add_enumerator<member1_2, Text>();
    add_get_adj_de();
    add_comma_or_stop();
    add_adj_adverb();
    add_f_or_h();
    add_null_or_adverb();
    add_multi_cons();
    add_rid_of_guo();
    add_form_participle_nps();
}

}  // namespace talmo::parser::bCEP4
