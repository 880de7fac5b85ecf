// Noun-phrase attributes in fixed constructions (中國 和 其他 國家 人民 "the people of China and
// other countries", 合作 協議, ... 聯合), the relative pronoun of a relative attribute, and the
// search for the 的 that ends a relative clause, with the vetoes on the clause.
#include "parser/phrase_noun_phrases/phrase_noun_phrases.h"
#include "parser/sentences/sentences.h"

namespace talmo::parser::bCEP0 {
namespace {

// Each rule builds an attribute that ends in 的, though the words it reads need not contain one, so
// that later steps see the usual shape. There is no commit, so the rules are alternatives for the
// caller. searchkeystr1_0 drops the key word it finds, while searchkeystr_0 leaves it at the head
// of Rest.
void add_node_adj_ph() {
    Rules<node_adj_ph> rules;
    auto [Item, Words, Rest] = rules.arguments();
    TextVar W1, W2, X, Y, N, P, Head;
    SenlistVar T2, Before, R, R1;
    SyntVar NP, NPs;
    SyntListVar Mods, Adjs;

    // In 中國 和 其他 國家 人民, W1 is 中國, W2 is 和, Before is 其他 and Rest starts at 人民. The search has
    // dropped 國家, so it is put back as the head of the second noun phrase. 其他 must be read in full
    // as modifiers, hence the nil.
    rules.rule("a country and other countries before 人民") = {
        Words == plain_words({W1, W2}, T2),
        once({
            has_noun_letter(W1, 'M'),
            is_conj(W2, _),
            is_noun("國家", _),
            is_noun("人民", _),
            searchkeystr1_0(T2, "國家", Before, Rest),
            begins(Rest, {"人民"}, _),
            ph_adjs_c_0(Mods, "Preposition Object", Before, nil),
        }),
        Item == adj_ph(np2s({bare_noun_phrase(W1, "Preposition Object"),
                             conjunction(W2),
                             modified_noun_phrase(Mods, "國家", "Preposition Object")},
                            function("Preposition Object")),
                       preposition("的")),
    };
    // In 經濟 合作 協議, Before is 經濟 合作 and Rest keeps 協議 for the caller. The head is compared after
    // the once, so just the first reading of Before counts. A further pair of words has to be
    // added to both word lists and to the table in member_2.
    rules.rule("合作 before 協議") = {
        once({
            member1_2(X, {"合作"}),
            member1_2(Y, {"協議"}),
            is_noun(X, _),
            is_noun(Y, _),
            member_2({X, Y}, {{"合作", "協議"}}),
            searchkeystr_0(Words, Y, Before, Rest),
        }),
        once({simple_np_0(NP, Head, "Preposition Object", Before, nil)}),
        Head == X,
        Item == adj_ph(preposition_object(NP), preposition("的")),
    };
    // 中 美 聯合 聲明 "the joint statement of China and the US": 聯合 stays for the modifiers that
    // follow, or its English would be lost.
    rules.rule("a list before 聯合") = {
        once({
            member1_2(X, {"聯合"}),
            is_adjective(X, _),
            searchkeystr_0(Words, X, Before, Rest),
            simple_nps_0(NPs, _, "Preposition Object", Before, nil),
        }),
        Item == adj_ph(NPs, preposition("的")),
    };
    // In 經濟 發達 的, N is 經濟 and P is 發達. Rest starts at P, so the adjective and its 的 are left for
    // the modifiers that follow. node_cons stands outside the once: when it refuses, no other
    // reading of the noun is tried.
    rules.rule("a noun before an adjective with 的") = {
        once({
            one_adjs_0(Adjs, Words, R1),
            noun_0(N, R1, Rest),
            !is_adjective(N, _),
            Rest == plain_words({P, "的"}, _),
            !member_0(P, personal_pronouns()),
            is_adjective(P, _),
            !change_adj(N, P),
        }),
        node_cons(N, P),
        Item == adj_ph(preposition_object(modified_noun_phrase(Adjs, N, "Preposition Object")),
                       preposition("的")),
    };
    // Rest keeps the adverb; R looks one word past it, because an adverb with a verb behind it
    // belongs to that verb. Both adverbs are tried inside the once, so a failure with 最 still
    // leads on to 非常.
    rules.rule("a noun phrase before 最 or 非常") = {
        once({
            member1_2(X, {"最", "非常"}),
            is_adverb(X, _),
            searchkeystr_0(Words, X, Before, Rest),
            Rest == cons(single(X), R),
            !verb_0(_, R, _),
            simple_np_0(NP, Head, "Preposition Object", Before, nil),
        }),
        has_noun_letter(Head, 'l'),
        Item == adj_ph(preposition_object(NP), preposition("的")),
    };
}

void add_small_tests() {
    {
        Rules<node_cons> rules;
        auto [Noun, Next] = rules.arguments();
        rules.rule("a verb-noun before a time adverb") = {
            is_verb(Noun, _),
            has_letter("adverb", Next, 'a'),
            !has_letter("verb", Noun, 'p'),
            refuse(),
        };
        // A noun that fits as the subject of the transitive verb after it reads as a clause with
        // that verb, so it must not become an attribute of its own.
        rules.rule("the subject of a transitive verb") = {
            vt(Next), subject_constraint_0(Noun, Next), refuse()};
        rules.rule("any other") = {};
    }
    {
        // The commit matters: without it a retry would also offer "that" for a person.
        Rules<who_or_that> rules;
        auto [Pronoun, Head] = rules.arguments();
        rules.rule("a person") = {has_noun_letter(Head, 'u'), commit, Pronoun == "who"};
        rules.rule("a thing") = {Pronoun == "that"};
    }
}

void add_de_searches() {
    {
        // Splits the words at the 的 that ends a relative clause: Before gets the words in front of
        // it, After those behind it, and this 的 goes into neither. A 的 inside the clause is passed
        // over and stays in Before. In 美麗 的 城市 的 人 the first answer, if no rule objects, is 美麗 的
        // 城市 and 人.
        Rules<search_cls_de> rules;
        // The native routine fails a call before the rules are asked when it meets no plain 的 up
        // to the stopping comma, and no 甚至, second comma or word with 的 right after that comma. A
        // rule that could succeed on other words needs a matching change in search_cls_de_quick.
        rules.stand_in(StandIn::answers_first, "parser/phrase_noun_phrases/attribute_nodes.native.cpp");
        auto [Words, Before, After] = rules.arguments();
        TextVar W1, W2, V, K, P;
        SenlistVar T, T1, T2, T4, B, B2;
        SenVar X;
        // 美麗 的 ...: the particle of an adjective is passed over while another follows.
        rules.rule("an adjective and its 的") = {
            Words == plain_words({W1, "的"}, T2),
            once({
                is_adjective(W1, _),
                !change_adj(W1, _),
            }),
            searchkeystr_0(T2, "的", _, _),
            search_cls_de(T2, B, After),
            Before == plain_words({W1, "的"}, B),
        };
        // K is a verb and 的 written as one word. V is still open at is_verb, which therefore goes
        // through the verbs of the dictionary; the cheaper tests stand above it so that this
        // search is not started for nothing. The words between the two particles must be one whole
        // object noun phrase.
        rules.rule("a noun's 的 before a later verb 的") = {
            Words == plain_words({W1, "的"}, T2),
            once({
                is_noun(W1, _),
                is_void("的", _),
                noun_or_adj_0(T2),
                is_verb(V, _),
                text_join(V, "的", K),
                searchkeystr1_0(T2, K, B2, _),
                simple_np_0(_, _, "object", B2, nil),
            }),
            search_cls_de(T2, B, After),
            commit,
            Before == plain_words({W1, "的"}, B),
        };
        // When second_de_cons refuses, the commit is not reached, and the last rule passes over
        // this 的 like an ordinary word and looks for a later one.
        rules.rule("a 的 that ends the clause") = {
            begins(Words, {"的"}, T1),
            second_de_cons(T1),
            commit,
            Before == nil,
            After == T1,
        };
        // Lets a clause run on past a comma, so it has to stand above the rule that stops there.
        // What rid_shi removes does not come back in Before, which gets the comma, 甚至 and the
        // words after them.
        rules.rule("comma and 甚至") = {
            Words == plain_words({",", W2}, T2),
            W2 == "甚至",
            bCEP0::rid_shi(T2, T),
            noun_or_adj_0(T),
            commit,
            search_cls_de(T, B, After),
            Before == plain_words({",", W2}, B),
        };
        // The comma is left out of Before, so the clause reader sees the preposition and the verb
        // side by side. The rule has to act while the preposition is still the first word: one
        // step later the comma would stop the walk.
        rules.rule("a closing preposition, comma, verb and 的") = {
            Words == plain_words({P, ",", V, "的"}, T4),
            is_verb(V, _),
            has_letter("preposition", P, 'd'),
            Before == plain_words({P, V}, nil),
            After == T4,
        };
        // refuse() is needed because the last rule would otherwise pass the comma over as a word.
        rules.rule("a comma stops") = {begins(Words, {","}, _), refuse()};
        rules.rule("any other word") = {
            Words == cons(X, T1),
            search_cls_de(T1, B, After),
            Before == cons(X, B),
        };
    }
    {
        // Judges by the words after a 的 whether the clause may end there. A refusal sends
        // search_cls_de on to a later 的.
        Rules<second_de_cons> rules;
        auto [After] = rules.arguments();
        TextVar N;
        SenlistVar B, A, R1, R2, R3;
        // The stretch up to the second 的 has to be modifiers, a noun with the letter l and a verb
        // group, with nothing left over (R3 is nil). Such a stretch is a clause of its own, so the
        // first 的 lies inside a longer attribute.
        rules.rule("a vehicle and a verb group before a second 的") = {
            once({
                searchkeystr1_0(After, "的", B, A),
                noun_or_adj_0(A),
                one_adjs_0(_, B, R1),
                noun_0(N, R1, R2),
                has_noun_letter(N, 'l'),
            }),
            get_verbs0_0(_, _, R2, R3),
            R3 == nil,
            refuse(),
        };
        rules.rule("之間 的 further on") = {
            searchkeystr1_0(After, "之間的", B, A),
            noun_or_adj_0(A),
            one_adjs_0(_, B, R1),
            noun_0(_, R1, _),
            refuse(),
        };
        rules.rule("any other") = {};
    }
    {
        // A stricter search than search_cls_de: 的 counts only when the noun phrase after it
        // reaches the end of the phrase, and a comma does not stop the walk. In 我 買 的 書 the words
        // 我 and 買 are passed, Before is 我 買 and After is 書. A 的 that fails the test is passed over
        // too.
        Rules<search_bacls_de> rules;
        auto [Words, Before, After] = rules.arguments();
        SenlistVar T1, R1, R2, B;
        SenVar X;
        rules.rule("no words") = {Words == nil, refuse()};
        rules.rule("a 的 before a noun at the end") = {
            begins(Words, {"的"}, T1),
            one_adjs_0(_, T1, R1),
            noun_0(_, R1, R2),
            phrase_end0_0(R2),
            commit,
            Before == nil,
            After == T1,
        };
        rules.rule("any other word") = {
            Words == cons(X, T1),
            search_bacls_de(T1, B, After),
            Before == cons(X, B),
        };
    }
}

void add_clause_vetoes() {
    {
        // Vetoes on joining a finished clause to its head noun: a refusal rejects the pair, and
        // whatever no rule refuses is accepted.
        Rules<ph_adjcls_cons> rules;
        auto [Clause, Role, Head, After] = rules.arguments();
        TextVar W, V;
        SenlistVar T;
        SyntVar Verbs;
        // The clause has no subject and an intransitive verb, and a transitive verb with more
        // words follows the head. The head would then be the subject of that verb; if
        // subject_constraint_0 does not allow this, the clause is refused.
        rules.rule("an intransitive clause before a transitive verb") = {
            Role == "subject",
            After == cons(single(W), T),
            vt(W),
            !phrase_end_0(T),
            Clause == sub_clause(conjunction(_), _, np2s(nil, _), phrase(vp0(_, Verbs, _), _), _),
            get_verb_0(Verbs, V),
            !vt(V),
            !subject_constraint_0(Head, W),
            refuse(),
        };
        rules.rule("條件 after 利用") = {
            Head == "條件",
            Clause == sub_clause(conjunction(_), _, _, phrase(vp1(_, verbs(_, V), _, _), _), _),
            member_0(V, {"利用", "用", "憑借"}),
            refuse(),
        };
        rules.rule("any other") = {};
    }
    {
        // Further vetoes, on pairs of clause verb and head noun. The first looks inside the verb
        // phrase as well: 回顧 with 表現 is refused just when the head of the object has the letter a.
        Rules<ph_adjcls_cons0> rules;
        auto [VP, SubjectHead, Verb, Head] = rules.arguments();
        SyntVar Object;
        TextVar O;
        rules.rule("回顧 表現 with a time object") = {
            Verb == "回顧",
            Head == "表現",
            VP == phrase(vp1(_, _, Object, _), _),
            get_subject(Object, O),
            has_noun_letter(O, 'a'),
            refuse(),
        };
        rules.rule("支持 做法") = {
            Verb == "支持", Head == "做法", VP == phrase(vp1(_, _, _, _), _), refuse()};
        // A plain failure here would let the last rule accept the pair after all.
        rules.rule("後撤 機會") = {Verb == "後撤", Head == "機會", refuse()};
        rules.rule("any other") = {};
    }
    {
        // Unlike the vetoes around it, this test has no rule that accepts the rest, so words that
        // begin in neither of the two ways fail.
        Rules<subject_adjcls_cond> rules;
        auto [Words] = rules.arguments();
        TextVar A, V;
        rules.rule("an auxiliary or a verb") = {aux_or_verb_0(Words), commit};
        rules.rule("an adverb and a verb") = {
            Words == plain_words({A, V}, _),
            is_adverb(A, _),
            is_verb(V, _),
            commit,
        };
    }
    {
        Rules<cls_verbs_cons1> rules;
        auto [Verbs, Role] = rules.arguments();
        TextVar A;
        // The pattern looks at the first item of the verb group alone; 可以 further back in the list
        // does not count.
        rules.rule("可以 in a subject") = {
            Role == "subject",
            Verbs == verbs(cons(auxiliary(A), _), _),
            member_0(A, {"可以及時", "可以"}),
            refuse(),
        };
        rules.rule("any other") = {};
    }
    {
        // A single verb phrase comes back as it is, without a list around it. With words left,
        // ph_vp_list_0 has to read more verb phrases, or the whole call fails.
        Rules<cls_vps> rules;
        auto [VPs, VP, Verb, Subject, Words, Rest] = rules.arguments();
        SyntListVar More;
        rules.rule("no more words") = {Words == nil, commit, VPs == VP, Rest == nil};
        rules.rule("further verb phrases") = {
            ph_vp_list_0(More, Verb, Subject, "cls_predicator", Words, Rest),
            commit,
            VPs == vp2s(cons(VP, More), "cls_predicator"),
        };
    }
    {
        Rules<adj_cls_c0> rules;
        auto [Mods, Role, Words, Rest] = rules.arguments();
        TextVar C, H, V;
        SenlistVar T1, R, R2;
        SyntVar NP;
        SyntListVar More;
        // In 和 他 買 的, C is 和, the noun phrase is 他 and V is 買. The verb must stand directly before
        // 的, so the clause is built without an object. The commit waits for subject_constraint_0:
        // a subject that does not fit the verb leaves the words to the plain modifiers below.
        rules.rule("a conjunction and a second relative attribute") = {
            Words == cons(single(C), T1),
            is_conj(C, _),
            once({
                phrase_np_0(NP, H, "cls_subject", T1, R),
                R == cons(single(V), cons(single("的"), R2)),
                is_verb(V, _),
            }),
            subject_constraint_0(H, V),
            commit,
            ph_adjs_c_0(More, Role, R2, Rest),
            Mods == list({conjunction(C),
                          adj_ph(sub_clause(conjunction(""),
                                            modify("Noun"),
                                            np2s({NP}, function("cls_subject")),
                                            phrase(vp0(advs(nil), plain_verb_group(V), adverbial(nil)),
                                                   function("cls_predicator")),
                                            preposition("的")),
                                 modify("Noun"))},
                         More),
        };
        rules.rule("the modifiers") = {ph_adjs_c_0(Mods, Role, Words, Rest)};
    }
}

}  // namespace

void define_attribute_nodes() {
    add_node_adj_ph();
    add_small_tests();
    add_de_searches();
    add_clause_vetoes();
}

}  // namespace talmo::parser::bCEP0
