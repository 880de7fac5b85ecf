// The leading word of an English text whose words are separated by blanks; a BIG5 word, which
// the token primitive splits into single bytes, comes out whole.
#include "generation/adverbials/adverbials.h"

namespace talmo::generation::bCET1 {

void define_leading_word() {
    Rules<frontCtoken_0> rules;
    auto [Text, Word, Rest] = rules.arguments();
    TextVar T, R, W;
    rules.rule("token before a blank") = {
        first_token(Text, T, R),
        first_byte(R, ' ', _),
        commit,
        Word == T,
        Rest == R,
    };
    rules.rule("last token") = {
        first_token(Text, T, R),
        !first_token(R, _, _),
        commit,
        Word == T,
        Rest == R,
    };
    rules.rule("token joined to the next") = {
        first_token(Text, T, R),
        frontCtoken_0(R, W, Rest),
        text_join(T, W, Word),
    };
}

}  // namespace talmo::generation::bCET1
