// The last touches to a sentence's English, once for each sentence: a comma at its very end
// dropped, its first letter in upper case after any leading blanks (an address keeps its own),
// and the comma after a fronted adverbial. Neither reads nor adds a fact; the reference build
// runs the rules themselves.
//
// The Chinese words below are BIG5 bytes, as the program stores them.
#include <optional>
#include <string>
#include <string_view>

#include "engine/machine/machine.h"
#include "engine/text/as_written.h"
#include "engine/text/text.h"

namespace talmo::natives {

namespace bCET3 {
bool rid_of_blank(Machine& m, Value* args, std::uint32_t given);
}  // namespace bCET3

namespace bCET0 {

// Text, Result: the text without a comma that ends it, a character of its own (no BIG5
// character ends in the comma's byte, so a byte test would cut the same).
bool del_comma(Machine& m, Value* args, std::uint32_t) {
    const std::string_view whole = m.heap().text_view(args[0]);
    if (!text::ends_with_chars(whole, ",")) {
        args[1] = args[0];
        return true;
    }
    args[1] = m.memory().new_text(whole.substr(0, whole.size() - 1));
    return true;
}

namespace {

// A web or mail address, a dotted name (example.com, file.txt, v2.0), a query, a word joined by
// "=" or one with a percent code (index.html?id=3, x=1&y=2, q=a%20b), whose case is the user's;
// e-mail and R&D are words, and take a capital as any.
bool opens_with_address(const char* text) {
    if (text::web_address(text).length != 0 || text::mail_address(text).length != 0) return true;
    const std::string_view joined(text, text::joined_name(text).length);
    return joined.find_first_of(".=?%") != std::string_view::npos;
}

}  // namespace

// Text.
bool opens_with_address(Machine& m, Value* args, std::uint32_t) {
    return opens_with_address(m.heap().text(args[0]));
}

// Text, Result: the text after its leading blanks, its first byte in upper case unless a web or
// mail address or a dotted name begins there; none for a text of blanks.
bool change_first_capital(Machine& m, Value* args, std::uint32_t) {
    Value unblanked[2] = {args[0], 0};
    bCET3::rid_of_blank(m, unblanked, 1);
    const std::string_view rest = m.heap().text_view(unblanked[1]);
    if (rest.empty()) return false;
    if (opens_with_address(m.heap().text(unblanked[1]))) {
        args[1] = unblanked[1];
        return true;
    }
    std::string out(rest);
    out[0] = static_cast<char>(text::upper_byte(static_cast<unsigned char>(out[0])));
    args[1] = m.memory().new_text(out);
    return true;
}

}  // namespace bCET0

namespace global {

// Adverbial, Prefix, AdverbialEnglish, Result: the English of a fronted adverbial after the
// prefix, with a comma after it unless it has no English, is " the more" or " not", ends with
// 只有, 據稱 or 甚至, or ends with a comma item already.
bool app_pre_adv_0(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    const std::string_view english = heap.text_view(args[2]);
    if (!text::first_token(heap.text(args[2]))) {
        args[3] = args[1];
        return true;
    }
    std::string result(heap.text_view(args[1]));
    result += english;
    bool comma = false;
    if (!text::is_one_of(english, {" the more", " not"}) && heap.alternative(args[0]) == synt::adverbial) {
        Value items = heap.argument(args[0], 0);
        comma = true;
        if (heap.alternative(items) == alt_cons) {
            while (heap.alternative(heap.argument(items, 1)) == alt_cons) items = heap.argument(items, 1);
            const Value last = heap.argument(items, 0);
            if (heap.alternative(last) == synt::comma) comma = false;
            if (heap.alternative(last) == synt::adv) {
                const Value adverb = heap.argument(last, 0);
                // 只有, 據稱, 甚至
                if (heap.alternative(adverb) == synt::adverb &&
                    text::is_one_of(heap.text_view(heap.argument(adverb, 0)),
                                    {"\xA5\x75\xA6\xB3", "\xBE\xDA\xBA\xD9", "\xAC\xC6\xA6\xDC"}))
                    comma = false;
            }
        }
    }
    if (comma) result += ',';
    args[3] = m.memory().new_text(result);
    return true;
}

}  // namespace global
}  // namespace talmo::natives
