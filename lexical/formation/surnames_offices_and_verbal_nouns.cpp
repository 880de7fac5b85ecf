// A surname with 某, an office or an article number as the attribute of the word after it, and a
// verb after 的 read as a noun. Each commits once the rest of the words is formed.
#include "lexical/formation/formation_groups.h"

namespace talmo::lexical {
namespace {

void add_verbs_as_nouns_and_surnames(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    TextVar X, Y, English, Joined;
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    // 公司人為: the noun, 人 and 為 stay three items.
    rules.rule("noun with b before 人 為") = {
        Words == list({X, "人", "為"}, Rest),
        has_noun_letter(X, 'b'),
        form_sentence(N1, Rest, Tail),
        commit,
        N == N1 + 1,
        Sen == list({single(X), single("人"), single("為")}, Tail),
    };
    // 的進入: "the entering".
    rules.rule("的 before a verb of the noun table") = {
        Words == list({"的", Y}, Rest),
        table_value(Y, {{"進入", "entering"}}, English),
        add_last(is_noun(Y, English)),
        add_last(noun_property0(Y, "gkCcd")),
        form_sentence(N1, Rest, Tail),
        commit,
        N == N1 + 1,
        Sen == list({single("的"), single(Y)}, Tail),
    };
    // 王某人: "Wang"; 人 goes.
    rules.rule("surname before 某 人") = {
        Words == list({X, "某", "人"}, Rest),
        is_void(X, English),
        has_void_letter(X, 'N'),
        text_join(X, "某", Joined),
        add_last(is_noun(Joined, English)),
        add_last(noun_property0(Joined, "lunc")),
        form_sentence(N1, Rest, Tail),
        commit,
        N == N1 + 1,
        Sen == cons(single(Joined), Tail),
    };
    rules.rule("surname before 某") = {
        Words == list({X, "某"}, Rest),
        is_void(X, English),
        has_void_letter(X, 'N'),
        text_join(X, "某", Joined),
        add_last(is_noun(Joined, English)),
        add_last(noun_property0(Joined, "lun")),
        form_sentence(N1, Rest, Tail),
        commit,
        N == N1 + 1,
        Sen == cons(single(Joined), Tail),
    };
}

void add_attributes_of_titles(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    TextVar X, Y, English, Number;
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    // 教育廳廳長: "the director of the education department".
    rules.rule("office before a title in 長") = {
        Words == list({X, Y}, Rest),
        is_noun(X, English),
        has_noun_letter(X, 'l'),
        has_noun_letter(X, 'm'),
        !is_adjective(X, _),
        ends_with_one_of(X, {"廳", "處", "局", "部", "司", "所"}),
        ends_with(Y, "長"),
        has_noun_letter(Y, 'u'),
        has_noun_letter(Y, 'o'),
        add_last(is_adjective(X, English)),
        add_last(change_adj(X, Y)),
        add_last(adj_property0(X, "r")),
        form_sentence(N1, Rest, Tail),
        commit,
        N == N1 + 1,
        Sen == list({single(X), single(Y)}, Tail),
    };
    // 第五條規定: "the provisions of article five".
    rules.rule("article number before 規定") = {
        Words == list({X, "規定"}, Rest),
        is_noun(X, English),
        text_join("第", Number, X),
        ends_with_one_of(Number, {"條", "款"}),
        add_last(is_adjective(X, English)),
        add_last(change_adj(X, "規定")),
        form_sentence(N1, Rest, Tail),
        commit,
        N == N1 + 1,
        Sen == list({single(X), single("規定")}, Tail),
    };
}

void add_verbs_at_phrase_ends(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    TextVar Y, English, Gerund;
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    // 的發展和: "the developing and"; the new reading goes in front.
    rules.rule("的 before a verb at a phrase end") = {
        Words == list({"的", Y}, Rest),
        !is_noun(Y, _),
        is_verb(Y, English),
        Y != "是",
        phrase_end1(Rest),
        verb_to_noun(English, Gerund),
        add_first(is_noun(Y, Gerund)),
        add_first(noun_property0(Y, "gkC")),
        form_sentence(N1, Rest, Tail),
        commit,
        N == N1 + 1,
        Sen == list({single("的"), single(Y)}, Tail),
    };
}

}  // namespace

void add_surnames_offices_and_verbal_nouns(Rules<form_sentence> rules) {
    add_verbs_as_nouns_and_surnames(rules);
    add_attributes_of_titles(rules);
    add_verbs_at_phrase_ends(rules);
}

}  // namespace talmo::lexical
