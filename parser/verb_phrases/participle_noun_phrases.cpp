// Verb phrases where English wants a noun phrase: 改善 管理 和 加強 培訓 as a subject, 對 +
// verb phrase, 以 X 為 Y; the "what" subject 他 說 的 是 ...; and two small tests and droppers
// of the same verbs.
#include "parser/verb_phrases/simple_verb_phrases.h"

#include "parser/recognisers/recognisers.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP6 {
namespace {

// Verbs that never stand as a participle.
Term<Strlist> participle_refusals() {
    // Compared with the head verb of the first phrase, in the rules for an opening preposition and
    // for adverbs. Apart from 有 the entries match the list below, so a change to one usually
    // concerns both.
    return {"歡迎", "需要", "貿易", "擬", "符合", "住", "為", "相關", "建築", "召集", "生怕", "有"};
}
// The same without 有, for 沒有 phrases.
Term<Strlist> short_refusals() {
    // If 有 comes back as the head of a 沒有 phrase, the full list would refuse the very phrase that
    // the rule is for.
    return {"歡迎", "需要", "貿易", "擬", "符合", "住", "為", "相關", "建築", "召集", "生怕"};
}
// Applies to phrases after a comma and is looser than the list for the first phrase: 有, 符合 or 住
// may head a later phrase but not the first. 希望 is refused only here.
Term<Strlist> continuation_refusals() { return {"歡迎", "需要", "擬", "為", "希望"}; }
// In the rule that drops 對 this list is the only test on the joining word; the general conjunction
// rule also needs conjunction_0 to accept it.
Term<Strlist> list_conjunctions() { return {"和", "或", "以及", "及", "或者", "與", "並且"}; }

// 所有, 所謂 ...: verbs whose text begins with 所.
Step begins_with_suo(const Term<Text>& verb_word) { return text_join("所", _, verb_word); }

// 以 質量 為 生命 as a subject: "taking quality as life".
Term<Synt> taking_as(const Term<Synt>& taken, const Term<Synt>& as) {
    // No verb is translated here: "taking" and "as" are put in as fixed English prepositions
    // around a copula group. The arguments go in the order X, Y of 以 X 為 Y, so 質量 is taken and 生命
    // is as.
    return phrase(
        vp_pd(
            advs(nil),
            copula_verbs_with_auxiliary(),
            {predicative(adjs({adj_phrase(preposition("taking"), preposition_object(taken), preposition(""))},
                              modify("subject")))},
            adverbial({adv(prep_item("as", preposition_object(as)), modify("是"))})),
        function("predicator"));
}

// Each rule wraps whole verb phrases in participle_np and gives them the role of the noun phrase
// they replace. The refusals come after the call that binds V, since they test the verb found.
// Only the last two rules hand over to participle_np_c for more phrases.
void add_participle_nps() {
    Rules<participle_nps_0> rules;
    auto [NPs, Role, Words, Rest] = rules.arguments();
    TextVar C, W, V;
    // In 改善 管理 和 加強 培訓 the split at 和 gives Before 改善 管理 and After 加強 培訓. Before must be read to
    // its last word, as vp_0 gets nil for its rest, while After may leave words in Rest.
    SenlistVar T, R1, R2, R3, R4, Before, After;
    SyntVar VP, VP1, VP2, NP1, NP2, Verbs;
    SyntListVar More, Advs;

    // 改善 管理 和 加強 培訓: "improving management and strengthening training".
    rules.rule("改善 ... and 加強 ...") = {
        verb_0("改善", Words, _),
        is_verb("加強", _),
        key_with_reading(C, {"和", "與"}, is_conj),
        searchkeystr1_0(Words, C, Before, After),
        After == cons(single("加強"), _),
        vp_0(VP1, "", _, "predicator", Before, nil),
        vp_0(VP2, "", "加強", "predicator", After, Rest),
        NPs == np2s({participle_np(VP1, function(Role)), conjunction(C), participle_np(VP2, function(Role))},
                    function(Role)),
    };
    // Y is read first and sets Rest; X must then fill all the words between 以 and the verb. For 以
    // 質量 為 生命, NP2 is 質量 and NP1 is 生命, hence the swapped order in the call of taking_as.
    rules.rule("以 X 為 Y as a subject") = {
        Role == "subject",
        begins(Words, {"以"}, T),
        key_with_reading(W, {"為", "作為"}, is_verb),
        searchkeystr1_0(T, W, Before, After),
        np_0(NP1, "Preposition Object", _, After, Rest),
        np_0(NP2, "Preposition Object", _, Before, nil),
        NPs == np2s({participle_np(taking_as(NP2, NP1), function("subject"))}, function("subject")),
    };
    // 沒有 is only looked at, and vp_0 reads it again as part of the phrase. A comma or conjunction
    // after the phrase stays in Rest.
    rules.rule("沒有 ...") = {
        begins(Words, {"沒有"}, _),
        vp_0(VP, "", V, "predicator", Words, Rest),
        !member_0(V, short_refusals()),
        !begins_with_suo(V),
        !has_letter("verb", V, 'T'),
        NPs == np2s({participle_np(VP, function(Role))}, function(Role)),
    };
    // 對 環境 的 保護: the phrase opens with a preposition.
    rules.rule("verb phrase opened by a preposition") = {
        preposition0_0("adv", _, Words, _),
        vp_0(VP, "", V, "predicator", Words, R2),
        !member_0(V, participle_refusals()),
        !begins_with_suo(V),
        participle_np_c(More, Role, R2, Rest),
        NPs == np2s(cons(participle_np(VP, function(Role)), More), function(Role)),
    };
    // verb_0 looks at the first verb so that unfit ones are refused before the costlier reading.
    // get_verbs0_0 then starts again from R1 to take the whole verb group. 代表 is refused in this
    // rule alone; after an opening preposition it passes.
    rules.rule("adverbs, verb group and what follows") = {
        get_adverbs0_0(Advs, Words, R1),
        verb_0(V, R1, _),
        V != "代表",
        !has_letter("verb", V, 'T'),
        !begins_with_suo(V),
        get_verbs0_0(Verbs, _, R1, R3),
        get_VP_rest_0(VP, advs(Advs), Verbs, V, "", "predicator", R3, R4),
        !member_0(V, participle_refusals()),
        participle_np_c(More, Role, R4, Rest),
        NPs == np2s(cons(participle_np(VP, function(Role)), More), function(Role)),
    };
}

// Reads what follows the first participle phrase. Only the first rule calls itself, so a phrase
// after a conjunction, or one opened by a preposition, is the last. ", B 和 C" gives comma, B, 和,
// C.
void add_participle_np_c() {
    Rules<participle_np_c> rules;
    auto [More, Role, Words, Rest] = rules.arguments();
    TextVar S, V, C;
    SenlistVar T, R, R1, R2, R3;
    SyntVar VP;
    SyntListVar Advs, More2;

    // 需要 is refused as the first or the second word after the comma, whatever word stands before
    // it, so an adverb in front does not hide it. The verb group is built from the single verb V,
    // not from a run of verbs. A "^" is also written as a comma.
    rules.rule("comma and a verb phrase") = {
        Words == cons(single(S), T),
        member_0(S, {",", "^"}),
        !(T == cons(single("需要"), _)),
        !(T == plain_words({_, "需要"}, _)),
        get_adverbs0_0(Advs, T, R1),
        verb_0(V, R1, R2),
        !has_letter("verb", V, 'T'),
        !begins_with_suo(V),
        get_VP_rest_0(VP, advs(Advs), verbs({verb(V)}, V), V, "", "predicator", R2, R3),
        !member_0(V, continuation_refusals()),
        participle_np_c(More2, Role, R3, Rest),
        More == list({comma(","), participle_np(VP, function(Role))}, More2),
    };
    // The preposition is a lookahead and vp_0 reads it again from T. The phrase ends the list,
    // with no recursive call after it.
    rules.rule("comma and a verb phrase opened by a preposition") = {
        Words == cons(single(S), T),
        member_0(S, {",", "^"}),
        preposition0_0("adv", _, T, _),
        vp_0(VP, "", V, "predicator", T, Rest),
        !has_letter("verb", V, 'T'),
        !begins_with_suo(V),
        !member_0(V, continuation_refusals()),
        More == Term<SyntList>({comma(","), participle_np(VP, function(Role))}),
    };
    // ... 和 對 員工 的 培訓: the 對 is dropped.
    rules.rule("conjunction and 對 a verb phrase") = {
        Role == "Preposition Object",
        Words == plain_words({C, "對"}, T),
        member_0(C, list_conjunctions()),
        vp_0(VP, "", V, "Preposition Object", T, Rest),
        V != "歡迎",
        More == Term<SyntList>({conjunction(C), participle_np(VP, function("Preposition Object"))}),
    };
    // vp_0 gets the caller's Role here, not "predicator", and 歡迎 is the only head refused. For a
    // preposition object the 對 rule comes first, so the reading without 對 is preferred.
    rules.rule("conjunction and a verb phrase") = {
        conjunction_0(C, Words, R),
        member_0(C, list_conjunctions()),
        vp_0(VP, "", V, Role, R, Rest),
        V != "歡迎",
        More == Term<SyntList>({conjunction(C), participle_np(VP, function(Role))}),
    };
    // With no continuation the caller's list holds one participle phrase. As no rule above
    // commits, this answer also remains open after a longer one.
    rules.rule("no more") = {More == nil, Rest == Words};
}

// Three independent relations: one finds a "what" subject, one vetoes a preposition before certain
// words, one drops words after a verb.
void add_small_relations() {
    {
        // 他 說 的 是 真話: "what he says is the truth".
        Rules<match_phrase_0> rules;
        auto [Words, Type, Items, Rest] = rules.arguments();
        TextVar K;
        // For 他 說 的 是 真話, Before is 他 說, which the noun phrase 他 and the verb phrase 說 must use
        // up. R is 是 真話, so Rest still holds the copula for the caller. K has to occur in R but
        // need not be its first word. Without such a word the relation has no answer.
        SenlistVar Before, After, R1, R;
        SyntVar NP, VP;
        rules.rule("subject, verb phrase and 的 before a copula") = {
            Type == "np",
            key_with_reading(K, {"不僅是", "是", "就是", "使", "使得", "有", "具有", "令"}, is_verb),
            once({
                searchkeystr_0(Words, "的", Before, After),
                np_0(NP, "subject", _, Before, R1),
                vp_0(VP, "", _, "predicator", R1, nil),
                After == cons(_, R),
            }),
            searchkeystr_0(R, K, _, _),
            commit,
            Items == Term<SyntList>({eng("what"), NP, VP}),
            Rest == R,
        };
    }
    {
        // refuse() has to end the whole test and not just its own rule, because the last rule
        // accepts everything.
        Rules<prep_comma_constraint_0> rules;
        auto [Prep, Words] = rules.arguments();
        TextVar W;
        rules.rule("為 before 與, 的, 所 or a comma") = {
            Prep == "為",
            Words == cons(single(W), _),
            member_0(W, {"與", "的", "所", ","}),
            refuse(),
        };
        rules.rule("用 作為") = {Prep == "用", begins(Words, {"作為"}, _), refuse()};
        // Reached by the pairs not refused above, among them 為 with no words after it, since the
        // cons pattern needs a first word.
        rules.rule("anything else") = {};
    }
    {
        Rules<rid_of_verb_tail_0> rules;
        auto [Verb, Words, Rest] = rules.arguments();
        TextVar W, W1, W2;
        StrlistVar Tails;
        SenlistVar T;
        // Tried first, so a verb's own list goes before the fixed patterns for 到. One word is
        // dropped, never a run of them.
        rules.rule("a word the verb lists") = {
            Words == cons(single(W), T),
            get_cons_list_0(Verb, "verbvt", 's', Tails),
            member_0(W, Tails),
            commit,
            Rest == T,
        };
        // 走 到 屋 里 來: the 里 來 is dropped.
        rules.rule("到 里 來") = {
            Verb == "到",
            Words == plain_words({W1, W2}, T),
            member_0(W1, {"里", "中", "內", "上"}),
            member_0(W2, {"來", "去"}),
            commit,
            Rest == T,
        };
        // Drops a direction word standing right after 到. A place word such as 里 without 來 or 去
        // after it matches neither 到 pattern and stays, unless the verb's own list has it.
        rules.rule("到 來 or 去") = {
            Verb == "到",
            Words == cons(single(W), T),
            member_0(W, {"來", "去"}),
            commit,
            Rest == T,
        };
        // The dropping rules commit, so the unchanged words are not offered as a second answer
        // once something has been dropped. Empty input ends here too.
        rules.rule("unchanged") = {Rest == Words};
    }
}

}  // namespace

// Each rule set belongs to its own relation, so the order of rules inside a set decides which
// reading comes first, not the order of these calls.
void define_participle_noun_phrases() {
    add_participle_nps();
    add_participle_np_c();
    add_small_relations();
}

}  // namespace talmo::parser::bCEP6
