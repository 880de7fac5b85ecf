// Existential there, reported speech and causatives: a place that has something, the subject
// "There " agreeing with its object, 據稱 as "it is said that", 讓人 with the subject "this", an
// opening adjective with 的是, and an infinitive subject compared with "than".
#include <array>

#include "generation/clauses/clauses.h"
#include "generation/driver/lists.h"
#include "generation/sentences/statements.h"
#include "generation/vocabulary.h"

namespace talmo::generation::bCET0 {
namespace {

constexpr std::array<WordPair, 2> having_adverbs{{{"有", ""}, {"只有", "only"}}};

}  // namespace

void add_existential_rules(Rules<tran_sentence_0> rules) {
    auto [Flag, Tree, Prefix, English] = rules.arguments();
    SyntVar Adv, Subj, Pred, Advs, Object, After, R, Verbs, Comp, SubjPhrase, PredPhrase, Group, Cmp;
    SyntListVar Predicatives;
    TextVar N, V, E, O, C, T1, T2, T3, T4, T5, P, Head, VRole;

    // 房間裡只有一張床: there are only a bed in the room.
    rules.rule("a place that has something") = {
        Tree == sentence(
                    Adv,
                    Subj,
                    vp2s(items({phrase(vp1(Advs, verbs(items({verb(V), adverb("")}), _), Object, After), R)}),
                         _)),
        Subj == np2s(items({_}), _),
        get_noun_0("subject", Subj, N),
        has_noun_letter(N, 'm'),
        !replaced_by_dic_0("noun", N, 'M', {"公司", "我國"}),
        member(V, {"有", "只有"}),
        member_pair(V, E, pair_table(having_adverbs)),
        get_noun_0("object", Object, O),
        !member(O, {"應對措施", "措施"}),
        whether_add_comma(Adv, C),
        commit,
        tran_phrase_list_0({Adv,
                            eng(C),
                            eng("there"),
                            phrase(vp1(Advs, verbs({verb("are"), adverb(E)}, "are"), Object, After), R),
                            eng("in"),
                            Subj},
                           Prefix,
                           English),
    };
    // The verb of an existential sentence agrees with what follows it: there are two books.
    rules.rule("the subject There agreeing with its object") = {
        Tree == sentence(adverbial(nil), Subj, Pred),
        Subj == np2s(items({phrase(noun_phrase(_, noun("There ")), _)}), _),
        commit,
        Pred == vp2s(items({phrase(vp1(_, Verbs, Object, After), _)}), _),
        get_verb_0(Verbs, V),
        tran_phrases_0(Subj, "", V, "", Prefix, T1),
        tran_phrases_0(Object, "", V, "", "", T2),
        get_noun_0("subject", Object, O),
        tran_verbs_0(advs(nil), Verbs, "vp1", O, "", T1, T3),
        text_join(T3, T2, T4),
        tran_adverbial_0(After, V, T4, English),
    };
    // 據稱他已離開: it is said that he has left. The phrase brings its own blank, so that it
    // never runs into the text before it.
    rules.rule("it is said that") = {
        Tree == sentence(adverbial(items({adv(adverb("據稱"), _)})), Subj, Pred),
        text_join(Prefix, " it is said that", T1),
        commit,
        tran_sentence_0(Flag, sentence(adverbial(nil), Subj, Pred), T1, English),
    };
    // 讓人感到高興: this makes people feel happy.
    rules.rule("makes people, with a predicative complement") = {
        Tree == sentence(Adv, np2s(nil, _), Pred),
        Pred == vp2s(cons<SyntList>(phrase(vp_oc(_, verbs(_, Head), Object, complex_object(Comp)), _), _), _),
        Comp == phrase(vp_pd(_, _, _, _), _),
        get_noun_0("object", Object, "人"),
        member(Head, {"讓", "使", "令"}),
        commit,
        tran_sentence_0(Flag, sentence(Adv, dummy_subject("this"), Pred), Prefix, English),
    };
    rules.rule("makes people, with an adjective complement") = {
        Tree == sentence(Adv, np2s(nil, _), Pred),
        Pred == vp2s(cons<SyntList>(phrase(vp_oc(_, verbs(_, Head), Object, complex_object(Comp)), _), _), _),
        Comp == adjs(_, _),
        get_noun_0("object", Object, "人"),
        member(Head, {"讓", "使", "令"}),
        commit,
        tran_sentence_0(Flag, sentence(Adv, dummy_subject("this"), Pred), Prefix, English),
    };
    // 奇怪的是他沒來: it is strange that he did not come.
    rules.rule("subject first, then that and the clause") = {
        Tree == sentence(SubjPhrase, PredPhrase, Adv),
        SubjPhrase == phrase(noun_phrase(_, _), _),
        get_verb_0(PredPhrase, V),
        tran_phrase_0(SubjPhrase, "", V, "", Prefix, T1),
        get_noun_0("subject", SubjPhrase, N),
        tran_phrase_0(PredPhrase, N, "", "", T1, T2),
        add_that(Adv, T2, T3),
        tran_adverbial_0(Adv, V, T3, English),
        commit,
    };
    // 學習比玩難: it is harder to learn than to play.
    rules.rule("an infinitive subject compared with than") = {
        Tree == sentence(adverbial(nil), np2s(items({infinitive(Group, _)}), _), Pred),
        Pred ==
            vp2s(items({phrase(vp_pd(advs(items({Cmp})), Verbs, Predicatives, adverbial(nil)), R)}), VRole),
        Cmp == adv_p(preposition(P), _, _),
        Predicatives == items({predicative(adjs(_, _))}),
        once({is_preposition(P, "than")}),
        text_join(Prefix, " it", T1),
        get_verb_0(Pred, V),
        add_last(singlee("它")),
        tran_phrases_0(vp2s({phrase(vp_pd(advs(nil), Verbs, Predicatives, adverbial(nil)), R)}, VRole),
                       "它",
                       "",
                       "",
                       T1,
                       T2),
        text_join(T2, " to", T3),
        tran_phrases_0(Group, "", "", "root", T3, T4),
        tran_adverbial_0(adverbial({adv(Cmp, modify(V))}), V, "", T5),
        text_join(T4, T5, English),
        commit,
    };
}

}  // namespace talmo::generation::bCET0
