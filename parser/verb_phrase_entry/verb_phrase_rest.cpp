// The rest of a verb phrase once its adverbials and its verb group are read: objects, two
// objects, clause and infinitive objects, causatives, predicatives, and the passives that the
// verb group or the adverbials mark.
#include "parser/verb_phrase_entry/verb_phrase_entry.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP5 {
namespace {

// np2s([X], function("object")) for an infinitive or participle object X.
Term<Synt> object_of(const Term<Synt>& item) { return np2s({item}, function("object")); }

// Each rule gets the adverbials, verb group, verb, subject head and role that were already read,
// and builds VP from them and from the front of Words. The remainder is handed on from goal to
// goal until it becomes Rest. A goal that fails drops the rule, so rules for single verbs such as
// 就任 or 給 stand before the general transitive one. The function put on VP is not always Role:
// several rules set "cls_predicator" or "inf_predicator" themselves, and callers see that value.
void add_get_vp_rest() {
    Rules<get_VP_rest_0> rules;
    auto [VP, Advs, Verbs, Verb, Subject, Role, Words, Rest] = rules.arguments();
    // The rules share these names, but each gives them its own use. V2 is the head verb of an
    // inner phrase, ObjHead and DOHead are the nouns checked against the verb, and E is the
    // English of a surname.
    TextVar A, Head, N, Pron, ObjHead, DOHead, V2, P, AgentHead, W, E;
    SyntListVar More, Mods, List, PreAdvs, Adjs;
    SyntVar Clause, NP, Rel, ModRole, F, IO, DO, Inner, Obj, Adverbial, AgentPhrase, AgentNP, Item,
        Complement;
    // R1 is what is left after the first part is read: for 給 他 一 本 書, Words is 他 一 本 書 and R1 is 一
    // 本 書. W1 is Words after rid_of_yao, and After is the words behind a surname.
    SenlistVar R1, W1, After;

    // 會 是 … : an auxiliary 是 after another auxiliary marks a passive; nothing more is read.
    rules.rule("auxiliary 是 in the verb group") = {
        Verbs == verbs(cons(auxiliary(A), cons(auxiliary("是"), More)), Head),
        Rest == Words,
        VP == phrase(
                  passive_voice(auxiliary("是"), Advs, verbs(cons(auxiliary(A), More), Head), adverbial(nil)),
                  function(Role)),
    };
    // The cheap tests on flag, role, subject and letter k come before get_clause_0, so a whole
    // clause is parsed only for verbs that can take one. A plain "predicator" does not get in
    // here. The clause is wrapped by object_of, so that vp1 holds an np2s just as it does for a
    // noun object.
    rules.rule("clause object") = {
        !ph_parsing_flag(),
        member_0(Role, {"inf_predicator", "cls_predicator"}),
        subject_constraint_0(Subject, Verb),
        has_letter("verb", Verb, 'k'),
        get_clause_0(Clause, "object", Verb, Words, Rest),
        VP == phrase(vp1(Advs, Verbs, object_of(phrase(Clause, function("object"))), adverbial(nil)),
                     function(Role)),
    };
    // 有 人 說 …: "there is somebody who says …".
    rules.rule("有 without a subject") = {
        Verb == "有",
        Subject == "",
        np_0(NP, "object", N, Words, R1),
        vp_0(Rel, N, _, "predicator", R1, Rest),
        phrase_end_0(Rest),
        select_conj_0(N, Pron),
        NP == phrase(noun_phrase(adjs(Mods, ModRole), noun(N)), F),
        VP == phrase(vp1(Advs,
                         Verbs,
                         np2s({phrase(noun_phrase(adjs(cons(adj_ph(sub_clause(conjunction(Pron),
                                                                              modify(N),
                                                                              no_subject(),
                                                                              Rel,
                                                                              preposition("的")),
                                                                   modify(N)),
                                                            Mods),
                                                       ModRole),
                                                  noun(N)),
                                      F)},
                              function("object")),
                         adverbial(nil)),
                     function(Role)),
    };
    // np0_0 gives one phrase, not an np2s, so the wrapper is built here. Unlike the general
    // transitive rule, this one asks neither vt nor letter a, and so does not depend on how the
    // vocabulary marks 就任.
    rules.rule("就任 an office") = {
        Verb == "就任",
        subject_constraint_0(Subject, Verb),
        np0_0(NP, "object", ObjHead, Words, R1),
        verb_object_constraint_0(Verb, ObjHead),
        one_advz(Adverbial, Verb, Role, R1, Rest),
        VP == phrase(vp1(Advs, Verbs, np2s({NP}, function("object")), Adverbial), function(Role)),
    };
    // 給 他 一 本 書: "give him a book".
    rules.rule("給 with two objects") = {
        Role == "predicator",
        Verb == "給",
        subject_constraint_0(Subject, Verb),
        nps_0(IO, _, "indirect object", Words, R1),
        nps_0(DO, DOHead, "direct object", R1, Rest),
        verb_object_constraint_0(Verb, DOHead),
        VP == phrase(vp2(Advs, Verbs, IO, DO, adverbial(nil)), function("predicator")),
    };
    // For 準備 去 北京, vp_0 reads 去 北京 with V2 as 去, and the phrase becomes an infinitive object of
    // 準備. Letter e can be tested only after the inner phrase is read, since V2 is unknown before.
    // The result is an "inf_predicator" whatever Role was.
    rules.rule("準備 and a verb phrase") = {
        Verb == "準備",
        subject_constraint_0(Subject, Verb),
        vp_0(Inner, "", V2, "predicator", Words, Rest),
        !has_letter("verb", V2, 'e'),
        VP == phrase(vp1(Advs,
                         Verbs,
                         object_of(infinitive(vp2s({Inner}, "object"), function("object"))),
                         adverbial(nil)),
                     function("inf_predicator")),
    };
    // 他 看 書: "he reads a book".
    rules.rule("transitive verb and its object") = {
        vt(Verb),
        subject_constraint_0(Subject, Verb),
        !has_letter("verb", Verb, 'a'),
        !member_0(Verb, {"使", "令", "讓", "非"}),
        nps0_0(Obj, ObjHead, "object", Words, R1),
        verb_object_constraint_0(Verb, ObjHead),
        one_advz(Adverbial, Verb, Role, R1, Rest),
        VP == phrase(vp1(Advs, Verbs, Obj, Adverbial), function(Role)),
    };
    // The inner phrase is read as a "predicator" whatever the outer Role is, and Role is kept for
    // the whole. Its head verb is ignored, so here only the outer verb's letter n decides.
    rules.rule("verb phrase as a participle object") = {
        member_0(Role, {"predicator", "clause predicator", "cls_predicator"}),
        subject_constraint_0(Subject, Verb),
        has_letter("verb", Verb, 'n'),
        vp_0(Inner, "", _, "predicator", Words, Rest),
        VP == phrase(vp1(Advs, Verbs, object_of(participle_np(Inner, function("object"))), adverbial(nil)),
                     function(Role)),
    };
    // The agent phrase moves from the verb group to the adverbial.
    rules.rule("agent phrase in the verb group") = {
        Verbs == verbs(cons(auxiliary(A), cons(advs({AgentPhrase}), More)), Head),
        AgentPhrase == adv_p(preposition(P), _, _),
        member_0(P, {"by", "由", "被"}),
        Rest == Words,
        vt(Verb),
        VP == phrase(passive_voice(auxiliary("是"),
                                   Advs,
                                   verbs(cons(auxiliary(A), cons(advs(nil), More)), Head),
                                   adverbial({adv(AgentPhrase, modify(Verb))})),
                     function("cls_predicator")),
    };
    // Here the agent stays in Advs, so the closing adverbial is empty; filling it as the rule
    // above does would give the agent twice. For 被 老師 批評, AgentHead is 老師, and it is the agent,
    // not the grammatical Subject, that must suit 批評 as its doer.
    rules.rule("agent phrase among the adverbials") = {
        Rest == Words,
        vt(Verb),
        Advs == advs(List),
        member1_1(Item, List),
        Item == adv_p(preposition(P), AgentNP, _),
        member_0(P, {"by", "被"}),
        get_subject(AgentNP, AgentHead),
        subject_constraint_0(AgentHead, Verb),
        VP == phrase(passive_voice(auxiliary("是"), Advs, Verbs, adverbial(nil)), function("cls_predicator")),
    };
    // 希望 去 北京: "hope to go to Beijing".
    rules.rule("infinitive after a verb of wanting") = {
        member_0(Role, {"cls_predicator", "adverbial", "predicator", "adv_predicator"}),
        Verbs == verbs(_, Verb),
        !member_0(Verb, {"來", "認為", "要"}),
        subject_constraint_0(Subject, Verb),
        replaced_by_dic_0("verb", Verb, 'j', {"願意", "希望", "打算", "欲", "想", "要求", "有助於", "建議"}),
        rid_of_yao(Words, W1),
        vp_0(Inner, "", V2, "cls_predicator", W1, Rest),
        !has_letter("verb", V2, 'e'),
        VP == phrase(vp1(Advs,
                         Verbs,
                         object_of(infinitive(vp2s({Inner}, "object"), function("object"))),
                         adverbial(nil)),
                     function("cls_predicator")),
    };
    // There is no vt test, so a transitive verb without a readable object can also end here unless
    // letter G or the list bars it. cls_constraint0_0 looks at Rest and therefore has to follow
    // vp0_advz, which sets it.
    rules.rule("intransitive use") = {
        subject_constraint_0(Subject, Verb),
        !has_letter("verb", Verb, 'G'),
        !member_0(Verb, {"使", "令", "讓", "壞", "組織"}),
        vp0_advz(Adverbial, Verb, Role, Words, Rest),
        cls_constraint0_0(Verb, Role, Rest),
        VP == phrase(vp0(Advs, Verbs, Adverbial), function(Role)),
    };
    // 讓 王 去: the surname is the object, and in English also the complement's subject. Its
    // English becomes a noun once, not at every try of the same words.
    rules.rule("causative with a surname") = {
        Words == cons(single(W), After),
        subject_constraint_0(Subject, Verb),
        member_0(Role, {"predicator", "inf_predicator", "cls_predicator"}),
        is_void(W, E),
        has_letter("void", W, 'N'),
        member_0(Verb, {"讓", "使", "令", "要", "要求"}),
        add_last_new(is_noun(E, E)),
        add_last_new(noun_property0(E, "lun")),
        vp_0(Complement, E, _, "predicator", After, Rest),
        VP == phrase(vp_oc(Advs, Verbs, word_np(E, "object"), complex_object(Complement)),
                     function("cls_predicator")),
    };
    // 使 他 高興: "make him happy".
    rules.rule("causative with object and complement") = {
        member_0(Role, {"predicator", "inf_predicator", "cls_predicator"}),
        has_letter("verb", Verb, 'c'),
        subject_constraint_0(Subject, Verb),
        np_0(NP, "object", _, Words, R1),
        vp_0(Complement, "", _, "predicator", R1, Rest),
        VP == phrase(vp_oc(Advs, Verbs, np2s({NP}, function("object")), complex_object(Complement)),
                     function("cls_predicator")),
    };
    // Advs must be empty because the adverbs of this phrase come from behind the verb: with 很 高興
    // as Words, 很 goes to PreAdvs and 高興 to Adjs. Adverbials read earlier would have no place in
    // the vp_pd and would be lost.
    rules.rule("linking verb and an adjective") = {
        Advs == advs(nil),
        Role == "predicator",
        has_letter("verb", Verb, 'd'),
        one_pre_adv(PreAdvs, Words, R1),
        get_pre_adj_0(Adjs, _, R1, Rest),
        VP ==
            phrase(
                vp_pd(
                    advs(PreAdvs), Verbs, {predicative(adjs(Adjs, function("predicative")))}, adverbial(nil)),
                function("predicator")),
    };
    // A thing that is done, in a clause: the subject is the verb's object.
    rules.rule("bare transitive verb as a passive") = {
        Role == "cls_predicator",
        Rest == Words,
        !member_0(Verb, {"使", "令", "讓"}),
        verb_object_constraint_0(Verb, Subject),
        vt(Verb),
        has_noun_letter(Subject, 'g'),
        !has_letter("verb", Verb, 'm'),
        !has_letter("verb", Verb, 'C'),
        VP == phrase(passive_voice(auxiliary("是"), Advs, Verbs, adverbial(nil)), function("cls_predicator")),
    };
}

// Gives the English relative pronoun that the rule for 有 without a subject puts before its clause,
// chosen by the noun alone.
void add_select_conj() {
    Rules<select_conj_0> rules;
    auto [Noun, Pronoun] = rules.arguments();
    // The commit comes before Pronoun is set, so once the noun has letter u the next rule is
    // closed, even if "who" does not fit a pronoun that is already bound.
    rules.rule("a person") = {has_noun_letter(Noun, 'u'), commit, Pronoun == "who"};
    // This rule has no test of its own and relies on the commit above. Placed first, it would
    // answer "that" for persons too.
    rules.rule("anything else") = {Pronoun == "that"};
}

}  // namespace

// Both calls are needed before a phrase is parsed: the 有 rule asks select_conj_0 for its pronoun
// and would fail if that relation had no rules.
void define_verb_phrase_rest() {
    add_get_vp_rest();
    add_select_conj();
}

}  // namespace talmo::parser::bCEP5
