// Small relations that the whole parser shares: the word that closes a prepositional phrase,
// adverbs without English, the word lists of a dictionary letter, and a few leading words.
#include "parser/verb_phrase_entry/verb_phrase_entry.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP5 {
namespace {

void add_handle_prep() {
    Rules<handle_prep_0> rules;
    auto [Kind, Prep, Closer, Words, Rest] = rules.arguments();
    TextVar W;

    // 比 他 的 高: the 的 after a comparison is dropped.
    rules.rule("的 after a comparison") = {
        Kind == "adv",
        Words == cons(single("的"), Rest),
        member_0(Prep, {"比", "較", "較之", "比起"}),
        commit,
        Closer == "",
    };
    // 在 桌子 上: the closing preposition 上.
    rules.rule("closing preposition") = {
        preposition_0(Closer, Words, Rest),
        has_letter("preposition", Closer, 'd'),
    };
    // 與 環境 有關: "related to the environment".
    rules.rule("有關 after 與, 和 or 同") = {
        Words == cons(single("有關"), Rest),
        member_0(Prep, {"與", "和", "同"}),
        commit,
        Closer == "有關",
    };
    // The attributive particle is left for the reader of the attribute.
    rules.rule("的 or 之 after an attribute with 同, 與 or 和") = {
        Kind == "adj",
        member_0(Prep, {"同", "與", "和"}),
        Words == cons(single(W), _),
        member_0(W, {"的", "之"}),
        Closer == "",
        Rest == Words,
    };
    // 象, 像 and an attributive 同 need a closing word.
    rules.rule("attribute without a closing word") = {
        Kind == "adj",
        !member_0(Prep, {"象", "像", "同"}),
        commit,
        Closer == "",
        Rest == Words,
    };
    rules.rule("adverbial without a closing word") = {
        Kind == "adv",
        !member_0(Prep, {"象", "像"}),
        commit,
        Closer == "",
        Rest == Words,
    };
}

void add_rid_of_adverbs() {
    Rules<rid_of_adverbs_0> rules;
    auto [Words, Rest] = rules.arguments();
    TextVar A;
    SenlistVar R1;

    rules.rule("adverb without English") = {
        adverb_0(A, Words, R1),
        is_adverb(A, ""),
        !member_0(A, {"大", "自己", "而", "過", "並", "那裡", "不", "吧"}),
        rid_of_adverbs_0(R1, Rest),
    };
    rules.rule("還") = {adverb_0("還", Words, Rest)};
    rules.rule("的話") = {begins(Words, {"的", "話"}, Rest)};
    rules.rule("nothing to skip") = {Rest == Words};
}

void add_get_cons_list() {
    Rules<get_cons_list_0> rules;
    rules.stand_in(StandIn::answers_first, "parser/verb_phrase_entry/word_tests.native.cpp");
    auto [Word, Category, Letter, List] = rules.arguments();
    TextVar Second, Third;

    // The list of the first property record whose letters hold the letter: 甲;乙;丙; is three words.
    rules.rule("the list of the letter's record") = {
        once({
            replaced_by_dic_0(Category, Word, Letter, nil),
            get_property(Word, Category, Second, Third),
            find_byte(Third, Letter, _),
        }),
        commit,
        str_to_list(Second, List),
    };
    rules.rule("no such record") = {List == nil};
}

void add_zai_suf_prep_cons() {
    Rules<zai_suf_prep_cons_0> rules;
    auto [Prep, Closer, Noun] = rules.arguments();

    // 在 北京 needs no closing word, 在 桌子 does (在 桌子 上).
    rules.rule("在 without a closing word") = {
        Prep == "在",
        Closer == "",
        commit,
        either(has_noun_letter(Noun, 'm'), member_0(Noun, {"階段", "狀態", "時代", "時期", "級別"})),
    };
    rules.rule("在 … 時") = {Prep == "在", Closer == "時", refuse()};
    rules.rule("any other phrase") = {};
}

void add_leading_word_droppers() {
    {
        Rules<rid_of_deng_0> rules;
        auto [Words, Rest] = rules.arguments();
        rules.rule("等") = {begins(Words, {"等"}, Rest), commit};
        rules.rule("no 等") = {Rest == Words};
    }
    {
        Rules<rid_of_qi_0> rules;
        rules.stand_in(StandIn::replaces, "parser/recognisers/particles.native.cpp");
        auto [Words, Rest] = rules.arguments();
        // 其 在 stays: 其 is the subject of the 在 clause.
        rules.rule("其 before 在") = {begins(Words, {"其", "在"}, _), commit, Rest == Words};
        rules.rule("其") = {begins(Words, {"其"}, Rest), commit};
        rules.rule("no 其") = {Rest == Words};
    }
}

}  // namespace

void define_word_tests() {
    add_handle_prep();
    add_rid_of_adverbs();
    add_get_cons_list();
    add_zai_suf_prep_cons();
    add_leading_word_droppers();
}

}  // namespace talmo::parser::bCEP5
