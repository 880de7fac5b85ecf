// The term-file operations as relations of the dictionary rules, and the cut of a translation's
// English to the length the host takes, once a sentence, which its rules make in a frame.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/api/context.h"
#include "engine/machine/terms.h"
#include "engine/text/text.h"

namespace talmo::natives::bTALMO32n {
namespace {

Selector selector(Value v) { return static_cast<Selector>(v); }
std::string_view view(Machine& m, Value text) { return m.heap().text_view(text); }
TermFiles& files(Machine& m) { return context_of(m).files; }

}  // namespace

bool file_path_join(Machine& m, Value* args, std::uint32_t) {
    args[2] = m.memory().new_text(talmo::file_path_join(view(m, args[0]), view(m, args[1])));
    return true;
}

bool term_file_open(Machine& m, Value* args, std::uint32_t) {
    files(m).open(selector(args[0]), view(m, args[1]));
    return true;
}

bool term_file_begin_read(Machine& m, Value* args, std::uint32_t) {
    files(m).begin_read(selector(args[0]));
    return true;
}

bool term_file_index_names(Machine& m, Value* args, std::uint32_t) {
    std::vector<std::string> names = files(m).index_names(selector(args[0]));
    if (names.empty()) return false;
    args[1] = m.memory().new_text(names.front());
    return true;
}

bool term_file_index_open(Machine& m, Value* args, std::uint32_t) {
    args[2] = static_cast<Value>(files(m).index_open(selector(args[0]), view(m, args[1])));
    return true;
}

// The optimized build gives what a search of the same key found before.
bool term_file_key_search(Machine& m, Value* args, std::uint32_t) {
    std::optional<std::int32_t> ref = files(m).key_search(
        selector(args[0]), static_cast<std::int32_t>(args[1]), view(m, args[2]), !reference_build);
    if (!ref) return false;
    args[3] = static_cast<Value>(*ref);
    return true;
}

bool term_file_holds_prefix(Machine& m, Value* args, std::uint32_t) {
    return files(m).holds_prefix(selector(args[0]), static_cast<std::int32_t>(args[1]), view(m, args[2]));
}

namespace {

// The characters of an idiom's form that is a plain word, its blanks dropped; none for a form with
// an optional part, a slot or any other ASCII byte, which only the usual reading matches.
std::optional<std::string> plain_characters(std::string_view form) {
    std::string characters;
    for (std::size_t at = 0; at < form.size();) {
        const auto byte = static_cast<unsigned char>(form[at]);
        if (text::is_blank(byte)) {
            ++at;
        } else if (byte >= 0x80 && at + 1 < form.size()) {
            characters.append(form.substr(at, 2));
            at += 2;
        } else {
            return std::nullopt;
        }
    }
    return characters;
}

}  // namespace

// Main, User, Keys, Words: Keys with each run of characters cut into the longest words of the main
// and the user dictionary, whose open indexes are Main and User (0 for a dictionary not open): at
// each character, the longest idiom of its entry in either whose form is plain characters that the
// keys after it spell, else the character alone; every other key stays as it is. 我 們 明 天
// gives 我們, 明天. The work at a key grows with its entries' idioms, never with the line.
bool longest_held_keys(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    const TermFiles& held = files(m);
    const std::pair<Selector, std::int32_t> dictionaries[] = {
        {Selector::dba, static_cast<std::int32_t>(args[0])},
        {Selector::dba1, static_cast<std::int32_t>(args[1])}};
    std::vector<std::string_view> keys;
    std::vector<Value> key_values;
    for (Value list = args[2]; heap.alternative(list) == alt_cons; list = heap.argument(list, 1)) {
        key_values.push_back(heap.argument(list, 0));
        keys.push_back(heap.text_view(key_values.back()));
    }
    const auto is_character = [&](std::size_t at) {
        return keys[at].size() == 2 && static_cast<unsigned char>(keys[at][0]) >= 0x80;
    };
    // How many keys from `at` on spell these characters, 0 where they do not.
    const auto spelt = [&](std::size_t at, std::string_view characters) -> std::size_t {
        std::size_t count = 0;
        for (; !characters.empty(); ++count, characters.remove_prefix(2)) {
            if (at + count >= keys.size() || !is_character(at + count) ||
                characters.substr(0, 2) != keys[at + count])
                return 0;
        }
        return count;
    };
    std::vector<Value> words;
    std::uint64_t steps = keys.size();
    for (std::size_t at = 0; at < keys.size();) {
        std::size_t length = 1;
        for (const auto& [selector, index] : dictionaries) {
            if (index == 0 || !is_character(at)) continue;
            const std::optional<std::int32_t> ref =
                held.key_search(selector, index, keys[at], !reference_build);
            if (!ref) continue;
            for (const term_file::Idiom& idiom : held.entry(selector, *ref).idioms) {
                ++steps;
                const std::optional<std::string> characters = plain_characters(idiom.form);
                if (!characters || characters->empty()) continue;
                length = std::max(length, 1 + spelt(at + 1, *characters));
            }
        }
        if (length == 1) {
            words.push_back(key_values[at]);
        } else {
            std::string word;
            for (std::size_t key = at; key < at + length; ++key) word += keys[key];
            words.push_back(m.memory().new_text(word));
        }
        at += length;
    }
    m.count_walk(steps * Machine::walked_cell_steps);
    args[3] = build_list(m.memory(), words);
    return true;
}

// The dictionary rules read the entries of a sentence's words again for every sentence: after the
// first read of an entry, the optimized build copies the term that read built. A read while an
// earlier read's term of the same entry lies whole in working memory gives that term.
bool term_file_read_term(Machine& m, Value* args, std::uint32_t) {
    args[2] = context_of(m).entry_reads.read(
        m, files(m), selector(args[0]), static_cast<std::int32_t>(args[1]), !reference_build);
    return true;
}

bool term_file_index_close(Machine& m, Value* args, std::uint32_t) {
    files(m).index_close(selector(args[0]), static_cast<std::int32_t>(args[1]));
    return true;
}

bool term_file_end_read(Machine& m, Value* args, std::uint32_t) {
    files(m).end_read(selector(args[0]));
    return true;
}

bool term_file_close(Machine& m, Value* args, std::uint32_t) {
    files(m).close(selector(args[0]));
    return true;
}

// English, MaxLen, Cut: the English where it has MaxLen bytes or fewer, else its longest front of
// whole characters within MaxLen bytes; none for a negative MaxLen. A host that walks the text by
// characters takes a lead byte with the byte after it, so a text that ended on one would have it
// step over the NUL.
bool length_english(Machine& m, Value* args, std::uint32_t) {
    const std::string_view english = view(m, args[0]);
    const auto max_length = static_cast<std::int32_t>(args[1]);
    if (static_cast<std::int32_t>(english.size()) <= max_length) {
        args[2] = args[0];
        return true;
    }
    if (max_length < 0) return false;
    std::size_t cut = static_cast<std::size_t>(max_length);
    // Characters have two bytes at most, so the one that the maximum splits began a byte before.
    if (!text::is_char_boundary(english, cut)) --cut;
    args[2] = m.memory().new_text(english.substr(0, cut));
    return true;
}

}  // namespace talmo::natives::bTALMO32n
