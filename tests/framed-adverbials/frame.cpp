// The frame that the adverbial phrase patterns run in here: small forms of what they call, over
// the dictionary facts that each test sets up, and `answers`, which gathers every answer of
// get_adv_phs1 in the order found.
//
// A word of a class is read by its is_* fact. A noun phrase is one noun, as the bare noun phrase
// the grammar builds; a verb phrase is one verb. No closing word follows a phrase, and every
// meaning test accepts.
#include "parser/framed_adverbials/framed_adverbials.h"
#include "tests/support/parser_frame.h"

namespace talmo::parser::bCEP6 {
namespace {

using namespace stand_in;

/// (Words, Answers): every answer of get_adv_phs1, each as sentence1(Advs, phrase_list(words left)).
inline constexpr Relation<In<Strlist>, Out<SyntList>> answers{"answers"};

void define_words() {
    define_word_classes();
    drops<get_comma_0>(",");
    drops<rid_of_zicong_0>("從");
    drops<rid_of_nian_0>("年");
    drops<rid_of_yilai_0>("以來");
    drops<rid_of_zai_0>("在");
    drops<get_de1_0>("地");
    accepts<prep_obj_constraint_0>();
    accepts<guo_constraint_0>();
    accepts<prep_comma_constraint_0>();
    accepts<subject_constraint_0>();
    {
        Rules<get_adverb_0> rules;
        auto [Adverb, Words, Rest] = rules.arguments();
        rules.rule("an adverb") = {adverb_0(Adverb, Words, Rest)};
        rules.rule("none") = {Adverb == "", Rest == Words};
    }
    define_phrase_end_at_marks();
    define_plain_handle_word();
    define_members();
    {
        Rules<replaced_by_dic_0> rules;
        auto [Class, Word, Letter, Exceptions] = rules.arguments();
        TextVar Letters;
        rules.rule("an exception") = {in_list(Word, Exceptions), commit};
        rules.rule("noun") = {
            Class == "noun", noun_property0(Word, Letters), find_byte(Letters, Letter, _), commit};
    }
    {
        Rules<aux_or_verb_0> rules;
        auto [Words] = rules.arguments();
        TextVar W;
        rules.rule("an auxiliary or a verb") = {Words == cons(single(W), _),
                                                either(is_auxiliary(W, _), is_verb(W, _))};
    }
    {
        Rules<preposition0_0> rules;
        auto [Kind, Prep, Words, Rest] = rules.arguments();
        rules.rule("a preposition") = {Kind == "adv", preposition_0(Prep, Words, Rest)};
    }
    {
        Rules<handle_prep_0> rules;
        auto [Mode, Prep, Closer, Words, Rest] = rules.arguments();
        rules.rule("none") = {Closer == "", Rest == Words};
    }
    // A phrase opened by 在 is marked while it is read; going back past it takes the mark away.
    {
        Rules<ass_save_zai_0> rules;
        auto [Prep] = rules.arguments();
        rules.rule("mark") = {member_0(Prep, {"在", "於", "當", "經"}), add_last(save_zai())};
        rules.rule("mark taken away") = {
            member_0(Prep, {"在", "於", "當", "經"}), remove_all(save_zai), fail};
        rules.rule("another word") = {!member_0(Prep, {"在", "於", "當", "經"})};
    }
    {
        Rules<get_pre_prep> rules;
        auto [Word, English] = rules.arguments();
        rules.rule("時") = {Word == "時", commit, English == "when"};
        rules.rule("後") = {Word == "後", commit, English == "after"};
        rules.rule("as it is") = {English == Word};
    }
}

void define_phrases() {
    role_first_noun_phrase<np_0>();
    role_first_noun_phrase<np0_0>();
    noun_phrase_list<nps_0>();
    noun_phrase_list<nps0_0>();
    {
        Rules<append_front> rules;
        auto [Front, Back, Whole] = rules.arguments();
        SenVar Item;
        SenlistVar More, Shorter;
        rules.rule("the tail itself") = {Whole == Back, Front == nil};
        rules.rule("one more item in front") = {
            Whole == cons(Item, More), append_front(Shorter, Back, More), Front == cons(Item, Shorter)};
    }
    {
        Rules<get_adverbs0_0> rules;
        auto [Items, Words, Rest] = rules.arguments();
        rules.rule("none") = {Items == nil, Rest == Words};
    }
    {
        Rules<adv_VP_0> rules;
        auto [VP, Subject, Verb, Role, Words, Rest] = rules.arguments();
        rules.rule("a verb") = {
            verb_0(Verb, Words, Rest),
            VP == phrase(vp0(advs(nil), plain_verb_group(Verb), adverbial(nil)), function(Role))};
    }
    {
        Rules<vp_0> rules;
        auto [VP, Subject, Verb, Role, Words, Rest] = rules.arguments();
        rules.rule("as adv_VP_0") = {adv_VP_0(VP, Subject, Verb, Role, Words, Rest)};
    }
}

void define_answers() {
    define_plain_and_shown();
    Rules<answers> rules;
    auto [Words, Answers] = rules.arguments();
    SenlistVar S, R;
    SyntVar Advs, Answer;
    SyntListVar I;
    rules.rule("get_adv_phs1") = {
        plain(Words, S),
        collect(Answer,
                {get_adv_phs1(Advs, S, R), shown(R, I), Answer == sentence1(Advs, phrase_list(I))},
                Answers),
    };
}

}  // namespace
}  // namespace talmo::parser::bCEP6

void talmo_define_rules() {
    using namespace talmo::parser::bCEP6;
    define_framed_adverbials();
    define_words();
    define_phrases();
    define_answers();
}
