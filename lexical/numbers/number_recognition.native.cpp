// Recognising a number at the head of the keys is asked at nearly every key, and nearly every
// time the first key is a character that no rule takes: each rule wants the first key to be a
// numeral or an ASCII number, and tests that before it reads or adds anything. This settles
// those calls without a frame, and answers a run of numerals that none of the rules before the
// last takes; every other call is left to the rules, which the reference build runs alone.
//
// The Chinese words below are BIG5 bytes, as the program stores them.
#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/machine/machine.h"

namespace talmo::natives::bvek {
namespace {

// The numerals that some rule takes first: those of a run of numerals, which hold those of a pair,
// of a fraction and of a number with units.
constexpr std::array<std::string_view, 17> numerals{
    "\xB9\x73",  // 零
    "\xA4\x40",  // 一
    "\xA4\x47",  // 二
    "\xA4\x54",  // 三
    "\xA5\x7C",  // 四
    "\xA4\xAD",  // 五
    "\xA4\xBB",  // 六
    "\xA4\x43",  // 七
    "\xA4\x4B",  // 八
    "\xA4\x45",  // 九
    "\xA4\x51",  // 十
    "\xA4\xDC",  // 廿
    "\xA6\xCA",  // 百
    "\xA4\x64",  // 千
    "\xB8\x55",  // 萬
    "\xBB\xF5",  // 億
    "\xA8\xE2",  // 兩
};

bool is_numeral(const char* key) {
    for (std::string_view numeral : numerals) {
        if (key[0] == numeral[0] && key[1] == numeral[1] && key[2] == '\0') return true;
    }
    return false;
}

// 兆 goes on a run but begins none; before the first character of a unit of measure it is a
// million (兆瓦 megawatt), and the run ends before it. 歐 and 比 are units only as 歐姆 and 比特:
// 五兆歐元 is five trillion euros.
constexpr std::string_view trillion = "\xA5\xFC";
constexpr std::array<std::string_view, 9> mega_units{
    "\xA5\xCB",  // 瓦
    "\xBB\xAE",  // 赫
    "\xA6\x72",  // 字
    "\xA6\xEC",  // 位
    "\xB9\x71",  // 電
    "\xA5\xF1",  // 伏
    "\xA9\xAC",  // 帕
    "\xB5\x4A",  // 焦
    "\xBE\xB7",  // 噸
};
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> mega_unit_pairs{{
    {"\xBC\xDA", "\xA9\x69"},  // 歐姆
    {"\xA4\xF1", "\xAF\x53"},  // 比特
}};

bool counts_trillions(const char* key, const char* next, const char* second) {
    if (std::string_view(key) != trillion) return false;
    if (next == nullptr) return true;
    for (std::string_view unit : mega_units) {
        if (std::string_view(next) == unit) return false;
    }
    for (auto [first, last] : mega_unit_pairs) {
        if (std::string_view(next) == first && second != nullptr && std::string_view(second) == last)
            return false;
    }
    return true;
}

// Whether the key of the cell goes on a run of numerals: a 兆 reads the two keys after it.
bool goes_on_run(const Heap& heap, Value cell) {
    const char* key = heap.text(heap.argument(cell, 0));
    const Value after = heap.argument(cell, 1);
    const char* next = nullptr;
    const char* second = nullptr;
    if (heap.alternative(after) == alt_cons) {
        next = heap.text(heap.argument(after, 0));
        const Value later = heap.argument(after, 1);
        if (heap.alternative(later) == alt_cons) second = heap.text(heap.argument(later, 0));
    }
    return is_numeral(key) || counts_trillions(key, next, second);
}

// The last long run walked: its key cells, each with its place in the run, by handle; the run's
// keys joined; and the keys after it. A walk from any of those cells passes the same keys and
// ends in the same place, as long as the memory that it read is still there.
struct LastRun {
    Machine::KeptMemory read;
    std::vector<std::pair<Value, std::uint32_t>> cells;
    std::string keys;
    Value rest = 0;
    // The cells in the order of the run, and the places of its 兆.
    std::vector<Value> in_order;
    std::vector<std::uint32_t> trillions;
};
// Runs shorter than this are walked again; each key of a longer one asks for the rest of it.
constexpr std::size_t kept_run_keys = 16;

// Past the last byte of working memory that walking the cell read: the cell and its key.
std::uint32_t reach_of(const Heap& heap, Value cell, std::uint32_t reach) {
    if (!is_constant_handle(cell)) reach = std::max(reach, cell + 12);
    const Value key = heap.argument(cell, 0);
    if (!is_constant_handle(key))
        reach = std::max(reach, key + static_cast<std::uint32_t>(std::strlen(heap.text(key))) + 1);
    return reach;
}

// The numerals at the front of Keys joined onto Run, and the keys after them. Each key of the run
// counts as a step of work, whether walked or found in the last run walked.
Value numeral_run(Machine& m, Value keys, std::string& run) {
    const Heap& heap = m.heap();
    LastRun& last = m.native_state<LastRun>();
    if (!last.cells.empty() && m.still_kept(last.read)) {
        const auto found = std::lower_bound(last.cells.begin(), last.cells.end(), std::pair{keys, 0u});
        if (found != last.cells.end() && found->first == keys) {
            const std::size_t from = std::size_t{found->second} * 2;
            run.append(last.keys, from);
            m.count_walk((last.keys.size() - from) / 2 * Machine::walked_cell_steps);
            return last.rest;
        }
    }
    const std::size_t start = run.size();
    std::vector<Value> cells;
    Value cell = keys;
    for (; heap.alternative(cell) == alt_cons && goes_on_run(heap, cell); cell = heap.argument(cell, 1)) {
        run.append(heap.text(heap.argument(cell, 0)), 2);
        cells.push_back(cell);
    }
    m.count_walk(cells.size() * Machine::walked_cell_steps);
    if (cells.size() >= kept_run_keys) {
        // What the walk read: the cells of the run, the one after it, and the two after that
        // where a key of the run or the one after it is 兆.
        std::uint32_t reach = 0;
        last.cells.clear();
        last.trillions.clear();
        for (std::size_t i = 0; i < cells.size(); ++i) {
            reach = reach_of(heap, cells[i], reach);
            last.cells.emplace_back(cells[i], static_cast<std::uint32_t>(i));
            if (std::string_view(run).substr(start + 2 * i, 2) == trillion)
                last.trillions.push_back(static_cast<std::uint32_t>(i));
        }
        last.in_order = cells;
        Value after = cell;
        for (int read = 0; read < 3 && heap.alternative(after) == alt_cons; ++read) {
            reach = reach_of(heap, after, reach);
            after = heap.argument(after, 1);
        }
        std::sort(last.cells.begin(), last.cells.end());
        last.keys.assign(run, start);
        last.rest = cell;
        last.read = m.keep_memory(reach);
    }
    return cell;
}

constexpr std::string_view fraction_mark = "\xA4\xC0", point = "\xC2\x49", more = "\xA6\x68",
                           few = "\xB4\x58";  // 分, 點, 多, 幾

// The place in the last long run walked of the cell, where it is one of its cells.
std::optional<std::uint32_t> place_in_last_run(Machine& m, Value cell) {
    const LastRun& last = m.native_state<LastRun>();
    if (last.cells.empty() || !m.still_kept(last.read)) return std::nullopt;
    const auto found = std::lower_bound(last.cells.begin(), last.cells.end(), std::pair{cell, 0u});
    if (found == last.cells.end() || found->first != cell) return std::nullopt;
    return found->second;
}

}  // namespace

// Keys, Run, Rest: the numerals at the front joined, and the keys after them, in one walk. A run
// that no rule converts (零萬零萬...) fails as a number at each of its keys, and each time the
// rest of the run is read again: a call for each key of it made that work grow with the square
// of the run.
bool get_num2(Machine& m, Value* args, std::uint32_t) {
    std::string run;
    args[2] = numeral_run(m, args[0], run);
    args[1] = run.empty() ? empty_text_value : m.memory().new_text(run);
    return true;
}

// There is no key, or the first key begins with the lead byte of a character and is no numeral
// (such a key is no ASCII number either): every rule of get_num fails.
bool begins_no_number(const Heap& heap, Value keys) {
    if (heap.alternative(keys) != alt_cons) return true;
    const char* key = heap.text(heap.argument(keys, 0));
    return static_cast<unsigned char>(key[0]) >= 0x80 && !is_numeral(key);
}

// Keys, Word, Rest: fails where no number begins the keys. A numeral first, with no
// mark of a pair (三,四), no 分 of a fraction after it and no 點 after its run, is a run of
// numerals, as the rules find after the decimals have read the run twice and failed: the word is
// the run, read once, and the call leaves no frame and nothing in the memory of calls, where each
// key of a long run would leave the rest of the run. Declines otherwise.
bool get_num_quick(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    const Value keys = args[0];
    if (begins_no_number(heap, keys)) {
        m.quick_call_fails();
        return false;
    }
    const char* first = heap.text(heap.argument(keys, 0));
    if (static_cast<unsigned char>(first[0]) < 0x80) return false;
    const Value after = heap.argument(keys, 1);
    if (heap.alternative(after) == alt_cons) {
        const std::string_view second = heap.text_view(heap.argument(after, 0));
        if (second == "," || second == "^" || second == fraction_mark) return false;
    }
    std::string run(first, 2);
    const Value rest = numeral_run(m, after, run);
    if (heap.alternative(rest) == alt_cons) {
        const std::string_view next = heap.text_view(heap.argument(rest, 0));
        if (next == point || next == more || next == few) return false;
        // 多, 左右, 上下 or 前後 after a measure word or unit of one or two characters: 兩個多小時,
        // 五公斤多, 三十人左右.
        Value after_next = heap.argument(rest, 1);
        for (int i = 0; i < 2 && heap.alternative(after_next) == alt_cons; ++i) {
            const std::string_view key = heap.text_view(heap.argument(after_next, 0));
            if (key == more || key == "\xA5\xAA" || key == "\xA4\x57" || key == "\xAB\x65") return false;
            after_next = heap.argument(after_next, 1);
        }
    }
    args[1] = m.memory().new_text(run);
    args[2] = rest;
    return true;
}

// Keys, Part, Rest: a numeral first, then the run of numerals up to its first 兆, joined, and the
// keys after that 兆; fails where the run ends before one. The rules walk the run key by key, so a
// run with no 兆 (零萬 again and again), asked at each of its keys, cost the square of its length:
// here the run is walked once, and a key of the last long run walked finds its next 兆 among the
// places of that run's.
bool run_to_trillion(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    const Value keys = args[0];
    if (heap.alternative(keys) != alt_cons || !is_numeral(heap.text(heap.argument(keys, 0)))) return false;
    const Value after = heap.argument(keys, 1);
    std::string run(heap.text(heap.argument(keys, 0)), 2);
    numeral_run(m, after, run);
    if (run.size() == 2) return false;
    if (const std::optional<std::uint32_t> place = place_in_last_run(m, after)) {
        const LastRun& last = m.native_state<LastRun>();
        const auto found = std::lower_bound(last.trillions.begin(), last.trillions.end(), *place);
        if (found == last.trillions.end()) return false;
        const std::size_t length = 2 + 2 * std::size_t{*found - *place + 1};
        args[1] = m.memory().new_text(std::string_view(run).substr(0, length));
        args[2] = *found + 1 < last.in_order.size() ? last.in_order[*found + 1] : last.rest;
        return true;
    }
    // A short run, walked as it comes.
    Value cell = after;
    for (std::size_t at = 2; at < run.size(); at += 2, cell = heap.argument(cell, 1)) {
        if (std::string_view(run).substr(at, 2) != trillion) continue;
        args[1] = m.memory().new_text(std::string_view(run).substr(0, at + 2));
        args[2] = heap.argument(cell, 1);
        return true;
    }
    return false;
}

}  // namespace talmo::natives::bvek
