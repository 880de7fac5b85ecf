// Later sentence patterns of the fallback analysis: requests to a person, instruments, "what"
// clauses, sentences that open with their verb phrase, exclusions, conditions, places and causes.
#include "parser/fallback/fallback.h"

namespace talmo::parser::bCEP2 {
namespace {

// Puts the braced terms, in the order given, into one list term, so that a call can write its
// elements in place where a Term<SyntList> is wanted.
Term<SyntList> items(std::initializer_list<Term<Synt>> elements) { return Term<SyntList>(elements); }

// A prepositional adverbial: 除了 ... 以外 "except ...".
Term<Synt> prep_adverbial(Term<Text> opening, Term<Synt> object, Term<Text> closing, Term<Text> target) {
    // The adverbial holds a single adv, whose parts keep the order of the words: 除了 他 以外 gives 除了,
    // 他 and 以外. A frame with no closing word, such as 據 or 隨著, passes "" for it. The object's role
    // is not set here, so callers either give it the role "Preposition Object" or wrap it with
    // preposition_object first.
    return adverbial(items({adv(adv_p(preposition(opening), object, preposition(closing)), modify(target))}));
}

// The request rule splits at 請, needs a person whose head has the noun letter u, and lets only
// what get_comma_0 accepts stand between the two; 請 itself becomes the subject of the inner
// sentence. The 用 rule needs verb phrases after the noun, because its result is a full sentence;
// the clause with the tool goes in front of the noun's own adjectives in Mods. The 是 什麼 rule drops
// 什麼 from the words and brings it back as the conjunction "what" of a clause without a subject,
// which becomes the object of the later verb.
void add_requests_and_openings(Rules<ph_parsing0_0> rules) {
    // Words is the list to analyse and Result the list of items made from it. A rule takes a
    // stretch from the front of Words, lets ph_parsing0_0 turn what is left into More, and puts
    // its own items before More. The list handed on must start right after the last word used, or
    // words would be lost or read twice.
    auto [Words, Result] = rules.arguments();
    TextVar H, V, K, N;
    // Before and After are the words on either side of a key; the numbered lists are what
    // successive steps leave, each one feeding the next. A key may span two words: in 用 毛筆 寫 的 字,
    // V is 寫 and K is 寫的, so Before is 毛筆 and After starts at 字. R0 must then be empty, which
    // means that the tool phrase has to use up all of Before.
    SenlistVar Before, After, Left, R, R0, R1, R2, R3, R4, R5, T;
    SyntVar NP, VP, Tool, VPs, Subj, Be, Verbs;
    SyntListVar Mods, Advs, More;

    // 老師 , 請 坐: "teacher, please sit down"; the verb after please keeps its root, "you,
    // please be careful".
    rules.rule("person, 請 and a verb phrase") = {
        once({
            is_noun("請", _),
            searchkey1_0(Words, "請", Before, After),
            np0_0(NP, "object", H, Before, Left),
            has_noun_letter(H, 'u'),
            get_comma_0(Left, nil),
        }),
        once({
            vp_0(VP, "", _, "predicator", After, R),
            phrase_end_0(R),
        }),
        ph_parsing0_0(R, More),
        Result ==
            cons(phrase_list(items(
                     {NP,
                      comma(","),
                      sentence(adverbial(nil), word_np("請", "subject"), vp2s(items({VP}), "predicator"))})),
                 More),
    };
    // 用 毛筆 寫 的 字: "characters written with a brush".
    rules.rule("用 a tool, verb 的 and a noun") = {
        Words == cons(single("用"), T),
        once({
            member1_2(V, {"寫", "列印", "製造", "做"}),
            is_verb(V, _),
            text_join(V, "的", K),
            searchkey1_0(T, K, Before, After),
            noun_or_adj_0(After),
            phrase_nps_0(Tool, _, "Preposition Object", Before, R0),
            R0 == nil,
        }),
        once({
            ph_adjs_c_0(Mods, "subject", After, R1),
            noun_0(N, R1, R2),
            ph_vps_0(VPs, _, N, "predicator", R2, R3),
        }),
        ph_parsing0_0(R3, More),
        Result ==
            cons(
                sentence(adverbial(nil),
                         np2s(items({phrase(
                                  noun_phrase(
                                      adjs(cons(adj_phrase(
                                                    preposition(""),
                                                    np2s(items({participle_np(
                                                             phrase(vp0(advs(items({adv_p(preposition("用"),
                                                                                          Tool,
                                                                                          preposition(""))})),
                                                                        verbs(items({verb(V)}), V),
                                                                        adverbial(nil)),
                                                                    function("cls_predicator")),
                                                             function("Preposition Object"))}),
                                                         function("Preposition Object")),
                                                    preposition("的")),
                                                Mods),
                                           modify(N)),
                                      noun(N)),
                                  function("subject"))}),
                              function("subject")),
                         VPs),
                More),
    };
    // 是 什麼 他 不 知道: "he does not know what it is".
    rules.rule("是 什麼 as a what-clause") = {
        once({
            Words == list({single("是"), single("什麼")}, T),
            get_VP_rest1_0(Be, advs(nil), verbs(items({verb("是")}), "是"), "是", "", "predicator", T, R1),
            simple_nps_0(Subj, _, "subject", R1, R2),
            get_adverbs0_0(Advs, R2, R3),
            get_verbs0_0(Verbs, _, R3, R4),
            rid_of_liao_0(R4, R5),
            phrase_end_0(R5),
        }),
        ph_parsing0_0(R5, More),
        Result == cons(sentence(adverbial(nil),
                                Subj,
                                role_vp(vp1(advs(Advs),
                                            Verbs,
                                            np2s(items({phrase(sub_clause(conjunction("what"),
                                                                          adverbial(nil),
                                                                          no_subject(),
                                                                          Be,
                                                                          preposition("")),
                                                               function("object"))}),
                                                 function("object")),
                                            adverbial(nil)),
                                        "predicator")),
                       More),
    };
}

// 已經 不 是 只有 ... 才 ...: the frame of "not only ... who ...".
Step not_only_frame(const Term<Senlist>& words, const TextVar& adv_word, const SyntVar& who,
                    const SyntVar& vp, const SenlistVar& rest) {
    // Aux and Only are matched against fixed words and go no further. Callers receive the adverb,
    // the noun phrases, the verb phrase and the remaining words through the parameters, and write
    // "not only" themselves.
    TextVar Aux, Only, Verb;
    SenlistVar Before, After, R1, R2, R3, R4, R6, R7, R8;
    SyntVar Verbs;
    // The groups depend on each other in this order: the first one binds R2 for the second and
    // After for the third. With 已經 不 是 只有 他 才 知道, Before is 已經 不 是 只有 他 and After is 知道. Taking
    // off 已經 leaves R2 as 不 是 只有 他, then R3 as 只有 他 and R4 as 他, which the noun phrases must use
    // up completely. The verb phrase is read from After, and the frame fails unless phrase_end_0
    // accepts what follows it.
    return all({
        once({
            is_adverb("不", _),
            is_verb("是", _),
            searchkeystr1_0(words, "才", Before, After),
            get_adverb_0(adv_word, Before, R1),
            auxiliary_0(Aux, R1, R2),
            member_0(Aux, {"已經", "已"}),
        }),
        once({
            R2 == list({single("不"), single("是")}, R3),
            adverb_0(Only, R3, R4),
            member_0(Only, {"只有", "僅僅"}),
            phrase_nps_0(who, _, "subject", R4, nil),
        }),
        once({
            get_verbs0_0(Verbs, Verb, After, R6),
            get_VP_rest2_0(vp, advs(nil), Verbs, Verb, "", "predicator", R6, R7),
            get_de_0(R7, R8),
            rid_of_liao_0(R8, rest),
            phrase_end_0(rest),
        }),
    });
}

// Both "not only" rules use not_only_frame; the first takes off 看來 before the call. They stand
// ahead of the rule for an opening verb phrase, which commits as soon as ph_vps_0 has succeeded
// and leaves it to ph_parsing0_c1 to build the item. In the 著 rule the particle is left out of the
// verb group, Further collects the verb phrases that follow, and the result is a bare verb phrase
// list with no sentence around it. The 除了 rule needs noun phrases that fill the whole space up to
// the closing word.
void add_frames_and_exclusions(Rules<ph_parsing0_0> rules) {
    auto [Words, Result] = rules.arguments();
    TextVar Adv, V, W, E;
    SenlistVar T, R, R1, R2, Before, After;
    SyntVar Who, VP, VPs, NPs, Item;
    SyntListVar Further, More;

    // 看來 已經 不 是 只有 他 才 知道: "it seems that not only he who knows".
    rules.rule("看來 ... 不 是 只有 ... 才") = {
        Words == cons(single("看來"), T),
        not_only_frame(T, Adv, Who, VP, R),
        ph_parsing0_0(R, More),
        Result == cons(phrase_list(
                           items({eng("it seems that"), adverb(Adv), eng("not only"), Who, eng("who"), VP})),
                       More),
    };
    // The same frame without 看來 in front, so Words goes to not_only_frame as it is. The rule's
    // name leaves out 已經 or 已, but the frame still demands one of them before 不: 已經 不 是 只有 他 才 知道
    // can match, while a list that starts with 不 是 只有 cannot.
    rules.rule("不 是 只有 ... 才") = {
        not_only_frame(Words, Adv, Who, VP, R),
        ph_parsing0_0(R, More),
        Result == cons(phrase_list(items({adverb(Adv), eng("not only"), Who, eng("who"), VP})), More),
    };
    // The sentence opens with its verb phrase, which its sentence patterns complete.
    rules.rule("sentence that opens with its verb phrase") = {
        vp_prior_cond(Words),
        ph_vps_0(VPs, _, "", "predicator", Words, R1),
        commit,
        ph_parsing0_c1(Item, VPs, R1, R2),
        ph_parsing0_0(R2, More),
        Result == cons(Item, More),
    };
    // 看 著 窗外: "looking out of the window".
    rules.rule("verb and 著") = {
        Words == list({single(V), single("著")}, T),
        once({
            is_verb(V, _),
            get_VP_rest1_0(VP, advs(nil), plain_verb_group(V), V, "", "predicator", T, R1),
            ph_vp_list_0(Further, V, "", "predicator", R1, R),
        }),
        phrase_end_0(R),
        ph_parsing0_0(R, More),
        Result == cons(vp2s(cons(VP, Further), "predicator"), More),
    };
    // 除了 他 以外 , ...: "except him, ...".
    rules.rule("除了 noun phrases 以外") = {
        Words == cons(single(W), T),
        member_0(W, {"除", "除了"}),
        once({
            member1_2(E, {"外", "之外", "以外"}),
            is_preposition(E, _),
            searchkeystr1_0(T, E, Before, After),
            simple_nps_0(NPs, _, "Preposition Object", Before, nil),
        }),
        ph_parsing0_0(After, More),
        Result == list({prep_adverbial(W, NPs, E, "Verb"), comma(",")}, More),
    };
}

// A clause adverbial with its conjunction, subject and verb phrases.
Term<Synt> clause_adverbial(Term<Text> conj, Term<Synt> subject, Term<Synt> verb_phrases, Term<Text> closing,
                            Term<Text> target) {
    // Callers that have no subject pass no_subject(), and the verb phrases must come ready with
    // their role. The calls below all pass "" as the closing word, so the 的話 of a condition leaves
    // no trace in the tree and the conjunction alone carries the meaning. The list has one adv
    // only; the 一好 rule, which also needs an adverb and a comma in the same adverbial, builds its
    // clause by hand.
    return adverbial(
        items({adv(adv_clause(conjunction(conj), adverbial(nil), subject, verb_phrases, preposition(closing)),
                   modify(target))}));
}

// 除了 with verb phrases follows the noun phrase rule of the group before, so 唱 歌 is read as verbs
// here once the noun reading has not matched. The two 如果 ... 的話 rules differ in the subject: the
// first needs vp_begin to hold right after the conjunction, the second reads a subject and passes
// its head H to ph_vps_0. In both, the words up to 的話 must be used up. The 一 是 rule puts 是 back in
// front of T, because the verb phrase needs its verb.
void add_conditions_and_places(Rules<ph_parsing0_0> rules) {
    auto [Words, Result] = rules.arguments();
    TextVar W, E, H;
    SenlistVar T, R, R1, Before, After;
    SyntVar VPs, NP, NPs, Subj;
    // List is taken out of the vp2s term in VPs, and Participles holds the same verb phrases
    // turned into noun phrases, since the object of 除了 is built with np2s.
    SyntListVar List, Participles, More;

    // 除了 唱 歌 以外: "except singing".
    rules.rule("除了 verb phrases 以外") = {
        Words == cons(single(W), T),
        member_0(W, {"除", "除了"}),
        once({
            member1_2(E, {"外", "之外", "以外"}),
            is_preposition(E, _),
            searchkey1_0(T, E, Before, After),
            ph_vps_0(VPs, _, "", "predicator", Before, nil),
        }),
        VPs == vp2s(List, _),
        form_participle_nps_0(List, Participles, "Preposition Object"),
        ph_parsing0_0(After, More),
        Result == list({prep_adverbial(W, np2s(Participles, function("Preposition Object")), E, "Verb"),
                        comma(",")},
                       More),
    };
    // 如果 下 雨 的話: "if (it) rains".
    rules.rule("如果 verb phrases 的話") = {
        Words == cons(single(W), T),
        once({
            is_void("的", _),
            is_noun("話", _),
            vp_begin(T),
            member_0(W, {"如果", "假如", "假若", "要是"}),
            is_conj(W, _),
            searchkeystr1_0(T, "的話", Before, After),
            ph_vps_0(VPs, _, "", "predicator", Before, nil),
        }),
        ph_parsing0_0(After, More),
        Result == cons(clause_adverbial(W, no_subject(), VPs, "", "predicator"), More),
    };
    // 如果 你 不 來 的話: "if you do not come".
    rules.rule("如果 subject and verb phrases 的話") = {
        Words == cons(single(W), T),
        once({
            is_void("的", _),
            is_noun("話", _),
            member_0(W, {"如果", "假如", "假若", "要是"}),
            is_conj(W, _),
            searchkeystr1_0(T, "的話", Before, After),
            phrase_nps_0(Subj, H, "subject", Before, R1),
            ph_vps_0(VPs, _, H, "predicator", R1, nil),
        }),
        ph_parsing0_0(After, More),
        Result == cons(clause_adverbial(W, Subj, VPs, "", "predicator"), More),
    };
    // 在 會議 上: "at the meeting".
    rules.rule("在 ... 上") = {
        Words == cons(single("在"), T),
        once({
            member1_2(E, {"上", "中", "下"}),
            is_preposition(E, _),
            searchkeystr1_0(T, E, Before, After),
            phrase_end_0(After),
            phrase_np_0(NP, _, "object", Before, nil),
        }),
        ph_parsing0_0(After, More),
        Result == cons(prep_adverbial("在", preposition_object(NP), E, "predicator"), More),
    };
    // There is no closing word to search for, so the noun phrases themselves decide where the
    // adverbial ends, and R goes on to ph_parsing0_0 without a phrase_end_0 check.
    rules.rule("隨著 noun phrases") = {
        Words == cons(single("隨著"), T),
        once({phrase_nps_0(NPs, _, "Preposition Object", T, R)}),
        ph_parsing0_0(R, More),
        Result == cons(prep_adverbial("隨著", NPs, "", "predicator"), More),
    };
    // 一 是 ...: "one is ...".
    rules.rule("一 是") = {
        Words == list({single("一"), single("是")}, T),
        once({ph_vps_0(VPs, _, "一", "predicator", cons(single("是"), T), R)}),
        ph_parsing0_0(R, More),
        Result == cons(sentence(adverbial(nil), word_np("一", "subject"), VPs), More),
    };
}

// In the 如果 在 rule, searchkeystr_0 leaves its key at the head of After, unlike searchkeystr1_0, so
// the comma is still there for the next analysis. The place becomes a predicative of the copula,
// and the noun must end exactly at the comma. In the 一好 rule the new entries for 一好 are added only
// after the noun has passed j_or_u_0, so a list that fails these tests adds nothing. With 病人 一好 ,
// 就 出院, Before is 病人 and After starts at the comma.
void add_sources_and_causes(Rules<ph_parsing0_0> rules) {
    auto [Words, Result] = rules.arguments();
    TextVar W, N, Adv, H;
    // A serves only as a test in the 據 rule: a verb after 據, a later 的 and a noun or adjective
    // after it show that the verb belongs to a noun phrase. The noun phrases are then read from T
    // again, verb included, and not from A.
    SenlistVar T, A, R, R1, R2, Before, After;
    SyntVar NPs, VP, Subj, Item;
    SyntListVar Mods, More;

    // 據 報導 的 消息: "according to the reported news".
    rules.rule("據 a source") = {
        Words == cons(single("據"), T),
        once({
            verb_0(_, T, R1),
            is_void("的", _),
            searchkeystr1_0(R1, "的", _, A),
            noun_or_adj_0(A),
        }),
        once({phrase_nps_0(NPs, _, "object", T, R)}),
        ph_parsing0_0(R, More),
        Result == cons(prep_adverbial("據", NPs, "", "predicator"), More),
    };
    // 如果 在 家裡 , ...: "if (one) is at home, ...".
    rules.rule("如果 在 a noun") = {
        Words == list({single(W), single("在")}, T),
        member_0(W, {"如果", "如"}),
        once({
            searchkeystr_0(T, ",", Before, After),
            one_adjs_0(Mods, Before, R1),
            noun_0(N, R1, nil),
        }),
        Item == clause_adverbial(
                    W,
                    no_subject(),
                    role_vp(vp_pd(advs(items({adverb("")})),
                                  copula_verbs(),
                                  items({predicative(
                                      adjs(items({adj_phrase(
                                               preposition("在"),
                                               np2s(items({phrase(noun_phrase(adjs(Mods, modify(N)), noun(N)),
                                                                  function("Preposition Object"))}),
                                                    function("Preposition Object")),
                                               preposition(""))}),
                                           modify("noun")))}),
                                  adverbial(nil)),
                            "predicator"),
                    "",
                    "predicator"),
        commit,
        ph_parsing0_0(After, More),
        Result == cons(Item, More),
    };
    // 病人 一好 , 就 出院: "once the patient has recovered, (he) leaves hospital".
    rules.rule("一好: once") = {
        once({
            is_adjective("一", _),
            is_adjective("好", _),
            searchkeystr1_0(Words, "一好", Before, After),
            get_adverb_0(Adv, Before, R1),
            one_adjs_0(Mods, R1, R2),
            noun_0(N, R2, nil),
        }),
        j_or_u_0(N),
        add_first_new(is_verb("一好", "be recovered")),
        add_first_new(vi("一好")),
        Item ==
            adverbial(items({adv(adverb(Adv), modify("predicator")),
                             adv(adv_clause(conjunction("once"),
                                            adverbial(nil),
                                            np2s(items({phrase(noun_phrase(adjs(Mods, modify(N)), noun(N)),
                                                               function("subject"))}),
                                                 function("subject")),
                                            role_vp(vp0(advs(nil), plain_verb_group("一好"), adverbial(nil)),
                                                    "predicator"),
                                            preposition("")),
                                 modify("predicator")),
                             comma(",")})),
        commit,
        ph_parsing0_0(After, More),
        Result == cons(Item, More),
    };
    // 一 說 is replaced by fixed English text, and the verb phrase after it stays a separate item
    // with no subject or sentence around it.
    rules.rule("一 說: it is said that") = {
        Words == list({single("一"), single("說")}, T),
        once({
            ph_vp_0(VP, _, "", "predicator", T, R),
            phrase_end_0(R),
        }),
        ph_parsing0_0(R, More),
        Result == list({eng("It is said that"), VP}, More),
    };
    // 由於 天氣 不 好: "because the weather is bad".
    rules.rule("由於 a cause") = {
        Words == cons(single("由於"), T),
        once({
            simple_nps_0(Subj, H, "subject", T, R1),
            simple_vp_0(VP, _, H, "cls_predicator", R1, R2),
        }),
        commit,
        ph_parsing0_0(R2, More),
        Result == cons(clause_adverbial("由於", Subj, VP, "", "predicator"), More),
    };
}

// With 如果 他 來 就 好 了, Before is 他 來 and After is 好 了. NP takes 他, the verb phrase takes 來 with H as
// its subject word, and nothing may be left before 就. 好 了 is matched word by word and not parsed;
// the main clause "it would be better" is built from fixed terms, with the condition as its
// adverbial. NP is a single noun phrase, so it is wrapped in np2s before it can serve as the
// subject of the clause.
void add_condition_frames(Rules<ph_parsing0_0> rules) {
    auto [Words, Result] = rules.arguments();
    TextVar W, H;
    SenlistVar T, R0, R, R1, Before, After;
    SyntVar NP, VP;
    SyntListVar More;

    // 如果 他 來 就 好 了: "if he came, it would be better".
    rules.rule("如果 ... 就 好 了") = {
        Words == cons(single(W), T),
        member_0(W, {"如果", "要是", "假如", "假若"}),
        once({
            is_adverb("就", _),
            rid_of_shi_0(T, R0),
            searchkeystr1_0(R0, "就", Before, After),
            After == list({single("好"), single("了")}, R),
            phrase_end_0(R),
            simple_np_0(NP, H, "subject", Before, R1),
            simple_vp_0(VP, _, H, "predicator", R1, nil),
        }),
        ph_parsing0_0(R, More),
        Result ==
            cons(
                sentence(
                    clause_adverbial(W, np2s(items({NP}), function("subject")), VP, "", "Verb"),
                    word_np("it", "subject"),
                    role_vp(vp_pd(advs(nil),
                                  verbs(items({auxiliary("would"), advs(nil), verb("是"), adverb("")}), "是"),
                                  items({predicative(adjs(items({adj_ph(advs1(nil), adjective("better"))}),
                                                          modify("Subject")))}),
                                  adverbial(nil)),
                            "predicator")),
                More),
    };
}

}  // namespace

// The order of the groups is part of the grammar, because several rules can fit the same words and
// some of them commit. A new rule that is narrower than an existing one has to be added before it.
void add_later_sentence_patterns(Rules<ph_parsing0_0> rules) {
    // Comes first so that lists opening with 用 or 是 什麼 meet their own frames before the general
    // rule for an opening verb phrase, which is in the next group and commits.
    add_requests_and_openings(rules);
    add_frames_and_exclusions(rules);
    add_conditions_and_places(rules);
    add_sources_and_causes(rules);
    // A list with 如果 在, a noun and a comma is claimed by the committing rule in the group before,
    // so it does not get as far as the 就 好 了 frame.
    add_condition_frames(rules);
}

}  // namespace talmo::parser::bCEP2
