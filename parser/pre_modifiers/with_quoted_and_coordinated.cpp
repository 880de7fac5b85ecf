// With-phrase, quoted and coordinated attributes: 價格 便宜 的 商品 "goods with low prices", 原始碼
// 開放 軟體 "open-source software", 像 他 這樣 的 人, "..." 的 ..., 中國 和 美國 的 關係.
#include "parser/pre_modifiers/modifier_groups.h"

namespace talmo::parser::bCEP1 {
namespace {

// Adds attributes made of whole noun phrases: a noun with its own adjective, a likeness, a
// quotation, or places joined by 和. The rules look for 的 or another marker, parse the words before
// it and hang the result on "with" or 的. Some take a parsed noun phrase apart and rebuild it, so
// that a description standing after the noun in the words goes in front of the attributes it
// already had. The words returned here serve the first rule, which will not take them as the
// described noun; the rule for a noun phrase and an adjective checks against a different list of
// its own.
Term<Strlist> pronouns_and_companies() {
    // The test compares whole words, so 我公司 needs an entry of its own beside 我.
    return {"你", "我", "他", "她", "它", "你們", "我們", "他們", "她們", "它們", "其他", "貴方", "我公司"};
}

}  // namespace

// adj_phrase takes the word before its noun phrase first and the word after it last: 像 他 這樣
// becomes preposition 像, the phrase 他, preposition 這樣. An empty text marks a side without a word.
// The two-part adj_ph has room only for the word that follows.
void add_with_quoted_and_coordinated(Rules<null_or_adj_0> rules) {
    auto [Attributes, Role, Words, Rest] = rules.arguments();
    TextVar W1, W2, W3, N, N1, N2, Adj, Head, Head1, H1, H2, S, V, P, D;
    SyntVar NPs, NP, NP1, NP2, F;
    // NPMods receives the attributes of a parsed noun phrase when it is matched against
    // phrase(noun_phrase(adjs(NPMods, _), ...)). New attributes are put in front of that list. A
    // noun phrase of any other shape fails the match, and the rule with it.
    SyntListVar Attributes1, NPMods, Items, Quoted;
    // In the rule for two places, Words2 is read twice: first to make sure no verb comes after the
    // adverbs, then again from its start by null_or_adj_0. What the first reading leaves in R1 is
    // not carried further.
    SenlistVar After, Before, From, Inside, Words1, Words2, R1, R2;

    // Exactly three words must precede 的. In 新 產品 便宜 的 商店 they are W1 新, W2 產品 and W3 便宜, and the
    // tree gives 產品 the adjectives 便宜 and 新, in that order. The noun must follow 的 directly and
    // end its phrase, as no other attributes are read in between. The negative tests turn away
    // words that could also be read another way, such as a W3 that is a noun too.
    rules.rule("an adjective, a noun and an adjective 的, as with") = {
        Role == "object",
        searchkeystr1_0(Words, "的", Before, Rest),
        noun_0(_, Rest, R1),
        phrase_end_0(R1),
        Before == plain_words({W1, W2, W3}, nil),
        is_noun(W2, _),
        !has_letter("adjective", W3, 'a'),
        !member_0(W2, pronouns_and_companies()),
        !has_noun_letter(W2, 't'),
        is_adjective(W1, _),
        !is_preposition(W1, _),
        is_adjective(W3, _),
        !is_noun(W3, _),
        !is_preposition(W3, _),
        Attributes == item_list({adj_phrase(preposition("with"),
                                            preposition_objects({object_phrase(
                                                {plain_adjective(W3), plain_adjective(W1)}, W2)}),
                                            preposition(""))}),
    };
    // In 價格 便宜 的 商品, rev_nps_0 covers 價格 便宜, D is 的 and R1 starts at 商品. A ^ in place of 的 is
    // consumed in the same way. Neither marker is kept, because "with" already links the phrase to
    // the noun.
    rules.rule("a noun and its adjective before 的 or ^, as with") = {
        rev_nps_0(NPs, "Preposition Object", _, Words, Words1),
        Words1 == cons(single(D), R1),
        in_list(D, {"的", "^"}),
        null_or_adj_0(Attributes1, Role, R1, Rest),
        Attributes == cons(adj_phrase(preposition("with"), NPs, preposition("")), Attributes1),
    };
    // No 的 is called for here. For 原始碼 開放 軟體, Rest is 軟體, which is checked but not consumed. The
    // tree puts 開放 in front of N1 and keeps N1 as it was written, 原始碼 or 源碼. 軟體 or 程式 has to come
    // right after 開放.
    rules.rule("原始碼 開放 before 軟體 or 程式") = {
        noun_0(N1, Words, R1),
        in_list(N1, {"原始碼", "源碼"}),
        adjective_0(Adj, R1, Rest),
        Adj == "開放",
        noun_0(N2, Rest, _),
        in_list(N2, {"軟體", "程式"}),
        Attributes == item_list({adj_phrase(
                          preposition("with"),
                          np2s({phrase(noun_phrase(adjs({plain_adjective("開放")}, modify(N1)), noun(N1)),
                                       function(Role))},
                               function(Role)),
                          preposition(""))}),
    };
    // 質量 好 的 產品: the adjective after the owner's noun becomes its first attribute.
    rules.rule("a noun phrase and an adjective 的") = {
        !in_list(Role, {"adv_object", "cls_subject"}),
        search_adj_de(Words, Before, From),
        !begins(Words, {"該"}, _),
        np_0(NP, "Preposition Object", Head, Before, nil),
        !member_0(Head, {"其", "你", "我", "他", "她", "它", "你們", "我們", "他們", "她們", "它們"}),
        adj_rev_cons(Head),
        !has_noun_letter(Head, 'h'),
        !has_noun_letter(Head, 'q'),
        !has_noun_letter(Head, 'e'),
        !has_noun_letter(Head, 't'),
        !has_noun_letter(Head, 'l'),
        !text_join(_, "'s", Head),
        adjective_0(Adj, From, Words1),
        Adj != "沒有",
        !has_letter("adjective", Adj, 'a'),
        Words1 == cons(single(D), R1),
        in_list(D, {"的", "之"}),
        NP == phrase(noun_phrase(adjs(NPMods, _), noun(Head)), _),
        adjs_c_0(Attributes1, R1, Rest),
        Attributes ==
            cons(adj_ph(preposition_objects({object_phrase(cons(plain_adjective(Adj), NPMods), Head)}),
                        preposition("的")),
                 Attributes1),
    };
    // W1 becomes an attribute of the outer noun: in 新 價格 便宜 的 商品, 新 describes 商品 and 價格 便宜 becomes
    // the "with" phrase. That sets it apart from the three-word rule, which attaches its first
    // adjective to the inner noun. Only 的 is accepted as the marker.
    rules.rule("an adjective, a noun and its adjective 的") = {
        Words == cons(single(W1), After),
        is_adjective(W1, _),
        in_list(Role, {"object", "Preposition Object"}),
        rev_nps_0(NPs, "Preposition Object", _, After, Words1),
        Words1 == cons(single("的"), R1),
        adjs_c_0(Attributes1, R1, Rest),
        Attributes == cons(plain_adjective(W1),
                           cons(adj_phrase(preposition("with"), NPs, preposition("")), Attributes1)),
    };
    // 像 他 這樣 的 人 的 ...: the likeness is an attribute of the inner noun.
    rules.rule("像 a noun phrase 這樣 的 a noun phrase 的") = {
        !in_list(Role, {"Preposition Object", "vp_object"}),
        Words == cons(single(W1), After),
        in_list(W1, {"象", "像"}),
        np_0(NP1, "Preposition Object", _, After, Words1),
        Words1 == cons(single(S), cons(single("的"), R1)),
        in_list(S, {"這樣", "一樣"}),
        np_0(NP2, "Preposition Object", _, R1, Words2),
        Words2 == cons(single("的"), R2),
        NP2 == phrase(noun_phrase(adjs(NPMods, _), noun(N)), _),
        adjs_c_0(Attributes1, R2, Rest),
        Attributes ==
            cons(
                adj_ph(preposition_objects({object_phrase(
                           cons(adj_phrase(preposition(W1), preposition_object(NP1), preposition(S)), NPMods),
                           N)}),
                       preposition("的")),
                Attributes1),
    };
    // For 面積 達 百畝 的 農場, NP1 is 面積, NP2 is 百畝 and R2 starts at 農場. NP1 is taken apart and rebuilt
    // with a "reaching" phrase in front of its own attributes, while its head and its function F
    // stay the same. V is chosen before NP1 is parsed, so Words1 must begin with that very verb, 達
    // or 達到.
    rules.rule("a noun phrase 達 a noun phrase 的, as with reaching") = {
        !in_list(Role,
                 {"Preposition Object",
                  "cls_subject",
                  "cls_object",
                  "adv_object",
                  "vp_object",
                  "Noun of Preposition"}),
        member1_2(V, {"達", "達到"}),
        is_verb(V, _),
        np_0(NP1, "Preposition Object", Head1, Words, Words1),
        Words1 == cons(single(V), R1),
        np_0(NP2, "Preposition Object", _, R1, Words2),
        Words2 == cons(single(D), R2),
        in_list(D, {"的", "之"}),
        NP1 == phrase(noun_phrase(adjs(NPMods, _), noun(Head1)), F),
        adjs_c_0(Attributes1, R2, Rest),
        Attributes == cons(adj_phrase(preposition("with"),
                                      np2s({phrase(noun_phrase(adjs(cons(adj_phrase(preposition("reaching"),
                                                                                    preposition_object(NP2),
                                                                                    preposition("")),
                                                                         NPMods),
                                                                    modify(Head1)),
                                                               noun(Head1)),
                                                   F)},
                                           function("Noun of Preposition")),
                                      preposition("的")),
                           Attributes1),
    };
    // The same QM must open and close the quotation, with 的 directly behind it. The words inside
    // have to parse as one complete noun phrase. Both marks return to the tree as nouns around it,
    // so the quotation stays visible there.
    rules.rule("a quoted noun phrase 的") = {
        Role == "object",
        Words == cons(single(QM), After),
        searchkeystr1_0(After, QM, Inside, R1),
        R1 == cons(single("的"), R2),
        np_0(NP, "Preposition Object", _, Inside, nil),
        adjs_c_0(Attributes1, R2, Rest),
        Attributes == cons(adj_ph(preposition_objects({phrase(phrase_list({noun(QM), NP, noun(QM)}),
                                                              function("Preposition Object"))}),
                                  preposition("的")),
                           Attributes1),
    };
    // Takes a quotation in any role and does not ask that its words form a noun phrase.
    // closed_stretch_items turns them into Items, and a mark is added at each end, so two items
    // give a list of four. 的 must again follow the closing mark directly.
    rules.rule("quoted words 的") = {
        Words == cons(single(QM), After),
        searchkeystr1_0(After, QM, Inside, R1),
        R1 == cons(single("的"), R2),
        closed_stretch_items(Inside, Items),
        join_lists<Synt>(cons(noun(QM), Items), {noun(QM)}, Quoted),
        adjs_c_0(Attributes1, R2, Rest),
        Attributes ==
            cons(adj_ph(preposition_objects({phrase(phrase_list(Quoted), function("Preposition Object"))}),
                        preposition("的")),
                 Attributes1),
    };
    // 中國 和 美國 的 關係 "the relations of China and the US".
    rules.rule("two places joined by 和 before 的") = {
        is_conj("和", _),
        searchkeystr1_0(Words, "和", Before, After),
        np_0(NP1, "Preposition Object", H1, Before, nil),
        has_noun_letter(H1, 'm'),
        np_0(NP2, "Preposition Object", H2, After, Words1),
        has_noun_letter(H2, 'm'),
        get_de_0(Words1, Words2),
        noun_or_adj_0(Words2),
        get_adverbs0_0(_, Words2, R1),
        !get_verbs0_0(_, _, R1, _),
        null_or_adj_0(Attributes1, Role, Words2, Rest),
        noun_0(N, Rest, _),
        N != "問題",
        Attributes ==
            cons(adj_ph(preposition_objects({NP1, conjunction("和"), NP2}), preposition("的")), Attributes1),
    };
    // For 四年 一度 的 比賽, Before is 四年 and After starts at 的. Only 四年 and the marker go into the
    // attribute; 一度 is used to find the place and then dropped. The marker is stored as written,
    // so 之 stays 之.
    rules.rule("a time noun phrase 一度 的") = {
        is_adverb("一度", _),
        searchkeystr1_0(Words, "一度", Before, After),
        After == cons(single(P), R1),
        in_list(P, {"的", "之"}),
        np_0(NP, "Preposition Object", Head, Before, nil),
        has_noun_letter(Head, 'a'),
        adjs_c_0(Attributes1, R1, Rest),
        Attributes == cons(adj_ph(preposition_object(NP), preposition(P)), Attributes1),
    };
    // searchkeystr_0 keeps 現象 at the front of Rest, where it remains the noun to be modified. In
    // 貧困 現象 the attribute is 貧困 with a 的 that the words do not contain. Head is tested after the
    // once block, so if the first parse ends in another head, the rule fails without trying a
    // second one.
    rules.rule("貧困 or 不平等 before 現象") = {
        once({
            is_noun("現象", _),
            searchkeystr_0(Words, "現象", Before, Rest),
            nps_0(NPs, Head, "Preposition Object", Before, nil),
        }),
        in_list(Head, {"貧困", "不平等"}),
        Attributes == item_list({adj_ph(NPs, preposition("的"))}),
    };
    // 他 的 話 "his words": 話 comes back as a word of its own.
    rules.rule("noun phrases before 的話") = {
        is_noun("話", _),
        searchkey1_0(Words, "的話", Before, After),
        nps0_0(NPs, _, "object", Before, nil),
        Attributes == item_list({adj_ph(NPs, preposition("的"))}),
        Rest == cons(single("話"), After),
    };
    // In 保護 與 利用 資源 的 原則, W1 is 保護, W3 is 利用 and Before is 資源, which serves as the object of both
    // verbs. The joining word is kept as written, and W1 is named as the verb of the whole group.
    // The verb phrase is wrapped in participle_np so that it can stand where 的 takes a noun
    // phrase. The noun that follows must have the letter p.
    rules.rule("two verbs joined by 與 and an object 的") = {
        Role == "object",
        Words == cons(single(W1), cons(single(W2), cons(single(W3), After))),
        is_verb(W1, _),
        is_verb(W3, _),
        in_list(W2, {"與", "和"}),
        searchkeystr1_0(After, "的", Before, R1),
        nps_0(NPs, _, "object", Before, nil),
        adjs_c_0(Attributes1, R1, Rest),
        noun_0(N, Rest, _),
        has_noun_letter(N, 'p'),
        Attributes == cons(adj_ph(preposition_objects({participle_np(
                                      phrase(vp1(advs(nil),
                                                 verbs({verb(W1), conjunction(W2), verb(W3)}, W1),
                                                 NPs,
                                                 adverbial(nil)),
                                             function("predicator")),
                                      function("Preposition"))}),
                                  preposition("的")),
                           Attributes1),
    };
}

}  // namespace talmo::parser::bCEP1
