// The subject and object of a verb's feature text, split at its first "^", read for every verb
// that generation places. Its rules take a call, a search and two splits; this does the one split
// by whole characters, as they do, without reading or adding a fact. The head verb of a verb
// phrase, asked as often, is found by one walk down the structure, where its rules take a frame
// and a lookup of remembered calls at each level. The reference build runs the rules themselves.
#include <optional>
#include <string_view>

#include "engine/machine/machine.h"
#include "engine/text/text.h"

namespace talmo::natives::bCET3 {

// Text, Subject, Object: the text before the first "^" that is a character of its own (the second
// byte of 英 or 回 is none) and the text after it; with none, the text itself and "".
bool get_subject_object(Machine& m, Value* args, std::uint32_t) {
    const std::string_view text = m.heap().text_view(args[0]);
    const std::optional<std::int32_t> at = text::find_byte_chars(text, '^');
    if (!at) {
        args[1] = args[0];
        args[2] = empty_text_value;
        return true;
    }
    const auto before = static_cast<std::size_t>(*at - 1);
    args[1] = before == 0 ? empty_text_value : m.memory().new_text(text.substr(0, before));
    args[2] = args[0] + static_cast<Value>(*at);
    return true;
}

}  // namespace talmo::natives::bCET3

namespace talmo::natives::global {

// Tree, Verb: the head verb of the first phrase of a group, of a passive phrase's verb group, of
// a phrase's verb group, or of a verb group itself; "" for any other structure, or a phrase whose
// verbs are no verb group. Neither reads nor adds a fact.
bool get_verb_0(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    Value tree = args[0];
    for (;;) {
        const Value shape = heap.alternative(tree);
        if (shape == synt::vp2s && heap.alternative(heap.argument(tree, 0)) == alt_cons) {
            tree = heap.argument(heap.argument(tree, 0), 0);
            continue;
        }
        if (shape == synt::verbs) {
            args[1] = heap.argument(tree, 1);
            return true;
        }
        if (shape != synt::phrase) break;
        const Value inner = heap.argument(tree, 0);
        switch (heap.alternative(inner)) {
            case synt::passive_voice:
                tree = heap.argument(inner, 2);
                continue;
            case synt::vp0:
            case synt::vp1:
            case synt::vp2:
            case synt::vp_oc:
            case synt::vp_pd: {
                const Value verbs = heap.argument(inner, 1);
                if (heap.alternative(verbs) == synt::verbs) {
                    args[1] = heap.argument(verbs, 1);
                    return true;
                }
                break;
            }
            default:
                break;
        }
        break;
    }
    args[1] = empty_text_value;
    return true;
}

}  // namespace talmo::natives::global
