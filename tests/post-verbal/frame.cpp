// The frame that the rules of what follows a verb phrase run in here: small forms of the
// recognisers and phrase readers that they call, over the dictionary facts that each test sets
// up, and `answers`, which gathers every answer of one relation in the order found.
//
// A word is read by its fact (is_noun, is_verb, is_adverb, is_conj); a noun phrase is one noun,
// a noun-phrase list one noun phrase; a verb phrase is one verb; a phrase ends at the end of
// the words or at a comma. Feature letters are the *_property0 facts.
#include "parser/post_verbal/post_verbal.h"
#include "tests/support/parser_frame.h"

namespace talmo::parser::bCEP5 {
namespace {

using namespace stand_in;

/// (Relation, Arg1, Arg2, Words, Answers): every answer of the relation, each as
/// sentence1(Result, phrase_list(Rest)), or eng("yes") for a test.
inline constexpr Relation<In<Text>, In<Text>, In<Text>, In<Strlist>, Out<SyntList>> answers{"answers"};

// A noun of one word: phrase(noun_phrase(adjs([], modify(N)), noun(N)), function(Role)).
Term<Synt> bare(const Term<Text>& noun_word, const Term<Text>& role) {
    return bare_noun_phrase(noun_word, role);
}

void define_test_relations() {
    define_plain_and_shown();
    {
        Rules<answers> rules;
        auto [Name, Arg1, Arg2, Words, Answers] = rules.arguments();
        SenlistVar S, R;
        SyntVar X, Answer;
        SyntListVar I;
        TextVar C;
        // Arg1 is the verb, Arg2 the role.
        rules.rule("vp1_adverbialz_0") = {
            Name == "vp1_adverbialz_0",
            plain(Words, S),
            collect(Answer,
                    {vp1_adverbialz_0(X, Arg2, plain_verb_group(Arg1), Arg1, S, R),
                     shown(R, I),
                     Answer == sentence1(X, phrase_list(I))},
                    Answers),
        };
        // Arg1 is the verb, Arg2 the subject; the verb group is the plain one.
        rules.rule("adv_vp1") = {
            Name == "adv_vp1",
            plain(Words, S),
            collect(Answer,
                    {adv_vp1(advs(nil), plain_verb_group(Arg1), Arg1, X, Arg2, "predicator", S, R),
                     shown(R, I),
                     Answer == sentence1(X, phrase_list(I))},
                    Answers),
        };
        // The same with the verb negated by 沒有 in the group.
        rules.rule("adv_vp1 negated") = {
            Name == "adv_vp1 negated",
            plain(Words, S),
            collect(Answer,
                    {adv_vp1(advs(nil),
                             verbs({auxiliary("沒有"), advs(nil), verb(Arg1), adverb("")}, Arg1),
                             Arg1,
                             X,
                             Arg2,
                             "predicator",
                             S,
                             R),
                     shown(R, I),
                     Answer == sentence1(X, phrase_list(I))},
                    Answers),
        };
        // The words after a plain verb phrase of the verb Arg1.
        rules.rule("sentence_c_end_0") = {
            Name == "sentence_c_end_0",
            plain(Words, S),
            collect(Answer,
                    {sentence_c_end_0(phrase(vp0(advs(nil), plain_verb_group(Arg1), adverbial(nil)),
                                             function("predicator")),
                                      S),
                     Answer == eng("yes")},
                    Answers),
        };
        rules.rule("clause_conj_0") = {
            Name == "clause_conj_0",
            plain(Words, S),
            collect(
                Answer,
                {clause_conj_0(C, S, R), shown(R, I), Answer == sentence1(conjunction(C), phrase_list(I))},
                Answers),
        };
        rules.rule("rid_of_suan_0") = {
            Name == "rid_of_suan_0",
            plain(Words, S),
            collect(Answer, {rid_of_suan_0(S, R), shown(R, I), Answer == phrase_list(I)}, Answers),
        };
        // Arg1 the verb, Arg2 the subject; the words are the pre-verbal adverbs, a leading 被
        // standing for an agent 被 警察.
        // Arg1 the verb, Arg2 the subject, no adverbials before the verb.
        rules.rule("passive_cond_0") = {
            Name == "passive_cond_0",
            Words == Words,
            collect(Answer,
                    {passive_cond_0(advs(nil), Arg2, plain_verb_group(Arg1), Arg1), Answer == eng("yes")},
                    Answers),
        };
        rules.rule("passive_cond_0 with a 被 agent") = {
            Name == "passive_cond_0 agent",
            Words == Words,
            collect(
                Answer,
                {passive_cond_0(
                     advs({prep_item(
                         "被", np2s({bare("警察", "Preposition Object")}, function("Preposition Object")))}),
                     Arg2,
                     plain_verb_group(Arg1),
                     Arg1),
                 Answer == eng("yes")},
                Answers),
        };
    }
}

void define_neighbours() {
    define_phrase_end_at_comma(false);
    {
        Rules<handle_word_0> rules;
        auto [Word, Words, Rest] = rules.arguments();
        rules.rule("a single word") = {Words == cons(single(Word), Rest)};
    }
    drops<rid_of_liao_0>("了");
    may_drop<get_de_0>("的");
    drops<get_comma_0>(",");
    {
        Rules<get_a_m> rules;
        auto [Word, Particle] = rules.arguments();
        rules.rule("in") = {member_0(Word, {"進去", "進來"}), commit, Particle == "in"};
        rules.rule("out") = {member_0(Word, {"出去", "出來"}), commit, Particle == "out"};
    }
    define_members();
    {
        Rules<member1_1> rules;
        auto [Item, List] = rules.arguments();
        SyntListVar More;
        rules.rule("the first") = {List == cons(Item, _)};
        rules.rule("a later one") = {List == cons(_, More), member1_1(Item, More)};
    }
    {
        Rules<replaced_by_dic_0> rules;
        auto [Class, Word, Letter, Listed] = rules.arguments();
        rules.rule("listed") = {in_list(Word, Listed)};
        rules.rule("noun") = {Class == "noun", letter_of(noun_property0, Word, Letter)};
        rules.rule("verb") = {Class == "verb", letter_of(vi_property0, Word, Letter)};
        rules.rule("verbvt") = {Class == "verbvt", letter_of(vt_property0, Word, Letter)};
        rules.rule("adverb") = {Class == "adverb", letter_of(adv_property0, Word, Letter)};
        rules.rule("adjective") = {Class == "adjective", letter_of(adj_property0, Word, Letter)};
        rules.rule("conjunction") = {Class == "conjunction", letter_of(conj_property0, Word, Letter)};
    }
    {
        Rules<get_verb_0> rules;
        auto [Tree, Verb] = rules.arguments();
        rules.rule("a plain verb phrase") = {Tree == phrase(vp0(_, verbs(_, Verb), _), _)};
    }
    {
        Rules<subject_constraint_0> rules;
        auto [Subject, Verb] = rules.arguments();
        // A subject of noun letter x cannot do anything.
        rules.rule("any subject but one of letter x") = {Verb == Verb,
                                                         !letter_of(noun_property0, Subject, 'x')};
    }
}

void define_readers() {
    TextVar W;
    each_reading<verb_0>(is_verb);
    each_reading<adverb_0>(is_adverb);
    each_reading<conjunction_0>(is_conj);
    {
        Rules<noun_or_adj_0> rules;
        auto [Words] = rules.arguments();
        rules.rule("a noun") = {Words == cons(single(W), _), is_noun(W, _)};
        rules.rule("an adjective") = {Words == cons(single(W), _), is_adjective(W, _)};
    }
    {
        Rules<vp_begin> rules;
        auto [Words] = rules.arguments();
        rules.rule("a verb") = {Words == cons(single(W), _), is_verb(W, _), commit};
    }
    {
        Rules<np_0> rules;
        auto [NP, Role, Head, Words, Rest] = rules.arguments();
        rules.rule("one noun") = {
            Words == cons(single(Head), Rest), is_noun(Head, _), NP == bare(Head, Role)};
    }
    {
        Rules<nps_0> rules;
        auto [NPs, Head, Role, Words, Rest] = rules.arguments();
        rules.rule("one noun") = {Words == cons(single(Head), Rest),
                                  is_noun(Head, _),
                                  NPs == np2s({bare(Head, Role)}, function(Role))};
    }
    {
        Rules<adv_VP_0> rules;
        auto [VP, Subject, Verb, Role, Words, Rest] = rules.arguments();
        rules.rule("one verb") = {
            Subject == Subject,
            Words == cons(single(Verb), Rest),
            is_verb(Verb, _),
            VP == phrase(vp0(advs(nil), plain_verb_group(Verb), adverbial(nil)), function(Role)),
        };
    }
    {
        Rules<get_adverbs_0> rules;
        auto [Advs, Target, Words, Rest] = rules.arguments();
        rules.rule("none") = {Target == Target, Advs == nil, Rest == Words};
    }
    {
        Rules<get_not> rules;
        auto [Not, Words, Rest] = rules.arguments();
        rules.rule("none") = {Not == "", Rest == Words};
    }
    {
        Rules<null_or_adverb_0> rules;
        auto [Adverb, Words, Rest] = rules.arguments();
        rules.rule("none") = {Adverb == adverb(""), Rest == Words};
    }
    {
        Rules<pre_adj_begin_0> rules;
        auto [Words, Rest] = rules.arguments();
        rules.rule("none") = {Rest == Words};
    }
}

}  // namespace
}  // namespace talmo::parser::bCEP5

void talmo_define_rules() {
    talmo::parser::bCEP5::define_post_verbal();
    talmo::parser::bCEP5::define_test_relations();
    talmo::parser::bCEP5::define_neighbours();
    talmo::parser::bCEP5::define_readers();
}
