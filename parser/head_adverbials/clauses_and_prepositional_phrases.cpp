// One adverbial phrase at the head of the words, last part: time clauses opened by 當, 在 or any
// conjunction of letter e, or closed by 時, 後 or 前; 除了 … 外, 經 … 合格 後, … 過程 中, 經 …
// 批准, 通過 … 方面 瞭解, dates without a preposition, 作為 and 因, and at last any prepositional
// phrase.
#include "parser/head_adverbials/head_adverbials.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP3 {

namespace {

// For the rules that read a single noun phrase and supply 在 themselves: a date without a
// preposition, and a phrase headed by 時候.
Term<Synt> object_of(const Term<Synt>& noun_phrase_term) {
    return np2s({noun_phrase_term}, function("Preposition Object"));
}

}  // namespace

// More is a result in these rules as well: the bare date and the noun phrase of 時候 give 0, all the
// others 1. The save_zai flag links the clause rules. It is set while a clause opened by 當 or by
// another conjunction is being read, and the rules for clauses closed by 時, for passives and for
// bare dates refuse to start while it is there. Otherwise a stretch inside the open clause could
// be taken as an adverbial of its own.
void add_clauses_and_prepositional_phrases(Rules<get_adv> rules) {
    auto [Position, More, Item, Role, Target, Words, Rest] = rules.arguments();
    // Stands in for the subject where the words have none, so that adv_clause still gets all its
    // parts, as in 經 … 批准.
    const Term<Synt> no_subject = np2s(nil, function("subject"));
    // Where a rule draws E from a list with member1_2, the closing words are tried one after
    // another until one is found in the words and the rest of the rule holds. member_0 is used
    // instead where the word has been read already and only needs checking.
    TextVar C, H, K, E, V, P, Tail, Post, Close, Conj, W;
    // After still begins with the key when it comes from searchkeystr_0, and begins behind it when
    // it comes from searchkeystr1_0 or searchkey1_0. That is why some rules below match the
    // closing word again and others go straight on with Rest.
    SenlistVar T, T1, Before, After, R0, R0c, R1, R2, R3, R4, R5, R6, R7, R8, Joined;
    SyntVar Subject, VP, Objects, Inner, NP, Verbs, Phrase;
    SyntListVar Mods;

    // 當 他 來 的時候: "when he comes".
    rules.rule("當 … 的時候") = {
        More == 1,
        is_noun("時候", _),
        role_may_open(Role),
        Words == cons(single(C), T),
        member_0(C, {"當", "在", "正當", "每當"}),
        searchkeystr1_0(T, "的時候", Before, Rest),
        null_or_NPS_0(Subject, H, "subject", Before, R1),
        adv_VPS_0(VP, _, H, "adv_predicator", R1, nil),
        Item == adv(adv_clause(conjunction(C), adverbial(nil), Subject, VP, preposition("")), modify(Target)),
    };
    // Differs from the rule for 的時候 only in its closing words. They are dropped, and the opening
    // conjunction alone carries the meaning, so the closing preposition is empty. The subject may
    // be missing, but the verb phrase must use up everything before 的同時.
    rules.rule("當 … 的同時") = {
        More == 1,
        is_adverb("同時", _),
        role_may_open(Role),
        Words == cons(single(C), T),
        member_0(C, {"當", "在", "正當", "每當"}),
        searchkeystr1_0(T, "的同時", Before, Rest),
        null_or_NPS_0(Subject, H, "subject", Before, R1),
        adv_VPS_0(VP, _, H, "adv_predicator", R1, nil),
        Item == adv(adv_clause(conjunction(C), adverbial(nil), Subject, VP, preposition("")), modify(Target)),
    };
    // Covers 除了 with a verb phrase and no subject; vp_0 has to reach the closing word exactly.
    // Everything stands inside once, so only the first split and the first reading of the verb
    // phrase are used, and the closing word is left out of the item.
    rules.rule("除了 a verb phrase 外: besides") = {
        once({
            Words == cons(single(K), T),
            member_0(K, {"除", "除了"}),
            member1_2(E, {"外", "以外", "之外"}),
            is_preposition(E, _),
            More == 1,
            searchkeystr1_0(T, E, Before, Rest),
            vp_0(VP, "", _, "adv_predicator", Before, nil),
        }),
        Item == adv(adv_clause(conjunction("besides"),
                               adverbial(nil),
                               no_subject,
                               vp2s({VP}, "adv_predicator"),
                               preposition("")),
                    modify(Target)),
    };
    // In 經 檢查 合格 後 出售, Before is 檢查 and After is 合格 後 出售. The closing 後 must follow 合格 at once;
    // both are dropped, since "after passing" already says them, and Rest is 出售.
    rules.rule("經 … 合格 後: after passing") = {
        Words == cons(single("經"), T),
        searchkeystr_0(T, "合格", Before, After),
        participle_nps_0(Objects, "Preposition Object", Before, nil),
        After == cons(single("合格"), cons(single(W), Rest)),
        member_0(W, {"後", "之後"}),
        More == 1,
        Item == adv(prep_item("after passing", Objects), modify(Target)),
    };
    // 在 產品 的 生產 過程 中: "when producing the goods".
    rules.rule("… 過程 中: when") = {
        More == 1,
        is_noun("過程", _),
        is_preposition("中", _),
        rid_of_zai_0(Words, T),
        searchkeystr1_0(T, "過程中", Before, Rest),
        nps_0(Objects, H, "object", Before, R1),
        has_noun_letter(H, 'g'),
        get_verbs0_0(Verbs, V, R1, nil),
        vt(V),
        !subject_constraint_0(H, V),
        Item == adv(prep_item("when",
                              np2s({participle_np(phrase(vp1(advs(nil), Verbs, Objects, adverbial(nil)),
                                                         function("adv_predicator")),
                                                  function("adverbial"))},
                                   function("Preposition Object"))),
                    modify(Target)),
    };
    // The flag of a clause opened by 當 stays while the clause is read and goes when it is done.
    rules.rule("a clause opened by 當") = {
        Words == cons(single("當"), T),
        More == 1,
        role_may_open(Role),
        get_comma_0(T, T1),
        zai_conj_constraint("當", T),
        ass_save_zai_0("當"),
        conj_prep_search_0(1, "當", T1, Before, After),
        one_adverbialh_0(Inner, "adverbial", "adv_predicator", Before, R1),
        rid_of_from(R1, R2),
        null_or_NPS_0(Subject, H, "cls_subject", R2, R3),
        get_tail_conj("當", Tail, R3, R4),
        adv_VP_0(VP, H, V, "cls_predicator", R4, R5),
        bCEP3::append_words(R5, After, R6),
        get_adv_prep_0(Post, R6, R7),
        conj_v_cls_cons("當", V, Post),
        form_p(Tail, Post, Close),
        rid_of_conj("當", R7, R8),
        get_comma_0(R8, Rest),
        remove_all(save_zai),
        Item == adv(adv_clause(conjunction("當"), Inner, Subject, VP, preposition(Close)), modify(Target)),
    };
    // 回 到 家 吃 飯: the place is the object of 到, what follows its purpose.
    rules.rule("a conjunction of letter e, 到 a place and a verb") = {
        Role == "adverbial",
        Words == cons(single(C), cons(single("到"), T)),
        has_letter("conjunction", C, 'e'),
        np_0(NP, "object", H, T, R1),
        has_noun_letter(H, 'm'),
        verb_0(V, R1, R2),
        get_VP_rest_0(VP, advs(nil), verbs({verb(V)}, V), V, "", "predicator", R2, Rest),
        More == 1,
        Item == adv(adv_clause(
                        conjunction(C),
                        adverbial(nil),
                        no_subject,
                        phrase(vp1(advs(nil),
                                   plain_verb_group("到"),
                                   np2s({NP}, function("object")),
                                   adverbial({adv(infinitive(conjunction(""), vp2s({VP}, "inf_predicator")),
                                                  modify("predicator"))})),
                               function("adv_predicator")),
                        preposition("")),
                    modify(Target)),
    };
    // The same course as for 當, with any conjunction of letter e except 因為 and 由於. The flag is set
    // before the search and the inner phrases are read, and removed only when the clause is
    // complete. Before holds the words of the clause and is read as adverbial, subject, closing
    // conjunction and verb phrase, in that order. Words the verb phrase leaves over (R5) are put
    // back in front of After, so that the closing preposition is looked for right behind the verb
    // phrase. form_p makes one closing word, Close, out of Tail and Post, either of which may have
    // been found.
    rules.rule("a clause opened by a conjunction of letter e") = {
        More == 1,
        role_may_open(Role),
        !begins(Words, {"一", "好"}, _),
        conjunction_0(C, Words, R0),
        !member_0(C, {"因為", "由於"}),
        get_comma_0(R0, R0c),
        has_letter("conjunction", C, 'e'),
        zai_conj_constraint(C, R0),
        ass_save_zai_0(C),
        conj_prep_search_0(1, C, R0c, Before, After),
        one_adverbialh_0(Inner, "adverbial", "adv_predicator", Before, R1),
        rid_of_from(R1, R2),
        null_or_NPS_0(Subject, H, "subject", R2, R3),
        get_tail_conj(C, Tail, R3, R4),
        adv_VP_0(VP, H, V, "predicator", R4, R5),
        !member_0(V, {"關係到", "為", "具有"}),
        conj_vp_constraint(C, VP),
        bCEP3::append_words(R5, After, R6),
        get_adv_prep_0(Post, R6, R7),
        conj_v_cls_cons(C, V, Post),
        form_p(Tail, Post, Close),
        rid_of_conj(C, R7, Rest),
        remove_all(save_zai),
        Item == adv(adv_clause(conjunction(C), Inner, Subject, VP, preposition(Close)), modify(Target)),
    };
    // 和 他 見面 時: "when meeting him"; the English of the closing word (以前: "before") takes the
    // place of "when" in the English.
    rules.rule("與 … 時") = {
        Words == cons(single(K), T),
        member_0(K, {"與", "和"}),
        member1_2(E, {"時", "後", "前", "以後", "之後", "以前", "之前", "前後"}),
        is_preposition(E, _),
        More == 1,
        role_may_open(Role),
        searchkeystr1_0(T, E, Before, Rest),
        vp_0(VP, "", _, "predicator", cons(single(K), Before), nil),
        Item == adv(adv_clause(conjunction(" when"), adverbial(nil), no_subject, VP, preposition(E)),
                    modify(Target)),
    };
    // No conjunction opens this clause, so only its closing word shows it: in 他 來 以後 , 我 走, Before
    // is 他 來 and After is 以後 , 我 走, from which preposition_0 must read E again as a preposition. A
    // 的 right behind it is refused, since 以前 的 then describes a noun. The verb phrase must fill
    // Before to its end, and verbs such as 希望, 認為 and 是 are turned away, because what follows them
    // may be a clause that the closing word belongs to. prep_conj picks the conjunction that goes
    // with E, and E itself stays as the closing preposition.
    rules.rule("a clause closed by 時, 後 or 前") = {
        member1_2(E, {"時", "後", "前", "以後", "之後", "以前", "之前", "前後", "之時", "以來"}),
        is_preposition(E, _),
        More == 1,
        !conjunction_0(_, Words, _),
        !save_zai(),
        role_may_open(Role),
        searchkeystr_0(Words, E, Before, After),
        preposition_0(E, After, Rest),
        s_p_cons(Before, E),
        former_cons_0(E, Rest),
        !begins(Rest, {"的"}, _),
        str_prep_constraint(Before, After),
        one_adverbialh_0(Inner, "adverbial", "predicator", Before, R1),
        null_or_NPS_0(Subject, H, "subject", R1, R2),
        subject_verbs_cons(Subject, E, Rest),
        vp_0(VP, H, V, "adv_predicator", R2, nil),
        !member_0(V, {"希望", "盼望", "是", "知悉", "收悉", "認為", "非要"}),
        prep_conj(E, Conj),
        Item == adv(adv_clause(conjunction(Conj), Inner, Subject, VP, preposition(E)), modify(Target)),
    };
    // Takes 他 來 的時候 with no 當 or 在 before it. Unlike in the rules with an opening conjunction, the
    // subject must be there, and the verb phrase has to use up the words between it and 的時候. Both
    // closing words are dropped, and the conjunction is supplied here.
    rules.rule("… 的時候: when") = {
        More == 1,
        role_may_open(Role),
        is_noun("時候", _),
        is_void("的", _),
        searchkeystr1_0(Words, "的時候", Before, Rest),
        nps_0(Subject, H, "subject", Before, R1),
        vp_0(VP, H, _, "adv_predicator", R1, nil),
        Item == adv(adv_clause(conjunction(" when"), adverbial(nil), Subject, VP, preposition("")),
                    modify(Target)),
    };
    // 產品 出售 前: the noun before the verb is the subject of a passive, "before the goods are
    // sold".
    rules.rule("a noun, a transitive verb and 時: passive") = {
        More == 1,
        !conjunction_0(_, Words, _),
        !save_zai(),
        role_may_open(Role),
        member1_2(E, {"時", "後", "前", "以後", "之後", "以前", "之前", "前後", "之時"}),
        is_preposition(E, _),
        adjs_c_0(Mods, Words, R1),
        noun_0(K, R1, R2),
        has_noun_letter(K, 'g'),
        get_verbs0_0(Verbs, V, R2, R3),
        preposition_0(E, R3, Rest),
        vt(V),
        V != "存在",
        Item ==
            adv(adv_clause(
                    conjunction(" when"),
                    adverbial(nil),
                    np2s({phrase(noun_phrase(adjs(Mods, modify(K)), noun(K)), function("subject"))},
                         function("subject")),
                    phrase(passive_voice(auxiliary("是"), advs(nil), Verbs, adverbial(nil)), function(Role)),
                    preposition(E)),
                modify(Target)),
    };
    // 經 政府 批准 is built as a passive without a subject, "approved by the government": 政府 goes with
    // 經 or 由 into the adverbs of the passive. The search drops the verb from the words, so the
    // verb group is made anew from V. Only noun phrases may stand between the preposition and the
    // verb.
    rules.rule("經 … 批准") = {
        Words == cons(single(K), T),
        member_0(K, {"經", "由"}),
        member1_2(V, {"批准", "同意"}),
        is_verb(V, _),
        More == 1,
        searchkey1_0(T, V, Before, Rest),
        nps0_0(Objects, _, "Preposition Object", Before, nil),
        Item == adv(adv_clause(conjunction(""),
                               adverbial(nil),
                               no_subject,
                               phrase(passive_voice(auxiliary("是"),
                                                    advs({prep_item(K, Objects)}),
                                                    verbs({verb(V)}, V),
                                                    adverbial(nil)),
                                      function(Role)),
                               preposition("")),
                    modify(Target)),
    };
    // The general case after 經 … 合格 後 and 經 … 批准, which come first because they have frames of
    // their own. Here 經 stays as the conjunction and the verb phrase takes its function from Role.
    rules.rule("經 and a verb phrase") = {
        Words == cons(single("經"), T),
        vp_0(VP, "", _, Role, T, Rest),
        More == 1,
        Item == adv(adv_clause(conjunction("經"), adverbial(nil), no_subject, VP, preposition("")),
                    modify(Target)),
    };
    // 合同 不 解釋 清楚 的 地方: "if the contract does not explain", attached to the verb.
    rules.rule("a noun phrase 不 解釋: if") = {
        More == 1,
        is_adverb("不", _),
        searchkeystr_0(Words, "不", Before, After),
        np_0(NP, "cls_subject", H, Before, nil),
        get_verbs0_0(Verbs, V, After, R1),
        member_0(V, {"解釋", "說明"}),
        get_VP_rest2_0(VP, advs(nil), Verbs, V, H, "adv_predicator", R1, Rest),
        once({one_adjs_0(_, Rest, R2), noun_0(K, R2, _), has_noun_letter(K, 'l')}),
        Item == adv(adv_clause(conjunction("if"),
                               adverbial(nil),
                               np2s({NP}, function("cls_subject")),
                               VP,
                               preposition("")),
                    modify(V)),
    };
    // 通過 經驗 方面 瞭解: "as learned from experience" (瞭解 is acquainting oneself with, and
    // "acquaintancing" is no English word).
    rules.rule("通過 … 方面 瞭解: as learned from") = {
        Words == cons(single("通過"), T),
        More == 1,
        is_noun("方面", _),
        is_verb("瞭解", _),
        searchkeystr1_0(T, "方面瞭解", Before, Rest),
        nps0_0(Objects, _, "Preposition Object", Before, nil),
        Item == adv(prep_item("as learned from", Objects), modify("Verb")),
    };
    // 明天 上午: a date noun phrase without a preposition, read as if 在 stood before it.
    rules.rule("a date as 在 a date") = {
        once({
            More == 0,
            !save_zai(),
            np_0(NP, "Preposition Object", H, Words, R1),
            !member_0(H, {"日", "月", "季"}),
            month_day_cons(NP),
            !adverb_0(_, R1, _),
            !aux_or_verb_0(R1),
            adv_date_constraint_0(R1),
            is_date_noun_0(H),
            handle_prep_0("adv", "在", Post, R1, Rest),
        }),
        de_adj_cons(Post, Rest),
        Item == adv(framed("在", object_of(NP), Post), modify(Target)),
    };
    // The head noun 時候 is given to np0_0 beforehand, so no other noun phrase passes. The words
    // have no preposition, and the item supplies 在.
    rules.rule("a noun phrase of 時候") = {
        More == 0,
        is_noun("時候", _),
        np0_0(NP, "Preposition Object", "時候", Words, Rest),
        Item == adv(prep_item("在", object_of(NP)), modify(Target)),
    };
    // The search runs over all of Words, so Before still begins with 作為 and adv_phrase_0 reads it
    // as part of the phrase. The phrase must reach the comma exactly, and the comma stays at the
    // head of Rest.
    rules.rule("作為 … ,") = {
        Words == cons(single("作為"), _),
        searchkeystr_0(Words, ",", Before, Rest),
        adv_phrase_0(1, Phrase, Role, Before, nil),
        More == 1,
        Item == adv(Phrase, modify(Target)),
    };
    // Here the search starts behind 因, so adv_phrase_0 gets only the words between 因 and the
    // comma, and the comma is taken out of Rest, unlike in the rule for 作為. The last rule below
    // refuses words that begin with 因.
    rules.rule("因 … ,") = {
        Words == cons(single("因"), T),
        searchkeystr_0(T, ",", Before, After),
        adv_phrase_0(1, Phrase, Role, Before, nil),
        After == cons(single(","), Rest),
        More == 1,
        Item == adv(Phrase, modify(Target)),
    };
    // The last reading: any prepositional phrase, its first reading only.
    rules.rule("any prepositional phrase") = {
        More == 1,
        !begins(Words, {"因"}, _),
        adv_phrase_0(1, Phrase, Role, Words, Rest),
        commit,
        no_subject_adv_cons(Phrase, Rest),
        he_adv_phrase_cons(Phrase),
        verb_de_constraint(Rest),
        Phrase == adv_p(preposition(_), _, preposition(Post)),
        de_adj_cons(Post, Rest),
        Item == adv(Phrase, modify(Target)),
    };
}

// The calls go from the particular to the general. The last group ends with a rule that takes any
// phrase adv_phrase_0 can read, then commits; put earlier, it would take words such as 從 … 起
// before the rules that give them their own frame. A new set phrase therefore belongs in front of
// that rule, and it must give More a value, since get_adv2s uses it to decide whether another
// phrase may follow directly.
void define_adverbial_phrase() {
    Rules<get_adv> rules;
    add_set_openings(rules);
    add_time_and_condition_phrases(rules);
    add_verb_and_conjunction_phrases(rules);
    add_clauses_and_prepositional_phrases(rules);
}

}  // namespace talmo::parser::bCEP3
