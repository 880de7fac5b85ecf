// One adverbial phrase at the head of the words, second part: times and places (北京 時間, N 時,
// N 的 時候, 不 到 三 天), 根據 … 規定, dates, 加上, and the condition and time clauses 如果 …
// 的話, 期間, 等到 … 為止, 如 … 時 一樣, 一 好 and 用 … 來.
#include "parser/head_adverbials/head_adverbials.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP3 {

namespace {

// Wraps a single phrase as the one-member list that prep_item and framed are given as their
// object.
Term<Synt> object_of(const Term<Synt>& noun_phrase_term) {
    return np2s({noun_phrase_term}, function("Preposition Object"));
}
// The time of N: phrase(noun_phrase(adjs([N 的]), 時候)).
Term<Synt> time_of(const Term<Text>& noun_word) {
    // N sits in an inner phrase with no opening preposition and 的 as its closing word. 時候 appears
    // twice, as what the attribute modifies and as the head noun, and the two must agree. N 時 and
    // N 的 時候 both come through here and so give the same tree.
    return phrase(noun_phrase(adjs({adj_phrase(preposition(""),
                                               object_of(bare_noun_phrase(noun_word, "Preposition Object")),
                                               preposition("的"))},
                                   modify("時候")),
                              noun("時候")),
                  function("Preposition Object"));
}
// N by a rule or an agreement: 根據 合同 的 規定.
Term<Synt> by_rule(const Term<Synt>& noun_phrase_term, const Term<Text>& rule_word, const Term<Text>& role) {
    // The role goes on the outer list only; the phrase inside stays a Preposition Object. This
    // lets a quoted name be marked "quote_nps" without a change to the tree beneath it.
    return np2s(
        {phrase(noun_phrase(adjs({adj_ph(object_of(noun_phrase_term), preposition("的"))}, modify(rule_word)),
                            noun(rule_word)),
                function("Preposition Object"))},
        function(role));
}
// The first word becomes an adjective on the second: 五月 十日 gives head 十日 with attribute 五月.
Term<Synt> on_date(const Term<Text>& attribute, const Term<Text>& date) {
    return object_of(
        phrase(noun_phrase(adjs({adj_ph(advs1(nil), adjective(attribute))}, modify(date)), noun(date)),
               function("Preposition Object")));
}

}  // namespace

// A rule that succeeds binds Item to the finished phrase, modifying Target, and Rest to the words
// still unread. Two rules build no tree themselves: they rearrange or cut the words and call
// get_adv again. None of the rules here tests Position. Where More == 1 stands first, a caller
// that has fixed another value fails before the searches and parses begin.
void add_time_and_condition_phrases(Rules<get_adv> rules) {
    auto [Position, More, Item, Role, Target, Words, Rest] = rules.arguments();
    // A clause tree keeps its subject slot even when no subject is written, so the slot is filled
    // with this empty list.
    const Term<Synt> no_subject = np2s(nil, function("subject"));
    TextVar A, B, C, N, P, H, K, Q, S, W1, W2, V, U, E;
    SenlistVar T, Quoted, After, Before, R1, R2, W, Joined, From;
    SyntVar NP, VP, Subject, Objects;

    // 北京 時間 早上 八 點: "at eight in the morning Beijing time".
    rules.rule("a place time and a clock") = {
        Words == cons(single(A), cons(single(B), cons(single(C), Rest))),
        has_noun_letter(C, 'a'),
        is_adjective(A, _),
        has_noun_letter(A, 'm'),
        is_noun(B, _),
        text_join(_, "時間", B),
        More == 0,
        Item ==
            adv(prep_item(
                    "在",
                    object_of(phrase(
                        noun_phrase(adjs({adj_phrase(preposition(""),
                                                     object_of(phrase(
                                                         noun_phrase(adjs({adj_ph(advs1(nil), adjective(A))},
                                                                          modify(B)),
                                                                     noun(B)),
                                                         function("Preposition Object"))),
                                                     preposition("的"))},
                                         modify(C)),
                                    noun(C)),
                        function("Preposition Object")))),
                modify(Target)),
    };
    // The reading of N is taken once: the fact added below would feed it again. The reading of
    // 時候 goes in once, however often the parser comes back to these words: a copy at each try
    // would keep every call that read a noun around it from being remembered.
    rules.rule("N 時") = {
        Words == cons(single(N), cons(single("時"), Rest)),
        once({is_noun(N, _)}),
        !is_verb(N, _),
        More == 0,
        Item == adv(prep_item("在", object_of(time_of(N))), modify(Target)),
        add_last_new(is_noun("時候", "time")),
    };
    // 時候 is already among the words here, so no reading of it is added. N must have noun letter a,
    // whereas N 時 takes any noun that is not also a verb.
    rules.rule("N 的 時候") = {
        Words == cons(single(N), cons(single("的"), cons(single("時候"), Rest))),
        has_noun_letter(N, 'a'),
        More == 0,
        Item == adv(prep_item("在", object_of(time_of(N))), modify(Target)),
    };
    // 有 人 is only looked at: Rest still begins with 有, so the statement after the place can be
    // read from there. The preposition is given directly in English, as the text has none.
    rules.rule("a place 有 人: in") = {
        Words == cons(single(P), Rest),
        Rest == cons(single("有"), cons(single("人"), _)),
        has_noun_letter(P, 'm'),
        More == 0,
        Item == adv(prep_item("in", object_of(bare_noun_phrase(P, "Preposition Object"))), modify(Target)),
    };
    // For 不 到 三 天, T is [三 天] and H is 天. The letter is tested on that head, so a count in front
    // of it does no harm.
    rules.rule("不 到 a period: before") = {
        Words == plain_words({"不", "到"}, T),
        np_0(NP, "Preposition Object", H, T, Rest),
        has_noun_letter(H, 'a'),
        More == 0,
        Item == adv(prep_item("before", object_of(NP)), modify(Target)),
    };
    // T starts after the opening quote, so the search finds the closing one. 根據 " 合同 " 的 規定 執行
    // gives Quoted = [合同], After = [的 規定 執行], N = 規定 and Rest = [執行]. The quoted words must form a
    // whole noun phrase, and the once keeps only the first reading.
    rules.rule("根據 a quoted rule") = {
        Words == cons(single(K), cons(single("\""), T)),
        once({
            member_0(K, {"根據", "按照", "按", "據"}),
            searchkeystr1_0(T, "\"", Quoted, After),
            get_de_0(After, R1),
            R1 == cons(single(N), Rest),
            member_0(N, {"規定", "協議", "條約", "要求"}),
            np0_0(NP, "object", _, Quoted, nil),
        }),
        More == 0,
        Item == adv(prep_item(K, by_rule(NP, N, "quote_nps")), modify(Target)),
    };
    // 來說 is dealt with before a lone 說. rid_of_shuo returns its words unchanged if there is no 說,
    // so 舉 例 without it is accepted as well.
    rules.rule("舉 例 來說: as an example") = {
        Words == cons(single("舉"), T),
        np_0(NP, "object", H, T, R1),
        member_0(H, {"例子", "例"}),
        rid_of_laishuo(R1, R2),
        rid_of_shuo(R2, Rest),
        More == 0,
        Item == adv(prep_item("as", object_of(NP)), modify(Target)),
    };
    // Without quotes the end of the name is unknown, so each rule word is tried in turn as the
    // cut. For 根據 合同 的 規定, Before is [合同 的]; the noun phrase takes 合同 and leaves R1 = [的], which
    // get_de_0 must use up. Other words left in between fail that cut.
    rules.rule("根據 … 規定") = {
        Words == cons(single(K), T),
        once({
            member_0(K, {"根據", "按照", "按", "據"}),
            member1_2(N, {"規定", "協議", "條約", "要求"}),
            is_noun(N, _),
            searchkeystr1_0(T, N, Before, Rest),
            np0_0(NP, "object", _, Before, R1),
            get_de_0(R1, nil),
        }),
        More == 0,
        Item == adv(prep_item(K, by_rule(NP, N, "Preposition Object")), modify(Target)),
    };
    // Only a period at the end of a phrase counts. The ending is compared as text, so 三天 matches
    // through 天, provided the whole word is also a known adverb.
    rules.rule("an adverb of a period: 三 天") = {
        Words == cons(single(A), Rest),
        is_adverb(A, _),
        phrase_end_0(Rest),
        once({member1_2(S, {"天", "個月", "年"}), text_join(_, S, A)}),
        More == 0,
        Item == adv(adverb(A), modify(Target)),
    };
    // In 五月 以前, Before is [五月] and P is 以前. The noun phrase must fill Before completely and have a
    // date noun as head. The opening slot stays empty and P goes into the closing slot, since it
    // carries the sense of before or after.
    rules.rule("a date before 前 or 後") = {
        member1_2(P, {"前", "之前", "以前", "後", "之後", "以後"}),
        is_preposition(P, _),
        searchkeystr1_0(Words, P, Before, Rest),
        de_adj_cons(P, Rest),
        np_0(NP, "Preposition Object", H, Before, nil),
        is_date_noun_0(H),
        More == 0,
        Item == adv(framed("", object_of(NP), P), modify(Target)),
    };
    // The ending test makes the second word a day, a month or a season, so the first can be taken
    // as its attribute without asking change_adj. 在 is supplied although the text has no
    // preposition.
    rules.rule("two date words: 五月 十 日") = {
        Words == cons(single(W1), cons(single(W2), Rest)),
        is_noun(W2, _),
        has_noun_letter(W1, 'a'),
        has_noun_letter(W2, 'a'),
        once({member1_2(S, {"日", "月", "季"}), text_join(_, S, W2)}),
        More == 1,
        Item == adv(prep_item("在", on_date(W1, W2)), modify(Target)),
    };
    // The wider case of two date words: change_adj decides whether the first may modify the
    // second, in place of a fixed list of endings. 將來 is excepted, so it is not given an attribute
    // by this rule.
    rules.rule("an attribute and a date") = {
        Words == cons(single(W1), cons(single(W2), Rest)),
        is_noun(W2, _),
        W2 != "將來",
        change_adj(W1, W2),
        has_noun_letter(W1, 'a'),
        has_noun_letter(W2, 'a'),
        More == 1,
        Item == adv(prep_item("在", on_date(W1, W2)), modify(Target)),
    };
    // The English reading is added because Item names the preposition by its Chinese word. It goes
    // in after the noun phrases have been read, so a failed parse adds nothing.
    rules.rule("加上: together with") = {
        Words == cons(single("加上"), T),
        nps0_0(Objects, _, "Preposition Object", T, Rest),
        add_last_new(is_preposition("加上", "together with")),
        More == 1,
        Item == adv(prep_item("加上", Objects), modify(Target)),
    };
    // The noun phrase ends at R2, and handle_prep_0 works from there to give the closing word Q
    // that goes with P. Both are kept in the tree, one on each side of the date.
    rules.rule("到 or 至 a date") = {
        preposition_0(P, Words, R1),
        member_0(P, {"到", "至"}),
        np_0(NP, "Preposition Object", H, R1, R2),
        is_date_noun_0(H),
        handle_prep_0("adv", P, Q, R2, Rest),
        More == 1,
        Item == adv(framed(P, object_of(NP), Q), modify(Target)),
    };
    // 如果 下 雨 的話: 的話 is dropped and the clause read again.
    rules.rule("如果 … 的話") = {
        is_noun("話", _),
        conjunction_0(C, Words, _),
        member_0(C, {"如果", "如", "若", "倘若", "要是"}),
        searchkeystr1_0(Words, "的話", Before, Rest),
        get_adv(1, More, Item, Role, Target, Before, nil),
    };
    // The key is the joined text of two conjunctions, so they must stand side by side. In 他 如果 一
    // 來, Before is [他] and After is [來]. The tree keeps only 一 as its conjunction, and the subject
    // head H is passed on for reading the verb phrase.
    rules.rule("a subject and 如果一") = {
        More == 1,
        is_conj("如果", _),
        is_conj("一", _),
        searchkeystr1_0(Words, "如果一", Before, After),
        nps_0(Subject, H, "subject", Before, nil),
        adv_VP_0(VP, H, _, "adv_predicator", After, Rest),
        Item ==
            adv(adv_clause(conjunction("一"), adverbial(nil), Subject, VP, preposition("")), modify(Target)),
    };
    // Subject and verb phrase together must fill the words before 期間, as the nil at the end
    // demands. The conjunction slot is empty and 期間 closes the clause in the tree.
    rules.rule("… 期間") = {
        More == 1,
        is_preposition("期間", _),
        searchkeystr1_0(Words, "期間", Before, Rest),
        rid_of_zai_0(Before, From),
        nps0_0(Subject, H, "subject", From, R1),
        adv_VP_0(VP, H, _, "adv_predicator", R1, nil),
        Item == adv(adv_clause(conjunction(""), adverbial(nil), Subject, VP, preposition("期間")),
                    modify(Target)),
    };
    // For 等到 他 回來 為止, T is [他 回來 為止], Before is [他 回來] and R1 is [回來]. The subject may be absent.
    // 為止 is consumed but not kept in the tree, because "until" already covers both ends.
    rules.rule("等到 … 為止: until") = {
        More == 1,
        is_preposition("為止", _),
        Words == cons(single(K), T),
        member_0(K, {"等到", "等", "到"}),
        searchkeystr1_0(T, "為止", Before, Rest),
        null_or_NPS0_0(Subject, H, "subject", Before, R1),
        adv_VP_0(VP, H, _, "predicator", R1, nil),
        Item == adv(adv_clause(conjunction("until"), adverbial(nil), Subject, VP, preposition("")),
                    modify(Target)),
    };
    // The negated test asks the vocabulary and not this sentence, so with the same vocabulary this
    // rule and the one above exclude each other. No closing word marks the end here; the clause
    // runs as far as adv_VP_0 reads and leaves Rest open.
    rules.rule("等到 a clause: until") = {
        More == 1,
        !is_preposition("為止", _),
        Words == cons(single(K), T),
        member_0(K, {"等到", "等", "到"}),
        null_or_NPS0_0(Subject, H, "subject", T, R1),
        adv_VP_0(VP, H, _, "predicator", R1, Rest),
        Item == adv(adv_clause(conjunction("until"), adverbial(nil), Subject, VP, preposition("")),
                    modify(Target)),
    };
    // 正如 他 來 時 一樣: "just as when he came".
    rules.rule("如 … 時 一樣: just as when") = {
        Words == cons(single(K), T),
        member_0(K, {"如", "正如", "像"}),
        More == 1,
        is_preposition("時", _),
        member1_2(S, {"一樣", "那樣"}),
        is_preposition(S, _),
        text_join("時", S, E),
        searchkey1_0(T, E, Before, Rest),
        np_0(NP, "subject", H, Before, R1),
        verb_0(V, R1, R2),
        subject_constraint_0(H, V),
        get_VP_rest_0(VP, advs(nil), verbs({verb(V)}, V), V, H, "adverbial", R2, nil),
        Item == adv(adv_clause(conjunction("just as when"),
                               adverbial(nil),
                               np2s({NP}, function("subject")),
                               VP,
                               preposition("")),
                    modify(Target)),
    };
    // 病 一 好: "once the illness is over".
    rules.rule("… 一好: once") = {
        More == 1,
        once({
            is_conj("一", _),
            is_adjective("好", _),
            searchkeystr1_0(Words, "一好", Before, Rest),
        }),
        once({np_0(NP, "Preposition Object", H, Before, nil)}),
        j_or_u_0(H),
        add_first_new(is_verb("一好", "be recovered")),
        add_first_new(vi("一好")),
        Item == adv(adv_clause(conjunction("once"),
                               adverbial(nil),
                               np2s({NP}, function("subject")),
                               phrase(vp0(advs(nil), plain_verb_group("一好"), adverbial(nil)),
                                      function("predicator")),
                               preposition("")),
                    modify(Target)),
    };
    // 他 如果 來 …: the conjunction is moved in front of the subject and the phrase read again.
    rules.rule("a subject before its conjunction") = {
        member1_2(C, {"如果", "如", "雖然", "雖", "若", "一", "倘若", "要是", "一旦"}),
        More == 1,
        is_conj(C, _),
        searchkeystr_0(Words, C, Before, After),
        Before != nil,
        conjunction_0(C, After, R1),
        np_0(_, "subject", H, Before, nil),
        H != "內容",
        bCEP3::append_words(Before, R1, Joined),
        get_adv(1, _, Item, Role, Target, cons(single(C), Joined), Rest),
    };
    // 來 is cut out so that the means and the action read as one verb phrase: 因為 用 電腦 來 計算 gives
    // Before = [用 電腦], After = [計算] and Joined = [用 電腦 計算]. A verb must open After, or 來 may be
    // the main verb itself. With no subject, the head passed on is "".
    rules.rule("因為 用 … 來") = {
        Words == cons(single(C), T),
        T == cons(single(U), _),
        member_0(C, {"因為", "若", "如", "如果", "要是"}),
        member_0(U, {"用", "以", "利用"}),
        More == 1,
        is_verb("來", _),
        searchkeystr1_0(T, "來", Before, After),
        once({verb_0(_, After, _)}),
        bCEP3::append_words(Before, After, Joined),
        adv_VP_0(VP, "", _, "predicator", Joined, Rest),
        Item ==
            adv(adv_clause(conjunction(C), adverbial(nil), no_subject, VP, preposition("")), modify(Target)),
    };
}

}  // namespace talmo::parser::bCEP3
