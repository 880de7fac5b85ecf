// Courtesies that become "you are welcome", and three stretches that segmentation cuts in the
// wrong place. Each commits once the rest of the words is formed.
#include "lexical/formation/formation_groups.h"

namespace talmo::lexical {
namespace {

void add_courtesies(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    TextVar X, Y, Joined, Pronoun;
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    // 不客氣, 不謝: "you are welcome".
    rules.rule("不 before 客氣 or 謝") = {
        Words == list({X, Y}, Rest),
        in_list(X, {"不必", "不"}),
        in_list(Y, {"客氣", "謝"}),
        phrase_end(Rest),
        text_join(X, Y, Joined),
        add_last(is_noun(Joined, "you are welcome")),
        form_sentence(N1, Rest, Tail),
        commit,
        N == N1 + 1,
        Sen == cons(single(Joined), Tail),
    };
    // 請你不必客氣: the one item 請 carries the English of the whole phrase. Only the first
    // matching record is replaced: the record put in its place matches too, and a retried removal
    // would reach it and replace it again without end.
    rules.rule("請 你 不必 客氣") = {
        Words == list({"請", Pronoun, "不必", "客氣"}, Rest),
        in_list(Pronoun, {"您", "你"}),
        phrase_end(Rest),
        once({remove(noun_property("請", _, _, _, _, "", "", nil))}),
        add_last(noun_property("請", "you are welcome", "gk", "", "", "", "", nil)),
        form_sentence(N1, Rest, Tail),
        commit,
        N == N1 + 1,
        Sen == cons<Senlist>(single("請"), Tail),
    };
    rules.rule("你 不必 客氣") = {
        Words == list({Pronoun, "不必", "客氣"}, Rest),
        in_list(Pronoun, {"您", "你"}),
        phrase_end(Rest),
        once({remove(noun_property(Pronoun, _, _, _, _, "", "", nil))}),
        add_last(noun_property(Pronoun, "you are welcome", "gk", "", "", "", "", nil)),
        form_sentence(N1, Rest, Tail),
        commit,
        N == N1 + 1,
        Sen == cons(single(Pronoun), Tail),
    };
}

// The word after the stretch is left to the rules that follow.
void add_splits_before_a_word(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    // 和平等問題: "peace, etc., questions", not "and equality".
    rules.rule("和 平等 before 問題") = {
        Words == list({"和", "平等"}, Rest),
        Rest == cons<Strlist>("問題", _),
        add_last(is_noun("和平", "peace")),
        add_last(noun_property0("和平", "pgk")),
        add_last(is_noun("等", "etc.")),
        add_last(noun_property0("等", "jd")),
        form_sentence(N1, Rest, Tail),
        commit,
        N == N1 + 1,
        Sen == list({single("和平"), single("等")}, Tail),
    };
    // 買進口貨: "buy imported goods".
    rules.rule("買進 口") = {
        Words == list({"買進", "口"}, Rest),
        Rest != nil,
        add_last(is_verb("買", "buy")),
        add_last(vt_property0("買", "B")),
        add_last(is_noun("進口", "import")),
        add_last(noun_property0("進口", "gk")),
        add_last(is_verb("進口", "import")),
        add_last(vt_property0("進口", "")),
        form_sentence(N1, Rest, Tail),
        commit,
        N == N1 + 1,
        Sen == list({single("買"), single("進口")}, Tail),
    };
    // 這地方才有: "only this place has it".
    rules.rule("地 方才") = {
        Words == list({"地", "方才"}, Rest),
        Rest != nil,
        add_last(is_noun("地方", "place")),
        add_last(noun_property0("地方", "gmp")),
        add_last(is_adverb("才", "just.")),
        add_last(adv_property0("才", "dK")),
        form_sentence(N1, Rest, Tail),
        commit,
        N == N1 + 1,
        Sen == list({single("地方"), single("才")}, Tail),
    };
}

}  // namespace

void add_courtesies_and_splits(Rules<form_sentence> rules) {
    add_courtesies(rules);
    add_splits_before_a_word(rules);
}

}  // namespace talmo::lexical
