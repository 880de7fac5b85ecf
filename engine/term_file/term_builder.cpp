// Building a stored entry as a `words` term in working memory. Kept apart from the rest of the
// reader, so that tools that only decode entries need no working memory.
#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>

#include "engine/model/types.h"
#include "engine/term_file/cursor.h"
#include "engine/term_file/entry.h"
#include "engine/term_file/image.h"
#include "engine/text/text.h"

namespace talmo::term_file {

namespace {

// Copies a text of an entry, not yet looked at for a NUL, to `to` a word at a time, looking at it
// for a NUL as it goes: its last word holds the bytes left, the NUL and zeros after it. A NUL
// inside the text is damage.
[[gnu::always_inline]] inline void copy_stored_text(std::string_view bytes, std::uint32_t* to) {
    const std::size_t whole = bytes.size() / 4;
    // A word holds a NUL exactly where it has a flag.
    std::uint32_t nuls = 0;
    for (std::size_t i = 0; i < whole; ++i) {
        std::uint32_t word;
        std::memcpy(&word, bytes.data() + 4 * i, 4);
        nuls |= text::nul_bits(word);
        to[i] = word;
    }
    std::array<char, 4> last{};
    for (std::size_t i = 4 * whole; i < bytes.size(); ++i) {
        if (bytes[i] == '\0') damaged();
        last[i - 4 * whole] = bytes[i];
    }
    if (nuls != 0) damaged();
    std::memcpy(to + whole, last.data(), 4);
}

// Where a term is built: working memory itself, or an image of it (below). Both hand out blocks
// one after the other and fill them through set(), which says of each word whether it may hold
// a handle.
class Direct {
public:
    explicit Direct(WorkingMemory& memory) : memory_(memory) {}

    Value new_text(std::string_view bytes) { return memory_.new_text(bytes); }
    // A text of the entry, not yet looked at for a NUL.
    Value new_stored_text(std::string_view bytes) {
        if (bytes.find('\0') != std::string_view::npos) damaged();
        return new_text(bytes);
    }
    Value new_compound(Value alternative, int arity) { return memory_.new_compound(alternative, arity); }
    void set(Value block, int at, Value value) { memory_.words(block)[at] = value; }
    void set_handle(Value block, int at, Value value) { set(block, at, value); }

private:
    WorkingMemory& memory_;
};

// The words a build in working memory would write from its first block on, with handles counted
// from there, and a mask of the words that hold a handle (the constant nil of an empty list is
// none). Blocks are laid out as WorkingMemory lays them out, so the image copied to the top, its
// handles moved by where it lands, is what the build would have written there; the bytes after a
// text's NUL, which nothing reads, are zero.
class Image {
public:
    explicit Image(std::size_t expected_words)
        : words_(new std::uint32_t[std::min(expected_words, most_words)]),
          mask_(new std::uint32_t[std::min(expected_words, most_words)]),
          capacity_(std::min(expected_words, most_words)) {}

    Value new_text(std::string_view bytes) {
        const std::size_t count = (bytes.size() + 4) / 4;
        const Value at = take(count);
        std::uint32_t* to = words_.get() + at / 4;
        to[count - 1] = 0;  // the NUL and the bytes after it
        std::memcpy(to, bytes.data(), bytes.size());
        std::fill_n(mask_.get() + at / 4, count, 0);
        return at;
    }
    // A text of the entry, not yet looked at for a NUL: looked at a word at a time as it is
    // copied, where it fits in the room made (else first, so that damage is found before a term
    // too large for working memory is).
    Value new_stored_text(std::string_view bytes) {
        const std::size_t whole = bytes.size() / 4;
        if (size_ + whole + 1 > capacity_) [[unlikely]] {
            if (bytes.find('\0') != std::string_view::npos) damaged();
            return new_text(bytes);
        }
        const Value at = take(whole + 1);
        copy_stored_text(bytes, words_.get() + at / 4);
        std::fill_n(mask_.get() + at / 4, whole + 1, 0);
        return at;
    }
    Value new_compound(Value alternative, int arity) {
        const Value at = take(1 + static_cast<std::size_t>(arity));
        words_[at / 4] = alternative;
        mask_[at / 4] = 0;
        return at;
    }
    void set(Value block, int at, Value value) {
        words_[block / 4 + at] = value;
        mask_[block / 4 + at] = 0;
    }
    void set_handle(Value block, int at, Value value) {
        words_[block / 4 + at] = value;
        mask_[block / 4 + at] = is_constant_handle(value) ? 0 : ~std::uint32_t{0};
    }

    std::size_t size() const { return size_; }
    std::unique_ptr<std::uint32_t[]>& words() { return words_; }
    std::unique_ptr<std::uint32_t[]>& mask() { return mask_; }

private:
    // Room for count more words, which the caller fills, every one; gives the handle of the first.
    Value take(std::size_t count) {
        if (size_ + count > capacity_) [[unlikely]]
            grow(size_ + count);
        const auto at = static_cast<Value>(size_ * 4);
        size_ += count;
        return at;
    }
    // A term larger than working memory could never be copied in: error 1001 at once, as a build
    // in working memory would have met it on the way.
    static constexpr std::size_t most_words = WorkingMemory::region_size / 4;

    void grow(std::size_t needed) {
        if (needed > most_words) raise_error(error::memory_full);
        capacity_ = std::min(std::max(2 * capacity_, needed), most_words);
        for (auto* array : {&words_, &mask_}) {
            std::unique_ptr<std::uint32_t[]> larger(new std::uint32_t[capacity_]);
            std::copy_n(array->get(), size_, larger.get());
            *array = std::move(larger);
        }
    }

    // Left uninitialised: every word is written before it is read.
    std::unique_ptr<std::uint32_t[]> words_;
    std::unique_ptr<std::uint32_t[]> mask_;
    std::size_t size_ = 0;
    std::size_t capacity_;
};

// A term built straight into room of its own among a working memory's added constants, its
// handles those of the constants: the words an image would hold there once moved, with no mask and
// no copy. The room is made for the most words a stored entry of its size can take, and a build
// that would need more gives up (Overflow), to be built as an image after all.
class InPlace {
public:
    struct Overflow {};

    InPlace(WorkingMemory& memory, Value at, std::size_t room)
        : base_(memory.base()), at_(at), next_(at), end_(static_cast<Value>(at + 4 * room)) {}

    Value new_text(std::string_view bytes) {
        const std::size_t count = (bytes.size() + 4) / 4;
        const Value at = take(count);
        std::uint32_t* to = word(at);
        to[count - 1] = 0;  // the NUL and the bytes after it
        std::memcpy(to, bytes.data(), bytes.size());
        return at;
    }
    // As Image::new_stored_text: looked at for a NUL a word at a time as it is copied.
    Value new_stored_text(std::string_view bytes) {
        const Value at = take(bytes.size() / 4 + 1);
        copy_stored_text(bytes, word(at));
        return at;
    }
    Value new_compound(Value alternative, int arity) {
        const Value at = take(1 + static_cast<std::size_t>(arity));
        *word(at) = alternative;
        return at;
    }
    void set(Value block, int at, Value value) { word(block)[at] = value; }
    void set_handle(Value block, int at, Value value) { set(block, at, value); }

    std::size_t size() const { return (next_ - at_) / 4; }

private:
    Value take(std::size_t count) {
        const Value at = next_;
        if (count > (end_ - at) / 4) [[unlikely]]
            throw Overflow{};
        next_ = static_cast<Value>(at + 4 * count);
        return at;
    }
    // The room's handles are offsets from the memory's base, as every constant's is there.
    std::uint32_t* word(Value handle) { return reinterpret_cast<std::uint32_t*>(base_ + handle); }

    std::byte* base_;
    Value at_;
    Value next_;
    Value end_;
};

// The most words the term of a stored entry can take: no stored item of a class, a meaning or an
// idiom, whose numbers take eight bytes or more, makes more words than it has bytes (an empty
// meaning makes eight of its eight), and the word's block and key come on top.
std::size_t most_term_words(std::size_t stored_bytes, std::size_t key_bytes) {
    return stored_bytes + key_bytes / 4 + 8;
}

// Builds a list front to back: each new cell is linked behind the previous one.
template <class Memory>
class ListBuilder {
public:
    explicit ListBuilder(Memory& memory) : memory_(memory) {}

    void add(Value element) {
        Value cell = memory_.new_compound(alt_cons, 2);
        memory_.set_handle(cell, 1, element);
        memory_.set_handle(cell, 2, nil_value);
        if (head_ == nil_value) {
            head_ = cell;
        } else {
            memory_.set_handle(last_, 2, cell);
        }
        last_ = cell;
    }
    Value list() const { return head_; }

private:
    Memory& memory_;
    Value head_ = nil_value;
    Value last_ = 0;
};

template <class Memory>
Value build_pair(Memory& memory, Value alternative, Value first, Value second) {
    Value term = memory.new_compound(alternative, 2);
    memory.set_handle(term, 1, first);
    memory.set_handle(term, 2, second);
    return term;
}

// A meaning's English as the engine reads it: no more than the most an English may have, cut
// before the character that would pass it, so that a file written by other means, or before the
// limit, cannot make each word of a line bring megabytes into its English.
std::string_view read_english(std::string_view english) {
    if (english.size() <= longest_english) return english;
    std::size_t end = 0;
    while (end < english.size()) {
        const std::size_t next = end + (static_cast<unsigned char>(english[end]) >= 0x81 ? 2 : 1);
        if (next > longest_english) break;
        end = next;
    }
    return english.substr(0, end);
}

template <class Memory>
Value build_classes(Cursor& cursor, Memory& memory) {
    ListBuilder classes(memory);
    for (std::uint32_t n = cursor.count(); n > 0; --n) {
        Value number = cursor.u32();  // the integer's two's complement bits, as the machine keeps it
        ListBuilder meanings(memory);
        for (std::uint32_t k = cursor.count(); k > 0; --k) {
            Value english = memory.new_stored_text(read_english(cursor.unchecked_text()));
            Value context = memory.new_stored_text(cursor.unchecked_text());
            meanings.add(build_pair(memory, alt_mean, english, context));
        }
        Value word_class = memory.new_compound(alt_class, 2);
        memory.set(word_class, 1, number);
        memory.set_handle(word_class, 2, meanings.list());
        classes.add(word_class);
    }
    return classes.list();
}

template <class Memory>
Value build_word(std::string_view stored_key, Cursor& cursor, Memory& memory) {
    Value key_text = memory.new_text(stored_key);
    Value classes = build_classes(cursor, memory);
    ListBuilder idioms(memory);
    for (std::uint32_t n = cursor.count(); n > 0; --n) {
        Value form = memory.new_stored_text(cursor.unchecked_text());
        idioms.add(build_pair(memory, alt_id, form, build_classes(cursor, memory)));
    }
    cursor.finish();

    Value word = memory.new_compound(alt_word, 3);
    memory.set_handle(word, 1, key_text);
    memory.set_handle(word, 2, classes);
    memory.set_handle(word, 3, idioms.list());
    return word;
}

// An image's words, each handle moved by where they land: one pass without a branch, which the
// compiler does several words at a time.
void move_words(Value* to, const std::uint32_t* words, const std::uint32_t* mask, std::size_t count,
                std::uint32_t at) {
    for (std::size_t i = 0; i < count; ++i) to[i] = words[i] + (at & mask[i]);
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// The same pass eight words at a time, where the processor can: entries are hundreds of words.
[[gnu::target("avx2")]] void move_words_wide(Value* to, const std::uint32_t* words, const std::uint32_t* mask,
                                             std::size_t count, std::uint32_t at) {
    for (std::size_t i = 0; i < count; ++i) to[i] = words[i] + (at & mask[i]);
}

bool can_move_wide() {
    static const bool supported = __builtin_cpu_supports("avx2");
    return supported;
}
#endif

// An image's words written at at, whether working memory or the constants, its handles moved.
void write_moved(const std::uint32_t* words, const std::uint32_t* mask, std::size_t count, Value at,
                 WorkingMemory& memory) {
    Value* to = memory.words(at);
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    if (can_move_wide()) {
        move_words_wide(to, words, mask, count, at);
        return;
    }
#endif
    move_words(to, words, mask, count, at);
}

// An image's words copied to the top of working memory, its handles moved.
Value place(const std::uint32_t* words, const std::uint32_t* mask, std::size_t count, Value root,
            WorkingMemory& memory) {
    const std::uint32_t at = memory.allocate(static_cast<std::uint32_t>(count * 4));
    write_moved(words, mask, count, at, memory);
    return at + root;
}

}  // namespace

Value TermFileImage::copy_term(std::uint32_t ref, WorkingMemory& memory, bool takes_room) const {
    const auto found = built_.find(ref);
    if (found != built_.end()) {
        const BuiltTerm& built = found->second;
        if (built.words) return place(built.words.get(), built.mask.get(), built.count, built.root, memory);
        if (built.memory == memory.serial()) {
            // The room a copy would take is taken all the same, so that working memory fills as
            // it would (a sentence that reads an entry a thousand times runs out of it at once).
            if (takes_room) memory.allocate(static_cast<std::uint32_t>(built.count * 4));
            return built.root;
        }
    }
    std::string_view stored_key = key(ref);
    if (stored_key.find('\0') != std::string_view::npos) damaged();
    const std::span<const std::byte> stored = term_bytes(ref);
    if (found == built_.end()) {
        // Where the memory holds constants, the term is built straight among them, in room for
        // the most it can take, and the room it leaves is given back: the same words at the same
        // place as an image written there, without the image. The room a copy takes in working
        // memory is taken once the term is built; a term too large for it, or damaged, gives all
        // its room back and is kept nowhere. A term that might not fit in working memory at all
        // is built as an image, which meets the limit on its way, before any damage further on.
        const std::size_t most = most_term_words(stored.size(), stored_key.size());
        if (built_words_ + most <= max_built_words && most <= WorkingMemory::region_size / 4) {
            if (const Value at = memory.add_constants(static_cast<std::uint32_t>(most * 4)); at != 0) {
                Value root = 0;
                std::size_t count = 0;
                try {
                    Cursor cursor(stored);
                    InPlace in_place(memory, at, most);
                    root = build_word(stored_key, cursor, in_place);
                    count = in_place.size();
                    memory.give_back_constants(static_cast<Value>(at + count * 4));
                    if (takes_room) memory.allocate(static_cast<std::uint32_t>(count * 4));
                } catch (const InPlace::Overflow&) {
                    memory.give_back_constants(at);
                    count = 0;
                } catch (...) {
                    memory.give_back_constants(at);
                    throw;
                }
                if (count != 0) {
                    built_words_ += count;
                    built_.emplace(ref, BuiltTerm{nullptr, nullptr, count, root, memory.serial()});
                    return root;
                }
            }
        }
    }
    Cursor cursor(stored);
    // A term takes some two words for every three bytes of its stored entry, four for five at most
    // in the dictionary's entries: room for that is made at once, so that the build seldom grows.
    Image image(stored.size() * 4 / 5 + stored_key.size() / 4 + 8);
    const Value root = build_word(stored_key, cursor, image);
    const std::size_t count = image.size();
    if (found != built_.end()) return place(image.words().get(), image.mask().get(), count, root, memory);
    // The room a copy takes is taken first: a term too large for it is error 1001 and kept nowhere.
    std::uint32_t room = takes_room ? memory.allocate(static_cast<std::uint32_t>(count * 4)) : 0;
    if (built_words_ + count <= max_built_words) {
        // Where the memory holds constants, the term is written once among them and every read
        // gives that one: nothing is copied again, and the rules read the same words each time.
        if (const Value at = memory.add_constants(static_cast<std::uint32_t>(count * 4)); at != 0) {
            write_moved(image.words().get(), image.mask().get(), count, at, memory);
            built_words_ += count;
            built_.emplace(ref, BuiltTerm{nullptr, nullptr, count, at + root, memory.serial()});
            return at + root;
        }
    }
    if (!takes_room) room = memory.allocate(static_cast<std::uint32_t>(count * 4));
    write_moved(image.words().get(), image.mask().get(), count, room, memory);
    // A kept term counts its mask too.
    if (built_words_ + 2 * count > max_built_words) return room + root;
    built_words_ += 2 * count;
    built_.emplace(ref, BuiltTerm{std::move(image.words()), std::move(image.mask()), count, root, 0});
    return room + root;
}

Value TermFileImage::build_term(std::uint32_t ref, WorkingMemory& memory) const {
    std::string_view stored_key = key(ref);
    if (stored_key.find('\0') != std::string_view::npos) damaged();
    Cursor cursor(term_bytes(ref));
    Direct direct(memory);
    return build_word(stored_key, cursor, direct);
}

}  // namespace talmo::term_file
