// Tests of the complement readings: vetoes that refuse one word pattern each, two conditions,
// and the end tests that decide where a phrase may end or a verb phrase begin.
#include "parser/verb_phrase_entry/verb_phrase_entry.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP5 {
namespace {

// A noun and an adjective that would read as a reversed noun phrase: 頭髮 長 的.
Step reversible(const Term<Text>& noun_word, const Term<Text>& adj) {
    // The pair is judged alone. An adjective that is also listed as a noun or a preposition does
    // not count, since it could open another reading, and the letters e and a exempt single words.
    // The negated tests use wildcards, so they bind nothing. The callers add the test for a
    // following 的 or comma themselves.
    return all({
        is_noun(noun_word, _),
        !has_noun_letter(noun_word, 'e'),
        is_adjective(adj, _),
        !has_letter("adjective", adj, 'a'),
        !is_noun(adj, _),
        !is_preposition(adj, _),
    });
}

// Each set of vetoes lists its refusing rules first and ends with an empty rule that succeeds.
// refuse() has to end the whole call: if the search went on, the empty rule would accept what was
// just refused. A new veto therefore goes above "anything else", and a set without that last rule
// would reject everything.
void add_word_vetoes() {
    {
        Rules<rev_nps_cons> rules;
        auto [Verb, Words] = rules.arguments();
        TextVar W;
        SenlistVar T;
        // Three things must meet: the word is an adjective, it is not also a noun, and the phrase
        // ends right after it. When a noun follows the adjective, T is not at an end and the
        // reading is let through.
        rules.rule("製作 before a bare adjective") = {
            Verb == "製作",
            Words == cons(single(W), T),
            is_adjective(W, _),
            !is_noun(W, _),
            phrase_end_0(T),
            refuse(),
        };
        rules.rule("anything else") = {};
    }
    {
        Rules<vps_cls_cons> rules;
        auto [Verb, Words] = rules.arguments();
        TextVar W;
        // One verb reading of W is enough, even if the word is also listed as something else. What
        // follows W is not looked at.
        rules.rule("喜歡 before a verb") = {
            Verb == "喜歡", Words == cons(single(W), _), is_verb(W, _), refuse()};
        rules.rule("anything else") = {};
    }
    {
        Rules<inf_obj_cons> rules;
        rules.stand_in(StandIn::replaces, "parser/recognisers/leading_words.native.cpp");
        auto [Verb, Words] = rules.arguments();
        rules.rule("幫助 組織") = {Verb == "幫助", begins(Words, {"組織"}, _), refuse()};
        rules.rule("anything else") = {};
    }
    {
        Rules<inf_advz_cons> rules;
        auto [Verb, Word] = rules.arguments();
        rules.rule("打撈 出海") = {Verb == "打撈", Word == "出海", refuse()};
        rules.rule("anything else") = {};
    }
    {
        Rules<no_rev_nps> rules;
        auto [Words] = rules.arguments();
        TextVar A, N, A2, X;
        // The leading adjective moves the noun and adjective pair one place to the right, where
        // the next rule, which starts at the first word, would not find it. The fourth word must
        // be 的 or a comma.
        rules.rule("adjective, noun, adjective and 的") = {
            Words == cons(single(A), cons(single(N), cons(single(A2), cons(single(X), _)))),
            is_adjective(A, _),
            reversible(N, A2),
            member_0(X, {"的", ","}),
            refuse(),
        };
        rules.rule("noun, adjective and 的") = {
            Words == cons(single(N), cons(single(A2), cons(single(X), _))),
            reversible(N, A2),
            member_0(X, {"的", ","}),
            refuse(),
        };
        rules.rule("anything else") = {};
    }
    {
        Rules<cls_object_cons> rules;
        rules.stand_in(StandIn::replaces, "parser/recognisers/leading_words.native.cpp");
        auto [Subject, Verb, Words] = rules.arguments();
        rules.rule("請 before a comma") = {begins(Words, {","}, _), member_0(Verb, {"請", "謹請"}), refuse()};
        rules.rule("anything else") = {};
    }
    {
        Rules<inf_vp_cons> rules;
        auto [Verb, VP] = rules.arguments();
        // The pattern looks only at the outer form, with any contents and any role. Phrases built
        // with vp1 or vp2 do not match and so pass.
        rules.rule("肯定 a plain verb phrase") = {Verb == "肯定", VP == phrase(vp0(_, _, _), _), refuse()};
        rules.rule("anything else") = {};
    }
    {
        Rules<verb_inf_obj_cons> rules;
        auto [Word, Words] = rules.arguments();
        // The noun is refused only as the last word of the phrase. With more words after it, it
        // may still be a verb with its own object.
        rules.rule("a noun at the end") = {is_noun(Word, _), phrase_end_0(Words), refuse()};
        rules.rule("anything else") = {};
    }
    {
        // A part does not have its whole: 窗戶 有 房間 is refused when 窗戶 is among the parts of 房間.
        Rules<part_constraint> rules;
        auto [Subject, Verb, Object] = rules.arguments();
        TextVar Parts;
        StrlistVar List;
        // The property lookup gives the parts as one text, which is split into a list before the
        // subject is looked up in it. An object with no such property fails the lookup, so the
        // pair is accepted.
        rules.rule("the subject is a part of the object") = {
            member_0(Verb, {"有", "呈"}),
            noun_property(Object, Parts, "F", "", "", "", "", nil),
            str_to_list(Parts, List),
            member_0(Subject, List),
            refuse(),
        };
        rules.rule("anything else") = {};
    }
    {
        Rules<np_predicative_cons> rules;
        auto [Words] = rules.arguments();
        TextVar C;
        SenlistVar T, R;
        // adjective_0 only looks ahead: its result is dropped and np_0 reads from the same T. The
        // veto holds if some reading of the noun phrase reaches the end of the phrase.
        rules.rule("a coordinated adjective-led noun phrase") = {
            Words == cons(single(C), T),
            member_0(C, {",", "^", "和", "與", "而且"}),
            adjective_0(_, T, _),
            np_0(_, "pd_object", _, T, R),
            phrase_end_0(R),
            refuse(),
        };
        rules.rule("anything else") = {};
    }
    {
        Rules<vp_oc_cons> rules;
        auto [Verb, Head] = rules.arguments();
        rules.rule("a verb of letter U and a lifeless object") = {
            has_letter("verb", Verb, 'U'),
            !has_noun_letter(Head, 'l'),
            refuse(),
        };
        rules.rule("anything else") = {};
    }
    {
        Rules<obj_comma_cons> rules;
        auto [Verb, Words] = rules.arguments();
        rules.rule("衡量 before a comma") = {begins(Words, {","}, _), Verb == "衡量", refuse()};
        // Both words must follow. A comma alone after 擔心 is accepted, while after 衡量 it is
        // refused.
        rules.rule("擔心 before a comma and 經常") = {
            Verb == "擔心", begins(Words, {",", "經常"}, _), refuse()};
        rules.rule("anything else") = {};
    }
    {
        Rules<zhang_constraint> rules;
        rules.stand_in(StandIn::replaces, "parser/verb_phrase_entry/word_tests.native.cpp");
        auto [Subject, Verb] = rules.arguments();
        // Either letter, O or u, is enough to let the subject through, because both negated tests
        // must hold before the rule refuses.
        rules.rule("長 after a subject that cannot grow") = {
            Verb == "長",
            !has_noun_letter(Subject, 'O'),
            !has_noun_letter(Subject, 'u'),
            refuse(),
        };
        rules.rule("anything else") = {};
    }
    {
        Rules<complex_obj_cons> rules;
        auto [Verb, Noun, ComplexObject] = rules.arguments();
        SyntVar X;
        TextVar V;
        // once keeps the first verb that get_verb_0 finds in the complement. Without it, a failed
        // letter test would go back for another verb, and a verb deeper in the complement could
        // trigger the veto. A noun with letter u passes whatever the complement is.
        rules.rule("a complement that needs a person") = {
            member_0(Verb, {"讓", "使", "令", "要", "要求", "需要"}),
            ComplexObject == complex_object(X),
            once({get_verb_0(X, V)}),
            has_letter("verb", V, 'B'),
            !has_noun_letter(Noun, 'u'),
            refuse(),
        };
        rules.rule("anything else") = {};
    }
}

// Unlike the vetoes, these sets have no rule that accepts the rest: when no rule matches, the test
// fails.
void add_conditions_and_end_tests() {
    {
        Rules<vp0_cond> rules;
        auto [Advs, Verbs] = rules.arguments();
        SyntListVar L;
        // The pattern relies on the layout of the verb group, with the auxiliary first and its
        // adverbs second. commit keeps a phrase that has 這樣 in both places from succeeding twice.
        rules.rule("不 這樣 in the verb group") = {
            Verbs == verbs(cons(auxiliary("不"), cons(advs(L), _)), _),
            member_1(adverb("這樣"), L),
            commit,
        };
        rules.rule("這樣 among the adverbials") = {Advs == advs(L), member_1(adverb("這樣"), L)};
    }
    {
        Rules<a_or_q> rules;
        auto [Noun] = rules.arguments();
        rules.rule("letter a or q") = {either(has_noun_letter(Noun, 'a'), has_noun_letter(Noun, 'q'))};
    }
    {
        // This only looks ahead and returns no rest. commit comes after all the tests, so 很 with
        // an adjective of letter b, or with more words after it, still falls through to the plain
        // end test.
        Rules<vp_end> rules;
        auto [Words] = rules.arguments();
        TextVar D, A;
        SenlistVar T;
        // … 很 好: a degree adverb and an adjective may close the phrase.
        rules.rule("a degree adverb and an adjective") = {
            Words == cons(single(D), cons(single(A), T)),
            member_0(D, {"很", "十分", "非常"}),
            is_adjective(A, _),
            !has_letter("adjective", A, 'b'),
            phrase_end_0(T),
            commit,
        };
        rules.rule("the end of the phrase") = {phrase_end_0(Words)};
    }
    {
        Rules<vp_begin> rules;
        auto [Words] = rules.arguments();
        TextVar A, P;
        rules.rule("an auxiliary or a verb") = {aux_or_verb_0(Words), commit};
        // The negated test stands inside once, so another adverb reading can be tried when the
        // first is refused. 吧 and 嗎 close a sentence, so they cannot open a verb phrase.
        rules.rule("an adverb") = {once({adverb_0(A, Words, _), !member_0(A, {"吧", "嗎"})}), commit};
        rules.rule("a preposition without letter e") = {
            once({preposition_0(P, Words, _), !has_letter("preposition", P, 'e')}),
        };
    }
    {
        Rules<check_cls_de> rules;
        auto [Words, Rest] = rules.arguments();
        // commit stands before the end test on purpose: a 的 with more words after it fails at
        // once. Rest begins after the 的, while the next rule consumes nothing.
        rules.rule("的 at the end") = {Words == cons(single("的"), Rest), commit, phrase_end_0(Rest)};
        rules.rule("the end") = {Rest == Words, phrase_end_0(Words)};
    }
    {
        // The 的 may be a word of its own or the last character of the adjective. For 舊 的 換 掉 it is
        // consumed and Rest is 換 掉; for 舊的 換 掉 nothing is consumed and Rest is again 換 掉.
        Rules<check_adj_de1> rules;
        auto [Word, Words, Rest] = rules.arguments();
        rules.rule("a 的 after the adjective") = {Words == cons(single("的"), Rest), commit};
        rules.rule("an adjective that ends in 的") = {Rest == Words, text_join(_, "的", Word)};
    }
}

}  // namespace

void define_complement_vetoes() {
    add_word_vetoes();
    add_conditions_and_end_tests();
}

}  // namespace talmo::parser::bCEP5
