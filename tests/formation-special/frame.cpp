// The frame that the second special sequences run in here: the empty list first, and "#" as a
// word that cannot be formed, then those rules, then every other word as an item of its own. The lexical
// services they call are given in small forms that behave as the rules rely on; lexical and form_key_list
// only record which words they were asked for, as is_word facts.
#include "lexical/formation/second_sequences.h"
#include "tests/support/lexical_frame.h"

namespace talmo::lexical {
namespace {

void define_frame() {
    Rules<form_sentence> rules;
    auto [N, Words, Sen] = rules.arguments();
    TextVar W;
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    rules.rule("no words left") = {Words == nil, commit, N == 0, Sen == nil};
    rules.rule("a word that cannot be formed") = {Words == cons<Strlist>("#", _), commit, fail};
    add_special_sequences_2(rules);
    rules.rule("a word of its own") = {
        Words == cons(W, Rest),
        commit,
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(single(W), Tail),
    };
}

void define_phrase_end() {
    Rules<phrase_end> rules;
    auto [Words] = rules.arguments();
    rules.rule("no words") = {Words == nil, commit};
    rules.rule("comma") = {Words == cons<Strlist>(",", _), commit};
    rules.rule("caret") = {Words == cons<Strlist>("^", _), commit};
}

void define_shang_v_cond() {
    Rules<shang_v_cond> rules;
    auto [Words] = rules.arguments();
    TextVar W;
    StrlistVar Rest;
    rules.rule("verb") = {Words == cons(W, _), is_verb(W, _), commit};
    rules.rule("adverb at a phrase end") = {
        Words == cons(W, Rest), is_adverb(W, _), phrase_end(Rest), commit};
    rules.rule("phrase end") = {phrase_end(Words), commit};
}

void define_get_point_mean() {
    Rules<get_point_mean> rules;
    auto [Number, Unit] = rules.arguments();
    rules.rule("one") = {in_list(Number, {"1", "一"}), commit, Unit == " point"};
    rules.rule("more") = {Unit == " points"};
}

void define_member1() {
    Rules<member1> rules;
    auto [Element, List] = rules.arguments();
    StrlistVar Tail;
    rules.rule("first") = {List == cons(Element, _)};
    rules.rule("later") = {List == cons(_, Tail), member1(Element, Tail)};
}

void define_is_single() {
    Rules<is_single> rules;
    auto [Name] = rules.arguments();
    TextVar After, Rest;
    rules.rule("相如") = {Name == "相如"};
    rules.rule("void word") = {is_void(Name, _), commit};
    rules.rule("two tokens") = {
        first_token(Name, _, After), first_token(After, _, Rest), !first_token(Rest, _, _)};
}

void define_replaced_by_dic_0() {
    Rules<generation::replaced_by_dic_0> rules;
    auto [Class, Word, Code, Exceptions] = rules.arguments();
    TextVar Letters;
    rules.rule("exception") = {in_list(Word, Exceptions), commit};
    rules.rule("noun") = {
        Class == "noun", noun_property0(Word, Letters), find_byte(Letters, Code, _), commit};
    rules.rule("adjective") = {
        Class == "adjective", adj_property0(Word, Letters), find_byte(Letters, Code, _), commit};
    rules.rule("void") = {
        Class == "void", void_property0(Word, Letters), find_byte(Letters, Code, _), commit};
}

// One key per BIG5 character.
void define_form_key_list() {
    Rules<form_key_list> rules;
    auto [Text, Keys] = rules.arguments();
    TextVar Key, After;
    StrlistVar More;
    rules.rule("no text") = {Text == "", commit, Keys == nil};
    rules.rule("a character") = {
        first_bytes(2, Text, Key, After),
        form_key_list(After, More),
        Keys == cons(Key, More),
    };
}

}  // namespace
}  // namespace talmo::lexical

void talmo_define_rules() {
    using namespace talmo::lexical;
    define_frame();
    define_phrase_end();
    define_shang_v_cond();
    define_get_point_mean();
    define_member1();
    define_is_single();
    define_replaced_by_dic_0();
    define_form_key_list();
    define_days_and_parts_of_day();
    stand_in::define_lexical();
}
