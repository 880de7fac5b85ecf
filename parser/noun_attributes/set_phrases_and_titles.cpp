// Set phrases, possessive attributes and names with titles: 迄今為止 "so far the", 用於 ... 的
// "for ...", 王 先生 的 "Mr Wang's", 一 到 三 "one to three".
#include "parser/noun_attributes/attribute_groups.h"

namespace talmo::parser::bCEP0 {
namespace {

Term<Strlist> titles() { return {"先生", "太太", "夫人", "小姐", "教授", "同志", "女士"}; }

// The English of a title with its first letter in upper case: "professor" becomes "Professor".
Step capitalised(const Term<Text>& english, const Term<Text>& capital) {
    CharVar First, Upper;
    TextVar Tail;
    return all(
        {first_byte(english, First, Tail), upper_byte(Upper, First), first_byte(capital, Upper, Tail)});
}

}  // namespace

void add_set_phrases_and_titles(Rules<ph_adjs> rules) {
    auto [Attributes, Role, Words, Rest] = rules.arguments();
    TextVar X, Y, Z, Q, T, TE, S, SE, K, E, N, D, XE, YE, ZE, C, NE, Key;
    SyntVar NPs, VPs;
    SyntListVar More, M, M2, List, Items;
    SenlistVar After, Before, R, R1, R2, AfterUse;

    // The reading "so far the" goes in once: the phrases before an object try this rule again and
    // again, and each copy would give every later reading of 迄今為止 one answer more.
    rules.rule("迄今為止 so far") = {
        in_list(Role, {"object", "pd_object"}),
        Words == cons(single("迄今為止"), After),
        add_first_new(is_adjective("迄今為止", "so far the")),
        get_comma_0(After, R1),
        ph_adjs(More, Role, R1, Rest),
        Attributes == cons(plain_adjective("迄今為止"), More),
    };
    rules.rule("a prepositional attribute before 用於") = {
        Role == "object",
        Words == cons(single(X), After),
        once({
            is_preposition(X, _),
            !has_letter("preposition", X, 'd'),
            is_verb("用於", _),
            searchkeystr_0(After, "用於", Before, AfterUse),
            phrase_nps_0(NPs, _, "object", Before, R1),
            handle_prep_0("adj", X, Q, R1, R2),
            R2 == nil,
        }),
        ph_adjs(More, "object", AfterUse, Rest),
        Attributes == cons(adj_phrase(preposition(X), NPs, preposition(Q)), More),
    };
    // 用於 生產 的 機器 "machines for production".
    rules.rule("用於 ... 的 for") = {
        Role == "object",
        Words == cons(single("用於"), After),
        once({
            vp_begin(After),
            search_cls_de(After, Before, R1),
            ph_vps_0(VPs, _, "", "predicator", Before, nil),
        }),
        one_adjs_0(M, R1, R),
        noun_0(_, R, _),
        VPs == vp2s(List, _),
        form_participle_nps_0(List, Items, "Preposition Object"),
        Attributes == cons(adj_phrase(preposition("for"), preposition_objects(Items), preposition("")), M),
        Rest == R,
    };
    // 王 先生 的 書 "Mr Wang's book".
    rules.rule("a surname before a title and 的") = {
        Role == "object",
        once({
            member1_2(T, titles()),
            is_noun(T, TE),
            text_join(T, "的", Key),
            searchkeystr1_0(Words, Key, Before, After),
            one_adjs_0(M, Before, R1),
            get_de_0(R1, R2),
            R2 == cons(single(S), nil),
            is_void(S, SE),
        }),
        once({one_adjs_0(M2, After, R)}),
        format_text(K, "%s %s", {T, S}),
        format_text(E, "%s %s", {TE, SE}),
        add_last_new(is_noun(K, E)),
        add_last_new(noun_property0(K, "lunN")),
        Attributes == cons(adj_ph(preposition_objects({object_phrase(M, K)}), preposition("的")), M2),
        Rest == R,
    };
    rules.rule("a surname's noun and 的 or 之") = {
        Words == cons(single(X), _),
        has_letter("void", X, 'N'),
        once({
            noun_0(N, Words, R1),
            R1 == cons(single(D), R2),
            in_list(D, {"的", "之"}),
        }),
        ph_adjs(More, Role, R2, Rest),
        Attributes ==
            cons(adj_ph(np2s({bare_noun_phrase(N, Role)}, function(Role)), preposition("的")), More),
    };
    // 一 至 三 年 "one to three years".
    rules.rule("a range X 到 Y") = {
        Words == cons(single(X), cons(single(Y), cons(single(Z), After))),
        once({
            in_list(Role, {"object", "pd_object", "direct object"}),
            has_noun_letter(X, 'b'),
            has_noun_letter(Z, 'b'),
            in_list(Y, {"到", "至"}),
            noun_0(_, After, R1),
            phrase_end_0(R1),
            is_noun(X, XE),
            is_noun(Z, ZE),
        }),
        format_text(K, "%s %s %s", {X, Y, Z}),
        format_text(E, "%s %s %s", {XE, "to", ZE}),
        add_first_new(is_adjective(K, E)),
        add_first_new(adj_property0(K, "c")),
        Attributes == item_list({plain_adjective(K)}),
        Rest == After,
    };
    rules.rule("a range X 到 with its end in the noun") = {
        Words == cons(single(X), cons(single(Y), After)),
        once({
            in_list(Role, {"object", "pd_object", "direct object"}),
            has_noun_letter(X, 'b'),
            in_list(Y, {"到", "至"}),
            noun_0(_, After, R1),
            phrase_end_0(R1),
        }),
        is_noun(X, XE),
        format_text(K, "%s %s", {X, Y}),
        format_text(E, "%s %s", {XE, "to"}),
        add_first_new(is_adjective(K, E)),
        Attributes == item_list({plain_adjective(K)}),
        Rest == After,
    };
    rules.rule("a pronoun is no attribute") = {
        Words == cons(single(X), After),
        in_list(X, {"我", "你", "他", "她", "它", "貴方", "我們", "你們", "他們", "她們", "它們"}),
        not_pronoun_adj(After),
        commit,
        Attributes == nil,
        Rest == Words,
    };
    // 王 經理 本人: 本人 is left out.
    rules.rule("a person before 本人") = {
        is_noun("本人", _),
        searchkeystr1_0(Words, "本人", Before, After),
        noun_0(N, Before, nil),
        has_noun_letter(N, 'u'),
        commit,
        Attributes == nil,
        join_lists<Sen>(Before, After, Rest),
    };
    rules.rule("規定 before a person") = {
        Words == cons(single(X), cons(single(Y), _)),
        has_noun_letter(Y, 'u'),
        X == "規定",
        commit,
        Attributes == nil,
        Rest == Words,
    };
    // 王 教授 "Professor Wang": one new person noun in front of the words. Tried again and again
    // over the same words, it adds the joined name once, not at every try.
    rules.rule("a surname and a title") = {
        Words == cons(single(X), cons(single(Y), After)),
        once({
            in_list(Role, {"subject", "object", "Preposition Object", "pd_object"}),
            has_letter("void", X, 'N'),
            has_noun_letter(Y, 'o'),
            is_noun(Y, YE),
            is_void(X, XE),
            capitalised(YE, C),
            format_text(K, "%s %s", {Y, X}),
            format_text(E, "%s %s", {C, XE}),
            add_first_new(is_noun(K, E)),
            add_first_new(noun_property0(K, "lunN")),
        }),
        Attributes == nil,
        Rest == cons(single(K), After),
    };
    // The joined name goes in once: the phrases before it come back to these words again and again.
    rules.rule("a name before a title") = {
        Words == cons(single(X), After),
        once({
            is_void(X, _),
            is_noun(T, TE),
            has_noun_letter(T, 'o'),
            searchkeystr1_0(After, T, Before, R1),
            Before == cons<Senlist>(_, _),
            noun_0(N, cons(single(X), Before), nil),
        }),
        is_noun(N, NE),
        capitalised(TE, C),
        format_text(K, "%s %s", {T, N}),
        format_text(E, "%s %s", {C, NE}),
        add_first_new(is_noun(K, E)),
        add_first_new(noun_property0(K, "lunN")),
        Attributes == nil,
        Rest == cons(single(K), R1),
    };
}

}  // namespace talmo::parser::bCEP0
