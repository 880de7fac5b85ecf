// The engine behind the exported functions: dictionaries, the translation driver and working
// memory, all in one object, so that tests can make engines of their own with their own host.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/machine/limits.h"
#include "engine/platform/platform.h"

namespace talmo {

enum class OpenVariant { main_only, with_user, with_third, with_user_and_third };
enum class CloseVariant { one, two, three };

class Engine {
public:
    // Tests give limits of their own; the exported functions' engine has the usual ones.
    explicit Engine(std::unique_ptr<platform::Host> host, Limits limits = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // 1 on success, 0 on failure (after one error box when an error caused it).
    int open_dictionaries(OpenVariant variant, const char* directory);
    int close_dictionaries(CloseVariant variant);

    // The English text in working memory, or the constant empty text on any failure.
    const char* translate(const char* source, int max_length, int check, char mode);

    std::uint32_t mark() const;
    void release(std::uint32_t mark);  // ignored when outside working memory or above its top

    // "3.0.0 040400", or the empty text after an error.
    const char* version();

    platform::Host& host();
    // For tests that run relations of the program directly.
    class Machine& machine();
    // The translations begun again with every answer given (Machine::pass_over_equal_answers).
    std::uint64_t runs_with_every_answer() const;

    // The engine that the exported functions own, made on first use and unmade with the
    // library's other statics, when it is unloaded or the process ends; none from then on, so
    // that a call that comes later (from a host's own handler at the end of the process) finds
    // nothing rather than what is left of it.
    static Engine* process_engine();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The box of an error that ends an exported function, with its place ("Talmo") and number, and
// for a 1001 whether a bound on work gave it.
void show_error_box(platform::Host& host, std::string_view where, int number, bool past_work_bound = false);

}  // namespace talmo
