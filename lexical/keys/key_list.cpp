// The key list: the prepared sentence cut into the units that segmentation looks up, one BIG5
// character, one ASCII run that belongs together, or one quoted stretch each.
#include "engine/api/relations.h"
#include "lexical/keys/keys.h"
#include "lexical/numbers/numbers.h"
#include "lexical/segmentation/segmentation.h"
#include "lexical/vocabulary.h"
#include "lexical/word_facts/word_facts.h"

namespace talmo::lexical {
namespace {

// An ASCII run never reaches across one of these.
Term<Strlist> separators() { return {"^", ",", "(", ")", "[", "]", "{", "}", "\"", "'", "<", ">"}; }

Step is_separator(const Term<Char>& byte) {
    TextVar Byte;
    return all({byte_text(Byte, byte), in_list(Byte, separators())});
}

// Never joined to the run before it: 3kg is 3 and kg.
Step is_unit(const Term<Text>& token) {
    TextVar Lower;
    return all({lower_text(token, Lower), in_list(Lower, {"m", "cm", "mm", "kg", "g", "v"})});
}

// The text's first key is part of an ASCII run whose first token does not begin with a byte from
// Low to High: no key of the run does, since each one begins with that token.
Step begins_with_run_outside(const Term<Text>& text, char low, char high) {
    TextVar Lead;
    CharVar First;
    return all({begins_with_plain_ascii(text),
                first_token(text, Lead, _),
                first_byte(Lead, First, _),
                !all({First >= low, First <= high})});
}

// 1,000: a digit before a comma and a number, whose thousands groups frontrest reads.
Step before_thousands_groups(const Term<Char>& last, const Term<Text>& rest) {
    TextVar Unblanked, After, Next;
    return all({last >= '0',
                last <= '9',
                rid_of_blank(rest, Unblanked),
                first_byte(Unblanked, ',', After),
                first_token(After, Next, _),
                is_num(Next)});
}

// The run of the token whose first byte is Last may go on with the next token, Next, After
// following it. NextByte is the first byte after the blanks: Next's first, or a tab or a line end
// that the token reader passes over before it. Neither Last nor NextByte is a separator or a
// Chinese byte, nor does Next begin with one (A, a tab and 我 are two keys: a lead byte joined to
// the run would leave its character's trail byte behind), Next is no unit, and no run kept as
// written begins with it: I don't gives I and don't. After a slash it may: /usr/bin is read token
// by token after a mark, as before, and no word usr/bin; and so may a run that opens with a point,
// a slash, a format code or a sign (.bashrc, /etc, %s, @b) right after Last, which is one key only
// where a key begins with it: http:/a and a@b stay one, and Photoshop /etc keeps its blank. The
// blanks between them may stay or go.
Step joins_next(const Term<Char>& last, const Term<Text>& rest, const Term<Char>& next_byte,
                const Term<Text>& next, const Term<Text>& after) {
    TextVar Unblanked, Run;
    CharVar NextFirst, RunFirst;
    return all({last < '\x80',
                !is_separator(last),
                rid_of_blank(rest, Unblanked),
                first_byte(Unblanked, next_byte, _),
                next_byte < '\x80',
                !is_separator(next_byte),
                first_token(Unblanked, next, after),
                first_byte(next, NextFirst, _),
                NextFirst < '\x80',
                !is_unit(next),
                !all({last != '/',
                      written_run(Unblanked, Run, _),
                      first_byte(Run, RunFirst, _),
                      !all({first_byte(rest, RunFirst, _),
                            !all({RunFirst != '.',
                                  RunFirst != '/',
                                  RunFirst != '%',
                                  RunFirst != '#',
                                  RunFirst != '@',
                                  RunFirst != '$'})})})});
}

// iPhone 15, Windows 11: a word, a blank and a number keep the blank that the user put between
// them.
Step keeps_blank_before_number(const Term<Char>& last, const Term<Text>& rest, const Term<Char>& next_byte) {
    return all({is_eng_char(last), first_byte(rest, ' ', _), next_byte >= '0', next_byte <= '9'});
}

// iPhone 15 Pro, Windows 10 Pro: so does the word after such a number, a name of several words,
// and the word after a number that opens the run: 5 apples is the user's, and no word 5apples.
Step keeps_blank_after_number(const Term<Char>& last, const Term<Text>& so_far, const Term<Text>& rest,
                              const Term<Char>& next_byte) {
    return all({last >= '0',
                last <= '9',
                first_byte(rest, ' ', _),
                is_eng_char(next_byte),
                !all({!ends_in_named_number(so_far), !text_real(so_far, _)})});
}

// :--help, :10% off: a mark that ends a clause, right before tokens written together that open no
// run kept as written, is a key of its own, as it is before a run kept as written.
Step mark_before_together_run(const Term<Text>& text, const Term<Text>& key, const Term<Text>& rest) {
    return all({first_token(text, key, rest),
                in_list(key, {".", ":", ";", "!", "?"}),
                !first_byte(rest, ' ', _),
                !written_run(rest, _, _),
                !all({!together_run(rest, _, _), !together_run_before_word(rest, _, _)})});
}

// The text's first key is a BIG5 character, its lead byte the first after the blanks: Key is its
// two bytes, Rest the text after them.
Step big5_character(const Term<Text>& text, const Term<Text>& key, const Term<Text>& rest) {
    TextVar Lead, After, Trail;
    CharVar First;
    return all({first_token(text, Lead, After),
                first_byte(Lead, First, _),
                First >= '\x80',
                first_bytes(1, After, Trail, rest),
                format_text(key, "%s%s", {Lead, Trail})});
}

Step holds_no_e(const Term<Text>& token) {
    return all({!find_byte(token, 'e', _), !find_byte(token, 'E', _)});
}

void add_text_preparation() {
    {
        Rules<rid_of_tail> rules;
        rules.stand_in(StandIn::replaces, "lexical/keys/key_list.native.cpp");
        auto [Text, Tail, Out] = rules.arguments();
        TextVar Front;
        // An empty Tail would be cut off for ever.
        rules.rule("a trailing repetition") = {
            Tail != "",
            cut_suffix_chars(Text, Tail, Front),
            commit,
            rid_of_tail(Front, Tail, Out),
        };
        rules.rule("none left") = {Out == Text};
    }
    {
        Rules<rid_of_end_mark> rules;
        auto [Text, Out] = rules.arguments();
        IntVar Length;
        TextVar Mark;
        // 。 and ？ are no end marks: they stay and become keys. Nor is the sharp of a word and a
        // sharp at the end (他寫了C#).
        rules.rule("an ASCII end mark") = {
            text_length(Text, Length),
            Length > 0,
            first_bytes(Length - 1, Text, Out, Mark),
            in_list(Mark, {"?", ".", "!", ":", ";", "#"}),
            !all({Mark == "#", ends_in_written_run(Text)}),
            add_last(withmark(Mark)),
            commit,
        };
        rules.rule("no end mark") = {Out == Text};
    }
}

// The rewrites look first for Chinese characters, "&" or a run ending in Ltd. An ASCII run such as
// a.b.c.d can be cut into keys in 2^n ways, so these tests come before trying them, and before
// each later key that must be a character.
void add_key_list() {
    {
        Rules<form_key_list> rules;
        rules.stand_in(StandIn::answers_first, "lexical/keys/key_list.native.cpp");
        auto [Text, Keys] = rules.arguments();
        TextVar Key, Rest;
        StrlistVar More;
        // Most keys are characters that no rewrite begins with: those are cut without trying
        // each rewrite on them, which a long run of characters before an ASCII run took.
        rules.rule("a character no rewrite takes") = {
            plain_character_key(Text, Key, Rest),
            commit,
            form_key_list(Rest, More),
            Keys == cons(Key, More),
        };
        // An ASCII run that no rewrite begins with has its keys from frontkey at once.
        rules.rule("ASCII no rewrite takes") = {
            plain_ascii_start(Text),
            frontkey(Text, Key, Rest),
            commit,
            form_key_list(Rest, More),
            Keys == cons(Key, More),
        };
        rules.rule("a rewrite or another key") = {form_key_list1(Text, Keys)};
    }
    Rules<form_key_list1> rules;
    auto [Text, Keys] = rules.arguments();
    TextVar K1, K2, K3, Number, Joined, Digit, Lead, Rest1, Rest2, Rest3, AfterMark;
    IntVar Value;
    CharVar Byte;
    StrlistVar More;

    // ±5' is ± and 5.
    rules.rule("plus-minus a number") = {
        begins_with_character(Text),
        frontkey(Text, "±", Rest1),
        first_token(Rest1, Number, Rest2),
        holds_no_e(Number),
        text_real(Number, _),
        first_token(Rest2, "'", Rest3),
        commit,
        form_key_list(Rest3, More),
        Keys == list({"±", Number}, More),
    };
    rules.rule("paste") = {
        first_token(Text, "paste", Rest1),
        commit,
        form_key_list(Rest1, More),
        Keys == cons<Strlist>("paste", More),
    };
    // 於85年 is read as 於1985年.
    rules.rule("a two-digit year") = {
        begins_with_character(Text),
        frontkey(Text, K1, Rest1),
        in_list(K1, {"於", "在"}),
        !begins_with_run_outside(Rest1, '0', '9'),
        frontkey(Rest1, K2, Rest2),
        text_int(K2, Value),
        Value >= 10,
        Value <= 99,
        !begins_with_plain_ascii(Rest2),
        frontkey(Rest2, "年", Rest3),
        commit,
        format_text(Joined, "19%s", {K2}),
        form_key_list(Rest3, More),
        Keys == list({K1, Joined, "年"}, More),
    };
    rules.rule("+/-") = {
        first_token(Text, "+", Rest1),
        first_token(Rest1, "/", Rest2),
        first_token(Rest2, "-", Rest3),
        commit,
        form_key_list(Rest3, More),
        Keys == cons<Strlist>("+/-", More),
    };
    // 50'% is 50%.
    rules.rule("a percent sign after a quote") = {
        first_token(Text, Number, Rest1),
        holds_no_e(Number),
        first_token(Rest1, "'", Rest2),
        first_token(Rest2, "%", Rest3),
        commit,
        format_text(Joined, "%s%%", {Number}),
        form_key_list(Rest3, More),
        Keys == cons(Joined, More),
    };
    // & Co is the one key &Co. The key & alone comes only after every join of the run it begins,
    // so it is read without them. Of the key after it only the first is taken: frontkey gives more
    // than one key only for an ASCII run, each beginning with the run's first token, so where the
    // first begins with no letter none does, and trying each of the 2^n joins of a long run
    // (& 9= OZ + = FA …) would only find that again.
    rules.rule("& before a word") = {
        first_token(Text, "&", AfterMark),
        unjoined_keys("&", AfterMark, "&", Rest1),
        once({frontkey(Rest1, K2, Rest2)}),
        first_byte(K2, Byte, _),
        is_eng_char(Byte),
        commit,
        format_text(Joined, "&%s", {K2}),
        form_key_list(Rest2, More),
        Keys == cons(Joined, More),
    };
    // 照了相 is read as 照相了.
    rules.rule("a separable verb around 了") = {
        begins_with_character(Text),
        frontkey(Text, K1, Rest1),
        !begins_with_plain_ascii(Rest1),
        frontkey(Rest1, "了", Rest2),
        frontkey(Rest2, K2, Rest3),
        table_value(K1, {{"照", "相"}, {"打", "賭"}, {"放", "回"}}, K3),
        K2 == K3,
        commit,
        form_key_list(Rest3, More),
        Keys == list({K1, K2, "了"}, More),
    };
    rules.rule("上不去") = {
        begins_with_character(Text),
        frontkey(Text, "上", Rest1),
        !begins_with_plain_ascii(Rest1),
        frontkey(Rest1, "不", Rest2),
        !begins_with_plain_ascii(Rest2),
        frontkey(Rest2, "去", Rest3),
        commit,
        form_key_list(Rest3, More),
        Keys == list({"不", "上", "去"}, More),
    };
    // Alpha Co Ltd is the one key AlphaCoLtd. Its first key begins with a letter only where the
    // text's first token does; a first token that is a quote is read as a key all the same, as
    // it may open a stretch whose words are recorded. So a long text is searched for Ltd only
    // where a name may begin, not at each of its keys.
    rules.rule("a company name with Ltd") = {
        first_token(Text, Lead, _),
        first_byte(Lead, Byte, _),
        !all({!is_eng_char(Byte), Lead != "'"}),
        find_text(Text, "Ltd", _),
        company_name_keys(Text, K1, K2, Rest3),
        commit,
        format_text(Joined, "%s%sLtd", {K1, K2}),
        form_key_list(Rest3, More),
        Keys == cons(Joined, More),
    };
    // --help is one key, as a run kept as written, and so is --help me.
    rules.rule("a minus sign") = {
        first_token(Text, "-", Rest1),
        !together_run(Text, _, _),
        !together_run_before_word(Text, _, _),
        commit,
        form_key_list(Rest1, More),
        Keys == cons<Strlist>("-", More),
    };
    // 三點05分: 三, 點, 5, 分.
    rules.rule("minutes after 點 with a leading zero") = {
        begins_with_character(Text),
        frontkey(Text, "點", Rest1),
        !begins_with_run_outside(Rest1, '0', '0'),
        frontkey(Rest1, K2, Rest2),
        text_join("0", Digit, K2),
        text_int(Digit, Value),
        Value >= 1,
        Value <= 9,
        !begins_with_plain_ascii(Rest2),
        frontkey(Rest2, "分", _),
        commit,
        form_key_list(Rest2, More),
        Keys == list({"點", Digit}, More),
    };
    rules.rule("the next key") = {
        frontkey(Text, K1, Rest1),
        commit,
        form_key_list(Rest1, More),
        Keys == cons(K1, More),
    };
    rules.rule("no key left") = {Keys == nil};
}

void add_simplest_keys() {
    Rules<simplest_keys> rules;
    auto [Text, Keys] = rules.arguments();
    TextVar Key, Rest;
    StrlistVar More;
    rules.rule("a character") = {
        big5_character(Text, Key, Rest),
        commit,
        simplest_keys(Rest, More),
        Keys == cons(Key, More),
    };
    rules.rule("an ASCII token") = {
        first_token(Text, Key, Rest),
        commit,
        simplest_keys(Rest, More),
        Keys == cons(Key, More),
    };
    rules.rule("no key left") = {Keys == nil};
}

void add_held_words() {
    Rules<held_words> rules;
    auto [Keys, Words] = rules.arguments();
    IntVar Main, User;
    rules.rule("both dictionaries") = {
        bt(Main), bt1(User), commit, api::longest_held_keys(Main, User, Keys, Words)};
    rules.rule("the main dictionary") = {bt(Main), commit, api::longest_held_keys(Main, 0, Keys, Words)};
    rules.rule("the user dictionary") = {bt1(User), commit, api::longest_held_keys(0, User, Keys, Words)};
    rules.rule("no dictionary") = {Words == Keys};
}

void add_front_key() {
    Rules<frontkey> rules;
    rules.stand_in(StandIn::answers_first, "engine/machine/front_keys.cpp");
    auto [Text, Key, Rest] = rules.arguments();
    TextVar Token, After, Inner, Run, Next;
    IntVar Position;
    StrlistVar InnerKeys;

    // \王小明\ is one key. The closing mark is searched by whole characters: the second byte of
    // 許 (B3 5C) is no backslash.
    rules.rule("backslash stretch") = {
        first_token(Text, "\\", After),
        find_text_chars(After, "\\", Position),
        first_bytes(Position, After, Inner, Rest),
        format_text(Key, "\\%s", {Inner}),
        commit,
    };
    // 'ABC' is one key when its content is one word; the facts of its words stay either way. The
    // apostrophe of 'It's' closes nothing.
    rules.rule("single-quoted stretch") = {
        first_token(Text, "'", After),
        closing_single_quote(After, Position),
        first_bytes(Position - 1, After, Inner, Token),
        text_join("'", Rest, Token),
        form_key_list(Inner, InnerKeys),
        lexical(InnerKeys, "", {_}),
        format_text(Key, "'%s'", {Inner}),
        commit,
    };
    // Blanks, tabs and line ends before the character are skipped alike, so that its two bytes
    // stay one key.
    rules.rule("BIG5 character") = {big5_character(Text, Key, Rest), commit};
    // https://www.example.com/news, wang@example.com, It's, file.txt and C++ are one key each,
    // byte for byte: the joins of their tokens would put a blank between / and /, stop at the
    // apostrophe and put one inside C+ +, and a blank before the character after them would stop
    // every join.
    // 3D, 1st, a*b, --help: tokens written together are one key where they stand apart, before a
    // blank and a character as before the character, while New York 市 is three keys; and so is a
    // run kept as written with what is written against it (wang@example.comTCP/IP).
    rules.rule("tokens written together") = {together_run(Text, Key, Rest), commit};
    rules.rule("a run kept as written") = {written_run(Text, Key, Rest), commit};
    rules.rule("a mark before tokens written together") = {mark_before_together_run(Text, Key, Rest), commit};
    // --help me, 10% off: such tokens and the word after them are one key, with the blank that
    // the user put between them, as the word's own keys are.
    rules.rule("tokens written together before a word") = {
        together_run_before_word(Text, Run, After),
        commit,
        frontkey(After, Next, Rest),
        format_text(Key, "%s %s", {Run, Next}),
    };
    rules.rule("ASCII run") = {
        first_token(Text, Token, After),
        frontrest0(Token, After, Key, Rest),
    };
}

enum class JoinsWithBlank { always, within_a_class };
// Whether a join is made only where some dictionary key begins with it.
enum class JoinsHeld { any, begin_dictionary_keys };

// The joins of an ASCII run's tokens into one key, R calling itself on the tokens after each,
// then its stops. A token of one class after one of another joins without a blank first, and
// with one too where every join is wanted; a number after a word and a blank joins with the
// blank alone. Each join is tried only towards a run that reaches a stop: every join between
// tokens of two classes can be made with a blank or without, so a run that reaches none
// (a.b.c.d 公司, a unit at its end) would otherwise be tried in 2^n ways before it fails,
// whichever way its joins were made.
template <auto& R>
void add_joins(JoinsWithBlank with_blank, JoinsHeld held = JoinsHeld::any) {
    Rules<R> rules;
    auto [Last, SoFar, Rest, Key, KeyRest] = rules.arguments();
    TextVar Next, After, Joined;
    CharVar NextByte;
    auto joined = [&](const char* format) {
        if (held == JoinsHeld::begin_dictionary_keys) {
            return all({run_reaches_stop(NextByte, After),
                        format_text(Joined, format, {SoFar, Next}),
                        dictionary_holds_prefix(Joined),
                        R(NextByte, Joined, After, Key, KeyRest)});
        }
        return all({run_reaches_stop(NextByte, After),
                    format_text(Joined, format, {SoFar, Next}),
                    R(NextByte, Joined, After, Key, KeyRest)});
    };
    // 1,000: the thousands groups are read by frontrest.
    rules.rule("a digit before thousands groups") = {before_thousands_groups(Last, Rest), commit, fail};
    // use --help now, iPhone 15Pro: tokens written together after a blank join whole, after it.
    rules.rule("tokens written together after a blank") = {
        Last < '\x80',
        !is_separator(Last),
        together_run_after_blanks(Rest, Next, NextByte, After),
        commit,
        joined("%s %s"),
    };
    rules.rule("join without a blank") = {
        joins_next(Last, Rest, NextByte, Next, After),
        !same_code(Last, NextByte),
        !keeps_blank_before_number(Last, Rest, NextByte),
        !keeps_blank_after_number(Last, SoFar, Rest, NextByte),
        joined("%s%s"),
    };
    if (with_blank == JoinsWithBlank::always) {
        rules.rule("join with one blank") = {joins_next(Last, Rest, NextByte, Next, After), joined("%s %s")};
    } else {
        rules.rule("join with one blank") = {
            joins_next(Last, Rest, NextByte, Next, After),
            !all({!same_code(Last, NextByte),
                  !keeps_blank_before_number(Last, Rest, NextByte),
                  !keeps_blank_after_number(Last, SoFar, Rest, NextByte)}),
            joined("%s %s"),
        };
    }
    rules.rule("a stop") = {run_stop(Last, SoFar, Rest, Key, KeyRest)};
}

// The keys that an ASCII token begins: its joins with what follows, as Joins makes them, each
// offered before the token alone.
template <auto& R, auto& Joins>
void add_token_keys() {
    Rules<R> rules;
    auto [Token, Rest, Key, KeyRest] = rules.arguments();
    CharVar First;
    rules.rule("the token joined with what follows") = {
        first_byte(Token, First, _),
        Joins(First, Token, Rest, Key, KeyRest),
    };
    rules.rule("the token alone, or as a number") = {frontrest(Token, Rest, Key, KeyRest)};
}

// frontkey's keys, as Run reads an ASCII run's first token and the text after it; a run kept as
// written, a character or a stretch as frontkey reads it.
template <auto& R, auto& Run>
void add_keys_read_by() {
    Rules<R> rules;
    auto [Text, Key, Rest] = rules.arguments();
    TextVar Token, After, Written, Next;
    rules.rule("tokens written together") = {together_run(Text, Key, Rest), commit};
    rules.rule("a run kept as written") = {written_run(Text, Key, Rest), commit};
    rules.rule("a mark before tokens written together") = {mark_before_together_run(Text, Key, Rest), commit};
    rules.rule("tokens written together before a word") = {
        together_run_before_word(Text, Written, After),
        commit,
        R(After, Next, Rest),
        format_text(Key, "%s %s", {Written, Next}),
    };
    rules.rule("an ASCII run") = {
        begins_with_plain_ascii(Text),
        !first_token(Text, "\\", _),
        commit,
        first_token(Text, Token, After),
        Run(Token, After, Key, Rest),
    };
    rules.rule("a character or a stretch") = {frontkey(Text, Key, Rest)};
}

void add_ascii_runs() {
    {
        Rules<rid_of_blank> rules;
        rules.stand_in(StandIn::replaces, "engine/machine/front_keys.cpp");
        auto [Text, Out] = rules.arguments();
        TextVar After;
        rules.rule("a leading blank") = {first_byte(Text, ' ', After), commit, rid_of_blank(After, Out)};
        rules.rule("none left") = {Out == Text};
    }
    add_token_keys<frontrest0, front_rest0>();
    // Mr. Smith gives Mr.Smith, New York and 5 apples stay one key each.
    add_joins<front_rest0>(JoinsWithBlank::always);
    {
        Rules<run_stop> rules;
        auto [Last, SoFar, Rest, Key, KeyRest] = rules.arguments();
        CharVar NextByte;
        rules.rule("the end of the text") = {Rest == "", Key == SoFar, KeyRest == ""};
        // ABC公司: ABC ends before 公.
        rules.rule("a Chinese character next") = {
            first_byte(Rest, NextByte, _),
            NextByte >= '\x80',
            Key == SoFar,
            KeyRest == Rest,
            commit,
        };
        rules.rule("a separator next") = {
            first_byte(Rest, NextByte, _),
            is_separator(NextByte),
            Key == SoFar,
            KeyRest == Rest,
            commit,
        };
        rules.rule("after a separator") = {is_separator(Last), Key == SoFar, KeyRest == Rest, commit};
        rules.rule("after a byte of a Chinese character") = {Last >= '\x80', Key == SoFar, KeyRest == Rest};
    }
    {
        // front_rest0's rules without the key: a join that leads to a stop, or a stop.
        Rules<run_reaches_stop> rules;
        rules.stand_in(StandIn::replaces, "lexical/keys/key_list.native.cpp");
        auto [Last, Rest] = rules.arguments();
        TextVar Next, After;
        CharVar NextByte;
        rules.rule("a digit before thousands groups") = {before_thousands_groups(Last, Rest), commit, fail};
        rules.rule("tokens written together after a blank") = {
            Last < '\x80',
            !is_separator(Last),
            together_run_after_blanks(Rest, _, NextByte, After),
            commit,
            run_reaches_stop(NextByte, After),
        };
        rules.rule("a join towards a stop") = {
            joins_next(Last, Rest, NextByte, Next, After),
            run_reaches_stop(NextByte, After),
            commit,
        };
        rules.rule("a stop") = {run_stop(Last, "", Rest, _, _), commit};
    }
    {
        // frontrest0's answers without its joins, in their order: the stops right after the
        // token, then the token alone or as a number. The joins come first and are all longer.
        Rules<unjoined_keys> rules;
        auto [Token, Rest, Key, KeyRest] = rules.arguments();
        CharVar First;
        rules.rule("a stop right after the token") = {
            first_byte(Token, First, _),
            !before_thousands_groups(First, Rest),
            run_stop(First, Token, Rest, Key, KeyRest),
        };
        rules.rule("the token alone, or as a number") = {frontrest(Token, Rest, Key, KeyRest)};
    }
    // front_rest0 with one join at each token, without a blank where front_rest0 tries that first:
    // each end of the run that front_rest0 reaches, farthest first, with the key it first gives
    // for it.
    add_joins<first_joins>(JoinsWithBlank::within_a_class);
    {
        // Alpha Co Ltd: the first reading, key by key, of a key beginning with a letter, a key
        // without Chinese, and the key Ltd. A name is written as one key, so a character between
        // (ABC的Ltd) would reach the English as it stands: that is three words. Where no single quote opens a
        // stretch, reading a key adds no fact, and whether the keys after a first key go on as wanted depends
        // only on where that key ends: so the first key is read only at each place where its run can end,
        // farthest first, as its first joins give it, and the second only as a token alone or a stop, since a
        // joined one never ends before Ltd. The run of a.b.c.d Ltd has 2^n keys.
        Rules<company_name_keys> rules;
        auto [Text, K1, K2, Rest] = rules.arguments();
        TextVar Rest1, Rest2, LtdRest;
        CharVar Byte;
        rules.rule("no single quote") = {
            !find_text(Text, "'", _),
            commit,
            once_per_end(Text, K1, Rest1),
            first_byte(K1, Byte, _),
            is_eng_char(Byte),
            unjoined_frontkey(Rest1, K2, Rest2),
            !holds_chinese(K2),
            first_token(Rest2, "Ltd", LtdRest),
            unjoined_keys("Ltd", LtdRest, "Ltd", Rest),
        };
        // Where a single quote may open a stretch, reading the second key or Ltd may add facts,
        // and they are read as key by key reads them. The first key still begins with a letter,
        // so no stretch, and is read once for each place where it ends: each of its joins that end
        // there leaves the same text after it. A joined second key, or a joined key beginning with
        // Ltd, ends where its run does, before no Ltd, and reading it adds nothing.
        rules.rule("key by key") = {
            once_per_end(Text, K1, Rest1),
            first_byte(K1, Byte, _),
            is_eng_char(Byte),
            unjoined_frontkey(Rest1, K2, Rest2),
            unjoined_frontkey(Rest2, "Ltd", Rest),
            !holds_chinese(K2),
        };
    }
    // frontkey's keys of a text without single quotes, one for each place where a key ends.
    add_keys_read_by<once_per_end, once_per_end_of_run>();
    add_token_keys<once_per_end_of_run, first_joins>();
    // frontkey's keys that are no join of tokens.
    add_keys_read_by<unjoined_frontkey, unjoined_keys>();
    // frontkey's keys that the dictionaries may hold, in their order: a join of a run's tokens
    // that begins no dictionary key only leads to longer ones that are none either, so the 2^n
    // joins of a long run such as /a/b:/a/b are not all made to find that no dictionary has them.
    {
        Rules<dictionary_holds_prefix> rules;
        auto [Prefix] = rules.arguments();
        IntVar Index;
        rules.rule("the main dictionary") = {
            bt(Index), api::term_file_holds_prefix(api::dba, Index, Prefix), commit};
        rules.rule("the user dictionary") = {bt1(Index),
                                             api::term_file_holds_prefix(api::dba1, Index, Prefix)};
    }
    add_joins<held_joins>(JoinsWithBlank::always, JoinsHeld::begin_dictionary_keys);
    add_token_keys<held_run_keys, held_joins>();
    add_keys_read_by<held_frontkey, held_run_keys>();
    {
        Rules<frontrest> rules;
        rules.stand_in(StandIn::replaces, "lexical/keys/key_list.native.cpp");
        auto [Token, Rest, Key, KeyRest] = rules.arguments();
        TextVar After, Group, Tail, Groups;
        CharVar First, Next;

        rules.rule("a percent sign") = {
            first_byte(Token, First, _),
            First != 'e',
            First != 'E',
            first_byte(Rest, '%', KeyRest),
            format_text(Key, "%s%%", {Token}),
            commit,
        };
        // 1,000,000 and 1,000% are single keys; 1,00 and 1, 000 are not.
        rules.rule("a thousands group") = {
            first_byte(Token, First, _),
            First != 'e',
            First != 'E',
            first_byte(Rest, ',', After),
            first_byte(After, Next, _),
            Next != ' ',
            first_token(After, Group, Tail),
            text_real(Group, _),
            text_length(Group, 3),
            commit,
            frontrest(Group, Tail, Groups, KeyRest),
            format_text(Key, "%s,%s", {Token, Groups}),
        };
        rules.rule("the token alone") = {Key == Token, KeyRest == Rest};
    }
}

}  // namespace

void define_keys() {
    add_text_preparation();
    add_key_list();
    add_simplest_keys();
    add_held_words();
    add_front_key();
    add_ascii_runs();
    define_quoted_keys();
    define_quoted_names();
}

}  // namespace talmo::lexical
