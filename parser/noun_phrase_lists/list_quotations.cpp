// Noun phrases with quoted words: 蘇聯 的 "彼得" 號 "the Peter of the Soviet Union", "綠色" 計劃
// "the green plan", quoted text that the phrase-by-phrase analysis reads.
#include "parser/noun_phrase_lists/groups.h"

namespace talmo::parser::bCEP7 {
namespace {

// Shared by the rules for an adjective before quoted text, with or without 的, for a quoted noun
// alone and for text read phrase by phrase. Changing the list changes all four. "pd_object" is
// missing here, though the rule for a name owned by a proper noun accepts it.
Term<Strlist> quotation_roles() { return {"subject", "object", "Noun of Preposition", "Preposition Object"}; }

// The words of a quoted stretch, read phrase by phrase, between two quotation marks. Both rules
// that use it take its first answer already.
Step quoted_items(const Term<Senlist>& quoted, const Term<SyntList>& items) {
    // Parsed has to be filled before the lists are joined. Two parsed phrases give four items:
    // mark, phrase, phrase, mark.
    SyntListVar Parsed;
    return all({
        ph_parsing0_0(quoted, Parsed),
        join_lists<Synt>(cons(noun(QM), Parsed), {noun(QM)}, items),
    });
}

// The quoted phrase as the object of an attribute: "..." 工作.
Term<Synt> quoted_object(const Term<Synt>& quoted) {
    // The inner function is "Preposition Object" whatever role the noun behind the quotation has,
    // because the phrase serves only as the object inside adj_phrase.
    return preposition_object(
        phrase(phrase_list({comma(QM), quoted, comma(QM)}), function("Preposition Object")));
}

}  // namespace

// Quoted single words are matched directly in Words. Longer stretches are cut out up to the
// closing mark and read by nps0_0 or nps_0 with nil as remainder, so a reading that leaves a
// quoted word over fails. The nested words lack at least the marks and are thus shorter than
// Words, which lets the recursion end.
void add_list_quotations(Rules<nps0_0> rules) {
    auto [NPs, Head, Role, Words, Rest] = rules.arguments();
    TextVar H, E, Lower, A, A1, A2, N, F, W, T1, Prep, P, Hw;
    SyntVar NP, NQ, NX, NY;
    SyntListVar M, K, More, L;
    SenlistVar Before, After, Quoted, AfterQuote, R1, R2, Y, AfterDe;

    // The owner counts as a proper noun if lowering its English entry changes it: "Soviet Union"
    // becomes "soviet union" and passes, "book" stays the same and fails. The owner must fill all
    // the words before 的, and a quotation of one word is refused. The result turns the order
    // round: the quotation first, then "of" and the owner.
    rules.rule("a quoted name owned by a proper noun") = {
        Head == "",
        in_list(Role, {"subject", "object", "pd_object"}),
        searchkeystr1_0(Words, "的", Before, After),
        After == cons(single(QM), AfterQuote),
        np_0(NP, "Preposition Object", H, Before, R1),
        once({
            is_noun(H, E),
            lower_text(E, Lower),
            Lower != E,
        }),
        R1 == nil,
        searchkeystr1_0(AfterQuote, QM, Quoted, Rest),
        !all({Quoted == cons<Senlist>(single(_), nil)}),
        quote_phrase_end(Role, Rest),
        nps0_0(NQ, _, "object", Quoted, nil),
        NPs ==
            sequence_of(phrase(phrase_list({comma(QM), NQ, comma(QM), eng("of"), NP}), function(Role)), Role),
    };
    // The entry of the quoted adjective has to begin with "of ": "of silk" passes, "green" does
    // not. The marks are dropped from the result, and further adjectives in M follow these two
    // before the noun.
    rules.rule("two adjectives, the second quoted, before a noun") = {
        Role == "object",
        Words == cons(single(A1), cons(single(QM), cons(single(A2), cons(single(QM), After)))),
        is_adjective(A1, _),
        once({
            is_adjective(A2, E),
            text_join("of ", _, E),
        }),
        adjs_c_0(M, After, R1),
        noun_0(Head, R1, Rest),
        NPs == sequence_of(noun_with(cons(adj_ph(advs1(nil), adjective(A1)),
                                          cons(adj_ph(advs1(nil), adjective(A2)), M)),
                                     Head,
                                     "object"),
                           "object"),
    };
    // The quotation marks of the result enclose the adjective too.
    rules.rule("an adjective before quoted text") = {
        Words == cons(single(A), cons(single(QM), After)),
        once({
            is_adjective(A, _),
            Head == "",
            in_list(Role, quotation_roles()),
            searchkeystr1_0(After, QM, Quoted, Rest),
            quote_cons(Role, Rest),
            quoted_items(cons(single(A), Quoted), K),
        }),
        NPs == sequence_of(phrase(phrase_list(K), function(Role)), Role),
    };
    // 的 is consumed and leaves no trace: for A 的 " X Y " the words A X Y are read together, and
    // the opening mark of the result stands before A, as in the rule above.
    rules.rule("an adjective and 的 before quoted text") = {
        Words == cons(single(A), cons(single("的"), cons(single(QM), After))),
        once({
            is_adjective(A, _),
            Head == "",
            in_list(Role, quotation_roles()),
            searchkeystr1_0(After, QM, Quoted, Rest),
            quote_cons(Role, Rest),
            quoted_items(cons(single(A), Quoted), K),
        }),
        NPs == sequence_of(phrase(phrase_list(K), function(Role)), Role),
    };
    // "綠色" 食品 很 好: the quoted adjective becomes a word of its own.
    rules.rule("a quoted adjective before the subject noun") = {
        Role == "subject",
        Words == cons(single(QM), cons(single(A), cons(single(QM), cons(single(N), Rest)))),
        Head == N,
        is_adjective(A, E),
        is_noun(N, _),
        vp_begin(Rest),
        format_text(F, "%s%s%s", {QM, A, QM}),
        add_last_new(is_adjective(F, E)),
        NPs == sequence_of(noun_with({adjective(F)}, N, "subject"), "subject"),
    };
    // The marks are dropped and the plain adjective is used, so no new word is added as in the
    // subject rule above. The noun has to end the phrase.
    rules.rule("a quoted adjective before 計劃 or 行動") = {
        Role == "object",
        Words == cons(single(QM), cons(single(A), cons(single(QM), cons(single(N), Rest)))),
        Head == N,
        in_list(N, {"計劃", "行動"}),
        is_adjective(A, _),
        is_noun(N, _),
        phrase_end_0(Rest),
        NPs == sequence_of(noun_with({adjective(A)}, N, "object"), "object"),
    };
    // A further quoted item after one separator word leaves the whole list to later rules.
    rules.rule("a quoted noun alone") = {
        Words == cons(single(QM), cons(single(W), cons(single(QM), Rest))),
        !all({Rest == cons(single(_), cons(single(QM), _))}),
        quote_obj_cons(Role, Rest),
        in_list(Role, quotation_roles()),
        is_noun(W, E),
        text_join(QM, E, T1),
        text_join(T1, QM, Head),
        NPs == sequence_of(bare_noun_phrase(Head, Role), Role),
    };
    // The noun must follow the closing mark at once: in " X Y " 工作 很 重要, Quoted is X Y and Rest is
    // 很 重要. This is settled before the nested reading, which runs the whole nps0_0 group again.
    // The quotation then becomes an attribute with an empty preposition before it and 的 after it.
    rules.rule("a quoted phrase before 工作, 計劃, 活動 or 行動") = {
        Role == "subject",
        Words == cons(single(QM), After),
        member1_2(Hw, {"工作", "計劃", "活動", "行動"}),
        is_noun(Hw, _),
        searchkey1_0(After, QM, Quoted, AfterQuote),
        AfterQuote == cons(single(Hw), Rest),
        nps0_0(NQ, _, "Preposition Object", Quoted, nil),
        Head == Hw,
        NPs ==
            sequence_of(
                noun_with({adj_phrase(preposition(""), quoted_object(NQ), preposition("的"))}, Hw, "subject"),
                "subject"),
    };
    // The preposition stands inside the marks in the words but outside them in the result. For " P
    // X " N, Quoted is X alone, since After begins behind P, and quoted_object puts the marks
    // round X only. The noun and the phrase end are tested first to spare a useless nested
    // reading.
    rules.rule("a quoted prepositional phrase before a noun") = {
        Role == "object",
        Words == cons(single(QM), cons(single(Prep), After)),
        once({is_preposition(Prep, _)}),
        !has_letter("preposition", Prep, 'd'),
        searchkey1_0(After, QM, Quoted, AfterQuote),
        noun_0(Head, AfterQuote, Rest),
        phrase_end_0(Rest),
        nps0_0(NQ, _, "Preposition Object", Quoted, nil),
        NPs == sequence_of(
                   noun_with(
                       {adj_phrase(preposition(Prep), quoted_object(NQ), preposition(""))}, Head, "object"),
                   "object"),
    };
    // "綠色 奧運" 對 城市 的 影響 "the influence of the Green Olympics on the city".
    rules.rule("the effect of a quoted phrase on something") = {
        Role == "subject",
        Words == cons(single(QM), After),
        once({
            member1_2(P, {"對於", "對"}),
            is_preposition(P, _),
            member1_2(Hw, {"規劃", "影響", "作用", "效果"}),
            is_noun(Hw, _),
            searchkeystr1_0(After, QM, Quoted, AfterQuote),
            preposition_0(P, AfterQuote, R1),
            searchkeystr1_0(R1, "的", Y, AfterDe),
            adjs_c_0(M, AfterDe, R2),
            noun_0(Hw, R2, Rest),
            nps_0(NX, _, "Preposition Object", Quoted, nil),
        }),
        nps_0(NY, _, "Preposition Object", Y, nil),
        Head == Hw,
        NPs == sequence_of(noun_with(cons(adj_phrase(preposition(P), NY, preposition("")),
                                          cons(adj_phrase(preposition(""), NX, preposition("的")), M)),
                                     Hw,
                                     "subject"),
                           "subject"),
    };
    // Head comes from inside the quotation, so the whole sequence is known to the caller by its
    // quoted noun. What quote_nps0_c finds behind the closing mark is added after the quoted
    // phrase as further elements of the same sequence.
    rules.rule("a quoted sequence with its continuation") = {
        Words == cons(single(QM), After),
        searchkeystr1_0(After, QM, Quoted, AfterQuote),
        nps0_0(NQ, Head, Role, Quoted, nil),
        quote_nps0_c(More, Role, AfterQuote, Rest),
        NPs ==
            np2s(cons(phrase(phrase_list({comma(QM), NQ, comma(QM)}), function(Role)), More), function(Role)),
    };
    // Takes quoted text without needing it to form one noun phrase, hence the limit on roles and
    // the two checks on what follows. The marks are joined on here and not through quoted_items
    // because get_noun needs the bare list L to find Head.
    rules.rule("quoted text read phrase by phrase") = {
        Words == cons(single(QM), After),
        in_list(Role, quotation_roles()),
        searchkeystr1_0(After, QM, Quoted, AfterQuote),
        quote_obj_cons(Role, AfterQuote),
        quote_cons(Role, AfterQuote),
        ph_parsing0_0(Quoted, L),
        join_lists<Synt>(cons(noun(QM), L), {noun(QM)}, K),
        get_noun(Head, Role, L),
        quote_nps0_c(More, Role, AfterQuote, Rest),
        NPs == np2s(cons(phrase(phrase_list(K), function(Role)), More), function(Role)),
    };
}

}  // namespace talmo::parser::bCEP7
