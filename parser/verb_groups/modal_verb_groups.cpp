// Modal and negation frames of the verb group (非 ... 不可, 將不, 不再, 沒有 ... 過), the 都 frames
// that keep the inner group (連 看 都 不 看), 要 alone before 去 or 見, 來 or 去 before 看, and
// 一直 ... 到 turned into the preposition "up to".
#include "parser/verb_groups/verb_groups.h"

namespace talmo::parser::bCEP4 {
namespace {

// Verbs that stand before 到 as before a preposition: 調整 到 十度 "adjust to ten degrees".
Term<Strlist> verbs_before_dao() {
    return {"調整", "調", "調節", "寄", "送", "降低", "出口", "參與", "移", "舉行", "進行"};
}

}  // namespace

void add_modal_verb_groups(Rules<get_verbs0_0> rules) {
    auto [Verbs, Head, Words, Rest] = rules.arguments();
    TextVar V, X, A, W, S, N, HeadVerb;
    SenlistVar T, R, R1, R2, R3, Before, After, AfterKey, Joined;
    SyntListVar Complements, Adverbs;
    SyntVar Advs;

    // 非 做 這件事 不可: the object words stay for the caller, only 不可 goes.
    rules.rule("非 V ... 不可") = {
        Words == plain_words({"非", V}, T),
        once({
            is_verb(V, _),
            is_auxiliary("不可", _),
            searchkey1_0(T, "不可", Before, After),
            phrase_end_0(After),
            nps_0(_, _, "object", Before, nil),
        }),
        Verbs == verbs({auxiliary("must"), advs(nil), verb(V), adverb("")}, V),
        Head == V,
        append_words(Before, After, Rest),
    };
    rules.rule("將 不 and a verb") = {
        begins(Words, {"將", "不"}, T),
        verb_0(V, T, R),
        commit,
        Verbs == verbs({auxiliary("將"), advs({adverb("not")}), verb(V), adverb("")}, V),
        Head == V,
        Rest == R,
    };
    // 連 看 都 不 看: the inner group, read from 不 看, must have the head 看.
    rules.rule("連 X 都") = {
        Words == plain_words({"連", X, "都"}, T),
        once({
            is_verb(X, _),
            get_verbs0_0(Verbs, Head, T, Rest),
        }),
        Head == X,
        commit,
    };
    rules.rule("X 都") = {
        Words == plain_words({X, "都"}, T),
        once({
            is_verb(X, _),
            get_verbs0_0(Verbs, Head, T, Rest),
        }),
        Head == X,
        commit,
    };
    // 要 去 北京 的: 要 alone, 去 stays for the caller.
    rules.rule("要 去 ... 的") = {
        Words == cons(single("要"), R),
        R == cons(single("去"), T),
        once({
            searchkeystr1_0(T, "的", Before, _),
            np_0(_, "object", N, Before, nil),
        }),
        has_noun_letter(N, 'm'),
        Verbs == verbs({verb("要")}, "要"),
        Head == "要",
        Rest == R,
    };
    rules.rule("auxiliary, 來 or 去 before 看 or 見") = {
        Words == cons(single(A), T),
        once({
            is_auxiliary(A, _),
            verb_0(V, T, R),
            member_0(V, {"來", "去"}),
            R == cons(single(S), _),
            member_0(S, {"看", "見"}),
        }),
        Verbs == verbs({auxiliary(A), advs(nil), verb(V), adverb("")}, V),
        Head == V,
        Rest == R,
    };
    rules.rule("來 or 去 before 看 or 見") = {
        once({
            member1_2(W, {"來", "去"}),
            is_verb(W, _),
            handle_word_0(X, Words, R),
            X == W,
            R == cons(single(S), _),
            member_0(S, {"看", "見"}),
        }),
        Verbs == plain_verb_group(W),
        Head == W,
        Rest == R,
    };
    // 能 一直 等 到 明天: "can wait up to tomorrow".
    rules.rule("auxiliary, 一直, a verb and 到") = {
        once({
            auxiliary_0(A, Words, R1),
            begins(R1, {"一直"}, R2),
            verb_0(V, R2, R3),
            begins(R3, {"到"}, R),
        }),
        add_last_new(is_preposition("一直到", "up to")),
        add_last_new(prep_property0("一直到", "ab")),
        Verbs == verbs({auxiliary(A), advs(nil), verb(V), adverb("")}, V),
        Head == V,
        Rest == cons(single("一直到"), R),
    };
    rules.rule("auxiliary and a verb before the preposition 到") = {
        once({
            is_preposition("到", _),
            searchkeystr_0(Words, "到", Before, After),
            After == cons(single("到"), AfterKey),
            !verb_0(_, AfterKey, _),
            auxiliary_0(A, Before, R1),
            verb_0(V, R1, nil),
        }),
        replaced_by_dic_0("verb", V, 'I', verbs_before_dao()),
        Verbs == verbs({auxiliary(A), advs(nil), verb(V), adverb("")}, V),
        Head == V,
        Rest == After,
    };
    rules.rule("不 受") = {
        begins(Words, {"不", "受"}, T),
        handle_verb(Complements, HeadVerb, "受", T, Rest),
        Verbs == verbs(list({auxiliary("不"), advs(nil), verb("受")}, Complements), HeadVerb),
        Head == HeadVerb,
    };
    // 可以 買 得 起: "can afford".
    rules.rule("可以, a verb and 得 起") = {
        Words == cons(single(W), T),
        member_0(W, {"可以", "可"}),
        verb_0(V, T, R),
        begins(R, {"得", "起"}, R1),
        add_last_new(is_auxiliary("能", "can")),
        Verbs == verbs({auxiliary("能"), advs(nil), verb(V), adverb("")}, V),
        Head == V,
        Rest == R1,
    };
    rules.rule("能夠, a verb and 得 起") = {
        is_verb("得", _),
        is_verb("起", _),
        once({
            auxiliary_0(A, Words, R1),
            member_0(A, {"能夠", "能"}),
            verb_0(V, R1, R2),
        }),
        begins(R2, {"得", "起"}, R),
        Verbs == verbs({auxiliary(A), advs(nil), verb(V), adverb("")}, V),
        Head == V,
        Rest == R,
    };
    rules.rule("要 見") = {
        Words == cons(single("要"), R),
        R == cons(single("見"), _),
        Verbs == verbs({verb("要")}, "要"),
        Head == "要",
        Rest == R,
    };
    // 要 來 幫忙: 來 goes and the words are read again.
    rules.rule("auxiliary ... 來 and a verb") = {
        is_verb("來", _),
        auxiliary_0(_, Words, _),
        searchkey_0(Words, "來", Before, After),
        After == cons(single("來"), T),
        get_adverbs_0(_, "Verb", T, R1),
        verb_0(_, R1, R2),
        phrase_end_0(R2),
        commit,
        append_words(Before, T, Joined),
        get_verbs0_0(Verbs, Head, Joined, Rest),
    };
    rules.rule("a verb before 到") = {
        Words == cons(single(V), R),
        R == cons(single("到"), _),
        replaced_by_dic_0("verb", V, 'I', verbs_before_dao()),
        Verbs == plain_verb_group(V),
        Head == V,
        Rest == R,
    };
    rules.rule("可 沒 and a verb") = {
        Words == plain_words({"可", N}, T),
        member_0(N, {"沒", "沒有"}),
        verb_0(V, T, R),
        Verbs == verbs({auxiliary(N), advs(nil), verb(V)}, V),
        Head == V,
        Rest == R,
    };
    // 沒有 去 過: "have not gone".
    rules.rule("沒有 ... V 過") = {
        Words == cons(single(N), T),
        member_0(N, {"沒", "沒有"}),
        once({
            is_adverb("過", _),
            searchkeystr1_0(T, "過", Before, After),
            get_advs2(advs(Adverbs), Before, R1),
            verb_0(V, R1, nil),
        }),
        add_last_new(is_auxiliary("已", "have")),
        Verbs == verbs({auxiliary("已"), advs(cons(adverb("not"), Adverbs)), verb(V)}, V),
        Head == V,
        Rest == After,
    };
    rules.rule("auxiliary, 不再 and a verb") = {
        Words == plain_words({A, "不再"}, T),
        is_auxiliary(A, _),
        verb_0(V, T, R),
        Verbs == verbs({auxiliary(A), advs({adverb("不再")}), verb(V)}, V),
        Head == V,
        Rest == R,
    };
    rules.rule("不再 and a verb") = {
        begins(Words, {"不再"}, T),
        verb_0(V, T, R),
        Verbs == verbs({auxiliary("不再"), advs(nil), verb(V)}, V),
        Head == V,
        Rest == R,
    };
    rules.rule("沒有 關係") = {
        begins(Words, {"沒有"}, T),
        noun_0(X, T, R),
        X == "關係",
        phrase_end_0(R),
        Verbs == verbs({verb("沒有")}, "沒有"),
        Head == "沒有",
        Rest == T,
    };
}

}  // namespace talmo::parser::bCEP4
