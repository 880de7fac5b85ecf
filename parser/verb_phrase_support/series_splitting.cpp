// Verb phrases of one subject strung together by commas, 並 or a conjunction (他 來 了 , 看 了
// 我 , 走 了 "he came, saw me and left"): the rest of a series after a comma split, the tests on
// the words before and after the comma, the plain lists of vps_0, and a few small trims.
#include "parser/sentence_forms/sentence_forms.h"
#include "parser/verb_phrase_support/verb_phrase_support.h"
#include "parser/verb_phrases/lists.h"

namespace talmo::parser::bCEP0 {
namespace {

// Reads a series of verb phrases that share one subject and decides at which commas it may be cut.
// adv_vps_c reads one phrase through adv_VP_0, hands the words left over to get_vp_list0 and joins
// the two results; its comma rule asks vp_split_cons about the words after the comma. vps_c is the
// shorter route: it starts from a phrase already read and leaves the tail to vps_c1. Rules are
// tried in order, and commit and refuse() shut out the later ones, so a refusal has to stand above
// the broader rule it guards.
void add_adv_vps_c() {
    Rules<adv_vps_c> rules;
    auto [VPs, Subject, Role, Words, Rest] = rules.arguments();
    TextVar W, W1, English, C;
    SenlistVar T, R, R1, Before, After;
    SyntVar VP;
    SyntListVar More, More2;

    // The empty list with the words untouched counts as success, the same answer as the last rule
    // gives. The commit keeps the rules between from trying 其一 as the start of a verb phrase.
    rules.rule("其一 stops") = {begins(Words, {"其一"}, _), commit, VPs == vp2s(nil, Role), Rest == Words};
    rules.rule("a place word stops") = {
        Words == cons(single(W), _),
        member_0(W, {"這裡", "那裡", "這兒", "哪兒", "那兒"}),
        VPs == vp2s(nil, Role),
        Rest == Words,
    };
    // Before must be read to its end, so the phrase stops exactly at the comma. The pair cut out
    // by the search is then put back: in 看 書 , 並 寫 字 the phrase is 看 書, and get_vp_list0 receives
    // , 並 寫 字 with the conjunction still in sight.
    rules.rule("a verb phrase before , 並") = {
        !begins(Words, {",", "並"}, _),
        is_conj("並", _),
        searchkeystr1_0(Words, ",並", Before, After),
        Before != nil,
        adv_VP_0(VP, Subject, _, Role, Before, nil),
        get_vp_list0(More, Subject, Role, plain_words({",", "並"}, After), Rest),
        VPs == vp2s(list({VP, comma(",")}, More), Role),
    };
    // once keeps the first split that passes the tests and whose left part reads as one whole verb
    // phrase; if get_vp_list0 then fails, no other split is tried. When no split passes, the later
    // rules get the words uncut.
    rules.rule("a verb phrase before a comma") = {
        once({
            searchkeystr1_0(Words, ",", Before, After),
            vp_split_cons(After),
            After != nil,
            adv_VP_0(VP, Subject, _, Role, Before, nil),
        }),
        get_vp_list0(More, Subject, Role, cons(single(","), After), Rest),
        VPs == vp2s(list({VP, comma(",")}, More), Role),
    };
    // 而且 跑 得 快: the conjunction's English follows a comma, ", and".
    rules.rule("a conjunction and a verb phrase") = {
        Words == cons(single(W1), T),
        replaced_by_dic_0("conjunction", W1, 'a', nil),
        adv_VP_0(VP, Subject, _, Role, T, R1),
        get_vp_list0(More, Subject, Role, R1, Rest),
        is_conj(W1, English),
        text_join(",", English, C),
        VPs == vp2s(list({conjunction(C), VP}, More), Role),
    };
    rules.rule("a comma and a verb phrase") = {
        begins(Words, {","}, T),
        adv_VP_0(VP, Subject, _, Role, T, R1),
        get_vp_list0(More, Subject, Role, R1, Rest),
        VPs == vp2s(list({comma(","), VP}, More), Role),
    };
    // This rule writes no mark after VP itself, so the rest of the series goes through
    // whether_add_comma before it is joined on.
    rules.rule("a verb phrase") = {
        adv_VP_0(VP, Subject, _, Role, Words, R1),
        get_vp_list0(More, Subject, Role, R1, Rest),
        whether_add_comma(More, More2),
        VPs == vp2s(cons(VP, More2), Role),
    };
    // The phrase rules above do not commit, so a caller that backtracks gets this empty answer
    // after the longer ones. Moved higher, it would offer the empty series first.
    rules.rule("nothing more") = {VPs == vp2s(nil, Role), Rest == Words};
}

// The two tests have opposite defaults. vp_split_cons looks at the words after a comma and fails
// unless a rule lets them through; vp_split_cons0 looks at the words before it and passes unless a
// rule refuses them.
void add_split_tests() {
    {
        Rules<vp_split_cons> rules;
        auto [Words] = rules.arguments();
        TextVar W, W1, A, V;
        SenlistVar T, R, R1;

        // The refusals that begin with 是 must stay above the rule that lists 是 among its first
        // words, since that rule accepts 是 whatever follows it.
        rules.rule("是 and a verb") = {begins(Words, {"是"}, T), verb_0(_, T, _), refuse()};
        rules.rule("好 吧") = {begins(Words, {"好", "吧"}, _), refuse()};
        rules.rule("是 吧 or 是 嗎") = {
            Words == plain_words({"是", W}, _),
            member_0(W, {"吧", "嗎"}),
            refuse(),
        };
        rules.rule("給") = {begins(Words, {"給"}, _), commit};
        rules.rule("從 ... 做起") = {begins(Words, {"從"}, T), searchkeystr1_0(T, "做起", _, _), commit};
        rules.rule("先後") = {begins(Words, {"先後"}, _), commit};
        rules.rule("一舉") = {begins(Words, {"一舉"}, _), commit};
        rules.rule("是 因為") = {begins(Words, {"是", "因為"}, _), refuse()};
        rules.rule("還是") = {handle_word_0(W, Words, _), W == "還是", refuse()};
        // 都 read as an adverb and followed by 是 would be let through by the adverb rule below, so
        // the refusal has to come first.
        rules.rule("都 是") = {begins(Words, {"都", "是"}, _), refuse()};
        rules.rule("為 組織") = {begins(Words, {"為", "組織"}, _)};
        rules.rule("an adverb before 設計 or 是") = {
            adverb_0(A, Words, R),
            !member_0(A, {"估計", "而", "其一"}),
            verb_0(V, R, _),
            member_0(V, {"設計", "是"}),
            commit,
        };
        rules.rule("an auxiliary and 使") = {
            Words == plain_words({W1, "使"}, _),
            is_auxiliary(W1, _),
            commit,
        };
        // Here the words after 為 must start like a noun or an adjective, a check that 為 組織 above
        // goes without.
        rules.rule("為 a noun") = {begins(Words, {"為"}, T), noun_or_adj_0(T), commit};
        rules.rule("將, 是, 使 and their kin") = {
            Words == cons(single(W), _),
            member_0(W,
                     {"將",
                      "是",
                      "使",
                      "協助",
                      "幫助",
                      "無",
                      "重視",
                      "提高",
                      "推進",
                      "改而",
                      "受到",
                      "要求",
                      "成為"}),
            commit,
        };
        rules.rule("實 為") = {begins(Words, {"實", "為"}, _), commit};
        rules.rule("a conjunction and 以") = {
            Words == plain_words({W1, "以"}, _),
            is_conj(W1, _),
            commit,
        };
        rules.rule("就") = {begins(Words, {"就"}, _), commit};
        rules.rule("a verb and 著") = {
            Words == plain_words({W1, "著"}, _),
            is_verb(W1, _),
            commit,
        };
        // Further adverbs are read over before the verb is looked for, so the verb need not stand
        // right after W1. 來 is kept out by name.
        rules.rule("an adverb, adverbs and a verb") = {
            Words == cons(single(W1), T),
            W1 != "來",
            replaced_by_dic_0("adverb", W1, 'a', {"卻", "儘快", "於是", "首先"}),
            get_adverbs0_0(_, T, R1),
            verb_0(_, R1, _),
            commit,
        };
        rules.rule("促進 在") = {begins(Words, {"促進", "在"}, _), commit};
        rules.rule("anything else") = {fail};
    }
    {
        // The part before a comma may not end in 以後, nor hold 過 or 了 when 就 follows.
        Rules<vp_split_cons0> rules;
        auto [Words] = rules.arguments();
        TextVar K;
        // Only the last word counts: 吃 飯 以後 is refused here, while 以後 吃 飯 is not.
        rules.rule("ends with 以後") = {
            member1_2(K, {"前", "以前", "後", "以後"}),
            is_preposition(K, _),
            last(Words, single(K)),
            refuse(),
        };
        rules.rule("過 or 了 before 就") = {
            is_adverb("就", _),
            member1_2(K, {"過", "了"}),
            searchkeystr1_0(Words, K, _, _),
            refuse(),
        };
        rules.rule("any other") = {};
    }
}

void add_plain_lists() {
    {
        // vps_c1 does not call itself, so a list built here holds at most three verb phrases: VP,
        // one after a comma, and one more from vps_c1.
        Rules<vps_c> rules;
        auto [VPs, VP, Subject, Role, Words, Rest] = rules.arguments();
        TextVar C, M;
        SenlistVar R, R1, T;
        SyntVar VP2;
        SyntListVar More;
        // Tried before the comma rule so that a comma in front of a conjunction is passed over and
        // only the conjunction is written. The series ends with VP2; what follows it is left in
        // Rest.
        rules.rule("a conjunction and a verb phrase") = {
            get_comma_0(Words, R),
            conjunction_0(C, R, R1),
            has_letter("conjunction", C, 'a'),
            vp_0(VP2, Subject, _, Role, R1, Rest),
            VPs == vp2s({VP, conjunction(C), VP2}, Role),
        };
        // Either mark in the words comes out as a plain comma in the result.
        rules.rule("a comma and verb phrases") = {
            Words == cons(single(M), T),
            member_0(M, {",", "^"}),
            vp_0(VP2, Subject, _, Role, T, R1),
            vps_c1(More, Subject, Role, R1, Rest),
            VPs == vp2s(list({VP, comma(","), VP2}, More), Role),
        };
        rules.rule("one verb phrase") = {VPs == vp2s({VP}, Role), Rest == Words};
    }
    {
        Rules<vps_c1> rules;
        auto [More, Subject, Role, Words, Rest] = rules.arguments();
        TextVar C, M;
        SenlistVar R, R1, T;
        SyntVar VP;
        // The separator is stored in front of its phrase, so vps_c can append the result as it
        // stands, and an empty result leaves no stray mark.
        rules.rule("a conjunction and a verb phrase") = {
            get_comma_0(Words, R),
            conjunction_0(C, R, R1),
            has_letter("conjunction", C, 'a'),
            vp_0(VP, Subject, _, Role, R1, Rest),
            More == Term<SyntList>({conjunction(C), VP}),
        };
        rules.rule("a comma and a verb phrase") = {
            Words == cons(single(M), T),
            member_0(M, {",", "^"}),
            vp_0(VP, Subject, _, Role, T, Rest),
            More == Term<SyntList>({comma(","), VP}),
        };
        rules.rule("nothing more") = {More == nil, Rest == Words};
    }
    {
        Rules<rid_of_ye> rules;
        auto [Words, Rest] = rules.arguments();
        // begins sets Rest to the words after 也, and the commit stops the last rule from also
        // offering the words with 也 still there.
        rules.rule("也") = {begins(Words, {"也"}, Rest), commit};
        rules.rule("亦") = {begins(Words, {"亦"}, Rest), commit};
        rules.rule("nothing to drop") = {Rest == Words};
    }
    {
        Rules<there_be_cons> rules;
        auto [Words] = rules.arguments();
        rules.rule("有 人") = {begins(Words, {"有", "人"}, _), refuse()};
        rules.rule("any other") = {};
    }
    {
        Rules<null_or_comma> rules;
        auto [Items, Mark] = rules.arguments();
        // The next rule does not look at Items, so without this commit an empty list could get a
        // comma as a second answer.
        rules.rule("no items") = {Items == nil, commit, Mark == ""};
        rules.rule("some items") = {Mark == ","};
    }
}

}  // namespace

void define_series_splitting() {
    add_adv_vps_c();
    add_split_tests();
    add_plain_lists();
}

}  // namespace talmo::parser::bCEP0
