// The C++ versions that walk a phrase before their rules do, in the engine's own program: where
// an age ends the phrase, the 沒有 that closes a question, the 的 that ends a relative clause or a
// phrase, and an open bracket before the last word. A call
// that a version settles must be one that the rules fail having read no fact; a call it leaves to the rules
// is one whose words could give an answer, and the rules' answer there shows why it had to be left.
#include <string>
#include <vector>

#include "engine/machine/terms.h"
#include "tests/support/engine_fixture.h"

namespace talmo::natives {
namespace bCEP2 {
bool age_at_phrase_end_quick(Machine& m, Value* args, std::uint32_t given);
}  // namespace bCEP2
namespace global {
bool closing_meiyou_0_quick(Machine& m, Value* args, std::uint32_t given);
bool search_end_de_0_quick(Machine& m, Value* args, std::uint32_t given);
}  // namespace global
namespace bCEP0 {
bool search_cls_de_quick(Machine& m, Value* args, std::uint32_t given);
}  // namespace bCEP0
}  // namespace talmo::natives

namespace talmo::testing {
namespace {

struct Case {
    const char* words;
    bool left;           // left to the rules
    const char* answer;  // the rules' outputs, shown one after the other; null where they fail
};

class PhraseWalks : public EngineFixture {
protected:
    PhraseWalks() {
        add(f_is_noun, {text("他"), text("he")});
        add(f_is_noun, {text("二十歲"), text("20 years old")});
    }

    bool read_any() {
        for (int kind = 0; kind < fact_kind_count; ++kind) {
            if (machine().facts().last_read(static_cast<FactKind>(kind)) != 0) return true;
        }
        return false;
    }

    void check(const char* relation, NativeFn version, int outputs, const Case& c) {
        SCOPED_TRACE(std::string(relation) + " " + c.words);
        std::vector<Value> quick(1 + outputs, 0);
        quick[0] = words(c.words);
        machine().forget_quick_call();
        EXPECT_FALSE(version(machine(), quick.data(), 0b1));
        EXPECT_EQ(machine().quick_call_failed(), !c.left);

        machine().facts().reset_stamps();
        std::vector<Value> rules(1 + outputs, 0);
        rules[0] = quick[0];
        const bool found = run(relation, rules);
        EXPECT_EQ(found, c.answer != nullptr);
        if (!c.left) EXPECT_FALSE(read_any());
        if (found && c.answer != nullptr) {
            std::string shown;
            for (int i = 1; i <= outputs; ++i) shown += (i > 1 ? " " : "") + show(t_senlist, rules[i]);
            EXPECT_EQ(shown, c.answer);
        }
    }
};

// Only a plain word ending in 歲 before the first comma can be the age: an ambiguous stretch is
// passed over whatever it holds, and 萬歲 or an age after a comma never reach a fact.
TEST_F(PhraseWalks, AnAgeIsLookedForOnlyInAPlainWordEndingIn歲BeforeAComma) {
    if (reference_build) GTEST_SKIP() << "the reference build keeps the rules only";
    const Case cases[] = {
        {"他 二十歲", true, R"([single("他")] [single("二十歲")])"},
        {"二十歲", true, R"([] [single("二十歲")])"},
        {"他 萬歲", true, nullptr},
        {"{他 很|他很} 二十歲",
         true,
         R"([multi([[single("他"),single("很")],[single("他很")]])] [single("二十歲")])"},
        {"", false, nullptr},
        {"他 很 好", false, nullptr},
        {"他 , 二十歲", false, nullptr},
        {", 二十歲", false, nullptr},
        {"{二十 歲|二十歲} 了", false, nullptr},
        {"歲月 很 長", false, nullptr},
    };
    for (const Case& c : cases) check("age_at_phrase_end", natives::bCEP2::age_at_phrase_end_quick, 2, c);
}

// Only words ending in two plain words, the last 沒有 or 沒, can close on it.
TEST_F(PhraseWalks, AClosing沒有IsLookedForOnlyInTheLastTwoPlainWords) {
    if (reference_build) GTEST_SKIP() << "the reference build keeps the rules only";
    const Case cases[] = {
        {"你 去 沒有", true, R"([single("你"),single("去")])"},
        {"去 沒", true, R"([single("去")])"},
        {"都 沒有", true, nullptr},
        {"", false, nullptr},
        {"沒有", false, nullptr},
        {"你 去", false, nullptr},
        {"沒有 去", false, nullptr},
        {"你 去 沒有 嗎", false, nullptr},
        {"{你 去|你去} 沒有", false, nullptr},
        {"你 去 {沒 有|沒有}", false, nullptr},
    };
    for (const Case& c : cases) check("closing_meiyou_0", natives::global::closing_meiyou_0_quick, 1, c);
}

// Only a plain 的, as a word or after it, can end the clause before a comma stops the walk; after
// the comma only 甚至, a second comma or a verb and 的 lead on. The rules read the word before a 的
// as an adjective or a noun, and a comma before one stops them all the same.
TEST_F(PhraseWalks, AClause的IsLookedForOnlyWhereA的OrWhatLeadsPastACommaComesFirst) {
    if (reference_build) GTEST_SKIP() << "the reference build keeps the rules only";
    const Case cases[] = {
        {"他 的 書", true, R"([single("他")] [single("書")])"},
        {"很 好 的", true, R"([single("很"),single("好")] [])"},
        {"的", true, "[] []"},
        {"{他 很|他很} 好 的",
         true,
         R"([multi([[single("他"),single("很")],[single("他很")]]),single("好")] [])"},
        {"他 , 的 書", true, nullptr},
        {"在 , 去 的", true, nullptr},
        {"", false, nullptr},
        {"他 很 好", false, nullptr},
        {"{他 很|他很} 好", false, nullptr},
        {"他 , 書 很 的", false, nullptr},
        {", 好 , 的", false, nullptr},
    };
    for (const Case& c : cases) check("search_cls_de", natives::bCEP0::search_cls_de_quick, 2, c);
}

// Only a plain 的 can end the phrase: one inside an ambiguous stretch is passed over with it.
TEST_F(PhraseWalks, A的ThatEndsAPhraseIsLookedForOnlyWhereAPlain的Stands) {
    if (reference_build) GTEST_SKIP() << "the reference build keeps the rules only";
    const Case cases[] = {
        {"他 的", true, R"([single("他")] [])"},
        {"的 書", true, nullptr},
        {"", false, nullptr},
        {"他 很 好", false, nullptr},
        {"{他 的|他的} 書", false, nullptr},
    };
    for (const Case& c : cases) check("search_end_de_0", natives::global::search_end_de_0_quick, 2, c);
}

// Words end with an open bracket and one plain word, as the phrase is split at a comma before an
// opening bracket; the C++ version walks to the last two items where the rules take a call each.
TEST_F(PhraseWalks, WordsEndingInAnOpenBracketAndOneWord) {
    const struct {
        const char* words;
        bool ends;
    } cases[] = {
        {"( 他", true},
        {"他 很 好 ( 他", true},
        {"( 他 很", false},
        {"他 (", false},
        {"( {他 很|他很}", false},
        {"(", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words);
        std::vector<Value> args{words(c.words)};
        EXPECT_EQ(run("ends_in_open_bracket", args), c.ends);
    }
}

}  // namespace
}  // namespace talmo::testing
