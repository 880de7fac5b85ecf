// Verb phrases with one object: comparisons, "there are", the object mark, fronted phrases and
// the general rule.
#include "generation/driver/lists.h"
#include "generation/noun_phrases/noun_phrases.h"
#include "generation/verb_phrases/groups.h"
#include "generation/verb_phrases/scheme.h"
#include "generation/verb_phrases/verb_phrases.h"
#include "generation/vocabulary.h"
#include "generation/word_forms/word_forms.h"

namespace talmo::generation::bCET2 {
namespace {

using bCET0::member1_item;

// Translates a vp1 phrase, a verb with one object, by appending its English to Prefix. Most rules
// share one path: split the adverbs, build the verb group for an agreement text, cut it at "~",
// then add the object, the English after the mark and the adverbial. Special verbs and word orders
// come first and the general rule last. Two rules set a fronted phrase between commas and call
// tran_phrase_0 again for the remainder. The words listed here must all be keys of the table
// behind add_er, which has no rule for others.
Term<Strlist> adjectives_of_size() { return {"長", "短", "深", "淺", "重", "輕", "高", "矮"}; }

// Rules are tried in the order they are added, so a new special case belongs above the general
// rule, which accepts the same vp1 shape. Where commit is the last step, a failure earlier in the
// rule still lets the later rules try, and a success shuts them out. The 作為 rule commits before
// its recursive call, so if that call fails, the phrase gets no other translation here. Rules
// without commit leave the later ones open as alternatives.
void add_single_object_rules(Rules<tran_phrase_0>& rules) {
    // Prefix is the whole sentence so far, not just a blank or a comma. GovVerb matters here only
    // to the fronted-phrase rules, which pass it on. Subject is text and may carry a blank, as in
    // the test against "there ".
    auto [Phrase, Subject, GovVerb, Form, Prefix, English] = rules.arguments();
    // The helpers in scheme.h fill these same variables. A variable that already has a value is
    // compared, not overwritten, so a rule that calls object_and_adverbial must leave T1 and T2
    // unset before it. For the same reason a rule may read s.Verb early and call split_adverbs
    // later: the second get_verb_0 just has to agree.
    Scheme s;
    SyntVar Advs, Verbs, Object, Adverbial, Role, Fronted, NP, A, Attr;
    SyntListVar Attributes, Items, Others;
    // P1 to P3 are stages of a growing prefix. In the 作為 rule "he" becomes "he,", then "he, as the
    // manager", then "he, as the manager,", and the last is the Prefix for the rest of the phrase.
    TextVar C, H, P1, P2, P3, W, E, AttributeNoun, HeadVerb;
    // The first byte of a noun's English. The "what is the" rule takes the first meaning that
    // starts with a small letter, so "the" is not put before a capitalised one; with no such
    // meaning the phrase goes on to later rules.
    CharVar Initial;

    // 比 他 高: the adjective verb in the comparative, the 比 phrase after it.
    rules.rule("an adjective verb compared") = {
        Phrase == phrase(vp1(Advs, Verbs, Object, adverbial(nil)), _),
        get_verb_0(Verbs, s.Verb),
        in_list(s.Verb, adjectives_of_size()),
        get_noun_0("object", Object, s.N),
        format_text(s.Agreement, "%s^%s", {Subject, s.N}),
        tran_verbs_0(advs(nil), Verbs, "vp1", s.Agreement, Form, Prefix, s.V),
        get_2parts_eng(s.V, Prefix, s.Front, s.Rest),
        tran_phrases_0(Object, Subject, s.Verb, "", s.Front, s.T1),
        change_str(Advs, s.Verb, s.Rest, C),
        text_join(s.T1, C, s.T2),
        tran_advs_0(Advs, "verb", s.Verb, s.T2, English),
    };
    // 有 很多 人: "there are many people", agreeing with the object.
    rules.rule("there is with a plural object") = {
        Phrase == phrase(vp1(Advs, Verbs, Object, Adverbial), _),
        Subject == "there ",
        get_verb_0(Verbs, s.Verb),
        s.Verb == "是",
        plural_cond(Object),
        split_adverbs(s, Advs, Verbs),
        get_noun_0("object", Object, s.N),
        format_text(s.Agreement, "%s^%s", {s.N, s.N}),
        tran_verbs_0(s.Before, s.Verbs2, "vp1", s.Agreement, Form, Prefix, s.V),
        get_2parts_eng(s.V, Prefix, s.Front, s.Rest),
        object_and_adverbial(s, Object, Subject, Adverbial, English),
    };
    // 推進 ... 的 進程: " forward" before the long object, and the rest of the verb's English dropped.
    rules.rule("推進 forward") = {
        Phrase == phrase(vp1(Advs, Verbs, Object, Adverbial), _),
        get_verb_0(Verbs, s.Verb),
        s.Verb == "推進",
        Object == np2s(cons(phrase(noun_phrase(adjs(Attributes, _), _), _), _), _),
        long_np(Attributes),
        split_adverbs(s, Advs, Verbs),
        get_noun_0("object", Object, s.N),
        format_text(s.Agreement, "%s^%s", {Subject, s.N}),
        tran_verbs_0(s.Before, s.Verbs2, "vp1", s.Agreement, Form, Prefix, s.V),
        get_2parts_eng(s.V, Prefix, s.Front, _),
        text_join(s.Front, " forward", P1),
        tran_phrases_0(Object, Subject, s.Verb, "", P1, s.T1),
        tran_advs_0(s.VerbAdvs, "verb", s.Verb, s.T1, s.T2),
        tran_advs_0(s.After, "verb", "", s.T2, s.T3),
        tran_adverbial_0(Adverbial, s.Verb, s.T3, English),
        commit,
    };
    // "need ~ inevitably": the object between the two parts of the verb's English.
    rules.rule("a verb with English after its object") = {
        Phrase == phrase(vp1(Advs, Verbs, Object, Adverbial), _),
        object_verb_group(s, Advs, Verbs, Object, Subject, Form, Prefix),
        s.Rest != "",
        tran_phrases_0(Object, Subject, s.Verb, "", s.Front, P1),
        text_join(P1, s.Rest, s.T1),
        tran_advs_0(s.VerbAdvs, "verb", s.Verb, s.T1, s.T2),
        tran_advs_0(s.After, "verb", "", s.T2, s.T3),
        tran_adverbial_0(Adverbial, s.Verb, s.T3, English),
        commit,
    };
    // The usual order is object, then adverbial. Here the adverbial comes straight after Front,
    // because behind a relative clause it would read as part of that clause: "lists in the plan
    // the items that he chose", not "lists the items that he chose in the plan". The clause must
    // be the first attribute of the object's first noun phrase, and the adverbial a single
    // prepositional phrase with an empty closing word.
    rules.rule("列入 with a long object") = {
        Phrase == phrase(vp1(Advs, Verbs, Object, Adverbial), _),
        get_verb_0(Verbs, s.Verb),
        s.Verb == "列入",
        Object ==
            np2s(cons(phrase(noun_phrase(adjs(cons(adj_ph(sub_clause(_, _, _, _, _), _), _), _), noun(_)), _),
                      _),
                 _),
        Adverbial == adverbial({adv(adv_p(preposition(_), _, preposition("")), _)}),
        object_verb_group(s, Advs, Verbs, Object, Subject, Form, Prefix),
        tran_adverbial_0(Adverbial, s.Verb, s.Front, s.T1),
        tran_phrases_adv(Object, Subject, s.Verb, "", s.After, s.Verb, s.VerbAdvs, s.T1, s.T2),
        text_join(s.T2, s.Rest, English),
        commit,
    };
    // 他 作為 經理, 簽 了 合同: "he, as the manager, signed the contract".
    rules.rule("作為 between commas") = {
        Phrase == phrase(vp1(Advs, Verbs, Object, Adverbial), Role),
        has_noun_letter(Subject, 'u'),
        Advs == advs(list<SyntList>({adverb(""), Fronted}, Others)),
        Fronted == adv_p(preposition("作為"), NP, preposition("")),
        get_noun_0("Preposition Object", NP, H),
        has_noun_letter(H, 'u'),
        commit,
        text_join(Prefix, ",", P1),
        tran_adv_phrase_0(Fronted, GovVerb, P1, P2),
        text_join(P2, ",", P3),
        tran_phrase_0(
            phrase(vp1(advs(Others), Verbs, Object, Adverbial), Role), Subject, GovVerb, Form, P3, English),
    };
    // 有 什麼 勁: "... with what meaning".
    rules.rule("什麼 勁") = {
        Phrase == phrase(vp1(Advs, Verbs, Object, _), _),
        once({is_adjective("什麼", _)}),
        Object == np2s({phrase(noun_phrase(adjs(Attributes, _), noun("勁")), _)}, _),
        once({member1_item(Attr, Attributes), Attr == adj_ph(advs1(_), adjective("什麼"))}),
        format_text(s.Agreement, "%s^勁", {Subject}),
        tran_verbs_0(Advs, Verbs, "vp1", s.Agreement, Form, Prefix, s.V),
        text_join(s.V, " with what meaning", English),
    };
    // One adverb stays with the verb; the others go with the long object.
    rules.rule("one adverb with the verb before a long object") = {
        Phrase == phrase(vp1(Advs, Verbs, Object, Adverbial), _),
        Object == np2s(cons(phrase(noun_phrase(adjs(Attributes, _), _), _), _), _),
        long_np(Attributes),
        Advs == advs(Items),
        member1_item(A, Items),
        A == adverb(W),
        !in_list(W, {"又", "反而"}),
        delete_(Items, A, Others),
        !member_equal(adverb("又"), Others),
        get_verb_0(Verbs, s.Verb),
        get_noun_0("object", Object, s.N),
        get_verbs_advs(Verbs, s.Verbs2, s.VerbAdvs),
        format_text(s.Agreement, "%s^%s", {Subject, s.N}),
        tran_verbs_0(advs({A}), s.Verbs2, "vp1", s.Agreement, Form, Prefix, s.V),
        get_2parts_eng(s.V, Prefix, s.Front, s.Rest),
        tran_phrases_adv(Object, Subject, s.Verb, "", advs(Others), s.Verb, s.VerbAdvs, s.Front, s.T1),
        text_join(s.T1, s.Rest, s.T2),
        tran_adverbial_0(Adverbial, s.Verb, s.T2, English),
    };
    // 發揮 ... 的 作用: the meaning is chosen for the word "object".
    rules.rule("發揮 作用") = {
        Phrase == phrase(vp1(Advs, Verbs, Object, Adverbial), _),
        get_verb_0(Verbs, s.Verb),
        s.Verb == "發揮",
        get_noun_0("object", Object, s.N),
        s.N == "作用",
        Object == np2s(cons(phrase(noun_phrase(adjs(Attributes, _), noun(_)), _), _), _),
        once({
            member1_item(Attr, Attributes),
            Attr == adj_ph(A, preposition("的")),
            get_noun_0("object", A, AttributeNoun),
            has_noun_letter(AttributeNoun, 'l'),
        }),
        get_pre_advs(Advs, s.Before, s.After),
        get_verbs_advs(Verbs, s.Verbs2, s.VerbAdvs),
        format_text(s.Agreement, "%s^object", {Subject}),
        tran_verbs_0(s.Before, s.Verbs2, "vp1", s.Agreement, Form, Prefix, s.V),
        get_2parts_eng(s.V, Prefix, s.Front, s.Rest),
        object_and_adverbial(s, Object, Subject, Adverbial, English),
    };
    // ... what 是 雨: "what is the rain", the noun's English after " is the".
    rules.rule("what is the") = {
        Phrase == phrase(vp1(advs(nil), verbs({verb("是")}, _), Object, adverbial(nil)), _),
        cut_suffix_chars(Prefix, " what", _),
        Object == np2s({phrase(noun_phrase(adjs(nil, _), noun(W)), _)}, _),
        once({is_noun(W, E), first_byte(E, Initial, _), Initial >= 'a', Initial <= 'z'}),
        format_text(English, "%s is the %s", {Prefix, E}),
        commit,
    };
    // 分 成 三 組: "divide into three groups".
    rules.rule("分 into") = {
        Phrase == phrase(vp1(Advs, Verbs, Object, Adverbial), _),
        get_verb_0(Verbs, s.Verb),
        s.Verb == "分",
        is_plural(Object),
        get_pre_advs(Advs, s.Before, s.After),
        get_noun_0("object", Object, s.N),
        get_verbs_advs(Verbs, s.Verbs2, s.VerbAdvs),
        format_text(s.Agreement, "%s^%s", {Subject, s.N}),
        tran_verbs_0(s.Before, s.Verbs2, "vp1", s.Agreement, Form, Prefix, P1),
        text_join(P1, " into", s.V),
        get_2parts_eng(s.V, Prefix, s.Front, s.Rest),
        object_and_adverbial(s, Object, Subject, Adverbial, English),
    };
    // Applies when the phrase is the first adverb and its participle has a clause as object, so
    // the commas show where that clause ends: "he" grows to "he, while saying that it rains,"
    // before the verb. The recursive call gets one adverb fewer, so it comes to an end. Commit
    // waits until that call succeeds; if it fails, the later rules can still place the phrase as
    // an ordinary adverb.
    rules.rule("a fronted while phrase") = {
        Phrase == phrase(vp1(Advs, Verbs, Object, Adverbial), Role),
        Advs == advs(cons(Fronted, Others)),
        Fronted == adv_p(preposition("while"), NP, preposition("")),
        NP == np2s(cons(participle_np(phrase(vp1(_, _, A, _), _), _), _), _),
        A == np2s(cons(phrase(sub_clause(_, _, _, _, _), _), _), _),
        text_join(Prefix, ",", P1),
        tran_adv_phrase_0(Fronted, GovVerb, P1, P2),
        text_join(P2, ",", P3),
        tran_phrase_0(
            phrase(vp1(advs(Others), Verbs, Object, Adverbial), Role), Subject, GovVerb, Form, P3, English),
        commit,
    };
    // 能 吃: "may eat", the head verb asked for in the place of the form.
    rules.rule("能 with 換, 喝, 吃 or 看") = {
        Phrase == phrase(vp1(Advs, Verbs, Object, Adverbial), _),
        !is_conj("能否", _),
        !is_conj("是否", _),
        Verbs == verbs(cons(auxiliary("能"), _), H),
        in_list(H, {"換", "喝", "吃", "看"}),
        s.Verb == H,
        get_pre_advs(Advs, s.Before, s.After),
        get_noun_0("object", Object, s.N),
        get_verbs_advs(Verbs, s.Verbs2, s.VerbAdvs),
        format_text(s.Agreement, "%s^%s", {Subject, s.N}),
        tran_verbs_0(s.Before, s.Verbs2, "vp1", s.Agreement, H, Prefix, s.V),
        get_2parts_eng(s.V, Prefix, s.Front, s.Rest),
        object_and_adverbial(s, Object, Subject, Adverbial, English),
    };
    // 沒有 錢 去 買: "have no money to buy", the infinitive before the other adverbials.
    rules.rule("沒有 with an infinitive") = {
        Phrase == phrase(vp1(Advs, Verbs, Object, Adverbial), _),
        get_verb_0(Verbs, HeadVerb),
        in_list(HeadVerb, {"沒", "沒有"}),
        Adverbial == adverbial({adv(infinitive(_, _), _)}),
        Advs == advs(Items),
        once({member1_item(A, Items), A == adv_p(_, _, _)}),
        object_verb_group(s, Advs, Verbs, Object, Subject, Form, Prefix),
        s.VerbAdvs == advs(nil),
        tran_phrases_adv(Object, Subject, s.Verb, "", advs(nil), s.Verb, s.VerbAdvs, s.Front, s.T1),
        tran_adverbial_0(Adverbial, s.Verb, s.T1, s.T2),
        tran_advs_0(s.After, "verb", s.Verb, s.T2, s.T3),
        text_join(s.T3, s.Rest, English),
        commit,
    };
    // The fallback for any verb and object. With Subject "he" and head noun 錢, Agreement is
    // "he^錢", from which tran_verbs_0 builds the verb group after Prefix. A group "he needs ~" is
    // cut into Front "he needs " and an empty Rest, and the object then follows Front. Verbs with
    // English after the mark are normally taken by the earlier rule that tests Rest.
    rules.rule("a verb with one object") = {
        Phrase == phrase(vp1(Advs, Verbs, Object, Adverbial), _),
        object_verb_group(s, Advs, Verbs, Object, Subject, Form, Prefix),
        object_and_adverbial(s, Object, Subject, Adverbial, English),
    };
}

}  // namespace

// Opens the rules to other files. They join the caller's table, so the place of this call among
// the other groups decides which rules are tried first.
void add_single_objects(Rules<tran_phrase_0>& rules) { add_single_object_rules(rules); }

}  // namespace talmo::generation::bCET2
