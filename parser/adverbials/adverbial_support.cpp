// Small relations of the adverbial rule sets: the English of a postposed time word, an optional
// closing word, yes-or-no tests on the words after a phrase, the last adverb of a list, and the
// list operations that join or split lists.
#include "parser/adverbials/before_verb_phrase.h"

namespace talmo::parser::bCEP6 {
namespace {

void add_word_maps() {
    {
        // 在 開會 時: "when"; a word the table lacks, such as 以後, comes back as it is.
        Rules<get_pre_prep> rules;
        auto [Word, English] = rules.arguments();
        rules.rule("time word") = {
            table_value(Word,
                        {{"時", "when"},
                         {"的時候", "when"},
                         {"之際", "when"},
                         {"後", "after"},
                         {"之後", "after"},
                         {"以來", "since"},
                         {"的同時", "while"},
                         {"前", "before"},
                         {"之前", "before"}},
                        English),
            commit,
        };
        rules.rule("any other word") = {English == Word};
    }
    {
        Rules<handle_suf_prep> rules;
        auto [Prep, Words, Rest] = rules.arguments();
        TextVar W, P;
        SenlistVar T, R;
        // 像 他 說 的 那樣: "as he said".
        rules.rule("的 那樣 or 的 一樣") = {
            Words == plain_words({"的", W}, T),
            member_0(W, {"那樣", "一樣"}),
            commit,
            Prep == W,
            Rest == T,
        };
        rules.rule("closing preposition") = {
            preposition_0(P, Words, R),
            has_letter("preposition", P, 'd'),
            commit,
            Prep == P,
            Rest == R,
        };
        rules.rule("none") = {Prep == "", Rest == Words};
    }
}

void add_tests() {
    {
        // 供 參考: a purpose, not a clause.
        Rules<for_cls_cond> rules;
        auto [Words] = rules.arguments();
        rules.rule("the verb 供") = {verb_0("供", Words, _), refuse()};
        rules.rule("anything else") = {};
    }
    {
        Rules<wei_phrase_end_cons> rules;
        auto [Words] = rules.arguments();
        SenlistVar T;
        rules.rule("comma without a verb group") = {
            Words == cons(single(","), T),
            !aux_or_verb_0(T),
            refuse(),
        };
        rules.rule("anything else") = {};
    }
    {
        // 公司 登記: the registration of a company, not a rule about it.
        Rules<regulation_cons> rules;
        auto [Word1, Word2] = rules.arguments();
        rules.rule("公司 登記") = {Word1 == "公司", Word2 == "登記", refuse()};
        rules.rule("any other pair") = {};
    }
    {
        Rules<last_adverb> rules;
        auto [Items, Word] = rules.arguments();
        TextVar W;
        SyntListVar More;
        rules.rule("an adverb last") = {Items == Term<SyntList>({adverb(W)}), commit, Word == W};
        rules.rule("a verb last") = {Items == Term<SyntList>({verb(_)}), commit, Word == ""};
        rules.rule("further on") = {Items == cons(_, More), More != nil, last_adverb(More, Word)};
    }
}

void add_list_operations() {
    {
        Rules<append_items> rules;
        auto [Front, Back, Whole] = rules.arguments();
        rules.rule("joined") = {join_lists<Synt>(Front, Back, Whole)};
    }
    {
        Rules<append_front> rules;
        auto [Front, Back, Whole] = rules.arguments();
        SenVar Item;
        SenlistVar Later, More;
        rules.rule("the rest is the tail") = {Whole == Back, commit, Front == nil};
        rules.rule("one item more") = {
            Whole == cons(Item, Later),
            append_front(More, Back, Later),
            Front == cons(Item, More),
        };
    }
    {
        // 好 的 朋友 at the end: A = 好, C = 朋友 with S the item 的.
        Rules<append_pattern> rules;
        auto [Front, A, S, C, R, Whole] = rules.arguments();
        SenVar Item;
        SenlistVar Later, More;
        rules.rule("the tail matches") = {
            Whole == cons(single(A), cons(S, cons(single(C), R))),
            commit,
            Front == nil,
        };
        rules.rule("one item more") = {
            Whole == cons(Item, Later),
            append_pattern(More, A, S, C, R, Later),
            Front == cons(Item, More),
        };
    }
}

}  // namespace

void define_adverbial_support() {
    add_word_maps();
    add_tests();
    add_list_operations();
}

}  // namespace talmo::parser::bCEP6
