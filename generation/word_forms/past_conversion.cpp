// Putting a structure into the past: the copula, be-verbs and the passive auxiliary by the number
// of the subject, and verb groups verb by verb. The converted leaves hold English words.
#include "generation/vocabulary.h"
#include "generation/word_forms/word_forms.h"

namespace talmo::generation::bCET0 {
namespace {

// The past is written into a copy of the same shape, and the subject S goes over unchanged.
// Sentences with a single copula, be-verb or passive come first, since only at sentence level is
// the subject at hand to choose "was" or "were". Their commits stand after the inner conversions,
// so a failure there falls back to the general statement.
void add_change_to_past() {
    Rules<change_to_past_0> rules;
    auto [Tree, Past] = rules.arguments();
    SyntListVar L, L2, T, T2;
    SyntVar A, A2, S, D, P, E, E2, F, G, G2, B, B2, V, W, O;
    TextVar R, Verb, M, Rest, N, Q;

    // Only clauses inside the adverbial can change; the work is done by to_past_list.
    rules.rule("an adverbial") = {Tree == adverbial(L), commit, to_past_list(L, L2), Past == adverbial(L2)};
    // 他們是學生: they were students. The number test comes first.
    rules.rule("a plain copula after a plural subject") = {
        Tree == sentence(A, S, vp2s(items({phrase(vp_pd(D, bare_copula("是"), items({P}), E), F)}), R)),
        is_plural(S),
        change_to_past_0(E, E2),
        change_to_past_0(A, A2),
        commit,
        Past == sentence(A2, S, vp2s(items({phrase(vp_pd(D, bare_copula("were"), items({P}), E2), F)}), R)),
    };
    // 他們出生: they were born.
    rules.rule("a be-verb after a plural subject") = {
        Tree == sentence(A, S, vp2s(items({phrase(vp0(D, verbs(cons(verb(Verb), T), _), E), F)}), R)),
        is_plural(S),
        once({is_verb(Verb, M), first_token(M, "be", Rest)}),
        text_join("were ", Rest, N),
        change_to_past_0(A, A2),
        change_to_past_0(E, E2),
        commit,
        Past == sentence(A2, S, vp2s(items({phrase(vp0(D, verbs(cons(verb(N), T), N), E2), F)}), R)),
    };
    // Reached when the subject is not plural. once keeps the first meaning that begins with "be",
    // so a later failure does not bring up another. For "be born" the new text begins with "was"
    // and is written both as the verb leaf and as the text of the group.
    rules.rule("a be-verb") = {
        Tree == sentence(A, S, vp2s(items({phrase(vp0(D, verbs(cons(verb(Verb), T), _), E), F)}), R)),
        once({is_verb(Verb, M), first_token(M, "be", Rest)}),
        text_join("was ", Rest, N),
        change_to_past_0(A, A2),
        change_to_past_0(E, E2),
        commit,
        Past == sentence(A2, S, vp2s(items({phrase(vp0(D, verbs(cons(verb(N), T), N), E2), F)}), R)),
    };
    // Must follow the plural rule: it has no test of number and would write "was" after 他們 as
    // well.
    rules.rule("a plain copula") = {
        Tree == sentence(A, S, vp2s(items({phrase(vp_pd(D, bare_copula("是"), items({P}), E), F)}), R)),
        change_to_past_0(E, E2),
        change_to_past_0(A, A2),
        commit,
        Past == sentence(A2, S, vp2s(items({phrase(vp_pd(D, bare_copula("was"), items({P}), E2), F)}), R)),
    };
    // 他們被看見: they were seen; but 必須被看見 "must be seen" stays.
    rules.rule("a passive after a plural subject") = {
        Tree ==
            sentence(A,
                     S,
                     vp2s(items({phrase(passive_voice(auxiliary("是"), advs(L), V, adverbial(nil)), F)}), R)),
        is_plural(S),
        !modal_among(L, "", _),
        change_to_past_0(A, A2),
        to_past_list(L, L2),
        commit,
        Past ==
            sentence(
                A2,
                S,
                vp2s(items({phrase(passive_voice(auxiliary("were"), advs(L2), V, adverbial(nil)), F)}), R)),
    };
    // The pattern asks for an empty closing adverbial, and a modal among the adverbs also stops
    // the rule. Both cases go on to the general statement, where the phrase is handled without
    // regard to the subject.
    rules.rule("a passive") = {
        Tree ==
            sentence(A,
                     S,
                     vp2s(items({phrase(passive_voice(auxiliary("是"), advs(L), V, adverbial(nil)), F)}), R)),
        !modal_among(L, "", _),
        change_to_past_0(A, A2),
        to_past_list(L, L2),
        commit,
        Past ==
            sentence(
                A2,
                S,
                vp2s(items({phrase(passive_voice(auxiliary("was"), advs(L2), V, adverbial(nil)), F)}), R)),
    };
    // The commit stands before the conversions here, so if a part cannot be converted the whole
    // sentence fails instead of trying another rule.
    rules.rule("any other statement") = {
        Tree == sentence(A, S, G),
        commit,
        change_to_past_0(A, A2),
        change_to_past_0(G, G2),
        Past == sentence(A2, S, G2),
    };
    // No test of number is made for a question. A copula in it goes through the verb-group rules,
    // which write "were" for 是.
    rules.rule("a question") = {
        Tree == sentence4(conjunction(Q), B, S, G),
        commit,
        change_to_past_0(B, B2),
        change_to_past_0(G, G2),
        Past == sentence4(conjunction(Q), B2, S, G2),
    };
    // could and would are past already: the verb group stays as it is.
    rules.rule("a group that begins with a past modal") = {
        Tree == vp2s(cons(phrase(vp1(D, W, O, E), F), T), R),
        W == verbs(cons<SyntList>(auxiliary(M), _), _),
        member(M, {"could", "would"}),
        commit,
        change_to_past_0(E, E2),
        past_vp_list(T, T2),
        Past == vp2s(cons(phrase(vp1(D, W, O, E2), F), T2), R),
    };
    // A phrase that cannot be put into the past stays in the list as it was, so one such phrase
    // does not spoil the group.
    rules.rule("a verb-phrase group") = {
        Tree == vp2s(L, R), past_vp_list(L, L2), commit, Past == vp2s(L2, R)};
    // The verb group W stays, because the governing verb already carries the tense: "made him go",
    // not "made him went". Only the adverbial is converted.
    rules.rule("a complex object with a transitive phrase") = {
        Tree == complex_object(phrase(vp1(D, W, O, E), F)),
        change_to_past_0(E, E2),
        commit,
        Past == complex_object(phrase(vp1(D, W, O, E2), F)),
    };
    rules.rule("any other complex object") = {Tree == complex_object(_), Past == Tree};
}

// Helpers for the conversion above: two list walks that keep length and order, and the test of the
// subject's number.
void add_lists() {
    {
        // Changes only adverbial clauses that contain a verb phrase; other items are copied. The
        // commit comes after the verb phrase is converted, so a clause that resists is copied
        // whole.
        Rules<to_past_list> rules;
        auto [Items, Past] = rules.arguments();
        TextVar K, P, R;
        SyntVar Y, Z, M, Q, Q2, X;
        SyntListVar L, L2, T, T2;
        rules.rule("the end") = {Items == nil, Past == nil};
        rules.rule("a clause with a verb-phrase group") = {
            Items == cons(adv(adv_clause(conjunction(K), Y, Z, vp2s(L, R), preposition(P)), M), T),
            past_vp_list(L, L2),
            commit,
            to_past_list(T, T2),
            Past == cons(adv(adv_clause(conjunction(K), Y, Z, vp2s(L2, R), preposition(P)), M), T2),
        };
        // Q matches a tree of whatever kind, but past_vp accepts only a phrase, so other clauses
        // drop through to the copying rule.
        rules.rule("a clause with one verb phrase") = {
            Items == cons(adv(adv_clause(conjunction(K), Y, Z, Q, preposition(P)), M), T),
            past_vp(Q, Q2),
            commit,
            to_past_list(T, T2),
            Past == cons(adv(adv_clause(conjunction(K), Y, Z, Q2, preposition(P)), M), T2),
        };
        rules.rule("any other item") = {Items == cons(X, T), to_past_list(T, T2), Past == cons(X, T2)};
    }
    {
        // Items are tried one at a time, and the commit after past_vp keeps a converted phrase
        // from also being offered unchanged.
        Rules<past_vp_list> rules;
        auto [Items, Past] = rules.arguments();
        SyntVar X, X2;
        SyntListVar T, T2;
        rules.rule("the end") = {Items == nil, Past == nil};
        rules.rule("a verb phrase") = {
            Items == cons(X, T),
            past_vp(X, X2),
            commit,
            past_vp_list(T, T2),
            Past == cons(X2, T2),
        };
        rules.rule("any other item") = {Items == cons(X, T), past_vp_list(T, T2), Past == cons(X, T2)};
    }
    {
        // Decides between "were" and "was". A subject that fails both tests is treated as
        // singular, including one whose noun cannot be found.
        Rules<is_plural> rules;
        auto [Subject] = rules.arguments();
        TextVar N;
        // The open tail lets the pattern match two noun phrases or more; their own number does not
        // matter.
        rules.rule("two or more noun phrases") = {Subject == np2s(list<SyntList>({_, _}, _), _), commit};
        // The letter j is the one by which the adjective rules turn "this" into "these", so
        // determiner and verb rest on the same mark.
        rules.rule("a noun that is plural in itself") = {
            get_noun_0("subject", Subject, N),
            has_noun_letter(N, 'j'),
            commit,
        };
    }
}

// The phrase shapes share one plan: convert the verb group, convert the adverbial or complement,
// and rebuild the rest. The rules for modal adverbs must come first, or the general rules would
// inflect a verb that has to stay in its root form. For transitive phrases the special objects
// stand before the general rule.
void add_past_vp() {
    Rules<past_vp> rules;
    auto [Phrase, Past] = rules.arguments();
    SyntVar D, E, E2, F, O, I, Y, Y2, Z, Q, Q2, U, C, C2, Predicative, ObjRole;
    SyntListVar L, L2, T, T2;
    TextVar H, A, M, N, V, P, K, Noun, W;
    StrlistVar Words;
    // Only these two modals change through the table. With another, such as "may", the lookup
    // fails and the verb-group rules keep the auxiliary as it is.
    constexpr WordPair past_modals[] = {{"can", "could"}, {"will", "would"}};

    // 他昨天必須再去: must again go, never must again went. After an adverb whose English is a
    // modal the verb group stays as it is, and the rest goes into the past.
    rules.rule("an intransitive phrase after a modal adverb") = {
        Phrase == phrase(vp0(advs(L), Y, E), F),
        Y == verbs(_, H),
        modal_among(L, H, _),
        change_to_past_0(E, E2),
        commit,
        Past == phrase(vp0(advs(L), Y, E2), F),
    };
    // H, the text of the verb group, goes into the modal test together with the adverbs. If no
    // modal is found the rule fails and the ordinary rules below inflect the verb.
    rules.rule("a transitive phrase after a modal adverb") = {
        Phrase == phrase(vp1(advs(L), Y, O, E), F),
        Y == verbs(_, H),
        modal_among(L, H, _),
        change_to_past_0(E, E2),
        commit,
        Past == phrase(vp1(advs(L), Y, O, E2), F),
    };
    rules.rule("a two-object phrase after a modal adverb") = {
        Phrase == phrase(vp2(advs(L), Y, I, O, E), F),
        Y == verbs(_, H),
        modal_among(L, H, _),
        change_to_past_0(E, E2),
        commit,
        Past == phrase(vp2(advs(L), Y, I, O, E2), F),
    };
    // The phrase is returned whole, so here the closing adverbial is not converted either.
    rules.rule("a copular phrase after a modal adverb") = {
        Phrase == phrase(vp_pd(advs(L), Y, _, _), _),
        Y == verbs(_, H),
        modal_among(L, H, _),
        commit,
        Past == Phrase,
    };
    // A causative has a complement where the others have an adverbial, so C is what goes into the
    // past.
    rules.rule("a causative phrase after a modal adverb") = {
        Phrase == phrase(vp_oc(advs(L), Y, O, C), F),
        Y == verbs(_, H),
        modal_among(L, H, _),
        change_to_past_0(C, C2),
        commit,
        Past == phrase(vp_oc(advs(L), Y, O, C2), F),
    };
    // The leaves receive the English past while H keeps the original text of the group, so a later
    // step can still recognise the verb by it.
    rules.rule("an intransitive phrase") = {
        Phrase == phrase(vp0(D, verbs(L, H), E), F),
        past_verbs_list(L, L2),
        change_to_past_0(E, E2),
        commit,
        Past == phrase(vp0(D, verbs(L2, H), E2), F),
    };
    // 能 as can: could.
    rules.rule("a modal of a transitive phrase") = {
        Phrase == phrase(vp1(D, verbs(cons(auxiliary(A), T), H), O, E), F),
        once({is_auxiliary(A, M), member_pair(M, N, pair_table(past_modals))}),
        change_to_past_0(E, E2),
        Past == phrase(vp1(D, verbs(cons(auxiliary(N), T), H), O, E2), F),
    };
    // Only a meaning with empty letter fields and a list that names the object is accepted, and
    // once holds to the first. The past form replaces the group's text as well as its first verb,
    // so the choice made here is not made again from the Chinese verb. It must precede the general
    // rule, which does not look at the object.
    rules.rule("the meaning that names the object") = {
        Phrase == phrase(vp1(D, verbs(cons(verb(V), T), _), O, E), F),
        get_noun_0("object", O, Noun),
        once({vt_property(V, M, "", "", "", "", Words), Words != nil, member(Noun, Words)}),
        get_past_tense_0("", V, M, P),
        past_j_verbs(T, T2),
        change_to_past_0(E, E2),
        Past == phrase(vp1(D, verbs(cons(verb(P), T2), P), O, E2), F),
    };
    // The verbs go through past_j_verbs, which prefers the meaning meant to stand before an
    // infinitive. The pattern requires exactly one object, the infinitive itself, which is left
    // unconverted.
    rules.rule("an infinitive object") = {
        Phrase == phrase(vp1(D, verbs(cons(verb(V), T), H), O, E), F),
        O == np2s(items({infinitive(_, _)}), _),
        past_j_verbs(cons(verb(V), T), L2),
        change_to_past_0(E, E2),
        Past == phrase(vp1(D, verbs(L2, H), O, E2), F),
    };
    // After 希望 the hoped-for stays in the present.
    rules.rule("an object clause") = {
        Phrase == phrase(vp1(D,
                             verbs(L, H),
                             np2s(items({phrase(sub_clause(conjunction(K), Y, Z, Q, U), function("object"))}),
                                  ObjRole),
                             E),
                         F),
        H != "希望",
        past_verbs_list(L, L2),
        change_to_past_0(Q, Q2),
        change_to_past_0(Y, Y2),
        change_to_past_0(E, E2),
        commit,
        Past == phrase(vp1(D,
                           verbs(L2, H),
                           np2s(items({phrase(sub_clause(conjunction(K), Y2, Z, Q2, U), function("object"))}),
                                ObjRole),
                           E2),
                       F),
    };
    // The general case, after the modals and the special objects. The object is copied as it
    // stands, without a look inside it.
    rules.rule("a transitive phrase") = {
        Phrase == phrase(vp1(D, verbs(L, H), O, E), F),
        past_verbs_list(L, L2),
        change_to_past_0(E, E2),
        Past == phrase(vp1(D, verbs(L2, H), O, E2), F),
    };
    rules.rule("a two-object phrase") = {
        Phrase == phrase(vp2(D, verbs(L, H), I, O, E), F),
        past_verbs_list(L, L2),
        change_to_past_0(E, E2),
        Past == phrase(vp2(D, verbs(L2, H), I, O, E2), F),
    };
    // The first converted item must be a verb, whose English also becomes the text of the group: 是
    // gives "were" in both places. A group that begins with an auxiliary fails here, and
    // past_vp_list then keeps the phrase unchanged. The adverbial E is copied.
    rules.rule("a copular phrase") = {
        Phrase == phrase(vp_pd(D, verbs(L, _), items({Predicative}), E), F),
        past_verbs_list(L, L2),
        L2 == cons<SyntList>(verb(W), _),
        commit,
        Past == phrase(vp_pd(D, verbs(L2, W), items({Predicative}), E), F),
    };
    // The complement is converted by the complex-object rules, which leave its verb in the root
    // form.
    rules.rule("a causative phrase") = {
        Phrase == phrase(vp_oc(D, verbs(L, H), O, C), F),
        past_verbs_list(L, L2),
        change_to_past_0(C, C2),
        Past == phrase(vp_oc(D, verbs(L2, H), O, C2), F),
    };
}

// Three walks over lists: the ordinary verb group, the group before an infinitive, and the
// top-level list of sentences.
void add_verb_groups() {
    {
        // An auxiliary ends the walk, since it carries the tense and the verbs behind it must stay
        // as they are. Without an auxiliary the walk goes on and puts the later verbs into the
        // past too.
        Rules<past_verbs_list> rules;
        auto [Items, Past] = rules.arguments();
        SyntVar X;
        SyntListVar T, T2;
        TextVar V, M, P, A;
        rules.rule("the end") = {Items == nil, commit, Past == nil};
        // 是 becomes were; the meaning choice writes was after a singular subject.
        rules.rule("是") = {
            Items == cons(verb("是"), T), commit, past_verbs_list(T, T2), Past == cons(verb("were"), T2)};
        // 吃了: had eaten.
        rules.rule("a verb and 了 at the end") = {
            Items == items({verb(V), adverb("了")}),
            commit,
            Past == items({auxiliary("had"), advs(nil), verb(V), adverb("了")}),
        };
        // 必須 去: must go, as after a modal auxiliary.
        rules.rule("a modal adverb") = {
            Items == cons(adverb(V), _), modal_among(items({adverb(V)}), "", _), commit, Past == Items};
        // The noun is passed as empty, so the object plays no part in the choice. The commit
        // precedes the inflection: if no past can be made, the list fails rather than keep the
        // present.
        rules.rule("a verb") = {
            Items == cons(verb(V), T),
            is_verb(V, M),
            commit,
            get_past_tense_0("", V, M, P),
            past_verbs_list(T, T2),
            Past == cons(verb(P), T2),
        };
        // The verb behind it stays unconverted, since "had" needs a participle and not a past
        // tense.
        rules.rule("已 as had") = {
            Items == cons(auxiliary(A), T),
            member(A, {"已", "已經"}),
            commit,
            Past == cons(auxiliary("had"), T),
        };
        rules.rule("沒有 as hadn't") = {
            Items == cons(auxiliary(A), T),
            member(A, {"沒有", "沒"}),
            commit,
            Past == cons(auxiliary("hadn't"), T),
        };
        // "didn't" takes the tense: 不 去 becomes "didn't" with 去 left alone, not "didn't went".
        rules.rule("不 as didn't") = {
            Items == cons(auxiliary("不"), T), commit, Past == cons(auxiliary("didn't"), T)};
        // The auxiliary is replaced by two English words in one leaf, and the verb behind it is
        // not touched.
        rules.rule("正在 as had been") = {
            Items == cons(auxiliary(A), T),
            member(A, {"正在", "正"}),
            commit,
            Past == cons(auxiliary("had been"), T),
        };
        // 能去: could go or can go, never can went: the verb after a modal keeps its root form.
        rules.rule("a modal or any other auxiliary") = {
            Items == cons(auxiliary(_), _), commit, Past == Items};
        // Items that are neither verb nor auxiliary, such as an adverb that is no modal, are
        // copied, and the walk goes on to the verb behind them.
        rules.rule("any other item") = {
            Items == cons(X, T), commit, past_verbs_list(T, T2), Past == cons(X, T2)};
    }
    {
        // Unlike past_verbs_list this walk has no rules for auxiliaries: it copies them and still
        // converts the verbs that follow.
        Rules<past_j_verbs> rules;
        auto [Items, Past] = rules.arguments();
        SyntVar X;
        SyntListVar T, T2;
        TextVar V, M, P;
        rules.rule("the end") = {Items == nil, commit, Past == nil};
        // The meaning must be marked j and have its other fields empty. A verb without such an
        // entry takes its plain meaning in the next rule.
        rules.rule("the meaning before an infinitive") = {
            Items == cons(verb(V), T),
            vt_property(V, M, "j", "", "", "", nil),
            commit,
            get_past_tense_0("", V, M, P),
            past_j_verbs(T, T2),
            Past == cons(verb(P), T2),
        };
        rules.rule("a verb") = {
            Items == cons(verb(V), T),
            is_verb(V, M),
            commit,
            get_past_tense_0("", V, M, P),
            past_j_verbs(T, T2),
            Past == cons(verb(P), T2),
        };
        rules.rule("any other item") = {
            Items == cons(X, T), commit, past_j_verbs(T, T2), Past == cons(X, T2)};
    }
    {
        // Converts a whole run of sentences, keeping conjunctions and punctuation in place. This
        // is the entry that joins the statement, adverbial and list conversions.
        Rules<past_sentences> rules;
        auto [Items, Past] = rules.arguments();
        SyntVar X, X2;
        SyntListVar T, T2, L, L2;
        TextVar K;
        rules.rule("the end") = {Items == nil, commit, Past == nil};
        rules.rule("a conjunction") = {
            Items == cons(conjunction(K), T),
            commit,
            past_sentences(T, T2),
            Past == cons(conjunction(K), T2),
        };
        rules.rule("a comma") = {
            Items == cons(comma(","), T), commit, past_sentences(T, T2), Past == cons(comma(","), T2)};
        // The commit waits for the conversion, so a statement that cannot be converted is copied
        // by the last rule. A four-part question does not match this pattern and is copied there
        // too.
        rules.rule("a statement") = {
            Items == cons(X, T),
            X == sentence(_, _, _),
            change_to_past_0(X, X2),
            commit,
            past_sentences(T, T2),
            Past == cons(X2, T2),
        };
        // The list may itself contain phrase lists; the call on L goes down as deep as they are
        // nested.
        rules.rule("a phrase list") = {
            Items == cons(phrase_list(L), T),
            commit,
            past_sentences(L, L2),
            past_sentences(T, T2),
            Past == cons(phrase_list(L2), T2),
        };
        // This leaf is finished English that the verb rules do not reach, so its "is" is changed
        // by matching the whole text.
        rules.rule("the last time") = {
            Items == cons(eng("it is the last time that"), T),
            commit,
            past_sentences(T, T2),
            Past == cons(eng("it was the last time that"), T2),
        };
        // The list inside is converted directly, as change_to_past_0 does for the adverbial of a
        // sentence.
        rules.rule("an adverbial") = {
            Items == cons(adverbial(L), T),
            commit,
            to_past_list(L, L2),
            past_sentences(T, T2),
            Past == cons(adverbial(L2), T2),
        };
        rules.rule("any other item") = {
            Items == cons(X, T), commit, past_sentences(T, T2), Past == cons(X, T2)};
    }
}

}  // namespace

// The four sets call one another, so a change in one shows in the others: past_vp uses
// change_to_past_0 for adverbials, and that uses past_vp_list for verb phrases.
void define_past_conversion() {
    add_change_to_past();
    add_lists();
    add_past_vp();
    add_verb_groups();
}

}  // namespace talmo::generation::bCET0
