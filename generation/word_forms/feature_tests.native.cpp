// The subject and object of a verb's feature text, split at its first "^", read for every verb
// that generation places. Its rules take a call, a search and two splits; this does the one split
// by whole characters, as they do, without reading or adding a fact. The head verb of a verb
// phrase, asked as often, is found by one walk down the structure, where its rules take a frame
// and a lookup of remembered calls at each level. So is the test whether a sentence speaks of the
// past, whose rules take a frame and a lookup at each level and each item of an adverb list: the
// walk makes the feature tests its rules make, in their order. Whether a word's letters meet a
// feature text, and a text's leading blanks dropped, take one loop each; so does the form of a
// noun's or an adjective's English where its rules read no fact, and the last item after an "or"
// of a list. The reference build runs the rules themselves.
//
// The Chinese words below are BIG5 bytes, as the program stores them.
#include <array>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/machine/machine.h"
#include "engine/text/english.h"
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

// Items, Last: the item after the first conjunction that "or" renders and that one item alone
// follows, one is_conj read for each such pair, from the front; none fails.
bool last_or_n_phrase(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    for (Value items = args[0]; heap.alternative(items) == alt_cons; items = heap.argument(items, 1)) {
        const Value item = heap.argument(items, 0);
        const Value rest = heap.argument(items, 1);
        if (heap.alternative(item) != synt::conjunction || heap.alternative(rest) != alt_cons ||
            heap.alternative(heap.argument(rest, 1)) != alt_nil)
            continue;
        FactStore& facts = m.facts();
        WorkingMemory& memory = m.memory();
        const std::uint32_t top = memory.top();
        const std::array<Value, 2> given = {heap.argument(item, 0), memory.new_text("or")};
        std::array<Value, 2> answer{};
        FactStore::CursorId cursor = FactStore::no_cursor;
        const bool found = facts.first_answer(f_is_conj, 0b11u, given, answer, false, 0, cursor);
        if (cursor != FactStore::no_cursor) facts.close(cursor);
        memory.set_top(top);
        if (found) {
            args[1] = heap.argument(rest, 0);
            return true;
        }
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

namespace talmo::natives::global {

namespace {

using text::is_one_of;

// The English of the verb's first meaning, transitive ones first, whose marks hold `mark`, read
// as vt_or_vi reads them up to that meaning; none where none has.
std::optional<Value> marked_meaning(Machine& m, Value verb, char mark) {
    FactStore& facts = m.facts();
    const Heap& heap = m.heap();
    for (const FactKind kind : {f_vt_property, f_vi_property}) {
        std::array<Value, max_fact_arity> args{};
        const std::span<Value> answer(args.data(), static_cast<std::size_t>(fact_kind_info(kind).arity));
        const Value given[1] = {verb};
        constexpr std::uint32_t wanted = 0b110u;  // the English and the marks
        FactStore::CursorId cursor = FactStore::no_cursor;
        bool found = facts.word_indexed(kind)
                         ? facts.first_answer_of_word(kind, verb, answer, wanted, cursor)
                         : facts.first_answer(kind, 1u, given, answer, false, wanted, cursor);
        for (; found; found = cursor != FactStore::no_cursor && facts.next(cursor, answer, false, wanted)) {
            if (!text::find_byte(heap.text_view(args[2]), static_cast<unsigned char>(mark))) continue;
            if (cursor != FactStore::no_cursor) facts.close(cursor);
            return args[1];
        }
        if (cursor != FactStore::no_cursor) facts.close(cursor);
    }
    return std::nullopt;
}

// Whether the subject has the noun reading, as is_noun(Subject, English) reads it.
bool is_noun_reading(Machine& m, Value subject, std::string_view english) {
    FactStore& facts = m.facts();
    const std::array<Value, 2> given = {subject, m.memory().new_text(english)};
    std::array<Value, 2> answer{};
    FactStore::CursorId cursor = FactStore::no_cursor;
    const bool found = facts.first_answer(f_is_noun, 0b11u, given, answer, false, 0, cursor);
    if (cursor != FactStore::no_cursor) facts.close(cursor);
    return found;
}

// The present of be after the subject: am after I, be after please, is after a singular subject
// or none, are after any other; each asked as the irregular forms ask it, in their order.
std::string be_after(Machine& m, Value subject) {
    if (is_noun_reading(m, subject, "I")) return "am";
    if (is_noun_reading(m, subject, "please")) return "be";
    if (has_fact_of(m, f_singlee, subject)) return "is";
    return m.heap().text_view(subject).empty() ? "is" : "are";
}

// Whether the verb after the subject takes the ending of the third person: a singular subject,
// but for please, after which the verb keeps its root.
bool singular_subject(Machine& m, Value subject) {
    return has_fact_of(m, f_singlee, subject) && !is_noun_reading(m, subject, "please");
}

bool is_modal(std::string_view word) {
    return is_one_of(word, {"will", "would", "shall", "should", "can", "could", "may", "might", "cannot"});
}

// The present of one verb word after the subject; the modal verbs and "whether" stay as they are.
std::string present_of(Machine& m, std::string_view word, Value subject) {
    if (is_modal(word) || word == "whether") return std::string(word);
    if (word == "be") return be_after(m, subject);
    const bool singular = singular_subject(m, subject);
    if (word == "have") return singular ? "has" : "have";
    if (!singular) return std::string(word);
    if (text::ends_with_chars(word, "y")) {
        const std::string_view stem = word.substr(0, word.size() - 1);
        bool vowel = false;
        for (std::string_view v : {"a", "e", "i", "o", "u"}) vowel = vowel || text::ends_with_chars(stem, v);
        return vowel ? std::string(word) + "s" : std::string(stem) + "ies";
    }
    bool es = false;
    for (std::string_view e : {"x", "s", "ch", "sh", "z", "o"}) es = es || text::ends_with_chars(word, e);
    return std::string(word) + (es ? "es" : "s");
}

// A meaning that does not begin with its verb, as the speller splits it: unchanged without a verb
// to inflect; after "not" in the present, "be" and a modal stand before it and any other verb
// takes "do" or "does" after a subject, as "be" does after please; else the verb after the
// adverbs inflects in their place.
std::string form_after_adverbs(Machine& m, std::string_view english, const text::VerbMeaning& parts,
                               bool present, Value subject) {
    if (parts.verb_begin == parts.verb_end) return std::string(english);
    const std::string_view adverbs = english.substr(0, parts.adverbs_end);
    const std::string_view verb = english.substr(parts.verb_begin, parts.verb_end - parts.verb_begin);
    const std::string after(english.substr(parts.verb_end));
    if (present && parts.negated && verb == "be" && !is_noun_reading(m, subject, "please"))
        return be_after(m, subject) + " " + std::string(adverbs) + after;
    if (present && parts.negated && is_modal(verb))
        return std::string(verb) + " " + std::string(adverbs) + after;
    if (present && parts.negated && !m.heap().text_view(subject).empty())
        return present_of(m, "do", subject) + " " + std::string(english);
    return std::string(adverbs) + " " + (present ? present_of(m, verb, subject) : std::string(verb)) + after;
}

// A verb's English in a form that no participle makes: its stored present, else its first word
// (with the parts a hyphen joins to it) inflected for the subject, then the rest as it stands.
// Declines where its rules give more than one answer (a meaning that joins two verbs with "and").
bool verb_form(Machine& m, Value* args) {
    const Heap& heap = m.heap();
    const std::string_view form = heap.text_view(args[1]);
    if (form == "past_participle" || form == "present_participle") return false;
    const std::string_view english = heap.text_view(args[3]);
    const std::optional<text::Token> token = text::first_token(english);
    if (!token) {
        args[4] = args[3];
        return true;
    }
    std::string_view rest = token->rest_of(english);
    if (rest.starts_with(" and ")) return false;
    if (form.empty()) {
        if (const std::optional<Value> present = marked_meaning(m, heap.argument(args[0], 0), 'w')) {
            args[4] = *present;
            return true;
        }
    }
    // A relative clause's verb takes the present.
    const bool present = form.empty() || form == "adj_clause";
    const text::VerbMeaning parts = text::verb_of_meaning(english);
    if (!parts.begins_with_verb) {
        args[4] = m.memory().new_text(form_after_adverbs(m, english, parts, present, args[2]));
        return true;
    }
    std::string first(token->in(english));
    while (rest.starts_with('-')) {
        const std::string_view after_hyphen = rest.substr(1);
        const std::optional<text::Token> part = text::first_token(after_hyphen);
        if (!part) break;
        first.append("-").append(part->in(after_hyphen));
        rest = part->rest_of(after_hyphen);
    }
    if (present) first = present_of(m, first, args[2]);
    first.append(rest);
    args[4] = m.memory().new_text(first);
    return true;
}

}  // namespace

// Word, Form, Subject, English, Result: the form of a word's English that generation asks for at
// nearly every word: a noun in any form but the plural, whose rules read its dictionary plural, an
// adjective in any form but a degree, whose rules read its comparison, and a verb in any form but
// a participle, with the reads of its rules. Those, any other word and the noun "those", after
// which the suffix rules give a second answer, are left to the rules.
bool change_form0_0_quick(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    const Value word = args[0];
    const std::string_view form = heap.text_view(args[1]);
    const Value shape = heap.alternative(word);
    if (shape == synt::adjective) {
        // 較, 比較, 更, 更加, 要比, 最, and the forms they are given on to.
        if (is_one_of(form,
                      {"\xB8\xFB",
                       "\xA4\xF1\xB8\xFB",
                       "\xA7\xF3",
                       "\xA7\xF3\xA5\x5B",
                       "\xAD\x6E\xA4\xF1",
                       "\xB3\xCC",
                       "compar",
                       "superl"}))
            return false;
        args[4] = args[3];
        return true;
    }
    if (shape == synt::verb) return verb_form(m, args);
    if (shape != synt::noun) return false;
    const std::string_view noun = heap.text_view(heap.argument(word, 0));
    if (noun == "those" || form == "plural") return false;
    args[4] = args[3];
    // 奧運會 and 奧運 keep their English; so do the personal pronouns as predicatives.
    if (is_one_of(noun, {"\xB6\xF8\xB9\x42\xB7\x7C", "\xB6\xF8\xB9\x42"})) return true;
    if (form == "pd_object" && is_one_of(noun,
                                         {"\xA7\xDA",
                                          "\xA7\x41",
                                          "\xA5\x4C",
                                          "\xA6\x6F",
                                          "\xA5\xA6",
                                          "\xA7\xDA\xAD\xCC",
                                          "\xA7\x41\xAD\xCC",
                                          "\xA5\x4C\xAD\xCC",
                                          "\xA6\x6F\xAD\xCC",
                                          "\xA5\xA6\xAD\xCC"}))  // 我 你 他 她 它 and their plurals
        return true;
    if (!is_one_of(form,
                   {"object",
                    "direct object",
                    "indirect object",
                    "complex_object",
                    "Preposition Object",
                    "pd_object",
                    "cls_object",
                    "attribute"}))
        return true;
    constexpr std::string_view pronouns[][2] = {
        {"I", "me"}, {"we", "us"}, {"he", "him"}, {"she", "her"}, {"they", "them"}};
    const std::string_view english = heap.text_view(args[3]);
    for (const auto& pronoun : pronouns) {
        if (english == pronoun[0]) {
            args[4] = m.memory().new_text(pronoun[1]);
            break;
        }
    }
    return true;
}

}  // namespace talmo::natives::global

namespace talmo::natives::bCET2 {

// Adjs, Word: the one adjective of an attribute list, bare or as an adjective phrase's head, which
// its rules find by two walks, the bare ones first; it fails where there is none, as for most noun
// phrases, which have no attributes. A list with more than one, whose later ones a caller may ask
// for, is left to the rules.
bool get_first_adj_quick(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    Value found = 0;
    bool any = false;
    if (heap.alternative(args[0]) == synt::adjs) {
        for (Value items = heap.argument(args[0], 0); heap.alternative(items) == alt_cons;
             items = heap.argument(items, 1)) {
            Value item = heap.argument(items, 0);
            if (heap.alternative(item) == synt::adj_ph) item = heap.argument(item, 1);
            if (heap.alternative(item) != synt::adjective) continue;
            if (any) return false;
            found = heap.argument(item, 0);
            any = true;
        }
    }
    if (!any) {
        m.quick_call_fails();
        return false;
    }
    args[1] = found;
    return true;
}

}  // namespace talmo::natives::bCET2
