// Embedded object clauses, first rules: the phrase-by-phrase hand-over, whether-clauses of
// 是不是 and of A-not-A verbs, place questions, "how old", "how much", "what", "what time it is"
// and "why".
#include "parser/embedded_clauses/object_clauses.h"

namespace talmo::parser::bCEP1 {

// Adds the question rules for an embedded object clause: Words goes in, Clause comes out as a
// tree, and Rest holds what was not read. Most rules check the role and the dictionary first,
// split the words at a question word, read a subject from the part before it and a verb phrase
// from what remains, and join them under a conjunction. Where a rule binds H with the subject, it
// usually hands it to the verb phrase reader. Only the first rule commits; after that a failure
// leaves the later rules open, so their order decides which reading is offered first.
void add_question_clauses(Rules<get_clause_0> rules) {
    auto [Clause, Role, Verb, Words, Rest] = rules.arguments();
    TextVar K, H, Aux, Q, N, A, V, X, Y, Key, Adj, W;
    SenlistVar T, T2, Before, After, W1, W1b, W2, W2b, W3, W4, R, R1, R2;
    SyntVar VP, VP1, VP2, Subject, Adverbial, Verbs, NP, Object;
    SyntListVar Advs;
    StrlistVar Marks;

    // The phrase-by-phrase analysis has its own clause reader, and nothing else is tried.
    rules.rule("phrase-by-phrase analysis") = {
        ph_parsing_flag(),
        commit,
        ph_clause_0(Clause, Role, Verb, Words, Rest),
    };
    // 是 不 是 要 去: "whether to go".
    rules.rule("是 不 是 at the head") = {
        begins(Words, {"是", "不", "是"}, T),
        object_roles(Role),
        vp_0(VP, "", _, "predicator", T, Rest),
        Clause == sub_clause(conjunction("whether"), adverbial(nil), no_subject(), VP, preposition("")),
    };
    // 他 是 不是 學生: "whether he is a student"; first with the 是.
    rules.rule("a subject and 是不是, with the copula") = {
        object_roles(Role),
        is_verb("是", _),
        is_adverb("不", _),
        searchkeystr1_0(Words, "是不", Before, After),
        begins(After, {"是"}, _),
        nps_0(Subject, H, "subject", Before, nil),
        vp_0(VP, H, _, "predicator", After, Rest),
        Clause == sub_clause(conjunction("whether"), adverbial(nil), Subject, VP, preposition("")),
    };
    // Tried when the reading with the copula fails or is given up. For 他 是不是 去, the rule above
    // gives vp_0 the words 是 去, while this one steps over the second 是 and gives it 去. In both,
    // the subject has to use up everything before 是不, so an adverb left there makes the rule fail
    // unless nps_0 can take it in.
    rules.rule("a subject and 是不是, without the copula") = {
        object_roles(Role),
        is_verb("是", _),
        is_adverb("不", _),
        searchkeystr1_0(Words, "是不", Before, After),
        begins(After, {"是"}, T),
        nps_0(Subject, H, "subject", Before, nil),
        vp_0(VP, H, _, "predicator", T, Rest),
        Clause == sub_clause(conjunction("whether"), adverbial(nil), Subject, VP, preposition("")),
    };
    // 他 在 哪裡: "where he is".
    rules.rule("在哪裡 at the end") = {
        object_roles(Role),
        is_preposition("在", _),
        member1_2(K, {"哪裡", "哪兒"}),
        is_conj(K, _),
        text_join("在", K, Key),
        searchkeystr1_0(Words, Key, Before, Rest),
        phrase_end_0(Rest),
        adverbialh_0(Adverbial, "adverbial", "predicator", Before, W1),
        get_comma_0(W1, W2),
        nps_0(Subject, H, "subject", W2, nil),
        get_where_aux_0(Aux, H),
        Clause == sub_clause(conjunction(K),
                             adverbial(nil),
                             Subject,
                             phrase(vp0(advs(nil),
                                        verbs({auxiliary(Aux), advs(nil), verb("是"), adverb("")}, "be"),
                                        Adverbial),
                                    function("predicator")),
                             preposition("")),
    };
    // Here the clause has a verb of its own, where the rule above supplies "be". For 他 住 哪裡,
    // Before is 他 住; the subject takes 他 and the verb group must use up the rest, 住. Anything else
    // between the verb and the question word, such as an object, makes the rule fail. An adverbial
    // at the head is read first and placed after the verbs in the tree. Unlike the rule above,
    // this one does not serve a direct object.
    rules.rule("哪裡 at the end") = {
        Role == "object",
        member1_2(K, {"哪裡", "哪兒"}),
        is_conj(K, _),
        searchkeystr1_0(Words, K, Before, Rest),
        phrase_end_0(Rest),
        adverbialh_0(Adverbial, "adverbial", "predicator", Before, W1),
        get_comma_0(W1, W2),
        nps_0(Subject, _, "subject", W2, W3),
        get_verbs0_0(Verbs, _, W3, nil),
        Clause == sub_clause(conjunction(K),
                             adverbial(nil),
                             Subject,
                             phrase(vp0(advs(nil), Verbs, Adverbial), function("predicator")),
                             preposition("")),
    };
    // 他 幾 歲: "how old he is".
    rules.rule("how old") = {
        Role == "object",
        member1_2(Q, {"多少", "多大", "幾"}),
        is_adjective(Q, _),
        member1_2(N, {"年齡", "歲", "歲數"}),
        is_noun(N, _),
        searchkeystr1_0(Words, Q, Before, After),
        After == cons(single(N), T),
        rid_of_liao_0(T, Rest),
        phrase_end_0(Rest),
        np_0(NP, "subject", H, Before, W1),
        get_adverbs0_0(Advs, W1, W2),
        rid_of_you_shi_0(W2, nil),
        has_noun_letter(H, 'u'),
        Clause == phrase_list({eng("how old"),
                               sentence(adverbial(nil),
                                        np2s({NP}, function("subject")),
                                        vp2s({phrase(vp0(advs(Advs), bare_copula(), adverbial(nil)),
                                                     function("predicator"))},
                                             "predicator"))}),
    };
    // 價錢 有多大: "how much the price is"; the sentence ends with a full stop, until this
    // reading is given up.
    rules.rule("how much") = {
        Role == "object",
        is_verb("有", _),
        is_adjective("多大", _),
        searchkeystr1_0(Words, "有多大", Before, Rest),
        phrase_end_0(Rest),
        np0_0(NP, "object", _, Before, nil),
        Clause ==
            phrase_list(
                {eng("how much"),
                 sentence(
                     adverbial(nil),
                     no_subject(),
                     vp2s({phrase(
                              vp1(advs(nil), bare_copula(), np2s({NP}, function("object")), adverbial(nil)),
                              function("predicator"))},
                          "predicator"))}),
        collect(K, {withmark(K)}, Marks),
        full_stop_mark(Marks),
    };
    // 他 要 什麼: "what he wants".
    rules.rule("什麼 at the end") = {
        is_noun("什麼", _),
        object_roles(Role),
        searchkeystr1_0(Words, "什麼", Before, Rest),
        phrase_end_0(Rest),
        np_0(NP, "subject", H, Before, W1),
        vp_0(VP, H, _, "predicator", W1, nil),
        Clause ==
            sub_clause(
                conjunction("what"), adverbial(nil), np2s({NP}, function("subject")), VP, preposition("")),
    };
    // Reads strictly from the front, without a search. For 現在 是 幾點 鐘 了, the adverb is read first,
    // then rid_of_you and rid_of_shi_0 work in turn on what it left, and 幾點 and 鐘 must come next
    // as two separate words. A subject before them that get_adverb_0 cannot read makes the rule
    // fail. The result is a fixed English phrase followed by the adverb, not a clause with a
    // subject and a verb, and Verb is not consulted.
    rules.rule("what time it is") = {
        Role == "object",
        is_noun("幾點", _),
        is_noun("鐘", _),
        get_adverb_0(A, Words, R1),
        rid_of_you(R1, R2),
        rid_of_shi_0(R2, W1),
        W1 == plain_words({"幾點", "鐘"}, T),
        rid_of_liao_0(T, Rest),
        phrase_end_0(Rest),
        Clause == phrase_list({eng("what time it is"), adverb(A)}),
    };
    // 他 說 的: "what he said".
    rules.rule("what someone said") = {
        Role == "object",
        noun_or_adj_0(Words),
        is_void("的", _),
        searchkeystr1_0(Words, "的", Before, Rest),
        phrase_end_0(Rest),
        np_0(NP, "cls_subject", H, Before, W1),
        verb_0(V, W1, nil),
        V == "說",
        subject_constraint_0(H, V),
        Clause == sub_clause(conjunction("what"),
                             adverbial(nil),
                             np2s({NP}, function("cls_subject")),
                             phrase(vp0(advs(nil), verbs({verb(V), adverb("")}, V), adverbial(nil)),
                                    function("cls_predicator")),
                             preposition("")),
    };
    // 想 這 件 事 他 怎麼 做: "thought why he did it".
    rules.rule("怎麼 after 想: why") = {
        Role == "object",
        member_0(Verb, {"心想", "想"}),
        is_conj("怎麼", _),
        searchkeystr1_0(Words, "怎麼", Before, After),
        np0_0(Object, "object", _, Before, nil),
        nps_0(Subject, _, "subject", After, R1),
        get_adverbs0_0(Advs, R1, R2),
        get_verbs0_0(Verbs, _, R2, Rest),
        Clause ==
            sub_clause(conjunction("why"),
                       adverbial(nil),
                       Subject,
                       phrase(vp1(advs(Advs), Verbs, np2s({Object}, function("object")), adverbial(nil)),
                              function("predicator")),
                       preposition("")),
    };
    // For 知道 味道 如何, Before is 味道, and nps_0 must use all of it. The noun phrase does not become
    // the subject: it is the predicative of a bare copula, while the subject slot holds an empty
    // noun phrase, so the tree reads "what", 是, 味道. The list of main verbs keeps the rule to 知 and
    // 知道. No phrase end is required, so words after the question word are returned in Rest.
    rules.rule("如何 or 怎樣 after 知道: what") = {
        Role == "object",
        member_0(Verb, {"知", "知道"}),
        member1_2(K, {"如何", "怎樣"}),
        is_conj(K, _),
        searchkeystr1_0(Words, K, Before, Rest),
        nps_0(NP, _, "object", Before, nil),
        Clause == sub_clause(conjunction("what"),
                             adverbial(nil),
                             np2s(nil, function("object")),
                             phrase(vp_pd(advs(nil), bare_copula(), {predicative(NP)}, adverbial(nil)),
                                    function("predicator")),
                             preposition("")),
    };
    // 知道 這 是 由 他 做 還是 由 她 做: the two agents as alternatives.
    rules.rule("知道 ... 是 由 ... 還是 ...") = {
        Role == "object",
        Verb == "知道",
        once({
            !begins(Words, {"是"}, _),
            is_conj("還是", _),
            np_0(NP, "subject", H, Words, W1),
            W1 == plain_words({X, Y}, _),
            member_0(X, {"是", "將"}),
            member_0(Y, {"由", "被"}),
            W1 == cons(_, W1b),
            adv_VP_0(VP1, H, _, "predicator", W1b, W2),
            get_comma1(W2, W2b),
            handle_word_0("還是", W2b, W3),
        }),
        add_you(Y, W3, W4),
        adv_VP_0(VP2, "", _, "predicator", W4, Rest),
        Clause == sub_clause(conjunction(""),
                             adverbial(nil),
                             np2s({NP}, function("subject")),
                             vp2s({VP1, conjunction("還是"), VP2}, "cls_predicator"),
                             preposition("")),
    };
    // The question word is cut out and the two sides are joined, so the clause is read as if it
    // had never been interrupted. For 他 在哪裡 工作, W1 is 他 工作, the subject is 他 and the verb phrase
    // 工作: "where he works". The join must come before the subject is read, as the verb phrase
    // stands after the cut. Only K goes into the conjunction, and 在 is left out of the tree. The
    // subject may be missing.
    rules.rule("在哪裡 inside the clause") = {
        Role == "object",
        is_preposition("在", _),
        member1_2(K, {"哪裡", "哪兒"}),
        is_conj(K, _),
        text_join("在", K, Key),
        searchkeystr1_0(Words, Key, Before, After),
        join_lists<Sen>(Before, After, W1),
        null_or_NPS_0(Subject, H, "cls_subject", W1, W2),
        adv_VP_0(VP, H, _, "cls_predicator", W2, Rest),
        Clause == sub_clause(conjunction(K), adverbial(nil), Subject, VP, preposition("")),
    };
    // Works like the 在 rule above, with one more step: the words after the key first go through
    // rid_of_qu, and its result T, not After, is joined to Before. Using After there would bypass
    // that step. For 他 到哪裡 吃飯, the words read as the clause are 他 吃飯, under the conjunction 哪裡. 到
    // itself does not reach the tree.
    rules.rule("到哪裡 inside the clause") = {
        Role == "object",
        is_preposition("到", _),
        member1_2(K, {"哪裡", "哪兒"}),
        is_conj(K, _),
        text_join("到", K, Key),
        searchkeystr1_0(Words, Key, Before, After),
        rid_of_qu(After, T),
        join_lists<Sen>(Before, T, W1),
        null_or_NPS_0(Subject, H, "cls_subject", W1, W2),
        adv_VP_0(VP, H, _, "cls_predicator", W2, Rest),
        Clause == sub_clause(conjunction(K), adverbial(nil), Subject, VP, preposition("")),
    };
    // 他 去 不 去: "whether he goes".
    rules.rule("an A-not-A verb") = {
        object_roles(Role),
        is_adverb("不", _),
        search_cls_verb_0(Words, Before, After),
        nps_0(Subject, H, "subject", Before, nil),
        adv_VP_0(VP, H, _, "predicator", After, Rest),
        Clause == sub_clause(conjunction("whether"), adverbial(nil), Subject, VP, preposition("")),
    };
    // 質量 好 不 好: "whether the quality is good".
    rules.rule("an A-not-A adjective") = {
        object_roles(Role),
        is_adverb("不", _),
        searchkeystr1_0(Words, "不", Before, After),
        adjective_0(Adj, After, Rest),
        phrase_end_0(Rest),
        nps_0(Subject, _, "subject", Before, R),
        R == plain_words({W}, nil),
        is_single_0(W),
        text_join(W, _, Adj),
        Clause ==
            sub_clause(
                conjunction("whether"),
                adverbial(nil),
                Subject,
                phrase(vp_pd(advs(nil),
                             copula_verbs(),
                             {predicative(adjs({adj_ph(advs1(nil), adjective(Adj))}, modify("Subject")))},
                             adverbial(nil)),
                       function("predicator")),
                preposition("")),
    };
    // Differs from the A-not-A verb rule above only in its dictionary test, which asks for 不肯 or
    // 不願 as an auxiliary instead of 不 as an adverb. A is looked up and then not used again: the
    // split is left to search_cls_verb_0, which sees only the words. As before, the subject must
    // fill Before completely and the verb phrase starts at the first word of After, so a change to
    // one of the two rules probably belongs in the other as well.
    rules.rule("不肯 or 不願 and an A-not-A verb") = {
        object_roles(Role),
        member1_2(A, {"不肯", "不願"}),
        is_auxiliary(A, _),
        search_cls_verb_0(Words, Before, After),
        nps_0(Subject, H, "subject", Before, nil),
        adv_VP_0(VP, H, _, "predicator", After, Rest),
        Clause == sub_clause(conjunction("whether"), adverbial(nil), Subject, VP, preposition("")),
    };
    // The order differs from the 在哪裡 rule: the subject is read from Before alone, and only what it
    // leaves over is joined to After. The subject therefore cannot run on into words behind the
    // question word. For 他 昨天 在何時 到達, the subject is 他, W1 is 昨天, and the verb phrase is read from
    // 昨天 到達. If nothing stands before 在何時, the subject may stay empty. 在 is dropped and 何時 alone
    // becomes the conjunction.
    rules.rule("在何時") = {
        object_roles(Role),
        is_preposition("在", _),
        is_conj("何時", _),
        searchkeystr1_0(Words, "在何時", Before, After),
        null_or_NPS_0(Subject, H, "subject", Before, W1),
        join_lists<Sen>(W1, After, W2),
        adv_VP_0(VP, H, _, "predicator", W2, Rest),
        Clause == sub_clause(conjunction("何時"), adverbial(nil), Subject, VP, preposition("")),
    };
}

}  // namespace talmo::parser::bCEP1
