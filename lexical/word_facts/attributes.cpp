// Nouns as attributes. After sentence formation the post-pass walks the input list and records
// each noun that modifies the word after it (電腦 in 電腦公司, 國家 in 國家重要的政策), giving it an
// adjective reading where it has none.
#include "lexical/vocabulary.h"
#include "lexical/word_facts/groups.h"
#include "lexical/word_facts/word_facts.h"

namespace talmo::lexical {
namespace {

// get_word reads the word at the head of a list and gives the list after it. An item with several
// segmentations gives one answer for each that begins with a single word, on retry: with the
// segmentations A B and C before D, it gives A with B D after it, then C with D. Callers can so
// read across the item's end without knowing of it. On an empty list neither rule matches and the
// call fails, so a pair is never sought past the last word.
void add_reader() {
    Rules<get_word> rules;
    rules.stand_in(StandIn::answers_first, "lexical/word_facts/word_reader.native.cpp");
    auto [Word, Sentence, Rest] = rules.arguments();
    SenlistVar After, Alternative, AlternativeRest;
    MultilistVar Alternatives;

    // A single item has one reading, so the commit only drops the choice point; the rule below
    // takes multi items alone.
    rules.rule("a single word") = {Sentence == cons(single(Word), Rest), commit};
    // Each segmentation that begins with a single word; the pass does not look deeper.
    rules.rule("the first word of each segmentation") = {
        Sentence == cons(multi(Alternatives), After),
        member1_senlist(Alternative, Alternatives),
        Alternative == cons(single(Word), AlternativeRest),
        append_senlist(AlternativeRest, After, Rest),
    };
}

// The four rules at a position run over all their solutions: each ends in fail, and the last rule
// moves on.
void add_pass() {
    // The facts that the four pairing rules add outlive the fail at their end, and later solutions
    // and rules read them. The two listed rules add change_adj together with is_adjective: the new
    // reading alone would make add_adj_cons refuse the word at its next pair.
    Rules<lexical1> rules;
    auto [Sentence] = rules.arguments();
    TextVar Word, English, Next, Features, Listed;
    SenlistVar Rest, After;
    StrlistVar Items;

    // This lets the walk succeed. The pairing rules all fail in the end and the last rule needs an
    // item, so without it lexical1 would fail on every sentence and take vek_0 out of its first
    // rule.
    rules.rule("the end of the list") = {Sentence == nil};
    // 電腦公司: the noun before a noun.
    rules.rule("noun before a noun") = {
        get_word(Word, Sentence, Rest),
        is_noun(Word, English),
        add_adj_cons(Word),
        !adj_be_retracted(Word),
        get_word(Next, Rest, _),
        !in_list(Next, {"上", "下"}),
        noun_or_adj(Word, Next),
        form_attr(English, Features),
        assert_change_adj(Word, Next, English, Features),
        fail,
    };
    // 國家重要的政策: the noun before an adjective that modifies a noun.
    rules.rule("noun before an adjective phrase") = {
        get_word(Word, Sentence, Rest),
        is_noun(Word, English),
        add_adj_cons(Word),
        !adj_be_retracted(Word),
        !has_noun_letter(Word, 'd'),
        !is_verb(Word, _),
        match_adj_noun(Rest, Next),
        !in_list(Next, {"上", "下"}),
        form_attr(English, Features),
        assert_change_adj(Word, Next, English, Features),
        fail,
    };
    // The next word lists the nouns it takes as modifiers (its letter w).
    rules.rule("listed by the next word") = {
        get_word(Word, Sentence, Rest),
        is_noun(Word, English),
        add_adj_cons(Word),
        get_word(Next, Rest, _),
        has_noun_letter(Next, 'c'),
        noun_property(Next, Listed, "w", _, _, _, _, nil),
        str_to_list(Listed, Items),
        member(Word, Items),
        add_last(change_adj(Word, Next)),
        add_last(is_adjective(Word, English)),
        fail,
    };
    // The noun lists the heads it may modify (its letter v).
    rules.rule("listed by the noun") = {
        get_word(Word, Sentence, Rest),
        is_noun(Word, English),
        add_adj_cons(Word),
        has_noun_letter(Word, 'd'),
        noun_property(Word, Listed, "v", _, _, _, _, nil),
        str_to_list(Listed, Items),
        get_word(Next, Rest, _),
        member(Next, Items),
        add_last(change_adj(Word, Next)),
        add_last(is_adjective(Word, English)),
        fail,
    };
    // The step is a whole item, not a word. With the segmentation A B before C, A is tried with B,
    // but B is never tried with C, since the walk goes on from C.
    rules.rule("the next item") = {Sentence == cons(_, After), lexical1(After)};
}

void add_tests() {
    {
        // Each answer runs the rest of "noun before a noun" again, so the rules without a commit
        // can bring one pair to assert_change_adj several times. 方法 with two noun readings answers
        // twice in the first rule, then once more in the second if the letters d and c allow it.
        // Repeats are harmless where assert_change_adj finds the pair recorded.
        Rules<noun_or_adj> rules;
        auto [Noun, Next] = rules.arguments();
        TextVar Letters;

        // 安全措施 and its kin: one answer per noun reading of the head.
        rules.rule("a head that takes attributes") = {
            in_list(Next, {"情況", "狀況", "方法", "手段", "策略", "活動", "權", "表"}),
            is_noun(Next, _),
        };
        // A noun with the letter d and a head with the letter c have word lists of their own,
        // which the two listed rules of lexical1 consult, so they are not paired freely here. The
        // once and the commit give one answer however many noun readings the head has.
        rules.rule("a noun before a noun") = {
            once({is_noun(Next, _)}),
            !has_noun_letter(Noun, 'd'),
            !has_noun_letter(Next, 'c'),
            commit,
        };
        rules.rule("省 before an adjective") = {Noun == "省", once({is_adjective(Next, _)}), commit};
        rules.rule("全面 or 片面 after a place or a person") = {
            in_list(Next, {"全面", "片面"}),
            property_nml(Noun),
        };
        rules.rule("舞弊 before 新") = {Noun == "舞弊", Next == "新"};
        // One answer per void reading and surname string of the head.
        rules.rule("a surname after the noun") = {
            is_void(Next, _),
            void_property0(Next, Letters),
            context_has_mark(Letters, 'N'),
        };
        // The bracket needs no noun reading. A noun with the letter u passes here too, and
        // assert_change_adj then drops the pair.
        rules.rule("a bracket") = {Next == "("};
    }
    {
        // Any one of the three letters is enough, and the commits keep it to one answer: a noun
        // with both n and l stops at n.
        Rules<property_nml> rules;
        auto [Word] = rules.arguments();
        rules.rule("letter n") = {has_noun_letter(Word, 'n'), commit};
        rules.rule("letter m") = {has_noun_letter(Word, 'm'), commit};
        rules.rule("letter l") = {has_noun_letter(Word, 'l'), commit};
    }
    {
        // Words is the list after the noun, and the adjective is handed back, not the noun behind
        // it. For 國家重要的政策 the list is 重要 的 政策, the second rule reads over 的 to 政策, and the pair
        // recorded is 國家 with 重要. The commits keep the first answer, so of several segmentations
        // only the first that fits counts.
        Rules<match_adj_noun> rules;
        auto [Words, Adjective] = rules.arguments();
        TextVar Noun;
        SenlistVar Rest, AfterDe;
        rules.rule("an adjective before a noun") = {
            get_word(Adjective, Words, Rest),
            get_word(Noun, Rest, _),
            is_adjective(Adjective, _),
            is_noun(Noun, _),
            commit,
        };
        rules.rule("an adjective with 的 before a noun") = {
            get_word(Adjective, Words, Rest),
            get_word("的", Rest, AfterDe),
            is_adjective(Adjective, _),
            get_word(Noun, AfterDe, _),
            is_noun(Noun, _),
            commit,
        };
    }
    {
        // 1995 gives cb; 1e5 and one give b.
        Rules<form_attr> rules;
        auto [English, Features] = rules.arguments();
        // The tests for e and E come first because text_real alone would take 1e5 for a number.
        // The result becomes the context of the adjective meaning that assert_change_adj records.
        rules.rule("a number") = {
            !find_byte_chars(English, 'e', _),
            !find_byte_chars(English, 'E', _),
            text_real(English, _),
            commit,
            Features == "cb",
        };
        rules.rule("any other English") = {Features == "b"};
    }
}

Term<Strlist> title_marks() { return {"<", ">"}; }

void add_recording() {
    {
        // A noun that is an adjective by its own entry is no attribute.
        Rules<add_adj_cons> rules;
        rules.stand_in(StandIn::replaces, "lexical/word_facts/attributes.native.cpp");
        auto [Word] = rules.arguments();
        // Fails only for a word that has an adjective reading and no recorded pair. 電腦 gets such a
        // reading from its pair with 公司, but change_adj stands beside it, so 電腦 may still be
        // paired with another word later in the sentence. The negation binds nothing.
        rules.rule("no adjective reading of its own") = {!all({is_adjective(Word, _), !change_adj(Word, _)})};
    }
    {
        // The first rule that fits decides. Most rules only commit: the call succeeds with nothing
        // recorded, which is how a pair is refused. A rule that refuses must therefore stand above
        // the recording rules that would take the same pair, and an exception to it above the
        // refusal.
        Rules<assert_change_adj> rules;
        auto [Noun, Next, English, Context] = rules.arguments();
        TextVar Numeral, Written;

        // 《 水滸傳 》: a mark of a title is no attribute of the title's first word, nor is its last
        // word an attribute of the closing mark.
        rules.rule("a title mark") = {in_list(Noun, title_marks()), commit};
        rules.rule("before a title mark") = {in_list(Next, title_marks()), commit};
        rules.rule("before a word that is no head") = {
            in_list(Next, {"這一", "一貫", "近期", "負責", "不斷", "非"}),
            commit,
        };
        rules.rule("貧民講話") = {Noun == "貧民", Next == "講話", commit};
        rules.rule("把") = {Noun == "把", commit};
        rules.rule("a person before a bracket") = {Next == "(", has_noun_letter(Noun, 'u'), commit};
        rules.rule("before an adjective with the letter s") = {
            generation::replaced_by_dic_0("adjective", Next, 's', nil),
            commit,
        };
        // 收入多少 goes on to the later rules; any other noun before 多少 stops here.
        rules.rule("多少 after anything but 收入") = {Next == "多少", Noun != "收入", commit};
        rules.rule("a person before 企圖 or 證實") = {
            in_list(Next, {"企圖", "證實"}),
            has_noun_letter(Noun, 'u'),
            commit,
        };
        rules.rule("轉讓 after the letter l") = {Next == "轉讓", has_noun_letter(Noun, 'l'), commit};
        rules.rule("letter C before letter b") = {
            has_noun_letter(Noun, 'C'),
            has_noun_letter(Next, 'b'),
            commit,
        };
        rules.rule("a noun before 值得") = {Next == "值得", is_noun(Noun, _), commit};
        rules.rule("a room before 預定") = {
            Next == "預定",
            in_list(Noun, {"房間", "客房", "座位", "標準間", "套房"}),
            commit,
        };
        // 客戶分析 is recorded by the later rules.
        rules.rule("分析 after the letter l") = {
            Next == "分析",
            Noun != "客戶",
            has_noun_letter(Noun, 'l'),
            commit,
        };
        rules.rule("分析 before the letter l") = {Noun == "分析", has_noun_letter(Next, 'l'), commit};
        rules.rule("建議 before a void word") = {Noun == "建議", is_void(Next, _), commit};
        rules.rule("a noun before 該") = {Next == "該", is_noun(Noun, _), commit};
        rules.rule("a person before the letter a") = {
            has_noun_letter(Noun, 'u'),
            has_noun_letter(Next, 'a'),
            commit,
        };
        rules.rule("轉讓出資") = {Noun == "轉讓", Next == "出資", commit};
        rules.rule("the letter l before 共同 or 申請") = {
            in_list(Next, {"共同", "申請"}),
            has_noun_letter(Noun, 'l'),
            commit,
        };
        // N is looked up in the noun strings here, while noun_or_adj reads its N from the void
        // strings, so a surname marked only as a void word is not stopped by this rule.
        rules.rule("a surname before 賽") = {Next == "賽", has_noun_letter(Noun, 'N'), commit};
        rules.rule("屠殺 before anything but a crime") = {
            Noun == "屠殺",
            !in_list(Next, {"罪行", "行為"}),
            commit,
        };
        // Such nouns still arrive through the rules of noun_or_adj that do not test d, for
        // instance the one for 方法 and its like.
        rules.rule("the letter d before an adjective") = {
            has_noun_letter(Noun, 'd'),
            is_adjective(Next, _),
            commit,
        };
        // The marks are compared with the blanks between them, here and in the next rule.
        rules.rule("a dash") = {Next == "- -", commit};
        rules.rule("dots") = {Next == ". . . . . .", commit};
        // 討論會 goes on, as 會 is listed; 討論 before a word outside the list stops here.
        rules.rule("討論 before anything but its objects") = {
            Noun == "討論",
            !in_list(Next,
                     {"班",
                      "會",
                      "小組",
                      "時間",
                      "課",
                      "提綱",
                      "計劃",
                      "過程",
                      "事項",
                      "材料",
                      "結果",
                      "紀要",
                      "紀錄",
                      "大綱",
                      "題目",
                      "題"}),
            commit,
        };
        rules.rule("before 同") = {Next == "同", commit};
        rules.rule("時間省") = {Noun == "時間", Next == "省", commit};
        rules.rule("象 or 像 before a void word") = {in_list(Noun, {"象", "像"}), is_void(Next, _), commit};
        rules.rule("紀念 before the letter l") = {Noun == "紀念", has_noun_letter(Next, 'l'), commit};
        // 三千, 十: recorded however often the pair comes.
        rules.rule("a number word") = {
            once({member1(Numeral, {"億", "萬", "千", "百", "十"}), cut_suffix_chars(Noun, Numeral, _)}),
            commit,
            add_last(change_adj(Noun, Next)),
            as_template_text(English, Written),
            assert_word(Noun, {class_(4, {mean(Written, Context)})}, nil),
            add_last(adj_property0(Noun, "c")),
        };
        // It stands before the general rule because that one would record the reading without the
        // property c. When the noun already has an adjective reading or the pair is recorded, the
        // tests fail and the later rules decide.
        rules.rule("the letter b before 人") = {
            Next == "人",
            has_noun_letter(Noun, 'b'),
            !is_adjective(Noun, _),
            !change_adj(Noun, Next),
            commit,
            add_last(change_adj(Noun, Next)),
            as_template_text(English, Written),
            assert_word(Noun, {class_(4, {mean(Written, Context)})}, nil),
            add_last(adj_property0(Noun, "c")),
        };
        // Placed after the number words on purpose of order: 三千 before 將 has been recorded and
        // committed above, and only other nouns without the letter l are refused here.
        rules.rule("before 上將 or 將 without the letter l") = {
            in_list(Next, {"上將", "將"}),
            !has_noun_letter(Noun, 'l'),
            commit,
        };
        // The first English wins. A noun with two readings reaches this rule with the first, and
        // the second then finds change_adj and ends in the last rule. The commit stands before the
        // additions, so that the fail in the pass does not come back into the rules below once the
        // pair is written.
        rules.rule("an attribute with an adjective reading") = {
            !is_adjective(Noun, _),
            !change_adj(Noun, Next),
            commit,
            add_last(change_adj(Noun, Next)),
            as_template_text(English, Written),
            assert_word(Noun, {class_(4, {mean(Written, Context)})}, nil),
        };
        // In the pass this is a word's later pair with a new neighbour: the reading came with an
        // earlier one, so only the pair is added and the reading is not doubled.
        rules.rule("an attribute that is an adjective already") = {
            !change_adj(Noun, Next),
            commit,
            add_last(change_adj(Noun, Next)),
        };
        // Reached only when change_adj already holds the pair, since the two rules above take
        // every pair not yet recorded. It makes the repeat succeed without a change.
        rules.rule("recorded already") = {};
    }
    {
        // Removes one pair, the first recorded for the word, whatever its neighbour, and leaves
        // the adjective reading in place. With pairs for 公司 and then 市場, the one for 市場 remains.
        // The commit keeps a retry from removing that too, and a word without a pair succeeds
        // unchanged.
        Rules<retractother> rules;
        auto [Word] = rules.arguments();
        rules.rule("the first pair of the word") = {remove(change_adj(Word, _)), commit};
        rules.rule("no pair") = {};
    }
}

}  // namespace

// No relation is spread over two of these functions, so the order of its rules, on which the
// answers depend, is settled inside one of them. vek_0 runs lexical1 in its first rule, after
// form_sentence; its key-by-key reading does not pair attributes.
void define_attributes() {
    add_reader();
    add_pass();
    add_tests();
    add_recording();
}

}  // namespace talmo::lexical
