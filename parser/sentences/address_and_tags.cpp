// How-to questions, forms of address before a sentence, way-asking, the adjective question 累 不
// 累, tag questions closed by 嗎, 行嗎, 好吧 and the like, polite requests with 請, and short
// questions about the hearer: 在 這裡 住 得 習慣 嗎.
#include "parser/clauses/support.h"
#include "parser/driver/driver.h"
#include "parser/sentence_forms/sentence_forms.h"
#include "parser/sentences/sentence_shapes.h"
#include "parser/sentences/sentences.h"

namespace talmo::parser::bCEP0 {
namespace {

// The subject 你 that the greeting questions supply, whose words hold none.
Term<Synt> you_subject() { return word_subject("你"); }

// The English "you" of that subject, and its person letters, in front of what the sentence knows.
Step add_you_facts() {
    return all({
        add_first_new(is_noun("你", "you")),
        add_first_new(noun_property0("你", "cljue")),
    });
}

}  // namespace

void sentence_how_to_and_address(Rules<ph_sentence> rules) {
    auto [Tree, Words, Rest] = rules.arguments();
    TextVar K, Key, W, Head;
    SenlistVar T, Before, After, B1, B2, B3, B4;
    SyntVar NP, VP, Clause, Inner;

    // 對 這 件 事, 如何 處理?: "with this matter, how to deal?".
    rules.rule("對 NP, 如何 VP?") = {
        begins(Words, {"對"}, T),
        is_question(),
        member1_2(K, {"如何", "怎樣", "怎麼"}),
        is_conj(K, _),
        text_join(",", K, Key),
        searchkey1_0(T, Key, Before, After),
        vp_0(VP, "", _, "predicator", After, Rest),
        phrase_end_0(Rest),
        np0_0(NP, "object", _, Before, nil),
        Tree == phrase_list({adverbial({attached(prep_item("對", preposition_object(NP)), "Verb")}),
                             comma(","),
                             eng("how to"),
                             VP}),
    };
    // 他 不 來 怎麼辦: "if he does not come, what to do".
    rules.rule("clause 怎麼辦") = {
        !conjunction_0(_, Words, _),
        member1_2(K, {"咋辦", "怎麼辦", "該怎麼辦"}),
        is_adverb(K, _),
        searchkeystr1_0(Words, K, Before, Rest),
        phrase_end_0(Rest),
        ph_sentence_c(adverbial(nil), Clause, Before, nil),
        Tree == phrase_list({eng("if"), Clause, comma(","), adverb(K)}),
    };
    rules.rule("先生, sentence") = {
        begins(Words, {"先生", ","}, T),
        ph_sentence(Inner, T, Rest),
        Tree == phrase_list({noun("Sir"), comma(","), Inner}),
    };
    // 王 小姐, 你 好: the name stands before the sentence.
    rules.rule("name, sentence") = {
        Words == plain_words({W, ","}, T),
        is_noun(W, _),
        is_name(W),
        ph_sentence(Inner, T, Rest),
        Tree == phrase_list({noun(W), comma(","), Inner}),
    };
    rules.rule("各位, question opening with a preposition") = {
        Words == plain_words({W, ","}, T),
        is_question(),
        preposition_0(_, T, _),
        member_0(W, {"各位", "諸位"}),
        ph_sentence(Inner, T, Rest),
        Tree == phrase_list({noun(W), comma(","), Inner}),
    };
    // 去 火車站 怎麼 走?: "where should I go to the railway station?".
    rules.rule("place 怎麼 走?") = {
        is_question(),
        member1_2(K, {"朝", "往", "向", "怎麼", "怎樣"}),
        conj_or_prep(K),
        searchkeystr_0(Words, K, Before, After),
        where_go(After, Rest),
        rid_of_dao(Before, B1),
        np_0(NP, "object", Head, B1, B2),
        has_noun_letter(Head, 'm'),
        rid_of_qu(B2, B3),
        get_comma_0(B3, B4),
        get_auxiliary_0(_, B4, nil),
        Tree == phrase_list({eng("where should I go to"), NP}),
    };
}

void sentence_reduced_and_tagged_questions(Rules<ph_sentence> rules) {
    auto [Tree, Words, Rest] = rules.arguments();
    TextVar A, Key, Head;
    SenlistVar Before, After, T, Words2, AfterMa, R1, R2;
    SyntVar Adv, NP, VP, Second, First;

    // 你 累 不 累?: read again as 你 累?; only the first match is kept.
    rules.rule("累 不 累?") = {
        once({
            is_question(),
            is_adjective(A, _),
            member_0(A, {"累"}),
            is_adverb("不", _),
            text_join(A, "不", Key),
            searchkey1_0(Words, Key, Before, After),
            After == cons(single(A), T),
            phrase_end_0(T),
            append_words(Before, After, Words2),
        }),
        ph_sentence(Tree, Words2, Rest),
    };
    // 你 明天 來, 好 嗎, 在 家裡?: the statement, then the rest read again.
    rules.rule("clause, ... 嗎, 在 ...?") = {
        is_question(),
        is_adverb("嗎", _),
        searchkeystr1_0(Words, ",", Before, After),
        searchkeystr1_0(After, "嗎", _, AfterMa),
        begins(AfterMa, {",", "在"}, _),
        adverbialh_0(Adv, "adverbial", "predicator", Before, R1),
        nps_0(NP, Head, "subject", R1, R2),
        adv_VP_0(VP, Head, _, "predicator", R2, nil),
        ph_sentence(Second, After, Rest),
        Tree == phrase_list({sentence(Adv, NP, vp2s({VP}, "predicator")), comma(","), Second}),
    };
    rules.rule("... 嗎, 在 ...") = {
        is_adverb("嗎", _),
        searchkeystr1_0(Words, "嗎", Before, After),
        begins(After, {",", "在"}, _),
        ph_sentence(First, Before, nil),
        adverbialz_0(Adv, "predicator", "Verb", After, Rest),
        phrase_end_0(Rest),
        Tree == phrase_list({First, Adv}),
    };
}

void sentence_tag_questions(Rules<ph_sentence> rules) {
    auto [Tree, Words, Rest] = rules.arguments();
    TextVar Head, K;
    SenlistVar Before, After, B1, B2;
    SyntVar NP, VP, Adv, VP2, VPs, VPs2, Second;

    // 我 要 一 杯 茶 行嗎: "may I have a cup of tea". The fact vt("have") is added each time the
    // complement is tried, and stays.
    rules.rule("subject 要 complement 行嗎") = {
        is_noun("行", _),
        is_adverb("嗎", _),
        is_verb("要", _),
        searchkeystr1_0(Words, "行嗎", Before, Rest),
        phrase_end_0(Rest),
        searchkeystr1_0(Before, "要", B1, B2),
        once({simple_np_0(NP, Head, "subject", B1, nil)}),
        once({
            add_last_new(vt("have")),
            get_VP_rest1_0(VP, advs(nil), plain_verb_group("have"), "have", Head, "predicator", B2, nil),
        }),
        Tree == phrase_list(
                    {eng("may"), plain_statement(np2s({NP}, function("subject")), vp2s({VP}, "predicator"))}),
    };
    // 我 明天 再 來 行嗎: "I come again tomorrow, OK".
    rules.rule("clause 行嗎") = {
        is_noun("行", _),
        is_adverb("嗎", _),
        searchkeystr1_0(Words, "行嗎", Before, Rest),
        phrase_end_0(Rest),
        once({
            adverbialh_0(Adv, "adverbial", "predicator", Before, B1),
            nps_0(NP, Head, "subject", B1, B2),
            adv_VP_0(VP, Head, _, "predicator", B2, nil),
        }),
        Tree == phrase_list({sentence(Adv, NP, vp2s({VP}, "predicator")), comma(","), eng("OK")}),
    };
    rules.rule("clause, 如何 VP?") = {
        is_question(),
        member1_2(K, {"如何", "怎樣", "怎麼"}),
        is_auxiliary(K, _),
        searchkeystr1_0(Words, ",", Before, After),
        After == cons(single(K), _),
        Before != nil,
        vp_0(VP2, "", _, "predicator", After, Rest),
        phrase_end_0(Rest),
        nps0_0(NP, Head, "subject", Before, B1),
        adv_VPS_0(VPs, _, Head, "predicator", B1, nil),
        Tree == phrase_list({sentence(adverbial(nil), NP, VPs), comma(","), VP2}),
    };
    rules.rule("是 嗎") = {
        begins(Words, {"是", "嗎"}, Rest),
        phrase_end_0(Rest),
        Tree == phrase_list({eng("is it so")}),
    };
    // 你 喜歡, 能 告訴 我 嗎?: the subject's head is put before the tag and the tag read again.
    rules.rule("clause, 能 ...?") = {
        is_question(),
        member1_2(K, {"能", "可以"}),
        is_auxiliary(K, _),
        searchkeystr1_0(Words, ",", Before, After),
        After == cons(single(K), _),
        Before != nil,
        nps0_0(NP, Head, "subject", Before, B1),
        adv_VPS_0(VPs, _, Head, "predicator", B1, nil),
        ph_sentence(Second, cons(single(Head), After), Rest),
        phrase_end_0(Rest),
        change_vps(VPs, VPs2),
        Tree == phrase_list({sentence(adverbial(nil), NP, VPs2), comma(","), Second}),
    };
}

void sentence_polite_requests(Rules<ph_sentence> rules) {
    auto [Tree, Words, Rest] = rules.arguments();
    TextVar K, P, W, X, Prefix, A, B, C, V;
    SenlistVar T, T1, Before, After, R1;
    SyntVar Inner, VP;

    // 我們 吃飯 吧: "let's have a meal"; 我們 走吧: "let's go". We, a verb and 吧 ask the hearer
    // to join in, and let's holds the we; 我們 是 學生 吧 supposes, and is left to the rules after,
    // and so does a modal, which says what we should or can do: 我們 應該 走 吧 "we should go", and
    // a verb of wanting: 我們 想 走 吧 "we want to go".
    for (const char* we : {"我們", "咱們"}) {
        rules.rule("we, a verb phrase and 吧") = {
            begins(Words, {we}, T),
            !is_question(),
            searchkey1_0(T, "吧", Before, Rest),
            phrase_end_0(Rest),
            !all({Before == cons(single(A), _), is_auxiliary(A, _)}),
            once({adv_VP_0(VP, "", V, "predicator", Before, nil)}),
            !member_0(V, {"是", "有", "在", "想", "希望"}),
            !(VP == phrase(vp_pd(_, _, _, _), _)),
            !all({is_verb(V, X), text_join("be ", _, X)}),
            Tree == phrase_list({eng("let's"), VP}),
        };
        rules.rule("we and a word that says let's") = {
            Words == plain_words({we, W}, Rest),
            phrase_end_0(Rest),
            is_noun(W, X),
            text_join("let's", _, X),
            Tree == phrase_list({noun(W)}),
        };
    }
    // 請 你 坐 好 嗎: the request is read again without its tag: "please sit down, OK".
    rules.rule("請 ... 行 / 好 嗎") = {
        begins(Words, {"請"}, T),
        member1_2(K, {"行", "好"}),
        searchkey1_0(T, K, Before, After),
        After == cons(single(P), Rest),
        member_0(P, {"嗎", "吧"}),
        phrase_end_0(Rest),
        ph_sentence(Inner, cons(single("請"), Before), R1),
        get_comma_0(R1, nil),
        Tree == phrase_list({Inner, comma(","), eng("OK")}),
    };
    rules.rule("請 ..., 行 嗎") = {
        begins(Words, {"請"}, T),
        searchkeystr1_0(T, ",", Before, After),
        After == plain_words({P, "嗎"}, Rest),
        member_0(P, {"行", "好"}),
        ph_sentence(Inner, cons(single("請"), Before), nil),
        Tree == phrase_list({Inner, comma(","), eng("OK")}),
    };
    // 現在, 請 你 出去 好 嗎: "now, would you please go out".
    rules.rule("adverb, 請 你 VP 好 嗎") = {
        Words == plain_words({W, ",", "請", X}, T),
        is_adverb(W, _),
        member_0(X, {"你", "你們", "您", "您們"}),
        member1_2(K, {"行", "好"}),
        searchkey1_0(T, K, Before, After),
        After == cons(single(P), Rest),
        member_0(P, {"嗎", "吧"}),
        phrase_end_0(Rest),
        adv_VP_0(VP, "", _, "predicator", Before, R1),
        get_comma_0(R1, nil),
        Tree == phrase_list({adverb(W), comma(","), eng("would you please"), VP}),
    };
    // 請 你 幫 我 好 嗎: "would you please help me". A request to the hearer takes no "let's".
    rules.rule("請 你 VP 好 嗎") = {
        Words == plain_words({"請", X}, T),
        member_0(X, {"你", "你們", "您", "您們"}),
        member1_2(K, {"行", "好"}),
        searchkey1_0(T, K, Before, After),
        After == cons(single(P), Rest),
        member_0(P, {"嗎", "吧"}),
        phrase_end_0(Rest),
        adv_VP_0(VP, "", _, "predicator", Before, R1),
        get_comma_0(R1, nil),
        Tree == phrase_list({eng("would you please"), VP}),
    };
    // 在 這裡 住 還 習慣 嗎: "are you used to living here?" (C is the noun after the place).
    rules.rule("在 這裡 noun 習慣 嗎") = {
        Words == plain_words({A, B, C}, T),
        once({
            member_0(A, {"來", "在", "到"}),
            member_0(B, {"這裡", "那裡"}),
            has_noun_letter(C, 'g'),
            is_verb("習慣", _),
            rid_of_huan(T, T1),
            T1 == plain_words({"習慣", P}, Rest),
        }),
        member_0(P, {"嗎", "吧"}),
        add_you_facts(),
        Tree == plain_question(you_subject(),
                               predicator_vps(vp1(advs(nil),
                                                  plain_verb_group("習慣"),
                                                  word_np(C, "object"),
                                                  adverbial({attached(adverb(B), "習慣")})))),
    };
    // 睡 得 好 嗎: "do you sleep well?".
    rules.rule("V 得 A 嗎") = {
        Words == plain_words({V, "得", A, "嗎"}, Rest),
        is_adverb(A, _),
        add_you_facts(),
        Tree ==
            plain_question(you_subject(),
                           predicator_vps(vp0(advs(nil), verbs({verb(V), adverb(A)}, V), adverbial(nil)))),
    };
    rules.rule("休息 好 嗎") = {
        Words == plain_words({V, "好", "嗎"}, Rest),
        member_0(V, {"休息"}),
        add_you_facts(),
        Tree ==
            plain_question(you_subject(),
                           predicator_vps(vp0(advs(nil), verbs({verb(V), adverb("好")}, V), adverbial(nil)))),
    };
    // 一起 去 好 嗎: "let's go together, OK".
    rules.rule("VP 好 嗎") = {
        member1_2(K, {"行", "好"}),
        searchkey1_0(Words, K, Before, After),
        After == cons(single(P), Rest),
        member_0(P, {"嗎", "吧"}),
        phrase_end_0(Rest),
        adv_VP_0(VP, "", _, "predicator", Before, R1),
        get_comma_0(R1, nil),
        whether_add_let(VP, Prefix),
        Tree == phrase_list({eng(Prefix), VP, comma(","), eng("OK")}),
    };
}

}  // namespace talmo::parser::bCEP0
