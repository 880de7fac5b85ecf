// Quoted attributes, 對 frames, noun-adjective pairs, key words and numbered parts of a text:
// 對 環境 構成 的 影響, 價格 合理 的 商品 "goods with reasonable prices", 第 ( 3 ) 款 "the 3rd
// paragraph".
#include "parser/noun_attributes/attribute_groups.h"

namespace talmo::parser::bCEP0 {
namespace {

// The quotation of noun phrases X as one object: "..." between two quotation-mark items.
Term<Synt> quotation(const Term<Synt>& quoted) { return phrase_list({noun(DQ), quoted, noun(DQ)}); }

}  // namespace

// Turns the words before a head noun into a list of attribute phrases, each rule covering one
// surface pattern. A rule cuts Words at a key or reads them from the front, builds its own
// attribute from the part cut off, and gets the rest of the list by parsing what follows; several
// rules call ph_adjs itself again, so they must take words away before that call. A parse that
// ends in nil must use up its whole part, otherwise the rule fails. The bracketed ordinal also has
// a side effect: it adds an adjective entry such as "(3)", which its own result then uses.
void add_quoted_and_keyword_attributes(Rules<ph_adjs> rules) {
    // Words is the text to read and Rest is what remains from the head noun on, which some rules
    // test with noun_0(_, Rest, _) because attributes without a head would be useless. Role is
    // passed on to the parse of the later attributes, so they are read for the same position in
    // the sentence.
    auto [Attributes, Role, Words, Rest] = rules.arguments();
    // A name has a different job from rule to rule: K is a closing quotation mark joined to 的, a
    // verb, an adjective joined to 的, or a noun.
    TextVar H, K, KD, V, N, D, A, X, W, X1, F, E, P, Suffix, E2;
    IntVar Number;
    SyntVar NPs, QNPs, S, VP, Item;
    // M holds attributes inside the new attribute, on its own noun, and T holds those that come
    // after it. More is also a list of later attributes, except in the rule for a quotation at the
    // head and the one for noun-adjective pairs, where it holds further noun phrases of the same
    // attribute.
    SyntListVar More, T, M;
    SenlistVar Before, After, Quoted, A1, A2, B2, O, R1, R2, R3, R4, R5, R6;

    // The text is cut twice: at the opening mark, which leaves the owner in Before, and at the
    // closing mark joined to 的, which leaves the quoted words in Quoted. Both parts must parse to
    // the end. The letter test on H stands outside once, so it judges the first reading of the
    // owner and does not look for another. The owner gets a 的 of its own in the result, although
    // the text has none between it and the quotation.
    rules.rule("an owner before a quotation and 的") = {
        once({
            noun_or_adj_0(Words),
            is_void("的", _),
            searchkeystr1_0(Words, DQ, Before, After),
            text_join(DQ, "的", K),
            searchkey1_0(After, K, Quoted, A2),
            phrase_nps_0(NPs, H, "Preposition Object", Before, nil),
        }),
        has_noun_letter(H, 'l'),
        once({phrase_nps_0(QNPs, _, "Preposition Object", Quoted, nil)}),
        ph_adjs_c_0(More, Role, A2, Rest),
        Attributes == cons(adj_ph(NPs, preposition("的")),
                           cons(adj_ph(preposition_objects({quotation(QNPs)}), preposition("的")), More)),
    };
    // The opening mark is the first item here, so there is no owner to read. The quotation may
    // list several noun phrases: phrase_np_0 reads the first and leaves R1, and quote_nps_c must
    // read R1 to its end. All of them go inside one pair of marks, under one 的.
    rules.rule("a quotation and 的 at the head") = {
        Words == cons(single(DQ), After),
        once({
            is_void("的", _),
            text_join(DQ, "的", K),
            searchkey1_0(After, K, Quoted, A2),
            phrase_np_0(S, _, "Preposition Object", Quoted, R1),
            quote_nps_c(More, "Preposition Object", R1, nil),
        }),
        ph_adjs_c_0(T, Role, A2, Rest),
        noun_0(_, Rest, _),
        Attributes == cons(adj_ph(preposition_objects({quotation(preposition_objects(cons(S, More)))}),
                                  preposition("的")),
                           T),
    };
    // 對 他 不 來 的 擔心 "the worry that he will not come".
    rules.rule("對 a clause 的") = {
        in_list(Role, {"object", "pd_object"}),
        Words == cons(single("對"), After),
        once({
            is_void("的", _),
            searchkeystr1_0(After, "的", Before, A2),
            simple_nps_0(S, H, "subject", Before, R1),
            ph_vp_0(VP, V, H, "predicator", R1, nil),
        }),
        !has_letter("verb", V, 'p'),
        ph_adjs_c_0(More, Role, A2, Rest),
        Attributes ==
            cons(adj_phrase(preposition("對"),
                            preposition_objects({phrase(
                                sub_clause(conjunction("that"), adverbial(nil), S, VP, preposition("")),
                                function("Preposition Object"))}),
                            preposition("的")),
                 More),
    };
    // 排放 廢氣 對 環境 造成 的 影響 "the effect of emitting fumes on the environment".
    rules.rule("V O 對 X 構成 or 造成 的 before 影響") = {
        Role == "object",
        Words == cons(single(V), After),
        once({
            !has_letter("verb", V, 'p'),
            is_verb(V, _),
            is_noun("影響", _),
            is_preposition("對", _),
            is_void("的", _),
            member1_2(K, {"構成", "造成"}),
            is_verb(K, _),
            searchkeystr1_0(After, "對", O, A1),
            text_join(K, "的", KD),
            searchkeystr1_0(A1, KD, B2, A2),
            one_adjs_0(T, A2, Rest),
            Rest == cons(single("影響"), _),
        }),
        once({get_VP_rest2_0(VP, advs(nil), plain_verb_group(V), V, "", "predicator", O, nil)}),
        once({simple_nps_0(NPs, _, "Preposition Object", B2, nil)}),
        Attributes ==
            cons(adj_phrase(preposition("對"), NPs, preposition("的")),
                 cons(adj_ph(preposition_objects({participle_np(VP, function("Preposition Object"))}),
                             preposition("的")),
                      T)),
    };
    // 生產 質量 最 好 的 產品 "products that produce the best quality".
    rules.rule("a verb and an object with its adjective before 的") = {
        in_list(Role, {"object", "pd_object"}),
        Words == cons(single(V), After),
        once({
            !has_letter("verb", V, 'p'),
            vt(V),
            one_adjs_0(M, After, R1),
            noun_0(N, R1, R2),
            !has_noun_letter(N, 'l'),
            !real_adj_0(N),
            !has_noun_letter(N, 'e'),
            verb_object_constraint_0(V, N),
            rev_adj_ph_0(Item, R2, R3),
        }),
        R3 == cons(single(D), R4),
        in_list(D, {"的", "之"}),
        ph_adjs_c_0(More, Role, R4, Rest),
        Attributes ==
            cons(adj_ph(
                     sub_clause(conjunction(""),
                                modify("Noun"),
                                gap(),
                                phrase(vp1(advs(nil),
                                           plain_verb_group(V),
                                           np2s({phrase(noun_phrase(adjs(cons(Item, M), modify(N)), noun(N)),
                                                        function("object"))},
                                                function("object")),
                                           adverbial(nil)),
                                       function("cls_predicator")),
                                preposition("的")),
                     modify(N)),
                 More),
    };
    // The adjective stands behind its noun in the text but goes in front of M in the phrase, as
    // English order needs: 質量 好 gives N = 質量 and Item = 好, and the phrase reads "good quality".
    // Further pairs are collected in More before the comma and 的 are handled, so that they share
    // one preposition. The tests on N keep out nouns with the letters l or e and nouns that
    // real_adj_0 accepts.
    rules.rule("noun-adjective pairs as a 的-attribute") = {
        in_list(Role, {"object", "pd_object"}),
        once({
            one_adjs_0(M, Words, R1),
            noun_0(N, R1, R2),
            !has_noun_letter(N, 'l'),
            !real_adj_0(N),
            !has_noun_letter(N, 'e'),
            rev_adj_ph_0(Item, R2, R3),
        }),
        once({ph_rev_npsc_0(More, Role, R3, R4)}),
        get_comma_0(R4, R5),
        get_de_0(R5, R6),
        ph_adjs(T, Role, R6, Rest),
        Attributes ==
            cons(adj_ph(preposition_objects(cons(object_phrase(cons(Item, M), N), More)), preposition("的")),
                 T),
    };
    // 價格 合理 的 商品 "goods with reasonable prices".
    rules.rule("a noun and 高, 低 or 合理 的 as with") = {
        once({
            member1_2(A, {"高", "較高", "低", "合理", "適當", "差"}),
            is_adjective(A, _),
            is_void("的", _),
            text_join(A, "的", K),
            searchkeystr1_0(Words, K, Before, After),
            ph_adjs_c_0(M, Role, Before, R1),
            noun_0(N, R1, R2),
            rid_of_zheng(R2, R3),
            get_adverb_0(D, R3, nil),
        }),
        one_adjs_0(T, After, Rest),
        noun_0(_, Rest, _),
        Attributes == cons(adj_phrase(preposition("with"),
                                      preposition_objects({object_phrase(
                                          cons(adj_ph(advs1({adverb(D)}), adjective(A)), M), N)}),
                                      preposition("的")),
                           T),
    };
    // The search key 令人 runs over two items, 令 and 人, and After still begins with them, as the
    // test on its first four items shows. The owner must fill Before completely. 令 人 X 的 is only
    // checked here and stays in After, so the call to ph_adjs has to turn it into the next
    // attribute.
    rules.rule("an owner before 令人 X 的") = {
        in_list(Role, {"subject", "object", "pd_object"}),
        once({
            is_verb("令", _),
            is_noun("人", _),
            is_void("的", _),
            searchkeystr_0(Words, "令人", Before, After),
            After == cons(single("令"), cons(single("人"), cons(single(X), cons(single("的"), _)))),
            verb_or_adj(X),
        }),
        once({
            one_adjs_0(M, Before, R1),
            noun_0(N, R1, nil),
        }),
        adjective_cons_0(object_phrase(M, N)),
        ph_adjs(T, Role, After, Rest),
        noun_0(_, Rest, _),
        Attributes == cons(adj_ph(preposition_objects({object_phrase(M, N)}), preposition("的")), T),
    };
    // In 經濟 表現 好 的 國家, with 經濟 read as M, N is 表現, X is 好 and A2 is { 國家 }. The attribute becomes
    // 好 and 經濟 on 表現, then 的. For the single noun left over, ph_adjs can give an empty list, so T
    // is nil and Rest is { 國家 }.
    rules.rule("表現 with an adjective and 的") = {
        once({
            member1_2(K, {"表現"}),
            is_noun(K, _),
            one_adjs_0(M, Words, R1),
            noun_0(N, R1, R2),
            N == K,
        }),
        R2 == cons(single(X), cons(single("的"), A2)),
        is_adjective(X, _),
        ph_adjs(T, Role, A2, Rest),
        noun_0(_, Rest, _),
        Attributes == cons(adj_ph(preposition_objects({object_phrase(cons(plain_adjective(X), M), N)}),
                                  preposition("的")),
                           T),
    };
    // 政府 提出 問題 之一 "one of the problems that the government raised".
    rules.rule("a clause before an abstract noun") = {
        in_list(Role, {"object", "pd_object"}),
        once({
            member1_2(K, {"條件", "趨勢", "勢頭", "狀態", "情況", "提案", "問題", "進展情況"}),
            is_noun(K, _),
            searchkey_0(Words, K, Before, After),
            Before == cons<Senlist>(_, _),
            After == cons(single(K), A1),
            rid_of_zhiyi(A1, A2),
            phrase_end_0(A2),
        }),
        once({
            phrase_nps_0(S, H, "cls_subject", Before, R1),
            verb_0(V, R1, nil),
        }),
        subject_constraint_0(H, V),
        verb_object_constraint_0(V, K),
        Attributes == item_list({adj_ph(sub_clause(conjunction(""),
                                                   modify(K),
                                                   S,
                                                   phrase(vp0(advs(nil), plain_verb_group(V), adverbial(nil)),
                                                          function("cls_predicator")),
                                                   preposition("的")),
                                        modify(K))}),
        Rest == After,
    };
    // The numbered part X is looked at but not taken: later attributes are read from R2, which
    // still begins with it. In 本 章 第三節, with 本 read as M, N is 章 and X is 第三節, so the attribute
    // says "of this chapter" and 第三節 stays available as the head or as a further attribute.
    rules.rule("規則, 章, 節 or 款 before a numbered part") = {
        once({
            one_adjs_0(M, Words, R1),
            noun_0(N, R1, R2),
            in_list(N, {"規則", "章", "節", "款"}),
            noun_0(X, R2, _),
            text_join("第", _, X),
        }),
        ph_adjs_c_0(More, Role, R2, Rest),
        Attributes == cons(adj_ph(preposition_objects({object_phrase(M, N)}), preposition("的")), More),
    };
    // W is still open when is_noun is called, so the candidates come from the dictionary, and the
    // two joins keep those that begin with 第 and end in 條. For 公司法 第5條 第2款, X1 is 5條, Before is {
    // 公司法 } and After is { 第2款 }. The law and the article become two separate attributes in that
    // order. Before may not be empty, and F must begin with 第, so an article followed by an
    // ordinary noun does not match.
    rules.rule("an article 第 ... 條 before a further numbered part") = {
        once({
            is_noun(W, _),
            text_join("第", X1, W),
            text_join(_, "條", X1),
            searchkeystr1_0(Words, W, Before, After),
            Before == cons<Senlist>(_, _),
            After == cons(single(F), _),
            text_join("第", _, F),
            simple_np_0(S, _, "Preposition Object", Before, nil),
        }),
        ph_adjs(More, Role, After, Rest),
        Attributes ==
            cons(adj_ph(preposition_objects({S}), preposition("的")),
                 cons(adj_ph(preposition_objects({object_phrase(nil, W)}), preposition("的")), More)),
    };
    // 第 ( 3 ) "the 3rd": the English ordinal takes its own suffix.
    rules.rule("a bracketed ordinal") = {
        Words == cons(single("第"), cons(single("("), cons(single(N), cons(single(")"), After)))),
        once({
            is_noun(N, E),
            text_int(E, Number),
            format_text(P, "%s%s%s", {"(", N, ")"}),
            ordinal_suffix(Number, Suffix),
            text_join(E, Suffix, E2),
            add_last_new(is_adjective(P, E2)),
        }),
        di_adjs(More, Role, After, Rest),
        Attributes == cons(plain_adjective(P), More),
    };
    // Item goes into the list just as node_adj_ph delivers it, with no 的 added, so it must already
    // be a complete attribute.
    rules.rule("an attribute on a node word") = {
        once({node_adj_ph(Item, Words, R1)}),
        ph_adjs_c_0(More, Role, R1, Rest),
        Attributes == cons(Item, More),
    };
}

}  // namespace talmo::parser::bCEP0
