// The frame that the verb-phrase rules run in here: small forms of what they call, over the
// dictionary facts that each test sets up, and `answers`, which gathers every answer of one
// relation in the order found.
//
// A word of a class is read by its is_* fact. A noun phrase is one noun, phrase(noun(N), Role).
// Adverbials before a verb are one adverb or none. What follows a verb is a noun object (vp1),
// or 和, 與 or 像 and a noun (a vp_pd), or nothing (vp0). A simple verb phrase of the fallback is
// phrase(verb(V), Role), so that it shows where it came from.
#include "parser/clauses/support.h"
#include "parser/recognisers/recognisers.h"
#include "parser/sentences/sentences.h"
#include "parser/verb_phrases/verb_phrases.h"
#include "parser/vocabulary.h"
#include "tests/support/parser_frame.h"

namespace talmo::parser::bCEP0 {
namespace {

using namespace stand_in;

/// (Relation, Subject, Role, Verb, Words, Answers): every answer of the relation, each as
/// sentence1(Result, ...) ending in phrase_list(the words left); Verb is the verb before a chain.
inline constexpr Relation<In<Text>, In<Text>, In<Text>, In<Text>, In<Strlist>, Out<SyntList>> answers{
    "answers"};

// Ties each word-class reader to its dictionary facts, then adds the small tests on the words
// ahead. A word without the matching is_* fact is not read as that class, so a test must list each
// class that it relies on.
void define_words() {
    recogniser<noun_0>(is_noun);
    recogniser<verb_0>(is_verb);
    recogniser<adverb_0>(is_adverb);
    recogniser<adjective_0>(is_adjective);
    recogniser<preposition_0>(is_preposition);
    recogniser<conjunction_0>(is_conj);
    {
        // Neither rule commits, so a word that is an adverb gives two answers: first the adverb
        // with the words after it, then the empty adverb with the words untouched.
        Rules<get_adverb_0> rules;
        auto [Adverb, Words, Rest] = rules.arguments();
        rules.rule("an adverb") = {adverb_0(Adverb, Words, Rest)};
        rules.rule("none") = {Adverb == "", Rest == Words};
    }
    drops<get_comma_0>(",");
    {
        // Only the first word is looked at. The commits keep the test to one success, so it adds
        // no repeated answers to a caller that gathers them all.
        Rules<phrase_end_0> rules;
        auto [Words] = rules.arguments();
        TextVar W;
        rules.rule("no words") = {Words == nil, commit};
        rules.rule("a mark") = {Words == cons(single(W), _), in_list(W, {",", "^", "."}), commit};
    }
    {
        Rules<noun_or_adj_0> rules;
        auto [Words] = rules.arguments();
        TextVar W;
        rules.rule("noun or adjective") = {Words == cons(single(W), _),
                                           either(is_noun(W, _), is_adjective(W, _))};
    }
    {
        // The role only has to be non-empty; the words decide the rest through phrase_end_0.
        Rules<check_end_0> rules;
        auto [Role, Words] = rules.arguments();
        rules.rule("a phrase end") = {Role != "", phrase_end_0(Words)};
    }
    define_members();
    {
        // The exceptions must come first: a listed word succeeds whatever its class and letter,
        // and the commit keeps the later rules from running. Otherwise Class picks the one
        // property table in which Letter is looked up, and a class without a rule here fails.
        Rules<replaced_by_dic_0> rules;
        auto [Class, Word, Letter, Exceptions] = rules.arguments();
        rules.rule("an exception") = {in_list(Word, Exceptions), commit};
        rules.rule("noun") = {Class == "noun", letter_of(noun_property0, Word, Letter), commit};
        rules.rule("adjective") = {Class == "adjective", letter_of(adj_property0, Word, Letter), commit};
        rules.rule("adverb") = {Class == "adverb", letter_of(adv_property0, Word, Letter), commit};
        rules.rule("conjunction") = {Class == "conjunction", letter_of(conj_property0, Word, Letter), commit};
        rules.rule("verb") = {Class == "verb", letter_of(vi_property0, Word, Letter), commit};
    }
    {
        // An empty body accepts all arguments, so no reading in these tests is lost to a
        // constraint between subject and verb. The verb and object constraint below works the same
        // way.
        Rules<subject_constraint_0> rules;
        rules.rule("any pair") = {};
    }
    {
        Rules<verb_object_constraint_0> rules;
        rules.rule("any pair") = {};
    }
    {
        // The order carries the meaning: the refusal has to come before the rule that accepts
        // everything, and has to end the search, or words beginning 的 and a comma would be
        // accepted by the second rule.
        Rules<de_subject_cons> rules;
        auto [Words] = rules.arguments();
        rules.rule("的 and a comma") = {begins(Words, {"的", ","}, _), refuse()};
        rules.rule("anything else") = {};
    }
}

// Nothing before a noun, or none of the words: the modifiers the chain tests skip.
template <auto& Modifiers>
void no_modifiers() {
    Rules<Modifiers> rules;
    auto [Items, Words, Rest] = rules.arguments();
    rules.rule("none") = {Items == nil, Rest == Words};
}

// Gives the phrase-level relations their small forms. They keep the argument order in which the
// grammar calls them and hand the unread words on through Rest, so a change to one signature has
// to be made here too.
void define_phrases() {
    no_modifiers<get_adverbs0_0>();
    no_modifiers<phrase_advs_0>();
    drops<rid_of_liao_0>("了");
    define_plain_handle_word();
    {
        // The first word is tested and nothing is consumed. `once` gives a single success even if
        // the word has several verb facts.
        Rules<aux_verb_ba> rules;
        auto [Words] = rules.arguments();
        TextVar W;
        rules.rule("a verb") = {Words == cons(single(W), _), once({is_verb(W, _)})};
    }
    {
        // The adverbs arrive already read in Advs and go into the phrase unchanged; only the verb
        // and what follows it are taken from Words.
        Rules<ph_vp_c> rules;
        auto [VP, Advs, Verb, Subject, Role, Words, Rest] = rules.arguments();
        SyntVar Verbs;
        SenlistVar R;
        rules.rule("verb and what follows") = {
            get_verbs0_0(Verbs, Verb, Words, R),
            get_VP_rest_0(VP, Advs, Verbs, Verb, Subject, Role, R, Rest),
        };
    }
    {
        Rules<get_VP_rest1_0> rules;
        auto [VP, Advs, Verbs, Verb, Subject, Role, Words, Rest] = rules.arguments();
        rules.rule("as the short form") = {get_VP_rest_0(VP, Advs, Verbs, Verb, Subject, Role, Words, Rest)};
    }
    no_modifiers<phrase_advs_c>();
    {
        Rules<phrase_nps_0> rules;
        auto [NPs, Head, Role, Words, Rest] = rules.arguments();
        rules.rule("a noun") = {noun_0(Head, Words, Rest), NPs == np2s({noun(Head)}, function(Role))};
    }
    {
        // 的 has to close the phrase: for 他 寫 的, Before is 他 寫 and Rest is empty, while for 他 寫 的 書
        // the rule fails because 書 is no phrase end.
        Rules<search_end_de_0> rules;
        auto [Words, Before, Rest] = rules.arguments();
        rules.rule("the first 的") = {searchkey1_0(Words, "的", Before, Rest), phrase_end_0(Rest)};
    }
    no_modifiers<one_adjs_0>();
    no_modifiers<adjs_c_0>();
    no_modifiers<handle_adverbs_0>();
    {
        Rules<np_0> rules;
        auto [NP, Role, Head, Words, Rest] = rules.arguments();
        rules.rule("a noun") = {noun_0(Head, Words, Rest), NP == phrase(noun(Head), function(Role))};
    }
    {
        Rules<np0_0> rules;
        auto [NP, Role, Head, Words, Rest] = rules.arguments();
        rules.rule("a noun") = {noun_0(Head, Words, Rest), NP == phrase(noun(Head), function(Role))};
    }
    {
        // The readers of a noun series give np2s with a list of one noun, where np_0 and np0_0
        // give a plain phrase. An expected answer therefore shows which kind of reader was called.
        Rules<nps0_0> rules;
        auto [NPs, Head, Role, Words, Rest] = rules.arguments();
        rules.rule("a noun") = {noun_0(Head, Words, Rest), NPs == np2s({noun(Head)}, function(Role))};
    }
    {
        // Unlike get_adverb_0, this commits once an adverb is read, so an adverb that is there is
        // always taken: 又 走 gives the list of 又 with 走 left, and no second reading with an empty
        // list.
        Rules<one_advs_0> rules;
        auto [Advs, Words, Rest] = rules.arguments();
        TextVar A;
        rules.rule("an adverb") = {adverb_0(A, Words, Rest), commit, Advs == Term<SyntList>({adverb(A)})};
        rules.rule("none") = {Advs == nil, Rest == Words};
    }
    {
        // The group holds the verb alone, with no adverb item after it. Expected phrases whose
        // group does have an empty adverb item were therefore not built by this rule.
        Rules<get_verbs0_0> rules;
        auto [Verbs, Verb, Words, Rest] = rules.arguments();
        rules.rule("a verb") = {verb_0(Verb, Words, Rest), Verbs == verbs({verb(Verb)}, Verb)};
    }
    {
        // What follows the verb is tried from the most to the least specific, and the order of the
        // rules is the order of the answers.
        Rules<get_VP_rest_0> rules;
        auto [VP, Advs, Verbs, Verb, Subject, Role, Words, Rest] = rules.arguments();
        TextVar N, P;
        // The commit stands after the noun test, so 看 書 has only the reading with an object and
        // never a second one with 書 left over. A first word that is no noun still reaches the
        // rules below.
        rules.rule("a noun object") = {
            Words == cons(single(N), Rest),
            is_noun(N, _),
            commit,
            VP ==
                phrase(vp1(Advs, Verbs, np2s({noun(N)}, function("object")), adverbial(nil)), function(Role)),
        };
        // There is no commit here: 看 像 他, with 他 a noun, gives this reading first and then the
        // bare verb with 像 他 left over.
        rules.rule("like a noun") = {
            Words == plain_words({P, N}, Rest),
            in_list(P, {"和", "與", "像"}),
            is_noun(N, _),
            VP == phrase(vp_pd(Advs,
                               Verbs,
                               {predicative(adv_p(preposition(P), noun(N), preposition("")))},
                               adverbial(nil)),
                         function(Role)),
        };
        // Accepts all words, the empty list included, and consumes none, so a verb can stand alone
        // before a comma or at the end.
        rules.rule("nothing after") = {Rest == Words,
                                       VP == phrase(vp0(Advs, Verbs, adverbial(nil)), function(Role))};
    }
    {
        // The words are threaded through the three calls: R1 is what remains after the adverb, R2
        // what remains after the verb, and Rest what remains after the object.
        Rules<adv_VP_0> rules;
        auto [VP, Subject, Verb, Role, Words, Rest] = rules.arguments();
        SyntListVar Advs;
        SyntVar Verbs;
        SenlistVar R1, R2;
        rules.rule("adverbs, verb and what follows") = {
            one_advs_0(Advs, Words, R1),
            get_verbs0_0(Verbs, Verb, R1, R2),
            get_VP_rest_0(VP, advs(Advs), Verbs, Verb, Subject, Role, R2, Rest),
        };
    }
    {
        // No object is taken: a noun after the verb stays in Rest, unlike in adv_VP_0.
        Rules<simple_vp_0> rules;
        auto [VP, Verb, Subject, Role, Words, Rest] = rules.arguments();
        rules.rule("a verb") = {verb_0(Verb, Words, Rest), VP == phrase(verb(Verb), function(Role))};
    }
    {
        // After the comma this calls vp_0 and not itself, so a series grows by one phrase at most.
        // Without a commit, the phrase alone with all words left is also an answer.
        Rules<vps_c> rules;
        auto [VPs, VP, Subject, Role, Words, Rest] = rules.arguments();
        SenlistVar R;
        SyntVar VP2;
        rules.rule("comma and a verb phrase") = {
            Words == cons(single(","), R),
            vp_0(VP2, Subject, _, Role, R, Rest),
            VPs == vp2s({VP, comma(","), VP2}, Role),
        };
        rules.rule("alone") = {VPs == vp2s({VP}, Role), Rest == Words};
    }
}

// Name selects the rule, so each query runs one relation. `plain` turns the given words into the
// list that the grammar reads, and `shown` turns the words left back for the answer.
void define_answers() {
    define_plain_and_shown(true);
    Rules<answers> rules;
    auto [Name, Subject, Role, Before, Words, Answers] = rules.arguments();
    SenlistVar S, R;
    SyntVar X, Answer;
    SyntListVar L, I;
    TextVar V;

    // (VP, Verb | words left) for the readers of one phrase or a series.
    rules.rule("vp_0") = {
        Name == "vp_0",
        plain(Words, S),
        collect(Answer,
                {vp_0(X, Subject, V, Role, S, R),
                 shown(R, I),
                 Answer == sentence1(X, sentence1(eng(V), phrase_list(I)))},
                Answers),
    };
    rules.rule("vps_0") = {
        Name == "vps_0",
        plain(Words, S),
        collect(Answer,
                {vps_0(X, V, Subject, Role, S, R),
                 shown(R, I),
                 Answer == sentence1(X, sentence1(eng(V), phrase_list(I)))},
                Answers),
    };
    // The relation returns nothing to show, so each success becomes one "yes"; a test sees from
    // their number whether it succeeded more than once.
    rules.rule("verb_or_ba_0") = {
        Name == "verb_or_ba_0",
        plain(Words, S),
        collect(Answer, {verb_or_ba_0(S), Answer == eng("yes")}, Answers),
    };
    // The phrase is the vp_0 reading of the words; its verb group is shown.
    rules.rule("take_verbs_0") = {
        Name == "take_verbs_0",
        plain(Words, S),
        collect(Answer, {vp_0(X, Subject, _, Role, S, _), take_verbs_0(X, Answer)}, Answers),
    };
    // Role carries the auxiliary word here, not a role, which lets a test choose between 是 and 被.
    // The phrase is built by hand and Words is not read.
    rules.rule("take_verbs_0 of a passive") = {
        Name == "take_verbs_0 passive",
        collect(
            Answer,
            {take_verbs_0(
                phrase(passive_voice(auxiliary(Role), advs(nil), verbs({verb("打")}, "打"), adverbial(nil)),
                       function("predicator")),
                Answer)},
            Answers),
    };
    // For relations that return a list of items and no verb, so the answer has two parts instead
    // of three.
    auto chain = [&](const char* name, const auto& relation) {
        rules.rule(name) = {
            Name == name,
            plain(Words, S),
            collect(Answer,
                    {relation(L, Subject, Role, S, R),
                     shown(R, I),
                     Answer == sentence1(phrase_list(L), phrase_list(I))},
                    Answers),
        };
    };
    // These relations return the verb before taking the subject. vp_0 takes the subject first,
    // which is why it cannot go through this helper.
    auto series = [&](const char* name, const auto& relation) {
        rules.rule(name) = {
            Name == name,
            plain(Words, S),
            collect(Answer,
                    {relation(X, V, Subject, Role, S, R),
                     shown(R, I),
                     Answer == sentence1(X, sentence1(eng(V), phrase_list(I)))},
                    Answers),
        };
    };
    series("adv_VPS_0", adv_VPS_0);
    series("ph_vps_0", ph_vps_0);
    series("ph_vp_0", ph_vp_0);
    // The one relation here that takes Before, the verb that precedes the chain, as an input.
    rules.rule("ph_vp_list_0") = {
        Name == "ph_vp_list_0",
        plain(Words, S),
        collect(Answer,
                {ph_vp_list_0(L, Before, Subject, Role, S, R),
                 shown(R, I),
                 Answer == sentence1(phrase_list(L), phrase_list(I))},
                Answers),
    };
    chain("get_vp_list0", get_vp_list0);
    chain("get_vp_list0_c", get_vp_list0_c);
    chain("get_vp_list0_c1", get_vp_list0_c1);
}

}  // namespace
}  // namespace talmo::parser::bCEP0

// The first call supplies the grammar under test; the other three supply what it calls and the
// `answers` relation that the tests query.
void talmo_define_rules() {
    using namespace talmo::parser::bCEP0;
    define_verb_phrase_grammar();
    define_words();
    define_phrases();
    define_answers();
}
