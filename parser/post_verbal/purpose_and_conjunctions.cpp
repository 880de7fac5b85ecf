// The last rules of the adverbial after a verb phrase: infinitives of purpose, clauses after a
// conjunction, examples and comparisons, dates and durations, a few place words, and at the end
// the clause-level adverbials and the empty adverbial.
#include "parser/post_verbal/post_verbal.h"

namespace talmo::parser::bCEP5 {
namespace {

// The outer role is "adv_predicator", although both callers read the phrase itself as
// "inf_predicator". verb_word is the main verb: in 去 商店 買 東西 the infinitive holds 買 and modifies
// 去.
Term<Synt> purpose(const Term<Synt>& verb_phrase, const Term<Text>& verb_word) {
    return item_of(infinitive(conjunction(""), vp2s({verb_phrase}, "adv_predicator")), verb_word);
}

// A clause item: conjunction, subject and predicate.
Term<Synt> clause_item(const Term<Text>& conj, const Term<Synt>& subject, const Term<Synt>& predicate,
                       const Term<Text>& verb_word) {
    // The clause gets no adverbial and no closing preposition of its own. The conjunction is free
    // text and may carry its own comma, as ",such as" does; such callers add no separate comma
    // item.
    return item_of(adv_clause(conjunction(conj), adverbial(nil), subject, predicate, preposition("")),
                   verb_word);
}

// The two infinitive rules strip optional words from the front, read an adverb and a verb V, and
// then test the pair Verb and V. For 買 東西 after 去 商店, V is 買 and 東西 is left for get_VP_rest_0. The
// first rule declines when 了 follows the verb; the second takes 了 only at the end of the phrase.
// In 吃飯 了 it reads 吃飯 from Before, requires that nothing is left over, and drops 了.
void add_infinitives_and_clauses(Rules<vp1_adverbialz_0> rules) {
    auto [Adverbial, Role, Verbs, Verb, Words, Rest] = rules.arguments();
    TextVar A, V, C, H, W, K;
    SenlistVar R0, R1, R2, R3, R4, R5, R6, R7, After, Before;
    SyntVar G, VP, P, NP, NPs;
    SyntListVar Mods;

    // 他 去 商店 買 東西: "he goes to the shop to buy things".
    rules.rule("an infinitive of purpose") = {
        !begins(Words, {"時間"}, _),
        member_0(Role, {"predicator", "inf_predicator"}),
        rid_of_qu(Words, R1),
        rid_of_yao(R1, R2),
        get_adverb_0(A, R2, R3),
        !member_0(A, {"還", "就", "也", "並", "而", "至少"}),
        verb_0(V, R3, R4),
        rid_of_hao(R4, R5),
        inf_advz_cons(Verb, V),
        V != "進",
        !begins(R5, {"了"}, _),
        !begins(R5, {"前"}, _),
        !has_letter("verb", V, 'e'),
        get_rest_verb(V, G, R5, R6),
        get_VP_rest_0(VP, advs({adverb(A)}), G, V, "", "inf_predicator", R6, R7),
        inf_vp_cons(V, VP),
        rid_of_lai_0(R7, Rest),
        Adverbial == adverbial({purpose(VP, Verb)}),
    };
    // 他 去 吃飯 了: "he has gone to eat".
    rules.rule("a bare verb before a closing 了") = {
        !begins(Words, {"時間"}, _),
        searchkeystr1_0(Words, "了", Before, Rest),
        phrase_end_0(Rest),
        member_0(Role, {"predicator", "inf_predicator"}),
        rid_of_qu(Before, R1),
        rid_of_yao(R1, R2),
        get_adverb_0(A, R2, R3),
        !member_0(A, {"還", "就", "也", "並", "而"}),
        verb_0(V, R3, R4),
        rid_of_hao(R4, R5),
        inf_advz_cons(Verb, V),
        !member_0(V, {"進", "逃走"}),
        !has_letter("verb", V, 'e'),
        P == phrase(vp0(advs({adverb(A)}), verbs({verb(V)}, V), adverbial(nil)), function("inf_predicator")),
        inf_vp_cons(V, P),
        rid_of_lai_0(R5, R6),
        R6 == nil,
        Adverbial == adverbial({purpose(P, Verb)}),
    };
    // The purpose rule for a phrase without a subject belongs to an earlier group and has already
    // been tried. Here np_0 must run first, because it finds the head H that vp_0 takes as its
    // subject: with 大家 參加, H is 大家 and the predicate is 參加.
    rules.rule("comma, 以便 and a clause") = {
        Role == "predicator",
        begins(Words, {",", "以便"}, After),
        np_0(NP, "subject", H, After, R1),
        vp_0(VP, H, _, "cls_predicator", R1, Rest),
        Adverbial == adverbial({comma(","), clause_item("以便", np2s({NP}, function("subject")), VP, Verb)}),
    };
    // Letter d marks conjunctions that take a full clause, while letter c, in the purpose rules,
    // goes with a bare verb phrase. 但是, 但 and 所以 are refused even if they carry the letter; unless
    // another rule takes them, they stay in Rest.
    rules.rule("a conjunction of feature d and a clause") = {
        Role == "predicator",
        conjunction_0(C, Words, R1),
        !member_0(C, {"但是", "但", "所以"}),
        has_letter("conjunction", C, 'd'),
        np_0(NP, "subject", H, R1, R2),
        vp_0(VP, H, _, "cls_predicator", R2, Rest),
        Adverbial == adverbial({clause_item(C, np2s({NP}, function("subject")), VP, Verb)}),
    };
    // ..., 以 人民 的 利益 為 目標: "..., with the people's interest as the aim".
    rules.rule("comma, 以 ... 為 ...") = {
        Role == "predicator",
        begins(Words, {",", "以"}, After),
        vi("為"),
        searchkeystr1_0(After, "為", Before, R2),
        adjs_c_0(Mods, Before, R1),
        R1 == nil,
        np_0(NP, "object", _, R2, Rest),
        phrase_end_0(Rest),
        Adverbial ==
            adverbial({phrase_list({comma(","), eng("with"), adjs(Mods, modify("noun")), eng("as"), NP})}),
    };
    // The comma is part of the conjunction text, so the result is one item and not a comma
    // followed by a clause. The clause has no subject, and 例如 itself is replaced.
    rules.rule("comma, 例如 such as") = {
        begins(Words, {",", "例如"}, After),
        adv_VP_0(VP, "", _, "predicator", After, Rest),
        Adverbial == adverbial({clause_item(",such as", no_subject(), VP, Verb)}),
    };
    // 在 is only looked at and stays in After, so adv_VP_0 reads it as the start of the phrase: in
    // ", 如 在 學校 學習" it receives 在 學校 學習. Without 在 the rule fails, as 如 alone is not enough for
    // this reading.
    rules.rule("comma, 如 在 such as") = {
        Words == list({single(","), single("如")}, After),
        begins(After, {"在"}, _),
        adv_VP_0(VP, "", _, "predicator", After, Rest),
        Adverbial == adverbial({clause_item(",such as", no_subject(), VP, Verb)}),
    };
    // 笑 得 像 孩子 一樣: "laugh like a child".
    rules.rule("像 ... 一樣") = {
        get_comma_0(Words, R0),
        R0 == cons(single(W), After),
        member_0(W, {"像", "好像", "如同"}),
        member1_2(K, {"一樣", "那樣", "一般"}),
        is_preposition(K, _),
        searchkeystr1_0(After, K, Before, Rest),
        phrase_end_0(Rest),
        null_or_NPS_0(NPs, H, "subject", Before, R1),
        adv_VP_0(VP, H, _, "predicator", R1, R2),
        R2 == nil,
        Adverbial == adverbial({clause_item(W, NPs, VP, Verb)}),
    };
    // A stop for a comma and 以 that the rules above could not read. The commit keeps the noun
    // rules and the clause-level adverbials from trying these words, and both words stay in Rest.
    // It must remain below the rule for 以 ... 為, which would otherwise never be reached.
    rules.rule("comma and 以") = {
        begins(Words, {",", "以"}, _),
        commit,
        Adverbial == adverbial(nil),
        Rest == Words,
    };
}

// Many of these rules start with a plain noun phrase and no marking word, so they rely on the main
// verb or on the head noun H. In the first one text_join splits Verb: 送到 ends in 到 and passes,
// then 他 手 is the noun phrase and 中 the closing preposition.
void add_nouns_and_last_rules(Rules<vp1_adverbialz_0> rules) {
    auto [Adverbial, Role, Verbs, Verb, Words, Rest] = rules.arguments();
    TextVar P, H, A, W1, W2, N, N1, N2, K;
    SenlistVar R0, R1, R2, After, Before;
    SyntVar NP, NPs;
    SyntListVar L, Mods;

    // 送 到 他 手 中: a closing preposition after a verb in 到.
    rules.rule("a closing preposition after a verb in 到") = {
        Role == "predicator",
        text_join(_, "到", Verb),
        np_0(NP, "Preposition Object", _, Words, R1),
        preposition0_0("suf1", P, R1, R2),
        rid_of_lai_0(R2, Rest),
        Adverbial == adverbial({item_of(framed("", preposition_object(NP), P), Verb)}),
    };
    // 住 了 三年: "lived for three years".
    rules.rule("a date noun phrase") = {
        Role == "predicator",
        np_0(NP, "Preposition Object", H, Words, Rest),
        is_date_noun_0(H),
        Adverbial == adverbial({item_of(prep_item(" for", preposition_object(NP)), Verb)}),
    };
    // 有 is read and dropped. With 已經 有 三年 the result is two items, the adverb 已經 and " for" with
    // 三年, and both modify the main verb.
    rules.rule("an adverb, 有 and a date noun phrase") = {
        Role == "predicator",
        is_verb("有", _),
        get_adverb_0(A, Words, R1),
        begins(R1, {"有"}, After),
        np_0(NP, "Preposition Object", H, After, Rest),
        is_date_noun_0(H),
        Adverbial ==
            adverbial({item_of(adverb(A), Verb), item_of(prep_item(" for", preposition_object(NP)), Verb)}),
    };
    rules.rule("a noun phrase of feature t") = {
        Role == "predicator",
        has_letter("verb", Verb, 'I'),
        np_0(NP, "Preposition Object", H, Words, Rest),
        has_noun_letter(H, 't'),
        Adverbial == adverbial({item_of(prep_item("", preposition_object(NP)), Verb)}),
    };
    // 送 給 了 他: "sent to him".
    rules.rule("給 了 to") = {
        Role == "predicator",
        begins(Words, {"給", "了"}, After),
        nps_0(NPs, _, "Preposition Object", After, Rest),
        Adverbial == adverbial({item_of(prep_item("to", NPs), Verb)}),
    };
    // No noun stands between 在 and 上面, so "it" is supplied as the object and 上面 becomes the
    // closing word of the frame. The rule stands before the next one, which could read the same
    // two words as an adverb.
    rules.rule("作用 在 上面") = {
        Role == "predicator",
        begins(Words, {"在", "上面"}, R1),
        phrase_end_0(R1),
        Verb == "作用",
        Adverbial ==
            adverbial({item_of(
                framed("", preposition_object(bare_noun_phrase("it", "Preposition Object")), "上面"), Verb)}),
        Rest == R1,
    };
    // 在 is dropped and the place word alone becomes the adverb. As with 回家, the relation then
    // calls itself on the remaining words and puts this item in front of what it finds.
    rules.rule("在 下面 as an adverb") = {
        Role == "predicator",
        Words == list({single("在"), single(W2)}, After),
        member_0(W2, {"下面", "上面"}),
        has_letter("verb", Verb, 'I'),
        vp1_adverbialz_0(adverbial(L), "predicator", Verbs, Verb, After, Rest),
        Adverbial == adverbial(cons(item_of(adverb(W2), Verb), L)),
    };
    // ..., 運費 還 沒有 包括 在內: "..., not including the freight".
    rules.rule("comma, ... 還 不 包括 在內") = {
        member_0(Role, {"predicator", "cls_predicator"}),
        is_adverb("在內", _),
        is_adverb("還", _),
        get_comma_0(Words, R0),
        searchkeystr1_0(R0, "還", Before, After),
        After == list({single(N1), single(N2), single("在內")}, R2),
        member_0(N1, {"不", "沒有", "沒"}),
        member_0(N2, {"計算", "包括"}),
        participle_nps_0(NPs, "Preposition Object", Before, R1),
        R1 == nil,
        Adverbial == adverbial({comma(","), item_of(prep_item("not including", NPs), Verb)}),
        Rest == R2,
    };
    // Unlike the date rules this one accepts any role; the head noun alone decides. The infinitive
    // rules decline Words that open with 時間, which leaves such phrases available for this rule.
    rules.rule("a duration noun phrase with") = {
        np_0(NP, "Preposition Object", H, Words, Rest),
        either(has_noun_letter(H, 'a'), H == "時間"),
        Adverbial == adverbial({item_of(prep_item("with", preposition_object(NP)), Verb)}),
    };
    // The noun phrase is not tested and need not end the phrase, so this is a broad rule. It
    // stands after the narrower ones, and words behind the noun phrase go to Rest.
    rules.rule("為 and a noun phrase") = {
        begins(Words, {"為"}, After),
        np_0(NP, "Preposition Object", _, After, Rest),
        Adverbial == adverbial({item_of(prep_item("為", preposition_object(NP)), Verb)}),
    };
    // 十八 歲 以上: "above eighteen years".
    rules.rule("... 以上 or 以下") = {
        once({
            member1_2(K, {"以上", "以下"}),
            is_preposition(K, _),
            searchkeystr1_0(Words, K, Before, Rest),
            phrase_end_0(Rest),
            one_adjs_0(Mods, Before, R1),
            noun_0(N, R1, R2),
            R2 == nil,
        }),
        Adverbial ==
            adverbial({item_of(framed("",
                                      preposition_object(phrase(noun_phrase(adjs(Mods, modify(N)), noun(N)),
                                                                function("Preposition Object"))),
                                      K),
                               Verb)}),
    };
    // Both words become adverb items of their own, in the order of the text. The phrase must end
    // right after them; if more words follow, the rule fails and nothing is taken.
    rules.rule("這麼 and an adverb") = {
        Words == list({single(W1), single(W2)}, R1),
        has_letter("adverb", W2, 'a'),
        member_0(W1, {"這麼", "這樣", "如此"}),
        phrase_end_0(R1),
        Adverbial == adverbial({item_of(adverb(W1), Verb), item_of(adverb(W2), Verb)}),
        Rest == R1,
    };
    // The result of adverbialz_0 is passed on unchanged. If it fails, the next rule still lets the
    // relation succeed.
    rules.rule("the clause-level adverbials") = {
        adverbialz_0(Adverbial, Role, Verb, Words, Rest),
    };
    // This rule has no condition and therefore fits whatever is left, even an empty list. It must
    // be the last: placed higher, its commit would cut off the rules below it. It also ends the
    // recursion of rules such as 回家, where it supplies nil for L.
    rules.rule("nothing more") = {
        commit,
        Adverbial == adverbial(nil),
        Rest == Words,
    };
}

}  // namespace

// define_post_verbal adds this group after the others, and it must stay there, because its closing
// rule accepts any input. For the same reason the nouns come second here.
void add_purpose_and_conjunctions(Rules<vp1_adverbialz_0> rules) {
    add_infinitives_and_clauses(rules);
    add_nouns_and_last_rules(rules);
}

}  // namespace talmo::parser::bCEP5
