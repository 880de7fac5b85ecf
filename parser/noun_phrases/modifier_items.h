// The shapes of the modifier items that the rules before a head noun build, and a few step
// sequences that those rules share.
#pragma once

#include "parser/noun_phrases/noun_phrases.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP4 {

// The ASCII double quotation mark, a word of its own in the input.
inline constexpr const char* quote_mark = "\"";

// The personal pronouns: they stand alone as a subject or an indirect object, and never own an
// attribute of the rules with two noun-phrase lists.
inline Term<Strlist> personal_pronouns() { return {"我", "你", "他", "她", "我們", "你們", "他們", "她們"}; }

// An adjective with its degree adverbs: 很 好.
inline Term<Synt> adj_item(const Term<Text>& adj, const Term<SyntList>& advs = nil) {
    return adj_ph(advs1(advs), adjective(adj));
}
// A noun-phrase list of one item, as the object of an attribute.
inline Term<Synt> one_np(const Term<Synt>& item) { return np2s({item}, function("Preposition Object")); }
// A noun phrase inside an attribute.
inline Term<Synt> noun_node(const Term<SyntList>& mods, const Term<Text>& modified,
                            const Term<Text>& noun_word) {
    return phrase(noun_phrase(adjs(mods, modify(modified)), noun(noun_word)), function("Preposition Object"));
}
// A possessive attribute: 公司 的.
inline Term<Synt> of_item(const Term<Synt>& owners) { return adj_ph(owners, preposition("的")); }
// An attribute phrase with its opening and closing words: 對 ... 的.
inline Term<Synt> prep_attribute(const Term<Text>& opening, const Term<Synt>& object,
                                 const Term<Text>& closing) {
    return adj_phrase(preposition(opening), object, preposition(closing));
}
// A relative attribute: 負責 的 人, "the person who is in charge".
inline Term<Synt> relative_item(const Term<Text>& conj, const Term<Synt>& modified, const Term<Synt>& subject,
                                const Term<Synt>& verb_phrase) {
    return adj_ph(sub_clause(conjunction(conj), modified, subject, verb_phrase, preposition("的")), modified);
}

// The groups of the modifier rules by role, in the order they are tried.
void add_adjs_names_and_frames(Rules<adjs_0> rules);
void add_adjs_relatives_and_stops(Rules<adjs_0> rules);
void add_adjs_second_rules(Rules<adjs_0> rules);
void add_adjs_second_rules_continued(Rules<adjs_0> rules);
void add_adjs_last_rules(Rules<adjs_0> rules);

// Text with its first byte in upper case: "mr" gives "Mr". Fails on the empty text.
inline Step capitalised(const Term<Text>& text, const Term<Text>& result) {
    CharVar First, Upper;
    TextVar Tail;
    return all({first_byte(text, First, Tail), upper_byte(Upper, First), first_byte(result, Upper, Tail)});
}

}  // namespace talmo::parser::bCEP4
