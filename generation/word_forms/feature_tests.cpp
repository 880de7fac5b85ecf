// The dictionary feature test, the head words of a structure, and the small word, text and list
// relations of the word-form layer.
#include "generation/vocabulary.h"
#include "generation/word_forms/word_forms.h"

namespace talmo::generation::bCET3 {
namespace {

using bCET0::append;
using bCET0::member;

// Tells whether Word carries the feature letter Code in the dictionary class named by Class, or is
// simply one of Words. Rules are tried in order, and each commits only after its test succeeds, so
// a miss falls through to the next rule and a hit gives one answer. A Class that no rule names can
// succeed only through Words.
void add_feature_test() {
    Rules<replaced_by_dic_0> rules;
    rules.stand_in(StandIn::replaces, "engine/machine/per_word_tests.cpp");
    auto [Class, Word, Code, Words] = rules.arguments();
    TextVar Letters, F1;

    // Comes before any dictionary lookup and ignores Class. Callers that want the letter test
    // alone pass nil, which has no members, so this rule fails and the dictionary rules decide.
    rules.rule("one of the words") = {member(Word, Words), commit};
    struct Reading {
        const char* name;
        const char* word_class;
        const Fact<Text, Text>& letters;
    };
    const Reading readings[] = {
        {"conjunction letters", "conjunction", conj_property0},
        {"adjective letters", "adjective", adj_property0},
        {"transitive letters", "verbvt", vt_property0},
        {"intransitive letters", "verbvi", vi_property0},
    };
    // Code is compared with single bytes of Letters, so the position found is of no interest and
    // is dropped.
    for (const Reading& reading : readings) {
        rules.rule(reading.name) = {
            Class == reading.word_class,
            reading.letters(Word, Letters),
            find_byte(Letters, Code, _),
            commit,
        };
    }
    // A verb: its transitive entry, the marks of each transitive meaning, its intransitive entry.
    rules.rule("verb: transitive letters") = {
        Class == "verb",
        vt_property0(Word, Letters),
        find_byte(Letters, Code, _),
        commit,
    };
    // One verb can have several vt_property entries. When Code is missing from the F1 of one
    // entry, the search backtracks to the next, so a mark on any single meaning is enough.
    rules.rule("verb: marks of a transitive meaning") = {
        Class == "verb",
        vt_property(Word, _, F1, _, _, _, _),
        find_byte(F1, Code, _),
        commit,
    };
    // Reached only when both transitive sources lack Code. "verb" thus accepts a letter from
    // either kind of entry, while "verbvt" and "verbvi" each consult one.
    rules.rule("verb: intransitive letters") = {
        Class == "verb",
        vi_property0(Word, Letters),
        find_byte(Letters, Code, _),
        commit,
    };
    const Reading more_readings[] = {
        {"adverb letters", "adverb", adv_property0},
        {"noun letters", "noun", noun_property0},
        {"preposition letters", "preposition", prep_property0},
        {"void letters", "void", void_property0},
    };
    for (const Reading& reading : more_readings) {
        rules.rule(reading.name) = {
            Class == reading.word_class,
            reading.letters(Word, Letters),
            find_byte(Letters, Code, _),
            commit,
        };
    }
}

// Finds the word that heads a verb structure by descending to its verbs(...) group and reading the
// head recorded there. A structure of another shape yields the empty text rather than failure, so
// callers must test for "".
void add_head_verb() {
    Rules<get_verb_0> rules;
    rules.stand_in(StandIn::replaces, "generation/word_forms/feature_tests.native.cpp");
    auto [Tree, Verb] = rules.arguments();
    SyntVar First, Group, Verbs;
    TextVar Head;

    // The commit stands before the recursion: the first phrase decides for the whole group, and
    // later phrases are not tried even when it yields "".
    rules.rule("first phrase of a group") = {
        Tree == vp2s(cons<SyntList>(First, _), _), commit, get_verb_0(First, Verb)};
    // Group goes through get_verb_0 again instead of get_last_verb, so it may be a bare verb group
    // or a whole phrase.
    rules.rule("passive phrase") = {
        Tree == phrase(passive_voice(_, _, Group, _), _), get_verb_0(Group, Verb), commit};
    // This rule and the four after it differ only in the phrase shape; in each, the verb group is
    // the second part.
    rules.rule("intransitive phrase") = {
        Tree == phrase(vp0(_, Verbs, _), _), get_last_verb(Verbs, Verb), commit};
    rules.rule("transitive phrase") = {
        Tree == phrase(vp1(_, Verbs, _, _), _), get_last_verb(Verbs, Verb), commit};
    rules.rule("two-object phrase") = {
        Tree == phrase(vp2(_, Verbs, _, _, _), _), get_last_verb(Verbs, Verb), commit};
    rules.rule("causative phrase") = {
        Tree == phrase(vp_oc(_, Verbs, _, _), _), get_last_verb(Verbs, Verb), commit};
    rules.rule("copular phrase") = {
        Tree == phrase(vp_pd(_, Verbs, _, _), _), get_last_verb(Verbs, Verb), commit};
    rules.rule("verb group") = {Tree == verbs(_, Head), Verb == Head, commit};
    // Has no condition of its own. It relies on the commits above to keep "" from turning up as a
    // second answer for a structure that has a head.
    rules.rule("no head verb") = {Verb == ""};
}

// Picks the noun that stands for a noun structure, with "`" added when a subject counts as plural.
// Narrow rules must stay ahead of broad ones, because the first match commits. In the first rule,
// a count of 1 fails Number > 1 and falls through to the first noun phrase, which returns N
// without the mark.
void add_head_noun() {
    Rules<get_noun_0> rules;
    auto [Role, Tree, Noun] = rules.arguments();
    TextVar N, Count, HA, HB;
    IntVar Number;
    SyntVar A, B, Last;
    SyntListVar Items, Front;

    // 其中3 of which: three of them, a plural subject.
    rules.rule("a count of which") = {
        Role == "subject",
        Tree == np2s({headed_by(N)}, _),
        cut_suffix_chars(N, "of which", Count),
        text_int(Count, Number),
        Number > 1,
        commit,
        format_text(Noun, "%s`", {N}),
    };
    // Must precede the rule for two or more noun phrases, which would also match A, comma, B and
    // mark the subject plural. Two names for one thing keep the first head, unmarked.
    rules.rule("apposition after a comma") = {
        Role == "subject",
        Tree == np2s({A, comma(","), B}, _),
        get_noun_0("subject", A, HA),
        get_noun_0("subject", B, HB),
        is_appositive_0(HA, HB),
        commit,
        Noun == HA,
    };
    // 主席 毛澤東: the titles before a person are no second subject.
    rules.rule("a person after titles") = {
        Role == "subject",
        Tree == np2s(Items, _),
        append(Front, Last, nil, Items),
        Last == headed_by(N),
        replaced_by_dic_0("noun", N, 'u', nil),
        replaced_by_dic_0("noun", N, 'n', nil),
        !replaced_by_dic_0("noun", N, 'o', nil),
        all_title(Front),
        commit,
        Noun == N,
    };
    // Applies in every role. The list inside the quotes must hold exactly one noun phrase; without
    // this rule such a tree would reach the last rule and give "".
    rules.rule("a quoted noun phrase") = {
        Tree == np2s({phrase(phrase_list({comma("\""), np2s({headed_by(N)}, _), comma("\"")}), _)}, _),
        commit,
        Noun == N,
    };
    // 《 我們 的 時代 》 叫 我們 努力: a title is the name of one work, whatever its words, so its
    // verb agrees with the mark that opens it, which the title records as singular: "< our era >
    // calls us to work hard".
    rules.rule("a title") = {
        Role == "subject",
        Tree == np2s({phrase(phrase_list(cons<SyntList>(noun(N), _)), _)}, _),
        text_join("<", _, N),
        commit,
        Noun == "<",
    };
    // The verb agrees with the noun nearest to it: A or B gives B, unmarked. With another
    // conjunction last_or_n_phrase fails, and the next rule gives A with "`".
    rules.rule("the last of nouns joined by or") = {
        Role == "subject",
        Tree == np2s(Items, _),
        last_or_n_phrase(Items, Last),
        Last == headed_by(N),
        commit,
        Noun == N,
    };
    // Looks only at the first item's noun and at the presence of a second item of whatever kind.
    // Singular readings of longer lists therefore have to be caught above.
    rules.rule("two or more noun phrases") = {
        Role == "subject",
        Tree == np2s(list<SyntList>({headed_by(N), _}, _), _),
        commit,
        format_text(Noun, "%s`", {N}),
    };
    // The bracketed part adds no second subject, so the noun before it is returned without "`".
    rules.rule("an addition in brackets") = {
        Role == "subject",
        Tree == np2s({phrase_list({headed_by(N), noun("("), _, noun(")")})}, _),
        commit,
        Noun == N,
    };
    // The same four items when the phrase list is itself the tree, with no np2s around it.
    rules.rule("a phrase list with an addition in brackets") = {
        Role == "subject",
        Tree == phrase_list(items({headed_by(N), noun("("), _, noun(")")})),
        commit,
        Noun == N,
    };
    // Needs at least three items in all: the phrase list that opens the group and two more.
    rules.rule("a phrase list and two more items") = {
        Role == "subject",
        Tree == np2s(list<SyntList>({phrase_list(cons<SyntList>(headed_by(N), _)), _, _}, _), _),
        commit,
        format_text(Noun, "%s`", {N}),
    };
    // This rule and the next two return the name of a structure, not a word of the sentence, so
    // callers can tell these cases from real nouns.
    rules.rule("an infinitive") = {
        Tree == np2s(cons<SyntList>(infinitive(_, _), _), _), commit, Noun == "infinitive"};
    // A participle phrase standing alone as subject is excluded here and ends at the last rule
    // with "".
    rules.rule("a participle phrase") = {
        Role != "subject",
        Tree == np2s(cons<SyntList>(participle_np(_, _), _), _),
        commit,
        Noun == "participle_np",
    };
    rules.rule("a clause") = {
        Tree == np2s(cons<SyntList>(phrase(sub_clause(_, _, _, _, _), _), _), _),
        commit,
        Noun == "sub_clause",
    };
    // In roles other than subject the first noun is taken however many items follow, with no
    // plural mark. A subject gets here only when it has a single item.
    rules.rule("the first noun phrase") = {
        Tree == np2s(cons<SyntList>(headed_by(N), _), _), commit, Noun == N};
    // Serves calls on one element instead of a group, such as those the apposition rule makes for
    // A and B.
    rules.rule("a noun phrase") = {Tree == headed_by(N), commit, Noun == N};
    rules.rule("a bare noun phrase") = {Tree == noun_phrase(_, noun(N)), commit, Noun == N};
    rules.rule("no head noun") = {Noun == ""};
}

void add_structure_accessors() {
    {
        Rules<meetattr> rules;
        rules.stand_in(StandIn::replaces, "generation/word_forms/feature_tests.native.cpp");
        auto [Letters, Features] = rules.arguments();
        CharVar Letter;
        TextVar Rest;
        rules.rule("the first letter is shared") = {
            first_byte(Letters, Letter, _), find_byte(Features, Letter, _), commit};
        // Drops the letter that was not found and tries the next. Both rules need a first byte, so
        // running out of Letters ends in failure.
        rules.rule("a later letter") = {first_byte(Letters, _, Rest), meetattr(Rest, Features)};
    }
    {
        Rules<last_or_n_phrase> rules;
        rules.stand_in(StandIn::replaces, "generation/word_forms/feature_tests.native.cpp");
        auto [Items, Last] = rules.arguments();
        TextVar C;
        SyntListVar Rest;
        // Matches only when exactly two items remain, so the conjunction must be next to last. For
        // [A, or, B] the rule below drops A, and this one then gives B; [A, or, B, C] has no
        // answer.
        rules.rule("or and the last item") = {
            Items == items({conjunction(C), Last}), is_conj(C, "or"), commit};
        rules.rule("further on") = {Items == cons(_, Rest), last_or_n_phrase(Rest, Last)};
    }
    {
        Rules<get_last_verb> rules;
        auto [Verbs, Verb] = rules.arguments();
        // Reads the head word stored as the second part of the group; the items themselves are not
        // searched.
        rules.rule("the head of a verb group") = {Verbs == verbs(_, Verb)};
    }
}

void add_text_utilities() {
    {
        Rules<get_subject_object> rules;
        rules.stand_in(StandIn::replaces, "generation/word_forms/feature_tests.native.cpp");
        auto [Text, Subject, Object] = rules.arguments();
        IntVar At, Before;
        // By whole characters: the second byte of 英 or 回 is no "^".
        rules.rule("split at the first ^") = {
            find_byte_chars(Text, '^', At),
            commit,
            Before == At - 1,
            first_bytes(Before, Text, Subject, _),
            first_bytes(At, Text, _, Object),
        };
        rules.rule("the subject alone") = {Subject == Text, Object == ""};
    }
    {
        Rules<change_t1> rules;
        auto [Form, NewForm] = rules.arguments();
        rules.rule("a relative clause's verb") = {Form == "adj_clause", commit, NewForm == ""};
        rules.rule("any other form") = {NewForm == Form};
    }
    {
        Rules<rid_of_blank> rules;
        rules.stand_in(StandIn::replaces, "generation/word_forms/feature_tests.native.cpp");
        auto [Text, Result] = rules.arguments();
        TextVar Rest;
        // Removes one blank per step until another byte leads; blanks inside or at the end stay.
        rules.rule("a leading blank") = {first_byte(Text, ' ', Rest), commit, rid_of_blank(Rest, Result)};
        rules.rule("no leading blank") = {Result == Text};
    }
    {
        Rules<frontoneword> rules;
        auto [Text, Word, Rest] = rules.arguments();
        TextVar First, After;
        // There is no second rule, so a text without a first token gives no answer.
        rules.rule("the first token and its hyphenated parts") = {
            first_token(Text, First, After),
            commit,
            frontonewordrest(After, First, Word, Rest),
        };
    }
    {
        // Word gathers the parts found so far. With Word "fine" and Rest "-tune it", Grown becomes
        // "fine-tune" and the search goes on after "tune", so a word with several hyphens is
        // joined part by part.
        Rules<frontonewordrest> rules;
        auto [Rest, Word, FullWord, FullRest] = rules.arguments();
        TextVar AfterHyphen, Part, After, Grown;
        // fine-tune: one word.
        rules.rule("a hyphen and a further part") = {
            text_join("-", AfterHyphen, Rest),
            first_token(AfterHyphen, Part, After),
            format_text(Grown, "%s-%s", {Word, Part}),
            commit,
            frontonewordrest(After, Grown, FullWord, FullRest),
        };
        // Also takes a hyphen with no token after it, which then stays in FullRest.
        rules.rule("the word is whole") = {FullWord == Word, FullRest == Rest};
    }
}

void add_list_tests() {
    {
        Rules<all_title> rules;
        auto [Items] = rules.arguments();
        TextVar W;
        SyntListVar Rest;
        rules.rule("no items") = {Items == nil};
        // The commit comes before the letter test on purpose: a noun phrase without the letter 'o'
        // makes the whole test fail instead of being skipped by the rule below.
        rules.rule("a noun phrase with a title") = {
            Items == cons(phrase(noun_phrase(_, noun(W)), _), Rest),
            commit,
            replaced_by_dic_0("noun", W, 'o', nil),
            all_title(Rest),
        };
        // Items of other shapes are passed over, so a list with no noun phrases, like an empty
        // one, counts as all titles.
        rules.rule("another item") = {Items == cons(_, Rest), all_title(Rest)};
    }
    {
        // Takes no arguments: the answer depends only on whether is_noun or is_verb holds for one
        // of the listed words, not on a structure handed in.
        Rules<see_situation> rules;
        TextVar W;
        // 送 someone 到機場: to see him off.
        rules.rule("a place of parting") = {
            bCET0::member1(W, {"門口", "機場", "車站", "火車站", "家"}),
            is_noun(W, _),
            commit,
        };
        rules.rule("going home") = {bCET0::member1(W, {"回去", "回家"}), is_verb(W, _), commit};
    }
}

}  // namespace

// Each relation gets its rules inside one of these functions, so the rule order that the commits
// depend on is settled there and not by the order of these calls.
void define_feature_tests() {
    add_feature_test();
    add_head_verb();
    add_head_noun();
    add_structure_accessors();
    add_text_utilities();
    add_list_tests();
}

}  // namespace talmo::generation::bCET3
