// What may follow a verb phrase inside its clause: the boundaries before which nothing adverbial
// is read (", 這", 由, 而 被), connective frames (之所以 ... 是, 無論 ... 如何, ... 除外), bracketed
// and quoted insertions; and the optional adverb of get_but_0.
#include "parser/verb_groups/adverbial_shapes.h"

namespace talmo::parser::bCEP4 {
namespace {

// A clause with no subject of its own: adv_clause(Conj, adverbial([]), np2s([], ...), VP, "").
Term<Synt> bare_clause(const Term<Synt>& conj, const Term<Synt>& verb_phrase) {
    // The last slot holds the word that closes the clause. It is the empty word here because
    // nothing closes it, where a clause such as 當 ... 時 puts 時.
    return adv_clause(conj, adverbial(nil), no_subject(), verb_phrase, preposition(""));
}

// These clauses are added first and so get the first look at the words. A boundary answers with
// adverbial(nil) and Rest equal to Words, which hands everything back, comma included, and its
// commit keeps later clauses from reading the same words as an adverbial after all.
void add_boundaries(Rules<adverbialz_0> rules) {
    // Role, Head and Words describe the request; Adv and Rest are the answer. Head is the word
    // that the adverbials found are attached to through modify(Head), and Rest is where the caller
    // goes on reading.
    auto [Adv, Role, Head, Words, Rest] = rules.arguments();
    TextVar W, N, P, C, K, X, A, V;
    SenlistVar T, R, B1, A1, B2, L1, W1, B, A2, AfterClose;
    SyntVar VP, VP1, VP2;
    SyntListVar PL, L;

    // The pattern needs both words at the very front, and the open tail accepts whatever comes
    // after them. For , 這 個 問題 the answer is no adverbial and the same four words.
    rules.rule("comma and 這") = {
        Words == plain_words({",", "這"}, _),
        commit,
        Adv == adverbial(nil),
        Rest == Words,
    };
    // Ends the recursion of the clauses that call adverbialz_0 again on what they leave over: when
    // no words remain, their list of adverbials closes with nil.
    rules.rule("no words") = {Words == nil, commit, Adv == adverbial(nil), Rest == nil};
    // A 上, 來 or 去 that closes the phrase is consumed and adds no adverbial.
    rules.rule("上, 來 or 去 at a phrase end") = {
        Words == cons(single(W), T),
        member_0(W, {"上", "來", "去"}),
        phrase_end_0(T),
        commit,
        Adv == adverbial(nil),
        Rest == T,
    };
    // The noun has to carry the letter b in the dictionary. Without it , 以 passes on to later
    // clauses, among them the frame 以 ... 為有效.
    rules.rule("comma, 以 and a noun with the letter b") = {
        Words == plain_words({",", "以", N}, _),
        replaced_by_dic_0("noun", N, 'b', nil),
        commit,
        Adv == adverbial(nil),
        Rest == Words,
    };
    // The comma is part of the pattern. A 從 with no comma before it is caught by the clause for 由
    // or 從 below, but a 其中 with no comma is not.
    rules.rule("comma and 從 or 其中") = {
        begins(Words, {","}, T),
        preposition_0(P, T, _),
        member_0(P, {"從", "其中"}),
        commit,
        Adv == adverbial(nil),
        Rest == Words,
    };
    // The conjunction is recognised but not consumed, so it is still there to join what follows. A
    // 並 behind a comma has its own clause in add_connective_frames.
    rules.rule("還是, 並 or 再") = {
        conjunction_0(C, Words, _),
        member_0(C, {"還是", "並", "再"}),
        commit,
        Adv == adverbial(nil),
        Rest == Words,
    };
    // , 在 吃 飯 後 就 去 ... 以後: the second action comes "after" the first.
    rules.rule("comma, 在 ... 就 ... 以後") = {
        Words == plain_words({",", "在"}, T),
        member1_2(K, {"以後", "之後"}),
        is_preposition(K, _),
        is_adverb("就", _),
        verb_0(_, T, _),
        searchkeystr1_0(T, "就", B1, A1),
        searchkeystr1_0(A1, K, B2, Rest),
        phrase_end_0(Rest),
        vp_0(VP1, "", _, "predicator", B1, L1),
        rid_of_hou(L1, nil),
        adv_VP_0(VP2, "", _, "predicator", B2, nil),
        Adv == adverbial({phrase_list({comma(","),
                                       participle_np(VP2, function("Preposition Object")),
                                       eng("after"),
                                       participle_np(VP1, function("Preposition Object"))})}),
    };
    // R is what follows the conjunction, and its first word decides: 而 被 取消 comes back whole,
    // while 而 before other words stays open to later clauses such as 而不是 and a verb phrase.
    rules.rule("而 before 被 or 對") = {
        conjunction_0(C, Words, R),
        C == "而",
        R == cons(single(X), _),
        member_0(X, {"被", "對"}),
        commit,
        Adv == adverbial(nil),
        Rest == Words,
    };
    // The first word alone decides, so 由 他 負責 is returned untouched. The general prepositional
    // clause can therefore meet 由 only when a comma stands in front of it.
    rules.rule("由 or 從") = {
        Words == cons(single(W), _),
        member_0(W, {"由", "從"}),
        commit,
        Adv == adverbial(nil),
        Rest == Words,
    };
    // The closing bracket must follow the adverb at once. ( 暫時 ) 離開 gives the three items in order
    // and Rest = 離開; a longer insertion is left to the clause for a phrase in brackets.
    rules.rule("an adverb in brackets") = {
        begins(Words, {"("}, T),
        adverb_0(A, T, R),
        begins(R, {")"}, A2),
        commit,
        Adv == adverbial({phrase_list({comma("("), adverb(A), comma(")")})}),
        Rest == A2,
    };
    // , 之所以 ... , 是 因為 ...: "being because ...".
    rules.rule("comma, 是 and a reason") = {
        Words == plain_words({",", "是"}, T),
        is_adverb("之所以", _),
        rid_of_because_0(T, R),
        verb_0(_, R, _),
        adv_VP_0(VP, "", V, "predicator", R, Rest),
        Adv == adverbial({comma(","), adv(bare_clause(present_participle(V), VP), modify(Head))}),
    };
    // searchkeystr_0 leaves the key at the head of A2, so the bracket is appended to B for
    // ph_parsing_0 and then skipped in A2. For ( 甲 乙 ) 丙, B is ( 甲 乙, B2 is ( 甲 乙 ), and
    // AfterClose is 丙, which is searched for more adverbials. The split is made on Words and not
    // on W1, so a leading comma becomes part of the phrase.
    rules.rule("a phrase in brackets") = {
        get_comma_0(Words, W1),
        begins(W1, {"("}, _),
        searchkeystr_0(Words, ")", B, A2),
        append_words(B, {single(")")}, B2),
        ph_parsing_0(B2, PL),
        commit,
        A2 == cons(_, AfterClose),
        adverbialz_0(adverbial(L), Role, Head, AfterClose, Rest),
        Adv == adverbial(cons(phrase_list(PL), L)),
    };
    // Applies only while is_question() holds. The words "is it" are supplied here and do not come
    // from the sentence; get_ques_adj_0 consumes just the adjective.
    rules.rule("the adjective of a question") = {
        is_question(),
        get_ques_adj_0(A, Words, Rest),
        commit,
        Adv == adverbial({phrase_list({eng("is"), eng("it"), adjective(A)})}),
    };
}

// Several of these frames close on a second marker. They split the words at that marker and parse
// the part in between by itself, with nil as the permitted remainder: if one word of the span is
// left over, the frame fails and the next clause is tried.
void add_connective_frames(Rules<adverbialz_0> rules) {
    auto [Adv, Role, Head, Words, Rest] = rules.arguments();
    TextVar V, W, C, P, Q, A, H;
    SenlistVar T, R, W1, W2, W3, W4, B, A2;
    SyntVar NPS, NP, VP, VPS, H0, X;
    SyntListVar PL, L;
    IntVar Length;

    // , 如 人們 所知: "as people know".
    rules.rule("如 ... 所 V") = {
        get_comma_0(Words, W1),
        begins(W1, {"如"}, T),
        nps_0(NPS, _, "subject", T, R),
        verb_0(V, R, Rest),
        text_join("所", _, V),
        phrase_end_0(Rest),
        Adv == adverbial({comma(","),
                          adv(adv_clause(conjunction("as"),
                                         adverbial(nil),
                                         NPS,
                                         phrase(vp0(advs(nil), verbs({verb(V)}, V), adverbial(nil)),
                                                function("cls_predicator")),
                                         preposition("")),
                              modify(Head))}),
    };
    // Takes all the words up to the end, so Rest is nil and nothing can follow this adverbial.
    rules.rule("comma and 例如") = {
        Words == plain_words({",", "例如"}, T),
        ph_parsing_0(T, PL),
        Rest == nil,
        Adv == adverbial({phrase_list(list({comma(","), adverb("例如")}, PL))}),
    };
    // The tail must be empty, so this covers words that break off before any example is given. The
    // text ", such as" brings its own comma, which is why no comma item is added as in the clause
    // above.
    rules.rule("comma and 如 at the end") = {
        Words == plain_words({",", W}, nil),
        member_0(W, {"如", "例如"}),
        commit,
        Adv == adverbial({adv(adverb(", such as"), modify(Head))}),
        Rest == nil,
    };
    // W1 serves only to look past the comma. Rest is the original Words, so the comma goes back to
    // the caller together with 請, 並 or 已.
    rules.rule("請, 並 or 已") = {
        get_comma_0(Words, W1),
        W1 == cons(single(W), _),
        member_0(W, {"請", "並", "已"}),
        commit,
        Adv == adverbial(nil),
        Rest == Words,
    };
    // The pattern consumes the opening quotation mark and the search the closing one, so both are
    // put back as noun terms. What stands between them must be verb phrases to the last word,
    // since nil is the remainder given to adv_VPS_0.
    rules.rule("a quoted verb phrase after a dash") = {
        Words == plain_words({"- -", "\""}, T),
        searchkey1_0(T, "\"", B, Rest),
        adv_VPS_0(VPS, _, "", "predicator", B, nil),
        Adv == adverbial({phrase_list({eng("--"), noun("\""), VPS, noun("\"")})}),
    };
    // The dash is dropped and reading starts again behind it. It stays dropped even if no
    // adverbial follows: Adv is then empty and Rest begins after the dash.
    rules.rule("a dash") = {
        begins(Words, {"-"}, T),
        adverbialz_0(Adv, Role, Head, T, Rest),
    };
    // , 而且 也 不是 ...: the conjunction opens a clause with 是.
    rules.rule("a conjunction before 是") = {
        form_comma_0(H0, Words, W1),
        rid_of_conj1_0(W1, W2),
        null_or_adv2_0(X, W2, W3),
        conjunction_0(C, W3, W4),
        has_letter("conjunction", C, 'd'),
        W4 == cons(single("是"), _),
        vp_0(VP, "", _, "predicator", W4, Rest),
        Adv == adverbial({H0, adv(X, modify(Head)), adv(bare_clause(conjunction(C), VP), modify(Head))}),
    };
    // 而 不是 去 北京: "rather than going to Beijing".
    rules.rule("而不是 and a verb phrase") = {
        get_comma_0(Words, W1),
        preposition0_0("adv", P, W1, W2),
        member_0(P, {"而不是", "而非由於", "而不是由於", "而非"}),
        handle_word_0(W, W2, _),
        text_length(W, Length),
        Length >= 2,
        !text_join("所", _, W),
        vp_0(VP, "", V, "predicator", W2, R),
        !is_preposition(V, _),
        adverbialz_0(adverbial(L), Role, Head, R, Rest),
        Adv == adverbial(cons(adv(prep_item(P, participle_object(VP)), modify(Head)), L)),
    };
    // , 無論 天氣 如何: "whatever the weather".
    rules.rule("無論 ... 如何") = {
        get_comma_0(Words, W1),
        W1 == cons(single(C), T),
        member_0(C, {"無論", "不論"}),
        member1_2(Q, {"如何", "怎樣"}),
        searchkey1_0(T, Q, B, Rest),
        phrase_end_0(Rest),
        nps_0(NPS, _, "Preposition Object", B, nil),
        Adv == adverbial({comma(","), adv(prep_item(C, NPS), modify(Head))}),
    };
    // conjunction_0 only identifies the word. vp_0 starts from Words again, so 需要 is still there
    // to be read inside the verb phrase, and the clause is opened by " that" instead.
    rules.rule("需要 as a connective") = {
        conjunction_0(C, Words, _),
        C == "需要",
        vp_0(VP, "", _, "predicator", Words, Rest),
        Adv == adverbial({adv(bare_clause(conjunction(" that"), VP), modify(Head))}),
    };
    // , 但 星期天 除外: "except Sunday".
    rules.rule("... 除外") = {
        is_preposition("除外", _),
        get_comma_0(Words, W1),
        get_but_0(A, W1, W2),
        get_comma_0(W2, W3),
        searchkeystr_0(W3, "除外", B, A2),
        nps_0(NPS, _, "Preposition Object", B, nil),
        A2 == cons(single("除外"), T),
        adverbialz_0(adverbial(L), Role, Head, T, Rest),
        Adv ==
            adverbial(list(
                {comma(","), adv(adverb(A), modify(Head)), adv(framed("", NPS, "除外"), modify(Head))}, L)),
    };
    // member1_2 offers the two closing words in turn and the search splits at the one that occurs.
    // For 三 天 以上, B is 三 天 and must be exactly one noun phrase whose head has the letter t; Rest
    // is what follows 以上.
    rules.rule("... 以上 or 以下") = {
        member1_2(Q, {"以上", "以下"}),
        is_preposition(Q, _),
        searchkeystr1_0(Words, Q, B, Rest),
        np_0(NP, "Preposition Object", H, B, nil),
        has_noun_letter(H, 't'),
        Adv == adverbial({adv(framed("", preposition_object(NP), Q), modify(Head))}),
    };
    // No adverbial begins with these words; nothing later is tried.
    rules.rule("stop words") = {
        get_comma_0(Words, W1),
        handle_word_0(W, W1, R),
        handle_word_0(V, R, _),
        !member_0(V, {"為", "市"}),
        member_0(W, {"對", "則", "更", "盼", "也", "請", "願", "就", "是", "上", "時", "但", "認"}),
        commit,
        Adv == adverbial(nil),
        Rest == Words,
    };
}

// Reads an adverb that may be absent. One of the two clauses fits whatever the words are, so the
// ... 除外 frame can call this without first testing for 但.
void add_get_but() {
    Rules<get_but_0> rules;
    auto [Adverb, Words, Rest] = rules.arguments();

    // The commit settles the choice: once an adverb has been read, backtracking does not return to
    // the answer without one.
    rules.rule("an adverb") = {adverb_0(Adverb, Words, Rest), commit};
    // The empty word reports that no adverb stood here. For , 星期天 除外 the frame then builds its
    // adverb item from "" and goes on with the same words.
    rules.rule("none") = {Adverb == "", Rest == Words};
}

}  // namespace

// The sequence of these calls is the sequence of trial. add_clause_level_phrases has to come last
// because its final clause accepts any words; a frame added behind it would be reached only on
// backtracking.
void define_clause_adverbials() {
    Rules<adverbialz_0> adverbials;
    add_boundaries(adverbials);
    add_connective_frames(adverbials);
    add_clause_level_phrases(adverbials);
    add_get_but();
}

}  // namespace talmo::parser::bCEP4
