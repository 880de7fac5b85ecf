// Verb phrases joined by commas and conjunctions.
#include "generation/noun_phrases/noun_phrase_groups.h"

namespace talmo::generation::bCET0 {
namespace {

// Prefix gathers the English so far and grows from call to call. The patterns for two phrases
// stand before the item rule, which would otherwise take X alone. They match the whole remaining
// list, so in A , X , Y they get their chance at X , Y once A and its comma are done. They commit
// at their end or not at all, so a failure inside them still leads on to the item rule.
void add_verb_list_rules(Rules<tran_vps> rules) {
    auto [Items, Subject, Verb, Form, Prefix, English] = rules.arguments();
    SyntVar X, Y, N, Object, Modify, NounRole, GroupRole;
    // In the "there is no" rule, Attributes and More pass unchanged from the object of 沒有 into the
    // new sentence; only the adjective "no" is put in front of Attributes.
    SyntListVar L, T, Attributes, More;
    // E1 is the English of X, and P2 is E1 with the linking words, the prefix for what follows:
    // "provide evidence" becomes "provide evidence to", and the comma between the phrases is
    // dropped.
    TextVar C, E, P1, E1, P2, W, CE, V;

    // The commit comes before the translation, so a phrase list that fails here fails the relation
    // and is not tried as an item.
    rules.rule("a phrase list alone") = {
        Items == items({phrase_list(L)}),
        commit,
        text_join(Prefix, " ", P1),
        tran_phrase_list_0(L, P1, English),
    };
    // The English is joined without a blank, unlike the word from is_conj further down, which is
    // set after one.
    rules.rule("conjunction") = {
        Items == cons(conjunction(C), T),
        commit,
        get_eng_meaning_0(conjunction(C), "", "", "", E),
        text_join(Prefix, E, P1),
        tran_vps(T, Subject, Verb, Form, P1, English),
    };
    rules.rule("comma") = {
        Items == cons(comma(","), T),
        commit,
        text_join(Prefix, " ,", P1),
        tran_vps(T, Subject, Verb, Form, P1, English),
    };
    // ..., 都 是 學生: "..., are all students", whatever the subject.
    rules.rule("are all") = {
        Items == items({X, comma(","), Y}),
        X == phrase(vp_pd(_, _, _, _), _),
        Y == phrase(vp_pd(advs(items({adverb("都")})),
                          verbs(items({verb("是"), adverb("")}), "是"),
                          items({predicative(np2s(items({N}), _))}),
                          adverbial(nil)),
                    _),
        tran_phrase_0(X, Subject, Verb, Form, Prefix, E1),
        text_join(E1, " , are all", P2),
        tran_phrase_0(N, " and other", Verb, Form, P2, English),
        commit,
    };
    // 很多 城市 ... 而 沒有 水: "... and there is no water".
    rules.rule("and there is no") = {
        Items == items({X, conjunction(C), Y}),
        replaced_by_dic_0("noun", Subject, 'm', nil),
        Y == phrase(vp1(advs(nil),
                        verbs(items({verb("沒有"), adverb("")}), _),
                        np2s(cons(phrase(noun_phrase(adjs(Attributes, Modify), noun(W)), NounRole), More),
                             GroupRole),
                        adverbial(nil)),
                    _),
        is_conj(C, CE),
        tran_phrase_0(X, Subject, Verb, Form, Prefix, E1),
        format_text(P2, "%s %s", {E1, CE}),
        tran_sentence_0(
            1,
            sentence(adverbial(nil),
                     np2s(items({phrase(noun_phrase(adjs(nil, modify("Noun")), noun("there ")),
                                        function("subject"))}),
                          function("subject")),
                     vp2s(items({phrase(
                              vp1(advs(nil),
                                  verbs(items({auxiliary(""), advs(nil), verb("是"), adverb("")}), "是"),
                                  np2s(cons(phrase(noun_phrase(adjs(cons(adj_ph(advs1(nil), adjective("no")),
                                                                         Attributes),
                                                                    Modify),
                                                               noun(W)),
                                                   NounRole),
                                            More),
                                       GroupRole),
                                  adverbial(nil)),
                              function("predicator"))}),
                          "predicator")),
            P2,
            English),
    };
    // 提供 證據, 證明 ...: "provide evidence to prove ...".
    rules.rule("evidence to prove") = {
        Items == items({X, comma(","), Y}),
        X == phrase(vp1(_, _, Object, _), _),
        get_noun_0("object", Object, "證據"),
        get_verb_0(Y, V),
        member(V, {"證明", "證實"}),
        tran_phrase_0(X, Subject, Verb, Form, Prefix, E1),
        text_join(E1, " to", P2),
        tran_phrases_0(vp2s(items({Y}), "inf_predicator"), "", "", "root", P2, English),
        commit,
    };
    // Each phrase gets the same Subject, Verb and Form, so all verbs of the list agree with one
    // subject. The commit follows the translation of X: once X has its English, a failure in the
    // rest does not ask for another.
    rules.rule("item") = {
        Items == cons(X, T),
        tran_phrase_0(X, Subject, Verb, Form, Prefix, E1),
        commit,
        tran_vps(T, Subject, Verb, Form, E1, English),
    };
    // An empty list gives back Prefix unchanged.
    rules.rule("end") = {
        Items == nil,
        English == Prefix,
    };
}

}  // namespace

void define_verb_lists() { add_verb_list_rules(Rules<tran_vps>()); }

}  // namespace talmo::generation::bCET0
