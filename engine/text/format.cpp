#include "engine/text/format.h"

#include "engine/machine/error.h"

namespace talmo::text {

namespace {

// Walks a format: copies its literal bytes and stops at each placeholder.
class FormatReader {
public:
    explicit FormatReader(std::string_view format) : format_(format) {}

    // Copies bytes up to the next placeholder or the end; true when it stands at a placeholder.
    bool copy_to_placeholder(std::string& out) {
        while (at_ < format_.size()) {
            if (format_[at_] != '%') {
                out += format_[at_++];
            } else if (at_ + 1 < format_.size() && format_[at_ + 1] == '%') {
                out += '%';
                at_ += 2;
            } else {
                return true;
            }
        }
        return false;
    }

    // Steps over the placeholder it stands at: "%s" or a plain "%".
    void skip_placeholder() { at_ += at_ + 1 < format_.size() && format_[at_ + 1] == 's' ? 2 : 1; }

private:
    std::string_view format_;
    std::size_t at_ = 0;
};

void append_value(std::string& out, const FormatValue& value) {
    if (const auto* text = std::get_if<std::string_view>(&value)) {
        out.append(*text);
    } else {
        out += std::to_string(std::get<std::int32_t>(value));
    }
}

}  // namespace

std::string format_text(std::string_view format, std::span<const FormatValue> values) {
    std::string out;
    FormatReader reader(format);
    bool at_placeholder = reader.copy_to_placeholder(out);
    for (const FormatValue& value : values) {
        if (!at_placeholder) raise_error(error::format_values);
        reader.skip_placeholder();
        append_value(out, value);
        at_placeholder = reader.copy_to_placeholder(out);
    }
    return out;
}

std::string format_text(std::string_view format, std::initializer_list<FormatValue> values) {
    return format_text(format, std::span<const FormatValue>(values.begin(), values.size()));
}

}  // namespace talmo::text
