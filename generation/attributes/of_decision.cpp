// Whether an attribute that stands behind its head is joined with " of", with nothing, or not
// put there at all.
#include "generation/attributes/attribute_groups.h"

namespace talmo::generation::bCET1 {
namespace {

void define_of() {
    Rules<whether_add_of_0> rules;
    auto [AttrWord, AttrEnglish, HeadWord, Of] = rules.arguments();
    TextVar T1, T2, R1, R2, E, Suffix;

    rules.rule("English ending in of") = {text_join(_, " of", AttrEnglish), commit, fail};
    rules.rule("government and a word marked M") = {
        HeadWord == "政府",
        has_noun_letter(AttrWord, 'M'),
        commit,
        fail,
    };
    rules.rule("等 head") = {member(HeadWord, {"等", "等等"}), commit, fail};
    // 第五 "fifth", 第22 "22nd": an English in "th" and a number's ordinal whatever its suffix
    // ("21st", "22nd", "23rd" as "24th"). The words 第一 "first", 第二 "second" and 第三 "third"
    // end in no "th" and no number, so they go on to the rules below.
    rules.rule("ordinal") = {
        text_join("第", _, AttrWord),
        once({member1(Suffix, {"th", "1st", "2nd", "3rd"}), text_join(_, Suffix, AttrEnglish)}),
        commit,
        fail,
    };
    rules.rule("title before a title") = {is_title_0(AttrWord), is_title_0(HeadWord), commit, fail};
    // "3 or 4": a range, never behind the head.
    rules.rule("number or number") = {
        first_token(AttrEnglish, T1, R1),
        text_int(T1, _),
        first_token(R1, "or", R2),
        first_token(R2, T2, _),
        text_int(T2, _),
        commit,
        fail,
    };
    rules.rule("adjective marked d") = {
        replaced_by_dic_0("adjective", AttrWord, 'd', nil),
        commit,
        Of == "",
    };
    // 十多 個 蘋果 "more than 10 apples", 三百多 元 "more than 300 yuan": a rough count stands
    // before what it counts, as a count does, never behind the head.
    rules.rule("more than a number") = {
        first_token(AttrEnglish, "more", R1),
        first_token(R1, "than", R2),
        first_token(R2, T2, _),
        !all({
            !text_real(T2, _),
            !in_list(T2, {"one",   "two",   "three", "four",    "five",   "six",    "seven",
                          "eight", "nine",  "ten",   "eleven",  "twelve", "twenty", "thirty",
                          "forty", "fifty", "sixty", "seventy", "eighty", "ninety"}),
        }),
        commit,
        fail,
    };
    rules.rule("more than") = {
        first_token(AttrEnglish, "more", R1),
        first_token(R1, "than", _),
        commit,
        Of == "",
    };
    rules.rule("English beginning with a preposition") = {
        first_token(AttrEnglish, T1, _),
        member(T1, {"of", "in", "on", "under", "at", "to", "from", "between"}),
        commit,
        Of == "",
    };
    // 中國 的 書 as "book of China": the adjective and the noun say the same in two words.
    rules.rule("adjective and noun of the same English") = {
        is_adjective(AttrWord, E),
        is_noun(AttrWord, E),
        first_token(E, _, R1),
        first_token(R1, T2, _),
        !member(T2, {",", ".", "-"}),
        commit,
        Of == " of",
    };
    rules.rule("otherwise") = {commit, fail};
}

}  // namespace

void define_of_decision() { define_of(); }

}  // namespace talmo::generation::bCET1
