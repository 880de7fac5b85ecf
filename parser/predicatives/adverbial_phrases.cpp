// One prepositional or clausal adverbial at the head of the words: 在 會議 上 "at the meeting",
// 和 他 一樣 "like him", 回 家 以後 "after coming home".
#include "parser/noun_phrases/support_tests.h"
#include "parser/predicatives/predicatives.h"

namespace talmo::parser::bCEP7 {
namespace {

// A verb phrase as the object of a preposition: 通過 學習 "through studying".
Term<Synt> verb_phrase_object(const Term<Synt>& verb_phrase) {
    return preposition_object(participle_np(verb_phrase, function("adverbial")));
}

void add_refusals(Rules<adv_phrase_0> rules) {
    auto [Mode, AdvP, Role, Words, Rest] = rules.arguments();
    TextVar W, V;
    SenlistVar T, After, R1;

    rules.rule("seven leading words") = {
        Words == cons(single(W), _),
        in_list(W, {"的", "之", "駐", "請", "以免", "以致", "以防"}),
        refuse(),
    };
    // 就 走 了: the verb alone after 就 is a verb phrase, not an adverbial.
    rules.rule("就 and a verb at the phrase end") = {
        Words == cons(single("就"), cons(single(V), After)),
        once({is_verb(V, _)}),
        rid_of_liao_0(After, R1),
        phrase_end_0(R1),
        refuse(),
    };
    rules.rule("和 and a date noun") = {
        Words == cons(single("和"), T),
        noun_0(W, T, _),
        is_date_noun_0(W),
        refuse(),
    };
    rules.rule("four leading words") = {
        Words == cons(single(W), T),
        in_list(W, {"如", "時", "上", "受"}),
        as_constraint(T),
        refuse(),
    };
}

void add_fixed_frames(Rules<adv_phrase_0> rules) {
    auto [Mode, AdvP, Role, Words, Rest] = rules.arguments();
    TextVar P, Post, Verb, Next, W, K, L, N, H, C, V;
    SyntVar NPs, VP, NP;
    SyntListVar Mods;
    SenlistVar T, R1, R2, R3, R5, Before, After, Middle;

    // 和 他 一樣 "like him"; the closing words are tried in this order.
    rules.rule("comparison") = {
        preposition_0(P, Words, R1),
        in_list(P, {"和", "同", "象", "像", "與"}),
        member1_2(Post, {"一樣", "同樣", "相比"}),
        once({is_preposition(Post, _)}),
        searchkeystr_0(R1, Post, Before, After),
        nps_0(NPs, _, "Preposition Object", Before, nil),
        preposition_0(_, After, Rest),
        AdvP == framed(P, NPs, Post),
        commit,
    };
    rules.rule("通過 with a verb phrase") = {
        Words == cons(single("通過"), T),
        vp_0(VP, "", Verb, "adv_predicator", T, Rest),
        !text_join("所", _, Verb),
        AdvP == prep_item("通過", verb_phrase_object(VP)),
    };
    // 關於 保護 環境 "about protecting the environment"; a one-byte word such as "," after the
    // preposition cannot open the verb phrase.
    rules.rule("topic preposition with a verb phrase") = {
        preposition0_0("adv", P, Words, R1),
        in_list(P, {"關於", "比", "為", "對於", "對"}),
        !auxiliary_0(_, R1, _),
        handle_word_0(Next, R1, _),
        first_bytes(2, Next, _, _),
        !text_join("所", _, Next),
        vp_0(VP, "", Verb, "adv_predicator", R1, Rest),
        !in_list(Verb, {"代表", "符合"}),
        !has_letter("verb", Verb, 'T'),
        !text_join("所", _, Verb),
        AdvP == prep_item(P, verb_phrase_object(VP)),
    };
    // 不用 問 就 知道 "know without asking".
    rules.rule("without") = {
        handle_word_0(W, Words, R1),
        in_list(W, {"不必", "不用", "不需", "不須", "不需要"}),
        vp_0(VP, "", _, "adv_predicator", R1, R2),
        member1_2(K, {"就", "便"}),
        searchkeystr_0(R2, K, _, _),
        rid_of_jiu(R2, Rest),
        AdvP == prep_item("without", verb_phrase_object(VP)),
    };
    rules.rule("由 ... 處") = {
        once({is_noun("處", _)}),
        Words == cons(single("由"), T),
        searchkeystr_0(T, "處", Before, After),
        nps_0(NPs, _, "Preposition Object", Before, nil),
        After == cons(single("處"), Rest),
        AdvP == prep_item("由", NPs),
    };
    // 從 桌子 上 "from the table": the localiser is read and dropped.
    rules.rule("從 or 由 with a localiser") = {
        preposition0_0("adv", P, Words, R1),
        in_list(P, {"從", "由"}),
        nps_0(NPs, _, "Preposition Object", R1, R2),
        preposition_0(L, R2, Rest),
        in_list(L, {"上", "下", "上面", "下面", "中", "中間"}),
        AdvP == prep_item(P, NPs),
    };
    rules.rule("topic words read as plain words") = {
        handle_word_0(P, Words, R1),
        in_list(P, {"對於", "通過", "對", "根據"}),
        nps0_0(NPs, _, "Preposition Object", R1, Rest),
        AdvP == prep_item(P, NPs),
    };
    // 在 老師 和 家長 的 幫助 下 "with the help of the teachers and parents".
    rules.rule("在 coordinated owner 的 noun 下") = {
        Words == cons(single("在"), T),
        once({is_preposition("下", _)}),
        once({is_void("的", _)}),
        searchkey1_0(T, "的", Before, After),
        searchkeystr1_0(After, "下", Middle, Rest),
        adjs_c_0(Mods, Middle, R3),
        noun_0(N, R3, nil),
        has_noun_letter(N, 'C'),
        np_0(NP, "Preposition Object", H, Before, R5),
        has_noun_letter(H, 'l'),
        R5 == cons(single(C), _),
        in_list(C, {"和", "與", ",", "^"}),
        nps0_c_0(H, NPs, NP, "Preposition Object", R5, nil),
        AdvP == framed("在",
                       preposition_object(phrase(
                           noun_phrase(adjs(cons(adj_phrase(preposition(""), NPs, preposition("的")), Mods),
                                            modify(N)),
                                       noun(N)),
                           function("Preposition Object"))),
                       "下"),
    };
    // 與 他 相 識 "got to know him": 相 is read and dropped, the verb stays.
    rules.rule("與 or 和 ... 相 before a verb") = {
        Words == cons(single(P), T),
        in_list(P, {"與", "和"}),
        searchkeystr_0(T, "相", Before, After),
        nps_0(NPs, _, "Preposition Object", Before, nil),
        After == cons(single("相"), Rest),
        verb_0(_, Rest, _),
        AdvP == prep_item(P, NPs),
    };
    // 為 人民 所 愛戴 "loved by the people".
    rules.rule("為 ... 所 verb: by") = {
        Words == cons(single("為"), T),
        nps_0(NPs, H, "Preposition Object", T, Rest),
        has_noun_letter(H, 'l'),
        verb_0(V, Rest, _),
        text_join("所", _, V),
        AdvP == prep_item("by", NPs),
        commit,
    };
    rules.rule("為 or 本著 with an object") = {
        Words == cons(single(P), T),
        in_list(P, {"為", "本著"}),
        nps0_0(NPs, _, "object", T, Rest),
        AdvP == prep_item(P, NPs),
    };
    rules.rule("比起 ... 來") = {
        Words == cons(single("比起"), T),
        once({is_verb("來", _)}),
        searchkeystr1_0(T, "來", Before, Rest),
        nps0_0(NPs, _, "Preposition Object", Before, nil),
        AdvP == prep_item("比起", NPs),
    };
}

void add_general_and_postpositional(Rules<adv_phrase_0> rules) {
    auto [Mode, AdvP, Role, Words, Rest] = rules.arguments();
    TextVar P, H, Post, A, C, Verb;
    SyntVar NPs, NP, VP;
    SyntListVar Mods;
    SenlistVar T, U, R1, R2, R3, R4, R5, Inner, After, Before;

    // 在 會議 上 "at the meeting". While the object of 在, 於, 當 or 經 is read, save_zai keeps
    // the bare postpositional reading below from taking the inner words.
    rules.rule("general preposition") = {
        preposition0_0("adv", P, Words, R1),
        !in_list(P, {"對於", "其中"}),
        ass_save_zai_0(P),
        because_constraint(P, R1),
        !in_list(P, {"的", "之", "中", "前", "後", "內", "帶有", "時", "上", "這樣"}),
        search_prep_0(P, R1, Inner, After),
        nps0_0(NPs, H, "Preposition Object", Inner, R3),
        !in_list(H, {"感謝", "其", "里"}),
        join_lists<Sen>(R3, After, R4),
        prep_conj_constraint(P, R4),
        prep_comma_constraint_0(P, R4),
        handle_prep_0("adv", P, Post, R4, R5),
        get_de1_0(R5, Rest),
        prep_obj_constraint_0(P, Post, H),
        guo_constraint_0(P, Post, H, Rest),
        prep_adj_constraint_0(P, Post, H, Rest),
        !in_list(Post, {"的", "之"}),
        remove_all(save_zai),
        AdvP == framed(P, NPs, Post),
    };
    // 快 到 中午 了 "near noon".
    rules.rule("快 到: near") = {
        Words == cons(single("快"), cons(single("到"), U)),
        np_0(NP, "Preposition Object", H, U, R1),
        has_noun_letter(H, 'a'),
        rid_of_liao_0(R1, Rest),
        AdvP == prep_item("near", preposition_object(NP)),
    };
    rules.rule("noun phrase with 里, 中 or 內") = {
        surname_cons(Words),
        member1_2(Post, {"里", "中", "內"}),
        once({is_preposition(Post, _)}),
        searchkeystr1_0(Words, Post, Before, Rest),
        nps0_0(NPs, H, "Preposition Object", Before, R2),
        prep_obj_constraint_0("", Post, H),
        R2 == nil,
        AdvP == framed("", NPs, Post),
    };
    // 決賽 前 "before the final"; only the first reading of the noun phrase is tried.
    rules.rule("noun phrase ending in 賽 with 前") = {
        once({
            is_preposition("前", _),
            searchkeystr1_0(Words, "前", Before, Rest),
            nps_0(NPs, H, "Preposition Object", Before, nil),
        }),
        text_join(_, "賽", H),
        AdvP == framed("", NPs, "前"),
    };
    rules.rule("noun phrase with a postposition") = {
        once({
            !save_zai(),
            nps_0(NPs, H, "Preposition Object", Words, R1),
        }),
        NPs == np2s(cons(phrase(noun_phrase(adjs(Mods, _), _), _), _), function("Preposition Object")),
        get_suf_prep(Post, Mods, H, R1, Rest),
        Post != "一樣",
        prep_obj_constraint_0("", Post, H),
        prep_adj_constraint_0("", Post, H, Rest),
        former_cons_0(Post, Rest),
        de_constraint(Post, Rest),
        AdvP == framed("", NPs, Post),
    };
    rules.rule("adjective with a postposition") = {
        adjective_0(A, Words, R1),
        !is_noun(A, _),
        preposition0_0("suf", Post, R1, Rest),
        AdvP == adv_p(preposition(""), adjective(A), preposition(Post)),
    };
    // 由於 天氣 不好 "because of the bad weather".
    rules.rule("cause or topic with a reversed noun phrase") = {
        preposition_0(P, Words, R1),
        in_list(P, {"由於", "因", "因為", "對", "是由於"}),
        rev_nps_0(NPs, "Preposition Object", _, R1, Rest),
        AdvP == prep_item(P, NPs),
    };
    rules.rule("adverbial clause opened by a conjunction") = {
        !in_list(Role, {"adv_predicator", "adj_predicator", "inf_predicator", "cls_predicator"}),
        get_adv_conj(C, Words, R1),
        vp_0(VP, "", _, "adv_predicator", R1, R2),
        get_adv_prep_0(Post, R2, R3),
        conj_prep_cons_0(C, Post),
        get_comma_0(R3, Rest),
        AdvP == adv_p(conjunction(C), VP, preposition(Post)),
    };
    // 回 家 以後 "after coming home"; the time words are tried in this order.
    rules.rule("clause closed by a time word") = {
        Mode == 0,
        member1_2(Post, {"以來", "之際", "之後", "之前", "以前", "時", "後", "以後", "前"}),
        once({is_preposition(Post, _)}),
        searchkeystr_0(Words, Post, Before, After),
        vp_0(VP, "", Verb, "adv_predicator", Before, nil),
        Verb != "保證",
        preposition_0(_, After, R3),
        get_comma_0(R3, Rest),
        AdvP == adv_p(conjunction(""), VP, preposition(Post)),
    };
}

}  // namespace

void define_prepositional_adverbials() {
    add_refusals(Rules<adv_phrase_0>{});
    add_fixed_frames(Rules<adv_phrase_0>{});
    add_general_and_postpositional(Rules<adv_phrase_0>{});
}

}  // namespace talmo::parser::bCEP7
