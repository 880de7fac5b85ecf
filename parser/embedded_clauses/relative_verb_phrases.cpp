// The verb phrase of a relative clause after its verb group: object clauses of 認為, infinitive
// objects, complex objects, double objects, passives, and the adverbials after the verb or
// after its object.
#include "parser/embedded_clauses/embedded_clauses.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP1 {
namespace {

// The verbs that take no passive or plain reading after adverbials of their own.
Term<Strlist> verbs_without_plain_reading() {
    // Two rules consult this list: the one for adverbials that make the clause passive and the one
    // for a verb and its adverbials. A verb added here loses both readings at once. The other
    // rules don't look at it, so 使 or 讓 with an object and a complement is still read by the rule
    // made for them.
    return {"使", "令", "讓", "壞", "通風", "供貨", "關係", "有", "不足", "沒有", "回"};
}

// The function "object" is set twice, on the clause phrase and on the noun phrase list around it.
// The list gives the clause the shape that nps0_0 gives ordinary objects, so it fits the third
// slot of vp1.
Term<Synt> clause_object(const Term<Synt>& clause) {
    return np2s({phrase(clause, function("object"))}, function("object"));
}
// The verb phrase is first put in a one-element vp2s list, then made an infinitive, then wrapped
// like any other object. It serves both as the object of the relative verb itself and, after 認為,
// as the object of the verb inside the embedded clause.
Term<Synt> infinitive_object(const Term<Synt>& vp) {
    return np2s({infinitive(vp2s({vp}, "object"), function("object"))}, function("object"));
}

// The adverbs, the verb group and the head verb arrive already parsed. Each rule reads what it
// needs from Words, leaves the unread words in Rest and ties the result to Phrase. Rules that need
// nothing after the verb say so with Rest == Words. Role is the function wanted by the caller, but
// several rules set "cls_predicator", "attribute" or "predicator" themselves, so a caller can't
// count on getting Role back.
void add_get_vp_rest0() {
    Rules<get_vp_rest0> rules;
    auto [Phrase, Adverbs, VerbGroup, Verb, SubjectHead, Role, Words, Rest] = rules.arguments();
    TextVar W, Head, IOHead, DOHead, B, X, P;
    SenlistVar Before, R, T1;
    SyntListVar Adjs, L, T;
    SyntVar VP, NPs, IO, DO, Item, Agent, Obj, Adverbial, ComplexObject, NP;

    // 認為 重要 的 事: "the things that one thinks important".
    rules.rule("認為 or 覺得 and adjectives before 的") = {
        member_0(Verb, {"認為", "覺得"}),
        subject_constraint_0(SubjectHead, Verb),
        searchkeystr_0(Words, "的", Before, Rest),
        rid_of_shi_0(Before, T1),
        get_pre_adj_0(Adjs, _, T1, nil),
        Phrase == phrase(vp1(Adverbs,
                             VerbGroup,
                             clause_object(
                                 sub_clause(conjunction(""),
                                            adverbial(nil),
                                            no_subject(),
                                            phrase(vp_pd(advs(nil),
                                                         copula_verbs_with_auxiliary(),
                                                         {predicative(adjs(Adjs, function("predicative")))},
                                                         adverbial(nil)),
                                                   function("predicator")),
                                            preposition(""))),
                             adverbial(nil)),
                         function(Role)),
    };
    // With 認為 需要 改進 的 問題, W is 需要, T1 is 改進 的 問題, the verb phrase takes 改進 and Rest is 的 問題. The
    // test on 的 doesn't consume it, so the caller still finds it. W becomes the verb of an
    // embedded clause whose subject list is empty, and 改進 becomes its infinitive object.
    rules.rule("認為 and a verb of letter j before 的") = {
        Verb == "認為",
        Words == cons(single(W), T1),
        replaced_by_dic_0("verb", W, 'j', {"需要"}),
        vp_0(VP, "", _, "cls_predicator", T1, Rest),
        begins(Rest, {"的"}, _),
        Phrase ==
            phrase(vp1(Adverbs,
                       VerbGroup,
                       clause_object(sub_clause(
                           conjunction(""),
                           adverbial(nil),
                           np2s(nil, function("cls_subject")),
                           phrase(vp1(advs(nil), plain_verb_group(W), infinitive_object(VP), adverbial(nil)),
                                  function("cls_predicator")),
                           preposition(""))),
                       adverbial(nil)),
                   function(Role)),
    };
    // 易於 操作 的 機器: "machines that are easy to operate".
    rules.rule("an infinitive object") = {
        Verb != "希望",
        replaced_by_dic_0("verb", Verb, 'j', {"易於", "有助於", "有利於", "有益於", "確保", "限於", "允許"}),
        vp_0(VP, "", _, "cls_predicator", Words, Rest),
        Phrase == phrase(vp1(Adverbs, VerbGroup, infinitive_object(VP), adverbial(nil)), function(Role)),
    };
    // The head of the object is handed to vp_0 as the subject head, because the object is what
    // carries out the second verb: in a pattern like 要求 工人 加班, 加班 is parsed against 工人 and not
    // against SubjectHead. The rule demands the role "cls_predicator" yet labels its result
    // "attribute".
    rules.rule("a complex object") = {
        Role == "cls_predicator",
        has_letter("verb", Verb, 'c'),
        null_or_NPS_0(NPs, Head, "object", Words, R),
        vp_oc_subject_cons(NPs, Verb),
        vp_0(VP, Head, _, "cls_predicator", R, Rest),
        Phrase == phrase(vp_oc(Adverbs, VerbGroup, NPs, complex_object(VP)), function("attribute")),
    };
    // The verb phrase turns into a participle noun phrase here, where the rule for 易於 and its like
    // makes an infinitive. 的 must follow directly and stays in Rest. The result is
    // "cls_predicator" whatever Role was.
    rules.rule("a participle object before 的") = {
        has_letter("verb", Verb, 'n'),
        vp_0(VP, "", _, "predicator", Words, Rest),
        begins(Rest, {"的"}, _),
        Phrase == phrase(vp1(Adverbs,
                             VerbGroup,
                             np2s({participle_np(VP, function("object"))}, function("object")),
                             adverbial(nil)),
                         function("cls_predicator")),
    };
    // The receiver comes first and must have noun letter l; the thing given is read from what is
    // left. With 客戶 樣品 after the verb, IO is 客戶, R is 樣品 and DO is 樣品. The verb is checked against
    // the head of the direct object alone. Adverbials are not read, so words after the second
    // object stay in Rest.
    rules.rule("two objects") = {
        has_letter("verb", Verb, 'b'),
        subject_constraint_0(SubjectHead, Verb),
        np_0(IO, "indirect object", IOHead, Words, R),
        has_noun_letter(IOHead, 'l'),
        np_0(DO, "direct object", DOHead, R, Rest),
        verb_object_constraint_0(Verb, DOHead),
        Phrase == phrase(vp2(Adverbs, VerbGroup, IO, np2s({DO}, function("direct object")), adverbial(nil)),
                         function(Role)),
    };
    // The agent was parsed earlier and sits in Adverbs, so it is looked up there and not in Words.
    // The empty closing preposition in the pattern keeps out framed phrases. The agent stays among
    // the adverbs, while the object after the verb goes into the adverbial slot, as passive_voice
    // is given no object of its own.
    rules.rule("a passive with an agent and an object") = {
        has_letter("verb", Verb, 'P'),
        Adverbs == advs(L),
        member1_1(Item, L),
        Item == adv_p(preposition(B), Agent, preposition("")),
        member_0(B, {"被", "由"}),
        get_subject(Agent, Head),
        has_noun_letter(Head, 'l'),
        np_0(Obj, "object", _, Words, Rest),
        Phrase == phrase(passive_voice(auxiliary("是"), Adverbs, VerbGroup, adverbial({phrase_list({Obj})})),
                         function(Role)),
    };
    // The ordinary transitive reading. The verb can be checked against its object only after
    // nps0_0 has found Head, so that constraint follows the parse. vp1_advz0 then goes on from R;
    // it has a rule that takes nothing, so an object with no adverbial after it is accepted too.
    rules.rule("a verb and its objects") = {
        !member_0(Verb, {"使", "令", "讓", "不足", "在於", "用", "非"}),
        subject_constraint_0(SubjectHead, Verb),
        vt(Verb),
        !has_letter("verb", Verb, 'a'),
        live_zai_cons(Verb, Words),
        nps0_0(NPs, Head, "cls_object", Words, R),
        verb_object_constraint_0(Verb, Head),
        vp1_advz0(Adverbial, Verb, R, Rest),
        Phrase == phrase(vp1(Adverbs, VerbGroup, NPs, Adverbial), function(Role)),
    };
    // A verb phrase must follow the noun phrase, which separates this from a plain object. With 希望
    // 他 來, NPs is 他, R is 來 and the clause is built from 他 and 來. Head passes from the noun phrase
    // to vp_0 so that the inner verb is parsed against its own subject.
    rules.rule("希望 and an object clause") = {
        member_0(Verb, {"希望", "期待", "認為"}),
        nps_0(NPs, Head, "subject", Words, R),
        vp_0(VP, Head, _, "cls_predicator", R, Rest),
        Phrase ==
            phrase(vp1(Adverbs,
                       VerbGroup,
                       clause_object(sub_clause(conjunction(""), adverbial(nil), NPs, VP, preposition(""))),
                       adverbial(nil)),
                   function(Role)),
    };
    // The group is rebuilt without 被 and the empty adverb list, since passive_voice brings its own
    // auxiliary 是. For example {被, advs(nil), verb(授予), adverb("")} leaves T as {adverb("")} and
    // becomes {verb(授予), adverb("")}. The noun phrase after the verb is stored as an adverbial.
    rules.rule("被 in the verb group and an object") = {
        has_letter("verb", Verb, 'P'),
        VerbGroup == verbs(list({auxiliary("被"), advs(nil), verb(Verb)}, T), _),
        np_0(Obj, "object", _, Words, Rest),
        Phrase == phrase(passive_voice(auxiliary("是"),
                                       Adverbs,
                                       verbs(cons(verb(Verb), T), Verb),
                                       adverbial({phrase_list({Obj})})),
                         function("cls_predicator")),
    };
    // Here the agent phrase lies in the adverb list inside VerbGroup, the second element after the
    // auxiliary, and not in Adverbs as in the rule for an agent and an object. The group is passed
    // on unchanged, so the phrase is kept there. No word is read.
    rules.rule("a 被 or 由 phrase inside the verb group") = {
        Rest == Words,
        !has_letter("verb", Verb, 'C'),
        VerbGroup == verbs(list<SyntList>({auxiliary(_), advs(L)}, _), _),
        member1_1(Item, L),
        Item == adv_p(preposition(B), _, preposition("")),
        member_0(B, {"被", "由"}),
        Phrase == phrase(passive_voice(auxiliary("是"), Adverbs, VerbGroup, adverbial(nil)),
                         function("cls_predicator")),
    };
    // The words accepted here can also suit the rule for a verb and its adverbials;
    // cls_passive_cond on the adverb list is what justifies the passive. SubjectHead is not
    // checked against the verb, since in a passive the subject isn't the doer.
    rules.rule("adverbials that make the clause passive") = {
        Adverbs == advs(L),
        cls_passive_cond(L),
        !member_0(Verb, verbs_without_plain_reading()),
        vp0_advz0(Adverbial, Verb, Words, Rest),
        Phrase ==
            phrase(passive_voice(auxiliary("是"), Adverbs, VerbGroup, Adverbial), function("cls_predicator")),
    };
    // 問題 解決 了: the subject is what 解決 acts on.
    rules.rule("解決 with its subject as object") = {
        Rest == Words,
        VerbGroup == verbs(cons(verb(_), _), _),
        has_noun_letter(SubjectHead, 'g'),
        Verb == "解決",
        verb_object_constraint_0("解決", SubjectHead),
        Phrase == phrase(passive_voice(auxiliary("是"), Adverbs, VerbGroup, adverbial(nil)),
                         function("cls_predicator")),
    };
    // 是 is taken out of the group because passive_voice adds it again; left in, it would stand
    // twice. With {將, 是, verb(生產)}, X is 將, T is {verb(生產)} and the new group is {將, verb(生產)}.
    rules.rule("an auxiliary and 是 in the verb group") = {
        Rest == Words,
        VerbGroup == verbs(list({auxiliary(X), auxiliary("是")}, T), Verb),
        Phrase == phrase(passive_voice(
                             auxiliary("是"), Adverbs, verbs(cons(auxiliary(X), T), Verb), adverbial(nil)),
                         function(Role)),
    };
    // The intransitive reading. vp0_advz0 may return an empty adverbial with Rest equal to Words,
    // so a bare verb directly before 的 can match as well.
    rules.rule("a verb and its adverbials") = {
        subject_constraint_0(SubjectHead, Verb),
        !member_0(Verb, verbs_without_plain_reading()),
        vp0_advz0(Adverbial, Verb, Words, Rest),
        Phrase == phrase(vp0(Adverbs, VerbGroup, Adverbial), function(Role)),
    };
    // 使, 令 and 讓 are barred from the rule for a verb and its objects, so their object is read
    // here. With 讓 顧客 放心, Obj is 顧客 and complex_object1 starts at 放心. 叫 and 促使 are not barred
    // there and may be tried by both rules.
    rules.rule("讓 or 使 and a complex object") = {
        Role == "cls_predicator",
        subject_constraint_0(SubjectHead, Verb),
        member_0(Verb, {"讓", "叫", "使", "令", "促使"}),
        np_0(Obj, "object", _, Words, R),
        complex_object1(ComplexObject, R, Rest),
        Phrase == phrase(vp_oc(Adverbs, VerbGroup, np2s({Obj}, function("object")), ComplexObject),
                         function("cls_predicator")),
    };
    // The closing preposition P is what marks the place, so it must follow the noun phrase and
    // have letter d. The place becomes a predicative that modifies the subject, with an empty
    // opening preposition.
    rules.rule("為 and a framed place") = {
        Verb == "為",
        rid_of_zai_0(Words, T1),
        np_0(NP, "Preposition Object", _, T1, R),
        preposition_0(P, R, Rest),
        has_letter("preposition", P, 'd'),
        Phrase == phrase(vp_pd(Adverbs,
                               VerbGroup,
                               {predicative(adjs({adj_phrase(preposition(""),
                                                             np2s({NP}, function("Preposition Object")),
                                                             preposition(P))},
                                                 modify("subject")))},
                               adverbial(nil)),
                         function("predicator")),
    };
}

// Ties an adverbial to the verb it belongs to. The item may be an adverb, a prepositional phrase
// or an infinitive; the label modify(verb_word) is the same for each.
Term<Synt> verb_adverb(const Term<Synt>& item, const Term<Text>& verb_word) {
    return adv(item, modify(verb_word));
}

// Reads what follows a verb that has no object. Verb isn't consumed: it selects rules and is the
// word the adverbials modify. adverbial(nil) is a normal result, so callers take it as it is and
// go on from Rest.
void add_vp0_advz0() {
    Rules<vp0_advz0> rules;
    auto [Adverbial, Verb, Words, Rest] = rules.arguments();
    TextVar D, A, Head, S, P, W, K;
    SenlistVar T, R, R2;
    SyntVar NPs, NP, VP;

    // The phrase must end right after the two words. If 很 滿意 is followed by words that don't count
    // as a phrase end, this refusal doesn't apply and the later rules are open.
    rules.rule("a degree adverb and 滿意 or 遺憾 at the end") = {
        Words == plain_words({D, A}, T),
        member_0(D, {"非常", "十分", "很", "頗為"}),
        member_0(A, {"滿意", "遺憾"}),
        phrase_end_0(T),
        refuse(),
    };
    // With 在 桌子 上, the noun phrase is 桌子, R is 上 and S is 上. S has to be known before the last two
    // constraints, which judge 在, S and the head together. A head ending in 歲, such as 三十歲, is
    // turned down because it gives an age and not a place.
    rules.rule("在 a place") = {
        begins(Words, {"在"}, T),
        vector_cons(Verb),
        nps_0(NPs, Head, "Preposition Object", T, R),
        !text_join(_, "歲", Head),
        handle_prep_0("adv", "在", S, R, Rest),
        prep_obj_constraint_0("在", S, Head),
        zai_suf_prep_cons_0("在", S, Head),
        Adverbial == adverbial({verb_adverb(adv_p(preposition("在"), NPs, preposition(S)), Verb)}),
    };
    // Nothing is consumed: Rest still begins with 在, so whoever called can attach the phrase
    // elsewhere.
    rules.rule("在 left to the caller") = {
        begins(Words, {"在"}, _),
        !has_letter("verb", Verb, 'f'),
        !has_letter("verb", Verb, 'I'),
        Adverbial == adverbial(nil),
        Rest == Words,
    };
    // P is passed to handle_prep_0 so that the closing word S is sought for this very preposition.
    // Unlike 在, these six put no constraint on the verb or the head noun.
    rules.rule("到, 進, 入, 於, 至 or 給 and a place") = {
        Words == cons(single(P), T),
        member_0(P, {"到", "進", "入", "於", "至", "給"}),
        np_0(NP, "Preposition Object", _, T, R),
        handle_prep_0("adv", P, S, R, Rest),
        Adverbial ==
            adverbial({verb_adverb(
                adv_p(preposition(P), np2s({NP}, function("Preposition Object")), preposition(S)), Verb)}),
    };
    // Both adverbs are attached to the verb, not one to the other. 這樣 after 得到 is kept from being
    // the first of the pair; the matching rule in vp1_advz0 has no such exception.
    rules.rule("two adverbs") = {
        Words == cons(single(W), T),
        has_letter("adverb", W, 'c'),
        !member_2({Verb, W}, {{"得到", "這樣"}}),
        adverb_0(A, T, Rest),
        Adverbial == adverbial({verb_adverb(adverb(W), Verb), verb_adverb(adverb(A), Verb)}),
    };
    rules.rule("為 and a noun phrase") = {
        begins(Words, {"為"}, T),
        np_0(NP, "Preposition Object", _, T, Rest),
        Adverbial ==
            adverbial({verb_adverb(
                adv_p(preposition("為"), np2s({NP}, function("Preposition Object")), preposition("")),
                Verb)}),
    };
    rules.rule("an adverb of letter a") = {
        Words == cons(single(W), Rest),
        has_letter("adverb", W, 'a'),
        Adverbial == adverbial({verb_adverb(adverb(W), Verb)}),
    };
    rules.rule("規定 and a verb phrase") = {
        Verb == "規定",
        vp_0(VP, "", _, "predicator", Words, Rest),
        Adverbial ==
            adverbial({verb_adverb(infinitive(conjunction(""), vp2s({VP}, "adv_predicator")), Verb)}),
    };
    // With 下線 與 他 聊天, K is 與, NP is 他 and W is 聊天. The partner phrase is handed over as an
    // adverbial of 聊天, and the finished verb phrase then modifies 下線 as an infinitive. The
    // partner's head must have noun letter l.
    rules.rule("下線 with a partner") = {
        Verb == "下線",
        Words == cons(single(K), T),
        member_0(K, {"與", "和", "跟"}),
        np_0(NP, "Preposition Object", Head, T, R),
        has_noun_letter(Head, 'l'),
        verb_0(W, R, R2),
        get_VP_rest_0(
            VP,
            advs({adv_p(preposition(K), np2s({NP}, function("Preposition Object")), preposition(""))}),
            plain_verb_group(W),
            W,
            "",
            "predicator",
            R2,
            Rest),
        Adverbial ==
            adverbial({verb_adverb(infinitive(conjunction(""), vp2s({VP}, "adv_predicator")), Verb)}),
    };
    // 不可 is consumed but leaves no trace in the tree: the adverbial is empty and Rest is T, not
    // Words.
    rules.rule("不可 at the end") = {
        begins(Words, {"不可"}, T), phrase_end_0(T), Adverbial == adverbial(nil), Rest == T};
    rules.rule("none") = {Adverbial == adverbial(nil), Rest == Words};
}

// The counterpart of vp0_advz0 for words after an object. It has no rule of its own for 在, and it
// adds verb phrases of purpose and a second verb phrase before 的.
void add_vp1_advz0() {
    Rules<vp1_advz0> rules;
    auto [Adverbial, Verb, Words, Rest] = rules.arguments();
    TextVar W, A, V;
    SenlistVar T, P;
    SyntVar NP, VP;

    rules.rule("two adverbs") = {
        Words == cons(single(W), T),
        has_letter("adverb", W, 'c'),
        adverb_0(A, T, Rest),
        Adverbial == adverbial({verb_adverb(adverb(W), Verb), verb_adverb(adverb(A), Verb)}),
    };
    rules.rule("an adverb of letter a") = {
        Words == cons(single(W), Rest),
        has_letter("adverb", W, 'a'),
        Adverbial == adverbial({verb_adverb(adverb(W), Verb)}),
    };
    // 來 and the verb are taken together, and 來 itself is not kept. In 使用 電腦 來 處理 數據, V is 處理, T is
    // 數據, and the verb group is made by hand from V alone.
    rules.rule("來 and a verb phrase of purpose") = {
        Words == plain_words({"來", V}, T),
        is_verb(V, _),
        get_VP_rest_0(VP, advs(nil), verbs({verb(V)}, V), V, "", "predicator", T, Rest),
        Adverbial ==
            adverbial({verb_adverb(infinitive(conjunction(""), vp2s({VP}, "adv_predicator")), Verb)}),
    };
    // In 派 工人 修理 機器 的 公司, V is 修理 and P is 機器, the words between V and 的. The verb phrase must use
    // up P entirely, hence nil: Rest was fixed by the split, so words left over in P would be
    // lost.
    rules.rule("a second verb phrase before 的") = {
        !member_0(Verb, {"通過", "有", "印"}),
        Words == cons(single(V), T),
        is_verb(V, _),
        V != "製作",
        !has_letter("verb", V, 'e'),
        searchkeystr_0(T, "的", P, Rest),
        single_v_cons(P),
        get_VP_rest_0(VP, advs(nil), verbs({verb(V)}, V), V, "", "predicator", P, nil),
        Adverbial == adverbial({verb_adverb(infinitive(conjunction(""), vp2s({VP}, "predicator")), Verb)}),
    };
    rules.rule("於 and a noun phrase") = {
        begins(Words, {"於"}, T),
        np_0(NP, "Preposition Object", _, T, Rest),
        Adverbial ==
            adverbial({verb_adverb(
                adv_p(preposition("於"), np2s({NP}, function("Preposition Object")), preposition("")),
                Verb)}),
    };
    rules.rule("為 and a noun phrase") = {
        begins(Words, {"為"}, T),
        np_0(NP, "Preposition Object", _, T, Rest),
        Adverbial ==
            adverbial({verb_adverb(
                adv_p(preposition("為"), np2s({NP}, function("Preposition Object")), preposition("")),
                Verb)}),
    };
    // There is no test on Words, so an object with nothing after it that these rules know still
    // gives a result.
    rules.rule("none") = {Adverbial == adverbial(nil), Rest == Words};
}

}  // namespace

// The rules of get_vp_rest0 call both adverbial predicates, so the three sets have to be defined
// together.
void define_relative_verb_phrases() {
    add_get_vp_rest0();
    add_vp0_advz0();
    add_vp1_advz0();
}

}  // namespace talmo::parser::bCEP1
