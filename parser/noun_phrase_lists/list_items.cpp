// The further items of a list once its second item is in: 書 , 筆 和 紙 等 "books, pens and paper".
#include "parser/noun_phrase_lists/groups.h"

namespace talmo::parser::bCEP7 {
namespace {

// The coordinating words that go on with a list.
Term<Strlist> list_conjunctions() { return {"和", "或", "以及", "及", "或者", "與", "乃至"}; }

// Every rule takes a beginning of Words and leaves the remainder in Rest. The comma and slash
// rules call nps0_c1 again, a coordinating word hands over to nps0_c2, and the other rules close
// the list. For , 筆 和 紙 the comma rule takes , 筆 and the coordinating rule 和 紙, so More holds
// comma, 筆, 和, 紙. Head passes down unchanged, so a later item is compared with the first noun and
// not with its neighbour.
void add_items(Rules<nps0_c1> rules) {
    auto [Head, More, Role, Words, Rest] = rules.arguments();
    TextVar H, C, S, N, K;
    SyntVar NP;
    SyntListVar More2;
    SenlistVar After, R1, R2, Before, FromSlash;

    // 在 經濟 , 文化 等 方面: 方面 stays for the caller of a preposition object.
    rules.rule("等 方面 after a preposition object") = {
        Role == "Preposition Object",
        Words == cons(single("等"), Rest),
        Rest == cons(single("方面"), _),
        More == nil,
    };
    // Here both words are consumed, whereas the rule above leaves 方面 at the front of Rest. The
    // opposite tests on Role keep the two apart.
    rules.rule("等 方面") = {
        Role != "Preposition Object",
        Words == cons(single("等"), cons(single("方面"), Rest)),
        More == nil,
    };
    // 到 is rendered as "and" and ends the list. The letter tests must follow np_0, which supplies
    // H.
    rules.rule("到 and a last phrase") = {
        Words == cons(single("到"), After),
        np_0(NP, Role, H, After, Rest),
        !has_noun_letter(H, 'l'),
        !has_noun_letter(H, 'm'),
        More == item_list({conjunction("and"), NP}),
    };
    // The kind after 等 is no pronoun: 我 等 你 is "I wait for you".
    rules.rule("等 and a last phrase") = {
        Words == cons(single("等"), After),
        np_0(NP, Role, H, After, Rest),
        !has_noun_letter(H, 'e'),
        match_noun_0(",", Head, H),
        More == item_list({conjunction("and other"), NP}),
    };
    // Going on with nps0_c2 allows one more item at most. In 和 紙 或 墨 this rule takes 和 紙 and
    // nps0_c2 takes 或 墨.
    rules.rule("a coordinating word") = {
        conjunction_0(C, Words, R1),
        in_list(C, list_conjunctions()),
        np0_0(NP, Role, _, R1, R2),
        nps0_c2(Head, More2, Role, R2, Rest),
        More == list({conjunction(C), NP}, More2),
    };
    // After a comma the choice is narrower: 及 and 或者 are not accepted here.
    rules.rule("a comma and a coordinating word") = {
        Words == cons(single(","), cons(single(C), After)),
        in_list(C, {"和", "或", "與", "以及", "乃至"}),
        np0_0(NP, Role, _, After, R2),
        nps0_c2(Head, More2, Role, R2, Rest),
        More == list({comma(","), conjunction(C), NP}, More2),
    };
    // 紙 , 筆 / 墨: the slash rule goes on from "/".
    rules.rule("a comma and a noun before a slash") = {
        Words == cons(single(S), After),
        in_list(S, {",", "^"}),
        is_noun("/", _),
        once({
            searchkeystr_0(After, "/", Before, FromSlash),
            noun_0(N, Before, nil),
        }),
        match_noun_0(",", Head, N),
        nps0_c1(Head, More2, Role, FromSlash, Rest),
        More == list({comma(","), bare_noun_phrase(N, Role)}, More2),
    };
    // once() keeps the first noun reading after the slash. The item is not compared with Head,
    // unlike the noun before the slash in the rule above.
    rules.rule("a slash") = {
        Words == cons(single("/"), After),
        once({noun_0(N, After, R1)}),
        nps0_c1(Head, More2, Role, R1, Rest),
        More == list({conjunction("/"), bare_noun_phrase(N, Role)}, More2),
    };
    // The search for K only proves that a question word lies ahead; np0_0 still reads from the
    // word after the comma.
    rules.rule("a how phrase after a comma") = {
        Head == "cls_np",
        Words == cons(single(","), After),
        member1_2(K, {"怎樣", "如何"}),
        searchkey1_0(After, K, _, _),
        np0_0(NP, Role, _, After, Rest),
        More == item_list({comma(","), NP}),
    };
    // 書 , 筆 , 紙 等 at the end: "books, pens and paper".
    rules.rule("a comma, a last phrase and a closing 等") = {
        Words == cons(single(","), After),
        is_verb("等", _),
        searchkeystr1_0(After, "等", Before, Rest),
        Rest == nil,
        np_0(NP, Role, _, Before, nil),
        More == item_list({conjunction("and"), NP}),
    };
    // A comma may also end the phrase, so the words after the item and its fit with Head are
    // checked before the list goes on.
    rules.rule("a comma") = {
        Words == cons(single(","), After),
        np_0(NP, Role, H, After, R1),
        comma_nps0_cond(Role, R1),
        match_noun_0(",", Head, H),
        nps0_c1(Head, More2, Role, R1, Rest),
        More == list({comma(","), NP}, More2),
    };
    // "^" only separates items, so neither of the comma rule's two checks is made. The result
    // holds an ordinary comma.
    rules.rule("an enumeration comma") = {
        Words == cons(single("^"), After),
        np_0(NP, Role, _, After, R1),
        nps0_c1(Head, More2, Role, R1, Rest),
        More == list({comma(","), NP}, More2),
    };
    rules.rule("等等 and so on") = {
        Words == cons(single("等等"), Rest),
        More == item_list({conjunction("and"), bare_noun_phrase("so on", Role)}),
    };
    // Ends the recursion, on empty Words too. As it fits any words, it also offers the shorter
    // list where another item could be read.
    rules.rule("nothing follows") = {
        More == nil,
        Rest == Words,
    };
}

// Neither nps0_c2 nor nps0_c1 is called from here, so whatever follows this one item stays in Rest
// for the caller.
void add_last_item(Rules<nps0_c2> rules) {
    auto [Head, More, Role, Words, Rest] = rules.arguments();
    TextVar H, C;
    SyntVar NP;
    SenlistVar After, R0, R1;

    rules.rule("等 and a phrase") = {
        Words == cons(single("等"), After),
        np0_0(NP, Role, H, After, Rest),
        !has_noun_letter(H, 'e'),
        More == item_list({conjunction("and other"), NP}),
    };
    // A second coordinating word must bring a noun that fits Head, a test the first one is spared
    // in nps0_c1.
    rules.rule("a coordinating word") = {
        conjunction_0(C, Words, R1),
        in_list(C, list_conjunctions()),
        np0_0(NP, Role, H, R1, Rest),
        match_noun_0(C, Head, H),
        More == item_list({conjunction(C), NP}),
    };
    // 加上 must come first once the two helpers have been through the words. The result gets its
    // comma from this rule, whatever they met.
    rules.rule("加上 plus") = {
        is_verb("加上", _),
        get_comma_0(Words, R0),
        rid_of_again_0(R0, R1),
        R1 == cons(single("加上"), After),
        np0_0(NP, Role, _, After, Rest),
        More == item_list({comma(","), conjunction("plus"), NP}),
    };
    rules.rule("nothing follows") = {
        More == nil,
        Rest == Words,
    };
}

}  // namespace

// Both groups are needed: a coordinating word in nps0_c1 cannot complete its item without an
// answer from nps0_c2.
void define_list_items() {
    add_items(Rules<nps0_c1>{});
    add_last_item(Rules<nps0_c2>{});
}

}  // namespace talmo::parser::bCEP7
