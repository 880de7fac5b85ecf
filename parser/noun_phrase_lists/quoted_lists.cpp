// Lists of quoted phrases: "質量" 和 "價格", and the tests of what may follow a closing quote.
#include "parser/noun_phrase_lists/groups.h"

namespace talmo::parser::bCEP7 {
namespace {

// Shared by quote_nps_c0 and quote_nps0_c below. quote_nps does not use this list: it asks is_conj
// instead, so a word added here changes two of the three readers.
Term<Strlist> quote_conjunctions() { return {"和", "或", "或者", "及", "以及"}; }

// Each reader starts right after a closing quote: Items takes what is joined on, Rest what is
// left. The next two words must be a separator and an opening QM. searchkeystr1_0 leaves the
// closing mark out of both halves, so the marks are put back around the phrase by hand.
void add_continuations() {
    {
        Rules<quote_nps> rules;
        auto [Items, Head, Role, Words, Rest] = rules.arguments();
        TextVar S, C;
        SyntVar NP;
        SyntListVar More;
        SenlistVar After, Quoted, AfterQuote;
        // For , "價格" 和 "服務" Quoted is 價格 and AfterQuote starts at 和; the recursive call reads the
        // rest. The nil passed to np_0 means the phrase must use up all the words between the
        // marks. Both separators come out as a plain comma.
        rules.rule("a comma and a quoted phrase") = {
            Words == cons(single(S), cons(single(QM), After)),
            in_list(S, {"^", ","}),
            searchkeystr1_0(After, QM, Quoted, AfterQuote),
            np_0(NP, Role, Head, Quoted, nil),
            quote_nps(More, _, Role, AfterQuote, Rest),
            Items ==
                cons(comma(","), cons(phrase(phrase_list({comma(QM), NP, comma(QM)}), function(Role)), More)),
        };
        // A conjunction closes the list: there is no recursive call, and Rest starts right after
        // the closing mark.
        rules.rule("a conjunction and a last quoted phrase") = {
            Words == cons(single(C), cons(single(QM), After)),
            once({is_conj(C, _)}),
            searchkeystr1_0(After, QM, Quoted, Rest),
            np_0(NP, Role, Head, Quoted, nil),
            Items ==
                item_list({conjunction(C), phrase(phrase_list({comma(QM), NP, comma(QM)}), function(Role))}),
        };
        // Fits whatever the words are, even none, so quote_nps can succeed without reading a
        // quote. A caller that needs a further phrase has to check that Items is not nil, as nps_0
        // does.
        rules.rule("no more, maybe after 等") = {
            Items == nil,
            Head == "",
            rid_of_deng0(Words, Rest),
        };
    }
    {
        // Reads one joined phrase at most. It has no role argument, so the phrase is read as an
        // object whatever the role of the sequence around it.
        Rules<quote_nps_c0> rules;
        auto [Items, Words, Rest] = rules.arguments();
        TextVar C;
        SyntVar NP;
        SenlistVar After, Quoted;
        rules.rule("a conjunction and one more quoted phrase") = {
            Words == cons(single(C), cons(single(QM), After)),
            in_list(C, quote_conjunctions()),
            searchkeystr1_0(After, QM, Quoted, Rest),
            np_0(NP, "object", _, Quoted, nil),
            Items == item_list({conjunction(C), noun(QM), NP, conjunction(QM)}),
        };
        rules.rule("no more") = {
            Items == nil,
            Rest == Words,
        };
    }
    {
        // Here the quoted words go through closed_stretch_items and come back as a list of items,
        // which is then set between two QM nouns.
        Rules<quote_nps0_c> rules;
        auto [Items, Role, Words, Rest] = rules.arguments();
        TextVar C, S;
        SyntListVar Parsed, L, More;
        SenlistVar After, Quoted, AfterQuote, R1;
        rules.rule("a conjunction and a last quoted part") = {
            Words == cons(single(C), cons(single(QM), After)),
            in_list(C, quote_conjunctions()),
            searchkeystr1_0(After, QM, Quoted, AfterQuote),
            closed_stretch_items(Quoted, Parsed),
            join_lists<Synt>(cons(noun(QM), Parsed), {noun(QM)}, L),
            rid_of_deng_0(AfterQuote, Rest),
            Items == item_list({conjunction(C), phrase(phrase_list(L), function(Role))}),
        };
        // R1, not AfterQuote, goes into the recursion, so rid_of_deng_0 has already worked on the
        // words before the next separator is looked for.
        rules.rule("a comma and a quoted part") = {
            Words == cons(single(S), cons(single(QM), After)),
            in_list(S, {",", "^"}),
            searchkeystr1_0(After, QM, Quoted, AfterQuote),
            closed_stretch_items(Quoted, Parsed),
            join_lists<Synt>(cons(noun(QM), Parsed), {noun(QM)}, L),
            rid_of_deng_0(AfterQuote, R1),
            quote_nps0_c(More, Role, R1, Rest),
            Items == cons(comma(","), cons(phrase(phrase_list(L), function(Role)), More)),
        };
        rules.rule("no more") = {
            Items == nil,
            Rest == Words,
        };
    }
}

// These tests build nothing. A refusing rule ends its test with no, and the empty last rule says
// yes to whatever was not refused, so it must stay last.
void add_tests() {
    {
        Rules<quote_cons> rules;
        auto [Role, Words] = rules.arguments();
        rules.rule("的 after anything but a preposition object") = {
            Words == cons(single("的"), _),
            Role != "Preposition Object",
            refuse(),
        };
        rules.rule("otherwise") = {};
    }
    {
        // Used by nps_0 before it takes a quoted sequence as one item: with 事件 behind the quote,
        // that rule gives up and the others stay open.
        Rules<quote_adj_cons> rules;
        auto [Role, Words] = rules.arguments();
        TextVar N;
        rules.rule("事件 after a quoted preposition object") = {
            Role == "Preposition Object",
            noun_0(N, Words, _),
            N == "事件",
            refuse(),
        };
        rules.rule("otherwise") = {};
    }
    {
        Rules<quote_obj_cons> rules;
        auto [Role, Words] = rules.arguments();
        rules.rule("組織 after a quoted object") = {
            Role == "object",
            Words == cons(single("組織"), _),
            refuse(),
        };
        rules.rule("otherwise") = {};
    }
    {
        Rules<quote_phrase_end> rules;
        auto [Role, Words] = rules.arguments();
        // A subject passes whatever follows; other roles need a phrase end.
        rules.rule("a subject") = {Role == "subject", commit};
        rules.rule("a phrase end") = {phrase_end_0(Words)};
    }
}

}  // namespace

void define_quoted_lists() {
    add_continuations();
    add_tests();
}

}  // namespace talmo::parser::bCEP7
