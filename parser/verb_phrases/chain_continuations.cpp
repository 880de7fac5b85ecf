// The chain of verb phrases of one subject, continued: the next verb phrase after a comma or a
// conjunction, with English fixed for some connectives, and the empty chain last.
#include "parser/recognisers/recognisers.h"
#include "parser/sentences/sentences.h"
#include "parser/verb_phrases/verb_phrases.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP0 {

// Adds the continuing rules to the get_vp_list0 set, which must already hold the end rules when
// this runs. A rule looks ahead at the first words, has adv_VP_0 read the next verb phrase, and
// builds VPs as a flat list of commas, conjunctions and phrases. Rules that then call get_vp_list0
// let the end rules judge the next comma again; those that call get_vp_list0_c or get_vp_list0_c1
// go on without them; the rest close the chain after one phrase. Order matters: the first rule to
// fit gives the first reading, and later rules stay open unless one commits.
void define_chain_continuations(Rules<get_vp_list0> rules) {
    auto [VPs, Subject, Role, Words, Rest] = rules.arguments();
    // In the general comma rule V is bound by adv_VP_0, so the test against 相比 has to stay below
    // that call. In the rules for 到 and 了 the word pattern binds it.
    TextVar X, N, C, S, V, W;
    // Each rule binds these afresh: R is what follows the comma in one rule and what follows 需要 or
    // 是 in another.
    SenlistVar R, R1, R2, R3;
    SyntVar VP, NP;
    SyntListVar More;
    // Head comes from the object after 是 and is checked against the verb before 的: in ", 買 的 是 書"
    // X is 買 and Head is 書. Neither 的 nor 是 leaves an item in VPs, because the object is attached
    // straight to X.
    TextVar Head;

    // 無緣 參加: ", so he could not take part".
    rules.rule("無緣: so") = {
        begins(Words, {"無緣"}, _),
        adv_VP_0(VP, Subject, _, Role, Words, Rest),
        VPs == Term<SyntList>({conjunction(",so"), VP}),
    };
    // 需要 and the verb after it are only looked at: adv_VP_0 starts again from Words, so 需要 stays
    // part of the phrase. For 需要 買 書, R is 買 書 and the result is "and" plus one verb phrase. No
    // further phrase is sought after it.
    rules.rule("需要 and a verb: and") = {
        begins(Words, {"需要"}, R),
        has_noun_letter(Subject, 'g'),
        verb_0(_, R, _),
        adv_VP_0(VP, Subject, _, Role, Words, Rest),
        VPs == Term<SyntList>({conjunction("and"), VP}),
    };
    // ..., 買 的 是 書: ", what he bought was books".
    rules.rule("comma, a verb 的 是 and its object") = {
        Role == "predicator",
        Words == plain_words({",", X, "的", "是"}, R),
        is_verb(X, _),
        subject_constraint_0(Subject, X),
        nps0_0(NP, Head, "object", R, Rest),
        verb_object_constraint_0(X, Head),
        VPs == Term<SyntList>(
                   {comma(","),
                    phrase(vp1(advs(nil), verbs({verb(X)}, X), NP, adverbial(nil)), function("predicator"))}),
    };
    // The noun and 下 are a lookahead, and the phrase itself is read from R, the noun included.
    // This rule and the next must stand before the one that commits to the empty chain when a noun
    // follows the comma, or these commas would end the chain.
    rules.rule("comma and a place before 下") = {
        Role != "inf_predicator",
        Words == cons(single(","), R),
        noun_0(N, R, R1),
        has_noun_letter(N, 'm'),
        has_noun_letter(N, 'l'),
        preposition_0("下", R1, _),
        adv_VP_0(VP, Subject, _, Role, R, R3),
        get_vp_list0(More, Subject, Role, R3, Rest),
        phrase_end_0(Rest),
        VPs == cons(comma(","), cons(VP, More)),
    };
    // Unlike the place rule above and the general comma rule below, this one has no test on Role,
    // so an infinitive can also go on past the comma here.
    rules.rule("comma and a time noun") = {
        Words == cons(single(","), R),
        noun_0(N, R, _),
        has_noun_letter(N, 'a'),
        adv_VP_0(VP, Subject, _, Role, R, R3),
        get_vp_list0(More, Subject, Role, R3, Rest),
        phrase_end_0(Rest),
        VPs == cons(comma(","), cons(VP, More)),
    };
    // A comma before a noun or adjective that cannot open a verb phrase starts a new clause.
    rules.rule("comma and no verb-phrase opening") = {
        Words == cons(single(","), R),
        !preposition_0(_, R, _),
        !verb_0(_, R, _),
        !adverb_0(_, R, _),
        noun_or_adj_0(R),
        commit,
        VPs == nil,
        Rest == Words,
    };
    // ..., 可 買 到: ", but one can buy it".
    rules.rule("comma, 可 V 到: but") = {
        Role == "predicator",
        Words == cons(single(","), cons(single("可"), R)),
        R == plain_words({V, "到"}, _),
        has_letter("verb", V, 'I'),
        adv_VP_0(VP, Subject, _, "predicator", R, Rest),
        phrase_end_0(Rest),
        VPs == Term<SyntList>({comma(","), conjunction("but"), VP}),
    };
    // 不 是 他, 而 是 我: "not him, but me".
    rules.rule("comma, 而 是: but") = {
        Words == cons(single(","), cons(single("而"), R)),
        begins(R, {"是"}, _),
        adv_VP_0(VP, Subject, _, Role, R, Rest),
        phrase_end_0(Rest),
        VPs == Term<SyntList>({comma(","), conjunction("but"), VP}),
    };
    // The first test looks at no position in Words, while searchkey_0 demands that 信口開河 is not
    // among the words after 卻. 卻 is stepped over and leaves no conjunction in VPs.
    rules.rule("信口開河 ... 卻") = {
        is_verb("信口開河", _),
        get_comma_0(Words, R1),
        begins(R1, {"卻"}, R2),
        !searchkey_0(R2, "信口開河", _, _),
        adv_VP_0(VP, Subject, _, Role, R2, R3),
        get_vp_list0_c(More, Subject, Role, R3, Rest),
        VPs == cons(comma(","), cons(VP, More)),
    };
    // once keeps the first reading of the verb phrase that stops at a phrase end. With
    // phrase_end_0 outside it, a reading that stops too early could be locked in and the rule
    // would fail. The tail is read outside once, so it can still be retried.
    rules.rule("comma and a conjunction of letter a") = {
        Words == plain_words({",", C}, R),
        once({
            has_letter("conjunction", C, 'a'),
            adv_VP_0(VP, Subject, _, Role, R, R3),
            phrase_end_0(R3),
        }),
        get_vp_list0_c(More, Subject, Role, R3, Rest),
        VPs == list({comma(","), conjunction(C), VP}, More),
    };
    // An alternative with 還是 closes the chain: nothing is read after it, so the phrase end is
    // tested directly on Rest.
    rules.rule("comma and 還是") = {
        Words == cons(single(","), R),
        conjunction_0("還是", R, R1),
        once({adv_VP_0(VP, Subject, _, Role, R1, Rest)}),
        phrase_end_0(Rest),
        VPs == Term<SyntList>({comma(","), conjunction("還是"), VP}),
    };
    // ..., 集 ... 的 ...: the 是 before 集 is understood.
    rules.rule("comma and 集 with an understood 是") = {
        Words == plain_words({S, "集"}, R),
        member_0(S, {"^", ","}),
        is_verb("是", _),
        searchkey1_0(R, "的", _, _),
        adv_VP_0(VP, Subject, _, Role, plain_words({"是", "集"}, R), Rest),
        phrase_end_0(Rest),
        VPs == Term<SyntList>({comma(","), VP}),
    };
    // 再次 ...: "and again ...".
    rules.rule("adverb ending in 次: and") = {
        Words == cons(single(W), _),
        is_adverb(W, _),
        text_join(_, "次", W),
        adv_VP_0(VP, Subject, _, Role, Words, R3),
        get_vp_list0_c1(More, Subject, Role, R3, Rest),
        VPs == list({conjunction("and"), VP}, More),
    };
    // The tail here goes on only towards 以及. For "C VP1 , VP2 , 以及 VP3" VPs becomes C, VP1, comma,
    // VP2, comma, 以及, VP3.
    rules.rule("conjunction of letter a without a comma") = {
        conjunction_0(C, Words, R1),
        has_letter("conjunction", C, 'a'),
        adv_VP_0(VP, Subject, _, Role, R1, R3),
        get_vp_list0_c1(More, Subject, Role, R3, Rest),
        VPs == list({conjunction(C), VP}, More),
    };
    // ..., 沒有 時間 ...: whether there is time is a clause of its own.
    rules.rule("comma and 有 or 沒有 時間") = {
        Words == cons(single(","), R),
        has_noun_letter(Subject, 'g'),
        get_adverb_0(_, R, R1),
        R1 == plain_words({X, "時間"}, _),
        member_0(X, {"有", "沒有"}),
        VPs == nil,
        Rest == Words,
    };
    // 他 來 了, 坐 下 了: "he came and sat down".
    rules.rule("comma and a verb phrase") = {
        Role != "inf_predicator",
        Words == cons(single(S), R),
        member_0(S, {",", "^"}),
        adv_VP_0(VP, Subject, V, Role, R, R3),
        de_subject_cons(R3),
        V != "相比",
        get_vp_list0(More, Subject, Role, R3, Rest),
        phrase_end_0(Rest),
        VPs == cons(comma(","), cons(VP, More)),
    };
    // 他 進 來 坐 了: "he came in and sat down".
    rules.rule("bare verb with 了: and") = {
        Role == "predicator",
        Words == plain_words({V, "了"}, Rest),
        is_verb(V, _),
        phrase_end_0(Rest),
        VPs == Term<SyntList>({conjunction("and"),
                               phrase(vp0(advs(nil), verbs({verb(V), adverb("了")}, V), adverbial(nil)),
                                      function("predicator"))}),
    };
    // Has no condition, not even a phrase end, so a caller can fall back on the empty chain when a
    // longer one does not suit the words that follow. It also stops the recursion of the rules
    // above.
    rules.rule("no more") = {VPs == nil, Rest == Words};
}

// Defines the two simpler tails that follow a phrase joined by a connective. Both go on only for
// the role "predicator"; with another role they give the empty list. Each recursive step uses up
// at least a comma, so the recursion ends.
void define_chain_tails() {
    {
        Rules<get_vp_list0_c> rules;
        auto [VPs, Subject, Role, Words, Rest] = rules.arguments();
        TextVar C;
        SenlistVar R, R3;
        SyntVar VP;
        SyntListVar More;

        // Here phrase_end_0 stands outside once and tests only what the whole tail leaves. The
        // first reading of the verb phrase is therefore final, wherever it stops.
        rules.rule("comma, a conjunction of letter a and a verb phrase") = {
            Role == "predicator",
            Words == plain_words({",", C}, R),
            once({
                has_letter("conjunction", C, 'a'),
                adv_VP_0(VP, Subject, _, "predicator", R, R3),
            }),
            get_vp_list0_c(More, Subject, "predicator", R3, Rest),
            phrase_end_0(Rest),
            VPs == list({comma(","), conjunction(C), VP}, More),
        };
        // The verb phrase is not inside once, so a longer or shorter reading is tried when the
        // tail or the phrase end fails. ", 買 書 , 看 報" gives four items: comma, phrase, comma,
        // phrase.
        rules.rule("comma and a verb phrase") = {
            Role == "predicator",
            Words == cons(single(","), R),
            adv_VP_0(VP, Subject, _, "predicator", R, R3),
            get_vp_list0_c(More, Subject, "predicator", R3, Rest),
            phrase_end_0(Rest),
            VPs == cons(comma(","), cons(VP, More)),
        };
        rules.rule("no more") = {VPs == nil, Rest == Words};
    }
    {
        // A plain comma continues this list only if 以及 follows the next comma. In ", 買 書 , 以及 賣 報"
        // Before is 買 書, which the verb phrase must use up, and After is 以及 賣 報. The split takes
        // the second comma away, so it is put back in front of After; without it the recursive
        // call could not match the 以及 rule.
        Rules<get_vp_list0_c1> rules;
        auto [VPs, Subject, Role, Words, Rest] = rules.arguments();
        SenlistVar R, Before, After;
        SyntVar VP;
        SyntListVar More;

        // Closes the list: there is no recursive call, so what follows the 以及 phrase is left in
        // Rest.
        rules.rule("comma, 以及 and a verb phrase") = {
            Role == "predicator",
            begins(Words, {",", "以及"}, R),
            adv_VP_0(VP, Subject, _, "predicator", R, Rest),
            phrase_end_0(Rest),
            VPs == Term<SyntList>({comma(","), conjunction("以及"), VP}),
        };
        // ..., 買 書, 以及 ...: the stretch before the comma is one verb phrase.
        rules.rule("comma, a verb phrase and then 以及") = {
            Role == "predicator",
            Words == cons(single(","), R),
            once({
                is_conj("以及", _),
                searchkeystr1_0(R, ",", Before, After),
                begins(After, {"以及"}, _),
                adv_VP_0(VP, Subject, _, "predicator", Before, nil),
            }),
            get_vp_list0_c1(More, Subject, "predicator", cons(single(","), After), Rest),
            VPs == cons(comma(","), cons(VP, More)),
        };
        // Also answers when the phrase after 以及 cannot be read. The list then ends one phrase
        // earlier, and Rest still begins with the comma and 以及.
        rules.rule("no more") = {VPs == nil, Rest == Words};
    }
}

}  // namespace talmo::parser::bCEP0
