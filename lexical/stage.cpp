// The lexical stage: the sentence is prepared, cut into keys and segmented into words with their
// dictionary facts, and sentence formation makes the parser's input list of them.
#include "lexical/stage.h"

#include "lexical/formation/formation.h"
#include "lexical/keys/keys.h"
#include "lexical/names/names.h"
#include "lexical/numbers/numbers.h"
#include "lexical/segmentation/segmentation.h"
#include "lexical/word_facts/word_facts.h"

namespace talmo::lexical {
namespace {

void add_stage() {
    Rules<vek_0> rules;
    auto [Text, Sen, Mode] = rules.arguments();
    TextVar Trimmed, Prepared;
    StrlistVar Keys, Words;
    IntVar Count;

    rules.rule("one sentence") = {
        rid_of_tail(Text, " ", Trimmed),
        rid_of_end_mark(Trimmed, Prepared),
        add_last(save_words(nil)),
        assert_tm(Mode),
        form_key_list(Prepared, Keys),
        lexical(Keys, "", Words),
        form_sentence(Count, Words, Sen),
        add_last(words_length(Count)),
        handle_surname(Sen),
        lexical1(Sen),
        clear(Section::vekwork),
        commit,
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
