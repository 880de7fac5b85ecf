// A host of the library that drives it only through its ten exports, as any program would, and
// watches what each call does: the English it hands back, the error boxes it shows (two lines
// on standard error on this platform), and working memory before and after.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace talmo::hostile {

// The numbers of the error boxes that one call showed, in order.
using Boxes = std::vector<int>;

// Runs call with standard error caught and gives the boxes it showed. What the call wrote is
// passed on to the real standard error afterwards; sanitizer reports bypass the capture.
Boxes watch_boxes_of(void (*call)(void*), void* context);

template <typename Call>
Boxes watching_boxes(Call call) {
    return watch_boxes_of([](void* c) { (*static_cast<Call*>(c))(); }, &call);
}

struct Translation {
    bool result_set = false;  // talmoelp wrote a text pointer to Result
    std::string english;      // BIG5, as the library gave it
    Boxes boxes;
    std::int32_t mark = 0;            // taken before the call
    std::int32_t top_after_call = 0;  // before the release
    std::int32_t top_after_release = 0;
};

// One sentence the way the header tells a host to do it: mark, translate, copy, release.
Translation translate(const std::string& source, char mode = 'b', std::int32_t max_length = 100'000);

// BIG5 from UTF-8 source text; a character that BIG5 lacks stops the program.
std::string big5(std::string_view utf8);

// The folder of the dictionary that the build made; opening it as the main dictionary.
const char* build_dictionary_folder();
std::int32_t open_build_dictionary();

// Sentences that together reach the full analysis and the fallback, each with the English it
// gave in this process when the probes were made, before anything hostile happened.
class Probes {
public:
    Probes();
    // Empty while every probe still gives its first English; otherwise names those that do not.
    std::string differences() const;

private:
    struct Probe {
        std::string source;
        char mode;
        std::string english;
    };
    std::vector<Probe> probes_;
};

}  // namespace talmo::hostile
