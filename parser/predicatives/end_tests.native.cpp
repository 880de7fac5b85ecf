// The 沒有 that closes a yes-no question (你 看過 這 本 書 沒有 ?), asked of the words of every
// question some readings try: its rules walk to the last two words and read no fact on the way,
// so words that do not end in two plain words, the last of them 沒有 or 沒, fail here in one walk.
// Any other call is left to the rules, which give the words before. The reference build runs the
// rules themselves.
//
// The Chinese words below are BIG5 bytes, as the program stores them.
#include <cstdint>
#include <string_view>

#include "engine/machine/machine.h"

namespace talmo::natives::global {

// Words, Before.
bool closing_meiyou_0_quick(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    Value before_last = 0;
    Value last = 0;
    int count = 0;
    for (Value words = args[0]; heap.alternative(words) == alt_cons; words = heap.argument(words, 1)) {
        before_last = last;
        last = heap.argument(words, 0);
        ++count;
    }
    auto plain = [&](Value item) { return heap.alternative(item) == sen::single; };
    if (count >= 2 && plain(before_last) && plain(last)) {
        const std::string_view word = heap.text_view(heap.argument(last, 0));
        if (word == "\xA8\x53\xA6\xB3" || word == "\xA8\x53") return false;  // 沒有, 沒: the rules tell
    }
    m.quick_call_fails();
    return false;
}

}  // namespace talmo::natives::global
