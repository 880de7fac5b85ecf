// The frame that the whole-sentence readings run in here: their own rules, and small forms of the
// recognisers and the phrase grammar that they call. A recogniser reads one word that has the
// dictionary fact of its class; a noun phrase is one noun; a verb phrase is one verb, with no
// object; an adjective phrase is one adjective; a phrase ends where no word or a comma follows. The cases run
// the relations through small entry relations that build their terms and gather every solution.
#include "parser/driver/driver.h"
#include "parser/sentence_forms/sentence_forms.h"
#include "parser/shared_declarations.h"
#include "parser/vocabulary.h"
#include "tests/support/parser_frame.h"

namespace talmo::parser::bCEP0 {
namespace {

using namespace stand_in;

/// (Words, Trees): every tree of ph_sentence_c after an empty adverbial, with its rest.
inline constexpr Relation<In<Senlist>, Out<SyntList>> sentences_of{"sentences_of", bCEP0};
/// (Words, Trees): every tree of sentence_c2 after 他 來, each with its rest.
inline constexpr Relation<In<Senlist>, Out<SyntList>> endings_of{"endings_of", bCEP0};
/// (Words, Trees): every tree of sentence_c1 after the verb phrase 來, each with its rest.
inline constexpr Relation<In<Senlist>, Out<SyntList>> verb_first_of{"verb_first_of", bCEP0};
/// (Words, Results): every result of rid_of_ben as a phrase_list of nouns.
inline constexpr Relation<In<Senlist>, Out<SyntList>> without_ben{"without_ben", bCEP0};
/// (Words, Tree): the first tree of pattern_matching_0.
inline constexpr Relation<In<Senlist>, Out<Synt>> question_of{"question_of", bCEP0};
/// (Words, Heads): the head noun that get_subject finds for the noun phrases of Words.
inline constexpr Relation<In<Senlist>, Out<Text>> subject_head_of{"subject_head_of", bCEP0};

// The verb phrase of one verb V, for Role.
Term<Synt> one_verb(const Term<Text>& verb_word, const Term<Text>& role) {
    return vp2s({phrase(vp0(advs(nil), plain_verb_group(verb_word), adverbial(nil)), function(role))}, role);
}

void define_word_readers() {
    define_segmented_handle_word<append_words>();
    {
        Rules<append> rules;
        auto [Front, Back, Whole] = rules.arguments();
        SyntVar H;
        SyntListVar T, W;
        rules.rule("empty") = {Front == nil, Whole == Back};
        rules.rule("one more") = {Front == cons(H, T), append(T, Back, W), Whole == cons(H, W)};
    }
    {
        Rules<append_words> rules;
        auto [Front, Back, Whole] = rules.arguments();
        SenVar H;
        SenlistVar T, W;
        rules.rule("empty") = {Front == nil, Whole == Back};
        rules.rule("one more") = {Front == cons(H, T), append_words(T, Back, W), Whole == cons(H, W)};
    }
    drops<get_comma_0>(",");
    define_members();
    {
        Rules<member1_1> rules;
        auto [Item, List] = rules.arguments();
        SyntListVar More;
        rules.rule("this one") = {List == cons(Item, _)};
        rules.rule("a later one") = {List == cons(_, More), member1_1(Item, More)};
    }
    {
        Rules<replaced_by_dic_0> rules;
        auto [Class, Word, Letter, Exceptions] = rules.arguments();
        TextVar Letters;
        rules.rule("an exception") = {in_list(Word, Exceptions), commit};
        rules.rule("noun") = {
            Class == "noun", noun_property0(Word, Letters), find_byte(Letters, Letter, _), commit};
        rules.rule("adverb") = {
            Class == "adverb", adv_property0(Word, Letters), find_byte(Letters, Letter, _), commit};
        rules.rule("adjective") = {
            Class == "adjective", adj_property0(Word, Letters), find_byte(Letters, Letter, _), commit};
    }
    {
        Rules<noun_or_adj_0> rules;
        auto [Words] = rules.arguments();
        TextVar W;
        rules.rule("a noun") = {Words == cons(single(W), _), is_noun(W, _), commit};
        rules.rule("an adjective") = {Words == cons(single(W), _), is_adjective(W, _), commit};
    }
    drops<rid_of_liao_0>("了");
    drops<get_de_0>("的");
    {
        Rules<null_or_comma> rules;
        auto [Items, Mark] = rules.arguments();
        rules.rule("no items") = {Items == nil, commit, Mark == ""};
        rules.rule("items") = {Mark == ","};
    }
    drops<rid_of_shi_0>("是");
    define_phrase_end_at_comma(true);
}

void define_recognisers() {
    word_recogniser<noun_0>(is_noun);
    word_recogniser<verb_0>(is_verb);
    word_recogniser<adverb_0>(is_adverb);
    word_recogniser<adjective_0>(is_adjective);
    word_recogniser<auxiliary_0>(is_auxiliary);
    word_recogniser<conjunction_0>(is_conj);
    {
        Rules<get_adverb_0> rules;
        auto [Adverb, Words, Rest] = rules.arguments();
        rules.rule("an adverb") = {adverb_0(Adverb, Words, Rest)};
        rules.rule("none") = {Adverb == "", Rest == Words};
    }
    {
        Rules<get_auxiliary_0> rules;
        auto [Aux, Words, Rest] = rules.arguments();
        rules.rule("an auxiliary") = {auxiliary_0(Aux, Words, Rest)};
        rules.rule("none") = {Aux == "", Rest == Words};
    }
    {
        Rules<null_or_adverb_0> rules;
        auto [Adverb, Words, Rest] = rules.arguments();
        TextVar A;
        rules.rule("an adverb") = {adverb_0(A, Words, Rest), Adverb == adverb(A)};
        rules.rule("none") = {Adverb == adverb(""), Rest == Words};
    }
}

void define_phrases() {
    role_first_noun_phrase<np0_0>();
    role_first_noun_phrase<np_0>();
    noun_phrase_list<nps0_0>();
    noun_phrase_list<nps_0>();
    {
        Rules<adv_VPS_0> rules;
        auto [VPs, Verb, SubjectHead, Role, Words, Rest] = rules.arguments();
        rules.rule("one verb") = {verb_0(Verb, Words, Rest), VPs == one_verb(Verb, Role)};
    }
    {
        Rules<adv_VP_0> rules;
        auto [VP, SubjectHead, Verb, Role, Words, Rest] = rules.arguments();
        rules.rule("one verb") = {
            verb_0(Verb, Words, Rest),
            VP == phrase(vp0(advs(nil), plain_verb_group(Verb), adverbial(nil)), function(Role)),
        };
    }
    {
        Rules<get_pre_adj_0> rules;
        auto [Adjs, Head, Words, Rest] = rules.arguments();
        rules.rule("one adjective") = {
            adjective_0(Head, Words, Rest),
            Adjs == Term<SyntList>{adj_ph(advs1(nil), adjective(Head))},
        };
    }
    {
        Rules<ph_parsing1> rules;
        auto [Words, Items] = rules.arguments();
        TextVar W;
        SyntListVar More;
        SenlistVar After;
        rules.rule("no words") = {Words == nil, commit, Items == nil};
        rules.rule("word by word") = {
            Words == cons(single(W), After),
            ph_parsing1(After, More),
            Items == cons(noun(W), More),
        };
    }
}

void define_entries() {
    // Each tree is shown as phrase_list([Tree | the words left, as nouns]).
    {
        Rules<sentences_of> rules;
        auto [Words, Trees] = rules.arguments();
        SyntVar Tree, Item;
        SenlistVar Rest;
        SyntListVar Left;
        rules.rule("every reading") = {
            collect(Item,
                    {ph_sentence_c(adverbial(nil), Tree, Words, Rest),
                     ph_parsing1(Rest, Left),
                     Item == phrase_list(cons(Tree, Left))},
                    Trees),
        };
    }
    {
        Rules<endings_of> rules;
        auto [Words, Trees] = rules.arguments();
        SyntVar Tree, Item;
        SenlistVar Rest;
        SyntListVar Left;
        rules.rule("every ending") = {
            collect(Item,
                    {sentence_c2(adverbial(nil),
                                 word_np("他", "subject"),
                                 one_verb("來", "predicator"),
                                 Tree,
                                 "來",
                                 Words,
                                 Rest),
                     ph_parsing1(Rest, Left),
                     Item == phrase_list(cons(Tree, Left))},
                    Trees),
        };
    }
    {
        Rules<verb_first_of> rules;
        auto [Words, Trees] = rules.arguments();
        SyntVar Tree, Item;
        SenlistVar Rest;
        SyntListVar Left;
        rules.rule("every reading") = {
            collect(Item,
                    {sentence_c1(adverbial(nil), one_verb("來", "predicator"), Tree, Words, Rest),
                     ph_parsing1(Rest, Left),
                     Item == phrase_list(cons(Tree, Left))},
                    Trees),
        };
    }
    {
        Rules<without_ben> rules;
        auto [Words, Results] = rules.arguments();
        SenlistVar Rest;
        SyntListVar Items;
        SyntVar Item;
        rules.rule("every result") = {
            collect(Item,
                    {rid_of_ben(Words, Rest), ph_parsing1(Rest, Items), Item == phrase_list(Items)},
                    Results),
        };
    }
    {
        Rules<question_of> rules;
        auto [Words, Tree] = rules.arguments();
        rules.rule("first question frame") = {pattern_matching_0(Tree, Words, nil)};
    }
    {
        Rules<subject_head_of> rules;
        auto [Words, Head] = rules.arguments();
        SyntVar NPs;
        rules.rule("the noun phrases' head") = {nps0_0(NPs, _, "subject", Words, nil),
                                                get_subject(NPs, Head)};
    }
}

}  // namespace
}  // namespace talmo::parser::bCEP0

void talmo_define_rules() {
    using namespace talmo::parser;
    bCEP0::define_retry_counters();
    bCEP0::define_sentence_support();
    bCEP0::define_verb_first();
    bCEP0::define_sentence_prefixes();
    bCEP0::define_progress_record();
    bCEP0::define_word_droppers();
    bCEP0::define_reshaping_and_vetoes();
    bCEP0::define_question_word_tests();
    bCEP7::define_question_support();
    bCEP0::define_dui_subjects();
    bCEP0::define_participle_subjects();
    bCEP0::define_verb_phrase_first();
    bCEP0::define_sentence_continuations();
    bCEP0::define_sentences_after_head_adverbial();
    bCEP7::define_question_patterns();
    bCEP0::define_word_readers();
    bCEP0::define_recognisers();
    bCEP0::define_phrases();
    bCEP0::define_entries();
}
