// The English of an attribute list around its head: the end of the list, commas and
// conjunctions between attributes, titles and names beside the head, pairs that English writes
// the other way round, and the general rule that places one attribute and goes on with the rest.
#include "generation/attributes/attribute_groups.h"

namespace talmo::generation::bCET1 {

// HeadEnglish and Tail are two pieces of text that grow as attributes are placed, and they meet
// when the list runs out. Where commit directly follows the shape tests, the rule owns that shape,
// and a later failure fails the whole list. Where commit comes last, a failure falls through to
// the rules below, so moving a commit changes which lists get an answer.
void add_first_list_rules(Rules<tran_adj_phs> rules) {
    auto [Attrs, Kind, HeadWord, HeadEnglish, Tail, English, N1, N2, Level] = rules.arguments();
    TextVar R, H, A, B, W, V, E, U, M, CE, E1, AE, Joined, T, P, F, Ending;
    SyntVar X, Y, J, K, P1, P2, P3, O4;
    SyntListVar Rest;
    IntVar Which, Place;

    // 差距 … 的 " of": "the gap between A and B". The tail must begin with the word "of", not
    // with a longer word such as "offered".
    rules.rule("gap with of") = {
        Attrs == nil,
        N1 == 0,
        N2 == 0,
        HeadWord == "差距",
        text_join(" of", R, Tail),
        first_token(Tail, "of", _),
        format_text(English, "%s between%s", {HeadEnglish, R}),
        commit,
    };
    // The recursion ends here, with both flags at 0 for the callers to raise. It accepts any empty
    // list, so the 差距 rule has to be tried first: " gap" with the tail " of A and B" would
    // otherwise come out as " gap of A and B".
    rules.rule("empty list") = {Attrs == nil, text_join(HeadEnglish, Tail, English), N1 == 0, N2 == 0};
    rules.rule("closing comma") = {
        Attrs == items({comma(",")}),
        commit,
        format_text(English, "%s%s,", {HeadEnglish, Tail}),
        N1 == 0,
        N2 == 0,
    };
    // Both commas become a single one directly behind the head and in front of Tail: " book" with
    // the tail " on the table" gives " book, on the table".
    rules.rule("two commas") = {
        Attrs == list({comma(","), comma(",")}, Rest),
        commit,
        text_join(HeadEnglish, ",", H),
        tran_adj_phs(Rest, Kind, HeadWord, H, Tail, English, N1, N2, Level),
    };
    // With no attribute left to join, the conjunction goes behind the tail, ready for whatever
    // text follows the noun.
    rules.rule("closing conjunction") = {
        Attrs == items({J}),
        J == conjunction(_),
        commit,
        get_eng_meaning_0(J, "", "", "", CE),
        format_text(English, "%s%s%s", {HeadEnglish, Tail, CE}),
        N1 == 0,
        N2 == 0,
    };
    // 經濟部 研究院: "the institute of the ministry of economics" — the institute first.
    rules.rule("institute before its university or ministry") = {
        Attrs == list({X, Y}, Rest),
        X == adj_ph(_, adjective(A)),
        Y == adj_ph(_, adjective(B)),
        member1(Ending, {"部", "大學"}),
        cut_suffix_chars(A, Ending, _),
        member1(F, {"院", "所"}),
        cut_suffix_chars(B, F, _),
        commit,
        tran_adj_phs(list({Y, X}, Rest), Kind, HeadWord, HeadEnglish, Tail, English, N1, N2, Level),
    };
    // 我 所有 的 書: "all my books".
    rules.rule("pronoun before 所有") = {
        Attrs == list({X, Y}, Rest),
        X == adj_ph(_, adjective(A)),
        Y == adj_ph(_, adjective(B)),
        member(A, {"我", "你", "她", "他"}),
        member(B, {"所有的", "所有"}),
        commit,
        tran_adj_phs(list({Y, X}, Rest), Kind, HeadWord, HeadEnglish, Tail, English, N1, N2, Level),
    };
    // The title stands before the head, hence N1 is 1. Commit comes last, so a title without a
    // noun English is still open to the later rules.
    rules.rule("title as the only attribute") = {
        Attrs == items({adj_ph(advs1(_), adjective(W))}),
        is_title_0(W),
        N1 == 1,
        N2 == 0,
        once({is_noun(W, E)}),
        change_to_upper(E, U),
        format_text(English, " %s %s%s", {U, HeadEnglish, Tail}),
        commit,
    };
    // All three letter tests must hold, two on the head and one on the attribute. The word gives
    // its adjective English here, where the title rule above takes the noun English.
    rules.rule("person word before a person head") = {
        Attrs == items({adj_ph(advs1(_), adjective(W))}),
        has_noun_letter(HeadWord, 'u'),
        has_noun_letter(HeadWord, 'm'),
        has_noun_letter(W, 'u'),
        N1 == 1,
        N2 == 0,
        once({is_adjective(W, E)}),
        format_text(English, " %s %s%s", {E, HeadEnglish, Tail}),
        commit,
    };
    // 王 先生: "Mr. Wang". A pronoun is no name: 我 的 老師 stays "my teacher", not "Teacher I".
    rules.rule("name before a title") = {
        Attrs == items({adj_ph(advs1(_), adjective(W))}),
        is_title_0(HeadWord),
        N1 == 1,
        N2 == 0,
        !member(W, {"女", "男", "自己"}),
        !has_noun_letter(W, 'e'),
        get_name_mean(W, M),
        change_to_upper(HeadEnglish, U),
        format_text(English, "%s %s%s", {U, M, Tail}),
        commit,
    };
    // … 的 with … 和 … 的 with …: the second pair follows the first, without its "with".
    for (bool by_conjunction : {true, false}) {
        // The first pair is translated around an empty head and tail, so E1 holds the attributes
        // alone. Head, E1 and joiner then serve as the head of the second pair, whose "with" is
        // dropped by giving O4 an empty preposition. N1 and N2 come from the second pair; the
        // flags of the first are discarded. by_conjunction picks the goals while the rules are
        // being built, not while they run.
        rules.rule(by_conjunction ? "two with attributes and a conjunction"
                                  : "two with attributes and a comma") = {
            Attrs == items({P1, P2, K, P3, adj_phrase(preposition("with"), O4, preposition(""))}),
            P1 == adj_phrase(preposition(""), _, preposition("的")),
            P3 == adj_phrase(preposition(""), _, preposition("的")),
            P2 == adj_phrase(preposition("with"), _, _),
            by_conjunction ? K == conjunction(_) : K == comma(","),
            tran_adj_phs({P1, P2}, Kind, HeadWord, "", "", E1, _, _, 0),
            commit,
            by_conjunction ? get_eng_meaning_0(K, "", "", "", CE) : CE == ", ",
            format_text(H, "%s%s%s", {HeadEnglish, E1, CE}),
            tran_adj_phs({P3, adj_phrase(preposition(""), O4, preposition(""))},
                         Kind,
                         HeadWord,
                         H,
                         Tail,
                         English,
                         N1,
                         N2,
                         Level),
        };
    }
    // The phrase is added behind Tail here, and an empty Phrase is passed on so that placement
    // changes only the flags. This keeps the source order: the tail " in Taipei" and a next " in
    // Tainan" give " in Taipei, in Tainan", where Place 2 would put the second one first.
    // first_token rejects an empty preposition, which leaves such an attribute to the general
    // comma rule below.
    rules.rule("comma before a prepositional attribute") = {
        Attrs == list({comma(","), X}, Rest),
        X == adj_phrase(preposition(P), _, _),
        first_token(P, _, _),
        tran_adj_ph(X, Kind, HeadWord, AE, Which, Place),
        adj_and_or(Level, Which, ",", AE, Joined),
        text_join(Tail, Joined, T),
        tran_adj_phs_rest(Which, Place, Rest, Kind, HeadWord, HeadEnglish, T, "", English, N1, N2),
        commit,
    };
    // The conjunction alone does the joining. Level is handed on unchanged, so the conjunction is
    // still compared with the attribute before the comma.
    rules.rule("comma before a conjunction") = {
        Attrs == list({comma(","), J, Y}, Rest),
        J == conjunction(_),
        commit,
        tran_adj_phs(list({J, Y}, Rest), Kind, HeadWord, HeadEnglish, Tail, English, N1, N2, Level),
    };
    // The comma is tied to the front of the phrase, which then goes to its own Place: " red"
    // followed by ", old" before " book" gives " red, old book".
    rules.rule("comma before another item") = {
        Attrs == list({comma(","), X}, Rest),
        commit,
        tran_adj_ph(X, Kind, HeadWord, AE, Which, Place),
        adj_and_or(Level, Which, ",", AE, Joined),
        tran_adj_phs_rest(Which, Place, Rest, Kind, HeadWord, HeadEnglish, Tail, Joined, English, N1, N2),
    };
    // Y must be present, so a conjunction and a comma that end the list do not match here.
    rules.rule("conjunction before a comma") = {
        Attrs == list({J, comma(","), Y}, Rest),
        J == conjunction(_),
        commit,
        tran_adj_phs(list({J, Y}, Rest), Kind, HeadWord, HeadEnglish, Tail, English, N1, N2, Level),
    };
    // This has to precede the next rule, which commits on any item after a conjunction. The joined
    // phrase goes behind Tail, as in the comma rule for prepositional attributes, but here an
    // empty preposition is accepted too.
    rules.rule("conjunction before a prepositional attribute") = {
        Attrs == list({J, X}, Rest),
        J == conjunction(_),
        X == adj_phrase(_, _, _),
        tran_adj_ph(X, Kind, HeadWord, AE, Which, Place),
        get_eng_meaning_0(J, "", "", "", CE),
        adj_and_or(Level, Which, CE, AE, Joined),
        text_join(Tail, Joined, T),
        tran_adj_phs_rest(Which, Place, Rest, Kind, HeadWord, HeadEnglish, T, "", English, N1, N2),
        commit,
    };
    rules.rule("conjunction before another item") = {
        Attrs == list({J, X}, Rest),
        J == conjunction(_),
        commit,
        get_eng_meaning_0(J, "", "", "", CE),
        tran_adj_ph(X, Kind, HeadWord, AE, Which, Place),
        adj_and_or(Level, Which, CE, AE, Joined),
        tran_adj_phs_rest(Which, Place, Rest, Kind, HeadWord, HeadEnglish, Tail, Joined, English, N1, N2),
    };
    // A title before a second title that the parser already holds in English: the first title's
    // noun English goes before the rest.
    rules.rule("title before a title in English") = {
        Attrs == items({X, Y}),
        has_noun_letter(HeadWord, 'u'),
        X == plain_adjective(W),
        is_title_0(W),
        Y == adj_ph(_, adjective(V)),
        text_join(" ", B, V),
        is_noun(M, B),
        is_title_0(M),
        is_noun(W, E),
        text_join(" ", E, H),
        tran_adj_phs_rest(0, 0, {Y}, Kind, HeadWord, HeadEnglish, Tail, H, English, N1, N2),
    };
    // The exchanged list begins with an adj_phrase, which X cannot match, so this rule does not
    // swap the pair back.
    rules.rule("駐 attribute before a 的 attribute") = {
        Attrs == list({X, Y}, Rest),
        X == adj_ph(_, preposition("的")),
        Y == adj_phrase(preposition("駐"), _, preposition("的")),
        commit,
        tran_adj_phs(list({Y, X}, Rest), Kind, HeadWord, HeadEnglish, Tail, English, N1, N2, Level),
    };
    // 自 一九九八年 起 十年: the time word becomes a "for" attribute.
    rules.rule("time word after 自 … 起") = {
        Attrs == list({X, plain_adjective(W)}, Rest),
        X == adj_phrase(preposition("自"), _, preposition("起")),
        once({noun_property0(W, F), find_byte(F, 'a', _)}),
        commit,
        tran_adj_phs(list({X,
                           adj_phrase(preposition("for"),
                                      np2s({phrase(noun_phrase(adjs(nil, modify(W)), noun(W)),
                                                   function("Preposition Object"))},
                                           function("Preposition Object")),
                                      preposition(""))},
                          Rest),
                     Kind,
                     HeadWord,
                     HeadEnglish,
                     Tail,
                     English,
                     N1,
                     N2,
                     Level),
    };
}

// Level is bound but not consulted, because it matters only to a comma or conjunction, and the
// rules above take those together with the item behind them.
void add_general_list_rule(Rules<tran_adj_phs> rules) {
    auto [Attrs, Kind, HeadWord, HeadEnglish, Tail, English, N1, N2, Level] = rules.arguments();
    TextVar Phrase;
    SyntVar A;
    SyntListVar Rest;
    IntVar Which, Place;
    // There is no commit, so if the rest fails after one placement, any further answer of
    // tran_adj_ph is tried.
    rules.rule("one attribute and the rest") = {
        Attrs == cons(A, Rest),
        tran_adj_ph(A, Kind, HeadWord, Phrase, Which, Place),
        tran_adj_phs_rest(Which, Place, Rest, Kind, HeadWord, HeadEnglish, Tail, Phrase, English, N1, N2),
    };
    (void)Level;
}

namespace {

// tran_adj_phs and tran_adj_phs_rest call each other until the list is empty. Each placement
// passes its Which on as the next Level, which is how a joiner learns on which side the previous
// attribute went.
void define_placement() {
    {
        Rules<tran_adj_phs_rest> rules;
        auto [Which, Place, Rest, Kind, HeadWord, HeadEnglish, Tail, Phrase, English, N1, N2] =
            rules.arguments();
        TextVar E, H, T;
        IntVar RestN1, RestN2;
        // The rest is translated first and Phrase is put before the whole result, so source order
        // is kept: " my", then " red", around " book" gives " my red book".
        rules.rule("before the rest") = {
            Place == 0,
            tran_adj_phs(Rest, Kind, HeadWord, HeadEnglish, Tail, E, RestN1, RestN2, Which),
            text_join(Phrase, E, English),
            form_flag(Which, RestN1, RestN2, N1, N2),
        };
        // The head itself grows, so a later attribute with Place 1 lands behind this one, and both
        // stay before Tail.
        rules.rule("behind the head") = {
            Place == 1,
            text_join(HeadEnglish, Phrase, H),
            tran_adj_phs(Rest, Kind, HeadWord, H, Tail, English, RestN1, RestN2, Which),
            form_flag(Which, RestN1, RestN2, N1, N2),
        };
        // Each new phrase goes in front of the earlier ones, which reverses source order: " on the
        // table", then " of poems", gives " book of poems on the table".
        rules.rule("before the tail") = {
            Place == 2,
            text_join(Phrase, Tail, T),
            tran_adj_phs(Rest, Kind, HeadWord, HeadEnglish, T, English, RestN1, RestN2, Which),
            form_flag(Which, RestN1, RestN2, N1, N2),
        };
    }
    {
        Rules<form_flag> rules;
        rules.stand_in(StandIn::replaces, "generation/attributes/support.native.cpp");
        auto [Which, RestN1, RestN2, N1, N2] = rules.arguments();
        // One flag is raised and the other copied from the rest. For an attribute before the noun
        // followed by one behind it, the flags go from 0, 0 to 0, 1 and end as 1, 1. A Which other
        // than 0 or 1 has no answer, and the placement fails.
        rules.rule("before the noun") = {Which == 0, N1 == 1, N2 == RestN2};
        rules.rule("behind the noun") = {Which == 1, N1 == RestN1, N2 == 1};
    }
    {
        Rules<adj_and_or> rules;
        auto [Level, Which, Joiner, Phrase, Joined] = rules.arguments();
        // The commit is needed because the next rule has no test and would offer the phrase
        // without its joiner as a second answer. When the sides differ, the comma or conjunction
        // is dropped.
        rules.rule("same Which") = {Level == Which, commit, text_join(Joiner, Phrase, Joined)};
        rules.rule("other Which") = {Joined == Phrase};
    }
}

void define_names() {
    {
        // The rules run from the Chinese word to its English, then try Word as text that is
        // already English and return it unchanged. A word that none of them knows gives no answer,
        // and the name-before-a-title rule then leaves the list to later rules.
        Rules<get_name_mean> rules;
        auto [Word, English] = rules.arguments();
        TextVar E;
        rules.rule("person") = {has_noun_letter(Word, 'u'), once({is_noun(Word, E)}), commit, English == E};
        rules.rule("function word") = {once({is_void(Word, E)}), commit, English == E};
        rules.rule("function word in English") = {once({is_void(_, Word)}), commit, English == Word};
        rules.rule("name") = {noun_property(Word, English, "Z", "", "", "", "", nil)};
        rules.rule("name in English") = {noun_property(_, Word, "Z", "", "", "", "", nil), English == Word};
    }
    {
        Rules<change_to_upper> rules;
        auto [Text, Upper] = rules.arguments();
        TextVar After, Rest, Raised;
        CharVar First, Capital;
        // first_byte first takes the text apart and then, with Raised unknown, builds it: "
        // professor" splits into 'p' and "rofessor", and 'P' is put back to give " Professor".
        rules.rule("lower-case letter after a blank") = {
            first_byte(Text, ' ', After),
            first_byte(After, First, Rest),
            upper_byte(Capital, First),
            Capital != First,
            commit,
            first_byte(Raised, Capital, Rest),
            text_join(" ", Raised, Upper),
        };
        // Text without a leading blank, or whose first letter has no different capital, comes back
        // as it is, so the relation does not fail on it.
        rules.rule("otherwise") = {Upper == Text};
    }
}

}  // namespace

void define_attribute_lists() {
    {
        // The three calls fill one rule set, so their order is the order of trying. Placed
        // earlier, the general rule would take a comma or conjunction for an attribute and ask
        // tran_adj_ph for its English.
        Rules<tran_adj_phs> rules;
        add_first_list_rules(rules);
        add_exchange_rules(rules);
        add_general_list_rule(rules);
    }
    define_placement();
    define_names();
}

}  // namespace talmo::generation::bCET1
