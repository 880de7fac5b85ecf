// What the words after a subject and its verb-phrase series do to the sentence, first part: a
// closing word dropped (不行, 不可, 一樣), the sentence read so far turned into a clause of what
// follows (與否, 認為, 的 ,), the object of 有 given a relative clause, further what-clauses, and
// the frame "it is ADJ that".
#include "parser/sentence_forms/sentence_forms.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP0 {

namespace {

Term<Synt> it_subject() { return word_np("it", "subject"); }
// The verb-phrase series as a clause "when …" of the sentence.
Term<Synt> when_adverbial(const Term<Synt>& series) {
    // The clause gets no_subject() because both callers give the subject to the main sentence
    // instead. The result fills the sentence's adverbial slot, so a caller must first check that
    // Adverbial is adverbial(nil); an adverbial already read there would otherwise be lost.
    return adverbial(
        {adv(adv_clause(conjunction("when"), adverbial(nil), no_subject(), series, preposition("")),
             modify("Verb"))});
}
// The copula with an adjective and its adverbs as the whole predicate.
Term<Synt> adjective_predicate(const Term<SyntList>& adverbs, const Term<Text>& adjective_word,
                               const Term<Synt>& adverbial_term) {
    // The adverbs go inside adj_ph, beside the adjective they grade, and the verb's own slot stays
    // advs(nil). The last argument is placed after the predicative: the that-clause rule hands its
    // clause over there, while the 有 rule passes adverbial(nil).
    return vp2s({phrase(vp_pd(advs(nil),
                              copula_verbs_with_auxiliary(),
                              {predicative(adjs({adj_ph(advs1(adverbs), adjective(adjective_word))},
                                                function("predicative")))},
                              adverbial_term),
                        function("predicator"))},
                "predicator");
}

}  // namespace

// Each rule matches the words left after the series, or the shape of Subject and VPs, and gives a
// Tree with the words it leaves in Rest. plain is the sentence with nothing changed, for rules
// that only drop or leave words. The variables are declared once for all the rules but mean
// something different in each: W is a closing word in one and an adjective in another. The count
// rule stands first so that the limit is looked at before any other reading; it clears c2_counter
// so that the next count starts afresh.
void add_closing_words_and_clauses(Rules<sentence_c2> rules) {
    auto [Adverbial, Subject, VPs, Tree, Verb, Words, Rest] = rules.arguments();
    const Term<Synt> plain = sentence(Adverbial, Subject, VPs);
    IntVar N;
    TextVar W, A, H, R, C, N1, Hd, Adv;
    SyntVar X, VP, Verbs, D, F, V, O, O2, M, MR, As0, Ad;
    SyntListVar L, Items, Longer, More, Mods, I, Quoted, Inner, As;
    SenlistVar After, A2, B, Q, R1, R2, R3, R4, R5, R6;

    // Past 20 arrivals at the default rule the sentence is taken as it stands, all the words
    // left to the caller.
    rules.rule("arrivals past the count") = {
        c2_counter(N),
        N > 20,
        commit,
        Tree == plain,
        Rest == Words,
        remove_all(c2_counter),
    };
    // 你 非得 去 不行: "you must go".
    rules.rule("不行 or 才行 after a must") = {
        Words == cons(single(W), cons(single("行"), Rest)),
        member_0(W, {"不", "才"}),
        phrase_end_0(Rest),
        VPs == vp2s({X}, _),
        take_verbs_0(X, verbs(cons(auxiliary(A), _), _)),
        member_0(A, {"非得", "必得", "必須"}),
        Tree == plain,
    };
    // Here the closing word is one token, where the rule above needs two, 不 or 才 and then 行. For 你
    // 非得 去 不可 the series is the single phrase X whose verb group opens on the auxiliary 非得, Words
    // is 不可 and Rest is empty. The auxiliary already says "must", so 不可 is dropped; translated on
    // its own it would add a negation. The phrase_end_0 test keeps a 不可 that leads into further
    // words from being swallowed.
    rules.rule("不可 after a must") = {
        Words == cons(single("不可"), Rest),
        phrase_end_0(Rest),
        VPs == vp2s({X}, _),
        take_verbs_0(X, verbs(cons(auxiliary(A), _), _)),
        member_0(A, {"非得", "必得", "必須"}),
        Tree == plain,
    };
    // Only the next word is looked at and nothing is taken: the place word is still at the head of
    // Rest for the caller. No phrase end is asked for, since the words go on.
    rules.rule("a place word next") = {
        Words == cons(single(W), _),
        member_0(W, {"這裡", "那裡", "這兒", "哪兒", "那兒"}),
        Tree == plain,
        Rest == Words,
    };
    // 他 來 與否 , 不 重要: "whether he comes is not important".
    rules.rule("與否") = {
        Words == cons(single("與否"), After),
        once({
            vp_begin(After),
            adv_VP_0(VP, "", _, "predicator", After, Rest),
            phrase_end_0(Rest),
        }),
        Tree ==
            sentence(
                Adverbial,
                np2s({phrase(sub_clause(conjunction("與否"), adverbial(nil), Subject, VPs, preposition("")),
                             function("subject"))},
                     function("subject")),
                vp2s({VP}, "predicator")),
    };
    // Unlike the place-word rule, this one consumes the word, so Rest begins behind it. The phrase
    // end is required because 一樣 before more words, as in 一樣 好, belongs to what follows and must
    // not be dropped.
    rules.rule("一樣 or 一般 at the end") = {
        Words == cons(single(W), Rest),
        member_0(W, {"一樣", "一般"}),
        phrase_end_0(Rest),
        Tree == plain,
    };
    // "whether he comes is not important" becomes "it is not important whether he comes". The
    // subject must be that one clause alone, and its conjunction must be "whether"; the clause
    // built by the 與否 rule carries 與否 and does not match. The clause is placed unchanged behind
    // the sentence, and no words are taken.
    rules.rule("whether-subject behind it") = {
        Rest == Words,
        Subject == np2s({phrase(sub_clause(conjunction("whether"), _, _, _, _), function("subject"))},
                        function("subject")),
        Tree == phrase_list({sentence(Adverbial, it_subject(), VPs), Subject}),
    };
    // 認為 is taken off so that get_comma_0 can work on the words behind it, then put back in front
    // because adv_VP_0 has to read it as the verb of the new phrase. H, the head of the subject,
    // goes along since both phrases share that subject. A series of one item X comes out as X, a
    // comma and VP, with its role R kept.
    rules.rule("認為") = {
        Words == cons(single("認為"), After),
        get_comma_0(After, A2),
        get_subject(Subject, H),
        adv_VP_0(VP, H, _, "predicator", cons(single("認為"), A2), Rest),
        phrase_end_0(Rest),
        VPs == vp2s(Items, R),
        append(Items, {comma(","), VP}, Longer),
        Tree == sentence(Adverbial, Subject, vp2s(Longer, R)),
    };
    // 他 寫 的 , 要 保存: "those whose … he wrote are to be kept".
    rules.rule("的 and a comma: those whose") = {
        Words == plain_words({"的", ","}, After),
        adv_VPS_0(VP, _, "", "predicator", After, Rest),
        phrase_end_0(Rest),
        add_last_new(noun_property0("those", "j")),
        Tree == sentence(Adverbial,
                         np2s({phrase(noun_phrase(adjs({adj_ph(sub_clause(conjunction("whose"),
                                                                          modify("those"),
                                                                          Subject,
                                                                          VPs,
                                                                          preposition("")),
                                                               modify("those"))},
                                                       modify("those")),
                                                  noun("those")),
                                      function("subject"))},
                              function("subject")),
                         VP),
    };
    // 這 家 店 很 在行: "(someone is) good at this shop's line".
    rules.rule("在行 with a thing as subject") = {
        Words == nil,
        Rest == nil,
        VPs == vp2s({phrase(vp0(advs(L), Verbs, D), F)}, R),
        get_verb_0(Verbs, "在行"),
        get_subject(Subject, H),
        !has_noun_letter(H, 'u'),
        Tree == sentence(Adverbial,
                         no_subject(),
                         vp2s({phrase(vp0(advs(cons(prep_item("對", Subject), L)), Verbs, D), F)}, R)),
        add_last_new(is_preposition("對", "for")),
    };
    // The series must be one vp0 phrase whose function equals the role R of the series, and the
    // first subject item must be a participle_np. The adverbs, verb group and adverbial are
    // carried over into a passive with 是 as its auxiliary. The new phrase is always marked
    // "predicator", while the series keeps R.
    rules.rule("明確 after a participle subject") = {
        Rest == Words,
        phrase_end_0(Words),
        Subject == np2s(cons(participle_np(_, _), _), _),
        VPs == vp2s({phrase(vp0(As0, V, D), function(R))}, R),
        get_verb_0(V, "明確"),
        Tree ==
            sentence(Adverbial,
                     Subject,
                     vp2s({phrase(passive_voice(auxiliary("是"), As0, V, D), function("predicator"))}, R)),
    };
    // The plain reading of an empty rest. It stands after the 在行 and 明確 rules, which can also
    // match with no words left, so their special readings come first.
    rules.rule("no words") = {Words == nil, Tree == plain, Rest == nil};
    // The sentence stops before an enumeration, as in 原因 有 二 , 其一 …. Both tokens are needed, so a
    // bare comma does not match here, and both stay in Rest for the caller.
    rules.rule("a comma and 其一") = {
        Words == plain_words({",", "其一"}, _),
        Tree == plain,
        Rest == Words,
    };
    // 他 有 一 個 朋友 住 在 北京: "he has a friend who lives in Beijing".
    rules.rule("有 with a relative verb phrase") = {
        Verb == "有",
        VPs == vp2s({phrase(vp1(As0, V, np2s(cons(O, More), function("object")), adverbial(nil)), F)}, R),
        O == phrase(noun_phrase(adjs(Mods, MR), noun(N1)), function("object")),
        vp_0(VP, N1, _, "predicator", Words, Rest),
        phrase_end_0(Rest),
        select_conj_0(N1, C),
        Tree ==
            sentence(
                Adverbial,
                Subject,
                vp2s({phrase(vp1(As0,
                                 V,
                                 np2s(cons(phrase(noun_phrase(adjs(cons(adj_ph(sub_clause(conjunction(C),
                                                                                          modify(N1),
                                                                                          no_subject(),
                                                                                          VP,
                                                                                          preposition("的")),
                                                                               modify(N1)),
                                                                        Mods),
                                                                   MR),
                                                              noun(N1)),
                                                  function("object")),
                                           More),
                                      function("object")),
                                 adverbial(nil)),
                             F)},
                     R)),
    };
    // Chinese names the source first, English the quotation. With 書 as the object and 中 的 " A B "
    // as the words, Q is A B, and the new object reads: quote mark, the items of A B, quote mark,
    // "in", 書. The closing mark, "in" and the old object are appended behind the items, then the
    // opening mark is put in front. Verb, adverbs and adverbial stay as they were.
    rules.rule("中的 and a quotation") = {
        Words == cons(single("中"), cons(single("的"), cons(single("\""), After))),
        searchkeystr1_0(After, "\"", Q, Rest),
        phrase_end_0(Rest),
        VPs == vp2s({phrase(vp1(As0,
                                V,
                                np2s({phrase(phrase_list(Quoted), function("object"))}, function("object")),
                                D),
                            F)},
                    R),
        closed_stretch_items(Q, I),
        append(I, cons(noun("\""), cons(eng("in"), Quoted)), Inner),
        Tree ==
            sentence(Adverbial,
                     Subject,
                     vp2s({phrase(vp1(As0,
                                      V,
                                      np2s({phrase(phrase_list(cons(noun("\""), Inner)), function("object"))},
                                           function("object")),
                                      D),
                                  F)},
                          R)),
    };
    // 你 到 的 時候 , 需要 做 什麼: "what do you need to do when you arrive".
    rules.rule("what-question with a when-clause") = {
        Adverbial == adverbial(nil),
        Words == cons(single(W), After),
        once({
            withmark("?"),
            is_noun("什麼", _),
            member_0(W, {"需要", "應該", "應", "要"}),
            searchkeystr1_0(After, "什麼", B, A2),
            get_adverb_0(_, A2, Rest),
            phrase_end_0(Rest),
        }),
        once({
            get_subject(Subject, H),
            get_verbs0_0(Verbs, Hd, cons(single(W), B), R1),
            get_VP_rest1_0(VP, advs(nil), Verbs, Hd, H, "predicator", R1, nil),
        }),
        Tree == sentence4(conjunction("what"), when_adverbial(VPs), Subject, vp2s({VP}, "predicator")),
    };
    // The same frame as the rule above, but without the tests for a question mark and 什麼. W is
    // only checked here: get_verbs0_0 is given Words, not the words after W, so that 需要 or 應該
    // becomes part of the verb group. once keeps the first reading that ends at a phrase end.
    rules.rule("need or should with a when-clause") = {
        Adverbial == adverbial(nil),
        Words == cons(single(W), _),
        once({
            member_0(W, {"需要", "應該", "應", "要"}),
            get_subject(Subject, H),
            get_verbs0_0(Verbs, Hd, Words, R1),
            get_VP_rest1_0(VP, advs(nil), Verbs, Hd, H, "predicator", R1, Rest),
            phrase_end_0(Rest),
        }),
        Tree == sentence(when_adverbial(VPs), Subject, vp2s({VP}, "predicator")),
    };
    // The once group only looks ahead for a joiner with 什麼 somewhere behind it; After is not used
    // again, and get_clauses receives Words with the joiner still in front. In 我 知道 他 吃 什麼 , 喝 什麼
    // the object O is the first clause and the words start at the comma. O2 then takes the place
    // of O, with the rest of the verb phrase unchanged.
    rules.rule("further what-clauses as objects") = {
        once({comma_or_conj_0(Words, After), searchkeystr_0(After, "什麼", _, _)}),
        VPs == vp2s({phrase(vp1(As0, V, O, D), F)}, R),
        O == np2s({phrase(sub_clause(_, _, _, _, _), function("object"))}, function("object")),
        get_clauses(O, O2, Verb, Words, Rest),
        Tree == sentence(Adverbial, Subject, vp2s({phrase(vp1(As0, V, O2, D), F)}, R)),
    };
    // 房間 有 點 小: 有 gives way to the copula, "the room is a bit small".
    rules.rule("有 before an adjective") = {
        VPs == vp2s({phrase(vp0(advs(nil), verbs(cons(verb("有"), _), "有"), adverbial(nil)), _)}, _),
        adj_adverbs0_0(As, Words, R1),
        adjective_0(W, R1, R2),
        get_de_0(R2, Rest),
        phrase_end_0(Rest),
        Tree == sentence(Adverbial, Subject, adjective_predicate(As, W, adverbial(nil))),
    };
    // 他 來 了 很 好: "it is good that he came". The adverb read before the adjective is not
    // kept, so a negation must not be read there.
    rules.rule("it is ADJ that") = {
        !(Subject == np2s(nil, _)),
        VPs == vp2s(cons(X, _), _),
        !(X == phrase(vp_pd(_, _, _, _), _)),
        !member_0(Verb, {"看到", "發現", "瞭解", "見到", "認識", "是", "不只是", "不僅是"}),
        null_or_adverb_0(Ad, Words, R1),
        !all({Ad == adverb(Adv), negating_adverb(Adv)}),
        pre_adj_begin_0(R1, R2),
        rid_of_adverb(R2, R3),
        adj_adverbs0_0(As, R3, R4),
        adjective_0(W, R4, R5),
        get_de_0(R5, R6),
        noun_pre_adj_cons(W),
        !has_letter("adjective", W, 'b'),
        rid_of_liao_0(R6, Rest),
        phrase_end_0(Rest),
        Tree == sentence(Adverbial,
                         it_subject(),
                         adjective_predicate(As, W, adverbial({phrase_list({eng("that"), Subject, VPs})}))),
    };
}

}  // namespace talmo::parser::bCEP0
