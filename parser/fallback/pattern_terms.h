// Term shapes that the fallback sentence patterns build again and again.
#pragma once

#include <initializer_list>

#include "parser/vocabulary.h"

namespace talmo::parser {

// 新 書 as a noun phrase: phrase(noun_phrase(adjs(Mods, modify(N)), noun(N)), function(Role)).
inline Term<Synt> np_of(const Term<Text>& noun_word, const Term<SyntList>& mods, const Term<Text>& role) {
    return phrase(noun_phrase(adjs(mods, modify(noun_word)), noun(noun_word)), function(role));
}
// A list of one such noun phrase, in the same role.
inline Term<Synt> nps_of(const Term<Text>& noun_word, const Term<SyntList>& mods, const Term<Text>& role) {
    return np2s({np_of(noun_word, mods, role)}, function(role));
}
// One item standing alone in a role list: np2s([X], function(Role)).
inline Term<Synt> in_role(const Term<Synt>& item, const Term<Text>& role) {
    return np2s({item}, function(role));
}
// One adverbial item attached to Target: adverbial([adv(X, modify(Target))]).
inline Term<Synt> advl(const Term<Synt>& item, const Term<Text>& target) {
    return adverbial({adv(item, modify(target))});
}
// An adjective with its degree adverbs: 很 好.
inline Term<Synt> adj_of(const Term<SyntList>& advs_list, const Term<Text>& adjective_word) {
    return adj_ph(advs1(advs_list), adjective(adjective_word));
}
// A verb-phrase list of one verb phrase as the predicator.
inline Term<Synt> pred(const Term<Synt>& vp) { return vp2s({vp}, "predicator"); }
// A copula verb phrase: 是 with one predicative and its adverbials.
inline Term<Synt> copula_vp(const Term<SyntList>& advs_list, const Term<Synt>& predicative_item,
                            const Term<Synt>& adverbials) {
    return phrase(vp_pd(advs(advs_list), copula_verbs(), {predicative(predicative_item)}, adverbials),
                  function("predicator"));
}
// A sentence without adverbials of its own.
inline Term<Synt> statement(const Term<Synt>& subject, const Term<Synt>& verb_phrases) {
    return sentence(adverbial(nil), subject, verb_phrases);
}

}  // namespace talmo::parser
