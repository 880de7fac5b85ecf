// Whether the words can begin a verb phrase, for the patterns of the fallback analysis; and
// whether what follows a quotation can.
#include "parser/fallback_support/fallback_support.h"

namespace talmo::parser::bCEP2 {
namespace {

void add_vp_begin() {
    Rules<vp_begin> rules;
    auto [Words] = rules.arguments();
    TextVar W1, W2, W3, P, K;
    SenlistVar R, After;
    rules.rule("證明 商標") = {begins(Words, {"證明", "商標"}, _), refuse()};
    // 價格 很 高: a noun, a degree adverb and an adjective are a clause, not a verb phrase.
    rules.rule("a noun, an adverb and an adjective at the end") = {
        Words == list({single(W1), single(W2), single(W3)}, After),
        is_noun(W1, _),
        is_adverb(W2, _),
        is_adjective(W3, _),
        phrase_end_0(After),
        !has_letter("adverb", W2, 'K'),
        !has_letter("adjective", W3, 'b'),
        verb_adverb_cons(W1, W3),
        refuse(),
    };
    rules.rule("an auxiliary or a verb") = {aux_or_verb_0(Words), commit};
    rules.rule("an adverb after an optional comma") = {
        get_comma_0(Words, R),
        adverb_0(_, R, _),
        commit,
    };
    rules.rule("a preposition") = {
        preposition_0(P, Words, _),
        !has_letter("preposition", P, 'e'),
        commit,
    };
    rules.rule("把 or 和") = {
        Words == cons(single(W1), _),
        member_0(W1, {"把", "和"}),
        commit,
    };
    rules.rule("a quotation mark") = {
        Words == cons(single("\""), After),
        vp_begin(After),
        commit,
    };
    // 在 北京 和 上海 之間: the sentence holds a frame of 間, a noun may open the phrase.
    rules.rule("a noun in a sentence with 之間") = {
        member1_2(K, {"間", "之間"}),
        is_preposition(K, _),
        noun_or_adj_0(Words),
        commit,
    };
}

void add_quotation_and_veto() {
    {
        Rules<verb_adverb_cons> rules;
        auto [Word1, Word3] = rules.arguments();
        rules.rule("a verb and an adverb of feature a") = {
            is_verb(Word1, _),
            has_letter("adverb", Word3, 'a'),
            refuse(),
        };
        rules.rule("any other") = {Word1 == Word1, Word3 == Word3};
    }
    {
        Rules<quote_prior_cond> rules;
        auto [Words] = rules.arguments();
        rules.rule("a verb phrase") = {vp_begin(Words), commit};
        rules.rule("a phrase end") = {phrase_end_0(Words), commit};
    }
}

}  // namespace

void define_verb_phrase_start() {
    add_vp_begin();
    add_quotation_and_veto();
}

}  // namespace talmo::parser::bCEP2
