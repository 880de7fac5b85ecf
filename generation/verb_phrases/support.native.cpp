// The object mark "~" of a verb's English ("need ~ inevitably"), cut out once for each verb phrase
// placed, after the prefix of an earlier phrase where there is one. Only a whole character is a
// mark: 外 and 年 end in its byte. Small tests of the verb phrase are here too: its construction,
// its comparison, a leading comma dropped and an attribute on a participle phrase, and the quick
// versions of the adverb placement for a verb group with no adverbs to move. Neither reads nor
// adds a fact; the reference build runs the rules themselves.
//
// The Chinese words below are BIG5 bytes, as the program stores them.
#include <optional>
#include <string>
#include <string_view>

#include "engine/machine/machine.h"
#include "engine/text/text.h"

namespace talmo::natives::bCET2 {

// Text, Front, Rest: the text before its first mark and the text after it; with none, the text
// itself and "".
bool cut_at_mark(Machine& m, Value* args, std::uint32_t) {
    const std::string_view text = m.heap().text_view(args[0]);
    const std::optional<std::int32_t> at = text::find_byte_chars(text, '~');
    if (!at) {
        args[1] = args[0];
        args[2] = empty_text_value;
        return true;
    }
    args[1] = m.memory().new_text(text.substr(0, static_cast<std::size_t>(*at - 1)));
    args[2] = args[0] + static_cast<Value>(*at);
    return true;
}

// Text, Prefix, Front, Rest: the text cut at its mark after the prefix, where the text begins with
// it (byte by byte), the prefix kept in front; else the whole text cut at its mark.
bool get_2parts_eng(Machine& m, Value* args, std::uint32_t) {
    const std::string_view text = m.heap().text_view(args[0]);
    const std::string_view prefix = m.heap().text_view(args[1]);
    if (!text.starts_with(prefix)) {
        Value cut[3] = {args[0], 0, 0};
        cut_at_mark(m, cut, 1);
        args[2] = cut[1];
        args[3] = cut[2];
        return true;
    }
    Value cut[3] = {args[0] + static_cast<Value>(prefix.size()), 0, 0};
    cut_at_mark(m, cut, 1);
    std::string front(prefix);
    front += m.heap().text_view(cut[1]);
    args[2] = m.memory().new_text(front);
    args[3] = cut[2];
    return true;
}

// Form, Construction: vp1 for an adjective clause, vp0 for any other.
bool get_vp0_attr(Machine& m, Value* args, std::uint32_t) {
    args[1] = m.memory().new_text(m.heap().text_view(args[0]) == "adj_clause" ? "vp1" : "vp0");
    return true;
}

// A preposition that wants an object after it, and is never an adverb particle as well.
bool governs_an_object(std::string_view word) {
    constexpr std::string_view prepositions =
        " about against as at for from into like of onto than to toward towards upon with without ";
    return !word.empty() && word.find(' ') == std::string_view::npos &&
           prepositions.find(' ' + std::string(word) + ' ') != std::string_view::npos;
}

// Construction, Verbs, Verb, Whole, English: Whole, which begins with the English Verb of the
// verb group Verbs, without the preposition that ends Verb where the words after Verb begin with
// the same one. An active verb without an object leaves its preposition with nothing to govern
// ("wait for", "listen to"), and the duration, place or predicative after it may open with that
// very word: "waited for a long time", not "waited for for a long time". Only where Construction
// is vp0, as get_vp0_attr gives it outside an adjective clause, and not after 被: in an
// adjective clause the head noun is the preposition's object ("the bus that I waited for for an
// hour"), in the passive the subject is ("he is waited for for a long time"). The words that also
// serve as adverb particles (in, on, up, over) stay, since "gave in in the end" is English.
bool drop_stranded_preposition(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    args[4] = args[3];
    if (heap.text_view(args[0]) != "vp0" || heap.alternative(args[1]) != synt::verbs) return true;
    for (Value items = heap.argument(args[1], 0); heap.alternative(items) == alt_cons;
         items = heap.argument(items, 1)) {
        const Value item = heap.argument(items, 0);
        if (heap.alternative(item) == synt::auxiliary && heap.text_view(heap.argument(item, 0)) == "\xB3\x51")
            return true;  // 被
    }
    const std::string_view verb = heap.text_view(args[2]);
    const std::string_view whole = heap.text_view(args[3]);
    if (!whole.starts_with(verb)) return true;
    std::size_t verb_end = verb.size();
    while (verb_end > 0 && verb[verb_end - 1] == ' ') --verb_end;
    if (verb_end == 0) return true;
    const std::size_t blank = verb.find_last_of(' ', verb_end - 1);
    if (blank == std::string_view::npos || blank + 1 == verb_end) return true;
    const std::string_view last = verb.substr(blank + 1, verb_end - blank - 1);
    if (!governs_an_object(last)) return true;
    std::size_t next = verb.size();
    while (next < whole.size() && whole[next] == ' ') ++next;
    if (next == verb.size() && verb_end == verb.size()) return true;  // glued to what follows
    if (!whole.substr(next).starts_with(last)) return true;
    const std::size_t after = next + last.size();
    if (after < whole.size() && whole[after] != ' ') return true;
    std::string english(whole.substr(0, blank));
    english += whole.substr(verb_end);
    args[4] = m.memory().new_text(english);
    return true;
}

// Advs, Comparison: 更 where an adverbial of 比, 要比 or 較 is among the adverbs, else ""; none
// for anything but adverbs.
bool get_compare_flag(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    if (heap.alternative(args[0]) != synt::advs) return false;
    args[1] = empty_text_value;
    for (Value items = heap.argument(args[0], 0); heap.alternative(items) == alt_cons;
         items = heap.argument(items, 1)) {
        const Value item = heap.argument(items, 0);
        if (heap.alternative(item) != synt::adv_p) continue;
        const Value opening = heap.argument(item, 0);
        if (heap.alternative(opening) != synt::preposition) continue;
        // 比, 要比, 較
        if (text::is_one_of(heap.text_view(heap.argument(opening, 0)),
                            {"\xA4\xF1", "\xAD\x6E\xA4\xF1", "\xB8\xFB"})) {
            args[1] = m.memory().new_text("\xA7\xF3");  // 更
            break;
        }
    }
    return true;
}

// Items, Out: the items after a leading comma(","), or the items themselves.
bool omit_comma(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    args[1] = args[0];
    if (heap.alternative(args[0]) != alt_cons) return true;
    const Value first = heap.argument(args[0], 0);
    if (heap.alternative(first) == synt::comma && heap.text_view(heap.argument(first, 0)) == ",")
        args[1] = heap.argument(args[0], 1);
    return true;
}

// Attributes: one is a prepositional attribute on noun phrases led by a participle phrase.
bool long_np(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    for (Value items = args[0]; heap.alternative(items) == alt_cons; items = heap.argument(items, 1)) {
        const Value item = heap.argument(items, 0);
        if (heap.alternative(item) != synt::adj_phrase ||
            heap.alternative(heap.argument(item, 0)) != synt::preposition)
            continue;
        const Value phrases = heap.argument(item, 1);
        if (heap.alternative(phrases) != synt::np2s) continue;
        const Value list = heap.argument(phrases, 0);
        if (heap.alternative(list) == alt_cons &&
            heap.alternative(heap.argument(list, 0)) == synt::participle_np)
            return true;
    }
    return false;
}

// Advs, Before, After: no adverbs, none before the verb and none after it. A list of adverbs to
// sort out is left to the rules.
bool get_pre_advs_quick(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    const Value advs = args[0];
    if (heap.alternative(advs) != synt::advs || heap.alternative(heap.argument(advs, 0)) != alt_nil)
        return false;
    args[1] = advs;
    args[2] = advs;
    return true;
}

// Verbs, Verbs2, VerbAdvs: the verb group unchanged and no adverbs taken from it, where it leads
// with neither an auxiliary, adverbs and a verb nor an adverb and a verb. The groups those shapes
// match are left to the rules, which read the adverb's letters or place the adverbs.
bool get_verbs_advs_quick(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    const Value verbs = args[0];
    if (heap.alternative(verbs) != synt::verbs) return false;
    const Value items = heap.argument(verbs, 0);
    if (heap.alternative(items) == alt_cons) {
        const Value first = heap.alternative(heap.argument(items, 0));
        const Value after = heap.argument(items, 1);
        if ((first == synt::auxiliary || first == synt::adverb) && heap.alternative(after) == alt_cons) {
            const Value second = heap.argument(after, 0);
            if (first == synt::adverb && heap.alternative(second) == synt::verb) return false;
            const Value third = heap.argument(after, 1);
            if (first == synt::auxiliary && heap.alternative(second) == synt::advs &&
                heap.alternative(third) == alt_cons &&
                heap.alternative(heap.argument(third, 0)) == synt::verb)
                return false;
        }
    }
    WorkingMemory& memory = m.memory();
    const Value none = memory.new_compound(synt::advs, 1);
    memory.words(none)[1] = nil_value;
    args[1] = verbs;
    args[2] = none;
    return true;
}

}  // namespace talmo::natives::bCET2
