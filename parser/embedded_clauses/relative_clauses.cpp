// A relative clause before its head noun, once its subject and predicate are read: how the
// clause ends (的 or 之, 時 的, 後, a head noun that needs no particle, a second predicate before
// the particle), the clause as an attribute, and the attributes that follow it.
#include "parser/embedded_clauses/embedded_clauses.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP1 {
namespace {

// The clause with its usual parts; Modified is "Noun" or the head noun.
Term<Synt> clause(const Term<Synt>& subject, const Term<Synt>& predicate,
                  const Term<Text>& modified = "Noun") {
    // The tree gets 的 whether the words had 的, 之 or no particle. When the caller names no head
    // noun, the text "Noun" stands in its place.
    return sub_clause(conjunction(""), modify(modified), subject, predicate, preposition("的"));
}
// Used where an ending skips adj_clause_constraint_0 and takes the clause as it is.
Term<Synt> plain_attribute(const Term<Synt>& clause_term) { return adj_ph(clause_term, modify("Noun")); }
Term<Synt> adjective_item(const Term<Text>& adj) { return adj_ph(advs1(nil), adjective(adj)); }
// Yields a step for a rule body, not a bool, so the test is made when the rule runs and Subject is
// known.
Step has_subject(const Term<Synt>& subject) { return !(subject == np2s(nil, _)); }

// The four rules on longer patterns that open with 的 must stay above the plain particle rule,
// which commits as soon as it sees 的 or 之 and so cuts off whatever follows it. In 生產 的 , 銷售 的 產品,
// the first rule takes the verb 銷售 from after the comma, finds the second 的 behind it and leaves
// Rest at 產品 if no further attribute is read.
void add_particle_endings(Rules<adj_cls_c> rules) {
    // Words is what follows the predicate, and Rest is what remains once the attributes are read,
    // normally opening with the head noun. Attributes lists the clause first and then the
    // attributes between it and the noun. Role is the part the whole noun phrase plays in the
    // outer sentence.
    auto [Attributes, Subject, Predicate, SubjectHead, Verb, Role, Words, Rest] = rules.arguments();
    TextVar Verb2, X, Y, Z, N, W, P;
    SenlistVar T, T2, R2, After, Before, Joined;
    SyntVar Verbs2, Predicate2, Item, C;
    SyntListVar More;

    // 生產 的, 銷售 的 產品: the second predicate joined by "and".
    rules.rule("的, a comma and a second predicate") = {
        Words == plain_words({"的", ","}, T),
        aux_or_verb_0(T),
        get_verbs0_0(Verbs2, Verb2, T, T2),
        !member_0(Verb2, {"是", "為", "用"}),
        get_vp_rest0(Predicate2, advs(nil), Verbs2, Verb2, SubjectHead, "cls_predicator", T2, R2),
        begins(R2, {"的"}, After),
        C == clause(Subject, vp2s({Predicate, conjunction("and"), Predicate2}, "cls_predicator")),
        null_or_adj_c(More, Role, After, Rest),
        adj_clause_constraint_0(C, Rest, Item),
        Attributes == cons(Item, More),
    };
    // Covers the exact run 的 X " Y Z ". The marks are dropped, both adjectives become attributes
    // after the clause, and Z is put back in front of the remaining words as the head noun.
    rules.rule("的, an adjective and a quoted adjective and noun") = {
        Words == plain_words({"的", X, "\"", Y, Z, "\""}, After),
        is_adjective(X, _),
        is_adjective(Y, _),
        is_noun(Z, _),
        Attributes ==
            Term<SyntList>(
                {plain_attribute(clause(Subject, Predicate)), adjective_item(X), adjective_item(Y)}),
        Rest == cons(single(Z), After),
    };
    // Takes out both quotation marks and joins what was inside to what follows: 的 " A B " C is
    // read on as A B C.
    rules.rule("的 and a quotation") = {
        begins(Words, {"的", "\""}, T),
        searchkeystr1_0(T, "\"", Before, After),
        join_lists<Sen>(Before, After, Joined),
        null_or_adj_0(More, Role, Joined, Rest),
        adj_clause_constraint_0(clause(Subject, Predicate), Rest, Item),
        Attributes == cons(Item, More),
    };
    // 努力 directly after the particle is taken as the head noun, so no further attributes are
    // looked for. It does not commit, so if the constraint fails the plain particle rule still
    // gets its turn.
    rules.rule("的 before 努力") = {
        Words == cons(single(P), Rest),
        member_0(P, {"的", "之"}),
        noun_0("努力", Rest, _),
        adj_clause_constraint_0(clause(Subject, Predicate), Rest, Item),
        Attributes == cons(Item, nil),
    };
    // Once the particle is there, no other ending is tried.
    rules.rule("的 or 之") = {
        Words == cons(single(P), T),
        member_0(P, {"的", "之"}),
        commit,
        null_or_adj_c(More, Role, T, Rest),
        noun_0(_, Rest, After),
        check_cls_end(Role, After),
        adj_clause_constraint_0(clause(Subject, Predicate), Rest, Item),
        Attributes == cons(Item, More),
    };
    // The word before 的 is consumed but not kept in the tree, and the clause is taken without a
    // check against the head noun.
    rules.rule("外 or 以內 的") = {
        Words == plain_words({W, "的"}, T),
        member_0(W, {"外", "以外", "內", "以內"}),
        null_or_adj_c(More, Role, T, Rest),
        Attributes == cons(plain_attribute(clause(Subject, Predicate)), More),
    };
    // Both words are consumed, and neither 所得到 nor its sense is recorded in the clause.
    rules.rule("所得到 的") = {
        Words == plain_words({"所得到", "的"}, T),
        null_or_adj_c(More, Role, T, Rest),
        Attributes == cons(plain_attribute(clause(Subject, Predicate)), More),
    };
    // 他 來 時 的 情形: "the situation when he came".
    rules.rule("時 的: when") = {
        Words == plain_words({"時", "的"}, T),
        commit,
        adjs_c_0(More, T, Rest),
        Attributes ==
            cons(adj_ph(sub_clause(conjunction("when"), modify("Noun"), Subject, Predicate, preposition("")),
                        modify("Noun")),
                 More),
    };
    // The noun is read as a test and nothing is consumed, so the caller finds it still at the head
    // of Rest.
    rules.rule("逾 before a noun") = {
        is_verb("逾", _),
        get_verb_0(Predicate, "逾"),
        noun_0(_, Words, _),
        Attributes == Term<SyntList>({plain_attribute(clause(Subject, Predicate))}),
        Rest == Words,
    };
}

// With no particle to mark the end, these rules recognise it by a particular noun or verb. Where
// the noun follows directly, Rest is Words unchanged. The last rule reads 並 將 A B 的 N by cutting
// at 的, putting 將 back in front of A B and requiring that stretch to be a complete verb phrase; it
// is then joined to the first predicate by 並.
void add_endings_without_particle(Rules<adj_cls_c> rules) {
    auto [Attributes, Subject, Predicate, SubjectHead, Verb, Role, Words, Rest] = rules.arguments();
    TextVar N, W, X, Y, K, B, V;
    SenlistVar T, Before, After;
    SyntVar Item, Verbs, VP2;
    SyntListVar More;

    // Puts no condition on the predicate and does not commit. The rule for 趨勢 and 情況 further down
    // reads 情況 again, with stricter tests, as another possibility.
    rules.rule("before 進展情況 or 情況") = {
        noun_0(N, Words, _),
        member_0(N, {"進展情況", "情況"}),
        Attributes == Term<SyntList>({plain_attribute(clause(Subject, Predicate))}),
        Rest == Words,
    };
    // The verb alone marks the ending, so attributes are read straight from Words with no particle
    // to remove.
    rules.rule("輸") = {
        is_verb("輸", _),
        get_verb_0(Predicate, "輸"),
        adjs_c_0(More, Words, Rest),
        Attributes == cons(plain_attribute(clause(Subject, Predicate)), More),
    };
    // Passes the noun itself as the modified word, so the clause names 協議 or 條約 instead of the
    // general "Noun".
    rules.rule("before 協議 or 條約") = {
        noun_0(N, Words, _),
        member_0(N, {"協議", "條約"}),
        adj_clause_constraint_0(clause(Subject, Predicate, N), Words, Item),
        Attributes == cons(Item, nil),
        Rest == Words,
    };
    // 奪冠 的 實力: "the strength to win the title".
    rules.rule("奪冠 before 成績 or 能力") = {
        Words == cons(single(W), _),
        member_0(W, {"成績", "過程", "實力", "能力"}),
        Subject == np2s(nil, _),
        Predicate == phrase(vp0(_, verbs(cons(verb("奪冠"), _), _), adverbial(nil)), _),
        Attributes == Term<SyntList>({adj_ph(np2s({participle_np(Predicate, function("Preposition Object"))},
                                                  function("Preposition Object")),
                                             preposition("的"))}),
        Rest == Words,
    };
    // Needs a subject: a bare verb before 條件 is not taken as a clause here.
    rules.rule("a subject before 條件") = {
        noun_0("條件", Words, _),
        has_subject(Subject),
        adj_clause_constraint_0(clause(Subject, Predicate, "條件"), Words, Item),
        Attributes == cons(Item, nil),
        Rest == Words,
    };
    // Needs a predicate with an object and no adverbials. The adjective is read as a further
    // attribute, but the constraint is given Words from the adjective on, not Rest.
    rules.rule("生產 before an adjective and 企業") = {
        Predicate == phrase(vp1(_, Verbs, _, adverbial(nil)), _),
        get_verb_0(Verbs, "生產"),
        Words == plain_words({X, Y}, _),
        is_adjective(X, _),
        Y == "企業",
        adjs_c_0(More, Words, Rest),
        adj_clause_constraint_0(clause(Subject, Predicate, Y), Words, Item),
        Attributes == cons(Item, More),
    };
    // ... 並 將 ... 的: a second predicate with its own 將 or 把.
    rules.rule("並 and a 將 or 把 predicate before 的") = {
        Role == "object",
        Words == plain_words({K, B}, T),
        member_0(B, {"將", "把"}),
        member_0(K, {"並", "並且", "而且"}),
        is_void("的", _),
        searchkeystr1_0(T, "的", Before, After),
        adv_VP_0(VP2, "", _, "predicator", cons(single(B), Before), nil),
        adjs_c_0(More, After, Rest),
        adj_clause_constraint_0(
            clause(Subject, vp2s({Predicate, conjunction(K), VP2}, "cls_predicator")), Rest, Item),
        Attributes == cons(Item, More),
    };
}

// Joins further predicates to the one already read. For 研究 和 開發 的 產品, Words opens with 和: K is 和,
// the second verb is 開發, After is 產品 and the conjunction stays 和; with "^" it would become "and".
// The test for a comma before 但, 必將 or 從而 looks at Words before get_conj_comma can alter it. The
// commit comes once the second predicate is followed by 的, so if the head noun then fails, no
// later ending is tried.
void add_coordinated_predicates(Rules<adj_cls_c> rules) {
    auto [Attributes, Subject, Predicate, SubjectHead, Verb, Role, Words, Rest] = rules.arguments();
    TextVar N, K, E, Verb2, X, Y, W;
    SenlistVar T, P1, R1, P2, After, W1, R2, T2;
    SyntVar VP1, VP2, Adv, Verbs2, Predicate2, Item, NP;
    SyntListVar More;

    // For ", A , B 的 N" the words are cut at the second comma and at 的, and A and B must each be a
    // complete verb phrase. The tree reads predicate, comma, A, "and", B. The head noun must also
    // close its phrase, which keeps a longer sentence from being swallowed as one clause.
    rules.rule("a comma and two more predicates before 的") = {
        begins(Words, {","}, T),
        Subject == np2s(nil, _),
        member_0(Role, {"Preposition Object", "object"}),
        searchkeystr1_0(T, ",", P1, R1),
        searchkeystr1_0(R1, "的", P2, After),
        vp_0(VP1, "", _, "predicator", P1, nil),
        vp_0(VP2, "", _, "predicator", P2, nil),
        adjs_c_0(More, After, Rest),
        noun_0(N, Rest, T2),
        phrase_end_0(T2),
        adj_clause_constraint_0(
            clause(Subject, vp2s({Predicate, comma(","), VP1, conjunction("and"), VP2}, "cls_predicator"), N),
            Rest,
            Item),
        Attributes == cons(Item, More),
    };
    // 研究 和 開發 的 產品: the predicates joined by 和.
    rules.rule("a coordinating word and a second predicate before 的") = {
        !all({Words == cons(single(","), cons(single(X), _)), member_0(X, {"但", "必將", "從而"})}),
        member_0(Role, {"subject", "object", "pd_object", "Preposition Object"}),
        get_conj_comma(Words, W1),
        !begins(W1, {"或", "由"}, _),
        W1 == cons(single(K), T),
        member_0(K,
                 {"^",
                  ",",
                  "和",
                  "而且",
                  "及",
                  "以及",
                  "或",
                  "或者",
                  "而又",
                  "並",
                  "且又",
                  "卻",
                  "但",
                  "並且",
                  "且"}),
        null_or_advs_0(Adv, T, R1),
        get_verbs0_0(Verbs2, Verb2, R1, T2),
        !member_0(Verb2, {"是", "為", "用", "象徵"}),
        get_vp_rest0(Predicate2, advs({Adv}), Verbs2, Verb2, SubjectHead, "cls_predicator", T2, R2),
        begins(R2, {"的"}, After),
        commit,
        form_cls_conj(K, E),
        adjs_c_0(More, After, Rest),
        noun_0(N, Rest, _),
        adj_clause_constraint_0(
            clause(Subject, vp2s({Predicate, conjunction(E), Predicate2}, "cls_predicator"), N), Rest, Item),
        Attributes == cons(Item, More),
    };
    // ... 卻 技術 落後 的 工廠: X Y read as 有 X that is Y.
    rules.rule("卻 or 但 and a noun with its adjective") = {
        Role == "object",
        Words == plain_words({K, X, Y, "的"}, T),
        member_0(K, {"卻", "但", "但是"}),
        is_adjective(Y, _),
        !is_noun(Y, _),
        Y != "沒有",
        change_adj(X, Y),
        NP == np2s({phrase(noun_phrase(adjs({adjective_item(Y)}, modify(X)), noun(X)), function("object"))},
                   function("object")),
        Predicate2 ==
            phrase(vp1(advs(nil), verbs({verb("有")}, "有"), NP, adverbial(nil)), function("cls_predicator")),
        adjs_c_0(More, T, Rest),
        Attributes == cons(plain_attribute(clause(
                               Subject, vp2s({Predicate, conjunction(K), Predicate2}, "cls_predicator"))),
                           More),
    };
}

// Words that open with 的 or 之 do not get this far, as the particle rule has already committed on
// them. These endings rest on the verb, on a degree adverb or on the noun that follows.
void add_later_endings(Rules<adj_cls_c> rules) {
    auto [Attributes, Subject, Predicate, SubjectHead, Verb, Role, Words, Rest] = rules.arguments();
    TextVar A, J, N, W, M;
    SenlistVar T, After;
    SyntVar Item;
    SyntListVar More;

    // The adjective is first read as a test; null_or_adj_0 then starts again from Words, so it is
    // still taken as an attribute.
    rules.rule("包括 before an adjective of letter c") = {
        Verb == "包括",
        adjective_0(A, Words, _),
        has_letter("adjective", A, 'c'),
        null_or_adj_0(More, Role, Words, Rest),
        Attributes == cons(plain_attribute(clause(Subject, Predicate)), More),
    };
    // The attributes are read before the constraint, because the constraint needs Rest, which is
    // known only afterwards.
    rules.rule("派往") = {
        get_verb_0(Predicate, "派往"),
        adjs_0(More, Role, Words, Rest),
        adj_clause_constraint_0(clause(Subject, Predicate), Rest, Item),
        Attributes == cons(Item, More),
    };
    // 所 already marks the verb as part of a clause, so the ending needs no particle. It works on
    // Verb as text, where 派往 is looked up in the predicate.
    rules.rule("a verb beginning with 所") = {
        text_join("所", _, Verb),
        adjs_0(More, Role, Words, Rest),
        adj_clause_constraint_0(clause(Subject, Predicate), Rest, Item),
        Attributes == cons(Item, More),
    };
    // 畢業 後 的 工作: "the work after graduating".
    rules.rule("後: after") = {
        Role == "object",
        begins(Words, {"後"}, T),
        adjs_0(More, "object", T, Rest),
        Attributes ==
            cons(adj_ph(sub_clause(conjunction("after"), modify("Noun"), Subject, Predicate, preposition("")),
                        modify("Noun")),
                 More),
    };
    // Reads an adverb beginning with 最 or 較, an adjective and then what get_de_0 takes off. With 最
    // 好 的 N, the attributes are the clause and 最 好, and Rest opens with N. 沒有 and words that are
    // also prepositions are kept from passing as the adjective.
    rules.rule("最 or 較 and an adjective") = {
        adverb_0(A, Words, T),
        either(text_join("最", _, A), text_join("較", _, A)),
        adjective_0(J, T, After),
        J != "沒有",
        !is_preposition(J, _),
        check_adj_de_0(J, After),
        get_de_0(After, Rest),
        adj_clause_constraint_0(clause(Subject, Predicate), Rest, Item),
        Attributes == Term<SyntList>({Item, adj_ph(advs1({adverb(A)}), adjective(J))}),
    };
    // 一 becomes an attribute after the clause, and the noun is put back at the head of Rest. The
    // noun's text is used in both places where the clause names what it modifies.
    rules.rule("一 before a noun") = {
        Words == plain_words({"一", N}, T),
        is_noun(N, _),
        Attributes ==
            Term<SyntList>({adj_ph(clause(Subject, Predicate, N), modify(N)), adjective_item("一")}),
        Rest == cons(single(N), T),
    };
    // Built like the rule for 一, but limited to subjects and closed to 給, after which 這一 can open
    // an object.
    rules.rule("這一 before a subject noun") = {
        Role == "subject",
        Words == plain_words({"這一", N}, T),
        Verb != "給",
        is_noun(N, _),
        Attributes ==
            Term<SyntList>({adj_ph(clause(Subject, Predicate, N), modify(N)), adjective_item("這一")}),
        Rest == cons(single(N), T),
    };
    // no_de_constraint comes first so that an adjective directly before 設備 is not turned into a
    // clause. The noun is compared as a whole word here, not read through noun_0.
    rules.rule("before 設備, 能力, 窩點 or 現象") = {
        no_de_constraint(Predicate),
        Words == cons(single(W), _),
        member_0(W, {"設備", "能力", "窩點", "現象"}),
        adj_clause_constraint_0(clause(Subject, Predicate, W), Words, Item),
        Attributes == cons(Item, nil),
        Rest == Words,
    };
    // Here the clause keeps the general "Noun" as what it modifies, unlike the rule for 設備 above.
    rules.rule("before 提案") = {
        no_de_constraint(Predicate),
        noun_0("提案", Words, _),
        adj_clause_constraint_0(clause(Subject, Predicate), Words, Item),
        Attributes == cons(Item, nil),
        Rest == Words,
    };
    // 解決 is excluded because 問題 is naturally its object: 解決 問題 is a verb phrase, not a clause
    // before a noun. A subject is required as well.
    rules.rule("a subject before 問題") = {
        Verb != "解決",
        has_subject(Subject),
        no_de_constraint(Predicate),
        noun_0("問題", Words, _),
        adj_clause_constraint_0(clause(Subject, Predicate), Words, Item),
        Attributes == cons(Item, nil),
        Rest == Words,
    };
    // The predicate must have no object and no adverbials, and its verb must not double as an
    // adjective, since an adjective before 趨勢 is simply an attribute.
    rules.rule("before 趨勢 or 情況") = {
        noun_0(N, Words, _),
        member_0(N, {"趨勢", "勢頭", "狀態", "情況"}),
        !is_adjective(Verb, _),
        Predicate == phrase(vp0(_, _, adverbial(nil)), _),
        adj_clause_constraint_0(clause(Subject, Predicate), Words, Item),
        Attributes == cons(Item, nil),
        Rest == Words,
    };
}

// These rules search ahead for 的, 等 or 公司 and require the stretch before it to be read to its end.
// In 生產 電視機 賺錢 的 工廠, W is 賺錢, nothing stands between it and 的, and 工廠 must be a possible subject
// of both 生產 and 賺錢. The second verb phrase then becomes an infinitive at the front of the first
// predicate's adverbials through add_adv, instead of a coordinated predicate.
void add_comma_clauses(Rules<adj_cls_c> rules) {
    auto [Attributes, Subject, Predicate, SubjectHead, Verb, Role, Words, Rest] = rules.arguments();
    TextVar K, A1, A2, V1, V2, N, M, W, V0, R;
    SenlistVar T, P1, R1, P2, After, X1, X2, X3, X4, P, T2;
    SyntVar Ph1, Ph2, VP, Adv, Predicate2, Item, VPs;
    SyntListVar More, Items, Sentences;

    // The second phrase and the head noun are checked before the first phrase is read, so a wrong
    // cut fails early. Both phrases must be used up completely. Whichever comma stood in the
    // words, the tree has a comma after the first predicate and "and" before the last.
    rules.rule("a comma and two more verb phrases before 的 or a head noun") = {
        Role == "object",
        Words == cons(single(M), T),
        member_0(M, {",", "^"}),
        member1_2(K, {"^", ","}),
        searchkeystr1_0(T, K, P1, R1),
        search_cls_end(R1, P2, After),
        get_adverb_0(A2, P2, X1),
        !is_conj(A2, _),
        verb_0(V2, X1, X2),
        V2 != "是",
        get_vp_rest0(Ph2, advs({adverb(A2)}), verbs({verb(V2)}, V2), V2, "", "cls_predicator", X2, nil),
        adjs_c_0(More, After, Rest),
        noun_0(N, Rest, _),
        has_noun_letter(N, 'p'),
        get_adverb_0(A1, P1, X3),
        verb_0(V1, X3, X4),
        get_vp_rest0(Ph1, advs({adverb(A1)}), verbs({verb(V1)}, V1), V1, "", "cls_predicator", X4, nil),
        adj_clause_constraint_0(
            clause(Subject, vp2s({Predicate, comma(","), Ph1, conjunction("and"), Ph2}, "cls_predicator")),
            Rest,
            Item),
        Attributes == cons(Item, More),
    };
    // The words from the comma to 等 must be read in full as verb phrases. Their list is reused
    // with the first predicate and a comma put in front, and it keeps its own role. Words that
    // begin with a conjunction are left out.
    rules.rule("a comma and verb phrases closed by 等") = {
        Role == "object",
        Words == cons(single(M), T),
        member_0(M, {",", "^"}),
        !conjunction_0(_, T, _),
        Subject == np2s(nil, _),
        is_noun("等", _),
        searchkey1_0(T, "等", P, After),
        adv_VPS_0(vp2s(Items, R), _, "", "predicator", P, nil),
        adjs_c_0(More, After, Rest),
        noun_0(N, Rest, _),
        has_noun_letter(N, 'p'),
        adj_clause_constraint_0(clause(Subject, vp2s(list({Predicate, comma(",")}, Items), R)), Rest, Item),
        Attributes == cons(Item, More),
    };
    // 生產 電視機 賺錢 的 工廠: the second verb phrase says what the first is for.
    rules.rule("a second verb phrase of purpose before 的") = {
        Role == "object",
        Subject == np2s(nil, _),
        Words == cons(single(W), T),
        once({
            get_verb_0(Predicate, V0),
            is_verb(W, _),
            !has_letter("verb", W, 'e'),
            searchkeystr1_0(T, "的", P, After),
            get_VP_rest_0(VP, advs(nil), verbs({verb(W)}, W), W, "", "predicator", P, nil),
        }),
        adjs_c_0(More, After, Rest),
        noun_0(N, Rest, _),
        subject_constraint_0(N, V0),
        has_noun_letter(N, 'l'),
        subject_constraint_0(N, W),
        Adv == adv(infinitive(conjunction(""), vp2s({VP}, "adv_predicator")), modify(W)),
        add_adv(Predicate2, Predicate, Adv),
        Attributes == cons(plain_attribute(clause(Subject, vp2s({Predicate2}, "predicator"))), More),
    };
    // 他們 說, 我們 做 的 事: "the things that they say, we do".
    rules.rule("a subject and comma-joined clauses before 的") = {
        Role == "object",
        Words == cons(single(M), T),
        member_0(M, {",", "^"}),
        Subject == np2s(list<SyntList>({_}, _), _),
        searchkey1_0(T, "的", P, After),
        adjs_c_0(More, After, Rest),
        noun_0(N, Rest, T2),
        phrase_end_0(T2),
        has_noun_letter(N, 'p'),
        cls_sentences_c(Sentences, cons(single(M), P), nil),
        Sentences != nil,
        Attributes ==
            cons(adj_phrase(
                     preposition("that"),
                     np2s({phrase(phrase_list(
                                      cons(sentence(adverbial(nil), Subject, vp2s({Predicate}, "predicator")),
                                           Sentences)),
                                  function("Preposition Object"))},
                          function("Preposition Object")),
                     preposition("")),
                 More),
    };
    // The words before 公司 must be attributes to the last one, hence the nil. No particle is
    // needed, because these verbs commonly describe a company.
    rules.rule("a producing verb before 公司") = {
        member_0(Verb, {"生產", "銷售", "代理", "製造"}),
        member_0(Role, {"object", "pd_object"}),
        is_noun("公司", _),
        searchkeystr_0(Words, "公司", P, Rest),
        adjs_c_0(More, P, nil),
        Attributes == cons(plain_attribute(clause(Subject, Predicate)), More),
    };
    // 沒有 很 好 的 ...: a negated clause and a degree adverb with its adjective.
    rules.rule("a negated clause, a degree adverb and an adjective") = {
        Words == plain_words({K, A1, "的"}, T),
        once({
            Subject == np2s(nil, _),
            Predicate == phrase(vp0(_, verbs(cons(auxiliary(N), _), _), adverbial(nil)), _),
            member_0(N, {"不", "沒", "沒有", "未", "未曾"}),
            member_0(K, {"有些", "頗為", "相當", "很", "十分", "非常"}),
        }),
        adjs_c_0(More, T, Rest),
        Attributes ==
            list({plain_attribute(clause(Subject, Predicate)), adj_ph(advs1({adverb(K)}), adjective(A1))},
                 More),
    };
}

}  // namespace

// Keep this order: rules are tried as they were added, and the commits in the particle and
// coordinated groups cut off the groups after them. The caller hands in the rule set, so rules it
// adds before this call are tried ahead of these endings.
void add_relative_clause_endings(Rules<adj_cls_c> rules) {
    add_particle_endings(rules);
    add_endings_without_particle(rules);
    add_coordinated_predicates(rules);
    add_later_endings(rules);
    add_comma_clauses(rules);
}

}  // namespace talmo::parser::bCEP1
