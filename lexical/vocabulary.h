// Step sequences and term shapes that many rules of the lexical stage share.
#pragma once

#include "engine/notation/builtins.h"
#include "engine/notation/notation.h"
#include "generation/global_relations.h"
#include "lexical/module.h"

namespace talmo::lexical {

using namespace notation;

// 老師 has the noun letter u (a person): one of its noun feature strings holds the letter.
inline Step has_noun_letter(const Term<Text>& word, const Term<Char>& letter) {
    return generation::replaced_by_dic_0("noun", word, letter, nil);
}
// 王 has the void letter N (a surname).
inline Step has_void_letter(const Term<Text>& word, const Term<Char>& letter) {
    return generation::replaced_by_dic_0("void", word, letter, nil);
}

// Byte for byte, at the end or at the head of the text.
inline Step ends_with(const Term<Text>& text, const Term<Text>& suffix) { return text_join(_, suffix, text); }
inline Step begins_with(const Term<Text>& text, const Term<Text>& prefix) {
    return text_join(prefix, _, text);
}

// The last two bytes of the text are one of the two-byte characters: 教育廳 ends with one of
// 廳 處 局.
inline Step ends_with_one_of(const Term<Text>& text, const Term<Strlist>& characters) {
    IntVar Length, Cut;
    TextVar Last;
    return all({
        text_length(text, Length),
        Cut == Length - 2,
        first_bytes(Cut, text, _, Last),
        in_list(Last, characters),
    });
}

// A mark of a meaning's context: Mark stands, as a character of its own, in the letter fields of
// Context, after its word-list groups. The groups hold Chinese words, whose second bytes may look
// like marks: 回 (A6 5E) holds "^", 外 (A5 7E) "~", 代 (A5 4E) "N", 武 (AA 5A) "Z".
inline constexpr Native<In<Text>, In<Char>> context_has_mark{"context_has_mark", bvek};

// Every fact that matches goes, not only the first: remove_every(is_noun(Word, _)).
inline Step remove_every(Step fact) { return !all({remove(fact), fail}); }

// One of the word's adjective feature strings holds the letter.
inline Step has_adjective_letter(const Term<Text>& word, const Term<Char>& letter) {
    return generation::replaced_by_dic_0("adjective", word, letter, nil);
}

// The text's first key is a Chinese character: 中 of " 中國", not the 3 of "3中".
inline Step begins_with_character(const Term<Text>& text) {
    TextVar Lead;
    CharVar First;
    return all({first_token(text, Lead, _), first_byte(Lead, First, _), First >= '\x80'});
}

// The text's first key is part of an ASCII run, whose keys are never a Chinese character, and
// reading it adds no fact: its first token is ASCII and no quote, which could open a stretch that
// is segmented as it is read. A run can be cut into keys in 2^n ways, so a rule that wants a
// character next tests this before it asks for the key.
inline Step begins_with_plain_ascii(const Term<Text>& text) {
    TextVar Lead;
    CharVar First;
    return all({first_token(text, Lead, _), first_byte(Lead, First, _), First < '\x80', Lead != "'"});
}

}  // namespace talmo::lexical
