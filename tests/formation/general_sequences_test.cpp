// The sequences after the second special ones: quoted nouns, years, names, cups and scores, set
// phrases and vice titles, transliterated names, places and addresses, special words, and verbs
// split by an aspect particle.
#include <algorithm>

#include "tests/formation/formation_fixture.h"

namespace talmo::testing {
namespace {

using GeneralSequences = FormationTest;

// The expected count is a separate figure from the number of items. The row 電視 " 新聞 " prints four
// items and counts 1, while 2004年度 prints one item and counts 1. A change to a rule can therefore
// leave the items alone and still break a row through its count.
TEST_F(GeneralSequences, NamesCupsAndScores) {
    // One word list serves the whole table, so a line added for one row also changes what the
    // other rows start from. The feature letters matter: 王 and 李 carry N, while 戴, 維 and 斯 have a
    // bare void reading. 正 has no line here, yet the name is expected as "Wang Xiaozheng", so that
    // syllable does not come from this list.
    const char* words =
        "電視\tnoun\tTV\n"
        "新聞\tnoun\tnews\n"
        "好\tadj\tgood\n"
        "2004\tnoun\t2004\n"
        "1899\tnoun\t1899\n"
        "年度\tnoun\tfiscal year\n"
        "王\tvoid\tWang\tNZ\n"
        "李\tvoid\tLi\tN\n"
        "小\tvoid\tXiao\n"
        "家\tnoun\thome\ta\n"
        "戴\tvoid\tDai\n"
        "維\tvoid\tWei\n"
        "斯\tvoid\tSi\n"
        "的\tvoid\tDe\n"
        "龍\tvoid\tLong\n"
        "先生\tnoun\tMr.\to\n";
    // Several rows differ from a neighbour in one point, to show where a rule stops: 2004 joins
    // with 年度 and 1899 does not; 3 比 1 becomes "3:1" and 2.5 : 1 stays three items. The full-width
    // colon comes out as a plain one in "2:0". An empty last field asks for no fact, so those rows
    // rest on items and count alone.
    const Case cases[] = {
        {"noun before a quoted noun",
         words,
         {"電視", "\"", "新聞", "\""},
         {"電視", "\"", "新聞", "\""},
         1,
         {R"(is_adjective("電視","TV"))"}},
        {"year before 年度",
         words,
         {"2004", "年度"},
         {"2004年度"},
         1,
         {R"(is_noun("2004年度","2004 fiscal year"))",
          R"(is_adjective("2004年度","of 2004 fiscal year"))",
          R"(noun_property0("2004年度","gka"))"}},
        {"a year before 1900", words, {"1899", "年度"}, {"1899", "年度"}, 2, {}},
        {"name with 正 before 在",
         words,
         {"王", "小", "正", "在", "家"},
         {"王小正", "在", "家"},
         3,
         {R"(is_noun("王小正","Wang Xiaozheng"))", R"(noun_property0("王小正","lun"))"}},
        {"cup after three syllables",
         words,
         {"戴", "維", "斯", "杯"},
         {"戴維斯杯"},
         1,
         {R"(is_noun("戴維斯杯","Dai Wei Si Cup"))", R"(is_adjective("戴維斯杯","Dai Wei Si Cup"))"}},
        {"cup after two syllables",
         words,
         {"戴", "維", "杯"},
         {"戴維杯"},
         1,
         {R"(is_noun("戴維杯","Dai Wei Cup"))", R"(noun_property0("戴維杯","g"))"}},
        {"score with 比",
         words,
         {"3", "比", "1"},
         {"3:1"},
         1,
         {R"(is_noun("3:1","3:1"))", R"(is_adverb("3:1","with 3:1"))", R"(adv_property0("3:1","K"))"}},
        {"score with the full-width colon", words, {"2", "：", "0", "勝"}, {"2:0", "勝"}, 2, {}},
        {"a decimal is no score", words, {"2.5", ":", "1"}, {"2.5", ":", "1"}, 3, {}},
        {"three-character name before a title",
         words,
         {"李", "小", "龍", "先生"},
         {"李小龍", "先生"},
         2,
         {R"(is_noun("李小龍","Lixiaolong"))", R"(noun_property0("李小龍","Nlun"))"}},
    };
    // Each check starts from empty sections, so facts left by one row cannot help or hinder the
    // next and the rows may stand in any order.
    for (const Case& c : cases) check(c);
}

// The score leaves the later rules open; when the words after it fail, its facts stay.
TEST_F(GeneralSequences, ScoreBeforeAFailure) {
    // The word "#" gets no is_word fact, so forming fails after 3 比 1 has already been taken as a
    // score. No dictionary is loaded, which means the noun looked for below can come only from the
    // rule itself.
    Formed formed = form({"3", "比", "1", "#"});
    EXPECT_FALSE(formed.ok);
    std::vector<std::string> nouns = facts(f_is_noun);
    // Only the presence of the score's noun is required; other nouns recorded on the way to the
    // failure would not upset the test.
    EXPECT_NE(std::find(nouns.begin(), nouns.end(), R"(is_noun("3:1","3:1"))"), nouns.end());
}

TEST_F(GeneralSequences, CupAfterAVerbOrAfterDe) {
    // A word with several meanings has several lines, which is how 戴 is void and verb in the first
    // row and also a noun in the second. That noun line alone brings the cup back. Without it the
    // pair 戴維 is still recorded as the noun "Dai Wei", and the three printed items count 2, not 3.
    const Case cases[] = {
        {"a first syllable that is only a verb",
         "戴\tvoid\tDai\n戴\tvt\twear\n維\tvoid\tWei\n",
         {"戴", "維", "杯"},
         {"戴", "維", "杯"},
         2,
         {R"(is_noun("戴維","Dai Wei"))"}},
        {"a first syllable that is verb and noun",
         "戴\tvoid\tDai\n戴\tvt\twear\n戴\tnoun\tDai\n維\tvoid\tWei\n",
         {"戴", "維", "杯"},
         {"戴維杯"},
         1,
         {}},
        {"的 as a syllable", "戴\tvoid\tDai\n的\tvoid\tDe\n", {"戴", "的", "杯"}, {"戴", "的", "杯"}, 3, {}},
    };
    for (const Case& c : cases) check(c);
}

TEST_F(GeneralSequences, SetPhrasesAndVicetitles) {
    // The English contains no double quote, so it can be put between the quotes of a printed fact
    // as it stands.
    const char* lessons = "that lessons learned from the past can guide people in the future";
    // The raw literal ends just after the quote that opens the second argument; the English and
    // then the closing quote and bracket follow. The result must match the fixture's printed form
    // of an is_noun fact character for character.
    std::string proverb = std::string(R"(is_noun("前事不忘,後事之師",")") + lessons + "\")";
    // The dictionary is empty in all these rows, so the expected nouns and the adjective come from
    // the rules and not from readings given beforehand. The proverb comes out in one fixed
    // spelling: 前世 and 後世 go in, 前事 and 後事 come out, and the fact is the same one. 30% before 的
    // keeps two items but counts 1, while 3.5% counts 2.
    const Case cases[] = {
        {"開(閉)幕式",
         "",
         {"開", "(", "閉", ")", "幕", "式"},
         {"開(閉)幕式"},
         1,
         {R"(is_noun("開(閉)幕式","opening (or closing) ceremony"))"}},
        {"the quoted proverb loses its quotes",
         "",
         {"\"", "前", "事", "不", "忘", ",", "後事", "之", "師", "\""},
         {"前事不忘,後事之師"},
         1,
         {proverb}},
        {"the proverb",
         "",
         {"前", "事", "不", "忘", ",", "後事", "之", "師", "了"},
         {"前事不忘,後事之師", "了"},
         2,
         {proverb}},
        {"the proverb with 前世",
         "",
         {"\"", "前世", "不", "忘", ",", "後世", "之", "師", "\""},
         {"前事不忘,後事之師"},
         1,
         {proverb}},
        {"percentage before 的",
         "",
         {"30%", "的"},
         {"30%", "的"},
         1,
         {R"(is_adjective("30%","30% of"))", R"(adj_property0("30%","c"))"}},
        {"a decimal percentage", "", {"3.5%", "的"}, {"3.5%", "的"}, 2, {}},
    };
    for (const Case& c : cases) check(c);
}

// 北京大學副校長: one noun "Vice President of Peking University"; the university's own noun
// readings go.
TEST_F(GeneralSequences, ViceTitle) {
    // Both letters belong to the setup: n on the university and o on the title. The second half of
    // the test changes the title's letter and the long join is gone.
    dictionary("北京大學\tnoun\tPeking University\tn\n校長\tnoun\tPresident\to\n");
    Formed formed = form({"北京大學", "副", "校長"});
    ASSERT_TRUE(formed.ok);
    EXPECT_EQ(formed.items, singles({"北京大學副校長"}));
    EXPECT_EQ(formed.count, 1);
    // The whole list is compared because a removal has to be seen: 北京大學 had a noun reading from
    // the dictionary and must no longer be there, while 校長 keeps its own. Searching for the new
    // noun alone would pass even if the old one had stayed.
    EXPECT_EQ(
        facts(f_is_noun),
        (std::vector<std::string>{R"(is_noun("校長","President"))",
                                  R"(is_noun("北京大學副校長","Vice President of Peking University"))"}));
    // The join is recorded with kind 0, the kind for which form_sentence_c offers no split into
    // smaller words.
    std::vector<std::string> words = facts(f_is_word);
    EXPECT_NE(std::find(words.begin(), words.end(), R"(is_word("北京大學副校長",0))"), words.end());

    // A title whose meaning records lack o is not joined.
    reset();
    dictionary("北京大學\tnoun\tPeking University\tn\n校長\tnoun\tPresident\tu\n");
    // This puts o among the feature letters of 校長 while its meaning record, made by the dictionary
    // line, still has only u. The expected result shows that the feature letter is not enough for
    // the long join. 副 and 校長 still become one item, as 副 and 主席, also with u, do in SpecialWords.
    fact(f_noun_property0, {"校長", "o"});
    formed = form({"北京大學", "副", "校長"});
    ASSERT_TRUE(formed.ok);
    EXPECT_EQ(formed.items, singles({"北京大學", "副校長"}));
}

TEST_F(GeneralSequences, TransliteratedNames) {
    // 史密斯 is a noun and has no void reading, so it can stand before the hyphen as a whole name but
    // not as a syllable. 西亞 has no line at all; its row expects void readings for 西 and 亞 to
    // appear while forming.
    const char* syllables =
        "阿\tvoid\tA\n布\tvoid\tBu\n杜\tvoid\tDu\n拉\tvoid\tLa\n赫\tvoid\tHe\n曼\tvoid\tMan\n曾\tvoid\tZeng\n"
        "路\tvoid\tLu\n易\tvoid\tYi\n斯\tvoid\tSi\n好\tvoid\tHao\n史密斯\tnoun\tSmith\n馬\tvoid\tMa\n"
        "台灣\tnoun\tTaiwan\tm\n新\tvoid\tXin\n";
    // The separators in the English tell the forms apart: "A Bu·Du La He" for a name with a dot or
    // hyphen, "A-Bu-Du-La-He-Man" for a plain run of syllables. Where the long name is refused,
    // pairs may still be recorded as nouns and count one each. Before the full stop that gives 阿布,
    // ·, 杜拉, 赫 and the stop, so seven items count 5. In the same way 路易, 斯, 五, 世 count 4.
    const Case cases[] = {
        {"two syllables, dot and three",
         syllables,
         {"阿", "布", "·", "杜", "拉", "赫"},
         {"阿 布·杜 拉 赫"},
         1,
         {R"(is_noun("阿 布·杜 拉 赫","A Bu·Du La He"))", R"(noun_property0("阿 布·杜 拉 赫","Nlun"))"}},
        {"the same before a full stop",
         syllables,
         {"阿", "布", "·", "杜", "拉", "赫", "."},
         {"阿", "布", "·", "杜", "拉", "赫", "."},
         5,
         {R"(is_noun("阿布","A Bu"))", R"(is_noun("杜拉","Du La"))"}},
        {"noun, hyphen and two syllables",
         syllables,
         {"史密斯", "-", "杜", "拉"},
         {"史密斯·杜 拉"},
         1,
         {R"(is_noun("史密斯·杜 拉","Smith·Du La"))"}},
        {"three syllables, hyphen and two",
         syllables,
         {"阿", "布", "杜", "-", "拉", "赫"},
         {"阿 布 杜·拉 赫"},
         1,
         {R"(is_noun("阿 布 杜·拉 赫","A Bu Du·La He"))"}},
        {"six syllables",
         syllables,
         {"阿", "布", "杜", "拉", "赫", "曼"},
         {"阿布杜拉赫曼"},
         1,
         {R"(is_noun("阿布杜拉赫曼","A-Bu-Du-La-He-Man"))", R"(noun_property0("阿布杜拉赫曼","Nnlum"))"}},
        {"好 ends the name",
         syllables,
         {"阿", "布", "杜", "拉", "赫", "好"},
         {"阿布杜拉赫", "好"},
         2,
         {R"(is_noun("阿布杜拉赫","A-Bu-Du-La-He"))"}},
        {"regnal name",
         syllables,
         {"路", "易", "斯", "四", "世"},
         {"路易斯四世"},
         1,
         {R"(is_noun("路易斯四世","Lu-Yi-Si The Fourth"))"}},
        {"no regnal name with 五",
         syllables,
         {"路", "易", "斯", "五", "世"},
         {"路", "易", "斯", "五", "世"},
         4,
         {R"(is_noun("路易","Lu Yi"))"}},
        {"曾 as the fifth syllable",
         syllables,
         {"阿", "布", "杜", "拉", "曾"},
         {"阿布杜拉", "曾"},
         2,
         {R"(is_noun("阿布杜拉","A-Bu-Du-La"))"}},
        {"西亞 after 馬",
         syllables,
         {"馬", "西亞", "人"},
         {"馬西亞", "人"},
         2,
         {R"(is_void("西","Xi"))", R"(is_void("亞","Ya"))", R"(is_noun("馬西亞","Ma-Xi-Ya"))"}},
        {"place noun and a syllable before 市",
         syllables,
         {"台灣", "新", "市"},
         {"台灣", "新", "市"},
         3,
         {R"(is_adjective("台灣","Taiwan"))", R"(is_adjective("新","Xin"))"}},
    };
    for (const Case& c : cases) check(c);
}

TEST_F(GeneralSequences, FourSyllableExclusions) {
    const char* syllables =
        "阿\tvoid\tA\n布\tvoid\tBu\n杜\tvoid\tDu\n著\tvoid\tZhe\n向\tvoid\tXiang\n拉\tvoid\tLa\n";
    // A refused four-syllable name does not mean that nothing joins. With 向 or a verb in fourth
    // place the first three syllables still become one item and the fourth stands alone, so these
    // rows also depend on the three-syllable rule. 拉 is accepted in the first row and refused in
    // the last because of its added vt line.
    const Case cases[] = {
        {"four syllables",
         syllables,
         {"阿", "布", "杜", "拉", "了"},
         {"阿布杜拉", "了"},
         2,
         {R"(is_noun("阿布杜拉","A-Bu-Du-La"))"}},
        {"著 first", syllables, {"著", "布", "杜", "拉"}, {"著", "布", "杜", "拉"}, 3, {}},
        // The three-syllable names that come later take the first three.
        {"向 fourth",
         syllables,
         {"阿", "布", "杜", "向"},
         {"阿布杜", "向"},
         2,
         {R"(is_noun("阿布杜","A-Bu-Du"))"}},
        {"a fourth syllable that is a verb",
         "阿\tvoid\tA\n布\tvoid\tBu\n杜\tvoid\tDu\n拉\tvoid\tLa\n拉\tvt\tpull\n",
         {"阿", "布", "杜", "拉"},
         {"阿布杜", "拉"},
         2,
         {}},
    };
    for (const Case& c : cases) check(c);
}

TEST_F(GeneralSequences, PlacesAndAddresses) {
    // Adjacent literals are joined by the compiler, so the reading of 山 is "Shan" although the
    // text breaks inside it.
    const char* words =
        "台灣\tnoun\tTaiwan\tm\n嘉\tvoid\tJia\n義\tvoid\tYi\n縣\tnoun\tcounty\n中\tvoid\tZhong\n山\tvoid\tSha"
        "n\n"
        "達\tvoid\tDa\n新\tvoid\tXin\n竹\tvoid\tZhu\n的\tvoid\tDe\n區\tvoid\tQu\n市\tnoun\tcity\n";
    // Two outcomes are told apart here. After the place noun 台灣 the words stay four items and get
    // adjective readings; with 街, 路 or 鄉 they become one item with a noun of its own. 成 has no
    // line in the list, yet "Da Cheng Road" is expected. In "Jia county" the last word is the
    // dictionary's English for 縣. 的 and 區 have void readings like the other syllables and still do
    // not join.
    const Case cases[] = {
        {"place noun, two syllables, 縣",
         words,
         {"台灣", "嘉", "義", "縣"},
         {"台灣", "嘉", "義", "縣"},
         4,
         {R"(is_adjective("台灣","Taiwan"))", R"(is_adjective("嘉","Jia"))", R"(is_adjective("義","Yi"))"}},
        {"street",
         words,
         {"中", "山", "街"},
         {"中山街"},
         1,
         {R"(is_noun("中山街","Zhong Shan Street"))",
          R"(noun_property0("中山街","mn"))",
          R"(is_adjective("中山街","Zhong Shan Street"))"}},
        {"road", words, {"達", "成", "路"}, {"達成路"}, 1, {R"(is_noun("達成路","Da Cheng Road"))"}},
        {"town", words, {"新", "竹", "鄉"}, {"新竹鄉"}, 1, {R"(is_noun("新竹鄉","Xin Zhu Town"))"}},
        {"的 in a town", words, {"新", "的", "鄉"}, {"新", "的", "鄉"}, 3, {}},
        {"a syllable before 縣",
         words,
         {"嘉", "縣"},
         {"嘉縣"},
         1,
         {R"(is_noun("嘉縣","Jia county"))", R"(noun_property0("嘉縣","lmn"))"}},
        {"區 before 市", words, {"區", "市"}, {"區", "市"}, 2, {}},
    };
    for (const Case& c : cases) check(c);
}

TEST_F(GeneralSequences, NameSyllables) {
    const char* words =
        "阿\tvoid\tA\n拉\tvoid\tLa\n法\tvoid\tFa\n曾\tvoid\tZeng\n哈\tvoid\tHa\n利\tvoid\tLi\n克\tvoid\tKe\n"
        "勤\tvoid\tQin\n張\tvoid\tZhang\tN\n";
    // A noun can be recorded for a pair while its words remain separate items. 哈利 is noted as
    // "Ha-Li" and the three items count 3, whereas 阿拉 is noted as "A La" and its three items count
    // 2. The hyphen or the space in the English is thus part of what these rows check, as it shows
    // which form of name was recorded.
    const Case cases[] = {
        {"three syllables",
         words,
         {"阿", "拉", "法"},
         {"阿拉法"},
         1,
         {R"(is_noun("阿拉法","A-La-Fa"))", R"(noun_property0("阿拉法","Nnlum"))"}},
        {"曾 third: 阿 opens no two-syllable name",
         words,
         {"阿", "拉", "曾"},
         {"阿", "拉", "曾"},
         2,
         {R"(is_noun("阿拉","A La"))"}},
        {"two syllables stay two items",
         words,
         {"哈", "利", "說"},
         {"哈", "利", "說"},
         3,
         {R"(is_noun("哈利","Ha-Li"))", R"(noun_property0("哈利","Nnlum"))"}},
        {"克勤 is no name", words, {"克", "勤"}, {"克", "勤"}, 1, {R"(is_noun("克勤","Ke Qin"))"}},
    };
    for (const Case& c : cases) check(c);
}

// 張某 before words that fail: the first sequences join it and give way, then 張 alone becomes
// the noun, and that commits.
TEST_F(GeneralSequences, SurnameBeforeMouAfterAFailure) {
    dictionary("張\tvoid\tZhang\tN\n");
    Formed formed = form({"張", "某", "#"});
    EXPECT_FALSE(formed.ok);
    // Both lists are compared whole and in the order of recording: 張某 first, from the join that
    // gave way, then 張. Failure does not take either fact back, and no further noun may appear
    // between or after them.
    EXPECT_EQ(facts(f_is_noun),
              (std::vector<std::string>{R"(is_noun("張某","Zhang"))", R"(is_noun("張","Zhang"))"}));
    EXPECT_EQ(
        facts(f_noun_property0),
        (std::vector<std::string>{R"(noun_property0("張某","lun"))", R"(noun_property0("張","Nnlu"))"}));
}

TEST_F(GeneralSequences, SpecialWords) {
    const char* words =
        "孩子\tnoun\tchild\n我\tnoun\tI\n主席\tnoun\tchairman\tu\n書\tnoun\tbook\n廣東\tnoun\tGuangdong\tm\n"
        "省\tvt\tsave\n人民幣\tnoun\tRMB\tb\n元\tnoun\tyuan\n元\tadj\tfirst\n看\tvt\tlook\n試\tvt\ttry\n"
        "走\tvi\twalk\n方\tvoid\tFang\n文\tvoid\tWen\n";
    // Some rows drop or regroup words, so the items need not match the input. 兒 disappears after
    // 孩子, one 看 of two goes, and the quotes around the award go when a comma follows but stay at
    // the end. 比對 手 is cut anew into 比 and 對手; the fixture recorded only the input words, so the
    // two is_word facts must be added while forming.
    const Case cases[] = {
        {"兒 after a noun", words, {"孩子", "兒"}, {"孩子"}, 1, {}},
        {"我 兒", words, {"我", "兒"}, {"我", "兒"}, 2, {}},
        {"副 before a person",
         words,
         {"副", "主席"},
         {"副主席"},
         1,
         {R"(is_noun("副主席","vice-chairman"))"}},
        {"副 before a thing", words, {"副", "書"}, {"副", "書"}, 2, {}},
        {"省 after a place", words, {"廣東", "省"}, {"廣東", "省"}, 2, {}},
        {"元 after a noun with b",
         words,
         {"人民幣", "元"},
         {"人民幣", "元"},
         1,
         {R"(is_adjective("元","Yuan"))"}},
        {"比對 手",
         words,
         {"比對", "手", "強"},
         {"比", "對手", "強"},
         2,
         {R"(is_word("比",0))", R"(is_word("對手",0))"}},
        {"doubled verb", words, {"看", "看", "書"}, {"看", "書"}, 2, {}},
        {"試試 stays", words, {"試", "試"}, {"試", "試"}, 2, {}},
        {"doubled verb before 看", words, {"走", "走", "看"}, {"走", "走", "看"}, 3, {}},
        {"quoted award before a comma",
         words,
         {"\"", "質量管理獎", "\"", ",", "好"},
         {"質量管理獎", ",", "好"},
         2,
         {}},
        {"quoted award at the end", words, {"\"", "質量管理獎", "\""}, {"\"", "質量管理獎", "\""}, 3, {}},
        {"two syllables as a name",
         words,
         {"方", "文"},
         {"方", "文"},
         1,
         {R"(is_noun("方文","Fang Wen"))", R"(noun_property0("方文","Nulncd"))"}},
    };
    for (const Case& c : cases) check(c);
}

// 省 loses its first verb reading, so a second place before it in the sentence finds none.
TEST_F(GeneralSequences, ProvinceTakesTheVerbReadingOnce) {
    dictionary("廣東\tnoun\tGuangdong\tm\n廣西\tnoun\tGuangxi\tm\n省\tvt\tsave\n");
    // The second 省 meets a dictionary already changed by the first, and the sentence must still
    // form with all four words as items.
    Formed formed = form({"廣東", "省", "廣西", "省"});
    ASSERT_TRUE(formed.ok);
    EXPECT_EQ(formed.items, singles({"廣東", "省", "廣西", "省"}));
    EXPECT_EQ(formed.count, 4);
    EXPECT_TRUE(facts(f_is_verb).empty());
}

// 元 gives its first adjective reading for "Yuan" at the end.
TEST_F(GeneralSequences, YuanReplacesItsFirstAdjective) {
    // Two adjective lines are needed for 元: with one, removing the first reading could not be told
    // from removing all of them. Here "first" goes, "primary" stays, and "Yuan" is added behind
    // it.
    dictionary("人民幣\tnoun\tRMB\tb\n元\tnoun\tyuan\n元\tadj\tfirst\n元\tadj\tprimary\n");
    Formed formed = form({"人民幣", "元"});
    ASSERT_TRUE(formed.ok);
    EXPECT_EQ(facts(f_is_adjective),
              (std::vector<std::string>{R"(is_adjective("元","primary"))", R"(is_adjective("元","Yuan"))"}));
}

TEST_F(GeneralSequences, TwoSyllablesThatAreNoName) {
    // These rows vary 方 文 from SpecialWords, where the pair becomes the noun "Fang Wen" and counts
    // 1. The words are printed as two items either way, so the count of 2 is what shows that no
    // name was made.
    const Case cases[] = {
        {"a surname first", "方\tvoid\tFang\tN\n文\tvoid\tWen\n", {"方", "文"}, {"方", "文"}, 2, {}},
        {"the pair is a noun already",
         "方\tvoid\tFang\n文\tvoid\tWen\n方文\tnoun\tFang Wen text\n",
         {"方", "文"},
         {"方", "文"},
         2,
         {}},
        {"the second reads Er", "方\tvoid\tFang\n兒\tvoid\tEr\n", {"方", "兒"}, {"方", "兒"}, 2, {}},
        {"a conjunction second",
         "方\tvoid\tFang\n文\tvoid\tWen\n文\tconj\tand\n",
         {"方", "文"},
         {"方", "文"},
         2,
         {}},
        {"an adjective before a noun",
         "方\tvoid\tFang\n方\tadj\tsquare\n文\tvoid\tWen\n文\tnoun\ttext\n",
         {"方", "文"},
         {"方", "文"},
         2,
         {}},
    };
    for (const Case& c : cases) check(c);
}

TEST_F(GeneralSequences, SeparableVerbs) {
    // A join moves the verb's second part forward: 見 過 面 becomes 見面 過, keeping the particle after
    // the verb, while 睡 著 覺 becomes 睡覺 alone. A following 了 prevents it, and so does a first part
    // of two characters such as 吃完, even though 吃完飯 is a verb in the dictionary. The row where 見面
    // is a noun still expects the is_word fact for the join, so that fact does not prove that the
    // words were joined.
    const Case cases[] = {
        {"見 過 面",
         "見面\tvi\tmeet\n",
         {"他", "見", "過", "面"},
         {"他", "見面", "過"},
         3,
         {R"(is_word("見面",0))"}},
        {"睡 著 覺", "睡覺\tvi\tsleep\n", {"睡", "著", "覺"}, {"睡覺"}, 1, {}},
        {"見 過 面 了", "見面\tvi\tmeet\n", {"見", "過", "面", "了"}, {"見", "過", "面", "了"}, 4, {}},
        {"a joined word that is no verb",
         "見面\tnoun\tmeeting\n",
         {"見", "過", "面"},
         {"見", "過", "面"},
         3,
         {R"(is_word("見面",0))"}},
        {"a verb of two characters",
         "吃完飯\tvt\tfinish eating\n",
         {"吃完", "了", "飯"},
         {"吃完", "了", "飯"},
         3,
         {}},
    };
    for (const Case& c : cases) check(c);
}

}  // namespace
}  // namespace talmo::testing
