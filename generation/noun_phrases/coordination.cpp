// Noun phrases joined by commas and conjunctions: "A, B and C".
#include "generation/noun_phrases/noun_phrase_groups.h"

namespace talmo::generation::bCET0 {
namespace {

// Translates a list of noun phrases from left to right, with Prefix as the accumulator: each step
// appends its English and passes the longer text on as the next Prefix, until the empty list
// returns it. Rules for lists of a fixed shape stand before the general ones, which would match
// the same items, so their order matters. Some of them swap two phrases and call tran_nps again on
// the new list. change_nps makes a similar swap for tran_move_phrases, which translates the turned
// list here.
void add_coordination_rules(Rules<tran_nps> rules) {
    auto [Items, Subject, Verb, Form, Prefix, English] = rules.arguments();
    SyntVar P, Q, X, Y, A, V;
    SyntListVar Rest, S, AX;
    TextVar C, M, Lead, E1, N;
    SyntVar R;

    // A phrase with a long participle attribute goes last: "and B and the A having ...".
    rules.rule("conjunction before a long attribute") = {
        Items == items({conjunction(C), P, comma(","), Q}),
        P == phrase(noun_phrase(adjs(cons(adj_phrase(_, np2s(cons(participle_np(_, _), _), _), _), _), _), _),
                    _),
        get_eng_meaning_0(conjunction(C), "", "", "", M),
        text_join(Prefix, M, Lead),
        tran_nps(items({Q, comma(","), P}), Subject, Verb, Form, Lead, English),
    };
    // The clause has no conjunction or preposition of its own, so its parts are rebuilt as a full
    // sentence. The commit comes last: if tran_sentence_0 fails, the general conjunction rule
    // still gets its turn.
    rules.rule("conjunction before a clause") = {
        Items == items({conjunction(C),
                        phrase(sub_clause(conjunction(""), A, np2s(S, R), V, preposition("")), _)}),
        get_eng_meaning_0(conjunction(C), "", "", "", M),
        text_join(Prefix, M, Lead),
        tran_sentence_0(0, sentence(A, np2s(S, R), vp2s(items({V}), "predicator")), Lead, English),
        commit,
    };
    // What follows a conjunction agrees with the conjunction's word.
    rules.rule("conjunction") = {
        Items == cons(conjunction(C), Rest),
        commit,
        get_eng_meaning_0(conjunction(C), "", "", "", M),
        text_join(Prefix, M, Lead),
        tran_nps(Rest, C, Verb, Form, Lead, English),
    };
    // Must precede the general comma rule, which matches too. For A, B, C the first comma still
    // has three items after it and gives ","; the second has only C and gives " and": "A, B and
    // C".
    rules.rule("comma before the last") = {
        Items == items({comma(","), X}),
        commit,
        text_join(Prefix, " and", Lead),
        tran_nps(items({X}), Subject, Verb, Form, Lead, English),
    };
    rules.rule("comma") = {
        Items == cons(comma(","), Rest),
        commit,
        text_join(Prefix, ",", Lead),
        tran_nps(Rest, Subject, Verb, Form, Lead, English),
    };
    // The phrase with a relative clause goes last: "B and the A that ...".
    rules.rule("relative clause on the first of two") = {
        Items == items({X, comma(","), Y}),
        X == phrase(noun_phrase(adjs(cons(adj_ph(sub_clause(_, _, _, _, _), _), _), _), _), _),
        tran_phrase_0(Y, Subject, Verb, Form, Prefix, E1),
        commit,
        tran_nps(items({comma(","), X}), Subject, Verb, Form, E1, English),
    };
    // 發明, 創造: "invention and creation", the second noun as the dictionary has it.
    rules.rule("invention and creation") = {
        Items == items({X, comma(","), Y}),
        X == phrase(noun_phrase(adjs(AX, _), noun("發明")), _),
        only_adj(AX),
        Y == phrase(noun_phrase(adjs(nil, _), noun("創造")), _),
        once({is_noun("創造", N)}),
        tran_phrase_0(X, Subject, Verb, Form, Prefix, E1),
        format_text(English, "%s %s %s", {E1, "and", N}),
        commit,
    };
    // Commits to the first English that tran_phrase_0 finds. If it finds none, no later rule takes
    // the item and the whole list fails.
    rules.rule("item") = {
        Items == cons(X, Rest),
        tran_phrase_0(X, Subject, Verb, Form, Prefix, E1),
        commit,
        tran_nps(Rest, Subject, Verb, Form, E1, English),
    };
    rules.rule("end") = {
        Items == nil,
        English == Prefix,
    };
}

// Moves the first item to the end together with the joining word after it: A 和 B becomes B 和 A,
// and A , B 和 C becomes B 和 C , A. Only one step is made, not a full reversal.
void add_change_nps_rules(Rules<change_nps> rules) {
    auto [Items, Rotated] = rules.arguments();
    SyntVar X;
    SyntListVar Rest;
    TextVar C, T;
    rules.rule("after a conjunction") = {
        Items == cons(X, cons(conjunction(C), Rest)),
        join_lists<Synt>(Rest, items({conjunction(C), X}), Rotated),
        commit,
    };
    rules.rule("after a comma") = {
        Items == cons(X, cons(comma(T), Rest)),
        join_lists<Synt>(Rest, items({comma(T), X}), Rotated),
        commit,
    };
    // A single item, an empty list or two items with no joining word between them come back
    // unchanged, so the call does not fail.
    rules.rule("otherwise") = {
        Rotated == Items,
    };
}

}  // namespace

void define_coordination() {
    add_coordination_rules(Rules<tran_nps>());
    add_change_nps_rules(Rules<change_nps>());
    define_verb_lists();
}

}  // namespace talmo::generation::bCET0
