// The general statement order, which every statement reaches that no earlier rule took: the
// adverbial in front, the subject, then the predicate agreeing with it; and the parser's phrase
// list, which begins every translation.
#include "generation/sentences/statement_steps.h"
#include "generation/sentences/statements.h"

namespace talmo::generation::bCET0 {

void add_general_statement_rules(Rules<tran_sentence_0> rules) {
    auto [Flag, Tree, Prefix, English] = rules.arguments();
    SyntVar Adverbial, Subject, Predicate;
    SyntListVar Items;
    TextVar V, N, Lead, T1;

    // The subject is translated before the predicate: the predicate's verb reads the number
    // that the subject's translation records.
    rules.rule("a statement") = {
        Tree == sentence(Adverbial, Subject, Predicate),
        get_verb_0(Predicate, V),
        lead(Adverbial, V, Prefix, Lead),
        subject_after(Subject, "", V, Lead, T1),
        get_noun_0("subject", Subject, N),
        predicate_after(Predicate, N, T1, English),
        commit,
    };
    rules.rule("a phrase list") = {
        Tree == phrase_list(Items),
        tran_phrase_list_0(Items, Prefix, English),
    };
}

void define_statement_relations() {
    define_plural_relations();
    define_adverbial_split();
    define_supplied_subject_relations();
    define_verb_phrase_subject_relations();
    define_condition_relations();
}

}  // namespace talmo::generation::bCET0
