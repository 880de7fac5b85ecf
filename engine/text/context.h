// The parts of a meaning's context string in the dictionary: word-list groups in parentheses,
// then comma-separated letter fields, "(王)(李)ZN,g" say.
#pragma once

#include <string_view>

namespace talmo::text {

// The context after its leading word-list groups: "ZN,g" of "(王)(李)ZN,g". A "(" with no ")"
// after it ends the groups and stays in the fields.
std::string_view context_fields(std::string_view context);

// Whether the byte stands as a character of its own in the letter fields. The Chinese words of
// the groups are passed over, and so are second bytes of characters in the fields.
bool context_has_mark(std::string_view context, unsigned char mark);

}  // namespace talmo::text
