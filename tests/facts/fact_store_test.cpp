#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/machine/error.h"
#include "tests/facts/fact_store_fixture.h"

namespace talmo {
namespace {

using testing::out;
using testing::StoreFixture;

// "書:book" as the two arguments of an is_noun fact.
std::pair<std::string, std::string> split(std::string_view fact) {
    std::size_t colon = fact.find(':');
    return {std::string(fact.substr(0, colon)), std::string(fact.substr(colon + 1))};
}

enum class Op { add_last, add_first, remove };

struct Change {
    Op op;
    const char* fact;
};

// A read of is_noun(書, E) answers `after` times, then the facts change, then it runs to its end.
struct ChangeCase {
    const char* name;
    std::vector<const char*> facts;
    int after;
    std::vector<Change> changes;
    std::vector<const char*> answers;  // the E of every answer
};

const std::vector<ChangeCase> change_cases = {
    {"added at the end while facts follow",
     {"書:A", "書:B", "書:C"},
     1,
     {{Op::add_last, "書:D"}},
     {"A", "B", "C", "D"}},
    {"added at the end after the last was yielded",
     {"書:A", "書:B", "書:C"},
     3,
     {{Op::add_last, "書:D"}},
     {"A", "B", "C"}},
    {"added at the front", {"書:A", "書:B"}, 1, {{Op::add_first, "書:Z"}}, {"A", "B"}},
    {"added at the front before the first answer", {"書:A"}, 0, {{Op::add_first, "書:Z"}}, {"A"}},
    {"the next fact removed", {"書:A", "書:B", "書:C"}, 1, {{Op::remove, "書:B"}}, {"A", "C"}},
    {"the fact yielded last removed", {"書:A", "書:B", "書:C"}, 1, {{Op::remove, "書:A"}}, {"A", "B", "C"}},
    {"all that follows removed, then one added at the end",
     {"書:A", "書:B", "書:C"},
     2,
     {{Op::remove, "書:C"}, {Op::add_last, "書:D"}},
     {"A", "B"}},
    {"another word follows this word's last fact",
     {"書:A", "書:B", "筆:X"},
     2,
     {{Op::add_last, "書:C"}},
     {"A", "B", "C"}},
    {"this word's last fact is the kind's last",
     {"書:A", "筆:X", "書:B"},
     2,
     {{Op::add_last, "書:C"}},
     {"A", "B"}},
    {"the other word that followed removed, then one added",
     {"書:A", "筆:X"},
     1,
     {{Op::remove, "筆:X"}, {Op::add_last, "書:C"}},
     {"A"}},
    {"a fact of another word in between removed",
     {"書:A", "筆:X", "書:B"},
     1,
     {{Op::remove, "筆:X"}},
     {"A", "B"}},
    {"the word had no fact when the read began",
     {"筆:X"},
     0,
     {{Op::add_last, "書:A"}, {Op::add_last, "書:B"}},
     {"A", "B"}},
    {"the word's facts all removed, then one added while others follow",
     {"書:A", "書:B", "筆:X"},
     1,
     {{Op::remove, "書:B"}, {Op::add_last, "書:C"}},
     {"A", "C"}},
    {"duplicates", {"書:A", "書:A", "筆:A"}, 0, {}, {"A", "A"}},
};

// The same answers whether the read goes through the word's chain or walks the whole kind.
TEST(FactStoreTest, ChangesDuringARead) {
    for (bool by_word : {true, false}) {
        for (const ChangeCase& c : change_cases) {
            SCOPED_TRACE(std::string(c.name) + (by_word ? " (by word)" : " (whole kind)"));
            StoreFixture s;
            for (const char* fact : c.facts) {
                auto [word, english] = split(fact);
                s.add(f_is_noun, {word, english});
            }
            FactStore::CursorId cursor =
                by_word ? s.open(f_is_noun, {"書", out}) : s.open(f_is_noun, {out, out});
            std::vector<std::string> answers;
            auto step = [&] {
                while (auto answer = s.next(cursor)) {
                    auto [word, english] = split(*answer);
                    if (word != "書") continue;
                    answers.push_back(english);
                    return true;
                }
                return false;
            };
            for (int i = 0; i < c.after; ++i) ASSERT_TRUE(step());
            for (const Change& change : c.changes) {
                auto [word, english] = split(change.fact);
                if (change.op == Op::remove) {
                    ASSERT_TRUE(s.remove(f_is_noun, {word, english}));
                } else {
                    s.add(f_is_noun, {word, english}, change.op == Op::add_first);
                }
            }
            while (step()) {
            }
            EXPECT_EQ(answers, std::vector<std::string>(c.answers.begin(), c.answers.end()));
            EXPECT_TRUE(s.facts().at_end(cursor));
            s.facts().close(cursor);
            EXPECT_EQ(s.facts().open_cursors(), 0u);
        }
    }
}

TEST(FactStoreTest, OrderOfAdditions) {
    StoreFixture s;
    s.add(f_is_noun, {"書", "book"});
    s.add_first(f_is_noun, {"書", "volume"});
    s.add(f_is_noun, {"書", "letter"});
    s.add_first(f_is_noun, {"書", "writing"});
    s.add(f_is_noun, {"筆", "pen"});
    std::vector<std::string> expected = {"書:writing", "書:volume", "書:book", "書:letter"};
    EXPECT_EQ(s.all(f_is_noun, {"書", out}), expected);
    expected.push_back("筆:pen");
    EXPECT_EQ(s.all(f_is_noun, {out, out}), expected);
    EXPECT_EQ(s.all(f_is_noun, {out, "pen"}), std::vector<std::string>{"筆:pen"});
    EXPECT_EQ(s.facts().count(f_is_noun), 5u);
}

TEST(FactStoreTest, ATestWithAllArgumentsGivenAnswersOncePerEqualFact) {
    StoreFixture s;
    s.add(f_change_adj, {"木頭", "桌子"});
    s.add(f_change_adj, {"木頭", "椅子"});
    s.add(f_change_adj, {"木頭", "桌子"});
    EXPECT_EQ(s.all(f_change_adj, {"木頭", "桌子"}).size(), 2u);
    EXPECT_TRUE(s.all(f_change_adj, {"木頭", "桌"}).empty());
    EXPECT_TRUE(s.all(f_change_adj, {"木", "桌子"}).empty());
}

TEST(FactStoreTest, AReadOfAKindWithoutFactsFails) {
    StoreFixture s;
    FactStore::CursorId cursor = s.open(f_time_limit, {out});
    EXPECT_TRUE(s.facts().at_end(cursor));
    EXPECT_FALSE(s.next(cursor));
    s.facts().close(cursor);
    s.facts().remove_kind(f_time_limit);  // removing a kind with no fact is fine
    EXPECT_EQ(s.facts().count(f_time_limit), 0u);
}

TEST(FactStoreTest, TheFirstFactOfAKindIsReadWithoutACursor) {
    StoreFixture s;
    std::array<Value, max_fact_arity> args{};
    std::uint32_t before = s.facts().last_read(f_is_noun);
    EXPECT_FALSE(s.facts().first(f_is_noun, args));
    EXPECT_GT(s.facts().last_read(f_is_noun), before);
    s.add(f_is_noun, {"筆", "pen"});
    s.add_first(f_is_noun, {"書", "book"});
    before = s.facts().last_read(f_is_noun);
    ASSERT_TRUE(s.facts().first(f_is_noun, args));
    EXPECT_EQ(s.heap().text_view(args[0]), "書");
    EXPECT_EQ(s.heap().text_view(args[1]), "book");
    EXPECT_GT(s.facts().last_read(f_is_noun), before);
    EXPECT_EQ(s.facts().open_cursors(), 0u);

    // A kind of integers only, the usual one read so, and one of a text and an integer.
    const Value later[] = {12, 59, 7};
    const Value earlier[] = {0xFFFFFFFFu, 0, 1};
    s.facts().add_last(f_init_time, later);
    s.facts().add_first(f_init_time, earlier);
    ASSERT_TRUE(s.facts().first(f_init_time, args));
    EXPECT_EQ(std::vector<Value>(args.begin(), args.begin() + 3), std::vector<Value>(earlier, earlier + 3));
    const Value word_kind[] = {s.text("書本"), 42};
    s.facts().add_last(f_is_word, word_kind);
    ASSERT_TRUE(s.facts().first(f_is_word, args));
    EXPECT_EQ(s.heap().text_view(args[0]), "書本");
    EXPECT_EQ(args[1], 42u);
}

// A read of a word alone, the machine's way, is told from what it found last for the word at the
// same place only while that still holds: each step below changes the kind or the bytes at the
// place, and the read must see the change. Every read counts as one.
TEST(FactStoreTest, AWordReadAgainSeesEveryChangeOfItsKindAndOfItsBytes) {
    StoreFixture s;
    s.add(f_is_noun, {"書", "book"});
    const Value word = s.text("書");
    char* const place = reinterpret_cast<char*>(s.memory().base() + word);
    // The English of the word's first fact and whether the kind, and the word, go on after it, or
    // "" for none.
    auto read = [&] {
        const std::uint32_t before = s.facts().tick();
        const FactStore::WordFact first = s.facts().first_of_word(f_is_noun, place);
        EXPECT_GT(s.facts().last_read(f_is_noun), before);
        if (first.fact == FactStore::no_fact) return std::string();
        std::array<Value, max_fact_arity> args{};
        s.facts().copy_of_word(f_is_noun, first.fact, 2u, args.data(), FactStore::in_place.data());
        return std::string(s.heap().text_view(args[1])) + (first.more ? " and more" : "") +
               (first.word_more ? " of its own" : "");
    };
    auto write = [&](std::string_view other) {
        const std::string_view bytes = s.heap().text_view(s.text(other));
        ASSERT_EQ(bytes.size(), s.heap().text_view(word).size());
        std::memcpy(place, bytes.data(), bytes.size());
    };
    EXPECT_EQ(read(), "book");
    EXPECT_EQ(read(), "book");
    s.add(f_is_noun, {"筆", "pen"});
    EXPECT_EQ(read(), "book and more");
    s.add_first(f_is_noun, {"書", "tome"});
    EXPECT_EQ(read(), "tome and more of its own");
    write("筆");
    EXPECT_EQ(read(), "pen");
    write("人");
    EXPECT_EQ(read(), "");
    write("書");
    EXPECT_EQ(read(), "tome and more of its own");
    EXPECT_TRUE(s.remove(f_is_noun, {"書", "tome"}));
    EXPECT_EQ(read(), "book and more");
    s.facts().reset_stamps();
    EXPECT_EQ(read(), "book and more");
    s.facts().remove_kind(f_is_noun);
    EXPECT_EQ(read(), "");
}

// A word's last change moves with every change that can alter the set of its facts, and stays
// through additions for other words and additions of a fact it holds already. The reference
// build does without the word filter, and moves it with every change of the kind.
TEST(FactStoreTest, AWordsLastChangeFollowsTheSetOfItsFacts) {
#ifdef TALMO_REFERENCE
    constexpr bool by_word = false;
#else
    constexpr bool by_word = true;
#endif
    struct Step {
        Op op;
        FactKind kind;
        const char* word;
        const char* letters;
        bool moves;
    } steps[] = {
        {Op::add_last, f_noun_property0, "書本", "mn", true},
        {Op::add_last, f_noun_property0, "筆", "q", !by_word},
        {Op::add_first, f_noun_property0, "書本", "mn", !by_word},
        {Op::add_last, f_noun_property0, "書本", "mn", !by_word},
        {Op::add_last, f_noun_property0, "書本", "m", true},
        {Op::add_last, f_vi_property0, "書本", "q", false},
        {Op::remove, f_noun_property0, "筆", "q", true},
        {Op::add_first, f_noun_property0, "", "q", !by_word},
        // One of its three equal facts gone, then given back: a change, and then none.
        {Op::remove, f_noun_property0, "書本", "mn", true},
        {Op::add_first, f_noun_property0, "書本", "mn", !by_word},
        {Op::add_first, f_noun_property0, "書本", "n", true},
    };
    StoreFixture s;
    const char* word = s.heap().text(s.text("書本"));
    // Additions are followed by word from the first question on.
    EXPECT_EQ(s.facts().last_word_change(f_noun_property0, word), s.facts().last_change(f_noun_property0));
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.word) + ":" + step.letters);
        const std::uint32_t before = s.facts().last_word_change(f_noun_property0, word);
        if (step.op == Op::remove) {
            ASSERT_TRUE(s.remove(step.kind, {step.word, step.letters}));
        } else {
            s.add(step.kind, {step.word, step.letters}, step.op == Op::add_first);
        }
        const std::uint32_t after = s.facts().last_word_change(f_noun_property0, word);
        EXPECT_EQ(after, step.moves ? s.facts().last_change(f_noun_property0) : before);
        if (step.moves) {
            EXPECT_GT(after, before);
        }
    }
    // A kind whose first argument is no text is followed as a whole.
    EXPECT_EQ(s.facts().last_word_change(f_init_time, word), s.facts().last_change(f_init_time));
}

// A kind whose word reads are followed keeps them apart from its other reads, each written down
// with the word's slot, which changes with any addition of a fact of that word (the same fact
// again too) or any removal of the kind, and not with additions for other words. A reset ends the
// following. The reference build follows none.
TEST(FactStoreTest, FollowedWordReadsAreKeptApartWithTheirWordsUntilTheNextQuery) {
    StoreFixture s;
    FactStore& facts = s.facts();
    s.add(f_is_noun, {"書", "book"});
    s.add(f_is_noun, {"筆", "pen"});
    const char* book = s.heap().text(s.text("書"));
    const char* pen = s.heap().text(s.text("筆"));
    // Not followed: a read of a word is a read of its kind.
    std::uint32_t before = facts.tick();
    facts.note_word_read(f_is_noun, book);
    EXPECT_EQ(facts.read_since(before), FactStore::KindSet{1} << f_is_noun);
    EXPECT_EQ(facts.word_read_since(before), 0u);
    EXPECT_TRUE(facts.word_reads().empty());

    facts.follow_word_reads(f_is_noun);
    facts.follow_word_reads(f_init_time);  // not chained by word: nothing to follow
#ifdef TALMO_REFERENCE
    EXPECT_EQ(facts.word_reads_followed(), 0u);
    return;
#endif
    EXPECT_EQ(facts.word_reads_followed(), FactStore::KindSet{1} << f_is_noun);
    before = facts.tick();
    facts.note_word_read(f_is_noun, book);
    facts.note_word_read(f_is_noun, book);  // the same read again is written down once
    facts.note_word_read(f_is_noun, pen);
    facts.note_word_read(f_init_time, book);
    EXPECT_EQ(facts.read_since(before), FactStore::KindSet{1} << f_init_time);
    EXPECT_EQ(facts.word_read_since(before), FactStore::KindSet{1} << f_is_noun);
    EXPECT_EQ(facts.last_word_read(f_is_noun), facts.read_stamp());
    ASSERT_EQ(facts.word_reads().size(), 2u);
    const std::uint32_t book_slot = facts.word_reads()[0].kind_and_slot;
    const std::uint32_t pen_slot = facts.word_reads()[1].kind_and_slot;
    EXPECT_EQ(book_slot >> 16, static_cast<std::uint32_t>(f_is_noun));
    ASSERT_NE(book_slot, pen_slot);
    // Read again as written down, it is written down again.
    facts.note_word_read_at(pen_slot);
    EXPECT_EQ(facts.word_reads().size(), 2u);
    facts.tick();
    facts.note_word_read_at(pen_slot);
    ASSERT_EQ(facts.word_reads().size(), 3u);
    EXPECT_EQ(facts.word_reads()[2].kind_and_slot, pen_slot);
    // A read of the whole kind counts as one.
    before = facts.tick();
    facts.note_read(f_is_noun);
    EXPECT_EQ(facts.read_since(before), FactStore::KindSet{1} << f_is_noun);

    // Changes by word.
    std::uint32_t since = facts.tick();
    s.add(f_is_noun, {"筆", "brush"});
    EXPECT_FALSE(facts.word_changed_since(book_slot, since));
    EXPECT_TRUE(facts.word_changed_since(pen_slot, since));
    s.add(f_is_verb, {"書", "write"});
    EXPECT_FALSE(facts.word_changed_since(book_slot, since));
    since = facts.tick();
    s.add(f_is_noun, {"書", "book"});
    EXPECT_TRUE(facts.word_changed_since(book_slot, since));
    EXPECT_FALSE(facts.word_changed_since(pen_slot, since));
    since = facts.tick();
    ASSERT_TRUE(s.remove(f_is_noun, {"筆", "pen"}));
    EXPECT_TRUE(facts.word_changed_since(book_slot, since));

    // The next query follows nothing until it asks.
    facts.reset_stamps();
    EXPECT_EQ(facts.word_reads_followed(), 0u);
    EXPECT_TRUE(facts.word_reads().empty());
    before = facts.tick();
    facts.note_word_read(f_is_noun, book);
    EXPECT_EQ(facts.read_since(before), FactStore::KindSet{1} << f_is_noun);
    EXPECT_EQ(facts.word_read_since(before), 0u);
}

// What was found by the stamps of one query is out of date in the next: every kind has changed
// since each of its stamps, of reads, ticks and changes alike, and none since the first tick of the
// next query, in which no kind has been read yet.
TEST(FactStoreTest, AResetPutsEveryEarlierStampOutOfDate) {
    StoreFixture s;
    s.add(f_is_noun, {"書", "book"});
    s.facts().note_read(f_vt);
    std::vector<std::uint32_t> earlier = {s.facts().last_read(f_vt),
                                          s.facts().last_change(f_is_noun),
                                          s.facts().tick(),
                                          s.facts().change_stamp()};
    s.facts().note_read(f_is_verb);
    earlier.push_back(s.facts().last_read(f_is_verb));
    s.facts().reset_stamps();
    const std::uint32_t next = s.facts().tick();
    for (int k = 0; k < fact_kind_count; ++k) {
        const auto kind = static_cast<FactKind>(k);
        SCOPED_TRACE(fact_kind_info(kind).name);
        EXPECT_EQ(s.facts().last_read(kind), 0u);
        for (std::uint32_t stamp : earlier) {
            EXPECT_GE(s.facts().last_change(kind), stamp);
            EXPECT_TRUE(s.facts().changed_since(FactStore::KindSet{1} << kind, stamp));
        }
        EXPECT_LT(s.facts().last_change(kind), next);
    }
    EXPECT_FALSE(s.facts().changed_since(~FactStore::KindSet{0} >> (64 - fact_kind_count), next));
    EXPECT_EQ(s.facts().read_since(next), 0u);
    EXPECT_LT(s.facts().last_change_any(), next);
}

// Reads between two ticks or changes may share a stamp, but each must lie after every tick and
// change before it and no later than every one after it: a remembered call started at a tick
// depends on what was read since, and a word found lacking goes out of date at the next change.
TEST(FactStoreTest, AReadLiesBetweenTheTicksAndChangesAroundIt) {
    StoreFixture s;
    const std::uint32_t start = s.facts().tick();
    s.facts().note_read(f_is_noun);
    s.facts().note_read(f_is_verb);
    const std::uint32_t noun_read = s.facts().last_read(f_is_noun);
    EXPECT_GT(noun_read, start);
    EXPECT_GT(s.facts().last_read(f_is_verb), start);
    EXPECT_EQ(s.facts().read_since(start),
              FactStore::KindSet{1} << f_is_noun | FactStore::KindSet{1} << f_is_verb);
    // A change after the reads is seen from each of them.
    s.add(f_is_noun, {"書", "book"});
    EXPECT_GE(s.facts().last_change(f_is_noun), noun_read);
    EXPECT_GE(s.facts().last_change(f_is_noun), s.facts().last_read(f_is_verb));
    // A read after the change lies after it, and before the next tick.
    s.facts().note_read(f_vt);
    EXPECT_GT(s.facts().last_read(f_vt), s.facts().last_change(f_is_noun));
    const std::uint32_t next = s.facts().tick();
    EXPECT_GE(next, s.facts().last_read(f_vt));
    EXPECT_EQ(s.facts().read_since(next), 0u);
    // A read of a word, found or not, counts the same.
    std::array<Value, max_fact_arity> args{};
    FactStore::CursorId cursor = FactStore::no_cursor;
    EXPECT_TRUE(s.facts().first_answer_of_word(f_is_noun, s.text("書"), args, ~0u, cursor));
    if (cursor != FactStore::no_cursor) s.facts().close(cursor);
    EXPECT_EQ(s.facts().first_of_word(f_is_verb, s.heap().text(s.text("寫"))).fact, FactStore::no_fact);
    EXPECT_EQ(s.facts().read_since(next),
              FactStore::KindSet{1} << f_is_noun | FactStore::KindSet{1} << f_is_verb);
    EXPECT_LT(s.facts().last_change(f_is_noun), s.facts().last_read(f_is_noun));
}

// The kinds a remembered call read are kept as a set: the set of kinds read since a stamp, and
// the reads noted again at once, must be what noting them one by one would give.
TEST(FactStoreTest, SetsOfKindsReadAndChanged) {
    const std::vector<std::vector<int>> sets = {
        {}, {0}, {7, 8}, {f_is_noun}, {0, 7, 8, 15, 31, 32, 40, fact_kind_count - 1}};
    for (const std::vector<int>& kinds : sets) {
        StoreFixture one_by_one, at_once;
        FactStore::KindSet set = 0;
        for (int kind : kinds) set |= FactStore::KindSet{1} << kind;
        for (StoreFixture* s : {&one_by_one, &at_once}) s->facts().note_read(f_is_verb);  // before
        const std::uint32_t stamp = one_by_one.facts().tick();
        EXPECT_EQ(at_once.facts().tick(), stamp);
        for (int kind : kinds) one_by_one.facts().note_read(static_cast<FactKind>(kind));
        at_once.facts().note_reads(set);
        for (int kind = 0; kind < fact_kind_count; ++kind) {
            const auto k = static_cast<FactKind>(kind);
            EXPECT_EQ(at_once.facts().last_read(k), one_by_one.facts().last_read(k)) << kind;
        }
        EXPECT_EQ(at_once.facts().tick(), one_by_one.facts().tick());
        EXPECT_EQ(one_by_one.facts().read_since(stamp), set);
        EXPECT_EQ(at_once.facts().read_since(stamp), set);
        EXPECT_FALSE(at_once.facts().changed_since(set, stamp));
    }
    StoreFixture s;
    const std::uint32_t stamp = s.facts().tick();
    s.add(f_is_noun, {"書", "book"});
    const FactStore::KindSet noun = FactStore::KindSet{1} << f_is_noun;
    EXPECT_TRUE(s.facts().changed_since(noun | 1u, stamp));
    EXPECT_FALSE(s.facts().changed_since(~noun & ((FactStore::KindSet{1} << fact_kind_count) - 1), stamp));
    EXPECT_FALSE(s.facts().changed_since(noun, s.facts().tick()));
}

// Reads noted as sets, again and again between ticks, changes and stamps for changes alone,
// against the same reads noted one by one: the stamps differ, but every read must fall on the
// same side of every tick and every change, the sets read since each tick must agree, and every
// change must fall on the same side of every stamp.
TEST(FactStoreTest, ReadsNotedAsSetsKeepTheirPlaceAmongTicksAndChanges) {
    std::mt19937 random(7);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    StoreFixture one_by_one, as_sets;
    // Stamps that are no reads, taken in both stores at the same step.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> marks;
    // Stamps that only changes are compared with (a remembered call's), with the kinds changed
    // since each was taken.
    struct ChangeMark {
        std::uint32_t plain, grouped;
        FactStore::KindSet changed_after = 0;
    };
    std::vector<ChangeMark> change_marks;
    auto changed = [&](FactKind kind) {
        for (ChangeMark& mark : change_marks) mark.changed_after |= FactStore::KindSet{1} << kind;
    };
    // A few kinds, so that the same kinds are read again and again.
    const FactKind kinds[] = {f_is_noun, f_is_verb, f_vt, f_saveb, f_bt};
    auto some_kinds = [&] {
        FactStore::KindSet set = 0;
        for (FactKind kind : kinds) {
            if (pick(2) == 0) set |= FactStore::KindSet{1} << kind;
        }
        return set;
    };
    for (int step = 0; step < 2000; ++step) {
        switch (step % 100 == 99 ? 7 : pick(7)) {
            case 0:
                marks.emplace_back(one_by_one.facts().tick(), as_sets.facts().tick());
                break;
            case 1: {
                const FactKind kind = kinds[pick(5)];
                one_by_one.facts().note_read(kind);
                as_sets.facts().note_read(kind);
                break;
            }
            case 2:
            case 3: {
                const FactStore::KindSet set = some_kinds();
                for (FactStore::KindSet k = set; k != 0; k &= k - 1)
                    one_by_one.facts().note_read(static_cast<FactKind>(std::countr_zero(k)));
                as_sets.facts().note_reads(set);
                break;
            }
            case 4: {
                // Taking away the facts of a kind that holds none is no change.
                const FactKind kind = kinds[pick(5)];
                const bool held = one_by_one.facts().count(kind) != 0;
                one_by_one.facts().remove_kind(kind);
                as_sets.facts().remove_kind(kind);
                if (held) changed(kind);
                marks.emplace_back(one_by_one.facts().last_change(kind), as_sets.facts().last_change(kind));
                break;
            }
            case 5: {
                // A fact of one of the kinds: its arguments are texts or numbers, one value each.
                const FactKind kind = kinds[pick(5)];
                for (StoreFixture* store : {&one_by_one, &as_sets}) {
                    std::vector<Value> args;
                    for (std::uint32_t i = 0; i < fact_kind_info(kind).arity; ++i)
                        args.push_back(fact_kind_info(kind).args[i] == t_text ? store->text("書") : Value{1});
                    store->facts().add_last(kind, args);
                }
                changed(kind);
                marks.emplace_back(one_by_one.facts().last_change(kind), as_sets.facts().last_change(kind));
                break;
            }
            case 6:
                change_marks.push_back({one_by_one.facts().change_stamp(), as_sets.facts().change_stamp()});
                break;
            case 7: {  // the next query, whose stamps start again, and a skipped call first in it
                one_by_one.facts().reset_stamps();
                as_sets.facts().reset_stamps();
                marks.clear();
                change_marks.clear();
                const FactStore::KindSet set = some_kinds();
                for (FactStore::KindSet k = set; k != 0; k &= k - 1)
                    one_by_one.facts().note_read(static_cast<FactKind>(std::countr_zero(k)));
                as_sets.facts().note_reads(set);
                break;
            }
        }
        for (FactKind kind : kinds) {
            ASSERT_EQ(as_sets.facts().last_read(kind) != 0, one_by_one.facts().last_read(kind) != 0) << step;
        }
        for (const auto& [plain, grouped] : marks) {
            ASSERT_EQ(as_sets.facts().read_since(grouped), one_by_one.facts().read_since(plain)) << step;
            for (FactKind kind : kinds) {
                ASSERT_EQ(as_sets.facts().last_read(kind) > grouped,
                          one_by_one.facts().last_read(kind) > plain)
                    << step << " kind " << kind;
            }
        }
        for (const ChangeMark& mark : change_marks) {
            for (FactKind kind : kinds) {
                const FactStore::KindSet set = FactStore::KindSet{1} << kind;
                const bool since = (mark.changed_after & set) != 0;
                ASSERT_EQ(one_by_one.facts().changed_since(set, mark.plain), since)
                    << step << " kind " << kind;
                ASSERT_EQ(as_sets.facts().changed_since(set, mark.grouped), since)
                    << step << " kind " << kind;
            }
        }
        if (marks.size() > 40) marks.erase(marks.begin());
        if (change_marks.size() > 40) change_marks.erase(change_marks.begin());
    }
}

TEST(FactStoreTest, TwoReadsSkipTheFactThatARemovalTakes) {
    StoreFixture s;
    for (const char* english : {"A", "B", "C"}) s.add(f_is_noun, {"書", english});
    FactStore::CursorId by_word = s.open(f_is_noun, {"書", out});
    FactStore::CursorId whole = s.open(f_is_noun, {out, out});
    EXPECT_EQ(s.next(by_word), "書:A");
    EXPECT_EQ(s.next(whole), "書:A");
    ASSERT_TRUE(s.remove(f_is_noun, {"書", "B"}));
    EXPECT_EQ(s.next(by_word), "書:C");
    EXPECT_EQ(s.next(whole), "書:C");
    EXPECT_FALSE(s.next(by_word));
    EXPECT_FALSE(s.next(whole));
    s.facts().close(by_word);
    s.facts().close(whole);
}

TEST(FactStoreTest, RemovalWalks) {
    StoreFixture s;
    for (const char* english : {"A", "B", "C", "D"}) s.add(f_is_noun, {"書", english});
    s.add(f_is_noun, {"筆", "pen"});

    // Each resumption removes the next match; a removal by another walk meanwhile is skipped.
    FactStore::CursorId walk = s.open(f_is_noun, {"書", out});
    EXPECT_EQ(s.next(walk, true), "書:A");
    ASSERT_TRUE(s.remove(f_is_noun, {"書", "B"}));
    EXPECT_EQ(s.next(walk, true), "書:C");
    EXPECT_EQ(s.next(walk, true), "書:D");
    EXPECT_FALSE(s.next(walk, true));
    s.facts().close(walk);
    EXPECT_EQ(s.all(f_is_noun, {out, out}), std::vector<std::string>{"筆:pen"});

    // A removal walk and a read over the same facts: the read skips what the walk took.
    for (const char* english : {"A", "B"}) s.add(f_is_noun, {"書", english});
    FactStore::CursorId read = s.open(f_is_noun, {out, out});
    EXPECT_EQ(s.next(read), "筆:pen");
    FactStore::CursorId removal = s.open(f_is_noun, {"書", out});
    EXPECT_EQ(s.next(removal, true), "書:A");
    EXPECT_EQ(s.next(read), "書:B");
    EXPECT_EQ(s.next(removal, true), "書:B");
    EXPECT_EQ(s.next(read), std::nullopt);
    s.facts().close(read);
    s.facts().close(removal);
    EXPECT_EQ(s.facts().count(f_is_noun), 1u);
}

// Texts are copied out a word at a time: each ends at its NUL whatever working memory held there
// before, for every length against the word boundaries, and the read goes on to the next
// argument where the text's last word ends.
TEST(FactStoreTest, TextsOfEveryLengthAgainstTheWordsAreCopiedWhole) {
    StoreFixture s;
    const std::vector<std::string> texts = {
        "", "a", "ab", "abc", "abcd", "abcde", "書", "書本", "abcdefgh", "abcdefghi"};
    std::vector<std::string> expected;
    for (const std::string& text : texts) {
        s.add(f_is_noun, {text, text + "|"});
        expected.push_back(text + ":" + text + "|");
    }
    // What a text copied without its NUL would run on into.
    auto fill_with_junk = [&] {
        const std::uint32_t mark = s.memory().top();
        const Value junk = s.memory().allocate(1024);
        std::memset(s.memory().base() + junk, 'x', 1024);
        s.memory().set_top(mark);
    };
    fill_with_junk();
    EXPECT_EQ(s.all(f_is_noun, {out, out}), expected);
    for (const std::string& text : texts) {
        fill_with_junk();
        Value word[] = {s.text(text), 0};
        std::array<Value, 2> args{};
        FactStore::CursorId cursor = 0;
        ASSERT_TRUE(s.facts().first_answer(f_is_noun, 1, word, args, false, ~0u, cursor)) << text;
        EXPECT_EQ(s.heap().text_view(args[1]), text + "|");
        EXPECT_EQ(cursor == FactStore::no_cursor, text == texts.back()) << text;
        if (cursor != FactStore::no_cursor) s.facts().close(cursor);
    }
}

// A walk over a word's facts where they are stored meets the facts that a read of the word
// yields, in its order, through additions at both ends, a removal and other words between them,
// and gives each text whole with its length, but is no read itself.
TEST(FactStoreTest, AWordsFactsWalkedWhereTheyAreStored) {
    StoreFixture s;
    s.add(f_noun_property0, {"書", "abcd"});
    s.add(f_noun_property0, {"書本", "x"});
    s.add(f_noun_property0, {"書", ""});
    s.add(f_noun_property0, {"書", "abcdefghi"});
    s.add_first(f_noun_property0, {"書", "書本"});
    s.add(f_noun_property0, {"書本", "y"});
    s.add(f_noun_property0, {"書", "ab"});
    ASSERT_TRUE(s.remove(f_noun_property0, {"書", "abcdefghi"}));
    // The store reads a word's bytes a word at a time, as they lie in working memory.
    auto walk = [&](const char* word, std::uint32_t field) {
        std::vector<std::string> texts;
        for (std::uint32_t fact = s.facts().first_fact_of_word(f_noun_property0, s.heap().text(s.text(word)));
             fact != FactStore::no_fact;
             fact = s.facts().next_fact_of_word(fact)) {
            texts.emplace_back(std::string(s.facts().stored_text(fact, 0)) + ":" +
                               std::string(s.facts().stored_text(fact, field)));
        }
        return texts;
    };
    for (const char* word : {"書", "書本", "本"}) {
        const std::uint32_t stamp = s.facts().tick();
        const std::vector<std::string> walked = walk(word, 1);
        EXPECT_EQ(s.facts().read_since(stamp), 0u) << word;
        EXPECT_EQ(walked, s.all(f_noun_property0, {word, out})) << word;
    }
    EXPECT_EQ(walk("書", 1), (std::vector<std::string>{"書:書本", "書:abcd", "書:", "書:ab"}));
    EXPECT_EQ(walk("書", 0), std::vector<std::string>(4, "書:書"));
    // A kind without facts has no word.
    EXPECT_EQ(s.facts().first_fact_of_word(f_vt_property0, s.heap().text(s.text("書"))), FactStore::no_fact);
    // Each text of a fact of many arguments, past texts of several lengths before it.
    const std::array<std::string_view, 7> fields = {"書", "book", "", "abcde", "n", "abcdefgh", "c5"};
    std::vector<Value> values;
    for (std::string_view field : fields) values.push_back(s.text(field));
    values.push_back(nil_value);
    s.facts().add_last(f_noun_property, values);
    const std::uint32_t fact = s.facts().first_fact_of_word(f_noun_property, s.heap().text(s.text("書")));
    ASSERT_NE(fact, FactStore::no_fact);
    for (std::uint32_t field = 0; field < fields.size(); ++field)
        EXPECT_EQ(s.facts().stored_text(fact, field), fields[field]) << field;
}

// A read copies only the produced arguments the rule keeps, whole, wherever they lie among the
// ones stepped over; the given ones come back as given and the others as 0, taking no working
// memory. The first answer and the cursor's answers alike, by word and over the whole kind.
TEST(FactStoreTest, AReadCopiesOnlyTheArgumentsItKeeps) {
    struct Case {
        std::uint32_t given;
        std::uint32_t wanted;
    };
    const Case cases[] = {{1, 0},
                          {1, 1u << 1},
                          {1, 1u << 6},
                          {1, 1u << 7},
                          {1 | 4, 1u << 3 | 1u << 7},
                          {1, ~0u},
                          {2, 1u << 0},
                          {0, 1u << 2},
                          {0, 0},
                          {0, ~0u}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "given " << c.given << " wanted " << c.wanted);
        StoreFixture s;
        const std::vector<std::vector<std::string_view>> facts = {
            {"書", "book", "1", "書本", "abcd", "c", "d"},
            {"筆", "pen", "1", "x", "y", "z", "w"},
            {"書", "book", "1", "冊", "abcde", "", "e"}};
        for (const auto& fact : facts) {
            std::vector<Value> args;
            for (std::string_view arg : fact) args.push_back(s.text(arg));
            args.push_back(s.strings({fact[3], fact[4]}));
            s.facts().add_last(f_noun_property, args);
        }
        const std::array<Value, max_fact_arity> given = {
            s.text("書"), s.text("book"), s.text("1"), 0, 0, 0, 0, 0};
        // The facts the read answers, in order.
        std::vector<std::size_t> expected;
        for (std::size_t f = 0; f < facts.size(); ++f) {
            bool matches = true;
            for (int i = 0; i < 3; ++i) matches &= (c.given >> i & 1) == 0 || facts[f][i] == facts[0][i];
            if (matches) expected.push_back(f);
        }
        auto check = [&](const std::array<Value, max_fact_arity>& args, std::size_t f) {
            for (int i = 0; i < 8; ++i) {
                SCOPED_TRACE(i);
                if (c.given >> i & 1) {
                    EXPECT_EQ(args[i], given[i]);
                } else if (!(c.wanted >> i & 1)) {
                    EXPECT_EQ(args[i], 0u);
                } else if (i < 7) {
                    EXPECT_EQ(s.heap().text_view(args[i]), facts[f][i]);
                } else {
                    EXPECT_EQ(s.show(t_strlist, args[i]),
                              s.show(t_strlist, s.strings({facts[f][3], facts[f][4]})));
                }
            }
        };
        const std::uint32_t top = s.memory().top();
        // The reads for rules that keep only some arguments give the same answers: the first of a
        // word alone or of nothing given, and the next ones of any read. They leave the places
        // of the arguments they do not copy as they were (marked here), which then are filled
        // as a full read fills them.
        const std::uint32_t kept = c.wanted & ~c.given & 0xFF;
        auto check_kept = [&](std::array<Value, max_fact_arity> args, std::uint32_t written, std::size_t f) {
            for (int i = 0; i < 8; ++i) {
                if (written >> i & 1) continue;
                EXPECT_EQ(args[i], 7u) << i;
                args[i] = (c.given >> i & 1) ? given[i] : 0;
            }
            check(args, f);
        };
        std::array<Value, max_fact_arity> marked;
        marked.fill(7);
        FactStore::CursorId keeping = FactStore::no_cursor;
        std::size_t kept_answers = 0;  // of the keeping read
        if (c.given == 1) {
            ASSERT_TRUE(s.facts().first_answer_of_word(f_noun_property, given[0], marked, c.wanted, keeping));
            check_kept(marked, 1u | kept, expected[0]);
            kept_answers = 1;
            // The same first answer in steps, written to places in reverse order of the arguments.
            const FactStore::WordFact first =
                s.facts().first_of_word(f_noun_property, s.heap().text(given[0]));
            ASSERT_NE(first.fact, FactStore::no_fact);
            std::array<Value, 2 * max_fact_arity> slots;
            slots.fill(7);
            std::array<std::uint32_t, max_fact_arity> places{};
            for (std::uint32_t i = 0; i < max_fact_arity; ++i) places[i] = 2 * max_fact_arity - 1 - i;
            s.facts().copy_of_word(f_noun_property, first.fact, c.wanted, slots.data(), places.data());
            std::array<Value, max_fact_arity> copied{};
            for (std::uint32_t i = 0; i < max_fact_arity; ++i) copied[i] = slots[places[i]];
            check_kept(copied, kept, expected[0]);
            EXPECT_EQ(std::count(slots.begin(), slots.end(), 7u),
                      2 * max_fact_arity - std::popcount(kept & 0xFEu));
        } else if (c.given == 0) {
            ASSERT_TRUE(s.facts().first_answer_of_kind(f_noun_property, marked, c.wanted, keeping));
            check_kept(marked, kept, expected[0]);
            kept_answers = 1;
        } else {
            keeping = s.facts().open(f_noun_property, c.given, given);
        }
        FactStore::CursorId cursor = 0;
        std::array<Value, max_fact_arity> args{};
        ASSERT_TRUE(s.facts().first_answer(f_noun_property, c.given, given, args, false, c.wanted, cursor));
        if (c.wanted == 0) {
            EXPECT_EQ(s.memory().top(), top);
        }
        check(args, expected[0]);
        if (kept_answers == 1) {
            EXPECT_EQ(keeping == FactStore::no_cursor, cursor == FactStore::no_cursor);
        }
        for (std::size_t n = 1; n < expected.size(); ++n) {
            ASSERT_NE(cursor, FactStore::no_cursor);
            args.fill(1);
            ASSERT_TRUE(s.facts().next(cursor, args, false, c.wanted));
            check(args, expected[n]);
        }
        for (; keeping != FactStore::no_cursor && kept_answers < expected.size(); ++kept_answers) {
            marked.fill(7);
            ASSERT_TRUE(s.facts().next_kept(keeping, marked, kept));
            check_kept(marked, kept, expected[kept_answers]);
        }
        EXPECT_EQ(kept_answers, expected.size());
        if (keeping != FactStore::no_cursor) {
            EXPECT_FALSE(s.facts().next_kept(keeping, marked, kept));
            s.facts().close(keeping);
        }
        if (c.wanted == 0) {
            EXPECT_EQ(s.memory().top(), top);
        }
        if (cursor != FactStore::no_cursor) {
            EXPECT_FALSE(s.facts().next(cursor, args, false, c.wanted));
            s.facts().close(cursor);
        }
    }
}

TEST(FactStoreTest, BulkRemovalEndsOpenReads) {
    for (bool whole_section : {false, true}) {
        SCOPED_TRACE(whole_section ? "clear_section" : "remove_kind");
        StoreFixture s;
        for (const char* english : {"A", "B", "C"}) s.add(f_is_noun, {"書", english});
        FactStore::CursorId by_word = s.open(f_is_noun, {"書", out});
        FactStore::CursorId whole = s.open(f_is_noun, {out, out});
        EXPECT_EQ(s.next(by_word), "書:A");
        EXPECT_EQ(s.next(whole), "書:A");
        whole_section ? s.facts().clear_section(Section::dicdba) : s.facts().remove_kind(f_is_noun);
        EXPECT_TRUE(s.facts().at_end(by_word));
        EXPECT_TRUE(s.facts().at_end(whole));
        s.add(f_is_noun, {"書", "D"});
        EXPECT_FALSE(s.next(by_word));
        EXPECT_FALSE(s.next(whole));
        s.facts().close(by_word);
        s.facts().close(whole);
        EXPECT_EQ(s.all(f_is_noun, {"書", out}), std::vector<std::string>{"書:D"});
    }
}

TEST(FactStoreTest, EmptyingDicdbaLeavesTheOtherSections) {
    StoreFixture s;
    s.add(f_is_noun, {"書", "book"});
    s.add(f_withmark, {"?"});
    Value word_kind[] = {s.text("書"), 0};
    s.facts().add_last(f_is_word, word_kind);
    s.add(f_singlee, {"他"});
    Value counter[] = {3};
    s.facts().add_last(f_c1_counter, counter);
    Value mark[] = {1234};
    s.facts().add_last(f_saveb, mark);

    s.facts().clear_section(Section::dicdba);
    EXPECT_EQ(s.facts().count(f_is_noun), 0u);
    EXPECT_EQ(s.facts().count(f_withmark), 0u);
    EXPECT_EQ(s.all(f_is_word, {"書", out}), std::vector<std::string>{"書:0"});
    EXPECT_EQ(s.all(f_singlee, {out}), std::vector<std::string>{"他"});
    EXPECT_EQ(s.all(f_c1_counter, {out}), std::vector<std::string>{"3"});
    EXPECT_EQ(s.all(f_saveb, {out}), std::vector<std::string>{"1234"});
}

// A store that held a long sentence's facts, more of them and larger than a new store has room
// for, and lost them again, is given back the room of a store that only ever held the facts that
// stay; those stay, and the next sentence's facts take the same room in both.
TEST(FactStoreTest, AStoreThatHeldALongSentencesFactsIsGivenBackTheRoomOfANewOne) {
    auto held = [](int long_sentence_words) {
        StoreFixture s;
        Value mark[] = {1234};
        s.facts().add_last(f_saveb, mark);
        s.facts().renew_room();
        const std::string long_meaning(4 * FactStore::kept_node_words, 'x');
        for (int i = 0; i < long_sentence_words; ++i) {
            const std::string word = "w" + std::to_string(i);
            s.add(f_is_noun, {word, "a noun"});
            s.add(f_is_noun, {word, long_meaning});
        }
        s.facts().clear_section(Section::dicdba);
        s.facts().renew_room();
        EXPECT_EQ(s.all(f_saveb, {out}), std::vector<std::string>{"1234"});
        const std::size_t between = s.facts().bytes_in_use();
        s.add(f_is_noun, {"書", "book"});
        return std::pair{between, s.facts().bytes_in_use()};
    };
    EXPECT_EQ(held(2000), held(0));
}

TEST(FactStoreTest, FactsLiveOutsideWorkingMemoryAndEveryReadCopies) {
    StoreFixture s;
    std::uint32_t mark = s.memory().top();
    s.add(f_is_noun, {"書", "book"});
    s.memory().set_top(mark);    // the texts the fact was made from are gone
    s.text("XXXXXXXXXXXXXXXX");  // and overwritten

    std::uint32_t before = s.memory().top();
    std::array<Value, max_fact_arity> first{}, second{};
    FactStore::CursorId cursor = s.facts().open(f_is_noun, 0, {});
    ASSERT_TRUE(s.facts().next(cursor, first, false));
    s.facts().close(cursor);
    cursor = s.facts().open(f_is_noun, 0, {});
    ASSERT_TRUE(s.facts().next(cursor, second, true));
    s.facts().close(cursor);
    EXPECT_GE(first[1], before);
    EXPECT_NE(first[1], second[1]);

    // A read text outlives its fact, also when the fact's storage is taken by a new fact.
    s.add(f_is_noun, {"筆", "pen and ink"});
    EXPECT_EQ(s.heap().text_view(first[0]), "書");
    EXPECT_EQ(s.heap().text_view(second[1]), "book");
}

TEST(FactStoreTest, TermArguments) {
    StoreFixture s;
    Value words[] = {s.strings({"我", "是"})};
    s.facts().add_last(f_save_words, words);
    Value shorter[] = {s.strings({"我"})};
    Value same[] = {s.strings({"我", "是"})};

    auto answers = [&](std::span<const Value> given) {
        FactStore::CursorId cursor = s.facts().open(f_save_words, given.empty() ? 0 : 1, given);
        std::array<Value, max_fact_arity> args{};
        std::vector<std::string> found;
        while (s.facts().next(cursor, args, false)) found.push_back(s.show(t_strlist, args[0]));
        s.facts().close(cursor);
        return found;
    };
    EXPECT_TRUE(answers(shorter).empty());
    EXPECT_EQ(answers(same), std::vector<std::string>{R"(["我","是"])"});
    EXPECT_EQ(answers({}), std::vector<std::string>{R"(["我","是"])"});

    Value parsed =
        s.list({s.term(synt::phrase, {s.noun("書"), s.term(synt::function, {s.text("subject")})})});
    Value record[] = {parsed, s.list({s.single("是")}), nil_value};
    s.facts().add_last(f_record, record);
    EXPECT_EQ(s.all(f_record, {out, out, out}),
              std::vector<std::string>{R"([phrase(noun("書"),function("subject"))]:[single("是")]:[])"});
}

// The empty list as the constant the rules write and as a block of working memory is stored in the
// same words, and a read given either finds both facts.
TEST(FactStoreTest, AnEmptyListIsStoredAlikeWhereverItLies) {
    StoreFixture s;
    s.facts().keep_additions(true);
    const Value built = s.memory().new_compound(alt_nil, 0);
    for (Value empty : {nil_value, built}) {
        Value fact[] = {s.text("大"), s.text("big"), s.text("-"), s.text("-"), s.text("-"), empty};
        s.facts().add_last(f_adj_property, fact);
    }
    const std::span<const FactStore::Addition> additions = s.facts().additions();
    ASSERT_EQ(additions.size(), 2u);
    EXPECT_TRUE(std::ranges::equal(s.facts().added_words(additions[0]), s.facts().added_words(additions[1])));
    for (Value empty : {nil_value, built}) {
        const Value given[] = {0, 0, 0, 0, 0, empty};
        const FactStore::CursorId cursor = s.facts().open(f_adj_property, 1u << 5, given);
        std::array<Value, max_fact_arity> args{};
        int found = 0;
        while (s.facts().next(cursor, args, false)) {
            EXPECT_EQ(s.show(t_strlist, args[5]), "[]");
            ++found;
        }
        s.facts().close(cursor);
        EXPECT_EQ(found, 2);
    }
}

// The record of additions, which the memory of calls keeps to make a call's additions again: made
// again from the record in another store, in the order and at the ends they were made, the facts
// read the same. A record of more additions than it first has room for keeps the earlier ones,
// and the next query begins with none.
TEST(FactStoreTest, TheRecordOfAdditionsMakesTheSameFactsAgain) {
    StoreFixture made, again;
    made.facts().keep_additions(true);
    made.add(f_is_noun, {"書", "book"});
    made.add_first(f_is_noun, {"筆", "pen"});
    Value words[] = {made.strings({"我", "是"})};
    made.facts().add_last(f_save_words, words);
    Value record[] = {
        made.list(
            {made.term(synt::phrase, {made.noun("書"), made.term(synt::function, {made.text("subject")})})}),
        made.list({made.single("是")}),
        nil_value};
    made.facts().add_last(f_record, record);
    for (int i = 0; i < 3000; ++i) made.add(f_is_verb, {"走" + std::to_string(i), "walk"});
    made.add(f_is_noun, {"書", "letter"});

    ASSERT_TRUE(made.facts().additions_complete());
    const std::span<const FactStore::Addition> additions = made.facts().additions();
    ASSERT_EQ(additions.size(), 3005u);
    EXPECT_EQ(additions[0].kind, f_is_noun);
    EXPECT_FALSE(additions[0].at_front);
    EXPECT_TRUE(additions[1].at_front);
    EXPECT_EQ(additions[3].kind, f_record);
    EXPECT_EQ(additions.back().stamp, made.facts().last_change(f_is_noun));
    for (std::size_t i = 1; i < additions.size(); ++i) EXPECT_LT(additions[i - 1].stamp, additions[i].stamp);
    for (const FactStore::Addition& added : additions) {
        const std::span<const std::uint32_t> stored = made.facts().added_words(added);
        EXPECT_EQ(stored.size(), added.word_count);
        again.facts().add_stored(added.kind, added.at_front, stored);
    }
    for (FactKind kind : {f_is_noun, f_save_words, f_record, f_is_verb})
        EXPECT_EQ(again.all(kind, {out, out, out}), made.all(kind, {out, out, out})) << kind;
    EXPECT_EQ(made.all(f_is_noun, {out, out}), (std::vector<std::string>{"筆:pen", "書:book", "書:letter"}));

    made.facts().reset_stamps();
    EXPECT_TRUE(made.facts().additions().empty());
    made.add(f_is_noun, {"書", "book"});
    ASSERT_EQ(made.facts().additions().size(), 1u);
    EXPECT_EQ(made.facts().additions()[0].stamp, made.facts().last_change(f_is_noun));
}

// A record of words that grows at the front, as the record of trimmed words does: the stored words
// of the list with one more text in front, made from the stored fact, are those that adding that
// list stores, and the fact that takes them reads as that list. Texts of every length up to two
// words and past, so that each way a text ends within its last word is met.
TEST(FactStoreTest, AListWithATextInFrontIsStoredAsAddingItStores) {
    StoreFixture s;
    std::vector<std::uint32_t> stored;
    EXPECT_FALSE(s.facts().stored_with_text_in_front(f_save_words, "a", stored));
    EXPECT_TRUE(stored.empty());

    s.facts().keep_additions(true);
    Value record[] = {nil_value};
    s.facts().add_last(f_save_words, record);
    std::vector<std::string> expected;
    for (std::string_view word :
         {"a", "", "ab", "abc", "abcd", "abcde", "我", "我們", "中華民國", "abcdefghi", "是"}) {
        ASSERT_TRUE(s.facts().stored_with_text_in_front(f_save_words, std::string(word).c_str(), stored));
        const Value front[] = {s.text(word)};
        const Value longer[] = {build_list(s.memory(), front, record[0])};
        s.facts().add_last(f_save_words, longer);
        const std::span<const FactStore::Addition> additions = s.facts().additions();
        EXPECT_TRUE(std::ranges::equal(s.facts().added_words(additions.back()), stored)) << word;

        s.facts().remove_kind(f_save_words);
        s.facts().add_last_taking(f_save_words, stored);
        EXPECT_TRUE(stored.empty());
        record[0] = longer[0];
        expected.insert(expected.begin(), std::string(word));
        std::string shown = "[";
        for (const std::string& text : expected) shown += (shown.size() > 1 ? ",\"" : "\"") + text + "\"";
        EXPECT_EQ(s.all(f_save_words, {out}), std::vector<std::string>{shown + "]"}) << word;
    }
}

TEST(FactStoreTest, ATermTooDeepToStoreAddsNothing) {
    StoreFixture s;
    Value term = s.noun("x");
    for (int level = 0; level < max_term_depth; ++level) term = s.term(synt::predicative, {term});
    Value record[] = {s.list({term}), nil_value, nil_value};
    try {
        s.facts().add_last(f_record, record);
        ADD_FAILURE() << "no error";
    } catch (const EngineError& e) {
        EXPECT_EQ(e.number, error::stack_full);
    }
    EXPECT_EQ(s.facts().count(f_record), 0u);
    Value small[] = {nil_value, nil_value, nil_value};
    s.facts().add_last(f_record, small);
    EXPECT_EQ(s.all(f_record, {out, out, out}), std::vector<std::string>{"[]:[]:[]"});
}

TEST(FactStoreTest, AtEndOnlyWhenTheKindIsDone) {
    StoreFixture s;
    s.add(f_is_noun, {"書", "book"});
    s.add(f_is_noun, {"筆", "pen"});
    FactStore::CursorId by_word = s.open(f_is_noun, {"書", out});
    EXPECT_EQ(s.next(by_word), "書:book");
    // Nothing of 書 is left, but one added at the end would still be reached.
    EXPECT_FALSE(s.facts().at_end(by_word));
    EXPECT_FALSE(s.next(by_word));
    EXPECT_TRUE(s.facts().at_end(by_word));
    s.facts().close(by_word);

    FactStore::CursorId pen = s.open(f_is_noun, {"筆", out});
    EXPECT_EQ(s.next(pen), "筆:pen");
    EXPECT_TRUE(s.facts().at_end(pen));
    s.facts().close(pen);
}

TEST(FactStoreTest, CursorSlotsAreReused) {
    StoreFixture s;
    s.add(f_vt, {"吃"});
    std::vector<FactStore::CursorId> first;
    for (int i = 0; i < 3; ++i) first.push_back(s.open(f_vt, {out}));
    EXPECT_EQ(s.facts().open_cursors(), 3u);
    for (FactStore::CursorId cursor : first) s.facts().close(cursor);
    EXPECT_EQ(s.facts().open_cursors(), 0u);
    for (int i = 0; i < 3; ++i) {
        FactStore::CursorId cursor = s.open(f_vt, {"吃"});
        EXPECT_LT(cursor, 3u);
        EXPECT_EQ(s.next(cursor), "吃");
        s.facts().close(cursor);
    }
}

}  // namespace
}  // namespace talmo
