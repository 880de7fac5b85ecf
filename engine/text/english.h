// Small choices of English spelling that depend only on a number or a word.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace talmo::text {

// "st", "nd", "rd" or "th": 1st, 2nd, 3rd, 4th, 11th, 12th, 13th, 21st, 101st, 111th.
// A negative number takes the suffix of its magnitude.
std::string_view ordinal_suffix(std::int64_t n);
// The number and its suffix: 22 gives "22nd".
std::string ordinal_text(std::int64_t n);

// "a" or "an" for the word that begins an English text, chosen by its sound: "an hour",
// "a one-way street", "a university", "an umbrella", "an FBI agent", "a NASA probe", "an 8",
// "an 18". Leading blanks and opening quotes or brackets are passed over; a text without a
// word gives "a".
std::string_view indefinite_article(std::string_view english);

}  // namespace talmo::text
