// A user dictionary beside the starter one: the words that talmo-dict names as never giving their
// English give none of it through the library, in any of many lines, and each word it leaves
// unnamed gives its English in one of them. The lines are read as the host reads them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "tests/dictionary/starter_sources.h"
#include "tests/support/engine_fixture.h"
#include "tools/common/codepage.h"
#include "tools/talmo-dict/dictionary.h"
#include "tools/talmo/host_text.h"

namespace talmo::testing {
namespace {

class UserWords : public EngineFixture {
protected:
    // The English of a line as the host gives it, lower case: each of its sentences in turn.
    std::string english_of(const std::string& line) {
        std::vector<std::string> sentences;
        host::LineSentences reader(
            false,
            [&](const std::string& big5, const std::string&) { sentences.push_back(big5); },
            [](const host::LeftOut&) {});
        reader.add(line);
        reader.finish();
        std::string english;
        for (const std::string& sentence : sentences) {
            const std::uint32_t mark = engine.mark();
            english += codepage::big5_to_utf8(engine.translate(sentence.c_str(), 1 << 20, 1, '0')) + " ";
            engine.release(mark);
        }
        std::transform(english.begin(), english.end(), english.begin(), [](unsigned char c) {
            return static_cast<char>(std::tolower(c));
        });
        return english;
    }

    // The starter dictionary as cedict.ext and the lines as cedict0.ext beside it, opened; the
    // build's messages in warnings_.
    void build(const std::vector<std::string>& user_lines) {
        std::ostringstream errors;
        ASSERT_EQ(dict::build_dictionary(starter_sources(), (folder / "cedict.ext").string(), errors), 0)
            << errors.str();
        std::string source;
        for (const std::string& line : user_lines) source += line + "\n";
        std::ofstream(folder / "user.dict") << source;
        ASSERT_EQ(dict::build_dictionary(
                      {(folder / "user.dict").string()}, (folder / "cedict0.ext").string(), errors),
                  0)
            << errors.str();
        warnings_ = errors.str();
        ASSERT_EQ(engine.open_dictionaries(OpenVariant::with_user, folder.string().c_str()), 1);
    }

    std::string warnings_;
};

TEST_F(UserWords, TheNamedWordsGiveNoneOfTheirEnglishAndTheOthersGiveIt) {
    struct Case {
        const char* line;  // word, class, English (lower case), context
        bool named;
    };
    const Case cases[] = {
        // Marks that the host gives the engine in their ASCII forms, or that end a sentence.
        {"《紅樓夢》\tnoun\tmansiondream\tg", true},
        {"紅樓夢》\tnoun\ttowerdream\tg", true},
        {"「你好」\tnoun\tquotedhello\tg", true},
        {"（一）\tnoun\tpartone\tg", true},
        {"。\tnoun\tstopword\tg", true},
        // Their neighbours: the word itself, a mark the host passes on, an ASCII mark that a
        // sentence holds before its end.
        {"!\tnoun\tbangword\tg", false},
        {"紅樓夢\tnoun\tredmansion\tg", false},
        {"你好\tvi\thowdy\t", false},
        {"【書】\tnoun\tbracketbook\tg", false},
        // Digits: a key of digits and letters, or digits before a character, is looked up; a digit
        // after a character is read as a number.
        {"3D電影\tnoun\tzebrafilm\tg", false},
        {"5G網路\tnoun\tfivegnet\tg", false},
        {"3C產品\tnoun\tgadgetry\tg", false},
        {"7-11\tnoun\tcornershop\tgm", false},
        {"3號\tnoun\tnumberthree\tg", false},
        {"９號店\tnoun\tnineshop\tg", false},
        {"第7名\tnoun\tseventhspot\tg", true},
        // Numerals that the number rules read first, and words of numerals that they do not.
        {"五十\tnoun\tfiftyish\tg", true},
        {"一百萬\tnoun\tmegaunit\tg", true},
        {"百貨\tnoun\tgoodsshop\tg", false},
        {"三角洲\tnoun\tdeltaland\tg", false},
        {"三十|分\tnoun\tthirtypoints\tg", false},
        // A doubled word whose single form the starter dictionary has is read as that word.
        {"舅舅媽媽\tnoun\tkinfolkpair\tg", true},
        {"舅舅\tnoun\tmotheruncle\tg", false},
        // An English that the engine writes otherwise: %% as one %; a single % as it stands.
        {"百分\tnoun\tscore 100%%\tg", true},
        {"百分比\tnoun\tshare 50% off\tg", false},
    };
    std::vector<std::string> lines;
    for (const Case& c : cases) lines.push_back(c.line);
    build(lines);

    std::istringstream warnings(warnings_);
    std::set<std::string> named;
    for (std::string line; std::getline(warnings, line);) {
        const std::size_t at = line.find(": warning: ");
        const std::size_t end = line.find(" can never give");
        if (at != std::string::npos && end != std::string::npos)
            named.insert(line.substr(at + 11, end - at - 11));
    }
    const char* frames[][2] = {{"", ""},
                               {"這是", "。"},
                               {"我看", "。"},
                               {"", "很好。"},
                               {"我", "了。"},
                               {"他很", "。"},
                               {"你喜歡", "嗎？"},
                               {"我會", "。"},
                               {"我有三個", "。"}};
    for (const Case& c : cases) {
        std::istringstream fields(c.line);
        std::string word, word_class, english;
        std::getline(fields, word, '\t');
        std::getline(fields, word_class, '\t');
        std::getline(fields, english, '\t');
        SCOPED_TRACE(word);
        EXPECT_EQ(named.contains(word), c.named) << warnings_;
        std::string seen;
        std::string written = word;  // the word as a line spells it, without the "|" of its key
        std::erase(written, '|');
        for (const auto& frame : frames) {
            const std::string got = english_of(std::string(frame[0]) + written + frame[1]);
            if (got.find(english) != std::string::npos) seen += got + "\n";
        }
        if (c.named)
            EXPECT_EQ(seen, "") << "a named word gives its English";
        else
            EXPECT_NE(seen, "") << "an unnamed word gives no English of its own";
    }
}

}  // namespace
}  // namespace talmo::testing
