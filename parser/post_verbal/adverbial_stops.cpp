// The first rules of the adverbial after a verb phrase: words that refuse it, words that start a
// new clause (the caller ends the verb phrase there), a comparison joined by a comma, and the
// directional complements.
#include "parser/post_verbal/post_verbal.h"

namespace talmo::parser::bCEP5 {
namespace {

// The directional complements.
Term<Strlist> directions() { return {"進去", "進來", "出去", "出來", "上去", "上來", "下去", "下來"}; }

void add_refusals(Rules<vp1_adverbialz_0> rules) {
    auto [Adverbial, Role, Verbs, Verb, Words, Rest] = rules.arguments();
    TextVar W1, W2, W3, K, A, H;
    SenlistVar R, Before, After, R1, R2;
    SyntVar NP;

    rules.rule("no words") = {
        Words == nil,
        commit,
        Adverbial == adverbial(nil),
        Rest == nil,
    };
    // 計劃 with what follows read as one object noun phrase belongs to the verb, not here.
    rules.rule("計劃 as an object") = {
        Words == cons(single("計劃"), _),
        np_0(_, "object", _, Words, R),
        phrase_end_0(R),
        refuse(),
    };
    rules.rule("verbs of estimating") = {
        Words == cons(single(W1), _),
        member_0(W1, {"估計", "預計", "預料", "預期"}),
        refuse(),
    };
    // 他 說 了 , 但是 和 他的 不一樣: ", but it is different comparing with his".
    rules.rule("comma, 但 ... 和 ... 不同") = {
        Role == "predicator",
        Words == list({single(","), single(W2), single(W3)}, After),
        After == cons(single(_), _),
        once({
            member_0(W2, {"但", "但是"}),
            member_0(W3, {"和", "與"}),
            member1_2(K, {"不同", "相同", "不一樣", "一樣"}),
            is_adjective(K, _),
            searchkeystr1_0(After, K, Before, Rest),
            phrase_end_0(Rest),
        }),
        once({
            phrase_np_0(NP, _, "Preposition Object", Before, R1),
            get_adverb_0(A, R1, R2),
            R2 == nil,
        }),
        Adverbial ==
            adverbial(
                {comma(","),
                 item_of(adv_clause(conjunction(W2),
                                    adverbial(nil),
                                    np2s({phrase(noun_phrase(adjs(nil, modify("it")), noun("it")),
                                                 function("cls_subject"))},
                                         function("cls_subject")),
                                    phrase(vp_pd(advs({prep_item("comparing with", preposition_object(NP))}),
                                                 plain_verb_group("是"),
                                                 {predicative(adjs({adj_ph(advs1({adverb(A)}), adjective(K))},
                                                                   modify("Subject")))},
                                                 adverbial(nil)),
                                           function("predicator")),
                                    preposition("")),
                         Verb)}),
    };
}

void add_clause_stops(Rules<vp1_adverbialz_0> rules) {
    auto [Adverbial, Role, Verbs, Verb, Words, Rest] = rules.arguments();
    TextVar W1, W2, A, V;
    SenlistVar After, R, R1, R2;
    SyntVar VP;

    rules.rule("comma and 但") = {
        begins(Words, {",", "但"}, _),
        commit,
        Adverbial == adverbial(nil),
        Rest == Words,
    };
    rules.rule("注意, 希望") = {
        begins(Words, {",", "希望"}, _),
        Verb == "注意",
        Adverbial == adverbial(nil),
        Rest == Words,
    };
    // 也 去 了 starts a clause of its own.
    rules.rule("也, a verb and 了") = {
        begins(Words, {"也", W2, "了"}, _),
        is_verb(W2, _),
        Adverbial == adverbial(nil),
        Rest == Words,
    };
    // 他 借 了 一 本 書 , 來 學習 中文: "..., to study Chinese".
    rules.rule("comma, 來 and a verb phrase of purpose") = {
        begins(Words, {",", "來"}, After),
        vp_begin(After),
        adv_VP_0(VP, "", _, "predicator", After, Rest),
        Adverbial ==
            adverbial({comma(","), item_of(infinitive(conjunction(""), vp2s({VP}, "adv_predicator")), Verb)}),
    };
    // 他 來 了 , 又 走 了: the adverb opens a new verb phrase.
    rules.rule("comma, an adverb and a verb phrase") = {
        Words == cons(single(","), After),
        adverb_0(A, After, R1),
        !member_0(A, {"一邊", "而", "大大"}),
        get_de1_0(R1, R2),
        vp_begin(R2),
        commit,
        Adverbial == adverbial(nil),
        Rest == Words,
    };
    rules.rule("化 at a phrase end") = {
        Words == cons(single("化"), R),
        phrase_end_0(R),
        Adverbial == adverbial(nil),
        Rest == R,
    };
    rules.rule("卻 and a verb") = {
        Words == cons(single("卻"), After),
        verb_0(_, After, _),
        commit,
        Adverbial == adverbial(nil),
        Rest == Words,
    };
    // 每次, 這次, 下次 before a verb begin the next clause.
    rules.rule("an adverb in 次 before a verb") = {
        Words == cons(single(W1), After),
        is_adverb(W1, _),
        text_join(_, "次", W1),
        aux_or_verb_0(After),
        Adverbial == adverbial(nil),
        Rest == Words,
    };
    rules.rule("什麼時候") = {
        Words == cons(single("什麼時候"), _),
        refuse(),
    };
    // 像 他 父親 一樣: the 一樣 closes 像 and adds nothing.
    rules.rule("像 ... 一樣") = {
        Verb == "像",
        Words == cons(single(W1), R),
        member_0(W1, {"一樣", "那樣"}),
        phrase_end_0(R),
        Adverbial == adverbial(nil),
        Rest == R,
    };
    rules.rule("after 謝謝") = {
        Verb == "謝謝",
        commit,
        Adverbial == adverbial(nil),
        Rest == Words,
    };
    rules.rule("comma and 給") = {
        begins(Words, {",", "給"}, _),
        commit,
        Adverbial == adverbial(nil),
        Rest == Words,
    };
    rules.rule("才 行") = {
        begins(Words, {"才", "行"}, R),
        Adverbial == adverbial(nil),
        Rest == R,
    };
    // 瞭解 得 很 清楚: the degree adverb and adjective are read by the caller.
    rules.rule("瞭解 and a degree adjective") = {
        Verb == "瞭解",
        Words == list({single(W1), single(W2)}, R),
        member_0(W1, {"很", "非常", "十分"}),
        is_adjective(W2, _),
        !has_letter("adjective", W2, 'b'),
        phrase_end_0(R),
        Adverbial == adverbial(nil),
        Rest == Words,
    };
    rules.rule("非要 ... 不可") = {
        Verb == "非要",
        begins(Words, {"不可"}, R),
        Adverbial == adverbial(nil),
        Rest == R,
    };
    rules.rule("這兒 dropped") = {
        Role == "predicator",
        begins(Words, {"這兒"}, After),
        adverbialz_0(Adverbial, "predicator", Verb, After, Rest),
    };
    // 他 回 去 了: "he went back".
    rules.rule("去 at the end") = {
        begins(Words, {"去"}, After),
        rid_of_liao_0(After, Rest),
        phrase_end_0(Rest),
        commit,
        Adverbial == adverbial(nil),
    };
}

void add_connective_stops(Rules<vp1_adverbialz_0> rules) {
    auto [Adverbial, Role, Verbs, Verb, Words, Rest] = rules.arguments();
    TextVar D, Particle;
    SenlistVar After, From, R1;

    rules.rule("comma, 因此 and a noun or adjective") = {
        begins(Words, {",", "因此"}, After),
        noun_or_adj_0(After),
        Adverbial == adverbial(nil),
        Rest == Words,
    };
    rules.rule("comma, 由於 ... 因此") = {
        begins(Words, {",", "由於"}, After),
        is_adverb("因此", _),
        searchkey_0(After, "因此", _, _),
        Adverbial == adverbial(nil),
        Rest == Words,
    };
    rules.rule("comma and 除了") = {
        begins(Words, {",", "除了"}, _),
        Adverbial == adverbial(nil),
        Rest == Words,
    };
    // 傳播 出去: "spread", the 出去 adds nothing.
    rules.rule("傳播 出去") = {
        begins(Words, {"出去"}, After),
        Verb == "傳播",
        rid_of_liao_0(After, Rest),
        phrase_end_0(Rest),
        commit,
        Adverbial == adverbial(nil),
    };
    // 走 了 進來: "walked in". The particle is put in front so that generation finds it first.
    rules.rule("了 and a directional complement") = {
        Words == cons(single("了"), From),
        once({
            has_letter("verb", Verb, 'I'),
            handle_word_0(D, From, R1),
            in_list(D, directions()),
        }),
        rid_of_liao_0(R1, Rest),
        phrase_end_0(Rest),
        get_a_m(D, Particle),
        add_first_new(is_adverb(D, Particle)),
        Adverbial == adverbial({item_of(adverb(D), Verb)}),
    };
    // 拿 出來 了: "took out".
    rules.rule("a directional complement") = {
        once({
            has_letter("verb", Verb, 'I'),
            handle_word_0(D, Words, R1),
            in_list(D, directions()),
        }),
        rid_of_liao_0(R1, Rest),
        phrase_end_0(Rest),
        get_a_m(D, Particle),
        add_first_new(is_adverb(D, Particle)),
        Adverbial == adverbial({item_of(adverb(D), Verb)}),
    };
}

}  // namespace

void add_adverbial_stops(Rules<vp1_adverbialz_0> rules) {
    add_refusals(rules);
    add_clause_stops(rules);
    add_connective_stops(rules);
}

}  // namespace talmo::parser::bCEP5
