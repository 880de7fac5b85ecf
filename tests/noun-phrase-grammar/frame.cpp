// The frame that the noun-phrase rules run in here: small forms of what they call, over the
// dictionary facts that each test sets up, and `answers`, which gathers every answer of one
// relation in the order found.
//
// A word of a class is read by its is_* fact, once. A verb phrase is a verb and a noun object
// (vp1) or a verb alone (vp0). Nouns take no post-posed quantity and no apposition here.
#include "parser/embedded_clauses/embedded_clauses.h"
#include "parser/noun_phrases/noun_phrases.h"
#include "parser/recognisers/recognisers.h"
#include "parser/vocabulary.h"
#include "tests/support/parser_frame.h"

namespace talmo::parser::bCEP1 {
// The noun-phrase rules are run here together with small rules for the relations they call, and a
// test reaches them through one relation, `answers`. Its Name argument picks the relation to run;
// the rule for that name turns the plain words into a word list, runs the relation to exhaustion
// and wraps each solution and the words it left in one tree. The dictionary facts are the shared
// state: the small rules read them, and some readings add to them, which is why two of the rules
// list facts after the solutions. Since every solution is kept, a small rule that succeeds twice
// shows up as an extra answer in the tests.
void define_adjective_tests();
}

namespace talmo::parser::bCEP4 {
namespace {

using namespace stand_in;

/// (Relation, Subject, Role, Verb, Words, Answers): every answer of the relation.
inline constexpr Relation<In<Text>, In<Text>, In<Text>, In<Text>, In<Strlist>, Out<SyntList>> answers{
    "answers"};

// Small forms of the called relations. Where a rule ends in commit, later rules are not tried for
// the same call; where it does not, backtracking goes on to them and gives further answers.
void define_words() {
    recogniser<noun_0>(is_noun);
    recogniser<verb_0>(is_verb);
    recogniser<adverb_0>(is_adverb);
    recogniser<adjective_0>(is_adjective);
    recogniser<preposition_0>(is_preposition);
    recogniser<conjunction_0>(is_conj);
    define_phrase_end_at_marks();
    {
        // Only the first word is looked at, and it has to be a single item; what follows it does
        // not matter.
        Rules<noun_or_adj_0> rules;
        auto [Words] = rules.arguments();
        TextVar W;
        rules.rule("noun or adjective") = {Words == cons(single(W), _),
                                           either(is_noun(W, _), is_adjective(W, _))};
    }
    {
        Rules<check_end_0> rules;
        auto [Role, Words] = rules.arguments();
        // An empty role is refused even where the words do end a phrase.
        rules.rule("a phrase end") = {Role != "", phrase_end_0(Words)};
    }
    {
        Rules<replaced_by_dic_0> rules;
        auto [Class, Word, Letter, Exceptions] = rules.arguments();
        // A word in Exceptions succeeds at once, whatever its class and without a letter being
        // looked up. It must stay the first rule, or a listed word could be answered from the
        // dictionary.
        rules.rule("an exception") = {in_list(Word, Exceptions), commit};
        rules.rule("noun") = {Class == "noun", letter_of(noun_property0, Word, Letter), commit};
        rules.rule("adjective") = {Class == "adjective", letter_of(adj_property0, Word, Letter), commit};
        rules.rule("adverb") = {Class == "adverb", letter_of(adv_property0, Word, Letter), commit};
        // Verbs are looked up in vi_property0. A class other than these four fails unless the word
        // is an exception.
        rules.rule("verb") = {Class == "verb", letter_of(vi_property0, Word, Letter), commit};
    }
    {
        Rules<get_de_0> rules;
        auto [Words, Rest] = rules.arguments();
        // There is no commit, so 的 書 gives two answers: 書, and then 的 書 unchanged through the next
        // rule.
        rules.rule("的 or 之") = {drops_first(Words, {"的", "之"}, Rest)};
        rules.rule("unchanged") = {Rest == Words};
    }
    {
        Rules<get_de1_0> rules;
        auto [Words, Rest] = rules.arguments();
        // Unlike the rule for 的, this one commits: 地 走 gives 走 only, and the unchanged reading is
        // left for words that do not begin with 地.
        rules.rule("地") = {begins(Words, {"地"}, Rest), commit};
        rules.rule("unchanged") = {Rest == Words};
    }
    {
        Rules<get_cons_list_0> rules;
        auto [Word, Class, Letter, List] = rules.arguments();
        // Comparing an argument with itself holds for any value, so the inputs are not tested and
        // the list is empty for each of them. The same form is used in the rules below for
        // arguments that play no part.
        rules.rule("none") = {Word == Word, Class == Class, Letter == Letter, List == nil};
    }
    {
        Rules<is_title_0> rules;
        auto [Word] = rules.arguments();
        // Being a title depends on the noun letter o alone, so a test makes a word a title through
        // its letters.
        rules.rule("letter o") = {has_noun_letter(Word, 'o')};
    }
    {
        Rules<handle_one_of_0> rules;
        auto [Out, Adjs, Head, Words, Rest] = rules.arguments();
        // The attributes and the words pass through unchanged, so nothing after the head is
        // consumed.
        rules.rule("nothing after the head") = {Head == Head, Out == Adjs, Rest == Words};
    }
    {
        Rules<handle_appositive_0> rules;
        auto [Out, NP, Role, Words, Rest] = rules.arguments();
        rules.rule("no apposition") = {Role == Role, Out == NP, Rest == Words};
    }
    {
        Rules<generation::get_verb_0> rules;
        auto [Tree, Verb] = rules.arguments();
        // Takes the verb from the second field of the verb group. The commit here and in the next
        // rule keeps the last rule from adding an empty verb as a second answer.
        rules.rule("a verb phrase") = {Tree == phrase(vp0(_, verbs(_, Verb), _), _), commit};
        rules.rule("a verb phrase with an object") = {Tree == phrase(vp1(_, verbs(_, Verb), _, _), _),
                                                      commit};
        // A tree of another shape gives "" and does not fail, so a caller goes on with an empty
        // verb.
        rules.rule("anything else") = {Verb == ""};
    }
    {
        Rules<get_auxiliary_0> rules;
        auto [Aux, Words, Rest] = rules.arguments();
        rules.rule("none") = {Aux == "", Rest == Words};
    }
    {
        Rules<get_adverbs0_0> rules;
        auto [Advs, Words, Rest] = rules.arguments();
        rules.rule("none") = {Advs == nil, Rest == Words};
    }
    accepts<subject_constraint_0>();
    accepts<verb_object_constraint_0>();
    accepts<adjs_noun_constraint_0>();
    accepts<adj_meeting_cons_0>();
    accepts<indirect_constraint_0>();
    {
        Rules<vp_0> rules;
        auto [VP, Subject, Verb, Role, Words, Rest] = rules.arguments();
        TextVar N;
        SenlistVar R;
        // Tried before the verb alone and not committed, so both readings are found: with 買 a verb
        // and 書 a noun, 買 書 gives vp1 with nothing left and then vp0 with 書 left.
        rules.rule("a verb and its object") = {
            Subject == Subject,
            Words == cons(single(Verb), R),
            once({is_verb(Verb, _)}),
            noun_0(N, R, Rest),
            VP == phrase(vp1(advs(nil),
                             plain_verb_group(Verb),
                             np2s({noun(N)}, function("object")),
                             adverbial(nil)),
                         function(Role)),
        };
        // `once` keeps a verb with several dictionary meanings from giving the same phrase once
        // for each meaning.
        rules.rule("a verb alone") = {
            Words == cons(single(Verb), Rest),
            once({is_verb(Verb, _)}),
            VP == phrase(vp0(advs(nil), plain_verb_group(Verb), adverbial(nil)), function(Role)),
        };
    }
}

/// (Subject, Object, Verb, Clause): a relative clause of the verb, with the noun Object as its
/// object and the noun Subject as its subject, each left out when empty.
inline constexpr Relation<In<Text>, In<Text>, In<Text>, Out<Synt>> test_clause{"test_clause"};

// Builds the input clause from a test's subject, object and verb. The conditions exclude each
// other, so at most one clause comes out; a subject without an object matches no rule and gives
// none. The conjunction starts empty and the modified word starts as "Noun", so a test can see
// whether the constraint filled them in.
void define_test_clause() {
    Rules<test_clause> rules;
    auto [Subject, Object, Verb, Clause] = rules.arguments();
    SyntVar SubjectNP, VP;
    // Used for a verb such as 走: the subject group is kept as an empty list, and the verb phrase
    // is a vp0, which has no place for an object.
    rules.rule("no subject, no object") = {
        Subject == "",
        Object == "",
        Clause == sub_clause(conjunction(""),
                             modify("Noun"),
                             np2s(nil, function("subject")),
                             phrase(vp0(advs(nil), plain_verb_group(Verb), adverbial(nil)),
                                    function("cls_predicator")),
                             preposition("的")),
    };
    // The subject group is empty but the object is a full noun phrase, so the verb phrase is a
    // vp1.
    rules.rule("no subject, an object") = {
        Subject == "",
        Object != "",
        Clause == sub_clause(conjunction(""),
                             modify("Noun"),
                             np2s(nil, function("subject")),
                             phrase(vp1(advs(nil),
                                        plain_verb_group(Verb),
                                        np2s({bare_noun_phrase(Object, "object")}, function("object")),
                                        adverbial(nil)),
                                    function("cls_predicator")),
                             preposition("的")),
    };
    // With 他們, 書 and 買 this gives the clause 他們 買 書 的.
    rules.rule("a subject and an object") = {
        Subject != "",
        Object != "",
        Clause == sub_clause(conjunction(""),
                             modify("Noun"),
                             word_np(Subject, "subject"),
                             phrase(vp1(advs(nil),
                                        plain_verb_group(Verb),
                                        np2s({bare_noun_phrase(Object, "object")}, function("object")),
                                        adverbial(nil)),
                                    function("cls_predicator")),
                             preposition("的")),
    };
}

// Each rule tests a different Name, so one call runs one relation. The Subject, Role and Verb
// columns are reused by relations that need other inputs: Verb carries an adjective, an attribute
// or an English word, and Role carries a following noun or the object of the test clause.
void define_answers() {
    define_plain_and_shown();
    Rules<answers> rules;
    auto [Name, Subject, Role, Verb, Words, Answers] = rules.arguments();
    SenlistVar S, R;
    SyntVar X, Answer, Clause;
    SyntListVar L, I, Found, Facts;
    TextVar H, K, E, T;

    // Three parts are nested in two pairs: the phrase, then the head and the words left. A test
    // reads them as "Result | Head | words left".
    rules.rule("np_0") = {
        Name == "np_0",
        plain(Words, S),
        collect(
            Answer,
            {np_0(X, Role, H, S, R), shown(R, I), Answer == sentence1(X, sentence1(eng(H), phrase_list(I)))},
            Answers),
    };
    rules.rule("np0_0") = {
        Name == "np0_0",
        plain(Words, S),
        collect(
            Answer,
            {np0_0(X, Role, H, S, R), shown(R, I), Answer == sentence1(X, sentence1(eng(H), phrase_list(I)))},
            Answers),
    };
    // A constraint has no result of its own, so each success is recorded as "yes"; a constraint
    // that succeeded twice would give two.
    rules.rule("subject_np_cons") = {
        Name == "subject_np_cons",
        plain(Words, S),
        collect(Answer, {subject_np_cons(Verb, Role, S), Answer == eng("yes")}, Answers),
    };
    // The modifiers are a list, so they are wrapped with phrase_list to fit in one tree beside the
    // words left.
    rules.rule("adjs_0") = {
        Name == "adjs_0",
        plain(Words, S),
        collect(Answer,
                {adjs_0(L, Role, S, R), shown(R, I), Answer == sentence1(phrase_list(L), phrase_list(I))},
                Answers),
    };
    rules.rule("adjs_c_0") = {
        Name == "adjs_c_0",
        plain(Words, S),
        collect(Answer,
                {adjs_c_0(L, S, R), shown(R, I), Answer == sentence1(phrase_list(L), phrase_list(I))},
                Answers),
    };
    // The adjective comes in through Verb. Only the words left are returned, so each answer shows
    // how much was dropped.
    rules.rule("get_adj_de_0") = {
        Name == "get_adj_de_0",
        plain(Words, S),
        collect(Answer, {get_adj_de_0(Verb, S, R), shown(R, I), Answer == phrase_list(I)}, Answers),
    };
    rules.rule("adj_adverb_0") = {
        Name == "adj_adverb_0",
        plain(Words, S),
        collect(Answer,
                {adj_adverb_0(L, S, R), shown(R, I), Answer == sentence1(phrase_list(L), phrase_list(I))},
                Answers),
    };
    // The result is one adverb node and not a list, so X goes into the pair unwrapped.
    rules.rule("null_or_adverb_0") = {
        Name == "null_or_adverb_0",
        plain(Words, S),
        collect(Answer,
                {null_or_adverb_0(X, S, R), shown(R, I), Answer == sentence1(X, phrase_list(I))},
                Answers),
    };
    // The English word comes in through Verb and Words is not used, so no word list is built.
    rules.rule("get_article") = {
        Name == "get_article",
        collect(Answer, {get_article(Verb, E), Answer == eng(E)}, Answers),
    };
    // The attribute is in Verb and the noun after it in Role: for 2000年 冠軍, Verb is 2000年 and Role
    // is 冠軍.
    rules.rule("adj_noun_constraint_0") = {
        Name == "adj_noun_constraint_0",
        collect(Answer, {adj_noun_constraint_0(Verb, Role), Answer == eng("yes")}, Answers),
    };
    // The modifiers, then the adjective facts that the readings added, as "text=English".
    rules.rule("with added adjectives") = {
        Name == "di_adjs",
        plain(Words, S),
        collect(Answer,
                {di_adjs(L, S, R), shown(R, I), Answer == sentence1(phrase_list(L), phrase_list(I))},
                Found),
        collect(Answer, {is_adjective(K, E), format_text(T, "%s=%s", {K, E}), Answer == eng(T)}, Facts),
        join_lists<Synt>(Found, Facts, Answers),
    };
    // The facts are collected after the readings because running the readings adds them; in the
    // other order the additions would be missed. The list also holds any adj_property0 fact that a
    // test set up itself. They are printed with "adj " in front, as in "adj no=f".
    rules.rule("adjs_0 with added facts") = {
        Name == "adjs_0 facts",
        plain(Words, S),
        collect(Answer,
                {adjs_0(L, Role, S, R), shown(R, I), Answer == sentence1(phrase_list(L), phrase_list(I))},
                Found),
        collect(Answer, {adj_property0(K, E), format_text(T, "adj %s=%s", {K, E}), Answer == eng(T)}, Facts),
        join_lists<Synt>(Found, Facts, Answers),
    };
    // The clause of test_clause; the words are those from the head noun on.
    rules.rule("adj_clause_constraint_0") = {
        Name == "adj_clause_constraint_0",
        plain(Words, S),
        test_clause(Subject, Role, Verb, Clause),
        collect(Answer, {adj_clause_constraint_0(Clause, S, Answer)}, Answers),
    };
    // The words are not used: the input is a fixed list with the same verb phrase twice and three
    // separators, so one case covers each kind of separator. The result is not collected, so only
    // one solution is taken, as a list of one element.
    rules.rule("form_participle_nps_0") = {
        Name == "form_participle_nps_0",
        X == phrase(verb(Verb), function("predicator")),
        form_participle_nps_0({X, comma("^"), conjunction("和"), X, comma(",")}, L, Role),
        Answers == cons(phrase_list(L), nil),
    };
}

}  // namespace
}  // namespace talmo::parser::bCEP4

// Puts the whole rule set together: the noun-phrase rules and the word lists, the small forms they
// call, and then test_clause and answers, through which the tests come in.
void talmo_define_rules() {
    using namespace talmo::parser;
    bCEP4::define_noun_phrases();
    bCEP1::define_adjective_tests();
    bCEP6::define_word_lists();
    bCEP4::define_words();
    bCEP4::define_test_clause();
    bCEP4::define_answers();
}
