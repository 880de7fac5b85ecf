// The adverbial at the head of a sentence, last part: conditions and concessions (如果 … 的話,
// 如果 … 而 不 …, 如果 N A , N A), set phrases (如 有 什麼 用得著 … 的 地方, 真 的 ,, 至於),
// periods between places, a purpose phrase moved out of the sentence, a fronted object with 經
// … 後, and the general readings: up to the first comma and on after it, without a split, or none.
#include "parser/head_adverbials/head_adverbials.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP3 {

namespace {

// Splits the adverbial off the head of a word list. A rule tests Words, builds the tree in
// Adverbial and binds Rest to the words still to be parsed; many rules then call get_adv2s, or
// adverbialh_0 again, to collect further phrases behind their own. Fixed patterns such as 如果 … 的話
// are added first and the general readings last, so the wide readings come after the narrow ones.
// The general readings lean on three helper relations that read phrases up to a comma, drop an
// answering conjunction and go on after the comma. define_head_adverbial joins these rules with
// the groups from the other parts, in a fixed order.
Term<Synt> object_of(const Term<Synt>& noun_phrase_term) {
    return np2s({noun_phrase_term}, function("Preposition Object"));
}
// "N is A": the one-noun subject and the copula with the adjective.
Term<Synt> be_adjective(const Term<Text>& adjective_word) {
    // The clauses this serves have a noun and an adjective but no verb word, so the copula is
    // supplied here and the adjective becomes its predicative. Both the adverb list and the
    // closing adverbial stay empty.
    return phrase(
        vp_pd(advs(nil),
              copula_verbs_with_auxiliary(),
              {predicative(adjs({adj_ph(advs(nil), adjective(adjective_word))}, function("predicative")))},
              adverbial(nil)),
        function("predicator"));
}

}  // namespace

// The order of the rules in this function matters: a pattern that closes with 的話 stands before the
// same pattern without it, and the reading with no conditions stands last. Tests such as
// is_noun("話", _) take no word list, so they ask only whether the vocabulary has such an entry;
// the later steps find the word in the sentence.
void add_head_conditions(Rules<adverbialh_0> rules) {
    auto [Adverbial, Role, Target, Words, Rest] = rules.arguments();
    // Shared by the three rules that call in_list: the two with 而 不 and the plain 如果 … 的話. The
    // other condition rules spell out their own lists, some shorter and some with 因為, so a word
    // added here does not reach them.
    const Term<Strlist> if_words{"若", "如", "如果", "假若", "假如", "要是"};
    // One set of variables serves all the rules below, and a name changes its meaning from rule to
    // rule. T3, for example, holds the words after 不 in the 而 不 rules but the words after 的話 in 如果
    // N A , N A.
    TextVar H, P, N1, N2, C, W, A1, A2, M, U, E, Post, V, OH, SH, D, N;
    SenlistVar T, T1, T2, T3, R, R1, R2, R3, Before, After, B, B1, B2, A1s, A2s, S1, S2, S3, Left, Front;
    SyntVar NP, Verbs, NPs, VP, VP1, VP2, Subject, Sub1, Sub2, Inner, X, Obj, Subj, NP1, NP2;
    SyntListVar Mods, Tail, List, L1, L2, All, AdvItems;

    // 孩子 不 教育 , …: "if children are not educated".
    rules.rule("a subject 不 a verb , : if not") = {
        Target == "predicator",
        is_adverb("不", _),
        np_0(NP, "subject", H, Words, R1),
        R1 == cons(single("不"), T),
        has_noun_letter(H, 'g'),
        get_verbs0_0(Verbs, _, T, R2),
        R2 == cons(single(","), Rest),
        Adverbial ==
            adverbial({adv(
                adv_clause(
                    conjunction("if"),
                    adverbial(nil),
                    np2s({NP}, function("subject")),
                    vp2s({phrase(passive_voice(auxiliary("是"), advs({adverb("不")}), Verbs, adverbial(nil)),
                                 function("adverbial"))},
                         "adverbial"),
                    preposition("")),
                modify("predicator"))}),
    };
    // The comma between the two nouns would otherwise look like the end of the phrase. For "P N1 ,
    // N2 的 H ," both nouns go into one 的 modifier, joined by a comma, which is put in front of the
    // modifiers H already has. That is why NP is taken apart into Mods and H: a noun phrase of
    // another shape fails here. The closing comma is required but stays in Rest.
    rules.rule("a preposition, N , N 的 a noun phrase") = {
        Target == "predicator",
        preposition_0(P, Words, T),
        !has_letter("preposition", P, 'd'),
        noun_0(N1, T, R1),
        R1 == cons(single(","), R2),
        noun_0(N2, R2, R3),
        R3 == cons(single("的"), T1),
        np_0(NP, "Preposition Object", H, T1, Rest),
        Rest == cons(single(","), _),
        NP == phrase(noun_phrase(adjs(Mods, _), noun(H)), function("Preposition Object")),
        Adverbial ==
            adverbial({adv(
                prep_item(
                    P,
                    object_of(phrase(
                        noun_phrase(adjs(cons(adj_phrase(preposition(""),
                                                         np2s({bare_noun_phrase(N1, "Preposition Object"),
                                                               comma(","),
                                                               bare_noun_phrase(N2, "Preposition Object")},
                                                              function("Preposition Object")),
                                                         preposition("的")),
                                              Mods),
                                         modify(H)),
                                    noun(H)),
                        function("Preposition Object")))),
                modify("predicator"))}),
    };
    // The rule ends with the noun phrases and does not call get_adv2s, so whatever follows them, a
    // comma included, is left in Rest.
    rules.rule("關於 …") = {
        Target == "predicator",
        Words == cons(single("關於"), T),
        nps0_0(NPs, _, "Preposition Object", T, Rest),
        Adverbial == adverbial({adv(prep_item("關於", NPs), modify("predicator"))}),
    };
    // 如 有 什麼 用得著 我 的 地方: "if there is anything I can do for you".
    rules.rule("如 有 什麼 用得著 … 的 地方") = {
        is_verb("用得著", _),
        null_or_conj(C, Words, T),
        member_0(C, {"如果", "如", "若", "倘若", "要是", ""}),
        rid_of_you(T, T1),
        rid_of_what(T1, T2),
        verb_0("用得著", T2, T3),
        searchde(T3, Before, After),
        After == cons(single(N), Rest),
        member_0(N, {"事", "事情", "地方", "處"}),
        np_0(NP, "object", _, Before, nil),
        Adverbial == adverbial({phrase_list({eng("if there is anything"), NP, eng("can do for you")})}),
    };
    // Gives two items: the if clause, and "instead of" with the second verb phrase as a
    // participle. In 如果 他 走 , 而 不 等 的話 , … the first verb phrase is 走, Before is 等 and Rest starts
    // at the comma after 的話. The second verb phrase must use up Before, which is what the nil
    // demands. H, the head of the subject, is passed to the first verb phrase; the second gets an
    // empty head.
    rules.rule("如果 … 而 不 … 的話: instead of") = {
        is_noun("話", _),
        is_adverb("而", _),
        is_adverb("不", _),
        Words == cons(single(W), T),
        in_list(W, if_words),
        null_or_NPS_0(Subject, H, "subject", T, R1),
        adv_VP_0(VP1, H, _, "predicator", R1, R2),
        get_comma_0(R2, R3),
        R3 == cons(single("而"), T2),
        handle_word_0("不", T2, T3),
        searchkeystr1_0(T3, "的話", Before, Rest),
        adv_VP_0(VP2, "", _, "predicator", Before, nil),
        Adverbial == adverbial({adv(adv_clause(conjunction(W), adverbial(nil), Subject, VP1, preposition("")),
                                    modify(Target)),
                                adv(prep_item("instead of",
                                              np2s({participle_np(VP2, function("Preposition Object"))},
                                                   function("Preposition Object"))),
                                    modify(Target))}),
    };
    // The same tree for a sentence without 的話. Nothing marks the end here, so Rest begins wherever
    // adv_VP_0 stops. It has to follow the rule above, or a closing 的話 could be left over in Rest.
    rules.rule("如果 … 而 不 …: instead of") = {
        is_adverb("而", _),
        is_adverb("不", _),
        Words == cons(single(W), T),
        in_list(W, if_words),
        null_or_NPS_0(Subject, H, "subject", T, R1),
        adv_VP_0(VP1, H, _, "predicator", R1, R2),
        get_comma_0(R2, R3),
        R3 == cons(single("而"), T2),
        handle_word_0("不", T2, T3),
        adv_VP_0(VP2, "", _, "predicator", T3, Rest),
        Adverbial == adverbial({adv(adv_clause(conjunction(W), adverbial(nil), Subject, VP1, preposition("")),
                                    modify(Target)),
                                adv(prep_item("instead of",
                                              np2s({participle_np(VP2, function("Preposition Object"))},
                                                   function("Preposition Object"))),
                                    modify(Target))}),
    };
    // For 如果 天 冷 , 地 滑 的話 , … the words bind as N1 = 天, A1 = 冷, N2 = 地 and A2 = 滑, then 的話 and the
    // comma are taken off. Noun and adjective must be one word each. The second clause gets an
    // empty conjunction because the one 如果 governs both.
    rules.rule("如果 N A , N A") = {
        Role == "adverbial",
        Words == cons(single(W), cons(single(N1), cons(single(A1), T))),
        member_0(W, {"若", "如", "如果", "要是"}),
        is_noun(N1, _),
        is_adjective(A1, _),
        get_comma_0(T, T1),
        T1 == cons(single(N2), cons(single(A2), T2)),
        is_noun(N2, _),
        is_adjective(A2, _),
        rid_of_dehua(T2, T3),
        get_comma_0(T3, Rest),
        Adverbial == adverbial({adv(adv_clause(conjunction(W),
                                               adverbial(nil),
                                               word_np(N1, "subject"),
                                               be_adjective(A1),
                                               preposition("")),
                                    modify(Target)),
                                adv(adv_clause(conjunction(""),
                                               adverbial(nil),
                                               word_np(N2, "subject"),
                                               be_adjective(A2),
                                               preposition("")),
                                    modify(Target))}),
    };
    // Two full clauses under one 如果. The words are cut at a comma into B1 and then at 的話 into B2,
    // and subject and verb phrase together must use up each piece, so a cut in the wrong place
    // fails. The subject heads H and SH are kept apart because each verb phrase is read with its
    // own subject. Either subject may be absent.
    rules.rule("如果 … , … 的話") = {
        Role == "adverbial",
        is_noun("話", _),
        Words == cons(single(W), T),
        member_0(W, {"若", "如", "如果", "要是"}),
        searchkeystr1_0(T, ",", B1, A1s),
        searchkeystr1_0(A1s, "的話", B2, Rest),
        null_or_NPS_0(Sub1, H, "subject", B1, R1),
        adv_VP_0(VP1, H, _, "predicator", R1, nil),
        null_or_NPS_0(Sub2, SH, "subject", B2, R2),
        adv_VP_0(VP2, SH, _, "predicator", R2, nil),
        Adverbial == adverbial({adv(adv_clause(conjunction(W), adverbial(nil), Sub1, VP1, preposition("")),
                                    modify(Target)),
                                adv(adv_clause(conjunction(""), adverbial(nil), Sub2, VP2, preposition("")),
                                    modify(Target))}),
    };
    // In 如果 他 來 的話 , … Before is 他 來 and After starts at the comma. The subject may be missing,
    // but nothing may remain of Before once the verb phrase is read. Phrases that follow 的話 are
    // gathered in Tail and placed behind the clause.
    rules.rule("如果 … 的話") = {
        is_noun("話", _),
        Words == cons(single(W), T),
        in_list(W, if_words),
        searchkeystr1_0(T, "的話", Before, After),
        null_or_NPS_0(Subject, H, "subject", Before, R1),
        adv_VP_0(VP, H, _, "predicator", R1, nil),
        get_adv2s(1, 1, Tail, Role, "predicator", After, Rest),
        Adverbial ==
            adverbial(cons(
                adv(adv_clause(conjunction(W), adverbial(nil), Subject, VP, preposition("")), modify(Target)),
                Tail)),
    };
    // 如果 is required but leaves no trace in the tree: the clause carries 一 as its conjunction. In
    // 如果 他 一 走 , … Before is 他, which must be wholly the subject, and After starts with 走. The
    // verb phrase is read as "adv_predicator", not as "predicator" as in the rules around it.
    rules.rule("如果 … 一 …") = {
        Words == cons(single("如果"), T),
        is_conj("一", _),
        searchkeystr1_0(T, "一", Before, After),
        nps_0(Subject, H, "subject", Before, nil),
        adv_VP_0(VP, H, _, "adv_predicator", After, R),
        get_adv2s(1, 1, Tail, Role, Target, R, Rest),
        Adverbial ==
            adverbial(cons(adv(adv_clause(conjunction("一"), adverbial(nil), Subject, VP, preposition("")),
                               modify(Target)),
                           Tail)),
    };
    // 來 only links the means to the verb, so it is cut out and the words close up. In 因為 用 電腦 來 計算
    // , … T still begins with 用, Before is 用 電腦, and R1 becomes 用 電腦 計算 …, which is read as one
    // verb phrase without a subject. The verb test after 來 sits in once so that several readings
    // of that verb do not repeat the rest of the rule.
    rules.rule("因為 用 … 來") = {
        Words == cons(single(W), T),
        T == cons(single(M), _),
        member_0(W, {"因為", "若", "如", "如果", "要是"}),
        member_0(M, {"用", "以", "利用"}),
        is_verb("來", _),
        searchkeystr1_0(T, "來", Before, After),
        once({verb_0(_, After, _)}),
        bCEP3::append_words(Before, After, R1),
        adv_VP_0(VP, "", _, "predicator", R1, R),
        get_adv2s(1, 1, Tail, Role, Target, R, Rest),
        Adverbial ==
            adverbial(cons(
                adv(adv_clause(
                        conjunction(W), adverbial(nil), np2s(nil, function("subject")), VP, preposition("")),
                    modify(Target)),
                Tail)),
    };
    // The comma bounds the clause: the words before it must be the conjunction, a subject, a verb
    // phrase and at most something rid_of_adverbs_0 can remove, down to nil. Here the subject
    // comes from nps_0, not from null_or_NPS_0. Further phrases are collected from the words after
    // the comma.
    rules.rule("如果 a clause , …") = {
        searchkeystr_0(Words, ",", Before, After),
        conjunction_0(C, Before, T),
        member_0(C, {"如", "如果", "假如", "假若"}),
        nps_0(Subject, H, "subject", T, R1),
        adv_VP_0(VP, H, _, "predicator", R1, R2),
        rid_of_adverbs_0(R2, nil),
        get_adv2s(1, 1, Tail, Role, Target, After, Rest),
        Adverbial ==
            adverbial(cons(
                adv(adv_clause(conjunction(C), adverbial(nil), Subject, VP, preposition("")), modify(Target)),
                Tail)),
    };
    // Handles a phrase between the conjunction and the subject, as in 因為 昨天 他 來 …. It goes into
    // the second place of adv_clause, which the other rules fill with adverbial(nil). No comma
    // cuts the words beforehand, so the verb phrase itself decides where the clause ends.
    // role_may_open comes first and stops the rule early for roles it does not accept.
    rules.rule("因為 an inner adverbial and a clause") = {
        role_may_open(Role),
        conjunction_0(C, Words, T),
        member_0(C, {"因為", "若", "如", "如果", "要是"}),
        get_comma_0(T, T1),
        one_adverbialh_0(Inner, "adverbial", "adv_predicator", T1, R1),
        null_or_NPS_0(Subject, H, "subject", R1, R2),
        adv_VP_0(VP, H, _, "predicator", R2, R),
        rid_of_adverbs_0(R, R3),
        get_adv2s(1, 1, Tail, Role, Target, R3, Rest),
        Adverbial ==
            adverbial(cons(
                adv(adv_clause(conjunction(C), Inner, Subject, VP, preposition("")), modify(Target)), Tail)),
    };
    // In 在 五月 至 七月 期間 , … Before is 五月 至 七月, and the second noun phrase must reach its end. The
    // two ends become separate items, "in the duration from" and 至. adverbialh_0 then runs again
    // on the words after 期間, a shorter list, and its items follow these two.
    rules.rule("在 … 至 … 期間") = {
        Words == cons(single("在"), T),
        is_noun("期間", _),
        rid_of_cong_0(T, T1),
        searchkeystr1_0(T1, "期間", Before, After),
        np_0(NP1, "Preposition Object", _, Before, R1),
        R1 == cons(single(U), R2),
        member_0(U, {"至", "到"}),
        np_0(NP2, "Preposition Object", _, R2, nil),
        adverbialh_0(adverbial(List), Role, Target, After, Rest),
        Adverbial == adverbial(list({adv(prep_item("in the duration from", object_of(NP1)), modify(Target)),
                                     adv(prep_item(U, object_of(NP2)), modify(Target))},
                                    List)),
    };
    // The comma is consumed with the two words, so 真 的 , 他 來 了 leaves 他 來 了 for the inner
    // adverbialh_0 call. If that finds nothing, the last rule gives it an empty list and "really"
    // stands alone.
    rules.rule("真 的 ,: really") = {
        Words == plain_words({"真", "的", ","}, T),
        adverbialh_0(adverbial(List), Role, Target, T, Rest),
        Adverbial == adverbial(cons(adv(adverb("really"), modify(Target)), List)),
    };
    // 他 為了 錢 沒有 來: the purpose phrase is taken out and the rest closes up around it.
    rules.rule("為了 … moved out before 沒有") = {
        is_conj("為了", _),
        is_auxiliary("沒有", _),
        noun_or_adj_0(Words),
        searchkey1_0(Words, "沒有", B, A1s),
        searchkeystr_0(B, "為了", B2, A2s),
        get_adv(1, _, X, Role, Target, A2s, R),
        get_comma_0(R, nil),
        Adverbial == adverbial({X}),
        bCEP3::append_words(B2, cons(single("沒有"), A1s), Rest),
    };
    // Must come before the next rule, which accepts any words after 至於. The adverb needs letter b
    // and a comma behind it; the comma is consumed, and 至於 itself does not enter the tree.
    rules.rule("至於 an adverb ,") = {
        Words == cons(single("至於"), T),
        adverb_0(D, T, R1),
        has_letter("adverb", D, 'b'),
        R1 == cons(single(","), R2),
        get_adv2s(1, 1, Tail, Role, Target, R2, Rest),
        Adverbial == adverbial(cons(adv(adverb(D), modify(Target)), Tail)),
    };
    // Only the one word is removed. In 至於 這 件 事 , … Rest begins at 這, so the topic is parsed as
    // part of the sentence and not as an adverbial.
    rules.rule("至於, dropped") = {Words == cons(single("至於"), Rest), Adverbial == adverbial(nil)};
    // In 從 北京 到 上海 , … 北京 must fill all the words between the markers, while the second place may
    // be followed by more, which goes to get_adv2s. Both head nouns need letter m; a range whose
    // nouns lack it fails here and is left to the later rules.
    rules.rule("從 a place 到 a place") = {
        Role == "adverbial",
        Words == cons(single(W), T),
        member_0(W, {"從", "由"}),
        member1_2(U, {"到", "至"}),
        searchkeystr1_0(T, U, Before, After),
        np_0(NP1, "Preposition Object", H, Before, nil),
        has_noun_letter(H, 'm'),
        np_0(NP2, "Preposition Object", SH, After, R),
        has_noun_letter(SH, 'm'),
        get_adv2s(1, 1, Tail, "adverbial", Target, R, Rest),
        Adverbial == adverbial(list({adv(prep_item(W, object_of(NP1)), modify(Target)),
                                     adv(prep_item(U, object_of(NP2)), modify(Target))},
                                    Tail)),
    };
    // 這 本 書 經 他 修改 後: "after he revised this book".
    rules.rule("an object 經 a subject and a verb 後") = {
        Role == "adverbial",
        member1_2(Post, {"前", "後", "之前", "之後", "以後"}),
        is_preposition(Post, E),
        member1_2(M, {"經", "由", "被"}),
        is_preposition(M, _),
        searchkeystr1_0(Words, M, Before, After),
        searchkeystr1_0(After, Post, B2, Rest),
        nps0_0(Obj, OH, "object", Before, nil),
        nps_0(Subj, SH, "subject", B2, R1),
        get_adverbs0_0(AdvItems, R1, R2),
        get_verbs0_0(Verbs, V, R2, nil),
        subject_constraint_0(SH, V),
        verb_object_constraint_0(V, OH),
        Adverbial == adverbial({adv(adv_clause(conjunction(E),
                                               adverbial(nil),
                                               Subj,
                                               phrase(vp1(advs(AdvItems), Verbs, Obj, adverbial(nil)),
                                                      function("adv_predicator")),
                                               preposition("")),
                                    modify(Target))}),
    };
    // The general readings: phrases up to the first comma and on after it; phrases without a
    // split; no adverbial at all.
    rules.rule("phrases up to the first comma, then on") = {
        comma_split_0(Words, S1, S2),
        !bCEP3::append_last(_, "的", S1),
        adverbialh_c(adverbial(L1), Role, Target, S1, Left),
        advh_rid_of_conj(L1, Left, S2, S3),
        adverbialh_c1(adverbial(L2), Role, Target, Left, S3, Rest),
        bCEP3::append_items(L1, L2, All),
        Adverbial == adverbial(All),
    };
    // Reads the phrases over the whole word list, for sentences without a usable comma or where
    // the split above fails.
    rules.rule("phrases") = {adverbialh_c(Adverbial, Role, Target, Words, Rest)};
    // Sets no condition on the words and consumes nothing, so the rules that call adverbialh_0 on
    // their remaining words can end with an empty list. It belongs last: placed earlier, it would
    // offer the empty reading before the real ones.
    rules.rule("none") = {Adverbial == adverbial(nil), Rest == Words};
}

// Defines the helpers of the comma rule. adverbialh_c reads the part before the comma and returns
// what it could not use as Left, advh_rid_of_conj trims the part after the comma, and
// adverbialh_c1 goes on from there. Each block has its own table, so names like Words and Rest are
// bound anew.
void add_head_continuations() {
    {
        Rules<adverbialh_c> rules;
        auto [Adverbial, Role, Target, Words, Rest] = rules.arguments();
        TextVar C;
        SenlistVar T, R1;
        SyntVar X;
        SyntListVar Tail;
        // Unbound when get_adv reads the first phrase, then passed on to get_adv2s for the later
        // ones, where the fixed patterns pass a plain 1.
        IntVar Flag;
        // Comes first so that words null_advh_cond takes for the sentence body are given back with
        // an empty adverbial before a phrase reading is tried.
        rules.rule("the body of the sentence") = {null_advh_cond(Words, Rest), Adverbial == adverbial(nil)};
        // The conjunction becomes an item of its own ahead of the phrases, not a part of the first
        // one. At least one phrase must follow it, since get_adv has to succeed.
        rules.rule("無論 and phrases") = {
            conjunction_0(C, Words, T),
            member_0(C, {"無論是", "無論", "不論是", "不論"}),
            get_adv(0, Flag, X, Role, Target, T, R1),
            get_adv2s(1, Flag, Tail, Role, Target, R1, Rest),
            Adverbial == adverbial(cons(conjunction(C), cons(X, Tail))),
        };
        // Needs at least one phrase; the empty result comes from the first rule of this table.
        rules.rule("phrases") = {
            get_adv(0, Flag, X, Role, Target, Words, R1),
            get_adv2s(1, Flag, Tail, Role, Target, R1, Rest),
            Adverbial == adverbial(cons(X, Tail)),
        };
    }
    {
        // Left holds the words before the comma that were not read as adverbial. The first two
        // rules demand that it is empty: the chain may cross the comma only if everything before
        // it was adverbial.
        Rules<adverbialh_c1> rules;
        auto [Adverbial, Role, Target, Left, Words, Rest] = rules.arguments();
        SyntListVar Tail;
        rules.rule("a comma and 對") = {
            Left == nil,
            Words == plain_words({",", "對"}, _),
            Adverbial == adverbial(nil),
            Rest == Words,
        };
        // Words still begins with the comma here, so get_adv2s starts its chain at the comma.
        rules.rule("the chain after the comma") = {
            Left == nil,
            get_adv2s(1, 1, Tail, Role, Target, Words, Rest),
            Adverbial == adverbial(Tail),
        };
        // Puts the unread words back in front. With Left = 我 走 and Words = , 他 來 the result is 我 走
        // , 他 來, so no word is lost when reading stopped before the comma. With Left empty it
        // simply returns Words.
        rules.rule("nothing more") = {Adverbial == adverbial(nil), bCEP3::append_words(Left, Words, Rest)};
    }
    {
        Rules<advh_rid_of_conj> rules;
        auto [Items, Left, Words, Rest] = rules.arguments();
        TextVar C;
        // 雖然 下 雨 , 但是 …: the 但是 that answers 雖然 goes, the comma stays.
        rules.rule("the answer to a first clause") = {
            Items == cons(adv(adv_clause(conjunction(C), _, _, _, _), _), _),
            Left == nil,
            rid_of_conj(C, Words, Rest),
            commit,
        };
        // Applies when the first item is not a clause, when words were left before the comma, or
        // when no answering conjunction is found. The commit above keeps it from also offering the
        // untrimmed words after a removal.
        rules.rule("unchanged") = {Rest == Words};
    }
}

// All five groups add to the one adverbialh_0 table, and the order of the calls is the order of
// the alternatives. The openings go first so that their empty readings precede the phrase rules,
// and the conditions go last because they end with the rule that accepts any words. The
// continuations fill tables of their own.
void define_head_adverbial() {
    Rules<adverbialh_0> rules;
    add_head_openings(rules);
    add_head_adverbs(rules);
    add_head_sources(rules);
    add_head_clauses(rules);
    add_head_conditions(rules);
    add_head_continuations();
}

}  // namespace talmo::parser::bCEP3
