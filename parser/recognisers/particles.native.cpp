// The droppers of optional function words that the phrase rules ask before a word they read: a
// leading plain word of the group goes, or the words stay as they are. Their rules take a call, a
// head match, a test against the group and an exit for the one answer they have; these give it in
// place, without reading or adding a fact. The reference build runs the rules themselves.
//
// The Chinese words below are BIG5 bytes, as the program stores them.
#include <initializer_list>
#include <string_view>

#include "engine/machine/machine.h"

namespace talmo::natives {
namespace {

// Words, Rest: the words after a leading plain word of the group, or the words themselves.
bool drop_first(Machine& m, Value* args, std::initializer_list<std::string_view> group) {
    const Heap& heap = m.heap();
    const Value words = args[0];
    args[1] = words;
    if (heap.alternative(words) != alt_cons) return true;
    const Value item = heap.argument(words, 0);
    if (heap.alternative(item) != sen::single) return true;
    const char* word = heap.text(heap.argument(item, 0));
    for (std::string_view member : group) {
        if (word[0] == member[0] && word[1] == member[1] && word[2] == '\0') {
            args[1] = heap.argument(words, 1);
            break;
        }
    }
    return true;
}

}  // namespace

namespace global {

bool rid_of_zai_0(Machine& m, Value* args, std::uint32_t) {
    return drop_first(m, args, {"\xB7\xED", "\xA6\x62"});  // 當, 在
}

bool rid_of_cong_0(Machine& m, Value* args, std::uint32_t) {
    return drop_first(m, args, {"\xB1\x71", "\xA5\xD1"});  // 從, 由
}

bool rid_of_word_0(Machine& m, Value* args, std::uint32_t) {
    return drop_first(m, args, {"\xBB\xB7", "\xAD\x6E"});  // 遠, 要
}

}  // namespace global

namespace bCEP6 {

bool null_or_prep(Machine& m, Value* args, std::uint32_t) {
    return drop_first(m, args, {"\xAE\xC9"});  // 時
}

}  // namespace bCEP6
}  // namespace talmo::natives
