#include "tools/common/codepage.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace talmo::codepage {

namespace {

constexpr std::string_view replacement_character = "\xEF\xBF\xBD";

// One open conversion of iconv, closed with the object.
class IconvHandle {
public:
    IconvHandle(const char* to, const char* from) : handle_(iconv_open(to, from)) {
        if (handle_ == invalid())
            throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    }
    ~IconvHandle() { iconv_close(handle_); }
    IconvHandle(const IconvHandle&) = delete;
    IconvHandle& operator=(const IconvHandle&) = delete;

    // Converts as much as it can. Returns the bytes of input it took; `stopped` tells why it
    // stopped early: EILSEQ or EINVAL, or 0 when it took everything. `irreversible` counts
    // characters that it had to change.
    std::size_t convert(std::string_view input, std::string& out, int& stopped, std::size_t& irreversible) {
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        char* in = const_cast<char*>(input.data());
        std::size_t in_left = input.size();
        stopped = 0;
        irreversible = 0;
        std::string buffer(input.size() * 2 + 16, '\0');
        while (true) {
            char* out_start = buffer.data();
            char* out_at = out_start;
            std::size_t out_left = buffer.size();
            std::size_t result = iconv(handle_, &in, &in_left, &out_at, &out_left);
            out.append(out_start, static_cast<std::size_t>(out_at - out_start));
            if (result != static_cast<std::size_t>(-1)) {
                irreversible += result;
                break;
            }
            if (errno != E2BIG) {
                stopped = errno;
                break;
            }
        }
        return input.size() - in_left;
    }

    // The bytes that one character converts to, written to `out` (room for four); 0 where iconv
    // refuses it, takes less than all of it, or changes it. A refusal starts the conversion
    // afresh for the next text.
    std::size_t convert_one(std::string_view input, char* out) {
        char* in = const_cast<char*>(input.data());
        std::size_t in_left = input.size(), out_left = 4;
        char* out_at = out;
        const std::size_t result = iconv(handle_, &in, &in_left, &out_at, &out_left);
        if (result == 0 && in_left == 0) return static_cast<std::size_t>(out_at - out);
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        return 0;
    }

private:
    static iconv_t invalid() { return reinterpret_cast<iconv_t>(-1); }
    iconv_t handle_;
};

IconvHandle& to_big5() {
    thread_local IconvHandle handle("CP950", "UTF-8");
    return handle;
}

IconvHandle& from_big5() {
    thread_local IconvHandle handle("UTF-8", "CP950");
    return handle;
}

// Bytes in the UTF-8 sequence that begins with b, judged by that byte alone.
std::size_t utf8_sequence_length(unsigned char b) {
    if (b < 0x80) return 1;
    if ((b & 0xE0) == 0xC0) return 2;
    if ((b & 0xF0) == 0xE0) return 3;
    if ((b & 0xF8) == 0xF0) return 4;
    return 1;
}

bool is_big5_lead(unsigned char b) { return b >= 0x81 && b <= 0xFE; }
bool is_big5_trail(unsigned char b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0xA1 && b <= 0xFE); }

// Finds the character that iconv changed instead of converting: converted alone, it too is
// changed or refused.
std::size_t first_irreversible(std::string_view utf8) {
    for (std::size_t at = 0; at < utf8.size();) {
        std::size_t length =
            std::min(utf8_sequence_length(static_cast<unsigned char>(utf8[at])), utf8.size() - at);
        std::string ignored;
        int stopped = 0;
        std::size_t irreversible = 0;
        to_big5().convert(utf8.substr(at, length), ignored, stopped, irreversible);
        if (stopped != 0 || irreversible != 0) return at;
        at += length;
    }
    return 0;
}

// The whole conversion by iconv, which the conversions below hand a text over to where a
// character is not yet known to convert cleanly.
Big5Conversion utf8_to_big5_by_iconv(std::string_view utf8) {
    Big5Conversion result;
    int stopped = 0;
    std::size_t irreversible = 0;
    std::size_t taken = to_big5().convert(utf8, result.bytes, stopped, irreversible);
    if (irreversible != 0) {
        std::size_t bad = first_irreversible(utf8.substr(0, taken));
        result.bad_offset = bad;
        result.bytes = utf8_to_big5_by_iconv(utf8.substr(0, bad)).bytes;
    } else if (stopped != 0) {
        result.bad_offset = taken;
    }
    return result;
}

std::string big5_to_utf8_by_iconv(std::string_view big5) {
    std::string out;
    while (!big5.empty()) {
        int stopped = 0;
        std::size_t irreversible = 0;
        big5.remove_prefix(from_big5().convert(big5, out, stopped, irreversible));
        if (stopped == 0) break;
        out.append(replacement_character);
        // A lead byte with a trail byte after it is one unknown character; anything else is one
        // bad byte, and what follows it is read afresh.
        bool pair = big5.size() >= 2 && is_big5_lead(static_cast<unsigned char>(big5[0])) &&
                    is_big5_trail(static_cast<unsigned char>(big5[1]));
        big5.remove_prefix(pair ? 2 : 1);
    }
    return out;
}

// Code page 950 keeps no state from one character to the next, so a text converts as its
// characters do one by one. Each character is converted by iconv the first time it comes and
// kept, by code point or by its BIG5 bytes, for the thread's life: a host converts every line
// it sends and every answer it gets, most of them of a few thousand characters, and ASCII,
// which both forms write alike, is copied a run at a time.

// Kept in blocks of 256, each made when a character of it first comes: a text uses few of them.
template <typename Entry, std::size_t blocks>
class KeptCharacters {
public:
    Entry& operator[](std::size_t place) {
        std::unique_ptr<Entry[]>& block = blocks_[place >> 8];
        if (!block) block = std::make_unique<Entry[]>(256);
        return block[place & 0xFF];
    }

private:
    std::array<std::unique_ptr<Entry[]>, blocks> blocks_;
};

// By code point below U+10000: 0 while not yet converted, `refused` where iconv refuses or
// changes the character, else its bytes: 0x01XX for the one byte XX, the pair itself otherwise
// (a lead byte is 0x81 or more).
constexpr std::uint16_t refused = 0xFFFF;

// What code page 950 converts and the system's tables lack: its best-fit forms (£ as ￡, • as ‧,
// é as e, compatibility ideographs as the unified ones), in the form of the entries above.
struct BestFit {
    char32_t code;
    std::uint16_t big5;
};

constexpr BestFit best_fit[] = {
#include "tools/common/best_fit_950.inc"
};

static_assert(std::ranges::is_sorted(best_fit, {}, &BestFit::code));

std::uint16_t best_fit_of(char32_t code) {
    const auto found = std::ranges::lower_bound(best_fit, code, {}, &BestFit::code);
    return found != std::end(best_fit) && found->code == code ? found->big5 : refused;
}

// By the BIG5 bytes, a pair at (lead - 0x80) * 256 + trail: 0 while not yet converted, `unclean`
// where iconv does not give one character for them, else the UTF-8 bytes, the first lowest,
// with their count in the top byte.
constexpr std::uint32_t unclean = 0xFFFFFFFFu;

struct KeptConversions {
    KeptConversions() {
        std::string ascii(0x80, '\0');
        for (std::size_t i = 0; i < ascii.size(); ++i) ascii[i] = static_cast<char>(i);
        const Big5Conversion big5 = utf8_to_big5_by_iconv(ascii);
        ascii_to_big5 = big5.ok() && big5.bytes == ascii;
        std::string utf8;
        int stopped = 0;
        std::size_t irreversible = 0;
        from_big5().convert(ascii, utf8, stopped, irreversible);
        ascii_to_utf8 = stopped == 0 && irreversible == 0 && utf8 == ascii;
    }

    std::uint16_t big5_of(char32_t code, std::string_view utf8) {
        std::uint16_t& entry = big5[code];
        if (entry == 0) entry = converted_to_big5(code, utf8);
        return entry;
    }

    std::uint32_t utf8_of(unsigned char lead, unsigned char trail, std::string_view pair) {
        std::uint32_t& entry = utf8[std::size_t{lead - 0x80u} << 8 | trail];
        if (entry == 0) entry = converted_to_utf8(pair);
        return entry;
    }

    bool ascii_to_big5 = false, ascii_to_utf8 = false;
    KeptCharacters<std::uint16_t, 0x100> big5;
    KeptCharacters<std::uint32_t, 0x7F> utf8;

private:
    static std::uint16_t converted_to_big5(char32_t code, std::string_view utf8) {
        char bytes[4];
        const std::size_t length = to_big5().convert_one(utf8, bytes);
        const auto byte = [&](std::size_t i) {
            return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[i]));
        };
        if (length == 1) return static_cast<std::uint16_t>(0x0100 | byte(0));
        if (length != 2 || byte(0) < 0x81 || byte(0) == 0xFF) return best_fit_of(code);
        return static_cast<std::uint16_t>(byte(0) << 8 | byte(1));
    }

    static std::uint32_t converted_to_utf8(std::string_view pair) {
        char bytes[4];
        const std::size_t length = from_big5().convert_one(pair, bytes);
        if (length == 0 || length > 3) return unclean;
        std::uint32_t entry = static_cast<std::uint32_t>(length) << 24;
        for (std::size_t i = 0; i < length; ++i)
            entry |= std::uint32_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
        return entry;
    }
};

KeptConversions& kept() {
    thread_local KeptConversions conversions;
    return conversions;
}

// Where the run of ASCII bytes from `at` ends.
std::size_t ascii_end(std::string_view text, std::size_t at) {
    while (at < text.size() && static_cast<unsigned char>(text[at]) < 0x80) ++at;
    return at;
}

// The code point of the well-formed UTF-8 character of two or three bytes at `at`, with its
// length; 0 for the length where it is anything else (cut off, too long a form, a surrogate,
// four bytes), which is left to iconv.
struct Utf8Character {
    char32_t code = 0;
    std::size_t length = 0;
};

Utf8Character utf8_character(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    const std::size_t left = text.size() - at;
    const auto trail = [&](std::size_t i) { return (byte(i) & 0xC0) == 0x80; };
    if ((lead & 0xE0) == 0xC0) {
        if (left < 2 || !trail(1)) return {};
        const char32_t code = (lead & 0x1Fu) << 6 | (byte(1) & 0x3Fu);
        return code >= 0x80 ? Utf8Character{code, 2} : Utf8Character{};
    }
    if ((lead & 0xF0) == 0xE0) {
        if (left < 3 || !trail(1) || !trail(2)) return {};
        const char32_t code = (lead & 0x0Fu) << 12 | (byte(1) & 0x3Fu) << 6 | (byte(2) & 0x3Fu);
        return code >= 0x800 && (code < 0xD800 || code > 0xDFFF) ? Utf8Character{code, 3} : Utf8Character{};
    }
    return {};
}

// Any well-formed character, as utf8_character gives those of two or three bytes.
Utf8Character well_formed_character(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return {lead, 1};
    if ((lead & 0xF8) != 0xF0) return utf8_character(text, at);
    if (text.size() - at < 4) return {};
    char32_t code = lead & 0x07u;
    for (std::size_t i = 1; i < 4; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return {};
        code = code << 6 | (byte(i) & 0x3Fu);
    }
    return code >= 0x10000 && code <= 0x10FFFF ? Utf8Character{code, 4} : Utf8Character{};
}

}  // namespace

Big5Conversion utf8_to_big5(std::string_view utf8) {
    KeptConversions& conversions = kept();
    Big5Conversion result;
    // No character takes more bytes in BIG5 than in UTF-8.
    result.bytes.resize(utf8.size());
    char* const start = result.bytes.data();
    char* out = start;
    for (std::size_t at = 0; at < utf8.size();) {
        if (conversions.ascii_to_big5 && static_cast<unsigned char>(utf8[at]) < 0x80) {
            const std::size_t end = ascii_end(utf8, at);
            out = std::copy(utf8.data() + at, utf8.data() + end, out);
            at = end;
            continue;
        }
        const Utf8Character c = utf8_character(utf8, at);
        if (c.length == 0) {
            // Anything but a character of two or three bytes is iconv's to judge, alone.
            const std::size_t length =
                std::min(utf8_sequence_length(static_cast<unsigned char>(utf8[at])), utf8.size() - at);
            const Big5Conversion one = utf8_to_big5_by_iconv(utf8.substr(at, length));
            if (!one.ok() || one.bytes.size() > length) {
                result.bytes.resize(static_cast<std::size_t>(out - start));
                result.bad_offset = at;
                return result;
            }
            out = std::copy(one.bytes.begin(), one.bytes.end(), out);
            at += length;
            continue;
        }
        const std::uint16_t big5 = conversions.big5_of(c.code, utf8.substr(at, c.length));
        if (big5 == refused) {
            result.bytes.resize(static_cast<std::size_t>(out - start));
            result.bad_offset = at;
            return result;
        }
        if (big5 < 0x0200) {
            *out++ = static_cast<char>(big5 & 0xFF);
        } else {
            *out++ = static_cast<char>(big5 >> 8);
            *out++ = static_cast<char>(big5 & 0xFF);
        }
        at += c.length;
    }
    result.bytes.resize(static_cast<std::size_t>(out - start));
    return result;
}

std::string big5_to_utf8(std::string_view big5) {
    KeptConversions& conversions = kept();
    // A character of BIG5 takes at most half as many bytes again in UTF-8.
    std::string out(big5.size() + big5.size() / 2 + 1, '\0');
    char* const start = out.data();
    char* at_out = start;
    for (std::size_t at = 0; at < big5.size();) {
        const auto lead = static_cast<unsigned char>(big5[at]);
        if (conversions.ascii_to_utf8 && lead < 0x80) {
            const std::size_t end = ascii_end(big5, at);
            at_out = std::copy(big5.data() + at, big5.data() + end, at_out);
            at = end;
            continue;
        }
        const bool pair = lead >= 0x81 && lead <= 0xFE && at + 1 < big5.size();
        const std::uint32_t utf8 =
            pair ? conversions.utf8_of(lead, static_cast<unsigned char>(big5[at + 1]), big5.substr(at, 2))
                 : unclean;
        if (utf8 == unclean) {
            out.resize(static_cast<std::size_t>(at_out - start));
            return out + big5_to_utf8_by_iconv(big5.substr(at));
        }
        const std::uint32_t count = utf8 >> 24;
        for (std::uint32_t i = 0; i < count; ++i) *at_out++ = static_cast<char>(utf8 >> (8 * i) & 0xFF);
        at += 2;
    }
    out.resize(static_cast<std::size_t>(at_out - start));
    return out;
}

Utf8Piece utf8_piece(std::string_view utf8, std::size_t offset) {
    if (offset >= utf8.size()) return {};
    const Utf8Character c = well_formed_character(utf8, offset);
    if (c.length != 0) return {c.length, c.code};
    std::size_t length = 1;
    while (offset + length < utf8.size() && well_formed_character(utf8, offset + length).length == 0)
        ++length;
    return {length, std::nullopt};
}

std::string describe_utf8_character(std::string_view utf8, std::size_t offset) {
    if (offset >= utf8.size()) return "end of text";
    const Utf8Piece piece = utf8_piece(utf8, offset);
    char number[16];
    if (!piece.code) {
        std::string bytes = piece.length == 1 ? "byte" : "bytes";
        for (std::size_t i = 0; i < piece.length; ++i) {
            std::snprintf(number, sizeof number, " 0x%02X", static_cast<unsigned char>(utf8[offset + i]));
            bytes += number;
        }
        return bytes;
    }
    std::snprintf(number, sizeof number, "U+%04X", static_cast<unsigned>(*piece.code));
    // A control character would act on the terminal that shows the message.
    const bool control = *piece.code < 0x20 || (*piece.code >= 0x7F && *piece.code < 0xA0);
    return control ? std::string(number)
                   : std::string(utf8.substr(offset, piece.length)) + " (" + number + ")";
}

std::string why_unconverted(std::string_view utf8, std::size_t offset) {
    const Utf8Piece piece = utf8_piece(utf8, offset);
    const std::string what = describe_utf8_character(utf8, offset);
    if (piece.code) return what + " has no BIG5 form";
    return what + (piece.length == 1 ? " is not UTF-8" : " are not UTF-8");
}

}  // namespace talmo::codepage
