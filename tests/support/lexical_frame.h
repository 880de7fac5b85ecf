// Pieces of the frames that run sentence formation on a program of its own: segmentation in its
// smallest form.
#pragma once

#include "lexical/segmentation/segmentation.h"

namespace talmo::lexical::stand_in {

/// (Keys, Word): the keys joined into one text.
inline constexpr Relation<In<Strlist>, Out<Text>> joined_keys{"joined_keys"};

// lexical: the keys joined are one word, recorded as segmentation records it.
inline void define_lexical() {
    {
        Rules<lexical> rules;
        auto [Keys, Previous, Words] = rules.arguments();
        TextVar Word;
        rules.rule("one word") = {
            Previous == "",
            joined_keys(Keys, Word),
            add_last(is_word(Word, 0)),
            Words == cons<Strlist>(Word, nil),
        };
    }
    Rules<joined_keys> rules;
    auto [Keys, Word] = rules.arguments();
    TextVar Key, More;
    StrlistVar After;
    rules.rule("none") = {Keys == nil, Word == ""};
    rules.rule("more") = {Keys == cons(Key, After), joined_keys(After, More), text_join(Key, More, Word)};
}

}  // namespace talmo::lexical::stand_in
