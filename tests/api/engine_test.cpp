// The engine's frames: dictionaries opened and closed, failure results, error boxes, and working
// memory left as the exported functions promise.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/machine/machine.h"
#include "tests/support/engine_fixture.h"

namespace talmo::testing {
namespace {

constexpr const char* one_word = "書\tnoun\tbook\n";

using EngineTest = EngineFixture;

// What a translation leaves after it ends without English: no fact of the sentence.
void expect_sentence_sections_empty(Machine& machine) {
    for (Section section : {Section::dicdba, Section::vekwork, Section::cepwork, Section::cetwork}) {
        for (int kind = 0; kind < fact_kind_count; ++kind) {
            if (fact_kind_info(static_cast<FactKind>(kind)).section == section) {
                EXPECT_EQ(machine.facts().count(static_cast<FactKind>(kind)), 0u);
            }
        }
    }
}

TEST_F(EngineTest, OpeningTwiceShowsOneBoxAndKeepsTheFirst) {
    dictionary(one_word);
    EXPECT_EQ(engine.open_dictionaries(OpenVariant::main_only, folder.string().c_str()), 0);
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0], "Error|Error : Talmo\nError: 1302 (a dictionary is already open)");
    EXPECT_EQ(machine().facts().count(f_bt), 1u);
    EXPECT_EQ(engine.close_dictionaries(CloseVariant::one), 1);
    EXPECT_EQ(machine().facts().count(f_bt), 0u);
}

TEST_F(EngineTest, ANameTooLongIsError1135) {
    std::string directory(300, 'd');
    std::uint32_t top = engine.mark();
    EXPECT_EQ(engine.open_dictionaries(OpenVariant::main_only, directory.c_str()), 0);
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_NE(host->boxes[0].find("\nError: 1135"), std::string::npos);
    EXPECT_EQ(engine.mark(), top);
}

TEST_F(EngineTest, AnOpenThatFailsHalfWayLeavesNothingHeld) {
    dictionary(one_word);
    ASSERT_EQ(engine.close_dictionaries(CloseVariant::one), 1);
    // The main dictionary is there, the user dictionary is not: 7002 after the first file opened.
    EXPECT_EQ(engine.open_dictionaries(OpenVariant::with_user, folder.string().c_str()), 0);
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_TRUE(host->boxes[0].ends_with("\nError: 7002 (No such file or directory)")) << host->boxes[0];
    EXPECT_EQ(machine().facts().count(f_bt), 0u);
    // Nothing stranded: the same folder opens again.
    EXPECT_EQ(engine.open_dictionaries(OpenVariant::main_only, folder.string().c_str()), 1);
}

TEST_F(EngineTest, ClosesThatDoNotMatchTheOpen) {
    dictionary(one_word, "筆\tnoun\tpen\n");
    // Asking for more files than are open changes nothing.
    EXPECT_EQ(engine.close_dictionaries(CloseVariant::three), 0);
    EXPECT_EQ(machine().facts().count(f_bt), 1u);
    EXPECT_EQ(machine().facts().count(f_bt1), 1u);
    // Asking for fewer closes what is open, stranding nothing.
    EXPECT_EQ(engine.close_dictionaries(CloseVariant::one), 1);
    EXPECT_EQ(machine().facts().count(f_bt), 0u);
    EXPECT_EQ(machine().facts().count(f_bt1), 0u);
    EXPECT_EQ(engine.close_dictionaries(CloseVariant::one), 0);
    EXPECT_EQ(engine.open_dictionaries(OpenVariant::with_user, folder.string().c_str()), 1);
    EXPECT_TRUE(host->boxes.empty());
}

TEST_F(EngineTest, TranslationFailuresGiveTheEmptyTextAndLeaveMemoryAsItWas) {
    dictionary(one_word);
    std::uint32_t top = engine.mark();
    const char* first = engine.translate("x", 100, 0, 'b');
    EXPECT_STREQ(first, "");
    EXPECT_STREQ(engine.translate(nullptr, 100, 1, 'b'), "");
    EXPECT_EQ(engine.translate("x", 100, 2, 'b'), first);
    EXPECT_EQ(engine.mark(), top);
    expect_sentence_sections_empty(machine());
    EXPECT_TRUE(host->boxes.empty());
}

// Whether every byte of 0x80 and above is the lead byte of a BIG5 character with its trail byte.
bool holds_only_big5(std::string_view text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto lead = static_cast<unsigned char>(text[at]);
        if (lead < 0x80) continue;
        if (lead == 0x80 || lead == 0xFF || at + 1 == text.size()) return false;
        const auto trail = static_cast<unsigned char>(text[++at]);
        if (trail < 0x40 || (trail > 0x7E && trail < 0xA1) || trail == 0xFF) return false;
    }
    return true;
}

// A run of bytes that begin no character is one blank, and the rest is translated as it would
// be with that blank in their place: the English holds whole characters only. 書 is AE D1, 筆
// B5 A7; 0x81 to 0xA0 begin a character but end none.
TEST_F(EngineTest, BytesThatBeginNoCharacterAreLeftOut) {
    dictionary("書\tnoun\tbook\n筆\tnoun\tpen\n");
    const struct {
        const char* given;
        const char* without;
    } cases[] = {
        {"\xAE\xD1\xB5", "\xAE\xD1 "},    // a lone lead byte at the end
        {"\xB5 \xAE\xD1", "  \xAE\xD1"},  // a lone lead byte before a blank
        {"\xAE\xD1\xB5 ", "\xAE\xD1  "},
        {"\xB5 ", "  "},
        {"\xB5\x90 \xAE\xD1", "  \xAE\xD1"},  // a lead byte before another lead byte
        {"\xAE\xD1\xB5\x81", "\xAE\xD1 "},
        {"\x80\xAE\xD1", " \xAE\xD1"},  // bytes that are no lead byte
        {"\xAE\xD1\x80\xB5\xA7", "\xAE\xD1 \xB5\xA7"},
        {"\xFF\xAE\xD1", " \xAE\xD1"},
        {"\xAE\xD1\xFF", "\xAE\xD1 "},
        {"A\xFF\xFF", "A "},
        {"New\xFFYork", "New York"},  // ASCII on both sides stays apart ("\200" is 0x80)
        {"1\2002", "1 2"},
    };
    for (const auto& c : cases) {
        const std::uint32_t mark = engine.mark();
        const std::string english = engine.translate(c.given, 4096, 1, 'b');
        EXPECT_EQ(english, engine.translate(c.without, 4096, 1, 'b')) << c.given;
        EXPECT_TRUE(holds_only_big5(english)) << c.given;
        engine.release(mark);
    }
    // Two words or two numbers, not one.
    for (const auto& [given, joined] : {std::pair{"New\xFFYork", "NewYork"}, std::pair{"1\2002", "12"}}) {
        const std::uint32_t mark = engine.mark();
        const std::string english = engine.translate(given, 4096, 1, 'b');
        EXPECT_NE(english, engine.translate(joined, 4096, 1, 'b')) << given;
        engine.release(mark);
    }
    // The one that showed the fault: a lead byte and a blank, which came back as they were.
    EXPECT_EQ(std::string(engine.translate("\xA7 ", 4096, 1, 'b')), "");
    // A character after a tab or a line end stays whole, also after an ASCII run.
    for (const char* given : {"A\t\xAE\xD1", "Abc\r\n\xAE\xD1\xB5\xA7", "\t\xAE\xD1"}) {
        const std::uint32_t mark = engine.mark();
        const std::string english = engine.translate(given, 4096, 1, 'b');
        EXPECT_TRUE(holds_only_big5(english)) << given;
        EXPECT_NE(english.find("ook"), std::string::npos) << english;  // book or Book
        engine.release(mark);
    }
    EXPECT_TRUE(host->boxes.empty());
}

// With no dictionary open no word is known: the translation is an error, not the sentence handed
// back as its English. A dictionary opened later is read at once.
TEST_F(EngineTest, TranslatingWithNoDictionaryOpenIsError1304) {
    const std::uint32_t top = engine.mark();
    EXPECT_EQ(translate("書"), "");
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0], "Error|Error : Talmo\nError: 1304 (the dictionary is not open)");
    EXPECT_EQ(engine.mark(), top);
    expect_sentence_sections_empty(machine());

    dictionary(one_word);
    EXPECT_TRUE(translate("書").starts_with("Book"));
    ASSERT_EQ(engine.close_dictionaries(CloseVariant::one), 1);
    EXPECT_EQ(translate("書"), "");
    EXPECT_EQ(host->boxes.size(), 2u);
}

// A sentence that the analyses leave without English gets each of its words by itself, in the
// English of its first reading, class by class (noun, verb, adjective, ... function word), that
// has any: the measure word 張, a noun without English, speaks as its surname. A word with no
// English at all is left out, and a sentence of such words alone stays empty. The entries are
// those of the starter dictionary.
TEST_F(EngineTest, ASentenceWithoutEnglishGetsEachWordByItself) {
    dictionary(
        "張\tnoun\t\th\n"
        "張\tnoun\tZhang\tZ\n"
        "張\tvoid\tZhang\tZN\n"
        "下\tnoun\t\th\n"
        "下\tprep\tunder\td\n"
        "下\tvt\tget off\tI\n"
        "下\tvi\tgo down\tI\n"
        "本\tadj\tthis\tbef\n"
        "本\tnoun\t\th\n"
        "尊\tnoun\t\th\n"
        "尊\tvoid\tZun\tZ\n"
        "台\tnoun\t\th\n"
        "了\tvoid\t\n"
        "嗎\tvoid\t\n");
    const struct {
        const char* sentence;
        const char* english;
    } cases[] = {
        {"張", "Zhang"},
        {"張張", "Zhang Zhang"},
        {"下", "Get off"},  // its verb reading: no noun reading has English
        {"本", "This"},
        {"尊尊", "Zun Zun"},
        {"尊尊尊", "Zun Zun Zun"},
        {"台張", "Zhang"},  // 台 has no English of its own
        {"張?", "Zhang?"},
        {"台", ""},
        {"了", ""},
        {"了了", ""},
        {"嗎", ""},
    };
    for (char mode : {'b', '0'}) {
        for (const auto& c : cases) {
            std::string english = translate(c.sentence, mode);
            english.erase(english.find_last_not_of(' ') + 1);
            EXPECT_EQ(english, c.english) << c.sentence << " in mode " << mode;
            expect_sentence_sections_empty(machine());
        }
    }
}

TEST_F(EngineTest, ReleaseIgnoresMarksOutsideWorkingMemory) {
    std::uint32_t top = engine.mark();
    engine.release(top + 4096);
    engine.release(3);
    EXPECT_EQ(engine.mark(), top);
    EXPECT_STREQ(engine.version(), "3.0.0 040400");
}

// The English cut to the host's maximum length: at most that many bytes, and never half a
// character, since a host reading characters would take the NUL for the second byte of one. A
// negative maximum gives none. By the rules and, in the optimized build, in C++.
TEST_F(EngineTest, EnglishCutToTheMaximumLength) {
    struct Case {
        const char* english;
        std::int32_t max_length;
        const char* cut;  // none: the call fails
    } cases[] = {
        {"I go.", 10, "I go."},
        {"I go.", 5, "I go."},
        {"I go.", 2, "I "},
        {"I go.", 0, ""},
        {"", 0, ""},
        {"I go.", -1, nullptr},
        {"", -1, nullptr},
        // 「 and 」 are two bytes each: a maximum inside one keeps what stands before it.
        {"「a」", 5, "「a」"},
        {"「a」", 4, "「a"},
        {"「a」", 3, "「a"},
        {"「a」", 2, "「"},
        {"「a」", 1, ""},
        // Characters are found from the front: the trail byte of 中 (A4 A4) has the value of a
        // lead byte, and that of 許 (B3 5C) is the byte of "\".
        {"中中", 2, "中"},
        {"中中", 3, "中"},
        {"a許b", 2, "a"},
        {"a許b", 3, "a許"},
    };
    for (const std::string version : {"", "/native"}) {
        if (reference_build && !version.empty()) continue;
        for (const Case& c : cases) {
            std::vector<Value> args{text(c.english), static_cast<Value>(c.max_length), 0};
            ASSERT_EQ(run("length_english" + version, args), c.cut != nullptr)
                << version << " " << c.max_length;
            if (c.cut != nullptr) {
                EXPECT_EQ(utf8(args[2]), c.cut) << version << " " << c.max_length;
            }
        }
    }
}

}  // namespace
}  // namespace talmo::testing
