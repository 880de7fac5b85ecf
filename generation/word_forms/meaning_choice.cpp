// The English of one word leaf: fixed renderings of particular words in particular surroundings,
// then the renderer of the word's class, with verbs and adjectives inflected for the form asked.
// A word that the renderer has no English for gives itself where it is English already ("were",
// "those"); a Chinese word gives the English of another reading or of its characters, so that the
// reader never gets the Chinese back (word_in_english).
#include "generation/vocabulary.h"
#include "generation/word_forms/word_forms.h"

namespace talmo::generation::bCET3 {
namespace {

using bCET0::member;
using bCET0::member1;
using bCET0::member1_pair;

// "Plural-marked" is tested by whole characters: the second byte of 節 (B8 60) is no "`".
Step is_plural_marked(Term<Text> subject) { return cut_suffix_chars(subject, "`", _); }

// Rules are tried from the top, and a commit closes the ones below it, so the particular
// surroundings must stand before the rule by word class, which accepts whatever get_eng_meaning1_0
// can render. English made at this level begins with a blank, as in " our", because the pieces are
// later set side by side.
void add_meaning_choice() {
    Rules<get_eng_meaning_0> rules;
    auto [Word, Context, Related, Form, English] = rules.arguments();
    IntVar State, Mark;
    TextVar E, Letters, S;

    // Standing first, this is tested at each call before a rendering is looked for. With a State
    // of 0 the comparison fails and the next rules are tried. It ends in fail and binds no
    // English, so it cannot pass as a translation.
    rules.rule("Escape abandons the translation") = {
        key_escape_state(State), State != 0, saveb(Mark), abort_to(Mark), fail};
    // 桌上的: a prepositional phrase as attribute.
    rules.rule("a place preposition as attribute") = {
        Word == preposition(_),
        Form == "attribute",
        prep_property(Context, E, "", "l", nil),
        has_noun_letter(Related, 'l'),
        commit,
        format_text(English, " %s", {E}),
    };
    // No commit: a caller that fails afterwards gets the conjunction's other renderings.
    rules.rule("其 as whose") = {Word == conjunction("其"), English == " whose"};
    // The conjunction's own text is not read, only its surroundings: an attribute, an empty Form
    // and a related noun whose letters hold u. As 其 makes no commit, a 其 in these surroundings
    // gives " whose" first and " who" when the caller asks again.
    rules.rule("a relative clause about a person") = {
        Word == conjunction(_),
        Context == "attribute",
        Form == "",
        noun_property0(Related, Letters),
        find_byte(Letters, 'u', _),
        commit,
        English == " who",
    };
    // get_subject_object has to come first, because the two negated tests read the S that it
    // binds. A subject that ends in "`" or has the noun letter j fails here and leaves 不大 to the
    // auxiliary renderer.
    rules.rule("不大 after a singular subject") = {
        Word == auxiliary("不大"),
        get_subject_object(Related, S, _),
        !is_plural_marked(S),
        !has_noun_letter(S, 'j'),
        commit,
        English == " does not quite",
    };
    rules.rule("我 before a group of people") = {
        Word == adjective("我"),
        Context == "attribute",
        member(Related, {"駐非人員", "工作人員", "人員", "留學生"}),
        commit,
        English == " our",
    };
    // The class rules give their English without the leading blank, and it is added here: "turn"
    // becomes " turn". The empty English of 了 becomes a lone blank, which write_E_string_0 joins
    // with its neighbours. The commit keeps the first rendering, so a caller that fails later does
    // not get a second one from here.
    rules.rule("by word class") = {
        get_eng_meaning1_0(Word, Context, Related, Form, E),
        commit,
        format_text(English, " %s", {E}),
    };
}

// The nouns that make 表現 a performance and 項目 an event.
Term<Strlist> sport_nouns() { return {"奧運會", "奧運", "運動會", "運動員", "賽", "比賽", "體育"}; }

// The rules above the noun renderer override the dictionary, and those below it are reached only
// when get_eng_noun fails. A new fixed rendering therefore belongs above the renderer if it must
// win, and below it if it is a last resort.
void add_nouns(Rules<get_eng_meaning1_0> rules) {
    auto [Word, Context, Related, Form, English] = rules.arguments();
    TextVar W, X, N, Number, E, V, Digits, Suffix;
    IntVar Value;
    // The keys are what is left when 局 is cut off: 三局 leaves 三, found as "three", which gives
    // "three games". 一局 has a singular rendering of its own, and a numeral not listed goes on to
    // the noun renderer.
    constexpr WordPair game_counts[] = {
        {"二", "two"}, {"三", "three"}, {"四", "four"}, {"五", "five"}, {"六", "six"}};
    // Keyed by the bare digits that text_int writes, not by the Chinese numerals of the games
    // table. The bounds 1 to 10 in the rule that reads it match these entries, so a new number
    // needs both changed.
    constexpr WordPair numbers[] = {{"1", "one"},
                                    {"2", "two"},
                                    {"3", "three"},
                                    {"4", "four"},
                                    {"5", "five"},
                                    {"6", "six"},
                                    {"7", "seven"},
                                    {"8", "eight"},
                                    {"9", "nine"},
                                    {"10", "ten"}};

    rules.rule("圈 after by") = {Word == noun("圈"), Context == "by", commit, English == "turn"};
    // These words are English already, so they are given back before the dictionary is asked.
    rules.rule("an English pronoun") = {
        Word == noun(W), member(W, {"I", "we", "her", "his"}), commit, English == W};
    rules.rule("之一") = {Word == noun("之一"), commit, English == "one of the"};
    rules.rule("一局") = {Word == noun("一局"), commit, English == "one game"};
    // 三局: three games. 兩局 is not among them.
    rules.rule("a number of games") = {
        Word == noun(W),
        cut_suffix_chars(W, "局", X),
        member1_pair(X, Number, pair_table(game_counts)),
        commit,
        format_text(English, "%s games", {Number}),
    };
    // N is bound from the list and then tested by is_noun. Nothing ties it to Context or Related,
    // so the word of science need not stand beside 分子.
    rules.rule("分子 in chemistry or physics") = {
        Word == noun("分子"),
        member1(N, {"化學", "化學家", "物理", "物理學家", "化學家們", "物理學家們"}),
        is_noun(N, _),
        commit,
        English == "element",
    };
    rules.rule("表現 of a person") = {
        Word == noun("表現"),
        change_adj(N, "表現"),
        has_noun_letter(N, 'u'),
        commit,
        English == "performance",
    };
    // The negated all() is an "or": it holds when N is a sport noun or has the letter P. For 比賽,
    // member succeeds, its negation fails, all() fails, and the outer negation succeeds. is_noun
    // must come before it, since the tests inside need N bound.
    rules.rule("表現 in sport") = {
        Word == noun("表現"),
        is_noun(N, _),
        !all({!member(N, sport_nouns()), !has_noun_letter(N, 'P')}),
        commit,
        English == "performance",
    };
    // The three change_adj tests come first as exceptions: 項目 paired there with 奧運會, 奧運 or 建設
    // keeps the noun renderer's English, even when a sport noun is recorded.
    rules.rule("項目 in sport") = {
        Word == noun("項目"),
        !change_adj("奧運會", "項目"),
        !change_adj("奧運", "項目"),
        !change_adj("建設", "項目"),
        is_noun(N, _),
        !all({!member(N, sport_nouns()), !has_noun_letter(N, 'P')}),
        commit,
        English == "event",
    };
    rules.rule("誰 after a preposition") = {
        Word == noun("誰"), is_preposition(Context, _), commit, English == "whom"};
    // The English word "by" can arrive as Context in place of a Chinese preposition. Comparing it
    // directly makes this rendering independent of an is_preposition entry.
    rules.rule("誰 after by") = {Word == noun("誰"), Context == "by", commit, English == "whom"};
    // 12日: 12th; 1日: 1st.
    rules.rule("a day of the month") = {
        Word == noun(W),
        cut_suffix_chars(W, "日", X),
        text_int(X, Value),
        Value < 32,
        commit,
        ordinal_suffix(Value, Suffix),
        format_text(English, "%s%s", {X, Suffix}),
    };
    rules.rule("誰 after 請") = {Word == noun("誰"), Context == "請", commit, English == "whom"};
    // One of the listed verbs of shouting, recorded by is_verb, is enough; its place relative to
    // 加油 is not checked. Without one, 加油 gets its usual noun meaning.
    rules.rule("加油 shouted") = {
        Word == noun("加油"),
        member1(V, {"喊", "叫", "嚷", "喊道", "叫道"}),
        is_verb(V, _),
        commit,
        English == "go",
    };
    // get_eng_noun may have further answers, such as those behind its rules without commit; the
    // commit here keeps the first.
    rules.rule("the noun renderer") = {
        Word == noun(W), get_eng_noun(W, Context, Related, Form, E), commit, English == E};
    rules.rule("它") = {Word == noun("它"), commit, English == "it"};
    // 3 of which: three of which.
    rules.rule("a small count of which") = {
        Word == noun(W),
        cut_suffix_chars(W, "of which", X),
        text_int(X, Value),
        Value >= 1,
        Value <= 10,
        text_int(Digits, Value),
        member1_pair(Digits, Number, pair_table(numbers)),
        commit,
        format_text(English, "%s of which", {Number}),
    };
    rules.rule("the noun itself") = {Word == noun(W), commit, word_in_english(W, English)};
}

// The order matters: participles and finished forms such as "are" and "was" come before the
// renderer, whose English is still to be inflected. The word itself is the last resort.
void add_verbs(Rules<get_eng_meaning1_0> rules) {
    auto [Word, Context, Related, Form, English] = rules.arguments();
    TextVar V, S, O, E, F1, E0;

    // "are" is given finished, without get_eng_verb or change_form0_0, so Form has no effect on
    // it. Both ends are tested: the subject must be in the list and the object must have the
    // letter b.
    rules.rule("有 or 是 after a count of people") = {
        Word == verb(V),
        member(V, {"有", "只有", "是"}),
        Context == "vp1",
        get_subject_object(Related, S, O),
        member(S, {"種類", "人", "人們", "人口", "數字", "數", "those"}),
        has_noun_letter(O, 'b'),
        commit,
        English == "are",
    };
    // A verb that the past put in its English (來過 three years ago: came) keeps that English,
    // but where the perfect asks for its participle: have come, never "have came";
    // have been, never "have was".
    rules.rule("the participle of a verb in the past") = {
        Word == verb(V),
        Form == "past_participle",
        english_participle_of_past(V, English),
        commit,
    };
    // S is bound before the negated tests read it. 你們 is excepted by name, while other plurals are
    // told by "`" or the letter j; these subjects leave "were" to the rules below.
    rules.rule("were after a singular subject") = {
        Word == verb("were"),
        get_subject_object(Related, S, _),
        S != "你們",
        !is_plural_marked(S),
        !has_noun_letter(S, 'j'),
        commit,
        English == "was",
    };
    // Here Related is compared whole, as the bare text 我, where the rule above takes it apart with
    // get_subject_object.
    rules.rule("were after 我") = {Word == verb("were"), Related == "我", commit, English == "was"};
    // A meaning marked Y is given as the dictionary has it, without inflection. The test on
    // Context keeps verbs in "vp1" out of this rule, so they go straight to the transitive
    // meanings.
    rules.rule("an intransitive meaning marked Y") = {
        Word == verb(V),
        Context != "vp1",
        vi_property(V, E, F1, _, _, _),
        find_byte(F1, 'Y', _),
        commit,
        English == E,
    };
    // Without a test on Context this serves "vp1" as well as the verbs that had no intransitive
    // meaning marked Y.
    rules.rule("a transitive meaning marked Y") = {
        Word == verb(V),
        vt_property(V, E, F1, _, _, _, _),
        find_byte(F1, 'Y', _),
        commit,
        English == E,
    };
    // get_eng_verb gives a base form, such as "be" for 是, and change_form0_0 turns it into the
    // form asked, with the subject at hand. The commit comes last, so that when the inflection
    // fails the rule below can still answer.
    rules.rule("the verb renderer, inflected") = {
        Word == verb(V),
        get_eng_verb(V, Context, Related, Form, E0),
        get_subject_object(Related, S, _),
        change_form0_0(Word, Form, S, E0, English),
        commit,
    };
    rules.rule("the verb itself") = {Word == verb(V), commit, word_in_english(V, English)};
}

// The 國家 rule tells a proper name by its capital: "China" lowered is "china", which differs, while
// "country" stays the same and fails the test. The related noun needs the letters l and m as well.
void add_adverbs_and_adjectives(Rules<get_eng_meaning1_0> rules) {
    auto [Word, Context, Related, Form, English] = rules.arguments();
    TextVar A, E, Lower, E0;

    // An empty English is a real answer here: the rule succeeds, and the renderer below is not
    // asked for a word.
    rules.rule("了") = {Word == adverb("了"), commit, English == ""};
    rules.rule("the adverb renderer") = {
        Word == adverb(A), get_eng_adverb(A, Context, Related, Form, E), commit, English == E};
    rules.rule("the adverb itself") = {Word == adverb(A), commit, word_in_english(A, English)};

    rules.rule("一只 手") = {Word == adjective("一只"), Related == "手", commit, English == "one"};
    // 國家 before a proper name of a country needs no English of its own.
    rules.rule("國家 before a name") = {
        Word == adjective("國家"),
        is_noun(Related, E),
        lower_text(E, Lower),
        Lower != E,
        has_noun_letter(Related, 'l'),
        has_noun_letter(Related, 'm'),
        commit,
        English == "",
    };
    // The key begins with a blank and is matched exactly; "general" without it goes on to the
    // rules below.
    rules.rule("general before a person") = {
        Word == adjective(" general"),
        has_noun_letter(Related, 'u'),
        commit,
        English == "General",
    };
    // The meaning marked "q" is used as it stands, so it must come before the renderer, which
    // would inflect it for Form.
    rules.rule("a predicative meaning") = {
        Word == adjective(A),
        Context == "predicative",
        adj_property(A, E, "q", _, _, _),
        commit,
        English == E,
    };
    // The adjective itself goes where the verb rule passes the subject. As with verbs, a failed
    // inflection leaves the rule below open.
    rules.rule("the adjective renderer, inflected") = {
        Word == adjective(A),
        get_eng_adj(A, Context, Related, Form, E0),
        change_form0_0(Word, Form, A, E0, English),
        commit,
    };
    rules.rule("the adjective itself") = {Word == adjective(A), commit, word_in_english(A, English)};
}

// For each class the fixed cases come first, then the renderer, then the word itself. None of
// these words passes through change_form0_0.
void add_function_words(Rules<get_eng_meaning1_0> rules) {
    auto [Word, Context, Related, Form, English] = rules.arguments();
    TextVar P, N, E, C, A, V;

    rules.rule("到 家 里") = {
        Word == preposition("到"),
        Context == "里",
        Related == "家",
        commit,
        English == "to",
    };
    // For this rule Form carries text, not the name of an inflection: 沒有 ends in 有 and passes, an
    // empty Form does not. A listed noun of difference must be recorded too; otherwise 與 and 和 go
    // to the renderer.
    rules.rule("與 in a comparison") = {
        Word == preposition(P),
        member(P, {"與", "和"}),
        member1(N, {"差距", "差別", "差異", "不同", "距離"}),
        is_noun(N, _),
        cut_suffix_chars(Form, "有", _),
        commit,
        English == "compared with",
    };
    rules.rule("the preposition renderer") = {
        Word == preposition(P),
        get_eng_prep(P, Context, Related, Form, E),
        commit,
        English == E,
    };
    rules.rule("the preposition itself") = {Word == preposition(P), commit, word_in_english(P, English)};

    rules.rule("能") = {Word == conjunction("能"), commit, English == "can"};
    // The mark is tested because a sentence with "?" may be asking the question itself; there 能不能
    // is left to the conjunction renderer.
    rules.rule("能不能 in an object clause") = {
        Word == conjunction("能不能"),
        Context == "object",
        !withmark("?"),
        commit,
        English == "whether",
    };
    rules.rule("the conjunction renderer") = {
        Word == conjunction(C),
        get_eng_conj(C, Context, Related, Form, E),
        commit,
        English == E,
    };
    rules.rule("the conjunction itself") = {Word == conjunction(C), commit, word_in_english(C, English)};

    rules.rule("the auxiliary renderer") = {
        Word == auxiliary(A),
        get_eng_aux(A, Context, Related, Form, E),
        commit,
        English == E,
    };
    rules.rule("the auxiliary itself") = {Word == auxiliary(A), commit, word_in_english(A, English)};

    // Void words have no renderer that weighs the surroundings: the meaning recorded by is_void is
    // taken directly.
    rules.rule("a void word's meaning") = {Word == void_(V), is_void(V, E), commit, English == E};
    rules.rule("the void word itself") = {Word == void_(V), commit, word_in_english(V, English)};
}

}  // namespace

// The four groups fill one set of rules. Each rule names the class of its Word, so the groups do
// not compete with one another; only the order inside a class decides which rendering wins.
void define_meaning_choice() {
    add_meaning_choice();
    Rules<get_eng_meaning1_0> rules;
    add_nouns(rules);
    add_verbs(rules);
    add_adverbs_and_adjectives(rules);
    add_function_words(rules);
}

}  // namespace talmo::generation::bCET3
