// The library's C interface. Each export hands its call to the process's engine; nothing thrown
// inside may reach the host, which need not be C++ at all. The engine is one for the process, so
// each export holds the lock of the exports while it uses it: calls from several threads wait for
// each other.
#include "include/talmo.h"

#include <cstdint>
#include <new>
#include <optional>
#include <string>

#include "engine/api/engine.h"
#include "engine/machine/error.h"
#include "engine/platform/platform.h"

namespace {

using talmo::Engine;
using talmo::platform::ExportsHeld;

// The failure result of talmoelp when the engine cannot give its own.
constexpr char empty_text[] = "";

// The engine turns its own errors into failure results after one box. What else escapes it is
// either storage running out, which gets the box the engine shows for that, or a defect, which
// ends quietly in the failure result.
void show_storage_full(Engine& engine, const char* place) {
    try {
        talmo::show_error_box(engine.host(), place, talmo::error::storage_full);
    } catch (...) {
    }
}

// Runs one call on the engine. When something escapes it, working memory goes back to where the
// call found it and the call gives failure. Once the engine is unmade, every call gives failure.
template <typename Result, typename Call>
Result guarded(const char* place, Result failure, Call call) {
    const ExportsHeld held;
    Engine* engine = nullptr;
    std::optional<std::uint32_t> top;
    try {
        engine = Engine::process_engine();
        if (engine == nullptr) return failure;
        top = engine->mark();
        return call(*engine);
    } catch (const std::bad_alloc&) {
        if (engine != nullptr) show_storage_full(*engine, place);
    } catch (...) {
    }
    if (top) {
        try {
            engine->release(*top);
        } catch (...) {
        }
    }
    return failure;
}

std::int32_t open_with(talmo::OpenVariant variant, const char* directory) {
    if (directory == nullptr) return 0;
    return guarded("Talmo", 0, [&](Engine& engine) { return engine.open_dictionaries(variant, directory); });
}

std::int32_t close_with(talmo::CloseVariant variant) {
    return guarded("Talmo", 0, [&](Engine& engine) { return engine.close_dictionaries(variant); });
}

}  // namespace

extern "C" {

// Once the engine is unmade, its working memory is gone with it: the mark is its base.
void TALMO_CALL dll_mark_gstack(std::int32_t* mark) {
    if (mark == nullptr) return;
    const ExportsHeld held;
    try {
        Engine* engine = Engine::process_engine();
        *mark = engine != nullptr ? static_cast<std::int32_t>(engine->mark()) : 0;
    } catch (...) {
    }
}

void TALMO_CALL dll_release_gstack(std::int32_t mark) {
    const ExportsHeld held;
    try {
        if (Engine* engine = Engine::process_engine()) engine->release(static_cast<std::uint32_t>(mark));
    } catch (...) {
    }
}

std::int32_t TALMO_CALL ce_dicopenno(const char* dir) {
    return open_with(talmo::OpenVariant::main_only, dir);
}
std::int32_t TALMO_CALL ce_dicopenu(const char* dir) { return open_with(talmo::OpenVariant::with_user, dir); }
std::int32_t TALMO_CALL ce_dicopenie(const char* dir) {
    return open_with(talmo::OpenVariant::with_third, dir);
}
std::int32_t TALMO_CALL ce_dicopenuie(const char* dir) {
    return open_with(talmo::OpenVariant::with_user_and_third, dir);
}

std::int32_t TALMO_CALL ce_diclose0(void) { return close_with(talmo::CloseVariant::one); }
std::int32_t TALMO_CALL ce_diclose1(void) { return close_with(talmo::CloseVariant::two); }
std::int32_t TALMO_CALL ce_diclose2(void) { return close_with(talmo::CloseVariant::three); }

void TALMO_CALL talmoelp(const char* source, const char** result, std::int32_t max_length, std::int32_t check,
                         char mode) {
    if (result == nullptr) return;
    *result = empty_text;
    if (source == nullptr) return;
    *result = guarded("Talmo", empty_text, [&](Engine& engine) {
        return engine.translate(source, max_length, check, mode);
    });
}

// The version query: shaped like an export but not exported. Out receives "3.0.0 040400", or an
// empty text after an error.
void TALMO_CALL get_version(const char** out) {
    if (out == nullptr) return;
    *out = guarded("getVersionInfor", empty_text, [](Engine& engine) { return engine.version(); });
}

}  // extern "C"
