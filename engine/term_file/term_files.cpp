/*
 * Keeps a table of open term files, one slot to a selector, and guards each access to them with
 * the state of its slot: the file, whether a read transaction runs, and the index numbers handed
 * out. A caller opens a file, then begins a read and opens an index in either order; a key search
 * needs both and gives a record number, which a term or entry read turns into data. Calls out of
 * order raise an error and leave the slot as it was.
 */
#include "engine/term_file/term_files.h"

#include <algorithm>

#include "engine/machine/error.h"
#include "engine/term_file/image.h"
#include "engine/text/text.h"

namespace talmo {

namespace {

constexpr std::size_t max_name_length = 255;

}  // namespace

std::string file_path_join(std::string_view directory, std::string_view name,
                           const PathSeparators& separators) {
    // Each part is measured alone, so two names of 255 bytes pass although the joined path is
    // longer.
    if (directory.size() > max_name_length || name.size() > max_name_length)
        raise_error(error::name_too_long);
    std::string full(directory);
    // The second byte of a two-byte character can have a separator's value; the boundary test
    // keeps it from being taken for one, which would join the names with nothing between.
    const bool ends_in_separator = !full.empty() &&
                                   separators.ending.find(full.back()) != std::string_view::npos &&
                                   text::is_char_boundary(full, full.size() - 1);
    if (!full.empty() && !ends_in_separator) full += separators.between;
    full += name;
    return full;
}

TermFiles::TermFiles() = default;
TermFiles::~TermFiles() = default;

// A selector made from a machine value may lie outside the three; no file is open under it.
std::size_t TermFiles::slot_index(Selector selector) {
    auto at = static_cast<std::size_t>(selector);
    // A negative selector becomes a huge number in the conversion, so this one comparison rejects
    // both ends.
    if (at >= selector_count) raise_error(error::not_open);
    return at;
}

TermFiles::Slot& TermFiles::open_slot(Selector selector) {
    Slot& found = slots_[slot_index(selector)];
    if (!found.file) raise_error(error::not_open);
    return found;
}

const TermFiles::Slot& TermFiles::open_slot(Selector selector) const {
    const Slot& found = slots_[slot_index(selector)];
    if (!found.file) raise_error(error::not_open);
    return found;
}

const TermFiles::Slot& TermFiles::reading_slot(Selector selector) const {
    const Slot& slot = open_slot(selector);
    if (!slot.reading) raise_error(error::no_transaction);
    return slot;
}

bool TermFiles::is_open(Selector selector) const {
    auto at = static_cast<std::size_t>(selector);
    return at < selector_count && slots_[at].file != nullptr;
}

void TermFiles::open(Selector selector, std::string_view full_name) {
    Slot& free = slots_[slot_index(selector)];
    if (free.file) raise_error(error::selector_in_use);
    // Loaded before the slot is touched: if the load throws, the slot stays free and no opening is
    // counted.
    auto file = std::make_unique<term_file::TermFileImage>(term_file::TermFileImage::load(full_name));
    free = Slot{std::move(file), false, {}, ++openings_};
}

void TermFiles::begin_read(Selector selector) {
    Slot& slot = open_slot(selector);
    if (slot.reading) raise_error(error::transaction);
    slot.reading = true;
}

std::vector<std::string> TermFiles::index_names(Selector selector) const {
    return {std::string(reading_slot(selector).file->index_name())};
}

std::int32_t TermFiles::index_open(Selector selector, std::string_view index_name) {
    Slot& slot = open_slot(selector);
    if (index_name != slot.file->index_name()) raise_error(error::no_such_index);
    // One counter serves all selectors and closing does not reset it, so a number from another
    // selector or an earlier opening is not found in this slot's list.
    std::int32_t index = next_index_++;
    slot.indexes.push_back(index);
    return index;
}

std::optional<std::int32_t> TermFiles::key_search(Selector selector, std::int32_t index, std::string_view key,
                                                  bool remember) const {
    const Slot& slot = open_slot(selector);
    // Tested before the transaction, so a call that lacks both gets bad_index.
    if (std::find(slot.indexes.begin(), slot.indexes.end(), index) == slot.indexes.end()) {
        raise_error(error::bad_index);
    }
    if (!slot.reading) raise_error(error::no_transaction);
    std::optional<std::uint32_t> ref = remember ? slot.file->find_kept(key) : slot.file->find(key);
    if (!ref) return std::nullopt;
    return static_cast<std::int32_t>(*ref);
}

bool TermFiles::holds_prefix(Selector selector, std::int32_t index, std::string_view prefix) const {
    const Slot& slot = open_slot(selector);
    if (std::find(slot.indexes.begin(), slot.indexes.end(), index) == slot.indexes.end()) {
        raise_error(error::bad_index);
    }
    if (!slot.reading) raise_error(error::no_transaction);
    return slot.file->holds_prefix(prefix);
}

// Needs a transaction but no open index. With reuse the result may be a term shared with later
// reads; without it each call builds a new one in working memory.
Value TermFiles::read_term(Selector selector, std::int32_t ref, WorkingMemory& memory, bool reuse) const {
    const Slot& slot = reading_slot(selector);
    // A negative number would otherwise turn into a large record number in the conversion below.
    if (ref < 0) raise_error(error::damaged_file);
    const auto at = static_cast<std::uint32_t>(ref);
    // A user dictionary's entry is merged with the main one's as it is read, and the merge kept
    // among the constants where both lie there: a glossary of tens of thousands of words of one
    // character has the room of its entry taken from no line, as the merge takes none.
    if (reuse) return slot.file->copy_term(at, memory, selector != Selector::dba1);
    return slot.file->build_term(at, memory);
}

term_file::Entry TermFiles::entry(Selector selector, std::int32_t ref) const {
    const Slot& slot = reading_slot(selector);
    if (ref < 0) raise_error(error::damaged_file);
    return slot.file->decode(static_cast<std::uint32_t>(ref));
}

void TermFiles::index_close(Selector selector, std::int32_t index) {
    Slot& slot = open_slot(selector);
    auto found = std::find(slot.indexes.begin(), slot.indexes.end(), index);
    if (found == slot.indexes.end()) raise_error(error::bad_index);
    slot.indexes.erase(found);
}

// Open indexes outlive the transaction and serve the next one.
void TermFiles::end_read(Selector selector) {
    Slot& slot = open_slot(selector);
    if (!slot.reading) raise_error(error::no_transaction);
    slot.reading = false;
}

// Drops the file, its index numbers and a running transaction together, so neither needs ending
// first; a selector with no file raises not_open.
void TermFiles::close(Selector selector) { open_slot(selector) = Slot{}; }

}  // namespace talmo
