// Where the adverbs of a verb phrase go in English: inside the verb group (also, already, still),
// or after the verb and its object.
#include "generation/driver/lists.h"
#include "generation/verb_phrases/groups.h"
#include "generation/verb_phrases/verb_phrases.h"
#include "generation/vocabulary.h"

namespace talmo::generation::bCET2 {
namespace {

Term<Strlist> verb_group_adverbs() {
    return {"亦", "也", "頗", "逕行", "直接", "all", "現", "現在", "目前", "已經", "已", "仍", "未", "not"};
}
// The same words as above except "all" and "not". The scan of the adverb list keeps those two
// before the verb, while get_verbs_advs, which reads this list, may move them behind it. A word
// added to one list usually needs a decision about the other.
Term<Strlist> verb_group_adverbs_without_all_not() {
    return {"亦", "也", "頗", "逕行", "直接", "現", "現在", "目前", "已經", "已", "仍", "未"};
}

void add_pre_advs() {
    {
        Rules<get_pre_advs> rules;
        rules.stand_in(StandIn::answers_first, "generation/verb_phrases/support.native.cpp");
        auto [Advs, Before, After] = rules.arguments();
        SyntListVar L, L1, L2;
        // Without this commit, a retry would send the empty list through the reordering and the
        // scan as well.
        rules.rule("no adverbs") = {Advs == advs(nil), commit, Before == advs(nil), After == advs(nil)};
        // The commit drops only the alternatives of the reordering; those of the scan remain.
        rules.rule("reorder, then scan") = {
            Advs == advs(L),
            order(L, L1),
            commit,
            omit_comma(L1, L2),
            get_pre_advs1(advs(L2), Before, After),
        };
    }
    // The scan takes items from the front and builds Before and After as the recursion returns, so
    // each list keeps the order in which the scan met its items.
    Rules<get_pre_advs1> rules;
    auto [Advs, Before, After] = rules.arguments();
    SyntVar A, C, B, X, P;
    SyntListVar Rest, BeforeItems, AfterItems;
    TextVar W;
    rules.rule("the end") = {Advs == advs(nil), commit, Before == advs(nil), After == advs(nil)};
    // The joined pair and its conjunction go behind the verb as one unit, since splitting them
    // would leave the conjunction without a partner. There is no commit: if the caller retries,
    // the rules below judge the first adverb by itself.
    rules.rule("adverbs joined by a conjunction") = {
        Advs == advs(list<SyntList>({A, C, B}, Rest)),
        A == adverb(_),
        C == conjunction(_),
        B == adverb(_),
        get_pre_advs1(advs(Rest), Before, advs(AfterItems)),
        After == advs(list<SyntList>({A, C, B}, AfterItems)),
    };
    // 最晚 在 明天: "at the latest tomorrow", both after the verb.
    rules.rule("a late adverb with its phrase") = {
        Advs == advs(list<SyntList>({adverb(W), P}, Rest)),
        in_list(W, late_adverbs()),
        P == adv_p(_, _, _),
        commit,
        get_pre_advs(advs(Rest), Before, advs(AfterItems)),
        After == advs(list<SyntList>({adverb(W), P}, AfterItems)),
    };
    // The word stays in the verb group if it is listed or has feature d, and if neither feature k
    // nor move_pre_advs_cons objects. The double negation is an "or" that succeeds at most once,
    // so a word meeting both conditions gives no second answer. With 已經 followed by a phrase P,
    // and no feature k on the word, Before gets 已經 and After gets P. The rest goes through
    // get_pre_advs, so it is reordered again.
    rules.rule("an adverb of the verb group") = {
        Advs == advs(cons(adverb(W), Rest)),
        !has_adverb_letter(W, 'k'),
        !all({!in_list(W, verb_group_adverbs()), !has_adverb_letter(W, 'd')}),
        move_pre_advs_cons(W, Rest),
        commit,
        get_pre_advs(advs(Rest), advs(BeforeItems), After),
        Before == advs(cons(adverb(W), BeforeItems)),
    };
    // Takes phrases, conjunctions and adverbs refused above. The scan continues past them, so a
    // later adverb can still reach Before: a phrase P followed by 已 without feature k puts 已 in
    // Before and P in After.
    rules.rule("any other item") = {
        Advs == advs(cons(X, Rest)),
        commit,
        get_pre_advs1(advs(Rest), Before, advs(AfterItems)),
        After == advs(cons(X, AfterItems)),
    };
}

void add_move_test() {
    Rules<move_pre_advs_cons> rules;
    auto [Word, Rest] = rules.arguments();
    // An adverb of feature e gives way to an adverb that follows it.
    rules.rule("another adverb follows") = {
        Rest == cons(adverb(_), _),
        has_adverb_letter(Word, 'e'),
        commit,
        fail,
    };
    // Reached when the word lacks feature e or when the next item is not an adverb. Thus a word
    // with feature e may stay in the verb group if a phrase follows it or if it is the last item.
    rules.rule("otherwise") = {};
}

// Takes out of the verb group the adverbs that English puts later and returns the group without
// them. In the first rule the commit comes before the split, so other answers of get_pre_advs stay
// open. The slot between auxiliary and verb is kept even when its adverbs have all moved, because
// B is then advs(nil).
void add_verbs_advs() {
    Rules<get_verbs_advs> rules;
    rules.stand_in(StandIn::answers_first, "generation/verb_phrases/support.native.cpp");
    auto [Verbs, Verbs2, VerbAdvs] = rules.arguments();
    SyntVar A, V, B;
    SyntListVar L, Tail;
    TextVar H, W;
    rules.rule("adverbs between auxiliary and verb") = {
        Verbs == verbs(list<SyntList>({A, advs(L), V}, Tail), H),
        A == auxiliary(_),
        V == verb(_),
        commit,
        get_pre_advs(advs(L), B, VerbAdvs),
        Verbs2 == verbs(list<SyntList>({A, B, V}, Tail), H),
    };
    // Applies when the group starts with an adverb directly before its verb. A listed word such as
    // 也, or one with feature d, fails the tests here and the last rule leaves it in place.
    rules.rule("an adverb before the verb") = {
        Verbs == verbs(list<SyntList>({adverb(W), V}, Tail), H),
        V == verb(_),
        !in_list(W, verb_group_adverbs_without_all_not()),
        !has_adverb_letter(W, 'd'),
        commit,
        Verbs2 == verbs(cons(V, Tail), H),
        VerbAdvs == advs({adverb(W)}),
    };
    // Lets a group without movable adverbs through unchanged. Without it, a plain verb group would
    // fail here and take the whole phrase rule with it.
    rules.rule("nothing to take") = {Verbs2 == Verbs, VerbAdvs == advs(nil)};
}

// The object, then the adverbs: "read the book quickly".
Step object_first(Term<Synt> object, Term<Text> subject, Term<Text> verb, Term<Text> form, Term<Synt> after,
                  Term<Text> v2, Term<Synt> verb_advs, Term<Text> prefix, Term<Text> english, TextVar e1,
                  TextVar e2) {
    // Each step appends to the text of the one before: prefix, e1, e2, english. Adverbs from the
    // verb group are translated with verb and those of after with v2, so the two lists can't be
    // merged into one call.
    return all({
        tran_phrases_0(object, subject, verb, form, prefix, e1),
        tran_advs_0(verb_advs, "verb", verb, e1, e2),
        tran_advs_0(after, "verb", v2, e2, english),
    });
}

void add_phrases_adv() {
    Rules<tran_phrases_adv> rules;
    auto [Object, Subject, Verb, Form, After, V2, VerbAdvs, Prefix, English] = rules.arguments();
    SyntVar X1, X2, NP;
    SyntListVar Rest, A1, A2, R;
    TextVar E1, E2, E3, E4, W;
    // Swaps the first two items and starts over with all the rules, so that the plainly described
    // phrase comes before the one with a participle. This relies on only_adjectives rejecting a
    // list that starts with a participle phrase; otherwise a pair could be swapped back and forth.
    rules.rule("a participle attribute after plain adjectives") = {
        After == advs(list<SyntList>({X1, X2}, Rest)),
        X1 == adv_p(_, np2s({phrase(noun_phrase(adjs(A1, _), _), _)}, _), _),
        A1 == cons(adj_phrase(_, np2s({participle_np(_, _)}, _), _), _),
        X2 == adv_p(_, np2s(cons(phrase(noun_phrase(adjs(A2, _), _), _), _), _), _),
        only_adjectives(A2),
        commit,
        tran_phrases_adv(
            Object, Subject, Verb, Form, advs(list<SyntList>({X2, X1}, Rest)), V2, VerbAdvs, Prefix, English),
    };
    // The commit follows the translation here: if a part has no English, the later rules still get
    // their turn, down to the one that writes the adverbs first.
    rules.rule("a participle object") = {
        Object == np2s(cons(participle_np(_, _), _), _),
        object_first(Object, Subject, Verb, Form, After, V2, VerbAdvs, Prefix, English, E1, E2),
        commit,
    };
    // Holds for exactly one item in After. It stands before the relative-clause test, so even an
    // object with a relative clause is written ahead of such a phrase.
    rules.rule("one phrase on a participle phrase after it") = {
        Object == np2s(cons(phrase(noun_phrase(adjs(_, _), _), _), _), _),
        After == advs({adv_p(preposition(_), np2s(cons(participle_np(_, _), _), _), preposition(_))}),
        commit,
        object_first(Object, Subject, Verb, Form, After, V2, VerbAdvs, Prefix, English, E1, E2),
    };
    // 向 敵人 發動 攻擊: "launch an attack on the enemy".
    rules.rule("an attack on a target") = {
        get_noun_0("object", Object, W),
        in_list(W, {"攻擊", "進攻"}),
        After == advs(cons(adv_p(preposition("向"), NP, preposition("")), R)),
        tran_phrases_0(Object, Subject, Verb, Form, Prefix, E1),
        tran_advs_0(VerbAdvs, "verb", Verb, E1, E2),
        text_join(E2, " on", E3),
        tran_phrases_0(NP, "", "", "", E3, E4),
        tran_advs_0(advs(R), "verb", V2, E4, English),
    };
    // Looks at the attributes of the first noun phrase only. When that one has a relative clause,
    // the object falls through to the last rule and is written after the adverbs.
    rules.rule("a noun phrase without a relative clause") = {
        Object == np2s(cons(phrase(noun_phrase(adjs(A1, _), _), _), _), _),
        !member_clause(_, A1),
        commit,
        object_first(Object, Subject, Verb, Form, After, V2, VerbAdvs, Prefix, English, E1, E2),
    };
    // With VerbAdvs W, Y and After Z, the order is W, infinitive, Y, Z: the first adverb stays
    // next to the verb it modifies instead of seeming to belong to the infinitive. For the four
    // listed verbs, or when VerbAdvs is empty, the next rule writes the infinitive first.
    rules.rule("an infinitive after its first adverb") = {
        !in_list(V2, {"注意", "愛", "喜歡", "希望"}),
        Object == np2s(cons(infinitive(_, _), _), _),
        VerbAdvs == advs(cons(adverb(W), R)),
        tran_advs_0(advs({adverb(W)}), "verb", Verb, Prefix, E1),
        tran_phrases_0(Object, Subject, Verb, Form, E1, E2),
        tran_advs_0(advs(R), "verb", Verb, E2, E3),
        tran_advs_0(After, "verb", V2, E3, English),
        commit,
    };
    rules.rule("an infinitive") = {
        Object == np2s(cons(infinitive(_, _), _), _),
        commit,
        object_first(Object, Subject, Verb, Form, After, V2, VerbAdvs, Prefix, English, E1, E2),
    };
    // An object with a relative clause goes last: "read quickly the book that he wrote".
    rules.rule("the adverbs first") = {
        tran_advs_0(VerbAdvs, "verb", Verb, Prefix, E1),
        tran_advs_0(After, "verb", V2, E1, E2),
        tran_phrases_0(Object, Subject, Verb, Form, E2, English),
    };
}

}  // namespace

void define_adverb_placement() {
    add_pre_advs();
    add_move_test();
    add_verbs_advs();
    add_phrases_adv();
}

}  // namespace talmo::generation::bCET2
