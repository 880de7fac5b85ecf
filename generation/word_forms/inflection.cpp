// Inflection of English meanings: plurals, object pronouns, the present tense, participles and
// comparison, with the forms that the dictionary stores and the irregular forms tried first.
#include "generation/vocabulary.h"
#include "generation/word_forms/word_forms.h"

namespace talmo::generation::bCET3 {
namespace {

using bCET0::member;
using bCET0::member1;
using bCET0::member_pair;

// The roles in which a personal pronoun takes its object form.
Term<Strlist> object_roles() {
    return {"object",
            "direct object",
            "indirect object",
            "complex_object",
            "Preposition Object",
            "pd_object",
            "cls_object",
            "attribute"};
}

Term<Strlist> modal_verbs() {
    return {"will", "would", "shall", "should", "can", "could", "may", "might", "cannot"};
}

// A subject that takes the ending of the third person singular. 請 read as the noun "please"
// is recorded singular as every noun is, but what follows it asks for something: please help,
// please be quiet, please do not smoke.
Step singular_subject(Term<Text> subject) { return all({singlee(subject), !is_noun(subject, "please")}); }

void add_stored_forms() {
    {
        Rules<irre_noun> rules;
        auto [Noun, Form, English, Result] = rules.arguments();
        TextVar E, F1;
        rules.rule("a meaning marked as the plural") = {
            Form == "plural",
            noun_property(Noun, E, F1, _, _, _, _, _),
            find_byte(F1, 's', _),
            commit,
            Result == E,
        };
    }
    {
        Rules<irre_adj> rules;
        auto [Adjective, Form, English, Result] = rules.arguments();
        TextVar E, F1;
        rules.rule("a meaning marked as the comparative") = {
            Form == "compar",
            adj_property(Adjective, E, F1, _, _, _),
            find_byte(F1, 'i', _),
            commit,
            Result == E,
        };
        rules.rule("a meaning marked as the superlative") = {
            Form == "superl",
            adj_property(Adjective, E, F1, _, _, _),
            find_byte(F1, 'j', _),
            commit,
            Result == E,
        };
    }
    {
        Rules<vt_or_vi> rules;
        auto [Verb, English, Marks] = rules.arguments();
        rules.rule("a transitive meaning") = {vt_property(Verb, English, Marks, _, _, _, _)};
        rules.rule("an intransitive meaning") = {vi_property(Verb, English, Marks, _, _, _)};
    }
    {
        Rules<irre_verb0> rules;
        auto [Verb, Form, Result] = rules.arguments();
        TextVar E, Marks;
        struct Marked {
            const char* name;
            const char* form;
            char mark;
        };
        const Marked marked[] = {
            {"a meaning marked as the present", "", 'w'},
            {"a meaning marked as the present participle", "present_participle", 'x'},
            {"a meaning marked as the past participle", "past_participle", 'y'},
        };
        for (const Marked& m : marked) {
            rules.rule(m.name) = {
                Form == m.form,
                vt_or_vi(Verb, E, Marks),
                find_byte(Marks, m.mark, _),
                commit,
                Result == E,
            };
        }
    }
}

void add_irregular_verbs() {
    Rules<irre_verb> rules;
    auto [Verb, Form, Subject, English, Result] = rules.arguments();
    TextVar P;

    rules.rule("a modal verb") = {member(English, modal_verbs()), commit, Result == English};
    rules.rule("be after I") = {Form == "", English == "be", is_noun(Subject, "I"), commit, Result == "am"};
    rules.rule("be after please") = {
        Form == "",
        English == "be",
        is_noun(Subject, "please"),
        commit,
        Result == "be",
    };
    rules.rule("be after a singular subject") = {
        Form == "", English == "be", singlee(Subject), commit, Result == "is"};
    rules.rule("be without a subject") = {Form == "", English == "be", Subject == "", commit, Result == "is"};
    rules.rule("be after any other subject") = {Form == "", English == "be", commit, Result == "are"};
    rules.rule("have after a singular subject") = {
        Form == "",
        English == "have",
        singular_subject(Subject),
        commit,
        Result == "has",
    };
    rules.rule("whether") = {English == "whether", commit, Result == "whether"};
    rules.rule("being") = {Form == "present_participle", English == "be", commit, Result == "being"};
    rules.rule("a listed verb in y") = {
        Form == "past_participle",
        member(English, {"delay", "play", "enjoy", "display"}),
        commit,
        format_text(Result, "%sed", {English}),
    };
    rules.rule("an irregular participle") = {
        Form == "past_participle",
        irregular_verb2(P, English),
        commit,
        Result == P,
    };
    rules.rule("an irregular past form") = {
        Form == "past_participle",
        irregular_verb3(P, English),
        commit,
        Result == P,
    };
}

void add_change_form0() {
    Rules<change_form0_0> rules;
    rules.stand_in(StandIn::answers_first, "generation/word_forms/feature_tests.native.cpp");
    auto [Word, Form, Subject, English, Result] = rules.arguments();
    TextVar W, N, T, After, B, X1, X2, E, F2, Features, F1, First, Rest, Mapped, X, Adverbs, Verb;

    rules.rule("a blank meaning") = {!first_token(English, _, _), commit, Result == English};
    // open and close: opened and closed. Each part may be split again.
    rules.rule("verbs joined by and") = {
        Word == verb(W),
        W != "開花結果",
        first_token(English, T, After),
        text_join(" and ", B, After),
        change_form0_0(Word, Form, Subject, T, X1),
        change_form0_0(Word, Form, Subject, B, X2),
        format_text(Result, "%s %s %s", {X1, "and", X2}),
    };
    rules.rule("participle of the meaning that fits the subject") = {
        Word == verb(W),
        Form == "past_participle",
        vt_property(W, E, _, F2, _, _, _),
        noun_property0(Subject, Features),
        meetattr(F2, Features),
        commit,
        change_form(Word, "past_participle", Subject, E, Result),
    };
    rules.rule("a meaning that is its own participle") = {
        Word == verb(W),
        Form == "past_participle",
        vt_property(W, E, F1, _, _, _, _),
        find_byte(F1, 'M', _),
        commit,
        Result == E,
    };
    rules.rule("a stored verb form") = {Word == verb(W), irre_verb0(W, Form, Result), commit};
    // the tide rises, also called: no verb to inflect (engine/text/english.h).
    rules.rule("a meaning with no verb to inflect") = {
        Word == verb(_),
        english_verb_parts(English, _, "", _),
        commit,
        Result == English,
    };
    // not be subject to: is not subject to, are not subject to; but please do not be late.
    rules.rule("not before be, in the present") = {
        Word == verb(_),
        change_t1(Form, ""),
        english_verb_parts(English, Adverbs, "be", Rest),
        first_token(Adverbs, "not", _),
        !is_noun(Subject, "please"),
        change_form(Word, "", Subject, "be", X),
        commit,
        format_text(Result, "%s %s%s", {X, Adverbs, Rest}),
    };
    // not will: will not; a modal takes its own negation.
    rules.rule("not before a modal, in the present") = {
        Word == verb(_),
        change_t1(Form, ""),
        english_verb_parts(English, Adverbs, Verb, Rest),
        first_token(Adverbs, "not", _),
        member(Verb, modal_verbs()),
        commit,
        format_text(Result, "%s %s%s", {Verb, Adverbs, Rest}),
    };
    // not want: do not want, does not want after a singular subject; English has neither "I not
    // want" nor "nots want". Without a subject the person is unknown, and do would read as a
    // command: the adverbs stay before the verb.
    rules.rule("not before a verb, in the present") = {
        Word == verb(_),
        change_t1(Form, ""),
        english_verb_parts(English, Adverbs, _, _),
        first_token(Adverbs, "not", _),
        Subject != "",
        change_form(Word, "", Subject, "do", X),
        commit,
        format_text(Result, "%s %s", {X, English}),
    };
    // strikingly resemble, there be: strikingly resembles, there is.
    rules.rule("adverbs before the verb") = {
        Word == verb(_),
        english_verb_parts(English, Adverbs, Verb, Rest),
        change_t1(Form, Mapped),
        change_form(Word, Mapped, Subject, Verb, X),
        commit,
        format_text(Result, "%s %s%s", {Adverbs, X, Rest}),
    };
    // look after: looked after.
    rules.rule("the first word of a verb meaning") = {
        Word == verb(_),
        frontoneword(English, First, Rest),
        change_t1(Form, Mapped),
        change_form(Word, Mapped, Subject, First, X),
        text_join(X, Rest, Result),
        commit,
    };
    rules.rule("comparative after a degree word") = {
        Word == adjective(_),
        member(Form, {"較", "比較", "更", "更加", "要比"}),
        change_form(Word, "compar", Subject, English, Result),
        commit,
    };
    rules.rule("superlative after 最") = {
        Word == adjective(_),
        Form == "最",
        change_form(Word, "superl", Subject, English, Result),
        commit,
    };
    rules.rule("those") = {Word == noun("those"), Result == English};
    rules.rule("the Olympic Games") = {
        Word == noun(N), member(N, {"奧運會", "奧運"}), commit, Result == English};
    rules.rule("a pronoun as predicative") = {
        Word == noun(N),
        Form == "pd_object",
        member(N, {"我", "你", "他", "她", "它", "我們", "你們", "他們", "她們", "它們"}),
        commit,
        Result == English,
    };
    rules.rule("the suffix rules") = {change_form(Word, Form, Subject, English, Result), commit};
}

// The endings of the suffix rules are tested by whole characters, so that the second byte of a
// Chinese word left in the English is never taken for a letter.
Step ends_with(Term<Text> whole, Term<Text> ending, Term<Text> stem) {
    return cut_suffix_chars(whole, ending, stem);
}

void add_noun_suffixes(Rules<change_form> rules) {
    auto [Word, Form, Subject, English, Result] = rules.arguments();
    TextVar N, P;
    constexpr WordPair object_pronouns[] = {
        {"I", "me"}, {"we", "us"}, {"he", "him"}, {"she", "her"}, {"they", "them"}};

    rules.rule("object form of a pronoun") = {
        Word == noun(_),
        member(Form, object_roles()),
        member_pair(English, P, pair_table(object_pronouns)),
        commit,
        Result == P,
    };
    rules.rule("a stored plural") = {Word == noun(N), irre_noun(N, Form, English, P), commit, Result == P};
    // day, month, man, knife: days, months, men, knives.
    rules.rule("a spelled plural") = {
        Word == noun(_), Form == "plural", commit, english_plural(English, Result)};
    rules.rule("a noun in any other form") = {Word == noun(_), commit, Result == English};
}

void add_verb_suffixes(Rules<change_form> rules) {
    auto [Word, Form, Subject, English, Result] = rules.arguments();
    TextVar W, P, Ending, Stem;

    rules.rule("an irregular verb form") = {
        Word == verb(W), irre_verb(W, Form, Subject, English, P), commit, Result == P};
    rules.rule("present of a consonant and y") = {
        Word == verb(_),
        Form == "",
        singular_subject(Subject),
        ends_with(English, "y", Stem),
        !all({member1(Ending, {"a", "e", "i", "o", "u"}), ends_with(Stem, Ending, _)}),
        commit,
        format_text(Result, "%sies", {Stem}),
    };
    rules.rule("present in es") = {
        Word == verb(_),
        Form == "",
        singular_subject(Subject),
        member1(Ending, {"x", "s", "ch", "sh", "z", "o"}),
        ends_with(English, Ending, _),
        commit,
        format_text(Result, "%ses", {English}),
    };
    rules.rule("present in s") = {
        Word == verb(_),
        Form == "",
        singular_subject(Subject),
        commit,
        format_text(Result, "%ss", {English}),
    };
    // see, run, die: seeing, running, dying; look after: looking after.
    rules.rule("a spelled present participle") = {
        Word == verb(_),
        Form == "present_participle",
        commit,
        english_ing_form(English, Result),
    };
    // stay, stop, write: stayed, stopped, written; look after: looked after.
    rules.rule("a spelled past participle") = {
        Word == verb(_),
        Form == "past_participle",
        commit,
        english_past_participle(English, Result),
    };
    rules.rule("a verb in any other form") = {Word == verb(_), commit, Result == English};
}

void add_adjective_suffixes(Rules<change_form> rules) {
    auto [Word, Form, Subject, English, Result] = rules.arguments();
    TextVar A, P, First;
    struct Degree {
        const char* form;
        const char* stored;
        Native<In<Text>, Out<Text>> spelled;
        const char* periphrastic;
    };
    // happy, nice, big: happier, nicer, bigger; beautiful: more beautiful.
    const Degree degrees[] = {
        {"compar", "a stored comparative", english_comparative, "more %s"},
        {"superl", "a stored superlative", english_superlative, "most %s"},
    };
    for (const Degree& d : degrees) {
        rules.rule(d.stored) = {
            Word == adjective(A),
            Form == d.form,
            irre_adj(A, d.form, English, P),
            commit,
            Result == P,
        };
        rules.rule("a comparing adjective") = {
            Word == adjective(_),
            Form == d.form,
            replaced_by_dic_0("adjective", Subject, 'g', nil),
            commit,
            d.spelled(English, Result),
        };
        // 更多: "more", not "more more"; the English compares already.
        rules.rule("compared already") = {
            Word == adjective(_),
            Form == d.form,
            first_token(English, First, _),
            member(First, {"more", "most", "less", "least"}),
            commit,
            Result == English,
        };
        rules.rule("more or most") = {
            Word == adjective(_),
            Form == d.form,
            commit,
            format_text(Result, d.periphrastic, {English}),
        };
    }
    rules.rule("an adjective in any other form") = {Word == adjective(_), commit, Result == English};
}

}  // namespace

void define_inflection() {
    add_stored_forms();
    add_irregular_verbs();
    add_change_form0();
    Rules<change_form> rules;
    add_noun_suffixes(rules);
    add_verb_suffixes(rules);
    add_adjective_suffixes(rules);
}

}  // namespace talmo::generation::bCET3
