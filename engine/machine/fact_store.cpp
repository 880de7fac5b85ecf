#include "engine/machine/fact_store.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <iterator>
#include <new>
#include <string_view>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/machine/error.h"
#include "engine/machine/room.h"
#include "engine/machine/terms.h"

namespace talmo {
namespace {

constexpr std::uint32_t none = 0xFFFFFFFFu;

// Empty lists stored without the walk of a term; the reference build stores them as any other term.
#ifdef TALMO_REFERENCE
constexpr bool quick_empty_lists = false;
#else
constexpr bool quick_empty_lists = true;
#endif

// A text among the leading texts of a fact found by their lengths alone; the reference build steps
// over every argument before it by its type.
#ifdef TALMO_REFERENCE
constexpr bool quick_stored_texts = false;
#else
constexpr bool quick_stored_texts = true;
#endif

// A removed fact's node goes back to the pool with its buffer; only unusually large buffers are
// given back to the general heap.
constexpr std::size_t kept_blob_words = 1024;

// The record of additions of one query is given up once its facts take 16 MB in stored form.
constexpr std::size_t max_addition_words = 4u << 20;

struct Node {
    std::uint32_t prev = none;  // in the kind's chain; next also links the free nodes
    std::uint32_t next = none;
    std::uint32_t word_prev = none;  // in the chain of facts with the same first argument
    std::uint32_t word_next = none;
    std::uint32_t chain = none;
    FactKind kind{};
    bool taken = false;               // holds a fact, rather than lying among the free nodes
    std::vector<std::uint32_t> blob;  // the arguments one after another, in stored form
};

struct KindChain {
    std::uint32_t head = none;
    std::uint32_t tail = none;
    std::uint32_t first_cursor = none;  // the open cursors of the kind
};

// The facts of one kind whose first argument is one text. Free records are linked through head.
struct WordChain {
    std::uint32_t head = none;
    std::uint32_t tail = none;
    std::uint32_t hash = 0;
    std::uint32_t slot = 0;  // in the store's word filter
    FactKind kind{};
    bool taken = false;  // a chain in use, rather than a free record
};

std::uint32_t hash_start(FactKind kind) {
    return 2166136261u ^ (static_cast<std::uint32_t>(kind) * 0x9E3779B1u);
}

// A word of a text's bytes, four of them as a little-endian word, those from its NUL on cleared:
// the stored form of a text holds its bytes so, and a text as the machine holds it is read so.
std::uint32_t hash_word(std::uint32_t hash, std::uint32_t word) {
    return std::rotl((hash ^ word) * 0x85EBCA6Bu, 15);
}

std::uint32_t hash_end(std::uint32_t hash) {
    hash ^= hash >> 15;
    hash *= 0x2C1B3C6Du;
    hash ^= hash >> 12;
    return hash;
}

// A word as the index looks it up: its bytes, its length and its hash.
struct WordKey {
    const char* bytes;
    std::uint32_t length;
    std::uint32_t hash;
};

// A text as the machine holds it, up to its NUL: hashed and measured in one pass, a word at a
// time. A text in working memory or among the constants may be read up to the word that holds
// its NUL.
[[gnu::always_inline]] inline WordKey text_key(FactKind kind, const char* text) {
    std::uint32_t hash = hash_start(kind);
    std::uint32_t length = 0;
    for (;;) {
        std::uint32_t word;
        std::memcpy(&word, text + length, sizeof word);
        if (const std::uint32_t nuls = text::nul_bits(word); nuls != 0) {
            const std::uint32_t bytes = text::bytes_before_nul(nuls);
            if (bytes != 0) hash = hash_word(hash, text::before_nul(word, nuls));
            return {text, length + bytes, hash_end(hash)};
        }
        hash = hash_word(hash, word);
        length += 4;
    }
}

// The first argument of a word-indexed fact, a text stored at the front of its blob: its length,
// then its bytes zero-padded to whole words, which hash as text_key() hashes them.
WordKey stored_key(FactKind kind, const std::vector<std::uint32_t>& blob) {
    const std::uint32_t length = blob[0];
    std::uint32_t hash = hash_start(kind);
    for (std::uint32_t i = 1; i <= (length + 3) / 4; ++i) hash = hash_word(hash, blob[i]);
    return {reinterpret_cast<const char*>(blob.data() + 1), length, hash_end(hash)};
}

// Whether the stored text (its length, then its bytes zero-padded to whole words) is the key's
// word, compared a word at a time: a text in working memory or among the constants may be read
// up to the word that holds its NUL, and a stored one up to the end of its last word.
bool same_word(const WordKey& key, const std::uint32_t* stored) {
    if (stored[0] != key.length) return false;
    const std::uint32_t whole = key.length / 4;
    std::uint32_t word;
    for (std::uint32_t i = 0; i < whole; ++i) {
        std::memcpy(&word, key.bytes + 4 * i, 4);
        if (word != stored[1 + i]) return false;
    }
    const std::uint32_t rest = key.length % 4;
    if (rest == 0) return true;
    std::memcpy(&word, key.bytes + 4 * whole, 4);
    return (word & ((1u << (8 * rest)) - 1)) == stored[1 + whole];
}

// Whether the text, up to its NUL, is the stored word (its length, then its bytes zero-padded to
// whole words), compared a word at a time: the text is read no further than the word that holds
// its NUL, since a shorter text differs in that word already.
bool is_stored_word(const char* text, const std::uint32_t* stored) {
    const std::uint32_t length = stored[0];
    const std::uint32_t whole = length / 4;
    std::uint32_t word;
    for (std::uint32_t i = 0; i < whole; ++i) {
        std::memcpy(&word, text + 4 * i, 4);
        if (word != stored[1 + i]) return false;
    }
    // The last bytes and the NUL after them, which the padding of the stored word holds too.
    std::memcpy(&word, text + 4 * whole, 4);
    const std::uint32_t rest = length % 4;
    const std::uint32_t mask = rest == 3 ? ~0u : (1u << (8 * (rest + 1))) - 1;
    return (word & mask) == (rest == 0 ? 0 : stored[1 + whole]);
}

// Integers, characters and texts, nearly all the arguments that reads copy out, are taken here
// without a call. The simple types are the first type ids, and no other type is of their kinds.
// The stored text at `stored` (its length, then its bytes zero-padded to whole words) in working
// memory: the bytes a word at a time, then the NUL, in the padding of the last word or a word of
// its own after a length of whole words, which the rounded-up block has room for.
[[gnu::always_inline]] inline Value rebuild_text(WorkingMemory& memory, const std::uint32_t* stored) {
    const std::uint32_t length = stored[0];
    const Value text = memory.allocate(std::uint64_t{length} + 1);
    Value* out = memory.words(text);
    const std::uint32_t* in = stored + 1;
    const std::uint32_t whole = length / 4;
    for (std::uint32_t i = 0; i < whole; ++i) out[i] = in[i];
    out[whole] = length % 4 != 0 ? in[whole] : 0;
    return text;
}

// The words a stored text takes: its length, then its bytes a word at a time.
constexpr std::size_t stored_text_words(std::uint32_t length) { return 1 + (length + 3) / 4; }

[[gnu::always_inline]] inline Value rebuild_argument(WorkingMemory& memory, TypeId type,
                                                     std::span<const std::uint32_t> words, std::size_t& at) {
    if (type == t_integer || type == t_char) return words[at++];
    if (type != t_text) return StoredTerm::rebuild(memory, type, words, at);
    const Value text = rebuild_text(memory, &words[at]);
    at += stored_text_words(words[at]);
    return text;
}

// The stored form of an argument, as StoredTerm::append_form writes it; integers, characters and
// texts, nearly all the arguments that facts are added with, without a call.
[[gnu::always_inline]] inline void append_argument(const Heap& heap, TypeId type, Value value,
                                                   std::vector<std::uint32_t>& blob) {
    if (type == t_integer || type == t_char) {
        blob.push_back(value);
        return;
    }
    if (type != t_text) {
        // An empty list, as most word lists of the dictionary facts are, is its size and its count.
        if (quick_empty_lists && value == nil_value && type_info(type).is_list) {
            blob.insert(blob.end(), {1u, 0u});
            return;
        }
        StoredTerm::append_form(heap, type, value, blob);
        return;
    }
    StoredTerm::append_text(heap.text(value), blob);
}

void skip_argument(TypeId type, std::span<const std::uint32_t> words, std::size_t& at) {
    if (type == t_integer || type == t_char) {
        ++at;
    } else if (type == t_text) {
        at += 1 + (words[at] + 3) / 4;  // the length, then the bytes a word at a time
    } else {
        StoredTerm::skip(type, words, at);
    }
}

bool is_word_indexed(FactKind kind) {
    const FactKindInfo& info = fact_kind_info(kind);
    return info.arity > 0 && info.args[0] == t_text;
}

}  // namespace

// Where a read is in its walk. The given values are kept with the cursor, or by the caller of a
// read that has opened none.
struct FactStore::Walk {
    FactKind kind;
    bool by_word;
    std::uint32_t given_mask;  // without the first argument in a by-word walk
    // The next fact of the kind's chain, as a walk over the whole chain would have it; the
    // enumeration is over when it reaches the end.
    std::uint32_t kind_next;
    // For a read that gives the first argument: the next fact of the word's chain.
    std::uint32_t word_next;
    std::uint32_t word_hash;
};

struct FactStore::Cursor : Walk {
    std::array<Value, max_fact_arity> given;
    std::uint32_t prev_open;  // next_open also links the free slots
    std::uint32_t next_open;
};

struct FactStore::Impl {
    using Filter = std::array<std::uint64_t, (std::size_t{1} << word_filter_bits) / 64>;
    Impl(Heap& heap, std::array<std::uint32_t, fact_kind_count>& counts, Filter& filter,
         const RoomCheck* check)
        : heap(heap), counts(counts), filter(filter), nodes(check), chains(check), table(check) {
        for (int kind = 0; kind < fact_kind_count; ++kind) {
            const FactKindInfo& info = fact_kind_info(static_cast<FactKind>(kind));
            words_only[kind] = std::all_of(info.args.begin(),
                                           info.args.begin() + info.arity,
                                           [](TypeId type) { return type == t_integer || type == t_char; });
            leading_texts[kind] =
                static_cast<std::uint8_t>(std::find_if(info.args.begin(),
                                                       info.args.begin() + info.arity,
                                                       [](TypeId type) { return type != t_text; }) -
                                          info.args.begin());
            shapes[kind] = {(1u << info.arity) - 1, is_word_indexed(static_cast<FactKind>(kind))};
        }
    }

    Heap& heap;
    std::array<std::uint32_t, fact_kind_count>& counts;  // the facts of each kind, kept by the store
    Filter& filter;                                      // whether a slot has word chains, kept by the store
    // By slot of the word filter, how many word chains lie there: the filter says whether any do.
    std::array<std::uint32_t, std::size_t{1} << word_filter_bits> chains_at{};
    // By kind: whether every argument is an integer or a character, stored as one word each.
    std::array<bool, fact_kind_count> words_only{};
    // By kind: how many of its first arguments are texts.
    std::array<std::uint8_t, fact_kind_count> leading_texts{};
    // By kind, what every read asks first: the bits of its arguments, and whether its facts are
    // chained by their first argument.
    struct Shape {
        std::uint32_t arguments;
        bool by_word;
    };
    std::array<Shape, fact_kind_count> shapes{};
    // The room of the pools and the table is asked for as they grow (check_room_with).
    CheckedVector<Node> nodes;
    std::uint32_t free_nodes = none;
    // The nodes from this one on have held no fact since the room was last renewed: they lie free,
    // linked in the order of their places.
    std::size_t touched_nodes = 0;
    std::size_t blob_words = 0;  // the room of every node's arguments
    std::array<KindChain, fact_kind_count> kinds{};
    CheckedVector<WordChain> chains;
    std::uint32_t free_chains = none;
    CheckedVector<std::uint32_t> table;  // open addressing over chain records
    std::uint32_t table_used = 0;
    std::vector<Cursor> cursors;
    std::uint32_t free_cursors = none;
    // The chains found last, by where their word lay: a word is mostly looked up again soon, by
    // the read that follows a test of it or by the next rule. A chain kept here is still the one
    // of its kind and word while no chain has gone since (a chain's record is used again) and the
    // text there is still the word, which is cheaper to check than to hash the word. Like the
    // word filter, the reference build does without them.
    struct Recent {
        const char* text = nullptr;
        std::uint32_t chain = none;
        std::uint32_t generation = 0;
        // A word of fewer than eight bytes is told by them: its first two words as a text is read,
        // with the masks of the bytes up to its NUL (the second 0 when the first holds the NUL).
        std::uint32_t first = 0;
        std::uint32_t second = 0;
        std::uint32_t first_mask = 0;
        std::uint32_t second_mask = 0;
        FactKind kind{};
        bool short_word = false;
    };
    static constexpr std::size_t recent_count = 256;
    mutable std::array<Recent, recent_count> recent{};
    std::uint32_t generation = 1;  // counts the chains erased
    std::size_t open_count = 0;

    // --- storage pools -----------------------------------------------------------------------

    std::uint32_t acquire_node() {
        if (free_nodes == none) {
            nodes.emplace_back().taken = true;
            touched_nodes = nodes.size();
            return static_cast<std::uint32_t>(nodes.size() - 1);
        }
        std::uint32_t id = free_nodes;
        free_nodes = nodes[id].next;
        nodes[id].next = none;
        nodes[id].taken = true;
        touched_nodes = std::max<std::size_t>(touched_nodes, id + 1);
        return id;
    }

    void release_node(std::uint32_t id) {
        Node& node = nodes[id];
        blob_words -= node.blob.capacity();
        node.blob.clear();
        if (node.blob.capacity() > kept_blob_words) node.blob.shrink_to_fit();
        blob_words += node.blob.capacity();
        node.prev = node.word_prev = node.word_next = node.chain = none;
        node.taken = false;
        node.next = free_nodes;
        free_nodes = id;
    }

    // --- the word index ----------------------------------------------------------------------

    // The place of the table where a search for the kind's chain of the key's word ends: the
    // chain's, or the free place after the run of those its hash shares, where it would go. The
    // table must not be empty.
    std::uint32_t place_of_chain(FactKind kind, const WordKey& key) const {
        const std::uint32_t mask = static_cast<std::uint32_t>(table.size()) - 1;
        std::uint32_t at = key.hash & mask;
        for (; table[at] != none; at = (at + 1) & mask) {
            const WordChain& chain = chains[table[at]];
            if (chain.hash == key.hash && chain.kind == kind && same_word(key, nodes[chain.head].blob.data()))
                break;
        }
        return at;
    }

    std::uint32_t find_chain(FactKind kind, const WordKey& key) const {
        return table.empty() ? none : table[place_of_chain(kind, key)];
    }

    Recent& recent_of(FactKind kind, const char* text) const {
        return recent[((reinterpret_cast<std::uintptr_t>(text) >> 2) ^ static_cast<std::uintptr_t>(kind)) %
                      recent_count];
    }

    // The chain found last for the kind and the text where it lies, if its word still lies there;
    // else none.
    [[gnu::always_inline]] std::uint32_t recent_chain(FactKind kind, const char* text) const {
        const Recent& known = recent_of(kind, text);
        if (!filters_words || known.text != text || known.kind != kind || known.generation != generation)
            return none;
        if (!known.short_word)
            return is_stored_word(text, nodes[chains[known.chain].head].blob.data()) ? known.chain : none;
        std::uint32_t word;
        std::memcpy(&word, text, sizeof word);
        if ((word & known.first_mask) != known.first) return none;
        if (known.second_mask == 0) return known.chain;
        std::memcpy(&word, text + 4, sizeof word);
        return (word & known.second_mask) == known.second ? known.chain : none;
    }

    // The chain of the kind's facts whose first argument is the text, looked up by its hash and
    // kept as the recent one of the text's place; none when there is none.
    [[gnu::noinline]] std::uint32_t look_up_text(FactKind kind, const char* text) const {
        const std::uint32_t found = find_chain(kind, text_key(kind, text));
        if (found == none) return none;
        const std::uint32_t* stored = nodes[chains[found].head].blob.data();
        const std::uint32_t length = stored[0];
        // The mask of the bytes of a word up to and with its NUL, where that lies in the word.
        auto through_nul = [](std::uint32_t bytes) {
            return bytes >= 3 ? ~0u : (1u << (8 * (bytes + 1))) - 1;
        };
        Recent known{text, found, generation, 0, 0, 0, 0, kind, length < 8};
        if (length < 4) {
            known.first = length == 0 ? 0 : stored[1];
            known.first_mask = through_nul(length);
        } else if (length < 8) {
            known.first = stored[1];
            known.first_mask = ~0u;
            known.second = length == 4 ? 0 : stored[2];
            known.second_mask = through_nul(length - 4);
        }
        recent_of(kind, text) = known;
        return found;
    }

    // The chain of the kind's facts whose first argument is the text; none when there is none.
    std::uint32_t find_text(FactKind kind, const char* text) const {
        const std::uint32_t known = recent_chain(kind, text);
        return known != none ? known : look_up_text(kind, text);
    }

    void place(std::uint32_t chain) {
        std::uint32_t mask = static_cast<std::uint32_t>(table.size()) - 1;
        std::uint32_t i = chains[chain].hash & mask;
        while (table[i] != none) i = (i + 1) & mask;
        table[i] = chain;
    }

    // Makes room for one more chain, so that inserting it cannot fail.
    void reserve_table() {
        if ((table_used + 1) * 2 <= table.size()) return;
        decltype(table) old(std::max<std::size_t>(64, table.size() * 2), none, table.check());
        old.swap(table);
        for (std::uint32_t chain : old) {
            if (chain != none) place(chain);
        }
    }

    // A chain of the node's fact alone, filed at the free place of the table where a search for its
    // word ended, once the table has had room made for it.
    std::uint32_t new_chain(FactKind kind, std::uint32_t hash, std::uint32_t node, std::uint32_t place) {
        const std::vector<std::uint32_t>& blob = nodes[node].blob;
        const std::uint32_t slot = word_slot(kind, blob[0] == 0 ? 0 : blob[1]);
        std::uint32_t id;
        if (free_chains == none) {
            chains.emplace_back();
            id = static_cast<std::uint32_t>(chains.size() - 1);
        } else {
            id = free_chains;
            free_chains = chains[id].head;
        }
        chains[id] = {node, node, hash, slot, kind, true};
        table[place] = id;
        ++table_used;
        if (chains_at[slot]++ == 0) filter[slot >> 6] |= std::uint64_t{1} << (slot & 63);
        return id;
    }

    void erase_chain(std::uint32_t id) {
        std::uint32_t mask = static_cast<std::uint32_t>(table.size()) - 1;
        std::uint32_t hole = chains[id].hash & mask;
        while (table[hole] != id) hole = (hole + 1) & mask;
        // Backward shift: pull up every later entry of the run whose home is not between the
        // hole and its place, so that no lookup meets the hole before its entry.
        for (std::uint32_t i = (hole + 1) & mask; table[i] != none; i = (i + 1) & mask) {
            std::uint32_t home = chains[table[i]].hash & mask;
            bool stays = hole <= i ? (hole < home && home <= i) : (hole < home || home <= i);
            if (stays) continue;
            table[hole] = table[i];
            hole = i;
        }
        table[hole] = none;
        --table_used;
        if (const std::uint32_t slot = chains[id].slot; --chains_at[slot] == 0)
            filter[slot >> 6] &= ~(std::uint64_t{1} << (slot & 63));
        // After as many erasures as the count holds, the chains found before are forgotten.
        if (++generation == 0) {
            recent.fill({});
            generation = 1;
        }
        chains[id].head = free_chains;
        chains[id].taken = false;
        free_chains = id;
    }

    // --- chains ------------------------------------------------------------------------------

    // Adds a fact whose stored arguments fill writes into the node's blob; gives the node.
    template <class Fill>
    [[gnu::always_inline]] std::uint32_t add_node(FactKind kind, bool at_front, Fill fill) {
        try {
            std::uint32_t id = acquire_node();
            try {
                Node& node = nodes[id];
                node.kind = kind;
                blob_words -= node.blob.capacity();
                fill(node.blob);
                blob_words += node.blob.capacity();
                if (shapes[kind].by_word) link_word(id, at_front);
            } catch (...) {
                release_node(id);
                throw;
            }
            link_kind(id, at_front);
            return id;
        } catch (const std::bad_alloc&) {
            raise_error(error::storage_full);
        }
    }

    std::uint32_t add(FactKind kind, std::span<const Value> args, bool at_front) {
        const FactKindInfo& info = fact_kind_info(kind);
        return add_node(kind, at_front, [&](std::vector<std::uint32_t>& blob) {
            for (int i = 0; i < info.arity; ++i) append_argument(heap, info.args[i], args[i], blob);
        });
    }

    void link_word(std::uint32_t id, bool at_front) {
        Node& node = nodes[id];
        const WordKey key = stored_key(node.kind, node.blob);
        // Room first, so that a search that finds no chain ends where the new one goes.
        reserve_table();
        const std::uint32_t at = place_of_chain(node.kind, key);
        const std::uint32_t chain_id = table[at];
        if (chain_id == none) {
            node.chain = new_chain(node.kind, key.hash, id, at);
            return;
        }
        node.chain = chain_id;
        WordChain& chain = chains[chain_id];
        if (at_front) {
            node.word_next = chain.head;
            nodes[chain.head].word_prev = id;
            chain.head = id;
        } else {
            node.word_prev = chain.tail;
            nodes[chain.tail].word_next = id;
            chain.tail = id;
        }
    }

    void link_kind(std::uint32_t id, bool at_front) {
        Node& node = nodes[id];
        KindChain& kind = kinds[node.kind];
        if (kind.head == none) {
            kind.head = kind.tail = id;
        } else if (at_front) {
            node.next = kind.head;
            nodes[kind.head].prev = id;
            kind.head = id;
        } else {
            node.prev = kind.tail;
            nodes[kind.tail].next = id;
            kind.tail = id;
        }
        ++counts[node.kind];
        if (!at_front) reach_from_word_cursors(id);
    }

    // A fact added at the end is reached by every enumeration whose walk of the kind is not
    // over. A by-word enumeration that has run out of its word's facts finds it through here.
    void reach_from_word_cursors(std::uint32_t id) {
        const Node& node = nodes[id];
        if (node.chain == none) return;
        std::uint32_t hash = chains[node.chain].hash;
        for (std::uint32_t c = kinds[node.kind].first_cursor; c != none; c = cursors[c].next_open) {
            Cursor& cursor = cursors[c];
            if (!cursor.by_word || cursor.word_next != none || cursor.kind_next == none) continue;
            if (cursor.word_hash != hash) continue;
            if (same_word(text_key(node.kind, heap.text(cursor.given[0])), node.blob.data()))
                cursor.word_next = id;
        }
    }

    void unlink(std::uint32_t id) {
        Node& node = nodes[id];
        KindChain& kind = kinds[node.kind];
        (node.prev == none ? kind.head : nodes[node.prev].next) = node.next;
        (node.next == none ? kind.tail : nodes[node.next].prev) = node.prev;
        --counts[node.kind];
        if (node.chain != none) {
            WordChain& chain = chains[node.chain];
            (node.word_prev == none ? chain.head : nodes[node.word_prev].word_next) = node.word_next;
            (node.word_next == none ? chain.tail : nodes[node.word_next].word_prev) = node.word_prev;
            if (chain.head == none) erase_chain(node.chain);
        }
        release_node(id);
    }

    // Every enumeration that would visit the fact next moves on to the one after it.
    void remove(std::uint32_t id) {
        const Node& node = nodes[id];
        for (std::uint32_t c = kinds[node.kind].first_cursor; c != none; c = cursors[c].next_open) {
            Cursor& cursor = cursors[c];
            if (cursor.kind_next == id) cursor.kind_next = node.next;
            if (cursor.word_next == id) cursor.word_next = node.word_next;
        }
        unlink(id);
    }

    // Every fact of the kind goes, from the first on, as unlink() one at a time would take them:
    // the links between them need no mending, and a word's chain goes with its last fact.
    void remove_kind(FactKind kind) {
        KindChain& chain = kinds[kind];
        for (std::uint32_t c = chain.first_cursor; c != none; c = cursors[c].next_open) {
            cursors[c].kind_next = none;
            cursors[c].word_next = none;
        }
        for (std::uint32_t id = chain.head; id != none;) {
            const Node& node = nodes[id];
            const std::uint32_t next = node.next;
            if (node.chain != none && node.word_next == none) erase_chain(node.chain);
            release_node(id);
            id = next;
        }
        chain.head = chain.tail = none;
        counts[kind] = 0;
    }

    // --- enumerations ------------------------------------------------------------------------

    bool matches(const Walk& walk, const Value* given, const Node& node) const {
        const FactKindInfo& info = fact_kind_info(walk.kind);
        std::uint32_t mask = walk.given_mask;
        std::size_t at = 0;
        for (int i = 0; mask >> i != 0; ++i) {
            if ((mask >> i & 1) == 0) {
                skip_argument(info.args[i], node.blob, at);
            } else if (!StoredTerm::equals(heap, info.args[i], given[i], node.blob, at)) {
                return false;
            }
        }
        return true;
    }

    // Opens a cursor that goes on with the walk, one of its kind's open cursors, which additions
    // and removals move on.
    FactStore::CursorId keep(const Walk& walk, const Value* given) {
        const FactStore::CursorId id = open_cursor(walk.kind);
        Cursor& cursor = cursors[id];
        static_cast<Walk&>(cursor) = walk;
        const std::uint32_t given_mask = walk.given_mask | (walk.by_word ? 1u : 0u);
        for (int i = 0; i < fact_kind_info(walk.kind).arity; ++i)
            cursor.given[i] = (given_mask >> i & 1) != 0 ? given[i] : 0;
        return id;
    }

    // A cursor of the kind, among its open ones, its walk and given values still to be written.
    FactStore::CursorId open_cursor(FactKind kind) {
        if (free_cursors == none) [[unlikely]]
            add_free_cursor();
        const FactStore::CursorId id = free_cursors;
        free_cursors = cursors[id].next_open;
        KindChain& chain = kinds[kind];
        Cursor& cursor = cursors[id];
        cursor.prev_open = none;
        cursor.next_open = chain.first_cursor;
        if (chain.first_cursor != none) cursors[chain.first_cursor].prev_open = id;
        chain.first_cursor = id;
        ++open_count;
        return id;
    }

    // One more cursor, the only free one: apart, so that opening one from those freed, as reads
    // mostly do, needs no frame.
    [[gnu::noinline]] void add_free_cursor() {
        try {
            cursors.emplace_back();
        } catch (const std::bad_alloc&) {
            raise_error(error::storage_full);
        }
        cursors.back().next_open = none;
        free_cursors = static_cast<FactStore::CursorId>(cursors.size() - 1);
    }

    // The arguments of the fact the cursor yielded, as next() gives them.
    void copy_out(const Walk& walk, const Value* given, std::uint32_t found, std::span<Value> args,
                  std::uint32_t wanted) {
        const FactKindInfo& info = fact_kind_info(walk.kind);
        const Node& node = nodes[found];
        const std::uint32_t given_mask = walk.given_mask | (walk.by_word ? 1u : 0u);
        // The stored form is walked only up to the last argument that is copied out of it; the
        // word of a by-word read is the given one, and its stored text is stepped over at once.
        const std::uint32_t copied = wanted & ~given_mask & shapes[walk.kind].arguments;
        std::size_t at = 0;
        int i = 0;
        if (walk.by_word) {
            args[0] = given[0];
            at = 1 + (node.blob[0] + 3) / 4;
            i = 1;
        }
        for (; copied >> i != 0; ++i) {
            if ((given_mask >> i & 1) != 0) {
                args[i] = given[i];
                skip_argument(info.args[i], node.blob, at);
            } else if (!(wanted >> i & 1u)) {
                args[i] = 0;
                skip_argument(info.args[i], node.blob, at);
            } else {
                args[i] = rebuild_argument(heap.memory(), info.args[i], node.blob, at);
            }
        }
        for (; i < info.arity; ++i) args[i] = (given_mask >> i & 1) != 0 ? given[i] : 0;
    }

    // The wanted arguments of the fact from argument `from` on, whose stored form begins at `at`,
    // written to their places in args; the others are stepped over, and only as far as the last
    // one wanted.
    void copy_wanted(FactKind kind, const Node& node, int from, std::size_t at, std::uint32_t wanted,
                     std::span<Value> args) {
        copy_wanted_to(kind, node, from, at, wanted, [&](int i, Value value) { args[i] = value; });
    }

    // The same, each argument handed to put(i, value) as it is copied.
    template <class Put>
    [[gnu::always_inline]] void copy_wanted_to(FactKind kind, const Node& node, int from, std::size_t at,
                                               std::uint32_t wanted, Put put) {
        const std::span<const std::uint32_t> blob(node.blob);
        const TypeId* types = fact_kind_info(kind).args.data();
        wanted &= shapes[kind].arguments;
        for (int i = from; wanted >> i != 0; ++i) {
            if ((wanted >> i & 1) != 0) {
                put(i, rebuild_argument(heap.memory(), types[i], blob, at));
            } else {
                skip_argument(types[i], blob, at);
            }
        }
    }

    // The wanted arguments from `from` on, all of them texts, whose stored form begins at `at`:
    // stepped over and copied in one walk, each to slots[places[i]].
    [[gnu::always_inline]] void copy_leading_texts(const std::uint32_t* stored, int from, std::size_t at,
                                                   std::uint32_t wanted, Value* slots,
                                                   const std::uint32_t* places) {
        for (int i = from; wanted >> i != 0; ++i) {
            if ((wanted >> i & 1) != 0) slots[places[i]] = rebuild_text(heap.memory(), stored + at);
            at += stored_text_words(stored[at]);
        }
    }

    // The wanted arguments of a fact, each to slots[places[i]], as a read that gives none of them
    // copies them. Most reads of a whole kind keep only texts that lie first, or words of a kind
    // of words.
    [[gnu::always_inline]] void copy_of_whole_kind(FactKind kind, const Node& node, std::uint32_t wanted,
                                                   Value* slots, const std::uint32_t* places) {
        wanted &= shapes[kind].arguments;
        if ((wanted >> leading_texts[kind]) == 0) {
            copy_leading_texts(node.blob.data(), 0, 0, wanted, slots, places);
        } else if (words_only[kind]) {
            const std::uint32_t* words = node.blob.data();
            for (int i = 0; wanted >> i != 0; ++i) {
                if ((wanted >> i & 1) != 0) slots[places[i]] = words[i];
            }
        } else {
            copy_of_kind(kind, node, wanted, slots, places);
        }
    }

    // As FactStore::first_answer_of_kind copies the first fact, for a kind of other arguments.
    [[gnu::noinline]] void copy_of_kind(FactKind kind, const Node& node, std::uint32_t wanted, Value* slots,
                                        const std::uint32_t* places) {
        copy_wanted_to(kind, node, 0, 0, wanted, [&](int i, Value value) { slots[places[i]] = value; });
    }

    // The cursor of a read that gives nothing, going on at the fact next.
    FactStore::CursorId keep_reading_kind(FactKind kind, std::uint32_t next) {
        const FactStore::CursorId id = open_cursor(kind);
        Cursor& cursor = cursors[id];
        static_cast<Walk&>(cursor) = {kind, false, 0, next, none, 0};
        cursor.given.fill(0);
        return id;
    }

    // As FactStore::copy_of_word, for a kind of other arguments than texts.
    [[gnu::noinline]] void copy_of_word(FactKind kind, const Node& node, std::uint32_t wanted, Value* slots,
                                        const std::uint32_t* places) {
        copy_wanted_to(kind, node, 1, stored_text_words(node.blob[0]), wanted & ~1u, [&](int i, Value value) {
            slots[places[i]] = value;
        });
    }

    [[gnu::noinline]] void copy_all(const Node& node, std::span<Value> args) {
        const FactKindInfo& info = fact_kind_info(node.kind);
        std::size_t at = 0;
        for (int i = 0; i < info.arity; ++i)
            args[i] = rebuild_argument(heap.memory(), info.args[i], node.blob, at);
    }

    std::uint32_t next_match(Walk& cursor, const Value* given) {
        if (!cursor.by_word) {
            while (cursor.kind_next != none) {
                std::uint32_t id = cursor.kind_next;
                cursor.kind_next = nodes[id].next;
                if (matches(cursor, given, nodes[id])) return id;
            }
            return none;
        }
        while (cursor.word_next != none) {
            std::uint32_t id = cursor.word_next;
            const Node& node = nodes[id];
            cursor.word_next = node.word_next;
            cursor.kind_next = node.next;
            if (matches(cursor, given, node)) return id;
        }
        // A walk over the whole chain would have run to its end.
        cursor.kind_next = none;
        return none;
    }
};

FactStore::FactStore(Heap& heap) : impl_(std::make_unique<Impl>(heap, counts_, word_filter_, &room_check_)) {
    for (int kind = 0; kind < fact_kind_count; ++kind) {
        if (is_word_indexed(static_cast<FactKind>(kind))) word_indexed_ |= KindSet{1} << kind;
        section_kinds_[static_cast<std::size_t>(fact_kind_info(static_cast<FactKind>(kind)).section)] |=
            KindSet{1} << kind;
    }
    renew_room();
}

FactStore::~FactStore() = default;

[[gnu::always_inline]] inline void FactStore::record_addition(FactKind kind, bool at_front,
                                                              std::uint32_t id) {
    if (additions_given_up_) return;
    const std::size_t words = impl_->nodes[id].blob.size();
    if (addition_words_ + words > max_addition_words) {
        additions_given_up_ = true;
        return;
    }
    if (addition_count_ == additions_.size()) {
        make_room_for_additions();
        if (additions_given_up_) return;
    }
    additions_[addition_count_++] = {
        last_change_[kind], kind, at_front, id, static_cast<std::uint32_t>(words)};
    addition_words_ += words;
}

void FactStore::make_room_for_additions() {
    try {
        additions_.resize(std::max(kept_additions, 2 * additions_.size()));
    } catch (const std::bad_alloc&) {
        additions_given_up_ = true;  // the record is only a help: the fact itself is in
    }
}

void FactStore::add_last(FactKind kind, std::span<const Value> args) {
    note_change(kind);
    std::uint32_t id = impl_->add(kind, args, false);
    note_word_addition(kind, id);
    if (keep_additions_) record_addition(kind, false, id);
}

void FactStore::add_first(FactKind kind, std::span<const Value> args) {
    note_change(kind);
    std::uint32_t id = impl_->add(kind, args, true);
    note_word_addition(kind, id);
    if (keep_additions_) record_addition(kind, true, id);
}

bool FactStore::holds(FactKind kind, std::span<const Value> args) {
    if (impl_->shapes[kind].by_word) {
        note_word_read(kind, impl_->heap.text(args[0]));
    } else {
        note_read(kind);
    }
    return holds_unread(kind, args);
}

bool FactStore::holds_unread(FactKind kind, std::span<const Value> args) {
    Impl& store = *impl_;
    const Impl::Shape shape = store.shapes[kind];
    Walk walk{kind, shape.by_word, shape.arguments, store.kinds[kind].head, none, 0};
    if (shape.by_word) {
        // The word's chain holds exactly the facts whose first argument is the word.
        const char* word = store.heap.text(args[0]);
        walk.given_mask &= ~1u;
        walk.word_next = may_hold_word(kind, word) ? first_fact_of_word(kind, word) : none;
        if (walk.word_next == no_fact) walk.word_next = none;
    }
    return store.next_match(walk, args.data()) != none;
}

void FactStore::add_stored(FactKind kind, bool at_front, std::span<const std::uint32_t> words) {
    note_change(kind);
    std::uint32_t id = impl_->add_node(
        kind, at_front, [&](std::vector<std::uint32_t>& blob) { blob.assign(words.begin(), words.end()); });
    note_word_addition(kind, id);
    if (keep_additions_) record_addition(kind, at_front, id);
}

void FactStore::add_last_taking(FactKind kind, std::vector<std::uint32_t>& words) {
    note_change(kind);
    std::uint32_t id = impl_->add_node(kind, false, [&](std::vector<std::uint32_t>& blob) {
        blob.swap(words);
        words.clear();
    });
    note_word_addition(kind, id);
    if (keep_additions_) record_addition(kind, false, id);
}

// A list's stored form is its size in words, its count and then its elements, each text its
// length and its bytes: the text goes first among the elements, and the size and count grow.
bool FactStore::stored_with_text_in_front(FactKind kind, const char* text,
                                          std::vector<std::uint32_t>& words) const {
    const Impl& store = *impl_;
    const std::uint32_t first = store.kinds[kind].head;
    if (first == none) return false;
    const std::vector<std::uint32_t>& list = store.nodes[first].blob;
    words.clear();
    // Room as a stored fact grows it, by doubling, so that the record's facts, made anew at each
    // word, mostly take a room of the size just given back.
    words.reserve(std::bit_ceil(list.size() + 2 + std::strlen(text) / 4));
    words.push_back(0);
    words.push_back(list[1] + 1);
    StoredTerm::append_text(text, words);
    words.insert(words.end(), list.begin() + 2, list.end());
    words[0] = static_cast<std::uint32_t>(words.size() - 1);
    return true;
}

// A fact added again, the same as one its word held already, leaves the word's facts the same
// set: the rules add the same fact again and again. The search for the same one is cut short on
// a long chain, which only counts an addition too many.
void FactStore::note_word_addition_of(FactKind kind, std::uint32_t id) {
    const std::vector<std::uint32_t>& blob = impl_->nodes[id].blob;
    const std::uint32_t slot = word_slot(kind, blob[0] == 0 ? 0 : blob[1]);
    word_changes_[slot] = last_change_[kind];
    const std::uint32_t chain = impl_->nodes[id].chain;
    if (chain != none) {
        constexpr int searched = 64;
        int count = 0;
        for (std::uint32_t other = impl_->chains[chain].head; other != none && count < searched;
             other = impl_->nodes[other].word_next, ++count) {
            if (other != id && impl_->nodes[other].blob == blob) return;
        }
    }
    word_additions_[slot] = last_change_[kind];
}

void FactStore::follow_word_reads(FactKind kind) {
    if constexpr (!filters_words) return;
    if ((word_indexed_ >> kind & 1) == 0) return;
    if ((words_followed_ >> kind & 1) == 0) {
        words_followed_ |= KindSet{1} << kind;
        whole_kind_change_[kind] = last_change_[kind];
    }
    word_reads_followed_ |= KindSet{1} << kind;
    reads_followed_[kind] = 1;
    for (KnownWord& known : known_words_) {
        if (known.kind == kind) known.text = nullptr;
    }
    word_read_kinds_ |= KindSet{1} << kind;
}

void FactStore::note_followed_word_read(FactKind kind, const char* text) {
    note_followed_read(kind, word_slot(kind, first_word(text)));
}

void FactStore::note_followed_word_read(FactKind kind, Value word) {
    note_followed_word_read(kind, impl_->heap.text(word));
}

void FactStore::note_followed_read(FactKind kind, std::uint32_t slot) {
    const std::uint32_t stamp = read_stamp();
    if (word_reads_.size() >= max_word_reads) {
        // Reads from here on count for their whole kinds, which holds for any call that spans them.
        word_reads_followed_ = 0;
        reads_followed_.fill(0);
        note_read(kind);
        return;
    }
    last_word_read_[kind] = stamp;
    const std::uint32_t kind_and_slot = static_cast<std::uint32_t>(kind) << 16 | slot;
    // The rules read the same word several times in a row.
    if (!word_reads_.empty() && word_reads_.back().stamp == stamp &&
        word_reads_.back().kind_and_slot == kind_and_slot)
        return;
    word_reads_.push_back({stamp, kind_and_slot});
}

FactStore::KindSet FactStore::word_read_since_of(std::uint32_t stamp) const {
    KindSet kinds = 0;
    for (KindSet todo = word_read_kinds_; todo != 0; todo &= todo - 1) {
        const int kind = std::countr_zero(todo);
        if (last_word_read_[kind] > stamp) kinds |= KindSet{1} << kind;
    }
    return kinds;
}

std::span<const std::uint32_t> FactStore::added_words(const Addition& added) const {
    return impl_->nodes[added.fact].blob;
}

FactStore::CursorId FactStore::open(FactKind kind, std::uint32_t given_mask, std::span<const Value> given) {
    return open_read(kind, given_mask, given, false);
}

FactStore::CursorId FactStore::open_if_any(FactKind kind, std::uint32_t given_mask,
                                           std::span<const Value> given) {
    return open_read(kind, given_mask, given, true);
}

// The start of a read's walk; false when it can yield no fact now (the kind has none, or none
// for the given word). Counts as the read. With filters, the word filter is asked first.
[[gnu::always_inline]] inline bool FactStore::start_read(Walk& walk, FactKind kind, std::uint32_t given_mask,
                                                         std::span<const Value> given, bool filters) {
    Impl& store = *impl_;
    note_read(kind);
    const Impl::Shape shape = store.shapes[kind];
    given_mask &= shape.arguments;
    const KindChain& chain = store.kinds[kind];
    const bool by_word = shape.by_word && (given_mask & 1) != 0;
    walk.kind = kind;
    walk.by_word = by_word;
    walk.given_mask = by_word ? given_mask & ~1u : given_mask;
    walk.kind_next = chain.head;
    walk.word_next = none;
    walk.word_hash = 0;
    // The word chain holds exactly the facts whose first argument equals the given one. Over an
    // empty kind the cursor starts at the end, where no addition reaches it.
    if (chain.head == none) return false;
    if (!by_word) return true;
    const char* word = store.heap.text(given[0]);
    if (filters && !may_hold_word(kind, word)) return false;
    const std::uint32_t found = store.find_text(kind, word);
    if (found == none) {
        // A cursor kept all the same is reached by the word's first fact through its hash.
        walk.word_hash = text_key(kind, word).hash;
        return false;
    }
    walk.word_hash = store.chains[found].hash;
    walk.word_next = store.chains[found].head;
    return true;
}

FactStore::CursorId FactStore::open_read(FactKind kind, std::uint32_t given_mask,
                                         std::span<const Value> given, bool only_if_any) {
    Walk walk;
    // A cursor that is kept must know its word's hash, to be reached by the word's later facts.
    if (!start_read(walk, kind, given_mask, given, only_if_any) && only_if_any) return no_cursor;
    return impl_->keep(walk, given.data());
}

bool FactStore::first_answer(FactKind kind, std::uint32_t given_mask, std::span<const Value> given,
                             std::span<Value> args, bool remove, std::uint32_t wanted, CursorId& cursor) {
    cursor = no_cursor;
    Impl& store = *impl_;
    Walk walk;
    // The machine asks the word filter before it reads (may_hold_word), and not again here.
    if (!start_read(walk, kind, given_mask, given, false)) return false;
    const std::uint32_t found = store.next_match(walk, given.data());
    if (found == none) return false;
    store.copy_out(walk, given.data(), found, args, wanted);
    // A read at its end reaches nothing that is added later: it needs no cursor. One that is
    // opened is opened before a removal, as it would have been, and past the removed fact.
    if (walk.kind_next != none) cursor = store.keep(walk, given.data());
    if (remove) {
        note_removal(kind);
        store.remove(found);
    }
    return true;
}

// As first_answer() with given_mask 1 and no removal: the walk goes through the word's chain, and
// its first fact is the answer. Its other arguments are copied out one after another, only as far
// as the last one wanted; the rest of args is not written.
bool FactStore::first_answer_of_word(FactKind kind, Value word, std::span<Value> args, std::uint32_t wanted,
                                     CursorId& cursor) {
    cursor = no_cursor;
    Impl& store = *impl_;
    note_word_read(kind, word);
    if (store.kinds[kind].head == none) return false;
    const std::uint32_t chain = store.find_text(kind, store.heap.text(word));
    if (chain == none) return false;
    const std::uint32_t found = store.chains[chain].head;
    const Node& node = store.nodes[found];
    args[0] = word;
    // Most rules only ask whether the word has a fact of the kind, and keep no argument of it.
    if ((wanted & ~1u) != 0) store.copy_wanted(kind, node, 1, 1 + (node.blob[0] + 3) / 4, wanted & ~1u, args);
    if (node.next != none) {
        const Value kept[max_fact_arity] = {word};
        cursor = store.keep({kind, true, 0, node.next, node.word_next, store.chains[chain].hash}, kept);
    }
    return true;
}

// A word's chain holds its facts in the order of the kind's chain.
std::uint32_t FactStore::first_fact_of_word(FactKind kind, const char* text) const {
    const Impl& store = *impl_;
    if (store.kinds[kind].head == none) return no_fact;
    const std::uint32_t chain = store.find_text(kind, text);
    return chain == none ? no_fact : store.chains[chain].head;
}

std::uint32_t FactStore::next_fact_of_word(std::uint32_t fact) const {
    const std::uint32_t next = impl_->nodes[fact].word_next;
    return next == none ? no_fact : next;
}

std::string_view FactStore::stored_text(std::uint32_t fact, std::uint32_t field) const {
    const Impl& store = *impl_;
    const Node& node = store.nodes[fact];
    // A text among those that a kind's arguments begin with, as the texts read so mostly are, lies
    // past the texts before it, each stepped over by its length alone.
    if (quick_stored_texts && field < store.leading_texts[node.kind]) {
        const std::uint32_t* words = node.blob.data();
        std::size_t at = 0;
        for (std::uint32_t i = 0; i < field; ++i) at += stored_text_words(words[at]);
        return {reinterpret_cast<const char*>(words + at + 1), words[at]};
    }
    const std::span<const std::uint32_t> blob(node.blob);
    const TypeId* types = fact_kind_info(node.kind).args.data();
    std::size_t at = 0;
    for (std::uint32_t i = 0; i < field; ++i) skip_argument(types[i], blob, at);
    // The length, then the bytes in their order a word at a time.
    return {reinterpret_cast<const char*>(&blob[at + 1]), blob[at]};
}

// No test of the kind's head: a kind without facts has no chain, and a chain found last for a word
// goes with the first erasure of a chain after it was found.
FactStore::WordFact FactStore::look_up_first_of_word(FactKind kind, const char* text) {
    note_word_read(kind, text);
    const Impl& store = *impl_;
    const std::uint32_t chain = store.find_text(kind, text);
    if (chain == none) return {no_fact, false, false};
    const std::uint32_t found = store.chains[chain].head;
    const WordFact answer{found, store.nodes[found].next != none, store.nodes[found].word_next != none};
    const std::uint32_t* stored = store.nodes[found].blob.data();
    const std::uint32_t length = stored[0];
    // A word of a kind whose word reads are followed is not kept, so that known_first_of_word
    // need not ask which read to count when it knows the word.
    if (length < 8 && reads_followed_[kind] == 0) {
        // The mask of the bytes of a word up to and with its NUL, where that lies in the word.
        auto through_nul = [](std::uint32_t bytes) {
            return bytes >= 3 ? ~0u : (1u << (8 * (bytes + 1))) - 1;
        };
        KnownWord known{text, read_stamp(), kind, answer, 0, 0, 0, 0};
        if (length < 4) {
            known.first = length == 0 ? 0 : stored[1];
            known.first_mask = through_nul(length);
        } else {
            known.first = stored[1];
            known.first_mask = ~0u;
            known.second = length == 4 ? 0 : stored[2];
            known.second_mask = through_nul(length - 4);
        }
        known_words_[known_word_at(kind, text)] = known;
    }
    return answer;
}

void FactStore::copy_of_word(FactKind kind, std::uint32_t fact, std::uint32_t wanted, Value* slots,
                             const std::uint32_t* places) {
    Impl& store = *impl_;
    const Node& node = store.nodes[fact];
    wanted &= store.shapes[kind].arguments;
    // Most reads of a word keep only texts, which lie first.
    if ((wanted >> store.leading_texts[kind]) == 0) {
        const std::uint32_t* stored = node.blob.data();
        store.copy_leading_texts(stored, 1, stored_text_words(stored[0]), wanted, slots, places);
        return;
    }
    store.copy_of_word(kind, node, wanted, slots, places);
}

// The cursor of a read that gives its word alone reads no given value but the word.
FactStore::CursorId FactStore::keep_reading_word(FactKind kind, std::uint32_t fact, Value word) {
    Impl& store = *impl_;
    // Nearly every read takes a cursor that an earlier one gave back; making one is apart.
    if (store.free_cursors == none) [[unlikely]]
        return keep_reading_word_with_room(kind, fact, word);
    const CursorId id = store.open_cursor(kind);
    const Node& node = store.nodes[fact];
    Cursor& cursor = store.cursors[id];
    static_cast<Walk&>(cursor) = {kind, true, 0, node.next, node.word_next, store.chains[node.chain].hash};
    cursor.given[0] = word;
    return id;
}

FactStore::CursorId FactStore::keep_reading_word_with_room(FactKind kind, std::uint32_t fact, Value word) {
    impl_->add_free_cursor();
    return keep_reading_word(kind, fact, word);
}

bool FactStore::first_answer_of_kind(FactKind kind, std::span<Value> args, std::uint32_t wanted,
                                     CursorId& cursor) {
    return first_answer_of_kind(kind, wanted, args.data(), in_place.data(), cursor);
}

bool FactStore::first_answer_of_kind(FactKind kind, std::uint32_t wanted, Value* slots,
                                     const std::uint32_t* places, CursorId& cursor) {
    cursor = no_cursor;
    Impl& store = *impl_;
    note_read(kind);
    const std::uint32_t found = store.kinds[kind].head;
    if (found == none) return false;
    const Node& node = store.nodes[found];
    store.copy_of_whole_kind(kind, node, wanted, slots, places);
    if (node.next != none) cursor = store.keep_reading_kind(kind, node.next);
    return true;
}

bool FactStore::next(CursorId id, std::span<Value> args, bool remove, std::uint32_t wanted) {
    Impl& store = *impl_;
    Cursor& cursor = store.cursors[id];
    std::uint32_t found = store.next_match(cursor, cursor.given.data());
    if (found == none) return false;
    store.copy_out(cursor, cursor.given.data(), found, args, wanted);
    // The outputs are copies, so they outlive the fact.
    if (remove) {
        note_removal(cursor.kind);
        store.remove(found);
    }
    return true;
}

bool FactStore::next_kept(CursorId id, std::span<Value> args, std::uint32_t kept) {
    return next_kept(id, kept, args.data(), in_place.data());
}

bool FactStore::next_kept(CursorId id, std::uint32_t kept, Value* slots, const std::uint32_t* places) {
    Cursor& cursor = impl_->cursors[id];
    // Most reads of a word are resumed when the word has no facts left to give: then a walk over
    // the whole chain would have run to its end.
    if (cursor.by_word && cursor.word_next == none) {
        cursor.kind_next = none;
        return false;
    }
    return next_kept_of(cursor, kept, slots, places);
}

bool FactStore::next_kept_of(Cursor& cursor, std::uint32_t kept, Value* slots, const std::uint32_t* places) {
    Impl& store = *impl_;
    const std::uint32_t found = store.next_match(cursor, cursor.given.data());
    if (found == none) return false;
    // The same short ways as the read's first answer took, for the same kinds of arguments.
    if (cursor.by_word) {
        copy_of_word(cursor.kind, found, kept, slots, places);
    } else {
        store.copy_of_whole_kind(cursor.kind, store.nodes[found], kept & ~cursor.given_mask, slots, places);
    }
    return true;
}

bool FactStore::at_end(CursorId id) const { return impl_->cursors[id].kind_next == none; }

bool FactStore::word_goes_on(std::uint32_t fact) const { return impl_->nodes[fact].word_next != none; }

void FactStore::close(CursorId id) {
    Impl& store = *impl_;
    Cursor& cursor = store.cursors[id];
    KindChain& chain = store.kinds[cursor.kind];
    (cursor.prev_open == none ? chain.first_cursor : store.cursors[cursor.prev_open].next_open) =
        cursor.next_open;
    if (cursor.next_open != none) store.cursors[cursor.next_open].prev_open = cursor.prev_open;
    cursor.prev_open = none;
    cursor.next_open = store.free_cursors;
    store.free_cursors = id;
    --store.open_count;
}

std::size_t FactStore::open_cursors() const { return impl_->open_count; }

bool FactStore::find_word(FactKind kind, const char* text) const {
    return impl_->find_text(kind, text) != none;
}

bool FactStore::first(FactKind kind, std::span<Value> args) {
    note_read(kind);
    Impl& store = *impl_;
    const std::uint32_t id = store.kinds[kind].head;
    if (id == none) return false;
    const FactKindInfo& info = fact_kind_info(kind);
    const Node& node = store.nodes[id];
    // Counters and times, what is read so, are words.
    if (store.words_only[kind]) {
        const std::uint32_t* words = node.blob.data();
        for (int i = 0; i < info.arity; ++i) args[i] = words[i];
        return true;
    }
    store.copy_all(node, args);
    return true;
}

void FactStore::remove_kind(FactKind kind) {
    // Taking away what is not there changes no fact: readers of the kind find what they found.
    if (counts_[kind] == 0) return;
    note_removal(kind);
    impl_->remove_kind(kind);
}

namespace {

// The kinds whose stamps lie after `after`, of stamps padded to whole groups of sixteen kinds.
// While no stamp has reached half the range, as none does but in a query of over a billion ticks
// and changes, they are compared as signed numbers as they are; otherwise once their top bits are
// flipped.
template <bool below_half, std::size_t count>
FactStore::KindSet kinds_after(const std::array<std::uint32_t, count>& stamps, std::uint32_t after) {
    static_assert(count % 16 == 0 && count <= 64);
    FactStore::KindSet kinds = 0;
#if defined(__SSE2__)
    // Sixteen kinds at a time: four stamps to a register, the results narrowed to a byte a kind in
    // kind order, and the top bits of the bytes gathered.
    const __m128i flip = _mm_set1_epi32(static_cast<int>(0x80000000u));
    __m128i limit = _mm_set1_epi32(static_cast<int>(after));
    if constexpr (!below_half) limit = _mm_xor_si128(limit, flip);
    auto later = [&](std::size_t at) {
        __m128i four;
        std::memcpy(&four, stamps.data() + at, sizeof four);
        if constexpr (!below_half) four = _mm_xor_si128(four, flip);
        return _mm_cmpgt_epi32(four, limit);
    };
    for (std::size_t at = 0; at < count; at += 16) {
        const __m128i low = _mm_packs_epi32(later(at), later(at + 4));
        const __m128i high = _mm_packs_epi32(later(at + 8), later(at + 12));
        const auto bits = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_packs_epi16(low, high)));
        kinds |= FactStore::KindSet{bits} << at;
    }
#else
    // A byte for each kind, in a loop the compiler can do several kinds at a time in, then each
    // eight bytes (little-endian, the lowest kind lowest) gathered into eight bits by one
    // multiplication.
    std::array<std::uint8_t, 64> later{};
    for (std::size_t kind = 0; kind < count; ++kind) later[kind] = stamps[kind] > after;
    for (int group = 0; group < 8; ++group) {
        std::uint64_t bytes;
        std::memcpy(&bytes, later.data() + 8 * group, 8);
        kinds |= ((bytes * 0x0102040810204080u) >> 56) << (8 * group);
    }
#endif
    return kinds;
}

}  // namespace

FactStore::KindSet FactStore::read_since(std::uint32_t stamp) const {
    KindSet kinds =
        below_half(stamp) ? kinds_after<true>(last_read_, stamp) : kinds_after<false>(last_read_, stamp);
    if (noted_stamp_ > stamp) kinds |= noted_;
    return older_stamp_ > stamp ? kinds | older_noted_ : kinds;
}

bool FactStore::changed_since(KindSet kinds, std::uint32_t stamp) const {
    // Every change lies at stamp 0 or after it.
    if (stamp == 0) return kinds != 0;
    const std::uint32_t after = stamp - 1;
    const KindSet changed =
        below_half(after) ? kinds_after<true>(last_change_, after) : kinds_after<false>(last_change_, after);
    return (kinds & changed) != 0;
}

void FactStore::note_new_reads(KindSet kinds) {
    const std::uint32_t stamp = read_stamp();
    if (stamp != noted_stamp_) {
        // The kinds of the older set that neither of the later ones holds keep their stamp in
        // last_read_; a kind read by a single read since may hold a later one there already.
        const std::uint32_t older = older_stamp_;
        for (KindSet todo = older_noted_ & ~noted_ & ~kinds; todo != 0; todo &= todo - 1) {
            std::uint32_t& read = last_read_[std::countr_zero(todo)];
            read = std::max(read, older);
        }
        older_noted_ = noted_ & ~kinds;
        older_stamp_ = noted_stamp_;
        noted_ = 0;
        noted_stamp_ = stamp;
    }
    noted_ |= kinds;
    fresh_ |= kinds;
}

void FactStore::reset_stamps() {
    if (next_stamp_ <= restart_clock) {
        // Every kind changes now, before every stamp of the next query. A known word's stamp is
        // no later than this change, so none is known any more, without a pass over them.
        last_change_any_ = next_stamp_++;
        last_change_.fill(last_change_any_);
    } else {
        for (KnownWord& known : known_words_) known.text = nullptr;
        next_stamp_ = 2;
        ++epoch_;
        last_change_any_ = 0;
        last_change_.fill(0);
        // A word's stamp of the epoch before may lie after the stamps of this one, and would put
        // the calls that read the word out of date with no change: the queries after would make
        // other calls than in a new store.
        word_additions_.fill(0);
        word_changes_.fill(0);
    }
    last_removal_any_ = 0;
    fresh_ = 0;
    noted_ = older_noted_ = 0;
    noted_stamp_ = older_stamp_ = 0;
    addition_count_ = 0;
    addition_words_ = 0;
    additions_given_up_ = false;
    last_read_.fill(0);
    whole_kind_change_.fill(0);
    if (word_read_kinds_ != 0) {
        word_reads_followed_ = 0;
        reads_followed_.fill(0);
        word_read_kinds_ = 0;
        last_word_read_.fill(0);
        word_reads_.clear();
    }
}

void FactStore::clear_section(Section section) {
    for (KindSet todo = section_kinds_[static_cast<std::size_t>(section)]; todo != 0; todo &= todo - 1) {
        const auto kind = static_cast<FactKind>(std::countr_zero(todo));
        if (counts_[kind] == 0) continue;
        note_removal(kind);
        impl_->remove_kind(kind);
    }
}

std::size_t FactStore::bytes_in_use() const {
    const Impl& i = *impl_;
    return i.nodes.capacity() * sizeof(Node) + i.blob_words * sizeof(std::uint32_t) +
           i.chains.capacity() * sizeof(WordChain) + i.table.capacity() * sizeof(std::uint32_t) +
           i.cursors.capacity() * sizeof(Cursor) + additions_.capacity() * sizeof(Addition) +
           word_reads_.capacity() * sizeof(WordRead);
}

// The free nodes at the end go, and the free list is made again in the order of the places, as
// the nodes of a store that never had them would be taken.
void FactStore::trim_free_nodes() {
    Impl& i = *impl_;
    std::vector<bool> free(i.nodes.size());
    for (std::uint32_t id = i.free_nodes; id != none; id = i.nodes[id].next) free[id] = true;
    std::size_t kept = i.nodes.size();
    while (kept > 0 && free[kept - 1]) {
        i.blob_words -= i.nodes[kept - 1].blob.capacity();
        --kept;
    }
    i.nodes.resize(kept);
    i.nodes.shrink_to_fit();
    i.free_nodes = none;
    for (std::size_t id = kept; id-- > 0;) {
        if (!free[id]) continue;
        i.nodes[id].next = i.free_nodes;
        i.free_nodes = static_cast<std::uint32_t>(id);
    }
}

// Only what a query grew past the room of a new store is made anew, so that a short sentence
// after short sentences allocates nothing here. The free nodes and chains are linked again in the
// order of their places, as a new store would take them; the few that hold facts stay where they
// are.
void FactStore::renew_room() {
    Impl& i = *impl_;
    std::size_t last_node = 0;  // 1 + the last node that holds a fact
    for (std::size_t id = std::min(i.touched_nodes, i.nodes.size()); id-- > 0;) {
        if (i.nodes[id].taken) {
            last_node = id + 1;
            break;
        }
    }
    if (last_node <= kept_nodes) {
        // The nodes left untouched keep their links; where the pool itself changed, all are made.
        std::size_t relinked = std::min(i.touched_nodes, kept_nodes);
        if (i.nodes.size() != kept_nodes || i.nodes.capacity() != kept_nodes) {
            relinked = kept_nodes;
            for (std::size_t id = kept_nodes; id < i.nodes.size(); ++id)
                i.blob_words -= i.nodes[id].blob.capacity();
            if (i.nodes.size() > kept_nodes) i.nodes.resize(kept_nodes);
            if (i.nodes.capacity() != kept_nodes) {
                decltype(i.nodes) fresh;
                fresh.reserve(kept_nodes);
                std::move(i.nodes.begin(), i.nodes.end(), std::back_inserter(fresh));
                i.nodes.swap(fresh);
            }
            while (i.nodes.size() < kept_nodes) i.nodes.emplace_back();
        }
        i.free_nodes = relinked < kept_nodes ? static_cast<std::uint32_t>(relinked) : none;
        for (std::size_t id = relinked; id-- > 0;) {
            Node& node = i.nodes[id];
            if (node.taken) continue;
            if (node.blob.capacity() != kept_node_words) {
                i.blob_words -= node.blob.capacity();
                start_with_room(node.blob, kept_node_words);
                i.blob_words += kept_node_words;
            }
            node.next = i.free_nodes;
            i.free_nodes = static_cast<std::uint32_t>(id);
        }
        i.touched_nodes = last_node;
    }
    std::size_t last_chain = 0;
    for (std::size_t id = i.chains.size(); id-- > 0;) {
        if (i.chains[id].taken) {
            last_chain = id + 1;
            break;
        }
    }
    if (last_chain <= kept_chains) {
        i.chains.resize(last_chain);
        if (i.chains.capacity() != kept_chains) {
            decltype(i.chains) fresh;
            fresh.reserve(kept_chains);
            fresh.assign(i.chains.begin(), i.chains.end());
            i.chains.swap(fresh);
        }
        i.free_chains = none;
        for (std::size_t id = last_chain; id-- > 0;) {
            if (i.chains[id].taken) continue;
            i.chains[id].head = i.free_chains;
            i.free_chains = static_cast<std::uint32_t>(id);
        }
        // The index as large as a new store's, where the chains that stay fit in it as it grows.
        if ((i.table_used + 1) * 2 <= kept_table &&
            (i.table.size() != kept_table || i.table.capacity() != kept_table)) {
            decltype(i.table)(kept_table, none).swap(i.table);
            for (std::uint32_t id = 0; id < last_chain; ++id) {
                if (i.chains[id].taken) i.place(id);
            }
        }
    }
    // No read is open between queries.
    if (i.open_count == 0) {
        start_with_room(i.cursors, kept_cursors);
        i.free_cursors = none;
    }
    if (addition_count_ == 0 && keep_additions_ &&
        (additions_.size() != kept_additions || additions_.capacity() != kept_additions))
        std::vector<Addition>(kept_additions).swap(additions_);
    if (word_reads_.empty() && word_reads_.capacity() != 0) std::vector<WordRead>().swap(word_reads_);
}

}  // namespace talmo
