// What may follow a verb that takes no object: manner and degree adverbs (跑 得 很 快), a
// prepositional phrase, 到 + a place, a purpose verb phrase, a time noun, and fixed pairs whose
// English the rules record (運轉 良好 "run well", 出去 逛街 "go out for a stroll").
#include "parser/sentences/sentences.h"
#include "parser/verb_phrase_support/verb_phrase_support.h"

namespace talmo::parser::bCEP0 {
namespace {

// Splits Words, what follows Verb, into Adverbial and the unread Rest. Rules are tried in the
// order written, so a narrow rule must stand before a broad one. A rule that reaches commit shuts
// out those below it; one without commit leaves them open as further readings.
void add_vp0_advz(Rules<vp0_advz> rules) {
    auto [Adverbial, Verb, Role, Words, Rest] = rules.arguments();
    TextVar W, W1, D, D1, D2, J, K, P, Post, Head, N, A, A1, A2, V, VHead;
    SenlistVar T, R, R1, R2, R3, R4, Before;
    SyntVar NPs, VP, Verbs;
    SyntListVar Mods;

    auto adverb_item = [&](const Term<Text>& word) { return adv(adverb(word), modify(Verb)); };
    auto prepositional = [&](const Term<Text>& opening, const Term<Synt>& object, const Term<Text>& closing) {
        return adv(adv_p(preposition(opening), object, preposition(closing)), modify(Verb));
    };
    // Both purpose rules end here. They differ in how they get the verb phrase: one reads adverb
    // and verb directly, the other first reads a prepositional phrase that belongs to the second
    // verb, not to Verb.
    auto purpose = [&](const Term<Synt>& verb_phrase) {
        return adv(infinitive(conjunction(""), vp2s({verb_phrase}, "adverbial")), modify(Verb));
    };
    // The modifiers point at the noun itself, not at Verb. The caller decides what surrounds the
    // noun: a preposition for places and for 以上, nothing for a time noun.
    auto noun_item = [&](const Term<SyntList>& mods, const Term<Text>& noun_word) {
        return phrase(noun_phrase(adjs(mods, modify(noun_word)), noun(noun_word)),
                      function("Preposition Object"));
    };

    // The word is used up but leaves no trace in the result: 起來 followed by X gives an empty
    // adverbial and Rest = X.
    rules.rule("起來 goes") = {begins(Words, {"起來"}, T), commit, Adverbial == adverbial(nil), Rest == T};
    // 在 stays in Rest for the caller. There is no commit, so the prepositional rules further down
    // may still read the same 在 as part of an adverbial.
    rules.rule("在 after a verb without the letters f and I") = {
        begins(Words, {"在"}, _),
        !replaced_by_dic_0("verb", Verb, 'f', nil),
        !replaced_by_dic_0("verb", Verb, 'I', nil),
        Adverbial == adverbial(nil),
        Rest == Words,
    };
    rules.rule("而 成 goes") = {
        begins(Words, {"而", "成"}, T), commit, Adverbial == adverbial(nil), Rest == T};
    // Looks at the verb alone, whatever the words are. The commit keeps what follows 成為 from being
    // read as an adverbial by the rules below.
    rules.rule("成為") = {Verb == "成為", commit, Adverbial == adverbial(nil), Rest == Words};
    // The word stays in Rest. Without the commit, 對 could go on to the prepositional-phrase rule
    // and be taken as the opening of an adverbial.
    rules.rule("做, 作 or 對 stops") = {
        Words == cons(single(W1), _),
        member_0(W1, {"做", "作", "對"}),
        commit,
        Adverbial == adverbial(nil),
        Rest == Words,
    };
    rules.rule("視 stops") = {begins(Words, {"視"}, _), commit, Adverbial == adverbial(nil), Rest == Words};
    // Exactly two words may stand between 的 or 地 and the end of the phrase. The particle itself is
    // left out of the result, and the second word must have the letter a, the one the time-adverb
    // rule asks for.
    rules.rule("的 and two adverbs") = {
        handle_word_0(W, Words, R),
        member_0(W, {"的", "地"}),
        R == plain_words({D1, D2}, Rest),
        phrase_end_0(Rest),
        is_adverb(D1, _),
        replaced_by_dic_0("adverb", D2, 'a', nil),
        commit,
        Adverbial == adverbial({adverb_item(D1), adverb_item(D2)}),
    };
    // 跑 得 很 快: "runs very fast".
    rules.rule("的, a degree adverb and an adjective") = {
        handle_word_0(W, Words, R),
        member_0(W, {"的", "地"}),
        R == plain_words({D, J}, Rest),
        phrase_end_0(Rest),
        member_0(D, {"很", "非常", "十分"}),
        is_adjective(J, _),
        commit,
        Adverbial == adverbial({phrase_list({adverb(D), adjective(J)})}),
    };
    // The English is recorded only after the verb and the phrase end have been checked, so a
    // failed match adds no entry for 良好.
    rules.rule("運轉 良好") = {
        begins(Words, {"良好"}, T),
        Rest == T,
        phrase_end_0(T),
        Verb == "運轉",
        add_first_new(is_adverb("良好", "well")),
        Adverbial == adverbial({adv(adverb("良好"), modify(Verb))}),
    };
    // The same pair without 的. It has to precede the single time-adverb rule, which reads one
    // adverb from the front and could not take the degree word and D2 together.
    rules.rule("a degree adverb and a time adverb") = {
        Words == plain_words({D1, D2}, T),
        Rest == T,
        phrase_end_0(T),
        member_0(D1, {"很", "非常", "十分"}),
        replaced_by_dic_0("adverb", D2, 'a', nil),
        commit,
        Adverbial == adverbial({adverb_item(D1), adverb_item(D2)}),
    };
    // 走 到 房間 裡: "walk into the room".
    rules.rule("到 ... 上, 中 or 內") = {
        begins(Words, {"到"}, T),
        member1_2(K, {"上", "中", "內"}),
        is_preposition(K, _),
        searchkeystr1_0(T, K, Before, Rest),
        phrase_end_0(Rest),
        phrase_nps_0(NPs, _, "Preposition Object", Before, nil),
        Adverbial == adverbial({prepositional("到", NPs, K)}),
    };
    // The meaning tests come after the first reading: a refusal moves on to the next rule.
    rules.rule("a prepositional phrase") = {
        once({
            preposition0_0("adv", P, Words, R1),
            !member_0(P, {"以", "和", "與"}),
            phrase_nps_0(NPs, Head, "Preposition Object", R1, R2),
            handle_prep_0("adv", P, Post, R2, Rest),
            phrase_end_0(Rest),
        }),
        prep_obj_constraint_0(P, Post, Head),
        zai_suf_prep_cons_0(P, Post, Head),
        commit,
        Adverbial == adverbial({prepositional(P, NPs, Post)}),
    };
    rules.rule("到 a place") = {
        begins(Words, {"到"}, T),
        replaced_by_dic_0("verb", Verb, 'I', nil),
        adjs_c_0(Mods, T, R1),
        noun_0(N, R1, Rest),
        has_noun_letter(N, 'm'),
        commit,
        Adverbial == adverbial({prepositional("到", preposition_object(noun_item(Mods, N)), "")}),
    };
    // 還 算 不錯: "pretty good".
    rules.rule("還 算 不錯") = {
        Role == "predicator",
        once({
            rid_of_huan(Words, R1),
            rid_of_suan_0(R1, R2),
            R2 == cons(single(W), Rest),
            member_0(W, {"可以", "不錯", "行"}),
        }),
        phrase_end_0(Rest),
        Adverbial == adverbial({adv(adverb("pretty good"), modify(Verb))}),
    };
    // For 的 還 算 不錯, W1 takes 的 and the two rid steps must leave a list that starts with 不錯. 可以 and
    // 行 in that place give the same "pretty good", which is written straight into the term instead
    // of being recorded for a Chinese word.
    rules.rule("的 還 算 不錯") = {
        Role == "predicator",
        Words == cons(single(W1), T),
        member_0(W1, {"的", "地"}),
        once({
            rid_of_huan(T, R1),
            rid_of_suan_0(R1, R2),
            R2 == cons(single(W), Rest),
            member_0(W, {"可以", "不錯", "行"}),
        }),
        phrase_end_0(Rest),
        Adverbial == adverbial({adv(adverb("pretty good"), modify(Verb))}),
    };
    // Having no commit, this leaves the purpose rule below free to offer another reading of 逛街.
    rules.rule("出去 逛街") = {
        Verb == "出去",
        begins(Words, {"逛街"}, T),
        Rest == T,
        member_0(Role, {"predicator", "inf_predicator"}),
        add_first_new(is_adverb("逛街", "for a stroll")),
        Adverbial == adverbial({adv(adverb("逛街"), modify("出去"))}),
    };
    // 出去 買 東西: "go out to buy things".
    rules.rule("a purpose verb phrase") = {
        member_0(Role, {"predicator", "inf_predicator"}),
        get_adverb_0(A, Words, R1),
        verb_0(V, R1, R2),
        !preposition_0(_, R2, _),
        !replaced_by_dic_0("verb", V, 'e', {"給予"}),
        !text_join("所", _, V),
        get_VP_rest1_0(VP, advs({adverb(A)}), verbs({verb(V)}, V), V, "", "adverbial", R2, Rest),
        commit,
        Adverbial == adverbial({purpose(VP)}),
    };
    // The verb test only looks ahead; the verb group is read again.
    rules.rule("a prepositional phrase and a purpose verb phrase") = {
        Role == "predicator",
        Words == cons(single(W1), T),
        once({
            is_preposition(W1, _),
            !has_letter("preposition", W1, 'd'),
            phrase_nps_0(NPs, Head, "object", T, R1),
            handle_prep_0("adv", W1, Post, R1, R2),
            prep_obj_constraint_0(W1, Post, Head),
            get_adverb_0(A, R2, R3),
            verb_0(_, R3, _),
        }),
        get_verbs0_0(Verbs, VHead, R3, R4),
        get_VP_rest2_0(VP,
                       advs({adv_p(preposition(W1), NPs, preposition(Post)), adverb(A)}),
                       Verbs,
                       VHead,
                       "",
                       "adverbial",
                       R4,
                       Rest),
        commit,
        Adverbial == adverbial({purpose(VP)}),
    };
    // Must come before the time-adverb rule. If A1 had both letters c and a, that rule would take
    // A1 alone, commit, and leave A2 in Rest.
    rules.rule("two adverbs, the first with the letter c") = {
        adverb_0(A1, Words, R1),
        replaced_by_dic_0("adverb", A1, 'c', nil),
        adverb_0(A2, R1, Rest),
        commit,
        Adverbial == adverbial({adverb_item(A1), adverb_item(A2)}),
    };
    // The first adverb may have any letters, since 一些 or 一點 after it is evidence enough. No phrase
    // end is required, so more words may follow in Rest.
    rules.rule("an adverb and 一些") = {
        Words == plain_words({D1, D2}, T),
        Rest == T,
        member_0(D2, {"一些", "一點"}),
        is_adverb(D1, _),
        commit,
        Adverbial == adverbial({adverb_item(D1), adverb_item(D2)}),
    };
    // An adverb without the letter a fails here and drops to the last rule, which leaves it in
    // Rest for the caller.
    rules.rule("a time adverb") = {
        adverb_0(A, Words, Rest),
        replaced_by_dic_0("adverb", A, 'a', nil),
        commit,
        Adverbial == adverbial({adverb_item(A)}),
    };
    // noun_or_adj_0 only looks ahead; the words are then read again from the start by adjs_c_0 and
    // noun_0. The noun becomes an adverbial with no preposition around it, which is why it must
    // have the letter a.
    rules.rule("a time noun") = {
        !begins(Words, {"時間"}, _),
        member_0(Role, {"predicator", "inf_predicator", "adv_predicator"}),
        noun_or_adj_0(Words),
        adjs_c_0(Mods, Words, R1),
        noun_0(N, R1, Rest),
        replaced_by_dic_0("noun", N, 'a', {"時間"}),
        commit,
        Adverbial == adverbial({phrase_list({noun_item(Mods, N)})}),
    };
    // Nothing stands between 在 and 上面, so the object "it" is supplied. 在 is dropped and 上面 alone
    // carries the relation.
    rules.rule("作用 在 上面") = {
        begins(Words, {"在", "上面"}, T),
        Rest == T,
        phrase_end_0(T),
        Verb == "作用",
        Adverbial == adverbial({prepositional("", word_np("it", "Preposition Object"), "上面")}),
    };
    // Here the preposition follows its noun. For A N 以上 X, the search gives Before = A N and Rest
    // = X; the nil in noun_0 demands that modifiers and noun use up Before completely, so a stray
    // word before 以上 makes the rule fail.
    rules.rule("以上 or 以下") = {
        once({
            member1_2(K, {"以上", "以下"}),
            is_preposition(K, _),
            searchkeystr1_0(Words, K, Before, Rest),
            phrase_end_0(Rest),
            one_adjs_0(Mods, Before, R1),
            noun_0(N, R1, nil),
        }),
        Adverbial == adverbial({prepositional("", preposition_object(noun_item(Mods, N)), K)}),
    };
    // Matches whatever the words are, so a verb with nothing after it still gets a reading. It
    // must stay last. After a match without commit it is a second answer too: 運轉 良好 can also give
    // an empty adverbial with 良好 left in Rest.
    rules.rule("nothing") = {Adverbial == adverbial(nil), Rest == Words};
}

}  // namespace

// Kept outside the unnamed namespace because define.cpp declares and calls it from another source
// file.
void define_intransitive_adverbials() {
    Rules<vp0_advz> after_verb;
    add_vp0_advz(after_verb);
}

}  // namespace talmo::parser::bCEP0
