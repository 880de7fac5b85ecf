// Adverbs, predicatives and subject heads for the readings of a verb phrase or a clause as a
// subject: the adverbs and comparisons before an adjective predicate (學習 比 玩 好: "studying is
// better than playing"), an adverb after the adjective, a that-clause after a feeling, and the
// head noun of a noun-phrase list.
#include "parser/fallback_support/fallback_support.h"

namespace talmo::parser::bCEP2 {
namespace {

// Fills three rule sets that work as a chain: advs0 reads what stands before an adjective, advs01
// supplies its optional last adverb, and handle_advs splits the resulting list. The comparison
// rules and the adverb rule do not commit, so a caller whose later test fails can come back for
// another reading.
void add_adverbs_before_an_adjective() {
    {
        Rules<advs0> rules;
        auto [Advs, Words, Rest] = rules.arguments();
        TextVar C;
        SenlistVar W1, W2, W3, W4, T;
        SyntVar A, NPs, Verbs, VP;
        SyntListVar Tail;
        // 比 他 做 的 好: "better than what he does".
        rules.rule("a comparison with a clause") = {
            searchkeystr_0(Words, "的", _, _),
            rid_of_word_0(Words, W1),
            null_or_adverb_0(A, W1, W2),
            W2 == cons(single(C), T),
            member_0(C, {"比", "較", "總比"}),
            null_or_NPS_0(NPs, _, "subject", T, W3),
            get_verbs0_0(Verbs, _, W3, W4),
            W4 == cons(single("的"), Rest),
            Advs == advs({A,
                          adv_clause(conjunction(" than what"),
                                     adverbial(nil),
                                     NPs,
                                     phrase(vp0(advs(nil), Verbs, adverbial(nil)), function("predicator")),
                                     preposition(""))}),
        };
        // 比 玩 好 gives one prep_item with 玩 as a participle. If an adverb follows, advs01 puts it
        // second in the list, and handle_advs parts the two again.
        rules.rule("a comparison with a verb phrase") = {
            rid_of_word_0(Words, W1),
            rid_of_word_0(W1, W2),
            W2 == cons(single(C), T),
            member_0(C, {"比", "較", "總比"}),
            vp_0(VP, "", _, "predicator", T, W3),
            advs01(Tail, W3, Rest),
            Advs ==
                advs(cons(prep_item(C, preposition_object(participle_np(VP, function("Preposition Object")))),
                          Tail)),
        };
        // 非 stays in Rest because it can be the copula of the sentence: ph_parsing0_c1 searches
        // for it along with 是 and 為. The commit keeps the adverb rule below from taking it first.
        rules.rule("非 before a noun") = {
            Words == cons(single("非"), T),
            noun_or_adj_0(T),
            commit,
            Advs == advs(nil),
            Rest == Words,
        };
        // At most two adverbs are read, this one and the one advs01 may add; handle_advs has no
        // case for a longer list.
        rules.rule("an adverb") = {
            adverb_0(C, Words, W1),
            advs01(Tail, W1, Rest),
            Advs == advs(cons(adverb(C), Tail)),
        };
        // Consumes nothing, so an adjective without adverbs still gets a list, the empty one. It
        // can also be reached on a retry after an adverb was read.
        rules.rule("no adverb") = {Advs == advs(nil), Rest == Words};
    }
    {
        // Gives nil or a list of one and does not call itself. The test for 非 is repeated because
        // advs01 starts at a later word than the one advs0 tested.
        Rules<advs01> rules;
        auto [Tail, Words, Rest] = rules.arguments();
        TextVar A;
        SenlistVar T;
        rules.rule("非 before a noun") = {
            Words == cons(single("非"), T),
            noun_or_adj_0(T),
            commit,
            Tail == nil,
            Rest == Words,
        };
        rules.rule("an adverb") = {adverb_0(A, Words, Rest), Tail == Term<SyntList>({adverb(A)})};
        rules.rule("none") = {Tail == nil, Rest == Words};
    }
    {
        // Sorts up to two items for the adjective predicate: Others go with the copula, Adverbs
        // into the predicative beside the adjective. A prep_item for 比 followed by an adverb gives
        // one of each. Two items that are both something else match no rule, and the call fails.
        Rules<handle_advs> rules;
        auto [Items, Others, Adverbs] = rules.arguments();
        TextVar A, B;
        SyntVar X, Y;
        rules.rule("none") = {Items == nil, commit, Others == nil, Adverbs == nil};
        // Stands before the rule for one other item, whose open pattern would match an adverb as
        // well and put it in Others.
        rules.rule("one adverb") = {
            Items == Term<SyntList>({adverb(_)}), commit, Others == nil, Adverbs == Items};
        rules.rule("one other item") = {
            Items == Term<SyntList>({_}), commit, Others == Items, Adverbs == nil};
        // Has to precede the mixed rules: X and Y match any item there, so one of two adverbs
        // would land in Others.
        rules.rule("two adverbs") = {
            Items == Term<SyntList>({adverb(_), adverb(_)}), commit, Others == nil, Adverbs == Items};
        rules.rule("another item and an adverb") = {
            Items == Term<SyntList>({X, adverb(B)}),
            commit,
            Others == Term<SyntList>({X}),
            Adverbs == Term<SyntList>({adverb(B)}),
        };
        rules.rule("an adverb and another item") = {
            Items == Term<SyntList>({adverb(A), Y}),
            commit,
            Others == Term<SyntList>({Y}),
            Adverbs == Term<SyntList>({adverb(A)}),
        };
    }
}

void add_after_the_adjective() {
    {
        Rules<no_pre_adj_constraint> rules;
        auto [Adjective, Words] = rules.arguments();
        // A word that can also be a verb counts as one before 了, so the adjective reading is given
        // up. 容易 is exempt and passes through the rule below even with 了.
        rules.rule("a verb before 了") = {
            begins(Words, {"了"}, _),
            is_verb(Adjective, _),
            Adjective != "容易",
            refuse(),
        };
        rules.rule("any other") = {Adjective == Adjective, Words == Words};
    }
    {
        // An adverb after the adjective counts only with feature a, and it is attached to 是.
        // Otherwise nothing is consumed, and the caller's test for a phrase end decides whether
        // the leftover word spoils the reading.
        Rules<get_last_adverb> rules;
        auto [Adverbial, Words, Rest] = rules.arguments();
        TextVar A;
        rules.rule("an adverb of feature a") = {
            adverb_0(A, Words, Rest),
            has_letter("adverb", A, 'a'),
            Adverbial == adverbial({adv(adverb(A), modify("是"))}),
        };
        rules.rule("none") = {Adverbial == adverbial(nil), Rest == Words};
    }
    {
        // The clause behind the feeling is not read here: the caller passes its subject and
        // predicate, and they are set under "that" after the adjectives. ph_parsing0_c1 passes
        // no_subject() and the verb phrase it already holds.
        Rules<get_sprite_vp> rules;
        auto [VP, ClauseSubject, ClausePredicate, Words, Rest] = rules.arguments();
        TextVar A, V;
        SenlistVar W1, W2;
        SyntVar Verbs;
        SyntListVar Adjs;
        // 我 很 高興 , 看到 你: the degree word is left to the adjectives.
        rules.rule("the copula and adjectives") = {
            get_adverb_0(A, Words, W1),
            !member_0(A, {"非常", "很", "十分"}),
            get_pre_adj_0(Adjs, _, W1, Rest),
            VP == phrase(vp_pd(advs({adverb(A)}),
                               verbs({verb("是")}, "是"),
                               {predicative(adjs(Adjs, function("predicative")))},
                               adverbial({adv(adv_clause(conjunction("that"),
                                                         adverbial(nil),
                                                         ClauseSubject,
                                                         ClausePredicate,
                                                         preposition("")),
                                              modify("Verb"))})),
                         function("predicator")),
        };
        // The verb comes from the words and must have feature d, where the rule above supplies 是.
        // A degree word before it is not excluded and stays with the verb.
        rules.rule("a verb of feature d and adjectives") = {
            get_adverb_0(A, Words, W1),
            get_verbs0_0(Verbs, V, W1, W2),
            has_letter("verb", V, 'd'),
            get_pre_adj_0(Adjs, _, W2, Rest),
            VP == phrase(vp_pd(advs({adverb(A)}),
                               Verbs,
                               {predicative(adjs(Adjs, function("predicative")))},
                               adverbial({adv(adv_clause(conjunction("that"),
                                                         adverbial(nil),
                                                         ClauseSubject,
                                                         ClausePredicate,
                                                         preposition("")),
                                              modify("Verb"))})),
                         function("predicator")),
        };
    }
}

void add_heads() {
    {
        // Only the first item of the list is looked at, and it must be a noun_phrase with a noun
        // as its head. A caller can ask for the head or pass one, such as 人, to test it.
        Rules<get_subject> rules;
        auto [NPs, Head] = rules.arguments();
        rules.rule("the first noun phrase") = {
            NPs == np2s(cons(phrase(noun_phrase(_, noun(Head)), _), _), _),
            commit,
        };
        rules.rule("none") = {NPs == NPs, Head == ""};
    }
    {
        Rules<noun_pre_adj_cons> rules;
        auto [Adjective] = rules.arguments();
        rules.rule("公司") = {Adjective == "公司", refuse()};
        // 晚 is spared by this rule alone; it still goes on to the test for feature l.
        rules.rule("a noun of feature g") = {has_noun_letter(Adjective, 'g'), Adjective != "晚", refuse()};
        rules.rule("a noun of feature l") = {has_noun_letter(Adjective, 'l'), refuse()};
        rules.rule("any other") = {Adjective == Adjective};
    }
}

}  // namespace

// Each group fills rule sets of its own, so the groups may be called in any order. Inside a set
// the order counts, because a commit or a refusal ends the search.
void define_subject_heads() {
    add_adverbs_before_an_adjective();
    add_after_the_adjective();
    add_heads();
}

}  // namespace talmo::parser::bCEP2
