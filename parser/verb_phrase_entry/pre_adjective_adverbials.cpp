// The words between a subject and its predicate adjective, as adverbial items: degree and
// negation, places, comparisons, topics, reasons, and the 比 … V 的 那樣 frame.
#include "parser/verb_phrase_entry/verb_phrase_entry.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP5 {
namespace {

// A list of adverbial items.
Term<SyntList> items(std::initializer_list<Term<Synt>> elements) { return elements; }

// Apart from the 以 rule, each rule splits Words into the items Advs and the tail Rest, where the
// adjective reader takes over. A call such as adjective_0(_, Rest, _) only looks ahead: it tests
// that an adjective follows, and its results are thrown away. The rules for 不 太 stand before the
// plain 不 rule, which would otherwise get the first chance and could leave 太 in Rest.
void add_one_pre_adv() {
    Rules<one_pre_adv> rules;
    auto [Advs, Words, Rest] = rules.arguments();
    TextVar K, W1, W3, Adj, Suf, A, N, P, X, C, V, Head;
    SenlistVar R1, R2, R3, R4, R5, R6, T, T3, Before, After;
    SyntListVar Front, More;
    SyntVar NP, NP1, NP2, VP, Verbs, AdvTerm;

    // 以 begins a 以 … 為 frame, never adverbials before an adjective.
    rules.rule("以") = {begins(Words, {"以"}, _), refuse()};
    // 在 學校 中 很 好: "is good at school".
    rules.rule("adverbs and a place") = {
        get_adverbs0_0(Front, Words, R1),
        member1_2(K, {"中", "上", "內"}),
        searchkeystr1_0(R1, K, Before, Rest),
        np_0(NP, "Preposition Object", _, Before, nil),
        append(Front, {framed("", preposition_object(NP), K)}, Advs),
    };
    // 很 is dropped and just W1 and 不 become items: 今天 很 不 冷 gives 今天 and 不, with Rest 冷.
    rules.rule("X 很 不") = {
        Words == cons(single(W1), cons(single("很"), cons(single("不"), Rest))),
        Advs == items({adverb(W1), adverb("不")}),
        adjective_0(_, Rest, _),
    };
    // 不 stays for the adjective reader: 今天 不 冷.
    rules.rule("words before 不 and an adjective") = {
        is_adverb("不", _),
        searchkey1_0(Words, "不", Before, After),
        adjective_0(_, After, _),
        one_pre_adv(Advs, Before, nil),
        Rest == cons(single("不"), After),
    };
    // 太 is consumed without an item of its own. This must come before the next rule, which would
    // add "seemingly" beside 似乎 wherever 似乎 is listed as an adverb.
    rules.rule("似乎 不 太") = {
        Words == cons(single("似乎"), cons(single("不"), cons(single("太"), Rest))),
        adjective_0(Adj, Rest, R1),
        phrase_end_0(R1),
        Advs == items({adverb("似乎"), adverb("不")}),
        !has_letter("adjective", Adj, 'b'),
    };
    // "seemingly" takes the place of 太: 今天 不 太 冷 gives 今天, 不 and "seemingly", with Rest 冷. The
    // adjective has to close the phrase, so one with more words after it is not taken here.
    rules.rule("an adverb, 不 太") = {
        Words == cons(single(W1), cons(single("不"), cons(single("太"), Rest))),
        is_adverb(W1, _),
        Advs == items({adverb(W1), adverb("不"), adverb("seemingly")}),
        adjective_0(Adj, Rest, R1),
        phrase_end_0(R1),
        !has_letter("adjective", Adj, 'b'),
    };
    // 不 太 好: "is not so good".
    rules.rule("不 太") = {
        Words == cons(single("不"), cons(single("太"), Rest)),
        adjective_0(Adj, Rest, R1),
        phrase_end_0(R1),
        Advs == items({adverb("不"), adverb("seemingly")}),
        !has_letter("adjective", Adj, 'b'),
    };
    // No phrase end is asked for, so words may follow the adjective. 不 moves into Advs here, while
    // in the earlier rule for words before 不 it stays at the head of Rest.
    rules.rule("不 and an adjective") = {
        Words == cons(single("不"), Rest),
        adjective_0(_, Rest, _),
        Advs == items({adverb("不")}),
    };
    // 在 北京 比 上海 熱: "is hotter in Beijing than in Shanghai".
    rules.rule("在 X 比 Y") = {
        Words == cons(single("在"), T),
        member1_2(K, {"比"}),
        is_preposition(K, _),
        searchkeystr1_0(T, K, Before, After),
        np_0(NP1, "Preposition Object", _, Before, R1),
        preposition0_0("suf", Suf, R1, nil),
        np_0(NP2, "Preposition Object", _, After, R3),
        get_adverbs0_0(More, R3, Rest),
        Advs == cons(framed("在", preposition_object(NP1), Suf),
                     cons(prep_item(K, preposition_object(NP2)), More)),
    };
    // In 也 在 學校 中 很 好, Front holds 也, Before is 學校 and Rest is 很 好. The nil tail of np_0 forces
    // one noun phrase to fill the whole span between 在 and K. A preposition right after K refuses
    // the rule.
    rules.rule("adverbs, 在 and a place") = {
        get_adverbs0_0(Front, Words, R1),
        R1 == cons(single("在"), T),
        member1_2(K, {"中", "上", "內"}),
        searchkeystr1_0(T, K, Before, Rest),
        !preposition_0(_, Rest, _),
        np_0(NP, "Preposition Object", _, Before, nil),
        append(Front, {framed("在", preposition_object(NP), K)}, Advs),
    };
    // 對 他 來說 很 難: "for him it is hard".
    rules.rule("對 X 來說") = {
        is_preposition("來說", _),
        get_comma_0(Words, R1),
        R1 == cons(single("對"), T),
        searchkeystr1_0(T, "來說", Before, Rest),
        np_0(NP, "Preposition Object", _, Before, nil),
        Advs == items({prep_item("對", preposition_object(NP))}),
    };
    // This serves sentences without 來說. There is no closing word to search for, so np_0 itself
    // decides where the topic ends: 對 他 很 難 leaves 很 難 in Rest.
    rules.rule("對 X") = {
        get_comma_0(Words, R1),
        R1 == cons(single("對"), T),
        np_0(NP, "Preposition Object", _, T, Rest),
        Advs == items({prep_item("對", preposition_object(NP))}),
    };
    // 好 好 看: the doubled adverb is left to the adjective reader.
    rules.rule("a doubled adverb before an adjective") = {
        Words == cons(single(W1), Rest),
        Rest == cons(single(W1), cons(single(W3), T3)),
        Advs == nil,
        is_adverb(W1, _),
        is_adjective(W3, _),
        phrase_end_0(T3),
    };
    // Both readers serve as tests only. Rest is still the whole of Words, so the adverb is not
    // lost: the adjective reader meets 很 好 complete.
    rules.rule("an adverb read with the adjective") = {
        adverb_0(_, Words, R1),
        adjective_0(_, R1, _),
        Advs == nil,
        Rest == Words,
    };
    // Success with an empty Advs tells the caller that there are no adverbials, which differs from
    // failing. 不當 is kept out by name and goes on to the later rules.
    rules.rule("an adjective alone") = {
        Words == cons(single(W1), T),
        W1 != "不當",
        phrase_end_0(T),
        is_adjective(W1, _),
        Advs == nil,
        Rest == Words,
    };
    // In 對 他 比對 我 好, Before is 他, After is 我 好 and Rest is 好. Whatever follows the first noun
    // phrases must be used up by rid_of_yao, or the rule fails. The first 對 is given as the
    // literal "to", while 比對 keeps its own word.
    rules.rule("對 X 比對 Y") = {
        Words == cons(single("對"), T),
        is_preposition("比對", _),
        searchkeystr1_0(T, "比對", Before, After),
        nps_0(NP1, _, "Preposition Object", Before, R1),
        rid_of_yao(R1, nil),
        nps_0(NP2, _, "Preposition Object", After, Rest),
        Advs == items({prep_item("to", NP1), prep_item("比對", NP2)}),
    };
    // 和 他 一樣 高: "as tall as he".
    rules.rule("和 X 一樣") = {
        Words == cons(single(W1), T),
        member_0(W1, {"和", "與", "同"}),
        member1_2(K, {"一樣", "同樣"}),
        is_adjective(K, _),
        searchkeystr1_0(T, K, Before, Rest),
        nps_0(NP, _, "Preposition Object", Before, nil),
        commit,
        Advs == items({prep_item("as", NP)}),
    };
    // Nothing is asked of Rest, unlike in the rules above that look ahead for an adjective. Those
    // come first so that the stricter readings are tried before this one.
    rules.rule("an adverb and 不") = {
        Words == cons(single(W1), cons(single("不"), Rest)),
        is_adverb(W1, _),
        Advs == items({adverb(W1), adverb("不")}),
    };
    // Both words are kept as items: 不 很 好 gives 不 and 很, with Rest 好.
    rules.rule("不 and an adverb") = {
        Words == cons(single("不"), T),
        adverb_0(A, T, Rest),
        Advs == items({adverb("不"), adverb(A)}),
    };
    // 不光 is matched as one word, so the patterns that want 不 standing alone do not fit it.
    rules.rule("不光") = {Words == cons(single("不光"), Rest), Advs == items({adverb("不光")})};
    // 比 他 高: "taller than he".
    rules.rule("比 noun phrases") = {
        Words == cons(single(W1), T),
        member_0(W1, {"要比", "比", "總比"}),
        nps0_0(NP, _, "Preposition Object", T, Rest),
        Advs == items({prep_item(W1, NP)}),
    };
    // The noun phrase reading above is tried first; this one lets a verb phrase stand as the thing
    // compared, as in 比 走路 快, "faster than walking".
    rules.rule("比 a verb phrase") = {
        Words == cons(single(W1), T),
        member_0(W1, {"要比", "比", "總比"}),
        participle_nps_0(NP, "Preposition Object", T, Rest),
        Advs == items({prep_item(W1, NP)}),
    };
    // 因 未 被 通知 而 遲到: "late because not informed".
    rules.rule("因 未 被 V 而") = {
        Words == cons(single("因"), cons(single("未"), cons(single("被"), T))),
        verb_0(V, T, R1),
        R1 == cons(single("而"), Rest),
        Advs ==
            items({adv_clause(
                conjunction("因"),
                adverbial(nil),
                no_subject(),
                phrase(passive_voice(auxiliary("not been"), advs(nil), verbs({verb(V)}, V), adverbial(nil)),
                       function("adverbial")),
                preposition(""))}),
    };
    // The clause has no subject, so the verb must come directly after W1. In 因為 生病 而 遲到, V is 生病,
    // get_VP_rest_0 has to stop exactly at 而, and Rest is 遲到.
    rules.rule("因為 a verb phrase 而") = {
        Words == cons(single(W1), T),
        member_0(W1, {"因", "因為", "由於"}),
        verb_0(V, T, R1),
        get_VP_rest_0(VP, advs(nil), verbs({verb(V)}, V), V, "", "predicator", R1, R2),
        R2 == cons(single("而"), Rest),
        Advs == items({adv_clause(conjunction(W1), adverbial(nil), no_subject(), VP, preposition(""))}),
    };
    // Here the clause brings its own subject. 由於 他 生病 而 難過 is cut at 而, then 他 is read as NP and
    // 生病 as VP, and the nil tail means that nothing before 而 may be left over. Head is passed on
    // so that the verb phrase is read against its subject. adv_VP_0 is entered on the shorter list
    // Before.
    rules.rule("由於 a clause 而") = {
        Words == cons(single(W1), T),
        member_0(W1, {"由於", "隨著", "因", "因為"}),
        is_conj("而", _),
        searchkeystr1_0(T, "而", Before, Rest),
        nps_0(NP, Head, "subject", Before, R1),
        adv_VP_0(VP, Head, _, "predicator", R1, nil),
        Advs == items({adv_clause(conjunction(W1), adverbial(nil), NP, VP, preposition(""))}),
    };
    // The second reader moves past an adverb without handing it on, so Advs holds the single item
    // AdvTerm.
    rules.rule("an optional adverbial") = {
        null_or_advs_0(AdvTerm, Words, R1),
        null_or_adverb_0(_, R1, Rest),
        Advs == items({AdvTerm}),
    };
    // 比 小 的 好: "better than the small one".
    rules.rule("比 an adjective") = {
        Words == cons(single(W1), cons(single(W3), Rest)),
        member_0(W1, {"比", "較", "較之", "要比"}),
        is_adjective(W3, _),
        Advs ==
            items({prep_item(
                W1,
                np2s({phrase(noun_phrase(adjs({adj_ph(advs1(nil), adjective(W3))}, modify("Noun")), noun("")),
                             function("Preposition Object"))},
                     function("Preposition Object")))}),
    };
    // 不 像 他 想 的 那樣 簡單: "not as simple as he thought".
    rules.rule("比 … V 的 那樣") = {
        rid_of_word_0(Words, R1),
        not_adverb(N, R1, R2),
        rid_of_shi_0(R2, R3),
        null_or_prep(P, R3, R4),
        null_or_NPS_0(NP, _, "subject", R4, R5),
        get_verbs0_0(Verbs, V, R5, R6),
        V != "關係",
        R6 == cons(single("的"), Rest),
        handle_word_0(X, Rest, _),
        X != "遠",
        pre_adv_cond(Rest),
        form_conj(P, C),
        Advs == items({adverb(N),
                       adv_clause(conjunction(C),
                                  adverbial(nil),
                                  NP,
                                  phrase(vp0(advs(nil), Verbs, adverbial(nil)), function("predicator")),
                                  preposition(""))}),
    };
}

// Turns the preposition found by null_or_prep into the conjunction of the 那樣 clause, so 比 becomes
// " than what" and a missing one " as". The last rule has no test of its own; without the commits
// above it, a retry could also return 比 itself as the conjunction.
void add_form_conj() {
    Rules<form_conj> rules;
    auto [Prep, Conj] = rules.arguments();
    rules.rule("比 or 較") = {member_0(Prep, {"比", "較"}), commit, Conj == " than what"};
    rules.rule("no preposition") = {Prep == "", commit, Conj == " as"};
    rules.rule("象 or 像") = {Conj == Prep};
}

}  // namespace

// Both calls are needed: the last rule of one_pre_adv asks form_conj for its conjunction.
void define_pre_adjective_adverbials() {
    add_one_pre_adv();
    add_form_conj();
}

}  // namespace talmo::parser::bCEP5
