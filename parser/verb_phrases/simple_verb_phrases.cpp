// The short verb phrase of the phrase-by-phrase analysis: a few adverbials, the verb group and
// what follows it; at most two of them joined; and the verbs that refuse a following noun as
// their indirect object.
#include "parser/verb_phrases/simple_verb_phrases.h"

#include "parser/recognisers/recognisers.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP6 {
namespace {

// 後, 以後, 之後, 前, 以前, 之前, 以來: the words that close a time frame.
Term<Strlist> time_closings() { return {"後", "以後", "之後", "前", "以前", "之前", "以來"}; }

// The words pass through three steps, Words to W1 to W2 to Rest, and the verb found by the second
// step steers the third. For 去年 以後 又 來 the adverbials take three words and 來 is left for the verb
// group. None of the steps is held by a once, so if the verb group fails, another reading of the
// adverbials is tried.
void add_simple_vp() {
    Rules<simple_vp_0> rules;
    auto [VP, Verb, Subject, Role, Words, Rest] = rules.arguments();
    SenlistVar W1, W2;
    SyntListVar Advs;
    SyntVar Verbs;

    rules.rule("adverbials, verb group and what follows") = {
        phrase_advs0(Advs, Words, W1),
        get_verbs0_0(Verbs, Verb, W1, W2),
        get_VP_rest2_0(VP, advs(Advs), Verbs, Verb, Subject, Role, W2, Rest),
    };
}

// Each rule covers one shape of adverbial, and they do not combine with each other. The framed
// ones give a preposition, its object and a closing word, with "" where the Chinese has no
// preposition. For 去年 以後 又 來, N is 去年, T is 以後, A is 又 and Rest is 來. Only that time rule commits;
// after the others, later rules stay open.
void add_phrase_advs0() {
    Rules<phrase_advs0> rules;
    auto [Advs, Words, Rest] = rules.arguments();
    TextVar H, P, Closing, A, N, T, V;
    SenlistVar After, Before, R, R1, R2, R3, Tail;
    SyntVar NP, NPs;

    // 在 城市 上空 飛: "fly above the city".
    rules.rule("在 ... 上空") = {
        begins(Words, {"在"}, Tail),
        is_noun("上空", _),
        once({
            searchkeystr1_0(Tail, "上空", Before, After),
            aux_or_verb_0(After),
            phrase_np_0(NP, H, "Preposition Object", Before, nil),
        }),
        has_noun_letter(H, 'm'),
        Advs == Term<SyntList>({framed("在", preposition_object(NP), "上空")}),
        Rest == After,
    };
    // The adverb is required here: a prepositional phrase followed directly by the verb fails this
    // rule. The once keeps the first reading of preposition, object and closing word, so if the
    // constraint refuses the head H, no second reading is tried.
    rules.rule("prepositional phrase and an adverb") = {
        once({
            preposition0_0("adv", P, Words, R1),
            simple_nps_0(NPs, H, "Preposition Object", R1, R2),
            handle_prep_0("adv", P, Closing, R2, R3),
        }),
        prep_obj_constraint_0(P, Closing, H),
        get_adverb_0(A, R3, Rest),
        Advs == Term<SyntList>({framed(P, NPs, Closing), adverb(A)}),
    };
    // 去年 以後 又 來: "came again after last year".
    rules.rule("time noun and closing word") = {
        Words == plain_words({N, T}, R),
        has_noun_letter(N, 'a'),
        member_0(T, time_closings()),
        once({get_adverb_0(A, R, Rest)}),
        commit,
        Advs == Term<SyntList>({framed("", preposition_object(bare_noun_phrase(N, "Preposition Object")), T),
                                adverb(A)}),
    };
    // 畢業 以後: "after graduating".
    rules.rule("verb and closing word") = {
        Words == plain_words({V, T}, R),
        is_verb(V, _),
        member_0(T, time_closings()),
        Rest == R,
        Advs == Term<SyntList>({framed("",
                                       preposition_object(participle_np(
                                           phrase(vp0(advs(nil), plain_verb_group(V), adverbial(nil)),
                                                  function("adv_predicator")),
                                           function("Preposition Object"))),
                                       T)}),
    };
    // The other rules give at least one framed adverbial, so a verb phrase with none can pass only
    // through this one. The test on Rest stops the adverbs at a point where a verb group can
    // begin.
    rules.rule("adverbs before an auxiliary or a verb") = {
        get_adverbs0_0(Advs, Words, Rest),
        aux_or_verb_0(Rest),
    };
}

// ph_vp_list0 does not call itself, which is what limits the result to two phrases. The once and
// the commit together leave a single reading: the first one found for the first phrase, then the
// first continuation that fits.
void add_simple_vps() {
    {
        Rules<simple_vps_0> rules;
        auto [VPs, Verb, Subject, Role, Words, Rest] = rules.arguments();
        SenlistVar W1;
        SyntVar VP;
        SyntListVar More;
        rules.rule("one or two simple verb phrases") = {
            once({simple_vp_0(VP, Verb, Subject, Role, Words, W1)}),
            ph_vp_list0(More, Verb, Subject, Role, W1, Rest),
            commit,
            VPs == vp2s(cons(VP, More), Role),
        };
    }
    {
        Rules<ph_vp_list0> rules;
        auto [More, Verb, Subject, Role, Words, Rest] = rules.arguments();
        TextVar C, S;
        SenlistVar T;
        SyntVar VP2;
        // If the phrase after the conjunction cannot be read, the commit is not reached and the
        // rules below still get their turn.
        rules.rule("conjunction and a verb phrase") = {
            Words == cons(single(C), T),
            has_letter("conjunction", C, 'a'),
            simple_vp_0(VP2, _, Subject, Role, T, Rest),
            commit,
            More == Term<SyntList>({conjunction(C), VP2}),
        };
        // The sign "^" counts as a comma and is written as one in the tree.
        rules.rule("comma and a verb phrase") = {
            Words == cons(single(S), T),
            member_0(S, {",", "^"}),
            once({simple_vp_0(VP2, _, Subject, Role, T, Rest)}),
            More == Term<SyntList>({comma(","), VP2}),
        };
        // Must stay last: it fits any words and returns them untouched, so placed earlier it would
        // win before a second phrase was looked for.
        rules.rule("no more") = {More == nil, Rest == Words};
    }
}

// Each rule but the last names a pair to refuse, and refuse() has to end the whole search, since
// the last rule accepts whatever reaches it. New refusals therefore belong above that rule.
void add_indirect_constraint() {
    Rules<indirect_constraint_0> rules;
    auto [Verb, Noun] = rules.arguments();

    rules.rule("通知 or 告知 a noun of the letter g") = {
        member_0(Verb, {"通知", "告知"}),
        has_noun_letter(Noun, 'g'),
        refuse(),
    };
    // A word that can be a verb is refused even if it also has a noun reading.
    rules.rule("給 a verb") = {member_0(Verb, {"給", "給予"}), is_verb(Noun, _), refuse()};
    rules.rule("寄 a noun without the letter l") = {Verb == "寄", !has_noun_letter(Noun, 'l'), refuse()};
    rules.rule("給 優惠") = {member_0(Verb, {"給", "給予"}), Noun == "優惠", refuse()};
    rules.rule("告知 a company or you") = {
        Verb == "告知",
        member_0(Noun, {"貴公司", "你公司", "你", "你們"}),
        refuse(),
    };
    // 三 輛: a count of vehicles is never the one who receives.
    rules.rule("a count of vehicles") = {text_join(_, "輛", Noun), refuse()};
    rules.rule("其, 你地 or 這個") = {member_0(Noun, {"其", "你地", "這個"}), refuse()};
    // 給 itself is not in this list, so after 給 a noun without the letter l is still accepted
    // unless another rule refuses it.
    rules.rule("giving verb and a noun without the letter l") = {
        member_0(Verb, {"售給", "寄給", "報給", "開給", "給予", "欠", "提供", "送", "發"}),
        !has_noun_letter(Noun, 'l'),
        refuse(),
    };
    rules.rule("一個") = {Noun == "一個", refuse()};
    rules.rule("verb of the letter L and a noun without the letter l") = {
        has_letter("verb", Verb, 'L'),
        !has_noun_letter(Noun, 'l'),
        refuse(),
    };
    rules.rule("帶給 工作") = {Verb == "帶給", Noun == "工作", refuse()};
    // The empty body succeeds for any pair, so this rule must remain at the end.
    rules.rule("any other pair") = {};
}

}  // namespace

// Each call fills relations of its own; what counts for the result is the order of the rules
// inside each.
void define_simple_verb_phrases() {
    add_simple_vp();
    add_phrase_advs0();
    add_simple_vps();
    add_indirect_constraint();
}

}  // namespace talmo::parser::bCEP6
