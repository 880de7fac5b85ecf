#include "tests/support/printed_terms.h"

namespace talmo::testing {

std::string q(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string call(std::string_view name, std::initializer_list<std::string> args) {
    std::string out = std::string(name) + "(";
    bool first = true;
    for (const std::string& arg : args) {
        if (!first) out += ",";
        out += arg;
        first = false;
    }
    return out + ")";
}

std::string list(const std::vector<std::string>& items) {
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i) out += (i > 0 ? "," : "") + items[i];
    return out + "]";
}
std::string list(std::initializer_list<std::string> items) { return list(std::vector<std::string>(items)); }

std::string fn(std::string_view role) { return call("function", {q(role)}); }

}  // namespace talmo::testing
