// Reordered conditions and special subjects: a condition put after what must be done, subjects
// joined by a comma word, lists closed by 之類, a noun phrase with a phrase list, 兩人 in doubles
// events, appositions, 之一 and a parenthesis after the subject, and statements put into the
// past. Most of them are the general statement order with one step changed.
#include "generation/driver/lists.h"
#include "generation/sentences/statement_steps.h"
#include "generation/sentences/statements.h"
#include "generation/vocabulary.h"

namespace talmo::generation::bCET0 {

// Translates statements that need one step of the general order changed: another noun for the verb
// to agree with, a comma before the predicate, or a predicate first put into the past. The usual
// path reads the head verb, builds the lead, writes the subject and then the predicate, each step
// extending the text of the one before. The subject must come first because its translation
// records the number that the predicate's verb reads. Two rules rebuild the statement and call
// tran_sentence_0 again instead. The relations at the end decide when a condition may move behind
// its consequence.
void add_reordered_condition_rules(Rules<tran_sentence_0> rules) {
    // The first rule commits before it translates, so once its tests pass no later rule is tried.
    // The other two commit last, and a failure in any of their steps leaves the statement to the
    // rules after them.
    auto [Flag, Tree, Prefix, English] = rules.arguments();
    // First is the condition and Third the phrase behind the comma. Third is translated first and
    // takes the adverbial with it; the condition gets an empty one, so the adverbial is not said
    // twice.
    SyntVar Adverbial, Subject, Predicate, First, Third, Object;
    // For 要想成功, 只能努力, M is the English of 只能努力, P is M with " ,if" added, and P then serves as the
    // prefix of the condition.
    TextVar Role, M, P, V, N, W, O, Lead, T1, T2;

    // 要想成功, 只能努力: one can only work hard ,if one wants to succeed. The condition keeps
    // the subject as it is: a word taken from it may carry the plural mark or name a clause.
    rules.rule("a condition after what must be done") = {
        Tree == sentence(Adverbial, Subject, Predicate),
        Predicate == vp2s(items({First, comma(","), Third}), Role),
        get_verb_0(Predicate, "要"),
        rev_vps_cond(Third),
        commit,
        tran_sentence_0(0, sentence(Adverbial, Subject, vp2s({Third}, Role)), Prefix, M),
        text_join(M, " ,if", P),
        tran_sentence_0(0, sentence(adverbial(nil), Subject, vp2s({First}, Role)), P, English),
    };
    // Here the comma is a conjunction; the appositive rule below looks for a comma item instead.
    // The whole subject is written, with a comma closing it off, but the predicate is given the
    // noun of the first member, so the verb agrees with that one.
    rules.rule("subjects joined by a comma word") = {
        Tree == sentence(Adverbial, Subject, Predicate),
        Subject == np2s(list<SyntList>({First, conjunction(",")}, _), _),
        get_verb_0(Predicate, V),
        lead(Adverbial, V, Prefix, Lead),
        subject_after(Subject, "", V, Lead, T1),
        text_join(T1, ",", T2),
        get_noun_0("subject", First, N),
        predicate_after(Predicate, N, T2, English),
        commit,
    };
    // 男性佔百分之六十: men account for sixty percent.
    rules.rule("persons who account for a part") = {
        Tree == sentence(Adverbial, Subject, Predicate),
        Subject == np2s(cons<SyntList>(_, _), _),
        get_noun_0("subject", Subject, W),
        has_noun_letter(W, 'u'),
        Predicate == vp2s(cons<SyntList>(phrase(vp1(_, _, Object, _), _), _), _),
        get_verb_0(Predicate, V),
        V == "占",
        get_noun_0("object", Object, O),
        has_noun_letter(O, 'b'),
        lead(Adverbial, V, Prefix, Lead),
        subject_after(Subject, " and other", V, Lead, T1),
        predicate_after(Predicate, W, T1, English),
        commit,
    };
}

// Rule order matters: the past adverbial rule accepts any subject, so it stands last. The doubles
// rule records "they" with the plural letter j before it translates again, because plural
// agreement looks that letter up.
void add_special_subject_rules(Rules<tran_sentence_0> rules) {
    auto [Flag, Tree, Prefix, English] = rules.arguments();
    SyntVar Adverbial, Subject, Predicate, Object, First, PastAdverbial, PastPredicate;
    // The attribute whose object is 之類 is searched for among all attributes of the noun, so it
    // need not stand first.
    SyntListVar AttributeItems;
    TextVar V, N, N1, W, X, Lead, T1;

    // 蘋果, 梨之類的水果: apples, pears and other fruits.
    rules.rule("a list closed by and the like") = {
        Tree == sentence(Adverbial, Subject, Predicate),
        Subject == np2s(items({phrase(noun_phrase(adjs(AttributeItems, _), noun(_)), _)}), _),
        member1_item(adj_phrase(preposition(_), Object, preposition(_)), AttributeItems),
        get_noun_0("Preposition Object", Object, "之類"),
        get_verb_0(Predicate, V),
        lead(Adverbial, V, Prefix, Lead),
        subject_after(Subject, " and other", V, Lead, T1),
        get_noun_0("subject", Subject, N),
        predicate_after(Predicate, N, T1, English),
        commit,
    };
    // The subject must be exactly a noun phrase followed by a phrase list. Both are written, but
    // the predicate is given N1, the head of the noun phrase, so nothing in the list affects the
    // agreement.
    rules.rule("a noun phrase and a phrase list") = {
        Tree == sentence(Adverbial, Subject, Predicate),
        Subject == np2s(items({First, phrase(phrase_list(_), _)}), _),
        First == phrase(noun_phrase(_, noun(N1)), _),
        get_verb_0(Predicate, V),
        lead(Adverbial, V, Prefix, Lead),
        subject_after(Subject, "", V, Lead, T1),
        predicate_after(Predicate, N1, T1, English),
        commit,
    };
    // 兩人獲得女雙冠軍: they won the women's doubles.
    rules.rule("two persons in a doubles event") = {
        Tree == sentence(Adverbial, Subject, Predicate),
        Subject == np2s(items({phrase(
                            noun_phrase(adjs(items({adj_ph(advs1(nil), adjective(W))}), _), noun("人")), _)}),
                        _),
        member(W, {"兩", "二"}),
        member1(X, {"女雙", "男雙", "雙人跳板", "雙人跳板跳水"}),
        is_noun(X, _),
        commit,
        add_last_new(noun_property0("they", "j")),
        tran_sentence_0(Flag, sentence(Adverbial, dummy_subject("they"), Predicate), Prefix, English),
    };
    // 昨天他來了: yesterday he came.
    rules.rule("an adverbial in the past") = {
        Tree == sentence(Adverbial, Subject, Predicate),
        is_past_0(Adverbial),
        change_to_past_0(Adverbial, PastAdverbial),
        change_to_past_0(Predicate, PastPredicate),
        get_verb_0(PastPredicate, V),
        lead(PastAdverbial, V, Prefix, Lead),
        subject_after(Subject, "", V, Lead, T1),
        get_noun_0("subject", Subject, N),
        predicate_after(PastPredicate, N, T1, English),
        commit,
    };
}

// These rules differ mainly in the word handed to the predicate: the noun of the whole subject,
// the first noun of an apposition, or an empty word for 之一. With 原因之一 the head noun is said in the
// plural, "reasons", while the verb stays "is", so 原因 is not passed on.
void add_past_and_apposition_rules(Rules<tran_sentence_0> rules) {
    auto [Flag, Tree, Prefix, English] = rules.arguments();
    SyntVar Adverbial, Subject, Predicate, PastAdverbial, PastPredicate, X, Y;
    TextVar V, N, N1, N2, Lead, T1, T2;

    // The test reads the original predicate, but everything written comes from the changed copies.
    // V is taken after the change, so the lead and the subject are translated for the same verb
    // that the predicate will show. Both changes must succeed, the adverbial's too, or the rule
    // gives way.
    rules.rule("a predicate in the past") = {
        Tree == sentence(Adverbial, Subject, Predicate),
        is_past_0(Predicate),
        change_to_past_0(Adverbial, PastAdverbial),
        change_to_past_0(Predicate, PastPredicate),
        get_verb_0(PastPredicate, V),
        lead(PastAdverbial, V, Prefix, Lead),
        subject_after(Subject, "", V, Lead, T1),
        get_noun_0("subject", Subject, N),
        predicate_after(PastPredicate, N, T1, English),
        commit,
    };
    // 凡是收入高的, 都要納稅: those whose income is high, must pay taxes.
    rules.rule("those whose, with a comma") = {
        Tree == sentence(Adverbial, Subject, Predicate),
        Subject ==
            np2s(cons<SyntList>(
                     phrase(noun_phrase(
                                adjs(cons<SyntList>(
                                         adj_ph(sub_clause(conjunction("whose"), _, _, _, preposition("")),
                                                modify("those")),
                                         _),
                                     _),
                                noun("those")),
                            _),
                     _),
                 _),
        get_verb_0(Predicate, V),
        lead(Adverbial, V, Prefix, Lead),
        subject_after(Subject, "", V, Lead, T1),
        text_join(T1, ",", T2),
        get_noun_0("subject", Subject, N),
        predicate_after(Predicate, N, T2, English),
        commit,
    };
    // 總統, 布希先生, 說: the president, Mr Bush, says; the verb agrees with the first.
    rules.rule("an appositive subject") = {
        Tree == sentence(Adverbial, Subject, Predicate),
        Subject == np2s(items({X, comma(","), Y}), _),
        get_noun_0("subject", X, N1),
        get_noun_0("subject", Y, N2),
        is_appositive_0(N1, N2),
        get_verb_0(Predicate, V),
        lead(Adverbial, V, Prefix, Lead),
        subject_after(Subject, "", V, Lead, T1),
        predicate_after(Predicate, N1, T1, English),
        commit,
    };
    // 原因之一是: one of the reasons is.
    rules.rule("one of") = {
        Tree == sentence(Adverbial, Subject, Predicate),
        Subject == np2s(items({phrase(noun_phrase(adjs(cons<SyntList>(adjective("之一"), _), _), _), _)}), _),
        get_verb_0(Predicate, V),
        lead(Adverbial, V, Prefix, Lead),
        subject_after(Subject, "", V, Lead, T1),
        predicate_after(Predicate, "", T1, English),
        commit,
    };
}

// The predicate is translated behind the bare noun phrase first, while the number on record is
// still that of First. Only its English is kept, to be joined on after the full subject with its
// parenthesis.
void add_parenthesised_subject_rules(Rules<tran_sentence_0> rules) {
    auto [Flag, Tree, Prefix, English] = rules.arguments();
    SyntVar Adverbial, Subject, Predicate, First;
    // The second text_join runs backwards, as a split. With FirstEnglish " the World Health
    // Organization" and WithPredicate " the World Health Organization thinks", it leaves " thinks"
    // in PredicateEnglish.
    TextVar Head, V, FirstEnglish, WithPredicate, PredicateEnglish, Lead, T1;

    // 世界衛生組織(WHO)認為: the World Health Organization (WHO) thinks. The predicate agrees
    // with the noun phrase before the parenthesis and never sees what stands inside it.
    rules.rule("a parenthesis after the subject") = {
        Tree == sentence(Adverbial, Subject, Predicate),
        once({
            Subject == np2s(items({phrase_list(list<SyntList>({First, noun("(")}, _))}), _),
            First == phrase(noun_phrase(_, noun(Head)), _),
            get_verb_0(Predicate, V),
            tran_phrases_0(np2s({First}, function("subject")), "", V, "", "", FirstEnglish),
            predicate_after(Predicate, Head, FirstEnglish, WithPredicate),
            text_join(FirstEnglish, PredicateEnglish, WithPredicate),
        }),
        lead(Adverbial, V, Prefix, Lead),
        subject_after(Subject, "", V, Lead, T1),
        text_join(T1, PredicateEnglish, English),
        commit,
    };
}

namespace {

// A phrase of a shape that get_vp_advs does not list can still pass rev_vps_cond by its head verb,
// but not by its adverbs or auxiliary.
void define_condition_tests() {
    {
        Rules<rev_vps_cond> rules;
        auto [Item] = rules.arguments();
        TextVar V, A;
        rules.rule("have to") = {get_verb_0(Item, V), member(V, {"只好", "只能"}), commit};
        // 只有 has to be the first adverb; behind another adverb it does not count.
        rules.rule("only by") = {get_vp_advs(Item, advs(cons<SyntList>(adverb("只有"), _)), _), commit};
        // The auxiliary is read from the front of the verb group. An empty slot there matches the
        // pattern with A as "" and is then turned down by the list.
        rules.rule("must") = {
            get_vp_advs(Item, _, verbs(cons<SyntList>(auxiliary(A), _), _)),
            member(A, {"只好", "只能", "必須", "不得不"}),
        };
    }
    {
        // The shapes exclude one another, so at most one rule matches and no commit is needed. A
        // new kind of verb phrase needs its own rule here before its adverbs can be seen.
        Rules<get_vp_advs> rules;
        auto [Item, Advs, Verbs] = rules.arguments();
        rules.rule("intransitive") = {Item == phrase(vp0(Advs, Verbs, _), _)};
        rules.rule("transitive") = {Item == phrase(vp1(Advs, Verbs, _, _), _)};
        rules.rule("two objects") = {Item == phrase(vp2(Advs, Verbs, _, _, _), _)};
        rules.rule("object and complement") = {Item == phrase(vp_oc(Advs, Verbs, _, _), _)};
    }
}

}  // namespace

void define_condition_relations() { define_condition_tests(); }

}  // namespace talmo::generation::bCET0
