// The frame that the attribute and adverb rules run in here: their own rules, the word forms and
// small forms of the neighbours they call. A noun-phrase group gives the English of its head
// nouns joined by the English of the conjunctions between them; a verb phrase gives its verb in
// the form asked for; a relative clause is " that" and its verb; an adverbial gives its adverbs;
// a phrase list its eng texts.
#include "generation/adverbials/adverbials.h"
#include "generation/attributes/attributes.h"
#include "generation/driver/driver.h"
#include "generation/vocabulary.h"
#include "generation/word_forms/word_forms.h"
#include "parser/verb_phrases/lists.h"
#include "tests/support/generation_frame.h"

namespace talmo::generation::bCET0 {
namespace {

// Each block writes the rules of one relation. Most of these relations build their English by
// threading text: what has been said so far comes in as the prefix, a rule adds its own part, and
// the longer text goes on to the next call.
void define_phrases() {
    {
        Rules<tran_phrases_0> rules;
        auto [List, SubjectWord, Verb, Form, Prefix, English] = rules.arguments();
        TextVar N, E, T;
        SyntVar Item, Role, Advs, Verbs;
        SyntListVar More;
        // The end of the recursion: with no items left, the gathered prefix is the answer,
        // whatever the role.
        rules.rule("no noun phrase") = {List == np2s(nil, _), English == Prefix};
        // T becomes the prefix of the next call, so the words keep the order of the list. For a
        // noun, a conjunction and a noun, this rule runs, then the conjunction rule, then this one
        // again, and the empty list closes the text.
        rules.rule("a noun phrase and more") = {
            List == np2s(cons<SyntList>(headed_by(N), More), Role),
            get_eng_meaning_0(noun(N), "", "", "", E),
            text_join(Prefix, E, T),
            tran_phrases_0(np2s(More, Role), SubjectWord, Verb, Form, T, English),
        };
        rules.rule("a conjunction and more") = {
            List == np2s(cons(Item, More), Role),
            Item == conjunction(_),
            get_eng_meaning_0(Item, "", "", "", E),
            text_join(Prefix, E, T),
            tran_phrases_0(np2s(More, Role), SubjectWord, Verb, Form, T, English),
        };
        // There is no recursion here: the participle's English ends the group, and items after it
        // are not read.
        rules.rule("a participle phrase") = {
            List == np2s(cons(Item, _), _),
            Item == participle_np(_, _),
            tran_phrase_0(Item, "", "", "", Prefix, English),
        };
        // The vp0's third part and later verb phrases are ignored.
        rules.rule("the first verb phrase") = {
            List == vp2s(cons<SyntList>(phrase(vp0(Advs, Verbs, _), _), _), _),
            tran_verbs_0(Advs, Verbs, "vp0", SubjectWord, Form, Prefix, English),
        };
    }
    {
        Rules<tran_phrase_0> rules;
        auto [Phrase, SubjectWord, Verb, Form, Prefix, English] = rules.arguments();
        TextVar V, E;
        SyntVar Advs, Verbs;
        // This is the same call that tran_phrases_0 makes for the first phrase of a vp2s, so a
        // verb phrase reads alike alone or in a group.
        rules.rule("a verb phrase") = {
            Phrase == phrase(vp0(Advs, Verbs, _), _),
            tran_verbs_0(Advs, Verbs, "vp0", SubjectWord, Form, Prefix, English),
        };
        // The form asked for by the caller is not looked at; the present participle is fixed.
        rules.rule("a participle phrase") = {
            Phrase == participle_np(verb(V), _),
            get_eng_meaning_0(verb(V), "vp1", "", "present_participle", E),
            text_join(Prefix, E, English),
        };
        // The two relations call each other, but a participle sent here from a group matches the
        // rule above and not this one, so the calls end.
        rules.rule("a noun-phrase group") = {
            Phrase == np2s(_, _),
            tran_phrases_0(Phrase, SubjectWord, Verb, Form, Prefix, English),
        };
    }
    {
        Rules<tran_sub_clause_0> rules;
        auto [Clause, Kind, SubjectWord, Prefix, English] = rules.arguments();
        TextVar V, E;
        // The format has no space between "that" and the verb, so any gap has to come from E
        // itself.
        rules.rule("that and the verb") = {
            Clause == sub_clause(_, _, _, phrase(vp0(_, verbs(_, V), _), _), _),
            get_eng_meaning_0(verb(V), "", "", "", E),
            format_text(English, "%s that%s", {Prefix, E}),
        };
    }
    {
        Rules<tran_adverbial_0> rules;
        auto [Adverbial, Verb, Start, English] = rules.arguments();
        TextVar D, E, More;
        SyntListVar Rest;
        rules.rule("no adverbials") = {Adverbial == adverbial(nil), English == Start};
        // Only a plain adverb matches. An adverbial holding another kind of item fits neither
        // rule, and the relation fails.
        rules.rule("an adverb") = {
            Adverbial == adverbial(cons(adv(adverb(D), _), Rest)),
            get_eng_meaning_0(adverb(D), "", "", "", E),
            text_join(Start, E, More),
            tran_adverbial_0(adverbial(Rest), Verb, More, English),
        };
    }
    {
        Rules<tran_phrase_list_0> rules;
        auto [Items, Prefix, English] = rules.arguments();
        TextVar T, More;
        SyntListVar Rest;
        rules.rule("the end") = {Items == nil, English == Prefix};
        // The format puts a space before each text, even the first: an empty prefix with the texts
        // "a" and "b" gives " a b".
        rules.rule("an English text") = {
            Items == cons(eng(T), Rest),
            format_text(More, "%s %s", {Prefix, T}),
            tran_phrase_list_0(Rest, More, English),
        };
    }
    stand_in::define_apposition();
}

}  // namespace
}  // namespace talmo::generation::bCET0

void talmo_define_rules() {
    using namespace talmo::generation;
    stand_in::define_word_forms();
    bCET0::define_sentence_assembly();
    bCET0::define_question_auxiliaries();
    {
        // This group is opened here and handed over, since add_question_rules adds to a group it
        // is given.
        talmo::notation::Rules<tran_sentence_0> rules;
        bCET0::add_question_rules(rules);
    }
    bCET0::define_phrases();
    stand_in::define_parser_services();
    bCET1::define_attributes();
    bCET1::define_adverbials();
}
