// Frames of the fallback analysis: impersonal "it" and existential "there" sentences, rewritten
// wind reports, relative subjects and adverb-led verb phrases.
#include "parser/clauses/support.h"
#include "parser/fallback/frame_terms.h"
#include "parser/fallback_support/fallback_support.h"

namespace talmo::parser::bCEP2 {
namespace {

Term<SyntList> items(std::initializer_list<Term<Synt>> elements) { return Term<SyntList>(elements); }

void add_impersonal_and_existential(Rules<ph_parsing0_0> rules) {
    auto [Words, Result] = rules.arguments();
    TextVar W, A, Q, H, F, P, Post, Key, D1, D2, N, Have;
    SenlistVar T, T2, R, R1, R2, X, X1, Y, After, Rest;
    SyntVar G, VP, VPs, NP, NPs, Adv, Item;
    SyntListVar Adjs, Advs, More;

    // 保障 人民 的 權利: the verb phrase is the item, with no sentence around it.
    rules.rule("保障, 反對 or 聲稱 and its verb phrase") = {
        once({
            Words == cons(single(W), R),
            member_0(W, {"保障", "反對", "聲稱"}),
            get_VP_rest1_0(VP, advs(nil), plain_verb_group(W), W, "", "predicator", R, R2),
        }),
        phrase_end_0(R2),
        commit,
        ph_parsing0_0(R2, More),
        Result == cons(VP, More),
    };
    // 還 有 許多 需要 做: "a lot still needs doing"; 許多 becomes the subject "a lot".
    rules.rule("adverb, 有 and 許多 as the subject") = {
        once({
            Words == list({single(A), single("有"), single(Q)}, R),
            is_adverb(A, _),
            member_0(Q, {"許多", "不少"}),
            get_verbs0_0(G, H, R, R1),
            add_last_new(is_noun(Q, "a lot")),
            add_last_new(noun_property0(Q, "luj")),
            get_VP_rest1_0(VP, advs(nil), G, H, Q, "predicator", R1, R2),
            phrase_end_0(R2),
        }),
        ph_parsing0_0(R2, More),
        Result == list({adverb(A),
                        sentence(adverbial(nil), word_np(Q, "subject"), vp2s(items({VP}), "predicator"))},
                       More),
    };
    // 看 這 本 書 感覺 很 好: "it is very good to read this book".
    rules.rule("verb phrases, 感覺 and adjectives") = {
        once({
            vp_begin(Words),
            member1_2(F, {"感覺", "感到"}),
            is_verb(F, _),
            searchkeystr1_0(Words, F, X, Y),
            X != nil,
            get_pre_adj_0(Adjs, _, Y, R),
            phrase_end_0(R),
        }),
        once({simple_vps_0(VPs, _, "", "predicator", X, nil)}),
        ph_parsing0_0(R, More),
        Result == cons(sentence(adverbial(nil),
                                word_np("it", "subject"),
                                copula_phrase(advs(nil),
                                              items({predicative(adjs(Adjs, modify("it")))}),
                                              advl(infinitive(conjunction(""), VPs), "predicator"))),
                       More),
    };
    rules.rule("感覺 and adjectives") = {
        once({
            Words == cons(single(F), Y),
            member_0(F, {"感覺", "感到"}),
            get_pre_adj_0(Adjs, _, Y, R),
            phrase_end_0(R),
        }),
        ph_parsing0_0(R, More),
        Result ==
            cons(sentence(adverbial(nil),
                          word_np("it", "subject"),
                          copula_phrase(
                              advs(nil), items({predicative(adjs(Adjs, modify("it")))}), adverbial(nil))),
                 More),
    };
    // 至少 有 三 人: "at least, three people".
    rules.rule("至少 有") = {
        begins(Words, {"至少", "有"}, R),
        noun_or_adj_0(R),
        commit,
        ph_parsing0_0(R, More),
        Result == list({adverb("至少"), comma(",")}, More),
    };
    // 關於 這 件 事 有 討論 的 必要: "as for this matter, it is necessary to discuss".
    rules.rule("關於 ... 有 ... 的必要") = {
        Words == cons(single("關於"), T),
        searchkeystr1_0(T, "有", X, T2),
        once({
            is_verb("有", _),
            is_noun("必要", _),
            searchkeystr1_0(T2, "的必要", Y, R),
            phrase_end_0(R),
            simple_vp_0(VP, _, "", "predicator", Y, nil),
        }),
        once({
            simple_np_0(NP, _, "Preposition Object", X, X1),
            get_comma_0(X1, nil),
        }),
        Item == sentence(
                    advl(framed("關於", preposition_object(NP), ""), "Verb"),
                    word_np("it", "subject"),
                    role_vp(vp1(advs(nil),
                                verbs(items({verb("有必要")}), "有必要"),
                                np2s(items({infinitive(vp2s(items({VP}), "predicator"), function("object"))}),
                                     function("object")),
                                adverbial(nil)),
                            "predicator")),
        add_last_new(is_verb("有必要", "be necessary")),
        ph_parsing0_0(R, More),
        Result == cons(Item, More),
    };
    // 在 桌 上 有 兩 本 書: "there are two books on the table".
    rules.rule("prepositional phrase, 有 and noun phrases") = {
        preposition0_0("adv", P, Words, After),
        searchkeystr1_0(After, "有", X, T),
        once({
            is_verb("有", _),
            simple_np_0(NP, H, "Preposition Object", X, X1),
            !is_preposition(H, _),
            handle_prep_0("adv", P, Post, X1, nil),
        }),
        once({
            phrase_nps_0(NPs, _, "object", T, R),
            phrase_end_0(R),
        }),
        whether_add_there_j(NPs),
        ph_parsing0_0(R, More),
        Result == cons(sentence(adverbial(nil),
                                word_np("there", "subject"),
                                copula_phrase(advs(nil),
                                              items({predicative(NPs)}),
                                              advl(framed(P, preposition_object(NP), Post), "是"))),
                       More),
    };
    // 東 轉 南 風 三級 is read as 東 風 轉 三級 南 風: "east wind turning to force three south wind".
    rules.rule("wind turning to another direction") = {
        once({
            Words == list({single(D1), single("轉"), single(D2), single("風"), single(N)}, R),
            phrase_end_0(R),
            member_0(D1, {"東", "西", "南", "北", "東南", "西南", "東北", "西北"}),
            member_0(D2, {"東", "西", "南", "北", "東南", "西南", "東北", "西北"}),
            is_adjective(N, _),
            text_join(_, "級", N),
            Rest == plain_words({D1, "風", "轉", N, D2, "風"}, R),
        }),
        ph_parsing0_0(Rest, Result),
    };
    // 全國 有 很多 人 喜歡 足球: 有 is read as 的, "many people of the whole country like football".
    rules.rule("全國 有 as a possessive") = {
        once({
            Words == list({single(W), single("有")}, R),
            member_0(W, {"全球", "全國", "全世界"}),
            noun_or_adj_0(R),
            phrase_nps_0(NPs, H, "subject", list({single(W), single("的")}, R), R2),
        }),
        check_end_0("subject", R2),
        ph_parsing0_c(NPs, H, Result, R2),
    };
    // 這裡 有 很多 人: "there are many people here".
    rules.rule("existential 有 in a statement") = {
        searchkeystr1_0(Words, "有", X, T),
        once({
            !is_question(),
            is_verb("有", _),
            !searchkey_0(Words, "的,", _, _),
            bCEP0::zai_phrase_advs(Advs, X, nil),
        }),
        once({phrase_nps_0(NPs, _, "object", T, R1)}),
        once({
            you_advz(Adv, R1, R),
            phrase_end_0(R),
        }),
        whether_add_there_j(NPs),
        ph_parsing0_0(R, More),
        Result == cons(sentence(adverbial(nil),
                                word_np("there", "subject"),
                                copula_phrase(advs(Advs), items({predicative(NPs)}), Adv)),
                       More),
    };
    // 這 裡面 有 人 嗎?: "is there anybody in here?"; 這裡 有沒有 書? "is there a book here?";
    // 這裡 有 很多 人 嗎? "are there a lot of people here?", as in the statement.
    rules.rule("existential 有 in a question") = {
        rid_of_zhe(Words, After),
        member1_2(Have, {"有", "有沒有"}),
        searchkeystr1_0(After, Have, X, T),
        once({
            is_question(),
            is_verb(Have, _),
            bCEP0::zai_phrase_advs(Advs, X, nil),
        }),
        once({
            phrase_nps_0(NPs, _, "object", T, R),
            phrase_end_0(R),
        }),
        whether_add_there_j(NPs),
        ph_parsing0_0(R, More),
        Result == cons(sentence4(conjunction(""),
                                 adverbial(nil),
                                 word_np("there", "subject"),
                                 copula_phrase(advs(Advs), items({predicative(NPs)}), adverbial(nil))),
                       More),
    };
    // 去 看 電影 , 不 想: the verb phrase before the comma is one item.
    rules.rule("verb phrase before , 不 想") = {
        once({
            text_join(",", "不", Key),
            searchkeystr_0(Words, Key, X, After),
            vp_begin(Words),
            is_auxiliary("不", _),
            !(Words == cons(single("不"), _)),
            After == cons(single(","), cons(single("不"), cons(single("想"), _))),
            ph_vp_0(VP, _, "", "predicator", X, nil),
        }),
        ph_parsing0_0(After, More),
        Result == cons(VP, More),
    };
}

void add_relative_subjects_and_questions(Rules<ph_parsing0_0> rules) {
    auto [Words, Result] = rules.arguments();
    TextVar V, V1, V2, D, Passive, First;
    SenlistVar T, R, R2, X, A;
    SyntVar Vs, VP, VP1, VP2, Item;
    SyntListVar More;

    // 就 看 吧: "then may look".
    rules.rule("就 verb 吧") = {
        Words == list({single("就"), single(V), single("吧")}, R),
        is_verb(V, _),
        add_last_new(is_auxiliary("就", "then may")),
        commit,
        ph_parsing0_0(R, More),
        Result == cons(sentence(adverbial(nil),
                                no_subject(),
                                role_vp(vp0(advs(nil),
                                            verbs(items({auxiliary("就"), advs(nil), verb(V)}), V),
                                            adverbial(nil)),
                                        "predicator")),
                       More),
    };
    // 偷 東西 的 , 處以 罰款: "those that steal have been fined"; 處以 is read after 被.
    rules.rule("relative subject before 處以") = {
        once({
            searchkeystr1_0(Words, "的,", X, A),
            is_void("的", _),
            vp_begin(Words),
            is_verb("處以", _),
            verb_0(Passive, A, _),
            Passive == "處以",
            add_last_new(is_auxiliary("被", "have been")),
            simple_vp_0(VP1, _, "", "predicator", X, nil),
        }),
        once({
            ph_vp_0(VP2, _, "", "predicator", cons(single("被"), A), R),
            phrase_end_0(R),
        }),
        add_last_new(noun_property0("those", "j")),
        ph_parsing0_0(R, More),
        Result ==
            cons(sentence(
                     adverbial(nil), those_np(VP1, "that", "subject", ""), vp2s(items({VP2}), "predicator")),
                 More),
    };
    // 遲到 的 , 要 罰 站: "those that come late must stand".
    rules.rule("relative subject before a verb phrase") = {
        once({
            searchkeystr1_0(Words, "的,", X, A),
            is_void("的", _),
            vp_begin(Words),
            !searchkeystr1_0(X, "是", _, _),
            !(A == cons(single("是"), _)),
            simple_vp_0(VP1, V1, "", "predicator", X, nil),
        }),
        !member_0(V1, {"作為", "為", "是"}),
        once({
            ph_vp_0(VP2, _, "", "predicator", A, R),
            phrase_end_0(R),
        }),
        add_last_new(noun_property0("those", "j")),
        ph_parsing0_0(R, More),
        Result ==
            cons(sentence(
                     adverbial(nil), those_np(VP1, "that", "subject", ""), vp2s(items({VP2}), "predicator")),
                 More),
    };
    // 去過 北京 嗎?: "have (you) been to Beijing?".
    rules.rule("verb phrase and 嗎") = {
        once({
            searchkeystr1_0(Words, "嗎", X, R),
            is_question(),
            is_adverb("嗎", _),
            !(Words == cons(single("是"), cons(single("嗎"), _))),
        }),
        once({
            get_adverb_0(D, X, T),
            get_verbs0_0(Vs, V, T, A),
            get_VP_rest1_0(VP, advs(items({adverb(D)})), Vs, V, "", "predicator", A, R2),
        }),
        R2 == nil,
        ph_parsing0_0(R, More),
        Result ==
            cons(sentence4(conjunction(""), adverbial(nil), no_subject(), vp2s(items({VP}), "predicator")),
                 More),
    };
    // 已經 完成 任務: the adverb goes into the verb phrase, whose sentence patterns follow.
    rules.rule("adverb and verb") = {
        once({
            Words == list({single(D), single(First)}, T),
            is_adverb(D, _),
            !member_0(D, {"這時", "這次", "不", "本"}),
            is_verb(First, _),
            !has_letter("verb", First, 'e'),
            !member_0(First, {"是", "有些"}),
            get_verbs0_0(Vs, V2, cons(single(First), T), A),
            get_VP_rest1_0(VP, advs(items({adverb(D)})), Vs, V2, "", "predicator", A, R),
        }),
        phrase_end_0(R),
        commit,
        ph_parsing0_c1(Item, vp2s(items({VP}), "predicator"), R, R2),
        ph_parsing0_0(R2, More),
        Result == cons(Item, More),
    };
}

}  // namespace

void add_frame_patterns(Rules<ph_parsing0_0> rules) {
    add_impersonal_and_existential(rules);
    add_relative_subjects_and_questions(rules);
    add_ranges_and_causes(rules);
    add_time_place_and_fixed_questions(rules);
    add_purpose_manner_and_degree(rules);
}

}  // namespace talmo::parser::bCEP2
