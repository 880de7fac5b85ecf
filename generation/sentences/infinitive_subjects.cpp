// Infinitive subjects and subjectless statements: English writes " it" before the predicate and
// the infinitive after it, borrows a clause's subject for agreement, and restates 存在 with
// "there".
#include "generation/driver/lists.h"
#include "generation/sentences/statement_steps.h"
#include "generation/sentences/statements.h"
#include "generation/vocabulary.h"

namespace talmo::generation::bCET0 {

// Puts statements whose subject is an infinitive, or is absent, into English order by growing one
// text from left to right. A rule takes a statement by the shape of its tree, and each step hands
// its text to the next. Two rules, for 現在 and for 存在, rewrite the tree and send it through
// tran_sentence_0 again instead. Narrow shapes stand before wider ones: the negated infinitive and
// the one with 現在 would also match the plain infinitive rule, which must therefore come after
// them.
void add_infinitive_subject_rules(Rules<tran_sentence_0> rules) {
    // Prefix is the English already written, and English is that text plus this statement, so a
    // rule must feed Prefix in exactly once. The rule with 現在 leaves that to the inner translation
    // and adds " now" to its result.
    auto [Flag, Tree, Prefix, English] = rules.arguments();
    // A variable used both in the pattern and in a rebuilt tree carries that part over unchanged.
    // For 不遵守規則, 不 gives way to an empty auxiliary while the verb 遵守 and the object 規則 carry over,
    // so the negation is said once, by " not to".
    SyntVar Adv, Pred, Advs, X, Object, Verbs, InfRole, Group, Leading, Trailing, R;
    // The verb phrases behind the first, possibly none. They go back unchanged, since the negation
    // is taken out of the first phrase alone.
    SyntListVar More;
    // T1 to T5 are stages of one text. For 學好英語很重要 with nothing in front, T3 is " it", T4 " it is
    // important" and T5 " it is important to"; the infinitive then completes it. The literals
    // bring their own leading space because text_join adds none.
    TextVar V, A, Role, VRole, S, T1, T2, T3, T4, T5;

    // 不遵守規則是錯誤的: it is wrong not to obey the rules. No commit: when a later step of the
    // caller fails, the infinitive rule below gives the statement a second English.
    rules.rule("a negated transitive infinitive as subject") = {
        Tree ==
            sentence(Adv,
                     np2s(items({infinitive(
                              vp2s(cons(phrase(vp1(Advs,
                                                   verbs(items({auxiliary("不"), X, verb(V), adverb(A)}), _),
                                                   Object,
                                                   adverbial(nil)),
                                               function(Role)),
                                        More),
                                   VRole),
                              _)}),
                          _),
                     Pred),
        tran_adverbial_0(Adv, V, "", T1),
        app_pre_adv_0(Adv, Prefix, T1, T2),
        text_join(T2, " it", T3),
        add_last(singlee("它")),
        tran_phrases_0(Pred, "它", "", "", T3, T4),
        text_join(T4, " not to", T5),
        tran_phrases_0(
            vp2s(cons(phrase(
                          vp1(Advs, verbs({auxiliary(""), X, verb(V), adverb(A)}, V), Object, adverbial(nil)),
                          function(Role)),
                      More),
                 VRole),
            "",
            "",
            "root",
            T5,
            English),
    };
    // 現在去已經太晚了: it is too late to go now.
    rules.rule("an infinitive subject with now") = {
        Tree ==
            sentence(
                Adv,
                np2s(items({infinitive(
                         vp2s(items({phrase(vp0(advs(items({adverb("現在")})), Verbs, adverbial(nil)), _)}),
                              _),
                         InfRole)}),
                     _),
                Pred),
        commit,
        tran_sentence_0(
            Flag,
            sentence(
                Adv,
                np2s({infinitive(vp2s({phrase(vp0(advs(nil), Verbs, adverbial(nil)), function("predicator"))},
                                      "predicator"),
                                 InfRole)},
                     function("subject")),
                Pred),
            Prefix,
            T1),
        text_join(T1, " now", English),
    };
    // 學好英語很重要: it is important to learn English well.
    rules.rule("an infinitive subject") = {
        Tree == sentence(Adv, np2s(items({infinitive(Group, _)}), _), Pred),
        get_verb_0(Pred, V),
        V != "不如",
        commit,
        tran_adverbial_0(Adv, V, "", T1),
        app_pre_adv_0(Adv, Prefix, T1, T2),
        text_join(T2, " it", T3),
        add_last(singlee("它")),
        tran_phrases_0(Pred, "它", "", "", T3, T4),
        text_join(T4, " to", T5),
        tran_phrases_0(Group, "", "", "root", T5, English),
    };
    // 他來了以後才知道: knew only after he came; the verb agrees with he.
    rules.rule("no subject, an adverbial clause with one") = {
        Tree == sentence(Adv, np2s(nil, _), Pred),
        Pred == vp2s(_, _),
        logic_subject(Adv, S),
        get_first_adverbial(Adv, Leading, Trailing),
        get_verb_0(Pred, V),
        lead(Leading, V, Prefix, T1),
        tran_phrases_0(Pred, S, "", "", T1, T2),
        tran_adverbial_0(Trailing, V, T2, English),
        commit,
    };
    // The verb is written straight after Prefix and the adverbial is joined on behind it, so
    // app_pre_adv_0 has no part here. The shape is strict: a single verb phrase, a verb group that
    // begins with its verb, and nothing after the verb. 提出訂單 is refused after the predicate has
    // been translated; as the commit stands last, that refusal leaves the statement to later
    // rules.
    rules.rule("no subject, an intransitive verb") = {
        Tree == sentence(Adv, np2s(nil, _), Pred),
        Pred == vp2s(items({phrase(vp0(Advs, verbs(items({verb(_), _}), _), adverbial(nil)), _)}), _),
        null_or_one_adverb(Advs),
        tran_phrases_0(Pred, "", "", "", Prefix, T1),
        get_verb_0(Pred, V),
        V != "提出訂單",
        tran_adverbial_0(Adv, V, "", T2),
        text_join(T1, T2, English),
        commit,
    };
    // 有必要加強管理: it is necessary to strengthen the management.
    rules.rule("it is necessary") = {
        Tree == sentence(Adv, np2s(nil, _), Pred),
        Pred ==
            vp2s(cons<SyntList>(phrase(vp1(_, verbs(items({verb("有必要"), adverb("")}), _), _, _), _), _),
                 _),
        tran_adverbial_0(Adv, "有必要", "", T1),
        app_pre_adv_0(Adv, Prefix, T1, T2),
        text_join(T2, " it", T3),
        tran_phrases_0(Pred, "", "", "", T3, English),
        commit,
    };
    // 存在問題: there are problems.
    rules.rule("there exists") = {
        Tree ==
            sentence(
                Adv,
                np2s(nil, _),
                vp2s(items({phrase(
                         vp1(Advs, verbs(items({verb("存在"), adverb("")}), _), Object, adverbial(nil)), R)}),
                     VRole)),
        commit,
        tran_sentence_0(
            Flag,
            sentence(
                Adv,
                dummy_subject("there"),
                vp2s({phrase(vp1(Advs, verbs({verb("是"), adverb("")}, "是"), Object, adverbial(nil)), R)},
                     VRole)),
            Prefix,
            English),
    };
}

}  // namespace talmo::generation::bCET0
