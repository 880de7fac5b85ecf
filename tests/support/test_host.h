// The platform as tests see it: a clock that shows what the test sets and counts how often it is
// read, an Escape key that the test presses, and error boxes that are kept to be read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/platform.h"

namespace talmo::testing {

class TestHost final : public platform::Host {
public:
    platform::TimeOfDay clock_time() override {
        ++clock_reads;
        return now;
    }
    int key_escape_state() override {
        int state = escape;
        escape = 0;
        return state;
    }
    void show_error_box(std::string_view caption, std::string_view text) override {
        boxes.push_back(std::string(caption) + "|" + std::string(text));
    }

    platform::TimeOfDay now{12, 0, 0, 0};
    int clock_reads = 0;
    int escape = 0;
    std::vector<std::string> boxes;
};

}  // namespace talmo::testing
