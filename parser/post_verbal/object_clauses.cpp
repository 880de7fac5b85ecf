// Verbs whose object is a verb phrase or a clause (等於是, 致力於, 認識到, 知道 是 ..., 等到
// "until", 相信 ... 的 說法), place words after the verb, and the general object-clause rule.
#include "parser/post_verbal/post_verbal.h"

namespace talmo::parser::bCEP5 {
namespace {

// Turns the words after a verb into its object or adverbial, by adding alternatives to the rule
// set behind adv_vp1. A rule takes the adverbs, verb group, head verb, subject, role and following
// words as given, builds VP and leaves the words it did not use in Rest. The word list is threaded
// from goal to goal (Words, R1, R2, Rest), so a goal that reads a list has to follow the one that
// produces it. phrase_end_0 needs only the leftover words and can reject early, while
// sentence_c_end_0 also takes the finished VP and so comes after it.
Term<Strlist> verbs_of_feeling() { return {"感覺", "感到", "覺得"}; }
// Both 感到 像 rules draw on this list, so a word added here widens the two together. The word that
// matched is kept as W1 and put into the tree as the preposition, so 好像 and 像 stay distinct in the
// result.
Term<Strlist> words_for_like() { return {"像", "象", "好像", "好象"}; }

// A rule that finds an object builds a vp1. The three that find only a direction or a place (參與 到,
// 在這兒 and 在) build a vp0 instead, with those words in the adverbial, so a new rule should pick its
// shape by whether the verb really gains an object.
void add_verb_phrase_objects(Rules<adv_vp1> rules) {
    // Advs and Verbs were parsed before these rules run and go into VP unchanged; Words starts
    // just after the verb group. A rule has to settle both VP and Rest, since they are its only
    // results.
    auto [Advs, Verbs, Verb, VP, Subject, Role, Words, Rest] = rules.arguments();
    // The rules reuse these names for unrelated things: P is 作為 or 為 in the 申請 rule but 一回 or 回 in
    // the 怎麼 rule. Read a name only within its own rule.
    TextVar V2, Head, P, C1, C2, W1, Post;
    SenlistVar R, R1, R2, Before, After, W;
    SyntVar VP2, VPS, NP, NPs, Object, Adverbial, Clause;
    SyntListVar Items, NPList, More;

    // The inner phrase and the adverbial are both read as "predicator", whatever Role is; Role
    // only labels the result. Words left over from the inner phrase (R1) are offered to 等於是 itself
    // as its adverbial. The object is always made a participle here, while the 致力於 rule lets
    // participle_or_nps decide from the verb.
    rules.rule("等於是 and a verb phrase") = {
        Verb == "等於是",
        adv_VP_0(VP2, "", _, "predicator", Words, R1),
        vp1_adverbialz_0(Adverbial, "predicator", Verbs, Verb, R1, Rest),
        VP == phrase(vp1(Advs, Verbs, object_of(participle_np(VP2, function("object"))), Adverbial),
                     function(Role)),
        sentence_c_end_0(VP, Rest),
    };
    // 致力於 發展 經濟: "devote oneself to developing the economy".
    rules.rule("致力於 and a verb phrase") = {
        Verb == "致力於",
        subject_constraint_0(Subject, Verb),
        adv_VP_0(VP2, "", V2, "adv_predicator", Words, R1),
        !member_0(V2, {"受", "進"}),
        V2 != "關注",
        vp1_adverbialz_0(Adverbial, "predicator", Verbs, Verb, R1, Rest),
        participle_or_nps(Verb, VP2, Object),
        VP == phrase(vp1(Advs, Verbs, Object, Adverbial), function(Role)),
        sentence_c_end_0(VP, Rest),
    };
    // When 通過 comes first, as in 包括 通過 考試, the rule fails at its second goal, before any noun
    // phrase is read, so 通過 is not taken as the start of the object here.
    rules.rule("包括 noun phrases") = {
        Verb == "包括",
        !begins(Words, {"通過"}, _),
        nps0_0(NPs, _, "object", Words, R1),
        vp1_adverbialz_0(Adverbial, Role, Verbs, Verb, R1, Rest),
        VP == phrase(vp1(Advs, Verbs, NPs, Adverbial), function(Role)),
        sentence_c_end_0(VP, Rest),
    };
    // begins only tests for 以 and does not remove it, so adv_VPS_0 reads the words with 以 still in
    // front. The result must have the form vp2s, because its item list is what
    // form_participle_nps_0 turns into the list for a single np2s object. No adverbial is read, so
    // whatever follows the series must already end the phrase.
    rules.rule("申請 以 ... 作為") = {
        begins(Words, {"以"}, _),
        Verb == "申請",
        member1_2(P, {"作為", "為"}),
        is_preposition(P, _),
        adv_VPS_0(VPS, _, "", "predicator", Words, Rest),
        phrase_end_0(Rest),
        VPS == vp2s(Items, _),
        form_participle_nps_0(Items, NPList, "object"),
        VP == phrase(vp1(Advs, Verbs, np2s(NPList, function("object")), adverbial(nil)), function(Role)),
    };
    // 到 is tested but not consumed. For 參與 到 活動 中 the whole of 到 活動 中 goes to vp1_adverbialz_0, so
    // the adverbial keeps its 到; passing on only the words after it would lose the direction.
    rules.rule("參與 到") = {
        begins(Words, {"到"}, _),
        Verb == "參與",
        subject_constraint_0(Subject, Verb),
        vp1_adverbialz_0(Adverbial, Role, Verbs, Verb, Words, Rest),
        phrase_end_0(Rest),
        VP == phrase(vp0(Advs, Verbs, Adverbial), function(Role)),
    };
    // This is chosen by a dictionary letter, not by a named verb, so giving a verb the letter n
    // brings it under this rule. V2 is the head verb of the inner phrase and gets its value from
    // vp_0, which is why the checks on it come afterwards. The excluded list is one longer than
    // for 致力於: an inner phrase headed by 等 is refused here but passes the same test there.
    rules.rule("a verb of feature n and a verb phrase") = {
        subject_constraint_0(Subject, Verb),
        has_letter("verb", Verb, 'n'),
        vp_0(VP2, "", V2, "predicator", Words, R1),
        !member_0(V2, {"受", "進", "等"}),
        V2 != "關注",
        vp1_adverbialz_0(Adverbial, "predicator", Verbs, Verb, R1, Rest),
        participle_or_nps(Verb, VP2, Object),
        VP == phrase(vp1(Advs, Verbs, Object, Adverbial), function(Role)),
        sentence_c_end_0(VP, Rest),
    };
    // 這 關係到 經濟 和 是否 能 發展: "this concerns the economy and whether it can develop".
    rules.rule("關係到 X 和 是否 ...") = {
        Role == "predicator",
        Verb == "關係到",
        subject_constraint_0(Subject, Verb),
        member1_2(C1, {"和", "以及"}),
        is_conj(C1, _),
        member1_2(C2, {"能否", "可否", "是否"}),
        is_conj(C2, _),
        searchkeystr1_0(Words, C1, Before, After),
        searchkey1_0(After, C2, _, _),
        np0_0(NP, "object", _, Before, R),
        R == nil,
        get_clause_0(Clause, "object", Verb, After, Rest),
        VP == phrase(vp1(Advs,
                         Verbs,
                         np2s({NP, conjunction(C1), phrase(Clause, function("object"))}, function("object")),
                         adverbial(nil)),
                     function("predicator")),
        sentence_c_end_0(VP, Rest),
    };
    // The search for 的說法 is only a first filter: it shows that the words are there and that
    // nothing but a phrase end follows. The object is then parsed afresh from the start of Words.
    // For 相信 他 的 說法 the parse must report 說法 as Head; if it stopped after 他, Head would be 他 and
    // the rule would fail.
    rules.rule("相信 ... 的 說法") = {
        Verb == "相信",
        subject_constraint_0(Subject, "相信"),
        is_noun("說法", _),
        searchkeystr1_0(Words, "的說法", _, After),
        phrase_end_0(After),
        nps0_0(NPs, Head, "object", Words, Rest),
        Head == "說法",
        VP == phrase(vp1(Advs, Verbs, NPs, adverbial(nil)), function(Role)),
        sentence_c_end_0(VP, Rest),
    };
    // 住 在這兒 學習: "lives here to study".
    rules.rule("在這兒 after the verb") = {
        Words == cons(single(W1), After),
        member_0(W1, {"在這兒", "在那兒", "這兒", "那兒"}),
        has_letter("verb", Verb, 'f'),
        zai_advz(More, After, Rest),
        VP ==
            phrase(vp0(Advs, Verbs, adverbial(cons(adv(adverb(W1), modify("Verb")), More))), function(Role)),
    };
    // 住 在 北京: "lives in Beijing".
    rules.rule("在 a place after the verb") = {
        Verb != "出現",
        Words == cons(single(W1), After),
        member_0(W1, {"在", "於"}),
        has_letter("verb", Verb, 'f'),
        nps0_0(NPs, Head, "Preposition Object", After, R1),
        null_or_prep1(W1, Head, Post, R1, R2),
        zai_advz(More, R2, Rest),
        VP == phrase(vp0(Advs, Verbs, adverbial(cons(adv(framed(W1, NPs, Post), modify(Verb)), More))),
                     function(Role)),
    };
    // 這 是 怎麼 一回 事: "what's the matter".
    rules.rule("是 怎麼 一回 事") = {
        Role == "predicator",
        rid_of_zhe(Words, W),
        W == list({single("是"), single("怎麼"), single(P), single("事")}, Rest),
        member_0(P, {"一回", "回"}),
        phrase_end_0(Rest),
        VP == phrase(vp1(Advs,
                         Verbs,
                         object_of(phrase(noun_phrase(adjs(nil, modify("object")), noun("what's the matter")),
                                          function("object"))),
                         adverbial(nil)),
                     function("predicator")),
    };
}

// Where a clause has its own subject, the noun phrase is read first and its Head is handed to the
// verb phrase parser. In 我 猜 是 他 來 了 the inner verb is thus parsed with 他, not with 我. The 認識到
// rule differs: it passes on the outer Subject and records no_subject() in the clause.
void add_clauses_of_knowing(Rules<adv_vp1> rules) {
    // One rule below calls adv_vp1 again: 相信 X , 相信 Y parses the words before the second 相信 with
    // the same verb group. That list is shorter than Words, so the recursion comes to an end, and
    // R == nil demands that the first half be used up completely.
    auto [Advs, Verbs, Verb, VP, Subject, Role, Words, Rest] = rules.arguments();
    // Head is the head word of a noun phrase, while Head2 is the head verb reported by
    // get_verbs0_0. Only Head is fit to be passed on as the subject of a clause.
    TextVar Head, V2, Key, N, W1, Head2, Post;
    SenlistVar R, R1, R2, R3, W, After, Before, A;
    SyntVar VPS, NPs, VP2, NP, Verbs2, Object, Clause, Adverbial;

    // 他 認識到 , 這 是 錯 的: "he realised that this was wrong".
    rules.rule("認識到 a series of verb phrases") = {
        Role == "predicator",
        member_0(Verb, {"認識到", "意識到"}),
        get_comma_0(Words, W),
        adv_VPS_0(VPS, _, Subject, "predicator", W, Rest),
        VP == phrase(vp1(Advs, Verbs, clause_object("", no_subject(), VPS), adverbial(nil)),
                     function("predicator")),
        sentence_c_end_0(VP, Rest),
    };
    // 我 猜 是 他 來 了: "I guess that he has come".
    rules.rule("知道 是 and a clause") = {
        Role == "predicator",
        begins(Words, {"是"}, After),
        member_0(Verb, {"知道", "相信", "懷疑", "估計", "猜", "看"}),
        subject_constraint_0(Subject, Verb),
        nps_0(NPs, Head, "subject", After, R1),
        adv_VP_0(VP2, Head, _, "predicator", R1, Rest),
        VP ==
            phrase(vp1(Advs, Verbs, clause_object("that", NPs, VP2), adverbial(nil)), function("predicator")),
        sentence_c_end_0(VP, Rest),
    };
    // 等到 他 來 為止: "wait until he comes".
    rules.rule("等到 until") = {
        member_0(Verb, {"等到", "等"}),
        nps0_0(NPs, Head, "subject", Words, R1),
        vp_0(VP2, Head, _, "predicator", R1, R2),
        rid_of_weizhi(R2, Rest),
        VP == phrase(vp1(Advs, Verbs, clause_object("until", NPs, VP2), adverbial(nil)),
                     function("predicator")),
        sentence_c_end_0(VP, Rest),
    };
    // 我 相信 你 , 相信 他: the second half is left to the caller.
    rules.rule("相信 X , 相信 Y") = {
        once({
            Verb == "相信",
            text_join(",", Verb, Key),
            searchkeystr_0(Words, Key, Before, Rest),
        }),
        adv_vp1(Advs, Verbs, Verb, VP, Subject, Role, Before, R),
        R == nil,
        sentence_c_end_0(VP, Rest),
    };
    // Key is built from N, giving 的說法, so another noun in the list would extend the search and the
    // head test together. The search is a pure test and its two halves are dropped. Head == N is
    // checked before nps0_c_0 carries on from NP, so the first noun phrase itself must be headed
    // by 說法. Unlike the 相信 rule, this one also needs a subject with the noun letter l.
    rules.rule("否認 ... 的 說法") = {
        Verb == "否認",
        Role == "predicator",
        has_noun_letter(Subject, 'l'),
        member1_2(N, {"說法"}),
        is_noun(N, _),
        is_void("的", _),
        text_join("的", N, Key),
        searchkeystr1_0(Words, Key, _, _),
        np0_0(NP, "object", Head, Words, R1),
        Head == N,
        nps0_c_0(Head, NPs, NP, "object", R1, Rest),
        phrase_end_0(Rest),
        VP == phrase(vp1(Advs, Verbs, NPs, adverbial(nil)), function("predicator")),
    };
    // 感到 好像 回 到 了 家 一樣: "feels like having come home".
    rules.rule("感到 像 a verb phrase") = {
        once({
            in_list(Verb, verbs_of_feeling()),
            Words == cons(single(W1), A),
            in_list(W1, words_for_like()),
            verb_0(_, A, _),
            get_verbs0_0(Verbs2, Head2, A, R1),
            get_VP_rest2_0(VP2, advs(nil), Verbs2, Head2, Subject, "adv_predicator", R1, R2),
            rid_of_yiYang_0(R2, Rest),
        }),
        phrase_end_0(Rest),
        VP ==
            phrase(
                vp0(Advs,
                    Verbs,
                    adverbial({adv(
                        prep_item(W1, preposition_object(participle_np(VP2, function("Preposition Object")))),
                        modify(Verb))})),
                function(Role)),
    };
    // 感到 好像 在 家裡 一樣: "feels like at home".
    rules.rule("感到 像 在 a place") = {
        Words == list({single(W1), single("在")}, A),
        once({
            in_list(Verb, verbs_of_feeling()),
            in_list(W1, words_for_like()),
            simple_np_0(NP, _, "Preposition Object", A, R1),
            handle_prep_0("adj", "在", Post, R1, R2),
            rid_of_yiYang_0(R2, Rest),
        }),
        VP == phrase(vp0(Advs,
                         Verbs,
                         adverbial({phrase_list({preposition(W1),
                                                 adverbial({adv(framed("在", preposition_object(NP), Post),
                                                                modify("Verb"))})})})),
                     function(Role)),
    };
    // 我 知道 他 來 了: "I know that he has come".
    rules.rule("the general object clause") = {
        subject_constraint_0(Subject, Verb),
        cls_object_cons(Subject, Verb, Words),
        member_0(Role, {"predicator", "inf_predicator"}),
        Verb != "認為",
        has_letter("verb", Verb, 'k'),
        no_rev_nps(Words),
        obj_comma_cons(Verb, Words),
        get_comma_0(Words, W),
        get_clause_0(Clause, "object", Verb, W, R1),
        get_clause_c(Object, Clause, Verb, R1, R2),
        vp1_adverbialz_0(Adverbial, "predicator", Verbs, Verb, R2, R3),
        check_cls_de(R3, Rest),
        phrase_end_0(Rest),
        VP == phrase(vp1(Advs, Verbs, Object, Adverbial), function("predicator")),
    };
    // 他 問 是否 有 什麼 問題: "he asked what problem there was".
    rules.rule("是否 有 什麼 what") = {
        Role == "predicator",
        Words == list({single(W1), single("有"), single("什麼")}, After),
        member_0(W1, {"是否", "能否"}),
        vt(Verb),
        subject_constraint_0(Subject, Verb),
        np_0(NP, "subject", Head, After, R1),
        adv_VP_0(VP2, Head, _, "predicator", R1, Rest),
        VP ==
            phrase(
                vp1(Advs, Verbs, clause_object("what", np2s({NP}, function("subject")), VP2), adverbial(nil)),
                function("predicator")),
        sentence_c_end_0(VP, Rest),
    };
    // Here begins does hand back the remainder, so 有 and 什麼 are both gone before the subject is
    // read, and 什麼 survives only as the "what" of the clause. In 問 有 什麼 問題 影響 他 the subject is 問題,
    // and its Head goes with 影響 他 to adv_VP_0. The rule above is the same with 是否 or 能否 in front.
    rules.rule("有 什麼 what") = {
        Role == "predicator",
        begins(Words, {"有", "什麼"}, After),
        vt(Verb),
        subject_constraint_0(Subject, Verb),
        np_0(NP, "subject", Head, After, R1),
        adv_VP_0(VP2, Head, _, "predicator", R1, Rest),
        VP ==
            phrase(
                vp1(Advs, Verbs, clause_object("what", np2s({NP}, function("subject")), VP2), adverbial(nil)),
                function("predicator")),
        sentence_c_end_0(VP, Rest),
    };
}

}  // namespace

// The helpers are local to this file, so this is the way in. Rules is passed by value and nothing
// is returned, so it has to act as a handle on the caller's rule set for the additions to be seen.
void add_object_clauses(Rules<adv_vp1> rules) {
    // 相信 has rules in both groups. This order registers its reading with a noun phrase in 說法 ahead
    // of its clause readings.
    add_verb_phrase_objects(rules);
    add_clauses_of_knowing(rules);
}

}  // namespace talmo::parser::bCEP5
