// What follows the verb group of a passive phrase, the test of a passive agent, and the
// complement of an object-complement verb.
#include "parser/verb_phrase_entry/verb_phrase_entry.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP5 {
namespace {

// An auxiliary that negates: 不能, 沒有, 未, 別. A rule that would drop it declines instead.
Step negating(const Term<Text>& aux) {
    // text_join splits the auxiliary into a negation and a remainder, so only a negation at the
    // front counts: 不能 gives 不 and 能. once is enough because callers ask only whether some split
    // exists.
    TextVar Negation;
    return once(
        {member1_2(Negation, {"不", "沒", "未", "別", "勿", "莫", "無", "非"}), text_join(Negation, _, aux)});
}

// adverbial([adv(X, modify(Verb))]).
Term<Synt> passive_item(const Term<Synt>& item, const Term<Text>& verb_word) {
    return adverbial({adv(item, modify(verb_word))});
}
// conj is empty where the verb phrase follows the passive directly, as in 預料 會 增加, and holds 以 or
// a like word where one was read. The list gets the role adv_predicator whatever role the verb
// phrase was read in.
Term<Synt> passive_purpose(const Term<Text>& conj, const Term<Synt>& verb_phrase) {
    return infinitive(conjunction(conj), vp2s({verb_phrase}, "adv_predicator"));
}

// Verbs is the whole verb group and Verb its main word. Rules bound to certain words stand before
// general ones: 到 … 去 is tried before the plain prepositional phrase, which has no place for the
// closing 去. Purpose phrases are read with an empty subject head.
void add_passive_advz() {
    Rules<passive_advz> rules;
    auto [Adverbial, Verbs, Verb, Words, Rest] = rules.arguments();
    TextVar C, Aux, K, Head, W1, Closer, V, V2;
    SenlistVar R1, R2, T, Before;
    SyntVar VP, NP;
    SyntListVar Mods, Advs, Items;

    // 被 指控 受賄: "accused of taking bribes".
    rules.rule("the charge of 指控") = {
        Verb == "指控",
        adv_VP_0(VP, "", _, "predicator", Words, Rest),
        Adverbial == passive_item(prep_item("of",
                                            np2s({participle_np(VP, function("Preposition Object"))},
                                                 function("Preposition Object"))),
                                  Verb),
    };
    // 經 檢驗 合格: "inspected as qualified".
    rules.rule("合格 after a verb of inspection") = {
        Words == cons(single("合格"), Rest),
        member_0(Verb, {"檢驗", "鑒定", "檢查"}),
        Adverbial == passive_item(adverb("as qualified"), Verb),
    };
    // For 以 提高 效率, C is 以 and T is 提高 效率; C stays in the tree as the conjunction of the
    // infinitive.
    rules.rule("以 and a purpose") = {
        get_comma_0(Words, R1),
        R1 == cons(single(C), T),
        member_0(C, {"以", "以便", "以期"}),
        vp_0(VP, "", _, "predicator", T, Rest),
        Adverbial == passive_item(passive_purpose(C, VP), Verb),
    };
    // 預料 會 增加: "expected to increase". A negating auxiliary is not dropped.
    rules.rule("a verb phrase after a verb of expecting") = {
        member_0(Verb, {"預料", "估計", "預期", "預測", "計劃", "準備"}),
        get_auxiliary_0(Aux, Words, R1),
        !negating(Aux),
        vp_0(VP, "", _, "predicator", R1, Rest),
        Adverbial == passive_item(passive_purpose("", VP), Verb),
    };
    // 被 送 到 醫院 去: "sent to the hospital".
    rules.rule("到 a place 去") = {
        Words == cons(single("到"), T),
        once({
            member1_2(K, {"去", "來"}),
            is_verb(K, _),
            searchkeystr1_0(T, K, Before, Rest),
            phrase_end_0(Rest),
            nps0_0(NP, Head, "object", Before, nil),
        }),
        has_noun_letter(Head, 'm'),
        Adverbial == passive_item(prep_item("到", NP), Verb),
    };
    // W1 opens the phrase and handle_prep_0 finds the word that may close it, as 上 does in 在 桌子 上.
    // A closer 的 or 之 is refused because the phrase then modifies a following noun, not the verb.
    // 和 and 與 are left out since they also join nouns.
    rules.rule("a prepositional phrase") = {
        Words == cons(single(W1), T),
        is_preposition(W1, _),
        !has_letter("preposition", W1, 'd'),
        !member_0(W1, {"和", "與"}),
        nps0_0(NP, Head, "object", T, R1),
        handle_prep_0("adv", W1, Closer, R1, Rest),
        prep_obj_constraint_0(W1, Closer, Head),
        !member_0(Closer, {"的", "之"}),
        Adverbial == passive_item(framed(W1, NP, Closer), Verb),
    };
    // V2 is bound by vp_0, so the test that refuses 是, 有 and the like has to come after it.
    rules.rule("a verb phrase after a verb of letter c") = {
        replaced_by_dic_0("verb", Verb, 'c', {"準備", "預計", "護送"}),
        vp_0(VP, "", V2, "predicator", Words, Rest),
        !replaced_by_dic_0("verb", V2, 'e', {"是", "有", "有益於", "有益", "有助於", "有助"}),
        Adverbial == passive_item(passive_purpose("", VP), Verb),
    };
    // Applies only when 被 is the first item of the verb group. V is checked for letter e before
    // get_VP_rest_0 reads on from it, and phrase_end_0 refuses a reading that stops in the middle
    // of the phrase.
    rules.rule("a verb phrase after the auxiliary 被") = {
        Verbs == verbs(cons(auxiliary("被"), _), _),
        verb_0(V, Words, R1),
        !has_letter("verb", V, 'e'),
        get_VP_rest_0(VP, advs(nil), verbs({verb(V)}, V), V, "", "adv_predicator", R1, Rest),
        phrase_end_0(Rest),
        Adverbial == passive_item(passive_purpose("", VP), Verb),
    };
    // 得 must be the last adverb of the group here, and the verb phrase must run to the end. If
    // that fails, the later rule for 得 tries attributes and accepts 得 among the items of the
    // group.
    rules.rule("a verb phrase after 得") = {
        Verbs == verbs(Items, _),
        last_adverb(Items, "得"),
        vp_0(VP, "", _, "predicator", Words, Rest),
        phrase_end_0(Rest),
        Adverbial == passive_item(passive_purpose("", VP), Verb),
    };
    // 在 會議 開始 之前: "before the meeting began".
    rules.rule("a time clause with 在 … 之前") = {
        get_comma_0(Words, R1),
        R1 == cons(single(C), T),
        member_0(C, {"在", "於"}),
        member1_2(K, {"之前", "之後", "以前", "以後", "前", "後"}),
        is_preposition(K, _),
        searchkeystr1_0(T, K, Before, Rest),
        nps_0(NP, Head, "subject", Before, R2),
        adv_VP_0(VP, Head, _, "predicator", R2, nil),
        Adverbial == passive_item(adv_clause(conjunction(C), adverbial(nil), NP, VP, preposition(K)), Verb),
    };
    // 被 製成 藥: "made into medicine".
    rules.rule("a verb in 成 and its result") = {
        text_join(_, "成", Verb),
        Verb != "看成",
        np_0(NP, "Preposition Object", _, Words, Rest),
        Adverbial == passive_item(prep_item("into", preposition_object(NP)), Verb),
    };
    // 看成 also ends in 成, so the rule before this one excludes it by name and leaves it to this
    // one. The attributes go in as a phrase_list that modifies "Noun", not as an adverb tied to
    // the verb.
    rules.rule("a verb of regarding and its attributes") = {
        member_0(Verb, {"看成", "當作", "當做", "視為"}),
        adjs_0(Mods, "complex_object", Words, Rest),
        Adverbial == adverbial({phrase_list({adjs(Mods, modify("Noun"))})}),
    };
    rules.rule("adverbs") = {get_adverbs_0(Advs, Verb, Words, Rest), Adverbial == adverbial(Advs)};
    rules.rule("attributes after a verb with 得") = {
        Verbs == verbs(Items, _),
        member_1(adverb("得"), Items),
        adjs_0(Mods, "complex_object", Words, Rest),
        Adverbial == adverbial({phrase_list({adjs(Mods, modify("Noun"))})}),
    };
    rules.rule("a noun phrase after a verb of letter P") = {
        has_letter("verb", Verb, 'P'),
        np_0(NP, "object", _, Words, Rest),
        phrase_end_0(Rest),
        Adverbial == adverbial({phrase_list({NP})}),
    };
    // Lets a passive stand with nothing after it. It has no test, so it must stay last or it would
    // be offered before the longer readings.
    rules.rule("nothing") = {Adverbial == adverbial(nil), Rest == Words};
}

// 由 needs an agent whose first noun has letter l, while 被 takes any agent. Any other preposition
// fits neither rule, so the relation fails for it.
void add_passive_prep_cond() {
    Rules<passive_prep_cond> rules;
    auto [Prep, Agent] = rules.arguments();
    TextVar N;
    // 由 公司 負責: only a living being or a body answers for something.
    rules.rule("由 and a living agent") = {
        Prep == "由",
        Agent == np2s(cons(phrase(noun_phrase(_, noun(N)), _), _), _),
        has_noun_letter(N, 'l'),
        commit,
    };
    rules.rule("被") = {Prep == "被"};
}

// Words starts after the object, and each rule returns a complex_object term. There is no empty
// rule: when no complement can be read, the relation fails.
void add_complex_object0() {
    Rules<complex_object0> rules;
    auto [ComplexObject, Verb, Role, Words, Rest] = rules.arguments();
    TextVar Head, V, K;
    SenlistVar T, R1, Before, After;
    SyntListVar Adjs;
    SyntVar NP, VP, Advs;

    // 使 他 高興: "make him happy".
    rules.rule("an adjective complement") = {
        replaced_by_dic_0("verbvt", Verb, 'g', nil),
        get_pre_adj_0(Adjs, Head, Words, Rest),
        !replaced_by_dic_0("adjective", Head, 'b', {"深", "過多", "對", "滿意"}),
        ComplexObject == complex_object(adjs(Adjs, modify("complex object"))),
    };
    // After 使 他, the words 讓 敵人 發現 give NP 敵人 and V 發現, and the result is a passive, "be found by
    // the enemy". subject_constraint_0 comes last because it needs both the head of NP and V; it
    // asks whether that noun can do the verb.
    rules.rule("使 讓 X V") = {
        Words == cons(single("讓"), T),
        member_0(Verb, {"使", "叫"}),
        np_0(NP, "Preposition Object", Head, T, R1),
        verb_0(V, R1, Rest),
        phrase_end_0(Rest),
        subject_constraint_0(Head, V),
        ComplexObject == complex_object(phrase(passive_voice(auxiliary("是"),
                                                             advs({prep_item("by", preposition_object(NP))}),
                                                             verbs({verb(V)}, V),
                                                             adverbial(nil)),
                                               function("cls_predicator"))),
    };
    // 要 does not enter the tree. The commit stands after vp_0, so the general rule at the end is
    // shut out only once a verb phrase has really been read.
    rules.rule("堅持 要 a verb phrase") = {
        Verb == "堅持",
        handle_word_0("要", Words, R1),
        vp_0(VP, "", _, "predicator", R1, Rest),
        commit,
        ComplexObject == complex_object(VP),
    };
    // The second verb phrase becomes the object of 選擇 or 決定, wrapped in participle_np because vp1
    // takes a noun phrase there.
    rules.rule("選擇 or 決定 and a verb phrase") = {
        verb_0(V, Words, R1),
        member_0(V, {"選擇", "決定"}),
        adv_VP_0(VP, "", _, "predicator", R1, Rest),
        ComplexObject ==
            complex_object(phrase(vp1(advs(nil),
                                      verbs({verb(V)}, V),
                                      np2s({participle_np(VP, function("object"))}, function("object")),
                                      adverbial(nil)),
                                  function("predicator"))),
    };
    // For 向 法院 申請 賠償, Before is 向 法院 and After is 賠償. get_adv_phs0_0 must use up Before down to
    // nil, so anything but adverbial phrases in front of 申請 makes the rule fail.
    rules.rule("申請 and a verb phrase") = {
        !begins(Words, {","}, _),
        member1_2(K, {"申請"}),
        is_verb(K, _),
        searchkeystr1_0(Words, K, Before, After),
        get_adv_phs0_0(Advs, Before, nil),
        adv_VP_0(VP, "", _, "predicator", After, Rest),
        ComplexObject ==
            complex_object(phrase(vp1(Advs,
                                      verbs({verb(K)}, K),
                                      np2s({participle_np(VP, function("object"))}, function("object")),
                                      adverbial(nil)),
                                  function("predicator"))),
    };
    // The general case comes last. V is known only after adv_VP_0, which is why 企圖 is refused
    // afterwards.
    rules.rule("a verb phrase") = {
        !begins(Words, {","}, _),
        adv_VP_0(VP, "", V, "predicator", Words, Rest),
        V != "企圖",
        ComplexObject == complex_object(VP),
    };
}

}  // namespace

void define_passive_continuations() {
    add_passive_advz();
    add_passive_prep_cond();
    add_complex_object0();
}

}  // namespace talmo::parser::bCEP5
