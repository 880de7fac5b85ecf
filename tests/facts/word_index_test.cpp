// Random adds at both ends, removals and reads with and without the first argument given,
// checked step by step against a plain list that follows the cursor rules literally. A third of
// the reads are opened only if they can give something at once, a third with their first answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "tests/facts/fact_store_fixture.h"

namespace talmo {
namespace {

using testing::StoreFixture;

constexpr const char* words[] = {"書", "筆", "人", ""};
constexpr const char* englishes[] = {"a", "b", "a b"};

struct ModelFact {
    int serial;
    int word;
    int english;
};

// A read as the rules describe it: the cursor names the fact after the one yielded last.
struct ModelRead {
    int word = -1;  // -1: produced
    int english = -1;
    bool removes = false;
    int next = -1;  // serial of the next fact to look at, -1 at the end
    FactStore::CursorId cursor = 0;
};

class Model {
public:
    std::vector<ModelFact> chain;
    std::vector<ModelRead> reads;

    int after(int serial) const {
        auto at = position(serial);
        return at + 1 < chain.size() ? chain[at + 1].serial : -1;
    }
    std::size_t position(int serial) const {
        return std::find_if(
                   chain.begin(), chain.end(), [&](const ModelFact& f) { return f.serial == serial; }) -
               chain.begin();
    }
    void remove(int serial) {
        for (ModelRead& read : reads) {
            if (read.next == serial) read.next = after(serial);
        }
        chain.erase(chain.begin() + static_cast<std::ptrdiff_t>(position(serial)));
    }
    std::optional<ModelFact> next(ModelRead& read) {
        while (read.next != -1) {
            ModelFact fact = chain[position(read.next)];
            read.next = after(fact.serial);
            bool matches = (read.word < 0 || read.word == fact.word) &&
                           (read.english < 0 || read.english == fact.english);
            if (!matches) continue;
            if (read.removes) remove(fact.serial);
            return fact;
        }
        return std::nullopt;
    }
};

class WordIndexTest : public ::testing::TestWithParam<unsigned> {};

TEST_P(WordIndexTest, MatchesThePlainChain) {
    std::mt19937 random(GetParam());
    auto chance = [&](int percent) { return static_cast<int>(random() % 100) < percent; };
    auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };

    StoreFixture s;
    Value word_texts[4], english_texts[3];
    for (int i = 0; i < 4; ++i) word_texts[i] = s.text(words[i]);
    for (int i = 0; i < 3; ++i) english_texts[i] = s.text(englishes[i]);
    const std::uint32_t mark = s.memory().top();
    Model model;
    std::vector<ModelFact> verbs;  // another kind with the same words, never read while changing
    int serials = 0;

    // noun_property(Word, E, Serial, C2, C3, C4, C5, Words)
    auto add = [&](bool at_front) {
        ModelFact fact{serials++, static_cast<int>(pick(4)), static_cast<int>(pick(3))};
        Value c = s.text("");
        Value args[] = {word_texts[fact.word],
                        english_texts[fact.english],
                        s.text(std::to_string(fact.serial)),
                        c,
                        c,
                        c,
                        c,
                        nil_value};
        if (at_front) {
            s.facts().add_first(f_noun_property, args);
            model.chain.insert(model.chain.begin(), fact);
        } else {
            s.facts().add_last(f_noun_property, args);
            model.chain.push_back(fact);
        }
        if (chance(30)) {
            Value verb[] = {word_texts[fact.word], english_texts[fact.english]};
            s.facts().add_last(f_is_verb, verb);
            verbs.push_back(fact);
        }
    };
    auto open = [&](bool removes) {
        ModelRead read;
        read.word = chance(70) ? static_cast<int>(pick(4)) : -1;
        read.english = chance(30) ? static_cast<int>(pick(3)) : -1;
        read.removes = removes;
        read.next = model.chain.empty() ? -1 : model.chain.front().serial;
        std::uint32_t mask = (read.word >= 0 ? 1u : 0u) | (read.english >= 0 ? 2u : 0u);
        Value given[] = {read.word >= 0 ? word_texts[read.word] : 0,
                         read.english >= 0 ? english_texts[read.english] : 0};
        // Reads between two stamps share one: a read is told by coming after a stamp taken before it.
        const std::uint32_t before = s.facts().tick();
        const int how = static_cast<int>(pick(3));
        if (how == 0) {
            read.cursor = s.facts().open(f_noun_property, mask, given);
        } else if (how == 1) {
            // The first answer at once, and a cursor only while the read can give more.
            std::optional<ModelFact> expected = model.next(read);
            std::array<Value, max_fact_arity> args{};
            FactStore::CursorId cursor = 0;
            // A read of the word alone, the one most rules make, has ways of its own: whole, or in
            // the machine's steps.
            const int way = mask == 1 && !read.removes ? static_cast<int>(pick(3)) : 0;
            bool found = false;
            if (way == 0) {
                found = s.facts().first_answer(f_noun_property, mask, given, args, read.removes, ~0u, cursor);
            } else if (way == 1) {
                found = s.facts().first_answer_of_word(f_noun_property, given[0], args, ~0u, cursor);
            } else {
                const FactStore::WordFact first =
                    s.facts().first_of_word(f_noun_property, s.heap().text(given[0]));
                found = first.fact != FactStore::no_fact;
                cursor = FactStore::no_cursor;
                if (found) {
                    EXPECT_EQ(first.word_more, s.facts().word_goes_on(first.fact));
                    args[0] = given[0];
                    const std::uint32_t places[max_fact_arity] = {0, 1, 2, 3, 4, 5, 6, 7};
                    s.facts().copy_of_word(f_noun_property, first.fact, ~0u, args.data(), places);
                    if (first.more)
                        cursor = s.facts().keep_reading_word(f_noun_property, first.fact, given[0]);
                }
            }
            ASSERT_EQ(found, expected.has_value());
            if (found) {
                EXPECT_EQ(s.heap().text_view(args[0]), words[expected->word]);
                EXPECT_EQ(s.heap().text_view(args[1]), englishes[expected->english]);
                EXPECT_EQ(s.heap().text_view(args[2]), std::to_string(expected->serial));
            }
            EXPECT_GT(s.facts().last_read(f_noun_property), before);
            ASSERT_EQ(cursor == FactStore::no_cursor, read.next == -1);
            if (cursor == FactStore::no_cursor) return;
            read.cursor = cursor;
        } else {
            // Given no cursor, the read must have had nothing to give, and still be a read.
            read.cursor = s.facts().open_if_any(f_noun_property, mask, given);
            if (read.cursor == FactStore::no_cursor) {
                ModelRead look = read;
                look.removes = false;
                EXPECT_FALSE(model.next(look).has_value());
                EXPECT_GT(s.facts().last_read(f_noun_property), before);
                return;
            }
        }
        EXPECT_GT(s.facts().last_read(f_noun_property), before);
        model.reads.push_back(read);
    };
    auto step = [&](std::size_t index) {
        ModelRead& read = model.reads[index];
        FactStore::CursorId cursor = read.cursor;
        std::optional<ModelFact> expected = model.next(read);
        std::array<Value, max_fact_arity> args{};
        // A read that removes nothing may copy only the produced arguments, leaving the rest of
        // args as it is.
        const bool kept_only = !read.removes && chance(50);
        const std::uint32_t produced = ~((read.word >= 0 ? 1u : 0u) | (read.english >= 0 ? 2u : 0u));
        const bool found = kept_only ? s.facts().next_kept(cursor, args, produced)
                                     : s.facts().next(cursor, args, model.reads[index].removes);
        ASSERT_EQ(found, expected.has_value());
        if (found) {
            if (kept_only && read.word >= 0) {
                EXPECT_EQ(args[0], 0u);
            } else {
                EXPECT_EQ(s.heap().text_view(args[0]), words[expected->word]);
            }
            if (kept_only && read.english >= 0) {
                EXPECT_EQ(args[1], 0u);
            } else {
                EXPECT_EQ(s.heap().text_view(args[1]), englishes[expected->english]);
            }
            EXPECT_EQ(s.heap().text_view(args[2]), std::to_string(expected->serial));
        }
    };
    // Removes one fact by its serial, through a removal that is not resumed.
    auto remove_one = [&] {
        const ModelFact victim = model.chain[pick(model.chain.size())];
        Value given[] = {0, 0, s.text(std::to_string(victim.serial))};
        FactStore::CursorId cursor = s.facts().open(f_noun_property, 4, given);
        std::array<Value, max_fact_arity> args{};
        ASSERT_TRUE(s.facts().next(cursor, args, true));
        s.facts().close(cursor);
        model.remove(victim.serial);
    };

    for (int op = 0; op < 400; ++op) {
        int roll = static_cast<int>(pick(100));
        if (roll < 25) {
            add(false);
        } else if (roll < 35) {
            add(true);
        } else if (roll < 65) {
            if (!model.reads.empty()) step(pick(model.reads.size()));
        } else if (roll < 75) {
            if (model.reads.size() < 8) open(chance(20));
        } else if (roll < 82) {
            if (!model.reads.empty()) {
                std::size_t index = pick(model.reads.size());
                s.facts().close(model.reads[index].cursor);
                model.reads.erase(model.reads.begin() + static_cast<std::ptrdiff_t>(index));
            }
        } else if (roll < 98) {
            if (!model.chain.empty()) remove_one();
        } else {
            s.facts().remove_kind(f_noun_property);
            for (ModelRead& read : model.reads) read.next = -1;
            model.chain.clear();
        }
        if (::testing::Test::HasFatalFailure()) return;
        ASSERT_EQ(s.facts().count(f_noun_property), model.chain.size()) << "after operation " << op;
        for (const ModelRead& read : model.reads) {
            ASSERT_EQ(s.facts().at_end(read.cursor), read.next == -1) << "after operation " << op;
        }
        ASSERT_EQ(s.facts().open_cursors(), model.reads.size());
        s.memory().set_top(mark);
    }

    // The other kind kept its own chains for the same words.
    for (int word = 0; word < 4; ++word) {
        std::vector<std::string> expected;
        for (const ModelFact& fact : verbs) {
            if (fact.word == word)
                expected.push_back(std::string(words[word]) + ":" + englishes[fact.english]);
        }
        EXPECT_EQ(s.all(f_is_verb, {words[word], testing::out}), expected);
    }
}

// A text whose last word holds other bytes after its NUL, as a text cut out of a longer one in
// working memory may: only the bytes up to the NUL are the word.
Value text_with_bytes_after_its_end(StoreFixture& s, std::string_view bytes) {
    const Value text = s.text(bytes);
    auto* after = reinterpret_cast<char*>(s.memory().base() + text) + bytes.size() + 1;
    for (std::size_t at = bytes.size() + 1; at % 4 != 0; ++at) *after++ = '\x7F';
    return text;
}

// A fact added from texts with other bytes after their NUL is stored as the one added from the
// same texts without them: the word's chain and its set of facts are the same, and the stored
// texts come back whole, for a NUL in each byte of a word.
TEST(WordLookupTest, TheBytesAfterATextsEndAreNoPartOfItsFact) {
#ifdef TALMO_REFERENCE
    constexpr bool by_word = false;
#else
    constexpr bool by_word = true;
#endif
    const std::string_view texts[] = {"", "a", "ab", "abc", "書本", "abcde", "書本書", "abcdefg"};
    StoreFixture s;
    for (std::string_view word : texts) {
        SCOPED_TRACE(std::string(word));
        const std::string letters = std::string(word) + "q";
        const char* clean = s.heap().text(s.text(word));
        const std::uint32_t before = s.facts().last_word_change(f_noun_property0, clean);
        const Value dirty[] = {text_with_bytes_after_its_end(s, word),
                               text_with_bytes_after_its_end(s, letters)};
        s.facts().add_last(f_noun_property0, dirty);
        const std::uint32_t added = s.facts().last_word_change(f_noun_property0, clean);
        EXPECT_GT(added, before);
        // The same fact again, from clean texts: the word's facts are the same set.
        s.add(f_noun_property0, {word, letters});
        EXPECT_EQ(s.facts().last_word_change(f_noun_property0, clean),
                  by_word ? added : s.facts().last_change(f_noun_property0));
        EXPECT_TRUE(s.facts().has_word(f_noun_property0, clean));
        EXPECT_EQ(
            s.all(f_noun_property0, {word, testing::out}),
            (std::vector<std::string>{std::string(word) + ":" + letters, std::string(word) + ":" + letters}));
    }
    EXPECT_EQ(s.facts().count(f_noun_property0), 2 * std::size(texts));
}

// Many words of two kinds, most of them sharing their first bytes with others, added and taken
// out at random: whether a word has facts of a kind, and whether a read of it finds one, is what
// a plain count of the facts of each word says, for words with their NUL in any byte of a word,
// the empty one among them, and with other bytes after the NUL. The words asked about are built
// at the same place each time, so that a word found there before is not taken for the next.
TEST(WordLookupTest, AWordHasFactsJustWhenOneWasAddedAndNotTakenOut) {
    std::mt19937 random(7);
    auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    // Three bytes to draw from, so that the 2,000 words share first bytes with many others, and
    // kinds and words far outnumber the places that tell an absent word at once.
    const char alphabet[] = {'\xAE', '\xD1', 'a'};
    std::vector<std::string> words;
    for (int i = 0; i < 2000; ++i) {
        std::string word;
        for (std::size_t length = pick(10); word.size() < length;) word += alphabet[pick(3)];
        words.push_back(word);
    }
    const FactKind kinds[] = {f_is_noun, f_is_verb};
    std::map<std::pair<int, std::string>, int> model;  // facts by kind and word

    StoreFixture s;
    const std::uint32_t mark = s.memory().top();
    auto check = [&](int kind, const std::string& word) {
        const FactKind k = kinds[kind];
        const bool held = model[{kind, word}] > 0;
        const bool dirty = pick(2) == 0;
        const Value text = dirty ? text_with_bytes_after_its_end(s, word) : s.text(word);
        EXPECT_EQ(s.facts().has_word(k, s.heap().text(text)), held) << word << (dirty ? " (dirty)" : "");
        const Value given[] = {text, 0};
        std::array<Value, max_fact_arity> args{};
        FactStore::CursorId cursor = FactStore::no_cursor;
        const std::uint32_t before = s.facts().tick();
        EXPECT_EQ(s.facts().first_answer(k, 1, given, args, false, ~0u, cursor), held) << word;
        if (cursor != FactStore::no_cursor) s.facts().close(cursor);
        EXPECT_EQ(s.facts().first_answer_of_word(k, given[0], args, ~0u, cursor), held) << word;
        if (held) {
            EXPECT_EQ(s.heap().text_view(args[1]), "e");
        }
        if (cursor != FactStore::no_cursor) s.facts().close(cursor);
        EXPECT_GT(s.facts().last_read(k), before) << word;
        cursor = s.facts().open_if_any(k, 1, given);
        EXPECT_EQ(cursor != FactStore::no_cursor, held) << word;
        if (cursor != FactStore::no_cursor) s.facts().close(cursor);
    };

    for (int op = 0; op < 20000; ++op) {
        const int kind = static_cast<int>(pick(2));
        const std::string& word = words[pick(op < 4000 ? 400 : words.size())];
        const std::size_t roll = pick(100);
        if (roll < 55) {
            s.add(kinds[kind], {word, "e"});
            ++model[{kind, word}];
        } else if (roll < 85) {
            const bool held = model[{kind, word}] > 0;
            EXPECT_EQ(s.remove(kinds[kind], {word, "e"}), held) << word;
            if (held) --model[{kind, word}];
        } else if (roll == 85 && op % 7 == 0) {
            s.facts().remove_kind(kinds[kind]);
            for (auto& [key, count] : model) {
                if (key.first == kind) count = 0;
            }
        }
        check(kind, word);
        check(static_cast<int>(pick(2)), words[pick(words.size())]);
        if (::testing::Test::HasFailure()) return;
        s.memory().set_top(mark);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, WordIndexTest, ::testing::Range(1u, 201u));

}  // namespace
}  // namespace talmo
