// Bare nouns, names and titles: where the first noun is the head and no attribute is read
// (他 過 ..., 你 的 話), a surname with its title (姓 王 的 經理 "Manager Wang"), 每人.
#include "parser/pre_modifiers/modifier_groups.h"

namespace talmo::parser::bCEP1 {
namespace {

// The unnamed namespace keeps this apart from the function of the same name in
// ordinal_and_prepositional.cpp. The rule for a speaker spells out its own longer list, so a
// change here does not reach it.
Term<Strlist> personal_pronouns() {
    return {"我", "你", "他", "她", "它", "我們", "你們", "他們", "她們", "它們"};
}

}  // namespace

// Most rules here answer that there is no attribute: Attributes is nil and Rest is Words, so the
// first word is the head. Where commit follows the tests, that answer is final and no later rule
// is tried; where it is missing, later rules remain as alternatives. A test moved behind a commit
// would therefore turn a mere mismatch into a failure of the whole call.
void add_nouns_names_and_titles(Rules<null_or_adj_0> rules) {
    auto [Attributes, Role, Words, Rest] = rules.arguments();
    TextVar W1, W2, W3, W, N, N2, T, E, E2, H1;
    SyntVar NP1, NP2;
    SyntListVar Mods;
    SenlistVar After, R, R1, R2, Before, C, D;

    rules.rule("坎坷 or 交流 before a comma") = {
        Role == "object",
        Words == cons(single(W1), cons(single(","), _)),
        member_0(W1, {"坎坷", "交流"}),
        Attributes == nil,
        Rest == Words,
    };
    // Drops 方面 from the words: 北京 方面 表示 becomes 北京 表示 if 北京 carries the letter l. Rest is a new
    // list here, not Words.
    rules.rule("a place before 方面") = {
        Role == "subject",
        Words == cons(single(W1), cons(single("方面"), After)),
        has_noun_letter(W1, 'l'),
        Attributes == nil,
        Rest == cons(single(W1), After),
    };
    // 他 去 leaves 他 as the whole subject. 校 is excepted even where the vocabulary has it as a verb,
    // so a pronoun before 校 goes on to the later rules.
    rules.rule("a pronoun before a verb") = {
        Role == "subject",
        Words == cons(single(W1), cons(single(W2), _)),
        member_0(W1, personal_pronouns()),
        is_verb(W2, _),
        !member_0(W2, {"校"}),
        Attributes == nil,
        Rest == Words,
    };
    // The middle word may be anything, as 都 in 我們 都 希望.
    rules.rule("a pronoun, a word and 希望") = {
        Role == "subject",
        Words == cons(single(W1), cons(single(_), cons(single("希望"), _))),
        member_0(W1, personal_pronouns()),
        Attributes == nil,
        Rest == Words,
    };
    rules.rule("a noun before 過") = {
        Role == "subject",
        Words == cons(single(W1), cons(single("過"), _)),
        is_noun(W1, _),
        commit,
        Attributes == nil,
        Rest == Words,
    };
    // Holds for every role, unlike the 過 rule above. The verb with 著 starts the predicate, so the
    // noun cannot be an attribute of what follows.
    rules.rule("a noun, a verb and 著") = {
        Words == cons(single(W1), cons(single(W2), cons(single("著"), _))),
        is_noun(W1, _),
        is_verb(W2, _),
        commit,
        Attributes == nil,
        Rest == Words,
    };
    // 下雨 的 話 "if it rains": 的 話 closes a condition, not an attribute.
    rules.rule("a word before 的 話") = {
        handle_word_0(W, Words, R),
        R == cons(single("的"), cons(single("話"), _)),
        !has_noun_letter(W, 'u'),
        commit,
        Attributes == nil,
        Rest == Words,
    };
    rules.rule("a noun, a comma and 但") = {
        Words == cons(single(W1), cons(single(","), cons(single("但"), _))),
        is_noun(W1, _),
        commit,
        Attributes == nil,
        Rest == Words,
    };
    rules.rule("用 first in a subject") = {
        Role == "subject",
        Words == cons(single("用"), _),
        Attributes == nil,
        Rest == Words,
    };
    // noun_0 reads the nouns on both sides of the comma, where the neighbouring rules look up
    // single words with is_noun.
    rules.rule("a noun, a comma and 才能") = {
        noun_0(_, Words, R1),
        R1 == cons(single(","), R2),
        noun_0(N2, R2, _),
        N2 == "才能",
        commit,
        Attributes == nil,
        Rest == Words,
    };
    // The entry relation refuses a leading comma, but tails are read by calling null_or_adj_0
    // directly, so a comma can still come first here.
    rules.rule("a comma and 其") = {
        Words == cons(single(","), cons(single("其"), _)),
        commit,
        Attributes == nil,
        Rest == Words,
    };
    // With no noun or adjective behind it, the comma cannot be joining further nouns or attributes
    // to W1, so W1 is taken as the head.
    rules.rule("a noun before a comma and no noun or adjective") = {
        Words == cons(single(W1), cons(single(","), After)),
        is_noun(W1, _),
        !noun_or_adj_0(After),
        commit,
        Attributes == nil,
        Rest == Words,
    };
    // 姓 王 的 經理 "Manager Wang": the title moves in front of the surname.
    rules.rule("姓, a surname, 的 and a title") = {
        Words == cons(single("姓"), cons(single(W2), cons(single(W3), After))),
        member_0(W3, {"的", "之"}),
        has_letter("void", W2, 'N'),
        is_noun(T, _),
        is_title_0(T),
        searchkeystr1_0(After, T, Before, R),
        adjs_c_0(Attributes, Before, nil),
        Rest == cons(single(T), cons(single(W2), R)),
    };
    // 王 先生 在 會 上 的 講話 "Mr Wang's speech at the meeting".
    rules.rule("a speaker, a 在 phrase and 的 before a speech") = {
        is_void("的", _),
        is_preposition("在", _),
        searchkeystr1_0(Words, "在", Before, After),
        searchkeystr1_0(After, "的", C, D),
        adjs_c_0(Mods, D, Rest),
        noun_0(N, Rest, _),
        member_0(N, {"答問", "問答", "回答", "發言", "講話"}),
        np_0(NP1, "Preposition Object", H1, Before, nil),
        !member_0(
            H1,
            {"我", "你", "他", "她", "它", "我們", "你們", "他們", "她們", "它們", "其他", "貴方", "我公司"}),
        has_noun_letter(H1, 'u'),
        np_0(NP2, "Preposition Object", _, C, R2),
        rid_of_zhong(R2, nil),
        Attributes == cons(adj_phrase(preposition("在"), preposition_object(NP2), preposition("")),
                           cons(adj_ph(preposition_object(NP1), preposition("的")), Mods)),
    };
    // The attribute is E, the form that is_void gives for the surname, not the Chinese word. Rest
    // starts at the title, which becomes the head: for 王 教授 it is 教授 and what follows.
    rules.rule("a surname before a title") = {
        Words == cons(single(W1), Rest),
        Rest == cons(single(W2), _),
        member_0(W2, {"同志", "教授", "先生", "太太", "小姐", "夫人", "女士"}),
        is_void(W1, E),
        Attributes == item_list({plain_adjective(E)}),
    };
    // Swaps the two: the title becomes the attribute and the place the head. text_join puts a
    // blank in front of the English, so "mayor" becomes " mayor". Rest is rebuilt without the
    // title.
    rules.rule("a place and a title") = {
        noun_0(N, Words, R),
        R == cons(single(T), After),
        is_title_0(T),
        has_noun_letter(N, 'l'),
        !replaced_by_dic_0("noun", N, 'm', {"女", "男"}),
        is_noun(T, E),
        text_join(" ", E, E2),
        Attributes == item_list({plain_adjective(E2)}),
        Rest == cons(single(N), After),
    };
    // R serves only the void_end test. Rest goes back to Words, so that the name is read again as
    // the head.
    rules.rule("a name read from a function word") = {
        Words == cons(single(W1), _),
        is_void(W1, _),
        noun_0(N, Words, R),
        void_end(Role, R),
        has_noun_letter(N, 'u'),
        Attributes == nil,
        Rest == Words,
    };
    // Once 每人 follows, the word before it must be a noun or the call has no reading.
    rules.rule("a noun before 每人") = {
        Words == cons(single(W1), Rest),
        Rest == cons(single("每人"), _),
        commit,
        is_noun(W1, _),
        Attributes ==
            item_list({adj_phrase(
                preposition(""), preposition_objects({object_phrase(nil, W1)}), preposition("的"))}),
    };
    // The verb behind 一致 is what makes the first noun a complete subject; without one the rule
    // does not commit and later rules may still read the words.
    rules.rule("a noun, 一致 and a verb") = {
        Role == "subject",
        Words == cons(single(W1), cons(single("一致"), After)),
        is_noun(W1, _),
        once({verb_0(_, After, _)}),
        commit,
        Attributes == nil,
        Rest == Words,
    };
    // Keeps 這 as the subject by itself, so that it is not read as a determiner belonging to 對.
    rules.rule("這 對") = {
        Role == "subject",
        Words == cons(single("這"), cons(single("對"), _)),
        commit,
        Attributes == nil,
        Rest == Words,
    };
    // W3 must be the very next word after 需要. With 是 there the rule fails before commit, which
    // leaves the later rules open.
    rules.rule("a noun, 需要 and a verb") = {
        Role == "subject",
        Words == cons(single(W1), cons(single("需要"), cons(single(W3), _))),
        is_noun(W1, _),
        is_verb(W3, _),
        !member_0(W3, {"是"}),
        commit,
        Attributes == nil,
        Rest == Words,
    };
    // Further adverbs may stand between 馬上 and the verb. For 他 馬上 又 去, R is 又 去, and if 又 is read
    // as an adverb, R2 is 去, where the verb is found.
    rules.rule("a noun, 馬上, adverbs and a verb") = {
        Role == "subject",
        Words == cons(single(W1), After),
        is_adverb("馬上", _),
        is_noun(W1, _),
        handle_word_0("馬上", After, R),
        get_adverbs_0(_, "Verb", R, R2),
        once({verb_0(_, R2, _)}),
        commit,
        Attributes == nil,
        Rest == Words,
    };
}

}  // namespace talmo::parser::bCEP1
