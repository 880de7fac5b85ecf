// Clause objects of verbs of deciding, hoping, thinking and saying; infinitive objects of verbs
// of wanting and seeking; and the frames 值得 + verb, 非要 ... 不可, 要 ... 才能, 堪稱 是 and
// 表示 + verb phrase.
#include "parser/post_verbal/post_verbal.h"

namespace talmo::parser::bCEP5 {
namespace {

// A clause object read by the embedded-clause grammar.
Term<Synt> read_clause_object(const Term<Synt>& clause) {
    // The clause grammar hands over a bare clause, so the object function is added here before
    // object_of wraps it. The rules for 決定 該, 希望 有關 and the verbs of saying pass their clause
    // through this helper. An infinitive goes through infinitive_object instead, which puts the
    // same function inside the infinitive.
    return object_of(phrase(clause, function("object")));
}

// An infinitive object.
Term<Synt> infinitive_object(const Term<Synt>& x) { return object_of(infinitive(x, function("object"))); }

// Each rule tests Verb and the words after it, reads the object from the front of Words, and
// builds a vp1 that keeps Advs and Verbs as they came. Where sentence_c_end_0 is used it stands
// last, since it inspects the finished VP as well as the words left over. A rule that called it
// earlier would test an unbound VP.
void add_clause_objects(Rules<adv_vp1> rules) {
    // The names are bound by position, so their order must match the argument order of adv_vp1.
    // Advs, Verbs, Verb, Subject, Role and Words describe what has been read so far. VP and Rest
    // are the answer: the finished phrase and the words it did not use.
    auto [Advs, Verbs, Verb, VP, Subject, Role, Words, Rest] = rules.arguments();
    TextVar W2, P, N, Head, V;
    SenlistVar After, R1, R2, R3, Before;
    SyntVar Clause, Adverbial, NP;
    SyntListVar Mods;

    // 我們 決定 該 項目 由 他 負責: "we decided that he would be in charge of the project".
    rules.rule("決定 該 and a clause") = {
        Role == "predicator",
        Verb == "決定",
        begins(Words, {"該"}, After),
        noun_or_adj_0(After),
        subject_constraint_0(Subject, "決定"),
        get_clause_0(Clause, "object", Verb, Words, R1),
        vp1_adverbialz_0(Adverbial, "predicator", Verbs, Verb, R1, Rest),
        VP == phrase(vp1(Advs, Verbs, read_clause_object(Clause), Adverbial), function("predicator")),
        sentence_c_end_0(VP, Rest),
    };
    // The goals from preposition_0 to phrase_end_0 are a look ahead: they check that a
    // preposition, 相關的, adjectives and a noun run up to a phrase end, and their readings are
    // thrown away. np0_0 then starts again from Words, so the object includes the opening
    // preposition, and Rest comes from np0_0 and not from R3. The two tests on 相關 and 的 are not
    // given Words, so they say nothing about where those words stand.
    rules.rule("宣布 a prepositional phrase and 相關 的") = {
        Verb == "宣布",
        vt(Verb),
        member_0(Role, {"predicator", "inf_predicator"}),
        is_preposition("相關", _),
        is_void("的", _),
        preposition_0(_, Words, R1),
        searchkey1_0(R1, "相關的", _, After),
        adjs_c_0(_, After, R2),
        noun_0(_, R2, R3),
        phrase_end_0(R3),
        np0_0(NP, "object", _, Words, Rest),
        VP == phrase(vp1(Advs, Verbs, object_of(NP), adverbial(nil)), function(Role)),
    };
    // begins only peeks here, because its remainder is discarded. With 有關 政府 and more words, W2 is
    // 政府 and must have feature l, yet get_clause_0 still starts at 有關, which therefore becomes
    // part of the clause's subject. Reading on from after 有關 would lose that word. The clause may
    // be followed by adverbials, which are attached to 希望 and not to the verb inside the clause.
    rules.rule("希望 有關 an institution and a clause") = {
        Role == "predicator",
        Verb == "希望",
        begins(Words, {"有關", W2}, _),
        has_noun_letter(W2, 'l'),
        subject_constraint_0(Subject, "希望"),
        get_clause_0(Clause, "object", Verb, Words, R1),
        vp1_adverbialz_0(Adverbial, "predicator", Verbs, Verb, R1, Rest),
        VP == phrase(vp1(Advs, Verbs, read_clause_object(Clause), Adverbial), function("predicator")),
        sentence_c_end_0(VP, Rest),
    };
    // 我 不 想 這 件 事 是 ...: the 是 is left to the caller.
    rules.rule("不 想 a noun phrase before 是") = {
        Verb == "想",
        is_verb("是", _),
        Verbs == verbs(cons(auxiliary("不"), _), _),
        subject_constraint_0(Subject, Verb),
        searchkeystr_0(Words, "是", Before, Rest),
        nps0_0(NP, Head, "object", Before, nil),
        verb_object_constraint_0(Verb, Head),
        VP == phrase(vp1(Advs, Verbs, NP, adverbial(nil)), function(Role)),
    };
    // 他 認為 , 這 是 對 的: "he thinks that this is right".
    rules.rule("a verb of saying and a clause") = {
        member_0(Role, {"predicator", "inf_predicator"}),
        member_0(Verb, {"認為", "演練", "聲稱", "宣布", "防止", "說", "稱"}),
        subject_constraint_0(Subject, Verb),
        !begins(Words, {"其"}, _),
        get_comma_0(Words, R1),
        get_clause_0(Clause, "object", Verb, R1, R2),
        vp1_adverbialz_0(Adverbial, "predicator", Verbs, Verb, R2, Rest),
        VP == phrase(vp1(Advs, Verbs, read_clause_object(Clause), Adverbial), function("predicator")),
        sentence_c_end_0(VP, Rest),
    };
    // 這 本 書 值得 讀: "this book deserves to be read".
    rules.rule("值得 and a verb") = {
        Verb == "值得",
        verb_0(V, Words, Rest),
        VP == phrase(vp1(Advs,
                         Verbs,
                         infinitive_object(role_vp(
                             passive_voice(auxiliary("是"), advs(nil), plain_verb_group(V), adverbial(nil)),
                             "inf_predicator")),
                         adverbial(nil)),
                     function(Role)),
        sentence_c_end_0(VP, Rest),
    };
    // Head is bound by nps0_0 and only then tested against 討論, so the two goals cannot change
    // places. rid_of_verb_tail_0 runs between the object and the adverbials, which are read from
    // R2 and not from R1. The rule is open to whatever Role the caller gives and passes it on both
    // to the adverbials and to the finished phrase. It asks for a real phrase end, which is
    // stricter than sentence_c_end_0.
    rules.rule("討論 an object and adverbials") = {
        Verb == "討論",
        subject_constraint_0(Subject, "討論"),
        nps0_0(NP, Head, "object", Words, R1),
        verb_object_constraint_0("討論", Head),
        rid_of_verb_tail_0("討論", R1, R2),
        vp1_adverbialz_0(Adverbial, Role, Verbs, "討論", R2, Rest),
        phrase_end_0(Rest),
        VP == phrase(vp1(Advs, Verbs, NP, Adverbial), function(Role)),
    };
}

// The three 非要 rules part ways on Subject and on what follows. With a subject of feature l, the
// first reads everything before 不可 as one infinitive, while the second needs a noun phrase and
// then a verb, giving a "should" clause. With a subject of feature g, the third turns the sentence
// round: in 問題 非要 政府 解決 不可 the agent is 政府, the verb is 解決, and Subject is tested as the object of
// 解決. There the verb group is built anew with "must", and Verbs is dropped.
void add_insistence_and_infinitives(Rules<adv_vp1> rules) {
    // These rules belong to the same relation as those of add_clause_objects, so the eight names
    // must keep the same order. Advs normally passes through whole. The passive rule for 非要 is the
    // exception: it opens the list as Items so that the "by" phrase can go in front of the adverbs
    // already there.
    auto [Advs, Verbs, Verb, VP, Subject, Role, Words, Rest] = rules.arguments();
    TextVar Head, AgentHead, V, V2, Key, W1, N;
    SenlistVar After, R1, R2, R3, R4, Before;
    SyntVar IVP, NP, A, VPR, Agent, Adverbial, VP2;
    SyntListVar Items;

    // 他 非要 去 不可: "he insists on going".
    rules.rule("非要 ... 不可 insists on") = {
        Verb == "非要",
        Role == "predicator",
        is_auxiliary("不可", _),
        has_noun_letter(Subject, 'l'),
        searchkeystr1_0(Words, "不可", Before, Rest),
        adv_VPS_0(IVP, _, "", "inf_predicator", Before, nil),
        VP == phrase(vp1(Advs, Verbs, infinitive_object(IVP), adverbial(nil)), function("predicator")),
        sentence_c_end_0(VP, Rest),
    };
    // 公司 非要 他 去 不可: "the company insists that he should go".
    rules.rule("非要 ... 不可 insists that") = {
        Verb == "非要",
        Role == "predicator",
        has_noun_letter(Subject, 'l'),
        nps_0(NP, Head, "subject", Words, R1),
        get_adv_phs0_0(A, R1, R2),
        rid_of_qu(R2, R3),
        verb_0(V, R3, R4),
        member1_2(Key, {"不可", "不行", "才行"}),
        searchkeystr1_0(R4, Key, Before, Rest),
        phrase_end_0(Rest),
        get_VP_rest_0(VPR,
                      A,
                      verbs({auxiliary("should"), advs(nil), verb(V), adverb("")}, V),
                      V,
                      Head,
                      "predicator",
                      Before,
                      nil),
        VP ==
            phrase(vp1(Advs, Verbs, clause_object("that", NP, VPR), adverbial(nil)), function("predicator")),
    };
    // 這 個 問題 非要 政府 解決 不可: "this problem must be solved by the government".
    rules.rule("非要 ... 不可 must be done by") = {
        Verb == "非要",
        Role == "predicator",
        has_noun_letter(Subject, 'g'),
        nps_0(Agent, AgentHead, "Preposition Object", Words, R1),
        has_noun_letter(AgentHead, 'l'),
        rid_of_qu(R1, R2),
        verb_0(V, R2, R3),
        verb_object_constraint_0(V, Subject),
        rid_of_buke(R3, Rest),
        phrase_end_0(Rest),
        Advs == advs(Items),
        VP == phrase(passive_voice(auxiliary("是"),
                                   advs(cons(prep_item("by", Agent), Items)),
                                   verbs({auxiliary("must"), advs(nil), verb(V)}, V),
                                   adverbial(nil)),
                     function("cls_predicator")),
    };
    // This has the shape of the 討論 rule without the step that strips a verb tail, so adverbials
    // start directly after the object. Both ends of the verb are checked: Subject before anything
    // is read, which drops a hopeless reading early, and Head once the object is known.
    rules.rule("選擇 an object and adverbials") = {
        Verb == "選擇",
        subject_constraint_0(Subject, Verb),
        nps0_0(NP, Head, "object", Words, R1),
        verb_object_constraint_0(Verb, Head),
        vp1_adverbialz_0(Adverbial, Role, Verbs, Verb, R1, Rest),
        phrase_end_0(Rest),
        VP == phrase(vp1(Advs, Verbs, NP, Adverbial), function(Role)),
    };
    // 這 堪稱 是 奇蹟: "this can be called a miracle".
    rules.rule("堪稱 是") = {
        Role == "predicator",
        Verb == "堪稱",
        Words == cons(single(W1), _),
        member_0(W1, {"是", "為"}),
        adv_VP_0(VP2, "", V2, "predicator", Words, Rest),
        V2 == W1,
        VP == phrase(vp1(Advs, Verbs, infinitive_object(vp2s({VP2}, "inf_predicator")), adverbial(nil)),
                     function("predicator")),
        sentence_c_end_0(VP, Rest),
    };
    // 指定 is only peeked at, so np_0 reads it as part of the noun phrase. N has 資格 as its single
    // candidate, and the last test compares it with the head that np_0 found. So 指定 資格 passes,
    // while a phrase such as 指定 人員 is refused although it opens the same way. Without the Head
    // test the rule would take any noun phrase that begins with 指定.
    rules.rule("申請 指定 ... 資格") = {
        Verb == "申請",
        begins(Words, {"指定"}, _),
        member1_2(N, {"資格"}),
        is_noun(N, _),
        subject_constraint_0(Subject, "申請"),
        np_0(NP, "subject", Head, Words, Rest),
        phrase_end_0(Rest),
        Head == N,
        VP == phrase(vp1(Advs, Verbs, object_of(NP), adverbial(nil)), function(Role)),
    };
    // 我 想 游泳 是 很 好 的 運動: the action is the subject of the clause.
    rules.rule("想, a verb and 是") = {
        Words == cons(single(W1), After),
        begins(After, {"是"}, _),
        Verb == "想",
        is_verb(W1, _),
        !is_noun(W1, _),
        adv_VP_0(VP2, "", _, "predicator", After, Rest),
        VP == phrase(vp1(Advs,
                         Verbs,
                         clause_object(
                             "",
                             np2s({participle_np(phrase(vp0(advs(nil), plain_verb_group(W1), adverbial(nil)),
                                                        function("predicator")),
                                                 function("subject"))},
                                  function("subject")),
                             VP2),
                         adverbial(nil)),
                     function(Role)),
    };
    // 要 大家 努力 才能 成功: "needs everybody's effort to succeed".
    rules.rule("要 ... 才能") = {
        Verb == "要",
        Role == "predicator",
        once({
            is_noun("才能", _),
            searchkeystr1_0(Words, "才能", Before, After),
            verb_0(V, After, R1),
        }),
        once({nps0_0(NP, _, "object", Before, nil)}),
        once({
            get_VP_rest2_0(VPR, advs(nil), plain_verb_group(V), V, "", "predicator", R1, Rest),
            phrase_end_0(Rest),
        }),
        VP == phrase(vp1(Advs,
                         Verbs,
                         NP,
                         adverbial({adv(infinitive(conjunction(""), vp2s({VPR}, "inf_predicator")),
                                        modify("要"))})),
                     function("predicator")),
    };
    // 我 希望 去 北京: "I hope to go to Beijing".
    rules.rule("an infinitive object") = {
        !begins(Words, {","}, _),
        Verb != "來",
        subject_constraint_0(Subject, Verb),
        replaced_by_dic_0("verb",
                          Verb,
                          'j',
                          {"願意", "希望", "打算", "欲", "想", "要求", "象徵", "有助於", "建議", "不可能"}),
        inf_obj_cons(Verb, Words),
        adv_VPS_0(IVP, _, "", "inf_predicator", Words, Rest),
        VP == phrase(vp1(Advs, Verbs, infinitive_object(IVP), adverbial(nil)), function(Role)),
        sentence_c_end_0(VP, Rest),
    };
    // W1 is the first word after 尋求 and must itself be a verb; a comma straight after it rules the
    // reading out. In 尋求 解決 問題, W1 is 解決 and After is 問題. verb_inf_obj_cons judges this inner verb
    // with the words behind it, whereas the rule above gives inf_obj_cons the governing verb. The
    // infinitive is read from Words, so W1 is still there to serve as its verb.
    rules.rule("尋求 an infinitive object") = {
        Words == cons(single(W1), After),
        !(After == cons(single(","), _)),
        Verb == "尋求",
        subject_constraint_0(Subject, Verb),
        verb_inf_obj_cons(W1, After),
        is_verb(W1, _),
        adv_VPS_0(IVP, _, "", "inf_predicator", Words, Rest),
        VP == phrase(vp1(Advs, Verbs, infinitive_object(IVP), adverbial(nil)), function(Role)),
        sentence_c_end_0(VP, Rest),
    };
    // 他 表示 支持 這 個 計劃: "he said that he supports this plan".
    rules.rule("表示 a verb phrase") = {
        Verb == "表示",
        once({vp_0(VP2, Subject, V2, "predicator", Words, Rest)}),
        V2 != "等",
        VP2 == phrase(vp1(_, _, _, _), _),
        VP == phrase(vp1(Advs, Verbs, clause_object("", no_subject(), VP2), adverbial(nil)), function(Role)),
        sentence_c_end_0(VP, Rest),
    };
}

}  // namespace

// Both groups receive the same rule set and so extend one relation, adv_vp1. A new rule can go in
// either group as long as it keeps the shared arguments.
void add_clause_and_infinitive_objects(Rules<adv_vp1> rules) {
    // The clause rules are added ahead of the infinitive rules, and some verbs have rules in both
    // groups. 希望 has a clause rule for 有關 here and is listed for a plain infinitive in the second
    // group; 想 likewise appears in both. Keep this in mind when moving a rule, as it changes which
    // reading is listed first.
    add_clause_objects(rules);
    add_insistence_and_infinitives(rules);
}

}  // namespace talmo::parser::bCEP5
