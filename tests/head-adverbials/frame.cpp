// The frame that the sentence-head adverbial rules run in here: their own rules, the shared word
// lists, and small forms of the recognisers and the phrase grammar that they call. A recogniser
// reads one word that has the dictionary fact of its class; a noun phrase is one noun; a phrase
// ends where no word or a comma follows; one adverbial phrase (in place of the full reader) is 在
// and a noun.
#include "parser/attributes/adverb_runs.h"
#include "parser/head_adverbials/head_adverbials.h"
#include "parser/vocabulary.h"
#include "tests/support/parser_frame.h"

namespace talmo::parser::bCEP3 {
namespace {

using namespace stand_in;

/// (Words, Chains): every chain after a first phrase, as phrase_list(Items + the words left as
/// nouns).
inline constexpr Relation<In<Senlist>, Out<SyntList>> chains_of{"chains_of", bCEP3};
/// (Conj, Words, Results): every result of rid_of_conj, as phrase lists of the words.
inline constexpr Relation<In<Text>, In<Senlist>, Out<SyntList>> correlatives_of{"correlatives_of", bCEP3};
/// (Words, Items): the words as nouns, one item each.
inline constexpr Relation<In<Senlist>, Out<SyntList>> as_nouns{"as_nouns", bCEP3};

void define_word_readers() {
    define_segmented_handle_word<append_words>();
    drops<get_comma_0>(",");
    define_members();
    {
        Rules<replaced_by_dic_0> rules;
        auto [Class, Word, Letter, Exceptions] = rules.arguments();
        TextVar Letters;
        rules.rule("an exception") = {in_list(Word, Exceptions), commit};
        rules.rule("noun") = {
            Class == "noun", noun_property0(Word, Letters), find_byte(Letters, Letter, _), commit};
        rules.rule("adverb") = {
            Class == "adverb", adv_property0(Word, Letters), find_byte(Letters, Letter, _), commit};
        rules.rule("preposition") = {
            Class == "preposition", prep_property0(Word, Letters), find_byte(Letters, Letter, _), commit};
    }
    define_phrase_end_at_comma(true);
}

void define_recognisers() {
    word_recogniser<noun_0>(is_noun);
    word_recogniser<verb_0>(is_verb);
    word_recogniser<adverb_0>(is_adverb);
    word_recogniser<auxiliary_0>(is_auxiliary);
    word_recogniser<conjunction_0>(is_conj);
    word_recogniser<preposition_0>(is_preposition);
    role_first_noun_phrase<np_0>();
    noun_phrase_list<nps_0>();
    {
        Rules<get_adverb_0> rules;
        auto [Adverb, Words, Rest] = rules.arguments();
        rules.rule("an adverb") = {adverb_0(Adverb, Words, Rest)};
        rules.rule("none") = {Adverb == "", Rest == Words};
    }
    // Two nouns may always be coordinated here.
    {
        Rules<match_noun_0> rules;
        auto [Joint, First, Second] = rules.arguments();
        rules.rule("two nouns") = {is_noun(First, _), is_noun(Second, _)};
    }
    // 在 and a noun: one adverbial phrase after which another may follow.
    {
        Rules<get_adv> rules;
        auto [Position, More, Item, Role, Target, Words, Rest] = rules.arguments();
        TextVar N;
        rules.rule("在 and a noun") = {
            Words == cons(single("在"), cons(single(N), Rest)),
            More == 1,
            Item == adv(prep_item("在",
                                  np2s({bare_noun_phrase(N, "Preposition Object")},
                                       function("Preposition Object"))),
                        modify(Target)),
        };
    }
}

void define_entries() {
    {
        Rules<as_nouns> rules;
        auto [Words, Items] = rules.arguments();
        TextVar W;
        SyntListVar More;
        SenlistVar After;
        rules.rule("no words") = {Words == nil, commit, Items == nil};
        rules.rule("word by word") = {
            Words == cons(single(W), After), as_nouns(After, More), Items == cons(noun(W), More)};
    }
    {
        Rules<chains_of> rules;
        auto [Words, Chains] = rules.arguments();
        SyntListVar Items, Left, Both;
        SyntVar Chain;
        SenlistVar Rest;
        rules.rule("every chain") = {
            collect(Chain,
                    {get_adv2s(1, 1, Items, "adverbial", "predicator", Words, Rest),
                     as_nouns(Rest, Left),
                     append_items(Items, Left, Both),
                     Chain == phrase_list(Both)},
                    Chains),
        };
    }
    {
        Rules<correlatives_of> rules;
        auto [Conj, Words, Results] = rules.arguments();
        SyntListVar Left;
        SyntVar Result;
        SenlistVar Rest;
        rules.rule("every result") = {
            collect(Result,
                    {rid_of_conj(Conj, Words, Rest), as_nouns(Rest, Left), Result == phrase_list(Left)},
                    Results),
        };
    }
}

}  // namespace
}  // namespace talmo::parser::bCEP3

void talmo_define_rules() {
    using namespace talmo::parser;
    bCEP3::define_shared_word_lists();
    bCEP3::define_head_adverbial();
    bCEP3::define_adverbial_chain();
    bCEP3::define_no_adverbial_conditions();
    bCEP3::define_head_adverbial_word_lists();
    bCEP3::define_adverbial_phrase_constraints();
    bCEP3::define_word_readers();
    bCEP3::define_recognisers();
    bCEP3::define_entries();
}
