// The English of an adverbial list, item by item behind the text so far: phrase lists,
// conjunctions, commas and adverbs, durations, purpose clauses, participle clauses, if-clauses,
// since-clauses and other framed clauses, and last the prepositional adverbials.
#include "generation/clauses/clauses.h"
#include "generation/vocabulary.h"

namespace talmo::generation::bCET1 {
namespace {

// Conjunctions whose subjectless clause, when it comes last, keeps the root form of the verb
// instead of turning into a participle. The English "if" is listed too, for a conjunction that is
// already English.
Term<Strlist> if_words() { return {"如", "如果", "若", "倘若", "要是", "if"}; }
Term<Strlist> negating_auxiliaries() {
    return {"不", "不要", "不會", "不能", "沒", "沒有", "未", "別", "勿", "不得"};
}

// adv(adv_clause(conjunction(C), Adverbial, Subject, VerbPart, preposition(Post)), Target)
Term<Synt> framed_clause(Term<Text> conj, Term<Synt> clause_adverbial, Term<Synt> subject,
                         Term<Synt> verb_part, Term<Text> post) {
    // The target is left open here, so a rule that has to hand it on, such as the one that
    // supplies "it", must write out the whole term. A clause whose last part is not a preposition
    // does not match.
    return adv(adv_clause(conjunction(conj), clause_adverbial, subject, verb_part, preposition(post)), _);
}

// Each rule takes the first item, adds its English to Acc and calls tran_adverbial_0 again for the
// rest, until the empty list returns Acc as English. Verb is the word that the adverbial belongs
// to and helps to choose the meaning of an adverb. Within this function the narrow rules stand
// first: the duration and the closing degree adverb both have the shape of an ordinary adverb and
// commit before that rule is reached.
void add_first_items(Rules<tran_adverbial_0>& rules) {
    auto [Adverbial, Verb, Acc, English] = rules.arguments();
    SyntListVar Rest, L;
    TextVar A, P, E, C, W, T1, T2, T3, R1, R2, E0, E2, F0, F2;
    // Matches only when this phrase list is the sole item. It must precede the general phrase list
    // rule, which would give the same words without the comma.
    rules.rule("is it and an adjective after a comma") = {
        Adverbial == adverbial({phrase_list({eng("is"), eng("it"), adjective(A)})}),
        text_join(Acc, ",", P),
        tran_phrase_list_0({eng("is"), eng("it"), adjective(A)}, P, English),
        commit,
    };
    rules.rule("a phrase list") = {
        Adverbial == adverbial(cons(phrase_list(L), Rest)),
        tran_phrase_list_0(L, Acc, E),
        commit,
        tran_adverbial_0(adverbial(Rest), Verb, E, English),
    };
    // An empty adverbial hands back the text it was given, so callers that start from "" can join
    // the result without a test.
    rules.rule("the end") = {Adverbial == adverbial(nil), English == Acc};
    rules.rule("a conjunction") = {
        Adverbial == adverbial(cons(conjunction(C), Rest)),
        get_eng_meaning_0(conjunction(C), "", "", "", E),
        text_join(Acc, E, P),
        tran_adverbial_0(adverbial(Rest), Verb, P, English),
    };
    // The comma is joined directly to the text before it; the next piece brings its own space, as
    // in " today" and "," giving " today,".
    rules.rule("a comma") = {
        Adverbial == adverbial(cons(comma(","), Rest)),
        text_join(Acc, ",", P),
        tran_adverbial_0(adverbial(Rest), Verb, P, English),
    };
    // 已有 三 年: "for three years".
    rules.rule("a duration in years") = {
        Adverbial == adverbial(cons(adv(adverb(W), _), Rest)),
        frontCtoken_0(W, T1, R1),
        in_list(T1, {"已有"}),
        frontCtoken_0(R1, T2, R2),
        once({is_adjective(T2, _)}),
        frontCtoken_0(R2, T3, _),
        in_list(T3, {"年"}),
        commit,
        text_join(Acc, " for", P),
        tran_phrase_0(phrase(noun_phrase(adjs({adjective(T2)}, modify("年")), noun("年")),
                             function("Preposition Object")),
                      "",
                      "",
                      "",
                      P,
                      E),
        tran_adverbial_0(adverbial(Rest), Verb, E, English),
    };
    // 睡 得很 好: "sleep very well", not "very very". An adverb read first as a degree adverb
    // (好 "very", as in 好冷) has nothing to modify at the end of the adverbial: it takes its
    // meaning after a verb.
    rules.rule("a degree adverb last, by its meaning after a verb") = {
        Adverbial == adverbial(cons(adv(adverb(W), _), nil)),
        once({is_adverb(W, E0)}),
        once({adv_property(W, E0, F0, _, _, _)}),
        find_byte(F0, 'c', _),
        once({adv_property(W, E2, F2, _, _, _), find_byte(F2, 'a', _)}),
        commit,
        format_text(English, "%s %s", {Acc, E2}),
    };
    // Reached by adverbs that the duration and degree rules refused. It does not commit, so if the
    // rest of the list fails, the prepositional rule at the end can still try the same item.
    rules.rule("an adverb") = {
        Adverbial == adverbial(cons(adv(adverb(W), _), Rest)),
        get_eng_meaning_0(adverb(W), "", Verb, "", E),
        text_join(Acc, E, P),
        tran_adverbial_0(adverbial(Rest), Verb, P, English),
    };
    // The same for an adverb that is not wrapped in adv and so has no target.
    rules.rule("a bare adverb") = {
        Adverbial == adverbial(cons(adverb(W), Rest)),
        get_eng_meaning_0(adverb(W), "", Verb, "", E),
        text_join(Acc, E, P),
        tran_adverbial_0(adverbial(Rest), Verb, P, English),
    };
}

// All four rules match an infinitive, the narrow ones first. In the first, 不 is replaced by an
// empty auxiliary because the fixed text already says "not"; leaving it in would negate the clause
// twice. The passive rule commits only after its own phrase is translated, so a failure there
// falls through to the rules below. A 不 behind 以 is not caught by the first rule and stays in the
// clause, to be translated with it.
void add_purpose_clauses(Rules<tran_adverbial_0>& rules) {
    auto [Adverbial, Verb, Acc, English] = rules.arguments();
    SyntListVar Rest, VRest;
    SyntVar V1, V3, V4, PRole, PassiveAdverbial, Clause;
    TextVar C, VHead, X, Y, V, E, E1, E2, E3, E4, M, P, Role;
    // 為了 不 遲到: "in order not to be late".
    rules.rule("a negated purpose") = {
        Adverbial ==
            adverbial(cons(
                adv(infinitive(
                        conjunction(C),
                        vp2s({phrase(vp1(V1, verbs(cons(auxiliary("不"), VRest), VHead), V3, V4), PRole)},
                             Role)),
                    _),
                Rest)),
        in_list(C, {"為了", "為", "要想"}),
        commit,
        text_join(Acc, " in order not to", P),
        tran_phrases_0(vp2s({phrase(vp1(V1, verbs(cons(auxiliary(""), VRest), VHead), V3, V4), PRole)}, Role),
                       "",
                       "",
                       "root",
                       P,
                       E),
        tran_adverbial_0(adverbial(Rest), Verb, E, English),
    };
    // 為了 不 被 發現: "in order not to be found"; the negation stays with the marker.
    rules.rule("a passive purpose") = {
        Adverbial ==
            adverbial(cons(
                adv(infinitive(
                        conjunction(C),
                        vp2s({phrase(passive_voice(auxiliary(X),
                                                   advs(nil),
                                                   verbs({auxiliary(Y), adverb(""), verb(V), adverb("")}, _),
                                                   PassiveAdverbial),
                                     _)},
                             _)),
                    _),
                Rest)),
        get_eng_meaning_0(conjunction(C), "adverbial", "", "", E1),
        add_to(E1, E2),
        negated_marker(X, Y, E2, M),
        format_text(P, "%s%s be", {Acc, M}),
        tran_verbs_0(advs(nil), verbs({verb(V)}, V), "passive_voice", "", "past_participle", P, E3),
        tran_adverbial_0(PassiveAdverbial, Verb, E3, E4),
        commit,
        tran_adverbial_0(adverbial(Rest), Verb, E4, English),
    };
    // The marker is fixed here and the dictionary is not asked; the next rule would take the
    // conjunction's own English and add_to.
    rules.rule("以 or 以便") = {
        Adverbial == adverbial(cons(adv(infinitive(conjunction(C), Clause), _), Rest)),
        in_list(C, {"以", "以便"}),
        commit,
        text_join(Acc, " in order to", P),
        tran_phrases_0(Clause, "", "", "root", P, E),
        tran_adverbial_0(adverbial(Rest), Verb, E, English),
    };
    // 正要 上床: "be about to go to bed"; the verb's English ends with the marker already.
    rules.rule("another purpose") = {
        Adverbial == adverbial(cons(adv(infinitive(conjunction(C), Clause), _), Rest)),
        commit,
        get_eng_meaning_0(conjunction(C), "adverbial", "", "", E1),
        add_to(E1, E2),
        english_join_unrepeated(Acc, E2, P),
        tran_phrases_0(Clause, "", "", "root", P, E),
        tran_adverbial_0(adverbial(Rest), Verb, E, English),
    };
}

// The subject decides the form. With an empty one the verb part itself becomes the participle;
// with a real one the participle is followed by " that" and a full clause. That clause needs its
// steps in order: its verb is found first because the subject is translated with it, and the
// subject's noun before the verb part, which takes it in turn. Items after any of these clauses
// are translated with an empty Verb, not with the caller's.
void add_participle_and_when(Rules<tran_adverbial_0>& rules) {
    auto [Adverbial, Verb, Acc, English] = rules.arguments();
    SyntListVar Rest, PL;
    SyntVar VerbPart, ClauseAdverbial, NRole, Subject;
    TextVar E, E2, P, PE, T1, T2, T3, CV, SN;
    rules.rule("a participle clause without a subject") = {
        Adverbial ==
            adverbial(cons(adv(adv_clause(present_participle(_), _, np2s(nil, _), VerbPart, _), _), Rest)),
        commit,
        tran_phrase_0(VerbPart, "", "", "present_participle", Acc, E),
        tran_adverbial_0(adverbial(Rest), "", E, English),
    };
    // Takes only a subject whose list begins with a noun phrase directly followed by "(", and
    // translates the clause as a whole sentence. The commit waits until the remaining items are
    // done, so any failure leaves the clause to the framed rules, where "when" is an ordinary
    // conjunction.
    rules.rule("when with a bracketed subject") = {
        Adverbial == adverbial(cons(adv(adv_clause(conjunction("when"),
                                                   ClauseAdverbial,
                                                   np2s({phrase_list(PL)}, NRole),
                                                   VerbPart,
                                                   preposition(_)),
                                        _),
                                    Rest)),
        PL == list<SyntList>({phrase(noun_phrase(_, _), _), noun("(")}, _),
        text_join(Acc, " when", P),
        tran_sentence_0(0, sentence(ClauseAdverbial, np2s({phrase_list(PL)}, NRole), VerbPart), P, E),
        tran_adverbial_0(adverbial(Rest), "", E, E2),
        commit,
        English == E2,
    };
    // 希望 他 來: "hoping that he comes".
    rules.rule("a participle clause with a subject") = {
        Adverbial ==
            adverbial(cons(adv(adv_clause(present_participle(P), _, Subject, VerbPart, _), _), Rest)),
        get_eng_meaning_0(verb(P), "vp1", "", "present_participle", PE),
        format_text(T1, "%s%s that", {Acc, PE}),
        get_verb_0(VerbPart, CV),
        tran_phrases_0(Subject, "", CV, "", T1, T2),
        get_noun_0("subject", Subject, SN),
        tran_phrase_0(VerbPart, SN, "", "", T2, T3),
        tran_adverbial_0(adverbial(Rest), "", T3, English),
        commit,
    };
}

// English needs a subject or a verb form that does without one, and the order of these rules makes
// the choice. A single predicative phrase gets "it": the rule calls tran_adverbial_0 again with
// dummy_subject in place of the empty subject, so the second pass no longer matches here and goes
// on to the framed clauses, giving " because", " it", " is busy" in turn. The others become
// participles, or roots after a last "if".
void add_subjectless_clauses(Rules<tran_adverbial_0>& rules) {
    auto [Adverbial, Verb, Acc, English] = rules.arguments();
    SyntListVar Rest, ARest;
    SyntVar Adjs, ClauseAdverbial, VerbPart, Target, Phrase;
    TextVar C, Post, CV, CE, T1, T2, T3, AT, AE, W, WE;
    rules.rule("a conjunction with attributes") = {
        Adverbial == adverbial(cons(adv(adv_clause(conjunction(C), _, Adjs, _, _), _), Rest)),
        Adjs == adjs(_, _),
        commit,
        get_eng_meaning_0(conjunction(C), "", "", "", CE),
        format_text(T1, "%s%s it is", {Acc, CE}),
        tran_adjs_0(Adjs, "predicative", "", "", "", AE, _, _),
        text_join(T1, AE, T2),
        tran_adverbial_0(adverbial(Rest), Verb, T2, English),
    };
    // 因為 很 忙: "because it is busy".
    rules.rule("a predicative clause gets it") = {
        Adverbial ==
            adverbial(cons(
                adv(adv_clause(conjunction(C), ClauseAdverbial, np2s(nil, _), VerbPart, preposition(Post)),
                    Target),
                Rest)),
        VerbPart == vp2s({Phrase}, _),
        Phrase == phrase(vp_pd(_, _, _, _), _),
        commit,
        tran_adverbial_0(
            adverbial(cons(
                adv(adv_clause(
                        conjunction(C), ClauseAdverbial, dummy_subject("it"), VerbPart, preposition(Post)),
                    Target),
                Rest)),
            Verb,
            Acc,
            English),
    };
    // Takes each vp2s left by the rule above, even after an if-word, so the if-rules below see
    // only other verb parts. The verb is fetched first, since the conjunction and the clause's
    // adverbials are both translated with it. Their English is built apart, from "", because
    // app_pre_adv_0 needs it separate from the text so far.
    rules.rule("verb phrases as participles") = {
        Adverbial == adverbial(cons(framed_clause(C, ClauseAdverbial, np2s(nil, _), VerbPart, Post), Rest)),
        VerbPart == vp2s(_, _),
        commit,
        get_verb_0(VerbPart, CV),
        get_eng_meaning_0(conjunction(C), Post, CV, "", CE),
        text_join(Acc, CE, T1),
        tran_adverbial_0(ClauseAdverbial, CV, "", AT),
        app_pre_adv_0(ClauseAdverbial, T1, AT, T2),
        tran_phrases_0(VerbPart, "", "", "present_participle", T2, T3),
        tran_adverbial_0(adverbial(Rest), Verb, T3, English),
    };
    // 如果 已經 完成: "if already finish".
    rules.rule("a last if-clause opened by an adverb") = {
        Adverbial == adverbial({framed_clause(
                         C, adverbial(cons(adv(adverb(W), _), ARest)), np2s(nil, _), VerbPart, Post)}),
        in_list(C, if_words()),
        has_adverb_letter(W, 'd'),
        get_verb_0(VerbPart, CV),
        get_eng_meaning_0(conjunction(C), Post, CV, "", CE),
        is_adverb(W, WE),
        format_text(T1, "%s%s %s", {Acc, CE, WE}),
        tran_phrase_0(VerbPart, "", "", "root", T1, T2),
        tran_adverbial_0(adverbial(ARest), CV, "", AT),
        text_join(T2, AT, English),
    };
    // Here the clause's adverbials go behind the verb, where the rule above puts an opening adverb
    // of letter d before it. That rule does not commit, so a clause it cannot finish comes here as
    // well. The list must hold this clause alone: an if-clause with further items behind it
    // becomes a participle in the next rule.
    rules.rule("a last if-clause") = {
        Adverbial == adverbial({framed_clause(C, ClauseAdverbial, np2s(nil, _), VerbPart, Post)}),
        in_list(C, if_words()),
        commit,
        get_verb_0(VerbPart, CV),
        get_eng_meaning_0(conjunction(C), Post, CV, "", CE),
        text_join(Acc, CE, T1),
        tran_phrase_0(VerbPart, "", "", "root", T1, T2),
        tran_adverbial_0(ClauseAdverbial, CV, "", AT),
        text_join(T2, AT, English),
    };
    // What is left without a subject: other conjunctions, and if-clauses that are not last. With
    // CE " after" and the verb finish, the text runs " after finishing". The commit matters
    // because the framed rules accept any subject, an empty one included.
    rules.rule("a subjectless clause as a participle") = {
        Adverbial == adverbial(cons(framed_clause(C, ClauseAdverbial, np2s(nil, _), VerbPart, Post), Rest)),
        commit,
        get_verb_0(VerbPart, CV),
        get_eng_meaning_0(conjunction(C), Post, CV, "", CE),
        text_join(Acc, CE, T1),
        tran_adverbial_0(ClauseAdverbial, CV, "", AT),
        app_pre_adv_0(ClauseAdverbial, T1, AT, T2),
        tran_phrase_0(VerbPart, "", "", "present_participle", T2, T3),
        tran_adverbial_0(adverbial(Rest), Verb, T3, English),
    };
}

// The conjunction, the clause's own adverbials and the subject: Text3 of a framed clause.
struct Framed {
    // CE must be set by the rule before the shared step runs. T1, AT and T2 only carry text from
    // one goal of that step to the next; T3 and SN are what the rule reads afterwards, the text so
    // far and the subject's noun for the verb.
    TextVar CE, T1, AT, T2, T3, SN;
};
// Returns the goals as a single step for a rule to place after its lookup of the conjunction. With
// acc "", CE " because", no adverbials and the subject 他, T3 becomes " because he". The clause's
// verb has to be known by then, as the adverbials and the subject are both translated with it.
Step conjunction_adverbials_subject(const Framed& f, Term<Text> acc, Term<Synt> clause_adverbial,
                                    Term<Synt> subject, Term<Text> clause_verb) {
    return all({
        text_join(acc, f.CE, f.T1),
        tran_adverbial_0(clause_adverbial, clause_verb, "", f.AT),
        app_pre_adv_0(clause_adverbial, f.T1, f.AT, f.T2),
        tran_phrases_0(subject, "", clause_verb, "", f.T2, f.T3),
        get_noun_0("subject", subject, f.SN),
    });
}

// The subject is left open in all the framed rules, so they rely on the subjectless clauses having
// been taken before. Clauses of verb phrases end without a comma; the since-clause and the general
// one add a comma before the remaining items. The since-clause has to precede the general rule,
// which matches the same term and commits at once.
void add_framed_clauses(Rules<tran_adverbial_0>& rules) {
    auto [Adverbial, Verb, Acc, English] = rules.arguments();
    Framed f;
    SyntListVar Rest;
    SyntVar ClauseAdverbial, Subject, VerbPart, First, Past, Content;
    TextVar C, Post, CV, VE, T4, T5;
    rules.rule("a framed clause of verb phrases") = {
        Adverbial == adverbial(cons(framed_clause(C, ClauseAdverbial, Subject, VerbPart, Post), Rest)),
        VerbPart == vp2s(_, _),
        get_verb_0(VerbPart, CV),
        get_eng_meaning_0(conjunction(C), Post, CV, "", f.CE),
        conjunction_adverbials_subject(f, Acc, ClauseAdverbial, Subject, CV),
        tran_phrases_0(VerbPart, f.SN, "", "", f.T3, T4),
        tran_adverbial_0(adverbial(Rest), Verb, T4, English),
    };
    // A second try when the rule above fails, for instance because no verb was found for the whole
    // list: the verb now comes from the first phrase, and the conjunction is looked up again with
    // it. All the phrases are still translated.
    rules.rule("the same with the first verb phrase") = {
        Adverbial == adverbial(cons(framed_clause(C, ClauseAdverbial, Subject, VerbPart, Post), Rest)),
        VerbPart == vp2s(cons(First, _), _),
        get_verb_0(First, CV),
        get_eng_meaning_0(conjunction(C), Post, CV, "", f.CE),
        conjunction_adverbials_subject(f, Acc, ClauseAdverbial, Subject, CV),
        tran_phrases_0(VerbPart, f.SN, "", "", f.T3, T4),
        tran_adverbial_0(adverbial(Rest), Verb, T4, English),
        commit,
    };
    // 自從 他 走 了 以來: "since he went,"; the simple past, for a bare participle reads
    // "since he gone".
    rules.rule("a since-clause") = {
        Adverbial == adverbial(cons(framed_clause(C, ClauseAdverbial, Subject, VerbPart, Post), Rest)),
        in_list(C, {"自從", "自", "從"}),
        in_list(Post, {"以來", "來"}),
        get_verb_0(VerbPart, CV),
        is_verb(CV, VE),
        !text_join("be", _, VE),
        get_eng_meaning_0(conjunction(C), Post, CV, "adv_clause", f.CE),
        conjunction_adverbials_subject(f, Acc, ClauseAdverbial, Subject, CV),
        change_to_past_0(VerbPart, Past),
        tran_phrase_0(Past, f.SN, "", "", f.T3, T4),
        text_join(T4, ",", T5),
        tran_adverbial_0(adverbial(Rest), Verb, T5, English),
    };
    // Also receives since-clauses refused above, such as one whose verb's English begins with
    // "be"; their verb part is translated without the change to the past. With the text " because
    // he" and the verb " came" the result is " because he came,", and the remaining items follow
    // the comma.
    rules.rule("another framed clause") = {
        Adverbial == adverbial(cons(framed_clause(C, ClauseAdverbial, Subject, VerbPart, Post), Rest)),
        commit,
        get_verb_0(VerbPart, CV),
        get_eng_meaning_0(conjunction(C), Post, CV, "adv_clause", f.CE),
        conjunction_adverbials_subject(f, Acc, ClauseAdverbial, Subject, CV),
        tran_phrase_0(VerbPart, f.SN, "", "", f.T3, T4),
        text_join(T4, ",", T5),
        tran_adverbial_0(adverbial(Rest), Verb, T5, English),
    };
    // Stands last because Content matches anything inside an adv; put earlier, it would take the
    // adverbs, purposes and clauses that have rules of their own.
    rules.rule("a prepositional adverbial") = {
        Adverbial == adverbial(cons(adv(Content, _), Rest)),
        tran_adv_phrase_0(Content, Verb, Acc, T4),
        tran_adverbial_0(adverbial(Rest), Verb, T4, English),
    };
}

void add_markers() {
    {
        // Makes sure that the marker of a purpose ends in " to". " in order to" is kept whole,
        // while a conjunction such as " for" is replaced by the bare " to", its own English
        // dropped. The commit keeps the bare marker from being a second answer for the first kind.
        Rules<add_to> rules;
        auto [Conjunction, Marker] = rules.arguments();
        rules.rule("in order to") = {text_join(_, " to", Conjunction), commit, Marker == Conjunction};
        rules.rule("the bare marker") = {Marker == " to"};
    }
    Rules<negated_marker> rules;
    auto [Auxiliary, Other, Marker, Out] = rules.arguments();
    TextVar Front;
    // The doubled negation reads as "either": one negating word, in the passive marker or before
    // the verb, is enough, and two still give a single "not". " in order to" is split into " in
    // order" and " to" and comes out as " in order not to". The split needs the ending " to",
    // which add_to guarantees for its caller here.
    rules.rule("a negating auxiliary") = {
        !all({!in_list(Auxiliary, negating_auxiliaries()), !in_list(Other, negating_auxiliaries())}),
        text_join(Front, " to", Marker),
        commit,
        text_join(Front, " not to", Out),
    };
    rules.rule("otherwise") = {Out == Marker};
}

}  // namespace

// The order of the five calls is the order in which the rules are tried. The framed clauses must
// be added last: they accept any subject and any content, and would otherwise take the bracketed
// "when" clauses and those without a subject.
void define_adverbial_clauses() {
    {
        Rules<tran_adverbial_0> rules;
        add_first_items(rules);
        add_purpose_clauses(rules);
        add_participle_and_when(rules);
        add_subjectless_clauses(rules);
        add_framed_clauses(rules);
    }
    add_markers();
}

}  // namespace talmo::generation::bCET1
