// The neighbours of the noun-phrase rules in small forms: an adjective attribute stands before
// the head, a 的 attribute after it as " of" and its noun; a phrase list gives its phrases' and
// nouns' English, a clause " that", its subject and the subject word in brackets, a statement its
// subject and predicate groups; an active verb phrase gives its verb group; the adverbs before a
// passive verb all move behind it.
#include "generation/driver/lists.h"
#include "generation/noun_phrases/noun_phrases.h"
#include "generation/noun_phrases/phrases.h"
#include "generation/verb_phrases/verb_phrases.h"
#include "generation/vocabulary.h"
#include "generation/word_forms/word_forms.h"
#include "parser/verb_phrases/lists.h"
#include "tests/support/generation_frame.h"

namespace talmo::generation {
namespace {

// Supplies simplified relations for the phrase rules to call, with output short enough to follow
// by hand. English mostly travels as a growing prefix: tran_adverbial_0 hands it to
// tran_phrase_list_0, which hands it on to tran_phrase_0 for a phrase, and the longer text comes
// back. Attributes work from the inside out: tran_adjs_0 recurses to the end of its list, joins
// head and tail there, and puts words around them on the way back. talmo_define_rules brings these
// relations together with define_tran_phrase.
void define_attributes() {
    Rules<tran_adjs_0> rules;
    // N1 and N2 are flags, not counts: N1 becomes 1 for an adjective before the head, N2 for a 的
    // attribute after it. Two adjectives still give N1 as 1.
    auto [Adjs, Kind, HeadWord, HeadEnglish, Tail, English, N1, N2] = rules.arguments();
    TextVar W, E, T, Before, After, Noun;
    SyntListVar Rest;
    SyntVar Modifier;
    IntVar M1, M2;
    rules.rule("no attributes") = {
        Adjs == adjs(nil, _),
        text_join(HeadEnglish, Tail, English),
        N1 == 0,
        N2 == 0,
    };
    // The adverbs in advs1 are matched but not worded. With 新 before a 的 attribute on 學生 and the
    // head " book", the inner call gives " book of student" and this rule " new book of student",
    // with both flags 1.
    rules.rule("an adjective before the head") = {
        Adjs == adjs(cons(adj_ph(advs1(_), adjective(W)), Rest), Modifier),
        once({is_adjective(W, E)}),
        tran_adjs_0(adjs(Rest, Modifier), Kind, HeadWord, HeadEnglish, Tail, T, _, M2),
        format_text(English, " %s%s", {E, T}),
        N1 == 1,
        N2 == M2,
    };
    rules.rule("a bare adjective before the head") = {
        Adjs == adjs(cons(adjective(W), Rest), Modifier),
        once({is_adjective(W, E)}),
        tran_adjs_0(adjs(Rest, Modifier), Kind, HeadWord, HeadEnglish, Tail, T, _, M2),
        format_text(English, " %s%s", {E, T}),
        N1 == 1,
        N2 == M2,
    };
    // The inner call gets an empty tail and the real one is joined last, so that it follows the
    // noun: " book" with the tail " here" gives " book of student here". Of the group before 的,
    // the first noun alone is worded.
    rules.rule("a 的 attribute after the head") = {
        Adjs == adjs(cons(adj_ph(np2s(cons(headed_by(W), _), _), preposition("的")), Rest), Modifier),
        once({is_noun(W, Noun)}),
        tran_adjs_0(adjs(Rest, Modifier), Kind, HeadWord, HeadEnglish, "", Before, M1, _),
        format_text(After, "%s of %s", {Before, Noun}),
        text_join(After, Tail, English),
        N1 == M1,
        N2 == 1,
    };
}

void define_neighbours() {
    {
        // Blocks of their own let the relations use one name for different kinds of variable:
        // Subject is a text in the clause and a tree in the statement.
        Rules<tran_phrase_list_0> rules;
        auto [Items, Acc, English] = rules.arguments();
        TextVar W, E, T;
        SyntListVar Rest;
        rules.rule("no items") = {Items == nil, English == Acc};
        SyntVar Item;
        // Acc goes in as the prefix, so T already contains it and must not be joined to it again.
        rules.rule("a phrase") = {
            Items == cons(Item, Rest),
            Item == phrase(_, _),
            tran_phrase_0(Item, "", "", "", Acc, T),
            tran_phrase_list_0(Rest, T, English),
        };
        rules.rule("a noun") = {
            Items == cons(noun(W), Rest),
            get_eng_meaning_0(noun(W), "", "", "", E),
            text_join(Acc, E, T),
            tran_phrase_list_0(Rest, T, English),
        };
    }
    {
        Rules<tran_sub_clause_0> rules;
        auto [Clause, Kind, Subject, Prefix, English] = rules.arguments();
        TextVar N, E;
        SyntVar Group;
        // The bracket makes the subject word that was passed in visible: 學生 with the subject 他
        // gives " that student [他]".
        rules.rule("a clause") = {
            Clause == sub_clause(_, _, Group, _, _),
            get_noun_0("subject", Group, N),
            get_eng_meaning_0(noun(N), "", "", "", E),
            format_text(English, "%s that%s [%s]", {Prefix, E, Subject}),
        };
    }
    {
        Rules<tran_sentence_0> rules;
        auto [Flag, Tree, Prefix, English] = rules.arguments();
        TextVar T;
        SyntVar Subject, Predicate;
        rules.rule("a statement") = {
            Tree == sentence(_, Subject, Predicate),
            tran_phrases_0(Subject, "", "", "", Prefix, T),
            tran_phrases_0(Predicate, "", "", "", T, English),
        };
    }
    {
        Rules<whether_add_of_0> rules;
        auto [AttrWord, AttrEnglish, HeadWord, Of] = rules.arguments();
        rules.rule("behind the head") = {replaced_by_dic_0("adjective", AttrWord, 'd', nil), Of == ""};
    }
    {
        Rules<is_title_0> rules;
        auto [Word] = rules.arguments();
        rules.rule("a title") = {has_noun_letter(Word, 'o')};
    }
    {
        // On backtracking the list offers its first element, then its second. A list of one gives
        // one answer, an empty list none.
        Rules<first_or_second_0> rules;
        auto [Element, List] = rules.arguments();
        rules.rule("the first") = {List == cons<SyntList>(Element, _)};
        rules.rule("the second") = {List == cons<SyntList>(_, cons<SyntList>(Element, _))};
    }
}

void define_services() {
    stand_in::define_parser_services();
    {
        Rules<tran_adverbial_0> rules;
        auto [Adverbial, Verb, Start, English] = rules.arguments();
        TextVar More;
        SyntListVar Rest, Inner;
        rules.rule("no adverbials") = {Adverbial == adverbial(nil), English == Start};
        // Phrase lists are the one kind of item with a rule here; an adverbial holding anything
        // else makes the relation fail.
        rules.rule("a phrase list") = {
            Adverbial == adverbial(cons(phrase_list(Inner), Rest)),
            tran_phrase_list_0(Inner, Start, More),
            tran_adverbial_0(adverbial(Rest), Verb, More, English),
        };
    }
    {
        // Kept must come back as an empty advs, not unbound, while the whole input goes to Moved.
        Rules<bCET2::get_pre_advs> rules;
        auto [Advs, Kept, Moved] = rules.arguments();
        rules.rule("every item moved") = {Kept == advs(nil), Moved == Advs};
    }
    {
        Rules<bCET2::get_verbs_advs> rules;
        auto [Verbs, Group, VerbAdvs] = rules.arguments();
        rules.rule("nothing moved") = {Group == Verbs, VerbAdvs == advs(nil)};
    }
    stand_in::define_adverb_run();
}

}  // namespace

namespace bCET2 {
// A verb phrase gives its verb group only.
void add_active_phrases(Rules<tran_phrase_0> rules) {
    auto [Phrase, Subject, Verb, Form, Prefix, English] = rules.arguments();
    SyntVar Advs, Verbs;
    // The third part of vp0, its adverbial, is matched but adds nothing to the English.
    rules.rule("a verb phrase") = {
        Phrase == phrase(vp0(Advs, Verbs, _), _),
        tran_verbs_0(Advs, Verbs, "", Subject, Form, Prefix, English),
    };
}
}  // namespace bCET2

}  // namespace talmo::generation

void talmo_define_rules() {
    using namespace talmo::generation;
    stand_in::define_word_forms();
    define_attributes();
    define_neighbours();
    define_services();
    define_tran_phrase();
}
