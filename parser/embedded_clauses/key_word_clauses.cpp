// Embedded object clauses, continued: clauses led or held by a question word (是否, 如何, 何時,
// 誰 ...), "there is" clauses, gerund and infinitive subjects, and that-clauses after verbs of
// saying and thinking that have an adverbial or a comma of their own.
#include "parser/embedded_clauses/object_clauses.h"

namespace talmo::parser::bCEP1 {
namespace {

// Both rules that use this list pick the key inside a once, so a sentence gets the first key that
// passes all the steps grouped with it, and a verb phrase that fails later does not bring another
// key. The rule for a leading question word has its own shorter list, without 有無, 如何, 是怎樣 and 怎樣.
// get_conj_aux and rid_cls_aux name 如何 and 怎樣 themselves, so a change to those two here has to be
// made there as well.
Term<Strlist> twelve_keys() {
    return {"是否",
            "能否",
            "可否",
            "有無",
            "如何",
            "什麼時候",
            "只要",
            "在什麼時候",
            "為什麼",
            "何時",
            "是怎樣",
            "怎樣"};
}

}  // namespace

// Adds to the rule set of get_clause_0 between the question clauses and the that-clauses, so the
// position of a rule decides when its reading is offered. Most rules split the words at a key
// word, read a subject and a verb phrase from the pieces, and build the clause once its parts are
// bound. No rule here commits; once limits a group of steps to its first solution and leaves later
// rules open, whereas a commit would also shut out the that-clauses. The 如何 rule and the ,並 rule
// call get_clause_0 again on words they have rearranged or cut.
void add_key_word_clauses(Rules<get_clause_0> rules) {
    // Verb is the word that governs the clause, not a verb inside it; the rules that test it serve
    // only certain governing verbs. Role is tested by object_roles or against "object", except in
    // the two rules for 有關 and for adverbials before 有, which take whatever role they are given.
    auto [Clause, Role, Verb, Words, Rest] = rules.arguments();
    // H carries the head of the subject from the noun phrase reader to the verb phrase reader, so
    // the subject has to be read first. K is the key word, and in most question rules it returns
    // in the clause as its conjunction, though it was taken out of the words.
    TextVar K, H, V, A, Aux, C, M, W, N, P;
    // Before and After are the words on either side of a key word; the numbered lists pass what
    // one step leaves to the next. Where an adverb and an auxiliary were read ahead of the key
    // word, they are handed back in reverse order, auxiliary first and adverb second, before the
    // verb phrase is read. A step given nil as its rest must use up all its words.
    SenlistVar T, T2, Before, After, W1, W2, W3, W4, R1, R2, R3, R4, X1, X2;
    SyntVar VP, VP1, VP2, VPs, Subject, Adverbial, Verbs, NP, Object, Objects, Inner, Tag;
    // Mods serves the 什麼 rule, which takes the finished object apart and builds it again with 什麼
    // ahead of the adjectives it already had. For 他 買 什麼 書 the object is read from 書 alone, as the
    // split has removed 什麼. An object not made of adjectives and a noun does not match the
    // pattern, and the rule fails.
    SyntListVar Advs, Mods, Adjs;

    // 是否 他 能 來: "whether he can come".
    rules.rule("a question word leads the clause") = {
        Words == cons(single(K), T),
        member_0(K, {"是否", "能否", "可否", "什麼時候", "只要", "在什麼時候", "為什麼", "何時"}),
        once({
            object_roles(Role),
            rid_of_you(T, T2),
            nps0_0(Subject, H, "subject", T2, W1),
            adv_VP_0(VP, H, _, "predicator", W1, Rest),
            phrase_end_0(Rest),
        }),
        Clause == sub_clause(conjunction(K), adverbial(nil), Subject, VP, preposition("")),
    };
    // 他 想 知道 如何 做: the inner clause is the object of the verb of knowing.
    rules.rule("a subject, a verb of letter k and a 如何 clause") = {
        Role == "object",
        member1_2(K, {"如何", "怎樣"}),
        is_conj(K, _),
        searchkeystr_0(Words, K, Before, After),
        nps0_0(Subject, _, "subject", Before, R1),
        one_advs_0(Advs, R1, R2),
        verb_0(V, R2, R3),
        has_letter("verb", V, 'k'),
        get_adverb_0(A, R3, R4),
        get_auxiliary_0(Aux, R4, nil),
        append_single_0(Aux, After, X1),
        append_single_0(A, X1, X2),
        get_clause_0(Inner, "object", V, X2, Rest),
        Clause == sub_clause(conjunction(""),
                             adverbial(nil),
                             Subject,
                             phrase(vp1(advs(Advs),
                                        verbs({auxiliary(Aux), advs(nil), verb(V), adverb("")}, V),
                                        np2s({phrase(Inner, function("object"))}, function("object")),
                                        adverbial(nil)),
                                    function("predicator")),
                             preposition("")),
    };
    // 他 是否 能夠 來: the key word inside the clause, dropped.
    rules.rule("a question word after the subject") = {
        once({
            object_roles(Role),
            member1_2(K, twelve_keys()),
            is_conj(K, _),
            searchkey1_0(Words, K, Before, After),
            nps0_0(Subject, H, "subject", Before, R1),
            get_comma_0(R1, R2),
            rid_of_shi_0(R2, R3),
            get_adverb_0(A, R3, R4),
            get_conj_aux(Aux, K, R4, W1),
        }),
        check_aux(W1),
        join_lists<Sen>(W1, After, X1),
        append_single_0(Aux, X1, X2),
        append_single_0(A, X2, W2),
        adv_VP_0(VP, H, _, "predicator", W2, W3),
        get_de_0(W3, Rest),
        phrase_end_0(Rest),
        Clause == sub_clause(conjunction(K), adverbial(nil), Subject, VP, preposition("")),
    };
    // Only the key itself is taken out of the words: a key found inside an ambiguous stretch, or
    // made of two words, leaves the other words where they are.
    rules.rule("a question word without a subject") = {
        once({
            object_roles(Role),
            member1_2(K, twelve_keys()),
            is_conj(K, _),
            get_comma_0(Words, T),
            searchkeystr1_0(T, K, Before, T2),
            get_adverb_0(A, Before, R1),
            rid_cls_aux(K, R1, W1),
            join_lists<Sen>(W1, T2, X1),
            append_single_0(A, X1, W2),
        }),
        adv_VP_0(VP, "", _, "predicator", W2, Rest),
        phrase_end_0(Rest),
        Clause == sub_clause(conjunction(K), adverbial(nil), no_subject(), VP, preposition("")),
    };
    // 他 找 誰: "whom he is looking for".
    rules.rule("誰 inside the clause: whom") = {
        object_roles(Role),
        is_conj("誰", _),
        searchkeystr1_0(Words, "誰", Before, After),
        Before != nil,
        liao_constraint(After),
        join_lists<Sen>(Before, After, W1),
        one_adverbialh_0(Adverbial, "cls_predicator", "Verb", W1, W2),
        nps_0(Subject, H, "cls_subject", W2, W3),
        adv_VP_0(VP, H, _, "cls_predicator", W3, Rest),
        Clause == sub_clause(conjunction("whom"), Adverbial, Subject, VP, preposition("")),
    };
    // 有 人 來: "there is somebody who comes".
    rules.rule("有 at the head: there is") = {
        begins(Words, {"有"}, T),
        object_roles(Role),
        nps_0(Objects, H, "object", T, W1),
        cls_adverbialz(Adverbial, H, "有", W1, Rest),
        Clause ==
            sub_clause(conjunction(""),
                       adverbial(nil),
                       there_subject(),
                       phrase(vp1(advs(nil), copula_verbs(), Objects, Adverbial), function("predicator")),
                       preposition("")),
    };
    // The opening test only looks at 有關 and throws its rest away; the split then runs over all the
    // words, so 有關 stays part of the subject. In 有關 部門 有 責任 the subject must use up 有關 部門, and 責任
    // is left for the verb phrase. The split has already removed 有, so get_VP_rest_0 is given a
    // ready-made verb group for it.
    rules.rule("有關 ... 有") = {
        begins(Words, {"有關"}, _),
        is_verb("有", _),
        searchkeystr1_0(Words, "有", Before, After),
        nps_0(Subject, H, "subject", Before, nil),
        get_VP_rest_0(VP, advs(nil), plain_verb_group("有"), "有", H, "predicator", After, Rest),
        Clause == sub_clause(conjunction(""), adverbial(nil), Subject, VP, preposition("")),
    };
    // The adverbials must use up everything before 有, so words there that cannot be read as
    // adverbials, such as a subject, make the rule fail. In 現在 有 問題 the adverbial is 現在 and the
    // object 問題. The adverbials go into the verb phrase and the clause's own adverbial stays
    // empty. Unlike the rule for a leading 有, this one reads no adverbial after the objects: such
    // words go to Rest. 有 必要 is turned away before anything is read.
    rules.rule("adverbials and 有: there is") = {
        is_verb("有", _),
        searchkeystr1_0(Words, "有", Before, After),
        !begins(After, {"必要"}, _),
        one_advs_0(Advs, Before, nil),
        nps_0(Objects, _, "object", After, Rest),
        Clause == sub_clause(conjunction(""),
                             adverbial(nil),
                             there_subject(),
                             phrase(vp1(advs(Advs), copula_verbs(), Objects, adverbial(nil)),
                                    function("predicator")),
                             preposition("")),
    };
    // 他 買 什麼 書: "what books he buys"; 什麼 qualifies the object.
    rules.rule("什麼 before the object") = {
        is_adjective("什麼", _),
        object_roles(Role),
        searchkeystr1_0(Words, "什麼", Before, After),
        np_0(Object, "object", _, After, Rest),
        nps0_0(Subject, _, "subject", Before, R1),
        get_verbs0_0(Verbs, _, R1, nil),
        phrase_end_0(Rest),
        Object == phrase(noun_phrase(adjs(Mods, Tag), noun(N)), _),
        Clause ==
            sub_clause(
                conjunction(""),
                adverbial(nil),
                Subject,
                vp2s(
                    {phrase(vp1(advs(nil),
                                Verbs,
                                np2s({phrase(noun_phrase(
                                                 adjs(cons(adj_ph(advs1(nil), adjective("什麼")), Mods), Tag),
                                                 noun(N)),
                                             function("object"))},
                                     function("object")),
                                adverbial(nil)),
                            function("predicator"))},
                    "predicator"),
                preposition("")),
    };
    // 學習 外語 是 必要 的: a verb phrase before a linking verb as the subject.
    rules.rule("a gerund subject and a linking verb") = {
        Role == "object",
        Words == cons(single(V), T),
        member_0(Verb, {"認為", "說", "示知"}),
        has_letter("verb", V, 'J'),
        member1_2(C, {"是", "有", "具有", "呈", "為", "系", "乃"}),
        is_verb(C, _),
        searchkey1_0(T, C, Before, After),
        get_VP_rest_0(VP1, advs(nil), verbs({verb(V)}, V), V, "", "predicator", Before, nil),
        vp_0(VP2, "", _, "predicator", cons(single(C), After), Rest),
        Clause == sub_clause(conjunction(""),
                             adverbial(nil),
                             np2s({participle_np(VP1, function("subject"))}, function("subject")),
                             VP2,
                             preposition("")),
    };
    // predicative_cond looks at the words after the subject before the longer work of reading a
    // verb phrase. It also lets adverbs with an adjective through, so the main verb is checked
    // again at the end. That check stands outside the once: if the first reading has another main
    // verb, the rule fails without trying a second. For 表明 他 是 學生 the subject is 他, the words left
    // are 是 學生 and M is 是.
    rules.rule("a subject and 是 or 為 after a verb of showing") = {
        Role == "object",
        member1_2(C, {"是", "為"}),
        is_verb(C, _),
        once({
            member_0(Verb, {"證明", "表明", "認為", "指出", "示知"}),
            np0_0(NP, "cls_subject", H, Words, W1),
            predicative_cond(W1),
            adv_VP_0(VP, H, M, "predicator", W1, Rest),
        }),
        member_0(M, {"是", "為"}),
        Clause ==
            sub_clause(conjunction(""), adverbial(nil), np2s({NP}, function("subject")), VP, preposition("")),
    };
    // 說 由於 下雨, 比賽 取消 了: the cause as an adverbial clause.
    rules.rule("由於 ..., a subject and a verb phrase after 說") = {
        Role == "object",
        begins(Words, {"由於"}, T),
        Verb == "說",
        adv_VP_0(VP1, "", _, "predicator", T, W1),
        get_comma_0(W1, W2),
        nps0_0(Subject, H, "subject", W2, W3),
        adv_VPS_0(VP2, _, H, "predicator", W3, Rest),
        Clause == sub_clause(
                      conjunction(""),
                      adverbial({adv(
                          adv_clause(conjunction("由於"), adverbial(nil), no_subject(), VP1, preposition("")),
                          modify("predicator"))}),
                      Subject,
                      VP2,
                      preposition("")),
    };
    // The key word stands after the verb phrase, so subject and verb phrase must together use up
    // the words before it: in 他 等 了 多久 these are 他 等 了. The words after the key go to rest_vps,
    // which joins a further verb phrase or returns the first alone. The subject may be missing.
    rules.rule("多長時間 or 多久") = {
        Role == "object",
        member1_2(K, {"多長時間", "多久"}),
        is_conj(K, _),
        searchkeystr1_0(Words, K, Before, After),
        null_or_NPS_0(Subject, H, "subject", Before, W1),
        adv_VP_0(VP, H, _, "predicator", W1, nil),
        rest_vps(VP, H, VPs, After, Rest),
        Clause == sub_clause(conjunction(K), adverbial(nil), Subject, VPs, preposition("")),
    };
    // 要 學 好 是 很 難 的: "to learn it well is hard".
    rules.rule("要 or 想 and a verb phrase before 是 and adjectives") = {
        Role == "object",
        Words == cons(single(W), T),
        member_0(W, {"要", "想", "要想"}),
        is_verb("是", _),
        searchkeystr1_0(T, "是", Before, After),
        vp_0(VP, "", _, "inf_predicator", Before, nil),
        get_pre_adj_0(Adjs, _, After, Rest),
        phrase_end_0(Rest),
        Clause == sub_clause(conjunction(""),
                             adverbial(nil),
                             np2s({infinitive(vp2s({VP}, "inf_predicator"), function("subject"))},
                                  function("subject")),
                             phrase(vp_pd(advs(nil),
                                          copula_verbs(),
                                          {predicative(adjs(Adjs, function("predicative")))},
                                          adverbial(nil)),
                                    function("predicator")),
                             preposition("")),
    };
    // The words hold no linking verb here, so copula_verbs() supplies one: 天氣 很 好 gives the
    // subject 天氣 and a predicate of 很 好. The phrase must end after the adjectives; otherwise they
    // could belong to a noun still to come. With no once, other readings of the subject and the
    // adjectives can still be tried.
    rules.rule("a subject and adjectives") = {
        Role == "object",
        Verb != "認為",
        nps_0(Subject, _, "subject", Words, W1),
        get_pre_adj_0(Adjs, _, W1, Rest),
        phrase_end_0(Rest),
        Clause == sub_clause(conjunction(""),
                             adverbial(nil),
                             Subject,
                             phrase(vp_pd(advs(nil),
                                          copula_verbs(),
                                          {predicative(adjs(Adjs, function("predicative")))},
                                          adverbial(nil)),
                                    function("predicator")),
                             preposition("")),
    };
    // 表示 政府 的 政策 不 變: the policy phrase as the subject.
    rules.rule("a noun phrase with 的政策 and a verb phrase") = {
        Role == "object",
        once({
            member_0(Verb, {"表示", "說"}),
            member1_2(N, {"政策"}),
            is_noun(N, _),
            noun_or_adj_0(Words),
            text_join("的", N, K),
            searchkeystr1_0(Words, K, _, After),
            aux_or_verb_0(After),
            np0_0(NP, "subject", H, Words, W1),
            W1 == After,
        }),
        adv_VP_0(VP, H, _, "predicator", W1, Rest),
        Clause ==
            sub_clause(conjunction(""), adverbial(nil), np2s({NP}, function("subject")), VP, preposition("")),
    };
    // 認為 ..., 並 ...: the clause ends at the comma before 並.
    rules.rule("a clause before ,並 after 認為") = {
        Role == "object",
        once({
            Verb == "認為",
            is_conj("並", _),
            searchkey_0(Words, ",並", Before, Rest),
        }),
        get_clause_0(Clause, "object", Verb, Before, nil),
    };
    // Only the adverbial's first reading counts, and cutting away the others keeps the machine
    // from remembering that reading and all the calls made for it: so the adverbial is not read
    // at all where neither 將 nor 把 stands anywhere in the words. 儘管 說 儘管 說 … read every
    // clause of the chain again at each level.
    rules.rule("an adverbial and 將 or 把") = {
        Role == "object",
        either(mentions_0(Words, "將"), mentions_0(Words, "把")),
        once({
            once({adverbialh_0(Adverbial, "adverbial", "predicator", Words, W1)}),
            get_auxiliary_0(_, W1, R1),
            R1 == cons(single(W), _),
            member_0(W, {"將", "把"}),
            adv_VP_0(VP, "", _, "predicator", W1, Rest),
        }),
        Clause == sub_clause(conjunction(""),
                             Adverbial,
                             np2s(nil, function("cls_subject")),
                             vp2s({VP}, "predicator"),
                             preposition("")),
    };
    // The search text is the comma and the preposition joined, such as ,對於. Rest comes from this
    // split and not from the verb phrase, which must therefore end exactly where Before ends. The
    // head test needs H bound, so it follows the subject; as it stands inside the once, a refused
    // head sends the search back for another subject or split. Once the group has succeeded, its
    // choice is fixed, and only the verb phrases outside it can be read in other ways.
    rules.rule("a clause before ,對於 or ,對") = {
        Role == "object",
        once({
            noun_or_adj_0(Words),
            member1_2(P, {"對於", "對"}),
            is_preposition(P, _),
            text_join(",", P, K),
            searchkey_0(Words, K, Before, Rest),
            nps0_0(Subject, H, "subject", Before, W1),
            !member_0(H, {"保留", "希望"}),
        }),
        adv_VPS_0(VP, _, H, "predicator", W1, nil),
        Clause == sub_clause(conjunction(""), adverbial(nil), Subject, VP, preposition("")),
    };
    // 說 明天 他們 將 出發: the adverbial before the subject.
    rules.rule("an adverbial, a subject and verb phrases after a verb of saying") = {
        Role == "object",
        member_0(Verb, {"說", "認為", "預料", "顯示", "表示", "表明", "保證", "擔心", "代表", "分析", "怕"}),
        adverbialh_0(Adverbial, "adverbial", "predicator", Words, W1),
        get_comma_0(W1, W2),
        nps0_0(Subject, H, "subject", W2, W3),
        !member_0(H, {"保留", "希望"}),
        adv_VPS_0(VP, _, H, "predicator", W3, Rest),
        Clause == sub_clause(conjunction(""), Adverbial, Subject, VP, preposition("")),
    };
}

}  // namespace talmo::parser::bCEP1
