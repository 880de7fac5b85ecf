// Verb phrases in the passive voice: the auxiliary, the verb group as a past participle, the
// agent and the other items that stood before the verb, the adverbs moved out of the verb group
// and the adverbial. Each rule varies that order or the way the auxiliary is written.
#include "generation/noun_phrases/noun_phrase_groups.h"
#include "generation/verb_phrases/verb_phrases.h"
#include "generation/word_forms/word_forms.h"

namespace talmo::generation {
namespace {

// The English endings of a form of "be", plain or negated.
Term<Strlist> be_forms() {
    return {" is",
            " are",
            " was",
            " were",
            " am",
            " be",
            " been",
            " is not",
            " are not",
            " was not",
            " were not",
            " am not",
            " be not",
            " been not"};
}

// The items before the verb: those that stay in the verb group and the rest; the verb group
// without the adverbs that follow it, and those.
Step split_adverbs(Term<Synt> advs_, Term<Synt> verbs_, Term<Synt> kept, Term<Synt> moved, Term<Synt> group,
                   Term<Synt> verb_advs) {
    return all({
        bCET2::get_pre_advs(advs_, kept, moved),
        bCET2::get_verbs_advs(verbs_, group, verb_advs),
    });
}

// The moved items (the agent " by ..." among them), then the adverbs taken out of the verb group.
Step moved_adverbs(Term<Synt> moved, Term<Synt> verb_advs, Term<Text> head, Term<Text> before,
                   Term<Text> between, Term<Text> after) {
    return all({
        tran_advs_0(moved, "verb", head, before, between),
        tran_advs_0(verb_advs, "verb", head, between, after),
    });
}

// The English of the verb group's first auxiliary ends in a form of "be".
Step ends_in_be(Term<Text> english, Term<Text> ending) {
    return all({
        bCET0::member1(ending, be_forms()),
        text_join(_, ending, english),
    });
}

// An adverbial of one noun phrase: 被 看作 一 個 好 方法.
Term<Synt> one_noun_phrase() {
    return adverbial(items({phrase_list(items({phrase(noun_phrase(_, _), _)}))}));
}

}  // namespace

void add_passive_phrases(Rules<tran_phrase_0> rules) {
    auto [Phrase, Subject, Verb, Form, Prefix, English] = rules.arguments();
    SyntVar Advs, Verbs, Adverbial, K, M, G, V, Object, B1, B3, B4, R2, Role, AtBe, AtParticiple;
    SyntListVar Rest;
    TextVar A, W, Head, E, Ending, T1, T2, T3, T4, Not, W2;

    // 情願 不 被 使用: "would rather not be used", the negation and be after the modal adverb.
    rules.rule("negated after a modal adverb") = {
        Phrase == phrase(passive_voice(auxiliary("是"), Advs, Verbs, Adverbial), _),
        Verbs == verbs(cons(auxiliary("不"), Rest), Head),
        split_adverbs(Advs, verbs(cons(auxiliary(""), Rest), Head), K, M, G, V),
        bCET0::form_after_adverbs(K, Head, Form, W),
        W != Form,
        commit,
        tran_verbs_0(K,
                     verbs(items({auxiliary("不"), advs(nil), verb("是")}), "是"),
                     "vp1",
                     Subject,
                     Form,
                     Prefix,
                     T1),
        tran_verbs_0(advs(nil), G, "passive_voice", Subject, "past_participle", T1, T2),
        moved_adverbs(M, V, Head, T2, T3, T4),
        tran_adverbial_0(Adverbial, Head, T4, English),
    };
    // 不 被 使用: "is not used". The negation of the verb group goes to the auxiliary; " does
    // not" is one of them, or the group would read "does not be used".
    rules.rule("negated with do") = {
        Phrase == phrase(passive_voice(auxiliary(A), Advs, Verbs, Adverbial), _),
        Verbs == verbs(cons(auxiliary(W), Rest), Head),
        W != "",
        get_eng_meaning_0(auxiliary(W), Form, Subject, "", E),
        bCET0::member(E, {" do not", " did not", " don't", " does not"}),
        commit,
        get_eng_meaning_0(auxiliary(A), "", Subject, "", T1),
        format_text(Not, "%s%s not", {Prefix, T1}),
        get_verb_0(Verbs, Head),
        split_adverbs(Advs, verbs(cons(auxiliary(""), Rest), Head), K, M, G, V),
        tran_verbs_0(K, G, "passive_voice", Subject, "past_participle", Not, T2),
        moved_adverbs(M, V, Head, T2, T3, T4),
        tran_adverbial_0(Adverbial, Head, T4, English),
    };
    rules.rule("be-form with a noun phrase after it") = {
        Phrase == phrase(passive_voice(auxiliary(_), Advs, Verbs, Adverbial), _),
        Adverbial == one_noun_phrase(),
        Verbs == verbs(cons<SyntList>(auxiliary(W), _), _),
        W != "",
        get_eng_meaning_0(auxiliary(W), Form, Subject, "", E),
        ends_in_be(E, Ending),
        get_verb_0(Verbs, Head),
        split_adverbs(Advs, Verbs, K, M, G, V),
        tran_verbs_0(K, G, "passive_voice", Subject, "past_participle", Prefix, T2),
        tran_adverbial_0(Adverbial, Head, T2, T3),
        moved_adverbs(M, V, Head, T3, T4, English),
        commit,
    };
    // 使 它 被 看到: inside a complex object the be-form takes the root.
    rules.rule("be-form in a complex object") = {
        Phrase == phrase(passive_voice(auxiliary(_), Advs, Verbs, Adverbial), _),
        Form == "complex_object",
        Verbs == verbs(cons<SyntList>(auxiliary(W), _), _),
        W != "",
        get_eng_meaning_0(auxiliary(W), Form, Subject, "", E),
        ends_in_be(E, Ending),
        get_verb_0(Verbs, Head),
        split_adverbs(Advs, Verbs, K, M, G, V),
        tran_verbs_0(K, G, "passive_voice", Subject, "root", Prefix, T2),
        moved_adverbs(M, V, Head, T2, T3, T4),
        tran_adverbial_0(Adverbial, Head, T4, English),
        commit,
    };
    rules.rule("be-form") = {
        Phrase == phrase(passive_voice(auxiliary(_), Advs, Verbs, Adverbial), _),
        Verbs == verbs(cons<SyntList>(auxiliary(W), _), _),
        W != "",
        get_eng_meaning_0(auxiliary(W), Form, Subject, "", E),
        ends_in_be(E, Ending),
        commit,
        get_verb_0(Verbs, Head),
        split_adverbs(Advs, Verbs, K, M, G, V),
        tran_verbs_0(K, G, "passive_voice", Subject, "past_participle", Prefix, T2),
        moved_adverbs(M, V, Head, T2, T3, T4),
        tran_adverbial_0(Adverbial, Head, T4, English),
    };
    rules.rule("auxiliary with a noun phrase after it") = {
        Phrase == phrase(passive_voice(auxiliary(A), Advs, Verbs, Adverbial), _),
        Adverbial == one_noun_phrase(),
        Verbs == verbs(cons(auxiliary(W), Rest), _),
        W != "",
        commit,
        get_verb_0(Verbs, Head),
        tran_verbs_0(advs(nil),
                     verbs(items({auxiliary(W), advs(nil), verb(A), adverb("")}), A),
                     "vp1",
                     Subject,
                     Form,
                     Prefix,
                     T1),
        split_adverbs(Advs, verbs(cons(auxiliary(""), Rest), Head), K, M, G, V),
        tran_verbs_0(K, G, "passive_voice", Subject, "past_participle", T1, T2),
        tran_adverbial_0(Adverbial, Head, T2, T3),
        moved_adverbs(M, V, Head, T3, T4, English),
    };
    // 會 被 發現: "will be found".
    rules.rule("future") = {
        Phrase == phrase(passive_voice(auxiliary("是"), Advs, Verbs, Adverbial), _),
        Verbs == verbs(cons(auxiliary("會"), Rest), _),
        commit,
        get_verb_0(Verbs, Head),
        tran_verbs_0(advs(nil),
                     verbs(items({auxiliary("will"), advs(nil), verb("是"), adverb("")}), "是"),
                     "vp1",
                     Subject,
                     Form,
                     Prefix,
                     T1),
        split_adverbs(Advs, verbs(cons(auxiliary(""), Rest), Head), K, M, G, V),
        tran_verbs_0(K, G, "passive_voice", Subject, "past_participle", T1, T2),
        moved_adverbs(M, V, Head, T2, T3, T4),
        tran_adverbial_0(Adverbial, Head, T4, English),
    };
    // 可以 被 改變: "can be changed", the modal written once.
    rules.rule("modal") = {
        Phrase == phrase(passive_voice(auxiliary(A), Advs, Verbs, Adverbial), _),
        Verbs == verbs(cons(auxiliary(W), Rest), _),
        W != "",
        commit,
        get_verb_0(Verbs, Head),
        tran_verbs_0(advs(nil),
                     verbs(items({auxiliary(W), advs(nil), verb(A), adverb("")}), A),
                     "vp1",
                     Subject,
                     Form,
                     Prefix,
                     T1),
        split_adverbs(Advs, verbs(cons(auxiliary(""), Rest), Head), K, M, G, V),
        tran_verbs_0(K, G, "passive_voice", Subject, "past_participle", T1, T2),
        moved_adverbs(M, V, Head, T2, T3, T4),
        tran_adverbial_0(Adverbial, Head, T4, English),
    };
    rules.rule("是 with an adjective after it") = {
        Phrase == phrase(passive_voice(auxiliary("是"), Advs, Verbs, Adverbial), _),
        Adverbial == adverbial(items({phrase_list(items({adjs(_, _)}))})),
        Verbs == verbs(_, Head),
        split_adverbs(Advs, Verbs, K, M, G, V),
        bCET0::kept_adverbs_at_be(K, Head, Form, AtBe, AtParticiple),
        tran_verbs_0(AtBe,
                     verbs(items({auxiliary(""), advs(nil), verb("是")}), "是"),
                     "vp1",
                     Subject,
                     Form,
                     Prefix,
                     T1),
        tran_verbs_0(AtParticiple, G, "passive_voice", Subject, "past_participle", T1, T2),
        tran_adverbial_0(Adverbial, Head, T2, T3),
        moved_adverbs(M, V, Head, T3, T4, English),
        commit,
    };
    rules.rule("是 with a noun phrase after it") = {
        Phrase == phrase(passive_voice(auxiliary("是"), Advs, Verbs, Adverbial), _),
        Adverbial == one_noun_phrase(),
        Verbs == verbs(_, Head),
        split_adverbs(Advs, Verbs, K, M, G, V),
        bCET0::kept_adverbs_at_be(K, Head, Form, AtBe, AtParticiple),
        tran_verbs_0(AtBe,
                     verbs(items({auxiliary(""), advs(nil), verb("是")}), "是"),
                     "vp1",
                     Subject,
                     Form,
                     Prefix,
                     T1),
        tran_verbs_0(AtParticiple, G, "passive_voice", Subject, "past_participle", T1, T2),
        tran_adverbial_0(Adverbial, Head, T2, T3),
        moved_adverbs(M, V, Head, T3, T4, English),
        commit,
    };
    // 被 修理: "is repaired"; after a modal adverb the adverbs go before be: 必須再被修理 "must
    // again be repaired", as in the two rules above.
    rules.rule("是") = {
        Phrase == phrase(passive_voice(auxiliary("是"), Advs, Verbs, Adverbial), _),
        Verbs == verbs(_, Head),
        split_adverbs(Advs, Verbs, K, M, G, V),
        bCET0::kept_adverbs_at_be(K, Head, Form, AtBe, AtParticiple),
        tran_verbs_0(AtBe,
                     verbs(items({auxiliary(""), advs(nil), verb("是")}), "是"),
                     "vp1",
                     Subject,
                     Form,
                     Prefix,
                     T1),
        tran_verbs_0(AtParticiple, G, "passive_voice", Subject, "past_participle", T1, T2),
        moved_adverbs(M, V, Head, T2, T3, T4),
        tran_adverbial_0(Adverbial, Head, T4, English),
        commit,
    };
    rules.rule("passive") = {
        Phrase == phrase(passive_voice(auxiliary(A), Advs, Verbs, Adverbial), _),
        Verbs == verbs(_, Head),
        get_eng_meaning_0(auxiliary(A), Form, Subject, "", E),
        text_join(Prefix, E, T1),
        split_adverbs(Advs, Verbs, K, M, G, V),
        tran_verbs_0(K, G, "passive_voice", Subject, "past_participle", T1, T2),
        moved_adverbs(M, V, Head, T2, T3, T4),
        tran_adverbial_0(Adverbial, Head, T4, English),
    };
    // 使 他 感到 了 …: the perfect goes to the causative verb.
    rules.rule("causative perfect") = {
        Phrase == phrase(vp_oc(Advs,
                               verbs(items({verb("使"), adverb("")}), _),
                               Object,
                               complex_object(
                                   phrase(vp1(B1, verbs(items({verb(W2), adverb("了")}), _), B3, B4), R2))),
                         Role),
        commit,
        tran_phrase_0(phrase(vp_oc(Advs,
                                   verbs(items({verb("使"), adverb("了")}), "使"),
                                   Object,
                                   complex_object(phrase(
                                       vp1(B1, verbs(items({verb(W2), adverb("")}), W2), B3, B4), R2))),
                             Role),
                      Subject,
                      Verb,
                      Form,
                      Prefix,
                      English),
    };
}

}  // namespace talmo::generation
