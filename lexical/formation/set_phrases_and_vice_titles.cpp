// Set phrases written as several words, a title with 副 between a noun and the title, and a
// percentage before 的.
#include <vector>

#include "lexical/formation/formation_groups.h"

namespace talmo::lexical {
namespace {

struct SetPhrase {
    const char* name;
    std::vector<const char*> words;
    const char* phrase;
    const char* english;
};

// The quote marks of a quoted proverb go with it, and 前世 後世 read as 前事 後事.
const char* const lessons = "that lessons learned from the past can guide people in the future";
const SetPhrase set_phrases[] = {
    {"開(閉)幕式", {"開", "(", "閉", ")", "幕", "式"}, "開(閉)幕式", "opening (or closing) ceremony"},
    {"quoted 前事不忘,後事之師",
     {"\"", "前", "事", "不", "忘", ",", "後事", "之", "師", "\""},
     "前事不忘,後事之師",
     lessons},
    {"前事不忘,後事之師", {"前", "事", "不", "忘", ",", "後事", "之", "師"}, "前事不忘,後事之師", lessons},
    {"quoted 前世不忘,後世之師",
     {"\"", "前世", "不", "忘", ",", "後世", "之", "師", "\""},
     "前事不忘,後事之師",
     lessons},
};

// These leave the later rules open.
void add_set_phrases(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    for (const SetPhrase& set : set_phrases) {
        Term<Strlist> pattern = Rest;
        for (auto word = set.words.rbegin(); word != set.words.rend(); ++word)
            pattern = cons(Term<Text>(*word), pattern);
        rules.rule(set.name) = {
            Words == pattern,
            add_last(is_noun(set.phrase, set.english)),
            form_sentence(N1, Rest, Tail),
            N == N1 + 1,
            Sen == cons<Senlist>(single(set.phrase), Tail),
        };
    }
}

void add_vice_titles_and_percentages(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    TextVar W1, W3, E1, E3, Fields, ViceTitle, Joined, Vice, English, Letters, Token, Attribute, Written;
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    // 北京大學 副 局長: "Vice director of Peking University". The noun and 副局長 lose their noun
    // readings to the joined word. (副校長 is a word of the dictionary, so 北京大學副校長 never
    // has 副 on its own.)
    rules.rule("noun, 副 and a title") = {
        Words == list({W1, "副", W3}, Rest),
        is_noun(W1, E1),
        has_noun_letter(W1, 'n'),
        has_noun_letter(W3, 'o'),
        noun_property(W3, E3, Fields, _, _, _, _, _),
        find_byte(Fields, 'o', _),
        text_join("副", W3, ViceTitle),
        text_join(W1, ViceTitle, Joined),
        format_text(Vice, "%s%s%s", {"Vice ", E3, " of"}),
        format_text(English, "%s %s", {Vice, E1}),
        noun_property0(W3, Letters),
        as_template_text(English, Written),
        assert_word(Joined, {class_(3, {mean(Written, Letters)})}, nil),
        add_last(is_word(Joined, 0)),
        limit_retract({"noun"}, W1),
        limit_retract({"noun"}, ViceTitle),
        commit,
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(single(Joined), Tail),
    };
    // 30% 的: "30% of"; 的 stays an item.
    rules.rule("percentage before 的") = {
        Words == list({W1, "的"}, Rest),
        first_token(W1, Token, _),
        text_int(Token, _),
        ends_with(W1, "%"),
        text_join(W1, " of", Attribute),
        add_last(is_adjective(W1, Attribute)),
        add_last(adj_property0(W1, "c")),
        commit,
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == list({single(W1), single("的")}, Tail),
    };
}

}  // namespace

void add_set_phrases_and_vice_titles(Rules<form_sentence> rules) {
    add_set_phrases(rules);
    add_vice_titles_and_percentages(rules);
}

}  // namespace talmo::lexical
