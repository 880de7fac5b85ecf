// The frame that the later attribute readings run in here: the readings alone as the attribute
// reader, ending with the reading without attributes, and small forms of the word readers they
// call. A word of a class is read by its is_* fact, a word's letters are those of its
// *_property0 fact, and the modifiers after a reading are none. `answers` gathers every reading,
// each as sentence1(phrase_list(Attributes), phrase_list(the words left)).
#include "generation/global_relations.h"
#include "parser/relative_attributes/relative_attributes.h"
#include "parser/vocabulary.h"
#include "tests/support/parser_frame.h"

namespace talmo::parser::bCEP1 {
namespace {

using namespace stand_in;

/// (Role, Words, Answers): every reading of the attributes before a head noun.
inline constexpr Relation<In<Text>, In<Strlist>, Out<SyntList>> answers{"answers", bCEP1};

void define_frame() {
    {
        Rules<null_or_adj_0> rules;
        auto [Attributes, Role, Words, Rest] = rules.arguments();
        add_fixed_word_attributes(rules);
        add_noun_phrase_attributes(rules);
        add_clausal_attributes(rules);
        add_verb_led_attributes(rules);
        add_subject_relatives(rules);
        add_adjective_attributes(rules);
        rules.rule("no attribute") = {Attributes == nil, Rest == Words, commit};
    }
    recogniser<noun_0>(is_noun);
    recogniser<verb_0>(is_verb);
    recogniser<adverb_0>(is_adverb);
    recogniser<adjective_0>(is_adjective);
    {
        Rules<generation::replaced_by_dic_0> rules;
        auto [Class, Word, Letter, Words] = rules.arguments();
        TextVar Letters;
        rules.rule("a listed word") = {in_list(Word, Words), commit};
        rules.rule("noun") = {
            Class == "noun", noun_property0(Word, Letters), find_byte(Letters, Letter, _), commit};
        rules.rule("adjective") = {
            Class == "adjective", adj_property0(Word, Letters), find_byte(Letters, Letter, _), commit};
    }
    define_members();
    {
        // Noun phrases are one noun.
        Rules<nps_0> rules;
        auto [NP, Head, Role, Words, Rest] = rules.arguments();
        rules.rule("one noun") = {
            Words == cons(single(Head), Rest),
            once({is_noun(Head, _)}),
            NP == np2s({bare_noun_phrase(Head, Role)}, function(Role)),
        };
    }
    {
        // A relative construction closes at its 的 and attaches to the head noun.
        Rules<adj_cls_c> rules;
        auto [Attributes, Subject, VerbPart, SubjectHead, Verb, Role, Words, Rest] = rules.arguments();
        rules.rule("closed at 的") = {
            SubjectHead == SubjectHead,
            Verb == Verb,
            Role == Role,
            Words == cons(single("的"), Rest),
            Attributes ==
                cons(adj_ph(sub_clause(conjunction(""), modify("Noun"), Subject, VerbPart, preposition("的")),
                            modify("Noun")),
                     nil),
        };
    }
    {
        Rules<adjs_c_0> rules;
        auto [Mods, Words, Rest] = rules.arguments();
        rules.rule("no further modifiers") = {Mods == nil, Rest == Words};
    }
    {
        Rules<di_adjs> rules;
        auto [Mods, Words, Rest] = rules.arguments();
        rules.rule("no further ordinals") = {Mods == nil, Rest == Words};
    }
    define_plain_and_shown();
    {
        Rules<answers> rules;
        auto [Role, Words, Answers] = rules.arguments();
        SenlistVar Items, Rest;
        SyntVar Answer;
        SyntListVar Attributes, Left;
        rules.rule("every reading") = {
            plain(Words, Items),
            collect(Answer,
                    {null_or_adj_0(Attributes, Role, Items, Rest),
                     shown(Rest, Left),
                     Answer == sentence1(phrase_list(Attributes), phrase_list(Left))},
                    Answers),
        };
    }
}

}  // namespace
}  // namespace talmo::parser::bCEP1

void talmo_define_rules() { talmo::parser::bCEP1::define_frame(); }
