// Tests, splits and builders of the later modifier rules: when the first word stays the head
// noun, how a prepositional attribute closes, where its 的 is, and which head nouns are refused.
#include "parser/noun_phrases/modifier_items.h"

namespace talmo::parser::bCEP4 {
namespace {

// Fails unless one of three rules matches, as no catch-all closes the list. In the first, a verb
// that is also listed as a noun or adjective does not count.
void add_null_adjs_cond() {
    Rules<null_adjs_cond> rules;
    // The native version answers in place of these rules outside the reference build. A change
    // here must be made there too, down to the order of the fact reads.
    rules.stand_in(StandIn::replaces, "parser/noun_phrases/attribute_tests.native.cpp");
    auto [W1, W2] = rules.arguments();

    // 學生 學習: a noun and then a plain verb.
    rules.rule("a noun before a verb") = {
        is_noun(W1, _),
        is_verb(W2, _),
        !is_adverb(W1, _),
        !is_noun(W2, _),
        !is_adjective(W2, _),
        commit,
    };
    rules.rule("a pronoun before a conjunction") = {
        is_conj(W2, _),
        member_0(W1, personal_pronouns()),
        commit,
    };
    // The three listed words are ruled out before any preposition fact is read. 學生 和 fails here,
    // while 我 和 can still pass by the pronoun rule.
    rules.rule("a noun before a preposition") = {
        is_noun(W1, _),
        !member_0(W2, {"和", "與", "前"}),
        is_preposition(W2, _),
        commit,
    };
}

// Both rules use up Words, so Rest is nil, and two or more words left after the object make the
// phrase fail. With none left, 的 is supplied as the closing particle.
void add_adj_prep_phrase() {
    Rules<adj_prep_phrase> rules;
    auto [L, Item, Words, Rest] = rules.arguments();
    TextVar P;

    rules.rule("closed by 的") = {Words == nil, Item == prep_attribute("", L, "的"), Rest == nil};
    // 桌子 上 的: closed by the postposition 上.
    rules.rule("closed by a postposition") = {
        Words == plain_words({P}, nil),
        has_letter("preposition", P, 'd'),
        commit,
        Item == prep_attribute("", L, P),
        Rest == nil,
    };
}

// Neither rule commits, so a key listed twice gives both its values on retry, in table order. An
// empty table fails.
void add_member0() {
    Rules<member0> rules;
    auto [Key, Value, Table] = rules.arguments();
    StrllistVar More;

    rules.rule("this row") = {Table == cons(Term<Strlist>({Key, Value}), _)};
    rules.rule("a later row") = {Table == cons(_, More), member0(Key, Value, More)};
}

// 的 公司 gives 公司, and the commit keeps the unshortened words from coming back on retry. 大 公司 is
// returned whole, provided 大 passes both adjective tests.
void add_de_or_adj1() {
    Rules<de_or_adj1> rules;
    auto [Words, Rest] = rules.arguments();
    TextVar A;

    rules.rule("的 dropped") = {begins(Words, {"的"}, Rest), commit};
    rules.rule("a true adjective follows") = {
        Rest == Words,
        adjective_0(A, Words, _),
        !change_adj(A, _),
    };
}

void add_quote_noun_cons() {
    Rules<quote_noun_cons> rules;
    auto [Quoted, Next] = rules.arguments();

    rules.rule("before a noun of letter c") = {has_noun_letter(Next, 'c'), refuse()};
    rules.rule("a noun of letter d before a noun") = {
        is_noun(Next, _), has_noun_letter(Quoted, 'd'), refuse()};
    rules.rule("otherwise") = {};
}

void add_real_adj_no_time() {
    Rules<real_adj_no_time> rules;
    auto [Noun] = rules.arguments();

    rules.rule("letter a") = {has_noun_letter(Noun, 'a')};
    rules.rule("letter b") = {has_noun_letter(Noun, 'b')};
    rules.rule("letter M or a word of industry") = {
        replaced_by_dic_0("noun", Noun, 'M', {"國家", "成功", "工業", "經濟", "技術", "產業"}),
    };
    // Letters a and b are tested again because the first two rules do not commit. On a retry such
    // a noun would otherwise be refused here and never reach the last rule.
    rules.rule("a true adjective") = {
        !has_noun_letter(Noun, 'a'),
        !has_noun_letter(Noun, 'b'),
        real_adj_0(Noun),
        refuse(),
    };
    rules.rule("otherwise") = {};
}

void add_real_adj_cons() {
    Rules<real_adj_cons> rules;
    rules.stand_in(StandIn::replaces, "parser/noun_phrases/attribute_tests.native.cpp");
    auto [Noun] = rules.arguments();

    rules.rule("a true adjective") = {real_adj_0(Noun), !member_0(Noun, {"混亂"}), refuse()};
    rules.rule("otherwise") = {};
}

// For 大 的 公司 的 人 the search goes on in 公司 的 人, so Before is 大 的 公司 and After is 人. Once a rule has
// committed, a failed inner search fails the whole split, and the first 的 is not tried instead.
void add_search_prep_de() {
    Rules<search_prep_de> rules;
    rules.stand_in(StandIn::answers_first, "parser/recognisers/leading_words.native.cpp");
    auto [Words, Before, After] = rules.arguments();
    TextVar A, S;
    SenlistVar T, B2;

    // 大 的 公司 的: the first 的 belongs to the adjective.
    rules.rule("an adjective with its own 的") = {
        Words == plain_words({A, "的"}, T),
        is_adjective(A, _),
        !member_0(A, {"前", "後"}),
        noun_adj_cons(A),
        l_constraint(T),
        commit,
        search_prep_de(T, B2, After),
        Before == plain_words({A, "的"}, B2),
    };
    rules.rule("an adjective before a comma") = {
        Words == plain_words({A, S}, T),
        member_0(S, {",", "^"}),
        is_adjective(A, _),
        noun_adj_cons(A),
        !member_0(A, {"前", "後"}),
        commit,
        search_prep_de(T, B2, After),
        Before == plain_words({A, S}, B2),
    };
    rules.rule("the first 的") = {searchkeystr1_0(Words, "的", Before, After)};
}

void add_noun_adj_cons() {
    Rules<noun_adj_cons> rules;
    auto [Word] = rules.arguments();

    // An adjective that is a noun too is refused, so search_prep_de does not step over its 的. 科學
    // is exempt.
    rules.rule("a noun") = {is_noun(Word, _), !member_0(Word, {"科學"}), refuse()};
    rules.rule("otherwise") = {};
}

// When a barred noun follows the adjective, search_prep_de has not yet committed and falls back to
// splitting at the first 的.
void add_l_constraint() {
    Rules<l_constraint> rules;
    auto [Words] = rules.arguments();
    TextVar A, N;
    SenlistVar R, R2;
    StrlistVar Cons;

    rules.rule("an adjective, 的 and a noun it may not qualify") = {
        adjective_0(A, Words, R),
        begins(R, {"的"}, R2),
        noun_0(N, R2, _),
        get_cons_list_0(A, "adjective", 'l', Cons),
        member_0(N, Cons),
        refuse(),
    };
    rules.rule("an adjective and a noun it may not qualify") = {
        adjective_0(A, Words, R),
        noun_0(N, R, _),
        get_cons_list_0(A, "adjective", 'l', Cons),
        member_0(N, Cons),
        refuse(),
    };
    rules.rule("otherwise") = {};
}

void add_adj_de_cons() {
    Rules<adj_de_cons> rules;
    auto [Verb, Words] = rules.arguments();

    rules.rule("an adjective reading directly before 的") = {
        Words == nil,
        Verb != "生活",
        is_adjective(Verb, _),
        refuse(),
    };
    rules.rule("otherwise") = {};
}

}  // namespace

// The adders are local to this file, so a new one takes effect only if it is called here.
void define_attribute_tests() {
    add_null_adjs_cond();
    add_adj_prep_phrase();
    add_member0();
    add_de_or_adj1();
    add_quote_noun_cons();
    add_real_adj_no_time();
    add_real_adj_cons();
    add_search_prep_de();
    add_noun_adj_cons();
    add_l_constraint();
    add_adj_de_cons();
}

}  // namespace talmo::parser::bCEP4
