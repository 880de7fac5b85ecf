// The modifier items of the phrase-level noun phrase, read left to right: noun-phrase attributes
// (學校 的 老師), quotations, adjective sequences (大約 三 "about"), relative attributes (買 書 的
// 人 "the person who buys books"), separators, and at last no modifier at all.
#include "parser/phrase_noun_phrases/phrase_noun_phrases.h"

namespace talmo::parser::bCEP0 {
namespace {

// adj_ph(np2s([the node of N with Adjs], ...), preposition(P)).
Term<Synt> noun_attribute(const Term<SyntList>& adjectives, const Term<Text>& noun_word,
                          const Term<Text>& particle) {
    // The attribute noun gets the role "Preposition Object" whatever the role of the phrase around
    // it, because it is the object of its particle: in 學校 的 老師, 學校 hangs under 的.
    return adj_ph(preposition_object(modified_noun_phrase(adjectives, noun_word, "Preposition Object")),
                  preposition(particle));
}
Term<Synt> relative(const Term<Text>& conj, const Term<Text>& subject_role, const Term<Synt>& verb_phrase,
                    const Term<Text>& particle, const Term<Text>& target) {
    // The empty noun phrase is the gap that the head fills: in 買 書 的 人 the clause has no buyer of
    // its own, and 人 supplies it. The target is either the general "Noun" or the head word itself.
    return adj_ph(sub_clause(conjunction(conj),
                             modify("Noun"),
                             np2s(nil, function(subject_role)),
                             phrase(verb_phrase, function("cls_predicator")),
                             preposition(particle)),
                  modify(target));
}
// The object must already carry its own role; this only wraps it as the single object of a verb
// without adverbs.
Term<Synt> with_object(const Term<Text>& verb_word, const Term<Synt>& object) {
    return vp1(advs(nil), plain_verb_group(verb_word), np2s({object}, function("object")), adverbial(nil));
}

// Some items call ph_adjs_c_0 again on the words after them and put their own attribute in front
// of its result. Others end the sequence themselves by setting Rest to where the head begins. The
// general adjective item stands last here, so the narrower patterns are tried before it.
void add_attribute_items(Rules<ph_adjs_c_0> rules) {
    auto [Mods, Role, Words, Rest] = rules.arguments();
    TextVar N, N1, N2, P, A, W, W1, W2, Q, H;
    SenlistVar T, T1, T2, R, R1, R2, R3, R4, R5, Before;
    SyntListVar Adjs, More, Advs;

    // 桌子 上 新 的 書: the place becomes an attribute.
    rules.rule("a noun and 上 before an adjective") = {
        once({
            one_adjs_0(Adjs, Words, R1),
            noun_0(N, R1, R2),
            R2 == cons(single(P), R3),
            member_0(P, {"上", "中"}),
            adjective_0(A, R3, R4),
        }),
        once({ph_adjs_c_0(More, Role, R4, Rest)}),
        Mods == list({noun_attribute(Adjs, N, P), adj_ph(advs1(nil), adjective(A))}, More),
    };
    // The marks are kept as literal English around the noun so that they survive into the result.
    // The particle 的 is supplied by the rule, as the pattern itself contains none.
    rules.rule("a quoted noun") = {
        Words == plain_words({"\"", W2, "\""}, T),
        is_noun(W2, _),
        ph_adjs_c_0(More, Role, T, Rest),
        Mods == cons(adj_phrase(preposition(""),
                                np2s({phrase(phrase_list({eng("\""), noun(W2), eng("\"")}),
                                             function("Preposition Object"))},
                                     function("Preposition Object")),
                                preposition("的")),
                     More),
    };
    // The closing mark must equal the opening one, and the words between must be used up entirely
    // as modifiers. In " 新 " 學校, Before is 新 and Rest is 學校; the marks themselves leave no item.
    rules.rule("a quotation read as modifiers") = {
        Words == cons(single(Q), T1),
        once({
            member_0(Q, {"\"", "'"}),
            searchkeystr1_0(T1, Q, Before, Rest),
        }),
        Rest == cons(single(W), _),
        is_noun(W, _),
        ph_adjs_c_0(Mods, Role, Before, nil),
    };
    // 中國 的 李 教授: the country is an attribute of the person.
    rules.rule("a country 的 before a person's name") = {
        Role != "Preposition Object",
        Words == plain_words({W1, "的"}, T2),
        once({
            has_noun_letter(W1, 'M'),
            noun_0(N, T2, _),
            has_noun_letter(N, 'u'),
            has_noun_letter(N, 'n'),
        }),
        Mods == Term<SyntList>({noun_attribute(nil, W1, "的")}),
        Rest == T2,
    };
    // N2 must be one word after which the phrase can end. In 新 學校 的 老師, Adjs holds 新, N1 is 學校,
    // and Rest starts at 老師 for the caller to read as head. An N1 that is also an adjective is
    // left to the adjective item below.
    rules.rule("a noun 的 before a noun") = {
        member_0(Role, {"object", "subject", "pd_object"}),
        once({
            one_adjs_0(Adjs, Words, R1),
            R1 == plain_words({N1, "的", N2}, T),
            is_noun(N1, _),
            adjs_noun_constraint_0(Adjs, N1),
            !is_adjective(N1, _),
            is_noun(N2, _),
            check_end_0(Role, T),
        }),
        Mods == Term<SyntList>({noun_attribute(Adjs, N1, "的")}),
        Rest == cons(single(N2), T),
    };
    // 之 is the literary 的, so the attribute is built with 的. A following 一 is refused because 之 一
    // means "one of". Before must be used up by at most one adjective and a noun, and the head
    // after 之 must reach the end of the phrase.
    rules.rule("a noun 之 before the head") = {
        once({
            member_0(Role, {"object", "pd_object"}),
            is_void("之", _),
            searchkeystr1_0(Words, "之", Before, Rest),
        }),
        !begins(Rest, {"一"}, _),
        noun_0(_, Rest, R),
        phrase_end_0(R),
        once({
            one_adjs_0(Adjs, Before, R5),
            noun_0(N, R5, nil),
        }),
        Mods == Term<SyntList>({noun_attribute(Adjs, N, "的")}),
    };
    // The adverb is given directly in English: 大約 三 yields "about" over 三. This item has to
    // precede the general one below, which could read 大約 as an ordinary adverb.
    rules.rule("大約 and an adjective about") = {
        Words == plain_words({W1, W2}, T2),
        once({
            has_letter("adjective", W2, 'o'),
            member_0(W1, {"大約", "約"}),
        }),
        ph_adjs_c_0(More, Role, T2, Rest),
        Mods == cons(adj_ph(advs1({adverb("about")}), adjective(W2)), More),
    };
    // One adjective is read per round, then the whole relation starts again, guards included. For
    // 很 好 的 老師, Advs holds 很, A is 好, get_de_0 passes the 的, and the next round finds no modifier
    // and leaves 老師.
    rules.rule("adverbs and an adjective") = {
        adj_adverb_0(Advs, Words, R1),
        adjective_0(A, R1, R2),
        get_de_0(R2, R3),
        ph_adjs_c_0(More, Role, R3, Rest),
        Mods == cons(adj_ph(advs1(Advs), adjective(A)), More),
    };
}

// In these clauses the head is the missing subject. The first rule writes its clause out instead
// of calling relative(), because adj_clause_constraint_0 takes the clause and hands back the item
// to use.
void add_relative_items(Rules<ph_adjs_c_0> rules) {
    auto [Mods, Role, Words, Rest] = rules.arguments();
    TextVar W1, W2, V, H, ObjHead, C, N, M;
    SenlistVar T1, T2, T3, R, R1, R2, R7, Before, After;
    SyntVar Item, ObjNP;
    SyntListVar Adjs, More;

    // 奪冠 球隊: "the team that won".
    rules.rule("奪冠 before a noun") = {
        Words == cons(single("奪冠"), T1),
        T1 == cons(single(W2), T2),
        is_noun(W2, _),
        !is_verb(W2, _),
        check_end_0(Role, T2),
        adj_clause_constraint_0(sub_clause(conjunction(""),
                                           modify("Noun"),
                                           np2s(nil, function("subject")),
                                           phrase(vp0(advs(nil), plain_verb_group("奪冠"), adverbial(nil)),
                                                  function("cls_predicator")),
                                           preposition("的")),
                                T1,
                                Item),
        Mods == Term<SyntList>({Item}),
        Rest == T1,
    };
    // 類 is consumed and 的 stands in its place in the clause. The noun after it is only checked
    // for, not kept, so the clause modifies the general "Noun".
    rules.rule("a verb, its object and 類") = {
        member_0(Role, {"object", "pd_object"}),
        Words == plain_words({W1, W2, "類"}, T3),
        once({
            vt(W1),
            is_noun(W2, _),
            verb_object_constraint_0(W1, W2),
            noun_0(_, T3, _),
        }),
        Mods == Term<SyntList>({relative(
                    "", "cls_subject", with_object(W1, bare_noun_phrase(W2, "object")), "的", "Noun")}),
        Rest == T3,
    };
    // 寫 這 本 書 的 人: "the person who wrote this book".
    rules.rule("a verb and its object 的 before the head") = {
        member_0(Role, {"object", "Preposition Object"}),
        Words == cons(single(V), T1),
        once({
            vt(V),
            noun_or_adj_0(T1),
            is_void("的", _),
            searchkeystr1_0(T1, "的", Before, After),
            one_adjs_0(Adjs, After, Rest),
            noun_0(H, Rest, R),
            phrase_end_0(R),
            subject_constraint_0(H, V),
        }),
        once({simple_np_0(ObjNP, ObjHead, "object", Before, nil)}),
        who_or_that(C, H),
        verb_object_constraint_0(V, ObjHead),
        Mods == cons(relative(C, "cls_subject", with_object(V, ObjNP), "的", H), Adjs),
    };
    // The words between the verb and 的 must be exactly an optional adjective and a noun. In ^ 買 新
    // 書 的 人, V is 買, Before is 新 書, and reading goes on at 人.
    rules.rule("^, a verb and its object 的") = {
        Role == "object",
        Words == plain_words({"^", V}, T2),
        once({
            vt(V),
            is_void("的", _),
            searchkeystr1_0(T2, "的", Before, After),
            one_adjs_0(Adjs, Before, R1),
            noun_0(N, R1, nil),
        }),
        ph_adjs_c_0(More, "object", After, Rest),
        Mods == cons(relative("", "subject", with_object(V, modified_noun_phrase(Adjs, N, "object")), "", N),
                     More),
    };
}

void add_separators(Rules<ph_adjs_c_0> rules) {
    auto [Mods, Role, Words, Rest] = rules.arguments();
    TextVar M, A, C;
    SenlistVar T1, R1, R2, R3;
    SyntListVar Advs, More;

    // 美麗 , 大方 的 女孩: the comma leaves no item.
    rules.rule("a comma and an adjective") = {
        Words == cons(single(M), T1),
        once({member_0(M, {",", "^"})}),
        adj_adverb_0(Advs, T1, R1),
        adjective_0(A, R1, R2),
        get_de_0(R2, R3),
        ph_adjs_c_0(More, Role, R3, Rest),
        Mods == cons(adj_ph(advs1(Advs), adjective(A)), More),
    };
    // The conjunction is kept as an item, unlike the comma above. Only the first reading of the
    // following modifiers is taken, and if it is empty the rule fails, so no conjunction is left
    // without a modifier behind it. 和 新 學校 gives 和 and 新, with 學校 as Rest.
    rules.rule("a conjunction between modifiers") = {
        Words == cons(single(C), T1),
        once({
            has_letter("conjunction", C, 'b'),
            ph_adjs_c_0(More, Role, T1, Rest),
        }),
        More != nil,
        commit,
        Mods == cons(conjunction(C), More),
    };
    // It has no condition, so it ends the recursion of the other items and must stay the last rule
    // of the relation. It is also reached on a retry, when a caller cannot use a longer reading.
    rules.rule("no modifier") = {Mods == nil, Rest == Words};
}

void add_ph_adjs_c1() {
    Rules<ph_adjs_c1> rules;
    auto [Mods, Role, Words, Rest] = rules.arguments();
    TextVar C, A, N, W1, W2, E;
    SenlistVar T1, T2, R, R1, R2, R3;
    SyntListVar Advs, More;

    // The once fixes the first adjective and noun found. If the pair does not fit, no other
    // reading of the same words is tried by this rule.
    rules.rule("a conjunction and an adjective") = {
        Words == cons(single(C), T1),
        once({
            member_0(C, {"和", "或", "以及", "及", "或者", "與", "而又", "而"}),
            adjective_0(A, T1, Rest),
            noun_0(N, Rest, _),
        }),
        adj_noun_constraint_0(A, N),
        Mods == Term<SyntList>({conjunction(C), adjective(A)}),
    };
    // Each adjective read here is checked against the noun after the whole chain: in , 新 , 好 老師
    // both 新 and 好 must suit 老師. 對 and 沒有 are refused because after a comma they may well begin a
    // new clause, as "towards" or "have not". The item holds a comma whichever mark was read.
    rules.rule("a comma and further adjectives") = {
        once({
            comma_or_stop_0(_, Words, R),
            adj_adverb_0(Advs, R, R1),
            adjective_0(A, R1, R2),
            A != "對",
            A != "沒有",
            get_adj_de_0(A, R2, R3),
            ph_adjs_c1(More, Role, R3, Rest),
            noun_0(N, Rest, _),
            adj_noun_constraint_0(A, N),
        }),
        Mods == list({comma(","), adj_ph(advs1(Advs), adjective(A))}, More),
    };
    // 代表 的 意見: the title's English stands as the adjective.
    rules.rule("a title before a void word") = {
        Words == plain_words({W1, W2}, T2),
        once({
            is_void(W2, _),
            either(has_noun_letter(W1, 'o'), W1 == "代表"),
            is_noun(W1, E),
        }),
        Mods == Term<SyntList>({adj_ph(advs1(nil), adjective(E))}),
        Rest == cons(single(W2), T2),
    };
    // Words without a leading conjunction or comma end up here, so this relation accepts whatever
    // ph_adjs_c_0 accepts, an empty sequence included.
    rules.rule("the modifiers") = {ph_adjs_c_0(Mods, Role, Words, Rest)};
}

}  // namespace

// The separators must be added last of the three, since they close the relation with the
// unconditional rule. ph_adjs_c1 is a relation of its own, so its place in this order does not
// matter.
void define_modifier_items() {
    Rules<ph_adjs_c_0> modifiers;
    add_attribute_items(modifiers);
    add_relative_items(modifiers);
    add_separators(modifiers);
    add_ph_adjs_c1();
}

}  // namespace talmo::parser::bCEP0
