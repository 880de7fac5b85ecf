// Small relations of the noun-phrase module that the verb-phrase, clause, sentence and adverbial
// rules call: word droppers, one-word feature tests and narrow vetoes.
#include "parser/sentences/sentences.h"
#include "parser/verb_phrase_support/verb_phrase_support.h"

namespace talmo::parser::bCEP0 {
namespace {

// Each dropper ends with a rule that hands the words back untouched, so callers can use it without
// testing for the word first. The commit after a drop keeps that last rule from offering the
// undropped words as a second answer.
void add_droppers() {
    {
        Rules<pre_adj_begin_0> rules;
        rules.stand_in(StandIn::replaces, "parser/recognisers/particles.native.cpp");
        auto [Words, Rest] = rules.arguments();
        // Both words must be there: 為時 並 不 長 leaves 不 長, while 為時 alone stays.
        rules.rule("為時 並") = {begins(Words, {"為時", "並"}, Rest), commit};
        rules.rule("是") = {begins(Words, {"是"}, Rest), commit};
        rules.rule("nothing to drop") = {Rest == Words};
    }
    {
        Rules<rid_of_adverb1_0> rules;
        auto [Words, Rest] = rules.arguments();
        rules.rule("究竟 or 到底") = {drops_first(Words, {"究竟", "到底"}, Rest), commit};
        rules.rule("nothing to drop") = {Rest == Words};
    }
    {
        // Only the pair goes: a lone 而 or 為 stays.
        Rules<rid_of_erwei> rules;
        auto [Words, Rest] = rules.arguments();
        rules.rule("而 為") = {begins(Words, {"而", "為"}, Rest), commit};
        rules.rule("nothing to drop") = {Rest == Words};
    }
    {
        // 三十 人 以上: "above" becomes an attribute.
        Rules<handle_yishang> rules;
        auto [Out, In, Words, Rest] = rules.arguments();
        TextVar P;
        // The preposition is read first and compared afterwards. Any other one fails the
        // comparison, and the rule below returns it unread with the attribute list as it came in.
        // For 以上 the new attribute goes in front of In.
        rules.rule("以上") = {
            preposition_0(P, Words, Rest),
            P == "以上",
            commit,
            Out == cons(adj_ph(advs1(nil), adjective("以上")), In),
        };
        rules.rule("nothing") = {Out == In, Rest == Words};
    }
}

void add_tests() {
    {
        Rules<l_or_m_0> rules;
        auto [Noun] = rules.arguments();
        rules.rule("a vehicle") = {has_noun_letter(Noun, 'l'), commit};
        // The list accepts these words whether or not the dictionary gives them the letter l.
        rules.rule("a listed vehicle or bed") = {
            member_0(Noun, {"飛機", "輪船", "火車", "汽車", "車", "船", "床"}),
            commit,
        };
        rules.rule("a place") = {has_noun_letter(Noun, 'm'), commit};
    }
    {
        // One character: a void word, or exactly two tokens of one byte each.
        Rules<is_single_0> rules;
        auto [Word] = rules.arguments();
        TextVar Rest1, Rest2;
        rules.rule("a void word") = {is_void(Word, _), commit};
        rules.rule("one character") = {
            first_token(Word, _, Rest1),
            first_token(Rest1, _, Rest2),
            !first_token(Rest2, _, _),
            commit,
        };
    }
    {
        Rules<years_cond_0> rules;
        auto [Word] = rules.arguments();
        // The word must end in 歲: 三十歲 splits into 三十 and 歲.
        rules.rule("an age") = {text_join(_, "歲", Word), commit};
        rules.rule("a noun with the letter b") = {has_noun_letter(Word, 'b'), commit};
    }
    {
        Rules<advp_cond> rules;
        auto [Word] = rules.arguments();
        rules.rule("a place") = {has_noun_letter(Word, 'm'), commit};
        rules.rule("a circle") = {text_join(_, "圈", Word), commit};
    }
    {
        Rules<f_or_i> rules;
        auto [Verb] = rules.arguments();
        rules.rule("the letter f") = {has_letter("verb", Verb, 'f'), commit};
        rules.rule("the letter I") = {has_letter("verb", Verb, 'I'), commit};
    }
}

// A veto works by exception: its first rule names the forbidden case and ends in refuse(), and its
// last has an empty body and accepts the rest. refuse() must therefore end the whole relation; a
// plain failure would fall through to "any other". For the same reason the forbidden case has to
// come first.
void add_vetoes() {
    {
        Rules<cls_comma_cons> rules;
        rules.stand_in(StandIn::replaces, "parser/recognisers/leading_words.native.cpp");
        auto [Word, Words] = rules.arguments();
        rules.rule("擔心 and a comma") = {Word == "擔心", begins(Words, {","}, _), refuse()};
        rules.rule("any other") = {};
    }
    {
        Rules<v_adj_cons> rules;
        auto [Word, Words] = rules.arguments();
        SenlistVar T;
        // 出色 is refused only when the phrase ends right after it; with further words that do not
        // end the phrase, the pair passes.
        rules.rule("表現 出色 at the end") = {
            Word == "表現",
            begins(Words, {"出色"}, T),
            phrase_end_0(T),
            refuse(),
        };
        rules.rule("any other") = {};
    }
    {
        Rules<cls_verb_cons> rules;
        rules.stand_in(StandIn::replaces, "parser/phrase_noun_phrases/ends_and_constraints.native.cpp");
        auto [Verb, Role] = rules.arguments();
        // The same verb passes in any other role. "cls_predicator" is the role that relative
        // attributes give to their verb phrase.
        rules.rule("a verb with the letter p in a clause") = {
            Role == "cls_predicator",
            has_letter("verb", Verb, 'p'),
            refuse(),
        };
        rules.rule("any other") = {};
    }
    {
        Rules<add_you_cons> rules;
        auto [Word] = rules.arguments();
        rules.rule("a noun with the letter n") = {has_noun_letter(Word, 'n'), refuse()};
        rules.rule("any other") = {};
    }
}

}  // namespace

// These calls fill separate relations, so their order is free; the order of rules inside each
// relation is not.
void define_module_support() {
    add_droppers();
    add_tests();
    add_vetoes();
}

}  // namespace talmo::parser::bCEP0
