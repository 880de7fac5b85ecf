// The ten exports in any order and with bad arguments: null pointers, closes that match no open,
// a second open, translations before any open, marks that working memory never gave. A model of
// what is open predicts every result and every error box.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>

#include "include/talmo.h"
#include "tests/hostile/exports_host.h"

namespace talmo::hostile {
namespace {

namespace fs = std::filesystem;

constexpr int name_too_long = 1135;
constexpr int already_open = 1302;
constexpr int file_not_found = 7002;
constexpr int memory_full = 1001;
constexpr int no_dictionary = 1304;

// Closes whatever is open: a close that asks for fewer files than are open closes them all.
void close_everything() {
    watching_boxes([] { ce_diclose0(); });
}

std::int32_t top() {
    std::int32_t mark = -1;
    dll_mark_gstack(&mark);
    return mark;
}

// A folder of the build's dictionary under each of the given names.
class DictionaryFolder {
public:
    explicit DictionaryFolder(std::initializer_list<const char*> names)
        : path_(fs::temp_directory_path() / ("talmo-hostile-" + std::to_string(std::random_device{}()))) {
        fs::create_directories(path_);
        for (const char* name : names)
            fs::copy_file(fs::path(build_dictionary_folder()) / "cedict.ext", path_ / name);
    }
    ~DictionaryFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    std::string path() const { return path_.string(); }

private:
    fs::path path_;
};

TEST(ExportsBeforeAnyOpen, TranslateAndCloseWithNothingOpen) {
    close_everything();
    std::int32_t before = top();
    for (auto close : {ce_diclose0, ce_diclose1, ce_diclose2}) {
        std::int32_t result = -1;
        EXPECT_EQ(watching_boxes([&] { result = close(); }), Boxes{});
        EXPECT_EQ(result, 0);
    }
    // No dictionary says what any word is: one box, and no English.
    Translation t = translate(big5("我們今天去公園."), 'b');
    EXPECT_TRUE(t.result_set);
    EXPECT_EQ(t.english, "");
    EXPECT_EQ(t.boxes, Boxes{no_dictionary});
    EXPECT_EQ(t.top_after_call, before);
    EXPECT_EQ(t.top_after_release, before);
    EXPECT_EQ(top(), before);
}

TEST(ExportsWithBadArguments, NullPointersAndBadNumbers) {
    close_everything();
    ASSERT_EQ(open_build_dictionary(), 1);
    std::string sentence = big5("我們今天去公園.");
    std::string english = translate(sentence, 'a').english;
    ASSERT_NE(english, "");
    std::int32_t before = top();

    Boxes boxes = watching_boxes([&] {
        dll_mark_gstack(nullptr);
        EXPECT_EQ(ce_dicopenno(nullptr), 0);
        EXPECT_EQ(ce_dicopenu(nullptr), 0);
        EXPECT_EQ(ce_dicopenie(nullptr), 0);
        EXPECT_EQ(ce_dicopenuie(nullptr), 0);
        talmoelp(sentence.c_str(), nullptr, 100, 1, 'b');
        const char* result = nullptr;
        talmoelp(nullptr, &result, 100, 1, 'b');
        EXPECT_STREQ(result, "");
        for (std::int32_t check : {0, 2, -1}) {
            result = nullptr;
            talmoelp(sentence.c_str(), &result, 100, check, 'b');
            EXPECT_STREQ(result, "");
        }
        result = nullptr;
        talmoelp(sentence.c_str(), &result, -1, 1, 'a');
        EXPECT_STREQ(result, "");
        // Marks that working memory never gave change nothing.
        for (std::int32_t mark : {before + 4, before + 1, -4, INT32_MIN, INT32_MAX}) dll_release_gstack(mark);
    });
    EXPECT_EQ(boxes, Boxes{});
    EXPECT_EQ(top(), before);

    // A cut of k bytes is the first k bytes of the whole English.
    for (std::int32_t cut :
         {0, 1, static_cast<std::int32_t>(english.size()) - 1, static_cast<std::int32_t>(english.size())}) {
        EXPECT_EQ(translate(sentence, 'a', cut).english, english.substr(0, cut)) << cut;
    }
    ce_diclose0();
}

// A result stays as it was through the dictionary functions and later translations until the
// host releases it, even when the host hands the engine its own result as the next sentence.
TEST(ExportsWithBadArguments, ResultsOutliveOtherCalls) {
    close_everything();
    ASSERT_EQ(open_build_dictionary(), 1);
    const std::string sentence = big5("這本書很有意思.");
    const std::string english = translate(sentence, 'a').english;
    ASSERT_NE(english, "");
    std::int32_t mark = top();
    const char* first = nullptr;
    talmoelp(sentence.c_str(), &first, 4096, 1, 'a');
    ASSERT_EQ(std::string(first), english);
    Boxes boxes = watching_boxes([] {
        ce_dicopenno(build_dictionary_folder());  // already open: one box
        ce_diclose2();                            // asks for more than is open: nothing
    });
    EXPECT_EQ(boxes, Boxes{already_open});
    EXPECT_EQ(std::string(first), english);
    const char* second = nullptr;
    talmoelp(first, &second, 4096, 1, 'a');
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(std::string(first), english);
    EXPECT_EQ(ce_diclose0(), 1);
    ASSERT_EQ(open_build_dictionary(), 1);
    EXPECT_EQ(std::string(first), english);
    dll_release_gstack(mark);
    EXPECT_EQ(top(), mark);
    EXPECT_EQ(translate(sentence, 'a').english, english);
    ce_diclose0();
}

TEST(ExportsWithBadArguments, DictionaryFolderNamesThatCannotOpen) {
    close_everything();
    const std::string long_name(300, 'd');
    const std::string missing = (fs::temp_directory_path() / "talmo-hostile-no-such-folder").string();
    for (auto open : {ce_dicopenno, ce_dicopenu, ce_dicopenie, ce_dicopenuie}) {
        std::int32_t result = -1;
        EXPECT_EQ(watching_boxes([&] { result = open(long_name.c_str()); }), Boxes{name_too_long});
        EXPECT_EQ(result, 0);
        EXPECT_EQ(watching_boxes([&] { result = open(missing.c_str()); }), Boxes{file_not_found});
        EXPECT_EQ(result, 0);
        // Nothing stays open after a failed open.
        EXPECT_EQ(ce_diclose0(), 0);
    }
}

// Translations that the host never releases fill working memory; the one that fills it shows
// one box and gives the empty text, and after the host's release all is as before.
TEST(ExportsWithBadArguments, NoReleaseUntilMemoryIsFull) {
    close_everything();
    ASSERT_EQ(open_build_dictionary(), 1);
    Probes probes;
    std::string sentence = big5("外面下雨了,帶一把傘吧!");
    std::int32_t first = top();
    Boxes boxes;
    int translations = 0;
    for (; translations < 100'000 && boxes.empty(); ++translations) {
        const char* result = nullptr;
        boxes = watching_boxes([&] { talmoelp(sentence.c_str(), &result, 4096, 1, '0'); });
        ASSERT_NE(result, nullptr);
        if (!boxes.empty()) {
            EXPECT_STREQ(result, "");
        }
    }
    EXPECT_EQ(boxes, Boxes{memory_full}) << "after " << translations << " translations";
    dll_release_gstack(first);
    EXPECT_EQ(top(), first);
    EXPECT_EQ(probes.differences(), "");
    ce_diclose0();
}

// A host may close its dictionaries from a handler of its own at the end of the process. One that
// it registered before its first call runs after the library has ended, and finds nothing open:
// every call gives its failure result, and none reaches what the library has given back.
// The sentence in BIG5, made before the end, when the converter of the tests is gone too.
char sentence_at_the_end[64];

void close_at_the_end() {
    std::int32_t mark = -1;
    dll_mark_gstack(&mark);
    const char* english = nullptr;
    talmoelp(sentence_at_the_end, &english, 4096, 1, 'b');
    const bool sound = ce_diclose0() == 0 && english != nullptr && *english == '\0' &&
                       ce_dicopenno(build_dictionary_folder()) == 0 && ce_diclose0() == 0;
    dll_release_gstack(mark);
    std::_Exit(sound ? 0 : 3);
}

TEST(ExportsAtTheProcessEnd, CallsAfterTheLibraryHasEndedFindNothingOpen) {
    // A process of its own, in which no export has been called before.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const std::string sentence = big5("這本書很有意思.");
            std::strncpy(sentence_at_the_end, sentence.c_str(), sizeof sentence_at_the_end - 1);
            std::atexit(close_at_the_end);
            if (open_build_dictionary() != 1 || translate(sentence, 'b').english.empty()) std::_Exit(2);
            std::exit(1);
        },
        ::testing::ExitedWithCode(0),
        "");
}

// What the host believes is open, and what each call must therefore do.
struct Model {
    int files = 0;          // open dictionary files
    bool main_only = true;  // opened with the main dictionary alone: the probes' English holds
};

TEST(ExportsInRandomOrder, EveryResultAsTheModelSays) {
    close_everything();
    const DictionaryFolder full({"cedict.ext", "cedict0.ext", "cedict1.ext"});
    const DictionaryFolder main_only({"cedict.ext"});
    ASSERT_EQ(open_build_dictionary(), 1);
    const std::string sentence = big5("這本書很有意思.");
    const std::string english = translate(sentence, 'a').english;
    ASSERT_NE(english, "");
    Probes probes;
    ASSERT_EQ(ce_diclose0(), 1);

    Model model;
    std::mt19937 random(2024);
    std::vector<std::int32_t> marks{top()};
    int compared = 0;  // translations whose English the model knows
    for (int step = 0; step < 400; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        int action = static_cast<int>(random() % 9);
        if (action <= 1) {
            // An open of any kind, in a folder with all three files or with the main one alone.
            int variant = static_cast<int>(random() % 4);
            bool in_full = random() % 2 == 0;
            const std::string folder = in_full ? full.path() : main_only.path();
            static constexpr std::int32_t (*opens[])(const char*) = {
                ce_dicopenno, ce_dicopenu, ce_dicopenie, ce_dicopenuie};
            static constexpr int files_of[] = {1, 2, 2, 3};
            std::int32_t result = -1;
            Boxes boxes = watching_boxes([&] { result = opens[variant](folder.c_str()); });
            if (model.files > 0) {
                EXPECT_EQ(result, 0);
                EXPECT_EQ(boxes, Boxes{already_open});
            } else if (in_full || variant == 0) {
                EXPECT_EQ(result, 1);
                EXPECT_EQ(boxes, Boxes{});
                model = {files_of[variant], variant == 0};
            } else {
                EXPECT_EQ(result, 0);
                EXPECT_EQ(boxes, Boxes{file_not_found});
            }
        } else if (action == 2) {
            int asked = 1 + static_cast<int>(random() % 3);
            static constexpr std::int32_t (*closes[])() = {ce_diclose0, ce_diclose1, ce_diclose2};
            std::int32_t result = -1;
            EXPECT_EQ(watching_boxes([&] { result = closes[asked - 1](); }), Boxes{});
            bool closes_them = model.files > 0 && asked <= model.files;
            EXPECT_EQ(result, closes_them ? 1 : 0);
            if (closes_them) model.files = 0;
        } else if (action <= 5) {
            // A translation, released or left in working memory for a later release.
            std::int32_t cut = random() % 3 == 0 ? static_cast<std::int32_t>(random() % 40) : 4096;
            std::int32_t check = random() % 8 == 0 ? 0 : 1;
            std::int32_t before = top();
            const char* result = nullptr;
            Boxes boxes = watching_boxes([&] { talmoelp(sentence.c_str(), &result, cut, check, 'a'); });
            ASSERT_NE(result, nullptr);
            const bool no_dictionary_open = check == 1 && model.files == 0;
            EXPECT_EQ(boxes, no_dictionary_open ? Boxes{no_dictionary} : Boxes{});
            if (check != 1 || no_dictionary_open) {
                EXPECT_STREQ(result, "");
                EXPECT_EQ(top(), before);
            } else if (model.main_only) {
                EXPECT_EQ(std::string(result), english.substr(0, cut));
                ++compared;
            }
            EXPECT_LE(std::strlen(result), static_cast<std::size_t>(cut));
            if (random() % 2 == 0) dll_release_gstack(before);
        } else if (action == 6) {
            marks.push_back(top());
        } else if (action == 7) {
            // Back to a mark taken earlier: everything built since goes.
            std::size_t chosen = random() % marks.size();
            std::int32_t mark = marks[chosen];
            marks.resize(chosen + 1);
            dll_release_gstack(mark);
            EXPECT_EQ(top(), mark);
        } else {
            // A mark that working memory never gave, which changes nothing.
            std::int32_t before = top();
            std::int32_t bad[] = {before + 4 + static_cast<std::int32_t>(random() % 1000) * 4,
                                  before | 1,
                                  -1,
                                  static_cast<std::int32_t>(random())};
            std::int32_t mark = bad[random() % 4];
            if (mark % 4 == 0 && mark >= 0 && mark <= before) mark = before + 4;
            dll_release_gstack(mark);
            EXPECT_EQ(top(), before);
        }
    }
    EXPECT_GT(compared, 20) << "the sequence hardly ever translated with the main dictionary open";
    close_everything();
    dll_release_gstack(marks.front());
    ASSERT_EQ(open_build_dictionary(), 1);
    EXPECT_EQ(probes.differences(), "");
    ce_diclose0();
}

}  // namespace
}  // namespace talmo::hostile
