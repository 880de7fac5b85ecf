// The frame that the complement rules run in here: small forms of what they call, over the
// dictionary facts that each test sets up, and `answers`, which gathers every answer of one
// relation in the order found.
//
// A word of a class is read by its is_* fact. A noun phrase is one noun, as the bare noun phrase
// the grammar builds. A verb group is one verb. The adverbials after a verb are none; a verb
// phrase of the phrase-by-phrase analysis is a verb with a noun object, or the verb alone.
#include "parser/complements/complements.h"
#include "tests/support/parser_frame.h"

namespace talmo::parser::bCEP0 {
namespace {

using namespace stand_in;

/// (Relation, Verb, Negation, Subject, Role, Words, Answers): every answer of the relation, each as
/// sentence1(Result, phrase_list(words left)). The verb group is Verb alone, or negated by Negation.
inline constexpr Relation<In<Text>, In<Text>, In<Text>, In<Text>, In<Text>, In<Strlist>, Out<SyntList>>
    answers{"answers"};

// The adverbials after a verb: none.
template <auto& Adverbials>
void no_adverbials() {
    Rules<Adverbials> rules;
    auto [Adverbial, Verb, Role, Words, Rest] = rules.arguments();
    // Rest is the whole of Words, so nothing is consumed; Verb and Role stay unconstrained, and
    // the rule holds for whatever the caller passes.
    rules.rule("none") = {Adverbial == adverbial(nil), Rest == Words};
}

void define_words() {
    define_word_classes();
    optional_word<get_adverb_0>(is_adverb);
    optional_word<get_auxiliary_0>(is_auxiliary);
    drops<get_comma_0>(",");
    drops<rid_of_liao_0>("了");
    may_drop<get_de_0>("的");
    define_phrase_end_at_marks();
    define_plain_handle_word();
    define_members();
    {
        Rules<replaced_by_dic_0> rules;
        auto [Class, Word, Letter, Exceptions] = rules.arguments();
        // A word listed in Exceptions passes whatever its class or letters. The commit ends the
        // search there, so that a class rule below cannot give the same word a second answer. A
        // Class other than the four named below succeeds only through this rule.
        rules.rule("an exception") = {in_list(Word, Exceptions), commit};
        rules.rule("noun") = {Class == "noun", letter_of(noun_property0, Word, Letter), commit};
        rules.rule("adverb") = {Class == "adverb", letter_of(adv_property0, Word, Letter), commit};
        rules.rule("conjunction") = {Class == "conjunction", letter_of(conj_property0, Word, Letter), commit};
        rules.rule("verb") = {Class == "verb", letter_of(vi_property0, Word, Letter), commit};
    }
    {
        Rules<subject_constraint_0> rules;
        // An empty body always holds: no subject is refused for its verb, and below no object
        // either, so no expected answer depends on these two constraints.
        rules.rule("any pair") = {};
    }
    {
        Rules<verb_object_constraint_0> rules;
        rules.rule("any pair") = {};
    }
    {
        Rules<noun_or_adj_0> rules;
        auto [Words] = rules.arguments();
        TextVar W;
        rules.rule("noun or adjective") = {Words == cons(single(W), _),
                                           either(is_noun(W, _), is_adjective(W, _))};
    }
    {
        Rules<vp_begin> rules;
        auto [Words] = rules.arguments();
        TextVar W;
        // The doubled negation means "at least one of the three" but succeeds at most once. With a
        // plain choice, a word that is both verb and adverb would succeed twice, and the caller
        // would give each of its answers twice. An empty word list fails at the first line.
        rules.rule("a verb, an auxiliary or an adverb") = {
            Words == cons(single(W), _),
            !all({!is_verb(W, _), !is_auxiliary(W, _), !is_adverb(W, _)}),
        };
    }
    {
        Rules<append_single_0> rules;
        auto [Word, Words, Result] = rules.arguments();
        // The commit keeps an empty Word from reaching the next rule, which would put an empty
        // item in front: "" with [A] gives [A], while B with [A] gives [B, A].
        rules.rule("no word") = {Word == "", commit, Result == Words};
        rules.rule("the word in front") = {Result == cons(single(Word), Words)};
    }
    {
        Rules<rid_cls_aux> rules;
        auto [Word, Words, Rest] = rules.arguments();
        TextVar A;
        // With Word 如何 and the words [能, 做], where 能 has an is_auxiliary fact, Rest is [做]. The
        // commit stands last: if the next word is no auxiliary, the rule below still returns the
        // words unchanged, and if it is one, that rule cannot add an answer that keeps it.
        rules.rule("an auxiliary after 如何") = {
            member_0(Word, {"如何", "怎樣"}),
            Words == cons(single(A), Rest),
            is_auxiliary(A, _),
            commit,
        };
        rules.rule("as they are") = {Rest == Words};
    }
    {
        Rules<get_a_m> rules;
        auto [Word, Particle] = rules.arguments();
        rules.rule("進來") = {Word == "進來", Particle == "in"};
    }
}

void define_phrases() {
    {
        Rules<member1_1> rules;
        auto [Item, List] = rules.arguments();
        SyntListVar More;
        // Neither rule commits, so an open Item takes the members one after another from the
        // front, and an item that stands twice in List is found twice.
        rules.rule("this one") = {List == cons(Item, _)};
        rules.rule("a later one") = {List == cons(_, More), member1_1(Item, More)};
    }
    {
        Rules<append_words> rules;
        auto [Front, Back, Whole] = rules.arguments();
        SenVar X;
        SenlistVar More, Joined;
        rules.rule("empty front") = {Front == nil, Whole == Back};
        // Takes one item off Front in each call and puts it back before the joined remainder: [A,
        // B] with [C] goes down to [] with [C], then builds [B, C] and [A, B, C]. Front must be a
        // complete list, because the recursion runs before Whole is compared; with an open tail
        // the search would have no end.
        rules.rule("an item in front") = {
            Front == cons(X, More), append_words(More, Back, Joined), Whole == cons(X, Joined)};
    }
    role_first_noun_phrase<np_0>();
    head_first_noun_phrase<simple_np_0>();
    head_first_noun_phrase<phrase_np_0>();
    noun_phrase_list<simple_nps_0>();
    noun_phrase_list<phrase_nps_0>();
    {
        Rules<null_or_NPS_0> rules;
        auto [NPs, Head, Role, Words, Rest] = rules.arguments();
        rules.rule("a noun") = {noun_0(Head, Words, Rest), NPs == word_np(Head, Role)};
        // Also tried when the words do begin with a noun, since the rule above does not commit:
        // the caller then gets a second reading that leaves the noun in Rest. This reading ignores
        // Role and carries an empty function.
        rules.rule("none") = {NPs == np2s(nil, function("")), Head == "", Rest == Words};
    }
    {
        Rules<get_adverbs0_0> rules;
        auto [Items, Words, Rest] = rules.arguments();
        TextVar A;
        // Takes one adverb at most, as there is no recursion. The empty reading follows as a
        // second answer even when an adverb was found.
        rules.rule("an adverb") = {adverb_0(A, Words, Rest), Items == Term<SyntList>({adverb(A)})};
        rules.rule("none") = {Items == nil, Rest == Words};
    }
    {
        Rules<phrase_advs_0> rules;
        auto [Items, Words, Rest] = rules.arguments();
        rules.rule("none") = {Items == nil, Rest == Words};
    }
    {
        Rules<get_verbs0_0> rules;
        auto [Verbs, Verb, Words, Rest] = rules.arguments();
        rules.rule("a verb") = {verb_0(Verb, Words, Rest), Verbs == plain_verb_group(Verb)};
    }
    no_adverbials<vp0_advz>();
    no_adverbials<one_advz>();
    {
        Rules<passive_advz0> rules;
        auto [Adverbial, Verbs, Verb, Words, Rest] = rules.arguments();
        rules.rule("none") = {Adverbial == adverbial(nil), Rest == Words};
    }
    {
        Rules<append> rules;
        auto [Front, Back, Whole] = rules.arguments();
        SyntVar X;
        SyntListVar More, Joined;
        rules.rule("empty front") = {Front == nil, Whole == Back};
        // The same recursion as append_words, over syntax trees instead of words, and it too needs
        // a complete Front.
        rules.rule("an item in front") = {
            Front == cons(X, More), append(More, Back, Joined), Whole == cons(X, Joined)};
    }
    {
        Rules<ph_vp_0> rules;
        auto [VP, Verb, Subject, Role, Words, Rest] = rules.arguments();
        TextVar N;
        SenlistVar R;
        // For the words [V, N, Z], with V a verb and N a noun, this reading comes first and leaves
        // [Z]; "verb alone" then leaves [N, Z]. The order of the two rules matters because a case
        // lists its expected answers in order.
        rules.rule("verb and noun object") = {
            verb_0(Verb, Words, R),
            R == cons(single(N), Rest),
            is_noun(N, _),
            VP == phrase(vp1(advs(nil), plain_verb_group(Verb), word_np(N, "object"), adverbial(nil)),
                         function(Role)),
        };
        rules.rule("verb alone") = {
            verb_0(Verb, Words, Rest),
            VP == phrase(vp0(advs(nil), plain_verb_group(Verb), adverbial(nil)), function(Role)),
        };
    }
}

// Each rule below picks one relation by Name, turns Words into the sentence list S with plain, and
// collects a sentence1 for every solution, with the remaining words R made printable by shown. A
// relation can only be asked for by name if it has a rule here.
void define_answers() {
    define_plain_and_shown();
    Rules<answers> rules;
    auto [Name, Verb, Negation, Subject, Role, Words, Answers] = rules.arguments();
    SenlistVar S, R;
    SyntVar X, Answer, Verbs;
    SyntListVar I;
    TextVar C;
    rules.rule("get_VP_rest1_0") = {
        Name == "get_VP_rest1_0",
        plain(Words, S),
        Negation == "",
        Verbs == plain_verb_group(Verb),
        collect(Answer,
                {get_VP_rest1_0(X, advs(nil), Verbs, Verb, Subject, Role, S, R),
                 shown(R, I),
                 Answer == sentence1(X, phrase_list(I))},
                Answers),
    };
    // Shares its Name with the rule above; the tests on Negation keep the two apart, so a call
    // gets one list of answers. The verb group is spelt out here because the negation goes into it
    // as an auxiliary before the verb, with no adverbs and an empty closing adverb.
    rules.rule("get_VP_rest1_0 negated") = {
        Name == "get_VP_rest1_0",
        Negation != "",
        plain(Words, S),
        Verbs == verbs({auxiliary(Negation), advs(nil), verb(Verb), adverb("")}, Verb),
        collect(Answer,
                {get_VP_rest1_0(X, advs(nil), Verbs, Verb, Subject, Role, S, R),
                 shown(R, I),
                 Answer == sentence1(X, phrase_list(I))},
                Answers),
    };
    rules.rule("ba_advz_0") = {
        Name == "ba_advz_0",
        plain(Words, S),
        collect(Answer,
                {ba_advz_0(X, Verb, Role, S, R), shown(R, I), Answer == sentence1(X, phrase_list(I))},
                Answers),
    };
    rules.rule("rid_of_yiYang_0") = {
        Name == "rid_of_yiYang_0",
        plain(Words, S),
        collect(Answer,
                {rid_of_yiYang_0(S, R), shown(R, I), Answer == sentence1(eng("rest"), phrase_list(I))},
                Answers),
    };
    rules.rule("cls_constraint0_0") = {
        Name == "cls_constraint0_0",
        plain(Words, S),
        collect(Answer,
                {cls_constraint0_0(Verb, Role, S), Answer == sentence1(eng("yes"), phrase_list(nil))},
                Answers),
    };
    rules.rule("inf_conj_0") = {
        Name == "inf_conj_0",
        plain(Words, S),
        collect(
            Answer, {inf_conj_0(C, S, R), shown(R, I), Answer == sentence1(eng(C), phrase_list(I))}, Answers),
    };
    rules.rule("ph_clause_0") = {
        Name == "ph_clause_0",
        plain(Words, S),
        collect(Answer,
                {ph_clause_0(X, Role, Verb, S, R), shown(R, I), Answer == sentence1(X, phrase_list(I))},
                Answers),
    };
}

}  // namespace
}  // namespace talmo::parser::bCEP0

// The first two calls define the rules under test; the other three supply the small forms these
// call and the relation `answers`, through which the fixture asks.
void talmo_define_rules() {
    using namespace talmo::parser::bCEP0;
    define_complements();
    define_object_clauses();
    define_words();
    define_phrases();
    define_answers();
}
