// The attributes before a head noun in the phrase-by-phrase analysis: determiners, 的-phrases,
// prepositional attributes, relative clauses, participles and ordinals.
#pragma once

#include "parser/clauses/support.h"
#include "parser/shared_declarations.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP0 {

void define_noun_attributes();

// 湯姆 需要 買書 "Tom has to buy a book", not "Tom need buys book": before a verb phrase a word
// that is both a noun and an auxiliary (需要 "need", 將 "general", 肯 "Ken") is the auxiliary, so
// that the noun before it ends the subject and is no attribute of it.
inline Step auxiliary_noun_before_a_verb_phrase(const Term<Senlist>& words) {
    TextVar Word;
    SenlistVar After;
    return all({
        words == cons(single(Word), After),
        once({is_noun(Word, _)}),
        once({is_auxiliary(Word, _)}),
        vp_begin(After),
    });
}

}  // namespace talmo::parser::bCEP0
