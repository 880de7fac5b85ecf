/*
 * Points file descriptor 2 at a temporary file while a call runs, then reads the file back and
 * splits it into lines. Complete three-line groups become boxes; other lines reach the real
 * standard error only after the call has ended. Descriptor 2 and the file are shared by the whole
 * process, so watched calls must not nest or overlap.
 */
#include "tools/talmo/boxes.h"

#include <unistd.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "tools/common/errors.h"

namespace talmo::host {
namespace {

// A file of its own, already unlinked, that standard error is pointed at while a call runs.
std::FILE* capture_file() {
    // Opened once and reused by later calls; a failed open is remembered too.
    static std::FILE* const file = std::tmpfile();
    return file;
}

std::string caught_during(const std::function<void()>& call) {
    std::FILE* file = capture_file();
    std::fflush(stderr);
    const int saved = file != nullptr ? dup(2) : -1;
    // Without a capture the call still runs, but its boxes go unreported.
    if (saved < 0 || dup2(fileno(file), 2) < 0) {
        if (saved >= 0) close(saved);
        call();
        return {};
    }
    call();
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    std::string written;
    std::rewind(file);
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        written.append(buffer, got);
    // Descriptor 2 shared this file's offset, so the next capture starts at 0 only because of this
    // rewind.
    std::rewind(file);
    if (ftruncate(fileno(file), 0) != 0) std::clearerr(file);
    return written;
}

}  // namespace

std::vector<Box> watch_boxes(const std::function<void()>& call) {
    const std::string written = caught_during(call);
    std::vector<Box> boxes;
    std::string rest;
    std::string_view text = written;
    const auto next_line = [&] {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        return line;
    };
    while (!text.empty()) {
        std::string_view line = next_line();
        // A failed match resumes here: in "Error", "Error", "Error : p", "Error: 5 (w)" the second
        // line still opens a box.
        std::string_view before = text;
        if (line == "Error" && next_line().starts_with("Error : ")) {
            std::string_view number = next_line();
            if (number.starts_with("Error: ")) {
                boxes.push_back({errors::box_number(number), errors::box_past_work_bound(number)});
                continue;
            }
        }
        text = before;
        rest.append(line);
        rest += '\n';
    }
    if (!rest.empty()) std::fputs(rest.c_str(), stderr);
    return boxes;
}

}  // namespace talmo::host
