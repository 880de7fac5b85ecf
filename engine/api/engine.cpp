#include "engine/api/engine.h"

#include <array>
#include <cstdlib>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "engine/api/context.h"
#include "engine/machine/error.h"
#include "engine/machine/fact_store.h"
#include "engine/machine/machine.h"
#include "engine/text/format.h"
#include "engine/text/text.h"

namespace talmo {

extern const Program generated_program;

namespace {

// The one text a failed call hands back; it lives in the library's own data.
constexpr char empty_result[] = "";
constexpr char version_text[] = "3.0.0 040400";

// The engine's version; the version query hands it out.
const char* get_ver() { return version_text; }

std::int32_t relation(const Machine& machine, std::string_view name, std::uint32_t arity) {
    const Program& program = machine.program();
    for (std::uint32_t i = 0; i < program.relation_count; ++i) {
        if (name == program.relations[i].name && program.relations[i].arity == arity) {
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

}  // namespace

// Caption "Error"; then "Error : <where>" and "Error: <number>", with the number's words after it
// where the platform shows them.
void show_error_box(platform::Host& host, std::string_view where, int number, bool past_work_bound) {
    text::FormatValue values[] = {where, static_cast<std::int32_t>(number)};
    host.show_error_box("Error",
                        text::format_text("Error : %\nError: %", values) +
                            platform::error_box_words(number, past_work_bound));
}

struct Engine::Impl {
    Impl(std::unique_ptr<platform::Host> h, Limits l)
        : host(std::move(h)), heap(memory, nullptr), facts(heap), limits(l) {
        make_machine();
        talmo1 = relation(*machine, "talmo1", 4);
        open_main = relation(*machine, "ce_dicopen1", 2);
        open_all = relation(*machine, "ce_dicopen1", 3);
        open_two = relation(*machine, "ce_dicopen2", 3);
        close_one = relation(*machine, "ce_dicclose1", 0);
        close_two = relation(*machine, "ce_dicclose2", 0);
        close_three = relation(*machine, "ce_dicclose3", 0);
    }

    // Shows the box for the error being handled.
    void error_handler(std::string_view where, int number, bool past_work_bound = false) {
        machine->last_error = number;
        show_error_box(*host, where, number, past_work_bound);
    }

    void clear_sentence_sections() {
        for (Section section : {Section::dicdba, Section::vekwork, Section::cepwork, Section::cetwork}) {
            facts.clear_section(section);
        }
    }

    void make_machine() {
        machine.emplace(generated_program, heap, facts, limits);
        machine->owner = &context;
        machine->host = host.get();
    }

    // After a query that ran out of memory, the next runs as in a fresh process: the sentence's
    // facts go with their room, and the machine, with its stacks and its memory of calls, is made
    // anew. The dictionaries stay open.
    void start_afresh() {
        clear_sentence_sections();
        facts.trim_free_nodes();
        machine.reset();
        make_machine();
        platform::trim_free_store();
    }

    std::size_t count(FactKind kind) { return facts.count(kind); }

    // Lookups read the main and the user dictionary through their index facts; the third file is
    // never read.
    bool reads_a_dictionary() { return count(f_bt) > 0 || count(f_bt1) > 0; }

    // Runs a dictionary relation in the frame of the dictionary functions: working memory as it
    // was afterwards, one box on an error, 1 or 0.
    int dictionary_call(std::int32_t id, std::vector<Value> args) {
        std::uint32_t mark = memory.top();
        int result = 0;
        try {
            result = machine->run(id, args) ? 1 : 0;
        } catch (const EngineError& e) {
            error_handler("Talmo", e.number);
        } catch (const std::bad_alloc&) {
            error_handler("Talmo", error::storage_full);
        }
        memory.set_top(mark);
        return result;
    }

    std::unique_ptr<platform::Host> host;
    WorkingMemory memory;
    Heap heap;
    FactStore facts;
    EngineContext context;
    Limits limits;
    std::optional<Machine> machine;
    // Whether translations pass over the repeated answers of calls given again: set
    // TALMO_EVERY_ANSWER to have every answer given, as the rules find them.
    bool pass_over_equal = std::getenv("TALMO_EVERY_ANSWER") == nullptr;
    std::uint64_t runs_with_every_answer = 0;
    std::int32_t talmo1, open_main, open_all, open_two, close_one, close_two, close_three;
};

Engine::Engine(std::unique_ptr<platform::Host> host, Limits limits)
    : impl_(std::make_unique<Impl>(std::move(host), limits)) {}

Engine::~Engine() = default;

platform::Host& Engine::host() { return *impl_->host; }

Machine& Engine::machine() { return *impl_->machine; }

std::uint64_t Engine::runs_with_every_answer() const { return impl_->runs_with_every_answer; }

namespace {

// Set once the process's engine is unmade: a plain flag, which nothing unmakes in its turn.
bool process_engine_unmade = false;

}  // namespace

// A host may close its dictionaries from its own handler at the end of the process. A handler
// registered before the engine was made runs after the engine is unmade, and is then told that
// nothing is open. The lock of the exports is held while the engine is unmade, so that no call is
// inside it then.
Engine* Engine::process_engine() {
    if (process_engine_unmade) return nullptr;
    static struct Owner {
        std::unique_ptr<Engine> engine = std::make_unique<Engine>(platform::system_host());
        ~Owner() {
            const platform::ExportsHeld held;
            process_engine_unmade = true;
            engine.reset();
        }
    } owner;
    return owner.engine.get();
}

int Engine::open_dictionaries(OpenVariant variant, const char* directory) {
    if (directory == nullptr) return 0;
    Impl& e = *impl_;
    bool was_open[selector_count];
    for (int s = 0; s < selector_count; ++s) was_open[s] = e.context.files.is_open(static_cast<Selector>(s));
    std::uint32_t mark = e.memory.top();
    int result = 0;
    try {
        Value dir = e.memory.new_text(directory);
        switch (variant) {
            case OpenVariant::main_only: {
                std::vector<Value> args{0, dir};
                result = e.machine->run(e.open_main, args) ? 1 : 0;
                break;
            }
            case OpenVariant::with_user:
            case OpenVariant::with_third: {
                Value second =
                    e.memory.new_text(variant == OpenVariant::with_user ? "cedict0.ext" : "cedict1.ext");
                std::vector<Value> args{1, dir, second};
                result = e.machine->run(e.open_two, args) ? 1 : 0;
                break;
            }
            case OpenVariant::with_user_and_third: {
                Value third = e.memory.new_text("cedict1.ext");
                std::vector<Value> args{2, dir, third};
                result = e.machine->run(e.open_all, args) ? 1 : 0;
                break;
            }
        }
    } catch (const EngineError& error) {
        e.error_handler("Talmo", error.number);
        // A call that fails half-way gives back what it opened itself, so that a later open works.
        for (int s = 0; s < selector_count; ++s) {
            auto selector = static_cast<Selector>(s);
            if (!was_open[s] && e.context.files.is_open(selector)) e.context.files.close(selector);
        }
        result = 0;
    }
    e.memory.set_top(mark);
    return result;
}

int Engine::close_dictionaries(CloseVariant variant) {
    Impl& e = *impl_;
    std::size_t open =
        e.count(f_bt) > 0 ? 1 + (e.count(f_bt1) > 0 ? 1 + (e.count(f_bt2) > 0 ? 1 : 0) : 0) : 0;
    std::size_t asked = variant == CloseVariant::one ? 1 : variant == CloseVariant::two ? 2 : 3;
    // A close that asks for more files than are open changes nothing; one that asks for fewer
    // closes what is open, so that no file is stranded without its index fact.
    if (open == 0 || asked > open) return 0;
    std::int32_t id = open == 1 ? e.close_one : open == 2 ? e.close_two : e.close_three;
    return e.dictionary_call(id, {});
}

const char* Engine::translate(const char* source, int max_length, int check, char mode) {
    Impl& e = *impl_;
    if (source == nullptr || check != 1) return empty_result;
    std::uint32_t mark = e.memory.top();
    // Only translations pass over repeated answers; the dictionary functions give every answer.
    struct Passing {
        Impl& e;
        ~Passing() { e.machine->pass_over_equal_answers(false); }
    } passing{e};
    e.machine->pass_over_equal_answers(e.pass_over_equal);
    e.machine->begin_clock();
    try {
        // Without a dictionary no word is known, and the English would be the sentence itself.
        if (!e.reads_a_dictionary()) raise_error(error::not_open);
        // The rules read a byte of 0x80 or above as the first of a character and take the byte
        // after it along, whatever it is, so a byte that begins no character would reach the
        // English with its neighbour. Each run of such bytes is one blank, as the host leaves one
        // blank for each run of what it cannot convert, so the words on either side stay apart;
        // the rest is translated.
        const std::string sentence = text::without_stray_bytes(source);
        for (;;) {
            std::array<Value, 4> args{e.memory.new_text(sentence),
                                      0,
                                      static_cast<Value>(max_length),
                                      static_cast<unsigned char>(mode)};
            try {
                if (e.machine->run(e.talmo1, args)) {
                    // The English stays in working memory until the host releases it.
                    e.machine->give_back_room(e.memory.top());
                    return e.heap.text(args[1]);
                }
                break;
            } catch (const EveryAnswerNeeded&) {
                // A call given again without its repeats was followed by something lasting: the
                // sentence is translated again from its start, with every answer given.
                ++e.runs_with_every_answer;
                e.clear_sentence_sections();
                e.memory.set_top(mark);
                e.machine->pass_over_equal_answers(false);
                e.machine->begin_clock_again();
            }
        }
    } catch (const EngineError& error) {
        e.error_handler("Talmo", error.number, error.past_work_bound);
        if (error.number == error::memory_full || error.number == error::storage_full) e.start_afresh();
    } catch (const std::bad_alloc&) {
        e.error_handler("Talmo", error::storage_full);
        e.start_afresh();
    }
    e.clear_sentence_sections();
    e.memory.set_top(mark);
    e.machine->give_back_room(mark);
    return empty_result;
}

std::uint32_t Engine::mark() const { return impl_->memory.top(); }

void Engine::release(std::uint32_t mark) {
    if (impl_->memory.is_valid_mark(mark)) impl_->memory.set_top(mark);
}

const char* Engine::version() { return get_ver(); }

}  // namespace talmo
