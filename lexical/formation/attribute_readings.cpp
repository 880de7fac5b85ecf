// Words that stand as attributes of the word after them: they get an adjective reading, and
// where the parser must know which word they modify, a change_adj fact for the pair.
#include "lexical/formation/second_sequences.h"

namespace talmo::lexical {

void add_place_attributes(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    TextVar W1, W2, Place, E1, E2, Joined, English;
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;
    Term<Strlist> places = {"公園", "飯店", "酒店", "賓館", "劇院", "戲院", "電影院", "商場", "商店"};

    // Two syllables before a hotel, a theatre or a shop: the two, joined, read as an adjective of
    // their English; the items are the words as they came.
    struct Shape {
        const char* name;
        Term<Strlist> head;
        Term<Senlist> items;
    };
    for (const Shape& shape : {
             Shape{"two syllables before a place",
                   list({W1, W2, Place}, Rest),
                   list({single(W1), single(W2), single(Place)}, Tail)},
             Shape{"two syllables and 大 before a place",
                   list({W1, W2, "大", Place}, Rest),
                   list({single(W1), single(W2), single("大"), single(Place)}, Tail)},
         }) {
        rules.rule(shape.name) = {
            Words == shape.head,
            in_list(Place, places),
            !has_noun_letter(Place, 'n'),
            is_void(W1, E1),
            is_void(W2, E2),
            text_join(W1, W2, Joined),
            format_text(English, "%s %s", {E1, E2}),
            add_last(is_adjective(Joined, English)),
            form_sentence(N1, Rest, Tail),
            N == N1 + 1,
            Sen == shape.items,
            commit,
        };
    }
}

namespace {

// The year W1 of the number Year, from 1000 to 2599, reads as that number before the noun W2, and
// the sentence goes on from Rest.
Step year_before_noun(const Term<Text>& W1, const Term<Text>& W2, const Term<Text>& Year,
                      const Term<Strlist>& Rest, const Term<Int>& N, const Term<Senlist>& Sen) {
    IntVar N1, Value;
    SenlistVar Tail;
    return all({
        text_int(Year, Value),
        Value >= 1000,
        Value < 2600,
        remove_every(is_adjective(W1, _)),
        add_last(is_adjective(W1, Year)),
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == list({single(W1), single(W2)}, Tail),
    });
}

}  // namespace

void add_year_attributes(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    TextVar W1, W2, Year, Numerals, English, Have;
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    // 2008年奧運會 "the 2008 Olympic Games": the year's only adjective reading is its number.
    rules.rule("year before a noun") = {
        Words == list({W1, W2}, Rest),
        is_noun(W1, _),
        is_noun(W2, _),
        !has_noun_letter(W2, 'c'),
        text_join(Year, "年", W1),
        year_before_noun(W1, W2, Year, Rest, N, Sen),
        commit,
    };
    // 中國有1000年的歷史 "a history of 1000 years": four ASCII digits that the word limits read as
    // a year count how long, after 有 and before the history or tradition they measure (這是1949年的
    // 歷史 stays the history of a year): the year's readings give
    // way to the span's, as the number idiom wrote it, and the rules after this one form the words.
    rules.rule("a span before 的歷史") = {
        Words == list<Strlist>({Have, W1, "的", W2}, _),
        in_list(Have, {"有", "擁有", "具有"}),
        in_list(W2, {"歷史", "傳統"}),
        text_join(Year, "年", W1),
        text_length(Year, 4),
        text_int(Year, _),
        is_adverb(W1, _),
        format_text(English, "%s years", {Year}),
        remove_every(is_noun(W1, _)),
        remove_every(noun_property(W1, _, _, _, _, _, _, _)),
        remove_every(noun_property0(W1, _)),
        remove_every(is_adverb(W1, _)),
        remove_every(adv_property(W1, _, _, _, _, _)),
        remove_every(adv_property0(W1, _)),
        add_last(is_noun(W1, English)),
        add_last(noun_property(W1, English, "a", "", "", "", "", nil)),
        add_last(noun_property0(W1, "a")),
        fail,
    };
    // 一九九五年八月 "1995 August": a year in Chinese numerals is read as the number of its noun
    // reading; without this reading of its own it would become an attribute that counts, and its
    // head a plural.
    rules.rule("year in numerals before a noun") = {
        Words == list({W1, W2}, Rest),
        is_noun(W1, Year),
        is_noun(W2, _),
        !has_noun_letter(W2, 'c'),
        text_join(Numerals, "年", W1),
        !text_int(Numerals, _),
        year_before_noun(W1, W2, Year, Rest, N, Sen),
        commit,
    };
}

void add_persons_before_syllables(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    TextVar W1, W2, English;
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    // 總統克林頓: the person noun is an attribute of the name that begins with 克; the name is
    // formed afterwards like any other word.
    rules.rule("person noun before a name syllable") = {
        Words == cons(W1, Rest),
        Rest == cons(W2, _),
        is_noun(W1, English),
        has_noun_letter(W1, 'u'),
        !in_list(W1, {"馬"}),
        in_list(W2, {"哈", "克", "帕", "瓦", "瑪", "加", "拉", "薩", "斯", "姆", "許", "庫", "巴",
                     "亞", "雅", "特", "妮", "塔", "凱", "傑", "伯", "卡", "費", "賈", "沃"}),
        add_last_new(is_adjective(W1, English)),
        add_last_new(adj_property0(W1, "b")),
        add_last(change_adj(W1, W2)),
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(single(W1), Tail),
        commit,
    };
}

void add_development_attribute(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    TextVar W2;
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    // 開發研究 "development research", 開發區 and other places.
    rules.rule("開發 before 研究 or a place") = {
        Words == cons<Strlist>("開發", Rest),
        Rest == cons(W2, _),
        replaced_by_dic_0("noun", W2, 'm', {"研究"}),
        add_last(is_adjective("開發", "development")),
        add_last(change_adj("開發", W2)),
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(single("開發"), Tail),
        commit,
    };
}

}  // namespace talmo::lexical
