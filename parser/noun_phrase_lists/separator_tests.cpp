// The dash and 即 connectives of a list, bracketed groups, and the tests that decide whether a
// phrase just joined to a list may stay there.
#include <utility>

#include "parser/noun_phrase_lists/groups.h"

namespace talmo::parser::bCEP7 {
namespace {

void add_connectives() {
    {
        // Two "-" items are one dash: 北京 - - 上海 gives "--", never "-" and a second dash.
        Rules<insert_conj> rules;
        rules.stand_in(StandIn::answers_first, "parser/recognisers/leading_words.native.cpp");
        auto [Conj, Words, Rest] = rules.arguments();
        rules.rule("two hyphens") = {
            Words == cons(single("-"), cons(single("-"), Rest)),
            commit,
            Conj == "--",
        };
        rules.rule("plus or minus") = {
            Words == cons(single("+/-"), Rest),
            commit,
            Conj == "+/-",
        };
        rules.rule("two full-width hyphens") = {
            Words == cons(single("－"), cons(single("－"), Rest)),
            Conj == "--",
        };
        rules.rule("one hyphen") = {
            Words == cons(single("-"), Rest),
            commit,
            Conj == "-",
        };
        rules.rule("a comma and 即") = {
            Words == cons(single(","), cons(single("即"), Rest)),
            Conj == "i.e.",
        };
    }
    {
        // ( 見 附表 ) ...: the group with both brackets, and the words after it.
        Rules<symbol_process> rules;
        rules.stand_in(StandIn::answers_first, "parser/recognisers/leading_words.native.cpp");
        auto [Words, Group, Rest] = rules.arguments();
        SenlistVar Inside, Closing;
        for (auto [opening, closing] : {std::pair{"(", ")"}, std::pair{"<", ">"}}) {
            rules.rule("a bracketed group") = {
                Words == cons(single(opening), _),
                commit,
                searchkeystr_0(Words, closing, Inside, Closing),
                Closing == cons(_, Rest),
                join_lists<Sen>(Inside, plain_words({closing}, nil), Group),
            };
        }
    }
}

void add_context_tests() {
    {
        Rules<comma_nps0_cond> rules;
        auto [Role, Words] = rules.arguments();
        TextVar P, W;
        SenlistVar After;
        rules.rule("的 in a question") = {
            Words == cons(single("的"), _),
            withmark("?"),
            refuse(),
        };
        rules.rule("a subject list") = {Role == "subject"};
        // 買 書 , 筆 要 ...: a verb after an object list makes the phrase the next clause's.
        rules.rule("an auxiliary or a verb after an object") = {
            Role == "object",
            aux_or_verb_0(Words),
            refuse(),
        };
        rules.rule("a phrase end") = {phrase_end_0(Words), commit};
        rules.rule("a separator") = {comma_or_conj_0(Words, _), commit};
        rules.rule("等") = {Words == cons(single("等"), _), commit};
        rules.rule("a postposition") = {
            preposition0_0("suf", P, Words, After),
            P != "中",
            !aux_or_verb_0(After),
            commit,
        };
        rules.rule("的, 之 or 於 after a clause or preposition object") = {
            in_list(Role, {"cls_object", "Preposition Object"}),
            Words == cons(single(W), _),
            in_list(W, {"的", "之", "於"}),
            commit,
        };
        rules.rule("a verb after a preposition object") = {
            Role == "Preposition Object",
            verb_0(_, Words, _),
            commit,
        };
        rules.rule("otherwise") = {fail};
    }
    {
        // 他 和 我 一樣 高: 和 is "as", not a coordination of the subject.
        Rules<subject_conj_cons> rules;
        auto [Conj, Role, Words] = rules.arguments();
        rules.rule("和, 與 or 同 before a comparison") = {
            in_list(Conj, {"和", "與", "同"}),
            in_list(Role, {"subject", "cls_subject"}),
            check_s(Words),
            refuse(),
        };
        rules.rule("otherwise") = {};
    }
    {
        Rules<check_s> rules;
        auto [Words] = rules.arguments();
        TextVar W, V;
        SenlistVar After;
        rules.rule("一樣 or 同樣") = {
            Words == cons(single(W), _),
            in_list(W, {"一樣", "同樣"}),
            commit,
        };
        rules.rule("相 and a verb") = {
            Words == cons(single("相"), After),
            verb_0(_, After, _),
            commit,
        };
        rules.rule("a verb of the letter W") = {
            verb_0(V, Words, _),
            has_letter("verb", V, 'W'),
            commit,
        };
        rules.rule("otherwise") = {fail};
    }
}

}  // namespace

void define_separator_tests() {
    add_connectives();
    add_context_tests();
}

}  // namespace talmo::parser::bCEP7
