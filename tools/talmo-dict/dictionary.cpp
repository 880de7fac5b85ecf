/*
 * Builds a dictionary file from source texts, and reads one back as text lines or word lists.
 * build_dictionary gathers the meanings of all sources in one ParsedSource, stops at unreadable
 * sources or bad lines, gives its warnings, then groups the meanings into entries and has
 * files::replace_file write the result. The other direction loads an image and decodes its entries
 * one by one, for dump_dictionary and plain_words. Both directions rely on is_plain_word to tell
 * whether key and form can be written as one word.
 */
#include "tools/talmo-dict/dictionary.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <tuple>
#include <utility>

#include "engine/machine/error.h"
#include "engine/term_file/image.h"
#include "engine/term_file/writer.h"
#include "tools/common/codepage.h"
#include "tools/common/dictionaries.h"
#include "tools/common/errors.h"
#include "tools/common/files.h"
#include "tools/talmo-dict/keys.h"
#include "tools/talmo-dict/probe.h"
#include "tools/talmo-dict/reach.h"

namespace talmo::dict {

namespace {

using term_file::Entry;
using term_file::Idiom;
using term_file::WordClass;

// Classes stand in the order in which their numbers first come up, and meanings in source order
// within each class.
void add_meaning(std::vector<WordClass>& classes, const SourceMeaning& source) {
    auto found = std::find_if(
        classes.begin(), classes.end(), [&](const WordClass& c) { return c.number == source.class_number; });
    // insert may move the whole vector, so found is taken anew from its result.
    if (found == classes.end()) found = classes.insert(classes.end(), WordClass{source.class_number, {}});
    found->meanings.push_back(source.meaning);
}

// "file:line: warning: ..." for each meaning that repeats an earlier one in every field.
void warn_of_repeats(const std::vector<SourceMeaning>& meanings, std::ostream& errors) {
    // The tuple holds views into meanings, which stays unchanged while the map lives.
    std::map<std::tuple<std::string_view, std::string_view, std::int32_t, std::string_view, std::string_view>,
             const SourceMeaning*>
        first;
    for (const SourceMeaning& m : meanings) {
        // The earliest meaning stays in the map, so a third copy is reported against the first,
        // not the second.
        const auto [found, added] =
            first.try_emplace({m.key, m.form, m.class_number, m.meaning.english, m.meaning.context}, &m);
        if (added) continue;
        errors << m.file << ':' << m.line << ": warning: repeats " << found->second->file << ':'
               << found->second->line << '\n';
    }
}

// "file:line: warning: WORD can never give its English: why" for each meaning of a user dictionary
// whose English the engine could never give: the word holds a character that the host never
// passes on, the engine, asked, gives no English of its word's in any line it is asked in, the
// digits typed for its slot codes never match, or its English is written otherwise. Gives how
// many words have such a meaning.
std::size_t warn_of_unreached(const std::vector<SourceMeaning>& meanings, const std::string& main_dictionary,
                              std::ostream& errors) {
    std::vector<SourceWord> asked;
    std::set<SourceWord> seen, not_given;
    for (const SourceMeaning& m : meanings) {
        // Each word is sorted into asked or not_given once, however many meanings it has.
        if (!asks_the_engine(m) || !seen.insert({m.key, m.form}).second) continue;
        if (host_passes_on(m))
            asked.push_back({m.key, m.form});
        else
            not_given.insert({m.key, m.form});
    }
    // All words are asked about in one call; given[n] is the answer for asked[n].
    const std::vector<bool> given = words_given(meanings, asked, main_dictionary);
    for (std::size_t n = 0; n < asked.size(); ++n)
        if (!given[n]) not_given.insert(asked[n]);

    // Warnings go by meaning but the count goes by word: three lost meanings of one word give
    // three lines and add 1.
    std::set<SourceWord> words;
    for (const SourceMeaning& m : meanings) {
        std::optional<std::string> why;
        // The first reason that applies is the one named. A meaning with empty English skips the
        // engine's answer and goes on to the other two checks.
        if (not_given.contains({m.key, m.form}) && !m.meaning.english.empty())
            why = why_not_given(m);
        else if (!(why = why_slots_unmatched(m)))
            why = why_english_lost(m);
        if (!why) continue;
        words.insert({m.key, m.form});
        errors << m.file << ':' << m.line << ": warning: " << source_word(m.key, m.form)
               << " can never give its English \"" << codepage::big5_to_utf8(m.meaning.english)
               << "\": " << *why << '\n';
    }
    return words.size();
}

// Words under these two keys are never plain, so source_word writes them with a bar, as in
// "num_idiom|FORM".
bool is_reserved_key(std::string_view key) { return key == "num_idiom" || key == "eng_idiom"; }

// The word that key and form spell is cut back into that key: a text can spell it.
bool is_plain_word(const std::string& key, std::string_view word) {
    std::optional<KeySplit> found = first_key(word);
    // Both the key and the place where it ends must agree; a longer or shorter key found in the
    // word would put the form under another entry.
    return !is_reserved_key(key) && found && found->key == key && found->end == key.size();
}

// One line per meaning, with word, class, English and context parted by tabs. A class without
// meanings prints nothing.
void print_classes(std::ostream& out, const std::string& word, const std::vector<WordClass>& classes) {
    for (const WordClass& word_class : classes) {
        for (const term_file::Meaning& meaning : word_class.meanings) {
            out << word << '\t' << class_name(word_class.number) << '\t'
                << codepage::big5_to_utf8(meaning.english) << '\t' << codepage::big5_to_utf8(meaning.context)
                << '\n';
        }
    }
}

}  // namespace

// Gives one entry per key, in the byte order of the keys, since they are collected in a std::map.
std::vector<Entry> group_entries(const std::vector<SourceMeaning>& meanings) {
    std::map<std::string, Entry> entries;
    // Where each key's idiom of a form stands, so that a key with thousands of idioms is not
    // searched through for each of them.
    std::map<std::pair<std::string, std::string>, std::size_t> idiom_at;
    for (const SourceMeaning& source : meanings) {
        Entry& entry = entries[source.key];
        entry.key = source.key;
        // An empty form means that the meaning belongs to the key itself, not to an idiom under
        // it.
        if (source.form.empty()) {
            add_meaning(entry.classes, source);
            continue;
        }
        // The size before the push is the place the new idiom will take: the third form of a key
        // gets 2. For a form seen before, try_emplace ignores it and gives the old place.
        const auto [at, fresh] = idiom_at.try_emplace({source.key, source.form}, entry.idioms.size());
        if (fresh) entry.idioms.push_back(Idiom{source.form, {}});
        add_meaning(entry.idioms[at->second].classes, source);
    }
    std::vector<Entry> result;
    result.reserve(entries.size());
    // Sorting moves the idioms, so the places in idiom_at hold only until here.
    for (auto& [key, entry] : entries) {
        // Word matching takes the first idiom that fits, so the longest must come first.
        std::stable_sort(entry.idioms.begin(), entry.idioms.end(), [](const Idiom& a, const Idiom& b) {
            // Lengths are in bytes. Forms of 2, 4 and 4 bytes come out as 4, 4, 2, the two equal
            // ones still in source order.
            return a.form.size() > b.form.size();
        });
        result.push_back(std::move(entry));
    }
    return result;
}

// Gives 0 once output is written, and 1 when it was left as it was. Warnings alone do not change
// the status.
int build_dictionary(const std::vector<std::string>& sources, const std::string& output, std::ostream& errors,
                     const BuildOptions& options) {
    ParsedSource parsed;
    std::vector<files::FileId> read;
    bool failed = false;
    for (const std::string& source : sources) {
        std::string why;
        files::FileId id;
        std::optional<std::string> contents = files::read_regular(source, why, &id);
        if (!contents) {
            errors << source << ": cannot be read: " << why << '\n';
            // The loop goes on, so that one run names every unreadable source and also the bad
            // lines of the readable ones.
            failed = true;
            continue;
        }
        // Kept for replace_file, which must not write over a source, whatever name output gives
        // it.
        read.push_back(id);
        parse_source(source, *contents, parsed);
    }
    for (const BadLine& bad : parsed.bad_lines)
        errors << bad.file << ':' << bad.line << ": " << bad.reason << '\n';
    if (failed || !parsed.bad_lines.empty()) return 1;
    warn_of_repeats(parsed.meanings, errors);
    std::size_t never_given = 0;
    if (is_user_dictionary(output)) {
        // An exception here costs only these warnings: the build goes on and never_given stays 0.
        try {
            const std::string main_dictionary =
                options.main_dictionary.empty()
                    ? (std::filesystem::path(output).parent_path() / "cedict.ext").string()
                    : options.main_dictionary;
            never_given = warn_of_unreached(parsed.meanings, main_dictionary, errors);
        } catch (const std::exception& e) {
            errors << output
                   << ": warning: the words that can never give their English are not named: " << e.what()
                   << '\n';
        }
    }
    // Must follow the warnings above, so that they name and count only meanings as parsed from the
    // sources.
    if (is_user_dictionary(output)) add_host_spellings(parsed.meanings);
    if (parsed.meanings.empty()) {
        std::error_code unknown;
        // symlink_status does not follow links, so even a link that leads nowhere counts as
        // something standing at output.
        if (std::filesystem::exists(std::filesystem::symlink_status(output, unknown)) &&
            !options.allow_empty) {
            errors << output
                   << ": left as it is: the sources hold no meaning (--allow-empty writes an "
                      "empty dictionary over it)\n";
            return 1;
        }
        // Reached when nothing stands at output or --allow-empty was given; an empty dictionary is
        // then written with status 0.
        errors << output << ": warning: the sources hold no meaning; the dictionary is empty\n";
    }

    std::vector<std::byte> bytes;
    try {
        // Everything is composed in memory first, so a WriteError leaves output untouched.
        bytes = term_file::write_term_file(index_name, group_entries(parsed.meanings));
    } catch (const term_file::WriteError& e) {
        errors << output << ": " << e.what() << '\n';
        return 1;
    }
    // Only a view: bytes must live until replace_file has returned.
    const std::string_view written(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // With --force the header is empty, which lifts only the test of how the old file begins.
    // Sources, links and anything but a regular file are still refused.
    const files::Replaceable replaceable{
        read,
        options.force ? std::string_view() : dictionaries::dictionary_header(),
        "no dictionary: not replaced (--force replaces it)"};
    if (std::optional<std::string> why = files::replace_file(output, written, replaceable)) {
        errors << output << ": " << *why << '\n';
        return 1;
    }
    // Comes after the replacement, so "built" is said only of a file that is in place.
    if (never_given > 0)
        errors << output << ": built; " << never_given << (never_given == 1 ? " word" : " words")
               << " of it can never give " << (never_given == 1 ? "its" : "their")
               << " English (named above)\n";
    return 0;
}

// Key AB with form C gives "ABC" if first_key cuts that word back into AB, and "AB|C" if not, so
// the cut between key and form is not lost.
std::string source_word(const std::string& key, const std::string& form) {
    std::string word = key + form;
    return codepage::big5_to_utf8(is_plain_word(key, word) ? word : key + "|" + form);
}

// Lists each plain word once per entry or idiom. Errors in loading or decoding are not caught here
// but pass to the caller, unlike in dump_dictionary.
std::vector<WordWithEnglish> plain_words(const std::string& file) {
    std::vector<WordWithEnglish> words;
    auto add = [&](const std::string& key, const std::string& form, const std::vector<WordClass>& classes) {
        const std::string word = key + form;
        if (!is_plain_word(key, word)) return;
        for (const WordClass& word_class : classes) {
            for (const term_file::Meaning& meaning : word_class.meanings) {
                // The first meaning with English stands for the word, in the order of classes and
                // meanings; the return leaves the whole lambda.
                if (meaning.english.empty()) continue;
                words.push_back({codepage::big5_to_utf8(word), codepage::big5_to_utf8(meaning.english)});
                return;
            }
        }
        // Reached only when no meaning has English. The word is still listed, with an empty text
        // that words_with_english filters out.
        words.push_back({codepage::big5_to_utf8(word), ""});
    };
    term_file::TermFileImage image = term_file::TermFileImage::load(file);
    for (std::uint32_t ref = 0; ref < image.entry_count(); ++ref) {
        Entry entry = image.decode(ref);
        // The key is a word of its own, with an empty form, and comes before its idioms.
        add(entry.key, "", entry.classes);
        for (const Idiom& idiom : entry.idioms) add(entry.key, idiom.form, idiom.classes);
    }
    return words;
}

std::vector<WordWithEnglish> words_with_english(const std::string& file) {
    std::vector<WordWithEnglish> words = plain_words(file);
    std::erase_if(words, [](const WordWithEnglish& word) { return word.english.empty(); });
    return words;
}

int dump_dictionary(const std::string& file, std::ostream& out, std::ostream& errors) {
    // The engine refuses what is no regular file too; here the system's reason is known.
    if (std::optional<std::string> why = files::unreadable(file)) {
        errors << file << ": cannot be read: " << *why << '\n';
        return 1;
    }
    try {
        term_file::TermFileImage image = term_file::TermFileImage::load(file);
        for (std::uint32_t ref = 0; ref < image.entry_count(); ++ref) {
            Entry entry = image.decode(ref);
            // A blank line parts the entries, with none before the first.
            if (ref > 0) out << '\n';
            print_classes(out, source_word(entry.key, ""), entry.classes);
            for (const Idiom& idiom : entry.idioms)
                print_classes(out, source_word(entry.key, idiom.form), idiom.classes);
        }
    } catch (const EngineError& e) {
        // Entries decoded before the error have already gone to out; the status tells that the
        // dump is not whole.
        errors << file << ": cannot be read as a dictionary: " << dictionaries::why_unopened(e.number, file)
               << '\n';
        return 1;
    }
    // A write to out that failed shows in the stream's state and gives 1, though every entry was
    // decoded.
    return out ? 0 : 1;
}

}  // namespace talmo::dict
