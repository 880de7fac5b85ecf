// One engine over the build's starter dictionary for a whole suite of sweeps, and the English it
// gives a sentence.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/api/engine.h"
#include "tests/support/test_host.h"
#include "tools/common/codepage.h"

namespace talmo::sweeps {

class StarterEngine {
public:
    StarterEngine() {
        auto owned = std::make_unique<testing::TestHost>();
        host = owned.get();
        engine = std::make_unique<Engine>(std::move(owned));
        opened = engine->open_dictionaries(OpenVariant::main_only, TALMO_DICTIONARY_DIR) == 1;
    }

    // The English of a BIG5 sentence, with the working memory it built given back.
    std::string english(const std::string& big5, char mode) {
        const std::uint32_t mark = engine->mark();
        std::string english = engine->translate(big5.c_str(), 100'000, 1, mode);
        engine->release(mark);
        return english;
    }

    testing::TestHost* host = nullptr;  // its error boxes
    std::unique_ptr<Engine> engine;
    bool opened = false;
};

// UTF-8 text in BIG5, or "" where BIG5 lacks some of it.
inline std::string big5(std::string_view utf8) {
    codepage::Big5Conversion converted = codepage::utf8_to_big5(utf8);
    return converted.ok() ? converted.bytes : std::string();
}

// The months' names in English, January first.
inline constexpr const char* month_names[] = {"January",
                                              "February",
                                              "March",
                                              "April",
                                              "May",
                                              "June",
                                              "July",
                                              "August",
                                              "September",
                                              "October",
                                              "November",
                                              "December"};

}  // namespace talmo::sweeps
