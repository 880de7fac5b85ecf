/*
 * Checks how placeholders are filled, both by format_text, which returns a string, and by
 * format_length with format_into, which measure first and then write into the caller's buffer.
 * Several rows appear in both tables, because the two ways must read a format alike. Too few
 * values shorten the text quietly, while too many raise an EngineError.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/machine/error.h"
#include "engine/text/format.h"

namespace talmo::text {
namespace {

// A value may be a text or an integer, and the rows mix the two in one list.
struct FormatCase {
    std::string format;
    std::vector<FormatValue> values;
    std::string out;
};

// A lone "%" is a placeholder as much as "%s" is, so "50%" with "x" gives "50x". A literal percent
// sign has to be written "%%", and that pair is read first: "%%s" gives "%s" and uses no value.
TEST(FormatText, FillsPlaceholdersInOrder) {
    const std::vector<FormatCase> cases = {
        {"%s %s", {"a", "b"}, "a b"},
        {"%s%s%s", {" the", " red", " car"}, " the red car"},
        {"no placeholders", {}, "no placeholders"},
        {"", {}, ""},
        {"100%% sure%s", {" now"}, "100% sure now"},
        {"%%s", {}, "%s"},
        {"Error : %\nError: %", {"open", 1302}, "Error : open\nError: 1302"},
        {"% left", {-3}, "-3 left"},
        {"%s items", {3}, "3 items"},
        {"50%", {"x"}, "50x"},
        // Fewer values: the text stops right before the first unfilled placeholder.
        {"%s %s %s %s", {"a", "b", "c"}, "a b c "},
        {"a%sb", {}, "a"},
        {"%s and %", {"x"}, "x and "},
        {"50%", {}, "50"},
        {"%% %s", {}, "% "},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(format_text(c.format, c.values), c.out) << '"' << c.format << '"';
    }
}

TEST(FormatText, WritesTextsIntoAGivenBufferAsItJoinsThem) {
    struct TextCase {
        std::string format;
        std::vector<std::string_view> values;
        std::string out;
    };
    const std::vector<TextCase> cases = {
        {"%s %s", {"a", "b"}, "a b"},
        {"100%% sure%s", {" now"}, "100% sure now"},
        {"50%", {"x"}, "50x"},
        {"%s and %", {"x"}, "x and "},
        {"%s%s", {"", ""}, ""},
        {"%% %s", {}, "% "},
        {"[%s]", {"\xB3\x5C\xA5\x7E"}, "[\xB3\x5C\xA5\x7E]"},
    };
    for (const TextCase& c : cases) {
        const std::size_t length = format_length(c.format, c.values);
        // Two spare bytes marked "#" follow the measured length. Writing too far, even a closing
        // zero byte, would overwrite a mark.
        std::string out(length + 2, '#');
        format_into(out.data(), c.format, c.values);
        // Exactly the measured bytes are written.
        EXPECT_EQ(out, c.out + "##") << '"' << c.format << '"';
    }
    std::vector<std::string_view> two{"a", "b"};
    // The surplus value is already refused while measuring, before a buffer is needed.
    EXPECT_THROW(format_length("%s", two), EngineError);
}

TEST(FormatText, MoreValuesThanPlaceholdersIsAnError) {
    // Zero stands for "nothing thrown"; exceptions of other types are not caught and fail the
    // test.
    auto error_of = [](std::string_view format, std::vector<FormatValue> values) {
        try {
            format_text(format, values);
        } catch (const EngineError& e) {
            return e.number;
        }
        return 0;
    };
    EXPECT_EQ(error_of("%s", {"a", "b"}), error::format_values);
    EXPECT_EQ(error_of("plain", {"a"}), error::format_values);
    // "%%s" is a percent sign and an s, no placeholder.
    EXPECT_EQ(error_of("%%s", {"a"}), error::format_values);
    EXPECT_EQ(error_of("%s %s", {"a", "b"}), 0);
}

TEST(FormatText, TakesTextsByteForByte) {
    std::string big5 = "\xB3\x5C\xA5\x7E";  // two BIG5 characters, trail bytes "\" and "~"
    EXPECT_EQ(format_text("[%s]", {big5}), "[" + big5 + "]");
    EXPECT_EQ(format_text("%s%s", {"", "x"}), "x");
}

}  // namespace
}  // namespace talmo::text
