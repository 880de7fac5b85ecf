// The first special sequences: courtesies, re-segmentations, names with a title or a middle dot,
// fixed splits, year spans, attributive pairs, adverbs in 地, verb compounds, surnames with 某,
// offices and verbs read as nouns. A word that no rule takes becomes an item of its own.
#include <algorithm>

#include "tests/formation/formation_fixture.h"

namespace talmo::testing {
namespace {

using FirstSequences = FormationTest;

// A courtesy ends the sentence or stands before a comma: 不 謝 alone becomes 不謝, while 不 謝 你 stays
// three items. The longer forms with 請 or 您 swallow the whole phrase and leave only their first
// word, whose noun_property record then carries "you are welcome".
TEST_F(FirstSequences, Courtesies) {
    // A noun line makes the fixture store a noun_property record as well as is_noun, and that
    // record is what the courtesy replaces. With the empty dictionary of the later 請 case there is
    // nothing to replace, so only 不必 客氣 joins and the count is 3 instead of 1.
    const char* please = "請\tnoun\tplease\n";
    // The values are name, dictionary, words, expected items, expected count and facts. The count
    // is checked apart from the items because the two can differ, and an empty fact list checks no
    // facts at all.
    const Case cases[] = {
        {"不 謝 at the end", "", {"不", "謝"}, {"不謝"}, 1, {R"(is_noun("不謝","you are welcome"))"}},
        {"不必 客氣 before a comma",
         "",
         {"不必", "客氣", ",", "好"},
         {"不必客氣", ",", "好"},
         3,
         {R"(is_noun("不必客氣","you are welcome"))"}},
        {"不 謝 before another word", "", {"不", "謝", "你"}, {"不", "謝", "你"}, 3, {}},
        {"請 你 不必 客氣: one item",
         please,
         {"請", "你", "不必", "客氣"},
         {"請"},
         1,
         {R"(noun_property("請","you are welcome","gk","","","","",[]))"}},
        {"請 without a meaning record to replace: 不必 客氣 at the end still",
         "",
         {"請", "你", "不必", "客氣"},
         {"請", "你", "不必客氣"},
         3,
         {}},
        {"您 不必 客氣",
         "您\tnoun\tyou\n",
         {"您", "不必", "客氣"},
         {"您"},
         1,
         {R"(noun_property("您","you are welcome","gk","","","","",[]))"}},
    };
    // check reports with EXPECT and names the case, so one wrong case does not hide the ones after
    // it.
    for (const Case& c : cases) check(c);
}

// The replaced record goes to the end, behind a second record of the word.
TEST_F(FirstSequences, CourtesyReplacesTheFirstRecordOnly) {
    // Two noun lines give 你 two noun_property records, "you" first. Replacing one and adding at
    // the end must leave "thou" and then the courtesy.
    dictionary("你\tnoun\tyou\n你\tnoun\tthou\n");
    Formed formed = form({"你", "不必", "客氣"});
    ASSERT_TRUE(formed.ok);
    EXPECT_EQ(formed.items, singles({"你"}));
    // The whole list is compared in store order, so this proves the place of the new record and
    // not just its presence.
    EXPECT_EQ(facts(f_noun_property),
              (std::vector<std::string>{R"(noun_property("你","thou","","","","","",[]))",
                                        R"(noun_property("你","you are welcome","gk","","","","",[]))"}));
}

// When the words after the courtesy fail, the replacement is not retried on the record it has
// just put in: the call ends, and only one record was replaced.
TEST_F(FirstSequences, FailedRestAfterACourtesyEnds) {
    // "please" is the record to be replaced and "invite" the one that a wrong retry would take
    // next. Such a retry would leave two courtesy records and no "invite".
    dictionary("請\tnoun\tplease\n請\tnoun\tinvite\n");
    // The comma lets the courtesy match, and "#" then makes the words after it fail, so the
    // failure comes only once the record has been replaced.
    Formed formed = form({"請", "你", "不必", "客氣", ",", "#"});
    EXPECT_FALSE(formed.ok);
    // Changes to the store outlive the failed call, which is why the number of replacements can
    // still be read from it here.
    EXPECT_EQ(facts(f_noun_property),
              (std::vector<std::string>{R"(noun_property("請","invite","","","","","",[]))",
                                        R"(noun_property("請","you are welcome","gk","","","","",[]))"}));
}

// The same check for the form that starts at the pronoun: the replaced record belongs to 你 itself,
// with no 請 before it.
TEST_F(FirstSequences, FailedRestAfterAPronounCourtesyEnds) {
    dictionary("你\tnoun\tyou\n你\tnoun\tthou\n");
    Formed formed = form({"你", "不必", "客氣", ",", "#"});
    EXPECT_FALSE(formed.ok);
    EXPECT_EQ(facts(f_noun_property),
              (std::vector<std::string>{R"(noun_property("你","thou","","","","","",[]))",
                                        R"(noun_property("你","you are welcome","gk","","","","",[]))"}));
}

// Characters move across word borders only when the next word calls for it, so several cases come
// in pairs: 和 平等 問題 becomes 和平 等 問題, but 和 平等 at the end stays as it was.
TEST_F(FirstSequences, Resegmentations) {
    // The count often tells what the items cannot. 把 手 放 and 把 手 書 both keep their words, yet the
    // first counts 2 and the second 3, one for each word, so only the count shows that a rule took
    // the first. Likewise ( 十一 ) counts 1 and turns into digits, while ( 二 ) keeps its character
    // and counts 3.
    const Case cases[] = {
        {"和 平等 問題",
         "",
         {"和", "平等", "問題"},
         {"和平", "等", "問題"},
         2,
         {R"(is_noun("和平","peace"))", R"(noun_property0("等","jd"))"}},
        {"和 平等 at the end", "", {"和", "平等"}, {"和", "平等"}, 2, {}},
        {"買進 口 貨",
         "",
         {"買進", "口", "貨"},
         {"買", "進口", "貨"},
         2,
         {R"(is_verb("買","buy"))", R"(vt_property0("進口",""))"}},
        {"買進 口 at the end", "", {"買進", "口"}, {"買進", "口"}, 2, {}},
        {"地 方才 有", "", {"地", "方才", "有"}, {"地方", "才", "有"}, 2, {R"(is_adverb("才","just."))"}},
        {"一排 紙 部分",
         "",
         {"一排", "紙", "部分"},
         {"一", "排紙部分"},
         1,
         {R"(is_noun("排紙部分","sheet discharge portion"))"}},
        {"一 定能", "", {"一", "定能", "來"}, {"一定", "能", "來"}, 2, {R"(is_adverb("一定","surely"))"}},
        {"把 手 before a transitive verb", "放\tvt\tput\n", {"把", "手", "放"}, {"把", "手", "放"}, 2, {}},
        {"把 手 before a noun", "書\tnoun\tbook\n", {"把", "手", "書"}, {"把", "手", "書"}, 3, {}},
        {"(十一)", "", {"(", "十一", ")"}, {"(", "11", ")"}, 1, {}},
        {"(一)", "", {"(", "一", ")"}, {"(", "1", ")"}, 1, {}},
        {"(二) stays", "", {"(", "二", ")"}, {"(", "二", ")"}, 3, {}},
        {"有所 before a place",
         "大學\tnoun\tuniversity\tm\n",
         {"有所", "大學"},
         {"有", "一所", "大學"},
         2,
         {R"(is_adjective("一所","a"))"}},
        {"才能 參加", "", {"才能", "參加"}, {"才", "能", "參加"}, 2, {R"(is_adverb("才",""))"}},
        {"最 好 還 是 別 before a verb",
         "去\tvi\tgo\n",
         {"最", "好", "還", "是", "別", "去"},
         {"最好不", "去"},
         2,
         {R"(is_auxiliary("最好不","had better not"))"}},
        {"最 好 還 是 不 at the end",
         "",
         {"最", "好", "還", "是", "不"},
         {"最", "好", "還", "是", "不"},
         5,
         {}},
        {"在場 上", "", {"在場", "上"}, {"在", "場", "上"}, 2, {R"(is_preposition("在","in"))"}},
        {"只 是 會", "", {"只", "是", "會"}, {"只是", "會"}, 1, {R"(is_auxiliary("會","will"))"}},
        {"我國 家", "", {"我國", "家"}, {"我", "國家"}, 1, {R"(is_adjective("國家","national"))"}},
        {"有空 before a noun",
         "房間\tnoun\troom\n",
         {"有空", "房間"},
         {"有", "空", "房間"},
         2,
         {R"(vt("有"))", R"(is_adjective("空","empty"))"}},
        {"個中 國", "", {"個中", "國"}, {"個", "中國"}, 1, {R"(noun_property0("中國","lumM"))"}},
        {"應當 事 人",
         "",
         {"應當", "事", "人"},
         {"應", "當事人"},
         1,
         {R"(is_noun("當事人","involved party"))"}},
        {"來 自發 展 中國 家",
         "",
         {"來", "自發", "展", "中國", "家"},
         {"來自", "發展中國家"},
         1,
         {R"(vt_property0("來自","Gm"))", R"(is_noun("發展中國家","developing country"))"}},
    };
    for (const Case& c : cases) check(c);
}

// Facts of the fixed splits go in front of the word's own.
TEST_F(FirstSequences, SplitFactsComeFirst) {
    // The dictionary's "one" is stored before form runs. A split that added its fact at the end
    // would therefore leave "one" first, and the comparison below would fail.
    dictionary("一\tadj\tone\n");
    Formed formed = form({"一排", "紙", "部分"});
    ASSERT_TRUE(formed.ok);
    EXPECT_EQ(facts(f_is_adjective),
              (std::vector<std::string>{R"(is_adjective("一","a"))", R"(is_adjective("一","one"))"}));
}

// Two spellings of a foreign name are expected. Syllables that run together give 阿布 and A-Bu,
// while syllables kept apart give 的 布 赫 and De Bu He, with spaces in both languages. A hyphen
// between name and syllables is also written as a dot in the result.
TEST_F(FirstSequences, NamesWithTitlesAndDots) {
    // The name parts 王, 史密斯 and 約翰 are nouns with the letters un, and 經理 has o. The single
    // syllables are void words whose English reading is the piece that goes into the translated
    // name.
    const char* names =
        "王\tnoun\tWang\tun\n"
        "經理\tnoun\tmanager\to\n"
        "書\tnoun\tbook\n"
        "史密斯\tnoun\tSmith\tun\n"
        "約翰\tnoun\tJohn\tun\n"
        "阿\tvoid\tA\n"
        "布\tvoid\tBu\n"
        "杜\tvoid\tDu\n"
        "拉\tvoid\tLa\n"
        "的\tvoid\tDe\n"
        "約\tvoid\tYue\n"
        "翰\tvoid\tHan\n";
    // These variants differ only in what else 赫 can be: a verb, a preposition or nothing. As a
    // verb in fifth place it is left out of the name, which then ends after 拉, and becomes an item
    // of its own.
    std::string verb_fifth = std::string(names) + "赫\tvoid\tHe\n赫\tvt\tscare\n";
    // As a preposition in third place 赫 still joins the name, but the letters recorded are Nuln,
    // where 史密斯·阿布杜 gets lund.
    std::string prep_third = std::string(names) + "赫\tvoid\tHe\n赫\tprep\tat\n";
    // The cases take c_str() pointers into these strings, so they are named locals that live until
    // the loop is done.
    std::string plain_he = std::string(names) + "赫\tvoid\tHe\n";
    const Case cases[] = {
        {"name before a title",
         names,
         {"王", "經理", "書"},
         {"王經理", "書"},
         2,
         {R"(is_noun("王經理","manager Wang"))", R"(noun_property0("王經理","nlu"))"}},
        {"name and title at the end", names, {"王", "經理"}, {"王", "經理"}, 2, {}},
        {"five syllables",
         plain_he.c_str(),
         {"史密斯", "·", "阿", "布", "杜", "拉", "赫"},
         {"史密斯·阿布杜拉赫"},
         1,
         {R"(is_noun("史密斯·阿布杜拉赫","Smith·A-Bu-Du-La-He"))",
          R"(noun_property0("史密斯·阿布杜拉赫","lund"))"}},
        {"a fifth syllable that is a verb is formed with the rest",
         verb_fifth.c_str(),
         {"史密斯", "·", "阿", "布", "杜", "拉", "赫"},
         {"史密斯·阿布杜拉", "赫"},
         2,
         {R"(is_noun("史密斯·阿布杜拉","Smith·A-Bu-Du-La"))"}},
        {"three syllables",
         names,
         {"史密斯", "·", "阿", "布", "杜"},
         {"史密斯·阿布杜"},
         1,
         {R"(noun_property0("史密斯·阿布杜","lund"))"}},
        {"three syllables, the last a preposition",
         prep_third.c_str(),
         {"史密斯", "·", "阿", "布", "赫"},
         {"史密斯·阿布赫"},
         1,
         {R"(noun_property0("史密斯·阿布赫","Nuln"))"}},
        {"two syllables before 的",
         names,
         {"史密斯", "·", "阿", "布", "的"},
         {"史密斯·阿布", "的"},
         2,
         {R"(is_noun("史密斯·阿布","Smith·A-Bu"))", R"(noun_property0("史密斯·阿布","Nuln"))"}},
        {"two names joined by a dot",
         names,
         {"史密斯", "·", "約翰"},
         {"史密斯·約翰"},
         1,
         {R"(is_noun("史密斯·約翰","Smith·John"))", R"(noun_property0("史密斯·約翰","Nuln"))"}},
        {"syllables apart after 的",
         prep_third.c_str(),
         {"史密斯", "·", "的", "布", "赫"},
         {"史密斯·的 布 赫"},
         1,
         {R"(is_noun("史密斯·的 布 赫","Smith·De Bu He"))", R"(noun_property0("史密斯·的 布 赫","Nlun"))"}},
        {"syllables apart before a full stop",
         prep_third.c_str(),
         {"史密斯", "·", "的", "布", "赫", "."},
         {"史密斯", "·", "的", "布", "赫", "."},
         6,
         {}},
        {"hyphen and two syllables",
         names,
         {"史密斯", "-", "約", "翰"},
         {"史密斯·約 翰"},
         1,
         {R"(is_noun("史密斯·約 翰","Smith·Yue Han"))", R"(noun_property0("史密斯·約 翰","Nlun"))"}},
    };
    // The reset inside check matters here: without it, 赫 as a verb from one case would still be in
    // the store when a later case expects it not to be one.
    for (const Case& c : cases) check(c);
}

// The second copy of the rule for two dotted names records the name once more when the words
// after it fail; then nothing else reads them.
TEST_F(FirstSequences, DottedNamesRecordedAgainAfterAFailure) {
    // Both words are nouns with un, so the rule for two names applies, and neither has syllable
    // readings that would let a transliteration rule in.
    dictionary("史密斯\tnoun\tSmith\tun\n約翰\tnoun\tJohn\tun\n");
    Formed formed = form({"史密斯", "·", "約翰", "#"});
    EXPECT_FALSE(formed.ok);
    std::vector<std::string> nouns = facts(f_is_noun);
    // Whole printed facts are counted because the list also holds the dictionary readings of 史密斯
    // and 約翰.
    EXPECT_EQ(std::count(nouns.begin(), nouns.end(), R"(is_noun("史密斯·約翰","Smith·John"))"), 2);
}

// Once a name of a name part, a dot and five syllables is recorded, a failure after it ends the
// call: the shorter names are not tried.
TEST_F(FirstSequences, DottedNameCommitsBeforeTheRest) {
    // The syllables have no letters column, so the only noun_property0 fact before the call is the
    // un of 史密斯. Anything else in the list was recorded by a rule, and a try with four syllables
    // would show up as 史密斯·阿布杜拉.
    dictionary(
        "史密斯\tnoun\tSmith\tun\n阿\tvoid\tA\n布\tvoid\tBu\n杜\tvoid\tDu\n拉\tvoid\tLa\n赫\tvoid\tHe\n");
    Formed formed = form({"史密斯", "·", "阿", "布", "杜", "拉", "赫", "#"});
    EXPECT_FALSE(formed.ok);
    EXPECT_EQ(facts(f_noun_property0),
              (std::vector<std::string>{R"(noun_property0("史密斯","un"))",
                                        R"(noun_property0("史密斯·阿布杜拉赫","lund"))"}));
}

// The English of a compound is built from the verb's or adjective's own reading: say gives saying,
// take drops its e for taking, happy turns y into ily for happily, and slow just adds ly.
TEST_F(FirstSequences, VerbCompounds) {
    // Facts are matched as whole strings, so the double space in "be not enough to  eat" and the
    // space that ends "say ~ clearly " are part of what is expected. For 說 不 清 the negation moves
    // to the front, and 說清 takes over the letter a of 說; the case without letters shows that the
    // rule needs them. 該 and the 慢 that is also an adverb are the adjectives that 地 must not join.
    const Case cases[] = {
        {"說 個 不 停",
         "說\tvt\tsay\n",
         {"說", "個", "不", "停"},
         {"說個不停"},
         1,
         {R"(is_verb("說個不停","keep saying"))", R"(vt("說個不停"))"}},
        {"a final e goes before ing",
         "拿\tvt\ttake\n",
         {"拿", "個", "不", "停"},
         {"拿個不停"},
         1,
         {R"(is_verb("拿個不停","keep taking"))"}},
        {"a verb of two characters",
         "說話\tvi\ttalk\n",
         {"說話", "個", "不", "停"},
         {"說話", "個", "不", "停"},
         4,
         {}},
        {"不夠 before a verb at the end",
         "吃\tvt\teat\n",
         {"不夠", "吃"},
         {"不夠吃"},
         1,
         {R"(is_verb("不夠吃","be not enough to  eat"))",
          R"(vi("不夠吃"))",
          R"(vi_property0("不夠吃","m"))"}},
        {"不夠 before a verb and a noun", "吃\tvt\teat\n", {"不夠", "吃", "飯"}, {"不夠", "吃", "飯"}, 3, {}},
        {"transitive verb before 不 清",
         "說\tvt\tsay\ta\n",
         {"說", "不", "清"},
         {"不", "說清"},
         2,
         {R"(is_verb("說清","say ~ clearly "))", R"(vt("說清"))", R"(vt_property0("說清","a"))"}},
        {"transitive verb before 不 清楚",
         "說\tvt\tsay\ta\n",
         {"說", "不", "清楚", "了"},
         {"不", "說清楚", "了"},
         3,
         {R"(is_verb("說清楚","say ~ clearly "))"}},
        {"a verb without feature letters", "說\tvt\tsay\n", {"說", "不", "清"}, {"說", "不", "清"}, 3, {}},
        {"adjective before 地",
         "高興\tadj\thappy\n說\tvt\tsay\n",
         {"高興", "地", "說"},
         {"高興地", "說"},
         2,
         {R"(is_adverb("高興地","happily"))", R"(is_word("高興地",0))"}},
        {"an adjective ending in another letter",
         "慢\tadj\tslow\n",
         {"慢", "地"},
         {"慢地"},
         1,
         {R"(is_adverb("慢地","slowly"))"}},
        {"a determiner read as an adjective", "該\tadj\tthe\n", {"該", "地"}, {"該", "地"}, 2, {}},
        {"an adjective that is an adverb too",
         "慢\tadj\tslow\n慢\tadv\tslowly\n",
         {"慢", "地"},
         {"慢", "地"},
         2,
         {}},
        {"地 方才 after an adjective",
         "高興\tadj\thappy\n",
         {"高興", "地", "方才", "來"},
         {"高興", "地方", "才", "來"},
         3,
         {}},
    };
    for (const Case& c : cases) check(c);
}

// 近一年 半 needs no dictionary, but other year words need a noun reading, since the English is made
// from it: "three years" becomes "three years and a half", with "of" before it for the adjective.
// The is_word fact that form adds for 三年 is not enough, as the last case shows.
TEST_F(FirstSequences, YearSpans) {
    const Case cases[] = {
        {"近一年 半",
         "",
         {"近一年", "半"},
         {"近一年半"},
         1,
         {R"(is_adjective("近一年半","of recent one year and a half"))",
          R"(noun_property0("近一年半","kga"))"}},
        {"years before 半",
         "三年\tnoun\tthree years\n",
         {"三年", "半"},
         {"三年半"},
         1,
         {R"(is_noun("三年半","three years and a half"))",
          R"(is_adjective("三年半","of three years and a half"))",
          R"(is_adverb("三年半","three years and a half"))"}},
        {"years without a noun reading", "", {"三年", "半"}, {"三年", "半"}, 2, {}},
    };
    for (const Case& c : cases) check(c);
}

// 近一年 gives up its readings of the three classes for new ones in front.
TEST_F(FirstSequences, NearlyAYearReplacesItsReadings) {
    // The noun has two readings so that the test can tell one removal from a full clearing: "last
    // year" goes, "past year" stays behind the new reading.
    dictionary(
        "近一年\tnoun\tlast year\n近一年\tnoun\tpast year\n近一年\tadv\tlately\n近一年\tadj\trecent\n");
    Formed formed = form({"近一年"});
    ASSERT_TRUE(formed.ok);
    EXPECT_EQ(formed.items, singles({"近一年"}));
    EXPECT_EQ(facts(f_is_noun),
              (std::vector<std::string>{R"(is_noun("近一年","recent one year"))",
                                        R"(is_noun("近一年","past year"))"}));
    // The adverb and the adjective had one reading each, so after the exchange only the new one is
    // left.
    EXPECT_EQ(facts(f_is_adverb), (std::vector<std::string>{R"(is_adverb("近一年","recent one year"))"}));
    EXPECT_EQ(facts(f_is_adjective),
              (std::vector<std::string>{R"(is_adjective("近一年","of recent one year"))"}));

    // Without an adjective reading the rule does not apply, and the word keeps every reading.
    reset();
    // The adjective line is the only one left out. The reset before it is needed because the
    // readings from the first run would otherwise satisfy the rule.
    dictionary("近一年\tnoun\tlast year\n近一年\tnoun\tpast year\n近一年\tadv\tlately\n");
    formed = form({"近一年"});
    ASSERT_TRUE(formed.ok);
    EXPECT_EQ(formed.items, singles({"近一年"}));
    // Both noun readings are still there in their old order, so a rule that does not apply must
    // not have removed anything on the way.
    EXPECT_EQ(
        facts(f_is_noun),
        (std::vector<std::string>{R"(is_noun("近一年","last year"))", R"(is_noun("近一年","past year"))"}));
    EXPECT_EQ(facts(f_is_adverb), (std::vector<std::string>{R"(is_adverb("近一年","lately"))"}));
}

// When the words after 近一年 fail, the removals are not retried on the readings just put in
// front: the call ends, and each class has given up one reading.
TEST_F(FirstSequences, FailedRestAfterNearlyAYearEnds) {
    // With a single reading in each class, the new reading is the only one a retry could remove,
    // and it would put an equal one back. The lists would look the same, so that form returns at
    // all is part of what is tested.
    dictionary("近一年\tnoun\tlast year\n近一年\tadv\tlately\n近一年\tadj\trecent\n");
    Formed formed = form({"近一年", ",", "#"});
    EXPECT_FALSE(formed.ok);
    EXPECT_EQ(facts(f_is_noun), (std::vector<std::string>{R"(is_noun("近一年","recent one year"))"}));
    EXPECT_EQ(facts(f_is_adverb), (std::vector<std::string>{R"(is_adverb("近一年","recent one year"))"}));
    EXPECT_EQ(facts(f_is_adjective),
              (std::vector<std::string>{R"(is_adjective("近一年","of recent one year"))"}));
}

// Pairs of an attribute and its noun keep both words but count as one: 二十世紀 九十年代 is two items with
// a count of 1. Marks are dropped from the items, as in ( 公司 ) 大 的, and 他 現在 身體 好 gains a comma,
// giving five items from four words with a count of 3.
TEST_F(FirstSequences, MarksAndAttributivePairs) {
    // The letters column decides several cases: f on 屆 allows 首屆 and 第三屆, h on 國 allows 哪國, and a
    // on 早上 allows the pair with 八點. Lines without that column store no letters fact.
    const char* words =
        "美麗\tadj\tbeautiful\n"
        "花\tnoun\tflower\n"
        "公司\tnoun\tcompany\n"
        "大\tadj\tbig\n"
        "二十世紀\tnoun\tthe twentieth century\n"
        "九十年代\tnoun\tthe nineties\n"
        "身體\tnoun\tbody\n"
        "走\tvi\twalk\n"
        "早上\tnoun\tmorning\ta\n"
        "八點\tnoun\teight o'clock\n"
        "屆\tnoun\tsession\tf\n"
        "國\tnoun\tcountry\th\n"
        "第三\tadj\tthird\n";
    // Most rules here have a case beside them that just misses: a quoted noun in place of an
    // adjective, brackets without 的 at the end, a verb in place of 身體, or a word after 好過.
    const Case cases[] = {
        {"quoted adjective before 的", words, {"'美麗'", "的", "花"}, {"美麗", "花"}, 2, {}},
        {"quoted word that is no adjective", words, {"'花'", "的"}, {"'花'", "的"}, 2, {}},
        {"bracketed noun before an adjective and 的",
         words,
         {"(", "公司", ")", "大", "的"},
         {"公司", "大", "的"},
         1,
         {}},
        {"bracketed noun before an adjective alone",
         words,
         {"(", "公司", ")", "大"},
         {"(", "公司", ")", "大"},
         4,
         {}},
        {"century before a decade",
         words,
         {"二十世紀", "九十年代"},
         {"二十世紀", "九十年代"},
         1,
         {R"(change_adj("二十世紀","九十年代"))", R"(is_adjective("二十世紀","the twentieth century"))"}},
        {"pronoun, 現在 and 身體",
         words,
         {"他", "現在", "身體", "好"},
         {"現在", ",", "他", "身體", "好"},
         3,
         {}},
        {"pronoun, 現在 and a verb", words, {"他", "現在", "走"}, {"他", "現在", "走"}, 3, {}},
        {"這樣 好過", "", {"這樣", "好過"}, {"這樣", "好"}, 2, {R"(is_adverb("好","well"))"}},
        {"這樣 好過 before another word", "", {"這樣", "好過", "了"}, {"這樣", "好過", "了"}, 3, {}},
        {"time noun before a word in 點",
         words,
         {"早上", "八點"},
         {"早上", "八點"},
         1,
         {R"(is_adjective("早上","of  morning"))"}},
        {"首 before a noun with f",
         words,
         {"首", "屆"},
         {"首屆"},
         1,
         {R"(is_adjective("首屆","first session of"))", R"(adj_property0("首屆","a"))"}},
        {"哪 before a noun with h", words, {"哪", "國"}, {"哪國"}, 1, {R"(is_adjective("哪國","which"))"}},
        {"ordinal before a noun with f",
         words,
         {"第三", "屆"},
         {"第三屆"},
         1,
         {R"(is_noun("第三屆","third session"))",
          R"(is_adjective("第三屆","third session of"))",
          R"(adj_property0("第三屆","ab"))"}},
    };
    for (const Case& c : cases) check(c);
}

TEST_F(FirstSequences, TimeNounAlreadyAnAttribute) {
    dictionary("早上\tnoun\tmorning\ta\n八點\tnoun\teight o'clock\n");
    // change_adj has no class in the dictionary format, so the fact is stored directly. It is the
    // one difference from the 早上 八點 case in the table above.
    fact(f_change_adj, {"早上", "八點"});
    Formed formed = form({"早上", "八點"});
    ASSERT_TRUE(formed.ok);
    // The same two words counted 1 there. A count of 2 and no adjective reading show that the rule
    // passed the pair by once the fact existed.
    EXPECT_EQ(formed.count, 2);
    EXPECT_TRUE(facts(f_is_adjective).empty());
}

TEST_F(FirstSequences, OlympicsBeforeAnAdjective) {
    const char* words =
        "奧運會\tnoun\tOlympics\n"
        "精彩\tadj\twonderful\n"
        "好\tadj\tgood\n"
        "好\tvi\tlike\n";
    // Items and count are the same in both cases, so only the facts tell whether the rule applied.
    const Case cases[] = {
        {"奧運會 before an adjective",
         words,
         {"奧運會", "精彩"},
         {"奧運會", "精彩"},
         2,
         {R"(is_adjective("奧運會","Olympics"))", R"(adj_property0("奧運會","b"))"}},
        {"an adjective that is a verb too", words, {"奧運會", "好"}, {"奧運會", "好"}, 2, {}},
    };
    for (const Case& c : cases) check(c);
    // check can only ask for facts that are present. Showing that 好, a verb as well as an
    // adjective, adds nothing needs a run of its own on a cleared store.
    reset();
    dictionary(words);
    form({"奧運會", "好"});
    // No word in this dictionary has letters, so the list starts empty and an entry could come
    // only from the rule.
    EXPECT_EQ(facts(f_adj_property0), (std::vector<std::string>{}));
}

// 奧運會 twice, and the words after them fail: whether the second is an adjective is asked once,
// so the readings added for the first are not found by a retry, and the call ends.
TEST_F(FirstSequences, OlympicsTwiceBeforeAFailure) {
    // Two adjective readings are given so that a retry would have a second one to find, and would
    // then add "Olympics" once more.
    dictionary("奧運會\tnoun\tOlympics\n奧運會\tadj\tOlympic\n奧運會\tadj\tof the Olympics\n");
    Formed formed = form({"奧運會", "奧運會", "#"});
    EXPECT_FALSE(formed.ok);
    EXPECT_EQ(facts(f_is_adjective),
              (std::vector<std::string>{R"(is_adjective("奧運會","Olympic"))",
                                        R"(is_adjective("奧運會","of the Olympics"))",
                                        R"(is_adjective("奧運會","Olympics"))"}));
}

TEST_F(FirstSequences, TransliteratedNamesWithADot) {
    // These are void readings only, so neither side of the dot can be read as a known name and
    // both must be spelled out by syllable.
    const char* syllables =
        "喬\tvoid\tQiao\n治\tvoid\tZhi\n布\tvoid\tBu\n杜\tvoid\tDu\n華\tvoid\tHua\n"
        "盛\tvoid\tSheng\n頓\tvoid\tDun\n阿\tvoid\tA\n拉\tvoid\tLa\n";
    // The cases vary the number of syllables on each side: four and five, two and four, three and
    // three. Hyphens join the syllables within a side and the dot stays between the sides, as in
    // Qiao-Zhi·Hua-Sheng-Dun-Bu.
    const Case cases[] = {
        {"four syllables, dot and five",
         syllables,
         {"喬", "治", "布", "杜", "·", "華", "盛", "頓", "阿", "拉"},
         {"喬治布杜·華盛頓阿拉"},
         1,
         {R"(is_noun("喬治布杜·華盛頓阿拉","Qiao-Zhi-Bu-Du·Hua-Sheng-Dun-A-La"))"}},
        {"two syllables, dot and four",
         syllables,
         {"喬", "治", "·", "華", "盛", "頓", "布"},
         {"喬治·華盛頓布"},
         1,
         {R"(is_noun("喬治·華盛頓布","Qiao-Zhi·Hua-Sheng-Dun-Bu"))",
          R"(noun_property0("喬治·華盛頓布","lund"))"}},
        {"three syllables, dot and three",
         syllables,
         {"喬", "治", "布", "·", "華", "盛", "頓"},
         {"喬治布·華盛頓"},
         1,
         {R"(is_noun("喬治布·華盛頓","Qiao-Zhi-Bu·Hua-Sheng-Dun"))"}},
    };
    for (const Case& c : cases) check(c);
}

TEST_F(FirstSequences, SurnamesOfficesAndVerbsAsNouns) {
    // The letters separate the near misses: 廳長 has o and can follow an office, 秘書長 has only u and
    // cannot. 王 is a void word with N, which is the surname reading used before 某.
    const char* words =
        "王\tvoid\tWang\tN\n"
        "說\tvt\tsay\n"
        "公司\tnoun\tcompany\tb\n"
        "教育廳\tnoun\teducation department\tlm\n"
        "廳長\tnoun\tdirector\tuo\n"
        "秘書長\tnoun\tsecretary general\tu\n"
        "第五條\tnoun\tarticle five\n"
        "第五章\tnoun\tchapter five\n"
        "發展\tvt\tdevelop\n"
        "是\tvt\tbe\n"
        "進入\tvt\tenter\n";
    // Many of these cases leave the words as they were, and the count shows the grouping: 公司 人 為
    // is three items with a count of 1. 王 某 人 drops 人 from the item and marks it by the letter c,
    // lunc against lun. 是 is a vt like 發展, yet after 的 it is not read as a noun.
    const Case cases[] = {
        {"noun with b before 人 為", words, {"公司", "人", "為"}, {"公司", "人", "為"}, 1, {}},
        {"的 進入",
         words,
         {"的", "進入", "會場"},
         {"的", "進入", "會場"},
         2,
         {R"(is_noun("進入","entering"))", R"(noun_property0("進入","gkCcd"))"}},
        {"surname before 某 人",
         words,
         {"王", "某", "人"},
         {"王某"},
         1,
         {R"(is_noun("王某","Wang"))", R"(noun_property0("王某","lunc"))"}},
        {"surname before 某",
         words,
         {"王", "某", "說"},
         {"王某", "說"},
         2,
         {R"(noun_property0("王某","lun"))"}},
        {"office before a title in 長",
         words,
         {"教育廳", "廳長"},
         {"教育廳", "廳長"},
         1,
         {R"(is_adjective("教育廳","education department"))",
          R"(change_adj("教育廳","廳長"))",
          R"(adj_property0("教育廳","r"))"}},
        {"office before a title without o", words, {"教育廳", "秘書長"}, {"教育廳", "秘書長"}, 2, {}},
        {"article number before 規定",
         words,
         {"第五條", "規定"},
         {"第五條", "規定"},
         1,
         {R"(change_adj("第五條","規定"))"}},
        {"chapter number before 規定", words, {"第五章", "規定"}, {"第五章", "規定"}, 2, {}},
        {"的 before a verb at the end",
         words,
         {"的", "發展"},
         {"的", "發展"},
         1,
         {R"(noun_property0("發展","gkC"))"}},
        {"的 before a verb and 和", words, {"的", "發展", "和"}, {"的", "發展", "和"}, 2, {}},
        {"的 是", words, {"的", "是"}, {"的", "是"}, 2, {}},
    };
    for (const Case& c : cases) check(c);

    // The gerund comes first.
    reset();
    dictionary(words);
    form({"的", "發展"});
    // The dictionary has already stored noun readings, 公司 first, so front() has something to read
    // and finds the gerund only if it was put ahead of them.
    EXPECT_EQ(facts(f_is_noun).front(), R"(is_noun("發展","developing"))");
}

}  // namespace
}  // namespace talmo::testing
