// Word sequences whose first noun is the head and not an attribute of the next word:
// 軍隊 屠殺 平民 "the army massacres civilians", 他 誰 都 不 怕.
#include "parser/noun_attributes/attribute_groups.h"

namespace talmo::parser::bCEP0 {

// Answers the same question as the rules that build attributes, but with "there are none": each
// rule here sets Attributes to nil and Rest to the whole of Words, so the caller finds the head at
// the very first word. The words after it are only evidence and are never taken away. Rules with
// commit also shut out the other readings, and it stands after the tests so that a pattern that
// does not fit leaves them open; rules without it just add one more reading.
void add_readings_without_attributes(Rules<ph_adjs> rules) {
    auto [Attributes, Role, Words, Rest] = rules.arguments();
    TextVar X, Y, Z, A, N, W;
    SenlistVar After, R1, R2;

    rules.rule("a place before 屠殺") = {
        Role == "subject",
        Words == cons(single(X), cons(single("屠殺"), _)),
        has_noun_letter(X, 'l'),
        Attributes == nil,
        Rest == Words,
    };
    rules.rule("a place, a time adverb and a verb") = {
        Role == "subject",
        Words == cons(single(X), cons(single(Y), After)),
        has_noun_letter(X, 'l'),
        is_adverb(Y, _),
        has_noun_letter(Y, 'a'),
        verb_0(_, After, _),
        commit,
        Attributes == nil,
        Rest == Words,
    };
    rules.rule("a person before 誰") = {
        Role == "subject",
        Words == cons(single(X), cons(single("誰"), _)),
        has_noun_letter(X, 'u'),
        commit,
        Attributes == nil,
        Rest == Words,
    };
    // 這個, 這 and 那 are left out because they often belong to the noun behind them; 這 has a stricter
    // rule of its own below.
    rules.rule("a noun before a word of the letter C that it does") = {
        Role == "subject",
        Words == cons(single(X), cons(single(Y), After)),
        is_noun(X, _),
        !in_list(X, {"這個", "這", "那"}),
        has_noun_letter(Y, 'C'),
        subject_constraint_0(X, Y),
        noCcond_0(Y, After),
        Attributes == nil,
        Rest == Words,
    };
    // vp_begin is handed over as a test, not called here, so the helper can apply it to the words
    // behind the auxiliary.
    rules.rule("a noun before an auxiliary that is a noun too, and a verb phrase") = {
        Role == "subject",
        Words == cons(single(X), After),
        is_noun(X, _),
        auxiliary_noun_before_a_verb_phrase(After, vp_begin),
        Attributes == nil,
        Rest == Words,
    };
    // 了 is the proof that Y is used as a verb, even if the dictionary also has it as a noun: in 他
    // 走 了 the head is 他.
    rules.rule("a noun, a verb and 了") = {
        Role == "subject",
        Words == cons(single(X), cons(single(Y), cons(single("了"), _))),
        is_noun(X, _),
        is_verb(Y, _),
        Attributes == nil,
        Rest == Words,
    };
    // 他 又 唱 又 跳 "he sings and dances".
    rules.rule("a pronoun before 又 ... 又") = {
        Role == "subject",
        Words == cons(single(X), After),
        adverb_0(A, After, R1),
        A != "本人",
        R1 == cons(single("又"), cons(single(Z), R2)),
        is_verb(Z, _),
        searchkeystr_0(R2, "又", _, _),
        in_list(X, {"我", "你", "他", "她", "它", "我們", "你們", "他們", "她們", "它們"}),
        commit,
        Attributes == nil,
        Rest == Words,
    };
    rules.rule("a person before 對 自己") = {
        Role == "subject",
        noun_0(N, Words, R1),
        has_noun_letter(N, 'u'),
        R1 == cons(single("對"), cons(single("自己"), _)),
        commit,
        Attributes == nil,
        Rest == Words,
    };
    // Without the vp_begin test, 這 before a noun would also end up as a head, with commit blocking
    // its reading as an attribute.
    rules.rule("這 before a verb phrase") = {
        Role == "subject",
        Words == cons(single("這"), After),
        vp_begin(After),
        commit,
        Attributes == nil,
        Rest == Words,
    };
    // No test on Role, so this reading is offered in every position in the sentence.
    rules.rule("a place before 輸出") = {
        Words == cons(single(X), cons(single("輸出"), _)),
        has_noun_letter(X, 'l'),
        Attributes == nil,
        Rest == Words,
    };
    rules.rule("a noun before a verb of the letter k") = {
        Role == "subject",
        Words == cons(single(X), cons(single(Y), After)),
        has_letter("verb", Y, 'k'),
        is_noun(X, _),
        noun_or_adj_0(After),
        commit,
        Attributes == nil,
        Rest == Words,
    };
    // In 他 今天 來, X is 他, N is 今天 and R2 is { 來 }. Without this rule 他 could be read as the owner
    // of 今天, "his today".
    rules.rule("a person before a time noun and a verb phrase") = {
        Role == "subject",
        Words == cons(single(X), After),
        has_noun_letter(X, 'u'),
        one_adjs_0(_, After, R1),
        noun_0(N, R1, R2),
        vp_begin(R2),
        has_noun_letter(N, 'a'),
        commit,
        Attributes == nil,
        Rest == Words,
    };
    rules.rule("a place before 抵禦, 稱 or 實行") = {
        Words == cons(single(X), cons(single(Y), _)),
        has_noun_letter(X, 'l'),
        in_list(Y, {"抵禦", "稱", "實行"}),
        commit,
        Attributes == nil,
        Rest == Words,
    };
    rules.rule("a noun before 依賴") = {
        Role == "subject",
        Words == cons(single(X), cons(single("依賴"), _)),
        is_noun(X, _),
        Attributes == nil,
        Rest == Words,
    };
    // 才能 is also a noun, "talent", so the verb phrase behind it is needed to show that it means
    // "only then can".
    rules.rule("an object before 才能 and a verb phrase") = {
        Role == "object",
        noun_0(_, Words, R1),
        handle_word_0(W, R1, R2),
        W == "才能",
        vp_begin(R2),
        Attributes == nil,
        Rest == Words,
    };
    rules.rule("an object before 是") = {
        Role == "object",
        Words == cons(single(X), cons(single("是"), _)),
        is_noun(X, _),
        commit,
        Attributes == nil,
        Rest == Words,
    };
    // This is where the recursion ends: once the other rules have used up everything but the head,
    // the list closes with nil and the head is still in Rest for their noun_0 test.
    rules.rule("one noun alone") = {
        Words == cons(single(X), nil),
        is_noun(X, _),
        Attributes == nil,
        Rest == Words,
    };
    rules.rule("a noun before 之一") = {
        Words == cons(single(X), After),
        is_noun(X, _),
        is_noun("之一", _),
        handle_word_0("之一", After, _),
        Attributes == nil,
        Rest == Words,
    };
}

}  // namespace talmo::parser::bCEP0
