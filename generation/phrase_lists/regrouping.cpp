// Loose constituents at the head of a phrase list joined into sentences: a noun or a noun-phrase
// group before a verb-phrase group is its subject, a fronted adverbial or adverb goes with the
// sentence after it, and one past-tense sentence puts the whole rest of the list in the past.
#include "generation/phrase_lists/phrase_list_groups.h"
#include "generation/word_forms/word_forms.h"

namespace talmo::generation::bCET0 {
namespace {

Step has_preposition_letter(Term<Text> word, Term<Char> letter) {
    return replaced_by_dic_0("preposition", word, letter, nil);
}

// A head verb that is neither empty nor blank.
Step has_head_verb(Term<Synt> item, Var<Text> verb_word) {
    return all({get_verb_0(item, verb_word), first_token(verb_word, _, _)});
}

// A pronoun of several persons, which a count after it can number.
Step is_plural_pronoun(Term<Text> word) { return in_list(word, {"我們", "你們", "他們", "她們", "咱們"}); }

void add_subject_rules(Rules<tran_phrase_list_0> rules) {
    auto [Items, Acc, English] = rules.arguments();
    TextVar W, A, T;
    SyntVar First, Second, Predicate, Subject, Body;
    SyntListVar Rest;

    rules.rule("empty list") = {Items == nil, English == Acc};
    // 他 走了: the noun is the subject of the verb-phrase group. The quotation mark is left to
    // the quotation rules.
    rules.rule("noun before a verb-phrase group") = {
        Items == list({noun(W), Predicate}, Rest),
        !(W == "\""),
        Predicate == vp2s(_, _),
        tran_sentence_0(0, sentence(adverbial(nil), word_subject(W), Predicate), Acc, T),
        commit,
        tran_phrase_list_0(Rest, T, English),
    };
    // 當然, 去: the comma is dropped. No commit, so that a failing rest asks the sentence for
    // another English before the next rule is tried.
    rules.rule("fronted adverb and comma before a verb-phrase group") = {
        Items == list({adverb(A), comma(","), Predicate}, Rest),
        has_adverb_letter(A, 'b'),
        Predicate == vp2s(_, _),
        tran_sentence_0(
            0,
            sentence(adverbial(items({adv(adverb(A), modify("predicator"))})), empty_subject(), Predicate),
            Acc,
            T),
        tran_phrase_list_0(Rest, T, English),
    };
    rules.rule("fronted adverbial before a sentence without one") = {
        Items == list({First, Second}, Rest),
        list_advh_cons(First),
        First == adverbial(_),
        Second == sentence(adverbial(nil), Subject, Body),
        commit,
        tran_sentence_0(0, sentence(First, Subject, Body), Acc, T),
        tran_phrase_list_0(Rest, T, English),
    };
    rules.rule("adverbial before a verb-phrase group") = {
        Items == list({First, Predicate}, Rest),
        First == adverbial(_),
        Predicate == vp2s(_, _),
        tran_sentence_0(0, sentence(First, empty_subject(), Predicate), Acc, T),
        tran_phrase_list_0(Rest, T, English),
    };
}

void add_preposition_rule(Rules<tran_phrase_list_0> rules) {
    auto [Items, Acc, English] = rules.arguments();
    TextVar P, P1, P2, T, T1, E, N;
    SyntVar First, Second;
    SyntListVar Rest;

    // 簽訂 協約 後: "after signing entente"; a closing word of time after a verb phrase or a
    // verb-phrase group, next to it or with one noun phrase between them, has the verb phrase for its
    // participle object, never "after sign" nor "sign entente after". A negated verb phrase is
    // left to the rotation below, as its participle would say "after not sign".
    for (bool group : {true, false}) {
        const auto participle = [&] {
            return all({
                group ? First == vp2s(_, _) : First == phrase(_, function("predicator")),
                member_0(P, {"以後", "以前", "之後", "之前", "後", "前"}),
                has_preposition_letter(P, 'd'),
                group ? tran_phrases_0(First, "", "", "present_participle", "", E)
                      : tran_phrase_0(First, "", "", "present_participle", "", E),
                !find_text(E, "not ", _),
                commit,
                tran_phrase_list_0({preposition(P)}, Acc, T),
                format_text(T1, "%s%s", {T, E}),
            });
        };
        rules.rule(group ? "a closing word of time after a verb-phrase group"
                         : "a closing word of time after a verb phrase") = {
            Items == list({First, preposition(P)}, Rest),
            participle(),
            tran_phrase_list_0(Rest, T1, English),
        };
        rules.rule(group ? "a closing word of time after a verb-phrase group and a noun"
                         : "a closing word of time after a verb phrase and a noun") = {
            Items == list({First, Second, preposition(P)}, Rest),
            !all({!(Second == np2s(_, _)), !all({Second == noun(N), !in_list(N, {"^", "、", ",", "，"})})}),
            participle(),
            tran_phrase_list_0(cons(Second, Rest), T1, English),
        };
    }
    // 三天 以來 後: a preposition of letter d that follows what it governs is translated first.
    // When the first two items are such prepositions too the rotation would come back to the
    // list it began with, so then the rule stands aside.
    rules.rule("postposed preposition") = {
        Items == list({First, Second, preposition(P)}, Rest),
        has_preposition_letter(P, 'd'),
        !all({
            First == preposition(P1),
            has_preposition_letter(P1, 'd'),
            Second == preposition(P2),
            has_preposition_letter(P2, 'd'),
        }),
        commit,
        tran_phrase_list_0(list({preposition(P), First, Second}, Rest), Acc, English),
    };
}

void add_predicate_rules(Rules<tran_phrase_list_0> rules) {
    auto [Items, Acc, English] = rules.arguments();
    TextVar N, V1, V2, T, T1, T2, T3, W, A, E, H;
    SyntVar First, Second, Third, Fourth, Predicate, NP, GroupRole, Role;
    SyntListVar Rest, Phrases, Attributes;

    // 我們 三個 是 朋友, 他們 倆 很 好: a count after a pronoun of several numbers the pronoun, so
    // the predicate after both agrees with the pronoun: "we 3 are friends", "they two are very
    // good"; English has no "we 3 is". An ordinal is no count: 我們 第三節 "we 3rd". The pronoun
    // comes alone or as a subject group; the predicate as a verb-phrase group, as one predicate
    // phrase, or as a sentence of its own whose subject is only the "it" supplied for it (不好).
    {
        TextVar CountEnglish, Number, After;
        RealVar Value;
        SyntVar Count, Body;
        enum class Shape { group, phrase, it_sentence };
        for (const bool bare_pronoun : {true, false}) {
            for (const Shape shape : {Shape::group, Shape::phrase, Shape::it_sentence}) {
                const Step predicate_shape =
                    shape == Shape::group ? Predicate == vp2s(_, _)
                    : shape == Shape::phrase
                        ? Predicate == phrase(_, function("predicator"))
                        : all({Predicate == sentence(adverbial(nil), dummy_subject("it"), Body),
                               Body == vp2s(_, _)});
                const Step predicate_english =
                    shape == Shape::group    ? tran_phrases_0(Predicate, N, "", "", T1, T)
                    : shape == Shape::phrase ? tran_phrase_0(Predicate, N, "", "", T1, T)
                                             : tran_phrases_0(Body, N, "", "", T1, T);
                rules.rule("a pronoun of several and its count before the predicate") = {
                    Items == list({First, Count, Predicate}, Rest),
                    Count == adjective(_),
                    bare_pronoun ? First == noun(N)
                                 : all({First == some_noun_phrases(), get_noun_0("subject", First, N)}),
                    is_plural_pronoun(N),
                    predicate_shape,
                    get_eng_meaning_0(Count, "", "", "", CountEnglish),
                    text_join(" ", E, CountEnglish),
                    more_than_one(E, Number, Value),
                    first_token(E, Number, After),
                    in_list(After, {"", "-odd"}),
                    tran_phrase_list_0(items({First, Count}), Acc, T1),
                    predicate_english,
                    commit,
                    tran_phrase_list_0(Rest, T, English),
                };
            }
        }
    }
    rules.rule("noun-phrase group before a verb-phrase group") = {
        Items == list({First, Second}, Rest),
        First == some_noun_phrases(),
        Second == vp2s(_, _),
        tran_sentence_0(0, sentence(adverbial(nil), First, Second), Acc, T),
        commit,
        tran_phrase_list_0(Rest, T, English),
    };
    // The subject may be any item here: X Y and Z, with Y and Z one coordinated predicate.
    rules.rule("coordination with and") = {
        Items == list({First, Second, eng("and"), Fourth}, Rest),
        tran_sentence_0(
            0,
            sentence(adverbial(nil), First, vp2s(items({Second, conjunction("and"), Fourth}), "predicator")),
            Acc,
            T),
        commit,
        tran_phrase_list_0(Rest, T, English),
    };
    // 我 來, 你 走: two clauses joined by a bare comma.
    rules.rule("two subject-predicate pairs") = {
        Items == list({First, Second, Third, Fourth}, Rest),
        First == some_noun_phrases(),
        has_head_verb(Second, V1),
        Third == some_noun_phrases(),
        has_head_verb(Fourth, V2),
        tran_sentence_0(0, sentence(adverbial(nil), First, vp2s(items({Second}), "predicator")), Acc, T1),
        text_join(T1, ",", T2),
        tran_sentence_0(0, sentence(adverbial(nil), Third, vp2s(items({Fourth}), "predicator")), T2, T3),
        commit,
        tran_phrase_list_0(Rest, T3, English),
    };
    rules.rule("subject and predicate item") = {
        Items == list({First, Second}, Rest),
        First == some_noun_phrases(),
        has_head_verb(Second, V1),
        tran_sentence_0(0, sentence(adverbial(nil), First, vp2s(items({Second}), "predicator")), Acc, T),
        commit,
        tran_phrase_list_0(Rest, T, English),
    };
    rules.rule("subject and verb group") = {
        Items == list({First, Second}, Rest),
        Second == verbs(_, _),
        First == some_noun_phrases(),
        get_noun_0("subject", First, N),
        tran_phrases_0(First, "", "", "", Acc, T1),
        tran_verbs_0(advs(nil), Second, "vp0", N, "", T1, T2),
        commit,
        tran_phrase_list_0(Rest, T2, English),
    };
    rules.rule("subject and bare verb") = {
        Items == list({First, verb(W)}, Rest),
        First == some_noun_phrases(),
        get_noun_0("subject", First, N),
        tran_phrases_0(First, "", "", "", Acc, T1),
        tran_verbs_0(advs(nil), verbs({verb(W), adverb("")}, W), "vp0", N, "", T1, T2),
        commit,
        tran_phrase_list_0(Rest, T2, English),
    };
    // 你 不 該說話, 我 不 做, 我 不 忙: a not that stands loose between the subject and its
    // predicate is the predicate's own, so the verb takes it as English has it: "you should not
    // talk", "I do not do", "I am not busy"; there is no "you not should" nor "I not busy".
    rules.rule("subject, not and the predicate") = {
        Items == list({First, adverb(A), Second}, Rest),
        First == some_noun_phrases(),
        get_eng_meaning_0(adverb(A), "", "", "", E),
        first_token(E, "not", _),
        negated_predicate(A, Second, Predicate),
        tran_sentence_0(0, sentence(adverbial(nil), First, Predicate), Acc, T),
        commit,
        tran_phrase_list_0(Rest, T, English),
    };
    // 我 不 清楚這裡 發生了: not negates no noun phrase, so the adjective that opens the one after
    // it is the predicate, and the noun goes on without it: "I am not clear here happens".
    rules.rule("subject, not and an adjective before a noun") = {
        Items == list({First, adverb(A), np2s(cons(NP, Phrases), GroupRole)}, Rest),
        First == some_noun_phrases(),
        get_eng_meaning_0(adverb(A), "", "", "", E),
        first_token(E, "not", _),
        NP ==
            phrase(noun_phrase(adjs(cons(adj_ph(advs1(nil), adjective(W)), Attributes), modify(H)), noun(H)),
                   Role),
        negated_predicate(A, adjective(W), Predicate),
        tran_sentence_0(0, sentence(adverbial(nil), First, Predicate), Acc, T),
        commit,
        tran_phrase_list_0(
            cons(np2s(cons(phrase(noun_phrase(adjs(Attributes, modify(H)), noun(H)), Role), Phrases),
                      GroupRole),
                 Rest),
            T,
            English),
    };
}

void add_past_rule(Rules<tran_phrase_list_0> rules) {
    auto [Items, Acc, English] = rules.arguments();
    TextVar T;
    SyntVar First, PastFirst;
    SyntListVar Rest, PastRest;

    // The commit comes last: the first complete English is kept, and when any step fails the
    // list is translated in its own tense by the later rules.
    rules.rule("sentence in the past tense") = {
        Items == cons(First, Rest),
        First == sentence(_, _, _),
        is_past_0(First),
        past_sentences(Rest, PastRest),
        change_to_past_0(First, PastFirst),
        tran_sentence_0(0, PastFirst, Acc, T),
        tran_phrase_list_0(PastRest, T, English),
        commit,
    };
}

}  // namespace

void add_regrouping_rules(Rules<tran_phrase_list_0> rules) {
    add_subject_rules(rules);
    add_preposition_rule(rules);
    add_predicate_rules(rules);
    add_past_rule(rules);
}

void define_list_advh_cons() {
    Rules<list_advh_cons> rules;
    rules.stand_in(StandIn::replaces, "generation/driver/lists.native.cpp");
    auto [Adverbial] = rules.arguments();

    // 什麼 X 就是: translated as an item of its own, not as the next sentence's adverbial.
    rules.rule("what X is that") = {
        Adverbial == adverbial(items({phrase_list(items({eng("what"), _, eng("is that")}))})),
        commit,
        fail,
    };
    rules.rule("any other adverbial") = {};
}

namespace {
// A verb-phrase group of the one verb phrase VP, as the parser makes it.
Term<Synt> one_verb_phrase(Term<Synt> vp) {
    return vp2s(items({phrase(vp, function("predicator"))}), "predicator");
}
}  // namespace

void define_negated_predicate() {
    Rules<negated_predicate> rules;
    auto [Adverb, Item, Predicate] = rules.arguments();
    TextVar W, V, Head, Aux, GroupRole;
    SyntVar First, P, Verbs, Object, Second, Adverbial, Role;
    SyntListVar More, Own, Predicatives;

    // Only the first verb phrase of a coordination is negated.
    rules.rule("a verb-phrase group") = {
        Item == vp2s(cons(First, More), GroupRole),
        commit,
        negated_predicate(Adverb, First, vp2s(items({P}), _)),
        Predicate == vp2s(cons(P, More), GroupRole),
    };
    rules.rule("a bare verb") = {
        Item == verb(W),
        commit,
        negated_predicate(Adverb, verbs({verb(W), adverb("")}, W), Predicate),
    };
    // 不 做: the parser's own negation of a verb, which takes do, and keeps be ("am not").
    rules.rule("不 before a verb group that opens with its verb") = {
        Item == verbs(cons(verb(V), More), Head),
        Adverb == "不",
        commit,
        Predicate ==
            one_verb_phrase(vp0(
                advs(nil), verbs(list({auxiliary("不"), advs(nil), verb(V)}, More), Head), adverbial(nil))),
    };
    // 不 該去: should not go; the adverb stands before the group as the verb phrase's own.
    rules.rule("a verb group") = {
        Item == verbs(_, _),
        commit,
        Predicate == one_verb_phrase(vp0(advs(items({adverb(Adverb)})), Item, adverbial(nil))),
    };
    rules.rule("a verb phrase") = {
        Item == phrase(vp0(advs(Own), Verbs, Adverbial), Role),
        commit,
        Predicate ==
            vp2s(items({phrase(vp0(advs(cons(adverb(Adverb), Own)), Verbs, Adverbial), Role)}), "predicator"),
    };
    rules.rule("a verb phrase with its object") = {
        Item == phrase(vp1(advs(Own), Verbs, Object, Adverbial), Role),
        commit,
        Predicate ==
            vp2s(items({phrase(vp1(advs(cons(adverb(Adverb), Own)), Verbs, Object, Adverbial), Role)}),
                 "predicator"),
    };
    rules.rule("a verb phrase with two objects") = {
        Item == phrase(vp2(advs(Own), Verbs, Object, Second, Adverbial), Role),
        commit,
        Predicate == vp2s(items({phrase(
                              vp2(advs(cons(adverb(Adverb), Own)), Verbs, Object, Second, Adverbial), Role)}),
                          "predicator"),
    };
    rules.rule("a verb phrase with an object and its complement") = {
        Item == phrase(vp_oc(advs(Own), Verbs, Object, Second), Role),
        commit,
        Predicate ==
            vp2s(items({phrase(vp_oc(advs(cons(adverb(Adverb), Own)), Verbs, Object, Second), Role)}),
                 "predicator"),
    };
    rules.rule("a copula phrase") = {
        Item == phrase(vp_pd(advs(Own), Verbs, Predicatives, Adverbial), Role),
        commit,
        Predicate == vp2s(items({phrase(
                              vp_pd(advs(cons(adverb(Adverb), Own)), Verbs, Predicatives, Adverbial), Role)}),
                          "predicator"),
    };
    rules.rule("a passive") = {
        Item == phrase(passive_voice(auxiliary(Aux), advs(Own), Verbs, Adverbial), Role),
        commit,
        Predicate ==
            vp2s(
                items({phrase(
                    passive_voice(auxiliary(Aux), advs(cons(adverb(Adverb), Own)), Verbs, Adverbial), Role)}),
                "predicator"),
    };
    // 不 忙: is not busy, the adjective the predicative of be as the parser makes it. An adjective
    // of letter b is never predicative: 並沒有 任何 改變 has no "is not any".
    rules.rule("an adjective") = {
        Item == adjective(W),
        !replaced_by_dic_0("adjective", W, 'b', nil),
        commit,
        Predicate ==
            one_verb_phrase(vp_pd(
                advs(items({adverb(Adverb)})),
                verbs({auxiliary(""), advs(nil), verb("是"), adverb("")}, "是"),
                items({predicative(adjs(items({adj_ph(advs(nil), adjective(W))}), function("predicative")))}),
                adverbial(nil))),
    };
}

void define_participle_cons() {
    Rules<participle_cons> rules;
    auto [Phrase] = rules.arguments();

    rules.rule("copula before a participle phrase") = {
        Phrase == phrase(vp_pd(_, _, cons(predicative(np2s(cons(participle_np(_, _), _), _)), _), _), _),
        commit,
        fail,
    };
    rules.rule("any other phrase") = {};
}

}  // namespace talmo::generation::bCET0
