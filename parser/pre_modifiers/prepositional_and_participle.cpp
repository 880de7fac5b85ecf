// Prepositional, participle and relative attributes: 與 環境 有關 的 問題, 三 年 前 的 今天 "today
// of three years ago", 他 對 音樂 的 愛好 "his love of music", 負責 的 人 "the person in charge".
#include "parser/pre_modifiers/modifier_groups.h"

namespace talmo::parser::bCEP1 {

// Adds readings to null_or_adj_0 in which a preposition, a verb or a time word forms the
// attribute. A typical rule cuts Words at a marker and has the piece before it read as a noun or
// verb phrase with nil as the remainder, so that no word there goes unread. It then takes further
// attributes from what follows through adjs_c_0 and puts the new phrase in front of them. A goal
// that fails drops the reading, and Rest holds the words still to be read.
void add_prepositional_and_participle(Rules<null_or_adj_0> rules) {
    auto [Attributes, Role, Words, Rest] = rules.arguments();
    TextVar W1, W2, W3, E1, Of, Ago, K, P, N1, H2, H1, N, Post, D;
    SyntVar NP, NP1, NP2, VP;
    SyntListVar Mods, Mods1, Items, NPs;
    SenlistVar After, Before, FromSecond, R1, R2, R3, C, Dw;

    // In 與 環境 有關 的 問題, W1 is 與, Before is 環境 and R1 is 的 問題. The search drops 有關 itself, so R1
    // must open with 的 or 之, and R2 behind it goes to adjs_c_0. W1 just opens the frame: the
    // attribute carries 有關 as its preposition, and 與 or 和 is not kept.
    rules.rule("與 or 和 ... 有關 的") = {
        Words == cons(single(W1), After),
        is_preposition("有關", _),
        member_0(W1, {"與", "和"}),
        searchkeystr1_0(After, "有關", Before, R1),
        nps_0(NP, _, "Preposition Object", Before, nil),
        R1 == cons(single(D), R2),
        in_list(D, {"的", "之"}),
        adjs_c_0(Mods, R2, Rest),
        Attributes == cons(adj_phrase(preposition("有關"), NP, preposition("")), Mods),
    };
    // 三 年 前 的 今天 "today of three years ago". A year is no span to count back from: 1990年 前
    // 出生 的 人 is born before 1990, never "of the birth of 1990 ago".
    rules.rule("a time ago 的") = {
        Words == cons(single(W1), cons(single("前"), cons(single(W3), cons(single("的"), After)))),
        is_noun(W1, E1),
        text_join(_, "年", W1),
        !text_int(E1, _),
        text_join("of ", E1, Of),
        text_join(Of, " ago", Ago),
        adjs_c_0(Mods, After, Rest),
        Attributes == cons(adj_phrase(preposition(""),
                                      preposition_objects({object_phrase({plain_adjective(Ago)}, W3)}),
                                      preposition("的")),
                           Mods),
    };
    // Only 用來 or 用以 is removed here; FromSecond, still starting at the verb W2, goes back to
    // null_or_adj_0 with the same Role for other rules to read. The once block is a look-ahead: an
    // object must fill the whole gap between the verb and 所需 or 需要, and 的 or 之 must follow. The
    // list is one word shorter on the way back in, so this recursion ends.
    rules.rule("用來 or 用以 before a verb phrase 所需 的") = {
        Words == cons(single(W1), FromSecond),
        FromSecond == cons(single(W2), After),
        once({
            member_0(W1, {"用來", "用以"}),
            vt(W2),
            member1_2(K, {"所需", "需要"}),
            is_verb(K, _),
            searchkeystr1_0(After, K, Before, R1),
            R1 == cons(single(D), _),
            in_list(D, {"的", "之"}),
            np_0(_, "object", _, Before, nil),
        }),
        null_or_adj_0(Attributes, Role, FromSecond, Rest),
    };
    // No search is made for 對於: np_0 reads the possessor from the front of Words, and the word
    // preposition_0 takes next must be 對於. In A 對於 B 的 C the object B becomes the first attribute
    // and the possessor A the second, so the source order is turned round.
    rules.rule("a possessor 對於 an object 的") = {
        Role == "object",
        is_preposition("對於", _),
        np_0(NP1, "Preposition Object", _, Words, R1),
        preposition_0(P, R1, R2),
        P == "對於",
        np_0(NP2, "Preposition Object", _, R2, R3),
        R3 == cons(single(D), Dw),
        in_list(D, {"的", "之"}),
        adjs_c_0(Mods, Dw, Rest),
        Attributes == cons(adj_phrase(preposition("對於"), preposition_object(NP2), preposition("")),
                           cons(adj_ph(preposition_object(NP1), preposition("的")), Mods)),
    };
    // 他 對 音樂 的 愛好 "his love of music".
    rules.rule("a possessor 對 an object 的") = {
        noun_or_adj_0(Words),
        once({
            member_0(Role, {"subject", "object", "pd_object"}),
            is_preposition("對", _),
            searchkeystr1_0(Words, "對", Before, After),
            Before == cons<Senlist>(_, _),
            prep_np(NP1, N1, Before, R1),
            !has_noun_letter(N1, 'k'),
            !member_0(N1, {"其", "我", "你", "他", "她", "它", "我們", "你們", "他們", "她們", "它們"}),
            R1 == nil,
            dui_np(N1, NP2, "Preposition Object", H2, After, R2),
            R2 == cons(single(D), Dw),
            in_list(D, {"的", "之"}),
        }),
        adjs_c_0(Mods, Dw, Rest),
        dui_prep_cons(N1, H2, Rest),
        Attributes == cons(adj_phrase(preposition("對"), preposition_object(NP2), preposition("")),
                           cons(adj_ph(preposition_object(NP1), preposition("的")), Mods)),
    };
    // The possessor comes first in the list here and the object second, unlike the two rules
    // above. Before is turned away if it is 公司 alone; a longer one ending in 公司 passes that test.
    // N is the word behind the attributes, and 安全 there gives the reading up although all before
    // it matched. Since the split sits in once, that failure does not go back for another split.
    rules.rule("a place possessor 對 an object 的") = {
        once({
            is_preposition("對", _),
            is_void("的", _),
            searchkeystr1_0(Words, "對", Before, After),
            !all({Before == cons<Senlist>(single("公司"), nil)}),
            searchkeystr1_0(After, "的", C, Dw),
            nps_0(NP1, H1, "Preposition Object", Before, nil),
            replaced_by_dic_0("noun", H1, 'm', {"經濟"}),
            nps_0(NP2, _, "Preposition Object", C, nil),
        }),
        adjs_c_0(Mods, Dw, Rest),
        noun_0(N, Rest, _),
        N != "安全",
        Attributes == cons(adj_ph(NP1, preposition("的")),
                           cons(adj_phrase(preposition("對"), NP2, preposition("")), Mods)),
    };
    // For 製造 A 製造 B the words between the two verbs must be one whole object. It goes into a verb
    // phrase wrapped by participle_np, so the first 製造 reads as a participle. The second 製造 is
    // used up by the search and leaves no trace in Attributes.
    rules.rule("製造 ... 製造 as a participle") = {
        Role == "cls_object",
        Words == cons(single("製造"), After),
        searchkeystr1_0(After, "製造", Before, R1),
        nps_0(NP, _, "object", Before, nil),
        adjs_c_0(Mods, R1, Rest),
        Attributes ==
            cons(adj_ph(preposition_objects({participle_np(
                            phrase(vp1(advs(nil), verbs({verb("製造")}, "製造"), NP, adverbial(nil)),
                                   function("predicator")),
                            function("Preposition Object"))}),
                        preposition("的")),
                 Mods),
    };
    // Everything between 包括 and 等 must be read by adv_VPS_0. The reading goes on only if VP has
    // the shape vp2s, whose Items are turned into noun phrases that can stand after a preposition.
    // Since once keeps the first parse, a VP of another shape ends the rule instead of prompting a
    // second parse.
    rules.rule("包括 verb phrases 等 as including") = {
        Role == "object",
        Words == cons(single("包括"), After),
        once({
            is_noun("等", _),
            searchkey1_0(After, "等", Before, R1),
            adv_VPS_0(VP, _, "", "predicator", Before, nil),
        }),
        VP == vp2s(Items, _),
        form_participle_nps_0(Items, NPs, "Preposition Object"),
        adjs_c_0(Mods, R1, Rest),
        Attributes ==
            cons(adj_phrase(preposition("including"), preposition_objects(NPs), preposition("的")), Mods),
    };
    // 援 非 物資 "supplies aiding Africa".
    rules.rule("援 and a place as a participle") = {
        Words == cons(single("援"), cons(single(W2), After)),
        has_noun_letter(W2, 'l'),
        has_noun_letter(W2, 'm'),
        adjs_c_0(Mods, After, Rest),
        Attributes ==
            cons(adj_phrase(preposition(""),
                            preposition_objects({participle_np(
                                phrase(vp1(advs(nil),
                                           verbs({verb("援")}, "援"),
                                           np2s({bare_noun_phrase(W2, "object")}, function("object")),
                                           adverbial(nil)),
                                       function("predicator")),
                                function("Preposition Object"))}),
                            preposition("的")),
                 Mods),
    };
    // The person N is not the noun being modified but its possessor: 負責 ... 的 N is packed into one
    // object phrase, tied to the later noun by Post. Mods1, read between 的 and N, stay inside that
    // phrase behind the who clause; Mods, read after N, belong to the outer noun. 負責 is put back
    // in front of Before for adv_VP_0 because the match on Words had taken it off.
    rules.rule("負責 ... 的 a person as a possessor") = {
        Role == "object",
        Words == cons(single(W1), After),
        member_0(W1, {"負責"}),
        searchkeystr1_0(After, "的", Before, R1),
        adjs_c_0(Mods1, R1, R2),
        noun_0(N, R2, R3),
        has_noun_letter(N, 'u'),
        take_prep1(N, "", Post, R3, Dw),
        adjs_c_0(Mods, Dw, Rest),
        adv_VP_0(VP, "", _, "predicator", cons(single("負責"), Before), nil),
        Attributes == cons(adj_ph(preposition_objects(
                                      {object_phrase(cons(adj_ph(sub_clause(conjunction("who"),
                                                                            modify(N),
                                                                            np2s(nil, function("subject")),
                                                                            VP,
                                                                            preposition("的")),
                                                                 modify(N)),
                                                          Mods1),
                                                     N)}),
                                  preposition(Post)),
                           Mods),
    };
    // The person is now the noun being modified, so N is only looked at: noun_0 reads it from Rest
    // and its remainder is ignored, which leaves N at the front of Rest for the caller. The clause
    // has an empty subject list, as who takes that place.
    rules.rule("負責 ... 的 before a person, as who") = {
        Words == cons(single(W1), After),
        member_0(W1, {"負責"}),
        searchkeystr1_0(After, "的", Before, R1),
        adv_VP_0(VP, "", _, "predicator", cons(single("負責"), Before), nil),
        adjs_c_0(Mods, R1, Rest),
        noun_0(N, Rest, _),
        has_noun_letter(N, 'u'),
        Attributes ==
            cons(
                adj_ph(
                    sub_clause(
                        conjunction("who"), modify(N), np2s(nil, function("subject")), VP, preposition("的")),
                    modify(N)),
                Mods),
    };
}

}  // namespace talmo::parser::bCEP1
