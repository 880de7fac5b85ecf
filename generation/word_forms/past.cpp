// The past: the past tense of a verb meaning, the test whether a sentence speaks of the past,
// and the conversion of a structure so that generation writes it in the past.
#include "generation/vocabulary.h"
#include "generation/word_forms/word_forms.h"
#include "parser/verb_phrases/lists.h"

namespace talmo::generation::bCET0 {
namespace {

// The dictionary is asked first, by verb and object, and the spelling of the English last. Once a
// meaning is chosen, the relation calls itself with empty noun and verb, so that only the English
// is left to go by.
void add_past_tense() {
    Rules<get_past_tense_0> rules;
    auto [Noun, Verb, English, Past] = rules.arguments();
    TextVar E, F3, Rest, W, P, First;
    CharVar Letter;
    StrlistVar Words;

    // An entry marked z holds the finished past form. It is returned whatever English the caller
    // passed in, and the commit keeps it from being inflected again.
    rules.rule("a stored past form") = {vt_property(Verb, E, "z", _, _, _, _), commit, Past == E};
    // The meaning that lists the object replaces the English passed in. After the commit no other
    // meaning is tried, even if its past cannot be made.
    rules.rule("the meaning that names the object") = {
        vt_property(Verb, E, _, _, _, _, Words),
        member_0(Noun, Words),
        commit,
        get_past_tense_0("", "", E, Past),
    };
    // No commit: a caller that fails afterwards gets the next letter, the next meaning, then the
    // rules on the English itself.
    rules.rule("a meaning that fits the object") = {
        vt_property(Verb, E, _, _, F3, _, _),
        parser::bCEP5::search_char(F3, Letter),
        has_noun_letter(Noun, Letter),
        get_past_tense_0("", "", E, Past),
    };
    // not want, strikingly resemble, the tide rises: did not want, strikingly resembled, the tide
    // rises, as the speller makes them.
    rules.rule("a meaning that does not begin with its verb") = {
        english_verb_parts(English, _, _, _),
        commit,
        english_past(English, Past),
    };
    // The contractions need rules of their own because the ending belongs on the auxiliary inside
    // them. Both present forms of "do" fall together in "didn't".
    rules.rule("doesn't") = {English == "doesn't", commit, Past == "didn't"};
    rules.rule("don't") = {English == "don't", commit, Past == "didn't"};
    rules.rule("haven't") = {English == " haven't", commit, Past == " hadn't"};
    rules.rule("hasn't") = {English == " hasn't", commit, Past == " hadn't"};
    // The subject is not known here, so the answer is the singular "was". The sentence rules of
    // change_to_past_0 write "were" for a plural subject before it comes to this.
    rules.rule("be") = {first_token(English, "be", Rest), commit, format_text(Past, "%s %s", {"was", Rest})};
    // Only the first word is looked up and the rest is put back after it: "go away" becomes "went"
    // followed by "away". It must precede the spelling rules, which would add a regular ending.
    rules.rule("an irregular past") = {
        first_token(English, W, Rest),
        english_irregular_past(W, P),
        commit,
        format_text(Past, " %s %s", {P, Rest}),
    };
    // look after: looked after.
    rules.rule("the first of several words") = {
        first_token(English, First, Rest),
        first_token(Rest, _, _),
        commit,
        get_past_tense_0("", "", First, P),
        text_join(P, Rest, Past),
    };
    // stay, stop, carry: stayed, stopped, carried; the empty text stays empty.
    rules.rule("a spelled word") = {english_past(English, Past)};
}

// One relation searches a flat list for signs of past time; the other walks a tree down to such
// lists and hands them over.
void add_past_time_test() {
    {
        // The order is the meaning here: the rules that commit and then fail must stay first, or a
        // clock time beside a blocking adverb would already have made the list past. Adverbs occur
        // wrapped in adv or bare, hence the paired rules.
        Rules<past_tense_0> rules;
        auto [Items] = rules.arguments();
        SyntVar Item;
        TextVar W, Token, Ending, V, P;

        // 曾經 ... 以後: an adverb that keeps the list out of the past wins over every marker.
        rules.rule("an adverb against the past") = {
            member1_item(Item, Items),
            Item == adv(adverb(W), _),
            has_adverb_letter(W, 'j'),
            commit,
            fail,
        };
        // The commit before fail is what blocks the list. Without it the failure would only lead
        // on to the rules for past time.
        rules.rule("a bare adverb against the past") = {
            member1_item(Item, Items),
            Item == adverb(W),
            has_adverb_letter(W, 'j'),
            commit,
            fail,
        };
        // One marked adverb anywhere in the list is enough.
        rules.rule("an adverb of past time") = {
            member1_item(Item, Items),
            Item == adv(adverb(W), _),
            has_adverb_letter(W, 'i'),
            commit,
        };
        rules.rule("a bare adverb of past time") = {
            member1_item(Item, Items),
            Item == adverb(W),
            has_adverb_letter(W, 'i'),
            commit,
        };
        // 3時, 10時15分.
        rules.rule("a clock time") = {
            member1_item(Item, Items),
            Item == adv(adverb(W), _),
            first_token(W, Token, _),
            text_int(Token, _),
            member1(Ending, {"時", "分"}),
            cut_suffix_chars(W, Ending, _),
            commit,
        };
        // Both ends are tested. 10時15分 begins with the number 10 and ends in 分, so it counts; 及時
        // ends in 時 but begins with no number.
        rules.rule("a bare clock time") = {
            member1_item(Item, Items),
            Item == adverb(W),
            first_token(W, Token, _),
            text_int(Token, _),
            member1(Ending, {"時", "分"}),
            cut_suffix_chars(W, Ending, _),
            commit,
        };
        // 在 ... 宣布 ... 之後.
        rules.rule("after an announcement") = {
            member1_item(Item, Items),
            Item == adv(adv_clause(conjunction("在"),
                                   _,
                                   _,
                                   vp2s(cons<SyntList>(
                                            phrase(vp1(_, verbs(cons<SyntList>(verb(V), _), _), _, _), _), _),
                                        _),
                                   preposition(P)),
                        _),
            member(P, {"後", "之後"}),
            V == "宣布",
            commit,
        };
    }
    {
        // A sentence is asked through its adverbial and then its first verb phrase; later verb
        // phrases are not looked at. In these descending rules the commit follows the inner test,
        // so a part without a sign of the past lets the next rule ask another part.
        Rules<is_past_0> rules;
        rules.stand_in(StandIn::replaces, "generation/word_forms/feature_tests.native.cpp");
        auto [Tree] = rules.arguments();
        SyntVar A, H, B, D, G, S;
        SyntListVar L;
        TextVar X;
        // A verb group that begins with 將 speaks of the future, whatever its adverbs say.
        auto future = [](Term<Synt> group) { return group == verbs(cons<SyntList>(auxiliary("將"), _), _); };

        rules.rule("the statement's adverbial") = {Tree == sentence(A, _, _), is_past_0(A), commit};
        rules.rule("the statement's first verb phrase") = {
            Tree == sentence(_, _, vp2s(cons<SyntList>(H, _), _)),
            is_past_0(H),
            commit,
        };
        // The same two questions for the four-part sentence, whose adverbial stands second, after
        // the conjunction.
        rules.rule("the question's adverbial") = {Tree == sentence4(_, B, _, _), is_past_0(B), commit};
        rules.rule("the question's first verb phrase") = {
            Tree == sentence4(_, _, _, vp2s(cons<SyntList>(H, _), _)),
            is_past_0(H),
            commit,
        };
        rules.rule("the first verb phrase of a group") = {
            Tree == vp2s(cons<SyntList>(H, _), _), is_past_0(H), commit};
        rules.rule("an adverbial") = {Tree == adverbial(L), past_tense_0(L), commit};
        // This verb makes the structure past by itself, with no adverb of time needed.
        rules.rule("掀開序幕") = {get_verb_0(Tree, "掀開序幕"), commit};
        // Bars the phrase rules below. A sentence with 謝謝 can still be past through its own
        // adverbial, which was asked higher up.
        rules.rule("謝謝") = {get_verb_0(Tree, "謝謝"), commit, fail};
        // The adverbs are asked only if the group does not begin with 將, so an adverb of past time
        // cannot overrule the future.
        rules.rule("the adverbs of a two-object phrase") = {
            Tree == phrase(vp2(D, G, _, _, _), _),
            !future(G),
            is_past_0(D),
            commit,
        };
        rules.rule("the adverbs of a transitive phrase") = {
            Tree == phrase(vp1(D, G, _, _), _),
            !future(G),
            is_past_0(D),
            commit,
        };
        // Looks at the item directly behind the auxiliary, where adverbs may stand inside the verb
        // group. 將 is excluded by name, as in the phrase rules.
        rules.rule("the item after an auxiliary") = {
            Tree == phrase(vp1(_, verbs(list<SyntList>({auxiliary(X), S}, _), _), _, _), _),
            X != "將",
            is_past_0(S),
            commit,
        };
        rules.rule("the adverbs of an intransitive phrase") = {
            Tree == phrase(vp0(D, G, _), _),
            !future(G),
            is_past_0(D),
            commit,
        };
        // Here the descent ends: the adverbs of a phrase are handed over as a list, like those of
        // an adverbial.
        rules.rule("adverbs") = {Tree == advs(L), past_tense_0(L), commit};
    }
}

}  // namespace

// The conversion rules call the tense rules filled here, so the two sets belong together.
void define_past() {
    add_past_tense();
    add_past_time_test();
    define_past_conversion();
}

}  // namespace talmo::generation::bCET0
