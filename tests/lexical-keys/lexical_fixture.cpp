/*
 * Runs relations by name and turns what they produce into C++ strings. A call fills an argument
 * vector with the inputs first and a 0 for the result last; the engine writes the result into that
 * slot, which is read only if the run succeeds. UTF-8 goes in through text() and comes back
 * through utf8(), while the byte variants skip both conversions. words() builds on
 * words_of_bytes(), which feeds the key list of one relation into the next.
 */
#include "tests/lexical-keys/lexical_fixture.h"

#include "tools/common/codepage.h"

namespace talmo::testing {

LexicalFixture::Strings LexicalFixture::keys(std::string_view source) {
    start_stage_facts();
    std::vector<Value> args{text(source), 0};
    // Failure gives a list of one element, "<fails>", so it differs from an empty list of keys.
    if (!run("form_key_list", args)) return {fails};
    return strings(args[1]);
}

LexicalFixture::Strings LexicalFixture::keys_of_bytes(const std::string& bytes) {
    start_stage_facts();
    Value source = bytes.empty() ? empty_text_value : machine().memory().new_text(bytes);
    std::vector<Value> args{source, 0};
    if (!run("form_key_list", args)) return {fails};
    Strings out;
    Heap& heap = machine().heap();
    // Argument 0 of a cell is its element and argument 1 the rest; the walk ends at the first
    // value that is no cons, so an empty list gives no strings.
    for (Value list = args[1]; heap.alternative(list) == alt_cons; list = heap.argument(list, 1)) {
        out.emplace_back(heap.text_view(heap.argument(list, 0)));
    }
    return out;
}

LexicalFixture::Strings LexicalFixture::words(std::string_view source) {
    codepage::Big5Conversion big5 = codepage::utf8_to_big5(source);
    // A failed conversion marks the test as failed but does not stop it: whatever bytes came out
    // are still segmented.
    EXPECT_TRUE(big5.ok()) << source;
    Strings out;
    for (const std::string& word : words_of_bytes(big5.bytes)) out.push_back(codepage::big5_to_utf8(word));
    return out;
}

LexicalFixture::Strings LexicalFixture::words_of_bytes(const std::string& bytes) {
    Value source = bytes.empty() ? empty_text_value : machine().memory().new_text(bytes);
    std::vector<Value> split{source, 0};
    if (!run("form_key_list", split)) return {fails};
    start_stage_facts();
    std::vector<Value> args{split[1], text(""), 0};
    if (!run("lexical", args)) return {fails};
    Strings out;
    Heap& heap = machine().heap();
    for (Value list = args[2]; heap.alternative(list) == alt_cons; list = heap.argument(list, 1)) {
        out.emplace_back(heap.text_view(heap.argument(list, 0)));
    }
    return out;
}

std::string LexicalFixture::text_to_text(std::string_view relation, std::string_view source) {
    std::vector<Value> args{text(source), 0};
    if (!run(relation, args)) return fails;
    return utf8(args[1]);
}

// The flag goes in as a plain value: 三四 gives "3 or 4" with 0 and "34" with 1.
std::string LexicalFixture::number_english(int flag, std::string_view word) {
    std::vector<Value> args{static_cast<Value>(flag), text(word), 0};
    if (!run("change_num", args)) return fails;
    return utf8(args[2]);
}

LexicalFixture::Strings LexicalFixture::facts_of(FactKind kind, std::string_view word) {
    // Texts are converted one by one: a printed term escapes the second byte of 許 (B3 5C).
    Strings found;
    const FactKindInfo& info = fact_kind_info(kind);
    FactStore& store = machine().facts();
    Value given[] = {text(word)};
    FactStore::CursorId cursor = store.open(kind, 1, given);
    // One slot per argument of the kind, filled anew by each next().
    std::vector<Value> args(info.arity);
    while (store.next(cursor, args, false)) {
        std::string line = std::string(info.name) + "(";
        for (std::uint32_t i = 0; i < info.arity; ++i) {
            if (i > 0) line += ",";
            line += info.args[i] == t_text ? "\"" + utf8(args[i]) + "\"" : show(info.args[i], args[i]);
        }
        found.push_back(line + ")");
    }
    store.close(cursor);
    return found;
}

void LexicalFixture::start_stage_facts() {
    // Adds save_words([]) only where no such fact exists, so repeated calls in one test neither
    // duplicate it nor reset what a run left there.
    if (machine().facts().count(f_save_words) == 0) {
        Value none[] = {nil_value};
        machine().facts().add_last(f_save_words, none);
    }
}

}  // namespace talmo::testing
