// Prepositional and comparison attributes and noun phrases before 的: 與 環境 有關 的 問題,
// 與 他 不同 的 意見 "opinions different from his", 從 計劃 到 市場 的 轉換, 規定 的 期限.
#include "parser/noun_attributes/attribute_groups.h"

namespace talmo::parser::bCEP0 {
namespace {

// Adds to ph_adjs the rules for comparisons, for phrases opened by words such as 與, 從 or 有關, and
// for noun phrases that stand before 的 or 之 as possessors. A rule cuts Words at its closing
// marker, parses the words in front of it, and builds either an adj_phrase around a preposition or
// an adj_ph with 的. What follows the marker is searched for more attributes, or is returned at
// once as Rest where the head noun must come next. The special forms with 有關的 and with a
// comparison word stand before the general 與 ... 的 rule. The pronoun list serves the rule for an
// adjective and a noun between two 的.
Term<Strlist> pronouns_of_persons() { return {"我", "你", "她", "他", "我們", "你們", "她們", "他們"}; }

}  // namespace

void add_comparison_and_possessive_attributes(Rules<ph_adjs> rules) {
    auto [Attributes, Role, Words, Rest] = rules.arguments();
    TextVar X, Y, N, C, D, E, V, A, K, F, P, H;
    SyntVar G, S, S1, S2, VP, Clause, NPs;
    SyntListVar More, M, T, L;
    SenlistVar After, Before, A1, A2, A3, B1, B2, B1r, R, R1, R2;

    // In 與 環境 有關 的 問題 the key 有關的 spans two words, which leaves 環境 as Before and 問題 as A2. X only
    // opens the frame and is dropped: the tree carries 有關 instead, in the same shape that the rule
    // for 有關 ... 的 builds.
    rules.rule("與, 和 or 同 ... 有關的") = {
        Words == cons(single(X), After),
        in_list(X, {"與", "和", "同"}),
        once({
            is_preposition("有關", _),
            searchkeystr1_0(After, "有關的", Before, A2),
            phrase_nps_0(G, _, "Preposition Object", Before, nil),
        }),
        ph_adjs_c_0(More, Role, A2, Rest),
        Attributes == cons(adj_phrase(preposition("有關"), G, preposition("的")), More),
    };
    // The adjective belongs to the inner noun, not to the head. For 美麗 的 城市 的 歷史, X is 美麗, N is 城市
    // and R2 is 歷史, and the attribute is "of the beautiful city". If N is a pronoun such as 他 the
    // rule fails, so no adjective is hung on it here.
    rules.rule("an adjective, 的, a noun and 的") = {
        Words == cons(single(X), cons(single("的"), After)),
        once({
            is_adjective(X, _),
            noun_0(N, After, R1),
            !in_list(N, pronouns_of_persons()),
            R1 == cons(single("的"), R2),
        }),
        ph_adjs_c_0(More, Role, R2, Rest),
        Attributes ==
            cons(adj_ph(preposition_objects({object_phrase({plain_adjective(X)}, N)}), preposition("的")),
                 More),
    };
    // N != "一" keeps out 之 一 "one of", as in 原因 之 一, where the words before 之 are no possessor. A
    // noun must follow 之 directly, and Rest is all of After, so no attribute is read between them.
    // The tree gets 的 in place of 之.
    rules.rule("a noun phrase before 之") = {
        in_list(Role, {"subject", "object", "Preposition Object"}),
        once({
            is_void("之", _),
            searchkeystr1_0(Words, "之", Before, After),
            noun_0(N, After, _),
            N != "一",
        }),
        once({simple_np_0(S, _, "Preposition Object", Before, nil)}),
        Attributes == item_list({adj_ph(preposition_objects({S}), preposition("的"))}),
        Rest == After,
    };
    // 與 他 完全 不同 的 意見 "opinions completely different from his".
    rules.rule("同, 與, 和 or 跟 ... a comparison word 的") = {
        Words == cons(single(X), After),
        in_list(X, {"同", "與", "和", "跟"}),
        once({
            member1_2(C, {"相似", "相近", "相同", "一樣", "相像", "類似", "一致", "同樣", "不同", "不一樣"}),
            is_adjective(C, _),
            searchkeystr1_0(After, C, Before, A2),
            A2 == cons(single("的"), A3),
            phrase_nps_0(G, _, "Preposition Object", Before, R1),
            get_adverb_0(D, R1, nil),
        }),
        one_adjs_0(M, A3, R),
        get_prep_eng0(D, C, E),
        Attributes == cons(adj_phrase(preposition(E), G, preposition("")), M),
        Rest == R,
    };
    // Here X itself is the preposition, so it is kept and 的 is left empty. For 與 美國 的 貿易, Before
    // is 美國 and A2 is 貿易. Any word before 的 that the noun phrases do not take up fails the rule.
    rules.rule("同, 與, 和 or 跟 ... 的") = {
        Words == cons(single(X), After),
        in_list(X, {"同", "與", "和", "跟"}),
        once({
            is_void("的", _),
            searchkeystr1_0(After, "的", Before, A2),
            phrase_nps_0(G, _, "Preposition Object", Before, nil),
        }),
        ph_adjs_c_0(More, Role, A2, Rest),
        Attributes == cons(adj_phrase(preposition(X), G, preposition("")), More),
    };
    // The clause hangs on the inner noun, which in turn possesses the head. For 吃 蘋果 的 孩子 的 母親, B1
    // is 蘋果, B2 is 孩子 and A2 is 母親. adj_clause_constraint_0 therefore gets R1, which holds just
    // 孩子, and not the words of the head. An adverb is taken off B1 before the rest of the verb
    // phrase is read.
    rules.rule("a verb phrase 的 a noun 的") = {
        Words == cons(single(V), After),
        once({
            is_verb(V, _),
            is_void("的", _),
            !replaced_by_dic_0("verb", V, 'p', {"包括"}),
            searchkeystr1_0(After, "的", B1, A1),
            noun_or_adj_0(A1),
            searchkeystr1_0(A1, "的", B2, A2),
            get_adverb_0(D, B1, B1r),
            get_VP_rest2_0(VP, advs(nil), verbs({verb(V), adverb(D)}, V), V, "", "predicator", B1r, nil),
        }),
        once({
            ph_adjs_c_0(M, "Preposition Object", B2, R1),
            noun_0(N, R1, nil),
        }),
        ph_adjs_c_0(T, Role, A2, Rest),
        adj_clause_constraint_0(
            sub_clause(conjunction(""), modify("Noun"), gap(), VP, preposition("的")), R1, Clause),
        Attributes ==
            cons(adj_ph(preposition_objects({object_phrase(cons(Clause, M), N)}), preposition("的")), T),
    };
    // The adjective follows its noun in the words but goes in front of M in the tree. 經驗 不足 的 工人
    // gives K as 不足的, N as 經驗 and Rest as 工人. Since Rest must begin with a noun, nothing more is
    // collected behind 的.
    rules.rule("... 不足的 or 非凡的") = {
        once({
            member1_2(A, {"不足", "非凡"}),
            is_adjective(A, _),
            is_void("的", _),
            text_join(A, "的", K),
            searchkeystr1_0(Words, K, Before, Rest),
            noun_0(_, Rest, _),
            ph_adjs_c_0(M, Role, Before, R1),
            noun_0(N, R1, nil),
        }),
        Attributes == item_list({adj_ph(preposition_objects({object_phrase(cons(plain_adjective(A), M), N)}),
                                        preposition("的"))}),
    };
    // ph_rev_nps reads the whole series and has to stop right at 的 or 之. Its first item is thrown
    // away and built anew as X with Y as its adjective, while the remaining items L are kept. A
    // result that is not an np2s with at least one item fails the rule. Either marker becomes 的 in
    // the tree.
    rules.rule("a noun and its adjective before 的 or 之") = {
        Words == cons(single(X), cons(single(Y), After)),
        once({
            is_noun(X, _),
            !has_letter("adverb", X, 'c'),
            is_adjective(Y, _),
            rev_nps_cons0(X, Y, After),
            ph_rev_nps(NPs, "Preposition Object", Words, R),
            R == cons(single(D), R2),
            in_list(D, {"的", "之"}),
        }),
        NPs == np2s(cons(_, L), _),
        ph_adjs(T, Role, R2, Rest),
        Attributes == cons(adj_ph(preposition_objects(cons(object_phrase({plain_adjective(Y)}, X), L)),
                                  preposition("的")),
                           T),
    };
    // 從 計劃 經濟 到 市場 經濟 的 轉換 "the shift to a market economy from a planned economy".
    rules.rule("從 or 由 ... 向, 到 or 至 ... 的 轉換") = {
        in_list(Role, {"subject", "object", "pd_object"}),
        Words == cons(single(F), After),
        in_list(F, {"從", "由"}),
        once({
            member1_2(P, {"向", "到", "至"}),
            is_preposition(P, _),
            member1_2(H, {"轉換", "過渡", "轉移", "轉化"}),
            is_noun(H, _),
            searchkeystr1_0(After, P, B1, A1),
            text_join("的", H, K),
            searchkeystr1_0(A1, K, B2, A2),
        }),
        once({phrase_np_0(S1, _, "object", B1, nil)}),
        once({phrase_np_0(S2, _, "object", B2, nil)}),
        Attributes == item_list({adj_phrase(preposition(P), preposition_objects({S2}), preposition("")),
                                 adj_phrase(preposition(F), preposition_objects({S1}), preposition(""))}),
        Rest == cons(single(H), A2),
    };
    // A Before of exactly one word is refused, since 有關 部門 的 can mean "of the department
    // concerned", with 有關 as a plain adjective. 有關 環境 保護 的 has two words there and passes this
    // test. simple_nps_0 must then use them all.
    rules.rule("有關 ... 的") = {
        Words == cons(single("有關"), After),
        once({
            is_void("的", _),
            searchkeystr1_0(After, "的", Before, A2),
            !all({Before == cons<Senlist>(_, nil)}),
            simple_nps_0(G, _, "Preposition Object", Before, nil),
        }),
        ph_adjs_c_0(More, Role, A2, Rest),
        Attributes == cons(adj_phrase(preposition("有關"), G, preposition("的")), More),
    };
}

}  // namespace talmo::parser::bCEP0
