// What may follow a verb and its object: a purpose verb phrase, a "before" or "after" clause, a
// prepositional phrase, a time noun, a purpose after 以, a concession, an agent with "by", a
// closing 不勝枚舉, and a second verb joined by a conjunction.
#include "parser/verb_phrase_entry/verb_phrase_entry.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP5 {
namespace {

// Verb is only passed through into modify(Verb), to tie the adverbial to the verb it belongs to.
// No rule commits, so a caller that cannot go on with one reading gets the next, down to the empty
// one. The clause rules must precede the prepositional phrase, which could otherwise take 在 他 out
// of 在 他 來 之前 and strand the verb.
void add_vp1_advz_c() {
    Rules<vp1_advz_c> rules;
    auto [Adverbial, Verb, Words, Rest] = rules.arguments();
    TextVar V, K, P, H, C, A, Key;
    SenlistVar R1, R2, T, Before;
    SyntVar VP, NP;

    // 買 書 去 看: "buy a book to read".
    rules.rule("a purpose verb phrase") = {
        rid_of_qu(Words, R1),
        verb_0(V, R1, R2),
        get_VP_rest_0(VP, advs(nil), verbs({verb(V)}, V), V, "", "predicator", R2, Rest),
        Adverbial == adverbial({adv(infinitive(conjunction(""), vp2s({VP}, "object")), modify(Verb))}),
    };
    // 在 他 來 之前: "before he comes".
    rules.rule("a before clause") = {
        member1_2(K, {"之前", "以前"}),
        is_preposition(K, _),
        get_comma_0(Words, R1),
        R1 == cons(single(P), T),
        member_0(P, {"在", "於"}),
        searchkeystr1_0(T, K, Before, Rest),
        nps_0(NP, H, "subject", Before, R2),
        adv_VP_0(VP, H, _, "predicator", R2, nil),
        Adverbial == adverbial({comma(","),
                                adv(adv_clause(conjunction("before"),
                                               adverbial(nil),
                                               NP,
                                               vp2s({VP}, "predicator"),
                                               preposition("")),
                                    modify(Verb))}),
    };
    // 在 他 走 之後: K is 之後, the search splits off 他 走 as Before, nps_0 reads 他 as the subject, and
    // adv_VP_0 must use up 走 to the end (nil). A remainder inside the clause makes the rule fail;
    // what follows 之後 goes to Rest.
    rules.rule("an after clause") = {
        member1_2(K, {"之後", "以後"}),
        is_preposition(K, _),
        get_comma_0(Words, R1),
        R1 == cons(single(P), T),
        member_0(P, {"在", "於"}),
        searchkeystr1_0(T, K, Before, Rest),
        nps_0(NP, H, "subject", Before, R2),
        adv_VP_0(VP, H, _, "predicator", R2, nil),
        Adverbial ==
            adverbial(
                {comma(","),
                 adv(adv_clause(
                         conjunction("after"), adverbial(nil), NP, vp2s({VP}, "predicator"), preposition("")),
                     modify(Verb))}),
    };
    // Prepositions with the letter d are turned away here. rid_of_prep1 works on the words after
    // the object, so Rest may begin later than R2.
    rules.rule("a prepositional phrase") = {
        preposition_0(P, Words, R1),
        !has_letter("preposition", P, 'd'),
        nps_0(NP, _, "Preposition Object", R1, R2),
        rid_of_prep1(R2, Rest),
        Adverbial == adverbial({adv(prep_item(P, NP), modify(Verb))}),
    };
    rules.rule("a time noun phrase") = {
        has_letter("verb", Verb, 'I'),
        np_0(NP, "Preposition Object", H, Words, Rest),
        has_noun_letter(H, 't'),
        Adverbial == adverbial({adv(prep_item("", preposition_object(NP)), modify(Verb))}),
    };
    // The conjunction found is kept in the infinitive, so 以, 以便 and 以期 stay distinct in the
    // result.
    rules.rule("a purpose after 以") = {
        get_comma_0(Words, R1),
        R1 == cons(single(C), T),
        member_0(C, {"以", "以便", "以期"}),
        vp_0(VP, "", _, "predicator", T, Rest),
        Adverbial == adverbial({adv(infinitive(conjunction(C), vp2s({VP}, "adv_predicator")), modify(Verb))}),
    };
    // Unlike the rule above, this one needs a literal comma and leaves the conjunction empty; 以供
    // itself does not reach the result.
    rules.rule("a purpose after 以供") = {
        Words == cons(single(","), cons(single("以供"), T)),
        vp_0(VP, "", _, "predicator", T, Rest),
        Adverbial ==
            adverbial({adv(infinitive(conjunction(""), vp2s({VP}, "adv_predicator")), modify(Verb))}),
    };
    // , 即使是 小 問題 也好: "even if it is a small question".
    rules.rule("a concession with 即使是 … 也好") = {
        get_comma_0(Words, R1),
        R1 == cons(single("即使是"), T),
        is_adverb("也", _),
        member1_2(A, {"好", "行"}),
        is_adjective(A, _),
        text_join("也", A, Key),
        searchkeystr1_0(T, Key, Before, Rest),
        phrase_end_0(Rest),
        nps0_0(NP, _, "Preposition Object", Before, nil),
        Adverbial == adverbial({comma(","), adv(prep_item("即使是", NP), modify(Verb))}),
    };
    // Keeps the relation from failing when no adverbial follows. It has to be last, since it fits
    // any words and would otherwise be the first answer.
    rules.rule("nothing") = {Adverbial == adverbial(nil), Rest == Words};
}

// The first four relations are not given the verb, so their modify holds the literal text "Verb".
// Two of them, zai_advz and null_or_prep_phrase, return a bare list of items; sui_advz and
// null_or_advz return a finished adverbial term. A caller cannot swap one kind for the other.
void add_small_adverbial_readers() {
    {
        Rules<zai_advz> rules;
        auto [Items, Words, Rest] = rules.arguments();
        TextVar A, V;
        SenlistVar R1, R2;
        SyntVar VP;
        // The adverb goes into the advs of the inner verb phrase, not beside it in Items.
        rules.rule("a verb phrase") = {
            get_adverb_0(A, Words, R1),
            verb_0(V, R1, R2),
            get_VP_rest_0(VP, advs({adverb(A)}), plain_verb_group(V), V, "", "predicator", R2, Rest),
            Items == cons(adv(infinitive(conjunction(""), vp2s({VP}, "predicator")), modify("Verb")), nil),
        };
        rules.rule("nothing") = {Items == nil, Rest == Words};
    }
    {
        Rules<sui_advz> rules;
        auto [Adverbial, Words, Rest] = rules.arguments();
        TextVar A;
        // An adverb without the letter a is not taken, and its words stay for the caller.
        rules.rule("an adverb of time") = {
            adverb_0(A, Words, Rest),
            has_letter("adverb", A, 'a'),
            Adverbial == adverbial({adv(adverb(A), modify("Verb"))}),
        };
        // 不 到: "nearly".
        rules.rule("不 到") = {
            Words == cons(single("不"), cons(single("到"), Rest)),
            phrase_end_0(Rest),
            Adverbial == adverbial({adv(adverb("near"), modify("Verb"))}),
        };
        rules.rule("nothing") = {Adverbial == adverbial(nil), Rest == Words};
    }
    {
        Rules<null_or_prep_phrase> rules;
        auto [Items, Words, Rest] = rules.arguments();
        SyntVar NP;
        // No marker is looked for: any noun phrase at this point is taken as the agent, and "by"
        // is supplied.
        rules.rule("an agent") = {
            nps0_0(NP, _, "Preposition Object", Words, Rest),
            Items == cons(adv(prep_item("by", NP), modify("Verb")), nil),
        };
        rules.rule("no agent") = {Items == nil, Rest == Words};
    }
    {
        Rules<null_or_advz> rules;
        auto [Adverbial, Words, Rest] = rules.arguments();
        // , 不勝枚舉: "it is too numerous to list".
        rules.rule("不勝枚舉") = {
            Words == cons(single(","), cons(single("不勝枚舉"), Rest)),
            phrase_end_0(Rest),
            commit,
            Adverbial == adverbial({phrase_list({comma(","), eng("it is too numerous to list")})}),
        };
        // There is no rule for other words, so unlike its neighbours this relation fails when
        // something unread remains. Callers can use it as a test that the phrase is complete.
        rules.rule("the end of the phrase") = {
            phrase_end_0(Words), Adverbial == adverbial(nil), Rest == Words};
    }
    {
        // The new head is found only inside the verbs term, as its second argument.
        // comma_verbs_cons is not consulted, so any two verbs around a conjunction are joined.
        Rules<get_rest_verb> rules;
        auto [Verb, Verbs, Words, Rest] = rules.arguments();
        TextVar C, V2;
        SenlistVar T;
        // 研究 和 解決: the second verb is the head.
        rules.rule("a conjunction and a second verb") = {
            Words == cons(single(C), T),
            is_conj(C, _),
            verb_0(V2, T, Rest),
            Verbs == verbs({verb(Verb), conjunction(C), verb(V2)}, V2),
        };
        // Also the second answer for 研究 和 解決: on backtracking 研究 stands alone and 和 解決 is left in
        // Rest.
        rules.rule("one verb") = {Verbs == verbs({verb(Verb)}, Verb), Rest == Words};
    }
}

}  // namespace

void define_after_object_adverbials() {
    add_vp1_advz_c();
    add_small_adverbial_readers();
}

}  // namespace talmo::parser::bCEP5
