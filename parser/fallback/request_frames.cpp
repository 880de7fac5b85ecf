// Fallback frames of questions and requests: 你 要 買 的 是 什麼, 請 幫 我 一下 行 嗎, 這樣 做 能 行 嗎,
// 好 漂亮 啊, 很 高興 你 來 了, 太 難 做 了.
#include "parser/fallback/opening_groups.h"

namespace talmo::parser::bCEP2 {
namespace {

Term<SyntList> items(std::initializer_list<Term<Synt>> elements) { return Term<SyntList>(elements); }

// 能 ... 行 嗎 and 能 ... 不 come out as "how can ...".
Term<Synt> how_can(const Term<Synt>& subject, const Term<Synt>& verb_phrases) {
    return sentence4(conjunction("怎能"), adverbial(nil), subject, verb_phrases);
}
// The copula with one adjective as predicative: 是 好.
Term<Synt> adjective_predicative(const Term<Synt>& degree, const Term<Text>& adjective_word) {
    return predicative(adjs(items({adj_ph(degree, adjective(adjective_word))}), function("predicative")));
}

}  // namespace

void add_question_and_request_frames(Rules<ph_parsing0_0> rules) {
    auto [Words, Result] = rules.arguments();
    TextVar Q, K, P, V, A, W, H, D, J, L;
    SenlistVar T, X, X1, After, R, R1, R2, R3;
    SyntVar VP, VPs, NP, NPs, Z, Item;
    SyntListVar More;

    // 你 要 買 的 是 什麼?: "what is it that you want to buy".
    rules.rule("what or who after 的是") = {
        once({
            is_question(),
            member1_2(Q, {"什麼", "誰"}),
            is_noun(Q, _),
            is_verb("是", _),
            searchkey1_0(Words, "的是", X, After),
            After == cons(single(Q), R),
            phrase_end_0(R),
            ph_vps_0(VPs, _, Q, "predicator", X, nil),
        }),
        ph_parsing0_0(R, More),
        Result == cons(sentence4(conjunction(""), adverbial(nil), word_np(Q, "subject"), VPs), More),
    };
    // 是 誰 打 的 電話: "who made the call".
    rules.rule("是 and a question word as subject") = {
        Words == list({single("是"), single(Q)}, R),
        once({
            member_0(Q, {"什麼", "誰"}),
            ph_vps_0(VPs, _, Q, "predicator", R, R2),
            phrase_end_0(R2),
        }),
        ph_parsing0_0(R2, More),
        Result == cons(sentence(adverbial(nil), word_np(Q, "subject"), VPs), More),
    };
    // 休息 好 嗎: "did you rest well".
    rules.rule("休息 好 嗎") = {
        begins(Words, {"休息", "好", "嗎"}, R),
        add_first_new(is_noun("你", "you")),
        add_first_new(noun_property0("你", "cljue")),
        ph_parsing0_0(R, More),
        Result == cons(sentence4(conjunction(""),
                                 adverbial(nil),
                                 word_np("你", "subject"),
                                 role_vp(vp0(advs(nil),
                                             verbs(items({verb("休息"), adverb("好")}), "休息"),
                                             adverbial(nil)),
                                         "predicator")),
                       More),
    };
    // 睡 得 好 嗎: "did you sleep well".
    rules.rule("verb 得 adverb 嗎") = {
        Words == list({single(V), single("得"), single(A), single("嗎")}, R),
        is_adverb(A, _),
        is_verb(V, _),
        add_first_new(is_noun("你", "you")),
        add_first_new(noun_property0("你", "cljue")),
        ph_parsing0_0(R, More),
        Result ==
            cons(sentence4(conjunction(""),
                           adverbial(nil),
                           word_np("你", "subject"),
                           role_vp(vp0(advs(nil), verbs(items({verb(V), adverb(A)}), V), adverbial(nil)),
                                   "predicator")),
                 More),
    };
    // 請 幫 我 一下 , 行 嗎: "help me, OK". 好 is tried only when the words hold no 行.
    rules.rule("請 ... 行 嗎") = {
        Words == cons(single("請"), T),
        once({
            vp_begin(T),
            member1_2(K, {"行", "好"}),
            searchkey1_0(T, K, X, After),
        }),
        After == cons(single(P), R),
        member_0(P, {"嗎", "吧"}),
        phrase_end_0(R),
        once({
            ph_vp_0(VP, _, "", "predicator", X, X1),
            get_comma_0(X1, nil),
        }),
        whether_add_let(VP, L),
        ph_parsing0_0(R, More),
        Result == list({eng(L), VP, comma(","), eng("OK")}, More),
    };
    rules.rule("請 你 ..., 行 嗎") = {
        Words == list({single("請"), single(P)}, T),
        once({
            member_0(P, {"你", "您", "你們", "您們"}),
            vp_begin(T),
            searchkeystr1_0(T, ",", X, After),
            After == cons(single(K), cons(single("嗎"), R)),
            member_0(K, {"行", "好"}),
            ph_vps_0(VPs, _, "", "predicator", X, nil),
        }),
        ph_parsing0_0(R, More),
        Result == list({noun("請"), VPs, comma(","), eng("OK")}, More),
    };
    // 請 安靜: "please be quiet"; 請 不要 吸煙: "please do not smoke"; 請 你 幫 我: "please help
    // me". 請 before what it asks for is the request's please, as in the full analysis; 請 and a
    // person it invites is left to the rules after (請 他 進來 "invite him to come in").
    for (const bool addressed : {false, true}) {
        rules.rule(addressed ? "請, the one addressed and what it asks for" : "請 and what it asks for") = {
            Words == cons(single("請"), X),
            addressed ? all({X == cons(single(P), T), member_0(P, {"你", "您", "你們", "您們"})}) : T == X,
            T == cons(single(W), _),
            !has_noun_letter(W, 'u'),
            once({
                ph_vps_0(VPs, _, "", "predicator", T, R),
                phrase_end_0(R),
            }),
            ph_parsing0_0(R, More),
            Result == cons(sentence(adverbial(nil), word_np("請", "subject"), VPs), More),
        };
        // 請 給 我 一 杯 水: a verb phrase that ends before the phrase does, and the rest by itself.
        rules.rule(addressed ? "請, the one addressed and the first verb phrase"
                             : "請 and the first verb phrase") = {
            Words == cons(single("請"), X),
            addressed ? all({X == cons(single(P), T), member_0(P, {"你", "您", "你們", "您們"})}) : T == X,
            T == cons(single(W), _),
            !has_noun_letter(W, 'u'),
            once({ph_vps_0(VPs, _, "", "predicator", T, R)}),
            ph_parsing0_0(R, More),
            Result == cons(sentence(adverbial(nil), word_np("請", "subject"), VPs), More),
        };
        // 請 把 門 關上: a request that the verb phrases above cannot read is please and the
        // request read by itself, "please close door".
        rules.rule(addressed ? "請, the one addressed and a request read by itself"
                             : "請 and a request read by itself") = {
            Words == cons(single("請"), X),
            addressed ? all({X == cons(single(P), T), member_0(P, {"你", "您", "你們", "您們"})}) : T == X,
            T == cons(single(W), _),
            !has_noun_letter(W, 'u'),
            once({vp_begin(T)}),
            ph_parsing0_0(T, More),
            Result == cons(noun("請"), More),
        };
    }
    // 我們 吃飯 吧: "let's have a meal"; 我們 走吧: "let's go", as in the full analysis; a modal
    // or a verb of wanting is no suggestion: 我們 應該 走 吧 "we should go", 我們 想 走 吧 "we
    // want to go".
    for (const char* we : {"我們", "咱們"}) {
        rules.rule("we, verb phrases and 吧") = {
            Words == cons(single(we), T),
            once({
                !is_question(),
                searchkey1_0(T, "吧", X, R),
                phrase_end_0(R),
            }),
            !all({X == cons(single(A), _), is_auxiliary(A, _)}),
            once({ph_vps_0(VPs, V, "", "predicator", X, nil)}),
            !member_0(V, {"是", "有", "在", "想", "希望"}),
            !(VPs == vp2s(cons(phrase(vp_pd(_, _, _, _), _), _), _)),
            !all({is_verb(V, L), text_join("be ", _, L)}),
            ph_parsing0_0(R, More),
            Result == cons(phrase_list(items({eng("let's"), VPs})), More),
        };
        rules.rule("we and a word that says let's") = {
            Words == list({single(we), single(W)}, R),
            once({
                phrase_end_0(R),
                is_noun(W, L),
                text_join("let's", _, L),
            }),
            ph_parsing0_0(R, More),
            Result == cons(noun(W), More),
        };
    }
    // 這樣 做 能 行 嗎: "how can we do it like this".
    rules.rule("verb phrase 能 行 嗎") = {
        once({
            is_question(),
            vp_begin(Words),
            searchkeystr1_0(Words, "能行", X, After),
            After == cons(single("嗎"), R),
            is_auxiliary("能", _),
            is_verb("行", _),
            phrase_end_0(R),
            simple_vp_0(VP, _, "", "predicator", X, nil),
        }),
        add_first_new(is_conj("怎能", "how can")),
        ph_parsing0_0(R, More),
        Result == cons(how_can(word_np("we", "subject"), vp2s(items({VP}), "predicator")), More),
    };
    rules.rule("noun phrase, verb phrase 能 行 嗎") = {
        once({
            is_question(),
            noun_or_adj_0(Words),
            searchkeystr1_0(Words, "能行", X, After),
            noun_or_adj_0(X),
            After == cons(single("嗎"), R),
            is_auxiliary("能", _),
            is_verb("行", _),
            phrase_end_0(R),
            simple_np_0(NP, _, "subject", X, X1),
            simple_vp_0(VP, _, "", "predicator", X1, nil),
        }),
        add_first_new(is_conj("怎能", "how can")),
        ph_parsing0_0(R, More),
        Result ==
            cons(how_can(np2s(items({NP}), function("subject")), vp2s(items({VP}), "predicator")), More),
    };
    // 我 能 不 去 嗎: "how can I not go".
    rules.rule("能 不") = {
        is_question(),
        searchkeystr1_0(Words, "能", X, T),
        T == cons(single("不"), _),
        is_auxiliary("能", _),
        is_adverb("不", _),
        null_or_NPS_0(NPs, H, "subject", X, nil),
        simple_vps_0(VPs, _, H, "predicator", T, R),
        phrase_end_0(R),
        add_first_new(is_conj("怎能", "how can")),
        ph_parsing0_0(R, More),
        Result == cons(how_can(NPs, VPs), More),
    };
    rules.rule("verb phrase ... 行 嗎") = {
        Words == cons(single(W), _),
        once({
            vp_begin(Words),
            !is_noun(W, _),
            member1_2(K, {"行", "好"}),
            searchkey1_0(Words, K, X, After),
        }),
        After == cons(single(P), R),
        member_0(P, {"嗎", "吧"}),
        phrase_end_0(R),
        once({
            ph_vp_0(VP, _, "", "predicator", X, X1),
            get_comma_0(X1, nil),
        }),
        whether_add_let(VP, L),
        ph_parsing0_0(R, More),
        Result == list({eng(L), VP, comma(","), eng("OK")}, More),
    };
    // 好 漂亮 啊: "how beautiful".
    rules.rule("how and an adjective") = {
        Words == list({single(W), single(A)}, R),
        once({
            member_0(W, {"好", "真", "多"}),
            is_adjective(A, _),
            rid_of_exclama(R, R2),
            phrase_end_0(R2),
            Item == adjective_predicative(advs(items({adverb("how")})), A),
        }),
        ph_parsing0_0(R2, More),
        Result == cons(Item, More),
    };
    // 好 不 好?: "is it good".
    rules.rule("adjective 不 adjective") = {
        Words == list({single(A), single("不"), single(A)}, R),
        once({
            is_question(),
            phrase_end_0(R),
            is_adjective(A, _),
            Item == sentence4(conjunction(""),
                              adverbial(nil),
                              word_np("it", "subject"),
                              role_vp(vp_pd(advs(nil),
                                            copula_verbs(),
                                            items({adjective_predicative(advs(nil), A)}),
                                            adverbial(nil)),
                                      "predicator")),
        }),
        ph_parsing0_0(R, More),
        Result == cons(Item, More),
    };
    // 很 高興, 你 來 了: "I am very glad that you came".
    rules.rule("I am very glad that") = {
        Words == list({single(W), single(A)}, R),
        once({
            member_0(W, {"很", "非常", "十分"}),
            has_letter("adjective", A, 'm'),
            get_comma_0(R, R1),
            phrase_nps_0(NPs, H, "subject", R1, R2),
            ph_vps_0(VPs, _, H, "predicator", R2, R3),
            phrase_end_0(R3),
        }),
        ph_parsing0_0(R3, More),
        Result ==
            cons(phrase_list(items({eng("I am"), adverb(W), adjective(A), eng("that"), NPs, VPs})), More),
    };
    // 太 難 做 了: "it is too hard to do". The rest is read before the item is built.
    rules.rule("adverb, adjective and a purpose") = {
        once({
            adverb_0(D, Words, T),
            !has_letter("adverb", D, 'K'),
            adjective_0(J, T, X),
            !member_0(J, {"注意", "過去", "一點", "裝運"}),
            !has_letter("adjective", J, 'b'),
            one_adverbialz(Z, "是", X, R),
            phrase_end_0(R),
        }),
        ph_parsing0_0(R, More),
        commit,
        Result == cons(sentence(adverbial(nil),
                                word_np("it", "subject"),
                                role_vp(vp_pd(advs(nil),
                                              copula_verbs_with_auxiliary(),
                                              items({adjective_predicative(advs1(items({adverb(D)})), J)}),
                                              Z),
                                        "predicator")),
                       More),
    };
}

}  // namespace talmo::parser::bCEP2
