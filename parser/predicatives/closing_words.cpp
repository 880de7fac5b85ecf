// The word that closes an attribute before its head noun (桌子 上 的 書 "the book on the
// table"), and the test for a bracket that is never closed.
#include "parser/attributes/adjectives.h"
#include "parser/predicatives/predicatives.h"

namespace talmo::parser::bCEP7 {
namespace {

void add_attribute_closing(Rules<take_prep_0> rules) {
    auto [Word, Words, Rest] = rules.arguments();
    TextVar W, V, A;
    SenlistVar R1, T, R2;

    rules.rule("postposition with the attributive letter") = {
        preposition_0(Word, Words, R1),
        has_letter("preposition", Word, 'd'),
        check_prep_de(R1),
        get_de_0(R1, Rest),
        commit,
    };
    rules.rule("particle") = {
        Words == cons(single(W), Rest),
        in_list(W, {"的", "之"}),
        Word == W,
        commit,
    };
    // 被 打 的 人: the caller reads the passive phrase itself.
    rules.rule("passive attribute") = {
        Words == cons(single("被"), T),
        verb_0(V, T, R2),
        once({vt(V)}),
        R2 == cons(single("的"), _),
        Word == "的",
        Rest == Words,
        commit,
    };
    rules.rule("localiser") = {
        preposition_0(Word, Words, R1),
        in_list(Word, {"內", "里", "上", "中"}),
        suf_p_v_cons(R1),
        get_de_0(R1, Rest),
        commit,
    };
    // 各個 方面 "every aspect": the particle is implied.
    rules.rule("implied particle before 方面") = {
        Words == cons(single(A), cons(single("方面"), _)),
        once({is_adjective(A, _)}),
        text_join(_, "個", A),
        Word == "的",
        Rest == Words,
        commit,
    };
}

void add_open_bracket(Rules<split_quot> rules) {
    auto [Words] = rules.arguments();
    SenlistVar After;

    rules.rule("bracket never closed") = {
        searchkeystr_0(Words, "(", _, After),
        commit,
        !searchkeystr_0(After, ")", _, _),
    };
}

}  // namespace

void define_closing_words() {
    add_attribute_closing(Rules<take_prep_0>{});
    add_open_bracket(Rules<split_quot>{});
}

}  // namespace talmo::parser::bCEP7
