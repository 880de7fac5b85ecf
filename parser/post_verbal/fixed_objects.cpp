// Objects that fix the construction (素有 ... 之稱, 占地 面積, a bracketed list, 來 信 "send"),
// amounts and ages, 誰 as "anybody", the result of a verb with 得, 這 是 + a clause, and
// comparisons with 沒有 and 不如.
#include "parser/post_verbal/post_verbal.h"

namespace talmo::parser::bCEP5 {
namespace {

// A rule here cuts Words at a marker word or reads it from the left, builds VP from the parts and
// leaves what it has not read in Rest. 占地 面積 and the bracketed list pass the caller's Role on to
// the phrase; the others accept "predicator" alone. The 素有 and 來 rules put a new verb group in
// place of Verbs, so a negation held in the old group would vanish from the result. That is why
// both refuse a negated group.
void add_fixed_objects(Rules<adv_vp1> rules) {
    // The names are bound by position, in the order in which adv_vp1 takes its arguments, so
    // swapping two of them would silently give each the other's meaning.
    auto [Advs, Verbs, Verb, VP, Subject, Role, Words, Rest] = rules.arguments();
    TextVar Head, A, Adj, N, S, H2, Head2;
    // The numbered remainders form a chain: what one reader leaves is the input of the next. Where
    // a remainder must be nil, the phrase has to fill its whole stretch; in 素有 天堂 之稱, Before is 天堂
    // and R must be empty. Without that test the words left over would appear neither in VP nor in
    // Rest.
    SenlistVar Before, After, Inside, R, R1, R2, R3, R4;
    SyntVar NPs, NP, NP1, NP2, Adverbial, Adverbial2, Verbs2;
    // L, L2, Items2 and Adverbs serve the rule for V X 花 a time, which turns the sentence round.
    // In 修 這 台 機器 花 了 三 天, NP1 is 這 台 機器, Verbs2 is 花 了 and NP2 is 三 天. The new phrase is headed
    // by 花 with 三 天 as object, while 修 and NP1 become an infinitive added after the adverbials
    // already in L. The adverbs of the first verb come before those found in front of 花.
    SyntListVar Items, All, Mods, L, L2, Items2, Adverbs;

    // 杭州 素有 天堂 之稱: "Hangzhou is known as paradise". A negated group is left to other rules.
    rules.rule("素有 ... 之稱") = {
        Role == "predicator",
        member_0(Verb, {"素有", "有"}),
        !negated_group(Verbs),
        is_preposition("之稱", _),
        searchkey1_0(Words, "之稱", Before, Rest),
        phrase_end_0(Rest),
        nps0_0(NPs, _, "Preposition Object", Before, R),
        R == nil,
        VP == phrase(vp_pd(Advs,
                           verbs({verb("是")}, "是"),
                           {predicative(adjs({adj_phrase(preposition(""), NPs, preposition("之稱"))},
                                             modify("subject")))},
                           adverbial(nil)),
                     function("predicator")),
    };
    // 面積 is read and dropped, so the measure itself becomes the object. The head noun is tested by
    // its ending: 五百平方米 passes the first alternative and 五百平方 the second. No head can pass both,
    // since one ending closes with 米 and the other with 方. Any other head makes the rule fail.
    rules.rule("占地 面積") = {
        Verb == "占地",
        begins(Words, {"面積"}, After),
        np0_0(NP, "object", Head, After, Rest),
        phrase_end_0(Rest),
        either(text_join(_, "平方米", Head), text_join(_, "平方", Head)),
        VP == phrase(vp1(Advs, Verbs, np2s({NP}, function(Role)), adverbial(nil)), function(Role)),
    };
    // 購買 (電腦 , 打印機) 設備: "buy (computers, printers etc.) equipment".
    rules.rule("a bracketed list before the object") = {
        Words == cons(single("("), R1),
        searchkey1_0(R1, ")", Inside, After),
        np_0(NP, "object", _, After, Rest),
        phrase_end_0(Rest),
        noun_or_adj_0(Inside),
        closed_stretch_items(Inside, Items),
        join_lists<Synt>(cons(comma("("), Items), {comma(")"), eng("etc."), NP}, All),
        VP ==
            phrase(vp1(Advs, Verbs, object_of(phrase(phrase_list(All), function("object"))), adverbial(nil)),
                   function(Role)),
    };
    // 公司 來 了 一 封 信: "the company sent a letter". A negated 來 keeps its own reading.
    rules.rule("來 a letter") = {
        Verb == "來",
        Role == "predicator",
        !negated_group(Verbs),
        has_noun_letter(Subject, 'l'),
        is_adverb("了", _),
        np_0(NP, "object", Head, Words, R1),
        member_0(Head, {"郵件", "信", "電子郵件"}),
        vp1_adverbialz_0(Adverbial, "predicator", Verbs, "來", R1, Rest),
        phrase_end_0(Rest),
        VP == phrase(vp1(Advs, verbs({verb("send"), adverb("了")}, "來"), object_of(NP), Adverbial),
                     function("predicator")),
    };
    // 他 寫 的 文章 太 長: the degree and the adjective become the object's attribute.
    rules.rule("an object, a degree adverb and 長") = {
        Role == "predicator",
        vt(Verb),
        subject_constraint_0(Subject, Verb),
        member1_2(A, {"太", "很", "十分", "非常"}),
        is_adverb(A, _),
        searchkeystr1_0(Words, A, Before, After),
        adjective_0(Adj, After, Rest),
        member_0(Adj, {"長", "短", "多", "少"}),
        phrase_end_0(Rest),
        adjs_c_0(Mods, Before, R1),
        noun_0(N, R1, R2),
        R2 == nil,
        VP == phrase(
                  vp1(Advs,
                      Verbs,
                      object_of(phrase(
                          noun_phrase(adjs(cons(adj_ph(advs1({adverb(A)}), adjective(Adj)), Mods), modify(N)),
                                      noun(N)),
                          function("object"))),
                      adverbial(nil)),
                  function("predicator")),
    };
    // 他 修 這 台 機器 花 了 三 天: "he spent three days to repair this machine".
    rules.rule("V X 花 a time") = {
        Role == "predicator",
        Subject != "",
        vt(Verb),
        subject_constraint_0(Subject, Verb),
        member1_2(S, {"花費", "花", "需要", "需"}),
        is_verb(S, _),
        np_0(NP1, "object", _, Words, R1),
        get_adverbs0_0(Adverbs, R1, R2),
        get_verbs0_0(Verbs2, Head2, R2, R3),
        Head2 == S,
        np_0(NP2, "object", H2, R3, R4),
        a_or_q(H2),
        vp1_adverbialz_0(Adverbial2, "predicator", Verbs2, Head2, R4, Rest),
        Adverbial2 == adverbial(L),
        join_lists<Synt>(
            L,
            {adv(infinitive(conjunction(""),
                            role_vp(vp1(advs(nil), Verbs, object_of(NP1), adverbial(nil)), "inf_predicator")),
                 modify(Verb))},
            L2),
        Advs == advs(Items),
        join_lists<Synt>(Items, Adverbs, Items2),
        VP == phrase(vp1(advs(Items2), Verbs2, object_of(NP2), adverbial(L2)), function("predicator")),
        sentence_c_end_0(VP, Rest),
    };
    // 諸如 leaves no trace in VP: the noun phrases after it become plain objects of 存在 or 有. Verbs
    // is kept as it stands, so a negation in it survives and needs no test here.
    rules.rule("存在 諸如") = {
        Role == "predicator",
        begins(Words, {"諸如"}, After),
        member_0(Verb, {"存在", "有"}),
        nps0_0(NPs, _, "object", After, Rest),
        VP == phrase(vp1(Advs, Verbs, NPs, adverbial(nil)), function("predicator")),
        sentence_c_end_0(VP, Rest),
    };
}

// The 由 and 這 是 rules demand "predicator", while the other four label their result with the
// caller's Role. The rule for 誰 needs both a statement and a verb group that opens with 沒, 沒有 or
// 不, because it always renders 誰 as "anybody".
void add_results_and_comparisons(Rules<adv_vp1> rules) {
    auto [Advs, Verbs, Verb, VP, Subject, Role, Words, Rest] = rules.arguments();
    // E and T build the wording for 沒有 X and an adjective. With 我 高, Adj is 高; if its English E is
    // "tall", T becomes "not as tall as" and stands as the preposition before 我. The negation now
    // lives in T, so the verb group is replaced by a plain copula. A degree adverb before the
    // adjective is read but not kept. The lookup of E sits in its own once, so that several
    // English words for one adjective do not give several phrases.
    TextVar C, N, W1, Head, X, Adj, E, T, V;
    // In the 由 rule, 由 他 設計 並 製造 的 機器 is cut at 並 into Before, 由 他 設計, and After, 製造 的 機器; After
    // is then cut at 的 into B2, 製造, and A2, 機器. The opening 由 is only checked, not removed, so VP1
    // is read with it. Both verb phrases must use up their stretches before they are joined into
    // one relative clause on 機器.
    SenlistVar Before, After, B2, A2, R1, R2, R3, R4;
    // F carries the function of the object over to its second use in the rule for a verb with 得.
    // In 唱 得 大家 都 笑 了, 大家 stays the object of 唱, and its simplified form, under the same F,
    // becomes the object of 使, with 都 笑 了 as the complement. The entry for 使 as "make" is added
    // before the phrase that uses it is built.
    SyntVar VP1, VP2, NPs, First, Adverbial, F, Adv;
    // Items holds noun phrases in the 得 rule but the members of the verb group in the rule for an
    // age. There 有 is exchanged for 是 inside the list, so the other members keep their places, and
    // the head word of the group is changed to 是 as well.
    SyntListVar Mods, Items, Items2;

    // 由 他 設計 並 製造 的 機器: the object carries a relative clause of two verb phrases.
    rules.rule("由 ... 並 ... 的 and a noun") = {
        Role == "predicator",
        once({
            subject_constraint_0(Subject, Verb),
            begins(Words, {"由"}, _),
            member1_2(C, {"並", "並且"}),
            is_conj(C, _),
            searchkeystr1_0(Words, C, Before, After),
            searchkeystr1_0(After, "的", B2, A2),
            vp_0(VP2, "", _, "predicator", B2, R2),
            R2 == nil,
            null_or_adj_0(Mods, "object", A2, R3),
            noun_0(N, R3, R4),
        }),
        vp_0(VP1, "", _, "predicator", Before, R1),
        R1 == nil,
        First ==
            phrase(noun_phrase(adjs(cons(adj_ph(sub_clause(conjunction(""),
                                                           modify(N),
                                                           np2s(nil, function("cls_subject")),
                                                           vp2s({VP1, conjunction(C), VP2}, "cls_predicator"),
                                                           preposition("的")),
                                                modify(N)),
                                         Mods),
                                    modify(N)),
                               noun(N)),
                   function("object")),
        nps0_c_0(N, NPs, First, "object", R4, Rest),
        phrase_end_0(Rest),
        VP == phrase(vp1(Advs, Verbs, NPs, adverbial(nil)), function("predicator")),
    };
    // 我 沒 看見 誰: "I did not see anybody".
    rules.rule("誰 after a negated verb") = {
        begins(Words, {"誰"}, Rest),
        !is_question(),
        phrase_end_0(Rest),
        vt(Verb),
        Verbs == verbs(cons(auxiliary(X), _), _),
        member_0(X, {"沒", "沒有", "不"}),
        VP == phrase(vp1(Advs, Verbs, object_of(bare_noun_phrase("anybody", "object")), adverbial(nil)),
                     function(Role)),
    };
    // 他 有 三十歲: "he is thirty years old".
    rules.rule("有 an age") = {
        Verb == "有",
        has_noun_letter(Subject, 'u'),
        Words == cons(single(W1), After),
        text_join(_, "歲", W1),
        Verbs == verbs(Items, "有"),
        substitute(Items, verb("有"), verb("是"), Items2),
        sui_advz(Adverbial, After, Rest),
        phrase_end_0(Rest),
        VP == phrase(vp1(Advs, verbs(Items2, "是"), object_of(bare_noun_phrase(W1, "object")), Adverbial),
                     function(Role)),
    };
    // 他 唱 得 大家 都 笑 了: "he sang, making everybody laugh".
    rules.rule("the result of a verb with 得") = {
        Verb != "認識",
        Verbs == verbs({verb(_), adverb("得")}, _),
        subject_constraint_0(Subject, Verb),
        nps0_0(NPs, Head, "object", Words, R1),
        vp_0(VP2, Head, _, "predicator", R1, Rest),
        phrase_end_0(Rest),
        NPs == np2s(Items, F),
        simplfied_nps(Items, Items2),
        add_last_new(is_verb("使", "make")),
        VP == phrase(vp1(Advs,
                         Verbs,
                         NPs,
                         adverbial({comma(","),
                                    adv(adv_clause(present_participle("使"),
                                                   adverbial(nil),
                                                   no_subject(),
                                                   phrase(vp_oc(advs(nil),
                                                                verbs({verb("使")}, "使"),
                                                                np2s(Items2, F),
                                                                complex_object(VP2)),
                                                          function("cls_predicator")),
                                                   preposition("")),
                                        modify(Verb))})),
                     function(Role)),
    };
    // 這 是 在 他 來 以前 , 我 就 走 了: "this was that before he came, I had left".
    rules.rule("這 是 an adverbial and a clause") = {
        Verb == "是",
        Role == "predicator",
        Subject == "這",
        searchkeystr1_0(Words, ",", Before, After),
        adverbialh_0(Adverbial, "adverbial", "predicator", Before, R1),
        R1 == nil,
        nps0_0(NPs, Head, "subject", After, R2),
        adv_VP_0(VP2, Head, _, "predicator", R2, Rest),
        VP ==
            phrase(vp1(Advs,
                       Verbs,
                       object_of(phrase(sub_clause(conjunction("that"), Adverbial, NPs, VP2, preposition("")),
                                        function("object"))),
                       adverbial(nil)),
                   function("predicator")),
    };
    // 他 沒有 我 高: "he is not as tall as I".
    rules.rule("沒有 X and an adjective") = {
        once({
            member_0(Verb, {"沒有", "不如", "沒"}),
            Verbs == verbs(cons(verb(Verb), _), _),
            phrase_nps_0(NPs, _, "object", Words, R1),
            get_adverb_0(_, R1, R2),
            adjective_0(Adj, R2, Rest),
            phrase_end_0(Rest),
        }),
        once({is_adjective(Adj, E)}),
        format_text(T, "%s %s %s", {"not as", E, "as"}),
        VP == phrase(vp_pd(Advs,
                           copula_verbs(),
                           {predicative(
                               adjs({adj_phrase(preposition(T), NPs, preposition(""))}, modify("subject")))},
                           adverbial(nil)),
                     function(Role)),
        commit,
    };
}

}  // namespace

// Rules from both groups can take the verb 有: 之稱 and 諸如 in the first, an age in the second.
// Swapping the calls would change the order in which these are added.
void add_fixed_objects_and_comparisons(Rules<adv_vp1> rules) {
    add_fixed_objects(rules);
    add_results_and_comparisons(rules);
}

}  // namespace talmo::parser::bCEP5
