// The opening patterns of the phrase-by-phrase analysis: greetings, set phrases, brackets and
// quotations, question tags, requests and the first connectives.
#include "parser/fallback/fallback.h"

namespace talmo::parser::bCEP2 {
namespace {

Term<SyntList> items(std::initializer_list<Term<Synt>> elements) { return Term<SyntList>(elements); }

// A noun-phrase list of one bare word in Role: word_np("it", "subject").
Term<Synt> word_np(const Term<Text>& word, const Term<Text>& role) {
    return np2s(items({phrase(noun_phrase(adjs(nil, modify(word)), noun(word)), function(role))}),
                function(role));
}
// A verb-phrase list of one verb phrase in Role.
Term<Synt> role_vp(const Term<Synt>& vp, const Term<Text>& role) {
    return vp2s(items({phrase(vp, function(role))}), role);
}

void add_splits_and_greetings(Rules<ph_parsing0_0> rules) {
    auto [Words, Result] = rules.arguments();
    TextVar P, V, W, H;
    SenlistVar T, X, After, S, R;
    SyntVar NP;
    SyntListVar Front, Back, More;
    IntVar Length;
    SyntListVar Pattern, Template, Slots, Filled;

    // X ,而 V 其中 ...: the part after the split is read first, and alone.
    rules.rule("split before 而 and 其中") = {
        searchkeystr1_0(Words, ",而", X, After),
        After == cons(single(V), cons(single("其中"), _)),
        is_conj("而", _),
        vt(V),
        ph_parsing0_0(After, Back),
        commit,
        ph_parsing0_0(X, Front),
        join_lists<Synt>(Front, Back, Result),
    };
    // 餵, 你好, 王先生, ...: "hello, there is Mr Wang, ...".
    rules.rule("餵, greeting and a person") = {
        Words == list({single("餵"), single(","), single(P), single("好"), single(",")}, T),
        once({
            member_0(P, {"你", "您"}),
            searchkeystr1_0(T, ",", S, R),
            simple_np_0(NP, H, "subject", S, nil),
        }),
        has_noun_letter(H, 'l'),
        commit,
        ph_parsing0_0(R, More),
        Result == list({eng("hello"), comma(","), eng("there is"), NP, comma(",")}, More),
    };
    rules.rule("嘿, greeting") = {
        Words == list({single("嘿"), single(","), single(P), single("好"), single(",")}, R),
        member_0(P, {"你", "您"}),
        ph_parsing0_0(R, More),
        Result == list({eng("hello"), comma(",")}, More),
    };
    // 第三條 ...: an article number opens the sentence, "Article 3, ...".
    rules.rule("article number") = {
        Words == cons(single(W), R),
        once({
            is_noun(W, _),
            first_bytes(2, W, "第", _),
            cut_suffix_chars(W, "條", _),
        }),
        ph_parsing0_0(R, More),
        Result == list({noun(W), comma(",")}, More),
    };
    rules.rule("greeting and a comma") = {
        Words == list({single(P), single("好"), single(",")}, R),
        member_0(P, {"你", "您"}),
        commit,
        ph_parsing0_0(R, More),
        Result == list({eng("hello"), comma(",")}, More),
    };
    // 勞駕, 請問 ...: "excuse me, ...".
    rules.rule("勞駕, 請問") = {
        begins(Words, {"勞駕", ",", "請問"}, R),
        ph_parsing0_0(R, More),
        Result == list({adverb("勞駕"), comma(",")}, More),
    };
    rules.rule("greeting alone") = {
        Words == cons(single(P), cons(single("好"), nil)),
        member_0(P, {"你", "您"}),
        commit,
        Result == items({eng("hello")}),
    };
    rules.rule("在此 before a verb") = {
        handle_word_0("在此", Words, R),
        once({verb_0(_, R, _)}),
        commit,
        ph_parsing0_0(R, More),
        Result == cons(adverb("在此"), More),
    };
    // A short sentence that the corpus holds whole; only the first row that matches counts.
    rules.rule("corpus sentence") = {
        once({
            words_length(Length),
            Length <= 20,
            corpus_0(Pattern, Template),
            get_interpreter_0(Words, R, Pattern, Slots),
        }),
        phrase_end_0(R),
        match_corpus_0(Slots, Template, Filled),
        commit,
        ph_parsing0_0(R, More),
        Result == cons(phrase_list(Filled), More),
    };
    rules.rule("得 gives nothing") = {
        begins(Words, {"得"}, R),
        ph_parsing0_0(R, Result),
    };
}

void add_brackets_and_quotes(Rules<ph_parsing0_0> rules) {
    auto [Words, Result] = rules.arguments();
    SenlistVar T, Inside, After;
    SyntListVar InsideItems, AfterItems, Tail, Quoted;

    // ( ... ): the inside is read first; commas inside do not end it.
    rules.rule("round brackets") = {
        Words == cons(single("("), T),
        searchkeystr1_0(T, ")", Inside, After),
        ph_parsing0_0(Inside, InsideItems),
        commit,
        ph_parsing0_0(After, AfterItems),
        commit,
        join_lists<Synt>(InsideItems, cons(noun(")"), AfterItems), Tail),
        Result == cons(noun("("), Tail),
    };
    // < ... >: only within the stretch up to the next comma.
    rules.rule("angle brackets") = {
        Words == cons(single("<"), T),
        searchkeystr1_0(T, ">", Inside, After),
        ph_parsing0_0(Inside, InsideItems),
        commit,
        ph_parsing0_0(After, AfterItems),
        commit,
        join_lists<Synt>(InsideItems, cons(noun(">"), AfterItems), Tail),
        Result == cons(noun("<"), Tail),
    };
    // "公平" 是 原則: a quotation before a verb phrase becomes its subject.
    rules.rule("quotation") = {
        Words == cons(single("\""), T),
        searchkeystr1_0(T, "\"", Inside, After),
        quote_prior_cond(After),
        ph_parsing0_0(Inside, InsideItems),
        join_lists<Synt>(InsideItems, items({noun("\"")}), Tail),
        Quoted == cons(noun("\""), Tail),
        commit,
        quote_phrase(Quoted, After, Result),
    };
}

void add_set_phrases_and_tags(Rules<ph_parsing0_0> rules) {
    auto [Words, Result] = rules.arguments();
    TextVar W, W1, W2, H, V;
    SenlistVar X, X1, T, R, R2, R3;
    SyntVar NP, NPs, VPs, Item;
    SyntListVar More;

    rules.rule("adverb and a comma") = {
        Words == cons(single(W), cons(single(","), R)),
        has_letter("adverb", W, 'b'),
        ph_parsing0_0(R, More),
        Result == list({adverb(W), comma(",")}, More),
    };
    // 非常 好, ...
    rules.rule("degree adverb, adverb and a comma") = {
        Words == list({single(W1), single(W2), single(",")}, R),
        member_0(W1, {"很", "非常"}),
        is_adverb(W2, _),
        ph_parsing0_0(R, More),
        Result == list({adverb(W1), adverb(W2), comma(",")}, More),
    };
    rules.rule("還 行: not too bad") = {
        Words == list({single("還"), single(W), single(",")}, R),
        member_0(W, {"可以", "行", "不錯"}),
        ph_parsing0_0(R, More),
        Result == list({eng("not too bad"), comma(",")}, More),
    };
    rules.rule("看, look") = {
        Words == list({single(W), single(",")}, R),
        member_0(W, {"看", "瞧"}),
        ph_parsing0_0(R, More),
        Result == list({eng("look"), comma(",")}, More),
    };
    // 請問 王先生, ...?: the person addressed, and 請問 itself is dropped.
    rules.rule("請問 and a person addressed") = {
        Words == cons(single("請問"), R),
        once({
            is_question(),
            simple_np_0(NP, H, "subject", R, R2),
            has_noun_letter(H, 'u'),
        }),
        R2 != nil,
        get_comma_0(R2, R3),
        ph_parsing0_0(R3, More),
        Result == list({NP, comma(",")}, More),
    };
    rules.rule("請問 in a question") = {
        Words == cons(single("請問"), R),
        is_question(),
        get_comma_0(R, R3),
        ph_parsing0_0(R3, More),
        Result == list({adverb("請問"), comma(",")}, More),
    };
    // 你 去 過, 是 不 是?: "you have been there, right".
    rules.rule("tag 是 不 是") = {
        once({
            is_question(),
            is_verb("是", _),
            is_adverb("不", _),
            searchkey1_0(Words, ",是", X, T),
            T == plain_words({"不", "是"}, nil),
        }),
        phrase_nps_0(NPs, H, "subject", X, X1),
        ph_vps_0(VPs, _, H, "predicator", X1, nil),
        Result == items({sentence(adverbial(nil), NPs, VPs), comma(","), eng("right")}),
    };
    rules.rule("tag 對 不對") = {
        once({
            is_question(),
            is_preposition("對", _),
            is_adjective("不對", _),
            searchkey1_0(Words, ",對", X, T),
            adjective_0("不對", T, nil),
        }),
        phrase_nps_0(NPs, H, "subject", X, X1),
        ph_vps_0(VPs, _, H, "predicator", X1, nil),
        Result == items({sentence(adverbial(nil), NPs, VPs), comma(","), eng("right")}),
    };
    // 請 來 兩 杯 咖啡: "two cups of coffee, please". The commit comes only once the rest is read.
    rules.rule("請 來 and what is asked for") = {
        begins(Words, {"請", "來"}, R),
        once({
            !is_question(),
            simple_nps_0(NPs, H, "object", R, R2),
        }),
        has_noun_letter(H, 'B'),
        phrase_end_0(R2),
        ph_parsing0_0(R2, More),
        commit,
        Result == list({NPs, comma(","), eng("please")}, More),
    };
    rules.rule("來 and what is asked for") = {
        begins(Words, {"來"}, R),
        once({
            !is_question(),
            simple_nps_0(NPs, H, "object", R, R2),
        }),
        has_noun_letter(H, 'B'),
        phrase_end_0(R2),
        ph_parsing0_0(R2, More),
        commit,
        Result == list({NPs, comma(","), eng("please")}, More),
    };
    // 好不 好 做: "it is easy to be done".
    rules.rule("好不 好 and a verb") = {
        begins(Words, {"好不", "好"}, R),
        once({
            verb_0(V, R, R2),
            phrase_end_0(R2),
            Item ==
                sentence4(
                    conjunction(""),
                    adverbial(nil),
                    word_np("it", "subject"),
                    role_vp(vp_pd(advs(nil),
                                  verbs(items({verb("是")}), "是"),
                                  items({predicative(adjs(items({adj_ph(advs(nil), adjective("easy"))}),
                                                          function("predicative")))}),
                                  adverbial(items({adv(infinitive(conjunction(""),
                                                                  role_vp(passive_voice(auxiliary("是"),
                                                                                        advs(nil),
                                                                                        plain_verb_group(V),
                                                                                        adverbial(nil)),
                                                                          "inf_predicator")),
                                                       modify("是"))}))),
                            "predicator")),
        }),
        ph_parsing0_0(R2, More),
        Result == cons(Item, More),
    };
    // 能不能 修理?: the commit comes before the rest is read.
    rules.rule("能不能 and a verb") = {
        begins(Words, {"能不能"}, R),
        is_question(),
        verb_0(V, R, R2),
        phrase_end_0(R2),
        Item == sentence4(conjunction(""),
                          adverbial(nil),
                          word_np("it", "subject"),
                          role_vp(passive_voice(
                                      auxiliary("是"),
                                      advs(nil),
                                      verbs(items({auxiliary("能不能"), advs(nil), verb(V), adverb("")}), V),
                                      adverbial(nil)),
                                  "predicator")),
        commit,
        ph_parsing0_0(R2, More),
        Result == cons(Item, More),
    };
    rules.rule("沒有, no") = {
        begins(Words, {"沒有", ","}, R),
        ph_parsing0_0(R, More),
        Result == list({adverb("no"), comma(",")}, More),
    };
}

void add_place_and_connective_openers(Rules<ph_parsing0_0> rules) {
    auto [Words, Result] = rules.arguments();
    TextVar W, W1, W2, N, Q;
    SenlistVar T, T1, X, Y, R, R2;
    SyntVar NP, NPs, VPs;
    SyntListVar More;

    // 來 這裡 工作 還 習慣 嗎: "are you used to the work here".
    rules.rule("getting used to it here") = {
        Words == list({single(W1), single(W2), single(N)}, T),
        once({
            member_0(W1, {"來", "在", "到"}),
            member_0(W2, {"這裡", "那裡"}),
            has_noun_letter(N, 'g'),
            is_verb("習慣", _),
            rid_of_huan(T, T1),
            T1 == cons(single("習慣"), cons(single(Q), R)),
        }),
        member_0(Q, {"嗎", "吧"}),
        add_first(is_noun("你", "you")),
        add_first(noun_property0("你", "cljue")),
        ph_parsing0_0(R, More),
        Result == cons(sentence4(conjunction(""),
                                 adverbial(nil),
                                 word_np("你", "subject"),
                                 role_vp(vp1(advs(nil),
                                             plain_verb_group("習慣"),
                                             word_np(N, "object"),
                                             adverbial(items({adv(adverb(W2), modify("習慣"))}))),
                                         "predicator")),
                       More),
    };
    rules.rule("在 這裡") = {
        Words == list({single("在"), single(W)}, R),
        member_0(W, {"那裡", "這裡"}),
        !(R == cons<Senlist>(single("的"), _)),
        ph_parsing0_0(R, More),
        Result == cons(adverbial(items({adv(adverb(W), modify("predicator"))})), More),
    };
    // 應 客戶 要求: "complying with the clients' request".
    rules.rule("應: complying with") = {
        Words == cons(single("應"), R),
        once({phrase_np_0(NP, _, "Preposition Object", R, R2)}),
        ph_parsing0_0(R2, More),
        Result ==
            cons(adverbial(items({adv(prep_item("complying with", preposition_object(NP)), modify("verb"))})),
                 More),
    };
    // 為了 學習 中文, ...: "to learn Chinese, ...".
    rules.rule("purpose up to a comma") = {
        Words == cons(single(W), R),
        once({
            member_0(W, {"為了", "為"}),
            is_conj(W, _),
            searchkeystr1_0(R, ",", X, Y),
            ph_vps_0(VPs, _, "", "predicator", X, nil),
        }),
        ph_parsing0_0(Y, More),
        Result == list({adverbial(items({adv(infinitive(conjunction(W), VPs), modify("Verb"))})), comma(",")},
                       More),
    };
    rules.rule("對 屬於 ...") = {
        begins(Words, {"對", "屬於"}, T),
        once({
            phrase_nps_0(NPs, _, "object", cons(single("屬於"), T), R),
            R != nil,
        }),
        ph_parsing0_0(R, More),
        Result == list({adverbial(items({adv(prep_item("對", NPs), modify("Verb"))})), comma(",")}, More),
    };
    rules.rule("但") = {
        begins(Words, {"但"}, R),
        ph_parsing0_0(R, More),
        Result == cons(adverb("但"), More),
    };
    rules.rule("但是") = {
        begins(Words, {"但是"}, R),
        get_comma_0(R, R2),
        R2 != nil,
        ph_parsing0_0(R2, More),
        Result == list({adverb("但是"), comma(",")}, More),
    };
    rules.rule("所以 or 不過") = {
        Words == cons(single(W), R),
        member_0(W, {"所以", "不過"}),
        get_comma_0(R, R2),
        R2 != nil,
        ph_parsing0_0(R2, More),
        Result == list({adverb(W), comma(",")}, More),
    };
    rules.rule("並") = {
        begins(Words, {"並"}, R),
        ph_parsing0_0(R, More),
        Result == cons(conjunction("並"), More),
    };
    rules.rule("而且") = {
        begins(Words, {"而且"}, R),
        ph_parsing0_0(R, More),
        Result == cons(conjunction("而且"), More),
    };
    // 可 便宜 了: "but cheap"; 可 before a verb is "may" and left to later patterns.
    rules.rule("可: but") = {
        begins(Words, {"可"}, R),
        noun_or_adj_0(R),
        !vp_begin(R),
        ph_parsing0_0(R, More),
        Result == cons(eng("but"), More),
    };
    rules.rule("至於") = {
        begins(Words, {"至於"}, R),
        vp_begin(R),
        ph_parsing0_0(R, More),
        Result == cons(conjunction("至於"), More),
    };
}

// 能 ... 行 嗎 and 能 ... 不 come out as "how can ...".
Term<Synt> how_can(const Term<Synt>& subject, const Term<Synt>& verb_phrases) {
    return sentence4(conjunction("怎能"), adverbial(nil), subject, verb_phrases);
}
// The copula with one adjective as predicative: 是 好.
Term<Synt> adjective_predicative(const Term<Synt>& degree, const Term<Text>& adjective_word) {
    return predicative(adjs(items({adj_ph(degree, adjective(adjective_word))}), function("predicative")));
}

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
        add_first(is_noun("你", "you")),
        add_first(noun_property0("你", "cljue")),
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
        add_first(is_noun("你", "you")),
        add_first(noun_property0("你", "cljue")),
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
        add_first(is_conj("怎能", "how can")),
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
        add_first(is_conj("怎能", "how can")),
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
        add_first(is_conj("怎能", "how can")),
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

// 叫 什麼 名字: the predicative "name" with its attribute.
Term<Synt> what_name(const Term<Synt>& attribute, const Term<Text>& hint) {
    return sentence4(
        conjunction(""),
        adverbial(nil),
        word_np("什麼", "subject"),
        role_vp(vp_pd(advs(nil),
                      copula_verbs(),
                      items({predicative(np2s(
                          items({phrase(noun_phrase(adjs(items({attribute}), modify(hint)), noun("name")),
                                        function("pd_object"))}),
                          function("pd_object")))}),
                      adverbial(nil)),
                "predicator"));
}

void add_expectation_topic_and_what(Rules<ph_parsing0_0> rules) {
    auto [Words, Result] = rules.arguments();
    TextVar W, W1, W2, H, V, N, Q;
    SenlistVar T, X, X1, X2, R, R2, Rest;
    SyntVar VP, G, NP, NPs, Item;
    SyntListVar Adjs, More;

    // Called from the full analysis on 價格 高: the noun and the adjective, nothing more.
    rules.rule("a noun and an adjective alone") = {
        Words == cons(single(W1), cons(single(W2), nil)),
        !ph_parsing_flag(),
        is_noun(W1, _),
        !has_noun_letter(W1, 'l'),
        is_adjective(W2, _),
        !is_noun(W2, _),
        commit,
        Result == items({noun(W1), adjective(W2)}),
    };
    // 預計 明天 到達: "It is expected that (it) arrives tomorrow".
    rules.rule("verb of expectation") = {
        Words == cons(single(W), R),
        once({
            member_0(W, {"預計", "預期", "預料"}),
            vp_begin(R),
            ph_vp_0(VP, _, "", "predicator", R, R2),
        }),
        ph_parsing0_0(R2, More),
        Result == cons(phrase_list(items({eng("It is expected that"), VP})), More),
    };
    rules.rule("估計") = {
        Words == cons(single("估計"), R),
        once({
            vp_begin(R),
            ph_vp_0(VP, _, "", "predicator", R, R2),
        }),
        ph_parsing0_0(R2, More),
        Result == cons(phrase_list(items({eng("It is expected that"), VP})), More),
    };
    // 可以 進來 嗎?: a yes-no question without a subject.
    rules.rule("可以 ... 嗎") = {
        Words == cons(single(W), T),
        once({
            is_question(),
            member_0(W, {"可以", "能"}),
            searchkeystr1_0(T, "嗎", X, R),
            is_adverb("嗎", _),
            phrase_end_0(R),
            get_verbs0_0(G, H, cons(single(W), X), X2),
        }),
        get_VP_rest1_0(VP, advs(nil), G, H, "", "predicator", X2, Rest),
        Rest == nil,
        commit,
        ph_parsing0_0(R, More),
        Result ==
            cons(sentence4(conjunction(""), adverbial(nil), no_subject(), vp2s(items({VP}), "predicator")),
                 More),
    };
    // 談到 這個 問題, ...: "talking about this problem, ...". The comma stays for the rest.
    rules.rule("topic opener") = {
        Words == cons(single(W), T),
        once({
            member_0(W, {"談及", "談到", "說到"}),
            searchkeystr_0(T, ",", X, R),
            get_VP_rest1_0(VP, advs(nil), plain_verb_group(W), W, "", "predicator", X, nil),
        }),
        ph_parsing0_0(R, More),
        Result ==
            cons(adverbial(items({adv(
                     adv_clause(
                         present_participle(W), adverbial(nil), np2s(nil, function("")), VP, preposition("")),
                     modify("predicator"))})),
                 More),
    };
    // 你 認為 最 好 的 方法 是 什麼: "what do you think the best way is".
    rules.rule("認為 ... 是 什麼") = {
        once({
            is_verb("是", _),
            is_noun("什麼", _),
            searchkeystr1_0(Words, "是什麼", X, R),
        }),
        phrase_end_0(R),
        once({
            one_adjs_0(Adjs, X, X1),
            noun_0(N, X1, X2),
            verb_0(V, X2, T),
            member_0(V, {"認為", "以為"}),
            phrase_nps_0(NPs, _, "pd_object", T, nil),
        }),
        ph_parsing0_0(R, More),
        Result ==
            cons(sentence(
                     adverbial(nil),
                     np2s(items({phrase(noun_phrase(adjs(Adjs, modify(N)), noun(N)), function("subject"))}),
                          function("subject")),
                     role_vp(vp1(advs(nil),
                                 plain_verb_group(V),
                                 np2s(items({phrase(sub_clause(conjunction(""),
                                                               adverbial(nil),
                                                               word_np("什麼", "subject"),
                                                               phrase(vp_pd(advs(nil),
                                                                            copula_verbs(),
                                                                            items({predicative(NPs)}),
                                                                            adverbial(nil)),
                                                                      function("predicator")),
                                                               preposition("")),
                                                    function("object"))}),
                                      function("object")),
                                 adverbial(nil)),
                             "predicator")),
                 More),
    };
    // 你 要 吃 點 什麼?: "what", then "do you want to eat".
    rules.rule("question word after the question") = {
        once({
            is_question(),
            member1_2(Q, {"什麼", "哪一種", "哪種"}),
            is_noun(Q, _),
            searchkeystr1_0(Words, Q, X, R),
            phrase_end_0(R),
            phrase_nps_0(NPs, H, "subject", X, X1),
            ph_vp_0(VP, V, H, "predicator", X1, X2),
            want_cons(V, VP),
            rid_of_dian(X2, nil),
        }),
        ph_parsing0_0(R, More),
        Result ==
            list({noun(Q), sentence4(conjunction(""), adverbial(nil), NPs, vp2s(items({VP}), "predicator"))},
                 More),
    };
    rules.rule("adjective 叫 什麼 名字") = {
        Words == list({single(W), single("叫"), single("什麼"), single("名字")}, R),
        once({
            phrase_end_0(R),
            is_adjective(W, _),
            has_noun_letter(W, 'u'),
            Item == what_name(adj_ph(advs1(nil), adjective(W)), "name"),
        }),
        ph_parsing0_0(R, More),
        Result == cons(Item, More),
    };
    // 你 哥哥 叫 什麼 名字: "what is your brother's name".
    rules.rule("noun phrase 叫 什麼 名字") = {
        once({
            is_verb("叫", _),
            searchkeystr1_0(Words, "叫", X, T),
            T == list({single("什麼"), single("名字")}, R),
            phrase_end_0(R),
            phrase_np_0(NP, H, "object", X, nil),
        }),
        has_noun_letter(H, 'u'),
        ph_parsing0_0(R, More),
        Result ==
            cons(what_name(adj_phrase(preposition(""), preposition_object(NP), preposition("的")), "名字"),
                 More),
    };
}

// A statement with the empty conjunction and no adverbials: sentence4("", [], NPs, [VP]).
Term<Synt> plain_statement(const Term<Synt>& subject, const Term<Synt>& verb_phrase) {
    return sentence4(conjunction(""), adverbial(nil), subject, vp2s(items({verb_phrase}), "predicator"));
}
// 希望 ... 怎樣 ...: "how" with the wish and the clause as its object.
Term<Synt> how_wish(const Term<Synt>& subject, const Term<Text>& wish, const Term<Synt>& clause_subject,
                    const Term<Synt>& clause_vp) {
    return sentence4(
        conjunction("how"),
        adverbial(nil),
        subject,
        role_vp(vp1(advs(nil),
                    plain_verb_group(wish),
                    np2s(items({phrase(
                             sub_clause(
                                 conjunction(""), adverbial(nil), clause_subject, clause_vp, preposition("")),
                             function("object"))}),
                         function("object")),
                    adverbial(nil)),
                "predicator"));
}
// 從 A 到 B: the prepositional adverbial of "from" or "to".
Term<Synt> from_to(const Term<Text>& preposition_word, const Term<Synt>& noun_phrase_item) {
    return adv(prep_item(preposition_word, preposition_object(noun_phrase_item)), modify("Verb"));
}

void add_question_words_and_tags(Rules<ph_parsing0_0> rules) {
    auto [Words, Result] = rules.arguments();
    TextVar W, Q, H, H1, H2, P, D, N, V, C;
    SenlistVar T, T0, T1, T2, T3, T4, T5, T6, X, X1, Y, Y1, After, R, R2, From;
    SyntVar NP, NP1, NP2, NPs, VP, VP1, VP2, VPs, Item, A;
    SyntListVar Mods, More;

    // 究竟 你 想 買 的 是 什麼 書?: "what book", then "do you want to buy after all".
    rules.rule("question word and a noun after 的是") = {
        Words == cons(single(W), T),
        once({
            is_question(),
            is_adverb(W, _),
            member1_2(Q, {"什麼", "哪一種", "哪種", "什麼樣的"}),
            is_void("的", _),
            is_verb("是", _),
            searchkeystr1_0(T, "的是", X, After),
            After == cons(single(Q), Y),
            simple_np_0(NP, _, "object", Y, R),
            phrase_end_0(R),
        }),
        once({
            simple_nps_0(NPs, H, "subject", X, X1),
            simple_vp_0(VP, _, H, "predicator", cons(single(W), X1), nil),
            VP == phrase(vp0(_, _, _), _),
        }),
        ph_parsing0_0(R, More),
        Result == list({adjective(Q), NP, plain_statement(NPs, VP)}, More),
    };
    // 從 北京 到 上海 有 多 遠?: "how far is it from Beijing to Shanghai".
    rules.rule("how far from A to B") = {
        rid_of_cong_0(Words, From),
        once({
            is_question(),
            simple_np_0(NP1, H1, "Preposition Object", From, T1),
            has_noun_letter(H1, 'm'),
            T1 == cons(single(P), T2),
            member_0(P, {"到", "至", "離", "距"}),
        }),
        once({
            simple_np_0(NP2, H2, "Preposition Object", T2, T3),
            has_noun_letter(H2, 'm'),
            get_adverbs0_0(_, T3, T4),
            rid_of_you(T4, T5),
            T5 == cons(single(D), T6),
            member_0(D, {"多", "多少"}),
        }),
        ques_adj(T6, R),
        ph_parsing0_0(R, More),
        Result == cons(phrase_list(items({eng("how far is it"),
                                          adverbial(items({from_to("from", NP1), from_to("to", NP2)}))})),
                       More),
    };
    // 你 喜歡 什麼 顏色?: "what colour", then "do you like".
    rules.rule("question word and a noun at the end") = {
        once({
            is_question(),
            member1_2(Q, {"什麼", "哪一種", "哪種", "什麼樣的", "多大", "多少"}),
            is_adjective(Q, _),
            searchkeystr1_0(Words, Q, X, After),
            After == cons(single(N), R),
            is_noun(N, _),
            phrase_end_0(R),
        }),
        once({
            simple_nps_0(NPs, H, "subject", X, X1),
            simple_vp_0(VP, _, H, "predicator", X1, nil),
            VP == phrase(vp0(_, _, _), _),
        }),
        ph_parsing0_0(R, More),
        Result ==
            list({phrase(noun_phrase(adjs(items({adj_ph(advs1(nil), adjective(Q))}), modify(N)), noun(N)),
                         function("object")),
                  plain_statement(NPs, VP)},
                 More),
    };
    // 想 看 一下: "want to see".
    rules.rule("想, a verb and 一下") = {
        Words == list({single("想"), single(V)}, T),
        once({
            is_verb(V, _),
            adverb_0("一下", T, R),
            phrase_end_0(R),
        }),
        ph_parsing0_0(R, More),
        Result ==
            cons(
                phrase(vp1(advs(nil),
                           plain_verb_group("想"),
                           np2s(items({infinitive(role_vp(vp0(advs(nil), plain_verb_group(V), adverbial(nil)),
                                                          "inf_predicator"),
                                                  function("object"))}),
                                function("object")),
                           adverbial(nil)),
                       function("predicator")),
                More),
    };
    // 要 學好 中文 是 不 容易 的: "to learn Chinese well is not easy".
    rules.rule("an intention as the subject of 是") = {
        Words == cons(single(W), T0),
        once({
            member_0(W, {"要", "想", "要想"}),
            is_verb("是", _),
            searchkeystr_0(T0, "是", X, T),
            simple_vp_0(VP1, _, "", "inf_predicator", X, nil),
        }),
        once({
            ph_vp_0(VP2, _, "inf_np", "predicator", T, R),
            phrase_end_0(R),
        }),
        ph_parsing0_0(R, More),
        Result ==
            cons(sentence(adverbial(nil),
                          np2s(items({infinitive(vp2s(items({VP1}), "inf_predicator"), function("subject"))}),
                               function("subject")),
                          vp2s(items({VP2}), "predicator")),
                 More),
    };
    // 這 是 你 的 吧?: "this is yours, isn't it".
    rules.rule("statement and 的吧") = {
        once({
            is_question(),
            noun_or_adj_0(Words),
            searchkey1_0(Words, "的吧", X, R),
            is_adverb("吧", _),
            is_void("的", _),
            phrase_end_0(R),
            simple_nps_0(NPs, H, "subject", X, X1),
            ph_vps_0(VPs, _, H, "predicator", X1, nil),
        }),
        ph_parsing0_0(R, More),
        Result ==
            cons(phrase_list(items({sentence(adverbial(nil), NPs, VPs), comma(","), eng("isn't it")})), More),
    };
    rules.rule("statement and 吧") = {
        once({
            is_question(),
            noun_or_adj_0(Words),
            searchkey1_0(Words, "吧", X, R),
            is_adverb("吧", _),
            phrase_end_0(R),
            simple_nps_0(NPs, H, "subject", X, X1),
            ph_vps_0(VPs, _, H, "predicator", X1, nil),
        }),
        ph_parsing0_0(R, More),
        Result ==
            cons(phrase_list(items({sentence(adverbial(nil), NPs, VPs), comma(","), eng("isn't it")})), More),
    };
    // 希望 我們 怎樣 做?: "how do you wish we do it"; the hearer is the subject put in.
    rules.rule("wish and how, hearer understood") = {
        Words == cons(single(W), T0),
        once({
            is_question(),
            noun_or_adj_0(T0),
            member_0(W, {"希望", "想要", "期望", "願意"}),
            member1_2(C, {"怎樣", "如何", "怎麼"}),
            is_conj(C, _),
            searchkeystr1_0(T0, C, X, T),
            simple_nps_0(NPs, H, "subject", X, nil),
        }),
        once({
            ph_vp_0(VP, _, H, "cls_predicator", T, R),
            phrase_end_0(R),
            add_first(is_noun("你", "you")),
            add_first(noun_property0("你", "ju")),
            Item == how_wish(word_np("你", "subject"), W, NPs, VP),
        }),
        ph_parsing0_0(R, More),
        Result == cons(Item, More),
    };
    rules.rule("wish and how, with a subject") = {
        Words == list({single(P), single(W)}, T0),
        once({
            is_question(),
            noun_or_adj_0(T0),
            member_0(P, {"你", "您", "你們", "他", "他們", "她", "她們"}),
            member_0(W, {"希望", "想要", "期望", "願意"}),
            member1_2(C, {"怎樣", "如何", "怎麼"}),
            is_conj(C, _),
            searchkeystr1_0(T0, C, X, T),
            simple_nps_0(NPs, H, "subject", X, nil),
        }),
        once({
            ph_vp_0(VP, _, H, "predicator", T, R),
            phrase_end_0(R),
            Item == how_wish(word_np(P, "subject"), W, NPs, VP),
        }),
        ph_parsing0_0(R, More),
        Result == cons(Item, More),
    };
    // 參加 會議 的 各位 代表 請 坐: the relative clause is the first attribute of the subject.
    rules.rule("relative clause before a subject") = {
        Words == cons(single(W), T0),
        has_noun_letter(W, 'C'),
        is_verb(W, _),
        is_void("的", _),
        searchkeystr1_0(T0, "的", X, Y),
        ph_adjs_c_0(Mods, "subject", Y, Y1),
        noun_0(N, Y1, R),
        has_noun_letter(N, 'l'),
        vp_begin(R),
        get_VP_rest1_0(VP, advs(nil), plain_verb_group(W), W, "", "predicator", X, nil),
        adj_clause_constraint_0(
            sub_clause(
                conjunction(""), modify("Noun"), np2s(nil, function("subject")), VP, preposition("的")),
            Y1,
            A),
        commit,
        ph_parsing0_0(R, More),
        Result ==
            cons(phrase(noun_phrase(adjs(cons(A, Mods), modify(N)), noun(N)), function("subject")), More),
    };
}

}  // namespace

void add_opening_patterns(Rules<ph_parsing0_0> rules) {
    add_splits_and_greetings(rules);
    add_brackets_and_quotes(rules);
    add_set_phrases_and_tags(rules);
    add_place_and_connective_openers(rules);
    add_question_and_request_frames(rules);
    add_expectation_topic_and_what(rules);
    add_question_words_and_tags(rules);
}

}  // namespace talmo::parser::bCEP2
