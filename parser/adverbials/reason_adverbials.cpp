// What may follow a verb phrase that ends in a predicative adjective: a reason or a contrast
// (因為, 而非由於, 而不是), a purpose (以供, 便於), a condition (以 ... 為條件), an inclusion
// (, 包括 ...), a that-clause after 高興, a degree word or a dashed apposition.
#include "parser/adverbials/before_verb_phrase.h"

namespace talmo::parser::bCEP6 {
namespace {

// Patterns tied to a certain adjective, head or opening word come first, and the general reasons
// and purposes of pd_adverbial_0 last. That relation ends in an empty adverbial, so there is an
// answer even when nothing fits. The commit in the rule for 因為 is the exception to trying on: once
// adverbialz_0 has read the clause, no later rule is tried.
void add_vp_pd_adverbial() {
    Rules<vp_pd_adverbial_0> rules;
    auto [Adverbial, Adj, Role, Head, Words, Rest] = rules.arguments();
    TextVar C, H, A;
    SenlistVar W1, W2, W3, R1, R2, R3, T;
    SyntVar NPs, NP, VP, Adverb;

    // The words are left in place for the caller. There is no commit, so the rules below may still
    // give other answers.
    rules.rule("怎麼辦") = {begins(Words, {"怎麼辦"}, _), Adverbial == adverbial(nil), Rest == Words};
    // 很 高興 , 因為 ...: the clause adverbials read the whole words, the comma included.
    rules.rule("because") = {
        get_comma_0(Words, W1),
        rid_of_conj1_0(W1, W2),
        null_or_adv2_0(_, W2, W3),
        conjunction_0(C, W3, _),
        member_0(C, {"因", "因為"}),
        adverbialz_0(Adverbial, Role, Head, Words, Rest),
        commit,
    };
    // The dash goes into the list as a noun before the phrases it introduces, which keeps it in
    // the result. The phrase must end after them, or the rule fails.
    rules.rule("dashed apposition") = {
        begins(Words, {"- -"}, T),
        nps0_0(NPs, _, "subject", T, Rest),
        phrase_end_0(Rest),
        Adverbial == adverbial({phrase_list({noun("--"), NPs})}),
    };
    // 很 高興 他 能 來: "glad that he can come".
    rules.rule("高興 that a clause") = {
        Adj == "高興",
        null_or_advs_0(Adverb, Words, R1),
        Adverb == adverb(_),
        get_comma_0(R1, R2),
        np_0(NP, "cls_subject", H, R2, R3),
        vp_0(VP, H, _, "predicator", R3, Rest),
        Adverbial == adverbial({adv(adv_clause(conjunction(" that"),
                                               adverbial(nil),
                                               np2s({NP}, function("subject")),
                                               VP,
                                               preposition("")),
                                    modify(Head)),
                                adv(Adverb, modify(Head))}),
    };
    // 很 高興 見到 你: no noun phrase stands before the verb, so the clause gets no_subject() and vp_0
    // an empty subject head.
    rules.rule("高興 that a verb phrase") = {
        Adj == "高興",
        get_comma_0(Words, R1),
        vp_0(VP, "", _, "cls_predicator", R1, Rest),
        Adverbial == adverbial({adv(
                         adv_clause(conjunction(" that"), adverbial(nil), no_subject(), VP, preposition("")),
                         modify(Head))}),
    };
    // 好 得多: "much better".
    rules.rule("degree word") = {
        adverb_0(A, Words, Rest),
        member_0(A, {"得多", "得很", "居多"}),
        Adverbial == adverbial({adv(adverb(A), modify(Head))}),
    };
    // The three words are consumed but add nothing to the result. This longer pattern stands
    // before the one without 去; in the other order the first answer for 到 那裡 去 would leave 去
    // unread.
    rules.rule("不見得 到 那裡 去") = {
        Head == "不見得",
        begins(Words, {"到", "那裡", "去"}, Rest),
        Adverbial == adverbial(nil),
    };
    rules.rule("不見得 到 那裡") = {
        Head == "不見得",
        begins(Words, {"到", "那裡"}, Rest),
        Adverbial == adverbial(nil),
    };
    // Adj and Role are not handed on: from here the result depends on Head and the words alone.
    rules.rule("reason or purpose") = {pd_adverbial_0(Adverbial, Head, Words, Rest)};
}

// Every adverbial built here modifies Head. No rule commits, so a caller that rejects one reading
// gets the next and in the end the empty one. The comma is passed over in most rules, but those
// for 包括 and 而不是 put it in the list as an item of its own.
void add_pd_adverbial() {
    Rules<pd_adverbial_0> rules;
    auto [Adverbial, Head, Words, Rest] = rules.arguments();
    TextVar C, K, A;
    SenlistVar W1, R1, R2, R3, T, Before;
    SyntVar VP, NP, Verbs;

    // 整理 好 , 以供 參考: "so as to be consulted".
    rules.rule("purpose") = {
        get_comma_0(Words, W1),
        conjunction_0(C, W1, R1),
        either(member_0(C, {"以供", "便於"}), has_letter("conjunction", C, 'c')),
        vp_0(VP, "", _, "predicator", R1, Rest),
        Adverbial == adverbial({adv(infinitive(conjunction(C), vp2s({VP}, "adverbial")), modify(Head))}),
    };
    // 以 雙方 簽字 為有效: "if both sides sign"; only at the end of the words.
    rules.rule("以 ... 為有效 or 為條件") = {
        get_comma_0(Words, W1),
        conjunction_0("以", W1, R1),
        member1_2(K, {"為有效", "為條件"}),
        searchkeystr1_0(R1, K, Before, nil),
        null_or_NPS_0(NP, _, "subject", Before, R2),
        vp_0(VP, "", _, "predicator", R2, nil),
        Adverbial == adverbial({adv(adv_clause(conjunction("如"), adverbial(nil), NP, VP, preposition("")),
                                    modify(Head))}),
        Rest == nil,
    };
    // , 包括 技術 支援: "including technical support".
    rules.rule("comma 包括") = {
        begins(Words, {","}, T),
        get_verbs0_0(Verbs, "包括", T, R1),
        np_0(NP, "object", _, R1, Rest),
        Adverbial ==
            adverbial({comma(","),
                       adv(adv_clause(present_participle("包括"),
                                      adverbial(nil),
                                      np2s(nil, function("")),
                                      phrase(vp1(advs(nil), Verbs, np2s({NP}, function("")), adverbial(nil)),
                                             function("adverbial")),
                                      preposition("")),
                           modify(Head))}),
    };
    // 而非由於 他 生病 的 緣故: 他 is the subject and 生病 the verb phrase, then rid_of_prep0 drops 的 緣故, so
    // Rest is empty. The conjunction is kept as read, so the contrast stays in the result.
    rules.rule("而非由於 a clause") = {
        get_comma_0(Words, W1),
        conjunction_0(C, W1, R1),
        member_0(C, {"而非由於", "而不是由於", "而非"}),
        null_or_NPS_0(NP, _, "subject", R1, R2),
        vp_0(VP, "", _, "predicator", R2, R3),
        rid_of_prep0(R3, Rest),
        Adverbial == adverbial({adv(adv_clause(conjunction(C), adverbial(nil), NP, VP, preposition("")),
                                    modify(Head))}),
    };
    // The letter is tested after the adverb is read; an adverb without it is left in the words for
    // whatever follows.
    rules.rule("adverb of the letter a") = {
        get_comma_0(Words, W1),
        adverb_0(A, W1, Rest),
        has_letter("adverb", A, 'a'),
        Adverbial == adverbial({adv(adverb(A), modify(Head))}),
    };
    // The comma item is added by the rule itself, whatever get_comma_0 found before 而不是.
    rules.rule("而不是 a noun phrase") = {
        get_comma_0(Words, W1),
        begins(W1, {"而不是"}, T),
        np_0(NP, "Preposition Object", _, T, Rest),
        Adverbial == adverbial({comma(","), adv(prep_item("而不是", preposition_object(NP)), modify(Head))}),
    };
    // With this rule last, vp_pd_adverbial_0 can call the relation on any words, none included,
    // and get an answer.
    rules.rule("none") = {Adverbial == adverbial(nil), Rest == Words};
}

// Three helpers that strip an optional word or two. The commit matters in each: without it,
// backtracking would also offer the reading in which the word was kept.
void add_droppers() {
    {
        Rules<rid_of_prep0> rules;
        auto [Words, Rest] = rules.arguments();
        TextVar W;
        rules.rule("之故") = {begins(Words, {"之故"}, Rest), commit};
        // 的 goes only together with one of these two nouns; before any other word it stays, since
        // it may belong to what follows.
        rules.rule("的 緣故 or 的 原因") = {
            Words == plain_words({"的", W}, Rest),
            member_0(W, {"緣故", "原因"}),
            commit,
        };
        rules.rule("unchanged") = {Rest == Words};
    }
    {
        // Used to look past 而且 when testing for 因為; the clause itself is then read again from the
        // untouched words.
        Rules<rid_of_conj1_0> rules;
        auto [Words, Rest] = rules.arguments();
        rules.rule("而且") = {conjunction_0("而且", Words, Rest), commit};
        rules.rule("unchanged") = {Rest == Words};
    }
    {
        // , 而且 也 因為: after the comma and 而且 are passed over, this steps over 也 so that 因為 can be
        // found. The rule for 因為 ignores the adverb returned.
        Rules<null_or_adv2_0> rules;
        rules.stand_in(StandIn::replaces, "parser/recognisers/particles.native.cpp");
        auto [Adverb, Words, Rest] = rules.arguments();
        rules.rule("也") = {begins(Words, {"也"}, Rest), commit, Adverb == adverb("也")};
        rules.rule("none") = {Adverb == adverb(""), Rest == Words};
    }
}

}  // namespace

// Each call fills relations of its own, so the order of the three is free; the order of the rules
// within a relation is not.
void define_reason_adverbials() {
    add_vp_pd_adverbial();
    add_pd_adverbial();
    add_droppers();
}

}  // namespace talmo::parser::bCEP6
