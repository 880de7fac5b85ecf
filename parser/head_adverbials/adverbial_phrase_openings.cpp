// One adverbial phrase or clause at the head of the words, first part: set openings such as
// 長遠 來 看, 從 … 看, 談到 …, … 不久, 除了 … 之外, 從 … 以來 and 應 … 邀請, each with its English
// frame, and whether a further phrase may follow it directly.
#include "parser/head_adverbials/head_adverbials.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP3 {

// More is a result here, not a condition: get_adv2s passes a free variable and hands the value to
// its next step. 甚至 連 and 將近 give 1, so another phrase may follow them directly; the other
// openings in this function give 0.
void add_set_openings(Rules<get_adv> rules) {
    auto [Position, More, Item, Role, Target, Words, Rest] = rules.arguments();
    // The two empty subjects differ only in their function. 談到 … takes the blank one, the other
    // clauses without a subject take no_subject.
    const Term<Synt> no_subject = np2s(nil, function("subject"));
    const Term<Synt> blank_subject = np2s(nil, function(""));
    SenlistVar W1, T, T1, R1, Before, B, B1, B2, Joined;
    // In 北京 時間 十五 日 晨, P is 北京 and D is 晨, so Before is 北京 時間 十五 日. Its head noun must end in 日,
    // which keeps other noun phrases before 晨 or 晚 out of that rule.
    TextVar V, K, H, X, S, F, P, Q, D, I;
    SyntVar Object, Objects, VP, Subject, NP;

    // 長遠 來 看 這 件 事: "looking at this matter in the long run".
    rules.rule("長遠 來 and a verb with its object") = {
        rid_of_cong_0(Words, W1),
        W1 == cons(single("長遠"), T),
        rid_of_lai_0(T, T1),
        verb_0(V, T1, R1),
        np_0(Object, "object", _, R1, Rest),
        Rest == nil,
        More == 0,
        Item == adv(adv_clause(present_participle(V),
                               adverbial(nil),
                               no_subject,
                               phrase(vp1(advs({adverb("長遠")}),
                                          plain_verb_group(V),
                                          np2s({Object}, function("object")),
                                          adverbial(nil)),
                                      function("adv_predicator")),
                               preposition("")),
                    modify(Target)),
    };
    // The rule above insists that nothing follows the object. In 長遠 來 看 這 件 事 會 改變 it fails, since
    // 會 改變 is left over; this rule then takes only the verb 看 and leaves 這 件 事 會 改變 as the
    // sentence.
    rules.rule("長遠 來 and a verb") = {
        rid_of_cong_0(Words, W1),
        W1 == cons(single("長遠"), T),
        rid_of_lai_0(T, T1),
        verb_0(V, T1, R1),
        rid_of_lai_0(R1, Rest),
        More == 0,
        Item == adv(adv_clause(present_participle(V),
                               adverbial(nil),
                               no_subject,
                               phrase(vp0(advs({adverb("長遠")}), plain_verb_group(V), adverbial(nil)),
                                      function("adv_predicator")),
                               preposition("")),
                    modify(Target)),
    };
    // Only noun phrases may stand between 從 and 看. 看 is dropped and the English preposition stands
    // for both words.
    rules.rule("從 … 看: referring to") = {
        Words == cons(single("從"), T),
        is_verb("看", _),
        searchkeystr1_0(T, "看", Before, Rest),
        nps0_0(Objects, _, "Preposition Object", Before, nil),
        More == 0,
        // Deliberately spelt "referring", with the r doubled.
        Item == adv(adv_p(preposition("referring to"), Objects, preposition("")), modify(Target)),
    };
    // Here the words after 從 are read as a verb phrase whose verb is given beforehand as 看, so a
    // phrase with another verb is refused. 從 then serves as a conjunction and not as a
    // preposition.
    rules.rule("從 and a verb phrase of 看") = {
        Words == cons(single("從"), T),
        is_verb("看", _),
        vp_0(VP, "", "看", "predicator", T, Rest),
        More == 0,
        Item == adv(adv_clause(conjunction("從"), adverbial(nil), no_subject, VP, preposition("")),
                    modify(Target)),
    };
    // K has already been read as the verb, so get_VP_rest_0 gets a ready verb group and has to
    // fill the phrase from the words up to the comma. 談到 經濟 , 他 同意 gives Before = 經濟 and Rest = 他
    // 同意: the comma goes, whereas the 不久 rule below keeps it.
    rules.rule("談到 … ,") = {
        Words == cons(single(K), T),
        member_0(K, {"談及", "談到", "說到"}),
        once({
            searchkeystr1_0(T, ",", Before, Rest),
            get_VP_rest_0(VP, advs(nil), plain_verb_group(K), K, "", "predicator", Before, nil),
        }),
        More == 0,
        Item == adv(adv_clause(present_participle(K), adverbial(nil), blank_subject, VP, preposition("")),
                    modify(Target)),
    };
    // 他 走 了 不久 , …: "soon after he left, …"; the comma stays.
    rules.rule("… 不久 ,: soon after") = {
        is_adverb("不久", _),
        searchkeystr1_0(Words, "不久", Before, Rest),
        Rest == cons(single(","), _),
        nps0_0(Subject, H, "subject", Before, B1),
        adv_VP_0(VP, H, _, "predicator", B1, nil),
        More == 0,
        Item == adv(adv_clause(conjunction("soon after"), adverbial(nil), Subject, VP, preposition("")),
                    modify(Target)),
    };
    // X is a single word tested from both ends: 第三局 begins with 第 and ends with 局. The item is
    // built as 到 第三局 的 結束, with 結束 as a noun and a 的 that the words do not have.
    rules.rule("到 第N局 結束") = {
        Words == cons(single("到"), cons(single(X), cons(single("結束"), Rest))),
        is_noun(X, _),
        text_join("第", _, X),
        once({member1_2(S, {"節", "局", "盤", "場"}), text_join(_, S, X)}),
        More == 0,
        Item ==
            adv(prep_item(
                    "到",
                    np2s({phrase(noun_phrase(adjs({adj_ph(np2s({bare_noun_phrase(X, "Preposition Object")},
                                                               function("Preposition Object")),
                                                          preposition("的"))},
                                                  modify("結束")),
                                             noun("結束")),
                                 function("Preposition Object"))},
                         function("Preposition Object"))),
                modify(Target)),
    };
    // 如何 marks where the noun phrases end; it appears neither in the item nor in Rest, and without
    // it the rule fails.
    rules.rule("無論 … 如何") = {
        Words == cons(single("無論"), T),
        is_conj("如何", _),
        searchkeystr1_0(T, "如何", Before, Rest),
        nps_0(Objects, _, "Preposition Object", Before, nil),
        More == 0,
        Item == adv(prep_item("無論", Objects), modify(Target)),
    };
    // The verb phrase becomes a participle under a preposition with no text. The item modifies
    // "noun" and not Target, as the one for 從 … 以來 does too.
    rules.rule("綜觀 …") = {
        Words == cons(single("綜觀"), T),
        nps0_0(Objects, _, "object", T, Rest),
        More == 0,
        Item ==
            adv(prep_item("",
                          np2s({participle_np(
                                   phrase(vp1(advs(nil), plain_verb_group("綜觀"), Objects, adverbial(nil)),
                                          function("adv_predicator")),
                                   function("Preposition Object"))},
                               function("Preposition Object"))),
                modify("noun")),
    };
    // The opening word is tested but left out of the frame, so 從 去年 以來 and 自 去年 以來 give the same
    // item, 去年 with 以來 behind it.
    rules.rule("從 … 以來") = {
        Words == cons(single(F), T),
        member_0(F, {"從", "自", "自從"}),
        is_preposition("以來", _),
        searchkeystr1_0(T, "以來", Before, Rest),
        nps0_0(Objects, _, "Preposition Object", Before, nil),
        More == 0,
        Item == adv(framed("", Objects, "以來"), modify("noun")),
    };
    // 連 is swallowed and leaves no trace in the item. More = 1 lets the phrase that 甚至 stresses be
    // read as the next one.
    rules.rule("甚至 連") = {
        Words == plain_words({"甚至", "連"}, Rest),
        More == 1,
        Item == adv(adverb("甚至"), modify(Target)),
    };
    // In 從 一 開始 the verb must be the word right after 一. It is made a participle without an
    // object, so whatever follows the verb stays in Rest.
    rules.rule("從 一 and a verb: at the beginning of") = {
        Words == cons(single("從"), cons(single("一"), cons(single(V), Rest))),
        is_verb(V, _),
        More == 0,
        Item == adv(prep_item("at the beginning of",
                              np2s({participle_np(phrase(vp0(advs(nil), verbs({verb(V)}, V), adverbial(nil)),
                                                         function("adv_predicator")),
                                                  function("Preposition Object"))},
                                   function("Preposition Object"))),
                    modify(Target)),
    };
    // The second 在 is removed so that both halves can be read as one group: 在 經濟 以及在 文化 方面 has B1
    // = 經濟 and B2 = 文化, joined as 經濟 以及 文化 inside a single frame.
    rules.rule("在 … 以及在 … 方面") = {
        Words == cons(single(F), T),
        member_0(F, {"在", "從"}),
        is_conj("以及", _),
        searchkey1_0(T, "方面", B, Rest),
        searchkey1_0(B, "以及在", B1, B2),
        bCEP3::append_words(B1, cons(single("以及"), B2), Joined),
        nps0_0(Objects, _, "Preposition Object", Joined, nil),
        More == 0,
        Item == adv(framed("在", Objects, "方面"), modify(Target)),
    };
    // The letter test stands outside once, so if the first noun phrase read is not a period, the
    // rule fails and tries no other reading of it.
    rules.rule("將近 a period") = {
        Words == cons(single("將近"), T),
        once({np_0(NP, "Preposition Object", H, T, Rest)}),
        has_noun_letter(H, 'a'),
        More == 1,
        Item == adv(prep_item("將近", np2s({NP}, function("Preposition Object"))), modify(Target)),
    };
    // 北京 時間 十五 日 晨: "in the morning of the 15th, Beijing time".
    rules.rule("a place 時間 … 日 晨") = {
        Words == cons(single(P), cons(single("時間"), _)),
        has_noun_letter(P, 'm'),
        member1_2(D, {"晨", "早晨", "晚", "晚上"}),
        is_noun(D, _),
        rid_of_zai_0(Words, W1),
        searchkeystr1_0(W1, D, Before, Rest),
        np_0(NP, "Preposition Object", H, Before, nil),
        text_join(_, "日", H),
        More == 0,
        Item ==
            adv(prep_item(
                    "在",
                    np2s({phrase(noun_phrase(adjs({adj_ph(np2s({NP}, function("object")), preposition("的"))},
                                                  modify(D)),
                                             noun(D)),
                                 function("Preposition Object"))},
                         function("subject"))),
                modify(Target)),
    };
    // The head noun decides: it must be 努力 or a noun of letter C. With any other head the words
    // are left to the later rules.
    rules.rule("經過 and an effort") = {
        Words == cons(single(K), T),
        member_0(K, {"經過", "經"}),
        nps0_0(Objects, H, "Preposition Object", T, Rest),
        either(H == "努力", has_noun_letter(H, 'C')),
        More == 0,
        Item == adv(prep_item(K, Objects), modify(Target)),
    };
    // 除了 他 去 過 以外: "besides that he has been there".
    rules.rule("除了 a clause 之外: besides that") = {
        Words == cons(single(K), T),
        member_0(K, {"除", "除了"}),
        member1_2(F, {"之外", "以外", "外"}),
        is_preposition(F, _),
        once({
            searchkeystr1_0(T, F, Before, Rest),
            nps0_0(Subject, H, "subject", Before, B1),
            adv_VP_0(VP, H, _, "predicator", B1, nil),
        }),
        More == 0,
        Item == adv(adv_clause(conjunction("besides that"), adverbial(nil), Subject, VP, preposition("")),
                    modify(Target)),
    };
    // Opening and closing words are tested separately, so 從 明天 起 and 除 他 以外 both pass and keep
    // both words in the frame. Only noun phrases may stand between them; the rule above covers a
    // subject with its verb phrase.
    rules.rule("從 … 起 or 除 … 外") = {
        preposition_0(P, Words, R1),
        member_0(P, {"從", "自", "除", "除了", "打從"}),
        nps_0(Objects, _, "Preposition Object", R1, B1),
        preposition_0(Q, B1, Rest),
        member_0(Q, {"起", "外", "以外", "出發"}),
        More == 0,
        Item == adv(framed(P, Objects, Q), modify(Target)),
    };
    // The head noun is handed to np_0 beforehand, so the noun phrase must be one of 邀請 or 邀: in 應
    // 政府 邀請 訪問 it is 政府 邀請, and 訪問 remains in Rest.
    rules.rule("應 … 邀請: by") = {
        Words == cons(single("應"), T),
        member1_2(I, {"邀請", "邀"}),
        is_noun(I, _),
        np_0(NP, "Preposition Object", I, T, Rest),
        More == 0,
        Item == adv(prep_item("by", np2s({NP}, function("Preposition Object"))), modify(Target)),
    };
    // Before a verb 應 is the auxiliary "should", as in 應 注意, so the negated verb_0 keeps such
    // words out. Standing after the 邀請 rule, this one lets an invitation be tried as "by" first.
    rules.rule("應 a noun phrase: complying with") = {
        Words == cons(single("應"), T),
        !verb_0(_, T, _),
        np_0(NP, "Preposition Object", _, T, Rest),
        More == 0,
        Item == adv(prep_item("complying with", np2s({NP}, function("Preposition Object"))), modify(Target)),
    };
}

}  // namespace talmo::parser::bCEP3
