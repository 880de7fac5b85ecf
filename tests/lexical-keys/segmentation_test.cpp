// Segmentation: a sentence's keys become its words by the longest idiom that the following keys
// match, with the word facts recorded on the way.
#include "tests/lexical-keys/lexical_fixture.h"

namespace talmo::natives::bvek {
bool handle_word_quick(Machine& m, Value* args, std::uint32_t given);
}  // namespace talmo::natives::bvek

namespace talmo::testing {
namespace {

using Segmentation = LexicalFixture;

struct WordsCase {
    const char* text;
    std::vector<std::string> words;
};

// 中國's word list names 外 (A5 7E) and 回 (A6 5E): their second bytes are no idiom marks.
constexpr const char* dictionary_lines =
    "中\tnoun\tmiddle\tg\n"
    "中國\tnoun\tChina\t(外)(回)lmM\n"
    "中國人\tnoun\tChinese person\tlu\n"
    "中[華]民國\tnoun\tRepublic of China\tlmM\n"
    "國\tnoun\tcountry\tg\n"
    "國書\tnoun\tstate letter\tg\n"
    "書\tnoun\tbook\tg\n"
    "北\tnoun\tnorth\tm\n"
    "北京\tnoun\tBeijing\tlm\n"
    "上\tprep\ton\td\n"
    "上海\tnoun\tShanghai\tlm\n"
    "從3到3\tadv\tfrom %1 to %2\n"
    "大\tadj\tbig\tg\n"
    "大學\tnoun\tuniversity\tg~\n"
    "學\tnoun\tlearning\tg\n"
    "學生\tnoun\tstudent\tlu\n"
    "只\tadv\tonly\n"
    "只是\tconj\tbut\t^\n"
    "是\tvi\tbe\n"
    "高\tadj\ttall\tg\n"
    "高興\tadj\thappy\tg\n"
    "叔叔\tnoun\tuncle\tlu\n"
    "阿姨\tnoun\taunt\tlu\n"
    "和\tconj\tand\n"
    "他\tnoun\the\tlu\n"
    "去\tvi\tgo\n"
    "去世\tvi\tdie\n"
    "看\tvt\tlook at\n"
    "在\tprep\tat\n"
    "一\tadj\ta\n"
    "num_idiom|個\tadj\t%0\tc\n"
    "num_idiom|本\tadj\t%0\tc\n"
    "num_idiom|年\tnoun\t%0\ta\n";

TEST_F(Segmentation, WordsOfSentences) {
    dictionary(dictionary_lines);
    const WordsCase cases[] = {
        {"", {}},
        {"中國人", {"中國人"}},
        {"中國書", {"中國", "書"}},
        {"中華民國", {"中華民國"}},
        {"中民國", {"中民國"}},
        {"從北京到上海", {"從北京到上海"}},
        // 大學 gives way to 學生, which its last character begins.
        {"大學生", {"大", "學生"}},
        {"大學", {"大學"}},
        // 只是 is only recorded.
        {"只是書", {"只", "是", "書"}},
        {"高高興興", {"高興"}},
        {"叔叔阿姨們", {"叔叔", "們", "和", "阿姨", "們"}},
        {"他去了世,", {"他", "去世", "了", ","}},
        {"看一看書", {"看", "書"}},
        {"在中國", {"在", "中國"}},
        {"(書)", {"(", "書", ")"}},
        {"筆", {"筆"}},
        {"三萬五千個人", {"三萬五千個", "人"}},
        {"5本書", {"5本", "書"}},
        {"一九九五年", {"一九九五年"}},
        {"一書", {"一", "書"}},
    };
    for (const WordsCase& c : cases) EXPECT_EQ(words(c.text), c.words) << c.text;
}

TEST_F(Segmentation, FactsOfTheWordsTaken) {
    dictionary(dictionary_lines);
    ASSERT_EQ(words("從北京到上海"), (Strings{"從北京到上海"}));
    EXPECT_EQ(facts_of(f_is_adverb, "從北京到上海"),
              Strings{"is_adverb(\"從北京到上海\",\"from Beijing to Shanghai\")"});
    // The slot words' meanings are kept for the meaning rewriting.
    EXPECT_EQ(facts(f_save_attr),
              (Strings{"save_attr(3,\"Beijing\",\"lm\")", "save_attr(3,\"Shanghai\",\"lm\")"}));

    ASSERT_EQ(words("只是書"), (Strings{"只", "是", "書"}));
    EXPECT_EQ(facts_of(f_is_word, "只是"), Strings{"is_word(\"只是\",1)"});
    EXPECT_EQ(facts_of(f_is_word, "只"), Strings{"is_word(\"只\",0)"});
    EXPECT_EQ(facts_of(f_is_conj, "只是"), Strings{"is_conj(\"只是\",\"but\")"});

    ASSERT_EQ(words("中國書"), (Strings{"中國", "書"}));
    EXPECT_EQ(facts_of(f_is_word, "中國"), Strings{"is_word(\"中國\",0)"});
    EXPECT_TRUE(facts_of(f_is_word, "國書").empty());

    ASSERT_EQ(words("三萬五千個人"), (Strings{"三萬五千個", "人"}));
    EXPECT_EQ(facts_of(f_is_adjective, "三萬五千個"),
              Strings{"is_adjective(\"三萬五千個\",\"thirty-five thousand\")"});

    ASSERT_EQ(words("十五年"), (Strings{"十五", "年"}));
    EXPECT_EQ(facts_of(f_is_noun, "十五"), Strings{"is_noun(\"十五\",\"tenth-five years\")"});

    ASSERT_EQ(words("一書"), (Strings{"一", "書"}));
    EXPECT_EQ(facts_of(f_is_adjective, "一"), Strings{"is_adjective(\"一\",\"a\")"});
    EXPECT_TRUE(facts_of(f_is_noun, "一").empty());

    // A character that no dictionary holds is a word with no readings.
    ASSERT_EQ(words("筆"), Strings{"筆"});
    EXPECT_EQ(facts_of(f_is_word, "筆"), Strings{"is_word(\"筆\",0)"});
    EXPECT_TRUE(facts_of(f_is_noun, "筆").empty());

    ASSERT_EQ(words("(書"), (Strings{"(", "書"}));
    EXPECT_EQ(facts_of(f_is_word, "("), Strings{"is_word(\"(\",0)"});
}

TEST_F(Segmentation, SlotsOfNumbersWeekdaysAndNounPhrases) {
    dictionary(
        "第11\tadj\tnumber %1\ta\n"
        "星\tnoun\tstar\tg\n"
        "星期15\tnoun\t%1\ta\n"
        "在\tprep\tat\n"
        "在12上\tadv\ton the %1\n"
        "大\tadj\tbig\tg\n"
        "桌\tnoun\tdesk\tg\n"
        "桌子\tnoun\ttable\tg\n");
    EXPECT_EQ(words("第三本"), (Strings{"第三", "本"}));
    EXPECT_EQ(facts_of(f_is_adjective, "第三"), Strings{"is_adjective(\"第三\",\"number 3\")"});
    EXPECT_EQ(words("星期日"), Strings{"星期日"});
    EXPECT_EQ(facts_of(f_is_noun, "星期日"), Strings{"is_noun(\"星期日\",\"Sunday\")"});
    EXPECT_EQ(words("星期八"), (Strings{"星", "期", "八"}));

    // A noun phrase fills a slot only when the parser has time to spare.
    EXPECT_EQ(words("在桌子上"), (Strings{"在", "桌子", "上"}));
    Value seconds[] = {40};
    machine().facts().add_last(f_time_limit, seconds);
    EXPECT_EQ(words("在桌子上"), Strings{"在桌子上"});
    EXPECT_EQ(words("在大桌子上"), Strings{"在大桌子上"});
    EXPECT_EQ(facts_of(f_is_adverb, "在桌子上"), Strings{"is_adverb(\"在桌子上\",\"on the table\")"});
    EXPECT_EQ(facts_of(f_is_adverb, "在大桌子上"), Strings{"is_adverb(\"在大桌子上\",\"on the big table\")"});
}

// A key typed the same as a slot code, or as a run of them, fills no slot by matching the code
// literally: the idiom's English would refer to a slot left empty (星期15 was "%1", 第11 14頁
// "number %1"). Each key is read as what it is.
TEST_F(Segmentation, AKeyTypedAsASlotCodeIsNoLiteralMatch) {
    dictionary(
        "星\tnoun\tstar\tg\n"
        "星期15\tnoun\t%1\ta\n"
        "第11\tadj\tnumber %1\ta\n"
        "第11 14\tadj\tnumber %1\ta\n"
        "頁\tnoun\tpage\th\n"
        "從\tprep\tfrom\n"
        "從3到3\tadv\tfrom %1 to %2\n"
        "書\tnoun\tbook\tg\n");
    struct Case {
        const char* text;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"星期15", {"星", "期", "15"}},
        {"星期16", {"星", "期", "16"}},
        {"星期三", {"星期三"}},
        {"從3到3", {"從", "3", "到", "3"}},
        {"從書到書", {"從書到書"}},
        {"第11 14頁", {"第11 14頁"}},
        {"第15頁", {"第15頁"}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(words(c.text), c.words) << c.text;
        for (const std::string& word : c.words) {
            for (FactKind kind : {f_is_noun, f_is_adjective, f_is_adverb}) {
                for (const std::string& fact : facts_of(kind, word))
                    EXPECT_EQ(fact.find('%'), std::string::npos) << fact;
            }
        }
    }
    // The run 11 14 is the number slot's, and the page the measure word's.
    EXPECT_EQ(facts_of(f_is_adjective, "第11 14頁"),
              Strings{"is_adjective(\"第11 14頁\",\"number 11, 14\")"});
    EXPECT_EQ(facts_of(f_is_adjective, "第15頁"), Strings{"is_adjective(\"第15頁\",\"number 15\")"});
}

TEST_F(Segmentation, TheUserDictionaryInFront) {
    dictionary("中\tnoun\tmiddle\tg\n國\tnoun\tcountry\tg\n",
               "中\tnoun\tcentre\tg\n中國人\tnoun\tChinese person\tlu\n");
    EXPECT_EQ(words("中國人"), Strings{"中國人"});
    EXPECT_EQ(words("中國"), (Strings{"中", "國"}));
    EXPECT_EQ(facts_of(f_is_noun, "中"), Strings{"is_noun(\"中\",\"centre\")"});
}

// A doubled word AABB is read as the word AB it doubles; one that doubles no word is a word of
// its own when the dictionary has it, in either dictionary, even where its characters have no
// English (the sound 嘰嘰喳喳).
TEST_F(Segmentation, DoubledWords) {
    dictionary(
        "高\tadj\ttall\tg\n"
        "高興\tadj\thappy\tg\n"
        "高高興興\tadj\tcheerful\tg\n"
        "嘰\tvoid\t\n"
        "喳\tvoid\t\n"
        "嘰嘰喳喳\tnoun\tchirp\tg\n"
        "風\tnoun\twind\tg\n"
        "火\tnoun\tfire\tg\n"
        "書\tnoun\tbook\tg\n"
        "筆\tnoun\tpen\tg\n"
        "他\tnoun\the\tlu\n",
        "風風火火\tadj\tbustling\n");
    const WordsCase cases[] = {
        {"高高興興", {"高興"}},
        {"嘰嘰喳喳", {"嘰嘰喳喳"}},
        {"他嘰嘰喳喳", {"他", "嘰嘰喳喳"}},
        {"嘰嘰喳喳書", {"嘰嘰喳喳", "書"}},
        {"風風火火", {"風風火火"}},
        // Neither the doubled form nor the single one is a word.
        {"書書筆筆", {"書", "筆"}},
    };
    for (const WordsCase& c : cases) EXPECT_EQ(words(c.text), c.words) << c.text;
    EXPECT_EQ(facts_of(f_is_noun, "嘰嘰喳喳"), Strings{"is_noun(\"嘰嘰喳喳\",\"chirp\")"});
}

TEST_F(Segmentation, EnglishWords) {
    dictionary("ABC\tnoun\tAlpha Bravo\tg\n");
    // No entry "eng_idiom": a word of letters that no dictionary holds is a noun spelt as itself.
    EXPECT_EQ(words("XYZ ABC"), Strings{"XYZ ABC"});
    EXPECT_EQ(words("XYZ"), Strings{"XYZ"});
    EXPECT_EQ(facts_of(f_is_noun, "XYZ"), Strings{"is_noun(\"XYZ\",\"XYZ\")"});
    EXPECT_EQ(facts_of(f_noun_property0, "XYZ"), Strings{"noun_property0(\"XYZ\",\"bg\")"});
}

// A token met again is the same noun: its facts are there once, for every reader of them reads
// each copy.
TEST_F(Segmentation, EnglishWordsMetAgainKeepOneNoun) {
    dictionary("書\tnoun\tbook\tg\n");
    words("XYZ書XYZ書XYZ");
    EXPECT_EQ(facts_of(f_is_noun, "XYZ"), Strings{"is_noun(\"XYZ\",\"XYZ\")"});
    EXPECT_EQ(facts_of(f_noun_property0, "XYZ"), Strings{"noun_property0(\"XYZ\",\"bg\")"});
    EXPECT_EQ(facts_of(f_noun_property, "XYZ").size(), 1u);
    words("- - - -");
    EXPECT_EQ(facts_of(f_is_noun, "-"), Strings{"is_noun(\"-\",\"-\")"});
}

TEST_F(Segmentation, EnglishWordsWithTheReservedEntry) {
    dictionary("ABC\tnoun\tAlpha Bravo\tg\neng_idiom\tnoun\t%0\tgn\n");
    EXPECT_EQ(words("ABC"), Strings{"ABC"});
    EXPECT_EQ(words("XYZ"), Strings{"XYZ"});
    // The key's own entry comes before the reserved one.
    EXPECT_EQ(facts_of(f_is_noun, "ABC"), Strings{"is_noun(\"ABC\",\"Alpha Bravo\")"});
    EXPECT_EQ(facts_of(f_is_noun, "XYZ"), Strings{"is_noun(\"XYZ\",\"XYZ\")"});
}

TEST_F(Segmentation, OddBytesGiveWordsAndNeverStop) {
    dictionary("書\tnoun\tbook\n");
    const std::string book = "\xAE\xD1";
    EXPECT_EQ(words_of_bytes(""), Strings{});
    EXPECT_EQ(words_of_bytes(book + "\xA4"), (Strings{book, "\xA4"}));
    EXPECT_EQ(words_of_bytes("\x01" + book), (Strings{"\x01", book}));
    EXPECT_EQ(words_of_bytes("\t\r\n"), Strings{});
}

// The word at a key, by its rules and, in the optimized build, in C++ at a call from a rule: the
// first idiom that the keys match, unmarked, or the key alone, with the same facts recorded and the
// same kinds read. Marked idioms, quoted words, templates with a placeholder and idiom forms that
// begin with anything but a character are left to the rules.
TEST_F(Segmentation, TheWordAtAKeyTheSameInCpp) {
    dictionary(dictionary_lines);
    struct Case {
        const char* quote;
        const char* word;
        Strings keys;
        const char* taken;  // the word's extension, "|", the keys left; nullptr: left to the rules
    };
    const Case cases[] = {
        {"", "北", {"京", "書"}, "京|書 "},
        {"", "北", {"書"}, "|書 "},  // no idiom matches: the key alone
        {"", "高", {"興"}, "興|"},
        {"", "高", {}, "|"},
        {"", "學", {"生", "生"}, "生|生 "},
        {"", "書", {"國"}, "|國 "},             // no idioms
        {"", "筆", {}, "|"},                    // no entry
        {"", "ABC", {"書"}, "|書 "},            // a noun spelt as itself
        {"\"", "北", {"京"}, nullptr},          // a quoted word's English is its one meaning
        {"", "大", {"學"}, nullptr},            // marked ~
        {"", "只", {"是"}, nullptr},            // marked ^
        {"", "從", {"3", "到", "3"}, nullptr},  // a number slot
        {"", "中", {"國", "人"}, nullptr},      // 中[華]民國 begins with a bracket
    };
    FactStore& store = machine().facts();
    auto start = [&]() {
        for (int kind = f_vt; kind <= f_void_property0; ++kind)
            store.remove_kind(static_cast<FactKind>(kind));
        store.remove_kind(f_is_word);
        store.change_stamp();
        return store.read_stamp();
    };
    // The kinds read since the start, and then every word fact.
    auto outcome = [&](std::uint32_t since) {
        Strings out;
        for (int kind = 0; kind < fact_kind_count; ++kind) {
            if (store.last_read(static_cast<FactKind>(kind)) >= since)
                out.push_back("read " + std::string(fact_kind_info(static_cast<FactKind>(kind)).name));
        }
        for (int kind = f_vt; kind <= f_void_property0; ++kind) {
            for (const std::string& fact : facts(static_cast<FactKind>(kind))) out.push_back(fact);
        }
        for (const std::string& fact : facts(f_is_word)) out.push_back(fact);
        return out;
    };
    auto taken = [&](const std::vector<Value>& args) {
        std::string out = utf8(args[5]) + "|";
        for (const std::string& key : strings(args[6])) out += key + " ";
        return out;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        std::vector<Value> entry{text(c.word), 0, 0};
        ASSERT_TRUE(run("lookupdic", entry));
        std::vector<Value> by_rules{text(c.quote), entry[0], strlist(c.keys), entry[1], entry[2], 0, 0};
        std::vector<Value> in_cpp = by_rules;
        std::uint32_t since = start();
        ASSERT_TRUE(run("handle_word", by_rules));
        const Strings of_rules = outcome(since);
        if (c.taken != nullptr) {
            EXPECT_EQ(taken(by_rules), c.taken);
        }
        if (reference_build) continue;
        since = start();
        machine().forget_quick_call();
        const bool settled = natives::bvek::handle_word_quick(machine(), in_cpp.data(), 0b11111);
        EXPECT_FALSE(machine().quick_call_failed());
        EXPECT_EQ(settled, c.taken != nullptr);
        if (!settled) continue;
        EXPECT_EQ(taken(in_cpp), c.taken);
        EXPECT_EQ(outcome(since), of_rules);
    }
}

}  // namespace
}  // namespace talmo::testing
