// Foreign names of two or three syllables that open with a character from a fixed list, and a
// surname before 某. Each commits once its facts are recorded.
#include "lexical/formation/formation_groups.h"

namespace talmo::lexical {
namespace {

Term<Strlist> first_of_three() {
    return {"哈", "克", "帕", "瓦", "瑪", "加", "拉", "薩", "斯", "阿", "庫", "塔", "巴", "卡", "馬", "姆",
            "佐", "利", "麗", "凱", "摩", "雅", "亞", "傑", "伯", "托", "妮", "尤", "里", "費", "賈", "沃"};
}
Term<Strlist> first_of_two() {
    return {"哈", "克", "帕", "瓦", "瑪", "加", "拉", "薩", "斯", "姆", "許", "庫", "巴", "亞",
            "雅", "特", "塔", "凱", "傑", "伯", "卡", "妮", "尤", "里", "費", "賈", "沃"};
}

}  // namespace

void add_name_syllables(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    TextVar S1, S2, S3, E1, E2, E3, Surname, English, Name, Pair;
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    // 阿拉法: "A-La-Fa".
    rules.rule("three-syllable foreign name") = {
        Words == list({S1, S2, S3}, Rest),
        in_list(S1, first_of_three()),
        is_void(S1, E1),
        is_void(S2, E2),
        !in_list(S2, {"的", "好"}),
        is_void(S3, E3),
        !in_list(S3, {"的", "好"}),
        S3 != "曾",
        format_text(English, "%s-%s-%s", {E1, E2, E3}),
        format_text(Name, "%s%s%s", {S1, S2, S3}),
        add_last_new(is_noun(Name, English)),
        add_last_new(noun_property0(Name, "Nnlum")),
        commit,
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(single(Name), Tail),
    };
    // 張某: "Zhang"; 某 goes.
    rules.rule("surname before 某") = {
        Words == list({Surname, "某"}, Rest),
        is_void(Surname, English),
        has_void_letter(Surname, 'N'),
        add_last(is_noun(Surname, English)),
        add_last(noun_property0(Surname, "Nnlu")),
        commit,
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(single(Surname), Tail),
    };
    // 哈利: two items; the parser reads the pair as one noun by the facts of the joined word.
    rules.rule("two-syllable foreign name") = {
        Words == list({S1, S2}, Rest),
        in_list(S1, first_of_two()),
        is_void(S1, E1),
        is_void(S2, E2),
        !in_list(S2, {"的", "好"}),
        text_join(S1, S2, Pair),
        Pair != "克勤",
        format_text(English, "%s-%s", {E1, E2}),
        format_text(Name, "%s%s", {S1, S2}),
        add_last_new(is_noun(Name, English)),
        add_last_new(noun_property0(Name, "Nnlum")),
        commit,
        form_sentence(N1, Rest, Tail),
        N == N1 + 2,
        Sen == list({single(S1), single(S2)}, Tail),
    };
}

}  // namespace talmo::lexical
