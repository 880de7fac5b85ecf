// The first complements that the main verb takes: 有 ... 付給 in a question, degree and manner
// complements after 得, 的 or 地, 錯 了, 還 不錯, ranges after verbs of change, and the 的 of a
// past event (吃 的 飯: "had meal").
#include "parser/post_verbal/post_verbal.h"

namespace talmo::parser::bCEP5 {
namespace {

// The degree adverbs that a manner complement may open with.
Term<Strlist> degree_adverbs() {
    return {"非常", "十分", "很", "頗", "頗為", "相當", "更", "都", "不", "這麼", "太"};
}

// The verb with the complement particle 得 and nothing else.
Term<Synt> verb_with_de(const Term<Text>& verb_word) { return verbs({verb(verb_word), adverb("得")}, _); }

// Compounds of a verb and the noun after 的, with the English of the past event.
Term<Strllist> past_event_compounds() {
    return {{"吃飯", "had meal"}, {"起床", "got up"}, {"睡覺", "slept"}, {"上床", "went to bed"}};
}

void add_first_complements(Rules<adv_vp1> rules) {
    auto [Advs, Verbs, Verb, VP, Subject, Role, Words, Rest] = rules.arguments();
    TextVar W, W1, W2, W3, V2, A, A1, A2, Adj, T, R, Sep, AfterSep, Number, Compound, English;
    SenlistVar Before, After, R1, R2, R3, R4, Left;
    SyntVar NP, VP2;
    SyntListVar Items;

    // 你 有 錢 付給 他 嗎: "do you have money to pay him?"
    rules.rule("有 ... 付給 in a question") = {
        Verb == "有",
        Role == "predicator",
        is_question(),
        is_verb("付給", _),
        searchkeystr_0(Words, "付給", Before, After),
        nps_0(NP, _, "object", Before, Left),
        Left == nil,
        adv_VP_0(VP2, "", _, "predicator", After, Rest),
        VP == phrase(vp1(Advs,
                         Verbs,
                         NP,
                         adverbial({adv(infinitive(conjunction(""), vp2s({VP2}, "adv_predicator")),
                                        modify("有"))})),
                     function("predicator")),
        sentence_c_end_0(VP, Rest),
    };
    // 跑 的 太 快 了: "runs too fast".
    rules.rule("的 太 and an adverb") = {
        Role == "predicator",
        Words == list({single(W1), single("太"), single(W3)}, R1),
        member_0(W1, {"的", "地"}),
        adv_or_adj(W3),
        rid_of_liao_0(R1, Rest),
        phrase_end_0(Rest),
        VP == phrase(vp0(Advs, Verbs, adverbial({item_of(adverb("太"), Verb), item_of(adverb(W3), Verb)})),
                     function("predicator")),
    };
    rules.rule("的, a degree adverb and an adverb") = {
        Role == "predicator",
        Words == list({single(W1), single(W2), single(W3)}, Rest),
        member_0(W1, {"的", "地"}),
        phrase_end_0(Rest),
        in_list(W2, degree_adverbs()),
        adv_or_adj(W3),
        VP == phrase(vp0(Advs, Verbs, adverbial({item_of(adverb(W2), Verb), item_of(adverb(W3), Verb)})),
                     function("predicator")),
    };
    // 跑 得 很 快: "runs very fast".
    rules.rule("得, a degree adverb and an adverb") = {
        Role == "predicator",
        Words == list({single(W1), single(W2)}, Rest),
        Verbs == verb_with_de(Verb),
        in_list(W1, degree_adverbs()),
        is_adverb(W2, _),
        VP == phrase(vp0(Advs, Verbs, adverbial({item_of(adverb(W1), Verb), item_of(adverb(W2), Verb)})),
                     function("predicator")),
    };
    // 做 錯 了: "did it wrong".
    rules.rule("錯 了") = {
        Role == "predicator",
        begins(Words, {"錯", "了"}, Rest),
        phrase_end_0(Rest),
        VP == phrase(vp0(Advs, Verbs, adverbial({item_of(adverb("wrong"), Verb)})), function("predicator")),
    };
    // 說 得 還 不錯: "speaks pretty good".
    rules.rule("得 還 不錯") = {
        Role == "predicator",
        once({
            Verbs == verb_with_de(Verb),
            rid_of_huan(Words, R1),
            rid_of_suan_0(R1, R2),
            R2 == cons(single(W), Rest),
            member_0(W, {"可以", "行", "不錯"}),
            phrase_end_0(Rest),
        }),
        VP == phrase(vp0(Advs, Verbs, adverbial({item_of(adverb("pretty good"), Verb)})),
                     function("predicator")),
    };
    rules.rule("的 還 不錯") = {
        Role == "predicator",
        Words == cons(single(W1), After),
        once({
            member_0(W1, {"的", "地"}),
            rid_of_huan(After, R1),
            rid_of_suan_0(R1, R2),
            R2 == cons(single(W), Rest),
            member_0(W, {"可以", "行", "不錯"}),
            phrase_end_0(Rest),
        }),
        VP == phrase(vp0(Advs, Verbs, adverbial({item_of(adverb("pretty good"), Verb)})),
                     function("predicator")),
    };
    // 說 的 並 不 很 好: the 並 goes.
    rules.rule("的 並 不 and an adverb") = {
        Role == "predicator",
        Words == list({single(W1), single("並"), single("不")}, R3),
        member_0(W1, {"的", "地"}),
        get_adverb_0(A1, R3, R4),
        adverb_0(A2, R4, Rest),
        phrase_end_0(Rest),
        VP == phrase(vp0(Advs,
                         Verbs,
                         adverbial({item_of(adverb("不"), Verb),
                                    item_of(adverb(A1), Verb),
                                    item_of(adverb(A2), Verb)})),
                     function("predicator")),
    };
    rules.rule("得 並 不 and an adverb") = {
        Role == "predicator",
        begins(Words, {"並", "不"}, R3),
        Verbs == verb_with_de(Verb),
        get_adverb_0(A1, R3, R4),
        adverb_0(A2, R4, Rest),
        phrase_end_0(Rest),
        VP == phrase(vp0(Advs,
                         Verbs,
                         adverbial({item_of(adverb("不"), Verb),
                                    item_of(adverb(A1), Verb),
                                    item_of(adverb(A2), Verb)})),
                     function("predicator")),
    };
    // 寫 得 不 太 清楚: "writes not too clearly".
    rules.rule("得 不 and an adjective") = {
        Role == "predicator",
        Words == cons(single(W1), After),
        member_0(W1, {"得", "的", "地"}),
        rid_of_huan(After, R1),
        rid_of_suan_0(R1, R2),
        begins(R2, {"不"}, R3),
        get_adverb_0(A, R3, R4),
        adjective_0(Adj, R4, Rest),
        phrase_end_0(Rest),
        VP == phrase(vp0(Advs, Verbs, adverbial({phrase_list({adverb("不"), adverb(A), adjective(Adj)})})),
                     function("predicator")),
    };
    rules.rule("得 不 and an adverb") = {
        Role == "predicator",
        Words == cons(single(W1), After),
        member_0(W1, {"得", "的", "地"}),
        rid_of_huan(After, R1),
        rid_of_suan_0(R1, R2),
        begins(R2, {"不"}, R3),
        get_adverb_0(A, R3, R4),
        adverb_0(A2, R4, Rest),
        phrase_end_0(Rest),
        VP == phrase(vp0(Advs, Verbs, adverbial({phrase_list({adverb("不"), adverb(A), adverb(A2)})})),
                     function("predicator")),
    };
    rules.rule("的 還 and an adverb") = {
        Role == "predicator",
        Words == list({single(W1), single("還")}, After),
        member_0(W1, {"的", "地"}),
        rid_of_suan_0(After, R1),
        get_adverb_0(A1, R1, R2),
        adverb_0(A2, R2, Rest),
        phrase_end_0(Rest),
        VP == phrase(vp0(Advs, Verbs, adverbial({item_of(adverb(A1), Verb), item_of(adverb(A2), Verb)})),
                     function("predicator")),
    };
    rules.rule("得 還 and an adverb") = {
        Role == "predicator",
        begins(Words, {"還"}, After),
        Verbs == verb_with_de(Verb),
        rid_of_suan_0(After, R1),
        get_adverb_0(A1, R1, R2),
        adverb_0(A2, R2, Rest),
        phrase_end_0(Rest),
        VP == phrase(vp0(Advs, Verbs, adverbial({item_of(adverb(A1), Verb), item_of(adverb(A2), Verb)})),
                     function("predicator")),
    };
    // 增加 2至3成: "increase by 2 to 3 tenths"; the range becomes the first adverb.
    rules.rule("a range after a verb of change") = {
        Role == "predicator",
        Words == cons(single(W1), Rest),
        member_0(Verb, {"偏少", "少", "減少", "增加", "多出", "增高", "升高", "降低"}),
        phrase_end_0(Rest),
        first_token(W1, T, R),
        text_int(T, _),
        member1_2(Sep, {"至", "到"}),
        text_join(Sep, AfterSep, R),
        text_join(Number, "成", AfterSep),
        text_int(Number, _),
        Advs == advs(Items),
        VP == phrase(vp0(advs(cons(adverb(W1), Items)), Verbs, adverbial(nil)), function("predicator")),
    };
    // 他 昨天 吃 的 飯: "he had meal yesterday".
    rules.rule("的 of a past event") = {
        Role == "predicator",
        Words == list({single("的"), single(W2)}, Rest),
        Advs != advs(nil),
        is_noun(W2, _),
        phrase_end_0(Rest),
        has_noun_letter(Subject, 'u'),
        Verbs == verbs({verb(Verb), adverb("")}, _),
        text_join(Verb, W2, Compound),
        member_list(Compound, English, past_event_compounds()),
        add_last_new(is_verb(Compound, English)),
        VP == phrase(vp0(Advs, verbs({verb(English)}, English), adverbial(nil)), function("predicator")),
    };
}

}  // namespace

void add_degree_complements(Rules<adv_vp1> rules) { add_first_complements(rules); }

}  // namespace talmo::parser::bCEP5
