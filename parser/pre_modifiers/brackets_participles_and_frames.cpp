// Brackets, participles and framed attributes: ( 草案 ) 文件, 赴 美 學生 "students going to the US",
// 離 家 的 ..., 失業 工人 "workers who are out of work", 以 農業 為 主 的 經濟.
#include "parser/pre_modifiers/modifier_groups.h"

namespace talmo::parser::bCEP1 {
namespace {

// 赴 美 ...: "to the US" before the attributes that follow.
Term<SyntList> to_place(const Term<Text>& place, const Term<SyntList>& attributes) {
    // Both 赴 rules build their result here. The place is one word, so its object phrase gets nil
    // for attributes. The closing 的 is put in even when the words had none: 赴 美 學生 gives the same
    // "to 美" attribute as 赴 美 學生 的.
    return cons(
        adj_phrase(preposition("to"), preposition_objects({object_phrase(nil, place)}), preposition("的")),
        attributes);
}

}  // namespace

// A rule takes its frame off the front of Words, parses the phrase inside it, and in many cases
// calls adjs_c_0 or a null_or_adj rule for the attributes that follow, with its own attribute put
// in front of theirs. The head noun must stay in Rest. Goals depend on their order: a negated test
// such as !subject_constraint_0(Head, V) comes after the goals that bind Head and V.
void add_brackets_participles_and_frames(Rules<null_or_adj_0> rules) {
    auto [Attributes, Role, Words, Rest] = rules.arguments();
    TextVar W1, W2, W3, V, Head, Aux, Modal, N, P, Post, Head2, A, Noun, D;
    SyntVar NP, NP1, NP2, Adv, NPs, NPs1, NPs2, VP;
    SyntListVar Items, Attributes0, Attributes1, Advs;
    // These lists hold the pieces of a split. searchkeystr_0 leaves the key at the head of its
    // last argument, so the rule has to take it off, as in R1 == cons(single("等"), R2).
    // searchkeystr1_0 leaves only what follows the key. Changing one for the other shifts the
    // remaining words by one.
    SenlistVar After, Before, Words1, Words2, Words3, Words4, R1, R2, BeforeAndClose;

    // Once the bracketed words are read, the bracket is the only attribute.
    rules.rule("a bracket before a noun") = {
        member_0(Role, {"subject", "object", "Preposition Object"}),
        Words == cons(single("("), After),
        searchkeystr_0(After, ")", Before, R1),
        join_lists<Sen>(Before, plain_words({")"}, nil), BeforeAndClose),
        ph_parsing0_0(BeforeAndClose, Items),
        commit,
        R1 == cons(single(")"), Rest),
        noun_0(_, Rest, _),
        Attributes == item_list({phrase_list(cons(comma("("), Items))}),
    };
    // 赴 北京 學生 的 人數: with the 的 after it the person noun goes too, and the words after
    // the 的 give the head.
    rules.rule("赴 a place before a person and 的") = {
        Words == cons(single("赴"), cons(single(W2), cons(single(W3), After))),
        drops_first(After, {"的", "之"}, R1),
        has_noun_letter(W3, 'u'),
        is_noun(W2, _),
        adjs_c_0(Attributes1, R1, Rest),
        Attributes == to_place(W2, Attributes1),
    };
    // 赴 美 學生: "students going to the US". With the 的 kept, or none there, the person noun is
    // given back to the words that follow, or the noun phrase would lose its head.
    rules.rule("赴 a place before a person") = {
        Words == cons(single("赴"), cons(single(W2), cons(single(W3), After))),
        has_noun_letter(W3, 'u'),
        is_noun(W2, _),
        adjs_c_0(Attributes1, cons(single(W3), After), Rest),
        Attributes == to_place(W2, Attributes1),
    };
    // There is no search for the 的 here: np_0 reads from the front and must stop right at 的 or 之.
    // In 離 家 的 學校, NP is 家, R1 is 的 學校 and R2 is 學校, from which adjs_c_0 reads on.
    rules.rule("離 a noun phrase 的") = {
        Words == cons(single("離"), After),
        np_0(NP, "Preposition Object", _, After, R1),
        R1 == cons(single(D), R2),
        in_list(D, {"的", "之"}),
        adjs_c_0(Attributes1, R2, Rest),
        Attributes ==
            cons(adj_phrase(preposition("from"), preposition_object(NP), preposition("的")), Attributes1),
    };
    // Before may hold only an optional adverb and one verb, since verb_0 must end at nil; an
    // object between the verb and 成 makes the rule fail. 成 itself is dropped. The verb becomes a
    // participle phrase under an empty preposition, with the adverb, if there is one, inside it.
    rules.rule("a verb before 成") = {
        Role == "object",
        is_verb("成", _),
        searchkeystr1_0(Words, "成", Before, After),
        null_or_adverb_0(Adv, Before, R1),
        verb_0(V, R1, nil),
        null_or_adj_c(Attributes1, "object", After, Rest),
        Attributes == cons(adj_phrase(preposition(""),
                                      preposition_objects({participle_np(
                                          phrase(vp0(advs({Adv}), plain_verb_group(V), adverbial(nil)),
                                                 function("predicator")),
                                          function("Preposition Object"))}),
                                      preposition("的")),
                           Attributes1),
    };
    // The person noun is looked at but not taken: in 失業 工人, W1 is 失業 and Rest is still 工人, which
    // becomes the head. The clause has a gap where its subject would stand, and modify(W2) ties it
    // to that noun. The person must come directly after the verb, and no further attributes are
    // read.
    rules.rule("進城, 失業 or 就業 before a person") = {
        Words == cons(single(W1), Rest),
        Rest == cons(single(W2), _),
        member_0(W1, {"進城", "失業", "就業"}),
        has_noun_letter(W2, 'u'),
        Attributes ==
            item_list({adj_ph(sub_clause(conjunction(""),
                                         modify(W2),
                                         gap(),
                                         phrase(vp0(advs(nil), plain_verb_group(W1), adverbial(nil)),
                                                function("predicator")),
                                         preposition("的")),
                              modify(W2))}),
    };
    // 這 本 書 不 能 賣 的 ...: the adverbs before the auxiliary stay in the clause.
    rules.rule("a fronted object, an auxiliary and a verb 的") = {
        Role == "subject",
        once({
            member1_2(Modal, {"可以", "能", "能夠", "可"}),
            is_auxiliary(Modal, _),
            np_0(NP, "object", Head, Words, Words1),
            get_adverbs0_0(Advs, Words1, Words2),
            auxiliary_0(Aux, Words2, Words3),
            in_list(Aux, {"可以", "能", "能夠", "可"}),
            verb_0(V, Words3, Words4),
            !subject_constraint_0(Head, V),
            null_or_advs_0(Adv, Words4, R1),
            R1 == cons(single(D), R2),
            in_list(D, {"的", "之"}),
        }),
        adjs_c_0(Attributes1, R2, Rest),
        Attributes ==
            cons(adj_ph(sub_clause(conjunction(""),
                                   modify("Noun"),
                                   np2s(nil, function("subject")),
                                   phrase(vp1(advs(Advs),
                                              verbs({auxiliary(Aux), advs(nil), verb(V), adverb("")}, V),
                                              np2s({NP}, function("object")),
                                              adverbial({adv(Adv, modify(V))})),
                                          function("cls_predicator")),
                                   preposition("的")),
                        modify("Noun")),
                 Attributes1),
    };
    // 時間 would otherwise look like the head, so it is moved into the attribute with the place as
    // its own adjective. In 北京 時間 八點, W1 is 北京 and Rest is 八點. noun_0 only tests that a noun with
    // the letter 'a' follows; Rest keeps it.
    rules.rule("a place before 時間 and a time noun") = {
        Words == cons(single(W1), cons(single("時間"), Rest)),
        has_noun_letter(W1, 'n'),
        has_noun_letter(W1, 'm'),
        noun_0(N, Rest, _),
        has_noun_letter(N, 'a'),
        Attributes == item_list({adj_phrase(
                          preposition(""),
                          preposition_objects({phrase(
                              noun_phrase(adjs({adj_ph(advs(nil), adjective(W1))}, modify(N)), noun("時間")),
                              function("Preposition Object"))}),
                          preposition("的"))}),
    };
    // The words between the opener and 等 must be noun phrases to the last word, as nps_0 has to
    // end at nil. In 諸如 蘋果 等 水果, Before is 蘋果 and R2 is 水果. Whichever opener was read, the
    // preposition is "such as", and 等 leaves no trace.
    rules.rule("諸如 or 例如 ... 等 such as") = {
        Words == cons(single(W1), After),
        member_0(W1, {"諸如", "例如", "如", "像"}),
        searchkeystr_0(After, "等", Before, R1),
        nps_0(NPs, _, "Preposition Object", Before, nil),
        R1 == cons(single("等"), R2),
        adjs_c_0(Attributes1, R2, Rest),
        Attributes == cons(adj_phrase(preposition("such as"), NPs, preposition("")), Attributes1),
    };
    // The three words must be single and adjacent. In 站 著 的 人, W1 is 站 and After is 人; 著 and 的 are
    // dropped because the present participle stands for both. Role is passed on as the
    // participle's function.
    rules.rule("a verb with 著 and 的 as a participle") = {
        Words == cons(single(W1), cons(single("著"), cons(single("的"), After))),
        is_verb(W1, _),
        adjs_c_0(Attributes1, After, Rest),
        Attributes == cons(adj_ph(present_participle(W1), function(Role)), Attributes1),
    };
    // No opening word marks this frame, so more is asked of what surrounds it: everything before 等
    // must parse as noun phrases, and a noun or adjective must follow 等. 蘋果 等 水果 passes with R2 as
    // 水果, while 蘋果 等 with nothing after it is left to other rules.
    rules.rule("noun phrases 等 before a noun or adjective, such as") = {
        Role != "vp_object",
        is_verb("等", _),
        searchkeystr_0(Words, "等", Before, R1),
        nps_0(NPs, _, "Preposition Object", Before, nil),
        R1 == cons(single("等"), R2),
        noun_or_adj_0(R2),
        adjs_c_0(Attributes1, R2, Rest),
        Attributes == cons(adj_phrase(preposition("such as"), NPs, preposition("")), Attributes1),
    };
    // 一事 is the head, and searchkeystr_0 leaves it in place: 有關 水費 一事 gives 水費 as Before and 一事 as
    // Rest. The noun phrase must fill all the words between, and no further attributes are looked
    // for.
    rules.rule("有關 or 關於 ... 一事") = {
        is_noun("一事", _),
        Words == cons(single(W1), After),
        member_0(W1, {"有關", "關於"}),
        searchkeystr_0(After, "一事", Before, Rest),
        np_0(NP, "Preposition Object", _, Before, nil),
        Attributes == item_list({adj_phrase(preposition(W1), preposition_object(NP), preposition(""))}),
    };
    // One stretch of words gives two attributes in text order. 他們 在 北京 的 辦事處 yields 他們 as a plain
    // adjective and then 在 北京, with 辦事處 left in R1. The letter 'm' is required of the noun after
    // 在, and 我公司 and 貴公司 are refused there even if they carry it.
    rules.rule("a pronoun 在 a place 的") = {
        Words == cons(single(W1), cons(single("在"), After)),
        is_void("的", _),
        member_0(
            W1,
            {"你", "我", "他", "她", "它", "你們", "我們", "他們", "她們", "它們", "其他", "貴方", "我公司"}),
        searchkeystr1_0(After, "的", Before, R1),
        np_0(NP, "Preposition Object", Head, Before, nil),
        has_noun_letter(Head, 'm'),
        !member_0(Head, {"我公司", "貴公司"}),
        null_or_adj_c(Attributes1, Role, R1, Rest),
        Attributes ==
            cons(plain_adjective(W1),
                 cons(adj_phrase(preposition("在"), preposition_object(NP), preposition("")), Attributes1)),
    };
    // The two noun phrases change places in the result. In 總部 在 北京 的 公司, P is 在, NP1 is 總部 and NP2
    // is 北京; the list starts with 北京 and goes on with "with 總部". P is not kept as a preposition:
    // it only helps get_suf_prep to find the closing word Post.
    rules.rule("noun phrases 為 or 在 noun phrases 的, as with") = {
        Role == "object",
        member1_2(P, {"為", "在"}),
        is_preposition(P, _),
        searchkeystr1_0(Words, P, Before, After),
        np_0(NP1, "Preposition Object", _, Before, nil),
        np_0(NP2, "Preposition Object", _, After, Words1),
        get_suf_prep(P, Post, Words1, Words2),
        Words2 == cons(single("的"), R1),
        null_or_adj_c(Attributes1, "object", R1, Rest),
        Attributes == cons(adj_phrase(preposition(""), preposition_object(NP2), preposition(Post)),
                           cons(adj_phrase(preposition("with"), preposition_object(NP1), preposition("")),
                                Attributes1)),
    };
    // The searches for 以, then 為 after it, and 的 only prove that both halves have their frame
    // before the costlier attribute parses begin; their splits are thrown away. The first half
    // must leave exactly one word, a comma, which is dropped. The two attribute lists are then
    // joined in text order.
    rules.rule("以 ... 為 ... , 適用於 ... 的") = {
        Role == "object",
        is_verb("適用於", _),
        searchkey_0(Words, "適用於", Before, After),
        searchkey_0(Before, "以", _, R1),
        searchkey_0(R1, "為", _, _),
        searchkey_0(After, "的", _, _),
        null_or_adj_0(Attributes0, "object", Before, R2),
        R2 == cons(single(D), nil),
        in_list(D, {"^", ","}),
        null_or_adj_0(Attributes1, "object", After, Rest),
        join_lists<Synt>(Attributes0, Attributes1, Attributes),
    };
    // 以 質量 為 本 的 企業 "a firm with quality as its basis".
    rules.rule("以 noun phrases 為 noun phrases") = {
        Words == cons(single("以"), After),
        is_verb("為", _),
        member_0(Role, {"subject", "object", "pd_object"}),
        once({nps_0(NPs1, _, "Preposition Object", After, R1)}),
        R1 == cons(single("為"), R2),
        once({
            nps_0(NPs2, Head2, "Preposition Object", R2, Words1),
            Head2 != "做法",
            Words1 == cons(single(D), _),
            in_list(D, {",", "^", "的", "之"}),
        }),
        Words1 == cons(_, Words2),
        null_or_adj_0(Attributes1, Role, Words2, Rest),
        Attributes == cons(adj_phrase(preposition("as"), NPs2, preposition("")),
                           cons(adj_phrase(preposition("with"), NPs1, preposition("")), Attributes1)),
    };
    // The verb is read first and 為 is sought only after it. In 以 發展 經濟 為 目標 的 政策, V is 發展, Before
    // is 經濟, NPs is 目標 and R2 is 政策. get_VP_rest_0 must use up Before. The "as" attribute goes
    // ahead of the "with" one, the reverse of the text.
    rules.rule("以 a verb phrase 為 noun phrases 的") = {
        Words == cons(single("以"), After),
        is_verb("為", _),
        member_0(Role, {"subject", "object", "pd_object"}),
        once({
            verb_0(V, After, Words1),
            searchkeystr1_0(Words1, "為", Before, Words2),
            get_VP_rest_0(VP, advs(nil), verbs({verb(V)}, V), V, "", "predicator", Before, nil),
            nps_0(NPs, _, "Preposition Object", Words2, R1),
            R1 == cons(single("的"), R2),
        }),
        adjs_c_0(Attributes1, R2, Rest),
        Attributes ==
            cons(adj_phrase(preposition("as"), NPs, preposition("")),
                 cons(adj_phrase(preposition("with"),
                                 preposition_objects({participle_np(VP, function("Preposition Object"))}),
                                 preposition("")),
                      Attributes1)),
    };
    // 可能 is in the set, so words that begin 可能 是 are turned away first. The noun to be suited lies
    // beyond any further attributes, so it is tested last: in 目前 的 複雜 情況, once 複雜 is read, 目前 is
    // checked against 情況. check_noun_0 leaves that noun in Rest.
    rules.rule("an adjective of a set that must suit its noun") = {
        !begins(Words, {"可能", "是"}, _),
        adjective_0(A, Words, Words1),
        in_list(A, {"成功",     "過去",   "可能",   "東方",   "國內",   "綜合",     "現在",     "存在",
                    "目前",     "他自己", "她自己", "你自己", "我自己", "他們自己", "她們自己", "我們自己",
                    "你們自己", "本地",   "錯誤",   "來犯",   "入侵",   "到場",     "頂尖"}),
        get_de_0(Words1, Words2),
        null_or_adj_0(Attributes1, Role, Words2, Rest),
        check_noun_0(Noun, Rest, _),
        adj_noun_constraint_0(A, Noun),
        Attributes == cons(plain_adjective(A), Attributes1),
    };
}

}  // namespace talmo::parser::bCEP1
