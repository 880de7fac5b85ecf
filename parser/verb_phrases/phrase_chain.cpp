// The chain of the phrase-by-phrase analysis after a verb phrase: a further verb phrase after a
// comma, "^", a conjunction or an adverb, or a stop before a word that opens a new clause, so that
// the caller sees the comma. A stop that commits hides the continuations after it.
#include "parser/clauses/support.h"
#include "parser/recognisers/recognisers.h"
#include "parser/verb_phrases/verb_phrases.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP0 {

void define_phrase_chain() {
    Rules<ph_vp_list_0> rules;
    auto [Items, Verb, Subject, Role, Words, Rest] = rules.arguments();
    TextVar C, A, P, Key, E, Head, Verb2, Adv, Adv2, V, Neg;
    SenlistVar R, R1, R2, R3, R4, T, Between, After, Before;
    SyntVar VP, NPs, Verbs;
    SyntListVar Tail, Advs;
    Step stops = all({Items == nil, Rest == Words});

    // ... 還是 很 好: the 還是 belongs to the caller.
    rules.rule("還是 and an adjective at a phrase end") = {
        handle_word_0("還是", Words, R1),
        get_adverb_0(_, R1, R2),
        adjective_0(_, R2, R3),
        phrase_end_0(R3),
        commit,
        stops,
    };
    // 唱歌 和 跳舞: the chain ends after the joined phrase.
    rules.rule("a conjunction and a verb phrase") = {
        conjunction_0(C, Words, R1),
        has_letter("conjunction", C, 'a'),
        ph_vp_0(VP, _, Subject, Role, R1, R2),
        ph_vp_list_c0(Tail, Subject, Role, R2, Rest),
        commit,
        Items == list({conjunction(C), VP}, Tail),
    };
    rules.rule("comma and 因為") = {begins(Words, {",", "因為"}, _), commit, stops};
    rules.rule("comma, adverbs and 有些") = {
        Words == cons(single(","), R),
        searchkeystr1_0(R, "有些", Between, After),
        either(Between == nil, get_adverbs0_0(_, Between, nil)),
        noun_or_adj_0(After),
        is_verb("有些", _),
        commit,
        stops,
    };
    rules.rule("comma and 相信 after 有") = {Verb == "有", begins(Words, {",", "相信"}, _), commit, stops};
    // ..., 不 想 去 是 ...: the verb phrase up to 是 is a new subject.
    rules.rule("comma, 不 想 ... 是") = {
        Words == cons(single(","), R),
        begins(R, {"不", "想"}, _),
        is_verb("是", _),
        searchkeystr_0(R, "是", Before, _),
        simple_vp_0(_, _, "", "predicator", Before, nil),
        stops,
    };
    rules.rule("comma, 但 不要 after a subject of letter g") = {
        Words == cons(single(","), cons(single("但"), R)),
        handle_word_0("不要", R, _),
        has_noun_letter(Subject, 'g'),
        commit,
        stops,
    };
    rules.rule("comma and 不要 after a subject of letter g") = {
        Words == cons(single(","), R),
        handle_word_0("不要", R, _),
        has_noun_letter(Subject, 'g'),
        commit,
        stops,
    };
    rules.rule("comma and words with 的 before a comma") = {
        Words == cons(single(","), R),
        !begins(R, {"是"}, _),
        searchkey_0(R, "的,", _, _),
        is_void("的", _),
        commit,
        stops,
    };
    rules.rule("comma, 約 and an adjective of letter o") = {
        Words == plain_words({",", "約", A}, _),
        has_letter("adjective", A, 'o'),
        commit,
        stops,
    };
    // ..., 並 購買 了 ...: ", and bought ...".
    rules.rule("comma, a conjunction and a verb phrase") = {
        Words == plain_words({",", C}, R),
        once({
            C != "從而",
            has_letter("conjunction", C, 'a'),
            ph_vp_0(VP, _, Subject, Role, R, R1),
        }),
        check_end_0(Role, R1),
        ph_vp_list_c(Tail, Subject, Role, R1, Rest),
        Items == list({comma(","), conjunction(C), VP}, Tail),
    };
    rules.rule("comma and 就 after 進入") = {Verb == "進入", begins(Words, {",", "就"}, _), stops};
    rules.rule("comma and 在 after 進行") = {Verb == "進行", begins(Words, {",", "在"}, _), stops};
    // ..., 在 開會 之前, 我們 ...: a time frame before a new clause.
    rules.rule("comma, 在 ... 之前 and a comma") = {
        begins(Words, {",", "在"}, R),
        once({
            member1_2(P, {"之前", "之後", "以前", "以後", "前", "後", "時"}),
            is_preposition(P, _),
        }),
        text_join(P, ",", Key),
        searchkeystr1_0(R, Key, _, After),
        noun_or_adj_0(After),
        commit,
        stops,
    };
    rules.rule("comma, 預計 and a verb phrase") = {
        begins(Words, {",", "預計"}, R), vp_begin(R), commit, stops};
    rules.rule("comma and 那麼") = {begins(Words, {",", "那麼"}, _), commit, stops};
    rules.rule("comma and 有 after 參戰") = {Verb == "參戰", begins(Words, {",", "有"}, _), commit, stops};
    rules.rule("comma, 態度 and an adjective at a phrase end") = {
        Words == plain_words({",", "態度", A}, R),
        phrase_end_0(R),
        is_adjective(A, _),
        !has_letter("adjective", A, 'b'),
        commit,
        stops,
    };
    // 適用 於 學生, 特別 適用 於 新生: ", especially to new students".
    rules.rule("comma, 特別 and the same verb again") = {
        begins(Words, {",", "特別"}, T),
        once({
            is_verb(Verb, E),
            text_join(_, "to", E),
            verb_0(Verb, T, R1),
            noun_or_adj_0(R1),
            phrase_nps_0(NPs, Head, "object", R1, Rest),
            phrase_end_0(Rest),
        }),
        verb_object_constraint_0(Verb, Head),
        Items == Term<SyntList>({comma(","), phrase_list({adverb("特別"), eng("to"), NPs})}),
    };
    rules.rule("comma and a verb phrase") = {
        Words == cons(single(","), R),
        ph_vp_0(VP, Verb2, Subject, Role, R, R1),
        Verb2 != "為",
        check_end_0(Role, R1),
        commit,
        ph_vp_list_0(Tail, Verb2, Subject, Role, R1, Rest),
        Items == cons(comma(","), cons(VP, Tail)),
    };
    rules.rule("^ and a verb phrase") = {
        Words == cons(single("^"), R),
        ph_vp_0(VP, Verb2, Subject, Role, R, R1),
        check_end_0(Role, R1),
        commit,
        ph_vp_list_0(Tail, Verb2, Subject, Role, R1, Rest),
        Items == cons(comma(","), cons(VP, Tail)),
    };
    // 他 來 了 又 走 了: a comma goes between the two phrases.
    rules.rule("an adverb and a verb phrase") = {
        Role == "predicator",
        once({
            Subject != "",
            adverb_0(Adv, Words, R1),
            !is_auxiliary(Adv, _),
            get_adverbs0_0(Advs, R1, R2),
            verb_0(V, R2, R3),
            get_adverb_0(Adv2, R3, R4),
        }),
        once({get_VP_rest1_0(VP,
                             advs(cons(adverb(Adv), Advs)),
                             verbs({verb(V), adverb(Adv2)}, V),
                             V,
                             Subject,
                             "predicator",
                             R4,
                             Rest)}),
        phrase_end_0(Rest),
        Items == Term<SyntList>({comma(","), VP}),
    };
    // 他 吃完 飯 就 不 睡覺: the negation after the adverb opens the verb group, "he finishes eating
    // meal, then does not sleep".
    rules.rule("an adverb and a negated verb phrase") = {
        Role == "predicator",
        once({
            Subject != "",
            adverb_0(Adv, Words, R1),
            !is_auxiliary(Adv, _),
            R1 == cons(single(Neg), _),
            in_list(Neg, {"不", "沒", "沒有"}),
            get_verbs0_0(Verbs, V, R1, R2),
        }),
        once({get_VP_rest1_0(VP, advs({adverb(Adv)}), Verbs, V, Subject, "predicator", R2, Rest)}),
        phrase_end_0(Rest),
        Items == Term<SyntList>({comma(","), VP}),
    };
    rules.rule("nothing more") = {commit, stops};
}

}  // namespace talmo::parser::bCEP0
