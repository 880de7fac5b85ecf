// Withdrawing readings: when two items become one word, or a word cannot stand in a class in this
// sentence, every fact of the class goes, whichever rule recorded it.
#include "lexical/vocabulary.h"
#include "lexical/word_facts/groups.h"
#include "lexical/word_facts/word_facts.h"

namespace talmo::lexical {
namespace {

void add_class_removal() {
    Rules<retractallword> rules;
    auto [Classes, Word] = rules.arguments();
    StrlistVar Rest;

    rules.rule("no class left") = {Classes == nil};
    rules.rule("noun") = {
        Classes == cons<Strlist>("noun", Rest),
        commit,
        remove_every(is_noun(Word, _)),
        remove_every(noun_property(Word, _, _, _, _, _, _, _)),
        remove_every(noun_property0(Word, _)),
        retractallword(Rest, Word),
    };
    // The post-pass reads the mark: such a word no longer becomes an attribute.
    rules.rule("adjective") = {
        Classes == cons<Strlist>("adjective", Rest),
        commit,
        add_last(adj_be_retracted(Word)),
        remove_every(is_adjective(Word, _)),
        remove_every(adj_property(Word, _, _, _, _, _)),
        remove_every(adj_property0(Word, _)),
        retractallword(Rest, Word),
    };
    rules.rule("adverb") = {
        Classes == cons<Strlist>("adverb", Rest),
        commit,
        remove_every(is_adverb(Word, _)),
        remove_every(adv_property(Word, _, _, _, _, _)),
        remove_every(adv_property0(Word, _)),
        retractallword(Rest, Word),
    };
    rules.rule("preposition") = {
        Classes == cons<Strlist>("preposition", Rest),
        commit,
        remove_every(is_preposition(Word, _)),
        remove_every(prep_property(Word, _, _, _, _)),
        remove_every(prep_property0(Word, _)),
        retractallword(Rest, Word),
    };
    rules.rule("verb") = {
        Classes == cons<Strlist>("verb", Rest),
        commit,
        remove_every(is_verb(Word, _)),
        remove_every(vt_property(Word, _, _, _, _, _, _)),
        remove_every(vt_property0(Word, _)),
        remove_every(vi_property(Word, _, _, _, _, _)),
        remove_every(vi_property0(Word, _)),
        remove_every(vt(Word)),
        remove_every(vi(Word)),
        retractallword(Rest, Word),
    };
}

void add_once_per_word() {
    {
        // A word is trimmed once per sentence: met again, it keeps what is left.
        Rules<limit_retract> rules;
        auto [Classes, Word] = rules.arguments();
        StrlistVar Done;

        rules.rule("first time") = {
            Classes != nil,
            once({save_words(Done)}),
            !member(Word, Done),
            commit,
            remove_every(save_words(_)),
            add_last(save_words(cons(Word, Done))),
            retractallword(Classes, Word),
        };
        rules.rule("nothing to withdraw, or dealt with before") = {
            remove(save_words(Done)),
            commit,
            add_last(save_words(cons(Word, Done))),
        };
    }
    {
        // 去了世 becomes 去世, which loses the noun reading it holds first.
        Rules<del_noun_mean> rules;
        auto [Word] = rules.arguments();
        rules.rule("the first noun reading") = {remove(is_noun(Word, _)), commit};
        rules.rule("no noun reading") = {};
    }
}

}  // namespace

void define_withdrawals() {
    add_class_removal();
    add_once_per_word();
}

}  // namespace talmo::lexical
