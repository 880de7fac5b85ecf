// Verb phrases, their series and chains, over small sets of dictionary facts. Each answer is
// written "Phrase | Verb | words left" or "Chain | words left".
#include "tests/verb-phrase-grammar/fixture.h"

namespace talmo::testing {
namespace {

using VerbPhrase = VerbPhraseRules;

// The role is wrapped by `fn`, as the frame's np_0 wraps it with function(Role); a bare quoted
// role would not match.
std::string noun_np(std::string_view word, std::string_view role) {
    return call("phrase", {call("noun", {q(word)}), fn(role)});
}
// A predicate of the copula with exactly one predicative and no adverbs or adverbials. Phrases
// whose verb group holds an empty auxiliary are written out in full instead, because their group
// differs.
std::string copula_pd(const std::string& predicative, std::string_view role) {
    return call(
        "phrase",
        {call("vp_pd", {"advs([])", copula(), list({call("predicative", {predicative})}), "adverbial([])"}),
         fn(role)});
}
std::string advs_of(std::string_view adverb_word) {
    return call("advs", {list({call("adverb", {q(adverb_word)})})});
}
// A verb phrase of one verb whose group has the empty adverb item.
std::string plain_vp0(std::string_view verb_word, std::string_view role, const std::string& advs) {
    // The empty adverb item is the difference from the group of the frame's get_verbs0_0, which
    // holds the verb alone. Swapping this helper for `vp0` would make an expected answer fail.
    return call(
        "phrase",
        {call("vp0",
              {advs,
               call("verbs", {list({call("verb", {q(verb_word)}), call("adverb", {q("")})}), q(verb_word)}),
               "adverbial([])"}),
         fn(role)});
}
// The text is either the word itself, as with 以及, or an English one such as "and" or "nor" that
// the grammar puts in.
std::string conj(std::string_view text) { return call("conjunction", {q(text)}); }
// Expected wherever a chain is joined by a comma, and also where the words have ^ or no mark at
// all, as in PhraseModeChain.
const std::string comma_item = call("comma", {q(",")});
// The role is a plain quoted string here, while the phrases inside carry it wrapped by `fn`.
std::string vp2s(std::initializer_list<std::string> items, std::string_view role) {
    return call("vp2s", {list(items), q(role)});
}

// A row gives its name, the dictionary facts, the words, the expected answers in the order found,
// and then, if needed, the subject and the role. Left out, the role is the fixture's "predicator".
// An empty answer list means that the relation must fail.
TEST_F(VerbPhrase, OneVerbPhrase) {
    // The outer function is adv_predicator although the role asked for is predicator; the verb
    // phrase inside keeps predicator and becomes the object of the copula.
    const std::string in_progress = call(
        "phrase",
        {call("vp_pd",
              {"advs([])",
               copula(),
               list({call("predicative",
                          {call("np2s",
                                {list({call("participle_np", {vp1("看", "書", "predicator"), fn("object")})}),
                                 fn("object")})})}),
               "adverbial([])"}),
         fn("adv_predicator")});
    // The words have no 是, so the verb is supplied: its group carries an empty auxiliary and an
    // empty adverb, and the answer still reports 是 as the verb.
    const std::string busy =
        call("phrase",
             {call("vp_pd",
                   {"advs([])",
                    call("verbs",
                         {list({call("auxiliary", {q("")}),
                                "advs([])",
                                call("verb", {q("是")}),
                                call("adverb", {q("")})}),
                          q("是")}),
                    list({call("predicative",
                               {call("adjs",
                                     {list({call("adj_ph", {"advs([])", call("adjective", {q("忙")})})}),
                                      fn("predicative")})})}),
                    "adverbial([])"}),
              fn("predicator")});
    // 和 becomes the conjunction "and" without a dictionary fact of its own, and the closing 之間
    // fills the second preposition, which is empty in simpler phrases.
    const std::string between =
        copula_pd(call("adjs",
                       {list({call("adj_phrase",
                                   {call("preposition", {q("在")}),
                                    call("np2s",
                                         {list({noun_np("北京", "Preposition Object"),
                                                conj("and"),
                                                noun_np("上海", "Preposition Object")}),
                                          fn("Preposition Object")}),
                                    call("preposition", {q("之間")})})}),
                        call("modify", {q("")})}),
                  "predicator");
    // 像 serves as the preposition here. The row that uses this gives 像 only a verb fact, so this
    // reading does not depend on a preposition fact.
    const std::string like = copula_pd(
        call("adv_p",
             {call("preposition", {q("像")}), call("noun", {q("他")}), call("preposition", {q("")})}),
        "predicator");
    // The one success with a bare adjective needs just these facts. Each failing row beside it
    // changes a single thing: the letter b on the adjective, a verb fact for the subject 老師, or a
    // further word after 忙.
    const std::vector<Given> person{noun("老師"), noun_letters("老師", "u"), adjective_word("忙")};
    // The row with 走 in place of 上海 leaves out a noun fact for it, so the pair between 在 and 之間 is
    // incomplete and nothing is found.
    const std::vector<Given> places{
        preposition_word("在"), preposition_word("之間"), noun("北京"), noun("上海")};
    // Role matters in two opposite ways. 在 看 書 succeeds as predicator and fails as cls_predicator,
    // while the 在 ... 之間 phrase is accepted under cls_predicator and still comes back as
    // predicator. With phrase_parsing set, 看 is answered by the frame's simple_vp_0, whose bare
    // verb(...) shows that path, and 在 看 書 then has no answer.
    check_all(
        "vp_0",
        {
            {"a verb and its object",
             {verb("看"), noun("書")},
             {"看", "書"},
             {vp1("看", "書", "predicator") + " | 看 | "}},
            // The fallback's short phrase alone, even before 在.
            {"phrase-by-phrase analysis",
             {phrase_parsing(), verb("看"), preposition_word("在")},
             {"看"},
             {call("phrase", {call("verb", {q("看")}), fn("predicator")}) + " | 看 | "}},
            {"phrase-by-phrase analysis before 在",
             {phrase_parsing(), verb("看"), noun("書"), preposition_word("在")},
             {"在", "看", "書"},
             {}},
            {"在 and a verb phrase",
             {preposition_word("在"), verb("看"), noun("書")},
             {"在", "看", "書"},
             {in_progress + " | 是 | "}},
            {"在 and a verb phrase in a clause",
             {preposition_word("在"), verb("看"), noun("書")},
             {"在", "看", "書"},
             {},
             "",
             "cls_predicator"},
            {"bare adjective after a person", person, {"忙"}, {busy + " | 是 | "}, "老師"},
            {"adjective of letter b",
             {noun("老師"), noun_letters("老師", "u"), adjective_word("忙"), adjective_letters("忙", "b")},
             {"忙"},
             {},
             "老師"},
            {"person word that is also a verb",
             {noun("老師"), noun_letters("老師", "u"), verb("老師"), adjective_word("忙")},
             {"忙"},
             {},
             "老師"},
            {"adjective before more words", person, {"忙", "書"}, {}, "老師"},
            // Any role; the phrase is always the predicator.
            {"between two places",
             places,
             {"在", "北京", "和", "上海", "之間"},
             {between + " | 是 | "},
             "",
             "cls_predicator"},
            {"between a place and a verb",
             {preposition_word("在"), preposition_word("之間"), noun("北京"), verb("走")},
             {"在", "北京", "和", "走", "之間"},
             {}},
            // The verb reading first, then one reading with the understood 是.
            {"像 as a verb and as 是 像",
             {verb("像"), noun("他")},
             {"像", "他"},
             {vp1("像", "他", "predicator") + " | 像 | ", like + " | 是 | "}},
        });
}

TEST_F(VerbPhrase, SeriesAndSmallTests) {
    // Even a single phrase comes back wrapped in vp2s, so callers can treat one phrase and several
    // alike.
    check_all("vps_0",
              {{"one phrase",
                {verb("看"), noun("書")},
                {"看", "書"},
                {vp2s({vp1("看", "書", "predicator")}, "predicator") + " | 看 | "}}});
    // 把 has a verb fact as well, which could give a second success; the single "yes" checks that
    // it does not.
    check_all("verb_or_ba_0",
              {
                  {"把 once, though a verb too", {verb("把")}, {"把", "書"}, {"yes"}},
                  {"a verb", {verb("看")}, {"看"}, {"yes"}},
                  {"a noun", {noun("書")}, {"書"}, {}},
              });
    // Two steps: vp_0 reads 看 書 as a phrase with an object, then take_verbs_0 returns only its
    // verb group, without 書.
    check_all("take_verbs_0",
              {{"from a phrase with an object", {verb("看"), noun("書")}, {"看", "書"}, {verbs("看")}}});
    // The words are empty because the frame builds the passive itself. The last column, normally
    // the role, is the auxiliary: with 是 the group of 打 is returned, with 被 there is no answer.
    check_all("take_verbs_0 passive",
              {
                  {"passive with 是", {}, {}, {verbs("打")}, "", "是"},
                  {"passive with 被", {}, {}, {}, "", "被"},
              });
}

// Here the chain stops. An answer beginning " | " is the empty chain, with all the given words
// still left after the bar.
TEST_F(VerbPhrase, ChainEnds) {
    // A row with a single empty chain shows an end that also shuts out the continuation and the
    // default end. Where the end leaves the search open, the default end follows: 好 吧 gives the
    // same answer twice, and 預計 gives the end, then the comma with its verb phrase, then the end
    // again. The repeats are real answers and must stay in the list.
    check_all(
        "get_vp_list0",
        {
            // A new subject: the empty chain alone.
            {"comma and a pronoun", {verb("看")}, {",", "我們", "看"}, {" | , 我們 看"}},
            // The end comes first, a continuation may follow, and the default end last.
            {"comma and an estimate",
             {verb("預計")},
             {",", "預計"},
             {" | , 預計", list({comma_item, vp0("預計", "predicator")}) + " | ", " | , 預計"}},
            {"好 吧 without a comma", {}, {"好", "吧"}, {" | 好 吧", " | 好 吧"}},
            {"但 after an infinitive", {verb("看")}, {"但", "看"}, {" | 但 看"}, "", "inf_predicator"},
            {"願 and the subject again", {verb("看")}, {",", "願", "他", "看"}, {" | , 願 他 看"}, "他"},
        });
}

// Here the chain goes on. The longer reading is found first and the empty chain last, so a caller
// that takes the first answer gets the continuation.
TEST_F(VerbPhrase, ChainContinuations) {
    // For , 而 是 書 the chain is the comma, "but" and 是 with its object, which uses up all four
    // words. 相比 has a verb fact and still does not continue the chain, and 書 does not because it
    // is no verb. In 坐 了 no word joins the phrases, so "and" is put in and 了 goes into the verb
    // group; under inf_predicator the same words only end the chain.
    check_all(
        "get_vp_list0",
        {
            {"而 是: but",
             {verb("是"), noun("書")},
             {",", "而", "是", "書"},
             {list({comma_item, conj("but"), vp1("是", "書", "predicator")}) + " | ", " | , 而 是 書"}},
            {"a comma before a verb phrase",
             {verb("看"), verb("買")},
             {",", "買"},
             {list({comma_item, vp0("買", "predicator")}) + " | ", " | , 買"}},
            {"a comma before 相比", {verb("相比")}, {",", "相比"}, {" | , 相比"}},
            {"a comma before a plain noun", {noun("書")}, {",", "書"}, {" | , 書"}},
            {"a bare verb with 了: and",
             {verb("坐")},
             {"坐", "了"},
             {list({conj("and"),
                    call("phrase",
                         {call("vp0",
                               {"advs([])",
                                call("verbs",
                                     {list({call("verb", {q("坐")}), call("adverb", {q("了")})}), q("坐")}),
                                "adverbial([])"}),
                          fn("predicator")})}) +
                  " | ",
              " | 坐 了"}},
            {"a bare verb with 了 in an infinitive",
             {verb("坐")},
             {"坐", "了"},
             {" | 坐 了"},
             "",
             "inf_predicator"},
        });
    // 以及 needs its conjunction fact to be read as a joining word; 看 and 買 are bare verbs, so each
    // phrase is a vp0.
    const std::vector<Given> words{conjunction_word("以及"), verb("看"), verb("買")};
    // In the second row the answers shrink step by step: five items with nothing left, then the
    // comma and 看 with , 以及 買 left, then the empty chain with all five words left. Under
    // cls_predicator the same start gives only the empty chain.
    check_all(
        "get_vp_list0_c1",
        {
            {"comma, 以及 and a verb phrase",
             words,
             {",", "以及", "看"},
             {list({comma_item, conj("以及"), vp0("看", "predicator")}) + " | ", " | , 以及 看"}},
            {"a verb phrase, then 以及",
             words,
             {",", "看", ",", "以及", "買"},
             {list({comma_item, vp0("看", "predicator"), comma_item, conj("以及"), vp0("買", "predicator")}) +
                  " | ",
              list({comma_item, vp0("看", "predicator")}) + " | , 以及 買",
              " | , 看 , 以及 買"}},
            {"another role", words, {",", "以及", "看"}, {" | , 以及 看"}, "", "cls_predicator"},
        });
}

// The verb reported beside a series is that of its first phrase, whatever phrases follow: 看 for 看
// 書 , 買 and 抽煙 for the pair with 喝酒.
TEST_F(VerbPhrase, SeriesOfTheFullAnalysis) {
    // 也 and 不 are given as separate adverbs although the words hold 也不 as one word, and 既 has no
    // fact at all.
    const std::vector<Given> neither{adverb_word("也"), adverb_word("不"), verb("抽煙"), verb("喝酒")};
    // The two 既 rows differ in shape. With 抽煙 and 喝酒 each verb keeps its own phrase between
    // "neither" and "nor". With 是 on both sides there is one phrase with one 是, whose object list
    // holds both nouns and both conjunctions, and the comma leaves no item. The first row keeps
    // two answers, with and without the chain; the row before ,其一 has just one, which stops at the
    // comma.
    check_all(
        "adv_VPS_0",
        {
            {"one verb phrase and its chain",
             {verb("看"), verb("買"), noun("書")},
             {"看", "書", ",", "買"},
             {vp2s({vp1("看", "書", "predicator"), comma_item, vp0("買", "predicator")}, "predicator") +
                  " | 看 | ",
              vp2s({vp1("看", "書", "predicator")}, "predicator") + " | 看 | , 買"}},
            {"既 不 ... 也不 ...",
             neither,
             {"既", "不", "抽煙", "也不", "喝酒"},
             {vp2s({conj("neither"), vp0("抽煙", "predicator"), conj("nor"), vp0("喝酒", "predicator")},
                   "predicator") +
              " | 抽煙 | "}},
            {"既 不 是 ... , 也不 是 ...",
             {adverb_word("也"), adverb_word("不"), verb("是"), noun("老師"), noun("學生")},
             {"既", "不", "是", "老師", ",", "也不", "是", "學生"},
             {vp2s({call("phrase",
                         {call("vp1",
                               {"advs([])",
                                call("verbs", {list({call("verb", {q("是")})}), q("是")}),
                                call("np2s",
                                     {list({conj("neither"),
                                            noun_np("老師", "object"),
                                            conj("nor"),
                                            noun_np("學生", "object")}),
                                      fn("object")}),
                                "adverbial([])"}),
                          fn("predicator")})},
                   "predicator") +
              " | 是 | "}},
            // Reached only because no verb phrase begins the words.
            {"不 是 ... 就是 ...",
             {adverb_word("就"), verb("是"), verb("哭"), verb("笑")},
             {"不", "是", "哭", "就是", "笑"},
             {vp2s({conj("either"), vp0("哭", "predicator"), conj("or"), vp0("笑", "predicator")},
                   "predicator") +
              " | 哭 | "}},
            {"a series before ,其一",
             {adverb_word("其一"), verb("看"), noun("書")},
             {"看", "書", ",", "其一", "是", "好"},
             {vp2s({vp1("看", "書", "predicator")}, "predicator") + " | 看 | , 其一 是 好"}},
            // The fallback's series answers alone.
            {"phrase-by-phrase analysis",
             {phrase_parsing()},
             {"是", "假", "的"},
             {vp2s({call("phrase",
                         {call("vp_pd",
                               {"advs([])",
                                copula(),
                                list({call("predicative",
                                           {call("adjs",
                                                 {list({call("adj_ph",
                                                             {"advs1([])", call("adjective", {q("假")})})}),
                                                  call("modify", {q("Subject")})})})}),
                                "adverbial([])"}),
                          fn("predicator")})},
                   "predicator") +
              " | 是 | "}},
        });
}

// Checks the phrase reader ph_vp_0, in which several fixed patterns are recognised by their words
// and need few dictionary facts or none.
TEST_F(VerbPhrase, PhraseModeVerbPhrase) {
    // 假 is an adjective here without any fact for it. Its empty adverb list is advs1([]), not the
    // advs([]) of the other adjectives, and a mismatch there fails the row.
    const std::string false_pd =
        copula_pd(call("adjs",
                       {list({call("adj_ph", {"advs1([])", call("adjective", {q("假")})})}),
                        call("modify", {q("Subject")})}),
                  "predicator");
    // From 好 極 了, 極 moves in front as the adverb of 好 and 了 leaves no trace. The only fact given
    // is the adjective 好, and the verb is a supplied 是.
    const std::string extremely_good =
        call("phrase",
             {call("vp_pd",
                   {"advs([])",
                    call("verbs",
                         {list({call("auxiliary", {q("")}),
                                "advs([])",
                                call("verb", {q("是")}),
                                call("adverb", {q("")})}),
                          q("是")}),
                    list({call("predicative",
                               {call("adjs",
                                     {list({call("adj_ph", {advs_of("極"), call("adjective", {q("好")})})}),
                                      fn("predicative")})})}),
                    "adverbial([])"}),
              fn("predicator")});
    // Both 越 disappear from the phrase: the second word, in English, becomes an adverbial that
    // modifies the verb, while the adverbs before the verb stay empty.
    auto ever_more = [](std::string_view verb_word, std::string_view text) {
        return call(
            "phrase",
            {call("vp0",
                  {"advs([])",
                   call("verbs",
                        {list({call("verb", {q(verb_word)}), call("adverb", {q("")})}), q(verb_word)}),
                   call("adverbial",
                        {list({call("adv", {call("adverb", {q(text)}), call("modify", {q(verb_word)})})})})}),
             fn("predicator")});
    };
    // The English text depends on the class of the last word. For 越 走 越 快 the adverb meaning
    // "fast" gives "fast ever"; for 越 長 越 高 the adjective meaning "tall" gives "more and more
    // tall". When 快 has both meanings, only "fast ever" is expected, so the adverb reading has to
    // shut out the adjective one.
    check_all("ph_vp_0",
              {
                  // Whatever follows 的 is left over.
                  {"是 假 的", {}, {"是", "假", "的", "書"}, {false_pd + " | 是 | 書"}},
                  {"是 假 的 in a clause", {}, {"是", "假", "的"}, {}, "", "cls_predicator"},
                  {"好 極 了", {adjective_word("好")}, {"好", "極", "了"}, {extremely_good + " | 是 | "}},
                  {"越 V 越 and an adverb",
                   {{f_is_void, {"越", "v"}}, verb("走"), adverb_meaning("快", "fast")},
                   {"越", "走", "越", "快"},
                   {ever_more("走", "fast ever") + " | 走 | "}},
                  {"越 V 越 and an adjective",
                   {{f_is_void, {"越", "v"}}, verb("長"), adjective_meaning("高", "tall")},
                   {"越", "長", "越", "高"},
                   {ever_more("長", "more and more tall") + " | 長 | "}},
                  // A word with both readings is read as the adverb.
                  {"越 V 越 and a word of both classes",
                   {{f_is_void, {"越", "v"}},
                    verb("走"),
                    adverb_meaning("快", "fast"),
                    adjective_meaning("快", "quick")},
                   {"越", "走", "越", "快"},
                   {ever_more("走", "fast ever") + " | 走 | "}},
                  {"a verb and its object",
                   {verb("喝"), noun("茶")},
                   {"喝", "茶"},
                   {vp1("喝", "茶", "predicator") + " | 喝 | "}},
              });
}

TEST_F(VerbPhrase, PhraseModeSeries) {
    // The agent is an adverbial phrase in front of the verb, with the closing preposition empty.
    // The auxiliary is fixed as 是, so only the preposition, the agent and the verb vary.
    auto passive = [](std::string_view preposition, std::string_view agent, std::string_view verb_word) {
        return vp2s(
            {call("phrase",
                  {call("passive_voice",
                        {call("auxiliary", {q("是")}),
                         call("advs",
                              {list({call("adv_p",
                                          {call("preposition", {q(preposition)}),
                                           call("np2s", {list({call("noun", {q(agent)})}), fn("subject")}),
                                           call("preposition", {q("")})})})}),
                         call("verbs",
                              {list({call("verb", {q(verb_word)}), call("adverb", {q("")})}), q(verb_word)}),
                         "adverbial([])"}),
                   fn("predicator")})},
            "predicator");
    };
    // One set of facts serves both passive patterns; 被 has no fact because it is matched as a
    // word.
    const std::vector<Given> agent{verb("打"), verb("寫"), noun("他"), {f_is_void, {"的", "of"}}};
    // 被 他 打 keeps 被 as the preposition, while 是 他 寫 的 gets the English "by" and uses up 的. The
    // same 被 words fail when the role is object. In 笑 著 說 the two verbs are joined by an "and"
    // that is not in the words, and the first group has an empty adverb item where the second has
    // none. The one added fact that 笑 is transitive turns this into a single phrase with 著 說 left.
    check_all(
        "ph_vps_0",
        {
            // The passive is built with 是 although the words have none.
            {"被 and an agent", agent, {"被", "他", "打"}, {passive("被", "他", "打") + " | 打 | "}, "我"},
            {"被 and an agent for an object", agent, {"被", "他", "打"}, {}, "我", "object"},
            {"是 ... 的 as a passive",
             agent,
             {"是", "他", "寫", "的"},
             {passive("by", "他", "寫") + " | 寫 | "},
             "信"},
            {"intransitive verb 著",
             {verb("笑"), verb("說")},
             {"笑", "著", "說"},
             {vp2s({plain_vp0("笑", "predicator", "advs([])"), conj("and"), vp0("說", "predicator")},
                   "predicator") +
              " | 笑 | "}},
            // A transitive verb before 著 is read as one phrase, the rest left over.
            {"transitive verb 著",
             {verb("笑"), transitive("笑"), verb("說")},
             {"笑", "著", "說"},
             {vp2s({vp0("笑", "predicator")}, "predicator") + " | 笑 | 著 說"}},
        });
    // The noun phrase has to reach the end of the words: 是 學生 succeeds, while 是 學生 書 has no answer
    // at all, not one with 書 left over.
    check_all(
        "ph_vp_0",
        {
            {"是 and a noun phrase",
             {noun("學生")},
             {"是", "學生"},
             {copula_pd(call("np2s", {list({call("noun", {q("學生")})}), fn("pd_object")}), "predicator") +
              " | 是 | "}},
            {"是 and a noun phrase before more words", {noun("學生"), noun("書")}, {"是", "學生", "書"}, {}},
        });
}

// Unlike get_vp_list0, a continuation here can be the only answer: ^ 喝 茶 gives the chain and no
// empty chain after it.
TEST_F(VerbPhrase, PhraseModeChain) {
    // A comma does not always lead on: before 因為, or before a phrase of 為, the chain is empty even
    // though 為 他 could be read as a verb with its object. For 又 走 the subject decides: with 他 the
    // continuation comes first and the end second, with no subject only the end is found. With no
    // words, the answer is an empty chain and nothing left, not a failure.
    check_all("ph_vp_list_0",
              {
                  {"comma and 因為", {}, {",", "因為", "他"}, {" | , 因為 他"}},
                  {"^ and a verb phrase",
                   {verb("喝"), noun("茶")},
                   {"^", "喝", "茶"},
                   {list({comma_item, vp1("喝", "茶", "predicator")}) + " | "}},
                  {"comma and a phrase of 為", {verb("為"), noun("他")}, {",", "為", "他"}, {" | , 為 他"}},
                  // A comma goes in although the words have none; the end follows.
                  {"an adverb and a verb phrase",
                   {adverb_word("又"), verb("走")},
                   {"又", "走"},
                   {list({comma_item, plain_vp0("走", "predicator", advs_of("又"))}) + " | ", " | 又 走"},
                   "他"},
                  {"an adverb and a verb phrase with no subject",
                   {adverb_word("又"), verb("走")},
                   {"又", "走"},
                   {" | 又 走"}},
                  {"no words", {}, {}, {" | "}},
              });
}

}  // namespace
}  // namespace talmo::testing
