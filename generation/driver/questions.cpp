// The question rules of sentence generation. English fronts the question word and an auxiliary,
// writes who or whom for 誰 and supplies we, you or there for a missing subject; many rules
// reshape the question and hand it back to tran_sentence_0 for a later rule to finish.
#include "generation/driver/driver.h"
#include "generation/sentences/statement_steps.h"
#include "generation/vocabulary.h"
#include "generation/word_forms/word_forms.h"

namespace talmo::generation::bCET0 {
namespace {

// A one-phrase predicate: vp2s([phrase(X, Fn)], Role).
Term<Synt> one_phrase(Term<Synt> vp, Term<Synt> fn, Term<Text> role) {
    // The list is closed, so as a pattern this fits a predicate of exactly one phrase, and a verb
    // phrase group with a second phrase fails the match. The same term also builds the reshaped
    // predicate when a rule hands a sentence back.
    return vp2s(items({phrase(vp, fn)}), role);
}

// The bare pronoun 誰 as the only item of a noun-phrase group.
Term<SyntList> who_items() { return items({phrase(noun_phrase(_, noun("誰")), _)}); }

// A noun-phrase group whose first noun phrase has the bare adjective W as its first attribute.
Term<Synt> with_question_attribute(Term<Text> w) {
    // Both list tails are left open, so further attributes after the first and further noun
    // phrases after the first are accepted. advs1(nil) demands an adjective with no adverb before
    // it. With an unbound W the match yields the adjective, which the callers then look up in
    // question_attributes().
    return np2s(
        cons<SyntList>(
            phrase(noun_phrase(adjs(cons<SyntList>(adj_ph(advs1(nil), adjective(w)), _), _), _), _), _),
        _);
}

// Shared by the rule for a question object without a subject and the one that moves the object
// before a subject. A word with 幾 is not listed, because "幾 as 多少" rewrites it to 多少, which is.
Term<Strlist> question_attributes() { return {"多少", "什麼", "哪些", "誰的"}; }

// A subject group that begins with a participle phrase.
Step participle_subject(Term<Synt> subject) {
    // Both object rules use this negated: a sentence whose subject opens with a participle phrase
    // keeps its object in place and goes on to the rules added after them.
    return subject == np2s(cons<SyntList>(participle_np(_, _), _), _);
}

// Apart from the first, each rule here takes 誰 out of its slot, appends " whom" or " who" to
// Prefix and calls tran_sentence_0 on what remains, so the word ends up ahead of the auxiliary and
// subject that a later rule writes. The emptied slot no longer matches who_items(), which keeps
// the same rule from firing again on it. The commit stands before the recursive call, so a failure
// in there does not fall through to the rules below.
void add_who_rules(Rules<tran_sentence_0> rules) {
    auto [Flag, Tree, Prefix, English] = rules.arguments();
    SyntVar C, Subject, Advs, Verbs, Obj, Fn, Adverbial, Compl, Adv, Ind, Dir, R2;
    // In the first rule L holds the sentence's adverbials, L2 those of the verb phrase and L3 the
    // two joined. That rule demands L != nil and hands back adverbial(nil), so it cannot match its
    // own result and the recursion ends. In the predicative rule L is something else: the
    // noun-phrase items compared with who_items().
    SyntListVar L, L2, L3;
    TextVar Role, P;

    // 你昨天在公園裡看見了誰: the sentence's adverbials go into the verb phrase.
    rules.rule("adverbials before a question about whom") = {
        Tree ==
            sentence4(C, adverbial(L), Subject, one_phrase(vp1(Advs, Verbs, Obj, adverbial(L2)), Fn, Role)),
        L != nil,
        get_noun_0("object", Obj, "誰"),
        commit,
        join_lists<Synt>(L, L2, L3),
        tran_sentence_0(
            Flag,
            sentence4(C, adverbial(nil), Subject, one_phrase(vp1(Advs, Verbs, Obj, adverbial(L3)), Fn, Role)),
            Prefix,
            English),
    };
    // The object sits between the verbs and the complement of vp_oc. Only that slot is emptied;
    // Compl goes on unchanged, so the complement is still translated behind the verb while whom
    // goes to the front.
    rules.rule("whom as the object of a causative") = {
        Tree == sentence4(_, Adverbial, Subject, one_phrase(vp_oc(Advs, Verbs, Obj, Compl), Fn, Role)),
        Obj == np2s(who_items(), _),
        commit,
        text_join(Prefix, " whom", P),
        tran_sentence_0(
            Flag,
            sentence4(conjunction(""),
                      Adverbial,
                      Subject,
                      one_phrase(vp_oc(Advs, Verbs, np2s(nil, function("object")), Compl), Fn, Role)),
            P,
            English),
    };
    // This is where a sentence with fronted adverbials arrives on its second pass. For 你昨天在公園裡看見了誰
    // the first rule has by then merged the adverbials into Adv; here P becomes Prefix plus "
    // whom" and the object becomes an empty group; the third pass finds no 誰 in the object and
    // goes on to the rules for ordinary questions.
    rules.rule("whom as the object") = {
        Tree == sentence4(_, Adverbial, Subject, one_phrase(vp1(Advs, Verbs, Obj, Adv), Fn, Role)),
        Obj == np2s(who_items(), _),
        commit,
        text_join(Prefix, " whom", P),
        tran_sentence_0(Flag,
                        sentence4(conjunction(""),
                                  Adverbial,
                                  Subject,
                                  one_phrase(vp1(Advs, Verbs, np2s(nil, function("object")), Adv), Fn, Role)),
                        P,
                        English),
    };
    // Ind is a single phrase and not a group, so the noun is matched directly and who_items() does
    // not apply. With the indirect object gone, vp2 becomes vp1 and the direct object takes its
    // one object slot, which lets the rules written for vp1 handle the rest. A verb phrase with
    // adverbials of its own does not match.
    rules.rule("whom as the indirect object") = {
        Tree == sentence4(
                    _, Adverbial, Subject, one_phrase(vp2(Advs, Verbs, Ind, Dir, adverbial(nil)), Fn, Role)),
        Ind == phrase(noun_phrase(_, noun("誰")), _),
        commit,
        text_join(Prefix, " whom", P),
        tran_sentence_0(Flag,
                        sentence4(conjunction(""),
                                  Adverbial,
                                  Subject,
                                  one_phrase(vp1(Advs, Verbs, Dir, adverbial(nil)), Fn, Role)),
                        P,
                        English),
    };
    // A predicative takes the subject form, hence " who" and not " whom". The noun group keeps its
    // role R2 and loses only its items, so the verb phrase stays a vp_pd for the next pass.
    rules.rule("who as the predicative") = {
        Tree == sentence4(_,
                          Adverbial,
                          Subject,
                          one_phrase(vp_pd(Advs, Verbs, items({predicative(np2s(L, R2))}), Adv), Fn, Role)),
        L == who_items(),
        commit,
        text_join(Prefix, " who", P),
        tran_sentence_0(
            Flag,
            sentence4(conjunction(""),
                      Adverbial,
                      Subject,
                      one_phrase(vp_pd(Advs, Verbs, items({predicative(np2s(nil, R2))}), Adv), Fn, Role)),
            P,
            English),
    };
}

// These rules change the shape of a question before a subject is supplied or words are ordered.
// The two "is it so" rules hand on a plain sentence, without the conjunction, so the rest is
// translated as a statement and not asked a second time. Where commit comes last, a failure in the
// recursive call still leaves the later rules to try.
void add_reshaping_rules(Rules<tran_sentence_0> rules) {
    auto [Flag, Tree, Prefix, English] = rules.arguments();
    SyntVar Adverbial, Subject, Phrase, Phrase2, Advs, Verbs, Obj, Adv, Item, ClauseSubject, R, Predicate;
    SyntListVar Frame, L;
    TextVar Role, T1, T2, Q, W, V, T, N2;

    // 是不是很好 ... ?: is it good that ...
    rules.rule("is it so that") = {
        Tree == sentence4(_, Adverbial, Subject, vp2s(items({Phrase}), Role)),
        withmark("?"),
        !(Subject == np2s(nil, _)),
        change_vp(Phrase, Phrase2, Frame),
        tran_phrase_list_0(Frame, Prefix, T1),
        text_join(T1, " that", T2),
        tran_sentence_0(0, sentence(Adverbial, Subject, vp2s(items({Phrase2}), Role)), T2, English),
        commit,
    };
    // The counterpart of the rule above for a sentence with no subject: change_vp splits the
    // phrase into a Frame, translated first, and Phrase2, which follows " to" where the other rule
    // has " that" and a full clause. It also demands that there be no sentence adverbials; a
    // subjectless sentence that has some matches neither rule.
    rules.rule("is it so to") = {
        Tree == sentence4(_, adverbial(nil), np2s(nil, R), vp2s(items({Phrase}), Role)),
        withmark("?"),
        change_vp(Phrase, Phrase2, Frame),
        tran_phrase_list_0(Frame, Prefix, T1),
        text_join(T1, " to", T2),
        tran_sentence_0(0, sentence(adverbial(nil), np2s(nil, R), vp2s(items({Phrase2}), Role)), T2, English),
        commit,
    };
    // 買多少書: how many books ... The object with its question word goes first.
    rules.rule("a question object without subject") = {
        Tree == sentence4(conjunction(Q), Adverbial, np2s(nil, R), Predicate),
        Predicate == one_phrase(vp1(Advs, Verbs, Obj, Adv), _, _),
        Obj == with_question_attribute(W),
        member(W, question_attributes()),
        get_verb_0(Predicate, V),
        tran_phrases_0(Obj, "", V, "", Prefix, T),
        tran_sentence_0(Flag,
                        sentence4(conjunction(Q),
                                  Adverbial,
                                  np2s(nil, R),
                                  one_phrase(vp0(Advs, Verbs, Adv), function("predicator"), "predicator")),
                        T,
                        English),
        commit,
    };
    // A main clause without a subject borrows the noun of its adverbial clause's subject, ahead of
    // the rules that would supply we or you. once keeps to the first adverbial clause found, so if
    // that one yields no noun, a second clause is not tried. The clause itself stays among the
    // adverbials, and the new subject is no longer empty, so the rule does not repeat.
    rules.rule("the subject of an adverbial clause") = {
        Tree == sentence4(conjunction(Q), adverbial(L), np2s(nil, _), Predicate),
        once({member1_item(Item, L), Item == adv(adv_clause(_, _, ClauseSubject, _, _), _)}),
        get_noun_0("subject", ClauseSubject, N2),
        commit,
        tran_sentence_0(
            Flag,
            sentence4(conjunction(Q),
                      adverbial(L),
                      np2s(items({phrase(noun_phrase(adjs(nil, modify(N2)), noun(N2)), function("subject"))}),
                           function("subject")),
                      Predicate),
            Prefix,
            English),
    };
}

// The predicate is translated with a supplied subject, 我們 or 你們 or there, and the result T is
// split into an auxiliary and the rest, so that the English pronoun can be set between them. For
// 為什麼不去, M is why, Aux don't and Rest go, and the format gives why don't we go. The pieces abut in
// the format strings, so each brings its own leading blank.
void add_subjectless_rules(Rules<tran_sentence_0> rules) {
    auto [Flag, Tree, Prefix, English] = rules.arguments();
    SyntVar Adverbial, R, Predicate, Obj;
    // Token is the first word of Rest. Where it is tested, a Rest that opens with yet, or has no
    // word at all, fails the rule before its commit, and the sentence passes on to the rules that
    // follow.
    TextVar Q, V, P1, M, CanMark, Form, T, Aux, Rest, Token, Cm, Object, ThereAux;

    // 為什麼不去: why don't we go.
    rules.rule("why, with we") = {
        Tree == sentence4(conjunction(Q), Adverbial, np2s(nil, _), Predicate),
        member(Q, {"為什麼", "為何"}),
        withmark("?"),
        get_verb_0(Predicate, V),
        lead(Adverbial, V, Prefix, P1),
        get_conj_meaning(Q, M, CanMark, Form),
        tran_phrases_0(Predicate, "我們", "", Form, "", T),
        question_auxiliary(Predicate, CanMark, "我們", T, Aux, Rest),
        first_token(Rest, Token, _),
        Token != "yet",
        commit,
        format_text(English, "%s%s%s we%s", {P1, M, Aux, Rest}),
    };
    // No auxiliary is split off here: the English of 如何 is followed directly by the predicate,
    // which gets 你們 as its subject for translation although no pronoun is inserted. once settles
    // on the first meaning that is_conj offers.
    rules.rule("how, with you") = {
        Tree == sentence4(conjunction("如何"), Adverbial, np2s(nil, _), Predicate),
        withmark("?"),
        get_verb_0(Predicate, V),
        lead(Adverbial, V, Prefix, P1),
        once({is_conj("如何", Cm)}),
        tran_phrases_0(Predicate, "你們", "", "", "", T),
        format_text(English, "%s%s %s", {P1, Cm, T}),
        commit,
    };
    // 有沒有地方: are there places.
    rules.rule("are there") = {
        Tree == sentence4(conjunction(Q), Adverbial, np2s(nil, _), Predicate),
        get_verb_0(Predicate, V),
        member(V, {"有", "有沒有"}),
        Predicate == one_phrase(vp1(_, _, Obj, _), _, _),
        get_noun_0("object", Obj, Object),
        has_noun_letter(Object, 'm'),
        lead(Adverbial, V, Prefix, P1),
        get_conj_meaning(Q, M, CanMark, Form),
        tran_phrases_0(Predicate, "there", "", Form, "", T),
        get_question_auxiliary(CanMark, "你們", T, Aux, Rest),
        there_auxiliary(Aux, ThereAux),
        format_text(English, "%s%s%s there%s", {P1, M, ThereAux, Rest}),
    };
    // The general case for a subjectless sentence ending in "?", whatever its question word. It
    // must stay behind the rules for why, how and are there, since its pattern covers their
    // sentences too and would put you into them.
    rules.rule("with you") = {
        Tree == sentence4(conjunction(Q), Adverbial, np2s(nil, _), Predicate),
        withmark("?"),
        get_verb_0(Predicate, V),
        lead(Adverbial, V, Prefix, P1),
        get_conj_meaning(Q, M, CanMark, Form),
        tran_phrases_0(Predicate, "你們", "", Form, "", T),
        question_auxiliary(Predicate, CanMark, "你們", T, Aux, Rest),
        first_token(Rest, Token, _),
        Token != "yet",
        commit,
        format_text(English, "%s%s%s you%s", {P1, M, Aux, Rest}),
    };
}

// The two rules work as a chain. 幾 with a measure word, as in 幾本, is recognised by its first
// character and replaced by 多少; the sentence handed back then fits the second rule, which puts the
// object first. The facts about 多少 have to be added before that call, because it translates the
// new attribute: how many in general, how much with 時間, 錢 and 金錢.
void add_object_rules(Rules<tran_sentence_0> rules) {
    auto [Flag, Tree, Prefix, English] = rules.arguments();
    SyntVar Adverbial, Subject, Advs, Verbs, Obj, Adv, ObjRole, Mod, R2, Predicate;
    SyntListVar More;
    TextVar Q, W, H, V, P1, T;

    // 幾本書: 多少 books, how many books.
    rules.rule("幾 as 多少") = {
        Tree == sentence4(conjunction(Q), Adverbial, Subject, one_phrase(vp1(Advs, Verbs, Obj, Adv), _, _)),
        withmark("?"),
        !participle_subject(Subject),
        Obj == np2s(items({phrase(noun_phrase(adjs(cons(adj_ph(advs1(nil), adjective(W)), More), _), noun(H)),
                                  _)}),
                    _),
        text_join("幾", _, W),
        commit,
        add_last_new(is_adjective("多少", "how many")),
        add_last_new(adj_property0("多少", "bc")),
        add_last_new(adj_property("多少", "how many", "bc", "", "", nil)),
        add_last_new(adj_property("多少", "how much", "", "", "", {"時間", "錢", "金錢"})),
        tran_sentence_0(
            Flag,
            sentence4(
                conjunction(Q),
                Adverbial,
                Subject,
                one_phrase(
                    vp1(Advs,
                        Verbs,
                        np2s(items({phrase(noun_phrase(adjs(cons(adj_ph(advs1(nil), adjective("多少")), More),
                                                            modify(H)),
                                                       noun(H)),
                                           function("object"))}),
                             function("object")),
                        Adv),
                    function("predicator"),
                    "predicator")),
            Prefix,
            English),
        commit,
    };
    // The order built is prefix, adverbials, object, then the question itself. lead has already
    // written the adverbials into P1, so the sentence goes back with adverbial(nil); otherwise
    // they would appear twice. vp0 has no object slot, so this rule cannot match the sentence it
    // hands back.
    rules.rule("a question object goes first") = {
        Tree == sentence4(conjunction(Q), Adverbial, Subject, Predicate),
        Predicate == one_phrase(vp1(Advs, Verbs, Obj, Adv), _, _),
        withmark("?"),
        !participle_subject(Subject),
        Obj == with_question_attribute(W),
        member(W, question_attributes()),
        get_verb_0(Predicate, V),
        lead(Adverbial, V, Prefix, P1),
        tran_phrases_0(Obj, "", V, "", P1, T),
        tran_sentence_0(0,
                        sentence4(conjunction(Q),
                                  adverbial(nil),
                                  Subject,
                                  one_phrase(vp0(Advs, Verbs, Adv), function("predicator"), "predicator")),
                        T,
                        English),
        commit,
    };
}

// The rules run from special to general, and most put the parts together as P1, M, auxiliary, S,
// Rest. In the past rules and the last one the predicate is translated with 你們 while the real
// subject noun N goes to question_auxiliary, so agreement shows on the auxiliary alone: does he
// go, not does he goes.
void add_order_rules(Rules<tran_sentence_0> rules) {
    auto [Flag, Tree, Prefix, English] = rules.arguments();
    SyntVar C, Adverbial, Subject, Predicate;
    SyntListVar L;
    // S is the subject translated with no prefix, because it is placed later, between the
    // auxiliary and Rest. S2 is the subject translated onto P1, because with 什麼 or 誰 as subject
    // the predicate simply continues from it and no auxiliary is moved.
    TextVar N, V, P1, S, S2, T, Q, M, CanMark, Form, Aux, Rest, PA;

    // 誰來了: who came, in statement order.
    rules.rule("what or who as the subject") = {
        Tree == sentence4(_, Adverbial, Subject, Predicate),
        get_noun_0("subject", Subject, N),
        member(N, {"什麼", "誰"}),
        get_verb_0(Predicate, V),
        lead(Adverbial, V, Prefix, P1),
        tran_phrases_0(Subject, "", V, "", P1, S2),
        tran_phrases_0(Predicate, N, "", "", S2, English),
        commit,
    };
    // The conjunction is dropped and the sentence translated as a statement, with can set before
    // it: 你猜 gives you guess, then can you guess. T is made without the prefix, since Prefix has
    // to come before can.
    rules.rule("guess") = {
        Tree == sentence4(conjunction(_), Adverbial, Subject, Predicate),
        get_verb_0(Predicate, "猜"),
        tran_sentence_0(Flag, sentence(Adverbial, Subject, Predicate), "", T),
        format_text(English, "%s %s %s", {Prefix, "can", T}),
        commit,
    };
    // The tense is read from the sentence's adverbials, so a predicate with no past sign of its
    // own still gets a past auxiliary. Aux is found first as for the present and only then turned
    // into PA.
    rules.rule("a question in the past by its adverbial") = {
        Tree == sentence4(conjunction(Q), adverbial(L), Subject, Predicate),
        withmark("?"),
        past_tense_0(L),
        get_verb_0(Predicate, V),
        lead(adverbial(L), V, Prefix, P1),
        tran_phrases_0(Subject, "", V, "", "", S),
        get_noun_0("subject", Subject, N),
        get_conj_meaning(Q, M, CanMark, Form),
        tran_phrases_0(Predicate, "你們", "", Form, "", T),
        question_auxiliary(Predicate, CanMark, N, T, Aux, Rest),
        past_question_auxiliary(Aux, PA),
        format_text(English, "%s%s%s%s%s", {P1, M, PA, S, Rest}),
    };
    // The same assembly for a sentence whose past shows in the predicate and not in its
    // adverbials. Neither past rule commits, so if a step such as the auxiliary fails, the rules
    // below are still tried.
    rules.rule("a question in the past by its verb phrase") = {
        Tree == sentence4(conjunction(Q), Adverbial, Subject, Predicate),
        withmark("?"),
        is_past_0(Predicate),
        get_verb_0(Predicate, V),
        lead(Adverbial, V, Prefix, P1),
        tran_phrases_0(Subject, "", V, "", "", S),
        get_noun_0("subject", Subject, N),
        get_conj_meaning(Q, M, CanMark, Form),
        tran_phrases_0(Predicate, "你們", "", Form, "", T),
        question_auxiliary(Predicate, CanMark, N, T, Aux, Rest),
        past_question_auxiliary(Aux, PA),
        format_text(English, "%s%s%s%s%s", {P1, M, PA, S, Rest}),
    };
    // were after a singular subject, as the past conversion left it.
    rules.rule("were after one subject") = {
        Tree == sentence4(conjunction(Q), Adverbial, Subject, Predicate),
        Subject == np2s(items({_}), _),
        withmark("?"),
        get_verb_0(Predicate, V),
        V == "were",
        get_noun_0("subject", Subject, N),
        !has_noun_letter(N, 'j'),
        lead(Adverbial, V, Prefix, P1),
        tran_phrases_0(Subject, "", V, "", "", S),
        get_conj_meaning(Q, M, CanMark, Form),
        tran_phrases_0(Predicate, N, "", Form, "", T),
        question_auxiliary(Predicate, CanMark, N, T, Aux, Rest),
        format_text(English, "%s%s%s%s%s", {P1, M, Aux, S, Rest}),
    };
    // The fallback, and where many reshaped sentences end: it tests neither the end mark nor the
    // tense, so it has to come after the rules that do. In where do you go, M is where, Aux do, S
    // you and Rest go.
    rules.rule("any question") = {
        Tree == sentence4(conjunction(Q), Adverbial, Subject, Predicate),
        get_verb_0(Predicate, V),
        lead(Adverbial, V, Prefix, P1),
        tran_phrases_0(Subject, "", V, "", "", S),
        get_noun_0("subject", Subject, N),
        get_conj_meaning(Q, M, CanMark, Form),
        tran_phrases_0(Predicate, "你們", "", Form, "", T),
        question_auxiliary(Predicate, CanMark, N, T, Aux, Rest),
        format_text(English, "%s%s%s%s%s", {P1, M, Aux, S, Rest}),
    };
}

// These match sentence and not sentence4, so they apply to trees without a conjunction. The first
// moves a lone 關於 phrase behind the object, and only if the verb phrase has no adverbials; it
// leaves adverbial(nil) in front, so it does not match again. The second builds its word order
// directly: for 他有多大 it writes how much, replaces 有 by 是 and makes 他 the predicative, so that is
// comes before he.
void add_statement_rules(Rules<tran_sentence_0> rules) {
    auto [Flag, Tree, Prefix, English] = rules.arguments();
    SyntVar AP, Subject, Advs, Verbs, Obj, ObjRole;
    TextVar ObjectWord, W;

    // 關於這件事他什麼都不知道: he knows nothing about it.
    rules.rule("about, behind anything or everything") = {
        Tree == sentence(adverbial(items({adv(AP, _)})),
                         Subject,
                         one_phrase(vp1(Advs, Verbs, Obj, adverbial(nil)), _, _)),
        AP == adv_p(preposition("關於"), _, preposition("")),
        get_noun_0("object", Obj, ObjectWord),
        member(ObjectWord, {"anything", "everything"}),
        commit,
        tran_sentence_0(
            Flag,
            sentence(adverbial(nil),
                     Subject,
                     one_phrase(vp1(Advs, Verbs, Obj, adverbial(items({adv(AP, modify("Verb"))}))),
                                function("predicator"),
                                "predicator")),
            Prefix,
            English),
    };
    // 他有多大: how much is he.
    rules.rule("how old") = {
        Tree ==
            sentence(adverbial(nil),
                     Subject,
                     one_phrase(vp1(Advs, verbs(cons<SyntList>(verb(W), _), _), Obj, adverbial(nil)), _, _)),
        Subject == np2s(cons<SyntList>(_, _), _),
        member(W, {"有", "是"}),
        Obj == np2s(items({phrase(noun_phrase(adjs(nil, modify("多大")), noun("多大")), _)}), _),
        commit,
        tran_phrase_list_0(items({eng("how much"),
                                  one_phrase(vp_pd(Advs,
                                                   verbs(items({verb("是"), adverb("")}), "是"),
                                                   items({predicative(Subject)}),
                                                   adverbial(nil)),
                                             function("predicator"),
                                             "predicator")}),
                           Prefix,
                           English),
    };
}

}  // namespace

// The order of these calls is the order in which the rules are tried. 誰 must leave its object slot
// and the sentence be reshaped before a subject is supplied, and "any question" would take nearly
// every sentence4 if it came earlier. A new special rule therefore belongs ahead of
// add_order_rules.
void add_question_rules(Rules<tran_sentence_0> rules) {
    add_who_rules(rules);
    add_reshaping_rules(rules);
    add_subjectless_rules(rules);
    add_object_rules(rules);
    add_order_rules(rules);
    add_statement_rules(rules);
}

}  // namespace talmo::generation::bCET0
