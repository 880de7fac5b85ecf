#include "tests/hostile/exports_host.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "include/talmo.h"
#include "tools/common/codepage.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TALMO_HOSTILE_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define TALMO_HOSTILE_ASAN 1
#endif

#if defined(TALMO_HOSTILE_ASAN)
extern "C" void __sanitizer_set_report_fd(void* fd);
#endif

namespace talmo::hostile {
namespace {

// Where standard error goes while a call runs. A named file in the temporary folder, so that
// whatever a dying call wrote is still there to read, and a run that is killed leaves nothing in
// the folder it ran from.
class Capture {
public:
    Capture() {
        // Created exclusively under a name drawn here, never a file or link that is there already.
        path_ = (std::filesystem::temp_directory_path() / "hostile-stderr-XXXXXX.txt").string();
        fd_ = mkstemps(path_.data(), 4);
        if (fd_ < 0) {
            std::perror("hostile: capture file");
            std::abort();
        }
#if defined(TALMO_HOSTILE_ASAN)
        // Reports of the sanitizers go to the real standard error, even from inside a call.
        __sanitizer_set_report_fd(reinterpret_cast<void*>(static_cast<std::intptr_t>(dup(2))));
#endif
    }
    ~Capture() {
        close(fd_);
        unlink(path_.c_str());
    }

    std::string run(void (*call)(void*), void* context) {
        std::fflush(stderr);
        if (ftruncate(fd_, 0) != 0 || lseek(fd_, 0, SEEK_SET) != 0) std::abort();
        int saved = dup(2);
        dup2(fd_, 2);
        call(context);
        std::fflush(stderr);
        dup2(saved, 2);
        close(saved);
        std::string written;
        char buffer[4096];
        lseek(fd_, 0, SEEK_SET);
        for (ssize_t n; (n = read(fd_, buffer, sizeof buffer)) > 0;)
            written.append(buffer, static_cast<size_t>(n));
        if (!written.empty() && write(2, written.data(), written.size()) < 0) std::abort();
        return written;
    }

private:
    std::string path_;
    int fd_ = -1;
};

// A box on this platform is its caption line, then "Error : <place>", then "Error: <number>" and
// the number's words.
Boxes boxes_in(const std::string& written) {
    Boxes numbers;
    std::istringstream lines(written);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind("Error: ", 0) == 0) numbers.push_back(std::atoi(line.c_str() + 7));
    }
    return numbers;
}

}  // namespace

Boxes watch_boxes_of(void (*call)(void*), void* context) {
    static Capture capture;
    return boxes_in(capture.run(call, context));
}

Translation translate(const std::string& source, char mode, std::int32_t max_length) {
    Translation t;
    dll_mark_gstack(&t.mark);
    const char* result = nullptr;
    t.boxes = watching_boxes([&] { talmoelp(source.c_str(), &result, max_length, 1, mode); });
    t.result_set = result != nullptr;
    if (result != nullptr) t.english = result;
    dll_mark_gstack(&t.top_after_call);
    dll_release_gstack(t.mark);
    dll_mark_gstack(&t.top_after_release);
    return t;
}

std::string big5(std::string_view utf8) {
    codepage::Big5Conversion converted = codepage::utf8_to_big5(utf8);
    if (!converted.ok()) {
        std::fprintf(stderr, "hostile: BIG5 cannot hold the text at byte %zu\n", *converted.bad_offset);
        std::abort();
    }
    return converted.bytes;
}

const char* build_dictionary_folder() { return TALMO_DICTIONARY_DIR; }

std::int32_t open_build_dictionary() { return ce_dicopenno(build_dictionary_folder()); }

Probes::Probes() {
    // A full analysis in mode a, whose budget ordinary sentences never reach, and the simpler
    // analyses alone in mode 0.
    const struct {
        const char* utf8;
        char mode;
    } sentences[] = {
        {"我們今天去公園.", 'a'},
        {"這本書很有意思.", 'a'},
        {"你喜歡喝茶嗎?", 'a'},
        {"他每天早上六點起床.", '0'},
        {"外面下雨了,帶一把傘吧!", '0'},
    };
    for (const auto& sentence : sentences) {
        std::string source = big5(sentence.utf8);
        probes_.push_back({source, sentence.mode, translate(source, sentence.mode).english});
    }
}

std::string Probes::differences() const {
    std::string out;
    for (const Probe& probe : probes_) {
        std::string now = translate(probe.source, probe.mode).english;
        if (now != probe.english) {
            out += codepage::big5_to_utf8(probe.source) + " (mode " + probe.mode + "): \"" +
                   codepage::big5_to_utf8(probe.english) + "\" became \"" + codepage::big5_to_utf8(now) +
                   "\"\n";
        }
    }
    return out;
}

}  // namespace talmo::hostile
