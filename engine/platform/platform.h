// What the engine asks of the operating system, behind one small interface, so that tests can
// supply their own clock, Escape key and error box.
#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace talmo::platform {

struct TimeOfDay {
    int hour = 0;  // 0-23, local time
    int minute = 0;
    int second = 0;
    int hundredths = 0;  // milliseconds / 10
};

class Host {
public:
    virtual ~Host() = default;
    virtual TimeOfDay clock_time() = 0;
    // Non-zero when Escape is down now or was pressed since the previous query; the query
    // clears the record of a press.
    virtual int key_escape_state() = 0;
    // A task-modal box with a warning icon and one OK button; returns when dismissed.
    virtual void show_error_box(std::string_view caption, std::string_view text) = 0;
};

// What the error box shows after the error's number on this platform. On Windows nothing: hosts
// there read the box as it stands. Elsewhere the number's words in brackets,
// " (working memory is full)", or for a 1001 that a bound on work gave, those of the bound; and
// for a system error the system's reason, " (No such file or directory)". A host reading the
// number alone passes over them.
std::string error_box_words(int number, bool past_work_bound = false);

// The host of the machine the library runs on: on POSIX the box goes to standard error and
// Escape is never down.
std::unique_ptr<Host> system_host();

// A file opened to read in binary only when it is a regular file: a FIFO is not waited on, a
// device or a directory is not read. nullptr otherwise, with system_error the system's error
// number, or 0 for a file that is there but no regular file.
std::FILE* open_regular_file(const std::string& path, unsigned long& system_error);

// The lock of the library's exported functions: one thread at a time holds it, and the others
// wait in enter_exports() until it is let go. The thread that holds it may take it again, as a
// host's window procedure may call in while an error box waits on that thread, and lets it go as
// often as it took it. It is made on first use and never unmade, so that a call late in the
// process's end still finds it.
void enter_exports();
void leave_exports();

// The lock of the exports held for one scope.
class ExportsHeld {
public:
    ExportsHeld() { enter_exports(); }
    ~ExportsHeld() { leave_exports(); }
    ExportsHeld(const ExportsHeld&) = delete;
    ExportsHeld& operator=(const ExportsHeld&) = delete;
};

// Address space for working memory: reserved once, committed in steps.
// reserve gives nullptr when the space cannot be had. commit returns 0 on success, otherwise
// the system's error number; out_of_memory tells whether that number means exhausted memory.
void* reserve_region(std::size_t bytes);
unsigned long commit_region(void* start, std::size_t bytes);
bool is_out_of_memory(unsigned long system_error);
void release_region(void* start, std::size_t bytes);

// Room that a large query grew into, given back to the system while it stays the caller's: the
// pages wholly within the `bytes` from `start` on, whose contents are no longer needed, cease to
// be resident (they read as zeros, or as they were, when next touched), and the free store hands
// back the free memory it keeps.
void discard_pages(void* start, std::size_t bytes);
void trim_free_store();

// Memory of its own for a large block that is written whole as soon as it is had (the machine's
// copy of the program's code): where the system can, all its pages are made in one step, which
// costs much less than a fault at each page as it is first written. Throws std::bad_alloc when
// there is no memory for it.
class WholeBlock {
public:
    WholeBlock() = default;
    explicit WholeBlock(std::size_t bytes);
    // A block of which only the pages that are written, or made by make_pages(), are ever had:
    // for one whose parts are written one after the other and whose length is known only at the
    // end (the rule heads and then the code after them).
    static WholeBlock made_as_written(std::size_t bytes);
    // Makes in one step, where the system can, the pages that lie wholly within the `bytes` from
    // `from` on, none of which is written yet; a page that the range only begins in is made as it
    // is written.
    void make_pages(std::size_t from, std::size_t bytes);
    ~WholeBlock() { release(); }
    WholeBlock(WholeBlock&& other) noexcept
        : data_(std::exchange(other.data_, nullptr)),
          size_(std::exchange(other.size_, 0)),
          mapped_(std::exchange(other.mapped_, false)) {}
    WholeBlock& operator=(WholeBlock&& other) noexcept {
        if (this != &other) {
            release();
            data_ = std::exchange(other.data_, nullptr);
            size_ = std::exchange(other.size_, 0);
            mapped_ = std::exchange(other.mapped_, false);
        }
        return *this;
    }

    void* data() const { return data_; }
    std::size_t size() const { return size_; }

private:
    void release();

    void* data_ = nullptr;
    std::size_t size_ = 0;
    bool mapped_ = false;  // mapped by the system rather than taken from the free store
};

}  // namespace talmo::platform
