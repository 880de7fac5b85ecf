// Noun phrases, their modifiers and the English relative construction over small sets of
// dictionary facts. Each answer is written "Result | Head | words left", "Modifiers | words
// left", or as the frame shows it.
#include "tests/noun-phrase-grammar/fixture.h"

namespace talmo::testing {
namespace {

using NounPhrase = NounPhraseRules;

// Tables of cases run one relation at a time and compare its printed answers, in the order found,
// with trees spelled out by the helpers. A row gives a label, the dictionary facts, the words and
// the expected answers, and then the subject, role and verb columns, whose meaning depends on the
// relation; a row that leaves out the role gets "object" from the fixture. The comparison is on
// text, so the helpers must print a tree exactly as the frame does, down to empty lists and empty
// words.
std::string np(std::string_view mods, std::string_view head, std::string_view role) {
    return call(
        "phrase",
        {call("noun_phrase",
              {call("adjs", {std::string(mods), call("modify", {q(head)})}), call("noun", {q(head)})}),
         fn(role)});
}
// An adjective with no adverbs still carries an empty advs1 list, which has to be printed.
std::string adj_item(std::string_view adjective) {
    return call("adj_ph", {"advs1([])", call("adjective", {q(adjective)})});
}
// The role "Preposition Object" stands on the group, and the noun phrases put into it carry it
// too.
std::string one_np(const std::string& item) { return call("np2s", {list({item}), fn("Preposition Object")}); }

// Covers pronouns before other nouns, where what follows decides how much is read, and the plain
// case of one adjective and its head.
TEST_F(NounPhrase, NounPhraseByRole) {
    // The modifier that 他們 turns into before 每人: its noun is the English "them", between an empty
    // preposition and 的. The reading that keeps 他們 as the head leaves the word in Chinese.
    const std::string them = call("adj_phrase",
                                  {call("preposition", {q("")}),
                                   one_np(np("[]", "them", "Preposition Object")),
                                   call("preposition", {q("的")})});
    // The two answers of the first row differ in what they consume: with 他們 as head, 每人 一本 書 is
    // left; with 每人 as head, only 一本 書. The last row consumes everything, so its text ends in an
    // empty rest after the bar.
    check_all("np_0",
              {
                  // A plural pronoun is the indirect object itself; the general rule reads it as
                  // "each of them".
                  {"pronoun before 每人",
                   {noun("每人")},
                   {"他們", "每人", "一本", "書"},
                   {np("[]", "他們", "indirect object") + " | 他們 | 每人 一本 書",
                    np(list({them}), "每人", "indirect object") + " | 每人 | 一本 書"},
                   "",
                   "indirect object"},
                  // 你們 兩位 好: the count of persons is dropped.
                  {"pronoun and a count of persons",
                   {adjective_word("兩位")},
                   {"你們", "兩位", "好"},
                   {np("[]", "你們", "subject") + " | 你們 | 好"},
                   "",
                   "subject"},
                  {"adjective and head noun",
                   {adjective_word("大"), noun("房子")},
                   {"大", "房子"},
                   {np(list({adj_item("大")}), "房子", "object") + " | 房子 | "}},
              });
}

TEST_F(NounPhrase, SecondReader) {
    // The three rows give their noun the same letter u, so only the English meaning decides. In
    // the first, 的 is consumed and the head is the English possessive, leaving 書.
    check_all("np0_0",
              {
                  // 史密斯 的: "Smith's"; a name only, not "I" and not a lower-case word.
                  {"possessive of a name",
                   {noun_meaning("史密斯", "Smith"), noun_letters("史密斯", "u")},
                   {"史密斯", "的", "書"},
                   {np("[]", "Smith's", "object") + " | Smith's | 書"}},
                  {"a person in lower case",
                   {noun_meaning("老師", "teacher"), noun_letters("老師", "u")},
                   {"老師", "的", "書"},
                   {}},
                  {"I", {noun_meaning("我", "I"), noun_letters("我", "u")}, {"我", "的", "書"}, {}},
              });
    // The words are those after the noun in the last column. Both 是 and 來 are set up as verbs, so
    // 要求 is accepted before 是 because of which verb it is, not because a verb follows.
    check_all("subject_np_cons",
              {
                  {"現在 as subject", {}, {}, {}, "", "subject", "現在"},
                  {"現在 as object", {}, {}, {"yes"}, "", "object", "現在"},
                  {"要求 before a copula", {verb("是")}, {"是", "對"}, {"yes"}, "", "subject", "要求"},
                  {"要求 before another verb", {verb("來")}, {"來"}, {}, "", "subject", "要求"},
              });
}

TEST_F(NounPhrase, ModifiersByRole) {
    // 沒有 gives two readings: the determiner, which leaves 人, and then no modifier with both words
    // left. The third item is no reading but the fact that the first one added. In the last row 多
    // has no adjective fact, so the empty reading is the only one that remains.
    check_all("adjs_0 facts",
              {
                  // 沒有 before no verb is the determiner "no", marked as such.
                  {"沒有 before a noun",
                   {noun("人")},
                   {"沒有", "人"},
                   {list({adj_item("no")}) + " | 人", " | 沒有 人", "adj no=f"},
                   "",
                   "subject"},
                  // 越來越 without 的 two words on refuses every reading, the empty one too.
                  {"越來越 alone", {adjective_word("多")}, {"越來越", "多"}, {}, "", "subject"},
                  {"越來越 before 的", {}, {"越來越", "多", "的"}, {" | 越來越 多 的"}, "", "subject"},
              });
}

TEST_F(NounPhrase, ParticlesAndAdverbsBeforeAnAdjective) {
    // The given adjective may be repeated at the start of the words. For 好 的 書 the answers drop 好
    // and 的, then 好 alone, then nothing. With 工人, which has the letter u, 化 is not dropped, and 的
    // behind it is then out of reach, so only the unchanged words come back.
    check_all("get_adj_de_0",
              {
                  {"the adjective again and its particle",
                   {},
                   {"好", "的", "書"},
                   {"書", "的 書", "好 的 書"},
                   "",
                   "",
                   "好"},
                  {"化 after a thing", {}, {"化", "的", "人"}, {"人", "的 人", "化 的 人"}, "", "", "現代"},
                  {"化 after a person",
                   {noun_letters("工人", "u")},
                   {"化", "的", "人"},
                   {"化 的 人"},
                   "",
                   "",
                   "工人"},
              });
    // In the second row 不 is an adverb but must not be split off from 不同. The empty reading is
    // expected twice because equal answers are not merged; a change that removes one of the two
    // ways to it will fail this row.
    check_all(
        "adj_adverb_0",
        {
            {"a degree adverb, then none",
             {adverb_word("很"), adverb_letters("很", "c")},
             {"很", "好"},
             {list({call("adverb", {q("很")})}) + " | 好", " | 很 好"}},
            {"不同 is read whole", {adverb_word("不")}, {"不同", "國家"}, {" | 不同 國家", " | 不同 國家"}},
        });
    // In the first two rows the word has an adverb fact and is still not read as an adverb, so the
    // empty adverb is the only answer. In the last row 地 goes with the adverb, and the empty
    // reading leaves all three words.
    check_all("null_or_adverb_0",
              {
                  {"大 比分 has no adverb",
                   {adverb_word("大")},
                   {"大", "比分"},
                   {call("adverb", {q("")}) + " | 大 比分"}},
                  {"a refused adverb",
                   {adverb_word("非常")},
                   {"非常", "大"},
                   {call("adverb", {q("")}) + " | 非常 大"}},
                  {"an adverb and 地",
                   {adverb_word("慢慢")},
                   {"慢慢", "地", "走"},
                   {call("adverb", {q("慢慢")}) + " | 走", call("adverb", {q("")}) + " | 慢慢 地 走"}},
              });
}

// The bracketed ordinals and the article: the English suffix and article are chosen by the
// number and the word, not written as "th" and "a" for all.
TEST_F(NounPhrase, OrdinalsAndArticles) {
    // The number comes from the noun's English meaning: 一 means "1", so (一) is recorded as "1st".
    // 第 may be there or not, and the text is the same without it. 三 is given the meaning "13" on
    // purpose: it checks that 13 takes "th" although it ends in 3. The commas stay in the list as
    // items of their own, and the recorded facts follow the reading.
    check_all(
        "di_adjs",
        {
            {"two bracketed ordinals after commas",
             {noun_meaning("一", "1"), noun_meaning("二", "2")},
             {",", "第", "(", "一", ")", ",", "(", "二", ")", "書"},
             {list({call("comma", {q(",")}), adj_item("(一)"), call("comma", {q(",")}), adj_item("(二)")}) +
                  " | 書",
              "(一)=1st",
              "(二)=2nd"}},
            {"a later number",
             {noun_meaning("三", "13")},
             {",", "(", "三", ")"},
             {list({call("comma", {q(",")}), adj_item("(三)")}) + " | ", "(三)=13th"}},
        });
    // The word whose article is wanted is in the verb column; the words column plays no part.
    check_all("get_article",
              {
                  {"a vowel other than a", {}, {}, {"an"}, "", "", "egg"},
                  {"a consonant", {}, {}, {"a"}, "", "", "book"},
              });
}

// The frame builds the clause from the subject, role and verb columns, with the role column as the
// object; the words hold only the head noun. The facts about that noun decide what becomes of the
// clause.
TEST_F(NounPhrase, RelativeConstruction) {
    const std::string they = call("np2s", {list({np("[]", "他們", "subject")}), fn("subject")});
    // Even a verb without an adverb prints an empty adverb inside its group, and the verb stands a
    // second time as the group's own field.
    const std::string buy_books =
        call("phrase",
             {call("vp1",
                   {"advs([])",
                    call("verbs", {list({call("verb", {q("買")}), call("adverb", {q("")})}), q("買")}),
                    call("np2s", {list({np("[]", "書", "object")}), fn("object")}),
                    "adverbial([])"}),
              fn("cls_predicator")});
    // When the head noun is a place or a time, the conjunction is filled in and the head replaces
    // "Noun" inside the clause as well as standing on the outer node.
    auto with_subject = [&](std::string_view conj, std::string_view head) {
        return call("adj_ph",
                    {call("sub_clause",
                          {call("conjunction", {q(conj)}),
                           call("modify", {q(head)}),
                           they,
                           buy_books,
                           call("preposition", {q("的")})}),
                     call("modify", {q(head)})});
    };
    const std::string walk =
        call("phrase",
             {call("vp0",
                   {"advs([])",
                    call("verbs", {list({call("verb", {q("走")}), call("adverb", {q("")})}), q("走")}),
                    "adverbial([])"}),
              fn("cls_predicator")});
    // Here the clause keeps its empty conjunction and the word "Noun"; only the outer node names
    // 人.
    const std::string unchanged_before_person = call("adj_ph",
                                                     {call("sub_clause",
                                                           {call("conjunction", {q("")}),
                                                            call("modify", {q("Noun")}),
                                                            call("np2s", {"[]", fn("subject")}),
                                                            walk,
                                                            call("preposition", {q("的")})}),
                                                      call("modify", {q("人")})});
    // The first two rows differ in one letter only, "mp" against "m", so the missing p alone turns
    // the answer into a refusal. The last row has neither subject nor object, so its clause is 走
    // 的.
    check_all(
        "adj_clause_constraint_0",
        {
            {"a place: in which",
             {noun("地方"), noun_letters("地方", "mp")},
             {"地方"},
             {with_subject("in which", "地方")},
             "他們",
             "書",
             "買"},
            // Once the head noun is a place, a place without the letter p refuses the clause.
            {"a place without p",
             {noun("地方"), noun_letters("地方", "m")},
             {"地方"},
             {},
             "他們",
             "書",
             "買"},
            {"a time: when",
             {noun("時候"), noun_letters("時候", "a")},
             {"時候"},
             {with_subject("when", "時候")},
             "他們",
             "書",
             "買"},
            {"the head noun as the subject", {noun("人")}, {"人"}, {unchanged_before_person}, "", "", "走"},
        });
}

TEST_F(NounPhrase, AttributeAndNounPairs) {
    // The attribute is in the last column and the noun after it in the role column, where "" means
    // that no noun follows. No facts are set up, so the outcome rests on the words themselves:
    // with no noun after them 自負 is refused and 攻擊 accepted.
    check_all("adj_noun_constraint_0",
              {
                  {"a recent year before a title", {}, {}, {"yes"}, "", "冠軍", "2000年"},
                  {"自負 with no head noun", {}, {}, {}, "", "", "自負"},
                  {"攻擊 with no head noun", {}, {}, {"yes"}, "", "", "攻擊"},
                  {"代表 before a noun it does not qualify", {}, {}, {}, "", "人", "代表"},
              });
}

TEST_F(NounPhrase, ParticipleNounPhrases) {
    // The phrase keeps its own role "predicator" inside the participle; the role asked for,
    // "subject", goes on the participle around it.
    const std::string walk = call("phrase", {call("verb", {q("走")}), fn("predicator")});
    const std::string participle = call("participle_np", {walk, fn("subject")});
    // The words are empty because the frame supplies the list and only the verb 走 comes from the
    // row. Five items go in and five come out in the same order, with "^" turned into "," and both
    // verb phrases wrapped.
    check_all("form_participle_nps_0",
              {
                  {"separators kept, 、 made a comma",
                   {},
                   {},
                   {list({participle,
                          call("comma", {q(",")}),
                          call("conjunction", {q("和")}),
                          participle,
                          call("comma", {q(",")})})},
                   "",
                   "subject",
                   "走"},
              });
}

}  // namespace
}  // namespace talmo::testing
