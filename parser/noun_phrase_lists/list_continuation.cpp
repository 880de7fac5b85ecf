// What follows the first phrase of a noun-phrase list: 經濟 , 文化 和 教育 "the economy, culture
// and education", 發明 創造, 北京 / 上海, 本書 ( 第二版 ).
#include "parser/noun_phrase_lists/groups.h"

namespace talmo::parser::bCEP7 {
namespace {

// The coordinating words of a list; the second list lacks 還是.
Term<Strlist> coordinating_words() {
    return {"和", "或", "以及", "及", "或者", "與", "和(或)", "和/或", "還是", "乃至"};
}
// Used only after an enumeration comma. With 還是 left out, 茶 ^ 還是 咖啡 fails there; a 還是 directly
// after the first phrase is still covered by the longer list.
Term<Strlist> coordinating_words_without_haishi() {
    return {"和", "或", "以及", "及", "或者", "與", "和(或)", "和/或", "乃至"};
}

// In every group, First is a phrase already read, Head its main noun and Words what follows it. A
// rule answers with the whole list in NP and the unread words in Rest. This group is added first,
// so its narrow cases come before the general comma and conjunction rules.
void add_endings_and_pairs(Rules<nps0_c_0> rules) {
    auto [Head, NP, First, Role, Words, Rest] = rules.arguments();
    TextVar W, S, N;
    SyntListVar More;
    SenlistVar After, R1, Before, FromSlash;

    // Rest == Words hands the comma back unread: for 書 , 她 ... the list is 書 alone and Rest still
    // starts at the comma. There is no commit, so the later comma rules can still offer a longer
    // list if this reading fails further on.
    rules.rule("a comma before a word that opens something else") = {
        Words == cons(single(","), cons(single(W), _)),
        in_list(W, {"協助", "大家", "她", "但"}),
        NP == sequence_of(First, Role),
        Rest == Words,
    };
    // The loop adds one rule per head, three rules under one name. Each ends the list in front of
    // the comma without consuming it.
    for (const char* head : {"因素", "消息", "例"}) {
        rules.rule("a head that ends its list at a comma") = {
            Head == head,
            Words == cons(single(","), _),
            NP == sequence_of(First, Role),
            Rest == Words,
        };
    }
    // 繁榮 和 昌盛: the pair stands for one noun.
    rules.rule("繁榮 昌盛") = {
        Head == "繁榮",
        Words == cons(single(S), cons(single("昌盛"), After)),
        in_list(S, {"^", ",", "和", "與"}),
        nps0_c_0("繁榮", NP, First, Role, After, Rest),
    };
    // 發明 創造 "inventions, creations": no separator between the two.
    rules.rule("a listed pair without a separator") = {
        Words == cons(single(W), After),
        member_2({Head, W}, {{"發明", "創造"}}),
        nps0_c1(Head, More, Role, After, Rest),
        NP == np2s(list({First, comma(","), bare_noun_phrase(W, Role)}, More), function(Role)),
    };
    // For 北京 / 上海, N is 上海 and the result is 北京, the conjunction "/", 上海, then whatever nps0_c1
    // collects in More. The once keeps the first noun reading, so a failure in the rest of the
    // list does not bring back a different N. The two nouns are not tested for agreement.
    rules.rule("a slash") = {
        Words == cons(single("/"), After),
        once({noun_0(N, After, R1)}),
        nps0_c1(Head, More, Role, R1, Rest),
        NP == np2s(list({First, conjunction("/"), bare_noun_phrase(N, Role)}, More), function(Role)),
    };
    // W is the single word right after the comma, so a second member with attributes does not fit
    // here. The letter b on both nouns takes the place of the match_noun_0 test in the general
    // comma rule.
    rules.rule("two nouns of the letter b after a predicative") = {
        Role == "pd_object",
        Words == cons(single(","), cons(single(W), After)),
        has_noun_letter(Head, 'b'),
        has_noun_letter(W, 'b'),
        nps0_c1(Head, More, "pd_object", After, Rest),
        NP == np2s(list({First, comma(","), bare_noun_phrase(W, "pd_object")}, More), function("pd_object")),
    };
    // 紙 , 筆 / 墨: the slash rule goes on from "/".
    rules.rule("a comma and a noun before a slash") = {
        Words == cons(single(S), After),
        in_list(S, {",", "^"}),
        is_noun("/", _),
        once({
            searchkeystr_0(After, "/", Before, FromSlash),
            noun_0(N, Before, nil),
        }),
        nps0_c1(Head, More, Role, FromSlash, Rest),
        NP == np2s(list({First, comma(","), bare_noun_phrase(N, Role)}, More), function(Role)),
    };
    // The pair has to pass match_noun_0 as if a comma joined it. Nothing is collected after N: a
    // third member stays in Rest.
    rules.rule("a full-width slash") = {
        Words == cons(single("／"), After),
        noun_0(N, After, Rest),
        match_noun_0(",", Head, N),
        NP == np2s({First, conjunction("／"), bare_noun_phrase(N, Role)}, function(Role)),
    };
    // As a preposition object such a word usually closes an introductory phrase, as in 據 預測 , ...,
    // and the main clause follows. The comma is therefore left in Rest. 奧運 and 奧運會 are treated the
    // same way.
    rules.rule("a forecast word before a comma") = {
        Role == "Preposition Object",
        Words == cons(single(","), _),
        in_list(Head, {"預測", "預期", "預料", "估計", "奧運", "奧運會"}),
        NP == sequence_of(First, "Preposition Object"),
        Rest == Words,
    };
}

// Most of these rules recognise that a comma, 與 or 和 opens something other than a further member,
// and stop the list in front of it. Those with commit must be added before the general comma rule,
// since a commit only shuts out rules that come after it.
void add_other_beginnings(Rules<nps0_c_0> rules) {
    auto [Head, NP, First, Role, Words, Rest] = rules.arguments();
    TextVar W, N, A, V;
    SyntVar NP2;
    SyntListVar Mods;
    SenlistVar After, R1;

    // 書 , 買 了 ...: a verb after the comma opens the next clause, and no longer list is offered.
    rules.rule("a comma before a verb") = {
        Words == cons(single(","), cons(single(W), After)),
        !phrase_end_0(After),
        is_verb(W, _),
        !in_list(W, {"包括", "生產"}),
        !is_verb(Head, _),
        commit,
        NP == sequence_of(First, Role),
        Rest == Words,
    };
    // Exactly one phrase is read after 甚至 and the list stops there; anything further stays in
    // Rest. Its head is not compared with Head.
    rules.rule("a comma and 甚至") = {
        Words == cons(single(","), cons(single("甚至"), After)),
        rid_of_shi_0(After, R1),
        np_0(NP2, Role, _, R1, Rest),
        NP == np2s({First, comma(","), conjunction("even as"), NP2}, function(Role)),
    };
    // Attributes and noun are read separately and put together again by noun_with. In 水果 , 特別是 新鮮
    // 蘋果, Mods comes from 新鮮 and N is 蘋果.
    rules.rule("a comma and 特別是") = {
        Words == cons(single(","), cons(single("特別是"), After)),
        adjs_c_0(Mods, After, R1),
        noun_0(N, R1, Rest),
        NP == np2s({First, comma(","), conjunction("特別是"), noun_with(Mods, N, "subject")}, function(Role)),
    };
    // In 書 , 也 買 ... the adverb hides the verb from the rule for a comma before a verb, which
    // looks only at the first word. The commit keeps the comma rules from trying 也 買 as a second
    // member.
    rules.rule("a comma, an adverb and a verb") = {
        Words == cons(single(","), cons(single(A), cons(single(V), _))),
        is_adverb(A, _),
        is_verb(V, _),
        commit,
        NP == sequence_of(First, Role),
        Rest == Words,
    };
    // Here 與 or 和 means "with" and belongs to the coming verb, so it stays at the front of Rest.
    // Without a commit, the reading as "and" remains open to the coordination rules.
    rules.rule("與 or 和 opening an adverbial") = {
        in_list(Role, {"subject", "object", "Preposition Object"}),
        Words == cons(single(W), After),
        in_list(W, {"與", "和"}),
        with_adv_cond_0(After),
        NP == sequence_of(First, Role),
        Rest == Words,
    };
    // The commit keeps 這 from being taken as the start of another member. The list reader has a
    // matching rule for a comma and 這, which puts both words back in front of the rest.
    rules.rule("a comma and 這") = {
        Words == cons(single(","), cons(single("這"), _)),
        commit,
        NP == sequence_of(First, Role),
        Rest == Words,
    };
    // 他 和 我 相 識: 和 joins the partner of a mutual action.
    rules.rule("與 or 和 before 相 and a verb") = {
        is_noun("相", _),
        Words == cons(single(W), After),
        in_list(W, {"與", "和"}),
        searchkeystr1_0(After, "相", _, R1),
        verb_0(_, R1, _),
        NP == sequence_of(First, Role),
        Rest == Words,
    };
}

// These connectives need more context than a single word, such as a closing 相結合 or a fixed pair of
// heads. They are added before the general coordination so that their reading is offered first.
void add_special_connectives(Rules<nps0_c_0> rules) {
    auto [Head, NP, First, Role, Words, Rest] = rules.arguments();
    TextVar C, H2, A, J, S, W, K;
    SyntVar NP2, NP3, M;
    SyntListVar Mods, More;
    SenlistVar After, R1, R2, R3, Before, Between, AfterTong;

    // The form without a comma gives "even", while the one with a comma gives "even as". One
    // phrase is read and the list ends with it.
    rules.rule("甚至 even") = {
        Words == cons(single("甚至"), After),
        rid_of_shi_0(After, R1),
        np_0(NP2, Role, _, R1, Rest),
        NP == np2s({First, conjunction("even"), NP2}, function(Role)),
    };
    // 老師 和 學生 都 很 高興: the adverb and the adjective qualify the second phrase.
    rules.rule("a coordinated subject with an adverb and an adjective") = {
        Role == "subject",
        Words == cons(single(C), After),
        in_list(C, coordinating_words()),
        np_0(NP2, "subject", H2, After, R1),
        get_de_0(R1, R2),
        NP2 == phrase(noun_phrase(adjs(Mods, M), noun(H2)), function("subject")),
        adverb_0(A, R2, R3),
        has_letter("adverb", A, 'c'),
        adjective_0(J, R3, Rest),
        NP ==
            np2s({First,
                  conjunction(C),
                  phrase(noun_phrase(adjs(cons(adj_ph(advs1({adverb(A)}), adjective(J)), Mods), M), noun(H2)),
                         function("subject"))},
                 function("subject")),
    };
    // In 理論 同 實踐 相結合, Before is 實踐. The nil makes np0_0 use up everything in front of 相結合, so a
    // partner that can be read only in part makes the rule fail.
    rules.rule("同 ... 相結合") = {
        Words == cons(single("同"), After),
        is_preposition("相結合", _),
        searchkeystr_0(After, "相結合", Before, Rest),
        np0_0(NP2, Role, _, Before, nil),
        NP == np2s({First, conjunction("together with"), NP2}, function("subject")),
    };
    // The two words are accepted as a pair by name, without match_noun_0. The separator after 規範
    // is only looked at: R2 still begins with it when nps0_c1 takes over, because the continuation
    // expects to find the separator itself.
    rules.rule("整頓 和 規範") = {
        Head == "整頓",
        conjunction_0(C, Words, R1),
        in_list(C, {"和", "與"}),
        np_0(NP2, Role, H2, R1, R2),
        H2 == "規範",
        R2 == cons(single(S), _),
        in_list(S, {"^", ","}),
        nps0_c1(Head, More, Role, R2, Rest),
        NP == np2s(list({First, conjunction(C), NP2}, More), function(Role)),
    };
    // In 價格 , 與 質量 成正比 the words between 與 and 成正比 are read as a noun phrase only as a check, and
    // the result is thrown away. The list is 價格 alone, and Rest keeps everything from the comma on
    // for the clause to read.
    rules.rule("a comma before a proportion") = {
        Words == cons(single(","), cons(single(W), After)),
        in_list(W, {"與", "和", "同"}),
        member1_2(K, {"成正比", "成反比"}),
        is_verb(K, _),
        searchkeystr1_0(After, K, Before, _),
        np0_0(_, "Preposition Object", _, Before, nil),
        NP == sequence_of(First, Role),
        Rest == Words,
    };
    // For 蘋果 ^ 和 香蕉 both marks are consumed but only 和 reaches the result. The heads must match
    // under that same word, and the second phrase closes the list.
    rules.rule("an enumeration comma before a coordinating word") = {
        Words == cons(single("^"), cons(single(C), After)),
        in_list(C, coordinating_words_without_haishi()),
        np0_0(NP2, Role, H2, After, Rest),
        match_noun_0(C, Head, H2),
        NP == np2s({First, conjunction(C), NP2}, function(Role)),
    };
    // With A 和 B 同 C 相結合, Before is B and Between is C, and both must be read to their last word.
    // The result is A 和 B "together with" C.
    rules.rule("和 ... 同 ... 相結合") = {
        Words == cons(single(C), After),
        in_list(C, {"和", "與"}),
        is_preposition("同", _),
        is_preposition("相結合", _),
        searchkeystr1_0(After, "同", Before, AfterTong),
        searchkeystr1_0(AfterTong, "相結合", Between, Rest),
        np0_0(NP2, Role, _, Before, nil),
        np0_0(NP3, Role, _, Between, nil),
        NP == np2s({First, conjunction(C), NP2, conjunction("together with"), NP3}, function(Role)),
    };
    // Counterpart of the adverbial rule without a comma, for objects only. This one commits, so
    // once the adverbial is recognised the comma cannot start another member.
    rules.rule("a comma and 與 or 和 opening an adverbial after an object") = {
        Role == "object",
        Words == cons(single(","), cons(single(W), After)),
        in_list(W, {"與", "和"}),
        with_adv_cond_0(After),
        commit,
        NP == sequence_of(First, "object"),
        Rest == Words,
    };
}

// The extending rules share one pattern: read the next phrase, compare its head with Head where
// agreement matters, then let nps0_c1 gather further members into More. All members land side by
// side in one np2s, not nested in pairs.
void add_coordination_and_commas(Rules<nps0_c_0> rules) {
    auto [Head, NP, First, Role, Words, Rest] = rules.arguments();
    TextVar C, H2, K;
    SyntVar NP2, NP3;
    SyntListVar More;
    SenlistVar After, R0, R1, R2, Before;

    // The tests after np0_0 need H2 and R2, so they cannot move in front of it. When one fails,
    // np0_0 may offer another reading of the second phrase, shorter or longer, and the tests run
    // again. A phrase opened by 什麼 or headed by 其 is refused as a second member.
    rules.rule("a coordinating word") = {
        get_comma_0(Words, R0),
        conjunction_0(C, R0, R1),
        in_list(C, coordinating_words()),
        !begins(R1, {"什麼"}, _),
        np0_0(NP2, Role, H2, R1, R2),
        H2 != "其",
        nps_c_cons(Role, R2),
        subject_conj_cons(C, Role, R2),
        match_noun_0(C, Head, H2),
        nps0_c1(Head, More, Role, R2, Rest),
        NP == np2s(list({First, conjunction(C), NP2}, More), function(Role)),
    };
    // The search only establishes that 怎樣 or 如何 occurs somewhere after the comma; both of its
    // results are dropped. The phrase is read from directly after the comma, so the question word
    // need not come first.
    rules.rule("a how phrase after a comma") = {
        Head == "cls_np",
        Words == cons(single(","), After),
        member1_2(K, {"怎樣", "如何"}),
        searchkeystr1_0(After, K, _, _),
        np0_0(NP2, Role, _, After, R2),
        nps0_c1("cls_np", More, Role, R2, Rest),
        NP == np2s(list({First, comma(","), NP2}, More), function(Role)),
    };
    // 問題 之一 , ...: one of several ends its list at the comma.
    rules.rule("之一 before a comma") = {
        Words == cons(single(","), _),
        First == phrase(noun_phrase(adjs(cons(adjective("之一"), _), _), _), _),
        NP == sequence_of(First, Role),
        Rest == Words,
    };
    // In 經濟 , 文化 和 教育, NP2 is 文化 and R2 is 和 教育, which nps0_c1 reads into More. Since a comma may
    // equally end a clause, there are more checks than for "^": three refused heads and a
    // condition on what follows.
    rules.rule("a comma") = {
        Words == cons(single(","), After),
        np_0(NP2, Role, H2, After, R2),
        !in_list(H2, {"可能", "成功", "做法"}),
        comma_nps0_cond(Role, R2),
        match_noun_0(",", Head, H2),
        nps0_c1(Head, More, Role, R2, Rest),
        NP == np2s(list({First, comma(","), NP2}, More), function(Role)),
    };
    // For A ^ B 及 C, Before is B and R1 is C. B must be read completely and its head must match
    // Head; the head of C is not compared. The first separator comes out as an ordinary comma.
    rules.rule("an enumeration closed by 及 or 以及") = {
        Role == "object",
        Words == cons(single("^"), After),
        member1_2(K, {"及", "以及"}),
        is_conj(K, _),
        searchkeystr1_0(After, K, Before, R1),
        np0_0(NP2, "object", H2, Before, nil),
        match_noun_0("^", Head, H2),
        np0_0(NP3, "object", _, R1, Rest),
        NP == np2s({First, comma(","), NP2, conjunction(K), NP3}, function("object")),
    };
    // This mark separates members of a list and not clauses, so matching heads are enough and
    // comma_nps0_cond is not asked.
    rules.rule("an enumeration comma") = {
        Words == cons(single("^"), After),
        np_0(NP2, Role, H2, After, R2),
        match_noun_0("^", Head, H2),
        nps0_c1(Head, More, Role, R2, Rest),
        NP == np2s(list({First, comma(","), NP2}, More), function(Role)),
    };
    // The heads are not compared, because the examples after 包括 are often of a narrower kind than
    // the noun before it. The conjunction text carries its own comma, so none is added for the one
    // in Words.
    rules.rule("包括 including") = {
        Role == "subject",
        get_comma_0(Words, R0),
        R0 == cons(single("包括"), After),
        np_0(NP2, "subject", _, After, R2),
        nps0_c1(Head, More, "subject", R2, Rest),
        NP == np2s(list({First, conjunction(",including"), NP2}, More), function("subject")),
    };
}

// The bracketed group comes first and commits. The bracketed remark below is therefore reached
// only if symbol_process fails or Role is "cls_subject", and that role is not in the remark's own
// list.
void add_brackets_and_dashes(Rules<nps0_c_0> rules) {
    auto [Head, NP, First, Role, Words, Rest] = rules.arguments();
    TextVar H2, K;
    SyntVar NP2, VP;
    SyntListVar Items, L;
    SenlistVar After, Inside, Group, R2, Before;

    // Once a bracket group is found the list ends with it, even when its words cannot be read.
    rules.rule("a bracketed group") = {
        Role != "cls_subject",
        symbol_process(Words, Group, Rest),
        commit,
        ph_parsing_0(Group, Items),
        NP == np2s({First, phrase(phrase_list(Items), function(Role))}, function(Role)),
    };
    // For 本書 ( 第二版 ), Inside is 第二版 and Items its reading. The search strips the closing bracket
    // and the match strips the opening one, so both are put back around Items. The once settles on
    // the first reading.
    rules.rule("a bracketed remark") = {
        Words == cons(single("("), After),
        once({
            in_list(Role, {"object", "pd_object", "subject"}),
            searchkeystr1_0(After, ")", Inside, Rest),
            ph_parsing0_0(Inside, Items),
        }),
        join_lists<Synt>(cons(noun("("), Items), {noun(")")}, L),
        NP == np2s({First, phrase_list(L)}, function(Role)),
    };
    // H2 goes to vp_0 so that the verb phrase is read with its own subject. The clause must reach
    // a phrase end; if it stops earlier, the rule for a dash and a phrase can still take the noun
    // phrase alone.
    rules.rule("a dash and a clause after an object") = {
        Role == "object",
        Words == cons(single("- -"), After),
        np_0(NP2, "subject", H2, After, R2),
        vp_0(VP, H2, _, "predicator", R2, Rest),
        phrase_end_0(Rest),
        NP == np2s({First,
                    phrase(phrase_list({noun("- -"), sequence_of(NP2, "subject"), vp2s({VP}, "predicator")}),
                           function("object"))},
                   function("object")),
    };
    // First, the dash and the second phrase become one single phrase, where the other dash rules
    // keep First as a separate member.
    rules.rule("a dash after a subject") = {
        Role == "subject",
        Words == cons(single("- -"), After),
        np_0(NP2, "subject", _, After, Rest),
        NP == sequence_of(phrase(phrase_list({First, noun("- -"), NP2}), function("subject")), "subject"),
    };
    // General case for every role, added after the narrower object and subject rules so that their
    // readings are offered first.
    rules.rule("a dash and a phrase") = {
        Words == cons(single("- -"), After),
        np0_0(NP2, Role, _, After, Rest),
        NP == np2s({First, phrase(phrase_list({noun("- -"), NP2}), function(Role))}, function(Role)),
    };
    // 中, 里 or 內 closes the phrase that the preposition opened. searchkeystr_0 leaves that word at
    // the front of Rest, unlike searchkeystr1_0, so it is still there for the preposition. In 其中
    // 人口 增加 中, Before is 人口 增加, and the nil makes the clause fill it exactly.
    rules.rule("a dash and 其中 after a preposition object") = {
        Role == "Preposition Object",
        Words == cons(single("- -"), cons(single("其中"), After)),
        member1_2(K, {"中", "里", "內"}),
        searchkeystr_0(After, K, Before, Rest),
        np_0(NP2, "subject", H2, Before, R2),
        vp_0(VP, H2, _, "predicator", R2, nil),
        NP == np2s({First,
                    phrase(phrase_list({noun("- -"),
                                        adverb("其中"),
                                        sequence_of(NP2, "subject"),
                                        vp2s({VP}, "predicator")}),
                           function("Preposition Object"))},
                   function("Preposition Object")),
    };
    // An object has no closing word to mark where the clause stops, so vp_0 finds the end itself
    // and phrase_end_0 confirms it.
    rules.rule("a dash and 其中 after an object") = {
        Role == "object",
        Words == cons(single("- -"), cons(single("其中"), After)),
        np_0(NP2, "subject", H2, After, R2),
        vp_0(VP, H2, _, "predicator", R2, Rest),
        phrase_end_0(Rest),
        NP == np2s({First,
                    phrase(phrase_list({noun("- -"),
                                        adverb("其中"),
                                        sequence_of(NP2, "subject"),
                                        vp2s({VP}, "predicator")}),
                           function("object"))},
                   function("object")),
    };
}

// Leftover cases, ending with the rule that adds nothing. They are tried once the specific
// separators have had their turn.
void add_last_rules(Rules<nps0_c_0> rules) {
    auto [Head, NP, First, Role, Words, Rest] = rules.arguments();
    TextVar C, H2, W;
    SyntVar NP2, NPs;
    SenlistVar After, R1;

    // insert_conj supplies the conjunction in C and the words after it in R1. One phrase follows,
    // without a head test.
    rules.rule("a dash or 即 connective") = {
        insert_conj(C, Words, R1),
        np_0(NP2, Role, _, R1, Rest),
        NP == np2s({First, conjunction(C), NP2}, function(Role)),
    };
    // 你 要 茶 還是 咖啡 ?: "tea or coffee" at the end of a question.
    rules.rule("還是 in a question") = {
        withmark("?"),
        conjunction_0(C, Words, R1),
        C == "還是",
        np0_0(NP2, Role, _, R1, Rest),
        Rest == nil,
        NP == np2s({First, conjunction("還是"), NP2}, function(Role)),
    };
    // Here 一行 stands directly after the first phrase: for 代表團 一行 抵達, NP holds 代表團 alone and Rest
    // is 抵達.
    rules.rule("一行 is dropped") = {
        Words == cons(single("一行"), Rest),
        NP == sequence_of(First, Role),
    };
    // No word joins the two, so "and" is supplied. The letter u on both heads and the phrase end
    // guard against joining an object to a noun that merely stands next to it and begins something
    // else.
    rules.rule("two persons in a row") = {
        Role == "object",
        has_noun_letter(Head, 'u'),
        np_0(NP2, "object", H2, Words, Rest),
        has_noun_letter(H2, 'u'),
        phrase_end_0(Rest),
        NP == np2s({First, conjunction("and"), NP2}, function("object")),
    };
    // nps_0 reads the examples as a list of their own, and H2, the head of that list, must match
    // Head as in a comma list. The words after it pass through rid_of_deng_0, which deals with a 等
    // closing the examples.
    rules.rule("如 or 例如 such as") = {
        Words == cons(single(W), After),
        in_list(W, {"如", "例如"}),
        nps_0(NPs, H2, Role, After, R1),
        rid_of_deng_0(R1, Rest),
        match_noun_0(",", Head, H2),
        NP == np2s({phrase_list({First, preposition(W), NPs})}, function(Role)),
    };
    // This has no condition, so a single noun phrase counts as a list of one, and empty Words
    // simply give an empty Rest. It has to come last, or the short reading would be offered before
    // every longer one. An earlier commit shuts it out too.
    rules.rule("the list ends here") = {
        NP == sequence_of(First, Role),
        Rest == Words,
    };
}

}  // namespace

// The order of these calls is the order in which readings are offered: narrow endings and fixed
// pairs, then clause openings, special connectives, general coordination, brackets and dashes, and
// last the rule that ends the list. A new rule with commit affects every group after its own.
void define_list_continuation() {
    Rules<nps0_c_0> rules;
    add_endings_and_pairs(rules);
    add_other_beginnings(rules);
    add_special_connectives(rules);
    add_coordination_and_commas(rules);
    add_brackets_and_dashes(rules);
    add_last_rules(rules);
}

}  // namespace talmo::parser::bCEP7
