// The rest of a verb phrase with an indirect object: what the verb asks or tells (a whether
// clause, 怎麼一回事, a quotation, an infinitive, an object clause) or a direct object.
#include "parser/verb_phrase_entry/verb_phrase_entry.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP5 {
namespace {

// 問 他 是否 來: "ask him whether he comes"; the indirect object is the clause's subject.
Term<Synt> whether(const Term<Synt>& advs_term, const Term<Synt>& verb_group, const Term<Synt>& np,
                   const Term<Synt>& clause_vp) {
    // The result is a vp1 with the clause as its one object, so the person asked appears only
    // inside the clause. That is why the rules below pass the bare NP taken out of IO: it is
    // wrapped again here with the function "subject" in place of the one IO came with.
    return phrase(vp1(advs_term,
                      verb_group,
                      np2s({phrase(sub_clause(conjunction("whether"),
                                              adverbial(nil),
                                              np2s({phrase(np, function("subject"))}, function("subject")),
                                              clause_vp,
                                              preposition("")),
                                   function("object"))},
                           function("object")),
                      adverbial(nil)),
                  function("predicator"));
}

// Advs, Verbs, Verb and IO come in already read; each rule reads Words, the text after the
// indirect object, and leaves Rest. No rule commits, so one sentence can give several readings: 通知
// and 提醒, for instance, are open to both the infinitive and the object clause. The last three
// rules take any Role and Verb, while those above them demand a predicator.
void add_vp2_c() {
    Rules<vp2_c> rules;
    auto [Advs, Verbs, Verb, IO, VP, Role, Words, Rest] = rules.arguments();
    TextVar N, V, A, X, W, H, K;
    SenlistVar T, R1, R2, Inside, Before;
    SyntVar NP, C, DO, Cl, Adv, IO2;
    SyntListVar Ad;

    // N has to be taken out of IO before adv_VP_0 runs, since it is passed on as the subject of
    // the inner phrase; an IO that is not a noun_phrase makes the rule fail. For 問 他 是否 來, T is 來
    // and C is the phrase read from it.
    rules.rule("問 X 是否") = {
        Role == "predicator",
        Verb == "問",
        Words == cons(single("是否"), T),
        IO == phrase(NP, _),
        NP == noun_phrase(_, noun(N)),
        adv_VP_0(C, N, _, "cls_predicator", T, Rest),
        VP == whether(Advs, Verbs, NP, C),
    };
    // The outer adverbials stay with 問; the clause gets none of its own.
    rules.rule("問 X 能否") = {
        Role == "predicator",
        Verb == "問",
        Words == cons(single("能否"), T),
        IO == phrase(NP, _),
        NP == noun_phrase(_, noun(N)),
        verb_0(V, T, R1),
        get_VP_rest_0(C,
                      advs(nil),
                      verbs({auxiliary("can"), advs(nil), verb(V), adverb("")}, V),
                      V,
                      N,
                      "predicator",
                      R1,
                      Rest),
        VP == whether(Advs, Verbs, NP, C),
    };
    // The matched word itself becomes the auxiliary, where 能否 is given as "can". For 問 他 會不會 來, A
    // is 會不會 and V is 來. The verb is read first because the verb group is put together from V
    // before get_VP_rest_0 takes the words after it.
    rules.rule("問 X 能不能") = {
        Role == "predicator",
        Verb == "問",
        Words == cons(single(A), T),
        member_0(A, {"能不能", "要不要", "會不會"}),
        IO == phrase(NP, _),
        NP == noun_phrase(_, noun(N)),
        verb_0(V, T, R1),
        get_VP_rest_0(C,
                      advs(nil),
                      verbs({auxiliary(A), advs(nil), verb(V), adverb("")}, V),
                      V,
                      N,
                      "predicator",
                      R1,
                      Rest),
        VP == whether(Advs, Verbs, NP, C),
    };
    // T begins after the second 是, so vp_0 gets no copula: 問 他 是 不 是 來 leaves it just 來.
    rules.rule("問 X 是 不 是, without the copula") = {
        Role == "predicator",
        Verb == "問",
        Words == cons(single("是"), cons(single("不"), cons(single("是"), T))),
        IO == phrase(NP, _),
        NP == noun_phrase(_, noun(N)),
        vp_0(C, N, _, "predicator", T, Rest),
        VP == whether(Advs, Verbs, NP, C),
    };
    // The words matched here also match the rule above, but T keeps the second 是. For 問 他 是 不 是
    // 學生, vp_0 gets 是 學生 here and only 學生 there.
    rules.rule("問 X 是 不 是, with the copula") = {
        Role == "predicator",
        Verb == "問",
        Words == cons(single("是"), cons(single("不"), T)),
        T == cons(single("是"), _),
        IO == phrase(NP, _),
        NP == noun_phrase(_, noun(N)),
        vp_0(C, N, _, "predicator", T, Rest),
        VP == whether(Advs, Verbs, NP, C),
    };
    // 問 他 這 是 怎麼 一回 事: "ask him what's the matter".
    rules.rule("是 怎麼 一回 事") = {
        Role == "predicator",
        rid_of_zhe(Words, R1),
        get_adverbs_0(Ad, "是", R1, R2),
        R2 == cons(single("是"), cons(single("怎麼"), cons(single(X), cons(single("事"), Rest)))),
        member_0(X, {"一回", "回"}),
        phrase_end_0(Rest),
        // The fixed object modifies "object", not its own noun.
        VP == phrase(vp2(Advs,
                         Verbs,
                         IO,
                         np2s({phrase(noun_phrase(adjs(nil, modify("object")), noun("what's the matter")),
                                      function("object"))},
                              function("object")),
                         adverbial(Ad)),
                     function("predicator")),
    };
    // The adjective W stands before the opening quotation mark but belongs to the noun inside. It
    // is put in front of Inside and the two are read as one noun phrase, which must use up all the
    // words (the final nil). The marks then go around the whole phrase, so W ends up within them.
    rules.rule("a quoted direct object") = {
        Role == "predicator",
        Words == cons(single(W), cons(single("\""), T)),
        is_adjective(W, _),
        searchkeystr1_0(T, "\"", Inside, Rest),
        phrase_end_0(Rest),
        np_0(DO, "object", _, cons(single(W), Inside), nil),
        VP == phrase(vp2(Advs,
                         Verbs,
                         IO,
                         np2s({phrase_list({noun("\""), DO, noun("\"")})}, function("direct object")),
                         adverbial(nil)),
                     function("predicator")),
    };
    // 通知 他 來: "tell him to come".
    rules.rule("an infinitive after 通知 or 提醒") = {
        Role == "predicator",
        member_0(Verb, {"通知", "提醒"}),
        adv_VP_0(C, "", _, "predicator", Words, Rest),
        VP == phrase(
                  vp2(Advs,
                      Verbs,
                      IO,
                      np2s({infinitive(vp2s({C}, "inf_predicator"), function("object"))}, function("object")),
                      adverbial(nil)),
                  function("predicator")),
    };
    // Unlike the whether clause, this clause is read with its own subject, and IO stays a separate
    // object of the verb. get_vp2_comma goes first: it drops a comma before the clause, and when
    // it refuses, this reading is given up.
    rules.rule("an object clause") = {
        Role == "predicator",
        member_0(Verb, {"告訴", "通知", "問", "提醒"}),
        get_vp2_comma(Words, R1),
        get_clause_0(Cl, "direct object", Verb, R1, Rest),
        VP == phrase(vp2(Advs,
                         Verbs,
                         IO,
                         np2s({phrase(Cl, function("direct object"))}, function("direct object")),
                         adverbial(nil)),
                     function("predicator")),
    };
    // The object and the adverbial after it must together use up Before, hence the nil; Rest comes
    // from the split at the dash, not from the adverbial.
    rules.rule("a direct object before a dash") = {
        searchkeystr_0(Words, "-", Before, Rest),
        nps0_0(DO, _, "direct object", Before, R1),
        vp1_adverbialz_0(Adv, Role, Verbs, Verb, R1, nil),
        VP == phrase(vp2(Advs, Verbs, IO, DO, Adv), function(Role)),
    };
    // 給 他 一 本 書: "give him a book".
    rules.rule("a direct object") = {
        nps0_0(DO, H, "direct object", Words, R1),
        direct_obj_cons(Verb, H),
        vp1_adverbialz_0(Adv, Role, Verbs, Verb, R1, Rest),
        VP == phrase(vp2(Advs, Verbs, IO, DO, Adv), function(Role)),
    };
    // IO holds only the first person, so Words starts at the conjunction. In 給 他 和 她 一 本 書, K is
    // 和, IO2 is 她 and DO is 一 本 書; IO and IO2 are joined under one "indirect object".
    rules.rule("a second indirect object and the direct object") = {
        Words == cons(single(K), T),
        member_0(K, {"與", "和", "以及"}),
        np_0(IO2, Role, _, T, R1),
        nps0_0(DO, _, "direct object", R1, R2),
        vp1_adverbialz_0(Adv, Role, Verbs, Verb, R2, Rest),
        phrase_end_0(Rest),
        VP == phrase(vp2(Advs, Verbs, np2s({IO, conjunction(K), IO2}, function("indirect object")), DO, Adv),
                     function(Role)),
    };
}

// Gives in Rest the words where an object clause may start, or fails when the text goes on in some
// other way. The refusals have to stay above the two rules that accept.
void add_get_vp2_comma() {
    Rules<get_vp2_comma> rules;
    auto [Words, Rest] = rules.arguments();
    SenlistVar T;
    TextVar C;
    // conjunction_0 only looks ahead here: what it leaves is dropped, and C is kept just for the
    // letter test.
    rules.rule("a comma and a conjunction of letter a") = {
        Words == cons(single(","), T),
        conjunction_0(C, T, _),
        has_letter("conjunction", C, 'a'),
        refuse(),
    };
    // A verb straight after the comma leaves no room for a subject, so the words are not tried as
    // an object clause.
    rules.rule("a comma and a verb") = {Words == cons(single(","), T), verb_0(_, T, _), refuse()};
    // The same refusal when no comma stands before the conjunction.
    rules.rule("a conjunction of letter a") = {
        conjunction_0(C, Words, _), has_letter("conjunction", C, 'a'), refuse()};
    rules.rule("a comma") = {Words == cons(single(","), Rest)};
    // Nothing is tested here, so this rule would also accept the refused patterns if it came
    // before them.
    rules.rule("no comma") = {Rest == Words};
}

// Asked by the "a direct object" rule once the head noun H is known; a refusal ends that reading
// only, and the other rules of vp2_c can still match.
void add_direct_obj_cons() {
    Rules<direct_obj_cons> rules;
    auto [Verb, Head] = rules.arguments();
    rules.rule("給 a loss") = {Verb == "給", member_0(Head, {"經濟損失", "損失"}), refuse()};
    // The empty body holds for every pair that was not refused; without it the test could never
    // succeed.
    rules.rule("any other object") = {};
}

}  // namespace

void define_double_objects() {
    add_vp2_c();
    add_get_vp2_comma();
    add_direct_obj_cons();
}

}  // namespace talmo::parser::bCEP5
