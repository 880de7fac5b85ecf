// Errors of the foundation. Rules never raise one: a rule that cannot go on fails. An error
// abandons the running exported function, which shows one error box and gives its failure result.
#pragma once

namespace talmo {

namespace error {
inline constexpr int memory_full = 1001;    // working memory full, or cannot be committed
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

// Thrown by the foundation and caught only by the frame of an exported function.
struct EngineError {
    int number;
};

// 7000 plus the system's error number, or 7000 when that number is 1000 or more.
inline int os_error_number(unsigned long system_error) {
    return system_error < 1000 ? error::os_base + static_cast<int>(system_error) : error::os_base;
}

[[noreturn]] inline void raise_error(int number) { throw EngineError{number}; }

// Thrown by the machine when a call given again with its repeated answers left out is followed by
// something lasting, so that the query's result may differ from the rules' own: the engine runs
// the sentence again from its start with every answer given (Machine::pass_over_equal_answers).
struct EveryAnswerNeeded {};

}  // namespace talmo
