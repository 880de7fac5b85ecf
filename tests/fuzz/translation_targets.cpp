// Any bytes as a sentence for the exported translation, and random sequences of the words that
// rules name. The only outcomes allowed are English that holds whole BIG5 characters only, the
// empty text, or one error box and the empty text; and a sentence translated next must come out
// as it did before any input.
#include <memory>
#include <string>
#include <vector>

#include "engine/api/engine.h"
#include "engine/machine/machine.h"
#include "engine/text/text.h"
#include "tests/fuzz/targets.h"
#include "tests/hostile/grammar_words.h"
#include "tools/common/codepage.h"

namespace talmo::fuzz {
namespace {

class FuzzHost final : public platform::Host {
public:
    FuzzHost() : system_(platform::system_host()) {}
    platform::TimeOfDay clock_time() override { return system_->clock_time(); }
    int key_escape_state() override { return 0; }
    void show_error_box(std::string_view, std::string_view) override { ++boxes; }
    int boxes = 0;

private:
    std::unique_ptr<platform::Host> system_;
};

struct Translator {
    Translator() {
        auto owned = std::make_unique<FuzzHost>();
        host = owned.get();
        engine = std::make_unique<Engine>(std::move(owned));
        if (engine->open_dictionaries(OpenVariant::main_only, TALMO_DICTIONARY_DIR) != 1)
            finding("the dictionary of the build does not open");
        probe = codepage::utf8_to_big5("我們今天去公園。").bytes;
        probe_english = translate(probe);
        collect_words();
    }

    std::string translate(const std::string& big5) {
        std::uint32_t mark = engine->mark();
        int boxes_before = host->boxes;
        const char* english = engine->translate(big5.c_str(), 65'536, 1, 'b');
        if (english == nullptr) finding("a translation gave no text at all");
        std::string result = english;
        engine->release(mark);
        if (host->boxes > boxes_before + 1) finding("one translation showed more than one error box");
        if (host->boxes > boxes_before && !result.empty()) finding("an error box came with English");
        if (text::without_stray_bytes(result) != result)
            finding("the English holds bytes of no BIG5 character");
        return result;
    }

    void check(const std::string& big5) {
        translate(big5);
        if (translate(probe) != probe_english) finding("the next sentence came out differently");
    }

    // The words that rule heads compare with, and the marks that shape a sentence.
    void collect_words() {
        for (std::string& word : head_words(engine->machine()))
            if (!word.empty() && static_cast<unsigned char>(word[0]) >= 0x81)
                words.push_back(std::move(word));
        for (const char* mark :
             {",", ".", "?", "!", "^", ";", ":", "\"", "'", "(", ")", "[", "]", "<", ">", "-", " "})
            words.push_back(mark);
    }

    FuzzHost* host = nullptr;
    std::unique_ptr<Engine> engine;
    std::string probe, probe_english;
    std::vector<std::string> words;
};

Translator& translator() {
    static Translator instance;
    return instance;
}

}  // namespace

void translation(const std::uint8_t* data, std::size_t size) {
    std::string sentence;
    for (std::size_t i = 0; i < size; ++i)
        if (data[i] != 0) sentence += static_cast<char>(data[i]);
    translator().check(sentence);
}

void words(const std::uint8_t* data, std::size_t size) {
    Translator& t = translator();
    std::string sentence;
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        std::size_t choice = (static_cast<std::size_t>(data[i]) << 8 | data[i + 1]) % t.words.size();
        sentence += t.words[choice];
    }
    t.check(sentence);
}

}  // namespace talmo::fuzz
