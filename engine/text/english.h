// Small choices of English spelling that depend only on a number or a word.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace talmo::text {

// "st", "nd", "rd" or "th": 1st, 2nd, 3rd, 4th, 11th, 12th, 13th, 21st, 101st, 111th.
// A negative number takes the suffix of its magnitude.
std::string_view ordinal_suffix(std::int64_t n);
// The number and its suffix: 22 gives "22nd".
std::string ordinal_text(std::int64_t n);

// "a" or "an" for the word that begins an English text, chosen by its sound: "an hour",
// "a one-way street", "a university", "an umbrella", "an FBI agent", "a NASA probe", "an 8",
// "an 18". Leading blanks and opening quotes or brackets are passed over; a text without a
// word gives "a".
std::string_view indefinite_article(std::string_view english);

}  // namespace talmo::text

namespace talmo::text {

// The English speller. A noun or an adjective inflects its last word, a verb its first, so that
// "ice cream" gives "ice creams" and "look after" gives "looked after". Text that does not end
// (or begin) with a Latin letter, such as a Chinese word left in the English, takes the plain
// suffix. A text that is empty or holds only blanks stays as it is.

// man, day, month, knife, photo, child: men, days, months, knives, photos, children. Only a word
// that English makes plural takes an ending: a plural already (trousers, glasses, children,
// Chinese), a pronoun (he, everybody) and a function word or adverb at the end (according to,
// years ago) keep their form; capitals take a bare "s" (HY: HYs). "X of a Y" and "X of the Y"
// inflect X: phonetic values of a character, ends of the year. A text that ends in a mark
// (etc., Mr.) or whose last word is glued to marks (/a/b:/c/d, a.txt, www.example.com) is no
// word to inflect and stays as the user wrote it; one that ends in a digit takes "s" (3s, MP3s).
std::string plural(std::string_view noun);
// write, stop, stay, carry: wrote, stopped, stayed, carried.
std::string past_tense(std::string_view verb);
// write, find, strive, stride: written, found, striven, stridden.
std::string past_participle(std::string_view verb);
// came, saw, went here, was born: come, seen, gone here, been born; a past form whose
// participle is another word, turned into that participle, which the perfect needs where a
// verb was put into the past already. Empty for every other text (looked, did not want).
std::string participle_of_past(std::string_view verb);
// see, run, make, die: seeing, running, making, dying.
std::string ing_form(std::string_view verb);
// big, large, easy, good: bigger, larger, easier, better.
std::string comparative(std::string_view adjective);
// big, large, easy, good: biggest, largest, easiest, best.
std::string superlative(std::string_view adjective);
// simple, happy, basic, full: simply, happily, basically, fully; a determiner (the, every) stays.
std::string adverb(std::string_view adjective);
// Where the verb of a verb meaning lies, which the present, the past and the participles inflect.
// Most meanings begin with it ("look after"). Some begin with adverbs that take no ending, and
// their verb inflects in their place: "strikingly resemble", "there be", "each have their own
// merits"; after "not" the present and the past need "do" or stand before it ("does not want",
// "did not want", "is not subject to"). Some have no verb to inflect: a meaning that begins with
// an article, a possessive or a greeting ("the tide rises", "one's liking", "goodbye"), that holds
// adverbs alone ("falsely"), or whose word after its adverbs is a past form already ("also
// called"). The past and the participles of this speller follow it; the rules of the present
// read it through a relation of the same name.
struct VerbMeaning {
    bool begins_with_verb = true;  // when true, only verb_begin is set: after the leading blanks
    bool negated = false;          // "not" leads the adverbs
    std::size_t adverbs_end = 0;   // the byte after the last adverb; 0 without adverbs
    std::size_t verb_begin = 0;    // the verb's letters and hyphens, empty when there is none
    std::size_t verb_end = 0;
};
VerbMeaning verb_of_meaning(std::string_view meaning);

// The past of a verb that does not take -ed (write: wrote; is: was; resell: resold); empty for
// every other word.
std::string irregular_past(std::string_view verb);

// Front and then Back, without the word Back begins with where Front ends with that same word:
// "come into contact with" and " with" give "come into contact with"; "look forward to" and
// " to" give "look forward to". Only words of Latin letters count.
std::string join_unrepeated(std::string_view front, std::string_view back);

}  // namespace talmo::text
