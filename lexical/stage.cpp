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

// The bound of a reading of the prepared sentence: limit_work_for with the sentence's bytes, whose
// reaching cuts back to Mark, the choice point of vek_0's call, and fails into its next rule.
Step bounded_reading(const Term<Int>& mark, Pass pass, const Term<Text>& prepared) {
    IntVar Bytes;
    return all({text_length(prepared, Bytes), limit_work_for(mark, static_cast<int>(pass), Bytes)});
}

void add_stage() {
    Rules<vek_0> rules;
    auto [Text, Sen, Mode] = rules.arguments();
    IntVar Mark, Count;
    TextVar Prepared;
    StrlistVar Keys, HeldWords, Words;

    // Not again in a query where it reached its bound: the translation's each-word reading comes
    // here a second time.
    rules.rule("one sentence") = {
        take_mark(Mark),
        !pass_ended(static_cast<int>(lexical_pass)),
        prepared(Text, Prepared),
        bounded_reading(Mark, lexical_pass, Prepared),
        add_last(save_words(nil)),
        assert_tm(Mode),
        form_key_list(Prepared, Keys),
        lexical(Keys, "", Words),
        form_sentence(Count, Words, Sen),
        add_last(words_length(Count)),
        handle_surname(Sen),
        lexical1(Sen),
        end_work_limit(),
        clear(Section::vekwork),
        commit,
    };
    // Only where the keys' reading reached its bound: what it recorded goes, the characters are
    // cut into the longest words that a dictionary holds, and each such word, each character
    // left and each ASCII token is read by itself, an item by itself: no rule joins it with its
    // neighbours, finds names or pairs attributes, so that the work grows with the keys alone
    // and nothing of the reading that reached the bound is done again. 他們明天有九五九五
    // gives 他們 "they", 明天 "tomorrow", 有, 九, 五, 九, 五.
    rules.rule("each key a word by itself") = {
        take_mark(Mark),
        pass_ended(static_cast<int>(lexical_pass)),
        clear(Section::vekwork),
        clear(Section::dicdba),
        prepared(Text, Prepared),
        bounded_reading(Mark, simplest_keys_pass, Prepared),
        add_last(save_words(nil)),
        assert_tm(Mode),
        simplest_keys(Prepared, Keys),
        held_words(Keys, HeldWords),
        words_key_by_key(HeldWords, Words),
        items_of_words(Count, Words, Sen),
        add_last(words_length(Count)),
        end_work_limit(),
        clear(Section::vekwork),
        commit,
    };
    // Where even that reading reached its bound, the line is too long to be read whole: it ends
    // with error 1001, as a line that fills working memory ends, and the host translates it in
    // pieces.
    rules.rule("past the bound of every reading") = {
        pass_ended(static_cast<int>(simplest_keys_pass)),
        clear(Section::vekwork),
        end_past_work_bound(),
        fail,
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
    define_days_and_parts_of_day();
}

}  // namespace talmo::lexical
