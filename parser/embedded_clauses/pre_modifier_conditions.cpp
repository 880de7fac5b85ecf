// Conditions of the rules for what stands before a head noun: clause endings, the adverbial at
// the head of a clause, places and times, quoted clauses, titles and attributes of names.
#include "parser/embedded_clauses/embedded_clauses.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP1 {
namespace {

// Registers small tests that judge a word, a role or the words that follow, and hand back nothing
// but success or failure. They come in two shapes. Refusing groups name the bad cases and end with
// an empty rule that accepts the rest; groups without such a rule name the good cases and fail on
// everything else. Two tests walk a list by calling themselves: the search for a verb group serves
// the test on clauses before 的 or 情況, and the check for pure adjective items serves the one on
// products.
void add_liao_cls_cons() {
    Rules<liao_cls_cons> rules;
    rules.stand_in(StandIn::replaces, "parser/embedded_clauses/attribute_words.native.cpp");
    auto [ClauseWords, After] = rules.arguments();
    TextVar V;

    // 買 了 的 書: a clause verb with 了 is closed by 的 at once.
    rules.rule("a verb with 了 not closed by 的") = {
        ClauseWords == plain_words({V, "了"}, _),
        is_verb(V, _),
        !begins(After, {"的"}, _),
        refuse(),
    };
    rules.rule("otherwise") = {};
}

void add_check_pre_adv() {
    Rules<check_pre_adv> rules;
    rules.stand_in(StandIn::replaces, "parser/recognisers/leading_words.native.cpp");
    auto [Adverbial] = rules.arguments();
    TextVar P;

    // Only an adverbial of this three-part shape can be refused. The closing preposition may be
    // anything, and an adverbial built another way passes.
    rules.rule("因 or 因為") = {
        Adverbial == adv_p(preposition(P), _, preposition(_)),
        member_0(P, {"因", "因為"}),
        refuse(),
    };
    rules.rule("otherwise") = {};
}

// There is no accepting last rule, so a noun with neither letter fails. The first commit keeps a
// noun with both letters from succeeding twice.
void add_a_or_m() {
    Rules<a_or_m> rules;
    auto [Noun] = rules.arguments();

    rules.rule("a time") = {has_noun_letter(Noun, 'a'), commit};
    rules.rule("a place") = {has_noun_letter(Noun, 'm'), commit};
}

void add_void_end() {
    Rules<void_end> rules;
    auto [Role, After] = rules.arguments();

    // The commit has to stand before the end test. If words still follow an object, phrase_end_0
    // fails, and without the commit the next rule would accept the case after all.
    rules.rule("an object ends the phrase") = {Role == "object", commit, phrase_end_0(After)};
    rules.rule("any other role") = {};
}

void add_single_adj_cons() {
    Rules<single_adj_cons> rules;
    auto [Words] = rules.arguments();
    TextVar A;

    rules.rule("an adjective before 對") = {Words == plain_words({A, "對"}, _), is_adjective(A, _), refuse()};
    rules.rule("otherwise") = {};
}

void add_one_adj_cons() {
    Rules<one_adj_cons> rules;
    auto [Words] = rules.arguments();
    TextVar P;

    // Both words must be the first two of the list; a pronoun with anything between it and 關於
    // passes.
    rules.rule("a pronoun before 關於") = {
        Words == plain_words({P, "關於"}, _),
        member_0(
            P,
            {"你", "我", "他", "她", "它", "你們", "我們", "他們", "她們", "它們", "其他", "貴方", "我公司"}),
        refuse(),
    };
    rules.rule("otherwise") = {};
}

void add_with_adj_cls() {
    Rules<with_adj_cls> rules;
    auto [Words] = rules.arguments();
    TextVar K;
    SenlistVar Before, After;

    // The noun has to use up all that follows 的. For 他 買 的 書, Before is 他 買 and After is 書, and
    // the verb search can move past 他 to 買. As commit comes last, a split without a verb group
    // still leaves the next rule open.
    rules.rule("a verb group and a noun after 的") = {
        searchkeystr1_0(Words, "的", Before, After),
        noun_0(_, After, nil),
        search_verbs(Before),
        commit,
    };
    // The nil makes K the end of the words, so 情況 in the middle does not count.
    rules.rule("a verb group before a last 情況") = {
        member1_2(K, {"進展情況", "情況"}),
        is_noun(K, _),
        searchkeystr1_0(Words, K, Before, nil),
        search_verbs(Before),
        commit,
    };
}

// Tries to read a verb group at each position from left to right and succeeds at the first one
// found. What was read and where it stood are not reported.
void add_search_verbs() {
    Rules<search_verbs> rules;
    auto [Words] = rules.arguments();
    SenlistVar T;

    // An empty list is a firm no, settled before get_verbs0_0 is asked about it. This also ends
    // the recursion when no position gave a verb group.
    rules.rule("no words") = {Words == nil, commit, fail};
    rules.rule("a verb group here") = {get_verbs0_0(_, _, Words, _), commit};
    rules.rule("further on") = {Words == cons(_, T), search_verbs(T)};
}

void add_noun_or_aux() {
    Rules<noun_or_aux> rules;
    rules.stand_in(StandIn::replaces, "parser/embedded_clauses/attribute_words.native.cpp");
    auto [Word] = rules.arguments();

    // Auxiliary comes first with a commit, so a word that has both entries succeeds through this
    // rule alone.
    rules.rule("an auxiliary") = {is_auxiliary(Word, _), commit};
    rules.rule("a noun") = {is_noun(Word, _)};
}

void add_yong_constraint() {
    Rules<yong_constraint> rules;
    rules.stand_in(StandIn::replaces, "parser/recognisers/leading_words.native.cpp");
    auto [Verb, After] = rules.arguments();

    rules.rule("用 not closed by 的") = {Verb == "用", !begins(After, {"的"}, _), refuse()};
    rules.rule("otherwise") = {};
}

void add_adjective_de_cons() {
    Rules<adjective_de_cons> rules;
    rules.stand_in(StandIn::answers_first, "parser/recognisers/leading_words.native.cpp");
    auto [Word, After] = rules.arguments();

    // The 的 must follow at once. In any other place the word passes without a dictionary test.
    rules.rule("an adjective of letter t before 的") = {
        begins(After, {"的"}, _),
        replaced_by_dic_0("adjective", Word, 't', {"完美", "漂亮", "美麗", "美好"}),
        refuse(),
    };
    rules.rule("otherwise") = {};
}

void add_multi_cons() {
    Rules<multi_cons> rules;
    auto [Prep, After] = rules.arguments();

    // 對手 is a noun of its own, "opponent", so 對 before the separate words 手 and 的 is not accepted
    // as a preposition.
    rules.rule("對 手 的") = {Prep == "對", begins(After, {"手", "的"}, _), refuse()};
    rules.rule("otherwise") = {};
}

void add_vice_cons() {
    Rules<vice_cons> rules;
    auto [Words] = rules.arguments();
    TextVar S, Sep, T, Title;

    // 中國 , 副 總理: a name and a title are one phrase.
    rules.rule("a name, a separator and a title") = {
        Words == plain_words({S, Sep, T}, _),
        has_noun_letter(S, 'N'),
        member_0(Sep, {",", "^", "和", "與", "或", "或者", "及", "以及"}),
        has_noun_letter(T, 'o'),
        refuse(),
    };
    // The title is tested without its prefix: 副總理 splits into 副 and 總理, and 總理 must carry the
    // letter. The compound itself needs no such mark.
    rules.rule("a name, a separator and a vice title") = {
        Words == plain_words({S, Sep, T}, _),
        has_noun_letter(S, 'N'),
        member_0(Sep, {",", "^", "和", "與", "或", "或者", "及", "以及"}),
        text_join("副", Title, T),
        has_noun_letter(Title, 'o'),
        refuse(),
    };
    rules.rule("otherwise") = {};
}

void add_h_m_cons() {
    Rules<h_m_cons> rules;
    auto [NP, Post, Noun] = rules.arguments();
    SyntListVar Items;
    TextVar W;

    // W must be both a name and an adjective in the dictionary, and its attributes must all be
    // adjective items. A bare name qualifies too, since only_adj accepts an empty list.
    rules.rule("a name read as an adjective before a product") = {
        Post == "的",
        replaced_by_dic_0("noun", Noun, 'H', {"絲綢"}),
        NP == np2s({phrase(noun_phrase(adjs(Items, _), noun(W)), _)}, _),
        has_noun_letter(W, 'M'),
        is_adjective(W, _),
        only_adj(Items),
        refuse(),
    };
    rules.rule("otherwise") = {};
}

void add_only_adj() {
    Rules<only_adj> rules;
    auto [Items] = rules.arguments();
    SyntListVar More;

    rules.rule("no items") = {Items == nil, commit};
    // An item of any other kind matches neither rule, so a single one makes the whole list fail.
    rules.rule("an adjective item first") = {
        Items == cons(adj_ph(advs1(_), adjective(_)), More),
        commit,
        only_adj(More),
    };
}

}  // namespace

// A group takes effect only through its call here, so a new add function needs a line in this
// list.
void define_pre_modifier_conditions() {
    add_liao_cls_cons();
    add_check_pre_adv();
    add_a_or_m();
    add_void_end();
    add_single_adj_cons();
    add_one_adj_cons();
    add_with_adj_cls();
    add_search_verbs();
    add_noun_or_aux();
    add_yong_constraint();
    add_adjective_de_cons();
    add_multi_cons();
    add_vice_cons();
    add_h_m_cons();
    add_only_adj();
}

}  // namespace talmo::parser::bCEP1
