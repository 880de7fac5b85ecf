/*
 * Opens, reads and replaces files through POSIX descriptors, and puts a buffer of its own behind
 * std::cout. Reading goes through open_regular; replace_file asks refusal both before and after it
 * writes a temporary file, then renames that over the output. The standard streams share state in
 * namespace globals: secure_standard_streams must run first, to install the buffer and note which
 * streams were closed, standard_output_ok flushes and reports, and finish_standard_output closes
 * the descriptor last.
 */
#include "tools/common/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <streambuf>

namespace talmo::files {
namespace {

bool input_was_closed = false;
bool output_was_closed = false;
bool output_failure_reported = false;

std::string system_reason(int number) { return std::strerror(number); }

// Writes all of bytes, or gives the errno of the write that failed.
int write_all(int fd, std::string_view bytes) {
    // One write may take only part of the bytes, so the rest is offered again; a call that a
    // signal interrupted is simply repeated.
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// Standard output for std::cout, which keeps the system's reason of the first write that failed;
// what is written after that is dropped.
class OutputBuffer final : public std::streambuf {
public:
    OutputBuffer() { setp(buffer_, buffer_ + sizeof buffer_); }
    int failure() const { return failure_; }

protected:
    int_type overflow(int_type c) override {
        // An eof result makes std::cout set its badbit, which standard_output_ok sees later.
        if (write_out() != 0) return traits_type::eof();
        // Called with eof, overflow has no character to store: not_eof gives a value that means
        // success.
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
        return c;
    }
    int sync() override { return write_out() == 0 ? 0 : -1; }

private:
    int write_out() {
        // The first errno stays. Later calls skip the write yet still empty the buffer, so output
        // never goes on after a gap.
        if (failure_ == 0) failure_ = write_all(STDOUT_FILENO, std::string_view(pbase(), pptr() - pbase()));
        setp(buffer_, buffer_ + sizeof buffer_);
        return failure_;
    }

    char buffer_[1 << 16];
    int failure_ = 0;
};

// Made once and never destroyed: std::cout is flushed at exit, after static objects are gone.
OutputBuffer* output_buffer = nullptr;

// Why what stands at output may not be replaced; nullopt when it is absent or a regular file
// that replaceable allows.
std::optional<std::string> refusal(const std::string& output, const Replaceable& replaceable) {
    struct stat at {};
    // lstat looks at a link itself, not at what it points to, so links reach the test below.
    if (::lstat(output.c_str(), &at) != 0) {
        if (errno == ENOENT) return std::nullopt;
        return system_reason(errno);
    }
    if (S_ISLNK(at.st_mode)) {
        std::string target(4096, '\0');
        const ssize_t length = ::readlink(output.c_str(), target.data(), target.size());
        // readlink writes no closing zero and gives the length; where it fails, the target is
        // shown as empty.
        target.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
        return "a symbolic link (to " + target +
               "), not replaced: give the file it points to, or remove the link first";
    }
    if (!S_ISREG(at.st_mode)) return kind_of(at.st_mode) + ", not a regular file: not replaced";
    // Device and inode are compared, not names, so a source reached by another path or a hard link
    // is found too.
    if (std::ranges::find(replaceable.sources, FileId{at.st_dev, at.st_ino}) != replaceable.sources.end())
        return "the same file as one of the sources: not replaced";
    // An empty header lets any other regular file be replaced.
    if (!replaceable.header.empty() && !begins_with(output, replaceable.header))
        return std::string(replaceable.refusal);
    return std::nullopt;
}

mode_t creation_mode() {
    // The mask can be read only by setting it, so it is put back at once. A mask of 022 gives
    // 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

std::string kind_of(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISLNK(mode)) return "a symbolic link";
    if (S_ISREG(mode)) return "a regular file";
    return "a special file";
}

int open_regular(const std::string& path, std::string& why, FileId* id) {
    // Without O_NONBLOCK, opening a FIFO would wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        why = system_reason(errno);
        return -1;
    }
    struct stat info {};
    // The open descriptor is examined, not the path, so what was checked is what gets read even if
    // the name changes meanwhile.
    if (::fstat(fd, &info) != 0) {
        why = system_reason(errno);
        ::close(fd);
        return -1;
    }
    if (!S_ISREG(info.st_mode)) {
        why = kind_of(info.st_mode) + ", not a regular file";
        ::close(fd);
        return -1;
    }
    // Reads of a regular file never wait; the flag is dropped all the same.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // Set only on success; after a failure the caller's id is as it was.
    if (id != nullptr) *id = {info.st_dev, info.st_ino};
    return fd;
}

std::optional<std::string> unreadable(const std::string& path) {
    std::string why;
    const int fd = open_regular(path, why);
    if (fd < 0) return why;
    ::close(fd);
    return std::nullopt;
}

bool begins_with(const std::string& path, std::string_view header) {
    std::string why;
    const int fd = open_regular(path, why);
    if (fd < 0) return false;
    std::string head(header.size(), '\0');
    std::size_t got = 0;
    // A read may give fewer bytes than asked for. A file shorter than header ends the loop early
    // and fails the length test below.
    while (got < head.size()) {
        const ssize_t more = ::read(fd, head.data() + got, head.size() - got);
        if (more < 0 && errno == EINTR) continue;
        if (more <= 0) break;
        got += static_cast<std::size_t>(more);
    }
    ::close(fd);
    return got == head.size() && head == header;
}

std::optional<std::string> read_regular(const std::string& path, std::string& why, FileId* id) {
    const int fd = open_regular(path, why, id);
    if (fd < 0) return std::nullopt;
    std::string contents;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            // Taken before close, which may change errno.
            why = system_reason(errno);
            ::close(fd);
            return std::nullopt;
        }
        contents.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return contents;
}

std::optional<std::string> replace_file(const std::string& output, std::string_view bytes,
                                        const Replaceable& replaceable) {
    // Asked first so that a refused output costs no writing and leaves no temporary file.
    if (std::optional<std::string> why = refusal(output, replaceable)) return why;

    // mkostemp creates the file with O_CREAT | O_EXCL: it never opens a name that is there
    // already, a link included, and draws names until it finds a free one.
    std::string temporary = output + ".partial-XXXXXX";
    // The temporary file stands in output's own directory, so the rename stays within one file
    // system and swaps the name in a single step.
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return "cannot create a file beside it: " + system_reason(errno);
    // mkostemp gives mode 0600; this sets what an ordinarily created file would have.
    int failure = ::fchmod(fd, creation_mode()) != 0 ? errno : 0;
    if (failure == 0) failure = write_all(fd, bytes);
    // Forced to disk before the rename, so that a late write error shows while the old file still
    // stands.
    if (failure == 0 && ::fsync(fd) != 0) failure = errno;
    // Closed whatever happened before, but an earlier errno is the one reported.
    if (::close(fd) != 0 && failure == 0) failure = errno;
    std::optional<std::string> why;
    if (failure != 0) why = "cannot be written: " + system_reason(failure);
    // What stands at output is looked at again: it may have changed while the file was written.
    if (!why) why = refusal(output, replaceable);
    if (!why && ::rename(temporary.c_str(), output.c_str()) != 0)
        why = "cannot be replaced: " + system_reason(errno);
    // Each failure after the creation ends here, so no partial file is left behind on purpose.
    if (why) ::unlink(temporary.c_str());
    return why;
}

void secure_standard_streams() {
    // A second call keeps the buffer already installed, with its contents and its recorded
    // failure.
    if (output_buffer == nullptr) {
        output_buffer = new OutputBuffer;
        std::cout.rdbuf(output_buffer);
    }
    for (int fd = 0; fd <= 2; ++fd) {
        // Only EBADF means that the descriptor is closed.
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        if (fd == 0) input_was_closed = true;
        if (fd == 1) output_was_closed = true;
        // open takes the lowest free number. As the loop goes upward, that is normally fd itself:
        // with 0 and 1 closed, the first open gives 0 and the next gives 1. dup2 covers the other
        // case.
        const int null = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (null >= 0 && null != fd) {
            ::dup2(null, fd);
            ::close(null);
        }
    }
}

bool standard_input_was_closed() { return input_was_closed; }

bool standard_output_ok(std::string_view tool) {
    // The message has been given already, so later calls stay silent but still tell of the
    // failure.
    if (output_failure_reported) return false;
    std::cout.flush();
    int failure = output_buffer != nullptr ? output_buffer->failure() : 0;
    // A stream can be bad with no errno recorded; EIO then stands for the reason.
    if (failure == 0 && !std::cout) failure = EIO;
    // C stdio has a buffer of its own for the same descriptor, so it is flushed as well.
    if (failure == 0 && std::fflush(stdout) != 0) failure = errno;
    if (failure == 0 && std::ferror(stdout)) failure = EIO;
    // Writes to the /dev/null put in place of a closed output succeed, so the remembered closing
    // must be tested too.
    if (failure == 0 && !output_was_closed) return true;
    output_failure_reported = true;
    std::cerr << tool << ": cannot write to standard output: "
              << (output_was_closed ? "it is closed" : system_reason(failure)) << '\n';
    return false;
}

int finish_standard_output(std::string_view tool, int status, int failed_status) {
    if (!standard_output_ok(tool)) return failed_status;
    // Some systems report a delayed write error only at close. An interrupted close is not counted
    // as one.
    if (::close(STDOUT_FILENO) != 0 && errno != EINTR) {
        output_failure_reported = true;
        std::cerr << tool << ": cannot write to standard output: " << system_reason(errno) << '\n';
        return failed_status;
    }
    return status;
}

}  // namespace talmo::files
