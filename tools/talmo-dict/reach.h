// What a user dictionary's words are, to the engine: the shape of a word that it never gives the
// English of, and the English that a template reads otherwise than written, or as the engine's
// own marks. Whether a word is reached at all, the engine itself tells (probe.h).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/talmo-dict/source.h"

namespace talmo::dict {

// Whether the engine is asked whether it gives the meaning's word: a word with English, of no
// reserved key and with no slot code in its form, whose sentence can be written as it stands.
bool asks_the_engine(const SourceMeaning& meaning);

// Whether the host gives the engine the word's characters as they are written, but for the
// full-width letters and digits that it reads as Latin ones, which the word is stored under too:
// a word that holds 《, which the host gives as <, is never typed.
bool host_passes_on(const SourceMeaning& meaning);

// For a word with a slot code in its form (1 to 5, 11 to 16 after a character): why the digits
// typed there can never match it, where its English refers to no slot; or none.
std::optional<std::string> why_slots_unmatched(const SourceMeaning& meaning);

// What keeps the engine from a word that it gives no English of, as far as the word's shape
// tells: a mark that begins it, digits after a character, the number that begins it.
std::string why_not_given(const SourceMeaning& meaning);

// Why the meaning's English, when its word is reached, can never come out as written: a code
// that its word cannot fill, a mark the engine reads as its own, %% written as one %; or none.
std::optional<std::string> why_english_lost(const SourceMeaning& meaning);

// The meaning under the spelling that the host reads, its full-width letters and digits as Latin
// ones (ＯＫ繃 as OK繃), or none where the word has none or is written with its key named.
std::optional<SourceMeaning> as_the_host_reads(const SourceMeaning& meaning);

// Adds each word written with full-width letters or digits under the spelling that the host
// reads as well (ＯＫ繃 as OK繃), after the others, where the sources do not give that one the
// same meaning: a host that passes the characters on finds the word as written, one that reads
// them as Latin text finds the other.
void add_host_spellings(std::vector<SourceMeaning>& meanings);

// Whether a build of FILE writes a user dictionary, read beside the main one under this name.
bool is_user_dictionary(const std::string& file);

}  // namespace talmo::dict
