// The general rule: the next element is one recorded word of up to three words of the list,
// longest first, and becomes one item; a word recorded as open to re-segmentation offers its
// splits into recorded words beside it.
#include "lexical/formation/formation_groups.h"

namespace talmo::lexical {
namespace {

void add_form_word() {
    Rules<form_word> rules;
    rules.stand_in(StandIn::replaces, "lexical/formation/elements.native.cpp");
    auto [Word, Words, Rest, Kind, Parts] = rules.arguments();
    TextVar W1, W2, W3;

    // The first is_word fact gives the kind, whatever later facts of the word say.
    rules.rule("three words") = {
        Words == list({W1, W2, W3}, Rest),
        format_text(Word, "%s%s%s", {W1, W2, W3}),
        is_word(Word, Kind),
        commit,
        Parts == Term<Strlist>{W1, W2, W3},
    };
    rules.rule("two words") = {
        Words == list({W1, W2}, Rest),
        format_text(Word, "%s%s", {W1, W2}),
        is_word(Word, Kind),
        commit,
        Parts == Term<Strlist>{W1, W2},
    };
    rules.rule("one word") = {
        Words == cons(W1, Rest),
        is_word(W1, Kind),
        commit,
        Word == W1,
        Parts == Term<Strlist>{W1},
    };
}

Term<Senlist> alone(const Term<Text>& word) { return {single(word)}; }
Term<Senlist> apart(const Term<Text>& first, const Term<Text>& second) {
    return {single(first), single(second)};
}
Term<Senlist> apart(const Term<Text>& first, const Term<Text>& second, const Term<Text>& third) {
    return {single(first), single(second), single(third)};
}

void add_form_sentence_c() {
    Rules<form_sentence_c> rules;
    rules.stand_in(StandIn::answers_first, "lexical/formation/elements.native.cpp");
    auto [Kind, Word, Parts, Item] = rules.arguments();
    TextVar P1, P2, P3, P12, P23;

    rules.rule("plain word") = {Kind == 0, commit, Item == single(Word)};
    rules.rule("open word of one piece") = {
        Kind == 1, Parts == cons<Strlist>(_, nil), commit, Item == single(Word)};
    rules.rule("two recorded pieces") = {
        Kind == 1,
        Parts == Term<Strlist>{P1, P2},
        is_word(P1, _),
        is_word(P2, _),
        commit,
        Item == multi({alone(Word), apart(P1, P2)}),
    };

    // Three pieces P1 P2 P3 split as P1P2 P3 (A), P1 P2P3 (B) or P1 P2 P3 (C): each split whose
    // pieces are all recorded words is offered, in that order; the richest layouts come first.
    rules.rule("three pieces split three ways") = {
        Kind == 1,
        Parts == Term<Strlist>{P1, P2, P3},
        format_text(P12, "%s%s", {P1, P2}),
        format_text(P23, "%s%s", {P2, P3}),
        is_word(P12, _),
        is_word(P3, _),
        is_word(P23, _),
        is_word(P1, _),
        is_word(P2, _),
        commit,
        Item == multi({alone(Word), apart(P12, P3), apart(P1, P23), apart(P1, P2, P3)}),
    };
    rules.rule("three pieces split after the second or the first") = {
        Kind == 1,
        Parts == Term<Strlist>{P1, P2, P3},
        format_text(P12, "%s%s", {P1, P2}),
        format_text(P23, "%s%s", {P2, P3}),
        is_word(P12, _),
        is_word(P3, _),
        is_word(P23, _),
        is_word(P1, _),
        commit,
        Item == multi({alone(Word), apart(P12, P3), apart(P1, P23)}),
    };
    rules.rule("three pieces split after the second or apart") = {
        Kind == 1,
        Parts == Term<Strlist>{P1, P2, P3},
        format_text(P12, "%s%s", {P1, P2}),
        is_word(P12, _),
        is_word(P1, _),
        is_word(P2, _),
        is_word(P3, _),
        commit,
        Item == multi({alone(Word), apart(P12, P3), apart(P1, P2, P3)}),
    };
    rules.rule("three pieces split after the first or apart") = {
        Kind == 1,
        Parts == Term<Strlist>{P1, P2, P3},
        format_text(P23, "%s%s", {P2, P3}),
        is_word(P23, _),
        is_word(P1, _),
        is_word(P2, _),
        is_word(P3, _),
        commit,
        Item == multi({alone(Word), apart(P1, P23), apart(P1, P2, P3)}),
    };
    rules.rule("three pieces split after the second") = {
        Kind == 1,
        Parts == Term<Strlist>{P1, P2, P3},
        format_text(P12, "%s%s", {P1, P2}),
        is_word(P12, _),
        is_word(P3, _),
        commit,
        Item == multi({alone(Word), apart(P12, P3)}),
    };
    rules.rule("three pieces split after the first") = {
        Kind == 1,
        Parts == Term<Strlist>{P1, P2, P3},
        format_text(P23, "%s%s", {P2, P3}),
        is_word(P23, _),
        is_word(P1, _),
        commit,
        Item == multi({alone(Word), apart(P1, P23)}),
    };
    rules.rule("three pieces apart") = {
        Kind == 1,
        Parts == Term<Strlist>{P1, P2, P3},
        is_word(P1, _),
        is_word(P2, _),
        is_word(P3, _),
        commit,
        Item == multi({alone(Word), apart(P1, P2, P3)}),
    };
    rules.rule("open word without a split") = {Kind == 1, commit, Item == single(Word)};
}

void add_special_word_joins() {
    Rules<get_special_word> rules;
    auto [Word, Joined, Words, Rest] = rules.arguments();
    TextVar Next, Longer;
    StrlistVar After;

    rules.rule("no words left") = {Words == nil, Joined == Word, Rest == nil};
    rules.rule("next word is another word") = {
        Words == cons(Next, _),
        !is_noun(Next, Next),
        commit,
        Joined == Word,
        Rest == Words,
    };
    // Every join on the way is recorded as a word of its own.
    rules.rule("next word is its own English too") = {
        Words == cons(Next, After),
        is_noun(Next, Next),
        format_text(Longer, "%s %s", {Word, Next}),
        add_last_new(is_noun(Longer, Longer)),
        add_last_new(noun_property0(Longer, "nl")),
        add_last_new(noun_property(Longer, Longer, "nl", "", "", "", "", nil)),
        add_last(is_word(Longer, 0)),
        retractother(Word),
        retractother(Next),
        get_special_word(Longer, Joined, After, Rest),
    };
}

void add_items_of_words() {
    Rules<items_of_words> rules;
    auto [N, Words, Sen] = rules.arguments();
    TextVar Word;
    StrlistVar Rest;
    SenlistVar Tail;
    IntVar N1;
    rules.rule("no words left") = {Words == nil, commit, N == 0, Sen == nil};
    rules.rule("a word") = {
        Words == cons(Word, Rest),
        items_of_words(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(single(Word), Tail),
    };
}

void add_form_after_subject() {
    Rules<form_after_subject> rules;
    auto [N, Words, Sen] = rules.arguments();
    TextVar P1, P2, Joined;
    IntVar Kind, N1;
    StrlistVar After;
    SenlistVar Tail;

    // 小明走吧: "Xiao Ming goes", as 王明走吧 and 你走吧 "you go" read; no let's for the one we
    // speak to or of.
    rules.rule("a verb and 吧 that give way") = {
        Words == list({P1, P2}, After),
        P2 == "吧",
        format_text(Joined, "%s%s", {P1, P2}),
        once({is_word(Joined, Kind)}),
        Kind == 1,
        once({is_verb(P1, _)}),
        commit,
        form_sentence(N1, After, Tail),
        N == N1 + 2,
        Sen == list({single(P1), single(P2)}, Tail),
    };
    rules.rule("any other words") = {form_sentence(N, Words, Sen)};
}

void add_form_from_word() {
    Rules<form_from_word> rules;
    auto [N, Word, Rest, Kind, Parts, Sen] = rules.arguments();
    TextVar P1, P2, Joined, English;
    IntVar N1, Kind2;
    StrlistVar After;
    SenVar Item;
    SenlistVar Tail;

    // A word marked to give way gives way to its parts where they read on: 他殺了人 is 他 殺 了 人
    // "he has killed person", not the word 他殺 "homicide", which 這是他殺 and 他殺的問題 keep as
    // an alternative. Offered beside its parts there, the word would be taken by the simpler
    // analyses, which read the first alternative that fits and look no further, and by the full
    // one wherever it fits too (他殺雞給猴看 "homicide chicken"). An adverb (只是, 馬上) stands
    // before what follows as it is.
    rules.rule("a word whose parts read on") = {
        Kind == 1,
        Parts == Term<Strlist>{P1, P2},
        is_word(P1, _),
        is_word(P2, _),
        !is_adverb(Word, _),
        parts_read_on(P2, Rest),
        commit,
        form_sentence(N1, Rest, Tail),
        N == N1 + 2,
        Sen == list({single(P1), single(P2)}, Tail),
    };
    // A word whose English does not name the pronoun it opens on (他殺 "homicide", not 我司 "our
    // company") has that pronoun for the subject of its verb wherever the verb reads on as one:
    // 他殺雞很好 "he kills chicken very well", 《他殺雞》 "< he kills chicken >", 他殺的人很多
    // "there are a lot of people that he kills".
    rules.rule("a word whose pronoun is the subject of its verb") = {
        Kind == 1,
        Parts == Term<Strlist>{P1, P2},
        is_word(P1, _),
        is_word(P2, _),
        !is_adverb(Word, _),
        !names_its_pronoun(Word),
        subject_reads_on(P2, Rest),
        commit,
        form_sentence(N1, Rest, Tail),
        N == N1 + 2,
        Sen == list({single(P1), single(P2)}, Tail),
    };
    // A name that gives way is the name where its parts do not read on: 他信是泰國前總理
    // "Thaksin Shinawatra is ...". Beside 他 信, the noun phrase reads 他 as the owner "his"
    // before it tries the name, so that the name would never be read.
    rules.rule("a name whose parts do not read on") = {
        Kind == 1,
        Parts == Term<Strlist>{_, _},
        has_noun_letter(Word, 'n'),
        commit,
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(single(Word), Tail),
    };
    // A word of a verb and 吧 that gives way (走吧 "let's go", 來吧 "come on") is its parts after
    // a subject, an adverb or a modal, which are said of the verb: 你走吧 "you go", 快走吧 "go
    // quickly", 一起走吧 "go together", 我們應該走吧 "we should go". So it is after a verb that
    // takes a verb, which wants or plans it (我想走吧 "I want to go"), and after an adjective,
    // which the parser reads as a name or a subject with the words before it (小明走吧, 小明快走吧
    // "Xiao Ming goes"). After any other verb it is what is said or done (他說走吧 "he says let's
    // go"), after we a word that says let's is kept for it (我們走吧 "let's go", while 我們來吧 is
    // "let's come"), and where it opens the sentence or a clause (after a comma or 那 "then") it
    // is the word alone.
    rules.rule("a subject, an adverb or a modal before a verb and 吧 that give way") = {
        // Nearly every word is asked this, and few have a 吧 two words on: that is looked at first.
        Rest == list({P1, P2}, After),
        P2 == "吧",
        !all({
            !is_noun(Word, _),
            !is_adverb(Word, _),
            !is_auxiliary(Word, _),
            !is_adjective(Word, _),
            !generation::replaced_by_dic_0("verb", Word, 'j', nil),
        }),
        !all({
            is_verb(Word, _),
            !is_auxiliary(Word, _),
            !is_adverb(Word, _),
            !generation::replaced_by_dic_0("verb", Word, 'j', nil),
        }),
        Word != "那",
        format_text(Joined, "%s%s", {P1, P2}),
        once({is_word(Joined, Kind2)}),
        Kind2 == 1,
        once({is_verb(P1, _)}),
        !all({in_list(Word, {"我們", "咱們"}), is_noun(Joined, English), text_join("let's", _, English)}),
        form_sentence_c(Kind, Word, Parts, Item),
        commit,
        form_sentence(N1, After, Tail),
        N == N1 + 3,
        Sen == cons(Item, list({single(P1), single(P2)}, Tail)),
    };
    rules.rule("a verb and 吧 that give way, alone") = {
        Kind == 1,
        Parts == Term<Strlist>{P1, P2},
        P2 == "吧",
        once({is_verb(P1, _)}),
        commit,
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(single(Word), Tail),
    };
    // A word of an adjective and the particle 嗎 or 吧 that gives way (好嗎, 好吧 "all right") is
    // the tag of what was said before it, but its parts after a word that wants a predicate: an
    // adverb of degree (很, 太), one that stays with the verb (都, 不) or an auxiliary, which no
    // tag follows. There the adjective is the predicate and the particle asks or suggests: 這不是很
    // 好嗎 "isn't this very good", 這很好吧 "this is very good", 一切都好嗎 "is everything all
    // good". Elsewhere it is the word alone: 你過來，好嗎 "you come over, all right".
    rules.rule("a word that wants a predicate before an adjective and a particle that give way") = {
        // Nearly every word is asked this, and few have a 嗎 or 吧 two words on: that is looked at first.
        Rest == list({P1, P2}, After),
        in_list(P2, {"嗎", "吧"}),
        format_text(Joined, "%s%s", {P1, P2}),
        once({is_word(Joined, Kind2)}),
        Kind2 == 1,
        once({is_adjective(P1, _)}),
        wants_a_predicate(Word),
        form_sentence_c(Kind, Word, Parts, Item),
        commit,
        form_sentence(N1, After, Tail),
        N == N1 + 3,
        Sen == cons(Item, list({single(P1), single(P2)}, Tail)),
    };
    rules.rule("an adjective and a particle that give way, alone") = {
        Kind == 1,
        Parts == Term<Strlist>{P1, P2},
        in_list(P2, {"嗎", "吧"}),
        once({is_adjective(P1, _)}),
        commit,
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(single(Word), Tail),
    };
    rules.rule("next recorded word") = {
        form_sentence_c(Kind, Word, Parts, Item),
        commit,
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(Item, Tail),
    };
}

}  // namespace

// The next word is formed once, and the rules above tried on it in turn: form_word gives at most
// one answer, and these are the last rules of form_sentence, so no rule's commit passes over
// another answer or rule.
void add_general_rule(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    TextVar Word;
    IntVar Kind;
    StrlistVar Rest, Parts;
    rules.rule("next word") = {
        form_word(Word, Words, Rest, Kind, Parts),
        form_from_word(N, Word, Rest, Kind, Parts, Sen),
    };
}

void add_parts_read_on() {
    Rules<parts_read_on> rules;
    auto [Piece, Words] = rules.arguments();
    TextVar Next, Noun, Again;
    StrlistVar After;

    // 他殺了人, 他殺過人, 他殺著雞.
    rules.rule("an aspect particle after a verb") = {
        Words == cons(Next, _),
        in_list(Next, {"了", "過", "著"}),
        once({is_verb(Piece, _)}),
        commit,
    };
    // 他殺不了人 "he can not kill person", 他殺得了這隻雞嗎 "can he kill this chicken?", 他殺不殺
    // 人: a complement of what can be done, or the verb again after not.
    rules.rule("a complement after a verb") = {
        Words == cons(Next, _),
        in_list(Next, {"得", "不了"}),
        once({is_verb(Piece, _)}),
        commit,
    };
    rules.rule("the verb again after not") = {
        Words == cons(Next, cons(Again, _)),
        in_list(Next, {"不", "沒"}),
        begins_with(Again, Piece),
        once({is_verb(Piece, _)}),
        commit,
    };
    // 他信上說 "on his letter, say": a thing before a closing word of place is the pronoun's, as
    // 他的信上 is; 我這兒 is a place of its own.
    rules.rule("a thing before a closing word of place") = {
        Words == cons(Next, _),
        in_list(Next, {"上", "裡", "中", "內", "下"}),
        once({is_noun(Piece, _)}),
        !has_noun_letter(Piece, 'm'),
        commit,
    };
    // 他殺雞, 他殺人嗎, 他殺雞給猴看: a noun that ends the clause or comes before a preposition;
    // 我司產品很好 is "the product of our company is very good".
    rules.rule("an object after a transitive verb") = {
        Words == cons(Noun, After),
        vt(Piece),
        once({is_noun(Noun, _)}),
        object_ends(After),
        commit,
    };
    // 他殺一隻雞, 他殺三個人, 他殺很多人; 他殺很多 is "there are a lot of homicides".
    rules.rule("a numeral or determiner and a noun after a transitive verb") = {
        Words == cons(Next, cons(Noun, After)),
        vt(Piece),
        once({is_adjective(Next, _)}),
        once({is_noun(Noun, _)}),
        object_ends(After),
        commit,
    };
    // 我這兒有很多書: "I have a lot of books here"; 我這兒是 is "where I am is", and 來 and 去
    // close a place that 到 opens: 到我這兒來 "come to where I am".
    rules.rule("a verb after an adverb") = {
        Words == cons(Next, _),
        !in_list(Next, {"是", "來", "去"}),
        once({is_adverb(Piece, _)}),
        once({is_verb(Next, _)}),
        commit,
    };
}

void add_subject_reads_on() {
    Rules<subject_reads_on> rules;
    auto [Piece, Words] = rules.arguments();
    TextVar Next, Noun;
    StrlistVar After;

    // 他殺雞很好, 《他殺雞》: a thing before what is no noun, or before the end of a title. An
    // affair or event after the word is of the kind it names (他殺案件很多 "there are a lot of
    // homicide cases").
    rules.rule("an object before what is no noun") = {
        Words == cons(Noun, cons(Next, _)),
        vt(Piece),
        once({is_noun(Noun, _)}),
        !has_noun_letter(Noun, 'k'),
        !all({is_noun(Next, _), Next != ">"}),
        commit,
    };
    // 他殺的人很多: who is done to, after 的, as 他殺的問題 stays "the problems of homicide".
    rules.rule("的 and a person after a transitive verb") = {
        Words == cons(Next, cons(Noun, _)),
        Next == "的",
        vt(Piece),
        has_noun_letter(Noun, 'u'),
        commit,
    };
}

void add_names_its_pronoun() {
    Rules<names_its_pronoun> rules;
    auto [Word] = rules.arguments();
    TextVar English;

    // 我司 "our company", 咱倆 "two of us", 我這兒 "where I am".
    for (const char* owner : {"our ", "my ", "your ", "his ", "her ", "their "})
        rules.rule("a possessive first") = {is_noun(Word, English), begins_with(English, owner), commit};
    for (const char* pronoun : {" us", " me", " you", " him", " her", " them", " I am"})
        rules.rule("a pronoun last") = {is_noun(Word, English), ends_with(English, pronoun), commit};
}

void add_wants_a_predicate() {
    Rules<wants_a_predicate> rules;
    auto [Word] = rules.arguments();
    // 還 "still" is also 還 "return", which an object and a tag may follow.
    rules.rule("a verb") = {once({is_verb(Word, _)}), commit, fail};
    rules.rule("an adverb of degree") = {generation::replaced_by_dic_0("adverb", Word, 'c', nil), commit};
    rules.rule("an adverb that stays with the verb") = {
        generation::replaced_by_dic_0("adverb", Word, 'd', nil), commit};
    rules.rule("an auxiliary") = {once({is_auxiliary(Word, _)})};
}

// The words after an object: none, a comma or a closing particle, or a preposition.
void add_object_ends() {
    Rules<object_ends> rules;
    auto [Words] = rules.arguments();
    TextVar Next;

    rules.rule("no words") = {Words == nil, commit};
    rules.rule("a comma or a closing particle") = {
        Words == cons(Next, _),
        in_list(Next, {",", ";", ":", "嗎", "呢", "吧", "啊", "了"}),
        commit,
    };
    rules.rule("a preposition") = {Words == cons(Next, _), once({is_preposition(Next, _)}), commit};
}

void define_elements() {
    add_parts_read_on();
    add_subject_reads_on();
    add_names_its_pronoun();
    add_object_ends();
    add_wants_a_predicate();
    add_items_of_words();
    add_form_from_word();
    add_form_word();
    add_form_sentence_c();
    add_special_word_joins();
    add_form_after_subject();
}

}  // namespace talmo::lexical
