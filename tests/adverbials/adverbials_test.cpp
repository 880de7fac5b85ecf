// The adverbials before a verb phrase, their sequences and small relations, simple verb phrases,
// participle noun phrases, reason adverbials and the adverbial runs of embedded clauses. Every
// case lists all answers in the order the rules give them; the frame's own readers are plain
// (frame.cpp), so the answers follow from the rules under test.
#include "tests/adverbials/fixture.h"

namespace talmo::testing {
namespace {

// The label on the noun phrase inside most prepositional adverbials expected here. Two cases with
// 為 and 對 show the split: after 對 the noun 孩子 carries this label, but after 為 the noun 農民 carries
// "object", so the label cannot be assumed from the preposition alone.
const std::string PO = "Preposition Object";
// The empty run as an advs term. It does not mean that the words are untouched: 就 是 他 gives this
// term with 是 他 left, so 就 is gone although nothing was recorded for it. Rules that answer with a
// bare list show "[]" for the empty run instead.
const std::string none = "advs([])";

// Builds the smallest verb phrase: no adverbs, no object, and the verb named twice, once as an
// item and once as the head of the verb list. vp_of("走", "predicator") is what 走 alone gives. It
// adds no adverb("") after the verb, so phrases whose verb list ends in that item are spelled out
// with vp0 or vp1.
std::string vp_of(std::string_view v, std::string_view role) {
    return vp0("advs([])", verbs({verb_item(v)}, v), role);
}

// Each answer here holds one adverbial, and adverb("") stands for reading none. That empty answer
// comes last where it is offered at all: 去年 以後 去 has it after the frame, while 不光 去 and 最近 一次 去
// give one answer and no way back to the unread words.
TEST_F(AdverbialRules, OptionalAdverbial) {
    // The passive 被 批評 as it stands inside the frame closed by 後. The frame has "" in front
    // because no word opens it, and 被 批評 後 去 leaves 去.
    const std::string passive =
        call("phrase",
             {call("passive_voice",
                   {"auxiliary(\"被\")", "advs([])", verbs({verb_item("批評")}, "批評"), "adverbial([])"}),
              fn("adv_predicator")});
    // 發展 經濟 with its object, and an adverb("") item after the verb that vp_of would not give. The
    // case joins it to the noun 文化 with 和 under one 在. The closing 方面 is used up but leaves no
    // trace in the expected term, which is a plain item and not a frame.
    const std::string developing =
        vp1("advs([])", verbs({verb_item("發展"), adverb("")}, "發展"), bare("經濟", "object"), "predicator");
    // A case gives its name, the dictionary facts, the words, and the answers as "term | words
    // left". Two pairs are worth comparing. 最近 一次 loses 一次 before the verb 去, but before the noun
    // 書 一次 stays among the words and 最近 needs its own adverb fact. In 在 桌子 上 , 去 the comma goes
    // only with the reading that also takes 上; the shorter reading leaves 上 , 去.
    check_all(
        "null_or_advs_0",
        {
            {"no words: the empty adverb only", {}, {}, {"adverb(\"\") | "}},
            {"不光 alone", {verb("去")}, {"不光", "去"}, {"adverb(\"不光\") | 去"}},
            {"最近 一次 before a verb drops 一次",
             {verb("去")},
             {"最近", "一次", "去"},
             {"adverb(\"最近\") | 去"}},
            {"最近 一次 before a noun is an ordinary adverb",
             {noun("書"), adverb_word("最近")},
             {"最近", "一次", "書"},
             {"adverb(\"最近\") | 一次 書", "adverb(\"\") | 最近 一次 書"}},
            {"doubled 非常 leaves the adjective its degree words",
             {adjective_word("好"), adverb_word("非常")},
             {"非常", "非常", "好"},
             {"adverb(\"\") | 非常 非常 好"}},
            {"新 before a noun that is no verb",
             {noun("書"), adjective_word("新")},
             {"新", "書"},
             {"adverb(\"\") | 新 書"}},
            {"time noun and 以後",
             {noun("去年"), noun_letters("去年", "a"), verb("去")},
             {"去年", "以後", "去"},
             {framed("", pobj(bare("去年", PO)), "以後") + " | 去", "adverb(\"\") | 去年 以後 去"}},
            {"可能 is never taken as an adverb",
             {adverb_word("可能"), verb("去")},
             {"可能", "去"},
             {"adverb(\"\") | 可能 去"}},
            {"passive closed by 後",
             {verb("批評"), verb("去"), preposition_word("後")},
             {"被", "批評", "後", "去"},
             {framed("", pobj(participle(passive, PO)), "後") + " | 去", "adverb(\"\") | 被 批評 後 去"}},
            {"在 a verb phrase, 和 and a noun phrase, then 方面",
             {verb("發展"), noun("經濟"), noun("文化"), conjunction_word("和"), verb("去")},
             {"在", "發展", "經濟", "和", "文化", "方面", "去"},
             {item("在",
                   call("np2s",
                        {list({participle(developing, PO), "conjunction(\"和\")", bare("文化", PO)}),
                         fn(PO)})) +
                  " | 去",
              "adverb(\"\") | 在 發展 經濟 和 文化 方面 去"}},
            {"a prepositional adverbial takes the comma after it",
             {preposition_word("在"),
              noun("桌子"),
              preposition_word("上"),
              preposition_letters("上", "d"),
              verb("去")},
             {"在", "桌子", "上", ",", "去"},
             {framed("在", pobj(bare("桌子", PO)), "上") + " | 去",
              framed("在", pobj(bare("桌子", PO)), "") + " | 上 , 去",
              "adverb(\"\") | 在 桌子 上 , 去"}},
        });
}

// Three outcomes must be kept apart here. An empty answer list means that the rule fails: 中 國 has
// no reading, not even an empty one. A single empty run means that reading stops there: 點 書 stays
// whole. A filled run followed by the empty one means that the adverbial is optional and the
// caller can still get the words unread.
TEST_F(AdverbialRules, AdverbialsBeforeAVerbPhrase) {
    // 對 孩子 學習 ...: "for the children to learn".
    const std::string for_learning =
        advs({item("對", pobj(bare("孩子", PO))),
              call("adv",
                   {call("infinitive",
                         {R"(conjunction(""))",
                          call("vp2s",
                               {list({vp0("advs([])", verbs({verb_item("學習")}, "學習"), "predicator")}),
                                q("adverbial")})}),
                    R"(modify("predicator"))"})});
    // The phrase between the two 邊. In 邊 走 邊 談 it becomes the participle under "while", both 邊
    // disappear and 談 is left as the main verb. The inner phrase keeps the role "predicator"; the
    // participle around it carries the role of the object.
    const std::string walking = vp_of("走", "predicator");
    // Equal answers are listed as often as they come: 可能 去 gives the same empty run twice, and 眼睛
    // 看不見 他 the same adverb twice, so dropping a repeated answer would change the result. The
    // order inside a run need not be the order of the words: 用 筷子 和 朋友 吃飯 puts 和 朋友 before "using"
    // 筷子. That reading hangs on the letter u of 朋友; with 刀, which has no such fact, just the empty
    // run is left.
    check_all(
        "get_adv_phs0_0",
        {
            {"又 adjective 又 refuses every reading", {adjective_word("好")}, {"又", "好", "又", "便宜"}, {}},
            {"中 refuses", {}, {"中", "國"}, {}},
            {"一些 refuses", {}, {"一些", "人"}, {}},
            {"comma 其一 refuses", {}, {",", "其一"}, {}},
            {"而不是 refuses", {}, {"而不是", "他"}, {}},
            {"degree word and adjective at the end",
             {adjective_word("好")},
             {"很", "好"},
             {none + " | 很 好"}},
            {"degree word and adjective before a comma",
             {adjective_word("好")},
             {"很", "好", ",", "去"},
             {none + " | 很 好 , 去"}},
            {"點 stops", {}, {"點", "書"}, {none + " | 點 書"}},
            {"用 means and a person companion",
             {noun("筷子"), noun("朋友"), noun_letters("朋友", "u"), verb("吃飯"), preposition_word("和")},
             {"用", "筷子", "和", "朋友", "吃飯"},
             {advs({item("和", pobj(bare("朋友", PO))), item("using", pobj(bare("筷子", PO)))}) + " | 吃飯",
              none + " | 用 筷子 和 朋友 吃飯"}},
            {"用 means and a companion who is no person",
             {noun("筷子"), noun("刀"), verb("吃飯"), preposition_word("和")},
             {"用", "筷子", "和", "刀", "吃飯"},
             {none + " | 用 筷子 和 刀 吃飯"}},
            {"一直 verb 到 becomes verb 一直到",
             {verb("走"), noun("公園")},
             {"一直", "走", "到", "公園"},
             {none + " | 走 一直到 公園", none + " | 一直 走 到 公園"}},
            {"一刻 也 before a negation",
             {},
             {"一刻", "也", "不", "走"},
             {advs({adverb("一刻")}) + " | 不 走"}},
            {"少 verb 或 不 verb",
             {verb("吃")},
             {"少", "吃", "或", "不", "吃"},
             {none + " | 吃 少 或 不 吃"}},
            {"就 是 drops 就", {}, {"就", "是", "他"}, {none + " | 是 他"}},
            {"那 是 drops both", {}, {"那", "是", "書"}, {none + " | 書"}},
            {"去 看 stops", {}, {"去", "看", "書"}, {none + " | 去 看 書"}},
            {"大家 都 as all",
             {verb("去")},
             {"大家", "都", "去"},
             {advs({adverb("all")}) + " | 去", none + " | 大家 都 去"}},
            {"meal before eating",
             {},
             {"早餐", "吃", "麵包"},
             {advs({item("for", pobj(bare("早餐", PO)))}) + " | 吃 麵包", none + " | 早餐 吃 麵包"}},
            // The reading "with one's eyes" is there for the general adverb rule afterwards.
            {"eyes before seeing",
             {},
             {"眼睛", "看不見", "他"},
             {advs({adverb("眼睛")}) + " | 看不見 他",
              advs({adverb("眼睛")}) + " | 看不見 他",
              none + " | 眼睛 看不見 他"}},
            {"邊 ... 邊 as while",
             {verb("走"), verb("談")},
             {"邊", "走", "邊", "談"},
             {advs({item("while", pobj(participle(walking, PO)))}) + " | 談", none + " | 邊 走 邊 談"}},
            {"不 到 as until, then 不 stops",
             {noun("明天")},
             {"不", "到", "明天", "去"},
             {advs({item("until", pobj(bare("明天", PO)))}) + " | 去", none + " | 不 到 明天 去"}},
            {"已經 不再 drops 已經", {}, {"已經", "不再", "去"}, {none + " | 不再 去"}},
            {"已經 有, then 已經 stops",
             {verb("有")},
             {"已經", "有", "書"},
             {advs({adverb("已經")}) + " | 有 書", none + " | 已經 有 書"}},
            {"去 過 stops", {}, {"去", "過", "北京"}, {none + " | 去 過 北京"}},
            {"就 會 drops 就", {}, {"就", "會", "去"}, {none + " | 會 去"}},
            {"還 沒 as yet",
             {},
             {"還", "沒", "去"},
             {advs({adverb("yet")}) + " | 沒 去", none + " | 還 沒 去"}},
            {"最近 一次 and what follows",
             {},
             {"最近", "一次", "去", "北京"},
             {advs({adverb("最近")}) + " | 去 北京", none + " | 最近 一次 去 北京"}},
            {"adverbs in turn, 地 dropped",
             {adverb_word("常常"), adverb_word("慢慢"), verb("走")},
             {"常常", "慢慢", "地", "走"},
             {advs({adverb("常常"), adverb("慢慢")}) + " | 走",
              advs({adverb("常常")}) + " | 慢慢 地 走",
              none + " | 常常 慢慢 地 走"}},
            {"a doubled adverb is not the general rule's",
             {adverb_word("常常"), verb("走")},
             {"常常", "常常", "走"},
             {none + " | 常常 常常 走"}},
            {"再 也 before a negation",
             {},
             {"再", "也", "不", "去"},
             {advs({adverb("再也")}) + " | 不 去", none + " | 再 也 不 去"}},
            {"degree word and 可能",
             {},
             {"很", "可能", "去"},
             {advs({adverb("很"), adverb("可能")}) + " | 去", none + " | 很 可能 去"}},
            {"可能 leaves the later rules", {}, {"可能", "去"}, {none + " | 可能 去", none + " | 可能 去"}},
            {"並 and the adverbials after it only", {}, {"並", "不", "去"}, {none + " | 不 去"}},
            {"在 ... 上 before a verb",
             {preposition_word("上"), preposition_letters("上", "d"), noun("會"), verb("發言")},
             {"在", "會", "上", "發言"},
             {advs({framed("", pobj(bare("會", PO)), "上")}) + " | 發言", none + " | 在 會 上 發言"}},
            {"a clause with 了 before a comma and 就",
             {verb("吃"), noun("飯"), adverb_word("就"), verb("走")},
             {"吃", "了", "飯", ",", "就", "走"},
             {advs({call("adv_clause",
                         {R"(conjunction("after"))",
                          "adverbial([])",
                          R"(np2s([],function("subject")))",
                          vp1("advs([])",
                              verbs({verb_item("吃"), adverb("了")}, "吃"),
                              bare("飯", "object"),
                              "predicator"),
                          R"(preposition(""))"}),
                    adverb("就")}) +
                  " | 走",
              none + " | 吃 了 飯 , 就 走"}},
            {"a clause without 了 or 過 is no after-clause",
             {verb("吃"), noun("飯"), adverb_word("就"), verb("走")},
             {"吃", "飯", ",", "就", "走"},
             {none + " | 吃 飯 , 就 走"}},
            {"比 新的: a new noun for the sentence",
             {{f_is_adjective, {"新", "new"}}, verb("貴")},
             {"比", "新的", "貴"},
             {advs({item("比",
                         pobj(call("phrase",
                                   {call("noun_phrase", {R"(adjs([],modify("新的")))", R"(noun("新的"))"}),
                                    fn(PO)})))}) +
                  " | 貴",
              none + " | 比 新的 貴"}},
            {"為 a clause before 而 提供",
             {noun("農民"), verb("解決"), noun("困難"), verb("提供"), noun("服務")},
             {"為", "農民", "解決", "困難", "而", "提供", "服務"},
             {advs({item("為", pobj(bare("農民", "object"))),
                    call("adv",
                         {call("infinitive",
                               {R"(conjunction(""))",
                                call("vp2s",
                                     {list({vp1("advs([])",
                                                verbs({verb_item("解決")}, "解決"),
                                                bare("困難", "object"),
                                                "adv_predicator")}),
                                      q("adverbial")})}),
                          R"(modify("predicator"))"})}) +
                  " | 而 提供 服務",
              none + " | 為 農民 解決 困難 而 提供 服務"}},
            // 對 孩子 學習 沒 有作用: no help to the children's learning; the negation stays.
            {"對 a clause before 有作用 keeps the auxiliary",
             {noun("孩子"), verb("學習"), verb("有作用"), auxiliary_word("沒")},
             {"對", "孩子", "學習", "沒", "有作用"},
             {for_learning + " | 沒 有作用", none + " | 對 孩子 學習 沒 有作用"}},
            // 對 孩子 學習 很 有作用: other adverbs before 有作用 go, a negation among them stays.
            {"對 a clause before 有作用 drops other adverbs",
             {noun("孩子"), verb("學習"), verb("有作用"), adverb_word("很")},
             {"對", "孩子", "學習", "很", "有作用"},
             {for_learning + " | 有作用", none + " | 對 孩子 學習 很 有作用"}},
            {"對 a clause before 有作用 keeps a negation among adverbs",
             {noun("孩子"), verb("學習"), verb("有作用"), adverb_word("很"), adverb_word("不")},
             {"對", "孩子", "學習", "很", "不", "有作用"},
             {for_learning + " | 不 有作用", none + " | 對 孩子 學習 很 不 有作用"}},
            {"a prepositional phrase and the sequence after it",
             {preposition_word("在"), noun("家"), verb("吃")},
             {"在", "家", "吃"},
             {advs({item("在", pobj(bare("家", PO)))}) + " | 吃", none + " | 在 家 吃"}},
        });
}

// Reading a sentence can add facts to the store, and this test looks at the store afterwards. In
// each block the order is fixed: give the dictionary facts, read the words, then compare the
// complete fact lists. The added facts come before the dictionary's own entry for the same word,
// as the lists for 幾乎 and 是 show.
TEST_F(AdverbialRules, FactsOfTheAdverbialRules) {
    // 幾乎 gets a gloss of its own, "almost", so that its entry can be told from the one the reading
    // adds. 已經 keeps the helper's default gloss, which shows up as "adv" in the list below.
    given({adverb_word("幾乎", "almost"), adverb_word("已經")});
    // 可以說 has no fact of its own and is read as the adverb 幾乎. This is the one answer: there is no
    // empty run, and 已經 stays among the words although it is a known adverb. The call also has to
    // come before the checks below, which read the facts it leaves behind.
    EXPECT_EQ(answers("get_adv_phs0_0", {"可以說", "已經", "去"}),
              std::vector<std::string>{advs({adverb("幾乎")}) + " | 已經 去"});
    // 幾乎 is "nearly" before the dictionary's own reading.
    EXPECT_EQ(
        facts_of(f_is_adverb),
        (std::vector<std::string>{
            R"(is_adverb("幾乎","nearly"))", R"(is_adverb("幾乎","almost"))", R"(is_adverb("已經","adv"))"}));
    // This property was not among the given facts, so the reading supplied it. 已經 came from the
    // same helper as 幾乎 and has no such entry, which shows that the helper is not its source.
    EXPECT_EQ(facts_of(f_adv_property0), std::vector<std::string>{R"(adv_property0("幾乎","dK"))"});
    // Read again, as the parser reads the same words again and again: nothing is added twice.
    const std::vector<std::string> adverbs = facts_of(f_is_adverb);
    // Both lists are copies and have to be taken before the second reading. Taken after it, they
    // would already hold a repeated fact, and the comparisons below could not notice it.
    const std::vector<std::string> letters = facts_of(f_adv_property0);
    // The answers are not used; this call matters for what it does, or does not do, to the stored
    // facts.
    answers("get_adv_phs0_0", {"可以說", "已經", "去"});
    // Comparing the complete list catches a repeated entry and a changed order alike. After two
    // readings there must still be three adverb entries: 幾乎 twice, with different glosses, and 已經
    // once.
    EXPECT_EQ(facts_of(f_is_adverb), adverbs);
    // The same holds for the property list: still the single entry of 幾乎.
    EXPECT_EQ(facts_of(f_adv_property0), letters);

    // The section is emptied before each new block because the checks compare whole lists. A fact
    // surviving from an earlier block would show up as an extra entry, even if the rule under test
    // did its work correctly.
    facts.clear_section(Section::dicdba);
    given({verb("走"), noun("公園")});
    // The answers for these words are checked in the table of get_adv_phs0_0; here the reading is
    // run for the fact it adds.
    answers("get_adv_phs0_0", {"一直", "走", "到", "公園"});
    // The rule turns 一直 走 到 公園 into 走 一直到 公園, and 一直到 is a word that the given facts do not
    // contain. It therefore needs a preposition entry of its own. No other preposition is in the
    // list, since neither 到 nor 一直 was given as one.
    EXPECT_EQ(facts_of(f_is_preposition), std::vector<std::string>{R"(is_preposition("一直到","up to"))"});

    facts.clear_section(Section::dicdba);
    // The adjective 新 is given, with the gloss "new", but 新的 is not. The noun checked below can
    // thus come only from the reading.
    given({{{f_is_adjective, {"新", "new"}}, verb("貴")}});
    answers("get_adv_phs0_0", {"比", "新的", "貴"});
    // 新的 is now a noun, with the gloss "new one" beside the "new" of the adjective. The entry
    // stays in the store after the reading, where later lookups in the same section will find it.
    EXPECT_EQ(facts_of(f_is_noun), std::vector<std::string>{R"(is_noun("新的","new one"))"});
    // The new noun also gets one property entry. Whoever changes how this noun is added has to
    // keep both facts in step, because each is checked as a complete list.
    EXPECT_EQ(facts_of(f_noun_property0), std::vector<std::string>{R"(noun_property0("新的","l"))"});

    // 友好 下去 puts 是 "be" in front of the dictionary's 是.
    facts.clear_section(Section::dicdba);
    // 是 is given with the helper's default gloss, seen as "v" in the list below, so the order of
    // the two entries can be checked.
    given({verb("是")});
    // The first answer rewrites the words: 是 is put before 友好 and 下去 is dropped. The second leaves
    // 友好 下去 as it was. Neither records an adverbial, so the difference lies entirely in the words
    // left.
    EXPECT_EQ(answers("get_adv_phs0_0", {"友好", "下去"}),
              (std::vector<std::string>{none + " | 是 友好", none + " | 友好 下去"}));
    // The order matters as much as the content: a lookup that takes the first entry gets "be", and
    // the dictionary's entry is still there behind it.
    EXPECT_EQ(facts_of(f_is_verb),
              (std::vector<std::string>{R"(is_verb("是","be"))", R"(is_verb("是","v"))"}));
    // The property comes from the reading as well, since verb("是") was the only fact given in this
    // block.
    EXPECT_EQ(facts_of(f_vi_property0), std::vector<std::string>{R"(vi_property0("是","ehdlp"))"});
}

// The same kind of run is checked from three entry points: after an adverbial already read, at the
// start, and through get_adv_phs02, which answers with a bare list and not with an advs term.
// Several words behave differently depending on whether something came before, so a case that
// holds for one entry point need not hold for another.
TEST_F(AdverbialRules, SequencesOfAdverbialPhrases) {
    // The frame with both its ends, 在 and 上. Where the answers also offer a shorter reading, its
    // closing word is "" and 上 goes back to the words left.
    const std::string in_room = framed("在", pobj(bare("桌子", PO)), "上");
    // 上 gets two facts, the preposition and the letter d, wherever this test expects it to close a
    // frame. 去 is a verb here, so that the words after the frame can begin a verb phrase.
    const std::vector<Given> room = {preposition_word("在"),
                                     noun("桌子"),
                                     preposition_word("上"),
                                     preposition_letters("上", "d"),
                                     verb("去")};
    // The last field is the adverbial read beforehand, and 先 therefore turns up in every answer.
    // 再也 is placed in front of 先 although its words come later. 不 去 stops at once with no second
    // answer, but when 去 is also a preposition 不 is read and 去 北京 after it, which leaves no words.
    check_all(
        "get_adv_phs01",
        {
            {"一刻 也 after other adverbials is no rule of its own",
             {},
             {"一刻", "也", "不", "走"},
             {advs({adverb("先")}) + " | 一刻 也 不 走"},
             "adverb:先"},
            {"再 也 goes in front",
             {},
             {"再", "也", "不", "去"},
             {advs({adverb("再也"), adverb("先")}) + " | 不 去", advs({adverb("先")}) + " | 再 也 不 去"},
             "adverb:先"},
            {"不 before a verb stops, and nothing else",
             {adverb_word("不"), verb("去")},
             {"不", "去"},
             {advs({adverb("先")}) + " | 不 去"},
             "adverb:先"},
            {"不 before a verb that is also a preposition reads on",
             {adverb_word("不"), verb("去"), preposition_word("去"), noun("北京")},
             {"不", "去", "北京"},
             {advs({adverb("先"), adverb("不"), item("去", pobj(bare("北京", PO)))}) + " | ",
              advs({adverb("先")}) + " | 不 去 北京"},
             "adverb:先"},
            {"來 skipped after a first adverbial",
             {verb("看")},
             {"來", "看"},
             {advs({adverb("先")}) + " | 看", advs({adverb("先")}) + " | 來 看"},
             "adverb:先"},
        });
    // Nothing has been read before these words. 一刻 也 is taken here, while after 先 it was left
    // alone. The comma before 來 is dropped together with it, but the comma before 在 桌子 上 becomes
    // an item of the run, and before 正在 it is an item by itself. The bracketed case needs a raw
    // string with a delimiter, since its text contains a closing bracket followed by a quote,
    // which would end a plain one.
    check_all(
        "get_adv_phs01 first",
        {
            {"一刻 也 first", {}, {"一刻", "也", "不", "走"}, {advs({adverb("一刻")}) + " | 不 走"}},
            {"comma 來 before a verb",
             {verb("看")},
             {",", "來", "看"},
             {none + " | 看", none + " | , 來 看"}},
            {"來 comma stops", {}, {"來", ",", "去"}, {none + " | 來 , 去", none + " | 來 , 去"}},
            {"a bracketed insertion keeps its brackets",
             {},
             {"(", "上午", ")", "去"},
             {advs({framed("", pobj(R"x(phrase_list([noun("("),noun("上午"),noun(")")]))x"), "")}) + " | 去",
              none + " | ( 上午 ) 去"}},
            {"comma and a further phrase",
             room,
             {",", "在", "桌子", "上", "去"},
             {advs({"comma(\",\")", in_room}) + " | 去",
              advs({"comma(\",\")", framed("在", pobj(bare("桌子", PO)), "")}) + " | 上 去",
              none + " | , 在 桌子 上 去"}},
            {"comma before 正在, where no phrase is read",
             {},
             {",", "正在", "去"},
             {advs({"comma(\",\")"}) + " | 正在 去", none + " | , 正在 去"}},
        });
    // 慢慢 慢慢 gives one adverb and uses up both words, with no shorter answer; get_adv_phs0_0, in
    // contrast, leaves a doubled 常常 unread. In the last case the answers run from the longest
    // reading down to the empty list, and 上 returns to the words when the frame is read without
    // it.
    check_all(
        "get_adv_phs02",
        {
            {"a doubled adverb", {adverb_word("慢慢")}, {"慢慢", "慢慢", "走"}, {"[adverb(\"慢慢\")] | 走"}},
            {"不 alone", {adverb_word("不")}, {"不"}, {"[] | 不"}},
            {"a prepositional phrase and adverbs",
             {preposition_word("在"),
              noun("桌子"),
              preposition_word("上"),
              preposition_letters("上", "d"),
              adverb_word("常常")},
             {"在", "桌子", "上", "常常", "走"},
             {list({in_room, adverb("常常")}) + " | 走",
              list({in_room}) + " | 常常 走",
              list({framed("在", pobj(bare("桌子", PO)), "")}) + " | 上 常常 走",
              "[] | 在 桌子 上 常常 走"}},
        });
}

// Small helper rules, each with its own way to answer. Pure tests give "yes" or no answer. Others
// give a word or the words left, and there an empty text is a success with nothing in it, which
// differs from an empty list of answers. Fields after the answers are further arguments of the
// rule.
TEST_F(AdverbialRules, SupportTestsAndLists) {
    // The preposition is passed in the last field and no words are read. 以後 comes back unchanged,
    // while the other three are replaced by an English word, so a caller may receive either kind.
    check_all("get_pre_prep",
              {
                  {"以後 stays", {}, {}, {"以後"}, "以後"},
                  {"之前", {}, {}, {"before"}, "之前"},
                  {"的時候", {}, {}, {"when"}, "的時候"},
                  {"以來", {}, {}, {"since"}, "以來"},
              });
    // 的 一樣 is taken as a pair and 一樣 is the closing word. 的 書 still succeeds, with an empty
    // closing word and both words left, so an empty result here means "no closing word" and not a
    // failure.
    check_all("handle_suf_prep",
              {
                  {"的 一樣", {}, {"的", "一樣", "好"}, {"一樣 | 好"}},
                  {"的 before anything else", {}, {"的", "書"}, {" | 的 書"}},
                  {"a closing preposition", closing("上"), {"上", "去"}, {"上 | 去"}},
              });
    // A comma is accepted when something that can follow it does: , 去 passes with 去 known as a
    // verb, while a comma with nothing after it fails. Words that do not start with a comma pass
    // without any facts.
    check_all("wei_phrase_end_cons",
              {
                  {"no comma", {}, {"他"}, {"yes"}},
                  {"a lone comma", {}, {","}, {}},
                  {"a comma and a verb", {verb("去")}, {",", "去"}, {"yes"}},
              });
    // 供 is refused although it has a verb fact just as 去 has, so the word itself decides and not
    // its class. With no words there is nothing to refuse and the test passes.
    check_all("for_cls_cond",
              {
                  {"供", {verb("供")}, {"供", "參考"}, {}},
                  {"another verb", {verb("去")}, {"去"}, {"yes"}},
                  {"no words", {}, {}, {"yes"}},
              });
    // Neither case has facts or words, so the two arguments alone decide. With the same 公司, 登記 is
    // refused and 成立 accepted.
    check_all("regulation_cons",
              {
                  {"公司 登記", {}, {}, {}, "公司", "登記"},
                  {"公司 成立", {}, {}, {"yes"}, "公司", "成立"},
              });
    // The items are written as class and word. A verb at the end succeeds with an empty adverb,
    // even with 常 before it; a noun at the end, or no items at all, gives no answer. Callers can
    // thus tell "a verb without an adverb after it" from "no verb or adverb at the end".
    check_all("last_adverb",
              {
                  {"one adverb", {}, {"adverb:常"}, {"常"}},
                  {"a verb last", {}, {"adverb:常", "verb:去"}, {""}},
                  {"an adverb after a verb", {}, {"verb:去", "adverb:常"}, {"常"}},
                  {"a noun last", {}, {"noun:書"}, {}},
                  {"no items", {}, {}, {}},
              });
    // The last field is the back part, and the answer is what stands before it. The back has to be
    // the true end of the list: 乙 occurs in 甲 乙 丙 but gives nothing. If the back is the whole
    // list, the front is empty and the rule still succeeds.
    check_all("append front",
              {
                  {"the tail", {}, {"甲", "乙", "丙"}, {"甲 乙"}, "丙"},
                  {"not the tail", {}, {"甲", "乙", "丙"}, {}, "乙"},
                  {"the whole", {}, {"丙"}, {""}, "丙"},
              });
    // With an empty back there is one answer, the entire list, and not one for each place where
    // the list could be cut.
    check_all("append front, empty back", {{"all in front", {}, {"甲", "乙"}, {"甲 乙"}}});
    // The answer shows the word before 的, the word after it, and the words in front of both: 甲 好 的
    // 朋友 gives 好, 朋友 and 甲. Without 的 there is no match.
    check_all("append pattern",
              {
                  {"X 的 Y at the end", {}, {"甲", "好", "的", "朋友"}, {"好 | 朋友 | 甲"}},
                  {"no 的", {}, {"甲", "好", "朋友"}, {}},
              });
    // Both cases have exactly one answer, so a caller can use the result without checking whether
    // anything was removed.
    check_all("rid_of_er", {{"而 且", {}, {"而", "且"}, {"且"}}, {"other words", {}, {"他"}, {"他"}}});
    // 在 is removed, but 提高 效率 所需 passes through unchanged. In that case 所要 is also a known verb
    // and is not in the sentence, which does no harm. In the last case 所需 is known but missing
    // from the words, and the rule fails: the fact alone is not enough.
    check_all("rid_zai_prep",
              {
                  {"在", {}, {"在", "被", "打"}, {"被 打"}},
                  {"a 所 verb after the verb",
                   {verb("提高"), verb("所要"), verb("所需")},
                   {"提高", "效率", "所需"},
                   {"提高 效率 所需"}},
                  {"the 所 verb is not there", {verb("提高"), verb("所需")}, {"提高", "效率"}, {}},
              });
    // 之故 goes as one word and 的 原因 as a pair. 的 before 書 stays, so 的 may not be removed before the
    // word after it has been looked at.
    check_all("rid_of_prep0",
              {
                  {"之故", {}, {"之故", "去"}, {"去"}},
                  {"的 原因", {}, {"的", "原因", "去"}, {"去"}},
                  {"的 and another word", {}, {"的", "書"}, {"的 書"}},
              });
    // The empty adverb is the answer for no words. Once 也 is read there is no second, empty
    // answer, unlike the optional adverbials of null_or_advs_0, which often offer one.
    check_all("null_or_adv2_0",
              {
                  {"no words", {}, {}, {"adverb(\"\") | "}},
                  {"也", {}, {"也", "去"}, {"adverb(\"也\") | 去"}},
              });
}

// These rules return whole nested terms, so the expected texts are built from small pieces. A
// change in one level of a term, such as a new argument, shows up in each case that uses the
// piece.
TEST_F(AdverbialRules, StructureBuilders) {
    // The verb is already read when vp_rest is called: it is passed as an argument, and the words
    // begin after it. This piece is therefore the same in all answers below.
    const std::string hit = verbs({verb_item("打")}, "打");
    // The phrase with the object comes first, then the bare verb, which gives 球 back to the words.
    // With the letter G for 打 the second answer disappears. 了 is left in every answer; reading it
    // is not part of this rule.
    check_all("vp_rest",
              {
                  {"object, then the bare verb",
                   {noun("球")},
                   {"球", "了"},
                   {vp1("advs([])", hit, bare("球", "object"), "adv_predicator") + " | 了",
                    vp0("advs([])", hit, "adv_predicator") + " | 球 了"},
                   "打"},
                  {"a verb of the letter G needs its object",
                   {noun("球"), transitive_letters("打", "G")},
                   {"球", "了"},
                   {vp1("advs([])", hit, bare("球", "object"), "adv_predicator") + " | 了"},
                   "打"},
              });
    // 質量 好 contains no 是, yet the expected phrase is built around it: the rule supplies the
    // copula, with an empty adverb both before it and after it. The adjective's own degree words
    // are empty too and are written advs1([]), not advs([]).
    auto copula = [](std::string_view adjective_text) {
        return call(
            "phrase",
            {call("vp_pd",
                  {advs({adverb("")}),
                   verbs({verb_item("是"), adverb("")}, "是"),
                   list({call(
                       "predicative",
                       {call("adjs",
                             {list({call("adj_ph", {"advs1([])", call("adjective", {q(adjective_text)})})}),
                              fn("predicative")})})}),
                   "adverbial([])"}),
             fn("predicator")});
    };
    // A clause such as 質量 好: the subject role is set on the noun phrase and again on the list
    // around it. The lambda refers to copula by reference, so it can be used only while that local
    // is alive.
    auto sentence = [&](std::string_view subject, std::string_view adjective_text) {
        return call("sentence",
                    {"adverbial([])",
                     call("np2s", {list({bare(subject, "subject")}), fn("subject")}),
                     call("vp2s", {list({copula(adjective_text)}), q("predicator")})});
    };
    // Here the caret works as a comma between clauses. When the second clause is read, the caret
    // becomes a comma item; in the shorter answer it is left as ^ in front of 價格 低. 的 ends the run
    // and is never taken.
    check_all("get_adj_phrases",
              {
                  {"the longest run first",
                   {noun("質量"), noun("價格"), adjective_word("好"), adjective_word("低")},
                   {"質量", "好", "^", "價格", "低", "的"},
                   {list({sentence("質量", "好"), "comma(\",\")", sentence("價格", "低")}) + " | 的",
                    list({sentence("質量", "好")}) + " | ^ 價格 低 的"}},
              });
    // What both cases below expect: the comma as an item, then 以 with 質量, then 生命 under "as",
    // which takes the place of 為.
    const std::string yi =
        list({"comma(\",\")", item("以", pobj(bare("質量", PO))), item("as", pobj(bare("生命", PO)))});
    // 為 is given as a preposition. In the participle test the same pattern has 為 as a verb, so the
    // facts cannot be exchanged between the two.
    const std::vector<Given> quality = {noun("質量"), noun("生命"), preposition_word("為")};
    // The second case has no 以 among its words but expects the same term, so the rule adds it. The
    // fallback answer gives the words back exactly as they came, without the added 以.
    check_all("yi_advs_c",
              {
                  {"comma 以 X 為 Y",
                   quality,
                   {",", "以", "質量", "為", "生命"},
                   {yi + " | ", "[] | , 以 質量 為 生命"}},
                  {"comma X 為 Y has 以 too",
                   quality,
                   {",", "質量", "為", "生命"},
                   {yi + " | ", "[] | , 質量 為 生命"}},
              });
}

// Runs of adverbs are checked together with the tests on what may follow a "with" phrase. The
// tests take the words from the noun onwards in one rule, and two single words as arguments in the
// other.
TEST_F(AdverbialRules, WithAdverbialsAndCoordinatedAdverbs) {
    // All cases of the table share these facts. 來, 開 and 並 are known adverbs throughout, so where
    // one of them is not read, the reason is its position or the mark before it and not a missing
    // entry.
    const std::vector<Given> adverbs = {adverb_word("常常"),
                                        adverb_word("慢慢"),
                                        adverb_word("來"),
                                        adverb_word("開"),
                                        adverb_word("並"),
                                        verb("走")};
    // 地 disappears only together with the adverb before it: when 慢慢 is given back, 地 comes back
    // too. 開 is read after a caret, which is dropped, but not after a comma. 並 can continue a run,
    // as in 常常 並 走, yet cannot open one, so 並 走 gives the empty list alone.
    check_all("handle_adverbs_0",
              {
                  {"two adverbs, one, none",
                   adverbs,
                   {"常常", "慢慢", "地", "走"},
                   {list({adverb("常常"), adverb("慢慢")}) + " | 走",
                    list({adverb("常常")}) + " | 慢慢 地 走",
                    "[] | 常常 慢慢 地 走"}},
                  {"comma and 來", adverbs, {",", "來", "走"}, {"[] | , 來 走"}},
                  {"caret and 開", adverbs, {"^", "開", "走"}, {list({adverb("開")}) + " | 走"}},
                  {"comma and 開", adverbs, {",", "開", "走"}, {"[] | , 開 走"}},
                  {"並 second",
                   adverbs,
                   {"常常", "並", "走"},
                   {list({adverb("常常"), adverb("並")}) + " | 走",
                    list({adverb("常常")}) + " | 並 走",
                    "[] | 常常 並 走"}},
                  {"並 first", adverbs, {"並", "走"}, {"[] | 並 走"}},
              });
    // 相比 and 一樣 pass with a plain noun before them. 見面 needs the letter l on the noun: 朋友 passes
    // with it and fails without it. 建立 needs this and a suitable object as well, for with the same
    // 朋友 關係 passes and 書 does not.
    check_all("with_adv_cond_0",
              {
                  {"相比", {verb("相比"), noun("朋友")}, {"朋友", "相比"}, {"yes"}},
                  {"一樣", {adjective_word("一樣"), noun("他")}, {"他", "一樣"}, {"yes"}},
                  {"a meeting with an organisation",
                   {verb("見面"), noun("朋友"), noun_letters("朋友", "l")},
                   {"朋友", "見面"},
                   {"yes"}},
                  {"a meeting with a thing", {verb("見面"), noun("朋友")}, {"朋友", "見面"}, {}},
                  {"建立 a relation",
                   {verb("建立"), noun("朋友"), noun_letters("朋友", "l"), noun("關係")},
                   {"朋友", "建立", "關係"},
                   {"yes"}},
                  {"建立 a thing",
                   {verb("建立"), noun("朋友"), noun_letters("朋友", "l"), noun("書")},
                   {"朋友", "建立", "書"},
                   {}},
              });
    // No facts are given, so the two words alone decide. 建立 depends on its object, 友誼 or 書; 聯繫
    // passes even with 書.
    check_all("with_adv_cons",
              {
                  {"建立 友誼", {}, {}, {"yes"}, "建立", "友誼"},
                  {"建立 書", {}, {}, {}, "建立", "書"},
                  {"聯繫 書", {}, {}, {"yes"}, "聯繫", "書"},
              });
}

// Short verb phrases appear here in two uses: inside a time frame before the main verb, and as a
// list of predicates. The rules offer different fallbacks, so the number of answers is as
// important as their form.
TEST_F(AdverbialRules, SimpleVerbPhrases) {
    // vp_of does not fit here: the phrase before 後 has an adverb("") after its verb and the role
    // "adv_predicator".
    const std::string graduating =
        vp0("advs([])", verbs({verb_item("畢業"), adverb("")}, "畢業"), "adv_predicator");
    // 去年 以後 去 gives one answer, whose list ends in an empty adverb. 畢業 後 去 also allows the empty
    // list, because 畢業 may itself be the main verb. For 在 城市 上空 the letter m on 城市 decides between
    // one reading and none; without it there is not even an empty list to fall back on.
    check_all("phrase_advs0",
              {
                  {"time noun and 以後: no other answer",
                   {noun("去年"), noun_letters("去年", "a"), verb("去")},
                   {"去年", "以後", "去"},
                   {list({framed("", pobj(bare("去年", PO)), "以後"), adverb("")}) + " | 去"}},
                  {"verb and 後, then the verb itself",
                   {verb("畢業"), verb("去")},
                   {"畢業", "後", "去"},
                   {list({framed("", pobj(participle(graduating, PO)), "後")}) + " | 去", "[] | 畢業 後 去"}},
                  {"在 ... 上空 with a place",
                   {noun("上空"), noun("城市"), noun_letters("城市", "m"), verb("飛")},
                   {"在", "城市", "上空", "飛"},
                   {list({framed("在", pobj(bare("城市", PO)), "上空")}) + " | 飛"}},
                  {"在 ... 上空 with no place",
                   {noun("上空"), noun("城市"), verb("飛")},
                   {"在", "城市", "上空", "飛"},
                   {}},
              });
    const std::vector<Given> actions = {verb("走"), verb("談"), verb("笑")};
    // An answer has three parts: the phrases, a verb, and the words left. With two phrases the
    // verb is still the first one, 走. A third phrase is not read, and its comma stays with it: ,
    // 笑. A caret between phrases is recorded as a comma item.
    check_all("simple_vps_0",
              {
                  {"two verb phrases at most",
                   actions,
                   {"走", ",", "談", ",", "笑"},
                   {call("vp2s",
                         {list({vp_of("走", "predicator"), "comma(\",\")", vp_of("談", "predicator")}),
                          q("predicator")}) +
                    " | 走 | , 笑"}},
                  {"a caret is a comma item",
                   actions,
                   {"走", "^", "笑"},
                   {call("vp2s",
                         {list({vp_of("走", "predicator"), "comma(\",\")", vp_of("笑", "predicator")}),
                          q("predicator")}) +
                    " | 走 | "}},
              });
    // An answer of "yes" lets the two words stand as verb and indirect object. The letter l makes
    // 朋友 acceptable after 送, while 書 without it is refused. The letter is not sufficient, though:
    // 三輛 has it too and is still refused after 買. After 給, a word known as a verb is refused.
    check_all("indirect_constraint_0",
              {
                  {"給 優惠", {}, {}, {}, "給", "優惠"},
                  {"告知 你", {}, {}, {}, "告知", "你"},
                  {"送 a thing", {}, {}, {}, "送", "書"},
                  {"送 an organisation", {noun_letters("朋友", "l")}, {}, {"yes"}, "送", "朋友"},
                  {"vehicles", {noun_letters("三輛", "l")}, {}, {}, "買", "三輛"},
                  {"寄 an organisation goes on to the later rules",
                   {noun_letters("朋友", "l")},
                   {},
                   {"yes"},
                   "寄",
                   "朋友"},
                  {"給 a verb", {verb("學習")}, {}, {}, "給", "學習"},
              });
}

// Verb phrases that serve as noun phrases. The role passed in goes on the participle and on the
// list around it, while the verb phrase inside keeps "predicator". The role can also decide
// whether a reading exists at all, as the two cases with 以 質量 為 生命 show.
TEST_F(AdverbialRules, ParticipleNounPhrases) {
    const std::string walk = vp_of("走", "predicator");
    const std::string talk = vp_of("談", "predicator");
    const std::string laugh = vp_of("笑", "predicator");
    // Each shorter answer gives back the mark that it did not cross, in its original form: , or ^.
    // 需要 fails as the first verb and ends the list as a later one, so 走 , 需要 leaves the comma
    // unread. 以 質量 為 生命 is built on a supplied 是, with "taking" for 以 and "as" for 為; the facts
    // and words are the same for the role "object", yet there it has no answer.
    check_all("participle_nps_0",
              {
                  {"verb phrases joined by commas and carets, longest first",
                   {verb("走"), verb("談"), verb("笑")},
                   {"走", ",", "談", "^", "笑"},
                   {call("np2s",
                         {list({participle(walk, "object"),
                                "comma(\",\")",
                                participle(talk, "object"),
                                "comma(\",\")",
                                participle(laugh, "object")}),
                          fn("object")}) +
                        " | ",
                    call("np2s",
                         {list({participle(walk, "object"), "comma(\",\")", participle(talk, "object")}),
                          fn("object")}) +
                        " | ^ 笑",
                    call("np2s", {list({participle(walk, "object")}), fn("object")}) + " | , 談 ^ 笑"},
                   "object"},
                  {"需要 is no participle", {verb("需要"), noun("書")}, {"需要", "書"}, {}, "object"},
                  {"a comma before 需要 ends the list",
                   {verb("走"), verb("需要")},
                   {"走", ",", "需要"},
                   {call("np2s", {list({participle(walk, "object")}), fn("object")}) + " | , 需要"},
                   "object"},
                  {"以 X 為 Y as a subject",
                   {noun("質量"), noun("生命"), verb("為")},
                   {"以", "質量", "為", "生命"},
                   {call("np2s",
                         {list({participle(
                              call("phrase",
                                   {call("vp_pd",
                                         {"advs([])",
                                          R"(verbs([auxiliary(""),advs([]),verb("是"),adverb("")],"是"))",
                                          list({call("predicative",
                                                     {call("adjs",
                                                           {list({call("adj_phrase",
                                                                       {R"(preposition("taking"))",
                                                                        pobj(bare("質量", PO)),
                                                                        R"(preposition(""))"})}),
                                                            call("modify", {q("subject")})})})}),
                                          call("adverbial",
                                               {list({call("adv",
                                                           {item("as", pobj(bare("生命", PO))),
                                                            call("modify", {q("是")})})})})}),
                                    fn("predicator")}),
                              "subject")}),
                          fn("subject")}) +
                    " | "},
                   "subject"},
                  {"以 X 為 Y as an object",
                   {noun("質量"), noun("生命"), verb("為")},
                   {"以", "質量", "為", "生命"},
                   {},
                   "object"},
              });
    const std::string said = vp_of("說", "predicator");
    // 是 is a known verb in all three cases below, so the case without a reading for lack of a
    // copula depends on the words and not on the facts.
    const std::vector<Given> saying = {verb("說"), verb("是"), noun("他"), noun("真話")};
    // The phrase type is the last field and has to be "np". 他 說 的 是 真話 becomes "what", the subject
    // and the verb. 的 is used up, but 是 is only looked at and stays for the main clause. Without 是
    // after 的 there is no reading, even though 說 and 他 fit.
    check_all("match_phrase_0",
              {
                  {"what he says is",
                   saying,
                   {"他", "說", "的", "是", "真話"},
                   {list({"eng(\"what\")", bare("他", "subject"), said}) + " | 是 真話"},
                   "np"},
                  {"another type", saying, {"他", "說", "的", "是", "真話"}, {}, "vp"},
                  {"no copula after 的", saying, {"他", "說", "的", "真話"}, {}, "np"},
              });
    // The last field is the preposition, and the words are those after it. 為 is refused before 的
    // but accepted before 書; 用 is refused before 作為.
    check_all("prep_comma_constraint_0",
              {
                  {"為 的", {}, {"的", "書"}, {}, "為"},
                  {"為 書", {}, {"書"}, {"yes"}, "為"},
                  {"用 作為", {}, {"作為", "工具"}, {}, "用"},
              });
    // What may be dropped depends on the verb in the last field. After 到 both 里 來 go, and so does
    // 去, but 里 before 書 stays. After 走 the tail comes from the verb's own fact, whose last column
    // holds 出: 出 is dropped and 去 is left, although 去 would go after 到.
    check_all("rid_of_verb_tail_0",
              {
                  {"到 里 來", {}, {"里", "來", "了"}, {"了"}, "到"},
                  {"到 里 and another word", {}, {"里", "書"}, {"里 書"}, "到"},
                  {"到 去", {}, {"去", "了"}, {"了"}, "到"},
                  {"a word the verb lists",
                   {{f_vt_property, {"走", "walk", "s", "", "", "", "出"}}},
                   {"出", "去"},
                   {"去"},
                   "走"},
              });
}

// The adverbials that give a reason, condition or addition after a predicate. They are wrapped in
// an adverbial term, and each item records the word it modifies.
TEST_F(AdverbialRules, ReasonAdverbials) {
    // The clause verb between 以 and 為條件. vp_of is enough, since the clause has neither object nor
    // adverbs.
    const std::string signing = vp_of("簽字", "predicator");
    // The word passed in the last two fields returns inside modify, so 好 or 高興 there is not read
    // from the sentence. 以 ... 為條件 is recorded as a clause with 如, and only when 為條件 ends the
    // words: one 了 after it leaves just the empty adverbial. After 而非由於 the closing 的 原因 is
    // dropped without a trace, but the comma behind it stays. 因為 has no empty answer, in contrast
    // to most other cases.
    check_all(
        "vp_pd_adverbial_0",
        {
            {"怎麼辦, then the general rules",
             {},
             {"怎麼辦"},
             {"adverbial([]) | 怎麼辦", "adverbial([]) | 怎麼辦"},
             "好",
             "好"},
            {"because: the clause rules read the comma too, and nothing else",
             {conjunction_word("因為")},
             {",", "因為", "他", "去"},
             {R"(adverbial([adv(phrase_list([noun(","),noun("因為"),noun("他"),noun("去")]),modify("好"))]) | )"},
             "好",
             "好"},
            {"高興 that a clause",
             {noun("他"), verb("來")},
             {"他", "來"},
             {call("adverbial",
                   {list({call("adv",
                               {call("adv_clause",
                                     {R"(conjunction(" that"))",
                                      "adverbial([])",
                                      call("np2s", {list({bare("他", "cls_subject")}), fn("subject")}),
                                      vp_of("來", "predicator"),
                                      R"(preposition(""))"}),
                                call("modify", {q("高興")})}),
                          call("adv", {adverb(""), call("modify", {q("高興")})})})}) +
                  " | ",
              "adverbial([]) | 他 來"},
             "高興",
             "高興"},
            {"以 ... 為條件 at the end",
             {conjunction_word("以"), noun("雙方"), verb("簽字")},
             {"以", "雙方", "簽字", "為條件"},
             {call("adverbial",
                   {list({call("adv",
                               {call("adv_clause",
                                     {R"(conjunction("如"))",
                                      "adverbial([])",
                                      call("np2s", {list({bare("雙方", "subject")}), fn("subject")}),
                                      signing,
                                      R"(preposition(""))"}),
                                call("modify", {q("好")})})})}) +
                  " | ",
              "adverbial([]) | 以 雙方 簽字 為條件"},
             "好",
             "好"},
            {"以 ... 為條件 with more after it",
             {conjunction_word("以"), noun("雙方"), verb("簽字")},
             {"以", "雙方", "簽字", "為條件", "了"},
             {"adverbial([]) | 以 雙方 簽字 為條件 了"},
             "好",
             "好"},
            {"comma 包括",
             {verb("包括"), noun("技術")},
             {",", "包括", "技術"},
             {call("adverbial",
                   {list({"comma(\",\")",
                          call("adv",
                               {call("adv_clause",
                                     {R"(present_participle("包括"))",
                                      "adverbial([])",
                                      R"(np2s([],function("")))",
                                      call("phrase",
                                           {call("vp1",
                                                 {"advs([])",
                                                  verbs({verb_item("包括")}, "包括"),
                                                  call("np2s", {list({bare("技術", "object")}), fn("")}),
                                                  "adverbial([])"}),
                                            fn("adverbial")}),
                                      R"(preposition(""))"}),
                                call("modify", {q("好")})})})}) +
                  " | ",
              "adverbial([]) | , 包括 技術"},
             "好",
             "好"},
            {"而非由於 ... 的 原因",
             {conjunction_word("而非由於"), noun("他"), verb("去")},
             {"而非由於", "他", "去", "的", "原因", ","},
             {call("adverbial",
                   {list({call("adv",
                               {call("adv_clause",
                                     {R"(conjunction("而非由於"))",
                                      "adverbial([])",
                                      call("np2s", {list({bare("他", "subject")}), fn("subject")}),
                                      vp_of("去", "predicator"),
                                      R"(preposition(""))"}),
                                call("modify", {q("好")})})})}) +
                  " | ,",
              "adverbial([]) | 而非由於 他 去 的 原因 ,"},
             "好",
             "好"},
            {"nothing that fits", {noun("書")}, {"書"}, {"adverbial([]) | 書"}, "好", "好"},
        });
}

// Inside an embedded clause the same adverbs can be read in another order than before a main verb,
// and a stored fact can switch a reading off. The last part covers what may complete an object
// after a causative verb.
TEST_F(AdverbialRules, EmbeddedClauseAdverbials) {
    const std::vector<Given> adverbs = {adverb_word("常常"), adverb_word("慢慢"), verb("去")};
    const std::string both = call("advs", {list({adverb("常常"), adverb("慢慢")})});
    const std::string first = call("advs", {list({adverb("常常")})});
    // The answers go up and then down: one adverb, both, both again, one again, and finally none.
    // Taking the first answer therefore gives the shortest filled run, 常常, which is the reverse of
    // the longest-first order of get_adv_phs0_0.
    check_all("get_adv_phs_0",
              {
                  {"every run twice, shortest first",
                   adverbs,
                   {"常常", "慢慢", "去"},
                   {first + " | 慢慢 去",
                    both + " | 去",
                    both + " | 去",
                    first + " | 慢慢 去",
                    none + " | 常常 慢慢 去"}},
              });
    // 明年 needs its letter a and 以後 its letter d besides their class facts. 在 is not among the
    // words or facts, although the expected frame contains it.
    const std::vector<Given> date = {noun("明年"),
                                     noun_letters("明年", "a"),
                                     preposition_word("以後"),
                                     preposition_letters("以後", "d"),
                                     verb("去")};
    given(date);
    // Just the first answer is compared, since the point is the frame that comes before the
    // others. Its 在 is supplied by the rule: the words start with 明年.
    EXPECT_EQ(answers("get_adv_phs_0", {"明年", "以後", "去"}).front(),
              advs({framed("在", pobj(bare("明年", PO)), "以後")}) + " | 去");
    // This fact without arguments is the one change between the two readings; the date facts given
    // above remain in force.
    facts.add_last(f_save_zai, {});
    // The same words now give the empty run and nothing else, so the stored fact turns off the
    // reading with the supplied 在. Here the complete list is compared, which shows that no other
    // reading takes its place.
    EXPECT_EQ(answers("get_adv_phs_0", {"明年", "以後", "去"}),
              std::vector<std::string>{none + " | 明年 以後 去"});

    // The complement 高興 after 使 他. The role inside modify is written with a space, "complex
    // object", while the term around it has an underscore.
    const std::string glad = call(
        "complex_object",
        {call("adjs",
              {list({R"(adj_ph(advs1([]),adjective("高興")))"}), call("modify", {q("complex object")})})});
    // The last two fields are the verb and its object, and the words are what follows them. 深 and
    // 高興 are both known adjectives, but 深 is refused by itself and 高興 once it has the letter b.
    // With 促使 the letter g is on the object 工作, and 進一步 發展 becomes a passive with a supplied 是;
    // its verb list holds 發展 but names 促使 as its head.
    check_all("complex_object_0",
              {
                  {"an adjective after the object",
                   {transitive_letters("使", "g"), adjective_word("高興")},
                   {"高興", "地"},
                   {glad + " | 地"},
                   "使",
                   "他"},
                  {"深 is no complement",
                   {transitive_letters("使", "g"), adjective_word("深")},
                   {"深"},
                   {},
                   "使",
                   "他"},
                  {"an adjective of the letter b",
                   {transitive_letters("使", "g"), adjective_word("高興"), adjective_letters("高興", "b")},
                   {"高興"},
                   {},
                   "使",
                   "他"},
                  {"促使 and a verb at the end",
                   {noun_letters("工作", "g"), adverb_word("進一步"), verb("發展")},
                   {"進一步", "發展"},
                   {call("complex_object",
                         {call("phrase",
                               {call("passive_voice",
                                     {R"(auxiliary("是"))",
                                      advs({adverb("進一步")}),
                                      verbs({verb_item("發展")}, "促使"),
                                      "adverbial([])"}),
                                fn("predicator")})}) +
                    " | "},
                   "促使",
                   "工作"},
              });
}

}  // namespace
}  // namespace talmo::testing
