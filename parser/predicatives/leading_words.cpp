// Small word-list tests and cuts: does a verb phrase start here, the conjunction of an adverbial
// sentence, leading words to drop, and the split at the first comma outside brackets.
#include "parser/predicatives/predicatives.h"

namespace talmo::parser::bCEP7 {
namespace {

void add_aux_or_verb(Rules<aux_or_verb_0> rules) {
    auto [Words] = rules.arguments();

    rules.rule("an auxiliary") = {auxiliary_0(_, Words, _), commit};
    rules.rule("a verb") = {verb_0(_, Words, _), commit};
}

void add_adverbial_conjunction(Rules<get_adv_conj> rules) {
    rules.stand_in(StandIn::answers_first, "parser/recognisers/prepositions.native.cpp");
    auto [Conj, Words, Rest] = rules.arguments();

    // 在 他 來 之前 "before he came", 雖然 下 雨 "although it rains".
    rules.rule("time, source or concession") = {
        conjunction_0(Conj, Words, Rest),
        in_list(Conj, {"在", "當", "自從", "從", "於", "由", "茲由", "經", "雖然", "不過", "將在", "自"}),
        commit,
    };
}

void add_drops(Rules<rid_of_jiu> jiu, Rules<rid_of_advh_conj_0> concessive, Rules<get_de2_0> de) {
    {
        auto [Words, Rest] = jiu.arguments();
        jiu.rule("就") = {Words == cons(single("就"), Rest), commit};
        jiu.rule("otherwise") = {Rest == Words};
    }
    {
        concessive.stand_in(StandIn::answers_first, "parser/recognisers/prepositions.native.cpp");
        auto [Words, Rest] = concessive.arguments();
        TextVar C;
        // 無論 是 以 A 為 B 還是 ...: the alternatives follow.
        concessive.rule("無論 or 不論") = {
            conjunction_0(C, Words, Rest),
            in_list(C, {"無論是", "無論", "不論是", "不論"}),
            commit,
        };
        concessive.rule("是") = {Words == cons(single("是"), Rest), commit};
        concessive.rule("究竟 是") = {begins(Words, {"究竟", "是"}, Rest), commit};
        concessive.rule("究竟") = {Words == cons(single("究竟"), Rest), commit};
        concessive.rule("otherwise") = {Rest == Words};
    }
    {
        auto [Words, Rest] = de.arguments();
        de.rule("得 dropped") = {Words == cons(single("得"), Rest)};
        de.rule("unchanged") = {Rest == Words};
    }
}

void add_comma_split(Rules<comma_split_0> rules) {
    auto [Words, Before, After] = rules.arguments();
    SenlistVar Front, Inside, FromClose, Between, Outside, Inside2;

    rules.rule("first comma") = {
        searchkeystr_0(Words, ",", Before, After),
        !split_quot(Before),
        commit,
    };
    // ( A , B ) , C: the comma inside the brackets does not count.
    rules.rule("first comma after the brackets") = {
        searchkeystr_0(Words, "(", Front, Inside),
        searchkeystr_0(Inside, ")", Between, FromClose),
        searchkeystr_0(FromClose, ",", Outside, After),
        join_lists<Sen>(Between, Outside, Inside2),
        join_lists<Sen>(Front, Inside2, Before),
    };
}

}  // namespace

void define_leading_words() {
    add_aux_or_verb(Rules<aux_or_verb_0>{});
    add_adverbial_conjunction(Rules<get_adv_conj>{});
    add_drops(Rules<rid_of_jiu>{}, Rules<rid_of_advh_conj_0>{}, Rules<get_de2_0>{});
    add_comma_split(Rules<comma_split_0>{});
}

}  // namespace talmo::parser::bCEP7
