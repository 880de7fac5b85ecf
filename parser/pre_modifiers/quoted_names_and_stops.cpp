// Quoted names, place attributes and stop words: "長城" 牌 電腦 "Great Wall brand computers",
// 中國 足球 隊 主教練, 這 將 ... and 不可能 ... where no attribute is read.
#include "parser/pre_modifiers/modifier_groups.h"

namespace talmo::parser::bCEP1 {

// Adds readings to null_or_adj_0 of two kinds: attributes made from a quoted noun or a place, and
// stops, which match the first words and answer with an empty list. A stop runs its tests before
// commit, so other readings are shut out only once the tests hold; a test moved behind commit
// would shut them out even when it failed. Some rules return a Rest with a word dropped or moved,
// so a caller cannot take Rest to be a plain tail of Words.
void add_quoted_names_and_stops(Rules<null_or_adj_0> rules) {
    auto [Attributes, Role, Words, Rest] = rules.arguments();
    TextVar W1, W2, W3, H, T, E, M;
    SyntVar NP, Mod;
    SyntListVar Mods, Attributes1;
    SenlistVar After, Words1, Words2, R1, R2, FromQuote;

    // 本 is left out of Rest while the noun stays, so A 本 B is handed on as A B.
    rules.rule("a noun before 本") = {
        Words == cons(single(W1), cons(single("本"), After)),
        is_noun(W1, _),
        commit,
        Attributes == nil,
        Rest == cons(single(W1), After),
    };
    // 中國 女 足 主 教練: the place goes in front of the team's own attributes.
    rules.rule("a place, a noun phrase and a title") = {
        handle_word_0(W1, Words, Words1),
        has_noun_letter(W1, 'm'),
        is_adjective(W1, _),
        np_0(NP, "Preposition Object", H, Words1, Words2),
        is_adjective(H, _),
        !member_0(H, {"女", "男"}),
        l_or_m_0(H),
        Words2 == cons(single(T), After),
        is_noun(T, _),
        has_noun_letter(T, 'o'),
        vice_cons(After),
        NP == phrase(noun_phrase(adjs(Mods, Mod), noun(H)), _),
        adjs_c_0(Attributes1, Words2, Rest),
        Attributes == cons(adj_phrase(preposition(""),
                                      preposition_objects({phrase(
                                          noun_phrase(adjs(cons(plain_adjective(W1), Mods), Mod), noun(H)),
                                          function("Preposition Object"))}),
                                      preposition("的")),
                           Attributes1),
    };
    // Two words change places: the adjective becomes the attribute and the place goes back in
    // front of After. For A 高層 B the attribute is 高層 and Rest is A B.
    rules.rule("a place and an adjective ending in 層") = {
        Words == cons(single(W1), cons(single(W2), After)),
        has_noun_letter(W1, 'm'),
        is_adjective(W2, _),
        text_join(_, "層", W2),
        Attributes == item_list({plain_adjective(W2)}),
        Rest == cons(single(W1), After),
    };
    // "和平" 號: 號 is dropped and the quoted name is the head.
    rules.rule("a quoted noun before 號") = {
        Words == cons(single(QM), cons(single(W2), cons(single(QM), cons(single("號"), After)))),
        is_noun(W2, _),
        hao_end(After),
        Attributes == nil,
        Rest == cons(single(QM), cons(single(W2), cons(single(QM), After))),
    };
    // Here 牌 is a word of its own behind a quotation of one noun. It joins the phrase list after
    // the closing mark, and Rest begins right behind it.
    rules.rule("a quoted noun before 牌") = {
        Words == cons(single(QM), cons(single(W2), cons(single(QM), cons(single("牌"), Rest)))),
        is_noun(W2, _),
        Attributes == item_list({adj_phrase(preposition(""),
                                            preposition_objects({phrase(
                                                phrase_list({eng(QM), noun(W2), eng(QM), adjective("牌")}),
                                                function("Preposition Object"))}),
                                            preposition("的"))}),
    };
    // This also fits the words of the rule above, as it does not look at what follows the closing
    // mark; the more exact rule stands first.
    rules.rule("a quoted noun") = {
        Words == cons(single(QM), cons(single(W2), cons(single(QM), After))),
        is_noun(W2, _),
        adjs_c_0(Attributes1, After, Rest),
        Attributes == cons(adj_phrase(preposition(""),
                                      preposition_objects({phrase(phrase_list({eng(QM), noun(W2), eng(QM)}),
                                                                  function("Preposition Object"))}),
                                      preposition("的")),
                           Attributes1),
    };
    // 上海 "大眾" 汽車: the first noun's English is the attribute.
    rules.rule("a noun before a quoted noun") = {
        Words == cons(single(W1), FromQuote),
        FromQuote == cons(single(QM), cons(single(W3), cons(single(QM), _))),
        is_noun(W1, E),
        !is_verb(W1, _),
        !is_adjective(W1, _),
        is_noun(W3, _),
        adjs_c_0(Attributes1, FromQuote, Rest),
        Attributes == cons(plain_adjective(E), Attributes1),
    };
    // change_adj must hold for exactly this pair of words. W2 may not be a noun as well, since it
    // could then be a head that W1 modifies. The comma stays in Rest with the other words.
    rules.rule("a word, its recorded adjective and a comma") = {
        Words == cons(single(W1), cons(single(W2), cons(single(","), _))),
        is_adjective(W2, _),
        change_adj(W1, W2),
        !is_noun(W2, _),
        commit,
        Attributes == nil,
        Rest == Words,
    };
    // 等 is dropped only where phrase_end_0 accepts what follows; elsewhere it is left for other
    // rules.
    rules.rule("a noun and a closing 等") = {
        Words == cons(single(W1), cons(single("等"), After)),
        is_noun(W1, _),
        phrase_end_0(After),
        commit,
        Attributes == nil,
        Rest == cons(single(W1), After),
    };
    // 請 opens a request, so what follows belongs to a verb and not to a noun's attributes.
    rules.rule("請 first") = {
        Words == cons(single("請"), _),
        commit,
        Attributes == nil,
        Rest == Words,
    };
    // A noun or adjective behind 系 lets it be the written verb "is", so W1 is kept whole as the
    // subject.
    rules.rule("a noun before 系 and a noun or adjective") = {
        Role == "subject",
        Words == cons(single(W1), cons(single("系"), After)),
        is_noun(W1, _),
        noun_or_adj_0(After),
        commit,
        Attributes == nil,
        Rest == Words,
    };
    // 現 after the noun is taken as "now", the start of the predicate, so the noun stands without
    // attributes.
    rules.rule("a noun before 現") = {
        Role == "subject",
        Words == cons(single(W1), cons(single("現"), _)),
        is_noun(W1, _),
        commit,
        Attributes == nil,
        Rest == Words,
    };
    // Neither Attributes nor Rest is bound: there is no answer here, where the rules around it
    // answer with an empty list.
    rules.rule("用 first in a subject is refused") = {
        Role == "subject",
        Words == cons(single("用"), _),
        refuse(),
    };
    // 以 opens an adverbial, "with" or "by", so the noun before it is already complete.
    rules.rule("a noun before 以") = {
        Role == "subject",
        Words == cons(single(W1), cons(single("以"), _)),
        is_noun(W1, _),
        commit,
        Attributes == nil,
        Rest == Words,
    };
    // The adverbs are skipped just to find the verb. With one there, 不可能 means "cannot"; without
    // one the rule fails before commit, and 不可能 can still be read as an adjective.
    rules.rule("不可能 before a verb") = {
        Words == cons(single("不可能"), After),
        null_or_adverb_0(_, After, R1),
        verb_0(_, R1, _),
        commit,
        Attributes == nil,
        Rest == Words,
    };
    // 將 or 在 must be the first word the adverbs leave. It marks the start of a predicate, so 這 is
    // the subject itself and not an attribute.
    rules.rule("這 before adverbs and 將 or 在") = {
        Words == cons(single("這"), After),
        get_adverbs0_0(_, After, R1),
        R1 == cons(single(M), _),
        in_list(M, {"將", "在"}),
        commit,
        Attributes == nil,
        Rest == Words,
    };
    // The measure word is passed over and After is read with the same Role; Attributes and Rest
    // come straight from that inner call.
    rules.rule("件 or 個 gives no attribute") = {
        Words == cons(single(W1), After),
        member_0(W1, {"件", "個"}),
        null_or_adj_0(Attributes, Role, After, Rest),
    };
}

}  // namespace talmo::parser::bCEP1
