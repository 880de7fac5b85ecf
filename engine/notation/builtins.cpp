/*
 * Turns a format and its text values into one call step of a native relation. A relation's
 * argument count is part of its type, so each number of values from 0 to 17 has a relation of its
 * own. format_text checks the number, picks the relation by it and passes the handles in the
 * relation's argument order: output, format, values.
 */
#include "engine/notation/builtins.h"

#include <stdexcept>
#include <vector>

namespace talmo::notation {
namespace {

// The index is ignored; it only gives FormatOf a pack to expand, so indexes 0 and 1 yield two
// In<Text> after the format.
template <std::size_t>
using TextValue = In<Text>;

template <std::size_t... I>
using FormatOf = Native<Out<Text>, In<Text>, TextValue<I>...>;

template <std::size_t... I>
constexpr FormatOf<I...> format_native(const char* name, std::index_sequence<I...>) {
    return FormatOf<I...>(name);
}

// One relation per number of values, each found as talmo::natives::global::format_text_N.
const char* const format_names[] = {"format_text_0",
                                    "format_text_1",
                                    "format_text_2",
                                    "format_text_3",
                                    "format_text_4",
                                    "format_text_5",
                                    "format_text_6",
                                    "format_text_7",
                                    "format_text_8",
                                    "format_text_9",
                                    "format_text_10",
                                    "format_text_11",
                                    "format_text_12",
                                    "format_text_13",
                                    "format_text_14",
                                    "format_text_15",
                                    "format_text_16",
                                    "format_text_17"};

// Each N keeps one static object for the whole run, since Description::relation_id tells relations
// apart by the address of their declaration.
template <std::size_t N>
std::uint32_t format_relation() {
    static const auto relation = format_native(format_names[N], std::make_index_sequence<N>{});
    return relation.id();
}

template <std::size_t... N>
std::uint32_t format_relation_for(std::size_t count, std::index_sequence<N...>) {
    // N must be known at compile time and count is not, so all eighteen ids are fetched and one is
    // picked.
    std::uint32_t ids[] = {format_relation<N>()...};
    return ids[count];
}

}  // namespace

Step format_text(const Term<Text>& out, const Term<Text>& format, std::initializer_list<Term<Text>> values) {
    // Keeps ids[count] in range: seventeen values reach the last entry, ids[17].
    if (values.size() > 17) throw std::logic_error("format_text takes at most seventeen values");
    std::vector<std::uint32_t> terms{out.handle(), format.handle()};
    for (const auto& value : values) terms.push_back(value.handle());
    std::uint32_t relation = format_relation_for(values.size(), std::make_index_sequence<18>{});
    return detail::make_step(StepKind::call, relation, terms.data(), terms.size());
}

}  // namespace talmo::notation
