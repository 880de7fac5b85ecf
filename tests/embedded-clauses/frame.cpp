// The frame that the clause rules run in here: small forms of what they call, over the
// dictionary facts that each test sets up, and `answers`, which gathers the answers of one
// relation.
//
// A word of a class is read by its is_* fact, once. A noun phrase is one noun with no
// modifiers; the modifiers before a head noun are adjectives; a verb phrase is a verb and a noun
// object (vp1) or a verb alone (vp0); there are no adverbials before a subject.
#include "parser/embedded_clauses/embedded_clauses.h"
#include "parser/recognisers/recognisers.h"
#include "parser/vocabulary.h"
#include "tests/support/parser_frame.h"

namespace talmo::parser::bCEP4 {
void define_shared_recognisers();
}

namespace talmo::parser::bCEP1 {
namespace {

using namespace stand_in;

/// (Relation, Subject, Role, Verb, Words, Answers): the answers of the relation.
inline constexpr Relation<In<Text>, In<Text>, In<Text>, In<Text>, In<Strlist>, Out<SyntList>> answers{
    "answers"};

template <auto& Reader>
void noun_phrase_reader() {
    Rules<Reader> rules;
    auto [NP, Role, Head, Words, Rest] = rules.arguments();
    rules.rule("a noun") = {noun_0(Head, Words, Rest), NP == bare_noun_phrase(Head, Role)};
}

template <auto& Reader>
void noun_list_reader() {
    Rules<Reader> rules;
    auto [NPs, Head, Role, Words, Rest] = rules.arguments();
    rules.rule("a noun") = {noun_0(Head, Words, Rest), NPs == word_np(Head, Role)};
}

template <auto& Reader>
void verb_phrase_reader() {
    Rules<Reader> rules;
    auto [VP, Subject, Verb, Role, Words, Rest] = rules.arguments();
    TextVar N;
    SenlistVar R;
    rules.rule("a verb and its object") = {
        Subject == Subject,
        Words == cons(single(Verb), R),
        once({is_verb(Verb, _)}),
        noun_0(N, R, Rest),
        VP == phrase(vp1(advs(nil), plain_verb_group(Verb), word_np(N, "object"), adverbial(nil)),
                     function(Role)),
    };
    rules.rule("a verb alone") = {
        Words == cons(single(Verb), Rest),
        once({is_verb(Verb, _)}),
        VP == phrase(vp0(advs(nil), plain_verb_group(Verb), adverbial(nil)), function(Role)),
    };
}

template <auto& Dropper>
void dropper(std::initializer_list<Term<Text>> words) {
    Rules<Dropper> rules;
    auto [Words, Rest] = rules.arguments();
    rules.rule("dropped") = {drops_first(Words, words, Rest), commit};
    rules.rule("unchanged") = {Rest == Words};
}

void define_words() {
    define_word_classes();
    noun_phrase_reader<np_0>();
    noun_phrase_reader<np0_0>();
    noun_list_reader<nps_0>();
    noun_list_reader<nps0_0>();
    noun_list_reader<null_or_NPS_0>();
    verb_phrase_reader<vp_0>();
    verb_phrase_reader<adv_VP_0>();
    dropper<rid_of_shi_0>({"是"});
    dropper<rid_of_liao_0>({"了"});
    dropper<get_de_0>({"的", "之"});
    {
        Rules<adv_VPS_0> rules;
        auto [VPs, Verb, Subject, Role, Words, Rest] = rules.arguments();
        SyntVar VP;
        rules.rule("one verb phrase") = {adv_VP_0(VP, Subject, Verb, Role, Words, Rest),
                                         VPs == vp2s({VP}, Role)};
    }
    define_phrase_end_at_marks();
    {
        Rules<replaced_by_dic_0> rules;
        auto [Class, Word, Letter, Exceptions] = rules.arguments();
        rules.rule("an exception") = {in_list(Word, Exceptions), commit};
        rules.rule("noun") = {Class == "noun", letter_of(noun_property0, Word, Letter), commit};
        rules.rule("verb") = {Class == "verb", letter_of(vi_property0, Word, Letter), commit};
    }
    {
        Rules<get_adverb_0> rules;
        auto [Adverb, Words, Rest] = rules.arguments();
        rules.rule("an adverb") = {adverb_0(Adverb, Words, Rest)};
        rules.rule("none") = {Adverb == "", Rest == Words};
    }
    {
        Rules<get_adverbs0_0> rules;
        auto [Advs, Words, Rest] = rules.arguments();
        rules.rule("none") = {Advs == nil, Rest == Words};
    }
    {
        Rules<adverbialh_0> rules;
        auto [Adverbial, Role, Target, Words, Rest] = rules.arguments();
        rules.rule("none") = {Role == Role, Target == Target, Adverbial == adverbial(nil), Rest == Words};
    }
    accepts<subject_constraint_0>();
    {
        Rules<append_single_0> rules;
        auto [Word, Words, Result] = rules.arguments();
        rules.rule("no word") = {Word == "", commit, Result == Words};
        rules.rule("the word in front") = {Result == cons(single(Word), Words)};
    }
    {
        Rules<adjs_c_0> rules;
        auto [Mods, Words, Rest] = rules.arguments();
        TextVar A;
        SenlistVar R;
        SyntListVar More;
        rules.rule("an adjective") = {
            adjective_0(A, Words, R),
            adjs_c_0(More, R, Rest),
            Mods == cons(adj_ph(advs1(nil), adjective(A)), More),
        };
        rules.rule("none") = {Mods == nil, Rest == Words};
    }
    {
        Rules<pre_adj_begin_0> rules;
        auto [Words, Rest] = rules.arguments();
        rules.rule("unchanged") = {Rest == Words};
    }
    {
        Rules<adj_adverbs0_0> rules;
        auto [Advs, Words, Rest] = rules.arguments();
        rules.rule("none") = {Advs == nil, Rest == Words};
    }
    {
        Rules<get_de1_0> rules;
        auto [Words, Rest] = rules.arguments();
        rules.rule("地") = {begins(Words, {"地"}, Rest), commit};
        rules.rule("unchanged") = {Rest == Words};
    }
}

void define_answers() {
    define_plain_and_shown();
    Rules<answers> rules;
    auto [Name, Subject, Role, Verb, Words, Answers] = rules.arguments();
    SenlistVar S, R, B, A;
    SyntVar Clause, Answer, VP;
    SyntListVar I, J, L, Found, Marks;
    TextVar M;

    rules.rule("search_cls_verb_0") = {
        Name == "search_cls_verb_0",
        plain(Words, S),
        collect(Answer,
                {search_cls_verb_0(S, B, A),
                 shown(B, I),
                 shown(A, J),
                 Answer == sentence1(phrase_list(I), phrase_list(J))},
                Answers),
    };
    // The first clause that the rules give, and the words after it.
    rules.rule("the first clause") = {
        Name == "get_clause_0",
        plain(Words, S),
        Subject == Subject,
        once({get_clause_0(Clause, Role, Verb, S, R)}),
        shown(R, I),
        Answers == cons(sentence1(Clause, phrase_list(I)), nil),
    };
    // The clause of the subject noun Subject and the verb Verb, finished by the words.
    rules.rule("get_clause_tail") = {
        Name == "get_clause_tail",
        plain(Words, S),
        VP == vp2s({phrase(vp0(advs(nil), plain_verb_group(Verb), adverbial(nil)), function("predicator"))},
                   "predicator"),
        collect(Answer,
                {get_clause_tail(Clause, adverbial(nil), word_np(Subject, "subject"), VP, S, R),
                 shown(R, I),
                 Answer == sentence1(Clause, phrase_list(I))},
                Answers),
    };
    // The closing word after the object Subject of the preposition Role.
    rules.rule("take_prep1") = {
        Name == "take_prep1",
        plain(Words, S),
        collect(
            Answer,
            {take_prep1(Subject, Role, M, S, R), shown(R, I), Answer == sentence1(eng(M), phrase_list(I))},
            Answers),
    };
    rules.rule("null_or_adj_c") = {
        Name == "null_or_adj_c",
        plain(Words, S),
        collect(
            Answer,
            {null_or_adj_c(L, Role, S, R), shown(R, I), Answer == sentence1(phrase_list(L), phrase_list(I))},
            Answers),
    };
    // A subjectless relative clause of the verb Verb before the words.
    rules.rule("adj_cls_c") = {
        Name == "adj_cls_c",
        plain(Words, S),
        Subject == "",
        collect(Answer,
                {adj_cls_c(L,
                           np2s(nil, function("cls_subject")),
                           phrase(vp0(advs(nil), plain_verb_group(Verb), adverbial(nil)),
                                  function("cls_predicator")),
                           "",
                           Verb,
                           Role,
                           S,
                           R),
                 shown(R, I),
                 Answer == sentence1(phrase_list(L), phrase_list(I))},
                Answers),
    };
    // The end mark while the "how much" reading stands, then the end mark once every reading is
    // given up.
    rules.rule("end marks around how much") = {
        Name == "how much marks",
        plain(Words, S),
        collect(Answer,
                {get_clause_0(Clause, Role, Verb, S, _),
                 Clause == phrase_list(cons(eng("how much"), _)),
                 withmark(M),
                 Answer == eng(M)},
                Found),
        collect(Answer, {withmark(M), Answer == eng(M)}, Marks),
        join_lists<Synt>(Found, Marks, Answers),
    };
}

}  // namespace
}  // namespace talmo::parser::bCEP1

void talmo_define_rules() {
    using namespace talmo::parser;
    bCEP1::define_embedded_clauses();
    bCEP6::define_word_lists();
    bCEP4::define_shared_recognisers();
    bCEP1::define_words();
    bCEP1::define_answers();
}
