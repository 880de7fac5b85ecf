// The later adverbials after a verb phrase: prepositional phrases with their closing words, time
// and degree adverbs, participial and conjunction clauses, 既 ... 又 and 包括 ... 在內; the last
// rule accepts any words with no adverbial.
#include "parser/verb_groups/adverbial_shapes.h"

namespace talmo::parser::bCEP4 {
namespace {

// A clause with no subject and an empty role, opened by Conj.
Term<Synt> subjectless_clause(const Term<Synt>& conj, const Term<Synt>& verb_phrase) {
    // The conjunction slot decides the kind of clause: participle_clause puts a participle there,
    // the clause for 以致 or 以免 a conjunction.
    return adv_clause(conj, adverbial(nil), np2s(nil, function("")), verb_phrase, preposition(""));
}
// A participial clause: ", hoping to ...".
Term<Synt> participle_clause(const Term<Text>& verb_word, const Term<Synt>& verb_phrase) {
    // verb_word also occurs inside verb_phrase, because the callers parse the verb phrase from a
    // point at or before the verb and do not skip it. For , 希望 早日 完成 the participle is made from
    // 希望, and 希望 is the start of the verb phrase too.
    return subjectless_clause(present_participle(verb_word), verb_phrase);
}

// Words on which a boundary or frame has committed never arrive here. A clause that calls
// adverbialz_0 again gathers a run of adverbials into one list; the others produce their own items
// and leave the remainder in Rest.
void add_prepositions_and_adverbs(Rules<adverbialz_0> rules) {
    auto [Adv, Role, Head, Words, Rest] = rules.arguments();
    TextVar P, H, D, A, V;
    SenlistVar W1, W2, T, B, R;
    SyntVar NP, NPS, VP, Item;
    SyntListVar L, Items;

    // 供 參考: "for reference".
    rules.rule("供 參考") = {
        get_comma_0(Words, W1),
        preposition_0(P, W1, W2),
        member_0(P, {"供", "以備"}),
        np0_0(NP, "object", H, W2, Rest),
        member_0(H, {"參考", "存查"}),
        Adv == adverbial({adv(prep_item(P, preposition_object(NP)), modify(Head))}),
    };
    // No comma is skipped, so 給 has to follow the verb phrase directly. If prep_obj_constraint_0
    // turns down the head noun H, the search goes on, and the general prepositional clause may
    // still look at the same words.
    rules.rule("給 and an object") = {
        preposition_0(P, Words, W1),
        P == "給",
        np0_0(NP, "object", H, W1, Rest),
        prep_obj_constraint_0("給", "", H),
        Adv == adverbial({adv(prep_item("給", preposition_object(NP)), modify(Head))}),
    };
    // , 置 安全 於不顧: "regardless of safety".
    rules.rule("置 ... 於不顧") = {
        Words == plain_words({",", "置"}, T),
        is_preposition("於不顧", _),
        searchkeystr1_0(T, "於不顧", B, Rest),
        nps0_0(NPS, _, "Preposition Object", B, nil),
        Adv == adverbial({comma(","), adv(prep_item("於不顧", NPS), modify(Head))}),
    };
    // The purpose is read as a participle phrase, not as a plain noun: 用來 學習 英文 gives 用來 as the
    // preposition and 學習 英文 as its object. The remainder goes through rid_of_adverbs_0 before it
    // becomes Rest.
    rules.rule("purpose with a participle") = {
        get_comma_0(Words, W1),
        preposition_0(P, W1, W2),
        member_0(P, {"供", "以備", "用於", "用來", "作"}),
        participle_nps_0(NP, "Preposition Object", W2, R),
        rid_of_adverbs_0(R, Rest),
        Adv == adverbial({adv(prep_item(P, NP), modify(Head))}),
    };
    // The letter a is asked of the second word only. The result is two separate items, both
    // attached to Head in the order of the text; the degree adverb is not nested under the other.
    rules.rule("a degree adverb before a time adverb") = {
        Words == plain_words({D, A}, Rest),
        member_0(D, {"很", "十分", "非常", "異常", "最"}),
        is_adverb(A, _),
        has_letter("adverb", A, 'a'),
        Adv == adverbial({adv(adverb(D), modify(Head)), adv(adverb(A), modify(Head))}),
    };
    // Recursive: the adverb is put in front of the list L read from W2, so two such adverbs in a
    // row give a list of two in text order. The run ends where a clause answers with
    // adverbial(nil).
    rules.rule("a time adverb") = {
        get_comma_0(Words, W1),
        adverb_0(A, W1, W2),
        has_letter("adverb", A, 'a'),
        adverbialz_0(adverbial(L), Role, Head, W2, Rest),
        Adv == adverbial(cons(adv(adverb(A), modify(Head)), L)),
    };
    // Hands back the adverb along with its comma, for the clause that it opens. An adverb here
    // that also has the letter a has already been offered to the clause above, so this commit does
    // not prevent that reading.
    rules.rule("同時, 則 or 隨時") = {
        get_comma_0(Words, W1),
        adverb_0(A, W1, _),
        member_0(A, {"同時", "則", "隨時"}),
        commit,
        Adv == adverbial(nil),
        Rest == Words,
    };
    // Adverbial and adjectival predicates take nothing further.
    rules.rule("adverbial and adjectival predicates") = {
        member_0(Role, {"adv_predicator", "adj_predicator"}),
        commit,
        Adv == adverbial(nil),
        Rest == Words,
    };
    // , 希望 能 早日 完成: ", hoping to finish it soon".
    rules.rule("a participial clause after a verb of wish") = {
        Role != "inf_predicator",
        get_comma_0(Words, W1),
        verb_0(V, W1, _),
        member_0(V, {"希望", "生效", "包括", "盼望", "等", "素負盛譽", "負有盛譽", "作用", "擔心", "象徵"}),
        adv_VP_0(VP, "", _, "predicator", W1, Rest),
        Item == adv(participle_clause(V, VP), modify(Head)),
        whether_need_comma(V, Item, Items),
        Adv == adverbial(Items),
    };
}

// Not reached when Role is adv_predicator or adj_predicator, since the commit in
// add_prepositions_and_adverbs ends the search for both. Where H is passed on to vp_0, it is the
// head of the subject just read, which ties the verb phrase to that subject; "" is passed when
// there is none to give.
void add_clauses(Rules<adverbialz_0> rules) {
    auto [Adv, Role, Head, Words, Rest] = rules.arguments();
    TextVar A, V, H, C, U, K;
    SenlistVar T, R1, R2, W1, W2, W3, W4, B, B1, B2, B3, A2, Tail;
    SyntVar VP, VPS, NPS, S, H0, AH;

    // adverb_0 only checks that 一面 or 一邊 is there. vp_0 starts from W1 again, so the adverb is
    // read inside the verb phrase, and V comes back as its verb: for , 一面 唱歌 the participle is
    // made from 唱歌.
    rules.rule("一面 or 一邊 and a verb phrase") = {
        get_comma_0(Words, W1),
        adverb_0(A, W1, _),
        member_0(A, {"一面", "一邊"}),
        vp_0(VP, "", V, "predicator", W1, Rest),
        Adv == adverbial({comma(","), adv(participle_clause(V, VP), modify(Head))}),
    };
    // , 希望 他 早日 康復: "hoping that he recovers soon".
    rules.rule("希望 with its own subject") = {
        begins(Words, {","}, T),
        Role != "inf_predicator",
        verb_0(V, T, R1),
        vt(V),
        V == "希望",
        nps_0(NPS, H, "subject", R1, R2),
        vp_0(VP, H, _, "predicator", R2, Rest),
        Adv == adverbial({adv(adv_clause(present_participle(V), adverbial(nil), NPS, VP, preposition("")),
                              modify(Head))}),
    };
    // The key stays at the head of A2 so that adverb_0 can read 尤其如此 itself. Before it must stand
    // a complete clause that ends in exactly 時: in , 當 下雨 時 尤其如此, C is 當, the subject is empty and
    // Tail is 時. Adv puts the adverb before the clause, the reverse of the text.
    rules.rule("... 時 尤其如此") = {
        is_adverb("尤其如此", _),
        begins(Words, {","}, T),
        searchkeystr_0(T, "尤其如此", B, A2),
        conjunction_0(C, B, B1),
        null_or_NPS_0(S, H, "subject", B1, B2),
        vp_0(VP, H, _, "predicator", B2, Tail),
        exactly(Tail, {"時"}),
        adverb_0(A, A2, Rest),
        Adv == adverbial(
                   {adv(adverb(A), modify(Head)),
                    adv(adv_clause(conjunction(C), adverbial(nil), S, VP, preposition("時")), modify(Head))}),
    };
    // , 直到 問題 解決 為止: "until the problem is solved".
    rules.rule("直到 ... 為止") = {
        is_preposition("為止", _),
        get_comma_0(Words, W1),
        W1 == cons(single(U), T),
        member_0(U, {"直到", "到"}),
        searchkeystr1_0(T, "為止", B, Rest),
        nps_0(NPS, H, "subject", B, R1),
        vps_0(VPS, _, H, "adv_predicator", R1, nil),
        Adv == adverbial({comma(","),
                          adv(adv_clause(conjunction("until"), adverbial(nil), NPS, VPS, preposition("為止")),
                              modify(Head))}),
    };
    // A 的 after the verb phrase would turn the words into an attribute of a following noun, so
    // that reading is refused. The test comes after rid_of_adverbs_0 and looks at what that call
    // leaves. H0, from form_comma_0, keeps the comma as the first item.
    rules.rule("a conjunction clause with a subject") = {
        form_comma_0(H0, Words, W1),
        conjunction_0(C, W1, W2),
        has_letter("conjunction", C, 'd'),
        nps_0(S, H, "subject", W2, W3),
        vp_0(VP, H, _, "predicator", W3, W4),
        rid_of_adverbs_0(W4, Rest),
        !begins(Rest, {"的"}, _),
        Adv ==
            adverbial(
                {H0, adv(adv_clause(conjunction(C), adverbial(nil), S, VP, preposition("")), modify(Head))}),
    };
    // Inside an inf_predicator or cls_predicator the words are left alone, so that 以致 or 以免 can
    // attach to a verb phrase read in another role. As in the clause above, a following 的 rules
    // the reading out.
    rules.rule("以致 or 以免") = {
        get_comma_0(Words, W1),
        !member_0(Role, {"adv_predicator", "adj_predicator", "inf_predicator", "cls_predicator"}),
        conjunction_0(C, W1, W2),
        member_0(C, {"以致", "以免"}),
        vp_0(VP, "", _, "predicator", W2, Rest),
        !begins(Rest, {"的"}, _),
        Adv == adverbial({adv(subjectless_clause(conjunction(C), VP), modify(Head))}),
    };
    // , 以 雙方 簽字 為有效: "if both sides sign".
    rules.rule("以 ... 為有效") = {
        get_comma_0(Words, W1),
        conjunction_0(C, W1, W2),
        C == "以",
        member1_2(K, {"為有效", "為條件"}),
        searchkeystr1_0(W2, K, B, A2),
        A2 == nil,
        one_adverbialh_0(AH, "adverbial", "predicator", B, B1),
        null_or_NPS_0(S, _, "subject", B1, B2),
        vp_0(VP, "", _, "predicator", B2, Rest),
        Rest == nil,
        Adv == adverbial({adv(adv_clause(conjunction("如"), AH, S, VP, preposition("")), modify(Head))}),
    };
    // 深 has to stand directly behind the verb phrase, because no comma is skipped. It needs no
    // dictionary letter, only to be what adverb_0 reads.
    rules.rule("深") = {
        adverb_0(A, Words, Rest),
        A == "深",
        Adv == adverbial({adv(adverb("深"), modify(Head))}),
    };
    // , 已有 三年 之久: "for three years".
    rules.rule("已有 ... 之久") = {
        get_comma_0(Words, W1),
        adverb_0(A, W1, W2),
        A == "已有",
        noun_0(H, W2, W3),
        is_date_noun_0(H),
        adverb_0(C, W3, Rest),
        member_0(C, {"之久", "以上"}),
        Adv == adverbial({adv(adverb(H), modify(Head))}),
    };
    // , 特別是 在 下雨 的時候: "especially when it rains".
    rules.rule("特別是 ... 的時候") = {
        get_comma_0(Words, W1),
        adverb_0(A, W1, W2),
        member_0(A, {"特別是", "尤其是"}),
        member1_2(K, {"的時候", "時"}),
        searchkeystr1_0(W2, K, B, Rest),
        get_comma_0(B, B1),
        rid_of_zai_0(B1, B2),
        null_or_NPS_0(S, H, "subject", B2, B3),
        vp_0(VP, H, _, "predicator", B3, nil),
        Adv == adverbial({comma(","),
                          adv(adverb(A), modify(Head)),
                          adv(adv_clause(conjunction("當"), adverbial(nil), S, VP, preposition("時")),
                              modify(Head))}),
    };
}

// Where handle_prep_0 is used, it follows the noun phrase and yields the closing word Post. A Post
// of 的 or 之 is refused, since the phrase would then belong to a noun after it and not to the verb.
void add_closing_phrases(Rules<adverbialz_0> rules) {
    auto [Adv, Role, Head, Words, Rest] = rules.arguments();
    TextVar P, H, Post, V, K;
    SenlistVar W1, W2, W3, T, T2, T3, R1, R2, R3, R4, B, A2, AfterYou;
    SyntVar NPS, NP, I1, I2, Object, Verbs;
    SyntListVar L;

    // Restricted to the role "predicator". The general clause below excludes the same six words,
    // so a verb phrase in another role cannot pick up the comparison there.
    rules.rule("像 a manner comparison") = {
        Role == "predicator",
        get_comma_0(Words, W1),
        W1 == cons(single(P), T),
        member_0(P, {"象", "活像", "像", "活象", "好像", "好象"}),
        nps0_0(NPS, H, "Preposition Object", T, R1),
        handle_prep_0("adv", P, Post, R1, Rest),
        !member_0(Post, {"的", "之"}),
        prep_obj_constraint_0(P, Post, H),
        Adv == adverbial({comma(","), adv(adv_p(preposition(P), NPS, preposition(Post)), modify(Head))}),
    };
    // Leaves , 已有 to the caller. The frame 已有 ... 之久 has been tried before this, so a duration is
    // not lost; with no commit here, later clauses stay open on backtracking.
    rules.rule("comma and 已有") = {
        begins(Words, {","}, T),
        preposition_0(P, T, _),
        P == "已有",
        Adv == adverbial(nil),
        Rest == Words,
    };
    // Recursive like the time adverb clause: 在 學校 跟 老師 gives two items in that order, provided
    // both prepositions have the letter b. adverbialz_prep_cons can reject the pair of P and Head
    // before any noun phrase is parsed. The second get_comma_0 deals with a comma between the
    // preposition and its object.
    rules.rule("a prepositional phrase, more may follow") = {
        get_comma_0(Words, W1),
        preposition0_0("adv", P, W1, W2),
        !member_0(P, {"象", "活像", "像", "活象", "好象", "好像"}),
        P != "為",
        has_letter("preposition", P, 'b'),
        get_comma_0(W2, W3),
        adverbialz_prep_cons(P, Head),
        nps0_0(NPS, H, "Preposition Object", W3, R1),
        handle_prep_0("adv", P, Post, R1, R2),
        !member_0(Post, {"的", "之"}),
        prep_obj_constraint_0(P, Post, H),
        rid_of_adverb2(R2, R3),
        adverbialz_0(adverbial(L), Role, Head, R3, Rest),
        Adv == adverbial(cons(adv(adv_p(preposition(P), NPS, preposition(Post)), modify(Head)), L)),
    };
    // 或 is kept as an item of its own, so the list has two entries. Unlike the clause above, this
    // one asks neither for the letter b nor for prep_obj_constraint_0, and it reads no further
    // adverbial.
    rules.rule("或 and a prepositional phrase") = {
        get_comma_0(Words, W1),
        begins(W1, {"或"}, T),
        preposition0_0("adv", P, T, T2),
        np0_0(NP, "Preposition Object", _, T2, T3),
        handle_prep_0("adv", P, Post, T3, Rest),
        !member_0(Post, {"的", "之"}),
        Adv == adverbial({conjunction("或"), adv(framed(P, preposition_object(NP), Post), modify(Head))}),
    };
    // 既 快 又 好: each half must be exactly one item.
    rules.rule("既 ... 又") = {
        get_comma_0(Words, W1),
        begins(W1, {"既"}, T),
        searchkeystr_0(T, "又", B, A2),
        adverbialz_0(adverbial({I1}), Role, Head, B, nil),
        A2 == cons(_, AfterYou),
        adverbialz_0(adverbial({I2}), Role, Head, AfterYou, Rest),
        Adv == adverbial({I1, conjunction(" and"), I2}),
    };
    // 包括 運費 在內: "including the freight".
    rules.rule("包括 ... 在內") = {
        is_adverb("在內", _),
        member1_2(K, {"計算", "包括", "算"}),
        get_comma_0(Words, W1),
        searchkeystr_0(W1, K, B, A2),
        participle_nps_0(Object, "object", B, R1),
        append_words(R1, A2, R2),
        rid_of_adverbs_0(R2, R3),
        get_verbs1_0(Verbs, V, R3, R4),
        V == K,
        R4 == cons(single("在內"), Rest),
        Adv == adverbial({adv(
                   adv_clause(present_participle(K),
                              adverbial(nil),
                              np2s(nil, function("")),
                              phrase(vp1(advs(nil), Verbs, Object, adverbial(nil)), function("adverbial")),
                              preposition("")),
                   modify(Head))}),
    };
    // Must stay last, as it fits any words. The recursive clauses rely on it: when nothing more
    // can be read, their adverbial(L) gets L = nil and the words come back unchanged. It is also
    // the fallback when a caller rejects the answer of a clause that did not commit. It cannot
    // satisfy 既 ... 又, which asks for a list of exactly one item.
    rules.rule("nothing adverbial") = {Adv == adverbial(nil), Rest == Words};
}

}  // namespace

// The sequence is part of the grammar: add_closing_phrases ends with the clause that accepts
// anything, so new groups belong before it.
void add_clause_level_phrases(Rules<adverbialz_0> rules) {
    add_prepositions_and_adverbs(rules);
    add_clauses(rules);
    add_closing_phrases(rules);
}

}  // namespace talmo::parser::bCEP4
