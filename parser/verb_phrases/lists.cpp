// Two list operations of the verb-phrase module that English word forms use too.
#include "parser/verb_phrases/lists.h"

namespace talmo::parser::bCEP5 {

void define_list_operations() {
    {
        // The irregular pasts: ["go", "went"] in a table of word pairs.
        Rules<member_list> rules;
        auto [Key, Value, Table] = rules.arguments();
        rules.rule("the first pair with the key") = {table_value(Key, Table, Value)};
    }
    {
        Rules<search_char> rules;
        auto [Text, Byte] = rules.arguments();
        TextVar Rest;
        rules.rule("the first byte") = {first_byte(Text, Byte, _)};
        rules.rule("a later byte") = {first_byte(Text, _, Rest), search_char(Rest, Byte)};
    }
}

}  // namespace talmo::parser::bCEP5
