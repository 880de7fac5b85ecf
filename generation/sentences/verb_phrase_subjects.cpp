// No-difference statements and verb phrases as subjects: " there is no" difference " in" the
// subject, and " it", the predicate, " to" and the verb phrases that the Chinese puts first.
#include "generation/driver/lists.h"
#include "generation/sentences/statement_steps.h"
#include "generation/sentences/statements.h"
#include "generation/vocabulary.h"

namespace talmo::generation::bCET0 {

// Turns statements around so that English can open them with "there" or "it". Each rule tests the
// shape of the tree, writes the leading adverbial, the dummy subject and the predicate, and only
// then the subject of the Chinese. A subject made of participle phrases first goes through
// get_vp2s, which turns it back into a list of verb phrases. The commit is the last step of each
// rule, so a step that fails leaves the sentence to the rules added later.
void add_verb_phrase_subject_rules(Rules<tran_sentence_0> rules) {
    auto [Flag, Tree, Prefix, English] = rules.arguments();
    SyntVar Adverbial, Subject, Predicate, Object;
    SyntListVar SubjectItems, PredicateItems;
    // Lead and T1 to T3 carry the growing sentence. For 學習外語是困難的 without an adverbial the text
    // grows from " it" through " it is difficult" and " it is difficult to" to the whole sentence.
    TextVar V, N, W, Lead, T1, T2, T3;

    // 兩者沒有區別: there is no difference in the two.
    rules.rule("no difference") = {
        Tree == sentence(Adverbial, Subject, Predicate),
        !(Subject == np2s(nil, _)),
        get_verb_0(Predicate, V),
        Predicate ==
            vp2s(items({phrase(vp1(advs(nil), verbs(items({verb(V), adverb("")}), V), Object, adverbial(nil)),
                               _)}),
                 _),
        member(V, {"沒有", "無"}),
        Object == np2s(items({phrase(noun_phrase(_, noun(N)), _)}), _),
        member(N, {"區別", "不同", "差別", "差異"}),
        lead(Adverbial, V, Prefix, Lead),
        text_join(Lead, " there is no", T1),
        tran_phrases_0(Object, "", V, "", T1, T2),
        text_join(T2, " in", T3),
        tran_phrases_0(Subject, "", V, "", T3, English),
        commit,
    };
    // 只看書不夠: it is not enough to read books. The verb phrases after " to" take the base form.
    rules.rule("verb phrases as the subject of not enough") = {
        Tree == sentence(Adverbial, np2s(SubjectItems, _), Predicate),
        SubjectItems == cons<SyntList>(participle_np(_, _), _),
        Predicate == vp2s(items({phrase(vp0(_, verbs(cons<SyntList>(verb(W), _), _), _), _)}), _),
        W == "不夠",
        get_vp2s(SubjectItems, PredicateItems),
        lead(Adverbial, W, Prefix, Lead),
        text_join(Lead, " it", T1),
        tran_phrases_0(Predicate, "", "", "", T1, T2),
        text_join(T2, " to", T3),
        tran_phrases_0(vp2s(PredicateItems, "predicator"), "", "", "root", T3, English),
        commit,
    };
    // 學習外語是困難的: it is difficult to learn foreign languages.
    rules.rule("verb phrases as the subject of a copula with an adjective") = {
        Tree == sentence(Adverbial, np2s(SubjectItems, _), Predicate),
        SubjectItems == cons<SyntList>(participle_np(_, _), _),
        Predicate ==
            vp2s(items({phrase(vp_pd(_, verbs(_, "是"), items({predicative(adjs(_, _))}), _), _)}), _),
        get_vp2s(SubjectItems, PredicateItems),
        lead(Adverbial, "是", Prefix, Lead),
        text_join(Lead, " it", T1),
        tran_phrases_0(Predicate, "", "", "", T1, T2),
        text_join(T2, " to", T3),
        tran_phrases_0(vp2s(PredicateItems, "predicator"), "", "", "root", T3, English),
        commit,
    };
}

void define_verb_phrase_subject_relations() {
    {
        // Takes the bare verb phrase X out of the first participle_np and leaves the separators
        // and the other phrases to get_vp2s_c. It fails if the walker fails, and then the calling
        // sentence rule does not apply.
        Rules<get_vp2s> rules;
        auto [SubjectItems, PredicateItems] = rules.arguments();
        SyntVar X;
        SyntListVar Rest, Converted;
        rules.rule("the first verb phrase") = {
            SubjectItems == cons(participle_np(X, _), Rest),
            get_vp2s_c(Rest, Converted),
            PredicateItems == cons(X, Converted),
        };
    }
    {
        // Walks over what follows the first phrase, one separator and one phrase at a time. After
        // the first phrase of "A, B and C" it gets comma, B, conjunction, C: the comma rule takes
        // two items, the conjunction rule the other two, and the result keeps both separators.
        Rules<get_vp2s_c> rules;
        auto [Rest, Converted] = rules.arguments();
        SyntVar C, Y;
        SyntListVar More, Tail;
        // Matches exactly two items, so a conjunction is accepted only before the last phrase; "A
        // and B and C" fails.
        rules.rule("a conjunction before the last") = {
            Rest == items({C, participle_np(Y, _)}),
            C == conjunction(_),
            Converted == items({C, Y}),
        };
        // A comma must be followed by a participle phrase, so a trailing comma makes the walk
        // fail.
        rules.rule("a comma") = {
            Rest == cons(comma(","), cons(participle_np(Y, _), More)),
            get_vp2s_c(More, Tail),
            Converted == cons(comma(","), cons(Y, Tail)),
        };
        // Reached at once when the subject is a single phrase, and after a comma and its phrase
        // when no conjunction closes the list.
        rules.rule("the end") = {Rest == nil, Converted == nil};
    }
}

}  // namespace talmo::generation::bCET0
