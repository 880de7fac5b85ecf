// Words that carry nothing into the English where they stand, dropped from the head of the
// words when they are there: 還 before what a pattern reads, 嗎 at the end of a question, 這 at
// the head of an existential sentence. Each gives one answer, the words unchanged when the word
// is not there.
#include "parser/fallback_support/fallback_support.h"

namespace talmo::parser::bCEP2 {
namespace {

// A plain word of the list stands first: it goes, and no second answer follows.
template <auto& Dropper>
void one_word_dropper(const Term<Strlist>& droppable) {
    Rules<Dropper> rules;
    auto [Words, Rest] = rules.arguments();
    TextVar Word;
    rules.rule("a listed word first") = {
        Words == cons(single(Word), Rest),
        in_list(Word, droppable),
        commit,
    };
    rules.rule("the words unchanged") = {Rest == Words};
}

void add_lai_shuo() {
    Rules<rid_of_lai_shuo> rules;
    auto [Words, Rest] = rules.arguments();
    rules.rule("來說") = {Words == cons(single("來說"), Rest), commit};
    // 說 來 , ...: "speaking of it, ..."; 來 說 stays.
    rules.rule("說 來") = {begins(Words, {"說", "來"}, Rest), commit};
    rules.rule("the words unchanged") = {Rest == Words};
}

// The auxiliary or adverb recogniser reads the word, also from an ambiguous stretch.
void add_recognised_droppers() {
    {
        Rules<rid_of_auxiliary> rules;
        auto [Words, Rest] = rules.arguments();
        TextVar Aux;
        rules.rule("an auxiliary of ability") = {
            auxiliary_0(Aux, Words, Rest),
            in_list(Aux, {"能", "能夠", "可", "可以"}),
            commit,
        };
        rules.rule("the words unchanged") = {Rest == Words};
    }
    {
        Rules<rid_of_adverb> rules;
        auto [Words, Rest] = rules.arguments();
        TextVar Adverb;
        rules.rule("an adverb of time") = {
            adverb_0(Adverb, Words, Rest),
            in_list(Adverb, {"已經", "就", "已", "並"}),
            commit,
        };
        rules.rule("the words unchanged") = {Rest == Words};
    }
    {
        Rules<get_ph_comma> rules;
        auto [Words, Rest] = rules.arguments();
        // Only the phrase-by-phrase analysis drops the comma.
        rules.rule("a comma in the fallback analysis") = {
            ph_parsing_flag(),
            Words == cons(single(","), Rest),
            commit,
        };
        rules.rule("the words unchanged") = {Rest == Words};
    }
}

}  // namespace

void define_droppers() {
    one_word_dropper<rid_of_exclama>({"啊", "呵", "呀"});
    one_word_dropper<rid_of_dian>({"點"});
    one_word_dropper<rid_of_difang>({"地方", "事", "事情"});
    one_word_dropper<get_ma>({"嗎"});
    one_word_dropper<rid_of_er>({"而"});
    add_lai_shuo();
    one_word_dropper<rid_of_jiu>({"就"});
    one_word_dropper<rid_of_huan>({"還"});
    one_word_dropper<rid_of_you>({"有"});
    one_word_dropper<rid_of_zhe>({"這", "那"});
    one_word_dropper<rid_of_ying>({"應", "該", "應該"});
    one_word_dropper<rid_of_shang>({"上"});
    one_word_dropper<rid_of_nam>({"那麼", "那樣", "這麼", "這樣"});
    one_word_dropper<get_ba>({"吧", "的"});
    one_word_dropper<rid_of_zhi_you>({"只有"});
    one_word_dropper<rid_of_dang>({"當", "在"});
    add_recognised_droppers();
}

}  // namespace talmo::parser::bCEP2
