// What follows a verb phrase: the adverbials and comma-joined continuations after the verb and
// its object (vp1_adverbialz_0), the words that may end a clause, the passive conditions, and the
// complements that the main verb selects.
#pragma once

#include "parser/global_relations.h"
#include "parser/modules.h"
#include "parser/shared_declarations.h"
#include "parser/verb_phrase_entry/verb_phrase_entry.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP5 {

/// (Advs, Verbs, Verb, VP, Subject, Role, Words, Rest): the verb phrase whose pre-verbal
/// adverbials Advs and verb group Verbs (main verb Verb) have been read, completed by what the
/// main verb takes after it; Subject is the subject's head word ("" for none), Role the role of
/// the phrase; Rest is what the phrase leaves.
inline constexpr Relation<In<Synt>, In<Synt>, In<Text>, Out<Synt>, In<Text>, In<Text>, In<Senlist>,
                          Out<Senlist>>
    adv_vp1{"adv_vp1", bCEP5};

// A verb group that holds a negation (不, 沒, 沒有, 未, 別) as an auxiliary, among its adverbs or
// as the word attached to the verb. Rules that build a new verb group decline such a group, so
// that 沒有 受到 歡迎 is never read as "is welcomed".
inline Step negated_group(const Term<Synt>& verb_group) {
    SyntListVar Items, Inner;
    SyntVar Item, InnerItem;
    TextVar Word;
    Term<Strlist> negations{"不", "沒", "沒有", "未", "別"};
    return all({
        verb_group == verbs(Items, _),
        member1_1(Item, Items),
        !all({
            !all({Item == auxiliary(Word), in_list(Word, negations)}),
            !all({Item == adverb(Word), in_list(Word, negations)}),
            !all({Item == advs(Inner),
                  member1_1(InnerItem, Inner),
                  InnerItem == adverb(Word),
                  in_list(Word, negations)}),
        }),
    });
}

// adv(X, modify(Verb)): an adverbial item that modifies the main verb.
inline Term<Synt> item_of(const Term<Synt>& x, const Term<Text>& verb_word) {
    return adv(x, modify(verb_word));
}

// The object np2s([X], function("object")).
inline Term<Synt> object_of(const Term<Synt>& x) { return np2s({x}, function("object")); }

// A verb phrase as the object of a preposition: 從 研究 到 生產.
inline Term<Synt> participle_object(const Term<Synt>& verb_phrase) {
    return preposition_object(participle_np(verb_phrase, function("Preposition Object")));
}

// The clause object of a conjunction, a subject and a predicate, with no adverbial of its own.
inline Term<Synt> clause_object(const Term<Text>& conj, const Term<Synt>& subject,
                                const Term<Synt>& predicate) {
    return object_of(
        phrase(sub_clause(conjunction(conj), adverbial(nil), subject, predicate, preposition("")),
               function("object")));
}

// The groups of vp1_adverbialz_0, in the order they are tried.
void add_adverbial_stops(Rules<vp1_adverbialz_0> rules);           // adverbial_stops.cpp
void add_set_complements(Rules<vp1_adverbialz_0> rules);           // set_complements.cpp
void add_comma_continuations(Rules<vp1_adverbialz_0> rules);       // comma_continuations.cpp
void add_closing_words(Rules<vp1_adverbialz_0> rules);             // closing_words.cpp
void add_prepositional_adverbials(Rules<vp1_adverbialz_0> rules);  // prepositional_adverbials.cpp
void add_purpose_and_conjunctions(Rules<vp1_adverbialz_0> rules);  // purpose_and_conjunctions.cpp

// The groups of adv_vp1, in the order they are tried.
void add_degree_complements(Rules<adv_vp1> rules);               // degree_complements.cpp
void add_passives_and_causatives(Rules<adv_vp1> rules);          // passives_and_causatives.cpp
void add_copula_and_quotations(Rules<adv_vp1> rules);            // copula_and_quotations.cpp
void add_clause_and_infinitive_objects(Rules<adv_vp1> rules);    // clause_and_infinitive_objects.cpp
void add_object_clauses(Rules<adv_vp1> rules);                   // object_clauses.cpp
void add_copula_comparisons_and_measures(Rules<adv_vp1> rules);  // copula_comparisons_and_measures.cpp
void add_fixed_objects_and_comparisons(Rules<adv_vp1> rules);    // fixed_objects.cpp
void add_general_objects(Rules<adv_vp1> rules);                  // general_objects.cpp
void add_copula_and_intransitives(Rules<adv_vp1> rules);         // copula_and_intransitives.cpp

// sentence_c_end_0, the passive conditions, rid_of_suan_0, j_or_u_0, clause_conj_0.
void define_clause_boundaries();  // clause_boundaries.cpp

// Every relation of this topic, each with its groups in order.
void define_post_verbal();  // post_verbal.cpp

}  // namespace talmo::parser::bCEP5
