// Appositions (北京 ( 中國 首都 ), 主席 ^ 主席), whether a word stands outside the noun phrase
// before it, and noun-adjective pairs read in reverse (質量 好 "good quality").
#include "parser/phrase_noun_phrases/phrase_noun_phrases.h"
#include "parser/sentence_forms/sentence_forms.h"
#include "parser/verb_phrase_support/verb_phrase_support.h"

namespace talmo::parser::bCEP0 {
namespace {

// handle_appositive_0 offers its readings in turn. Of its rules just the bracketed noun phrase
// commits, so when a later step fails the caller can come back for a further reading, and in the
// end for the noun phrase with nothing attached.
void add_appositions() {
    {
        Rules<handle_appositive_0> rules;
        rules.stand_in(StandIn::answers_first, "parser/recognisers/leading_words.native.cpp");
        auto [Out, NP, Role, Words, Rest] = rules.arguments();
        TextVar W, Head, Head2;
        SenlistVar T, Inside, R;
        SyntVar NP2;
        SyntListVar Items;
        // 他 ( Tom ): the name in brackets goes.
        rules.rule("a bracketed name") = {
            Words == plain_words({"(", W, ")"}, Rest),
            has_noun_letter(W, 'n'),
            is_noun(W, W),
            NP == phrase(noun_phrase(adjs(_, modify(_)), noun(Head)), _),
            has_noun_letter(Head, 'N'),
            Out == NP,
        };
        // Inside has to be read to its end (the rest given is nil), so brackets that hold more
        // than one noun phrase fall through to the remark below. The commit stands after that
        // reading: earlier, it would cut off the remark for brackets that do not parse.
        rules.rule("a bracketed noun phrase") = {
            begins(Words, {"("}, T),
            searchkey1_0(T, ")", Inside, Rest),
            phrase_np_0(NP2, _, Role, Inside, nil),
            commit,
            Out == phrase_list({NP, noun("("), NP2, noun(")")}),
        };
        // The bracket is recognised but not taken: Rest is Words again, so "(", the word and ")"
        // stay for the caller. text_join with its middle left open asks whether the word starts
        // with 見.
        rules.rule("a reference after a subject") = {
            Role == "subject",
            Words == plain_words({"(", W, ")"}, _),
            is_adverb(W, _),
            text_join("見", _, W),
            Out == NP,
            Rest == Words,
        };
        // Brackets whose contents are not one noun phrase come here. appositive_cons judges them
        // by the role and by the words after "(", and closed_stretch_items turns the stretch up to
        // ")" into items that stay between the two brackets in the output.
        rules.rule("a bracketed remark") = {
            begins(Words, {"("}, T),
            appositive_cons(Role, T),
            searchkey1_0(T, ")", Inside, Rest),
            closed_stretch_items(Inside, Items),
            Out == phrase_list({NP, noun("("), phrase_list(Items), noun(")")}),
        };
        // 主席 ^ 主席: the same head read twice.
        rules.rule("a noun phrase in apposition") = {
            begins(Words, {"^"}, T),
            once({
                phrase_np_0(NP2, Head2, Role, T, Rest),
                phrase_end_0(Rest),
            }),
            !conjunction_0(_, Rest, _),
            !begins(Rest, {"^"}, _),
            NP == phrase(noun_phrase(_, noun(Head)), _),
            match_appositive(Head, Head2),
            Out == phrase_list({NP, noun("--"), NP2}),
        };
        // This rule holds for whatever words follow, none included, so a noun phrase with nothing
        // attached still gets an answer.
        rules.rule("nothing attached") = {Out == NP, Rest == Words};
    }
    {
        // Two equal heads are not enough: a word that also has a verb reading is turned down,
        // since its second occurrence may be the predicate and not an apposition. 主席 and 主席 match
        // if 主席 is no verb; two different heads never match.
        Rules<match_appositive> rules;
        auto [Head1, Head2] = rules.arguments();
        rules.rule("the same head, not a verb") = {Head1 == Head2, !is_verb(Head1, _), commit};
    }
}

// A yes-or-no test on a word and the words after it. refuse() answers no at once and keeps the
// last rule, which accepts everything, from being reached; a rule that merely fails passes the
// question on. A new veto therefore has to end in refuse() and stand above the last rule.
void add_no_c_cond() {
    Rules<noCcond_0> rules;
    auto [Word, Words] = rules.arguments();
    TextVar V, K;
    SenlistVar R, R1, R2, R3, After, Joined;

    rules.rule("comma and 有") = {begins(Words, {",", "有"}, _)};
    rules.rule("a verb group of being") = {
        get_comma_0(Words, R),
        get_adverbs0_0(_, R, R1),
        get_verbs0_0(_, V, R1, _),
        replaced_by_dic_0("verb", V, 'm', {"是", "為"}),
        refuse(),
    };
    // An adjective with a noun still ahead can modify that noun, so it is not taken to stand
    // outside the phrase.
    rules.rule("an adjective before a noun") = {
        is_adjective(Word, _),
        one_adjs_0(_, Words, R),
        noun_0(_, R, _),
        refuse(),
    };
    // Has to come before the next rule: 在 read as a preposition would be refused there, whatever
    // the word before it is.
    rules.rule("在 after a verb f or I") = {begins(Words, {"在"}, _), f_or_i(Word), commit};
    rules.rule("a preposition follows") = {Words == cons(single(K), _), is_preposition(K, _), refuse()};
    rules.rule("的 or 之 follows") = {Words == cons(single(K), _), member_0(K, {"的", "之"}), refuse()};
    // 研究 問題 的 方法 是: the word is the verb of a relative attribute.
    rules.rule("the verb of a relative attribute") = {
        member1_2(K, {"的", "之"}),
        is_void(K, _),
        get_verbs0_0(_, V, cons(single(Word), Words), R),
        vt(V),
        !has_letter("verb", V, 'p'),
        noun_or_adj_0(R),
        searchkeystr1_0(R, K, _, After),
        one_adjs_0(_, After, R2),
        noun_0(_, R2, R3),
        vp_begin(R3),
        refuse(),
    };
    rules.rule("any other") = {};
}

// In 質量 好 , 價格 低 the first rule set takes 質量 好 and ph_rev_npsc_0 takes the comma and 價格 低. The
// result is a list of 好 質量, a comma and 低 價格, in the order English needs.
void add_reversed_pairs() {
    // Turns a pair round: the noun becomes the head, and the adjective, with its degree adverbs if
    // there are some, becomes the modifier in front of it.
    auto pair = [](const Term<Text>& noun_word,
                   const Term<SyntList>& adverbs,
                   const Term<Text>& adjective_word,
                   const Term<Text>& role) {
        return modified_noun_phrase({adj_ph(advs1(adverbs), adjective(adjective_word))}, noun_word, role);
    };
    {
        // The first pair is tested harder than those that follow: its noun must not be an
        // adjective as well, nor its adjective a noun or a preposition. Without this, ordinary
        // neighbours with double readings would be turned round. The pair also needs ph_rev_npsc_0
        // to accept what comes after it.
        Rules<ph_rev_nps> rules;
        auto [NPs, Role, Words, Rest] = rules.arguments();
        TextVar N, A;
        SenlistVar T;
        SyntListVar More;
        // The opening mark of a title is no noun: 《 新 的 戰爭 》 holds no "<" that 新 modifies.
        rules.rule("a noun and its adjective") = {
            Words == plain_words({N, A}, T),
            N != "發展",
            N != "<",
            once({
                is_noun(N, _),
                is_adjective(A, _),
                !is_noun(A, _),
                !is_adjective(N, _),
                !is_preposition(A, _),
                ph_rev_npsc_0(More, Role, T, Rest),
            }),
            NPs == np2s(cons(pair(N, nil, A, Role), More), function(Role)),
        };
    }
    {
        // Reads what follows a pair, calling itself after each comma. It fails on words that
        // neither continue the list nor stop it, and the whole reversed reading fails with it.
        Rules<ph_rev_npsc_0> rules;
        auto [Items, Role, Words, Rest] = rules.arguments();
        TextVar S, N, D, A, K;
        SenlistVar T;
        SyntListVar More;
        // The particle stays at the head of Rest, so the caller can still use it to close an
        // attribute.
        rules.rule("的 or 之 stops") = {
            Words == cons(single(K), _),
            member_0(K, {"的", "之"}),
            commit,
            Items == nil,
            Rest == Words,
        };
        // In ", 質量 最 好" the four words give N = 質量, D = 最 and A = 好, and 最 goes into the pair as
        // its adverb. The three-word rule below would have to read 最 as the adjective. Both "^"
        // and "," come out as a comma.
        rules.rule("comma, a noun, a degree adverb and an adjective") = {
            Words == plain_words({S, N, D, A}, T),
            member_0(S, {"^", ","}),
            once({
                is_noun(N, _),
                is_adjective(A, _),
                member_0(D, {"最", "較", "比較", "十分", "非常"}),
            }),
            ph_rev_npsc_0(More, Role, T, Rest),
            Items == list({comma(","), pair(N, {adverb(D)}, A, Role)}, More),
        };
        rules.rule("comma, a noun and an adjective") = {
            Words == plain_words({S, N, A}, T),
            member_0(S, {"^", ","}),
            once({
                is_noun(N, _),
                is_adjective(A, _),
            }),
            ph_rev_npsc_0(More, Role, T, Rest),
            Items == list({comma(","), pair(N, nil, A, Role)}, More),
        };
        // 和 brings in the last pair: there is no further call, and Rest is what follows the
        // adjective, without a test for 的 or a phrase end.
        rules.rule("和, a noun and an adjective") = {
            Words == plain_words({"和", N, A}, Rest),
            once({
                is_noun(N, _),
                is_adjective(A, _),
            }),
            Items == Term<SyntList>({conjunction("和"), pair(N, nil, A, Role)}),
        };
        rules.rule("the end of a phrase") = {phrase_end_0(Words), Items == nil, Rest == Words};
    }
}

}  // namespace

void define_appositions_and_reversed_pairs() {
    add_appositions();
    add_no_c_cond();
    add_reversed_pairs();
}

}  // namespace talmo::parser::bCEP0
