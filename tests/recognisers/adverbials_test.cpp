// Prepositions of a kind, the tests around prepositional and date adverbials, and the
// prepositional and time phrases before a verb phrase.
#include "tests/recognisers/recogniser_fixture.h"

namespace talmo::testing {
namespace {

// The head fills both the modify slot and the noun slot, as bare_np in frame.cpp builds it, so a
// change to that term has to be made here too.
std::string np(const std::string& head, const std::string& role) {
    return "phrase(noun_phrase(adjs([],modify(\"" + head + "\")),noun(\"" + head + "\")),function(\"" + role +
           "\"))";
}
std::string objects(const std::string& noun_phrase) {
    return "np2s([" + noun_phrase + "],function(\"Preposition Object\"))";
}
// Both prepositions are printed even when one is absent; the absent one is the empty string, so 三天
// 後 has "" before its object and 後 after it.
std::string adv_p(const std::string& open, const std::string& object, const std::string& close) {
    return "adv_p(preposition(\"" + open + "\")," + object + ",preposition(\"" + close + "\"))";
}

TEST_F(RecogniserTest, PrepositionsOfAKind) {
    lexicon(R"(
        在 prep at a
        於 prep at ca
        後 prep after cd
        書 n book
    )");
    // An answer is the word and the words left, joined by a bar that is dropped when nothing is
    // left. The letters in the lexicon decide: 於, with c and a, passes as suf1 but not as suf or
    // adv, while 後, with c and d, passes as both suf and suf1.
    struct Case {
        const char* kind;
        const char* words;
        Strings answers;
    } cases[] = {
        {"adj", "在 書", {}},
        {"adv", "在 書", {"在 | 書"}},
        {"adv", "於 書", {}},
        {"adv", "後", {}},
        {"adj", "後", {}},
        {"suf", "後", {"後"}},
        {"suf1", "後", {"後"}},
        {"suf1", "於", {"於"}},
        {"suf", "於", {}},
        {"other", "在 書", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(answers("typed_prepositions", c.kind, c.words), c.answers) << c.kind << " on " << c.words;
    }

    lexicon("中 prep in");
    // A leading preposition is the only answer. The empty word ∅ comes where none leads, with the
    // words untouched, so an empty list gives ∅ instead of failing.
    EXPECT_EQ(answers("closing_words", "中 書"), (Strings{"中 | 書"}));
    EXPECT_EQ(answers("closing_words", "後 中"), (Strings{"後 | 中"}));
    EXPECT_EQ(answers("closing_words", "書"), (Strings{"∅ | 書"}));
    EXPECT_EQ(answers("closing_words", ""), (Strings{"∅"}));
}

TEST_F(RecogniserTest, PrepositionalAttributesRefusedByTheWordsAfter) {
    lexicon(R"(
        公司 n company
        去 vi go
        北京 n Beijing l
        首都 n capital
        工廠 n factory m
        書 n book
        來 vi come
        很 adv very
        非常 adv extremely K
        好 adj good
        網 n net
        新聞 n news
    )");
    // Several rows are near pairs. 對 我們 before 公司 的 is refused, but the closing word 後 lifts the
    // refusal; 以 北京 before 為 首都 is refused, but not when 為 is the last word. 從 before 來 accepts
    // 工廠, which has the letter m, and refuses 書.
    struct Case {
        const char* prep;
        const char* closing;
        const char* head;
        const char* after;
        bool accepted;
    } cases[] = {
        {"對", "", "我們", "公司 的", false},
        {"對", "", "我們", "去", true},
        {"對", "後", "我們", "公司 的", true},
        {"因為", "", "書", "好", false},
        {"給", "", "書", ", 去", false},
        {"以", "", "北京", "書", false},
        {"以", "", "北京", "為 首都", false},
        {"以", "", "北京", "為", true},
        {"從", "", "工廠", "來", true},
        {"從", "", "書", "來", false},
        {"", "上", "網", "新聞", false},
        {"", "上", "網", "新聞 書", true},
        {"", "", "書", "很 好", false},
        {"", "", "書", "很 好 書", true},
        {"", "", "書", "非常 好", true},
    };
    for (const Case& c : cases) {
        std::vector<Value> args{text(c.prep), text(c.closing), text(c.head), words(c.after)};
        EXPECT_EQ(run("prep_adj_constraint_0", args), c.accepted)
            << c.prep << " " << c.head << " " << c.closing << " before " << c.after;
    }
}

TEST_F(RecogniserTest, WordsAfterADateOrAnAdverbial) {
    lexicon(R"(
        去 vi go
        很 adv very
        能 aux can
        書 n book
        函 n letter
        生產 vt produce
    )");
    // 書 and 函 are both plain nouns in this lexicon, yet only 書 is accepted, so being a noun is not
    // enough. The adverb 很 and the auxiliary 能 in front do not hide the verb behind them.
    struct Case {
        const char* test;
        const char* after;
        bool accepted;
    } cases[] = {
        {"adv_date_constraint_0", "", true},
        {"adv_date_constraint_0", "去", false},
        {"adv_date_constraint_0", "很 能 去", false},
        {"adv_date_constraint_0", "書", true},
        {"adv_date_constraint_0", "函", false},
        {"adv_constraint0_0", "生產 的", false},
        {"adv_constraint0_0", "很 生產 之", false},
        {"adv_constraint0_0", "生產 書", true},
    };
    for (const Case& c : cases) EXPECT_EQ(holds(c.test, c.after), c.accepted) << c.test << " on " << c.after;
}

class AdverbialPhraseTest : public RecogniserTest {
protected:
    // Every answer as "phrase | rest".
    Strings phrases(const char* input) {
        std::vector<Value> args{words(input), 0, 0};
        // Finding no phrase is no failure: the relation then succeeds with two empty lists, which
        // the checks against an empty Strings need.
        EXPECT_TRUE(run("adverbial_phrases", args));
        Strings out;
        // The lists are walked in step and only the end of the first is tested. Their lengths
        // agree because both are gathered from the same call on the same words.
        for (Value p = args[1], r = args[2]; heap.alternative(p) == alt_cons;
             p = heap.argument(p, 1), r = heap.argument(r, 1)) {
            out.push_back(show_synt(heap.argument(p, 0)) + " | " + show_words(heap.argument(r, 0)));
        }
        return out;
    }
};

TEST_F(AdverbialPhraseTest, PrepositionAndObject) {
    lexicon(R"(
        對 prep towards
        問題 n problem
        去 vi go
    )");
    // The first reading keeps the object's own role, the general one the preposition's.
    EXPECT_EQ(phrases("對 問題 去"),
              (Strings{adv_p("對", objects(np("問題", "object")), "") + " | 去",
                       adv_p("對", objects(np("問題", "Preposition Object")), "") + " | 去"}));
}

TEST_F(AdverbialPhraseTest, FramesAroundNounPhrases) {
    lexicon(R"(
        在 prep at
        中 prep in d
        會議 n meeting
        時間 n time
        是 vi be
        好 adj good
    )");
    const std::string meeting = objects(np("會議", "Preposition Object"));
    // Answers are compared whole and in order, and a phrase reached in two ways is listed twice.
    // The last reading leaves 中 unread, as the small handle_prep_0 offers an empty closing word
    // after 中.
    EXPECT_EQ(phrases("在 會議 中 好"),
              (Strings{adv_p("在", meeting, "中") + " | 好",
                       adv_p("在", meeting, "中") + " | 好",
                       adv_p("在", meeting, "") + " | 中 好"}));
    // A comma ends the stretch in which the closing word is looked for.
    EXPECT_EQ(phrases("在 , 會議 中"), Strings{});

    // 在 and a time before 是: the 是 begins what follows.
    const std::string time = objects(np("時間", "Preposition Object"));
    EXPECT_EQ(phrases("在 時間 是 好"),
              (Strings{adv_p("在", time, "") + " | 是 好", adv_p("在", time, "") + " | 是 好"}));
    EXPECT_EQ(phrases("在 會議 是 好"), (Strings{adv_p("在", meeting, "") + " | 是 好"}));
}

TEST_F(AdverbialPhraseTest, TimePhrasesAndPostpositions) {
    lexicon(R"(
        在 prep at
        時 prep when
        家 n home
        做 vt do
        三天 n three_days
        後 prep after d
        禁區 n restricted_area
        去 vi go
    )");
    const std::string at_home = adv_p("在", objects(np("家", "Preposition Object")), "") + " | 時 做";
    EXPECT_EQ(phrases("在 家 時 做"), (Strings{at_home}));
    // These are the lexicon's own nouns, with the underscores of the glosses turned to spaces:
    // reading the statement records no noun. The check has to come before the question below,
    // which adds 時候.
    EXPECT_EQ(facts_of(f_is_noun),
              (Strings{R"(is_noun("家","home"))",
                       R"(is_noun("三天","three days"))",
                       R"(is_noun("禁區","restricted area"))"}));

    // In a question, the time of being at home, with the noun 時候 "time" recorded.
    question();
    // The phrase reads as 家 的 時候, although neither 的 nor 時候 is among the input words: the home
    // becomes an attribute of the recorded noun.
    const std::string time_of_home =
        "phrase(noun_phrase(adjs([adj_ph(" + objects(np("家", "Preposition Object")) +
        ",preposition(\"的\"))],modify(\"時候\")),noun(\"時候\")),function(\"Preposition Object\"))";
    EXPECT_EQ(phrases("在 家 時 做"), (Strings{at_home, adv_p("在", objects(time_of_home), "") + " | 做"}));
    EXPECT_EQ(facts_of(f_is_noun).back(), R"(is_noun("時候","time"))");

    EXPECT_EQ(phrases("三天 後 去"),
              (Strings{adv_p("", objects(np("三天", "Preposition Object")), "後") + " | 去"}));
    // Only the first closing word that reads is judged by the meaning test.
    EXPECT_EQ(phrases("禁區 後 去"), Strings{});
}

TEST_F(AdverbialPhraseTest, WithoutFrame) {
    lexicon(R"(
        不必 aux need_not
        等 vt wait
        他 n he
        就 adv then
        走 vi leave
    )");
    const std::string vp =
        R"(phrase(vp0(advs([]),verbs([verb("等")],"等"),noun("他")),function("predicator")))";
    // The English word "without" takes the place of 不必 in the preposition slot. 就 is used up by
    // the frame, so only 走 is left; when 就 走 is missing, as in the next check, nothing is read.
    EXPECT_EQ(
        phrases("不必 等 他 就 走"),
        (Strings{adv_p("without", objects("participle_np(" + vp + ",function(\"Preposition Object\"))"), "") +
                 " | 走"}));
    EXPECT_EQ(phrases("不必 等 他"), Strings{});
    EXPECT_EQ(phrases(""), Strings{});
}

}  // namespace
}  // namespace talmo::testing
