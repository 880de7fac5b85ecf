// The 在 frames before the predicate over small sets of dictionary facts. Each answer is written
// "phrase_list(Advs) | words left", in the order phrase_advs_0 gives them.
#include "tests/support/rule_table.h"

namespace talmo {
extern const Program zai_frames_program;
}

namespace talmo::testing {
namespace {

class ZaiFrames : public WordsTable {
protected:
    ZaiFrames() : WordsTable(zai_frames_program) {}
};

std::string object_noun(std::string_view noun) { return one_noun_list(noun, "object"); }

// A closing word with two readings still gives the frame once: 在 會議 期間 "during the meeting".
TEST_F(ZaiFrames, ClosingWordOfTwoReadingsGivesOneFrame) {
    std::string during =
        call("phrase_list", {list({framed_adverbial("在", object_noun("會議"), "期間")})}) + " | 走";
    check_all({
        {"期間 read once", {noun("會議"), preposition_word("期間")}, {"在", "會議", "期間", "走"}, {during}},
        {"期間 read twice",
         {noun("會議"),
          {f_is_preposition, {"期間", "during"}},
          {f_is_preposition, {"期間", "in the period of"}}},
         {"在", "會議", "期間", "走"},
         {during}},
    });
}

}  // namespace
}  // namespace talmo::testing
