// Pronoun and fixed-word attributes: 我 的 ..., 世界 上 那一 "any ... in the world", 你 和 他 之間
// 的 ..., "雜交 水稻 之父" 袁 隆平, 魚米 之鄉, 問題 之一 的 ..., 各國 的.
#include "parser/pre_modifiers/modifier_groups.h"

namespace talmo::parser::bCEP1 {
namespace {

// The father of NP: 雜交 水稻 之父 "the father of hybrid rice".
Term<Synt> father_of(const Term<Synt>& np) {
    // The function is fixed to Preposition Object, which lets the result stand directly inside
    // preposition_objects, alone or in a phrase list.
    return phrase(
        noun_phrase(adjs({adj_ph(preposition_object(np), preposition("的"))}, modify("父")), noun("父")),
        function("Preposition Object"));
}

// The dash attribute of the home of a list of nouns: 魚米 之鄉 "-- the home of fish and rice".
Term<Synt> home_of(const Term<Synt>& nouns) {
    // 鄉 is the object of the dash, and the nouns hang on it as its own attribute. They go into
    // adj_phrase as they come, so the caller must already have wrapped them with
    // preposition_objects.
    return adj_phrase(
        preposition("--"),
        preposition_objects({object_phrase({adj_phrase(preposition(""), nouns, preposition("的"))}, "鄉")}),
        preposition(""));
}

}  // namespace

// Adds readings to null_or_adj_0 that hang on a known word: a pronoun, a fixed phrase such as 之父,
// 之鄉 or 之一, or a dash before a model number. Many of them search Words for the fixed text, need
// the part in front to be read in full, and continue behind it with adjs_c_0 or with null_or_adj_0
// itself on the words that are left. The two 之鄉 rules lean on the splitters set up by
// define_list_splits.
void add_pronoun_and_fixed_words(Rules<null_or_adj_0> rules) {
    auto [Attributes, Role, Words, Rest] = rules.arguments();
    TextVar W1, W2, W3, W4, Head, Post, N, N2, W, T, U, X, Y, Adj;
    SyntVar NPs, NP;
    SyntListVar Attributes1, Mods1, Mods2, NPMods;
    SenlistVar After, Before, FromThird, Inside, Front, Words1, Words2, Words3, A2, A3, A4, R1;

    // Only the pronoun and its 的 are used up. For 我 的 A 的 B, FromThird is A 的 B; W3 and W4 are
    // just looked at, so A and its 的 are still there for the next reading. A noun without the
    // letter M, or with no 的 or 之 behind it, is not taken here.
    rules.rule("a pronoun 的 before a noun of M and 的") = {
        Words == cons(single(W1), cons(single("的"), FromThird)),
        member_0(W1, {"我", "你", "他", "她", "我們", "你們", "他們", "她們"}),
        FromThird == cons(single(W3), cons(single(W4), _)),
        in_list(W4, {"的", "之"}),
        has_noun_letter(W3, 'M'),
        null_or_adj_0(Attributes1, Role, FromThird, Rest),
        Attributes == cons(plain_adjective(W1), Attributes1),
    };
    // 世界 上 那一 個 國家 "any country in the world".
    rules.rule("世界 上 那一 as any") = {
        Words == cons(single("世界"), cons(single("上"), cons(single(W3), Rest))),
        text_join("那一", _, W3),
        Attributes == item_list({adj_ph(preposition_objects({object_phrase(nil, "世界")}), preposition("上")),
                                 plain_adjective("any")}),
    };
    // The pronoun and the noun phrases give two separate attributes, the pronoun first. Head must
    // differ from W1, so 我 和 我 is not accepted. take_prep1 supplies the closing word in Post, and
    // adj_prep_obj_cons must accept W2, Post and Head together before the remaining words are
    // read.
    rules.rule("a pronoun, 與 or 和 and noun phrases with a closing word") = {
        Words == cons(single(W1), cons(single(W2), After)),
        in_list(W2, {"與", "和"}),
        member_0(W1, {"我", "你", "他", "她", "它", "我們", "你們", "他們", "她們", "它們"}),
        nps0_0(NPs, Head, "Preposition Object", After, Words1),
        Head != W1,
        take_prep1(Head, W2, Post, Words1, Words2),
        adj_prep_obj_cons(W2, Post, Head),
        get_de_0(Words2, Words3),
        null_or_adj_0(Attributes1, Role, Words3, Rest),
        Attributes ==
            cons(plain_adjective(W1), cons(adj_phrase(preposition(W2), NPs, preposition(Post)), Attributes1)),
    };
    // The letter p is required, so an adjective without it is left to other rules. 的 is used up
    // and not kept in the attribute.
    rules.rule("an adjective of the letter p 的") = {
        Words == cons(single(W1), cons(single("的"), After)),
        has_letter("adjective", W1, 'p'),
        adjs_c_0(Attributes1, After, Rest),
        Attributes == cons(plain_adjective(W1), Attributes1),
    };
    // The key joins the verb and 的, so 掌握 without 的 does not match. Before must be read in full as
    // the subject, and its Head is tested against the verb. The clause is built on vp0, which has
    // no object, because the modified noun is what the subject masters.
    rules.rule("noun phrases 掌握的") = {
        is_verb("掌握", _),
        searchkeystr1_0(Words, "掌握的", Before, After),
        nps_0(NPs, Head, "subject", Before, nil),
        subject_constraint_0(Head, "掌握"),
        adjs_c_0(Attributes1, After, Rest),
        Attributes ==
            cons(adj_ph(relative_clause(NPs,
                                        phrase(vp0(advs(nil), verbs({verb("掌握")}, "掌握"), adverbial(nil)),
                                               function("cls_predicator"))),
                        modify("Noun")),
                 Attributes1),
    };
    // 集 科研 生產 銷售 "一條龍" 的 企業 "a firm that gathers research, production and sales in one line".
    rules.rule("集 noun phrases in one line 的") = {
        Words == cons(single("集"), After),
        in_list(Role, {"object", "pd_object"}),
        is_noun("一條龍", _),
        text_join(QM, "一條龍", W),
        searchkey1_0(After, W, Before, A2),
        A2 == cons(single(QM), cons(single("的"), Words1)),
        nps0_0(NPs, _, "object", Before, nil),
        adjs_c_0(Attributes1, Words1, Rest),
        Attributes ==
            cons(adj_ph(
                     sub_clause(conjunction(""),
                                modify("Noun"),
                                np2s(nil, function("subject")),
                                phrase(vp1(advs(nil),
                                           verbs({verb("集")}, "集"),
                                           NPs,
                                           adverbial({adv(
                                               framed("in",
                                                      preposition_objects({phrase(
                                                          phrase_list({comma(QM), noun("一條龍"), comma(QM)}),
                                                          function("Preposition Object"))}),
                                                      ""),
                                               modify("集"))})),
                                       function("cls_predicator")),
                                preposition("的")),
                     modify("Noun")),
                 Attributes1),
    };
    // The adjective stands outside the quotation but belongs to the phrase inside it, so W1 is put
    // back in front of Inside before np_0 reads them as one. For W1, a mark, B 之父, a mark and N,
    // the phrase list is mark, father of W1 B, mark, N. N needs both letters u and n. N2 needs the
    // letter C and is only looked at, so it stays in Rest.
    rules.rule("an adjective and a quoted father of, before a person") = {
        Role == "Preposition Object",
        Words == cons(single(W1), cons(single(QM), After)),
        is_adjective(W1, _),
        is_void("之", _),
        is_noun("父", _),
        searchkeystr1_0(After, "之父", Inside, A2),
        A2 == cons(single(QM), A3),
        get_de_0(A3, A4),
        noun_0(N, A4, Words1),
        has_noun_letter(N, 'u'),
        has_noun_letter(N, 'n'),
        get_de_0(Words1, Rest),
        noun_0(N2, Rest, _),
        has_noun_letter(N2, 'C'),
        np_0(NP, "Preposition Object", _, cons(single(W1), Inside), nil),
        Attributes == item_list({adj_ph(preposition_objects(
                                            {phrase(phrase_list({noun(QM), father_of(NP), noun(QM), noun(N)}),
                                                    function("Preposition Object"))}),
                                        preposition("的"))}),
    };
    // The same reading without quotation marks; here the whole of Before must be one noun phrase.
    // The father phrase and the name N share one phrase list and one 的, so they reach the modified
    // noun as a single attribute. No further attributes are read, as N2 must open Rest.
    rules.rule("the father of, before a person") = {
        Role == "Preposition Object",
        is_void("之", _),
        is_noun("父", _),
        searchkeystr1_0(Words, "之父", Before, After),
        get_de_0(After, A4),
        noun_0(N, A4, Words1),
        has_noun_letter(N, 'u'),
        has_noun_letter(N, 'n'),
        get_de_0(Words1, Rest),
        noun_0(N2, Rest, _),
        has_noun_letter(N2, 'C'),
        np_0(NP, "Preposition Object", _, Before, nil),
        Attributes == item_list({adj_ph(preposition_objects({phrase(phrase_list({father_of(NP), noun(N)}),
                                                                    function("Preposition Object"))}),
                                        preposition("的"))}),
    };
    // 京 - 3 型 飛機: the model number after the dash.
    rules.rule("a noun phrase, a dash and a model number") = {
        is_noun("-", _),
        searchkeystr1_0(Words, "-", Before, After),
        After == cons(single(W), R1),
        has_noun_letter(W, 'q'),
        first_token(W, T, U),
        text_int(T, _),
        np_0(NP, "object", Head, Before, nil),
        text_join(_, U, Head),
        adjs_c_0(Attributes1, R1, Rest),
        Attributes == cons(adj_ph(preposition_objects({phrase(phrase_list({NP, noun("-"), noun(W)}),
                                                              function("Preposition Object"))}),
                                  preposition("的")),
                           Attributes1),
    };
    // append_before_pair cuts Before from its end. For 美麗 的 魚 與 米 之鄉, X is 魚, Y is 米 and Front is
    // 美麗 的, which adjs_c_0 must read to the end. A following 之稱 is turned away, since that speaks
    // of a title. The dash phrase goes last, behind the attributes from both sides of 之鄉.
    rules.rule("X 與 Y 之鄉") = {
        is_noun("鄉", _),
        searchkeystr1_0(Words, "之鄉", Before, After),
        !begins(After, {"之稱"}, _),
        append_before_pair(Front, X, Y, Before),
        is_noun(X, _),
        is_noun(Y, _),
        adjs_c_0(Mods1, Front, nil),
        adjs_c_0(Mods2, After, Rest),
        noun_0(N, Rest, _),
        has_noun_letter(N, 'm'),
        join_lists<Synt>(Mods1, Mods2, NPMods),
        join_lists<Synt>(
            NPMods,
            {home_of(preposition_objects({object_phrase(nil, X), conjunction("與"), object_phrase(nil, Y)}))},
            Attributes),
    };
    // Takes the one noun directly before 之鄉. For 江南 魚米 之鄉, X is 魚米 and Front is 江南; for 魚米 之鄉
    // Front is nil. N is looked at but left in Rest, and it must carry the letter m.
    rules.rule("X 之鄉") = {
        is_noun("鄉", _),
        searchkeystr1_0(Words, "之鄉", Before, After),
        !begins(After, {"之稱"}, _),
        append_before_last(Front, X, Before),
        is_noun(X, _),
        adjs_c_0(Mods1, Front, nil),
        adjs_c_0(Mods2, After, Rest),
        noun_0(N, Rest, _),
        has_noun_letter(N, 'm'),
        join_lists<Synt>(Mods1, Mods2, NPMods),
        join_lists<Synt>(NPMods, {home_of(preposition_objects({object_phrase(nil, X)}))}, Attributes),
    };
    // Matching NP against noun_phrase takes it apart, so that 之一 can go in front of its own
    // modifiers NPMods in a rebuilt object phrase. An NP of another shape fails here. 的 must
    // follow 之一 and is used up before the next reading.
    rules.rule("a noun phrase 之一 的") = {
        is_adjective("之一", _),
        searchkeystr1_0(Words, "之一", Before, After),
        After == cons(single("的"), R1),
        np_0(NP, "Preposition Object", Head, Before, nil),
        NP == phrase(noun_phrase(adjs(NPMods, _), noun(Head)), function("Preposition Object")),
        null_or_adj_0(Attributes1, Role, R1, Rest),
        Attributes == cons(adj_ph(preposition_objects({object_phrase(cons(adjective("之一"), NPMods), Head)}),
                                  preposition("的")),
                           Attributes1),
    };
    // The source has only the closing word 內; the frame 在 ... 內 is completed by the rule itself,
    // which supplies 在.
    rules.rule("noun phrases 內的") = {
        is_preposition("內", _),
        searchkeystr1_0(Words, "內的", Before, After),
        nps_0(NPs, _, "Preposition Object", Before, nil),
        null_or_adj_0(Attributes1, Role, After, Rest),
        Attributes == cons(adj_phrase(preposition("在"), NPs, preposition("內")), Attributes1),
    };
    // The comparison is made on the adjective that adjective_0 returns, not on the raw first word.
    // 的 must follow and is dropped before the rest is read with the same Role.
    rules.rule("各國 的") = {
        adjective_0(Adj, Words, Words1),
        Adj == "各國",
        Words1 == cons(single("的"), R1),
        null_or_adj_0(Attributes1, Role, R1, Rest),
        Attributes == cons(plain_adjective("各國"), Attributes1),
    };
}

// Offers the empty list and hands all of Words back as Rest. It sets no condition on Role or
// Words, so it fits any input, and its commit ends the search there. It therefore has to be
// registered behind the other rules of null_or_adj_0, as one added after it would not be reached.
void add_closing_rule(Rules<null_or_adj_0> rules) {
    auto [Attributes, Role, Words, Rest] = rules.arguments();
    // The last reading: no attributes, and no further answer.
    rules.rule("no attributes") = {
        commit,
        Attributes == nil,
        Rest == Words,
    };
}

// Sets up the two splitters that cut a word list from its end. A list opens only at the front, so
// each splitter walks to the tail word by word and rebuilds Front from the words it passed. The
// stop cases match one exact length, so a given list has at most one split.
void define_list_splits() {
    {
        Rules<append_before_pair> rules;
        auto [Front, X, Y, Whole] = rules.arguments();
        SenlistVar Tail, Front2;
        SenVar Head;
        // Fits a list of exactly three words with 與 in the middle. A list that is shorter, or
        // whose last three words lack 與 there, ends without an answer.
        rules.rule("the last three words") = {
            Whole == cons(single(X), cons(single("與"), cons(single(Y), nil))),
            Front == nil,
        };
        // For 好 魚 與 米 the first rule fails on four words. Here Head is 好, the Tail 魚 與 米 meets the
        // first rule with Front2 as nil, and Front becomes 好.
        rules.rule("a word before them") = {
            Whole == cons(Head, Tail),
            append_before_pair(Front2, X, Y, Tail),
            Front == cons(Head, Front2),
        };
    }
    {
        Rules<append_before_last> rules;
        auto [Front, X, Whole] = rules.arguments();
        SenlistVar Tail, Front2;
        SenVar Head;
        rules.rule("the last word") = {
            Whole == cons(single(X), nil),
            Front == nil,
        };
        // The test that Tail is not empty stops the walk at the last word, which the first rule
        // handles. For A B C the walk passes A and B, X is C, and Front is built up as B and then
        // A B. An empty list fits neither rule.
        rules.rule("a word before it") = {
            Whole == cons(Head, Tail),
            Tail == cons<Senlist>(_, _),
            append_before_last(Front2, X, Tail),
            Front == cons(Head, Front2),
        };
    }
}

}  // namespace talmo::parser::bCEP1
