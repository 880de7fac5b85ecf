// Generation's entry: the English of the parser's structure, one trailing comma dropped, a capital
// letter, the end mark and the final spacing; the per-sentence facts are emptied either way. And
// the entry for a sentence that got no English so: each of its words by itself.
#include "engine/machine/limits.h"
#include "generation/driver/driver.h"
#include "generation/vocabulary.h"
#include "generation/word_forms/word_forms.h"

namespace talmo::generation::bCET0 {
namespace {

void add_entry() {
    Rules<cet_0> rules;
    auto [Tree, English] = rules.arguments();
    IntVar Mark, Words;
    // Within a bound on work that grows with the words, whose reaching cuts back to this call's
    // own choice point: the sentence then gets no English here, and the translation gives each
    // word by itself.
    rules.rule("the sentence, then the facts emptied") = {
        take_mark(Mark),
        words_of_line(Words),
        limit_work_for(Mark, static_cast<int>(generation_pass), Words),
        tran_parsing(Tree, English),
        end_work_limit(),
        clear(Section::cetwork),
        clear(Section::dicdba),
        commit,
    };
    rules.rule("no English, the facts emptied all the same") = {
        clear(Section::cetwork),
        clear(Section::dicdba),
        fail,
    };
}

void add_words_of_line() {
    Rules<words_of_line> rules;
    auto [Count] = rules.arguments();
    IntVar Recorded;
    rules.rule("the count recorded") = {once({words_length(Recorded)}), commit, Count == Recorded};
    rules.rule("no count") = {Count == 0};
}

// A sentence that the analyses leave without English, each word by itself: 張 alone, a measure
// word there, "Zhang"; 張張 "Zhang Zhang". A sentence of particles alone (了, 嗎) has none.
void add_each_word() {
    {
        Rules<each_word_in_english> rules;
        auto [Tree, English] = rules.arguments();
        SyntListVar Leaves, Items;
        rules.rule("the words that have English") = {
            Tree == phrase_list(Leaves),
            leaves_in_english(Leaves, 0, Items),
            commit,
            cet_0(phrase_list(Items), English),
        };
        rules.rule("no word has English, the facts emptied all the same") = {
            clear(Section::cetwork),
            clear(Section::dicdba),
            fail,
        };
    }
    {
        Rules<leaves_in_english> rules;
        auto [Leaves, Found, Items] = rules.arguments();
        TextVar Mark, W, E;
        SyntListVar Rest, More;
        rules.rule("no word left") = {Leaves == nil, Found == 1, commit, Items == nil};
        rules.rule("a mark after English") = {
            Leaves == cons(comma(Mark), Rest),
            Found == 1,
            commit,
            leaves_in_english(Rest, 1, More),
            Items == cons(comma(Mark), More),
        };
        for (const WordLeaf& word_class : word_leaves) {
            rules.rule(word_class.name) = {
                Leaves == cons(word_class.leaf(W), Rest),
                bCET3::english_for_word(W, E),
                commit,
                leaves_in_english(Rest, 1, More),
                Items == cons(eng(E), More),
            };
        }
        rules.rule("a word without English, or a mark before any") = {
            Leaves == cons(_, Rest),
            leaves_in_english(Rest, Found, Items),
        };
    }
}

void add_assembly() {
    {
        Rules<tran_parsing> rules;
        auto [Tree, English] = rules.arguments();
        TextVar Mark, T1, T2, T3, T4;
        // "#" asks for no end mark.
        rules.rule("an empty structure: the end mark alone") = {
            Tree == phrase_list(nil),
            withmark(Mark),
            Mark != "#",
            commit,
            English == Mark,
        };
        rules.rule("a sentence and its end mark") = {
            withmark(Mark),
            Mark != "#",
            commit,
            tran_sentence_0(0, Tree, "", T1),
            del_comma(T1, T2),
            change_first_capital(T2, T3),
            text_join(T3, Mark, T4),
            write_E_string_0(T4, English),
            commit,
        };
        rules.rule("a sentence without end mark") = {
            tran_sentence_0(0, Tree, "", T1),
            del_comma(T1, T2),
            change_first_capital(T2, T3),
            write_E_string_0(T3, English),
            commit,
        };
    }
    {
        Rules<del_comma> rules;
        rules.stand_in(StandIn::replaces, "generation/driver/sentence_assembly.native.cpp");
        auto [Text, Result] = rules.arguments();
        TextVar Front;
        // By whole characters, as every test of a text's end here; no character of BIG5 ends in
        // the byte of a comma, so a byte test would cut the same.
        rules.rule("a comma at the very end") = {cut_suffix_chars(Text, ",", Front), commit, Result == Front};
        rules.rule("no comma at the end") = {Result == Text};
    }
    {
        Rules<change_first_capital> rules;
        rules.stand_in(StandIn::replaces, "generation/driver/sentence_assembly.native.cpp");
        auto [Text, Result] = rules.arguments();
        TextVar T, Rest;
        CharVar First, Upper;
        // www.example.com and example.com are as the user wrote them, first letter and all.
        rules.rule("an address first, as written") = {
            bCET3::rid_of_blank(Text, T),
            opens_with_address(T),
            commit,
            Result == T,
        };
        rules.rule("the first letter in upper case") = {
            bCET3::rid_of_blank(Text, T),
            first_byte(T, First, Rest),
            upper_byte(Upper, First),
            first_byte(Result, Upper, Rest),
        };
    }
}

void add_fronted_adverbial() {
    Rules<app_pre_adv_0> rules;
    rules.stand_in(StandIn::replaces, "generation/driver/sentence_assembly.native.cpp");
    auto [Adverbial, Prefix, AdverbialEnglish, Result] = rules.arguments();
    SyntListVar Items;
    SyntVar Last;
    TextVar W;

    rules.rule("an adverbial without English") = {
        !first_token(AdverbialEnglish, _, _), commit, Result == Prefix};
    rules.rule("the more, not") = {
        member(AdverbialEnglish, {" the more", " not"}),
        commit,
        text_join(Prefix, AdverbialEnglish, Result),
    };
    // 只有 ..., 甚至 ...: no comma after them.
    rules.rule("an adverb that takes no comma") = {
        Adverbial == adverbial(Items),
        append(_, Last, nil, Items),
        Last == adv(adverb(W), _),
        member(W, {"只有", "據稱", "甚至"}),
        commit,
        text_join(Prefix, AdverbialEnglish, Result),
    };
    rules.rule("a comma after the adverbial") = {
        Adverbial == adverbial(Items),
        !all({append(_, Last, nil, Items), Last == comma(_)}),
        commit,
        format_text(Result, "%s%s,", {Prefix, AdverbialEnglish}),
    };
    rules.rule("the adverbial has its comma") = {text_join(Prefix, AdverbialEnglish, Result)};
}

}  // namespace

void define_sentence_assembly() {
    add_entry();
    add_words_of_line();
    add_each_word();
    add_assembly();
    add_fronted_adverbial();
}

}  // namespace talmo::generation::bCET0
