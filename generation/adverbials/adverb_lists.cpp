// Adverb lists in English: adverbs, connectives and commas in their order, infinitives,
// adverbial clauses moved behind the other items, and comparison, 於不顧, 給, 在 and 與 phrases
// in English order.
#include "generation/adverbials/adverbials.h"
#include "generation/attributes/attributes.h"
#include "generation/vocabulary.h"

namespace talmo::generation::bCET1 {
namespace {

// Each English word carries its own leading blank, as " to" does below, because text_join is also
// used for the comma, which must stand right behind the word before it.
const WordPair comparison_words[] = {{"多", " more"}, {"少", " less"}};

// The opening of an adverbial clause, built apart from the text before it: the connective
// chosen with the closing word and the clause's verb, then the clause's own adverbial.
Step clause_opening(Term<Text> conj, Term<Text> closing, Term<Text> verb, Term<Synt> adverbial_term,
                    Var<Text> ce, Var<Text> ae, Var<Text> opening) {
    // The verb must be known before this runs, since the meaning of the connective depends on it;
    // each caller runs get_verb_0 first. The clause's adverbial starts from an empty text, so that
    // app_pre_adv_0 can still put it and the connective in order.
    return all({
        get_eng_meaning_0(conjunction(conj), closing, verb, "", ce),
        tran_adverbial_0(adverbial_term, verb, "", ae),
        app_pre_adv_0(adverbial_term, ce, ae, opening),
    });
}

// The rules work through the list from the front. Acc holds the English built so far; a rule adds
// its item and passes the longer text on as the new Acc. A commit after the opening tests shuts
// out the rules that follow, so an adverb never reaches the clause or phrase rules.
void add_word_rules(Rules<tran_advs_0> rules) {
    auto [Advs, Mode, Word, Acc, English] = rules.arguments();
    TextVar C, W, E, T, T0, Context;
    SyntVar VP;
    SyntListVar Rest;
    const auto rest_after = [&](Var<Text> text) {
        return tran_advs_0(advs(Rest), Mode, Word, text, English);
    };

    // Each chain of calls ends here: the gathered text becomes the result. No other rule matches
    // an empty list.
    rules.rule("no items") = {Advs == advs(nil), English == Acc};
    rules.rule("connective") = {
        Advs == advs(cons(conjunction(C), Rest)),
        commit,
        get_eng_meaning_0(conjunction(C), "", "", "", E),
        text_join(Acc, E, T),
        rest_after(T),
    };
    rules.rule("comma") = {
        Advs == advs(cons(comma(","), Rest)),
        commit,
        text_join(Acc, ",", T),
        rest_after(T),
    };
    // Only an infinitive with an empty conjunction that modifies the predicator is taken here;
    // others go on to the phrase rules. " to" is joined first, and the verb phrase then continues
    // that text in its "root" form.
    rules.rule("infinitive") = {
        Advs == advs(cons(adv(infinitive(conjunction(""), VP), modify("predicator")), Rest)),
        commit,
        text_join(Acc, " to", T0),
        tran_phrases_0(VP, "", "", "root", T0, T),
        rest_after(T),
    };
    // 很 快: the first adverb's meaning is chosen for the adverb after it. 愈來愈 多: "more and
    // more", not "more and more more".
    rules.rule("adverb") = {
        Advs == advs(cons(adverb(W), Rest)),
        commit,
        get_adverb_attr(Rest, Mode, Context),
        get_eng_meaning_0(adverb(W), Context, Word, "", E),
        english_join_unrepeated(Acc, E, T),
        rest_after(T),
    };
}

// The first two rules only arrange the list; the other three translate a clause at its front. A
// front clause stays in place while a later clause remains: {C1, X, C2} gives C1, X, C2, but {C1,
// X} gives X, C1.
void add_clause_rules(Rules<tran_advs_0> rules) {
    auto [Advs, Mode, Word, Acc, English] = rules.arguments();
    TextVar K, P, V, CE, AE, O, T, T1, T2, T3, S, AT;
    SyntVar C1, C2, C, Adverbial, Subject, Predicate, First;
    SyntListVar Rest, Moved;
    const auto rest_after = [&](Var<Text> text) {
        return tran_advs_0(advs(Rest), Mode, Word, text, English);
    };

    // {C1, ",", C2, X} comes out as X, C1, ",", C2. Each clause is passed on as a list of one,
    // which neither arranging rule matches, so the calls end.
    rules.rule("two clauses and a comma") = {
        Advs == advs(list({C1, comma(","), C2}, Rest)),
        C1 == adv_clause(_, _, _, _, _),
        C2 == adv_clause(_, _, _, _, _),
        !member_adv_clause(_, Rest),
        commit,
        once({tran_advs_0(advs(Rest), Mode, Word, Acc, T1)}),
        once({tran_advs_0(advs({C1}), Mode, Word, T1, T2)}),
        text_join(T2, ",", T3),
        tran_advs_0(advs({C2}), Mode, Word, T3, English),
    };
    // {C, X, Y} becomes {X, Y, C}. Both tests on Rest prevent an endless loop: a lone clause would
    // be moved behind nothing again and again, and two clauses would keep changing places.
    rules.rule("clause behind the other items") = {
        Advs == advs(cons(C, Rest)),
        C == adv_clause(_, _, _, _, _),
        Rest != nil,
        !member_adv_clause(_, Rest),
        append(Rest, {C}, Moved),
        commit,
        tran_advs_0(advs(Moved), Mode, Word, Acc, English),
    };
    // 在 回家 時: "when going home".
    rules.rule("clause without a subject") = {
        Advs == advs(cons(adv_clause(conjunction(K), Adverbial, Subject, Predicate, preposition(P)), Rest)),
        !(Predicate == vp2s(_, _)),
        Subject == np2s(nil, _),
        commit,
        get_verb_0(Predicate, V),
        clause_opening(K, P, V, Adverbial, CE, AE, O),
        tran_phrase_0(Predicate, "", "", "present_participle", O, T),
        text_join(Acc, T, AT),
        rest_after(AT),
    };
    // The first verb phrase alone supplies the verb for the connective and the subject.
    // Coordinated phrases without a subject come here too, since the rule above refuses vp2s.
    rules.rule("clause with coordinated verb phrases") = {
        Advs == advs(cons(adv_clause(conjunction(K), Adverbial, Subject, Predicate, preposition(P)), Rest)),
        Predicate == vp2s(cons(First, _), _),
        commit,
        get_verb_0(First, V),
        clause_opening(K, P, V, Adverbial, CE, AE, O),
        tran_phrases_0(Subject, "", V, "", O, T1),
        get_noun_0("subject", Subject, S),
        tran_phrases_0(Predicate, S, "", "", T1, T2),
        text_join(Acc, T2, AT),
        rest_after(AT),
    };
    // This rule does not test the subject or predicate, so it must stay behind the two more
    // special ones.
    rules.rule("clause with its subject") = {
        Advs == advs(cons(adv_clause(conjunction(K), Adverbial, Subject, Predicate, preposition(P)), Rest)),
        commit,
        get_verb_0(Predicate, V),
        clause_opening(K, P, V, Adverbial, CE, AE, O),
        tran_phrases_0(Subject, "", V, "", O, T1),
        get_noun_0("subject", Subject, S),
        tran_phrase_0(Predicate, S, "", "", T1, T2),
        text_join(Acc, T2, AT),
        rest_after(AT),
    };
}

// Special pairs and orders come first, the general rule last. Where commit follows the
// translations, a phrase that fails to translate leaves the list to later rules; where it precedes
// them, the failure is final.
void add_phrase_rules(Rules<tran_advs_0> rules) {
    auto [Advs, Mode, Word, Acc, English] = rules.arguments();
    TextVar W, E, T, T1, T2, P;
    SyntVar A, B, X, G, N;
    SyntListVar Rest, FromAdverb, L, M;
    const auto rest_after = [&](Var<Text> text) {
        return tran_advs_0(advs(Rest), Mode, Word, text, English);
    };

    // 比 他 多: "more than him".
    rules.rule("比 phrase and 多 or 少") = {
        Advs == advs({A, adverb(W)}),
        A == adv_p(preposition("比"), _, _),
        member_pair(W, pair_table(comparison_words), E),
        commit,
        text_join(Acc, E, T),
        tran_adv_phrase_0(A, Word, T, English),
    };
    // 於不顧 … : "…, regardless of …".
    rules.rule("於不顧 behind the rest") = {
        Advs == advs(cons(A, Rest)),
        A == adv_p(preposition("於不顧"), _, _),
        commit,
        Rest != nil,
        tran_advs_0(advs(Rest), Mode, Word, Acc, T),
        text_join(T, ",", T1),
        tran_adv_phrase_0(A, Word, T1, English),
    };
    // In 比 他 快, 快 is not in comparison_words, so the first rule fails and this one puts 快 before
    // the 比 phrase. With an empty Rest, T is just Acc.
    rules.rule("比 phrase behind the rest") = {
        Advs == advs(cons(A, Rest)),
        A == adv_p(preposition("比"), _, _),
        commit,
        tran_advs_0(advs(Rest), Mode, Word, Acc, T),
        tran_adv_phrase_0(A, Word, T, English),
    };
    rules.rule("phrase list") = {
        Advs == advs({phrase_list(L)}),
        tran_phrase_list_0(L, Acc, English),
        commit,
    };
    // 在 會上, 特別是 在 …: a comma before the focus adverb.
    rules.rule("focus or deadline adverb") = {
        Advs == advs(cons(X, FromAdverb)),
        FromAdverb == cons(adverb(W), cons(adv_p(preposition(_), _, _), _)),
        member(W, {"特別是", "最遲", "最晚", "最早"}),
        tran_adv_phrase_0(X, Word, Acc, T),
        text_join(T, ",", T1),
        commit,
        tran_advs_0(advs(FromAdverb), Mode, Word, T1, English),
    };
    // The order stays as it is; only the comma between the two phrases is added.
    rules.rule("as phrase and 以 phrase") = {
        Advs == advs(list({A, B}, Rest)),
        A == adv_p(preposition("as"), _, _),
        B == adv_p(preposition("以"), _, _),
        tran_adv_phrase_0(A, Word, Acc, T1),
        text_join(T1, ",", T),
        tran_adv_phrase_0(B, Word, T, T2),
        commit,
        rest_after(T2),
    };
    // 在 會上 與 他 談: "talked with him at the meeting" — the 與 phrase first.
    rules.rule("與 phrase first") = {
        Advs == advs(list({X, B}, Rest)),
        B == adv_p(preposition(P), np2s(cons(N, _), _), _),
        member(P, {"與", "和"}),
        N == phrase(noun_phrase(adjs(M, _), _), _),
        no_adj_cls(M),
        tran_adv_phrase_0(B, Word, Acc, T1),
        tran_adv_phrase_0(X, Word, T1, T2),
        commit,
        rest_after(T2),
    };
    // {由 他, 在 台北} puts the place before the agent. Both phrases are translated here rather than
    // put back in a list, so they cannot be swapped again.
    rules.rule("在 phrase before the agent") = {
        Advs == advs(list({A, B}, Rest)),
        A == adv_p(preposition(P), _, _),
        member(P, {"由", "被", "靠", "by"}),
        B == adv_p(preposition("在"), _, _),
        tran_adv_phrase_0(B, Word, Acc, T1),
        tran_adv_phrase_0(A, Word, T1, T2),
        commit,
        rest_after(T2),
    };
    // 從 台北 給 他: the 給 phrase first. Two 給 phrases stay as they are, or they would change
    // places for ever.
    rules.rule("給 phrase first") = {
        Advs == advs({X, G}),
        G == adv_p(preposition("給"), _, _),
        !(X == adv_p(preposition("給"), _, _)),
        commit,
        tran_advs_0(advs({G, X}), Mode, Word, Acc, English),
    };
    // This takes whatever single item is left, so it must stay last: placed earlier, it would
    // translate phrases one by one before their pair rules were tried.
    rules.rule("framed adverbial") = {
        Advs == advs(cons(X, Rest)),
        tran_adv_phrase_0(X, Word, Acc, T),
        rest_after(T),
    };
}

// The clause rules call this only under a negation, to ask whether a clause remains. An empty list
// matches neither rule, so the search fails and the negation holds.
void define_clause_search() {
    Rules<member_adv_clause> rules;
    auto [Clause, Items] = rules.arguments();
    SyntVar C;
    SyntListVar More;
    // Clause is compared after the commit, so the search stops at the first clause even if the
    // caller asked for a different one.
    rules.rule("this item") = {Items == cons(C, _), C == adv_clause(_, _, _, _, _), commit, Clause == C};
    rules.rule("a later item") = {Items == cons(_, More), member_adv_clause(Clause, More)};
}

}  // namespace

void define_framed_adverbials();
void define_leading_word();

void define_adverbials() {
    define_framed_adverbials();
    define_leading_word();
    {
        // All three groups go into one rule set, and their order matters: phrase rules such as
        // "framed adverbial" accept any item and rely on the word and clause rules having taken
        // theirs.
        Rules<tran_advs_0> rules;
        add_word_rules(rules);
        add_clause_rules(rules);
        add_phrase_rules(rules);
    }
    define_clause_search();
}

}  // namespace talmo::generation::bCET1
