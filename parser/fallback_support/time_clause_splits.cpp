// Where a clause of the fallback patterns ends: the time word that closes a "when" clause, the
// closing word after the verb phrases of a clause opened by a conjunction, and the search for a
// disposal word 把 or 將.
#include "parser/fallback_support/fallback_support.h"

namespace talmo::parser::bCEP2 {
namespace {

void add_search_shihou() {
    Rules<search_shihou> rules;
    auto [Words, Before, After] = rules.arguments();
    // 他 來 的時候: "when he comes".
    rules.rule("的時候") = {
        is_void("的", _),
        is_noun("時候", _),
        searchkeystr1_0(Words, "的時候", Before, After),
        commit,
    };
    rules.rule("時") = {
        is_preposition("時", _),
        searchkeystr1_0(Words, "時", Before, After),
    };
}

void add_when_adv_prep() {
    Rules<when_adv_prep> rules;
    auto [Opening, Closing, Words, Rest] = rules.arguments();
    TextVar W;
    // 每當 他 來 的 時候: "whenever he comes"; the rules for 的 時候 and 的 同時 come before the
    // refusal of 的, or they could never apply.
    rules.rule("每當 ... 的 時候 while") = {
        Opening == "每當",
        begins(Words, {"的", "時候"}, Rest),
        commit,
        Closing == "while",
    };
    rules.rule("的 時候") = {begins(Words, {"的", "時候"}, Rest), commit, Closing == ""};
    rules.rule("的 同時 while") = {begins(Words, {"的", "同時"}, Rest), commit, Closing == "while"};
    rules.rule("any other 的") = {begins(Words, {"的"}, _), refuse()};
    rules.rule("a closing time word") = {
        Words == cons(single(W), Rest),
        member_0(W, {"時", "之前", "之後", "前", "後", "以來", "之時"}),
        commit,
        Closing == W,
    };
    // 除了 ... 以外: "except ...".
    rules.rule("除 ... 以外") = {
        member_0(Opening, {"除", "除了"}),
        Words == cons(single(W), Rest),
        member_0(W, {"外", "之外", "以外"}),
        commit,
        Closing == W,
    };
    // A clause opened by 在 needs its closing word.
    rules.rule("no closing word") = {Opening != "在", Closing == "", Rest == Words};
}

void add_ba_jiang() {
    {
        Rules<is_ba_jiang> rules;
        rules.rule("把") = {is_noun("把", _), commit};
        rules.rule("將") = {is_auxiliary("將", _)};
    }
    {
        Rules<search_ba_jiang> rules;
        auto [Words, Aux, Before, After] = rules.arguments();
        TextVar W, K;
        SenlistVar T, B;
        SenVar H;
        rules.rule("將 ... 把") = {
            Words == cons(single("將"), T),
            searchkey1_0(T, "把", Before, After),
            commit,
            Aux == "將",
        };
        rules.rule("an auxiliary ... 把 or 將") = {
            Words == cons(single(W), T),
            is_auxiliary(W, _),
            member1_2(K, {"把", "將"}),
            searchkey1_0(T, K, Before, After),
            commit,
            Aux == W,
        };
        rules.rule("把 or 將 first") = {
            Words == cons(single(W), After),
            member_0(W, {"把", "將"}),
            commit,
            Aux == "",
            Before == nil,
        };
        rules.rule("further on") = {
            Words == cons(H, T),
            search_ba_jiang(T, Aux, B, After),
            Before == cons(H, B),
        };
    }
}

}  // namespace

void define_time_clause_splits() {
    add_search_shihou();
    add_when_adv_prep();
    add_ba_jiang();
}

}  // namespace talmo::parser::bCEP2
