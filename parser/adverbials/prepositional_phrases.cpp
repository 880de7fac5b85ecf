// One prepositional or time adverbial at the head of the words: a preposition and its object, a
// frame around a noun-phrase sequence, a noun phrase closed by a postposition, and the frame
// 不用 ... 就 read as a "without" phrase.
#include "parser/adverbials/prepositional.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP6 {
namespace {

// 在 會議 時: "at the time of the meeting", the noun phrase as an attribute of 時候.
Term<Synt> time_of(const Term<Synt>& np) {
    return phrase(
        noun_phrase(adjs({adj_ph(preposition_object(np), preposition("的"))}, modify("時候")), noun("時候")),
        function("Preposition Object"));
}

void add_adv_phrase0() {
    Rules<adv_phrase0_0> rules;
    auto [AdvPhrase, Words, Rest] = rules.arguments();
    TextVar P, K, Post, Head, A, J;
    SenlistVar T, Before, After, Rest1, Rest2, W1;
    SyntVar NP, NPS, VP;

    // 對 這 個 問題 ...: the object is read as an object, the list around it is the preposition's.
    rules.rule("preposition and its object") = {
        Words == cons(single(P), T),
        member_0(P, {"作為", "因", "對", "向", "按", "由", "被"}),
        np0_0(NP, "object", Head, T, Rest),
        prep_obj_constraint_0(P, "", Head),
        prep_adj_constraint_0(P, "", Head, Rest),
        AdvPhrase == adv_p(preposition(P), preposition_object(NP), preposition("")),
    };
    // 在 老師 的 幫助 下: "with the teacher's help".
    rules.rule("在 ... 下 or 中") = {
        begins(Words, {"在"}, T),
        key_with_reading(K, {"下", "中", "內", "里"}, is_preposition),
        searchkeystr1_0(T, K, Before, After),
        nps0_0(NPS, _, "Preposition Object", Before, nil),
        AdvPhrase == adv_p(preposition("在"), NPS, preposition(K)),
        Rest == After,
    };
    rules.rule("preposition, noun phrases and closing word") = {
        preposition0_0("adv", P, Words, Rest1),
        !member_0(P, {"而不是", "近"}),
        nps0_0(NPS, Head, "Preposition Object", Rest1, Rest2),
        handle_prep_0("adv", P, Post, Rest2, Rest),
        prep_adj_constraint_0(P, Post, Head, Rest),
        prep_obj_constraint_0(P, Post, Head),
        AdvPhrase == adv_p(preposition(P), NPS, preposition(Post)),
    };
    // 在 這 段 時間 是 ...: the time is the adverbial, 是 begins what follows.
    rules.rule("在 時間 before 是") = {
        begins(Words, {"在"}, T),
        is_verb("是", _),
        searchkeystr_0(T, "是", Before, After),
        nps_0(NPS, "時間", "Preposition Object", Before, nil),
        AdvPhrase == adv_p(preposition("在"), NPS, preposition("")),
        Rest == After,
    };
    rules.rule("在 時間 before 難以") = {
        begins(Words, {"在"}, T),
        is_auxiliary("難以", _),
        searchkeystr_0(T, "難以", Before, After),
        nps_0(NPS, "時間", "Preposition Object", Before, nil),
        AdvPhrase == adv_p(preposition("在"), NPS, preposition("")),
        Rest == After,
    };
    // 你 在 家 時 做 什麼 ?: only the first split is tried. The noun 時候 goes into the facts once,
    // however often the words before it are read again.
    rules.rule("time phrase with 時 in a question") = {
        is_question(),
        once({
            is_preposition("時", _),
            rid_of_zai_0(Words, W1),
            !verb_0(_, W1, _),
            searchkeystr1_0(W1, "時", Before, After),
            np_0(NP, "Preposition Object", _, Before, nil),
        }),
        AdvPhrase ==
            adv_p(preposition("在"), np2s({time_of(NP)}, function("Preposition Object")), preposition("")),
        add_last_new(is_noun("時候", "time")),
        Rest == After,
    };
    // 三 天 後: a noun phrase closed by a postposition; only the first that reads is judged.
    rules.rule("noun phrase and postposition") = {
        once({
            is_preposition(K, _),
            !member_0(K, {"時", "上空", "起"}),
            has_letter("preposition", K, 'd'),
            searchkeystr1_0(Words, K, Before, After),
            np_0(NP, "Preposition Object", Head, Before, nil),
        }),
        prep_obj_constraint_0("", K, Head),
        AdvPhrase == adv_p(preposition(""), preposition_object(NP), preposition(K)),
        Rest == After,
    };
    // 不必 等 他 就 走: "without waiting for him".
    rules.rule("不用 ... 就") = {
        once({
            auxiliary_0(A, Words, Rest1),
            member_0(A, {"不用", "不必"}),
            key_with_reading(J, {"就", "便"}, is_adverb),
            searchkeystr1_0(Rest1, J, Before, After),
            vp_0(VP, "", _, "predicator", Before, nil),
        }),
        AdvPhrase == adv_p(preposition("without"),
                           preposition_object(participle_np(VP, function("Preposition Object"))),
                           preposition("")),
        Rest == After,
    };
}

}  // namespace

void define_prepositional_phrases() { add_adv_phrase0(); }

}  // namespace talmo::parser::bCEP6
