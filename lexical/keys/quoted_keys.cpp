// Entries that the segmentation loop builds itself: number words, keys that begin with an ASCII
// letter, and quoted keys. Each becomes a class list and an idiom list of the shape that the
// dictionary gives, so that word matching treats it like a looked-up key.
#include "engine/api/relations.h"
#include "lexical/keys/keys.h"
#include "lexical/names/names.h"
#include "lexical/numbers/numbers.h"
#include "lexical/segmentation/segmentation.h"
#include "lexical/vocabulary.h"
#include "lexical/word_facts/word_facts.h"

namespace talmo::lexical {

Step reserved_entry(const Term<Text>& key, const Term<ClassL>& classes, const Term<IdiomL>& idioms) {
    IntVar Index, Entry;
    return all({
        bt(Index),
        api::term_file_key_search(api::dba, Index, key, Entry),
        api::term_file_read_term(api::dba, Entry, word(key, classes, idioms)),
    });
}

namespace {

// The entry of a number word: its English, as the template text of a noun, and the idioms that
// follow any number with the word's own.
Step number_word_entry(const Term<Text>& word, const Term<ClassL>& classes, const Term<IdiomL>& idioms) {
    TextVar English, Written;
    IdiomLVar NumberIdioms, Own;
    return all({
        change_num(0, word, English),
        bt(_),
        commit,
        as_template_text(English, Written),
        classes == cons<ClassL>(class_(3, {mean(Written, "bg")}), nil),
        reserved_entry("num_idiom", _, NumberIdioms),
        lookupnum(word, Own),
        assert_idiom_list(NumberIdioms, Own, idioms),
    });
}

void add_special_tokens() {
    {
        Rules<handle_special> rules;
        rules.stand_in(StandIn::answers_first, "lexical/keys/quoted_keys.native.cpp");
        auto [Keys, Word, Classes, Idioms, Rest] = rules.arguments();
        TextVar Key, Unit, Second;
        StrlistVar After, AfterSecond;
        CharVar First;
        ClassLVar ReservedClasses;
        IdiomLVar ReservedIdioms;

        // 三萬五千 is the noun "35,000" with the idioms that follow any number (個, 年, 月11日).
        rules.rule("number word") = {
            get_num(Keys, Word, Rest),
            Word != "一",
            num_constraint(Word, Rest),
            number_word_entry(Word, Classes, Idioms),
        };
        // 一十兆一十兆 is no number as a whole, as 兆 goes on the run: its first part up to a 兆 is
        // one, 一十兆 "ten trillion", and the rest is read after it. A run that converts keeps its
        // whole (二兆八千億), and one whose first part is none either gives no number word here.
        rules.rule("a run of numerals up to its first 兆") = {
            run_to_trillion(Keys, Word, Rest),
            number_word_entry(Word, Classes, Idioms),
        };
        // 五萬五萬 and 十億八十零二十億 are no numbers as a whole, nor up to a 兆, but two side by
        // side: a numeral and its 萬 or 億, 十億 "one billion", and the rest of the run, 八十零二十億,
        // which is read after it as a number word of its own. 一萬 and 一億 are words of the
        // dictionary already.
        rules.rule("a count of a large unit before a number") = {
            Keys == list({Key, Unit}, After),
            in_list(Key, {"二", "三", "四", "五", "六", "七", "八", "九", "兩", "十"}),
            in_list(Unit, {"萬", "億"}),
            get_num(After, Second, AfterSecond),
            Second != "一",
            num_constraint(Second, AfterSecond),
            change_num(0, Second, _),
            format_text(Word, "%s%s", {Key, Unit}),
            number_word_entry(Word, Classes, Idioms),
            Rest == After,
        };
        rules.rule("English-letter key") = {
            Keys == cons(Key, Rest),
            first_byte(Key, First, _),
            is_eng_char(First),
            bt(_),
            commit,
            Word == Key,
            reserved_entry("eng_idiom", ReservedClasses, ReservedIdioms),
            get_self_idiom(Key, ReservedClasses, ReservedIdioms, Classes, Idioms),
        };
    }
    {
        Rules<get_self_idiom> rules;
        auto [Key, EntryClasses, EntryIdioms, Classes, Idioms] = rules.arguments();
        IntVar Index, Entry;
        ClassLVar OwnClasses, UserClasses, Joined;
        IdiomLVar OwnIdioms, UserIdioms;

        // The user's words of the key come first, as at any other key: A股 "A-shares", with the
        // user's classes in front of the main entry's, before those of the reserved entry.
        rules.rule("the key's own entry first") = {
            bt(Index),
            api::term_file_key_search(api::dba, Index, Key, Entry),
            api::term_file_read_term(api::dba, Entry, word(_, OwnClasses, OwnIdioms)),
            commit,
            lookupuserdic(Key, UserClasses, UserIdioms),
            join_lists<Classs>(UserClasses, OwnClasses, Joined),
            join_lists<Classs>(Joined, EntryClasses, Classes),
            self_idioms(UserIdioms, OwnIdioms, EntryIdioms, Idioms),
        };
        rules.rule("the reserved entry alone") = {
            lookupuserdic(Key, UserClasses, UserIdioms),
            join_lists<Classs>(UserClasses, EntryClasses, Classes),
            self_idioms(UserIdioms, nil, EntryIdioms, Idioms),
        };
    }
    {
        Rules<self_idioms> rules;
        auto [UserIdioms, OwnIdioms, EntryIdioms, Idioms] = rules.arguments();
        IdiomLVar Merged;
        rules.rule("no user idioms") = {
            UserIdioms == nil, commit, join_lists<Idiom>(OwnIdioms, EntryIdioms, Idioms)};
        // The merge itself, which is made once for the key and given again at each of its places.
        rules.rule("no reserved idioms") = {
            EntryIdioms == nil, commit, insert_idiom(UserIdioms, OwnIdioms, Idioms)};
        rules.rule("the merge, then the reserved idioms") = {
            insert_idiom(UserIdioms, OwnIdioms, Merged),
            join_lists<Idiom>(Merged, EntryIdioms, Idioms),
        };
    }
}

void add_quoted_keys() {
    {
        Rules<handle_quote> rules;
        auto [Quote, Text, Classes, Idioms] = rules.arguments();
        TextVar Key, After, Features, NameEnglish, Context, English, Parts, Joined, Outer, Kind;
        ClassLVar KeyClasses;
        IdiomLVar KeyIdioms;
        MeanLVar Meanings;

        // \史密斯\: the name readings of its characters joined by "-". A surname first (a void
        // reading marked N) gives way to the key-by-key reading below. A key that no dictionary
        // holds has no name reading, so the joins of an ASCII run that begin no dictionary key are
        // not made.
        rules.rule("transliterated name") = {
            Quote == "\\",
            Idioms == nil,
            held_frontkey(Text, Key, After),
            void_property0(Key, Features),
            !context_has_mark(Features, 'N'),
            lookupdic(Key, KeyClasses, KeyIdioms),
            idiom_cons(KeyIdioms, Key, Text),
            member1_class(class_(_, Meanings), KeyClasses),
            member1_mean(mean(NameEnglish, Context), Meanings),
            context_has_mark(Context, 'Z'),
            get_rest_name(NameEnglish, After, English),
            Classes == cons<ClassL>(class_(3, {mean(English, "nlum")}), nil),
        };
        // 小王, 老李.
        rules.rule("name after 小 or 老") = {
            Quote == "",
            handle_each_part(1, Text, Parts),
            rid_of_tail(Parts, " ", Joined),
            commit,
            Classes == cons<ClassL>(class_(3, {mean(Joined, "uln")}), nil),
            Idioms == nil,
        };
        // 'New York' is the noun "' New York'".
        rules.rule("quoted text") = {
            handle_each_part(1, Text, Parts),
            rid_of_tail(Parts, " ", Joined),
            get_quote(Quote, Outer, Kind),
            format_text(English, "%s%s%s", {Outer, Joined, Outer}),
            commit,
            Classes == cons<ClassL>(class_(3, {mean(English, Kind)}), nil),
            reserved_entry("eng_idiom", _, Idioms),
        };
    }
    {
        Rules<get_quote> rules;
        auto [Quote, Outer, Context] = rules.arguments();
        rules.rule("a backslash stays out") = {Quote == "\\", Outer == "", Context == "uln", commit};
        rules.rule("a quotation mark stays in") = {Outer == Quote, Context == "uln"};
    }
    {
        Rules<handle_each_part> rules;
        auto [N, Text, English] = rules.arguments();
        TextVar Key, After, Left, Name, More, Blank, Written, SyllableKey, Context;
        ClassLVar Classes, SyllableClasses;
        IdiomLVar Idioms;
        MeanLVar Meanings;

        // A shorter split of an ASCII run is tried before the key goes in unchanged; a key that
        // no dictionary holds has no name reading, so only those that one may hold are tried.
        rules.rule("a name reading") = {
            held_frontkey(Text, Key, After),
            lookupdic(Key, Classes, Idioms),
            handle_name(N, After, Classes, Idioms, Name, Left),
            commit,
            handle_each_part(N + 1, Left, More),
            format_text(English, "%s %s", {Name, More}),
        };
        // A character that the dictionary gives no syllable, so that it joins no name elsewhere,
        // may still stand after a surname: the main dictionary keeps its syllable under a key that
        // no text looks up, so the name gets that syllable and not the Chinese character.
        rules.rule("a syllable kept for names") = {
            once({frontkey(Text, Key, After)}),
            format_text(SyllableKey, "name:%s", {Key}),
            reserved_entry(SyllableKey, SyllableClasses, _),
            once({
                member1_class(class_(_, Meanings), SyllableClasses),
                member1_mean(mean(Name, Context), Meanings),
                context_has_mark(Context, 'Z'),
            }),
            commit,
            handle_each_part(N + 1, After, More),
            format_text(English, "%s %s", {Name, More}),
        };
        // A user-defined character: its user's own font draws it, and no reader of the English
        // has that. 王(C6 A1) is "Wang".
        rules.rule("a character of the user's own") = {
            once({frontkey(Text, Key, After)}),
            user_defined_character(Key),
            commit,
            handle_each_part(N + 1, After, English),
        };
        // The key as the user typed it: its English is recorded through the walk of templates,
        // which gives each of its "%" back as it stands ('%1' is no slot).
        rules.rule("the key itself") = {
            once({frontkey(Text, Key, After)}),
            commit,
            get_blank(Key, Blank),
            as_template_text(Key, Written),
            handle_each_part(N + 1, After, More),
            format_text(English, "%s%s%s", {Blank, Written, More}),
        };
        rules.rule("no key left") = {English == ""};
    }
    {
        Rules<get_blank> rules;
        auto [Key, Blank] = rules.arguments();
        CharVar First;
        rules.rule("before an ASCII key") = {first_byte(Key, First, _), First < '\x80', commit, Blank == " "};
        rules.rule("before a Chinese key") = {Blank == ""};
    }
}

}  // namespace

void define_quoted_keys() {
    add_special_tokens();
    add_quoted_keys();
}

}  // namespace talmo::lexical
