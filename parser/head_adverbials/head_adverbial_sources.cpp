// The adverbial at the head of a sentence, third part: sources of news (據 新華社 北京 五日 電),
// reports, set words (要不是 這樣, 下面), durations with 來 and 以來, whether-clauses, 不管 …
// 多少, periods between two points, 以 … 為 …, and 無論是 … 還是 ….
#include "parser/head_adverbials/head_adverbials.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP3 {

namespace {

// Wraps one noun phrase read by np_0 in the np2s form that prep_item and framed take as their
// object here. Results of nps_0 and nps0_0 are handed over without this wrapping.
Term<Synt> object_of(const Term<Synt>& noun_phrase_term) {
    return np2s({noun_phrase_term}, function("Preposition Object"));
}

}  // namespace

// Every rule reads Words from the front, builds Adverbial and leaves the unread words in Rest. The
// variables are shared names whose meaning changes from rule to rule: in the 以 … 還是 以 … rule
// SubjectWords and Moved hold the words before and after the second 為, while in the 以來 rule they
// hold a subject and a reordered sentence. Read each name from its own rule alone.
void add_head_sources(Rules<adverbialh_0> rules) {
    auto [Adverbial, Role, Target, Words, Rest] = rules.arguments();
    const Step no_adverbial = all({Adverbial == adverbial(nil), Rest == Words});
    TextVar P, G, X, D, E1, E2, V, W, K, H, C, C1, C2, S2, F;
    SenlistVar R, R1, R2, R3, R4, Before, After, Before2, After2, SubjectWords, Moved, W1;
    SyntVar NP, VP, S, Clause, A, Verbs, O, B, A2, B2, I1, I2;
    SyntListVar Items, Tail, Mods, Adjs;

    // searchkeystr1_0 drops the key word from the part after the split, while searchkeystr_0
    // leaves it at the head of that part, so the two cannot be swapped. For 據 報道 稱 他 …, Before is
    // 報道 and Rest starts at 他. The nil at the end of np_0 demands that the whole stretch before 稱
    // be one noun phrase.
    rules.rule("據 … 稱: according to") = {
        Target == "predicator",
        Words == cons(single("據"), R),
        is_verb("稱", _),
        searchkeystr1_0(R, "稱", Before, Rest),
        np_0(NP, "Preposition Object", _, Before, nil),
        Adverbial == adverbial({adv(prep_item("according to", object_of(NP)), modify(Role))}),
    };
    // 據 新華社 北京 五日 電: "according to news from Beijing on the 5th".
    rules.rule("據 an agency, a place and a date 電") = {
        Target == "predicator",
        handle_word_0(P, Words, R1),
        is_preposition(P, _),
        R1 == cons(single(G), cons(single(X), cons(single(D), cons(single("電"), Rest)))),
        is_noun(G, _),
        has_noun_letter(X, 'm'),
        has_noun_letter(D, 'a'),
        is_noun(D, _),
        is_adverb(D, _),
        once({is_noun(X, E1)}),
        once({is_adverb(D, E2)}),
        Adverbial == adverbial({phrase_list({eng("according to news from"), eng(E1), eng(E2)})}),
    };
    // The same dateline without an opening preposition, but here reading goes on behind 電: a part
    // in brackets joins the same phrase list, a comma is passed over, and get_adv2s adds further
    // phrases as separate items. Its 1, 1 says that one phrase is already taken and another may
    // follow directly. The date word must be both noun and adverb, since its adverb entry supplies
    // the English. Each once keeps a single entry, so that a word with several does not multiply
    // the readings.
    rules.rule("an agency, a place and a date 電") = {
        Target == "predicator",
        Words == cons(single(G), cons(single(X), cons(single(D), cons(single("電"), R)))),
        is_noun(G, _),
        has_noun_letter(X, 'm'),
        has_noun_letter(D, 'a'),
        is_noun(D, _),
        is_adverb(D, _),
        once({is_noun(X, E1)}),
        once({is_adverb(D, E2)}),
        phrase_adv_rest(Items, R, R2),
        get_comma_0(R2, R3),
        get_adv2s(1, 1, Tail, Role, Target, R3, Rest),
        Adverbial == adverbial(cons(
                         phrase_list(list({eng("according to news from"), eng(E1), eng(E2)}, Items)), Tail)),
    };
    // The verb is taken off the words first, so it is passed to get_VP_rest1_0 as a ready verb
    // group and only its complements are read from R. The result is a clause without subject or
    // conjunction. The once covers the whole reading, so one way of dividing the words is kept.
    rules.rule("回顧 …") = {
        once({
            Words == cons(single(V), R),
            member_0(V, {"回首", "回顧"}),
            noun_or_adj_0(R),
            get_VP_rest1_0(VP, advs(nil), plain_verb_group(V), V, "", "predicator", R, R2),
            get_comma_0(R2, Rest),
        }),
        Adverbial ==
            adverbial({adv(
                adv_clause(
                    conjunction(""), adverbial(nil), np2s(nil, function("cls_subject")), VP, preposition("")),
                modify("Verb"))}),
    };
    // Takes datelines that lack the strict order of agency, place and date, such as 新華社 電. The
    // noun phrase goes into the list as a term, not as English text looked up here.
    rules.rule("a noun phrase 電") = {
        Target == "predicator",
        np_0(NP, "subject", _, Words, R),
        R == cons(single("電"), Rest),
        Adverbial == adverbial({phrase_list({eng("according to news from"), NP})}),
    };
    // All words before 消息 must be read as its modifiers. The negated test looks at the next word:
    // in 最新 消息 稱 …, 消息 is the subject of 稱, so the rule must fail and leave it to the sentence.
    // The test also lets the rule pass when no word follows.
    rules.rule("… 消息") = {
        Target == "predicator",
        is_noun("消息", _),
        searchkeystr1_0(Words, "消息", Before, Rest),
        !all({handle_word_0(W, Rest, _), member_0(W, {"稱", "說", "報道", "報導"})}),
        adjs_c_0(Mods, Before, nil),
        Adverbial == adverbial({phrase_list({phrase(noun_phrase(adjs(Mods, modify("消息")), noun("消息")),
                                                    function("subject"))})}),
    };
    // In 北京 訊 今天 …, 北京 訊 becomes the first item and the chain may add 今天 as the next. The place is
    // kept as a noun term, unlike in the 電 rules, which insert its English entry.
    rules.rule("a place 訊") = {
        Target == "predicator",
        Words == cons(single(X), cons(single("訊"), R)),
        has_noun_letter(X, 'm'),
        get_adv2s(1, 1, Tail, Role, Target, R, Rest),
        Adverbial == adverbial(cons(phrase_list({eng("according to news from"), noun(X)}), Tail)),
    };
    // Goes on with adverbialh_0 itself rather than get_adv2s, so the remaining words pass through
    // the head rules again with the same Role and Target. When nothing more is found, Items is
    // empty and the phrase stands alone. Two words are used up before each such call.
    rules.rule("要不是 這樣") = {
        Words == cons(single("要不是"), cons(single(W), R)),
        member_0(W, {"這樣", "那樣"}),
        adverbialh_0(adverbial(Items), Role, Target, R, Rest),
        Adverbial == adverbial(cons(phrase_list({conjunction("要不是"), adverb(W)}), Items)),
    };
    // is_noun(W, W) asks for a noun whose English entry is the word itself, which sets such a word
    // apart from translated ones. The ^ is consumed and leaves no trace in the tree.
    rules.rule("an ASCII word ^") = {
        Words == cons(single(W), cons(single("^"), R)),
        is_noun(W, W),
        adverbialh_0(adverbial(Items), Role, Target, R, Rest),
        Adverbial == adverbial(cons(phrase_list({noun(W)}), Items)),
    };
    // Both words together give one fixed English word. A comma behind them is left in Rest.
    rules.rule("再者 就是: moreover") = {
        Target == "predicator",
        Words == plain_words({"再者", "就是"}, Rest),
        Adverbial == adverbial({phrase_list({eng("moreover")})}),
    };
    // A refusal, not a reading: in 相對於 去年 的 增長 the phrase up to 的 is an attribute of the noun
    // behind it. The noun phrase is parsed only as a test and thrown away, and the answer is an
    // empty adverbial with all words back in Rest. The commit stands after the test, so that words
    // which fail it still reach the later rules, while those which pass are not read as an
    // adverbial by them.
    rules.rule("相對於 … 的") = {
        Words == cons(single("相對於"), R),
        searchkeystr1_0(R, "的", Before, _),
        np_0(_, "object", _, Before, nil),
        commit,
        no_adverbial,
    };
    // Only the first word is tested, whatever follows it and whatever the Target. The adverb
    // modifies the caller's Target, not a fixed "Verb".
    rules.rule("下面: downstairs") = {
        Words == cons(single("下面"), Rest),
        Adverbial == adverbial({adv(adverb("downstairs"), modify(Target))}),
    };
    rules.rule("上面: upstairs") = {
        Words == cons(single("上面"), Rest),
        Adverbial == adverbial({adv(adverb("upstairs"), modify(Target))}),
    };
    // Unlike the ^ rule for ASCII words, the call for the remaining words has a fixed role and
    // target, so the phrases behind the measure are read the same way for every caller.
    rules.rule("a measure ^") = {
        Words == cons(single(W), cons(single("^"), R)),
        has_noun_letter(W, 'b'),
        adverbialh_0(adverbial(Items), "adverbial", "predicator", R, Rest),
        Adverbial == adverbial(cons(phrase_list({noun(W)}), Items)),
    };
    // The first line only tests the opening word. vp_0 is given Words, not the tail, because 縱觀 is
    // itself the verb of the phrase. The verb phrase then becomes a participle used as a noun,
    // held by a preposition with empty text.
    rules.rule("縱觀 …") = {
        Words == cons(single("縱觀"), _),
        vp_0(VP, "", _, "adv_predicator", Words, R2),
        get_adv2s(1, 1, Tail, Role, Target, R2, Rest),
        Adverbial == adverbial(cons(adv(prep_item("",
                                                  np2s({participle_np(VP, function("Preposition Object"))},
                                                       function("Preposition Object"))),
                                        modify("Verb")),
                                    Tail)),
    };
    // 三 年 來 , …: "for three years".
    rules.rule("a period 來: for") = {
        !begins(Words, {"請"}, _),
        is_verb("來", _),
        searchkeystr1_0(Words, "來", Before, After),
        After != nil,
        !begins(After, {"了"}, _),
        check_lai(After, Rest),
        np_0(NP, "Preposition Object", H, Before, nil),
        has_noun_letter(H, 'a'),
        Adverbial == adverbial({adv(prep_item("for", object_of(NP)), modify("Verb"))}),
    };
    // preposition_0 accepts any preposition at the head, not just 對. The noun phrases must fill
    // the rest of the stretch before 說來, and 說來 itself is not carried into the tree: 對 我們 說來
    // yields only 對 with 我們.
    rules.rule("對 … 說來") = {
        Target == "predicator",
        is_verb("說", _),
        is_verb("來", _),
        searchkeystr1_0(Words, "說來", Before, After),
        preposition_0(P, Before, R1),
        nps0_0(O, _, "Preposition Object", R1, nil),
        get_adv2s(1, 1, Tail, Role, Target, After, Rest),
        Adverbial == adverbial(cons(adv(prep_item(P, O), modify("Verb")), Tail)),
    };
    // 他 自 畢業 以來 , 一直 …: the adverbial of 自 畢業 以來, the subject moved behind it.
    rules.rule("a subject before 以來, moved behind the adverbial") = {
        Target == "predicator",
        member1_2(K, {"以來", "來"}),
        is_preposition(K, _),
        searchkeystr_0(Words, K, Before, After2),
        After2 == cons(single(K), After),
        get_comma_0(After, R1),
        verb_0(_, R1, _),
        np_0(_, "subject", H, Before, R2),
        has_noun_letter(H, 'l'),
        rid_of_zi(R2, R3),
        get_adverbs_0(_, "verb", R3, R4),
        verb_0(_, R4, nil),
        bCEP3::append_words(R2, After2, Moved),
        adverbialh_0(adverbial(Items), "adverbial", "predicator", Moved, W1),
        get_comma_0(W1, R),
        get_adverbs_0(_, "verb", R, Before2),
        get_verbs0_0(_, _, Before2, _),
        bCEP3::append_front(SubjectWords, R2, Before),
        bCEP3::append_words(SubjectWords, R, Rest),
        Adverbial == adverbial(Items),
    };
    // For 公司 自 成立 以來 , … the subject 公司 goes into the since-clause and is used up, so Rest starts
    // behind the comma without it. The rule above differs in putting the subject words back in
    // front of the rest. The head noun H is passed on so that 成立 is read with 公司 as its subject.
    // The commit comes once the verb phrase fills the whole stretch up to 以來.
    rules.rule("a subject, 自 … 以來") = {
        once({
            is_conj("自", _),
            is_preposition("以來", _),
            searchkeystr1_0(Words, "自", Before, After),
            np_0(S, "subject", H, Before, nil),
        }),
        searchkeystr1_0(After, "以來", Before2, After2),
        vp_0(VP, H, _, "predicator", Before2, nil),
        commit,
        get_comma_0(After2, Rest),
        Adverbial == adverbial({adv(adv_clause(conjunction("自"),
                                               adverbial(nil),
                                               np2s({S}, function("subject")),
                                               VP,
                                               preposition("以來")),
                                    modify(Target))}),
    };
    // 是否 is taken off with 在 and then put back in front of Before, because get_clause_0 has to
    // read it as part of the clause. In 在 是否 參加 的 問題 上 the clause is 是否 參加, nothing but 的 may be
    // left behind it, and 上 must follow 問題 directly. The tree makes the clause an attribute of 問題.
    rules.rule("在 是否 … 問題 上: on") = {
        Words == plain_words({"在", "是否"}, R),
        is_noun("問題", _),
        searchkeystr1_0(R, "問題", Before, After),
        get_clause_0(Clause, "object", "Verb", cons(single("是否"), Before), R2),
        get_de_0(R2, nil),
        After == cons(single("上"), Rest),
        Adverbial ==
            adverbial({adv(
                prep_item(
                    "on",
                    object_of(phrase(
                        noun_phrase(adjs({adj_ph(object_of(phrase(Clause, function("Preposition Object"))),
                                                 preposition("的"))},
                                         modify("問題")),
                                    noun("問題")),
                        function("Preposition Object")))),
                modify("Verb"))}),
    };
    // member1_2 supplies K before the search, whereas member_0 elsewhere tests a word already
    // read. All words before K must form the subject, and its head noun is passed to vp_0. The
    // verb phrase need not reach the end of the words: what it leaves goes to Rest.
    rules.rule("a subject 能否 a verb phrase") = {
        member1_2(K, {"能否", "是否"}),
        is_conj(K, _),
        searchkeystr1_0(Words, K, Before, After),
        np_0(S, "subject", H, Before, nil),
        vp_0(VP, H, _, "cls_predicator", After, Rest),
        Adverbial ==
            adverbial(
                {adv(adv_clause(
                         conjunction(K), adverbial(nil), np2s({S}, function("subject")), VP, preposition("")),
                     modify(Target))}),
    };
    // Covers the predicate without a verb: for 方法 是否 正確 , … a copula is put into the tree that the
    // words do not contain. phrase_end_0 requires the phrase to end after the adjectives, which
    // keeps out an adjective that only introduces a following noun.
    rules.rule("a subject 是否 adjectives") = {
        member1_2(K, {"能否", "是否"}),
        is_conj(K, _),
        searchkeystr1_0(Words, K, Before, After),
        get_pre_adj_0(Adjs, _, After, Rest),
        phrase_end_0(Rest),
        np_0(S, "subject", _, Before, nil),
        Adverbial ==
            adverbial({adv(adv_clause(conjunction(K),
                                      adverbial(nil),
                                      np2s({S}, function("subject")),
                                      phrase(vp_pd(advs(nil),
                                                   copula_verbs_with_auxiliary(),
                                                   {predicative(adjs(Adjs, function("predicative")))},
                                                   adverbial(nil)),
                                             function("cls_predicator")),
                                      preposition("")),
                           modify(Target))}),
    };
    // 不管 他 花 多少: "no matter how much he spends".
    rules.rule("不管 … 多少") = {
        is_adverb("多少", _),
        Words == cons(single(C), R),
        member_0(C, {"不管", "無論"}),
        searchkeystr1_0(R, "多少", Before, Rest),
        np_0(S, "subject", _, Before, R1),
        null_or_advs_0(A, R1, R2),
        get_verbs0_0(Verbs, _, R2, nil),
        Adverbial == adverbial({adv(
                         adv_clause(conjunction("no matter how much"),
                                    adverbial(nil),
                                    np2s({S}, function("subject")),
                                    phrase(vp0(advs({A}), Verbs, adverbial(nil)), function("cls_predicator")),
                                    preposition("")),
                         modify(Target))}),
    };
    // A second way to read a period with 來, for phrases the earlier rule does not take. The test
    // is on the ending of the head noun, as in 幾個月 with 月, instead of on a noun letter. The comma
    // is required but stays at the head of Rest, where the earlier rule has check_lai drop it.
    rules.rule("a period 來 ,: for") = {
        is_verb("來", _),
        searchkeystr1_0(Words, "來", Before, Rest),
        Rest == cons(single(","), _),
        np_0(NP, "Preposition Object", H, Before, nil),
        once({member1_2(S2, {"月", "年", "日", "天"}), text_join(_, S2, H)}),
        Adverbial == adverbial({adv(prep_item("for", object_of(NP)), modify("Verb"))}),
    };
    // Any of the three openers may go with any of the three closers, and framed keeps both: 從 八月
    // 開始 gives 從, 八月 and 開始. A preposition directly after the closer makes the rule fail. Further
    // phrases may follow as separate items.
    rules.rule("從 … 之間 or 開始") = {
        Target == "predicator",
        Words == cons(single(P), R),
        member_0(P, {"從", "由", "在"}),
        member1_2(K, {"間", "之間", "開始"}),
        is_preposition(K, _),
        searchkeystr1_0(R, K, Before, After),
        !preposition_0(_, After, _),
        np0_0(NP, "Preposition Object", _, Before, nil),
        get_adv2s(1, 1, Tail, Role, Target, After, Rest),
        Adverbial == adverbial(cons(adv(framed(P, object_of(NP), K), modify("Verb")), Tail)),
    };
    // The comma is what tells 很 奇怪 的 , from the attribute in 很 奇怪 的 人. Both 的 and the comma are
    // consumed, so Rest starts with the word behind the comma.
    rules.rule("an adverb, an adjective 的 ,") = {
        Words == cons(single(W), cons(single(F), cons(single("的"), cons(single(","), Rest)))),
        is_adverb(W, _),
        is_adjective(F, _),
        commit,
        Adverbial == adverbial({phrase_list({adverb(W), adjective(F)})}),
    };
    // role_may_open keeps the phrase out of verb phrases that serve as clauses of their own. The
    // verb phrase here is read under "adv_predicator", one of the roles it refuses. There is no
    // subject, hence the empty head noun and the empty subject in the clause.
    rules.rule("正是由於 a verb phrase") = {
        role_may_open(Role),
        conjunction_0("正是由於", Words, R),
        adv_VP_0(VP, "", _, "adv_predicator", R, Rest),
        Adverbial == adverbial({adv(adv_clause(conjunction("正是由於"),
                                               adverbial(nil),
                                               np2s(nil, function("subject")),
                                               VP,
                                               preposition("")),
                                    modify(Target))}),
    };
    // 以 質量 為 主 還是 以 數量 為 主: "taking quality as the main thing or taking quantity …".
    rules.rule("以 … 為 … 還是 以 … 為 …") = {
        rid_of_advh_conj_0(Words, W1),
        once({
            W1 == cons(single("以"), R1),
            is_verb("為", _),
            searchkeystr_0(R1, "為", Before, After),
            nps_0(A, _, "Preposition Object", Before, nil),
            After == cons(single("為"), R2),
            nps_0(B, _, "Preposition Object", R2, R3),
            get_comma_0(R3, R4),
            conjunction_0(C, R4, R),
            member_0(C, {"還是", "或者", "或是", "或"}),
            R == cons(single("以"), Before2),
            searchkeystr_0(Before2, "為", SubjectWords, After2),
            nps_0(A2, _, "Preposition Object", SubjectWords, nil),
            After2 == cons(single("為"), Moved),
            nps_0(B2, _, "Preposition Object", Moved, Rest),
        }),
        Adverbial == adverbial({adv(prep_item("taking", A), modify(Target)),
                                adv(prep_item("as", B), modify(Target)),
                                conjunction(C),
                                adv(prep_item("taking", A2), modify(Target)),
                                adv(prep_item("as", B2), modify(Target))}),
    };
    // The comma is needed to mark where the second object ends, and it remains at the head of
    // Rest. For 以 農業 為 基礎 , … A is 農業 and B is 基礎. Each must fill its stretch completely, or the
    // split is refused. Both items modify "Verb", where the rule for two such pairs uses the
    // caller's Target.
    rules.rule("以 … 為 … ,") = {
        Target == "predicator",
        Words == cons(single("以"), R),
        member1_2(K, {"為", "作為"}),
        is_verb(K, _),
        searchkeystr1_0(R, K, Before, After),
        searchkeystr_0(After, ",", Before2, Rest),
        nps_0(B, _, "Preposition Object", Before2, nil),
        nps_0(A, _, "Preposition Object", Before, nil),
        Adverbial ==
            adverbial({adv(prep_item("taking", A), modify("Verb")), adv(prep_item("as", B), modify("Verb"))}),
    };
    // 無論 是 晴天 還是 雨天: both members read as phrases of their own.
    rules.rule("無論是 … 還是 …") = {
        conjunction_0(C1, Words, _),
        member_0(C1, {"無論是", "無論", "不論是", "不論"}),
        member1_2(C2, {"還是", "或者", "或是", "或"}),
        is_conj(C2, _),
        searchkeystr_0(Words, C2, Before, After),
        get_adv(0, _, I1, Role, Target, Before, R1),
        get_comma_0(R1, nil),
        get_adv(1, _, I2, Role, Target, After, R2),
        get_comma_0(R2, Rest),
        Adverbial == adverbial({I1, I2}),
    };
}

}  // namespace talmo::parser::bCEP3
