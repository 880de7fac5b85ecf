// The adverbial at the head of a sentence, fourth part: time clauses (在 … 的 同時, 當 … 時, 自從
// … 以來), purposes (要 … 就, 為了 …), reports (據 … 估計), causes with 由於, 如 … 時 一樣, and
// prepositional phrases with their closing words.
#include "parser/head_adverbials/head_adverbials.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP3 {

namespace {

// Adds the list level that prep_item and framed are given here as their object, for callers that
// hold a single noun phrase.
Term<Synt> object_of(const Term<Synt>& noun_phrase_term) {
    return np2s({noun_phrase_term}, function("Preposition Object"));
}
// Lets a verb phrase stand where a preposition needs an object: it becomes a participle noun
// phrase first, then a one-element object list. The "when", "since" and 除 … 後 rules depend on it.
Term<Synt> as_object(const Term<Synt>& verb_phrase) {
    return np2s({participle_np(verb_phrase, function("Preposition Object"))}, function("Preposition Object"));
}

}  // namespace

// Many rules here work in the same way: find the closing word, split the words around it, and
// parse the part in between with nil as its remainder, so that a leftover word makes the rule
// fail. What follows the closing word becomes Rest or goes to get_adv2s for the Tail. Narrow
// patterns stand before broad ones, so a new rule should be placed with care.
void add_head_clauses(Rules<adverbialh_0> rules) {
    auto [Adverbial, Role, Target, Words, Rest] = rules.arguments();
    // Shared by the two general time-clause rules. The word that matched is kept as the
    // conjunction of the clause, so a word added here also reaches the result.
    const Term<Strlist> clause_openers{"在", "當", "正當", "每當"};
    // Tried one after another as search keys. The one that matched is stored as the closing
    // preposition of the clause.
    const Term<Strlist> clause_closers{"時", "之前", "之後", "前", "後", "以來", "之時", "的時候", "的瞬間"};
    // Head verbs that rule out a time clause. The test comes after the clause is parsed, because
    // the head verb is known only then. The 自從 rule has a list of its own, which also holds 是 but
    // lacks 約.
    const Term<Strlist> wish_verbs{"希望", "盼望", "知悉", "收悉", "認為", "約"};
    TextVar W, H, C, A, V, Post, Q, P, N, L, F, K, S, HeadVerb;
    SenlistVar T, T2, R, R1, R2, R3, Before, After, B, B1, B2, A1, A2, Rewritten;
    SyntVar NPs, VP, Subject, NP, Verbs, Pred, Inner, NP1, NP2;
    SyntListVar Tail, VPList, Mods;

    // No closing word is searched for. The noun phrase reader has to stop exactly in front of 的
    // 同時, and Rest is whatever follows those two words. The opening 在 or 當 is replaced by "while".
    rules.rule("在 … 的 同時: while") = {
        Target == "predicator",
        is_adverb("同時", _),
        Words == cons(single(W), T),
        member_0(W, {"在", "當"}),
        participle_nps_0(NPs, "Preposition Object", T, R1),
        R1 == plain_words({"的", "同時"}, Rest),
        Adverbial == adverbial({adv(prep_item("while", NPs), modify("Verb"))}),
    };
    // Must come before the general time clause, which also accepts 在 and 時. In 在 談到 教育 時 the
    // object is 教育; it has to fill all the words between 談到 and 時. The result is "when" with 談到
    // and its object as a participle phrase, and neither 在 nor 時 is kept.
    rules.rule("在 談到 … 時: when") = {
        Target == "predicator",
        Words == cons(single(W), cons(single("談到"), T)),
        member_0(W, {"在", "當"}),
        is_preposition("時", _),
        searchkeystr1_0(T, "時", Before, Rest),
        nps0_0(NPs, _, "Preposition Object", Before, nil),
        Adverbial ==
            adverbial(
                {adv(prep_item("when",
                               as_object(phrase(vp1(advs(nil), plain_verb_group("談到"), NPs, adverbial(nil)),
                                                function("adv_predicator")))),
                     modify("Verb"))}),
    };
    // Differs from the rule above only in its key and its vocabulary check: the key is 的時候, while
    // the check is made on 時候 alone.
    rules.rule("在 談到 … 的時候: when") = {
        Target == "predicator",
        Words == cons(single(W), cons(single("談到"), T)),
        member_0(W, {"在", "當"}),
        is_preposition("時候", _),
        searchkeystr1_0(T, "的時候", Before, Rest),
        nps0_0(NPs, _, "Preposition Object", Before, nil),
        Adverbial ==
            adverbial(
                {adv(prep_item("when",
                               as_object(phrase(vp1(advs(nil), plain_verb_group("談到"), NPs, adverbial(nil)),
                                                function("adv_predicator")))),
                     modify("Verb"))}),
    };
    // Reads a noun phrase before 的 時候, where the general time clause wants a subject and a verb
    // phrase. The opener may also be 正當, and the result uses "while" instead of "when".
    rules.rule("在 … 的 時候: while") = {
        Target == "predicator",
        is_noun("時候", _),
        Words == cons(single(W), T),
        member_0(W, {"在", "當", "正當"}),
        participle_nps_0(NPs, "Preposition Object", T, R1),
        R1 == plain_words({"的", "時候"}, Rest),
        Adverbial == adverbial({adv(prep_item("while", NPs), modify("Verb"))}),
    };
    // The phrase with 對 becomes the first modifier of the noun after 的, ahead of that noun's own
    // adjectives. In 隨著 對 市場 的 深入 了解 the split at 的 gives 市場 and 深入 了解; then 深入 is read as an
    // adjective and 了解 as the noun, and the whole is the object of 隨著.
    rules.rule("隨著 對 … 的 …") = {
        Target == "predicator",
        Words == plain_words({"隨著", "對"}, T),
        searchkeystr1_0(T, "的", Before, After),
        participle_nps_0(NPs, "Preposition Object", Before, nil),
        adjs_0(Mods, "object", After, R1),
        noun_0(N, R1, Rest),
        Adverbial ==
            adverbial(
                {adv(prep_item(
                         "隨著",
                         object_of(phrase(
                             noun_phrase(adjs(cons(adj_phrase(preposition("對"), NPs, preposition("")), Mods),
                                              modify(N)),
                                         noun(N)),
                             function("Preposition Object")))),
                     modify("Verb"))}),
    };
    // 要 學 好 , 就 得 …: "to learn well, one must …"; 就 is not kept.
    rules.rule("要 … 就") = {
        Words == cons(single("要"), T),
        is_adverb("就", _),
        searchkey1_0(T, "就", Before, Rest),
        aux_or_verb_0(Rest),
        adv_VPS_0(VP, _, "", "predicator", Before, R1),
        get_comma_0(R1, nil),
        commit,
        Adverbial == adverbial({adv(infinitive(conjunction("要"), VP), modify("predicator"))}),
    };
    // 的 and 話 are checked in the vocabulary separately but searched for as the joined key 的話. The
    // verb phrase must use up all the words before it. The conjunction is left empty, so neither
    // the opener nor 的話 appears in the result. Each once keeps a single split and a single parse.
    rules.rule("要 … 的話") = {
        Words == cons(single(W), T),
        member_0(W, {"要", "要想", "想"}),
        is_noun("話", _),
        is_void("的", _),
        once({searchkeystr1_0(T, "的話", Before, After)}),
        once({adv_VPS_0(VP, _, "", "predicator", Before, nil)}),
        get_adv2s(1, 1, Tail, Target, "predicator", After, Rest),
        Adverbial == adverbial(cons(adv(infinitive(conjunction(""), VP), modify("predicator")), Tail)),
    };
    // 為了 學 好 英語 , 他 …: "in order to learn English well".
    rules.rule("為了 … up to its comma") = {
        conjunction_0(C, Words, T),
        member_0(C, {"為了", "為", "要想", "要"}),
        search_advh_comma(T, Before, After),
        adv_VP_0(VP, "", _, "predicator", Before, R1),
        adj_inf_cons(C, R1),
        bCEP3::append_words(R1, After, R2),
        rest_inf_vp(VPList, R2, R3),
        inf_end_cons(R3),
        get_adv2s(1, 1, Tail, Target, "predicator", R3, Rest),
        Adverbial == adverbial(cons(adv(infinitive(conjunction(C), vp2s(cons(VP, VPList), "object")),
                                        modify("predicator")),
                                    Tail)),
    };
    // The fallback when the rule above finds no usable comma: the verb phrase is read straight
    // from T, and its own end decides where the purpose stops. rest_inf_vp then gathers further
    // verb phrases, which are joined with the first under one conjunction. inf_end_cons must
    // accept the remaining words before the Tail is read.
    rules.rule("為了 …") = {
        conjunction_0(C, Words, T),
        member_0(C, {"為了", "為", "要想", "要"}),
        adv_VP_0(VP, "", _, "predicator", T, R1),
        adj_inf_cons(C, R1),
        rest_inf_vp(VPList, R1, R3),
        inf_end_cons(R3),
        get_adv2s(1, 1, Tail, Target, "predicator", R3, Rest),
        Adverbial == adverbial(cons(adv(infinitive(conjunction(C), vp2s(cons(VP, VPList), "object")),
                                        modify("predicator")),
                                    Tail)),
    };
    // Gives two adverbials, 早 and the clause with 在. In 早 在 他 來 之前 the part before the closing
    // word is 他 來, with 他 as the subject and 來 as the verb phrase. The subject may be absent, but
    // the words after it must not begin with a comma, and the verb phrase must reach the closing
    // word.
    rules.rule("早 在 … 之前") = {
        Target == "predicator",
        Words == plain_words({"早", "在"}, T),
        member1_2(Post, {"之前", "前", "以前"}),
        is_preposition(Post, _),
        searchkey1_0(T, Post, Before, After),
        null_or_NPS0_0(Subject, H, "subject", Before, R1),
        !begins(R1, {","}, _),
        adv_VPS_0(VP, _, H, "predicator", R1, nil),
        get_adv2s(1, 1, Tail, Role, "predicator", After, Rest),
        Adverbial ==
            adverbial(list({adv(adverb("早"), modify("Verb")),
                            adv(adv_clause(conjunction("在"), adverbial(nil), Subject, VP, preposition(Post)),
                                modify("Verb"))},
                           Tail)),
    };
    // Here 在 serves twice: as the preposition of 奧運會 inside the verb phrase, and as the
    // conjunction of the whole clause. In 在 奧運會 奪得 金牌 後 the words before 後 are 奧運會 奪得 金牌. The noun
    // phrase is asked for with the head 奧運會, then the chosen verb must follow, and get_VP_rest_0
    // has to use up the rest. The subject list is empty, as the clause names none.
    rules.rule("在 奧運會 上 奪得 … 後") = {
        Role == "adverbial",
        Target == "predicator",
        Words == cons(single("在"), T),
        member1_2(V, {"奪得", "獲得", "贏得", "得到"}),
        is_verb(V, _),
        member1_2(Post, {"以後", "之後", "後", "時", "之時", "的時候"}),
        is_preposition(Post, _),
        searchkeystr1_0(T, Post, Before, Rest),
        np_0(NP, "Preposition Object", "奧運會", Before, R1),
        get_adverb_0(A, R1, R2),
        get_verbs0_0(Verbs, V, R2, R3),
        get_VP_rest_0(
            VP, advs({prep_item("在", object_of(NP)), adverb(A)}), Verbs, V, "", "predicator", R3, nil),
        Adverbial == adverbial({adv(adv_clause(conjunction("在"),
                                               adverbial(nil),
                                               np2s(nil, function("subject")),
                                               vp2s({VP}, "predicator"),
                                               preposition(Post)),
                                    modify("Verb"))}),
    };
    // 在 他 走 時 , 如何 …: the question word stays for the sentence.
    rules.rule("在 an adverb … 時 , 如何") = {
        Role == "adverbial",
        Target == "predicator",
        Words == cons(single(W), cons(single(A), T)),
        in_list(W, clause_openers),
        is_adverb(A, _),
        member1_2(Q, {"如何", "怎樣"}),
        is_conj(Q, _),
        member1_2(Post, clause_closers),
        searchkey1_0(T, Post, Before, After),
        After == cons(single(","), Rest),
        Rest == cons(single(Q), _),
        null_or_NPS0_0(Subject, H, "subject", Before, R1),
        !begins(R1, {","}, _),
        H != "季後賽",
        adv_VPS_0(VP, HeadVerb, H, "predicator", R1, nil),
        !in_list(HeadVerb, wish_verbs),
        Adverbial ==
            adverbial({adv(adverb(A), modify("Verb")),
                       adv(adv_clause(conjunction(W), adverbial(nil), Subject, VP, preposition(Post)),
                           modify("Verb"))}),
    };
    // 當 他 來 的時候 , …: "when he came".
    rules.rule("當 … 時") = {
        Target == "predicator",
        Words == cons(single(W), T),
        in_list(W, clause_openers),
        member1_2(Post, clause_closers),
        searchkey1_0(T, Post, Before, After),
        date_prep_cons(Before),
        !begins(After, {"的"}, _),
        null_or_NPS0_0(Subject, H, "subject", Before, R1),
        !begins(R1, {","}, _),
        H != "季後賽",
        adv_VPS_0(VP, HeadVerb, H, "predicator", R1, nil),
        !in_list(HeadVerb, wish_verbs),
        get_adv2s(1, 1, Tail, Role, "predicator", After, Rest),
        Adverbial ==
            adverbial(cons(adv(adv_clause(conjunction(W), adverbial(nil), Subject, VP, preposition(Post)),
                               modify("Verb")),
                           Tail)),
    };
    // 來 is also an ordinary verb, so several guards stand around this reading. Something must
    // follow it, and that may not begin with 了, as it does in 來 了. The words before it must form a
    // complete verb phrase that does not open with 請 and whose verb is neither 接到 nor 請. Rest
    // comes from check_lai, not directly from the search.
    rules.rule("a verb phrase 來: since") = {
        !begins(Words, {"請"}, _),
        is_verb("來", _),
        searchkeystr1_0(Words, "來", Before, After),
        After != nil,
        !begins(After, {"了"}, _),
        check_lai(After, Rest),
        vp_0(VP, "", V, "adv_predicator", Before, nil),
        !member_0(V, {"接到", "請"}),
        Adverbial == adverbial({adv(prep_item("since", as_object(VP)), modify("Verb"))}),
    };
    // The once fixes the opener, the closing word and the parse together. The verb test comes
    // after it, so if that first reading has 是 or 認為 as its head verb, the rule fails and does not
    // look for another split. A 的 right after the closing word is refused inside the once, where
    // another closing word can still be tried.
    rules.rule("自從 … 以來") = {
        Target == "predicator",
        once({
            conjunction_0(C, Words, T),
            member_0(C, {"自", "自從", "從"}),
            member1_2(Post, {"時", "之前", "之後", "前", "後", "以來", "之時", "以後"}),
            is_preposition(Post, _),
            searchkeystr1_0(T, Post, Before, After),
            !begins(After, {"的"}, _),
            null_or_NPS_0(Subject, H, "subject", Before, R1),
            adv_VPS_0(VP, HeadVerb, H, "adv_predicator", R1, nil),
        }),
        !member_0(HeadVerb, {"希望", "盼望", "是", "知悉", "收悉", "認為"}),
        get_adv2s(1, 1, Tail, Role, "predicator", After, Rest),
        Adverbial ==
            adverbial(cons(adv(adv_clause(conjunction(C), adverbial(nil), Subject, VP, preposition(Post)),
                               modify("Verb")),
                           Tail)),
    };
    // The reporting verb ends the phrase and becomes the whole verb phrase of the clause, without
    // an object. Between 據 and the verb there may be only a subject: 據 專家 估計 has 專家, while 據 估計
    // has none and still passes, because null_or_NPS_0 accepts an empty one.
    rules.rule("據 … 估計") = {
        Target == "predicator",
        Words == cons(single(W), T),
        member_0(W, {"據", "根據"}),
        member1_2(V, {"預期", "預計", "估計", "報道", "報導", "透露", "透漏"}),
        is_verb(V, _),
        searchkeystr1_0(T, V, Before, After),
        null_or_NPS_0(Subject, _, "subject", Before, nil),
        get_adv2s(1, 1, Tail, Role, "predicator", After, Rest),
        Adverbial == adverbial(cons(adv(adv_clause(conjunction(W),
                                                   adverbial(nil),
                                                   Subject,
                                                   phrase(vp0(advs(nil), plain_verb_group(V), adverbial(nil)),
                                                          function("adv_predicator")),
                                                   preposition("")),
                                        modify("Verb")),
                                    Tail)),
    };
    // 在 他 來 的 那 天: "that day, when he came".
    rules.rule("在 … 的 a day") = {
        Words == cons(single(W), T),
        member_0(W, {"在", "當"}),
        searchkeystr1_0(T, "的", Before, After),
        noun_0(N, After, Rest),
        has_noun_letter(N, 'a'),
        nps_0(Subject, H, "subject", Before, R1),
        vp_0(VP, H, _, "predicator", R1, nil),
        Adverbial ==
            adverbial({phrase_list({noun(N),
                                    comma(","),
                                    eng("when"),
                                    sentence(adverbial(nil), Subject, vp2s({VP}, "adv_predicator"))})}),
    };
    // The search starts from Words and not from the word after 除, so 除 stays in the part before 後
    // and is read as the verb of the phrase. That is why framed gets an empty opening word: 除 is
    // already inside the object.
    rules.rule("除 … 後") = {
        Target == "predicator",
        Words == cons(single("除"), _),
        is_preposition("後", _),
        searchkeystr1_0(Words, "後", Before, After),
        vp_0(VP, "", _, "predicator", Before, nil),
        get_adv2s(1, 1, Tail, Role, "predicator", After, Rest),
        Adverbial == adverbial(cons(adv(framed("", as_object(VP), "後"), modify("Verb")), Tail)),
    };
    // Stands before the general 由於 rule so that a one-word subject with 是 gets a copula predicate.
    // In 由於 天氣 是 主要 原因 the subject is 天氣 and the predicative is read from 主要 原因. No closing word
    // marks the end, so the Tail starts where the predicative stops.
    rules.rule("由於 N 是 …") = {
        Role == "adverbial",
        Target == "predicator",
        Words == cons(single("由於"), cons(single(N), cons(single("是"), T))),
        is_noun(N, _),
        nps0_0(Pred, _, "pd_object", T, R1),
        get_adv2s(1, 1, Tail, "adverbial", "predicator", R1, Rest),
        Adverbial == adverbial(cons(adv(adv_clause(conjunction("由於"),
                                                   adverbial(nil),
                                                   word_np(N, "subject"),
                                                   phrase(vp_pd(advs(nil),
                                                                copula_verbs_with_auxiliary(),
                                                                {predicative(Pred)},
                                                                adverbial(nil)),
                                                          function("cls_predicator")),
                                                   preposition("")),
                                        modify("predicator")),
                                    Tail)),
    };
    // The clause has no closing word to search for, so its parts are read from left to right: a
    // comma, an inner adverbial, a subject and a verb phrase. Each step starts from the words the
    // one before it left over, so their order cannot be changed. The adverbial modifies Target as
    // given and not a fixed "Verb", since this rule does not restrict Target.
    rules.rule("由於 a clause") = {
        Words == cons(single("由於"), T),
        role_may_open(Role),
        get_comma_0(T, T2),
        one_adverbialh_0(Inner, "adverbial", "adv_predicator", T2, R1),
        null_or_NPS_0(Subject, H, "subject", R1, R2),
        adv_VP_0(VP, H, _, "predicator", R2, R3),
        rid_of_adverbs_0(R3, B),
        get_adv2s(1, 1, Tail, Role, Target, B, Rest),
        Adverbial == adverbial(cons(adv(adv_clause(conjunction("由於"), Inner, Subject, VP, preposition("")),
                                        modify(Target)),
                                    Tail)),
    };
    // 學習 英語 , 必須 …: "to learn English, one must …".
    rules.rule("a verb phrase before 必須") = {
        once({
            member1_2(A, {"必須", "應該"}),
            is_auxiliary(A, _),
            !all({handle_word_0(W, Words, _), member_0(W, {"如", "如果", "假如", "假若"})}),
            searchkeystr1_0(Words, ",", Before, Rest),
            Rest == cons(single(A), _),
            adv_VP_0(VP, "", _, "predicator", Before, R1),
        }),
        R1 == nil,
        Adverbial ==
            adverbial({adv(infinitive(conjunction(""), vp2s({VP}, "object")), modify("predicator"))}),
    };
    // The closing key is built by joining 時 with 一樣 or 那樣, so the two are found only side by side.
    // In 如 他 來 時 一樣 the key is 時一樣 and the words before it are 他 來. The verb is read separately
    // from the subject so that subject_constraint_0 can reject a bad pair before the rest of the
    // verb phrase is parsed.
    rules.rule("如 … 時 一樣: just as when") = {
        Words == cons(single(W), T),
        member_0(W, {"如", "正如", "像"}),
        is_preposition("時", _),
        member1_2(K, {"一樣", "那樣"}),
        is_preposition(K, _),
        text_join("時", K, S),
        searchkey1_0(T, S, Before, After),
        np_0(NP, "subject", H, Before, R1),
        verb_0(V, R1, R2),
        subject_constraint_0(H, V),
        get_VP_rest_0(VP, advs(nil), verbs({verb(V)}, V), V, H, "adverbial", R2, nil),
        get_adv2s(1, 1, Tail, Role, "predicator", After, Rest),
        Adverbial == adverbial(cons(adv(adv_clause(conjunction("just as when"),
                                                   adverbial(nil),
                                                   np2s({NP}, function("subject")),
                                                   VP,
                                                   preposition("")),
                                        modify(Target)),
                                    Tail)),
    };
    // The opening word is not fixed to 對: preposition_0 reads it from the words before 來說 and it
    // is kept as P. 對 我 來說 gives 對 and 來說 framed around 我. Nothing but the object may stand
    // between the two.
    rules.rule("對 … 來說") = {
        Target == "predicator",
        is_preposition("來說", _),
        searchkeystr1_0(Words, "來說", Before, After),
        preposition_0(P, Before, R1),
        nps0_0(NPs, _, "Preposition Object", R1, nil),
        get_adv2s(1, 1, Tail, Role, "predicator", After, Rest),
        Adverbial == adverbial(cons(adv(framed(P, NPs, "來說"), modify("Verb")), Tail)),
    };
    // Comes before the plain 以來 rule so that a phrase with 到 is first tried as a range. The second
    // search runs only in the words after 到, which fixes the order of the two keys. 從 去年 到 今年 以來
    // yields two adverbials, 從 with 去年 and "to" with 今年; 以來 itself is not kept.
    rules.rule("從 … 到 … 以來") = {
        Target == "predicator",
        Words == cons(single(F), T),
        member_0(F, {"從", "自", "自從"}),
        is_preposition("到", _),
        is_preposition("以來", _),
        searchkeystr1_0(T, "到", B1, A1),
        nps_0(NP1, _, "Preposition Object", B1, nil),
        searchkeystr1_0(A1, "以來", B2, A2),
        nps_0(NP2, _, "Preposition Object", B2, nil),
        get_adv2s(1, 1, Tail, Role, "predicator", A2, Rest),
        Adverbial ==
            adverbial(list(
                {adv(prep_item(F, NP1), modify("Verb")), adv(prep_item("to", NP2), modify("Verb"))}, Tail)),
    };
    // The opener is matched but left out of the result: framed gets an empty opening word, so only
    // 以來 marks the relation.
    rules.rule("從 … 以來") = {
        Target == "predicator",
        Words == cons(single(F), T),
        member_0(F, {"從", "自", "自從"}),
        is_preposition("以來", _),
        searchkeystr1_0(T, "以來", Before, After),
        nps0_0(NPs, _, "Preposition Object", Before, nil),
        get_adv2s(1, 1, Tail, Role, "predicator", After, Rest),
        Adverbial == adverbial(cons(adv(framed("", NPs, "以來"), modify("Verb")), Tail)),
    };
    // 在 … 且 … 下: a comma is put in front of 且 and the words read again.
    rules.rule("在 … 且 … 下") = {
        Target == "predicator",
        Words == cons(single("在"), T),
        once({
            noun_or_adj_0(T),
            member1_2(C, {"且", "並且"}),
            is_conj(C, _),
            is_preposition("下", _),
            searchkeystr1_0(T, C, B, A1),
            aux_or_verb_0(A1),
            searchkeystr1_0(A1, "下", _, _),
        }),
        bCEP3::append_words(cons(single("在"), B), cons(single(","), cons(single(C), A1)), Rewritten),
        adverbialh_0(Adverbial, Role, "predicator", Rewritten, Rest),
    };
    // There are two closing words on different levels. In 在 三月 前 的 會議 上, 前 belongs to the date 三月
    // and 上 closes the whole phrase. The date with 前 becomes the first modifier of the noun 會議,
    // ahead of its other adjectives, and the result is framed by 在 and 上. The noun must be the
    // last word before the closing word.
    rules.rule("在 a date 前 … 上") = {
        Target == "predicator",
        Words == cons(single("在"), cons(single(N), cons(single(L), T))),
        has_noun_letter(N, 'a'),
        member_0(L, {"前", "後"}),
        once({
            member1_2(P, {"上", "中"}),
            is_preposition(P, _),
            get_de_0(T, T2),
            searchkeystr1_0(T2, P, Before, After),
            adjs_c_0(Mods, Before, R1),
            noun_0(H, R1, nil),
        }),
        get_adv2s(1, 1, Tail, Role, "predicator", After, Rest),
        Adverbial ==
            adverbial(
                cons(adv(framed("在",
                                object_of(phrase(noun_phrase(adjs(cons(adj_ph(object_of(bare_noun_phrase(
                                                                                  N, "Preposition Object")),
                                                                              preposition(L)),
                                                                       Mods),
                                                                  modify(H)),
                                                             noun(H)),
                                                 function("Preposition Object"))),
                                P),
                         modify("Verb")),
                     Tail)),
    };
    // The conjunction, 從 and the closing word are all replaced by "judging from", so only the
    // object survives. rid_of_shi_0 runs before 從 is matched, because 是 may stand between it and
    // the conjunction. The object is parsed in its own once, after the split is fixed, so a failed
    // parse does not lead to a second split.
    rules.rule("無論 從 … 來看: judging from") = {
        Target == "predicator",
        once({
            conjunction_0(C, Words, T),
            member_0(C, {"無論", "無論是", "不論", "不論是", "不管"}),
            rid_of_shi_0(T, T2),
            T2 == cons(single("從"), R1),
            member1_2(K, {"來看", "來說"}),
            is_preposition(K, _),
            searchkeystr1_0(R1, K, Before, Rest),
        }),
        once({phrase_nps_0(NPs, _, "Preposition Object", Before, nil)}),
        Adverbial == adverbial({adv(prep_item("judging from", NPs), modify("Verb"))}),
    };
    // The counterpart for 看來 and 說來. It does not look these words up as prepositions, and it reads
    // the object with nps0_0 instead of phrase_nps_0.
    rules.rule("無論 從 … 看來: judging from") = {
        Target == "predicator",
        once({
            conjunction_0(C, Words, T),
            member_0(C, {"無論", "無論是", "不論", "不論是", "不管"}),
            rid_of_shi_0(T, T2),
            T2 == cons(single("從"), R1),
            member1_2(K, {"看來", "說來"}),
            searchkeystr1_0(R1, K, Before, Rest),
        }),
        once({nps0_0(NPs, _, "Preposition Object", Before, nil)}),
        Adverbial == adverbial({adv(prep_item("judging from", NPs), modify("Verb"))}),
    };
    // The broad reading for a preposition phrase, placed after the narrower patterns above. No
    // closing word is searched for: the preposition, its object and a possible closing word S are
    // read in turn, then prep_obj_constraint_0 judges P, S and the head H together. de_adj_cons
    // stands outside the once, so when it rejects the following words, no other reading of the
    // phrase is tried.
    rules.rule("a preposition, its objects and its closing word") = {
        Target == "predicator",
        once({
            preposition_0(P, Words, T),
            !has_letter("preposition", P, 'd'),
            nps0_0(NPs, H, "Preposition Object", T, R1),
            H != "不同",
            rid_of_laishuo(R1, R2),
            null_or_suf_prep(P, S, R2, R3),
            prep_obj_constraint_0(P, S, H),
        }),
        de_adj_cons(S, R3),
        get_adv2s(1, 1, Tail, Role, "predicator", R3, Rest),
        Adverbial == adverbial(cons(adv(framed(P, NPs, S), modify("Verb")), Tail)),
    };
    // Handles 方面 after a verb phrase, where the rule above expects a noun phrase. searchkeystr_0
    // keeps the key in After, so 方面 has to be taken off by hand to get Rest. The clause gets an
    // empty subject list, and no further adverbials are read after it.
    rules.rule("在 … 方面") = {
        Target == "predicator",
        once({
            is_preposition("方面", _),
            Words == cons(single("在"), T),
            searchkeystr_0(T, "方面", Before, After),
            After == cons(single("方面"), Rest),
            adv_VPS_0(VP, _, "", "predicator", Before, nil),
        }),
        Adverbial == adverbial({adv(adv_clause(conjunction("在"),
                                               adverbial(nil),
                                               np2s(nil, function("subject")),
                                               VP,
                                               preposition("方面")),
                                    modify("Verb"))}),
    };
}

}  // namespace talmo::parser::bCEP3
