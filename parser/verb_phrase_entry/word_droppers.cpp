// Particles and function words that carry no English of their own where these readers skip
// them: each dropper gives the words without the recognised word, or unchanged.
#include "parser/verb_phrase_entry/verb_phrase_entry.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP5 {
namespace {

// A dropper of one leading word out of a list: the first match commits.
template <auto& Dropper>
void leading_word_dropper(Rules<Dropper> rules, std::initializer_list<Term<Text>> droppable) {
    auto [Words, Rest] = rules.arguments();
    rules.rule("a droppable word") = {drops_first(Words, droppable, Rest), commit};
    rules.rule("nothing to drop") = {Rest == Words};
}

void add_simple_droppers() {
    // 好 嗎: the particle ends the phrase.
    stand_in<rid_of_void>(StandIn::replaces, "parser/recognisers/particles.native.cpp");
    leading_word_dropper(Rules<rid_of_void>{}, {"呢", "嗎", "吧", "啊", "呵", "了", "些"});
    stand_in<rid_of_hao>(StandIn::replaces, "parser/recognisers/particles.native.cpp");
    leading_word_dropper(Rules<rid_of_hao>{}, {"好"});
    stand_in<rid_of_er>(StandIn::replaces, "parser/recognisers/particles.native.cpp");
    leading_word_dropper(Rules<rid_of_er>{}, {"而"});
    leading_word_dropper(Rules<rid_of_lian>{}, {"連"});
    leading_word_dropper(Rules<rid_of_yi>{}, {"以"});
    leading_word_dropper(Rules<rid_of_weizhi>{}, {"為止"});
    leading_word_dropper(Rules<rid_of_zhuo>{}, {"著"});
    stand_in<rid_of_huan>(StandIn::replaces, "parser/recognisers/particles.native.cpp");
    leading_word_dropper(Rules<rid_of_huan>{}, {"還"});
    leading_word_dropper(Rules<rid_of_qilai>{}, {"起來"});
    {
        Rules<rid_of_bei> rules;
        auto [Words, Rest] = rules.arguments();
        rules.rule("被") = {begins(Words, {"被"}, Rest), commit};
        rules.rule("由") = {begins(Words, {"由"}, Rest), commit};
        rules.rule("nothing to drop") = {Rest == Words};
    }
    {
        Rules<rid_of_zhe> rules;
        rules.stand_in(StandIn::replaces, "parser/recognisers/particles.native.cpp");
        auto [Words, Rest] = rules.arguments();
        rules.rule("這") = {begins(Words, {"這"}, Rest), commit};
        rules.rule("那") = {begins(Words, {"那"}, Rest), commit};
        rules.rule("nothing to drop") = {Rest == Words};
    }
}

void add_conditional_droppers() {
    {
        // 去 買 書: 去 before a verb is dropped.
        Rules<rid_of_qu> rules;
        auto [Words, Rest] = rules.arguments();
        rules.rule("去 or 來 before a verb") = {
            drops_first(Words, {"去", "來"}, Rest),
            once({verb_0(_, Rest, _)}),
            commit,
        };
        rules.rule("nothing to drop") = {Rest == Words};
    }
    {
        Rules<rid_of_prep1> rules;
        auto [Words, Rest] = rules.arguments();
        TextVar P;
        rules.rule("a closing preposition") = {
            Words == cons(single(P), Rest),
            has_letter("preposition", P, 'd'),
            commit,
        };
        rules.rule("nothing to drop") = {Rest == Words};
    }
    {
        // Both readings are offered: without 要, then with it.
        Rules<rid_of_yao> rules;
        rules.stand_in(StandIn::answers_first, "parser/recognisers/leading_words.native.cpp");
        auto [Words, Rest] = rules.arguments();
        rules.rule("要") = {begins(Words, {"要"}, Rest)};
        rules.rule("the words unchanged") = {Rest == Words};
    }
    {
        Rules<rid_of_adverb3> rules;
        auto [Words, Rest] = rules.arguments();
        TextVar A;
        rules.rule("一直 or 都") = {once({adverb_0(A, Words, Rest), member_0(A, {"一直", "都"})}), commit};
        rules.rule("nothing to drop") = {Rest == Words};
    }
    {
        // 到 了 北京: read as 到 北京.
        Rules<rid_of_prep_liao> rules;
        auto [Words, Rest] = rules.arguments();
        TextVar W;
        SenlistVar T;
        rules.rule("了 after 到 or 進") = {
            Words == cons(single(W), cons(single("了"), T)),
            member_0(W, {"到", "進"}),
            commit,
            Rest == cons(single(W), T),
        };
        rules.rule("nothing to drop") = {Rest == Words};
    }
    {
        Rules<rid_of_buke> rules;
        auto [Words, Rest] = rules.arguments();
        TextVar W;
        rules.rule("不可") = {begins(Words, {"不可"}, Rest), commit};
        rules.rule("不 行 or 不 成") = {
            Words == cons(single("不"), cons(single(W), Rest)), member_0(W, {"行", "成"}), commit};
        rules.rule("才 行 or 才 成") = {
            Words == cons(single("才"), cons(single(W), Rest)), member_0(W, {"行", "成"}), commit};
        rules.rule("nothing to drop") = {Rest == Words};
    }
    {
        Rules<get_than_comma> rules;
        auto [Words, Rest] = rules.arguments();
        rules.rule("a comma before 比") = {Words == cons(single(","), Rest), begins(Rest, {"比"}, _), commit};
        rules.rule("nothing to drop") = {Rest == Words};
    }
    {
        // 幫 他 個 忙: "help him".
        Rules<bang_tail> rules;
        auto [Words, Rest] = rules.arguments();
        rules.rule("個 忙") = {begins(Words, {"個", "忙"}, Rest), commit};
        rules.rule("一個 忙") = {begins(Words, {"一個", "忙"}, Rest), commit};
        rules.rule("忙") = {begins(Words, {"忙"}, Rest), commit};
        rules.rule("什麼 忙") = {begins(Words, {"什麼", "忙"}, Rest), commit};
    }
}

void add_closing_prepositions() {
    {
        Rules<get_suf_prep1> rules;
        auto [Noun, Prep, Words, Rest] = rules.arguments();
        rules.rule("a closing preposition") = {once({preposition0_0("suf", Prep, Words, Rest)}), commit};
        rules.rule("a place needs none") = {has_noun_letter(Noun, 'm'), Prep == "", Rest == Words};
    }
    {
        // 在 北京 needs no closing word, 在 桌子 needs one (上).
        Rules<null_or_prep1> rules;
        auto [Prep, Noun, PostPrep, Words, Rest] = rules.arguments();
        rules.rule("a closing preposition") = {
            once({preposition_0(PostPrep, Words, Rest), has_letter("preposition", PostPrep, 'd')}),
            commit,
        };
        rules.rule("在 a place") = {
            Prep == "在", commit, has_noun_letter(Noun, 'm'), PostPrep == "", Rest == Words};
        rules.rule("於 a place") = {
            Prep == "於", commit, has_noun_letter(Noun, 'm'), PostPrep == "", Rest == Words};
    }
}

}  // namespace

void define_word_droppers() {
    add_simple_droppers();
    add_conditional_droppers();
    add_closing_prepositions();
}

}  // namespace talmo::parser::bCEP5
