// Builders of expected structures, in the printed form of terms: q("書") is "書" in quotes,
// call("noun", {q("書")}) is noun("書"), list({a, b}) is [a,b].
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace talmo::testing {

std::string q(std::string_view text);
std::string call(std::string_view name, std::initializer_list<std::string> args);
std::string list(std::initializer_list<std::string> items);
std::string list(const std::vector<std::string>& items);
// function("Role"), as a phrase carries its role.
std::string fn(std::string_view role);
// A list of one bare noun phrase in the role, as noun phrase lists are handed on.
std::string one_noun_list(std::string_view noun, std::string_view role);
// adv_p(preposition(Open), Object, preposition(Close)): an object framed by two prepositions.
std::string framed_adverbial(std::string_view open, const std::string& object, std::string_view close);

}  // namespace talmo::testing
