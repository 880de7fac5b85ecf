// How an attributive clause before 的 becomes an English noun modifier, continued: passive
// relative clauses where the head noun is the object of the verb, abstract head nouns, "in which"
// and "when", the last refusals, and the clause as it stands.
#include "parser/noun_phrases/relative_clause_shapes.h"

namespace talmo::parser::bCEP4 {

// Adds the rules that take a clause and the words after it and build the modifier for the head
// noun: a passive, an attribute made from the verb phrase, a clause opened by "that", "in which"
// or "when", or the clause unchanged. Rules are tried in the order written, so cases tied to
// certain words stand before broader ones and the catch-all comes last. Most rules read the head
// noun from Words with noun_0 and then test it against the verb. Once a rule reaches commit no
// later rule is tried, so a test placed after commit makes the whole choice fail, and refuse()
// ends it without an answer. The two helper conditions defined at the end, passive_cls_cond and
// participle_nps_cons, are called from here.
void add_relative_choice_passives(Rules<adj_clause_constraint_0> rules) {
    auto [Clause, Words, Result] = rules.arguments();
    TextVar N, V, V2, T, Aux, W, ListRole;
    SyntVar Target, Subject, VerbPart, Particle, Item, First, Advs, Verbs, Adverbial, Object, Verbs2, Conj;
    SyntVar I1, I2, I3, Advs1, Verbs1, Adverbial1, R1, Advs3, Verbs3, Adverbial3, R3;
    SyntListVar Items, NPs;

    // 投入 市場 的 資金: "the funds that are put into the market".
    rules.rule("投入: the object moves into the adverbial") = {
        Clause ==
            sub_clause(plain_conj(), _, Subject, phrase(vp1(Advs, Verbs, Object, adverbial(nil)), _), _),
        Subject == subjectless(),
        Verbs == verbs(_, "投入"),
        noun_0(N, Words, _),
        !subject_constraint_0(N, "投入"),
        commit,
        Result == passive_form(modify(N),
                               Subject,
                               Advs,
                               Verbs,
                               adverbial({phrase_list({Object})}),
                               "predicator",
                               preposition("的"),
                               N),
    };
    // The first item of the subject must be the noun 通知, and the adverbial must be empty. The
    // subject goes into the passive unchanged. Nothing checks whether the head noun suits the
    // verb, so the five listed verbs are the whole test on V.
    rules.rule("a notice and a verb of sending") = {
        Clause == sub_clause(plain_conj(), _, Subject, phrase(vp0(Advs, Verbs, adverbial(nil)), _), _),
        Subject == np2s(cons(phrase(noun_phrase(_, noun("通知")), _), _), _),
        Verbs == verbs(_, V),
        member_0(V, {"發出", "寄", "送", "送交", "寄出"}),
        noun_0(N, Words, _),
        commit,
        Result ==
            passive_form(
                modify(N), Subject, Advs, Verbs, adverbial(nil), "predicator", preposition("的"), "Noun"),
    };
    // The verb already has its object, so the head noun is not that object: 解決 問題 的 方法 gives an
    // attribute built from the verb phrase, not a relative clause. A noun outside nouns_b still
    // passes if it has letter p. 供應 is kept out here and is left to the later rule that uses the
    // shorter list nouns_a.
    rules.rule("an abstract noun of a list after a verb and its object") = {
        Clause == sub_clause(plain_conj(), _, subjectless(), VerbPart, _),
        VerbPart == with_object(V),
        V != "供應",
        noun_0(N, Words, _),
        replaced_by_dic_0("noun", N, 'g', {"業務"}),
        !member_0(V, verbs_of_being()),
        !has_letter("verb", V, 'm'),
        listed_or_letter(N, nouns_b(), 'p'),
        commit,
        Result == participle_attribute("", VerbPart, "的"),
    };
    // 不 must be the first auxiliary of the verb. A head noun that could be the subject of V is not
    // taken here, because the clause can then stay active. The subject is empty, so the head noun
    // is read as what the verb acts on.
    rules.rule("不 and a verb the head noun cannot do") = {
        Clause == sub_clause(plain_conj(), _, Subject, phrase(vp0(Advs, Verbs, Adverbial), _), Particle),
        Subject == subjectless(),
        Verbs == verbs(cons(auxiliary("不"), _), V),
        noun_0(N, Words, _),
        !subject_constraint_0(N, V),
        commit,
        Result == passive_form(modify("Noun"), Subject, Advs, Verbs, Adverbial, "predicator", Particle, N),
    };
    // These two verbs become passive on the noun's letter g alone. Neither subject_constraint_0
    // nor verb_object_constraint_0 is asked, unlike in the general passive rule further down.
    rules.rule("用 or 實現") = {
        Clause == sub_clause(plain_conj(), _, Subject, phrase(vp0(Advs, Verbs, Adverbial), _), Particle),
        Subject == subjectless(),
        Verbs == verbs(_, V),
        member_0(V, {"用", "實現"}),
        noun_0(N, Words, _),
        has_noun_letter(N, 'g'),
        commit,
        Result == passive_form(modify("Noun"), Subject, Advs, Verbs, Adverbial, "predicator", Particle, N),
    };
    // text_join splits V after a leading 所, whatever follows it, so 所需 matches here when the head
    // noun has letter g. The whole of V, with 所, stays in the passive.
    rules.rule("a verb beginning with 所") = {
        Clause == sub_clause(plain_conj(), _, Subject, phrase(vp0(Advs, Verbs, Adverbial), _), Particle),
        Subject == subjectless(),
        Verbs == verbs(_, V),
        text_join("所", _, V),
        noun_0(N, Words, _),
        has_noun_letter(N, 'g'),
        commit,
        Result == passive_form(modify("Noun"), Subject, Advs, Verbs, Adverbial, "predicator", Particle, N),
    };
    // Needs at least two items in the list. Only the first is tested: it must pass
    // participle_nps_cons, and its verb must be one the head noun cannot do. form_participle_nps_0
    // runs before commit, so if the list cannot be converted the later rules still get their turn.
    rules.rule("a list of participles before an abstract noun") = {
        Clause == sub_clause(plain_conj(), _, subjectless(), vp2s(Items, _), _),
        Items == list<SyntList>({First, _}, _),
        participle_nps_cons(First),
        get_verb_0(First, V2),
        noun_0(N, Words, _),
        !subject_constraint_0(N, V2),
        N != "事項",
        listed_or_letter(N, nouns_b(), 'p'),
        form_participle_nps_0(Items, NPs, "Preposition Object"),
        commit,
        Result == adj_phrase(preposition(""), np2s(NPs, function("Preposition Object")), preposition("的")),
    };
    // The space in front of the word is part of the match, so a conjunction written "when" without
    // it does not match here. The clause already carries its relative word and is kept whole; only
    // the outer target is set.
    rules.rule("when") = {
        Clause == sub_clause(conjunction(" when"), _, _, _, _),
        commit,
        Result == adj_ph(Clause, modify("Noun")),
    };
    // The clause must carry a target of the form modify(T). T moves to the outer target and "Noun"
    // takes its place inside, so the two must not be swapped. The other passives that read T do
    // the same.
    rules.rule("形成, 接收 or 所需: passive") = {
        Clause ==
            sub_clause(plain_conj(), modify(T), Subject, phrase(vp0(Advs, Verbs, Adverbial), _), Particle),
        Subject == subjectless(),
        Verbs == verbs(_, V),
        member_0(V, {"形成", "接收", "所需", "所需要", "捕捉"}),
        noun_0(N, Words, _),
        has_noun_letter(N, 'g'),
        commit,
        Result == passive_form(modify("Noun"), Subject, Advs, Verbs, Adverbial, "predicator", Particle, T),
    };
    // The noun is limited to two words instead of being tested by letter, so 獲得 的 情報 becomes
    // passive whatever letters 情報 has.
    rules.rule("information that is obtained") = {
        Clause ==
            sub_clause(plain_conj(), modify(T), Subject, phrase(vp0(Advs, Verbs, Adverbial), _), Particle),
        Subject == subjectless(),
        Verbs == verbs(_, V),
        member_0(V, {"獲取", "獲得", "得到", "截獲"}),
        noun_0(N, Words, _),
        member_0(N, {"情報", "信息"}),
        commit,
        Result == passive_form(modify("Noun"), Subject, Advs, Verbs, Adverbial, "predicator", Particle, T),
    };
    // The head noun can be the subject of V, so the clause stays active and unchanged. A noun that
    // fails subject_constraint_0 goes on to the later rules, because the test stands before
    // commit.
    rules.rule("an intransitive verb the head noun does") = {
        Clause == sub_clause(plain_conj(), modify(T), subjectless(), without_object(V), _),
        vi(V),
        noun_0(N, Words, _),
        subject_constraint_0(N, V),
        commit,
        Result == adj_ph(Clause, modify(T)),
    };
    // The verb part stays active and the relative word is empty. This has to come before the
    // general passive rule, which does not look at auxiliaries and could make the same clause
    // passive.
    rules.rule("難以 and a transitive verb") = {
        Clause == sub_clause(plain_conj(), _, Subject, VerbPart, Particle),
        Subject == subjectless(),
        VerbPart == phrase(vp0(_, verbs(cons(auxiliary("難以"), _), V), _), _),
        vt(V),
        noun_0(N, Words, _),
        has_noun_letter(N, 'g'),
        commit,
        Result == relative_form("", modify(N), Subject, VerbPart, Particle, N),
    };
    // 可以 出口 的 產品: "products that can be exported".
    rules.rule("可 or 可以 and a transitive verb: passive") = {
        Clause ==
            sub_clause(plain_conj(), modify(T), Subject, phrase(vp0(Advs, Verbs, Adverbial), _), Particle),
        Subject == subjectless(),
        Verbs == verbs(cons(auxiliary(Aux), cons(Advs, cons(verb(W), _))), _),
        vt(W),
        member_0(Aux, {"可", "可以"}),
        noun_0(N, Words, _),
        has_noun_letter(N, 'g'),
        !has_letter("verb", W, 'm'),
        commit,
        Result == passive_form(modify("Noun"), Subject, Advs, Verbs, Adverbial, "predicator", Particle, T),
    };
    // 生產 的 產品: "the products that are made"; the head noun must suit the verb.
    rules.rule("a transitive verb and its object: passive") = {
        Clause ==
            sub_clause(plain_conj(), modify(T), Subject, phrase(vp0(Advs, Verbs, Adverbial), _), Particle),
        Subject == subjectless(),
        Verbs == verbs(_, V),
        vt(V),
        !has_letter("verb", V, 'C'),
        !member_0(V, {"包銷", "喜歡", "排"}),
        noun_0(N, Words, _),
        has_noun_letter(N, 'g'),
        !has_letter("verbvt", V, 'm'),
        passive_cls_cond(V, N),
        commit,
        verb_object_constraint_0(V, N),
        Result ==
            passive_form(modify("Noun"), Subject, Advs, Verbs, Adverbial, "cls_predicator", Particle, T),
    };
    // Unlike the general passive rule above, this asks for no letter of the noun, only that the
    // noun cannot be the subject of 需要. The role "cls_predicator" matters later:
    // participle_nps_cons refuses a passive item with that role and lets one with "predicator"
    // through.
    rules.rule("需要: passive") = {
        Clause ==
            sub_clause(plain_conj(), modify(T), Subject, phrase(vp0(Advs, Verbs, Adverbial), _), Particle),
        Subject == subjectless(),
        Verbs == verbs(_, "需要"),
        noun_0(N, Words, _),
        !subject_constraint_0(N, "需要"),
        commit,
        Result ==
            passive_form(modify("Noun"), Subject, Advs, Verbs, Adverbial, "cls_predicator", Particle, T),
    };
    // Any verb without an object is accepted as long as 報告 cannot be its subject. If it can, the
    // rule does not match and the clause may still stay active further down.
    rules.rule("a report: passive") = {
        Clause ==
            sub_clause(plain_conj(), modify(T), Subject, phrase(vp0(Advs, Verbs, Adverbial), _), Particle),
        Subject == subjectless(),
        Verbs == verbs(_, V),
        noun_0("報告", Words, _),
        !subject_constraint_0("報告", V),
        commit,
        Result ==
            passive_form(modify("Noun"), Subject, Advs, Verbs, Adverbial, "cls_predicator", Particle, T),
    };
    // Differs from the earlier rule for a verb with its object in taking its nouns from nouns_a
    // and in allowing 供應. Since nouns_a is contained in nouns_b, it is 供應 that gets this far: with
    // 方法 the list test holds, while 辦法, which is only in nouns_b, needs letter p.
    rules.rule("an abstract noun after a verb and its object") = {
        Clause == sub_clause(plain_conj(), _, subjectless(), VerbPart, _),
        VerbPart == with_object(V),
        noun_0(N, Words, _),
        listed_or_letter(N, nouns_a(), 'p'),
        replaced_by_dic_0("noun", N, 'g', {"業務"}),
        !member_0(V, verbs_of_being()),
        !has_letter("verb", V, 'm'),
        commit,
        Result == participle_attribute("", VerbPart, "的"),
    };
    // Must stand before the next rule, which also matches a verb without an object and would turn
    // the clause into a participle attribute, where "must" could not stay a finite verb. The
    // clause keeps its own inner target, and the head noun becomes the outer one.
    rules.rule("must before an abstract noun: that") = {
        Clause == sub_clause(plain_conj(), Target, Subject, VerbPart, _),
        Subject == subjectless(),
        VerbPart == phrase(vp0(_, verbs(cons(auxiliary("must"), _), _), _), _),
        noun_0(N, Words, _),
        listed_or_letter(N, nouns_a(), 'p'),
        commit,
        Result == relative_form("that", Target, Subject, VerbPart, preposition("的"), N),
    };
    // The same noun and verb tests as for a verb with its object, but for a verb without one. Head
    // nouns that the passive rules above accept never get here, so this serves the abstract nouns
    // they left over.
    rules.rule("an abstract noun after a verb") = {
        Clause == sub_clause(plain_conj(), _, subjectless(), VerbPart, _),
        VerbPart == without_object(V),
        noun_0(N, Words, _),
        listed_or_letter(N, nouns_a(), 'p'),
        replaced_by_dic_0("noun", N, 'g', {"業務"}),
        !member_0(V, verbs_of_being()),
        !has_letter("verb", V, 'm'),
        commit,
        Result == participle_attribute("", VerbPart, "的"),
    };
    // 他們 生活 的 地方: "the place in which they live".
    rules.rule("a subject, a verb and its object before a place: in which") = {
        Clause == sub_clause(_, _, Subject, VerbPart, Particle),
        !(Subject == subjectless()),
        VerbPart == with_object(_),
        noun_0(N, Words, _),
        has_noun_letter(N, 'm'),
        commit,
        has_noun_letter(N, 'p'),
        Result == relative_form("in which", modify(N), Subject, VerbPart, Particle, N),
    };
    // A head noun with letter m has already been settled by the rule above, which commits on that
    // letter and then fails unless the noun also has letter p. Whatever conjunction the clause had
    // is replaced by "when".
    rules.rule("a subject, a verb and its object before a time: when") = {
        Clause == sub_clause(_, _, Subject, VerbPart, Particle),
        !(Subject == subjectless()),
        VerbPart == with_object(_),
        noun_0(N, Words, _),
        has_noun_letter(N, 'a'),
        commit,
        Result == relative_form("when", modify(N), Subject, VerbPart, Particle, N),
    };
    // The object must be exactly one infinitive; a second item in the object list stops the match.
    // The subject is not tested, and the clause is kept as it is with the head noun as its target.
    rules.rule("易於, 有利於 or 有益於 and an infinitive") = {
        Clause == sub_clause(plain_conj(), _, _, with_object(V, one_object(infinitive(_, _))), _),
        member_0(V, {"易於", "有利於", "有益於"}),
        noun_0(N, Words, _),
        commit,
        Result == adj_ph(Clause, modify(N)),
    };
    // The gap is inside the infinitive, not after the main verb. The first verb phrase of the
    // infinitive must lack an object, and its verb V2 must be able to take the head noun: in 希望 買
    // 的 書, V2 is 買 and N is 書. If the pair does not fit, later rules are still tried.
    rules.rule("an infinitive whose verb takes the head noun") = {
        Clause == sub_clause(
                      plain_conj(),
                      modify(T),
                      _,
                      with_object(
                          _, np2s(cons(infinitive(vp2s(cons(phrase(vp0(_, Verbs2, _), _), _), _), _), _), _)),
                      _),
        Verbs2 == verbs(_, V2),
        noun_0(N, Words, _),
        verb_object_constraint_0(V2, N),
        commit,
        Result == adj_ph(Clause, modify(T)),
    };
    // Has to come before the rules on a subject and a verb with its object, which would commit or
    // refuse on their own noun lists without looking at letter l.
    rules.rule("派往 before a person") = {
        Clause == sub_clause(plain_conj(), modify(T), Subject, with_object("派往"), _),
        !(Subject == subjectless()),
        noun_0(N, Words, _),
        has_noun_letter(N, 'l'),
        commit,
        Result == adj_ph(Clause, modify(T)),
    };
    // The first commit comes before the noun is read. From then on a head noun that is neither in
    // nouns_e nor marked with letter p makes the whole choice fail: 來信 is in the list and passes,
    // while 業務 is not and needs letter p.
    rules.rule("a subject and a verb without letter b") = {
        Clause == sub_clause(plain_conj(), modify(T), Subject, with_object(V), _),
        !(Subject == subjectless()),
        !has_letter("verb", V, 'b'),
        commit,
        noun_0(N, Words, _),
        listed_or_letter(N, nouns_e(), 'p'),
        commit,
        Result == adj_ph(Clause, modify(T)),
    };
    // Subject and object are both filled, so the head noun has no place in the clause, unless it
    // is a noun such as 方法 that needs none. Clauses with an empty conjunction and a modify target
    // were settled by the rule above, so this one catches the rest. nouns_d is nouns_b without 業務.
    // The refusal also keeps the catch-all at the end from accepting the clause.
    rules.rule("no gap for the head noun after a subject and a verb") = {
        Clause == sub_clause(_, _, Subject, with_object(V), _),
        !(Subject == subjectless()),
        !has_letter("verb", V, 'b'),
        noun_0(N, Words, _),
        !listed_or_letter(N, nouns_d(), 'p'),
        refuse(),
    };
    // member1_1 offers the items one after another, so a single item with an object and a verb
    // without letter b is enough to refuse the whole list.
    rules.rule("no gap for the head noun after a subject and a list") = {
        Clause == sub_clause(_, _, Subject, vp2s(Items, _), _),
        !(Subject == subjectless()),
        member1_1(Item, Items),
        Item == with_object(V2),
        !has_letter("verb", V2, 'b'),
        noun_0(N, Words, _),
        !listed_or_letter(N, nouns_d(), 'p'),
        refuse(),
    };
    // Needed beside the rule above because it does not look at letter b: 提供 with an object refuses
    // the clause even if its dictionary entry has that letter.
    rules.rule("no gap for the head noun after a subject and 提供") = {
        Clause == sub_clause(_, _, Subject, vp2s(Items, _), _),
        !(Subject == subjectless()),
        member1_1(Item, Items),
        Item == with_object("提供"),
        noun_0(N, Words, _),
        !listed_or_letter(N, nouns_d(), 'p'),
        refuse(),
    };
    // Here the subject is empty. Without this refusal a later rule could still accept 需求 as the
    // subject of a list in which one item is 實現 with an object.
    rules.rule("需求 實現 in a list") = {
        Clause == sub_clause(_, _, subjectless(), vp2s(Items, _), _),
        member1_1(Item, Items),
        Item == with_object(V2),
        noun_0(N, Words, _),
        member_2({N, V2}, {{"需求", "實現"}}),
        refuse(),
    };
    // The verb part is passive already, so no rule below should test its verb as if it were
    // active. Only a single phrase matches; a list with passive items goes on.
    rules.rule("a passive clause") = {
        Clause == sub_clause(plain_conj(), modify(T), _, phrase(passive_voice(_, _, _, _), _), _),
        commit,
        Result == adj_ph(Clause, modify(T)),
    };
    // 生產 和 銷售 的 產品: both verbs made passive.
    rules.rule("two coordinated verbs the head noun cannot do") = {
        Clause == sub_clause(Conj, Target, Subject, VerbPart, Particle),
        Conj == conjunction(_),
        Subject == subjectless(),
        VerbPart == vp2s({I1, I2, I3}, ListRole),
        get_verb_0(VerbPart, V),
        noun_0(N, Words, _),
        !subject_constraint_0(N, V),
        I1 == phrase(vp0(Advs1, Verbs1, Adverbial1), R1),
        I3 == phrase(vp0(Advs3, Verbs3, Adverbial3), R3),
        commit,
        Result ==
            adj_ph(sub_clause(Conj,
                              Target,
                              Subject,
                              vp2s({phrase(passive_voice(auxiliary("是"), Advs1, Verbs1, Adverbial1), R1),
                                    I2,
                                    phrase(passive_voice(auxiliary("是"), Advs3, Verbs3, Adverbial3), R3)},
                                   ListRole),
                              Particle),
                   modify(N)),
    };
    // A clause with 讓 or 叫 and its own subject is turned away unless the head noun has letter p.
    // It must come before the catch-all, which would take it unchanged.
    rules.rule("讓 or 叫 with a subject") = {
        Clause == sub_clause(plain_conj(), _, Subject, VerbPart, _),
        !(Subject == subjectless()),
        VerbPart == phrase(vp_oc(_, _, _, _), _),
        get_verb_0(VerbPart, V),
        member_0(V, {"讓", "叫"}),
        noun_0(N, Words, _),
        !has_noun_letter(N, 'p'),
        refuse(),
    };
    // Three kinds of clause are let past: verb parts built with vp_oc, verbs ending in 到 such as
    // 收到, and 使. For the rest, commit comes before subject_constraint_0, so a head noun that
    // cannot be the subject fails the whole choice instead of reaching the catch-all.
    rules.rule("the head noun as the subject of the clause") = {
        Clause == sub_clause(plain_conj(), _, subjectless(), VerbPart, _),
        !(VerbPart == phrase(vp_oc(_, _, _, _), _)),
        get_verb_0(VerbPart, V),
        !text_join(_, "到", V),
        noun_0(N, Words, _),
        !has_noun_letter(N, 'p'),
        V != "使",
        commit,
        subject_constraint_0(N, V),
        Result == adj_ph(Clause, modify(N)),
    };
    // The subject may be present or empty, so 收到 的 信, which the rule above lets past because of 到,
    // can be tested here. After commit the verb must be able to take the head noun, or the whole
    // choice fails.
    rules.rule("the head noun as the object of the clause") = {
        Clause == sub_clause(plain_conj(), modify(T), _, without_object(V), _),
        noun_0(N, Words, _),
        !has_noun_letter(N, 'p'),
        commit,
        verb_object_constraint_0(V, N),
        Result == adj_ph(Clause, modify(T)),
    };
    // One item is enough to refuse: if the list has two verbs without objects and the head noun
    // suits just one of them, the clause is turned away.
    rules.rule("a list whose verb cannot take the head noun") = {
        Clause == sub_clause(plain_conj(), _, subjectless(), vp2s(Items, _), _),
        member1_1(Item, Items),
        Item == without_object(V2),
        noun_0(N, Words, _),
        !has_noun_letter(N, 'p'),
        !verb_object_constraint_0(V2, N),
        refuse(),
    };
    // Has no condition, so it answers for every clause that no rule above committed to or refused.
    // A new rule has to go before it to have first say.
    rules.rule("the clause as it stands") = {Result == adj_ph(Clause, modify("Noun"))};
}

namespace {

// A check for the general passive rule, which fails here if none of the four rules holds. In
// effect it holds back nouns with letter p, except after the six listed verbs, for 問題, and for 協議
// when the verb can take it.
void add_passive_cls_cond() {
    Rules<passive_cls_cond> rules;
    auto [Verb, Noun] = rules.arguments();

    rules.rule("verbs of selling, mentioning and using") = {
        member_0(Verb, {"銷售", "提到", "提", "使用", "用", "攜帶"}),
        commit,
    };
    // The constraint is tested before commit, so 協議 with a verb that does not take it can still
    // pass by the next rule if it lacks letter p.
    rules.rule("an agreement the verb takes") = {
        Noun == "協議", verb_object_constraint_0(Verb, Noun), commit};
    rules.rule("a noun without letter p") = {!has_noun_letter(Noun, 'p'), commit};
    rules.rule("問題") = {Noun == "問題", commit};
}

// Used as a yes or no test on the first item of a list. A passive item with the role
// "cls_predicator" fails; one with any other role, and any active item, passes by the second rule.
void add_participle_nps_cons() {
    Rules<participle_nps_cons> rules;
    auto [Item] = rules.arguments();

    rules.rule("a passive clause item") = {
        Item == phrase(passive_voice(_, _, _, _), function("cls_predicator")),
        refuse(),
    };
    rules.rule("otherwise") = {};
}

}  // namespace

// Registers just the two helper conditions. The main rules are added separately, through the Rules
// object handed to add_relative_choice_passives.
void define_relative_choice_passive_support() {
    add_passive_cls_cond();
    add_participle_nps_cons();
}

}  // namespace talmo::parser::bCEP4
