// The words of a user dictionary whose English the engine can never give: the lookup never reaches
// them, or their English is read as a template whose codes they cannot fill or as the engine's
// own marks.
#pragma once

#include <optional>
#include <string>

#include "tools/talmo-dict/source.h"

namespace talmo::dict {

// Why the meaning's English can never come out of a user dictionary, or none.
std::optional<std::string> why_never_given(const SourceMeaning& meaning);

// The meaning under the spelling that the host reads, its full-width letters and digits as Latin
// ones (ＯＫ繃 as OK繃), or none where the word has none or is written with its key named.
std::optional<SourceMeaning> as_the_host_reads(const SourceMeaning& meaning);

// Whether a build of FILE writes a user dictionary, read beside the main one under this name.
bool is_user_dictionary(const std::string& file);

}  // namespace talmo::dict
