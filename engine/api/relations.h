// The translation driver and the opening and closing of the dictionaries, as relations, with the
// term-file operations they are made of.
#pragma once

#include "engine/notation/builtins.h"
#include "engine/notation/notation.h"

namespace talmo::api {

using namespace notation;

inline constexpr Module bTALMO32n{"bTALMO32n"};

// The selectors under which the dictionary files are kept.
inline constexpr int dba = 0;
inline constexpr int dba1 = 1;
inline constexpr int dba2 = 2;

/// (Source, Result, MaxLen, Mode): one sentence through the three stages, cut to MaxLen bytes at most.
inline constexpr Relation<In<Text>, Out<Text>, In<Int>, In<Char>> talmo1{"talmo1", bTALMO32n};
/// (Source, Mode, English): one sentence through the three stages; where they give no English,
/// each of its words by itself.
inline constexpr Relation<In<Text>, In<Char>, Out<Text>> english_of_sentence{"english_of_sentence",
                                                                             bTALMO32n};
/// (Source, Mode, Ended, English): each word of the sentence by itself; Ended is the count of
/// passes ended before (passes_ended), so that a pass that reaches its bound here ends the query
/// with error 1001.
inline constexpr Relation<In<Text>, In<Char>, In<Int>, Out<Text>> english_of_each_word{"english_of_each_word",
                                                                                       bTALMO32n};
/// (English, MaxLen, Out): English cut to at most MaxLen bytes, between two characters.
inline constexpr Relation<In<Text>, In<Int>, Out<Text>> length_english{"length_english", bTALMO32n};
/// (Count, Dir): the main dictionary alone.
inline constexpr Relation<In<Int>, In<Text>> ce_dicopen1{"ce_dicopen1", bTALMO32n};
/// (Count, Dir, Third): the main dictionary, the user dictionary and Third.
inline constexpr Relation<In<Int>, In<Text>, In<Text>> ce_dicopen1_all{"ce_dicopen1", bTALMO32n};
/// (Count, Dir, Second): the main dictionary and Second.
inline constexpr Relation<In<Int>, In<Text>, In<Text>> ce_dicopen2{"ce_dicopen2", bTALMO32n};
inline constexpr Relation<> ce_dicclose1{"ce_dicclose1", bTALMO32n};
inline constexpr Relation<> ce_dicclose2{"ce_dicclose2", bTALMO32n};
inline constexpr Relation<> ce_dicclose3{"ce_dicclose3", bTALMO32n};
/// (Selector, Name, Index): opens one dictionary file for reading and its first index.
inline constexpr Relation<In<Int>, In<Text>, Out<Int>> open_dictionary_file{"open_dictionary_file",
                                                                            bTALMO32n};
/// (Selector, Index): closes one dictionary file.
inline constexpr Relation<In<Int>, In<Int>> close_dictionary_file{"close_dictionary_file", bTALMO32n};

// The term-file operations. Each succeeds once or raises an error; key search may find nothing.
inline constexpr Native<In<Text>, In<Text>, Out<Text>> file_path_join{"file_path_join", bTALMO32n};
inline constexpr Native<In<Int>, In<Text>> term_file_open{"term_file_open", bTALMO32n};
inline constexpr Native<In<Int>> term_file_begin_read{"term_file_begin_read", bTALMO32n};
// The file's first index name.
inline constexpr Native<In<Int>, Out<Text>> term_file_index_names{"term_file_index_names", bTALMO32n};
inline constexpr Native<In<Int>, In<Text>, Out<Int>> term_file_index_open{"term_file_index_open", bTALMO32n};
inline constexpr Native<In<Int>, In<Int>, In<Text>, Out<Int>> term_file_key_search{"term_file_key_search",
                                                                                   bTALMO32n};
// (Selector, Index, Prefix): some key of the file begins with Prefix.
inline constexpr Native<In<Int>, In<Int>, In<Text>> term_file_holds_prefix{"term_file_holds_prefix",
                                                                           bTALMO32n};
inline constexpr Native<In<Int>, In<Int>, Out<Words>> term_file_read_term{"term_file_read_term", bTALMO32n};
inline constexpr Native<In<Int>, In<Int>> term_file_index_close{"term_file_index_close", bTALMO32n};
inline constexpr Native<In<Int>> term_file_end_read{"term_file_end_read", bTALMO32n};
inline constexpr Native<In<Int>> term_file_close{"term_file_close", bTALMO32n};

void define_driver();
void define_dictionaries();

}  // namespace talmo::api
