// The frame that the whole-sentence patterns run in here: small forms of what they call, over
// the dictionary facts that each test sets up, and `answers`, which gathers every answer of
// ph_sentence in the order found.
//
// A word of a class is read by its is_* fact. A noun phrase is one noun, as the bare noun phrase
// the grammar builds. A verb group is one verb; what follows it is a noun object (vp1) or nothing
// (vp0). The second rule set reads a noun and a verb phrase, or a verb phrase alone. A question
// that begins with 哪 is one the fixed question patterns know.
#include "parser/clauses/support.h"
#include "parser/driver/driver.h"
#include "parser/sentence_forms/sentence_forms.h"
#include "parser/sentences/sentences.h"
#include "parser/vocabulary.h"
#include "tests/support/parser_frame.h"

namespace talmo::parser::bCEP0 {
namespace {

using namespace stand_in;

/// (Words, Answers): every answer of ph_sentence, each as sentence1(Tree, phrase_list(words left)).
inline constexpr Relation<In<Strlist>, Out<SyntList>> answers{"answers"};

void define_words() {
    define_word_classes();
    drops<get_comma_0>(",");
    drops<rid_of_exclama>("啊");
    drops<rid_of_er>("而");
    drops<rid_of_shi_0>("是");
    drops<rid_of_dao>("到");
    drops<rid_of_qu>("去");
    drops<rid_of_you>("有");
    {
        Rules<phrase_end_0> rules;
        auto [Words] = rules.arguments();
        TextVar W;
        rules.rule("no words") = {Words == nil, commit};
        rules.rule("a mark") = {
            Words == cons(single(W), _), in_list(W, {",", "^", ".", "嗎", "吧", "啊"}), commit};
    }
    define_members();
    {
        Rules<replaced_by_dic_0> rules;
        auto [Class, Word, Letter, Exceptions] = rules.arguments();
        rules.rule("an exception") = {in_list(Word, Exceptions), commit};
        rules.rule("noun") = {Class == "noun", letter_of(noun_property0, Word, Letter), commit};
        rules.rule("adjective") = {Class == "adjective", letter_of(adj_property0, Word, Letter), commit};
        rules.rule("adverb") = {Class == "adverb", letter_of(adv_property0, Word, Letter), commit};
        rules.rule("verb") = {Class == "verb", letter_of(vi_property0, Word, Letter), commit};
    }
    {
        Rules<noun_or_adj_0> rules;
        auto [Words] = rules.arguments();
        TextVar W;
        rules.rule("noun or adjective") = {Words == cons(single(W), _),
                                           either(is_noun(W, _), is_adjective(W, _))};
    }
}

void define_phrases() {
    {
        Rules<append_words> rules;
        auto [Front, Back, Whole] = rules.arguments();
        SenVar X;
        SenlistVar More, Joined;
        rules.rule("empty front") = {Front == nil, Whole == Back};
        rules.rule("an item in front") = {
            Front == cons(X, More), append_words(More, Back, Joined), Whole == cons(X, Joined)};
    }
    role_first_noun_phrase<np_0>();
    role_first_noun_phrase<np0_0>();
    head_first_noun_phrase<simple_np_0>();
    head_first_noun_phrase<phrase_np_0>();
    noun_phrase_list<nps_0>();
    noun_phrase_list<nps0_0>();
    noun_phrase_list<simple_nps_0>();
    {
        Rules<null_or_NPS_0> rules;
        auto [NPs, Head, Role, Words, Rest] = rules.arguments();
        rules.rule("a noun") = {noun_0(Head, Words, Rest), NPs == word_np(Head, Role)};
        rules.rule("none") = {NPs == np2s(nil, function("")), Head == "", Rest == Words};
    }
    {
        Rules<get_adverbs0_0> rules;
        auto [Items, Words, Rest] = rules.arguments();
        rules.rule("none") = {Items == nil, Rest == Words};
    }
    {
        Rules<get_verbs0_0> rules;
        auto [Verbs, Verb, Words, Rest] = rules.arguments();
        SenlistVar R;
        TextVar A;
        rules.rule("a verb") = {verb_0(Verb, Words, Rest), Verbs == plain_verb_group(Verb)};
        rules.rule("an auxiliary and a verb") = {
            auxiliary_0(A, Words, R),
            verb_0(Verb, R, Rest),
            Verbs == verbs({auxiliary(A), advs(nil), verb(Verb), adverb("")}, Verb),
        };
    }
    {
        Rules<vp_begin> rules;
        auto [Words] = rules.arguments();
        TextVar W;
        rules.rule("a verb or an auxiliary") = {Words == cons(single(W), _),
                                                either(is_verb(W, _), is_auxiliary(W, _))};
    }
    {
        Rules<get_VP_rest_0> rules;
        auto [VP, Advs, Verbs, Verb, Subject, Role, Words, Rest] = rules.arguments();
        TextVar N;
        rules.rule("a noun object") = {
            Words == cons(single(N), Rest),
            is_noun(N, _),
            VP == phrase(vp1(Advs, Verbs, word_np(N, "object"), adverbial(nil)), function(Role)),
        };
        rules.rule("nothing after") = {Rest == Words,
                                       VP == phrase(vp0(Advs, Verbs, adverbial(nil)), function(Role))};
    }
    {
        Rules<adv_VP_0> rules;
        auto [VP, Subject, Verb, Role, Words, Rest] = rules.arguments();
        SyntVar Verbs;
        SenlistVar R;
        rules.rule("verb and what follows") = {
            get_verbs0_0(Verbs, Verb, Words, R),
            get_VP_rest_0(VP, advs(nil), Verbs, Verb, Subject, Role, R, Rest),
        };
    }
    {
        Rules<vp_0> rules;
        auto [VP, Subject, Verb, Role, Words, Rest] = rules.arguments();
        rules.rule("as adv_VP_0") = {adv_VP_0(VP, Subject, Verb, Role, Words, Rest)};
    }
    {
        Rules<adv_VPS_0> rules;
        auto [VPs, Verb, Subject, Role, Words, Rest] = rules.arguments();
        SyntVar VP;
        rules.rule("one verb phrase") = {adv_VP_0(VP, Subject, Verb, Role, Words, Rest),
                                         VPs == vp2s({VP}, Role)};
    }
    // Any verb group may follow a condition, and a condition's verb phrases stay as they are.
    {
        Rules<decomma_cond> rules;
        rules.rule("any") = {};
    }
    {
        Rules<change_conj> rules;
        auto [VerbPhrases, Joined] = rules.arguments();
        rules.rule("as they are") = {Joined == VerbPhrases};
    }
    {
        Rules<adverbialh_0> rules;
        auto [Adverbial, Kind, Target, Words, Rest] = rules.arguments();
        rules.rule("none") = {Adverbial == adverbial(nil), Rest == Words};
    }
    {
        Rules<null_advh_cons> rules;
        auto [Words] = rules.arguments();
        rules.rule("words remain") = {Words != nil};
    }
    {
        Rules<adverbialh_end> rules;
        rules.rule("any") = {};
    }
    {
        Rules<get_sentence> rules;
        auto [Tree, Subject, VerbPhrases] = rules.arguments();
        rules.rule("question") = {
            is_question(), commit, Tree == sentence4(conjunction(""), adverbial(nil), Subject, VerbPhrases)};
        rules.rule("statement") = {Tree == sentence(adverbial(nil), Subject, VerbPhrases)};
    }
    // The second rule set: a subject and one verb phrase.
    {
        Rules<ph_sentence_c> rules;
        auto [Adverbial, Tree, Words, Rest] = rules.arguments();
        SyntVar NP, VP;
        TextVar Head;
        SenlistVar R;
        rules.rule("subject and verb phrase") = {
            nps0_0(NP, Head, "subject", Words, R),
            adv_VP_0(VP, Head, _, "predicator", R, Rest),
            Tree == sentence(Adverbial, NP, vp2s({VP}, "predicator")),
        };
    }
    // The fixed question patterns know 哪 ... ?.
    {
        Rules<pattern_matching_0> rules;
        auto [Tree, Words, Rest] = rules.arguments();
        rules.rule("哪") = {Words == cons(single("哪"), Rest), Tree == phrase_list({eng("which")})};
        rules.rule("哪, a second answer") = {Words == cons(single("哪"), Rest),
                                             Tree == phrase_list({eng("where")})};
    }
    // The corpus has one row: 早安 "good morning".
    {
        Rules<corpus_0> rules;
        auto [Pattern, Template] = rules.arguments();
        rules.rule("早安") = {Pattern == Term<SyntList>({mark("早安")}),
                              Template == Term<SyntList>({eng("good morning")})};
    }
    {
        Rules<get_interpreter_0> rules;
        auto [Words, Rest, Pattern, Slots] = rules.arguments();
        TextVar W;
        rules.rule("one word") = {
            Pattern == Term<SyntList>({mark(W)}), Words == cons(single(W), Rest), Slots == nil};
    }
    {
        Rules<match_corpus_0> rules;
        auto [Slots, Template, Items] = rules.arguments();
        rules.rule("the template") = {Items == Template};
    }
}

void define_answers() {
    define_plain_and_shown();
    Rules<answers> rules;
    auto [Words, Answers] = rules.arguments();
    SenlistVar S, R;
    SyntVar Tree, Answer;
    SyntListVar I;
    rules.rule("ph_sentence") = {
        plain(Words, S),
        collect(Answer,
                {ph_sentence(Tree, S, R), shown(R, I), Answer == sentence1(Tree, phrase_list(I))},
                Answers),
    };
}

}  // namespace
}  // namespace talmo::parser::bCEP0

void talmo_define_rules() {
    using namespace talmo::parser::bCEP0;
    define_whole_sentences();
    define_words();
    define_phrases();
    define_answers();
}
