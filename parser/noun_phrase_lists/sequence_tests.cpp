// Tests of what stands after a noun-phrase sequence, and small list helpers.
#include "parser/noun_phrase_lists/groups.h"

namespace talmo::parser::bCEP7 {

// These helpers are consulted by the sequence rules: vp_begin, for one, must hold after a subject
// before several rules of nps_0, nps_c and nps_c2 accept it. They look at the words ahead and
// leave consuming them to the caller.
void define_sequence_tests() {
    {
        // 學生 來 了: the subject ends where a verb phrase begins.
        Rules<vp_begin> rules;
        auto [Words] = rules.arguments();
        TextVar P;
        rules.rule("an auxiliary or a verb") = {aux_or_verb_0(Words), commit};
        rules.rule("an adverb") = {adverb_0(_, Words, _), commit};
        rules.rule("a preposition without the letter e") = {
            preposition_0(P, Words, _),
            !has_letter("preposition", P, 'e'),
            commit,
        };
    }
    {
        // Asks whether a phrase of this role may end before Words. 的 or a preposition counts as an
        // end for some roles, although the sentence goes on.
        Rules<check_phrase_end> rules;
        auto [Role, Words] = rules.arguments();
        TextVar W;
        rules.rule("的 after a clause object") = {
            Role == "cls_object",
            Words == cons(single("的"), _),
        };
        rules.rule("的 after a preposition object") = {
            Role == "Preposition Object",
            Words == cons(single("的"), _),
        };
        // A word may have several entries as a preposition; once lets it count a single time.
        rules.rule("a preposition after a preposition object") = {
            Role == "Preposition Object",
            Words == cons(single(W), _),
            once({is_preposition(W, _)}),
        };
        // 蘋果 等 水果 以及 ...: an object list may not go on with 以及.
        rules.rule("以及 after an object") = {
            Role == "object",
            Words == cons(single("以及"), _),
            refuse(),
        };
        // Both refusals stand above the general test, so an object followed by 以及 never gets as
        // far as phrase_end_0.
        rules.rule("a comma and 以及 after an object") = {
            Role == "object",
            Words == cons(single(","), cons(single("以及"), _)),
            refuse(),
        };
        rules.rule("a phrase end") = {phrase_end_0(Words)};
    }
    {
        // The searches are not tied to the first word: a 的 or 等 further on also makes the test
        // fail.
        Rules<nps_rest_cons> rules;
        auto [Words] = rules.arguments();
        rules.rule("neither 的 nor 等 follows") = {
            !searchkey1_0(Words, "的", _, _),
            !searchkey1_0(Words, "等", _, _),
        };
    }
    {
        // "學習" 很 重要: a quoted verb phrase as subject has no head noun.
        Rules<get_noun> rules;
        // Gives "non-active" for a lone verb phrase, the noun for a lone noun phrase and "" for
        // the rest, including every role but subject. The commits stand before Head is compared,
        // so a caller that asks for a different head gets a failure and not the "" of the last
        // rule.
        auto [Head, Role, Items] = rules.arguments();
        TextVar N;
        rules.rule("a verb phrase with an object") = {
            Role == "subject",
            Items == cons(phrase(vp1(_, _, _, _), _), nil),
            commit,
            Head == "non-active",
        };
        rules.rule("a verb phrase") = {
            Role == "subject",
            Items == cons(phrase(vp0(_, _, _), _), nil),
            commit,
            Head == "non-active",
        };
        rules.rule("one noun phrase") = {
            Role == "subject",
            Items == cons(np2s(cons(phrase(noun_phrase(_, noun(N)), _), nil), _), nil),
            commit,
            Head == N,
        };
        rules.rule("no head") = {Head == ""};
    }
    {
        Rules<rid_of_deng0> rules;
        auto [Words, Rest] = rules.arguments();
        // There is no commit, so for 等 水果 the caller is offered 水果 first and, if that leads
        // nowhere, 等 水果 whole.
        rules.rule("drop 等") = {Words == cons(single("等"), Rest)};
        rules.rule("keep the words") = {Rest == Words};
    }
    {
        Rules<surname_cons> rules;
        rules.stand_in(StandIn::replaces, "parser/noun_phrase_lists/dates_and_quantities.native.cpp");
        auto [Words] = rules.arguments();
        TextVar W;
        rules.rule("a surname first") = {
            Words == cons(single(W), _),
            has_letter("void", W, 'N'),
            refuse(),
        };
        rules.rule("otherwise") = {};
    }
}

}  // namespace talmo::parser::bCEP7
