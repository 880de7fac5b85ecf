// Relative clauses: of-phrases after a plan or a wish, relative words, whose, passive
// participles, 非 and object relatives.
#include "generation/clauses/clause_groups.h"
#include "generation/driver/lists.h"
#include "generation/vocabulary.h"

namespace talmo::generation::bCET0 {
namespace {

// A passive with 是 and no subject: 被 他 寫 的 書 comes out "the book written by him".
Term<Synt> copula_passive(Term<Synt> advs_term, Term<Synt> verbs_term, Term<Synt> adverbial_term) {
    // Only the three parameters and the empty subject np2s(nil, _) decide a match; the wildcards
    // accept any conjunction, modifier, role and last argument. An unbound variable passed in,
    // such as VB, is bound by the match, so a rule can test its shape afterwards.
    return sub_clause(_,
                      _,
                      np2s(nil, _),
                      phrase(passive_voice(auxiliary("是"), advs_term, verbs_term, adverbial_term), _),
                      _);
}

void add_object_test() {
    Rules<is_cls_object> rules;
    auto [Noun, Verbs] = rules.arguments();
    TextVar Letters, VerbLetters, H;
    // This is the only rule, so one failed test makes the relation fail and the object relative
    // below is passed over. The order counts: Letters, H and VerbLetters must be bound before they
    // are searched, because a negated test on an unbound variable would not check the word at all.
    // A listed verb such as 提到 fails whatever its letters are.
    rules.rule("a noun that the verb can take") = {
        noun_property0(Noun, Letters),
        find_byte(Letters, 'g', _),
        Verbs == verbs(_, H),
        once({vt(H)}),
        vt_property0(H, VerbLetters),
        !find_byte(VerbLetters, 'm', _),
        !in_list(H,
                 {"是",
                  "為",
                  "系",
                  "乃",
                  "使",
                  "令",
                  "讓",
                  "有",
                  "有助於",
                  "令人滿意",
                  "超過",
                  "認為是",
                  "到",
                  "提到"}),
        commit,
    };
}

}  // namespace

// These rules come after those of add_that_clauses, whose last rule commits on a relative clause
// with an empty subject and a vp2s predicate, so that shape does not get here. Among the passive
// rules the narrower ones stand first.
void add_relative_clauses(Rules<tran_sub_clause_0>& rules) {
    auto [Clause, Kind, Subject, Prefix, English] = rules.arguments();
    SyntVar S, P, Item, VB, D, A;
    TextVar C, M, V, E, T, T1, T2, T3, N, S2;

    // 他 想 逃跑 的 陰謀: "the plot of him that he wanted to escape".
    rules.rule("an of-phrase after a plan or a wish") = {
        Kind == "adjective",
        Clause == sub_clause(conjunction(C), modify(M), S, P, _),
        in_list(M, {"圖謀", "陰謀", "願望", "意願"}),
        S == np2s(cons<SyntList>(_, _), _),
        P == vp2s(cons<SyntList>(Item, _), _),
        get_verb_0(Item, V),
        replaced_by_dic_0("verb", V, 'j', nil),
        get_eng_meaning_0(conjunction(C), "attribute", M, "", E),
        text_join(Prefix, " of", T1),
        tran_phrases_0(S, "", V, "", T1, T2),
        text_join(T2, E, T3),
        get_noun_0("subject", S, N),
        tran_phrases_0(P, N, V, "", T3, English),
    };
    // Also catches plan and wish clauses for which the rule above failed. It commits as soon as
    // the shape fits, so a failure further on ends the search instead of trying later rules. The
    // text grows from Prefix to relative word, subject and predicate: "the book", "the book that",
    // "the book that he", "the book that he likes". E must bring its own leading blank, as
    // text_join adds none. N hands the subject's noun to the predicate.
    rules.rule("a relative word and verb phrases") = {
        Kind == "adjective",
        Clause == sub_clause(conjunction(C), modify(M), S, P, _),
        P == vp2s(cons<SyntList>(Item, _), _),
        commit,
        get_eng_meaning_0(conjunction(C), "attribute", M, "", E),
        text_join(Prefix, E, T1),
        get_verb_0(Item, V),
        tran_phrases_0(S, "", V, "", T1, T2),
        get_noun_0("subject", S, N),
        tran_phrases_0(P, N, V, "", T2, English),
    };
    // 顏色 很 美 的 花: "the flower whose colour is beautiful".
    rules.rule("whose with a copula") = {
        Kind == "adjective",
        Clause == sub_clause(_, _, S, P, _),
        !(S == np2s(nil, _)),
        P == phrase(vp_pd(_, _, _, _), _),
        get_verb_0(P, V),
        V != "是",
        text_join(Prefix, " whose", T1),
        get_noun_0("subject", S, N),
        tran_phrases_0(S, "", V, "", T1, T2),
        tran_phrase_0(P, N, "", "", T2, English),
    };
    // With no adverbs and no adverbial, the verb group is all there is to translate, so its result
    // is already the whole English: "the book" becomes "the book written", without a relative
    // word.
    rules.rule("a passive participle") = {
        Kind == "adjective",
        Clause == copula_passive(advs(nil), VB, adverbial(nil)),
        VB == verbs(cons<SyntList>(verb(_), _), _),
        commit,
        tran_verbs_0(advs(nil), VB, "passive_voice", Subject, "past_participle", Prefix, English),
    };
    // The same clause with the group laid out as auxiliary, adverbs, verb. Both leading slots must
    // be empty; a filled auxiliary such as 未 does not match and is left to the passive rules added
    // later.
    rules.rule("a passive participle after an empty auxiliary") = {
        Kind == "adjective",
        Clause == copula_passive(advs(nil), VB, adverbial(nil)),
        VB == verbs(list<SyntList>({auxiliary(""), advs(nil), verb(_)}, _), _),
        commit,
        tran_verbs_0(advs(nil), VB, "passive_voice", Subject, "past_participle", Prefix, English),
    };
    // An empty adverbial was already committed to by the first participle rule, so D has content
    // here. The participle is written first and the adverbial is added to it, with V as its verb.
    // The commit comes last, so a failed translation still leaves the later passive rules to try.
    rules.rule("a passive participle with an adverbial") = {
        Kind == "adjective",
        Clause == copula_passive(advs(nil), VB, D),
        VB == verbs(cons<SyntList>(verb(V), _), _),
        tran_verbs_0(advs(nil), VB, "passive_voice", Subject, "past_participle", Prefix, T),
        tran_adverbial_0(D, V, T, English),
        commit,
    };
    // 非 他 寫 的: "that not written by him".
    rules.rule("a passive negated by 非") = {
        Kind == "adjective",
        Clause == copula_passive(advs({adverb("非")}), VB, D),
        VB == verbs(cons<SyntList>(verb(_), _), _),
        commit,
        text_join(Prefix, " that not", T2),
        tran_verbs_0(advs(nil), VB, "passive_voice", Subject, "past_participle", T2, T3),
        get_verb_0(VB, V),
        tran_adverbial_0(D, V, T3, English),
    };
    // 他 喜歡 的 書 read as 喜歡 的 書: "the book that he likes".
    rules.rule("an object relative") = {
        Kind == "adjective",
        Clause ==
            sub_clause(conjunction(""), modify(M), np2s(nil, _), phrase(vp0(A, VB, adverbial(nil)), _), _),
        is_cls_object(M, VB),
        text_join("^", Subject, S2),
        text_join(Prefix, " that", T1),
        tran_verbs_0(A, VB, "vp1", S2, "", T1, English),
        commit,
    };
}

// is_cls_object is a relation of its own, so its rule cannot go into the tran_sub_clause_0 rules
// passed to add_relative_clauses. The object relative needs this call as well.
void define_relative_clause_relations() { add_object_test(); }

}  // namespace talmo::generation::bCET0
