// The frame that the verb-phrase entry runs in here: small forms of what it calls, over the
// dictionary facts that each test sets up. A word of a class is read by its is_* fact, and a
// word's letters are those of its *_property0 fact. A noun phrase is one noun, the adverbials
// before a verb one adverb or none, and nothing follows a verb phrase but the end of the phrase. `answers`
// gathers every reading of the verb-phrase entry, each as sentence2(VP, verb(Verb), phrase_list(the words
// left)).
#include "generation/global_relations.h"
#include "parser/verb_phrase_entry/verb_phrase_entry.h"
#include "parser/verb_phrases/lists.h"
#include "parser/vocabulary.h"
#include "tests/support/parser_frame.h"

namespace talmo::parser::bCEP5 {
namespace {

using namespace stand_in;

/// (Verb, Words, Answers): every adverbial after the passive verb group of Verb.
inline constexpr Relation<In<Text>, In<Strlist>, Out<SyntList>> passive_answers{"passive_answers", bCEP5};
/// (Verb, IndirectObject, Words, Answers): every double-object phrase of 也 Verb IndirectObject.
inline constexpr Relation<In<Text>, In<Text>, In<Strlist>, Out<SyntList>> vp2_answers{"vp2_answers", bCEP5};
/// (Verb, Words, Answers): every particle that the disposal verb Verb takes from Words.
inline constexpr Relation<In<Text>, In<Strlist>, Out<SyntList>> particle_answers{"particle_answers", bCEP5};
/// (Time, Answers): one answer for each time that 從 Time 一直 counts as a span of time.
inline constexpr Relation<In<Text>, Out<SyntList>> span_answers{"span_answers", bCEP5};
/// (Subject, Role, Words, Answers): every reading of the verb-phrase entry.
inline constexpr Relation<In<Text>, In<Text>, In<Strlist>, Out<SyntList>> answers{"answers", bCEP5};

template <auto& Reader>
void one_noun_list() {
    Rules<Reader> rules;
    auto [NP, Head, Role, Words, Rest] = rules.arguments();
    rules.rule("one noun") = {
        Words == cons(single(Head), Rest),
        once({is_noun(Head, _)}),
        NP == np2s({bare_noun_phrase(Head, Role)}, function(Role)),
    };
}
template <auto& Reader>
void one_noun_phrase() {
    Rules<Reader> rules;
    auto [NP, Role, Head, Words, Rest] = rules.arguments();
    rules.rule("one noun") = {
        Words == cons(single(Head), Rest),
        once({is_noun(Head, _)}),
        NP == bare_noun_phrase(Head, Role),
    };
}
template <auto& Reader>
void optional_adverb_list() {
    Rules<Reader> rules;
    auto [List, Words, Rest] = rules.arguments();
    TextVar A;
    rules.rule("an adverb") = {
        Words == cons(single(A), Rest), once({is_adverb(A, _)}), List == cons(adverb(A), nil)};
    rules.rule("none") = {List == nil, Rest == Words};
}

void define_phrase_frame() {
    one_noun_list<nps_0>();
    one_noun_list<nps0_0>();
    one_noun_phrase<np_0>();
    one_noun_phrase<np0_0>();
    optional_adverb_list<one_advs_0>();
    optional_adverb_list<get_adverbs0_0>();
    {
        Rules<get_adv_phs0_0> rules;
        auto [Advs, Words, Rest] = rules.arguments();
        SyntListVar List;
        rules.rule("one adverb or none") = {get_adverbs0_0(List, Words, Rest), Advs == advs(List)};
    }
    {
        Rules<get_auxiliary_0> rules;
        auto [Aux, Words, Rest] = rules.arguments();
        rules.rule("an auxiliary") = {auxiliary_0(Aux, Words, Rest)};
        rules.rule("none") = {Aux == "", Rest == Words};
    }
    {
        Rules<null_or_advs_0> rules;
        auto [Adv, Words, Rest] = rules.arguments();
        rules.rule("none") = {Adv == adverb(""), Rest == Words};
    }
    drops<get_comma_0>(",");
    drops<rid_of_liao_0>("了");
    {
        Rules<vp1_adverbialz_0> rules;
        auto [Adverbial, Role, Verbs, Verb, Words, Rest] = rules.arguments();
        rules.rule("nothing") = {
            Role == Role, Verbs == Verbs, Verb == Verb, Adverbial == adverbial(nil), Rest == Words};
    }
    {
        // A verb phrase is an optional auxiliary and a verb.
        Rules<vp_0> rules;
        auto [VP, Subject, Verb, Role, Words, Rest] = rules.arguments();
        TextVar Aux;
        SenlistVar R1;
        rules.rule("an auxiliary and a verb") = {
            Subject == Subject,
            get_auxiliary_0(Aux, Words, R1),
            verb_0(Verb, R1, Rest),
            VP == phrase(vp0(advs(nil), verbs({auxiliary(Aux), verb(Verb)}, Verb), adverbial(nil)),
                         function(Role)),
        };
    }
    {
        Rules<cls_constraint0_0> rules;
        auto [Verb, Role, Words] = rules.arguments();
        rules.rule("any verb") = {Verb == Verb, Role == Role, Words == Words};
    }
    {
        Rules<sentence_c_end_0> rules;
        auto [VP, Words] = rules.arguments();
        rules.rule("the end of the phrase") = {VP == VP, phrase_end_0(Words)};
    }
}

void define_frame() {
    define_phrase_frame();
    recogniser<noun_0>(is_noun);
    recogniser<verb_0>(is_verb);
    recogniser<adverb_0>(is_adverb);
    recogniser<adjective_0>(is_adjective);
    recogniser<preposition_0>(is_preposition);
    recogniser<auxiliary_0>(is_auxiliary);
    {
        Rules<generation::replaced_by_dic_0> rules;
        auto [Class, Word, Letter, Words] = rules.arguments();
        TextVar Letters;
        rules.rule("a listed word") = {in_list(Word, Words), commit};
        rules.rule("noun") = {
            Class == "noun", noun_property0(Word, Letters), find_byte(Letters, Letter, _), commit};
        rules.rule("verb") = {
            Class == "verb", vt_property0(Word, Letters), find_byte(Letters, Letter, _), commit};
        rules.rule("void") = {
            Class == "void", void_property0(Word, Letters), find_byte(Letters, Letter, _), commit};
        rules.rule("preposition") = {
            Class == "preposition", prep_property0(Word, Letters), find_byte(Letters, Letter, _), commit};
        rules.rule("adjective") = {
            Class == "adjective", adj_property0(Word, Letters), find_byte(Letters, Letter, _), commit};
        rules.rule("adverb") = {
            Class == "adverb", adv_property0(Word, Letters), find_byte(Letters, Letter, _), commit};
    }
    define_members();
    {
        Rules<phrase_end_0> rules;
        auto [Words] = rules.arguments();
        rules.rule("no words") = {Words == nil};
        rules.rule("a comma") = {Words == cons(single(","), _)};
    }
    {
        Rules<pd_verb_0> rules;
        auto [Verb] = rules.arguments();
        rules.rule("a copula") = {in_list(Verb, {"是", "為"})};
    }
    {
        Rules<is_date_noun_0> rules;
        auto [Noun] = rules.arguments();
        rules.rule("a day") = {in_list(Noun, {"今天", "明天"})};
    }
    drops<rid_of_suan_0>("算");
    {
        // Only the adverbs before a copula are read here, and the cases have none; the passive
        // cases must see this reader fail.
        Rules<get_adverbs_0> rules;
        auto [Advs, Target, Words, Rest] = rules.arguments();
        rules.rule("none before 是") = {Target == "是", Advs == nil, Rest == Words};
    }
    define_plain_and_shown();
    {
        Rules<passive_answers> rules;
        auto [Verb, Words, Answers] = rules.arguments();
        SenlistVar Items, Rest;
        SyntVar Adverbial, Answer;
        SyntListVar Left;
        rules.rule("every adverbial") = {
            plain(Words, Items),
            collect(Answer,
                    {passive_advz(Adverbial, plain_verb_group(Verb), Verb, Items, Rest),
                     shown(Rest, Left),
                     Answer == sentence1(Adverbial, phrase_list(Left))},
                    Answers),
        };
    }
    {
        Rules<particle_answers> rules;
        auto [Verb, Words, Answers] = rules.arguments();
        SenlistVar Items, Rest;
        SyntVar Particle, Answer;
        SyntListVar Left;
        rules.rule("every particle") = {
            plain(Words, Items),
            collect(Answer,
                    {get_ba_adverb(Particle, Verb, Items, Rest),
                     shown(Rest, Left),
                     Answer == sentence1(Particle, phrase_list(Left))},
                    Answers),
        };
    }
    {
        Rules<vp2_answers> rules;
        auto [Verb, Indirect, Words, Answers] = rules.arguments();
        SenlistVar Items, Rest;
        SyntVar VP, Answer;
        SyntListVar Left;
        rules.rule("every phrase") = {
            plain(Words, Items),
            collect(Answer,
                    {vp2_c(advs({adverb("也")}),
                           plain_verb_group(Verb),
                           Verb,
                           bare_noun_phrase(Indirect, "indirect object"),
                           VP,
                           "predicator",
                           Items,
                           Rest),
                     shown(Rest, Left),
                     Answer == sentence1(VP, phrase_list(Left))},
                    Answers),
        };
    }
    {
        Rules<member1_1> rules;
        auto [Item, List] = rules.arguments();
        SyntListVar More;
        rules.rule("this one") = {List == cons(Item, _)};
        rules.rule("a later one") = {List == cons(_, More), member1_1(Item, More)};
    }
    {
        Rules<member_1> rules;
        auto [Item, List] = rules.arguments();
        rules.rule("in the list") = {once({member1_1(Item, List)})};
    }
    {
        Rules<span_answers> rules;
        auto [Time, Answers] = rules.arguments();
        SyntVar Answer;
        rules.rule("every success") = {
            collect(Answer,
                    {present_cond(advs(
                         {prep_item("從", preposition_object(bare_noun_phrase(Time, "Preposition Object"))),
                          adverb("一直")})),
                     Answer == adverb("span")},
                    Answers),
        };
    }
    {
        Rules<answers> rules;
        auto [Subject, Role, Words, Answers] = rules.arguments();
        SenlistVar Items, Rest;
        SyntVar VP, Answer;
        TextVar Verb;
        SyntListVar Left;
        rules.rule("every reading") = {
            plain(Words, Items),
            collect(Answer,
                    {adv_VP_0(VP, Subject, Verb, Role, Items, Rest),
                     shown(Rest, Left),
                     Answer == sentence2(VP, verb(Verb), phrase_list(Left))},
                    Answers),
        };
    }
}

}  // namespace
}  // namespace talmo::parser::bCEP5

void talmo_define_rules() {
    talmo::parser::bCEP5::define_list_operations();
    talmo::parser::bCEP5::define_verb_phrase_entry();
    talmo::parser::bCEP5::define_frame();
}
