// The general transitive rules (a verb and its noun-phrase objects), verbs read as nouns
// (集結, 執教), and the copula with a quotation, with 是 ... 的, with alternatives in 還是, with
// an infinitive, and with a noun clause of reason.
#include "parser/post_verbal/post_verbal.h"

namespace talmo::parser::bCEP5 {
namespace {

// Verbs that the general transitive rules leave to rules of their own.
Term<Strlist> verbs_with_rules_of_their_own() {
    return {"使", "令", "讓", "為", "是", "系", "乃", "促進", "瞭解", "在於", "喜歡", "考慮", "發現"};
}

// An infinitive as the predicative of 是: "the aim is to study".
Term<Synt> infinitive_predicative(const Term<Synt>& verb_phrase, const Term<Text>& role) {
    return predicative(object_of(infinitive(vp2s({verb_phrase}, role), function("object"))));
}

void add_transitive_objects(Rules<adv_vp1> rules) {
    auto [Advs, Verbs, Verb, VP, Subject, Role, Words, Rest] = rules.arguments();
    TextVar Head, G, E;
    SenlistVar R1, R2, Before, After, W2;
    SyntVar NPs, NP, Adverbial, VP2;

    // 我 看到 你 我 很 高興: "I am glad to see you"; the 我 is left to the caller.
    rules.rule("a verb in 到, 你 and then 我") = {
        Role != "adj_cls_predicator",
        vt(Verb),
        text_join(_, "到", Verb),
        subject_constraint_0(Subject, Verb),
        cls_constraint(Verb, Role),
        !has_letter("verbvt", Verb, 'a'),
        !in_list(Verb, verbs_with_rules_of_their_own()),
        nps0_0(NPs, Head, "object", Words, Rest),
        Head == "你",
        begins(Rest, {"我"}, _),
        verb_object_constraint_0(Verb, Head),
        VP == phrase(vp1(Advs, Verbs, NPs, adverbial(nil)), function(Role)),
        commit,
    };
    // 他 看 書: "he reads a book".
    rules.rule("a transitive verb and its objects") = {
        Role != "adj_cls_predicator",
        vt(Verb),
        subject_constraint_0(Subject, Verb),
        cls_constraint(Verb, Role),
        !has_letter("verbvt", Verb, 'a'),
        !in_list(Verb, verbs_with_rules_of_their_own()),
        nps0_0(NPs, Head, "object", Words, R1),
        verb_object_constraint_0(Verb, Head),
        part_constraint(Subject, Verb, Head),
        rid_of_verb_tail_0(Verb, R1, R2),
        vp1_adverbialz_0(Adverbial, Role, Verbs, Verb, R2, Rest),
        !(Adverbial == adverbial(cons(conjunction(_), _))),
        VP == phrase(vp1(Advs, Verbs, NPs, Adverbial), function(Role)),
        sentence_c_end_0(VP, Rest),
    };
    rules.rule("實現 a noun clause") = {
        Role == "predicator",
        Verb == "實現",
        nps_0(NPs, Head, "subject", Words, R1),
        adv_VP_0(VP2, Head, _, "predicator", R1, Rest),
        VP == phrase(vp1(Advs, Verbs, clause_object("", NPs, VP2), adverbial(nil)), function("predicator")),
    };
    // 加強 部隊 的 集結: "strengthen the concentration of the troops".
    rules.rule("集結 read as a noun") = {
        once({
            member1_2(G, {"集結", "執教"}),
            is_verb(G, _),
            searchkeystr1_0(Words, G, Before, After),
            !begins(After, {"的"}, _),
            searchkeystr1_0(Before, "的", _, _),
            verb_as_noun(G, E),
            add_last_new(is_noun(G, E)),
            add_last_new(noun_property0(G, "gkCcd")),
        }),
        join_lists<Sen>(Before, {single(G)}, W2),
        np0_0(NP, "object", Head, W2, R1),
        Head == G,
        nps0_c_0(Head, NPs, NP, "object", R1, R2),
        R2 == nil,
        vp1_adverbialz_0(Adverbial, "object", Verbs, Verb, After, Rest),
        phrase_end_0(Rest),
        VP == phrase(vp1(Advs, Verbs, NPs, Adverbial), function("object")),
    };
}

void add_copula_clauses(Rules<adv_vp1> rules) {
    auto [Advs, Verbs, Verb, VP, Subject, Role, Words, Rest] = rules.arguments();
    TextVar V, Head2, K, W1, Head, Particle;
    SenlistVar R0, R1, R2, R3, W, Inside, Before, After, Inner;
    SyntVar NP, NP1, NP2, NPs, Verbs2, VP2;
    SyntListVar Items, Items2, Items3, All;

    // 他 是 作為 顧問 參加 的: the noun phrase is the predicative.
    rules.rule("是 a noun phrase before 作為 and a verb") = {
        Verb == "是",
        Role == "predicator",
        null_or_NPS_0(_, _, "Preposition Object", Words, R0),
        begins(R0, {"作為", V}, _),
        is_verb(V, _),
        np0_0(NP, "object", _, Words, Rest),
        phrase_end_0(Rest),
        VP == phrase(vp_pd(Advs, Verbs, {predicative(np2s({NP}, function("pd_object")))}, adverbial(nil)),
                     function("predicator")),
    };
    rules.rule("是 a quotation") = {
        Verb == "是",
        Role == "predicator",
        get_comma_0(Words, W),
        W == cons(single("\""), R1),
        searchkey1_0(R1, "\"", Inside, Rest),
        phrase_end_0(Rest),
        ph_parsing_0(Inside, Items),
        join_lists<Synt>(cons(comma("\""), Items), {comma("\"")}, All),
        VP == phrase(vp_pd(Advs,
                           Verbs,
                           {predicative(np2s({phrase_list(All)}, function("pd_object")))},
                           adverbial(nil)),
                     function("predicator")),
    };
    // 他 是 昨天 來 的: "he came yesterday". The 是 goes; a negated 是 keeps its own reading, so
    // that 他 不 是 昨天 來 的 is never affirmed.
    rules.rule("是 ... 的 at the end") = {
        Verb == "是",
        Role == "predicator",
        !negated_group(Verbs),
        last(Words, single("的")),
        !searchkeystr_0(Words, ",", _, _),
        get_adv_phs0_0(advs(Items2), Words, R1),
        get_verbs0_0(Verbs2, Head2, R1, R2),
        Advs == advs(Items),
        join_lists<Synt>(Items, Items2, Items3),
        adv_vp1(advs(Items3), Verbs2, Head2, VP, Subject, "predicator", R2, R3),
        R3 == cons(single("的"), Rest),
    };
    // 你 是 1990年 後 出生 的 嗎: "are you born after 1990?"; a question particle after the one 的
    // is left to the sentence, and the words up to 的 are read as above.
    rules.rule("是 ... 的 before a question particle") = {
        Verb == "是",
        Role == "predicator",
        !negated_group(Verbs),
        last(Words, single(Particle)),
        in_list(Particle, {"嗎", "吧", "呢"}),
        searchkeystr1_0(Words, "的", Before, Rest),
        Rest == cons(single(Particle), nil),
        !searchkeystr_0(Before, ",", _, _),
        join_lists<Sen>(Before, {single("的")}, Inner),
        get_adv_phs0_0(advs(Items2), Inner, R1),
        get_verbs0_0(Verbs2, Head2, R1, R2),
        Advs == advs(Items),
        join_lists<Synt>(Items, Items2, Items3),
        adv_vp1(advs(Items3), Verbs2, Head2, VP, Subject, "predicator", R2, R3),
        R3 == cons<Senlist>(single("的"), nil),
    };
    rules.rule("是 ... 的 before a comma") = {
        Verb == "是",
        Role == "predicator",
        !negated_group(Verbs),
        searchkeystr1_0(Words, "的,", Before, After),
        get_adv_phs0_0(advs(Items2), Before, R1),
        get_verbs0_0(Verbs2, Head2, R1, R2),
        Advs == advs(Items),
        join_lists<Synt>(Items, Items2, Items3),
        adv_vp1(advs(Items3), Verbs2, Head2, VP, Subject, "predicator", R2, nil),
        Rest == cons(single(","), After),
    };
    // 你 是 喝 茶 還是 咖啡: "do you drink tea or coffee". A negated 是 is left alone.
    rules.rule("是 V X 還是 Y") = {
        Verb == "是",
        !negated_group(Verbs),
        is_conj("還是", _),
        member_0(Role, {"inf_predicator", "predicator"}),
        verb_0(V, Words, R1),
        searchkeystr_0(R1, "還是", Before, After),
        np_0(NP1, "object", _, Before, R2),
        R2 == nil,
        handle_word_0(K, After, R3),
        K == "還是",
        np_0(NP2, "object", _, R3, Rest),
        VP == phrase(vp1(Advs,
                         plain_verb_group(V),
                         np2s({NP1, conjunction(K), NP2}, function("object")),
                         adverbial(nil)),
                     function(Role)),
        sentence_c_end_0(VP, Rest),
    };
    // 目的 是 為了 學習: "the aim is to study".
    rules.rule("是 為了 a verb phrase") = {
        Role == "predicator",
        Verbs == verbs(_, "是"),
        Words == cons(single(W1), After),
        member_0(W1, {"為了", "要"}),
        adv_VP_0(VP2, "", V, "inf_predicator", After, Rest),
        !has_letter("verb", V, 'e'),
        phrase_end_0(Rest),
        VP == phrase(vp_pd(Advs, Verbs, {infinitive_predicative(VP2, "inf_predicator")}, adverbial(nil)),
                     function("predicator")),
    };
    rules.rule("是 以 a verb phrase") = {
        Role == "predicator",
        Verbs == verbs(_, "是"),
        begins(Words, {"以"}, _),
        !has_noun_letter(Subject, 'm'),
        !has_noun_letter(Subject, 'l'),
        adv_VP_0(VP2, "", V, "inf_predicator", Words, Rest),
        !has_letter("verb", V, 'e'),
        phrase_end_0(Rest),
        VP == phrase(vp_pd(Advs, Verbs, {infinitive_predicative(VP2, "inf_predicator")}, adverbial(nil)),
                     function("predicator")),
    };
    rules.rule("目標 是 不 ...") = {
        Role == "predicator",
        begins(Words, {"不"}, _),
        member_0(Subject, {"目標", "目的"}),
        replaced_by_dic_0("verbvi", Verb, 'd', {"是"}),
        adv_VP_0(VP2, "", _, "predicator", Words, Rest),
        VP == phrase(vp1(Advs, Verbs, clause_object("", no_subject(), VP2), adverbial(nil)),
                     function("predicator")),
        sentence_c_end_0(VP, Rest),
    };
    // 這 是 因為 他 病 了: "this is because he was ill".
    rules.rule("是 因為 a clause") = {
        Role == "predicator",
        member_0(Verb, {"是", "為", "系", "乃"}),
        Words == cons(single(W1), After),
        member_0(W1, {"因為", "由於", "因"}),
        null_or_NPS_0(NPs, Head, "subject", After, R1),
        adv_VP_0(VP2, Head, _, "predicator", R1, Rest),
        VP == phrase(vp1(Advs, Verbs, clause_object(W1, NPs, VP2), adverbial(nil)), function("predicator")),
        sentence_c_end_0(VP, Rest),
    };
    // 原因 是 他 病 了: "the reason is that he was ill".
    rules.rule("原因 是 a clause") = {
        Role == "predicator",
        member_0(Verb, {"是", "為", "系", "乃"}),
        member_0(Subject, {"理由", "根據", "原因"}),
        null_or_NPS_0(NPs, Head, "subject", Words, R1),
        adv_VP_0(VP2, Head, _, "predicator", R1, Rest),
        VP == phrase(vp1(Advs, Verbs, clause_object("", NPs, VP2), adverbial(nil)), function("predicator")),
        sentence_c_end_0(VP, Rest),
    };
    rules.rule("是 維護 an infinitive") = {
        Role == "predicator",
        replaced_by_dic_0("verbvi", Verb, 'd', {"是"}),
        verb_0(V, Words, R1),
        member_0(V, {"維護", "電鍍", "制定"}),
        get_VP_rest_0(VP2, advs(nil), verbs({verb(V)}, V), V, "", "predicator", R1, Rest),
        VP == phrase(vp_pd(Advs, Verbs, {infinitive_predicative(VP2, "predicative")}, adverbial(nil)),
                     function("predicator")),
        sentence_c_end_0(VP, Rest),
    };
}

}  // namespace

void add_general_objects(Rules<adv_vp1> rules) {
    add_transitive_objects(rules);
    add_copula_clauses(rules);
}

}  // namespace talmo::parser::bCEP5
