#include "engine/text/format.h"

#include <cstring>

#include "engine/machine/error.h"

namespace talmo::text {

namespace {

// Walks a format, giving its literal bytes a run at a time and each value in its placeholder's
// place to `append`. Formats are a few bytes: they are read byte by byte.
template <class Value, class Append, class AppendValue>
void walk_format(std::string_view format, std::span<const Value> values, Append append,
                 AppendValue append_value) {
    const char* at = format.data();
    const char* const end = at + format.size();
    // Gives the bytes up to the next placeholder or the end; true when it stands at a placeholder.
    auto copy_to_placeholder = [&] {
        const char* run = at;
        while (at < end) {
            if (*at != '%') {
                ++at;
            } else if (at + 1 < end && at[1] == '%') {
                append(std::string_view(run, static_cast<std::size_t>(at + 1 - run)));  // one "%"
                at += 2;
                run = at;
            } else {
                break;
            }
        }
        if (at > run) append(std::string_view(run, static_cast<std::size_t>(at - run)));
        return at < end;
    };
    bool at_placeholder = copy_to_placeholder();
    for (const Value& value : values) {
        if (!at_placeholder) raise_error(error::format_values);
        // "%s" or a plain "%".
        at += at + 1 < end && at[1] == 's' ? 2 : 1;
        append_value(value);
        at_placeholder = copy_to_placeholder();
    }
}

}  // namespace

std::string format_text(std::string_view format, std::span<const FormatValue> values) {
    std::string out;
    auto append = [&](std::string_view bytes) { out.append(bytes); };
    walk_format(format, values, append, [&](const FormatValue& value) {
        if (const auto* text = std::get_if<std::string_view>(&value)) {
            out.append(*text);
        } else {
            out += std::to_string(std::get<std::int32_t>(value));
        }
    });
    return out;
}

std::string format_text(std::string_view format, std::initializer_list<FormatValue> values) {
    return format_text(format, std::span<const FormatValue>(values.begin(), values.size()));
}

std::size_t format_length(std::string_view format, std::span<const std::string_view> values) {
    std::size_t length = 0;
    auto count = [&](std::string_view bytes) { length += bytes.size(); };
    walk_format(format, values, count, count);
    return length;
}

void format_into(char* out, std::string_view format, std::span<const std::string_view> values) {
    auto write = [&](std::string_view bytes) {
        std::memcpy(out, bytes.data(), bytes.size());
        out += bytes.size();
    };
    walk_format(format, values, write, write);
}

}  // namespace talmo::text
