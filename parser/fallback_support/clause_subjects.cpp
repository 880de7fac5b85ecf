// A subject and its verb phrases that the fallback analysis has read, and what the words after
// them make of the clause: the subject of 的 是 ("what ... is"), a relative clause before a
// noun, "whether", "it ... that", "since", "if", "when", "such as", and an adjective after it.
#include "parser/fallback_support/subject_continuations.h"

namespace talmo::parser::bCEP2 {
namespace {

// The impersonal subject "it".
Term<Synt> it_subject() { return in_role(bare_noun_phrase("it", "subject"), "subject"); }

// The clause as an adverbial clause with this conjunction.
Term<Synt> clause_item(const Term<Text>& conj, const Term<Synt>& subject, const Term<Synt>& verb_phrases,
                       const Term<Text>& target) {
    return adv(adv_clause(conjunction(conj), adverbial(nil), subject, verb_phrases, preposition("")),
               modify(target));
}

Term<Strlist> verbs_of_need() { return {"需要", "應該", "應", "要"}; }

void add_clause_continuations(Rules<ph_sentence_c2> rules) {
    auto [Adverbial, Subject, VPs, Item, Words, Rest] = rules.arguments();
    TextVar N, Head, Aux, H;
    SenlistVar Tail, R1, R2, R3;
    SyntVar VPs2, VP, Verbs, NP;
    TextVar TimeHead;
    SyntListVar Mods, More;

    // 他 說 的 是 真話: "what he said is the truth".
    rules.rule("的 是: what ... is") = {
        Words == cons(single("的"), Tail),
        begins(Tail, {"是"}, _),
        once({ph_vps_0(VPs2, _, "", "predicator", Tail, Rest)}),
        Item ==
            sentence(Adverbial, np2s({phrase_list({eng("what"), Subject, VPs})}, function("subject")), VPs2),
    };
    // 他 寫 的 書 很 好: the clause is an attribute of the noun, which is the new subject.
    rules.rule("a relative clause before a noun") = {
        Words == cons(single("的"), Tail),
        once({
            ph_adjs_c_0(Mods, "subject", Tail, R1),
            noun_0(N, R1, R2),
            has_noun_letter(N, 'p'),
        }),
        Rest == nil,
        ph_parsing0_c(
            np2s(
                {phrase(noun_phrase(
                            adjs(cons(adj_ph(sub_clause(
                                                 conjunction(""), modify(N), Subject, VPs, preposition("的")),
                                             modify(N)),
                                      Mods),
                                 modify(N)),
                            noun(N)),
                        function("subject"))},
                function("subject")),
            N,
            More,
            R2),
        Item == phrase_list(cons(Adverbial, More)),
    };
    rules.rule("與否: whether") = {
        Adverbial == adverbial(nil),
        Words == cons(single("與否"), Tail),
        vp_begin(Tail),
        once({
            ph_vp_0(VP, _, "", "predicator", Tail, Rest),
            phrase_end_0(Rest),
        }),
        Item ==
            statement(
                in_role(phrase(sub_clause(conjunction("與否"), adverbial(nil), Subject, VPs, preposition("")),
                               function("subject")),
                        "subject"),
                vp2s({VP}, "predicator")),
    };
    // 他 來 了 , 使 大家 很 高興: "it made everybody glad that he came".
    rules.rule("it ... that") = {
        Adverbial == adverbial(nil),
        get_verbs0_0(Verbs, Head, Words, R1),
        replaced_by_dic_0("verb", Head, 'd', {"可謂", "符合", "使", "有", "具有"}),
        get_VP_rest1_0(VP, advs(nil), Verbs, Head, "", "predicator", R1, Rest),
        commit,
        Item ==
            phrase_list(
                {statement(it_subject(), vp2s({VP}, "predicator")), eng("that"), statement(Subject, VPs)}),
    };
    // 他 來 北京 已經 三年 了: "it has been three years since he came to Beijing".
    rules.rule("已經 and a time: since") = {
        once({
            auxiliary_0(Aux, Words, R1),
            member_0(Aux, {"已經", "已"}),
            rid_of_you(R1, R2),
            simple_np_0(NP, TimeHead, "pd_object", R2, R3),
            has_noun_letter(TimeHead, 'a'),
            rid_of_liao_0(R3, Rest),
            phrase_end_0(Rest),
        }),
        add_last_new(is_conj("自從", "since")),
        Item == sentence(Adverbial,
                         it_subject(),
                         pred(phrase(vp_pd(advs(nil),
                                           verbs({auxiliary(Aux), advs(nil), verb("是"), adverb("")}, "是"),
                                           {predicative(np2s({NP}, function("pd_object")))},
                                           adverbial({clause_item("自從", Subject, VPs, "是")})),
                                     function("predicator")))),
    };
    // 違反 規定 的 , 應 罰款: "if ..., a fine shall be paid".
    rules.rule("的 , and an auxiliary: if") = {
        Adverbial == adverbial(nil),
        Words == list({single("的"), single(",")}, Tail),
        !(Subject == np2s(nil, _)),
        once({auxiliary_0(_, Tail, _), ph_vps_0(VPs2, _, "", "predicator", Tail, Rest)}),
        add_first_new(is_conj("如果", "if")),
        Item == sentence(adverbial({clause_item("如果", Subject, VPs, "predicator")}), no_subject(), VPs2),
    };
}

void add_needs_and_adjectives(Rules<ph_sentence_c2> rules) {
    auto [Adverbial, Subject, VPs, Item, Words, Rest] = rules.arguments();
    SyntVar Next, Then, Plain, Later, Object, F;
    SyntListVar AdList, As;
    TextVar Role;
    TextVar W, S, Head, V, Adj, O, X;
    SenlistVar Tail, Before, After, R, R1, R2, R3, R4, R5, R6;
    SyntVar Verbs, VP, Series, NP2, Obj, A, Verbs1, MRole, First;
    TextVar Role2;
    SyntListVar M, M2, Advs, Kept, Advs2;
    SyntVar D;
    TextVar N;
    SyntVar Role1Fn;

    // 我們 需要 準備 什麼 ?: "what do we need to prepare when ...?"
    rules.rule("需要 ... 什麼 in a question") = {
        Adverbial == adverbial(nil),
        Words == cons(single(W), Tail),
        in_list(W, verbs_of_need()),
        is_question(),
        once({
            is_noun("什麼", _),
            searchkeystr1_0(Tail, "什麼", Before, After),
            get_adverb_0(_, After, Rest),
            phrase_end_0(Rest),
        }),
        get_subject(Subject, S),
        once({
            get_verbs0_0(Verbs, Head, cons(single(W), Before), R1),
            get_VP_rest1_0(VP, advs(nil), Verbs, Head, S, "predicator", R1, nil),
        }),
        Item == sentence4(conjunction("what"),
                          adverbial({clause_item("when", no_subject(), VPs, "Verb")}),
                          Subject,
                          vp2s({VP}, "predicator")),
    };
    rules.rule("需要 and a verb phrase: when") = {
        Adverbial == adverbial(nil),
        Words == cons(single(W), _),
        in_list(W, verbs_of_need()),
        get_subject(Subject, S),
        once({
            get_verbs0_0(Verbs, Head, Words, R1),
            get_VP_rest1_0(VP, advs(nil), Verbs, Head, S, "predicator", R1, Rest),
            phrase_end_0(Rest),
        }),
        Item == sentence(adverbial({clause_item("when", no_subject(), VPs, "Verb")}),
                         Subject,
                         vp2s({VP}, "predicator")),
    };
    // 生產 電視 、 電腦 等 產品: "produce products such as television and computers".
    rules.rule("... 等 and a noun: such as") = {
        Adverbial == adverbial(nil),
        once({
            is_noun("等", _),
            VPs == vp2s({phrase(vp1(advs(Advs), Verbs1, Obj, adverbial(nil)), Role1Fn)}, Role2),
            Obj == np2s({phrase(noun_phrase(_, noun(O)), _)}, _),
            searchkey1_0(Words, "等", Before, After),
            adv_VPS_0(Series, _, O, "predicator", Before, R),
        }),
        R == nil,
        phrase_np_0(NP2, _, "object", After, Rest),
        phrase_end_0(Rest),
        NP2 == phrase(noun_phrase(adjs(M, MRole), noun(X)), _),
        join_lists<Synt>(M, {adj_ph(Obj, preposition("的"))}, M2),
        Item ==
            statement(
                Subject,
                vp2s({phrase(vp1(advs(Advs),
                                 Verbs1,
                                 in_role(phrase(noun_phrase(adjs(M2, MRole), noun(X)), function("object")),
                                         "object"),
                                 adverbial({phrase_list({eng("such as"), Series})})),
                             Role1Fn)},
                     Role2)),
    };
    // 他 能 來 是 很 好 的: "it is good that he can come".
    rules.rule("an adjective after the clause") = {
        !(Subject == np2s(nil, _)),
        VPs == vp2s(cons(First, _), _),
        !(First == phrase(vp_pd(_, _, _, _), _)),
        get_verb_0(First, V),
        !member_0(V, {"看到", "發現", "瞭解", "見到", "認識", "是", "不只是", "不僅是"}),
        once({
            null_or_adverb_0(D, Words, R1),
            pre_adj_begin_0(R1, R2),
            rid_of_adverb(R2, R3),
            adj_adverbs0_0(Advs, R3, R4),
            adjective_0(Adj, R4, R5),
            get_de_0(R5, R6),
            noun_pre_adj_cons(Adj),
            !has_letter("adjective", Adj, 'b'),
            rid_of_liao_0(R6, Rest),
            phrase_end_0(Rest),
        }),
        // The adverb before the adjective is not translated, but a negation must not be lost:
        // 他 來 不 好 is "it is not good that he comes".
        collect(D, {D == adverb(N), in_list(N, {"不", "沒", "沒有", "未", "別"})}, Kept),
        join_lists<Synt>(Kept, Advs, Advs2),
        Item == sentence(Adverbial,
                         it_subject(),
                         pred(phrase(vp_pd(advs(nil),
                                           copula_verbs_with_auxiliary(),
                                           {predicative(adjs({adj_ph(advs1(Advs2), adjective(Adj))},
                                                             function("predicative")))},
                                           adverbial({clause_item("that", Subject, VPs, V)})),
                                     function("predicator")))),
    };
    // 她 一 來 這裡 , 就 聽到: "as soon as she comes here, she then hears". The 一 of the first verb
    // phrase opens a clause of its own, which goes in front, and the subject stays with the
    // phrase after 就, whether that is read as the next of the series or as its infinitive.
    rules.rule("一 … 就 as the next verb phrase: as soon as") = {
        VPs == vp2s(Term<SyntList>({First, comma(","), Next}), Role),
        Next == phrase(Then, _),
        then_phrase_0(Then),
        without_leading_yi_0(First, Plain),
        Adverbial == adverbial(AdList),
        get_verb_0(Next, V),
        Item == sentence(adverbial(cons(clause_item("as soon as", Subject, vp2s({Plain}, Role), V), AdList)),
                         Subject,
                         vp2s({Next}, Role)),
        Rest == Words,
    };
    rules.rule("一 … 就 as the infinitive: as soon as") = {
        VPs == vp2s({First}, Role),
        First ==
            phrase(vp0(advs(cons(adverb("一"), As)), Verbs, adverbial({adv(infinitive(_, Later), _)})), F),
        Later == vp2s(cons(phrase(Then, _), _), _),
        then_phrase_0(Then),
        Adverbial == adverbial(AdList),
        get_verb_0(Later, V),
        Item ==
            sentence(adverbial(cons(clause_item("as soon as",
                                                Subject,
                                                vp2s({phrase(vp0(advs(As), Verbs, adverbial(nil)), F)}, Role),
                                                V),
                                    AdList)),
                     Subject,
                     Later),
        Rest == Words,
    };
    rules.rule("一 … 就 as the infinitive after an object: as soon as") = {
        VPs == vp2s({First}, Role),
        First ==
            phrase(
                vp1(advs(cons(adverb("一"), As)), Verbs, Object, adverbial({adv(infinitive(_, Later), _)})),
                F),
        Later == vp2s(cons(phrase(Then, _), _), _),
        then_phrase_0(Then),
        Adverbial == adverbial(AdList),
        get_verb_0(Later, V),
        Item ==
            sentence(adverbial(cons(
                         clause_item("as soon as",
                                     Subject,
                                     vp2s({phrase(vp1(advs(As), Verbs, Object, adverbial(nil)), F)}, Role),
                                     V),
                         AdList)),
                     Subject,
                     Later),
        Rest == Words,
    };
    rules.rule("一樣 at a phrase end") = {
        Words == cons(single(W), Rest),
        member_0(W, {"一樣", "一般"}),
        phrase_end_0(Rest),
        Item == sentence(Adverbial, Subject, VPs),
    };
    rules.rule("nothing more") = {Item == sentence(Adverbial, Subject, VPs), Rest == Words};
}

}  // namespace

void define_clause_subjects() {
    Rules<ph_sentence_c2> rules;
    add_clause_continuations(rules);
    add_needs_and_adjectives(rules);
}

}  // namespace talmo::parser::bCEP2
