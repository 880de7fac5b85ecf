// Support rules of object clauses: the adverbial that may open one, a second clause joined to it,
// the rules that close it (他 說 , 這 使 我 很 高興 "that this makes me glad"), commas and small
// trims; the complement after a disposal verb; whether words can stand as a predicate.
#include "parser/verb_phrase_support/verb_phrase_support.h"

namespace talmo::parser::bCEP0 {
namespace {

// Wraps one item as a whole adverbial that modifies "Verb". The rules that need a further entry,
// such as a comma and an adverb, or no entry at all, build the adverbial themselves.
Term<Synt> attached(const Term<Synt>& item) { return adverbial({adv(item, modify("Verb"))}); }

// Reads an optional opening adverbial from Words and leaves what follows it in Rest. No rule
// commits, so if the caller cannot use one reading the next rule still gets its turn; once only
// fixes the first solution of the search inside a rule. Verb matters to the first rule alone,
// which asks for a verb of saying. In 從 這 一點 來看 the search splits T into Before, 這 一點, and After,
// the words behind 來看, and Before must be used up completely by the noun phrase.
void add_cls_advh() {
    Rules<cls_advh> rules;
    auto [Adverbial, Verb, Words, Rest] = rules.arguments();
    TextVar W, SH, V, P, D;
    SenlistVar T, R1, R2, R3, R4, Before, After;
    SyntVar NP, S, Verbs, VP, AP;
    SyntListVar As, Dropped;

    // 從 這 一點 來看: "according to this point".
    rules.rule("從 ... 來看") = {
        Words == cons(single(W), T),
        member_0(W, {"從", "由"}),
        member_0(Verb, {"表示", "指出", "說"}),
        is_preposition("來看", _),
        once({
            searchkeystr1_0(T, "來看", Before, After),
            phrase_nps_0(NP, _, "Preposition Object", Before, nil),
        }),
        get_comma_0(After, Rest),
        Adverbial == attached(prep_item("according to", NP)),
    };
    // SH is filled while the subject is read and then handed to the verb phrase, so the subject
    // has to come first. The conjunction that opens the clause and the preposition P that closes
    // it both end up in the one adv_clause.
    rules.rule("a conjunction clause") = {
        Words == cons(single(W), T),
        has_letter("conjunction", W, 'e'),
        once({
            simple_nps_0(S, SH, "subject", T, R1),
            get_verbs0_0(Verbs, V, R1, R2),
            get_VP_rest1_0(VP, advs(nil), Verbs, V, SH, "adv_predicator", R2, R3),
            preposition0_0("suf", P, R3, R4),
        }),
        get_comma_0(R4, Rest),
        Adverbial == attached(adv_clause(conjunction(W), adverbial(nil), S, VP, preposition(P))),
    };
    // No subject is read here: an empty np2s takes its place in the tree and "" is passed as the
    // subject's text. The adverb D behind the comma belongs to the main clause but is consumed
    // too, so it has to be kept as the third entry of the adverbial or it would be lost.
    rules.rule("儘管 and a verb phrase") = {
        Words == cons(single(W), T),
        member_0(W, {"儘管", "即使", "即便"}),
        once({
            get_adverbs0_0(As, T, R1),
            get_verbs0_0(Verbs, V, R1, R2),
            get_VP_rest1_0(VP, advs(As), Verbs, V, "", "predicator", R2, R3),
            get_comma_0(R3, R4),
            get_adverb_0(D, R4, Rest),
        }),
        Adverbial == adverbial({adv(adv_clause(conjunction(W),
                                               adverbial(nil),
                                               np2s(nil, function("cls_subject")),
                                               VP,
                                               preposition("")),
                                    modify("Verb")),
                                comma(","),
                                adverb(D)}),
    };
    // 回首 is itself the verb, so its verb group is built directly from W and the conjunction stays
    // "". Testing the word after it first spares the reading of a verb phrase when no noun or
    // adjective follows.
    rules.rule("回首 and a verb phrase") = {
        Words == cons(single(W), T),
        member_0(W, {"回首", "回顧"}),
        once({
            noun_or_adj_0(T),
            get_VP_rest1_0(VP, advs(nil), plain_verb_group(W), W, "", "predicator", T, R1),
            get_comma_0(R1, Rest),
        }),
        Adverbial ==
            attached(adv_clause(
                conjunction(""), adverbial(nil), np2s(nil, function("cls_subject")), VP, preposition(""))),
    };
    // Words followed by 的 or 之 modify a noun further on, so they must not be taken as an adverbial
    // of the clause. The test is made on Rest, after the comma has been dealt with.
    rules.rule("an adverbial phrase") = {
        once({
            ph_adv_phrase_0(AP, Words, R1),
            get_comma_0(R1, Rest),
        }),
        !begins(Rest, {"的"}, _),
        !begins(Rest, {"之"}, _),
        Adverbial == attached(AP),
    };
    // 拋開 成本 不說: "leaving the cost aside". The adverbs before 拋開 are dropped, so a negation
    // among them keeps the rule from applying.
    rules.rule("拋開 ... 不說") = {
        once({
            member1_2(V, {"拋下", "拋開"}),
            is_verb(V, _),
            is_auxiliary("不", _),
            is_verb("說", _),
            get_adverbs0_0(Dropped, Words, R1),
            !member_1(adverb("不"), Dropped),
            !member_1(adverb("沒有"), Dropped),
            !member_1(adverb("未"), Dropped),
            R1 == cons(single(V), _),
            searchkeystr1_0(R1, "不說", Before, After),
            ph_vp_0(VP, _, "", "predicator", Before, nil),
        }),
        get_comma_0(After, Rest),
        Adverbial ==
            attached(adv_clause(present_participle(V), adverbial(nil), no_subject(), VP, preposition(""))),
    };
    // A word that is also an adjective is left alone here, since it may be the start of a
    // predicate or of a noun phrase. Only adverbs marked 'b' qualify.
    rules.rule("an adverb") = {
        adverb_0(D, Words, R1),
        !is_adjective(D, _),
        has_letter("adverb", D, 'b'),
        get_comma_0(R1, Rest),
        Adverbial == attached(adverb(D)),
    };
    // Has no test, so cls_advh succeeds even when no adverbial is there. It has to stay last, or
    // the empty reading would be offered before the ones that use words.
    rules.rule("nothing") = {Adverbial == adverbial(nil), Rest == Words};
}

// ph_clause_c gets a Clause that is already built, together with the words after it, and wraps it
// as Object, with a second clause joined on where one can be read up to a phrase end.
void add_clause_joins() {
    {
        Rules<ph_clause_c> rules;
        auto [Object, Clause, Verb, Role, Words, Rest] = rules.arguments();
        TextVar SH, W, K;
        SenlistVar T, R1, R2;
        SyntVar S, C;

        // The joined clause always gets the function "object", whatever Role is; Role goes to the
        // first clause and to the whole.
        auto object_of = [&](const Term<Synt>& subject, const Term<Synt>& clause) {
            return phrase(sub_clause(conjunction(""), adverbial(nil), subject, clause, preposition("")),
                          function("object"));
        };
        // The text has only a comma between the clauses, so an "and" is added to the tree: A , B
        // becomes A , and B. The subject is read in a once of its own, so if no verb phrase
        // follows it no other reading of the subject is tried.
        rules.rule("comma and a second clause after 說") = {
            Words == cons(single(","), T),
            once({
                member_0(Verb, {"表示", "指出", "說"}),
                noun_or_adj_0(T),
                phrase_nps_0(S, SH, "cls_subject", T, R1),
            }),
            once({ph_vp_0(C, _, SH, "predicator", R1, Rest)}),
            clause_c_cons(SH, C),
            phrase_end_0(Rest),
            Object == np2s({phrase(Clause, function(Role)), comma(","), conjunction("and"), object_of(S, C)},
                           function(Role)),
        };
        // W is kept as the conjunction, so nothing is added. Subject and verb phrase share one
        // once, so here a failed verb phrase can still lead to another reading of the subject.
        rules.rule("和 and a second clause") = {
            Words == cons(single(W), T),
            member_0(W, {"和", "與", "及", "以及", "或", "或者"}),
            once({
                phrase_nps_0(S, SH, "cls_subject", T, R1),
                ph_vp_0(C, _, SH, "predicator", R1, Rest),
            }),
            phrase_end_0(Rest),
            Object == np2s({phrase(Clause, function(Role)), conjunction(W), object_of(S, C)}, function(Role)),
        };
        // The clause after 而不是 has no subject of its own, and K is the conjunction that
        // clause_conj_0 reads in front of it. The functions are fixed to "object" and do not
        // follow Role.
        rules.rule("而不是 and a clause") = {
            once({
                get_comma_0(Words, R1),
                R1 == cons(single("而不是"), T),
                clause_conj_0(K, T, R2),
                simple_vp_0(C, _, "", "predicator", R2, Rest),
                phrase_end_0(Rest),
            }),
            Object ==
                np2s({phrase(Clause, function("object")),
                      comma(","),
                      conjunction("而不是"),
                      phrase(sub_clause(conjunction(K), adverbial(nil), no_subject(), C, preposition("")),
                             function("object"))},
                     function("object")),
        };
        // Keeps the np2s around a single clause, so callers get the same shape with or without a
        // second one. Nothing is consumed: a comma that joined nothing is still in Rest.
        rules.rule("the clause alone") = {
            Rest == Words,
            Object == np2s({phrase(Clause, function(Role))}, function(Role)),
        };
    }
    {
        // Head must be known before this is asked, because == also binds: an unbound Head would
        // become 這 and be refused.
        Rules<clause_c_cons> rules;
        auto [Head, VP] = rules.arguments();
        // refuse ends the question here; a plain failure would fall through to the next rule,
        // which accepts everything.
        rules.rule("這") = {Head == "這", refuse()};
        rules.rule("any other") = {};
    }
}

// Both sets close a clause whose verb phrase has been read, looking at the words behind it.
// form_clause has a subject and an adverbial to place; form_clause0 has only the verb phrase.
void add_clause_closing() {
    {
        Rules<form_clause> rules;
        auto [Result, Adverbial, Subject, VerbPhrase, Words, Rest] = rules.arguments();
        TextVar V;
        SyntVar Verbs, VP;
        SenlistVar R1;

        // The phrase end is only looked at, not consumed. The commit keeps the rules below from
        // offering another reading.
        rules.rule("at a phrase end") = {
            Rest == Words,
            phrase_end_0(Words),
            commit,
            Result == sub_clause(conjunction(""), Adverbial, Subject, VerbPhrase, preposition("")),
        };
        // 他 來 使 我 很 高興: "that he came, that makes me glad".
        rules.rule("the subject of a verb of causing") = {
            get_verbs0_0(Verbs, V, Words, R1),
            replaced_by_dic_0("verb", V, 'd', {"使", "有", "具有", "令", "讓"}),
            get_VP_rest1_0(VP, advs(nil), Verbs, V, "", "predicator", R1, Rest),
            phrase_end_0(Rest),
            commit,
            Result ==
                phrase_list({eng("that"),
                             sentence(adverbial(nil), word_np("it", "subject"), vp2s({VP}, "predicator")),
                             eng("that"),
                             sentence(Adverbial, Subject, VerbPhrase)}),
        };
        // Leaves the second verb phrase in Rest for the caller. It comes after the rule for verbs
        // of causing, so that 使 我 很 高興 is first tried as a predicate about the whole clause.
        rules.rule("before a verb phrase") = {
            Rest == Words,
            vp_begin(Words),
            commit,
            Result == sub_clause(conjunction(""), Adverbial, Subject, VerbPhrase, preposition("")),
        };
    }
    {
        Rules<form_clause0> rules;
        auto [Clause, Phrase, Words, Rest] = rules.arguments();
        TextVar V;
        SyntVar Verbs, VP;
        SyntListVar As;
        SenlistVar R1, R2;

        // With no subject read, an empty one marked "cls_subject" fills its place in the tree.
        rules.rule("at a phrase end") = {
            Rest == Words,
            phrase_end_0(Words),
            commit,
            Clause == sub_clause(conjunction(""),
                                 adverbial(nil),
                                 np2s(nil, function("cls_subject")),
                                 Phrase,
                                 preposition("")),
        };
        // The phrase already read becomes a participle and the subject of the verb phrase that
        // follows, as in "reading books helps". Unlike form_clause, this takes any verb, and the
        // adverbs before it go into the new verb phrase.
        rules.rule("the subject of a second verb phrase") = {
            get_adverbs0_0(As, Words, R1),
            get_verbs0_0(Verbs, V, R1, R2),
            get_VP_rest1_0(VP, advs(As), Verbs, V, "", "predicator", R2, Rest),
            phrase_end_0(Rest),
            commit,
            Clause == sub_clause(conjunction(""),
                                 adverbial(nil),
                                 np2s({participle_np(Phrase, function("subject"))}, function("subject")),
                                 VP,
                                 preposition("")),
        };
    }
}

// The comma and auxiliary rules end by returning the words unchanged, so a caller can use them
// without testing first. liao_constraint and ph_verb_obj_cons are plain tests and can fail.
void add_commas_and_trims() {
    {
        Rules<get_cls_comma> rules;
        auto [Words, Rest] = rules.arguments();
        SenlistVar T;
        TextVar V;
        rules.rule("^") = {begins(Words, {"^"}, T), commit, Rest == T};
        // Without a commit, both readings stay open: , 使 我 gives 使 我 first and then, on a retry, ,
        // 使 我 with its comma.
        rules.rule("comma before 使") = {
            begins(Words, {","}, T),
            verb_0(V, T, _),
            member_0(V, {"使", "令", "讓"}),
            Rest == T,
        };
        rules.rule("no comma") = {Rest == Words};
    }
    {
        Rules<get_comma1> rules;
        auto [Words, Rest] = rules.arguments();
        // The commit makes this stricter than get_cls_comma: once a comma is dropped, no reading
        // that keeps it is offered.
        rules.rule("^ or ,") = {drops_first(Words, {"^", ","}, Rest), commit};
        rules.rule("no comma") = {Rest == Words};
    }
    {
        // 是 由 他 還是 由 你: the second alternative gets the 由 of the first.
        Rules<add_you> rules;
        auto [Word, Words, Result] = rules.arguments();
        // The commit prevents a doubled word: with 由 as Word, 由 你 stays as it is, while 你 becomes
        // 由 你.
        rules.rule("already there") = {Words == cons(single(Word), _), commit, Result == Words};
        rules.rule("put in front") = {Result == cons(single(Word), Words)};
    }
    {
        Rules<rid_cls_aux> rules;
        auto [Word, Words, Rest] = rules.arguments();
        // Without the commit, the last rule would give the same empty answer a second time.
        rules.rule("no words") = {Words == nil, commit, Rest == nil};
        // The auxiliary is thrown away, not returned, so the caller cannot tell from Rest alone
        // which word was there.
        rules.rule("an auxiliary after 如何") = {
            member_0(Word, {"如何", "怎樣"}),
            auxiliary_0(_, Words, Rest),
            commit,
        };
        rules.rule("nothing to drop") = {Rest == Words};
    }
    {
        // Passes when the words are at a phrase end, or one 了 away from it. It has no Rest, so the
        // 了 is still there for the caller to read.
        Rules<liao_constraint> rules;
        auto [Words] = rules.arguments();
        SenlistVar T;
        rules.rule("了 at the end") = {begins(Words, {"了"}, T), phrase_end_0(T), commit};
        rules.rule("the end") = {phrase_end_0(Words)};
    }
    {
        // The native code named below stands in for these rules, so a change to the refused pairs
        // has to be made there as well.
        Rules<ph_verb_obj_cons> rules;
        rules.stand_in(StandIn::replaces, "parser/recognisers/leading_words.native.cpp");
        auto [Verb, Object] = rules.arguments();
        // Verb and object are compared as a pair: 名列 with 機會 is refused, but 名列 with 證據 passes.
        rules.rule("名列 機會 and 插手 證據") = {
            member_2({Verb, Object}, {{"名列", "機會"}, {"插手", "證據"}}), refuse()};
        rules.rule("any other") = {};
    }
}

void add_ba_adverb() {
    {
        // Reads the complement after the verb of a disposal. For a verb marked 'I', 進來 is returned
        // as it stands, and the fact that it is an adverb meaning "in" is added, so that later
        // dictionary questions about it find an answer.
        Rules<get_ba_adverb> rules;
        auto [Adverb, Verb, Words, Rest] = rules.arguments();
        TextVar X, E;
        SenlistVar R1, T;
        // 把 書 拿 進來: "bring the book in".
        rules.rule("a direction complement") = {
            replaced_by_dic_0("verb", Verb, 'I', nil),
            handle_word_0(Adverb, Words, R1),
            member_0(Adverb, {"進去", "進來", "出去", "出來", "上去", "上來", "下去", "下來"}),
            rid_of_liao_0(R1, Rest),
            get_a_m(Adverb, E),
            add_first_new(is_adverb(Adverb, E)),
        };
        // 過 or 成 is consumed but not reported: 過 了 gives just 了.
        rules.rule("過 or 成 and 了") = {
            Words == plain_words({X, "了"}, T),
            member_0(X, {"過", "成"}),
            commit,
            Adverb == "了",
            Rest == T,
        };
        // A leading 了 is the complement and nothing else: 把 書 賣 了 has no reading without it.
        rules.rule("了") = {begins(Words, {"了"}, T), commit, Adverb == "了", Rest == T};
        // Not committed, so the reading with no complement, which leaves 一 空 in Rest, can still
        // follow.
        rules.rule("一 空") = {begins(Words, {"一", "空"}, T), Adverb == "out", Rest == T};
        // "" is the form in which a verb group carries no adverb, so callers can put the result
        // into the group unchecked.
        rules.rule("none") = {Adverb == "", Rest == Words};
    }
    {
        // Fails for a word it does not list, and the direction rule of get_ba_adverb then fails
        // with it. A complement added to that rule's list therefore needs a particle here too.
        Rules<get_a_m> rules;
        auto [Word, Particle] = rules.arguments();
        rules.rule("in") = {member_0(Word, {"進去", "進來"}), commit, Particle == "in"};
        rules.rule("out") = {member_0(Word, {"出去", "出來"}), commit, Particle == "out"};
        rules.rule("on") = {member_0(Word, {"上", "上去", "上來"}), commit, Particle == "on"};
        rules.rule("down") = {member_0(Word, {"下去", "下來"}), commit, Particle == "down"};
    }
}

// Tests whether the words can begin or form a predicate; it builds nothing and consumes nothing.
// Each rule commits, so the test succeeds at most once. The patterns run parallel to the adjective
// and 在 rules of ph_vp_c, so a change to one set should be weighed against the other.
void add_aux_verb_ba() {
    Rules<aux_verb_ba> rules;
    auto [Words] = rules.arguments();
    TextVar N, J, X, A, M;
    SenlistVar T;

    // Builds the condition for the rules to run; nothing is looked up here. ph_vp_c bars adverbs
    // marked 'K' before an adjective in the same way.
    auto plain_adverb = [](const Term<Text>& word) {
        return all({is_adverb(word, _), !has_letter("adverb", word, 'K')});
    };
    // A letter counts per word class: 'b' rules an adjective out here, while cls_advh demands 'b'
    // of an adverb.
    auto plain_adjective = [](const Term<Text>& word) {
        return all({is_adjective(word, _), !has_letter("adjective", word, 'b')});
    };

    rules.rule("把") = {begins(Words, {"把"}, _), commit};
    rules.rule("an auxiliary or a verb") = {aux_or_verb_0(Words), commit};
    // Covers 個子 高, which ph_vp_c builds with 有. The letters of the adjective are not tested in
    // this rule.
    rules.rule("a noun and an adjective at the end") = {
        Words == plain_words({N, J}, T),
        phrase_end_0(T),
        is_noun(N, _),
        is_adjective(J, _),
        commit,
    };
    rules.rule("在 外面") = {
        Words == plain_words({"在", X}, T),
        phrase_end0_0(T),
        member_0(X, {"外面", "裡面"}),
        commit,
    };
    // What follows the verb is not looked at, so 在 看 書 passes on its first two words.
    rules.rule("在 and a verb") = {Words == plain_words({"在", X}, _), is_verb(X, _), commit};
    rules.rule("an adverb, 地 and an adjective") = {
        Words == plain_words({A, M, J}, T),
        member_0(M, {"地", "的", "之"}),
        once({plain_adverb(A)}),
        once({plain_adjective(J)}),
        phrase_end0_0(T),
        commit,
    };
    // Using A twice demands the same word in both places: 非常 非常 好 fits, two different adverbs do
    // not.
    rules.rule("a doubled adverb and an adjective") = {
        Words == plain_words({A, A, J}, T),
        once({plain_adverb(A)}),
        once({plain_adjective(J)}),
        phrase_end_0(T),
        commit,
    };
    rules.rule("an adverb and an adjective") = {
        Words == plain_words({A, J}, T),
        once({plain_adverb(A)}),
        once({plain_adjective(J)}),
        phrase_end_0(T),
        commit,
    };
    // The phrase end matters here: without it, an adjective in front of a noun, as in 好 書, would
    // pass as a predicate.
    rules.rule("an adjective") = {
        Words == cons(single(J), T),
        once({plain_adjective(J)}),
        phrase_end_0(T),
        commit,
    };
}

}  // namespace

// Each set of rules is filled within a single one of these functions, so the order of the calls
// does not affect the order in which rules are tried; the order inside each function does.
void define_clause_support() {
    add_cls_advh();
    add_clause_joins();
    add_clause_closing();
    add_commas_and_trims();
    add_ba_adverb();
    add_aux_verb_ba();
}

}  // namespace talmo::parser::bCEP0
