// The general rule of the verb-phrase entry, which reads the adverbials and the verb group and
// hands the rest to the complements of the main verb, and the predicates without a verb of
// their own that come after it: values, places, progressives, adjectives with degrees, and
// prepositional predicates.
#include "parser/post_verbal/post_verbal.h"
#include "parser/verb_phrase_entry/verb_phrase_entry.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP5 {

// Each goal takes the words the one before it left over: R1 is what follows the adverbials, R2 the
// same after the comma step, R3 what follows the verb group. For 他 昨天 在 家 看 了 一 本 書 the verb group
// has to be read before adv_vp1, because that call needs Verb to know which complements to look
// for. aux_cls_cons stands ahead of the verb group, so a clause beginning with 應能 is given up
// before any verb is read. This rule makes no phrase-end test of its own, so Rest is wherever
// adv_vp1 stops.
void add_general_entry(Rules<adv_VP_0> rules) {
    // The names are bound by position, in the order used by the calls of adv_VP_0 itself, such as
    // adv_VP_0(Inner, Subject, InnerVerb, "adv_predicator", T, R2). Subject is the head word of
    // the subject as text, not its phrase, which is why its noun letters can be tested.
    auto [VP, Subject, Verb, Role, Words, Rest] = rules.arguments();
    // Advs here is a whole adverbials node, as get_adv_phs0_0 gives it, and goes to adv_vp1
    // without being wrapped in advs(...).
    SyntVar Advs, Verbs;
    SenlistVar R1, R2, R3;

    // 他 昨天 在 家 看 了 一 本 書: the adverbials, the verb group, and what 看 takes after it.
    rules.rule("adverbials, verb group and complements") = {
        get_adv_phs0_0(Advs, Words, R1),
        get_comma_0(R1, R2),
        aux_cls_cons(R2, Role),
        get_verbs0_0(Verbs, Verb, R2, R3),
        adv_vp1(Advs, Verbs, Verb, VP, Subject, Role, R3, Rest),
    };
}

namespace {

// An adjective predicate of a person: 他 很 高興.
Term<Synt> person_adjective(const Term<SyntList>& advs_list, const Term<Text>& adj) {
    // The adverbs of the sentence go to the predicate, while the degree slot inside adj_ph stays
    // an empty adverb; degree_adjective does the reverse. The copula 是 is supplied here and does
    // not come from the words, so the rules that call this set Verb to 是 to agree with the head of
    // the verb group.
    return phrase(
        vp_pd(advs(advs_list),
              verbs({verb("是")}, "是"),
              {predicative(adjs({adj_ph(advs({adverb("")}), adjective(adj))}, function("predicative")))},
              adverbial(nil)),
        function("predicator"));
}

// An adjective with its degree: 好 極 了.
Term<Synt> degree_adjective(const Term<Text>& adj, const Term<Text>& degree) {
    // The degree is placed inside adj_ph, next to the adjective it grades: 好 極 了 gives adverb 極
    // with adjective 好. The outer adverbials are nil because the rules that call this start at the
    // adjective and read nothing before it. The degree may already be an English word, as "very"
    // is for 得 要 死.
    return phrase(
        vp_pd(advs(nil),
              copula_verbs_with_auxiliary(),
              {predicative(adjs({adj_ph(advs({adverb(degree)}), adjective(adj))}, function("predicative")))},
              adverbial(nil)),
        function("predicator"));
}

// A prepositional predicative of the subject: 在 桌子 上.
Term<Synt> prepositional_predicate(const Term<Text>& d1, const Term<Text>& d2, const Term<Text>& aux,
                                   const Term<Text>& prep, const Term<Synt>& np, const Term<Text>& closer) {
    // Preposition and closer enclose the noun phrase: 在 桌子 上 gives 在 before 桌子 and 上 after it.
    // Both adverbs have a fixed place in front of the copula, and the auxiliary goes into the verb
    // group; the rule for quoted phrases passes an empty auxiliary.
    return phrase(
        vp_pd(advs({adverb(d1), adverb(d2)}),
              verbs({auxiliary(aux), advs(nil), verb("是"), adverb("")}, "是"),
              {predicative(adjs({adj_phrase(preposition(prep), preposition_object(np), preposition(closer))},
                                modify("subject")))},
              adverbial(nil)),
        function("predicator"));
}

}  // namespace

// Most rules here work in the same way: test Role and Subject, read the words, require a phrase
// end at Rest, then fix Verb and build VP around a 是 or 有 that the sentence need not contain.
// Three rules (沒有, the passive with 要, and 好象) close with sentence_c_end_0 instead. That test
// takes VP as an argument, so it has to stay after the goal that builds VP. The phrase-end test
// matters because without it 氣溫 三十 度 could be accepted as a full predicate while words of the same
// phrase were still unread.
void add_predicates_without_verb(Rules<adv_VP_0> rules) {
    // The == goals both fill and test: Verb == "是" gives an open Verb its value and fails if
    // another value is already there. Some rules therefore state Verb before the costly reading
    // and others after it, with the same result. VP likewise receives its tree through ==.
    auto [VP, Subject, Verb, Role, Words, Rest] = rules.arguments();
    // These variables serve many rules and change their meaning between them. Head is the head
    // noun in the value and prepositional rules but the adjective in the general adjective
    // predicate. U is a unit that must end Head, since text_join(_, U, Head) leaves the part in
    // front open; A is the adjective looked for after 比, and E is what select_adj makes of it for
    // the tree.
    TextVar W1, W2, InnerVerb, Head, U, N, A, E, Aux, D1, D2, P, Closer, Adj;
    // R1 to R7 are the successive remainders of one reading. B and After are the two sides of a
    // key word found by searchkeystr1_0. A nil passed as the remainder means the part must be used
    // up completely: in 他 比 我 大, T is 我 大, the key 大 leaves B as 我, and np_0 with nil accepts it
    // because nothing of B is left over.
    SenlistVar T, R1, R2, R3, R4, R5, R6, R7, B, After;
    // Inner holds a verb phrase found inside the predicate. The progressive rule gets it by
    // calling adv_VP_0 again, on the shorter list after 在: for 在 看 書 that list is 看 書 and
    // InnerVerb becomes 看. The test InnerVerb != "是" must follow that call, and it keeps out inner
    // phrases that are themselves copula predicates, such as another progressive. The outer phrase
    // reports 是 as its verb, not 看.
    SyntVar NP, Inner, Agent, Adverbial;
    // These are plain lists, which the rules wrap with advs(...) or adjs(...) when they build the
    // tree, unlike the ready node that get_adv_phs0_0 yields.
    SyntListVar Advs, Adjs;

    // 氣溫 三十 度: "the temperature is thirty degrees".
    rules.rule("a temperature value") = {
        Role == "predicator",
        Words == cons(single(W1), cons(single(W2), Rest)),
        is_adjective(W1, _),
        member_0(Subject, {"氣溫", "溫度"}),
        member_0(W2, {"攝氏度", "度"}),
        phrase_end_0(Rest),
        Verb == "是",
        VP ==
            phrase(
                vp1(advs(nil),
                    plain_verb_group("是"),
                    np2s({phrase(noun_phrase(adjs({adj_ph(advs1(nil), adjective(W1))}, modify(W2)), noun(W2)),
                                 function("object"))},
                         function("object")),
                    adverbial(nil)),
                function("predicator")),
    };
    // 他 在 這兒: "he is here".
    rules.rule("在 a place word") = {
        Role == "predicator",
        Words == cons(single("在"), cons(single(W2), T)),
        member_0(W2, {"這兒", "那兒", "這裡", "那裡"}),
        rid_of_void(T, Rest),
        phrase_end_0(Rest),
        Verb == "是",
        VP == phrase(vp_pd(advs(nil),
                           plain_verb_group("是"),
                           {predicative(adjs(
                               {adj_phrase(preposition(""),
                                           preposition_object(bare_noun_phrase(W2, "Preposition Object")),
                                           preposition(""))},
                               modify("subject")))},
                           adverbial(nil)),
                     function("predicator")),
    };
    // The verb group is written out by hand instead of being read by get_verbs0_0, and the words
    // after 沒有 go to adv_vp1 as its complements: in 他 沒有 錢, T is 錢. Words must begin with 沒有, so
    // no adverbial may precede it, and any Role is accepted and passed on.
    rules.rule("沒有 as the verb") = {
        Words == cons(single("沒有"), T),
        Verb == "沒有",
        adv_vp1(advs(nil), verbs({verb("沒有")}, "沒有"), "沒有", VP, Subject, Role, T, Rest),
        sentence_c_end_0(VP, Rest),
    };
    // 這 件 事 要 錢: "this needs money".
    rules.rule("要 and a noun") = {
        Role == "predicator",
        Words == cons(single("要"), cons(single(W2), Rest)),
        has_noun_letter(W2, 'R'),
        has_noun_letter(Subject, 'g'),
        phrase_end_0(Rest),
        Verb == "要",
        VP == phrase(vp1(advs(nil), plain_verb_group("要"), word_np(W2, "object"), adverbial(nil)),
                     function("predicator")),
    };
    // 他 在 看 書: "he is reading".
    rules.rule("progressive 在 and a verb phrase") = {
        member_0(Role, {"adv_predicator", "predicator", "cls_predicator"}),
        get_adverbs2_0(Advs, Words, R1),
        R1 == cons(single("在"), T),
        adv_VP_0(Inner, Subject, InnerVerb, "adv_predicator", T, R2),
        InnerVerb != "是",
        rid_of_void(R2, Rest),
        phrase_end_0(Rest),
        !begins(Rest, {"和"}, _),
        Verb == "是",
        VP ==
            phrase(vp_pd(advs(Advs),
                         plain_verb_group("是"),
                         {predicative(np2s({participle_np(Inner, function("object"))}, function("object")))},
                         adverbial(nil)),
                   function("adv_predicator")),
    };
    // 面積 一百 平方米: "the area has a hundred square metres".
    rules.rule("an area value") = {
        Subject == "面積",
        Role == "predicator",
        Verb == "有",
        np0_0(NP, "object", Head, Words, Rest),
        phrase_end_0(Rest),
        member1_2(U, {"平方米", "平方"}),
        text_join(_, U, Head),
        VP == phrase(vp_pd(advs(nil),
                           plain_verb_group("有"),
                           {predicative(np2s({NP}, function("object")))},
                           adverbial(nil)),
                     function("predicator")),
    };
    // 他 有 頭髮 很 長: a noun with its adjective after it. A time has nothing: 1995年 以前 的 中國
    // 很 窮 is "China before 1995 is very poor", never "1995 has very poor China of the past".
    rules.rule("有 and a noun with an adjective after it") = {
        Role == "predicator",
        one_advs_0(Advs, Words, R1),
        R1 == cons(single(N), _),
        is_noun(N, _),
        !has_noun_letter(N, 'e'),
        Subject != "",
        !has_noun_letter(Subject, 'a'),
        rev_nps_0(NP, "predicator", _, R1, Rest),
        phrase_end_0(Rest),
        Verb == "有",
        VP == phrase(vp1(advs(Advs), plain_verb_group("有"), NP, adverbial(nil)), function("predicator")),
    };
    // 他 比 我 大: "he is older than I".
    rules.rule("比 a person 大") = {
        Words == cons(single("比"), T),
        has_noun_letter(Subject, 'u'),
        member1_2(A, {"大", "小"}),
        is_adjective(A, _),
        searchkeystr1_0(T, A, B, Rest),
        phrase_end_0(Rest),
        np_0(NP, "Preposition Object", Head, B, nil),
        has_noun_letter(Head, 'u'),
        select_adj(A, E),
        Verb == "是",
        VP == phrase(vp_pd(advs({adv_p(preposition("比"), preposition_object(NP), preposition(""))}),
                           verbs({verb("是")}, "是"),
                           {predicative(
                               adjs({adj_ph(advs({adverb("")}), adjective(E))}, function("predicative")))},
                           adverbial(nil)),
                     function("predicator")),
    };
    // 她 很 漂亮: "she is beautiful".
    rules.rule("general adjective predicate") = {
        is_name_cons(Subject, Words),
        member_0(Role, {"predicator", "cls_predicator", "adv_predicator"}),
        once({
            one_pre_adv(Advs, Words, R1),
            get_auxiliary_0(Aux, R1, R2),
            rid_of_er(R2, R3),
            get_pre_adj_0(Adjs, Head, R3, R4),
            pre_adj_cons(Subject, Head),
            rid_of_void(R4, R5),
            adj_pd_adverbial(Adverbial, Head, R5, Rest),
            phrase_end_0(Rest),
        }),
        Verb == "是",
        VP == phrase(vp_pd(advs(Advs),
                           verbs({auxiliary(Aux), advs(nil), verb("是"), adverb("")}, "是"),
                           {predicative(adjs(Adjs, function("predicative")))},
                           Adverbial),
                     function("predicator")),
    };
    // A narrower companion of the earlier area rule: the phrase is read as a "pd_object" and its
    // head must be exactly 平方米, where the other accepts any head that ends in 平方米 or 平方. Head is
    // filled by np_0, so the unit test has to come after it.
    rules.rule("an area of square metres") = {
        Subject == "面積",
        Role == "predicator",
        Verb == "有",
        np_0(NP, "pd_object", Head, Words, Rest),
        member_0(Head, {"平方米"}),
        phrase_end_0(Rest),
        VP == phrase(vp_pd(advs(nil),
                           verbs({verb("有")}, "有"),
                           {predicative(np2s({NP}, function("pd_object")))},
                           adverbial(nil)),
                     function("adv_predicator")),
    };
    // 好 極 了: "is extremely good".
    rules.rule("adjective 極") = {
        Role == "predicator",
        Words == cons(single(W1), cons(single("極"), T)),
        is_adjective(W1, _),
        rid_of_liao_0(T, Rest),
        phrase_end_0(Rest),
        Verb == "是",
        VP == degree_adjective(W1, "極"),
    };
    // 好 得很 gives W1 as 好 and T as 得很, which adverb_0 must find at the front of T. The tree
    // receives 很 as the degree, not 得很. No closing 了 is dropped here, as it is after 極 and 得 要 死.
    rules.rule("adjective 得很") = {
        Role == "predicator",
        Words == cons(single(W1), T),
        is_adjective(W1, _),
        adverb_0("得很", T, Rest),
        phrase_end_0(Rest),
        Verb == "是",
        VP == degree_adjective(W1, "很"),
    };
    // 累 得 要 死: "is very tired".
    rules.rule("adjective 得要死") = {
        Role == "predicator",
        Words == cons(single(W1), cons(single(W2), cons(single("要"), cons(single("死"), T)))),
        is_adjective(W1, _),
        member_0(W2, {"得", "的"}),
        rid_of_liao_0(T, Rest),
        phrase_end_0(Rest),
        Verb == "是",
        VP == degree_adjective(W1, "very"),
    };
    // 書 在 桌子 上: "the book is on the table".
    rules.rule("a prepositional predicate") = {
        Role == "predicator",
        once({
            Subject != "participle_np",
            !member_0(Subject, {"要求", "存在", "分布"}),
            !has_letter("verb", Subject, 'I'),
            get_adverb_0(D1, Words, R1),
            get_adverb_0(D2, R1, R2),
            rid_of_adverbs_0(R2, R3),
            get_auxiliary_0(Aux, R3, R4),
            preposition_0(P, R4, R5),
            member_0(P, {"在", "至", "照", "從", "自", "對", "與", "和", "同", "沿著"}),
            np0_0(NP, "Preposition Object", Head, R5, R6),
            handle_prep_0("adj", P, Closer, R6, R7),
            !member_0(Closer, {"的", "之"}),
            suf_p_cons(P, Closer),
            prep_obj_constraint_0(P, Closer, Head),
            rid_of_adverbs_0(R7, Rest),
            phrase_end_0(Rest),
        }),
        advh_constraint(Rest),
        Verb == "是",
        VP == prepositional_predicate(D1, D2, Aux, P, NP, Closer),
    };
    // searchkeystr1_0 splits the words at 在, and everything before it must be adverbs, since
    // get_adverbs2_0 has to end at nil. With 還 在 followed by an adjective, B is 還 and After starts
    // at the adjective. 在 itself leaves no trace in VP, because person_adjective receives just the
    // adverbs and the adjective. A word that is also a noun or a preposition is refused, as 在
    // before such a word can open a place phrase instead.
    rules.rule("在 and an adjective of a person") = {
        Role == "predicator",
        is_preposition("在", _),
        Verb == "是",
        has_noun_letter(Subject, 'u'),
        searchkeystr1_0(Words, "在", B, After),
        get_adverbs2_0(Advs, B, nil),
        adjective_0(Adj, After, R2),
        !has_letter("adjective", Adj, 'b'),
        !is_preposition(Adj, _),
        !is_noun(Adj, _),
        rid_of_zhuo(R2, R3),
        rid_of_void(R3, Rest),
        phrase_end_0(Rest),
        VP == person_adjective(Advs, Adj),
    };
    // The same split, made at 正在 as one word. Nouns and prepositions are not refused here: 正在 is
    // looked up as an auxiliary, not as the preposition that opens a place phrase.
    rules.rule("正在 and an adjective of a person") = {
        Role == "predicator",
        is_auxiliary("正在", _),
        Verb == "是",
        has_noun_letter(Subject, 'u'),
        searchkeystr1_0(Words, "正在", B, After),
        get_adverbs2_0(Advs, B, nil),
        adjective_0(Adj, After, R2),
        !has_letter("adjective", Adj, 'b'),
        rid_of_zhuo(R2, R3),
        rid_of_void(R3, Rest),
        phrase_end_0(Rest),
        VP == person_adjective(Advs, Adj),
    };
    // Without a marker to split at, the adverbs are read from the front and the adjective must
    // follow them directly. The noun test is kept, so a word that can be either is not taken as an
    // adjective here.
    rules.rule("an adjective of a person") = {
        Role == "predicator",
        Verb == "是",
        has_noun_letter(Subject, 'u'),
        get_adverbs2_0(Advs, Words, After),
        adjective_0(Adj, After, R2),
        !has_letter("adjective", Adj, 'b'),
        !is_noun(Adj, _),
        rid_of_zhuo(R2, R3),
        rid_of_void(R3, Rest),
        phrase_end_0(Rest),
        VP == person_adjective(Advs, Adj),
    };
    // 他 正 忙著 寫 信: "he is busy writing a letter".
    rules.rule("忙著 and a verb phrase") = {
        Role == "predicator",
        is_adjective("忙", _),
        is_void("著", _),
        has_noun_letter(Subject, 'l'),
        searchkeystr1_0(Words, "忙著", B, After),
        verb_0(_, After, _),
        get_adverbs2_0(Advs, B, R1),
        rid_of_zai_0(R1, R2),
        get_auxiliary_0(Aux, R2, nil),
        vp_0(Inner, Subject, _, "predicator", After, R4),
        rid_of_void(R4, Rest),
        phrase_end_0(Rest),
        Verb == "是",
        VP == phrase(vp_pd(advs(Advs),
                           verbs({auxiliary(Aux), advs(nil), verb("是")}, "是"),
                           {predicative(
                               adjs({adj_ph(advs({adverb("")}), adjective("忙"))}, function("predicative")))},
                           adverbial({adv(infinitive(conjunction(""), vp2s({Inner}, "inf_predicator")),
                                          modify("是"))})),
                     function("predicator")),
    };
    // D1 is read before the opening quote and D2 inside it. B holds the words between the quotes,
    // and handle_prep_0 must end at nil, so the quotation has to be one prepositional phrase and
    // nothing more: from " 在 桌子 上 " the rule takes 在, 桌子 and 上. The quotes themselves are not kept
    // in VP. The phrase end is tested on the words after the closing quote, before the quoted part
    // is analysed.
    rules.rule("a prepositional predicate in quotes") = {
        Role == "predicator",
        get_adverb_0(D1, Words, R1),
        R1 == cons(single("\""), T),
        searchkeystr1_0(T, "\"", B, Rest),
        phrase_end_0(Rest),
        get_adverb_0(D2, B, R2),
        preposition_0(P, R2, R3),
        member_0(P, {"在", "與", "和", "同"}),
        np0_0(NP, "Preposition Object", _, R3, R4),
        handle_prep_0("adj", P, Closer, R4, nil),
        Verb == "是",
        VP == prepositional_predicate(D1, D2, "", P, NP, Closer),
    };
    // 這 件 事 要 他 來 辦: "this is to be done by him".
    rules.rule("要 agent V as a passive") = {
        Words == cons(single("要"), T),
        member_0(Role, {"predicator", "cls_predicator"}),
        np_0(Agent, "Preposition Object", _, T, R1),
        rid_of_lai_0(R1, R2),
        verb_0(Verb, R2, Rest),
        verb_object_constraint_0(Verb, Subject),
        VP ==
            phrase(passive_voice(auxiliary("是"),
                                 advs({adv_p(preposition("by"), preposition_object(Agent), preposition(""))}),
                                 verbs({auxiliary("要"), advs(nil), verb(Verb), adverb("")}, Verb),
                                 adverbial(nil)),
                   function("predicator")),
        sentence_c_end_0(VP, Rest),
    };
    // The inner phrase is read with an empty subject and becomes a participle after "as": 好象 看 書
    // gives the copula with "as" and the participle of 看 書. Role is not tested but copied into the
    // result, so the predicate takes whatever function the caller asked for.
    rules.rule("好象 and a verb phrase") = {
        Words == cons(single(W1), T),
        member_0(W1, {"好象", "如同"}),
        vp_0(Inner, "", _, "predicator", T, R1),
        rid_of_prep1(R1, Rest),
        Verb == "是",
        VP == phrase(vp_pd(advs({adverb("")}),
                           copula_verbs_with_auxiliary(),
                           {predicative(
                               adjs({adj_phrase(preposition("as"),
                                                np2s({participle_np(Inner, function("Preposition Object"))},
                                                     function("Preposition Object")),
                                                preposition(""))},
                                    modify("subject")))},
                           adverbial(nil)),
                     function(Role)),
        sentence_c_end_0(VP, Rest),
    };
    // The object stands before the verb, as in 他 信 寫到一半: B is 信, which is read first for adverbs
    // and then for a noun phrase that must use it up. In the tree the object goes back to its
    // place after the verb. A subject with the letter g, which the 必須 rules use for things, is
    // left out.
    rules.rule("寫到一半 after its object") = {
        Role == "predicator",
        !has_noun_letter(Subject, 'g'),
        is_verb("寫到一半", _),
        searchkeystr1_0(Words, "寫到一半", B, Rest),
        phrase_end_0(Rest),
        get_adverbs0_0(Advs, B, R1),
        np_0(NP, "object", _, R1, nil),
        Verb == "寫到一半",
        VP == phrase(vp1(advs(Advs),
                         verbs({verb("寫到一半")}, "寫到一半"),
                         np2s({NP}, function("object")),
                         adverbial(nil)),
                     function("predicator")),
    };
    // The work is passed on whole: verb_phrase3_0 fills VP, Verb and Rest, and this rule adds no
    // phrase-end test to what it returns.
    rules.rule("以 … 為 and the copula predicates") = {
        Role == "predicator",
        verb_phrase3_0(_, VP, Subject, "predicator", Verb, Words, Rest),
    };
}

}  // namespace talmo::parser::bCEP5
