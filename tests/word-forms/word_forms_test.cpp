// The English word forms over facts that each case sets up: the dictionary feature test, the
// head words, inflection and irregular forms, the meaning choice, the final spacing, the past
// tense and the past conversion, and the voice of a verb group.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "tests/support/fact_reads.h"
#include "tests/word-forms/generation_fixture.h"

namespace talmo {
extern const Program word_forms_program;

namespace natives::global {
bool change_form0_0_quick(Machine& m, Value* args, std::uint32_t given);
}  // namespace natives::global

namespace {

using testing::GenerationFixture;

class WordForms : public GenerationFixture {
protected:
    WordForms() : GenerationFixture(word_forms_program) {}

    Value noun_phrase_of(std::string_view noun_word) {
        return node(
            synt::phrase,
            {node(synt::noun_phrase,
                  {node(synt::adjs, {list({}), leaf(synt::modify, "")}), leaf(synt::noun, noun_word)}),
             leaf(synt::function, "subject")});
    }
    Value group(std::initializer_list<Value> items) {
        return node(synt::np2s, {list(items), leaf(synt::function, "subject")});
    }
    std::optional<std::string> inflect(Value word, std::string_view form, std::string_view subject,
                                       std::string_view english) {
        return text_of("change_form0_0", {word, text(form), text(subject), text(english)});
    }
    std::optional<std::string> meaning(Value word, std::string_view context = "",
                                       std::string_view related = "", std::string_view form = "") {
        return text_of("get_eng_meaning_0", {word, text(context), text(related), text(form)});
    }
};

TEST_F(WordForms, FeatureTestReadsTheLettersOfTheClassAsked) {
    fact(f_noun_property0, {"書", "mn"});
    fact(f_noun_property0, {"人", "m"});
    fact(f_noun_property0, {"人", "u"});
    fact(f_vi_property0, {"跑", "O"});
    fact(f_vt_property, {text("寫"), text("write"), text("Q"), text(""), text(""), text(""), words({})});
    struct Case {
        const char* word_class;
        const char* word;
        char letter;
        std::vector<std::string_view> exceptions;
        bool passes;
    } cases[] = {
        {"noun", "書", 'm', {}, true},
        {"noun", "書", 'n', {}, true},
        {"noun", "書", 'M', {}, false},
        {"noun", "書", 'u', {}, false},
        {"noun", "人", 'u', {}, true},
        {"Noun", "書", 'm', {}, false},
        {"xyz", "無", 'a', {"無"}, true},
        {"adj", "書", 'm', {}, false},
        {"verb", "跑", 'O', {}, true},
        {"verbvt", "跑", 'O', {}, false},
        {"verb", "寫", 'Q', {}, true},
        {"verbvt", "寫", 'Q', {}, false},
        // Every class name, and names that begin like them.
        {"conjunction", "和", 'c', {}, true},
        {"adjective", "紅", 'a', {}, true},
        {"adverb", "很", 'h', {}, true},
        {"adverb", "紅", 'a', {}, false},
        {"adjective", "很", 'h', {}, false},
        {"verbvt", "吃", 't', {}, true},
        {"verbvi", "跑", 'O', {}, true},
        {"verbvi", "吃", 't', {}, false},
        {"verb", "吃", 't', {}, true},
        {"preposition", "在", 'p', {}, true},
        {"void", "了", 'v', {}, true},
        {"verbv", "跑", 'O', {}, false},
        {"ver", "跑", 'O', {}, false},
        {"verbs", "跑", 'O', {}, false},
        {"verbxt", "吃", 't', {}, false},
        {"verbvix", "跑", 'O', {}, false},
        {"v", "了", 'v', {}, false},
        {"voids", "了", 'v', {}, false},
        {"nouns", "書", 'm', {}, false},
        {"adverbs", "很", 'h', {}, false},
        {"conj", "和", 'c', {}, false},
        {"", "書", 'm', {}, false},
        // Words alike in their first bytes, and words too long to be kept between tests.
        {"noun", "書本子", 'x', {}, true},
        {"noun", "書本人", 'x', {}, false},
        {"noun", "書本子", 'x', {}, true},
        {"noun", "一二三四五六七八九十百千萬", 'y', {}, true},
        {"noun", "一二三四五六七八九十百千億", 'y', {}, false},
        {"noun", "一二三四五六七八九十百千萬", 'y', {}, true},
    };
    fact(f_noun_property0, {"書本子", "x"});
    fact(f_noun_property0, {"一二三四五六七八九十百千萬", "y"});
    fact(f_conj_property0, {"和", "c"});
    fact(f_adj_property0, {"紅", "a"});
    fact(f_adv_property0, {"很", "h"});
    fact(f_vt_property0, {"吃", "t"});
    fact(f_prep_property0, {"在", "p"});
    fact(f_void_property0, {"了", "v"});
    for (const Case& c : cases) {
        std::vector<Value> exceptions;
        for (std::string_view e : c.exceptions) exceptions.push_back(text(e));
        // As a query of its own (its rules), and as the rules call it.
        for (const char* relation : {"replaced_by_dic_0", "feature_called"}) {
            EXPECT_EQ(holds(relation,
                            {text(c.word_class),
                             text(c.word),
                             static_cast<Value>(static_cast<unsigned char>(c.letter)),
                             build_list(memory, exceptions)}),
                      c.passes)
                << relation << " " << c.word_class << " " << c.word << " " << c.letter;
        }
    }
}

TEST_F(WordForms, FeatureTestSeesAFeatureAddedDuringTheQuery) {
    fact(f_noun_property0, {"書", "mn"});
    EXPECT_TRUE(holds("feature_seen_once_added", {text("書")}));
    EXPECT_TRUE(holds("feature_seen_once_added", {text("筆")}));
}

TEST_F(WordForms, FeatureTestFollowsTheFactsOfItsOwnWord) {
    fact(f_noun_property0, {"書本", "mn"});
    // Another word, one that is its first character, and one alike in its first four bytes.
    for (const char* other : {"筆", "書", "書本子"}) {
        EXPECT_TRUE(holds("feature_after_additions", {text("書本"), text(other)})) << other;
    }
}

TEST_F(WordForms, FeatureTestOfAVerbLooksInEachOfItsPlacesAsNeeded) {
    // The transitive entry, the marks of a transitive meaning, the intransitive entry.
    fact(f_vt_property0, {"寫", "a"});
    fact(f_vt_property, {text("寫"), text("write"), text("b"), text(""), text(""), text(""), words({})});
    fact(f_vi_property0, {"寫", "c"});
    EXPECT_TRUE(holds("verb_places_kept", {text("寫")}));
    // Every letter in the third place alone.
    fact(f_vi_property0, {"跑", "abc"});
    EXPECT_TRUE(holds("verb_places_kept", {text("跑")}));
}

// What a feature test reads decides when a remembered call that made it may be skipped: each
// place the test looks in is one read, whether the word has entries there or not, in the order of
// the places, and a place after the one that has the letter is not read.
TEST_F(WordForms, FeatureTestReadsEachPlaceItLooksIn) {
    fact(f_vt_property0, {"寫", "a"});
    fact(f_vt_property, {text("寫"), text("write"), text("b"), text(""), text(""), text(""), words({})});
    fact(f_vi_property0, {"寫", "c"});
    fact(f_vi_property0, {"跑", "O"});
    fact(f_noun_property0, {"人", "m"});
    fact(f_noun_property0, {"人", "u"});
    constexpr std::array<FactKind, 3> verb_places{f_vt_property0, f_vt_property, f_vi_property0};
    struct Case {
        const char* word_class;
        const char* word;
        char letter;
        bool passes;
        std::size_t verb_places_read;  // the first so many, one after the other
    } cases[] = {
        {"verb", "寫", 'a', true, 1},
        {"verb", "寫", 'b', true, 2},
        {"verb", "寫", 'c', true, 3},
        {"verb", "寫", 'z', false, 3},
        {"verb", "跑", 'O', true, 3},
        {"verb", "無", 'O', false, 3},
        {"noun", "人", 'u', true, 0},
        {"noun", "無", 'm', false, 0},
    };
    for (const Case& c : cases) {
        // The C++ version, as the rules call it.
        const std::string label = std::string(c.word_class) + " " + c.word + " " + c.letter;
        EXPECT_EQ(holds("feature_called",
                        {text(c.word_class),
                         text(c.word),
                         static_cast<Value>(static_cast<unsigned char>(c.letter)),
                         nil_value}),
                  c.passes)
            << label;
        std::uint32_t before = 0;
        for (std::size_t i = 0; i < verb_places.size(); ++i) {
            const std::uint32_t read = facts.last_read(verb_places[i]);
            if (i < c.verb_places_read) {
                // Reads with no change between them may share a stamp.
                EXPECT_NE(read, 0u) << label << ", place " << i;
                EXPECT_GE(read, before) << label << ", place " << i;
                before = read;
            } else {
                EXPECT_EQ(read, 0u) << label << ", place " << i;
            }
        }
        EXPECT_EQ(facts.last_read(f_noun_property0) != 0, std::string_view(c.word_class) == "noun") << label;
    }
}

// A word built where another lay before it, so at the same place in working memory: the test
// reads the new word, whatever it kept of the old one.
TEST_F(WordForms, FeatureTestOfAWordBuiltWhereAnotherLay) {
    fact(f_noun_property0, {"書本子", "x"});
    fact(f_noun_property0, {"書", "x"});
    EXPECT_TRUE(holds("feature_of_rebuilt_word", {text("書本"), text("子"), text("人")}));
    EXPECT_TRUE(holds("feature_of_rebuilt_word", {text("書本"), text("子"), text("子子")}));
    EXPECT_TRUE(holds("feature_of_rebuilt_word", {text(""), text("書"), text("書本")}));
    EXPECT_FALSE(holds("feature_of_rebuilt_word", {text("書本"), text("子"), text("子")}));
}

// The same word built again at another place in working memory, as word lists are after
// backtracking, within one query: the test finds what it kept of the word and what was added to
// it since, and keeps it apart from a word that begins alike.
TEST_F(WordForms, FeatureTestOfAWordBuiltAgainElsewhere) {
    fact(f_noun_property0, {"書本", "m"});
    fact(f_noun_property0, {"書包", "q"});
    fact(f_noun_property0, {"人們", "q"});
    // Each case adds x to a word of its own, which keeps it for the cases after it.
    struct Case {
        const char* front;
        const char* back;
        const char* other;
        bool passes;
    } cases[] = {
        {"書", "本", "包", true},    // a word with an entry, one alike with one
        {"筆", "記", "記本", true},  // without, and one longer than it
        {"", "人", "人們", true},    // a word of one character, and a longer one after it
        {"門", "口", "", true},      // the other its first character
        {"桌", "子", "子", false},   // the other the word itself
    };
    for (const Case& c : cases) {
        EXPECT_EQ(holds("feature_of_word_built_again", {text(c.front), text(c.back), text(c.other)}),
                  c.passes)
            << c.front << c.back << " " << c.front << c.other;
    }
}

TEST_F(WordForms, HeadNounOfASubjectCarriesThePluralMark) {
    fact(f_is_conj, {"和", "and"});
    fact(f_is_conj, {"或", "or"});
    Value two_and = group({noun_phrase_of("書"), leaf(synt::conjunction, "和"), noun_phrase_of("筆")});
    Value two_or = group({noun_phrase_of("書"), leaf(synt::conjunction, "或"), noun_phrase_of("筆")});
    EXPECT_EQ(text_of("get_noun_0", {text("subject"), two_and}), "書`");
    EXPECT_EQ(text_of("get_noun_0", {text("subject"), two_or}), "筆");
    EXPECT_EQ(text_of("get_noun_0", {text("object"), two_and}), "書");
    EXPECT_EQ(text_of("get_noun_0", {text("subject"), group({noun_phrase_of("3 of which")})}), "3 of which`");
    EXPECT_EQ(text_of("get_noun_0", {text("subject"), group({noun_phrase_of("1 of which")})}), "1 of which");
    Value participle =
        group({node(synt::participle_np, {leaf(synt::verb, "跑"), leaf(synt::function, "subject")})});
    EXPECT_EQ(text_of("get_noun_0", {text("subject"), participle}), "");
    EXPECT_EQ(text_of("get_noun_0", {text("object"), participle}), "participle_np");
}

TEST_F(WordForms, HeadVerbOfPhrasesAndGroups) {
    Value group_of_verbs = node(synt::verbs, {list({leaf(synt::verb, "看")}), text("看")});
    Value vp = node(
        synt::phrase,
        {node(synt::vp0, {node(synt::advs, {list({})}), group_of_verbs, node(synt::adverbial, {list({})})}),
         leaf(synt::function, "predicator")});
    EXPECT_EQ(text_of("get_verb_0", {node(synt::vp2s, {list({vp}), text("predicator")})}), "看");
    EXPECT_EQ(text_of("get_verb_0", {node(synt::vp2s, {list({}), text("predicator")})}), "");
    EXPECT_EQ(text_of("get_verb_0", {leaf(synt::verb, "看")}), "");
}

// Each kind of phrase gives the head of its verb group, a passive phrase that of its own group;
// the optimized build walks down in C++ at every call from a rule, to the same verb.
TEST_F(WordForms, HeadVerbOfEveryKindOfPhrase) {
    const Value any = leaf(synt::modify, "");
    const Value look = node(synt::verbs, {list({leaf(synt::verb, "看")}), text("看")});
    const Value go = node(synt::verbs, {list({leaf(synt::verb, "去")}), text("去")});
    auto phrase = [&](Value inner) {
        return node(synt::phrase, {inner, leaf(synt::function, "predicator")});
    };
    const Value intransitive = phrase(node(synt::vp0, {any, look, any}));
    const Value passive = phrase(node(synt::passive_voice, {any, go, intransitive, any}));
    const std::pair<Value, const char*> cases[] = {
        {look, "看"},
        {intransitive, "看"},
        {phrase(node(synt::vp1, {any, go, any, any})), "去"},
        {phrase(node(synt::vp2, {any, look, any, any, any})), "看"},
        {phrase(node(synt::vp_oc, {any, go, any, any})), "去"},
        {phrase(node(synt::vp_pd, {any, look, list({}), any})), "看"},
        {passive, "看"},  // the passive group, not the verbs beside it
        {node(synt::vp2s, {list({passive, phrase(node(synt::vp1, {any, go, any, any}))}), text("")}), "看"},
        {phrase(node(synt::passive_voice, {any, any, any, any})), ""},
        {phrase(node(synt::vp0, {any, leaf(synt::verb, "看"), any})), ""},  // no verb group
        {phrase(node(synt::noun_phrase, {any, leaf(synt::noun, "書")})), ""},
        {node(synt::vp2s, {list({any}), text("")}), ""},
        {leaf(synt::noun, "書"), ""},
    };
    for (const char* relation : {"get_verb_0", "get_verb_0/native"}) {
        if (reference_build && relation != std::string_view("get_verb_0")) continue;
        for (const auto& [tree, verb] : cases) {
            std::vector<Value> args{tree, 0};
            ASSERT_TRUE(run(relation, args)) << relation;
            EXPECT_EQ(utf8(args[1]), verb) << relation << " " << show(t_synt, tree);
        }
    }
}

TEST_F(WordForms, SubjectAndObjectSplitAtAWholeCaret) {
    // The second bytes of 英 and 回 are "^": no split inside them.
    struct Case {
        const char* text;
        const char* subject;
        const char* object;
    } cases[] = {{"英國^書", "英國", "書"},
                 {"回教徒", "回教徒", ""},
                 {"^書", "", "書"},
                 {"我^書^筆", "我", "書^筆"},
                 {"", "", ""},
                 {"我^", "我", ""}};
    // The optimized build splits it in C++ at every call from a rule.
    for (const char* relation : {"get_subject_object", "get_subject_object/native"}) {
        if (reference_build && relation != std::string_view("get_subject_object")) continue;
        for (const Case& c : cases) {
            std::vector<Value> args{text(c.text), 0, 0};
            ASSERT_TRUE(run(relation, args)) << relation;
            EXPECT_EQ(utf8(args[1]), c.subject) << relation << " " << c.text;
            EXPECT_EQ(utf8(args[2]), c.object) << relation << " " << c.text;
        }
    }
}

// A word's letters meet a feature text where any one of them is among its letters; the leading
// blanks of a text go, the rest stays. The optimized build does both in C++ at every call.
TEST_F(WordForms, LettersMeetFeaturesAndLeadingBlanksGo) {
    struct Meet {
        const char* letters;
        const char* features;
        bool meets;
    } meets[] = {{"ab", "xbz", true},
                 {"ab", "xyz", false},
                 {"", "abc", false},
                 {"a", "", false},
                 {"ZN", "lunN", true},
                 {"kgZ", "Z", true}};
    struct Blank {
        const char* text;
        const char* rest;
    } blanks[] = {{"  書 本", "書 本"}, {"書 ", "書 "}, {"", ""}, {"   ", ""}, {" a", "a"}};
    for (std::string_view version : {"", "/native"}) {
        if (reference_build && !version.empty()) continue;
        const std::string meetattr = "meetattr" + std::string(version);
        for (const Meet& c : meets) {
            std::vector<Value> args{text(c.letters), text(c.features)};
            EXPECT_EQ(run(meetattr, args), c.meets) << meetattr << " " << c.letters << " " << c.features;
        }
        const std::string rid_of_blank = "rid_of_blank" + std::string(version);
        for (const Blank& c : blanks) {
            std::vector<Value> args{text(c.text), 0};
            ASSERT_TRUE(run(rid_of_blank, args)) << rid_of_blank;
            EXPECT_EQ(utf8(args[1]), c.rest) << rid_of_blank << " '" << c.text << "'";
        }
    }
}

TEST_F(WordForms, NounsInflectBySuffixAndRole) {
    Value book = leaf(synt::noun, "書");
    struct Case {
        const char* form;
        const char* english;
        const char* result;
    } cases[] = {
        {"plural", "box", "boxes"},
        {"plural", "day", "days"},
        {"plural", "city", "cities"},
        {"plural", "staff", "staffs"},
        {"plural", "knife", "knives"},
        {"plural", "leaf", "leaves"},
        {"plural", "hero", "heroes"},
        {"plural", "month", "months"},
        {"plural", "man", "men"},
        {"plural", "photo", "photos"},
        {"plural", "book", "books"},
        {"plural", "cup of tea", "cup of teas"},
        // After "of" and an article the head before it takes the plural.
        {"plural", "phonetic value of a character", "phonetic values of a character"},
        {"plural", "corner of the mouth", "corners of the mouth"},
        // Only where English has a plural ending.
        {"plural", "he", "he"},
        {"plural", "everybody", "everybody"},
        {"plural", "trousers", "trousers"},
        {"plural", "HY", "HYs"},
        {"plural", "/a/b:/c/d", "/a/b:/c/d"},
        {"object", "I", "me"},
        {"subject", "I", "I"},
        {"attribute", "they", "them"},
        {"object", "it", "it"},
        {"past_participle", "book", "book"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(inflect(book, c.form, "", c.english), c.result) << c.english << " " << c.form;
    EXPECT_EQ(inflect(leaf(synt::noun, "我"), "pd_object", "", "I"), "I");
    EXPECT_EQ(inflect(leaf(synt::noun, "奧運"), "plural", "", "Olympics"), "Olympics");
    EXPECT_EQ(inflect(leaf(synt::adverb, "很"), "plural", "", "  "), "  ");
    EXPECT_EQ(inflect(leaf(synt::adverb, "很"), "plural", "", "very"), std::nullopt);
}

TEST_F(WordForms, DictionaryFormsComeBeforeSuffixes) {
    fact(f_noun_property,
         {text("人"), text("people"), text("s"), text(""), text(""), text(""), text(""), words({})});
    fact(f_adj_property, {text("好"), text("better"), text("i"), text(""), text(""), words({})});
    fact(f_vt_property, {text("看"), text("seen"), text("y"), text(""), text(""), text(""), words({})});
    EXPECT_EQ(inflect(leaf(synt::noun, "人"), "plural", "", "person"), "people");
    EXPECT_EQ(inflect(leaf(synt::adjective, "好"), "更", "好", "good"), "better");
    EXPECT_EQ(inflect(leaf(synt::verb, "看"), "past_participle", "", "see"), "seen");
    // The meaning that fits the subject is inflected whole: its first word only.
    fact(f_vt_property,
         {text("照顧"), text("look after"), text(""), text("u"), text(""), text(""), words({})});
    fact(f_noun_property0, {"孩子", "u"});
    EXPECT_EQ(inflect(leaf(synt::verb, "照顧"), "past_participle", "孩子", "care for"), "looked after");
}

TEST_F(WordForms, VerbsInflectForSubjectAndForm) {
    fact(f_singlee, {"他"});
    fact(f_is_noun, {"我", "I"});
    fact(f_is_noun, {"請", "please"});
    Value go = leaf(synt::verb, "去");
    struct Case {
        const char* form;
        const char* subject;
        const char* english;
        const char* result;
    } cases[] = {
        {"", "他", "carry", "carries"},
        {"", "他", "play", "plays"},
        {"", "他", "fix", "fixes"},
        {"", "他", "go", "goes"},
        {"", "他", "make", "makes"},
        {"", "他們", "carry", "carry"},
        {"adj_clause", "他", "make", "makes"},
        {"", "我", "be", "am"},
        {"", "他", "be", "is"},
        {"", "", "be", "is"},
        {"", "請", "be", "be"},
        {"", "他們", "be", "are"},
        {"", "他", "have", "has"},
        {"", "他", "can", "can"},
        {"present_participle", "", "be", "being"},
        {"present_participle", "", "make", "making"},
        {"present_participle", "", "see", "seeing"},
        {"present_participle", "", "die", "dying"},
        {"present_participle", "", "run", "running"},
        {"present_participle", "", "look after", "looking after"},
        {"past_participle", "", "enjoy", "enjoyed"},
        {"past_participle", "", "carry", "carried"},
        {"past_participle", "", "stay", "stayed"},
        {"past_participle", "", "play", "played"},
        {"past_participle", "", "like", "liked"},
        {"past_participle", "", "stop", "stopped"},
        {"past_participle", "", "write", "written"},
        {"past_participle", "", "find", "found"},
        {"past_participle", "", "strive", "striven"},
        {"past_participle", "", "stride", "stridden"},
        {"past_participle", "", "go", "gone"},
        {"past_participle", "", "get", "gotten"},
        {"past_participle", "", "lay", "laid"},
        {"past_participle", "", "look after", "looked after"},
        {"past_participle", "", "open and close", "opened and closed"},
        {"past_participle", "", "open the door and close it", "opened the door and close it"},
        {"past_participle", "", "fine-tune the model", "fine-tuned the model"},
        {"plural", "", "run", "run"},
        // The verb after adverbs inflects in their place; "not" asks for "do" or stands after be.
        {"", "他", "strikingly resemble", "strikingly resembles"},
        {"", "", "there be", "there is"},
        {"", "他", "not want", "does not want"},
        {"", "他們", "not want", "do not want"},
        {"adj_clause", "他", "not really understand", "does not really understand"},
        {"", "他", "not be subject to", "is not subject to"},
        {"", "我", "not be", "am not"},
        {"root", "他", "not want", "not want"},
        {"past_participle", "", "not want", "not wanted"},
        {"present_participle", "", "never tire of it", "never tiring of it"},
        // No verb to inflect.
        {"", "他", "the tide rises", "the tide rises"},
        {"", "他", "goodbye", "goodbye"},
        {"past_participle", "", "goodbye", "goodbye"},
        {"", "他", "also called", "also called"},
        {"", "他", "falsely", "falsely"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(inflect(go, c.form, c.subject, c.english), c.result)
            << c.english << " " << c.form << " " << c.subject;
    }
    EXPECT_EQ(inflect(leaf(synt::verb, "開花結果"), "past_participle", "", "blossom and bear fruit"),
              "blossomed and bear fruit");
}

// A verb after "not" takes do in every person and tense, where be and a modal take the "not"
// after them; after please, which is recorded singular as every noun is, each verb keeps its
// root, do and be too. Without a subject "not" stays before the verb: do would read as a command.
TEST_F(WordForms, NegationAndPleaseTakeTheFormsEnglishHas) {
    fact(f_singlee, {"他"});
    fact(f_singlee, {"請"});
    fact(f_is_noun, {"我", "I"});
    fact(f_is_noun, {"請", "please"});
    const char* const subjects[] = {"我", "你", "他", "他們", "請", ""};
    struct Row {
        const char* form;
        const char* english;
        const char* after[std::size(subjects)];  // after each subject in turn
    } rows[] = {
        {"",
         "not want",
         {"do not want", "do not want", "does not want", "do not want", "do not want", "not want"}},
        {"adj_clause",
         "not understand",
         {"do not understand",
          "do not understand",
          "does not understand",
          "do not understand",
          "do not understand",
          "not understand"}},
        {"",
         "not be afraid",
         {"am not afraid",
          "are not afraid",
          "is not afraid",
          "are not afraid",
          "do not be afraid",
          "is not afraid"}},
        {"",
         "not will go",
         {"will not go", "will not go", "will not go", "will not go", "will not go", "will not go"}},
        {"",
         "not have",
         {"do not have", "do not have", "does not have", "do not have", "do not have", "not have"}},
        {"root", "not want", {"not want", "not want", "not want", "not want", "not want", "not want"}},
        {"", "help", {"help", "help", "helps", "help", "help", "help"}},
        {"", "carry", {"carry", "carry", "carries", "carry", "carry", "carry"}},
        {"", "be quiet", {"am quiet", "are quiet", "is quiet", "are quiet", "be quiet", "is quiet"}},
        {"",
         "have a look",
         {"have a look", "have a look", "has a look", "have a look", "have a look", "have a look"}},
        {"", "do not", {"do not", "do not", "does not", "do not", "do not", "do not"}},
        {"",
         "strikingly resemble",
         {"strikingly resemble",
          "strikingly resemble",
          "strikingly resembles",
          "strikingly resemble",
          "strikingly resemble",
          "strikingly resemble"}},
    };
    Value go = leaf(synt::verb, "去");
    for (const Row& row : rows) {
        for (std::size_t i = 0; i < std::size(subjects); ++i) {
            EXPECT_EQ(inflect(go, row.form, subjects[i], row.english), row.after[i])
                << row.english << " " << row.form << " after " << subjects[i];
        }
    }
    // The past takes did whoever the subject, and be and a modal their own past.
    const char* const pasts[][2] = {
        {"not want", "did not want"},
        {"not understand him", "did not understand him"},
        {"not be subject to", "was not subject to"},
        {"not will go", "would not go"},
        {"not can swim", "could not swim"},
        {"not should", "should not"},
    };
    for (const auto& past : pasts) {
        EXPECT_EQ(text_of("get_past_tense_0", {text(""), text(""), text(past[0])}), past[1]) << past[0];
    }
}

// Adverbs of a verb group that begin with "not" (也不 not either, 並不 not at all) stand before
// the verb as the verb's own "not" does: do before them in the present, did in the past, and
// after a be-form or a modal.
TEST_F(WordForms, NotBeforeTheVerbOfAGroupTakesDo) {
    fact(f_singlee, {"他"});
    fact(f_is_noun, {"我", "I"});
    fact(f_is_verb, {"去", "go"});
    fact(f_is_verb, {"快樂", "be happy"});
    auto moved = [&](const char* adverb) { return node(synt::advs, {list({leaf(synt::adverb, adverb)})}); };
    Value none = node(synt::advs, {list({})});
    auto bare = [&](const char* verb, const char* head) {
        return node(synt::verbs, {list({leaf(synt::verb, verb)}), text(head)});
    };
    struct Case {
        Value advs;
        Value group;
        const char* subject;
        const char* english;
    } cases[] = {
        {moved("not either"), bare("去", "去"), "他", " does not either go"},
        {moved("not either"), bare("去", "去"), "我", " do not either go"},
        {moved("not either"), bare("去", "去"), "他們^書", " do not either go"},
        {moved("not either"), bare("快樂", "快樂"), "他", "  is not either happy"},
        {moved("not either"), bare("快樂", "快樂"), "我", "  am not either happy"},
        // The past put its English in the leaf; the head keeps the verb whose root follows did.
        {moved("not"), bare(" went ", "去"), "我", " did not go"},
        {moved("not"), bare(" went ", "去"), "", " did not go"},
        // An adverb of the group itself.
        {none,
         node(synt::verbs, {list({leaf(synt::adverb, "not"), leaf(synt::verb, "去")}), text("去")}),
         "他",
         " does not go"},
        // No subject, or adverbs that do not begin with not.
        {moved("not either"), bare("去", "去"), "", "  not either go"},
        {moved("never"), bare("去", "去"), "他", "  never goes"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            text_of("tran_verbs_0", {c.advs, c.group, text("vp0"), text(c.subject), text(""), text("")}),
            c.english)
            << show(t_synt, c.group) << " " << c.subject;
    }
    // A leaf that is no past of the head's verb is left as it stands: no did before it, and no
    // root of the head's verb in its place.
    const std::string kept =
        text_of("tran_verbs_0",
                {moved("not"), bare(" came ", "去"), text("vp0"), text("我"), text(""), text("")})
            .value_or("(none)");
    EXPECT_NE(kept.find("came"), std::string::npos) << kept;
    EXPECT_EQ(kept.find("did"), std::string::npos) << kept;
    EXPECT_EQ(kept.find("go"), std::string::npos) << kept;
}

// A verb that the past wrote in English is asked for its participle where the perfect stands:
// the participle, when it is another word than the past.
TEST_F(WordForms, PerfectOfAVerbInThePastTakesItsParticiple) {
    struct Case {
        const char* verb;
        const char* form;
        const char* english;
    } cases[] = {
        {" came ", "past_participle", " come "},
        {"saw", "past_participle", "seen"},
        {" ate ", "past_participle", " eaten "},
        {" wrote  down", "past_participle", " written  down"},
        {"went", "past_participle", "gone"},
        {"was born", "past_participle", "been born"},
        {"were", "past_participle", "been"},
        {"Began", "past_participle", "Begun"},
        // The past is the participle already, or is no irregular past.
        {"looked after", "past_participle", "looked after"},
        {" put ", "past_participle", " put "},
        {"did not want", "past_participle", "did not want"},
        {"seen", "past_participle", "seen"},
        // Elsewhere the past stays.
        {" came ", "", " came "},
        {"saw", "root", "saw"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            text_of("get_eng_meaning1_0", {leaf(synt::verb, c.verb), text("vp0"), text("我"), text(c.form)}),
            c.english)
            << c.verb << " " << c.form;
    }
    // 三年前我來過這裡: the verb group of 來過 after its past conversion.
    fact(f_is_verb, {"來", "come"});
    fact(f_is_auxiliary, {"已", "have"});
    fact(f_is_void, {"過", ""});
    std::vector<Value> past{list({leaf(synt::verb, "來"), leaf(synt::adverb, "過")}), 0};
    ASSERT_TRUE(run("past_verbs_list", past));
    EXPECT_EQ(text_of("tran_verbs_0",
                      {node(synt::advs, {list({})}),
                       node(synt::verbs, {past[1], text("來")}),
                       text("vp0"),
                       text("我"),
                       text(""),
                       text("")}),
              " have  come ");
}

TEST_F(WordForms, AdjectivesCompareBySuffixOnlyWithTheirLetter) {
    for (const char* word : {"快樂", "好看", "高", "大"}) fact(f_adj_property0, {word, "g"});
    struct Case {
        const char* word;
        const char* form;
        const char* english;
        const char* result;
    } cases[] = {
        {"快樂", "更", "happy", "happier"},
        {"快樂", "最", "happy", "happiest"},
        {"好看", "較", "nice", "nicer"},
        {"好看", "最", "nice", "nicest"},
        {"高", "比較", "tall", "taller"},
        {"大", "更加", "big", "bigger"},
        {"大", "最", "big", "biggest"},
        {"美", "更", "beautiful", "more beautiful"},
        {"美", "最", "beautiful", "most beautiful"},
        {"美", "很", "beautiful", "beautiful"},
        // An English that compares already stays as it is: 更多 "more", 更少 "less".
        {"更多", "更", "more", "more"},
        {"更少", "最", "less", "less"},
        {"更美", "更", "more beautiful", "more beautiful"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(inflect(leaf(synt::adjective, c.word), c.form, c.word, c.english), c.result)
            << c.english << c.form;
    }
}

// The C++ version of inflection answers as the rules do, with the same reads, or leaves the call
// to them: a participle, a plural, a degree, two verbs joined by "and", "those".
TEST_F(WordForms, InflectionInCppIsTheRulesInflection) {
    if (reference_build) GTEST_SKIP() << "the reference build keeps the rules only";
    fact(f_singlee, {"他"});
    fact(f_is_noun, {"我", "I"});
    fact(f_is_noun, {"請", "please"});
    fact(f_vt_property, {text("有"), text("own"), text("t"), text(""), text(""), text(""), words({})});
    fact(f_vt_property, {text("有"), text("has"), text("tw"), text(""), text(""), text(""), words({})});
    fact(f_vi_property, {text("跑"), text("runs"), text("w"), text(""), text(""), words({})});
    fact(f_vt_property, {text("看"), text("see"), text("t"), text(""), text(""), text(""), words({})});
    Value go = leaf(synt::verb, "去");
    Value book = leaf(synt::noun, "書");
    Value fine = leaf(synt::adjective, "美");
    struct Case {
        Value word;
        const char* form;
        const char* subject;
        const char* english;
        const char* result;  // nullptr: left to the rules
    } cases[] = {
        {go, "", "他", "carry", "carries"},
        {go, "", "他", "stay", "stays"},
        {go, "", "他", "fix", "fixes"},
        {go, "", "他", "watch", "watches"},
        {go, "", "他", "go", "goes"},
        {go, "", "他", "make", "makes"},
        {go, "", "他們", "carry", "carry"},
        {go, "adj_clause", "他", "make", "makes"},
        {go, "root", "他", "make", "make"},
        {go, "complex object", "他", "carry", "carry"},
        {go, "", "他", "can", "can"},
        {go, "", "他", "whether", "whether"},
        {go, "", "他", "look after", "looks after"},
        {go, "", "他", "fine-tune the model", "fine-tunes the model"},
        {go, "", "他", "strikingly resemble", "strikingly resembles"},
        {go, "", "他", "not want", "does not want"},
        {go, "", "他們", "not want", "do not want"},
        {go, "", "我", "not want", "do not want"},
        {go, "", "請", "not want", "do not want"},
        {go, "", "請", "not be late", "do not be late"},
        {go, "", "他", "not can swim", "can not swim"},
        {go, "", "請", "help", "help"},
        {go, "", "請", "be quiet", "be quiet"},
        {go, "", "請", "have a look", "have a look"},
        {go, "", "他們", "not be", "are not"},
        {go, "", "", "there be", "there is"},
        {go, "root", "他", "each have their own merits", "each have their own merits"},
        {go, "", "他", "the tide rises", "the tide rises"},
        {go, "", "他", "also called", "also called"},
        {go, "", "他", "  ", "  "},
        {go, "", "他", "be", "is"},
        {go, "", "我", "be", "am"},
        {go, "", "請", "be", "be"},
        {go, "", "", "be", "is"},
        {go, "", "他們", "be", "are"},
        {go, "adj_clause", "他們", "be in", "are in"},
        {go, "", "他", "have", "has"},
        {go, "", "他們", "have to", "have to"},
        {go, "", "他", "open and close", nullptr},
        {go, "past_participle", "", "go", nullptr},
        {go, "present_participle", "", "go", nullptr},
        // The stored present of a meaning marked w, transitive ones first, in the present only.
        {leaf(synt::verb, "有"), "", "他", "have", "has"},
        {leaf(synt::verb, "有"), "root", "他", "own", "own"},
        {leaf(synt::verb, "跑"), "", "", "run", "runs"},
        {leaf(synt::verb, "看"), "", "他", "see", "sees"},
        {book, "subject", "", "book", "book"},
        {book, "object", "", "I", "me"},
        {book, "attribute", "", "they", "them"},
        {book, "pd_object", "", "we", "us"},
        {book, "object", "", "it", "it"},
        {book, "subject", "", "I", "I"},
        {book, "plural", "", "book", nullptr},
        {leaf(synt::noun, "我"), "pd_object", "", "I", "I"},
        {leaf(synt::noun, "奧運"), "object", "", "I", "I"},
        {leaf(synt::noun, "those"), "object", "", "those", nullptr},
        {fine, "", "美", "beautiful", "beautiful"},
        {fine, "很", "美", "beautiful", "beautiful"},
        {fine, "更", "美", "beautiful", nullptr},
        {fine, "compar", "美", "beautiful", nullptr},
        {leaf(synt::adverb, "很"), "", "", "very", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.english) + " " + c.form + " " + c.subject);
        std::vector<Value> in_cpp{c.word, text(c.form), text(c.subject), text(c.english), 0};
        facts.reset_stamps();
        machine.forget_quick_call();
        const bool answered = natives::global::change_form0_0_quick(machine, in_cpp.data(), 0b1111);
        ASSERT_EQ(answered, c.result != nullptr);
        ASSERT_FALSE(machine.quick_call_failed());
        if (!answered) continue;
        EXPECT_EQ(utf8(in_cpp[4]), c.result);
        const std::vector<bool> read_in_cpp = testing::kinds_read(facts);
        facts.reset_stamps();
        EXPECT_EQ(inflect(c.word, c.form, c.subject, c.english), c.result);
        EXPECT_EQ(read_in_cpp, testing::kinds_read(facts));
    }
}

TEST_F(WordForms, MeaningChoiceFixedWordsAndFallbacks) {
    struct Case {
        Value word;
        const char* expected;
    } cases[] = {
        {leaf(synt::noun, "12日"), " 12th"},
        {leaf(synt::noun, "1日"), " 1st"},
        {leaf(synt::noun, "22日"), " 22nd"},
        {leaf(synt::noun, "13日"), " 13th"},
        {leaf(synt::noun, "32日"), " 32日"},
        {leaf(synt::noun, "3 of which"), " three of which"},
        {leaf(synt::noun, "0 of which"), " 0 of which"},
        {leaf(synt::noun, "11 of which"), " 11 of which"},
        {leaf(synt::noun, "三局"), " three games"},
        {leaf(synt::noun, "兩局"), " 兩局"},
        {leaf(synt::adverb, "了"), " "},
        {leaf(synt::conjunction, "其"), " whose"},
        {leaf(synt::void_, "之"), " 之"},
    };
    for (const Case& c : cases) EXPECT_EQ(meaning(c.word), c.expected) << show(t_synt, c.word);
}

// A Chinese word with no English of the class asked for: the English of a reading of another
// class, else that of its characters (the frame's dictionary reads 開, and 姚 as a syllable only);
// a word with a character that nothing reads stays, as does a word that is no Chinese.
TEST_F(WordForms, WordWithoutAReadingOfItsClassGivesAnotherReading) {
    fact(f_is_verb, {"點", "order"});
    fact(f_is_void, {"呢", ""});
    fact(f_is_conj, {"呢", "then"});
    fact(f_is_noun, {"兩日", "兩日"});
    struct Case {
        Value word;
        const char* expected;
    } cases[] = {
        {leaf(synt::noun, "點"), " order"},
        {leaf(synt::adverb, "點"), " order"},
        {leaf(synt::preposition, "點"), " order"},
        {leaf(synt::adjective, "呢"), " then"},
        {leaf(synt::noun, "開姚"), " open Yao"},
        {leaf(synt::verb, "3開"), " 3 open"},
        {leaf(synt::conjunction, "兩日"), " 兩日"},
        {leaf(synt::noun, "開某"), " 開某"},
        // A user-defined character (U+F6B1, BIG5 C6 A1) gives no English of its own.
        {leaf(synt::noun, "開\uF6B1"), " open"},
        {leaf(synt::noun, "\uF6B1開姚"), " open Yao"},
        {leaf(synt::verb, "\uF848"), " "},
        {leaf(synt::auxiliary, "will"), " will"},
        {leaf(synt::noun, "，"), " ，"},
    };
    for (const Case& c : cases) EXPECT_EQ(meaning(c.word), c.expected) << show(t_synt, c.word);
}

// A word whose reading has empty English, a particle mostly, gives none in whatever class a rule
// reads it: not its Chinese, nor the English of its characters, which would be a reading the
// dictionary does not give it (開姚 void is empty, though its characters read "open Yao"). A
// reading with English of another class still comes first, and a reading whose English is Chinese
// is no empty one.
TEST_F(WordForms, WordWhoseReadingHasNoEnglishGivesNone) {
    fact(f_is_void, {"了", ""});
    fact(f_is_void, {"開姚", ""});
    fact(f_is_adjective, {"件", ""});
    fact(f_is_void, {"呢", ""});
    fact(f_is_conj, {"呢", "then"});
    fact(f_is_noun, {"兩日", "兩日"});
    struct Case {
        Value word;
        const char* expected;
    } cases[] = {
        {leaf(synt::adjective, "了"), " "},
        {leaf(synt::noun, "了"), " "},
        {leaf(synt::verb, "了"), " "},
        {leaf(synt::preposition, "了"), " "},
        {leaf(synt::conjunction, "了"), " "},
        {leaf(synt::void_, "了"), " "},
        {leaf(synt::adjective, "開姚"), " "},
        {leaf(synt::noun, "件"), " "},
        {leaf(synt::adjective, "呢"), " then"},
        {leaf(synt::adjective, "兩日"), " 兩日"},
    };
    for (const Case& c : cases) EXPECT_EQ(meaning(c.word), c.expected) << show(t_synt, c.word);
}

TEST_F(WordForms, WereAgreesWithTheSubject) {
    fact(f_noun_property0, {"人們", "j"});
    Value were = leaf(synt::verb, "were");
    EXPECT_EQ(meaning(were, "vp0", "書`"), " were");
    EXPECT_EQ(meaning(were, "vp0", "書"), " was");
    EXPECT_EQ(meaning(were, "vp0", "人們"), " were");
    EXPECT_EQ(meaning(were, "vp0", "你們"), " were");
    // The second byte of 節 is "`": 節 is no plural-marked subject.
    EXPECT_EQ(meaning(were, "vp0", "節"), " was");
}

TEST_F(WordForms, MeaningsChosenByTheWordsAround) {
    fact(f_is_noun, {"書", "book"});
    fact(f_noun_property,
         {text("書"), text("letter"), text("f"), text(""), text(""), text(""), text(""), words({"寫"})});
    fact(f_noun_property,
         {text("書"), text("book"), text(""), text("r"), text(""), text(""), text(""), words({})});
    fact(f_vt_property0, {"讀", "r"});
    fact(f_is_verb, {"看", "look"});
    fact(f_vt_property, {text("看"), text("read"), text(""), text(""), text("b"), text(""), words({})});
    fact(f_noun_property0, {"書", "b"});
    fact(f_singlee, {"他"});
    EXPECT_EQ(meaning(leaf(synt::noun, "書"), "寫"), " letter");
    EXPECT_EQ(meaning(leaf(synt::noun, "書"), "讀"), " book");
    EXPECT_EQ(meaning(leaf(synt::noun, "書"), "乏"), " books");
    EXPECT_EQ(meaning(leaf(synt::verb, "看"), "vp1", "他^書"), " reads");
    EXPECT_EQ(meaning(leaf(synt::verb, "看"), "vp0", "他", "present_participle"), " reading");
}

// A demonstrative or an article takes the number of the head noun's English: 這句 話 "these
// words", 這些 錢 "this money", 一句 話 "some words"; a countable head keeps the recorded meaning,
// and so does one whose English has its own article; an adjective that is neither stays as it is
// before a plural head.
TEST_F(WordForms, DeterminersTakeTheNumberOfTheHead) {
    fact(f_noun_property0, {"話", "gj"});
    fact(f_noun_property0, {"錢", "giR"});
    fact(f_noun_property0, {"書", "g"});
    fact(f_noun_property0, {"全家", "luj"});
    fact(f_is_noun, {"全家", "the whole family"});
    for (auto [word, english] : {std::pair{"這句", "this"},
                                 {"那句", "that"},
                                 {"這些", "these"},
                                 {"那些", "those"},
                                 {"一句", "a"},
                                 {"好", "good"}}) {
        fact(f_is_adjective, {word, english});
        fact(f_adj_property, {text(word), text(english), text(""), text(""), text(""), words({})});
    }
    const struct {
        const char* adjective;
        const char* head;
        const char* english;
    } cases[] = {
        {"這句", "話", " these"},
        {"那句", "話", " those"},
        {"這些", "錢", " this"},
        {"那些", "錢", " that"},
        {"這句", "書", " this"},
        {"這些", "書", " these"},
        {"這些", "話", " these"},
        {"一句", "話", " some"},
        {"一句", "書", " a"},
        {"一句", "全家", " a"},
        {"這句", "全家", " this"},
        {"好", "話", " good"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(meaning(leaf(synt::adjective, c.adjective), "attribute", c.head), c.english)
            << c.adjective << " " << c.head;
}

TEST_F(WordForms, EscapeAbandonsTheWholeCall) {
    keyboard.escape = 1;
    fact(f_saveb, std::vector<Value>{0});
    EXPECT_EQ(meaning(leaf(synt::noun, "書")), std::nullopt);
    EXPECT_EQ(meaning(leaf(synt::noun, "書")), " 書");
}

TEST_F(WordForms, FinalSpacing) {
    struct Case {
        const char* text;
        const char* result;
    } cases[] = {
        {"He  came", "He came "},
        {"Yes^ he came.", "Yes, he came. "},
        {"a,,b", "a, b "},
        {"a, ,b", "a, b "},
        {"a ,b", "a , b "},
        // A word after a comma is apart from it; a number's groups are not.
        {"here,since he came", "here, since he came "},
        {"Tokyo,Japan", "Tokyo, Japan "},
        {"1,000,000", "1,000,000 "},
        // A "~" left where no object went leaves one blank between its neighbours, none at the end.
        {"x ~ y", "x y "},
        {"x ~  ~ y", "x y "},
        {"~ y", "y "},
        {"x~y", "xy "},
        {"Done .", "Done. "},
        {"Done . x", "Done . x "},
        {"end\t", "end "},
        {"", " "},
        {"   ", " "},
        {"x ~", "x "},
        {"x ^", "x ,  "},
        {"a,,,b", "a, , b "},
        // The final mark is the last token, whatever blanks and line bytes come before or after it.
        {"Done .\n", "Done. "},
        {"x\t.", "x. "},
        {"a?!", "a?! "},
        {"3.", "3. "},
        {"3.5", "3.5 "},
        {" \n", " "},
        // Chinese characters stay whole: the second byte of 英 is "^", that of 外 "~".
        {"英國", "英國 "},
        {"外交", "外交 "},
        // The article takes the sound of the word after it, wherever that word came from; a
        // capital A is the article only at the start.
        {"He is a  excellent cook.", "He is an excellent cook. "},
        {"A OK cook", "An OK cook "},
        {"a hour and a university", "an hour and a university "},
        {"a 8 and a 1", "an 8 and a 1 "},
        {"vitamin A is good", "vitamin A is good "},
        {"an apple, a", "an apple, a "},
        {"a 英國 man", "a 英國 man "},
    };
    for (const Case& c : cases) EXPECT_EQ(text_of("write_E_string_0", {text(c.text)}), c.result) << c.text;
}

TEST_F(WordForms, PastTenseOfAMeaning) {
    fact(f_vt_property, {text("做"), text("did"), text("z"), text(""), text(""), text(""), words({})});
    struct Case {
        const char* verb;
        const char* english;
        const char* past;
    } cases[] = {
        {"做", "do", "did"},
        {"", "doesn't", "didn't"},
        {"", "don't", "didn't"},
        {"", " haven't", " hadn't"},
        {"", "haven't", "havened't"},
        {"", "be", "was "},
        {"", "be born", "was  born"},
        {"", "come", " came "},
        {"", "is", " was "},
        {"", "look after", "looked after"},
        {"", " play", " played"},
        {"", "try", "tried"},
        {"", "like", "liked"},
        {"", "stop", "stopped"},
        {"", "stay", "stayed"},
        {"", "write", " wrote "},
        {"", "find", " found "},
        {"", "write down", " wrote  down"},
        {"", "not want", "did not want"},
        {"", "not be subject to", "was not subject to"},
        {"", "strikingly resemble", "strikingly resembled"},
        {"", "there be", "there was"},
        {"", "goodbye", "goodbye"},
        {"", "the tide rises", "the tide rises"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(text_of("get_past_tense_0", {text(""), text(c.verb), text(c.english)}), c.past)
            << c.english;
    }
}

TEST_F(WordForms, VerbGroupsPutIntoThePast) {
    fact(f_is_verb, {"吃", "eat"});
    Value eat = leaf(synt::verb, "吃");
    struct Case {
        Value items;
        const char* past;
    } cases[] = {
        {list({leaf(synt::auxiliary, "已"), eat}), "[auxiliary(\"had\"),verb(\"吃\")]"},
        {list({leaf(synt::auxiliary, "不"), eat}), "[auxiliary(\"didn't\"),verb(\"吃\")]"},
        {list({eat, leaf(synt::adverb, "了")}), "[auxiliary(\"had\"),advs([]),verb(\"吃\"),adverb(\"了\")]"},
        {list({eat, leaf(synt::adverb, "了"), leaf(synt::adverb, "很")}),
         "[verb(\" ate \"),adverb(\"了\"),adverb(\"很\")]"},
        {list({leaf(synt::verb, "是"), eat}), "[verb(\"were\"),verb(\" ate \")]"},
        // After a modal the verb keeps its root form: could eat or can eat, never can ate.
        {list({leaf(synt::auxiliary, "能"), node(synt::advs, {list({})}), eat}),
         "[auxiliary(\"能\"),advs([]),verb(\"吃\")]"},
    };
    for (const Case& c : cases) {
        std::vector<Value> args{c.items, 0};
        ASSERT_TRUE(run("past_verbs_list", args));
        EXPECT_EQ(show(t_synt_list, args[1]), c.past);
    }
}

// 他不快樂: the negation of a be-verb follows the be-form; do-support stays for other verbs.
TEST_F(WordForms, NegatedBeVerbIsNotDoNotBe) {
    fact(f_singlee, {"他"});
    fact(f_is_auxiliary, {"不", "do not"});
    fact(f_is_verb, {"快樂", "be happy"});
    Value unhappy =
        node(synt::verbs,
             {list({leaf(synt::auxiliary, "不"), node(synt::advs, {list({})}), leaf(synt::verb, "快樂")}),
              text("快樂")});
    auto group = [&](std::string_view subject) {
        return text_of(
            "tran_verbs_0",
            {node(synt::advs, {list({})}), unhappy, text("vp0"), text(subject), text(""), text("")});
    };
    EXPECT_EQ(group("他"), " is not happy");
    EXPECT_EQ(group("他們"), " are not happy");
}

TEST_F(WordForms, PastTimeFromAdverbs) {
    fact(f_adv_property0, {"昨天", "i"});
    fact(f_adv_property0, {"明天", "j"});
    Value yesterday = node(synt::adv, {leaf(synt::adverb, "昨天"), leaf(synt::modify, "")});
    Value tomorrow = node(synt::adv, {leaf(synt::adverb, "明天"), leaf(synt::modify, "")});
    Value three = node(synt::adv, {leaf(synt::adverb, "3時"), leaf(synt::modify, "")});
    Value hour = node(synt::adv, {leaf(synt::adverb, "時"), leaf(synt::modify, "")});
    EXPECT_TRUE(holds("past_tense_0", {list({yesterday})}));
    EXPECT_FALSE(holds("past_tense_0", {list({yesterday, tomorrow})}));
    EXPECT_FALSE(holds("past_tense_0", {list({tomorrow, yesterday})}));
    EXPECT_TRUE(holds("past_tense_0", {list({three})}));
    EXPECT_FALSE(holds("past_tense_0", {list({hour})}));

    auto phrase_with = [&](Value first_item) {
        Value verbs =
            node(synt::verbs,
                 {list({first_item, node(synt::advs, {list({})}), leaf(synt::verb, "看")}), text("看")});
        return node(synt::phrase,
                    {node(synt::vp1,
                          {node(synt::advs, {list({leaf(synt::adverb, "昨天")})}),
                           verbs,
                           node(synt::np2s, {list({}), leaf(synt::function, "object")}),
                           node(synt::adverbial, {list({})})}),
                     leaf(synt::function, "predicator")});
    };
    EXPECT_TRUE(holds("is_past_0", {phrase_with(leaf(synt::auxiliary, ""))}));
    EXPECT_FALSE(holds("is_past_0", {phrase_with(leaf(synt::auxiliary, "將"))}));
}

// Every path of the past test: the sentence and question forms, a group's first phrase, an
// adverbial or adverb list (a j adverb refuses before an i adverb or a clock time counts), the
// adverbs or auxiliary of each kind of phrase, the 將 future and the verbs tested by name. The
// optimized build walks the structure in C++ at every call from a rule: the same answers, and
// the same kinds read.
TEST_F(WordForms, PastTimeOfEveryStructure) {
    fact(f_adv_property0, {"昨天", "i"});
    fact(f_adv_property0, {"明天", "j"});
    const Value any = leaf(synt::modify, "");
    auto adv = [&](std::string_view word) { return node(synt::adv, {leaf(synt::adverb, word), any}); };
    auto advs = [&](std::initializer_list<Value> items) { return node(synt::advs, {list(items)}); };
    auto adverbial = [&](std::initializer_list<Value> items) { return node(synt::adverbial, {list(items)}); };
    auto verbs = [&](std::initializer_list<Value> items, std::string_view head) {
        return node(synt::verbs, {list(items), text(head)});
    };
    auto look = [&] { return verbs({leaf(synt::verb, "看")}, "看"); };
    auto phrase = [&](Value inner) {
        return node(synt::phrase, {inner, leaf(synt::function, "predicator")});
    };
    auto vp0 = [&](Value adverbs, Value group) {
        return phrase(node(synt::vp0, {adverbs, group, adverbial({})}));
    };
    auto vp1 = [&](Value adverbs, Value group) {
        return phrase(node(synt::vp1, {adverbs, group, any, adverbial({})}));
    };
    auto group_of = [&](std::initializer_list<Value> phrases) {
        return node(synt::vp2s, {list(phrases), text("")});
    };
    auto clause = [&](std::string_view conjunction, std::string_view verb, std::string_view closing) {
        Value inner = vp1(advs({}), verbs({leaf(synt::verb, verb)}, verb));
        return node(synt::adv,
                    {node(synt::adv_clause,
                          {leaf(synt::conjunction, conjunction),
                           any,
                           any,
                           group_of({inner}),
                           leaf(synt::preposition, closing)}),
                     any});
    };
    const Value past = vp0(advs({adv("昨天")}), look());
    const Value plain = vp0(advs({}), look());
    const Value will = verbs({leaf(synt::auxiliary, "將"), leaf(synt::verb, "看")}, "看");
    const Value can = verbs(
        {leaf(synt::auxiliary, "會"), advs({leaf(synt::adverb, "昨天")}), leaf(synt::verb, "看")}, "看");
    const std::pair<Value, bool> cases[] = {
        {advs({leaf(synt::adverb, "昨天")}), true},
        {advs({adv("明天"), leaf(synt::adverb, "昨天")}), false},
        {advs({leaf(synt::adverb, "明天"), adv("昨天")}), false},  // the bare j refuses too
        {adverbial({adv("3時")}), true},
        {adverbial({leaf(synt::adverb, "10時15分")}), true},
        {adverbial({adv("時")}), false},
        {adverbial({adv("3點")}), false},
        {adverbial({clause("在", "宣布", "之後")}), true},
        {adverbial({clause("在", "宣布", "後")}), true},
        {adverbial({clause("在", "宣布", "前")}), false},
        {adverbial({clause("當", "宣布", "後")}), false},
        {adverbial({clause("在", "說", "後")}), false},
        {past, true},
        {plain, false},
        {vp0(advs({adv("昨天")}), will), false},
        {vp1(advs({adv("昨天")}), look()), true},
        {vp1(advs({adv("昨天")}), will), false},
        {vp1(advs({}), can), true},  // the item after the auxiliary
        {phrase(node(synt::vp2, {advs({adv("昨天")}), look(), any, any, any})), true},
        {vp0(advs({adv("昨天")}), verbs({leaf(synt::verb, "謝謝")}, "謝謝")), false},
        {vp0(advs({}), verbs({leaf(synt::verb, "掀開序幕")}, "掀開序幕")), true},
        {group_of({past, plain}), true},
        {group_of({plain, past}), false},
        {group_of({}), false},
        {node(synt::sentence, {adverbial({adv("昨天")}), any, group_of({})}), true},
        {node(synt::sentence, {adverbial({adv("明天")}), any, group_of({past})}), true},
        {node(synt::sentence, {adverbial({}), any, group_of({plain})}), false},
        {node(synt::sentence4, {any, adverbial({adv("昨天")}), any, group_of({})}), true},
        {node(synt::sentence4, {any, adverbial({}), any, group_of({past})}), true},
        {node(synt::sentence4, {any, adverbial({}), any, any}), false},
        {leaf(synt::noun, "書"), false},
    };
    for (const auto& [tree, expected] : cases) {
        std::vector<FactKind> read[2];
        int flow = 0;
        for (const char* relation : {"is_past_0", "is_past_0/native"}) {
            if (reference_build && relation != std::string_view("is_past_0")) continue;
            // The kinds read: each query begins with no kind read.
            EXPECT_EQ(holds(relation, {tree}), expected) << relation << " " << show(t_synt, tree);
            for (int k = 0; k < fact_kind_count; ++k) {
                if (facts.last_read(static_cast<FactKind>(k)) != 0)
                    read[flow].push_back(static_cast<FactKind>(k));
            }
            ++flow;
        }
        if (!reference_build) {
            EXPECT_EQ(read[0], read[1]) << show(t_synt, tree);
        }
    }
}

TEST_F(WordForms, VoiceOfTheVerbGroup) {
    fact(f_is_auxiliary, {"應該", "should"});
    fact(f_is_auxiliary, {"得", "have to"});
    fact(f_is_auxiliary, {"會被", "will be"});
    fact(f_is_auxiliary, {"被", "be"});
    struct Case {
        const char* aux;
        const char* particle;
        const char* construction;
        const char* form;
        const char* aux_out;
        const char* form_out;
    } cases[] = {
        {"不", "了", "vp1", "", "", "root"},
        {"", "了", "vp1", "", "已", "past_participle"},
        {"", "了", "passive_voice", "x", "", "x"},
        {"", "著", "vp1", "x", "", "x"},
        {"had", "", "vp1", "", "", "past_participle"},
        {"had been", "", "vp1", "", "", "present_participle"},
        {"didn't", "", "vp1", "", "", "root"},
        {"正在", "", "vp1", "", "", "present_participle"},
        {"應該", "", "vp1", "", "", "root"},
        {"得", "", "vp1", "", "", "root"},
        {"會被", "", "vp1", "", "", "past_participle"},
        {"被", "了", "passive_voice", "", "", "past_participle"},
        {"才", "", "vp1", "", "", "root"},
    };
    for (const Case& c : cases) {
        std::vector<Value> args{text(c.aux), text(c.particle), text(c.construction), 0, text(c.form), 0};
        ASSERT_TRUE(run("get_voice", args)) << c.aux;
        EXPECT_EQ(utf8(args[3]), c.aux_out) << c.aux;
        EXPECT_EQ(utf8(args[5]), c.form_out) << c.aux;
    }
    EXPECT_EQ(text_of("arrange_advs_meaning", {text(" also"), text(" M"), text(" is good")}),
              " M is also good");
    EXPECT_EQ(text_of("arrange_advs_meaning", {text(" also"), text(" M"), text(" island")}),
              " M also island");
}

// The small relations of the verb group and of the sentence's last touches (a fronted adverbial's
// comma among them), by their rules and,
// in the optimized build, by their C++ versions: each case gives the inputs and the one answer,
// or none where the call fails.
TEST_F(WordForms, VerbGroupAndSentenceTouchesInCppAreTheRules) {
    struct Case {
        const char* relation;
        std::vector<Value> inputs;
        std::vector<const char*> outputs;  // empty: the call fails
    };
    const Value very = leaf(synt::adverb, "很");
    const Value go = leaf(synt::verb, "去");
    auto adverbial_of = [&](std::initializer_list<Value> items) {
        return node(synt::adverbial, {list(items)});
    };
    const Value only = node(synt::adv, {leaf(synt::adverb, "只有"), leaf(synt::modify, "Verb")});
    const Value at_home = node(synt::adv, {leaf(synt::adverb, "在家"), leaf(synt::modify, "Verb")});
    const Case cases[] = {
        {"get_last_adverb_0", {list({})}, {""}},
        {"get_last_adverb_0", {list({very})}, {"很"}},
        {"get_last_adverb_0", {list({go, leaf(synt::adverb, "了")})}, {"了"}},
        {"get_last_adverb_0", {list({very, go})}, {""}},
        {"get_voice1", {text(""), text("root"), text("了"), text("vp1")}, {"已", "past_participle"}},
        {"get_voice1", {text(""), text("root"), text("完"), text("vp0")}, {"已", "past_participle"}},
        {"get_voice1", {text(""), text("root"), text("過"), text("passive_voice")}, {"", "root"}},
        {"get_voice1", {text("不"), text("root"), text("了"), text("vp1")}, {"", "root"}},
        {"get_voice1", {text(""), text("x"), text("著"), text("vp1")}, {"", "x"}},
        {"arrange_advs_meaning", {text(" also"), text(""), text("is happy")}, {" is also happy"}},
        {"arrange_advs_meaning",
         {text(" often"), text(" will"), text("  were there")},
         {" will were often there"}},
        {"arrange_advs_meaning", {text(" also"), text(" will"), text(" go")}, {" will also go"}},
        {"arrange_advs_meaning", {text(" not"), text(""), text(" island")}, {" not island"}},
        {"arrange_advs_meaning", {text(" not"), text(""), text("isn't")}, {" notisn't"}},
        {"arrange_advs_meaning", {text(""), text(""), text("去")}, {"去"}},
        {"arrange_advs_meaning", {text(" also"), text(" can"), text("")}, {" can also"}},
        {"del_comma", {text("I go,")}, {"I go"}},
        {"del_comma", {text("a,b")}, {"a,b"}},
        {"del_comma", {text(",,")}, {","}},
        {"del_comma", {text("")}, {""}},
        {"change_first_capital", {text("  he goes")}, {"He goes"}},
        {"change_first_capital", {text("Already")}, {"Already"}},
        {"change_first_capital", {text("去 了")}, {"去 了"}},
        {"change_first_capital", {text("   ")}, {}},
        {"change_first_capital", {text("")}, {}},
        {"app_pre_adv_0", {adverbial_of({only}), text("I"), text("  ")}, {"I"}},
        {"app_pre_adv_0", {adverbial_of({at_home}), text("I"), text(" not")}, {"I not"}},
        {"app_pre_adv_0", {adverbial_of({at_home, only}), text("I"), text(" only")}, {"I only"}},
        {"app_pre_adv_0", {adverbial_of({only, at_home}), text("I"), text(" at home")}, {"I at home,"}},
        {"app_pre_adv_0", {adverbial_of({}), text("I"), text(" then")}, {"I then,"}},
        {"app_pre_adv_0",
         {adverbial_of({at_home, leaf(synt::comma, ",")}), text("I"), text(" here,")},
         {"I here,"}},
        {"app_pre_adv_0", {leaf(synt::noun, "家"), text("I"), text(" home")}, {"I home"}},
    };
    for (const Case& c : cases) {
        for (const std::string version : {"", "/native"}) {
            if (reference_build && !version.empty()) continue;
            const std::string relation = c.relation + version;
            std::vector<Value> args = c.inputs;
            args.resize(c.inputs.size() + std::max<std::size_t>(c.outputs.size(), 1), 0);
            SCOPED_TRACE(relation + ", case " + std::to_string(&c - cases));
            ASSERT_EQ(run(relation, args), !c.outputs.empty());
            for (std::size_t i = 0; i < c.outputs.size(); ++i)
                EXPECT_EQ(utf8(args[c.inputs.size() + i]), c.outputs[i]) << "output " << i;
        }
    }
}

}  // namespace
}  // namespace talmo
