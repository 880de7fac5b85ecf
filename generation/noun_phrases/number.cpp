// The number of the head noun, and the heads recorded as singular subjects for agreement.
#include "generation/noun_phrases/noun_phrase_groups.h"

namespace talmo::generation::bCET2 {
namespace {

Step plural_of(Term<Text> head, Term<Text> english, Term<Text> result) {
    return change_form0_0(noun(head), "plural", "", english, result);
}

void add_number_rules(Rules<assert_single> rules) {
    auto [Subject, Attributes, Head, English, Result] = rules.arguments();
    TextVar W, P, A, Object;
    RealVar Value;
    SyntListVar Items, Inner;
    SyntVar Item, Group, First;

    // A head of letter i stays singular: the first time it is recorded.
    rules.rule("singular by nature") = {
        has_noun_letter(Head, 'i'),
        !singlee(Head),
        add_last(singlee(Head)),
        Result == English,
        commit,
    };
    // 那裡 有 很多 人: "there are people".
    rules.rule("there with a countable") = {
        Subject == "there",
        has_noun_letter(Head, 'm'),
        commit,
        plural_of(Head, English, Result),
    };
    rules.rule("and other") = {
        Subject == " and other",
        commit,
        plural_of(Head, English, Result),
    };
    rules.rule("plural by nature") = {
        has_noun_letter(Head, 'j'),
        Result == English,
        commit,
    };
    // 這 三天 很 忙: "these three days are very busy"; a demonstrative over a head that counts more
    // than one itself says "these", and the verb agrees with it.
    rules.rule("a demonstrative over a count of more than one") = {
        once({get_first_adj(Attributes, W), is_adjective(W, A), in_list(A, {"this", "that"})}),
        counts_more_than_one(Head, English, P, Value),
        Result == English,
        commit,
    };
    // 三 元: "three yuan".
    rules.rule("yuan") = {
        once({get_first_adj(Attributes, "元")}),
        Result == English,
        commit,
    };
    // 三十人很多 "there are a lot of 30 people", 三十人左右很多 "there are a lot of about 30 people":
    // a count of several, a number and what it counts, says its own number, which an attribute of
    // several makes no plural again; a time (三天, 一九九五年) is left to the rules below.
    rules.rule("a count of several under an attribute of several") = {
        once({get_first_adj(Attributes, W), replaced_by_dic_0("adjective", W, 'c', {"兩"})}),
        has_noun_letter(Head, 'q'),
        !has_noun_letter(Head, 'a'),
        counts_several(Head),
        commit,
        Result == English,
    };
    rules.rule("attribute of several") = {
        once({get_first_adj(Attributes, W), replaced_by_dic_0("adjective", W, 'c', {"兩"})}),
        commit,
        plural_of(Head, English, Result),
    };
    // 各 國 的 代表: "the representatives of the countries".
    rules.rule("的 attribute of several") = {
        Attributes == adjs(Items, _),
        !replaced_by_dic_0("noun", Head, 'i', nil),
        !replaced_by_dic_0("noun", Head, 'q', nil),
        !replaced_by_dic_0("noun", Head, 'n', nil),
        !replaced_by_dic_0("noun", Head, 'b', nil),
        !replaced_by_dic_0(
            "noun", Head, 'j', {"行", "失靈", "表現", "參與", "優勢", "積累", "精神", "美學", "地址"}),
        !first_byte(Head, '"', _),
        once({
            first_or_second_0(Item, Items),
            Item ==
                adj_ph(np2s(items({phrase(noun_phrase(adjs(Inner, _), noun(P)), _)}), _), preposition("的")),
            !has_noun_letter(P, 't'),
            !in_list(P, {"圈", "系列", "品種", "小時", "工程"}),
            bCET0::member1_item(adj_ph(_, adjective(A)), Inner),
            !in_list(A, {"全體", "全部"}),
            replaced_by_dic_0("adjective", A, 'c', nil),
        }),
        commit,
        plural_of(Head, English, Result),
    };
    rules.rule("such as") = {
        Attributes == adjs(Items, _),
        once({bCET0::member1_item(adj_phrase(preposition("such as"), _, _), Items)}),
        commit,
        plural_of(Head, English, Result),
    };
    // 一 打: "a dozen eggs".
    rules.rule("dozens") = {
        once({get_first_adj(Attributes, W), cut_suffix_chars(W, "打", _)}),
        commit,
        plural_of(Head, English, Result),
    };
    rules.rule("one sportswoman") = {
        Head == "女運動員",
        Attributes == adjs(Items, _),
        once({
            bCET0::member1_item(adj_ph(_, adjective(A)), Items),
            text_join("一", _, A),
            has_noun_letter(A, 'q'),
        }),
        Result == "sportswoman",
        commit,
    };
    // 與 中國 和 日本 的 關係 stays one relation; 對 學生 和 老師 的 要求 are several.
    rules.rule("的 phrase over several") = {
        Attributes == adjs(Items, _),
        !in_list(Head, {"公告", "影響", "關係"}),
        !has_noun_letter(Head, 'C'),
        once({
            bCET0::member1_item(Item, Items),
            Item == adj_phrase(preposition(""), Group, preposition("的")),
            Group == np2s(cons(First, cons<SyntList>(_, _)), _),
            !(First == participle_np(_, _)),
            get_noun_0("Preposition Object", Group, Object),
            !has_noun_letter(Object, 'C'),
        }),
        commit,
        plural_of(Head, English, Result),
    };
    rules.rule("two countries") = {
        Attributes == adjs(Items, _),
        once({bCET0::member1_item(adj_ph(_, adjective("兩國")), Items)}),
        has_noun_letter(Head, 'l'),
        !in_list(Head, {"峰會", "會議"}),
        commit,
        plural_of(Head, English, Result),
    };
    rules.rule("recorded singular") = {
        !singlee(Head),
        add_last(singlee(Head)),
        Result == English,
        commit,
    };
    rules.rule("singular") = {
        Result == English,
    };
}

void add_keep_plural_rules(Rules<keep_plural> rules) {
    auto [Singular, Numbered, Plural, Result] = rules.arguments();
    rules.rule("number left as it was") = {
        Numbered == Singular,
        commit,
        Result == Plural,
    };
    rules.rule("number settled") = {
        Result == Numbered,
    };
}

void add_whether_assert_single_rules(Rules<whether_assert_single> rules) {
    auto [Word] = rules.arguments();
    rules.rule("one of") = {
        Word == "之一",
        add_last(singlee("之一")),
        commit,
    };
    rules.rule("otherwise") = {};
}

}  // namespace

void define_number() {
    add_number_rules(Rules<assert_single>());
    add_whether_assert_single_rules(Rules<whether_assert_single>());
    add_keep_plural_rules(Rules<keep_plural>());
}

}  // namespace talmo::generation::bCET2
