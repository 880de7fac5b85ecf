// Short complements with fixed English after a verb phrase, closing words that add nothing,
// more clause stops, and place phrases and ranges: 到 這裡, 離 ... "away from", 成 + adjective,
// 在 ... 身上, A 到 B.
#include "parser/post_verbal/post_verbal.h"

namespace talmo::parser::bCEP5 {
namespace {

// Two kinds of rule here give an empty Adverbial. A stop sets Rest == Words, so the words it saw
// are still there for the next reader; a closer sets Rest == R, so its words are gone. The closers
// test phrase_end_0(R) first, because the same words in mid-phrase may carry meaning.
void add_fixed_english(Rules<vp1_adverbialz_0> rules) {
    // The names bind by position, so they have to stand in the order in which arguments() gives
    // them.
    auto [Adverbial, Role, Verbs, Verb, Words, Rest] = rules.arguments();
    // J changes its use: for 好 吧 it is the two words joined into 好吧 and entered as one adverb,
    // while in the tag question it is a single word of the sentence.
    TextVar W1, W2, J;
    SenlistVar R, After;

    // 機器 運轉 良好: "the machine runs well".
    rules.rule("運轉 良好") = {
        Words == cons(single("良好"), R),
        phrase_end_0(R),
        Verb == "運轉",
        add_first_new(is_adverb("良好", "well")),
        Adverbial == adverbial({item_of(adverb("良好"), Verb)}),
        Rest == R,
    };
    // The third argument is ignored because nothing is taken: 無緣 is still the first word of Rest.
    rules.rule("無緣") = {
        begins(Words, {"無緣"}, _),
        commit,
        Adverbial == adverbial(nil),
        Rest == Words,
    };
    rules.rule("comma and 一些") = {
        begins(Words, {",", "一些"}, _),
        commit,
        Adverbial == adverbial(nil),
        Rest == Words,
    };
    // 一直 走 就 到 了: "go straight on, then there will be".
    rules.rule("就 是 or 就 到 after a verb of passing") = {
        Words == list({single("就"), single(W2)}, After),
        member_0(Verb, {"走", "開", "過", "經過"}),
        member_0(W2, {"是", "到"}),
        rid_of_liao_0(After, Rest),
        phrase_end_0(Rest),
        Adverbial == adverbial({phrase_list({eng("then there will be")})}),
    };
    // No verb is asked for, unlike in the rule above, which also starts with 就 是 but wants 走, 開, 過
    // or 經過.
    rules.rule("closing 就 是 了") = {
        begins(Words, {"就", "是", "了"}, R),
        phrase_end_0(R),
        Adverbial == adverbial(nil),
        Rest == R,
    };
    // Words that begin with 就 do not match here, so 就 是 了 is closed by the rule above and not cut
    // down to a lone 就.
    rules.rule("closing 是 了") = {
        begins(Words, {"是", "了"}, R),
        phrase_end_0(R),
        Adverbial == adverbial(nil),
        Rest == R,
    };
    // W2 must have a noun reading and no verb reading; a word with both is not stopped here.
    // begins has to come first, because it gives W2 the value that the negated test needs.
    rules.rule("以 and a noun") = {
        begins(Words, {"以", W2}, _),
        is_noun(W2, _),
        !is_verb(W2, _),
        commit,
        Adverbial == adverbial(nil),
        Rest == Words,
    };
    // 到 straight after the verb does not match, as the comma is required; there 到 can still open a
    // complement such as 到 這裡.
    rules.rule("comma and 到") = {
        begins(Words, {",", "到"}, _),
        commit,
        Adverbial == adverbial(nil),
        Rest == Words,
    };
    rules.rule("comma and 所以") = {
        begins(Words, {",", "所以"}, _),
        commit,
        Adverbial == adverbial(nil),
        Rest == Words,
    };
    // W1 is compared as a whole word, which is why 有益於 and 有益 are both listed: the short form
    // would not match the long one.
    rules.rule("有益於, 有助於 or 並") = {
        Words == cons(single(W1), _),
        member_0(W1, {"有益於", "有益", "有助於", "有助", "並"}),
        commit,
        Adverbial == adverbial(nil),
        Rest == Words,
    };
    // For 中 來 at a phrase end, Rest begins after 來 and no item is made for 中.
    rules.rule("中 來") = {
        Words == list({single(W1), single("來")}, R),
        member_0(W1, {"中", "里", "中間"}),
        phrase_end_0(R),
        Adverbial == adverbial(nil),
        Rest == R,
    };
    // A place word alone is not dropped: 中 without 來 or 去 after it fails both here and in the rule
    // above.
    rules.rule("中 去") = {
        Words == list({single(W1), single("去")}, R),
        member_0(W1, {"中", "里", "中間"}),
        phrase_end_0(R),
        Adverbial == adverbial(nil),
        Rest == R,
    };
    // 我 同意 , 好 吧: "I agree, OK".
    rules.rule("comma, 好 吧") = {
        begins(Words, {",", "好", "吧"}, R),
        phrase_end_0(R),
        format_text(J, "%s%s", {"好", "吧"}),
        add_last_new(is_adverb(J, "OK")),
        add_last_new(adv_property0(J, "abK")),
        Adverbial == adverbial({comma(","), adv(adverb(J), modify("Verb"))}),
        Rest == R,
    };
    // 走 到 這裡: "walk here".
    rules.rule("到 這裡") = {
        Words == list({single(W1), single(W2)}, R),
        has_letter("verb", Verb, 'I'),
        member_0(W1, {"到", "至"}),
        member_0(W2, {"這裡", "那裡"}),
        Adverbial == adverbial({item_of(adverb(W2), Verb)}),
        Rest == R,
    };
    // 去 or 來 must follow, and it is dropped: for 回家 去 the one item is the adverb 回家. No phrase end
    // is asked for, so R may hold more words, which are handed back unread.
    rules.rule("回家 去") = {
        Words == list({single("回家"), single(W2)}, R),
        member_0(W2, {"去", "來"}),
        Adverbial == adverbial({item_of(adverb("回家"), Verb)}),
        Rest == R,
    };
    // 這 很 好 , 是 吧: "this is good, isn't it".
    rules.rule("tag question") = {
        Role == "predicator",
        Words == list({single(","), single(W2), single(J)}, R),
        member_0(W2, {"是", "對"}),
        member_0(J, {"吧", "嗎"}),
        phrase_end_0(R),
        Adverbial == adverbial({phrase_list({comma(","), eng("isn't it")})}),
        Rest == R,
    };
    // The comma leaves Rest and goes into the answer, so it is not lost. J needs an adverb
    // reading, or the rule fails.
    rules.rule("comma, 非常 and an adverb at the end") = {
        Role == "predicator",
        Words == list({single(","), single(W2), single(J)}, R),
        member_0(W2, {"非常", "十分"}),
        is_adverb(J, _),
        phrase_end_0(R),
        Adverbial == adverbial({phrase_list({comma(","), adverb(W2), adverb(J)})}),
        Rest == R,
    };
}

// The rules for 離, 如, 成 and 身上 read one phrase, call adverbialz_0 on the words that are left and
// put their own item in front of its list L, so the items keep the order of the sentence. If that
// call fails, the whole rule fails, even though its own phrase was read.
void add_place_phrases(Rules<vp1_adverbialz_0> rules) {
    auto [Adverbial, Role, Verbs, Verb, Words, Rest] = rules.arguments();
    TextVar W1, W2, W3, Adj;
    SenlistVar After, R0, R1, R2, R3, Before;
    SyntVar NP, NPs;
    SyntListVar L;

    // 他 跑 離 家: "he ran away from home".
    rules.rule("離 away from") = {
        Role == "predicator",
        begins(Words, {"離"}, After),
        has_letter("verb", Verb, 'I'),
        np_0(NP, "Preposition Object", _, After, R1),
        adverbialz_0(adverbial(L), "predicator", Verb, R1, Rest),
        Adverbial == adverbial(cons(item_of(prep_item("away from", preposition_object(NP)), Verb), L)),
    };
    // Rest is set by bang_tail alone; whatever that passes over gets no item in Adverbial.
    rules.rule("幫 ... 忙") = {
        Role == "predicator",
        Verb == "幫",
        bang_tail(Words, Rest),
        Adverbial == adverbial(nil),
    };
    rules.rule("comma and 這") = {
        begins(Words, {",", "這"}, _),
        commit,
        Adverbial == adverbial(nil),
        Rest == Words,
    };
    // 他 去 過 很多 地方 , 如 北京 和 上海: "..., such as Beijing and Shanghai".
    rules.rule("comma, 如 and noun phrases") = {
        Role == "predicator",
        get_comma_0(Words, R0),
        begins(R0, {"如"}, After),
        nps0_0(NPs, _, "Preposition Object", After, R1),
        adverbialz_0(adverbial(L), "predicator", Verb, R1, Rest),
        Adverbial == adverbial(cons(item_of(prep_item("如", NPs), Verb), L)),
    };
    // 染 成 紅 的: "dyed red".
    rules.rule("成 and an adjective") = {
        Role == "predicator",
        handle_word_0("成", Words, R1),
        adjective_0(Adj, R1, R2),
        check_adj_de1(Adj, R2, R3),
        phrase_end_0(R3),
        adverbialz_0(adverbial(L), "predicator", Verb, R3, Rest),
        Adverbial ==
            adverbial(cons(item_of(prep_item("成",
                                             preposition_object(
                                                 phrase(noun_phrase(adjs({adj_ph(advs1(nil), adjective(Adj))},
                                                                         modify("Preposition Object")),
                                                                    noun("")),
                                                        function("Preposition Object")))),
                                   Verb),
                           L)),
    };
    // 落 在 他 身上: "fell on him".
    rules.rule("到, 至 or 在 ... 身上") = {
        Words == cons(single(W1), After),
        once({
            has_letter("verb", Verb, 'I'),
            is_noun("身上", _),
            member_0(W1, {"到", "至", "在"}),
            rid_of_liao_0(After, R1),
            searchkeystr1_0(R1, "身上", Before, R3),
            nps0_0(NPs, _, "Preposition Object", Before, R2),
            R2 == nil,
        }),
        adverbialz_0(adverbial(L), Role, Verb, R3, Rest),
        Adverbial == adverbial(cons(item_of(prep_item(W1, NPs), Verb), L)),
    };
    // 從 星期一 到 星期五: "from Monday to Friday".
    rules.rule("range between two nouns") = {
        Role == "predicator",
        Words == list({single(W1), single(W2), single(W3)}, R1),
        member_0(W2, {"到", "至"}),
        has_noun_letter(W1, 'h'),
        phrase_end_0(R1),
        has_noun_letter(W3, 'h'),
        Adverbial ==
            adverbial(
                {item_of(prep_item("from", preposition_object(bare_noun_phrase(W1, "Preposition Object"))),
                         Verb),
                 item_of(prep_item("to", preposition_object(bare_noun_phrase(W3, "Preposition Object"))),
                         Verb)}),
        Rest == R1,
    };
}

}  // namespace

// Both groups go into the same rules, the fixed words first, so the stops of the first group stand
// ahead of the phrases for 離, 成 and 身上.
void add_set_complements(Rules<vp1_adverbialz_0> rules) {
    add_fixed_english(rules);
    add_place_phrases(rules);
}

}  // namespace talmo::parser::bCEP5
