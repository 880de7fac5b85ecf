// POSIX: working memory from mmap, the error box on standard error, no keyboard.
#include <fcntl.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <pthread.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <new>
#include <system_error>
#include <utility>

#include "engine/machine/error.h"
#include "engine/platform/platform.h"

namespace talmo::platform {
namespace {

#ifdef CLOCK_REALTIME_COARSE
constexpr clockid_t time_of_day_clock = CLOCK_REALTIME_COARSE;
#else
constexpr clockid_t time_of_day_clock = CLOCK_REALTIME;
#endif

class PosixHost final : public Host {
public:
    // The parser asks for the time at nearly every word it tries, so the local time of a second
    // is worked out once; within the second only the hundredths move. Where there is a coarse
    // clock, it is read: a tick behind at most (a few milliseconds, under a hundredth), and a
    // fifth of the cost of the precise one.
    TimeOfDay clock_time() override {
        timespec now{};
        clock_gettime(time_of_day_clock, &now);
        if (now.tv_sec != second_) {
            std::tm local{};
            localtime_r(&now.tv_sec, &local);
            local_ = {local.tm_hour, local.tm_min, local.tm_sec, 0};
            second_ = now.tv_sec;
        }
        TimeOfDay time = local_;
        time.hundredths = static_cast<int>(now.tv_nsec / 10'000'000);
        return time;
    }

    // A terminal has no asynchronous key state to read.
    int key_escape_state() override { return 0; }

    // Written in one call so that the caption and the text stay together when others write too:
    //   Error
    //   Error : Talmo
    //   Error: 1001 (working memory is full)
    void show_error_box(std::string_view caption, std::string_view text) override {
        std::fprintf(stderr,
                     "%.*s\n%.*s\n",
                     static_cast<int>(caption.size()),
                     caption.data(),
                     static_cast<int>(text.size()),
                     text.data());
        std::fflush(stderr);
    }

private:
    std::time_t second_ = -1;  // the second whose local time local_ holds
    TimeOfDay local_{};
};

// A recursive mutex; trivially destroyed, so nothing unmakes it at the process's end.
struct ExportsMutex {
    pthread_mutex_t mutex;
    ExportsMutex() {
        pthread_mutexattr_t recursive;
        pthread_mutexattr_init(&recursive);
        pthread_mutexattr_settype(&recursive, PTHREAD_MUTEX_RECURSIVE);
        pthread_mutex_init(&mutex, &recursive);
        pthread_mutexattr_destroy(&recursive);
    }
};

pthread_mutex_t& exports_mutex() {
    static ExportsMutex made;
    return made.mutex;
}

std::uintptr_t page_size() {
    static const auto size = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    return size;
}

}  // namespace

std::unique_ptr<Host> system_host() { return std::make_unique<PosixHost>(); }

std::string error_box_words(int number, bool past_work_bound) {
    if (number > error::os_base && number < error::os_base + 1000)
        return " (" + std::system_category().message(number - error::os_base) + ")";
    const std::string_view words = error_words(number, past_work_bound);
    return words.empty() ? std::string() : " (" + std::string(words) + ")";
}

std::FILE* open_regular_file(const std::string& path, unsigned long& system_error) {
    // Without O_NONBLOCK the open of a FIFO would wait for a writer.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        system_error = static_cast<unsigned long>(errno);
        return nullptr;
    }
    struct stat info {};
    system_error = fstat(fd, &info) != 0 ? static_cast<unsigned long>(errno) : 0;
    std::FILE* file = nullptr;
    if (system_error == 0 && S_ISREG(info.st_mode)) {
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        file = fdopen(fd, "rb");
        if (file == nullptr) system_error = static_cast<unsigned long>(errno);
    }
    if (file == nullptr) close(fd);
    return file;
}

void enter_exports() { pthread_mutex_lock(&exports_mutex()); }

void leave_exports() { pthread_mutex_unlock(&exports_mutex()); }

void* reserve_region(std::size_t bytes) {
    void* start = mmap(nullptr, bytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    return start == MAP_FAILED ? nullptr : start;
}

// Commit steps need not fall on page boundaries (a step may be a shortfall plus 64 KB), but
// mprotect wants an aligned start. The page below an unaligned start is committed already, so
// beginning at its boundary changes nothing there.
unsigned long commit_region(void* start, std::size_t bytes) {
    auto first = reinterpret_cast<std::uintptr_t>(start);
    std::uintptr_t aligned = first & ~(page_size() - 1);
    if (mprotect(reinterpret_cast<void*>(aligned), bytes + (first - aligned), PROT_READ | PROT_WRITE) != 0) {
        return static_cast<unsigned long>(errno);
    }
    return 0;
}

bool is_out_of_memory(unsigned long system_error) { return system_error == ENOMEM; }

void release_region(void* start, std::size_t bytes) { munmap(start, bytes); }

void discard_pages(void* start, std::size_t bytes) {
    const auto first = (reinterpret_cast<std::uintptr_t>(start) + page_size() - 1) & ~(page_size() - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(start) + bytes) & ~(page_size() - 1);
    if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
}

void trim_free_store() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

// Below a few pages the free store is as quick and wastes less.
WholeBlock::WholeBlock(std::size_t bytes) : size_(bytes) {
    if (bytes == 0) return;
    if (bytes >= 16 * page_size()) {
#ifdef MAP_POPULATE
        constexpr int populate = MAP_POPULATE;
#else
        constexpr int populate = 0;
#endif
        void* start =
            mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | populate, -1, 0);
        if (start != MAP_FAILED) {
            data_ = start;
            mapped_ = true;
            return;
        }
    }
    data_ = std::malloc(bytes);
    if (data_ == nullptr) throw std::bad_alloc();
}

WholeBlock WholeBlock::made_as_written(std::size_t bytes) {
    WholeBlock block;
    block.size_ = bytes;
    if (bytes >= 16 * page_size()) {
        void* start = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (start != MAP_FAILED) {
            block.data_ = start;
            block.mapped_ = true;
            return block;
        }
    }
    block.data_ = std::malloc(bytes);
    if (block.data_ == nullptr && bytes != 0) throw std::bad_alloc();
    return block;
}

// The system is asked to make the pages; one too old for that advice has them mapped afresh,
// made at once, which is sound since nothing in them is written yet and the mapping is the
// block's own. Should even that fail, they are mapped again to be made as written.
void WholeBlock::make_pages(std::size_t from, std::size_t bytes) {
    if (!mapped_ || from >= size_) return;
    const auto base = reinterpret_cast<std::uintptr_t>(data_);
    const std::uintptr_t first = (base + from + page_size() - 1) & ~(page_size() - 1);
    const std::uintptr_t last = (base + from + std::min(bytes, size_ - from)) & ~(page_size() - 1);
    if (last <= first) return;
    void* start = reinterpret_cast<void*>(first);
    const std::size_t length = last - first;
#ifdef MADV_POPULATE_WRITE
    if (madvise(start, length, MADV_POPULATE_WRITE) == 0 || errno != EINVAL) return;
#endif
#ifdef MAP_POPULATE
    constexpr int flags = MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED;
    if (mmap(start, length, PROT_READ | PROT_WRITE, flags | MAP_POPULATE, -1, 0) != MAP_FAILED) return;
    if (mmap(start, length, PROT_READ | PROT_WRITE, flags, -1, 0) == MAP_FAILED) throw std::bad_alloc();
#endif
}

void WholeBlock::release() {
    if (mapped_) {
        munmap(data_, size_);
    } else {
        std::free(data_);
    }
    data_ = nullptr;
    size_ = 0;
    mapped_ = false;
}

}  // namespace talmo::platform
