// The subject and object of a verb's feature text, split at its first "^", read for every verb
// that generation places. Its rules take a call, a search and two splits; this does the one split
// by whole characters, as they do, without reading or adding a fact. The head verb of a verb
// phrase, asked as often, is found by one walk down the structure, where its rules take a frame
// and a lookup of remembered calls at each level. So is the test whether a sentence speaks of the
// past, whose rules take a frame and a lookup at each level and each item of an adverb list: the
// walk makes the feature tests its rules make, in their order. Whether a word's letters meet a
// feature text, and a text's leading blanks dropped, take one loop each. The reference build runs
// the rules themselves.
//
// The Chinese words below are BIG5 bytes, as the program stores them.
#include <optional>
#include <string_view>

#include "engine/machine/machine.h"
#include "engine/text/numbers.h"
#include "engine/text/text.h"

namespace talmo::natives::bvek {
bool rid_of_blank(Machine& m, Value* args, std::uint32_t given);
}  // namespace talmo::natives::bvek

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

// Text, Result: Text without its leading blanks, as the tail of Text. The same rules as the
// lexical stage's, whose C++ version this is.
bool rid_of_blank(Machine& m, Value* args, std::uint32_t given) { return bvek::rid_of_blank(m, args, given); }

// Letters, Features: whether a byte of Letters is one of Features, which its rules find a letter
// and a frame at a time.
bool meetattr(Machine& m, Value* args, std::uint32_t) {
    const std::string_view features = m.heap().text_view(args[1]);
    for (const char* letter = m.heap().text(args[0]); *letter != '\0'; ++letter) {
        if (features.find(*letter) != std::string_view::npos) return true;
    }
    return false;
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

namespace talmo::natives::global {

bool has_class_letter(Machine& m, const char* word_class, Value word, unsigned char letter);

namespace {

bool text_is(const Heap& heap, Value text, std::string_view word) { return heap.text_view(text) == word; }

// The head verb of a structure, as get_verb_0 finds it.
Value head_verb(Machine& m, Value tree) {
    Value args[2] = {tree, 0};
    get_verb_0(m, args, 0);
    return args[1];
}

// The adverb of an item adv(adverb(W), _) or adverb(W), or 0 for an item of another shape.
Value adverb_of(const Heap& heap, Value item, bool bare) {
    if (!bare) {
        if (heap.alternative(item) != synt::adv) return 0;
        item = heap.argument(item, 0);
    }
    return heap.alternative(item) == synt::adverb ? heap.argument(item, 0) : 0;
}

// 3時, 10時15分: a first token that is a whole number, and the last character 時 or 分.
bool is_clock_time(const Heap& heap, Value word) {
    const std::string_view text = heap.text_view(word);
    // A token that begins with a BIG5 lead byte is that byte alone, never a number.
    if (!text.empty() && static_cast<unsigned char>(text[0]) >= 0x80) return false;
    const std::optional<text::Token> token = text::first_token(text);
    if (!token || !text::parse_int(text.substr(token->start, token->length))) return false;
    return text::ends_with_chars(text, "\xAE\xC9") || text::ends_with_chars(text, "\xA4\xC0");  // 時, 分
}

// 在 ... 宣布 ... 之後: a clause of 在 whose first phrase's verb group begins with 宣布, closed by
// 後 or 之後.
bool is_after_announcement(const Heap& heap, Value item) {
    if (heap.alternative(item) != synt::adv) return false;
    const Value clause = heap.argument(item, 0);
    if (heap.alternative(clause) != synt::adv_clause) return false;
    const Value conjunction = heap.argument(clause, 0);
    if (heap.alternative(conjunction) != synt::conjunction ||
        !text_is(heap, heap.argument(conjunction, 0), "\xA6\x62"))
        return false;  // 在
    const Value group = heap.argument(clause, 3);
    if (heap.alternative(group) != synt::vp2s) return false;
    const Value phrases = heap.argument(group, 0);
    if (heap.alternative(phrases) != alt_cons) return false;
    const Value phrase = heap.argument(phrases, 0);
    if (heap.alternative(phrase) != synt::phrase) return false;
    const Value inner = heap.argument(phrase, 0);
    if (heap.alternative(inner) != synt::vp1) return false;
    const Value verbs = heap.argument(inner, 1);
    if (heap.alternative(verbs) != synt::verbs) return false;
    const Value items = heap.argument(verbs, 0);
    if (heap.alternative(items) != alt_cons) return false;
    const Value verb = heap.argument(items, 0);
    if (heap.alternative(verb) != synt::verb) return false;
    const Value closing = heap.argument(clause, 4);
    if (heap.alternative(closing) != synt::preposition) return false;
    const Value preposition = heap.argument(closing, 0);
    return (text_is(heap, preposition, "\xAB\xE1") || text_is(heap, preposition, "\xA4\xA7\xAB\xE1")) &&
           text_is(heap, heap.argument(verb, 0), "\xAB\xC5\xA5\xAC");  // 後, 之後; 宣布
}

// An adverb list speaks of the past: no adverb marked j (against the past), first in the wrapped
// items and then in the bare ones; then an adverb marked i, a clock time, or a clause after an
// announcement. Each test runs over the whole list before the next, as each is a rule of its own.
bool past_tense(Machine& m, Value items) {
    const Heap& heap = m.heap();
    auto any = [&](auto&& test) {
        for (Value list = items; heap.alternative(list) == alt_cons; list = heap.argument(list, 1)) {
            if (test(heap.argument(list, 0))) return true;
        }
        return false;
    };
    auto lettered = [&](bool bare, unsigned char letter) {
        return any([&](Value item) {
            const Value word = adverb_of(heap, item, bare);
            return word != 0 && has_class_letter(m, "adverb", word, letter);
        });
    };
    auto clock = [&](bool bare) {
        return any([&](Value item) {
            const Value word = adverb_of(heap, item, bare);
            return word != 0 && is_clock_time(heap, word);
        });
    };
    if (lettered(false, 'j') || lettered(true, 'j')) return false;
    return lettered(false, 'i') || lettered(true, 'i') || clock(false) || clock(true) ||
           any([&](Value item) { return is_after_announcement(heap, item); });
}

// A verb group that begins with 將 speaks of the future, whatever its adverbs say.
bool is_future(const Heap& heap, Value group) {
    if (heap.alternative(group) != synt::verbs) return false;
    const Value items = heap.argument(group, 0);
    if (heap.alternative(items) != alt_cons) return false;
    const Value first = heap.argument(items, 0);
    return heap.alternative(first) == synt::auxiliary && text_is(heap, heap.argument(first, 0), "\xB1\x4E");
}

// The first element of a list, or 0 for an empty one.
Value first_of(const Heap& heap, Value list) {
    return heap.alternative(list) == alt_cons ? heap.argument(list, 0) : 0;
}

bool is_past(Machine& m, Value tree) {
    const Heap& heap = m.heap();
    const Value shape = heap.alternative(tree);
    Value head = 0;
    // The statement's and the question's adverbial, then their first verb phrase; the first
    // verb phrase of a group.
    if (shape == synt::sentence) {
        if (is_past(m, heap.argument(tree, 0))) return true;
        const Value group = heap.argument(tree, 2);
        if (heap.alternative(group) == synt::vp2s) head = first_of(heap, heap.argument(group, 0));
        if (head != 0 && is_past(m, head)) return true;
    } else if (shape == synt::sentence4) {
        if (is_past(m, heap.argument(tree, 1))) return true;
        const Value group = heap.argument(tree, 3);
        if (heap.alternative(group) == synt::vp2s) head = first_of(heap, heap.argument(group, 0));
        if (head != 0 && is_past(m, head)) return true;
    } else if (shape == synt::vp2s) {
        head = first_of(heap, heap.argument(tree, 0));
        if (head != 0 && is_past(m, head)) return true;
    } else if (shape == synt::adverbial) {
        if (past_tense(m, heap.argument(tree, 0))) return true;
    }
    const Value verb = head_verb(m, tree);
    if (text_is(heap, verb, "\xB1\xC8\xB6\x7D\xA7\xC7\xB9\xF5")) return true;  // 掀開序幕
    if (text_is(heap, verb, "\xC1\xC2\xC1\xC2")) return false;                 // 謝謝
    if (shape == synt::phrase) {
        const Value inner = heap.argument(tree, 0);
        const Value kind = heap.alternative(inner);
        // The adverbs of a two-object and of a transitive phrase, the item after an auxiliary of
        // a transitive phrase, the adverbs of an intransitive phrase.
        if ((kind == synt::vp2 || kind == synt::vp1) && !is_future(heap, heap.argument(inner, 1)) &&
            is_past(m, heap.argument(inner, 0)))
            return true;
        if (kind == synt::vp1) {
            const Value group = heap.argument(inner, 1);
            if (heap.alternative(group) == synt::verbs) {
                const Value items = heap.argument(group, 0);
                const Value first = first_of(heap, items);
                if (first != 0 && heap.alternative(first) == synt::auxiliary) {
                    const Value second = first_of(heap, heap.argument(items, 1));
                    if (second != 0 && !text_is(heap, heap.argument(first, 0), "\xB1\x4E") &&
                        is_past(m, second))
                        return true;
                }
            }
        }
        if (kind == synt::vp0 && !is_future(heap, heap.argument(inner, 1)) &&
            is_past(m, heap.argument(inner, 0)))
            return true;
    } else if (shape == synt::advs) {
        return past_tense(m, heap.argument(tree, 0));
    }
    return false;
}

}  // namespace

// Tree: whether it speaks of the past.
bool is_past_0(Machine& m, Value* args, std::uint32_t) { return is_past(m, args[0]); }

}  // namespace talmo::natives::global
