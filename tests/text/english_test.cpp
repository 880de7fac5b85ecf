/*
 * Feeds tables of words and phrases to the functions of engine/text/english.h and compares the
 * exact text that comes back: ordinals, the choice of "a" or "an", inflected forms, and the
 * joining of two texts. Most tests are a local table with a loop that calls the function and
 * prints the input on failure, so a new rule is mostly a new row. Rows often come in contrasting
 * groups, where a rule is followed by the words that look alike but escape it. The tables belong
 * to their own tests, so no test depends on another having run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/english.h"

namespace talmo::text {
namespace {

// The last two digits are looked at before the last one: 11, 12 and 13 take "th" although 1, 2 and
// 3 do not, and so do 111 to 113 and 2013, while 101 goes back to "st". A minus sign changes
// nothing: -1 gives "-1st" and -12 gives "-12th".
TEST(Ordinals, SuffixByTheLastTwoDigits) {
    // The numbers are 64 bits wide. The row for -2147483648 matters because its positive
    // counterpart does not fit in 32 bits, so dropping the sign in a 32-bit variable would
    // overflow.
    const std::vector<std::pair<std::int64_t, std::string>> cases = {
        {0, "0th"},       {1, "1st"},       {2, "2nd"},     {3, "3rd"},     {4, "4th"},
        {10, "10th"},     {11, "11th"},     {12, "12th"},   {13, "13th"},   {14, "14th"},
        {21, "21st"},     {22, "22nd"},     {23, "23rd"},   {99, "99th"},   {101, "101st"},
        {102, "102nd"},   {111, "111th"},   {112, "112th"}, {113, "113th"}, {1000, "1000th"},
        {1001, "1001st"}, {2013, "2013th"}, {-1, "-1st"},   {-12, "-12th"}, {-2147483648LL, "-2147483648th"},
    };
    for (const auto& [n, text] : cases) {
        EXPECT_EQ(ordinal_text(n), text);
        // The expected suffix is cut from the expected text, "2013th" giving "th", so one row
        // holds both functions to the same rule. A row must therefore end in its two-letter
        // suffix; with a text shorter than two bytes the position would wrap round and substr
        // would throw.
        EXPECT_EQ(ordinal_suffix(n), text.substr(text.size() - 2));
    }
}

// The article is the bare word, with no blank after it; adding one is left to the caller.
struct ArticleCase {
    std::string english;
    std::string article;
};

// Leading blanks, quotes and brackets are passed over before the first sound is judged. Spelling
// alone can't settle it, so near neighbours are listed together: "honest" takes "an" but "honey"
// takes "a", "one" takes "a" but "onerous" takes "an". The start "uni" is the hardest: it is said
// "you" in "unit" and "union", but is "un" plus a word in "unimportant" and "unidentified". A
// shorter prefix rule would break one side of each group.
TEST(Articles, ChosenBySound) {
    // For capitals, "FBI" is spelled out and starts with "eff", hence "an", while "NASA" is said
    // as a word and takes "a", though the letter N alone would need "an". For numbers the leading
    // group of digits counts: 18000 is read as 18 thousand and takes "an", but 1100 is read as 1
    // thousand and takes "a", although both 18 and 11 alone take "an". Text with no letter or
    // digit falls back to "a".
    const std::vector<ArticleCase> cases = {
        // By the letter, when the letter is said as written.
        {"apple", "an"},
        {"egg", "an"},
        {"banana", "a"},
        {"year", "a"},
        {"Apple", "an"},
        {" apple", "an"},
        {"\"apple\"", "an"},
        {"(honest)", "an"},
        // A silent h.
        {"hour", "an"},
        {"Hourly", "an"},
        {"honest", "an"},
        {"honour", "an"},
        {"honorable", "an"},
        {"heir", "an"},
        {"house", "a"},
        {"honey", "a"},
        {"hotel", "a"},
        // A vowel letter said with a "w" or "you".
        {"one", "a"},
        {"one-way", "a"},
        {"once", "a"},
        {"onerous", "an"},
        {"university", "a"},
        {"unit", "a"},
        {"union", "a"},
        {"unique", "a"},
        {"unanimous", "a"},
        {"unusual", "an"},
        {"uninformed", "an"},
        {"unimportant", "an"},
        {"unidentified", "an"},
        {"umbrella", "an"},
        {"uncle", "an"},
        {"use", "a"},
        {"useful", "a"},
        {"usual", "a"},
        {"usher", "an"},
        {"utility", "a"},
        {"utter", "an"},
        {"urine", "a"},
        {"urgent", "an"},
        {"European", "a"},
        {"euro", "a"},
        {"ewe", "a"},
        {"Ukrainian", "a"},
        {"ubiquitous", "a"},
        {"iPhone", "an"},
        {"eBay", "an"},
        // Capitals said letter by letter, by the letter's name; longer ones with a vowel as words.
        {"FBI", "an"},
        {"MP", "an"},
        {"MPs", "an"},
        {"HTML", "an"},
        {"SUV", "an"},
        {"X-ray", "an"},
        {"UN", "a"},
        {"UFO", "a"},
        {"USB", "a"},
        {"BBC", "a"},
        {"U-turn", "a"},
        {"YMCA", "a"},
        {"NASA", "a"},
        {"NATO", "a"},
        {"OPEC", "an"},
        {"HOUR", "an"},
        // Numbers as they are read.
        {"8", "an"},
        {"80", "an"},
        {"800", "an"},
        {"8.5", "an"},
        {"11", "an"},
        {"18", "an"},
        {"11,000", "an"},
        {"18000", "an"},
        {"1", "a"},
        {"5", "a"},
        {"110", "a"},
        {"1100", "a"},
        {"180", "a"},
        // Nothing to go by.
        {"", "a"},
        {"   ", "a"},
        {"-", "a"},
    };
    // The quotes in the failure message make the empty and blank inputs visible.
    for (const ArticleCase& c : cases) {
        EXPECT_EQ(indefinite_article(c.english), c.article) << '"' << c.english << '"';
    }
}

// Each form of the speller over regular, irregular and phrase inputs.
TEST(Speller, FormsOfWordsAndPhrases) {
    // A plain function pointer lets one table mix all the forms. It works as long as each of them
    // takes one string_view and returns a string; a form with another signature would not compile
    // here.
    struct SpellCase {
        std::string (*form)(std::string_view);
        const char* input;
        const char* expected;
    };
    // In a verb phrase the verb changes and the rest stays, as in "look after" to "looked after";
    // a leading blank and a capital are kept. A final consonant is doubled only after a short
    // stressed vowel: "prefer" gives "preferred", but "visit" gives "visited" and "cool", with two
    // vowel letters, gives "cooler". In "quit" the u belongs to the q, so it still doubles.
    // Irregular endings must not be matched blindly: "relay" is no compound of "lay", "behave"
    // none of "have", and "German" none of "man".
    const SpellCase cases[] = {
        {plural, "day", "days"},
        {plural, "city", "cities"},
        {plural, "month", "months"},
        {plural, "church", "churches"},
        {plural, "man", "men"},
        {plural, "policeman", "policemen"},
        {plural, "German", "Germans"},
        {plural, "Child", "Children"},
        {plural, "knife", "knives"},
        {plural, "roof", "roofs"},
        {plural, "photo", "photos"},
        {plural, "potato", "potatoes"},
        {plural, "cup of tea", "cup of teas"},
        // The Chinese currencies and measures take no English ending.
        {plural, "yuan", "yuan"},
        {plural, "Hong Kong yuan", "Hong Kong yuan"},
        {plural, "yen", "yen"},
        {plural, "jin", "jin"},
        {plural, "dollar", "dollars"},
        {plural, "", ""},
        {past_tense, "stay", "stayed"},
        {past_tense, "stop", "stopped"},
        {past_tense, "carry", "carried"},
        {past_tense, "visit", "visited"},
        {past_tense, "prefer", "preferred"},
        {past_tense, "panic", "panicked"},
        {past_tense, "write", "wrote"},
        {past_tense, "look after", "looked after"},
        {past_tense, " give up", " gave up"},
        {past_tense, "fine-tune it", "fine-tuned it"},
        {past_participle, "write", "written"},
        {past_participle, "find", "found"},
        {past_participle, "strive", "striven"},
        {past_participle, "stride", "stridden"},
        {past_participle, "quit", "quit"},
        // Compounds of irregular verbs, and the words that only look like them.
        {past_tense, "resell", "resold"},
        {past_tense, "overdo", "overdid"},
        {past_tense, "Undo", "Undid"},
        {past_participle, "force-feed", "force-fed"},
        {past_participle, "proofread", "proofread"},
        {past_tense, "relay", "relayed"},
        {past_tense, "behave", "behaved"},
        {ing_form, "reset", "resetting"},
        // Verbs stressed on their last syllable double its consonant.
        {past_tense, "transmit", "transmitted"},
        {ing_form, "eavesdrop", "eavesdropping"},
        {ing_form, "see", "seeing"},
        {ing_form, "run", "running"},
        {ing_form, "quit", "quitting"},
        {ing_form, "make", "making"},
        {ing_form, "die", "dying"},
        {ing_form, "open", "opening"},
        {ing_form, "look after", "looking after"},
        {comparative, "big", "bigger"},
        {comparative, "large", "larger"},
        {comparative, "easy", "easier"},
        {comparative, "good", "better"},
        {comparative, "cool", "cooler"},
        {superlative, "big", "biggest"},
        {superlative, "bad", "worst"},
        {adverb, "simple", "simply"},
        {adverb, "happy", "happily"},
        {adverb, "basic", "basically"},
        {adverb, "full", "fully"},
        {adverb, "true", "truly"},
        {adverb, "quick", "quickly"},
    };
    for (const SpellCase& c : cases) EXPECT_EQ(c.form(c.input), c.expected) << '"' << c.input << '"';
}

// No form that English does not have: no plural of a plural, a pronoun, a function word or a
// path; no verb ending on the adverbs before a verb, nor on a meaning without a verb.
TEST(Speller, EndingsOnlyWhereEnglishHasThem) {
    // Local to this test, so it does not clash with the struct of the same name in the test
    // before.
    struct SpellCase {
        std::string (*form)(std::string_view);
        const char* input;
        const char* expected;
    };
    // A final s does not prove a plural: "glasses" stays, but "glass", "bus" and "gas" take an
    // ending. An article after "of" moves the ending to the head noun, so "end of an era" gives
    // "ends of an era", while "cup of tea" in the table before changes its last word. A negated
    // past needs "did" with the bare verb, except that "be" and the modals carry the past
    // themselves: "was not subject to", "could not swim". The participle and the ing form need no
    // "did". Adverbs are stepped over to reach the verb, yet "apply" is a verb despite its "ly".
    const SpellCase cases[] = {
        {plural, "trousers", "trousers"},
        {plural, "glasses", "glasses"},
        {plural, "degrees", "degrees"},
        {plural, "armed forces", "armed forces"},
        {plural, "CDs", "CDs"},
        {plural, "children", "children"},
        {plural, "news media", "news media"},
        {plural, "Japanese", "Japanese"},
        {plural, "cheese", "cheeses"},
        {plural, "bus", "buses"},
        {plural, "glass", "glasses"},
        {plural, "iris", "irises"},
        {plural, "gas", "gases"},
        {plural, "idea", "ideas"},
        {plural, "he", "he"},
        {plural, "She", "She"},
        {plural, "everybody", "everybody"},
        {plural, "one of us", "one of us"},
        {plural, "there", "there"},
        {plural, "according to", "according to"},
        {plural, "years ago", "years ago"},
        {plural, "coal mine", "coal mines"},
        {plural, "plug-in", "plug-ins"},
        {plural, "type A", "type As"},
        {plural, "HY", "HYs"},
        {plural, "FBI", "FBIs"},
        {plural, "X-RAY", "X-RAYs"},
        {plural, "3D", "3Ds"},
        {plural, "MP3", "MP3s"},
        {plural, "/a/b:/c/d", "/a/b:/c/d"},
        {plural, "a.txt", "a.txt"},
        {plural, "user@example.com", "user@example.com"},
        {plural, "etc.", "etc."},
        {plural, "one's", "one's"},
        {plural, "phonetic value of a character", "phonetic values of a character"},
        {plural, "end of an era", "ends of an era"},
        {plural, "end of the year", "ends of the year"},
        {plural, "wife of the last ruler of the Xia dynasty", "wives of the last ruler of the Xia dynasty"},
        {plural, "both sides of the strait", "both sides of the strait"},
        {plural, "young of an animal", "young of an animal"},
        {adverb, "the", "the"},
        {adverb, "This", "This"},
        {adverb, "every", "every"},
        {past_tense, "not want", "did not want"},
        {past_tense, "not really understand", "did not really understand"},
        {past_tense, "not be subject to", "was not subject to"},
        {past_tense, "strikingly resemble", "strikingly resembled"},
        {past_tense, "each go his own way", "each went his own way"},
        {past_tense, "there be", "there was"},
        {past_tense, "cannot", "could not"},
        {past_tense, "not can swim", "could not swim"},
        {past_tense, "not will", "would not"},
        {past_tense, "not should", "should not"},
        {past_tense, "well up", "welled up"},
        {past_tense, "apply", "applied"},
        {past_tense, "goodbye", "goodbye"},
        {past_tense, "the tide rises", "the tide rises"},
        {past_tense, "one's liking", "one's liking"},
        {past_tense, "also called", "also called"},
        {past_tense, "would like", "would like"},
        {past_tense, "falsely", "falsely"},
        {past_participle, "not want", "not wanted"},
        {past_participle, "deliberately withhold", "deliberately withheld"},
        {ing_form, "not want", "not wanting"},
        {ing_form, "just escape", "just escaping"},
        {past_tense, "still need", "still needed"},
        {adverb, "vague", "vaguely"},
        {adverb, "unique", "uniquely"},
    };
    // Where the expected text equals the input, the form must hand the text back untouched, not
    // empty. That differs from irregular_past and participle_of_past, which answer with an empty
    // string when they have nothing to give.
    for (const SpellCase& c : cases) EXPECT_EQ(c.form(c.input), c.expected) << '"' << c.input << '"';
}

// A text that ends in a two-byte character takes the plain suffix: the second byte of 巾
// (A4 79) is no "y".
TEST(Speller, TextNotEndingInALetter) {
    // Judging by the last byte alone would swap 79 for "ies" and leave the lead byte A4 without
    // its trail. In the literal the "s" may follow \x79 directly because it is no hex digit; an
    // ending such as "ed" would be read as part of the escape.
    EXPECT_EQ(plural("\xA4\xF2\xA4\x79"), "\xA4\xF2\xA4\x79s");
    EXPECT_EQ(plural("3"), "3s");
    // Blanks without a word come back as they were, neither trimmed nor given an ending.
    EXPECT_EQ(past_tense("   "), "   ");
    EXPECT_EQ(ing_form(""), "");
}

// An empty answer means that the verb is not irregular, not that it has no past. Callers have to
// test for it before using the result. An inflected form is recognised too: "is" gives "was".
TEST(Speller, IrregularPastOnlyForIrregularVerbs) {
    EXPECT_EQ(irregular_past("write"), "wrote");
    EXPECT_EQ(irregular_past("is"), "was");
    EXPECT_EQ(irregular_past("walk"), "");
}

// The past that the perfect turns back into its participle: only an irregular past whose
// participle is another word, never a past that is its participle already or a past with do.
TEST(Speller, ParticipleOfAPast) {
    // The blanks on both sides survive, so the result can replace the past inside a longer text
    // without changing its spacing.
    EXPECT_EQ(participle_of_past(" came "), " come ");
    // Only the verb is exchanged; the words after it are carried over.
    EXPECT_EQ(participle_of_past("saw the film"), "seen the film");
    EXPECT_EQ(participle_of_past("Went"), "Gone");
    EXPECT_EQ(participle_of_past("was born"), "been born");
    EXPECT_EQ(participle_of_past("lay"), "lain");
    // Each of these is refused for its own reason: "looked" is regular, "put" and "found" are
    // their own participles, "did not want" is a past with do, and "come" is not a past. Blanks
    // alone give an empty string here, whereas past_tense returns them.
    for (const char* kept : {"looked after", "put", "found", "did not want", "come", "", "   "}) {
        EXPECT_EQ(participle_of_past(kept), "") << '"' << kept << '"';
    }
}

// A word that both texts hold where they meet is written once; only whole words of letters count.
TEST(Joins, TheWordWhereTwoTextsMeetIsWrittenOnce) {
    // The repeated word is dropped from the back text together with the blank before it, and the
    // front text stays whole. So " look forward to " and " to see" leave " see" to append, and the
    // front's own trailing blank makes two blanks in a row. " into" before " to" shares only
    // letters, not a word, and " to" before " tomorrow" likewise; both stay complete.
    struct Case {
        const char* front;
        const char* back;
        const char* joined;
    } cases[] = {
        {" come into contact with", " with", " come into contact with"},
        {" look forward to ", " to see", " look forward to  see"},
        {" is devoted to", " to promote", " is devoted to promote"},
        {" went", " to school", " went to school"},
        {" into", " to", " into to"},
        {" go to", " tomorrow", " go to tomorrow"},
        {"", " to", " to"},
        {" 3", " 3", " 3 3"},
    };
    // The bar in the failure message marks where the two texts meet, since blanks at the seam
    // matter.
    for (const Case& c : cases)
        EXPECT_EQ(join_unrepeated(c.front, c.back), c.joined) << c.front << "|" << c.back;
}

}  // namespace
}  // namespace talmo::text
