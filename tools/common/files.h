// The files of the command-line tools: inputs that are read only when they are regular files,
// outputs that replace a file only through a finished copy of their own, and standard output
// whose every failed write is reported. POSIX only, like the tools.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talmo::files {

// A file as the system knows it, whatever name it is reached by.
struct FileId {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileId&) const = default;
};

// "a directory", "a FIFO", "a character device", ... for what a stat gave.
std::string kind_of(mode_t mode);

// A regular file opened to read: never a FIFO, which is not waited on, a device or a directory.
// Gives the open descriptor, or -1 with why set ("No such file or directory", "a FIFO, not a
// regular file").
int open_regular(const std::string& path, std::string& why, FileId* id = nullptr);

// Why path cannot be opened as a regular file to read, or nullopt when it can: for naming the
// file and the system's reason before another reader, which says less, opens it.
std::optional<std::string> unreadable(const std::string& path);

// Whether path is a regular file that begins with header.
bool begins_with(const std::string& path, std::string_view header);

// The whole of a regular file; nullopt with why set when it cannot be had.
std::optional<std::string> read_regular(const std::string& path, std::string& why, FileId* id = nullptr);

// What replace_file may write over, besides nothing at all: a regular file that is none of
// sources and, where header is given, begins with it; refusal says why any other regular file
// is left ("no dictionary: not replaced").
struct Replaceable {
    std::vector<FileId> sources;
    std::string_view header;
    std::string_view refusal;
};

// Writes bytes as output: into a file of its own beside it, created exclusively under a name
// no other run can take, then renamed over output. Output is replaced only when it is absent or
// a regular file that replaceable allows; anything else (a symbolic link, a directory, a device,
// a FIFO, a socket) is left as it is. So output is either what it was or the whole new file, also
// when several runs write it at once. Gives nullopt, or why output was not written.
std::optional<std::string> replace_file(const std::string& output, std::string_view bytes,
                                        const Replaceable& replaceable = {});

// Call first in main: a standard stream that was closed gets /dev/null, so that no file the
// program opens takes its number; standard output's closing is remembered for the checks below,
// standard input's for standard_input_was_closed.
void secure_standard_streams();

// Whether standard input was closed when the program began: reading it is then no empty text.
bool standard_input_was_closed();

// Writes out what standard output still holds and tells whether all of it got there: false,
// after "TOOL: cannot write to standard output: REASON" on standard error, when a write failed
// or standard output was closed when the program began. Reports once.
bool standard_output_ok(std::string_view tool);

// The same at the end, standard output closed too, so that a failure the close shows counts:
// the exit status, 0 when all was written or else failed_status.
int finish_standard_output(std::string_view tool, int status, int failed_status = 2);

}  // namespace talmo::files
