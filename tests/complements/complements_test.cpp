// What follows a verb group, the complements after a disposal verb, the clause vetoes, the
// infinitive connectives and the object clauses, over small sets of dictionary facts. Each answer
// is written "Result | words left", in the order the relation gives them.
#include "tests/complements/fixture.h"

namespace talmo::testing {
namespace {

using Complements = ComplementRules;

// The noun is written twice, once in the modify of the empty adjective list and once as the head,
// so the two cannot differ in an expected answer.
std::string bare_np(std::string_view noun, std::string_view role) {
    return call(
        "phrase",
        {call("noun_phrase", {call("adjs", {"[]", call("modify", {q(noun)})}), call("noun", {q(noun)})}),
         fn(role)});
}
// The role stands both on the single phrase and on the group around it.
std::string word_np(std::string_view noun, std::string_view role) {
    return call("np2s", {list({bare_np(noun, role)}), fn(role)});
}
// A verb group carries its verb twice, in the list of its parts and as its second argument, and
// the list closes with an empty adverb.
std::string group(std::string_view verb) {
    return call("verbs", {list({call("verb", {q(verb)}), call("adverb", {q("")})}), q(verb)});
}
// The auxiliary and an empty advs go in front of the verb, but the group's second argument stays
// the bare verb. For 沒有 and 受到 it is 受到.
std::string with_auxiliary(std::string_view auxiliary_word, std::string_view verb) {
    return call("verbs",
                {list({call("auxiliary", {q(auxiliary_word)}),
                       "advs([])",
                       call("verb", {q(verb)}),
                       call("adverb", {q("")})}),
                 q(verb)});
}
std::string vp0(const std::string& verbs, std::string_view role = "predicator",
                const std::string& advs = "advs([])") {
    // The adverbial is fixed as empty here, so an answer that has one, such as by_the_people
    // below, is written out in full.
    return call("phrase", {call("vp0", {advs, verbs, "adverbial([])"}), fn(role)});
}
// The bar and its spaces are written even when a side is empty: a reading that takes every word
// ends in " | ", and an empty result starts with " | ".
std::string answer(const std::string& result, std::string_view left = "") {
    return result + " | " + std::string(left);
}

TEST_F(Complements, SetObjectsAndPassives) {
    // The passive of 歡迎 with 群眾 as its agent: the auxiliary is 是, and the agent is the object of
    // "by " inside an adverbial that modifies the verb. The verb list has no closing empty adverb,
    // so group() cannot build it.
    const std::string by_the_people =
        call("phrase",
             {call("passive_voice",
                   {call("auxiliary", {q("是")}),
                    "advs([])",
                    call("verbs", {list({call("verb", {q("歡迎")})}), q("歡迎")}),
                    call("adverbial",
                         {list({call("adv",
                                     {call("adv_p",
                                           {call("preposition", {q("by ")}),
                                            word_np("群眾", "Preposition Object"),
                                            call("preposition", {q("")})}),
                                      call("modify", {q("歡迎")})})})})}),
              fn("predicator")});
    // The two 受到 cases share these facts and the same words, so what sets their answers apart is
    // the 沒有.
    const std::vector<Given> welcome{noun("群眾"), noun_letters("群眾", "l")};
    // In the same way, the two 是 cases that use these facts differ only in the 不.
    const std::vector<Given> yesterday{adverb_word("昨天"), verb("來"), void_word("的")};
    // After its answers a case gives the verb and then the word before it, if there is one. 受到
    // first takes all three words as a passive, then gives the plain verb with all three left;
    // with 沒有 just the plain reading stays. For 是 with 昨天 來 的, the first answer has 昨天 as its
    // adverb and 來 as its verb, and the second keeps 是 and leaves everything. Plain 是 gives way to
    // 取決於, leaving 天氣, while 不是 keeps its verb and leaves both words.
    check_all(
        "get_VP_rest1_0",
        {
            {"有 多少: how much, and nothing else",
             {},
             {"多少"},
             {answer(call("phrase",
                          {call("vp1", {"advs([])", group("有"), word_np("多大", "object"), "adverbial([])"}),
                           fn("predicator")}))},
             "有"},
            {"受到 ... 的 歡迎 is a passive",
             welcome,
             {"群眾", "的", "歡迎"},
             {answer(by_the_people), answer(vp0(group("受到")), "群眾 的 歡迎")},
             "受到"},
            {"沒有 受到 ... 歡迎 keeps its negation",
             welcome,
             {"群眾", "的", "歡迎"},
             {answer(vp0(with_auxiliary("沒有", "受到")), "群眾 的 歡迎")},
             "受到",
             "沒有"},
            {"是 ... 的: the words before 的 are the verb phrase",
             yesterday,
             {"昨天", "來", "的"},
             {answer(vp0(group("來"), "predicator", call("advs", {list({call("adverb", {q("昨天")})})}))),
              answer(vp0(group("是")), "昨天 來 的")},
             "是",
             "",
             "他"},
            {"是 取決於: the verb is 取決於, and nothing else is tried",
             {noun("天氣"), transitive("取決於")},
             {"取決於", "天氣"},
             {answer(vp0(group("取決於")), "天氣")},
             "是"},
            {"不是 取決於 keeps the 是 and its negation",
             {noun("天氣"), transitive("取決於")},
             {"取決於", "天氣"},
             {answer(vp0(with_auxiliary("不", "是")), "取決於 天氣")},
             "是",
             "不"},
            {"不是 ... 的 is not read so",
             yesterday,
             {"昨天", "來", "的"},
             {answer(vp0(with_auxiliary("不", "是")), "昨天 來 的")},
             "是",
             "不",
             "他"},
        });
}

TEST_F(Complements, DisposalComplementsAndLikeness) {
    // The last string of a case is the verb. 起來 after 關 is used up but adds nothing to the
    // adverbial. 進來 after 走 has two answers in a set order: first it is taken as an adverb that
    // modifies 走, then it is left unread beside an empty adverbial.
    check_all(
        "ba_advz_0",
        {
            {"起來 is taken, and nothing else", {}, {"起來"}, {answer("adverbial([])")}, "關"},
            {"a directional complement, then the general adverbials",
             {verb_letters("走", "I")},
             {"進來"},
             {answer(call("adverbial",
                          {list({call("adv", {call("adverb", {q("進來")}), call("modify", {q("走")})})})})),
              answer("adverbial([])", "進來")},
             "走"},
        });
    // The input repeats the word to show that one is removed and the other stays among the words
    // left.
    check_all("rid_of_yiYang_0", {{"only the first 一樣", {}, {"一樣", "一樣"}, {answer("rest", "一樣")}}});
}

TEST_F(Complements, ClauseVetoes) {
    // A clause that may stand gives "yes" with no words written as left; a vetoed one gives no
    // answer at all, shown by an empty list.
    const std::vector<std::string> yes{answer("yes")};
    // The cases work mostly in pairs that change one thing. 有 before 東西 is refused as
    // cls_predicator and allowed without it. 建立 passes before 的 and fails before 關係. For 走 a 的
    // passes at the end and fails with 人 after it, yet 建立 passes with 關係 after its 的, so the
    // answer depends on the verb as well as on the words.
    check_all("cls_constraint0_0",
              {
                  {"有 as a clause predicate", {}, {"東西"}, {}, "有", "", "", "cls_predicator"},
                  {"有 as a main predicate", {}, {"東西"}, yes, "有"},
                  {"建立 before 的", {}, {"的", "關係"}, yes, "建立"},
                  {"建立 before anything else", {}, {"關係"}, {}, "建立"},
                  {"是 before more words", {}, {"好"}, {}, "是"},
                  {"a final 的", {}, {"的"}, yes, "走"},
                  {"a dangling 的", {}, {"的", "人"}, {}, "走"},
              });
}

TEST_F(Complements, InfinitiveConnectives) {
    // The result is the connective and the rest is what the infinitive is read from. 為 大家 服務 comes
    // back whole with an empty connective. A comma with 以便 uses up both words and leaves 學習. A
    // comma alone gives no answer, which is not the same as an empty connective. In 站 起 來 the
    // middle word is dropped and the verb before it stays, so the words left need not be the tail
    // of the input.
    check_all("inf_conj_0",
              {
                  {"為 and a noun phrase stay",
                   {preposition_word("為"), noun("大家")},
                   {"為", "大家", "服務"},
                   {answer("", "為 大家 服務")}},
                  {"comma and a purpose conjunction",
                   {conjunction_word("以便"), conjunction_letters("以便", "c")},
                   {",", "以便", "學習"},
                   {answer("以便", "學習")}},
                  {"comma and no connective", {}, {",", "學習"}, {}},
                  {"the 起 after a verb goes", {verb("站")}, {"站", "起", "來"}, {answer("", "站 來")}},
              });
}

TEST_F(Complements, ObjectClauses) {
    // The three words 是 不 是 become the one conjunction "whether", given in English, and the clause
    // has an empty subject group because no noun phrase stands before 來.
    const std::string whether_coming = call("sub_clause",
                                            {call("conjunction", {q("whether")}),
                                             "adverbial([])",
                                             call("np2s", {"[]", fn("subject")}),
                                             vp0(group("來")),
                                             call("preposition", {q("")})});
    // Here the conjunction stays 如何 and is not put into English. The verb group is plain 做: the 應該
    // that stands before 如何 in the input must not show up in this clause.
    const std::string how_to_do = call("sub_clause",
                                       {call("conjunction", {q("如何")}),
                                        "adverbial([])",
                                        call("np2s", {"[]", fn("subject")}),
                                        vp0(group("做")),
                                        call("preposition", {q("")})});
    // The outer clause holds how_to_do as the object of 知道, with the role written on both the
    // phrase and its group. The auxiliary stands before the verb in the group although it follows
    // 知道 in the input.
    const std::string knows_how =
        call("sub_clause",
             {call("conjunction", {q("")}),
              "adverbial([])",
              word_np("我", "subject"),
              call("phrase",
                   {call("vp1",
                         {"advs([])",
                          with_auxiliary("應該", "知道"),
                          call("np2s", {list({call("phrase", {how_to_do, fn("object")})}), fn("object")}),
                          "adverbial([])"}),
                    fn("predicator")}),
              call("preposition", {q("")})});
    // Both cases ask for the role object and use up every word. In the second, 我 is the subject,
    // 知道 takes 應該 as its auxiliary, and 如何 做 becomes the inner clause.
    check_all("ph_clause_0",
              {
                  {"是不是 at the head",
                   {verb("來")},
                   {"是", "不", "是", "來"},
                   {answer(whether_coming)},
                   "知道",
                   "",
                   "",
                   "object"},
                  // The auxiliary goes into the verb group, and put back before the inner clause
                  // it is dropped again by the reading of the clause: it is said once.
                  {"verb, auxiliary, 如何 and a clause",
                   {noun("我"),
                    verb("知道"),
                    verb_letters("知道", "k"),
                    auxiliary_word("應該"),
                    conjunction_word("如何"),
                    verb("做")},
                   {"我", "知道", "應該", "如何", "做"},
                   {answer(knows_how)},
                   "說",
                   "",
                   "",
                   "object"},
              });
}

}  // namespace
}  // namespace talmo::testing
