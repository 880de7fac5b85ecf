// Droppers of optional function words at the head of the word list: particles, prepositions,
// time words and auxiliaries that the calling rule goes on without. Only a plain leading item is
// dropped, unless a rule reads the next word through its segmentations.
#include "parser/recognisers/recognisers.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP6 {
namespace {

// One rule per group of words, tried in the order given, each dropping a plain leading word of
// its group and committing; then the words unchanged.
template <auto& Dropper>
void add_dropper(std::initializer_list<Term<Strlist>> groups) {
    Rules<Dropper> rules;
    auto [Words, Rest] = rules.arguments();
    for (const Term<Strlist>& group : groups)
        rules.rule("dropped") = {drops_first(Words, group, Rest), commit};
    rules.rule("unchanged") = {Rest == Words};
}

void add_droppers() {
    {
        // 以 後 好 ...: 後 may be the first word of any segmentation.
        Rules<rid_of_prep_0> rules;
        auto [Words, Rest] = rules.arguments();
        rules.rule("後") = {handle_word_0("後", Words, Rest), commit};
        rules.rule("好") = {begins(Words, {"好"}, Rest), commit};
        rules.rule("unchanged") = {Rest == Words};
    }
    {
        Rules<rid_of_aux_0> rules;
        auto [Words, Rest] = rules.arguments();
        TextVar A;
        SenlistVar R;
        rules.rule("能夠, 能 or 得以") = {
            auxiliary_0(A, Words, R),
            member_0(A, {"能夠", "能", "得以"}),
            commit,
            Rest == R,
        };
        rules.rule("unchanged") = {Rest == Words};
    }
    add_dropper<rid_of_lai_yi_0>({{"來"}, {"以"}});
    add_dropper<rid_of_again_0>({{"再"}});
    add_dropper<rid_of_ji_0>({{"幾個"}, {"幾"}});
    stand_in<rid_of_cong_0>(StandIn::replaces, "parser/recognisers/particles.native.cpp");
    add_dropper<rid_of_cong_0>({{"從", "由"}});
    {
        Rules<rid_of_wai> rules;
        auto [Dropped, Words, Rest] = rules.arguments();
        TextVar W;
        rules.rule("外 or 以外") = {
            Words == cons(single(W), Rest),
            member_0(W, {"外", "以外"}),
            commit,
            Dropped == W,
        };
        rules.rule("unchanged") = {Dropped == "", Rest == Words};
    }
    add_dropper<rid_of_huan>({{"還"}});
    add_dropper<rid_of_qu>({{"去", "來"}});
    add_dropper<rid_of_time>({{"時"}});
    stand_in<null_or_prep>(StandIn::replaces, "parser/recognisers/particles.native.cpp");
    add_dropper<null_or_prep>({{"時"}});
    {
        // 所有 人 都 and 大家 都: "all".
        Rules<get_all> rules;
        rules.stand_in(StandIn::replaces, "parser/recognisers/particles.native.cpp");
        auto [Words, Rest] = rules.arguments();
        rules.rule("所有 人 都") = {begins(Words, {"所有", "人", "都"}, Rest), commit};
        rules.rule("大家 都") = {begins(Words, {"大家", "都"}, Rest), commit};
    }
}

// The droppers of the fallback patterns, which the whole grammar uses.
void add_fallback_droppers() {
    stand_in<rid_of_zai_0>(StandIn::replaces, "parser/recognisers/particles.native.cpp");
    add_dropper<rid_of_zai_0>({{"當", "在"}});
    stand_in<rid_of_word_0>(StandIn::replaces, "parser/recognisers/particles.native.cpp");
    add_dropper<rid_of_word_0>({{"遠", "要"}});
    add_dropper<rid_of_suo_0>({{"所"}});
    stand_in<rid_of_liao_0>(StandIn::replaces, "parser/recognisers/particles.native.cpp");
    add_dropper<rid_of_liao_0>({{"了"}});
    {
        Rules<rid_of_lai_0> rules;
        auto [Words, Rest] = rules.arguments();
        rules.rule("plain 來") = {begins(Words, {"來"}, Rest), commit};
        // 來往 or 來 往: the first segmentation that begins with 來.
        rules.rule("來 in a segmentation") = {handle_word_0("來", Words, Rest), commit};
        rules.rule("unchanged") = {Rest == Words};
    }
    {
        // A word of blanks only is no word.
        Rules<append_single_0> rules;
        auto [Word, Words, Result] = rules.arguments();
        rules.rule("no word") = {!first_token(Word, _, _), commit, Result == Words};
        rules.rule("the word in front") = {Result == cons(single(Word), Words)};
    }
}

}  // namespace

void define_particles() {
    add_droppers();
    add_fallback_droppers();
}

}  // namespace talmo::parser::bCEP6
