// Where a clause may end after its verb phrase, when a subject and a verb group read as a
// passive, and three small word-list relations.
#include "parser/post_verbal/post_verbal.h"

namespace talmo::parser::bCEP5 {
namespace {

// An agent phrase whose noun list begins with a noun phrase of head Noun:
// adv_p(preposition(P), np2s([phrase(noun_phrase(_, noun(Noun)), _) | _], _), preposition(Closer)).
Term<Synt> agent_phrase(const Term<Text>& prep, const Term<Text>& noun_word, const Term<Text>& closer) {
    // Only the first noun phrase of the list is inspected. The tail is left open, so in a joined
    // agent the later nouns are not checked. The closer matters too: the 批准 rule passes an empty
    // one, while the 由 rules accept any.
    return adv_p(
        preposition(prep), np2s(cons(phrase(noun_phrase(_, noun(noun_word)), _), _), _), preposition(closer));
}

// This relation is a pure test: it reports no remainder, and whatever a rule reads ahead is read
// again by the caller. Three rules look at VP, namely those for a second verb phrase, for most
// verbs and for intransitive verbs; the others judge the following words alone. Every rule ends in
// commit, so one piece of evidence is enough.
void add_sentence_c_end() {
    Rules<sentence_c_end_0> rules;
    auto [VP, Words] = rules.arguments();
    TextVar W1, V, C, Q, K;
    SenlistVar R, R0, R1, R2, Before, After;

    rules.rule("a phrase end") = {phrase_end_0(Words), commit};
    rules.rule("a place word") = {
        Words == cons(single(W1), _),
        member_0(W1, {"這裡", "那裡", "這兒", "哪兒", "那兒"}),
        commit,
    };
    rules.rule("認為") = {begins(Words, {"認為"}, _), commit};
    // 他 買 了 書 看: a second verb phrase may follow an object without adverbials.
    rules.rule("a verb phrase after an object") = {
        VP == phrase(vp1(_, _, _, adverbial(nil)), _),
        vp_begin(Words),
        commit,
    };
    rules.rule("中 的 and a quotation mark") = {begins(Words, {"中", "的", "\""}, _), commit};
    // The separator is taken off first, then 什麼 may stand at any distance behind it, since both
    // halves of the split are ignored.
    rules.rule("a comma and 什麼 later on") = {
        is_noun("什麼", _),
        comma_or_conj_0(Words, R),
        searchkeystr_0(R, "什麼", _, _),
        commit,
    };
    // Most verbs end a clause anywhere; the predicatives and verbs of finding and knowing are
    // left to the rules below.
    rules.rule("any verb but a few") = {
        !(VP == phrase(vp_pd(_, _, _, _), _)),
        get_verb_0(VP, V),
        !member_0(V, {"發現", "瞭解", "見到", "是", "不只是", "不僅是"}),
        null_or_adverb_0(_, Words, R1),
        pre_adj_begin_0(R1, _),
        commit,
    };
    // No verb is demanded after the auxiliary, because its remainder is ignored. The list is
    // closed: a different auxiliary, such as 被, does not end the clause by this rule.
    rules.rule("an auxiliary of ability or future") = {
        rid_of_liao_0(Words, R0),
        auxiliary_0(C, R0, _),
        member_0(C, {"能", "能夠", "可", "可以", "將", "將會", "會", "已經", "已"}),
        commit,
    };
    rules.rule("使") = {begins(Words, {"使"}, _), commit};
    // In 唱歌 等 活動 the split gives 唱歌 before 等, which must open a verb phrase, and 活動 after it,
    // which must be a noun or adjective.
    rules.rule("a verb phrase before 等 and a noun") = {
        is_noun("等", _),
        searchkey1_0(Words, "等", Before, After),
        vp_begin(Before),
        noun_or_adj_0(After),
        commit,
    };
    // The adverb and the auxiliary are passed over without looking at which they are; the decision
    // rests on V. 使 also has a rule of its own, but that one needs it as the very first word.
    rules.rule("a verb of feature d") = {
        rid_of_liao_0(Words, R0),
        null_or_adverb_0(_, R0, R1),
        get_auxiliary_0(_, R1, R2),
        verb_0(V, R2, _),
        V != "為",
        replaced_by_dic_0("verb", V, 'd', {"可謂", "符合", "使"}),
        commit,
    };
    // ..., 不知 是否 ...: a question clause follows.
    rules.rule("a conjunction of feature a and a question word") = {
        get_comma_0(Words, R0),
        begins(R0, {C, Q}, _),
        has_letter("conjunction", C, 'a'),
        member_0(Q,
                 {"是否",
                  "能否",
                  "可否",
                  "有無",
                  "如何",
                  "什麼時候",
                  "只要",
                  "為什麼",
                  "何時",
                  "是怎樣",
                  "怎樣",
                  "是不是",
                  "能不能"}),
        commit,
    };
    rules.rule("adverbs, a negation and a verb phrase") = {
        get_adverbs_0(_, "Verb", Words, R1),
        get_not(_, R1, R2),
        vp_begin(R2),
        commit,
    };
    rules.rule("- 既 是 為了") = {
        begins(Words, {"-", "既", "是", Q}, _),
        member_0(Q, {"為了", "為"}),
        commit,
    };
    // K is bound to a candidate before get_verbs0_0 runs, so the verb group that is read must have
    // that very verb.
    rules.rule("有助於 and the like") = {
        member1_2(K, {"有助於", "有助", "有益於", "有益", "有害"}),
        is_verb(K, _),
        get_verbs0_0(_, K, Words, _),
        commit,
    };
    rules.rule("an intransitive verb before a noun or adjective") = {
        VP == phrase(vp0(_, verbs(_, V), _), _),
        replaced_by_dic_0("verbvi", V, 'I', nil),
        !has_letter("verb", V, 'G'),
        noun_or_adj_0(Words),
        commit,
    };
    rules.rule("不如") = {begins(Words, {"不如"}, _), commit};
    rules.rule("必須 or 應該") = {
        Words == cons(single(W1), _),
        member_0(W1, {"必須", "應該", "應"}),
        commit,
    };
    rules.rule("adverbs and a verb") = {
        Words != nil,
        get_adverbs_0(_, "Verb", Words, R1),
        verb_0(_, R1, _),
        commit,
    };
}

void add_passive_conditions() {
    Rules<passive_cond_0> rules;
    auto [Advs, Subject, Verbs, Verb] = rules.arguments();
    TextVar P, N;
    SyntVar Item;
    SyntListVar L;

    // 徵兆 體現 出來: "the sign is shown".
    rules.rule("體現 after a sign") = {
        Verb == "體現",
        member_0(Subject, {"徵兆", "預兆"}),
        commit,
    };
    // Object rules elsewhere require subject_constraint_0 to hold; here its failure is the
    // evidence. A subject that cannot perform the verb is taken as what the verb acts on.
    rules.rule("the subject cannot do it") = {
        !subject_constraint_0(Subject, Verb),
        commit,
    };
    // 經 政府 批准: "approved by the government".
    rules.rule("批准 by an institution") = {
        Verb == "批准",
        Verbs == verbs(cons(auxiliary(_), cons(advs(L), _)), _),
        member1_1(Item, L),
        Item == agent_phrase(P, N, ""),
        member_0(P, {"經", "由"}),
        has_noun_letter(N, 'l'),
        commit,
    };
    rules.rule("解決 a problem") = {
        member_0(Verb, {"解決", "抑制"}),
        has_noun_letter(Subject, 'g'),
        commit,
    };
    // 被 must be the first element of the group. A 被 phrase among the adverbs is caught by other
    // rules.
    rules.rule("被 in the verb group") = {
        Verbs == verbs(cons(auxiliary("被"), _), _),
        commit,
    };
    // The noun after 由 is not examined, unlike in the two rules that follow.
    rules.rule("構成 with 由") = {
        member_0(Verb, {"構成", "代替"}),
        is_preposition("由", _),
        Advs == advs(L),
        member1_1(Item, L),
        Item == adv_p(preposition("由"), _, _),
        commit,
    };
    rules.rule("由 an institution") = {
        is_preposition("由", _),
        Advs == advs(L),
        member1_1(Item, L),
        Item == agent_phrase("由", N, _),
        has_noun_letter(N, 'l'),
        commit,
    };
    // Feature m is the one that the 到 ... 去 rule asks of a place. In 由 北京 the phrase gives a
    // starting point, so it must not count as an agent.
    rules.rule("由 an agent that is no place") = {
        is_preposition("由", _),
        Advs == advs(L),
        member1_1(Item, L),
        Item == agent_phrase("由", N, _),
        !has_noun_letter(N, 'm'),
        commit,
    };
    rules.rule("被 before the verb") = {
        is_preposition("被", _),
        Advs == advs(L),
        member1_1(Item, L),
        Item == adv_p(preposition("被"), _, _),
        commit,
    };
}

// This widens passive_cond_0 with the adverbs held inside the verb group, which that relation has
// no argument for.
void add_passive_condition_of_group() {
    Rules<passive_cond1_0> rules;
    auto [Advs, GroupAdvs, Subject, Verbs, Verb] = rules.arguments();
    SyntVar Item;
    SyntListVar L;

    // Several conditions may hold for one sentence; once keeps them from yielding the same answer
    // repeatedly.
    rules.rule("the passive conditions") = {
        once({passive_cond_0(Advs, Subject, Verbs, Verb)}),
        commit,
    };
    rules.rule("被 inside the verb group") = {
        GroupAdvs == advs(L),
        member1_1(Item, L),
        Item == adv_p(preposition("被"), _, _),
        commit,
    };
}

void add_small_relations() {
    {
        Rules<rid_of_suan_0> rules;
        rules.stand_in(StandIn::replaces, "parser/recognisers/particles.native.cpp");
        auto [Words, Rest] = rules.arguments();
        rules.rule("算") = {Words == cons(single("算"), Rest), commit};
        // This rule has no guard of its own and relies on the commit above. 算 了 leaves 了, and
        // other input comes back unchanged.
        rules.rule("no 算") = {Rest == Words};
    }
    {
        Rules<j_or_u_0> rules;
        auto [Noun] = rules.arguments();
        rules.rule("feature E") = {has_noun_letter(Noun, 'E'), commit};
        rules.rule("a person") = {has_noun_letter(Noun, 'u'), commit};
    }
    {
        Rules<clause_conj_0> rules;
        auto [Conj, Words, Rest] = rules.arguments();
        rules.rule("a conjunction") = {once({conjunction_0(Conj, Words, Rest)}), commit};
        // A missing conjunction is not a failure: the caller gets an empty Conj and all of Words.
        rules.rule("none") = {Conj == "", Rest == Words};
    }
}

}  // namespace

// Each helper fills relations of its own, so the order of these calls does not alter the rule
// order within a relation.
void define_clause_boundaries() {
    add_sentence_c_end();
    add_passive_conditions();
    add_passive_condition_of_group();
    add_small_relations();
}

}  // namespace talmo::parser::bCEP5
