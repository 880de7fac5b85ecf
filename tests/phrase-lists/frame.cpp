// The neighbours of the phrase lists in small forms: a sentence is its adverbial, its subject
// group and its predicate group; a noun-phrase group gives its first head noun, a verb-phrase
// group its first verb phrase's verb group with its adverbs, agreed with the subject, then its
// object or the adjective after be; a passive is " was" and the participle; an attribute
// adjective stands before the head and a 的 attribute after it with " of"; the article is " the"
// when an attribute follows the head and " a" otherwise; the other sentence-level terms are
// marked by their name.
#include "generation/driver/driver.h"
#include "generation/phrase_lists/phrase_lists.h"
#include "generation/vocabulary.h"
#include "generation/word_forms/word_forms.h"
#include "parser/verb_phrases/lists.h"
#include "tests/support/generation_frame.h"

namespace talmo::generation::bCET0 {
namespace {

// Text is threaded through the goals rather than joined at the end: each goal takes the English so
// far as its prefix and yields that prefix with its own words added. A rule that drops its prefix
// therefore loses everything to its left.
void define_sentences() {
    Rules<tran_sentence_0> rules;
    auto [Flag, Tree, Prefix, English] = rules.arguments();
    TextVar N, T0, T1;
    SyntVar Adverbial, Subject, Predicate;
    SyntListVar Items;
    // T0 holds the adverbial, T1 the adverbial and subject, and English the whole sentence.
    // get_noun_0 takes the subject's noun into N, and N goes to the predicate group as its subject
    // word, so it has to be bound before the last goal runs.
    rules.rule("a sentence") = {
        Tree == sentence(Adverbial, Subject, Predicate),
        tran_adverbial_0(Adverbial, "", Prefix, T0),
        get_noun_0("subject", Subject, N),
        tran_phrases_0(Subject, "", "", "", T0, T1),
        tran_phrases_0(Predicate, N, "", "", T1, English),
    };
    // The parts of the tree are matched but not translated, so the marker shows only which shape
    // arrived and with what prefix: a prefix of " then" gives " then s4".
    rules.rule("sentence4") = {Tree == sentence4(_, _, _, _), format_text(English, "%s s4", {Prefix})};
    rules.rule("sentence2") = {Tree == sentence2(_, _, _), format_text(English, "%s s2", {Prefix})};
    rules.rule("sentence3") = {Tree == sentence3(_, _, _, _, _), format_text(English, "%s s3", {Prefix})};
    rules.rule("a phrase list") = {Tree == phrase_list(Items), tran_phrase_list_0(Items, Prefix, English)};
}

// Each block fills one relation, and the blocks call one another through the relations: adverbials
// and predicatives come back to phrase groups or phrase lists. The variables are local to a block,
// so a name such as E or T has no link with the same name in another.
void define_phrases() {
    {
        Rules<tran_phrases_0> rules;
        auto [List, SubjectWord, Verb, Form, Prefix, English] = rules.arguments();
        TextVar N, E, T, A;
        SyntVar Item, Advs, Verbs, Object;
        SyntListVar More;
        // An empty group hands its prefix on unchanged, so a caller can chain groups without
        // testing for emptiness.
        rules.rule("no noun phrase") = {List == np2s(nil, _), English == Prefix};
        // Only the first item is read; further items in the group are matched and left out of the
        // English.
        rules.rule("the first noun phrase") = {
            List == np2s(cons<SyntList>(headed_by(N), _), _),
            get_eng_meaning_0(noun(N), "", "", "", E),
            text_join(Prefix, E, English),
        };
        rules.rule("no verb phrase") = {List == vp2s(nil, _), English == Prefix};
        // The list must open with one item and the conjunction; the item is wrapped as a group of
        // its own and the remainder goes round again with the same subject word. With prefix " he"
        // and the items go, and, eat, T is " he go", E is " he go and", and the second call adds
        // the last verb. The rules below match a first verb phrase whatever follows it, so they
        // would leave out everything from the conjunction on.
        rules.rule("and") = {
            List == vp2s(list({Item, conjunction("and")}, More), _),
            tran_phrases_0(vp2s({Item}, ""), SubjectWord, Verb, Form, Prefix, T),
            format_text(E, "%s and", {T}),
            tran_phrases_0(vp2s(More, ""), SubjectWord, Verb, Form, E, English),
        };
        rules.rule("a verb phrase") = {
            List == vp2s(cons(phrase(vp0(Advs, Verbs, _), _), _), _),
            tran_verbs_0(Advs, Verbs, "vp0", SubjectWord, "", Prefix, English),
        };
        // The object is translated with an empty subject word, since agreement concerns the verb
        // alone, and with T as its prefix so that it lands after the verb.
        rules.rule("a verb phrase with its object") = {
            List == vp2s(cons(phrase(vp1(Advs, Verbs, Object, _), _), _), _),
            tran_verbs_0(Advs, Verbs, "vp1", SubjectWord, "", Prefix, T),
            tran_phrases_0(Object, "", "", "", T, English),
        };
        // The predicative must hold exactly one adjective. Its own adverbs are matched and
        // ignored, while those of the verb phrase go to tran_verbs_0.
        rules.rule("be and an adjective") = {
            List ==
                vp2s(cons(phrase(vp_pd(Advs, Verbs, {predicative(adjs({adj_ph(_, adjective(A))}, _))}, _), _),
                          _),
                     _),
            tran_verbs_0(Advs, Verbs, "vp_pd", SubjectWord, "", Prefix, T),
            get_eng_meaning_0(adjective(A), "", "", "", E),
            text_join(T, E, English),
        };
        // A bare verb group is looked up directly, without tran_verbs_0, so the subject word has
        // no effect on it.
        rules.rule("a verb group") = {
            List == vp2s(cons(verbs(_, N), _), _),
            get_eng_meaning_0(verb(N), "", "", "", E),
            text_join(Prefix, E, English),
        };
    }
    {
        Rules<tran_phrase_0> rules;
        auto [Phrase, SubjectWord, Verb, Form, Prefix, English] = rules.arguments();
        TextVar V, E;

        // The auxiliary is fixed and ignores the subject word. The format has no space before the
        // participle because meanings bring their own leading space: " it" and " seen" give " it
        // was seen".
        rules.rule("a passive") = {
            Phrase == phrase(passive_voice(_, _, verbs(_, V), _), _),
            get_eng_meaning_0(verb(V), "vp1", "", "past_participle", E),
            format_text(English, "%s was%s", {Prefix, E}),
        };
        rules.rule("an infinitive") = {
            Phrase == infinitive(verbs(_, V), _),
            get_eng_meaning_0(verb(V), "", "", "", E),
            format_text(English, "%s to%s", {Prefix, E}),
        };
        // Unlike the vp0 rule for groups, this one asks for the verb with no form and skips the
        // adverbs.
        rules.rule("a verb phrase") = {
            Phrase == phrase(vp0(_, verbs(_, V), _), _),
            get_eng_meaning_0(verb(V), "", "", "", E),
            text_join(Prefix, E, English),
        };
        rules.rule("a participle phrase") = {
            Phrase == participle_np(verb(V), _),
            get_eng_meaning_0(verb(V), "vp1", "", "present_participle", E),
            text_join(Prefix, E, English),
        };
    }
    {
        // N1 and N2 tell the caller where the attribute went: 1 and 0 before the head, 0 and 1
        // after it, 0 and 0 for none. The patterns take at most one attribute.
        Rules<tran_adjs_0> rules;
        auto [Adjs, Kind, HeadWord, HeadEnglish, Tail, English, N1, N2] = rules.arguments();
        TextVar A, M, E, T;
        rules.rule("no attributes") = {
            Adjs == adjs(nil, _),
            format_text(English, "%s%s", {HeadEnglish, Tail}),
            N1 == 0,
            N2 == 0,
        };
        rules.rule("an adjective") = {
            Adjs == adjs({adj_ph(advs1(_), adjective(A))}, _),
            get_eng_meaning_0(adjective(A), "", "", "", E),
            format_text(English, "%s%s%s", {E, HeadEnglish, Tail}),
            N1 == 1,
            N2 == 0,
        };
        // Tail stays last, behind the attribute: head " book", attribute " teacher" and tail "
        // here" give " book of teacher here".
        rules.rule("a 的 attribute") = {
            Adjs == adjs({adj_ph(np2s({headed_by(M)}, _), preposition("的"))}, _),
            get_eng_meaning_0(noun(M), "", "", "", E),
            format_text(English, "%s of%s%s", {HeadEnglish, E, Tail}),
            N1 == 0,
            N2 == 1,
        };
        // The same result for the other tree shape, in which the attribute is an adj_phrase with
        // an empty preposition in front.
        rules.rule("a 的 attribute phrase") = {
            Adjs == adjs({adj_phrase(preposition(""), np2s({headed_by(M)}, _), preposition("的"))}, _),
            get_eng_meaning_0(noun(M), "", "", "", E),
            format_text(English, "%s of%s%s", {HeadEnglish, E, Tail}),
            N1 == 0,
            N2 == 1,
        };
    }
    {
        Rules<add_determiner_0> rules;
        auto [Flag, NounEnglish, Adjs, AttrEnglish, Article] = rules.arguments();
        // The commit is needed because the next rule does not test Flag; without it a flag of 1
        // could also be answered with " a".
        rules.rule("an attribute after the head") = {Flag == 1, commit, Article == " the"};
        rules.rule("any other") = {Article == " a"};
    }
    {
        Rules<tran_predicative_0> rules;
        auto [Pred, Word, Acc, English] = rules.arguments();
        SyntVar Group, Item;
        TextVar E;
        rules.rule("a noun-phrase group") = {Pred == predicative(Group),
                                             tran_phrases_0(Group, "", "", "", Acc, English)};
        // Item is bound to the whole node as well as tested for its kind, because the lookup takes
        // the conjunction node itself and not its word.
        rules.rule("a conjunction") = {
            Pred == Item,
            Item == conjunction(_),
            get_eng_meaning_0(Item, "", "", "", E),
            text_join(Acc, E, English),
        };
        rules.rule("a comma") = {Pred == comma(","), text_join(Acc, ",", English)};
    }
    stand_in::define_adverb_run();
    {
        Rules<tran_adverbial_0> rules;
        auto [Adverbial, Verb, Start, English] = rules.arguments();
        TextVar D, E, More;
        SyntListVar Rest, Inner;
        // This ends the recursion of the two rules below: once the list is used up, the text
        // gathered in Start is the result.
        rules.rule("no adverbials") = {Adverbial == adverbial(nil), English == Start};
        // One adverb is taken off the front and the rest is translated with More as the new start,
        // which keeps the source order. From an empty start, " today" and " quickly" give " today"
        // and then " today quickly". Verb is passed along untouched.
        rules.rule("an adverb") = {
            Adverbial == adverbial(cons(adv(adverb(D), _), Rest)),
            get_eng_meaning_0(adverb(D), "", "", "", E),
            text_join(Start, E, More),
            tran_adverbial_0(adverbial(Rest), Verb, More, English),
        };
        rules.rule("a phrase list") = {
            Adverbial == adverbial(cons(phrase_list(Inner), Rest)),
            tran_phrase_list_0(Inner, Start, More),
            tran_adverbial_0(adverbial(Rest), Verb, More, English),
        };
    }
    stand_in::define_apposition();
}

}  // namespace
}  // namespace talmo::generation::bCET0

// This function stands outside the namespaces, while the two definers above have internal linkage
// and are reached from here. Leaving one out would take away its rules, and the goals that rely on
// them would find no match.
void talmo_define_rules() {
    using namespace talmo::generation;
    stand_in::define_word_forms();
    bCET0::define_sentences();
    bCET0::define_phrases();
    stand_in::define_parser_services();
    bCET0::define_phrase_lists();
    bCET0::define_question_auxiliaries();
}
