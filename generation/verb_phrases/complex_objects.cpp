// An object with its complement after a causative or perception verb: 使 他 高興 "make him
// happy", 讓 他 去 "let him go", 請 他 來 "ask him to come".
#include "generation/driver/lists.h"
#include "generation/verb_phrases/groups.h"
#include "generation/verb_phrases/verb_phrases.h"
#include "generation/vocabulary.h"
#include "generation/word_forms/word_forms.h"

namespace talmo::generation::bCET2 {
namespace {

Term<Strlist> negating_auxiliaries() { return {"不要", "不", "勿", "別", "不得"}; }

// Chooses the order of object and complement. An infinitive object is replaced by " it" and
// written after the complement. A passive complement gets its own rule only if its verb has
// another transitive English whose property fits the object noun; that noun is then handed on as
// the subject, which tran_complex_obj doesn't do.
void add_complex_phrase() {
    Rules<tran_complex_phrase> rules;
    auto [Complex, Object, Subject, Verb, Prefix, English] = rules.arguments();
    TextVar P, E1, N, H, VE1, VE2, F, F3;
    SyntVar Passive;
    // 使 學習 成為 可能: "make it possible to learn".
    rules.rule("an extraposed infinitive") = {
        Complex == complex_object(adjs(_, _)),
        Object == np2s({infinitive(_, _)}, _),
        commit,
        text_join(Prefix, " it", P),
        tran_complex_obj(Verb, Complex, P, E1),
        tran_phrases_0(Object, Subject, Verb, "", E1, English),
    };
    // The passive verb has a second transitive meaning that fits the object noun.
    rules.rule("a passive complement") = {
        Complex == complex_object(Passive),
        Passive == phrase(passive_voice(_, _, _, _), _),
        once({
            get_noun_0("subject", Object, N),
            Passive == phrase(passive_voice(_, verbs(_, H), _, _), _),
            is_verb(H, VE1),
            noun_property0(N, F),
            vt_property(H, VE2, "", "", F3, "", nil),
            VE2 != VE1,
            bCET3::meetattr(F3, F),
        }),
        tran_phrases_0(Object, Subject, Verb, "", Prefix, E1),
        tran_phrase_0(Passive, N, "", "complex_object", E1, English),
        commit,
    };
    // Also reached when the passive rule passes its check but a translation in it fails, since
    // that rule commits at its end.
    rules.rule("the object, then its complement") = {
        tran_phrases_0(Object, Subject, Verb, "", Prefix, E1),
        tran_complex_obj(Verb, Complex, E1, English),
    };
}

// The rules go from special to general. The last one accepts any complement, so a negation or 可以
// has to be caught earlier, or it would be translated as an ordinary auxiliary of the inner
// phrase.
void add_complex_obj() {
    Rules<tran_complex_obj> rules;
    auto [Verb, Complex, Prefix, English] = rules.arguments();
    SyntVar Adjs, VAdvs, Object, Adverbial, Role, P;
    SyntListVar Tail;
    TextVar A, H, E, Marker, T, W;
    // No marker is asked for: with Prefix " make him" and E " happy" the result is " make him
    // happy". The commit comes early, so adjectives without English fail here and are not tried as
    // a verb phrase.
    rules.rule("adjectives") = {
        Complex == complex_object(Adjs),
        Adjs == adjs(_, _),
        commit,
        tran_adjs_0(Adjs, "predicative", "", "", "", E, _, _),
        text_join(Prefix, E, English),
    };
    // 叫 他 不要 去: "tell him not to go".
    rules.rule("a negated intransitive complement") = {
        Complex == complex_object(phrase(vp0(VAdvs, verbs(cons(auxiliary(A), Tail), H), Adverbial), Role)),
        in_list(A, negating_auxiliaries()),
        text_join(Prefix, " not to ", T),
        tran_phrase_0(phrase(vp0(VAdvs, verbs(cons(auxiliary(""), Tail), H), Adverbial), Role),
                      "",
                      "",
                      "complex object",
                      T,
                      English),
        commit,
    };
    // The same steps for a complement with its own object. The auxiliary is blanked before the
    // phrase is translated, because " not to " already expresses it and the negation would
    // otherwise appear twice. The marker test is skipped for the same reason: the text already has
    // its "to".
    rules.rule("a negated transitive complement") = {
        Complex ==
            complex_object(phrase(vp1(VAdvs, verbs(cons(auxiliary(A), Tail), H), Object, Adverbial), Role)),
        in_list(A, negating_auxiliaries()),
        text_join(Prefix, " not to ", T),
        tran_phrase_0(phrase(vp1(VAdvs, verbs(cons(auxiliary(""), Tail), H), Object, Adverbial), Role),
                      "",
                      "",
                      "complex object",
                      T,
                      English),
        commit,
    };
    // 使 他 可以 回家: "enable him to go home" in the auxiliary's own English.
    rules.rule("使 with 可以") = {
        Verb == "使",
        Complex ==
            complex_object(phrase(vp1(VAdvs, verbs(cons(auxiliary(A), Tail), H), Object, Adverbial), Role)),
        in_list(A, {"可以", "可"}),
        once({is_auxiliary(A, E)}),
        format_text(T, "%s %s", {Prefix, E}),
        tran_phrase_0(phrase(vp1(VAdvs, verbs(cons(auxiliary(""), Tail), H), Object, Adverbial), Role),
                      "",
                      "",
                      "complex object",
                      T,
                      English),
        commit,
    };
    // Only the adjective's English is added to Prefix; the auxiliary and 是 leave no word behind.
    // The pattern is exact: a second adjective, an adverb on the adjective or a filled adverbial
    // sends the complement on to the next rule.
    rules.rule("使 with 能 是 and an adjective") = {
        Verb == "使",
        Complex == complex_object(phrase(vp_pd(advs({adverb("")}),
                                               verbs({auxiliary(A), advs(nil), verb("是"), adverb("")}, _),
                                               {predicative(adjs({adj_ph(advs(nil), adjective(W))}, _))},
                                               adverbial(nil)),
                                         _)),
        in_list(A, {"能夠", "能"}),
        once({is_adjective(W, E)}),
        format_text(English, "%s %s", {Prefix, E}),
        commit,
    };
    // whether_add_to can give more than one marker. If the phrase has no English after the first,
    // the next one is tried, and the commit then fixes the first translation that works. For a
    // verb whose only English is " let" the marker is empty: " let him" is followed directly by
    // the complement.
    rules.rule("a verb phrase with its marker") = {
        Complex == complex_object(P),
        whether_add_to(Verb, Marker),
        text_join(Prefix, Marker, T),
        tran_phrase_0(P, "", "", "complex object", T, English),
        commit,
    };
}

void add_marker() {
    Rules<whether_add_to> rules;
    auto [Verb, Marker] = rules.arguments();
    TextVar E;
    // The later rules stay: when the bare form gives no English, " to" is tried.
    rules.rule("致使") = {Verb == "致使", Marker == ""};
    // If the verb has several meanings, one outside the three is enough for " to". The commit then
    // removes the bare infinitive as an alternative.
    rules.rule("a verb other than make, let and have") = {
        get_eng_meaning_0(verb(Verb), "", "", "", E),
        !in_list(E, {" make", " let", " have"}),
        commit,
        Marker == " to",
    };
    // Matters only when the rule above didn't apply, because the verb has no English there or only
    // one of the three listed. The bare form remains as a second answer.
    rules.rule("亟待") = {Verb == "亟待", Marker == " to"};
    // The default, also for a verb without any English meaning, so the query itself doesn't fail
    // for an unknown verb.
    rules.rule("a bare infinitive") = {Marker == ""};
}

}  // namespace

void define_complex_objects() {
    add_complex_phrase();
    add_complex_obj();
    add_marker();
}

}  // namespace talmo::generation::bCET2
