// What follows a verb phrase once its verb and object are read (one_advz) and what follows a verb
// that takes no object (vp0_advz): purpose phrases (去 北京 學習 "go to Beijing to study"),
// prepositional phrases after the verb, dates, adverbs and a few fixed pairs. Some rules stop
// with nothing read, where the next word belongs to what follows.
#include "parser/sentence_forms/sentence_forms.h"
#include "parser/sentences/sentences.h"
#include "parser/verb_phrase_support/verb_phrase_support.h"

namespace talmo::parser::bCEP0 {
namespace {

// The noun Noun with the modifiers Mods as a preposition's object.
Term<Synt> noun_item(const Term<SyntList>& mods, const Term<Text>& noun_word) {
    return phrase(noun_phrase(adjs(mods, modify(noun_word)), noun(noun_word)),
                  function("Preposition Object"));
}

// Reads one continuation after the verb phrase, with Rest as what remains. Order matters: the
// rules that stop commit with Rest == Words, which keeps the rules below from taking a word that
// belongs to what follows. Many rules ask for the role predicator, so a verb phrase in another
// role takes fewer continuations.
void add_one_advz(Rules<one_advz> rules) {
    auto [Adverbial, Verb, Role, Words, Rest] = rules.arguments();
    TextVar W1, W2, W3, A, P, K, N, Head, V;
    SenlistVar T, R, R1, R2, R3, R4, R5, R6, Before, Inside;
    SyntVar VP, NPs, Verbs;
    SyntListVar L, Mods;

    // The role is a parameter because the rule for 為 and a person passes "adverbial", while the
    // others pass "adv_predicator". conj is "" where no conjunction is read.
    auto purpose = [&](const Term<Text>& conj, const Term<Synt>& verb_phrase, const Term<Text>& role) {
        return adv(infinitive(conjunction(conj), vp2s({verb_phrase}, role)), modify(Verb));
    };
    // Either side may be "": 到 北京 去 has an opening word only, 三十歲 以上 a closing word only.
    auto prepositional = [&](const Term<Text>& opening, const Term<Synt>& object, const Term<Text>& closing) {
        return adv(adv_p(preposition(opening), object, preposition(closing)), modify(Verb));
    };

    rules.rule("並 stops") = {begins(Words, {"並"}, _), commit, Adverbial == adverbial(nil), Rest == Words};
    // 去 也 是 為了 學習: "go also to study"; 是 為了 goes.
    rules.rule("adverb, 是 為了 and a verb phrase") = {
        Role == "predicator",
        Words == plain_words({W1, "是", W3}, T),
        once({
            is_adverb(W1, _),
            member_0(W3, {"為", "為了"}),
            ph_vp_0(VP, _, "", "predicator", cons(single(W1), T), Rest),
        }),
        Adverbial == adverbial({purpose(W3, VP, "adv_predicator")}),
    };
    // This rule and the next must stand above the one for an adverb that stops. 就 is an adverb,
    // and if it lacks the letter a that rule would commit with nothing read and 就 是 would never be
    // reached.
    rules.rule("就 是 after 經過") = {
        begins(Words, {"就", "是"}, T),
        Rest == T,
        phrase_end_0(T),
        member_0(Verb, {"過", "經過", "走過"}),
        commit,
        Adverbial == adverbial({adv(adverb("then there will be"), modify(Verb))}),
    };
    rules.rule("就 到 了 after 經過") = {
        begins(Words, {"就", "到", "了"}, T),
        Rest == T,
        phrase_end_0(T),
        member_0(Verb, {"過", "經過", "走過"}),
        commit,
        Adverbial == adverbial({adv(adverb("then there will be"), modify(Verb))}),
    };
    // An adverb without the letter a belongs to what follows.
    rules.rule("an adverb that stops") = {
        !begins(Words, {"住"}, _),
        adverb_0(A, Words, _),
        !has_letter("adverb", A, 'a'),
        commit,
        Adverbial == adverbial(nil),
        Rest == Words,
    };
    // The adverbial is empty as in the rules that stop, but here the words are used up: Rest
    // starts after 中 and whatever rid_of_liao_0 removes.
    rules.rule("a closing 中 at the end") = {
        preposition_0(P, Words, R1),
        rid_of_liao_0(R1, Rest),
        phrase_end_0(Rest),
        member_0(P, {"中", "當中", "中間", "之中"}),
        commit,
        Adverbial == adverbial(nil),
    };
    // Has to precede the next rule, which would otherwise read 為 or 為了 after a comma as the
    // purpose of this verb if the dictionary gives it the letter c.
    rules.rule("comma before 為 stops") = {
        Role == "predicator",
        Words == plain_words({",", W2}, _),
        member_0(W2, {"為", "為了", "從而"}),
        commit,
        Adverbial == adverbial(nil),
        Rest == Words,
    };
    // The verb group is read first, because get_VP_rest1_0 needs both the group and its head to go
    // on to the object. The comma is used up and doesn't appear in the result.
    rules.rule("comma, a conjunction of purpose and a verb phrase") = {
        Role == "predicator",
        Words == plain_words({",", W2}, T),
        has_letter("conjunction", W2, 'c'),
        get_verbs0_0(Verbs, Head, T, R1),
        get_VP_rest1_0(VP, advs(nil), Verbs, Head, "", "predicator", R1, Rest),
        Adverbial == adverbial({purpose(W2, VP, "adv_predicator")}),
    };
    // 是 is dropped and the conjunction kept: for 是 為了 學習, W2 is 為了 and T is 學習. A phrase that
    // opens with 給 is turned away here but can still be read by the next rule, which leaves the
    // whole of T to ph_vp_0.
    rules.rule("是 為了 and a verb group") = {
        Role == "predicator",
        Words == plain_words({"是", W2}, T),
        once({
            member_0(W2, {"為", "為了"}),
            !begins(T, {"給"}, _),
            get_verbs0_0(Verbs, Head, T, R1),
            get_VP_rest2_0(VP, advs(nil), Verbs, Head, "", "predicator", R1, R2),
            rid_of_erwei(R2, Rest),
        }),
        Adverbial == adverbial({purpose(W2, VP, "adv_predicator")}),
    };
    rules.rule("是 為了 and a verb phrase") = {
        Role == "predicator",
        Words == plain_words({"是", W2}, T),
        once({
            member_0(W2, {"為", "為了"}),
            ph_vp_0(VP, _, "", "predicator", T, Rest),
        }),
        Adverbial == adverbial({purpose(W2, VP, "adv_predicator")}),
    };
    // 要 serves as the conjunction of the infinitive, so the verb phrase is read from the word
    // after it.
    rules.rule("要 and a verb phrase") = {
        Role == "predicator",
        begins(Words, {"要"}, T),
        once({simple_vp_0(VP, _, "", "predicator", T, Rest)}),
        Adverbial == adverbial({purpose("要", VP, "adv_predicator")}),
    };
    // 到 北京 去: "to Beijing"; 去 goes.
    rules.rule("到 a place 去") = {
        Role == "predicator",
        begins(Words, {"到"}, T),
        once({
            member1_2(K, {"去", "來"}),
            is_verb(K, _),
            searchkeystr1_0(T, K, Before, Rest),
            phrase_end_0(Rest),
            simple_nps_0(NPs, _, "Preposition Object", Before, nil),
        }),
        Adverbial == adverbial({prepositional("到", NPs, "")}),
    };
    // ph_vp_0 gets Words with 對 still in front, since the 對 phrase is part of the purpose verb
    // phrase: 對 他 說明 is read as one.
    rules.rule("對 and a verb phrase") = {
        Role == "predicator",
        begins(Words, {"對"}, _),
        once({ph_vp_0(VP, _, "", "predicator", Words, Rest)}),
        Adverbial == adverbial({purpose("", VP, "adv_predicator")}),
    };
    // The conjunction follows directly, so the stop for a comma before 為 doesn't touch it. Nothing
    // is wrapped in once, which leaves other readings of the verb group open if the remainder of
    // the verb phrase fails.
    rules.rule("a conjunction of purpose and a verb phrase") = {
        Role == "predicator",
        Words == cons(single(W1), T),
        has_letter("conjunction", W1, 'c'),
        get_verbs0_0(Verbs, Head, T, R1),
        get_VP_rest2_0(VP, advs(nil), Verbs, Head, "", "predicator", R1, Rest),
        Adverbial == adverbial({purpose(W1, VP, "adv_predicator")}),
    };
    // 才能 is looked up as a noun, "talent", but before a verb it means "only then can". The rule
    // takes it in that second sense: the word is used up, and the verb phrase after it, read as
    // inf_predicator, must reach the end of the phrase.
    rules.rule("才能 and a verb phrase") = {
        Role == "predicator",
        once({noun_0(N, Words, R1), N == "才能"}),
        once({
            simple_vp_0(VP, _, "", "inf_predicator", R1, Rest),
            phrase_end_0(Rest),
        }),
        Adverbial == adverbial({purpose("", VP, "adv_predicator")}),
    };
    rules.rule("打撈 出海") = {
        Verb == "打撈",
        begins(Words, {"出海"}, T),
        Rest == T,
        phrase_end_0(T),
        Adverbial == adverbial({adv(adverb("出海"), modify("打撈"))}),
    };
    // Calls one_advz again on the words after 回家 and puts 回家 in front of what it finds. In 回家 吃飯,
    // if the inner call reads 吃飯 as a purpose, the result is 回家 followed by that purpose. When the
    // inner call stops with nothing, L is empty and 回家 stands alone.
    rules.rule("回家 and more") = {
        Words == cons(single(W1), T),
        is_adverb(W1, _),
        W1 == "回家",
        one_advz(adverbial(L), Verb, Role, T, Rest),
        Adverbial == adverbial(cons(adv(adverb(W1), modify(Verb)), L)),
    };
    // 控告 他 偷竊: "accuse him for stealing".
    rules.rule("a charge after 起訴") = {
        once({
            member_0(Verb, {"起訴", "控告", "控訴"}),
            ph_vp_0(VP, _, "", "predicator", Words, Rest),
            phrase_end_0(Rest),
        }),
        Adverbial == adverbial({prepositional(
                         "for", preposition_object(participle_np(VP, function("Preposition Object"))), "")}),
    };
    // A second verb phrase right after the first is its purpose.
    rules.rule("a second verb phrase") = {
        member_0(Role, {"predicator", "cls_predicator"}),
        rid_of_lai_0(Words, R1),
        rid_of_qu(R1, R2),
        rid_of_jinxing(R2, R3),
        verb_0(V, R3, R4),
        V != "進",
        !replaced_by_dic_0("verb", V, 'e', {"具有"}),
        get_VP_rest1_0(VP, advs(nil), verbs({verb(V), adverb("")}, V), V, "", "predicator", R4, R5),
        rid_of_lai_0(R5, R6),
        rid_of_whatde(R6, Rest),
        commit,
        Adverbial == adverbial({purpose("", VP, "adv_predicator")}),
    };
    // Words is passed whole because ph_vp_0 needs the marker to see a disposal phrase; W1 is there
    // just to test it.
    rules.rule("把 and a verb phrase") = {
        Words == cons(single(W1), _),
        once({
            member_0(W1, {"把", "將"}),
            member_0(Role, {"predicator", "cls_predicator"}),
            ph_vp_0(VP, _, "", "adv_predicator", Words, Rest),
            phrase_end_0(Rest),
        }),
        Adverbial == adverbial({purpose("", VP, "adv_predicator")}),
    };
    // The date test is inside once, so other readings of the modifiers and noun are tried until
    // one ends in a date noun. The date is added as a bare noun phrase, with no preposition.
    rules.rule("a date") = {
        once({
            member_0(Role, {"predicator", "adv_predicator"}),
            one_adjs_0(Mods, Words, R1),
            noun_0(N, R1, Rest),
            is_date_noun_0(N),
        }),
        Adverbial == adverbial({phrase_list({noun_item(Mods, N)})}),
    };
    // 為 他 去 做: the 為 phrase goes inside the purpose verb phrase.
    rules.rule("為 a person and a verb phrase") = {
        Role == "predicator",
        begins(Words, {"為"}, T),
        once({phrase_np_0(NPs, _, "Preposition Object", T, R1)}),
        once({
            get_adverb_0(A, R1, R2),
            rid_of_jinxing(R2, R3),
            verb_0(V, R3, R4),
            get_VP_rest2_0(VP,
                           advs({prep_item("為", preposition_object(NPs)), adverb(A)}),
                           verbs({verb(V), adverb("")}, V),
                           V,
                           "",
                           "adverbial",
                           R4,
                           Rest),
        }),
        Adverbial == adverbial({purpose("", VP, "adverbial")}),
    };
    // vp_begin checks that a verb phrase can start at T before ph_vp_0 attempts the full reading.
    // 來 is dropped, while the comma is kept as an item of its own.
    rules.rule("comma, 來 and a verb phrase") = {
        Words == plain_words({",", "來"}, T),
        vp_begin(T),
        ph_vp_0(VP, _, "", "predicator", T, Rest),
        Adverbial == adverbial({comma(","), purpose("", VP, "adv_predicator")}),
    };
    // Takes modifiers and a single noun, not a list, and doesn't ask for the end of the phrase.
    rules.rule("comma, 作為 and a noun") = {
        Words == plain_words({",", "作為"}, T),
        ph_adjs(Mods, "Preposition Object", T, R1),
        noun_0(N, R1, Rest),
        Adverbial == adverbial({prepositional("作為", preposition_object(noun_item(Mods, N)), "")}),
    };
    // zai_advz_cons checks that the verb and the preposition go together before any noun phrase is
    // read. 以 and 為 are refused, as they can also open a purpose. For 放 在 桌子 上, P is 在, NPs is 桌子,
    // and K is 上 if handle_prep_0 takes it as the closing word.
    rules.rule("a prepositional phrase at the end") = {
        once({
            preposition_0(P, Words, R1),
            zai_advz_cons(Verb, P),
            !member_0(P, {"以", "為"}),
            replaced_by_dic_0("preposition", P, 'b', nil),
            simple_nps_0(NPs, _, "Preposition Object", R1, R2),
            handle_prep_0("adv", P, K, R2, Rest),
            phrase_end_0(Rest),
        }),
        Adverbial == adverbial({prepositional(P, NPs, K)}),
    };
    // The noun phrases hang on 尤其是 or 特別是 as if it were a preposition, and the comma before it is
    // kept.
    rules.rule("comma, 尤其是 and noun phrases") = {
        Words == plain_words({",", W2}, T),
        member_0(W2, {"尤其是", "特別是"}),
        once({
            simple_nps_0(NPs, _, "Preposition Object", T, Rest),
            phrase_end_0(Rest),
        }),
        Adverbial == adverbial({comma(","), prepositional(W2, NPs, "")}),
    };
    // 三十歲 以上: "above thirty".
    rules.rule("以上 or 以下") = {
        once({
            member1_2(K, {"以上", "以下"}),
            is_preposition(K, _),
            searchkeystr1_0(Words, K, Before, Rest),
            phrase_end_0(Rest),
            one_adjs_0(Mods, Before, R1),
            noun_0(N, R1, nil),
        }),
        Adverbial == adverbial({prepositional("", preposition_object(noun_item(Mods, N)), K)}),
    };
    // The first once fixes where the bracket closes; ph_vp_0 must then use up all of Inside. The
    // verb phrase stands between its brackets as a remark, with no link to the verb as a purpose.
    rules.rule("a bracketed verb phrase") = {
        Role == "predicator",
        begins(Words, {"("}, T),
        once({
            vp_begin(T),
            searchkeystr1_0(T, ")", Inside, Rest),
            phrase_end_0(Rest),
        }),
        once({ph_vp_0(VP, _, "", "predicator", Inside, nil)}),
        Adverbial == adverbial({phrase_list({noun("("), VP, noun(")")})}),
    };
    // There is no rule below that reads nothing. If get_adverbs_0 fails as well, one_advz fails,
    // and the caller gets no empty adverbial from here.
    rules.rule("adverbs") = {
        get_adverbs_0(L, Verb, Words, Rest),
        commit,
        Adverbial == adverbial(L),
    };
}

}  // namespace

void define_post_verbal_adverbials() {
    Rules<one_advz> after_object;
    add_one_advz(after_object);
}

}  // namespace talmo::parser::bCEP0
