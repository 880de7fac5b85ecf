// The short form of the complement rules (申請 權利 和 專利權, an object and an adverb, the
// intransitive and passive readings), the complements after a 把 verb (把 門 關 起來, 把 書 放
// 到 桌子 上 "put the book on the table"), and the closing word of a likeness (像 ... 一樣).
#include "parser/complements/complements.h"

namespace talmo::parser::bCEP0 {

void define_short_complements() {
    Rules<get_VP_rest2_0> rules;
    auto [VP, Advs, Verbs, Verb, Subject, Role, Words, Rest] = rules.arguments();
    TextVar C, Head1, Head;
    SenlistVar Before, After, R1;
    SyntVar Adverbial, NP1, NP2, Obj;

    // 被 借 走 的 書: the subject of the adverbial clause is what is acted on.
    rules.rule("adverbial clause read as a passive") = {
        Role == "adv_predicator",
        once({
            !(Verbs == verbs(cons(auxiliary("不"), _), _)),
            !has_noun_letter(Subject, 'q'),
            vt(Verb),
            !has_letter("verb", Verb, 'C'),
            !member_0(Verb, {"喜歡", "等"}),
            passive_cond_0(Advs, Subject, Verbs, Verb),
            verb_object_constraint_0(Verb, Subject),
            passive_advz0(Adverbial, Verbs, Verb, Words, Rest),
            phrase_end_0(Rest),
        }),
        VP == phrase(passive(Advs, Verbs, Adverbial), function("predicator")),
    };
    // 申請 權利 和 專利權: one object list.
    rules.rule("申請 權利 and a second object") = {
        Verb == "申請",
        once({
            is_noun("權利", _),
            is_noun("專利權", _),
            member1_2(C, {"和", "與", "以及"}),
            is_conj(C, _),
            searchkeystr1_0(Words, C, Before, After),
            phrase_np_0(NP1, Head1, "object", Before, nil),
        }),
        Head1 == "權利",
        phrase_np_0(NP2, _, "object", After, Rest),
        VP == phrase(vp1(Advs, Verbs, np2s({NP1, conjunction(C), NP2}, function("object")), adverbial(nil)),
                     function(Role)),
    };
    rules.rule("transitive verb, object and adverb") = {
        once({
            vt(Verb),
            subject_constraint_0(Subject, Verb),
            phrase_nps_0(Obj, Head, "object", Words, R1),
            verb_object_constraint_0(Verb, Head),
        }),
        advz0("vp1", Verb, Adverbial, R1, Rest),
        VP == phrase(vp1(Advs, Verbs, Obj, Adverbial), function(Role)),
    };
    // A verb whose subject fits ends here, whatever follows.
    rules.rule("intransitive reading") = {
        subject_constraint_0(Subject, Verb),
        !member_0(Verb, {"認為", "有"}),
        !has_letter("verb", Verb, 'G'),
        commit,
        advz0("vp0", Verb, Adverbial, Words, Rest),
        VP == phrase(vp0(Advs, Verbs, Adverbial), function(Role)),
    };
    rules.rule("the subject cannot be the doer") = {
        !subject_constraint_0(Subject, Verb),
        Rest == Words,
        VP == phrase(passive(Advs, Verbs, adverbial(nil)), function(Role)),
    };
}

void define_disposal_complements() {
    Rules<ba_advz_0> rules;
    auto [Adverbial, Verb, Role, Words, Rest] = rules.arguments();
    TextVar W, P, A, A1, A2, D, J, K, Closer, Head;
    SenlistVar T, R0, R1, R2, Before;
    SyntVar NP, NPs, More;
    SyntListVar L;

    rules.rule("起來") = {
        Words == cons(single(W), Rest),
        member_0(W, {"起", "起來", "出來"}),
        commit,
        Adverbial == adverbial(nil),
    };
    // 放 在 了 桌上: the 了 after the preposition is taken out.
    rules.rule("preposition 了") = {
        Words == plain_words({P, "了"}, T),
        is_preposition(P, _),
        one_advz(Adverbial, Verb, Role, cons(single(P), T), Rest),
    };
    rules.rule("得 two adverbs") = {
        handle_word_0(W, Words, R1),
        member_0(W, {"的", "得"}),
        R1 == plain_words({A1, A2}, Rest),
        phrase_end_0(Rest),
        is_adverb(A1, _),
        has_letter("adverb", A2, 'a'),
        commit,
        Adverbial == adverbial({adv(adverb(A1), modify(Verb)), adv(adverb(A2), modify(Verb))}),
    };
    rules.rule("得 one adverb") = {
        Words == plain_words({W, A}, Rest),
        member_0(W, {"得", "的"}),
        has_letter("adverb", A, 'a'),
        phrase_end_0(Rest),
        commit,
        Adverbial == adverbial({adv(adverb(A), modify(Verb))}),
    };
    // 把 房間 打掃 得 很 乾淨: "very clean".
    rules.rule("得 degree adverb adjective") = {
        handle_word_0(W, Words, R1),
        member_0(W, {"的", "得"}),
        R1 == plain_words({D, J}, Rest),
        phrase_end_0(Rest),
        member_0(D, {"很", "非常", "十分", "愈發", "更加"}),
        is_adjective(J, _),
        commit,
        Adverbial == adverbial({phrase_list({adverb(D), adjective(J)})}),
    };
    rules.rule("得 adjective adverb") = {
        Words == cons(single(W), T),
        once({
            member_0(W, {"得", "的"}),
            adjective_0(J, T, R1),
            get_adverb_0(A, R1, Rest),
        }),
        phrase_end_0(Rest),
        commit,
        Adverbial == adverbial({phrase_list({adjective(J), adverb(A)})}),
    };
    // 走 進來: the particle's English ("in") goes in front of the word's other adverb meanings.
    rules.rule("directional complement") = {
        once({
            has_letter("verb", Verb, 'I'),
            handle_word_0(D, Words, Rest),
            phrase_end_0(Rest),
            member_0(D, {"進去", "進來", "出去", "出來", "上去", "上來", "下去", "下來"}),
        }),
        get_a_m(D, P),
        add_first_new(is_adverb(D, P)),
        Adverbial == adverbial({adv(adverb(D), modify(Verb))}),
    };
    rules.rule("出去") = {
        begins(Words, {"出去"}, Rest),
        phrase_end_0(Rest),
        Adverbial == adverbial(nil),
    };
    rules.rule("到 place 去") = {
        Role == "predicator",
        begins(Words, {"到"}, T),
        once({
            member1_2(K, {"去", "來"}),
            is_verb(K, _),
            searchkeystr1_0(T, K, Before, Rest),
            phrase_end_0(Rest),
            phrase_nps_0(NPs, _, "Preposition Object", Before, nil),
        }),
        Adverbial == adverbial({adv(prep_item("到", NPs), modify(Verb))}),
    };
    // 踢 進 了 球門: a 了 after the preposition goes.
    rules.rule("到 place closer") = {
        once({
            Words == cons(single(P), T),
            member_0(P, {"到", "上", "在", "入", "進"}),
            either(P == "在", has_letter("verb", Verb, 'I')),
            rid_of_liao_0(T, R0),
            phrase_np_0(NP, _, "Preposition Object", R0, R1),
            handle_prep_0("adv", P, Closer, R1, R2),
        }),
        once({
            one_advz(More, Verb, Role, R2, Rest),
            phrase_end_0(Rest),
        }),
        More == adverbial(L),
        Adverbial == adverbial(cons(adv(framed(P, preposition_object(NP), Closer), modify(Verb)), L)),
    };
    rules.rule("開出 place") = {
        Verb == "開出",
        once({
            simple_np_0(NP, Head, "Preposition Object", Words, Rest),
            has_noun_letter(Head, 'm'),
        }),
        Adverbial == adverbial({adv(prep_item("out of", preposition_object(NP)), modify("開出"))}),
    };
    rules.rule("轉 為 noun phrases") = {
        Verb == "轉",
        begins(Words, {"為"}, T),
        phrase_nps_0(NPs, _, "Preposition Object", T, Rest),
        commit,
        Adverbial == adverbial({adv(prep_item("為", NPs), modify("轉"))}),
    };
    // 把 這個 保留 給 自己: "keep this for oneself"; a verb that gives (送, 還) has its receiver
    // read with it.
    rules.rule("給 and the person it is for") = {
        Words == cons(single("給"), T),
        !has_letter("verb", Verb, 'L'),
        once({
            phrase_np_0(NP, Head, "Preposition Object", T, Rest),
            phrase_end_0(Rest),
        }),
        has_noun_letter(Head, 'u'),
        Adverbial == adverbial({adv(prep_item("給", preposition_object(NP)), modify(Verb))}),
    };
    // 把 時間 延長 到 明天: "extend time to tomorrow", no arriving.
    rules.rule("到 and a time") = {
        Words == cons(single("到"), T),
        once({
            phrase_np_0(NP, Head, "Preposition Object", T, Rest),
            phrase_end_0(Rest),
        }),
        has_noun_letter(Head, 'a'),
        Adverbial == adverbial({adv(prep_item("到", preposition_object(NP)), modify(Verb))}),
    };
    rules.rule("general adverbials") = {
        one_advz(Adverbial, Verb, Role, Words, R1),
        rid_of_liao_0(R1, Rest),
    };
}

void define_likeness_closer() {
    Rules<rid_of_yiYang_0> rules;
    auto [Words, Rest] = rules.arguments();

    rules.rule("一樣") = {begins(Words, {"一樣"}, Rest), commit};
    rules.rule("一般") = {begins(Words, {"一般"}, Rest), commit};
    rules.rule("none") = {Rest == Words};
}

}  // namespace talmo::parser::bCEP0
