// Recording an entry: for each class of a dictionary entry, the English of its first meaning
// becomes the word's reading in that class, each meaning gets a record of its context's fields,
// and the feature letters of all meanings of the class merge into one string.
#include "lexical/keys/keys.h"
#include "lexical/numbers/numbers.h"
#include "lexical/vocabulary.h"
#include "lexical/word_facts/groups.h"
#include "lexical/word_facts/word_facts.h"

namespace talmo::lexical {
namespace {

void add_word_rules() {
    {
        Rules<assert_word> rules;
        rules.stand_in(StandIn::answers_first, "lexical/word_facts/entries.native.cpp");
        auto [Word, Classes, Slots] = rules.arguments();
        IntVar Number;
        MeanLVar Meanings;
        ClassLVar Rest;
        TextVar After, Next;
        CharVar Letter;

        rules.rule("a class") = {
            Classes == cons(class_(Number, Meanings), Rest),
            assert_mean(Word, Number, Meanings, Slots),
            assert_all_context(Word, Number),
            assert_word(Word, Rest, Slots),
        };
        // &AT: the text itself is its noun reading. Some cut of the word begins with the key "&"
        // exactly when its first token is "&"; asking that directly spares trying every cut of a
        // long ASCII run.
        rules.rule("an ampersand before a letter") = {
            Classes == nil,
            first_token(Word, "&", After),
            once({frontkey(After, Next, _)}),
            first_byte(Next, Letter, _),
            is_eng_char(Letter),
            commit,
            add_last(is_noun(Word, Word)),
        };
        rules.rule("no class left") = {Classes == nil};
    }
    {
        Rules<assert_mean> rules;
        auto [Word, Number, Meanings, Slots] = rules.arguments();
        TextVar English, Context, Filled, Override, Chosen;
        MeanLVar Rest;

        rules.rule("a meaning") = {
            Meanings == cons(mean(English, Context), Rest),
            change_meaning(Number, English, Filled, Override, Slots),
            assert_meaning(Word, Number, Filled),
            form_context(Context, Override, Chosen),
            assert_context(Word, Number, Filled, Chosen),
            assert_mean(Word, Number, Rest, Slots),
        };
        rules.rule("no meaning left") = {Meanings == nil};
    }
    {
        Rules<form_context> rules;
        rules.stand_in(StandIn::replaces, "lexical/word_facts/contexts.native.cpp");
        auto [Context, Override, Out] = rules.arguments();
        rules.rule("the meaning's own context") = {Override == "", commit, Out == Context};
        rules.rule("the context that a placeholder gave") = {Out == Override};
    }
}

// The reading facts of the classes other than the verbs and the adjective.
struct Reading {
    int number;
    const char* name;
    const Fact<Text, Text>* fact;
};
const Reading other_readings[] = {
    {3, "first noun meaning", &is_noun},
    {5, "first adverb meaning", &is_adverb},
    {6, "first conjunction meaning", &is_conj},
    {7, "first preposition meaning", &is_preposition},
    {8, "first void meaning", &is_void},
    {9, "first auxiliary meaning", &is_auxiliary},
};

void add_reading_rules() {
    {
        Rules<assert_meaning> rules;
        auto [Word, Number, English] = rules.arguments();
        TextVar Token, Unit;
        IntVar Count;

        // Of an entry with classes 2 and 1, the first transitive meaning is the reading.
        rules.rule("first verb meaning") = {
            Number >= 1,
            Number <= 2,
            !is_verb(Word, _),
            commit,
            assert_vti(Number, Word),
            add_last(is_verb(Word, English)),
        };
        rules.rule("later verb meaning") = {Number >= 1, Number <= 2, commit, assert_vti(Number, Word)};
        rules.rule(other_readings[0].name) = {
            Number == other_readings[0].number,
            !(*other_readings[0].fact)(Word, _),
            commit,
            add_last((*other_readings[0].fact)(Word, English)),
        };
        // 3噸 "3-ton": an adjective of a number and a measure word is a noun too.
        rules.rule("measured adjective") = {
            Number == 4,
            first_token(Word, Token, _),
            text_int(Token, Count),
            Count > 1,
            !is_adjective(Word, _),
            // The unit is the word's last character: 臺 is BB 4F, the bytes that a character
            // ending in BB and a letter O after it hold too.
            once({member1(Unit, {"臺", "輛", "噸", "架", "枚"}), cut_suffix_chars(Word, Unit, _)}),
            commit,
            add_last(is_adjective(Word, English)),
            add_last(adj_property0(Word, "fcb")),
            add_last(is_noun(Word, English)),
            add_last(noun_property0(Word, "gh")),
        };
        rules.rule("first adjective meaning") = {
            Number == 4,
            !is_adjective(Word, _),
            commit,
            add_last(is_adjective(Word, English)),
        };
        for (std::size_t i = 1; i < std::size(other_readings); ++i) {
            const Reading& reading = other_readings[i];
            rules.rule(reading.name) = {
                Number == reading.number,
                !(*reading.fact)(Word, _),
                commit,
                add_last((*reading.fact)(Word, English)),
            };
        }
        rules.rule("a reading already recorded") = {};
    }
    {
        Rules<assert_vti> rules;
        auto [Number, Word] = rules.arguments();
        rules.rule("intransitive") = {Number == 1, !vi(Word), commit, add_last(vi(Word))};
        rules.rule("transitive") = {Number == 2, !vt(Word), commit, add_last(vt(Word))};
        rules.rule("marked already, or no verb") = {};
    }
}

void add_record_rules() {
    Rules<assert_context> rules;
    auto [Word, Number, English, Context] = rules.arguments();
    StrlistVar Words;
    TextVar C1, C2, C3, C4, C5, Measured, WithMeasure;

    // A void meaning keeps its context only as a surname mark: "ZN".
    rules.rule("void surname") = {
        Number == 8,
        context_has_mark(Context, 'Z'),
        context_has_mark(Context, 'N'),
        commit,
        add_last(void_property0(Word, Context)),
    };
    rules.rule("void") = {Number == 8, commit};
    rules.rule("intransitive verb") = {
        Number == 1,
        get_context(Context, Words, C1, C2, C3, _, _),
        !vi_property(Word, English, C1, C2, C3, Words),
        assert_context_cons(C1),
        commit,
        add_last(vi_property(Word, English, C1, C2, C3, Words)),
    };
    rules.rule("transitive verb") = {
        Number == 2,
        get_context(Context, Words, C1, C2, C3, C4, _),
        !vt_property(Word, English, C1, C2, C3, C4, Words),
        assert_context_cons(C1),
        commit,
        add_last(vt_property(Word, English, C1, C2, C3, C4, Words)),
    };
    rules.rule("noun") = {
        Number == 3,
        get_context(Context, Words, C1, C2, C3, C4, C5),
        !noun_property(Word, English, C1, C2, C3, C4, C5, Words),
        assert_context_cons(C1),
        commit,
        add_last(noun_property(Word, English, C1, C2, C3, C4, C5, Words)),
    };
    // "2-ton" adds the letter f.
    rules.rule("adjective") = {
        Number == 4,
        get_context(Context, Words, C1, C2, C3, _, _),
        get_property_f(English, Measured),
        format_text(WithMeasure, "%s%s", {C1, Measured}),
        !adj_property(Word, English, WithMeasure, C2, C3, Words),
        assert_context_cons(C1),
        commit,
        add_last(adj_property(Word, English, WithMeasure, C2, C3, Words)),
    };
    rules.rule("adverb") = {
        Number == 5,
        get_context(Context, Words, C1, C2, C3, _, _),
        !adv_property(Word, English, C1, C2, C3, Words),
        assert_context_cons(C1),
        commit,
        add_last(adv_property(Word, English, C1, C2, C3, Words)),
    };
    rules.rule("conjunction") = {
        Number == 6,
        get_context(Context, Words, C1, C2, _, _, _),
        !conj_property(Word, English, C1, C2, Words),
        assert_context_cons(C1),
        commit,
        add_last(conj_property(Word, English, C1, C2, Words)),
    };
    rules.rule("preposition") = {
        Number == 7,
        get_context(Context, Words, C1, C2, _, _, _),
        !prep_property(Word, English, C1, C2, Words),
        assert_context_cons(C1),
        commit,
        add_last(prep_property(Word, English, C1, C2, Words)),
    };
    rules.rule("recorded already, a name reading, or no record") = {};
}

void add_context_rules() {
    {
        // A meaning that is a character's reading in names only gets no record. The mark Z is
        // looked for by whole characters: it is the second byte of 凡 (A4 5A), should a Chinese
        // word stand among the letters.
        Rules<assert_context_cons> rules;
        auto [Letters] = rules.arguments();
        rules.rule("no name mark") = {!find_byte_chars(Letters, 'Z', _)};
    }
    {
        // (a b)(c) x y, z: the words "a b" and "c", then the fields xy and z.
        Rules<get_context> rules;
        rules.stand_in(StandIn::replaces, "lexical/word_facts/entries.native.cpp");
        auto [Context, Words, C1, C2, C3, C4, C5] = rules.arguments();
        TextVar Fields, After1, After2, After3, After4;
        rules.rule("word list, then five fields") = {
            get_wordlist(Context, Words, Fields),
            get_property(Fields, C1, After1),
            get_property(After1, C2, After2),
            get_property(After2, C3, After3),
            get_property(After3, C4, After4),
            get_property(After4, C5, _),
        };
    }
    {
        Rules<get_wordlist> rules;
        auto [Text, Words, Rest] = rules.arguments();
        TextVar Inside, Group, Closing, After;
        StrlistVar More;
        IntVar Close, Length;
        rules.rule("a group in brackets") = {
            first_token(Text, "(", Inside),
            find_byte_chars(Inside, ')', Close),
            Length == Close - 1,
            first_bytes(Length, Inside, Group, Closing),
            text_join(")", After, Closing),
            commit,
            get_wordlist(After, More, Rest),
            Words == cons(Group, More),
        };
        // A "(" without its ")" stays in the fields.
        rules.rule("no group") = {Words == nil, Rest == Text};
    }
    {
        // Blanks and line ends inside a field go: "x y" is xy.
        Rules<get_property> rules;
        rules.stand_in(StandIn::replaces, "lexical/word_facts/entries.native.cpp");
        auto [Text, Field, Rest] = rules.arguments();
        TextVar Token, After, More;
        rules.rule("no token left") = {!first_token(Text, _, _), commit, Field == "", Rest == ""};
        rules.rule("the end of the field") = {
            first_token(Text, ",", After),
            commit,
            Field == "",
            Rest == After,
        };
        rules.rule("a token of the field") = {
            first_token(Text, Token, After),
            get_property(After, More, Rest),
            format_text(Field, "%s%s", {Token, More}),
        };
    }
    {
        // "2-ton" is measured; "1-ton", "1e3" and "heavy" are not.
        Rules<get_property_f> rules;
        auto [English, Letter] = rules.arguments();
        TextVar Token;
        rules.rule("a number other than one") = {
            first_token(English, Token, _),
            Token != "1",
            !find_byte_chars(Token, 'e', _),
            !find_byte_chars(Token, 'E', _),
            text_real(Token, _),
            commit,
            Letter == "f",
        };
        rules.rule("no measure") = {Letter == ""};
    }
}

// The meaning records of a class and their feature strings.
template <auto& Letters, class Collect>
void add_letters_rule(Rules<assert_all_context>& rules, const char* name, int number, Collect records) {
    auto [Word, Number] = rules.arguments();
    TextVar First, Merged;
    StrlistVar Fields;
    rules.rule(name) = {
        Number == number,
        !Letters(Word, _),
        collect(First, {records(Word, First)}, Fields),
        Fields != nil,
        noduplicate(Fields, Merged),
        commit,
        add_last(Letters(Word, Merged)),
    };
}

void add_feature_rules() {
    {
        Rules<assert_all_context> rules;
        add_letters_rule<vi_property0>(rules, "intransitive verb", 1, [](Term<Text> w, Term<Text> c1) {
            return vi_property(w, _, c1, _, _, _);
        });
        add_letters_rule<vt_property0>(rules, "transitive verb", 2, [](Term<Text> w, Term<Text> c1) {
            return vt_property(w, _, c1, _, _, _, _);
        });
        add_letters_rule<noun_property0>(rules, "noun", 3, [](Term<Text> w, Term<Text> c1) {
            return noun_property(w, _, c1, _, _, _, _, _);
        });
        add_letters_rule<adj_property0>(rules, "adjective", 4, [](Term<Text> w, Term<Text> c1) {
            return adj_property(w, _, c1, _, _, _);
        });
        add_letters_rule<adv_property0>(
            rules, "adverb", 5, [](Term<Text> w, Term<Text> c1) { return adv_property(w, _, c1, _, _, _); });
        add_letters_rule<conj_property0>(rules, "conjunction", 6, [](Term<Text> w, Term<Text> c1) {
            return conj_property(w, _, c1, _, _);
        });
        add_letters_rule<prep_property0>(rules, "preposition", 7, [](Term<Text> w, Term<Text> c1) {
            return prep_property(w, _, c1, _, _);
        });
        rules.rule("recorded already, no record, or no letters for the class") = {};
    }
    {
        // The fields ab and bc, in this order, merge into acb.
        Rules<noduplicate> rules;
        rules.stand_in(StandIn::replaces, "lexical/word_facts/entries.native.cpp");
        auto [Fields, Letters] = rules.arguments();
        TextVar Field, Later;
        StrlistVar Rest;
        rules.rule("no field") = {Fields == nil, Letters == ""};
        rules.rule("a field before the later ones") = {
            Fields == cons(Field, Rest),
            noduplicate(Rest, Later),
            appends(Field, Later, Letters),
        };
    }
    {
        Rules<appends> rules;
        rules.stand_in(StandIn::replaces, "lexical/word_facts/entries.native.cpp");
        auto [Text, Letters, Out] = rules.arguments();
        CharVar Byte;
        TextVar Rest, Longer;
        rules.rule("no byte left") = {Text == "", Out == Letters};
        rules.rule("a byte held already") = {
            first_byte(Text, Byte, Rest),
            find_byte(Letters, Byte, _),
            commit,
            appends(Rest, Letters, Out),
        };
        rules.rule("a new byte in front") = {
            first_byte(Text, Byte, Rest),
            first_byte(Longer, Byte, Letters),
            appends(Rest, Longer, Out),
        };
    }
}

}  // namespace

void define_entries() {
    add_word_rules();
    add_reading_rules();
    add_record_rules();
    add_context_rules();
    add_feature_rules();
}

}  // namespace talmo::lexical
