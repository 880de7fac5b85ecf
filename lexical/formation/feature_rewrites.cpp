// Words whose recorded features are rewritten where they stand: an adjective marked "fr", a word
// in Latin letters after 在, and a country abbreviation before a pause or 等.
#include "lexical/formation/second_sequences.h"

namespace talmo::lexical {

void add_fr_adjectives(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    TextVar W;
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    // A word marked "fr" without an adjective meaning record loses all its adjective features,
    // one removal after the other, and is not taken.
    rules.rule("adjective marked fr, without a meaning") = {
        Words == cons(W, _),
        once({adj_property0(W, "fr")}),
        !adj_property(W, _, _, _, _, _),
        remove(adj_property0(W, _)),
        fail,
    };
    // The features "fr" become "r", and the word loses its first adjective meaning record. Each
    // removal is made once, since a retried one would reach the "r" just added, without end.
    rules.rule("adjective marked fr") = {
        Words == cons(W, Rest),
        once({adj_property0(W, "fr")}),
        once({remove(adj_property0(W, _))}),
        once({remove(adj_property(W, _, _, _, _, _))}),
        add_last(adj_property0(W, "r")),
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(single(W), Tail),
        commit,
    };
}

void add_letter_words_after_zai(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    TextVar W2, Token, Features, Marked;
    CharVar First;
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    // 在 CCTV: the word in letters gets "m" in front of its first noun features.
    // Only the first noun features are rewritten, once: the rewritten fact stands at the end of
    // the section, where a retried lookup would find it again and rewrite it once more for ever.
    rules.rule("word in letters after 在") = {
        Words == list({"在", W2}, Rest),
        first_token(W2, Token, _),
        !text_int(Token, _),
        first_byte(W2, First, _),
        First >= 'A',
        First <= 'z',
        once({
            noun_property0(W2, Features),
            remove(noun_property0(W2, Features)),
        }),
        text_join("m", Features, Marked),
        add_last(noun_property0(W2, Marked)),
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == list({single("在"), single(W2)}, Tail),
        commit,
    };
}

void add_country_abbreviations(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    TextVar W1, W2, Name;
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    // 法等國家: 法 is France here, in place of its first noun reading. Only a word with both
    // records is taken, so that none is lost when the rule does not apply. Without a rule commit
    // a later failure comes back; the removals are taken once, so that a retry never takes the
    // facts that the rule has just added and the rule gives way after one try.
    rules.rule("country abbreviation before a pause or 等") = {
        Words == list({W1, W2}, Rest),
        in_list(W2, {"^", ",", "等"}),
        table_value(W1, {{"德", "Germany"}, {"日", "Japan"}, {"中", "China"}, {"法", "France"}}, Name),
        once({is_noun(W1, _)}),
        once({noun_property0(W1, _)}),
        once({remove(is_noun(W1, _))}),
        once({remove(noun_property0(W1, _))}),
        remove_every(noun_property(W1, _, _, _, _, _, _, _)),
        add_last(is_noun(W1, Name)),
        add_last(noun_property0(W1, "lM")),
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == list({single(W1), single(W2)}, Tail),
    };
}

}  // namespace talmo::lexical
