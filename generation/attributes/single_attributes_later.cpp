// One attribute in English, continued: adverbs and degree before an adjective, an adjective
// behind the head, postpositions, participles, relative clauses with " that" and phrase lists.
#include "generation/attributes/attribute_groups.h"

namespace talmo::generation::bCET1 {

// The rule that takes an attribute by its shape also settles Which (0 before the noun, 1 behind
// it) and Place along with the English. Rules are tried from the top and commit shuts out those
// below, so a special case must stand above the general rule of the same shape. Pieces of English
// bring their own leading space, as " in" and " of" do, so text_join adds none.
void add_later_attribute_rules(Rules<tran_adj_ph> rules) {
    auto [Attr, Kind, HeadWord, English, Which, Place] = rules.arguments();
    TextVar Adj, Degree, AdvE, AE, E, Of, T, N, PE, PhE, P, V, VE;
    SyntVar First, NP, X, Ph, Item1, Item2;
    SyntListVar Advs, Rest, Items, Others, Adverbs, L1, L2;

    // 很 年輕 的 總統 with a head marked n: the adjective stays before the head.
    rules.rule("adverbs and an adjective, head marked n") = {
        Which == 0,
        Place == 0,
        Attr == adj_ph(advs1(Advs), adjective(Adj)),
        has_noun_letter(HeadWord, 'n'),
        has_noun_letter(Adj, 'u'),
        get_last_adverb1(Advs, HeadWord, Degree, Rest),
        tran_advs1(Rest, Adj, "", AdvE),
        commit,
        get_eng_meaning_0(adjective(Adj), Kind, HeadWord, Degree, AE),
        text_join(AdvE, AE, English),
    };
    // 中國 的 書: "book of China". Only a bare adjective goes behind the head: an adverb before
    // it, such as 不 "not", would be lost there.
    rules.rule("adjective behind the head") = {
        Which == 1,
        Place == 1,
        Attr == adj_ph(First, adjective(Adj)),
        !all({First == advs1(L1), member1_item(Item1, L1), Item1 != adverb("")}),
        !all({First == advs(L2), member1_item(Item2, L2), Item2 != adverb("")}),
        !replaced_by_dic_0("adjective", Adj, 'r', nil),
        !has_noun_letter(Adj, 'U'),
        !member(Adj, {"高速"}),
        get_eng_meaning_0(adjective(Adj), Kind, HeadWord, "", E),
        whether_add_of_0(Adj, E, HeadWord, Of),
        commit,
        text_join(Of, E, English),
    };
    // 儘量 快: "as fast as possible".
    rules.rule("as … as possible") = {
        Which == 0,
        Place == 0,
        Attr == adj_ph(advs1({adverb("儘量")}), adjective(Adj)),
        get_eng_meaning_0(adjective(Adj), Kind, HeadWord, "儘量", AE),
        format_text(English, " as %s as possible", {AE}),
        commit,
    };
    // Asks that the adjective also be a noun. Without a commit, the general rule below stays open:
    // there 這樣 is no degree adverb, so it is both passed as Degree and kept in Rest, to be
    // translated as an adverb.
    rules.rule("such") = {
        Which == 0,
        Place == 0,
        Attr == adj_ph(advs1({adverb("這樣")}), adjective(Adj)),
        is_noun(Adj, _),
        get_eng_meaning_0(adjective(Adj), Kind, HeadWord, "這樣", AE),
        format_text(English, " %s %s", {"such", AE}),
    };
    // 很 更 好: "very better"; 最 好: "best".
    rules.rule("adverbs and an adjective") = {
        Which == 0,
        Place == 0,
        Attr == adj_ph(advs1(Advs), adjective(Adj)),
        get_last_adverb1(Advs, HeadWord, Degree, Rest),
        tran_advs1(Rest, Adj, "", AdvE),
        commit,
        get_eng_meaning_0(adjective(Adj), Kind, HeadWord, Degree, AE),
        text_join(AdvE, AE, English),
    };
    // Items that are not adverbs end up behind the adjective: the adverbs and the adjective are
    // joined into T first, and T is then the text that the others are added to. With X, 很, 更 the
    // split gives Others {X} and Adverbs {很, 更}, then Degree 更 and Rest {很}.
    rules.rule("mixed adverbial and an adjective") = {
        Which == 0,
        Place == 0,
        Attr == adj_ph(advs(Items), adjective(Adj)),
        commit,
        get_advs_advp(Items, Others, Adverbs),
        get_last_adverb1(Adverbs, HeadWord, Degree, Rest),
        tran_advs_0(advs(Rest), "adjective", Adj, "", AdvE),
        get_eng_meaning_0(adjective(Adj), Kind, HeadWord, Degree, AE),
        text_join(AdvE, AE, T),
        tran_advs_0(advs(Others), "adjective", Adj, T, English),
    };
    // 上班 時 的 心情: "the mood in going to work".
    rules.rule("時") = {
        Which == 1,
        Place == 2,
        Attr == adj_ph(NP, preposition("時")),
        NP == np2s(_, _),
        commit,
        get_noun_0("object", NP, N),
        get_eng_meaning_0(preposition(""), "時", N, "attribute", PE),
        tran_phrases_0(NP, "", "時", "", PE, PhE),
        rid_of_m(PE, PhE, T),
        text_join(" in", T, English),
    };
    // Must stand above the general postposition rule, which would look up the English of 的 instead
    // of using the fixed " in". The commit comes last, so a phrase that cannot be translated is
    // still offered to the rules below.
    rules.rule("的 after 眼里") = {
        Which == 1,
        Place == 2,
        Attr == adj_ph(X, preposition(P)),
        member(P, {"的", "之"}),
        get_noun_0("object", X, N),
        member(N, {"眼里"}),
        tran_phrases_0(X, "", P, "", " in", English),
        commit,
    };
    // Needs both the head 生活 and a noun of letter M; otherwise the general rule below chooses the
    // preposition.
    rules.rule("的 before the head 生活") = {
        Which == 1,
        Place == 2,
        Attr == adj_ph(X, preposition(P)),
        member(P, {"的", "之"}),
        member(HeadWord, {"生活"}),
        get_noun_0("object", X, N),
        has_noun_letter(N, 'M'),
        tran_phrases_0(X, "", P, "", " in", English),
        commit,
    };
    // The preposition is chosen by the phrase's noun and becomes the text that the phrase is added
    // to. If only " of " comes out, rid_of_m empties it. The early commit keeps a failed
    // translation from reaching the " that" rule, which matches the same shape.
    rules.rule("postposition after noun phrases") = {
        Which == 1,
        Place == 2,
        Attr == adj_ph(NP, preposition(P)),
        NP == np2s(_, _),
        commit,
        get_noun_0("object", NP, N),
        get_eng_meaning_0(preposition(""), P, N, "attribute", PE),
        tran_phrases_0(NP, "", P, "", PE, PhE),
        rid_of_m(PE, PhE, English),
    };
    rules.rule("participle phrase") = {
        Which == 0,
        Place == 0,
        Attr == adj_ph(Ph, _),
        Ph == phrase(vp0(_, _, _), _),
        commit,
        tran_phrase_0(Ph, "", "", "present_participle", "", English),
    };
    // A function in second place means that no object follows. This has to come before the next
    // rule, whose X would accept the function as an object.
    rules.rule("bare participle") = {
        Which == 1,
        Place == 0,
        Attr == adj_ph(present_participle(V), function(_)),
        commit,
        get_eng_meaning_0(verb(V), "vp0", HeadWord, "present_participle", English),
    };
    // The object's noun is fetched first because it helps to choose the verb's English; the object
    // is then added behind the participle and " of" put before both.
    rules.rule("participle with an object") = {
        Which == 1,
        Place == 1,
        Attr == adj_ph(present_participle(V), X),
        commit,
        get_noun_0("object", X, N),
        get_eng_meaning_0(verb(V), "vp1", N, "present_participle", VE),
        tran_phrases_0(X, "", V, "", VE, PhE),
        text_join(" of", PhE, English),
    };
    // Accepts whatever adj_ph the rules above have left. The head noun is passed where a clause
    // otherwise passes its subject's noun, as the head is the subject of the relative clause.
    rules.rule("relative clause with that") = {
        Which == 1,
        Place == 2,
        Attr == adj_ph(X, _),
        commit,
        tran_phrase_0(X, HeadWord, "", "", " that", English),
    };
    rules.rule("phrase list") = {
        Which == 0,
        Place == 0,
        Attr == phrase_list(Items),
        tran_phrase_list_0(Items, "", English),
        commit,
    };
}

void define_single_attributes() {
    Rules<tran_adj_ph> rules;
    // These rules go in first and so are tried before the broad ones of the next call.
    add_first_attribute_rules(rules);
    add_later_attribute_rules(rules);
}

}  // namespace talmo::generation::bCET1
