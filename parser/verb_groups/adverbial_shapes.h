// Term shapes that the adverbials of the verb group share.
#pragma once

#include "parser/verb_groups/verb_groups.h"

namespace talmo::parser::bCEP4 {

// A verb phrase as the object of a preposition: 為了 [學習 英文] "for learning English".
inline Term<Synt> participle_object(const Term<Synt>& verb_phrase) {
    return preposition_object(participle_np(verb_phrase, function("Preposition Object")));
}
// The noun Noun with the modifiers Mods, in Role.
inline Term<Synt> plain_np(const Term<Text>& noun_word, const Term<SyntList>& mods, const Term<Text>& role) {
    return phrase(noun_phrase(adjs(mods, modify(noun_word)), noun(noun_word)), function(role));
}
// 對 學生 進行 教育: "for that the students are taught"; the noun is the clause's subject.
inline Term<Synt> for_that_clause(const Term<Text>& noun_word, const Term<SyntList>& mods,
                                  const Term<Synt>& verb_phrase) {
    return adv_clause(conjunction("for that"),
                      adverbial(nil),
                      np2s({plain_np(noun_word, mods, "cls_subject")}, function("cls_subject")),
                      verb_phrase,
                      preposition(""));
}
// 會議 前 的 準備: the noun Head2 with Mods, after an attribute "before/after Noun".
inline Term<Synt> before_after_object(const Term<Text>& noun_word, const Term<Text>& position,
                                      const Term<SyntList>& mods, const Term<Text>& head) {
    return preposition_object(phrase(
        noun_phrase(adjs(cons(adj_ph(preposition_object(bare_noun_phrase(noun_word, "Preposition Object")),
                                     preposition(position)),
                              mods),
                         modify(head)),
                    noun(head)),
        function("Preposition Object")));
}

}  // namespace talmo::parser::bCEP4
