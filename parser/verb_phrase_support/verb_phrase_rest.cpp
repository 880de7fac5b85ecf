// The rules that finish a verb phrase once its verb and object are read: a complex object (選 他
// 當 主席 "elect him chairman"), a predicative, the adverbials after a plain object, and the
// pieces of a disposal phrase (把 書 放 好; 把 他 作為 朋友 看待; 增加 一倍).
#include "parser/phrase_noun_phrases/phrase_noun_phrases.h"
#include "parser/verb_phrase_support/verb_phrase_support.h"

namespace talmo::parser::bCEP0 {
namespace {

// A verb group that tells of something done: the aspect particle 了 or 過 after the verb, or
// 沒 or 沒有 before it (他 叫 了 我們, 他 叫 過 我們, 他 沒 叫 我們).
Step tells_of_a_deed(const Term<Synt>& verb_group) {
    SyntListVar Items;
    SyntVar Item;
    TextVar Word;
    return all({
        verb_group == verbs(Items, _),
        once({
            member1_1(Item, Items),
            either(all({Item == adverb(Word), in_list(Word, {"了", "過"})}),
                   all({Item == auxiliary(Word), in_list(Word, {"沒", "沒有"})})),
        }),
    });
}

// The object is no name that 叫 could give its subject: a person that is no name (醫生 "doctor",
// 媽媽 "mother"), or no name at all where the subject is a person (他 叫 計程車 "he calls taxi").
// 王明 "Wang Ming" names him, and 玫瑰 "rose" names a flower.
Step names_no_one(const Term<Text>& object_head, const Term<Text>& subject) {
    return all({
        !has_noun_letter(object_head, 'n'),
        either(has_noun_letter(object_head, 'u'), has_noun_letter(subject, 'u')),
    });
}

// The verb has a transitive meaning that links no predicative to its subject: 叫 "call" beside
// its 叫 "be called".
Step acts_on_its_object(const Term<Text>& verb) {
    TextVar Letters;
    return once({
        vt_property(verb, _, Letters, _, _, _, _),
        !find_byte(Letters, 'd', _),
    });
}

void add_vp_rest1_c() {
    Rules<vp_rest1_c> rules;
    auto [VP, Advs, Verbs, Verb, Object, ObjectHead, Subject, Role, Words, Rest] = rules.arguments();
    SyntVar C, A;

    rules.rule("a complex object") = {
        member_0(Role, {"predicator", "cls_predicator"}),
        subject_constraint_0(Subject, Verb),
        replaced_by_dic_0("verb", Verb, 'c', nil),
        verb_object_constraint_0(Verb, ObjectHead),
        ph_complex_object(C, ObjectHead, Verb, Words, Rest),
        commit,
        VP == phrase(vp_oc(Advs, Verbs, Object, C), function("predicator")),
    };
    // 他 叫 王明: the object names the subject, "he is called Wang Ming". Naming is no deed, a
    // personal pronoun is no name, and a person is named by a name alone: a verb that also acts on
    // its object (叫 "call") acts on it in a group that tells of a deed, on a pronoun, on a person
    // that is no name and on whatever is no name of a person, 他 叫 了 我們 "he has called us", 他
    // 叫 我們 "he calls us", 他 叫 醫生 "he calls doctor", 他 叫 計程車 "he calls taxi", not "he
    // has been called us", "he is called us", "he is called doctor". A thing is named still: 這
    // 種 花 叫 玫瑰 "this kind of flower is called rose".
    rules.rule("the object as a predicative") = {
        Rest == Words,
        phrase_end_0(Words),
        replaced_by_dic_0("verb", Verb, 'd', nil),
        !all({
            either(tells_of_a_deed(Verbs),
                   either(in_list(ObjectHead, personal_pronouns()), names_no_one(ObjectHead, Subject))),
            acts_on_its_object(Verb),
        }),
        commit,
        VP == phrase(vp_pd(Advs, Verbs, {predicative(Object)}, adverbial(nil)), function(Role)),
    };
    rules.rule("an object and adverbials") = {
        subject_constraint_0(Subject, Verb),
        !replaced_by_dic_0("verb", Verb, 'a', nil),
        verb_object_constraint_0(Verb, ObjectHead),
        ph_verb_obj_cons(Verb, ObjectHead),
        one_advz(A, Verb, "predicator", Words, Rest),
        commit,
        VP == phrase(vp1(Advs, Verbs, Object, A), function(Role)),
    };
}

void add_complements_and_predicatives() {
    {
        Rules<ph_complex_object> rules;
        auto [Complement, ObjectHead, Verb, Words, Rest] = rules.arguments();
        TextVar V2, J;
        SyntVar P;
        SyntListVar Mods;
        rules.rule("a verb phrase") = {
            replaced_by_dic_0("verb", Verb, 'c', nil),
            vp_begin(Words),
            ph_vp_0(P, V2, "", "predicator", Words, Rest),
            V2 != "是",
            Complement == complex_object(P),
        };
        rules.rule("adjectives") = {
            replaced_by_dic_0("verb", Verb, 'g', nil),
            get_pre_adj_0(Mods, J, Words, Rest),
            !replaced_by_dic_0("adjective", J, 'b', {"深", "過多", "對", "滿意"}),
            Complement == complex_object(adjs(Mods, modify("complex object"))),
        };
    }
    {
        Rules<ph_predicative> rules;
        auto [Predicative, Words, Rest] = rules.arguments();
        TextVar Post, Pr, N;
        SenlistVar T, R1, R2, R3;
        SyntVar NP;
        SyntListVar Mods;
        rules.rule("adjectives") = {
            get_pre_adj_0(Mods, _, Words, Rest),
            commit,
            Predicative == predicative(adjs(Mods, function("predicative"))),
        };
        rules.rule("關於 ...") = {
            begins(Words, {"關於"}, T),
            once({
                phrase_nps_0(NP, _, "object", T, R1),
                handle_prep_0("adj", "關於", Post, R1, Rest),
            }),
            phrase_end_0(Rest),
            commit,
            Predicative == predicative(adjs({adj_phrase(preposition("關於"), NP, preposition(Post))},
                                            modify("subject"))),
        };
        rules.rule("a prepositional phrase") = {
            preposition_0(Pr, Words, R1),
            Pr != "與",
            adjs_c_0(Mods, R1, R2),
            noun_0(N, R2, R3),
            handle_prep_0("adj", Pr, Post, R3, Rest),
            !member_0(Post, {"的", "之"}),
            commit,
            Predicative ==
                predicative(adjs({adj_phrase(preposition(Pr),
                                             np2s({phrase(noun_phrase(adjs(Mods, modify(N)), noun(N)),
                                                          function("Preposition Object"))},
                                                  function("Preposition Object")),
                                             preposition(Post))},
                                 modify("subject"))),
        };
    }
    {
        Rules<pd_advz> rules;
        auto [Adverbial, Words, Rest] = rules.arguments();
        TextVar D;
        rules.rule("a time adverb") = {
            adverb_0(D, Words, Rest),
            has_letter("adverb", D, 'a'),
            commit,
            Adverbial == adverbial({adv(adverb(D), modify("Verb"))}),
        };
        rules.rule("nothing") = {Adverbial == adverbial(nil), Rest == Words};
    }
}

void add_disposal_pieces() {
    {
        Rules<vp2_or_vp1> rules;
        auto [VP, Advs, Verbs, Verb, Object, Role, Words, Rest] = rules.arguments();
        TextVar M;
        SenlistVar T, R1;
        SyntVar IO, A, C, F;
        SyntListVar Items, Items2;

        // 把 書 送 他: the disposal object is the direct one.
        rules.rule("a double object") = {
            once({
                replaced_by_dic_0("verb", Verb, 'b', nil),
                simple_nps_0(IO, _, "indirect object", Words, R1),
            }),
            ba_advz_0(A, Verb, Role, R1, Rest),
            VP == phrase(vp2(Advs, Verbs, IO, Object, A), function("predicator")),
        };
        // 把 房間 打掃 得 很 乾淨: "clean the room, making it very clean".
        rules.rule("a resultative complement") = {
            Role == "predicator",
            Words == cons(single(M), T),
            member_0(M, {"得", "的", "地"}),
            once({
                !member_0(Verb, {"舉辦", "辦", "認識", "理解"}),
                simple_vp_0(C, _, "", "predicator", T, Rest),
                phrase_end_0(Rest),
            }),
            Object == np2s(Items, F),
            simplfied_nps(Items, Items2),
            add_last_new(is_verb("使", "make")),
            VP == phrase(vp1(Advs,
                             Verbs,
                             Object,
                             adverbial({comma(","),
                                        adv(adv_clause(present_participle("使"),
                                                       adverbial(nil),
                                                       no_subject(),
                                                       phrase(vp_oc(advs(nil),
                                                                    verbs({verb("使")}, "使"),
                                                                    np2s(Items2, F),
                                                                    complex_object(C)),
                                                              function("cls_predicator")),
                                                       preposition("")),
                                            modify(Verb))})),
                         function("predicator")),
        };
        rules.rule("a complement") = {
            ba_advz_0(A, Verb, Role, Words, R1),
            rid_of_liao_0(R1, Rest),
            commit,
            VP == phrase(vp1(Advs, Verbs, Object, A), function(Role)),
        };
    }
    {
        Rules<ph_ba_nps> rules;
        auto [Object, Words, Rest] = rules.arguments();
        SyntVar P;
        rules.rule("a verb phrase") = {
            ph_vp_0(P, _, "", "predicator", Words, Rest),
            Object == np2s({participle_np(P, function("object"))}, function("object")),
        };
        rules.rule("noun phrases") = {phrase_nps_0(Object, _, "object", Words, Rest)};
    }
    {
        Rules<ba_advs> rules;
        auto [Items, Words, Rest] = rules.arguments();
        TextVar P, D;
        SenlistVar T, R1;
        SyntVar NP;
        // 把 他 作為 朋友 看待: the verb after the phrase stays for the caller.
        rules.rule("作為 a noun phrase before a verb") = {
            Words == cons(single(P), T),
            member_0(P, {"作為", "視為", "當作", "當作是"}),
            once({
                phrase_nps_0(NP, _, "object", T, R1),
                get_adverb_0(D, R1, Rest),
                verb_0(_, Rest, _),
            }),
            Items == Term<SyntList>({adverb(D), adv_p(preposition(P), NP, preposition(""))}),
        };
        rules.rule("adverbs") = {get_adverbs0_0(Items, Words, Rest)};
    }
    {
        Rules<increase_decrease_cond> rules;
        auto [Noun] = rules.arguments();
        rules.rule("一半") = {Noun == "一半", commit};
        rules.rule("a multiple") = {text_join(_, "倍", Noun)};
        rules.rule("a noun with the letter b") = {has_noun_letter(Noun, 'b')};
        rules.rule("a noun with the letter q") = {has_noun_letter(Noun, 'q')};
    }
}

}  // namespace

void define_verb_phrase_rest() {
    add_vp_rest1_c();
    add_complements_and_predicatives();
    add_disposal_pieces();
}

}  // namespace talmo::parser::bCEP0
