// Support rules of the modifiers before a head noun: the start of a verb phrase, a list closed by
// 等 as "such as", bracketed ordinals after a comma, and the article before an English word.
#include "parser/noun_phrases/modifier_items.h"

namespace talmo::parser::bCEP4 {
namespace {

void add_vp_begin() {
    Rules<vp_begin> rules;
    auto [Words] = rules.arguments();
    TextVar P;

    rules.rule("an auxiliary or a verb") = {aux_or_verb_0(Words), commit};
    rules.rule("an adverb") = {adverb_0(_, Words, _), commit};
    rules.rule("a preposition without the letters d and e") = {
        preposition_0(P, Words, _),
        !has_letter("preposition", P, 'd'),
        !has_letter("preposition", P, 'e'),
        commit,
    };
}

void add_dz_nps() {
    Rules<dz_nps> rules;
    auto [L, Head, Role, Words, Rest] = rules.arguments();
    SenlistVar Before, After, R1;
    SyntListVar M;
    SyntVar L0;

    // 美國, 日本 等 國家: "countries such as America and Japan"; the head ends the words.
    rules.rule("such as, closed by 等") = {
        is_verb("等", _),
        searchkeystr1_0(Words, "等", Before, After),
        adjs_c_0(M, After, R1),
        noun_0(Head, R1, Rest),
        Rest == nil,
        nps_0(L0, _, "Preposition Object", Before, nil),
        L == np2s({phrase(
                      noun_phrase(adjs(cons(prep_attribute("such as", L0, ""), M), modify(Head)), noun(Head)),
                      function(Role))},
                  function(Role)),
        commit,
    };
    rules.rule("a noun-phrase list") = {nps_0(L, Head, Role, Words, Rest)};
}

void add_dz_n2_cons() {
    Rules<dz_n2_cons> rules;
    auto [Word] = rules.arguments();

    rules.rule("letter m") = {has_noun_letter(Word, 'm'), commit};
    rules.rule("letter a") = {has_noun_letter(Word, 'a')};
}

// 第 (一) ..., (二): "(1st), (2nd)". The English is the number with its ordinal suffix.
void add_di_adjs() {
    Rules<di_adjs> rules;
    auto [Mods, Words, Rest] = rules.arguments();
    TextVar W1, N, E, Key, Suffix, O;
    IntVar Number;
    SenlistVar T1, T, T5;
    SyntListVar Mods2;

    rules.rule("a comma and a bracketed ordinal") = {
        Words == cons(single(W1), T1),
        member_0(W1, {"^", ","}),
        rid_of_di(T1, T),
        T == plain_words({"(", N, ")"}, T5),
        is_noun(N, E),
        text_int(E, Number),
        format_text(Key, "%s%s%s", {"(", N, ")"}),
        ordinal_suffix(Number, Suffix),
        text_join(E, Suffix, O),
        add_last_new(is_adjective(Key, O)),
        commit,
        di_adjs(Mods2, T5, Rest),
        Mods == list({comma(","), adj_item(Key)}, Mods2),
    };
    rules.rule("the other modifiers") = {adjs_c_0(Mods, Words, Rest)};
}

void add_get_article() {
    Rules<get_article> rules;
    auto [English, Article] = rules.arguments();

    rules.rule("the shared choice") = {indefinite_article(English, Article)};
}

void add_rid_of_di() {
    Rules<rid_of_di> rules;
    auto [Words, Rest] = rules.arguments();

    rules.rule("第") = {begins(Words, {"第"}, Rest), commit};
    rules.rule("unchanged") = {Rest == Words};
}

}  // namespace

void define_modifier_support() {
    add_vp_begin();
    add_dz_nps();
    add_dz_n2_cons();
    add_di_adjs();
    add_get_article();
    add_rid_of_di();
}

}  // namespace talmo::parser::bCEP4
