// Small continuations of the phrase-mode verb phrases: a further verb phrase after a comma, a
// last one after , 以及, a second quoted verb phrase, the noun phrases after 為 or 作為 ("as"),
// and question words before 都可以 rewritten (什麼 都 可以 "anything will do").
#include "parser/verb_phrase_support/verb_phrase_support.h"
#include "parser/verb_phrases/lists.h"

namespace talmo::parser::bCEP0 {
namespace {

// The continuations share one form: the last rule of each accepts the words as they are, so a
// caller needn't test for a comma first. Subject and Role are handed on to the further verb
// phrases, which therefore share the subject of the first.
void add_vp_lists() {
    {
        Rules<ph_vp_list_c> rules;
        auto [Items, Subject, Role, Words, Rest] = rules.arguments();
        TextVar B, V, D;
        SenlistVar T, R1;
        SyntVar VP;
        // The marker is put back in front of T because ph_vp_0 has to see 把 to read a disposal
        // phrase.
        rules.rule("comma and 把") = {
            Words == plain_words({",", B}, T),
            member_0(B, {"把", "將"}),
            ph_vp_0(VP, _, Subject, Role, cons(single(B), T), Rest),
            commit,
            Items == Term<SyntList>({comma(","), VP}),
        };
        // No commit here, so if the sentence can't be finished this way the comma can still be
        // left to what follows.
        rules.rule("comma and a verb") = {
            Role == "predicator",
            Words == plain_words({",", V}, T),
            is_verb(V, _),
            get_adverb_0(D, T, R1),
            get_VP_rest1_0(VP, advs(nil), verbs({verb(V), adverb(D)}, V), V, Subject, "predicator", R1, Rest),
            Items == Term<SyntList>({comma(","), VP}),
        };
        rules.rule("nothing more") = {Items == nil, Rest == Words};
    }
    {
        // For , 唱歌 , 以及 跳舞 the search gives Before 唱歌 and After 跳舞. VP1 must use up Before
        // entirely, so stray words ahead of the second comma make the rule fail. The search drops
        // the comma and 以及, and Items puts them back.
        Rules<ph_vp_list_c0> rules;
        auto [Items, Subject, Role, Words, Rest] = rules.arguments();
        SenlistVar T, Before, After;
        SyntVar VP1, VP2;
        rules.rule("comma, a verb phrase and , 以及") = {
            begins(Words, {","}, T),
            once({
                is_conj("以及", _),
                searchkeystr1_0(T, ",以及", Before, After),
                ph_vp_0(VP1, _, Subject, Role, Before, nil),
            }),
            once({ph_vp_0(VP2, _, Subject, Role, After, Rest)}),
            Items == Term<SyntList>({comma(","), VP1, comma(","), conjunction("以及"), VP2}),
        };
        rules.rule("nothing more") = {Items == nil, Rest == Words};
    }
    {
        // VP is the quotation already read. The result is a vp2s with the role quote_vps whether
        // there is a second one or not, so callers meet one form.
        Rules<quote_vps_c> rules;
        auto [VPs, VP, Subject, Role, Words, Rest] = rules.arguments();
        SenlistVar T, Inside;
        SyntVar VP2;
        rules.rule("comma and a second quotation") = {
            Words == plain_words({",", "\""}, T),
            once({
                searchkeystr1_0(T, "\"", Inside, Rest),
                ph_vp_0(VP2, _, Subject, Role, Inside, nil),
            }),
            VPs == vp2s({VP, comma(","), VP2}, "quote_vps"),
        };
        rules.rule("one quotation") = {Rest == Words, VPs == vp2s({VP}, "quote_vps")};
    }
}

void add_as_phrases() {
    {
        // Head stays that of the first noun phrase even when a second is joined to it.
        Rules<as_nps> rules;
        auto [NPs, Head, Words, Rest] = rules.arguments();
        SyntVar NP;
        SenlistVar R1;
        rules.rule("one or two noun phrases") = {
            once({
                simple_np_0(NP, Head, "Preposition Object", Words, R1),
                as_nps_c(NP, Head, NPs, R1, Rest),
            }),
        };
    }
    {
        Rules<as_nps_c> rules;
        auto [NP, Head, NPs, Words, Rest] = rules.arguments();
        TextVar M, C, N;
        SenlistVar T, R1;
        SyntListVar Mods;
        // The calling rule must set T first; this sets Mods and N, which second_np then uses. The
        // verb test is outside once, so if the first noun found is also a verb the rule fails
        // without trying another: such a word may open a verb phrase.
        auto second = [&]() {
            return all({
                once({one_adjs_0(Mods, T, R1), noun_0(N, R1, Rest)}),
                !is_verb(N, _),
            });
        };
        auto second_np = [&]() {
            return phrase(noun_phrase(adjs(Mods, modify(N)), noun(N)), function("Preposition Object"));
        };
        // Either mark, ^ or a comma, is written as a comma in the result.
        rules.rule("a comma and a second noun phrase") = {
            Words == cons(single(M), T),
            member_0(M, {"^", ","}),
            second(),
            NPs == np2s({NP, comma(","), second_np()}, function("Preposition Object")),
        };
        rules.rule("a conjunction and a second noun phrase") = {
            Words == cons(single(C), T),
            member_0(C, {"和", "與", "或", "或者"}),
            second(),
            NPs == np2s({NP, conjunction(C), second_np()}, function("Preposition Object")),
        };
        rules.rule("one noun phrase") = {Rest == Words, NPs == np2s({NP}, function("Preposition Object"))};
    }
    {
        Rules<as_prep_cons> rules;
        auto [Preposition, Noun] = rules.arguments();
        // refuse() has to end the whole check, because the rule below accepts everything. 單位 is
        // exempt and passes.
        rules.rule("為 a vehicle") = {
            Preposition == "為",
            Noun != "單位",
            has_noun_letter(Noun, 'l'),
            refuse(),
        };
        rules.rule("any other") = {};
    }
}

// Copies the words up to the first question word, rewrites that one and keeps the remainder
// untouched: 他 什麼 都 吃 gives 他 any 都 吃. Without the commits, the last rule could also offer the
// list unchanged. A final 那一個 or 哪一個 has nothing after it and stays as it is.
void add_change_senlist() {
    Rules<change_senlist> rules;
    auto [Words, Result] = rules.arguments();
    TextVar W;
    SenlistVar T, R;
    SenVar X;

    rules.rule("no words") = {Words == nil, Result == nil};
    // 那一個 都 可以: "any will do".
    rules.rule("那一 and more words") = {
        Words == cons(single(W), T),
        text_join("那一", _, W),
        T != nil,
        commit,
        Result == cons(single("any"), T),
    };
    rules.rule("哪一 and more words") = {
        Words == cons(single(W), T),
        text_join("哪一", _, W),
        T != nil,
        commit,
        Result == cons(single("any"), T),
    };
    rules.rule("什麼 and more words") = {
        begins(Words, {"什麼"}, T),
        T != nil,
        commit,
        Result == cons(single("any"), T),
    };
    // The English word now stands in the word list, so it needs a noun entry of its own for later
    // lookups to find it.
    rules.rule("什麼地方 last") = {
        exactly(Words, {"什麼地方"}),
        commit,
        add_last_new(is_noun("anywhere", "anywhere")),
        Result == plain_words({"anywhere"}, nil),
    };
    rules.rule("什麼 last") = {
        exactly(Words, {"什麼"}),
        commit,
        add_last_new(is_noun("anything", "anything")),
        Result == plain_words({"anything"}, nil),
    };
    rules.rule("any other word") = {
        Words == cons(X, T),
        change_senlist(T, R),
        Result == cons(X, R),
    };
}

}  // namespace

void define_phrase_lists_and_as() {
    add_vp_lists();
    add_as_phrases();
    add_change_senlist();
}

}  // namespace talmo::parser::bCEP0
