// Whole clauses and groups standing as items of a phrase list: two clauses that share one
// subject, sentence-level items and nested lists, literal English, quotations and groups.
#include "generation/driver/driver.h"
#include "generation/driver/lists.h"
#include "generation/phrase_lists/phrase_list_groups.h"
#include "generation/vocabulary.h"
#include "generation/word_forms/word_forms.h"

namespace talmo::generation::bCET0 {
namespace {

// Words that stand before a quotation in English rather than inside it.
constexpr WordPair quotation_lead_words[] = {{"一個", " a"}, {"一", " a"}, {"現行", " current"}};

void add_clause_pair_rules(Rules<tran_phrase_list_0> rules) {
    auto [Items, Acc, English] = rules.arguments();
    TextVar T1, T2, Own, Cut;
    SyntVar S1, S2, S4, S5, Subject4, P1, P4, Ph;
    SyntListVar L4, After;

    // 因為 生病 , 他 沒有 來: "he did not come,since he was ill". The subjectless clause
    // follows with 他 as its subject.
    rules.rule("cause clause before a 他 clause") = {
        Items == items({S1, comma(","), conjunction(""), S4}),
        S1 == sentence(adverbial(nil), no_subject(), P1),
        S4 == sentence(_, Subject4, P4),
        !(Subject4 == no_subject()),
        get_noun_0("subject", Subject4, "他"),
        !(P4 == vp2s(nil, _)),
        tran_sentence_0(0, S4, Acc, T1),
        text_join(T1, ",since", T2),
        tran_sentence_0(0, sentence(adverbial(nil), word_subject("他"), P1), T2, English),
        commit,
    };
    // 我 去過 , 昨天 又 去了: the second clause takes 我 as its subject.
    rules.rule("我 clause before a subjectless clause") = {
        Items == items({S1, comma(","), conjunction(""), S4}),
        S1 == sentence(_, np2s(items({phrase(noun_phrase(_, noun("我")), _)}), _), P1),
        S4 == sentence(adverbial(L4), no_subject(), P4),
        L4 != nil,
        P1 == vp2s(cons(Term<Synt>(_), _), _),
        P4 == vp2s(cons(Term<Synt>(_), _), _),
        tran_sentence_0(0, S1, Acc, T1),
        text_join(T1, ",", T2),
        tran_sentence_0(0, sentence(adverbial(L4), word_subject("我"), P4), T2, English),
        commit,
    };
    // 是 由 他 寫的 , 這 本 書 ...: "written by him, ..." without the leading form of be. Only the
    // phrase's own English is looked at: an earlier clause's "is" in Acc stays.
    rules.rule("subjectless 是 passive") = {
        Items == list({conjunction(""), S2}, After),
        S2 == sentence(adverbial(nil), no_subject(), vp2s(items({Ph}), _)),
        Ph == phrase(passive_voice(auxiliary("是"), _, _, _), _),
        After == list<SyntList>({comma(","), conjunction(""), S5}, _),
        S5 == sentence(_, some_noun_phrases(), _),
        tran_phrase_0(Ph, "", "", "", Acc, T1),
        text_join(Acc, Own, T1),
        rid_of_be(Own, Cut),
        text_join(Acc, Cut, T2),
        commit,
        tran_phrase_list_0(After, T2, English),
    };
}

void add_sentence_level_rules(Rules<tran_phrase_list_0> rules) {
    auto [Items, Acc, English] = rules.arguments();
    TextVar T1, T2;
    SyntVar S1, S2, Subject2, Item;
    SyntListVar Rest, Inner;

    rules.rule("sentence before a sentence with a subject") = {
        Items == cons(S1, Rest),
        Rest == cons(S2, _),
        S2 == sentence(_, Subject2, _),
        !(Subject2 == no_subject()),
        S1 == sentence(_, _, _),
        commit,
        tran_sentence_0(1, S1, Acc, T1),
        text_join(T1, ",", T2),
        tran_phrase_list_0(Rest, T2, English),
    };
    const Term<Synt> sentence_items[] = {
        sentence(_, _, _), sentence4(_, _, _, _), sentence2(_, _, _), sentence3(_, _, _, _, _)};
    const char* const names[] = {"sentence", "sentence4", "sentence2", "sentence3"};
    for (std::size_t i = 0; i < std::size(sentence_items); ++i) {
        rules.rule(names[i]) = {
            Items == cons(Item, Rest),
            Item == sentence_items[i],
            commit,
            tran_sentence_0(1, Item, Acc, T1),
            tran_phrase_list_0(Rest, T1, English),
        };
    }
    rules.rule("nested phrase list") = {
        Items == cons(phrase_list(Inner), Rest),
        commit,
        tran_phrase_list_0(Inner, Acc, T1),
        tran_phrase_list_0(Rest, T1, English),
    };
}

void add_literal_rules(Rules<tran_phrase_list_0> rules) {
    auto [Items, Acc, English] = rules.arguments();
    TextVar Literal, E, T1;
    SyntVar Item;
    SyntListVar Rest;

    // No later rule takes a connective or a literal, so these two commit at once.
    rules.rule("connective phrase") = {
        Items == cons(Item, Rest),
        Item == conj_ph(_),
        commit,
        get_eng_meaning_0(Item, "", "", "", E),
        text_join(Acc, E, T1),
        tran_phrase_list_0(Rest, T1, English),
    };
    // 他 不 是 老師 嗎 ?, read as do, the subject and the verb phrase: a verb phrase whose English
    // begins with be or a modal puts that word in front, agreed with the subject, and takes no do:
    // "isn't he teacher", "aren't you student", "shouldn't he come"; 你 不 喜歡 書 嗎 keeps "don't
    // you like book".
    {
        TextVar D, Q, T, Token, After, N, Expanded, Aux, R, S, T3;
        SyntVar Subject, Predicate;
        rules.rule("a negated question on be or a modal") = {
            Items == list({eng(D), Subject, eng(Q), Predicate}, Rest),
            member(D, {"don't", "doesn't"}),
            Subject == np2s(_, _),
            Predicate == phrase(_, _),
            tran_phrase_0(Predicate, "", "", "", "", T),
            first_token(T, Token, After),
            member(Token, modals_and_past_be({"is", "are", "am"})),
            commit,
            tran_phrases_0(Subject, "", "", "", "", S),
            get_noun_0("subject", Subject, N),
            format_text(Expanded, " %s not%s", {Token, After}),
            get_question_auxiliary("", N, Expanded, Aux, R),
            format_text(T3, "%s%s%s %s%s", {Acc, Aux, S, Q, R}),
            tran_phrase_list_0(Rest, T3, English),
        };
    }
    rules.rule("literal English") = {
        Items == cons(eng(Literal), Rest),
        commit,
        format_text(T1, "%s %s", {Acc, Literal}),
        tran_phrase_list_0(Rest, T1, English),
    };
    rules.rule("participle phrase") = {
        Items == cons(Item, Rest),
        Item == participle_np(_, _),
        tran_phrase_0(Item, "", "", "", Acc, T1),
        commit,
        tran_phrase_list_0(Rest, T1, English),
    };
}

void add_quotation_rule(Rules<tran_phrase_list_0> rules) {
    auto [Items, Acc, English] = rules.arguments();
    TextVar H, M, A, Role, Lead, T;
    SyntVar P1, GroupRole;
    SyntListVar Phrases, Attributes, Rest;

    // "一個 新 政策": a "new policy" -- the article goes in front of the quotation mark.
    rules.rule("quotation opening with a lead word") = {
        Items == list({noun("\""), np2s(cons(P1, Phrases), GroupRole)}, Rest),
        P1 == phrase(noun_phrase(adjs(cons(adj_ph(advs1(_), adjective(A)), Attributes), modify(M)), noun(H)),
                     function(Role)),
        M == H,
        member_pair(A, Lead, pair_table(quotation_lead_words)),
        text_join(Acc, Lead, T),
        commit,
        tran_phrase_list_0(
            list({noun("\""),
                  np2s(cons(phrase(noun_phrase(adjs(Attributes, modify(H)), noun(H)), function(Role)),
                            Phrases),
                       GroupRole)},
                 Rest),
            T,
            English),
    };
}

void add_group_rules(Rules<tran_phrase_list_0> rules) {
    auto [Items, Acc, English] = rules.arguments();
    TextVar E, T;
    SyntVar Item;
    SyntListVar Rest;

    // 他 須 不寫信 read phrase by phrase: the auxiliary agrees with the noun phrase before it, and
    // the verb phrase after it takes the form it asks for: "he has to not write a letter".
    {
        TextVar A, F, N, T1, T2;
        SyntVar Phrase;
        rules.rule("a subject, an auxiliary and verb phrases") = {
            Items == list<SyntList>({Item, auxiliary(A), Phrase}, Rest),
            Item == np2s(_, _),
            Phrase == vp2s(_, _),
            get_noun_0("subject", Item, N),
            N != "",
            get_voice(A, "", "", _, "", F),
            tran_phrases_0(Item, "", "", "", Acc, T),
            get_eng_meaning_0(auxiliary(A), "", N, "", E),
            english_join_unrepeated(T, E, T1),
            tran_phrases_0(Phrase, "", "", F, T1, T2),
            commit,
            tran_phrase_list_0(Rest, T2, English),
        };
        rules.rule("a subject, an auxiliary and a verb phrase alone") = {
            Items == list<SyntList>({Item, auxiliary(A), Phrase}, Rest),
            Item == np2s(_, _),
            Phrase == phrase(_, function("predicator")),
            get_noun_0("subject", Item, N),
            N != "",
            get_voice(A, "", "", _, "", F),
            tran_phrases_0(Item, "", "", "", Acc, T),
            get_eng_meaning_0(auxiliary(A), "", N, "", E),
            english_join_unrepeated(T, E, T1),
            tran_phrase_0(Phrase, "", "", F, T1, T2),
            commit,
            tran_phrase_list_0(Rest, T2, English),
        };
    }
    rules.rule("noun-phrase group") = {
        Items == cons(Item, Rest),
        Item == np2s(_, _),
        tran_phrases_0(Item, "", "", "", Acc, T),
        commit,
        tran_phrase_list_0(Rest, T, English),
    };
    rules.rule("verb-phrase group") = {
        Items == cons(Item, Rest),
        Item == vp2s(_, _),
        commit,
        tran_phrases_0(Item, "", "", "", Acc, T),
        tran_phrase_list_0(Rest, T, English),
    };
    rules.rule("attribute group") = {
        Items == cons(Item, Rest),
        Item == adjs(_, modify(_)),
        commit,
        tran_adjs_0(Item, "attribute", "", "", "", E, _, _),
        text_join(Acc, E, T),
        tran_phrase_list_0(Rest, T, English),
    };
}

}  // namespace

void add_sentence_item_rules(Rules<tran_phrase_list_0> rules) {
    add_clause_pair_rules(rules);
    add_sentence_level_rules(rules);
    add_literal_rules(rules);
    add_quotation_rule(rules);
    add_group_rules(rules);
}

void define_rid_of_be() {
    Rules<rid_of_be> rules;
    auto [Text, Result] = rules.arguments();
    TextVar Word, Remainder;

    rules.rule("leading form of be") = {
        first_token(Text, Word, Remainder),
        member(Word, {"is", "are", "was", "were"}),
        commit,
        Result == Remainder,
    };
    rules.rule("anything else") = {Result == Text};
}

}  // namespace talmo::generation::bCET0
