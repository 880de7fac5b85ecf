// The lexical stage: the sentence is prepared, cut into keys and segmented into words with their
// dictionary facts, and sentence formation makes the parser's input list of them.
#include "lexical/stage.h"

#include "engine/machine/limits.h"

#include "lexical/formation/formation.h"
#include "lexical/keys/keys.h"
#include "lexical/names/names.h"
#include "lexical/numbers/numbers.h"
#include "lexical/segmentation/segmentation.h"
#include "lexical/word_facts/word_facts.h"

namespace talmo::lexical {
namespace {

// The sentence trimmed of its trailing blanks and its end mark, which is recorded.
Step prepared(const Term<Text>& text, const Term<Text>& out) {
    TextVar Trimmed;
    return all({rid_of_tail(text, " ", Trimmed), rid_of_end_mark(Trimmed, out)});
}

// The sentence's words from the keys that Cut gives, within the bound of Pass, whose reaching cuts
// back to Mark, the choice point of vek_0's call, and fails into its next rule.
Step words_of_keys(const Term<Int>& mark, Pass pass, const Step& cut, const Term<Strlist>& keys,
                   const Term<Senlist>& sen, const Term<Char>& mode) {
    IntVar Count;
    StrlistVar Words;
    return all({
        limit_work(mark, static_cast<int>(pass)),
        add_last(save_words(nil)),
        assert_tm(mode),
        cut,
        lexical(keys, "", Words),
        form_sentence(Count, Words, sen),
        add_last(words_length(Count)),
        handle_surname(sen),
        lexical1(sen),
        end_work_limit(),
        clear(Section::vekwork),
        commit,
    });
}

void add_stage() {
    Rules<vek_0> rules;
    auto [Text, Sen, Mode] = rules.arguments();
    IntVar Mark;
    TextVar Prepared;
    StrlistVar Keys;

    rules.rule("one sentence") = {
        take_mark(Mark),
        prepared(Text, Prepared),
        words_of_keys(Mark, lexical_pass, form_key_list(Prepared, Keys), Keys, Sen, Mode),
    };
    // Only where the keys' reading reached its bound: what it recorded goes, and each character
    // and each ASCII token is a key of its own, read in work that grows with the keys alone.
    rules.rule("the simplest keys") = {
        take_mark(Mark),
        pass_ended(static_cast<int>(lexical_pass)),
        clear(Section::vekwork),
        clear(Section::dicdba),
        prepared(Text, Prepared),
        words_of_keys(Mark, simplest_keys_pass, simplest_keys(Prepared, Keys), Keys, Sen, Mode),
    };
    // The working facts go on every way out; an Escape abort passes this rule by, and the
    // translation's own failure path empties them.
    rules.rule("no input list") = {clear(Section::vekwork), fail};
}

}  // namespace

void define_rules() {
    add_stage();
    define_segmentation();
    define_keys();
    define_numbers();
    define_word_facts();
    define_names();
    define_form_sentence();
}

}  // namespace talmo::lexical
