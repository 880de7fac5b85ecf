// The corpus interpreter: a corpus pattern matched at the head of the words, one slot per
// pattern item, and the English template filled from the slots.
#include "parser/clauses/support.h"
#include "parser/driver/driver.h"
#include "parser/sentences/sentences.h"

namespace talmo::parser::bCEP0 {
namespace {

using Recogniser = Relation<Out<Text>, In<Senlist>, Out<Senlist>>;

// 書 as the item noun("書"): that very word, found by its dictionary fact alone; no recogniser
// runs. The slot is the item itself.
void this_word(Rules<get_interpreter_0> rules, const char* name, Functor<Synt, Text> item,
               const Fact<Text, Text>& reading) {
    auto [Words, Rest, Pattern, Slots] = rules.arguments();
    TextVar Word;
    SenlistVar After;
    SyntListVar More, Filled;
    // Word is already known from the item when handle_word_0 runs, so an ambiguous stretch is
    // searched for a reading that starts with it. The commit then fixes that reading: if the rest
    // of the pattern fails, no other segmentation is tried.
    rules.rule(name) = {
        Pattern == cons(item(Word), More),
        handle_word_0(Word, Words, After),
        reading(Word, _),
        commit,
        get_interpreter_0(After, Rest, More, Filled),
        Slots == cons(item(Word), Filled),
    };
}

// The item mark("noun"): any one word with the dictionary fact of the class.
void marked_word(Rules<get_interpreter_0> rules, const char* name, const char* word_class,
                 Functor<Synt, Text> item, const Fact<Text, Text>& reading) {
    auto [Words, Rest, Pattern, Slots] = rules.arguments();
    TextVar Word;
    SenlistVar After;
    SyntListVar More, Filled;
    // Here Word is unknown until handle_word_0 supplies it, so that goal must stand before the
    // dictionary test. A word without the fact sends the search back for the next reading; the
    // first word that has it is kept by the commit, even if a later item then fails.
    rules.rule(name) = {
        Pattern == cons(mark(word_class), More),
        handle_word_0(Word, Words, After),
        reading(Word, _),
        commit,
        get_interpreter_0(After, Rest, More, Filled),
        Slots == cons(item(Word), Filled),
    };
}

// The item constraint1_word("noun", Allowed): a word that the class's recogniser reads, one of
// those allowed.
void one_of_these(Rules<get_interpreter_0> rules, const char* name, const char* word_class,
                  const Recogniser& recogniser, Functor<Synt, Text> item) {
    auto [Words, Rest, Pattern, Slots] = rules.arguments();
    TextVar Word;
    StrlistVar Allowed;
    SenlistVar After;
    SyntListVar More, Filled;
    // The list test stands before the commit, so a reading outside Allowed only leads on to the
    // recogniser's next one. Were the commit moved above in_list, the first reading alone would
    // decide.
    rules.rule(name) = {
        Pattern == cons(constraint1_word(word_class, Allowed), More),
        recogniser(Word, Words, After),
        in_list(Word, Allowed),
        commit,
        get_interpreter_0(After, Rest, More, Filled),
        Slots == cons(item(Word), Filled),
    };
}

// The items mark("vps"), comma(","), verb(W): the verb phrases run up to the comma before that
// very word, which has the class's dictionary fact.
void phrases_up_to_comma_and(Rules<get_interpreter_0> rules, const char* name, Functor<Synt, Text> item,
                             const Fact<Text, Text>& reading) {
    auto [Words, Rest, Pattern, Slots] = rules.arguments();
    TextVar Word, Joined;
    SenlistVar Before, After;
    SyntVar VPs;
    SyntListVar More, Filled;
    // With the item verb("是") the joined key is ",是", so a comma elsewhere in the words does not
    // end the phrases. The empty rest asked of ph_vps_0 makes it use up everything before that
    // comma. The first commit already shuts out the later rules for "vps": once the word has its
    // fact, a failed split or reading fails the item. Three pattern items are taken, so three
    // slots are put back.
    rules.rule(name) = {
        Pattern == cons(mark("vps"), list({comma(","), item(Word)}, More)),
        reading(Word, _),
        commit,
        text_join(",", Word, Joined),
        searchkey1_0(Words, Joined, Before, After),
        once({ph_vps_0(VPs, _, "", "predicator", Before, nil)}),
        commit,
        get_interpreter_0(After, Rest, More, Filled),
        Slots == list({VPs, comma(","), item(Word)}, Filled),
    };
}

// Each rule takes its item off the pattern, matches the head of the words and calls
// get_interpreter_0 on what is left; Slots is put together from the results, in pattern order.
void add_words_and_keys(Rules<get_interpreter_0> rules) {
    auto [Words, Rest, Pattern, Slots] = rules.arguments();
    TextVar Word, English, Noun, Head;
    CharVar Letter;
    StrlistVar Allowed;
    SenlistVar After;
    SyntVar NPs;
    SyntListVar More, Filled;

    // Nothing asks for the words to be used up: a pattern may end early, and the unmatched words
    // go back to the caller through Rest.
    rules.rule("end of the pattern") = {
        Pattern == nil,
        Slots == nil,
        Rest == Words,
    };
    rules.rule("comma") = {
        Pattern == cons(comma(","), More),
        Words == cons(single(","), After),
        get_interpreter_0(After, Rest, More, Filled),
        Slots == cons(comma(","), Filled),
    };
    // Only the first noun reading is tested, because once stands around noun_0 alone. If that noun
    // is in Allowed the item fails, even where another reading would give a noun outside the list.
    rules.rule("any noun but these") = {
        Pattern == cons(constraint0_word("noun", Allowed), More),
        once({noun_0(Noun, Words, After)}),
        !in_list(Noun, Allowed),
        commit,
        get_interpreter_0(After, Rest, More, Filled),
        Slots == cons(noun(Noun), Filled),
    };
    this_word(rules, "this noun", noun, is_noun);
    this_word(rules, "this verb", verb, is_verb);
    this_word(rules, "this adjective", adjective, is_adjective);
    this_word(rules, "this adverb", adverb, is_adverb);
    // The slot holds the key's English, not its word: key("在", "at") leaves eng("at"), which a
    // template can then use by number like any other slot. Only a plain word matches; an ambiguous
    // item is not opened to look for the key.
    rules.rule("key word") = {
        Pattern == cons(key(Word, English), More),
        Words == cons(single(Word), After),
        get_interpreter_0(After, Rest, More, Filled),
        Slots == cons(eng(English), Filled),
    };
    // The letter is tested outside the once, so it is the head of the first reading that must fit;
    // a second reading is not asked for.
    rules.rule("noun phrases of a noun letter") = {
        Pattern == cons(constraint_nps("nps", Letter), More),
        once({simple_nps_0(NPs, Head, "subject", Words, After)}),
        replaced_by_dic_0("noun", Head, Letter, nil),
        commit,
        get_interpreter_0(After, Rest, More, Filled),
        Slots == cons(NPs, Filled),
    };
}

// Several rules here take the same item and are tried in the order written, so the bounded reading
// of a noun phrase comes before the open one.
void add_phrases(Rules<get_interpreter_0> rules) {
    auto [Words, Rest, Pattern, Slots] = rules.arguments();
    TextVar Key, Head, Verb;
    CharVar Letter;
    StrlistVar Allowed;
    SenlistVar Before, From, After;
    SyntVar NP, NPs, VP;
    SyntListVar More, Filled;

    // 汽車 在 工廠 的 什麼地方: the noun phrase runs up to the key that follows it.
    rules.rule("noun phrase of a letter up to a key") = {
        Pattern == cons(constraint_nps("np", Letter), More),
        More == cons(key(Key, _), _),
        searchkeystr_0(Words, Key, Before, From),
        once({simple_np_0(NP, Head, "subject", Before, nil)}),
        replaced_by_dic_0("noun", Head, Letter, nil),
        get_interpreter_0(From, Rest, More, Filled),
        Slots == cons(NP, Filled),
    };
    // Also reached when the rule above finds no key or no reading, since that one does not commit.
    // The letter test is inside the once here, so readings are tried until a head fits, and only
    // then is the phrase fixed.
    rules.rule("noun phrase of a letter") = {
        Pattern == cons(constraint_nps("np", Letter), More),
        once({
            simple_np_0(NP, Head, "subject", Words, After),
            replaced_by_dic_0("noun", Head, Letter, nil),
        }),
        get_interpreter_0(After, Rest, More, Filled),
        Slots == cons(NP, Filled),
    };
    rules.rule("noun phrases headed by one of these") = {
        Pattern == cons(constraint1_nps("nps", Allowed), More),
        once({simple_nps_0(NPs, Head, "subject", Words, After)}),
        in_list(Head, Allowed),
        commit,
        get_interpreter_0(After, Rest, More, Filled),
        Slots == cons(NPs, Filled),
    };
    rules.rule("noun phrase headed by one of these") = {
        Pattern == cons(constraint1_word("np", Allowed), More),
        once({simple_nps_0(NPs, Head, "subject", Words, After)}),
        in_list(Head, Allowed),
        commit,
        get_interpreter_0(After, Rest, More, Filled),
        Slots == cons(NPs, Filled),
    };
    // The verb test is outside the once: if the first reading's verb is not in Allowed, the item
    // fails without a second reading.
    rules.rule("verb phrase on one of these verbs") = {
        Pattern == cons(constraint1_word("vp", Allowed), More),
        once({ph_vp_0(VP, Verb, "", "predicator", Words, After)}),
        in_list(Verb, Allowed),
        get_interpreter_0(After, Rest, More, Filled),
        Slots == cons(VP, Filled),
    };
    one_of_these(rules, "one of these adverbs", "adverb", adverb_0, adverb);
    one_of_these(rules, "one of these adjectives", "adjective", adjective_0, adjective);
    one_of_these(rules, "one of these conjunctions", "conjunction", conjunction_0, conjunction);
    // The shape test is inside the once and the verb test outside it. Readings of another shape
    // are passed over until a vp1 phrase comes, but only that first vp1 phrase has its verb
    // checked.
    rules.rule("vp1 verb phrase on one of these verbs") = {
        Pattern == cons(constraint1_word("vp1", Allowed), More),
        once({
            ph_vp_0(VP, Verb, "", "predicator", Words, After),
            VP == phrase(vp1(_, _, _, _), _),
        }),
        in_list(Verb, Allowed),
        get_interpreter_0(After, Rest, More, Filled),
        Slots == cons(VP, Filled),
    };
    one_of_these(rules, "one of these nouns", "noun", noun_0, noun);
    one_of_these(rules, "one of these verbs", "verb", verb_0, verb);
    // The first reading also settles the length. If it takes a word that the next item needs, the
    // pattern fails here instead of trying a shorter phrase.
    rules.rule("noun phrases") = {
        Pattern == cons(mark("nps"), More),
        once({simple_nps_0(NPs, _, "subject", Words, After)}),
        get_interpreter_0(After, Rest, More, Filled),
        Slots == cons(NPs, Filled),
    };
    rules.rule("noun phrase") = {
        Pattern == cons(mark("np"), More),
        once({simple_np_0(NP, _, "subject", Words, After)}),
        get_interpreter_0(After, Rest, More, Filled),
        Slots == cons(NP, Filled),
    };
}

// The rules for "vp" go from the narrowest to the widest: up to 的, up to whatever key comes next,
// then with an open end.
void add_verb_phrases(Rules<get_interpreter_0> rules) {
    auto [Words, Rest, Pattern, Slots] = rules.arguments();
    TextVar Key, English;
    SenlistVar Before, From, After;
    SyntVar VP, VPs, Adverbial;
    SyntListVar More, Tail, Filled;

    // 把 書 放 在 桌上 的: the verb phrase runs up to 的, which stays a key item in the slots.
    rules.rule("verb phrase up to 的") = {
        Pattern == cons(mark("vp"), More),
        More == cons(key("的", English), Tail),
        aux_verb_ba(Words),
        searchkeystr1_0(Words, "的", Before, After),
        once({ph_vp_0(VP, _, "", "predicator", Before, nil)}),
        get_interpreter_0(After, Rest, Tail, Filled),
        Slots == list({VP, key("的", English)}, Filled),
    };
    // From still begins with the key and More with its item, so the recursive call matches the key
    // and makes its slot. The commit comes after that call: a split whose rest fails can still
    // give way to another or to the rule below. A 的 item that the rule above could not place is
    // tried here too, and its slot is then eng, not key.
    rules.rule("verb phrase up to a key") = {
        Pattern == cons(mark("vp"), More),
        More == cons(key(Key, _), _),
        aux_verb_ba(Words),
        searchkeystr_0(Words, Key, Before, From),
        once({ph_vp_0(VP, _, "", "predicator", Before, nil)}),
        get_interpreter_0(From, Rest, More, Filled),
        commit,
        Slots == cons(VP, Filled),
    };
    rules.rule("verb phrase") = {
        Pattern == cons(mark("vp"), More),
        aux_verb_ba(Words),
        once({ph_vp_0(VP, _, "", "predicator", Words, After)}),
        get_interpreter_0(After, Rest, More, Filled),
        Slots == cons(VP, Filled),
    };
    phrases_up_to_comma_and(rules, "verb phrases up to , and a verb", verb, is_verb);
    // Words that begin with 把 are read without the aux_verb_ba test that the general rule below
    // makes.
    rules.rule("verb phrases with 把") = {
        Pattern == cons(mark("vps"), More),
        Words == cons(single("把"), _),
        once({ph_vps_0(VPs, _, "", "predicator", Words, After)}),
        get_interpreter_0(After, Rest, More, Filled),
        Slots == cons(VPs, Filled),
    };
    // Stands after the 把 rule, so words beginning with 把 are tried there first. Its commit then
    // keeps the general rule below from being tried.
    phrases_up_to_comma_and(rules, "verb phrases up to , and an adverb", adverb, is_adverb);
    rules.rule("verb phrases") = {
        Pattern == cons(mark("vps"), More),
        aux_verb_ba(Words),
        once({ph_vps_0(VPs, _, "", "predicator", Words, After)}),
        get_interpreter_0(After, Rest, More, Filled),
        Slots == cons(VPs, Filled),
    };
    // The slot is a one-item advs list around the phrase, not the bare phrase.
    rules.rule("adverbial phrase") = {
        Pattern == cons(mark("adv_phrase"), More),
        once({ph_adv_phrase_0(Adverbial, Words, After)}),
        get_interpreter_0(After, Rest, More, Filled),
        Slots == cons(advs({Adverbial}), Filled),
    };
}

void add_word_marks(Rules<get_interpreter_0> rules) {
    auto [Words, Rest, Pattern, Slots] = rules.arguments();
    TextVar Head;
    StrlistVar Allowed;
    SenlistVar After;
    SyntVar Verbs;
    SyntListVar More, Filled;

    marked_word(rules, "a verb", "verb", verb, is_verb);
    // The commit right after get_verbs0_0 keeps its first group, whatever the later items do.
    rules.rule("a verb group") = {
        Pattern == cons(mark("verbs"), More),
        get_verbs0_0(Verbs, _, Words, After),
        commit,
        get_interpreter_0(After, Rest, More, Filled),
        Slots == cons(Verbs, Filled),
    };
    marked_word(rules, "a noun", "noun", noun, is_noun);
    marked_word(rules, "an adjective", "adjective", adjective, is_adjective);
    marked_word(rules, "an adverb", "adverb", adverb, is_adverb);
    // Unlike the unrestricted group above, groups are tried until one has an allowed head, because
    // in_list comes before the commit.
    rules.rule("a verb group on one of these verbs") = {
        Pattern == cons(constraint_verbs("verbs", Allowed), More),
        get_verbs0_0(Verbs, Head, Words, After),
        in_list(Head, Allowed),
        commit,
        get_interpreter_0(After, Rest, More, Filled),
        Slots == cons(Verbs, Filled),
    };
    this_word(rules, "this conjunction", conjunction, is_conj);
    this_word(rules, "this preposition", preposition, is_preposition);
    this_word(rules, "this auxiliary", auxiliary, is_auxiliary);
}

// The template is walked with Slots passed on whole at each step. Numbers count pattern items,
// commas and keys included, so a rule that left out a slot would shift every later number. A
// template item that is neither eng nor number, or a number without a slot, fails the filling.
void add_filling() {
    Rules<match_corpus_0> rules;
    auto [Slots, Template, Items] = rules.arguments();
    TextVar English;
    IntVar N;
    SyntVar Slot;
    SyntListVar More, Filled;

    rules.rule("nothing left") = {Template == nil, Items == nil};
    rules.rule("English") = {
        Template == cons(eng(English), More),
        match_corpus_0(Slots, More, Filled),
        Items == cons(eng(English), Filled),
    };
    // A slot may be used several times or not at all.
    rules.rule("slot N") = {
        Template == cons(number(N), More),
        nth(N, Slots, Slot),
        match_corpus_0(Slots, More, Filled),
        Items == cons(Slot, Filled),
    };
}

}  // namespace

void define_corpus() {
    Rules<get_interpreter_0> rules;
    rules.stand_in(StandIn::answers_first, "parser/driver/corpus_interpreter.native.cpp");
    // No kind of first item is handled in two of these four groups, so it is the order of rules
    // inside a group that decides which reading comes first.
    add_words_and_keys(rules);
    add_phrases(rules);
    add_verb_phrases(rules);
    add_word_marks(rules);
    add_filling();
}

}  // namespace talmo::parser::bCEP0
