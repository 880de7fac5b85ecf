// Objects: a noun-phrase list or a verb phrase used as a noun, the second object of 告訴, 問,
// 通知 and 提醒 (問 他 能不能 來 "ask whether he can come"), and the small tests of where an
// object, an infinitive or a further adjective begins.
#include "parser/verb_phrase_support/verb_phrase_support.h"

namespace talmo::parser::bCEP0 {
namespace {

// The braces give each group its own rules, Words and Rest, so the four can share names without
// sharing variables.
void add_participle_objects() {
    {
        Rules<nps_or_participle> rules;
        auto [Object, Head, Words, Rest] = rules.arguments();
        SyntVar VP;
        TextVar V;
        rules.rule("noun phrases") = {phrase_nps_0(Object, Head, "object", Words, Rest)};
        // Tried after the noun reading, and still open when that one succeeds, since neither
        // commits. Head becomes the fixed text participle_np, so a caller that tests Head sees
        // this mark and not a noun. The 所 test has to follow ph_vp_0, which is what finds V; a
        // verb that begins with 所 is turned down.
        rules.rule("a verb phrase as a noun") = {
            ph_vp_0(VP, V, "", "predicator", Words, Rest),
            Head == "participle_np",
            !text_join("所", _, V),
            Object == preposition_object(participle_np(VP, function("Preposition Object"))),
        };
    }
    {
        // A yes-or-no test that lists its exceptions first. refuse() makes the whole group fail at
        // once; without it, the empty last rule would accept the very cases named above it.
        Rules<participle_np_cons0> rules;
        auto [Verb, Words] = rules.arguments();
        SenlistVar T, After;
        rules.rule("參與 到") = {Verb == "參與", begins(Words, {"到"}, _), refuse()};
        // In 包括 具有 X 的 N, 具有 X describes the noun N, so the words are a noun phrase and not a verb
        // phrase used as a noun. If no 的 is found, or no noun or adjective follows it, this rule
        // simply does not apply and the last one accepts.
        rules.rule("包括 具有 ... 的 and a noun") = {
            Verb == "包括",
            begins(Words, {"具有"}, T),
            is_void("的", _),
            searchkeystr1_0(T, "的", _, After),
            noun_or_adj_0(After),
            refuse(),
        };
        rules.rule("any other") = {};
    }
    {
        Rules<rid_of_as> rules;
        auto [Words, Rest] = rules.arguments();
        // One word at most is dropped: 例如 X gives X, while 例如 像 X gives 像 X. The commit stops the
        // second rule from also offering the list with 例如 still in it.
        rules.rule("諸如, 例如, 如 or 像") = {drops_first(Words, {"諸如", "例如", "如", "像"}, Rest), commit};
        rules.rule("nothing to drop") = {Rest == Words};
    }
    {
        Rules<rid_of_fangm> rules;
        auto [Words, Rest] = rules.arguments();
        rules.rule("方面") = {begins(Words, {"方面"}, Rest), commit};
        rules.rule("nothing to drop") = {Rest == Words};
    }
}

// The indirect object as the subject of a clause.
Term<Synt> whether_object(const Term<Synt>& np, const Term<Synt>& clause) {
    // The noun phrase is wrapped afresh as a subject, so callers pass the bare phrase taken out of
    // IO, not IO itself, which is already wrapped with a function of its own.
    return np2s({phrase(sub_clause(conjunction("whether"),
                                   adverbial(nil),
                                   np2s({phrase(np, function("subject"))}, function("subject")),
                                   clause,
                                   preposition("")),
                        function("object"))},
                function("object"));
}

// Builds the verb phrase once the indirect object IO is known; no rule here reads IO from Words.
// Each rule wants the role "predicator" and there is no fallback, so another role, or words that
// fit nothing, makes the group fail. Only the last rule commits; the others leave later readings
// open.
void add_vp2_c() {
    Rules<vp2_c> rules;
    auto [Advs, Verbs, Verb, IO, VP, Role, Words, Rest] = rules.arguments();
    TextVar Q, K, M, V2, H, SH, X;
    SenlistVar T, R, W1, Before;
    SyntVar S, C, NP, Cl, DO, D, Inner;

    // Keeps IO and the direct object side by side, as in "tell him where the book is".
    auto double_object = [&](const Term<Synt>& direct, const Term<Synt>& adverbial_term) {
        return phrase(vp2(Advs, Verbs, IO, direct, adverbial_term), function("predicator"));
    };
    // IO is left out on purpose: in the whether-clauses it has become the subject of the clause,
    // and keeping it here too would name the person twice.
    auto single_object = [&](const Term<Synt>& object) {
        return phrase(vp1(Advs, Verbs, object, adverbial(nil)), function("predicator"));
    };

    // 告訴 他 書 在哪裡: "tell him where the book is".
    rules.rule("a where-clause") = {
        Role == "predicator",
        once({
            replaced_by_dic_0("verb", Verb, 'b', nil),
            replaced_by_dic_0("verb", Verb, 'k', nil),
            member1_2(Q, {"哪裡", "哪兒", "什麼地方"}),
            is_conj(Q, _),
            format_text(K, "%s%s", {"在", Q}),
            searchkeystr1_0(Words, K, Before, Rest),
            phrase_end_0(Rest),
            phrase_nps_0(S, _, "subject", Before, nil),
        }),
        VP == double_object(np2s({phrase(sub_clause(conjunction(Q),
                                                    adverbial(nil),
                                                    S,
                                                    phrase(vp0(advs(nil), copula_verbs(), adverbial(nil)),
                                                           function("predicator")),
                                                    preposition("")),
                                         function("direct object"))},
                                 function("direct object")),
                            adverbial(nil)),
    };
    // 問 他 能不能 來: the indirect object is the subject of a whether-clause.
    rules.rule("問 能不能") = {
        Role == "predicator",
        Verb == "問",
        Words == cons(single(M), T),
        member_0(M, {"能不能", "要不要", "會不會"}),
        once({
            IO == np2s({phrase(NP, _)}, _),
            NP == noun_phrase(_, noun(H)),
            verb_0(V2, T, R),
            get_VP_rest1_0(C,
                           advs(nil),
                           verbs({auxiliary(M), advs(nil), verb(V2), adverb("")}, V2),
                           V2,
                           H,
                           "predicator",
                           R,
                           Rest),
            phrase_end_0(Rest),
        }),
        VP == single_object(whether_object(NP, C)),
    };
    // All three words are dropped and T begins after them: 問 他 是 不 是 參加 reads 參加 with H, the noun
    // inside IO, as its subject.
    rules.rule("問 是 不 是") = {
        Role == "predicator",
        Verb == "問",
        Words == plain_words({"是", "不", "是"}, T),
        once({
            IO == np2s({phrase(NP, _)}, _),
            NP == noun_phrase(_, noun(H)),
            ph_vp_0(C, _, H, "predicator", T, Rest),
        }),
        VP == single_object(whether_object(NP, C)),
    };
    // Here the second 是 is the verb of the clause. In 問 他 是 不 是 學生, T is 是 學生, giving "ask whether
    // he is a student"; the rule above would be left with 學生 and no verb.
    rules.rule("問 是 不 是, the last 是 kept") = {
        Role == "predicator",
        Verb == "問",
        Words == plain_words({"是", "不"}, T),
        T == cons(single("是"), _),
        once({
            IO == np2s({phrase(NP, _)}, _),
            NP == noun_phrase(_, noun(H)),
            ph_vp_0(C, _, H, "predicator", T, Rest),
        }),
        VP == single_object(whether_object(NP, C)),
    };
    // get_vp2_comma drops one leading comma, or fails and so rejects the rule when a linking
    // conjunction comes first. phrase_end_0 belongs inside once: there a clause that stops too
    // early is passed over for another reading, whereas outside it the first clause found would be
    // final.
    rules.rule("an object clause") = {
        Role == "predicator",
        member_0(Verb, {"告訴", "問", "提醒"}),
        once({
            get_vp2_comma(Words, W1),
            ph_clause_0(Cl, "direct object", Verb, W1, Rest),
            phrase_end_0(Rest),
        }),
        VP == double_object(np2s({phrase(Cl, function("direct object"))}, function("direct object")),
                            adverbial(nil)),
    };
    // 通知 他 參加: "notify him to take part".
    rules.rule("an infinitive") = {
        Role == "predicator",
        member_0(Verb, {"通知", "提醒"}),
        once({ph_vp_0(C, _, "", "predicator", Words, Rest)}),
        VP == double_object(
                  np2s({infinitive(vp2s({C}, "inf_predicator"), function("object"))}, function("object")),
                  adverbial(nil)),
    };
    // The words bring no subject, so the clause gets no_subject() and IO stays the indirect
    // object. vp_begin is a look ahead that spares a full verb-phrase reading when the words
    // cannot start one.
    rules.rule("問 and a verb phrase") = {
        Role == "predicator",
        Verb == "問",
        once({
            vp_begin(Words),
            ph_vp_0(C, _, "", "predicator", Words, Rest),
            phrase_end_0(Rest),
        }),
        VP == double_object(
                  np2s({phrase(sub_clause(conjunction(""), adverbial(nil), no_subject(), C, preposition("")),
                               function("object"))},
                       function("object")),
                  adverbial(nil)),
    };
    // The clause brings its own subject, whose head SH is handed to ph_vp_0. The passive test
    // stands after once, so it judges only the reading already chosen: if that is passive, no
    // other split into subject and verb is tried, and the direct-object rule comes next.
    rules.rule("a subject and a verb phrase") = {
        Role == "predicator",
        once({
            get_comma_0(Words, W1),
            simple_np_0(S, SH, "subject", W1, R),
            !has_noun_letter(SH, 'q'),
            ph_vp_0(C, _, SH, "predicator", R, Rest),
            phrase_end_0(Rest),
        }),
        C == phrase(Inner, _),
        !(Inner == passive_voice(_, _, _, _)),
        VP == double_object(np2s({phrase(sub_clause(conjunction(""),
                                                    adverbial(nil),
                                                    np2s({S}, function("subject")),
                                                    C,
                                                    preposition("")),
                                         function("object"))},
                                 function("object")),
                            adverbial(nil)),
    };
    // The only rule that fills the adverbial slot, with D read from the words after the object.
    // The object is not read inside once, so if the head X does not suit the verb, or words remain
    // before the phrase end, another reading of the noun phrase can be tried. The commit comes
    // after those tests for that reason.
    rules.rule("a direct object") = {
        Role == "predicator",
        noun_or_adj_0(Words),
        phrase_nps_0(DO, X, "direct object", Words, R),
        verb_object_constraint_0(Verb, X),
        one_advz(D, Verb, "predicator", R, Rest),
        phrase_end_0(Rest),
        commit,
        VP == double_object(DO, D),
    };
}

void add_object_starts() {
    {
        // Rest is Words without one leading comma. The refusals must precede the comma rule, which
        // would otherwise drop the comma in front of a conjunction or verb.
        Rules<get_vp2_comma> rules;
        auto [Words, Rest] = rules.arguments();
        TextVar C;
        SenlistVar T;
        rules.rule("comma before a conjunction") = {
            begins(Words, {","}, T),
            conjunction_0(C, T, _),
            has_letter("conjunction", C, 'a'),
            refuse(),
        };
        // Only a verb right after a comma is refused. A verb with no comma before it passes
        // through the last rule with Words unchanged.
        rules.rule("comma before a verb") = {begins(Words, {","}, T), verb_0(_, T, _), refuse()};
        rules.rule("a conjunction") = {
            conjunction_0(C, Words, _),
            has_letter("conjunction", C, 'a'),
            refuse(),
        };
        rules.rule("a comma") = {begins(Words, {","}, Rest), commit};
        rules.rule("no comma") = {Rest == Words};
    }
    {
        // A plain test with no Rest: a comma it looks past is not removed, so the caller has to
        // drop it. The commits keep words that fit several rules from answering more than once.
        Rules<direct_obj_begin> rules;
        auto [Words] = rules.arguments();
        SenlistVar T;
        rules.rule("a verb phrase") = {vp_begin(Words), commit};
        rules.rule("a comma and a noun") = {begins(Words, {","}, T), noun_or_adj_0(T), commit};
        rules.rule("a noun") = {noun_or_adj_0(Words), commit};
    }
    {
        Rules<inf_obj_begin> rules;
        auto [Verb, Words] = rules.arguments();
        TextVar P;
        // Must stand before the preposition rule, which might otherwise accept this 在 as the start
        // of an infinitive.
        rules.rule("在 after a verb with the letter I") = {
            begins(Words, {"在"}, _),
            replaced_by_dic_0("verb", Verb, 'I', nil),
            refuse(),
        };
        // A preposition ruled out by the letter e test is not refused outright; the adverb and
        // verb rules still get to try the same word.
        rules.rule("a preposition") = {
            preposition_0(P, Words, _),
            !replaced_by_dic_0("preposition", P, 'e', {"有關"}),
            commit,
        };
        rules.rule("an adverb") = {adverb_0(_, Words, _), commit};
        rules.rule("a verb") = {verb_0(_, Words, _)};
    }
    {
        Rules<indirect_constraint0> rules;
        auto [Words, Verb, Noun] = rules.arguments();
        TextVar W;
        // In 帶給 工作 人員 the noun read so far is 工作, but 人員 follows, so 工作 is only the first part of
        // a longer noun phrase and cannot be the indirect object by itself. With no word left, the
        // cons pattern does not match and 工作 is accepted.
        rules.rule("帶給 工作 before a noun") = {
            Verb == "帶給",
            Noun == "工作",
            Words == cons(single(W), _),
            is_noun(W, _),
            refuse(),
        };
        rules.rule("any other") = {};
    }
}

// Reads one further adjective after an earlier one. More is either nil or a list of two: the link
// and the adjective with its adverbs. No rule commits, so "no further adjective" remains a
// possible reading even after a match.
void add_pre_adj_c() {
    Rules<pre_adj_c> rules;
    auto [More, Words, Rest] = rules.arguments();
    TextVar C, A;
    SenlistVar T, R, R1, R2;
    SyntListVar L;

    // 好 , 而且 便宜: the comma goes.
    rules.rule("comma, conjunction and an adjective") = {
        Words == plain_words({",", C}, T),
        once({
            has_letter("conjunction", C, 'a'),
            adj_adverbs0_0(L, T, R1),
            adjective_0(A, R1, R2),
            !has_letter("adjective", A, 'b'),
        }),
        get_adj_de_0(A, R2, Rest),
        phrase_end_0(Rest),
        More == Term<SyntList>({conjunction(C), adj_ph(advs1(L), adjective(A))}),
    };
    // For 而且 便宜, C is 而且, L is empty and A is 便宜. The steps after once cannot reopen it: if words
    // remain after the adjective, the rule fails without trying another split.
    rules.rule("conjunction and an adjective") = {
        once({
            conjunction_0(C, Words, R),
            has_letter("conjunction", C, 'a'),
            adj_adverbs0_0(L, R, R1),
            adjective_0(A, R1, R2),
            !has_letter("adjective", A, 'b'),
        }),
        get_adj_de_0(A, R2, Rest),
        phrase_end_0(Rest),
        More == Term<SyntList>({conjunction(C), adj_ph(advs1(L), adjective(A))}),
    };
    // With no conjunction to show that the words are linked, the adjective must also pass
    // real_adj_0. The mark that was read is ignored, and the result holds a comma whichever one it
    // was.
    rules.rule("comma and an adjective") = {
        once({
            comma_or_stop_0(_, Words, R),
            adj_adverbs0_0(L, R, R1),
            adjective_0(A, R1, R2),
            real_adj_0(A),
            !has_letter("adjective", A, 'b'),
        }),
        get_adj_de_0(A, R2, Rest),
        phrase_end_0(Rest),
        More == Term<SyntList>({comma(","), adj_ph(advs1(L), adjective(A))}),
    };
    rules.rule("no further adjective") = {More == nil, Rest == Words};
}

}  // namespace

// The rules of vp2_c use get_vp2_comma before add_object_starts defines it. That works because
// writing a rule only records the call, its words being still unbound variables; the group must
// exist by the time a sentence is parsed.
void define_objects() {
    add_participle_objects();
    add_vp2_c();
    add_object_starts();
    add_pre_adj_c();
}

}  // namespace talmo::parser::bCEP0
