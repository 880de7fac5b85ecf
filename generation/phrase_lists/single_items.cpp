// The first item of a phrase list on its own, whatever follows it: commas, adverbials,
// infinitives, noun phrases with their article, other phrases, participles, verb groups,
// predicatives and, last, single words of every class.
#include "generation/phrase_lists/phrase_list_groups.h"
#include "generation/word_forms/word_forms.h"

namespace talmo::generation::bCET0 {
namespace {

void add_adverbial_rules(Rules<tran_phrase_list_0> rules) {
    auto [Items, Acc, English] = rules.arguments();
    TextVar C, T;
    SyntVar Item;
    SyntListVar Rest;

    // The comma stands right after the text before it.
    rules.rule("comma") = {
        Items == cons(comma(C), Rest),
        text_join(Acc, C, T),
        commit,
        tran_phrase_list_0(Rest, T, English),
    };
    rules.rule("adverbial") = {
        Items == cons(Item, Rest),
        Item == adverbial(_),
        tran_adverbial_0(Item, "", Acc, T),
        commit,
        tran_phrase_list_0(Rest, T, English),
    };
    rules.rule("adverb list") = {
        Items == cons(Item, Rest),
        Item == advs(_),
        tran_advs_0(Item, "", "", Acc, T),
        commit,
        tran_phrase_list_0(Rest, T, English),
    };
    rules.rule("infinitive") = {
        Items == cons(Item, Rest),
        Item == infinitive(_, _),
        commit,
        tran_phrase_0(Item, "", "", "", Acc, T),
        tran_phrase_list_0(Rest, T, English),
    };
}

void add_noun_phrase_rules(Rules<tran_phrase_list_0> rules) {
    auto [Items, Acc, English] = rules.arguments();
    TextVar N, M, E, O, D, T1, T2;
    SyntVar Item, Adjs, A, X;
    IntVar Flag;
    SyntListVar Rest;

    // 公司 的 經理: "the company's manager" takes no article of its own. Neither rule commits:
    // when the rest fails, the noun phrase comes out with its article after all.
    const Term<Synt> attributes_with_de[] = {
        adj_ph(np2s(items({X}), _), preposition("的")),
        adj_phrase(preposition(""), np2s(items({X}), _), preposition("的")),
    };
    const char* const names[] = {"person with one 的 attribute", "person with one 的 attribute phrase"};
    for (std::size_t i = 0; i < std::size(attributes_with_de); ++i) {
        rules.rule(names[i]) = {
            Items == cons(Item, Rest),
            Item == phrase(noun_phrase(Adjs, noun(N)), _),
            has_noun_letter(N, 'u'),
            has_noun_letter(N, 'n'),
            Adjs == adjs(items({A}), _),
            A == attributes_with_de[i],
            X == phrase(noun_phrase(adjs(nil, _), noun(M)), _),
            has_noun_letter(M, 'M'),
            get_eng_meaning_0(noun(N), "", "", "", E),
            tran_adjs_0(Adjs, "attribute", N, E, "", O, _, _),
            text_join(Acc, O, T1),
            tran_phrase_list_0(Rest, T1, English),
        };
    }
    rules.rule("noun phrase with its article") = {
        Items == cons(Item, Rest),
        Item == phrase(noun_phrase(Adjs, noun(N)), _),
        get_eng_meaning_0(noun(N), "", "", "", E),
        tran_adjs_0(Adjs, "attribute", N, E, "", O, _, Flag),
        add_determiner_0(Flag, E, Adjs, O, D),
        text_join(Acc, D, T1),
        text_join(T1, O, T2),
        commit,
        tran_phrase_list_0(Rest, T2, English),
    };
    rules.rule("any other phrase") = {
        Items == cons(Item, Rest),
        Item == phrase(_, _),
        commit,
        tran_phrase_0(Item, "", "", "", Acc, T1),
        tran_phrase_list_0(Rest, T1, English),
    };
}

void add_verb_rules(Rules<tran_phrase_list_0> rules) {
    auto [Items, Acc, English] = rules.arguments();
    TextVar W, E, T;
    SyntVar Item;
    SyntListVar Rest;

    rules.rule("past participle") = {
        Items == cons(past_participle(W), Rest),
        get_eng_meaning_0(verb(W), "vp1", "", "past_participle", E),
        commit,
        text_join(Acc, E, T),
        tran_phrase_list_0(Rest, T, English),
    };
    rules.rule("present participle") = {
        Items == cons(present_participle(W), Rest),
        get_eng_meaning_0(verb(W), "vp1", "", "present_participle", E),
        commit,
        text_join(Acc, E, T),
        tran_phrase_list_0(Rest, T, English),
    };
    rules.rule("verb group") = {
        Items == cons(Item, Rest),
        Item == verbs(_, _),
        commit,
        tran_verbs_0(advs(nil), Item, "", "", "", Acc, T),
        tran_phrase_list_0(Rest, T, English),
    };
    // Predicatives, and every conjunction.
    rules.rule("through the predicative") = {
        Items == cons(Item, Rest),
        tran_predicative_0(Item, "", Acc, T),
        commit,
        tran_phrase_list_0(Rest, T, English),
    };
}

void add_word_rules(Rules<tran_phrase_list_0> rules) {
    auto [Items, Acc, English] = rules.arguments();
    TextVar E, T, T1;
    SyntVar Item;
    SyntListVar Rest;

    // 湯姆 需要 買書 read phrase by phrase: the verb phrase after an auxiliary takes the form that
    // the auxiliary asks for, "Tom need buy book", never "need buys book".
    {
        TextVar A, F;
        SyntVar Phrase;
        rules.rule("an auxiliary and a verb phrase") = {
            Items == cons(auxiliary(A), cons(Phrase, Rest)),
            Phrase == phrase(_, function("predicator")),
            get_voice(A, "", "", _, "", F),
            get_eng_meaning_0(auxiliary(A), "", "", "", E),
            english_join_unrepeated(Acc, E, T),
            tran_phrase_0(Phrase, "", "", F, T, T1),
            commit,
            tran_phrase_list_0(Rest, T1, English),
        };
        rules.rule("an auxiliary and verb phrases") = {
            Items == cons(auxiliary(A), cons(Phrase, Rest)),
            Phrase == vp2s(_, _),
            get_voice(A, "", "", _, "", F),
            get_eng_meaning_0(auxiliary(A), "", "", "", E),
            english_join_unrepeated(Acc, E, T),
            tran_phrases_0(Phrase, "", "", F, T, T1),
            commit,
            tran_phrase_list_0(Rest, T1, English),
        };
    }
    // 我 很抱歉: "I am sorry"; the English of 很抱歉 holds its subject.
    for (const WordLeaf& word_class : word_leaves) {
        rules.rule(word_class.name) = {
            Items == cons(Item, Rest),
            Item == word_class.leaf(_),
            get_eng_meaning_0(Item, "", "", "", E),
            commit,
            english_join_unrepeated(Acc, E, T),
            tran_phrase_list_0(Rest, T, English),
        };
    }
}

}  // namespace

void add_single_item_rules(Rules<tran_phrase_list_0> rules) {
    add_adverbial_rules(rules);
    add_noun_phrase_rules(rules);
    add_verb_rules(rules);
    add_word_rules(rules);
}

}  // namespace talmo::generation::bCET0
