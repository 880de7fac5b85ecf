// Recognising a number at the head of the keys is asked at nearly every key, and nearly every
// time the first key is a character that no rule takes: each rule wants the first key to be a
// numeral or an ASCII number, and tests that before it reads or adds anything. This settles
// those calls without a frame and leaves every other to the rules, which the reference build runs
// alone.
//
// The Chinese words below are BIG5 bytes, as the program stores them.
#include <array>
#include <string>
#include <string_view>
#include <utility>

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

}  // namespace

// Keys, Run, Rest: the numerals at the front joined, and the keys after them, in one walk. A run
// that no rule converts (零萬零萬...) fails as a number at each of its keys, and each time the
// rest of the run is read again: a call for each key of it made that work grow with the square
// of the run. Each key walked still counts as a step of work.
bool get_num2(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    std::string run;
    Value keys = args[0];
    std::uint64_t walked = 0;
    for (; heap.alternative(keys) == alt_cons; keys = heap.argument(keys, 1)) {
        const char* key = heap.text(heap.argument(keys, 0));
        const Value after = heap.argument(keys, 1);
        const char* next = nullptr;
        const char* second = nullptr;
        if (heap.alternative(after) == alt_cons) {
            next = heap.text(heap.argument(after, 0));
            const Value later = heap.argument(after, 1);
            if (heap.alternative(later) == alt_cons) second = heap.text(heap.argument(later, 0));
        }
        if (!is_numeral(key) && !counts_trillions(key, next, second)) break;
        run.append(key, 2);
        ++walked;
    }
    m.count_walk(walked * Machine::walked_cell_steps);
    args[1] = run.empty() ? empty_text_value : m.memory().new_text(run);
    args[2] = keys;
    return true;
}

// Keys, Word, Rest: fails where there is no key, or the first key begins with the lead byte of a
// character and is no numeral (such a key is no ASCII number either); declines otherwise.
bool get_num_quick(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    const Value keys = args[0];
    if (heap.alternative(keys) == alt_cons) {
        const char* key = heap.text(heap.argument(keys, 0));
        if (static_cast<unsigned char>(key[0]) < 0x80 || is_numeral(key)) return false;
    }
    m.quick_call_fails();
    return false;
}

}  // namespace talmo::natives::bvek
