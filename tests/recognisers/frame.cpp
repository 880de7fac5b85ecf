// The recognisers run here on a program of their own: their rules, small forms of the grammar
// they call (noun phrases, verb groups, adjectives, the phrase end and the dictionary tests) that
// behave as the recognisers rely on, and relations that gather every answer of a call.
#include "parser/adverbials/prepositional.h"
#include "parser/clauses/support.h"
#include "parser/recognisers/recognisers.h"
#include "parser/vocabulary.h"

namespace talmo::parser::test {

using namespace notation;

// Every answer of a recogniser as one list per answer: [single(Word) | Rest].
inline constexpr Relation<In<Senlist>, Out<Multilist>> nouns{"nouns"};
inline constexpr Relation<In<Senlist>, Out<Multilist>> verbs_read{"verbs_read"};
inline constexpr Relation<In<Senlist>, Out<Multilist>> adverbs{"adverbs"};
inline constexpr Relation<In<Senlist>, Out<Multilist>> auxiliaries{"auxiliaries"};
inline constexpr Relation<In<Senlist>, Out<Multilist>> prepositions{"prepositions"};
inline constexpr Relation<In<Senlist>, Out<Multilist>> conjunctions{"conjunctions"};
inline constexpr Relation<In<Senlist>, Out<Multilist>> next_words{"next_words"};
inline constexpr Relation<In<Senlist>, Out<Multilist>> optional_adverbs{"optional_adverbs"};
inline constexpr Relation<In<Senlist>, Out<Multilist>> optional_auxiliaries{"optional_auxiliaries"};
inline constexpr Relation<In<Senlist>, Out<Multilist>> closing_words{"closing_words"};
inline constexpr Relation<In<Senlist>, Out<Multilist>> outer_words{"outer_words"};
inline constexpr Relation<In<Text>, In<Senlist>, Out<Multilist>> typed_prepositions{"typed_prepositions"};
inline constexpr Relation<In<Text>, In<Senlist>, Out<Multilist>> after_adverb{"after_adverb"};
inline constexpr Relation<In<Text>, In<Senlist>, Out<Multilist>> after_de3{"after_de3"};

// (Words, Rests): every answer of a dropper.
inline constexpr Relation<In<Text>, In<Senlist>, Out<Multilist>> dropped{"dropped"};

// (Target, Words, Advs, Rests): the answers of get_adverbs_0, each as advs(List), and their rests.
inline constexpr Relation<In<Text>, In<Senlist>, Out<SyntList>, Out<Multilist>> adverb_runs{"adverb_runs"};
// (Words, Phrases, Rests): the answers of adv_phrase0_0 and their rests.
inline constexpr Relation<In<Senlist>, Out<SyntList>, Out<Multilist>> adverbial_phrases{"adverbial_phrases"};

// (Recogniser, Words, Outcome): "read", "none", or "abandoned" when the time budget cut the
// analysis back to its abort point.
inline constexpr Relation<In<Text>, In<Senlist>, Out<Text>> guarded{"guarded"};
// A relation of its own, so that its commits cut only its own rules and leave the second rule of
// guarded open for an abort.
inline constexpr Relation<In<Text>, In<Senlist>, Out<Text>> guarded_inner{"guarded_inner"};

// The template fits recognisers of the shape (Word, Words, Rest). collect runs one through all its
// answers and keeps their order and duplicates, which the tests compare; 就 read from 就 坐 is stored
// as the list 就, 坐. With no answer the list is empty and the rule still succeeds, so a refusal is
// seen as an empty list and not as a failed run.
template <auto& Recogniser, auto& Gatherer>
void gather_words() {
    Rules<Gatherer> rules;
    auto [Words, Answers] = rules.arguments();
    TextVar Word;
    SenlistVar Rest;
    SenlistVar Answer;
    rules.rule("every answer") = {
        collect(Answer, {Recogniser(Word, Words, Rest), Answer == cons(single(Word), Rest)}, Answers),
    };
}

// Relations that also take a kind, an adverb or a target have one argument more than the template
// allows for, and those with two result lists need two collects, so they are written out below.
void define_gatherers() {
    gather_words<noun_0, nouns>();
    gather_words<verb_0, verbs_read>();
    gather_words<adverb_0, adverbs>();
    gather_words<auxiliary_0, auxiliaries>();
    gather_words<preposition_0, prepositions>();
    gather_words<conjunction_0, conjunctions>();
    gather_words<handle_word_0, next_words>();
    gather_words<get_adverb_0, optional_adverbs>();
    gather_words<get_auxiliary_0, optional_auxiliaries>();
    gather_words<get_adv_prep_0, closing_words>();
    gather_words<bCEP6::rid_of_wai, outer_words>();
    {
        Rules<typed_prepositions> rules;
        auto [Kind, Words, Answers] = rules.arguments();
        TextVar Word;
        SenlistVar Rest, Answer;
        rules.rule("every answer") = {
            collect(Answer,
                    {preposition0_0(Kind, Word, Words, Rest), Answer == cons(single(Word), Rest)},
                    Answers),
        };
    }
    {
        Rules<after_adverb> rules;
        auto [Adverb, Words, Rests] = rules.arguments();
        SenlistVar Rest;
        rules.rule("every answer") = {collect(Rest, {get_adv_de_0(Adverb, Words, Rest)}, Rests)};
    }
    {
        Rules<after_de3> rules;
        auto [Target, Words, Rests] = rules.arguments();
        SenlistVar Rest;
        rules.rule("every answer") = {collect(Rest, {bCEP6::check_de3(Target, Words, Rest)}, Rests)};
    }
    {
        Rules<adverb_runs> rules;
        auto [Target, Words, Runs, Rests] = rules.arguments();
        SyntListVar Advs;
        SyntVar Run;
        SenlistVar Rest;
        // Each list is gathered by its own pass over the same call, since one collect fills one
        // list. An item of Runs belongs to the item at the same place in Rests only as long as
        // both passes give the same answers in the same order. Advs is wrapped in advs so that a
        // whole run can be one item of a SyntList.
        rules.rule("every answer") = {
            collect(Run, {get_adverbs_0(Advs, Target, Words, _), Run == advs(Advs)}, Runs),
            collect(Rest, {get_adverbs_0(_, Target, Words, Rest)}, Rests),
        };
    }
    {
        Rules<adverbial_phrases> rules;
        auto [Words, Phrases, Rests] = rules.arguments();
        SyntVar Phrase;
        SenlistVar Rest;
        // The pairing again rests on two equal passes. The first may record a noun, such as 時候 in
        // a question, and the second then runs with that fact present; its answers have to stay
        // the same for phrases and rests to match.
        rules.rule("every answer") = {
            collect(Phrase, {adv_phrase0_0(Phrase, Words, _)}, Phrases),
            collect(Rest, {adv_phrase0_0(_, Words, Rest)}, Rests),
        };
    }
}

// The droppers share one gatherer, and Name picks the rule. They have no word to answer, so the
// result holds rests alone.
void define_dropped() {
    Rules<dropped> rules;
    auto [Name, Words, Rests] = rules.arguments();
    SenlistVar Rest;
    // Relations are objects, not functions, so each is wrapped in a lambda without captures, which
    // converts to this plain function pointer. Calling it builds a step for a rule; no words are
    // read at that point.
    struct Dropper {
        const char* name;
        Step (*call)(const Term<Senlist>&, const Term<Senlist>&);
    };
    const Dropper droppers[] = {
        {"get_comma_0", [](const Term<Senlist>& w, const Term<Senlist>& r) { return get_comma_0(w, r); }},
        {"rid_of_zhe",
         [](const Term<Senlist>& w, const Term<Senlist>& r) { return bCEP6::rid_of_zhe(w, r); }},
        {"rid_of_hou",
         [](const Term<Senlist>& w, const Term<Senlist>& r) { return bCEP6::rid_of_hou(w, r); }},
        {"rid_of_du", [](const Term<Senlist>& w, const Term<Senlist>& r) { return bCEP6::rid_of_du(w, r); }},
        {"rid_of_prep_0", [](const Term<Senlist>& w, const Term<Senlist>& r) { return rid_of_prep_0(w, r); }},
        {"rid_of_aux_0", [](const Term<Senlist>& w, const Term<Senlist>& r) { return rid_of_aux_0(w, r); }},
        {"rid_of_lai_yi_0",
         [](const Term<Senlist>& w, const Term<Senlist>& r) { return rid_of_lai_yi_0(w, r); }},
        {"rid_of_again_0",
         [](const Term<Senlist>& w, const Term<Senlist>& r) { return rid_of_again_0(w, r); }},
        {"rid_of_ji_0", [](const Term<Senlist>& w, const Term<Senlist>& r) { return rid_of_ji_0(w, r); }},
        {"rid_of_cong_0", [](const Term<Senlist>& w, const Term<Senlist>& r) { return rid_of_cong_0(w, r); }},
        {"rid_of_huan",
         [](const Term<Senlist>& w, const Term<Senlist>& r) { return bCEP6::rid_of_huan(w, r); }},
        {"rid_of_qu", [](const Term<Senlist>& w, const Term<Senlist>& r) { return bCEP6::rid_of_qu(w, r); }},
        {"rid_of_time",
         [](const Term<Senlist>& w, const Term<Senlist>& r) { return bCEP6::rid_of_time(w, r); }},
        {"null_or_prep",
         [](const Term<Senlist>& w, const Term<Senlist>& r) { return bCEP6::null_or_prep(w, r); }},
        {"get_all", [](const Term<Senlist>& w, const Term<Senlist>& r) { return bCEP6::get_all(w, r); }},
        {"rid_of_zai_0", [](const Term<Senlist>& w, const Term<Senlist>& r) { return rid_of_zai_0(w, r); }},
        {"rid_of_word_0", [](const Term<Senlist>& w, const Term<Senlist>& r) { return rid_of_word_0(w, r); }},
        {"rid_of_suo_0", [](const Term<Senlist>& w, const Term<Senlist>& r) { return rid_of_suo_0(w, r); }},
        {"rid_of_liao_0", [](const Term<Senlist>& w, const Term<Senlist>& r) { return rid_of_liao_0(w, r); }},
        {"rid_of_lai_0", [](const Term<Senlist>& w, const Term<Senlist>& r) { return rid_of_lai_0(w, r); }},
        {"rid_of_shi_0", [](const Term<Senlist>& w, const Term<Senlist>& r) { return rid_of_shi_0(w, r); }},
    };
    // An unknown name matches no rule, so the run fails; an empty list means that the named
    // dropper ran and gave no answer.
    for (const Dropper& d : droppers)
        rules.rule(d.name) = {Name == d.name, commit, collect(Rest, {d.call(Words, Rest)}, Rests)};
}

void define_guarded() {
    struct Recogniser {
        const char* name;
        Step (*call)(const Term<Senlist>&);
    };
    const Recogniser recognisers[] = {
        {"noun_0", [](const Term<Senlist>& w) { return noun_0(_, w, _); }},
        {"verb_0", [](const Term<Senlist>& w) { return verb_0(_, w, _); }},
        {"adverb_0", [](const Term<Senlist>& w) { return adverb_0(_, w, _); }},
        {"auxiliary_0", [](const Term<Senlist>& w) { return auxiliary_0(_, w, _); }},
        {"preposition_0", [](const Term<Senlist>& w) { return preposition_0(_, w, _); }},
        {"conjunction_0", [](const Term<Senlist>& w) { return conjunction_0(_, w, _); }},
        {"get_adverb_0", [](const Term<Senlist>& w) { return get_adverb_0(_, w, _); }},
    };
    {
        // The mark is this call's own choice point: an abort fails into the second rule.
        Rules<guarded> rules;
        auto [Name, Words, Outcome] = rules.arguments();
        IntVar Mark;
        TextVar Inner;
        // saveb0 holds the mark to which an abort cuts back, so it is stored before the recogniser
        // starts and removed once it returns. guarded_inner ends in "read" or "none" and does not
        // fail on its own, so only an abort reaches the second rule. commit comes before Outcome
        // is set: a caller that expects another outcome then fails instead of falling through to
        // "abandoned".
        rules.rule("ran") = {
            take_mark(Mark),
            add_last(saveb0(Mark)),
            guarded_inner(Name, Words, Inner),
            remove(saveb0(Mark)),
            commit,
            Outcome == Inner,
        };
        // The aborted run left its saveb0 fact behind; it is cleared so that a later call does not
        // find an old mark.
        rules.rule("abandoned") = {remove_all(saveb0), Outcome == "abandoned"};
    }
    {
        Rules<guarded_inner> rules;
        auto [Name, Words, Outcome] = rules.arguments();
        for (const Recogniser& r : recognisers) {
            rules.rule(r.name) = {Name == r.name, r.call(Words), commit, Outcome == "read"};
        }
        // A name that is not in the table also ends here, so a misspelt name looks like a
        // recogniser that refuses the words.
        rules.rule("none") = {Outcome == "none"};
    }
}

// Small forms of the grammar that the recognisers call.

inline Term<Synt> bare_np(const Term<Text>& head, const Term<Text>& role) {
    return phrase(noun_phrase(adjs(nil, modify(head)), noun(head)), function(role));
}

// Rules are tried in the order given, and those without commit leave the later ones open, so their
// order fixes the order of the answers that the tests compare. Where a form can take a word or
// leave it, the taking rule comes first.
void define_small_forms() {
    {
        // A spent budget is stored as a limit of 0 seconds.
        Rules<check_counter_0> rules;
        rules.rule("no time left") = {time_limit(0)};
    }
    {
        Rules<phrase_end_0> rules;
        auto [Words] = rules.arguments();
        TextVar W;
        SenlistVar Rest;
        rules.rule("no words") = {Words == nil, commit};
        rules.rule("end word") = {
            Words == cons(single(W), _), in_list(W, {",", ".", "和", "或", "^"}), commit};
        // These particles are passed over one at a time until a true end or another word is met: 了
        // before a comma counts as an end, 了 書 does not. Each step uses up one word, so the
        // recursion stops at the empty list at the latest.
        rules.rule("了 or 的 before an end") = {
            Words == cons(single(W), Rest),
            in_list(W, {"了", "的", "嗎"}),
            commit,
            phrase_end_0(Rest),
        };
    }
    {
        // Without commit, backtracking goes on through the list, so an open Element takes each
        // item in turn. The empty list matches neither rule and fails.
        Rules<member1_0> rules;
        auto [Element, Elements] = rules.arguments();
        MultilistVar Tail;
        rules.rule("first") = {Elements == cons(Element, _)};
        rules.rule("later") = {Elements == cons(_, Tail), member1_0(Element, Tail)};
    }
    {
        Rules<member1_2> rules;
        auto [Element, Elements] = rules.arguments();
        StrlistVar Tail;
        rules.rule("first") = {Elements == cons(Element, _)};
        rules.rule("later") = {Elements == cons(_, Tail), member1_2(Element, Tail)};
    }
    {
        // verb_0 is tried only when no auxiliary is read, and commit limits the call to one
        // success, so a word that is both does not give a second answer.
        Rules<aux_or_verb_0> rules;
        auto [Words] = rules.arguments();
        rules.rule("auxiliary") = {auxiliary_0(_, Words, _), commit};
        rules.rule("verb") = {verb_0(_, Words, _), commit};
    }
    {
        Rules<adjective_0> rules;
        auto [Adj, Words, Rest] = rules.arguments();
        rules.rule("dictionary adjective") = {handle_word_0(Adj, Words, Rest), is_adjective(Adj, _)};
    }
    {
        Rules<np_0> rules;
        auto [NP, Role, Head, Words, Rest] = rules.arguments();
        rules.rule("bare noun") = {noun_0(Head, Words, Rest), NP == bare_np(Head, Role)};
    }
    {
        Rules<np0_0> rules;
        auto [NP, Role, Head, Words, Rest] = rules.arguments();
        rules.rule("bare noun") = {noun_0(Head, Words, Rest), NP == bare_np(Head, Role)};
    }
    {
        Rules<nps_0> rules;
        // Head comes before Role here, while np_0 and np0_0 take Role before Head; both are texts,
        // so swapped arguments would still compile. The role goes into the inner phrase and the
        // outer function alike.
        auto [NPs, Head, Role, Words, Rest] = rules.arguments();
        rules.rule("one noun") = {noun_0(Head, Words, Rest),
                                  NPs == np2s({bare_np(Head, Role)}, function(Role))};
    }
    {
        Rules<nps0_0> rules;
        auto [NPs, Head, Role, Words, Rest] = rules.arguments();
        rules.rule("one noun") = {noun_0(Head, Words, Rest),
                                  NPs == np2s({bare_np(Head, Role)}, function(Role))};
    }
    {
        // A verb and an optional noun object.
        Rules<vp_0> rules;
        // Subject is not looked at. The longer reading comes first: from 等 他 就 走 it takes 等 with
        // the object 他 and leaves 就 走; the second rule takes 等 alone, with an empty void_ in the
        // object's place, and leaves 他 就 走.
        auto [VP, Subject, Verb, Role, Words, Rest] = rules.arguments();
        TextVar Object;
        SenlistVar AfterVerb;
        rules.rule("verb and object") = {
            verb_0(Verb, Words, AfterVerb),
            noun_0(Object, AfterVerb, Rest),
            VP == phrase(vp0(advs(nil), verbs({verb(Verb)}, Verb), noun(Object)), function(Role)),
        };
        rules.rule("verb") = {
            verb_0(Verb, Words, Rest),
            VP == phrase(vp0(advs(nil), verbs({verb(Verb)}, Verb), void_("")), function(Role)),
        };
    }
    {
        Rules<get_verbs0_0> rules;
        auto [Verbs, Head, Words, Rest] = rules.arguments();
        rules.rule("one verb") = {verb_0(Head, Words, Rest), Verbs == verbs({verb(Head)}, Head)};
    }
    {
        Rules<get_verbs1_0> rules;
        auto [Verbs, Head, Words, Rest] = rules.arguments();
        rules.rule("one verb") = {verb_0(Head, Words, Rest), Verbs == verbs({verb(Head)}, Head)};
    }
    {
        // Reads one adverb at most, then offers the empty list with the words unchanged, so the
        // call succeeds even on empty input.
        Rules<get_adverbs0_0> rules;
        auto [Advs, Words, Rest] = rules.arguments();
        TextVar A;
        rules.rule("one adverb") = {adverb_0(A, Words, Rest), Advs == Term<SyntList>{adverb(A)}};
        rules.rule("none") = {Advs == nil, Rest == Words};
    }
    {
        Rules<get_de1_0> rules;
        auto [Words, Rest] = rules.arguments();
        rules.rule("地") = {begins(Words, {"地"}, Rest), commit};
        rules.rule("unchanged") = {Rest == Words};
    }
    {
        Rules<get_de2_0> rules;
        auto [Words, Rest] = rules.arguments();
        // No commit here, unlike for 地 above, so a leading 得 can be dropped or kept. The two
        // answers for 過 得 好 in adverbs_test.cpp, one without 得 in the rest and one with it, need
        // both.
        rules.rule("得 dropped") = {begins(Words, {"得"}, Rest)};
        rules.rule("unchanged") = {Rest == Words};
    }
    {
        Rules<null_or_adverb_0> rules;
        auto [Adverb, Words, Rest] = rules.arguments();
        TextVar A;
        rules.rule("adverb") = {adverb_0(A, Words, Rest), Adverb == adverb(A)};
        rules.rule("none") = {Adverb == adverb(""), Rest == Words};
    }
    {
        // 石頭 cannot speak.
        Rules<subject_constraint_0> rules;
        auto [Subject, Verb] = rules.arguments();
        // refuse has to end the whole call: the next rule has no conditions and would otherwise
        // accept 石頭 on the next try.
        rules.rule("stones do not speak") = {Subject == "石頭", refuse()};
        rules.rule("any other") = {};
    }
    {
        // Nothing may be in a restricted area.
        Rules<prep_obj_constraint_0> rules;
        auto [Prep, Closing, Head] = rules.arguments();
        rules.rule("禁區") = {Head == "禁區", refuse()};
        rules.rule("any other") = {};
    }
    {
        Rules<handle_prep_0> rules;
        auto [Mode, Prep, Post, Words, Rest] = rules.arguments();
        // A closing word needs an opening one, since Prep may not be empty. For 在 會議 中 好 this rule
        // gives 中 with 好 left, and the next gives an empty word with 中 好 left, so both readings
        // reach the caller.
        rules.rule("closing word of letter d") = {
            Mode == "adv",
            Prep != "",
            preposition_0(Post, Words, Rest),
            has_letter("preposition", Post, 'd'),
        };
        rules.rule("none") = {Post == "", Rest == Words};
    }
    {
        Rules<generation::is_title_0> rules;
        auto [Word] = rules.arguments();
        rules.rule("title") = {in_list(Word, {"總統", "先生", "教授"}), commit};
    }
    {
        Rules<replaced_by_dic_0> rules;
        auto [Class, Word, Code, Exceptions] = rules.arguments();
        TextVar Letters;
        // A listed exception is accepted before the class and the letter are looked at, so it
        // passes even for a class that has no table.
        rules.rule("exception") = {in_list(Word, Exceptions), commit};
        struct Source {
            const char* word_class;
            const Fact<Text, Text>& letters;
        };
        const Source sources[] = {
            {"noun", noun_property0},
            {"adjective", adj_property0},
            {"adverb", adv_property0},
            {"preposition", prep_property0},
            {"conjunction", conj_property0},
            {"void", void_property0},
            {"verb", vt_property0},
            {"verb", vi_property0},
        };
        // "verb" has two entries, so a letter in either the vt or the vi table is enough. commit
        // stops at the first match and gives one success; a word without the letter in its class
        // fails.
        for (const Source& source : sources) {
            rules.rule("letters of the class") = {
                Class == source.word_class,
                source.letters(Word, Letters),
                find_byte(Letters, Code, _),
                commit,
            };
        }
    }
    {
        // 上 is a verb before a vehicle or a place.
        Rules<bCEP0::shang_cond> rules;
        auto [Words] = rules.arguments();
        TextVar Head;
        // The letter is tested on the head that np_0 returns. If that noun has neither l nor m,
        // backtracking asks np_0 for another reading before the rule fails.
        rules.rule("place or vehicle") = {
            np_0(_, "subject", Head, Words, _),
            either(has_noun_letter(Head, 'l'), has_noun_letter(Head, 'm')),
            commit,
        };
    }
    {
        Rules<bCEP0::verb_constraint> rules;
        auto [Verb, Words] = rules.arguments();
        // refuse is reached only if both tests before it hold. 起 before an ordinary word fails at
        // phrase_end_0, and the next rule then accepts it.
        rules.rule("起 at a phrase end") = {Verb == "起", phrase_end_0(Words), refuse()};
        rules.rule("any other") = {};
    }
}

}  // namespace talmo::parser::test

// The using line makes test:: below resolve to talmo::parser::test. The small forms can come last
// although earlier rules call them, as shang_cond and the gatherers show, because building a rule
// only names the relations it calls.
void talmo_define_rules() {
    using namespace talmo::parser;
    bCEP6::define_word_lists();
    bCEP6::define_nouns();
    bCEP6::define_noun_constraints();
    bCEP6::define_adverbs();
    bCEP6::define_auxiliaries();
    bCEP6::define_look_ahead();
    bCEP6::define_optional_words();
    bCEP6::define_particles();
    bCEP6::define_typed_prepositions();
    bCEP6::define_prepositional_phrases();
    bCEP0::define_verbs();
    bCEP7::define_prepositions_and_conjunctions();
    test::define_gatherers();
    test::define_dropped();
    test::define_guarded();
    test::define_small_forms();
}
