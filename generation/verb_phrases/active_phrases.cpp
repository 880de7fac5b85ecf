// Verb phrases in the active voice: the verb group in English, then the object, the complements
// and the adverbs in the places English gives them.
#include "generation/driver/lists.h"
#include "generation/verb_phrases/groups.h"
#include "generation/verb_phrases/scheme.h"
#include "generation/verb_phrases/verb_phrases.h"
#include "generation/vocabulary.h"
#include "generation/word_forms/word_forms.h"

namespace talmo::generation::bCET2 {
namespace {

using bCET0::member1_item;

// Writes an active verb phrase by splitting it into verb group, adverbs and complements and then
// adding the English of each part to a growing text. Each kind of phrase has its own group of
// rules: object with complement and predicatives here, then phrases without an object, then those
// with one. Within a group the special cases stand before the general rule, because rules are
// tried in the order they are added. The verb group is written directly after Prefix, except where
// a rule first puts a conjunction or fronted adverbials there, and the last step of a rule binds
// English.
void add_causatives_and_copulas(Rules<tran_phrase_0>& rules) {
    auto [Phrase, Subject, GovVerb, Form, Prefix, English] = rules.arguments();
    // After split_adverbs, s.Before goes into the verb group, while s.VerbAdvs and s.After are
    // written behind the complement, in that order. The text passes through s.V and s.T1 to s.T4;
    // skipping a link would lose what had been written before it.
    Scheme s;
    SyntVar Advs, Verbs, Object, Complex, Adverbial;
    SyntListVar Predicatives;
    // The general copula rule gets the comparison from the adverbs in s.After. The 不見得 rule passes
    // a fixed 更 instead and must come first, since the general rule matches the same phrases.
    TextVar Comparison;

    // The verb is given both the subject and the noun of the complement as one text: 他 and 老師 make
    // "他^老師". The complement's noun has to be found before tran_verbs_0, which takes that text in
    // the place of the subject.
    rules.rule("an object and its complement") = {
        Phrase == phrase(vp_oc(Advs, Verbs, Object, Complex), _),
        split_adverbs(s, Advs, Verbs),
        get_noun_0("object", Complex, s.N),
        format_text(s.Agreement, "%s^%s", {Subject, s.N}),
        tran_verbs_0(s.Before, s.Verbs2, "vp_oc", s.Agreement, Form, Prefix, s.V),
        tran_complex_phrase(Complex, Object, Subject, s.Verb, s.V, s.T1),
        tran_advs_0(s.VerbAdvs, "verb", s.Verb, s.T1, s.T2),
        tran_advs_0(s.After, "verb", s.Verb, s.T2, English),
    };
    // 不見得 比 ... 好: the predicative is comparative even without a 比 phrase.
    rules.rule("不見得 with predicatives") = {
        Phrase == phrase(vp_pd(Advs, Verbs, Predicatives, Adverbial), _),
        split_adverbs(s, Advs, Verbs),
        s.Verb == "不見得",
        tran_verbs_0(s.Before, s.Verbs2, "vp_pd", Subject, Form, Prefix, s.V),
        tran_pds(Predicatives, "更", s.V, s.T1),
        tran_advs_0(s.VerbAdvs, "verb", s.Verb, s.T1, s.T2),
        tran_advs_0(s.After, "verb", s.Verb, s.T2, s.T3),
        tran_adverbial_0(Adverbial, s.Verb, s.T3, s.T4),
        get_vp0_attr(Form, s.Construction),
        drop_stranded_preposition(s.Construction, Verbs, s.V, s.T4, English),
    };
    // 符合 到 ...: a verb read as a copula has no object for its "to" either.
    rules.rule("a copula with predicatives") = {
        Phrase == phrase(vp_pd(Advs, Verbs, Predicatives, Adverbial), _),
        split_adverbs(s, Advs, Verbs),
        get_compare_flag(s.After, Comparison),
        tran_verbs_0(s.Before, s.Verbs2, "vp_pd", Subject, Form, Prefix, s.V),
        tran_pds(Predicatives, Comparison, s.V, s.T1),
        tran_advs_0(s.VerbAdvs, "verb", s.Verb, s.T1, s.T2),
        tran_advs_0(s.After, "verb", s.Verb, s.T2, s.T3),
        tran_adverbial_0(Adverbial, s.Verb, s.T3, s.T4),
        get_vp0_attr(Form, s.Construction),
        drop_stranded_preposition(s.Construction, Verbs, s.V, s.T4, English),
    };
}

// The last rule accepts any vp0, so every special case must be added before it. The first three
// rules commit before they translate, so a failure after that point fails the phrase; the others
// commit at the end and leave a failed phrase to the next rule.
void add_intransitives(Rules<tran_phrase_0>& rules) {
    auto [Phrase, Subject, GovVerb, Form, Prefix, English] = rules.arguments();
    // Where s.Construction is used, it is derived from Form and serves twice: it tells
    // tran_verbs_0 which construction to build, and drop_stranded_preposition gets the same value
    // together with the text before and after the complements. The two calls must agree.
    Scheme s;
    // Until is the item replaced in the list of adverbs. The new item begins with "even to" and no
    // longer matches "until", so the second pass through tran_phrase_0 cannot take the same rule
    // again for it. First is the 到 phrase after 回; it is written alone right behind the verb, and
    // the rest of the adverbial follows the verb's adverbs.
    SyntVar Advs, Verbs, Adverbial, Role, Group, Until, First, Item;
    // Tail is what follows 是 in the verb group: 會, 是, 走 is translated again as 會, 走. Each pass
    // removes one 是, so the repetition ends.
    SyntListVar Items, NewItems, Tail, RestItems, Others;
    // P is the prefix with the conjunction in front: CE "and" and Prefix " that" give " and that".
    // The verb group is then written after P, not Prefix, and the conjunction is left out of the
    // adverbs passed on, or it would appear twice.
    TextVar A, Head, C, B, CE, P, W, WE;

    // 直到 天亮 都 不 睡: "not sleep even to daybreak".
    rules.rule("a negated until") = {
        Phrase == phrase(vp0(Advs, Verbs, Adverbial), Role),
        Verbs == verbs(cons(auxiliary(A), _), _),
        in_list(A, {"不會", "不能", "不", "沒有", "沒"}),
        Advs == advs(Items),
        Items == cons(Until, _),
        Until == adv_p(preposition("until"), Group, preposition("")),
        substitute(Items, Until, adv_p(preposition("even to"), Group, preposition("")), NewItems),
        commit,
        tran_phrase_0(
            phrase(vp0(advs(NewItems), Verbs, Adverbial), Role), Subject, GovVerb, Form, Prefix, English),
    };
    // 會是: the 是 adds nothing to the verb that follows.
    rules.rule("an auxiliary before 是") = {
        Phrase ==
            phrase(vp0(Advs, verbs(list<SyntList>({auxiliary(A), auxiliary("是")}, Tail), Head), Adverbial),
                   Role),
        commit,
        tran_phrase_0(phrase(vp0(Advs, verbs(cons(auxiliary(A), Tail), Head), Adverbial), Role),
                      Subject,
                      "passive_voice",
                      Form,
                      Prefix,
                      English),
    };
    // 回 到 家 很 晚: "come back home late", the 到 phrase right after the verb.
    rules.rule("回 with a 到 phrase") = {
        Phrase == phrase(vp0(Advs, Verbs, adverbial(cons(First, RestItems))), _),
        get_verb_0(Verbs, s.Verb),
        s.Verb == "回",
        First == adv(adv_p(preposition("到"), _, _), _),
        commit,
        get_pre_advs(Advs, s.Before, s.After),
        get_verbs_advs(Verbs, s.Verbs2, s.VerbAdvs),
        get_vp0_attr(Form, s.Construction),
        tran_verbs_0(s.Before, s.Verbs2, s.Construction, Subject, Form, Prefix, s.V),
        tran_adverbial_0(adverbial({First}), s.Verb, s.V, s.T1),
        verb_and_after_advs(s, s.T1, s.T2),
        tran_adverbial_0(adverbial(RestItems), s.Verb, s.T2, s.T4),
        drop_stranded_preposition(s.Construction, Verbs, s.V, s.T4, English),
    };
    // Applies only when the "than" phrase is the sole adverb. The verb group gets an empty adverb
    // list in its place, and Advs is written after the adverbial, so that the comparison closes
    // the phrase. Handing Advs to tran_verbs_0 as well would repeat it.
    rules.rule("a than phrase last") = {
        Phrase == phrase(vp0(Advs, Verbs, Adverbial), _),
        Advs == advs({adv_p(preposition("than"), _, _)}),
        get_verb_0(Verbs, s.Verb),
        get_verbs_advs(Verbs, s.Verbs2, s.VerbAdvs),
        get_vp0_attr(Form, s.Construction),
        tran_verbs_0(advs(nil), s.Verbs2, s.Construction, Subject, Form, Prefix, s.V),
        re_arrange(s.VerbAdvs, s.Arranged),
        tran_advs_0(s.Arranged, "verb", s.Verb, s.V, s.T1),
        tran_adverbial_0(Adverbial, s.Verb, s.T1, s.T2),
        tran_advs_0(Advs, "verb", s.Verb, s.T2, s.T4),
        drop_stranded_preposition(s.Construction, Verbs, s.V, s.T4, English),
        commit,
    };
    // The conjunction stands before " that": "and that he also came".
    rules.rule("a conjunction before that") = {
        Phrase == phrase(vp0(Advs, Verbs, Adverbial), _),
        Advs == advs({adverb(""), conjunction(C), adverb(B)}),
        Prefix == " that",
        has_adverb_letter(B, 'd'),
        get_verb_0(Verbs, s.Verb),
        get_verbs_advs(Verbs, s.Verbs2, advs(nil)),
        is_conj(C, CE),
        format_text(P, " %s%s", {CE, Prefix}),
        get_vp0_attr(Form, s.Construction),
        tran_verbs_0(advs({adverb(B)}), s.Verbs2, s.Construction, Subject, Form, P, s.V),
        tran_adverbial_0(Adverbial, s.Verb, s.V, s.T4),
        drop_stranded_preposition(s.Construction, Verbs, s.V, s.T4, English),
        commit,
    };
    // Looks through the adverbial for an adverb of letter h and writes it directly after the verb
    // group. If only the second of two items has the letter, that one is written first and the
    // other stays in Others. Without the delete_ step the adverb would be written again with the
    // adverbial.
    rules.rule("an adverb next to the verb") = {
        Phrase == phrase(vp0(Advs, Verbs, adverbial(Items)), _),
        member1_item(Item, Items),
        Item == adv(adverb(W), _),
        has_adverb_letter(W, 'h'),
        is_adverb(W, WE),
        split_adverbs(s, Advs, Verbs),
        get_vp0_attr(Form, s.Construction),
        tran_verbs_0(s.Before, s.Verbs2, s.Construction, Subject, Form, Prefix, s.V),
        format_text(s.T1, "%s %s", {s.V, WE}),
        verb_and_after_advs(s, s.T1, s.T2),
        delete_(Items, Item, Others),
        tran_adverbial_0(adverbial(Others), s.Verb, s.T2, s.T4),
        drop_stranded_preposition(s.Construction, Verbs, s.V, s.T4, English),
        commit,
    };
    // 能 走: "may go", asked for through the head verb in the place of the form.
    rules.rule("能 with a verb of going") = {
        Phrase == phrase(vp0(Advs, Verbs, Adverbial), _),
        !is_conj("能否", _),
        !is_conj("是否", _),
        Verbs == verbs(cons(auxiliary("能"), _), Head),
        in_list(Head, {"進來", "走", "離開", "去", "回家"}),
        split_adverbs(s, Advs, Verbs),
        get_vp0_attr(Form, s.Construction),
        tran_verbs_0(s.Before, s.Verbs2, s.Construction, Subject, Head, Prefix, s.V),
        verb_and_after_advs(s, s.V, s.T2),
        tran_adverbial_0(Adverbial, s.Verb, s.T2, s.T4),
        drop_stranded_preposition(s.Construction, Verbs, s.V, s.T4, English),
        commit,
    };
    // 等 了 很 久: "have waited for a long time"; the verb's "for" has no object and gives way to
    // the duration's.
    rules.rule("a verb without an object") = {
        Phrase == phrase(vp0(Advs, Verbs, Adverbial), _),
        split_adverbs(s, Advs, Verbs),
        get_vp0_attr(Form, s.Construction),
        tran_verbs_0(s.Before, s.Verbs2, s.Construction, Subject, Form, Prefix, s.V),
        verb_and_after_advs(s, s.V, s.T2),
        tran_adverbial_0(Adverbial, s.Verb, s.T2, s.T4),
        drop_stranded_preposition(s.Construction, Verbs, s.V, s.T4, English),
    };
}

// Handles objects whose complement, place or adverbs need a special position. The English verb
// group is split in two: s.Front is written before the object and s.Rest after it. The 通過 rule
// comes before the two general rules for long objects, because they would accept 通過 too; it fronts
// that phrase alone and leaves OtherAfter with the object, whereas they front the whole of
// s.After.
void add_first_transitives(Rules<tran_phrase_0>& rules) {
    auto [Phrase, Subject, GovVerb, Form, Prefix, English] = rules.arguments();
    Scheme s;
    // AdjAdverbial and RestAdverbial divide Adverbial: the first is written together with the
    // object, the second at the end. Placed is likewise taken out of the adverbial and put at the
    // head of the adverbs that go with the object, so RestItems must be translated without it.
    SyntVar Advs, Verbs, Object, Adverbial, AdjAdverbial, RestAdverbial, Placed, Through, Item;
    SyntListVar Attributes, RestItems, AfterItems, OtherAfter;
    // P is the text the verb group is appended to. In the 通過 rule it joins the fronted phrase and
    // the prefix: " through talks" and " they" give " through talks, they". The same P must go to
    // get_2parts_eng, which receives it along with s.V to divide the text into s.Front and s.Rest.
    TextVar P, P0, E0, E1, E2, Prep;

    // 把 牆 漆 得 很 白 ... : the adjective complement follows the object.
    rules.rule("a predicative adjective after the object") = {
        Phrase == phrase(vp1(Advs, Verbs, Object, Adverbial), _),
        get_adj_adverbial(Adverbial, AdjAdverbial, RestAdverbial),
        object_verb_group(s, Advs, Verbs, Object, Subject, Form, Prefix),
        tran_phs_adverbial(
            AdjAdverbial, Object, Subject, s.Verb, "", s.After, s.Verb, s.VerbAdvs, s.Front, s.T1),
        text_join(s.T1, s.Rest, s.T2),
        tran_adverbial_0(RestAdverbial, s.Verb, s.T2, English),
        commit,
    };
    // 放 書 在 桌上: "put the book on the table", the place right after the object.
    rules.rule("a place right after the object") = {
        Phrase == phrase(vp1(Advs, Verbs, Object, adverbial(cons(adv(Placed, _), RestItems))), _),
        Subject != "there ",
        get_verb_0(Verbs, s.Verb),
        s.Verb != "連接",
        Placed == adv_p(preposition(Prep), _, _),
        in_list(Prep, {"入", "於", "進", "到", "在", "至"}),
        commit,
        object_verb_group(s, Advs, Verbs, Object, Subject, Form, Prefix),
        s.After == advs(AfterItems),
        tran_phrases_adv(
            Object, Subject, s.Verb, "", advs(cons(Placed, AfterItems)), s.Verb, s.VerbAdvs, s.Front, s.T1),
        text_join(s.T1, s.Rest, s.T2),
        tran_adverbial_0(adverbial(RestItems), s.Verb, s.T2, English),
    };
    // 通過 談判, 解決 他們 提出 的 問題: "through talks, solve the problems that they raised".
    rules.rule("a fronted 通過 before a long object") = {
        Phrase == phrase(vp1(Advs, Verbs, Object, Adverbial), _),
        long_object(Object, Attributes),
        split_adverbs(s, Advs, Verbs),
        s.After == advs(cons(Through, OtherAfter)),
        Through == adv_p(preposition("通過"), _, _),
        tran_adverbial_0(adverbial({adv(Through, modify(s.Verb))}), s.Verb, "", E0),
        format_text(P, "%s,%s", {E0, Prefix}),
        commit,
        get_noun_0("object", Object, s.N),
        format_text(s.Agreement, "%s^%s", {Subject, s.N}),
        tran_verbs_0(s.Before, s.Verbs2, "vp1", s.Agreement, Form, P, s.V),
        get_2parts_eng(s.V, P, s.Front, s.Rest),
        tran_phrases_adv(Object, Subject, s.Verb, "", advs(OtherAfter), s.Verb, s.VerbAdvs, s.Front, s.T1),
        text_join(s.T1, s.Rest, s.T2),
        tran_adverbial_0(Adverbial, s.Verb, s.T2, English),
    };
    // For a phrase with nothing written before it. One preposition other than 給 and 向 in s.After
    // is enough, and then all of s.After is fronted; the once stops a second such item from
    // starting the same attempt again. Since s.Before and s.After are already in P, the later
    // steps get advs(nil) for both. The text " in the end" becomes " in the end," and the verb
    // follows the comma.
    rules.rule("fronted adverbials before a long object") = {
        Phrase == phrase(vp1(Advs, Verbs, Object, Adverbial), _),
        Prefix == "",
        long_object(Object, Attributes),
        split_adverbs(s, Advs, Verbs),
        s.After == advs(AfterItems),
        once({
            member1_item(Item, AfterItems),
            Item == adv_p(preposition(Prep), _, _),
            !in_list(Prep, {"給", "向"}),
        }),
        tran_advs_0(s.Before, "verb", "", "", E0),
        tran_advs_0(s.After, "verb", "", E0, E1),
        text_join(E1, ",", P),
        get_noun_0("object", Object, s.N),
        format_text(s.Agreement, "%s^%s", {Subject, s.N}),
        tran_verbs_0(advs(nil), s.Verbs2, "vp1", s.Agreement, Form, P, s.V),
        get_2parts_eng(s.V, P, s.Front, s.Rest),
        tran_phrases_adv(Object, Subject, s.Verb, "", advs(nil), s.Verb, s.VerbAdvs, s.Front, s.T1),
        text_join(s.T1, s.Rest, s.T2),
        commit,
        tran_adverbial_0(Adverbial, s.Verb, s.T2, English),
    };
    // The same fronting behind existing text, set off by commas: Prefix " he" becomes " he,", the
    // adverbs of s.Before come next, add_comma runs between them and those of s.After, and a last
    // comma stands before the verb. There is no test on Prefix, so the rule for an empty prefix
    // has to be tried first.
    rules.rule("fronted adverbials after the prefix") = {
        Phrase == phrase(vp1(Advs, Verbs, Object, Adverbial), _),
        long_object(Object, Attributes),
        split_adverbs(s, Advs, Verbs),
        s.After == advs(AfterItems),
        once({
            member1_item(Item, AfterItems),
            Item == adv_p(preposition(Prep), _, _),
            !in_list(Prep, {"給", "向"}),
        }),
        text_join(Prefix, ",", P0),
        tran_advs_0(s.Before, "verb", "", P0, E0),
        add_comma(E0, E1),
        tran_advs_0(s.After, "verb", "", E1, E2),
        text_join(E2, ",", P),
        get_noun_0("object", Object, s.N),
        format_text(s.Agreement, "%s^%s", {Subject, s.N}),
        tran_verbs_0(advs(nil), s.Verbs2, "vp1", s.Agreement, Form, P, s.V),
        get_2parts_eng(s.V, P, s.Front, s.Rest),
        tran_phrases_adv(Object, Subject, s.Verb, "", advs(nil), s.Verb, s.VerbAdvs, s.Front, s.T1),
        text_join(s.T1, s.Rest, s.T2),
        commit,
        tran_adverbial_0(Adverbial, s.Verb, s.T2, English),
    };
}

}  // namespace

// These two stand outside the unnamed namespace, so they have external linkage and can be defined
// in another source file. Their signatures must stay the same as those of the definitions, or the
// program will not link.
void add_single_objects(Rules<tran_phrase_0>& rules);
void add_double_objects(Rules<tran_phrase_0>& rules);

// The five groups share one Rules object, passed on by reference, and the order of the calls is
// the order in which their rules are tried. The special positions in add_first_transitives thus
// get the first claim on a vp1 before the rules for single and double objects.
void add_active_phrases(Rules<tran_phrase_0> rules) {
    add_causatives_and_copulas(rules);
    add_intransitives(rules);
    add_first_transitives(rules);
    add_single_objects(rules);
    add_double_objects(rules);
}

}  // namespace talmo::generation::bCET2
