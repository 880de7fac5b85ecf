// The first key of a word, cut the way the engine cuts a sentence into keys, so that an entry is
// stored under the key that lookups will ask for.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace talmo::dict {

struct KeySplit {
    std::string key;  // not always a prefix: "Mr. Smith" gives "Mr.Smith"
    std::size_t end;  // where the rest of the word begins
};

// One BIG5 character, or one ASCII run: "ABC公司" gives "ABC", "New York" one key, "New York 市"
// "New", "3kg" "3", "1,000,000" one key, "-5" "-". None when the text holds no key.
std::optional<KeySplit> first_key(std::string_view text);

}  // namespace talmo::dict
