// Small word relations of the attribute rules: the English of comparisons, the adjective that
// ends an attribute with 的, a few conditions, and word droppers.
#include "parser/embedded_clauses/embedded_clauses.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP1 {
namespace {

// "different from", or "quite different from" after 很.
template <auto& Relation>
void add_comparison_english(const char* english, const char* after_adverb) {
    Rules<Relation> rules;
    auto [Adverb, English] = rules.arguments();
    TextVar A, E;

    // The commit settles the empty adverb here, so adverb("") never goes on to the is_adverb
    // lookup of the next rule.
    rules.rule("no adverb") = {Adverb == adverb(""), commit, English == english};
    rules.rule("the adverb's English first") = {
        Adverb == adverb(A),
        is_adverb(A, E),
        text_join(E, after_adverb, English),
    };
}

// Both adjective rules commit, so the first fitting place is the one answer. The native version
// named here repeats these tests in the same order, so a change to either must be made in both.
void add_search_adj_de() {
    Rules<search_adj_de> rules;
    rules.stand_in(StandIn::replaces, "parser/embedded_clauses/attribute_words.native.cpp");
    auto [Words, Before, From] = rules.arguments();
    TextVar A;
    SenVar S;
    SenlistVar T, B;

    rules.rule("an adjective and 的") = {
        Words == plain_words({A, "的"}, _),
        is_adjective(A, _),
        !is_noun(A, _),
        !has_letter("preposition", A, 'd'),
        commit,
        Before == nil,
        From == Words,
    };
    // 常用的: an adjective that ends in 的.
    rules.rule("an adjective ending in 的") = {
        Words == cons(single(A), _),
        !is_noun(A, _),
        is_adjective(A, _),
        text_join(_, "的", A),
        commit,
        Before == nil,
        From == Words,
    };
    // Before is put together as the calls return. For 他, 重要, 的 with 重要 an adjective and no noun,
    // From starts at 重要 and Before is {他}. With no fitting place the words run out, no rule
    // matches nil and the search fails.
    rules.rule("further on") = {Words == cons(S, T), search_adj_de(T, B, From), Before == cons(S, B)};
}

void add_adj_rev_cons() {
    Rules<adj_rev_cons> rules;
    auto [Word] = rules.arguments();

    // An adjective that has a change_adj entry is not refused here and goes on to the rules below.
    rules.rule("a true adjective") = {is_adjective(Word, _), !change_adj(Word, _), refuse()};
    rules.rule("該公司") = {Word == "該公司", refuse()};
    rules.rule("otherwise") = {};
}

void add_hao_end() {
    Rules<hao_end> rules;
    auto [Words] = rules.arguments();

    rules.rule("a verb") = {verb_0(_, Words, _)};
    rules.rule("no noun or adjective") = {!noun_or_adj_0(Words)};
}

void add_first_adj_cons() {
    Rules<first_adj_cons> rules;
    rules.stand_in(StandIn::replaces, "parser/embedded_clauses/attribute_words.native.cpp");
    auto [Words] = rules.arguments();
    TextVar W;

    // Only a plain first word is tested. An empty list or a multi item doesn't match and so passes
    // by the next rule.
    rules.rule("a person") = {Words == cons(single(W), _), has_noun_letter(W, 'u'), W != "人們", refuse()};
    rules.rule("otherwise") = {};
}

template <auto& Dropper>
void add_dropper(std::initializer_list<Term<Text>> words) {
    Rules<Dropper> rules;
    auto [Words, Rest] = rules.arguments();
    // The commit makes the shortened list the only answer, so the word can't come back on a retry.
    rules.rule("dropped") = {drops_first(Words, words, Rest), commit};
    rules.rule("unchanged") = {Rest == Words};
}

void add_rid_of_du() {
    Rules<rid_of_du> rules;
    auto [Prep, Words, Rest] = rules.arguments();

    // There is no commit here, so a retry can also give the words with 都 still in front.
    rules.rule("都 after 對") = {Prep == "對", begins(Words, {"都"}, Rest)};
    rules.rule("unchanged") = {Rest == Words};
}

void add_rid_of_cheng() {
    Rules<rid_of_cheng> rules;
    rules.stand_in(StandIn::replaces, "parser/recognisers/particles.native.cpp");
    auto [Words, Rest] = rules.arguments();

    // Both words are needed, in this order: 而 alone stays where it is.
    rules.rule("而 成") = {begins(Words, {"而", "成"}, Rest), commit};
    rules.rule("unchanged") = {Rest == Words};
}

}  // namespace

void define_attribute_words() {
    // The second text starts with a space because text_join sets it straight after the adverb's
    // English: "quite" gives "quite different from".
    add_comparison_english<get_prep_eng>("different from", " different from");
    add_comparison_english<get_prep_eng1>("consistent with", " consistent with");
    add_comparison_english<get_prep_eng2>("similar to", " similar to");
    add_search_adj_de();
    add_adj_rev_cons();
    add_hao_end();
    add_first_adj_cons();
    add_dropper<rid_of_verb>({"構成", "造成", "產生"});
    add_rid_of_du();
    add_dropper<rid_of_zhong>({"中", "內", "上"});
    add_rid_of_cheng();
}

}  // namespace talmo::parser::bCEP1
