// The term file: what the writer stores the reader gives back, lookups are exact over whole keys,
// every kind of damage ends in its error number, and the selectors keep their states.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/machine/error.h"
#include "engine/machine/heap.h"
#include "engine/model/types.h"
#include "engine/term_file/format.h"
#include "engine/term_file/image.h"
#include "engine/term_file/term_files.h"
#include "engine/term_file/writer.h"
#include "tests/support/scratch_folder.h"

namespace talmo {
namespace {

using term_file::Entry;
using term_file::Idiom;
using term_file::Meaning;
using term_file::TermFileImage;
using term_file::WordClass;

int error_of(const std::function<void()>& operation) {
    try {
        operation();
    } catch (const EngineError& e) {
        return e.number;
    }
    return 0;
}

std::vector<std::byte> bytes_of(std::string_view text) {
    std::vector<std::byte> bytes(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) bytes[i] = static_cast<std::byte>(text[i]);
    return bytes;
}

// 中: noun "middle", idioms 國 (中國) and the pattern "3到3"; 書: two classes.
std::vector<Entry> sample_entries() {
    return {
        {"\xA4\xA4",
         {{3, {{"middle", "gk"}, {"centre", ""}}}},
         {{"\xB0\xEA", {{3, {{"China", "lmM"}}}, {4, {{"Chinese", "b"}}}}},
          {"3\xA8\xEC"
           "3",
           {{3, {{"%1 to %2", "(\xB6\xA1)g,b"}}}}}}},
        {"\xAE\xD1",
         {{3, {{"book", "g"}}},
          {2,
           {{
               "write",
               "",
           }}}},
         {}},
        {"num_idiom", {}, {{"\xAD\xD3", {{4, {{"%0", "c"}}}}}}},
        {"DNA", {{3, {{"DNA", "g"}}}}, {}},
        {"x", {{-7, {{"", ""}}}}, {}},
    };
}

std::string write_file(const std::filesystem::path& path, std::span<const std::byte> bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path.string();
}

// Reads a `words` term back out of working memory, checking the layout on the way.
class TermReader {
public:
    explicit TermReader(const Heap& heap) : heap_(heap) {}

    Entry entry(Value word) const {
        EXPECT_EQ(heap_.alternative(word), alt_word);
        Entry entry;
        entry.key = heap_.text_view(heap_.argument(word, 0));
        entry.classes = classes(heap_.argument(word, 1));
        for (Value idiom : list(heap_.argument(word, 2))) {
            EXPECT_EQ(heap_.alternative(idiom), alt_id);
            entry.idioms.push_back(
                {std::string(heap_.text_view(heap_.argument(idiom, 0))), classes(heap_.argument(idiom, 1))});
        }
        return entry;
    }

private:
    std::vector<Value> list(Value value) const {
        std::vector<Value> elements;
        while (value != nil_value) {
            EXPECT_EQ(heap_.alternative(value), alt_cons);
            elements.push_back(heap_.argument(value, 0));
            value = heap_.argument(value, 1);
        }
        return elements;
    }
    std::vector<WordClass> classes(Value value) const {
        std::vector<WordClass> result;
        for (Value word_class : list(value)) {
            EXPECT_EQ(heap_.alternative(word_class), alt_class);
            WordClass& added =
                result.emplace_back(WordClass{static_cast<std::int32_t>(heap_.argument(word_class, 0)), {}});
            for (Value mean : list(heap_.argument(word_class, 1))) {
                EXPECT_EQ(heap_.alternative(mean), alt_mean);
                added.meanings.push_back({std::string(heap_.text_view(heap_.argument(mean, 0))),
                                          std::string(heap_.text_view(heap_.argument(mean, 1)))});
            }
        }
        return result;
    }

    const Heap& heap_;
};

class TermFileTest : public ::testing::Test {
protected:
    std::string file_with(std::span<const Entry> entries, std::string_view name = "dictionary.ext") {
        return write_file(folder_ / name, term_file::write_term_file("words", entries));
    }
    // Opens under a selector with the engine's own sequence and gives the index handle.
    std::int32_t open_for_lookup(Selector selector, const std::string& path) {
        files_.open(selector, path);
        files_.begin_read(selector);
        return files_.index_open(selector, files_.index_names(selector).front());
    }
    // Reads the entry at ref as a reused term, then builds it afresh at the same top: the same
    // entry, and the top moved as far. Where working memory holds constants the reused term is
    // the one kept among them, the same handle at every read; elsewhere it is a copy at the top,
    // with the same bytes at the same places as the build but for those after a text's NUL, which
    // the build leaves as they were (no text here holds EE). Gives where the room begins and ends.
    std::pair<std::uint32_t, std::uint32_t> expect_copy_as_built(std::int32_t ref, const Entry& entry) {
        TermReader reader(heap_);
        const std::uint32_t mark = memory_.top();
        Value copied = files_.read_term(Selector::dba, ref, memory_, true);
        const std::uint32_t end = memory_.top();
        EXPECT_EQ(reader.entry(copied), entry);
        std::vector<std::byte> copy(memory_.base() + mark, memory_.base() + end);
        memory_.set_top(mark);
        std::memset(memory_.base() + mark, 0xEE, end - mark);
        const Value built = files_.read_term(Selector::dba, ref, memory_);
        EXPECT_EQ(memory_.top(), end);
        EXPECT_EQ(reader.entry(built), entry);
        if constexpr (WorkingMemory::holds_constants) {
            EXPECT_TRUE(is_constant_handle(copied));
            memory_.set_top(mark);
            EXPECT_EQ(files_.read_term(Selector::dba, ref, memory_, true), copied);
            EXPECT_EQ(memory_.top(), end);
            return {mark, end};
        }
        EXPECT_EQ(built, copied);
        for (std::uint32_t at = mark; at < end; ++at) {
            const std::byte byte = memory_.base()[at];
            if (byte != std::byte{0xEE} && byte != copy[at - mark]) {
                ADD_FAILURE() << "byte " << (at - mark) << " differs";
                break;
            }
        }
        return {mark, end};
    }

    const talmo::testing::ScratchFolder scratch_{"talmo-term-file"};
    const std::filesystem::path folder_ = scratch_.path();
    TermFiles files_;
    WorkingMemory memory_;
    Heap heap_{memory_, constant_area_header};
};

TEST_F(TermFileTest, EveryEntryComesBackAsAWordsTerm) {
    std::vector<Entry> entries = sample_entries();
    std::int32_t index = open_for_lookup(Selector::dba, file_with(entries));
    TermReader reader(heap_);
    for (const Entry& entry : entries) {
        std::optional<std::int32_t> ref = files_.key_search(Selector::dba, index, entry.key);
        ASSERT_TRUE(ref) << entry.key;
        EXPECT_EQ(reader.entry(files_.read_term(Selector::dba, *ref, memory_)), entry);
    }
}

TEST_F(TermFileTest, AnEntryReadAgainIsACopyOfItsFirstTermWhereverTheTopIs) {
    std::vector<Entry> entries = sample_entries();
    std::int32_t index = open_for_lookup(Selector::dba, file_with(entries));
    TermReader reader(heap_);
    for (int round = 0; round < 3; ++round) {
        for (const Entry& entry : entries) {
            SCOPED_TRACE(entry.key);
            std::int32_t ref = *files_.key_search(Selector::dba, index, entry.key);
            // Each round reads at another top, with other bytes below it.
            memory_.new_text(std::string(static_cast<std::size_t>(1 + 5 * round), 'z'));
            const auto [mark, end] = expect_copy_as_built(ref, entry);
            // A copy reads nothing of the terms before it.
            Value again = files_.read_term(Selector::dba, ref, memory_, true);
            std::memset(memory_.base() + mark, 0xEE, end - mark);
            EXPECT_EQ(reader.entry(again), entry);
        }
    }
}

// Entries whose terms take many more words than their stored bytes (empty meanings), texts that
// end at every place in a word, and long lists: every read, the first one too, gives the words a
// fresh build gives at the same top.
TEST_F(TermFileTest, LargeEntriesReadAgainAreWholeCopies) {
    std::vector<Entry> entries = {{"empty meanings", {{3, std::vector<Meaning>(500, Meaning{"", ""})}}, {}},
                                  {"texts", {{4, {}}}, {}},
                                  {"idioms", {}, {}}};
    const std::string letters = "abcdefghijklm";
    for (std::size_t n = 0; n <= letters.size(); ++n)
        entries[1].classes[0].meanings.push_back({letters.substr(0, n), letters.substr(n)});
    for (int i = 0; i < 300; ++i)
        entries[2].idioms.push_back({"i" + std::to_string(i), {{i, {{"e" + std::to_string(i), ""}}}}});
    std::int32_t index = open_for_lookup(Selector::dba, file_with(entries));
    for (int round = 0; round < 2; ++round) {
        for (const Entry& entry : entries) {
            SCOPED_TRACE(entry.key);
            std::int32_t ref = *files_.key_search(Selector::dba, index, entry.key);
            expect_copy_as_built(ref, entry);
        }
    }
}

// An English longer than any an English may have, from a file written before the limit or by
// other means, is read as its first 4096 bytes, cut before a character that would pass them, in
// either read; the words of a line cannot bring megabytes each into its English.
TEST_F(TermFileTest, AnEnglishIsReadNoLongerThanAnEnglishMayBe) {
    const std::string big5_character = "\xA4\xA4";  // 中
    const std::string longest(term_file::longest_english, 'a');
    const std::vector<Entry> entries = {
        {"k",
         {{3,
           {{longest, "g"},
            {longest + "b", "g"},
            {std::string(term_file::longest_english - 1, 'a') + big5_character + "c", "g"},
            {std::string(1 << 20, 'a'), "h"}}}},
         {{"form", {{3, {{longest + longest, ""}}}}}}}};
    std::int32_t index = open_for_lookup(Selector::dba, file_with(entries));
    Entry read = entries[0];
    read.classes[0].meanings[1].english = longest;
    read.classes[0].meanings[2].english = std::string(term_file::longest_english - 1, 'a');
    read.classes[0].meanings[3].english = longest;
    read.idioms[0].classes[0].meanings[0].english = longest;
    TermReader reader(heap_);
    const std::int32_t ref = *files_.key_search(Selector::dba, index, "k");
    EXPECT_EQ(reader.entry(files_.read_term(Selector::dba, ref, memory_)), read);
    EXPECT_EQ(reader.entry(files_.read_term(Selector::dba, ref, memory_, true)), read);
}

// An entry whose term would fill more than all of working memory (a 3 MB file of empty meanings
// makes 13 MB of term) is error 1001 with either read, as the build meets the limit on its way.
TEST_F(TermFileTest, AnEntryLargerThanWorkingMemoryIsMemoryFull) {
    const std::vector<Entry> entries = {{"huge", {{3, std::vector<Meaning>(400'000, Meaning{"", ""})}}, {}}};
    std::int32_t index = open_for_lookup(Selector::dba, file_with(entries));
    std::int32_t ref = *files_.key_search(Selector::dba, index, "huge");
    const std::uint32_t mark = memory_.top();
    EXPECT_EQ(error_of([&] { files_.read_term(Selector::dba, ref, memory_); }), error::memory_full);
    memory_.set_top(mark);
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(error_of([&] { files_.read_term(Selector::dba, ref, memory_, true); }), error::memory_full);
        EXPECT_EQ(memory_.top(), mark);
    }
}

// A reused entry fills working memory as fresh builds do: the same number of reads fit before
// error 1001, and a failing reuse leaves the top where it was.
TEST_F(TermFileTest, ReusedEntriesRunOutOfWorkingMemoryAsBuildsDo) {
    const std::vector<Entry> entries = {{"k", {{3, std::vector<Meaning>(2'000, Meaning{"abc", "de"})}}, {}}};
    std::int32_t index = open_for_lookup(Selector::dba, file_with(entries));
    std::int32_t ref = *files_.key_search(Selector::dba, index, "k");
    const std::uint32_t mark = memory_.top();
    auto reads_until_full = [&](bool reuse) {
        memory_.set_top(mark);
        for (int reads = 0; reads < 100'000; ++reads) {
            const std::uint32_t before = memory_.top();
            const int error = error_of([&] { files_.read_term(Selector::dba, ref, memory_, reuse); });
            if (error != 0) {
                EXPECT_EQ(error, error::memory_full);
                if (reuse) {
                    EXPECT_EQ(memory_.top(), before);
                }
                return reads;
            }
        }
        return -1;
    };
    const int built = reads_until_full(false);
    EXPECT_GT(built, 10);
    EXPECT_EQ(reads_until_full(true), built);
}

// One file read into two working memories: each gets a term it can read, whichever read first.
TEST_F(TermFileTest, TwoMemoriesReadingOneFileEachGetTheirOwnTerm) {
    std::vector<Entry> entries = sample_entries();
    std::int32_t index = open_for_lookup(Selector::dba, file_with(entries));
    WorkingMemory other_memory;
    Heap other_heap{other_memory, constant_area_header};
    TermReader reader(heap_);
    TermReader other_reader(other_heap);
    for (int round = 0; round < 2; ++round) {
        for (const Entry& entry : entries) {
            std::int32_t ref = *files_.key_search(Selector::dba, index, entry.key);
            EXPECT_EQ(reader.entry(files_.read_term(Selector::dba, ref, memory_, true)), entry);
            EXPECT_EQ(other_reader.entry(files_.read_term(Selector::dba, ref, other_memory, true)), entry);
        }
    }
}

// Where working memory holds constants, each term kept there takes just its own words, and a read
// that finds damage takes none: terms read one after the other lie side by side, each word(...)
// block, the last one built, as far from the one before as the room its read takes in working
// memory.
TEST_F(TermFileTest, TermsKeptAmongTheConstantsLieSideBySide) {
    if constexpr (!WorkingMemory::holds_constants) GTEST_SKIP() << "no constants in working memory";
    const std::vector<Entry> entries = {
        {"a", {{3, {{"abcdefg", "g"}}}}, {}},
        {"b", {{3, {{"abcdefg", "g"}}}}, {}},
        {"c", {{4, {{"hij", ""}, {"", "klmno"}}}}, {{"c d", {{5, {{"e", "f"}}}}}}},
        {"d", {}, {}},
    };
    std::vector<std::byte> bytes = term_file::write_term_file("words", entries);
    // A NUL in the English of b's meaning (after the class count, the class, the meaning count and
    // the English's length), behind a good checksum.
    const std::size_t table = term_file::get_u32(bytes, term_file::header::key_table_offset);
    for (std::size_t record = table; record < table + entries.size() * term_file::record::size;
         record += term_file::record::size) {
        if (bytes[term_file::get_u32(bytes, record + term_file::record::key_offset)] == std::byte{'b'})
            bytes[term_file::get_u32(bytes, record + term_file::record::term_offset) + 16 + 1] = std::byte{0};
    }
    std::span<const std::byte> checked(bytes);
    term_file::put_u32(bytes,
                       term_file::header::checksum,
                       term_file::crc32(checked.subspan(term_file::header::checksummed_from)));
    const std::int32_t index = open_for_lookup(Selector::dba, write_file(folder_ / "sealed.ext", bytes));
    TermReader reader(heap_);
    // The term of the entry, and the room its read took.
    auto read = [&](std::string_view key) {
        const std::uint32_t mark = memory_.top();
        const Value term =
            files_.read_term(Selector::dba, *files_.key_search(Selector::dba, index, key), memory_, true);
        return std::pair{term, memory_.top() - mark};
    };
    const auto [a, a_room] = read("a");
    const std::uint32_t top = memory_.top();
    EXPECT_EQ(error_of([&] { read("b"); }), error::damaged_file);
    EXPECT_EQ(memory_.top(), top);
    const auto [c, c_room] = read("c");
    const auto [d, d_room] = read("d");
    EXPECT_EQ(reader.entry(a), entries[0]);
    EXPECT_EQ(reader.entry(c), entries[2]);
    EXPECT_EQ(reader.entry(d), entries[3]);
    EXPECT_EQ(c - a, c_room);
    EXPECT_EQ(d - c, d_room);
    EXPECT_EQ(read("c").first, c);
}

TEST_F(TermFileTest, EmptyListsAreTheConstantNil) {
    std::vector<Entry> entries = {{"k", {}, {}}};
    std::int32_t index = open_for_lookup(Selector::dba, file_with(entries));
    Value word = files_.read_term(Selector::dba, *files_.key_search(Selector::dba, index, "k"), memory_);
    EXPECT_EQ(heap_.argument(word, 1), nil_value);
    EXPECT_EQ(heap_.argument(word, 2), nil_value);
}

TEST_F(TermFileTest, KeysAreWholeAndComparedAsUnsignedBytes) {
    std::string long_key(1000, 'a');
    long_key += "\xA4\xA4";
    std::vector<Entry> entries = {{"\xA4\xA4\xB0\xEA", {}, {}},
                                  {"\xA4", {}, {}},
                                  {"a", {}, {}},
                                  {"ab", {}, {}},
                                  {long_key, {}, {}},
                                  {"\x7F", {}, {}}};
    // Many neighbours, so that the search has to walk a deep table.
    for (int i = 0; i < 2000; ++i)
        entries.push_back({std::string("n").append(std::to_string(i * 7)), {}, {}});
    TermFileImage image = TermFileImage::from_bytes(term_file::write_term_file("words", entries));

    for (const Entry& entry : entries) {
        std::optional<std::uint32_t> ref = image.find(entry.key);
        ASSERT_TRUE(ref) << entry.key;
        EXPECT_EQ(image.key(*ref), entry.key);
    }
    std::string longer = long_key + "a";
    std::string cut = long_key.substr(0, 999);
    const std::string_view absents[] = {
        "\xA4\xA4", "\xA4\xA4\xB0", "\xA4\xA4\xB0\xEA\xA4", "", "b", "n1", longer, cut, "\x80"};
    for (std::string_view absent : absents) EXPECT_FALSE(image.find(absent)) << absent;
    // A search whose finding is kept gives the same, at its first time and again, found or not,
    // for more keys than it has slots, short and long.
    for (int round = 0; round < 2; ++round) {
        for (const Entry& entry : entries)
            EXPECT_EQ(image.find_kept(entry.key), image.find(entry.key)) << entry.key;
        for (std::string_view absent : absents) EXPECT_FALSE(image.find_kept(absent)) << absent;
    }
    // A prefix is held where some key begins with it, the key itself included, in the same order
    // of unsigned bytes.
    const struct {
        std::string prefix;
        bool held;
    } prefixes[] = {{"", true},
                    {"\xA4", true},
                    {"\xA4\xA4\xB0", true},
                    {"\xA4\xA4\xB0\xEA\xA4", false},
                    {"ab", true},
                    {"abc", false},
                    {cut, true},
                    {longer, false},
                    {"n1", true},
                    {"n13993", true},
                    {"n13994", false},
                    {"\x80", false},
                    {"\x7F", true},
                    {"b", false}};
    for (const auto& p : prefixes) EXPECT_EQ(image.holds_prefix(p.prefix), p.held) << p.prefix;
}

TEST_F(TermFileTest, WriterRefusesWhatTheFormatCannotHold) {
    std::vector<std::vector<Entry>> refused = {
        {{"a", {}, {}}, {"a", {}, {}}},
        {{"", {}, {}}},
        {{"a", {{3, {{std::string("x\0y", 3), ""}}}}, {}}},
    };
    for (const auto& entries : refused) {
        EXPECT_THROW(term_file::write_term_file("words", entries), term_file::WriteError);
    }
    EXPECT_THROW(term_file::write_term_file("", {}), term_file::WriteError);
}

// Damage that the checksum catches, by where it is.
TEST_F(TermFileTest, TruncatedFlippedAndForeignFilesGiveTheirErrors) {
    std::vector<std::byte> good = term_file::write_term_file("words", sample_entries());
    auto truncated = [&](std::size_t size) {
        return std::vector<std::byte>(good.begin(), good.begin() + size);
    };
    auto flipped = [&](std::size_t at) {
        std::vector<std::byte> bytes = good;
        bytes[at] ^= std::byte{0x01};
        return bytes;
    };
    struct Case {
        const char* what;
        std::vector<std::byte> bytes;
        int error;
    };
    std::vector<std::byte> longer = good;
    longer.push_back(std::byte{0});
    const Case cases[] = {
        {"empty", {}, error::not_term_file},
        {"part of the magic", truncated(5), error::not_term_file},
        {"part of the header", truncated(20), error::damaged_file},
        {"header only", truncated(term_file::header::size), error::damaged_file},
        {"half", truncated(good.size() / 2), error::damaged_file},
        {"last byte missing", truncated(good.size() - 1), error::damaged_file},
        {"a byte more", longer, error::damaged_file},
        {"magic", flipped(0), error::not_term_file},
        {"version", flipped(term_file::header::version), error::not_term_file},
        {"checksum", flipped(term_file::header::checksum), error::damaged_file},
        {"size", flipped(term_file::header::file_size), error::damaged_file},
        {"key table", flipped(term_file::header::size + 10), error::damaged_file},
        {"last byte", flipped(good.size() - 1), error::damaged_file},
        {"foreign",
         bytes_of("#!/bin/sh\necho this is no dictionary at all, not even close\n"),
         error::not_term_file},
    };
    for (const Case& c : cases) {
        std::string path = write_file(folder_ / "bad.ext", c.bytes);
        EXPECT_EQ(error_of([&] { files_.open(Selector::dba1, path); }), c.error) << c.what;
        EXPECT_FALSE(files_.is_open(Selector::dba1)) << c.what;
    }
}

// A file whose checksum is right but whose offsets or counts are not: a writer fault or a made
// file. Every read is checked on its own, so each gives 1319 where it meets the damage.
TEST_F(TermFileTest, DamageBehindAGoodChecksumIsFoundWhereItIsRead) {
    const std::vector<Entry> one = {{"a", {{3, {{"x", "g"}}}}, {}}};
    const std::vector<std::byte> good = term_file::write_term_file("words", one);
    const std::size_t record = term_file::get_u32(good, term_file::header::key_table_offset);
    const std::size_t term = term_file::get_u32(good, record + term_file::record::term_offset);
    // The term: class count, class number, meaning count, 1 "x", 1 "g", idiom count.
    struct Case {
        const char* what;
        std::size_t at;
        std::uint32_t value;
        int open, search, read;
    };
    const int bad = error::damaged_file;
    const Case cases[] = {
        {"key table beyond the file", term_file::header::entry_count, 0x10000000u, bad, 0, 0},
        {"index name beyond the file", term_file::header::index_name_length, 0xFFFFFFFFu, bad, 0, 0},
        {"key beyond the file", record + term_file::record::key_offset, 0xFFFFFFF0u, 0, bad, 0},
        {"term beyond the file", record + term_file::record::term_length, 0x7FFFFFFFu, 0, 0, bad},
        {"term shorter than its contents", record + term_file::record::term_length, 10, 0, 0, bad},
        {"class count", term, 0x40000000u, 0, 0, bad},
        {"meaning count", term + 8, 0x40000000u, 0, 0, bad},
        {"text length", term + 12, 0xFFFFFFFFu, 0, 0, bad},
        {"NUL in a text", term + 16, 0, 0, 0, bad},
    };
    for (const Case& c : cases) {
        std::vector<std::byte> bytes = good;
        if (c.at == term + 16) {
            bytes[c.at] = std::byte{0};
        } else {
            term_file::put_u32(bytes, c.at, c.value);
        }
        std::span<const std::byte> checked(bytes);
        term_file::put_u32(bytes,
                           term_file::header::checksum,
                           term_file::crc32(checked.subspan(term_file::header::checksummed_from)));
        std::string path = write_file(folder_ / "sealed.ext", bytes);

        EXPECT_EQ(error_of([&] { files_.open(Selector::dba, path); }), c.open) << c.what;
        if (c.open != 0) continue;
        files_.begin_read(Selector::dba);
        std::int32_t index = files_.index_open(Selector::dba, "words");
        std::optional<std::int32_t> ref;
        EXPECT_EQ(error_of([&] { ref = files_.key_search(Selector::dba, index, "a"); }), c.search) << c.what;
        if (ref) {
            EXPECT_EQ(error_of([&] { files_.read_term(Selector::dba, *ref, memory_); }), c.read) << c.what;
            // A read that keeps the term for later reads finds the same damage.
            EXPECT_EQ(error_of([&] { files_.read_term(Selector::dba, *ref, memory_, true); }), c.read)
                << c.what;
        }
        files_.close(Selector::dba);
    }
}

// A NUL at each place of a text longer than a word, in its whole words or in the bytes after them,
// behind a good checksum: damage at the read, whether the term is kept for later reads or not.
TEST_F(TermFileTest, ANulAnywhereInAStoredTextIsDamage) {
    const std::string english = "abcdefg";
    const std::vector<Entry> one = {{"a", {{3, {{english, "g"}}}}, {}}};
    const std::vector<std::byte> good = term_file::write_term_file("words", one);
    const std::size_t record = term_file::get_u32(good, term_file::header::key_table_offset);
    // The term: class count, class number, meaning count, then the English's length and bytes.
    const std::size_t text = term_file::get_u32(good, record + term_file::record::term_offset) + 16;
    for (std::size_t at = 0; at <= english.size(); ++at) {
        SCOPED_TRACE(at);
        std::vector<std::byte> bytes = good;
        // The last place is the good file.
        if (at < english.size()) bytes[text + at] = std::byte{0};
        std::span<const std::byte> checked(bytes);
        term_file::put_u32(bytes,
                           term_file::header::checksum,
                           term_file::crc32(checked.subspan(term_file::header::checksummed_from)));
        const std::string path = write_file(folder_ / "sealed.ext", bytes);
        const std::int32_t index = open_for_lookup(Selector::dba, path);
        const std::int32_t ref = *files_.key_search(Selector::dba, index, "a");
        const int expected = at < english.size() ? error::damaged_file : 0;
        EXPECT_EQ(error_of([&] { files_.read_term(Selector::dba, ref, memory_, true); }), expected);
        EXPECT_EQ(error_of([&] { files_.read_term(Selector::dba, ref, memory_); }), expected);
        files_.close(Selector::dba);
    }
}

// Each byte in turn set to 0xFF behind a valid checksum: whatever it hits, opening, searching
// and reading either work or give 1315 or 1319.
TEST_F(TermFileTest, NoByteOfTheFileCanMakeAReadGoAstray) {
    const std::vector<Entry> entries = sample_entries();
    const std::vector<std::byte> good = term_file::write_term_file("words", entries);
    for (std::size_t at = term_file::header::checksummed_from; at < good.size(); ++at) {
        std::vector<std::byte> bytes = good;
        bytes[at] = std::byte{0xFF};
        std::span<const std::byte> checked(bytes);
        term_file::put_u32(bytes,
                           term_file::header::checksum,
                           term_file::crc32(checked.subspan(term_file::header::checksummed_from)));
        int error = error_of([&] {
            TermFileImage image = TermFileImage::from_bytes(bytes);
            for (const Entry& entry : entries) {
                if (std::optional<std::uint32_t> ref = image.find(entry.key)) {
                    image.build_term(*ref, memory_);
                    image.decode(*ref);
                }
            }
        });
        EXPECT_TRUE(error == 0 || error == error::damaged_file || error == error::not_term_file) << at;
    }
}

// A file is read whole however it comes: of the size it says (just above and below the read's
// chunk), or through a pipe, which says no size, so that the room for it grows as it is read.
TEST_F(TermFileTest, AFileIsReadWholeWhateverItsSizeOrSource) {
    auto entries_of = [](std::size_t meaning_bytes) {
        std::vector<Entry> entries;
        for (int i = 0; i < 200; ++i) {
            std::string english(meaning_bytes, static_cast<char>('a' + i % 26));
            entries.push_back({"k" + std::to_string(i), {{3, {{english, "g"}}}}, {}});
        }
        return entries;
    };
    auto expect_every_entry = [](const TermFileImage& image, const std::vector<Entry>& entries) {
        ASSERT_EQ(image.entry_count(), entries.size());
        for (const Entry& entry : entries) {
            std::optional<std::uint32_t> ref = image.find(entry.key);
            ASSERT_TRUE(ref) << entry.key;
            EXPECT_EQ(image.decode(*ref), entry);
        }
    };
    for (std::size_t meaning_bytes : {std::size_t{300}, std::size_t{340}, std::size_t{2000}}) {
        const std::vector<Entry> entries = entries_of(meaning_bytes);
        const std::vector<std::byte> bytes = term_file::write_term_file("words", entries);
        SCOPED_TRACE(bytes.size());
        expect_every_entry(TermFileImage::load(write_file(folder_ / "sized.ext", bytes)), entries);
    }
}

// A file that does not begin as a term file, or that goes on past the size in its header, is
// refused without being read whole: a film named cedict.ext would have been read into memory,
// gigabytes of it, before its first bytes were looked at. Each file here holds a gigabyte, nearly
// all of it a hole that takes no disk; the peak resident memory shows how much was read.
TEST_F(TermFileTest, AFileIsReadNoFurtherThanItsHeaderAllows) {
    const auto peak_kilobytes = [] {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
        }
        return -1L;
    };
    // From here the peak is the memory now resident.
    const auto restart_peak = [] { return static_cast<bool>(std::ofstream("/proc/self/clear_refs") << "5"); };
    if (peak_kilobytes() < 0 || !restart_peak()) GTEST_SKIP() << "no peak resident memory to read";
    constexpr std::uintmax_t gigabyte = std::uintmax_t{1} << 30;
    const std::vector<std::byte> good = term_file::write_term_file("words", sample_entries());
    const std::pair<std::vector<std::byte>, int> cases[] = {
        {bytes_of("#!/bin/sh\necho no dictionary\n"), error::not_term_file},
        {good, error::damaged_file},
    };
    for (const auto& [start, number] : cases) {
        const std::string path = write_file(folder_ / "large.ext", start);
        std::filesystem::resize_file(path, gigabyte);
        ASSERT_TRUE(restart_peak());
        const long before = peak_kilobytes();
        EXPECT_EQ(error_of([&] { files_.open(Selector::dba, path); }), number);
        EXPECT_LT(peak_kilobytes() - before, 64 * 1024) << "kilobytes more at the peak";
        std::filesystem::remove(path);
    }
}

// Only a regular file is a dictionary: a FIFO that no one writes is refused at once rather than
// waited on, and a device is not read.
TEST_F(TermFileTest, OpeningFailuresGiveTheirNumbers) {
    const std::string pipe = (folder_ / "pipe.ext").string();
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::pair<std::string, int> cases[] = {
        {(folder_ / "absent.ext").string(), error::os_base + 2},
        {folder_.string(), error::bad_file_name},
        {"", error::bad_file_name},
        {pipe, error::bad_file_name},
        {"/dev/null", error::bad_file_name},
    };
    for (const auto& [name, number] : cases) {
        EXPECT_EQ(error_of([&] { files_.open(Selector::dba, name); }), number) << name;
        EXPECT_FALSE(files_.is_open(Selector::dba)) << name;
    }
}

TEST_F(TermFileTest, OperationsOutOfTurnGiveTheirNumbers) {
    std::string path = file_with(sample_entries());
    const std::string key = "DNA";
    EXPECT_EQ(error_of([&] { files_.begin_read(Selector::dba); }), error::not_open);
    EXPECT_EQ(error_of([&] { files_.index_names(Selector::dba); }), error::not_open);
    EXPECT_EQ(error_of([&] { files_.index_open(Selector::dba, "words"); }), error::not_open);
    EXPECT_EQ(error_of([&] { files_.key_search(Selector::dba, 1, key); }), error::not_open);
    EXPECT_EQ(error_of([&] { files_.read_term(Selector::dba, 0, memory_); }), error::not_open);
    EXPECT_EQ(error_of([&] { files_.end_read(Selector::dba); }), error::not_open);
    EXPECT_EQ(error_of([&] { files_.close(Selector::dba); }), error::not_open);
    // A selector made from a stray machine value.
    EXPECT_EQ(error_of([&] { files_.open(static_cast<Selector>(3), path); }), error::not_open);
    EXPECT_FALSE(files_.is_open(static_cast<Selector>(7)));

    files_.open(Selector::dba, path);
    EXPECT_EQ(error_of([&] { files_.open(Selector::dba, path); }), error::selector_in_use);
    EXPECT_EQ(error_of([&] { files_.index_names(Selector::dba); }), error::no_transaction);
    EXPECT_EQ(error_of([&] { files_.end_read(Selector::dba); }), error::no_transaction);
    EXPECT_EQ(error_of([&] { files_.index_open(Selector::dba, "word"); }), error::no_such_index);
    std::int32_t index = files_.index_open(Selector::dba, "words");
    EXPECT_EQ(error_of([&] { files_.key_search(Selector::dba, index, key); }), error::no_transaction);

    files_.begin_read(Selector::dba);
    EXPECT_EQ(error_of([&] { files_.begin_read(Selector::dba); }), error::transaction);
    EXPECT_EQ(files_.index_names(Selector::dba), std::vector<std::string>{"words"});
    EXPECT_EQ(error_of([&] { files_.key_search(Selector::dba, index + 1, key); }), error::bad_index);
    EXPECT_EQ(error_of([&] { files_.read_term(Selector::dba, 99, memory_); }), error::damaged_file);
    EXPECT_EQ(error_of([&] { files_.read_term(Selector::dba, -1, memory_); }), error::damaged_file);
    EXPECT_TRUE(files_.key_search(Selector::dba, index, key));

    // The same file under a second selector; a handle belongs to its own selector only.
    std::int32_t other = open_for_lookup(Selector::dba2, path);
    EXPECT_NE(other, index);
    EXPECT_EQ(error_of([&] { files_.key_search(Selector::dba, other, key); }), error::bad_index);
    EXPECT_TRUE(files_.key_search(Selector::dba2, other, key));

    files_.index_close(Selector::dba, index);
    EXPECT_EQ(error_of([&] { files_.index_close(Selector::dba, index); }), error::bad_index);
    EXPECT_EQ(error_of([&] { files_.key_search(Selector::dba, index, key); }), error::bad_index);
    files_.end_read(Selector::dba);
    files_.close(Selector::dba);
    EXPECT_FALSE(files_.is_open(Selector::dba));
    EXPECT_TRUE(files_.is_open(Selector::dba2));

    // A closed selector is free again, and handles of its earlier life stay dead.
    std::int32_t reopened = open_for_lookup(Selector::dba, path);
    EXPECT_EQ(error_of([&] { files_.key_search(Selector::dba, index, key); }), error::bad_index);
    EXPECT_TRUE(files_.key_search(Selector::dba, reopened, key));
    // Closing straight away takes the transaction and the index with it.
    files_.close(Selector::dba);
    EXPECT_EQ(error_of([&] { files_.key_search(Selector::dba, reopened, key); }), error::not_open);
}

TEST_F(TermFileTest, FullWorkingMemoryIsItsOwnError) {
    std::int32_t index = open_for_lookup(Selector::dba, file_with(sample_entries()));
    std::int32_t ref = *files_.key_search(Selector::dba, index, "\xA4\xA4");
    memory_.allocate(WorkingMemory::region_size - memory_.top() - 64);
    EXPECT_EQ(error_of([&] { files_.read_term(Selector::dba, ref, memory_); }), error::memory_full);
}

// The checksum is the common CRC-32: the standard check value, and the same at every length and
// alignment as one byte at a time, also past the lengths that are folded sixteen and sixty-four
// bytes at a time.
TEST(Checksum, IsTheStandardCrc32AtEveryLength) {
    std::string_view check = "123456789";
    EXPECT_EQ(term_file::crc32(std::as_bytes(std::span(check.data(), check.size()))), 0xCBF43926u);
    std::vector<std::byte> bytes(260);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::byte>(i * 37 + 11);
    for (std::size_t from = 0; from < 9; ++from) {
        for (std::size_t length = 0; from + length <= bytes.size(); ++length) {
            std::span<const std::byte> part(bytes.data() + from, length);
            std::uint32_t crc = 0xFFFFFFFFu;
            for (std::byte b : part) {
                crc ^= std::to_integer<std::uint32_t>(b);
                for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) != 0 ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
            }
            ASSERT_EQ(term_file::crc32(part), crc ^ 0xFFFFFFFFu) << from << " " << length;
        }
    }
}

TEST(FilePathJoin, JoinsAndRefusesLongNames) {
    const char separator = std::filesystem::path::preferred_separator;
    EXPECT_EQ(file_path_join("dict", "cedict.ext"), std::string("dict") + separator + "cedict.ext");
    EXPECT_EQ(file_path_join(std::string("dict") + separator, "cedict.ext"),
              std::string("dict") + separator + "cedict.ext");
    EXPECT_EQ(file_path_join("", "cedict.ext"), "cedict.ext");
    std::string longest(255, 'd');
    EXPECT_EQ(file_path_join(longest, longest).size(), 511u);
    EXPECT_EQ(error_of([&] { file_path_join(longest + "d", "cedict.ext"); }), error::name_too_long);
    EXPECT_EQ(error_of([&] { file_path_join("dict", longest + "d"); }), error::name_too_long);
}

// The byte of "\\" ends a Windows folder 許 (B3 5C) as the second byte of that character, and is no
// separator there; one that stands alone is, and so is ":" after a drive letter.
TEST(FilePathJoin, AFolderEndsInASeparatorOnlyWhereItIsACharacterOfItsOwn) {
    const std::string xu = "\xB3\x5C";
    const std::string name = "cedict.ext";
    const std::pair<std::string, std::string> windows[] = {
        {"C:\\dict", "C:\\dict\\cedict.ext"},
        {"C:\\dict\\", "C:\\dict\\cedict.ext"},
        {"C:\\" + xu, "C:\\" + xu + "\\cedict.ext"},
        {"C:\\" + xu + "\\", "C:\\" + xu + "\\cedict.ext"},
        {"C:\\" + xu + xu, "C:\\" + xu + xu + "\\cedict.ext"},
        {"C:\\a" + xu, "C:\\a" + xu + "\\cedict.ext"},
        {"C:\\dict/", "C:\\dict/cedict.ext"},
        {"C:", "C:cedict.ext"},
    };
    for (const auto& [folder, full] : windows)
        EXPECT_EQ(file_path_join(folder, name, windows_separators), full) << folder;
    EXPECT_EQ(file_path_join("dict/" + xu, name, posix_separators), "dict/" + xu + "/cedict.ext");
    EXPECT_EQ(file_path_join("dict/" + xu + "/", name, posix_separators), "dict/" + xu + "/cedict.ext");
}

}  // namespace
}  // namespace talmo
