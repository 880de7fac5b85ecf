// A machine over the whole analysis grammar, with builders for the word lists and the structures
// that the noun-phrase, attribute and pre-modifier cases compare against.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/machine/terms.h"
#include "engine/model/fact_kinds.h"
#include "tests/word-forms/generation_fixture.h"

namespace talmo {
extern const Program noun_phrase_grammar_program;

namespace testing {

class GrammarCase : public GenerationFixture {
protected:
    GrammarCase() : GenerationFixture(noun_phrase_grammar_program) {}

    // The parser's word list of these plain words.
    Value sentence(std::initializer_list<std::string_view> items) {
        std::vector<Value> values;
        for (std::string_view item : items) values.push_back(node(sen::single, {text(item)}));
        return build_list(memory, values);
    }
    std::string shown_words(std::initializer_list<std::string_view> items) {
        return show(t_senlist, sentence(items));
    }

    // Structures as the rules build them.
    Value role(std::string_view name) { return leaf(synt::function, name); }
    Value bare(std::string_view noun_word, std::string_view role_name) {
        return node(
            synt::phrase,
            {node(synt::noun_phrase,
                  {node(synt::adjs, {list({}), leaf(synt::modify, noun_word)}), leaf(synt::noun, noun_word)}),
             role(role_name)});
    }
    Value noun_with(std::initializer_list<Value> mods, std::string_view noun_word,
                    std::string_view role_name) {
        return node(synt::phrase,
                    {node(synt::noun_phrase,
                          {node(synt::adjs, {list(mods), leaf(synt::modify, noun_word)}),
                           leaf(synt::noun, noun_word)}),
                     role(role_name)});
    }
    Value np2s(std::initializer_list<Value> items, std::string_view role_name) {
        return node(synt::np2s, {list(items), role(role_name)});
    }
    Value plain_adjective(std::string_view word) {
        return node(synt::adj_ph, {node(synt::advs1, {list({})}), leaf(synt::adjective, word)});
    }
    Value adverbs1(std::initializer_list<std::string_view> adverbs) {
        std::vector<Value> items;
        for (std::string_view a : adverbs) items.push_back(leaf(synt::adverb, a));
        return node(synt::advs1, {build_list(memory, items)});
    }

    // The first answer of a relation (Out, In, In, Out) such as the attribute readers (Mods, Role,
    // Words, Rest), as "out | rest", or "none".
    std::string first_answer(std::string_view name, TypeId out_type, Value input1, Value words) {
        std::vector<Value> args{0, input1, words, 0};
        if (!run(name, args)) return "none";
        return show(out_type, args[0]) + " | " + show(t_senlist, args[3]);
    }
    std::string answer(TypeId out_type, Value out, std::initializer_list<std::string_view> rest) {
        return show(out_type, out) + " | " + shown_words(rest);
    }

    bool has_fact(FactKind kind, std::initializer_list<std::string_view> texts) {
        std::string line;
        for (std::string_view t : texts) line += show(t_text, text(t)) + ";";
        for (const std::string& f : facts_of(kind)) {
            if (f == line) return true;
        }
        return false;
    }
};

}  // namespace testing
}  // namespace talmo
