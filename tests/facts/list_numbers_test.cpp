#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/machine/list_numbers.h"
#include "tests/facts/fixture.h"

namespace talmo {
namespace {

using testing::TermFixture;

// A copy of a term among the added constants, where the program's own rows and the dictionary's
// built entries lie: every handle in it is a constant one.
Value constant_copy(TermFixture& t, TypeId type, Value value) {
    const TypeInfo& info = type_info(type);
    WorkingMemory& memory = t.memory();
    if (info.kind == Kind::text) {
        const char* bytes = t.heap().text(value);
        const std::size_t size = std::strlen(bytes) + 1;
        const Value at = memory.add_constants(static_cast<std::uint32_t>(size));
        std::memcpy(memory.words(at), bytes, size);
        return at;
    }
    if (info.kind != Kind::compound || is_constant_handle(value)) return value;
    const Value number = t.heap().alternative(value);
    const std::uint32_t arity = info.is_list ? 2 : info.alternatives[number - 1].arity;
    Value parts[8] = {};
    for (std::uint32_t i = 0; i < arity; ++i) {
        const TypeId part_type =
            info.is_list ? (i == 0 ? info.element : type) : info.alternatives[number - 1].args[i];
        parts[i] = constant_copy(t, part_type, t.heap().argument(value, static_cast<int>(i)));
    }
    const Value at = memory.add_constants(4 * (1 + arity));
    memory.words(at)[0] = number;
    for (std::uint32_t i = 0; i < arity; ++i) memory.words(at)[1 + i] = parts[i];
    return at;
}

// The number of a list, cell by cell from its end, as the memory of calls numbers one.
std::uint32_t number_of(ListNumbers& numbers, TermFixture& t, Value list, std::uint64_t& words) {
    std::vector<Value> cells;
    for (Value cell = list; t.heap().alternative(cell) == alt_cons; cell = t.heap().argument(cell, 1))
        cells.push_back(cell);
    std::uint32_t number = 0, end = 0;
    for (auto it = cells.rbegin(); it != cells.rend(); ++it)
        number = numbers.cell_number(t.heap(), t_synt, t.heap().argument(*it, 0), number, end, words);
    return number;
}

// A list of the program's own, numbered at the start of one query after another, gets the number
// that an equal list built in the query gets, whichever comes first, and leaves the numbers as a
// machine that never numbered it before would have them: their words and their room.
TEST(ListNumbers, ConstantListsNumberAsEqualOnesInEveryQuery) {
    if constexpr (!WorkingMemory::holds_constants) GTEST_SKIP() << "no added constants on this host";
    TermFixture t;
    auto pattern = [&] {
        return t.list(
            {t.term(synt::verb, {t.text("沒有")}),
             t.term(synt::mark, {t.text("nps")}),
             t.term(synt::comma, {t.text(",")}),
             t.term(synt::constraint1_word, {t.text("noun"), t.strings({"各位", "諸位", "大家"})})});
    };
    const Value constant = constant_copy(t, t_synt_list, pattern());
    ASSERT_TRUE(is_constant_handle(constant));
    ListNumbers numbers;
    numbers.renew_room();
    for (int query = 0; query < 3; ++query) {
        const bool constant_first = query != 1;
        std::uint64_t words = 0, fresh_words = 0;
        const Value built = pattern();
        const std::uint32_t first = number_of(numbers, t, constant_first ? constant : built, words);
        const std::uint32_t second = number_of(numbers, t, constant_first ? built : constant, words);
        EXPECT_EQ(first, second) << "query " << query;
        ListNumbers fresh;
        fresh.renew_room();
        const std::uint32_t fresh_first = number_of(fresh, t, constant_first ? constant : built, fresh_words);
        EXPECT_EQ(fresh_first, first) << "query " << query;
        EXPECT_EQ(fresh.words(), numbers.words()) << "query " << query;
        EXPECT_EQ(fresh.bytes(), numbers.bytes()) << "query " << query;
        EXPECT_EQ(fresh_words, words / 2) << "query " << query;
        numbers.renew_room();
    }
}

// The room counted for the numbers is what vectors of the library hold that were empty at the
// query's start and took each cell's form and record as it came, whatever room the numbers keep
// from the queries before: lists of nouns of many lengths and words, numbered in one query after
// another, a long one first, so that each query starts from room that an earlier one left.
TEST(ListNumbers, RoomCountedAsVectorsGrownFromNone) {
    TermFixture t;
    ListNumbers numbers;
    numbers.renew_room();
    const std::size_t base = numbers.bytes();
    const std::vector<std::vector<int>> queries = {
        {40, 3, 7}, {1, 1, 2}, {9}, {5, 17, 2, 33}, {}, {12, 1, 25}};
    for (std::size_t query = 0; query < queries.size(); ++query) {
        std::vector<std::uint32_t> words;
        std::vector<std::array<std::uint32_t, 4>> cells;
        int made = 0;
        for (const int length : queries[query]) {
            // Nouns of words from 1 to 12 bytes, none equal to another of the query, so that
            // each cell is new: its form is its tail's number and the noun's words.
            std::vector<Value> elements;
            for (int i = 0; i < length; ++i, ++made)
                elements.push_back(t.noun(std::string(1 + made % 12, 'a') + std::to_string(made)));
            std::uint32_t number = 0, end = 0;
            std::uint64_t numbered_words = 0;
            for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
                const std::size_t before = numbers.words();
                number = numbers.cell_number(t.heap(), t_synt, *it, number, end, numbered_words);
                // A new cell: its record, and its form, which the library's vectors take so.
                ASSERT_GT(numbers.words(), before + 4) << "query " << query;
                words.insert(words.end(), numbers.words() - before - 4, 0);
                cells.push_back({});
            }
            EXPECT_EQ(numbers.bytes(),
                      base + words.capacity() * sizeof(std::uint32_t) + cells.capacity() * sizeof(cells[0]))
                << "query " << query << ", a list of " << length;
        }
        numbers.renew_room();
        EXPECT_EQ(numbers.bytes(), base) << "query " << query;
    }
}

}  // namespace
}  // namespace talmo
