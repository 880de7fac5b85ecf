// What follows a subject that the fallback analysis has read, last part: conditions of a rule
// before a duty, "let's", "what" clauses before 的 是, requests, alternation, cause and result,
// quantities after 有, comparisons of two subjects, degree clauses with 得, a verb-phrase series,
// a predicative, and at the end the subject alone.
#include "parser/fallback_support/subject_continuations.h"

namespace talmo::parser::bCEP2 {
namespace {

// "what" the subject did, as a subject: what he said is ...
Term<Synt> what_subject(const Term<Synt>& subject, const Term<Synt>& verb_phrase) {
    // Here the clause is built around a finished verb phrase, which may bring its own adverbs or
    // objects, and not around a bare verb word. For 他 說 的 是 真話 it receives 他 and the phrase of 說,
    // and lists "what" before their statement. The function and role wrappers let that list stand
    // where statement expects a subject.
    return in_role(phrase(phrase_list({eng("what"), statement(subject, vp2s({verb_phrase}, "predicator"))}),
                          function("subject")),
                   "subject");
}

// For 違反 規定 的 , 應當 罰款 the search key is 的 with its comma, so Before is 違反 規定 and After is 應當 罰款.
// The duty is read first, and Before must then be used up to its last word. Subject goes into the
// condition, and the duty gets no_subject(). The tree uses 如果, which the sentence does not
// contain, so an entry for it is added once both halves have matched.
void add_conditions_and_what_clauses(Rules<ph_parsing0_c> rules) {
    auto [Subject, Head, Result, Words] = rules.arguments();
    // K is the form of "is" being tried, and Key is 的 joined with it, so 是 gives 的是. In 說 的 是 真話,
    // Before is 說 and After is 真話. The search has removed K along with 的, so the rule puts K back
    // in front of After; otherwise the main predicate would be read without its verb. Verb is kept
    // to turn away 涉及 and 參加.
    TextVar V, K, Key, Verb;
    SenlistVar Before, After, R, R1;
    // V1 is the verb phrase inside the "what" clause and is read with Head, since the subject of
    // the sentence does that action. VP2 is the main predicate and is read with an empty head,
    // because its subject is the whole clause and not a noun.
    SyntVar Verbs, VP, VPs, VPs2, V1, VP2;
    SyntListVar More;

    // 違反 規定 的 , 應當 罰款: "if ... violates the rule, a fine shall be paid".
    rules.rule("a condition of a rule before a duty") = {
        once({
            vp_begin(Words),
            is_void("的", _),
            searchkey1_0(Words, "的,", Before, After),
            get_verbs0_0(Verbs, V, After, R1),
            decomma_cond(Verbs),
            get_VP_rest1_0(VP, advs(nil), Verbs, V, "", "predicator", R1, R),
            phrase_end_0(R),
        }),
        once({ph_vps_0(VPs, _, Head, "predicator", Before, nil)}),
        change_conj(VPs, VPs2),
        add_last_new(is_conj("如果", "if")),
        ph_parsing0_0(R, More),
        Result == cons(sentence(advl(adv_clause(
                                         conjunction("如果"), adverbial(nil), Subject, VPs2, preposition("")),
                                     "Verb"),
                                no_subject(),
                                vp2s({VP}, "predicator")),
                       More),
    };
    // 咱們 走 吧: "let us go".
    rules.rule("咱們 and a verb phrase") = {
        once({
            Head == "咱們",
            simple_vp_0(VP, _, "", "predicator", Words, R),
            phrase_end_0(R),
        }),
        add_last_new(is_verb("讓", "let")),
        ph_parsing0_0(R, More),
        Result ==
            cons(statement(no_subject(),
                           pred(phrase(vp_oc(advs(nil), plain_verb_group("讓"), Subject, complex_object(VP)),
                                       function("predicator")))),
                 More),
    };
    // 他 說 的 是 真話: "what he said is the truth".
    rules.rule("what ... 的 是") = {
        once({
            member1_2(K, {"正是", "是"}),
            is_verb(K, _),
            is_void("的", _),
            text_join("的", K, Key),
            searchkeystr1_0(Words, Key, Before, After),
            simple_vp_0(V1, Verb, Head, "predicator", Before, nil),
            !member_0(Verb, {"涉及", "參加"}),
        }),
        once({
            ph_vp_0(VP2, _, "", "predicator", cons(single(K), After), R),
            phrase_end_0(R),
        }),
        ph_parsing0_0(R, More),
        Result == cons(statement(what_subject(Subject, V1), vp2s({VP2}, "predicator")), More),
    };
    // Here the key is 的不, and After must begin with 是, so 說 的 不 對 is not taken for this pattern.
    // For 說 的 不 是 真話, Before is 說 and After is 是 真話. 不 was part of the key and is put back before
    // the predicate is read; without it the sentence would lose its negation. VPs2 comes from
    // ph_vps_0 and needs no vp2s around it.
    rules.rule("what ... 的 不 是") = {
        once({
            is_void("的", _),
            is_adverb("不", _),
            is_verb("是", _),
            searchkeystr1_0(Words, "的不", Before, After),
        }),
        begins(After, {"是"}, _),
        once({ph_vp_0(V1, _, Head, "predicator", Before, nil)}),
        once({
            ph_vps_0(VPs2, _, Head, "predicator", cons(single("不"), After), R),
            phrase_end_0(R),
        }),
        ph_parsing0_0(R, More),
        Result == cons(statement(what_subject(Subject, V1), VPs2), More),
    };
    // For 說 的 就 是 真話, After is 是 真話 and is read as it stands. Unlike 不 in the rule above, 就 is not
    // put back, so the result carries no word for it.
    rules.rule("what ... 的 就 是") = {
        once({
            is_adverb("就", _),
            is_verb("是", _),
            is_void("的", _),
            searchkeystr1_0(Words, "的就", Before, After),
        }),
        begins(After, {"是"}, _),
        once({simple_vp_0(V1, _, Head, "predicator", Before, nil)}),
        once({
            ph_vp_0(VP2, _, "", "predicator", After, R),
            phrase_end_0(R),
        }),
        ph_parsing0_0(R, More),
        Result == cons(statement(what_subject(Subject, V1), vp2s({VP2}, "predicator")), More),
    };
}

// The 請 rule relies on the form of the verb phrase. VP has to be a vp0, which has no object; it is
// rebuilt as a vp1 with the same adverbs, verbs and adverbial, and with Subject as the object. In
// 這 本 書 請 看 the book thus becomes the object of 看, and 請 takes the subject place. A verb phrase
// that already has an object does not match, so its object is never replaced.
void add_requests_and_pairs(Rules<ph_parsing0_c> rules) {
    auto [Subject, Head, Result, Words] = rules.arguments();
    // In the rule for 有 and a number, X is a single word that holds the number, 多 and what
    // follows. first_token splits it: Token must read as a whole number, and AfterToken must begin
    // with 多. E is the English of X and must end in "of". C1 and C2 belong to the cause rule and
    // are chosen independently, so 由於 may pair with 所以 as well as with 因而.
    TextVar V, X, Verb1, C1, C2, Key, Head2, E, Token, AfterToken;
    // The cause rule splits twice. 因為 病 了 , 所以 大家 都 很 擔心 gives Before 因為 病 了 and After 大家 都 很 擔心.
    // Before is then split at 因為 into B1, here empty, and B2, 病 了. B joins them again, so a word
    // standing before 因為, as in 昨天 因為 病 了, stays in the clause: B is 昨天 病 了.
    SenlistVar T, R, R1, R2, Before, After, B1, B2, B;
    // VP1 and VP2 are the two alternating actions. In 一會兒 哭 , 一會兒 笑, X is bound by the first 一會兒
    // and then used as the search key, so the second half must repeat the same word; 一會兒 with 時而
    // does not match. After VP1 the comma alone may remain, hence the nil. Both phrases share the
    // one Subject and are joined by "and" in a single predicate.
    SyntVar VP, VP1, VP2, VPs1, VPs2, NPs2, Advs, Verbs, Adverbial, M, N, F;
    // In the rule for 有 and a number, Mods and MoreNPs keep the parts of Subject that do not
    // change. X is put before Mods in the first noun phrase, and any further phrases follow as
    // they were. The statement then has "there" as its subject and the copula in place of 有.
    SyntListVar More, Mods, MoreNPs;

    // 這 本 書 請 看: "please read this book".
    rules.rule("請 a verb whose object is the subject") = {
        once({
            Words == cons(single("請"), T),
            has_noun_letter(Head, 'g'),
            ph_vp_0(VP, V, "", "predicator", T, R),
            phrase_end_0(R),
        }),
        VP == phrase(vp0(Advs, Verbs, Adverbial), _),
        vt(V),
        verb_object_constraint_0(V, Head),
        ph_parsing0_0(R, More),
        Result == cons(statement(in_role(bare_noun_phrase("請", "subject"), "subject"),
                                 pred(phrase(vp1(Advs, Verbs, Subject, Adverbial), function("predicator")))),
                       More),
    };
    // 他 一會兒 哭 , 一會兒 笑: "he cried and laughed alternately".
    rules.rule("一會兒 ... 一會兒: alternation") = {
        once({
            Words == cons(single(X), T),
            member_0(X, {"一會兒", "時而", "時"}),
            searchkey1_0(T, X, Before, After),
            ph_vp_0(VP1, _, Head, "predicator", Before, R1),
            get_comma_0(R1, nil),
        }),
        once({
            ph_vp_0(VP2, _, Head, "predicator", After, R),
            phrase_end_0(R),
        }),
        ph_parsing0_0(R, More),
        // Deliberately "alternately" (by turns), not "alternatively", which offers a choice.
        Result == cons(phrase_list({statement(Subject, vp2s({VP1, conjunction("and"), VP2}, "predicator")),
                                    eng("alternately")}),
                       More),
    };
    // 他 因為 病 了 , 所以 大家 都 很 擔心: "because he was ill, everybody was worried".
    rules.rule("因為 ... , 所以 ...") = {
        once({
            member1_2(C1, {"因為", "由於"}),
            is_conj(C1, _),
            member1_2(C2, {"所以", "因而"}),
            is_conj(C2, _),
            text_join(",", C2, Key),
            searchkey1_0(Words, Key, Before, After),
            noun_or_adj_0(After),
            searchkey1_0(Before, C1, B1, B2),
            join_lists<Sen>(B1, B2, B),
        }),
        once({ph_vps_0(VPs1, _, Head, "predicator", B, nil)}),
        once({
            phrase_nps_0(NPs2, Head2, "subject", After, R1),
            ph_vps_0(VPs2, _, Head2, "predicator", R1, R),
            phrase_end_0(R),
        }),
        ph_parsing0_0(R, More),
        Result == cons(phrase_list({conjunction(C1),
                                    statement(Subject, VPs1),
                                    comma(","),
                                    conjunction(C2),
                                    statement(NPs2, VPs2)}),
                       More),
    };
    // 學生 有 三十 多 個: "there are more than thirty students".
    rules.rule("有 a number and 多") = {
        once({
            Words == list({single("有"), single(X)}, R),
            phrase_end_0(R),
            is_adjective(X, E),
            first_token(X, Token, AfterToken),
            text_int(Token, _),
            text_join("多", _, AfterToken),
            text_join(_, "of", E),
            add_last_new(noun_property0("there", "j")),
        }),
        Subject == np2s(cons(phrase(noun_phrase(adjs(Mods, M), N), F), MoreNPs), _),
        ph_parsing0_0(R, More),
        Result ==
            cons(
                statement(
                    in_role(bare_noun_phrase("there", "subject"), "subject"),
                    be_vp({predicative(np2s(
                        cons(phrase(noun_phrase(adjs(cons(adj_ph(advs1(nil), adjective(X)), Mods), M), N), F),
                             MoreNPs),
                        function("pd_object")))})),
                More),
    };
}

// The last rule of this group reads the subject as the object of V. In 這 種 書 想 看 就是 去 圖書館, X is 想,
// Before is 看 and After is 去 圖書館, so the condition is "want to read this kind of book" and the
// main clause is "go to the library". Before may hold the verb and an adverb and nothing else. The
// commit comes after the tests, so a sentence that fails one of them is still open to the other
// rules.
void add_comparisons_and_degrees(Rules<ph_parsing0_c> rules) {
    auto [Subject, Head, Result, Words] = rules.arguments();
    // In 難得 辦 不了, V is 辦. The result uses 難 with "too" and a passive infinitive of V; 不了 is
    // matched but not kept, as "too difficult to be done" already says that it cannot be done. In
    // the rule for 得 and a clause, Head2 is the head of the new subject: in 大家 都 笑 了 the verb
    // phrase is read with 大家, not with the Head of the whole sentence.
    TextVar A, V, X, C, Adv, K, Head2, Verb;
    // In 學習 , 不僅 是 在 學校, Before is 學習, After is 不僅 是 在 學校 and T is 學校. 在 is matched in order to
    // recognise the pattern and is then put back before T, because the place phrase needs it. Both
    // halves must end in nil and Result has no More, so the rule fits just when this closes the
    // sentence.
    SenlistVar R, R1, R2, R3, Before, After, T, Left;
    // NP1 and NP2 come from a subject of exactly two phrases joined by 和 or 與; a list of three
    // does not match. In 他 和 我 差不多 一樣, 他 alone stays as the subject, and 我 moves into a
    // prepositional item with 和 inside the predicate, next to 差不多 and 一樣.
    SyntVar NP1, NP2, NP, VP, VPs, G;
    SyntListVar More;

    // 這 件 事 難得 辦 不了: "this matter is too difficult to be done".
    rules.rule("難得, a verb and 不了") = {
        once({
            adjective_0("難得", Words, R1),
            verb_0(V, R1, R2),
            auxiliary_0("不了", R2, R3),
            phrase_end_0(R3),
        }),
        ph_parsing0_0(R3, More),
        Result ==
            cons(statement(
                     Subject,
                     pred(phrase(vp_pd(advs(nil),
                                       copula_verbs(),
                                       {predicative(adjs({adj_ph(advs1({adverb("too")}), adjective("難"))},
                                                         modify(Head)))},
                                       advl(infinitive(conjunction(""),
                                                       role_vp(passive_voice(auxiliary("是"),
                                                                             advs(nil),
                                                                             plain_verb_group(V),
                                                                             adverbial(nil)),
                                                               "inf_predicator")),
                                            "是")),
                                 function("predicator")))),
                 More),
    };
    // 他 和 我 差不多 一樣: "he is the same as I".
    rules.rule("two subjects compared") = {
        once({
            Subject == np2s({NP1, conjunction(C), NP2}, _),
            member_0(C, {"和", "與"}),
            get_adverb_0(Adv, Words, R1),
            adjective_0(A, R1, R),
            phrase_end_0(R),
            member_0(A, {"接近", "類似", "相同", "一樣", "不同", "不一樣"}),
        }),
        ph_parsing0_0(R, More),
        Result == cons(statement(in_role(NP1, "subject"),
                                 pred(phrase(
                                     vp_pd(advs({prep_item(C, np2s({NP2}, function("Preposition Object")))}),
                                           copula_verbs(),
                                           {predicative(adjs({adj_ph(advs1({adverb(Adv)}), adjective(A))},
                                                             modify("Subject")))},
                                           adverbial(nil)),
                                     function("predicator")))),
                       More),
    };
    // 他 學習 , 不僅 是 在 學校: "it is not only at school that he studies".
    rules.rule("comma, 不僅 是 在") = {
        once({
            vp_begin(Words),
            member1_2(K, {"不僅", "不僅僅"}),
            is_adverb(K, _),
            searchkeystr1_0(Words, ",", Before, After),
        }),
        After == list({single(K), single("是"), single("在")}, T),
        once({get_VP_rest1_0(
            VP, advs({adverb(K)}), copula_verbs(), "是", "", "predicator", cons(single("在"), T), nil)}),
        once({ph_vps_0(VPs, _, Head, "predicator", Before, nil)}),
        Result == Term<SyntList>({statement(in_role(bare_noun_phrase("it", "subject"), "subject"),
                                            vp2s({VP}, "predicator")),
                                  eng("that"),
                                  statement(Subject, VPs)}),
    };
    // 他 高興 得 大家 都 笑 了: "he was so happy that everybody laughed".
    rules.rule("an adjective, 得 and a clause") = {
        once({
            adjective_0(A, Words, R1),
            R1 == cons(single("得"), R2),
        }),
        once({
            simple_np_0(NP, Head2, "subject", R2, R3),
            ph_vp_0(VP, _, Head2, "predicator", R3, R),
        }),
        ph_parsing0_0(R, More),
        Result ==
            cons(statement(Subject,
                           pred(phrase(vp_pd(advs(nil),
                                             copula_verbs(),
                                             {predicative(adjs({adj_ph(advs1({adverb("so")}), adjective(A))},
                                                               modify(Head)))},
                                             advl(adv_clause(conjunction("that"),
                                                             adverbial(nil),
                                                             np2s({NP}, function("cls_subject")),
                                                             VP,
                                                             preposition("")),
                                                  "Verb")),
                                       function("predicator")))),
                 More),
    };
    // 這 種 書 想 看 就是 去 圖書館: "if one wants to read this kind of book, one goes to the library".
    rules.rule("想 a verb 就是 a verb phrase") = {
        once({
            Words == cons(single(X), T),
            member_0(X, {"想", "要"}),
            has_noun_letter(Head, 'g'),
            is_adverb("就", _),
            is_verb("是", _),
            searchkeystr1_0(T, "就是", Before, After),
            verb_0(V, Before, R1),
            get_adverb_0(Adv, R1, nil),
        }),
        verb_object_constraint_0(V, Head),
        once({
            ph_vp_0(VP, _, "", "predicator", After, R),
            phrase_end_0(R),
        }),
        add_first_new(is_conj("如果", "if")),
        commit,
        ph_parsing0_0(R, More),
        Result ==
            cons(
                sentence(
                    advl(adv_clause(
                             conjunction("如果"),
                             adverbial(nil),
                             no_subject(),
                             role_vp(vp1(advs(nil),
                                         plain_verb_group(X),
                                         in_role(infinitive(vp2s({phrase(vp1(advs(nil),
                                                                             verbs({verb(V), adverb(Adv)}, V),
                                                                             Subject,
                                                                             adverbial(nil)),
                                                                         function("if_predicator"))},
                                                                 "inf_predicator"),
                                                            function("object")),
                                                 "object"),
                                         adverbial(nil)),
                                     "adv_predicator"),
                             preposition("")),
                         "Verb"),
                    no_subject(),
                    vp2s({VP}, "predicator")),
                More),
    };
}

// The word is the auxiliary have to: 需要, 得, 必須.
Step is_have_to(const Term<Text>& word) {
    // The test works on the English of the auxiliary, not on a list of Chinese words. "have to"
    // splits into "have" and "to", and whatever follows "to" is ignored; "must" fails at the first
    // step. Both callers bind the word before they call this, so it checks a known word and does
    // not search for one.
    TextVar English, After;
    return once(
        {is_auxiliary(word, English), first_token(English, "have", After), first_token(After, "to", _)});
}

// Two rules divide the verbs that can also mean "have to". For 需要 不來 the series rule could read 需要
// as a bare verb, but its negated test then finds "have to" with a verb phrase following, and the
// rule gives up. The later rule takes the same words, emits Subject and the auxiliary, and leaves
// 不來 to ph_parsing0_0. The two conditions must be changed together, or such sentences fall between
// the rules or fit both.
void add_series_and_default(Rules<ph_parsing0_c> rules) {
    auto [Subject, Head, Result, Words] = rules.arguments();
    TextVar X, Adv;
    // W1 is Words after get_ph_comma. The series rule and the "have to" rule both read from W1, so
    // that they judge the same input.
    SenlistVar R, R1, R2, W1;
    // Mods holds the modifiers of 步驟. The subject must be a single noun phrase with that noun; it
    // is rebuilt with "steps" and the same Mods, so words such as determiners are not lost. In the
    // predicative rule, Pred is what follows the adverb: for 很 好, Adv is 很 and Pred is 好.
    SyntVar Mods, G, VPs, Item, Pred;
    // Following collects further verb phrases after a predicative. They are joined behind the
    // copula phrase in one vp2s, so they share its subject. An adverb 不 is turned away before any
    // of this is read.
    SyntListVar More, Following;

    // 步驟 包括: "the steps include".
    rules.rule("步驟 包括") = {
        Head == "步驟",
        Words == cons(single("包括"), R),
        phrase_end_0(R),
        Subject == np2s({phrase(noun_phrase(Mods, noun("步驟")), function("subject"))}, _),
        add_first_new(noun_property0("steps", "j")),
        ph_parsing0_0(R, More),
        Result ==
            cons(statement(in_role(phrase(noun_phrase(Mods, noun("steps")), function("subject")), "subject"),
                           pred(phrase(vp0(advs(nil), plain_verb_group("包括"), adverbial(nil)),
                                       function("predicator")))),
                 More),
    };
    // The subject and a series of verb phrases, with what the clause rules add after them. A verb
    // alone that is also the auxiliary have to, before a verb phrase, is the auxiliary (below).
    rules.rule("a verb-phrase series") = {
        get_ph_comma(Words, W1),
        ph_vps_0(VPs, _, Head, "predicator", W1, R1),
        !all({
            VPs == vp2s({phrase(vp0(advs(nil), plain_verb_group(X), adverbial(nil)), _)}, _),
            is_have_to(X),
            vp_begin(R1),
        }),
        ph_sentence_c2(adverbial(nil), Subject, VPs, Item, R1, R),
        commit,
        ph_parsing0_0(R, More),
        Result == cons(Item, More),
    };
    // 湯姆 需要 不來: "Tom has to not come", not "Tom needs, do not come".
    rules.rule("have to that is a verb too, before a verb phrase") = {
        get_ph_comma(Words, W1),
        W1 == cons(single(X), R1),
        is_have_to(X),
        once({is_verb(X, _)}),
        vp_begin(R1),
        commit,
        ph_parsing0_0(R1, More),
        Result == cons(Subject, cons(auxiliary(X), More)),
    };
    // The sentence has no verb, so the rule supplies the copula and makes the amount its
    // predicative. X must be one word that ends the phrase and has the noun letter 'q'; an amount
    // split over several words does not match.
    rules.rule("行程 and an amount") = {
        once({
            Words == cons(single(X), R),
            phrase_end_0(R),
            Head == "行程",
            has_noun_letter(X, 'q'),
        }),
        ph_parsing0_0(R, More),
        Result ==
            cons(statement(Subject, be_vp({predicative(in_role(bare_noun_phrase(X, "subject"), "subject"))})),
                 More),
    };
    // 天氣 很 好: "the weather is very good".
    rules.rule("an adverb and a predicative") = {
        once({
            get_adverb_0(Adv, Words, R1),
            Adv != "不",
            ph_predicative(Pred, R1, R2),
        }),
        ph_vp_list_0(Following, "是", Head, "predicator", R2, R),
        ph_parsing0_0(R, More),
        Result ==
            cons(
                statement(Subject,
                          vp2s(cons(phrase(vp_pd(advs({adverb(Adv)}), copula_verbs(), {Pred}, adverbial(nil)),
                                           function("predicator")),
                                    Following),
                               "predicator")),
                More),
    };
    // This rule has no test of its own and accepts any Words, even an empty list. It emits Subject
    // as a separate item and passes on Words whole, since nothing after the subject has been read.
    rules.rule("the subject alone") = {
        ph_parsing0_0(Words, More),
        Result == cons(Subject, More),
    };
}

}  // namespace

void add_subject_continuations_third(Rules<ph_parsing0_c> rules) {
    add_conditions_and_what_clauses(rules);
    add_requests_and_pairs(rules);
    add_comparisons_and_degrees(rules);
    // This group has to stay last, because it ends with the rule that takes the subject alone. A
    // more specific rule added after that one would come behind a rule that fits every input.
    add_series_and_default(rules);
}

}  // namespace talmo::parser::bCEP2
