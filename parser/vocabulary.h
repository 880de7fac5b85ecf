// Step sequences and term shapes that many parser rules share, usable as builders and as
// patterns.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/notation/builtins.h"
#include "engine/notation/notation.h"
#include "generation/global_relations.h"
#include "parser/global_relations.h"

namespace talmo::parser {

using namespace notation;
using generation::replaced_by_dic_0;

// The plain items single(W) of the words, in order, followed by Tail: plain_words({"在"}, After).
inline Term<Senlist> plain_words(std::initializer_list<Term<Text>> words, const Term<Senlist>& tail) {
    std::vector<Term<Sen>> items;
    for (const Term<Text>& word : words) items.push_back(single(word));
    Term<Senlist> result = tail;
    for (auto item = items.rbegin(); item != items.rend(); ++item) result = cons(*item, result);
    return result;
}

// The phrase-by-phrase reading of words that brackets or quotation marks close off, first
// reading only. Each word of the stretch can double its readings, since a word is one item alone
// or part of a larger one, so without the cut a failure further on would try them all. It belongs
// only where nothing after it reads the items, which the rule just builds into its answer: a
// later reading then differs only inside the stretch. Even there the cut has its costs. The
// readings it passes over never run, so the facts that a later reading leaves, though it fails,
// are missing for the steps that read them (in mode 0, 在這(個池塘裡有許多青蛙)。 says "there is
// many frogs", where reading them all says "there are"). And calls that `once` cuts short are
// not remembered, so a stretch asked for again is read again, and some long lines make more calls.
inline Step closed_stretch_items(const Term<Senlist>& words, const Term<SyntList>& items) {
    return once({ph_parsing0_0(words, items)});
}

// Words begin with these plain items, After is what follows them: begins(Words, {"就", "請"}, T).
// A multi item never matches.
inline Step begins(const Term<Senlist>& words, std::initializer_list<Term<Text>> first,
                   const Term<Senlist>& after) {
    return words == plain_words(first, after);
}
// Words are these plain items and nothing more: exactly(Words, {"夠", "不夠"}).
inline Step exactly(const Term<Senlist>& words, std::initializer_list<Term<Text>> all_words) {
    return words == plain_words(all_words, nil);
}

// One of two tests holds; binds nothing: either(N == "階段", has_noun_letter(N, 'a')).
inline Step either(Step first, Step second) { return !all({!first, !second}); }

// The personal pronouns, singular and plural: 我 ... 它們.
inline Term<Strlist> personal_pronouns() {
    return {"我", "你", "他", "她", "它", "我們", "你們", "他們", "她們", "它們"};
}

// The attributes of a noun phrase hold a demonstrative or a personal pronoun as its owner (這些
// 書, 我 的 朋友): a quantity said on its own before them ("very few", "not many") would stand
// between them and the noun, "there are my very few friends", which English lacks.
inline Step has_a_determiner_among(const Term<SyntList>& attributes) {
    SyntVar Attribute;
    TextVar Word;
    return once({
        member1_1(Attribute, attributes),
        Attribute == adj_ph(_, adjective(Word)),
        either(in_list(Word, {"這", "那", "這些", "那些"}), in_list(Word, personal_pronouns())),
    });
}

// A verb that English says with be (在 "be in", 出生 "be born"): it has no passive ("is been in").
inline Step said_with_be(const Term<Text>& verb) {
    TextVar English;
    return all({is_verb(verb, English), first_token(English, "be", _)});
}

// A question that opens on 有沒有 人 or 有人 asks whether anyone does it: 有沒有人在家？ and 有人在家嗎？
// "Is anyone at home?". The facts of 有人 "anyone" go in front of those of somebody, once.
inline Step reads_anyone() {
    return all({
        !is_noun("有人", "anyone"),
        add_first(is_noun("有人", "anyone")),
        add_first(noun_property0("有人", "lue")),
        add_first(noun_property("有人", "anyone", "lue", "", "", "", "", nil)),
    });
}

// 湯姆 需要 買書 "Tom has to buy a book", not "Tom need buys book": before a verb phrase a word
// that is both a noun and an auxiliary (需要 "need", 將 "general", 肯 "Ken") is the auxiliary, so
// that the noun before it ends the subject and is no attribute of it. The module's own vp_begin
// says where a verb phrase begins.
template <typename VerbPhraseBegins>
Step auxiliary_noun_before_a_verb_phrase(const Term<Senlist>& words, const VerbPhraseBegins& vp_begin) {
    TextVar Word;
    SenlistVar After;
    return all({
        words == cons(single(Word), After),
        once({is_noun(Word, _)}),
        once({is_auxiliary(Word, _)}),
        vp_begin(After),
    });
}

// The adverbs that put a verb phrase after what went before it: 然後 回家, 就 睡覺 "then sleeps".
inline Term<Strlist> then_adverbs() { return {"然後", "就", "才", "又", "再", "便"}; }

// 他 回家 就 睡覺 "he goes home, then sleeps", 回頭 就 走: before 就 or 然後 a word that is an
// intransitive verb and an adverb said after the predicate ("home", "later") is the verb of the
// first action, no adverb of the second.
inline Step verb_before_then(const Term<Text>& word, const Term<Senlist>& after) {
    TextVar Then;
    return all({
        after == cons(single(Then), _),
        in_list(Then, then_adverbs()),
        vi(word),
        replaced_by_dic_0("adverb", word, 'a', nil),
    });
}

// The words do not allow the reading at all: no later rule is tried and the call fails.
inline Step refuse() { return all({commit, fail}); }

// A leading plain word of the list is dropped: drops_first(Words, {"來", "以"}, Rest).
inline Step drops_first(const Term<Senlist>& words, const Term<Strlist>& droppable,
                        const Term<Senlist>& rest) {
    TextVar Word;
    return all({words == cons(single(Word), rest), in_list(Word, droppable)});
}

// 老師 has the noun letter u (a person): one of its noun feature strings holds the letter.
inline Step has_noun_letter(const Term<Text>& word, const Term<Char>& letter) {
    return replaced_by_dic_0("noun", word, letter, nil);
}

// The last word of Words is a word in 年 that reads as a year's number (1990年 "1990", 九五年
// "1995"), which a closing word after it closes itself: 認識 1990年 後 is "after 1990", never
// "after knowing 1990".
inline Step ends_with_a_year(const Term<Senlist>& words) {
    TextVar Last, English;
    return all({
        last_word_0(words, Last),
        cut_suffix_chars(Last, "年", _),
        once({is_noun(Last, English), text_int(English, _)}),
    });
}

// A living thing moving into a place by a verb it can do alone moves itself, and undergoes nothing:
// 老鼠 跑 進 洞 裡 "the mouse runs into the hole", 魚 游 入 網 中.
inline Step moves_itself_into(const Term<Text>& subject, const Term<Text>& verb, const Term<Senlist>& words) {
    return all({
        has_noun_letter(subject, 'O'),
        vi(verb),
        either(begins(words, {"進"}, _), begins(words, {"入"}, _)),
    });
}

// The same test for any word class: has_letter("adverb", W, 'K').
inline Step has_letter(const Term<Text>& word_class, const Term<Text>& word, const Term<Char>& letter) {
    return replaced_by_dic_0(word_class, word, letter, nil);
}

// Words that say where, before 有: 這裡 or 那裡 alone ("here", "there"), or words closed by a
// postposition: 教室 裡 "in classroom", 桌子 上 "on table". 這裡 有人 嗎? asks who is there.
inline Step place_before_you(const Term<Senlist>& words) {
    TextVar Word;
    return all({
        last_word_0(words, Word),
        !all({
            !all({words == cons(single(Word), nil), is_adverb(Word, _), has_noun_letter(Word, 'm')}),
            !all({!(words == cons(single(Word), nil)),
                  is_preposition(Word, _),
                  has_letter("preposition", Word, 'd')}),
        }),
    });
}

// A verb that takes a 了 for what happened. A verb of a state (是, 有, 在, 知道 ...) or of a wish
// (想, 要 ...), a modal and a denial keep their own reading: 你 有 錢 沒有 asks whether you have
// money now.
inline Step takes_le_for_the_past(const Term<Text>& verb) {
    return all({
        !in_list(verb, {"是",   "有",   "在",   "像",   "姓",   "叫",   "等於", "屬於", "想", "要",    "需要",
                        "希望", "願意", "打算", "知道", "認識", "喜歡", "愛",   "沒有", "沒", "有沒有"}),
        !is_auxiliary(verb, _),
    });
}

// Words that do not yet say when: no 了, 過, 著 or 正在, and no later day (明天, 以後, 下次 ...).
// Those keep their own reading, where a 了 at the verb would say it again or gainsay it.
inline Step says_no_time(const Term<Senlist>& words) {
    TextVar Later;
    return all({
        !mentions_0(words, "了"),
        !mentions_0(words, "過"),
        !mentions_0(words, "著"),
        !mentions_0(words, "正在"),
        !all({member1_2(Later, {"明天", "後天", "明年", "將來", "以後", "下次"}), mentions_0(words, Later)}),
    });
}

// The sentence ended with "?".
inline Step is_question() { return withmark("?"); }

// K, taken in turn from Keys, that the sentence holds with this reading:
// key_with_reading(K, {"下", "中"}, is_preposition), then split the words at K.
inline Step key_with_reading(const Term<Text>& key, const Term<Strlist>& keys,
                             const Fact<Text, Text>& reading) {
    return all({member1_2(key, keys), reading(key, _)});
}

// The first rule of every word-class recogniser: outside the fallback analysis, a spent time
// budget abandons the full analysis at its abort point; otherwise the next rule is tried.
inline Step time_budget_spent() {
    IntVar Mark;
    return all({!ph_parsing_flag(), check_counter_0(), saveb0(Mark), abort_to(Mark)});
}

}  // namespace talmo::parser

namespace talmo::parser {

// The object of a preposition around one phrase: np2s([X], function("Preposition Object")).
inline Term<Synt> preposition_object(const Term<Synt>& phrase) {
    return np2s({phrase}, function("Preposition Object"));
}
// A noun with no modifiers, for Role: 去年 in 去年 以後.
inline Term<Synt> bare_noun_phrase(const Term<Text>& noun_word, const Term<Text>& role) {
    return phrase(noun_phrase(adjs(nil, modify(noun_word)), noun(noun_word)), function(role));
}
// A prepositional item with its opening word, its object and its closing word: 在 ... 上.
inline Term<Synt> framed(const Term<Text>& opening, const Term<Synt>& object, const Term<Text>& closing) {
    return adv_p(preposition(opening), object, preposition(closing));
}
// A prepositional item without a closing word: 向 老師, or the English "using" with its object.
inline Term<Synt> prep_item(const Term<Text>& opening, const Term<Synt>& object) {
    return framed(opening, object, "");
}
// The subject of a clause that has none of its own.
inline Term<Synt> no_subject() { return np2s(nil, function("subject")); }

}  // namespace talmo::parser

namespace talmo::parser {

// The copula verb group that a reading supplies where the words have no 是.
inline Term<Synt> copula_verbs() { return verbs({verb("是"), adverb("")}, "是"); }
// The same with an empty auxiliary and empty adverbials in front.
inline Term<Synt> copula_verbs_with_auxiliary() {
    return verbs({auxiliary(""), advs(nil), verb("是"), adverb("")}, "是");
}

}  // namespace talmo::parser

namespace talmo::parser {

// The plain verb group of one verb: verbs([verb(V), adverb("")], V).
inline Term<Synt> plain_verb_group(const Term<Text>& verb_word) {
    return verbs({verb(verb_word), adverb("")}, verb_word);
}

}  // namespace talmo::parser

namespace talmo::parser {

// A noun-phrase list of one bare word in Role: the subject "it" of 感覺 很 好.
inline Term<Synt> word_np(const Term<Text>& noun_word, const Term<Text>& role) {
    return np2s({bare_noun_phrase(noun_word, role)}, function(role));
}
// A verb-phrase list of the one verb phrase X in Role.
inline Term<Synt> role_vp(const Term<Synt>& verb_phrase, const Term<Text>& role) {
    return vp2s({phrase(verb_phrase, function(role))}, role);
}

}  // namespace talmo::parser

namespace talmo::parser {

// A head noun with its modifiers in Role: 新 書 as
// phrase(noun_phrase(adjs(Mods, modify(N)), noun(N)), function(Role)).
inline Term<Synt> modified_noun_phrase(const Term<SyntList>& modifiers, const Term<Text>& noun_word,
                                       const Term<Text>& role) {
    return phrase(noun_phrase(adjs(modifiers, modify(noun_word)), noun(noun_word)), function(role));
}

}  // namespace talmo::parser

namespace talmo::parser {

// An adverb that negates what follows: a reading that drops the adverb it reads must not apply
// to one, or 他 不 是 … would come out affirmed.
inline Step negating_adverb(const Term<Text>& word) {
    return in_list(word,
                   {"不",
                    "沒",
                    "沒有",
                    "未",
                    "別",
                    "不要",
                    "並不",
                    "從不",
                    "決不",
                    "絕不",
                    "從未",
                    "未曾",
                    "不曾",
                    "毫不",
                    "無"});
}

}  // namespace talmo::parser

namespace talmo::parser {

// The noun letters of a work's title: an inanimate thing, a cultural item and a proper name,
// as the dictionary gives 紅樓夢.
inline Term<Text> work_letters() { return "gHn"; }

// 《 戰爭 與 和平 》 很 長: a title of several words is the noun phrase that they make, between
// its marks, as the reader of a verb's object reads them (他 寫 了 《 愛 的 故事 》 has written
// < the story loved >, as without the marks); the title of one noun is that noun already (the
// noun reader reads it). Both noun phrase readers read a title so, so that it stands wherever a
// noun phrase of its words would.
// Its head is the title of its head noun, the name of a work as the one-noun title is: so
// 《 我 的 時代 》 is no span of time, and 《 我們 的 城市 》 出版 了 is published as a book is.
// A head that is no dictionary noun heads the title as it is.
inline Step title_of_several_words(const Term<Synt>& np, const Term<Text>& role, const Term<Text>& head,
                                   const Term<Senlist>& words, const Term<Senlist>& rest,
                                   bool dictionary_head) {
    SenlistVar After, Inside, Read;
    SyntVar Phrase;
    TextVar Inner, English, Titled;
    const Step read = all({
        words == cons(single("<"), After),
        searchkeystr1_0(After, ">", Inside, rest),
        Inside == cons(_, cons<Senlist>(_, _)),
        once({title_inside_0(Inside, Read)}),
        once({title_words_0(Phrase, Inner, role, Read)}),
        np == phrase(phrase_list({noun("<"), Phrase, noun(">")}), function(role)),
    });
    if (!dictionary_head) return all({read, !is_noun(Inner, _), head == Inner});
    return all({
        read,
        once({is_noun(Inner, English)}),
        format_text(head, "<%s>", {Inner}),
        format_text(Titled, "< %s >", {English}),
        add_last_new(is_noun(head, Titled)),
        add_last_new(noun_property0(head, work_letters())),
        add_last_new(noun_property(head, Titled, work_letters(), "", "", "", "", nil)),
    });
}

// Words that open with a title of several words that make a noun phrase in Role, and no 的
// after it: 《 我 的 時代 》 很 長. Once the title rules have read them, no other noun-phrase
// reading takes the opening mark for a noun of its own; before 的 the title may be the owner in
// a longer noun phrase, and a title read phrase by phrase may be read otherwise too.
inline Step opens_with_title_of_several_words(const Term<Senlist>& words, const Term<Text>& role) {
    SenlistVar After, Inside, Behind, Read;
    return all({
        words == cons(single("<"), After),
        searchkeystr1_0(After, ">", Inside, Behind),
        Inside == cons(_, cons<Senlist>(_, _)),
        !begins(Behind, {"的"}, _),
        once({title_inside_0(Inside, Read)}),
        once({title_words_0(_, _, role, Read)}),
    });
}

// 《 史 通 》: a title whose words make no noun phrase is read phrase by phrase, and is a noun
// phrase all the same; as a subject, one of nouns that stand apart, or one that closes on 的 and
// a noun, is the name of a work headed by its last noun, so that 《 時代 與 和平 》 出版 了 and
// 《 愛 的 時代 》 出版 了 are published as a book is.
inline Step title_read_phrase_by_phrase(const Term<Synt>& np, const Term<Text>& role, const Term<Text>& head,
                                        const Term<Senlist>& words, const Term<Senlist>& rest) {
    SenlistVar After, Inside, Read;
    SyntListVar Items, Closed;
    return all({
        words == cons(single("<"), After),
        searchkeystr1_0(After, ">", Inside, rest),
        Inside == cons(_, cons<Senlist>(_, _)),
        once({title_inside_0(Inside, Read)}),
        once({title_phrases_0(Read, Items)}),
        join_lists<Synt>(Items, Term<SyntList>({noun(">")}), Closed),
        title_head_0(Items, Read, role, head),
        np == phrase(phrase_list(cons(noun("<"), Closed)), function(role)),
    });
}

// 《 紅樓夢 》, from its opening mark on: the title of one noun, read as the noun it holds, the
// name of a work (the noun reader records it).
inline Step title_of_one_noun(const Term<Synt>& np, const Term<Text>& role, const Term<Text>& head,
                              const Term<Senlist>& words, const Term<Senlist>& rest) {
    TextVar Noun;
    return all({
        begins(words, {"<"}, _),
        once({noun_0(Noun, words, rest)}),
        text_join("<", _, Noun),
        np == phrase(phrase_list({noun(Noun)}), function(role)),
        head == Noun,
    });
}

// 他 的 《 戰爭 與 和平 》, 魯迅 的 《 狂人日記 》: an owner and 的 before a title own it, and the
// owner's possessive stands before the opening mark, "his < war and peace >", "Lu Xun's < madman
// diary >", as a pronoun's possessive does before a noun. The title is read by the step given,
// from its opening mark on.
inline Step owner_owning_a_title(const Term<Synt>& np, const Term<Senlist>& words, const Term<Synt>& title,
                                 const Term<Senlist>& title_words, const Step& read_title) {
    TextVar Owner, Role;
    SyntListVar Items;
    return all({
        // Nearly every noun phrase is asked this, and words with no title in them have no owner
        // of one to read.
        mentions_0(words, "<"),
        once({title_owner_0(words, Owner, title_words)}),
        once({read_title}),
        title == phrase(phrase_list(Items), function(Role)),
        np == phrase(phrase_list(cons(adjective(Owner), Items)), function(Role)),
    });
}

// Word is an age (二十歲 "20 years old"; not 萬歲 "long live", nor 幾歲, which asks one) and the
// words After it end its phrase, through a 了 or a 嗎, but not through 的 (二十歲的人 is a person).
inline Step age_ending_phrase(const Term<Text>& word, const Term<Senlist>& after) {
    TextVar English;
    return all({
        cut_suffix_chars(word, "歲", _),
        once({is_noun(word, English), text_join(_, " old", English)}),
        !has_noun_letter(word, 'c'),
        !begins(after, {"的"}, _),
        phrase_end_0(after),
    });
}

}  // namespace talmo::parser
