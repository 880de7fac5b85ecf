// Two small relations of the verb-phrase grammar: the veto on what may follow the verb of a
// clause, and the connective that opens an infinitive after a predicative (很 高興 能 來, 以便 ...).
#include "parser/complements/complements.h"

namespace talmo::parser::bCEP0 {

void define_clause_vetoes() {
    Rules<cls_constraint0_0> rules;
    auto [Verb, Role, Words] = rules.arguments();
    TextVar W;
    SenlistVar R, T, After;

    rules.rule("verbs that are no clause predicate") = {
        Role == "cls_predicator",
        member_0(Verb,
                 {"繼續",
                  "盡最大努力",
                  "到",
                  "所深惡痛絕",
                  "深惡痛絕",
                  "壞",
                  "作為",
                  "希望",
                  "過去",
                  "有",
                  "具有"}),
        refuse(),
    };
    rules.rule("不夠 adjective") = {
        Verb == "不夠",
        adjective_0(_, Words, R),
        phrase_end_0(R),
        refuse(),
    };
    rules.rule("a coordinating conjunction follows") = {
        Words == cons(single(W), _),
        member_0(W, {"和", "或", "或者"}),
        refuse(),
    };
    // 建立 的 關係: these verbs stand in a clause only before 的 or 之.
    rules.rule("建立 before 的") = {
        !phrase_end_0(Words),
        member_0(Verb, {"建立", "達成", "盼望"}),
        commit,
        Words == cons(single(W), _),
        member_0(W, {"的", "之"}),
    };
    rules.rule("a dangling 的") = {
        Words == cons(single("的"), T),
        T != nil,
        Role != "cls_predicator",
        refuse(),
    };
    rules.rule("是 before more words") = {
        Verb == "是",
        !phrase_end_0(Words),
        refuse(),
    };
    rules.rule("以 ... 為 noun after a main predicate") = {
        Role == "predicator",
        begins(Words, {"以"}, T),
        is_verb("為", _),
        searchkeystr1_0(T, "為", _, After),
        noun_0(_, After, R),
        phrase_end_0(R),
        refuse(),
    };
    rules.rule("otherwise") = {};
}

void define_infinitive_connectives() {
    Rules<inf_conj_0> rules;
    auto [Conj, Words, Rest] = rules.arguments();
    TextVar W, V, P;
    SenlistVar T, R1;

    rules.rule("想") = {
        handle_word_0(W, Words, Rest),
        W == "想",
        commit,
        Conj == "",
    };
    // 站 起 來 ...: the 起 goes, the verb stays.
    rules.rule("verb 起") = {
        Words == plain_words({V, "起"}, T),
        is_verb(V, _),
        commit,
        Conj == "",
        Rest == cons(single(V), T),
    };
    // 為 大家 服務: the 為 phrase belongs to the infinitive's verb phrase.
    rules.rule("為 noun phrase") = {
        preposition_0(P, Words, R1),
        P == "為",
        np_0(_, "Preposition Object", _, R1, _),
        commit,
        Conj == "",
        Rest == Words,
    };
    rules.rule("comma and a purpose conjunction") = {
        get_comma_0(Words, R1),
        conjunction_0(Conj, R1, Rest),
        Conj != "為",
        either(has_letter("conjunction", Conj, 'c'), member_0(Conj, {"以供", "便於"})),
        commit,
    };
    rules.rule("才能") = {
        handle_word_0(W, Words, Rest),
        W == "才能",
        commit,
        Conj == "",
    };
    rules.rule("來 verb") = {
        begins(Words, {"來"}, T),
        verb_0(_, T, _),
        commit,
        Conj == "",
        Rest == T,
    };
    rules.rule("no connective") = {
        !begins(Words, {","}, _),
        Conj == "",
        Rest == Words,
    };
}

}  // namespace talmo::parser::bCEP0
