// Small word-list relations that the whole parser shares: an optional adverb, an optional comma,
// the split at the first comma, the joint between coordinated items, the droppers of a leading
// 出來, 因為, 自從, 年 or 以來, and the verbs that take a verb phrase as 是 does.
#include "parser/attributes/adverb_runs.h"

namespace talmo::parser::bCEP3 {
namespace {

void define_optional_items() {
    {
        Rules<null_or_advs1_0> rules;
        auto [Advs, Words, Rest] = rules.arguments();
        TextVar A;
        rules.rule("an adverb") = {adverb_0(A, Words, Rest), Advs == advs({adverb(A)})};
        rules.rule("no adverb") = {Advs == advs(nil), Rest == Words};
    }
    {
        // An absent comma leaves an empty adverb in its place.
        Rules<form_comma_0> rules;
        rules.stand_in(StandIn::replaces, "parser/recognisers/particles.native.cpp");
        auto [Item, Words, Rest] = rules.arguments();
        rules.rule("a comma") = {Words == cons(single(","), Rest), commit, Item == comma(",")};
        rules.rule("no comma") = {Item == adv(adverb(""), modify("Verb")), Rest == Words};
    }
    {
        Rules<search_comma_0> rules;
        auto [Words, Before, After] = rules.arguments();
        rules.rule("at the first comma") = {searchkeystr_0(Words, ",", Before, After), commit};
        rules.rule("no comma") = {Before == Words, After == nil};
    }
    {
        Rules<comma_or_conj_0> rules;
        auto [Words, Rest] = rules.arguments();
        TextVar C;
        SenlistVar After;
        rules.rule("a comma") = {Words == cons(single(","), Rest), commit};
        rules.rule("a caret") = {Words == cons(single("^"), Rest), commit};
        // Only the first conjunction reading counts: 和 as a later reading is no joint.
        rules.rule("a coordinating conjunction") = {
            once({conjunction_0(C, Words, After)}),
            member_0(C, {"和", "或", "以及", "及", "或者", "與"}),
            Rest == After,
        };
    }
}

// A leading word dropped, the first of the words given that stands there; else nothing.
template <auto& R>
void add_dropper(Rules<R> rules, std::initializer_list<const char*> words) {
    auto [Words, Rest] = rules.arguments();
    for (const char* word : words) rules.rule(word) = {Words == cons(single(word), Rest), commit};
    rules.rule("nothing to drop") = {Rest == Words};
}

void define_droppers() {
    stand_in<rid_of_chulai_0>(StandIn::replaces, "parser/recognisers/particles.native.cpp");
    add_dropper(Rules<rid_of_chulai_0>(), {"出來", "出"});
    {
        Rules<rid_of_because_0> rules;
        auto [Words, Rest] = rules.arguments();
        TextVar C;
        SenlistVar After;
        rules.rule("因, 因為 or 由於") = {
            conjunction_0(C, Words, After),
            member_0(C, {"因", "因為", "由於"}),
            commit,
            Rest == After,
        };
        rules.rule("nothing to drop") = {Rest == Words};
    }
    stand_in<rid_of_zicong_0>(StandIn::replaces, "parser/recognisers/particles.native.cpp");
    add_dropper(Rules<rid_of_zicong_0>(), {"自從", "從"});
    add_dropper(Rules<rid_of_nian_0>(), {"年"});
    add_dropper(Rules<rid_of_yilai_0>(), {"以來", "來"});
}

void define_exist_shi() {
    Rules<exist_shi_0> rules;
    auto [Verb] = rules.arguments();
    rules.rule("verb letter h") = {replaced_by_dic_0("verb", Verb, 'h', nil), commit};
    rules.rule("a transitive 是") = {Verb == "是", once({vt("是")})};
}

}  // namespace

void define_shared_word_lists() {
    define_optional_items();
    define_droppers();
    define_exist_shi();
}

}  // namespace talmo::parser::bCEP3
