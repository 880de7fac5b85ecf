// One adverbial phrase at the head of the words in the phrase-by-phrase analysis: 在 這 段 時間,
// 通過 這 種 方式, 和 他 一樣, 為 … 而, 連 孩子 都, 比 原來.
#include "parser/adverbial_phrases/adverbial_phrases.h"

namespace talmo::parser {
namespace {

// A preposition cannot govern a finite verb phrase, so the phrase is turned into a participle noun
// phrase first: 畢業 before 來 becomes the "graduating" of "since graduating".
Term<Synt> verb_phrase_object(const Term<Synt>& vp) {
    return preposition_object(participle_np(vp, function("Preposition Object")));
}
// Returns the bare noun phrase without preposition_object, because the 在 ... 時間 rule puts it at
// the head of a longer list of noun phrases. A caller with a single noun wraps the result itself.
Term<Synt> modified_noun(const Term<SyntList>& modifiers, const Term<Text>& noun_word) {
    return phrase(noun_phrase(adjs(modifiers, modify(noun_word)), noun(noun_word)),
                  function("Preposition Object"));
}

// A rule here takes words from the front of Words, binds Phrase to the tree and leaves the unread
// words in Rest for the caller.
void add_opening_words(Rules<ph_adv_phrase_0> rules) {
    auto [Phrase, Words, Rest] = rules.arguments();
    TextVar W, K, H, V, N, A;
    SenlistVar T, R1, R2, R3, R4, Before;
    SyntVar NP, NPs, VP, Predicate;
    SyntListVar Modifiers, More;

    // 時間 has to stand directly after the attributes. In 在 這 段 時間 工作, Modifiers holds 這 段, R1
    // begins with 時間 and R2 is 工作; get_nps_c then looks in R2 for further noun phrases to join to
    // the first.
    rules.rule("在 ... 時間") = {
        Words == cons(single(W), T),
        member_0(W, {"在", "於"}),
        once({is_noun("時間", _), one_adjs_0(Modifiers, T, R1), R1 == cons(single("時間"), R2)}),
        bCEP0::get_nps_c("時間", "Preposition Object", More, R2, Rest),
        Phrase ==
            prep_item(W, np2s(cons(modified_noun(Modifiers, "時間"), More), function("Preposition Object"))),
    };
    // Only the first noun phrase is compared with the first of 方式 and 方法 that the sentence holds.
    rules.rule("通過 ... 方式") = {
        begins(Words, {"通過"}, T),
        once({member1_2(K, {"方式", "方法"}), is_noun(K, _), phrase_np_0(NP, H, "object", T, Rest)}),
        H == K,
        Phrase == prep_item("通過", preposition_object(NP)),
    };
    // Two verbs are needed: V belongs to the clause, and verb_0 on Rest shows that a predicate
    // still follows. Without that second test the only verb of a sentence could be drawn into the
    // adverbial.
    rules.rule("為 subject and verb") = {
        begins(Words, {"為"}, T),
        once({
            simple_np_0(NP, _, "subject", T, R1),
            verb_0(V, R1, R2),
            V != "制定",
            get_VP_rest2_0(Predicate, advs(nil), plain_verb_group(V), V, "", "predicator", R2, Rest),
            verb_0(_, Rest, _),
        }),
        Phrase == adv_clause(conjunction("for that"),
                             adverbial(nil),
                             np2s({NP}, function("subject")),
                             Predicate,
                             preposition("")),
    };
    // 和 他 一樣 高: "as tall as he"; the adjective stays for the caller.
    rules.rule("和 ... 一樣") = {
        Words == cons(single(W), T),
        member_0(W, {"和", "同", "跟", "像"}),
        once({
            member1_2(K, {"一樣", "同樣"}),
            one_adjs_0(Modifiers, T, R1),
            noun_0(N, R1, R2),
            get_de_0(R2, R3),
            R3 == cons(single(K), Rest),
            adjective_0(A, Rest, R4),
            phrase_end0_0(R4),
            !has_letter("adjective", A, 'b'),
        }),
        Phrase == prep_item("as", preposition_object(modified_noun(Modifiers, N))),
    };
    // V is matched as the very next word and handed over as a finished verb group, so
    // get_VP_rest1_0 reads only what comes after it, from T.
    rules.rule("為 and a transitive verb") = {
        Words == plain_words({"為", V}, T),
        once({
            vt(V),
            get_VP_rest1_0(VP, advs(nil), plain_verb_group(V), V, "", "predicator", T, R1),
            bCEP4::rid_of_er(R1, Rest),
            bCEP0::vp_begin(Rest),
        }),
        Phrase == prep_item("為", verb_phrase_object(VP)),
    };
    // The constraint on 在, K and the head stands outside once. If it refuses the first K that
    // split the words and left a complete noun phrase, the rule fails and the other closing word
    // is not tried.
    rules.rule("在 ... 的 ... 上") = {
        begins(Words, {"在"}, T),
        once({
            bCEP0::vp_begin(T),
            member1_2(K, {"上", "中"}),
            searchkeystr1_0(T, K, Before, Rest),
            searchkeystr_0(Before, "的", _, _),
            phrase_nps_0(NPs, H, "object", Before, R1),
            R1 == nil,
        }),
        prep_obj_constraint_0("在", K, H),
        Phrase == framed("在", NPs, K),
    };
    // 畢業 來: "since graduating".
    rules.rule("verb ... 來") = {
        Words == cons(single(W), T),
        W != "到",
        once({
            is_verb(W, _),
            is_verb("來", _),
            !replaced_by_dic_0("verb", W, 'I', {"猜", "請", "沒有", "有"}),
            searchkeystr1_0(T, "來", Before, Rest),
            bCEP0::vp_begin(Rest),
            get_VP_rest1_0(VP, advs(nil), plain_verb_group(W), W, "", "predicator", Before, R1),
            R1 == nil,
        }),
        Phrase == prep_item("since", verb_phrase_object(VP)),
    };
    // For a noun phrase whose attribute opens with a verb. In 為 參加 會議 的 人 準備, the first verb is 參加
    // and R2 after 的 is 人 準備; phrase_nps_0 then starts again from T, so that 參加 會議 的 stays part of
    // the object and 準備 is left in Rest.
    rules.rule("為 noun phrases before a verb") = {
        begins(Words, {"為"}, T),
        once({
            verb_0(_, T, R1),
            searchkeystr1_0(R1, "的", _, R2),
            noun_or_adj_0(R2),
            is_void("的", _),
            phrase_nps_0(NPs, _, "object", T, Rest),
            verb_0(_, Rest, _),
        }),
        Phrase == prep_item("為", NPs),
    };
    // The letter test on the head is inside once, so a noun phrase whose head lacks l is passed
    // over for another reading. The test on Rest is outside and rejects the rule outright.
    rules.rule("由 or 被 and an agent") = {
        Words == cons(single(W), T),
        member_0(W, {"由", "被"}),
        once({phrase_nps_0(NPs, H, "object", T, Rest), has_noun_letter(H, 'l')}),
        bCEP0::adv_phrase_end(Rest),
        Phrase == prep_item(W, NPs),
    };
    // The letter T is tested inside once, before rid_of_wai, so a refused verb still leaves other
    // readings of the verb phrase open.
    rules.rule("除了 and a verb phrase") = {
        Words == cons(single(W), T),
        member_0(W, {"除了", "除"}),
        once({
            bCEP0::vp_begin(T),
            simple_vp_0(VP, V, "", "predicator", T, R1),
            !has_letter("verb", V, 'T'),
            bCEP0::rid_of_wai(R1, Rest),
        }),
        Phrase == prep_item(W, verb_phrase_object(VP)),
    };
}

// In the first two rules 為 is put back in front of Before, because ph_vp_0 has to see it as the
// opening word of the verb phrase: 為 了 工作 而 gives Before = 了 工作, and 為 了 工作 is what gets read. The
// stretch must be used up in all three rules.
void add_cause_frames(Rules<ph_adv_phrase_0> rules) {
    auto [Phrase, Words, Rest] = rules.arguments();
    TextVar W;
    SenlistVar T, R1, Before;
    SyntVar VP;

    // 為 了 工作 而: generation reads the 為 phrase as "because of".
    rules.rule("為 ... 而") = {
        begins(Words, {"為"}, T),
        once({
            is_adverb("而", _),
            searchkeystr1_0(T, "而", Before, Rest),
            ph_vp_0(VP, _, "", "adv_predicator", cons(single("為"), Before), R1),
            R1 == nil,
        }),
        add_first_new(is_preposition("因為", "because of")),
        Phrase == prep_item("因為", verb_phrase_object(VP)),
    };
    // The facts are added before the verb phrase is tried and stay when it fails.
    rules.rule("以為 or 因為 ... 而") = {
        Words == cons(single(W), T),
        once({
            noun_or_adj_0(T),
            member_0(W, {"以為", "因為"}),
            searchkeystr1_0(T, "而", Before, Rest),
            add_first_new(is_preposition("為", "for")),
            add_first_new(is_preposition("由於", "because of")),
            ph_vp_0(VP, _, "", "adv_predicator", cons(single("為"), Before), R1),
            R1 == nil,
        }),
        Phrase == prep_item("由於", verb_phrase_object(VP)),
    };
    // Before is read alone, with no 為 restored, and no facts are added. 因為 before a noun or
    // adjective is tried by the rule above first, so the order of the two matters.
    rules.rule("因為 or 由於 ... 而") = {
        Words == cons(single(W), T),
        member_0(W, {"因為", "由於"}),
        once({
            is_adverb("而", _),
            searchkeystr1_0(T, "而", Before, Rest),
            ph_vp_0(VP, _, "", "adv_predicator", Before, R1),
            R1 == nil,
        }),
        Phrase == prep_item(W, verb_phrase_object(VP)),
    };
}

// Where a closing word K marks the phrase, Rest starts behind K. The words before K must therefore
// be used up, R1 == nil, or a leftover word would vanish from both Phrase and Rest.
void add_general_and_closing_words(Rules<ph_adv_phrase_0> rules) {
    auto [Phrase, Words, Rest] = rules.arguments();
    TextVar P, H, C, V, K, W;
    SenlistVar T, R1, R2, Before, Quoted;
    SyntVar NPs, NP, VPs, VP;
    SyntListVar Items, Participles, Modifiers, Closed;

    // C is bound by handle_prep_0 from the words after the noun phrase, so the constraint on P, C
    // and the head can be asked only after it. 當 is left to other rules.
    rules.rule("prepositional phrase") = {
        once({
            preposition0_0("adv", P, Words, R1),
            P != "當",
            phrase_nps_0(NPs, H, "Preposition Object", R1, R2),
            handle_prep_0("adv", P, C, R2, Rest),
        }),
        bCEP0::adv_phrase_end(Rest),
        prep_obj_constraint_0(P, C, H),
        Phrase == framed(P, NPs, C),
    };
    // 就 這 件 事 進行 討論: once read, no later reading of these words is offered.
    rules.rule("就 and verb phrases") = {
        begins(Words, {"就"}, T),
        !begins(T, {"是"}, _),
        once({ph_vps_0(VPs, V, "", "adv_predicator", T, Rest)}),
        bCEP0::vp_begin(Rest),
        VPs == vp2s(Items, _),
        !has_letter("verb", V, 'T'),
        !member_0(V, {"值得", "開始", "宣布"}),
        form_participle_nps_0(Items, Participles, "Preposition Object"),
        commit,
        Phrase == prep_item("就", np2s(Participles, function("Preposition Object"))),
    };
    // In 會議 中 討論, Before is 會議 and Rest is 討論. The text has no opening preposition, so the empty
    // one goes both to the constraint and to framed.
    rules.rule("... 中 without an opening word") = {
        once({
            key_with_reading(K, {"中", "內", "前", "上"}, is_preposition),
            searchkeystr1_0(Words, K, Before, Rest),
            phrase_np_0(NP, H, "Preposition Object", Before, R1),
            R1 == nil,
            H != "擴大",
        }),
        prep_obj_constraint_0("", K, H),
        Phrase == framed("", preposition_object(NP), K),
    };
    // 和 and 與 also join nouns, so the head must carry the letter l, the same one asked of the
    // agent after 由 or 被.
    rules.rule("同 and a partner") = {
        Words == cons(single(W), T),
        member_0(W, {"同", "和", "與"}),
        once({phrase_nps_0(NPs, H, "Preposition Object", T, Rest), has_noun_letter(H, 'l')}),
        Phrase == prep_item(W, NPs),
    };
    // With no 而 to mark the end, ph_vp_0 itself decides how far the cause reaches, and what
    // remains has to pass vp_begin.
    rules.rule("因為 and a verb phrase") = {
        Words == cons(single(W), T),
        member_0(W, {"因為", "因", "由於"}),
        once({
            ph_vp_0(VP, _, "", "adv_predicator", T, R1),
            bCEP4::rid_of_er(R1, Rest),
            bCEP0::vp_begin(Rest),
        }),
        Phrase == prep_item(W, verb_phrase_object(VP)),
    };
    // The verb after the recipient keeps 給 from being taken here when it is the main verb: 給 他 買 書
    // leaves 買 書 and matches, while 給 他 書 leaves 書, which is no verb.
    rules.rule("給 and a recipient") = {
        begins(Words, {"給"}, T),
        once({simple_nps_0(NPs, _, "Preposition Object", T, Rest), verb_0(_, Rest, _)}),
        Phrase == prep_item("給", NPs),
    };
    // 連 孩子 都 知道: "even as children".
    rules.rule("連 ... 都") = {
        begins(Words, {"連"}, T),
        once({
            is_adverb("都", _),
            searchkeystr1_0(T, "都", Before, Rest),
            simple_nps_0(NPs, _, "Preposition Object", Before, R1),
            R1 == nil,
        }),
        Phrase == prep_item("even as", NPs),
    };
    // The quoted words are not parsed as a noun phrase. In 用 " 好 " 回答, both marks are consumed
    // while matching, so they are put back as nouns: one joined after the items, one in front.
    rules.rule("用 and a quotation") = {
        begins(Words, {"用", "\""}, T),
        once({searchkeystr1_0(T, "\"", Quoted, Rest)}),
        closed_stretch_items(Quoted, Items),
        join_lists<Synt>(Items, {noun("\"")}, Closed),
        Phrase == prep_item("用", preposition_object(phrase_list(cons(noun("\""), Closed)))),
    };
    // W does not enter the result, so 比 and 較 come out alike, as one finished English adverb.
    rules.rule("比 原來") = {
        Words == cons(single(W), cons(single("原來"), Rest)),
        member_0(W, {"比", "較"}),
        Phrase == adverb("than original"),
    };
    // 在 is supplied although the words do not contain it; K stays as the closing half of the
    // frame.
    rules.rule("... 間") = {
        once({
            key_with_reading(K, {"間", "之間"}, is_preposition),
            searchkeystr1_0(Words, K, Before, Rest),
            simple_nps_0(NPs, _, "Preposition Object", Before, R1),
            R1 == nil,
        }),
        Phrase == framed("在", NPs, K),
    };
    // K is both the key that splits the words and the head noun. In 1995 年 去, Before is 1995 and 年
    // is put back with 1995 as its modifier; the result takes its 在 from here, whatever stood in
    // front.
    rules.rule("year or month") = {
        once({
            key_with_reading(K, {"年", "月"}, is_noun),
            searchkeystr1_0(Words, K, Before, Rest),
            rid_of_zai_0(Before, T),
            one_adjs_0(Modifiers, T, R1),
            R1 == nil,
        }),
        Phrase == prep_item("在", preposition_object(modified_noun(Modifiers, K))),
    };
    // The preposition is given directly as English, and the words after the noun phrases must
    // still pass vp_begin.
    rules.rule("無需") = {
        begins(Words, {"無需"}, T),
        once({simple_nps_0(NPs, _, "Preposition Object", T, Rest)}),
        bCEP0::vp_begin(Rest),
        Phrase == prep_item("without", NPs),
    };
    // The head must carry the letter a, which the time noun rules also ask for: 明天 起 上班 gives 明天
    // framed by 在 and 起.
    rules.rule("... 起") = {
        once({
            key_with_reading(K, {"起", "算起"}, is_preposition),
            searchkeystr1_0(Words, K, Before, Rest),
            simple_nps_0(NPs, H, "Preposition Object", Before, R1),
            R1 == nil,
            has_noun_letter(H, 'a'),
        }),
        Phrase == framed("在", NPs, K),
    };
}

}  // namespace

// Rules are tried in the order they are added. The narrow openings go first, because the general
// prepositional phrase in the third group could otherwise read 在 or 通過 before their own frames are
// tried.
void define_phrase_mode_adverbial() {
    Rules<ph_adv_phrase_0> rules;
    add_opening_words(rules);
    add_cause_frames(rules);
    add_general_and_closing_words(rules);
}

}  // namespace talmo::parser
