/*
 * Gives each test an engine of its own and a temporary folder for its dictionaries, and converts
 * between the UTF-8 of the tests and the BIG5 of the engine. A test that needs dictionary files
 * calls dictionary first, which compiles the source lines into the folder and opens the result.
 * After that run and facts work on the machine directly, while translate goes through the whole
 * engine. Terms made by text, words and strlist live in the machine's working memory.
 */
#include "tests/support/engine_fixture.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/machine/terms.h"
#include "tools/common/codepage.h"
#include "tools/talmo-dict/dictionary.h"

namespace talmo::testing {
namespace {

// The plain pointer is stored before ownership passes on, so tests can still reach the host. It is
// valid only as long as the returned owner keeps the object.
std::unique_ptr<platform::Host> make_host(TestHost*& host) {
    auto owned = std::make_unique<TestHost>();
    host = owned.get();
    return owned;
}

std::filesystem::path fresh_folder() {
    std::random_device random;
    auto path = std::filesystem::temp_directory_path() / ("talmo-test-" + std::to_string(random()));
    std::filesystem::create_directories(path);
    return path;
}

void build(const std::filesystem::path& source, std::string_view lines, const std::filesystem::path& output) {
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before build_dictionary reads it.
    std::ofstream(source) << lines;
    std::ostringstream errors;
    ASSERT_EQ(dict::build_dictionary({source.string()}, output.string(), errors), 0) << errors.str();
}

}  // namespace

// Members are set up in the order of the class, host before engine, and make_host writes host
// while engine is being made.
EngineFixture::EngineFixture() : engine(make_host(host)), folder(fresh_folder()) {}

EngineFixture::~EngineFixture() {
    // The dictionaries are closed before their folder is removed. The error code keeps a failed
    // removal from throwing out of the destructor.
    engine.close_dictionaries(CloseVariant::three);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

void EngineFixture::dictionary(std::string_view lines, std::string_view user_lines) {
    build(folder / "main.txt", lines, folder / "cedict.ext");
    if (!user_lines.empty()) {
        build(folder / "user.txt", user_lines, folder / "cedict0.ext");
        ASSERT_EQ(engine.open_dictionaries(OpenVariant::with_user, folder.string().c_str()), 1);
    } else {
        ASSERT_EQ(engine.open_dictionaries(OpenVariant::main_only, folder.string().c_str()), 1);
    }
}

Value EngineFixture::text(std::string_view utf8) {
    codepage::Big5Conversion big5 = codepage::utf8_to_big5(utf8);
    EXPECT_TRUE(big5.ok()) << utf8;
    // Empty text is one fixed value and takes no working memory.
    return big5.bytes.empty() ? empty_text_value : machine().memory().new_text(big5.bytes);
}

// A braced item needs its closing brace. For {在 家|在家} the function calls itself on each side of
// the bar and makes one multi item from two lists, the first of two words and the second of one.
Value EngineFixture::words(std::string_view written) {
    WorkingMemory& memory = machine().memory();
    std::vector<Value> items;
    for (std::size_t at = 0; at < written.size();) {
        if (written[at] == ' ') {
            ++at;
            continue;
        }
        Value item = 0;
        std::size_t end = 0;
        if (written[at] == '{') {
            end = written.find('}', at);
            std::vector<Value> segmentations;
            const std::string_view inside = written.substr(at + 1, end - at - 1);
            for (std::size_t from = 0;;) {
                const std::size_t bar = inside.find('|', from);
                // For the last piece bar is npos, and substr cuts the huge count down to what is
                // left.
                segmentations.push_back(words(inside.substr(from, bar - from)));
                if (bar == std::string_view::npos) break;
                from = bar + 1;
            }
            item = memory.new_compound(sen::multi, 1);
            // Arguments of a compound start at word 1. Since C++17 the right side of an assignment
            // runs first, so words(item) is taken after build_list has allocated.
            memory.words(item)[1] = build_list(memory, segmentations);
            ++end;
        } else {
            end = std::min(written.find(' ', at), written.size());
            item = memory.new_compound(sen::single, 1);
            memory.words(item)[1] = text(written.substr(at, end - at));
        }
        items.push_back(item);
        at = end;
    }
    return build_list(memory, items);
}

std::string EngineFixture::utf8(Value text) {
    return codepage::big5_to_utf8(machine().heap().text_view(text));
}

Value EngineFixture::strlist(const std::vector<std::string>& utf8_items) {
    std::vector<Value> items;
    for (const std::string& item : utf8_items) items.push_back(text(item));
    return build_list(machine().memory(), items);
}

std::vector<std::string> EngineFixture::strings(Value list) {
    std::vector<std::string> out;
    Heap& heap = machine().heap();
    for (; heap.alternative(list) == alt_cons; list = heap.argument(list, 1))
        out.push_back(utf8(heap.argument(list, 0)));
    return out;
}

std::string EngineFixture::show(TypeId type, Value value) {
    return codepage::big5_to_utf8(format_term(machine().heap(), type, value));
}

// Name and arity must both match. An unknown relation is reported as a test failure, which tells
// it apart from one that merely fails.
bool EngineFixture::run(std::string_view name, std::vector<Value>& args) {
    const Program& program = machine().program();
    for (std::uint32_t i = 0; i < program.relation_count; ++i) {
        if (name == program.relations[i].name && program.relations[i].arity == args.size()) {
            return machine().run(static_cast<std::int32_t>(i), args);
        }
    }
    ADD_FAILURE() << "no relation " << name << "/" << args.size();
    return false;
}

std::vector<std::string> EngineFixture::facts(FactKind kind) {
    std::vector<std::string> out;
    const FactKindInfo& info = fact_kind_info(kind);
    FactStore& store = machine().facts();
    FactStore::CursorId cursor = store.open(kind, 0, {});
    std::vector<Value> args(info.arity);
    while (store.next(cursor, args, false)) {
        std::string line = std::string(info.name) + "(";
        for (std::uint32_t i = 0; i < info.arity; ++i) {
            if (i > 0) line += ",";
            line += show(info.args[i], args[i]);
        }
        out.push_back(line + ")");
    }
    store.close(cursor);
    return out;
}

std::string EngineFixture::translate(std::string_view utf8_sentence, char mode) {
    codepage::Big5Conversion big5 = codepage::utf8_to_big5(utf8_sentence);
    EXPECT_TRUE(big5.ok()) << utf8_sentence;
    std::uint32_t mark = engine.mark();
    std::string english = engine.translate(big5.bytes.c_str(), 10000, 1, mode);
    // The English is already a string of its own, so releasing the engine's memory back to the
    // mark does not touch it.
    engine.release(mark);
    return codepage::big5_to_utf8(english);
}

}  // namespace talmo::testing
