// Hostile lines made only of words that have English, in the shapes that make the lexical stage
// and the memory of a query work hardest: names, numerals, idioms among ASCII, backslashes, chains
// of 所 被 為 給 讓 and long dialogue. The English a user gets for such a line must not be empty,
// however hard the line makes the engine work.
#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace talmo::hostile {

// A fixed sequence of numbers, the same at every run, for the lines drawn by chance.
class Draws {
public:
    explicit Draws(std::uint32_t seed) : state_(seed) {}
    std::uint32_t next() {
        state_ = (state_ * 1103515245u + 12345u) & 0x7FFFFFFFu;
        return state_ >> 16;
    }
    template <class T>
    const T& of(const std::vector<T>& items) {
        return items[next() % items.size()];
    }
    // As many as asked of the items, each once, in their order; all of them where there are no more.
    std::vector<std::string> sample(const std::vector<std::string>& items, std::size_t wanted);

private:
    std::uint32_t state_;
};

// Characters as BIG5 counts them: a lead byte takes the byte after it.
std::size_t big5_characters(std::string_view text);

// The words of a dictionary file (cedict.ext) that a text can spell, in BIG5: all of them, and
// those that some meaning gives English.
struct DictionaryWords {
    std::set<std::string> all, english;
    std::size_t longest = 0;  // bytes
};
DictionaryWords dictionary_words(const std::string& dictionary_file);

// Whether a line (BIG5) holds a word that the user should see English for: cut from its start
// into the longest words of the dictionary (a character that begins none alone), one of them
// has English; or it holds an ASCII letter or digit, which the engine gives as they stand.
// "的的的" and "罷了的" (罷了 a particle, though 罷 alone is "stop") hold none; "的書" holds 書.
bool holds_words_with_english(std::string_view line, const DictionaryWords& words);

// A choice for one place of a pattern: its words in BIG5, as the library is given them, so with
// the host's forms ("，" is ","), or a \ that only the library is given.
using Choice = std::vector<std::string>;

// A shape of line: the text before and after it, and places, each filled with one of its choices,
// taken in turn and again until the line is long enough.
struct Pattern {
    std::string name;  // UTF-8: "names joined by 和"
    std::vector<std::string> before, after;
    std::vector<std::vector<Choice>> places;
};

// The patterns, their choices drawn from the dictionary's sources in `sources` (only words with
// English, or particles) and from the words of the engine's everyday sentences.
std::vector<Pattern> word_patterns(const std::string& sources, const std::set<std::string>& english);

// A line of a pattern: the choice made for each place it fills, or a motif of one or two rounds
// of the places repeated, as a user repeats what he pastes: 小王 110 times took the lexical stage
// to its bound where 220 characters of names each drawn anew did not.
struct PatternLine {
    const Pattern* pattern = nullptr;
    std::size_t length = 0;  // the characters it may hold
    bool repeated = false;
    std::vector<Choice> choices;  // in order, the places of the pattern taken in turn; the motif

    std::string text() const;
    // Choices drawn and added while the line holds them, after the last taken off while it is too
    // long, and at least one; a motif drawn, where there is none, and taken off a round at a time
    // while it is longer than the line.
    void fit(Draws& draws);
    // One to three of its choices changed, each for another of its place or for one the line
    // already makes there; then fitted again.
    void change(Draws& draws);
};

}  // namespace talmo::hostile
