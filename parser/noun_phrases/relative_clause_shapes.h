// Patterns and results shared by the rules that choose how an attributive clause before 的
// becomes an English noun modifier.
#pragma once

#include "parser/noun_phrases/modifier_items.h"

namespace talmo::parser::bCEP4 {

// The clause without a relative word of its own.
inline Term<Synt> plain_conj() { return conjunction(""); }
// A clause without a subject of its own.
inline Term<Synt> subjectless() { return np2s(nil, _); }
// The verb part of a clause with an object: 買 書.
inline Term<Synt> with_object(const Term<Text>& head, const Term<Synt>& object = _) {
    return phrase(vp1(_, verbs(_, head), object, _), _);
}
// The verb part of a clause without an object: 來.
inline Term<Synt> without_object(const Term<Text>& head) { return phrase(vp0(_, verbs(_, head), _), _); }
// An object list of exactly one item.
inline Term<Synt> one_object(const Term<Synt>& item) { return np2s({item}, _); }
// A plain embedded clause as the single object.
inline Term<Synt> clause_object() { return one_object(phrase(sub_clause(plain_conj(), _, _, _, _), _)); }

// The clause's verb part as an attribute noun phrase: "the method for solving the problem".
inline Term<Synt> participle_attribute(const Term<Text>& opening, const Term<Synt>& verb_part,
                                       const Term<Text>& closing) {
    return adj_phrase(preposition(opening),
                      one_np(participle_np(verb_part, function("Preposition Object"))),
                      preposition(closing));
}
// The clause with a relative word, an inner target and an outer target.
inline Term<Synt> relative_form(const Term<Text>& conj, const Term<Synt>& inner, const Term<Synt>& subject,
                                const Term<Synt>& verb_part, const Term<Synt>& particle,
                                const Term<Text>& outer) {
    return adj_ph(sub_clause(conjunction(conj), inner, subject, verb_part, particle), modify(outer));
}
// The clause made passive: "the goods that are sent".
inline Term<Synt> passive_form(const Term<Synt>& inner, const Term<Synt>& subject,
                               const Term<Synt>& advs_term, const Term<Synt>& verbs_term,
                               const Term<Synt>& adverbial_term, const Term<Text>& role,
                               const Term<Synt>& particle, const Term<Text>& outer) {
    return adj_ph(sub_clause(plain_conj(),
                             inner,
                             subject,
                             phrase(passive_voice(auxiliary("是"), advs_term, verbs_term, adverbial_term),
                                    function(role)),
                             particle),
                  modify(outer));
}

// Head nouns of possibility, requirement, condition and method, and the verbs of being and
// causing, as the rules name them.
inline Term<Strlist> nouns_a() {
    return {"可能性",
            "要求",
            "條件",
            "業務",
            "方法",
            "時機",
            "方式",
            "場所",
            "地方",
            "方便之處",
            "開支",
            "信息",
            "手段"};
}
inline Term<Strlist> nouns_b() {
    return {"可能性",
            "要求",
            "條件",
            "業務",
            "方法",
            "時機",
            "方式",
            "場所",
            "地方",
            "方便之處",
            "開支",
            "信息",
            "手段",
            "辦法",
            "樣本",
            "狀態",
            "階段",
            "時代"};
}
inline Term<Strlist> nouns_c() {
    return {"可能性", "要求", "條件", "業務", "方法", "時機", "方式", "場所", "地方", "方便之處", "開支",
            "信息",   "手段", "辦法", "樣本", "狀態", "階段", "時代", "建議", "工作", "緊迫性",   "複雜性"};
}
inline Term<Strlist> nouns_d() {
    return {"可能性",
            "要求",
            "條件",
            "方法",
            "時機",
            "方式",
            "場所",
            "地方",
            "方便之處",
            "開支",
            "信息",
            "手段",
            "辦法",
            "樣本",
            "狀態",
            "階段",
            "時代"};
}
inline Term<Strlist> nouns_e() {
    return {"可能性", "要求", "條件", "方法", "時機", "方式", "場所", "地方", "方便之處", "開支",
            "信息",   "手段", "辦法", "來信", "實盤", "日期", "項目", "願望", "時候",     "信"};
}
inline Term<Strlist> verbs_of_being() {
    return {"是", "為", "系", "乃", "使", "令", "讓", "有", "有助於", "令人滿意", "超過"};
}

// The word is in the list, or the noun has the letter.
inline Step listed_or_letter(const Term<Text>& noun_word, const Term<Strlist>& words, char letter) {
    return either(member_0(noun_word, words), has_noun_letter(noun_word, letter));
}

void add_relative_choice_first(Rules<adj_clause_constraint_0> rules);
void add_relative_choice_passives(Rules<adj_clause_constraint_0> rules);

}  // namespace talmo::parser::bCEP4
