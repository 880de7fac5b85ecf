// Small tests and droppers that the verb group and its adverbials use in this module: the end of
// a passive participle, a comma before an adverbial, leading 後, 而 and 仍, and two refusals.
#include "parser/noun_phrases/noun_phrases.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP4 {
namespace {

void add_passive_end() {
    Rules<passive_end> rules;
    auto [Verb, Words] = rules.arguments();
    TextVar A;
    SenlistVar R;

    rules.rule("end of the phrase") = {phrase_end_0(Words), commit};
    rules.rule("an adverb of letter b, then the end") = {
        adverb_0(A, Words, R),
        has_letter("adverb", A, 'b'),
        phrase_end_0(R),
        commit,
    };
    // 沒有 經過 檢驗 合格: "not tested and found qualified".
    rules.rule("合格 after a test") = {
        begins(Words, {"合格"}, R),
        phrase_end_0(R),
        member_0(Verb, {"檢驗", "鑒定", "檢查"}),
        commit,
    };
}

void add_whether_need_comma() {
    Rules<whether_need_comma> rules;
    auto [Verb, Item, Items] = rules.arguments();

    // 希望 ...: "hope, ..." sets the adverbial off by a comma.
    rules.rule("after 希望, 包括 or 象徵") = {
        member_0(Verb, {"希望", "包括", "象徵"}),
        commit,
        Items == Term<SyntList>({comma(","), Item}),
    };
    rules.rule("otherwise") = {Items == cons(Item, nil)};
}

template <auto& Dropper>
void add_dropper(const char* word) {
    Rules<Dropper> rules;
    auto [Words, Rest] = rules.arguments();
    rules.rule("dropped") = {begins(Words, {word}, Rest), commit};
    rules.rule("unchanged") = {Rest == Words};
}

void add_rid_of_adverb2() {
    Rules<rid_of_adverb2> rules;
    auto [Words, Rest] = rules.arguments();
    TextVar A;

    rules.rule("之用 or 仍 dropped") = {adverb_0(A, Words, Rest), member_0(A, {"之用", "仍"})};
    rules.rule("unchanged") = {Rest == Words};
}

void add_adverbialz_prep_cons() {
    Rules<adverbialz_prep_cons> rules;
    auto [Prep, Other] = rules.arguments();

    rules.rule("a preposition of letter b") = {has_letter("preposition", Prep, 'b'), commit};
}

void add_prep_obj_cond() {
    Rules<prep_obj_cond> rules;
    auto [Noun, Words] = rules.arguments();

    rules.rule("letter C at the end") = {phrase_end_0(Words), has_noun_letter(Noun, 'C'), refuse()};
    rules.rule("otherwise") = {commit};
}

}  // namespace

void define_verb_group_support() {
    add_passive_end();
    add_whether_need_comma();
    add_dropper<rid_of_hou>("後");
    add_dropper<rid_of_er>("而");
    add_rid_of_adverb2();
    add_adverbialz_prep_cons();
    add_prep_obj_cond();
}

}  // namespace talmo::parser::bCEP4
