// The word that closes a prepositional phrase: 在 會議 上, 從 門 後面, or a date standing alone
// as an adverbial (三 號 "on the third").
#include "parser/predicatives/predicatives.h"

namespace talmo::parser::bCEP7 {
namespace {

void add_closing_search(Rules<search_prep_0> rules) {
    auto [Prep, Words, Before, After] = rules.arguments();
    TextVar C;

    // The closing words are tried in this order, wherever they stand: 在 ... 前 ... 時 splits
    // at 時 first.
    rules.rule("在 and its closing words") = {
        in_list(Prep, {"在", "於", "當", "只要在"}),
        member1_2(C,
                  {"時",
                   "後",
                   "前",
                   "以後",
                   "之後",
                   "以前",
                   "之前",
                   "中",
                   "內",
                   "里",
                   "之中",
                   "之內",
                   "之際",
                   "之時",
                   "之間",
                   "前後",
                   "左右"}),
        once({is_preposition(C, _)}),
        searchkeystr_0(Words, C, Before, After),
    };
    rules.rule("從 ... 後面") = {
        Prep == "從",
        member1_2(C, {"後面", "前面"}),
        once({is_preposition(C, _)}),
        searchkeystr_0(Words, C, Before, After),
    };
    rules.rule("no closing word") = {Before == Words, After == nil};
}

void add_clause_closing(Rules<conj_prep_cons_0> rules) {
    auto [Conj, Closing] = rules.arguments();

    // 在 他 來 without 時 or 後 is no adverbial clause.
    rules.rule("在 without a closing word") = {Closing == "", in_list(Conj, {"在", "當", "於"}), refuse()};
    rules.rule("otherwise") = {};
}

void add_postposition(Rules<get_suf_prep> rules) {
    auto [Closing, Mods, Head, Words, Rest] = rules.arguments();

    rules.rule("postposition") = {
        preposition0_0("suf", Closing, Words, Rest),
        adv_constraint0_0(Rest),
        commit,
    };
    rules.rule("a date alone") = {
        is_date_noun_0(Head),
        month_day_cons(Mods, Head),
        !get_verbs1_0(_, _, Words, _),
        adv_date_constraint_0(Words),
        Closing == "",
        Rest == Words,
    };
}

void add_month_day(Rules<month_day_cons> rules) {
    auto [Mods, Head] = rules.arguments();
    TextVar Ending;

    rules.rule("month or day with attributes") = {
        member1_2(Ending, {"日", "月"}),
        text_join(_, Ending, Head),
        Mods != nil,
        refuse(),
    };
    rules.rule("otherwise") = {};
}

void add_optional_adverbial(Rules<one_advz0> rules) {
    auto [Adverbial, Verb, Words, Rest] = rules.arguments();
    TextVar P, Q;
    SyntVar Objects;
    SenlistVar R1, R2;

    rules.rule("prepositional phrase") = {
        preposition_0(P, Words, R1),
        nps_0(Objects, _, "Preposition Object", R1, R2),
        handle_prep_0("adv", P, Q, R2, Rest),
        Adverbial == adverbial({adv(framed(P, Objects, Q), modify(Verb))}),
    };
    rules.rule("none") = {Adverbial == adverbial(nil), Rest == Words};
}

void add_localiser_test(Rules<suf_p_v_cons> rules) {
    auto [Words] = rules.arguments();
    TextVar V;

    // 桌子 上 放 著: a verb after the localiser makes it no attribute closer; 所 verbs pass.
    rules.rule("a verb follows") = {
        verb_0(V, Words, _),
        !text_join("所", _, V),
        refuse(),
    };
    rules.rule("這個 follows") = {Words == cons(single("這個"), _), refuse()};
    rules.rule("otherwise") = {};
}

}  // namespace

void define_phrase_closing_words() {
    add_closing_search(Rules<search_prep_0>{});
    add_clause_closing(Rules<conj_prep_cons_0>{});
    add_postposition(Rules<get_suf_prep>{});
    add_month_day(Rules<month_day_cons>{});
    add_optional_adverbial(Rules<one_advz0>{});
    add_localiser_test(Rules<suf_p_v_cons>{});
}

}  // namespace talmo::parser::bCEP7
