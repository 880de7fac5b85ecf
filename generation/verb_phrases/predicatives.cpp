// The complements of a copula: adjectives, ages, 在這裡, infinitives and "one of the".
#include "generation/driver/lists.h"
#include "generation/verb_phrases/groups.h"
#include "generation/verb_phrases/verb_phrases.h"
#include "generation/vocabulary.h"

namespace talmo::generation::bCET2 {
namespace {

// Puts one complement, or a list of them, after the English so far: Prefix comes in and English
// goes out as Prefix with the complement added. Rules for special shapes stand before the general
// ones for adjectives and noun phrases, which would also match them. The list relation calls the
// single-item relation for each item and hands the result on as the next Prefix.
void add_predicative() {
    Rules<tran_predicative_0> rules;
    auto [Item, Comparison, Prefix, English] = rules.arguments();
    TextVar W, E, N, P, C;
    SyntVar Adjs, VP, A, R;
    // 他 三十歲: "he is thirty years old", the age word's own English.
    rules.rule("an age") = {
        Item == predicative(adjs({adj_ph(advs(nil), adjective(W))}, _)),
        cut_suffix_chars(W, "歲", _),
        is_adjective(W, E),
        format_text(English, "%s %s", {Prefix, E}),
        commit,
    };
    // 他 在這裡: "he is here".
    rules.rule("在 這裡 or 那裡") = {
        Item == predicative(adjs({adj_phrase(preposition("在"),
                                             np2s({phrase(noun_phrase(adjs(nil, _), noun(N)), _)}, _),
                                             preposition(""))},
                                 _)),
        in_list(N, {"這裡", "那裡"}),
        is_noun(N, E),
        format_text(English, "%s %s", {Prefix, E}),
        commit,
    };
    // The commit comes before the translation, so an adjective group that tran_adjs_0 can't
    // translate fails here and tries no later rule.
    rules.rule("adjectives") = {
        Item == predicative(Adjs),
        Adjs == adjs(_, _),
        commit,
        tran_adjs_0(Adjs, "predicative", Comparison, "", "", E, _, _),
        text_join(Prefix, E, English),
    };
    // " to" goes into the prefix and brings its own blank, since text_join adds none: "his plan
    // is" becomes "his plan is to".
    rules.rule("an infinitive") = {
        Item == predicative(infinitive(VP, _)),
        text_join(Prefix, " to", P),
        tran_phrases_0(VP, "", "", "root", P, English),
        commit,
    };
    // 最大的城市之一: "one of the biggest cities".
    rules.rule("之一") = {
        Item == predicative(np2s({phrase(noun_phrase(A, noun("之一")), _)}, R)),
        those_cons(A),
        commit,
        text_join(Prefix, " one of the", P),
        tran_predicative_0(
            predicative(np2s({phrase(noun_phrase(A, noun("")), R)}, R)), Comparison, P, English),
    };
    // The group rebuilt by the 之一 rule ends here: its noun is now "", so it can't match 之一 again.
    rules.rule("noun phrases") = {
        Item == predicative(A),
        A == np2s(_, _),
        tran_phrases_0(A, "", "", "", Prefix, English),
    };
    rules.rule("a conjunction") = {
        Item == conjunction(C),
        get_eng_meaning_0(conjunction(C), "", "", "", E),
        text_join(Prefix, E, English),
    };
    rules.rule("a comma") = {Item == comma(","), text_join(Prefix, ",", English)};
}

void add_predicative_list() {
    Rules<tran_pds> rules;
    auto [Predicatives, Comparison, Prefix, English] = rules.arguments();
    SyntVar First;
    SyntListVar Rest;
    TextVar E;
    rules.rule("none left") = {Predicatives == nil, English == Prefix};
    // A comma after "he is tall" gives "he is tall,", the Prefix of the next item. An item without
    // a translation fails the whole list.
    rules.rule("the first, then the rest") = {
        Predicatives == cons(First, Rest),
        once({tran_predicative_0(First, Comparison, Prefix, E)}),
        tran_pds(Rest, Comparison, E, English),
    };
}

}  // namespace

void define_predicatives() {
    add_predicative();
    add_predicative_list();
}

}  // namespace talmo::generation::bCET2
