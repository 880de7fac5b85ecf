// Small tests, builders and droppers of the phrase-level attribute rules: whether a pronoun is an
// attribute, where a subject noun phrase ends, ordinal labels (( 3 ) "3rd"), the English of a
// comparison word (不同 "different from"), and the splits around an attribute.
#include "parser/phrase_noun_phrases/phrase_noun_phrases.h"

namespace talmo::parser::bCEP0 {
namespace {

void add_pronoun_and_end_tests() {
    {
        // Decides from the words after a pronoun whether it stands by itself. No rule accepts the
        // rest, so words that fit none of the rules fail, just as refused ones do.
        Rules<not_pronoun_adj> rules;
        auto [Words] = rules.arguments();
        TextVar W1, W2, K;
        SenlistVar T, R, R1, R2, After, Before;
        rules.rule("作為 a noun") = {begins(Words, {"作為"}, T), noun_or_adj_0(T), refuse()};
        // Must stand before the next rule, which would accept the same verb. After 他, the words 寫
        // 的 書 are refused here because a noun follows 的, while 寫 書 has no 的 and goes on to be
        // accepted as a verb.
        rules.rule("a verb group ... 的 and a noun") = {
            get_adverb_0(_, Words, R),
            get_verbs0_0(_, _, R, R1),
            searchkeystr1_0(R1, "的", _, After),
            noun_or_adj_0(After),
            refuse(),
        };
        rules.rule("an auxiliary or a verb") = {get_adverb_0(_, Words, R), aux_or_verb_0(R), commit};
        rules.rule("a noun k and a closing preposition") = {
            Words == plain_words({W1, W2}, _),
            has_letter("preposition", W2, 'd'),
            has_noun_letter(W1, 'k'),
            commit,
        };
        // 他 對 工作 滿意: "he is satisfied with the work".
        rules.rule("對 ... 滿意") = {
            begins(Words, {"對"}, T),
            once({
                member1_2(K, {"滿意"}),
                is_adjective(K, _),
                searchkeystr1_0(T, K, Before, After),
                phrase_end_0(After),
            }),
            phrase_nps_0(_, _, "Preposition Object", Before, R1),
            get_adverb_0(_, R1, R2),
            R2 == nil,
            commit,
        };
    }
    {
        // Holds when the words can follow a complete subject: a predicate, or a comma or
        // conjunction with another noun behind it. If neither begins here the test fails, and the
        // subject has to end somewhere else.
        Rules<subject_np_end> rules;
        auto [Words] = rules.arguments();
        TextVar M, C;
        SenlistVar T, T2;
        rules.rule("a verb phrase") = {vp_begin(Words), commit};
        // 他 寫 的 書 很多: an adjective alone can be the whole predicate of such a subject.
        rules.rule("an adjective that ends the phrase") = {
            adjective_0(_, Words, T),
            phrase_end_0(T),
            commit,
        };
        rules.rule("a comma and a noun") = {
            Words == cons(single(M), T),
            member_0(M, {"^", ","}),
            noun_or_adj_0(T),
            commit,
        };
        rules.rule("a comma, a conjunction and a noun") = {
            Words == plain_words({",", C}, T2),
            is_conj(C, _),
            noun_or_adj_0(T2),
            commit,
        };
        rules.rule("a conjunction and a noun") = {
            Words == cons(single(C), T),
            is_conj(C, _),
            noun_or_adj_0(T),
            commit,
        };
    }
    {
        // Looks at the last words of a stretch, not the first. A verb at the end is accepted
        // before the refusals are reached, and whatever they do not catch is accepted too.
        Rules<adj_de_cons0> rules;
        auto [Words] = rules.arguments();
        TextVar V, X, Y;
        rules.rule("a verb last") = {last(Words, single(V)), is_verb(V, _), commit};
        // append_split runs backwards here: the front is left open and the last two items become X
        // and Y, so a stretch of one word cannot match. In 很 大, X is 很 and Y is 大, and the stretch
        // is refused if adv_n_cond holds for them.
        rules.rule("an adverb and an adjective last") = {
            once({append_split(_, plain_words({X, Y}, nil), Words)}),
            !is_verb(Y, _),
            is_adverb(X, _),
            is_adjective(Y, _),
            adv_n_cond(X, Y),
            refuse(),
        };
        rules.rule("無需") = {begins(Words, {"無需"}, _), refuse()};
        rules.rule("any other") = {};
    }
    {
        // An adverb that is no adjective and lacks the letter a passes whatever the word is. For
        // other adverbs the word must have no noun reading, since the pair could then be a
        // modifier and its noun.
        Rules<adv_n_cond> rules;
        auto [Adverb, Word] = rules.arguments();
        rules.rule("a plain adverb") = {!is_adjective(Adverb, _), !has_letter("adverb", Adverb, 'a'), commit};
        rules.rule("no noun reading") = {!is_noun(Word, _)};
    }
}

void add_word_tests() {
    {
        // Both tests use exactly, so they concern a stretch of one word; a longer one goes
        // straight to the last rule and is accepted.
        Rules<one_adj_cons> rules;
        auto [Words] = rules.arguments();
        TextVar W;
        // Comes first so that a word with the letter m is accepted before the next rule can refuse
        // it for its adjective reading. real_adj_0 takes the genuine adjectives out of this
        // exception.
        rules.rule("a place word alone") = {
            exactly(Words, {W}), !real_adj_0(W), has_noun_letter(W, 'm'), commit};
        rules.rule("an adjective alone") = {
            exactly(Words, {W}),
            is_adjective(W, _),
            !has_noun_letter(W, 'M'),
            refuse(),
        };
        rules.rule("any other") = {};
    }
    {
        Rules<adj_prior_cons> rules;
        // The native routine answers in place of these rules, so a change to one has to be made in
        // the other as well, or the two will give different answers.
        rules.stand_in(StandIn::replaces, "parser/phrase_noun_phrases/ends_and_constraints.native.cpp");
        auto [Words] = rules.arguments();
        TextVar N;
        rules.rule("所有 a noun 的") = {Words == plain_words({"所有", N, "的"}, _), is_noun(N, _), refuse()};
        rules.rule("any other") = {};
    }
    {
        // Two reasons to turn a word down: it is an intransitive verb that change_adj lets serve
        // as an attribute of the noun after it, or it is the subject of a verb that closes the
        // phrase. In the second case the verb must be the last word, or phrase_end_0 fails and the
        // word is accepted.
        Rules<vi_constraint> rules;
        auto [Word, Words] = rules.arguments();
        TextVar N, V;
        SenlistVar R;
        rules.rule("an intransitive verb used as an attribute") = {
            vi(Word),
            noun_0(N, Words, _),
            change_adj(Word, N),
            refuse(),
        };
        rules.rule("the subject of a verb at the end") = {
            verb_0(V, Words, R),
            phrase_end_0(R),
            subject_constraint_0(Word, V),
            refuse(),
        };
        rules.rule("any other") = {};
    }
    {
        Rules<no_verb_cons> rules;
        auto [Words] = rules.arguments();
        TextVar V;
        // 所有 and 通行 are let through although verb_0 may read them as verbs, as they also serve as
        // attributes.
        rules.rule("a verb") = {verb_0(V, Words, _), !member_0(V, {"所有", "通行"}), refuse()};
        rules.rule("any other") = {};
    }
    {
        // The same veto as rev_nps_cons1 below, but limited to a verb with 的 or 之 right after it;
        // before other words the pair is accepted.
        Rules<rev_nps_cons0> rules;
        auto [Subject, Verb, Words] = rules.arguments();
        TextVar K;
        rules.rule("a transitive verb of the subject before 的") = {
            vt(Verb),
            Words == cons(single(K), _),
            member_0(K, {"的", "之"}),
            subject_constraint_0(Subject, Verb),
            refuse(),
        };
        rules.rule("any other") = {};
    }
    {
        Rules<rev_nps_cons1> rules;
        auto [Subject, Verb] = rules.arguments();
        rules.rule("a transitive verb of the subject") = {
            vt(Verb), subject_constraint_0(Subject, Verb), refuse()};
        rules.rule("any other") = {};
    }
    {
        // A word that is both a verb and an adjective answers once, because the first rule
        // commits. A word that is neither makes the test fail.
        Rules<verb_or_adj> rules;
        auto [Word] = rules.arguments();
        rules.rule("a verb") = {is_verb(Word, _), commit};
        rules.rule("an adjective") = {is_adjective(Word, _), commit};
    }
    {
        // The word may qualify by its adjective entry or by its noun entry: if the letter f is
        // missing on the adjective, f_or_h looks for f or h on the noun.
        Rules<adj_prior> rules;
        auto [Adjective] = rules.arguments();
        rules.rule("the letter f") = {has_letter("adjective", Adjective, 'f'), commit};
        rules.rule("a noun f or h") = {f_or_h(Adjective), commit};
    }
    {
        Rules<f_or_h> rules;
        rules.stand_in(StandIn::replaces, "parser/phrase_noun_phrases/ends_and_constraints.native.cpp");
        auto [Noun] = rules.arguments();
        rules.rule("the letter f") = {has_noun_letter(Noun, 'f'), commit};
        rules.rule("the letter h") = {has_noun_letter(Noun, 'h'), commit};
    }
}

void add_builders() {
    {
        // A verb phrase is preferred: once simple_vp_0 succeeds, the commit shuts out the noun
        // phrase reading, even if the caller fails later. The participle carries the given role
        // inside, while the list around it is marked as a preposition object.
        Rules<participle_or_nps> rules;
        auto [NPs, Role, Words, Rest] = rules.arguments();
        SyntVar VP;
        rules.rule("a verb phrase") = {
            simple_vp_0(VP, _, "", "predicator", Words, Rest),
            commit,
            NPs == np2s({participle_np(VP, function(Role))}, function("Preposition Object")),
        };
        rules.rule("noun phrases") = {phrase_nps_0(NPs, _, Role, Words, Rest)};
    }
    {
        // , 第 ( 3 ): the label "(3)" as the adjective "3rd".
        Rules<di_adjs> rules;
        // A run of labels is taken one at a time, each call handing the words after ")" to the
        // next, until the second rule reads what remains as ordinary modifiers.
        auto [Mods, Role, Words, Rest] = rules.arguments();
        TextVar M, N, E, L, Suffix, English;
        SenlistVar T, T1, T2;
        SyntListVar More;
        IntVar Number;
        // For ", 第 ( 3 )" N and E are 3, Number is 3, L becomes "(3)" and English "3rd". L is
        // entered in the dictionary as an adjective, so that a later look-up finds its English. 第
        // may be missing, since rid_of_di then returns the words unchanged. If E is no number,
        // text_int fails and the modifiers rule takes over.
        rules.rule("an ordinal label") = {
            Words == cons(single(M), T),
            member_0(M, {"^", ","}),
            rid_of_di(T, T1),
            T1 == plain_words({"(", N, ")"}, T2),
            is_noun(N, E),
            text_int(E, Number),
            format_text(L, "%s%s%s", {"(", N, ")"}),
            ordinal_suffix(Number, Suffix),
            text_join(E, Suffix, English),
            add_last_new(is_adjective(L, English)),
            commit,
            di_adjs(More, Role, T2, Rest),
            Mods == list({comma(","), adj_ph(advs1(nil), adjective(L))}, More),
        };
        rules.rule("the modifiers") = {ph_adjs_c_0(Mods, Role, Words, Rest)};
    }
    {
        // Gives the English for a comparison word, with its adverb in front if it has one. If 很 is
        // entered as "very", 很 不同 gives "very different from". The first tests of the two rules
        // exclude each other, and a word that is not in the table fails in both.
        Rules<get_prep_eng0> rules;
        auto [Adverb, Word, English] = rules.arguments();
        TextVar A, Phrase;
        // Builds the look-up afresh for each rule that uses it. The result goes into Phrase, so
        // table() has to stand before the step that reads Phrase.
        auto table = [&]() {
            return table_value(Word,
                               {{"不同", "different from"},
                                {"不一樣", "different from"},
                                {"一致", "consistent with"},
                                {"相似", "similar to"},
                                {"相近", "similar to"},
                                {"相同", "similar to"},
                                {"一樣", "similar to"},
                                {"相像", "similar to"},
                                {"類似", "similar to"},
                                {"同樣", "similar to"}},
                               Phrase);
        };
        rules.rule("no adverb") = {Adverb == "", table(), English == Phrase};
        rules.rule("an adverb") = {
            Adverb != "",
            table(),
            once({is_adverb(Adverb, A)}),
            format_text(English, "%s %s", {A, Phrase}),
        };
    }
}

void add_splitters_and_droppers() {
    {
        // For 解決 問題 的 方法 的 and more words, R5 starts at the second 的, After is what follows it and
        // N2 is 方法. append_split then cuts Words at R5, which makes Before 解決 問題 的 方法, with the
        // first 的 still inside. The verb must be able to take 方法, the second noun, as its object.
        Rules<handle_prep_de> rules;
        auto [Words, Before, After] = rules.arguments();
        TextVar M, V, N2;
        SenlistVar T, R1, R2, R3, R4, R5, B;
        SenVar X;
        // refuse() keeps the last rule from stepping over the comma, so the verb and both
        // particles have to lie before it.
        rules.rule("a comma stops") = {Words == cons(single(M), _), member_0(M, {",", "^"}), refuse()};
        // 解決 問題 的 方法 的: the verb-object attribute runs to the second 的.
        rules.rule("a verb, its object and two 的") = {
            Words == cons(single(V), T),
            vt(V),
            once({
                one_adjs_0(_, T, R1),
                noun_0(_, R1, R2),
                R2 == cons(single("的"), R3),
                one_adjs_0(_, R3, R4),
                noun_0(N2, R4, R5),
                R5 == cons(single("的"), After),
            }),
            verb_object_constraint_0(V, N2),
            commit,
            append_split(Before, R5, Words),
        };
        // Steps forward to look for a verb further on. When the words run out no rule matches, and
        // the search fails.
        rules.rule("a word before it") = {
            Words == cons(X, T),
            handle_prep_de(T, B, After),
            Before == cons(X, B),
        };
    }
    {
        Rules<search_comma_or_conj> rules;
        auto [Words, Before, After] = rules.arguments();
        TextVar K;
        // A comma wins over a conjunction even when the conjunction comes earlier: A 和 B , C is
        // split into A 和 B and C.
        rules.rule("a comma") = {searchkeystr1_0(Words, ",", Before, After), commit};
        rules.rule("a conjunction") = {
            once({
                member1_2(K, {"且", "並且", "而且", "且又", "和"}),
                is_conj(K, _),
            }),
            commit,
            searchkeystr1_0(Words, K, Before, After),
        };
    }
    {
        Rules<rid_of_zhiyi> rules;
        auto [Words, Rest] = rules.arguments();
        TextVar W;
        SenlistVar R;
        // handle_word_0 reads the word first and the comparison follows. The commit stands before
        // Rest is set, so once 之一 is found the unchanged words are not offered as a second answer.
        rules.rule("之一") = {handle_word_0(W, Words, R), W == "之一", commit, Rest == R};
        rules.rule("nothing to drop") = {Rest == Words};
    }
    {
        Rules<rid_of_zainei> rules;
        auto [Words, Rest] = rules.arguments();
        TextVar W;
        SenlistVar R;
        rules.rule("在內") = {handle_word_0(W, Words, R), W == "在內", commit, Rest == R};
        // With this last rule the dropper succeeds when the word is absent, so callers can use it
        // without a test of their own.
        rules.rule("nothing to drop") = {Rest == Words};
    }
    {
        Rules<rid_of_zheng> rules;
        auto [Words, Rest] = rules.arguments();
        rules.rule("正") = {begins(Words, {"正"}, Rest), commit};
        rules.rule("nothing to drop") = {Rest == Words};
    }
    {
        Rules<rid_of_di> rules;
        auto [Words, Rest] = rules.arguments();
        rules.rule("第") = {begins(Words, {"第"}, Rest), commit};
        rules.rule("nothing to drop") = {Rest == Words};
    }
    {
        // Relates a list to its two parts. With only Whole known it gives the splits one after
        // another, the shortest front first: a b yields nothing and a b, then a and b, then a b
        // and nothing. With Back known as well it finds the front that belongs to it. It does not
        // commit, so a caller that wants one answer uses once.
        Rules<append_split> rules;
        auto [Front, Back, Whole] = rules.arguments();
        SenVar Item;
        SenlistVar T, F;
        rules.rule("nothing in front") = {Front == nil, Back == Whole};
        // Each step takes one item off Whole, which must therefore be a known list: its end is
        // what stops the recursion.
        rules.rule("one item more in front") = {
            Whole == cons(Item, T),
            append_split(F, Back, T),
            Front == cons(Item, F),
        };
    }
}

}  // namespace

void define_attribute_support() {
    add_pronoun_and_end_tests();
    add_word_tests();
    add_builders();
    add_splitters_and_droppers();
}

}  // namespace talmo::parser::bCEP0
