// Fallback patterns of adjective predicatives, verb phrases as subjects and the comma split,
// and the order of all the predicate patterns.
#include "parser/fallback/predicate_groups.h"

namespace talmo::parser::bCEP2 {

void add_adjective_and_split_patterns(Rules<ph_parsing0_0> rules) {
    // The adverb rule writes a comma of its own, so it declines when one already follows the word.
    // The rule for 的是 before a comma drops that comma, because "is that" takes its place.
    auto [Words, Result] = rules.arguments();
    // In the A-not-A question X must be the beginning of Adj: 你 高 不 高興 is cut at 不 into 你 高 and
    // 高興, 你 is read as the subject, X is left as 高, and text_join finds that 高興 starts with it.
    TextVar W, D, Adj, V, H, X;
    // The comma split commits once the words before the comma have been read. If they cannot be
    // read, the later rules still get their turn; after the commit, a failure behind the comma
    // fails the whole call.
    SenlistVar T, T1, B, A, A1, A2, B1, AfterComma, R;
    SyntVar C, Q, S, I, NPX, NPY;
    SyntListVar First, Second, More;

    // 當然, ...: an adverb that opens the sentence is set off by a comma.
    rules.rule("adverb at the head") = {
        Words == cons(single(W), T),
        T != nil,
        !(T == cons(single("^"), _)),
        !(T == cons(single(","), _)),
        once({
            has_letter("adverb", W, 'b'),
            has_letter("adverb", W, 'K'),
            W != "只有",
        }),
        !verb_0(_, T, _),
        ph_parsing0_0(T, More),
        Result == list({adverb(W), comma(",")}, More),
    };
    // 最 重要 的是 ...: "the most important thing is ...".
    rules.rule("adjective 的是") = {
        once({
            is_void("的", _),
            is_verb("是", _),
            searchkeystr1_0(Words, "的是", B, A),
            get_adverb_0(D, B, B1),
            adjective_0(Adj, B1, nil),
        }),
        once({ph_vp_0(C, _, "thing", "predicator", cons(single("是"), A), R)}),
        ph_parsing0_0(R, More),
        Result == cons(statement(nps_of("thing", {adj_of({adverb(D)}, Adj)}, "subject"), pred(C)), More),
    };
    // 奇怪 的是, ...: "what is strange is that ...", with a verb in front.
    rules.rule("verb ... 的是 before a comma") = {
        Words == cons(single(V), T),
        once({
            is_verb(V, _),
            is_void("的", _),
            is_verb("是", _),
            searchkeystr1_0(T, "的是", B, A),
            A == cons(single(","), A2),
            get_VP_rest1_0(C, advs(nil), plain_verb_group(V), V, "", "predicator", B, nil),
        }),
        ph_parsing0_0(A2, More),
        Result == list({eng("what"), C, eng("is that")}, More),
    };
    // 看 書, 寫 字 最 有意思: the verb phrases are the subject of the adjective.
    rules.rule("verb phrases before a degree adverb and an adjective") = {
        once({
            verb_0(_, Words, _),
            searchkeystr1_0(Words, ",", _, AfterComma),
            verb_0(_, AfterComma, _),
            member1_2(D, {"最", "很", "非常", "十分"}),
            is_adverb(D, _),
            searchkey1_0(Words, D, B, A),
            adjective_0(_, A, A1),
            phrase_end_0(A1),
        }),
        once({simple_vps_0(Q, _, "", "predicator", B, nil)}),
        once({ph_parsing0_c1(I, Q, cons(single(D), A), R)}),
        ph_parsing0_0(R, More),
        Result == cons(I, More),
    };
    // 不 太 好: "it is not very good".
    rules.rule("不 adjective") = {
        Words == cons(single("不"), T),
        once({
            get_adverb_0(D, T, T1),
            !has_letter("adverb", D, 'K'),
            adjective_0(Adj, T1, R),
            phrase_end_0(R),
        }),
        ph_parsing0_0(R, More),
        Result == cons(statement(nps_of("it", nil, "subject"),
                                 pred(copula_vp(nil,
                                                adjs({adj_of({adverb("不"), adverb(D)}, Adj)}, modify("it")),
                                                adverbial(nil)))),
                       More),
    };
    // 好 的: "it is good", only for what is left of the fallback's own words.
    rules.rule("lone adjective") = {
        Words == cons(single(W), T),
        ph_parsing_flag(),
        is_adjective(W, _),
        get_de_0(T, nil),
        Result == cons(statement(nps_of("it", nil, "subject"),
                                 pred(copula_vp(nil, adjs({adj_of(nil, W)}, modify("it")), adverbial(nil)))),
                       nil),
        commit,
    };
    // 想 參加 的, 請 報名: "for those who want to take part, please sign up".
    rules.rule("verb phrase 的, then the sentence") = {
        vp_begin(Words),
        once({
            is_void("的", _),
            searchkeystr1_0(Words, "的,", B, A),
            ph_vp_0(C, _, "", "cls_predicator", B, nil),
        }),
        once({
            simple_nps_0(S, H, "subject", A, A1),
            ph_vps_0(Q, _, H, "predicator", A1, R),
        }),
        ph_parsing0_0(R, More),
        Result ==
            cons(sentence(advl(prep_item("for",
                                         in_role(np_of("those",
                                                       {adj_ph(sub_clause(conjunction("who"),
                                                                          modify("those"),
                                                                          np2s(nil, function("cls_subject")),
                                                                          vp2s({C}, "cls_predicator"),
                                                                          preposition("的")),
                                                               modify("those"))},
                                                       "Preposition Object"),
                                                 "subject")),
                               "Verb"),
                          S,
                          Q),
                 More),
    };
    // 你 高 不 高興?: "are you happy?"
    rules.rule("A-not-A adjective question") = {
        once({
            noun_or_adj_0(Words),
            is_adverb("不", _),
            searchkeystr1_0(Words, "不", B, A),
            adjective_0(Adj, A, R),
            phrase_end_0(R),
        }),
        once({
            simple_nps_0(S, _, "subject", B, B1),
            B1 == cons(single(X), nil),
            is_single_0(X),
        }),
        text_join(X, _, Adj),
        ph_parsing0_0(R, More),
        Result ==
            cons(sentence4(conjunction(""),
                           adverbial(nil),
                           S,
                           pred(copula_vp(nil, adjs({adj_of(nil, Adj)}, modify("Subject")), adverbial(nil)))),
                 More),
    };
    // The words before the first comma and those after it are read apart; an open bracket
    // just before the comma keeps them together.
    rules.rule("comma split") = {
        searchkeystr1_0(Words, ",", B, A),
        !ends_in_open_bracket(B),
        once({ph_parsing0_0(B, First)}),
        commit,
        once({ph_parsing0_0(A, Second)}),
        join_lists<Synt>(First, cons(comma(","), Second), Result),
    };
    // 以 學生 為 主: "taking the students as the main part".
    rules.rule("以 ... 為 ...") = {
        Words == cons(single("以"), T),
        once({
            member1_2(V, {"為", "作為"}),
            is_verb(V, _),
            searchkeystr1_0(T, V, B, A),
            simple_np_0(NPY, _, "Preposition Object", A, R),
        }),
        simple_np_0(NPX, _, "Preposition Object", B, nil),
        commit,
        ph_parsing0_0(R, More),
        Result == cons(phrase(vp_pd(advs(nil),
                                    copula_verbs_with_auxiliary(),
                                    {predicative(adjs({adj_phrase(preposition("taking"),
                                                                  in_role(NPX, "Preposition Object"),
                                                                  preposition(""))},
                                                      modify("subject")))},
                                    advl(prep_item("as", in_role(NPY, "Preposition Object")), "是")),
                              function("predicator")),
                       More),
    };
    // 他 把 書 放 在 桌子 上 ...: the verb phrases with 把 become the subject of what follows.
    rules.rule("verb phrases with 把 as a subject") = {
        once({
            vp_begin(Words),
            is_ba_jiang(),
            search_ba_jiang(Words, _, _, _),
        }),
        once({
            ph_vps_0(Q, _, "", "predicator", Words, T),
            ph_parsing0_c1(I, Q, T, R),
        }),
        ph_parsing0_0(R, More),
        Result == cons(I, More),
    };
    // 可 仔細 一看: "but looking closely".
    rules.rule("可 ... 一看") = {
        Words == cons(single("可"), T),
        once({
            is_noun("一", _),
            is_verb("看", _),
            searchkeystr1_0(T, "一看", _, A),
            phrase_end_0(A),
            ph_vp_0(C, _, "", "predicator", T, R),
        }),
        ph_parsing0_0(R, More),
        Result == list({eng("but"), C}, More),
    };
}

namespace {

// One rule tests the end of the list and the other takes a step towards it. Neither accepts an
// empty list, and a single item only steps to the empty list, so both of these fail.
void add_bracket_ends(Rules<ends_in_open_bracket> rules) {
    auto [Words] = rules.arguments();
    SenlistVar T;

    // The closing nil ties the match to the end: ( 甲 matches, while ( 甲 乙 steps on to 甲 乙 and
    // fails. An ambiguous stretch as the last item does not match single(_).
    rules.rule("open bracket and one word") = {
        Words == cons(single("("), cons(single(_), nil)),
    };
    rules.rule("further on") = {
        Words == cons(_, T),
        ends_in_open_bracket(T),
    };
}

// Splits Words in front of the first word that age_ending_phrase accepts: 他 今年 二十歲 了 gives 他 今年 as
// Before and 二十歲 了 as After, so the two joined are Words again.
void add_ages_at_phrase_end(Rules<age_at_phrase_end> rules) {
    auto [Words, Before, After] = rules.arguments();
    TextVar X;
    // R is the words behind the candidate in the first rule, but in the second it is the part of
    // Before that the recursive call returns.
    SenlistVar T, R;
    SenVar W;

    // The commit comes right after the test, so the first age is final and the search cannot go on
    // to a later one. After takes Words and not R, which keeps the age itself at its head.
    rules.rule("the age") = {
        Words == cons(single(X), R),
        age_ending_phrase(X, R),
        commit,
        Before == nil,
        After == Words,
    };
    // A comma ends the search: 他 來 了 , 二十歲 fails there although an age follows. The native scan
    // stops at the same word, so the two have to change together.
    rules.rule("further on") = {
        Words == cons(W, T),
        !(W == single(",")),
        age_at_phrase_end(T, R, After),
        Before == cons(W, R),
    };
}

}  // namespace

// The five calls add to one rule set, so their order is the order of trial, and a commit in an
// earlier group keeps the later groups from being reached.
void add_predicate_patterns(Rules<ph_parsing0_0> rules) {
    add_evaluation_patterns(rules);
    add_existential_patterns(rules);
    add_copula_and_cleft_patterns(rules);
    add_question_and_frame_patterns(rules);
    add_adjective_and_split_patterns(rules);
}

void define_age_at_phrase_end() {
    Rules<age_at_phrase_end> rules;
    // The native function settles only refusals; when a plain word before the comma ends in 歲, the
    // rules decide and fill Before and After. If age_ending_phrase came to accept a word without a
    // final 歲, the scan would refuse it before the rules saw it.
    rules.stand_in(StandIn::answers_first, "parser/fallback/predicate_patterns.native.cpp");
    add_ages_at_phrase_end(rules);
}

void define_ends_in_open_bracket() {
    Rules<ends_in_open_bracket> rules;
    // With no output arguments to fill, the native function can answer both yes and no. A change
    // to the rules alone shows only where they run themselves, as in the reference build.
    rules.stand_in(StandIn::replaces, "parser/fallback/predicate_patterns.native.cpp");
    add_bracket_ends(rules);
}

}  // namespace talmo::parser::bCEP2
