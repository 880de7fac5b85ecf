// The general adjective attributes and their fixed neighbours: vessel names, 並 before a
// negative adjective, "more than", 是否, place nouns joined by "/", verb-led constructions that
// only some roles admit, and two place nouns joined by a conjunction. The reading without any
// attribute follows them.
#include "parser/relative_attributes/relative_attributes.h"

namespace talmo::parser::bCEP1 {
namespace {

// Wraps a clause as an attribute of the head noun. The caller supplies what differs: an empty
// conjunction with an empty subject when the head noun itself does the action, "whose" with the
// measure noun as subject, or "after" with the subject of the clause before 後.
Term<Synt> gap_relative(const Term<Text>& conj, const Term<Synt>& subject, const Term<Synt>& verb_part) {
    // modify("Noun") stands twice, inside the clause and beside it in the adj_ph. The particle in
    // the term is 的 whatever the rule matched, so a rule that also accepts 之, or one that ends at
    // 後, builds the same shape.
    return adj_ph(sub_clause(conjunction(conj), modify("Noun"), subject, verb_part, preposition("的")),
                  modify("Noun"));
}
// The later adjective tests that the general adjective readings share, up to the particle: Words
// are the words after the adjective A, Rest what is left after the particle.
Step general_adjective_tests(const Term<Text>& adj, const Term<Senlist>& words, const Term<Senlist>& rest) {
    // Both callers bind the adjective with adjective_0 first. The negated membership test depends
    // on that: member_0 would match an unbound word with 遺憾, and the negation would then fail for
    // every input. get_adj_de_0 comes last because it is the goal that is given Rest; the tests
    // before it look only at the adjective and the words after it.
    return all({
        !has_letter("adjective", adj, 'k'),
        adj_meeting_cons_0(adj, words),
        !member_0(adj, {"遺憾", "高興"}),
        null_adj_cons(adj, words),
        get_adj_de_0(adj, words, rest),
    });
}

}  // namespace

// Each rule is one reading of the front of Words. The usual path matches the opening words, reads
// the attributes that follow into A1 and puts its own term before them; a rule that ends in
// items({...}) looks for no further attribute. No rule here commits, so when one reading turns out
// not to fit what comes later, the next rules can still try the same words.
void add_adjective_attributes(Rules<null_or_adj_0> rules) {
    // Role is only tested or handed on, never built. Rest is an answer, but some goals also read
    // it: check_noun_0 takes the noun N from Rest so that adj_noun_constraint_0 can weigh the
    // adjective against it. Those two must therefore follow the goal that sets Rest; placed
    // earlier, they would be looking at unbound words.
    auto [Attributes, Role, Words, Rest] = rules.arguments();
    // The names are shared by the rules, but a value holds only within one rule. In the rule for
    // names in 號, W1 must end in 號 and W2 in one of the listed craft words. T1 joins the two words
    // with a space and E joins their English E1 and E2 in the same way. The pair is then recorded
    // as an adjective, since adjective(T1) would otherwise name a word that is_adjective has no
    // entry for.
    TextVar W1, W2, W3, W4, S, E1, E2, T1, E, A, N, Adv, V, V1, V2, D, P, Head, W;
    // Words1 to Words3 are successive remainders: each reader starts where the last one stopped,
    // so the goals cannot change places. Before and After are the two sides of a searched word,
    // and a reader that ends in nil must use up its whole side. For 是否 參加 的 問題, Before is 是否 參加
    // and After is 問題; once 是否 is matched, R2 is 參加, and the verb phrase may leave nothing of it
    // over.
    SenlistVar T, Words1, Words2, Words3, Before, After, R1, R2, R3;
    // A1 goes behind the rule's own attribute, so Attributes keeps the order of the words. Advs !=
    // nil keeps a bare adjective out of the rule for adverbs, which would otherwise give the same
    // term as the rule without them. For 北京 / 上海, Places holds 北京, and Places2 adds the
    // conjunction "and" and 上海 behind it, so the "/" itself is not kept.
    SyntListVar A1, Advs, Places, Places2;
    // Attr comes back from adj_clause_constraint_0, which is given the construction and Rest. That
    // is why the rule for 奪冠 sets Rest to the noun and T before the call. AdvTerm is what
    // last_adverb0 finds after a verb of letter c; it goes into the verb group beside the verb,
    // not among the adverbs in front.
    SyntVar Verbs, VP, NP, PlacesNP, Attr, AdvTerm;

    // 長征三號 運載火箭: the two words of a craft's name become one adjective.
    rules.rule("a name in 號 before a craft") = {
        Words == cons(single(W1), cons(single(W2), T)),
        text_join(_, "號", W1),
        member1_2(S, {"艇", "艦", "船", "機", "站"}),
        text_join(_, S, W2),
        is_adjective(W1, E1),
        is_adjective(W2, E2),
        format_text(T1, "%s %s", {W1, W2}),
        format_text(E, "%s %s", {E1, E2}),
        add_last_new(is_adjective(T1, E)),
        adjs_c_0(A1, T, Rest),
        Attributes == cons(adj_ph(advs1(nil), adjective(T1)), A1),
    };
    // 並 不大 的 變化: "a change that is not great at all".
    rules.rule("並 and a negative adjective") = {
        Words == cons(single("並"), T),
        adjective_0(A, T, Words1),
        text_join("不", _, A),
        get_adj_de_0(A, Words1, Words2),
        null_or_adj_c(A1, Role, Words2, Rest),
        Attributes == cons(adj_ph(advs1({adverb("並")}), adjective(A)), A1),
    };
    // Here 不 is a word by itself, where the rule above needs it as the start of the adjective. For
    // 並 不 大, T is 不 大 and goes whole to adj_adverbs1, so 不 is read as an adverb and 大 is left for
    // adjective_0. 並 is only matched: it has no term in Advs.
    rules.rule("並 不 and an adjective") = {
        Words == cons(single("並"), T),
        T == cons(single("不"), _),
        adj_adverbs1(Advs, T, Words1),
        adjective_0(A, Words1, Words2),
        get_adj_de_0(A, Words2, Words3),
        null_or_adj_c(A1, Role, Words3, Rest),
        Attributes == cons(adj_ph(advs1(Advs), adjective(A)), A1),
    };
    // 上 萬 人: "more than ten thousand people".
    rules.rule("上 before an adjective") = {
        Words == cons(single("上"), cons(single(W2), T)),
        is_adjective(W2, _),
        has_noun_letter(W2, 'b'),
        noun_or_adj_0(T),
        null_or_adj_c(A1, Role, T, Rest),
        check_noun_0(N, Rest, _),
        adj_noun_constraint_0(W2, N),
        Attributes == cons(adj_ph(advs1({adverb("more than")}), adjective(W2)), A1),
    };
    // The noun is known beforehand, so the adjective is weighed against 計劃 directly, with no
    // check_noun_0. 計劃 and the separator are looked at but not used up: Rest is built again as 計劃
    // and T, and the caller still reads the head noun. The separator right after 計劃 shows that it
    // ends its phrase and is not itself in front of another noun.
    rules.rule("an adjective before 計劃 and a separator") = {
        Words == cons(single(W1), cons(single("計劃"), T)),
        is_adjective(W1, _),
        comma_or_conj_0(T, _),
        adj_noun_constraint_0(W1, "計劃"),
        Attributes == items({adj_ph(advs1(nil), adjective(W1))}),
        Rest == cons(single("計劃"), T),
    };
    // 是否 參加 的 問題: "the question of whether to take part".
    rules.rule("是否 and a verb phrase 的") = {
        once({
            is_conj("是否", _),
            is_void("的", _),
            searchkeystr1_0(Words, "的", Before, After),
            noun_or_adj_0(After),
            get_adverb_0(Adv, Before, R1),
            R1 == cons(single("是否"), R2),
            get_verbs0_0(Verbs, V, R2, R3),
        }),
        once({get_VP_rest_0(VP, advs({adverb(Adv)}), Verbs, V, "", "predicator", R3, nil)}),
        adjs_c_0(A1, After, Rest),
        Attributes == cons(adj_ph(preposition_object(phrase(sub_clause(conjunction("是否"),
                                                                       adverbial(nil),
                                                                       np2s(nil, function("cls_subject")),
                                                                       VP,
                                                                       preposition("")),
                                                            function("Preposition Object"))),
                                  preposition("的")),
                           A1),
    };
    // 非常 好 的: adverbs and a real adjective.
    rules.rule("adverbs and an adjective") = {
        adj_adverbs1(Advs, Words, Words1),
        Advs != nil,
        adjective_0(A, Words1, Words2),
        !member_0(A, {"對", "值得"}),
        real_adj_0(A),
        general_adjective_tests(A, Words2, Words3),
        null_or_adj_c(A1, Role, Words3, Rest),
        check_noun_0(N, Rest, _),
        adj_noun_constraint_0(A, N),
        Attributes == cons(adj_ph(advs1(Advs), adjective(A)), A1),
    };
    // 北京 / 上海: "of Beijing and Shanghai".
    rules.rule("place nouns joined by /") = {
        is_adjective("/", _),
        searchkey1_0(Words, "/", Before, After),
        After == cons(single(W), T),
        has_noun_letter(W, 'm'),
        m_nps(PlacesNP, Before, nil),
        PlacesNP == np2s(Places, _),
        join_lists<Synt>(Places, {conjunction("and"), bare_noun_phrase(W, "Preposition Object")}, Places2),
        adjs_c_0(A1, T, Rest),
        Attributes ==
            cons(
                adj_phrase(preposition(""), np2s(Places2, function("Preposition Object")), preposition("的")),
                A1),
    };
    // For 好 的 電影, A is 好, Words2 is 的 電影, Words3 is 電影, and with no further attribute Rest is 電影
    // and N is 電影. The noun is taken after all further attributes, so in 小 紅 車 the word 小 is
    // weighed against 車 and not against 紅. If the pair is refused, the whole reading fails. Unlike
    // the rule with adverbs, this one does not ask for real_adj_0.
    rules.rule("an adjective") = {
        adjective_0(A, Words, Words2),
        !member_0(A, {"對", "值得"}),
        general_adjective_tests(A, Words2, Words3),
        null_or_adj_c(A1, Role, Words3, Rest),
        check_noun_0(N, Rest, _),
        adj_noun_constraint_0(A, N),
        Attributes == cons(adj_ph(advs1(nil), adjective(A)), A1),
    };
    // 奪冠 熱門: "a favourite that wins the title".
    rules.rule("奪冠 or 出場 before a noun") = {
        Words == cons(single(W1), cons(single(W2), T)),
        member_0(W1, {"奪冠", "出場"}),
        is_noun(W2, _),
        check_end_0(Role, T),
        Rest == cons(single(W2), T),
        adj_clause_constraint_0(sub_clause(conjunction(""),
                                           modify("Noun"),
                                           no_subject(),
                                           phrase(vp0(advs(nil), plain_verb_group(W1), adverbial(nil)),
                                                  function("cls_predicator")),
                                           preposition("的")),
                                Rest,
                                Attr),
        Attributes == items({Attr}),
    };
    // 用於 生產 汽車 的 設備: "equipment used for producing cars".
    rules.rule("用於 a verb and a noun phrase 的") = {
        !member_0(Role, {"Preposition Object", "cls_subject", "cls_object", "adv_object", "vp_object"}),
        preposition0_0("adv", P, Words, Words1),
        P == "用於",
        verb_0(V, Words1, Words2),
        np_0(NP, "Preposition Object", _, Words2, Words3),
        Words3 == cons(single(D), Rest),
        member_0(D, {"的", "之"}),
        Attributes == items({adj_phrase(preposition("用於"),
                                        np2s({participle_np(phrase(vp1(advs(nil),
                                                                       plain_verb_group(V),
                                                                       np2s({NP}, function("object")),
                                                                       adverbial(nil)),
                                                                   function("attribute")),
                                                            function("adverbial"))},
                                             function("Preposition Object")),
                                        preposition(D))}),
    };
    // The first word is tested for its letter before the search for 的 and the longer readings, so
    // other words leave the rule early. Everything between the verb and 的 must belong to the verb
    // phrase, because get_VP_rest_0 has to end in nil. noun_0 then asks for a noun after the
    // further attributes: that noun fills the empty subject of the construction. The listed roles
    // are refused at the start, while others such as "subject" and "object" go on.
    rules.rule("a verb of letter c leading a relative construction") = {
        !member_0(Role, {"Preposition Object", "cls_subject", "cls_object", "adv_object", "vp_object"}),
        Words == cons(single(W1), _),
        has_letter("verb", W1, 'c'),
        searchkeystr1_0(Words, "的", Before, After),
        verb_0(V, Before, R1),
        last_adverb0(AdvTerm, R1, R2),
        get_VP_rest_0(VP, advs(nil), verbs({verb(V), AdvTerm}, V), V, "", "cls_predicator", R2, nil),
        adjs_c_0(A1, After, Rest),
        noun_0(_, Rest, _),
        Attributes == cons(gap_relative("", np2s(nil, function("cls_subject")), VP), A1),
    };
    // 使 人 滿意 的 結果: "a result that makes people satisfied".
    rules.rule("a causative, its object and a second verb 的") = {
        !member_0(Role,
                  {"Preposition Object",
                   "cls_subject",
                   "cls_object",
                   "adv_object",
                   "vp_object",
                   "Noun of Preposition"}),
        get_adverbs0_0(Advs, Words, Words1),
        verb_0(V1, Words1, Words2),
        has_letter("verb", V1, 'c'),
        np_0(NP, "object", Head, Words2, Words3),
        Head != "一個",
        verb_0(V2, Words3, R1),
        R1 == cons(single(D), Rest),
        member_0(D, {"的", "之"}),
        Attributes ==
            items({gap_relative(
                "",
                no_subject(),
                phrase(vp_oc(advs(Advs),
                             verbs({verb(V1)}, V1),
                             np2s({NP}, function("object")),
                             complex_object(phrase(vp0(advs(nil), verbs({verb(V2)}, V2), adverbial(nil)),
                                                   function("cls_predicator")))),
                       function("cls_predicator")))}),
    };
    // 寬度 大於 十 米 的 道路: "roads whose width is greater than ten metres".
    rules.rule("a measure noun and a verb in 於") = {
        Role != "vp_object",
        np_0(NP, "subject", Head, Words, Words1),
        member_0(Head, {"寬度", "長度", "高度", "身高", "重量"}),
        vp_0(VP, Head, V, "clause predicator", Words1, Words2),
        text_join(_, "於", V),
        Words2 == cons(single(D), T),
        member_0(D, {"的", "之"}),
        adjs_c_0(A1, T, Rest),
        Attributes ==
            cons(gap_relative("whose", np2s({NP}, function("subject")), vp2s({VP}, "predicator")), A1),
    };
    // 會議 結束 後 的 安排: "the arrangements after the meeting ends". A year just before 後 is
    // its own: 你 是 1990年 後 出生 的 is never "the birth after you are 1990".
    rules.rule("a clause before 後") = {
        Role == "object",
        is_preposition("後", _),
        searchkeystr1_0(Words, "後", Before, After),
        !ends_with_a_year(Before),
        np_0(NP, "subject", Head, Before, Words1),
        Head != "一個",
        verb_0(V, Words1, Words2),
        rid_of_chulai_0(Words2, Words3),
        get_vp_rest0(VP, advs(nil), plain_verb_group(V), V, "", "cls_predicator", Words3, nil),
        null_or_adj_0(A1, "object", After, Rest),
        Attributes == cons(gap_relative("after", np2s({NP}, function("cls_subject")), VP), A1),
    };
    // 北京 和 上海 兩地: "of Beijing and Shanghai".
    rules.rule("two place nouns joined by a conjunction") = {
        Words == cons(single(W1), cons(single(W2), cons(single(W3), T))),
        T == cons(single(W4), _),
        has_noun_letter(W1, 'm'),
        !is_adjective(W1, _),
        member_0(W2, {"和", "或", "及", "以及", "或者"}),
        has_noun_letter(W3, 'm'),
        change_adj(W3, W4),
        adjs_c_0(A1, T, Rest),
        Attributes == cons(adj_phrase(preposition(""),
                                      np2s({bare_noun_phrase(W1, "Preposition Object"),
                                            conjunction(W2),
                                            bare_noun_phrase(W3, "Preposition Object")},
                                           function("Preposition Object")),
                                      preposition("的")),
                           A1),
    };
}

}  // namespace talmo::parser::bCEP1
