// The neighbours of the statement rules in small forms: a group is its items one after the
// other; a noun phrase is its head's English, made plural by the role "plural" or the subject
// word " and other", kept by the letter j and otherwise recorded as singular; a verb phrase is
// its verb group (the real one) with its object, predicatives and adverbial; an adverbial is its
// items; a phrase list is its items with a blank before each English text.
#include "generation/clauses/clauses.h"
#include "generation/driver/driver.h"
#include "generation/phrase_lists/phrase_lists.h"
#include "generation/sentences/statements.h"
#include "generation/vocabulary.h"
#include "generation/word_forms/word_forms.h"
#include "parser/verb_phrases/lists.h"
#include "tests/support/generation_frame.h"

namespace talmo::generation::bCET0 {
namespace {

/// (Items, Subject, Verb, Form, Prefix, English): the items of a group in order.
inline constexpr Relation<In<SyntList>, In<Text>, In<Text>, In<Text>, In<Text>, Out<Text>> frame_items{
    "frame_items", bCET0};
/// (Noun, Role, Subject, English, Result): the number of a head noun.
inline constexpr Relation<In<Text>, In<Text>, In<Text>, In<Text>, Out<Text>> frame_number{"frame_number",
                                                                                          bCET0};
/// (Predicatives, Prefix, English): the complements of a copula.
inline constexpr Relation<In<SyntList>, In<Text>, Out<Text>> frame_predicatives{"frame_predicatives", bCET0};

// Rules of a relation are tried in the order written, and commit drops the later ones for that
// call. Text is threaded through: each step takes the English so far as its prefix and hands on a
// longer one, so a step that fails leaves no half-built text behind.
void define_groups() {
    {
        // np2s and vp2s are treated alike: the second field is ignored and the items are walked
        // with the same subject word, verb and form.
        Rules<tran_phrases_0> rules;
        auto [List, SubjectWord, Verb, Form, Prefix, English] = rules.arguments();
        SyntListVar Items;
        rules.rule("a noun-phrase group") = {List == np2s(Items, _),
                                             frame_items(Items, SubjectWord, Verb, Form, Prefix, English)};
        rules.rule("a verb-phrase group") = {List == vp2s(Items, _),
                                             frame_items(Items, SubjectWord, Verb, Form, Prefix, English)};
    }
    {
        Rules<frame_items> rules;
        auto [Items, SubjectWord, Verb, Form, Prefix, English] = rules.arguments();
        SyntListVar Rest, Inner;
        SyntVar Item, First;
        TextVar C, E, T, More;
        // When the items run out, Prefix already holds the whole text, so an empty group gives its
        // Prefix back unchanged.
        rules.rule("the end") = {Items == nil, commit, English == Prefix};
        rules.rule("a comma") = {
            Items == cons(comma(C), Rest),
            commit,
            text_join(Prefix, C, More),
            frame_items(Rest, SubjectWord, Verb, Form, More, English),
        };
        // The commit stands before the lookup, so a conjunction without an English meaning makes
        // the group fail instead of being tried as a constituent.
        rules.rule("a conjunction") = {
            Items == cons(conjunction(C), Rest),
            commit,
            get_eng_meaning_0(conjunction(C), "", "", "", E),
            text_join(Prefix, E, More),
            frame_items(Rest, SubjectWord, Verb, Form, More, English),
        };
        // Only the first item of the list is given the subject word, verb and form; the others go
        // through tran_phrase_list_0, which has no such arguments. An empty phrase_list does not
        // match here and falls through to the last rule.
        rules.rule("a phrase list") = {
            Items == cons(phrase_list(cons(First, Inner)), Rest),
            commit,
            tran_phrase_0(First, SubjectWord, Verb, Form, Prefix, T),
            tran_phrase_list_0(Inner, T, More),
            frame_items(Rest, SubjectWord, Verb, Form, More, English),
        };
        // Form is passed to each item alike, so in a group of verb phrase, conjunction, verb
        // phrase both verbs are asked for the same form.
        rules.rule("a constituent") = {
            Items == cons(Item, Rest),
            tran_phrase_0(Item, SubjectWord, Verb, Form, Prefix, More),
            frame_items(Rest, SubjectWord, Verb, Form, More, English),
        };
    }
    {
        // A plural asked for by the role or the subject word is settled first, so it neither looks
        // at the noun's letter nor adds a singlee fact. A noun with the letter j in the role
        // "plural" therefore still goes through change_form0_0.
        Rules<frame_number> rules;
        auto [Noun, Role, SubjectWord, English, Result] = rules.arguments();
        rules.rule("the role plural") = {
            Role == "plural", commit, change_form0_0(noun(Noun), "plural", "", English, Result)};
        // The leading blank belongs to the match: "and other" without it would not select this
        // rule.
        rules.rule("and other") = {
            SubjectWord == " and other",
            commit,
            change_form0_0(noun(Noun), "plural", "", English, Result),
        };
        rules.rule("plural by its letter") = {has_noun_letter(Noun, 'j'), commit, Result == English};
        // Has to stand before "singular", which adds the fact without checking: a noun met twice
        // is then recorded once.
        rules.rule("recorded already") = {singlee(Noun), commit, Result == English};
        rules.rule("singular") = {add_last(singlee(Noun)), Result == English};
    }
}

// The shape of Phrase picks the rule. Since commit follows the match directly, a later step that
// fails makes the whole phrase fail rather than letting another rule try it. Verb is handed on
// only by the participle rule; the others leave it unused.
void define_phrase() {
    Rules<tran_phrase_0> rules;
    auto [Phrase, SubjectWord, Verb, Form, Prefix, English] = rules.arguments();
    SyntVar Advs, Verbs, After, Object, X, Group, Comp;
    SyntListVar Preds, Items;
    TextVar N, Role, E, E2, T, T2, A;

    // The modifiers in the first field are left out of the English. Number is settled on the bare
    // meaning, before it is joined to the prefix.
    rules.rule("a noun phrase") = {
        Phrase == phrase(noun_phrase(_, noun(N)), function(Role)),
        commit,
        get_eng_meaning_0(noun(N), "", "", "", E),
        frame_number(N, Role, SubjectWord, E, E2),
        text_join(Prefix, E2, English),
    };
    rules.rule("an intransitive verb phrase") = {
        Phrase == phrase(vp0(Advs, Verbs, After), _),
        commit,
        tran_verbs_0(Advs, Verbs, "vp0", SubjectWord, Form, Prefix, T),
        tran_adverbial_0(After, "", T, English),
    };
    // The object is translated with an empty subject word, so a subject of " and other" cannot
    // make it plural; its number comes from its own role, letter or singlee fact.
    rules.rule("a transitive verb phrase") = {
        Phrase == phrase(vp1(Advs, Verbs, Object, After), _),
        commit,
        tran_verbs_0(Advs, Verbs, "vp1", SubjectWord, Form, Prefix, T),
        tran_phrases_0(Object, "", "", "", T, T2),
        tran_adverbial_0(After, "", T2, English),
    };
    rules.rule("a copula") = {
        Phrase == phrase(vp_pd(Advs, Verbs, Preds, After), _),
        commit,
        tran_verbs_0(Advs, Verbs, "vp_pd", SubjectWord, Form, Prefix, T),
        frame_predicatives(Preds, T, T2),
        tran_adverbial_0(After, "", T2, English),
    };
    // The test on Comp stands before the commit, so a complement that is not a phrase can still
    // reach the adjective rule below. Form goes to the causative verb alone; the complement's verb
    // is asked for in "root" whatever Form is.
    rules.rule("a causative with a verb phrase") = {
        Phrase == phrase(vp_oc(Advs, Verbs, Object, complex_object(Comp)), _),
        Comp == phrase(_, _),
        commit,
        tran_verbs_0(Advs, Verbs, "vp_oc", SubjectWord, Form, Prefix, T),
        tran_phrases_0(Object, "", "", "", T, T2),
        tran_phrase_0(Comp, "", "", "root", T2, English),
    };
    // Only the first adjective of the complement is read; its adverbs and any further adjectives
    // are ignored.
    rules.rule("a causative with an adjective") = {
        Phrase ==
            phrase(
                vp_oc(
                    Advs, Verbs, Object, complex_object(adjs(cons<SyntList>(adj_ph(_, adjective(A)), _), _))),
                _),
        commit,
        tran_verbs_0(Advs, Verbs, "vp_oc", SubjectWord, Form, Prefix, T),
        tran_phrases_0(Object, "", "", "", T, T2),
        get_eng_meaning_0(adjective(A), "", "", "", E),
        text_join(T2, E, English),
    };
    // The caller's Form is replaced here, while the subject word and verb still pass down to the
    // inner phrase.
    rules.rule("a participle phrase") = {
        Phrase == participle_np(X, _),
        commit,
        tran_phrase_0(X, SubjectWord, Verb, "present_participle", Prefix, English),
    };
    // " to" is joined once, ahead of the whole group, so two verb phrases linked by a conjunction
    // share it, both in "root".
    rules.rule("an infinitive") = {
        Phrase == infinitive(Group, _),
        commit,
        text_join(Prefix, " to", T),
        tran_phrases_0(Group, "", "", "root", T, English),
    };
    rules.rule("a phrase list") = {Phrase == phrase(phrase_list(Items), _),
                                   tran_phrase_list_0(Items, Prefix, English)};

    // The copula rule calls this relation with the text of its verb group as Acc, and each
    // predicative is appended in turn until the list is empty.
    Rules<frame_predicatives> predicatives;
    auto [List, Acc, Result] = predicatives.arguments();
    SyntListVar Rest;
    SyntVar G;
    TextVar More, AE, W;
    predicatives.rule("none") = {List == nil, Result == Acc};
    // Must come before "a group", because an adjs term is neither of the two group shapes that
    // tran_phrases_0 takes here.
    predicatives.rule("an adjective") = {
        List == cons(predicative(adjs(cons<SyntList>(adj_ph(_, adjective(W)), _), _)), Rest),
        commit,
        get_eng_meaning_0(adjective(W), "", "", "", AE),
        text_join(Acc, AE, More),
        frame_predicatives(Rest, More, Result),
    };
    predicatives.rule("a group") = {
        List == cons(predicative(G), Rest),
        tran_phrases_0(G, "", "", "", Acc, More),
        frame_predicatives(Rest, More, Result),
    };
}

void define_adverbials() {
    {
        // Each rule takes the first item off the list and wraps the rest in adverbial() again,
        // since the relation expects a whole adverbial. There are no commits, but the patterns
        // exclude one another, so backtracking only reopens steps inside the matching rule. An
        // item of any other shape makes the adverbial fail.
        Rules<tran_adverbial_0> rules;
        auto [Adverbial, Verb, Start, English] = rules.arguments();
        TextVar D, E, P, C, More, T;
        SyntVar Obj, A, S, Pr;
        SyntListVar Rest, Inner;
        rules.rule("no adverbials") = {Adverbial == adverbial(nil), English == Start};
        rules.rule("an adverb") = {
            Adverbial == adverbial(cons(adv(adverb(D), _), Rest)),
            get_eng_meaning_0(adverb(D), "", "", "", E),
            text_join(Start, E, More),
            tran_adverbial_0(adverbial(Rest), Verb, More, English),
        };
        rules.rule("a comma") = {
            Adverbial == adverbial(cons(comma(C), Rest)),
            text_join(Start, C, More),
            tran_adverbial_0(adverbial(Rest), Verb, More, English),
        };
        rules.rule("a prepositional phrase") = {
            Adverbial == adverbial(cons(adv(adv_p(preposition(P), Obj, _), _), Rest)),
            get_eng_meaning_0(preposition(P), "", "", "", E),
            text_join(Start, E, T),
            tran_phrases_0(Obj, "", "", "", T, More),
            tran_adverbial_0(adverbial(Rest), Verb, More, English),
        };
        // The clause's adverbial, subject and predicate are rebuilt as a sentence and sent back to
        // tran_sentence_0, so a clause inside a statement runs through the same rules as the
        // statement itself.
        rules.rule("an adverbial clause") = {
            Adverbial == adverbial(cons(adv(adv_clause(conjunction(C), A, S, Pr, _), _), Rest)),
            get_eng_meaning_0(conjunction(C), "", "", "", E),
            text_join(Start, E, T),
            tran_sentence_0(1, sentence(A, S, Pr), T, More),
            tran_adverbial_0(adverbial(Rest), Verb, More, English),
        };
    }
    stand_in::define_adverb_run();
}

void define_lists_and_tests() {
    {
        // Kinds of item that have a relation of their own are picked out first, each with a
        // commit; whatever is left goes to tran_phrase_0 in the last rule.
        Rules<tran_phrase_list_0> rules;
        auto [Items, Prefix, English] = rules.arguments();
        TextVar T, More, C;
        SyntListVar Rest;
        SyntVar Item;
        rules.rule("the end") = {Items == nil, commit, English == Prefix};
        // The blank comes from the format: Prefix "sit," and text "OK" give "sit, OK". With an
        // empty Prefix the result starts with a blank.
        rules.rule("an English text") = {
            Items == cons(eng(T), Rest),
            commit,
            format_text(More, "%s %s", {Prefix, T}),
            tran_phrase_list_0(Rest, More, English),
        };
        rules.rule("a comma") = {
            Items == cons(comma(C), Rest),
            commit,
            text_join(Prefix, C, More),
            tran_phrase_list_0(Rest, More, English),
        };
        rules.rule("a statement") = {
            Items == cons(Item, Rest),
            Item == sentence(_, _, _),
            commit,
            tran_sentence_0(1, Item, Prefix, More),
            tran_phrase_list_0(Rest, More, English),
        };
        rules.rule("an adverbial") = {
            Items == cons(Item, Rest),
            Item == adverbial(_),
            commit,
            tran_adverbial_0(Item, "", Prefix, More),
            tran_phrase_list_0(Rest, More, English),
        };
        rules.rule("a group") = {
            Items == cons(Item, Rest),
            Item == np2s(_, _),
            commit,
            tran_phrases_0(Item, "", "", "", Prefix, More),
            tran_phrase_list_0(Rest, More, English),
        };
        // A bare noun skips frame_number, so it is never made plural here and adds no singlee
        // fact.
        rules.rule("a word") = {
            Items == cons(Item, Rest),
            Item == noun(_),
            commit,
            get_eng_meaning_0(Item, "", "", "", T),
            text_join(Prefix, T, More),
            tran_phrase_list_0(Rest, More, English),
        };
        rules.rule("a constituent") = {
            Items == cons(Item, Rest),
            tran_phrase_0(Item, "", "", "", Prefix, More),
            tran_phrase_list_0(Rest, More, English),
        };
    }
    stand_in::define_apposition();
    {
        // Without the commit, an empty adverbial would also get "," as a second answer on
        // backtracking.
        Rules<whether_add_comma> rules;
        auto [Adverbial, Comma] = rules.arguments();
        rules.rule("none") = {Adverbial == adverbial(nil), commit, Comma == ""};
        rules.rule("a comma") = {Comma == ","};
    }
    {
        // With no commit, an unbound Element is given the first item and then, on backtracking,
        // the second. A list of one item gives one answer and an empty list none.
        Rules<first_or_second_0> rules;
        auto [Element, List] = rules.arguments();
        rules.rule("the first") = {List == cons<SyntList>(Element, _)};
        rules.rule("the second") = {List == cons<SyntList>(_, cons<SyntList>(Element, _))};
    }
    {
        // A negative test: a match commits and then fails, and the commit is what stops
        // "otherwise" from succeeding after it. Only the first predicative and the first item of
        // its group are looked at, so a participle further along still passes.
        Rules<participle_cons> rules;
        auto [Phrase] = rules.arguments();
        rules.rule("a participle predicative") = {
            Phrase ==
                phrase(vp_pd(_,
                             _,
                             cons<SyntList>(predicative(np2s(cons<SyntList>(participle_np(_, _), _), _)), _),
                             _),
                       _),
            commit,
            fail,
        };
        rules.rule("otherwise") = {};
    }
}

}  // namespace

void define_frame() {
    define_groups();
    define_phrase();
    define_adverbials();
    define_lists_and_tests();
    stand_in::define_parser_services();
}

}  // namespace talmo::generation::bCET0

void talmo_define_rules() {
    using namespace talmo::generation;
    stand_in::define_word_forms();
    bCET0::define_sentence_assembly();
    bCET0::define_question_auxiliaries();
    {
        // One Rules object is handed to all the add_ functions, so their rules form a single
        // relation in the order of these calls. Moving a call changes which rule gets the first
        // try at a sentence; the general statements come last so that the special patterns are
        // tried before them.
        talmo::notation::Rules<tran_sentence_0> rules;
        bCET0::add_question_rules(rules);
        bCET0::add_plural_agreement_rules(rules);
        bCET0::add_existential_rules(rules);
        bCET0::add_infinitive_subject_rules(rules);
        bCET0::add_supplied_subject_rules(rules);
        bCET0::add_verb_phrase_subject_rules(rules);
        bCET0::add_reordered_condition_rules(rules);
        bCET0::add_special_subject_rules(rules);
        bCET0::add_past_and_apposition_rules(rules);
        bCET0::add_parenthesised_subject_rules(rules);
        bCET0::add_general_statement_rules(rules);
    }
    bCET0::define_statement_relations();
    bCET0::define_frame();
}
