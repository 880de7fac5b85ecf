// Relative clauses on a passive with 是: participle phrases, " that" clauses, fronted adverbs,
// negated and perfective passives; and the small relations they share with other rules.
#include "generation/clauses/clause_groups.h"
#include "generation/driver/lists.h"
#include "generation/noun_phrases/noun_phrases.h"
#include "generation/vocabulary.h"

namespace talmo::generation::bCET0 {
namespace {

// Builds the English of relative clauses that have no subject of their own and a passive with 是 as
// predicate, and defines small list and auxiliary relations, some of which other rule groups call
// too. The rules are tried in order, and each starts from Prefix and hands the text so far from
// one call to the next until English is bound. The fronted-adverb rule calls tran_sub_clause_0
// again with that adverb removed, so the whole rule list runs on a shorter clause. The participle
// and negation rules call relations that define_passive_relative_relations sets up, so both entry
// points are needed.
Term<Strlist> modals() {
    // The leading blanks matter: entries are compared with the dictionary's English as it stands,
    // and the match is then joined to other text without a separator.
    return {" will", " would", " shall", " should", " can", " could", " may", " might"};
}

void add_local_relations() {
    {
        Rules<rid_of_auxiliary> rules;
        auto [Verbs, Rest, Text] = rules.arguments();
        TextVar A, E, Head;
        SyntListVar Tail;
        // 未 被 發現: "not found".
        rules.rule("a negating auxiliary") = {
            Verbs == verbs(cons(auxiliary(A), Tail), Head),
            A != "",
            get_eng_meaning_0(auxiliary(A), "", "", "", E),
            text_join(_, " not", E),
            commit,
            Rest == verbs(cons(auxiliary(""), Tail), Head),
            Text == " not",
        };
        // The slot keeps an empty auxiliary instead of being removed, so the items after it stay
        // in position. A meaning of " can" gives Text " can be", which a caller can put straight
        // before a participle.
        rules.rule("a modal") = {
            Verbs == verbs(cons(auxiliary(A), Tail), Head),
            A != "",
            get_eng_meaning_0(auxiliary(A), "", "", "", E),
            in_list(E, modals()),
            commit,
            Rest == verbs(cons(auxiliary(""), Tail), Head),
            text_join(E, " be", Text),
        };
        // Takes an empty auxiliary, a group that starts with a verb and any other meaning. It must
        // stay last and relies on the commits above, or backtracking would offer a second answer
        // with the auxiliary still in place.
        rules.rule("otherwise") = {Rest == Verbs, Text == ""};
    }
    {
        Rules<last> rules;
        auto [Items, Last] = rules.arguments();
        SyntListVar Tail;
        rules.rule("one item") = {Items == cons(Last, nil), commit};
        rules.rule("more") = {Items == cons(_, Tail), last(Tail, Last)};
    }
    {
        Rules<omit_that_cons> rules;
        auto [Items] = rules.arguments();
        SyntListVar Tail;
        // The commit before the fail makes the whole relation fail. Without it, the next rule
        // would skip this item and accept the list.
        rules.rule("a phrase on a participle") = {
            Items == cons(adv_p(_, np2s(cons<SyntList>(participle_np(_, _), _), _), _), _),
            commit,
            fail,
        };
        rules.rule("another item") = {Items == cons(_, Tail), commit, omit_that_cons(Tail)};
        // Reached when no item was rejected, so an empty list succeeds as well.
        rules.rule("the end") = {Items == nil};
    }
    {
        Rules<whether_add_comma> rules;
        auto [Adverbial, Comma] = rules.arguments();
        // The commit keeps backtracking from reaching the rule below, which matches an empty
        // adverbial too.
        rules.rule("none") = {Adverbial == adverbial(nil), commit, Comma == ""};
        rules.rule("a comma") = {Comma == ","};
    }
    {
        Rules<member_auxiliary> rules;
        auto [Auxiliary, Items] = rules.arguments();
        TextVar W;
        SyntListVar Tail;
        rules.rule("the first auxiliary") = {
            Items == cons(auxiliary(W), _), commit, Auxiliary == auxiliary(W)};
        // No rule covers the empty list, so a list without an auxiliary fails. The negated call in
        // the participle rule below depends on that.
        rules.rule("later") = {Items == cons(_, Tail), member_auxiliary(Auxiliary, Tail)};
    }
}

}  // namespace

void add_passive_relatives(Rules<tran_sub_clause_0>& rules) {
    auto [Clause, Kind, Subject, Prefix, English] = rules.arguments();
    SyntVar Predicate, Advs, Verbs, Item, Adverbial, C1, C2, C5, R, Role, New, GroupAdvs, G;
    SyntListVar Items, Rest, VerbItems, AdvItems, After;
    TextVar V, T, E, E1, E2, E3, W, A, Head, N, C, M;

    // 被 放 在 桌上 的 書: "the book put on the table".
    rules.rule("a passive participle with one phrase") = {
        Kind == "adjective",
        Clause == sub_clause(_, _, np2s(nil, _), Predicate, _),
        Predicate == phrase(passive_voice(auxiliary("是"), Advs, Verbs, adverbial(nil)), function(_)),
        Advs == advs({adv_p(preposition(_), _, preposition(_))}),
        Verbs == verbs({verb(V)}, _),
        tran_verbs_0(advs(nil), Verbs, "passive_voice", Subject, "past_participle", Prefix, E1),
        tran_advs_0(Advs, "verb", V, E1, English),
        commit,
    };
    // Keeps a finite clause after " that". The clause has no subject, so the head noun in Subject
    // takes that place in tran_phrase_0. There is no commit, so if the translation fails the later
    // rules still get their turn.
    rules.rule("a passive with a phrase list") = {
        Kind == "adjective",
        Clause == sub_clause(_, _, np2s(nil, _), Predicate, _),
        Predicate == phrase(passive_voice(auxiliary("是"), _, _, adverbial({phrase_list(_)})), _),
        text_join(Prefix, " that", T),
        tran_phrase_0(Predicate, Subject, "", "", T, English),
    };
    // 常 被 提到 的 問題: "the question often mentioned"; the adverb goes first.
    rules.rule("an adverb fronted") = {
        Kind == "adjective",
        Clause == sub_clause(C1,
                             C2,
                             np2s(nil, R),
                             phrase(passive_voice(auxiliary("是"), advs(Items), Verbs, Adverbial), Role),
                             C5),
        member1_item(Item, Items),
        Item == adverb(W),
        has_adverb_letter(W, 'd'),
        delete_(Items, Item, Rest),
        New == sub_clause(C1,
                          C2,
                          np2s(nil, R),
                          phrase(passive_voice(auxiliary("是"), advs(Rest), Verbs, Adverbial), Role),
                          C5),
        once({is_adverb(W, E)}),
        format_text(T, "%s %s", {Prefix, E}),
        commit,
        tran_sub_clause_0(New, "adjective", Subject, T, English),
    };
    // An auxiliary anywhere in the group rules this out, even an empty one, and so does an adverb
    // phrase that omit_that_cons rejects. The verbs are translated with advs(nil) because the
    // adverbs follow in a step of their own; passing them twice would risk writing them twice. The
    // order is participle, adverbs, adverbial.
    rules.rule("a passive participle without an auxiliary") = {
        Kind == "adjective",
        Clause ==
            sub_clause(
                _, _, np2s(nil, _), phrase(passive_voice(auxiliary("是"), Advs, Verbs, Adverbial), _), _),
        Verbs == verbs(VerbItems, _),
        !member_auxiliary(_, VerbItems),
        Advs == advs(AdvItems),
        omit_that_cons(AdvItems),
        tran_verbs_0(advs(nil), Verbs, "passive_voice", Subject, "past_participle", Prefix, E1),
        get_verb_0(Verbs, V),
        tran_advs_0(Advs, "verb", V, E1, E2),
        tran_adverbial_0(Adverbial, V, E2, English),
    };
    // 未 被 發現 的 錯誤: "the mistake not found".
    rules.rule("a negated passive") = {
        Kind == "adjective",
        Clause ==
            sub_clause(
                _, _, np2s(nil, _), phrase(passive_voice(auxiliary("是"), Advs, Verbs, Adverbial), _), _),
        Verbs == verbs(list<SyntList>({auxiliary(A), GroupAdvs}, After), Head),
        in_list(A, {"未", "沒有"}),
        commit,
        rid_of_auxiliary(verbs(list<SyntList>({auxiliary(A), advs(nil)}, After), Head), G, N),
        text_join(Prefix, N, T),
        tran_verbs_0(advs(nil), G, "passive_voice", Subject, "past_participle", T, E1),
        tran_advs_0(Advs, "verb", Head, E1, E2),
        tran_advs_0(GroupAdvs, "verb", Head, E2, E3),
        tran_adverbial_0(Adverbial, Head, E3, English),
    };
    // The participle rule above cannot take these groups, since 已經 or 已 counts as an auxiliary.
    // The relative word comes from the conjunction and the modifier, not from a fixed " that", and
    // the call passes "past" where the phrase-list rule passes Subject.
    rules.rule("a perfective passive") = {
        Kind == "adjective",
        Clause == sub_clause(conjunction(C), modify(M), np2s(nil, _), Predicate, _),
        Predicate ==
            phrase(passive_voice(auxiliary("是"), _, verbs(cons<SyntList>(auxiliary(A), _), _), _), _),
        in_list(A, {"已經", "已"}),
        get_eng_meaning_0(conjunction(C), "attribute", M, "", E),
        text_join(Prefix, E, T),
        tran_phrase_0(Predicate, "past", Subject, "past_participle", T, English),
    };
}

void define_passive_relative_relations() { add_local_relations(); }

}  // namespace talmo::generation::bCET0
