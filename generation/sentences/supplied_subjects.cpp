// Dummy and supplied subjects: "these", "it", " we" and " you" for statements that the Chinese
// leaves without one, the bare infinitive of having or causing, and the dummy subjects with a
// sentence adverbial split around them.
#include "generation/driver/lists.h"
#include "generation/phrase_lists/phrase_lists.h"
#include "generation/sentences/statement_steps.h"
#include "generation/sentences/statements.h"
#include "generation/vocabulary.h"

namespace talmo::generation::bCET0 {

// Supplies an English subject for statements that have none and places the sentence adverbial
// around it. The rules are tried in order: the three for a copula without a subject come first and
// hand the tree, now with a dummy subject, to tran_sentence_0 again, where a dummy with 是 and an
// adverbial has a rule of its own. The rule for a bare infinitive splits one statement into two
// clauses and translates them as a phrase list. The general rule comes last, because it asks
// add_we which subject fits the verb and so covers many kinds of predicate.
void add_supplied_subject_rules(Rules<tran_sentence_0> rules) {
    auto [Flag, Tree, Prefix, English] = rules.arguments();
    // Leading and Trailing are the two parts of Adv. Leading is written before the subject and
    // Trailing as the last step, after the predicate, so Adv itself must not be translated as well
    // or its items would appear twice.
    SyntVar Adv, Subj, Pred, Advs, Verbs, Object, InfGroup, InfPhrase, RoleTerm, Leading, Trailing, First;
    // More holds the verb phrases after the first. In the rule for a bare infinitive they move
    // with InfPhrase into the "it" clause, while the first phrase, without its adverbial, stays
    // behind in the "that" clause.
    SyntListVar Attributes, More;
    // T1 to T4 hold the sentence as written so far. Each step takes the text of the step before
    // and binds a longer one, so the order of the calls is the English word order.
    TextVar W, V, VRole, Dummy, SubjectText, SubjectWord, T1, T2, T3, T4;

    // 是一些新的產品: these are some new products.
    rules.rule("these, before a predicative of quantity") = {
        Tree == sentence(Adv, np2s(nil, _), Pred),
        Pred == vp2s(items({phrase(vp_pd(_,
                                         _,
                                         items({predicative(np2s(
                                             items({phrase(noun_phrase(adjs(Attributes, _), _), _)}), _))}),
                                         _),
                                   function("predicator"))}),
                     _),
        get_verb_0(Pred, "是"),
        once({
            member1_item(adj_ph(_, adjective(W)), Attributes),
            replaced_by_dic_0("adjective", W, 'c', nil),
        }),
        add_first_new(noun_property0("these", "j")),
        commit,
        tran_sentence_0(Flag, sentence(Adv, dummy_subject("these"), Pred), Prefix, English),
    };
    // 是一個好主意: it is a good idea.
    rules.rule("it, before the copula") = {
        Tree == sentence(Adv, np2s(nil, _), Pred),
        Pred == vp2s(items({phrase(vp_pd(_, _, _, _), function("predicator"))}), _),
        get_verb_0(Pred, "是"),
        commit,
        tran_sentence_0(Flag, sentence(Adv, dummy_subject("it"), Pred), Prefix, English),
    };
    // 想必是他的錯: it must be his fault.
    rules.rule("it, before must be") = {
        Tree == sentence(Adv, np2s(nil, _), Pred),
        Pred == vp2s(items({phrase(vp1(_, _, _, _), _)}), _),
        get_verb_0(Pred, "想必是"),
        commit,
        tran_sentence_0(Flag, sentence(Adv, dummy_subject("it"), Pred), Prefix, English),
    };
    // 這項政策實施引起了不滿: it caused discontent, that the policy was carried out.
    rules.rule("a bare infinitive of having or causing") = {
        Tree ==
            sentence(Adv,
                     Subj,
                     vp2s(cons(phrase(vp1(Advs,
                                          Verbs,
                                          Object,
                                          adverbial(items({adv(infinitive(conjunction(""), InfGroup), _)}))),
                                      RoleTerm),
                               More),
                          VRole)),
        Subj == np2s(cons<SyntList>(_, _), _),
        InfGroup == vp2s(items({InfPhrase}), _),
        get_verb_0(InfGroup, V),
        member(V, {"具有", "有", "是", "引起", "招致"}),
        commit,
        tran_phrase_list_0(
            {sentence(adverbial(nil), dummy_subject("it"), vp2s(cons(InfPhrase, More), "predicator")),
             comma(","),
             eng("that"),
             sentence(Adv, Subj, vp2s({phrase(vp1(Advs, Verbs, Object, adverbial(nil)), RoleTerm)}, VRole))},
            Prefix,
            English),
    };
    // 在會上是他發言: at the meeting it was he who spoke; the adverbial goes around the dummy.
    rules.rule("a dummy subject with a sentence adverbial") = {
        Tree == sentence(Adv, Subj, Pred),
        Subj == np2s(items({phrase(noun_phrase(_, noun(Dummy)), _)}), _),
        !(Adv == adverbial(nil)),
        member(Dummy, {"there", "it"}),
        get_verb_0(Pred, V),
        member(V, {"存在", "是"}),
        get_first_adverbial(Adv, Leading, Trailing),
        lead(Leading, V, Prefix, T1),
        tran_phrases_0(Subj, "", V, "", T1, T2),
        tran_phrases_0(Pred, Dummy, "", "", T2, T3),
        tran_adverbial_0(Trailing, V, T3, English),
        commit,
    };
    // 收悉來函: we have received your letter.
    rules.rule("a supplied subject") = {
        Tree == sentence(Adv, np2s(nil, _), Pred),
        Pred == vp2s(cons<SyntList>(First, _), _),
        participle_cons(First),
        get_first_adverbial(Adv, Leading, Trailing),
        get_verb_0(Pred, V),
        lead(Leading, V, Prefix, T1),
        add_we(0, Adv, Pred, SubjectText, SubjectWord),
        text_join(T1, SubjectText, T2),
        tran_phrases_0(Pred, SubjectWord, "", "", T2, T3),
        tran_adverbial_0(Trailing, V, T3, English),
        commit,
    };
}

namespace {

// Chooses the subject by the verb of Predicate alone or by verb and phrase type. A rule commits
// once its verb is found in its list, so no later rule can offer a second subject. For 收悉 the
// results are " we" and 我們: the caller joins the first to the sentence and passes the second to
// the predicate as the word to agree with.
void define_add_we() {
    Rules<add_we> rules;
    auto [Flag, Adverbial, Predicate, SubjectText, SubjectWord] = rules.arguments();
    TextVar V;

    // 欣悉: we are glad to learn.
    rules.rule("we, before verbs of a letter's writer") = {
        get_verb_0(Predicate, V),
        member(V, {"欣接", "敬候", "感興趣", "收悉", "得知", "感激不盡", "幸甚", "欣悉", "不勝感激"}),
        commit,
        SubjectText == " we",
        SubjectWord == "我們",
    };
    // The first phrase must be a vp_pd, so 是 or 為 in another kind of phrase goes on to the later
    // rules. The singlee fact for 它 is a side effect besides the two results; it stands after the
    // commit so that it is recorded only when this rule has been chosen.
    rules.rule("it, before a copula") = {
        Predicate == vp2s(cons<SyntList>(phrase(vp_pd(_, _, _, _), _), _), _),
        get_verb_0(Predicate, V),
        member(V, {"是", "為", "系", "乃", "應為", "屬", "至為", "歸"}),
        commit,
        add_last(singlee("它")),
        SubjectText == " it",
        SubjectWord == "它",
    };
    // Unlike the copula rule this one accepts a first phrase of any type, as long as the predicate
    // is not empty; the verb list alone decides.
    rules.rule("it, before verbs of having") = {
        Predicate == vp2s(cons<SyntList>(_, _), _),
        get_verb_0(Predicate, V),
        member(V, {"有助於", "具有", "有", "裝", "有利於"}),
        commit,
        add_last(singlee("它")),
        SubjectText == " it",
        SubjectWord == "它",
    };
    // 來信: you wrote.
    rules.rule("you, before verbs of the reader's letter") = {
        get_verb_0(Predicate, V),
        member(V, {"來函", "來文", "來電", "來信"}),
        commit,
        SubjectText == " you",
        SubjectWord == "你們",
    };
    // Without a test of its own, this rule accepts what the others leave, so it must stay last.
    // Because it succeeds instead of failing, the rule for a supplied subject can still finish a
    // sentence whose verb is in none of the lists.
    rules.rule("no subject") = {SubjectText == "", SubjectWord == ""};
}

void define_subject_helpers() {
    {
        // Clauses with an empty subject are passed over: with a plain adverb, a subjectless clause
        // and a clause with a subject, the third item is taken. The once keeps that choice, so a
        // later clause is not tried if get_noun_0 finds no head noun. Without such a clause the
        // relation fails.
        Rules<logic_subject> rules;
        auto [Adverbial, SubjectWord] = rules.arguments();
        SyntListVar Items;
        SyntVar Subject;
        rules.rule("the first clause with a subject") = {
            Adverbial == adverbial(Items),
            once({
                member1_item(adv(adv_clause(_, _, Subject, _, _), _), Items),
                Subject == np2s(cons<SyntList>(_, _), _),
            }),
            get_noun_0("subject", Subject, SubjectWord),
        };
    }
    {
        // The list is matched whole, so two adverbs fail, and so does a single prepositional
        // phrase or conjunction.
        Rules<null_or_one_adverb> rules;
        auto [Advs] = rules.arguments();
        rules.rule("no adverb") = {Advs == advs(nil)};
        rules.rule("one plain adverb") = {Advs == advs(items({adverb(_)}))};
    }
    {
        // The commit comes before Result is set, so the subjectless case cannot be retried by the
        // next rule and gain a "that".
        Rules<add_that> rules;
        auto [Adverbial, Text, Result] = rules.arguments();
        rules.rule("one clause without a subject") = {
            Adverbial == adverbial(items({adv(adv_clause(_, _, np2s(nil, _), _, _), _)})),
            commit,
            Result == Text,
        };
        // Takes every other adverbial, the empty one included: " we hope" becomes " we hope that".
        rules.rule("that") = {text_join(Text, " that", Result)};
    }
}

}  // namespace

// Defines only the helper relations; the sentence rules above are added separately, through the
// Rules object that add_supplied_subject_rules is given.
void define_supplied_subject_relations() {
    define_add_we();
    define_subject_helpers();
}

}  // namespace talmo::generation::bCET0
