// The frame that the verb-phrase rules run in here: small forms of the neighbours they call. A
// verb group is its adverbs and the verb's recorded meaning; a noun-phrase list is the meaning of
// its first head noun; an adverb list gives each adverb's meaning, a prepositional phrase its
// preposition word and its noun; an adjective list the meaning of its first adjective, after
// " more" when the comparison word is 更; the past of a verb group is the verb fact of the head
// followed by 了.
#include "generation/clauses/clauses.h"
#include "generation/driver/lists.h"
#include "generation/noun_phrases/noun_phrases.h"
#include "generation/verb_phrases/verb_phrases.h"
#include "generation/vocabulary.h"
#include "generation/word_forms/word_forms.h"

namespace talmo::generation {
namespace {

// Relations about single words and their groups, which must be defined before define_verb_phrases
// in talmo_define_rules's order. They read the facts that a case records, so a word without its
// fact makes a lookup fail.
void define_word_services() {
    {
        // Looks for the head verb in a bare verb group or inside a vp0 phrase, by a second call on
        // its group. Other trees, a vp1 phrase among them, give the empty word instead of failing.
        // The commits keep that last rule from answering for a tree already recognised.
        Rules<get_verb_0> rules;
        auto [Tree, Verb] = rules.arguments();
        SyntVar Group;
        rules.rule("a verb group") = {Tree == verbs(_, Verb), commit};
        rules.rule("a verb phrase") = {Tree == phrase(vp0(_, Group, _), _), commit, get_verb_0(Group, Verb)};
        rules.rule("anything else") = {Verb == ""};
    }
    {
        // An argument equated with itself, as Role is here, is left open: the role does not
        // influence the answer. An empty list gives the empty word.
        Rules<get_noun_0> rules;
        auto [Role, Tree, Noun] = rules.arguments();
        rules.rule("the first head noun") = {Tree == np2s(cons<SyntList>(headed_by(Noun), _), _), commit};
        rules.rule("none") = {Role == Role, Noun == ""};
    }
    {
        // Succeeds when the letters recorded for the word contain Code. With the letters "de" for
        // 常, the code e is found, while a word without a letters fact fails for every code.
        Rules<replaced_by_dic_0> rules;
        auto [Class, Word, Code, Words] = rules.arguments();
        TextVar F;
        rules.rule("adverb letters") = {
            Class == "adverb", Words == Words, adv_property0(Word, F), find_byte_chars(F, Code, _)};
        rules.rule("noun letters") = {Class == "noun", noun_property0(Word, F), find_byte_chars(F, Code, _)};
        rules.rule("adjective letters") = {
            Class == "adjective", adj_property0(Word, F), find_byte_chars(F, Code, _)};
    }
    {
        // The English comes with a blank in front, so that callers can append it to earlier text
        // directly: 和 gives " and". Nouns have no rule here and fail.
        Rules<get_eng_meaning_0> rules;
        auto [Word, Context, Related, Form, English] = rules.arguments();
        TextVar W, E;
        rules.rule("a conjunction") = {Word == conjunction(W),
                                       Context == Context,
                                       Related == Related,
                                       Form == Form,
                                       is_conj(W, E),
                                       text_join(" ", E, English)};
        rules.rule("a verb") = {Word == verb(W), is_verb(W, E), text_join(" ", E, English)};
        rules.rule("an adverb") = {Word == adverb(W), is_adverb(W, E), text_join(" ", E, English)};
    }
    {
        // Rule order decides the form. The first two rules commit only at their end, so a verb
        // without a 了 fact still reaches the later rules. For 走 with 了 in front of the items the
        // key is 走了, and "went" is written.
        Rules<tran_verbs_0> rules;
        auto [Advs, Verbs, Construction, Subject, Form, Prefix, English] = rules.arguments();
        TextVar H, P, E, K;
        // The past group that change_to_past_0 makes here: 走了 holds the past of 走.
        rules.rule("a past group") = {
            Verbs == verbs(cons<SyntList>(auxiliary("了"), _), H),
            format_text(K, "%s了", {H}),
            tran_advs_0(Advs, "verb", H, Prefix, P),
            is_verb(K, E),
            format_text(English, "%s %s", {P, E}),
            commit,
        };
        // A finite form with no subject word stands out from the root form: "go" gives "gos".
        rules.rule("a finite form without a subject") = {
            Verbs == verbs(_, H),
            Form == "",
            Subject == "",
            tran_advs_0(Advs, "verb", H, Prefix, P),
            is_verb(H, E),
            format_text(English, "%s %ss", {P, E}),
            commit,
        };
        // Reached with a subject or a form name, or when a rule above did not succeed. The
        // recorded meaning is written as it stands, a "~" included: 放 gives " put ~ on", still to
        // be cut at its mark.
        rules.rule("adverbs and the verb") = {
            Verbs == verbs(_, H),
            Construction == Construction,
            Subject == Subject,
            Form == Form,
            tran_advs_0(Advs, "verb", H, Prefix, P),
            is_verb(H, E),
            format_text(English, "%s %s", {P, E}),
        };
    }
    {
        // The noun phrases' own test: an attribute of letter c makes one phrase plural too.
        Rules<bCET2::is_plural> rules;
        // Fails for a single phrase whose first attribute has no letter c, which is how the
        // verb-phrase rules learn that an object is singular.
        auto [Group] = rules.arguments();
        TextVar A;
        // At least two items of any kind match, conjunctions included: 書 和 組 is a list of three.
        rules.rule("two phrases") = {Group == np2s(cons<SyntList>(_, cons<SyntList>(_, _)), _)};
        rules.rule("an attribute of several") = {
            Group ==
                np2s(items({phrase(noun_phrase(adjs(cons<SyntList>(adj_ph(_, adjective(A)), _), _), _), _)}),
                     _),
            replaced_by_dic_0("adjective", A, 'c', nil),
        };
    }
    {
        // Puts 了 at the head of the items and leaves the head verb as it is, which is exactly the
        // shape that the first rule of tran_verbs_0 looks for. A vp1 phrase matches no rule, so
        // the call fails for it.
        Rules<change_to_past_0> rules;
        auto [Tree, Past] = rules.arguments();
        SyntVar A, Adverbial, Role;
        SyntListVar Items;
        TextVar H;
        rules.rule("a verb without an object") = {
            Tree == phrase(vp0(A, verbs(Items, H), Adverbial), Role),
            Past == phrase(vp0(A, verbs(cons(auxiliary("了"), Items), H), Adverbial), Role),
        };
    }
    {
        // The text grows from call to call: Prefix, then T1 with the adverbial, T2 with the
        // subject, and last the predicate. The subject's head noun is fetched before the
        // predicate, which receives it as its Subject. Predicates after the first are not written.
        Rules<tran_sentence_0> rules;
        auto [Flag, Tree, Prefix, English] = rules.arguments();
        SyntVar A, S, X;
        TextVar T1, T2, N;
        rules.rule("adverbial, subject and the first predicate") = {
            Flag == 0,
            Tree == sentence(A, S, vp2s(cons<SyntList>(X, _), _)),
            tran_adverbial_0(A, "", Prefix, T1),
            tran_phrases_0(S, "", "", "", T1, T2),
            get_noun_0("subject", S, N),
            tran_phrase_0(X, N, "", "", T2, English),
        };
    }
    {
        // Removes the first equal item and keeps the order of the rest: [a, b, a] without a is [b,
        // a]. The commit prevents a second answer that drops a later one. No rule takes an empty
        // list, so an absent item means failure.
        Rules<bCET0::delete_> rules;
        auto [List, Item, Rest] = rules.arguments();
        SyntVar Head;
        SyntListVar Tail, Shorter;
        rules.rule("first") = {List == cons(Head, Tail), Head == Item, commit, Rest == Tail};
        rules.rule("later") = {
            List == cons(Head, Tail), bCET0::delete_(Tail, Item, Shorter), Rest == cons(Head, Shorter)};
    }
    {
        Rules<bCET0::add_subject> rules;
        auto [Group, Subject, Verb, Text, Out] = rules.arguments();
        rules.rule("unchanged") = {Group == Group, Subject == Subject, Verb == Verb, Out == Text};
    }
    {
        // The commit keeps an empty adverbial from also reaching the second rule, which would turn
        // "x" into "x,". With " quickly" the result is "x quickly,".
        Rules<app_pre_adv_0> rules;
        auto [Adverbial, Prefix, AdverbialEnglish, Result] = rules.arguments();
        rules.rule("nothing") = {AdverbialEnglish == "", Adverbial == Adverbial, commit, Result == Prefix};
        rules.rule("with a comma") = {format_text(Result, "%s%s,", {Prefix, AdverbialEnglish})};
    }
    {
        // The present after 她, the one singular subject here, gains an s; any other form stays.
        Rules<change_form0_0> rules;
        auto [Word, Form, Subject, English, Result] = rules.arguments();
        // For 她 "buy" becomes "buys". Without the commit the bare "buy" would remain as a second
        // answer through the next rule.
        rules.rule("the present after 她") = {
            Word == verb(_), Form == "", Subject == "她", commit, format_text(Result, "%ss", {English})};
        rules.rule("any other form") = {Word == Word, Form == Form, Subject == Subject, Result == English};
    }
    {
        // Compares the two texts as wholes: "g" meets "g" but not "ge". Facts that are to meet
        // must carry identical letters.
        Rules<bCET3::meetattr> rules;
        auto [Letters, Features] = rules.arguments();
        rules.rule("the same letters") = {Letters == Features};
    }
}

void define_phrase_services() {
    {
        // With an empty list the text so far passes through unchanged. Otherwise the first phrase
        // alone is written, so 書 和 組 adds just " book".
        Rules<tran_phrases_0> rules;
        auto [List, Subject, Verb, Form, Prefix, English] = rules.arguments();
        TextVar N, E;
        rules.rule("no noun phrase") = {
            List == np2s(nil, _), Subject == Subject, Verb == Verb, Form == Form, English == Prefix};
        rules.rule("the first noun phrase") = {
            List == np2s(cons<SyntList>(headed_by(N), _), _),
            is_noun(N, E),
            format_text(English, "%s %s", {Prefix, E}),
        };
    }
    {
        // Walks the list with the text so far in Acc and hands it back at the empty list. One item
        // that no rule can translate fails the whole call.
        Rules<tran_advs_0> rules;
        auto [Advs, Mode, Word, Acc, English] = rules.arguments();
        TextVar W, E, P, More;
        SyntVar NP;
        SyntListVar Rest;
        rules.rule("no adverbs") = {Advs == advs(nil), Mode == Mode, Word == Word, English == Acc};
        rules.rule("an adverb") = {
            Advs == advs(cons(adverb(W), Rest)),
            is_adverb(W, E),
            format_text(More, "%s %s", {Acc, E}),
            tran_advs_0(advs(Rest), Mode, Word, More, English),
        };
        // The preposition is copied as it stands, so cases give it in English: "at" with 天亮 adds "
        // at daybreak".
        rules.rule("a prepositional phrase") = {
            Advs == advs(cons(adv_p(preposition(P), NP, _), Rest)),
            format_text(E, "%s %s", {Acc, P}),
            tran_phrases_0(NP, "", "", "", E, More),
            tran_advs_0(advs(Rest), Mode, Word, More, English),
        };
        // Joined without a blank: "x quickly" becomes "x quickly,".
        rules.rule("a comma") = {
            Advs == advs(cons(comma(W), Rest)),
            text_join(Acc, W, More),
            tran_advs_0(advs(Rest), Mode, Word, More, English),
        };
    }
    {
        Rules<tran_adv_phrase_0> rules;
        auto [Item, Verb, Acc, English] = rules.arguments();
        // Wraps the item in a list of one, so that a single phrase and a list are written by the
        // same rules.
        rules.rule("one phrase") = {tran_advs_0(advs({Item}), "verb", Verb, Acc, English)};
    }
    {
        Rules<tran_adjs_0> rules;
        auto [Adjs, Kind, Head, HeadEnglish, Tail, English, N1, N2] = rules.arguments();
        TextVar W, E;
        // Stands before the plain rule so that 更 is answered with the comparative first. It does
        // not commit, so the plain adjective remains as a second answer.
        rules.rule("a comparative") = {
            Adjs == adjs(cons<SyntList>(adj_ph(_, adjective(W)), _), _),
            Head == "更",
            Kind == Kind,
            HeadEnglish == HeadEnglish,
            Tail == Tail,
            is_adjective(W, E),
            format_text(English, " more %s", {E}),
            N1 == 0,
            N2 == 0,
        };
        rules.rule("an adjective") = {
            Adjs == adjs(cons<SyntList>(adj_ph(_, adjective(W)), _), _),
            is_adjective(W, E),
            text_join(" ", E, English),
            N1 == 0,
            N2 == 0,
        };
    }
    // The frame's noun phrase and the verb phrases under test share this one relation. Its noun
    // rule comes first and does not match a verb phrase.
    Rules<tran_phrase_0> rules;
    auto [Phrase, Subject, Verb, Form, Prefix, English] = rules.arguments();
    TextVar N, E;
    rules.rule("a noun phrase") = {
        Phrase == headed_by(N),
        Subject == Subject,
        Verb == Verb,
        Form == Form,
        is_noun(N, E),
        format_text(English, "%s %s", {Prefix, E}),
    };
    // Adds the active verb phrases' rules to the relation begun above; they in turn call the
    // services defined in this frame.
    bCET2::add_active_phrases(rules);
}

}  // namespace
}  // namespace talmo::generation

// Joins the frame with the real rules of lists, verb phrases, adverbial clauses and sub-clauses.
// The two sides call each other: tran_sentence_0 here uses tran_adverbial_0, which this frame does
// not define.
void talmo_define_rules() {
    using namespace talmo::generation;
    bCET0::define_lists();
    define_word_services();
    define_phrase_services();
    bCET2::define_verb_phrases();
    bCET1::define_adverbial_clauses();
    bCET0::define_sub_clauses();
}
