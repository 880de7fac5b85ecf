// The disposal construction 把/將 X V …, which puts the object before the verb, and the future
// auxiliary 將. Each reading finds the object before the verb and builds the phrase with it.
#include "parser/post_verbal/post_verbal.h"
#include "parser/verb_phrase_entry/verb_phrase_entry.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP5 {
namespace {

// The object N of X: 把 價格 減少 一半 is "reduce half of the price".
Term<Synt> part_of(const Term<Synt>& whole, const Term<SyntList>& mods, const Term<Text>& part) {
    // The whole becomes a modifier of the part. For 把 價格 減少 一半, the head noun is 一半 and its first
    // modifier is 價格 closed by 的, with an empty opening preposition; the modifiers read before 一半
    // come after it, and an empty list is fine. The callers read the whole with the role
    // "Preposition Object", because that is its place in the new phrase, while the result itself
    // takes the role "object". modify and noun must name the same part, since that is what ties
    // the modifiers to their head.
    return np2s(
        {phrase(
            noun_phrase(
                adjs(cons(adj_phrase(preposition(""), preposition_object(whole), preposition("的")), mods),
                     modify(part)),
                noun(part)),
            function("object"))},
        function("object"));
}

// The verb group of a disposal with its auxiliary: verbs([auxiliary(A), advs([]), verb(V), adverb(D)], V).
Term<Synt> auxiliary_verbs(const Term<Text>& aux, const Term<Text>& verb_word, const Term<Text>& particle) {
    // The order of the four places matters: vp0_cond finds 不 and 這樣 by looking for the auxiliary
    // first and the adverbs second. The adverb list is empty here because these callers put their
    // adverbs on the verb phrase itself; the general disposal has adverbs for this place and
    // builds the group on its own. The particle is the empty text when the caller has none to
    // give, and the amount rules pass what get_liao_adverb returned. The verb is repeated as the
    // second part of the group, so it can be read without searching the list.
    return verbs({auxiliary(aux), advs(nil), verb(verb_word), adverb(particle)}, verb_word);
}

}  // namespace

// The rules join the set the caller passes in. None of them commits, so when one fails, or a later
// test rejects its reading, the next rules are still tried. That makes the order count: compounds
// and fixed patterns such as 當作, 交給 and 指向 come before the general disposal, which would take many
// of the same words with a looser reading. Where a step could give many equal answers, once keeps
// the first, which limits the search but also means that a later failure does not go back into
// that group. Keep a test inside once if its failure should try another split.
void add_disposals(Rules<adv_VP_0> rules) {
    // Verb is the verb the phrase is built on, and it need not be among the words: 當作 gives 以 with
    // the preposition "as", 指向 gives "direct" with "at", and 派往 gives 派. Many rules accept only
    // the role "predicator"; others pass Role on into the phrase, so a new rule has to choose one
    // or the other. Subject is never changed here, only tested against the verb or handed on. Rest
    // is what the phrase leaves, and many rules require it to stand at an end, by phrase_end_0 or,
    // where adv_vp_c or adv_vp1 built the phrase, often by sentence_c_end_0.
    auto [VP, Subject, Verb, Role, Words, Rest] = rules.arguments();
    // The key word is chosen from a list first and then looked for in the sentence. In 把 他 派往 北京,
    // K is 派往, which leaves 把 他 before it and 北京 after it; BA is 把, and the object words between
    // the two are 他. The split then gives Verb 派 and Prep 往, and handle_prep_0 supplies Closer,
    // the word that closes the place phrase. Rules that use W1 for 把 or 將 want it as the very
    // first word, except where W1 is the auxiliary and W2 the 把. Rules that use BA allow adverbs
    // before it and must account for those words.
    TextVar K, BA, Prep, Closer, Aux, B, W1, W2, P1, P2, D, N, V, X, Adj, ObjHead;
    // Each step reads from one list and leaves the rest in the next, so the numbers follow the
    // order of reading within one rule. A nil in the last place means that the step must use up
    // its words. In 把 書 放 在 桌子 上, the general disposal has nothing in PreWords and 書 放 在 桌子 上 in
    // A; after the object 書, R4 starts at 放, and once the verb is read, R7 is 在 桌子 上, which goes
    // on to adv_vp_c through R8. Passing an earlier list to a later step would read the same words
    // twice.
    SenlistVar Before, After, PreWords, ObjWords, R, R0, R0b, R1, R2, R3, R4, R5, R6, R7, R8, A, A1, A2, A3,
        A4, A5, T, T2, W0, SrcWords;
    // Source and Target serve the change from one value to another. In 把 價格 由 十 元 改 為 八 元, the cut
    // at 由 gives the object 價格, and the cut at 為 leaves 十 元 改 before it and 八 元 after it. Source
    // takes 十 元, and the verb 改 must use up what remains, so a stray word there makes the rule
    // fail. Both values become adverbials in front of the verb, with "from" and "to", and the
    // place after the object stays empty. Adv is a single term from null_or_advs_0, so it is
    // joined to a list with cons, not append.
    SyntVar AdvsTerm, Obj, Place, Verbs, Adverbial, Complement, Receiver, Target, Source, NP, Limit, Result,
        Adv, DTerm, Inner;
    // Adverbs are gathered from several places and must keep their order. L1 stands before 把 and
    // L2 between the object and the verb, and append joins them as L12 for the verb phrase. L3 is
    // taken out of the finished adverbial so that the place of a compound such as 派往 can be put in
    // front of it: "to Beijing" comes before any later adverbial. In the general disposal Advs1,
    // the adverbs between the auxiliary and 把, go inside the verb group, while Advs2, those after
    // the object, go on the phrase. Items and Items2 are the object's noun phrases before and
    // after simplfied_nps.
    SyntListVar L1, L2, L3, L12, Advs, Advs1, Advs2, Mods, Items, Items2;
    // Only the rule for 得 needs this. In 把 他 氣 得 with a result, the words after 得 must form a verb
    // phrase up to the end, and the verb 氣 must stand right before 得, since R2 has to be nil. The
    // object 他 is then used twice: as the object of 氣, and in simplified form as the object of 使
    // in the added clause. Taking the role from the first np2s gives both copies the same one. The
    // fact that 使 means "make" is added only after all the tests have passed.
    SyntVar ObjRole;

    // 把 他 派往 北京: "send him to Beijing"; the compound is split into 派 and 往, and 把 水 變成
    // 冰 into 變 and 成, "turn water into ice".
    rules.rule("把 X V-Prep Y") = {
        Role == "predicator",
        once({
            member1_2(K,
                      {"派往",
                       "轉向",
                       "投入",
                       "打入",
                       "接到",
                       "轉為",
                       "放到",
                       "放進",
                       "放入",
                       "拿到",
                       "搬到",
                       "搬進",
                       "變成",
                       "翻譯成"}),
            is_verb(K, _),
            subject_constraint_0(Subject, K),
            !search_aux(Words, _, _),
            searchkey1_0(Words, K, Before, After),
            member1_2(BA, {"把", "將"}),
            searchkey1_0(Before, BA, PreWords, ObjWords),
            get_adv_phs0_0(AdvsTerm, PreWords, nil),
            AdvsTerm == advs(L1),
        }),
        once({
            nps0_0(Obj, _, "object", ObjWords, R1),
            get_adverbs0_0(L2, R1, nil),
        }),
        verb_prep_split(K, Verb, Prep),
        get_ba_verbs(Verbs, Verb, After, A1),
        nps0_0(Place, _, "Preposition Object", A1, A2),
        handle_prep_0("adv", Prep, Closer, A2, A3),
        vp1_adverbialz_0(Adverbial, "predicator", Verbs, Verb, A3, Rest),
        phrase_end_0(Rest),
        Adverbial == adverbial(L3),
        append(L1, L2, L12),
        VP == phrase(vp1(advs(L12),
                         Verbs,
                         Obj,
                         adverbial(cons(
                             adv(adv_p(preposition(Prep), Place, preposition(Closer)), modify("Verb")), L3))),
                     function("predicator")),
    };
    // 會 把 他 派往 北京: the auxiliary joins the verb group.
    rules.rule("auxiliary, 把 X V-Prep Y") = {
        Role == "predicator",
        once({
            member1_2(K,
                      {"派往",
                       "轉向",
                       "投入",
                       "打入",
                       "轉為",
                       "放到",
                       "放進",
                       "放入",
                       "拿到",
                       "搬到",
                       "搬進",
                       "變成",
                       "翻譯成"}),
            is_verb(K, _),
            subject_constraint_0(Subject, K),
            search_aux(Words, Aux, W0),
            searchkey1_0(W0, K, Before, After),
            member1_2(BA, {"把", "將"}),
            searchkey1_0(Before, BA, PreWords, ObjWords),
            get_adv_phs0_0(AdvsTerm, PreWords, nil),
            AdvsTerm == advs(L1),
        }),
        once({
            nps0_0(Obj, _, "object", ObjWords, R1),
            get_adverbs0_0(L2, R1, nil),
            verb_prep_split(K, Verb, Prep),
            nps0_0(Place, _, "Preposition Object", After, A2),
            handle_prep_0("adv", Prep, Closer, A2, A3),
        }),
        Verbs == auxiliary_verbs(Aux, Verb, ""),
        vp1_adverbialz_0(Adverbial, "predicator", Verbs, Verb, A3, Rest),
        phrase_end_0(Rest),
        Adverbial == adverbial(L3),
        append(L1, L2, L12),
        VP == phrase(vp1(advs(L12),
                         Verbs,
                         Obj,
                         adverbial(cons(
                             adv(adv_p(preposition(Prep), Place, preposition(Closer)), modify("Verb")), L3))),
                     function("predicator")),
    };
    // 把 他 當作 朋友: "take him as a friend".
    rules.rule("把 X 當作 Y") = {
        Role == "predicator",
        Verb == "以",
        member1_2(K,
                  {"當作",
                   "看成",
                   "視為",
                   "看成是",
                   "看作",
                   "作為",
                   "認作",
                   "視同",
                   "看作是",
                   "當作是",
                   "當成",
                   "當成是",
                   "形容為",
                   "說成是"}),
        is_verb(K, _),
        rid_of_adverb3(Words, W0),
        one_advs_0(Advs1, W0, R1),
        get_auxiliary_0(Aux, R1, R2),
        R2 == cons(single(B), T),
        member_0(B, {"將", "把"}),
        searchkeystr1_0(T, K, ObjWords, After),
        ba_nps(Obj, ObjWords, R3),
        get_adverbs0_0(Advs2, R3, nil),
        nps0_0(Complement, _, "Preposition Object", After, Rest),
        phrase_end_0(Rest),
        append(Advs1, Advs2, L12),
        VP ==
            phrase(vp1(advs(L12),
                       auxiliary_verbs(Aux, "以", ""),
                       Obj,
                       adverbial({adv(adv_p(preposition("as"), Complement, preposition("")), modify("以"))})),
                   function("predicator")),
    };
    // 把 文件 交給 他: "hand the document to him".
    rules.rule("把 X 交給 Y") = {
        Role == "predicator",
        is_verb("交給", _),
        Verb == "交給",
        rid_of_adverb3(Words, W0),
        one_advs_0(Advs, W0, R1),
        get_auxiliary_0(Aux, R1, R2),
        R2 == cons(single(B), T),
        member_0(B, {"將", "把"}),
        searchkeystr1_0(T, "交給", ObjWords, After),
        ba_nps(Obj, ObjWords, nil),
        nps0_0(Receiver, _, "Preposition Object", After, Rest),
        phrase_end_0(Rest),
        VP ==
            phrase(vp1(advs(Advs),
                       auxiliary_verbs(Aux, "交給", ""),
                       Obj,
                       adverbial({adv(adv_p(preposition("to"), Receiver, preposition("")), modify("交給"))})),
                   function("predicator")),
    };
    // 把 它 列入 計劃: "put it into the plan".
    rules.rule("把 X 列入 Y") = {
        Role == "predicator",
        member1_2(Verb, {"列入", "存入", "建成"}),
        is_verb(Verb, _),
        get_auxiliary_0(Aux, Words, R1),
        R1 == cons(single(B), T),
        member_0(B, {"將", "把"}),
        searchkeystr1_0(T, Verb, ObjWords, After),
        nps0_0(Obj, _, "object", ObjWords, nil),
        np0_0(Target, "Preposition Object", _, After, Rest),
        VP ==
            phrase(vp1(advs(nil),
                       auxiliary_verbs(Aux, Verb, ""),
                       Obj,
                       adverbial({adv(adv_p(preposition("into"), preposition_object(Target), preposition("")),
                                      modify(Verb))})),
                   function("predicator")),
    };
    // 將 為 …: 將 is the future auxiliary of the verb group.
    rules.rule("將為 or 將以") = {
        Role == "predicator",
        Words == cons(single("將"), cons(single(W2), _)),
        member_0(W2, {"為", "以"}),
        get_verbs0_0(Verbs, Verb, Words, R),
        adv_vp1(advs(nil), Verbs, Verb, VP, Subject, "predicator", R, Rest),
        sentence_c_end_0(VP, Rest),
    };
    // 把 槍 指向 他: "direct the gun at him".
    rules.rule("把 X 指 Y") = {
        Words == cons(single(W1), T),
        member_0(W1, {"把", "將"}),
        Verb == "direct",
        member1_2(K, {"指", "指向"}),
        is_verb(K, _),
        searchkeystr1_0(T, K, ObjWords, After),
        nps0_0(Obj, _, "object", ObjWords, R),
        get_adverb_0(_, R, nil),
        nps0_0(Target, _, "Preposition Object", After, Rest),
        phrase_end_0(Rest),
        VP ==
            phrase(vp1(advs(nil),
                       plain_verb_group("direct"),
                       Obj,
                       adverbial({adv(adv_p(preposition("at"), Target, preposition("")), modify("direct"))})),
                   function(Role)),
    };
    // 把 價格 由 十 元 改 為 八 元: "change the price from ten yuan to eight".
    rules.rule("把 X 由 Y V 為 Z") = {
        Role == "predicator",
        Words == cons(single(W1), T),
        member_0(W1, {"把", "將"}),
        member1_2(P1, {"由", "從"}),
        is_preposition(P1, _),
        member1_2(P2, {"為", "成", "到", "至"}),
        is_preposition(P2, _),
        searchkeystr1_0(T, P1, ObjWords, A1),
        nps0_0(Obj, _, "object", ObjWords, nil),
        searchkeystr1_0(A1, P2, SrcWords, A2),
        nps0_0(Source, _, "Preposition Object", SrcWords, R1),
        rid_of_prep1(R1, R2),
        verb_0(Verb, R2, nil),
        nps0_0(Target, _, "Preposition Object", A2, Rest),
        VP == phrase(vp1(advs({adv_p(preposition("from"), Source, preposition("")),
                               adv_p(preposition("to"), Target, preposition(""))}),
                         verbs({verb(Verb)}, Verb),
                         Obj,
                         adverbial(nil)),
                     function("predicator")),
    };
    // 把 價格 減少 一半: the adverbs stand after the object.
    rules.rule("把 X 減少 an amount") = {
        Role == "predicator",
        member1_2(Verb, {"減少", "減", "增加", "加", "增", "降低", "降", "提高"}),
        is_verb(Verb, _),
        get_auxiliary_0(Aux, Words, R1),
        R1 == cons(single(B), T),
        member_0(B, {"把", "將"}),
        noun_or_adj_0(T),
        searchkeystr1_0(T, Verb, ObjWords, After),
        get_liao_adverb(D, After, A1),
        subject_constraint_0(Subject, Verb),
        adjs_c_0(Mods, A1, A2),
        noun_0(N, A2, Rest),
        replaced_by_dic_0("noun", N, 'f', {"一半", "一部分", "一倍", "人"}),
        phrase_end_0(Rest),
        np_0(NP, "Preposition Object", _, ObjWords, R3),
        one_advs_0(Advs, R3, nil),
        VP == phrase(vp1(advs(Advs), auxiliary_verbs(Aux, Verb, D), part_of(NP, Mods, N), adverbial(nil)),
                     function("predicator")),
    };
    // 會 把 書 看 完: the verb group is read from the auxiliary on.
    rules.rule("auxiliary, 把 X V") = {
        member_0(Role, {"cls_predicator", "predicator", "inf_predicator"}),
        Words == cons(single(W1), cons(single(W2), T)),
        member_0(W2, {"把", "將"}),
        once({is_auxiliary(W1, _)}),
        nps0_0(Obj, _, "object", T, R1),
        one_advs_0(Advs, R1, R2),
        get_verbs0_0(Verbs, Verb, cons(single(W1), R2), R3),
        vt(Verb),
        adv_vp_c(VP, Obj, advs(Advs), Verbs, Verb, Subject, Role, R3, Rest),
        sentence_c_end_0(VP, Rest),
    };
    // 把 他 一直 送 到 門口: "see him up to the door". The readings are tested once: the facts this
    // rule adds must not feed a reading that is still open.
    rules.rule("把 X 一直 V 到 Y") = {
        Role == "predicator",
        Words == cons(single(W1), T),
        member_0(W1, {"把", "將"}),
        once({is_preposition("到", _)}),
        once({is_adverb("一直", _)}),
        searchkeystr_0(T, "一直", ObjWords, After),
        nps_0(Obj, _, "object", ObjWords, nil),
        After == cons(single("一直"), cons(single(V), cons(single("到"), T2))),
        Verb == V,
        once({is_verb(V, _)}),
        nps0_0(Limit, _, "Preposition Object", T2, Rest),
        add_last_new(is_preposition("一直到", "up to")),
        add_last_new(prep_property0("一直到", "ab")),
        VP == phrase(
                  vp1(advs(nil),
                      plain_verb_group(V),
                      Obj,
                      adverbial({adv(adv_p(preposition("一直到"), Limit, preposition("")), modify("Verb"))})),
                  function("predicator")),
    };
    // 把 他 氣 得 說 不 出 話 來: "anger him, making him speechless".
    rules.rule("把 X V 得 a result") = {
        once({is_verb("得", _)}),
        searchkey1_0(Words, "得", Before, After),
        vp_0(Result, "", _, "predicator", After, Rest),
        phrase_end_0(Rest),
        member1_2(BA, {"把", "將"}),
        searchkeystr1_0(Before, BA, PreWords, A),
        one_advs_0(Advs, PreWords, nil),
        nps0_0(Obj, _, "object", A, R1),
        verb_0(Verb, R1, R2),
        !member_0(Verb, {"舉辦", "辦", "認識", "理解"}),
        R2 == nil,
        Obj == np2s(Items, ObjRole),
        simplfied_nps(Items, Items2),
        add_last_new(is_verb("使", "make")),
        VP == phrase(vp1(advs(Advs),
                         plain_verb_group(Verb),
                         Obj,
                         adverbial({comma(","),
                                    adv(adv_clause(present_participle("使"),
                                                   adverbial(nil),
                                                   no_subject(),
                                                   phrase(vp_oc(advs(nil),
                                                                verbs({verb("使")}, "使"),
                                                                np2s(Items2, ObjRole),
                                                                complex_object(Result)),
                                                          function("cls_predicator")),
                                                   preposition("")),
                                        modify(Verb))})),
                     function(Role)),
    };
    // 把 文字 轉換為 數字: "convert the text to numbers".
    rules.rule("把 X 轉換為 Y") = {
        Words == cons(single(W1), T),
        member_0(W1, {"把", "將"}),
        is_verb("轉換", _),
        is_verb("為", _),
        Verb == "轉換",
        searchkeystr1_0(T, "轉換為", ObjWords, After),
        nps0_0(Obj, _, "object", ObjWords, nil),
        nps0_0(Target, _, "Preposition Object", After, Rest),
        VP == phrase(vp1(advs(nil),
                         plain_verb_group("轉換"),
                         Obj,
                         adverbial({adv(adv_p(preposition("to"), Target, preposition("")), modify("轉換"))})),
                     function(Role)),
    };
    // 把 門 關 了: a completed action; the verb group gets the auxiliary 已.
    rules.rule("把 X V … 了") = {
        is_adverb("了", _),
        member1_2(BA, {"把", "將"}),
        searchkeystr1_0(Words, BA, PreWords, A),
        null_or_advs_0(Adv, PreWords, nil),
        nps0_0(Obj, _, "object", A, R1),
        one_advs_0(Advs, R1, R2),
        verb_0(Verb, R2, R3),
        vt(Verb),
        has_letter("verb", Verb, 'I'),
        searchkeystr_0(R3, "了", _, _),
        adv_vp_c(
            VP, Obj, advs(cons(Adv, Advs)), auxiliary_verbs("已", Verb, ""), Verb, Subject, Role, R3, Rest),
        sentence_c_end_0(VP, Rest),
    };
    // 都 把 價格 降低 一半: the adverbs stand before 把.
    rules.rule("adverbs, 把 X 減少 an amount") = {
        Role == "predicator",
        member1_2(Verb, {"減少", "減", "增加", "加", "增", "降低", "降", "提高"}),
        is_verb(Verb, _),
        one_advs_0(Advs, Words, R0),
        get_comma_0(R0, R0b),
        get_auxiliary_0(Aux, R0b, R1),
        R1 == cons(single(B), T),
        member_0(B, {"把", "將"}),
        noun_or_adj_0(T),
        searchkeystr1_0(T, Verb, ObjWords, After),
        subject_constraint_0(Subject, Verb),
        get_liao_adverb(D, After, A1),
        adjs_c_0(Mods, A1, A2),
        noun_0(N, A2, Rest),
        replaced_by_dic_0("noun", N, 'f', {"一半", "一部分", "一倍", "人"}),
        phrase_end_0(Rest),
        np_0(NP, "Preposition Object", _, ObjWords, nil),
        VP == phrase(vp1(advs(Advs), auxiliary_verbs(Aux, Verb, D), part_of(NP, Mods, N), adverbial(nil)),
                     function("predicator")),
    };
    // 將 討論 這 個 問題: "will discuss this question".
    rules.rule("future 將 and a transitive verb") = {
        Words == cons(single("將"), T),
        once({
            verb_0(V, T, R),
            vt(V),
            noun_or_adj_0(R),
            subject_constraint_0(Subject, V),
            V != "爭論",
            get_verbs0_0(Verbs, Verb, Words, R2),
            subject_constraint_0(Subject, Verb),
        }),
        adv_vp1(advs(nil), Verbs, Verb, VP, Subject, Role, R2, Rest),
        phrase_end_0(Rest),
    };
    // 把 書 放 在 桌子 上: "put the book on the table".
    rules.rule("general disposal") = {
        member1_2(BA, {"把", "將"}),
        searchkey1_0(Words, BA, PreWords, A),
        jiang_constraint(BA, A),
        null_or_advs_0(Adv, PreWords, R0),
        get_comma_0(R0, R1),
        get_auxiliary_0(Aux, R1, R2),
        one_advs_0(Advs1, R2, nil),
        ba_nps1(Obj, ObjHead, "object", A, R4),
        one_advs_0(Advs2, R4, R5),
        rid_of_liao_0(R5, R6),
        verb_0(Verb, R6, R7),
        vt(Verb),
        Verb != "為",
        verb_object_constraint_0(Verb, ObjHead),
        get_ba_adverb(DTerm, Verb, R7, R8),
        adv_vp_c(VP,
                 Obj,
                 advs(cons(Adv, Advs2)),
                 verbs({auxiliary(Aux), advs(Advs1), verb(Verb), DTerm}, Verb),
                 Verb,
                 Subject,
                 Role,
                 R8,
                 Rest),
        sentence_c_end_0(VP, Rest),
    };
    // 把 吃 飯 當 … : a verb phrase as the object of 把.
    rules.rule("把 and a verb phrase as object") = {
        Role == "predicator",
        Words == cons(single("把"), T),
        vp_0(Inner, "", _, "predicator", T, R1),
        verb_0(Verb, R1, R2),
        Verb != "到",
        rid_of_prep_liao(R2, R3),
        vp1_adverbialz_0(Adverbial, "predicator", verbs({verb(Verb)}, Verb), Verb, R3, Rest),
        VP == phrase(vp1(advs(nil),
                         verbs({verb(Verb)}, Verb),
                         np2s({participle_np(Inner, function("object"))}, function("object")),
                         Adverbial),
                     function("predicator")),
        sentence_c_end_0(VP, Rest),
    };
    // 把 舊 的 換 掉: "replace the old one".
    rules.rule("把 an adjective and 換, 變 or 轉") = {
        member1_2(K, {"換", "變", "轉"}),
        is_verb(K, _),
        member1_2(BA, {"把", "將"}),
        searchkeystr1_0(Words, BA, PreWords, A),
        jiang_constraint(BA, A),
        null_or_advs_0(Adv, PreWords, R0),
        get_auxiliary_0(Aux, R0, R1),
        one_advs_0(Advs1, R1, nil),
        adjective_0(Adj, A, A1),
        check_adj_de1(Adj, A1, A2),
        handle_word_0(X, A2, _),
        member_0(X, {"換", "變", "轉"}),
        one_advs_0(Advs2, A2, A3),
        rid_of_liao_0(A3, A4),
        verb_0(Verb, A4, A5),
        vt(Verb),
        Verb != "為",
        adv_vp_c(
            VP,
            np2s({phrase(noun_phrase(adjs({adj_ph(advs1(nil), adjective(Adj))}, modify("object")), noun("")),
                         function("object"))},
                 function("object")),
            advs(cons(Adv, Advs2)),
            verbs({auxiliary(Aux), advs(Advs1), verb(Verb)}, Verb),
            Verb,
            Subject,
            Role,
            A5,
            Rest),
        sentence_c_end_0(VP, Rest),
    };
}

}  // namespace talmo::parser::bCEP5
