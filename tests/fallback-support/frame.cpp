// The frame that the fallback support relations and the condition and time frames run in here:
// small forms of the readers they call, over the facts that each test sets up, and `answers`,
// which gathers every answer of one relation in the order found.
//
// A word is read by its fact; a noun-phrase list is one noun, a verb-phrase list one verb; a
// phrase ends at the end of the words or at a comma; the phrase-by-phrase analysis ends by
// taking every word as a noun.
#include "parser/fallback_support/fallback_support.h"
#include "tests/support/parser_frame.h"

namespace talmo::parser::bCEP2 {
namespace {

using namespace stand_in;

/// (Relation, Arg1, Arg2, Words, Answers): every answer of the relation.
inline constexpr Relation<In<Text>, In<Text>, In<Text>, In<Strlist>, Out<SyntList>> answers{"answers"};

void define_test_relations() {
    define_plain_and_shown();
    {
        Rules<answers> rules;
        auto [Name, Arg1, Arg2, Words, Answers] = rules.arguments();
        SenlistVar S, R, B, F;
        SyntVar Answer, X;
        SyntListVar I, IB, IF, L;
        TextVar C;
        auto drop_answers = [&](const char* name, const auto& relation) {
            rules.rule(name) = {
                Name == name,
                plain(Words, S),
                collect(Answer, {relation(S, R), shown(R, I), Answer == phrase_list(I)}, Answers),
            };
        };
        drop_answers("rid_of_zhe", rid_of_zhe);
        drop_answers("rid_of_lai_shuo", rid_of_lai_shuo);
        drop_answers("get_ba", get_ba);
        drop_answers("rid_of_huan", rid_of_huan);
        drop_answers("get_ph_comma", get_ph_comma);
        rules.rule("when_adv_prep") = {
            Name == "when_adv_prep",
            plain(Words, S),
            collect(Answer,
                    {when_adv_prep(Arg1, C, S, R),
                     shown(R, I),
                     Answer == sentence1(conjunction(C), phrase_list(I))},
                    Answers),
        };
        // The auxiliary, then the words before and after the disposal word around "/".
        rules.rule("search_ba_jiang") = {
            Name == "search_ba_jiang",
            plain(Words, S),
            collect(Answer,
                    {search_ba_jiang(S, C, B, F),
                     shown(B, IB),
                     shown(F, IF),
                     join_lists<Synt>(IB, cons(noun("/"), IF), L),
                     Answer == sentence1(conjunction(C), phrase_list(L))},
                    Answers),
        };
        rules.rule("vp_begin") = {
            Name == "vp_begin",
            plain(Words, S),
            collect(Answer, {vp_begin(S), Answer == eng("yes")}, Answers),
        };
        rules.rule("cls_adv_cons0") = {
            Name == "cls_adv_cons0",
            plain(Words, S),
            collect(Answer, {cls_adv_cons0(S), Answer == eng("yes")}, Answers),
        };
        // The first reading of the phrase-by-phrase analysis.
        rules.rule("ph_parsing0_0") = {
            Name == "ph_parsing0_0",
            plain(Words, S),
            collect(Answer,
                    {once({ph_parsing0_0(S, I)}), Answer == sentence1(phrase_list(I), phrase_list(nil))},
                    Answers),
        };
        rules.rule("vp_prior_cond") = {
            Name == "vp_prior_cond",
            plain(Words, S),
            collect(Answer, {vp_prior_cond(S), Answer == eng("yes")}, Answers),
        };
        // The first reading after the subject of one noun Arg1.
        rules.rule("ph_parsing0_c") = {
            Name == "ph_parsing0_c",
            plain(Words, S),
            collect(Answer,
                    {once({ph_parsing0_c(nps_of(Arg1, nil, "subject"), Arg1, I, S)}),
                     Answer == sentence1(phrase_list(I), phrase_list(nil))},
                    Answers),
        };
        // The first item of the subject Arg1 and the verb Arg2 before the words.
        rules.rule("ph_sentence_c2") = {
            Name == "ph_sentence_c2",
            plain(Words, S),
            collect(Answer,
                    {once({ph_sentence_c2(adverbial(nil),
                                          nps_of(Arg1, nil, "subject"),
                                          pred(phrase(vp0(advs(nil), plain_verb_group(Arg2), adverbial(nil)),
                                                      function("predicator"))),
                                          X,
                                          S,
                                          R)}),
                     shown(R, I),
                     Answer == sentence1(X, phrase_list(I))},
                    Answers),
        };
    }
}

void define_readers() {
    define_phrase_end_at_comma(false);
    drops<get_comma_0>(",");
    {
        Rules<rid_of_zai_0> rules;
        auto [Words, Rest] = rules.arguments();
        TextVar W;
        rules.rule("當 or 在") = {Words == cons(single(W), Rest), in_list(W, {"當", "在"}), commit};
        rules.rule("none") = {Rest == Words};
    }
    define_members();
    {
        Rules<replaced_by_dic_0> rules;
        auto [Class, Word, Letter, Listed] = rules.arguments();
        rules.rule("listed") = {in_list(Word, Listed)};
        rules.rule("noun") = {Class == "noun", letter_of(noun_property0, Word, Letter)};
        rules.rule("adverb") = {Class == "adverb", letter_of(adv_property0, Word, Letter)};
        rules.rule("adjective") = {Class == "adjective", letter_of(adj_property0, Word, Letter)};
    }
    each_reading<noun_0>(is_noun);
    {
        Rules<get_verb_0> rules;
        auto [Tree, Verb] = rules.arguments();
        rules.rule("a plain verb phrase") = {Tree == phrase(vp0(_, verbs(_, Verb), _), _)};
    }
    {
        Rules<null_or_adverb_0> rules;
        auto [Adverb, Words, Rest] = rules.arguments();
        TextVar A;
        rules.rule("an adverb") = {Words == cons(single(A), Rest), is_adverb(A, _), Adverb == adverb(A)};
        rules.rule("none") = {Adverb == adverb(""), Rest == Words};
    }
    {
        Rules<pre_adj_begin_0> rules;
        auto [Words, Rest] = rules.arguments();
        rules.rule("nothing to drop") = {Rest == Words};
    }
    {
        Rules<adj_adverbs0_0> rules;
        auto [Adverbs, Words, Rest] = rules.arguments();
        rules.rule("none") = {Adverbs == nil, Rest == Words};
    }
    may_drop<get_de_0>("的");
    drops<rid_of_liao_0>("了");
    each_reading<verb_0>(is_verb);
    each_reading<adjective_0>(is_adjective);
    each_reading<adverb_0>(is_adverb);
    {
        Rules<aux_or_verb_0> rules;
        auto [Words] = rules.arguments();
        TextVar W;
        rules.rule("a verb") = {Words == cons(single(W), _), is_verb(W, _)};
    }
    {
        Rules<noun_or_adj_0> rules;
        auto [Words] = rules.arguments();
        TextVar W;
        rules.rule("a noun") = {Words == cons(single(W), _), is_noun(W, _)};
        rules.rule("an adjective") = {Words == cons(single(W), _), is_adjective(W, _)};
    }
    {
        Rules<one_adjs_0> rules;
        auto [Mods, Words, Rest] = rules.arguments();
        rules.rule("none") = {Mods == nil, Rest == Words};
    }
    {
        Rules<simple_nps_0> rules;
        auto [NPs, Head, Role, Words, Rest] = rules.arguments();
        rules.rule("one noun") = {
            Words == cons(single(Head), Rest), is_noun(Head, _), NPs == nps_of(Head, nil, Role)};
    }
    {
        Rules<ph_vps_0> rules;
        auto [VPs, Verb, Subject, Role, Words, Rest] = rules.arguments();
        rules.rule("one verb") = {
            Subject == Subject,
            Words == cons(single(Verb), Rest),
            is_verb(Verb, _),
            VPs ==
                vp2s({phrase(vp0(advs(nil), plain_verb_group(Verb), adverbial(nil)), function(Role))}, Role),
        };
    }
}

// The groups of the phrase-by-phrase analysis that run here: the condition and time frames,
// then one word after another as nouns.
void define_phrase_by_phrase() {
    Rules<ph_parsing0_0> rules;
    auto [Words, Items] = rules.arguments();
    TextVar W;
    SenlistVar Rest;
    SyntListVar More;
    rules.rule("no words") = {Words == nil, commit, Items == nil};
    add_when_frames(rules);
    rules.rule("a word as a noun") = {
        Words == cons(single(W), Rest), ph_parsing0_0(Rest, More), Items == cons(noun(W), More)};
}

}  // namespace
}  // namespace talmo::parser::bCEP2

void talmo_define_rules() {
    talmo::parser::bCEP2::define_fallback_support();
    talmo::parser::bCEP2::define_test_relations();
    talmo::parser::bCEP2::define_readers();
    talmo::parser::bCEP2::define_phrase_by_phrase();
}
