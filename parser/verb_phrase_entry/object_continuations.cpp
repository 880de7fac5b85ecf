// What an object or an object clause continues into: a noun clause after a predicative, more
// coordinated clauses, a quoted verb phrase, small sentences joined by commas, a verb phrase used
// as an object, and the object before an object complement.
#include "parser/verb_phrase_entry/verb_phrase_entry.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP5 {
namespace {

// A clause in the object role.
Term<Synt> object_clause(const Term<Synt>& clause) { return phrase(clause, function("object")); }
// A small sentence of a subject and its verb phrase.
Term<Synt> small_sentence(const Term<Synt>& np, const Term<Synt>& vp) {
    return sentence(adverbial(nil), np2s({np}, function("subject")), vp2s({vp}, "predicator"));
}

// NP, with head noun Head, has already been read after the predicative, and Words is what follows
// it. In 問題 是 他 不 來, NP holds 他 and Words is 不 來: vp_0 reads 不 來 with 他 as its subject, and one
// noun clause replaces NP. Words ending in 的 are refused there, because 的 turns the verb phrase
// into a modifier.
void add_nps_or_cls() {
    Rules<nps_or_cls> rules;
    auto [Result, NP, Head, Words, Rest] = rules.arguments();
    SenVar Last;
    SyntVar VP;
    SyntListVar Items, SubjectItems;
    TextVar P;

    // At the end of the phrase nothing can be added, so the commit keeps the longer readings below
    // from being tried.
    rules.rule("the predicative alone") = {phrase_end_0(Words), commit, Result == NP, Rest == Words};
    // 問題 是 他 不 來: the noun phrase becomes the subject of a noun clause.
    rules.rule("a noun clause") = {
        last(Words, Last),
        Last != single("的"),
        vp_0(VP, Head, _, "adv_predicator", Words, Rest),
        NP == np2s(Items, _),
        object_subject(Items, SubjectItems),
        Result == np2s({object_clause(sub_clause(conjunction(""),
                                                 adverbial(nil),
                                                 np2s(SubjectItems, function("subject")),
                                                 VP,
                                                 preposition("")))},
                       function("object")),
    };
    // P must carry letter d and end the phrase; it goes into the closing slot, and the opening one
    // stays empty. The result is an adjs term, not an np2s, so a caller has to accept both shapes.
    rules.rule("a closing preposition") = {
        preposition_0(P, Words, Rest),
        phrase_end_0(Rest),
        has_letter("preposition", P, 'd'),
        Result == adjs({adj_phrase(preposition(""), NP, preposition(P))}, modify("subject")),
    };
}

// Copies the list item by item, giving each phrase the subject role and leaving its content X as
// it was. An item that is not a phrase, such as a bare conjunction, fits neither rule, and the
// noun clause in nps_or_cls then fails too.
void add_object_subject() {
    Rules<object_subject> rules;
    auto [Items, SubjectItems] = rules.arguments();
    SyntVar X;
    SyntListVar T, S;
    rules.rule("no more phrases") = {Items == nil, SubjectItems == nil};
    rules.rule("a phrase as subject") = {
        Items == cons(phrase(X, _), T),
        object_subject(T, S),
        SubjectItems == cons(phrase(X, function("subject")), S),
    };
}

// Clause has already been read, and the rules look in Words for more. For 如何 學習 , 如何 工作, Clause
// holds 如何 學習 and Words starts at the comma; the second clause is built here and handed to
// get_clause_c1, which looks for a third.
void add_get_clause_c() {
    Rules<get_clause_c> rules;
    auto [Result, Clause, Verb, Words, Rest] = rules.arguments();
    TextVar C, Head2, W, Conj;
    SenlistVar T, T2, R1, R2, R3;
    SyntVar Clause2, NP2, VP2;

    rules.rule("和 and a second clause") = {
        Words == cons(single("和"), T),
        get_clause_0(Clause2, "object", Verb, T, Rest),
        Result ==
            np2s({object_clause(Clause), conjunction("和"), object_clause(Clause2)}, function("object")),
    };
    // 如何 學習 , 如何 工作: a second wh-clause after a comma.
    rules.rule("a comma and a second wh-clause") = {
        Words == cons(single(","), T),
        Clause == sub_clause(conjunction(C), _, _, _, _),
        member_0(C, {"如何", "怎樣"}),
        null_or_NPS_0(NP2, Head2, "subject", T, R1),
        get_comma_0(R1, R2),
        R2 == cons(single(W), T2),
        member_0(W, {"如何", "怎樣"}),
        vp_0(VP2, Head2, _, "predicator", T2, R3),
        get_clause_c1(Result,
                      Clause,
                      sub_clause(conjunction(W), adverbial(nil), NP2, VP2, preposition("")),
                      Verb,
                      R3,
                      Rest),
    };
    // once keeps the first reading of the tail, and phrase_end_0 inside it makes sure that this
    // reading reaches the end of the phrase. The verb phrase has no subject of its own, hence the
    // empty head and no_subject().
    rules.rule("而不是 and a verb phrase") = {
        once({
            get_comma_0(Words, R1),
            R1 == cons(single("而不是"), T),
            clause_conj_0(Conj, T, R2),
            simple_vp_0(VP2, _, "", "predicator", R2, Rest),
            phrase_end_0(Rest),
        }),
        Result == np2s({object_clause(Clause),
                        comma(","),
                        conjunction("而不是"),
                        object_clause(sub_clause(
                            conjunction(Conj), adverbial(nil), no_subject(), VP2, preposition("")))},
                       function("object")),
    };
    // One clause is wrapped in the same np2s as several, so the shape does not vary. The rule has
    // no test and must stay last.
    rules.rule("the clause alone") = {Result == np2s({object_clause(Clause)}, function("object")),
                                      Rest == Words};
}

void add_get_clause_c1() {
    Rules<get_clause_c1> rules;
    auto [Result, Clause1, Clause2, Verb, Words, Rest] = rules.arguments();
    TextVar Head3, W;
    SenlistVar T, T2, R1, R2;
    SyntVar NP3, VP3;

    // For 如何 A , 如何 B , 如何 C the list becomes A, comma, B, "and", C: the conjunction replaces the
    // second comma. Head3, the head of the subject before 如何, goes on to vp_0. There is no
    // recursion, so three clauses are the limit here.
    rules.rule("a third wh-clause") = {
        Words == cons(single(","), T),
        null_or_NPS_0(NP3, Head3, "subject", T, R1),
        get_comma_0(R1, R2),
        R2 == cons(single(W), T2),
        member_0(W, {"如何", "怎樣"}),
        vp_0(VP3, Head3, _, "predicator", T2, Rest),
        Result == np2s({object_clause(Clause1),
                        comma(","),
                        object_clause(Clause2),
                        conjunction("and"),
                        object_clause(sub_clause(conjunction(W), adverbial(nil), NP3, VP3, preposition("")))},
                       function("object")),
    };
    rules.rule("two wh-clauses") = {
        Result ==
            np2s({object_clause(Clause1), conjunction("and"), object_clause(Clause2)}, function("object")),
        Rest == Words,
    };
}

void add_quote_vps_c() {
    Rules<quote_vps_c> rules;
    auto [Result, VP, Subject, Role, Words, Rest] = rules.arguments();
    SenlistVar T, Inside;
    SyntVar QVP;

    // After , " A B " C, T is A B " C, Inside is A B and Rest is C. adv_VP_0 has to use up Inside
    // down to nil, so a quotation that holds more than a verb phrase is refused. Subject is handed
    // on because the quoted verb shares it with VP.
    rules.rule("a quoted verb phrase after a comma") = {
        Role == "predicator",
        Words == cons(single(","), cons(single("\""), T)),
        searchkeystr1_0(T, "\"", Inside, Rest),
        adv_VP_0(QVP, Subject, _, "predicator", Inside, nil),
        Result == vp2s({VP, comma(","), QVP}, "quote_vps"),
    };
    rules.rule("the verb phrase alone") = {
        Role == "predicator", Result == vp2s({VP}, "quote_vps"), Rest == Words};
}

void add_wei_sentences() {
    {
        // The first sentence must use up Before completely. wei_sentences_c then needs After to
        // begin with the comma itself.
        Rules<wei_sentences> rules;
        auto [Sentences, Words, Rest] = rules.arguments();
        SenlistVar Before, After, R1;
        SyntVar NP, VP;
        SyntListVar More;
        TextVar Head;
        rules.rule("a small sentence before a comma") = {
            searchkeystr_0(Words, ",", Before, After),
            np_0(NP, "subject", Head, Before, R1),
            vp_0(VP, Head, _, "predicator", R1, nil),
            wei_sentences_c(More, After, Rest),
            Sentences == cons(small_sentence(NP, VP), More),
        };
    }
    {
        // For S1 , S2 , S3 this builds comma, S2, comma, S3, and wei_sentences puts S1 in front.
        // Unlike the first sentence, a later one may leave words over; they pass through R2 to the
        // next round and finally to Rest.
        Rules<wei_sentences_c> rules;
        auto [Sentences, Words, Rest] = rules.arguments();
        SenlistVar T, R1, R2;
        SyntVar NP, VP;
        SyntListVar More;
        TextVar Head;
        rules.rule("a comma and a further small sentence") = {
            Words == cons(single(","), T),
            np_0(NP, "subject", Head, T, R1),
            vp_0(VP, Head, _, "predicator", R1, R2),
            wei_sentences_c(More, R2, Rest),
            Sentences == cons(comma(","), cons(small_sentence(NP, VP), More)),
        };
        // Ends the recursion. A comma with no small sentence after it stays in Rest, since the
        // rule above consumes the two only together.
        rules.rule("no further sentence") = {Sentences == nil, Rest == Words};
    }
}

// Makes an object for Verb out of a verb phrase. The noun reading needs a verb group with no
// adverbs before it and no adverbial after it, and verb_object_constraint_0 must accept the word:
// for 喜歡 運動, W is 運動. The commit then rules out the participle.
void add_participle_or_nps() {
    Rules<participle_or_nps> rules;
    auto [Verb, Phrase, Object] = rules.arguments();
    TextVar W;
    // 喜歡 運動: a bare verb that is also a noun becomes a noun object.
    rules.rule("a bare verb that is a noun") = {
        Phrase == phrase(vp0(advs(nil), verbs(cons(verb(W), _), _), adverbial(nil)), _),
        is_noun(W, _),
        verb_object_constraint_0(Verb, W),
        commit,
        Object == word_np(W, "object"),
    };
    rules.rule("a participle") = {Object ==
                                  np2s({participle_np(Phrase, function("object"))}, function("object"))};
}

void add_vp_oc_nps() {
    {
        // Reads the object, returns its noun in Head and leaves the complement in Rest. For 使 組織
        // 擴大 only 組織 is consumed; 擴大 is looked at but stays in Rest. The surname rule also adds E
        // to the dictionary as a noun, so that later look-ups find an entry.
        Rules<vp_oc_nps> rules;
        auto [Verb, Object, Head, Words, Rest] = rules.arguments();
        SenlistVar T;
        TextVar V, W, E;
        SyntVar VP;
        rules.rule("noun phrases after a verb of asking") = {
            member_0(Verb, {"呼籲", "要求", "阻止", "委託"}),
            nps_0(Object, Head, "object", Words, Rest),
            vp_oc_nps_cons(Verb, Head),
        };
        // 使 組織 擴大: "make the organisation grow".
        rules.rule("組織 before a verb after 使") = {
            Verb == "使",
            Words == cons(single("組織"), T),
            T == cons(single(V), _),
            is_verb(V, _),
            Head == "組織",
            Rest == T,
            Object == word_np("組織", "object"),
        };
        rules.rule("noun phrases") = {nps0_0(Object, Head, "object", Words, Rest),
                                      vp_oc_nps_cons(Verb, Head)};
        // The object is itself a verb phrase without a subject, so there is no noun to return and
        // Head carries the fixed text participle_np instead.
        rules.rule("a verb phrase after 使") = {
            Verb == "使",
            vp_0(VP, "", _, "cls_predicator", Words, Rest),
            Object == np2s({participle_np(VP, function("object"))}, function("object")),
            Head == "participle_np",
        };
        // 讓 王 …: the surname stands for the person, in English.
        rules.rule("a surname") = {
            Words == cons(single(W), Rest),
            is_void(W, E),
            has_letter("void", W, 'N'),
            member_0(Verb, {"讓", "使", "令", "要", "需要"}),
            Head == E,
            add_last_new(is_noun(E, E)),
            add_last_new(noun_property0(E, "lunN")),
            Object == word_np(E, "object"),
        };
    }
    {
        // Judges whether Head may be the object. After 要求, a head that is no verb reaches the last
        // rule and is accepted; one that is also a verb needs the noun letter o or a place in the
        // list, as 組織 has.
        Rules<vp_oc_nps_cons> rules;
        auto [Verb, Head] = rules.arguments();
        rules.rule("使 takes any object") = {Verb == "使"};
        // refuse has to end the search, since the empty rule below would otherwise accept the same
        // head.
        rules.rule("a verb as the object") = {
            is_verb(Head, _),
            !has_noun_letter(Head, 'o'),
            !member_0(Head, {"交易", "關係", "組織", "流通", "備份"}),
            refuse(),
        };
        rules.rule("any other object") = {};
    }
}

void add_get_subject() {
    Rules<get_subject> rules;
    auto [NP, Head] = rules.arguments();
    TextVar N;
    rules.rule("the noun of the first phrase") = {
        NP == np2s(cons(phrase(noun_phrase(_, noun(N)), _), _), _),
        commit,
        Head == N,
    };
    // A list that opens with a clause or a participle has no noun to give. The empty text is also
    // what rules here pass to vp_0 when there is no subject.
    rules.rule("no noun") = {Head == ""};
}

}  // namespace

void define_object_continuations() {
    add_nps_or_cls();
    add_object_subject();
    add_get_clause_c();
    add_get_clause_c1();
    add_quote_vps_c();
    add_wei_sentences();
    add_participle_or_nps();
    add_vp_oc_nps();
    add_get_subject();
}

}  // namespace talmo::parser::bCEP5
