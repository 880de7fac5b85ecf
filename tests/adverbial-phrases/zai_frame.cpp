// The frame that the 在 frames and time clauses before the predicate run in here: a word of a
// class is read by its is_* fact, a noun-phrase list is one noun, nothing follows a 在 frame,
// and `answers` gathers every answer of phrase_advs_0 in the order found.
#include "parser/adverbial_phrases/adverbial_phrases.h"
#include "tests/support/parser_frame.h"

namespace talmo::parser {
namespace {

using namespace stand_in;

/// (Words, Answers): every answer of phrase_advs_0, each as
/// sentence1(phrase_list(Advs), phrase_list(the words left)).
inline constexpr Relation<In<Strlist>, Out<SyntList>> answers{"answers"};

void define_frame() {
    define_plain_and_shown();
    define_members();
    define_word_classes();
    noun_phrase_list<phrase_nps_0>();
    {
        Rules<bCEP0::zai_advs_c> rules;
        auto [More, Words, Rest] = rules.arguments();
        rules.rule("nothing more") = {More == nil, Rest == Words};
    }
    Rules<answers> rules;
    auto [Words, Answers] = rules.arguments();
    SenlistVar S, R;
    SyntVar Answer;
    SyntListVar Advs, I;
    rules.rule("phrase_advs_0") = {
        plain(Words, S),
        collect(
            Answer,
            {phrase_advs_0(Advs, S, R), shown(R, I), Answer == sentence1(phrase_list(Advs), phrase_list(I))},
            Answers),
    };
}

}  // namespace
}  // namespace talmo::parser

void talmo_define_rules() {
    talmo::parser::define_zai_frames();
    talmo::parser::define_frame();
}
