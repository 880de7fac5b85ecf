// The attributes in English order: adjectives marked f first within each stretch between
// separators, then "約", a numeral with its measure word and a possessive among the first two.
#include "generation/attributes/attribute_groups.h"

namespace talmo::generation::bCET1 {
namespace {

// Searched by the second column, giving the first: " 3" leads to " three of". The leading spaces
// are part of the keys, because the English being looked up carries one. A number that is not
// listed, such as " 13", finds no row.
const WordPair numeral_forms[] = {
    {" one of", " a"},
    {" two of", " 2"},
    {" three of", " 3"},
    {" four of", " 4"},
    {" five of", " 5"},
    {" six of", " 6"},
    {" seven of", " 7"},
    {" eight of", " 8"},
    {" nine of", " 9"},
    {" ten of", " 10"},
    {" some of", " some"},
    {" any of", " any"},
};

Step has_adjective_letter(Term<Text> word, Term<Char> letter) {
    return replaced_by_dic_0("adjective", word, letter, nil);
}

// Walks the list once with two stores: Done holds what already has its final place, Held what has
// been passed over since the last separator. Callers start with both nil. If only F is marked f,
// the list a, F, comma, b first holds a, then places F, then flushes a and the comma, then holds
// b, and ends as F, a, comma, b.
void define_first_adjectives() {
    Rules<fetch_first_adj> rules;
    auto [Items, Done, Held, Result] = rules.arguments();
    TextVar W1, W2, W3, E, L;
    SyntVar X1, X2, X3, X, Separator;
    SyntListVar More, Placed, Stretch;

    // 美國 中央 大 學 … keeps its order: a proper name, a noun marked b and 大 or 小.
    rules.rule("proper-noun pattern") = {
        Done == nil,
        Held == nil,
        Items == list({X1, X2, X3}, Term<SyntList>(_)),
        X1 == adj_ph(_, adjective(W1)),
        X2 == adj_ph(_, adjective(W2)),
        X3 == plain_adjective(W3),
        once({is_noun(W1, E), lower_text(E, L), L != E}),
        has_noun_letter(W2, 'b'),
        member(W3, {"大", "小"}),
        commit,
        Result == Items,
    };
    // Copies the last three items unchanged when nothing is held and a plain adjective already
    // heads Done. Without it the f adjective in the middle would jump ahead: after d, the items a,
    // F, b would come out as d, F, a, b instead of d, a, F, b.
    rules.rule("three-adjective ending") = {
        Held == nil,
        Items == items({X1, X2, X3}),
        X1 == adj_ph(_, adjective(_)),
        X2 == adj_ph(_, adjective(W2)),
        X3 == plain_adjective(W3),
        has_adjective_letter(W2, 'f'),
        !has_adjective_letter(W3, 'f'),
        Done == cons(plain_adjective(_), _),
        commit,
        append(Done, Items, Result),
    };
    // What is still held follows everything placed, which closes the last stretch. An empty list
    // with empty stores gives nil.
    rules.rule("end of the list") = {Items == nil, append(Done, Held, Result), commit};
    // A separator ends a stretch: the held items go out first, then the separator, and Held starts
    // again from nil. An adjective marked f behind a comma or conjunction can therefore never move
    // in front of it.
    for (bool is_comma : {true, false}) {
        rules.rule(is_comma ? "comma" : "conjunction") = {
            Items == cons(Separator, More),
            is_comma ? Separator == comma(_) : Separator == conjunction(_),
            commit,
            append(Held, {Separator}, Stretch),
            append(Done, Stretch, Placed),
            fetch_first_adj(More, Placed, nil, Result),
        };
    }
    // The item goes to the end of Done and so passes the held ones. Several f adjectives in one
    // stretch keep their order among themselves.
    rules.rule("first adjective") = {
        Items == cons(X, More),
        is_first_adj(X),
        commit,
        append(Done, {X}, Placed),
        fetch_first_adj(More, Placed, Held, Result),
    };
    // Items join the end of Held, which keeps their own order. This rule needs no test, because
    // each kind of item treated above has already committed.
    rules.rule("any other item") = {
        Items == cons(X, More),
        append(Held, {X}, Stretch),
        fetch_first_adj(More, Done, Stretch, Result),
    };
}

void define_first_tests() {
    // Both the bare adjective and the one wrapped in adj_ph are accepted. Clauses, phrases and
    // anything else fail here, and fetch_first_adj holds them back.
    Rules<is_first_adj> rules;
    rules.stand_in(StandIn::replaces, "generation/attributes/support.native.cpp");
    auto [Item] = rules.arguments();
    TextVar W;
    rules.rule("adjective") = {Item == adjective(W), has_adjective_letter(W, 'f'), commit};
    rules.rule("adjective attribute") = {Item == adj_ph(_, adjective(W)), has_adjective_letter(W, 'f')};
}

void define_exchanges() {
    // Makes one exchange at most, and only between the first two items; the result is not passed
    // through the rules again, so a swap cannot undo itself. The order of the rules decides: a
    // first item whose English ends in "of" blocks every exchange below it.
    Rules<change_adj_phs> rules;
    auto [Attrs, Result] = rules.arguments();
    TextVar W1, W2, E;
    SyntVar X1, X2, Y;
    SyntListVar More;
    // "most of" keeps the list in its order; so does any English that ends in the bytes "of".
    rules.rule("English of first") = {
        Attrs == cons(X1, _),
        X1 == adj_ph(_, adjective(W1)),
        once({is_adjective(W1, E), text_join(_, "of", E)}),
        commit,
        Result == Attrs,
    };
    // 三 約 … : "about three".
    rules.rule("約 second") = {
        Attrs == list({X1, X2}, More),
        X1 == adj_ph(advs1(nil), _),
        X2 == plain_adjective("約"),
        commit,
        Result == list({X2, X1}, More),
    };
    // 我們 三 個 朋友: "three of our friends".
    rules.rule("numeral after a possessive") = {
        Attrs == list({X1, X2}, More),
        is_poss_form(X1),
        is_liang_ci(X2, Y),
        commit,
        Result == list({Y, X1}, More),
    };
    // Reached with a possessive in second place and no match above. Items meaning " new" and " my"
    // become " my" and " new". The first item keeps its form; only the numeral rule above rewrites
    // one.
    rules.rule("possessive second") = {
        Attrs == list({X1, X2}, More),
        is_poss_form(X2),
        commit,
        Result == list({X2, X1}, More),
    };
    // 這些 人 很多: "a lot of these people", a quantity in "of" before the demonstrative, as it
    // stands before a possessive ("a lot of his friends").
    rules.rule("a quantity in of after a demonstrative") = {
        Attrs == list({X1, X2}, More),
        X1 == adj_ph(_, adjective(W1)),
        in_list(W1, {"這些", "那些"}),
        X2 == adj_ph(_, adjective(W2)),
        get_eng_meaning_0(adjective(W2), "", "", "", E),
        text_join(_, " of", E),
        commit,
        Result == list({X2, X1}, More),
    };
    // Covers the empty list, a single item and pairs that fit no pattern, so ordering never fails
    // for want of an exchange.
    rules.rule("otherwise") = {Result == Attrs};
}

// Recognises a possessive by its English, not by a list of Chinese words. The match is on the
// whole text with its leading space, so a longer English that merely begins with " my" does not
// count.
Step possessive_english(Term<Text> word, Var<Text> english) {
    return all({
        get_eng_meaning_0(adjective(word), "", "", "", english),
        member(english, {" our", " your", " their", " my", " his", " her", " its"}),
    });
}

void define_numerals() {
    {
        Rules<is_poss_form> rules;
        auto [Item] = rules.arguments();
        TextVar W, E;
        rules.rule("adjective") = {Item == adjective(W), possessive_english(W, E), commit};
        rules.rule("adjective attribute") = {
            Item == adj_ph(_, adjective(W)), possessive_english(W, E), commit};
    }
    {
        // Tests whether an item can stand before a possessive and returns the form it takes there
        // in NewItem. For " 3" the result is an adjective whose word is the English " three of"
        // itself, so whoever handles it next meets English text where a Chinese word usually
        // stands.
        Rules<is_liang_ci> rules;
        auto [Item, NewItem] = rules.arguments();
        TextVar W, E, Form;
        SyntVar A;
        rules.rule("numeral adjective") = {
            Item == adjective(_),
            get_eng_meaning_0(Item, "", "", "", E),
            member_reverse_pair(E, pair_table(numeral_forms), Form),
            commit,
            NewItem == adjective(Form),
        };
        // The same change inside adj_ph; the first part, A, is carried over untouched and only the
        // word is replaced.
        rules.rule("numeral attribute") = {
            Item == adj_ph(A, adjective(W)),
            get_eng_meaning_0(adjective(W), "", "", "", E),
            member_reverse_pair(E, pair_table(numeral_forms), Form),
            commit,
            NewItem == adj_ph(A, adjective(Form)),
        };
        // An English such as " a lot of" already has its "of", so the item is returned as it came.
        // " such a kind of" is kept out and does not move before a possessive here. The space in "
        // of" matters: a word that only ends in those two letters fails.
        rules.rule("adjective ending in of") = {
            Item == adjective(_),
            get_eng_meaning_0(Item, "", "", "", E),
            E != " such a kind of",
            text_join(_, " of", E),
            commit,
            NewItem == Item,
        };
        // Repeats the test for the wrapped form and returns the whole attribute, its first part
        // included.
        rules.rule("attribute ending in of") = {
            Item == adj_ph(_, adjective(W)),
            get_eng_meaning_0(adjective(W), "", "", "", E),
            E != " such a kind of",
            text_join(_, " of", E),
            commit,
            NewItem == Item,
        };
    }
}

}  // namespace

void define_ordering() {
    define_first_adjectives();
    define_first_tests();
    define_exchanges();
    define_numerals();
}

}  // namespace talmo::generation::bCET1
