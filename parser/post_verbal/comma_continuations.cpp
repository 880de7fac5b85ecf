// 為 after verbs of dividing and naming, continuations joined by a comma (尤其是, 即使是 ... 也好,
// 從 ... , 到 ..., clauses before and after), the charge of a verb of accusing, 在 ... 上空, and
// durations.
#include "parser/post_verbal/post_verbal.h"

namespace talmo::parser::bCEP5 {
namespace {

// A duration of one noun: 三年 as the object of "for".
Term<Synt> duration(const Term<Text>& english, const Term<Text>& noun_word, const Term<Text>& verb_word) {
    // The English text carries the whole sense of the words around the noun, so 快 and 多 are not
    // sent on as items of their own. 三年 with "for more than" gives one prepositional item on the
    // verb, "for more than" 三年.
    return item_of(prep_item(english, preposition_object(bare_noun_phrase(noun_word, "Preposition Object"))),
                   verb_word);
}

// Each rule reads a stretch at the head of Words, leaves the remainder in Rest and binds Adverbial
// to a list of items. Only the 分 為 and 尤其是 rules read on for further adverbials and put their item
// before the list L that comes back; the others close the list themselves.
void add_clause_continuations(Rules<vp1_adverbialz_0> rules) {
    // The variables are declared once for all the rules below, and a name means what the goals of
    // its own rule make it: R1 is the words after the noun phrases for 尤其是, but a remainder that
    // must be nil for 從 ... 到.
    auto [Adverbial, Role, Verbs, Verb, Words, Rest] = rules.arguments();
    TextVar W, W2, E, K, P, H, V, V1, V2;
    SenlistVar After, R0, R1, R2, Before, Left;
    SyntVar NP, NPs, VP, VP1, VP2;
    SyntListVar L;

    // 分 為 三 組: "divide into three groups".
    rules.rule("分 為 into") = {
        Verb == "分",
        begins(Words, {"為"}, After),
        nps_0(NPs, _, "Preposition Object", After, R1),
        vp1_adverbialz_0(adverbial(L), Role, Verbs, "分", R1, Rest),
        Adverbial == adverbial(cons(adv(prep_item("into", NPs), modify("分")), L)),
    };
    // 他 被 提升 為 經理: "he was promoted as manager".
    rules.rule("為 as after a verb of naming") = {
        begins(Words, {"為"}, After),
        member_0(Verb, {"改名", "定", "指定", "規定", "提升", "升級", "降", "貶", "升"}),
        nps0_0(NPs, _, "Preposition Object", After, Rest),
        Adverbial == adverbial({item_of(prep_item("as", NPs), Verb)}),
    };
    // The comma goes out as an item of its own in front, so the list is the comma, then 尤其是 with
    // its noun phrases, then L. The Chinese word itself serves as the preposition, whereas 為 is
    // turned into "as" above.
    rules.rule("comma, 尤其是 and noun phrases") = {
        Role == "predicator",
        Words == list({single(","), single(W2)}, After),
        member_0(W2, {"尤其是", "特別是"}),
        nps0_0(NPs, _, "Preposition Object", After, R1),
        adverbialz_0(adverbial(L), "predicator", Verb, R1, Rest),
        Adverbial == adverbial(cons(comma(","), cons(item_of(prep_item(W2, NPs), Verb), L))),
    };
    // ..., 即使是 他 來 也好: "..., even if he comes".
    rules.rule("comma, 即使是 ... 也好") = {
        Role == "predicator",
        get_comma_0(Words, R0),
        begins(R0, {"即使是"}, After),
        is_adverb("也", _),
        member1_2(E, {"好", "行", "罷"}),
        text_join("也", E, K),
        searchkeystr1_0(After, K, Before, Rest),
        phrase_end_0(Rest),
        nps_0(NPs, H, "subject", Before, R1),
        vp_0(VP, H, _, "predicator", R1, R2),
        R2 == nil,
        Adverbial == adverbial({comma(","),
                                item_of(adv_clause(conjunction("即使是"),
                                                   adverbial(nil),
                                                   NPs,
                                                   vp2s({VP}, "cls_predicator"),
                                                   preposition("")),
                                        Verb)}),
    };
    // ..., 從 研究 , 到 生產: "..., from research to production".
    rules.rule("comma, 從 ... , 到 ...") = {
        Role == "predicator",
        Words == list({single(","), single(W2)}, After),
        member_0(W2, {"從", "由"}),
        is_preposition("到", _),
        searchkey1_0(After, ",", Before, Left),
        begins(Left, {"到"}, R2),
        adv_VP_0(VP1, "", _, "adv_predicator", Before, R1),
        R1 == nil,
        adv_VP_0(VP2, "", _, "adv_predicator", R2, Rest),
        Adverbial == adverbial({comma(","),
                                item_of(prep_item(W2, participle_object(VP1)), Verb),
                                item_of(prep_item("到", participle_object(VP2)), Verb)}),
    };
    // Nothing is read: for ", 為了 和平" the adverbial is empty and Rest still begins with the comma.
    // The test stands before the commit and the results after it, so once the two words are seen
    // no later rule is tried on them.
    rules.rule("comma and 為了") = {
        begins(Words, {",", "為了"}, _),
        commit,
        Adverbial == adverbial(nil),
        Rest == Words,
    };
    // ..., 在 他 來 之前: "..., before he came".
    rules.rule("在 ... 之前 before") = {
        member1_2(P, {"之前", "以前"}),
        is_preposition(P, _),
        get_comma_0(Words, R0),
        R0 == cons(single(W), After),
        member_0(W, {"在", "於"}),
        searchkeystr1_0(After, P, Before, Rest),
        nps_0(NPs, H, "subject", Before, R1),
        adv_VP_0(VP, H, _, "predicator", R1, R2),
        R2 == nil,
        Adverbial == adverbial({comma(","),
                                item_of(adv_clause(conjunction("before"),
                                                   adverbial(nil),
                                                   NPs,
                                                   vp2s({VP}, "predicator"),
                                                   preposition("")),
                                        Verb)}),
    };
    // 離 follows the verb directly, without a comma, and counts as "away from" only if the verb has
    // the letter I. A single noun phrase is read, not a series.
    rules.rule("離 away from in an infinitive") = {
        Role == "inf_predicator",
        begins(Words, {"離"}, After),
        has_letter("verb", Verb, 'I'),
        np0_0(NP, "Preposition Object", _, After, Rest),
        Adverbial == adverbial({item_of(prep_item("away from", preposition_object(NP)), Verb)}),
    };
    // For ", 在 他 來 之後" the search for 之後 gives Before = 他 來 and an empty Rest; 他 is the subject
    // and 來 the predicate. R2 must be nil because Before is no part of Rest, and words left over
    // in it would be lost. 在 and 之後 are both dropped, since "after" stands for the pair.
    rules.rule("在 ... 之後 after") = {
        member1_2(P, {"之後", "以後"}),
        is_preposition(P, _),
        get_comma_0(Words, R0),
        R0 == cons(single(W), After),
        member_0(W, {"在", "於"}),
        searchkeystr1_0(After, P, Before, Rest),
        nps_0(NPs, H, "subject", Before, R1),
        adv_VP_0(VP, H, _, "predicator", R1, R2),
        R2 == nil,
        Adverbial == adverbial({comma(","),
                                item_of(adv_clause(conjunction("after"),
                                                   adverbial(nil),
                                                   NPs,
                                                   vp2s({VP}, "predicator"),
                                                   preposition("")),
                                        Verb)}),
    };
    // 控告 他 偷 東西: "accuse him for stealing things".
    rules.rule("the charge of a verb of accusing") = {
        member_0(Verb, {"起訴", "控告", "控訴"}),
        adv_VP_0(VP, "", _, "predicator", Words, Rest),
        Adverbial == adverbial({item_of(prep_item("for", participle_object(VP)), Verb)}),
    };
}

// Longer patterns come before the shorter ones they contain. 快 三年 多 also fits the rule 快 N, which
// would take 快 三年 and leave 多 unread, so 快 N 多 has to be tried first; the rules with 已經 keep the
// same order.
void add_durations(Rules<vp1_adverbialz_0> rules) {
    auto [Adverbial, Role, Verbs, Verb, Words, Rest] = rules.arguments();
    TextVar W2, A, A2, N;
    SenlistVar After, R0, R1, Before;
    SyntVar NP;
    SyntListVar L;

    // Words goes back whole, comma included. There is no commit here, unlike the neighbouring
    // rules that read nothing, so this empty reading does not shut out another one.
    rules.rule("comma and 於") = {
        begins(Words, {",", "於"}, _),
        Adverbial == adverbial(nil),
        Rest == Words,
    };
    // 住 is still unread at this point, and both words stay at the head of Rest for the caller to
    // deal with.
    rules.rule("住 在") = {
        begins(Words, {"住", "在"}, _),
        commit,
        Adverbial == adverbial(nil),
        Rest == Words,
    };
    // The match binds W2 to whatever word follows the comma, and only then is it compared with the
    // list. Were the commit to stand before that comparison, any word after a comma would block
    // the remaining rules.
    rules.rule("comma, 從而 or 因為") = {
        begins(Words, {",", W2}, _),
        member_0(W2, {"從而", "因為"}),
        commit,
        Adverbial == adverbial(nil),
        Rest == Words,
    };
    // The comma is part of the test, so a 在 that follows the verb directly is not caught here and
    // can still reach the 上空 rule below.
    rules.rule("comma, 在, 為 or 自") = {
        begins(Words, {",", W2}, _),
        member_0(W2, {"在", "為", "自"}),
        commit,
        Adverbial == adverbial(nil),
        Rest == Words,
    };
    // 飛 在 城市 上空: "fly over the city".
    rules.rule("在 ... 上空 over") = {
        begins(Words, {"在"}, After),
        is_noun("上空", _),
        searchkeystr1_0(After, "上空", Before, Rest),
        np0_0(NP, "Preposition Object", _, Before, R1),
        R1 == nil,
        Adverbial == adverbial({item_of(prep_item("over", preposition_object(NP)), Verb)}),
    };
    // Three words are needed. In ", 從 研究" W2 would be 從 and A would be 研究, which is not in the
    // list, so a plain comma and 從 does not match.
    rules.rule("comma, a conjunction and 從") = {
        begins(Words, {",", W2, A}, _),
        is_conj(W2, _),
        member_0(A, {"從", "由"}),
        commit,
        Adverbial == adverbial(nil),
        Rest == Words,
    };
    // 住 了 已經 快 三年 多: "lived nearly for more than three years"; the 已經 goes.
    rules.rule("已經 快 N 多") = {
        adverb_0(A, Words, R0),
        member_0(A, {"已", "已經"}),
        R0 == list({single("快"), single(N), single("多")}, R1),
        has_noun_letter(N, 'a'),
        vp1_adverbialz_0(adverbial(L), Role, Verbs, Verb, R1, Rest),
        Adverbial == adverbial(cons(duration("nearly for more than", N, Verb), L)),
    };
    // Here 已經 is kept, in contrast to the rule above: 已經 快 三年 gives the adverb 已經, then "nearly
    // for" 三年, then whatever L holds.
    rules.rule("已經 快 N") = {
        adverb_0(A, Words, R0),
        member_0(A, {"已", "已經"}),
        R0 == list({single("快"), single(N)}, R1),
        has_noun_letter(N, 'a'),
        vp1_adverbialz_0(adverbial(L), Role, Verbs, Verb, R1, Rest),
        Adverbial == adverbial(cons(item_of(adverb(A), Verb), cons(duration("nearly for", N, Verb), L))),
    };
    // 多 is absorbed by "more than": 已經 三年 多 gives 已經 and "for more than" 三年.
    rules.rule("已經 N 多") = {
        adverb_0(A, Words, R0),
        member_0(A, {"已", "已經"}),
        R0 == list({single(N), single("多")}, R1),
        has_noun_letter(N, 'a'),
        vp1_adverbialz_0(adverbial(L), Role, Verbs, Verb, R1, Rest),
        Adverbial == adverbial(cons(item_of(adverb(A), Verb), cons(duration("for more than", N, Verb), L))),
    };
    // No noun is needed; both adverbs are kept in their order. The rule follows those with a
    // duration, so that 快 before a time noun is first tried as part of the duration.
    rules.rule("已經 and an adverb of feature b") = {
        adverb_0(A, Words, R0),
        member_0(A, {"已", "已經"}),
        adverb_0(A2, R0, R1),
        has_letter("adverb", A2, 'b'),
        vp1_adverbialz_0(adverbial(L), Role, Verbs, Verb, R1, Rest),
        Adverbial == adverbial(cons(item_of(adverb(A), Verb), cons(item_of(adverb(A2), Verb), L))),
    };
    rules.rule("快 N 多") = {
        Words == list({single("快"), single(N), single("多")}, R1),
        has_noun_letter(N, 'a'),
        vp1_adverbialz_0(adverbial(L), Role, Verbs, Verb, R1, Rest),
        Adverbial == adverbial(cons(duration("nearly for more than", N, Verb), L)),
    };
    rules.rule("快 N") = {
        Words == list({single("快"), single(N)}, R1),
        has_noun_letter(N, 'a'),
        vp1_adverbialz_0(adverbial(L), Role, Verbs, Verb, R1, Rest),
        Adverbial == adverbial(cons(duration("nearly for", N, Verb), L)),
    };
    // The letter a on the noun limits this to time words; without it any word followed by 多 would
    // become a duration.
    rules.rule("N 多") = {
        Words == list({single(N), single("多")}, R1),
        has_noun_letter(N, 'a'),
        vp1_adverbialz_0(adverbial(L), Role, Verbs, Verb, R1, Rest),
        Adverbial == adverbial(cons(duration("for more than", N, Verb), L)),
    };
    // ..., 三年: the time word stands as it is.
    rules.rule("comma and a time noun") = {
        Role == "predicator",
        get_comma_0(Words, R0),
        R0 == cons(single(N), After),
        has_noun_letter(N, 'a'),
        adverbialz_0(adverbial(L), "predicator", Verb, After, Rest),
        Adverbial == adverbial(cons(phrase_list({noun(N)}), L)),
    };
}

}  // namespace

void add_comma_continuations(Rules<vp1_adverbialz_0> rules) {
    // The clause rules go in first because add_durations has rules that commit on very little. A
    // comma and 在 alone are enough there to give an empty adverbial, so ", 在 他 來 之前" must have had
    // its chance with the 之前 rule by then.
    add_clause_continuations(rules);
    add_durations(rules);
}

}  // namespace talmo::parser::bCEP5
