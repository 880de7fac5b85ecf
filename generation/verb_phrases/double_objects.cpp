// Verbs with two objects: "give him a book", "sell the house to him", "put the book on it".
#include "generation/verb_phrases/groups.h"
#include "generation/verb_phrases/scheme.h"

namespace talmo::generation::bCET2 {
namespace {

// The verb group of a verb with two objects, agreeing with the subject and the direct object.
Step two_object_verb_group(const Scheme& s, Term<Synt> advs_term, Term<Synt> verbs_term, Term<Synt> direct,
                           Term<Text> subject, Term<Text> form, Term<Text> prefix) {
    // The order is fixed: split_adverbs supplies the parts of s that tran_verbs_0 reads, and the
    // noun must be known before the agreement text is built. Subject 他 and direct object 書 give
    // "他^書", so the verb can be chosen by both. The result s.V already contains prefix. If no noun
    // is found in the direct object, the calling rule fails.
    return all({
        split_adverbs(s, advs_term, verbs_term),
        get_noun_0("object", direct, s.N),
        format_text(s.Agreement, "%s^%s", {subject, s.N}),
        tran_verbs_0(s.Before, s.Verbs2, "vp2", s.Agreement, form, prefix, s.V),
    });
}

void add_placement() {
    Rules<tran_vp2_phrases> rules;
    auto [Indirect, Direct, Subject, Verb, Front, Rest, English, Pending] = rules.arguments();
    TextVar T, T1, T2;
    // "put ~ on": "put the book on the table".
    rules.rule("the direct object before a preposition") = {
        in_list(Rest, {" in", " on", " into", " to", " against", " at"}),
        tran_phrases_0(Direct, Subject, Verb, "", Front, T),
        text_join(T, Rest, T1),
        tran_phrase_0(Indirect, Subject, Verb, "", T1, English),
        Pending == np2s(nil, function("direct object")),
        commit,
    };
    // Writes only the receiver and leaves the direct object in Pending, so that tran_phrases_adv
    // can place it among the adverbs. Front " give" with an empty Rest becomes " give him", and "
    // a book" follows later. The rule above has already written both objects and therefore returns
    // an empty Pending.
    rules.rule("the indirect object first") = {
        tran_phrase_0(Indirect, Subject, Verb, "", Front, T2),
        text_join(T2, Rest, English),
        Pending == Direct,
    };
}

// None of the three rules commits, so if a later step fails or the caller retries, the next rule
// can offer another order, even for 售.
void add_rules(Rules<tran_phrase_0>& rules) {
    auto [Phrase, Subject, GovVerb, Form, Prefix, English] = rules.arguments();
    Scheme s;
    SyntVar Advs, Verbs, Indirect, Direct, Adverbial, Pending;
    // 售 房子 給 他: "sell the house to him".
    rules.rule("售 to a receiver") = {
        Phrase == phrase(vp2(Advs, Verbs, Indirect, Direct, Adverbial), _),
        two_object_verb_group(s, Advs, Verbs, Direct, Subject, Form, Prefix),
        s.Verb == "售",
        tran_phrases_0(Direct, Subject, s.Verb, "", s.V, s.T1),
        text_join(s.T1, " to", s.T2),
        tran_phrase_0(Indirect, "", s.Verb, Form, s.T2, s.T3),
        tran_phrases_adv(np2s(nil, function("direct object")),
                         Subject,
                         s.Verb,
                         "",
                         s.After,
                         s.Verb,
                         s.VerbAdvs,
                         s.T3,
                         s.T4),
        tran_adverbial_0(Adverbial, s.Verb, s.T4, English),
    };
    // get_2parts_eng splits the verb's English around the place of an object: " put" and " on"
    // give " put the book on the table". Pending then goes through tran_phrases_adv even when it
    // is empty, because that call also writes the adverbs.
    rules.rule("objects placed by the verb's English") = {
        Phrase == phrase(vp2(Advs, Verbs, Indirect, Direct, Adverbial), _),
        two_object_verb_group(s, Advs, Verbs, Direct, Subject, Form, Prefix),
        get_2parts_eng(s.V, Prefix, s.Front, s.Rest),
        tran_vp2_phrases(Indirect, Direct, Subject, s.Verb, s.Front, s.Rest, s.T1, Pending),
        tran_phrases_adv(Pending, Subject, s.Verb, "", s.After, s.Verb, s.VerbAdvs, s.T1, s.T2),
        tran_adverbial_0(Adverbial, s.Verb, s.T2, English),
    };
    // The rules above write the receiver with tran_phrase_0, as a single phrase. Here it is an
    // np2s list and needs tran_phrases_0. The whole verb text s.V comes first, with no split into
    // two parts.
    rules.rule("receivers in a list") = {
        Phrase == phrase(vp2(Advs, Verbs, Indirect, Direct, Adverbial), _),
        Indirect == np2s(_, _),
        two_object_verb_group(s, Advs, Verbs, Direct, Subject, Form, Prefix),
        tran_phrases_0(Indirect, Subject, s.Verb, "", s.V, s.T1),
        tran_phrases_adv(Direct, Subject, s.Verb, "", s.After, s.Verb, s.VerbAdvs, s.T1, s.T2),
        tran_adverbial_0(Adverbial, s.Verb, s.T2, English),
    };
}

}  // namespace

// Adds to the rule set of the caller, so the place of this call decides which tran_phrase_0 rules
// are tried earlier. define_double_objects fills only tran_vp2_phrases, which the second rule
// needs, so both functions have to run.
void add_double_objects(Rules<tran_phrase_0>& rules) { add_rules(rules); }

void define_double_objects() { add_placement(); }

}  // namespace talmo::generation::bCET2
