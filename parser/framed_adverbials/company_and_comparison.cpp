// Prepositions with their objects: 對於 ... 來說 "as for", 在 a place 與 a partner 會談, 和 ...
// 相比 "comparing with", 給 a person read as 被 "by", 經過 ... 後, the general preposition with
// an object, 根據 ... 如何, 和 ... 一起, 像 ... 一樣 "as", 用 ... 為 ... "with ... as", and 與
// ... 相 + verb.
#include "parser/framed_adverbials/framed_adverbials.h"

namespace talmo::parser::bCEP6 {
namespace {

constexpr const char* meeting_words[] = {"會見", "會晤", "交談", "會談"};
constexpr const char* having_verbs[] = {"有", "存在", "具有", "保持"};
constexpr const char* difference_nouns[] = {"差距", "距離", "區別", "不同", "差別", "差異"};

Step each_meeting_word(const Term<Text>& word) {
    return member1_2(word, {meeting_words[0], meeting_words[1], meeting_words[2], meeting_words[3]});
}
Step is_meeting_word(const Term<Text>& word) {
    return member_0(word, {meeting_words[0], meeting_words[1], meeting_words[2], meeting_words[3]});
}
Step each_difference_noun(const Term<Text>& word) {
    return member1_2(word,
                     {difference_nouns[0],
                      difference_nouns[1],
                      difference_nouns[2],
                      difference_nouns[3],
                      difference_nouns[4],
                      difference_nouns[5]});
}
Step is_time_preposition(const Term<Text>& word) { return member_0(word, {"前", "之前", "後", "之後"}); }

}  // namespace

void framed_regard_place_and_comparison(Rules<get_adv_phs1> rules) {
    auto [Advs, Words, Rest] = rules.arguments();
    TextVar P, K, MV, MN, C, H, G, V, OH, W1, W2, N;
    SenlistVar T, T1, T2, Before, After, R, R1, R2, R3, R4, L;
    SyntVar NPs, NP;

    // 對 我 來說: "for me"; the closing word is dropped.
    rules.rule("對於 ... 來說") = {
        preposition_0(P, Words, T),
        member_0(P, {"對於", "對"}),
        member1_2(K, {"來說", "來講", "說來"}),
        is_preposition(K, _),
        searchkeystr1_0(T, K, Before, Rest),
        nps0_0(NPs, _, "Preposition Object", Before, nil),
        Advs == advs({prep_phrase(P, NPs, "")}),
    };
    // 在 北京 與 總統 會談: the partner comes first, then the place.
    rules.rule("在 place 與 partner, verb of meeting") = {
        begins(Words, {"在"}, T1),
        once({
            each_meeting_word(MV),
            is_verb(MV, _),
            member1_2(C, {"與", "和"}),
            is_preposition(C, _),
            searchkeystr1_0(T1, C, Before, After),
            nps0_0(NPs, H, "Preposition Object", After, Rest),
            has_noun_letter(H, 'l'),
            get_adverbs0_0(_, Rest, R2),
            verb_0(V, R2, _),
            is_meeting_word(V),
            np_0(NP, "Preposition Object", G, Before, nil),
        }),
        has_noun_letter(G, 'm'),
        Advs == advs({prep_phrase(C, NPs, ""), prep_phrase("在", pobj(NP), "")}),
    };
    rules.rule("在 place 與 partner 進行 meeting") = {
        begins(Words, {"在"}, T1),
        once({
            is_verb("進行", _),
            each_meeting_word(MN),
            is_noun(MN, _),
            member1_2(C, {"與", "和"}),
            is_preposition(C, _),
            searchkeystr1_0(T1, C, Before, After),
            nps0_0(NPs, H, "Preposition Object", After, Rest),
            has_noun_letter(H, 'l'),
            get_adverbs0_0(_, Rest, R2),
            begins(R2, {"進行"}, R3),
            rid_of_liao_0(R3, R4),
            np_0(_, "object", OH, R4, _),
            is_meeting_word(OH),
            np_0(NP, "Preposition Object", G, Before, nil),
        }),
        has_noun_letter(G, 'm'),
        Advs == advs({prep_phrase(C, NPs, ""), prep_phrase("在", pobj(NP), "")}),
    };
    // 和 十 年 前 比: "comparing with ten years ago".
    rules.rule("和 time 前") = {
        Words == cons(single(W1), T1),
        member_0(W1, {"和", "與", "同"}),
        np_0(NP, "Preposition Object", H, T1, R),
        has_noun_letter(H, 'a'),
        preposition_0(P, R, Rest),
        is_time_preposition(P),
        verb_0(_, Rest, _),
        Advs == advs({conjunction("comparing with"), prep_phrase("在", pobj(NP), P)}),
    };
    // 和 先進 國家 還 有 差距: 還 is dropped from what is handed back.
    rules.rule("和 ... 還 有 差距") = {
        Words == cons(single(W1), T1),
        member_0(W1, {"和", "與", "同"}),
        searchkey1_0(T1, "還", Before, After),
        verb_0(V, After, _),
        member_0(V, {having_verbs[0], having_verbs[1], having_verbs[2], having_verbs[3]}),
        each_difference_noun(N),
        is_noun(N, _),
        searchkeystr_0(After, N, _, _),
        nps0_0(NPs, _, "Preposition Object", Before, L),
        append_words(L, After, Rest),
        Advs == advs({prep_phrase("comparing with", NPs, "")}),
    };
    rules.rule("和 ... 有 差距") = {
        Words == cons(single(W1), T1),
        member_0(W1, {"和", "與", "同"}),
        member1_2(V, {having_verbs[0], having_verbs[1], having_verbs[2], having_verbs[3]}),
        is_verb(V, _),
        searchkey_0(T1, V, Before, After),
        each_difference_noun(N),
        is_noun(N, _),
        searchkeystr_0(After, N, _, _),
        nps0_0(NPs, _, "Preposition Object", Before, L),
        append_words(L, After, Rest),
        Advs == advs({prep_phrase("comparing with", NPs, "")}),
    };
    rules.rule("adverb 和 time 前") = {
        Words == plain_words({W1, W2}, T2),
        is_adverb(W1, _),
        member_0(W2, {"和", "與", "同"}),
        np_0(NP, "Preposition Object", H, T2, R),
        has_noun_letter(H, 'a'),
        preposition_0(P, R, Rest),
        is_time_preposition(P),
        verb_0(_, Rest, _),
        Advs == advs({adverb(W1), conjunction("comparing with"), prep_phrase("在", pobj(NP), P)}),
    };
    // 錢 給 小偷 偷 了: "the money was stolen by the thief". The English of 被 is recorded once: the
    // noun phrase may still be reading a 被 of its own. The phrase stands for a 被 that the sentence
    // lacks, so its reading as an auxiliary is recorded too: a verb group that gains the 被 of its
    // agent comes out "is stolen", not with 被 in the English.
    rules.rule("給 person, transitive verb 了") = {
        begins(Words, {"給"}, T1),
        np_0(NP, "Preposition Object", H, T1, Rest),
        has_noun_letter(H, 'u'),
        Rest == plain_words({V, "了"}, R1),
        vt(V),
        get_adverb_0(_, R1, R2),
        phrase_end_0(R2),
        record_once(is_preposition("被", "by")),
        record_once(is_auxiliary("被", "be")),
        Advs == advs({prep_phrase("被", pobj(NP), "")}),
    };
    rules.rule("經過 ... 後") = {
        begins(Words, {"經過"}, T1),
        once({
            member1_2(K, {"後", "之後", "以後"}),
            is_preposition(K, _),
            searchkeystr1_0(T1, K, Before, Rest),
            nps0_0(NPs, _, "Preposition Object", Before, nil),
        }),
        Advs == advs({prep_phrase("經過", NPs, K)}),
    };
    // The general preposition: 按 計劃 進行; the object is asked for in the role "object".
    rules.rule("preposition and object") = {
        preposition_0(P, Words, T),
        member_0(P,
                 {"對",
                  "給",
                  "通過",
                  "按",
                  "隨",
                  "與",
                  "本著",
                  "針對",
                  "由",
                  "以",
                  "對於",
                  "比",
                  "要比",
                  "較",
                  "就",
                  "經過",
                  "作為"}),
        nps0_0(NPs, H, "object", T, R),
        prep_obj_constraint_0(P, "", H),
        guo_constraint_0(P, "", H, R),
        get_comma_0(R, Rest),
        Advs == advs({prep_phrase(P, NPs, "")}),
    };
}

void framed_company_and_means(Rules<get_adv_phs1> rules) {
    auto [Advs, Words, Rest] = rules.arguments();
    TextVar W1, W2, C, H, K, V, X;
    SenlistVar T1, T2, Before, After, R, R1, R2, W;
    SyntVar NPs, NPs1, NPs2, S, VP;
    SyntListVar A;

    rules.rule("同 noun phrases, adverbs and a verb") = {
        Words == cons(single(W1), T1),
        member_0(W1, {"同", "與", "和"}),
        nps0_0(NPs, _, "Preposition Object", T1, Rest),
        get_adverbs0_0(_, Rest, R2),
        verb_0(_, R2, _),
        Advs == advs({prep_phrase(W1, NPs, "")}),
    };
    // 根據 學生 如何 學習: the clause word is taken out and the clause read as a whole.
    rules.rule("根據 subject 如何 VP") = {
        Words == cons(single(W1), T1),
        member_0(W1, {"根據", "依照", "按照", "遵照"}),
        member1_2(C, {"如何", "怎樣", "能否", "是否"}),
        is_conj(C, _),
        nps_0(S, H, "subject", T1, R),
        searchkeystr1_0(R, C, Before, After),
        append_words(Before, After, W),
        vp_0(VP, H, _, "predicator", W, Rest),
        Advs == advs({prep_phrase(W1, pobj_clause(C, S, VP), "")}),
    };
    rules.rule("和 ... 一起") = {
        is_preposition("一起", _),
        Words == cons(single(W1), T1),
        member_0(W1, {"和", "與", "同"}),
        searchkey1_0(T1, "一起", Before, Rest),
        nps0_0(NPs, _, "Preposition Object", Before, nil),
        Advs == advs({prep_phrase(W1, NPs, "一起")}),
    };
    // 像 他 一樣: "as him".
    rules.rule("像 ... 一樣") = {
        Words == cons(single(W1), T1),
        member_0(W1, {"和", "與", "同", "像"}),
        member1_2(K, {"一樣", "同樣"}),
        is_adjective(K, _),
        searchkeystr1_0(T1, K, Before, Rest),
        nps_0(NPs, _, "Preposition Object", Before, nil),
        Advs == advs({prep_phrase("as", NPs, "")}),
    };
    // 用 木頭 為 材料 做: "with wood as the material".
    rules.rule("用 ... 為 ...") = {
        member1_2(V, {"為", "作為"}),
        is_verb(V, _),
        once({
            Words == cons(single(W1), T1),
            member_0(W1, {"用", "以"}),
            nps_0(NPs1, _, "Preposition Object", T1, R),
            R == cons(single(X), R1),
            member_0(X, {"為", "作為"}),
            nps_0(NPs2, _, "Preposition Object", R1, Rest),
        }),
        Rest != nil,
        Advs == advs({prep_phrase("with", NPs1, ""), prep_phrase("as", NPs2, "")}),
    };
    rules.rule("通過 VP") = {
        Words == cons(single(W1), T1),
        member_0(W1, {"通過", "對", "經過"}),
        vp_0(VP, "", _, "adv_predicator", T1, R),
        get_comma_0(R, Rest),
        Advs == advs({prep_phrase(W1, pobj_vp(VP), "")}),
    };
    // 要 與 鄰居 和睦 相 處: the auxiliary is handed back before the verb, 相 is dropped.
    rules.rule("auxiliary 與 ... 相 verb") = {
        Words == plain_words({W1, W2}, T2),
        is_auxiliary(W1, _),
        is_noun("相", _),
        member_0(W2, {"與", "和"}),
        searchkeystr1_0(T2, "相", Before, After),
        verb_0(_, After, _),
        nps_0(NPs, _, "Preposition Object", Before, R),
        get_adverbs0_0(A, R, nil),
        Advs == advs(cons(prep_phrase(W2, NPs, ""), A)),
        Rest == cons(single(W1), After),
    };
    rules.rule("與 ... 相 verb") = {
        is_noun("相", _),
        Words == cons(single(W1), T1),
        member_0(W1, {"與", "和"}),
        searchkeystr1_0(T1, "相", Before, Rest),
        verb_0(_, Rest, _),
        nps_0(NPs, _, "Preposition Object", Before, R),
        get_adverbs0_0(A, R, nil),
        Advs == advs(cons(prep_phrase(W1, NPs, ""), A)),
    };
    rules.rule("與 noun phrases") = {
        Words == cons(single(W1), T1),
        member_0(W1, {"與", "和"}),
        nps0_0(NPs, _, "Preposition Object", T1, Rest),
        Advs == advs({prep_phrase(W1, NPs, "")}),
    };
}

}  // namespace talmo::parser::bCEP6
