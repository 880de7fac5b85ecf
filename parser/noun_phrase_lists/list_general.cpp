// The last rules of the noun-phrase list reader, the general one among them: one noun phrase and
// what follows it. Also 不是 X 就是 Y "either X or Y" and a lone surname.
#include "parser/noun_phrase_lists/groups.h"

namespace talmo::parser::bCEP7 {

void add_list_general(Rules<nps0_0> rules) {
    auto [NPs, Head, Role, Words, Rest] = rules.arguments();
    TextVar P, H2, Key, E, K1, K2, D, J, W, S;
    SyntVar NP, X, N1, N2, M, MF;
    SyntListVar Mods;
    SenlistVar After, Before, R, R1, R2, R3, Xw, A1, Yw, Z, YZ, L;

    rules.rule("我 等 or 你 等 before a person") = {
        Words == cons(single(P), cons(single("等"), After)),
        Head == P,
        in_list(P, {"我", "你"}),
        np_0(NP, Role, H2, After, Rest),
        has_noun_letter(H2, 'u'),
        !has_noun_letter(H2, 'e'),
        NPs == np2s({bare_noun_phrase(P, Role), conjunction("and other"), NP}, function(Role)),
    };
    // Only the first reading of the words before 等地 counts.
    rules.rule("a list closed by 等地") = {
        once({
            is_noun("等地", _),
            searchkey1_0(Words, "等地", Before, Rest),
            nps0_0(X, _, "Preposition Object", Before, R1),
        }),
        R1 == nil,
        Head == "等地",
        NPs == sequence_of(noun_with({adj_phrase(preposition("such as"), X, preposition(""))}, "等地", Role),
                           Role),
    };
    rules.rule("a noun phrase before a comma and 這") = {
        once({
            is_noun("這", _),
            text_join(",", "這", Key),
            searchkeystr1_0(Words, Key, Before, After),
            np0_0(NP, Role, Head, Before, nil),
        }),
        NPs == sequence_of(NP, Role),
        Rest == plain_words({",", "這"}, After),
    };
    rules.rule("two noun phrases joined by a dash") = {
        Role == "object",
        once({
            is_noun("-", _),
            searchkeystr1_0(Words, "-", Before, After),
            np_0(N2, "object", _, After, Rest),
            np0_0(N1, "object", Head, Before, nil),
        }),
        NPs == sequence_of(phrase(phrase_list({N1, eng("-"), N2}), function("object")), "object"),
    };
    // ... 的 "九一一 事件" ...: read again without the quotation marks.
    rules.rule("a quoted event name after 的") = {
        Role == "object",
        once({
            member1_2(E, {"事件"}),
            is_noun(E, _),
            is_void("的", _),
            text_join("的", QM, K1),
            searchkey1_0(Words, K1, Xw, A1),
            text_join(E, QM, K2),
            searchkey1_0(A1, K2, Yw, Z),
            phrase_end_0(Z),
            join_lists<Sen>(Yw, cons(single(E), Z), YZ),
            join_lists<Sen>(Xw, cons(single("的"), YZ), L),
        }),
        nps0_0(NPs, Head, "object", L, Rest),
    };
    rules.rule("one noun phrase and what follows it") = {
        np0_0(NP, Role, Head, Words, R),
        nps0_c_0(Head, NPs, NP, Role, R, Rest),
    };
    rules.rule("不是 X 就是 Y") = {
        Words == cons(single("不"), cons(single("是"), After)),
        in_list(Role, {"subject", "object"}),
        is_adverb("就", _),
        np_0(N1, Role, Head, After, R1),
        get_comma_0(R1, R2),
        R2 == cons(single("就"), cons(single("是"), R3)),
        np_0(N2, Role, _, R3, Rest),
        NPs == np2s({conjunction("either"), N1, conjunction("or"), N2}, function(Role)),
    };
    rules.rule("既不是 X 也不是 Y") = {
        Words == cons(single("既"), cons(single("不"), cons(single("是"), After))),
        in_list(Role, {"subject", "object"}),
        np_0(N1, Role, Head, After, R1),
        get_comma_0(R1, R2),
        R2 == cons(single("也"), cons(single("不"), cons(single("是"), R3))),
        np_0(N2, Role, _, R3, Rest),
        NPs == np2s({conjunction("neither"), N1, conjunction("nor"), N2}, function(Role)),
    };
    // 是 他 的 家 最 遠: the adverb and the adjective become the first attribute.
    rules.rule("是, a noun phrase, an adverb and an adjective") = {
        Role == "subject",
        Words == cons(single("是"), After),
        np_0(NP, "subject", Head, After, R1),
        get_de_0(R1, R2),
        NP == phrase(noun_phrase(adjs(Mods, MF), noun(Head)), function("subject")),
        adverb_0(D, R2, R3),
        has_letter("adverb", D, 'c'),
        adjective_0(J, R3, R),
        nps0_c_0(
            Head,
            NPs,
            phrase(noun_phrase(adjs(cons(adj_ph(advs1({adverb(D)}), adjective(J)), Mods), MF), noun(Head)),
                   function("subject")),
            "subject",
            R,
            Rest),
    };
    // 王 說 ...: the surname's English stands for the person. The parser comes back to this rule
    // for the same word many times a sentence: its facts go in once, not a copy at every try.
    rules.rule("a lone surname") = {
        Role == "subject",
        Words == cons(single(W), Rest),
        has_letter("void", W, 'N'),
        is_void(W, S),
        Head == S,
        add_last_new(is_noun(S, S)),
        add_last_new(noun_property0(S, "lunN")),
        NPs == sequence_of(bare_noun_phrase(S, "subject"), "subject"),
    };
}

void define_list_reader() {
    Rules<nps0_0> rules;
    add_list_special_forms(rules);
    add_list_clauses(rules);
    add_list_closing_words(rules);
    add_list_quotations(rules);
    add_list_subjects(rules);
    add_list_general(rules);
}

}  // namespace talmo::parser::bCEP7
