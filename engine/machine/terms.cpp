#include "engine/machine/terms.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/machine/error.h"
#include "engine/machine/rebuilt_terms.h"

// Stored form of a term, in 32-bit words:
//   integer, char    the value
//   real             the double's 8 bytes in two words
//   text             the byte length n, then the bytes, zero-padded to whole words (no NUL)
//   compound         at the outermost level: the number of words that follow, then the body.
//                    A body is the alternative number and the arguments in order; a list's body
//                    is the element count and the elements in order. Nested terms are bodies.
// The leading size makes skipping a stored argument take constant time, which matching the
// arguments of a fact relies on.

// GCC is kept from copying the walk of WordWriter::body for its callers' arguments; a compiler
// that knows no such attribute is left to its own choice.
#if __has_cpp_attribute(gnu::noclone)
#define TALMO_NOCLONE [[gnu::noclone]]
#else
#define TALMO_NOCLONE
#endif

namespace talmo {
namespace {

// The pending levels of a walk: one frame per compound or list being walked. The first levels
// live inline, so that walking an ordinary shallow term allocates nothing; deeper ones move the
// whole stack to the heap.
template <class Frame>
class WorkStack {
public:
    WorkStack() { frames_ = inline_.data(); }
    WorkStack(const WorkStack&) = delete;
    WorkStack& operator=(const WorkStack&) = delete;

    bool empty() const { return size_ == 0; }
    // Valid until the next push.
    Frame& top() { return frames_[size_ - 1]; }
    void push(const Frame& frame) {
        if (size_ == capacity_) grow();
        frames_[size_++] = frame;
    }
    void pop() { --size_; }
    // A level walked without a frame of its own: at the deepest level allowed it is refused as a
    // push would be.
    void count_level() const {
        if (size_ >= static_cast<std::size_t>(max_term_depth)) raise_error(error::stack_full);
    }

private:
    // The capacity stops at the deepest term allowed, so that a push beyond it comes here.
    void grow() {
        if (size_ >= static_cast<std::size_t>(max_term_depth)) raise_error(error::stack_full);
        capacity_ = std::min<std::size_t>(2 * capacity_, max_term_depth);
        std::vector<Frame> larger(capacity_);
        std::copy(frames_, frames_ + size_, larger.begin());
        spill_ = std::move(larger);
        frames_ = spill_.data();
    }

    std::array<Frame, 16> inline_;  // written before it is read: left uninitialised
    std::vector<Frame> spill_;
    Frame* frames_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 16;
};

std::uint32_t text_words(std::uint32_t bytes) { return (bytes + 3) / 4; }

double stored_real(std::span<const std::uint32_t> words, std::size_t at) {
    double value;
    std::memcpy(&value, &words[at], sizeof value);
    return value;
}

// Whether a text in the heap is the stored text of `length` bytes at `stored`, compared a word
// at a time. A stored text holds no NUL, so a word of the text that holds its NUL differs from
// the stored word at the same place, and the text is read no further than that word. The word
// at the stored text's end is compared up to and including the NUL it must have, the stored
// word's padding being zero there.
[[gnu::always_inline]] inline bool same_text(const char* text, const std::uint32_t* stored,
                                             std::uint32_t length) {
    const std::uint32_t whole = length / 4, rest = length % 4;
    for (std::uint32_t i = 0; i < whole; ++i) {
        std::uint32_t word;
        std::memcpy(&word, text + 4 * i, 4);
        if (word != stored[i]) return false;
    }
    std::uint32_t word;
    std::memcpy(&word, text + 4 * whole, 4);
    const std::uint32_t last = rest != 0 ? stored[whole] : 0;
    return ((word ^ last) & (0xFFFFFFFFu >> (8 * (3 - rest)))) == 0;
}

// Whether two texts in the heap hold the same bytes, compared a word at a time up to the word that
// holds the first one's NUL, and in that word up to and including the NUL: a shorter second text
// differs from the first in the word that holds its own NUL, so neither is read past that word.
[[gnu::always_inline]] inline bool same_heap_text(const char* a, const char* b) {
    for (std::size_t at = 0;; at += 4) {
        std::uint32_t left, right;
        std::memcpy(&left, a + at, 4);
        std::memcpy(&right, b + at, 4);
        if (const std::uint32_t nuls = text::nul_bits(left); nuls != 0)
            return ((left ^ right) & (nuls ^ (nuls - 1))) == 0;
        if (left != right) return false;
    }
}

const Alternative& alternative_of(TypeId type, Value number) {
    return type_info(type).alternatives[number - 1];
}

// --- walking a term in the heap, in written order ------------------------------------------

struct HeapFrame {
    TypeId type;
    Value node;                      // the compound, or the list cell still to visit
    const Alternative* alternative;  // null for a list
    std::uint8_t next;
};

// Calls the visitor for every part of a term in the order in which it is written:
//   leaf(type, value)                  an integer, char, real or text
//   open_compound(number, alternative) before the arguments
//   open_list(first_cell)              before the elements
//   separator()                        between two arguments or elements
//   close(alternative)                 after the arguments (or, with null, the elements)
template <class Visitor>
void walk_heap(const Heap& heap, TypeId type, Value value, Visitor& visitor) {
    WorkStack<HeapFrame> stack;
    auto enter = [&](TypeId part_type, Value part) {
        const TypeInfo& info = type_info(part_type);
        if (info.kind != Kind::compound) {
            visitor.leaf(part_type, part);
        } else if (info.is_list) {
            visitor.open_list(part);
            stack.push({part_type, part, nullptr, 0});
        } else {
            Value number = heap.alternative(part);
            const Alternative& alternative = alternative_of(part_type, number);
            visitor.open_compound(number, alternative);
            stack.push({part_type, part, &alternative, 0});
        }
    };
    enter(type, value);
    while (!stack.empty()) {
        HeapFrame& frame = stack.top();
        if (frame.alternative == nullptr) {
            if (heap.alternative(frame.node) != alt_cons) {
                visitor.close(nullptr);
                stack.pop();
                continue;
            }
            if (frame.next != 0) visitor.separator();
            frame.next = 1;
            Value head = heap.argument(frame.node, 0);
            frame.node = heap.argument(frame.node, 1);
            enter(type_info(frame.type).element, head);
        } else {
            if (frame.next == frame.alternative->arity) {
                visitor.close(frame.alternative);
                stack.pop();
                continue;
            }
            if (frame.next != 0) visitor.separator();
            int index = frame.next++;
            enter(frame.alternative->args[index], heap.argument(frame.node, index));
        }
    }
}

class Printer {
public:
    Printer(const Heap& heap, std::string& out) : heap_(heap), out_(out) {}

    void leaf(TypeId type, Value value) {
        switch (type_info(type).kind) {
            case Kind::integer:
                out_ += std::to_string(static_cast<std::int32_t>(value));
                break;
            case Kind::character:
                quoted(std::string_view(reinterpret_cast<const char*>(&value), 1), '\'');
                break;
            case Kind::real: {
                char digits[32];
                std::snprintf(digits, sizeof digits, "%.10g", heap_.real(value));
                out_ += digits;
                break;
            }
            case Kind::text:
                quoted(heap_.text_view(value), '"');
                break;
            case Kind::compound:
                break;
        }
    }
    void open_compound(Value, const Alternative& alternative) {
        out_ += alternative.name;
        if (alternative.arity != 0) out_ += '(';
    }
    void open_list(Value) { out_ += '['; }
    void separator() { out_ += ','; }
    void close(const Alternative* alternative) {
        if (alternative == nullptr) {
            out_ += ']';
        } else if (alternative->arity != 0) {
            out_ += ')';
        }
    }

private:
    // The second byte of a BIG5 character is copied as it is, even where it looks like a quote
    // or a backslash (許 is B3 5C), so that the printed text still converts back.
    void quoted(std::string_view bytes, char quote) {
        out_ += quote;
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            auto byte = static_cast<unsigned char>(bytes[i]);
            if (byte >= 0x81 && byte <= 0xFE && i + 1 < bytes.size()) {
                out_ += bytes[i];
                out_ += bytes[++i];
                continue;
            }
            if (bytes[i] == quote || bytes[i] == '\\') out_ += '\\';
            out_ += bytes[i];
        }
        out_ += quote;
    }

    const Heap& heap_;
    std::string& out_;
};

// --- comparing two terms in the heap -----------------------------------------------------------

struct PairFrame {
    TypeId type;
    Value left;  // the compounds, or the list cells still to compare
    Value right;
    const Alternative* alternative;  // null for a list
    std::uint8_t next;
};

bool simple_equal(const Heap& heap, Kind kind, Value a, Value b) {
    switch (kind) {
        case Kind::integer:
        case Kind::character:
            return a == b;
        case Kind::real:
            return heap.real(a) == heap.real(b);
        case Kind::text:
            return same_heap_text(heap.text(a), heap.text(b));
        case Kind::compound:
            break;
    }
    return false;
}

// --- a stored term against a term in the heap --------------------------------------------------

struct StoredFrame {
    TypeId type;                     // of the compound or list (rebuild: of a list's elements)
    Value node;                      // the compound, or the list cell still to compare or fill
    const Alternative* alternative;  // null for a list
    std::uint32_t next;
    std::uint32_t count;  // arguments or elements
};

// terms_equal of two compounds or lists that are not one block, by a walk with a stack of its own.
[[gnu::noinline]] bool compounds_equal(const Heap& heap, TypeId type, Value a, Value b) {
    WorkStack<PairFrame> stack;
    // False when the two parts differ at their top; otherwise their arguments are still to come.
    auto enter = [&](TypeId part_type, Value left, Value right) {
        if (left == right) return true;
        const TypeInfo& part = type_info(part_type);
        if (part.kind != Kind::compound) return simple_equal(heap, part.kind, left, right);
        Value number = heap.alternative(left);
        if (number != heap.alternative(right)) return false;
        if (part.is_list) {
            if (number == alt_cons) stack.push({part_type, left, right, nullptr, 0});
        } else {
            const Alternative& alternative = alternative_of(part_type, number);
            if (alternative.arity != 0) stack.push({part_type, left, right, &alternative, 0});
        }
        return true;
    };
    if (!enter(type, a, b)) return false;
    while (!stack.empty()) {
        PairFrame& frame = stack.top();
        TypeId part_type;
        Value left, right;
        if (frame.alternative == nullptr) {
            // A shared tail is equal to itself; cells of different alternatives end the lists
            // at different lengths.
            if (frame.left == frame.right) {
                stack.pop();
                continue;
            }
            Value number = heap.alternative(frame.left);
            if (number != heap.alternative(frame.right)) return false;
            if (number != alt_cons) {
                stack.pop();
                continue;
            }
            part_type = type_info(frame.type).element;
            left = heap.argument(frame.left, 0);
            right = heap.argument(frame.right, 0);
            frame.left = heap.argument(frame.left, 1);
            frame.right = heap.argument(frame.right, 1);
        } else {
            if (frame.next == frame.alternative->arity) {
                stack.pop();
                continue;
            }
            int index = frame.next++;
            part_type = frame.alternative->args[index];
            left = heap.argument(frame.left, index);
            right = heap.argument(frame.right, index);
        }
        if (!enter(part_type, left, right)) return false;
    }
    return true;
}

// A stored text ends with the word that holds its NUL, its bytes from the NUL on cleared; the word
// is kept only when bytes come before the NUL, so a text of whole words ends without a branch on
// its length. Gives the number of those bytes.
[[gnu::always_inline]] inline std::uint32_t put_last_text_word(std::uint32_t word, std::uint32_t nuls,
                                                               std::uint32_t*& at) {
    *at = text::before_nul(word, nuls);
    const std::uint32_t bytes = text::bytes_before_nul(nuls);
    at += bytes != 0;
    return bytes;
}

// Words written through a pointer, first into a buffer of the caller's and, for a term too long
// for it, into the vector itself, grown ahead of them: a stored term is written without a check
// of the vector's size at every word, and an ordinary one is added to the vector in one copy at
// the end, without first making room there. Positions count from the term's first word. Every
// member but the growing is inline and the writer never leaves the function that writes, so
// that its pointers stay in registers.
template <class Out>
class WordWriter {
public:
    static constexpr std::size_t buffer_words = 128;

    WordWriter(Out& out, std::uint32_t* buffer)
        : out_(out),
          buffer_(buffer),
          used_(out.size()),
          start_(buffer),
          at_(buffer),
          end_(buffer + buffer_words) {}
    WordWriter(const WordWriter&) = delete;
    WordWriter& operator=(const WordWriter&) = delete;

    // Makes room for the next `words` words.
    void room(std::size_t words) {
        if (static_cast<std::size_t>(end_ - at_) >= words) [[likely]]
            return;
        const std::size_t written = position();
        const std::size_t size = written + words + growth;
        start_ = start_ == buffer_ ? moved(out_, used_, buffer_, written, size) : grown(out_, used_, size);
        at_ = start_ + written;
        end_ = start_ + size;
    }
    void put(std::uint32_t word) { *at_++ = word; }
    std::size_t position() const { return static_cast<std::size_t>(at_ - start_); }
    std::uint32_t& word_at(std::size_t position) { return start_[position]; }
    void finish() { finished(out_, start_ == buffer_ ? buffer_ : nullptr, used_, position()); }

    // As append_text, from the text's bytes.
    std::uint32_t text(const std::byte* text) {
        room(2);
        std::uint32_t* length_at = at_++;
        std::uint32_t length = 0;
        for (;;) {
            std::uint32_t word;
            std::memcpy(&word, text + length, 4);
            if (const std::uint32_t nuls = text::nul_bits(word); nuls != 0) {
                length += put_last_text_word(word, nuls, at_);
                break;
            }
            *at_++ = word;
            length += 4;
            if (at_ == end_) [[unlikely]] {
                const std::size_t at = static_cast<std::size_t>(length_at - start_);
                room(1);
                length_at = start_ + at;
            }
        }
        *length_at = length;
        return length;
    }

private:
    static constexpr std::size_t growth = 64;

    // The term's words in the vector, `size` of them from `used` on, the first `count` copied
    // from the buffer.
    [[gnu::noinline]] static std::uint32_t* moved(Out& out, std::size_t used, const std::uint32_t* buffer,
                                                  std::size_t count, std::size_t size) {
        out.resize(used + size);
        std::copy(buffer, buffer + count, out.data() + used);
        return out.data() + used;
    }
    [[gnu::noinline]] static std::uint32_t* grown(Out& out, std::size_t used, std::size_t size) {
        out.resize(used + size);
        return out.data() + used;
    }
    // The vector with the term's `count` words at its end, from the buffer unless that is null.
    [[gnu::noinline]] static void finished(Out& out, const std::uint32_t* buffer, std::size_t used,
                                           std::size_t count) {
        if (buffer != nullptr) {
            out.insert(out.end(), buffer, buffer + count);
        } else {
            out.resize(used + count);
        }
    }

    Out& out_;
    std::uint32_t* const buffer_;
    const std::size_t used_;
    std::uint32_t* start_;
    std::uint32_t* at_;
    std::uint32_t* end_;
};

// How a value of each type is stored: one byte to look up where a walk meets a part.
enum class Form : std::uint8_t { word, real, text, compound, list };

bool is_leaf(Form form) { return form != Form::compound && form != Form::list; }

// An alternative as the walks over stored terms read it: its arguments' types and forms, and how
// many of them come first as leaves. Sixteen bytes apart, so that a walk finds one by a shift.
struct alignas(16) Shape {
    std::uint8_t arity = 0;
    std::uint8_t leaves = 0;
    std::array<Form, max_arity> forms{};
    std::array<std::uint8_t, max_arity> types{};
};

// The forms and shapes of every type, made once from the type table, laid out in one table of
// this file's own so that a walk reaches a part's shape with two loads.
class Shapes {
public:
    Shapes() {
        static_assert(type_count <= 256);
        std::size_t next = 0;
        for (int t = 0; t < type_count; ++t) {
            const TypeInfo& info = type_info(static_cast<TypeId>(t));
            form_[t] = form_of(info);
            element_[t] = info.element;
            first_[t] = static_cast<std::uint16_t>(next);
            for (const Alternative& alternative : info.alternatives) {
                Shape& shape = shapes_.at(next++);
                shape.arity = alternative.arity;
                for (int i = 0; i < alternative.arity; ++i) {
                    shape.types[i] = static_cast<std::uint8_t>(alternative.args[i]);
                    shape.forms[i] = form_of(type_info(alternative.args[i]));
                }
                while (shape.leaves < shape.arity && is_leaf(shape.forms[shape.leaves])) ++shape.leaves;
            }
        }
    }

    Form form(TypeId type) const { return form_[type]; }
    TypeId element(TypeId type) const { return element_[type]; }
    // Alternatives are numbered from 1.
    const Shape& shape(TypeId type, Value number) const { return shapes_[first_[type] + number - 1]; }

private:
    static Form form_of(const TypeInfo& info) {
        switch (info.kind) {
            case Kind::integer:
            case Kind::character:
                return Form::word;
            case Kind::real:
                return Form::real;
            case Kind::text:
                return Form::text;
            case Kind::compound:
                break;
        }
        return info.is_list ? Form::list : Form::compound;
    }

    std::array<Form, type_count> form_{};
    std::array<TypeId, type_count> element_{};
    std::array<std::uint16_t, type_count> first_{};
    // Room for every alternative of every type, 86 of them now; at() refuses a type table that
    // outgrows it, at the first walk.
    std::array<Shape, 128> shapes_{};
};

// Made at the first walk: the type table may be filled in at start after this file's tables.
[[gnu::always_inline]] inline const Shapes& the_shapes() {
    static const Shapes table;
    return table;
}

// A stack of what is still to do in a walk over a term, the next on top: the parts of a term
// being stored, or the places to fill in one being built. Entries are pushed last first, so that
// they come off in written order. The first entries live inline; a term with more pending moves
// them to the heap.
template <class Entry>
class Pending {
public:
    Pending() {
        base_ = inline_.data();
        top_ = base_;
        end_ = base_ + inline_.size();
    }
    Pending(const Pending&) = delete;
    Pending& operator=(const Pending&) = delete;

    bool empty() const { return top_ == base_; }
    Entry pop() { return *--top_; }
    // Room for `count` more entries: the place of the first, which the caller fills and then
    // claims.
    Entry* room(std::size_t count) {
        if (top_ + count > end_) [[unlikely]]
            grow(count);
        return top_;
    }
    void claim(std::size_t count) { top_ += count; }

private:
    [[gnu::noinline]] void grow(std::size_t count) {
        const auto size = static_cast<std::size_t>(top_ - base_);
        std::vector<Entry> larger(2 * (size + count));
        std::copy(base_, top_, larger.begin());
        spill_ = std::move(larger);
        base_ = spill_.data();
        top_ = base_ + size;
        end_ = base_ + spill_.size();
    }

    std::array<Entry, 64> inline_;  // written before it is read: left uninitialised
    std::vector<Entry> spill_;
    Entry* base_ = nullptr;
    Entry* top_ = nullptr;
    Entry* end_ = nullptr;
};

// A part of a term still to be stored, with its type and its level of nesting (the term itself
// is level 1).
struct PendingPart {
    Value value;
    TypeId type;
    std::uint32_t level;
};
using PendingParts = Pending<PendingPart>;

// Where the parts of a term lie. A copy of the heap, so that the walk holds its bases itself and
// does not read them again after each word it writes.
class Source {
public:
    explicit Source(const Heap& heap) : heap_(heap) {}
    const std::byte* address(Value handle) const { return heap_.address(handle); }
    const Value* words(Value handle) const { return heap_.words(handle); }

private:
    const Heap heap_;
};

// Raises end to the end of a part of `bytes` bytes in working memory; a constant has none. Only a
// caller that asks for the end pays for it.
template <bool Ends>
[[gnu::always_inline]] inline void extend(std::uint32_t& end, Value part, std::uint32_t bytes) {
    if constexpr (Ends) {
        if (!is_constant_handle(part)) end = std::max(end, part + bytes);
    }
}

// Writes an integer, char, real or text.
template <bool Ends, class Writer>
[[gnu::always_inline]] inline void put_leaf(const Source& source, Form form, Value part, Writer& writer,
                                            std::uint32_t& end) {
    if (form == Form::text) {
        const std::uint32_t length = writer.text(source.address(part));
        extend<Ends>(end, part, length + 1);
    } else if (form == Form::real) {
        std::uint32_t halves[2];
        std::memcpy(halves, source.address(part), sizeof halves);
        writer.room(2);
        writer.put(halves[0]);
        writer.put(halves[1]);
        extend<Ends>(end, part, sizeof halves);
    } else {
        writer.room(1);
        writer.put(part);
    }
}

// A level deeper than the deepest term allowed is refused, as by the walks with a frame a level.
[[gnu::always_inline]] inline void check_level(std::uint32_t level) {
    if (level > static_cast<std::uint32_t>(max_term_depth)) [[unlikely]]
        raise_error(error::stack_full);
}

// The stored form of a shallow, short term, written by a plain walk that recurses at each
// compound or list into a buffer on the stack: most terms stored are a structure or a word list of
// a few dozen words, for which this costs a fraction of the general walk below. A term nested
// deeper than shallow_depth, or longer than the buffer, is given up (null), and the general walk
// stores it afresh. The words and the end are the general walk's.
template <bool Ends>
class ShallowStore {
public:
    static constexpr std::uint32_t shallow_depth = 48;
    static constexpr std::size_t buffer_words = 512;

    ShallowStore(const Shapes& shapes, const Heap& heap, const std::uint32_t* limit)
        : shapes_(shapes), source_(heap), limit_(limit) {}

    // Writes the body of the compound or list `value` from `at` on; gives where it ends. One copy
    // of the walk serves every level: copies made for the outer levels cost more in code to fetch
    // than they save in steps, beside the interpreter's own code. The last part of a compound or
    // list that is itself a compound or list is walked by this call's own loop, a level deeper,
    // as nothing of the outer one is left to write after it: a chain of one-part terms, the most
    // common shape, takes one call.
    TALMO_NOCLONE std::uint32_t* body(TypeId type, Value value, std::uint32_t* at, std::uint32_t depth) {
        for (;; ++depth) {
            if (depth == shallow_depth || at == limit_) return nullptr;
            const Value* block = source_.words(value);
            if (shapes_.form(type) == Form::list) {
                // The count goes before the elements and is known once their last cell is
                // reached: one walk over the cells.
                std::uint32_t* const count_at = at++;
                const TypeId element = shapes_.element(type);
                const Form form = shapes_.form(element);
                std::uint32_t count = 0;
                Value cell = value;
                if (is_leaf(form)) {
                    for (const Value* b = block; b[0] == alt_cons; b = source_.words(cell), ++count) {
                        extend<Ends>(end_, cell, 12);
                        if ((at = leaf(form, b[1], at)) == nullptr) return nullptr;
                        cell = b[2];
                    }
                    extend<Ends>(end_, cell, 4);
                    *count_at = count;
                    return at;
                }
                if (block[0] != alt_cons) {
                    extend<Ends>(end_, cell, 4);
                    *count_at = 0;
                    return at;
                }
                for (const Value* b = block;;) {
                    extend<Ends>(end_, cell, 12);
                    ++count;
                    cell = b[2];
                    const Value* next = source_.words(cell);
                    if (next[0] != alt_cons) {
                        extend<Ends>(end_, cell, 4);
                        *count_at = count;
                        value = b[1];
                        break;
                    }
                    if ((at = body(element, b[1], at, depth + 1)) == nullptr) return nullptr;
                    b = next;
                }
                type = element;
                continue;
            }
            const Value number = block[0];
            *at++ = number;
            const Shape& shape = shapes_.shape(type, number);
            const std::uint32_t arity = shape.arity;
            extend<Ends>(end_, value, 4 * (1 + arity));
            if (arity == 0) return at;
            const std::uint32_t last = arity - 1;
            for (std::uint32_t i = 0; i < last; ++i) {
                const Form form = shape.forms[i];
                at = is_leaf(form) ? leaf(form, block[1 + i], at)
                                   : body(static_cast<TypeId>(shape.types[i]), block[1 + i], at, depth + 1);
                if (at == nullptr) return nullptr;
            }
            const Form form = shape.forms[last];
            if (is_leaf(form)) return leaf(form, block[1 + last], at);
            type = static_cast<TypeId>(shape.types[last]);
            value = block[1 + last];
        }
    }
    std::uint32_t end() const { return end_; }

private:
    // As WordWriter::text and put_leaf, with room for each word asked of the limit.
    [[gnu::always_inline]] std::uint32_t* leaf(Form form, Value part, std::uint32_t* at) {
        if (form == Form::text) {
            if (at == limit_) return nullptr;
            const std::byte* text = source_.address(part);
            std::uint32_t* length_at = at++;
            std::uint32_t length = 0;
            for (;;) {
                if (at == limit_) return nullptr;
                std::uint32_t word;
                std::memcpy(&word, text + length, 4);
                if (const std::uint32_t nuls = text::nul_bits(word); nuls != 0) {
                    length += put_last_text_word(word, nuls, at);
                    break;
                }
                *at++ = word;
                length += 4;
            }
            *length_at = length;
            extend<Ends>(end_, part, length + 1);
            return at;
        }
        if (form == Form::real) {
            if (limit_ - at < 2) return nullptr;
            std::memcpy(at, source_.address(part), 2 * sizeof(std::uint32_t));
            extend<Ends>(end_, part, 2 * sizeof(std::uint32_t));
            return at + 2;
        }
        if (at == limit_) return nullptr;
        *at = part;
        return at + 1;
    }

    const Shapes& shapes_;
    const Source source_;
    const std::uint32_t* const limit_;
    std::uint32_t end_ = 0;
};

// The stored form written in one pass, in written order. A compound's leading leaves and a list
// of leaves are written where they are met; the rest of a compound's arguments, and the elements
// of a list of compounds, wait as pending parts, but for the first of them, which is stored at
// once. A list's element count is known before its elements, from a first pass over its cells.
// Taken for a real, and for a term that the shallow walk gives up.
template <bool Ends, class Out>
[[gnu::noinline]] std::uint32_t append_deep(const Heap& heap, TypeId type, Value value, Out& out) {
    const Shapes& shapes = the_shapes();
    const Form top = shapes.form(type);
    const Source source(heap);
    std::uint32_t buffer[WordWriter<Out>::buffer_words];
    WordWriter<Out> writer(out, buffer);
    std::uint32_t end = 0;
    if (top == Form::real) {
        put_leaf<Ends>(source, top, value, writer, end);
        writer.finish();
        return end;
    }
    PendingParts pending;
    writer.room(1);
    const std::size_t size_at = writer.position();
    writer.put(0);
    Value part = value;
    TypeId part_type = type;
    std::uint32_t level = 1;
    for (;;) {
        check_level(level);
        const Value* block = source.words(part);
        if (shapes.form(part_type) == Form::list) {
            const TypeId element = shapes.element(part_type);
            const Form element_form = shapes.form(element);
            std::uint32_t count = 0;
            Value cell = part;
            while (block[0] == alt_cons) {
                extend<Ends>(end, cell, 12);
                ++count;
                cell = block[2];
                block = source.words(cell);
            }
            extend<Ends>(end, cell, 4);
            writer.room(1);
            writer.put(count);
            block = source.words(part);
            if (is_leaf(element_form)) {
                for (std::uint32_t i = 0; i < count; ++i) {
                    put_leaf<Ends>(source, element_form, block[1], writer, end);
                    block = source.words(block[2]);
                }
            } else if (count != 0) {
                // The first element is stored next; the others wait, the second on top.
                PendingPart* waiting = pending.room(count - 1);
                part = block[1];
                for (std::uint32_t i = 1; i < count; ++i) {
                    block = source.words(block[2]);
                    waiting[count - 1 - i] = {block[1], element, level + 1};
                }
                pending.claim(count - 1);
                part_type = element;
                ++level;
                continue;
            }
        } else {
            const Value number = block[0];
            writer.room(1);
            writer.put(number);
            const Shape& shape = shapes.shape(part_type, number);
            extend<Ends>(end, part, 4 * (1 + std::uint32_t{shape.arity}));
            for (std::uint32_t index = 0; index < shape.leaves; ++index)
                put_leaf<Ends>(source, shape.forms[index], block[1 + index], writer, end);
            if (shape.leaves < shape.arity) {
                // The first argument that is not a leaf is stored next; the ones after it wait.
                const std::uint32_t first = shape.leaves;
                const std::uint32_t rest = shape.arity - first - 1;
                PendingPart* waiting = pending.room(rest);
                for (std::uint32_t i = 0; i < rest; ++i) {
                    const std::uint32_t later = shape.arity - 1 - i;
                    waiting[i] = {block[1 + later], static_cast<TypeId>(shape.types[later]), level + 1};
                }
                pending.claim(rest);
                part = block[1 + first];
                part_type = static_cast<TypeId>(shape.types[first]);
                ++level;
                continue;
            }
        }
        // Leaves that wait are written here; the next compound or list goes round the loop.
        bool more = false;
        while (!pending.empty()) {
            const PendingPart next = pending.pop();
            const Form form = shapes.form(next.type);
            if (!is_leaf(form)) {
                part = next.value;
                part_type = next.type;
                level = next.level;
                more = true;
                break;
            }
            put_leaf<Ends>(source, form, next.value, writer, end);
        }
        if (!more) break;
    }
    writer.word_at(size_at) = static_cast<std::uint32_t>(writer.position() - size_at - 1);
    writer.finish();
    return end;
}

// The stored form of a term: a word or a text at once, a shallow, short compound or list by the
// plain walk, anything else by the walk with a stack of pending parts.
template <bool Ends, class Out>
std::uint32_t append_term(const Heap& heap, TypeId type, Value value, Out& out) {
    const Shapes& shapes = the_shapes();
    const Form top = shapes.form(type);
    switch (top) {
        case Form::word:
            out.push_back(value);
            return 0;
        case Form::text: {
            const std::uint32_t length =
                StoredTerm::append_text(reinterpret_cast<const char*>(heap.address(value)), out);
            return Ends && !is_constant_handle(value) ? value + length + 1 : 0;
        }
        case Form::real:
            return append_deep<Ends>(heap, type, value, out);
        case Form::compound:
        case Form::list:
            break;
    }
    std::uint32_t shallow[ShallowStore<Ends>::buffer_words];
    ShallowStore<Ends> store(shapes, heap, shallow + ShallowStore<Ends>::buffer_words);
    if (std::uint32_t* at = store.body(type, value, shallow + 1, 0); at != nullptr) [[likely]] {
        shallow[0] = static_cast<std::uint32_t>(at - shallow - 1);
        out.insert(out.end(), +shallow, at);
        return store.end();
    }
    return append_deep<Ends>(heap, type, value, out);
}

// Two terms in the heap compared by a plain walk that recurses at each compound or list, by the
// shapes of their alternatives. At a level deeper than shallow_depth the walk gives up (deep()),
// and the walk with a stack compares the terms afresh. Parts that are one handle are equal, and
// so is a tail that two lists share.
class ShallowEquals {
public:
    static constexpr std::uint32_t shallow_depth = 48;

    ShallowEquals(const Shapes& shapes, const Heap& heap) : shapes_(shapes), source_(heap) {}

    // Whether the compounds or lists a and b of `type` are equal, or deep() after false.
    bool body(TypeId type, Value a, Value b, std::uint32_t depth) {
        if (depth == shallow_depth) {
            deep_ = true;
            return false;
        }
        const Value* left = source_.words(a);
        const Value* right = source_.words(b);
        if (shapes_.form(type) == Form::list) {
            const TypeId element = shapes_.element(type);
            const Form form = shapes_.form(element);
            for (;;) {
                if (a == b) return true;
                if (left[0] != right[0]) return false;
                if (left[0] != alt_cons) return true;
                if (!part(form, element, left[1], right[1], depth)) return false;
                a = left[2];
                b = right[2];
                left = source_.words(a);
                right = source_.words(b);
            }
        }
        if (left[0] != right[0]) return false;
        const Shape& shape = shapes_.shape(type, left[0]);
        for (std::uint32_t i = 0; i < shape.arity; ++i) {
            if (!part(shape.forms[i], static_cast<TypeId>(shape.types[i]), left[1 + i], right[1 + i], depth))
                return false;
        }
        return true;
    }
    bool deep() const { return deep_; }

private:
    [[gnu::always_inline]] bool part(Form form, TypeId type, Value a, Value b, std::uint32_t depth) {
        if (a == b) return true;
        switch (form) {
            case Form::word:
                return false;
            case Form::text:
                return same_heap_text(reinterpret_cast<const char*>(source_.address(a)),
                                      reinterpret_cast<const char*>(source_.address(b)));
            case Form::real:
                return real_at(a) == real_at(b);
            case Form::compound:
            case Form::list:
                break;
        }
        return body(type, a, b, depth + 1);
    }
    double real_at(Value handle) const {
        double value;
        std::memcpy(&value, source_.address(handle), sizeof value);
        return value;
    }

    const Shapes& shapes_;
    const Source source_;
    bool deep_ = false;
};

// A stored term against a term in the heap, compared by a plain walk that recurses at each compound
// or list, by the shapes of their alternatives: most terms compared are a word list or a structure
// a few levels deep, for which this costs a fraction of the walk with a stack below. At a level
// deeper than shallow_depth the walk gives up (deep()), and that walk compares the terms afresh.
// The stored words are read from `at` on; a difference ends the walk where it is found.
class ShallowStoredEquals {
public:
    static constexpr std::uint32_t shallow_depth = 48;

    ShallowStoredEquals(const Shapes& shapes, const Heap& heap, const std::uint32_t* words)
        : shapes_(shapes), source_(heap), words_(words) {}

    // Whether the body at words[at] is the compound or list `value` of `type`, or deep() after
    // false.
    bool body(TypeId type, Value value, std::size_t& at, std::uint32_t depth) {
        if (depth == shallow_depth) {
            deep_ = true;
            return false;
        }
        const Value* block = source_.words(value);
        if (shapes_.form(type) == Form::list) {
            const TypeId element = shapes_.element(type);
            const Form form = shapes_.form(element);
            for (std::uint32_t count = words_[at++]; count != 0; --count) {
                if (block[0] != alt_cons) return false;
                if (!part(form, element, block[1], at, depth)) return false;
                block = source_.words(block[2]);
            }
            return block[0] == alt_nil;
        }
        const Value number = words_[at++];
        if (block[0] != number) return false;
        const Shape& shape = shapes_.shape(type, number);
        for (std::uint32_t i = 0; i < shape.arity; ++i) {
            if (!part(shape.forms[i], static_cast<TypeId>(shape.types[i]), block[1 + i], at, depth))
                return false;
        }
        return true;
    }
    bool deep() const { return deep_; }

private:
    [[gnu::always_inline]] bool part(Form form, TypeId type, Value value, std::size_t& at,
                                     std::uint32_t depth) {
        switch (form) {
            case Form::word:
                return words_[at++] == value;
            case Form::text: {
                const std::uint32_t length = words_[at++];
                const bool same =
                    same_text(reinterpret_cast<const char*>(source_.address(value)), words_ + at, length);
                at += text_words(length);
                return same;
            }
            case Form::real: {
                double stored, held;
                std::memcpy(&stored, words_ + at, sizeof stored);
                std::memcpy(&held, source_.address(value), sizeof held);
                at += 2;
                return stored == held;
            }
            case Form::compound:
            case Form::list:
                break;
        }
        return body(type, value, at, depth + 1);
    }

    const Shapes& shapes_;
    const Source source_;
    const std::uint32_t* const words_;
    bool deep_ = false;
};

}  // namespace

bool terms_equal(const Heap& heap, TypeId type, Value a, Value b) {
    if (a == b) return true;
    const TypeInfo& info = type_info(type);
    if (info.kind != Kind::compound) return simple_equal(heap, info.kind, a, b);
    ShallowEquals shallow(the_shapes(), heap);
    if (shallow.body(type, a, b, 0)) return true;
    return shallow.deep() && compounds_equal(heap, type, a, b);
}

template <class Out>
std::uint32_t StoredTerm::append(const Heap& heap, TypeId type, Value value, Out& out) {
    return append_term<true>(heap, type, value, out);
}

template <class Out>
void StoredTerm::append_form(const Heap& heap, TypeId type, Value value, Out& out) {
    append_term<false>(heap, type, value, out);
}

template std::uint32_t StoredTerm::append(const Heap&, TypeId, Value, std::vector<std::uint32_t>&);
template std::uint32_t StoredTerm::append(const Heap&, TypeId, Value, CheckedVector<std::uint32_t>&);
template void StoredTerm::append_form(const Heap&, TypeId, Value, std::vector<std::uint32_t>&);
template void StoredTerm::append_form(const Heap&, TypeId, Value, CheckedVector<std::uint32_t>&);

namespace {

// Blocks taken from working memory as its own allocate() takes them, one after the other from the
// top, without a check of what is committed at each: the caller has made sure that all of them
// fit, and moves the top past them at the end.
class Bump {
public:
    explicit Bump(WorkingMemory& memory) : base_(memory.base()), top_(memory.top()) {}

    std::uint32_t allocate(std::uint32_t bytes) {
        const std::uint32_t at = top_;
        top_ = (top_ + bytes + 3) & ~std::uint32_t{3};
        return at;
    }
    Value* words(std::uint32_t offset) { return reinterpret_cast<Value*>(base_ + offset); }
    std::uint32_t top() const { return top_; }

private:
    std::byte* const base_;
    std::uint32_t top_;
};

// The cells of a list of `count` elements, laid out together, each one's tail the next, their
// heads 0 until the elements are built into them.
template <class Memory>
[[gnu::always_inline]] inline Value list_cells(Memory& memory, std::uint32_t count) {
    const Value first = memory.allocate(12 * count);
    Value* cell = memory.words(first);
    for (std::uint32_t i = 0; i < count; ++i, cell += 3) {
        cell[0] = alt_cons;
        cell[1] = 0;
        cell[2] = i + 1 < count ? first + 12 * (i + 1) : nil_value;
    }
    return first;
}

// Builds the integer, char, real or text at words[at] in working memory; advances at past it. A
// text is copied a word at a time: its stored words are zero past its bytes, so the word that
// holds its last bytes brings the NUL with it, and a text of whole words gets a zero word.
template <class Memory>
[[gnu::always_inline]] inline Value rebuild_leaf(Memory& memory, Form form, const std::uint32_t* words,
                                                 std::size_t& at) {
    if (form == Form::text) {
        const std::uint32_t length = words[at++];
        const Value text = memory.allocate(length + 1);
        Value* to = memory.words(text);
        const std::uint32_t* from = words + at;
        const std::uint32_t whole = length / 4;
        for (std::uint32_t i = 0; i < whole; ++i) to[i] = from[i];
        to[whole] = (length & 3u) != 0 ? from[whole] : 0;
        at += text_words(length);
        return text;
    }
    if (form == Form::real) {
        const Value real = memory.allocate(sizeof(double));
        std::memcpy(memory.words(real), words + at, sizeof(double));
        at += 2;
        return real;
    }
    return words[at++];
}

// A place still to fill with a part of a term being built, with the type of its part and its
// level of nesting.
struct PendingPlace {
    Value* slot;
    TypeId type;
    std::uint32_t level;
};
using PendingPlaces = Pending<PendingPlace>;

// Parts are built in the order in which they are stored, each compound before its arguments, as
// a walk with a frame for every level would build them. A compound's leading leaves and a list of
// leaves are built where they are met; the places of the other arguments and elements wait, but
// for the first of them, which is built at once. Working memory does not move, so a place is held
// as a pointer. An empty list is the constant one and counts as no level. This builds the body of
// a compound or list of `type` at words[at] into `slot`, at the level given, and advances at past
// it.
template <class Memory>
void rebuild_parts(Memory& memory, TypeId type, Value* slot, const std::uint32_t* words, std::size_t& at,
                   std::uint32_t level) {
    const Shapes& shapes = the_shapes();
    PendingPlaces pending;
    TypeId part_type = type;
    for (;;) {
        if (shapes.form(part_type) == Form::list) {
            const std::uint32_t count = words[at++];
            if (count == 0) {
                *slot = nil_value;
            } else {
                check_level(level);
                const Value first = list_cells(memory, count);
                *slot = first;
                const TypeId element = shapes.element(part_type);
                const Form form = shapes.form(element);
                Value* cell = memory.words(first);
                if (is_leaf(form)) {
                    for (std::uint32_t i = 0; i < count; ++i, cell += 3)
                        cell[1] = rebuild_leaf(memory, form, words, at);
                } else {
                    // The first element is built next; the others wait, the second on top.
                    PendingPlace* waiting = pending.room(count - 1);
                    for (std::uint32_t i = 1; i < count; ++i)
                        waiting[count - 1 - i] = {cell + 3 * i + 1, element, level + 1};
                    pending.claim(count - 1);
                    slot = cell + 1;
                    part_type = element;
                    ++level;
                    continue;
                }
            }
        } else {
            check_level(level);
            const Value number = words[at++];
            const Shape& shape = shapes.shape(part_type, number);
            const Value block = memory.allocate(4 * (1 + std::uint32_t{shape.arity}));
            *slot = block;
            Value* args = memory.words(block);
            args[0] = number;
            ++args;
            for (std::uint32_t index = 0; index < shape.leaves; ++index)
                args[index] = rebuild_leaf(memory, shape.forms[index], words, at);
            if (shape.leaves < shape.arity) {
                // The first argument that is not a leaf is built next; the ones after it wait.
                const std::uint32_t first = shape.leaves;
                const std::uint32_t rest = shape.arity - first - 1;
                PendingPlace* waiting = pending.room(rest);
                for (std::uint32_t i = 0; i < rest; ++i) {
                    const std::uint32_t later = shape.arity - 1 - i;
                    waiting[i] = {args + later, static_cast<TypeId>(shape.types[later]), level + 1};
                }
                pending.claim(rest);
                slot = args + first;
                part_type = static_cast<TypeId>(shape.types[first]);
                ++level;
                continue;
            }
        }
        // Leaves that wait are built here; the next compound or list goes round the loop.
        bool more = false;
        while (!pending.empty()) {
            const PendingPlace next = pending.pop();
            const Form form = shapes.form(next.type);
            if (!is_leaf(form)) {
                slot = next.slot;
                part_type = next.type;
                level = next.level;
                more = true;
                break;
            }
            *next.slot = rebuild_leaf(memory, form, words, at);
        }
        if (!more) break;
    }
}

template <class Memory>
Value rebuild_compound(Memory& memory, TypeId type, const std::uint32_t* words, std::size_t& at) {
    ++at;  // the size
    Value result = 0;
    rebuild_parts(memory, type, &result, words, at, 1);
    return result;
}

// The blocks of a term, built by a plain walk that recurses at each compound or list: most terms
// rebuilt are a structure or a word list nested a few levels deep, for which this costs less than
// the walk with a stack of places above. It builds the same blocks in the same order. A part
// nested deeper than shallow_depth is built by that walk, where the plain one has come to it.
class ShallowBuild {
public:
    static constexpr std::uint32_t shallow_depth = 48;

    ShallowBuild(const Shapes& shapes, Bump& memory) : shapes_(shapes), memory_(memory) {}

    // Builds the compound or list of `type` whose body is at `from` into `slot`; gives where the
    // body ends.
    const std::uint32_t* body(TypeId type, Value* slot, const std::uint32_t* from, std::uint32_t depth) {
        if (depth == shallow_depth) {
            // The root is at level 1 of that walk.
            std::size_t at = 0;
            rebuild_parts(memory_, type, slot, from, at, depth + 1);
            return from + at;
        }
        if (shapes_.form(type) == Form::list) {
            const std::uint32_t count = *from++;
            if (count == 0) {
                *slot = nil_value;
                return from;
            }
            const Value first = list_cells(memory_, count);
            *slot = first;
            const TypeId element = shapes_.element(type);
            const Form form = shapes_.form(element);
            Value* cell = memory_.words(first);
            if (is_leaf(form)) {
                for (std::uint32_t i = 0; i < count; ++i, cell += 3) cell[1] = leaf(form, from);
            } else {
                for (std::uint32_t i = 0; i < count; ++i, cell += 3)
                    from = body(element, cell + 1, from, depth + 1);
            }
            return from;
        }
        const Value number = *from++;
        const Shape& shape = shapes_.shape(type, number);
        const Value block = memory_.allocate(4 * (1 + std::uint32_t{shape.arity}));
        *slot = block;
        Value* args = memory_.words(block);
        args[0] = number;
        ++args;
        for (std::uint32_t i = 0; i < shape.arity; ++i) {
            const Form form = shape.forms[i];
            if (is_leaf(form)) {
                args[i] = leaf(form, from);
            } else {
                from = body(static_cast<TypeId>(shape.types[i]), args + i, from, depth + 1);
            }
        }
        return from;
    }

private:
    Value leaf(Form form, const std::uint32_t*& from) {
        std::size_t at = 0;
        const Value value = rebuild_leaf(memory_, form, from, at);
        from += at;
        return value;
    }

    const Shapes& shapes_;
    Bump& memory_;
};

// Builds the compound at words[at], which fits in what is committed, from the top of `memory`;
// advances at past it.
Value rebuild_committed(Bump& memory, TypeId type, const std::uint32_t* words, std::size_t& at) {
    ShallowBuild shallow(the_shapes(), memory);
    Value result = 0;
    at = static_cast<std::size_t>(shallow.body(type, &result, words + at + 1, 0) - words);
    return result;
}

}  // namespace

Value RebuiltTerms::build(WorkingMemory& memory, TypeId type, const std::uint32_t* words, std::size_t& at,
                          std::uint32_t count) {
    const std::uint32_t* from = words + at;
    const auto place = reinterpret_cast<std::uintptr_t>(from);
    Kept& slot = slots_[((place >> 2) * 0x9E3779B97F4A7C15u + type) >> (64 - slot_bits)];
    const std::uint32_t top = memory.top();
    if (slot.from == from && slot.type == type && slot.count == count &&
        std::memcmp(slot.words.get(), from, count * sizeof(std::uint32_t)) == 0) {
        if (slot.top == top) {
            std::memcpy(memory.words(top), slot.words.get() + count, slot.bytes);
            memory.set_top(top + slot.bytes);
            at += count;
            return slot.result;
        }
        if (slot.movable) {
            at += count;
            return copy_moved(slot, memory, top);
        }
        Bump bump(memory);
        const Value result = rebuild_committed(bump, type, words, at);
        memory.set_top(bump.top());
        if (bump.top() - top == slot.bytes && result - top == slot.result - slot.top)
            find_handles(slot, memory, top);
        return result;
    }
    Bump bump(memory);
    const Value result = rebuild_committed(bump, type, words, at);
    memory.set_top(bump.top());
    const std::uint32_t bytes = bump.top() - top;
    const std::size_t size = count + bytes / 4 + bytes / 128 + 1;
    if (slot.room < size && !make_room(slot, size)) return result;
    slot.from = from;
    slot.top = top;
    slot.type = type;
    slot.count = count;
    slot.bytes = bytes;
    slot.result = result;
    slot.movable = false;
    std::memcpy(slot.words.get(), from, count * sizeof(std::uint32_t));
    std::memcpy(slot.words.get() + count, memory.words(top), bytes);
    return result;
}

bool RebuiltTerms::make_room(Kept& slot, std::size_t size) {
    const std::size_t others = room_ - slot.room;
    std::size_t room = std::min(size + size / 4, most_slot_room);
    if (others + room > most_room) room = size;
    slot.from = nullptr;
    if (others + room > most_room) {
        room_ = others;
        slot.room = 0;
        slot.words.reset();
        return false;
    }
    // Every word is written before it is read: left uninitialised.
    slot.words = std::make_unique_for_overwrite<std::uint32_t[]>(room);
    slot.room = room;
    room_ = others + room;
    return true;
}

// The term of the slot, built at `top` as it was at the slot's own: each handle moved by as much.
Value RebuiltTerms::copy_moved(const Kept& slot, WorkingMemory& memory, std::uint32_t top) {
    ++moved_copies_;
    const std::uint32_t distance = top - slot.top;
    Value* to = memory.words(top);
    const std::uint32_t* blocks = slot.words.get() + slot.count;
    std::memcpy(to, blocks, slot.bytes);
    const std::uint32_t block_words = slot.bytes / 4;
    const std::uint32_t* bits = blocks + block_words;
    for (std::uint32_t group = 0; group * 32 < block_words; ++group) {
        for (std::uint32_t set = bits[group]; set != 0; set &= set - 1)
            to[group * 32 + static_cast<std::uint32_t>(std::countr_zero(set))] += distance;
    }
    memory.set_top(top + slot.bytes);
    return slot.result + distance;
}

// Compares the term just built at `top` with the slot's, built at its own top from the same
// words: the words that differ are its handles, each moved by the distance between the tops. A
// word that differed by anything else would show that a build depends on more than its words and
// its top, and the slot's term is then not moved.
void RebuiltTerms::find_handles(Kept& slot, WorkingMemory& memory, std::uint32_t top) {
    const std::uint32_t distance = top - slot.top;
    const Value* built = memory.words(top);
    const std::uint32_t block_words = slot.bytes / 4;
    std::uint32_t* kept = slot.words.get() + slot.count;
    std::uint32_t* bits = kept + block_words;
    std::fill(bits, bits + block_words / 32 + 1, 0u);
    for (std::uint32_t w = 0; w < block_words; ++w) {
        if (built[w] == kept[w]) continue;
        if (built[w] - kept[w] != distance) return;
        bits[w / 32] |= 1u << (w % 32);
    }
    slot.movable = true;
}

Value StoredTerm::rebuild(WorkingMemory& memory, TypeId type, std::span<const std::uint32_t> stored,
                          std::size_t& at) {
    const std::uint32_t* words = stored.data();
    // Integers and characters, the most common arguments, are their stored word.
    const Form top = the_shapes().form(type);
    if (top == Form::word) return words[at++];
    if (is_leaf(top)) return rebuild_leaf(memory, top, words, at);
    // A term whose every block fits in what is committed takes them without a check at each; one
    // that may not fit takes each as allocate() does, which commits more or is error 1001 where
    // it would have been.
    const std::uint64_t most = std::uint64_t{most_bytes_per_stored_word} * (1 + std::uint64_t{words[at]});
    if (memory.top() + most + WorkingMemory::read_slack <= memory.committed()) {
        if constexpr (RebuiltTerms::kept) {
            const std::uint32_t count = 1 + words[at];
            if (count >= RebuiltTerms::fewest_words && count <= RebuiltTerms::most_words)
                return memory.rebuilt_terms().build(memory, type, words, at, count);
        }
        Bump bump(memory);
        const Value result = rebuild_committed(bump, type, words, at);
        memory.set_top(bump.top());
        return result;
    }
    return rebuild_compound(memory, type, words, at);
}

namespace {

// StoredTerm::equals of a compound or list, by a walk with a stack of its own.
[[gnu::noinline]] bool stored_compound_equals(const Heap& heap, TypeId type, Value value,
                                              std::span<const std::uint32_t> words, std::size_t& at) {
    WorkStack<StoredFrame> stack;
    // Compares the part at words[at] with part, advancing at past what it compared.
    auto compare = [&](TypeId part_type, Value part) {
        const TypeInfo& info = type_info(part_type);
        switch (info.kind) {
            case Kind::integer:
            case Kind::character:
                return words[at++] == part;
            case Kind::real: {
                double stored = stored_real(words, at);
                at += 2;
                return stored == heap.real(part);
            }
            case Kind::text: {
                std::uint32_t length = words[at++];
                const char* bytes = heap.text(part);
                bool same = same_text(bytes, &words[at], length);
                at += text_words(length);
                return same;
            }
            case Kind::compound:
                break;
        }
        if (info.is_list) {
            std::uint32_t count = words[at++];
            if (count == 0) return heap.alternative(part) == alt_nil;
            stack.push({part_type, part, nullptr, 0, count});
            return true;
        }
        Value number = words[at++];
        if (heap.alternative(part) != number) return false;
        const Alternative& alternative = alternative_of(part_type, number);
        if (alternative.arity != 0) stack.push({part_type, part, &alternative, 0, alternative.arity});
        return true;
    };

    std::size_t end = at + 1 + words[at];
    ++at;
    bool same = compare(type, value);
    while (same && !stack.empty()) {
        StoredFrame& frame = stack.top();
        if (frame.next == frame.count) {
            if (frame.alternative == nullptr && heap.alternative(frame.node) != alt_nil) same = false;
            stack.pop();
            continue;
        }
        std::uint32_t index = frame.next++;
        TypeId part_type;
        Value part;
        if (frame.alternative == nullptr) {
            if (heap.alternative(frame.node) != alt_cons) {
                same = false;
                break;
            }
            part_type = type_info(frame.type).element;
            part = heap.argument(frame.node, 0);
            frame.node = heap.argument(frame.node, 1);
        } else {
            part_type = frame.alternative->args[index];
            part = heap.argument(frame.node, static_cast<int>(index));
        }
        same = compare(part_type, part);
    }
    at = end;
    return same;
}

}  // namespace

bool StoredTerm::equals(const Heap& heap, TypeId type, Value value, std::span<const std::uint32_t> words,
                        std::size_t& at) {
    // Integers, characters and texts, nearly all the arguments of facts, without the walk.
    switch (the_shapes().form(type)) {
        case Form::word:
            return words[at++] == value;
        case Form::text: {
            const std::uint32_t length = words[at++];
            const bool same = same_text(heap.text(value), &words[at], length);
            at += text_words(length);
            return same;
        }
        case Form::real: {
            const double stored = stored_real(words, at);
            at += 2;
            return stored == heap.real(value);
        }
        case Form::compound:
        case Form::list:
            break;
    }
    const std::size_t start = at, end = at + 1 + words[at];
    std::size_t from = at + 1;
    ShallowStoredEquals shallow(the_shapes(), heap, words.data());
    const bool same = shallow.body(type, value, from, 0);
    if (!shallow.deep()) {
        at = end;
        return same;
    }
    at = start;
    return stored_compound_equals(heap, type, value, words, at);
}

void StoredTerm::skip(TypeId type, std::span<const std::uint32_t> words, std::size_t& at) {
    switch (type_info(type).kind) {
        case Kind::integer:
        case Kind::character:
            at += 1;
            break;
        case Kind::real:
            at += 2;
            break;
        case Kind::text:
            at += 1 + text_words(words[at]);
            break;
        case Kind::compound:
            at += 1 + words[at];
            break;
    }
}

Value build_list(WorkingMemory& memory, std::span<const Value> elements, Value tail) {
    if (elements.empty()) return tail;
    auto count = static_cast<std::uint32_t>(elements.size());
    Value first = memory.allocate(12 * count);
    Value* cell = memory.words(first);
    for (std::uint32_t i = 0; i < count; ++i, cell += 3) {
        cell[0] = alt_cons;
        cell[1] = elements[i];
        cell[2] = i + 1 < count ? first + 12 * (i + 1) : tail;
    }
    return first;
}

std::string format_term(const Heap& heap, TypeId type, Value value) {
    std::string out;
    Printer printer(heap, out);
    walk_heap(heap, type, value, printer);
    return out;
}

}  // namespace talmo
