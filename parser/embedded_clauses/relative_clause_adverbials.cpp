// The adverbials inside a relative clause, before its verb group: "without", scores, places and
// times read as 在 phrases, coordinated adverbs, purposes, and a place phrase that holds a
// relative clause of its own.
#include "parser/embedded_clauses/embedded_clauses.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP1 {
namespace {

// Gives places and times alike the preposition 在. Three of the rules that call it (the times, and
// the place before 舉行) match words that hold no 在 themselves, so the tree can carry a preposition
// the sentence lacks.
Term<Synt> at_place(const Term<Synt>& np) {
    return adv_p(preposition("在"), np2s({np}, function("Preposition Object")), preposition(""));
}
// Turns a verb phrase into a preposition's object by wrapping it as a participle noun phrase, so
// "without" or 為了 can govern a verb.
Term<Synt> participle_object(const Term<Synt>& vp) {
    return np2s({participle_np(vp, function("Preposition Object"))}, function("Preposition Object"));
}

// Adverb is already read by the caller, and each rule that succeeds puts it first in Advs with its
// own adverbials behind it. Rest is what remains of Words. Rules are tried from the top, so the
// narrow patterns must stay above the broad time and adverb rules. In 不需要 付款 就 可以, a verb phrase
// of 付款 alone leaves Rest at 就, and the tree holds "without" in place of 不需要.
void add_cls_advs() {
    Rules<cls_advs> rules;
    auto [Adverb, Advs, Words, Rest] = rules.arguments();
    TextVar W, Aux, V, C, D, P, H;
    SenlistVar T, R1, Before, After, R;
    SyntVar VP, NP, X1, X2, X;
    SyntListVar Mods, L;

    // Refusing ends the relation instead of moving on, so this must stay first: below another rule
    // it could no longer stop that rule from taking 很多 as part of an adverbial.
    rules.rule("很多, 許多 or 有關") = {
        Words == cons(single(W), _), member_0(W, {"很多", "許多", "有關"}), refuse()};
    // 不需要 付款 就 可以 ...: "without paying".
    rules.rule("不需要 and a verb phrase: without") = {
        auxiliary_0(Aux, Words, R1),
        member_0(Aux, {"不需要", "不需", "不須"}),
        vp_0(VP, "", _, "predicator", R1, Rest),
        Advs ==
            Term<SyntList>({Adverb, adv_p(preposition("without"), participle_object(VP), preposition(""))}),
    };
    // 以 3 比 1 的 比分 擊敗: "beat ... by a score of 3 to 1".
    rules.rule("a score before a verb of winning or losing") = {
        once({one_adjs_0(Mods, Words, R1), noun_0("比分", R1, Rest)}),
        once({verb_0(V, Rest, _),
              member_0(V, {"失利", "失敗", "敗於", "負於", "戰勝", "擊敗", "取勝", "贏", "贏得"})}),
        add_first_new(is_preposition("以", "with")),
        Advs == Term<SyntList>({Adverb,
                                adv_p(preposition("以"),
                                      np2s({phrase(noun_phrase(adjs(Mods, modify("比分")), noun("比分")),
                                                   function("Preposition Object"))},
                                           function("Preposition Object")),
                                      preposition(""))}),
    };
    // The verb is read from Rest merely as a test and is not consumed. If 北京 has noun letter m, 北京
    // 舉行 gives a 在 phrase of 北京 and leaves Rest at 舉行.
    rules.rule("a place before 舉行, 召開 or 找到") = {
        np_0(NP, "Preposition Object", H, Words, Rest),
        has_noun_letter(H, 'm'),
        verb_0(V, Rest, _),
        member_0(V, {"舉行", "召開", "找到"}),
        Advs == Term<SyntList>({Adverb, at_place(NP)}),
    };
    // Both words are consumed, and the coordinating word is kept as its own item between Adverb
    // and the second adverb.
    rules.rule("a coordinating word and an adverb") = {
        Words == cons(single(C), T),
        has_letter("conjunction", C, 'b'),
        adverb_0(D, T, Rest),
        Advs == Term<SyntList>({Adverb, conjunction(C), adverb(D)}),
    };
    // Consumes nothing: Adverb stands alone and 供 stays at the head of Rest for the caller.
    rules.rule("供") = {begins(Words, {"供"}, _), Advs == cons(Adverb, nil), Rest == Words};
    // Splits the words at the preposition. What comes before it must be used up to the last word
    // as one adverbial; what follows gives the second. Words that open with the preposition itself
    // are kept out, and for 被 and 由 the next rule takes them.
    rules.rule("adverbials before 由, 被 or 在") = {
        member1_2(P, {"由", "被", "在"}),
        is_preposition(P, _),
        !begins(Words, {P}, _),
        searchkeystr_0(Words, P, Before, After),
        null_or_advs_0(X1, Before, nil),
        null_or_advs_0(X2, After, Rest),
        Advs == Term<SyntList>({Adverb, X1, X2}),
    };
    // W is tested but not removed, so the first adverbial is read from 被 or 由 onward and the
    // second from where that one stops.
    rules.rule("被 or 由 and two adverbials") = {
        Words == cons(single(W), _),
        member_0(W, {"被", "由"}),
        null_or_advs_0(X1, Words, R1),
        null_or_advs_0(X2, R1, Rest),
        Advs == Term<SyntList>({Adverb, X1, X2}),
    };
    // The verb after 來 shows that 採用 belongs to a later predicate, so Adverb stands alone and the
    // words are handed back whole, 採用 included.
    rules.rule("採用 ... 來 and a verb") = {
        begins(Words, {"採用"}, _),
        searchkeystr1_0(Words, "來", _, After),
        verb_0(_, After, _),
        Advs == cons(Adverb, nil),
        Rest == Words,
    };
    // The noun phrase must fill the whole stretch before 來 and have a head with letter a. 來 itself
    // is not kept in the tree: the time becomes a 在 phrase, followed by one more adverbial.
    rules.rule("a time and 來") = {
        is_verb("來", _),
        searchkeystr1_0(Words, "來", Before, After),
        np_0(NP, "Preposition Object", H, Before, nil),
        has_noun_letter(H, 'a'),
        null_or_advs_0(X, After, Rest),
        Advs == Term<SyntList>({Adverb, at_place(NP), X}),
    };
    // A head that is also an adverb is turned away here, which leaves it to the adverb rule
    // further down instead of wrapping it in 在.
    rules.rule("a time") = {
        np_0(NP, "Preposition Object", H, Words, R1),
        H != "世紀",
        has_noun_letter(H, 'a'),
        !is_adverb(H, _),
        null_or_advs_0(X, R1, Rest),
        Advs == Term<SyntList>({Adverb, at_place(NP), X}),
    };
    // 在 is taken off before the noun phrase is read and put back by at_place. Unlike the place
    // before 舉行, this one needs no particular verb after it.
    rules.rule("在 a place") = {
        begins(Words, {"在"}, T),
        np_0(NP, "Preposition Object", H, T, Rest),
        has_noun_letter(H, 'm'),
        Advs == Term<SyntList>({Adverb, at_place(NP)}),
    };
    // The verb after 處 is checked before the noun phrase, which must use up everything in front of
    // 處. The once keeps the first split that works, so a later failure does not try another 處.
    rules.rule("a place in 處") = {
        once({
            is_noun("處", _),
            searchkeystr1_0(Words, "處", Before, Rest),
            verb_0(_, Rest, _),
            simple_np_0(NP, _, "Preposition Object", Before, nil),
        }),
        Advs == Term<SyntList>({Adverb, at_place(NP)}),
    };
    // The general case: one adverbial X, then a list L of adverbs, giving Adverb, X and the items
    // of L in that order.
    rules.rule("an adverbial and coordinated adverbs") = {
        null_or_advs_0(X, Words, R1),
        handle_adverbs_0(L, R1, Rest),
        Advs == list({Adverb, X}, L),
    };
    // 成立 以來 一直 ...: "since being founded".
    rules.rule("a verb and 以來") = {
        verb_0(V, Words, R1),
        R1 == cons(single("以來"), T),
        get_adverbs0_0(L, T, Rest),
        Advs == list({Adverb,
                      adv_p(preposition(""),
                            participle_object(phrase(vp0(advs(nil), plain_verb_group(V), adverbial(nil)),
                                                     function("predicator"))),
                            preposition("以來"))},
                     L),
    };
}

// Reads one adverbial. Subject is the head noun's text and serves for checks and as the subject of
// inner verb phrases. In the place phrase with a relative clause, the first noun phrase inside
// becomes the object of 在 or 於 within the inner clause, whose own subject stays empty; the
// finished adverbial opens with an empty preposition and closes with Post, such as 中. The words
// between 的 and Post must be a single head noun.
void add_cls_advs1() {
    Rules<cls_advs1> rules;
    auto [Subject, Adverbial, Words, Rest] = rules.arguments();
    TextVar W1, W2, P, Post, V, N, S2;
    SenlistVar T, T2, Inner, R1, R2, R3, R4, Between;
    SyntVar NP, X, VP, Att;

    // With the subject 我們, the words 和 你們 推薦 are refused outright, so the general rule at the end
    // cannot read 和 你們 as an adverbial of 推薦.
    rules.rule("與 you 推薦 after we") = {
        Words == plain_words({W1, W2, "推薦"}, _),
        member_0(W1, {"與", "和"}),
        member_0(Subject, {"本公司", "我們", "我", "我方"}),
        member_0(W2, {"貴公司", "你們", "你", "你方"}),
        refuse(),
    };
    // 投資 is replaced by "with" when its object is directly followed by another verb; without that
    // test a 投資 that is the main verb would be demoted to a preposition.
    rules.rule("投資 and an object: with") = {
        begins(Words, {"投資"}, T),
        has_noun_letter(Subject, 'l'),
        np_0(NP, "object", _, T, Rest),
        verb_0(_, Rest, _),
        Adverbial == adv_p(preposition("with"), np2s({NP}, function("Preposition Object")), preposition("")),
    };
    // 在 他們 生活 的 城市 中: the place phrase holds a relative clause.
    rules.rule("a place phrase with a relative clause") = {
        Words == cons(single(P), T),
        member_0(P, {"於", "在"}),
        member1_2(Post, {"中", "內", "里", "上空"}),
        searchkeystr1_0(T, Post, Inner, Rest),
        verb_0(_, Rest, _),
        np_0(X, "Preposition Object", _, Inner, R1),
        verb_0(V, R1, R2),
        rid_of_chulai_0(R2, R3),
        get_vp_rest0(
            VP,
            advs({adv_p(preposition(P), np2s({X}, function("Preposition Object")), preposition(""))}),
            verbs({verb(V)}, V),
            V,
            Subject,
            "cls_predicator",
            R3,
            R4),
        begins(R4, {"的"}, T2),
        noun_0(N, T2, nil),
        adj_clause_constraint0(
            Subject,
            N,
            sub_clause(conjunction(""), modify(N), np2s(nil, function("subject")), VP, preposition("的")),
            Att),
        Adverbial ==
            adv_p(preposition(""),
                  np2s({phrase(noun_phrase(adjs({Att}, modify(N)), noun(N)), function("Preposition Object"))},
                       function("Preposition Object")),
                  preposition(Post)),
    };
    // Goes through the verbs that begin with 所 and looks for one after V. V is then put back in
    // front of the words between, and that stretch must be read completely as one verb phrase.
    rules.rule("a transitive verb phrase before a 所 verb: for") = {
        Words == cons(single(V), T),
        vt(V),
        is_verb(S2, _),
        text_join("所", _, S2),
        searchkeystr_0(T, S2, Between, Rest),
        vp_0(VP, Subject, _, "adv_predicator", cons(single(V), Between), nil),
        Adverbial == adv_p(preposition("for"), participle_object(VP), preposition("")),
    };
    // A 而 that links the purpose to the main verb is dropped, so Rest opens with what follows it.
    rules.rule("為了 or 為 and a verb phrase") = {
        Words == cons(single(P), T),
        member_0(P, {"為了", "為"}),
        vp_0(VP, Subject, _, "adv_predicator", T, R1),
        rid_of_er(R1, Rest),
        Adverbial == adv_p(preposition(P), participle_object(VP), preposition("")),
    };
    // The general reading, which makes no use of Subject.
    rules.rule("an adverbial") = {null_or_advs_0(Adverbial, Words, Rest)};
}

// Reads at most one more adverbial, as a list of one item or nil. No rule commits, so the empty
// tail remains open when a longer reading fails later on.
void add_cls_advs1_c() {
    Rules<cls_advs1_c> rules;
    auto [Tail, Words, Rest] = rules.arguments();
    TextVar P, H, Post, D;
    SenlistVar R1, R2, T;
    SyntVar NP;

    // The constraint comes last because it compares the preposition, its closing word and the
    // object's head, and these are known only after the three reads above it.
    rules.rule("a prepositional phrase") = {
        preposition0_0("adv", P, Words, R1),
        np0_0(NP, "Preposition Object", H, R1, R2),
        handle_prep_0("adv", P, Post, R2, Rest),
        prep_obj_constraint_0(P, Post, H),
        Tail == Term<SyntList>(
                    {adv_p(preposition(P), np2s({NP}, function("Preposition Object")), preposition(Post))}),
    };
    // Same change as in cls_advs1, but without the test on the subject, which is not an argument
    // here.
    rules.rule("投資 and an object: with") = {
        begins(Words, {"投資"}, T),
        np_0(NP, "object", _, T, Rest),
        verb_0(_, Rest, _),
        Tail == Term<SyntList>({adv_p(
                    preposition("with"), np2s({NP}, function("Preposition Object")), preposition(""))}),
    };
    rules.rule("an adverb") = {adverb_0(D, Words, Rest), Tail == Term<SyntList>({adverb(D)})};
    rules.rule("none") = {Tail == nil, Rest == Words};
}

// A test that builds nothing: it fails for words opening with 和 or 那一天 and succeeds for others,
// nil included.
void add_cls_advs_cons() {
    Rules<cls_advs_cons> rules;
    rules.stand_in(StandIn::replaces, "parser/recognisers/leading_words.native.cpp");
    auto [Words] = rules.arguments();

    rules.rule("和") = {begins(Words, {"和"}, _), refuse()};
    rules.rule("那一天") = {begins(Words, {"那一天"}, _), refuse()};
    rules.rule("otherwise") = {};
}

// Makes the clause an attribute of Noun and decides its voice. The passive is chosen when the
// clause has no subject and no object, Noun cannot be the verb's subject, and Noun can be its
// object. The verbs, adverbs and adverbials are carried over unchanged.
void add_adj_clause_constraint0() {
    Rules<adj_clause_constraint0> rules;
    auto [Subject, Noun, Clause, Attribute] = rules.arguments();
    TextVar V, W;
    SyntVar SubjectPart, Advs, Adverbial, F;

    // Gives the same result as the last rule; the commit keeps that rule from offering it a second
    // time.
    rules.rule("one verb and its object") = {
        Clause ==
            sub_clause(_,
                       _,
                       np2s(nil, _),
                       phrase(vp1(_, verbs({verb(V)}, _), _, adverbial(nil)), function("cls_predicator")),
                       preposition("的")),
        has_letter("verb", V, 'b'),
        subject_constraint_0(Subject, V),
        commit,
        Attribute == adj_ph(Clause, modify(Noun)),
    };
    // The place that the verb acts on: the clause becomes passive.
    rules.rule("the head noun as the object") = {
        Clause ==
            sub_clause(
                _, _, SubjectPart, phrase(vp0(Advs, verbs({verb(V)}, W), Adverbial), F), preposition("的")),
        SubjectPart == np2s(nil, _),
        !subject_constraint_0(Noun, V),
        verb_object_constraint_0(V, Noun),
        Attribute ==
            adj_ph(sub_clause(conjunction(""),
                              modify(Noun),
                              SubjectPart,
                              phrase(passive_voice(auxiliary("是"), Advs, verbs({verb(V)}, W), Adverbial), F),
                              preposition("的")),
                   modify(Noun)),
    };
    rules.rule("the clause as it stands") = {Attribute == adj_ph(Clause, modify(Noun)), commit};
}

// Drops one leading 而, so 而 努力 becomes 努力.
void add_rid_of_er() {
    Rules<rid_of_er> rules;
    auto [Words, Rest] = rules.arguments();

    // Without the commit the next rule would also offer the words with 而 still in place.
    rules.rule("而") = {begins(Words, {"而"}, Rest), commit};
    rules.rule("unchanged") = {Rest == Words};
}

}  // namespace

// Each call fills a different relation, so what decides between readings is the order of rules
// inside each function.
void define_relative_clause_adverbials() {
    add_cls_advs();
    add_cls_advs1();
    add_cls_advs1_c();
    add_cls_advs_cons();
    add_adj_clause_constraint0();
    add_rid_of_er();
}

}  // namespace talmo::parser::bCEP1
