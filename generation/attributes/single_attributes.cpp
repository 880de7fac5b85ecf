// One attribute in English, with where it goes: prepositional attributes, adjectives and
// participles, passive participles with their agent, relative clauses and a few heads that want
// their own preposition.
#include "generation/attributes/attribute_groups.h"

namespace talmo::generation::bCET1 {
namespace {

// With this one row, only 我 in first place leads to the "his and I" order. Any other first word
// fails the lookup before that rule commits, and the attribute goes on to the general
// prepositional rule.
const WordPair first_person[] = {{"我", "I"}};

}  // namespace

// Adds to a rule set that the caller holds. Which and Place come out as 0 and 0 for a bare
// adjective or participle, and as 1 and 2 for every other form here. The prepositional rules share
// one method: the object's noun helps choose the preposition's English, and that text is handed on
// as the beginning to which the object is added. Rules for particular heads or objects must stay
// above the general prepositional rule, which matches their patterns too.
void add_first_attribute_rules(Rules<tran_adj_ph> rules) {
    auto [Attr, Kind, HeadWord, English, Which, Place] = rules.arguments();
    TextVar P, Q, N, PE, E1, E2, E3, T, W, C, CE, RE, Pronoun, VerbWord, AE, R;
    SyntVar Object, Participle, Verbs, Agent, Clause, A, B, First, Role, Adverbs;
    SyntListVar Adverbials, Others, AdverbItems;

    // Each rule states its codes first: where they are given, a rule with other codes is passed
    // over before any of its steps runs.
    rules.rule("prepositional attribute and a participle phrase") = {
        Which == 1,
        Place == 2,
        Attr == adj_phrase(preposition(P), Object, Participle),
        Participle == participle_np(_, _),
        commit,
        get_noun_0("object", Object, N),
        get_eng_meaning_0(preposition(P), "", N, "attribute", PE),
        tran_phrases_0(Object, "", P, "", PE, E1),
        tran_phrase_0(Participle, "", "", "", E1, English),
    };
    // The participle phrase fills the object's place and a closing preposition Q the third, the
    // reverse of the rule above. It has to come before the general prepositional rule, which would
    // accept the same shape and translate the participle as an ordinary noun phrase.
    rules.rule("participle phrase as the object") = {
        Which == 1,
        Place == 2,
        Attr == adj_phrase(preposition(P), Participle, preposition(Q)),
        Participle == participle_np(_, _),
        commit,
        get_noun_0("object", Participle, N),
        get_eng_meaning_0(preposition(P), Q, N, "attribute", PE),
        tran_phrase_0(Participle, "", "", "", PE, English),
    };
    // Takes only an adjective that is not wrapped in adj_ph. Kind and HeadWord go into the lookup,
    // so the English can depend on the head it stands with.
    rules.rule("adjective") = {
        Which == 0,
        Place == 0,
        Attr == adjective(_),
        commit,
        get_eng_meaning_0(Attr, Kind, HeadWord, "", English),
    };
    // The word is looked up as a verb in its past participle form, since it is stored as a verb
    // and not as an adjective.
    rules.rule("participle") = {
        Which == 0,
        Place == 0,
        Attr == past_participle(W),
        commit,
        get_eng_meaning_0(verb(W), "vp1", HeadWord, "past_participle", English),
    };
    // 被 警察 逮捕 的: "arrested by the police".
    rules.rule("passive participle with its agent") = {
        Which == 1,
        Place == 2,
        Attr == adj_phrase(advs(Adverbials), passive_voice(Verbs, preposition(P), Agent, preposition(Q)), _),
        Verbs == verbs(_, VerbWord),
        commit,
        get_advs_advp(Adverbials, Others, AdverbItems),
        tran_advs_0(advs(AdverbItems), "verb", VerbWord, "", E1),
        tran_verbs_0(advs(nil), Verbs, "passive_voice", HeadWord, "past_participle", E1, E2),
        tran_advs_0(advs(Others), "verb", VerbWord, E2, E3),
        get_noun_0("object", Agent, N),
        get_eng_meaning_0(preposition(P), Q, N, "attribute", PE),
        text_join(E3, PE, T),
        tran_phrase_0(Agent, P, "", "", T, English),
    };
    // The clause is translated with an empty head English, so the result is the clause alone and
    // the caller has to join it to the head. tran_adj_clause works the other way and passes the
    // head's English in.
    rules.rule("relative clause") = {
        Which == 1,
        Place == 2,
        Attr == adj_ph(Clause, _),
        Clause == sub_clause(_, _, _, _, _),
        commit,
        tran_sub_clause_0(Clause, "adjective", HeadWord, "", English),
    };
    // 父親 和 母親 的: the possessors are written in the other order.
    rules.rule("two coordinated possessors") = {
        Which == 1,
        Place == 2,
        Attr == adj_phrase(preposition(""), np2s({A, conjunction(C), B}, Role), preposition(Q)),
        member(Q, {"的", "之"}),
        get_noun_0("object", np2s({A, conjunction(C), B}, Role), N),
        !has_noun_letter(N, 'm'),
        get_eng_meaning_0(preposition(""), Q, N, "attribute", PE),
        tran_phrases_0(np2s({B, conjunction(C), A}, Role), "", "", "", PE, English),
        commit,
    };
    // 對 和平 的 威脅: "the threat to peace".
    rules.rule("對 before a threat") = {
        Which == 1,
        Place == 2,
        member(HeadWord, {"威脅", "挑戰", "挑釁"}),
        Attr == adj_phrase(preposition("對"), Object, preposition("的")),
        commit,
        tran_phrases_0(Object, "", "對", "", " to ", English),
    };
    // 對 電腦 的 入侵: "the intrusion in the computer".
    rules.rule("對 place before an intrusion") = {
        Which == 1,
        Place == 2,
        Attr == adj_phrase(preposition("對"), Object, preposition("的")),
        member(HeadWord, {"侵入", "入侵", "破壞"}),
        get_noun_0("object", Object, N),
        has_noun_letter(N, 'm'),
        commit,
        tran_phrases_0(Object, "", "對", "", " in ", English),
    };
    // For these heads the preposition "in" is not looked up at all; " for " is written in its
    // place, and the object is translated with no beginning text. The commit comes last, so an
    // object that cannot be translated here is still tried by the general rule.
    rules.rule("a supplier") = {
        Which == 1,
        Place == 2,
        member(HeadWord, {"供應國", "供應商"}),
        Attr == adj_phrase(preposition("in"), Object, preposition("")),
        tran_phrases_0(Object, "", "", "", "", E1),
        text_join(" for ", E1, English),
        commit,
    };
    // 我 和 他 的: "his and I" — "I" goes last.
    rules.rule("coordination beginning with 我") = {
        Which == 1,
        Place == 2,
        Attr == adj_phrase(preposition(P), np2s({First, conjunction(C), B}, Role), preposition(Q)),
        First == phrase(noun_phrase(_, noun(N)), _),
        member_pair(N, pair_table(first_person), Pronoun),
        get_eng_meaning_0(conjunction(C), "", "", "", CE),
        commit,
        tran_adj_ph(adj_phrase(preposition(P), np2s({B}, Role), preposition(Q)), Kind, HeadWord, RE, 1, 2),
        format_text(English, " %s %s %s", {RE, CE, Pronoun}),
    };
    // Takes what the special rules leave. 對 … 的 before 威脅 has already gone out with " to ", and
    // before 入侵 with " in " if the object is marked m; before other heads it arrives here and gets
    // its English from the lookup. The commit comes before the translation, so a failure in these
    // steps is final and no later rule is tried.
    rules.rule("prepositional attribute") = {
        Which == 1,
        Place == 2,
        Attr == adj_phrase(preposition(P), Object, preposition(Q)),
        commit,
        get_noun_0("object", Object, N),
        get_eng_meaning_0(preposition(P), Q, N, "attribute", PE),
        tran_phrases_0(Object, "", P, "", PE, English),
    };
    // The participle is written first and passed on as the beginning text, so the adverbs are
    // added to it. Having an adverb part also changes the codes: the same participle alone gives 0
    // and 0, here it gives 1 and 2.
    rules.rule("participle with adverbs") = {
        Which == 1,
        Place == 2,
        Attr == adj_phrase(Adverbs, past_participle(W), _),
        Adverbs == advs(_),
        commit,
        get_eng_meaning_0(verb(W), "vp1", HeadWord, "past_participle", PE),
        tran_advs_0(Adverbs, "verb", W, PE, English),
    };
    // 五月 的 會議: "the meeting of May 5".
    rules.rule("date word") = {
        Which == 1,
        Place == 2,
        Attr == plain_adjective(W),
        date_noun(W),
        !member(W, {"去年", "本周"}),
        get_eng_meaning_0(adjective(W), Kind, HeadWord, "", AE),
        first_token(AE, _, R),
        !first_token(AE, "of", _),
        first_token(R, _, _),
        once({is_noun(W, _)}),
        commit,
        text_join(" of", AE, English),
    };
}

}  // namespace talmo::generation::bCET1
