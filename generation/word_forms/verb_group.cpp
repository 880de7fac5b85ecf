// The English verb group: modals and negation, the place of the adverbs, aspect and voice, and the
// items after the main verb. Every fragment carries its own leading blank; the runs of blanks
// that joining leaves are for the final spacing.
#include "generation/vocabulary.h"
#include "generation/word_forms/word_forms.h"

namespace talmo::generation::bCET0 {
namespace {

Term<Strlist> be_forms() { return {"be", "is", "am", "are", "was", "were"}; }
Term<Strlist> ability_modals() { return {"能", "能夠", "可以", "應能"}; }
// The first words of a finite verb that take "not" after them: be and the modals. Do as the
// verb itself takes do as any other verb does: he does not do it either.
Term<Strlist> not_after() {
    return {"be",
            "is",
            "am",
            "are",
            "was",
            "were",
            "will",
            "would",
            "shall",
            "should",
            "can",
            "could",
            "may",
            "might",
            "cannot"};
}

// The first words of the English of an adverb that is a modal: 必須 "must", 不必 "need not", 最好
// "had better", 不得不 "have to", 務必 "be sure to", 寧願 "would rather".
Term<Strlist> modal_adverb_starts() {
    return {"must",
            "will",
            "would",
            "shall",
            "should",
            "can",
            "could",
            "may",
            "might",
            "cannot",
            "ought",
            "need",
            "dare",
            "had",
            "have",
            "be"};
}

// The variables of the standard steps of a verb group, fresh in each rule.
struct Body {
    TextVar V, L, AO, FO, AE, VE, ADV0, ADV, T, P, CN, PCN;
    SyntVar X;
    SyntListVar Rest;
};

// The adverbs, the aspect and the main verb: everything up to the auxiliary text T, which each
// rule makes from AE.
Step standard_start(const Body& b, Term<Synt> advs_term, Term<Text> voice_aux, Term<Text> construction,
                    Term<Text> subject, Term<Text> form) {
    return all({
        tran_advs_0(advs_term, "verb", b.V, "", b.ADV0),
        tran_advs_0(b.X, "verb", b.V, b.ADV0, b.ADV),
        get_last_adverb_0(b.Rest, b.L),
        get_voice(voice_aux, b.L, construction, b.AO, form, b.FO),
        get_eng_meaning_0(auxiliary(b.AO), form, subject, "", b.AE),
        get_eng_meaning_0(verb(b.V), construction, subject, b.FO, b.VE),
    });
}

// 也不去, 並不信任: the adverbs ADV begin with "not" and stand before a verb in the present or the
// past, which takes do as English has it: I do not either go, he does not completely trust me, I
// did not watch; a be-form, a modal or do itself takes them after it, as the plain rules write them. In
// the present a clause without a subject keeps the adverbs before its verb: its person is unknown,
// and do would read as a command.
// The past wrote the past of the head verb's meaning in the verb leaf (watched television), and
// the group's head keeps the Chinese verb, whose root follows did.
struct DoSupport {
    TextVar First, Root, Head, Do, Group, Meaning;
};

// 沒 and 沒有 before a verb deny what did not happen: I did not succeed, they did not go.
enum class NotTense { past, denied, present };

Step do_before_not(const Body& b, const DoSupport& d, Term<Text> construction, Term<Text> subject,
                   Term<Text> form, Term<Text> prefix, Term<Text> english, NotTense tense, Step denied) {
    const bool past = tense == NotTense::past;
    return all({
        first_token(b.ADV, "not", _),
        past ? once({is_verb(d.Group, d.Meaning), get_past_tense_0("", d.Group, d.Meaning, b.V)})
             : !all({b.V != d.Group, !is_verb(b.V, _)}),
        tense == NotTense::denied ? once({denied}) : all({}),
        get_last_adverb_0(b.Rest, b.L),
        get_voice("", b.L, construction, "", form, b.FO),
        bCET3::change_t1(b.FO, ""),
        get_eng_meaning_0(verb(b.V), construction, subject, b.FO, b.VE),
        first_token(b.VE, d.First, _),
        !member(d.First, not_after()),
        get_eng_meaning_0(
            verb(past ? Term<Text>(d.Group) : Term<Text>(b.V)), construction, subject, "root", d.Root),
        tense != NotTense::present ? all({d.Do == "did"})
                                   : all({bCET3::get_subject_object(subject, d.Head, _),
                                          d.Head != "",
                                          change_form0_0(verb("do"), "", d.Head, "do", d.Do)}),
        format_text(b.CN, "%s %s%s%s", {prefix, d.Do, b.ADV, d.Root}),
        commit,
        tran_rest(b.Rest, construction, subject, b.FO, b.CN, english),
    });
}

// After an adverb whose English is a modal, the adverbs ADV, then the perfect's have or nothing,
// then the verb in the form that the modal asks for: must again have eaten, must also be there.
Step after_modal_adverb(const Body& b, Term<Text> construction, Term<Text> subject, Term<Text> form,
                        Term<Text> prefix, Term<Text> english) {
    return all({
        get_last_adverb_0(b.Rest, b.L),
        get_voice("", b.L, construction, b.AO, form, b.FO),
        get_eng_meaning_0(auxiliary(b.AO), form, subject, "", b.AE),
        get_eng_meaning_0(verb(b.V), construction, subject, b.FO, b.VE),
        modal_adverbs_for_subject(b.ADV, subject, b.T),
        format_text(b.CN, "%s%s%s%s", {prefix, b.T, b.AE, b.VE}),
        tran_rest(b.Rest, construction, subject, b.FO, b.CN, english),
        commit,
    });
}

// The auxiliary text, the adverbs and the verb in order, then the items after the verb.
Step standard_end(const Body& b, Term<Text> construction, Term<Text> subject, Term<Text> form,
                  Term<Text> english) {
    return all({
        change_not(b.ADV, construction, form, subject, b.V, b.T, b.VE, b.CN),
        text_join(b.P, b.CN, b.PCN),
        tran_rest(b.Rest, construction, subject, b.FO, b.PCN, english),
    });
}

void add_verb_group() {
    Rules<tran_verbs_0> rules;
    auto [Advs, Verbs, Construction, Subject, Form, Prefix, English] = rules.arguments();
    Body b;
    TextVar A, A1, A2, C, Head, E1, E2, M, OA, IA, NE, NF, P0, P1, P2, D, DE, DoWord, E, W, R;

    rules.rule("auxiliaries joined by a conjunction") = {
        Verbs == verbs(list<SyntList>({auxiliary(A1), conjunction(C), auxiliary(A2), b.X, verb(b.V)}, b.Rest),
                       Head),
        Head == b.V,
        get_eng_meaning_0(auxiliary(A1), Form, Subject, "", E1),
        get_eng_meaning_0(conjunction(C), "", "", "", E2),
        format_text(b.P, "%s%s%s", {Prefix, E1, E2}),
        commit,
        tran_verbs_0(Advs,
                     verbs(list<SyntList>({auxiliary(A2), b.X, verb(b.V)}, b.Rest), b.V),
                     Construction,
                     Subject,
                     Form,
                     b.P,
                     English),
    };
    // 能去: be able to go, where only a root form may stand.
    rules.rule("a modal in the root form") = {
        Verbs == verbs(list<SyntList>({auxiliary(A), b.X, verb(b.V)}, b.Rest), _),
        Form == "root",
        member(A, ability_modals()),
        standard_start(b, Advs, "", Construction, Subject, Form),
        b.T == b.AE,
        text_join(Prefix, " be able to", b.P),
        standard_end(b, Construction, Subject, Form, English),
        commit,
    };
    rules.rule("會 before 是 or a verb of feature O") = {
        Verbs == verbs(list<SyntList>({auxiliary("會"), b.X, verb(b.V)}, b.Rest), Head),
        replaced_by_dic_0("verb", b.V, 'O', {"是"}),
        tran_verbs_0(Advs,
                     verbs(list<SyntList>({auxiliary("will"), b.X, verb(b.V)}, b.Rest), Head),
                     Construction,
                     Subject,
                     Form,
                     Prefix,
                     English),
        commit,
    };
    // 他不快樂: he is not happy, where do-support would give "does not be happy".
    rules.rule("the negation 不 before a be-verb") = {
        Verbs == verbs(list<SyntList>({auxiliary("不"), b.X, verb(b.V)}, b.Rest), _),
        form_after_adverbs(Advs, b.V, Form, NF),
        get_eng_meaning_0(auxiliary("不"), NF, Subject, "", NE),
        first_token(NE, DoWord, _),
        member(DoWord, {"do", "does"}),
        get_last_adverb_0(b.Rest, b.L),
        get_voice("不", b.L, Construction, _, Form, b.FO),
        get_eng_meaning_0(verb(b.V), Construction, Subject, b.FO, b.VE),
        first_token(b.VE, "be", _),
        get_eng_meaning_0(verb(b.V), Construction, Subject, Form, E),
        first_token(E, W, R),
        member(W, be_forms()),
        W != "be",
        tran_advs_0(Advs, "verb", b.V, "", OA),
        tran_advs_0(b.X, "verb", b.V, "", IA),
        format_text(b.PCN, "%s%s %s not%s%s", {Prefix, OA, W, IA, R}),
        tran_rest(b.Rest, Construction, Subject, b.FO, b.PCN, English),
        commit,
    };
    // The moved-out adverbials stand before the negation, the group's own after it. After a modal
    // among them the negation is not alone: 必須不來 "must not come".
    rules.rule("the negation 不") = {
        Verbs == verbs(list<SyntList>({auxiliary("不"), b.X, verb(b.V)}, b.Rest), _),
        tran_advs_0(Advs, "verb", b.V, "", OA),
        tran_advs_0(b.X, "verb", b.V, "", IA),
        get_last_adverb_0(b.Rest, b.L),
        get_voice("不", b.L, Construction, b.AO, Form, b.FO),
        form_after_adverbs(Advs, b.V, Form, NF),
        get_eng_meaning_0(auxiliary("不"), NF, Subject, "", NE),
        get_eng_meaning_0(auxiliary(b.AO), Form, Subject, "", b.AE),
        get_eng_meaning_0(verb(b.V), Construction, Subject, b.FO, b.VE),
        change_not(IA, Construction, Form, Subject, b.V, b.AE, b.VE, b.CN),
        modal_adverbs_for_subject(OA, Subject, b.ADV),
        format_text(b.PCN, "%s%s%s%s", {Prefix, b.ADV, NE, b.CN}),
        tran_rest(b.Rest, Construction, Subject, b.FO, b.PCN, English),
        commit,
    };
    rules.rule("a modal in the present participle") = {
        Verbs == verbs(list<SyntList>({auxiliary(A), b.X, verb(b.V)}, b.Rest), _),
        Form == "present_participle",
        member(A, ability_modals()),
        standard_start(b, Advs, "", Construction, Subject, Form),
        b.T == b.AE,
        b.P == Prefix,
        standard_end(b, Construction, Subject, Form, English),
        commit,
    };
    rules.rule("會 before a be-verb") = {
        Verbs == verbs(list<SyntList>({auxiliary("會"), b.X, verb(b.V)}, b.Rest), _),
        once({is_verb(b.V, M), text_join("be", _, M)}),
        commit,
        standard_start(b, Advs, "會", Construction, Subject, Form),
        text_join(" will", b.AE, b.T),
        b.P == Prefix,
        standard_end(b, Construction, Subject, Form, English),
    };
    rules.rule("會 before 告訴 or 發生") = {
        Verbs == verbs(list<SyntList>({auxiliary("會"), b.X, verb(b.V)}, b.Rest), _),
        member(b.V, {"告訴", "發生"}),
        commit,
        standard_start(b, Advs, "會", Construction, Subject, Form),
        text_join(" will", b.AE, b.T),
        b.P == Prefix,
        standard_end(b, Construction, Subject, Form, English),
    };
    // 會是 + verb: will be done.
    rules.rule("an auxiliary and 是 without adverbs") = {
        Verbs == verbs(list<SyntList>({auxiliary(A), auxiliary("是"), advs(nil), verb(b.V)}, b.Rest), _),
        once({is_auxiliary(A, E1)}),
        format_text(P0, "%s %s %s", {Prefix, E1, "be"}),
        tran_verbs_0(Advs,
                     verbs(cons(verb(b.V), b.Rest), b.V),
                     "passive_voice",
                     Subject,
                     "past_participle",
                     P0,
                     English),
        commit,
    };
    rules.rule("an auxiliary and 是 with adverbs") = {
        Verbs == verbs(list<SyntList>({auxiliary(A), auxiliary("是"), b.X, verb(b.V)}, b.Rest), _),
        b.X == advs(_),
        once({is_auxiliary(A, E1)}),
        format_text(P0, "%s %s be", {Prefix, E1}),
        tran_advs_0(Advs, "verb", b.V, P0, P1),
        tran_advs_0(b.X, "verb", b.V, P1, P2),
        tran_verbs_0(advs(nil),
                     verbs(cons(verb(b.V), b.Rest), b.V),
                     "passive_voice",
                     Subject,
                     "past_participle",
                     P2,
                     English),
        commit,
    };
    // 必須再是: must again be, as after an adverb below; the passive writes its be so.
    {
        SyntListVar L;
        rules.rule("no auxiliary after a modal adverb") = {
            Verbs == verbs(list<SyntList>({auxiliary(""), b.X, verb(b.V)}, b.Rest), _),
            bCET3::change_t1(Form, ""),
            Advs == advs(L),
            modal_among(L, b.V, NF),
            tran_advs_0(Advs, "verb", b.V, "", b.ADV0),
            tran_advs_0(b.X, "verb", b.V, b.ADV0, b.ADV),
            after_modal_adverb(b, Construction, Subject, NF, Prefix, English),
        };
    }
    rules.rule("any other auxiliary") = {
        Verbs == verbs(list<SyntList>({auxiliary(A), b.X, verb(b.V)}, b.Rest), _),
        standard_start(b, Advs, A, Construction, Subject, Form),
        get_eng_meaning_0(auxiliary(A), Form, Subject, "", E1),
        text_join(E1, b.AE, b.T),
        b.P == Prefix,
        standard_end(b, Construction, Subject, Form, English),
    };
    for (NotTense tense : {NotTense::past, NotTense::denied, NotTense::present}) {
        DoSupport d;
        SyntListVar L;
        rules.rule(tense == NotTense::past     ? "an adverb and the verb in the past after not"
                   : tense == NotTense::denied ? "an adverb and the verb after 沒"
                                               : "an adverb and the verb after not") = {
            Verbs == verbs(list<SyntList>({adverb(D), verb(b.V)}, b.Rest), d.Group),
            tran_advs_0(Advs, "verb", b.V, "", b.ADV0),
            get_eng_meaning_0(adverb(D), "verb", b.V, "", DE),
            text_join(b.ADV0, DE, b.ADV),
            do_before_not(b,
                          d,
                          Construction,
                          Subject,
                          Form,
                          Prefix,
                          English,
                          tense,
                          all({Advs == advs(L),
                               denial_among(cons(adverb(D), L)),
                               !general_denial(cons(adverb(D), L), b.V, Subject)})),
        };
    }
    // 必須再來 "must again come", 一定會再去 "will certainly again go", 不禁再笑 "cannot help again
    // laughing": the modal governs the verb whatever adverbs stand between. Should what follows
    // fail, the plain rule below is tried.
    {
        SyntListVar L;
        rules.rule("an adverb and the verb after a modal adverb") = {
            Verbs == verbs(list<SyntList>({adverb(D), verb(b.V)}, b.Rest), _),
            bCET3::change_t1(Form, ""),
            Advs == advs(L),
            modal_among(cons(adverb(D), L), b.V, NF),
            tran_advs_0(Advs, "verb", b.V, "", b.ADV0),
            get_eng_meaning_0(adverb(D), "verb", b.V, "", DE),
            text_join(b.ADV0, DE, b.ADV),
            after_modal_adverb(b, Construction, Subject, NF, Prefix, English),
        };
    }
    rules.rule("an adverb and the verb") = {
        Verbs == verbs(list<SyntList>({adverb(D), verb(b.V)}, b.Rest), _),
        tran_advs_0(Advs, "verb", b.V, "", b.ADV0),
        get_eng_meaning_0(adverb(D), "verb", b.V, "", DE),
        text_join(b.ADV0, DE, b.ADV),
        get_last_adverb_0(b.Rest, b.L),
        get_voice("", b.L, Construction, b.AO, Form, b.FO),
        get_eng_meaning_0(auxiliary(b.AO), Form, Subject, "", b.AE),
        get_eng_meaning_0(verb(b.V), Construction, Subject, b.FO, b.VE),
        text_join(Prefix, b.AE, b.P),
        arrange_advs_meaning(b.ADV, b.P, b.VE, b.CN),
        tran_rest(b.Rest, Construction, Subject, b.FO, b.CN, English),
    };
    for (NotTense tense : {NotTense::past, NotTense::denied, NotTense::present}) {
        DoSupport d;
        SyntListVar L;
        rules.rule(tense == NotTense::past     ? "a bare verb in the past after not"
                   : tense == NotTense::denied ? "a bare verb after 沒"
                                               : "a bare verb after not") = {
            Verbs == verbs(cons(verb(b.V), b.Rest), d.Group),
            tran_advs_0(Advs, "verb", b.V, "", b.ADV),
            do_before_not(b,
                          d,
                          Construction,
                          Subject,
                          Form,
                          Prefix,
                          English,
                          tense,
                          all({Advs == advs(L), denial_among(L), !general_denial(L, b.V, Subject)})),
        };
    }
    {
        SyntListVar L;
        rules.rule("a bare verb after a modal adverb") = {
            Verbs == verbs(cons(verb(b.V), b.Rest), _),
            bCET3::change_t1(Form, ""),
            Advs == advs(L),
            modal_among(L, b.V, NF),
            tran_advs_0(Advs, "verb", b.V, "", b.ADV),
            after_modal_adverb(b, Construction, Subject, NF, Prefix, English),
        };
    }
    rules.rule("a bare verb") = {
        Verbs == verbs(cons(verb(b.V), b.Rest), _),
        tran_advs_0(Advs, "verb", b.V, "", b.ADV),
        get_last_adverb_0(b.Rest, b.L),
        get_voice("", b.L, Construction, b.AO, Form, b.FO),
        get_eng_meaning_0(auxiliary(b.AO), Form, Subject, "", b.AE),
        get_eng_meaning_0(verb(b.V), Construction, Subject, b.FO, b.VE),
        text_join(Prefix, b.AE, b.P),
        arrange_advs_meaning(b.ADV, b.P, b.VE, b.CN),
        tran_rest(b.Rest, Construction, Subject, b.FO, b.CN, English),
    };
}

void add_last_adverb() {
    Rules<get_last_adverb_0> rules;
    rules.stand_in(StandIn::replaces, "generation/word_forms/verb_group.native.cpp");
    auto [Items, Adverb] = rules.arguments();
    TextVar D;
    SyntListVar Tail;
    rules.rule("the last item is an adverb") = {Items == items({adverb(D)}), commit, Adverb == D};
    rules.rule("no items") = {Items == nil, Adverb == ""};
    rules.rule("further on") = {Items == cons(_, Tail), get_last_adverb_0(Tail, Adverb)};
}

void add_voice() {
    {
        Rules<get_voice> rules;
        auto [Aux, Particle, Construction, AuxOut, Form, FormOut] = rules.arguments();
        TextVar E, First, Rest, Second, Two;
        rules.rule("a negation") = {
            member(Aux, {"未", "未蒙", "不"}),
            commit,
            get_voice1(Aux, "root", Particle, Construction, AuxOut, FormOut),
        };
        // 吃了: has eaten.
        rules.rule("no auxiliary") = {
            Aux == "", commit, get_voice1(Aux, Form, Particle, Construction, AuxOut, FormOut)};
        rules.rule("不如") = {Aux == "不如", commit, AuxOut == "", FormOut == "root"};
        rules.rule("had") = {
            member(Aux, {"had", "hadn't"}), commit, AuxOut == "", FormOut == "past_participle"};
        rules.rule("had been") = {Aux == "had been", commit, AuxOut == "", FormOut == "present_participle"};
        rules.rule("didn't") = {Aux == "didn't", commit, AuxOut == "", FormOut == "root"};
        rules.rule("還不得") = {member(Aux, {"還不得", "不還得"}), commit, AuxOut == "", FormOut == "root"};
        rules.rule("the progressive") = {
            member(Aux, {"正在", "正", "在"}),
            commit,
            get_voice1(Aux, "present_participle", Particle, Construction, AuxOut, FormOut),
        };
        // Read with no subject, an auxiliary recorded as "be" (被) comes back as "is".
        rules.rule("a form of be or have") = {
            get_eng_meaning1_0(auxiliary(Aux), "", "", "", E),
            E != "have to",
            first_token(E, First, _),
            member(First, {"be", "is", "have"}),
            commit,
            get_voice1(Aux, "past_participle", Particle, Construction, AuxOut, FormOut),
        };
        rules.rule("have been, will be") = {
            get_eng_meaning1_0(auxiliary(Aux), "", "", "", E),
            first_token(E, First, Rest),
            first_token(Rest, Second, _),
            format_text(Two, "%s %s", {First, Second}),
            member(Two, {"have been", "will be", "can be", "may be", "should be"}),
            commit,
            get_voice1(Aux, "past_participle", Particle, Construction, AuxOut, FormOut),
        };
        rules.rule("any other auxiliary") = {
            get_voice1(Aux, "root", Particle, Construction, AuxOut, FormOut)};
    }
    {
        Rules<get_voice1> rules;
        rules.stand_in(StandIn::replaces, "generation/word_forms/verb_group.native.cpp");
        auto [Aux, Form, Particle, Construction, AuxOut, FormOut] = rules.arguments();
        rules.rule("the perfect") = {
            Aux == "",
            member(Particle, {"了", "過", "完"}),
            Construction != "passive_voice",
            commit,
            AuxOut == "已",
            FormOut == "past_participle",
        };
        rules.rule("the form asked for") = {AuxOut == "", FormOut == Form};
    }
    {
        Rules<arrange_advs_meaning> rules;
        rules.stand_in(StandIn::replaces, "generation/word_forms/verb_group.native.cpp");
        auto [AdvsE, AuxE, VerbE, Out] = rules.arguments();
        TextVar W, R;
        // is also: the adverbs after a form of be.
        rules.rule("after a form of be") = {
            first_token(VerbE, W, R),
            member(W, be_forms()),
            commit,
            format_text(Out, "%s %s%s%s", {AuxE, W, AdvsE, R}),
        };
        rules.rule("before the verb") = {format_text(Out, "%s%s%s", {AuxE, AdvsE, VerbE})};
    }
    {
        Rules<change_not> rules;
        auto [AdvsE, Construction, Form, Subject, Verb, AuxE, VerbE, Out] = rules.arguments();
        TextVar E, W, R;
        rules.rule("a negated be-verb") = {
            member(AuxE, {" do not", " not", "do not", "not"}),
            get_eng_meaning_0(verb(Verb), Construction, Subject, Form, E),
            first_token(E, W, R),
            member(W, be_forms()),
            commit,
            format_text(Out, " %s not%s%s", {W, R, AdvsE}),
        };
        rules.rule("auxiliary, adverbs and verb") = {arrange_advs_meaning(AdvsE, AuxE, VerbE, Out)};
    }
}

void add_trailing_items() {
    {
        Rules<tran_rest> rules;
        auto [Items, Construction, Subject, Form, Text, English] = rules.arguments();
        TextVar C, A, V, D, E, E1, E2, E3, More;
        SyntListVar Rest, L;
        rules.rule("no more items") = {Items == nil, English == Text};
        // 並能做: and can do, the verb in its root form.
        rules.rule("a conjunction, an auxiliary and a verb") = {
            Items == list<SyntList>({conjunction(C), auxiliary(A), verb(V)}, Rest),
            get_eng_meaning_0(conjunction(C), "", "", "", E1),
            get_eng_meaning_0(auxiliary(A), "", "", "", E2),
            get_eng_meaning_0(verb(V), Construction, Subject, "root", E3),
            format_text(More, "%s%s%s%s", {Text, E1, E2, E3}),
            commit,
            tran_rest(Rest, Construction, Subject, Form, More, English),
        };
        rules.rule("a comma and a verb") = {
            Items == list<SyntList>({comma(","), verb(V)}, Rest),
            get_eng_meaning_0(verb(V), Construction, Subject, Form, E),
            format_text(More, "%s,%s", {Text, E}),
            commit,
            tran_rest(Rest, Construction, Subject, Form, More, English),
        };
        rules.rule("a conjunction") = {
            Items == cons(conjunction(C), Rest),
            get_eng_meaning_0(conjunction(C), "", "", "", E),
            text_join(Text, E, More),
            commit,
            tran_rest(Rest, Construction, Subject, Form, More, English),
        };
        rules.rule("a verb") = {
            Items == cons(verb(V), Rest),
            get_eng_meaning_0(verb(V), Construction, Subject, Form, E),
            text_join(Text, E, More),
            commit,
            tran_rest(Rest, Construction, Subject, Form, More, English),
        };
        // No commit: should the rest fail, 得 is tried as an adverb.
        rules.rule("得 dropped") = {
            Items == cons(adverb("得"), Rest),
            tran_rest(Rest, Construction, Subject, Form, Text, English),
        };
        rules.rule("an adverb without English") = {
            Items == cons(adverb(D), Rest),
            is_void(D, E),
            !first_token(E, _, _),
            commit,
            tran_rest(Rest, Construction, Subject, Form, Text, English),
        };
        rules.rule("an adverb") = {
            Items == cons(adverb(D), Rest),
            get_eng_meaning_0(adverb(D), "", "", "", E),
            text_join(Text, E, More),
            commit,
            tran_rest(Rest, Construction, Subject, Form, More, English),
        };
        rules.rule("a closing phrase list") = {
            Items == items({phrase_list(L)}),
            tran_phrase_list_0(L, Text, English),
            commit,
        };
    }
    {
        Rules<add_subject> rules;
        auto [Group, Subject, Verb, Text, Result] = rules.arguments();
        rules.rule("the text as it is") = {Result == Text};
    }
}

}  // namespace

void add_denial_among() {
    Rules<denial_among> rules;
    auto [Items] = rules.arguments();
    TextVar W;
    SyntListVar Tail;
    rules.rule("沒 or 沒有 first") = {Items == cons(adverb(W), _), member(W, {"沒", "沒有"}), commit};
    rules.rule("further on") = {Items == cons(_, Tail), denial_among(Tail)};
}

// 沒有 比 友情 更 有 價值 的 東西, 今天 沒有 昨天 潮溼: where 有 is the verb, 沒 denies that one has
// it, no happening. 她 沒有 常 到 戶外 "she does not often get outdoors": an adverb of how often
// makes a general statement, and so does a thing that gets or meets with something (這些 土地 沒有
// 得到 保護 "these lands do not get protection"), which says what the thing is like; a person, a
// body that acts, a time (昨天 沒有 下雨 "yesterday did not rain") and a thing that does something
// (飛機 沒有 起飛 "plane did not take off") tell what did not happen.
void add_general_denial() {
    Rules<general_denial> rules;
    auto [Items, Verb, Subject] = rules.arguments();
    TextVar W, Head;
    SyntListVar Tail;
    rules.rule("the verb have") = {Verb == "有", commit};
    rules.rule("a thing that gets something") = {
        bCET3::get_subject_object(Subject, Head, _),
        Head != "",
        has_noun_letter(Head, 'g'),
        !has_noun_letter(Head, 'u'),
        !has_noun_letter(Head, 'l'),
        !has_noun_letter(Head, 'a'),
        in_list(Verb, {"得到", "獲得", "取得", "受到", "遭到", "贏得"}),
        commit,
    };
    rules.rule("an adverb of how often") = {
        Items == cons(adverb(W), _),
        in_list(W, {"常", "常常", "經常", "時常", "通常", "總是", "老是", "往往", "平常", "平時"}),
        commit,
    };
    rules.rule("a comparison") = {Items == cons(adv_p(preposition("比"), _, _), _), commit};
    rules.rule("further on") = {Items == cons(_, Tail), general_denial(Tail, Verb, Subject)};
}

void add_modal_among() {
    Rules<modal_among> rules;
    auto [Items, Verb, Form] = rules.arguments();
    TextVar W, E, First, Rest;
    SyntListVar Tail;
    // 不禁笑: cannot help laughing.
    rules.rule("cannot help") = {
        Items == cons(adverb(W), _),
        get_eng_meaning_0(adverb(W), "verb", Verb, "", E),
        first_token(E, "cannot", Rest),
        first_token(Rest, "help", _),
        commit,
        Form == "present_participle",
    };
    rules.rule("a modal adverb") = {
        Items == cons(adverb(W), _),
        get_eng_meaning_0(adverb(W), "verb", Verb, "", E),
        first_token(E, First, _),
        member(First, modal_adverb_starts()),
        commit,
        Form == "root",
    };
    rules.rule("further on") = {Items == cons(_, Tail), modal_among(Tail, Verb, Form)};
}

void add_modal_adverbs_for_subject() {
    Rules<modal_adverbs_for_subject> rules;
    auto [Adverbs, Subject, English] = rules.arguments();
    TextVar W, Rest, Head, Inflected;
    // 他不得不來: he has to come; 他被迫加班: he is forced to work overtime.
    rules.rule("have or be first, after a subject") = {
        first_token(Adverbs, W, Rest),
        member(W, {"have", "be"}),
        bCET3::get_subject_object(Subject, Head, _),
        Head != "",
        change_form0_0(verb(W), "", Head, W, Inflected),
        commit,
        format_text(English, " %s%s", {Inflected, Rest}),
    };
    rules.rule("the adverbs as they are") = {English == Adverbs};
}

// 這輛車必須再修理: "this car must again be repaired", never "is must again repaired": after a
// modal adverb the kept adverbs stand before be, which takes the form the modal asks for.
void add_kept_adverbs_at_be() {
    Rules<kept_adverbs_at_be> rules;
    auto [Kept, Verb, Form, AtBe, AtParticiple] = rules.arguments();
    TextVar After;
    rules.rule("after a modal adverb") = {
        form_after_adverbs(Kept, Verb, Form, After),
        After != Form,
        commit,
        AtBe == Kept,
        AtParticiple == advs(nil),
    };
    rules.rule("after be") = {AtBe == advs(nil), AtParticiple == Kept};
}

void add_form_after_adverbs() {
    Rules<form_after_adverbs> rules;
    auto [Advs, Verb, Form, FormOut] = rules.arguments();
    SyntListVar L;
    rules.rule("a finite verb after a modal adverb") = {
        bCET3::change_t1(Form, ""),
        Advs == advs(L),
        modal_among(L, Verb, FormOut),
        commit,
    };
    rules.rule("the form asked for") = {FormOut == Form};
}

void define_verb_group() {
    add_modal_among();
    add_form_after_adverbs();
    add_modal_adverbs_for_subject();
    add_kept_adverbs_at_be();
    add_verb_group();
    add_denial_among();
    add_general_denial();
    add_last_adverb();
    add_voice();
    add_trailing_items();
}

}  // namespace talmo::generation::bCET0
