#include "tools/common/codepage.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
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

}  // namespace

Big5Conversion utf8_to_big5(std::string_view utf8) {
    Big5Conversion result;
    int stopped = 0;
    std::size_t irreversible = 0;
    std::size_t taken = to_big5().convert(utf8, result.bytes, stopped, irreversible);
    if (irreversible != 0) {
        std::size_t bad = first_irreversible(utf8.substr(0, taken));
        result.bad_offset = bad;
        result.bytes = utf8_to_big5(utf8.substr(0, bad)).bytes;
    } else if (stopped != 0) {
        result.bad_offset = taken;
    }
    return result;
}

std::string big5_to_utf8(std::string_view big5) {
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

std::string describe_utf8_character(std::string_view utf8, std::size_t offset) {
    if (offset >= utf8.size()) return "end of text";
    auto lead = static_cast<unsigned char>(utf8[offset]);
    std::size_t length = utf8_sequence_length(lead);
    bool valid = (length > 1 || lead < 0x80) && offset + length <= utf8.size();
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; valid && i < length; ++i) {
        auto next = static_cast<unsigned char>(utf8[offset + i]);
        valid = (next & 0xC0) == 0x80;
        code = (code << 6) | (next & 0x3F);
    }
    char number[32];
    if (!valid) {
        std::snprintf(number, sizeof number, "byte 0x%02X", lead);
        return number;
    }
    std::snprintf(number, sizeof number, " (U+%04X)", static_cast<unsigned>(code));
    return std::string(utf8.substr(offset, length)) + number;
}

}  // namespace talmo::codepage
