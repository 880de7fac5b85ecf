// The time phrases of the sentence-head adverbial through the whole engine over a small
// dictionary: what they add to the facts when the parser tries the same words again and again.
#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/engine_fixture.h"

namespace talmo::testing {
namespace {

const char* const kDictionary =
    "電影\tnoun\tmovie\n"
    "他\tnoun\the\n"
    "來\tvi\tcome\n";

class TimeWords : public EngineFixture {
protected:
    TimeWords() { dictionary(kDictionary); }
};

// A noun before 時 is "at the time of" the noun, and 時候 is "time" for the rest of the sentence.
// The parser tries these words again for every reading of what stands before them; the reading
// of 時候 goes in at the first try only, since a copy at each later one would be a change of the
// nouns that puts every remembered call which read them out of date.
TEST_F(TimeWords, ANounBefore時AddsTheReadingOf時候OnceHoweverOftenItIsTried) {
    std::vector<Value> lexical{text("電影時他來"), 0, static_cast<Value>('b')};
    ASSERT_TRUE(run("vek_0", lexical));
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        std::vector<Value> args{0, 0, 0, text("adverbial"), text("predicator"), lexical[1], 0};
        ASSERT_TRUE(run("get_adv", args));
        EXPECT_EQ(show(t_senlist, args[6]), R"([single("他"),single("來")])");
    }
    const std::vector<std::string> nouns = facts(f_is_noun);
    EXPECT_EQ(std::count(nouns.begin(), nouns.end(), R"(is_noun("時候","time"))"), 1);
}

}  // namespace
}  // namespace talmo::testing
