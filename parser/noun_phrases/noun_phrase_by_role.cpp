// One noun phrase of the full analysis in the role its caller asks for: a few fixed
// constructions keyed on the role and on particular words, then modifiers and a head noun.
#include "parser/noun_phrases/modifier_items.h"
#include "parser/recognisers/recognisers.h"

namespace talmo::parser::bCEP4 {
namespace {

// A pronoun with no modifiers, in Role.
Term<Synt> pronoun_node(const Term<Text>& pronoun, const Term<Text>& role) {
    return phrase(noun_phrase(adjs(nil, modify(pronoun)), noun(pronoun)), function(role));
}

// The noun phrase of one person in front of a quoted name: 王 博士 in 王 博士 "紅樓夢" 的 研究.
Term<Synt> person_attribute(const Term<Text>& person, const Term<Text>& title_english) {
    return adj_ph(
        preposition_object(phrase(
            noun_phrase(adjs({adj_ph(advs1(nil), adjective(title_english))}, modify(person)), noun(person)),
            function("Preposition Object"))),
        preposition("的"));
}

// The quoted noun itself as an attribute.
Term<Synt> quoted_attribute(const Term<Text>& quoted) {
    return adj_ph(preposition_object(bare_noun_phrase(quoted, "Preposition Object")), preposition("的"));
}

void add_np() {
    Rules<np_0> rules;
    auto [NP, Role, Head, Words, Rest] = rules.arguments();
    TextVar H, D, U, K, X, Y, Z, E, N, P, W1;
    SenlistVar B, A, R, R1, R2, R3, After, Before, Quoted, Person;
    SyntVar NP1, VP, Adjs, Plain;
    SyntListVar Mods;

    // 他 的 《 戰爭 與 和平 》: "his < war and peace >", 魯迅 的 《 狂人日記 》 "Lu Xun's < madman diary >".
    rules.rule("an owner owning a title") = {mentions_0(Words, "<"),
                                             owned_title_0(NP, Role, Head, Words, Rest, "any")};
    // Items of a list and its first phrase alike are read as a title here.
    rules.rule("title of several words") = {title_of_several_words(NP, Role, Head, Words, Rest, true)};
    rules.rule("title of several words, headed by no noun") = {
        title_of_several_words(NP, Role, Head, Words, Rest, false)};
    rules.rule("title read phrase by phrase") = {title_read_phrase_by_phrase(NP, Role, Head, Words, Rest)};
    rules.rule("no other reading of a title") = {opens_with_title_of_several_words(Words, Role), refuse()};
    // 學生 每人 一本 書: "each of the students" as the indirect object.
    rules.rule("每人 after a noun phrase") = {
        Role == "indirect object",
        is_noun("每人", _),
        !begins(Words, {"他們"}, _),
        !begins(Words, {"她們"}, _),
        !begins(Words, {"我們"}, _),
        !begins(Words, {"你們"}, _),
        searchkeystr1_0(Words, "每人", B, Rest),
        np_0(NP1, "Preposition Object", _, B, nil),
        NP ==
            phrase(noun_phrase(adjs({adj_phrase(preposition(""), preposition_object(NP1), preposition("的"))},
                                    modify("每人")),
                               noun("每人")),
                   function("indirect object")),
        Head == "每人",
    };
    rules.rule("pronoun as indirect object") = {
        Role == "indirect object",
        Words == cons(single(W1), Rest),
        member_0(W1, personal_pronouns()),
        NP == pronoun_node(W1, "indirect object"),
        Head == W1,
    };
    // 作 ... 的: the subject between the two words, first reading only.
    rules.rule("subject between 作 and 的") = {
        Role == "subject",
        begins(Words, {"作"}, After),
        once({
            searchkey1_0(After, "的", B, Rest),
            np_0(NP, "subject", H, B, nil),
        }),
        H != "所需",
        Head == H,
    };
    // 他 來 的 那天: "the day when he came". The head 天 is taken out of the word 那天, so the
    // sentence may hold no 天 of its own to give its English: the rule records it, or the
    // character itself would stand in the English.
    rules.rule("verb phrase before 那天") = {
        !ph_parsing_flag(),
        member1_2(D, {"那", "這"}),
        member1_2(U, {"天", "月", "年"}),
        text_join(D, U, K),
        searchkeystr1_0(Words, K, B, Rest),
        verb_0(_, B, _),
        once({vp_0(VP, "", _, "cls_predicator", B, nil)}),
        table_value(U, {{"天", "day"}, {"月", "month"}, {"年", "year"}}, E),
        record_once(is_noun(U, E)),
        NP == phrase(noun_phrase(adjs({adj_ph(np2s({participle_np(VP, function("Preposition Object"))},
                                                   function("Preposition Object")),
                                              preposition("的"))},
                                      modify("Noun")),
                                 noun(U)),
                     function(Role)),
        Head == K,
    };
    // 對 王 博士 "紅樓夢" 的 研究: a person with a title, a quoted noun, 的 and the head.
    rules.rule("person with an adjective title, a quoted noun and 的") = {
        Role == "Preposition Object",
        searchkeystr1_0(Words, "的", B, A),
        searchkeystr_0(B, "\"", Person, Quoted),
        Quoted == plain_words({"\"", X, "\""}, nil),
        is_noun(X, _),
        Person == plain_words({Y, Z}, nil),
        has_noun_letter(Y, 'u'),
        is_adjective(Z, E),
        has_noun_letter(Z, 'o'),
        adjs_c_0(Mods, A, R1),
        noun_0(Head, R1, Rest),
        noun_0(N, Quoted, nil),
        NP ==
            phrase(noun_phrase(adjs(list({person_attribute(Y, E), quoted_attribute(N)}, Mods), modify(Head)),
                               noun(Head)),
                   function("Preposition Object")),
    };
    rules.rule("name with a title noun, a quoted noun and 的") = {
        Role == "Preposition Object",
        searchkeystr1_0(Words, "的", B, A),
        searchkeystr_0(B, "\"", Person, Quoted),
        Quoted == plain_words({"\"", X, "\""}, nil),
        is_noun(X, _),
        Person == cons(single(Y), _),
        has_letter("void", Y, 'N'),
        noun_0(P, Person, R3),
        R3 == plain_words({Z}, nil),
        is_noun(Z, E),
        has_noun_letter(Z, 'o'),
        adjs_c_0(Mods, A, R1),
        noun_0(Head, R1, Rest),
        noun_0(N, Quoted, nil),
        NP ==
            phrase(noun_phrase(adjs(list({person_attribute(P, E), quoted_attribute(N)}, Mods), modify(Head)),
                               noun(Head)),
                   function("Preposition Object")),
    };
    // 你們 兩位 好: "hello, you two"; the count of persons is dropped.
    rules.rule("pronoun before a count of persons") = {
        Role == "subject",
        Words == cons(single(W1), cons(single(Y), Rest)),
        member_0(W1, personal_pronouns()),
        is_adjective(Y, _),
        text_join(_, "位", Y),
        NP == pronoun_node(W1, "subject"),
        Head == W1,
    };
    rules.rule("subject: modifiers, head, post-posed quantity and apposition") = {
        Role == "subject",
        adjs_0(Mods, "subject", Words, R1),
        noun_0(Head, R1, R2),
        adjs_noun_constraint_0(Mods, Head),
        handle_one_of_0(Adjs, adjs(Mods, modify(Head)), Head, R2, R3),
        Plain == phrase(noun_phrase(Adjs, noun(Head)), function("subject")),
        handle_appositive_0(NP, Plain, "subject", R3, Rest),
    };
    rules.rule("any other role: modifiers and head") = {
        Role != "subject",
        adjs_0(Mods, Role, Words, R1),
        noun_0(Head, R1, Rest),
        adjs_noun_constraint_0(Mods, Head),
        NP == phrase(noun_phrase(adjs(Mods, modify(Head)), noun(Head)), function(Role)),
    };
}

}  // namespace

void define_noun_phrase_by_role() { add_np(); }

}  // namespace talmo::parser::bCEP4
