// A sentence whose verb phrase stands at its head with no subject before it: the words after the
// verb phrase decide whether it is the predicator of a sentence with an understood subject, an
// infinitive or gerund subject of what follows, a participle clause, or a verb phrase whose
// subject stands after it. Also the question conjunction at the head of a sentence.
#include "parser/predicatives/predicatives.h"
#include "parser/sentence_forms/sentence_forms.h"
#include "parser/shared_declarations.h"
#include "parser/verb_phrase_support/verb_phrase_support.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP0 {
namespace {

// Stands in as subject where the words give none to use: the 有助於 group and 無所謂 both build their
// trees on it.
Term<Synt> it_subject() { return word_np("it", "subject"); }
// 學習 英語 很 重要: "to learn English is important".
Term<Synt> infinitive_subject(const Term<Synt>& verb_phrase) {
    // The subject role is set twice, on the infinitive itself and on the noun phrase list around
    // it. The copula, adjective and 不如 rules share this shape.
    return np2s({infinitive(verb_phrase, function("subject"))}, function("subject"));
}
// Takes one item of a verb phrase, not the whole: callers first unpack it with VP == vp2s({X}, _),
// so a verb phrase of two joined items does not match them.
Term<Synt> gerund_subject(const Term<Synt>& item) {
    return np2s({participle_np(item, function("subject"))}, function("subject"));
}
Term<Synt> predicator_of(const Term<Synt>& core) {
    // For a core built by hand (vp0, vp1, vp_pd), which has no role yet. A Main that comes back
    // from a parsing call was already given "predicator" there and is not passed through here.
    return vp2s({phrase(core, function("predicator"))}, "predicator");
}

// Both rules close the sentence without a subject and clear the counter, so the next count starts
// afresh. A stored count of 20 still lets the other rules run; 21 takes the first rule, which
// makes no phrase end test and hands every remaining word back in Rest.
void add_counted_and_closing(Rules<sentence_c1>& rules) {
    auto [Adverbial, VP, Tree, Words, Rest] = rules.arguments();
    IntVar N;
    SenlistVar After;

    // Past 20 arrivals at the default rule, the verb phrase is taken at once: a sentence that
    // keeps coming back here gives up its later readings rather than the time budget.
    rules.rule("arrivals past the count") = {
        c1_counter(N),
        N > 20,
        commit,
        Rest == Words,
        remove_all(c1_counter),
        Tree == sentence(Adverbial, no_subject(), VP),
    };
    // The two words are consumed but leave no trace in the tree. With 而 為 followed by a comma,
    // After starts at the comma, and that is what the end test sees and the caller gets back.
    rules.rule("而 為 at the end") = {
        Words == plain_words({"而", "為"}, After),
        phrase_end_0(After),
        Rest == After,
        remove_all(c1_counter),
        Tree == sentence(Adverbial, no_subject(), VP),
    };
}

// What follows the verb phrase picks the rule. Those that write their own adverbial into the tree
// first require an empty one, or the caller's would be lost; the copula and adjective rules pass
// it through. Where a rule commits, it does so after the phrase end test, so a match that stops
// halfway leaves the later rules open.
void add_infinitive_subjects(Rules<sentence_c1>& rules) {
    auto [Adverbial, VP, Tree, Words, Rest] = rules.arguments();
    TextVar W, H, Adj, V, V2, A, Aux;
    SyntVar Verbs, Objects, Advs, Pd, NP, Main, Last, X;
    SenlistVar R1, R2, R3, R4, R5;
    SyntListVar L, Pre, Post;

    // 多 運動 有助於 健康: "it helps health to exercise more".
    rules.rule("it helps to") = {
        Adverbial == adverbial(nil),
        member1_2(W, {"有助於", "有助", "有益於", "有益", "有害"}),
        is_verb(W, _),
        get_verbs0_0(Verbs, W, Words, R1),
        nps_0(Objects, _, "object", R1, Rest),
        phrase_end_0(Rest),
        commit,
        Tree == sentence(adverbial(nil),
                         it_subject(),
                         predicator_of(vp1(advs(nil),
                                           Verbs,
                                           Objects,
                                           adverbial({adv(infinitive(conjunction(""), VP), modify(W))})))),
    };
    // For 學習 英語 是 好 事 the verb phrase is 學習 英語 and Words starts at 是. get_verbs0_0 has to run
    // before member_0, since it binds H, here 是; the predicative is then read with that H. Adverbs
    // found ahead of the comma end up in front of the copula.
    rules.rule("copula after an infinitive") = {
        advs0(Advs, Words, R1),
        get_comma_0(R1, R2),
        get_verbs0_0(Verbs, H, R2, R3),
        member_0(H, {"是", "為", "系", "乃", "非"}),
        get_predicative_0(_, Pd, H, R3, Rest),
        phrase_end_0(Rest),
        commit,
        Tree == sentence(Adverbial,
                         infinitive_subject(VP),
                         predicator_of(vp_pd(Advs, Verbs, {Pd}, adverbial(nil)))),
    };
    // 見到 你 , 我 很 高興: "I am glad that I saw you".
    rules.rule("a person and an adjective") = {
        Adverbial == adverbial(nil),
        np_0(NP, "subject", H, Words, R1),
        has_noun_letter(H, 'u'),
        get_sprite_vp(Main, no_subject(), VP, R1, Rest),
        phrase_end_0(Rest),
        commit,
        Tree == sentence(adverbial(nil), np2s({NP}, function("subject")), vp2s({Main}, "predicator")),
    };
    // 看到 這種 情況 , 他 會 生氣 的: "seeing this situation, he will be angry".
    rules.rule("participle clause before a future sentence") = {
        Adverbial == adverbial(nil),
        VP == vp2s({X}, _),
        once({
            get_verb_0(VP, V),
            noun_or_adj_0(Words),
            simple_np_0(NP, H, "subject", Words, R1),
            has_noun_letter(H, 'u'),
            get_adverb_0(A, R1, R2),
            auxiliary_0(Aux, R2, R3),
            member_0(Aux, {"會", "將要", "將"}),
            verb_0(V2, R3, R4),
            get_VP_rest1_0(Main,
                           advs({adverb(A)}),
                           verbs({auxiliary("will"), advs(nil), verb(V2), adverb("")}, V2),
                           V2,
                           H,
                           "predicator",
                           R4,
                           R5),
            get_de_0(R5, Rest),
            phrase_end_0(Rest),
        }),
        Tree ==
            sentence(adverbial({adv(
                         adv_clause(present_participle(V), adverbial(nil), no_subject(), X, preposition("")),
                         modify("Verb"))}),
                     np2s({NP}, function("subject")),
                     vp2s({Main}, "predicator")),
    };
    // In 學習 英語 很 重要 no copula is written, so copula_verbs() supplies it. handle_advs divides the
    // adverbs: Pre goes before the copula, Post stays with the adjective. The refusals need Adj
    // bound, so they follow adjective_0; with 成功 as the adjective this rule fails and the later
    // ones get the words.
    rules.rule("adjective after an infinitive") = {
        rid_of_jiu(Words, R1),
        advs0(advs(L), R1, R2),
        handle_advs(L, Pre, Post),
        adjective_0(Adj, R2, R3),
        !member_0(Adj, {"深", "高", "成功"}),
        !has_letter("adjective", Adj, 'b'),
        no_pre_adj_constraint(Adj, R3),
        get_de_0(R3, R4),
        get_last_adverb(Last, R4, Rest),
        phrase_end_0(Rest),
        commit,
        Tree == sentence(Adverbial,
                         infinitive_subject(VP),
                         predicator_of(vp_pd(
                             advs(Pre),
                             copula_verbs(),
                             {predicative(adjs({adj_ph(advs1(Post), adjective(Adj))}, modify("Subject")))},
                             Last))),
    };
}

// The subject is found somewhere other than before the verb: "it", a noun phrase after the verb,
// the subject of a 後 clause, or the verb phrase itself as infinitive or gerund. In the
// intransitive rule, once keeps the first noun phrase read, so if subject_constraint_0 refuses it
// no second reading is tried and control passes on to the next rule.
void add_subjects_after(Rules<sentence_c1>& rules) {
    auto [Adverbial, VP, Tree, Words, Rest] = rules.arguments();
    SyntVar A, NP, NPs, B, S, P, M, Verbs, D, X, Main;
    SyntListVar L;
    TextVar V, H, C, Fn, R, Modal;
    SenlistVar R1;

    // 無所謂 moves the sentence's adverbial into the verb phrase: "it does not matter".
    rules.rule("無所謂") = {
        VP == vp2s({phrase(vp0(A, verbs(L, "無所謂"), adverbial(nil)), _)}, _),
        Rest == Words,
        commit,
        Tree == sentence(adverbial(nil), it_subject(), predicator_of(vp0(A, verbs(L, "無所謂"), Adverbial))),
    };
    // 來 了 一 個 人: "a man came".
    rules.rule("subject after an intransitive verb") = {
        VP == vp2s({phrase(vp0(_, verbs(_, V), _), _)}, _),
        once({
            has_letter("verbvi", V, 'I'),
            !has_letter("verb", V, 'G'),
            np_0(NP, "subject", H, Words, Rest),
            phrase_end_0(Rest),
        }),
        subject_constraint_0(H, V),
        commit,
        Tree == sentence(Adverbial, np2s({NP}, function("subject")), VP),
    };
    // In 看 書 不如 看 電影 the verb phrase 看 書 becomes the infinitive subject, and 看 電影 is left in R1
    // for participle_nps_0 to read as the object. 不如 is written straight into the verb group,
    // without a verb lookup.
    rules.rule("不如") = {
        Words == cons(single("不如"), R1),
        participle_nps_0(NPs, "object", R1, Rest),
        phrase_end_0(Rest),
        commit,
        Tree == sentence(Adverbial,
                         infinitive_subject(VP),
                         predicator_of(vp1(advs(nil), verbs({verb("不如")}, "不如"), NPs, adverbial(nil)))),
    };
    // 他 吃 完 飯 後 , 看 電視: the clause's subject is the sentence's.
    rules.rule("subject of a 後 clause") = {
        Adverbial == adverbial({adv(adv_clause(conjunction(C), B, S, P, preposition("後")), M)}),
        C != "if",
        !(S == np2s(nil, _)),
        phrase_end_0(Words),
        Rest == Words,
        commit,
        Tree ==
            sentence(adverbial({adv(adv_clause(conjunction(C), B, no_subject(), P, preposition("後")), M)}),
                     S,
                     VP),
    };
    // Matches a verb phrase without objects (vp0) and turns it passive: A, Verbs and D move
    // unchanged into passive_voice with 是 as auxiliary, and the roles Fn and R are kept. A vp1,
    // which has objects, falls through. The default rule accepts the same words and would leave
    // the verb active, so this one has to come earlier.
    rules.rule("whether-clause before a bare verb phrase") = {
        Adverbial == adverbial({adv(adv_clause(conjunction(C), _, _, _, _), _)}),
        member_0(C, {"是否", "可否", "能否"}),
        VP == vp2s({phrase(vp0(A, Verbs, D), function(Fn))}, R),
        phrase_end_0(Words),
        Rest == Words,
        commit,
        Tree == sentence(Adverbial,
                         no_subject(),
                         vp2s({phrase(passive_voice(auxiliary("是"), A, Verbs, D), function(Fn))}, R)),
    };
    // The modal is looked at but not consumed: adv_VPS_0 starts again from Words, so 應該 is read as
    // part of the predicate. Its result is already a full verb phrase and goes into the tree
    // unwrapped.
    rules.rule("gerund subject before a modal") = {
        Words == cons(single(Modal), _),
        member_0(Modal, {"必須", "應該", "應"}),
        VP == vp2s({X}, _),
        adv_VPS_0(Main, _, "", "predicator", Words, Rest),
        phrase_end_0(Rest),
        commit,
        Tree == sentence(Adverbial, gerund_subject(X), Main),
    };
    // The once block is a lookahead: it checks for a verb after the adverbs and unpacks X, then
    // its reading is dropped and ph_sentence_c1 parses from Words again with the gerund as
    // subject. The commit waits for that call, so a failure there still leaves the rules below to
    // try.
    rules.rule("gerund subject before another verb") = {
        once({
            Words != nil,
            get_adverbs_0(_, "Verb", Words, R1),
            verb_0(_, R1, _),
            VP == vp2s({X}, _),
        }),
        ph_sentence_c1(Adverbial, gerund_subject(X), "participle_np", Tree, Words, Rest),
        commit,
    };
}

// The first two rules share the opening 的 and comma: one wants verb phrases directly after it, the
// other a noun phrase first. Dictionary facts are added once the end test has passed, so a failed
// attempt leaves none behind. The last rule accepts any verb phrase at a phrase end and must stay
// last.
void add_clauses_and_default(Rules<sentence_c1>& rules) {
    auto [Adverbial, VP, Tree, Words, Rest] = rules.arguments();
    SenlistVar R1, R2;
    SyntVar Main, NP;
    SyntListVar Advs, L, NPs;
    TextVar H;

    // 遲到 的 , 要 受 罰: "those who come late will be punished".
    rules.rule("those who") = {
        Words == plain_words({"的", ","}, R1),
        adv_VP_0(Main, "", _, "predicator", R1, Rest),
        phrase_end_0(Rest),
        add_last_new(noun_property0("those", "j")),
        commit,
        Tree == sentence(Adverbial,
                         np2s({phrase(noun_phrase(adjs({adj_ph(sub_clause(conjunction(""),
                                                                          modify("those"),
                                                                          no_subject(),
                                                                          VP,
                                                                          preposition("")),
                                                               modify("those"))},
                                                       modify("those")),
                                                  noun("those")),
                                      function("subject"))},
                              function("subject")),
                         vp2s({Main}, "predicator")),
    };
    // The words hold no 如果; the rule puts it into the tree and therefore adds its entry with "if".
    // The verb phrase before 的 becomes the condition, filling the adverbial slot, which is why
    // that must be empty. H is bound by nps0_0 before it is tested and handed to adv_VPS_0.
    rules.rule("condition clause") = {
        Adverbial == adverbial(nil),
        Words == plain_words({"的", ","}, R1),
        nps0_0(NP, H, "subject", R1, R2),
        has_noun_letter(H, 'l'),
        adv_VPS_0(Main, _, H, "predicator", R2, Rest),
        phrase_end_0(Rest),
        add_last_new(is_conj("如果", "if")),
        commit,
        Tree ==
            sentence(adverbial({adv(
                         adv_clause(conjunction("如果"), adverbial(nil), no_subject(), VP, preposition("")),
                         modify("Verb"))}),
                     NP,
                     Main),
    };
    // 對 電腦 很 在行: "very good at computers".
    rules.rule("在行") = {
        Adverbial == adverbial(nil),
        is_verb("在行", _),
        get_adverbs0_0(Advs, Words, R1),
        R1 == cons(single("在行"), Rest),
        phrase_end_0(Rest),
        VP == vp2s(L, _),
        form_participle_nps_0(L, NPs, "predicator"),
        Tree == sentence(adverbial(nil),
                         no_subject(),
                         predicator_of(
                             vp0(advs(Advs),
                                 plain_verb_group("在行"),
                                 adverbial({adv(prep_item("for", np2s(NPs, function("Preposition Object"))),
                                                modify("在行"))})))),
    };
    // The counter rises before the end test, whether or not this rule then succeeds.
    rules.rule("verb phrase with an understood subject") = {
        Rest == Words,
        handle_c1_counter(),
        phrase_end_0(Words),
        commit,
        Tree == sentence(Adverbial, no_subject(), VP),
    };
}

// Splits the head of the words into a question word, Conj, and the words left to parse. 可否 來 gives
// Conj 可否 and Rest 能 來. This rule stands before the general conjunction rule, which gives back
// After alone and would lose the 能.
void add_get_conj() {
    Rules<get_conj> rules;
    auto [Conj, Words, Rest] = rules.arguments();
    TextVar C, A;
    SenlistVar After;

    // 能否 來: the question word, and 能 left to the verb phrase.
    rules.rule("可否, 能否 or 能不能") = {
        conjunction_0(C, Words, After),
        member_0(C, {"可否", "能否", "能不能"}),
        commit,
        Conj == C,
        Rest == cons(single("能"), After),
    };
    // 可以 來 gives an empty Conj and Rest 能 來, so both auxiliaries reach the verb phrase as 能.
    rules.rule("可以 or 能") = {
        auxiliary_0(A, Words, After),
        member_0(A, {"可以", "能"}),
        commit,
        Conj == "",
        Rest == cons(single("能"), After),
    };
    // Here the word is removed whole: 是否 來 gives Conj 是否 and Rest 來. 什麼 and 誰 are refused whatever
    // letters they carry, while 什麼時候 is a separate entry and passes.
    rules.rule("a question conjunction") = {
        conjunction_0(C, Words, After),
        C != "什麼",
        C != "誰",
        either(member_0(C, {"是否", "什麼時候"}), has_letter("conjunction", C, 'f')),
        commit,
        Conj == C,
        Rest == After,
    };
    // Matches whatever the words are, an empty list included, so a caller with Conj and Rest
    // unbound gets an answer even when no question word is there.
    rules.rule("none") = {Conj == "", Rest == Words};
}

}  // namespace

// The four groups add to one rule list, and their order matters. The count test comes first so
// that it can cut the work short; the default comes last because its commit would otherwise shut
// out rules that also take no further words, such as those for 後 and whether-clauses. get_conj has
// a rule list of its own.
void define_verb_phrase_first() {
    Rules<sentence_c1> rules;
    add_counted_and_closing(rules);
    add_infinitive_subjects(rules);
    add_subjects_after(rules);
    add_clauses_and_default(rules);
    add_get_conj();
}

}  // namespace talmo::parser::bCEP0
