// The surname marks of a dictionary word, asked for every key the lexical stage looks up: nearly
// every word has no noun meaning marked Z, and then records nothing. That case is settled here, by
// a walk over the word's classes that reads and adds nothing, as the rules' own walk; a word with
// such a meaning is left to the rules. The reference build runs the rules themselves.
#include "engine/machine/machine.h"
#include "engine/text/context.h"

namespace talmo::natives::bvek {

// Word, Classes: answered, with nothing added, where no meaning of a noun class (class 3) has Z
// among its context marks; both rules that record a mark want such a meaning.
bool ass_surname_quick(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    for (Value classes = args[1]; heap.alternative(classes) == alt_cons;
         classes = heap.argument(classes, 1)) {
        const Value word_class = heap.argument(classes, 0);
        if (heap.alternative(word_class) != alt_class || heap.argument(word_class, 0) != 3) continue;
        for (Value meanings = heap.argument(word_class, 1); heap.alternative(meanings) == alt_cons;
             meanings = heap.argument(meanings, 1)) {
            const Value meaning = heap.argument(meanings, 0);
            if (heap.alternative(meaning) != alt_mean) continue;
            if (text::context_has_mark(heap.text_view(heap.argument(meaning, 1)), 'Z')) return false;
        }
    }
    return true;
}

}  // namespace talmo::natives::bvek
