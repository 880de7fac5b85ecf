// A book title in the shapes of sentence that a noun phrase takes, through the whole engine and
// the starter dictionary: a title of one to four words, with 的 inside or without, as the object
// of a statement, in a question with 嗎, in A-not-A questions and one closed by 沒有, as the
// subject, as the owner before 的, after an owner and 的, and as an item of a list. Each sentence
// is compared with the same frame holding a plain noun phrase, 那本書 "that book" (書 "book" after
// an owner and 的), where the title stands: the sentence keeps the form that the plain noun phrase
// gives it (a question stays a question, "Have you read ...?", "Do you like ...?"), with the
// title whole between its marks in the place of the plain noun phrase, and the English of the
// title's last noun inside them. A title after an owner and 的 (a name, a noun, a pronoun, a pronoun
// and a noun) is swept in the same frames, compared with the frame holding 他 的 小說 "his novel": the
// sentence keeps the form that the owned novel gives it, with the owner's possessive before the
// opening mark where "his" stands, "lu xun's < ... >". (The owner's own novel is no measure: in a
// list it is not always whole, 這 本 書 和 魯迅 的 小說 "the novel of this book and Lu Xun".)
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/text/text.h"
#include "tests/english-words/starter_engine.h"
#include "tools/common/codepage.h"
#include "tools/talmo/host_text.h"

namespace talmo {
namespace {

// The English of a line typed in UTF-8, in UTF-8, or "" where it has none.
std::string english_of(sweeps::StarterEngine& starter, const std::string& typed, char mode) {
    const std::string big5 = sweeps::big5(host::to_rule_forms(typed));
    if (big5.empty()) return "";
    return codepage::big5_to_utf8(starter.english(big5, mode));
}

// The English as a reader compares it: in lower case, blanks folded to one, none at either end.
std::string folded(const std::string& english) {
    std::string out;
    for (char c : english) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
        out += c;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// The place of the noun phrase in folded English, written as "X".
constexpr const char* slot = "X";

// A word of a title, its Chinese and, for a noun, the English that the dictionary gives first.
struct Word {
    const char* chinese;
    const char* english;
};

const Word nouns[] = {
    {"戰爭", "war"},
    {"和平", "peace"},
    {"時代", "era"},
    {"故事", "story"},
    {"城市", "city"},
    {"森林", "forest"},
    {"月亮", "moon"},
    {"生活", "life"},
};
const char* const owners[] = {"我", "我們", "他"};
const char* const adjectives[] = {"新", "老"};
const char* const adjectives_of_two[] = {"美麗", "老"};

// A title: its words, and the English of its last noun, which its English must hold.
struct Title {
    std::string chinese;
    std::string head;
};

// Titles of one to four words: a noun; two nouns; two nouns joined by 與; a noun after an owner, an
// adjective, another noun or the verb 愛 and 的; and a noun after an owner, 的 and an adjective.
// (新 stays out of the last: 新生 is a word of its own, "new student", in 新生活 too.) Two more
// close on 的時候, a word of its own that says when in a sentence: in a title it is 的 and the
// noun 時候 "time".
std::vector<Title> titles() {
    std::vector<Title> out;
    const std::size_t count = std::size(nouns);
    for (std::size_t i = 0; i < count; ++i) {
        const Word& noun = nouns[i];
        const Word& other = nouns[(i + 1) % count];
        const std::string head = noun.english;
        out.push_back({noun.chinese, head});
        out.push_back({std::string(other.chinese) + noun.chinese, head});
        out.push_back({std::string(other.chinese) + "與" + noun.chinese, head});
        out.push_back({std::string(owners[i % std::size(owners)]) + "的" + noun.chinese, head});
        out.push_back({std::string(adjectives[i % std::size(adjectives)]) + "的" + noun.chinese, head});
        out.push_back({std::string(other.chinese) + "的" + noun.chinese, head});
        out.push_back({std::string("愛的") + noun.chinese, head});
        out.push_back({std::string(owners[(i + 1) % std::size(owners)]) + "的" +
                           adjectives_of_two[i % std::size(adjectives_of_two)] + noun.chinese,
                       head});
    }
    out.push_back({"我們的時候", "time"});
    out.push_back({"快樂的時候", "time"});
    return out;
}

// A shape of sentence, with %s where the noun phrase stands, and whether the full analysis
// (mode b) and the phrase-by-phrase one (mode 0) give every title the form of the plain noun
// phrase there. Where one does not, a title keeps the English of its head and no Chinese.
// Before 出版 every title is published as the book is, 愛 的 時代 too, whose words make no noun
// phrase even without the marks (時代 reads as a time): read phrase by phrase, it closes on 的 and
// a noun, which heads it.
struct Frame {
    const char* name;
    const char* typed;
    bool form_in_full_analysis;
    bool form_phrase_by_phrase;
    // The plain noun phrase of the frame and its English.
    const char* plain = "那本書";
    const char* plain_english = "that book";
};

const Frame frames[] = {
    {"object", "我讀了%s。", true, true},
    {"object_of_writing", "他寫了%s。", true, true},
    {"question_with_ma", "你讀過%s嗎？", true, true},
    {"question_of_liking", "你喜歡%s嗎？", true, true},
    {"a_not_a_question", "你讀沒讀過%s？", true, true},
    {"a_not_a_liking", "你喜不喜歡%s？", true, true},
    {"question_closed_by_meiyou", "你讀過%s沒有？", true, true},
    {"a_not_a_question_with_you_mei_you", "你有沒有讀過%s？", true, true},
    {"a_not_a_question_of_having", "你有沒有%s？", true, true},
    {"subject", "%s很長。", true, true},
    {"subject_of_a_verb", "%s出版了。", true, true},
    {"owner_before_de", "%s的作者是誰？", true, true},
    {"owner_in_an_object", "我喜歡%s的故事。", true, true},
    {"second_item_of_a_list", "我讀了這本書和%s。", true, true},
    {"first_item_of_a_list", "我讀了%s和這本書。", true, true},
    {"after_an_owner_and_de", "我喜歡他的%s。", true, true, "書", "book"},
};

std::string framed(const char* frame, const std::string& words) {
    std::string out = frame;
    out.replace(out.find("%s"), 2, words);
    return out;
}

// The form of the plain sentence: the English of the plain noun phrase written as the slot; ""
// where the sentence does not hold it whole, so that nothing can be compared.
std::string plain_form(const std::string& english, const std::string& plain) {
    std::string text = folded(english);
    const std::size_t at = text.find(plain);
    if (at == std::string::npos || text.find(plain, at + 1) != std::string::npos) return "";
    return text.replace(at, plain.size(), slot);
}

// The form of the sentence with the title: from its opening mark to its closing mark, written as
// the slot, and the title's English between them; "" where the marks are missing or out of order.
std::pair<std::string, std::string> title_form(const std::string& english) {
    std::string text = folded(english);
    const std::size_t opening = text.find('<');
    const std::size_t closing = text.find('>', opening == std::string::npos ? 0 : opening);
    if (opening == std::string::npos || closing == std::string::npos) return {"", ""};
    const std::string inside = text.substr(opening + 1, closing - opening - 1);
    return {text.replace(opening, closing - opening + 1, slot), inside};
}

struct ShapeCase {
    const Frame* frame;
    char mode;
};

void PrintTo(const ShapeCase& c, std::ostream* out) { *out << c.frame->name << ", mode " << c.mode; }

class TitleShapes : public ::testing::TestWithParam<ShapeCase> {
protected:
    static void SetUpTestSuite() { starter_ = new sweeps::StarterEngine(); }
    static void TearDownTestSuite() { delete starter_; }
    static sweeps::StarterEngine* starter_;
};

sweeps::StarterEngine* TitleShapes::starter_ = nullptr;

TEST_P(TitleShapes, TakeTheFormOfAPlainNounPhrase) {
    ASSERT_TRUE(starter_->opened);
    const ShapeCase c = GetParam();
    const std::string plain = plain_form(
        english_of(*starter_, framed(c.frame->typed, c.frame->plain), c.mode), c.frame->plain_english);
    ASSERT_FALSE(plain.empty()) << "the plain noun phrase is not whole in this frame";
    const bool form_expected =
        c.mode == 'b' ? c.frame->form_in_full_analysis : c.frame->form_phrase_by_phrase;
    std::vector<std::string> failures;
    std::size_t count = 0;
    for (const Title& title : titles()) {
        const std::string typed = framed(c.frame->typed, "《" + title.chinese + "》");
        const std::string english = english_of(*starter_, typed, c.mode);
        const auto [form, inside] = title_form(english);
        ++count;
        const bool keeps = form_expected ? form == plain && inside.find(title.head) != std::string::npos
                                         : folded(english).find(title.head) != std::string::npos;
        if (!keeps || text::holds_chinese_character(sweeps::big5(english)))
            failures.push_back(typed + ": " + english);
    }
    EXPECT_GE(count, 60u);
    EXPECT_TRUE(starter_->host->boxes.empty());
    std::string shown;
    for (std::size_t i = 0; i < std::min<std::size_t>(failures.size(), 20); ++i) shown += failures[i] + "\n";
    EXPECT_TRUE(failures.empty()) << failures.size() << " of " << count << " titles leave the form \""
                                  << plain << "\", among them:\n"
                                  << shown;
}

// An owner of a title, the English that names it, and the possessive that stands before the
// opening mark of the title it owns: a name or a time takes no article, a person, a body or a
// place does, and a noun that stands as a pronoun has the possessive of the dictionary.
struct Owner {
    const char* chinese;
    const char* english;
    const char* possessive;
};

const Owner title_owners[] = {
    {"魯迅", "lu xun", "lu xun's"},
    {"張三", "zhang-san", "zhang-san's"},
    {"老師", "teacher", "the teacher's"},
    {"學校", "school", "the school's"},
    {"中國", "china", "china's"},
    {"我的朋友", "my friend", "my friend's"},
    {"他", "he", "his"},
    {"大家", "everybody", "everybody's"},
    {"今天", "today", "today's"},
};

// Titles whose one word is a dictionary name of a work, besides those of the nouns above.
std::vector<Title> owned_titles() {
    std::vector<Title> out = titles();
    out.push_back({"紅樓夢", "dream of the red chamber"});
    out.push_back({"狂人日記", "madman diary"});
    return out;
}

// Where an owned title does not keep the form, it keeps the English of its head and no Chinese:
// after 這 本 書 和 the owner and 的 are read as an attribute of the whole list before a title of
// one noun, as they are before a noun (這 本 書 和 魯迅 的 小說 "the novel of this book and Lu
// Xun"); and the full analysis reads 張三 before 的 and a noun phrase in an object apart (我 喜歡
// 張三 的 小說 的 故事 "the story of the novel of 3").
struct Shortfall {
    const char* frame;
    const char* owner;  // nullptr for every owner
    char mode;          // 0 for both modes
};

const Shortfall owned_shortfalls[] = {
    {"second_item_of_a_list", nullptr, 0},
    {"owner_in_an_object", "張三", 'b'},
};

struct OwnedCase {
    const Frame* frame;
    const Owner* owner;
    char mode;
};

void PrintTo(const OwnedCase& c, std::ostream* out) {
    *out << c.frame->name << ", " << c.owner->english << ", mode " << c.mode;
}

class OwnedTitleShapes : public ::testing::TestWithParam<OwnedCase> {
protected:
    static void SetUpTestSuite() { starter_ = new sweeps::StarterEngine(); }
    static void TearDownTestSuite() { delete starter_; }
    static sweeps::StarterEngine* starter_;
};

sweeps::StarterEngine* OwnedTitleShapes::starter_ = nullptr;

TEST_P(OwnedTitleShapes, TakeTheFormOfAnOwnedNovel) {
    ASSERT_TRUE(starter_->opened);
    const OwnedCase c = GetParam();
    const std::string owned = std::string(c.owner->chinese) + "的";
    const std::string plain =
        plain_form(english_of(*starter_, framed(c.frame->typed, "他的小說"), c.mode), "his novel");
    ASSERT_FALSE(plain.empty()) << "the pronoun's novel is not whole in this frame";
    const std::string possessive = std::string(c.owner->possessive) + " <";
    const bool form_expected =
        std::none_of(std::begin(owned_shortfalls), std::end(owned_shortfalls), [&](const Shortfall& s) {
            return std::string(s.frame) == c.frame->name &&
                   (s.owner == nullptr || std::string(s.owner) == c.owner->chinese) &&
                   (s.mode == 0 || s.mode == c.mode);
        });
    std::vector<std::string> failures;
    std::size_t count = 0;
    for (const Title& title : owned_titles()) {
        const std::string typed = framed(c.frame->typed, owned + "《" + title.chinese + "》");
        const std::string english = english_of(*starter_, typed, c.mode);
        std::string text = folded(english);
        ++count;
        const std::size_t at = text.find(possessive);
        const std::size_t closing = at == std::string::npos ? at : text.find('>', at);
        bool keeps =
            form_expected ? closing != std::string::npos : text.find(title.head) != std::string::npos;
        if (keeps && form_expected) {
            const std::size_t opening = at + possessive.size() - 1;
            keeps = text.substr(opening, closing - opening).find(title.head) != std::string::npos &&
                    text.replace(at, closing - at + 1, slot) == plain;
        }
        if (!keeps || text::holds_chinese_character(sweeps::big5(english)))
            failures.push_back(typed + ": " + english);
    }
    EXPECT_GE(count, 60u);
    EXPECT_TRUE(starter_->host->boxes.empty());
    std::string shown;
    for (std::size_t i = 0; i < std::min<std::size_t>(failures.size(), 20); ++i) shown += failures[i] + "\n";
    EXPECT_TRUE(failures.empty()) << failures.size() << " of " << count << " titles leave the form \""
                                  << plain << "\" with \"" << possessive << "\", among them:\n"
                                  << shown;
}

std::vector<OwnedCase> owned_cases() {
    std::vector<OwnedCase> cases;
    for (const Frame& frame : frames) {
        if (std::string(frame.typed).find("的%s") != std::string::npos) continue;
        for (const Owner& owner : title_owners)
            for (char mode : {'b', '0'}) cases.push_back({&frame, &owner, mode});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Titles, OwnedTitleShapes, ::testing::ValuesIn(owned_cases()), [](const auto& info) {
    std::string owner = info.param.owner->english;
    std::replace_if(
        owner.begin(), owner.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return std::string(info.param.frame->name) + "_" + owner + "_mode_" + info.param.mode;
});

std::vector<ShapeCase> shape_cases() {
    std::vector<ShapeCase> cases;
    for (const Frame& frame : frames)
        for (char mode : {'b', '0'}) cases.push_back({&frame, mode});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Titles, TitleShapes, ::testing::ValuesIn(shape_cases()), [](const auto& info) {
    return std::string(info.param.frame->name) + "_mode_" + info.param.mode;
});

}  // namespace
}  // namespace talmo
