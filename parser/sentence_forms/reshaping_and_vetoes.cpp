// Finished phrases put into the shape a sentence reading needs (the question or statement form,
// the head adverbial joined on, an empty or an "it" object, "let's" in a request), and the small
// tests that refuse a split or a reading.
#include "parser/sentence_forms/sentence_forms.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP0 {
namespace {

void add_sentence_forms() {
    {
        // The mark of the whole input picks the form. The commit stops a question from coming back
        // a second time as a statement tree when the caller retries.
        Rules<get_sentence> rules;
        auto [Tree, Subject, Predicator] = rules.arguments();

        rules.rule("question") = {
            withmark("?"),
            commit,
            Tree == sentence4(conjunction(""), adverbial(nil), Subject, Predicator),
        };
        rules.rule("statement") = {Tree == sentence(adverbial(nil), Subject, Predicator)};
    }
    {
        Rules<get_quesition_subject> rules;
        auto [Subject, Words, Rest] = rules.arguments();

        // 有 什麼 需要 幫忙 嗎 has no subject: "can I do anything for you".
        rules.rule("subject noun phrases") = {nps_0(Subject, _, "subject", Words, Rest), commit};
        // Takes no words: Rest is all of Words, so the verb phrase is still to be read from the
        // first word. The commit above keeps this subject for words where nps_0 finds none.
        rules.rule("I") = {Subject == eng("I"), Rest == Words};
    }
    {
        Rules<advh_comma> rules;
        auto [Adverbial, Joiner] = rules.arguments();

        // The joiner here is an empty English piece, not nil, so with or without an adverbial the
        // result is a term that can stand in a phrase list.
        rules.rule("no adverbial") = {Adverbial == adverbial(nil), commit, Joiner == eng("")};
        rules.rule("an adverbial") = {Joiner == comma(",")};
    }
    {
        Rules<handle_adverbialh> rules;
        auto [Adverbial, Sentence, Out] = rules.arguments();
        TextVar C;
        SyntVar X, Y;

        // The adverbial goes into the empty slot, while the conjunction, subject and predicator
        // stay as they were. A sentence4 whose slot is already filled does not match and falls to
        // the next rule, which sets the new adverbial in front with a comma, so neither adverbial
        // is lost.
        rules.rule("question without an adverbial of its own") = {
            Sentence == sentence4(conjunction(C), adverbial(nil), X, Y),
            commit,
            Out == sentence4(conjunction(C), Adverbial, X, Y),
        };
        rules.rule("adverbial, comma and sentence") = {Out == phrase_list({Adverbial, comma(","), Sentence})};
    }
}

void add_object_reshaping() {
    {
        // Gives an objectless verb phrase (vp0) the shape of one with an object (vp1), the object
        // being a noun phrase whose noun is the empty word. Adverbs, verbs, closing adverbial and
        // function are carried over.
        Rules<change_vp0> rules;
        auto [In, Out] = rules.arguments();
        SyntVar A, V, D, F;
        TextVar R;
        const Term<Synt> empty_object =
            np2s({phrase(noun_phrase(adjs(nil, modify("noun")), noun("")), function("object"))},
                 function("object"));

        // The pattern holds a list of exactly one phrase. A series such as phrase, comma, phrase
        // does not match here and comes out unchanged.
        rules.rule("one plain verb phrase") = {
            In == vp2s({phrase(vp0(A, V, D), F)}, R),
            commit,
            Out == vp2s({phrase(vp1(A, V, empty_object, D), F)}, R),
        };
        rules.rule("plain verb phrase") = {
            In == phrase(vp0(A, V, D), F),
            commit,
            Out == phrase(vp1(A, V, empty_object, D), F),
        };
        // Anything already holding an object ends here. Without the commits above, a reshaped
        // phrase would also be offered in its old shape.
        rules.rule("unchanged") = {Out == In};
    }
    {
        Rules<change_vps> rules;
        auto [In, Out] = rules.arguments();
        SyntVar A, Verbs, D;
        // R stands twice in the 喜歡 pattern, so the function of the phrase must equal the role of
        // the series; if they differ, the series is left alone.
        TextVar R;

        // 我 喜歡: "I like it".
        rules.rule("bare 喜歡") = {
            In == vp2s({phrase(vp0(A, Verbs, D), function(R))}, R),
            get_verb_0(Verbs, "喜歡"),
            commit,
            Out == vp2s({phrase(vp1(A, Verbs, word_np("it", "object"), D), function(R))}, R),
        };
        rules.rule("unchanged") = {Out == In};
    }
    {
        Rules<change_conj> rules;
        auto [Group, Out] = rules.arguments();
        SyntVar P1, P2;
        TextVar Role;

        // Matches three items exactly: P1 , P2 becomes P1 and P2. A longer series, P1 , P2 , P3,
        // has five items and keeps its commas.
        rules.rule("two phrases parted by a comma") = {
            Group == vp2s({P1, comma(","), P2}, Role),
            commit,
            Out == vp2s({P1, conjunction("and"), P2}, Role),
        };
        rules.rule("unchanged") = {Out == Group};
    }
}

void add_whether_add_let() {
    // The rules run from special to general, and an empty Let means that nothing is added. Since
    // each earlier rule commits, "let's" is reached when none of them matched.
    Rules<whether_add_let> rules;
    auto [Predicator, Let] = rules.arguments();
    TextVar W;
    SyntListVar Mods;

    // 請 讓 我 去: the object already names who is to act, so no "let's".
    rules.rule("object complement") = {Predicator == phrase(vp_oc(_, _, _, _), _), commit, Let == ""};
    // In vp2 the first object is a bare noun phrase, whereas vp1 wraps its object in np2s; that is
    // why the same test on 我 and 我們 is written twice.
    rules.rule("me or us as first object") = {
        Predicator == phrase(vp2(_, _, phrase(noun_phrase(_, noun(W)), _), _, _), _),
        member_0(W, {"我", "我們"}),
        commit,
        Let == "",
    };
    // The np2s list must hold one phrase, so an object made of several joined noun phrases is not
    // caught here.
    rules.rule("me or us as object") = {
        Predicator == phrase(vp1(_, _, np2s({phrase(noun_phrase(_, noun(W)), _)}, _), _), _),
        member_0(W, {"我", "我們"}),
        commit,
        Let == "",
    };
    rules.rule("my as attribute of the object") = {
        Predicator == phrase(vp1(_, _, np2s({phrase(noun_phrase(adjs(Mods, _), _), _)}, _), _), _),
        member1_1(adj_ph(_, adjective("我")), Mods),
        commit,
        Let == "",
    };
    // This rule and the next ask the vocabulary alone and do not look at Predicator, so their
    // answer is the same for any predicate that gets this far.
    rules.rule("把 as a noun") = {is_noun("把", _), commit, Let == ""};
    rules.rule("將 as a noun") = {is_noun("將", _), commit, Let == ""};
    rules.rule("let's") = {Let == "let's"};
}

void add_word_tests() {
    {
        // Walks the words from left to right. With a verb of letter j in third place, two steps
        // forward are made and the third call succeeds; its commit stops the search at the first
        // find.
        Rules<search_j_verb> rules;
        auto [Words] = rules.arguments();
        TextVar V;
        SenlistVar After;

        // Ends the recursion: when the words run out with no such verb, the search as a whole
        // fails.
        rules.rule("no words") = {Words == nil, refuse()};
        rules.rule("verb of letter j here") = {
            verb_0(V, Words, _),
            has_letter("verb", V, 'j'),
            commit,
        };
        // Each position is stepped over by its first segmentation only.
        rules.rule("further on") = {
            once({handle_word_0(_, Words, After)}),
            search_j_verb(After),
        };
    }
    {
        Rules<want_cons> rules;
        auto [Verb, Predicator] = rules.arguments();

        // 願意 with a vp1, a verb phrase with an object, is refused; 願意 with a vp0 passes, as does
        // any other verb. The negated match binds nothing in Predicator.
        rules.rule("願意 before anything but a plain verb phrase") = {
            Verb == "願意",
            !(Predicator == phrase(vp0(_, _, _), _)),
            refuse(),
        };
        rules.rule("otherwise") = {};
    }
    {
        Rules<conj_or_prep> rules;
        auto [Word] = rules.arguments();

        // The commit gives one answer for a word listed both as conjunction and as preposition.
        rules.rule("conjunction") = {is_conj(Word, _), commit};
        rules.rule("preposition") = {is_preposition(Word, _)};
    }
    {
        // Unlike the veto tests, this relation has no accepting last rule, so a verb group that
        // fits neither case fails.
        Rules<decomma_cond> rules;
        auto [Verbs] = rules.arguments();
        TextVar A, V;

        // Looks at the first item of the group, which must be an auxiliary; the next rule looks at
        // the head verb instead and ignores the items.
        rules.rule("auxiliary of duty") = {
            Verbs == verbs(cons(auxiliary(A), _), _),
            member_0(A, {"應當", "應", "必須", "不得"}),
            commit,
        };
        rules.rule("verb of compliance") = {
            Verbs == verbs(_, V),
            member_0(V, {"從其", "遵循", "遵守", "執行", "實施"}),
            commit,
        };
    }
}

// These tests depend on rule order. A matching rule ends in refuse(), which fails the relation
// without trying the rules below it, and the empty last rule accepts what is left. A new veto must
// therefore stand above that last rule.
void add_vetoes() {
    {
        Rules<de_subject_cons> rules;
        auto [Words] = rules.arguments();
        TextVar A, V;
        SenlistVar After;

        // 需要 and 需 are let past here but not yet accepted: the next rule can still refuse them if
        // verb_0 reads them as a verb.
        rules.rule("的 , and an auxiliary") = {
            Words == cons(single("的"), cons(single(","), cons(single(A), _))),
            is_auxiliary(A, _),
            !member_0(A, {"需要", "需"}),
            refuse(),
        };
        rules.rule("的 , and a verb") = {
            Words == plain_words({"的", ","}, After),
            verb_0(V, After, _),
            V != "參照",
            refuse(),
        };
        rules.rule("otherwise") = {};
    }
    {
        // Each veto needs a plain single word. An item of another kind matches none of them and is
        // accepted.
        Rules<this_split_cons> rules;
        auto [Item] = rules.arguments();
        TextVar W;

        rules.rule("transitive verb") = {Item == single(W), vt(W), refuse()};
        rules.rule("adverb of letter b") = {Item == single(W), has_letter("adverb", W, 'b'), refuse()};
        rules.rule("preposition of letter d") = {
            Item == single(W), has_letter("preposition", W, 'd'), refuse()};
        rules.rule("otherwise") = {};
    }
    {
        // The once block settles on the first reading in which the place is followed by a verb
        // that uses up the words. The tests after it judge that reading alone, so if they fail no
        // other split is tried and the words are accepted.
        Rules<shi_passive_cons> rules;
        auto [Words] = rules.arguments();
        SenlistVar After, R;
        TextVar Head, V;

        // 是 學校 出版 的: the place is who did it, not a passive.
        rules.rule("是, a place and a verb it does") = {
            once({
                is_verb("是", _),
                searchkey1_0(Words, "是", _, After),
                nps_0(_, Head, "subject", After, R),
                has_noun_letter(Head, 'l'),
                verb_0(V, R, nil),
            }),
            vt(V),
            subject_constraint_0(Head, V),
            refuse(),
        };
        rules.rule("otherwise") = {};
    }
    {
        Rules<participle_np_constraint> rules;
        auto [Words] = rules.arguments();
        TextVar V;
        SenlistVar R;

        rules.rule("為導") = {begins(Words, {"為導"}, _), refuse()};
        // The verb must be followed by a phrase end, so a verb with its object after it is not
        // refused by this rule.
        rules.rule("a lone verb of letter G") = {
            verb_0(V, Words, R),
            phrase_end_0(R),
            replaced_by_dic_0("verb", V, 'G', {"關係"}),
            refuse(),
        };
        rules.rule("otherwise") = {};
    }
}

void add_clause_links() {
    {
        Rules<form_time_conj> rules;
        auto [Conj, Word, Adverb] = rules.arguments();

        // 還 有 三 天: "three days to that"; 距離 … 已 三 天: "from that".
        rules.rule("still to go") = {member_0(Adverb, {"還", "尚"}), commit, Conj == "to that"};
        // The adverb is tested before the word, so 到 together with 還 gives "to that" once, through
        // the rule above.
        rules.rule("up to") = {Word == "到", commit, Conj == "to that"};
        rules.rule("since") = {Conj == "from that"};
    }
    {
        Rules<whether_aux> rules;
        auto [Aux, Words, Rest] = rules.arguments();

        // 他 能否 來: without an auxiliary of its own the verb phrase is read with "can".
        rules.rule("auxiliary at the head") = {auxiliary_0(Aux, Words, Rest), commit};
        // The fact is added once only: added again on every return, it would feed the readings of
        // 能 that are still open and the sentence would never be done.
        rules.rule("能 understood, already known") = {
            Rest == Words,
            is_auxiliary("能", "can"),
            commit,
            Aux == "能",
        };
        // Reached when the vocabulary does not yet hold 能 as "can". Later calls find the added
        // fact and stop at the rule above. In both, Rest equals Words because 能 is supplied and
        // not read.
        rules.rule("能 understood") = {
            Rest == Words,
            add_last_new(is_auxiliary("能", "can")),
            Aux == "能",
        };
    }
    {
        Rules<get_sprite_vp> rules;
        auto [VP, ClauseSubject, ClausePredicator, Words, Rest] = rules.arguments();
        TextVar A, Head;
        SenlistVar R1, R2;
        SyntListVar Mods;
        SyntVar Verbs;
        // Built once for both rules from the caller's clause subject and predicator, and hung on
        // the predicative phrase as its closing adverbial.
        const Term<Synt> that_clause = adverbial({adv(
            adv_clause(conjunction("that"), adverbial(nil), ClauseSubject, ClausePredicator, preposition("")),
            modify("Verb"))});

        // 他 高興 我 來了 → "he is glad that I came": the degree adverb is left to the adjectives.
        rules.rule("copula and adjectives") = {
            get_adverb_0(A, Words, R1),
            !member_0(A, {"非常", "很", "十分"}),
            get_pre_adj_0(Mods, _, R1, Rest),
            VP == phrase(vp_pd(advs({adverb(A)}),
                               verbs({verb("是")}, "是"),
                               {predicative(adjs(Mods, function("predicative")))},
                               that_clause),
                         function("predicator")),
        };
        // Keeps the verb that was read in place of the supplied 是, and sets no limit on the
        // adverb. Neither rule commits, so the same words can yield both readings. Rest is not
        // tested for a phrase end here.
        rules.rule("verb of letter d and adjectives") = {
            get_adverb_0(A, Words, R1),
            get_verbs0_0(Verbs, Head, R1, R2),
            has_letter("verb", Head, 'd'),
            get_pre_adj_0(Mods, _, R2, Rest),
            VP == phrase(vp_pd(advs({adverb(A)}),
                               Verbs,
                               {predicative(adjs(Mods, function("predicative")))},
                               that_clause),
                         function("predicator")),
        };
    }
}

}  // namespace

// Each relation in this group gets its rules from a single block, so the order of these calls does
// not affect which rule is tried first; the order inside a block does.
void define_reshaping_and_vetoes() {
    add_sentence_forms();
    add_object_reshaping();
    add_whether_add_let();
    add_word_tests();
    add_vetoes();
    add_clause_links();
}

}  // namespace talmo::parser::bCEP0
