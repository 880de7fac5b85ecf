// The adverbial at the head of a sentence, second part: adverbs at the head (這 多年 來, 好 是
// 好 ,, 其實 對 …), the commit to no adverbial where the words are the body of the sentence, and
// more beginnings that are the subject, ranges of years and dates.
#include "parser/head_adverbials/head_adverbials.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP3 {

namespace {

// Wraps the year text as a bare noun phrase inside a one-element object list, with both levels
// marked "Preposition Object". Both ends of a range of years go through it, so the "from" and "to"
// phrases get the same shape.
Term<Synt> year_object(const Term<Text>& year) {
    return np2s({bare_noun_phrase(year, "Preposition Object")}, function("Preposition Object"));
}

}  // namespace

// The order of the rules matters, because a rule that reaches its commit closes off the ones added
// after it. Rules that read an adverb take their own words first, hand what remains to get_adv2s
// for the Tail, and place their item in front of it. The refusals near the end come after the
// commit on null_advh_cond, so they see only words that passed it.
void add_head_adverbs(Rules<adverbialh_0> rules) {
    auto [Adverbial, Role, Target, Words, Rest] = rules.arguments();
    // Shared ending for rules that refuse an adverbial. Rest is the same list as Words, so nothing
    // is consumed and the sentence is read from its first word.
    const Step no_adverbial = all({Adverbial == adverbial(nil), Rest == Words});
    TextVar N, W, X, E, Text, English, A, P, Post, K, V, H, B, Y1, Y2, D1, D2;
    SenlistVar R, R1, R2, After, Before, From, W1;
    SyntVar O, NP, VP;
    SyntListVar Tail, Items;
    IntVar Y1N, Y2N;

    // The commit stands after both tests, so it takes effect only when 天 is followed by an
    // auxiliary or a verb. Other uses of 天 still reach the later rules.
    rules.rule("天 and a verb") = {Words == cons(single("天"), R), aux_or_verb_0(R), commit, no_adverbial};
    // There is no commit here, so this reading does not shut out the rules below it.
    rules.rule("a noun and 很") = {
        Words == cons(single(N), cons(single("很"), _)), is_noun(N, _), no_adverbial};
    rules.rule("環繞") = {Words == cons(single("環繞"), _), no_adverbial};
    // 這 十 多年 來: "in the more than ten years".
    rules.rule("這 多年 來") = {
        Words == cons(single("這"), cons(single(W), cons(single(X), R))),
        is_adverb(W, _),
        text_join(_, "多年", W),
        member_0(X, {"來", "以來"}),
        get_adv2s(1, 1, Tail, Role, Target, R, Rest),
        Adverbial == adverbial(cons(adv(adverb(W), modify(Target)), Tail)),
    };
    // The same reading without 這 in front. The blank first part of text_join accepts whatever
    // stands before 多年, so 十多年 splits into 十 and 多年. 來 or 以來 must follow but is not kept in the
    // adverbial, which holds just the joined word.
    rules.rule("多年 來") = {
        Words == cons(single(W), cons(single(X), R)),
        is_adverb(W, _),
        text_join(_, "多年", W),
        member_0(X, {"來", "以來"}),
        get_adv2s(1, 1, Tail, Role, Target, R, Rest),
        Adverbial == adverbial(cons(adv(adverb(W), modify(Target)), Tail)),
    };
    // 好 是 好 , 但 …: "it is good, but …".
    rules.rule("A 是 A ,") = {
        Words == cons(single(W), cons(single("是"), cons(single(W), After))),
        After == cons(single(","), _),
        is_adjective(W, E),
        format_text(Text, "%s%s%s", {W, "是", W}),
        format_text(English, "%s %s", {"it is", E}),
        add_last_new(is_adverb(Text, English)),
        get_adv2s(1, 1, Tail, Role, Target, After, Rest),
        Adverbial == adverbial(cons(adv(adverb(Text), modify("Verb")), Tail)),
    };
    rules.rule("這樣 名稱 的") = {Words == plain_words({"這樣", "名稱", "的"}, _), no_adverbial};
    // After still begins with the comma when it goes to get_adv2s, so the comma is dealt with
    // there and not skipped here.
    rules.rule("an adverb of letter b and a comma") = {
        Target == "predicator",
        Words == cons(single(A), After),
        After == cons(single(","), _),
        has_letter("adverb", A, 'b'),
        get_adv2s(1, 1, Tail, Role, Target, After, Rest),
        Adverbial == adverbial(cons(adv(adverb(A), modify("Verb")), Tail)),
    };
    // Two adverbials come out of one match: the adverb, then the phrase with 對 or 對於. The object
    // is read from R to R1 and its closing word from R1 to R2, and the Tail starts at R2.
    rules.rule("其實 對 …") = {
        Target == "predicator",
        Words == cons(single(A), cons(single(P), R)),
        member_0(A, {"其實", "那時"}),
        member_0(P, {"對", "對於"}),
        nps_0(O, _, "Preposition Object", R, R1),
        preposition0_0("suf", Post, R1, R2),
        get_adv2s(1, 1, Tail, Role, Target, R2, Rest),
        Adverbial ==
            adverbial(list({adv(adverb(A), modify("Verb")), adv(framed(P, O, Post), modify("Verb"))}, Tail)),
    };
    // From keeps 據 or 根據 as its first word, so the report itself is read by get_adv2s as part of
    // the Tail. The comma after 另 is added to the result without being present in Words.
    rules.rule("另 據") = {
        Target == "predicator",
        Words == cons(single("另"), From),
        From == cons(single(K), _),
        member_0(K, {"據", "根據"}),
        get_adv2s(1, 1, Tail, Role, Target, From, Rest),
        Adverbial == adverbial(list({adv(adverb("另"), modify("Verb")), comma(",")}, Tail)),
    };
    // Unlike no_adverbial, this consumes the blank: Rest starts at the noun or adjective behind
    // it.
    rules.rule("a blank before a noun") = {
        Words == cons(single("__"), Rest),
        noun_or_adj_0(Rest),
        Adverbial == adverbial(nil),
    };
    // 被 批評 以後: "after being criticised".
    rules.rule("被 … 以後") = {
        Words == cons(single("被"), R),
        member1_2(K, {"前", "後", "之前", "之後", "以後"}),
        is_preposition(K, _),
        searchkeystr1_0(R, K, Before, Rest),
        adv_VP_0(VP, "", _, "adv_predicator", cons(single("被"), Before), nil),
        Adverbial == adverbial({adv(framed("",
                                           np2s({participle_np(VP, function("Preposition Object"))},
                                                function("Preposition Object")),
                                           K),
                                    modify("Verb"))}),
    };
    // The letter test stands outside the once, so only the first noun phrase found is tried. If
    // its head H lacks the letter, the rule fails and no other reading of the phrase is attempted.
    rules.rule("將近 a period") = {
        Words == cons(single("將近"), R),
        once({np_0(NP, "Preposition Object", H, R, R1)}),
        has_noun_letter(H, 'a'),
        get_adv2s(1, 1, Tail, Role, Target, R1, Rest),
        Adverbial ==
            adverbial(cons(adv(prep_item("將近", np2s({NP}, function("Preposition Object"))), modify("Verb")),
                           Tail)),
    };
    // Past this rule only words that are not the body of the sentence are read as an adverbial.
    rules.rule("the body of the sentence") = {
        null_advh_cond(Words, R),
        commit,
        Adverbial == adverbial(nil),
        Rest == R,
    };
    rules.rule("其次 為") = {Words == plain_words({"其次", "為"}, _), no_adverbial};
    rules.rule("a date, a transitive verb and 的") = {
        Words == cons(single(N), cons(single(V), cons(single("的"), _))),
        has_noun_letter(N, 'a'),
        vt(V),
        no_adverbial,
    };
    // Both halves of the search are blanks, because only the presence of 現象的 somewhere after 利用
    // matters.
    rules.rule("利用 … 現象的") = {
        Words == cons(single("利用"), R),
        searchkeystr_0(R, "現象的", _, _),
        no_adverbial,
    };
    rules.rule("對 with a copula") = {is_verb("是", _), Words == cons(single("對"), _), no_adverbial};
    // The second search runs in After, so a 的 that stands only before 向 does not count.
    rules.rule("從 … 向 … 的") = {
        Words == cons(single(P), R),
        member_0(P, {"從", "由"}),
        is_preposition("向", _),
        searchkeystr_0(R, "向", _, After),
        searchkeystr_0(After, "的", _, _),
        no_adverbial,
    };
    rules.rule("a date and 會") = {
        Words == cons(single(N), cons(single("會"), _)),
        has_noun_letter(N, 'a'),
        no_adverbial,
    };
    // searchkeystr_0 leaves the key at the front of After, which is why 來 is matched again there.
    // In 從 群眾 中 來 , the part before 來 is 群眾 中; the noun phrase takes 群眾 and must leave exactly one
    // word, 中 or 里.
    rules.rule("從 … 中 來 ,") = {
        Words == cons(single("從"), R),
        is_verb("來", _),
        searchkeystr_0(R, "來", Before, After),
        After == cons(single("來"), cons(single(","), _)),
        np_0(_, "Preposition Object", _, Before, R1),
        R1 == cons(single(X), nil),
        member_0(X, {"中", "里"}),
        commit,
        no_adverbial,
    };
    // The place word is consumed though the adverbial is empty, so the sentence goes on from 有.
    rules.rule("那邊 有") = {
        Words == cons(single(P), Rest),
        Rest == cons(single("有"), _),
        member_0(P, {"那邊", "那裡", "那兒"}),
        commit,
        Adverbial == adverbial(nil),
    };
    // What stands before 在 must be one whole noun phrase, with nothing left over, and its head
    // must be acceptable as the subject of 名列. Only then are the words left to the sentence.
    rules.rule("… 在 … 中 , 名列") = {
        is_verb("名列", _),
        is_preposition("在", _),
        is_preposition("中", _),
        searchkey1_0(Words, "中", Before, After),
        get_comma_0(After, R1),
        R1 == cons(single("名列"), _),
        searchkey1_0(Before, "在", W1, _),
        np_0(_, "subject", H, W1, nil),
        subject_constraint_0(H, "名列"),
        no_adverbial,
    };
    // Calls adverbialh_0 again on the words after the bracket and puts the noun and bracket in
    // front of the items it returns. The once keeps the first such reading.
    rules.rule("a noun and a closing bracket") = {
        once({
            Words == cons(single(N), cons(single(B), R)),
            member_0(B, {"〉", ")"}),
            is_noun(N, _),
            adverbialh_0(adverbial(Items), Role, Target, R, Rest),
        }),
        Adverbial == adverbial(cons(phrase_list({noun(N), noun(B)}), Items)),
    };
    // Both numbers must lie from 1600 to 2600, ends included. 1990 到 2000 passes and gives "from
    // 1990" and "to 2000", while 10 到 20 fails at the first bound and is not taken for years.
    rules.rule("a range of years") = {
        rid_of_zicong_0(Words, W1),
        W1 == cons(single(Y1), cons(single(K), cons(single(Y2), R))),
        member_0(K, {"到", "至"}),
        text_int(Y1, Y1N),
        Y1N >= 1600,
        Y1N <= 2600,
        text_int(Y2, Y2N),
        Y2N >= 1600,
        Y2N <= 2600,
        rid_of_nian_0(R, R1),
        rid_of_yilai_0(R1, R2),
        get_adv2s(1, 1, Tail, Role, Target, R2, Rest),
        Adverbial == adverbial(list({adv(prep_item("from", year_object(Y1)), modify(Target)),
                                     adv(prep_item("to", year_object(Y2)), modify(Target))},
                                    Tail)),
    };
    // Rest begins right after 再者, so 就 是 is only looked at and stays for the sentence.
    rules.rule("再者 就 是") = {
        Target == "predicator",
        Words == cons(single("再者"), Rest),
        Rest == plain_words({"就", "是"}, _),
        Adverbial == adverbial({adv(adverb("再者"), modify("Verb"))}),
    };
    // Both dates and the dash are consumed and become one phrase with "to" between the nouns. No
    // Tail is read, so Rest starts directly after the second date.
    rules.rule("a date － a date") = {
        Target == "predicator",
        Words == cons(single(D1), cons(single("－"), cons(single(D2), Rest))),
        is_date_noun_0(D1),
        is_date_noun_0(D2),
        Adverbial == adverbial({phrase_list({noun(D1), eng("to"), noun(D2)})}),
    };
    // The same reading for the plain hyphen, which is a different word from the full-width dash
    // above and so needs its own match.
    rules.rule("a date - a date") = {
        Target == "predicator",
        Words == cons(single(D1), cons(single("-"), cons(single(D2), Rest))),
        is_date_noun_0(D1),
        is_date_noun_0(D2),
        Adverbial == adverbial({phrase_list({noun(D1), eng("to"), noun(D2)})}),
    };
}

}  // namespace talmo::parser::bCEP3
