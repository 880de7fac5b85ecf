// Quotation, comparison and range attributes: 相對於 美國 的 ..., "長城" 牌, 所謂 "..." , 與 他 相 識
// 的 人, 從 北京 至 上海 的 火車 "the train from Beijing to Shanghai".
#include "parser/pre_modifiers/modifier_groups.h"

namespace talmo::parser::bCEP1 {

// Adds readings to null_or_adj_0 for quoted words, comparisons and ranges. For a quotation, a rule
// matches the opening mark QM, searches for the closing one or for a key that joins it with a
// neighbouring word, and has the Inner words parsed. The marks are lost in the matching, so they
// are put back around the result. Several rules can fit the same quotation, and the ones that ask
// for more stand ahead of the general one that reads it phrase by phrase.
void add_quotations_and_ranges(Rules<null_or_adj_0> rules) {
    auto [Attributes, Role, Words, Rest] = rules.arguments();
    TextVar Key, W1, W2, E, QW, QE, A, V, P, H1, D;
    SyntVar NP, NP1, NP2, NPs;
    SyntListVar Attributes1, Items, L, Advs, Mods;
    SenlistVar After, Before, Inner, R1, R2, I1, I2, Joined, Before2, After2;

    // Before must be one whole noun phrase, while from After only the leading noun phrase is
    // taken, and 的 or 之 must come next. For A 相對於 B 的 C the list is 相對於 B, then A with 的, then
    // what adjs_0 finds from C on.
    rules.rule("相對於 a noun phrase 的") = {
        Role != "vp_object",
        is_preposition("相對於", _),
        searchkeystr1_0(Words, "相對於", Before, After),
        np_0(NP1, "Preposition Object", _, Before, nil),
        np_0(NP2, "Preposition Object", _, After, R1),
        R1 == cons(single(D), R2),
        in_list(D, {"的", "之"}),
        adjs_0(Attributes1, Role, R2, Rest),
        Attributes ==
            cons(adj_phrase(preposition("相對於"), preposition_object(NP2), preposition("")),
                 cons(adj_phrase(preposition(""), preposition_object(NP1), preposition("的")), Attributes1)),
    };
    // Key is the closing mark joined to 牌, so a quotation with another word behind it does not
    // match. The search cuts the key out, which is why the mark and 牌 are both added again behind
    // Items: "長城" 牌 becomes mark, 長城, mark, 牌. item_list closes the list, so no further attributes
    // are read.
    rules.rule("quoted words before 牌") = {
        Words == cons(single(QM), After),
        is_adjective("牌", _),
        text_join(QM, "牌", Key),
        searchkeystr1_0(After, Key, Inner, Rest),
        ph_parsing_0(Inner, Items),
        join_lists<Synt>(cons(comma(QM), Items), {comma(QM), adjective("牌")}, L),
        Attributes == item_list({adj_phrase(
                          preposition(""),
                          preposition_objects({phrase(phrase_list(L), function("Preposition Object"))}),
                          preposition("的"))}),
    };
    // 所謂 goes inside the phrase list as an adjective before the opening mark, so it forms one
    // attribute with the quotation. Whatever follows the closing mark is passed on unread in Rest.
    rules.rule("所謂 and quoted words") = {
        Words == cons(single("所謂"), cons(single(QM), After)),
        searchkeystr1_0(After, QM, Inner, Rest),
        ph_parsing_0(Inner, Items),
        join_lists<Synt>(cons(adjective("所謂"), cons(comma(QM), Items)), {comma(QM)}, L),
        Attributes == item_list({adj_phrase(
                          preposition(""),
                          preposition_objects({phrase(phrase_list(L), function("Preposition Object"))}),
                          preposition("的"))}),
    };
    // Key is 論 joined to the closing mark, in that order, so 論 must be the last word of the
    // quotation. The search takes 論 away with the mark, and plain_words puts it back because it
    // belongs to the noun phrase. For a quoted 相對 論, Inner is 相對 and Joined is 相對 論. The 的 behind
    // the mark is required.
    rules.rule("a quoted theory 論 的") = {
        Role == "object",
        Words == cons(single(QM), After),
        is_noun("論", _),
        text_join("論", QM, Key),
        searchkeystr1_0(After, Key, Inner, R1),
        R1 == cons(single("的"), R2),
        join_lists<Sen>(Inner, plain_words({"論"}, nil), Joined),
        np0_0(NP, "Preposition Object", _, Joined, nil),
        adjs_c_0(Attributes1, R2, Rest),
        Attributes ==
            cons(adj_phrase(preposition(""),
                            preposition_objects({phrase(phrase_list({noun(" "), comma(QM), NP, comma(QM)}),
                                                        function("Preposition Object"))}),
                            preposition("的")),
                 Attributes1),
    };
    // "綠色" 食品: the quoted adjective is one word whose English is quoted too. The parser comes
    // back to the same quotation many times a sentence: the word goes in once, not at every try.
    rules.rule("a quoted adjective") = {
        Words == cons(single(QM), cons(single(W2), cons(single(QM), After))),
        is_adjective(W2, E),
        format_text(QW, "%s%s%s", {QM, W2, QM}),
        format_text(QE, "%s%s%s", {QM, E, QM}),
        add_last_new(is_adjective(QW, QE)),
        adjs_c_0(Attributes1, After, Rest),
        Attributes == cons(plain_adjective(QW), Attributes1),
    };
    // The quotation must break down fully into adverbs, one adjective and attributes: I1 is what
    // the adverbs leave, I2 what the adjective leaves, and nil shows that Mods used up the rest.
    // An adjective with the letter b is refused. Advs and A form one attribute in front of Mods.
    // As the parse sits in once, a failure behind the quotation does not bring a second analysis
    // of it.
    rules.rule("quoted adverbs, an adjective and attributes") = {
        Role == "object",
        Words == cons(single(QM), After),
        once({
            searchkeystr1_0(After, QM, Inner, R1),
            adj_adverbs1(Advs, Inner, I1),
            adjective_0(A, I1, I2),
            !has_letter("adjective", A, 'b'),
            adjs_c_0(Mods, I2, nil),
        }),
        get_de_0(R1, R2),
        adjs_c_0(Attributes1, R2, Rest),
        Attributes ==
            cons(adj_phrase(
                     preposition(""),
                     preposition_objects({phrase(
                         phrase_list({eng(" "),
                                      comma(QM),
                                      adjs(cons(adj_ph(advs1(Advs), adjective(A)), Mods), modify("noun")),
                                      eng(" "),
                                      comma(QM)}),
                         function("Preposition Object"))}),
                     preposition("的")),
                 Attributes1),
    };
    // The general reading: Inner only has to be something ph_parsing_0 can break into Items. The
    // closing preposition is left empty, where the other quotation rules give 的, and reading goes
    // on right behind the closing mark.
    rules.rule("quoted words read phrase by phrase") = {
        Role == "object",
        Words == cons(single(QM), After),
        searchkeystr1_0(After, QM, Inner, R1),
        ph_parsing_0(Inner, Items),
        join_lists<Synt>(cons(comma(QM), Items), {comma(QM)}, L),
        adjs_c_0(Attributes1, R1, Rest),
        Attributes ==
            cons(adj_phrase(preposition(""),
                            preposition_objects({phrase(phrase_list(L), function("Preposition Object"))}),
                            preposition("")),
                 Attributes1),
    };
    // 與 他 相 識 的 人 "the person who knows him".
    rules.rule("與 or 和 ... 相 a verb 的") = {
        Words == cons(single(W1), After),
        member_0(W1, {"與", "和"}),
        is_noun("相", _),
        searchkeystr1_0(After, "相", Before, R1),
        verb_0(V, R1, R2),
        R2 == cons(single(D), After2),
        in_list(D, {"的", "之"}),
        nps0_0(NPs, _, "Preposition Object", Before, nil),
        adjs_c_0(Attributes1, After2, Rest),
        Attributes == cons(adj_ph(sub_clause(conjunction(""),
                                             modify("Noun"),
                                             np2s(nil, function("subject")),
                                             phrase(vp0(advs(nil),
                                                        verbs({verb(V)}, V),
                                                        adverbial({adv(framed(W1, NPs, ""), modify(V))})),
                                                    function("cls_predicator")),
                                             preposition("")),
                                  modify("Noun")),
                           Attributes1),
    };
    // The end of the range goes first, the start with "from" second.
    rules.rule("a range of two noun phrases 至 or 到 的") = {
        Role != "vp_object",
        member1_2(P, {"至", "到"}),
        is_preposition(P, _),
        searchkeystr_0(Words, P, Before, After),
        np_0(NP1, "Preposition Object", H1, Before, nil),
        a_or_m(H1),
        H1 != "不同",
        After == cons(single(P), R1),
        searchkeystr_0(R1, "的", Before2, After2),
        np_0(NP2, "Preposition Object", _, Before2, nil),
        After2 == cons(single("的"), R2),
        adjs_c_0(Attributes1, R2, Rest),
        Attributes == cons(adj_phrase(preposition(P), preposition_object(NP2), preposition("")),
                           cons(adj_phrase(preposition("from"), preposition_object(NP1), preposition("")),
                                Attributes1)),
    };
    // 有 人 at the start of a subject means "there is someone", so neither word may go into an
    // attribute; both stay in Rest. There is no commit, so this answer does not shut out other
    // readings.
    rules.rule("有 人 in a subject") = {
        Role == "subject",
        Words == cons(single("有"), cons(single("人"), _)),
        Attributes == nil,
        Rest == Words,
    };
}

}  // namespace talmo::parser::bCEP1
