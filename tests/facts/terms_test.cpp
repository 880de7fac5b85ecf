#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <utility>

#include "engine/machine/error.h"
#include "engine/machine/rebuilt_terms.h"
#include "tests/facts/fixture.h"

namespace talmo {
namespace {

using testing::TermFixture;

struct Pair {
    Value left;
    Value right;
};

struct EqualityCase {
    const char* name;
    TypeId type;
    std::function<Pair(TermFixture&)> build;
    bool equal;
};

Value subject_phrase(TermFixture& t, std::string_view role) {
    Value attributes = t.term(synt::adjs, {nil_value, t.term(synt::modify, {t.text("it")})});
    Value np = t.term(synt::noun_phrase, {attributes, t.noun("書")});
    return t.term(synt::phrase, {np, t.term(synt::function, {t.text(role)})});
}

// predicative(... predicative(noun(word))), depth levels in all.
Value nested(TermFixture& t, int depth, std::string_view word = "x") {
    Value term = t.noun(word);
    for (int level = 1; level < depth; ++level) term = t.term(synt::predicative, {term});
    return term;
}

Value multi(TermFixture& t, std::initializer_list<std::string_view> readings) {
    std::vector<Value> alternatives;
    for (std::string_view word : readings) alternatives.push_back(t.list({t.single(word)}));
    return t.term(sen::multi, {build_list(t.memory(), alternatives)});
}

const EqualityCase equality_cases[] = {
    {"adverbial and advs of the empty list",
     t_synt,
     [](TermFixture& t) {
         return Pair{t.term(synt::adverbial, {nil_value}), t.term(synt::advs, {nil_value})};
     },
     false},
    {"single of the empty text and of one byte",
     t_sen,
     [](TermFixture& t) {
         return Pair{t.single(""), t.single("a")};
     },
     false},
    {"two copies of one single",
     t_sen,
     [](TermFixture& t) {
         return Pair{t.single("我"), t.single("我")};
     },
     true},
    {"strlist and its prefix",
     t_strlist,
     [](TermFixture& t) {
         return Pair{t.strings({"a", "b"}), t.strings({"a"})};
     },
     false},
    {"prefix and the longer strlist",
     t_strlist,
     [](TermFixture& t) {
         return Pair{t.strings({"a"}), t.strings({"a", "b"})};
     },
     false},
    {"two copies of a strlist",
     t_strlist,
     [](TermFixture& t) {
         return Pair{t.strings({"x", "y"}), t.strings({"x", "y"})};
     },
     true},
    {"texts that differ in letter case",
     t_text,
     [](TermFixture& t) {
         return Pair{t.text("Book"), t.text("book")};
     },
     false},
    {"a text and the same with a trailing blank",
     t_text,
     [](TermFixture& t) {
         return Pair{t.text("book"), t.text("book ")};
     },
     false},
    // Texts are compared a word at a time: around the end of a word, and past the first.
    {"texts of three bytes and of four",
     t_text,
     [](TermFixture& t) {
         return Pair{t.text("abc"), t.text("abcd")};
     },
     false},
    {"texts of two words that differ in the last byte",
     t_text,
     [](TermFixture& t) {
         return Pair{t.text("abcdefgh"), t.text("abcdefgi")};
     },
     false},
    {"texts that differ in the first byte of their second word",
     t_text,
     [](TermFixture& t) {
         return Pair{t.text("abcdxfg"), t.text("abcdyfg")};
     },
     false},
    {"a text of two words and its first word",
     t_text,
     [](TermFixture& t) {
         return Pair{t.text("abcdefgh"), t.text("abcd")};
     },
     false},
    {"two copies of a text of nine bytes",
     t_text,
     [](TermFixture& t) {
         return Pair{t.text("abcdefghi"), t.text("abcdefghi")};
     },
     true},
    {"lists with one tail that differ before it",
     t_strlist,
     [](TermFixture& t) {
         const Value tail = t.strings({"c", "d"});
         return Pair{build_list(t.memory(), std::vector<Value>{t.text("a")}, tail),
                     build_list(t.memory(), std::vector<Value>{t.text("b")}, tail)};
     },
     false},
    {"lists with one tail and copies of one word before it",
     t_strlist,
     [](TermFixture& t) {
         const Value tail = t.strings({"c", "d"});
         return Pair{build_list(t.memory(), std::vector<Value>{t.text("a")}, tail),
                     build_list(t.memory(), std::vector<Value>{t.text("a")}, tail)};
     },
     true},
    {"the constant empty text and a built one",
     t_text,
     [](TermFixture& t) {
         return Pair{empty_text_value, t.text("")};
     },
     true},
    {"the constant empty list and a built one",
     t_strlist,
     [](TermFixture& t) {
         return Pair{nil_value, t.term(alt_nil, {})};
     },
     true},
    {"multi with fewer alternatives",
     t_sen,
     [](TermFixture& t) {
         return Pair{multi(t, {"a", "b"}), multi(t, {"a"})};
     },
     false},
    {"multi with its alternatives swapped",
     t_sen,
     [](TermFixture& t) {
         return Pair{multi(t, {"a", "b"}), multi(t, {"b", "a"})};
     },
     false},
    {"two copies of one multi",
     t_sen,
     [](TermFixture& t) {
         return Pair{multi(t, {"a", "b"}), multi(t, {"a", "b"})};
     },
     true},
    {"phrases that differ only in the role",
     t_synt,
     [](TermFixture& t) {
         return Pair{subject_phrase(t, "subject"), subject_phrase(t, "object")};
     },
     false},
    // Deeper than most terms compared: the comparison goes down to the innermost word.
    {"terms 60 levels deep that differ in the innermost word",
     t_synt,
     [](TermFixture& t) {
         return Pair{nested(t, 60, "ab"), nested(t, 60, "ac")};
     },
     false},
    {"two copies of a term 60 levels deep",
     t_synt,
     [](TermFixture& t) {
         return Pair{nested(t, 60, "ab"), nested(t, 60, "ab")};
     },
     true},
    {"two copies of one phrase",
     t_synt,
     [](TermFixture& t) {
         return Pair{subject_phrase(t, "subject"), subject_phrase(t, "subject")};
     },
     true},
    {"number items",
     t_synt,
     [](TermFixture& t) {
         return Pair{t.term(synt::number, {3}), t.term(synt::number, {4})};
     },
     false},
    {"feature letters",
     t_synt,
     [](TermFixture& t) {
         return Pair{t.term(synt::constraint_nps, {t.text("n"), 'p'}),
                     t.term(synt::constraint_nps, {t.text("n"), 'q'})};
     },
     false},
    {"equal reals",
     t_real,
     [](TermFixture& t) {
         return Pair{t.real(2.5), t.real(2.5)};
     },
     true},
    {"different reals",
     t_real,
     [](TermFixture& t) {
         return Pair{t.real(2.5), t.real(2.25)};
     },
     false},
};

TEST(TermsTest, EqualityAndStoredForms) {
    for (const EqualityCase& c : equality_cases) {
        SCOPED_TRACE(c.name);
        TermFixture t;
        auto [left, right] = c.build(t);
        EXPECT_EQ(t.equal(c.type, left, right), c.equal);
        EXPECT_EQ(t.equal(c.type, right, left), c.equal);

        // Two terms one after the other, as in a fact: every operation ends where the next
        // term begins, whether the comparison holds or not.
        std::vector<std::uint32_t> stored;
        StoredTerm::append(t.heap(), c.type, left, stored);
        std::size_t second = stored.size();
        StoredTerm::append(t.heap(), c.type, right, stored);

        std::size_t at = 0;
        EXPECT_EQ(StoredTerm::equals(t.heap(), c.type, right, stored, at), c.equal);
        EXPECT_EQ(at, second);
        EXPECT_TRUE(StoredTerm::equals(t.heap(), c.type, right, stored, at));
        EXPECT_EQ(at, stored.size());

        at = 0;
        StoredTerm::skip(c.type, stored, at);
        EXPECT_EQ(at, second);

        at = 0;
        Value left_copy = StoredTerm::rebuild(t.memory(), c.type, stored, at);
        EXPECT_EQ(at, second);
        Value right_copy = StoredTerm::rebuild(t.memory(), c.type, stored, at);
        EXPECT_EQ(at, stored.size());
        EXPECT_TRUE(t.equal(c.type, left_copy, left));
        EXPECT_TRUE(t.equal(c.type, right_copy, right));
        EXPECT_EQ(t.equal(c.type, left_copy, right_copy), c.equal);
        EXPECT_EQ(t.show(c.type, left_copy), t.show(c.type, left));
    }
}

struct StoredFormCase {
    const char* name;
    TypeId type;
    std::function<Value(TermFixture&)> build;
    std::vector<std::uint32_t> words;  // after the size word of a compound or list
};

// Texts are their length, then their bytes a word at a time (little-endian), zero past the end.
const StoredFormCase stored_form_cases[] = {
    {"a text of whole words", t_text, [](TermFixture& t) { return t.text("abcd"); }, {4, 0x64636261}},
    {"a text one byte past a word",
     t_text,
     [](TermFixture& t) { return t.text("abcde"); },
     {5, 0x64636261, 0x65}},
    {"the empty text", t_text, [](TermFixture&) { return empty_text_value; }, {0}},
    {"a compound of compounds made of leaves",
     t_synt,
     [](TermFixture& t) {
         return t.term(synt::phrase, {t.noun("ab"), t.term(synt::number, {7})});
     },
     {synt::phrase, synt::noun, 2, 0x6261, synt::number, 7}},
    {"leaves only, the last an empty text",
     t_synt,
     [](TermFixture& t) {
         return t.term(synt::key, {t.text("abcd"), empty_text_value});
     },
     {synt::key, 4, 0x64636261, 0}},
    {"a leaf after a compound argument",
     t_synt,
     [](TermFixture& t) {
         return t.term(synt::verbs, {t.list({t.term(synt::adverb, {t.text("x")})}), t.text("go")});
     },
     {synt::verbs, 1, synt::adverb, 1, 'x', 2, 'g' | 'o' << 8}},
    {"a list of texts",
     t_strlist,
     [](TermFixture& t) {
         return t.strings({"a", "bcde", ""});
     },
     {3, 1, 'a', 4, 0x65646362, 0}},
    {"words, one with readings of its own",
     t_senlist,
     [](TermFixture& t) {
         return t.list({t.single("ab"), multi(t, {"c"}), t.single("")});
     },
     {3, sen::single, 2, 0x6261, sen::multi, 1, 1, sen::single, 1, 'c', sen::single, 0}},
    {"lists of lists, one empty",
     t_strllist,
     [](TermFixture& t) {
         return t.list({nil_value, t.strings({"x"})});
     },
     {2, 0, 1, 1, 'x'}},
    {"number items in a list of phrases",
     t_synt_list,
     [](TermFixture& t) {
         return t.list({t.term(synt::number, {1}), t.term(synt::number, {2})});
     },
     {2, synt::number, 1, synt::number, 2}},
    {"compounds nested in the first of two compound arguments",
     t_synt,
     [](TermFixture& t) {
         return t.term(synt::phrase, {t.term(synt::phrase, {t.noun("a"), t.noun("b")}), t.noun("c")});
     },
     {synt::phrase, synt::phrase, synt::noun, 1, 'a', synt::noun, 1, 'b', synt::noun, 1, 'c'}},
    {"a list of phrases, the first with compound arguments of its own",
     t_synt_list,
     [](TermFixture& t) {
         return t.list(
             {t.term(synt::adv, {t.noun("a"), t.term(synt::advs, {t.list({t.noun("b")})})}), t.noun("c")});
     },
     {2, synt::adv, synt::noun, 1, 'a', synt::advs, 1, synt::noun, 1, 'b', synt::noun, 1, 'c'}},
    {"an empty list between compound arguments",
     t_synt,
     [](TermFixture& t) {
         return t.term(synt::vp_pd, {t.noun("a"), t.noun("b"), nil_value, t.noun("c")});
     },
     {synt::vp_pd, synt::noun, 1, 'a', synt::noun, 1, 'b', 0, synt::noun, 1, 'c'}},
};

// Remembered calls compare keys by their stored words, so the words themselves are fixed: each
// case is appended after a word already in the vector, which stays as it was.
TEST(TermsTest, StoredFormsWordByWord) {
    for (const StoredFormCase& c : stored_form_cases) {
        SCOPED_TRACE(c.name);
        TermFixture t;
        const Value value = c.build(t);
        const std::uint32_t before = 0xFEEDFACEu;
        std::vector<std::uint32_t> stored = {before};
        StoredTerm::append(t.heap(), c.type, value, stored);
        std::vector<std::uint32_t> expected = {before};
        if (type_info(c.type).kind == Kind::compound)
            expected.push_back(static_cast<std::uint32_t>(c.words.size()));
        expected.insert(expected.end(), c.words.begin(), c.words.end());
        EXPECT_EQ(stored, expected);
        // Storing without asking for the end writes the same words.
        std::vector<std::uint32_t> form = {before};
        StoredTerm::append_form(t.heap(), c.type, value, form);
        EXPECT_EQ(form, expected);
        std::size_t at = 1;
        EXPECT_TRUE(t.equal(c.type, StoredTerm::rebuild(t.memory(), c.type, stored, at), value));
        EXPECT_EQ(at, stored.size());
    }
}

struct EndCase {
    const char* name;
    TypeId type;
    // Builds the term; gives it and where its highest part in working memory ends.
    std::function<std::pair<Value, std::uint32_t>(TermFixture&)> build;
};

// A remembered key holds while the memory below the end of the term's highest part is kept, so
// the end is that of whichever part was made last, wherever it lies in the term; constants have
// none.
const EndCase end_cases[] = {
    {"a compound whose one argument is the empty list",
     t_synt,
     [](TermFixture& t) {
         const Value term = t.term(synt::adverbial, {nil_value});
         return std::pair{term, term + 8};
     }},
    {"a bare constant text",
     t_text,
     [](TermFixture&) {
         return std::pair{empty_text_value, 0u};
     }},
    {"a text: its bytes and the NUL",
     t_text,
     [](TermFixture& t) {
         const Value text = t.text("abc");
         return std::pair{text, text + 4};
     }},
    {"a compound made after its arguments",
     t_synt,
     [](TermFixture& t) {
         const Value term = t.term(synt::phrase, {t.noun("ab"), t.noun("c")});
         return std::pair{term, term + 12};
     }},
    {"a text made after the compounds that hold it",
     t_synt,
     [](TermFixture& t) {
         const Value inner = t.term(synt::noun, {empty_text_value});
         const Value term = t.term(synt::phrase, {t.noun("a"), inner});
         const Value text = t.text("xyz12");
         t.memory().words(inner)[1] = text;
         return std::pair{term, text + 6};
     }},
    {"a real: its eight bytes",
     t_real,
     [](TermFixture& t) {
         const Value real = t.real(1.5);
         return std::pair{real, real + 8};
     }},
    {"list cells made after their elements",
     t_senlist,
     [](TermFixture& t) {
         const Value list = t.list({t.single("a"), t.single("b"), t.single("c")});
         return std::pair{list, list + 36};
     }},
    {"a tail made after the cells before it",
     t_strlist,
     [](TermFixture& t) {
         const Value head = t.list({t.text("a")});
         const Value tail = t.strings({"bc"});
         t.memory().words(head)[2] = tail;
         return std::pair{head, tail + 12};
     }},
};

TEST(TermsTest, AppendGivesTheEndOfTheHighestPart) {
    for (const EndCase& c : end_cases) {
        SCOPED_TRACE(c.name);
        TermFixture t;
        (void)t.text("below");  // no handle of the term is 0
        const auto [value, end] = c.build(t);
        std::vector<std::uint32_t> stored;
        EXPECT_EQ(StoredTerm::append(t.heap(), c.type, value, stored), end);
    }
}

// A term is built block after block from the top, each compound before its arguments, as
// allocate() would give them, whether or not it all fits in what is committed: the handles are
// those of a build part by part.
TEST(TermsTest, RebuildTakesBlocksInWrittenOrder) {
    TermFixture t;
    const Value term = t.term(synt::phrase, {t.noun("ab"), t.noun("c")});
    std::vector<std::uint32_t> stored;
    StoredTerm::append(t.heap(), t_synt, term, stored);
    for (const bool near_the_limit : {false, true}) {
        SCOPED_TRACE(near_the_limit);
        if (near_the_limit) {
            // Up to the last few words of what is committed, so that a bound taken for the whole
            // term does not fit, though the term itself does.
            const std::uint32_t free = t.memory().committed() - t.memory().top();
            t.memory().allocate(free - WorkingMemory::read_slack - 64);
        }
        const std::uint32_t before = t.memory().top();
        std::size_t at = 0;
        const Value copy = StoredTerm::rebuild(t.memory(), t_synt, stored, at);
        // phrase (12 bytes), noun (8), "ab" (4), noun (8), "c" (4).
        EXPECT_EQ(copy, before);
        EXPECT_EQ(t.heap().argument(copy, 0), before + 12);
        EXPECT_EQ(t.heap().argument(t.heap().argument(copy, 0), 0), before + 20);
        EXPECT_EQ(t.heap().argument(copy, 1), before + 24);
        EXPECT_EQ(t.heap().argument(t.heap().argument(copy, 1), 0), before + 32);
        EXPECT_EQ(t.memory().top(), before + 36);
        EXPECT_EQ(t.show(t_synt, copy), "phrase(noun(\"ab\"),noun(\"c\"))");
    }
}

// Terms longer than the words written before they are added to the vector: a long word list,
// and a text that reaches past them on its own.
TEST(TermsTest, LongTermsAreStoredWhole) {
    TermFixture t;
    std::vector<Value> words;
    for (int i = 0; i < 60; ++i) words.push_back(t.single(i % 2 == 0 ? "詞" : "abcde"));
    const Value sentence = build_list(t.memory(), words);
    const std::string long_text(1001, 'x');
    const Value noun = t.noun(long_text);
    std::vector<std::uint32_t> stored = {7};
    StoredTerm::append(t.heap(), t_senlist, sentence, stored);
    const std::size_t second = stored.size();
    StoredTerm::append(t.heap(), t_synt, noun, stored);
    EXPECT_EQ(stored[0], 7u);
    EXPECT_EQ(stored[1], second - 2);  // the list's size
    EXPECT_EQ(stored[2], 60u);         // its count
    EXPECT_EQ(stored.size() - second, 1 + 1 + 1 + (long_text.size() + 3) / 4);
    std::size_t at = 1;
    EXPECT_TRUE(StoredTerm::equals(t.heap(), t_senlist, sentence, stored, at));
    EXPECT_TRUE(StoredTerm::equals(t.heap(), t_synt, noun, stored, at));
    at = 1;
    EXPECT_TRUE(t.equal(t_senlist, StoredTerm::rebuild(t.memory(), t_senlist, stored, at), sentence));
    const Value copy = StoredTerm::rebuild(t.memory(), t_synt, stored, at);
    EXPECT_EQ(t.heap().text_view(t.heap().argument(copy, 0)), long_text);
}

// A rebuilt text ends in its NUL whatever the memory it is built in held before.
TEST(TermsTest, RebuiltTextsEndWhereTheyEnd) {
    TermFixture t;
    const Value texts = t.strings({"", "a", "ab", "abc", "abcd", "abcde", "abcdefgh"});
    std::vector<std::uint32_t> stored;
    StoredTerm::append(t.heap(), t_strlist, texts, stored);
    const std::uint32_t mark = t.memory().top();
    const std::uint32_t used = t.memory().allocate(256);
    std::memset(t.memory().base() + used, 0xFF, 256);
    t.memory().set_top(mark);
    std::size_t at = 0;
    const Value copy = StoredTerm::rebuild(t.memory(), t_strlist, stored, at);
    EXPECT_EQ(t.show(t_strlist, copy), R"(["","a","ab","abc","abcd","abcde","abcdefgh"])");
}

// A text is measured to its NUL whatever its length, wherever in it a tail starts, and whatever
// the bytes after the NUL hold.
TEST(TermsTest, TextsAreMeasuredToTheirNul) {
    TermFixture t;
    const std::uint32_t mark = t.memory().top();
    const std::uint32_t used = t.memory().allocate(512);
    std::memset(t.memory().base() + used, 0xFF, 512);
    t.memory().set_top(mark);
    const std::string whole = "abcdefghijklmnopqrst";
    for (std::size_t length = 0; length <= whole.size(); ++length) {
        const Value text = t.text(std::string_view(whole).substr(0, length));
        for (std::size_t from = 0; from <= length; ++from) {
            EXPECT_EQ(t.heap().text_view(text + static_cast<Value>(from)), whole.substr(from, length - from))
                << length << " bytes from " << from;
        }
    }
}

TEST(TermsTest, RebuiltTermsAreNewCopies) {
    TermFixture t;
    Value original = t.term(synt::noun, {t.text("書")});
    std::vector<std::uint32_t> stored;
    StoredTerm::append(t.heap(), t_synt, original, stored);
    std::uint32_t top = t.memory().top();
    std::size_t at = 0;
    Value copy = StoredTerm::rebuild(t.memory(), t_synt, stored, at);
    EXPECT_GE(copy, top);
    EXPECT_GE(t.heap().argument(copy, 0), top);
    EXPECT_EQ(t.heap().text_view(t.heap().argument(copy, 0)), "書");

    // The empty list is the one constant.
    stored.clear();
    StoredTerm::append(t.heap(), t_strlist, t.term(alt_nil, {}), stored);
    at = 0;
    EXPECT_EQ(StoredTerm::rebuild(t.memory(), t_strlist, stored, at), nil_value);
}

// A term built again from the same words at the same top comes out as the first build made it,
// at the same places; other words in the same place, or the same words at another top, are
// built as they are, not taken for what was built there before.
TEST(TermsTest, TermsBuiltAgainFromTheSameWords) {
    TermFixture t;
    const auto stored_phrase = [&](std::string_view first, std::string_view second) {
        std::vector<std::uint32_t> words;
        StoredTerm::append(t.heap(), t_synt, t.term(synt::phrase, {t.noun(first), t.noun(second)}), words);
        return words;
    };
    std::vector<std::uint32_t> stored = stored_phrase("abcdefghijkl", "mnopqrstuvwx");
    ASSERT_GE(stored.size(), 12u);  // long enough to be kept
    const std::uint32_t before = t.memory().top();
    t.memory().allocate(64);  // committed, to be overwritten below
    // phrase (12 bytes), noun (8), its text (16), noun (8), its text (16).
    const auto expect_built_at = [&](Value copy, std::uint32_t at, const char* shown) {
        EXPECT_EQ(copy, at);
        EXPECT_EQ(t.heap().argument(copy, 0), at + 12);
        EXPECT_EQ(t.heap().argument(t.heap().argument(copy, 0), 0), at + 20);
        EXPECT_EQ(t.heap().argument(copy, 1), at + 36);
        EXPECT_EQ(t.heap().argument(t.heap().argument(copy, 1), 0), at + 44);
        EXPECT_EQ(t.memory().top(), at + 60);
        EXPECT_EQ(t.show(t_synt, copy), shown);
    };
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // What the memory held is overwritten in between: a build again writes every block.
        std::memset(t.memory().base() + before, 0xFF, 64);
        t.memory().set_top(before);
        std::size_t at = 0;
        expect_built_at(StoredTerm::rebuild(t.memory(), t_synt, stored, at),
                        before,
                        R"(phrase(noun("abcdefghijkl"),noun("mnopqrstuvwx")))");
        EXPECT_EQ(at, stored.size());
    }
    // Other words of the same length in the same place, built at the same top.
    const std::vector<std::uint32_t> other = stored_phrase("ABCDEFGHIJKL", "mnopqrstuvwx");
    ASSERT_EQ(other.size(), stored.size());
    std::copy(other.begin(), other.end(), stored.begin());
    t.memory().set_top(before);
    std::size_t at = 0;
    expect_built_at(StoredTerm::rebuild(t.memory(), t_synt, stored, at),
                    before,
                    R"(phrase(noun("ABCDEFGHIJKL"),noun("mnopqrstuvwx")))");
    // The same words higher up.
    t.memory().set_top(before);
    t.memory().allocate(4);
    at = 0;
    expect_built_at(StoredTerm::rebuild(t.memory(), t_synt, stored, at),
                    before + 4,
                    R"(phrase(noun("ABCDEFGHIJKL"),noun("mnopqrstuvwx")))");
}

// A term built again from the same words at another top is what a build there makes, block for
// block: the kept one is copied with each of its handles moved by the distance between the tops,
// once a second build at another top has shown which words those are. The term is nested deeper
// than the plain walk goes, holds texts of every length up to two words, an integer that could be
// a handle, and lists of leaves and of compounds; each build is compared with the one that a
// memory which has built nothing makes at the same top.
TEST(TermsTest, TermsBuiltAgainAtAnotherTop) {
    const auto make = [](TermFixture& t, std::string_view word) {
        Value term = t.term(synt::phrase, {t.noun(word), t.term(synt::adverbial, {t.list({t.noun("在")})})});
        for (int level = 0; level < 60; ++level) {
            const std::string text = std::string(word).substr(0, static_cast<std::size_t>(level % 9));
            term = level % 3 == 0 ? t.term(synt::phrase, {term, t.noun(text)})
                                  : t.term(synt::phrase, {t.noun(text), term});
        }
        return t.term(synt::phrase,
                      {t.term(synt::phrase, {term, t.term(synt::number, {Value{4096}})}),
                       t.term(synt::constraint1_nps, {t.text(word), t.strings({"a", word})})});
    };
    TermFixture t;
    std::vector<std::uint32_t> stored;
    StoredTerm::append(t.heap(), t_synt, make(t, "abcdefgh"), stored);
    ASSERT_GE(stored.size(), RebuiltTerms::fewest_words);
    ASSERT_LE(stored.size(), RebuiltTerms::most_words);
    const std::string shown = t.show(t_synt, make(t, "abcdefgh"));
    const std::uint32_t base = t.memory().top();
    t.memory().allocate(64 * 1024);  // committed, to be overwritten below

    // The blocks that a memory which has built nothing before writes at `at`.
    const auto fresh_build = [&](std::uint32_t at) {
        TermFixture fresh;
        EXPECT_LE(fresh.memory().top(), at);
        fresh.memory().allocate(at - fresh.memory().top());
        std::size_t read = 0;
        const Value copy = StoredTerm::rebuild(fresh.memory(), t_synt, stored, read);
        EXPECT_EQ(copy, at);
        const auto* blocks = reinterpret_cast<const std::uint32_t*>(fresh.memory().words(at));
        return std::vector<std::uint32_t>(blocks, blocks + (fresh.memory().top() - at) / 4);
    };
    struct Round {
        std::uint32_t above;  // bytes above the base at which the term is built
        std::uint64_t moved;  // the copies moved by then
    };
    // The first build is kept; the second, at another top, is built and finds the handles; the
    // next are moved copies, at tops above and below the kept one's; at its own top it is copied.
    const Round rounds[] = {{400, 0}, {4, 0}, {1200, 1}, {0, 2}, {400, 2}, {8000, 3}};
    for (const Round& round : rounds) {
        SCOPED_TRACE(round.above);
        std::memset(t.memory().base() + base, 0xFF, 64 * 1024);
        t.memory().set_top(base + round.above);
        std::size_t at = 0;
        const Value copy = StoredTerm::rebuild(t.memory(), t_synt, stored, at);
        EXPECT_EQ(at, stored.size());
        EXPECT_EQ(copy, base + round.above);
        const std::vector<std::uint32_t> expected = fresh_build(base + round.above);
        ASSERT_EQ(t.memory().top(), copy + 4 * expected.size());
        const auto* blocks = reinterpret_cast<const std::uint32_t*>(t.memory().words(copy));
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), blocks));
        EXPECT_EQ(t.show(t_synt, copy), shown);
        EXPECT_EQ(t.memory().rebuilt_terms().moved_copies(), round.moved);
    }
    // Other words of the same length in the same place are built as they are.
    std::vector<std::uint32_t> other;
    StoredTerm::append(t.heap(), t_synt, make(t, "ABCDEFGH"), other);
    ASSERT_EQ(other.size(), stored.size());
    std::copy(other.begin(), other.end(), stored.begin());
    t.memory().set_top(base + 2000);
    std::size_t at = 0;
    const Value copy = StoredTerm::rebuild(t.memory(), t_synt, stored, at);
    EXPECT_EQ(t.show(t_synt, copy), t.show(t_synt, make(t, "ABCDEFGH")));
    EXPECT_EQ(t.memory().rebuilt_terms().moved_copies(), 3u);
}

struct FormatCase {
    const char* expected;
    TypeId type;
    std::function<Value(TermFixture&)> build;
};

const FormatCase format_cases[] = {
    {R"(phrase(noun("書"),function("subject")))",
     t_synt,
     [](TermFixture& t) {
         return t.term(synt::phrase, {t.noun("書"), t.term(synt::function, {t.text("subject")})});
     }},
    {R"([single("我"),single("是")])",
     t_senlist,
     [](TermFixture& t) {
         return t.list({t.single("我"), t.single("是")});
     }},
    {R"(adverbial([]))", t_synt, [](TermFixture& t) { return t.term(synt::adverbial, {nil_value}); }},
    {R"([["a","b"],[]])",
     t_strllist,
     [](TermFixture& t) {
         return t.list({t.strings({"a", "b"}), nil_value});
     }},
    {R"("a\"b\\c")", t_text, [](TermFixture& t) { return t.text(R"(a"b\c)"); }},
    {R"("")", t_text, [](TermFixture&) { return empty_text_value; }},
    // 許 is B3 5C: its second byte is no backslash to escape.
    {"\"\xB3\\"
     "\\\\"
     "\"",
     t_text,
     [](TermFixture& t) {
         return t.text(
             "\xB3\\"
             "\\");
     }},
    {R"(constraint_nps("n",'p'))",
     t_synt,
     [](TermFixture& t) {
         return t.term(synt::constraint_nps, {t.text("n"), 'p'});
     }},
    {R"('\'')", t_char, [](TermFixture&) { return Value{'\''}; }},
    {"number(42)", t_synt, [](TermFixture& t) { return t.term(synt::number, {42}); }},
    {"-7", t_integer, [](TermFixture&) { return static_cast<Value>(-7); }},
    {"2.5", t_real, [](TermFixture& t) { return t.real(2.5); }},
    {"0.3333333333", t_real, [](TermFixture& t) { return t.real(1.0 / 3); }},
    {"1e+20", t_real, [](TermFixture& t) { return t.real(1e20); }},
    {R"(word("書",[class(3,[mean("book","C")])],[]))",
     t_words,
     [](TermFixture& t) {
         Value meaning = t.term(alt_mean, {t.text("book"), t.text("C")});
         Value noun_class = t.term(alt_class, {3, t.list({meaning})});
         return t.term(alt_word, {t.text("書"), t.list({noun_class}), nil_value});
     }},
};

TEST(TermsTest, FormatsReadably) {
    for (const FormatCase& c : format_cases) {
        TermFixture t;
        EXPECT_EQ(t.show(c.type, c.build(t)), c.expected);
    }
}

// predicative(predicative(...(noun("x")))): one level per predicative, one for the noun.
int error_of(const std::function<void()>& walk) {
    try {
        walk();
    } catch (const EngineError& e) {
        return e.number;
    }
    return 0;
}

TEST(TermsTest, NestingBeyondTheLimitIsStackFull) {
    TermFixture t;
    Value deepest = nested(t, max_term_depth);
    Value too_deep = nested(t, max_term_depth + 1);
    Value too_deep_copy = nested(t, max_term_depth + 1);
    std::vector<std::uint32_t> stored;

    EXPECT_EQ(error_of([&] { StoredTerm::append(t.heap(), t_synt, too_deep, stored); }), error::stack_full);
    EXPECT_EQ(error_of([&] { format_term(t.heap(), t_synt, too_deep); }), error::stack_full);
    EXPECT_EQ(error_of([&] { terms_equal(t.heap(), t_synt, too_deep, too_deep_copy); }), error::stack_full);

    stored.clear();
    StoredTerm::append(t.heap(), t_synt, deepest, stored);
    std::size_t at = 0;
    Value copy = StoredTerm::rebuild(t.memory(), t_synt, stored, at);
    EXPECT_TRUE(t.equal(t_synt, copy, deepest));
    at = 0;
    EXPECT_FALSE(StoredTerm::equals(t.heap(), t_synt, too_deep, stored, at));
    EXPECT_EQ(at, stored.size());
}

// Terms around the depth down to which most terms are rebuilt by one plain walk, and past it:
// the blocks are those of a build part by part from the top, each compound before its argument,
// also where that walk gives up part of the way down and the term is built afresh from the top.
TEST(TermsTest, RebuiltAroundTheShortWay) {
    for (int depth : {2, 47, 48, 49, 50, 120}) {
        SCOPED_TRACE(depth);
        TermFixture t;
        const Value term = nested(t, depth);
        std::vector<std::uint32_t> stored;
        StoredTerm::append(t.heap(), t_synt, term, stored);
        const std::uint32_t before = t.memory().top();
        std::size_t at = 0;
        const Value copy = StoredTerm::rebuild(t.memory(), t_synt, stored, at);
        EXPECT_EQ(at, stored.size());
        // Each predicative and the noun take 8 bytes (the alternative and the argument), "x" 4.
        const auto d = static_cast<std::uint32_t>(depth);
        Value part = copy;
        for (std::uint32_t level = 0; level < d; ++level) {
            ASSERT_EQ(part, before + 8 * level) << level;
            part = t.heap().argument(part, 0);
        }
        EXPECT_EQ(part, before + 8 * d);
        EXPECT_EQ(t.memory().top(), before + 8 * d + 4);
        EXPECT_TRUE(t.equal(t_synt, copy, term));
    }
}

// Terms with many parts waiting at once, more than a walk keeps without allocating: a long list
// of compounds, and a chain of compounds each with a later compound argument still to come.
TEST(TermsTest, ManyWaitingPartsKeepTheirOrder) {
    TermFixture t;
    std::vector<Value> words;
    for (int i = 0; i < 300; ++i) words.push_back(t.single(std::to_string(i)));
    const Value sentence = build_list(t.memory(), words);
    Value chain = t.noun("end");
    for (int i = 0; i < 300; ++i) chain = t.term(synt::phrase, {chain, t.noun(std::to_string(i))});
    for (const auto& [type, value] : {std::pair{t_senlist, sentence}, std::pair{t_synt, chain}}) {
        SCOPED_TRACE(type_info(type).name);
        std::vector<std::uint32_t> stored;
        StoredTerm::append(t.heap(), type, value, stored);
        std::size_t at = 0;
        EXPECT_TRUE(StoredTerm::equals(t.heap(), type, value, stored, at));
        at = 0;
        const Value copy = StoredTerm::rebuild(t.memory(), type, stored, at);
        EXPECT_EQ(at, stored.size());
        EXPECT_EQ(t.show(type, copy), t.show(type, value));
    }
    // The stored chain begins with the innermost noun, then the numbers from 0 up.
    std::vector<std::uint32_t> stored;
    StoredTerm::append(t.heap(), t_synt, chain, stored);
    const std::size_t innermost = 1 + 300;  // the size, then an alternative for each phrase
    EXPECT_EQ(stored[innermost], synt::noun);
    EXPECT_EQ(stored[innermost + 1], 3u);
    EXPECT_EQ(stored[innermost + 3], synt::noun);
    EXPECT_EQ(stored[innermost + 4], 1u);
    EXPECT_EQ(stored[innermost + 5], std::uint32_t{'0'});
}

// Terms around the length and the depth up to which most terms are stored in one plain walk,
// and past them: each is stored word for word as its shape says, with the end of its highest
// part, whichever way it is stored.
TEST(TermsTest, StoredFormsAroundTheShortWay) {
    // A list of n four-byte texts: the size, the count, and each text as its length and one word.
    for (std::uint32_t n : {200u, 254u, 255u, 256u, 300u}) {
        SCOPED_TRACE(n);
        TermFixture t;
        std::vector<Value> texts;
        for (std::uint32_t i = 0; i < n; ++i) texts.push_back(t.text("abcd"));
        const Value list = build_list(t.memory(), texts);
        std::vector<std::uint32_t> stored = {7};
        // The cells are the last blocks made, and end at the top.
        EXPECT_EQ(StoredTerm::append(t.heap(), t_strlist, list, stored), t.memory().top());
        ASSERT_EQ(stored.size(), 1 + 2 + 2 * std::size_t{n});
        EXPECT_EQ(stored[0], 7u);
        EXPECT_EQ(stored[1], 1 + 2 * n);
        EXPECT_EQ(stored[2], n);
        std::uint32_t abcd;
        std::memcpy(&abcd, "abcd", 4);
        for (std::uint32_t i = 0; i < n; ++i) {
            EXPECT_EQ(stored[3 + 2 * i], 4u);
            EXPECT_EQ(stored[4 + 2 * i], abcd);
        }
        std::vector<std::uint32_t> form;
        StoredTerm::append_form(t.heap(), t_strlist, list, form);
        EXPECT_TRUE(std::equal(form.begin(), form.end(), stored.begin() + 1, stored.end()));
    }
    // A list of n words single("abcd"): the size, the count, and each word as its alternative,
    // its text's length and one word, so that around n = 170 the list fills what the plain walk
    // writes at once.
    for (std::uint32_t n : {169u, 170u, 171u, 200u}) {
        SCOPED_TRACE(n);
        TermFixture t;
        std::vector<Value> words;
        for (std::uint32_t i = 0; i < n; ++i) words.push_back(t.single("abcd"));
        const Value list = build_list(t.memory(), words);
        std::vector<std::uint32_t> stored;
        EXPECT_EQ(StoredTerm::append(t.heap(), t_senlist, list, stored), t.memory().top());
        ASSERT_EQ(stored.size(), 2 + 3 * std::size_t{n});
        EXPECT_EQ(stored[0], 1 + 3 * n);
        EXPECT_EQ(stored[1], n);
        std::uint32_t abcd;
        std::memcpy(&abcd, "abcd", 4);
        for (std::uint32_t i = 0; i < n; ++i) {
            EXPECT_EQ(stored[2 + 3 * i], sen::single);
            EXPECT_EQ(stored[3 + 3 * i], 4u);
            EXPECT_EQ(stored[4 + 3 * i], abcd);
        }
        std::vector<std::uint32_t> form;
        StoredTerm::append_form(t.heap(), t_senlist, list, form);
        EXPECT_EQ(form, stored);
    }
    // predicative(... predicative(noun("x"))), d levels: the size, d - 1 alternatives of
    // predicative, noun's, and the text "x" as its length and one word.
    for (int depth : {46, 47, 48, 49, 50, 120}) {
        SCOPED_TRACE(depth);
        TermFixture t;
        const Value text = t.text("x");
        Value term = t.term(synt::noun, {text});
        for (int level = 1; level < depth; ++level) term = t.term(synt::predicative, {term});
        std::vector<std::uint32_t> stored;
        // The outermost compound is the last block made: one word and its argument.
        EXPECT_EQ(StoredTerm::append(t.heap(), t_synt, term, stored), term + 8);
        const auto d = static_cast<std::size_t>(depth);
        ASSERT_EQ(stored.size(), 1 + d + 2);
        EXPECT_EQ(stored[0], d + 2);
        for (std::size_t level = 1; level < d; ++level) EXPECT_EQ(stored[level], synt::predicative);
        EXPECT_EQ(stored[d], synt::noun);
        EXPECT_EQ(stored[d + 1], 1u);
        EXPECT_EQ(stored[d + 2], std::uint32_t{'x'});
    }
    // multi([[... multi([[single("x")]]) ...]]), k times: each level is a compound and two lists
    // of one element, the last part of each, so that single lies 3k + 1 levels down (46 to 52).
    for (int k : {15, 16, 17}) {
        SCOPED_TRACE(k);
        TermFixture t;
        Value term = t.single("x");
        for (int level = 0; level < k; ++level) term = t.term(sen::multi, {t.list({t.list({term})})});
        std::vector<std::uint32_t> stored;
        EXPECT_EQ(StoredTerm::append(t.heap(), t_sen, term, stored), term + 8);
        const auto levels = static_cast<std::size_t>(k);
        ASSERT_EQ(stored.size(), 1 + 3 * levels + 3);
        EXPECT_EQ(stored[0], 3 * levels + 3);
        for (std::size_t level = 0; level < levels; ++level) {
            EXPECT_EQ(stored[1 + 3 * level], sen::multi) << level;
            EXPECT_EQ(stored[2 + 3 * level], 1u) << level;
            EXPECT_EQ(stored[3 + 3 * level], 1u) << level;
        }
        EXPECT_EQ(stored[1 + 3 * levels], sen::single);
        EXPECT_EQ(stored[2 + 3 * levels], 1u);
        EXPECT_EQ(stored[3 + 3 * levels], std::uint32_t{'x'});
        std::vector<std::uint32_t> form;
        StoredTerm::append_form(t.heap(), t_sen, term, form);
        EXPECT_TRUE(std::equal(form.begin(), form.end(), stored.begin(), stored.end()));
        std::size_t at = 0;
        const Value copy = StoredTerm::rebuild(t.memory(), t_sen, stored, at);
        EXPECT_EQ(at, stored.size());
        EXPECT_TRUE(t.equal(t_sen, copy, term));
    }
}

TEST(TermsTest, LongListsAreNotDeep) {
    TermFixture t;
    std::vector<Value> words(max_term_depth + 10, t.text("字"));
    Value list = build_list(t.memory(), words);
    std::vector<std::uint32_t> stored;
    StoredTerm::append(t.heap(), t_strlist, list, stored);
    std::size_t at = 0;
    Value copy = StoredTerm::rebuild(t.memory(), t_strlist, stored, at);
    EXPECT_TRUE(t.equal(t_strlist, copy, list));
    words.back() = t.text("字 ");
    EXPECT_FALSE(t.equal(t_strlist, build_list(t.memory(), words), list));
}

TEST(TermsTest, BuildListEndsInTheGivenTail) {
    TermFixture t;
    Value tail = t.strings({"c"});
    Value a = t.text("a"), b = t.text("b");
    Value list = build_list(t.memory(), std::vector<Value>{a, b}, tail);
    EXPECT_EQ(t.show(t_strlist, list), R"(["a","b","c"])");
    EXPECT_EQ(build_list(t.memory(), {}), nil_value);
}

}  // namespace
}  // namespace talmo
