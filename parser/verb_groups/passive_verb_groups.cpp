// Verb groups with a passive marker (能被, 被人, 未經, 受, 給 ... 了, 未蒙) and the modal frames that
// follow them in the rule order (將會, 非 ... 不可); also the small relations that only the verb
// group uses: rid_of_buke and negation_kept.
#include "parser/verb_groups/verb_groups.h"

namespace talmo::parser::bCEP4 {

// A rule splits Words into a verb group (Verbs), the verb reported to the caller (Head) and the
// words not used (Rest). The passive frames carry 是 as a second auxiliary; the 能被 frame does
// without it because its auxiliary text already contains 被. Specific frames stand before looser
// ones, so a new rule has to be placed with care.
void add_passive_verb_groups(Rules<get_verbs0_0> rules) {
    auto [Verbs, Head, Words, Rest] = rules.arguments();
    TextVar A, V, N, J, K, D, W, M, H, HeadVerb, Noun;
    SenlistVar T, R, R1, R2, R3, R4, Before, After, Between;
    SyntListVar Complements, Adverbs;
    SyntVar Advs, NP;

    // 能被 人 發現: "can be found".
    rules.rule("能被 and a verb") = {
        once({
            handle_word_0(A, Words, R),
            member_0(A, {"能被", "將被", "會被", "可被", "可以被", "已被"}),
            get_advs2(Advs, cons(single("被"), R), R1),
            verb_0(V, R1, R2),
        }),
        V != "是",
        handle_verb(Complements, HeadVerb, V, R2, Rest),
        Verbs == verbs(list({auxiliary(A), Advs, verb(V)}, Complements), HeadVerb),
        Head == HeadVerb,
        commit,
    };
    // The nil after get_advs2 means that the auxiliary and its adverbials must use up everything
    // before 被人. For 會 被人 發現, Before is 會 and After is 發現. The agent 人 is not carried into Verbs.
    rules.rule("auxiliary ... 被人 and a verb") = {
        is_preposition("被", _),
        is_noun("人", _),
        once({
            searchkeystr1_0(Words, "被人", Before, After),
            auxiliary_0(A, Before, Between),
            get_advs2(Advs, Between, nil),
        }),
        verb_0(V, After, R),
        handle_verb(Complements, HeadVerb, V, R, Rest),
        Verbs == verbs(list({auxiliary(A), auxiliary("是"), Advs, verb(V)}, Complements), HeadVerb),
        Head == V,
    };
    // 未 經 批准: "has not been approved".
    rules.rule("未 經 and a verb") = {
        Words == plain_words({N, J}, T),
        member_0(N, {"未", "未曾", "沒", "沒有"}),
        member_0(J, {"經", "經過"}),
        once({
            verb_0(V, T, R),
            handle_verb(Complements, HeadVerb, V, R, Rest),
        }),
        passive_end(V, Rest),
        Verbs == verbs(list({auxiliary(N), auxiliary("是"), advs(nil), verb(V)}, Complements), HeadVerb),
        Head == V,
    };
    // 未 經 上海: the place stays for the caller.
    rules.rule("未 經 a place") = {
        Words == plain_words({N, J}, T),
        member_0(N, {"未", "不"}),
        member_0(J, {"經", "經過"}),
        once({
            adjs_c_0(_, T, R1),
            noun_0(Noun, R1, R2),
        }),
        has_noun_letter(Noun, 'm'),
        phrase_end_0(R2),
        Verbs == verbs({auxiliary(N), advs(nil), verb(J), adverb("")}, J),
        Head == J,
        Rest == T,
    };
    // 上 is dropped, and handle_verb reads what follows as if it stood right after 當: in 當 上 老師 it
    // is given 老師.
    rules.rule("當 上") = {
        begins(Words, {"當", "上"}, T),
        handle_verb(Complements, HeadVerb, "當", T, Rest),
        Verbs == verbs(cons(verb("當"), Complements), HeadVerb),
        Head == HeadVerb,
    };
    // Unlike 當 上, the second word is kept, as an adverb behind the verb, and no complements are
    // read. What follows 過 goes through rid_of_liao_0 before it reaches the caller.
    rules.rule("當 過") = {
        begins(Words, {"當", "過"}, T),
        rid_of_liao_0(T, Rest),
        Verbs == verbs({verb("當"), adverb("過")}, "當"),
        Head == "當",
    };
    // 會 被 發現: "will be found".
    rules.rule("auxiliary, adverbials, 被 and a verb") = {
        is_preposition("被", _),
        once({
            auxiliary_0(A, Words, R1),
            get_advs2(Advs, R1, R2),
            begins(R2, {"被"}, R3),
            verb_0(V, R3, R4),
            !replaced_by_dic_0("verb", V, 'C', nil),
        }),
        handle_verb(Complements, HeadVerb, V, R4, Rest),
        Verbs == verbs(list({auxiliary(A), auxiliary("是"), Advs, verb(V)}, Complements), HeadVerb),
        Head == V,
    };
    // The adverb after 受 stands before the adverbials read in front of it.
    rules.rule("auxiliary, adverbials, 受, an adverb and a verb") = {
        member1_2(K, {"受"}),
        is_verb("受", _),
        once({
            auxiliary_0(A, Words, R1),
            searchkeystr1_0(R1, K, Before, After),
            get_advs2(advs(Adverbs), Before, nil),
        }),
        get_adverb_0(D, After, R2),
        verb_0(V, R2, Rest),
        vt(V),
        !replaced_by_dic_0("verb", V, 'C', nil),
        phrase_end_0(Rest),
        Verbs == verbs({auxiliary(A), auxiliary("是"), advs(cons(adverb(D), Adverbs)), verb(V)}, V),
        Head == V,
    };
    // Without a modal the first auxiliary slot is filled with empty text, so 是 stays in second
    // place as in the other passive frames. The verb must close the phrase; if further words
    // follow it, the rule fails and later rules get their turn.
    rules.rule("受, adverbs and a verb") = {
        begins(Words, {"受"}, T),
        get_adverbs0_0(Adverbs, T, R),
        verb_0(V, R, Rest),
        !replaced_by_dic_0("verb", V, 'C', nil),
        phrase_end_0(Rest),
        Verbs == verbs({auxiliary(""), auxiliary("是"), advs(Adverbs), verb(V)}, V),
        Head == V,
    };
    // 給 偷 了: "has been stolen".
    rules.rule("給, a verb and 了") = {
        begins(Words, {"給"}, T),
        verb_0(V, T, R),
        begins(R, {"了"}, R1),
        add_last_new(is_auxiliary("給", "have been")),
        Verbs == verbs({auxiliary("給"), auxiliary("是"), advs(nil), verb(V), adverb("了")}, V),
        Head == V,
        Rest == R1,
    };
    // The noun phrase between 蒙 and the verb moves into the adverbials as a prepositional item: 未
    // 蒙 老師 批准 gives NP 老師 and V 批准. A phrase whose head is also a verb is refused, since that word
    // may be the main verb itself.
    rules.rule("未 蒙, a noun phrase and a verb") = {
        begins(Words, {"未", "蒙"}, T),
        once({
            nps_0(NP, H, "Preposition Object", T, R),
            !is_verb(H, _),
            verb_0(V, R, R1),
        }),
        Verbs ==
            verbs({auxiliary("未"), auxiliary("是"), advs({prep_item("蒙", NP)}), verb(V), adverb("")}, V),
        Head == V,
        Rest == R1,
    };
    // Handles a noun phrase between 經 and the verb; the earlier 未 經 rules cover a verb directly
    // after 經 and a place that ends the phrase. The head noun must carry the letter l, a stricter
    // test than the one for 未 蒙.
    rules.rule("未 經, a noun phrase and a verb") = {
        begins(Words, {"未", "經"}, T),
        once({
            nps_0(NP, H, "Preposition Object", T, R),
            has_noun_letter(H, 'l'),
            verb_0(V, R, R1),
        }),
        Verbs ==
            verbs({auxiliary("未"), auxiliary("是"), advs({prep_item("經", NP)}), verb(V), adverb("")}, V),
        Head == V,
        Rest == R1,
    };
    // 將 會 發生: 將 goes.
    rules.rule("將 before 會 or 能") = {
        Words == plain_words({W, M}, T),
        member_0(W, {"將", "必將"}),
        member_0(M, {"會", "能", "能夠"}),
        once({
            get_advs2(Advs, T, R1),
            verb_0(V, R1, R2),
        }),
        handle_verb(Complements, Head, V, R2, Rest),
        commit,
        Verbs == verbs(list({auxiliary(M), Advs, verb(V)}, Complements), Head),
    };
    // 非 去 不可: "must go".
    rules.rule("非 V 不可") = {
        Words == plain_words({"非", V, "不可"}, T),
        is_verb(V, _),
        Verbs == verbs({auxiliary("must"), advs(nil), verb(V), adverb("")}, V),
        Head == V,
        Rest == T,
    };
}

namespace {

// Drops the closing half of a "must" frame from the front of Words. The last rule accepts any
// words, so a caller can apply this without checking first whether a mark is there. The commits
// matter: without them a retry could also return the words with the mark still in place.
void add_rid_of_buke() {
    Rules<rid_of_buke> rules;
    auto [Words, Rest] = rules.arguments();
    TextVar X;

    rules.rule("不可") = {begins(Words, {"不可"}, Rest), commit};
    // Covers the mark when it is split into two words. For 不 行 了, X is 行 and Rest is 了; with any
    // other second word the rule fails and nothing is dropped.
    rules.rule("不 行 or 不 成") = {
        Words == plain_words({"不", X}, Rest),
        member_0(X, {"行", "成"}),
        commit,
    };
    rules.rule("才 行 or 才 成") = {
        Words == plain_words({"才", X}, Rest),
        member_0(X, {"行", "成"}),
        commit,
    };
    rules.rule("nothing to drop") = {Rest == Words};
}

// Gives the items that keep a negation in the verb group: a negating auxiliary with empty
// adverbials, or an empty list. Both results are lists, so the caller can join them without
// telling the cases apart.
void add_negation_kept() {
    Rules<negation_kept> rules;
    auto [Auxiliary, Items] = rules.arguments();
    TextVar Mark;

    // The test is on the beginning of the text, not on the whole word: 不能 is accepted through the
    // mark 不 with 能 left over, and Items keeps 不能 entire. The once stops at the first mark that
    // fits.
    rules.rule("a negating auxiliary") = {
        once({
            member1_2(Mark, {"不", "沒", "未", "別", "無", "莫", "勿"}),
            text_join(Mark, _, Auxiliary),
        }),
        commit,
        Items == Term<SyntList>({auxiliary(Auxiliary), advs(nil)}),
    };
    // An auxiliary such as 會 begins with none of the marks and adds nothing.
    rules.rule("any other") = {Items == nil};
}

}  // namespace

void define_passive_support() {
    add_rid_of_buke();
    add_negation_kept();
}

}  // namespace talmo::parser::bCEP4
