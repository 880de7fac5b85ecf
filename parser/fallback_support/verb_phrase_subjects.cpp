// A verb phrase that the fallback analysis has read at the head of a stretch, and what follows
// it: a predicate of which it is the subject (學習 是 重要 的: "to study is important"), more
// verb phrases after a comma, or a subject that it stands before.
#include "parser/fallback_support/subject_continuations.h"

namespace talmo::parser::bCEP2 {
namespace {

// The verb phrase as an infinitive subject: "to study".
Term<Synt> infinitive_subject(const Term<Synt>& verb_phrases) {
    // The infinitive and the list around it both carry the role of subject. The rules for 具有 and
    // for an auxiliary do not use this form; they turn the verb phrases into participles with
    // form_participle_nps_0.
    return np2s({infinitive(verb_phrases, function("subject"))}, function("subject"));
}
// An adjective predicative.
Term<Synt> adjective_predicative(const Term<SyntList>& adverbs, const Term<Text>& adjective_word) {
    // The adverbs sit inside the adjective phrase and not on the verb: in 跑 步 很 好, 很 goes with 好
    // and the copula gets no adverb.
    return predicative(adjs({adj_ph(advs1(adverbs), adjective(adjective_word))}, modify("Subject")));
}

// Subject is a list of verb phrases already read, and Words is what follows it. Only the two
// adjective rules commit; after the others, a caller that rejects the result can still get a later
// reading, down to the bare verb phrase. A once block keeps its first solution, so a failure after
// it does not try another split of the words.
void add_predicates_of_a_verb_phrase(Rules<ph_parsing0_c1> rules) {
    auto [Result, Subject, Words, Rest] = rules.arguments();
    TextVar C, W, V, Post, Adj, A, Head;
    SenlistVar Before, After, R1, R2, R3, R4, Tail, W1, W2, W3, W4;
    SyntVar Pred, Advs, VP, NPs, Last, Verbs, VPs;
    SyntListVar Items, NPList, AdvItems, Others, Adverbs;

    // 學習 英語 是 重要 的: "to learn English is important".
    rules.rule("a copula and a predicative") = {
        once({
            member1_2(C, {"是", "為", "系", "乃", "非"}),
            is_verb(C, _),
            searchkeystr1_0(Words, C, Before, After),
            get_predicative_0(_, Pred, C, After, Rest),
            phrase_end_0(Rest),
        }),
        once({advs0(Advs, Before, R1), get_comma_0(R1, nil)}),
        Result == statement(infinitive_subject(Subject),
                            pred(phrase(vp_pd(Advs, plain_verb_group(C), {Pred}, adverbial(nil)),
                                        function("predicator")))),
    };
    // Looks at the first word only. It takes 是 as well, so it can still serve when the copula rule
    // above found no phrase end after the predicative; no such test is made here.
    rules.rule("具有 and the rest of a verb phrase") = {
        Subject == vp2s(Items, _),
        Words == cons(single(W), Tail),
        member_0(W, {"具有", "有", "是"}),
        once({get_VP_rest1_0(VP, advs(nil), plain_verb_group(W), W, "", "predicator", Tail, Rest)}),
        form_participle_nps_0(Items, NPList, "predicator"),
        Result == statement(np2s(NPList, function("subject")), vp2s({VP}, "predicator")),
    };
    // The words between 對 and the verb must be used up by noun phrases and the closing part of the
    // frame, as the nil given to handle_prep_0 demands. The verbs are tried in the order 是, 具有, 有,
    // and the first one found is final: if the words before 是 do not fit, 具有 is not tried.
    rules.rule("對 ... 是") = {
        Words == cons(single("對"), Tail),
        once({
            member1_2(V, {"是", "具有", "有"}),
            is_verb(V, _),
            searchkeystr1_0(Tail, V, Before, After),
        }),
        once({
            simple_nps_0(NPs, _, "Preposition Object", Before, R1),
            handle_prep_0("adv", "對", Post, R1, nil),
        }),
        once({get_VP_rest1_0(
            VP, advs({framed("對", NPs, Post)}), plain_verb_group(V), V, "", "predicator", After, Rest)}),
        Result == statement(infinitive_subject(Subject), vp2s({VP}, "predicator")),
    };
    // 跑 步 很 好: "running is good".
    rules.rule("an adjective predicate") = {
        !conjunction_0(_, Words, _),
        rid_of_jiu(Words, W1),
        advs0(advs(AdvItems), W1, W2),
        handle_advs(AdvItems, Others, Adverbs),
        adjective_0(Adj, W2, W3),
        !member_0(Adj, {"深", "高", "成功"}),
        !has_letter("adjective", Adj, 'b'),
        no_pre_adj_constraint(Adj, W3),
        get_de_0(W3, W4),
        get_last_adverb(Last, W4, Rest),
        phrase_end_0(Rest),
        commit,
        Result ==
            statement(
                infinitive_subject(Subject),
                pred(phrase(vp_pd(advs(Others), copula_verbs(), {adjective_predicative(Adverbs, Adj)}, Last),
                            function("predicator")))),
    };
    // Shorter than the rule above: no adjective is excluded, and no 的 or closing adverb is taken,
    // so the phrase must end right after the adjective. 還是 itself is dropped, and copula_verbs()
    // supplies the verb.
    rules.rule("還是 and an adjective") = {
        handle_word_0("還是", Words, R1),
        get_adverb_0(A, R1, R2),
        adjective_0(Adj, R2, Rest),
        phrase_end_0(Rest),
        commit,
        Result == statement(infinitive_subject(Subject),
                            pred(phrase(vp_pd(advs(nil),
                                              copula_verbs(),
                                              {adjective_predicative({adverb(A)}, Adj)},
                                              adverbial(nil)),
                                        function("predicator")))),
    };
    // auxiliary_0 is only a test here. What it leaves over is ignored and get_verbs0_0 starts
    // again at Words, so the auxiliary is read as part of the verb group.
    rules.rule("an auxiliary and a verb phrase") = {
        once({
            auxiliary_0(_, Words, _),
            get_verbs0_0(Verbs, Head, Words, R1),
            get_VP_rest1_0(VP, advs(nil), Verbs, Head, "", "predicator", R1, Rest),
        }),
        Subject == vp2s(Items, _),
        form_participle_nps_0(Items, NPList, "subject"),
        Result == statement(np2s(NPList, function("subject")), vp2s({VP}, "predicator")),
    };
    // 他 說 的 是 真話: "what he said is the truth".
    rules.rule("的 是: what ... is") = {
        Words == cons(single("的"), Tail),
        begins(Tail, {"是"}, _),
        once({ph_vps_0(VPs, _, "", "predicator", Tail, Rest)}),
        Result == statement(np2s({phrase_list({eng("what"), Subject})}, function("subject")), VPs),
    };
    // Allows one auxiliary before 是, as in 的 會 是. The reading starts at Tail, so the auxiliary
    // stays in the predicate and only 的 gives way to "what".
    rules.rule("的, an auxiliary and 是") = {
        Words == cons(single("的"), Tail),
        begins(Tail, {W, "是"}, _),
        once({is_auxiliary(W, _), ph_vps_0(VPs, _, "", "predicator", Tail, Rest)}),
        Result == statement(np2s({phrase_list({eng("what"), Subject})}, function("subject")), VPs),
    };
}

// Here the verb phrase is joined to others, combined with a subject after it, or closed off. Where
// Rest equals Words nothing more is consumed, and the rule settles only the form of the result.
// Patterns with exactly one item in vp2s no longer match once a further verb phrase has been
// joined.
void add_subjects_after_a_verb_phrase(Rules<ph_parsing0_c1> rules) {
    auto [Result, Subject, Words, Rest] = rules.arguments();
    TextVar Aux, N, A, V, V0, C, H, Head, Role;
    SenlistVar Before, After, R1, R2, R3, R4, R5, Tail, R;
    SyntVar Item, VP, NP, Obj, Attr, Advs;
    SyntListVar Mods, Items, Items2, ObjItems;

    // 學 英語 , 他 會 很 快 學會 的: the verb phrase is a participle clause before the person.
    rules.rule("a verb phrase before a person with 會") = {
        Subject == vp2s({Item}, _),
        once({
            member1_2(Aux, {"會", "將要", "將"}),
            is_auxiliary(Aux, _),
            searchkeystr1_0(Words, Aux, Before, After),
        }),
        once({
            one_adjs_0(Mods, Before, R1),
            noun_0(N, R1, R2),
            get_adverb_0(A, R2, nil),
        }),
        once({
            has_noun_letter(N, 'u'),
            verb_0(V, After, R4),
            get_VP_rest2_0(VP,
                           advs({adverb(A)}),
                           verbs({auxiliary("will"), advs(nil), verb(V), adverb("")}, V),
                           V,
                           N,
                           "predicator",
                           R4,
                           R5),
            get_de_0(R5, Rest),
            phrase_end_0(Rest),
        }),
        get_verb_0(Item, V0),
        Result ==
            sentence(
                advl(adv_clause(present_participle(V0), adverbial(nil), no_subject(), Item, preposition("")),
                     "Verb"),
                nps_of(N, Mods, "subject"),
                vp2s({VP}, "predicator")),
    };
    // The adverb and noun after the comma start a new clause, so the comma stays in Rest and the
    // verb phrase is closed as a statement without a subject. This has to precede the comma rule
    // below, where vp_begin accepts an adverb and the new clause might be read as one more verb
    // phrase.
    rules.rule("comma, an adverb and an institution") = {
        Words == list({single(","), single(A), single(N)}, Tail),
        has_letter("adverb", A, 'b'),
        has_noun_letter(N, 'l'),
        check_end_0("subject", Tail),
        commit,
        Result == statement(no_subject(), Subject),
        Rest == Words,
    };
    // The comma before the conjunction is optional in the words but is put into the list either
    // way. One verb phrase thus grows to four items: itself, a comma, the conjunction and the new
    // phrase. The commit comes after the test for a phrase end, so a failed reading still reaches
    // the rules below.
    rules.rule("a conjunction and a verb phrase") = {
        get_comma_0(Words, R1),
        R1 == cons(single(C), Tail),
        has_letter("conjunction", C, 'a'),
        once({ph_vp_0(VP, _, "", "predicator", Tail, Rest)}),
        phrase_end_0(Rest),
        Subject == vp2s(Items, Role),
        join_lists<Synt>(Items, {comma(","), conjunction(C), VP}, Items2),
        commit,
        Result == statement(no_subject(), vp2s(Items2, Role)),
    };
    // Calls ph_parsing0_c1 again with the longer list, so what follows the last verb phrase can
    // take all of them as its subject. The list grows from one item to three, then five. Each
    // round uses up at least the comma, which brings the recursion to an end.
    rules.rule("comma and a further verb phrase") = {
        Words == cons(single(","), Tail),
        vp_begin(Tail),
        once({
            ph_vp_0(VP, _, "", "predicator", Tail, R),
            Subject == vp2s(Items, Role),
            join_lists<Synt>(Items, {comma(","), VP}, Items2),
        }),
        ph_parsing0_c1(Result, vp2s(Items2, Role), R, Rest),
    };
    // 看到 這 些 , 我 很 高興: "I am glad that I saw these".
    rules.rule("a person with a feeling") = {
        once({
            simple_np_0(NP, H, "subject", Words, R1),
            has_noun_letter(H, 'u'),
            get_sprite_vp(VP, no_subject(), Subject, R1, Rest),
            phrase_end_0(Rest),
        }),
        Result == statement(np2s({NP}, function("subject")), vp2s({VP}, "predicator")),
    };
    // The first verb phrase must have an object and a vp_pd as complement, as in 讓 人 高興: "makes
    // people happy". get_subject is given 人 and so tests the head of the object.
    rules.rule("讓 人 ... stands alone") = {
        Subject ==
            vp2s(cons(phrase(vp_oc(_, verbs(_, Head), Obj, complex_object(phrase(vp_pd(_, _, _, _), _))), _),
                      _),
                 _),
        get_subject(Obj, "人"),
        member_0(Head, {"讓", "使", "令"}),
        Result == statement(no_subject(), Subject),
        Rest == Words,
    };
    // Needs the fallback flag and a 是 whose predicative is an adj_phrase with a preposition. The
    // phrase is wrapped as a statement without a subject, while the last rule would hand back the
    // bare vp2s.
    rules.rule("a copula and a prepositional predicative stand alone") = {
        once({
            ph_parsing_flag(),
            Subject == vp2s(cons(phrase(vp_pd(_,
                                              verbs(_, "是"),
                                              {predicative(adjs({adj_phrase(preposition(_), _, _)}, _))},
                                              _),
                                        _),
                                 _),
                            _),
        }),
        Result == statement(no_subject(), Subject),
        Rest == Words,
    };
    // 是 新 的 東西: "these are new things".
    rules.rule("是 and a noun of an adjective of number: these") = {
        Subject == vp2s({Item}, _),
        get_verb_0(Item, "是"),
        Item == phrase(vp_pd(_, _, {predicative(np2s({phrase(noun_phrase(adjs(Mods, _), _), _)}, _))}, _),
                       function("predicator")),
        once({
            member1_1(Attr, Mods),
            Attr == adj_ph(_, adjective(A)),
            has_letter("adjective", A, 'c'),
        }),
        add_first_new(noun_property0("these", "j")),
        Result == statement(in_role(bare_noun_phrase("these", "subject"), "subject"), Subject),
        Rest == Words,
    };
    // 公布 了 結果: "the results were announced".
    rules.rule("提供 了 an object: the passive") = {
        Subject == vp2s({phrase(vp1(Advs, verbs({verb(V), adverb("了")}, Head), Obj, adverbial(nil)), _)}, _),
        Obj == np2s(ObjItems, _),
        get_subject(Obj, H),
        has_noun_letter(H, 'g'),
        member_0(Head, {"提供", "公開", "揭示", "宣布", "發明", "描述"}),
        commit,
        Result ==
            statement(
                np2s(ObjItems, function("subject")),
                pred(phrase(passive_voice(
                                auxiliary("是"), Advs, verbs({verb(V), adverb("了")}, Head), adverbial(nil)),
                            function("predicator")))),
        Rest == Words,
    };
    // 來 了 客人: "guests came".
    rules.rule("an intransitive verb phrase and its subject") = {
        Subject == vp2s({phrase(vp0(_, verbs(_, Head), _), _)}, _),
        replaced_by_dic_0("verbvi", Head, 'I', nil),
        !has_letter("verb", Head, 'G'),
        once({
            simple_np_0(NP, H, "subject", Words, Rest),
            phrase_end_0(Rest),
        }),
        subject_constraint_0(H, Head),
        commit,
        Result == statement(np2s({NP}, function("subject")), Subject),
    };
    // Has no test, so it catches what no other rule took and also serves as the last choice on a
    // retry. The result is the vp2s itself and not a statement. A rule added below it would come
    // into play only on a retry.
    rules.rule("the verb phrase alone") = {Result == Subject, Rest == Words};
}

}  // namespace

void define_verb_phrase_subjects() {
    Rules<ph_parsing0_c1> rules;
    // The order of these two calls is the order of the readings. If they were swapped, the rule
    // without a test would come before the predicates, and 學習 是 重要 的 would first be given as the
    // bare verb phrase 學習 with the rest unread.
    add_predicates_of_a_verb_phrase(rules);
    add_subjects_after_a_verb_phrase(rules);
}

}  // namespace talmo::parser::bCEP2
