// One adverbial phrase at the head of the words, third part: phrase lists (… 的 是, degree
// adverbs, 不管 … 多麼), phrases led by a verb (談到, 依靠, 展望, … 不 說), single adverbs,
// conjunction clauses with an adjective after the subject, purposes with 為了, and the
// prepositional and conjunction phrases opened by 當, 在, 對, 正如, 還是 or 經過.
#include "parser/head_adverbials/head_adverbials.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP3 {

namespace {

// Reads one adverbial from the front of Words by trying a series of patterns; a match binds Item
// to the tree with its English words and Rest to the words still to be read. The goals of a
// pattern run from left to right and share variables, so a recogniser binds a word before a list
// or letter test judges it, and the leftover of one reader is the input of the next. No pattern
// commits, so later ones stay open when a caller backtracks. Patterns that cut the words at a key
// word first, then parse the piece, join unread words back with append_words.
Term<Synt> copula_adjective(const Term<SyntList>& adverbs, const Term<Text>& adjective_word,
                            const Term<Text>& head) {
    // The subject's head noun goes into modify, so the adjective stays tied to the noun it
    // describes although the two stand in different phrases of the clause.
    return phrase(
        vp_pd(advs(nil),
              copula_verbs(),
              {predicative(adjs({adj_ph(advs1(adverbs), adjective(adjective_word))}, modify(head)))},
              adverbial(nil)),
        function("adverbial"));
}

}  // namespace

// Rules are added in the order in which they are tried, so a narrow pattern has to stand before a
// wider one that accepts the same opening word.
void add_verb_and_conjunction_phrases(Rules<get_adv> rules) {
    // The names are bound by position and must keep the order of get_adv's arguments. Target is
    // only handed on into modify, while Role also decides whether some of the patterns may apply.
    auto [Position, More, Item, Role, Target, Words, Rest] = rules.arguments();
    const Term<Synt> no_subject = np2s(nil, function("subject"));
    const Term<Synt> blank_subject = np2s(nil, function(""));
    const Term<Synt> it_subject = word_np("it", "subject");
    // Shared by the two rules that read a conjunction before an adjective. 為了 and 為 are left out
    // because the purpose rule takes them, and 由於 with a verb phrase has a rule of its own.
    const Term<Strlist> clause_conjunctions{
        "因為", "因", "由於", "只要", "如果", "儘管", "如", "至於", "即使", "若", "倘若", "要是"};
    TextVar I, A, J, V, K, M, H, C, P, X, Post;
    SenlistVar Before, After, B, Mid, T, W2, R1, R2, R3, Joined, Opened;
    SyntListVar Adjs, D;
    SyntVar Subject, VP, Objects, NP, Verbs, Phrase;

    // 重要 的 是 , …: "it is important".
    rules.rule("… 的 是: it is") = {
        searchkeystr_0(Words, "的", Before, After),
        After == plain_words({"的", "是"}, T),
        get_comma_0(T, Rest),
        rid_of_because_0(Before, B),
        get_comma_0(B, Mid),
        get_pre_adj_0(Adjs, _, Mid, nil),
        More == 0,
        Item == phrase_list({it_subject,
                             phrase(vp_pd(advs(nil),
                                          verbs({auxiliary(""), advs(nil), verb("is"), adverb("")}, "is"),
                                          {predicative(adjs(Adjs, function("predicative")))},
                                          adverbial(nil)),
                                    function("predicator"))}),
    };
    rules.rule("a degree adverb and an adverb") = {
        adverb_0(I, Words, R1),
        member_0(I, {"很", "十分", "非常", "萬分"}),
        adverb_0(A, R1, Rest),
        More == 1,
        Item == phrase_list({adverb(I), adverb(A)}),
    };
    // The closing bracket must follow the adverb at once, so brackets holding anything more are
    // not taken here. Both brackets are kept as items, because the output has to show them too.
    rules.rule("an adverb in brackets") = {
        Words == cons(single("("), T),
        adverb_0(A, T, R1),
        R1 == cons(single(")"), Rest),
        More == 1,
        Item == phrase_list({comma("("), adverb(A), comma(")")}),
    };
    // 不管 天氣 多麼 冷: "however cold the weather is".
    rules.rule("不管 … 多麼 an adjective") = {
        Words == cons(single("不管"), T),
        More == 1,
        is_adverb("多麼", _),
        searchkeystr1_0(T, "多麼", Before, After),
        adjective_0(J, After, Rest),
        nps_0(Subject, _, "subject", Before, R1),
        rid_of_shi_0(R1, nil),
        Item == phrase_list({conjunction("不管"),
                             eng("how"),
                             adjective(J),
                             sentence(adverbial(nil),
                                      Subject,
                                      vp2s({phrase(vp0(advs(nil), verbs({verb("是")}, "是"), adverbial(nil)),
                                                   function("predicator"))},
                                           "predicator"))}),
    };
    // The search consumes the comma: for V 在 家 , 他 … B is 家 and Rest starts at 他. V and 在 are put
    // back before B so that vp_0 sees the whole phrase, and what it leaves may only be an optional
    // postposition, since the remainder must come out as nil.
    rules.rule("a verb of letter f and 在") = {
        Words == cons(single(V), cons(single("在"), T)),
        has_letter("verb", V, 'f'),
        searchkeystr1_0(T, ",", B, Rest),
        vp_0(VP, "", _, "adv_predicator", list({single(V), single("在")}, B), R1),
        More == 0,
        null_or_prep(Post, R1, nil),
        Item == adv(adv_clause(present_participle(V), adverbial(nil), blank_subject, VP, preposition(Post)),
                    modify(Target)),
    };
    // Stands before the next rule, which also accepts 談到 but reads only objects after it. The
    // words between 的 and M must be attributes to the last one, which shows that M is used as a
    // noun there. The search drops M, so it is joined on again before the whole stretch is read as
    // one verb phrase.
    rules.rule("談到 … 集結") = {
        verb_0(K, Words, _),
        K == "談到",
        member1_2(M, {"集結", "執教"}),
        is_verb(M, _),
        More == 0,
        searchkeystr1_0(Words, M, Before, Rest),
        searchkeystr1_0(Before, "的", _, Mid),
        adjs_c_0(_, Mid, nil),
        bCEP3::append_words(Before, plain_words({M}, nil), Joined),
        adv_VP_0(VP, "", _, "predicator", Joined, nil),
        Item == adv(adv_clause(present_participle(K), adverbial(nil), no_subject, VP, preposition("")),
                    modify(Target)),
    };
    // 依靠 群眾: "relying on the masses".
    rules.rule("依靠 and objects") = {
        verb_0(K, Words, R1),
        member_0(K, {"依靠", "借助", "談到"}),
        nps0_0(Objects, _, "object", R1, Rest),
        More == 0,
        Item == adv(adv_clause(present_participle(K),
                               adverbial(nil),
                               no_subject,
                               phrase(vp1(advs(nil), verbs({verb(K)}, K), Objects, adverbial(nil)),
                                      function("adv_predicator")),
                               preposition("")),
                    modify(Target)),
    };
    // verb_0 only identifies K and its leftover is thrown away; vp_0 starts again from Words, so K
    // is also the verb of the phrase it builds. The list test comes first and keeps other verbs
    // from that longer parse.
    rules.rule("展望 and a verb phrase") = {
        verb_0(K, Words, _),
        member_0(K, {"展望", "參閱", "面對"}),
        More == 0,
        vt(K),
        vp_0(VP, "", _, "adv_predicator", Words, Rest),
        Item == adv(adv_clause(present_participle(K), adverbial(nil), blank_subject, VP, preposition("")),
                    modify(Target)),
    };
    // The two droppers run before the search, so a particle they remove never reaches the verb
    // phrase. Everything before 不說 must be read as that phrase, and its verb V, known only after
    // the parse, becomes the participle. 不說 itself leaves nothing in Item.
    rules.rule("… 不 說") = {
        More == 0,
        rid_of_qie(Words, R1),
        rid_of_xian(R1, W2),
        is_adverb("不", _),
        vt("說"),
        searchkeystr1_0(W2, "不說", Before, Rest),
        adv_VP_0(VP, "", V, "adv_predicator", Before, nil),
        Item == adv(adv_clause(present_participle(V), adverbial(nil), no_subject, VP, preposition("")),
                    modify(Target)),
    };
    // The adjective is only looked at, not consumed: for 仍 有些 人 the item is 仍 and Rest is still 有些
    // 人, ready for the noun phrase.
    rules.rule("仍 before 有些") = {
        Words == cons(single(A), Rest),
        member_0(A, {"仍", "仍然"}),
        adjective_0(J, Rest, _),
        member_0(J, {"有一些", "有些"}),
        More == 1,
        Item == adv(adverb(A), modify(Target)),
    };
    // 來 or 以來 is required but dropped, so 近些年 來 and 近些年 以來 give the same item.
    rules.rule("近些年 來") = {
        Words == cons(single("近些年"), cons(single(X), T)),
        member_0(X, {"來", "以來"}),
        get_comma_0(T, Rest),
        More == 1,
        Item == adv(adverb("近些年"), modify(Target)),
    };
    // An adverb without letter b is turned down here even if the vocabulary knows it, except 以此為據.
    // advh_cons comes after the reading because it needs the words that follow the adverb.
    rules.rule("an adverb of letter b") = {
        adverb_0(A, Words, Rest),
        either(A == "以此為據", has_letter("adverb", A, 'b')),
        More == 1,
        advh_cons(A, Rest),
        Item == adv(adverb(A), modify(Target)),
    };
    // H carries the head noun from the subject to vp_0, so the verb phrase is read against its own
    // subject. Role must be exactly adverbial, a fixed test where the neighbouring conjunction
    // rules ask role_may_open.
    rules.rule("由於 a subject and a verb phrase") = {
        Role == "adverbial",
        Words == cons(single("由於"), T),
        np_0(NP, "subject", H, T, R1),
        vp_0(VP, H, _, "predicator", R1, Rest),
        More == 1,
        Item == adv(adv_clause(conjunction("由於"),
                               adverbial(nil),
                               np2s({NP}, function("subject")),
                               VP,
                               preposition("")),
                    modify(Target)),
    };
    // 因為 天氣 冷: "because the weather is cold".
    rules.rule("a conjunction, a subject and an adjective") = {
        More == 1,
        role_may_open(Role),
        conjunction_0(C, Words, R1),
        in_list(C, clause_conjunctions),
        np_0(NP, "object", H, R1, R2),
        adjective_0(J, R2, R3),
        rid_of_adverbs_0(R3, Rest),
        !change_adj(J, _),
        phrase_end_0(Rest),
        Item == adv(adv_clause(conjunction(C),
                               adverbial(nil),
                               np2s({NP}, function("subject")),
                               copula_adjective(nil, J, H),
                               preposition("")),
                    modify(Target)),
    };
    // The conjunction "even" has no word of its own in the Chinese; 也 or 仍然 later in the sentence
    // calls for it. In a noun followed by 很 冷 他 也 去, D holds 很, J is 冷, R3 is 他 and After is 也 去,
    // so Rest becomes 他 也 去. The once test insists that R3 opens with another subject; without it
    // the main clause would have none.
    rules.rule("a subject, an adjective and 也: even") = {
        Role == "adverbial",
        member1_2(M, {"也", "仍然"}),
        More == 1,
        is_adverb(M, _),
        searchkeystr_0(Words, M, Before, After),
        np_0(NP, "subject", H, Before, R1),
        has_noun_letter(H, 'g'),
        adj_adverb_0(D, R1, R2),
        adjective_0(J, R2, R3),
        J != "對",
        !is_adverb(J, _),
        !change_adj(J, _),
        !has_letter("adjective", J, 'b'),
        once({np_0(_, "subject", _, R3, _)}),
        bCEP3::append_words(R3, After, Rest),
        Item == adv(adv_clause(conjunction("even"),
                               adverbial(nil),
                               np2s({NP}, function("subject")),
                               copula_adjective(D, J, H),
                               preposition("")),
                    modify(Target)),
    };
    // With no subject in the words, "it" is supplied: 如果 重要 becomes "if it is important". Adverbs
    // after the attributes are read past and do not reach Item. The test against nil keeps a bare
    // conjunction from becoming a clause with an empty predicate.
    rules.rule("a conjunction and attributes") = {
        More == 1,
        role_may_open(Role),
        conjunction_0(C, Words, R1),
        in_list(C, clause_conjunctions),
        adjs_0(Adjs, "subject", R1, R2),
        get_adverbs0_0(_, R2, R3),
        rid_of_adverbs_0(R3, Rest),
        phrase_end_0(Rest),
        Adjs != nil,
        Item == adv(adv_clause(conjunction(C),
                               adverbial(nil),
                               it_subject,
                               phrase(vp_pd(advs(nil),
                                            copula_verbs(),
                                            {predicative(adjs(Adjs, modify("Noun")))},
                                            adverbial(nil)),
                                      function("adverbial")),
                               preposition("")),
                    modify(Target)),
    };
    // 要 is dropped from the result. The word after it is checked as a preposition but left in T,
    // since adv_phrase_0 needs it; 要 before a verb is left to the purpose rule below.
    rules.rule("要 and a prepositional phrase") = {
        Words == cons(single("要"), T),
        T == cons(single(P), _),
        is_preposition(P, _),
        More == 1,
        adv_phrase_0(1, Phrase, Role, T, Rest),
        Item == adv(Phrase, modify(Target)),
    };
    // 為了 學 好 英語: "in order to learn English well".
    rules.rule("為了: a purpose") = {
        More == 1,
        role_may_open(Role),
        conjunction_0(C, Words, R1),
        member_0(C, {"為了", "為", "要想", "要"}),
        search_comma_0(R1, B, After),
        vp_0(VP, "", _, "predicator", B, R2),
        adj_inf_cons(C, R2),
        bCEP3::append_words(R2, After, Rest),
        Item == adv(infinitive(conjunction(C), vp2s({VP}, "object")), modify(Target)),
    };
    // 看到 is matched as a fixed word and then put back before the words up to 的時候, because it is
    // the verb of the clause: 當 看到 他 的時候 reads 看到 他 to its end. once keeps the first split that
    // parses, and 的時候 is covered by the conjunction.
    rules.rule("當 看到 … 的時候") = {
        More == 1,
        is_noun("時候", _),
        role_may_open(Role),
        Words == cons(single(C), cons(single("看到"), T)),
        member_0(C, {"當", "在"}),
        once({
            searchkeystr1_0(T, "的時候", Before, Rest),
            adv_VPS_0(VP, _, "", "adv_predicator", cons(single("看到"), Before), nil),
        }),
        Item ==
            adv(adv_clause(conjunction(C), adverbial(nil), no_subject, VP, preposition("")), modify(Target)),
    };
    // Works like the rule above for any first word X. Naming X apart demands at least one word
    // between 當 and 的同時, so an empty clause cannot match.
    rules.rule("當 … 的同時") = {
        More == 1,
        is_adverb("同時", _),
        role_may_open(Role),
        once({
            Words == cons(single(C), cons(single(X), T)),
            member_0(C, {"當", "在"}),
            searchkeystr1_0(T, "的同時", Before, Rest),
            adv_VPS_0(VP, _, "", "adv_predicator", cons(single(X), Before), nil),
        }),
        Item ==
            adv(adv_clause(conjunction(C), adverbial(nil), no_subject, VP, preposition("")), modify(Target)),
    };
    // The preposition is only peeked at; adv_phrase_0 reads it again from Words, and the shape
    // test then makes sure that the phrase found is led by that same P. The tests on Rest turn
    // down a phrase that really belongs to an attribute, as when 的 comes next.
    rules.rule("對, 在 or 於 and a prepositional phrase") = {
        preposition_0(P, Words, _),
        member_0(P, {"對於", "對", "在", "於", "考慮到", "而不是在"}),
        adv_phrase_0(1, Phrase, Role, Words, Rest),
        More == 1,
        adv_phrase_constraint(Phrase, Rest),
        verb_de_constraint(Rest),
        Phrase == adv_p(preposition(P), _, preposition(_)),
        de_adj_cons(P, Rest),
        Item == adv(Phrase, modify(Target)),
    };
    // In 正如 他 說 的 , … NP is 他, Verbs holds 說 and Rest starts at the comma. 的 must follow the verb
    // group directly and is dropped, so a verb with an object in between does not match.
    rules.rule("正如 … 的") = {
        conjunction_0(C, Words, R1),
        member_0(C, {"正如", "如"}),
        np_0(NP, "subject", _, R1, R2),
        get_verbs0_0(Verbs, _, R2, R3),
        R3 == cons(single("的"), Rest),
        More == 0,
        Item == adv(adv_clause(conjunction(C),
                               adverbial(nil),
                               np2s({NP}, function("subject")),
                               phrase(vp0(advs(nil), Verbs, adverbial(nil)), function(Role)),
                               preposition("")),
                    modify(Target)),
    };
    // The exclusion has to follow adv_VP_0, which binds V. Tested earlier, an unbound V would
    // match the first listed verb and the negation would fail for every input.
    rules.rule("還是, 或是 or 經過 and a verb phrase") = {
        conjunction_0(C, Words, R1),
        member_0(C, {"還是", "或是", "經過"}),
        adv_VP_0(VP, "", V, "adv_predicator", R1, R2),
        More == 1,
        !member_0(V, {"關係到", "為"}),
        get_adv_prep_0(Post, R2, Rest),
        Item == adv(adv_clause(conjunction(C), adverbial(nil), no_subject, VP, preposition(Post)),
                    modify(Target)),
    };
}

}  // namespace talmo::parser::bCEP3
