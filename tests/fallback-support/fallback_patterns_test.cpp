// The phrase-by-phrase patterns through the whole engine over a small dictionary: the existential
// question after a leading 這 or 那, the "first time" frame only where the ordinal stands, and the
// corpus rows whose keys follow a phrase.
#include <string>
#include <vector>

#include "tests/support/engine_fixture.h"

namespace talmo::testing {
namespace {

const char* const kDictionary =
    "這\tnoun\tthis\tcg\n"
    "那\tnoun\tthat\tcg\n"
    "有\tvi\tthere be\tem\n"
    "是\tvi\tbe\tehdlpmO\n"
    "人\tnoun\tperson\tlu\n"
    "學生\tnoun\tstudent\tlu\n"
    "首次\tadj\tfirst\t\n"
    "嗎\tadv\t\t\n"
    "他\tnoun\the\tu\n"
    "到\tprep\tto\n"
    "離\tprep\tfrom\n"
    "考試\tvi\ttake an exam\n"
    "還\tadv\tstill\n"
    "時間\tnoun\ttime\ta\n"
    "作為\tprep\tas\n"
    "不管\tconj\tno matter\n"
    "關係\tnoun\trelation\n"
    "老師\tnoun\tteacher\tu\n"
    "什麼\tadj\twhat\n"
    "事\tnoun\tmatter\tg\n"
    "都\tadv\tall\n"
    "與\tprep\twith\n"
    "書\tnoun\tbook\t\n"
    "在\tprep\tat\n"
    "什麼地方\tconj\twhere\n"
    "多少\tadj\thow many\n";

class FallbackPatterns : public EngineFixture {
protected:
    FallbackPatterns() { dictionary(kDictionary); }

    Value words(std::string_view sentence) {
        std::vector<Value> args{text(sentence), 0, static_cast<Value>('0')};
        EXPECT_TRUE(run("vek_0", args)) << sentence;
        return args[1];
    }
    // The words after the first comma of the sentence, with the facts of the whole sentence.
    Value words_after_comma(std::string_view sentence) {
        std::vector<Value> args{words(sentence), text(","), 0, 0};
        EXPECT_TRUE(run("searchkeystr1_0", args)) << sentence;
        return args[3];
    }
    std::string items(Value word_list) {
        std::vector<Value> args{word_list, 0};
        if (!run("ph_parsing0_0", args)) return "(no items)";
        return show(t_synt_list, args[1]);
    }
};

// 那 有 人 嗎?: "is there anybody?"; the demonstrative in front goes, whichever it is.
TEST_F(FallbackPatterns, ExistentialQuestionAfterADemonstrative) {
    const std::string there =
        R"([sentence4(conjunction(""),adverbial([]),)"
        R"(np2s([phrase(noun_phrase(adjs([],modify("there")),noun("there")),function("subject"))],function("subject")),)"
        R"(vp2s([phrase(vp_pd(advs([]),verbs([verb("是"),adverb("")],"是"),[predicative(np2s([phrase(noun_phrase()"
        R"(adjs([],modify("人")),noun("人")))";
    for (const char* sentence : {"那有人嗎?", "這有人嗎?"}) {
        EXPECT_EQ(items(words(sentence)).substr(0, there.size()), there) << sentence;
    }
}

// 書 在 什麼地方: "where is the book"; 書 是 多少: "how much is the book". A corpus row is tried only
// where the words hold each of its keys, and still fills its template where a key follows the
// noun phrase read first.
TEST_F(FallbackPatterns, CorpusRowsWithAKeyAfterAPhrase) {
    EXPECT_EQ(items(words("書在什麼地方"))
                  .rfind(R"([phrase_list([conjunction("什麼地方"),eng("is"),eng("the"),)", 0),
              0u);
    EXPECT_EQ(items(words("書是多少")).rfind(R"([phrase_list([eng("how much"),eng("is"),)", 0), 0u);
    for (const char* sentence : {"書在這", "書是這"})
        EXPECT_EQ(items(words(sentence)).rfind("[phrase_list(", 0), std::string::npos) << sentence;
}

// 這 是 首次 ...: "it is the first time that"; an ordinal read elsewhere in the sentence does not
// make these words a first time.
TEST_F(FallbackPatterns, FirstTimeOnlyWhereTheOrdinalStands) {
    const std::string first_time = R"(eng("it is the first time that"))";
    EXPECT_EQ(items(words("這是首次學生")).rfind("[" + first_time, 0), 0u);
    EXPECT_EQ(items(words_after_comma("首次,這是學生")).find(first_time), std::string::npos);
}

// 到 / 離 ... 有 and a time: the link word goes by the key 有 and an adverb after the time, so
// neither the opening 到 nor the 還 of the clause before 有 makes the time one still to go.
TEST_F(FallbackPatterns, TimeSpanLinkWordGoesByTheKey) {
    for (const char* sentence : {"到他考試有時間", "離他考試還有時間"}) {
        const std::string read = items(words(sentence));
        EXPECT_NE(read.find(R"(conjunction("from that"))"), std::string::npos) << sentence << ": " << read;
        EXPECT_EQ(read.find(R"(conjunction("to that"))"), std::string::npos) << sentence << ": " << read;
    }
}

// 作為 老師 , 不管 是 什麼 事 都 與 他 有關係: "as a teacher, I must take the responsibility for
// any matter": the subject is 我 whoever the sentence names at its end.
TEST_F(FallbackPatterns, ResponsibilityFrameSpeaksOfI) {
    const std::string read = items(words("作為老師,不管是什麼事都與他有關係"));
    const std::string subject_i =
        R"(np2s([phrase(noun_phrase(adjs([],modify("我")),noun("我")),function("subject"))])";
    EXPECT_NE(read.find(subject_i), std::string::npos) << read;
    EXPECT_EQ(read.find(R"(noun("他"))"), std::string::npos) << read;
}

}  // namespace
}  // namespace talmo::testing
