// The first special forms of the noun-phrase list reader: pronoun-like subjects (誰 也 不 知道
// "nobody knows", 有 人 "somebody"), appositions in brackets, clause subjects.
#include "parser/noun_phrase_lists/groups.h"

namespace talmo::parser::bCEP7 {

// The first two rules decide whether the others get a turn; the rest are separate forms, nearly
// all for subjects. Rest is not always a tail of Words. Where the form stands in the middle, the
// words before it are joined to those after it: 已 有人 來 gives "somebody" and Rest 已 來. The last
// rule goes further and reads a rewritten word list through nps0_0. Code that uses Rest must
// therefore not work out the length of the phrase by comparing it with Words.
void add_list_special_forms(Rules<nps0_0> rules) {
    // Head serves as an answer and as a filter: a caller that already gives a value gets only the
    // rules that agree with it. Clauses and forms without a noun of their own answer "", while
    // fixed readings such as "nobody", "everybody" and "the second" put English text there instead
    // of a word from the sentence.
    auto [NPs, Head, Role, Words, Rest] = rules.arguments();
    TextVar K, Not, W, A, C, N, V, N1, N2;
    SyntVar NP, X, VP, P;
    SyntListVar M;
    SenlistVar After, Before, AtKey, AfterKey, AfterNot, Inside, Named, R1, R2, NewWords;

    // This has to come before the other rules, as several of them search the words for a key and
    // could start from a bracket. Only a bracket in first place is refused; 公司 ( 以下 稱 甲方 ) begins
    // with 公司 and still reaches the two apposition rules.
    rules.rule("an opening bracket has no reading") = {
        Words == cons(single("("), _),
        refuse(),
    };
    // In the phrase-by-phrase analysis the sequence reader answers alone.
    rules.rule("phrase by phrase") = {
        ph_parsing_flag(),
        commit,
        nps_0(NPs, Head, Role, Words, Rest),
    };
    // 誰 也 不 知道 "nobody knows".
    rules.rule("誰 也 不 as nobody") = {
        Role == "subject",
        !withmark("?"),
        Words == cons(single("誰"), After),
        member1_2(K, {"都", "也"}),
        is_adverb(K, _),
        searchkeystr_0(After, K, Before, AtKey),
        null_or_advs_0(_, Before, nil),
        AtKey == cons(single(K), AfterKey),
        handle_word_0(Not, AfterKey, AfterNot),
        member_0(Not, {"不"}),
        verb_0(_, AfterNot, _),
        Head == "nobody",
        NPs == sequence_of(bare_noun_phrase("nobody", "subject"), "subject"),
        join_lists<Sen>(Before, AfterNot, Rest),
    };
    // 公司 ( 以下 稱 甲方 ): the company, named as Party A.
    rules.rule("apposition in brackets with 以下 稱") = {
        Role == "object",
        once({
            searchkey1_0(Words, "(", Before, After),
            After == cons(single("以下"), cons(single("稱"), _)),
            searchkeystr1_0(After, ")", Inside, Rest),
            phrase_end_0(Rest),
            np0_0(NP, "object", Head, Before, nil),
        }),
        Inside == cons(single("以下"), cons(single("稱"), Named)),
        nps0_0(X, _, "object", Named, nil),
        NPs == sequence_of(
                   phrase(phrase_list({NP, comma("("), eng("named as"), X, comma(")")}), function("object")),
                   "object"),
    };
    // Unlike 稱 above, 簡稱 is kept and read as a verb. In 公司 ( 以下 簡稱 甲方 ), Inside is 以下 簡稱 甲方 and
    // Named is 簡稱 甲方, which adv_VP_0 must read to the end as a predicate. 以下 turns into "below"
    // and moves behind that predicate. Head is the noun before the bracket, and the closing
    // bracket has to end the phrase.
    rules.rule("apposition in brackets with 以下 簡稱") = {
        Role == "object",
        once({
            searchkey1_0(Words, "(", Before, After),
            After == cons(single("以下"), cons(single("簡稱"), _)),
            searchkeystr1_0(After, ")", Inside, Rest),
            phrase_end_0(Rest),
            np0_0(NP, "object", Head, Before, nil),
        }),
        Inside == cons(single("以下"), Named),
        Named == cons(single("簡稱"), _),
        adv_VP_0(VP, "", _, "predicator", Named, nil),
        NPs == sequence_of(
                   phrase(phrase_list({NP, comma("("), VP, eng("below"), comma(")")}), function("object")),
                   "object"),
    };
    // 誰 都 知道 "everybody knows"; 都 stays.
    rules.rule("誰 都 as everybody") = {
        Role == "subject",
        !withmark("?"),
        Words == cons(single("誰"), Rest),
        searchkeystr_0(Rest, "都", _, _),
        Head == "everybody",
        NPs == sequence_of(bare_noun_phrase("everybody", "subject"), "subject"),
    };
    // Covers 有 人 as the first two words and consumes both: 有 人 來 leaves 來. With an adverb in
    // front, the rule for 有人 further down applies. The subject is thus complete before the verb,
    // and 有 is no longer there to be read as the verb of the sentence.
    rules.rule("有 人 as somebody") = {
        Role == "subject",
        Words == cons(single("有"), cons(single("人"), Rest)),
        NPs == sequence_of(bare_noun_phrase("somebody", "subject"), "subject"),
        Head == "",
    };
    // 把 書 送給 他 成為 ...: the disposal clause is the subject.
    rules.rule("disposal clause before 成為") = {
        Role == "subject",
        Words == cons(single(W), _),
        Head == "",
        once({
            in_list(W, {"將", "把"}),
            is_verb("成為", _),
            searchkeystr_0(Words, "成為", Before, Rest),
            adv_VP_0(VP, "", _, "predicator", Before, nil),
        }),
        NPs == np2s({participle_np(VP, function("subject"))}, function("subject")),
    };
    // 已 有人 ...: 有人 is taken out, the adverb stays.
    rules.rule("有人 after an adverb as somebody") = {
        Role == "subject",
        is_verb("有", _),
        is_noun("人", _),
        Head == "",
        once({adverb_0(_, Words, _)}),
        searchkeystr1_0(Words, "有人", Before, After),
        NPs == sequence_of(bare_noun_phrase("somebody", "subject"), "subject"),
        join_lists<Sen>(Before, After, Rest),
    };
    // 是否 合適 "whether it is suitable".
    rules.rule("是否 with an adjective") = {
        Role == "subject",
        Words == cons(single("是否"), cons(single(A), Rest)),
        is_adjective(A, _),
        phrase_end_0(Rest),
        Head == "",
        NPs ==
            sequence_of(
                phrase(sub_clause(conjunction("是否"),
                                  adverbial(nil),
                                  sequence_of(bare_noun_phrase("it", "subject"), "subject"),
                                  phrase(vp_pd(advs(nil),
                                               verbs({verb("是")}, "是"),
                                               {predicative(adjs({adj_ph(advs({adverb("")}), adjective(A))},
                                                                 function("predicative")))},
                                               adverbial(nil)),
                                         function("predicator")),
                                  preposition("")),
                       function("subject")),
                "subject"),
    };
    // 這 件 事 怎麼樣 處理 ...: how the matter is.
    rules.rule("怎麼樣, 怎樣 or 如何 after a noun phrase") = {
        Role == "subject",
        Head == "",
        once({
            member1_2(C, {"怎麼樣", "怎樣", "如何"}),
            is_conj(C, _),
            searchkeystr1_0(Words, C, Before, Rest),
            vp_begin(Rest),
            phrase_np_0(NP, _, "subject", Before, nil),
        }),
        NPs == sequence_of(phrase(sub_clause(conjunction(C),
                                             adverbial(nil),
                                             sequence_of(NP, "subject"),
                                             phrase(vp0(advs(nil), copula_verbs(), adverbial(nil)),
                                                    function("cls_predicator")),
                                             preposition("")),
                                  function("subject")),
                           "subject"),
    };
    // 是否 參加 , 由 你 決定: a clause opened by a question or condition word.
    rules.rule("clause opened by a question or condition word") = {
        Role == "subject",
        Head == "",
        conjunction_0(C, Words, R1),
        in_list(
            C,
            {"是否", "能否", "可否", "有無", "如何", "什麼時候", "只要", "為什麼", "何時", "是怎樣", "怎樣"}),
        adv_VP_0(VP, "", _, "predicator", R1, R2),
        rest_cls_vps(P, VP, R2, Rest),
        NPs ==
            sequence_of(
                phrase(
                    sub_clause(
                        conjunction(C), adverbial(nil), np2s(nil, function("subject")), P, preposition("")),
                    function("subject")),
                "subject"),
    };
    // 為 is required but not consumed, because the sentence still needs it as its verb: 其次 為 價格
    // gives "the second" and leaves 為 價格.
    rules.rule("其次 為") = {
        Role == "subject",
        Words == cons(single("其次"), Rest),
        Rest == cons(single("為"), _),
        Head == "the second",
        NPs == sequence_of(
                   phrase(noun_phrase(adjs(nil, modify("Noun")), noun("the second")), function("subject")),
                   "subject"),
    };
    // 其 封面 上 印有 ...: "its cover"; 上 is dropped.
    rules.rule("其 N 上 before 印有 or 有") = {
        Role == "subject",
        Words == cons(single("其"), cons(single(N), cons(single("上"), Rest))),
        Head == N,
        is_noun(N, _),
        verb_0(V, Rest, _),
        in_list(V, {"印有", "有"}),
        NPs == sequence_of(noun_with({adjective("其")}, N, "subject"), "subject"),
    };
    // Exactly one word may stand on either side of 到, and both nouns must carry the letter 'L'. If
    // they do, 北京 到 上海 很 遠 leaves 很 遠. The three parts stay side by side in a phrase list, with 到
    // as a preposition. Neither noun leads the phrase, so Head is "". In the list reader nps0_c1,
    // by contrast, 到 joins a last item as "and".
    rules.rule("N1 到 N2") = {
        Role == "subject",
        Words == cons(single(N1), cons(single("到"), cons(single(N2), Rest))),
        has_noun_letter(N1, 'L'),
        has_noun_letter(N2, 'L'),
        Head == "",
        NPs == sequence_of(phrase(phrase_list({noun(N1), preposition("到"), noun(N2)}), function("subject")),
                           "subject"),
    };
    // 音樂 令人 陶醉 的 ...: the noun becomes an attribute of the phrase that 令人 V 的 opens.
    rules.rule("a noun before 令人 V 的") = {
        Role == "subject",
        once({
            once({
                is_verb("令", _),
                is_noun("人", _),
                is_void("的", _),
                noun_or_adj_0(Words),
                searchkeystr_0(Words, "令人", Before, After),
                After == cons(single("令"), cons(single("人"), cons(single(V), cons(single("的"), _)))),
                verb_or_adj(V),
                one_adjs_0(M, Before, R1),
                noun_0(N, R1, R2),
            }),
            R2 == nil,
            adjective_cons_0(noun_with(M, N, "Preposition Object")),
            join_lists<Sen>(Before, cons(single("的"), After), NewWords),
        }),
        nps0_0(NPs, Head, "subject", NewWords, Rest),
    };
}

}  // namespace talmo::parser::bCEP7
