// The frame that the adverbial rules run in here: small forms of the recognisers, noun and verb
// phrases and optional words that they call, over the dictionary facts that each test sets up,
// and `answers`, which gathers every answer of one relation in the order found.
//
// A noun phrase is one noun; a verb phrase is a verb group (a verb, then 了 or 過 as an adverb
// item) with a noun object or none, or 被 and a verb group; a prepositional adverbial is a
// preposition, a noun and maybe a closing preposition (one of the letter d).
#include "parser/adverbials/adverbials.h"
#include "parser/adverbials/phrase_patterns.h"
#include "parser/recognisers/recognisers.h"
#include "parser/verb_phrases/simple_verb_phrases.h"
#include "parser/vocabulary.h"
#include "tests/support/parser_frame.h"

namespace talmo::parser::bCEP6 {
namespace {

using namespace stand_in;

/// (Words, Items): test items written "adverb:A", "verb:V" or "noun:N".
inline constexpr Relation<In<Strlist>, Out<SyntList>> items_of{"items_of"};
/// (Relation, Arg1, Arg2, Words, Answers): every answer of the relation, each as
/// sentence1(Result, phrase_list(Rest)).
inline constexpr Relation<In<Text>, In<Text>, In<Text>, In<Strlist>, Out<SyntList>> answers{"answers"};

// `answers` works as a table keyed by its first argument: the body of a rule goes on past Name ==
// ... only for its own name. A relation can be queried only if a rule here carries its name, and
// that text must be the one the test cases pass.
void define_test_relations() {
    define_plain_and_shown(true);
    {
        Rules<items_of> rules;
        auto [Words, Items] = rules.arguments();
        TextVar W, X;
        StrlistVar More;
        SyntListVar Rest;
        rules.rule("none") = {Words == nil, Items == nil};
        // W is known and X is open, so text_join cuts the prefix off: "adverb:很" gives X = 很 and
        // the item adverb(很). A word with none of the three prefixes fits no rule, and then
        // items_of fails for the whole list.
        rules.rule("adverb") = {Words == cons(W, More),
                                text_join("adverb:", X, W),
                                items_of(More, Rest),
                                Items == cons(adverb(X), Rest)};
        rules.rule("verb") = {Words == cons(W, More),
                              text_join("verb:", X, W),
                              items_of(More, Rest),
                              Items == cons(verb(X), Rest)};
        rules.rule("noun") = {Words == cons(W, More),
                              text_join("noun:", X, W),
                              items_of(More, Rest),
                              Items == cons(noun(X), Rest)};
    }
    {
        Rules<answers> rules;
        auto [Name, Arg1, Arg2, Words, Answers] = rules.arguments();
        SenlistVar S, R, Back;
        SyntVar X, Answer;
        SyntListVar L, I, Items;
        TextVar T, A, C;

        // One relation of the shape (Out, Words, Rest), its result shown as Result.
        auto synt_answers = [&](const char* name, const auto& relation) {
            // plain stands before collect because the relation reads S. Inside collect, X and R
            // are open, so each way the relation succeeds adds one answer, and shown turns the
            // leftover R into the items that phrase_list holds.
            rules.rule(name) = {
                Name == name,
                plain(Words, S),
                collect(Answer,
                        {relation(X, S, R), shown(R, I), Answer == sentence1(X, phrase_list(I))},
                        Answers),
            };
        };
        // For relations whose result is a list. sentence1 takes a single term first, so L is
        // wrapped in phrase_list, which the fixture's head takes off again to print the bare list.
        auto list_answers = [&](const char* name, const auto& relation) {
            rules.rule(name) = {
                Name == name,
                plain(Words, S),
                collect(Answer,
                        {relation(L, S, R), shown(R, I), Answer == sentence1(phrase_list(L), phrase_list(I))},
                        Answers),
            };
        };
        // For relations that give no result. Each success adds one "yes", so a test that can
        // succeed in two ways prints "yes" twice, and a case can tell the two apart.
        auto test_answers = [&](const char* name, const auto& relation) {
            rules.rule(name) = {
                Name == name,
                plain(Words, S),
                collect(Answer, {relation(S), Answer == eng("yes")}, Answers),
            };
        };
        // For relations whose one result is the words left. The answer is a bare phrase_list, so
        // it prints as those words with no " | ".
        auto drop_answers = [&](const char* name, const auto& relation) {
            rules.rule(name) = {
                Name == name,
                plain(Words, S),
                collect(Answer, {relation(S, R), shown(R, I), Answer == phrase_list(I)}, Answers),
            };
        };
        synt_answers("null_or_advs_0", null_or_advs_0);
        synt_answers("get_adv_phs0_0", get_adv_phs0_0);
        synt_answers("get_adv_phs_0", get_adv_phs_0);
        synt_answers("null_or_adv2_0", null_or_adv2_0);
        list_answers("get_adv_phs02", get_adv_phs02);
        list_answers("handle_adverbs_0", handle_adverbs_0);
        list_answers("phrase_advs0", phrase_advs0);
        list_answers("yi_advs_c", yi_advs_c);
        list_answers("get_adj_phrases", get_adj_phrases);
        test_answers("with_adv_cond_0", with_adv_cond_0);
        test_answers("wei_phrase_end_cons", wei_phrase_end_cons);
        test_answers("for_cls_cond", for_cls_cond);
        drop_answers("rid_of_er", rid_of_er);
        drop_answers("rid_zai_prep", rid_zai_prep);
        drop_answers("rid_of_prep0", rid_of_prep0);
        // Arg1 is a test item such as "adverb:很", which items_of turns into the one-item list that
        // stands before the words. A text without a known prefix makes items_of fail inside
        // collect, so it adds no answer.
        rules.rule("get_adv_phs01 after Arg1") = {
            Name == "get_adv_phs01",
            plain(Words, S),
            collect(Answer,
                    {items_of(Term<Strlist>({Arg1}), L),
                     get_adv_phs01(X, advs(L), S, R),
                     shown(R, I),
                     Answer == sentence1(X, phrase_list(I))},
                    Answers),
        };
        // The rule above builds a list of one item from Arg1, so the case of an empty advs needs a
        // name of its own.
        rules.rule("get_adv_phs01 with nothing before") = {
            Name == "get_adv_phs01 first",
            plain(Words, S),
            collect(Answer,
                    {get_adv_phs01(X, advs(nil), S, R), shown(R, I), Answer == sentence1(X, phrase_list(I))},
                    Answers),
        };
        // The result is a text and not a term, so eng wraps it to fit sentence1; head prints it as
        // the plain word.
        rules.rule("handle_suf_prep") = {
            Name == "handle_suf_prep",
            plain(Words, S),
            collect(Answer,
                    {handle_suf_prep(T, S, R), shown(R, I), Answer == sentence1(eng(T), phrase_list(I))},
                    Answers),
        };
        // Words holds prefixed test items here and not a sentence, so it goes through items_of
        // instead of plain, and there are no leftover words to show.
        rules.rule("last_adverb") = {
            Name == "last_adverb",
            items_of(Words, Items),
            collect(Answer, {last_adverb(Items, T), Answer == eng(T)}, Answers),
        };
        // append_front runs with its last two arguments bound and R open, so R is what gets
        // gathered. Back is a one-word list made from Arg1.
        rules.rule("append front") = {
            Name == "append front",
            plain(Words, S),
            plain(Term<Strlist>({Arg1}), Back),
            collect(Answer, {append_front(R, Back, S), shown(R, I), Answer == phrase_list(I)}, Answers),
        };
        // Back above holds one word, so a nil back is asked for under a separate name.
        rules.rule("append front, empty back") = {
            Name == "append front, empty back",
            plain(Words, S),
            collect(Answer, {append_front(R, nil, S), shown(R, I), Answer == phrase_list(I)}, Answers),
        };
        // R, A and C are all open, and the nested sentence1 carries the three out. They print as
        // A, then C, then the words of R, though R is the first argument of append_pattern.
        rules.rule("append pattern") = {
            Name == "append pattern",
            plain(Words, S),
            collect(Answer,
                    {append_pattern(R, A, single("的"), C, nil, S),
                     shown(R, I),
                     Answer == sentence1(eng(A), sentence1(eng(C), phrase_list(I)))},
                    Answers),
        };
        // The verb group is built here from Arg1, as a single verb that is also the head. Words
        // therefore starts after the verb; a case that repeats the verb in Words would have it
        // read as part of what follows.
        rules.rule("vp_rest") = {
            Name == "vp_rest",
            plain(Words, S),
            collect(Answer,
                    {vp_rest(verbs({verb(Arg1)}, Arg1), X, S, R),
                     shown(R, I),
                     Answer == sentence1(X, phrase_list(I))},
                    Answers),
        };
        rules.rule("participle_or_np") = {
            Name == "participle_or_np",
            plain(Words, S),
            collect(Answer,
                    {participle_or_np(X, Arg1, S, R), shown(R, I), Answer == sentence1(X, phrase_list(I))},
                    Answers),
        };
        // Two results come back, the term X and the text T, so an answer prints in three parts: X,
        // T and the words left.
        rules.rule("simple_vps_0") = {
            Name == "simple_vps_0",
            plain(Words, S),
            collect(Answer,
                    {simple_vps_0(X, T, Arg1, "predicator", S, R),
                     shown(R, I),
                     Answer == sentence1(X, sentence1(eng(T), phrase_list(I)))},
                    Answers),
        };
        rules.rule("participle_nps_0") = {
            Name == "participle_nps_0",
            plain(Words, S),
            collect(Answer,
                    {participle_nps_0(X, Arg1, S, R), shown(R, I), Answer == sentence1(X, phrase_list(I))},
                    Answers),
        };
        // Here the words come first and the results L and R last, with Arg1 between them, so the
        // call does not fit list_answers although the answer has the same shape.
        rules.rule("match_phrase_0") = {
            Name == "match_phrase_0",
            plain(Words, S),
            collect(Answer,
                    {match_phrase_0(S, Arg1, L, R),
                     shown(R, I),
                     Answer == sentence1(phrase_list(L), phrase_list(I))},
                    Answers),
        };
        rules.rule("prep_comma_constraint_0") = {
            Name == "prep_comma_constraint_0",
            plain(Words, S),
            collect(Answer, {prep_comma_constraint_0(Arg1, S), Answer == eng("yes")}, Answers),
        };
        // Prints like drop_answers, but the relation also needs Arg1, which that helper does not
        // pass.
        rules.rule("rid_of_verb_tail_0") = {
            Name == "rid_of_verb_tail_0",
            plain(Words, S),
            collect(Answer, {rid_of_verb_tail_0(Arg1, S, R), shown(R, I), Answer == phrase_list(I)}, Answers),
        };
        // The role is fixed as "predicator" and the two extra texts go in on either side of it;
        // complex_object_0 below does the same with "object".
        rules.rule("vp_pd_adverbial_0") = {
            Name == "vp_pd_adverbial_0",
            plain(Words, S),
            collect(Answer,
                    {vp_pd_adverbial_0(X, Arg1, "predicator", Arg2, S, R),
                     shown(R, I),
                     Answer == sentence1(X, phrase_list(I))},
                    Answers),
        };
        rules.rule("complex_object_0") = {
            Name == "complex_object_0",
            plain(Words, S),
            collect(Answer,
                    {complex_object_0(X, Arg1, "object", Arg2, S, R),
                     shown(R, I),
                     Answer == sentence1(X, phrase_list(I))},
                    Answers),
        };
        // From here on the rules read the extra texts and leave Words alone, so what a case puts
        // in Words has no effect on its answers.
        rules.rule("indirect_constraint_0") = {
            Name == "indirect_constraint_0",
            collect(Answer, {indirect_constraint_0(Arg1, Arg2), Answer == eng("yes")}, Answers),
        };
        rules.rule("regulation_cons") = {
            Name == "regulation_cons",
            collect(Answer, {regulation_cons(Arg1, Arg2), Answer == eng("yes")}, Answers),
        };
        rules.rule("with_adv_cons") = {
            Name == "with_adv_cons",
            collect(Answer, {with_adv_cons(Arg1, Arg2), Answer == eng("yes")}, Answers),
        };
        rules.rule("get_pre_prep") = {
            Name == "get_pre_prep",
            collect(Answer, {get_pre_prep(Arg1, T), Answer == eng(T)}, Answers),
        };
    }
}

// Supplies the relations that look at single words and their dictionary letters; the recognisers
// and phrases further down build on such readers.
void define_word_readers() {
    define_plain_handle_word();
    drops<get_comma_0>(",");
    define_members();
    {
        // Holds if the word is listed in Exceptions or if its dictionary entry for Class has the
        // letter. The exceptions are tried first, so a listed word passes whatever its class and
        // letters are. A Class named by none of these rules can pass only through that list.
        Rules<replaced_by_dic_0> rules;
        auto [Class, Word, Letter, Exceptions] = rules.arguments();
        TextVar Letters;
        rules.rule("an exception") = {in_list(Word, Exceptions), commit};
        rules.rule("noun") = {Class == "noun", letter_of(noun_property0, Word, Letter), commit};
        rules.rule("adjective") = {Class == "adjective", letter_of(adj_property0, Word, Letter), commit};
        rules.rule("adverb") = {Class == "adverb", letter_of(adv_property0, Word, Letter), commit};
        rules.rule("preposition") = {Class == "preposition", letter_of(prep_property0, Word, Letter), commit};
        rules.rule("conjunction") = {Class == "conjunction", letter_of(conj_property0, Word, Letter), commit};
        // "verbvt" looks at the transitive entries alone, while "verb" goes on to the intransitive
        // ones if the letter is not found there. The commit keeps a verb that has the letter in
        // both from passing twice.
        rules.rule("verbvt") = {Class == "verbvt", letter_of(vt_property0, Word, Letter), commit};
        rules.rule("verb, transitive") = {Class == "verb", letter_of(vt_property0, Word, Letter), commit};
        rules.rule("verb, intransitive") = {Class == "verb", letter_of(vi_property0, Word, Letter), commit};
    }
}

// A plain leading word dropped, or the words unchanged.
template <auto& Dropper>
void dropper(std::initializer_list<Term<Text>> words) {
    Rules<Dropper> rules;
    auto [Words, Rest] = rules.arguments();
    TextVar W;
    // The commit makes dropping compulsory: with 在 in the list, 在 家 gives 家 and no second answer
    // that keeps 在. One word at most is taken, so 了 了 leaves one 了. An empty sentence does not
    // match cons and goes to the rule below.
    rules.rule("dropped") = {Words == cons(single(W), Rest), in_list(W, Term<Strlist>(words)), commit};
    rules.rule("unchanged") = {Rest == Words};
}

// Rule order matters throughout, as the tests compare answers in the order found. A rule that ends
// in commit shuts out those after it; without commit, the later rules add further answers for the
// same words.
void define_recognisers() {
    define_word_classes();
    dropper<rid_of_shi_0>({"是"});
    // A list entry is compared with a whole word, so 能夠 and 能 do not get in each other's way and
    // their order is free.
    dropper<rid_of_aux_0>({"能夠", "能", "得以"});
    dropper<rid_of_again_0>({"再"});
    dropper<rid_of_zai_0>({"當", "在"});
    dropper<rid_of_liao_0>({"了"});
    dropper<rid_of_guo_0>({"過"});
    dropper<get_de1_0>({"地"});
    dropper<null_or_prep>({"時"});
    dropper<rid_of_qu>({"去", "來"});
    {
        Rules<get_de_0> rules;
        auto [Words, Rest] = rules.arguments();
        TextVar W;
        // Unlike the droppers above, this has no commit, so both readings are answers: 的 人 gives
        // first 人 and then 的 人.
        rules.rule("dropped") = {Words == cons(single(W), Rest), in_list(W, {"的", "之"})};
        rules.rule("kept") = {Rest == Words};
    }
    {
        // There is no "unchanged" rule, so this fails unless the words open with one of the two
        // phrases. 大家 都 來 leaves 來.
        Rules<get_all> rules;
        auto [Words, Rest] = rules.arguments();
        rules.rule("所有 人 都") = {begins(Words, {"所有", "人", "都"}, Rest), commit};
        rules.rule("大家 都") = {begins(Words, {"大家", "都"}, Rest), commit};
    }
    {
        Rules<get_adv_de_0> rules;
        auto [Adverb, Words, Rest] = rules.arguments();
        rules.rule("地") = {begins(Words, {"地"}, Rest), commit};
        // Matches when the next word is the adverb itself: with Adverb = 慢, the words 慢 走 leave 走.
        // Adverb has to be bound by then, since an open one would match whatever single word comes
        // next.
        rules.rule("the adverb again") = {Words == cons(single(Adverb), Rest), commit};
        rules.rule("unchanged") = {Rest == Words};
    }
    {
        // Reading an adverb does not rule out "none", so a sentence that opens with an adverb
        // gives two answers: the adverb taken, then all the words kept. get_auxiliary_0 and
        // null_or_adverb_0 work the same way.
        Rules<get_adverb_0> rules;
        auto [Adverb, Words, Rest] = rules.arguments();
        rules.rule("an adverb") = {adverb_0(Adverb, Words, Rest)};
        rules.rule("none") = {Adverb == "", Rest == Words};
    }
    {
        Rules<get_auxiliary_0> rules;
        auto [Aux, Words, Rest] = rules.arguments();
        rules.rule("an auxiliary") = {auxiliary_0(Aux, Words, Rest)};
        rules.rule("none") = {Aux == "", Rest == Words};
    }
    {
        Rules<get_adverbs0_0> rules;
        auto [Advs, Words, Rest] = rules.arguments();
        TextVar A;
        SenlistVar R1;
        SyntListVar More;
        // Takes as many adverbs as it can before it gives shorter answers. For two adverbs in a
        // row the lists are both, then the first alone, then nil. The recursion runs on R1, which
        // is what adverb_0 leaves, and stops where no adverb can be read.
        rules.rule("an adverb and more") = {
            adverb_0(A, Words, R1), get_adverbs0_0(More, R1, Rest), Advs == cons(adverb(A), More)};
        rules.rule("none") = {Advs == nil, Rest == Words};
    }
    {
        Rules<null_or_adverb_0> rules;
        auto [Adverb, Words, Rest] = rules.arguments();
        TextVar A;
        rules.rule("an adverb") = {adverb_0(A, Words, Rest), Adverb == adverb(A)};
        rules.rule("none") = {Adverb == adverb(""), Rest == Words};
    }
    {
        // Looks at the start of the words and gives back no rest. Neither rule commits, so a word
        // that is both a verb and an adverb succeeds twice, and a caller that gathers answers
        // would see both.
        Rules<verb_or_adv_0> rules;
        auto [Words] = rules.arguments();
        rules.rule("verb") = {verb_0(_, Words, _)};
        rules.rule("adverb") = {adverb_0(_, Words, _)};
    }
    {
        Rules<verb_or_ba_0> rules;
        auto [Words] = rules.arguments();
        TextVar W;
        rules.rule("把 or 將") = {Words == cons(single(W), _), in_list(W, {"把", "將"}), commit};
        rules.rule("verb") = {verb_0(_, Words, _)};
    }
    {
        // Both rules commit, so a word that is an auxiliary and also a verb counts once.
        Rules<aux_or_verb_0> rules;
        auto [Words] = rules.arguments();
        rules.rule("auxiliary") = {auxiliary_0(_, Words, _), commit};
        rules.rule("verb") = {verb_0(_, Words, _), commit};
    }
    {
        // Asks for a verb at the front. vp_0 also accepts a phrase opened by 被, but here 被 passes
        // only if verb_0 reads it as a verb.
        Rules<vp_begin> rules;
        auto [Words] = rules.arguments();
        rules.rule("verb") = {verb_0(_, Words, _), commit};
    }
    {
        Rules<noun_or_adj_0> rules;
        auto [Words] = rules.arguments();
        rules.rule("noun") = {noun_0(_, Words, _), commit};
        rules.rule("adjective") = {adjective_0(_, Words, _), commit};
    }
    {
        Rules<bu_cond_0> rules;
        auto [Words] = rules.arguments();
        TextVar W;
        rules.rule("negation") = {Words == cons(single(W), _), in_list(W, {"不", "沒", "沒有"})};
    }
    {
        // True at the end of the words or in front of one of the listed marks. The mark is looked
        // at and not taken, so the caller still finds it in its words.
        Rules<phrase_end_0> rules;
        auto [Words] = rules.arguments();
        TextVar W;
        rules.rule("no words") = {Words == nil, commit};
        rules.rule("a mark or a coordinating word") = {
            Words == cons(single(W), _), in_list(W, {",", "^", ".", "和"}), commit};
    }
    {
        Rules<is_date_noun_0> rules;
        auto [Word] = rules.arguments();
        rules.rule("time letter") = {has_noun_letter(Word, 'a'), commit};
    }
}

void define_phrases() {
    TextVar P, K, W, A;
    SenlistVar R1, R2;
    SyntVar NP, Verbs, NPS;
    SyntListVar More;
    {
        // The noun phrases below all rest on this one rule. It fails if the words do not open with
        // a noun; adjectives are not skipped, so a case with an adjective before the noun gets no
        // noun phrase from it.
        Rules<np_0> rules;
        auto [Phrase, Role, Head, Words, Rest] = rules.arguments();
        rules.rule("a noun") = {noun_0(Head, Words, Rest), Phrase == bare_noun_phrase(Head, Role)};
    }
    {
        Rules<np0_0> rules;
        auto [Phrase, Role, Head, Words, Rest] = rules.arguments();
        rules.rule("a noun") = {np_0(Phrase, Role, Head, Words, Rest)};
    }
    {
        // Argument order differs between these relations: Head comes before Role here and in the
        // sequences below, but after Role in np_0 and np0_0. Check it whenever a call is copied
        // from one to another.
        Rules<phrase_np_0> rules;
        auto [Phrase, Head, Role, Words, Rest] = rules.arguments();
        rules.rule("a noun") = {np_0(Phrase, Role, Head, Words, Rest)};
    }
    // The noun-phrase sequences: one noun phrase in a list.
    {
        // The role is set twice, once inside the noun phrase by np_0 and once on the np2s around
        // it, so both places show up in an expected term.
        Rules<nps_0> rules;
        auto [NPs, Head, Role, Words, Rest] = rules.arguments();
        rules.rule("one noun phrase") = {np_0(NP, Role, Head, Words, Rest),
                                         NPs == np2s({NP}, function(Role))};
    }
    {
        Rules<nps0_0> rules;
        auto [NPs, Head, Role, Words, Rest] = rules.arguments();
        rules.rule("one noun phrase") = {np_0(NP, Role, Head, Words, Rest),
                                         NPs == np2s({NP}, function(Role))};
    }
    {
        Rules<simple_nps_0> rules;
        auto [NPs, Head, Role, Words, Rest] = rules.arguments();
        rules.rule("one noun phrase") = {np_0(NP, Role, Head, Words, Rest),
                                         NPs == np2s({NP}, function(Role))};
    }
    {
        Rules<null_or_NPS_0> rules;
        auto [NPs, Head, Role, Words, Rest] = rules.arguments();
        rules.rule("one noun phrase") = {nps_0(NPs, Head, Role, Words, Rest)};
        // Also reached when a noun was read, as the rule above does not commit. The second answer
        // has an np2s with an empty list and leaves the words untouched.
        rules.rule("none") = {NPs == np2s(nil, function("")), Head == "", Rest == Words};
    }
    {
        Rules<adjs_c_0> rules;
        auto [Mods, Words, Rest] = rules.arguments();
        // Longest answer first, as in get_adverbs0_0: two adjectives in a row give both, then the
        // first alone, then nil. Each is wrapped in an adj_ph of its own with no adverbs.
        rules.rule("an adjective") = {adjective_0(A, Words, R1),
                                      adjs_c_0(More, R1, Rest),
                                      Mods == cons(adj_ph(advs1(nil), adjective(A)), More)};
        rules.rule("none") = {Mods == nil, Rest == Words};
    }
    {
        Rules<get_pre_adj_0> rules;
        auto [Adjs, Head, Words, Rest] = rules.arguments();
        // Exactly one adjective is taken, and it serves as both the list's single item and Head.
        // With no adjective in front the relation fails, where adjs_c_0 would give nil.
        rules.rule("an adjective") = {adjective_0(Head, Words, Rest),
                                      Adjs == Term<SyntList>({adj_ph(advs1(nil), adjective(Head))})};
    }
    {
        Rules<get_verbs0_0> rules;
        auto [Group, Head, Words, Rest] = rules.arguments();
        // The commit comes after the particle test, so a verb with no particle still reaches the
        // rule below. Once 了 or 過 is found, no answer leaves it behind: if 吃 is a verb, 吃 了 飯
        // gives the group of 吃 and 了 with head 吃, and 飯 is left.
        rules.rule("verb and particle") = {
            verb_0(Head, Words, R1),
            R1 == cons(single(W), Rest),
            in_list(W, {"了", "過"}),
            commit,
            Group == verbs({verb(Head), adverb(W)}, Head),
        };
        rules.rule("verb") = {verb_0(Head, Words, Rest), Group == verbs({verb(Head)}, Head)};
    }
    // What follows the verb group: a noun object, or nothing.
    auto rest_rules = [&](auto rules) {
        auto [VP, Advs, Group, Verb, Subject, Role, Words, Rest] = rules.arguments();
        // No commit here, so a noun after the verb group gives two answers: first a vp1 with the
        // noun as object, then a vp0 that leaves the noun in Rest.
        rules.rule("object") = {
            np_0(NP, "object", _, Words, Rest),
            VP == phrase(vp1(Advs, Group, np2s({NP}, function("object")), adverbial(nil)), function(Role)),
        };
        rules.rule("no object") = {VP == phrase(vp0(Advs, Group, adverbial(nil)), function(Role)),
                                   Rest == Words};
        // Both relations have these two arguments but the small rules do not read them; the casts
        // keep the compiler from warning about unused names.
        static_cast<void>(Verb);
        static_cast<void>(Subject);
    };
    // The lambda is generic, so one body serves both relations. That works because their arguments
    // stand in the same order.
    rest_rules(Rules<get_VP_rest_0>{});
    rest_rules(Rules<get_VP_rest2_0>{});
    {
        Rules<vp_0> rules;
        auto [VP, Subject, Verb, Role, Words, Rest] = rules.arguments();
        SenlistVar T;
        // The commit follows straight after 被, so if no verb group comes next the whole phrase
        // fails and 被 is not tried as an ordinary verb. No object is read in this form: a noun
        // after the verb stays in Rest.
        rules.rule("passive") = {
            begins(Words, {"被"}, T),
            commit,
            get_verbs0_0(Verbs, Verb, T, Rest),
            VP == phrase(passive_voice(auxiliary("被"), advs(nil), Verbs, adverbial(nil)), function(Role)),
        };
        // Takes no adverbs itself and passes an empty advs on. With 看 a verb and 書 a noun, 看 了 書
        // leaves R1 = 書 after the group; the answers are then vp1 with 書 and nothing left, and vp0
        // with 書 left.
        rules.rule("verb group and what follows") = {
            get_verbs0_0(Verbs, Verb, Words, R1),
            get_VP_rest_0(VP, advs(nil), Verbs, Verb, Subject, Role, R1, Rest),
        };
    }
    {
        Rules<adv_VP_0> rules;
        auto [VP, Subject, Verb, Role, Words, Rest] = rules.arguments();
        rules.rule("a verb phrase") = {vp_0(VP, Subject, Verb, Role, Words, Rest)};
    }
    {
        Rules<vps_0> rules;
        auto [VPs, Verb, Subject, Role, Words, Rest] = rules.arguments();
        // NP is just a free variable here and holds a verb phrase. Verb and Subject change places
        // between the two relations, and vp2s takes Role itself where np2s takes function(Role).
        rules.rule("one verb phrase") = {vp_0(NP, Subject, Verb, Role, Words, Rest), VPs == vp2s({NP}, Role)};
    }
    {
        Rules<take_verbs_0> rules;
        auto [VP, Group] = rules.arguments();
        // Picks the verb group out of a finished phrase. There is a rule for vp0 and for vp1 but
        // not for passive_voice, so this fails on a phrase with 被.
        rules.rule("vp0") = {VP == phrase(vp0(_, Group, _), _), commit};
        rules.rule("vp1") = {VP == phrase(vp1(_, Group, _, _), _), commit};
    }
    {
        Rules<subject_constraint_0> rules;
        // An empty body succeeds once for any arguments, so the constraint does not filter answers
        // in this frame. prep_obj_constraint_0 below is the same.
        rules.rule("any pair") = {};
    }
    {
        Rules<prep_obj_constraint_0> rules;
        rules.rule("any phrase") = {};
    }
    {
        Rules<get_cons_list_0> rules;
        auto [Word, Category, Letter, List] = rules.arguments();
        TextVar Letters;
        // Goes through the transitive meanings of the word in turn and takes the list of the first
        // whose letters contain Letter; the commit stops later meanings from adding lists.
        rules.rule("the first meaning with the letter") = {
            vt_property(Word, _, Letters, _, _, _, List), find_byte(Letters, Letter, _), commit};
        // With no such meaning the relation still succeeds, with an empty list, so the caller can
        // go on. Category plays no part in the choice.
        rules.rule("none") = {List == nil};
        static_cast<void>(Category);
    }
    // A preposition of the letter d closes a phrase; the others open one.
    {
        Rules<preposition0_0> rules;
        auto [Kind, Prep, Words, Rest] = rules.arguments();
        rules.rule("closing") = {
            Kind == "suf", preposition_0(Prep, Words, Rest), letter_of(prep_property0, Prep, 'd')};
        // The negated test comes after preposition_0 because it needs Prep bound: it then asks
        // about this one word and not about whether some preposition has the letter.
        rules.rule("opening") = {
            Kind == "adv", preposition_0(Prep, Words, Rest), !letter_of(prep_property0, Prep, 'd')};
    }
    {
        Rules<handle_prep_0> rules;
        auto [Mode, Prep, Closing, Words, Rest] = rules.arguments();
        // Taking the closing word is optional. For 在 桌子 上, with 上 of the letter d, the first
        // answer of adv_phrase0_0 closes with 上 and leaves nothing; the second has no closing word
        // and leaves 上. Mode and Prep are not looked at, so any opening word goes with any closing
        // one.
        rules.rule("closing word") = {preposition0_0("suf", Closing, Words, Rest)};
        rules.rule("none") = {Closing == "", Rest == Words};
        static_cast<void>(Mode);
        static_cast<void>(Prep);
    }
    {
        Rules<adv_phrase0_0> rules;
        auto [Phrase, Words, Rest] = rules.arguments();
        // The words are handed along in steps: R1 is what follows the preposition, R2 what follows
        // the noun, and Rest what follows the closing word if one is taken. The phrase fails if no
        // noun comes directly after the preposition.
        rules.rule("preposition and noun") = {
            preposition0_0("adv", P, Words, R1),
            np_0(NP, "Preposition Object", _, R1, R2),
            handle_prep_0("adv", P, K, R2, Rest),
            Phrase == framed(P, preposition_object(NP), K),
        };
    }
    {
        Rules<adv_phrase_0> rules;
        auto [Mode, Phrase, Role, Words, Rest] = rules.arguments();
        rules.rule("as adv_phrase0_0") = {adv_phrase0_0(Phrase, Words, Rest)};
        static_cast<void>(Mode);
        static_cast<void>(Role);
    }
    {
        // 在 N 上 as a phrase pattern, and no phrases before 正在.
        Rules<get_adv_phs1> rules;
        auto [Advs, Words, Rest] = rules.arguments();
        rules.rule("prepositional adverbial") = {adv_phrase0_0(NPS, Words, Rest), Advs == advs({NPS})};
        // 正在 is tested for but stays in Rest, so the caller gets an empty advs and can still read
        // the word itself.
        rules.rule("before 正在") = {Words == cons(single("正在"), _), Advs == advs(nil), Rest == Words};
    }
    {
        Rules<ph_parsing0_0> rules;
        auto [Words, Items] = rules.arguments();
        // Turns the whole sentence into items and has no Rest argument, so one element that is not
        // a single word makes it fail.
        rules.rule("no words") = {Words == nil, commit, Items == nil};
        rules.rule("a word as a noun") = {
            Words == cons(single(W), R1), ph_parsing0_0(R1, More), Items == cons(noun(W), More)};
    }
    {
        Rules<adverbialz_0> rules;
        auto [Adverbial, Role, Head, Words, Rest] = rules.arguments();
        // Claims all the words and leaves nothing, without checking that they form a clause. They
        // are kept as a flat phrase_list, next to the Head that they modify.
        rules.rule("the whole words as a clause") = {
            shown(Words, More), Adverbial == adverbial({adv(phrase_list(More), modify(Head))}), Rest == nil};
        static_cast<void>(Role);
    }
}

}  // namespace
}  // namespace talmo::parser::bCEP6

// Stands outside the namespaces, yet can call the functions of the unnamed namespace because it is
// in the same source file. define_adverbials brings in the rules under test; the other four supply
// `answers` and the relations of this frame.
void talmo_define_rules() {
    talmo::parser::bCEP6::define_adverbials();
    talmo::parser::bCEP6::define_test_relations();
    talmo::parser::bCEP6::define_word_readers();
    talmo::parser::bCEP6::define_recognisers();
    talmo::parser::bCEP6::define_phrases();
}
