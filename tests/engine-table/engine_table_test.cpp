// Whole sentences through the exported functions and the starter dictionary: one or two for each
// family of constructions, each with the English that the grammar and the dictionary give it.
//
// The full analysis runs with the 40-second budget of mode 'a', which none of these short
// sentences comes near, so the English does not depend on how busy the machine is; the
// phrase-by-phrase fallback is reached with mode '0', which gives the full analysis no time at all.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "include/talmo.h"
#include "tools/common/codepage.h"

namespace {

struct Case {
    const char* chinese;  // UTF-8, with the ASCII punctuation the engine reads
    const char* english;
};

class EngineTable : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(ce_dicopenno(TALMO_DICTIONARY_DIR), 1); }
    static void TearDownTestSuite() { EXPECT_EQ(ce_diclose0(), 1); }

    // The English as a host gets it: mark, translate, copy, release.
    static std::string translate(std::string_view utf8, char mode = 'a') {
        const talmo::codepage::Big5Conversion big5 = talmo::codepage::utf8_to_big5(utf8);
        EXPECT_TRUE(big5.ok()) << utf8;
        std::int32_t mark = 0;
        const char* result = nullptr;
        dll_mark_gstack(&mark);
        talmoelp(big5.bytes.c_str(), &result, 4096, 1, mode);
        std::string english = result != nullptr ? talmo::codepage::big5_to_utf8(result) : "(none)";
        dll_release_gstack(mark);
        return english;
    }

    static void expect_all(std::initializer_list<Case> cases, char mode = 'a') {
        for (const Case& c : cases) EXPECT_EQ(translate(c.chinese, mode), c.english) << c.chinese;
    }
};

// No article is ever written for a bare noun ("student"), and a final mark gets one blank after it.
TEST_F(EngineTable, StatementsAndTheCopula) {
    expect_all({
        {"我是學生.", "I am student. "},
        {"這是我的朋友.", "This is my friend. "},
        // A title after a pronoun's 的 is no name and title: not "Teacher I".
        {"他是我的老師.", "He is my teacher. "},
        {"這本書是他的.", "This book is his. "},
        // 都 是 after two subjects: "are all" and the plural.
        {"我和他都是學生.", "I and he are all students. "},
        {"一切都很好.", "Everything is all good. "},
        // 土壤 is one word, not 土 "soil" and 壤 "soil" apart.
        {"這個土壤很好.", "This soil is very good. "},
    });
}

TEST_F(EngineTable, Questions) {
    expect_all({
        // 嗎 turns the statement into a question with "do".
        {"你喜歡喝茶嗎?", "Do you like to drink tea? "},
        {"他們在吃飯嗎?", "Are they having a meal? "},
        // A-not-A, with 是 and with another verb.
        {"你是不是學生?", "Are you student? "},
        {"他去不去學校?", "Does he go to school? "},
        // A choice with 還是, between objects and between predicatives.
        {"你要茶還是咖啡?", "Do you want tea or coffee? "},
        {"他是老師還是學生?", "Is he teacher or student? "},
        // Question words.
        {"誰買了這本書?", "Who has bought this book? "},
        {"這是什麼?", "What is this? "},
        {"你喜歡什麼?", "What do you like? "},
        {"學校在哪裡?", "Where is school? "},
        {"你叫什麼名字?", "What is your name? "},
        {"他明天要去北京嗎?", "Will he go to Beijing tomorrow? "},
        // An interjection before a comma keeps its English, so no comma is left to open the line.
        {"噢,真的嗎?", "Oh, really? "},
    });
}

TEST_F(EngineTable, Negation) {
    expect_all({
        {"他不是老師.", "He is not teacher. "},
        {"他沒有來.", "He has not come. "},
        {"我沒去過北京.", "I have not gone to Beijing. "},
        {"他說他不來.", "He says that he does not come. "},
    });
}

TEST_F(EngineTable, AspectParticles) {
    expect_all({
        {"他吃了三個蘋果.", "He has eaten 3 apples. "},
        {"我去過北京.", "I have gone to Beijing. "},
        {"他穿著紅衣服.", "He wears red clothes. "},
        {"他正在唱歌.", "He is singing. "},
        {"我已經吃飯了.", "I have had a meal. "},
        // A past time word puts the verb into the past.
        {"我昨天在學校看見他.", "I saw him yesterday at school. "},
    });
}

TEST_F(EngineTable, DisposalAndPassive) {
    expect_all({
        {"他把門開了.", "He has opened door. "},
        // The object of 把 stands before the place.
        {"我把書放在桌子上.", "I put book on table. "},
        {"蘋果被他吃了.", "Apple is eaten by him. "},
        {"他被老師打了.", "He is hit by teacher. "},
    });
}

TEST_F(EngineTable, Comparisons) {
    expect_all({
        // 比 is the preposition "than" and the adjective takes -er.
        {"他比我高.", "He is taller than me. "},
        {"他沒有我高.", "He is not as tall as me. "},
    });
}

TEST_F(EngineTable, AttributesAndRelativeClauses) {
    expect_all({
        // A relative clause first among the attributes brings " the".
        {"我買的書很好.", "The book that I buy is very good. "},
        // A verb whose meaning the head noun picks agrees with the clause's own subject.
        {"他買的書很好.", "The book that he buys is very good. "},
        {"我喜歡她喝的茶.", "I like the tea that she drinks. "},
        {"他們吃的飯很好吃.", "The meal that they eat is very delicious. "},
        {"你喜歡老師買的書嗎?", "Do you like the book that teacher buys? "},
        // This and that follow the number of the head's English, and so does the verb.
        {"這句話很好.", "These words are very good. "},
        {"我喜歡那件衣服.", "I like those clothes. "},
        {"我的衣服很漂亮.", "My clothes are very beautiful. "},
        {"這些錢是他的.", "This money is his. "},
        // 的話 before a predicate of 話 is 的 and the noun: no condition without a main clause.
        {"他的話很對.", "His words are very right. "},
        {"如果你去的話,我也去.", "If you go , I also go. "},
        {"他買了一本新書.", "He has bought a new book. "},
        {"他的車(紅的)很新.", "His car ( is red ) is very new. "},
        // The article of 一個 or 個 takes the sound of the English that really follows it, here
        // another attribute's or a compound noun's.
        {"她丈夫是個優秀的廚師.", "Her husband is an excellent cook. "},
        {"他送她一個洋娃娃.", "He gives her a doll. "},
    });
}

TEST_F(EngineTable, NumbersAndMeasureWords) {
    expect_all({
        {"我有三本書.", "I have 3 books. "},
        {"她有兩個孩子.", "She has two children. "},
        {"我有三十五塊錢.", "I have 35 yuan. "},
        {"他三點來.", "He comes at 3 o'clock. "},
        // Without an end mark the English gets none.
        {"五本書", "5 books "},
        // 36 ． 5℃ is one decimal temperature, which keeps its signs.
        {"今天氣溫36．5℃.", "Today temperature 36．5℃. "},
    });
}

TEST_F(EngineTable, TimeAndPlace) {
    expect_all({
        // A time word of the present moves after the verb phrase.
        {"我們今天去公園.", "We go to park today. "},
        {"他在家看電視.", "He watches television at home. "},
        {"王先生在台北工作.", "Mr. Wang works in Taipei. "},
    });
}

TEST_F(EngineTable, Complements) {
    expect_all({
        // Degree.
        {"他跑得很快.", "He runs very quickly. "},
        // Result.
        {"他寫完了信.", "He has finished writing letter. "},
        // Direction.
        {"他拿出一本書.", "He takes out a book. "},
        {"他走過來.", "He comes over. "},
        {"他走進房間.", "He walks into room. "},
    });
}

TEST_F(EngineTable, SerialVerbsAndCoordination) {
    expect_all({
        // The second verb phrase gives the purpose.
        {"他去商店買衣服.", "He goes to shop to buy clothes. "},
        {"他喜歡唱歌和跳舞.", "He likes to sing and dance. "},
        {"我買了書^筆和紙.", "I have bought book, pen and paper. "},
        {"他們一起走了.", "They have gone together. "},
    });
}

TEST_F(EngineTable, ClauseLinks) {
    expect_all({
        {"雖然他很忙,但是他每天來.", "Although he is very busy, he comes every day. "},
        // The comma stays where the clause ends, with the blank that comes before it.
        {"如果你來,我就很高興.", "If you come , I am then happy. "},
        {"我知道他是學生.", "I know that he is student. "},
        // The where-clause's "have" agrees with its subject.
        {"我不知道他在哪裡.", "I do not know where he has been. "},
    });
}

TEST_F(EngineTable, QuotesAndNames) {
    expect_all({
        {"他喜歡\"紅樓夢\".", "He likes \"Dream of the Red Chamber\". "},
        {"張老師在北京工作.", "Teacher Zhang works in Beijing. "},
        // A surname of two characters keeps both before the given name.
        {"我認識司馬炎.", "I know Sima Yan. "},
        {"諸葛明來了.", "Zhuge Ming has come. "},
        {"請坐.", "Sit down. "},
    });
}

// With no time for the full analysis the sentence is read phrase by phrase, and the next one
// still gets the full analysis.
TEST_F(EngineTable, TheFallbackAndTheNextSentence) {
    expect_all(
        {
            {"我是學生.", "I am student. "},
            {"他去商店買衣服.", "He goes to shop to buy clothes. "},
            {"他喜歡\"紅樓夢\".", "He likes \"Dream of the Red Chamber\". "},
        },
        '0');
    EXPECT_EQ(translate("他把門開了."), "He has opened door. ");
}

}  // namespace
