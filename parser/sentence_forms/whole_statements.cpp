// Statements in the past after a time clause, ownership that causes something, names (我 叫 …),
// winds that turn (東 轉 南 風), headless subjects with 代理, estimates ("It is expected that"),
// amounts after 有, 現在 過去 …, and 誰 都 沒有 … ("nobody is as … as").
#include "parser/sentence_forms/sentence_forms.h"
#include "parser/shared_declarations.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP0 {

namespace {

// Adds whole-sentence readings to ph_sentence_c: each rule matches the word list Words, builds a
// tree in Tree and leaves the unread words in Rest. Many rules find a key word, split the words
// into Before and After it and parse the two sides, with nil as remainder where a side has to be
// used up. The subject is parsed before the verb phrase wherever its head H is handed on to that
// parse. Words the sentence lacks, such as "those" or "there", get their noun facts through
// add_last_new. The turning-wind rule only reorders the words and calls ph_sentence_c again.
Step wind_direction(const Term<Text>& word) {
    return in_list(word, {"東", "西", "南", "北", "東南", "西南", "東北", "西北"});
}

// "is N" after the subject "name".
Term<Synt> name_is(const Term<Synt>& adverbs, const Term<Text>& name_word) {
    // 叫 itself never enters the tree: the name becomes the predicative of a copula. The pronoun
    // rule passes advs(nil), while the noun phrase rule passes the adverbs it found before 叫, so 也
    // in front of 叫 ends up with the copula.
    return role_vp(
        vp_pd(adverbs,
              copula_verbs(),
              {predicative(np2s({bare_noun_phrase(name_word, "pd_object")}, function("pd_object")))},
              adverbial(nil)),
        "predicator");
}
// The subject "name" with its owner as an attribute.
Term<Synt> name_subject(const Term<Synt>& owner_attribute, const Term<Text>& owner_mark) {
    // The head noun is the fixed word "name", so the owner can only appear as an attribute.
    // owner_mark is what that attribute modifies: one caller gives "noun", the other the head of
    // the owner's noun phrase.
    return np2s(
        {phrase(noun_phrase(adjs({owner_attribute}, modify(owner_mark)), noun("name")), function("subject"))},
        function("subject"));
}

}  // namespace

// The rules share these variables, so a letter has a meaning only within one rule: E is the verb
// 預計 in one and an adjective's English in another. The 在 rule gets From still beginning with 在 and
// strips it into F1, because a verb has to follow 在 directly.
void add_past_statements_and_names(Rules<ph_sentence_c> rules) {
    auto [Adverbial, Tree, Words, Rest] = rules.arguments();
    SyntListVar L, Advs;
    SenlistVar Before, From, F1, After, A2, W1, W2;
    SyntVar NP, VPs, VP, VP1, VP2, PastAdverbial, PastVPs;
    TextVar H, W, O, C, V, P, N, D1, D2, E, A, T, R, J, Q, Neg;

    // 我 來 的 時候 , 他 在 看 書: "when I came, he was reading".
    rules.rule("在 and a verb phrase after a time clause, in the past") = {
        Adverbial == adverbial(L),
        L != nil,
        is_preposition("在", _),
        searchkeystr_0(Words, "在", Before, From),
        From == cons(single("在"), F1),
        once({verb_0(_, F1, _)}),
        holds_time_clause(L),
        nps_0(NP, H, "subject", Before, nil),
        vps_0(VPs, _, H, "predicator", From, Rest),
        phrase_end_0(Rest),
        change_to_past_0(Adverbial, PastAdverbial),
        change_to_past_0(VPs, PastVPs),
        Tree == sentence(PastAdverbial, NP, PastVPs),
    };
    // After starts past the key word: 他 正在 看 書 gives Before 他 and After 看 書. Progress is marked by
    // were_in_progress, so only the adverbial goes through change_to_past_0. The test on L keeps
    // sentences without a leading adverbial out of this rule.
    rules.rule("正在 after a time clause, in the past") = {
        Adverbial == adverbial(L),
        L != nil,
        member1_2(W, {"正在", "正"}),
        is_auxiliary(W, _),
        holds_time_clause(L),
        searchkeystr1_0(Words, W, Before, After),
        nps_0(NP, H, "subject", Before, nil),
        vp_0(VP, H, _, "predicator", After, Rest),
        phrase_end_0(Rest),
        change_to_past_0(Adverbial, PastAdverbial),
        Tree == sentence(PastAdverbial, NP, were_in_progress(VP)),
    };
    // 擁有 一 輛 車 , 使 他 很 高興: "owning a car made him happy".
    rules.rule("擁有 and an object that causes") = {
        Words == cons(single(O), After),
        member_0(O, {"擁有", "備有", "配備"}),
        member1_2(C, {"令", "使", "讓"}),
        is_verb(C, _),
        rid_of_liao_0(After, W1),
        searchkey_0(W1, C, Before, A2),
        nps0_0(NP, _, "object", Before, W2),
        get_comma_0(W2, nil),
        adv_VP_0(VP, "", V, "predicator", A2, Rest),
        phrase_end_0(Rest),
        V == C,
        Tree == sentence(Adverbial,
                         np2s({participle_np(phrase(vp1(advs(nil), verbs({verb(O)}, O), NP, adverbial(nil)),
                                                    function("predicator")),
                                             function("subject"))},
                              function("predicator")),
                         vp2s({VP}, "predicator")),
    };
    // 我 叫 王明: "my name is Wang Ming".
    rules.rule("pronoun 叫 a name") = {
        Words == cons(single(P), cons(single("叫"), After)),
        member_0(P, {"我", "你", "他", "她"}),
        noun_0(N, After, Rest),
        phrase_end_0(Rest),
        has_noun_letter(N, 'n'),
        has_noun_letter(N, 'u'),
        Tree == sentence(
                    Adverbial, name_subject(adj_ph(advs1(nil), adjective(P)), "noun"), name_is(advs(nil), N)),
    };
    // The name is read first and must carry both letters n and u. Before then has to be an owner
    // whose head carries u, followed by adverbs at most, since get_adverbs0_0 must end in nil; any
    // other word ahead of 叫 fails the rule.
    rules.rule("noun phrase 叫 a name") = {
        is_verb("叫", _),
        searchkeystr1_0(Words, "叫", Before, After),
        noun_0(N, After, Rest),
        phrase_end_0(Rest),
        has_noun_letter(N, 'n'),
        has_noun_letter(N, 'u'),
        np0_0(NP, "Preposition Object", H, Before, W1),
        has_noun_letter(H, 'u'),
        get_adverbs0_0(Advs, W1, nil),
        Tree == sentence(Adverbial,
                         name_subject(adj_phrase(preposition(""),
                                                 np2s({NP}, function("Preposition Object")),
                                                 preposition("的")),
                                      H),
                         name_is(advs(Advs), N)),
    };
    // 東 轉 南 風 is read as 東 風 轉 南 風: "east wind turning south".
    rules.rule("a wind that turns") = {
        Words == cons(single(D1), After),
        once({
            After == cons(single("轉"), cons(single(D2), cons(single("風"), _))),
            wind_direction(D1),
            wind_direction(D2),
        }),
        ph_sentence_c(Adverbial, Tree, cons(single(D1), cons(single("風"), After)), Rest),
    };
    // The first verb must be 代理, and all words up to 的 must form one verb phrase. The key includes
    // the comma, so After begins directly with the main predicate. No subject word exists, hence
    // the empty heads and the supplied "those", whose fact is added only once both verb phrases
    // have parsed.
    rules.rule("代理 … 的 , …: those") = {
        verb_0(V, Words, _),
        V == "代理",
        is_void("的", _),
        searchkeystr1_0(Words, "的,", Before, After),
        vp_0(VP1, "", _, "predicator", Before, nil),
        adv_VP_0(VP2, "", _, "predicator", After, Rest),
        phrase_end_0(Rest),
        add_last_new(noun_property0("those", "j")),
        Tree == sentence(Adverbial,
                         those_subject(sub_clause(conjunction(""),
                                                  modify("those"),
                                                  no_subject(),
                                                  vp2s({VP1}, "predicator"),
                                                  preposition(""))),
                         vp2s({VP2}, "predicator")),
    };
    // The verb is replaced by fixed English and its subject becomes the subject of what is
    // expected: 他 預計 明天 來 splits into 他 and 明天 來, which form one sentence after "It is expected
    // that". The adverbial stays inside that sentence.
    rules.rule("預計 or 估計: it is expected that") = {
        member1_2(E, {"預計", "估計"}),
        is_verb(E, _),
        searchkeystr1_0(Words, E, Before, After),
        nps0_0(NP, H, "subject", Before, nil),
        adv_VPS_0(VP, _, H, "predicator", After, Rest),
        phrase_end_0(Rest),
        Tree == phrase_list({eng("It is expected that"), sentence(Adverbial, NP, VP)}),
    };
    // 學生 有 300多: read as 300多 學生, "there are more than 300 students".
    rules.rule("有 and a final amount of a number and 多") = {
        is_verb("有", _),
        searchkey1_0(Words, "有", Before, After),
        After == cons(single(A), Rest),
        phrase_end_0(Rest),
        is_adjective(A, E),
        first_token(A, T, R),
        text_int(T, _),
        text_join("多", _, R),
        text_join(_, "of", E),
        nps0_0(NP, _, "object", cons(single(A), Before), nil),
        add_last_new(noun_property0("there", "j")),
        Tree == sentence(Adverbial,
                         word_np("there", "subject"),
                         role_vp(vp_pd(advs(nil), copula_verbs(), {predicative(NP)}, adverbial(nil)),
                                 "predicator")),
    };
    // 有 only introduces the subject and is left out of the tree; 有 人 is excluded here. The once
    // keeps the first split into subject and verb phrases, and phrase_end_0 stands outside it, so
    // if the words left over do not end the phrase, no other split is tried.
    rules.rule("有, a subject and verb phrases") = {
        Words == cons(single("有"), After),
        once({
            !begins(After, {"人"}, _),
            nps0_0(NP, H, "subject", After, W1),
            vp_begin(W1),
            adv_VPS_0(VP, _, H, "predicator", W1, Rest),
        }),
        phrase_end_0(Rest),
        Tree == sentence(Adverbial, NP, VP),
    };
    // 過去 must be read as a verb here, with 現在 as its adverb and its complements taken from W1. The
    // finished verb phrase goes to sentence_c1, which reads on from W2 and sets Tree and Rest, so
    // this rule has no phrase_end_0 of its own.
    rules.rule("現在 過去 …") = {
        Words == cons(single("現在"), After),
        once({
            verb_0(V, After, W1),
            V == "過去",
            get_VP_rest1_0(VP, advs({adverb("現在")}), plain_verb_group(V), V, "", "predicator", W1, W2),
        }),
        sentence_c1(Adverbial, vp2s({VP}, "predicator"), Tree, W2, Rest),
    };
    // 誰 都 沒有 他 高: "nobody is as tall as him". Once read, nothing else is tried.
    rules.rule("誰 都 沒有 … : nobody is as … as") = {
        Words == cons(single("誰"), cons(single(A), cons(single(Neg), After))),
        once({
            member_0(A, {"都", "也"}),
            member_0(Neg, {"沒有", "不如", "沒"}),
            phrase_nps_0(NP, _, "object", After, W1),
            rid_of_nam(W1, W2),
            adjective_0(J, W2, Rest),
            phrase_end_0(Rest),
        }),
        once({is_adjective(J, E)}),
        format_text(Q, "%s %s %s", {"as", E, "as"}),
        commit,
        Tree == sentence(Adverbial,
                         word_np("nobody", "subject"),
                         role_vp(vp_pd(advs(nil),
                                       copula_verbs(),
                                       {predicative(adjs({adj_phrase(preposition(Q), NP, preposition(""))},
                                                         modify("subject")))},
                                       adverbial(nil)),
                                 "predicator")),
    };
}

}  // namespace talmo::parser::bCEP0
