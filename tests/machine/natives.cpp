/*
 * Calls from rules land here: each function reads its inputs from the front of args, writes any
 * output to the slots after them, and returns false to fail.
 */
#include <cstring>
#include <string>

#include "engine/machine/machine.h"

namespace talmo::natives::global {

bool cp_count(Machine& machine, Value* args, std::uint32_t) {
    args[0] = machine.choice_points();
    return true;
}

bool memory_top(Machine& machine, Value* args, std::uint32_t) {
    args[0] = machine.memory().top();
    return true;
}

bool spends_and_fails(Machine& machine, Value* args, std::uint32_t) {
    // The copy raises the top of working memory before the failure, so the next rule's memory_top
    // shows whether that space came back.
    machine.memory().new_text(machine.heap().text(args[0]));
    return false;
}

bool is_short(Machine& machine, Value* args, std::uint32_t) {
    // Bytes are counted, so one three-byte character such as 書 is not short.
    return std::strlen(machine.heap().text(args[0])) < 3;
}

bool queries_and_fails(Machine& machine, Value* args, std::uint32_t) {
    // The query's own test then begins above the top that this call found.
    Value query[] = {machine.memory().new_text(machine.heap().text(args[0])), 0, 0, 0};
    // The result is ignored: this call fails even when the query holds.
    machine.run(machine.find("before_a_failed_test"), query);
    return false;
}

bool framed_by_query(Machine& machine, Value* args, std::uint32_t) {
    Value query[] = {args[0], 0};
    if (!machine.run(machine.find("framed"), query)) return false;
    // The run fills slot 1: "a" gives "<a>".
    args[1] = query[1];
    return true;
}

bool joined_five(Machine& machine, Value* args, std::uint32_t) {
    std::string joined;
    for (int i = 0; i < 5; ++i) joined += machine.heap().text(args[i]);
    args[5] = machine.memory().new_text(joined.c_str());
    return true;
}

}  // namespace talmo::natives::global
