// Windows: working memory from VirtualAlloc, the real message box, Escape and the local clock.
#include <malloc.h>
#include <sys/stat.h>
#include <windows.h>

#include <cerrno>

#include <cstdlib>
#include <new>
#include <string>
#include <utility>

#include "engine/platform/platform.h"

namespace talmo::platform {
namespace {

class WindowsHost final : public Host {
public:
    TimeOfDay clock_time() override {
        SYSTEMTIME now;
        GetLocalTime(&now);
        return {now.wHour, now.wMinute, now.wSecond, now.wMilliseconds / 10};
    }

    // The high bit says the key is down, the low bit that it went down since the last query.
    int key_escape_state() override { return GetAsyncKeyState(VK_ESCAPE) & 0x8001; }

    void show_error_box(std::string_view caption, std::string_view text) override {
        const std::string caption_z(caption);
        const std::string text_z(text);
        MessageBoxA(nullptr, text_z.c_str(), caption_z.c_str(), MB_TASKMODAL | MB_ICONEXCLAMATION | MB_OK);
    }
};

// A critical section, which its owner may enter again; trivially destroyed, so nothing unmakes it
// at the process's end.
struct ExportsSection {
    CRITICAL_SECTION section;
    ExportsSection() { InitializeCriticalSection(&section); }
};

CRITICAL_SECTION& exports_section() {
    static ExportsSection made;
    return made.section;
}

}  // namespace

std::unique_ptr<Host> system_host() { return std::make_unique<WindowsHost>(); }

std::string error_box_words(int, bool) { return {}; }

// The C library's own error numbers, as the file functions give them here too.
std::FILE* open_regular_file(const std::string& path, unsigned long& system_error) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        system_error = static_cast<unsigned long>(errno);
        return nullptr;
    }
    struct _stat64 info {};
    system_error = _fstat64(_fileno(file), &info) != 0 ? static_cast<unsigned long>(errno) : 0;
    if (system_error == 0 && (info.st_mode & _S_IFMT) == _S_IFREG) return file;
    std::fclose(file);
    return nullptr;
}

void enter_exports() { EnterCriticalSection(&exports_section()); }

void leave_exports() { LeaveCriticalSection(&exports_section()); }

void* reserve_region(std::size_t bytes) { return VirtualAlloc(nullptr, bytes, MEM_RESERVE, PAGE_NOACCESS); }

unsigned long commit_region(void* start, std::size_t bytes) {
    if (VirtualAlloc(start, bytes, MEM_COMMIT, PAGE_READWRITE) == nullptr) return GetLastError();
    return 0;
}

// ERROR_NOT_ENOUGH_MEMORY, ERROR_OUTOFMEMORY, ERROR_COMMITMENT_LIMIT.
bool is_out_of_memory(unsigned long system_error) {
    return system_error == ERROR_NOT_ENOUGH_MEMORY || system_error == ERROR_OUTOFMEMORY ||
           system_error == ERROR_COMMITMENT_LIMIT;
}

void release_region(void* start, std::size_t) { VirtualFree(start, 0, MEM_RELEASE); }

void discard_pages(void* start, std::size_t bytes) {
    constexpr std::uintptr_t page = 4096;
    const auto first = (reinterpret_cast<std::uintptr_t>(start) + page - 1) & ~(page - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(start) + bytes) & ~(page - 1);
    if (end <= first) return;
    void* at = reinterpret_cast<void*>(first);
    VirtualAlloc(at, end - first, MEM_RESET, PAGE_READWRITE);
    // Reset pages leave the working set only when asked.
    VirtualUnlock(at, end - first);
}

void trim_free_store() { _heapmin(); }

// Here the block comes from the free store.
WholeBlock::WholeBlock(std::size_t bytes) : size_(bytes) {
    if (bytes == 0) return;
    data_ = std::malloc(bytes);
    if (data_ == nullptr) throw std::bad_alloc();
}

WholeBlock WholeBlock::made_as_written(std::size_t bytes) { return WholeBlock(bytes); }

void WholeBlock::make_pages(std::size_t, std::size_t) {}

void WholeBlock::release() {
    std::free(data_);
    data_ = nullptr;
    size_ = 0;
    mapped_ = false;
}

}  // namespace talmo::platform
