// Plural agreement that the Chinese does not show: a plural predicative after a plural subject,
// subjects made plural by 多數, 大多, 有 with a countable object or 集體, and a situation that arose
// at a place. The rules rewrite the statement and translate it again from the first rule.
#include "generation/driver/lists.h"
#include "generation/sentences/statements.h"
#include "generation/vocabulary.h"

namespace talmo::generation::bCET0 {

void add_plural_agreement_rules(Rules<tran_sentence_0> rules) {
    auto [Flag, Tree, Prefix, English] = rules.arguments();
    SyntVar Adv, Subj, Pred, Phrase, Verbs, After, Clause, RelSubj, RelVerbPart, RelPred, Advs, NP,
        Attributes, ItemRole, NewRole, Object;
    SyntListVar VerbItems, AdvItems;
    TextVar P, V, R, N, A, F, FJ, O, Label, Aux;

    // 該地區出現了大家都擔心的情況: what everybody feared happened in the area. Only a verb
    // without an auxiliary of its own and with nothing behind it is dropped: 沒有出現 would lose
    // its negation. The empty auxiliary slot of a verb group carries nothing.
    rules.rule("a situation that arose at a place") = {
        Tree == sentence(Adv, Subj, vp2s(items({Phrase}), _)),
        Subj == np2s(items({_}), _),
        Phrase ==
            phrase(
                vp1(advs(nil),
                    Verbs,
                    np2s(items({phrase(noun_phrase(adjs(items({adj_ph(Clause, _)}), _), noun("情況")), _)}),
                         _),
                    After),
                _),
        Clause == sub_clause(_, _, RelSubj, RelVerbPart, _),
        get_noun_0("subject", Subj, P),
        has_noun_letter(P, 'm'),
        get_verb_0(Phrase, V),
        member(V, {"出現", "發生"}),
        !(RelSubj == np2s(nil, _)),
        After == adverbial(nil),
        Verbs == verbs(VerbItems, _),
        !all({member1_item(auxiliary(Aux), VerbItems), Aux != ""}),
        commit,
        clause_predicate(RelVerbPart, RelPred),
        tran_phrase_list_0({sentence(Adv, RelSubj, RelPred), eng("in"), Subj}, Prefix, English),
    };
    // 他們是學生: they are students.
    rules.rule("a plural predicative after a plural subject") = {
        Tree ==
            sentence(Adv,
                     Subj,
                     vp2s(items({phrase(vp_pd(Advs,
                                              Verbs,
                                              items({predicative(np2s(items({phrase(NP, function(R))}), _))}),
                                              After),
                                        function("predicator"))}),
                          Label)),
        Advs == advs(_),
        NP == noun_phrase(Attributes, noun(N)),
        R != "plural",
        get_verb_0(Verbs, V),
        member(V, {"是", "為"}),
        adj_c_cons(Attributes),
        !replaced_by_dic_0("noun", N, 'j', {"those"}),
        !member(N, {"股份有限公司", "有限公司", "公司", "企業"}),
        // 他們是二十歲: an age says "years old" for one and for many.
        !cut_suffix_chars(N, "歲", _),
        // 這裡 有 76人: a count says its number already, "there are 76 people".
        !counts_several(N),
        plural_cond(Subj),
        commit,
        tran_sentence_0(Flag,
                        sentence(Adv,
                                 Subj,
                                 vp2s({phrase(vp_pd(Advs,
                                                    Verbs,
                                                    {predicative(np2s({phrase(NP, function("plural"))},
                                                                      function("pd_object")))},
                                                    After),
                                              function("predicator"))},
                                      Label)),
                        Prefix,
                        English),
    };
    // 學生多數是女生: most students are girls.
    rules.rule("a subject made plural by most") = {
        Tree == sentence(Adv, np2s(items({phrase(NP, ItemRole)}), function(R)), Pred),
        NP == noun_phrase(_, noun(N)),
        Pred == vp2s(items({phrase(vp_pd(advs(AdvItems), _, _, _), _)}), _),
        member1_item(adverb(A), AdvItems),
        member(A, {"多數", "大多"}),
        R != "plural",
        once({noun_property0(N, F)}),
        text_join(F, "j", FJ),
        plural_role(N, ItemRole, NewRole),
        add_last(noun_property0(N, FJ)),
        commit,
        tran_sentence_0(
            Flag, sentence(Adv, np2s({phrase(NP, NewRole)}, function("plural")), Pred), Prefix, English),
    };
    // 每個房間都有三張床: the rooms have three beds. The object's noun becomes plural.
    rules.rule("a subject made plural by having countable things") = {
        Tree == sentence(Adv, np2s(items({phrase(NP, ItemRole)}), function(R)), Pred),
        NP == noun_phrase(_, noun(N)),
        Pred == vp2s(cons<SyntList>(Phrase, _), _),
        Phrase == phrase(vp1(_, _, Object, _), _),
        R != "plural",
        get_verb_0(Phrase, V),
        member(V, {"有", "只有"}),
        get_noun_0("object", Object, O),
        has_noun_letter(O, 'b'),
        once({noun_property0(O, F)}),
        text_join(F, "j", FJ),
        plural_role(N, ItemRole, NewRole),
        add_last(noun_property0(O, FJ)),
        commit,
        tran_sentence_0(
            Flag, sentence(Adv, np2s({phrase(NP, NewRole)}, function("plural")), Pred), Prefix, English),
    };
    // 工人集體罷工: the workers went on strike together.
    rules.rule("a subject made plural by together, transitive") = {
        Tree == sentence(Adv, np2s(items({phrase(NP, ItemRole)}), function(R)), Pred),
        NP == noun_phrase(_, noun(N)),
        Pred == vp2s(cons<SyntList>(phrase(vp1(advs(AdvItems), _, _, _), _), _), _),
        R != "plural",
        member1_item(adverb("集體"), AdvItems),
        once({noun_property0(N, F)}),
        text_join(F, "j", FJ),
        plural_role(N, ItemRole, NewRole),
        add_last(noun_property0(N, FJ)),
        commit,
        tran_sentence_0(
            Flag, sentence(Adv, np2s({phrase(NP, NewRole)}, function("plural")), Pred), Prefix, English),
    };
    rules.rule("a subject made plural by together, intransitive") = {
        Tree == sentence(Adv, np2s(items({phrase(NP, ItemRole)}), function(R)), Pred),
        NP == noun_phrase(_, noun(N)),
        Pred == vp2s(cons<SyntList>(phrase(vp0(advs(AdvItems), _, _), _), _), _),
        R != "plural",
        member1_item(adverb("集體"), AdvItems),
        once({noun_property0(N, F)}),
        text_join(F, "j", FJ),
        plural_role(N, ItemRole, NewRole),
        add_last(noun_property0(N, FJ)),
        commit,
        tran_sentence_0(
            Flag, sentence(Adv, np2s({phrase(NP, NewRole)}, function("plural")), Pred), Prefix, English),
    };
}

namespace {

void define_plural_cond() {
    Rules<plural_cond> rules;
    auto [Subject] = rules.arguments();
    SyntVar X, Y, Second, A, InnerAttrs;
    SyntListVar Attrs, InnerItems;
    TextVar N1, N2, W, W2, J;

    // 主席, 王先生: an apposition is one person.
    rules.rule("an apposition is singular") = {
        Subject == np2s(items({X, comma(","), Y}), function("subject")),
        get_noun_0("subject", X, N1),
        get_noun_0("subject", Y, N2),
        is_appositive_0(N1, N2),
        commit,
        fail,
    };
    rules.rule("a coordination, not with or") = {
        Subject == np2s(list<SyntList>({_, Second}, _), _),
        Second != conjunction("或"),
    };
    rules.rule("a head noun with the plural letter") = {
        Subject == np2s(items({phrase(noun_phrase(_, noun(W)), _)}), _),
        !member(W, {"你", "我"}),
        has_noun_letter(W, 'j'),
        commit,
    };
    // 各國的代表: the representatives of all countries.
    rules.rule("a quantified attribute noun") = {
        Subject == np2s(items({phrase(noun_phrase(adjs(Attrs, _), noun(W)), _)}), _),
        !has_noun_letter(W, 'i'),
        !replaced_by_dic_0("noun", W, 'j', {"失靈", "表現", "參與", "優勢", "積累", "精神", "美學", "地址"}),
        !has_noun_letter(W, 'q'),
        !has_noun_letter(W, 'n'),
        !has_noun_letter(W, 'b'),
        !first_byte(W, '"', _),
        first_or_second_0(A, Attrs),
        A == adj_ph(np2s(items({phrase(noun_phrase(InnerAttrs, noun(W2)), _)}), _), preposition("的")),
        !has_noun_letter(W2, 't'),
        !member(W2, {"圈", "系列", "品種", "小時", "工程"}),
        InnerAttrs == adjs(InnerItems, _),
        member1_item(adj_ph(_, adjective(J)), InnerItems),
        !member(J, {"全體", "全部"}),
        replaced_by_dic_0("adjective", J, 'c', nil),
        commit,
    };
}

void define_adj_c_cons() {
    Rules<adj_c_cons> rules;
    auto [Attributes] = rules.arguments();
    SyntListVar Items;
    TextVar J;

    rules.rule("an adjective of quantity") = {
        Attributes == adjs(Items, _),
        member1_item(adj_ph(_, adjective(J)), Items),
        replaced_by_dic_0("adjective", J, 'c', nil),
        commit,
        fail,
    };
    // 一位 and the like: one of a kind, so the predicative stays singular.
    rules.rule("a one of letter o") = {
        Attributes == adjs(Items, _),
        member1_item(adj_ph(_, adjective(J)), Items),
        text_join("一", _, J),
        replaced_by_dic_0("adjective", J, 'o', nil),
        commit,
        fail,
    };
    rules.rule("otherwise") = {};
}

void define_plural_helpers() {
    {
        // A head that is plural already keeps its form: "they" must not become "theys".
        Rules<plural_role> rules;
        auto [Noun, Role, NewRole] = rules.arguments();
        rules.rule("plural already") = {has_noun_letter(Noun, 'j'), commit, NewRole == Role};
        rules.rule("made plural") = {NewRole == function("plural")};
    }
    {
        // A relative clause may hold its verb part as a group already.
        Rules<clause_predicate> rules;
        auto [VerbPart, Predicate] = rules.arguments();
        rules.rule("a group already") = {VerbPart == vp2s(_, _), commit, Predicate == VerbPart};
        rules.rule("one verb phrase") = {Predicate == vp2s({VerbPart}, "predicator")};
    }
}

}  // namespace

void define_plural_relations() {
    define_plural_cond();
    define_adj_c_cons();
    define_plural_helpers();
}

}  // namespace talmo::generation::bCET0
