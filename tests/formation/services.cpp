// Small forms of the lexical services that sentence formation calls, each as the rules rely on
// it, and no second special sequences: they have a program of their own.
#include "lexical/formation/formation_groups.h"
#include "tests/support/lexical_frame.h"

namespace talmo::lexical {

// Adds nothing to form_sentence. It stands outside the unnamed namespace so that code in other
// files can link to it.
void add_special_sequences_2(Rules<form_sentence>) {}

namespace {

void define_phrase_ends() {
    {
        Rules<phrase_end> rules;
        auto [Words] = rules.arguments();
        rules.rule("no words") = {Words == nil, commit};
        rules.rule("comma") = {Words == cons<Strlist>(",", _), commit};
        rules.rule("caret") = {Words == cons<Strlist>("^", _), commit};
    }
    Rules<phrase_end1> rules;
    auto [Words] = rules.arguments();
    TextVar W;
    // Whatever ends a phrase for phrase_end ends it here too, the empty list included; the joining
    // words are tried only after that.
    rules.rule("phrase end") = {phrase_end(Words), commit};
    rules.rule("joining word") = {Words == cons(W, _), in_list(W, {"並且", "而且", "和", "又"}), commit};
}

void define_word_tests() {
    {
        Rules<noun_or_adj_cond> rules;
        auto [Words] = rules.arguments();
        TextVar W;
        // commit comes after the test, so a word with several noun facts answers once. An empty
        // list matches neither rule.
        rules.rule("noun") = {Words == cons(W, _), is_noun(W, _), commit};
        rules.rule("adjective") = {Words == cons(W, _), is_adjective(W, _), commit};
    }
    {
        Rules<adj_n_cons> rules;
        auto [First, Second] = rules.arguments();
        // Refuses the pair: commit, then fail, keeps the accepting rule below from being tried. A
        // change_adj fact for the same two words stops this rule before commit, so that pair is
        // accepted.
        rules.rule("adjective before a noun") = {
            is_adjective(First, _),
            is_noun(Second, _),
            !change_adj(First, Second),
            commit,
            fail,
        };
        rules.rule("anything else") = {};
    }
    {
        Rules<name_cup_cons> rules;
        auto [Word] = rules.arguments();
        // A word with both verb and noun facts passes, and so does one with neither.
        rules.rule("only a verb") = {is_verb(Word, _), !is_noun(Word, _), commit, fail};
        rules.rule("anything else") = {};
    }
    {
        Rules<is_single> rules;
        auto [Name] = rules.arguments();
        TextVar After, Rest;
        rules.rule("相如") = {Name == "相如", commit};
        rules.rule("void word") = {is_void(Name, _), commit};
        rules.rule("two tokens") = {
            first_token(Name, _, After), first_token(After, _, Rest), !first_token(Rest, _, _)};
    }
    {
        // Here a character with a verb or an auxiliary reading does not stand in a name.
        Rules<name_constraint> rules;
        auto [Char] = rules.arguments();
        rules.rule("no verb, no auxiliary") = {!is_verb(Char, _), !is_auxiliary(Char, _)};
    }
    Rules<generation::replaced_by_dic_0> rules;
    auto [Class, Word, Code, Exceptions] = rules.arguments();
    TextVar Letters;
    // An excepted word succeeds whatever its class or letters. Otherwise one of its property facts
    // must hold Code, and a class not named below fails.
    rules.rule("exception") = {in_list(Word, Exceptions), commit};
    rules.rule("noun") = {
        Class == "noun", noun_property0(Word, Letters), find_byte(Letters, Code, _), commit};
    rules.rule("void") = {
        Class == "void", void_property0(Word, Letters), find_byte(Letters, Code, _), commit};
    rules.rule("adverb") = {
        Class == "adverb", adv_property0(Word, Letters), find_byte(Letters, Code, _), commit};
}

void define_english() {
    {
        Rules<verb_to_noun> rules;
        auto [English, Gerund] = rules.arguments();
        TextVar Stem;
        // commit stands between the two joins so that make, split into mak and e, gives making and
        // not also makeing through the next rule.
        rules.rule("final e") = {text_join(Stem, "e", English), commit, text_join(Stem, "ing", Gerund)};
        rules.rule("anything else") = {text_join(English, "ing", Gerund)};
    }
    Rules<change_form> rules;
    auto [Form, Word, English, Result] = rules.arguments();
    // Committed before the lookup: if english_adverb fails, so does change_form, rather than
    // giving the word back unchanged.
    rules.rule("ly") = {Form == "ly", commit, english_adverb(English, Result)};
    rules.rule("other forms") = {Result == English};
}

void define_fact_changes() {
    {
        Rules<retractother> rules;
        auto [Word] = rules.arguments();
        // Takes away one matching pair and leaves the others; the empty rule below lets a call
        // without a pair succeed.
        rules.rule("first pair") = {remove(change_adj(Word, _)), commit};
        rules.rule("none") = {};
    }
    {
        // One meaning of the noun or the adverb class, as the rules here record them.
        Rules<assert_word> rules;
        auto [Word, Classes, Slots] = rules.arguments();
        TextVar English, Context;
        // Matches exactly one class with one meaning and no slots; other shapes record nothing.
        // The word tests read is_noun, and replaced_by_dic_0 reads noun_property0.
        rules.rule("noun") = {
            Classes == Term<ClassL>{class_(3, {mean(English, Context)})},
            Slots == nil,
            add_last(is_noun(Word, English)),
            add_last(noun_property(Word, English, Context, "", "", "", "", nil)),
            add_last(noun_property0(Word, Context)),
        };
        rules.rule("adverb") = {
            Classes == Term<ClassL>{class_(5, {mean(English, Context)})},
            Slots == nil,
            add_last(is_adverb(Word, English)),
            add_last(adv_property(Word, English, Context, "", "", nil)),
            add_last(adv_property0(Word, Context)),
        };
    }
    // The noun readings of a word go the first time it is named; save_words lists the words done.
    Rules<limit_retract> rules;
    auto [Classes, Word] = rules.arguments();
    StrlistVar Done;
    // Tried first, without a look at Classes, so noun facts recorded since the first naming stay.
    rules.rule("done before") = {save_words(Done), in_list(Word, Done), commit};
    // The list is taken out and put back one word longer, so without a save_words fact the rule
    // fails. In each all, fail drives remove back through every matching fact, and the negation
    // turns the final failure into success: three is_noun facts are removed one by one, and having
    // none is no failure either.
    rules.rule("first time") = {
        Classes == Term<Strlist>{"noun"},
        remove(save_words(Done)),
        add_first(save_words(cons(Word, Done))),
        !all({remove(is_noun(Word, _)), fail}),
        !all({remove(noun_property0(Word, _)), fail}),
        !all({remove(noun_property(Word, _, _, _, _, _, _, _)), fail}),
    };
}

}  // namespace
}  // namespace talmo::lexical

void talmo_define_rules() {
    using namespace talmo::lexical;
    define_form_sentence();
    define_phrase_ends();
    define_word_tests();
    define_english();
    define_fact_changes();
    stand_in::define_lexical();
}
