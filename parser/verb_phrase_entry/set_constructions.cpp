// Set constructions of the verb-phrase entry, each keyed on fixed words and mostly built with
// literal English: 非 … 不可, daily routines in 是 … 的, V 起來 + adjective, 還 可以, 多 + noun,
// weather changes, 由 … 出資 設立, 一起來, 從 … 做起, 比較 + adjective, likeness, and others.
#include "parser/post_verbal/post_verbal.h"
#include "parser/verb_phrase_entry/verb_phrase_entry.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP5 {
namespace {

// Compounds of a verb and the noun after 的, with the English of the routine.
Term<Strllist> routine_compounds() {
    // The daily routine rule joins its verb and noun to form the key. For 是 七 點 吃的 飯 it finds 吃的,
    // takes 飯 as the noun, looks up 吃飯 and gets "had meal". Its word lists allow other pairs, such
    // as 吃 with 床, but those have no entry here and the rule fails on them. The English is already
    // in the past tense and serves directly as the verb, so a new routine needs its verb and noun
    // in the rule's lists as well as a row here.
    return {{"吃飯", "had meal"}, {"起床", "got up"}, {"睡覺", "slept"}, {"上床", "went to bed"}};
}

// A copula with one fixed adjective: 還 可以 "is not bad".
Term<Synt> fixed_adjective(const Term<Text>& english) {
    // The adjective is handed over as finished English instead of a Chinese word. The function is
    // fixed as "predicator", which is why both callers first require that Role. They also set Verb
    // to 是, so that the verb they report agrees with the verb group built here.
    return phrase(vp_pd(advs(nil),
                        plain_verb_group("是"),
                        {predicative(adjs({adj_ph(advs1(nil), adjective(english))}, modify("object")))},
                        adverbial(nil)),
                  function("predicator"));
}

// The adverbials of 一起來 read as 一 + 起來: "as soon as he gets up".
Term<Synt> as_soon_as_up(const Term<Text>& adverb_word) {
    // The input has the words 一起 and 來, but the tree is built from 一 and 起來, a different cut of
    // the same three characters. The clause carries no subject of its own. The adverb that stood
    // before 一起 stays in front of the clause, in the same adverbial group. 一 as a conjunction and
    // 起來 as a verb depend on the facts of add_getting_up_facts for this English, so a rule that
    // uses this term must run that step too.
    return advs({adverb(adverb_word),
                 adv_clause(conjunction("一"),
                            adverbial(nil),
                            no_subject(),
                            phrase(vp0(advs(nil), plain_verb_group("起來"), adverbial(nil)),
                                   function("cls_predicator")),
                            preposition(""))});
}

// The facts that give 一 and 起來 their English in that reading.
Step add_getting_up_facts() {
    // The four facts belong together: the conjunction, the verb with its English, its entry as vi,
    // and the vi_property entry with the form "getting up". The function only returns a step, so
    // nothing is added until a rule reaches it. Both rules place it after the words 一起 來 have
    // matched, so that a sentence without them does not gain these meanings through this step.
    return all({
        add_last_new(is_conj("一", "as soon as")),
        add_last_new(is_verb("起來", "get up")),
        add_last_new(vi("起來")),
        add_last_new(vi_property("起來", "getting up", "x", "", "", nil)),
    });
}

// The investment of 由 公司 出資 設立: "founded by the investment of the company".
Term<Synt> founded_by(const Term<Synt>& investor, const Term<SyntList>& mods, const Term<Text>& investment,
                      const Term<Text>& verb_word) {
    // The verb is put in the passive with 是, and the "by" phrase is headed by the investment noun,
    // not by the company. The investor becomes the first modifier of that noun, closed by 的, and
    // the words in mods follow it. With 公司 as investor, no mods, 出資 and 設立, the adjective list has
    // just one element and the phrase reads "founded by the investment of the company". The
    // function is fixed as "predicator", so callers must have checked Role.
    return phrase(
        passive_voice(
            auxiliary("是"),
            advs({adv_p(
                preposition("by"),
                np2s({phrase(noun_phrase(
                                 adjs(cons(adj_phrase(preposition(""), investor, preposition("的")), mods),
                                      modify(investment)),
                                 noun(investment)),
                             function("Preposition Object"))},
                     function("Preposition Object")),
                preposition(""))}),
            plain_verb_group(verb_word),
            adverbial(nil)),
        function("predicator"));
}

}  // namespace

// Adds its rules to the adv_VP_0 table passed in by the caller. The usual course is to find the
// key words, read the spans between them down to nil so that no word is lost, check the phrase
// end, and then set Verb and VP. Rules that test Role for "predicator" write that function as a
// literal; some others pass Role through, so the test must not be dropped alone. English for a set
// verb such as 必需 or 開始 is added as a fact by the rule itself. The 什麼的 rule calls adv_VP_0 again,
// on the words before 什麼的.
void add_set_constructions(Rules<adv_VP_0> rules) {
    auto [VP, Subject, Verb, Role, Words, Rest] = rules.arguments();
    TextVar Key, V, K, N, E, VN, Head, Past, W1, W2, X, D, A, C, KC, Adv, Aux;
    SenlistVar Before, After, Middle, T, R, R1, R2, W, B, B1, B2, A1, A2, A3, T2;
    SyntVar Advs, Object, NP, From, To, Clause, Inner, Adverbial, Agent, Predicative;
    SyntListVar Adjs, Mods, AdvList;

    // 非 他 不可: "need him inevitably".
    rules.rule("非 … 不可 as 必需") = {
        Role == "predicator",
        is_adverb("非", _),
        searchkey1_0(Words, "非", Before, After),
        member1_2(Key, {"不可", "不行"}),
        searchkey1_0(After, Key, Middle, Rest),
        phrase_end_0(Rest),
        get_adv_phs0_0(Advs, Before, nil),
        nps0_0(Object, _, "object", Middle, nil),
        add_last_new(is_verb("必需", "need ~ inevitably")),
        add_last_new(vt("必需")),
        Verb == "必需",
        VP ==
            phrase(vp1(Advs, verbs({verb("必需")}, "必需"), Object, adverbial(nil)), function("predicator")),
    };
    // 他 是 七 點 吃的 飯: "he had meal at seven".
    rules.rule("daily routine in 是 … 的") = {
        Role == "predicator",
        Words == cons(single("是"), T),
        has_noun_letter(Subject, 'u'),
        member1_2(V, {"吃", "起", "睡", "上"}),
        is_verb(V, _),
        text_join(V, "的", K),
        searchkey1_0(T, K, Before, After),
        After == cons(single(N), Rest),
        phrase_end_0(Rest),
        member_0(N, {"飯", "床", "覺"}),
        get_adv_phs0_0(Advs, Before, nil),
        Advs != advs(nil),
        text_join(V, N, VN),
        member_list(VN, E, routine_compounds()),
        Verb == E,
        VP == phrase(vp0(Advs, verbs({verb(E)}, E), adverbial(nil)), function("predicator")),
    };
    // 他 是 昨天 買的 書: "he bought the book yesterday".
    rules.rule("是 … V 的 and an object, in the past") = {
        Role == "predicator",
        Words == cons(single("是"), T),
        has_noun_letter(Subject, 'u'),
        de_adv_cons(T),
        get_adv_phs0_0(Advs, T, R1),
        Advs != advs(nil),
        R1 == cons(single(V), cons(single("的"), R2)),
        vt(V),
        is_verb(V, E),
        np_0(NP, "object", Head, R2, Rest),
        phrase_end_0(Rest),
        verb_object_constraint_0(V, Head),
        get_past_tense_0(Head, V, E, Past),
        Verb == V,
        VP == phrase(vp1(Advs, verbs({verb(Past)}, Past), np2s({NP}, function("object")), adverbial(nil)),
                     function("predicator")),
    };
    // 看 起來 很 好: "looks good".
    rules.rule("V 起來 and an adjective") = {
        Role == "predicator",
        Words == cons(single(W1), cons(single("起來"), T)),
        is_verb(W1, _),
        get_pre_adj_0(Adjs, _, T, Rest),
        phrase_end_0(Rest),
        m_adj_cons(Adjs),
        Verb == "是",
        VP == phrase(vp_pd(advs(nil),
                           plain_verb_group("是"),
                           {predicative(adjs(Adjs, function("predicative")))},
                           adverbial({adv(
                               infinitive(conjunction(""),
                                          vp2s({phrase(vp0(advs(nil), plain_verb_group(W1), adverbial(nil)),
                                                       function("adv_predicator"))},
                                               "adv_predicator")),
                               modify("是"))})),
                     function("predicator")),
    };
    // rid_of_suan_0 works on the words after 還 before X is read. X has to be a single listed word
    // that closes the phrase. In 還 可以 去, X would be 可以 and Rest 去, so the rule does not hold and
    // 可以 stays free for a reading as an auxiliary. All three listed words give the same English,
    // "not bad".
    rules.rule("還 可以") = {
        Role == "predicator",
        Words == cons(single("還"), T),
        rid_of_suan_0(T, R),
        R == cons(single(X), Rest),
        phrase_end_0(Rest),
        member_0(X, {"可以", "行", "不錯"}),
        Verb == "是",
        VP == fixed_adjective("not bad"),
    };
    // The whole word list must be 對 and nothing else, which is stricter than the phrase end asked
    // for by the other rules for set words. 對 also opens a phrase such as 對 他, where it is a
    // preposition, so only a 對 without any company is read as "right".
    rules.rule("a lone 對") = {
        Role == "predicator",
        exactly(Words, {"對"}),
        Rest == nil,
        Verb == "是",
        VP == fixed_adjective("right"),
    };
    // 多 人: read as 有 人.
    rules.rule("多 and a noun phrase as 有") = {
        Words == cons(single("多"), T),
        !begins(T, {"多"}, _),
        !verb_0(_, T, _),
        nps_0(NP, Head, "object", T, Rest),
        !is_verb(Head, _),
        phrase_end_0(Rest),
        Verb == "有",
        VP == phrase(vp1(advs(nil), plain_verb_group("有"), NP, adverbial(nil)), function(Role)),
    };
    // 晴 轉 多雲: "changing from fine to cloudy".
    rules.rule("weather change with 轉") = {
        Role == "predicator",
        is_verb("轉", _),
        rid_of_you(Words, W),
        searchkeystr1_0(W, "轉", Before, After),
        np_0(From, "Preposition Object", _, Before, nil),
        np_0(To, "object", Head, After, Rest),
        phrase_end_0(Rest),
        member_0(Head, {"晴", "陰", "多雲", "陣雨", "雨", "霧", "風"}),
        Verb == "轉",
        VP == phrase(vp1(advs({adv_p(preposition("from"), preposition_object(From), preposition(""))}),
                         plain_verb_group("轉"),
                         np2s({To}, function("object")),
                         adverbial(nil)),
                     function("predicator")),
    };
    // 由 兩 家 公司 出資 設立 的: "founded by the investment of two companies".
    rules.rule("由 … 出資 設立") = {
        Role == "predicator",
        rid_of_shi_0(Words, W),
        W == cons(single("由"), T),
        has_noun_letter(Subject, 'l'),
        member1_2(N, {"出資", "投資"}),
        is_noun(N, _),
        member1_2(Verb, {"設立", "建立"}),
        vt(Verb),
        searchkey1_0(T, Verb, B1, A1),
        get_de_0(A1, Rest),
        phrase_end_0(Rest),
        searchkey1_0(B1, N, B2, nil),
        nps_0(NP, Head, "Preposition Object", B2, R2),
        has_noun_letter(Head, 'l'),
        adjs_c_0(Mods, R2, nil),
        VP == founded_by(NP, Mods, N, Verb),
    };
    // This is the twin of the rule above for sentences where 是 stands directly before the investor
    // and there is no 由. In 是 兩 家 公司 出資 設立 的, the search for 設立 gives B1 兩 家 公司 出資 and A1 的. The
    // second search must end in nil, so 出資 has to stand right before 設立. That leaves 兩 家 公司 for
    // nps_0, and words after it count as modifiers. Subject and investor both need noun letter l.
    // A change to the word lists belongs in both rules.
    rules.rule("是 … 出資 設立") = {
        Role == "predicator",
        Words == cons(single("是"), T),
        has_noun_letter(Subject, 'l'),
        member1_2(N, {"出資", "投資"}),
        is_noun(N, _),
        member1_2(Verb, {"設立", "建立"}),
        vt(Verb),
        searchkey1_0(T, Verb, B1, A1),
        get_de_0(A1, Rest),
        phrase_end_0(Rest),
        searchkey1_0(B1, N, B2, nil),
        nps_0(NP, Head, "Preposition Object", B2, R2),
        has_noun_letter(Head, 'l'),
        adjs_c_0(Mods, R2, nil),
        VP == founded_by(NP, Mods, N, Verb),
    };
    // 他 一起來 發現 …: "as soon as he got up he found …".
    rules.rule("一起來 and a clause object") = {
        Role == "predicator",
        has_noun_letter(Subject, 'u'),
        get_adverb_0(Adv, Words, R1),
        R1 == cons(single("一起"), cons(single("來"), cons(single(V), T))),
        Verb == V,
        has_letter("verb", V, 'k'),
        get_clause_0(Clause, "object", V, T, Rest),
        phrase_end_0(Rest),
        add_getting_up_facts(),
        VP == phrase(vp1(as_soon_as_up(Adv),
                         plain_verb_group(V),
                         np2s({phrase(Clause, function("object"))}, function("object")),
                         adverbial(nil)),
                     function("predicator")),
    };
    // Here 就 is matched and then dropped, since "as soon as" already carries the link. In 他 每天 一起來
    // 就 看 報, V is 看 and T is 報. Unlike the rule above, the verb needs no letter k, and what
    // follows it is left to adv_vp1, which builds VP around the adverbials given and also decides
    // what remains in Rest. The facts are added before that call, so 起來 and 一 already have their
    // meanings while the rest is read.
    rules.rule("一起來 就 and a verb") = {
        Role == "predicator",
        has_noun_letter(Subject, 'u'),
        get_adverb_0(Adv, Words, R1),
        R1 == cons(single("一起"), cons(single("來"), cons(single("就"), cons(single(V), T)))),
        Verb == V,
        add_getting_up_facts(),
        adv_vp1(as_soon_as_up(Adv), plain_verb_group(V), V, VP, Subject, "predicator", T, Rest),
    };
    // 從 小事 做起: "begin from small things".
    rules.rule("從 noun phrases 做起") = {
        Words == cons(single("從"), T),
        member1_2(D, {"做", "作", "幹"}),
        once({is_verb(D, _)}),
        once({is_verb("起", _)}),
        text_join(D, "起", K),
        searchkey1_0(T, K, B, Rest),
        phrase_end_0(Rest),
        nps0_0(NP, _, "Preposition Object", B, nil),
        add_last_new(is_verb("開始", "begin")),
        Verb == "開始",
        VP == phrase(vp0(advs({adv_p(preposition("從"), NP, preposition(""))}),
                         plain_verb_group("開始"),
                         adverbial(nil)),
                     function(Role)),
    };
    // This takes the case where the words between 從 and the key are an action, as in 從 掃 地 做起. The
    // key is joined from D and 起, so 做起, 作起 and 幹起 are searched in turn, and vp_0 must use up all
    // of B. The inner phrase is turned into a participle to serve as the object of 從. It is placed
    // after 開始 as a trailing adverbial, while the noun version above puts its phrase among the
    // leading ones. Verb reports 開始, not the verb found in the text.
    rules.rule("從 a verb phrase 做起") = {
        Words == cons(single("從"), T),
        member1_2(D, {"做", "作", "幹"}),
        once({is_verb(D, _)}),
        once({is_verb("起", _)}),
        text_join(D, "起", K),
        searchkey1_0(T, K, B, Rest),
        phrase_end_0(Rest),
        vp_0(Inner, "", _, "predicator", B, nil),
        add_last_new(is_verb("開始", "begin")),
        Verb == "開始",
        VP == phrase(vp0(advs(nil),
                         plain_verb_group("開始"),
                         adverbial({adv(adv_p(preposition("從"),
                                              np2s({participle_np(Inner, function("Preposition Object"))},
                                                   function("Preposition Object")),
                                              preposition("")),
                                        modify("開始"))})),
                     function(Role)),
    };
    // D and A are joined into one key before the search, which gives three possible strings: 非常明確,
    // 很明確 and 十分明確. The degree word is attached to the adjective, while adverbs before it go to
    // the copula: in 已經 非常 明確, 已經 modifies 是 and 非常 modifies 明確. The span B must consist entirely
    // of adverbials, otherwise the rule fails. Role is not tested here, although the phrase is
    // built as "predicator".
    rules.rule("非常 明確") = {
        member1_2(A, {"明確"}),
        is_adjective(A, _),
        member1_2(D, {"非常", "很", "十分"}),
        text_join(D, A, K),
        searchkeystr1_0(Words, K, B, Rest),
        phrase_end_0(Rest),
        get_adv_phs0_0(Advs, B, nil),
        Verb == "是",
        VP ==
            phrase(
                vp_pd(Advs,
                      copula_verbs_with_auxiliary(),
                      {predicative(adjs({adj_ph(advs({adverb(D)}), adjective(A))}, function("predicative")))},
                      adverbial(nil)),
                function("predicator")),
    };
    // 比較 便宜: "is rather cheap".
    rules.rule("比較 and an adjective") = {
        Role == "predicator",
        member1_2(D, {"比較"}),
        is_adverb(D, _),
        searchkeystr_0(Words, D, B, A1),
        get_pre_adj_0(Adjs, Head, A1, R1),
        adj_pd_adverbial(Adverbial, Head, R1, Rest),
        phrase_end_0(Rest),
        get_adv_phs0_0(Advs, B, nil),
        Verb == "是",
        VP == phrase(vp_pd(Advs,
                           plain_verb_group("是"),
                           {predicative(adjs(Adjs, function("predicative")))},
                           Adverbial),
                     function("predicator")),
    };
    // 為 acts as a copula here, so the noun phrase becomes a predicative and not an object. As 為
    // can also be a preposition, the conditions are narrow. Subject and the head of the noun
    // phrase must both carry noun letter l, and the phrase must end right after the noun phrase.
    // In 為 公司 工作, the words left over are 工作, so this reading is not taken. The caller's Role is
    // kept.
    rules.rule("為 and a noun phrase") = {
        Words == cons(single("為"), T),
        has_noun_letter(Subject, 'l'),
        nps_0(NP, Head, "object", T, Rest),
        phrase_end_0(Rest),
        has_noun_letter(Head, 'l'),
        Verb == "為",
        VP == phrase(vp_pd(advs(nil), plain_verb_group("為"), {predicative(NP)}, adverbial(nil)),
                     function(Role)),
    };
    // 就像 一 座 山 一樣: "is just like a mountain".
    rules.rule("像 … 一樣") = {
        Role == "predicator",
        Words == cons(single(W1), T),
        member_0(W1, {"就像", "活像", "像", "好像", "如同"}),
        member1_2(E, {"一樣", "那樣", "一般"}),
        is_preposition(E, _),
        searchkeystr1_0(T, E, B, Rest),
        phrase_end_0(Rest),
        np0_0(NP, "object", _, B, nil),
        Verb == "是",
        VP ==
            phrase(
                vp_pd(advs(nil),
                      plain_verb_group("是"),
                      {predicative(adjs({adj_phrase(preposition(W1), preposition_object(NP), preposition(E))},
                                        modify("subject")))},
                      adverbial(nil)),
                function("predicator")),
    };
    // 這 本 書 是 他 寫 的: "this book was written by him".
    rules.rule("是 agent V 的 as a passive") = {
        once({
            is_verb("是", _),
            is_void("的", _),
            get_adverb_0(Adv, Words, R1),
            R1 == cons(single("是"), T),
            searchkeystr1_0(T, "的", B, Rest),
            phrase_end_0(Rest),
            nps_0(Agent, Head, "Preposition Object", B, R2),
            has_noun_letter(Head, 'l'),
            verb_0(Verb, R2, nil),
        }),
        subject_constraint_0(Head, Verb),
        verb_object_constraint_0(Verb, Subject),
        VP == phrase(passive_voice(auxiliary("是"),
                                   advs({adverb(Adv), adv_p(preposition("by"), Agent, preposition(""))}),
                                   plain_verb_group(Verb),
                                   adverbial(nil)),
                     function(Role)),
    };
    // 在 is matched but does not appear in the result: 外面 or 裡面 becomes a predicate adjective after
    // 是, so the output needs no preposition and no object. The phrase has to end right after the
    // place word. In 在 外面 吃飯, 吃飯 is left over and the rule fails, which leaves 在 外面 to be read as
    // a place adverbial of the verb.
    rules.rule("在外面 or 在裡面") = {
        Role == "predicator",
        Words == cons(single("在"), cons(single(W2), Rest)),
        member_0(W2, {"外面", "裡面"}),
        phrase_end_0(Rest),
        Verb == "是",
        VP == phrase(vp_pd(advs(nil),
                           plain_verb_group("是"),
                           {predicative(adjs({adj_ph(advs1(nil), adjective(W2))}, function("predicative")))},
                           adverbial(nil)),
                     function("predicator")),
    };
    // 好 到 極點: the adjective carries the caller's role.
    rules.rule("adjective 到 a noun phrase") = {
        once({
            is_verb("到", _),
            get_adverbs0_0(AdvList, Words, R1),
            get_auxiliary_0(Aux, R1, R2),
            R2 == cons(single(A), cons(single("到"), T)),
            is_adjective(A, _),
            !is_verb(A, _),
            phrase_np_0(NP, _, "object", T, Rest),
            phrase_end_0(Rest),
        }),
        Verb == "是",
        VP ==
            phrase(vp_pd(advs(AdvList),
                         verbs({auxiliary(Aux), advs(nil), verb("是"), adverb("")}, "是"),
                         {predicative(adjs({adj_ph(advs1({adverb("as")}), adjective(A))}, function(Role)))},
                         adverbial({adv(adv_p(preposition("as to"), preposition_object(NP), preposition("")),
                                        modify("Verb"))})),
                   function(Role)),
    };
    // 他 的 病 剛好: "his illness is just recovered". The facts go in front of the lexical ones.
    rules.rule("a lone 剛好") = {
        Words == cons(single("剛好"), Rest),
        phrase_end_0(Rest),
        j_or_u_0(Subject),
        add_first_new(is_verb("剛好", "be just recovered")),
        add_first_new(vi("剛好")),
        Verb == "剛好",
        VP == phrase(vp0(advs(nil), plain_verb_group("剛好"), adverbial(nil)), function(Role)),
    };
    // 買 書 什麼的: the phrase is read without 什麼的.
    rules.rule("a trailing 什麼的") = {
        once({
            is_noun("什麼", _),
            is_void("的", _),
            searchkeystr1_0(Words, "什麼的", B, Rest),
        }),
        phrase_end_0(Rest),
        once({adv_VP_0(VP, Subject, Verb, Role, B, nil)}),
    };
    // 是 好 事, 無論 從 哪 方面 來看 都是 這樣: "… , judging from any side".
    rules.rule("是 X , 無論 從 Y 都是這樣") = {
        Role == "predicator",
        Words == cons(single("是"), T),
        once({
            is_adverb("都", _),
            is_preposition("從", _),
            is_adverb("這樣", _),
            member1_2(C, {"無論", "不管", "無論是", "不論", "不論是"}),
            is_conj(C, _),
            text_join(",", C, KC),
            searchkeystr1_0(T, KC, B, A1),
        }),
        rid_of_shi_0(A1, A2),
        A2 == cons(single("從"), T2),
        once({
            searchkeystr1_0(T2, "都是", B2, A3),
            A3 == cons(single("這樣"), After),
            get_de_0(After, Rest),
            phrase_end_0(Rest),
            nps0_0(From, _, "Preposition Object", B2, R1),
            rid_of_lai_kan_0(R1, nil),
        }),
        once({nps0_0(Predicative, _, "pd_object", B, nil)}),
        Verb == "是",
        VP == phrase(vp_pd(advs(nil),
                           plain_verb_group("是"),
                           {predicative(Predicative)},
                           adverbial({comma(","),
                                      adv(adv_p(preposition("judging from"), From, preposition("")),
                                          modify("是"))})),
                     function("predicator")),
    };
}

}  // namespace talmo::parser::bCEP5
