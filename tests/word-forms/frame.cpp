// The frame that the word forms and the generation driver run in here: their own rules, and small
// forms of the neighbours they call. A noun-phrase group gives the English of its first head noun,
// a verb-phrase group that of its first verb phrase's verb group; an advs term gives its adverbs
// one after the other; a phrase list gives its eng texts and word leaves; the parser's word-pair
// lookup and byte enumerator behave as the word forms expect of them.
#include "generation/driver/driver.h"
#include "generation/vocabulary.h"
#include "generation/word_forms/word_forms.h"
#include "parser/verb_phrases/lists.h"
#include "tests/support/generation_frame.h"

namespace talmo::generation::bCET0 {
namespace {

// A feature test, a feature added to the word, and the same test again within one query.
inline constexpr Relation<In<Text>> feature_seen_once_added{"feature_seen_once_added"};

// (Class, Word, Letter, Words): the feature test as the rules call it.
inline constexpr Relation<In<Text>, In<Text>, In<Char>, In<Strlist>> feature_called{"feature_called"};

void define_feature_called() {
    Rules<feature_called> rules;
    auto [Class, Word, Letter, Words] = rules.arguments();
    rules.rule("the test") = {replaced_by_dic_0(Class, Word, Letter, Words)};
}

// (Front, First, Second): Front+First has the noun letter x, and Front+Second, built after it
// where working memory was given back, has not.
inline constexpr Relation<In<Text>, In<Text>, In<Text>> feature_of_rebuilt_word{"feature_of_rebuilt_word"};

void define_feature_of_rebuilt_word() {
    Rules<feature_of_rebuilt_word> rules;
    auto [Front, First, Second] = rules.arguments();
    TextVar Word;
    rules.rule("the first word, given back") = {
        text_join(Front, First, Word),
        replaced_by_dic_0("noun", Word, 'x', nil),
        Second != "",
        fail,
    };
    rules.rule("the second word where the first lay") = {
        text_join(Front, Second, Word),
        !replaced_by_dic_0("noun", Word, 'x', nil),
        First != "",
    };
}

// (Front, Back, Other): Front+Back lacks the noun letter x until it is added to it, and has it
// then under each place it is built at; Front+Other, which begins like it, has not.
inline constexpr Relation<In<Text>, In<Text>, In<Text>> feature_of_word_built_again{
    "feature_of_word_built_again"};

void define_feature_of_word_built_again() {
    Rules<feature_of_word_built_again> rules;
    auto [Front, Back, Other] = rules.arguments();
    TextVar Word, Again, Alike;
    rules.rule("the word, a letter added, the word again, a word alike") = {
        text_join(Front, Back, Word),
        !replaced_by_dic_0("noun", Word, 'x', nil),
        add_last(noun_property0(Word, "x")),
        text_join(Front, Back, Again),
        replaced_by_dic_0("noun", Again, 'x', nil),
        text_join(Front, Other, Alike),
        !replaced_by_dic_0("noun", Alike, 'x', nil),
        replaced_by_dic_0("noun", Word, 'x', nil),
        replaced_by_dic_0("noun", Again, 'x', nil),
    };
}

void define_feature_added() {
    Rules<feature_seen_once_added> rules;
    auto [Word] = rules.arguments();
    rules.rule("absent, added, present") = {
        !replaced_by_dic_0("noun", Word, 'x', nil),
        add_last(noun_property0(Word, "qx")),
        replaced_by_dic_0("noun", Word, 'x', nil),
    };
}

// (Word, Other): Word has the noun letters m and n. Its letters kept within one query still hold
// when a fact is added for another word, or the same fact again for it, and are read again once
// it gains a fact with a new letter or loses one.
inline constexpr Relation<In<Text>, In<Text>> feature_after_additions{"feature_after_additions"};

void define_feature_after_additions() {
    Rules<feature_after_additions> rules;
    auto [Word, Other] = rules.arguments();
    rules.rule("kept, other words and the same fact added, a new letter, a removal") = {
        replaced_by_dic_0("noun", Word, 'm', nil),
        !replaced_by_dic_0("noun", Word, 'q', nil),
        add_last(noun_property0(Other, "q")),
        !replaced_by_dic_0("noun", Word, 'q', nil),
        replaced_by_dic_0("noun", Other, 'q', nil),
        add_first(noun_property0(Word, "mn")),
        add_last(noun_property0(Word, "mn")),
        !replaced_by_dic_0("noun", Word, 'q', nil),
        replaced_by_dic_0("noun", Word, 'n', nil),
        add_last(noun_property0(Word, "q")),
        replaced_by_dic_0("noun", Word, 'q', nil),
        remove(noun_property0(Word, "q")),
        !replaced_by_dic_0("noun", Word, 'q', nil),
        replaced_by_dic_0("noun", Word, 'm', nil),
    };
}

// The verb's three places, each asked in turn for the word within one query, with the class named
// by the rules: the letters of the places asked before are kept, a place is read when first
// needed, and read again once a fact of its kind is added.
inline constexpr Relation<In<Text>> verb_places_kept{"verb_places_kept"};

void define_verb_places_kept() {
    Rules<verb_places_kept> rules;
    auto [Word] = rules.arguments();
    rules.rule("each place, then one added to") = {
        replaced_by_dic_0("verb", Word, 'a', nil),
        replaced_by_dic_0("verb", Word, 'b', nil),
        replaced_by_dic_0("verb", Word, 'c', nil),
        replaced_by_dic_0("verb", Word, 'b', nil),
        !replaced_by_dic_0("verb", Word, 'd', nil),
        add_last(vi_property0(Word, "d")),
        replaced_by_dic_0("verb", Word, 'd', nil),
        !replaced_by_dic_0("verb", Word, 'e', nil),
    };
}

void define_phrases() {
    {
        Rules<tran_phrases_0> rules;
        auto [List, SubjectWord, Verb, Form, Prefix, English] = rules.arguments();
        TextVar N, E;
        SyntVar Advs, Verbs;
        rules.rule("no noun phrase") = {List == np2s(nil, _), English == Prefix};
        rules.rule("the first noun phrase") = {
            List == np2s(cons<SyntList>(headed_by(N), _), _),
            get_eng_meaning_0(noun(N), "", "", "", E),
            text_join(Prefix, E, English),
        };
        rules.rule("the first verb phrase") = {
            List == vp2s(cons<SyntList>(phrase(vp0(Advs, Verbs, _), _), _), _),
            tran_verbs_0(Advs, Verbs, "vp0", SubjectWord, Form, Prefix, English),
        };
        rules.rule("the first transitive verb phrase") = {
            List == vp2s(cons<SyntList>(phrase(vp1(Advs, Verbs, _, _), _), _), _),
            tran_verbs_0(Advs, Verbs, "vp1", SubjectWord, Form, Prefix, English),
        };
    }
    stand_in::define_adverb_run();
    {
        Rules<tran_adverbial_0> rules;
        auto [Adverbial, Verb, Start, English] = rules.arguments();
        rules.rule("no adverbials") = {Adverbial == adverbial(nil), English == Start};
    }
    {
        Rules<tran_phrase_list_0> rules;
        auto [Items, Prefix, English] = rules.arguments();
        TextVar T, E, More;
        SyntListVar Rest;
        SyntVar Leaf;
        rules.rule("the end") = {Items == nil, English == Prefix};
        rules.rule("an English text") = {
            Items == cons(eng(T), Rest),
            format_text(More, "%s %s", {Prefix, T}),
            tran_phrase_list_0(Rest, More, English),
        };
        rules.rule("a noun") = {
            Items == cons(Leaf, Rest),
            Leaf == noun(_),
            get_eng_meaning_0(Leaf, "", "", "", E),
            text_join(Prefix, E, More),
            tran_phrase_list_0(Rest, More, English),
        };
    }
    stand_in::define_apposition();
}

}  // namespace
}  // namespace talmo::generation::bCET0

void talmo_define_rules() {
    using namespace talmo::generation;
    stand_in::define_word_forms();
    bCET0::define_sentence_assembly();
    bCET0::define_question_auxiliaries();
    {
        talmo::notation::Rules<tran_sentence_0> rules;
        bCET0::add_question_rules(rules);
        auto [Flag, Tree, Prefix, English] = rules.arguments();
        talmo::notation::SyntListVar Items;
        rules.rule("a phrase list") = {Tree == phrase_list(Items),
                                       tran_phrase_list_0(Items, Prefix, English)};
    }
    bCET0::define_phrases();
    bCET0::define_feature_added();
    bCET0::define_feature_after_additions();
    bCET0::define_feature_called();
    bCET0::define_feature_of_rebuilt_word();
    bCET0::define_feature_of_word_built_again();
    bCET0::define_verb_places_kept();
    stand_in::define_parser_services();
}
