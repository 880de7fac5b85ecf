/*
 * Writes expected terms as plain strings: small builders quote a text, join arguments and bracket
 * items, and the later ones nest these into whole phrases. The results are compared as text, so a
 * comma or bracket out of place fails a comparison.
 */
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
// The explicit vector selects the overload above; passing the items on unchanged would call this
// function again.
std::string list(std::initializer_list<std::string> items) { return list(std::vector<std::string>(items)); }

std::string fn(std::string_view role) { return call("function", {q(role)}); }

// The role stands twice, on the phrase and on the list:
// np2s([phrase(...,function("object"))],function("object")).
std::string one_noun_list(std::string_view noun, std::string_view role) {
    std::string phrase =
        call("noun_phrase", {call("adjs", {"[]", call("modify", {q(noun)})}), call("noun", {q(noun)})});
    return call("np2s", {list({call("phrase", {phrase, fn(role)})}), fn(role)});
}

std::string framed_adverbial(std::string_view open, const std::string& object, std::string_view close) {
    return call("adv_p", {call("preposition", {q(open)}), object, call("preposition", {q(close)})});
}

}  // namespace talmo::testing
