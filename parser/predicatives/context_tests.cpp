// Tests on the words around a prepositional phrase that refuse readings of a preposition as
// something else: 因為 天氣 冷 opens a cause sentence, 過 河 就 到 了 crosses a river.
#include "parser/predicatives/predicatives.h"

namespace talmo::parser::bCEP7 {
namespace {

void add_because(Rules<because_constraint> rules) {
    auto [Prep, Words] = rules.arguments();
    SenlistVar R1, R2, R3, R4;

    rules.rule("因為 a noun and a verb") = {
        in_list(Prep, {"因", "因為"}),
        noun_0(_, Words, R1),
        aux_or_verb_0(R1),
        refuse(),
    };
    // 為 學習 者 "for those who study" is no framed phrase.
    rules.rule("為 ... verb 者") = {
        Prep == "為",
        np_0(_, "subject", _, Words, R1),
        null_or_adverb_0(_, R1, R2),
        get_auxiliary_0(_, R2, R3),
        verb_0(_, R3, R4),
        R4 == cons(single("者"), _),
        refuse(),
    };
    rules.rule("otherwise") = {};
}

void add_prep_conj(Rules<prep_conj_constraint> rules) {
    auto [Prep, Words] = rules.arguments();
    SenlistVar R1, R2;

    rules.rule("因 ... 有") = {
        in_list(Prep, {"因", "因為"}),
        get_auxiliary_0(_, Words, R1),
        null_or_adverb_0(_, R1, R2),
        verb_0("有", R2, _),
        refuse(),
    };
    rules.rule("尤其是 a verb") = {in_list(Prep, {"尤其是", "特別是"}), verb_0(_, Words, _), refuse()};
    rules.rule("otherwise") = {};
}

void add_guo(Rules<guo_constraint_0> rules) {
    auto [Prep, Closing, Object, Rest] = rules.arguments();
    TextVar W;
    SenlistVar After, R1;

    // 經過 北京 就 到 了: 經過 is the verb of passing through.
    rules.rule("經過 a place 就 到") = {
        Closing == "",
        Rest == cons(single("就"), cons(single(W), After)),
        in_list(Prep, {"過", "經過"}),
        has_noun_letter(Object, 'm'),
        in_list(W, {"是", "到"}),
        rid_of_liao_0(After, R1),
        phrase_end_0(R1),
        refuse(),
    };
    rules.rule("otherwise") = {};
}

void add_de(Rules<de_constraint> rules) {
    auto [Closing, Rest] = rules.arguments();
    TextVar W;

    rules.rule("的 or 之 follows") = {Rest == cons(single(W), _), in_list(W, {"的", "之"}), refuse()};
    rules.rule("an adjective and 的 follow") = {
        in_list(Closing, {"上", "中", "內"}),
        Rest == cons(single(W), cons(single("的"), _)),
        once({is_adjective(W, _)}),
        refuse(),
    };
    rules.rule("otherwise") = {};
}

void add_former(Rules<former_cons_0> rules) {
    auto [Word, Rest] = rules.arguments();
    TextVar H;

    // 前 總統 "the former president": 前 qualifies the next noun.
    rules.rule("前 before a noun") = {
        Word == "前",
        np_0(_, "object", H, Rest, _),
        has_noun_letter(H, 'l'),
        refuse(),
    };
    rules.rule("otherwise") = {};
}

void add_as(Rules<as_constraint> rules) {
    auto [Words] = rules.arguments();
    TextVar Next;
    SenlistVar R1;

    rules.rule("object and a 所 word") = {
        np_0(_, "object", _, Words, R1),
        handle_word_0(Next, R1, _),
        first_bytes(2, Next, "所", _),
        refuse(),
    };
    rules.rule("otherwise") = {};
}

}  // namespace

void define_context_tests() {
    add_because(Rules<because_constraint>{});
    add_prep_conj(Rules<prep_conj_constraint>{});
    add_guo(Rules<guo_constraint_0>{});
    add_de(Rules<de_constraint>{});
    add_former(Rules<former_cons_0>{});
    add_as(Rules<as_constraint>{});
}

}  // namespace talmo::parser::bCEP7
