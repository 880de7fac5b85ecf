// The term-file operations as relations of the dictionary rules, and the cut of a translation's
// English to the length the host takes, once a sentence, which its rules make in a frame.
#include "engine/api/context.h"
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
