// The noun-phrase sequence for a role and what follows its first phrase:
// 老師 和 學生 "the teacher and the students", 我 等 學生 "I and other students".
#include "parser/noun_phrase_lists/groups.h"

namespace talmo::parser::bCEP7 {
namespace {

// nps_0 reads one sequence for Role off the front of Words and gives back its tree, its head and
// the unread words. Special constructions have rules of their own; the general path is np_0 for
// the first phrase and nps_c for what is joined to it. No rule here commits, so when a caller
// turns one reading down the next rule that fits is tried. Rule order is thus the order of
// preference, and moving a rule can change which reading wins.
void add_sequence(Rules<nps_0> rules) {
    auto [NP, Head, Role, Words, Rest] = rules.arguments();
    TextVar S, V, N, C, P, H1, A, Key;
    SyntVar NP1, S1, A1, B, D, VP, First;
    SyntListVar More, Mods;
    SenlistVar After, Inside, Tail, Next, Before, R1, R2, X, Y, Y1, Y2;

    // "A" 和 "B": the quoted phrases of a preposition object, each between its marks.
    rules.rule("quoted phrase and further quoted phrases") = {
        Role == "Preposition Object",
        Words == cons(single(QM), After),
        searchkeystr1_0(After, QM, Inside, Tail),
        Tail == cons(single(S), cons(single(QM), Next)),
        in_list(S, {"^", ",", "和", "與", "及", "以及", "或", "或者"}),
        noun_or_adj_0(Next),
        np_0(NP1, "Preposition Object", Head, Inside, nil),
        quote_nps(More, _, "Preposition Object", Tail, Rest),
        More == cons<SyntList>(_, _),
        NP ==
            np2s(cons(phrase(phrase_list({comma(QM), NP1, comma(QM)}), function("Preposition Object")), More),
                 function("Preposition Object")),
    };
    // Inside is read by nps_0 itself, with nil as the rest, so between the quotes there may be a
    // whole sequence such as 質量 和 價格, but no word may be left over. Head is the marker quote_nps
    // and not a noun from the quotes; a caller that asks for another head gets nothing from this
    // rule. Tail may not be empty, so a quote that ends the words is left to other rules.
    rules.rule("quoted sequence as one item") = {
        Words == cons(single(QM), After),
        Head == "quote_nps",
        in_list(Role, {"subject", "object", "Preposition Object"}),
        searchkeystr1_0(After, QM, Inside, Tail),
        Tail == cons<Senlist>(_, _),
        quote_adj_cons(Role, Tail),
        nps_0(NP1, _, Role, Inside, nil),
        quote_nps_c0(More, Tail, Rest),
        NP == np2s({phrase(phrase_list(list({noun(QM), NP1, noun(QM)}, More)), function(Role))},
                   function(Role)),
    };
    // Asks nothing of the words after the quote, so it also fits where more quoted phrases follow.
    // For "質量" 和 "價格" it gives 質量 alone and leaves 和 "價格" in Rest, which is why the list rules
    // stand above it.
    rules.rule("single quoted phrase") = {
        Role == "Preposition Object",
        Words == cons(single(QM), After),
        searchkeystr1_0(After, QM, Inside, Rest),
        np_0(NP1, "Preposition Object", Head, Inside, nil),
        NP == sequence_of(phrase(phrase_list({noun(QM), NP1, noun(QM)}), function("Preposition Object")),
                          "Preposition Object"),
    };
    // 學生 ^ 在 教室 裡: the subject ends at the enumeration comma.
    rules.rule("subject before an enumeration comma and 在") = {
        Role == "subject",
        searchkeystr1_0(Words, "^", Before, Rest),
        Rest == cons(single("在"), _),
        nps_0(NP, Head, "subject", Before, nil),
    };
    // 資產 的 評估 作價 "the assessment and evaluation of the assets".
    rules.rule("the compound 評估作價") = {
        Role == "subject",
        is_void("的", _),
        Head == "評估作價",
        searchkeystr1_0(Words, "的", Before, After),
        begins(After, {"評估", "作價"}, Rest),
        get_comma_0(Rest, R1),
        vp_begin(R1),
        nps_0(NP1, _, "Preposition Object", Before, nil),
        NP == sequence_of(
                  noun_with({adj_phrase(preposition(""), NP1, preposition("的"))}, "評估作價", "subject"),
                  "subject"),
        add_last_new(is_noun("評估作價", "assessment and evaluation")),
        add_last_new(noun_property0("評估作價", "gkj")),
    };
    // 北京 , 上海 等地 "places such as Beijing and Shanghai".
    rules.rule("list closed by 等地") = {
        once({
            is_noun("等地", _),
            searchkey1_0(Words, "等地", Before, Rest),
            nps0_0(NP1, _, "Preposition Object", Before, R1),
        }),
        R1 == nil,
        Head == "等地",
        NP == sequence_of(noun_with({adj_phrase(preposition("such as"), NP1, preposition(""))}, "等地", Role),
                          Role),
    };
    // 他 來 的 消息 "the news that he comes".
    rules.rule("that clause on 的") = {
        Role == "cls_subject",
        searchkeystr1_0(Words, "的", Before, After),
        nps_0(S1, _, "subject", Before, R1),
        verb_0(V, R1, nil),
        noun_0(Head, After, Rest),
        NP == np2s({phrase(
                       noun_phrase(
                           adjs({adj_ph(sub_clause(conjunction("that"),
                                                   modify(Head),
                                                   S1,
                                                   phrase(vp0(advs(nil), plain_verb_group(V), adverbial(nil)),
                                                          function("cls_predicator")),
                                                   preposition("的")),
                                        modify(Head))},
                                modify(Head)),
                           noun(Head)),
                       function("cls_subject"))},
                   function("subject")),
    };
    // 有 一 個 人: 有 is passed over.
    rules.rule("有 and 一") = {
        Role == "subject",
        Words == cons(single("有"), After),
        After == cons(single("一"), _),
        np_0(NP1, "subject", Head, After, Rest),
        NP == sequence_of(NP1, "subject"),
    };
    // Both 另 and 有 are passed over, but 一 is only looked at: After still starts with it, so np_0
    // reads the number as part of the phrase.
    rules.rule("另 有 and 一") = {
        Role == "subject",
        Words == cons(single("另"), cons(single("有"), After)),
        After == cons(single("一"), _),
        np_0(NP1, "subject", Head, After, Rest),
        NP == sequence_of(NP1, "subject"),
    };
    // 我 等 學生 "I and other students"; 我 等 你 is no kind of others (《我等你》 "< I wait for
    // you >").
    rules.rule("我等 or 你等") = {
        Words == cons(single(P), cons(single("等"), After)),
        in_list(P, {"我", "你"}),
        Head == P,
        np_0(NP1, Role, H1, After, Rest),
        has_noun_letter(H1, 'u'),
        !has_noun_letter(H1, 'e'),
        NP == np2s({bare_noun_phrase(P, Role), conjunction("and other"), NP1}, function(Role)),
    };
    // 甲 的 重量 和 乙 相等: the weight of B and A is equal.
    rules.rule("equality comparison") = {
        Role == "subject",
        member1_2(V, {"相等", "不相等"}),
        is_verb(V, _),
        searchkeystr1_0(Words, V, Before, After),
        phrase_end_0(After),
        searchkeystr1_0(Before, "的", X, Y),
        np_0(A1, "Preposition Object", _, X, nil),
        member1_2(C, {"和", "與"}),
        is_conj(C, _),
        searchkeystr1_0(Y, C, Y1, Y2),
        np_0(B, "subject", _, Y1, nil),
        np_0(D, "Preposition Object", _, Y2, nil),
        B == phrase(noun_phrase(adjs(Mods, _), noun(N)), _),
        Head == N,
        NP == sequence_of(
                  noun_with(cons(adj_phrase(preposition(""),
                                            np2s({D, conjunction(C), A1}, function("Preposition Object")),
                                            preposition("的")),
                                 Mods),
                            N,
                            "subject"),
                  "subject"),
        Rest == cons(single(V), After),
    };
    // 這些 問題 , 這 ...: the comma and 這 are handed back.
    rules.rule("phrase before a comma and 這") = {
        !ph_parsing_flag(),
        is_noun("這", _),
        text_join(",", "這", Key),
        searchkeystr1_0(Words, Key, Before, After),
        np0_0(NP1, Role, Head, Before, nil),
        NP == sequence_of(NP1, Role),
        Rest == plain_words({",", "這"}, After),
    };
    // The twin of the rule above for the other state of ph_parsing_flag, so one of the two applies
    // and never both. searchkeystr1_0 drops the key ,這 from both halves, and Rest has to be built
    // again with the two words in front. Mind the argument order: phrase_np_0 takes Head before
    // Role, np0_0 takes Role before Head.
    rules.rule("phrase before a comma and 這, phrase by phrase") = {
        ph_parsing_flag(),
        is_noun("這", _),
        text_join(",", "這", Key),
        searchkeystr1_0(Words, Key, Before, After),
        phrase_np_0(NP1, Head, Role, Before, nil),
        NP == sequence_of(NP1, Role),
        Rest == plain_words({",", "這"}, After),
    };
    // 他 說 的 是 對 的 "what he says is right".
    rules.rule("what clause with 說") = {
        Role == "subject",
        noun_or_adj_0(Words),
        is_void("的", _),
        searchkeystr1_0(Words, "的", Before, Rest),
        subject_cls_cond(Rest),
        np_0(S1, "cls_subject", Head, Before, R1),
        has_noun_letter(Head, 'u'),
        verb_0(V, R1, nil),
        V == "說",
        subject_constraint_0(Head, V),
        NP == sequence_of(phrase(sub_clause(conjunction("what"),
                                            adverbial(nil),
                                            sequence_of(S1, "cls_subject"),
                                            phrase(vp0(advs(nil), plain_verb_group(V), adverbial(nil)),
                                                   function("cls_predicator")),
                                            preposition("")),
                                 function("subject")),
                          "subject"),
    };
    // The general path. For 老師 和 學生, np_0 takes 老師 and leaves 和 學生 in R1, and nps_c makes NP from
    // the two. Head remains the head of the first phrase, and later phrases are matched against
    // it. nps_c can also answer with First alone, so a single phrase comes through here as well.
    rules.rule("first phrase and continuation") = {
        np_0(First, Role, Head, Words, R1),
        nps_c(Head, NP, First, Role, R1, Rest),
    };
    // 給 常 來 的 學生 的 書: the students who often come.
    rules.rule("who clause as a preposition object") = {
        Role == "Preposition Object",
        once({
            is_void("的", _),
            searchkeystr1_0(Words, "的", Before, After),
            After == cons(single(N), cons(single("的"), _)),
            has_noun_letter(N, 'u'),
            get_adverb_0(A, Before, R1),
            verb_0(V, R1, R2),
        }),
        get_VP_rest_0(VP, advs({adverb(A)}), plain_verb_group(V), V, "", "predicator", R2, nil),
        Head == N,
        After == cons(_, Rest),
        NP == sequence_of(noun_with({adj_ph(sub_clause(conjunction("who"),
                                                       modify(N),
                                                       np2s(nil, function("cls_subject")),
                                                       VP,
                                                       preposition("")),
                                            modify(N))},
                                    N,
                                    "Preposition Object"),
                          "Preposition Object"),
        add_first_new(adv_property0(A, "d")),
    };
}

// nps_c gets the first phrase ready made in First and decides how far the sequence goes on. Unlike
// nps_0 it has rules that commit: once 與 or 和 is taken as the start of an adverbial, or follows 這
// or 那, the coordination rule further down is closed. Those rules must stay above coordination, or
// 他 與 朋友 見面 could be read with two people as its subject.
void add_continuation(Rules<nps_c> rules) {
    auto [Head, NP, First, Role, Words, Rest] = rules.arguments();
    TextVar C, W, X, H1, S, K;
    SyntVar NP1, NP2, NP3;
    SyntListVar More, Items;
    SenlistVar After, R0, R1, Xw, Y, Y1, Y2, G;

    // 老師 ^ 學生 和 家長 ^ 校長: an enumeration with a coordinating word inside.
    rules.rule("enumeration with a coordinating word inside") = {
        Role == "subject",
        Words == cons(single("^"), After),
        member1_2(C, {"和", "與"}),
        is_conj(C, _),
        searchkeystr1_0(After, C, Xw, Y),
        searchkeystr1_0(Y, "^", Y1, Y2),
        np_0(NP1, "subject", _, Xw, nil),
        np_0(NP2, "subject", _, Y1, nil),
        np_0(NP3, "subject", _, Y2, Rest),
        NP == np2s({First, comma(","), NP1, conjunction(C), NP2, conjunction(","), NP3}, function("subject")),
    };
    // In 老師 和 學生 ^ 家長 來 了, First is 老師, Xw is 學生 and Y starts at 家長; Rest is then 來 了, which
    // vp_begin accepts. Without that last test, phrases that belong to something other than the
    // subject could be drawn in. The enumeration comma is kept in the tree as a conjunction.
    rules.rule("coordinating word, then an enumeration comma") = {
        Role == "subject",
        Words == cons(single(C), After),
        in_list(C, {"和", "與"}),
        searchkeystr1_0(After, "^", Xw, Y),
        np_0(NP1, "subject", _, Xw, nil),
        np_0(NP2, "subject", _, Y, Rest),
        vp_begin(Rest),
        NP == np2s({First, conjunction(C), NP1, conjunction(","), NP2}, function("subject")),
    };
    // 他 與 朋友 見面: 與 begins an adverbial, so the sequence ends before it.
    rules.rule("與 or 和 phrase that is an adverbial") = {
        Words == cons(single(W), After),
        in_list(W, {"與", "和"}),
        with_adv_cond_0(After),
        commit,
        NP == sequence_of(First, Role),
        Rest == Words,
    };
    // One word exactly may stand between the brackets, and both it and the head need the noun
    // letter u. Longer remarks do not fit the pattern and go on to the bracket rules below.
    rules.rule("a person in brackets") = {
        Role == "subject",
        Words == cons(single("("), cons(single(X), cons(single(")"), Rest))),
        has_noun_letter(Head, 'u'),
        has_noun_letter(X, 'u'),
        NP == sequence_of(phrase(phrase_list({First, comma("("), noun(X), comma(")")}), function("subject")),
                          "subject"),
    };
    // The sequence ends at 這 or 那, with the joining word left in Rest. The commit keeps
    // coordination from being offered later for the same words.
    rules.rule("這 or 那 before 與 or 和") = {
        in_list(Head, {"這", "那"}),
        Words == cons(single(W), _),
        in_list(W, {"與", "和"}),
        commit,
        NP == sequence_of(First, Role),
        Rest == Words,
    };
    // Ends the subject before 與 and leaves both words in Rest. It does not commit, so coordination
    // is still open for these words; its own test of H1 against 其 is what keeps a phrase headed by
    // 其 from being joined.
    rules.rule("與其") = {
        Role == "subject",
        Words == cons(single("與"), cons(single("其"), _)),
        NP == sequence_of(First, "subject"),
        Rest == Words,
    };
    // For 老師 和 學生, C is 和 and NP1 is 學生. np_0 has to run before the two tests, because they need
    // the head H1 that it finds. nps_c2 then looks at what is left, and its items are put flat
    // behind these three, so the sequence does not nest.
    rules.rule("coordination") = {
        Words == cons(single(C), After),
        in_list(C, {"和", "與", "及", "以及", "或", "或者", "和(或)", "乃至"}),
        np_0(NP1, Role, H1, After, R1),
        H1 != "其",
        match_noun_0(C, Head, H1),
        nps_c2(More, Role, R1, Rest),
        NP == np2s(list({First, conjunction(C), NP1}, More), function(Role)),
    };
    // The included phrase becomes a further member of the subject, while the head stays that of
    // First. What get_verbs0_0 finds is thrown away: the call only tests the words after the
    // phrase, and Rest goes back with them still in it.
    rules.rule("包括 including") = {
        Role == "subject",
        get_comma_0(Words, R0),
        R0 == cons(single("包括"), After),
        np_0(NP1, "subject", _, After, Rest),
        get_verbs0_0(_, _, Rest, _),
        NP == np2s({First, conjunction(",including"), NP1}, function("subject")),
    };
    // First and the phrase between the marks name the same thing, as is_appositive_0 judges from
    // the two heads. Both marks are used up, but the tree gets one comma. vp_begin stands before
    // np_0, so words that do not lead on to a verb phrase are turned down before the phrase is
    // read. once lets a single split through.
    rules.rule("apposition between enumeration commas") = {
        Role == "subject",
        Words == cons(single("^"), After),
        once({
            searchkeystr1_0(After, "^", Xw, Rest),
            vp_begin(Rest),
            np_0(NP1, "subject", H1, Xw, nil),
            is_appositive_0(Head, H1),
        }),
        NP == np2s({First, comma(","), NP1}, function("subject")),
    };
    // 發言人 , 王 先生: a title followed by the person.
    rules.rule("a title followed by a person") = {
        Role == "subject",
        Words == cons(single(S), After),
        in_list(S, {",", "^"}),
        replaced_by_dic_0("noun", Head, 'o', {"負責人", "發言人"}),
        np_0(NP1, "subject", H1, After, Rest),
        has_noun_letter(H1, 'u'),
        NP == np2s({First, phrase(phrase_list({comma(","), NP1}), function("subject"))}, function("subject")),
    };
    // Ends the phrase before the comma and keeps the comma in Rest. It stands above the comma
    // list, so after 預測 this short reading is offered before one that joins the next phrase.
    rules.rule("a forecast word before a comma") = {
        Role == "Preposition Object",
        Words == cons(single(","), _),
        in_list(Head, {"預測", "預期", "預料", "估計"}),
        NP == sequence_of(First, "Preposition Object"),
        Rest == Words,
    };
    // np_0 reads the phrase after the comma first; then comma_nps0_cond looks at R1, the words
    // behind it, to decide whether the phrase may stay in the list. If it may not, the rule fails
    // and the sequence can still end before the comma. After the heads 感情 and 習慣 a comma opens no
    // list at all.
    rules.rule("comma list") = {
        Words == cons(single(","), After),
        !in_list(Head, {"感情", "習慣"}),
        np_0(NP1, Role, H1, After, R1),
        comma_nps0_cond(Role, R1),
        match_noun_0(",", Head, H1),
        nps_c1(More, Head, Role, R1, Rest),
        NP == np2s(list({First, comma(","), NP1}, More), function(Role)),
    };
    // 技術 ^ 資金 ^ 缺乏 ...: the second mark comes back as a comma before 缺乏.
    rules.rule("enumeration before 缺乏") = {
        Role == "object",
        Words == cons(single("^"), After),
        is_verb("缺乏", _),
        searchkeystr1_0(After, "^", Xw, Y),
        Y == cons(single("缺乏"), _),
        np_0(NP1, "object", H1, Xw, nil),
        match_noun_0("^", Head, H1),
        NP == np2s({First, comma(","), NP1}, function("object")),
        Rest == cons(single(","), Y),
    };
    // Works like the comma list but without comma_nps0_cond: the words after the new phrase are
    // not tested here, only its head. The mark comes out as a plain comma.
    rules.rule("enumeration list") = {
        Words == cons(single("^"), After),
        np_0(NP1, Role, H1, After, R1),
        match_noun_0("^", Head, H1),
        nps_c1(More, Head, Role, R1, Rest),
        NP == np2s(list({First, comma(","), NP1}, More), function(Role)),
    };
    // For 北京 ( 首都 ) 和 上海, K is )和, so one search finds the closing bracket and the joining word
    // together: Xw is 首都 and Y is 上海. All that follows is read by nps_0 as one sequence. This rule
    // must stay above the next one, whose commit would hide it.
    rules.rule("bracketed phrase followed by a coordinating word") = {
        Words == cons(single("("), After),
        member1_2(C, {"和", "與", "或", "或者", "及", "以及"}),
        is_conj(C, _),
        text_join(")", C, K),
        searchkeystr1_0(After, K, Xw, Y),
        np_0(NP1, Role, _, Xw, nil),
        nps_0(NP2, _, Role, Y, Rest),
        NP == np2s({phrase(phrase_list({First, noun("("), NP1, noun(")")}), function(Role)),
                    conjunction(C),
                    phrase(phrase_list({NP2}), function(Role))},
                   function(Role)),
    };
    // Once the bracket group is found, no shorter sequence is offered.
    rules.rule("any other bracketed remark") = {
        Role != "cls_subject",
        symbol_process(Words, G, Rest),
        commit,
        ph_parsing_0(G, Items),
        NP == np2s({First, phrase(phrase_list(Items), function(Role))}, function(Role)),
    };
    // 水果 , 如 蘋果 和 梨 "fruit, such as apples and pears".
    rules.rule("如 or 例如 such as") = {
        Words == cons(single(W), After),
        in_list(W, {"如", "例如"}),
        nps_0(NP1, H1, Role, After, R1),
        rid_of_deng_0(R1, Rest),
        match_noun_0(",", Head, H1),
        NP == np2s({phrase_list({First, preposition(W), NP1})}, function(Role)),
    };
    // Fits whatever the words are, even none, and so gives nps_c an answer when nothing can be
    // joined. For 學生 來 了 the sequence is 學生 and Rest is 來 了. Placed higher, it would make the
    // shortest reading the preferred one.
    rules.rule("the sequence ends here") = {
        NP == sequence_of(First, Role),
        Rest == Words,
    };
}

// nps_c1 goes on after the second phrase of a comma or enumeration list. For 甲 , 乙 , 丙 和 丁, nps_c
// has joined 甲 and 乙; the further comma adds 丙 and calls nps_c1 again, which adds 和 丁 and passes
// what is left to nps_c2. Each level puts its own items before More2, so the order of the words is
// kept.
void add_after_comma(Rules<nps_c1> rules) {
    auto [More, Head, Role, Words, Rest] = rules.arguments();
    TextVar C, S, H1;
    SyntVar NP1;
    SyntListVar More2, Items, L;
    SenlistVar After, R0, R1, Inside;

    // get_comma_0 goes first so that a comma before the joining word, as in , 以及, does not hide
    // it. That comma is not put into More. From here nps_c2 takes over, so no further comma item
    // is read by this table.
    rules.rule("coordinating word") = {
        get_comma_0(Words, R0),
        R0 == cons(single(C), After),
        in_list(C, {"和", "與", "及", "以及", "或", "或者", "乃至"}),
        np_0(NP1, Role, H1, After, R1),
        match_noun_0(C, Head, H1),
        nps_c2(More2, Role, R1, Rest),
        More == list({conjunction(C), NP1}, More2),
    };
    // Head is handed down unchanged: each further phrase is matched against the first phrase of
    // the list, not against its neighbour. Both marks give a plain comma in the tree, but
    // match_noun_0 is told which one was read.
    rules.rule("further comma") = {
        Words == cons(single(S), After),
        in_list(S, {",", "^"}),
        np_0(NP1, Role, H1, After, R1),
        match_noun_0(S, Head, H1),
        nps_c1(More2, Head, Role, R1, Rest),
        More == list({comma(","), NP1}, More2),
    };
    // In 蘋果 , 梨 等 水果, Words is 等 水果 and More becomes "and such" with 水果. The list ends here. The
    // rule stands above the closing 等 below, so 水果 is taken in when it can be read as a phrase.
    rules.rule("等 and a phrase") = {
        Words == cons(single("等"), After),
        np_0(NP1, Role, _, After, Rest),
        More == item_list({conjunction("and such"), NP1}),
    };
    // searchkeystr1_0 drops the closing bracket and the pattern has taken the opening one, so both
    // are put back around the items. No call follows that would go on with the list.
    rules.rule("bracketed remark") = {
        Words == cons(single("("), After),
        searchkeystr1_0(After, ")", Inside, Rest),
        ph_parsing_0(Inside, Items),
        join_lists<Synt>(cons(noun("("), Items), {noun(")")}, L),
        More == item_list({phrase(phrase_list(L), function(Role))}),
    };
    // 資金 , 再 加上 技術 "funds, plus technology".
    rules.rule("加上 plus") = {
        Role == "subject",
        get_comma_0(Words, R0),
        rid_of_again_0(R0, R1),
        R1 == cons(single("加上"), After),
        np_0(NP1, "subject", _, After, Rest),
        More == item_list({comma(","), conjunction("plus"), NP1}),
    };
    // Drops 等 without leaving a trace in the tree. It has no commit, so the next rule can still
    // offer the same list with 等 left in Rest.
    rules.rule("a closing 等") = {
        Words == cons(single("等"), Rest),
        More == nil,
    };
    // The end of the recursion: nil is what the levels above put their items in front of.
    rules.rule("nothing follows") = {
        More == nil,
        Rest == Words,
    };
}

// nps_c2 goes on after a joining word has been read. It calls neither itself nor nps_c1, so it
// adds one group at most: after 甲 和 乙, the words 以及 丙 give 以及 and 丙, and anything later stays in
// Rest. It is not given the head of the first phrase, so unlike nps_c1 it does not match the
// heads.
void add_after_conjunction(Rules<nps_c2> rules) {
    auto [More, Role, Words, Rest] = rules.arguments();
    TextVar C, K;
    SyntVar NP1, NP2;
    SenlistVar After, R0, R1, Xw, Y;

    // The head of the phrase is ignored, and Rest is whatever np_0 leaves; with no phrase after 等,
    // the closing rule further down takes the word alone.
    rules.rule("等 and a phrase") = {
        Words == cons(single("等"), After),
        np_0(NP1, Role, _, After, Rest),
        More == item_list({conjunction("and such"), NP1}),
    };
    // 老師 和 學生 , 家長 都 來 了: the phrase after the comma still belongs to the subject.
    rules.rule("coordinating word, comma, phrase before a verb phrase") = {
        Role == "subject",
        Words == cons(single(C), After),
        once({
            in_list(C, {"和", "或", "以及", "及", "或者", "與"}),
            searchkeystr1_0(After, ",", Xw, Y),
            np_0(NP2, "subject", _, Y, Rest),
            vp_begin(Rest),
        }),
        np_0(NP1, "subject", _, Xw, nil),
        More == item_list({conjunction(C), NP1, comma(","), NP2}),
    };
    // conjunction_0 decides how many words make up the conjunction, and the list then limits which
    // ones count. 乃至 is accepted here but not in the rule above, which needs a comma later on.
    rules.rule("coordinating word by the recogniser") = {
        conjunction_0(K, Words, R1),
        in_list(K, {"和", "或", "以及", "及", "或者", "與", "乃至"}),
        np_0(NP1, Role, _, R1, Rest),
        More == item_list({conjunction(K), NP1}),
    };
    rules.rule("加上 plus") = {
        get_comma_0(Words, R0),
        rid_of_again_0(R0, R1),
        R1 == cons(single("加上"), After),
        np_0(NP1, "subject", _, After, Rest),
        More == item_list({comma(","), conjunction("plus"), NP1}),
    };
    // Comes after the rule that reads a phrase behind 等, so the word is dropped alone only as a
    // later choice.
    rules.rule("a closing 等") = {
        Words == cons(single("等"), Rest),
        More == nil,
    };
    // Keeps the coordination rule of nps_c from failing when its second phrase is the last: More
    // is nil and the sequence has just three members.
    rules.rule("nothing follows") = {
        More == nil,
        Rest == Words,
    };
}

}  // namespace

// The four tables call one another: nps_0 calls nps_c, which goes on to nps_c1 or nps_c2 and also
// back to nps_0 for the phrase after a bracket or after 如. A change to the arguments of one
// therefore has to be followed through the others.
void define_sequences() {
    add_sequence(Rules<nps_0>{});
    add_continuation(Rules<nps_c>{});
    add_after_comma(Rules<nps_c1>{});
    add_after_conjunction(Rules<nps_c2>{});
}

}  // namespace talmo::parser::bCEP7
