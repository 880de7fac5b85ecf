// What follows a subject that the fallback analysis has read, first part: time frames with 時,
// names, postpositions, A-not-A questions, how- and whether-questions, conditions after the
// subject, purpose phrases, and set predicates such as 無所謂 and 還 不錯.
#include "parser/fallback_support/subject_continuations.h"

namespace talmo::parser::bCEP2 {
namespace {

// Adds rules that share one shape. Each matches the first words after the subject, builds its own
// items from them, and hands the leftover words to ph_parsing0_0, whose items in More go behind.
// Steps inside once keep their first solution, but if such a rule fails, the next rule still gets
// a turn. The last rules, for 使, 也 and 怎麼樣, reach commit before ph_parsing0_0, so when the
// leftover words can't be read there, no later rule of ph_parsing0_c is tried.
void add_time_names_and_postpositions(Rules<ph_parsing0_c> rules) {
    // Subject is the finished noun phrase and Head its head word; the rules put Subject into the
    // result and use Head for the noun letter and constraint tests. Words starts right after the
    // subject, so for 他 叫 小明 it is 叫 小明. Result is a list of items, since one match can give an
    // adverbial, a comma and then a sentence.
    auto [Subject, Head, Result, Words] = rules.arguments();
    // For 他 叫 小明, Name is 小明 and must carry both noun letters, 'n' and 'u', while Head needs only
    // 'u'. The person doesn't stay the subject: 他 becomes an attribute with 的 on the noun "name",
    // and 小明 becomes the predicative of the copula.
    TextVar Name, W, A, V, Verb;
    // These mark how far a rule has read. In the rule for a comma and 使, Rest starts after the
    // comma, R after the verb phrases, and R2 after whatever ph_sentence_c2 took. The next reader
    // must get the last of them, or words would be read twice.
    SenlistVar Rest, R, R2;
    SyntVar VPs, Item;
    SyntListVar More;

    // 開會 時: "at the time of the meeting".
    rules.rule("時 after a time noun") = {
        once({
            Words == cons(single("時"), Rest),
            has_noun_letter(Head, 'a'),
            add_last_new(is_noun("時候", "time")),
        }),
        ph_parsing0_0(Rest, More),
        Result ==
            cons(
                advl(framed("在",
                            in_role(phrase(noun_phrase(
                                               adjs({adj_phrase(preposition(""), Subject, preposition("的"))},
                                                    modify("時候")),
                                               noun("時候")),
                                           function("Preposition Object")),
                                    "Preposition Object"),
                            ""),
                     "predicator"),
                More),
    };
    // 他 叫 小明: "his name is Xiaoming".
    rules.rule("叫 and a name") = {
        once({
            Words == cons(single("叫"), R),
            has_noun_letter(Head, 'u'),
            noun_0(Name, R, Rest),
            phrase_end_0(Rest),
            has_noun_letter(Name, 'n'),
            has_noun_letter(Name, 'u'),
        }),
        ph_parsing0_0(Rest, More),
        Result ==
            cons(statement(
                     np2s({phrase(noun_phrase(adjs({adj_phrase(preposition(""), Subject, preposition("的"))},
                                                   modify(Head)),
                                              noun("name")),
                                  function("subject"))},
                          function("subject")),
                     be_vp({predicative(in_role(bare_noun_phrase(Name, "pd_object"), "pd_object"))})),
                 More),
    };
    // W stands behind its noun, so framed gets an empty front preposition and W as the closing
    // one. Rest starts after the comma, which is why a comma item is put back between the
    // adverbial and More. This rule stands before the plain postposition rule, which would also
    // match many of these words but would leave the comma at the head of its Rest.
    rules.rule("a postposition before a comma") = {
        Words == list({single(W), single(",")}, Rest),
        has_letter("preposition", W, 'd'),
        ph_parsing0_0(Rest, More),
        Result == cons(advl(framed("", Subject, W), "predicator"), cons(comma(","), More)),
    };
    // 這 本 書 好 不 好: "is this book good?"
    rules.rule("A 不 A") = {
        once({
            Words == list({single(A), single("不"), single(A)}, Rest),
            phrase_end_0(Rest),
            is_adjective(A, _),
        }),
        ph_parsing0_0(Rest, More),
        Result ==
            cons(question(
                     "",
                     Subject,
                     be_vp({predicative(adjs({adj_ph(advs(nil), adjective(A))}, function("predicative")))})),
                 More),
    };
    // The conjunction moves in front of the sentence: 他 是否 來 gives 是否 as an item of its own, then
    // the statement 他 來. In a question this rule doesn't apply. The verb phrases needn't reach the
    // end of the phrase; R goes on to ph_parsing0_0. As they are read inside once, no shorter or
    // longer reading of them is tried if R then fails.
    rules.rule("是否 in a statement") = {
        once({
            Words == cons(single("是否"), Rest),
            !is_question(),
            vp_begin(Rest),
            ph_vps_0(VPs, _, Head, "predicator", Rest, R),
        }),
        ph_parsing0_0(R, More),
        Result == cons(conjunction("是否"), cons(statement(Subject, VPs), More)),
    };
    // With no comma to mark the end of the phrase, W could just as well open the predicate, so a
    // word that is also a verb is turned down, as is 這樣, and prep_obj_constraint_0 must accept W
    // with Head. Words has to bind W first, because the tests below it are about that one word.
    rules.rule("a postposition") = {
        Words == cons(single(W), Rest),
        !is_verb(W, _),
        W != "這樣",
        has_letter("preposition", W, 'd'),
        prep_obj_constraint_0("", W, Head),
        ph_parsing0_0(Rest, More),
        Result == cons(advl(framed("", Subject, W), "predicator"), More),
    };
    // The people addressed are not made the subject of a sentence: Subject stays a bare item, and
    // what follows the comma is read on its own. 各位 , 請 坐 gives the noun phrase, a comma, then the
    // items for 請 坐. Only Head is compared, so attributes before 各位 make no difference.
    rules.rule("各位 before a comma") = {
        once({Words == cons(single(","), Rest), member_0(Head, {"各位", "諸位"})}),
        ph_parsing0_0(Rest, More),
        Result == cons(Subject, cons(comma(","), More)),
    };
    // 會議 , 使 大家 ...: the subject of 使.
    rules.rule("a comma and 不准, 使 or 是") = {
        Words == cons(single(","), Rest),
        verb_0(V, Rest, _),
        member_0(V, {"不准", "使", "是"}),
        has_noun_letter(Head, 'g'),
        ph_vps_0(VPs, _, Head, "predicator", Rest, R),
        ph_sentence_c2(adverbial(nil), Subject, VPs, Item, R, R2),
        commit,
        ph_parsing0_0(R2, More),
        Result == cons(Item, More),
    };
    // begins only looks ahead: for 他 , 也 來, it binds V to 來 while Rest still starts with 也, so
    // ph_vps_0 reads the adverb together with its verb. The comma is left out of the result, since
    // subject and verb phrases join into one sentence. Unlike the 使 rule above, this one asks for
    // no noun letter on Head. The commit comes after ph_sentence_c2, so a failure up to there
    // still leaves the later rules open.
    rules.rule("a comma, 也 and a verb") = {
        Words == cons(single(","), Rest),
        begins(Rest, {"也", V}, _),
        is_verb(V, _),
        ph_vps_0(VPs, _, Head, "predicator", Rest, R),
        ph_sentence_c2(adverbial(nil), Subject, VPs, Item, R, R2),
        commit,
        ph_parsing0_0(R2, More),
        Result == cons(Item, More),
    };
    // 你 怎麼樣: "how are you?"
    rules.rule("怎麼樣 closing a question") = {
        is_question(),
        Words == cons(single(W), Rest),
        member_0(W, {"怎麼樣", "如何", "怎樣"}),
        rid_of_liao_0(Rest, R),
        phrase_end0_0(R),
        commit,
        ph_parsing0_0(R, More),
        Result == cons(question("how",
                                Subject,
                                pred(phrase(vp0(advs(nil), copula_verbs(), adverbial(nil)),
                                            function("predicator")))),
                       More),
    };
    (void)Verb;
}

// Every rule here calls phrase_end_0 right after the words it has read, so a pattern that matches
// only the start of a longer phrase is dropped. Rules that build a question also need
// is_question(); the others build statements. In the rules for 不要 and 盡收眼底 the subject is really
// what the verb acts on, so Subject goes into the object place of vp1 and no_subject() takes its
// own.
void add_questions_after_the_subject(Rules<ph_parsing0_c> rules) {
    auto [Subject, Head, Result, Words] = rules.arguments();
    // X and Y are an auxiliary and its negation. For 你 能 不能 來, X is 能 and Y is 不能, which text_join
    // confirms as 不 plus 能. The verb phrase is then read from 能 來, with X put back and Y left out,
    // so the negation doesn't reach the question.
    TextVar V, N, D, Adv, Adj, X, Y, Q, W;
    // Words2 is the verb phrase with its question word taken out. For 你 打算 什麼時候 去, V is 打算, Before
    // is empty and After is 去, so Words2 is 打算 去. ph_vps_0 reads that as an ordinary verb phrase,
    // and Q goes to the front of the question.
    SenlistVar Rest, R, R1, Before, After, Words2;
    SyntVar VP, VPs;
    SyntListVar More;

    // 你 在 找 誰: "whom are you looking for?"
    rules.rule("在, a verb and 誰") = {
        once({
            Words == list({single("在"), single(V), single("誰")}, Rest),
            is_question(),
            vt(V),
            phrase_end_0(Rest),
        }),
        ph_parsing0_0(Rest, More),
        Result == cons(question("whom",
                                Subject,
                                vp2s({phrase(vp_pd(advs(nil),
                                                   verbs({verb("是")}, "是"),
                                                   {predicative(in_role(
                                                       participle_np(phrase(vp1(advs(nil),
                                                                                plain_verb_group(V),
                                                                                np2s(nil, function("object")),
                                                                                adverbial(nil)),
                                                                            function("predicator")),
                                                                     function("object")),
                                                       "object"))},
                                                   adverbial(nil)),
                                             function("adv_predicator"))},
                                     "predicator")),
                       More),
    };
    // 書 不要 看 得 太 快: the subject is the object of the verb.
    rules.rule("不要, a verb, 得 and an adjective") = {
        once({
            Words == list({single(N), single(V), single(D)}, Rest),
            is_verb(V, _),
            member_0(N, {"不要", "別"}),
            member_0(D, {"得", "地", "的"}),
            has_noun_letter(Head, 'g'),
            verb_object_constraint_0(V, Head),
        }),
        once({
            get_adverb_0(Adv, Rest, R1),
            adjective_0(Adj, R1, R),
            phrase_end_0(R),
        }),
        ph_parsing0_0(R, More),
        Result == cons(statement(no_subject(),
                                 pred(phrase(vp1(advs(nil),
                                                 verbs({auxiliary(N), advs(nil), verb(V)}, V),
                                                 Subject,
                                                 adverbial({phrase_list({adverb(Adv), adjective(Adj)})})),
                                             function("predicator")))),
                       More),
    };
    // 你 能 不能 來: "can you come?"
    rules.rule("an auxiliary and its negation") = {
        once({
            is_question(),
            Words == list({single(X), single(Y)}, Rest),
            is_auxiliary(X, _),
            is_auxiliary(Y, _),
            text_join("不", X, Y),
            ph_vp_0(VP, _, Head, "predicator", cons(single(X), Rest), R),
            phrase_end_0(R),
        }),
        ph_parsing0_0(R, More),
        Result == cons(question("", Subject, vp2s({VP}, "predicator")), More),
    };
    // 你 打算 什麼時候 去: "when do you plan to go?"
    rules.rule("a question word inside the verb phrase") = {
        once({
            is_question(),
            Words == cons(single(V), Rest),
            is_verb(V, _),
            member1_2(Q, {"什麼時候", "何時", "怎樣", "怎麼"}),
            searchkeystr1_0(Rest, Q, Before, After),
            join_lists<Sen>(cons(single(V), Before), After, Words2),
            ph_vps_0(VPs, _, Head, "predicator", Words2, R),
            phrase_end_0(R),
        }),
        ph_parsing0_0(R, More),
        Result == cons(question(Q, Subject, VPs), More),
    };
    // The predicate is the copula with nothing after it, and the place word becomes the question
    // word, kept in Chinese as question allows. 在 itself is not put into the result. Since the
    // phrase must end after W, a verb phrase that follows 在 哪兒 is left to other rules.
    rules.rule("在 哪兒") = {
        Words == list({single("在"), single(W)}, Rest),
        is_question(),
        phrase_end_0(Rest),
        member_0(W, {"哪兒", "那裡", "哪裡"}),
        ph_parsing0_0(Rest, More),
        Result == cons(question(W,
                                Subject,
                                pred(phrase(vp0(advs(nil), copula_verbs(), adverbial(nil)),
                                            function("predicator")))),
                       More),
    };
    // 這 件 事 怎樣 做 好: "how this is done is good".
    rules.rule("怎樣 before a verb phrase") = {
        once({
            Words == cons(single(W), Rest),
            member_0(W, {"怎麼樣", "怎樣", "如何"}),
            vp_begin(Rest),
            ph_vp_0(VP, _, "", "predicator", Rest, R),
            phrase_end_0(R),
        }),
        ph_parsing0_0(R, More),
        Result ==
            cons(statement(in_role(phrase(sub_clause(conjunction(W),
                                                     adverbial(nil),
                                                     Subject,
                                                     phrase(vp0(advs(nil), copula_verbs(), adverbial(nil)),
                                                            function("cls_predicator")),
                                                     preposition("")),
                                          function("subject")),
                                   "subject"),
                           vp2s({VP}, "predicator")),
                 More),
    };
    // For 全城 盡收眼底, the city is what is seen, so 全城 becomes the object of 盡收眼底. Head must carry
    // 'g', the letter also asked for in the 不要 rule, which turns its subject into an object in the
    // same way.
    rules.rule("盡收眼底") = {
        once({
            Words == cons(single("盡收眼底"), Rest),
            phrase_end_0(Rest),
            has_noun_letter(Head, 'g'),
        }),
        ph_parsing0_0(Rest, More),
        Result ==
            cons(statement(no_subject(),
                           pred(phrase(
                               vp1(advs(nil), verbs({verb("盡收眼底")}, "盡收眼底"), Subject, adverbial(nil)),
                               function("predicator")))),
                 More),
    };
    (void)VPs;
}

// These rules deal with a subject that belongs to a clause or phrase rather than directly to the
// main verb. After a conjunction such as 如果, Subject goes inside the adverbial clause, and
// handle_advh rather than ph_parsing0_0 continues from R, because the main sentence is still to
// come.
void add_whether_and_conditions(Rules<ph_parsing0_c> rules) {
    auto [Subject, Head, Result, Words] = rules.arguments();
    TextVar K1, K2, Aux, Adv, V, Aux2, C, Verb;
    // For 他 能否 來 還是 問題, K2 is 能否 and K1 is 還是. The first split gives an empty Before1 and 來 還是 問題
    // in After1; the second gives 來 in Before2 and 問題 in After2. Before1 may hold only adverbs,
    // which join the verb group of the clause. As 來 is no auxiliary, whether_aux supplies 能.
    // Whatever VP1 leaves in R3 has to be used up by get_auxiliary_0, so no word between the two
    // markers is lost.
    SenlistVar Before1, After1, Before2, After2, R0, R1, R2, R3, R, Rest;
    SyntVar VP1, VP2, VP;
    // Result2 comes from ph_parsing0_c calling itself with the same Subject and Head. For 他 為了 學習
    // , 去 了 北京, the second call sees 去 了 北京 and gives 他 its predicate, behind the purpose phrase
    // and a comma. Each such call gets fewer words, so the recursion ends. Items and Items2 serve
    // 無所謂: the noun phrases inside Subject take the role of a preposition object, because "it"
    // becomes the subject and they follow "to".
    SyntListVar Advs, More, Result2, Items, Items2;

    // 他 能否 來 還是 問題: "whether he can come is still a question".
    rules.rule("能否 ... 還是: a whether-clause as subject") = {
        once({
            member1_2(K1, {"還是", "是"}),
            is_verb("是", _),
            member1_2(K2, {"能否", "是否"}),
            is_conj(K2, _),
            searchkeystr1_0(Words, K2, Before1, After1),
            get_adverbs0_0(Advs, Before1, nil),
            searchkeystr1_0(After1, K1, Before2, After2),
        }),
        once({
            whether_aux(Aux, Before2, R0),
            get_adverb_0(Adv, R0, R1),
            verb_0(V, R1, R2),
            get_VP_rest1_0(VP1,
                           advs(nil),
                           verbs({auxiliary(Aux), advs(cons(adverb(Adv), Advs)), verb(V)}, V),
                           V,
                           Head,
                           "predicator",
                           R2,
                           R3),
            get_auxiliary_0(Aux2, R3, nil),
            get_VP_rest1_0(VP2,
                           advs(nil),
                           verbs({auxiliary(Aux2), advs(nil), verb("是")}, "是"),
                           "是",
                           "cls_np",
                           "predicator",
                           After2,
                           R),
            phrase_end_0(R),
        }),
        ph_parsing0_0(R, More),
        Result ==
            cons(statement(in_role(phrase(sub_clause(
                                              conjunction(K2), adverbial(nil), Subject, VP1, preposition("")),
                                          function("subject")),
                                   "subject"),
                           vp2s({VP2}, "predicator")),
                 More),
    };
    // 他 如果 來 , ...: the condition comes after the subject.
    rules.rule("a conjunction of condition") = {
        once({
            conjunction_0(C, Words, Rest),
            member_0(C, {"如果", "如", "雖然", "雖", "若", "一", "倘若", "要是", "一旦"}),
        }),
        once({ph_vp_0(VP, _, Head, "adv_predicator", Rest, R)}),
        handle_advh(advl(adv_clause(conjunction(C), adverbial(nil), Subject, VP, preposition("")), "Verb"),
                    Result,
                    R),
    };
    // 他 為了 學習 , 去 了 北京: "in order to study, he went to Beijing".
    rules.rule("為了 a purpose phrase") = {
        once({
            Words == cons(single("為了"), Rest),
            ph_vp_0(VP, _, "", "predicator", Rest, R1),
            get_comma_0(R1, R2),
            vp_begin(R2),
        }),
        ph_parsing0_c(Subject, Head, Result2, R2),
        Result == cons(advl(infinitive(conjunction("為了"), vp2s({VP}, "object")), "predicator"),
                       cons(comma(","), Result2)),
    };
    // 昨天 , ...: the comma stays for the words after it.
    rules.rule("a time subject before a comma") = {
        once({
            Words == cons(single(","), _),
            replaced_by_dic_0("noun", Head, 'a', {"時候"}),
        }),
        ph_parsing0_0(Words, More),
        Result == cons(advl(framed("在", Subject, ""), "predicator"), More),
    };
    // 什麼 地方 都 無所謂: "it does not matter to any place".
    rules.rule("無所謂") = {
        once({
            Words == cons(single("無所謂"), Rest),
            phrase_end_0(Rest),
            has_noun_letter(Head, 'l'),
        }),
        Subject == np2s(Items, _),
        change_function("Preposition Object", Items, Items2),
        ph_parsing0_0(Rest, More),
        Result ==
            cons(statement(in_role(bare_noun_phrase("it", "subject"), "subject"),
                           pred(phrase(vp0(advs(nil),
                                           verbs({verb("無所謂")}, "無所謂"),
                                           advl(prep_item("to", np2s(Items2, function("Preposition Object"))),
                                                "無所謂")),
                                       function("predicator")))),
                 More),
    };
    (void)VP2;
    (void)Verb;
}

// The first two rules share their opening steps and are kept apart by is_question(). The third
// undoes a fronted object: Subject goes behind the verb, and the noun phrase found after 也許
// becomes the real subject.
void add_set_predicates(Rules<ph_parsing0_c> rules) {
    auto [Subject, Head, Result, Words] = rules.arguments();
    // Head2 is the head of the second subject and V the main verb. subject_constraint_0 has to
    // accept Head2 with V, and verb_object_constraint_0 has to accept V with Head, which supports
    // reading the first noun phrase as the object. Both stand outside once, so when one fails, no
    // other split of the words is tried.
    TextVar X, Y, M, Head2, V;
    // For 這 種 書 也許 只有 他 看 過, R1 is 只有 他 看 過, and R2 is 他 看 過 once 只有 is dropped. NP takes 他, Rest
    // starts at 看, and R4 must be at a phrase end: an object after the verb would compete with
    // Subject for the same place.
    SenlistVar W1, W2, Rest, R1, R2, R3, R4;
    SyntVar NP, Verbs;
    SyntListVar Advs, More;

    // 這 個 還 可以 嗎: "is this pretty good?"
    rules.rule("還 可以 嗎 in a question") = {
        once({
            is_question(),
            rid_of_huan(Words, W1),
            rid_of_suan_0(W1, W2),
            W2 == list({single(X), single(Y)}, Rest),
            member_0(X, {"可以", "行", "不錯"}),
            member_0(Y, {"嗎", "吧"}),
        }),
        ph_parsing0_0(Rest, More),
        Result == cons(question("",
                                Subject,
                                be_vp({predicative(adjs({adj_ph(advs1(nil), adjective("pretty good"))},
                                                        modify("object")))})),
                       More),
    };
    // X only decides whether the rule applies. 可以, 行 and 不錯 all give the same English, "not bad",
    // written straight into the adjective. Where the question rule needs 嗎 or 吧 after X, this one
    // needs the phrase to end there, so 不錯 before a noun it describes is not taken for the
    // predicate.
    rules.rule("還 不錯 in a statement") = {
        once({
            !is_question(),
            rid_of_huan(Words, W1),
            rid_of_suan_0(W1, W2),
            W2 == cons(single(X), Rest),
            member_0(X, {"可以", "行", "不錯"}),
            phrase_end_0(Rest),
        }),
        ph_parsing0_0(Rest, More),
        Result == cons(statement(Subject,
                                 be_vp({predicative(
                                     adjs({adj_ph(advs1(nil), adjective("not bad"))}, modify("object")))})),
                       More),
    };
    // 這 種 書 也許 只有 他 看 過: the subject is the fronted object.
    rules.rule("也許 and a second subject") = {
        once({
            Words == cons(single(M), R1),
            has_noun_letter(Head, 'k'),
            member_0(M, {"也許", "或許", "可能"}),
            rid_of_zhi_you(R1, R2),
            simple_np_0(NP, Head2, "subject", R2, R3),
            !is_verb(Head2, _),
            phrase_advs_0(Advs, R3, Rest),
            get_verbs0_0(Verbs, V, Rest, R4),
            phrase_end_0(R4),
        }),
        subject_constraint_0(Head2, V),
        verb_object_constraint_0(V, Head),
        ph_parsing0_0(R4, More),
        Result == cons(sentence(advl(adverb(M), "Verb"),
                                in_role(NP, "subject"),
                                pred(phrase(vp1(advs(Advs), Verbs, Subject, adverbial(nil)),
                                            function("predicator")))),
                       More),
    };
}

}  // namespace

// The four groups add to one rule set, and their order here is the order of trial. It matters
// where patterns overlap: a time noun before a comma and 使 can meet the 使 rule of the first group,
// which commits, before the time rule of the third group is reached. Rules is passed by value and
// nothing is returned, so the copies must all refer to the same set.
void add_subject_continuations_first(Rules<ph_parsing0_c> rules) {
    add_time_names_and_postpositions(rules);
    add_questions_after_the_subject(rules);
    add_whether_and_conditions(rules);
    add_set_predicates(rules);
}

}  // namespace talmo::parser::bCEP2
