// The second special sequences of sentence formation over facts set up by each case. A word of
// the list that no special rule takes becomes an item of its own and counts one; the word "#"
// cannot be formed at all, so a case can show what a rule does when the words after it fail.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/machine/machine.h"
#include "engine/machine/terms.h"
#include "tools/common/codepage.h"

namespace talmo {
// Runs the relation `form_sentence` on short word lists and compares the items it forms, the count
// it returns and the facts it leaves behind. `check` empties the two fact sections, puts in the
// facts of the case with `add`, runs the machine and reads the sections back with `all_facts`. The
// machine works on Big5 text while the cases are written in UTF-8, so `text` converts on the way
// in and `utf8` on the way out. The cases of one test share memory and fact store, which is why
// `check` clears the facts before a run and resets the memory after it.
extern const Program formation_special_program;

namespace {

// A fact in UTF-8; a list argument is written as its words joined by "|".
struct Given {
    FactKind kind;
    // One string for each argument of the kind, whatever its type; `add` converts it by the
    // declared type. In `{f_is_word, {"如果", "0"}}` the second string becomes the integer 0, and an
    // empty string in a list position becomes the empty list.
    std::vector<std::string> args;
};

Given noun(std::string word, std::string english) { return {f_is_noun, {word, english}}; }
Given verb(std::string word, std::string english) { return {f_is_verb, {word, english}}; }
Given adverb(std::string word, std::string english) { return {f_is_adverb, {word, english}}; }
Given adjective(std::string word, std::string english) { return {f_is_adjective, {word, english}}; }
Given void_word(std::string word, std::string english) { return {f_is_void, {word, english}}; }
// Gives the letters without any noun reading; a case that needs both adds `noun` as well. Some
// cases give only the letters, to show that the rule looks at nothing else.
Given noun_letters(std::string word, std::string letters) { return {f_noun_property0, {word, letters}}; }
Given adjective_letters(std::string word, std::string letters) { return {f_adj_property0, {word, letters}}; }
Given void_letters(std::string word, std::string letters) { return {f_void_property0, {word, letters}}; }

// The initialisers below fill these fields by position, so a new field in the middle would shift
// the rest. Empty `items` means that `form_sentence` has to fail; the facts are compared in that
// case too.
struct Case {
    const char* name;
    // Added in this order, and within a kind the order counts. In "minutes past, from the second
    // adverb" the reading "three" comes first, and the rule has to go on to "at 3:30".
    std::vector<Given> given;
    std::vector<std::string> words;
    // The words of the single items; none when the words cannot be formed.
    std::vector<std::string> items;
    // Not the number of items: 和 平等 方面 becomes three items but counts one, while 坐 面 的 becomes two
    // and counts three. Where a rule leaves the words as they were, as with 希 爾 飯店, the count of 1
    // instead of 3 shows, with the facts, that it applied. It is not compared when the words
    // cannot be formed; such cases hold 0.
    int count;
    // Every fact of dicdba and vekwork afterwards, kind by kind, each kind in its order.
    std::vector<std::string> facts;
};

// A new object is made for each test, so nothing passes from one test to another, but the cases
// inside a test run one after another on the same machine.
class SecondSequences : public ::testing::Test {
protected:
    SecondSequences() : heap(memory, nullptr), facts(heap), machine(formation_special_program, heap, facts) {}

    // The bytes are put in working memory, except that empty text is the shared `empty_text_value`
    // and takes no new space.
    Value text(std::string_view utf8) {
        codepage::Big5Conversion big5 = codepage::utf8_to_big5(utf8);
        // This has to be EXPECT, since ASSERT can only be used in a function that returns nothing.
        // A word that Big5 lacks is reported here by name, and the case then runs on.
        EXPECT_TRUE(big5.ok()) << utf8;
        return big5.bytes.empty() ? empty_text_value : memory.new_text(big5.bytes);
    }

    Value strlist(const std::vector<std::string>& words) {
        std::vector<Value> items;
        for (const std::string& word : words) items.push_back(text(word));
        return build_list(memory, items);
    }

    // The term is formatted first and converted afterwards, so the whole line, brackets and quotes
    // included, passes from Big5 to UTF-8 in one go.
    std::string utf8(TypeId type, Value value) {
        return codepage::big5_to_utf8(format_term(heap, type, value));
    }

    // A wrong number of arguments ends `add` for that fact through ASSERT, which returns from this
    // function only; `check` goes on with the next fact. The test is then marked as failed,
    // whatever the later comparisons say.
    void add(const Given& fact) {
        const FactKindInfo& info = fact_kind_info(fact.kind);
        ASSERT_EQ(info.arity, fact.args.size()) << info.name;
        std::vector<Value> args;
        for (std::size_t i = 0; i < fact.args.size(); ++i) {
            if (info.args[i] == t_strlist) {
                std::vector<std::string> words;
                std::string_view rest = fact.args[i];
                // "a|b" gives the words a and b, and "a||b" has an empty word between them. An
                // empty string never enters the loop and gives the empty list, and a bar at the
                // very end adds no word.
                while (!rest.empty()) {
                    std::size_t bar = rest.find('|');
                    words.emplace_back(rest.substr(0, bar));
                    // Without the test for `npos`, adding one would wrap round to 0, and `rest`
                    // would stay the same for ever.
                    rest = bar == std::string_view::npos ? "" : rest.substr(bar + 1);
                }
                args.push_back(strlist(words));
            } else if (info.args[i] == t_integer) {
                args.push_back(static_cast<Value>(std::stoi(fact.args[i])));
            } else {
                args.push_back(text(fact.args[i]));
            }
        }
        // Adding at the end keeps the facts of a kind in the order in which the case lists them.
        facts.add_last(fact.kind, args);
    }

    // The outer loop follows the numbering of the fact kinds, and this fixes the order of the
    // expected lists: `is_noun` before `is_void`, that before `noun_property0`, and `is_word`
    // after them. Duplicates are kept, so 三 反 三 反 shows the same adjective twice. Sections other
    // than the two that `check` clears are passed over.
    std::vector<std::string> all_facts() {
        std::vector<std::string> out;
        for (int kind = 0; kind < fact_kind_count; ++kind) {
            const FactKindInfo& info = fact_kind_info(static_cast<FactKind>(kind));
            if (info.section != Section::dicdba && info.section != Section::vekwork) continue;
            FactStore::CursorId cursor = facts.open(static_cast<FactKind>(kind), 0, {});
            std::vector<Value> args(info.arity);
            // `next` fills the same `args` again for the following fact, so each line is built
            // before the cursor moves on.
            while (facts.next(cursor, args, false)) {
                std::string line = std::string(info.name) + "(";
                for (std::uint32_t i = 0; i < info.arity; ++i)
                    line += (i > 0 ? "," : "") + utf8(info.args[i], args[i]);
                out.push_back(line + ")");
            }
            facts.close(cursor);
        }
        return out;
    }

    // Writes the expected items in the notation that `format_term` uses for a list of single
    // words: 只 and 要求 become `[single("只"),single("要求")]`. Only single items can be expected this
    // way.
    static std::string items_text(const std::vector<std::string>& words) {
        std::string out = "[";
        for (const std::string& word : words) {
            // The opening bracket makes the length 1, so a comma goes before the second and later
            // words only.
            if (out.size() > 1) out += ",";
            out += "single(\"";
            for (char byte : word) {
                // A quote inside a word is printed with a backslash, as in `single("\"基地\"")`.
                // Going byte by byte works because in UTF-8 no byte of a longer character equals a
                // quote or a backslash.
                if (byte == '"' || byte == '\\') out += '\\';
                out += byte;
            }
            out += "\")";
        }
        return out + "]";
    }

    // The order of the steps matters: clear both sections, add the facts, mark the memory, run,
    // compare, release. Without the clearing, facts that the rules recorded for one case would
    // turn up in the list of the next one and could also change which rules apply there.
    void check(const Case& c) {
        SCOPED_TRACE(c.name);
        facts.clear_section(Section::dicdba);
        facts.clear_section(Section::vekwork);
        for (const Given& fact : c.given) add(fact);
        // Taken after the facts have been added, so that what `add` placed in memory lies below
        // the mark and is kept when the top is set back.
        std::uint32_t mark = memory.top();
        // The three arguments are the count, the words and the items. The first and third start at
        // 0 and are filled in by the run.
        std::vector<Value> args{0, strlist(c.words), 0};
        bool formed = machine.run(machine.find("form_sentence"), args);
        EXPECT_EQ(formed, !c.items.empty());
        // If the words were formed although the case expects failure, the line above has reported
        // it, and there are no expected items or count to compare.
        if (formed && !c.items.empty()) {
            EXPECT_EQ(utf8(t_senlist, args[2]), items_text(c.items));
            EXPECT_EQ(static_cast<int>(args[0]), c.count);
        }
        // Compared after a failure as well, because facts recorded before the words failed are not
        // taken back. The case 坐 面 的 # forms nothing, yet the four facts about 面的 remain.
        EXPECT_EQ(all_facts(), c.facts);
        // Releases the word list and whatever else the run placed above the mark. It comes last
        // because the comparisons above still read values from there.
        memory.set_top(mark);
    }

    // The order of these four members is the order of construction: the heap refers to the memory,
    // the fact store to the heap, and the machine to both the heap and the facts. Moving one up
    // would hand over a reference to an object not yet built.
    WorkingMemory memory;
    Heap heap;
    FactStore facts;
    Machine machine;
};

// Sequences that need nothing but their words: the items they become, the count, and the facts
// they record for the parser.
TEST_F(SecondSequences, FixedSequences) {
    // None of these cases gives a fact, so all facts expected here come from the rules. Many
    // sequences move a character over a word boundary: 只要 求 becomes 只 要求, and the two together
    // count one. Others are shown with a near miss beside them: 的 followed by two dashes of one
    // width loses the dashes, but a mixed pair stays, and 上 馬 is joined to 馬上 only when a second 上
    // follows. With three hyphens the first two are joined and the third is left over, which makes
    // two.
    const Case cases[] = {
        {"只要 求",
         {},
         {"只要", "求"},
         {"只", "要求"},
         1,
         {R"(vt("要求"))",
          R"(is_verb("要求","ask"))",
          R"(is_adverb("只","only"))",
          R"(vt_property0("要求","ckgj"))",
          R"(adv_property0("只","K"))"}},
        {"中國 家",
         {},
         {"中國", "家", "裡"},
         {"中", "國家", "裡"},
         2,
         {R"(is_noun("國家","country"))",
          R"(is_preposition("中","in"))",
          R"(noun_property0("國家","lm"))",
          R"(prep_property0("中","d"))"}},
        {"有 點頭 疼: one item for three words",
         {},
         {"有", "點頭", "疼", "了"},
         {"頭疼", "了"},
         2,
         {R"(vi("頭疼"))", R"(is_verb("頭疼","have a little headache"))"}},
        {"有 點頭 痛",
         {},
         {"有", "點頭", "痛"},
         {"頭痛"},
         1,
         {R"(vi("頭痛"))", R"(is_verb("頭痛","have a little headache"))"}},
        {"獲得 克 薩 斯",
         {},
         {"獲得", "克", "薩", "斯"},
         {"獲", "得克薩斯"},
         1,
         {R"(vt("獲"))",
          R"(is_noun("得克薩斯","Texas"))",
          R"(is_verb("獲","obtain"))",
          R"(is_adjective("得克薩斯","Texas"))",
          R"(noun_property0("得克薩斯","mni"))",
          R"(vt_property0("獲","m"))"}},
        {"full stop inside", {}, {"我", ".", "你"}, {"我", ",", "你"}, 3, {}},
        {"好 幾種",
         {},
         {"好", "幾種"},
         {"好幾種"},
         1,
         {R"(is_adjective("好幾種","many"))", R"(adj_property0("好幾種","b"))"}},
        {"paste", {}, {"paste"}, {"paste"}, 1, {}},
        {"上 馬 上", {}, {"上", "馬", "上", "山"}, {"上", "馬上", "山"}, 2, {}},
        {"上 馬 without the second 上", {}, {"上", "馬"}, {"上", "馬"}, 2, {}},
        {"three hyphens", {}, {"-", "-", "-"}, {"- -", "-"}, 2, {}},
        {"的 and a full-width dash", {}, {"的", "－", "－", "好"}, {"的", "好"}, 2, {}},
        {"的 and an ASCII dash", {}, {"的", "-", "-"}, {"的"}, 1, {}},
        {"的 and a mixed dash", {}, {"的", "－", "-"}, {"的", "－", "-"}, 3, {}},
        {"三 反 twice",
         {},
         {"三", "反", "三", "反"},
         {"三反", "三反"},
         2,
         {R"(is_adjective("三反","anti-corruption"))", R"(is_adjective("三反","anti-corruption"))"}},
        {"不 怎麼", {}, {"不", "怎麼", "好"}, {"不", "好"}, 2, {}},
        {"和 平等 方面: three items, one count",
         {},
         {"和", "平等", "方面"},
         {"和平", "等", "方面"},
         1,
         {R"(is_noun("和平","peace"))", R"(is_noun("等","etc."))", R"(noun_property0("和平","pkg"))"}},
        {"和 平等 without 方面", {}, {"和", "平等"}, {"和", "平等"}, 2, {}},
        {"1個", {}, {"1個"}, {"1個"}, 1, {R"(is_noun("1個","one"))", R"(noun_property0("1個","qe"))"}},
        {"上面 的 at the end", {}, {"上面", "的"}, {"上面", "的"}, 1, {}},
        {"下面 的 before a comma", {}, {"下面", "的", ","}, {"下面", "的", ","}, 2, {}},
        {"上面 的 before a word", {}, {"上面", "的", "書"}, {"上面", "的", "書"}, 3, {}},
    };
    for (const Case& c : cases) check(c);
}

// The divisions that look their new words up again: here the lookup records only which words it
// was asked to form.
TEST_F(SecondSequences, DivisionsLookedUpAgain) {
    // An `is_word` fact with 0 marks a word that was looked up again, so its absence shows that a
    // division was left alone, as with 可以 為. The order of these facts is the order of the lookups:
    // in 上面 的 的 it is 面的 first, then 上. When 的話 is split, the word before it, 的 and 話 count one
    // together: 他 的話 很 對 gives five items and counts three, one for the split and one each for 很
    // and 對. A verb before 的話 leads to the split only at the end of the words.
    const Case cases[] = {
        {"同 意向 counts two",
         {},
         {"同", "意向"},
         {"同意", "向"},
         2,
         {R"(is_word("同意",0))", R"(is_word("向",0))"}},
        {"可 以為",
         {},
         {"可", "以為", "人"},
         {"可以", "為", "人"},
         3,
         {R"(is_word("可以",0))", R"(is_word("為",0))"}},
        {"可以 為 is divided already", {}, {"可以", "為"}, {"可以", "為"}, 2, {}},
        {"和 約會", {}, {"和", "約會"}, {"和約", "會"}, 2, {R"(is_word("和約",0))", R"(is_word("會",0))"}},
        {"坐 面 的 counts three",
         {},
         {"坐", "面", "的"},
         {"坐", "面的"},
         3,
         {R"(is_noun("面的","taxi"))",
          R"(noun_property0("面的","g"))",
          R"(noun_property("面的","taxi","g","","","","",[]))",
          R"(is_word("面的",0))"}},
        {"走 面 的 is no ride", {}, {"走", "面", "的"}, {"走", "面", "的"}, 3, {}},
        // 的話 closes a condition only before a main clause: at the end after a verb or a person,
        // and before a predicate after a person, 的 and 話 are words again.
        {"他 的話 before a predicate",
         {noun_letters("他", "clue")},
         {"他", "的話", "很", "對"},
         {"他", "的", "話", "很", "對"},
         3,
         {R"(noun_property0("他","clue"))", R"(is_word("的",0))", R"(is_word("話",0))"}},
        {"說 的話 at the end",
         {{f_vt, {"說"}}},
         {"說", "的話"},
         {"說", "的", "話"},
         1,
         {R"(vt("說"))", R"(is_word("的",0))", R"(is_word("話",0))"}},
        {"說 的話 before a predicate",
         {{f_vt, {"說"}}},
         {"說", "的話", "很"},
         {"說", "的話", "很"},
         3,
         {R"(vt("說"))"}},
        {"的話 before a main clause",
         {{f_vt, {"去"}}},
         {"去", "的話", "我"},
         {"去", "的話", "我"},
         3,
         {R"(vt("去"))"}},
        {"的話 after a conjunction of condition",
         {{f_vt, {"去"}}, {f_is_word, {"如果", "0"}}},
         {"如果", "去", "的話", "很", "好"},
         {"如果", "去", "的話", "很", "好"},
         5,
         {R"(vt("去"))", R"(is_word("如果",0))"}},
        {"的話 after a thing",
         {noun_letters("書", "g")},
         {"書", "的話", "很", "好"},
         {"書", "的話", "很", "好"},
         4,
         {R"(noun_property0("書","g"))"}},
        {"上面 的 的",
         {},
         {"上面", "的", "的"},
         {"上", "面的", "的"},
         3,
         {R"(is_noun("面的","taxi"))",
          R"(noun_property0("面的","g"))",
          R"(noun_property("面的","taxi","g","","","","",[]))",
          R"(is_word("面的",0))",
          R"(is_word("上",0))"}},
        {"a taxi ride commits: the words after it fail, and its facts stay",
         {},
         {"坐", "面", "的", "#"},
         {},
         0,
         {R"(is_noun("面的","taxi"))",
          R"(noun_property0("面的","g"))",
          R"(noun_property("面的","taxi","g","","","","",[]))",
          R"(is_word("面的",0))"}},
    };
    for (const Case& c : cases) check(c);
}

// Transliterated names joined into one noun: the mark stays in the word and in its English.
TEST_F(SecondSequences, NamesOfSyllables) {
    // The English of each syllable goes into the name unchanged, capitals included, which is why
    // 阿布·杜拉赫 is expected as "A-bu·Du-la-he".
    const std::vector<Given> syllables = {void_word("阿", "A"),
                                          void_word("布", "bu"),
                                          void_word("杜", "Du"),
                                          void_word("拉", "la"),
                                          void_word("赫", "he")};
    // Puts the further facts after the five syllables. A sixth `is_void` fact such as 的 therefore
    // also comes after them in the expected list, where `around` places it at the start of its
    // second part.
    auto with = [&](std::vector<Given> more) {
        std::vector<Given> all = syllables;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    // The facts of the syllables between those of the kinds before is_void and after it.
    auto around = [](std::vector<std::string> before, std::vector<std::string> after) {
        std::vector<std::string> all = std::move(before);
        // These lines repeat `syllables` in the printed form and in the same order. A syllable
        // added to or removed from one has to be changed in the other too, or each case of this
        // test fails on its facts.
        for (const char* fact : {R"(is_void("阿","A"))",
                                 R"(is_void("布","bu"))",
                                 R"(is_void("杜","Du"))",
                                 R"(is_void("拉","la"))",
                                 R"(is_void("赫","he"))"})
            all.push_back(fact);
        all.insert(all.end(), after.begin(), after.end());
        return all;
    };
    // The two ways of joining differ in their English. Syllables on both sides of the mark are
    // linked with hyphens, while a noun after the mark leaves spaces between the syllables: "A
    // bu·John". That noun needs the letter n, in whatever position: "nu" and "un" pass, "u" alone
    // does not. A void reading is not enough to be a syllable, since 的 has one and still stops the
    // joining. Before 等 the name also becomes an adjective, and name and 等 count one together: 拉 赫
    // 等 人 is three items and counts two.
    const Case cases[] = {
        {"two syllables, ·, three",
         syllables,
         {"阿", "布", "·", "杜", "拉", "赫"},
         {"阿布·杜拉赫"},
         1,
         around({R"(is_noun("阿布·杜拉赫","A-bu·Du-la-he"))"}, {R"(noun_property0("阿布·杜拉赫","Nuln"))"})},
        {"three syllables, ·, two",
         syllables,
         {"阿", "布", "杜", "·", "拉", "赫", "說"},
         {"阿布杜·拉赫", "說"},
         2,
         around({R"(is_noun("阿布杜·拉赫","A-bu-Du·la-he"))"}, {R"(noun_property0("阿布杜·拉赫","Nuln"))"})},
        {"的 among the syllables",
         with({void_word("的", "of")}),
         {"阿", "布", "·", "杜", "的", "赫"},
         {"阿", "布", "·", "杜", "的", "赫"},
         6,
         around({}, {R"(is_void("的","of"))"})},
        {"two syllables, ·, a name noun",
         with({noun("約翰", "John"), noun_letters("約翰", "nu")}),
         {"阿", "布", "·", "約翰"},
         {"阿布·約翰"},
         1,
         around({R"(is_noun("約翰","John"))", R"(is_noun("阿布·約翰","A bu·John"))"},
                {R"(noun_property0("約翰","nu"))", R"(noun_property0("阿布·約翰","Nuln"))"})},
        {"a name noun without the letter n",
         with({noun("約翰", "John"), noun_letters("約翰", "u")}),
         {"阿", "布", "·", "約翰"},
         {"阿", "布", "·", "約翰"},
         4,
         around({R"(is_noun("約翰","John"))"}, {R"(noun_property0("約翰","u"))"})},
        {"three syllables, ·, a name noun, then a word that is no syllable",
         with({noun("約翰", "John"), noun_letters("約翰", "un")}),
         {"阿", "布", "杜", "·", "約翰", "書"},
         {"阿布杜·約翰", "書"},
         2,
         around({R"(is_noun("約翰","John"))", R"(is_noun("阿布杜·約翰","A bu Du·John"))"},
                {R"(noun_property0("約翰","un"))", R"(noun_property0("阿布杜·約翰","Nuln"))"})},
        {"two syllables and 君",
         syllables,
         {"阿", "布", "君"},
         {"阿布君"},
         1,
         around({R"(is_noun("阿布君","Mr. A bu"))"}, {R"(noun_property0("阿布君","lunN"))"})},
        {"three syllables before 等",
         syllables,
         {"阿", "布", "杜", "等"},
         {"阿布杜", "等"},
         1,
         around({R"(change_adj("阿布杜","等"))",
                 R"(is_noun("阿布杜","A bu Du"))",
                 R"(is_adjective("阿布杜","A bu Du"))"},
                {R"(noun_property0("阿布杜","Nlun"))"})},
        {"two syllables before 等",
         syllables,
         {"拉", "赫", "等", "人"},
         {"拉赫", "等", "人"},
         2,
         around(
             {R"(change_adj("拉赫","等"))", R"(is_noun("拉赫","la he"))", R"(is_adjective("拉赫","la he"))"},
             {R"(noun_property0("拉赫","Nlun"))"})},
    };
    for (const Case& c : cases) check(c);
}

// A surname before a given name of more than one character.
TEST_F(SecondSequences, SurnameAndGivenName) {
    // In the first case 孫 has the letter N and 中山 only its noun reading, and the two are joined,
    // with both the Chinese and the English put together. In the second, 明 even has a letter of
    // its own, but it is a single character, so both words stay and count two.
    const Case cases[] = {
        {"中山 needs no letter",
         {void_word("孫", "Sun"), void_letters("孫", "N"), noun("中山", "Zhongshan")},
         {"孫", "中山"},
         {"孫中山"},
         1,
         {R"(is_noun("中山","Zhongshan"))",
          R"(is_noun("孫中山","Sun Zhongshan"))",
          R"(is_void("孫","Sun"))",
          R"(noun_property0("孫中山","luNn"))",
          R"(void_property0("孫","N"))"}},
        {"a given name of one character",
         {void_word("孫", "Sun"), void_letters("孫", "N"), noun("明", "Ming"), noun_letters("明", "N")},
         {"孫", "明"},
         {"孫", "明"},
         2,
         {R"(is_noun("明","Ming"))",
          R"(is_void("孫","Sun"))",
          R"(noun_property0("明","N"))",
          R"(void_property0("孫","N"))"}},
    };
    for (const Case& c : cases) check(c);
}

// Readings given to words that stand before another: as attributes, and as nouns of numbers and
// times.
TEST_F(SecondSequences, ReadingsFromTheWordsAround) {
    // Most rules appear with a case that changes one condition. 各國 內 is divided anew before 市場
    // with the letter l, but not before 書 with g. 上海 南 becomes 上 海南 at the end or before a verb,
    // not before a noun. 2008年 and 一九九五年 count as years, 2600年 and 三年 do not, and the adjective
    // "of 2008" is replaced by plain "2008". 做 的 不錯 gets 得 only if 不錯 is last and has no noun
    // reading. The fact that 從事 is a transitive verb stops 參加者, although 從事 is not among the
    // words.
    const Case cases[] = {
        {"各國 內 before a place noun",
         {noun_letters("市場", "l")},
         {"各國", "內", "市場"},
         {"各", "國內", "市場"},
         2,
         {R"(is_adjective("各","each"))",
          R"(is_adjective("國內","domestic"))",
          R"(noun_property0("市場","l"))"}},
        {"各國 內 before another noun",
         {noun_letters("書", "g")},
         {"各國", "內", "書"},
         {"各國", "內", "書"},
         3,
         {R"(noun_property0("書","g"))"}},
        {"行 at the end", {}, {"還", "行"}, {"還", "行"}, 2, {R"(is_adverb("行","not too bad"))"}},
        {"行 before a word", {}, {"行", "了"}, {"行", "了"}, 2, {}},
        {"上海 南 at the end",
         {},
         {"上海", "南"},
         {"上", "海南"},
         1,
         {R"(vt("上"))",
          R"(is_noun("海南","Hainan"))",
          R"(is_verb("上","go up"))",
          R"(noun_property0("海南","m"))",
          R"(vt_property("上","go to","","","m","",[]))"}},
        {"上海 南 before a verb",
         {verb("去", "go")},
         {"上海", "南", "去"},
         {"上", "海南", "去"},
         2,
         {R"(vt("上"))",
          R"(is_noun("海南","Hainan"))",
          R"(is_verb("去","go"))",
          R"(is_verb("上","go up"))",
          R"(noun_property0("海南","m"))",
          R"(vt_property("上","go to","","","m","",[]))"}},
        {"上海 南 before a noun",
         {noun("路", "road")},
         {"上海", "南", "路"},
         {"上海", "南", "路"},
         3,
         {R"(is_noun("路","road"))"}},
        {"verb 的 不錯",
         {verb("做", "do")},
         {"做", "的", "不錯"},
         {"做", "得", "不錯"},
         1,
         {R"(is_verb("做","do"))"}},
        {"不錯 as a noun",
         {verb("做", "do"), noun("不錯", "good")},
         {"做", "的", "不錯"},
         {"做", "的", "不錯"},
         3,
         {R"(is_noun("不錯","good"))", R"(is_verb("做","do"))"}},
        {"a word after 不錯",
         {verb("做", "do")},
         {"做", "的", "不錯", "了"},
         {"做", "的", "不錯", "了"},
         4,
         {R"(is_verb("做","do"))"}},
        {"two syllables before a place",
         {void_word("希", "Hil"), void_word("爾", "ton")},
         {"希", "爾", "飯店"},
         {"希", "爾", "飯店"},
         1,
         {R"(is_adjective("希爾","Hil ton"))", R"(is_void("希","Hil"))", R"(is_void("爾","ton"))"}},
        {"two syllables and 大 before a place",
         {void_word("希", "Hil"), void_word("爾", "ton")},
         {"希", "爾", "大", "飯店"},
         {"希", "爾", "大", "飯店"},
         1,
         {R"(is_adjective("希爾","Hil ton"))", R"(is_void("希","Hil"))", R"(is_void("爾","ton"))"}},
        {"a place noun with the letter n",
         {void_word("希", "Hil"), void_word("爾", "ton"), noun_letters("飯店", "n")},
         {"希", "爾", "飯店"},
         {"希", "爾", "飯店"},
         3,
         {R"(is_void("希","Hil"))", R"(is_void("爾","ton"))", R"(noun_property0("飯店","n"))"}},
        {"year before a noun",
         {noun("2008年", "2008"), adjective("2008年", "of 2008"), noun("奧運會", "Olympics")},
         {"2008年", "奧運會"},
         {"2008年", "奧運會"},
         1,
         {R"(is_noun("2008年","2008"))",
          R"(is_noun("奧運會","Olympics"))",
          R"(is_adjective("2008年","2008"))"}},
        {"2600 is no year",
         {noun("2600年", "2600"), noun("奧運會", "Olympics")},
         {"2600年", "奧運會"},
         {"2600年", "奧運會"},
         2,
         {R"(is_noun("2600年","2600"))", R"(is_noun("奧運會","Olympics"))"}},
        {"year in numerals before a noun: its English is the year",
         {noun("一九九五年", "1995"), noun("八月", "August")},
         {"一九九五年", "八月"},
         {"一九九五年", "八月"},
         1,
         {R"(is_noun("一九九五年","1995"))",
          R"(is_noun("八月","August"))",
          R"(is_adjective("一九九五年","1995"))"}},
        {"numerals of a duration before a noun",
         {noun("三年", "3 years"), noun("時間", "time")},
         {"三年", "時間"},
         {"三年", "時間"},
         2,
         {R"(is_noun("三年","3 years"))", R"(is_noun("時間","time"))"}},
        {"year before a noun with the letter c",
         {noun("1999年", "1999"), noun("年代", "decade"), noun_letters("年代", "c")},
         {"1999年", "年代"},
         {"1999年", "年代"},
         2,
         {R"(is_noun("1999年","1999"))", R"(is_noun("年代","decade"))", R"(noun_property0("年代","c"))"}},
        {"person noun before a name syllable",
         {noun("總統", "president"), noun_letters("總統", "u")},
         {"總統", "克"},
         {"總統", "克"},
         2,
         {R"(change_adj("總統","克"))",
          R"(is_noun("總統","president"))",
          R"(is_adjective("總統","president"))",
          R"(noun_property0("總統","u"))",
          R"(adj_property0("總統","b"))"}},
        {"馬 before a name syllable",
         {noun("馬", "horse"), noun_letters("馬", "u")},
         {"馬", "克"},
         {"馬", "克"},
         2,
         {R"(is_noun("馬","horse"))", R"(noun_property0("馬","u"))"}},
        {"開發 before 研究",
         {},
         {"開發", "研究"},
         {"開發", "研究"},
         2,
         {R"(change_adj("開發","研究"))", R"(is_adjective("開發","development"))"}},
        {"開發 before a place",
         {noun_letters("區", "m")},
         {"開發", "區"},
         {"開發", "區"},
         2,
         {R"(change_adj("開發","區"))",
          R"(is_adjective("開發","development"))",
          R"(noun_property0("區","m"))"}},
        {"開發 last", {}, {"開發"}, {"開發"}, 1, {}},
        {"verb and 者",
         {verb("參加", "take part")},
         {"參加", "者"},
         {"參加者"},
         1,
         {R"(is_noun("參加者","persons who take part"))",
          R"(is_verb("參加","take part"))",
          R"(noun_property0("參加者","luj"))"}},
        {"verb and 者 where 從事 is a transitive verb",
         {verb("參加", "take part"), {f_vt, {"從事"}}},
         {"參加", "者"},
         {"參加", "者"},
         2,
         {R"(vt("從事"))", R"(is_verb("參加","take part"))"}},
        {"不用 and an adjective",
         {adjective("客氣", "polite")},
         {"不", "用", "客氣"},
         {"不用客氣"},
         1,
         {R"(vi("不用客氣"))",
          R"(is_verb("不用客氣","need not to be polite"))",
          R"(is_adjective("客氣","polite"))",
          R"(vi_property0("不用客氣","m"))"}},
        {"不在 and an adjective before a comma",
         {adjective("客氣", "polite")},
         {"不", "在", "客氣", ","},
         {"不在客氣", ","},
         2,
         {R"(vi("不在客氣"))",
          R"(is_verb("不在客氣","need not to be polite"))",
          R"(is_adjective("客氣","polite"))",
          R"(vi_property0("不在客氣","m"))"}},
        {"不用 and an adjective before a word",
         {adjective("客氣", "polite")},
         {"不", "用", "客氣", "了"},
         {"不", "用", "客氣", "了"},
         4,
         {R"(is_adjective("客氣","polite"))"}},
    };
    for (const Case& c : cases) check(c);
}

// Many of these rules leave the word as it is and derive a noun reading from an adverb or
// adjective reading it already has. The adverb "at 3 o'clock" becomes the noun "3 o'clock", and
// with 過 幾分 after it "a few minutes past 3".
TEST_F(SecondSequences, NumbersAndTimes) {
    // The verbs listed with the "points" reading of 點, in printed form. Three cases share them,
    // and since facts are compared as text, their order has to be the one the rule writes.
    const char* points = R"(["指出","強調","歸納","總結","說"])";
    // The limits lie in the spelling. 兩三個 and even 三三個 are taken as nouns, but 二三個 is not, and a
    // score has two numbers, so 3:2 平 is joined and 3:2:1 平 stays. ℃ completes a decimal
    // temperature where 度 does not. For 點 two records are written, and the number decides the
    // plural: "3 points" but "1 point" and "one point". If nothing follows "at ", an empty noun
    // reading and its letters are still recorded, but neither of those two records.
    const Case cases[] = {
        {"two numerals and 個",
         {adjective("兩三個", "two or three")},
         {"兩三個"},
         {"兩三個"},
         1,
         {R"(is_noun("兩三個","two or three"))",
          R"(is_adjective("兩三個","two or three"))",
          R"(noun_property0("兩三個","gk"))"}},
        {"the same numeral twice",
         {adjective("三三個", "three")},
         {"三三個"},
         {"三三個"},
         1,
         {R"(is_noun("三三個","three"))",
          R"(is_adjective("三三個","three"))",
          R"(noun_property0("三三個","gk"))"}},
        {"二 is not among the numerals",
         {adjective("二三個", "two or three")},
         {"二三個"},
         {"二三個"},
         1,
         {R"(is_adjective("二三個","two or three"))"}},
        {"one numeral and 個",
         {adjective("三個", "three")},
         {"三個"},
         {"三個"},
         1,
         {R"(is_adjective("三個","three"))"}},
        {"decimal temperature",
         {},
         {"36", "．", "5℃"},
         {"36．5℃"},
         1,
         {R"(is_noun("36．5℃","36．5℃"))", R"(noun_property0("36．5℃","gk"))"}},
        {"degrees in another word", {}, {"36", "．", "5度"}, {"36", "．", "5度"}, 3, {}},
        {"score with a colon",
         {},
         {"3:2", "平"},
         {"3:2平"},
         1,
         {R"(is_noun("3:2平","a draw with 3:2"))", R"(noun_property0("3:2平","gkcd"))"}},
        {"score with a hyphen",
         {},
         {"3-2", "平", "了"},
         {"3-2平", "了"},
         2,
         {R"(is_noun("3-2平","a draw with 3-2"))", R"(noun_property0("3-2平","gkcd"))"}},
        {"three numbers", {}, {"3:2:1", "平"}, {"3:2:1", "平"}, 2, {}},
        {"minutes past the hour",
         {adverb("三點", "at 3 o'clock")},
         {"三點", "過", "幾分"},
         {"三點過幾分"},
         1,
         {R"(is_noun("三點過幾分","a few minutes past 3"))",
          R"(is_adverb("三點","at 3 o'clock"))",
          R"(noun_property0("三點過幾分","agkcd"))"}},
        {"minutes past, from the second adverb",
         {adverb("三點", "three"), adverb("三點", "at 3:30")},
         {"三點", "過", "幾分"},
         {"三點過幾分"},
         1,
         {R"(is_noun("三點過幾分","a few minutes past 3"))",
          R"(is_adverb("三點","three"))",
          R"(is_adverb("三點","at 3:30"))",
          R"(noun_property0("三點過幾分","agkcd"))"}},
        {"duration after 長達",
         {noun("30分鐘", "30 minutes")},
         {"長達", "30分鐘"},
         {"長達", "30分鐘"},
         1,
         {R"(is_noun("30分鐘","30 minutes"))", R"(noun_property0("30分鐘","a"))"}},
        {"duration in words",
         {noun("半個鐘", "half an hour")},
         {"長達", "半個鐘"},
         {"長達", "半個鐘"},
         2,
         {R"(is_noun("半個鐘","half an hour"))"}},
        {"digits and 點",
         {adverb("3點", "at 3 o'clock")},
         {"3點"},
         {"3點"},
         1,
         {R"(is_noun("3點","3 o'clock"))",
          R"(is_adverb("3點","at 3 o'clock"))",
          R"(noun_property0("3點","agkcd"))",
          R"(noun_property("3點","3 o'clock","agkce","","","","",[]))",
          std::string(R"(noun_property("3點","3 points","agkce","","","","",)") + points + ")"}},
        {"one point",
         {adverb("1點", "at 1 o'clock")},
         {"1點"},
         {"1點"},
         1,
         {R"(is_noun("1點","1 o'clock"))",
          R"(is_adverb("1點","at 1 o'clock"))",
          R"(noun_property0("1點","agkcd"))",
          R"(noun_property("1點","1 o'clock","agkce","","","","",[]))",
          std::string(R"(noun_property("1點","1 point","agkce","","","","",)") + points + ")"}},
        {"numeral and 點",
         {adverb("一點", "at one o'clock")},
         {"一點"},
         {"一點"},
         1,
         {R"(is_noun("一點","one o'clock"))",
          R"(is_adverb("一點","at one o'clock"))",
          R"(noun_property0("一點","agkcd"))",
          R"(noun_property("一點","one o'clock","agkce","","","","",[]))",
          std::string(R"(noun_property("一點","one point","agkce","","","","",)") + points + ")"}},
        {"一點 as a little",
         {adverb("一點", "a little")},
         {"一點"},
         {"一點"},
         1,
         {R"(is_adverb("一點","a little"))"}},
        {"二點 is no time",
         {adverb("二點", "at two o'clock")},
         {"二點"},
         {"二點"},
         1,
         {R"(is_adverb("二點","at two o'clock"))"}},
        {"an empty time keeps the noun reading it was given",
         {adverb("3點", "at ")},
         {"3點"},
         {"3點"},
         1,
         {R"(is_noun("3點",""))", R"(is_adverb("3點","at "))", R"(noun_property0("3點","agkcd"))"}},
        {"1個", {}, {"1個"}, {"1個"}, 1, {R"(is_noun("1個","one"))", R"(noun_property0("1個","qe"))"}},
        {"integer and 匹",
         {adjective("5匹", "5 horses")},
         {"5匹"},
         {"5匹"},
         1,
         {R"(is_noun("5匹","5 horses"))",
          R"(is_adjective("5匹","5 horses"))",
          R"(noun_property0("5匹","q"))"}},
        {"numeral and 匹",
         {adjective("五匹", "five horses")},
         {"五匹"},
         {"五匹"},
         1,
         {R"(is_adjective("五匹","five horses"))"}},
    };
    for (const Case& c : cases) check(c);
}

// Double quotes are words of their own in the input. A rule may join them with the words between
// them into one item or leave them standing, and both happen below.
TEST_F(SecondSequences, QuotedWords) {
    // The word 組織 before a quoted name becomes an adjective when the first word inside the quotes
    // has the letter N; an adjective reading that it already has is kept and nothing is added. A
    // joined name keeps spaces inside its quotes, "阿 布 沙". Between apostrophes the inner word is
    // looked up only if the whole has a noun reading: '書本' leaves an `is_word` fact for 書本 even
    // though it then passes unchanged, while '打開' without the noun reading leaves none. The letter
    // d keeps 綠色 from becoming an adjective.
    const Case cases[] = {
        {"noun before a quoted name",
         {noun("組織", "organization"), void_letters("阿", "N")},
         {"組織", "\"", "阿", "布"},
         {"組織", "\"", "阿", "布"},
         4,
         {R"(is_noun("組織","organization"))",
          R"(is_adjective("組織","organization"))",
          R"(adj_property0("組織","b"))",
          R"(void_property0("阿","N"))"}},
        {"noun with an adjective reading before a quoted name",
         {noun("組織", "organization"), adjective("組織", "organized"), void_letters("阿", "N")},
         {"組織", "\"", "阿", "布"},
         {"組織", "\"", "阿", "布"},
         4,
         {R"(is_noun("組織","organization"))",
          R"(is_adjective("組織","organized"))",
          R"(void_property0("阿","N"))"}},
        {"quoted name before 事件",
         {void_word("阿", "A"), void_word("布", "bu"), void_word("沙", "Sha"), void_letters("阿", "N")},
         {"\"", "阿", "布", "沙", "\"", "事件"},
         {"\"阿 布 沙\"", "事件"},
         2,
         {R"(is_adjective("\"阿 布 沙\"","\"A bu Sha\""))",
          R"(is_void("阿","A"))",
          R"(is_void("布","bu"))",
          R"(is_void("沙","Sha"))",
          R"(adj_property0("\"阿 布 沙\"","b"))",
          R"(void_property0("阿","N"))"}},
        {"quoted name whose first word is no surname",
         {void_word("阿", "A"), void_word("布", "bu"), void_word("沙", "Sha"), void_letters("布", "N")},
         {"\"", "阿", "布", "沙", "\"", "傳"},
         {"\"", "阿", "布", "沙", "\"", "傳"},
         6,
         {R"(is_void("阿","A"))",
          R"(is_void("布","bu"))",
          R"(is_void("沙","Sha"))",
          R"(void_property0("布","N"))"}},
        {"verb between apostrophes",
         {noun("'打開'", "open"), verb("打開", "open")},
         {"'打開'"},
         {"打開"},
         1,
         {R"(is_noun("'打開'","open"))", R"(is_verb("打開","open"))", R"(is_word("打開",0))"}},
        {"no verb between apostrophes: the lookup stays",
         {noun("'書本'", "book")},
         {"'書本'"},
         {"'書本'"},
         1,
         {R"(is_noun("'書本'","book"))", R"(is_word("書本",0))"}},
        {"apostrophes around a word that is no noun",
         {verb("打開", "open")},
         {"'打開'"},
         {"'打開'"},
         1,
         {R"(is_verb("打開","open"))"}},
        {"quoted 基地 before 組織",
         {noun("組織", "organization")},
         {"\"", "基地", "\"", "組織"},
         {"\"基地\"組織\""},
         1,
         {R"(is_noun("組織","organization"))",
          R"(is_noun("\"基地\"組織\"","\"Al-Qaeda\" organization"))",
          R"(is_adjective("\"基地\"組織\"","\"Al-Qaeda\" organization"))",
          R"(noun_property0("\"基地\"組織\"","lu"))"}},
        {"quoted 基地 alone",
         {},
         {"\"", "基地", "\""},
         {"\"基地\""},
         1,
         {R"(is_noun("\"基地\"","\"Al-Qaeda\""))",
          R"(is_adjective("\"基地\"","\"Al-Qaeda\""))",
          R"(noun_property0("\"基地\"","lmn"))"}},
        {"quoted 基地 before 成員 without a noun reading",
         {},
         {"\"", "基地", "\"", "成員"},
         {"\"基地\"", "成員"},
         2,
         {R"(is_noun("\"基地\"","\"Al-Qaeda\""))",
          R"(is_adjective("\"基地\"","\"Al-Qaeda\""))",
          R"(noun_property0("\"基地\"","lmn"))"}},
        {"quoted noun before a noun",
         {noun("綠色", "green"), noun("食品", "food")},
         {"\"", "綠色", "\"", "食品"},
         {"\"", "綠色", "\"", "食品"},
         4,
         {R"(is_noun("綠色","green"))", R"(is_noun("食品","food"))", R"(is_adjective("綠色","\"green\""))"}},
        {"quoted noun with the letter d",
         {noun("綠色", "green"), noun("食品", "food"), noun_letters("綠色", "d")},
         {"\"", "綠色", "\"", "食品"},
         {"\"", "綠色", "\"", "食品"},
         4,
         {R"(is_noun("綠色","green"))", R"(is_noun("食品","food"))", R"(noun_property0("綠色","d"))"}},
    };
    for (const Case& c : cases) check(c);
}

// The items may come out in another order than the words, and a word may be dropped, so the cases
// depend on the sequence of the items as well as on their number.
TEST_F(SecondSequences, WordOrder) {
    // These cases give letters only, no readings. 老師 學生 人 becomes 學生 老師: the two change places, 人
    // is dropped and the whole counts one. 大家 has the same letter u but is left alone. 老師 高級 is
    // turned round only at the end of the words; with 的 after it everything stays and counts
    // three. 們 is dropped after a noun with j, as 人民, and kept after 朋友, which has only u.
    const Case cases[] = {
        {"word between two adjectives with o",
         {adjective_letters("高", "o"), adjective_letters("大", "o")},
         {"高", "和", "大", "人"},
         {"高", "和", "大", "人"},
         2,
         {R"(adj_property0("高","o"))", R"(adj_property0("大","o"))"}},
        {"person noun, noun, 人",
         {noun_letters("老師", "u"), noun_letters("學生", "b")},
         {"老師", "學生", "人"},
         {"學生", "老師"},
         1,
         {R"(noun_property0("老師","u"))", R"(noun_property0("學生","b"))"}},
        {"大家, noun, 人",
         {noun_letters("大家", "u"), noun_letters("學生", "b")},
         {"大家", "學生", "人"},
         {"大家", "學生", "人"},
         3,
         {R"(noun_property0("大家","u"))", R"(noun_property0("學生","b"))"}},
        {"person noun and adjective with o",
         {noun_letters("老師", "u"), adjective_letters("高級", "o")},
         {"老師", "高級"},
         {"高級", "老師"},
         1,
         {R"(noun_property0("老師","u"))", R"(adj_property0("高級","o"))"}},
        {"person noun and adjective with o before a word",
         {noun_letters("老師", "u"), adjective_letters("高級", "o")},
         {"老師", "高級", "的"},
         {"老師", "高級", "的"},
         3,
         {R"(noun_property0("老師","u"))", R"(adj_property0("高級","o"))"}},
        {"plural noun before 們",
         {noun_letters("人民", "j")},
         {"人民", "們"},
         {"人民"},
         1,
         {R"(noun_property0("人民","j"))"}},
        {"other noun before 們",
         {noun_letters("朋友", "u")},
         {"朋友", "們"},
         {"朋友", "們"},
         2,
         {R"(noun_property0("朋友","u"))"}},
    };
    for (const Case& c : cases) check(c);
}

// Rewritten features, also where the words after them cannot be formed: every rule gives way
// after a bounded number of tries.
TEST_F(SecondSequences, RewrittenFeatures) {
    // Two records of the same word with the same letters, apart only in their English, so that the
    // facts left afterwards show which one a rule removed. The empty last string becomes an empty
    // list.
    const Given red = {f_adj_property, {"紅", "red", "fr", "", "", ""}};
    const Given crimson = {f_adj_property, {"紅", "crimson", "fr", "", "", ""}};
    // Here the facts tell how often a rule ran. For 紅 紅 the first word turns "fr" into "r" and
    // removes the record "red"; the second finds no "fr" and passes, so "crimson" stays. The rule
    // after 在 has no such stop: CCTV twice goes from "gk" to "mgk" and then "mmgk". A rewritten
    // record is added at the end, which puts "n" before "mgk". With # the words fail, yet the one
    // rewrite remains. 中 and 法 lose their old noun reading and letters for the country; 日, which
    // has readings but no letters, keeps what it had.
    const Case cases[] = {
        {"adjective marked fr, twice",
         {adjective_letters("紅", "fr"), red, crimson},
         {"紅", "紅"},
         {"紅", "紅"},
         2,
         {R"(adj_property0("紅","r"))", R"(adj_property("紅","crimson","fr","","",[]))"}},
        // Each removal is followed by the missing record, so every feature record of the word
        // goes, the "b" after the "fr" too, before the word passes unchanged.
        {"fr without meaning records loses its adjective features",
         {adjective_letters("紅", "fr"), adjective_letters("紅", "b")},
         {"紅"},
         {"紅"},
         1,
         {}},
        {"fr before words that fail: one rewrite",
         {adjective_letters("紅", "fr"), red, crimson},
         {"紅", "#"},
         {},
         0,
         {R"(adj_property0("紅","r"))", R"(adj_property("紅","crimson","fr","","",[]))"}},
        {"letters after 在",
         {noun_letters("CCTV", "gk")},
         {"在", "CCTV"},
         {"在", "CCTV"},
         1,
         {R"(noun_property0("CCTV","mgk"))"}},
        {"letters after 在, twice",
         {noun_letters("CCTV", "gk")},
         {"在", "CCTV", "在", "CCTV"},
         {"在", "CCTV", "在", "CCTV"},
         2,
         {R"(noun_property0("CCTV","mmgk"))"}},
        {"digits after 在",
         {noun_letters("3D", "gk")},
         {"在", "3D"},
         {"在", "3D"},
         2,
         {R"(noun_property0("3D","gk"))"}},
        {"letters after 在 before words that fail: one rewrite",
         {noun_letters("CCTV", "gk"), noun_letters("CCTV", "n")},
         {"在", "CCTV", "#"},
         {},
         0,
         {R"(noun_property0("CCTV","n"))", R"(noun_property0("CCTV","mgk"))"}},
        {"中 before a comma",
         {noun("中", "middle"),
          noun_letters("中", "g"),
          {f_noun_property, {"中", "middle", "g", "", "", "", "", ""}},
          {f_noun_property, {"中", "centre", "g", "", "", "", "", ""}}},
         {"中", ","},
         {"中", ","},
         1,
         {R"(is_noun("中","China"))", R"(noun_property0("中","lM"))"}},
        {"法 before 等",
         {noun("法", "law"), noun_letters("法", "g")},
         {"法", "等"},
         {"法", "等"},
         1,
         {R"(is_noun("法","France"))", R"(noun_property0("法","lM"))"}},
        {"美 is no abbreviation here",
         {noun("美", "beauty"), noun_letters("美", "g")},
         {"美", ","},
         {"美", ","},
         2,
         {R"(is_noun("美","beauty"))", R"(noun_property0("美","g"))"}},
        {"日 with noun readings and no features keeps them",
         {noun("日", "sun"), noun("日", "day")},
         {"日", "^"},
         {"日", "^"},
         2,
         {R"(is_noun("日","sun"))", R"(is_noun("日","day"))"}},
        {"中 before words that fail: one rewrite",
         {noun("中", "middle"), noun_letters("中", "g")},
         {"中", "等", "#"},
         {},
         0,
         {R"(is_noun("中","China"))", R"(noun_property0("中","lM"))"}},
    };
    for (const Case& c : cases) check(c);
}

}  // namespace
}  // namespace talmo
