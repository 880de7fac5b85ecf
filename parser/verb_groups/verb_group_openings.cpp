// The first verb-group rules: set phrases and particles that decide the group at once (去 過,
// 看 著 at the end, 不 是, 要 before 讓), 進行 before a verb, 不成 and 為好 auxiliaries, and an
// auxiliary and preposition before a quotation.
#include "parser/verb_groups/verb_groups.h"

namespace talmo::parser::bCEP4 {

void add_verb_group_openings(Rules<get_verbs0_0> rules) {
    auto [Verbs, Head, Words, Rest] = rules.arguments();
    TextVar V, A, P, X, HeadVerb;
    SenlistVar T, T2, R, R1, R2, Before, After, Quoted, Joined;
    SyntListVar Complements, Adverbs;
    SyntVar NP;

    // No later rule either: 不同 is never a verb group.
    rules.rule("不同") = {
        handle_word_0(X, Words, _),
        X == "不同",
        refuse(),
    };
    // 變 成 大人: 成 stays for the caller.
    rules.rule("V 成 before a noun") = {
        Words == cons(single(V), T),
        T == cons(single("成"), T2),
        is_verb(V, _),
        noun_or_adj_0(T2),
        Verbs == plain_verb_group(V),
        Head == V,
        Rest == T,
    };
    // 好 得很: the adjective after 很 stays for the caller.
    rules.rule("V 得很 and an adjective") = {
        is_adverb("得很", _),
        verb_0(V, Words, R1),
        handle_word_0(X, R1, R2),
        X == "得",
        R2 == cons(single("很"), cons(single(A), T)),
        is_adjective(A, _),
        phrase_end_0(T),
        commit,
        Verbs == verbs({verb(V), adverb("得")}, V),
        Head == V,
        Rest == R2,
    };
    // 去 不 成: "can't go".
    rules.rule("V 不 成") = {
        verb_0(V, Words, R),
        begins(R, {"不", "成"}, T),
        add_first_new(is_auxiliary("不成", "can't")),
        commit,
        Verbs == verbs({auxiliary("不成"), advs(nil), verb(V)}, V),
        Head == V,
        Rest == T,
    };
    rules.rule("有 or 沒有 before 好 的") = {
        Words == cons(single(V), T),
        T == plain_words({"好", "的"}, _),
        member_0(V, {"有", "沒有"}),
        commit,
        Verbs == plain_verb_group(V),
        Head == V,
        Rest == T,
    };
    rules.rule("有 or 沒有 before 好 and a noun") = {
        Words == cons(single(V), T),
        T == cons(single("好"), T2),
        member_0(V, {"有", "沒有"}),
        noun_or_adj_0(T2),
        commit,
        Verbs == plain_verb_group(V),
        Head == V,
        Rest == T,
    };
    // 進行 了 研究: 進行 goes.
    rules.rule("進行 了 and a verb") = {
        Words == plain_words({"進行", P}, T),
        member_0(P, {"了", "過"}),
        verb_0(V, T, R),
        V != "深入",
        commit,
        Verbs == verbs({verb(V), adverb(P)}, V),
        Head == V,
        Rest == R,
    };
    rules.rule("去 過 or 來 過") = {
        Words == plain_words({V, "過"}, T),
        member_0(V, {"去", "來"}),
        commit,
        Verbs == verbs({verb(V), adverb("過")}, V),
        Head == V,
        Rest == T,
    };
    // 看 著 at the end: "is looking". The reading of 正在 goes in once, not at every try.
    rules.rule("V 著 at the end") = {
        exactly(Words, {V, "著"}),
        is_verb(V, _),
        add_last_new(is_auxiliary("正在", "be")),
        commit,
        Verbs == verbs({auxiliary("正在"), advs(nil), verb(V), adverb("")}, V),
        Head == V,
        Rest == nil,
    };
    // 去 早點 為好: "had better go early".
    rules.rule("V ... 為好") = {
        is_auxiliary("為好", _),
        Words == cons(single(V), T),
        is_verb(V, _),
        searchkeystr1_0(T, "為好", Before, After),
        get_adverbs0_0(Adverbs, Before, nil),
        Verbs == verbs({auxiliary("為好"), advs(Adverbs), verb(V), adverb("")}, V),
        Head == V,
        Rest == After,
    };
    rules.rule("進行 and a verb") = {
        begins(Words, {"進行"}, T),
        once({verb_0(V, T, R)}),
        !member_0(V, {"研究", "深入", "先發制人"}),
        !is_adjective(V, _),
        !begins(R, {"的"}, _),
        handle_verb(Complements, HeadVerb, V, R, Rest),
        Verbs == verbs(cons(verb(V), Complements), HeadVerb),
        Head == HeadVerb,
    };
    // 值得 一 看: "is worth seeing"; 看 stays for the caller.
    rules.rule("值得 一 and a verb") = {
        Words == plain_words({"值得", "一"}, T),
        T == cons(single(V), T2),
        is_verb(V, _),
        phrase_end_0(T2),
        commit,
        Verbs == plain_verb_group("值得"),
        Head == "值得",
        Rest == T,
    };
    rules.rule("看不懂") = {
        begins(Words, {"看不懂"}, T),
        rid_of_liao_0(T, Rest),
        commit,
        Verbs == plain_verb_group("看不懂"),
        Head == "看不懂",
    };
    // 會 看不懂: the auxiliary is not kept, unless it negates (不能 看不懂).
    rules.rule("auxiliary and 看不懂") = {
        Words == plain_words({A, "看不懂"}, T),
        is_auxiliary(A, _),
        once({get_de_0(T, R)}),
        commit,
        negation_kept(A, Adverbs),
        append(Adverbs, {verb("看不懂"), adverb("")}, Complements),
        Verbs == verbs(Complements, "看不懂"),
        Head == "看不懂",
        Rest == R,
    };
    rules.rule("難得") = {
        vt("難得"),
        verb_0(V, Words, Rest),
        V == "難得",
        Verbs == plain_verb_group("難得"),
        Head == "難得",
    };
    rules.rule("不 是") = {
        begins(Words, {"不", "是"}, Rest),
        Verbs == verbs({verb("是"), adverb("不")}, "是"),
        Head == "是",
    };
    rules.rule("要看") = {
        vt("要看"),
        verb_0(V, Words, Rest),
        V == "要看",
        Verbs == plain_verb_group("要看"),
        Head == "要看",
    };
    // 要 讓 他 去: the causative verb stays for the caller.
    rules.rule("要 before 使, 讓 or 叫") = {
        Words == cons(single("要"), T),
        T == cons(single(X), _),
        member_0(X, {"使", "讓", "叫"}),
        commit,
        Verbs == verbs({verb("要")}, "要"),
        Head == "要",
        Rest == T,
    };
    rules.rule("沒有 效力") = {
        Words == cons(single("沒有"), T),
        T == cons(single("效力"), T2),
        phrase_end_0(T2),
        Verbs == plain_verb_group("沒有"),
        Head == "沒有",
        Rest == T,
    };
    rules.rule("沒 or 沒有 before 把握") = {
        Words == cons(single(V), T),
        member_0(V, {"沒", "沒有"}),
        noun_0(X, T, _),
        X == "把握",
        Verbs == plain_verb_group(V),
        Head == V,
        Rest == T,
    };
    rules.rule("V 不 成 before a noun") = {
        Words == plain_words({V, "不", "成"}, T),
        is_verb(V, _),
        noun_or_adj_0(T),
        add_last_new(is_auxiliary("不成", "can't")),
        Verbs == verbs({auxiliary("不成"), advs(nil), verb(V), adverb("")}, V),
        Head == V,
        Rest == T,
    };
    // 不妨 一 試: "might as well try".
    rules.rule("不妨 一 and a verb") = {
        Words == plain_words({A, "一", V}, T),
        member_0(A, {"不妨", "可以", "可"}),
        is_verb(V, _),
        commit,
        Verbs == verbs({auxiliary(A), advs(nil), verb(V), adverb("")}, V),
        Head == V,
        Rest == T,
    };
    rules.rule("將 很 難以, a noun phrase and a verb") = {
        begins(Words, {"將", "很", "難以"}, T),
        once({
            np_0(NP, "Preposition Object", _, T, R),
            verb_0(V, R, R1),
        }),
        add_last_new(is_preposition("以", "with")),
        add_last_new(is_auxiliary("很難", "be nearly impossible to")),
        Verbs ==
            verbs({auxiliary("很難"), advs({prep_item("以", preposition_object(NP))}), verb(V), adverb("")},
                  V),
        Head == V,
        Rest == R1,
    };
    rules.rule("很 難以, a noun phrase and a verb") = {
        begins(Words, {"很", "難以"}, T),
        once({
            np_0(NP, "Preposition Object", _, T, R),
            verb_0(V, R, R1),
        }),
        add_last_new(is_preposition("以", "with")),
        add_last_new(is_auxiliary("很難", "be nearly impossible to")),
        Verbs ==
            verbs({auxiliary("很難"), advs({prep_item("以", preposition_object(NP))}), verb(V), adverb("")},
                  V),
        Head == V,
        Rest == R1,
    };
    // 做 完: "have done".
    rules.rule("V 完") = {
        verb_0(V, Words, R),
        begins(R, {"完"}, T),
        add_last_new(is_auxiliary("已", "have")),
        Verbs == verbs({auxiliary("已"), advs(nil), verb(V)}, V),
        Head == V,
        Rest == T,
    };
    // The quotation marks go and the words are read again, unless a verb follows the quotation.
    rules.rule("auxiliary, preposition and a quotation") = {
        Words == plain_words({A, P, "\""}, T),
        is_auxiliary(A, _),
        is_preposition(P, _),
        searchkeystr1_0(T, "\"", Quoted, After),
        !verb_0(_, After, _),
        commit,
        append_words(Quoted, After, Joined),
        get_verbs0_0(Verbs, Head, plain_words({A, P}, Joined), Rest),
    };
}

}  // namespace talmo::parser::bCEP4
