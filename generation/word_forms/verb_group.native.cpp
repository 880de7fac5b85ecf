// Small relations of the verb group's English, asked once for each verb that generation places:
// the adverb at the end of a list of items, the voice that an aspect particle asks for, and where
// the adverbs go beside a form of "be". Their rules take a frame, a head or two and a call for
// each test; these give the one answer in place, without reading or adding a fact. The reference
// build runs the rules themselves.
//
// The Chinese words below are BIG5 bytes, as the program stores them.
#include <optional>
#include <string>
#include <string_view>

#include "engine/machine/machine.h"
#include "engine/text/text.h"

namespace talmo::natives {

namespace global {

// Items, Adverb: the word of the last item where it is an adverb, or "".
bool get_last_adverb_0(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    Value items = args[0];
    args[1] = empty_text_value;
    if (heap.alternative(items) != alt_cons) return true;
    while (heap.alternative(heap.argument(items, 1)) == alt_cons) items = heap.argument(items, 1);
    const Value last = heap.argument(items, 0);
    if (heap.alternative(last) == synt::adverb) args[1] = heap.argument(last, 0);
    return true;
}

}  // namespace global

namespace bCET0 {

// Aux, Form, Particle, Construction, AuxOut, FormOut: 了, 過 or 完 without an auxiliary, outside a
// passive, ask for 已 and the past participle; anything else keeps the form asked for.
bool get_voice1(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    if (heap.text(args[0])[0] == '\0' &&
        text::is_one_of(heap.text_view(args[2]), {"\xA4\x46", "\xB9\x4C", "\xA7\xB9"}) &&  // 了, 過, 完
        heap.text_view(args[3]) != "passive_voice") {
        WorkingMemory& memory = m.memory();
        args[4] = memory.new_text("\xA4\x77");  // 已
        args[5] = memory.new_text("past_participle");
        return true;
    }
    args[4] = empty_text_value;
    args[5] = args[1];
    return true;
}

// AdvsE, AuxE, VerbE, Out: the adverbs after a leading form of "be" (is also), or else before the
// verb's English, with the auxiliary's in front.
bool arrange_advs_meaning(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    const std::string_view adverbs = heap.text_view(args[0]);
    const std::string_view auxiliary = heap.text_view(args[1]);
    const std::string_view verb = heap.text_view(args[2]);
    std::string out(auxiliary);
    const std::optional<text::Token> token = text::first_token(heap.text(args[2]));
    if (token && text::is_one_of(token->in(verb), {"be", "is", "am", "are", "was", "were"})) {
        out += ' ';
        out += token->in(verb);
        out += adverbs;
        out += token->rest_of(verb);
    } else {
        out += adverbs;
        out += verb;
    }
    args[3] = m.memory().new_text(out);
    return true;
}

}  // namespace bCET0
}  // namespace talmo::natives
