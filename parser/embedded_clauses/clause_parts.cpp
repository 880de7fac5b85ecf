// The parts of an embedded clause: how a that-clause ends, its subject with the phrases joined to
// it, the A-not-A verb question, and the small builders of "there is", "it" and 多久 clauses.
#include "parser/embedded_clauses/embedded_clauses.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP1 {
namespace {

// "it" as the subject of a clause that an adjective follows.
Term<Synt> it_subject() { return word_np("it", "subject"); }

// Subject and VP are already built; Words is what follows them, and Rest is what the chosen ending
// leaves. The order of the rules is their preference. Only the first commits, once phrase_end_0
// accepts what is left, so the later endings stay open to a retry. In that first rule the whole
// clause moves into the adverbial after "that", and "it" takes its place as subject.
void add_get_clause_tail() {
    Rules<get_clause_tail> rules;
    auto [Clause, Adverbial, Subject, VP, Words, Rest] = rules.arguments();
    TextVar Adj, V;
    SenlistVar R1, R2, R3, R4, R5, R6;
    SyntListVar Advs, Kept;
    SyntVar P, Verbs, Adverb;

    // 他 能 來 很 重要: "it is important that he can come".
    rules.rule("an adjective after the clause") = {
        Subject == np2s(list<SyntList>({_}, _), _),
        VP == vp2s({P}, "predicator"),
        !(P == phrase(vp_pd(_, _, _, _), _)),
        null_or_adverb_0(Adverb, Words, R1),
        pre_adj_begin_0(R1, R2),
        rid_of_adverb(R2, R3),
        adj_adverbs0_0(Advs, R3, R4),
        adjective_0(Adj, R4, R5),
        get_de_0(R5, R6),
        rid_of_liao_0(R6, Rest),
        phrase_end_0(Rest),
        commit,
        kept_adverb(Adverb, Kept),
        Clause == sub_clause(conjunction(""),
                             Adverbial,
                             it_subject(),
                             phrase(vp_pd(advs(Kept),
                                          copula_verbs_with_auxiliary(),
                                          {predicative(adjs({adj_ph(advs1(Advs), adjective(Adj))},
                                                            function("predicative")))},
                                          adverbial({phrase_list({eng("that"), Subject, VP})})),
                                    function("predicator")),
                             preposition("")),
    };
    // 學 好 英文 很 難: "to learn English well is hard".
    rules.rule("a subjectless verb phrase and an adjective") = {
        Subject == np2s(nil, _),
        get_verb_0(VP, V),
        !replaced_by_dic_0("verbvt", V, 'c', {"看到"}),
        rid_of_shi_0(Words, R1),
        adj_adverbs0_0(Advs, R1, R2),
        adjective_0(Adj, R2, R3),
        get_de_0(R3, Rest),
        !has_letter("adjective", Adj, 'b'),
        clause_end(Rest),
        Clause ==
            sub_clause(
                conjunction(""),
                Adverbial,
                np2s({infinitive(vp2s({VP}, "subject"), function("subject"))}, function("subject")),
                phrase(vp_pd(advs(nil),
                             copula_verbs(),
                             {predicative(adjs({adj_ph(advs1(Advs), adjective(Adj))}, modify("Subject")))},
                             adverbial(nil)),
                       function("cls_predicator")),
                preposition("")),
    };
    // VP must be a bare phrase here, since the rule wraps it itself as a participle subject. 是
    // becomes the auxiliary of a passive whose verbs are read from the words after it, and adverbs
    // read before 是 are kept in that passive.
    rules.rule("a subjectless verb phrase, 是 and a verb") = {
        Subject == np2s(nil, _),
        !(VP == vp2s(_, _)),
        get_adverbs0_0(Kept, Words, R1),
        begins(R1, {"是"}, R2),
        get_verbs0_0(Verbs, _, R2, R3),
        get_de_0(R3, Rest),
        phrase_end_0(Rest),
        Clause == sub_clause(conjunction(""),
                             Adverbial,
                             np2s({participle_np(VP, function("subject"))}, function("subject")),
                             phrase(passive_voice(auxiliary("是"), advs(Kept), Verbs, adverbial(nil)),
                                    function("predicator")),
                             preposition("")),
    };
    // This rule and the two after it read no words: the question is already inside VP. The single
    // phrase P is taken out of its vp2s and becomes the predicate, while "whether" carries the
    // question.
    rules.rule("有沒有: whether") = {
        Rest == Words,
        get_verb_0(VP, "有沒有"),
        VP == vp2s({P}, _),
        Clause == sub_clause(conjunction("whether"), Adverbial, Subject, P, preposition("")),
    };
    // 我 不 知道 他 有沒有 去過: "whether he has gone", 有沒有 the auxiliary before the verb.
    rules.rule("有沒有 before an intransitive verb: whether") = {
        Rest == Words,
        VP == vp2s({P}, _),
        P == phrase(vp0(_, verbs(cons<SyntList>(auxiliary("有沒有"), _), _), _), _),
        Clause == sub_clause(conjunction("whether"), Adverbial, Subject, P, preposition("")),
    };
    // Only the first item of the verb list is compared, so 有沒有 has to lead the verbs. The vp1
    // pattern has one more part than vp0, which is why each shape needs its own rule.
    rules.rule("有沒有 before a transitive verb: whether") = {
        Rest == Words,
        VP == vp2s({P}, _),
        P == phrase(vp1(_, verbs(cons<SyntList>(auxiliary("有沒有"), _), _), _, _), _),
        Clause == sub_clause(conjunction("whether"), Adverbial, Subject, P, preposition("")),
    };
    // Nothing is read and VP is kept whole. As the 有沒有 rules don't commit, a retry after them also
    // reaches this plain clause.
    rules.rule("the clause as it stands") = {
        Rest == Words,
        Clause == sub_clause(conjunction(""), Adverbial, Subject, VP, preposition("")),
    };
}

// An adverb read before the adjective or the copula stays in the phrase: 不 is never lost.
void add_kept_adverb() {
    // Adverb has to be bound already: the one call in get_clause_tail comes after null_or_adverb_0
    // has set it.
    Rules<kept_adverb> rules;
    auto [Adverb, Kept] = rules.arguments();

    // An empty adverb gives an empty list. Without the commit a retry would also give a list
    // holding adverb("").
    rules.rule("none") = {Adverb == adverb(""), commit, Kept == nil};
    rules.rule("the adverb") = {Kept == cons(Adverb, nil)};
}

// Each rule asks for the role "subject", so any other role fails. Head comes from the noun-phrase
// reader, or is "participle_np" when a verb phrase is the subject. In 學習 英文 是 ..., V is 學習 and
// Before is 英文, and get_VP_rest_0 must read Before to its end, because its rest is nil.
void add_cls_subject() {
    Rules<cls_subject> rules;
    auto [NP, Role, Head, Words, Rest] = rules.arguments();
    TextVar V, C;
    SenlistVar T, Inside, Before;
    SyntVar NP1, VP;

    rules.rule("a noun phrase") = {Role == "subject", np_0(NP, "subject", Head, Words, Rest)};
    // The inner noun phrase must use up all the words between the quotes. The two marks are put
    // back round it as nouns, so they stay in the result.
    rules.rule("a quoted noun phrase") = {
        Role == "subject",
        begins(Words, {"\""}, T),
        searchkeystr1_0(T, "\"", Inside, Rest),
        np_0(NP1, "subject", Head, Inside, nil),
        NP == phrase_list({noun("\""), NP1, noun("\"")}),
    };
    rules.rule("the second noun-phrase reader") = {Role == "subject",
                                                   np0_0(NP, "subject", Head, Words, Rest)};
    // 學習 英文 是 ...: a verb phrase before a linking verb as the subject.
    rules.rule("a verb phrase before a linking verb") = {
        Role == "subject",
        Words == cons(single(V), T),
        has_letter("verb", V, 'J'),
        member1_2(C, {"是", "有", "具有", "呈", "為", "系", "乃"}),
        is_verb(C, _),
        Head == "participle_np",
        searchkey1_0(T, C, Before, Rest),
        get_VP_rest_0(VP, advs(nil), verbs({verb(V)}, V), V, "", "predicator", Before, nil),
        NP == participle_np(VP, function("subject")),
    };
}

// These are compared with the head of the noun phrase after a conjunction, and only in the rule
// for a plain conjunction and a noun phrase. The 等 and 以及 rules of rest_nps don't look at this
// list.
Term<Strlist> pronouns_never_joined() {
    return {"貴公司",
            "敝公司",
            "他們",
            "你方",
            "你",
            "我",
            "她",
            "他",
            "我們",
            "我方",
            "您",
            "我公司",
            "您們",
            "您方",
            "你們",
            "它們",
            "她們",
            "本地",
            "其"};
}

// Called with one noun phrase already read, this gives the items to put after it: commas,
// conjunctions and further noun phrases, or nil. The 請 and 等 rules commit; the others leave the
// shorter readings open if the rest of the sentence doesn't fit.
void add_rest_nps() {
    Rules<rest_nps> rules;
    auto [Conj, Head, Items, Role, Words, Rest] = rules.arguments();
    TextVar H2, C;
    SenlistVar T, T2, Left, R1, B, A;
    SyntVar NP, NP1, NP2;

    // This has to come first, so that no rule below takes the words before 請 as part of a list.
    // Rest is the untouched Words, so whatever get_comma_0 passed over is still there for the
    // caller.
    rules.rule("請 follows") = {
        get_comma_0(Words, R1),
        begins(R1, {"請"}, _),
        commit,
        Items == nil,
        Rest == Words,
    };
    // A 等 B: "A and other B".
    rules.rule("等 and a noun phrase") = {
        begins(Words, {"等"}, T),
        once({np_0(NP, Role, _, T, Rest)}),
        commit,
        Items == Term<SyntList>({conjunction(" and other"), NP}),
    };
    // A comma is accepted as a list comma only if match_noun_0 accepts the two heads and
    // check_string accepts what the noun phrase leaves.
    rules.rule("a comma and a last noun phrase") = {
        begins(Words, {","}, T),
        np_0(NP, Role, H2, T, Left),
        match_noun_0(",", Head, H2),
        check_string(T, Left, Rest),
        Items == Term<SyntList>({comma(","), NP}),
    };
    // The word list holds 、 as "^", and the result gets an ordinary comma. Unlike the comma rule,
    // this one doesn't compare the heads.
    rules.rule("、 and a last noun phrase") = {
        begins(Words, {"^"}, T),
        np_0(NP, Role, _, T, Left),
        check_string(T, Left, Rest),
        Items == Term<SyntList>({comma(","), NP}),
    };
    // A 和 B 等 C gives a comma, B, "and other" and C, so with A in front it reads "A, B and other
    // C". The conjunction found is not kept in the items. B must fill all the words up to 等. The
    // rule stands before the plain conjunction rule, which could stop after B and leave 等 C
    // unread.
    rules.rule("a conjunction, a noun phrase, 等 and a noun phrase") = {
        is_verb("等", _),
        conjunction_0(C, Words, R1),
        member_0(C, {"或", "以及", "及", "或者", "與", "和"}),
        searchkeystr_0(R1, "等", B, A),
        np_0(NP1, Role, _, B, nil),
        begins(A, {"等"}, T2),
        np_0(NP2, Role, _, T2, Rest),
        Items == Term<SyntList>({comma(","), NP1, conjunction("and other"), NP2}),
    };
    // The pronoun test has to follow np_0, which binds H2. 以及 is missing from this list because
    // the next rule reads it, with np0_0 in place of np_0.
    rules.rule("a conjunction and a noun phrase") = {
        conjunction_0(C, Words, R1),
        member_0(C, {"或", "及", "或者", "與", "和"}),
        np_0(NP, Role, H2, R1, Rest),
        !member_0(H2, pronouns_never_joined()),
        Items == Term<SyntList>({conjunction(C), NP}),
    };
    rules.rule("以及 and a noun phrase") = {
        get_comma_0(Words, R1),
        begins(R1, {"以及"}, T),
        np0_0(NP, Role, _, T, Rest),
        Items == Term<SyntList>({conjunction("以及"), NP}),
    };
    // This gives an empty list and takes no words, so a noun phrase with nothing joined to it
    // still succeeds.
    rules.rule("nothing more") = {Items == nil, Rest == Words};
}

// After is the words behind the comma and Left is what the noun phrase there didn't read. Anything
// left over makes the calling rule fail, except where After begins with 計; then Rest is what
// get_comma_0 gives from Left.
void add_check_string() {
    Rules<check_string> rules;
    auto [After, Left, Rest] = rules.arguments();

    rules.rule("nothing left") = {Left == nil, Rest == nil};
    rules.rule("計 after the comma") = {begins(After, {"計"}, _), get_comma_0(Left, Rest)};
}

void add_cls_adverbialz() {
    Rules<cls_adverbialz> rules;
    auto [Adverbial, Head, Verb, Words, Rest] = rules.arguments();
    TextVar C, V;
    SenlistVar R1;
    SyntVar VP;

    // 有 人 來 幫忙: the purpose of "there is".
    rules.rule("a conjunction and a verb phrase after 有") = {
        Verb == "有",
        conjunction_0(C, Words, R1),
        vp_0(VP, Head, _, "cls_predicator", R1, Rest),
        Adverbial == adverbial({adv(infinitive(conjunction(C), vp2s({VP}, "object")), modify("有"))}),
    };
    // verb_0 only looks at the first verb, as its rest is thrown away, and vp_0 then reads from
    // the same Words. The test against 作用 needs V bound, so it can't move above verb_0.
    rules.rule("a verb phrase") = {
        verb_0(V, Words, _),
        V != "作用",
        vp_0(VP, "", _, "predicator", Words, Rest),
        Adverbial == adverbial({adv(infinitive(conjunction(""), vp2s({VP}, "object")), modify(Verb))}),
    };
    rules.rule("the adverbials after a verb phrase") = {
        adverbialz_0(Adverbial, "predicator", Verb, Words, Rest)};
}

// 有必要 gets "it" first and, because nothing commits, no subject on a retry. Other verbs get only
// the second answer.
void add_form_cls_subject() {
    Rules<form_cls_subject> rules;
    auto [Subject, Verb] = rules.arguments();

    rules.rule("有必要: it") = {Verb == "有必要", Subject == it_subject()};
    rules.rule("no subject") = {Subject == no_subject()};
}

// Both rules wrap the result in vp2s, so the caller gets the same shape with one verb phrase or
// with two. The joined form is {VP, conjunction, VP2}, and the conjunction must have letter a.
void add_rest_vps() {
    Rules<rest_vps> rules;
    auto [VP, Head, VPs, Words, Rest] = rules.arguments();
    TextVar C;
    SenlistVar T;
    SyntVar VP2;

    rules.rule("a conjunction of letter a and a verb phrase") = {
        Words == cons(single(C), T),
        has_letter("conjunction", C, 'a'),
        adv_VP_0(VP2, Head, _, "predicator", T, Rest),
        VPs == vp2s({VP, conjunction(C), VP2}, "predicator"),
    };
    rules.rule("the verb phrase alone") = {VPs == vp2s({VP}, "predicator"), Rest == Words};
}

// For 大概 有 多少 人, A is 大概, rid_of_have takes 有 off, and Rest is 多少 人 with AdvWords {大概}. 多少 is
// looked at but not taken. It is tested again here because rid_of_have also succeeds with words
// that it leaves as they are.
void add_get_adv_lexi() {
    Rules<get_adv_lexi> rules;
    auto [AdvWords, Words, Rest] = rules.arguments();
    TextVar A, Q;
    SenlistVar R1;

    // 大概 有 多少: the adverb is taken out before 多少.
    rules.rule("an adverb before 多少") = {
        adverb_0(A, Words, R1),
        rid_of_have(R1, Rest),
        adjective_0(Q, Rest, _),
        Q == "多少",
        AdvWords == plain_words({A}, nil),
    };
    rules.rule("none") = {AdvWords == nil, Rest == Words};
}

void add_rid_of_have() {
    Rules<rid_of_have> rules;
    auto [Words, Rest] = rules.arguments();
    TextVar Q;

    // 有 goes only when 多少 comes next; before anything else it stays in the words. begins must run
    // first, since it sets the Rest that adjective_0 looks into.
    rules.rule("有 before 多少") = {
        begins(Words, {"有"}, Rest),
        adjective_0(Q, Rest, _),
        Q == "多少",
    };
    rules.rule("unchanged") = {Rest == Words};
}

void add_rid_of_adverb() {
    Rules<rid_of_adverb> rules;
    auto [Words, Rest] = rules.arguments();
    TextVar A;

    // The commit comes after the list test, so an adverb outside the list, such as 很, falls to the
    // next rule and stays for adj_adverbs0_0 to read. One adverb is dropped in a call.
    rules.rule("已經, 就, 已, 並, 所 or 過") = {
        adverb_0(A, Words, Rest),
        member_0(A, {"已經", "就", "已", "並", "所", "過"}),
        commit,
    };
    rules.rule("unchanged") = {Rest == Words};
}

// This only looks. A comma is not taken, so the caller's Rest still begins with it; any other word
// fails.
void add_clause_end() {
    Rules<clause_end> rules;
    auto [Words] = rules.arguments();

    rules.rule("the end") = {Words == nil};
    rules.rule("a comma") = {begins(Words, {","}, _)};
}

// After begins with the whole verb said once, so the words can be read on like a plain clause. For
// 他 去 不 去 學校, Before is {他} and After is 去 學校. The first place that fits is taken, and as each
// rule commits there is no second answer.
void add_search_cls_verb() {
    Rules<search_cls_verb_0> rules;
    auto [Words, Before, After] = rules.arguments();
    TextVar V, X, Y, Z;
    SenlistVar T, Before1;
    SenVar W;

    // Running out of words means that no such question was found. The whole search then fails,
    // rather than giving all the words as Before.
    rules.rule("no words") = {Words == nil, commit, fail};
    // 去 不 去: "whether to go".
    rules.rule("a verb, 不 and the verb again") = {
        Words == plain_words({V, "不", V}, T),
        is_verb(V, _),
        commit,
        Before == nil,
        After == cons(single(V), T),
    };
    // 肯 is matched by its own text, so this pair doesn't depend on an is_verb entry as the general
    // rule for a joined 不 does.
    rules.rule("肯 不肯") = {
        begins(Words, {"肯", "不肯"}, T),
        commit,
        Before == nil,
        After == cons(single("肯"), T),
    };
    // 喜 不 喜歡: the first half of the verb before 不.
    rules.rule("part of a verb, 不 and the verb") = {
        Words == plain_words({X, "不", Y}, T),
        is_verb(Y, _),
        text_join(X, _, Y),
        commit,
        Before == nil,
        After == cons(single(Y), T),
    };
    // With X as 去 and Z as 不去, text_join checks that Z is exactly 不 and X, and After starts with 去
    // alone.
    rules.rule("a verb and 不 with the verb as one word") = {
        Words == plain_words({X, Z}, T),
        is_verb(X, _),
        text_join("不", X, Z),
        commit,
        Before == nil,
        After == cons(single(X), T),
    };
    rules.rule("further on") = {
        Words == cons(W, T),
        commit,
        search_cls_verb_0(T, Before1, After),
        Before == cons(W, Before1),
    };
}

void add_rid_of_you_shi() {
    Rules<rid_of_you_shi_0> rules;
    auto [Words, Rest] = rules.arguments();

    // At most one word is dropped: 有 是 leaves 是. The commit keeps the full list from coming back
    // on a retry.
    rules.rule("有 or 是") = {drops_first(Words, {"有", "是"}, Rest), commit};
    rules.rule("unchanged") = {Rest == Words};
}

void add_get_where_aux() {
    Rules<get_where_aux_0> rules;
    auto [Aux, Noun] = rules.arguments();

    // Without the commit a noun with letter u would also get the empty auxiliary on a retry.
    rules.rule("a person") = {has_noun_letter(Noun, 'u'), commit, Aux == "have"};
    rules.rule("otherwise") = {Aux == ""};
}

// A verb passes by being in the list or by having letter m or d. The commits make a verb that
// meets more than one of these succeed just once.
void add_pd_verb() {
    Rules<pd_verb_0> rules;
    auto [Verb] = rules.arguments();

    rules.rule("a linking verb") = {
        member_0(Verb,
                 {"是",
                  "為",
                  "系",
                  "乃",
                  "使",
                  "令",
                  "讓",
                  "有",
                  "有助於",
                  "令人滿意",
                  "超過",
                  "認為是",
                  "到",
                  "提到",
                  "撤"}),
        commit,
    };
    rules.rule("verb letter m") = {has_letter("verb", Verb, 'm'), commit};
    rules.rule("verb letter d") = {has_letter("verb", Verb, 'd'), commit};
}

}  // namespace

// The relations above get their rules only through these calls, so a new add_ function needs its
// own line here.
void define_clause_parts() {
    add_get_clause_tail();
    add_kept_adverb();
    add_cls_subject();
    add_rest_nps();
    add_check_string();
    add_cls_adverbialz();
    add_form_cls_subject();
    add_rest_vps();
    add_get_adv_lexi();
    add_rid_of_have();
    add_rid_of_adverb();
    add_clause_end();
    add_search_cls_verb();
    add_rid_of_you_shi();
    add_get_where_aux();
    add_pd_verb();
}

}  // namespace talmo::parser::bCEP1
