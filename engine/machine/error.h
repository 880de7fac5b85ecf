// Errors of the foundation. A rule that cannot go on fails; rules raise an error only where a line
// is past the bound on work of its last reading (end_past_work_bound). An error abandons the
// running exported function, which shows one error box and gives its failure result.
#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace talmo {

namespace error {
inline constexpr int memory_full = 1001;    // working memory full, or cannot be committed; and
                                            // a line past the bound on work of its last reading
inline constexpr int storage_full = 1002;   // fact storage or other storage cannot grow
inline constexpr int stack_full = 1010;     // rules or a walk over a term nested too deeply
inline constexpr int real_overflow = 1030;  // a real result beyond the double range
inline constexpr int format_values = 1109;  // more values than placeholders
inline constexpr int name_too_long = 1135;  // a file or directory name of 256 bytes or more
inline constexpr int selector_in_use = 1302;
inline constexpr int bad_file_name = 1303;
inline constexpr int not_open = 1304;  // a file used while not open; a translation with no dictionary
inline constexpr int not_term_file = 1315;
inline constexpr int transaction = 1317;
inline constexpr int damaged_file = 1319;
inline constexpr int no_such_index = 1321;
inline constexpr int bad_index = 1322;
inline constexpr int no_transaction = 1327;
inline constexpr int locking = 1328;
inline constexpr int lock_timeout = 1330;
inline constexpr int lock_conflict = 1332;
inline constexpr int os_base = 7000;
}  // namespace error

// Every error's number in words, for the error box and the messages of the tools; for a system
// error (7000 and up) only "the system failed", which the system's reason for its own number
// follows where that is known. Empty for a number that is no error.
constexpr std::string_view error_words(int number) {
    constexpr std::array<std::pair<int, std::string_view>, 19> words{{
        {error::memory_full, "working memory is full"},
        {error::storage_full, "the engine's storage cannot grow"},
        {error::stack_full, "the rules or a term nest too deeply"},
        {error::real_overflow, "a real number falls outside the range of a double"},
        {error::format_values, "a text format got more values than it has places"},
        {error::name_too_long, "a file or folder name has 256 bytes or more"},
        {error::selector_in_use, "a dictionary is already open"},
        {error::bad_file_name,
         "the name is empty or names no regular file (a directory, a device or a FIFO)"},
        {error::not_open, "the dictionary is not open"},
        {error::not_term_file, "the file is no dictionary, or one of another format version"},
        {error::transaction, "a read of the dictionary is already running"},
        {error::damaged_file, "the dictionary file is damaged"},
        {error::no_such_index, "the dictionary has no index of that name"},
        {error::bad_index, "no such index of the dictionary is open"},
        {error::no_transaction, "no read of the dictionary is running"},
        {error::locking, "the dictionary cannot be locked"},
        {error::lock_timeout, "the dictionary's lock took too long"},
        {error::lock_conflict, "the dictionary is locked by another"},
        {error::os_base, "the system failed"},
    }};
    if (number > error::os_base && number < error::os_base + 1000) number = error::os_base;
    for (const auto& [known, meaning] : words) {
        if (known == number) return meaning;
    }
    return {};
}

// A line past the bound on work of its last reading ends with error 1001, as a line that fills
// working memory does, so that a host which translates the one in pieces does so for the other
// too; the words after the number in the box tell them apart.
inline constexpr std::string_view past_work_bound_words =
    "even the simplest reading of the sentence is past its bound on work";

// The words of an error's number, those of the bound on work for a 1001 that met it.
constexpr std::string_view error_words(int number, bool past_work_bound) {
    return past_work_bound && number == error::memory_full ? past_work_bound_words : error_words(number);
}

// Thrown by the foundation and caught only by the frame of an exported function.
struct EngineError {
    int number;
    bool past_work_bound = false;  // a 1001 that a bound on work gave, not working memory
};

// 7000 plus the system's error number, or 7000 when that number is 1000 or more.
inline int os_error_number(unsigned long system_error) {
    return system_error < 1000 ? error::os_base + static_cast<int>(system_error) : error::os_base;
}

[[noreturn]] inline void raise_error(int number) { throw EngineError{number}; }

[[noreturn]] inline void raise_past_work_bound() { throw EngineError{error::memory_full, true}; }

// Thrown by the machine when a call given again with its repeated answers left out is followed by
// something lasting, so that the query's result may differ from the rules' own: the engine runs
// the sentence again from its start with every answer given (Machine::pass_over_equal_answers).
struct EveryAnswerNeeded {};

// Thrown by the machine when a bounded pass reaches the memory limit and a simpler pass follows:
// the run that made the pass's mark ends the pass there, as a bound on work ends it.
struct PassMemoryFull {};

}  // namespace talmo
