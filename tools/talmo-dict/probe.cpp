#include "tools/talmo-dict/probe.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>

#include "engine/api/engine.h"
#include "engine/term_file/writer.h"
#include "tools/common/codepage.h"
#include "tools/talmo-dict/dictionary.h"
#include "tools/talmo-dict/reach.h"
#include "tools/talmo/host_text.h"

namespace talmo::dict {

namespace {

// The engine's platform for the probe: a clock that stands still, no Escape key, and error boxes
// kept to be told.
class QuietHost final : public platform::Host {
public:
    platform::TimeOfDay clock_time() override { return {12, 0, 0, 0}; }
    int key_escape_state() override { return 0; }
    void show_error_box(std::string_view caption, std::string_view text) override {
        box = std::string(caption) + ": " + std::string(text);
    }
    std::string box;
};

// A folder of its own, removed with everything in it at the end.
class ProbeFolder {
public:
    ProbeFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "talmo-dict-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("no folder for the engine's files in " +
                                     std::filesystem::temp_directory_path().string());
        path_ = pattern;
    }
    ~ProbeFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ProbeFolder(const ProbeFolder&) = delete;
    ProbeFolder& operator=(const ProbeFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

void write_bytes(const std::filesystem::path& file, const std::vector<std::byte>& bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

// The English of the n-th word: letters only, so that no template reads it; consonants only,
// so that no word form changes its letters; all of one length, so that none holds another; and
// a last letter that the word forms keep, so that the stem stands in every form.
std::string probe_english(std::size_t n) {
    constexpr std::string_view letters = "bcdfghjlmnprstvwxz";
    std::string code;
    for (int i = 0; i < 6; ++i, n /= letters.size()) code += letters[n % letters.size()];
    return "qzk" + code + "k";
}

// The stem that every form of the English holds, lower case.
std::string probe_stem(std::size_t n) {
    std::string english = probe_english(n);
    english.pop_back();
    return english;
}

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// The lines that ask for a word: alone, then as a thing and as an action in a sentence that an end
// mark closes, so that a mark at the word's end is not the sentence's.
constexpr std::pair<std::string_view, std::string_view> frames[] = {{"", ""}, {"這是", "。"}, {"我", "。"}};

// The English of a line as the host gives it: read as the host reads it, a sentence at a time.
std::string english_of_line(Engine& engine, std::string_view utf8) {
    std::vector<std::string> sentences;
    host::LineSentences reader(
        false,
        [&](const std::string& big5, const std::string&) { sentences.push_back(big5); },
        [](const host::LeftOut&) {});
    reader.add(utf8);
    reader.finish();
    std::string english;
    for (const std::string& sentence : sentences) {
        const std::uint32_t mark = engine.mark();
        english += engine.translate(sentence.c_str(), 1 << 20, 1, '0');
        engine.release(mark);
        english += ' ';
    }
    return english;
}

}  // namespace

std::vector<bool> words_given(const std::vector<SourceMeaning>& meanings,
                              const std::vector<SourceWord>& words, const std::string& main_dictionary) {
    // A word and the spelling that the host reads it in are one word to the host: one English.
    auto as_read = [](const SourceMeaning& m) {
        const std::optional<SourceMeaning> twin = as_the_host_reads(m);
        return twin ? SourceWord{twin->key, twin->form} : SourceWord{m.key, m.form};
    };
    std::map<SourceWord, SourceWord> read_as;
    for (const SourceMeaning& m : meanings) read_as.try_emplace({m.key, m.form}, as_read(m));
    std::map<SourceWord, std::size_t> number;
    for (const SourceWord& word : words) number.try_emplace(read_as.at(word), number.size());

    // The sources with each asked word's English its own, and the spellings the host reads.
    std::vector<SourceMeaning> probed = meanings;
    for (SourceMeaning& m : probed) {
        const auto found = number.find(read_as.at({m.key, m.form}));
        if (found != number.end() && !m.meaning.english.empty())
            m.meaning.english = probe_english(found->second);
    }
    add_host_spellings(probed);

    ProbeFolder folder;
    write_bytes(folder.path() / "cedict0.ext", term_file::write_term_file(index_name, group_entries(probed)));
    // The main dictionary through a link, or a copy where no link can be made; an empty one where
    // there is none.
    const std::filesystem::path main = folder.path() / "cedict.ext";
    std::error_code failed;
    if (!main_dictionary.empty() && std::filesystem::is_regular_file(main_dictionary, failed)) {
        std::filesystem::create_symlink(std::filesystem::absolute(main_dictionary), main, failed);
        if (failed) std::filesystem::copy_file(main_dictionary, main, failed);
    } else {
        failed = std::make_error_code(std::errc::no_such_file_or_directory);
    }
    if (failed) write_bytes(main, term_file::write_term_file(index_name, {}));

    auto owned = std::make_unique<QuietHost>();
    QuietHost& quiet = *owned;
    Engine engine(std::move(owned));
    if (engine.open_dictionaries(OpenVariant::with_user, folder.path().string().c_str()) != 1)
        throw std::runtime_error("the engine cannot open the dictionaries: " + quiet.box);

    std::vector<bool> given(number.size(), false);
    for (const SourceWord& word : words) {
        const std::size_t n = number.at(read_as.at(word));
        if (given[n]) continue;
        const std::string stem = probe_stem(n);
        const std::string word_text = codepage::big5_to_utf8(word.first + word.second);
        for (const auto& [before, after] : frames) {
            const std::string line = std::string(before) + word_text + std::string(after);
            if (lower(english_of_line(engine, line)).find(stem) != std::string::npos) {
                given[n] = true;
                break;
            }
        }
    }
    engine.close_dictionaries(CloseVariant::two);
    std::vector<bool> result;
    result.reserve(words.size());
    for (const SourceWord& word : words) result.push_back(given[number.at(read_as.at(word))]);
    return result;
}

}  // namespace talmo::dict
