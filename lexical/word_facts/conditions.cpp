// The parser's time budget, the conditions that segmentation and sentence formation test on the
// words that follow a position, and a few small utilities.
#include "lexical/vocabulary.h"
#include "lexical/word_facts/groups.h"
#include "lexical/word_facts/word_facts.h"

namespace talmo::lexical {
namespace {

void add_time_budget() {
    Rules<assert_tm> rules;
    auto [Mode] = rules.arguments();
    rules.rule("mode a") = {Mode == 'a', commit, add_last(time_limit(40))};
    rules.rule("mode b") = {Mode == 'b', commit, add_last(time_limit(3))};
    // With 0 the full analysis gives up at its first word-class test.
    rules.rule("any other mode") = {add_last(time_limit(0))};
}

void add_following_words() {
    {
        Rules<phrase_end> rules;
        rules.stand_in(StandIn::replaces, "lexical/word_facts/conditions.native.cpp");
        auto [Words] = rules.arguments();
        TextVar Next;
        rules.rule("no words left") = {Words == nil};
        rules.rule("a comma or ^ next") = {Words == cons(Next, _), in_list(Next, {",", "^"})};
    }
    {
        Rules<phrase_end1> rules;
        auto [Words] = rules.arguments();
        TextVar Next;
        rules.rule("the end of a phrase") = {phrase_end(Words), commit};
        rules.rule("a coordinating word next") = {
            Words == cons(Next, _),
            in_list(Next, {"並且", "而且", "和", "又"}),
        };
    }
    {
        Rules<shang_v_cond> rules;
        auto [Words] = rules.arguments();
        TextVar Next;
        StrlistVar After;
        rules.rule("a verb next") = {Words == cons(Next, _), once({is_verb(Next, _)}), commit};
        rules.rule("an adverb that ends the phrase") = {
            Words == cons(Next, After),
            once({is_adverb(Next, _)}),
            phrase_end(After),
            commit,
        };
        rules.rule("the end of a phrase") = {phrase_end(Words)};
    }
    {
        Rules<noun_or_adj_cond> rules;
        auto [Words] = rules.arguments();
        TextVar Next;
        rules.rule("a noun next") = {Words == cons(Next, _), once({is_noun(Next, _)}), commit};
        rules.rule("an adjective next") = {Words == cons(Next, _), once({is_adjective(Next, _)})};
    }
}

void add_word_conditions() {
    {
        Rules<adj_n_cons> rules;
        auto [First, Second] = rules.arguments();
        rules.rule("no unrecorded adjective before a noun") = {
            !all({!change_adj(First, Second), is_adjective(First, _), is_noun(Second, _)}),
        };
    }
    {
        Rules<name_cup_cons> rules;
        auto [Word] = rules.arguments();
        rules.rule("no verb that is no noun") = {!all({is_verb(Word, _), !is_noun(Word, _)})};
    }
    {
        Rules<xiaofang_cong> rules;
        auto [Keys] = rules.arguments();
        rules.rule("not 小房型") = {!(Keys == list<Strlist>({"小", "房", "型"}, _))};
    }
    {
        // "A" to "z" takes the six bytes between the capitals and the small letters too: a and _
        // stay in one key.
        Rules<same_code> rules;
        auto [First, Second] = rules.arguments();
        rules.rule("letters") = {First >= 'A', First <= 'z', Second >= 'A', Second <= 'z', commit};
        rules.rule("digits") = {First >= '0', First <= '9', Second >= '0', Second <= '9', commit};
        rules.rule("the same byte") = {First == Second};
    }
}

void add_utilities() {
    {
        // take gives taking, see gives seeing, run gives running, look after gives looking after:
        // the English spelling rules, where dropping a final e and adding ing alone would give
        // "seing" and "runing" and put the ing at the end of a phrase.
        Rules<verb_to_noun> rules;
        auto [English, Gerund] = rules.arguments();
        rules.rule("spelled") = {english_ing_form(English, Gerund)};
    }
    {
        Rules<get_point_mean> rules;
        auto [Number, Unit] = rules.arguments();
        rules.rule("one point") = {in_list(Number, {"1", "一"}), commit, Unit == " point"};
        rules.rule("points") = {Unit == " points"};
    }
    {
        // a;;b; gives a, the empty text and b; text after the last ";" is no item.
        Rules<str_to_list> rules;
        auto [Text, Items] = rules.arguments();
        IntVar Semicolon, Length;
        TextVar Item, Tail, After;
        StrlistVar More;
        rules.rule("an item before a semicolon") = {
            find_byte_chars(Text, ';', Semicolon),
            Length == Semicolon - 1,
            first_bytes(Length, Text, Item, Tail),
            text_join(";", After, Tail),
            commit,
            str_to_list(After, More),
            Items == cons(Item, More),
        };
        rules.rule("no semicolon left") = {Items == nil};
    }
}

}  // namespace

void define_conditions() {
    add_time_budget();
    add_following_words();
    add_word_conditions();
    add_utilities();
}

}  // namespace talmo::lexical
