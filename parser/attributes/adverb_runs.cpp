// Adverb runs. Every run stops before the adjective 不同, and first before 不 when a verb follows
// it, so that the verb group reads 不 as its negation; before a verb the run also stops at a verb
// with 不成 or 不了 after it. Shorter runs come as later alternatives, the empty run last.
#include "parser/attributes/adverb_runs.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP3 {
namespace {

Term<SyntList> items(std::initializer_list<Term<Synt>> elements) { return Term<SyntList>(elements); }

Term<Strlist> coordinating_words() { return {"或", "或者", "和", "與"}; }

Step has_adverb_letter(Term<Text> word, Term<Char> letter) {
    return replaced_by_dic_0("adverb", word, letter, nil);
}

// The three stops that every run begins with; the verb stop only where asked for.
template <auto& R>
void add_stops(Rules<R> rules, bool verb_stop) {
    auto [Advs, Words, Rest] = rules.arguments();
    SenlistVar After, Left;

    // The commit makes the empty run the only answer, so backtracking cannot take an adverb from
    // these words. The 不 rule after it has no commit: for 不 去 the empty run comes first, and
    // longer runs stay open to a caller that fails later.
    rules.rule("before 不同") = {adjective_0("不同", Words, _), commit, Advs == nil, Rest == Words};
    // 不 去: the verb group takes the 不.
    rules.rule("before 不 and a verb") = {
        Words == cons(single("不"), After),
        verb_0(_, After, _),
        Advs == nil,
        Rest == Words,
    };
    // The flag is read while the rules are being built, so a relation built with false has no such
    // rule at all. The commit keeps a word that reads both as adverb and as verb out of the run
    // when 不 成 or 不了 follows it.
    if (verb_stop) {
        // 辦 不成, 去 不了
        rules.rule("before a verb with 不成") = {
            verb_0(_, Words, Left),
            bu_cheng(Left),
            commit,
            Advs == nil,
            Rest == Words,
        };
    }
}

template <auto& R>
void add_empty_run(Rules<R> rules) {
    auto [Advs, Words, Rest] = rules.arguments();
    // Without this rule, words that begin with no adverb would make the relation fail instead of
    // answering []. Rules answer in the order they are added, so it must be added last.
    rules.rule("no adverb") = {Advs == nil, Rest == Words};
}

void define_before_verbs() {
    {
        Rules<get_adverbs0_0> rules;
        auto [Advs, Words, Rest] = rules.arguments();
        TextVar A;
        SenlistVar After;
        SyntListVar More;
        add_stops(rules, true);
        // Matches when 已 is the whole remaining list. There is no commit, so an adverb reading of
        // 已 can still come afterwards.
        rules.rule("a lone 已") = {Words == Term<Senlist>{single("已")}, Advs == nil, Rest == Words};
        rules.rule("an adverb and more") = {
            adverb_0(A, Words, After),
            !verb_before_then(A, After),
            get_adverbs1(More, After, Rest),
            Advs == cons(adverb(A), More),
        };
        add_empty_run(rules);
    }
    {
        Rules<get_adverbs1> rules;
        auto [More, Words, Rest] = rules.arguments();
        TextVar A, A1, A2, C, W1, W2, W3;
        SenlistVar After, Tail;
        // The stops are tested again because the words after the first adverb may themselves begin
        // with 不同, or with 不 and a verb. No rule here calls get_adverbs1 again, so a whole run
        // before a verb holds at most three adverbs and one connective.
        add_stops(rules, true);
        // 偶爾 或 經常
        rules.rule("two adverbs joined") = {
            adverb_0(A1, Words, After),
            After == cons(single(C), Tail),
            member_0(C, coordinating_words()),
            adverb_0(A2, Tail, Rest),
            More == items({adverb(A1), conjunction(C), adverb(A2)}),
        };
        // The adverb before the connective has already been read by get_adverbs0_0: for 偶爾 或 經常 去
        // it takes 偶爾, and this rule adds conjunction(或) and adverb(經常), leaving 去 as Rest.
        rules.rule("a joined adverb") = {
            Words == cons(single(C), Tail),
            member_0(C, coordinating_words()),
            adverb_0(A, Tail, Rest),
            More == items({conjunction(C), adverb(A)}),
        };
        // 就 馬上 走: the second adverb by its reading alone.
        rules.rule("就 and an adverb before a verb") = {
            Words == cons(single("就"), cons(single(W2), Rest)),
            Rest == cons(single(W3), _),
            is_adverb(W2, _),
            !is_auxiliary(W2, _),
            is_verb(W3, _),
            More == items({adverb("就"), adverb(W2)}),
        };
        rules.rule("更 and an adverb") = {
            Words == cons(single("更"), Tail),
            adverb_0(A, Tail, Rest),
            More == items({adverb("更"), adverb(A)}),
        };
        // W1 alone is looked up as an adverb; 都 or 也 is accepted by the list.
        rules.rule("an adverb before 都 or 也") = {
            Words == list({single(W1), single(W2)}, Rest),
            in_list(W2, {"都", "也"}),
            is_adverb(W1, _),
            More == items({adverb(W1), adverb(W2)}),
        };
        rules.rule("one more adverb") = {adverb_0(A, Words, Rest), More == items({adverb(A)})};
        add_empty_run(rules);
    }
    {
        Rules<get_adverbs2_0> rules;
        auto [Advs, Words, Rest] = rules.arguments();
        TextVar A;
        SenlistVar After;
        SyntListVar More;
        add_stops(rules, false);
        rules.rule("an adverb and another") = {
            adverb_0(A, Words, After),
            get_adverbs2_c(More, After, Rest),
            Advs == cons(adverb(A), More),
        };
        add_empty_run(rules);
    }
    {
        Rules<get_adverbs2_c> rules;
        auto [More, Words, Rest] = rules.arguments();
        TextVar A;
        add_stops(rules, false);
        // Nothing recurses here, so get_adverbs2_0 gives two adverbs at most, with no connective
        // between them.
        rules.rule("one more adverb") = {adverb_0(A, Words, Rest), More == items({adverb(A)})};
        add_empty_run(rules);
    }
}

void define_before_adjectives() {
    {
        Rules<adj_adverbs0_0> rules;
        auto [Advs, Words, Rest] = rules.arguments();
        TextVar W, P, A;
        SenlistVar After, Left;
        SyntListVar More;
        // The stops come before the particle rule, which commits too: for 非常 地 好 it answers
        // adverb(非常) with 好 as Rest, and no shorter run follows. Rest is After and not Left
        // because the caller still has to read the adjective.
        add_stops(rules, false);
        // 非常 地 好: the particle goes, the adjective stays.
        rules.rule("an adverb with 地 before an adjective") = {
            Words == list({single(W), single(P)}, After),
            member_0(P, {"地", "的", "之"}),
            is_adverb(W, _),
            !has_adverb_letter(W, 'K'),
            adjective_0(A, After, Left),
            phrase_end_0(Left),
            !replaced_by_dic_0("adjective", A, 'b', nil),
            commit,
            Advs == items({adverb(W)}),
            Rest == After,
        };
        rules.rule("a degree adverb and more") = {
            adverb_0(A, Words, After),
            !has_adverb_letter(A, 'K'),
            adj_adverbs1(More, After, Rest),
            Advs == cons(adverb(A), More),
        };
        add_empty_run(rules);
    }
    {
        Rules<adj_adverbs1> rules;
        auto [More, Words, Rest] = rules.arguments();
        TextVar A;
        SenlistVar After;
        // 幾乎 所有: whatever the letters of 幾乎.
        rules.rule("幾乎 before 所有") = {
            Words == cons(single("幾乎"), After),
            adjective_0(A, After, _),
            in_list(A, {"所有", "所有的"}),
            More == items({adverb("幾乎")}),
            Rest == After,
        };
        // The letter test holds for the second adverb as for the first, and 幾乎 before 所有 escapes
        // it through the rule above.
        rules.rule("one more degree adverb") = {
            adverb_0(A, Words, Rest),
            !has_adverb_letter(A, 'K'),
            More == items({adverb(A)}),
        };
        add_empty_run(rules);
    }
    {
        Rules<bu_cheng> rules;
        rules.stand_in(StandIn::replaces, "parser/recognisers/leading_words.native.cpp");
        auto [Words] = rules.arguments();
        // Here 不 and 成 are two words of the list, whereas 不了 in the next rule is one.
        rules.rule("不 成") = {Words == list<Senlist>({single("不"), single("成")}, _)};
        rules.rule("不了") = {Words == cons(single("不了"), _)};
    }
}

}  // namespace

void define_adverb_runs() {
    // The verb stop built by this call uses bu_cheng, which the next call defines, so both are
    // needed before any words are parsed.
    define_before_verbs();
    define_before_adjectives();
}

}  // namespace talmo::parser::bCEP3
