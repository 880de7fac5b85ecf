// Personal names: the surname marks of an entry, the tests on surnames and given-name characters,
// the English of transliterated names, and the name pass over the parser's input list.
#include "lexical/names/names.h"

#include "lexical/keys/keys.h"
#include "lexical/segmentation/segmentation.h"
#include "lexical/vocabulary.h"
#include "lexical/word_facts/word_facts.h"

namespace talmo::lexical {
namespace {

// The name pass looks at single items only; a multi item never takes part in a name.
void add_name_pass() {
    Rules<handle_surname> rules;
    rules.stand_in(StandIn::answers_first, "lexical/names/names.native.cpp");
    auto [Items] = rules.arguments();
    TextVar A, B, C, D, E, F, VA, VB, VC, VD, VE, VF, Name, English, S, X, Y, Key, Short, W;
    SenlistVar After;

    // 阿 爾 貝 · 加 繆 and the like: six name syllables around the middle dot.
    rules.rule("six syllables around a dot") = {
        Items == list({single(A), single(B), single(C), single("·"), single(D), single(E), single(F)}, After),
        is_void(A, VA),
        is_void(B, VB),
        is_void(C, VC),
        is_void(D, VD),
        is_void(E, VE),
        is_void(F, VF),
        F != "的",
        !is_preposition(F, _),
        !is_verb(F, _),
        commit,
        format_text(Name, "%s%s%s·%s%s%s", {A, B, C, D, E, F}),
        format_text(English, "%s-%s-%s·%s-%s-%s", {VA, VB, VC, VD, VE, VF}),
        add_last(is_noun(Name, English)),
        add_last(noun_property0(Name, "lun")),
        handle_surname(After),
    };
    // The segmentation loop reads a backslash key as one name; the dot goes in as ".".
    rules.rule("five syllables around a dot") = {
        Items == list({single(A), single(B), single(C), single("·"), single(D), single(E)}, After),
        once({is_void(A, _)}),
        is_single(D),
        is_single(E),
        format_text(Key, "\\%s%s%s.%s%s\\", {A, B, C, D, E}),
        lexical({Key}, "", _),
        commit,
        handle_surname(After),
    };
    // 王小明: the three characters and the first two both become names.
    rules.rule("surname and two characters") = {
        Items == list({single(S), single(X), single(Y)}, After),
        !in_list(Y, {"有", "與"}),
        name_constraint(Y),
        !in_list(Y, {"的", ",", "在", "於", "當", "那", "比", "賽", "對"}),
        !in_list(X, {"色", "很", "的"}),
        is_surname(S),
        is_single(X),
        is_single(Y),
        format_text(Key, "\\%s%s%s\\", {S, X, Y}),
        lexical({Key}, "", _),
        format_text(Short, "\\%s%s\\", {S, X}),
        lexical({Short}, "", _),
        commit,
        handle_surname(After),
    };
    rules.rule("surname and one character") = {
        Items == list({single(S), single(X)}, After),
        !in_list(X, {"的", ",", "在", "於", "當", "色", "有", "比", "賽"}),
        !is_preposition(X, _),
        is_surname(S),
        name_constraint(X),
        is_single(X),
        format_text(Key, "\\%s%s\\", {S, X}),
        lexical({Key}, "", _),
        commit,
        handle_surname(After),
    };
    // 姓王 "surnamed Wang": the surname does not begin a name with what follows.
    rules.rule("姓 before a surname") = {
        Items == list({single("姓"), single(S)}, After),
        generation::replaced_by_dic_0("void", S, 'N', {"曾"}),
        commit,
        handle_surname(After),
    };
    rules.rule("a lone surname") = {
        Items == cons(single(W), After),
        !is_auxiliary(W, _),
        !is_noun(W, _),
        !is_adjective(W, _),
        !is_preposition(W, _),
        once({is_void(W, English)}),
        has_void_letter(W, 'N'),
        commit,
        add_last(is_noun(W, English)),
        add_last(noun_property0(W, "lunN")),
        handle_surname(After),
    };
    rules.rule("any other item") = {Items == cons(_, After), commit, handle_surname(After)};
    rules.rule("the end of the list") = {Items == nil};
}

void add_surname_marks() {
    {
        // A noun meaning "ZN" makes the character a surname, one marked "Z" a name character.
        Rules<ass_surname> rules;
        rules.stand_in(StandIn::answers_first, "lexical/names/names.native.cpp");
        auto [Word, Classes] = rules.arguments();
        MeanLVar Meanings;
        TextVar English, Context;
        rules.rule("a surname among the nouns") = {
            once({
                member1_class(class_(3, Meanings), Classes),
                member1_mean(mean(English, Context), Meanings),
                context_has_mark(Context, 'Z'),
                context_has_mark(Context, 'N'),
            }),
            commit,
            add_last(noun_property0(Word, "ZNul")),
            add_last(noun_property(Word, English, "ZN", "", "", "", "", nil)),
        };
        rules.rule("a name character among the nouns") = {
            once({
                member1_class(class_(3, Meanings), Classes),
                member1_mean(mean(_, Context), Meanings),
                context_has_mark(Context, 'Z'),
            }),
            commit,
            add_last_new(void_property0(Word, "Z")),
        };
        rules.rule("no name mark") = {};
    }
    {
        // The surname test of 小王 and 老李.
        Rules<is_name> rules;
        auto [Word] = rules.arguments();
        TextVar Letters;
        rules.rule("a void surname") = {
            void_property0(Word, Letters),
            context_has_mark(Letters, 'N'),
            commit,
        };
        rules.rule("a noun surname") = {has_noun_letter(Word, 'N')};
    }
    {
        // 王子 is a noun, so 小王子 is no 小 before the surname 王.
        Rules<check_dic_name> rules;
        auto [Keys] = rules.arguments();
        TextVar K1, K2, Joined;
        rules.rule("a dictionary noun of the first two keys") = {
            Keys == list<Strlist>({K1, K2}, _),
            once({lexical({K1, K2}, "", _)}),
            format_text(Joined, "%s%s", {K1, K2}),
            once({is_noun(Joined, _)}),
            commit,
            fail,
        };
        rules.rule("no such noun") = {};
    }
}

void add_transliteration() {
    {
        // A quoted text that an idiom of its first character completes is that word, no name.
        Rules<idiom_cons> rules;
        auto [Idioms, First, Key] = rules.arguments();
        TextVar Form;
        rules.rule("no idiom completes the key") = {
            !all({member1_idiom(id(Form, _), Idioms), text_join(First, Form, Key)}),
        };
    }
    {
        // 克林頓 "Ke-Lin-Dun": the name reading of each character, joined by "-".
        Rules<get_rest_name> rules;
        auto [SoFar, Text, English] = rules.arguments();
        TextVar Key, Rest, Syllable, Context, Longer;
        ClassLVar Classes;
        MeanLVar Meanings;
        rules.rule("no key left") = {!first_token(Text, _, _), commit, English == SoFar};
        rules.rule("the next syllable") = {
            once({frontkey(Text, Key, Rest)}),
            lookupdic(Key, Classes, _),
            once({
                member1_class(class_(_, Meanings), Classes),
                member1_mean(mean(Syllable, Context), Meanings),
                context_has_mark(Context, 'Z'),
            }),
            format_text(Longer, "%s-%s", {SoFar, Syllable}),
            get_rest_name(Longer, Rest, English),
        };
    }
}

void add_character_tests() {
    {
        Rules<is_single> rules;
        auto [Name] = rules.arguments();
        TextVar Rest, Last;
        rules.rule("小明") = {Name == "小明", commit};
        rules.rule("a name syllable") = {once({is_void(Name, _)}), commit};
        // Every byte above 0x7F is a token: one Chinese character is two.
        rules.rule("one character") = {
            first_token(Name, _, Rest),
            first_token(Rest, _, Last),
            !first_token(Last, _, _),
        };
    }
    {
        Rules<is_surname> rules;
        auto [Word] = rules.arguments();
        TextVar Letters;
        rules.rule("a marked surname") = {
            void_property0(Word, Letters),
            context_has_mark(Letters, 'Z'),
            context_has_mark(Letters, 'N'),
            commit,
        };
        rules.rule("a fixed surname") = {in_list(Word, {"歐陽", "司馬", "上官", "公孫", "曾"})};
    }
    {
        Rules<name_constraint> rules;
        auto [Char] = rules.arguments();
        rules.rule("an auxiliary") = {once({is_auxiliary(Char, _)}), commit, fail};
        // 建, 立 and the others stand in names although they are verbs.
        rules.rule("a verb") = {
            once({is_verb(Char, _)}),
            !in_list(Char,
                     {"遷",
                      "忌",
                      "靜",
                      "選",
                      "揚",
                      "建",
                      "立",
                      "超",
                      "生",
                      "亮",
                      "花",
                      "環",
                      "許",
                      "進",
                      "勒",
                      "放",
                      "溫",
                      "拉",
                      "端"}),
            commit,
            fail,
        };
        rules.rule("an adverb") = {
            once({is_adverb(Char, _)}),
            !in_list(Char, {"光", "長", "常", "惠", "欣", "勤", "靜"}),
            commit,
            fail,
        };
        rules.rule("a number") = {text_int(Char, _), commit, fail};
        rules.rule("any other character") = {};
    }
}

}  // namespace

void define_names() {
    add_name_pass();
    add_surname_marks();
    add_transliteration();
    add_character_tests();
}

}  // namespace talmo::lexical
