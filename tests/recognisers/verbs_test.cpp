// The verb, preposition and conjunction recognisers.
#include <algorithm>

#include "tests/recognisers/recogniser_fixture.h"

namespace talmo::testing {
namespace {

TEST_F(RecogniserTest, VerbRefusalsAndReadings) {
    lexicon(R"(
        推廣 vt promote
        證書 n certificate
        並 vt combine
        入 vi enter
        書 n book
        夠 vi suffice
        不夠 vi fall_short
        看 vt look
        了 void done
        來 vi come
        幫助 vt help
        協助 vt assist
        他 n he
        起 vi rise
        上 vi board
        車 n car m
        門 n door
    )");
    const Reading cases[] = {
        {"推廣 證書", {}},
        {"推廣 書", {"推廣 | 書"}},
        {"並 入", {"並 | 入"}},
        {"並 書", {}},
        {"並", {}},
        {"夠 不夠", {}},
        {"夠 不夠 嗎", {"夠 | 不夠 嗎"}},
        // Before 了 the verb is read first with the 了 kept, then by the general rule.
        {"看 了", {"看 | 了", "看 | 了"}},
        {"看 一 看 書", {"看 | 書", "看 | 一 看 書"}},
        {"來 幫助 他", {"幫助 | 他", "來 | 幫助 他"}},
        {"來 看 他", {"來 | 看 他"}},
        {"看 起 書", {"看 | 書", "看 | 起 書"}},
        // 起 at a phrase end is vetoed by the general rule.
        {"起", {}},
        {"上 車", {"上 | 車"}},
        {"上 門", {}},
        {"“ 看 ”", {}},
    };
    for (const Reading& c : cases) EXPECT_EQ(answers("verbs_read", c.words), c.answers) << c.words;
}

TEST_F(RecogniserTest, VerbQuestionsAndAddedWords) {
    lexicon(R"(
        去 vi go
        找 vt look_for
        找到 vt find
        到 vi arrive
        跑 vi run B
    )");
    EXPECT_EQ(answers("verbs_read", "去 不 去"), (Strings{"去 | 不 去"}));
    question();
    // A-not-A questions commit to their one reading.
    EXPECT_EQ(answers("verbs_read", "去 不 去"), (Strings{"去"}));
    EXPECT_EQ(answers("verbs_read", "找 到 沒 找到"), (Strings{"找到"}));

    EXPECT_EQ(answers("verbs_read", "\" 跑 \" 了"), (Strings{"\"跑\" | 了"}));
    EXPECT_EQ(facts_of(f_vi).back(), R"(vi("\"跑\""))");
    EXPECT_EQ(facts_of(f_is_verb).back(), R"(is_verb("\"跑\"","run"))");
    EXPECT_EQ(facts_of(f_vi_property0).back(), R"(vi_property0("\"跑\"","B"))");

    // 一起 at a phrase end is "be together", also without a dictionary verb.
    EXPECT_EQ(answers("verbs_read", "一起 去"), Strings{});
    EXPECT_EQ(answers("verbs_read", "一起"), (Strings{"一起"}));
    EXPECT_EQ(facts_of(f_is_verb).back(), R"(is_verb("一起","be together"))");
    EXPECT_EQ(facts_of(f_vi_property0).back(), R"(vi_property0("一起","Be"))");

    // Read again and again, the added words keep their readings: each fact went in once.
    const Strings again = answers("verbs_read", "一起");
    EXPECT_EQ(answers("verbs_read", "一起"), again);
    EXPECT_EQ(answers("verbs_read", "\" 跑 \" 了"), (Strings{"\"跑\" | 了"}));
    for (FactKind kind : {f_vi, f_is_verb, f_vi_property0}) {
        Strings added = facts_of(kind);
        std::sort(added.begin(), added.end());
        EXPECT_EQ(std::adjacent_find(added.begin(), added.end()), added.end()) << added.size();
    }
}

TEST_F(RecogniserTest, PrepositionsAndConjunctions) {
    lexicon(R"(
        經過 prep through
        經過 vt pass
        了 void done
        三年 n three_years
        在 prep at
        在 prep in
        家 n home
        一 conj firstly
        一是 conj firstly
        是 vi be
        除 conj besides
        此 n this
        後 prep after
    )");
    const Reading prepositions[] = {
        {"經過 了 三年", {}},
        {"經過 了", {"經過 | 了"}},
        {"經過 了 ,", {"經過 | 了 ,"}},
        // One answer per preposition reading.
        {"在 家", {"在 | 家", "在 | 家"}},
        {"", {}},
    };
    for (const Reading& c : prepositions) EXPECT_EQ(answers("prepositions", c.words), c.answers) << c.words;

    const Reading conjunctions[] = {
        {"一 是", {}},
        {"[一 是|一是]", {"一 | 是", "一是"}},
        {"除 此 後", {}},
        {"除 此", {"除 | 此"}},
    };
    for (const Reading& c : conjunctions) EXPECT_EQ(answers("conjunctions", c.words), c.answers) << c.words;
}

}  // namespace
}  // namespace talmo::testing
