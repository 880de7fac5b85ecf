// Whole-sentence patterns over small sets of dictionary facts. Each answer is written
// "Tree | words left", in the order ph_sentence gives them.
#include "tests/sentences/fixture.h"

namespace talmo::testing {
namespace {

using WholeSentence = SentenceRules;

std::string eng(std::string_view text) { return call("eng", {q(text)}); }
std::string comma(std::string_view mark) { return call("comma", {q(mark)}); }
// The bare noun phrase of N in Role, and the list of it.
std::string bare_np(std::string_view noun, std::string_view role) {
    return call(
        "phrase",
        {call("noun_phrase", {call("adjs", {"[]", call("modify", {q(noun)})}), call("noun", {q(noun)})}),
         fn(role)});
}
std::string word_np(std::string_view noun, std::string_view role) {
    return call("np2s", {list({bare_np(noun, role)}), fn(role)});
}
std::string group(std::string_view verb) {
    return call("verbs", {list({call("verb", {q(verb)}), call("adverb", {q("")})}), q(verb)});
}
std::string vp0(std::string_view verb, std::string_view role = "predicator") {
    return call("phrase", {call("vp0", {"advs([])", group(verb), "adverbial([])"}), fn(role)});
}
std::string predicator(const std::string& phrase) { return call("vp2s", {list({phrase}), q("predicator")}); }
std::string statement(const std::string& subject, const std::string& vps) {
    return call("sentence", {"adverbial([])", subject, vps});
}
std::string question_form(const std::string& subject, const std::string& vps) {
    return call("sentence4", {call("conjunction", {q("")}), "adverbial([])", subject, vps});
}
std::string copula() { return group("是"); }
std::string answer(const std::string& tree, std::string_view left = "") {
    return tree + " | " + std::string(left);
}

// 他 時 哭 時 笑: two verb phrases in turn, "alternately".
TEST_F(WholeSentence, ThingsDoneInTurn) {
    const std::string in_turn = call(
        "phrase_list",
        {list({statement(
                   call("np2s", {list({bare_np("他", "subject")}), fn("subject")}),
                   call("vp2s",
                        {list({vp0("哭"), call("conjunction", {q("and")}), vp0("笑")}), q("predicator")})),
               eng("alternately")})});
    check_all({
        {"時 ... 時 ...",
         {noun("他"), preposition_word("時"), verb("哭"), verb("笑")},
         {"他", "時", "哭", "時", "笑"},
         {answer(in_turn)}},
        {"only one 時: another reading or none",
         {noun("他"), preposition_word("時"), verb("哭")},
         {"他", "時", "哭"},
         {}},
        {"a question is not this pattern",
         {noun("他"), preposition_word("時"), verb("哭"), verb("笑"), asked()},
         {"他", "時", "哭", "時", "笑"},
         {}},
    });
}

// 請 你 坐 好 嗎: the request read again without its tag first, then "would you please" with no
// "let's" in front, then 請 as the subject of the verb phrase, leaving the tag.
TEST_F(WholeSentence, PoliteRequest) {
    const std::string please_sit = statement(word_np("請", "subject"), predicator(vp0("坐")));
    check_all({
        {"請 你 坐 好 嗎",
         {verb("坐")},
         {"請", "你", "坐", "好", "嗎"},
         {answer(call("phrase_list", {list({please_sit, comma(","), eng("OK")})})),
          answer(call("phrase_list", {list({eng("would you please"), vp0("坐")})})),
          answer(please_sit, "好 嗎")}},
    });
}

// 我們 何樂而不為: a statement and a question take different English.
TEST_F(WholeSentence, WhyNotDoIt) {
    auto refusal = [](std::string_view verb, std::string_view object) {
        return predicator(call("phrase",
                               {call("vp1",
                                     {"advs([])",
                                      call("verbs",
                                           {list({call("auxiliary", {q("不")}),
                                                  "advs([])",
                                                  call("verb", {q(verb)}),
                                                  call("adverb", {q("")})}),
                                            q(verb)}),
                                      word_np(object, "object"),
                                      "adverbial([])"}),
                                fn("predicator")}));
    };
    const std::vector<Given> facts{
        noun("我們"), adjective_word("何"), adjective_word("樂"), auxiliary_word("不"), verb("為")};
    std::vector<Given> as_question = facts;
    as_question.push_back(asked());
    const std::vector<std::string> words{"我們", "何", "樂", "而", "不", "為"};
    check_all({
        {"statement",
         facts,
         words,
         {answer(call("phrase_list",
                      {list({statement(word_np("我們", "subject"), refusal("see", "any reason")),
                             eng("why not do it")})}))}},
        {"question",
         as_question,
         words,
         {answer(call("phrase_list",
                      {list({eng("why"), statement(word_np("我們", "subject"), refusal("do", "it"))})}))}},
    });
}

// The corpus row must end a phrase; the fixed question patterns answer once and for all.
TEST_F(WholeSentence, CorpusAndFixedQuestions) {
    check_all({
        {"corpus row at the end", {}, {"早安"}, {answer(call("phrase_list", {list({eng("good morning")})}))}},
        {"corpus row before more words", {noun("先生")}, {"早安", "先生"}, {}},
        {"the first answer of the question patterns, and nothing more",
         {asked()},
         {"哪", "個"},
         {answer(call("phrase_list", {list({eng("which")})}), "個")}},
        {"no question mark, no question patterns", {}, {"哪", "個"}, {}},
    });
}

// 好 不 好?: "is it good?".
TEST_F(WholeSentence, AdjectiveNotAdjective) {
    const std::string is_it_good = question_form(
        word_np("it", "subject"),
        predicator(
            call("phrase",
                 {call("vp_pd",
                       {"advs([])",
                        copula(),
                        list({call("predicative",
                                   {call("adjs",
                                         {list({call("adj_ph", {"advs([])", call("adjective", {q("好")})})}),
                                          fn("predicative")})})}),
                        "adverbial([])"}),
                  fn("predicator")})));
    check_all({
        {"好 不 好?", {adjective_word("好"), asked()}, {"好", "不", "好"}, {answer(is_it_good)}},
        {"without the question mark", {adjective_word("好")}, {"好", "不", "好"}, {}},
    });
}

// (一) before a noun phrase, or before a sentence that is read again.
TEST_F(WholeSentence, ListMarkers) {
    check_all({
        {"(一) noun phrase",
         {noun("規則")},
         {"(", "一", ")", "規則"},
         {answer(
             call("phrase_list", {list({comma("("), eng("1"), comma(")"), word_np("規則", "object")})}))}},
        {"(一) sentence",
         {noun("他"), verb("走")},
         {"(", "一", ")", "他", "走"},
         {answer(call("phrase_list",
                      {list({comma("("),
                             eng("1"),
                             comma(")"),
                             call("sentence",
                                  {"adverbial([])", word_np("他", "subject"), predicator(vp0("走"))})})}))}},
    });
}

// 他 能不能 來?: read again as 他 能 來?, and no later reading is tried.
TEST_F(WholeSentence, AuxiliaryNotAuxiliary) {
    const std::string can_come = call("sentence",
                                      {"adverbial([])",
                                       word_np("他", "subject"),
                                       predicator(call("phrase",
                                                       {call("vp0",
                                                             {"advs([])",
                                                              call("verbs",
                                                                   {list({call("auxiliary", {q("能")}),
                                                                          "advs([])",
                                                                          call("verb", {q("來")}),
                                                                          call("adverb", {q("")})}),
                                                                    q("來")}),
                                                              "adverbial([])"}),
                                                        fn("predicator")}))});
    check_all({
        {"能不能",
         {noun("他"), auxiliary_word("能"), auxiliary_word("不能"), verb("來"), asked()},
         {"他", "能不能", "來"},
         {answer(can_come)}},
    });
}

// 你 叫 什麼 名字: "what is your name".
TEST_F(WholeSentence, NameQuestion) {
    const std::string your_name = question_form(
        word_np("什麼", "subject"),
        predicator(call(
            "phrase",
            {call("vp_pd",
                  {"advs([])",
                   copula(),
                   list({call(
                       "predicative",
                       {call(
                           "np2s",
                           {list({call("phrase",
                                       {call("noun_phrase",
                                             {call("adjs",
                                                   {list({call("adj_ph",
                                                               {"advs1([])", call("adjective", {q("你")})})}),
                                                    call("modify", {q("name")})}),
                                              call("noun", {q("name")})}),
                                        fn("pd_object")})}),
                            fn("pd_object")})})}),
                   "adverbial([])"}),
             fn("predicator")})));
    check_all({
        {"a person word",
         {adjective_word("你"), noun_letters("你", "u")},
         {"你", "叫", "什麼", "名字"},
         {answer(your_name)}},
        {"not a person word", {adjective_word("你")}, {"你", "叫", "什麼", "名字"}, {}},
    });
}

// The patterns that record the English of a word they supply (for) record it once, however
// often they succeed: a copy added on every success would give a reader of that word one more
// reading each time, and the pattern one more success. Here the object of the last verb has two
// readings, so each pattern succeeds twice.
TEST_F(WholeSentence, SuppliedEnglishIsRecordedOnce) {
    auto successes = [](const std::vector<std::string>& reads, std::string_view opening) {
        const std::string prefix = "sentence(adverbial([adv(adv_p(preposition(" + q(opening) + ")";
        int count = 0;
        for (const std::string& read : reads)
            if (read.rfind(prefix, 0) == 0) ++count;
        return count;
    };
    // 工作 , 單位 負責 的 , 應 遵守 規定: "for the work, if a unit is responsible, (one) must keep
    // the rules".
    const Case duty{"topic, subject VP 的, duty",
                    {noun("工作"),
                     noun_letters("工作", "g"),
                     noun("單位"),
                     noun_letters("單位", "l"),
                     verb("負責"),
                     void_word("的"),
                     auxiliary_word("應"),
                     verb("遵守"),
                     noun_meaning("規定", "rule"),
                     noun_meaning("規定", "regulation")},
                    {"工作", ",", "單位", "負責", "的", ",", "應", "遵守", "規定"},
                    {}};
    EXPECT_EQ(successes(answers(duty), "對於"), 2);
    EXPECT_EQ(facts_of(f_is_preposition), std::vector<std::string>{R"(is_preposition("對於","for"))"});
    EXPECT_EQ(facts_of(f_is_conj), std::vector<std::string>{R"(is_conj("如果","if"))"});

    // 批評 學生 的 , 老師 生氣: "for those who criticise students, the teacher is angry".
    const Case those{"VP 的, NP VP",
                     {verb("批評"),
                      noun_meaning("學生", "student"),
                      noun_meaning("學生", "pupil"),
                      void_word("的"),
                      noun("老師"),
                      verb("生氣")},
                     {"批評", "學生", "的", ",", "老師", "生氣"},
                     {}};
    EXPECT_EQ(successes(answers(those), "對"), 2);
    EXPECT_EQ(facts_of(f_is_preposition), std::vector<std::string>{R"(is_preposition("對","for"))"});
}

}  // namespace
}  // namespace talmo::testing
