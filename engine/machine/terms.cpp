#include "engine/machine/terms.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <cstring>

#include "engine/machine/error.h"

// Stored form of a term, in 32-bit words:
//   integer, char    the value
//   real             the double's 8 bytes in two words
//   text             the byte length n, then the bytes, zero-padded to whole words (no NUL)
//   compound         at the outermost level: the number of words that follow, then the body.
//                    A body is the alternative number and the arguments in order; a list's body
//                    is the element count and the elements in order. Nested terms are bodies.
// The leading size makes skipping a stored argument take constant time, which matching the
// arguments of a fact relies on.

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

// A stored text holds no NUL, so the comparison stops at the end of the shorter text.
bool same_text(const char* text, const std::uint32_t* stored, std::uint32_t length) {
    const auto* bytes = reinterpret_cast<const char*>(stored);
    for (std::uint32_t i = 0; i < length; ++i) {
        if (text[i] != bytes[i]) return false;
    }
    return text[length] == '\0';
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
            return std::strcmp(heap.text(a), heap.text(b)) == 0;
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

}  // namespace

bool terms_equal(const Heap& heap, TypeId type, Value a, Value b) {
    if (a == b) return true;
    const TypeInfo& info = type_info(type);
    if (info.kind != Kind::compound) return simple_equal(heap, info.kind, a, b);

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

namespace {

// A text's length and bytes, a word at a time: texts in working memory and among the constants
// may be read up to the word that holds their NUL.
std::uint32_t append_text(const std::byte* text, std::vector<std::uint32_t>& out) {
    std::size_t at = out.size();
    out.push_back(0);
    std::uint32_t length = 0;
    for (;;) {
        std::uint32_t word;
        std::memcpy(&word, text + length, 4);
        std::uint32_t zero = (word - 0x01010101u) & ~word & 0x80808080u;
        if (zero != 0) {
            // The first zero byte (the words are little-endian) ends the text.
            auto bytes = static_cast<std::uint32_t>(std::countr_zero(zero)) / 8;
            if (bytes != 0) out.push_back(word & ((1u << (8 * bytes)) - 1));
            length += bytes;
            break;
        }
        out.push_back(word);
        length += 4;
    }
    out[at] = length;
    return length;
}

// Words written through a pointer, first into a buffer of the caller's and, for a term too long
// for it, into the vector itself, grown ahead of them: a stored term is written without a check
// of the vector's size at every word, and an ordinary one is added to the vector in one copy at
// the end, without first making room there. Positions count from the term's first word. Every
// member but the growing is inline and the writer never leaves the function that writes, so
// that its pointers stay in registers.
class WordWriter {
public:
    static constexpr std::size_t buffer_words = 128;

    WordWriter(std::vector<std::uint32_t>& out, std::uint32_t* buffer)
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

    // As append_text, from the text's bytes. The word that holds the NUL is written whole, its
    // bytes from the NUL on cleared, and kept only when the text has bytes in it: a text of
    // whole words (a two-character word in BIG5) ends without a branch on its length.
    std::uint32_t text(const std::byte* text) {
        room(2);
        const std::size_t length_at = position();
        put(0);
        std::uint32_t length = 0;
        for (;;) {
            std::uint32_t word;
            std::memcpy(&word, text + length, 4);
            const std::uint32_t zero = (word - 0x01010101u) & ~word & 0x80808080u;
            if (zero != 0) {
                const auto bytes = static_cast<std::uint32_t>(std::countr_zero(zero)) / 8;
                *at_ = word & ((1u << (8 * bytes)) - 1);
                at_ += bytes != 0;
                length += bytes;
                break;
            }
            *at_++ = word;
            length += 4;
            room(1);
        }
        word_at(length_at) = length;
        return length;
    }

private:
    static constexpr std::size_t growth = 64;

    // The term's words in the vector, `size` of them from `used` on, the first `count` copied
    // from the buffer.
    [[gnu::noinline]] static std::uint32_t* moved(std::vector<std::uint32_t>& out, std::size_t used,
                                                  const std::uint32_t* buffer, std::size_t count,
                                                  std::size_t size) {
        out.resize(used + size);
        std::copy(buffer, buffer + count, out.data() + used);
        return out.data() + used;
    }
    [[gnu::noinline]] static std::uint32_t* grown(std::vector<std::uint32_t>& out, std::size_t used,
                                                  std::size_t size) {
        out.resize(used + size);
        return out.data() + used;
    }
    // The vector with the term's `count` words at its end, from the buffer unless that is null.
    [[gnu::noinline]] static void finished(std::vector<std::uint32_t>& out, const std::uint32_t* buffer,
                                           std::size_t used, std::size_t count) {
        if (buffer != nullptr) {
            out.insert(out.end(), buffer, buffer + count);
        } else {
            out.resize(used + count);
        }
    }

    std::vector<std::uint32_t>& out_;
    std::uint32_t* const buffer_;
    const std::size_t used_;
    std::uint32_t* start_;
    std::uint32_t* at_;
    std::uint32_t* end_;
};

// How a value of each type is stored, by type: one byte to look up where a walk meets a part.
enum class Form : std::uint8_t { word, real, text, compound, list };

struct Forms {
    std::array<Form, type_count> of{};
    Forms() {
        for (int t = 0; t < type_count; ++t) {
            const TypeInfo& info = type_info(static_cast<TypeId>(t));
            switch (info.kind) {
                case Kind::integer:
                case Kind::character:
                    of[t] = Form::word;
                    break;
                case Kind::real:
                    of[t] = Form::real;
                    break;
                case Kind::text:
                    of[t] = Form::text;
                    break;
                case Kind::compound:
                    of[t] = info.is_list ? Form::list : Form::compound;
                    break;
            }
        }
    }
};

const Forms& forms() {
    static const Forms table;
    return table;
}

// The parts of a term still to be stored, the next one on top: a part with its type and its
// level of nesting (the term itself is level 1). A compound's arguments and a list's elements
// are pushed last first, so that they come off in written order. The first entries live inline;
// a term with more parts pending moves them to the heap.
class PendingParts {
public:
    struct Part {
        Value value;
        TypeId type;
        std::uint32_t level;
    };

    PendingParts() {
        base_ = inline_.data();
        top_ = base_;
        end_ = base_ + inline_.size();
    }
    PendingParts(const PendingParts&) = delete;
    PendingParts& operator=(const PendingParts&) = delete;

    bool empty() const { return top_ == base_; }
    Part pop() { return *--top_; }
    // Room for `count` more parts: the place of the first, which the caller fills and then claims.
    Part* room(std::size_t count) {
        if (static_cast<std::size_t>(end_ - top_) < count) [[unlikely]]
            grow(count);
        return top_;
    }
    void claim(std::size_t count) { top_ += count; }

private:
    [[gnu::noinline]] void grow(std::size_t count) {
        const auto size = static_cast<std::size_t>(top_ - base_);
        std::vector<Part> larger(2 * (size + count));
        std::copy(base_, top_, larger.begin());
        spill_ = std::move(larger);
        base_ = spill_.data();
        top_ = base_ + size;
        end_ = base_ + spill_.size();
    }

    std::array<Part, 64> inline_;  // written before it is read: left uninitialised
    std::vector<Part> spill_;
    Part* base_ = nullptr;
    Part* top_ = nullptr;
    Part* end_ = nullptr;
};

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
template <bool Ends>
[[gnu::always_inline]] inline void put_leaf(const Source& source, Form form, Value part, WordWriter& writer,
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

// The stored form written in one pass, in written order. A compound's leading leaves and a list
// of leaves are written where they are met; the rest of a compound's arguments, and the elements
// of a list of compounds, wait as pending parts, but for the first of them, which is stored at
// once. A list's element count is known before its elements, from a first pass over its cells.
template <bool Ends>
std::uint32_t append_term(const Heap& heap, TypeId type, Value value, std::vector<std::uint32_t>& out) {
    const Forms& forms = talmo::forms();
    const Form top = forms.of[type];
    switch (top) {
        case Form::word:
            out.push_back(value);
            return 0;
        case Form::text: {
            const std::uint32_t length = append_text(heap.address(value), out);
            return Ends && !is_constant_handle(value) ? value + length + 1 : 0;
        }
        default:
            break;
    }
    const Source source(heap);
    std::uint32_t buffer[WordWriter::buffer_words];
    WordWriter writer(out, buffer);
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
        if (forms.of[part_type] == Form::list) {
            const TypeId element = type_info(part_type).element;
            const Form element_form = forms.of[element];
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
            if (element_form != Form::compound && element_form != Form::list) {
                for (std::uint32_t i = 0; i < count; ++i) {
                    put_leaf<Ends>(source, element_form, block[1], writer, end);
                    block = source.words(block[2]);
                }
            } else if (count != 0) {
                // The first element is stored next; the others wait, the second on top.
                PendingParts::Part* waiting = pending.room(count - 1);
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
            const Alternative& alternative = alternative_of(part_type, number);
            const std::uint32_t arity = alternative.arity;
            extend<Ends>(end, part, 4 * (1 + arity));
            std::uint32_t index = 0;
            Form form = Form::word;
            for (; index < arity; ++index) {
                form = forms.of[alternative.args[index]];
                if (form == Form::compound || form == Form::list) break;
                put_leaf<Ends>(source, form, block[1 + index], writer, end);
            }
            if (index < arity) {
                // The first argument that is not a leaf is stored next; the ones after it wait.
                const std::uint32_t rest = arity - index - 1;
                PendingParts::Part* waiting = pending.room(rest);
                for (std::uint32_t i = 0; i < rest; ++i) {
                    const std::uint32_t later = arity - 1 - i;
                    waiting[i] = {block[1 + later], alternative.args[later], level + 1};
                }
                pending.claim(rest);
                part = block[1 + index];
                part_type = alternative.args[index];
                ++level;
                continue;
            }
        }
        // Leaves that wait are written here; the next compound or list goes round the loop.
        bool more = false;
        while (!pending.empty()) {
            const PendingParts::Part next = pending.pop();
            const Form form = forms.of[next.type];
            if (form == Form::compound || form == Form::list) {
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

}  // namespace

std::uint32_t StoredTerm::append(const Heap& heap, TypeId type, Value value,
                                 std::vector<std::uint32_t>& out) {
    return append_term<true>(heap, type, value, out);
}

void StoredTerm::append_form(const Heap& heap, TypeId type, Value value, std::vector<std::uint32_t>& out) {
    append_term<false>(heap, type, value, out);
}

namespace {

// Builds the integer, char, real or text at words[at] in working memory; advances at past it. A
// text is copied a word at a time: its stored words are zero past its bytes, so the word that
// holds its last bytes brings the NUL with it, and a text of whole words gets a zero word.
[[gnu::always_inline]] inline Value rebuild_leaf(WorkingMemory& memory, Kind kind, const std::uint32_t* words,
                                                 std::size_t& at) {
    if (kind == Kind::text) {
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
    if (kind == Kind::real) {
        const Value real = memory.allocate(sizeof(double));
        std::memcpy(memory.base() + real, words + at, sizeof(double));
        at += 2;
        return real;
    }
    return words[at++];
}

// Builds the compound or list at words[at] as far as its leaves go; `opened` tells whether that
// left a frame on the stack for the rest of it.
[[gnu::always_inline]] inline Value rebuild_open(WorkingMemory& memory, WorkStack<StoredFrame>& stack,
                                                 const std::uint32_t* words, std::size_t& at,
                                                 TypeId part_type, bool& opened) {
    const TypeInfo& info = type_info(part_type);
    if (info.is_list) {
        const std::uint32_t count = words[at++];
        if (count == 0) return nil_value;
        // The cells are laid out together; each one's tail is the next.
        const Value first = memory.allocate(12 * count);
        Value* cell = memory.words(first);
        for (std::uint32_t i = 0; i < count; ++i, cell += 3) {
            cell[0] = alt_cons;
            cell[1] = 0;
            cell[2] = i + 1 < count ? first + 12 * (i + 1) : nil_value;
        }
        const Kind element = type_info(info.element).kind;
        if (element == Kind::compound) {
            stack.push({info.element, first, nullptr, 0, count});
            opened = true;
        } else {
            stack.count_level();
            cell = memory.words(first);
            for (std::uint32_t i = 0; i < count; ++i, cell += 3)
                cell[1] = rebuild_leaf(memory, element, words, at);
        }
        return first;
    }
    const Value number = words[at++];
    const Alternative& alternative = alternative_of(part_type, number);
    const Value block = memory.new_compound(number, alternative.arity);
    Value* args = memory.words(block) + 1;
    for (std::uint32_t index = 0; index < alternative.arity; ++index) {
        const Kind kind = type_info(alternative.args[index]).kind;
        if (kind == Kind::compound) {
            stack.push({part_type, block, &alternative, index, alternative.arity});
            opened = true;
            return block;
        }
        args[index] = rebuild_leaf(memory, kind, words, at);
    }
    if (alternative.arity != 0) stack.count_level();
    return block;
}

}  // namespace

// Parts are built in the order in which they are stored, each compound before its arguments, as
// a walk with a frame for every level would build them; leaves are built where they are met, as
// in append. Working memory does not move, so the place of a part's handle is held as a pointer.
Value StoredTerm::rebuild(WorkingMemory& memory, TypeId type, std::span<const std::uint32_t> stored,
                          std::size_t& at) {
    const std::uint32_t* words = stored.data();
    // Integers and characters, the most common arguments, are their stored word.
    const Kind top = type_info(type).kind;
    if (top == Kind::integer || top == Kind::character) return words[at++];
    if (top != Kind::compound) return rebuild_leaf(memory, top, words, at);
    WorkStack<StoredFrame> stack;
    ++at;  // the size
    bool opened = false;
    const Value result = rebuild_open(memory, stack, words, at, type, opened);
    // The rest, from the innermost level: leaves and compounds of leaves are built where they
    // are met, a part with more to it leaves a frame to go on from.
    while (!stack.empty()) {
        StoredFrame& frame = stack.top();
        opened = false;
        while (frame.next < frame.count) {
            const std::uint32_t index = frame.next++;
            TypeId part_type;
            Value* slot;
            if (frame.alternative == nullptr) {
                part_type = frame.type;
                slot = memory.words(frame.node + 12 * index + 4);
            } else {
                part_type = frame.alternative->args[index];
                slot = memory.words(frame.node + 4 * (index + 1));
            }
            const Kind kind = type_info(part_type).kind;
            if (kind == Kind::compound) {
                *slot = rebuild_open(memory, stack, words, at, part_type, opened);
                if (opened) break;
            } else {
                *slot = rebuild_leaf(memory, kind, words, at);
            }
        }
        if (!opened) stack.pop();
    }
    return result;
}

bool StoredTerm::equals(const Heap& heap, TypeId type, Value value, std::span<const std::uint32_t> words,
                        std::size_t& at) {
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

    if (type_info(type).kind != Kind::compound) return compare(type, value);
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
