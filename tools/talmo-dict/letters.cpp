/*
 * Keeps one table of feature letters per word class and answers two questions from it: which
 * letters a class has, and what one letter says. The tables are joined in an array indexed by
 * class number, so a class number leads straight to its letters. Joined letter strings are made
 * from the same tables on first use and then kept, so the two answers cannot drift apart. A class
 * number outside the array, like a class without letters, gives an empty answer and no error.
 * Callers get views of data that lasts as long as the program, so they have nothing to free.
 */
#include "tools/talmo-dict/letters.h"

#include <array>
#include <span>
#include <string>

namespace talmo::dict {

namespace {

// The legend of the feature letters: for each class, every letter that some rule of the grammar
// tests on a meaning of that class, with what it says about the word. A letter outside it is a
// typing slip, since no rule would ever see it. docs/dictionary.md explains each with examples.
struct Letter {
    // Case counts: in the verb table 'a' marks a participle meaning, while 'A' asks for an agent
    // as subject.
    char letter;
    // Views a string literal, so letter_meaning can hand it out without a copy and it stays valid.
    std::string_view meaning;
};

// Intransitive and transitive verbs share one alphabet: the grammar merges both strings.
constexpr Letter verb_letters[] = {
    {'a', "meaning for the passive or past participle"},
    {'b', "takes two objects (give him a book)"},
    {'c', "object plus verb complement (make him go)"},
    {'d', "linking verb with a predicative"},
    {'e', "stative or copula-like: no infinitive of purpose"},
    {'f', "takes a following place phrase with 在"},
    {'g', "object plus adjective complement"},
    {'h', "copula taking a noun, clause or verb-phrase predicative"},
    {'j', "takes an infinitive object"},
    {'k', "takes a clause object"},
    {'l', "never the verb of a relative clause"},
    {'m', "accepts a thing as subject in the active voice"},
    {'n', "takes a gerund object"},
    {'o', "refuses an abstract object"},
    {'p', "never the verb of a relative clause"},
    {'r', "its object must be abstract"},
    {'s', "list meaning: words dropped after the verb"},
    {'t', "list meaning: objects refused"},
    {'v', "list meaning: subjects refused"},
    {'w', "irregular present form"},
    {'x', "irregular -ing form"},
    {'y', "irregular past participle"},
    {'z', "irregular simple past"},
    {'A', "its subject must be an agent"},
    {'B', "its subject must be human"},
    {'C', "never passive"},
    {'D', "refuses a person as object"},
    {'G', "needs an object"},
    {'H', "list meaning: verbs joined to it with \"and\""},
    {'I', "motion or placement: takes a place and direction complements"},
    {'J', "may head a gerund subject"},
    {'K', "its object must be a place"},
    {'L', "indirect object must be an agent"},
    {'M', "meaning used unchanged as participle"},
    {'N', "attitude or reaction after a 對 phrase"},
    {'O', "會 before it is \"will\""},
    {'P', "keeps a noun object in the passive"},
    {'S', "refuses an agent as subject"},
    {'T', "not read as a gerund or participle object"},
    {'U', "object-complement verb whose object must be an agent"},
    {'V', "may open a sentence without subject"},
    {'W', "reciprocal: 與 or 和 before it means \"with\""},
    {'X', "refuses an agent as object"},
    {'Y', "never inflected"},
};

// A letter has its sense only together with its class: 'a' is a time or date here, but an ordinal
// or determiner for adjectives and "may stand after the verb" for adverbs. Looking a letter up
// under the wrong class can therefore give a plausible but false text.
constexpr Letter noun_letters[] = {
    {'a', "time or date"},
    {'b', "number or amount"},
    {'c', "takes no noun attribute"},
    {'d', "is never a noun attribute"},
    {'e', "pronoun-like: takes no following adjective"},
    {'f', "measure after an ordinal; amount of change"},
    {'g', "thing, concrete or abstract"},
    {'h', "measure word"},
    {'i', "stays singular"},
    {'j', "plural already"},
    {'k', "abstract: affair, event, activity"},
    {'l', "can act: person, organisation, country"},
    {'m', "place"},
    {'n', "proper name"},
    {'o', "title of a person"},
    {'p', "abstract noun with a clause or verb-phrase content"},
    {'q', "number with measure word; measured amount"},
    {'r', "list meaning: verbs accepted with it as subject"},
    {'s', "irregular plural"},
    {'t', "measure, collective or duration possessor"},
    {'u', "person"},
    {'v', "list meaning: heads it may modify after all"},
    {'w', "list meaning: modifiers it accepts after all"},
    {'x', "takes no noun attribute outside object roles"},
    {'y', "era that numbers its years"},
    {'A', "attitude or feeling with a that-clause"},
    {'B', "food or drink that can be ordered"},
    {'C', "action noun that is chiefly a verb"},
    {'D', "adjective-like noun, no bare attribute"},
    {'E', "body, health or illness"},
    {'F', "list meaning: nouns that belong to it"},
    {'G', "province or city"},
    {'H', "product or cultural item"},
    {'L', "language"},
    {'M', "country"},
    {'N', "surname or personal name"},
    {'O', "living thing that grows"},
    {'P', "sport or match"},
    {'R', "money, something spent"},
    {'U', "as attribute stays before the head"},
    {'V', "list meaning: nouns refused before it in a list"},
    {'W', "list meaning: nouns refused after it in a list"},
    {'Z', "name reading of the character"},
};

// A new letter needs just one row in the table of its class: the joined string and the lookup both
// read the rows, and no count is kept elsewhere. The place of the row matters only for the order
// of the string from known_letters.
constexpr Letter adjective_letters[] = {
    {'a', "ordinal or determiner: never behind its noun"},
    {'b', "attributive only"},
    {'c', "plural quantity: makes the head plural"},
    {'d', "stands behind its head without \"of\""},
    {'e', "determiner without article"},
    {'f', "determiner that stands first"},
    {'g', "compares with -er and -est"},
    {'h', "meaning for predicative use"},
    {'i', "irregular comparative"},
    {'j', "irregular superlative"},
    {'k', "already comparative"},
    {'l', "list meaning: head nouns refused"},
    {'m', "feeling, said of persons"},
    {'n', "adjective only before an action noun"},
    {'o', "numeral or number with measure word"},
    {'p', "always a plain adjective before 的"},
    {'q', "predicative meaning, never inflected"},
    {'r', "never placed behind the head"},
    {'s', "takes no noun attribute before it"},
    {'t', "quality adjective"},
    {'u', "may not modify 美中"},
};

// Some letters exclude each other by their text, such as 'd' and 'k', or 'i' and 'j'. The table
// only says that each is known for the class; nothing in this file checks how letters are
// combined.
constexpr Letter adverb_letters[] = {
    {'a', "may stand after the verb"},
    {'b', "time or sentence adverb: may open a clause"},
    {'c', "degree adverb"},
    {'d', "stays inside the verb group"},
    {'e', "leaves the verb group before another adverb"},
    {'f', "connective at the head of the sentence"},
    {'g', "meaning preferred with a verb"},
    {'h', "written directly after the verb"},
    {'i', "past time"},
    {'j', "excludes past time"},
    {'k', "never inside the verb group"},
    {'K', "never modifies an adjective"},
};

// Class 6. Its letters join to "abcdef", the same string as for prepositions, yet the texts
// differ: 'f' is a question word here and a list of refused objects there.
constexpr Letter conjunction_letters[] = {
    {'a', "joins verb phrases"},
    {'b', "joins nouns and adjectives"},
    {'c', "purpose, followed by an infinitive"},
    {'d', "meaning used in an adverbial clause"},
    {'e', "opens an adverbial clause"},
    {'f', "question word"},
};

// Class 7 in the legend, so letter_meaning(7, 'd') gives the postposition text, while class 6
// answers the same letter with "meaning used in an adverbial clause".
constexpr Letter preposition_letters[] = {
    {'a', "adverbial only"},
    {'b', "its phrase may follow the verb"},
    {'c', "closing word after a verb, opens no phrase"},
    {'d', "postposition: closes a phrase"},
    {'e', "does not begin a verb phrase"},
    {'f', "list meaning: objects refused"},
};

// Class 8, whose joined string is "NZ". Both letters occur among the nouns too, with texts of
// their own.
constexpr Letter void_letters[] = {
    {'N', "surname (with Z)"},
    {'Z', "syllable of a name"},
};

// Auxiliaries carry no letters.
constexpr std::array<std::span<const Letter>, 10> legend = {
    std::span<const Letter>(),  // (no class 0)
    verb_letters,
    verb_letters,
    noun_letters,
    adjective_letters,
    adverb_letters,
    conjunction_letters,
    preposition_letters,
    void_letters,
    std::span<const Letter>(),
};

// Joins the letters in row order and does not drop repeats: a letter entered twice would stand
// twice in the string, while letter_meaning would only ever find its first row.
std::string letters_of(std::span<const Letter> table) {
    std::string letters;
    for (const Letter& entry : table) letters += entry.letter;
    return letters;
}

// Gives a reference, not a copy, because known_letters returns views into these strings; a view
// into a temporary copy would dangle as soon as the call ended.
const std::array<std::string, 10>& known_strings() {
    // Filled once, on the first call, and thread-safe as a local static. Since the legend is
    // constexpr, even a call made while other globals are being initialised finds complete tables.
    static const std::array<std::string, 10> strings = [] {
        std::array<std::string, 10> result;
        // The index is the class number. Places 1 and 2 get equal strings from the shared verb
        // table, and places 0 and 9 stay empty because their spans are empty.
        for (std::size_t i = 0; i < legend.size(); ++i) result[i] = letters_of(legend[i]);
        return result;
    }();
    return strings;
}

}  // namespace

// The idiom marks "^" and "~" are in none of the tables, so a caller that checks a context field
// against this string has to allow them separately.
std::string_view known_letters(std::int32_t class_number) {
    // The test runs on the signed number, before the cast below: -1 turned into size_t would be a
    // huge index. So -1, 0 and 10 give an empty view here, while 9 passes and gets its empty
    // string from the array.
    if (class_number < 1 || class_number >= static_cast<std::int32_t>(legend.size())) return {};
    return known_strings()[static_cast<std::size_t>(class_number)];
}

// Searches the rows of the class in order and compares exactly: (4, 'i') gives "irregular
// comparative", (4, 'I') gives nothing.
std::string_view letter_meaning(std::int32_t class_number, char letter) {
    if (class_number < 1 || class_number >= static_cast<std::int32_t>(legend.size())) return {};
    for (const Letter& entry : legend[static_cast<std::size_t>(class_number)]) {
        if (entry.letter == letter) return entry.meaning;
    }
    // Reached for an unknown letter, and for any letter of class 9, whose span has no rows. No row
    // has an empty text, so an empty result always means "not known".
    return {};
}

}  // namespace talmo::dict
