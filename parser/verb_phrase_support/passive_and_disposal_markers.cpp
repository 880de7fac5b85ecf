// What may follow a passive verb (被 指控 偷竊 "accused of stealing", 被 派 去 學習 "sent to
// study"), the last particle of a verb group, and the markers of a disposal phrase: whether the
// sentence has one, where its 把 or 將 stands, and the verb after the object (寄給 split into
// 寄 "send" and 給 "to").
#include "parser/driver/driver.h"
#include "parser/verb_groups/verb_groups.h"
#include "parser/verb_phrase_entry/verb_phrase_entry.h"
#include "parser/verb_phrase_support/verb_phrase_support.h"

namespace talmo::parser::bCEP0 {
namespace {

// Wraps one verb phrase as the infinitive of an adverbial, with the role adv_predicator. The rules
// below pass the sentence's own conjunction as conj, such as 以便, or "" where the infinitive
// follows the verb with no conjunction, as in 派 去 學習.
Term<Synt> infinitive_of(const Term<Text>& conj, const Term<Synt>& verb_phrase) {
    return infinitive(conjunction(conj), vp2s({verb_phrase}, "adv_predicator"));
}

// Each rule reads a stretch at the front of Words, builds Adverbial from it and leaves the
// remainder in Rest. Verbs is the whole verb group, with its auxiliaries and adverbs, and Verb its
// main verb; some rules look at one, some at the other. No rule here commits, so a reading that
// fails further on can give way to a later rule. Order is therefore preference: the fixed pairs
// and verb phrases come before plain adverbs, and reading nothing comes last.
void add_passive_advz0() {
    Rules<passive_advz0> rules;
    auto [Adverbial, Verbs, Verb, Words, Rest] = rules.arguments();
    TextVar P, K, V2, H, Post, SH, A;
    SenlistVar T, R, R1, Before, Inside;
    SyntVar C, NP, S;
    SyntListVar Items, Mods, Parsed, Closed;

    // 被 指控 偷竊: "accused of stealing".
    rules.rule("指控 of") = {
        Verb == "指控",
        simple_vp_0(C, _, "", "predicator", Words, Rest),
        Adverbial ==
            adverbial(
                {adv(prep_item("of", preposition_object(participle_np(C, function("Preposition Object")))),
                     modify(Verb))}),
    };
    // 被 檢驗 合格: "inspected as qualified".
    rules.rule("合格 after 檢驗") = {
        begins(Words, {"合格"}, T),
        member_0(Verb, {"檢驗", "鑒定", "檢查"}),
        Rest == T,
        Adverbial == adverbial({adv(adverb("as qualified"), modify(Verb))}),
    };
    // The conjunction is looked for in what get_comma_0 leaves. With 以便 學習 left in R1, P is 以便, T
    // is 學習, and 以便 becomes the conjunction of the infinitive.
    rules.rule("以 or 以便 and a verb phrase") = {
        get_comma_0(Words, R1),
        R1 == cons(single(P), T),
        member_0(P, {"以", "以便", "以期"}),
        simple_vp_0(C, _, "", "predicator", T, Rest),
        Adverbial == adverbial({adv(infinitive_of(P, C), modify(Verb))}),
    };
    // 被 預料 會 成功: "expected to succeed"; a negating auxiliary is never dropped.
    rules.rule("a verb of expecting and a verb phrase") = {
        member_0(Verb, {"預料", "估計", "預期", "預測", "計劃", "準備"}),
        get_auxiliary_0(A, Words, R1),
        bCEP4::negation_kept(A, nil),
        simple_vp_0(C, _, "", "predicator", R1, Rest),
        Adverbial == adverbial({adv(infinitive_of("", C), modify(Verb))}),
    };
    // 被 送 到 北京 去: "sent to Beijing".
    rules.rule("到 a place 去") = {
        begins(Words, {"到"}, T),
        once({
            member1_2(K, {"去", "來"}),
            is_verb(K, _),
            searchkeystr1_0(T, K, Before, Rest),
            phrase_end_0(Rest),
            simple_nps_0(NP, _, "Preposition Object", Before, nil),
        }),
        Adverbial == adverbial({adv(prep_item("到", NP), modify(Verb))}),
    };
    // The noun phrase is read before its closing word, because handle_prep_0 looks for Post in
    // what follows the noun phrase, and prep_obj_constraint_0 then judges P, Post and the head H
    // together. A phrase closed by 的 or 之 is refused: those particles tie it to a following noun,
    // so it can't modify the verb. 和 and 與 are refused as openers since they also join nouns.
    rules.rule("a prepositional phrase") = {
        Words == cons(single(P), T),
        is_preposition(P, _),
        !has_letter("preposition", P, 'd'),
        !member_0(P, {"和", "與"}),
        phrase_nps_0(NP, H, "Preposition Object", T, R),
        handle_prep_0("adv", P, Post, R, Rest),
        prep_obj_constraint_0(P, Post, H),
        !member_0(Post, {"的", "之"}),
        Adverbial == adverbial({adv(adv_p(preposition(P), NP, preposition(Post)), modify(Verb))}),
    };
    // V2 gets its value from simple_vp_0, so the test that refuses 是, 有 and the like has to stand
    // after it. A negated test on V2 placed earlier would have no verb to judge.
    rules.rule("a verb of sending and a verb phrase") = {
        replaced_by_dic_0("verb", Verb, 'c', {"準備", "預計", "護送"}),
        simple_vp_0(C, V2, "", "predicator", Words, Rest),
        !replaced_by_dic_0("verb", V2, 'e', {"是", "有", "有益於", "有益", "有助於", "有助"}),
        Adverbial == adverbial({adv(infinitive_of("", C), modify(Verb))}),
    };
    // The pattern wants 未 as the first item of the verb group and 蒙 as the sole adverb of the
    // second; whatever follows is ignored. The next verb is read directly with verb_0 and given an
    // empty adverb list, so a word between the group and V2 makes the rule fail unless verb_0
    // accepts it.
    rules.rule("未 蒙 and a verb phrase") = {
        once({Verbs == verbs(cons(auxiliary("未"), cons(advs({adverb("蒙")}), _)), _)}),
        verb_0(V2, Words, R),
        get_VP_rest2_0(C, advs(nil), plain_verb_group(V2), V2, "", "predicator", R, Rest),
        Adverbial == adverbial({adv(infinitive_of("", C), modify(Verb))}),
    };
    // Applies only when 被 is the very first item of the verb group. Unlike the 未 蒙 rule, it asks
    // for the end of the phrase after the second verb phrase, so a reading that stops halfway is
    // dropped.
    rules.rule("被 and a verb phrase") = {
        Verbs == verbs(cons(auxiliary("被"), _), _),
        verb_0(V2, Words, R),
        !replaced_by_dic_0("verb", V2, 'e', nil),
        get_VP_rest2_0(C, advs(nil), verbs({verb(V2)}, V2), V2, "", "adv_predicator", R, Rest),
        phrase_end_0(Rest),
        Adverbial == adverbial({adv(infinitive_of("", C), modify(Verb))}),
    };
    // 得 has to be the last adverb of the group here, and the verb phrase must run to the end of
    // the phrase. When either fails, the adjective rule further down can still apply: it accepts 得
    // anywhere in the group and doesn't ask for the end.
    rules.rule("得 and a verb phrase") = {
        Verbs == verbs(Items, _),
        last_adverb(Items, "得"),
        simple_vp_0(C, _, "", "predicator", Words, Rest),
        phrase_end_0(Rest),
        Adverbial == adverbial({adv(infinitive_of("", C), modify(Verb))}),
    };
    // 在 他 來 之前: "before he comes".
    rules.rule("在 ... 之前 a clause") = {
        get_comma_0(Words, R1),
        R1 == cons(single(P), T),
        member_0(P, {"在", "於"}),
        member1_2(K, {"之前", "之後", "以前", "以後", "前", "後"}),
        is_preposition(K, _),
        searchkeystr1_0(T, K, Before, Rest),
        simple_nps_0(S, SH, "subject", Before, R),
        simple_vp_0(C, _, SH, "predicator", R, nil),
        Adverbial ==
            adverbial({adv(adv_clause(conjunction(P), adverbial(nil), S, C, preposition(K)), modify(Verb))}),
    };
    // For 分 成 三 組 the group holds 分 and then the adverb 成, and Words starts at 三. 成 is already
    // inside the verb group, so "into" is supplied here and just the noun phrase is read.
    rules.rule("成 into") = {
        once({
            Verbs == verbs(Items, _),
            vt(Verb),
            last_adverb(Items, "成"),
        }),
        simple_np_0(NP, _, "Preposition Object", Words, Rest),
        Adverbial == adverbial({adv(prep_item("into", preposition_object(NP)), modify(Verb))}),
    };
    // Here 成 is part of the verb itself, as in 變成. 看成 is kept out because the next rule reads what
    // follows it as a description, not as a result introduced by "into".
    rules.rule("a verb ending in 成") = {
        Verb != "看成",
        text_join(_, "成", Verb),
        simple_np_0(NP, _, "Preposition Object", Words, Rest),
        Adverbial == adverbial({adv(prep_item("into", preposition_object(NP)), modify(Verb))}),
    };
    // What follows is a complement: for 視為 重要 the adjective goes into a phrase_list by itself,
    // with no preposition and no link to the verb.
    rules.rule("看成 and its kin") = {
        member_0(Verb, {"看成", "當作", "當做", "視為"}),
        adjs_0(Mods, "complex_object", Words, Rest),
        Adverbial == adverbial({phrase_list({adjs(Mods, modify("Noun"))})}),
    };
    // The search drops both brackets, so they are put back as nouns around the parsed items: ( A )
    // becomes noun "(", the items of A, noun ")". The remark must close the phrase.
    rules.rule("a bracketed remark") = {
        begins(Words, {"("}, T),
        searchkey1_0(T, ")", Inside, Rest),
        phrase_end_0(Rest),
        closed_stretch_items(Inside, Parsed),
        append(Parsed, {noun(")")}, Closed),
        Adverbial == adverbial({phrase_list(cons(noun("("), Closed))}),
    };
    rules.rule("adverbs") = {
        get_adverbs_0(Items, Verb, Words, Rest),
        Adverbial == adverbial(Items),
    };
    // Reached after the rule for 得 with a verb phrase, so a verb phrase is preferred where both
    // readings fit.
    rules.rule("得 and an adjective") = {
        Verbs == verbs(Items, _),
        member_1(adverb("得"), Items),
        one_adjs_0(Mods, Words, Rest),
        Adverbial == adverbial({phrase_list({adjs(Mods, modify("Noun"))})}),
    };
    // The object stays a bare noun phrase in a phrase_list, since it completes the verb and
    // doesn't modify it.
    rules.rule("a verb with the letter P and an object") = {
        replaced_by_dic_0("verb", Verb, 'P', nil),
        simple_np_0(NP, _, "object", Words, Rest),
        phrase_end_0(Rest),
        Adverbial == adverbial({phrase_list({NP})}),
    };
    // Has to stay last: it asks nothing of the words, and placed earlier it would be preferred to
    // real readings.
    rules.rule("nothing") = {Adverbial == adverbial(nil), Rest == Words};
}

// Walks to the end of the item list and gives the word there. For {verb(分), adverb(成)} the second
// rule steps past 分 and the first gives 成. An empty list, or one that ends in anything but an
// adverb or a verb, matches no rule and fails.
void add_last_adverb() {
    Rules<last_adverb> rules;
    auto [Items, Word] = rules.arguments();
    TextVar W;
    SyntListVar More;

    rules.rule("an adverb last") = {Items == Term<SyntList>({adverb(W)}), commit, Word == W};
    // More != nil leaves one-item lists to the other two rules, which is where the walk ends.
    rules.rule("further on") = {Items == cons(_, More), More != nil, commit, last_adverb(More, Word)};
    // A group that ends in its verb gives "", so a caller asking for 得 or 成 fails on it.
    rules.rule("a verb last") = {Items == Term<SyntList>({verb(_)}), Word == ""};
}

void add_disposal_markers() {
    {
        // Takes no words: it rests on the dictionary facts for 把 and 將 alone.
        Rules<is_ba_jiang> rules;
        rules.rule("把 as a noun") = {is_noun("把", _), commit};
        // The dictionary gives 把 only as the disposal marker, with no noun reading: its
        // preposition fact is then what shows that the sentence holds it.
        rules.rule("把 as a preposition") = {is_preposition("把", _), commit};
        rules.rule("將 as an auxiliary") = {is_auxiliary("將", _)};
    }
    {
        // Splits the sentence around the marker, which itself goes into none of the results. For 他
        // 會 把 書 賣掉, the last rule sets 他 aside, the auxiliary rule then gives Aux 會 with nothing
        // between it and 把, and the outcome is Before 他, After 書 賣掉. With no marker the walk
        // reaches the empty list, which no rule accepts, and the search fails.
        Rules<search_ba_jiang> rules;
        auto [Words, Aux, Before, After] = rules.arguments();
        TextVar A, K, B;
        SenlistVar T, B2;
        SenVar X;

        // 將 他 把 書 ...: the leading 將 is the auxiliary.
        rules.rule("將 before a later 把") = {
            begins(Words, {"將"}, T),
            searchkey1_0(T, "把", Before, After),
            commit,
            Aux == "將",
        };
        // commit comes after the search, so an auxiliary with no later marker isn't final and the
        // word is passed over by the last rule.
        rules.rule("an auxiliary before 把") = {
            Words == cons(single(A), T),
            is_auxiliary(A, _),
            member1_2(K, {"把", "將"}),
            searchkey1_0(T, K, Before, After),
            commit,
            Aux == A,
        };
        // Must follow the two rules above: tried first, it would take the 將 of 將 他 把 書 as the
        // marker and miss 把.
        rules.rule("把 or 將") = {
            Words == cons(single(B), T),
            member_0(B, {"把", "將"}),
            commit,
            Aux == "",
            Before == nil,
            After == T,
        };
        rules.rule("a word before it") = {
            Words == cons(X, T),
            search_ba_jiang(T, Aux, B2, After),
            Before == cons(X, B2),
        };
    }
    {
        // Reads the verb after the object. A compound is taken apart by giving its verb as Verb
        // and putting its preposition back at the front of Rest, so 寄給 他 leaves 給 他 to be read as
        // a prepositional phrase. The facts for both halves are added first, as later lookups need
        // them. Of the compound rules only 寄給 commits; the others can still be read whole by the
        // last rule.
        Rules<ba_verb> rules;
        auto [Verb, Words, Rest] = rules.arguments();
        TextVar K, P, V;
        SenlistVar T;

        // 寄給 他: "send to him".
        rules.rule("寄給") = {
            begins(Words, {"寄給"}, T),
            add_last_new(vt("寄")),
            add_last_new(is_verb("寄", "send")),
            add_last_new(vt_property0("寄", "bI")),
            add_last_new(is_preposition("給", "to")),
            add_last_new(prep_property0("給", "ab")),
            commit,
            Verb == "寄",
            Rest == cons(single("給"), T),
        };
        rules.rule("轉向") = {
            begins(Words, {"轉向"}, T),
            add_last_new(vt("轉")),
            add_last_new(is_verb("轉", "turn")),
            add_last_new(vt_property0("轉", "bmI")),
            add_last_new(is_preposition("向", "to")),
            add_last_new(prep_property0("向", "ab")),
            Verb == "轉",
            Rest == cons(single("向"), T),
        };
        rules.rule("派往") = {
            begins(Words, {"派往"}, T),
            add_last_new(vt("派")),
            add_last_new(is_verb("派", "send")),
            add_last_new(is_preposition("往", "to")),
            add_last_new(prep_property0("往", "ab")),
            Verb == "派",
            Rest == cons(single("往"), T),
        };
        // The noun test stands before the facts are added, so 列 and 入 get no new entries when
        // something else follows.
        rules.rule("列入 before a noun") = {
            begins(Words, {"列入"}, T),
            noun_or_adj_0(T),
            add_last_new(vt("列")),
            add_last_new(is_verb("列", "place")),
            add_last_new(is_preposition("入", "into")),
            add_last_new(prep_property0("入", "ab")),
            Verb == "列",
            Rest == cons(single("入"), T),
        };
        // The sense given to 轉 depends on its compound: "change" with 為, "turn" with 向.
        rules.rule("轉為") = {
            begins(Words, {"轉為"}, T),
            add_last_new(vt("轉")),
            add_last_new(is_verb("轉", "change")),
            add_last_new(is_preposition("為", "into")),
            add_last_new(prep_property0("為", "ab")),
            Verb == "轉",
            Rest == cons(single("為"), T),
        };
        // 把 書 放到 學校, 把 箱子 搬進 房間: a compound of a verb and the preposition that opens
        // the place where the object goes is read as the two, the verb one of motion.
        rules.rule("a verb and its preposition joined") = {
            Words == cons(single(K), T),
            noun_or_adj_0(T),
            bCEP5::verb_prep_split(K, V, P),
            add_last_new(vt_property0(V, "I")),
            Verb == V,
            Rest == cons(single(P), T),
        };
        rules.rule("any verb") = {verb_0(Verb, Words, Rest)};
    }
    {
        Rules<ba_object_constraint> rules;
        auto [Verb, Head] = rules.arguments();
        // 把 書 給 你: 給 and 送 want a person as their receiver, and the book is not one; the
        // receiver, if any, comes after the verb.
        rules.rule("a thing given") = {
            has_letter("verb", Verb, 'L'),
            !has_noun_letter(Head, 'l'),
            commit,
        };
        // Also reached by a verb with the letter L whose object has the noun letter l, since the
        // rule above wants that letter absent.
        rules.rule("any other") = {verb_object_constraint_0(Verb, Head)};
    }
}

}  // namespace

// All three calls are needed before parsing: the 得 and 成 rules of passive_advz0 call last_adverb.
void define_passive_and_disposal_markers() {
    add_passive_advz0();
    add_last_adverb();
    add_disposal_markers();
}

}  // namespace talmo::parser::bCEP0
