// Idiom patterns: an idiom's form is matched key by key against the keys after the entry's key.
// Besides literal keys it holds optional parts in brackets and slot codes: 1 to 5 a word of that
// class, 11 a number, 12 a noun phrase, 13, 14 and 16 a noun with the letter f, h or t, 15 a
// weekday. Each slot's English is kept for the meanings that refer to it: 從3到3 "from %1 to %2".
#include "lexical/keys/keys.h"
#include "lexical/numbers/numbers.h"
#include "lexical/segmentation/segmentation.h"
#include "lexical/word_facts/word_facts.h"

namespace talmo::lexical {
namespace {

// The slot's value follows the words it covers: Extension is the slot's text and the rest's.
Step slot_and_rest(const Term<Int>& n, const Term<Strlist>& after_slot, const Term<Text>& pattern_rest,
                   const Term<Text>& value, const Term<Text>& covered, const Term<Strlist>& rest,
                   const Term<Text>& extension, const Term<Perl>& slots) {
    TextVar More;
    PerlVar MoreSlots;
    return all({
        eqq_word(n + 1, after_slot, pattern_rest, rest, More, MoreSlots),
        slots == cons(per(n, value), MoreSlots),
        format_text(extension, "%s%s", {covered, More}),
    });
}

void add_patterns() {
    Rules<eqq_word> rules;
    rules.stand_in(StandIn::answers_first, "engine/machine/front_keys.cpp");
    auto [N, Keys, Pattern, Rest, Extension, Slots] = rules.arguments();
    TextVar Unblanked, Inside, Key, KeyRest, PatternKey, PatternRest, Bare, KeyBare, Value, Tail, Number;
    TextVar Covered, More, Phrase;
    IntVar Position, Class, Seconds;
    StrlistVar Following, After, InnerKeys;
    PerlVar MoreSlots;
    CharVar Letter;
    ClassLVar Classes;
    IdiomLVar Idioms;

    rules.rule("the pattern used up") = {
        !first_token(Pattern, _, _),
        commit,
        Rest == Keys,
        Extension == Pattern,
        Slots == nil,
    };
    // 中[華]民國 before 民國: the optional part is passed over. Its "]" is looked for by whole
    // characters: 也 is A4 5D, so that in 甲[也]乙 a byte search would end the part inside 也.
    rules.rule("an optional part that is absent") = {
        rid_of_blank(Pattern, Unblanked),
        first_byte(Unblanked, '[', Inside),
        find_byte_chars(Inside, ']', Position),
        first_bytes(Position - 1, Inside, Bare, PatternRest),
        form_key_list(Bare, InnerKeys),
        !append_split(InnerKeys, _, Keys),
        commit,
        text_join("]", More, PatternRest),
        eqq_word(N, Keys, More, Rest, Extension, Slots),
    };
    // A present optional part is matched like literal keys; the brackets add nothing.
    rules.rule("a bracket") = {
        rid_of_blank(Pattern, Unblanked),
        first_byte(Unblanked, Letter, More),
        byte_text(Bare, Letter),
        in_list(Bare, {"[", "]"}),
        commit,
        eqq_word(N, Keys, More, Rest, Extension, Slots),
    };
    // A slot code is never matched by a key typed the same: the English would refer to a slot left
    // empty, and 週15 would be "%1" in place of "Week 15". So is no run of codes, which a pattern
    // such as 第11 14 begins with as typed 第11 14頁 does.
    rules.rule("a literal key") = {
        Keys == cons(Key, Following),
        frontkey(Pattern, PatternKey, PatternRest),
        rid_of_blank(Key, KeyBare),
        rid_of_blank(PatternKey, Bare),
        KeyBare == Bare,
        !slot_codes(Bare),
        commit,
        eqq_word(N, Following, PatternRest, Rest, More, Slots),
        format_text(Extension, "%s%s", {PatternKey, More}),
    };
    // 微米 and 公斤 are units, never slot words.
    rules.rule("微米") = {Keys == list<Strlist>({"微", "米"}, _), commit, fail};
    rules.rule("公斤") = {Keys == list<Strlist>({"公", "斤"}, _), commit, fail};
    rules.rule("a word of a class") = {
        Keys == cons(Key, Following),
        frontkey(Pattern, PatternKey, PatternRest),
        in_list(PatternKey, {"1", "2", "3", "4", "5"}),
        commit,
        lookupdic(Key, Classes, Idioms),
        text_int(PatternKey, Class),
        match_idiom(' ', Class, Following, Classes, Idioms, After, Tail, Value),
        format_text(Covered, "%s%s", {Key, Tail}),
        slot_and_rest(N, After, PatternRest, Value, Covered, Rest, Extension, Slots),
    };
    // The first complete match is final.
    rules.rule("a number") = {
        frontkey(Pattern, "11", PatternRest),
        get_num(Keys, Number, After),
        num_constraint(Number, After),
        change_num(0, Number, Value),
        slot_and_rest(N, After, PatternRest, Value, Number, Rest, Extension, Slots),
        commit,
    };
    // Only with time to spare: each longer phrase is tried when the rest of the pattern fails.
    rules.rule("a noun phrase") = {
        time_limit(Seconds),
        Seconds >= 30,
        frontkey(Pattern, "12", PatternRest),
        get_n_phrase(Keys, After, Phrase, Value),
        slot_and_rest(N, After, PatternRest, Value, Phrase, Rest, Extension, Slots),
    };
    rules.rule("a noun with a letter") = {
        Keys == cons(Key, Following),
        frontkey(Pattern, PatternKey, PatternRest),
        in_list(PatternKey, {"13", "14", "16"}),
        lookupdic(Key, Classes, Idioms),
        get_class_attr(PatternKey, Letter),
        match_idiom(Letter, 3, Following, Classes, Idioms, After, Tail, Value),
        format_text(Covered, "%s%s", {Key, Tail}),
        slot_and_rest(N, After, PatternRest, Value, Covered, Rest, Extension, Slots),
    };
    // 星期 is 星 with the idiom 期15: 星期三 is Wednesday.
    rules.rule("a weekday") = {
        Keys == cons(Key, Following),
        frontkey(Pattern, "15", PatternRest),
        table_value(Key,
                    {{"一", "Monday"},
                     {"二", "Tuesday"},
                     {"三", "Wednesday"},
                     {"四", "Thursday"},
                     {"五", "Friday"},
                     {"六", "Saturday"},
                     {"天", "Sunday"},
                     {"日", "Sunday"}},
                    Value),
        commit,
        slot_and_rest(N, Following, PatternRest, Value, Key, Rest, Extension, Slots),
    };
}

void add_slot_codes() {
    Rules<slot_codes> rules;
    auto [Key] = rules.arguments();
    TextVar Code, Rest;
    const Term<Strlist> codes = {"1", "2", "3", "4", "5", "11", "12", "13", "14", "15", "16"};
    rules.rule("the last code") = {
        first_token(Key, Code, Rest),
        in_list(Code, codes),
        !first_token(Rest, _, _),
        commit,
    };
    rules.rule("a code and more") = {first_token(Key, Code, Rest), in_list(Code, codes), slot_codes(Rest)};
}

void add_slot_words() {
    {
        Rules<match_idiom> rules;
        auto [Letter, Class, Keys, Classes, Idioms, Rest, Tail, Value] = rules.arguments();
        TextVar Form, Context;
        StrlistVar FormKeys;
        ClassLVar IdiomClasses;
        MeanLVar Meanings;

        // The slot word takes the first idiom of its key that the keys match literally and that
        // has a meaning of the class.
        rules.rule("the key and an idiom") = {
            member1_idiom(id(Form, IdiomClasses), Idioms),
            form_key_list(Form, FormKeys),
            append_split(FormKeys, Rest, Keys),
            member_class(Class, Meanings, IdiomClasses),
            member1_mean(mean(Value, Context), Meanings),
            match_attr(Letter, Context),
            add_last(save_attr(Class, Value, Context)),
            commit,
            Tail == Form,
        };
        rules.rule("the key alone") = {
            member_class(Class, Meanings, Classes),
            member1_mean(mean(Value, Context), Meanings),
            match_attr(Letter, Context),
            add_last(save_attr(Class, Value, Context)),
            commit,
            Rest == Keys,
            Tail == "",
        };
    }
    {
        Rules<match_attr> rules;
        auto [Letter, Context] = rules.arguments();
        TextVar Letters;
        rules.rule("no letter asked for") = {Letter == ' ', commit};
        // By whole characters: a letter is never the second byte of a Chinese word among the
        // letters (乙 is A4 41, an "A").
        rules.rule("a letter of the meaning") = {frontattr(Context, Letters),
                                                 find_byte_chars(Letters, Letter, _)};
    }
    {
        Rules<frontattr> rules;
        auto [Context, Letters] = rules.arguments();
        IntVar Position;
        TextVar Field;
        rules.rule("no letters") = {!first_token(Context, _, _), commit, Letters == ""};
        rules.rule("an empty first field") = {first_byte(Context, ',', _), commit, Letters == ""};
        // (借)(還)ab,c: the letters are ab.
        rules.rule("the first field") = {
            find_byte_chars(Context, ',', Position),
            commit,
            first_bytes(Position - 1, Context, Field, _),
            frontattr1(Field, Letters),
        };
        rules.rule("the whole context") = {frontattr1(Context, Letters)};
    }
    {
        Rules<frontattr1> rules;
        auto [Text, Letters] = rules.arguments();
        IntVar Position;
        TextVar After;
        rules.rule("after a closing parenthesis") = {
            find_byte_chars(Text, ')', Position),
            commit,
            first_bytes(Position, Text, _, After),
            frontattr1(After, Letters),
        };
        rules.rule("no parenthesis left") = {Letters == Text};
    }
    {
        Rules<get_class_attr> rules;
        auto [Code, Letter] = rules.arguments();
        rules.rule("13") = {Code == "13", commit, Letter == 'f'};
        rules.rule("14") = {Code == "14", commit, Letter == 'h'};
        rules.rule("16") = {Code == "16", commit, Letter == 't'};
    }
    {
        Rules<get_n_phrase> rules;
        auto [Keys, Rest, Text, Value] = rules.arguments();
        TextVar Key, Tail, Value1, Text2, Value2;
        StrlistVar Following, After;
        ClassLVar Classes;
        IdiomLVar Idioms;

        rules.rule("a noun") = {
            Keys == cons(Key, Following),
            lookupdic(Key, Classes, Idioms),
            match_idiom(' ', 3, Following, Classes, Idioms, Rest, Tail, Value),
            format_text(Text, "%s%s", {Key, Tail}),
        };
        for (int attribute_class : {4, 3}) {
            rules.rule(attribute_class == 4 ? "an adjective and a phrase" : "a noun and a phrase") = {
                Keys == cons(Key, Following),
                lookupdic(Key, Classes, Idioms),
                match_idiom(' ', attribute_class, Following, Classes, Idioms, After, Tail, Value1),
                get_n_phrase(After, Rest, Text2, Value2),
                format_text(Text, "%s%s%s", {Key, Tail, Text2}),
                format_text(Value, "%s %s", {Value1, Value2}),
            };
        }
    }
}

}  // namespace

void define_idiom_patterns() {
    add_patterns();
    add_slot_codes();
    add_slot_words();
}

}  // namespace talmo::lexical
