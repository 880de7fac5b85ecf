// Support rules of the adverbial grammar: what may follow an adverbial phrase, the adverbials that
// go with 在 (在 家 很 好 "is fine at home"), the tests that close an adverbial phrase, and a few
// one-rule relations.
#include "generation/vocabulary.h"
#include "parser/driver/driver.h"
#include "parser/fallback/fallback.h"
#include "parser/verb_phrase_support/verb_phrase_support.h"

namespace talmo::parser::bCEP0 {
namespace {

void add_continuations() {
    {
        Rules<phrase_advs_c> rules;
        auto [Items, Words, Rest] = rules.arguments();
        SenlistVar T, R1, R2, Inside;
        SyntVar AP;
        SyntListVar More, Parsed, Closed;
        rules.rule("comma and an adverbial phrase") = {
            begins(Words, {","}, T),
            once({
                ph_adv_phrase_0(AP, T, R1),
                get_comma_0(R1, R2),
            }),
            get_adverbs0_0(More, R2, Rest),
            Items == cons(AP, More),
        };
        rules.rule("a bracketed phrase list") = {
            begins(Words, {"("}, T),
            searchkeystr1_0(T, ")", Inside, Rest),
            closed_stretch_items(Inside, Parsed),
            append(Parsed, {noun(")")}, Closed),
            Items == Term<SyntList>({prep_item(
                         "", np2s({phrase_list(cons(noun("("), Closed))}, function("Preposition Object")))}),
        };
        rules.rule("an adverbial phrase and adverbs") = {
            ph_adv_phrase_0(AP, Words, R1),
            ph_adverbs(More, R1, Rest),
            Items == cons(AP, More),
        };
        rules.rule("adverbs") = {ph_adverbs(Items, Words, Rest)};
    }
    {
        // , 根據 規定 , 立即: "according to the rules, at once".
        Rules<phrase_advs_c0> rules;
        auto [Items, Words, Rest] = rules.arguments();
        SenlistVar T, R1, R2;
        SyntVar NP;
        SyntListVar More;
        rules.rule("comma, 根據 and a noun phrase") = {
            Words == plain_words({",", "根據"}, T),
            once({
                simple_np_0(NP, _, "Preposition Object", T, R1),
                get_comma_0(R1, R2),
            }),
            get_adverbs0_0(More, R2, Rest),
            Items == cons(prep_item("根據", preposition_object(NP)), More),
        };
        rules.rule("nothing") = {Items == nil, Rest == Words};
    }
}

// The facts that let an inserted 是 read as "be", each added once however often the rules come
// back to the same words.
Step copula_facts() {
    return all({add_last_new(is_verb("是", "be")),
                add_last_new(vi("是")),
                add_last_new(vi_property0("是", "ehdlp"))});
}

void add_zai_family() {
    {
        Rules<zai_advs_c> rules;
        auto [Items, Words, Rest] = rules.arguments();
        TextVar P, H, D, A, J;
        SenlistVar T, R1;
        SyntVar NP;
        rules.rule("a prepositional phrase and an adverb before a verb") = {
            Words == cons(single(P), T),
            once({
                is_preposition(P, _),
                !has_letter("preposition", P, 'd'),
                phrase_nps_0(NP, H, "Preposition Object", T, R1),
                prep_obj_constraint_0(P, "", H),
                get_adverb_0(D, R1, Rest),
                verb_0(_, Rest, _),
            }),
            Items == Term<SyntList>({prep_item(P, NP), adverb(D)}),
        };
        // 在 家 很 好: 是 goes in front of 很 好.
        rules.rule("adverbs, an adverb and an adjective at the end") = {
            once({
                get_adverbs0_0(Items, Words, R1),
                R1 == plain_words({A, J}, T),
                is_adjective(J, _),
                !has_letter("adjective", J, 'b'),
                is_adverb(A, _),
                !is_verb(J, _),
                !has_letter("adverb", A, 'K'),
            }),
            phrase_end_0(T),
            copula_facts(),
            Rest == cons(single("是"), R1),
        };
        rules.rule("an adjective at the end") = {
            Words == cons(single(J), T),
            once({
                phrase_end_0(T),
                is_adjective(J, _),
                !has_letter("adjective", J, 'b'),
                !is_verb(J, _),
            }),
            copula_facts(),
            Items == nil,
            Rest == cons(single("是"), Words),
        };
        rules.rule("nothing") = {Items == nil, Rest == Words};
    }
    {
        Rules<zai_phrase_advs> rules;
        auto [Items, Words, Rest] = rules.arguments();
        TextVar P, H, Post, D;
        SenlistVar R1, R2;
        SyntVar NP;
        rules.rule("a prepositional phrase") = {
            once({
                preposition0_0("adv", P, Words, R1),
                simple_nps_0(NP, H, "Preposition Object", R1, R2),
                handle_prep_0("adv", P, Post, R2, Rest),
            }),
            prep_obj_constraint_0(P, Post, H),
            Items == Term<SyntList>({adv_p(preposition(P), NP, preposition(Post))}),
        };
        rules.rule("an adverb") = {adverb_0(D, Words, Rest), Items == Term<SyntList>({adverb(D)})};
        rules.rule("nothing") = {Items == nil, Rest == Words};
    }
    {
        Rules<there_place> rules;
        auto [Place, Advs, After] = rules.arguments();
        TextVar Post;
        SenlistVar Front;
        SyntVar NP;
        rules.rule("an adverb of place") = {
            once({zai_phrase_advs(Advs, Place, nil)}),
            Advs != nil,
            commit,
            After == adverbial(nil),
        };
        rules.rule("a place closed by a postposition") = {
            last_word_0(Place, Post),
            is_preposition(Post, _),
            has_letter("preposition", Post, 'd'),
            searchkeystr1_0(Place, Post, Front, nil),
            once({simple_np_0(NP, _, "Preposition Object", Front, nil)}),
            Advs == nil,
            After ==
                adverbial({adv(framed("", np2s({NP}, function("Preposition Object")), Post), modify("是"))}),
        };
    }
    {
        Rules<there_is_at> rules;
        auto [Place, NPs, Tree] = rules.arguments();
        SyntListVar Advs;
        SyntVar After;
        // Said, the subject "there " with its blank and be with what is there, as the statements
        // on 有 have them (桌 上 有 一 本 書 "there is a book on the table"); asked, the subject
        // "there" of the other questions on 有, plural when what is there is (這裡 有 三 本 書 嗎?
        // "are there 3 books here?").
        auto there = [] {
            return np2s({phrase(noun_phrase(adjs(nil, modify("Noun")), noun("there ")), function("subject"))},
                        function("subject"));
        };
        auto there_is = [&] {
            return role_vp(
                vp1(advs(Advs), verbs({auxiliary(""), advs(nil), verb("是"), adverb("")}, "是"), NPs, After),
                "predicator");
        };
        rules.rule("asked") = {
            is_question(),
            commit,
            there_place(Place, Advs, After),
            bCEP2::whether_add_there_j(NPs),
            Tree == sentence4(conjunction(""), adverbial(nil), word_np("there", "subject"), there_is()),
        };
        rules.rule("said") = {
            there_place(Place, Advs, After),
            Tree == sentence(adverbial(nil), there(), there_is()),
        };
    }
    {
        Rules<there_is_none_at> rules;
        auto [Place, NPs, Tree] = rules.arguments();
        SyntListVar Advs, More;
        SyntVar After, Modify, Role, Group;
        TextVar W;
        // A thing without attributes takes "no": "there is no book here"; a counted or measured
        // one denies be, with its number when asked: "there are not 3 books on table", "aren't
        // there a lot of trees in park?".
        rules.rule("a bare thing: no") = {
            NPs == np2s(cons(phrase(noun_phrase(adjs(nil, Modify), noun(W)), Role), More), Group),
            // 這裡 沒有 76人 counts as 三 個 人 does: "there are not 76 people here".
            !generation::counts_several(W),
            commit,
            there_is_at(
                Place,
                np2s(cons(phrase(noun_phrase(adjs({adj_ph(advs1(nil), adjective("no"))}, Modify), noun(W)),
                                 Role),
                          More),
                     Group),
                Tree),
        };
        auto there = [] {
            return np2s({phrase(noun_phrase(adjs(nil, modify("Noun")), noun("there ")), function("subject"))},
                        function("subject"));
        };
        auto there_is_not = [&] {
            return role_vp(vp1(advs(Advs),
                               verbs({auxiliary(""), advs(nil), verb("是"), adverb("不")}, "是"),
                               NPs,
                               After),
                           "predicator");
        };
        rules.rule("asked, be denied") = {
            is_question(),
            commit,
            there_place(Place, Advs, After),
            bCEP2::whether_add_there_j(NPs),
            Tree == sentence4(conjunction(""), adverbial(nil), word_np("there", "subject"), there_is_not()),
        };
        rules.rule("said, be denied") = {
            there_place(Place, Advs, After),
            Tree == sentence(adverbial(nil), there(), there_is_not()),
        };
    }
    {
        // 坐 在 那兒 看 書: "sit there to read".
        Rules<zai_advz> rules;
        auto [Items, Words, Rest] = rules.arguments();
        TextVar D, V;
        SenlistVar R1, R2;
        SyntVar VP;
        rules.rule("a purpose phrase") = {
            get_adverb_0(D, Words, R1),
            verb_0(V, R1, R2),
            !has_letter("verb", V, 'e'),
            get_VP_rest1_0(VP, advs({adverb(D)}), plain_verb_group(V), V, "", "predicator", R2, Rest),
            Items ==
                Term<SyntList>({adv(infinitive(conjunction(""), vp2s({VP}, "predicator")), modify("Verb"))}),
        };
        rules.rule("nothing") = {Items == nil, Rest == Words};
    }
    {
        Rules<zai_adv_cons> rules;
        auto [Noun, Post] = rules.arguments();
        rules.rule("no closing word and no place") = {
            Post == "",
            !replaced_by_dic_0("noun", Noun, 'm', {"水平"}),
            refuse(),
        };
        rules.rule("any other") = {};
    }
    {
        Rules<zai_advz_cons> rules;
        auto [Verb, Preposition] = rules.arguments();
        rules.rule("在 after a verb without f or I") = {Preposition == "在", !f_or_i(Verb), refuse()};
        rules.rule("any other") = {};
    }
    {
        Rules<zai_advh_constraint> rules;
        rules.stand_in(StandIn::replaces, "parser/recognisers/leading_words.native.cpp");
        auto [Words] = rules.arguments();
        rules.rule("在 那裡") = {begins(Words, {"在", "那裡"}, _), refuse()};
        rules.rule("any other") = {};
    }
}

void add_clause_continuations() {
    {
        Rules<advz0> rules;
        auto [Kind, Target, Adverbial, Words, Rest] = rules.arguments();
        TextVar D, N;
        SenlistVar T;
        rules.rule("a time adverb") = {
            member_0(Kind, {"vp0", "vp1"}),
            adverb_0(D, Words, Rest),
            has_letter("adverb", D, 'a'),
            commit,
            Adverbial == adverbial({adv(adverb(D), modify(Target))}),
        };
        // 住 三年: "live for three years".
        rules.rule("a time noun for") = {
            Kind == "vp0",
            Words == cons(single(N), T),
            Rest == T,
            has_noun_letter(N, 'a'),
            phrase_end_0(T),
            Adverbial == adverbial({adv(
                             prep_item("for", preposition_object(bare_noun_phrase(N, "Preposition Object"))),
                             modify(Target))}),
        };
        rules.rule("nothing") = {Adverbial == adverbial(nil), Rest == Words};
    }
    {
        Rules<adv_clause_c> rules;
        auto [Items, Words, Rest] = rules.arguments();
        TextVar M, H;
        SenlistVar T, R1;
        SyntVar NP, VP;
        rules.rule("a second clause") = {
            Words == cons(single(M), T),
            member_0(M, {"^", ","}),
            once({
                simple_np_0(NP, H, "subject", T, R1),
                vp_begin(R1),
            }),
            once({ph_vp_0(VP, _, H, "predicator", R1, Rest)}),
            Items ==
                Term<SyntList>({adv_clause(
                    conjunction(","), adverbial(nil), np2s({NP}, function("subject")), VP, preposition(""))}),
        };
        rules.rule("nothing") = {Items == nil, Rest == Words};
    }
    {
        Rules<null_or_vp> rules;
        auto [Items, Words, Rest] = rules.arguments();
        SenlistVar T, Before;
        SyntVar VP;
        rules.rule("a verb phrase up to 方面 ,") = {
            begins(Words, {","}, T),
            is_noun("方面", _),
            aux_verb_ba(T),
            once({
                searchkeystr1_0(T, "方面,", Before, Rest),
                vp_begin(Rest),
                ph_vp_0(VP, _, "", "predicator", Before, nil),
            }),
            Items == Term<SyntList>({comma(","), VP}),
        };
        rules.rule("a verb phrase up to a comma") = {
            begins(Words, {","}, T),
            once({
                aux_verb_ba(T),
                searchkeystr1_0(T, ",", Before, Rest),
                vp_begin(Rest),
                ph_vp_0(VP, _, "", "predicator", Before, nil),
            }),
            Items == Term<SyntList>({comma(","), VP}),
        };
        rules.rule("nothing") = {Items == nil, Rest == Words};
    }
}

void add_small_tests() {
    {
        Rules<assert_aux> rules;
        auto [Word] = rules.arguments();
        rules.rule("怎樣 how to") = {Word == "怎樣", add_first_new(is_auxiliary("怎樣", "how to"))};
        rules.rule("如何") = {Word == "如何"};
    }
    {
        Rules<date_adverb_cons> rules;
        auto [Mods, Noun] = rules.arguments();
        rules.rule("a bare noun that is also an adverb") = {Mods == nil, is_adverb(Noun, _), refuse()};
        rules.rule("any other") = {};
    }
    {
        Rules<adv_phrase_end> rules;
        auto [Words] = rules.arguments();
        SenlistVar T, R, R1, R2;
        rules.rule("comma and 尤其是") = {begins(Words, {",", "尤其是"}, _), refuse()};
        rules.rule("comma and a noun") = {begins(Words, {","}, T), noun_or_adj_0(T), commit};
        rules.rule("comma and what follows it") = {begins(Words, {","}, T), commit, adv_phrase_end(T)};
        rules.rule("an auxiliary") = {auxiliary_0(_, Words, _), commit};
        rules.rule("a verb not before 的") = {verb_0(_, Words, R), !begins(R, {"的"}, _), commit};
        rules.rule("an adverb") = {
            get_comma_0(Words, R1),
            adverb_0(_, R1, R2),
            !begins(R2, {"的"}, _),
            R2 != nil,
            commit,
        };
        rules.rule("a preposition") = {preposition0_0("adv", _, Words, _), commit};
    }
    {
        Rules<phrase_end0_c> rules;
        auto [Words] = rules.arguments();
        TextVar J;
        SenlistVar R, T;
        rules.rule("an auxiliary or a verb") = {aux_or_verb_0(Words), commit};
        rules.rule("an adjective at the end") = {
            get_adverb_0(_, Words, R),
            R == cons(single(J), T),
            is_adjective(J, _),
            !has_letter("adjective", J, 'b'),
            phrase_end_0(T),
            commit,
        };
    }
    {
        Rules<last> rules;
        rules.stand_in(StandIn::replaces, "parser/verb_phrase_support/adverbial_support.native.cpp");
        auto [List, Last] = rules.arguments();
        SenlistVar T;
        rules.rule("one item") = {List == cons(Last, nil)};
        rules.rule("more items") = {List == cons(_, T), T != nil, last(T, Last)};
    }
}

}  // namespace

void define_adverbial_support() {
    add_continuations();
    add_zai_family();
    add_clause_continuations();
    add_small_tests();
}

}  // namespace talmo::parser::bCEP0
