// Attributes keyed on their first words or on one key word: 走著 的 人 "walking people",
// 駐 京 記者, 我 對 他 的 印象 "my impression of him", 這樣 人 的 ...
#include "parser/noun_attributes/attribute_groups.h"

namespace talmo::parser::bCEP0 {

// Adds to ph_adjs the rules that recognise an attribute by its opening words or by a key word
// further on. Words comes in with the Role of the phrase; Attributes and Rest go out, Rest being
// the words still to be read. Several rules match only their own words, let ph_adjs or ph_adjs_c_0
// read what follows, and put their attribute in front of that result, so the list keeps the order
// of the Chinese. The rules write no dictionary facts themselves, but depend on the feature
// letters and English recorded for each word.
void add_word_patterns(Rules<ph_adjs> rules) {
    auto [Attributes, Role, Words, Rest] = rules.arguments();
    TextVar X, Y, V, D, A, E, K, N, P, W, Q, T;
    SyntVar G, S;
    SyntListVar More, M, Tail;
    SenlistVar After, FromY, Before, R, R1, R2;

    // Only X is used up here. The recursive call starts at FromY, so Y and its 的 are still there
    // to be read as the next attribute, and X stands before it in the list.
    rules.rule("a time adjective before a noun of R and 的") = {
        Words == cons(single(X), FromY),
        FromY == cons(single(Y), cons(single("的"), _)),
        once({
            in_list(Role, {"subject", "object", "pd_object"}),
            has_noun_letter(X, 'a'),
        }),
        is_adjective(X, _),
        has_noun_letter(Y, 'R'),
        ph_adjs(More, Role, FromY, Rest),
        Attributes == cons(plain_adjective(X), More),
    };
    // In 走 著 的 人 the first three words are used up: V is 走, and reading goes on at 人. 著 has to be
    // a word of its own, since the match is on whole words.
    rules.rule("a verb with 著 and 的 as a participle") = {
        Words == cons(single(V), cons(single("著"), cons(single("的"), After))),
        is_verb(V, _),
        ph_adjs_c_0(More, Role, After, Rest),
        Attributes == cons(adj_ph(present_participle(V), function(Role)), More),
    };
    // 中國 駐 美 大使 "the Chinese ambassador to the US".
    rules.rule("an attribute of place with 駐") = {
        Words == cons(single(X), cons(single("駐"), cons(single(Y), After))),
        once({
            has_noun_letter(X, 'M'),
            has_noun_letter(Y, 'm'),
        }),
        ph_adjs_c_0(More, Role, After, Rest),
        Attributes ==
            cons(adj_phrase(preposition("駐"), preposition_objects({object_phrase(nil, Y)}), preposition("")),
                 cons(adj_ph(preposition_objects({object_phrase(nil, X)}), preposition("的")), More)),
    };
    // The commit makes this answer final: no later rule may take the person as an attribute of
    // something after 會. All the words go back, the person included.
    rules.rule("a person before 會") = {
        Words == cons(single(X), cons(single("會"), _)),
        has_noun_letter(X, 'u'),
        commit,
        Attributes == nil,
        Rest == Words,
    };
    // The test is on the English, not the Chinese: text_int needs E to read as a whole number, so
    // an adjective given as "20" passes and one given as "twenty" does not. The adverb is stored
    // inside the adjective's phrase and modifies the number alone.
    rules.rule("an adverb and a numeral adjective") = {
        Words == cons(single(D), cons(single(A), After)),
        !change_adj(A, _),
        is_adverb(D, _),
        !has_letter("adverb", D, 'K'),
        is_adjective(A, E),
        text_int(E, _),
        ph_adjs(More, Role, After, Rest),
        Attributes == cons(adj_ph(advs1({adverb(D)}), adjective(A)), More),
    };
    // 桌子 上 的 書: "the book on the table".
    rules.rule("a noun phrase closed by 上 or 中") = {
        once({
            member1_2(K, {"上", "中"}),
            is_preposition(K, _),
            searchkeystr1_0(Words, K, Before, After),
            no_verb_cons(After),
            noun_or_adj_0(After),
            one_adjs_0(M, Before, R1),
            noun_0(N, R1, nil),
        }),
        ph_adjs(More, Role, After, Rest),
        Attributes == cons(adj_ph(preposition_objects({object_phrase(M, N)}), preposition(K)), More),
    };
    // A is already bound, so text_join only tests its ending: 三位 passes with 三 as the unused first
    // part. The once keeps a word with several English adjectives from repeating the whole reading
    // after it.
    rules.rule("an adjective ending in 位") = {
        Words == cons(single(A), After),
        once({
            is_adjective(A, _),
            text_join(_, "位", A),
        }),
        ph_adjs(More, Role, After, Rest),
        Attributes == cons(plain_adjective(A), More),
    };
    // 我 對 他 的 印象 "my impression of him".
    rules.rule("a pronoun before 對 ... 的 印象") = {
        Words == cons(single(P), cons(single("對"), After)),
        in_list(P, {"我", "你", "他", "她", "我們", "你們", "他們", "她們"}),
        once({
            member1_2(K, {"印象"}),
            is_noun(K, _),
            searchkeystr_0(After, K, Before, Rest),
            Rest == cons(single("印象"), R2),
            check_end_0(Role, R2),
        }),
        once({
            phrase_nps_0(G, _, "Preposition Object", Before, R1),
            get_de_0(R1, nil),
        }),
        Attributes == item_list({plain_adjective(P), adj_ph(G, preposition("的"))}),
    };
    // In 我 在 學校 的 朋友 the search cuts at 的: Before is 學校 and R2 is 朋友. The noun phrase and
    // handle_prep_0 together must use up Before, with Q taking the closing part of the
    // preposition. noun_0 only looks ahead: a noun without the letter m must follow the
    // attributes, and it stays in Rest for the caller.
    rules.rule("a pronoun before 在 or 對 ... 的") = {
        Words == cons(single(P), cons(single(W), After)),
        in_list(P, {"我", "你", "他", "她", "它", "我們", "你們", "他們", "她們", "它們"}),
        in_list(W, {"在", "對"}),
        once({
            searchkeystr1_0(After, "的", Before, R2),
            simple_np_0(S, _, "Preposition Object", Before, R1),
            handle_prep_0("adj", W, Q, R1, nil),
        }),
        once({ph_adjs_c_0(Tail, Role, R2, Rest)}),
        noun_0(N, Rest, _),
        !has_noun_letter(N, 'm'),
        Attributes == cons(plain_adjective(P),
                           cons(adj_phrase(preposition(W), preposition_objects({S}), preposition(Q)), Tail)),
    };
    // 這樣 goes inside the phrase of N, not beside it: in 這樣 人 的 書 it describes 人, and 書 is left to
    // be read. A noun that is also an adjective is refused here.
    rules.rule("這樣, a noun and 的") = {
        Words == cons(single("這樣"), cons(single(N), cons(single("的"), After))),
        once({
            is_noun(N, _),
            !is_adjective(N, _),
        }),
        ph_adjs(More, Role, After, Rest),
        Attributes == cons(adj_ph(preposition_objects({object_phrase({plain_adjective("這樣")}, N)}),
                                  preposition("的")),
                           More),
    };
    // Both tests are needed: adj_prior_cons looks at the words before anything is read, adj_prior
    // at the adjective actually found. A 的 after it is stepped over if there is one. The once
    // allows a single choice of adjective, so if the rest cannot be read, no other is tried.
    rules.rule("an adjective that stands before others") = {
        once({
            adj_prior_cons(Words),
            adjective_0(A, Words, R),
            !has_letter("adjective", A, 'b'),
            adj_prior(A),
            get_de_0(R, R2),
        }),
        ph_adjs(More, Role, R2, Rest),
        Attributes == cons(plain_adjective(A), More),
    };
    // "綠色" 食品: the quoted word whose English a rule recorded as an adjective.
    rules.rule("a quoted word before a noun") = {
        Words == cons(single(DQ), cons(single(Q), cons(single(DQ), Rest))),
        Rest == cons(single(X), _),
        is_noun(X, _),
        format_text(T, "%s%s%s", {DQ, Q, DQ}),
        is_adjective(A, T),
        Attributes == item_list({plain_adjective(A)}),
    };
}

}  // namespace talmo::parser::bCEP0
