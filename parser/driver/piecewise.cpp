// The last stage of the analysis: the words taken apart piece by piece from the left, each piece
// recorded as it is found, and at worst one word at a time.
#include "parser/clauses/support.h"
#include "parser/driver/driver.h"
#include "parser/driver/key_words.h"
#include "parser/sentences/sentences.h"

namespace talmo::parser::bCEP0 {
namespace {

// Each rule takes one piece off the front of the words, puts out its item or items, and calls
// ph_parsing2 on the rest until nothing remains; the split at a comma instead sends the later part
// back to ph_parsing1. The rules are tried in the order define_piecewise adds them: punctuation
// and fixed words, then framed times and verb phrases, then general phrases, and last a single
// word. Most of the general rules also pass the piece to ass_record with the words before and
// after it, the same three parts as the record facts from which go_c_fallback resumes. Moving a
// rule can change the reading, because most of them commit.
void add_commas_and_brackets(Rules<ph_parsing2> rules) {
    auto [Words, Items] = rules.arguments();
    TextVar Number, Word, English;
    SenlistVar Rest, Before, After, Inside;
    SyntVar NP, Sentence;
    SyntListVar Following, Left, Right, Tail;

    // Closes the item list once the rules below have used up the words.
    rules.rule("nothing left") = {
        end_0(Words),
        commit,
        Items == nil,
    };
    // Stays in this stage, unlike the split below. Because it commits on a leading comma, the
    // split is not reached with an empty part in front of its comma.
    rules.rule("comma") = {
        Words == cons(single(","), Rest),
        commit,
        ph_parsing2(Rest, Following),
        Items == cons(comma(","), Following),
    };
    // Has to precede the split at the first comma, which would give 餵 to ph_parsing2 as a part of
    // its own.
    rules.rule("餵 ,") = {
        Words == list({single("餵"), single(",")}, Rest),
        commit,
        ph_parsing2(Rest, Following),
        Items == list({eng("hello"), comma(",")}, Following),
    };
    // The part after the comma goes back to the key-word stage.
    rules.rule("split at the first comma") = {
        once({
            searchkeystr1_0(Words, ",", Before, After),
            ph_parsing2(Before, Left),
        }),
        ph_parsing1(After, Right),
        commit,
        append(Left, cons(comma(","), Right), Items),
    };
    // Reached when the split at a comma above has not succeeded. The inside and the words after
    // the bracket are analysed separately, then joined from the back: for ( A ) B, first A, ")"
    // and B are put together, then "(" goes in front. The commit waits for both parts, so an
    // unclosed bracket, or a part that fails, leaves the rule without effect.
    rules.rule("bracketed words") = {
        Words == cons(single("("), Rest),
        searchkey1_0(Rest, ")", Inside, After),
        ph_parsing2(Inside, Left),
        ph_parsing2(After, Right),
        commit,
        append(Left, cons(noun(")"), Right), Tail),
        Items == cons(noun("("), Tail),
    };
    // Without a commit, 其中 can still be read by a later rule if the words after it fail.
    rules.rule("其中") = {
        Words == cons(single("其中"), Rest),
        ph_parsing2(Rest, Following),
        Items == cons(conjunction("其中"), Following),
    };
    // The key-word stage has the same rule, but there 如 must open its words. Here it is also met
    // after an earlier piece has been taken off.
    rules.rule("如 and a list") = {
        Words == cons(single("如"), Rest),
        nps_0(NP, _, "subject", Rest, nil),
        Items == Term<SyntList>{eng("such as"), NP},
    };
    // 請 stays in the words given to ph_sentence, which therefore reads the request as a whole. The
    // sentence is recorded before the remaining words are tried.
    rules.rule("請 …") = {
        Words == cons(single("請"), _),
        ph_sentence(Sentence, Words, Rest),
        commit,
        ass_record({Sentence}, Words, Rest),
        ph_parsing2(Rest, Following),
        Items == cons(Sentence, Following),
    };
    // 那 我們 走吧: "let's go"; let's holds the we.
    for (const char* we : {"我們", "咱們"}) {
        // Registered once for each pronoun. The English of the noun must begin with "let's": for
        // "let's go" text_join succeeds with " go" as the other part. Only the noun is put out,
        // since a pronoun item as well would say the subject twice.
        rules.rule("we and a word that says let's") = {
            Words == list({single(we), single(Word)}, Rest),
            is_noun(Word, English),
            text_join("let's", _, English),
            commit,
            ph_parsing2(Rest, Following),
            Items == cons(noun(Word), Following),
        };
    }
    // The ^ is used up and a comma with a space before it is written in its place. The first word
    // must convert to a number; otherwise the rules below take over.
    rules.rule("number before ^") = {
        Words == list({single(Number), single("^")}, Rest),
        text_real(Number, _),
        commit,
        ph_parsing2(Rest, Following),
        Items == list({noun(Number), comma(" ,")}, Following),
    };
}

// These rules have to come before the general phrases: the object noun phrase rule there commits,
// and could take the time in 1995年 以後 as a plain noun before its closing word is seen. Their
// pieces go only into Items; none of them calls ass_record.
void add_frames_and_verb_phrases(Rules<ph_parsing2> rules) {
    auto [Words, Items] = rules.arguments();
    TextVar Preposition, Closing, Verb, Head, Adverb, Mark, English;
    SenlistVar R0, R1, R2, R3, Middle, Rest;
    SyntVar NP, VP;
    SyntListVar Following;

    // 從 … 中: the closing word is one of the sentence's prepositions of letter d.
    rules.rule("preposition and its closing word") = {
        once({
            preposition0_0("adv", Preposition, Words, R1),
            !in_list(Preposition, {"和", "與"}),
            is_preposition(Closing, _),
            replaced_by_dic_0("preposition", Closing, 'd', nil),
            searchkeystr1_0(R1, Closing, Middle, R2),
        }),
        nps0_0(NP, _, "Preposition Object", Middle, nil),
        commit,
        ph_parsing2(R2, Following),
        Items ==
            cons(adverbial({adv(adv_p(preposition(Preposition), NP, preposition(Closing)), modify("Verb"))}),
                 Following),
    };
    // 1995年 以後 alone: "after 1995", 十年 以前 "10 years ago"; the time and the postposition are
    // one adverbial, as they are before a clause, where the time read as a noun would say "1995
    // later". Before 的 the two are an attribute, read by the noun phrase rules, and so are a time
    // and 後, or a year and 以後, 以前, 之後, 之前 or 前, which a clause reads as one adverbial, in a
    // clause that is one with its noun: 1990年 後 出生 的 人 "the person that is born after 1990",
    // 1995年 以前 出生 的 人 "the person that is born before 1995", 1995年 前 出生 的 人.
    rules.rule("a time before 以後 or 以前") = {
        Words == list({single(Head), single(Closing)}, Rest),
        member_0(Closing, {"以後", "以前", "之後", "之前", "後", "前"}),
        is_preposition(Closing, _),
        is_noun(Head, _),
        either(has_noun_letter(Head, 'a'), has_letter("adverb", Head, 'b')),
        !(Rest == cons(single("的"), _)),
        !all({
            mentions_0(Rest, "的"),
            either(Closing == "後", once({is_noun(Head, English), text_int(English, _)})),
            nps0_0(_, _, "object", Words, nil),
        }),
        commit,
        ph_parsing2(Rest, Following),
        Items == cons(adverbial({adv(adv_p(preposition("在"),
                                           preposition_object(bare_noun_phrase(Head, "Preposition Object")),
                                           preposition(Closing)),
                                     modify("Verb"))}),
                      Following),
    };
    // 至少 在 2017年 以前 alone: "at least before 2017"; the adverb and the framed time are one
    // adverbial, where 在 read as a verb would say "is in 2017 at least before".
    rules.rule("an adverb, 在, a time and its closing word") = {
        Words == list({single(Adverb), single("在"), single(Head), single(Closing)}, Rest),
        member_0(Closing, {"以後", "以前", "之後", "之前", "後", "前"}),
        is_preposition(Closing, _),
        once({is_adverb(Adverb, _)}),
        !negating_adverb(Adverb),
        is_noun(Head, _),
        either(has_noun_letter(Head, 'a'), has_letter("adverb", Head, 'b')),
        either(Rest == nil,
               all({Rest == cons(single(Mark), _), member_0(Mark, {"？", "?", "！", "!", ",", "，"})})),
        commit,
        ph_parsing2(Rest, Following),
        Items == cons(adverbial({adv(adverb(Adverb), modify("Verb")),
                                 adv(adv_p(preposition("在"),
                                           preposition_object(bare_noun_phrase(Head, "Preposition Object")),
                                           preposition(Closing)),
                                     modify("Verb"))}),
                      Following),
    };
    // 下午 三點五十 alone: "in the afternoon at 3:50", the two time adverbs they are before a verb;
    // the time noun read as a noun would say "afternoon at 3:50".
    rules.rule("a time noun and a time adverb alone") = {
        Words == list({single(Head), single(Adverb)}, Rest),
        either(Rest == nil, all({Rest == cons(single(Mark), nil), member_0(Mark, {"？", "?", "！", "!"})})),
        has_noun_letter(Head, 'a'),
        has_letter("adverb", Head, 'b'),
        has_letter("adverb", Adverb, 'b'),
        !is_preposition(Adverb, _),
        commit,
        ph_parsing2(Rest, Following),
        Items == cons(adverbial({adv(adverb(Head), modify("Verb")), adv(adverb(Adverb), modify("Verb"))}),
                      Following),
    };
    // Reads 有 人 來 as a sentence with subject 人 and verb phrase 來. The opening 有 only introduces
    // the subject and gets no node. get_adverbs_0 first steps over adverbs, after which the verb
    // must come next. R2 has to be a sentence end, so a reading that stops in the middle of a
    // clause is refused before the commit.
    rules.rule("共有 or 有 and a sentence") = {
        member1_2(Verb, {"共有", "有"}),
        is_verb(Verb, _),
        get_adverbs_0(_, Verb, Words, R0),
        R0 == cons(single(Verb), Rest),
        once({
            nps_0(NP, Head, "subject", Rest, R1),
            adv_VPS_0(VP, _, Head, "predicator", R1, R2),
        }),
        ph_sentence_end(R2),
        commit,
        ph_parsing2(R2, Following),
        Items == cons(sentence(no_adverbial(), NP, VP), Following),
    };
    // With no subject to start from, the adverb and the verb are read first and handed over ready
    // built, and get_VP_rest1_0 completes the phrase around them. 請 and 沒 are kept out, so words
    // such as 都 沒 go on to the later rules.
    rules.rule("都 and a verb phrase") = {
        adverb_0(Adverb, Words, R1),
        in_list(Adverb, {"不斷", "都", "也", "還"}),
        verb_0(Verb, R1, R2),
        !in_list(Verb, {"請", "沒"}),
        get_VP_rest1_0(VP, advs({adverb(Adverb)}), plain_verb_group(Verb), Verb, "", "predicator", R2, R3),
        commit,
        ph_parsing2(R3, Following),
        Items == cons(VP, Following),
    };
    // 被 is tested but not removed: adv_VP_0 gets the full words and has to see it to read the
    // passive. No subject head is available to pass.
    rules.rule("被 …") = {
        Words == cons(single("被"), _),
        adv_VP_0(VP, "", _, "predicator", Words, Rest),
        commit,
        ph_parsing2(Rest, Following),
        Items == cons(VP, Following),
    };
    // Both words can also be nouns in Chinese. Standing before the object noun phrase rule, this
    // one tries them as verbs first.
    rules.rule("依賴 or 存在 and what follows") = {
        verb_0(Verb, Words, R1),
        in_list(Verb, {"依賴", "存在"}),
        get_VP_rest_0(VP, advs(nil), plain_verb_group(Verb), Verb, "", "predicator", R1, R2),
        commit,
        ph_parsing2(R2, Following),
        Items == cons(VP, Following),
    };
}

// In the rules that record, the call to ass_record comes after the piece has been read and before
// ph_parsing2 goes on, so the piece is handed over however the analysis of the remaining words
// ends. A new rule should keep that order. It should also pass the full Words as the start,
// including words that get no item, so that the piece and its words agree.
void add_recorded_pieces(Rules<ph_parsing2> rules) {
    auto [Words, Items] = rules.arguments();
    TextVar Head, Preposition, Word, Extra;
    SenlistVar Rest, R0, R1, R2, R3, R4, After, Before, Ahead, W1;
    SyntVar NP, VP, VP1, X, Piece, Verbs, Adverbs1, Adverbs2, Leaf;
    SyntListVar Following, Pieces;

    // The addressee pronouns are left to the subject rules.
    rules.rule("object noun phrase") = {
        nps0_0(NP, Head, "object", Words, Rest),
        !in_list(Head,
                 {"貴方",
                  "敝公司",
                  "貴公司",
                  "他",
                  "她",
                  "我",
                  "你",
                  "他們",
                  "您",
                  "她們",
                  "我們",
                  "你們",
                  "我方",
                  "你方",
                  "它"}),
        commit,
        ass_record({NP}, Words, Rest),
        ph_parsing2(Rest, Following),
        Items == cons(NP, Following),
    };
    // Phrases headed by the pronouns excluded above arrive here: 他 來 gives NP 他 and VP 來, put out
    // as two items rather than one sentence node. noun_or_adj_0 and vp_begin test the first words
    // of each part before the larger readers are called. Head ties the verb phrase to its subject.
    rules.rule("subject and a verb phrase") = {
        noun_or_adj_0(Words),
        nps_0(NP, Head, "subject", Words, R1),
        vp_begin(R1),
        adv_VP_0(VP, Head, _, "predicator", R1, R2),
        commit,
        ass_record({NP, VP}, Words, R2),
        ph_parsing2(R2, Following),
        Items == list({NP, VP}, Following),
    };
    // Takes the subject by itself when no verb phrase could be read after it; the words behind it
    // then start a new piece.
    rules.rule("subject alone") = {
        nps_0(NP, _, "subject", Words, Rest),
        commit,
        ass_record({NP}, Words, Rest),
        ph_parsing2(Rest, Following),
        Items == cons(NP, Following),
    };
    // Reached when the list readers above have not settled 所有; np0_0 then tries it as a single
    // noun phrase.
    rules.rule("所有 …") = {
        Words == cons(single("所有"), _),
        np0_0(NP, "subject", _, Words, Rest),
        commit,
        ass_record({NP}, Words, Rest),
        ph_parsing2(Rest, Following),
        Items == cons(NP, Following),
    };
    // preposition0_0 serves only as a test, its results being dropped; adv_phrase_0 then reads the
    // phrase from the same starting point. The adverbial modifies the general name "Verb", because
    // no particular verb is known yet.
    rules.rule("除 … adverbial phrase") = {
        Words == cons(single("除"), _),
        preposition0_0("adv", _, Words, _),
        adv_phrase_0(0, X, "predicator", Words, Rest),
        commit,
        Piece == adverbial({adv(X, modify("Verb"))}),
        ass_record({Piece}, Words, Rest),
        ph_parsing2(Rest, Following),
        Items == cons(Piece, Following),
    };
    // For 除 before a verb phrase instead of a noun. In 除 吃 飯 外 the verb phrase is 吃 飯, and 外 must
    // follow it directly. 除 and 外 are both used up, and the conjunction "besides" stands for the
    // pair. The function adv_predicator is given when the phrase is read and again when it is
    // wrapped, and the two should stay the same.
    rules.rule("除 … 外: besides") = {
        Words == cons(single("除"), R0),
        vp_0(VP, "", _, "adv_predicator", R0, R1),
        R1 == cons(single("外"), Rest),
        commit,
        Piece == adverbial({adv(adv_clause(conjunction("besides"),
                                           no_adverbial(),
                                           no_subject(),
                                           vp2s({VP}, "adv_predicator"),
                                           preposition("")),
                                modify("Verb"))}),
        ass_record({Piece}, Words, Rest),
        ph_parsing2(Rest, Following),
        Items == cons(Piece, Following),
    };
    // The reference has to be a single adverb. 見圖3 is taken apart in two steps: 見 leaves 圖3 in
    // Extra, and 圖 then leaves 3. The closing bracket must come next, and the brackets are put out
    // as punctuation around the adverb.
    rules.rule("( 見圖 … )") = {
        Words == cons(single("("), R0),
        adverb_0(Word, R0, R1),
        is_adverb(Word, _),
        text_join("見", Extra, Word),
        text_join("圖", _, Extra),
        R1 == cons(single(")"), Rest),
        commit,
        ph_parsing2(Rest, Following),
        Items == list({comma("("), adverb(Word), comma(")")}, Following),
    };
    // 做 … 可 …: the verb phrase before 可 becomes an infinitive on the verb after it.
    rules.rule("做 … 可 …") = {
        Words == cons(single("做"), _),
        is_auxiliary("可", _),
        searchkeystr_0(Words, "可", Before, After),
        vp_0(VP1, "", _, "inf_predicator", Before, nil),
        get_verbs0_0(Verbs, Head, After, R2),
        np_0(NP, "object", _, R2, Rest),
        phrase_end_0(Rest),
        commit,
        Piece == phrase(vp1(advs(nil),
                            Verbs,
                            group_of(NP, "object"),
                            adverbial({adv(infinitive(conjunction(""), vp2s({VP1}, "inf_predicator")),
                                           modify(Head))})),
                        function("predicator")),
        ass_record({Piece}, Words, Rest),
        ph_parsing2(Rest, Following),
        Items == cons(Piece, Following),
    };
    // 會不會 他 一 來 就 走: "it is possible to leave as soon as (he) comes".
    rules.rule("會不會 … 一 … 就: it is possible to") = {
        Words == list({single("會不會"), single(Word), single("一")}, Ahead),
        !is_noun(Word, _),
        advs0(Adverbs1, Ahead, R1),
        once({
            member1_2(Extra, {"就", "馬上就", "就會"}),
            searchkey1_0(R1, Extra, _, _),
        }),
        get_verbs0_0(Verbs, _, R1, R2),
        advs0(Adverbs2, R2, R3),
        vp_0(VP, "", _, "predicator", R3, Rest),
        commit,
        Pieces == Term<SyntList>{eng("it is possible to"),
                                 Adverbs2,
                                 participle_np(VP, function("Preposition Object")),
                                 eng("as soon as"),
                                 vp2s({phrase(vp0(Adverbs1, Verbs, no_adverbial()), function("predicator"))},
                                      "predicator")},
        ass_record(Pieces, Words, Rest),
        ph_parsing2(Rest, Following),
        append(Pieces, Following, Items),
    };
    // Handles a new subject between the two verbs. With 來 我們 就 走 after 一, Verbs takes 來, NP 我們,
    // Adverbs2 就 and VP 走. The English turns the clauses round, the result first and "as soon as"
    // second, so NP is put out twice, once for each clause. The search for 就 runs before the parts
    // are read and only proves that the word is there. With no commit, the rules below remain open
    // if the rest fails.
    rules.rule("會不會 … 一 … 就: it is possible that") = {
        Words == list({single("會不會"), single(Word), single("一")}, Ahead),
        !is_noun(Word, _),
        advs0(Adverbs1, Ahead, R1),
        once({
            member1_2(Extra, {"就", "馬上就", "就會"}),
            searchkey1_0(R1, Extra, _, _),
        }),
        get_verbs0_0(Verbs, _, R1, R2),
        np_0(NP, "subject", _, R2, R3),
        advs0(Adverbs2, R3, R4),
        vp_0(VP, "", _, "predicator", R4, Rest),
        Pieces == Term<SyntList>{eng("it is possible that"),
                                 group_of(NP, "object"),
                                 Adverbs2,
                                 VP,
                                 eng("as soon as"),
                                 group_of(NP, "object"),
                                 vp2s({phrase(vp0(Adverbs1, Verbs, no_adverbial()), function("predicator"))},
                                      "predicator")},
        ass_record(Pieces, Words, Rest),
        ph_parsing2(Rest, Following),
        append(Pieces, Following, Items),
    };
    // The four excluded openings would be misread as the start of a verb phrase. 當 and 按 have
    // their own rule further down, and "(" and 等 go on to the remaining rules.
    rules.rule("verb phrase") = {
        !all({Words == cons(single(Word), _), in_list(Word, {"(", "當", "按", "等"})}),
        adv_VP_0(VP, "", _, "predicator", Words, Rest),
        commit,
        ass_record({VP}, Words, Rest),
        ph_parsing2(Rest, Following),
        Items == cons(VP, Following),
    };
    // Reading starts at W1, behind a possible 的, but the record starts at Words. The skipped 的
    // thus counts as used although it has no item.
    rules.rule("noun phrase after an optional 的") = {
        get_de_0(Words, W1),
        np0_0(NP, "object", _, W1, Rest),
        commit,
        ass_record({NP}, Words, Rest),
        ph_parsing2(Rest, Following),
        Items == cons(NP, Following),
    };
    // Takes the prepositional phrases that no rule above has claimed. The test by preposition0_0
    // keeps adv_phrase0_0 from being tried on words that do not open with a preposition.
    rules.rule("adverbial phrase") = {
        preposition0_0("adv", _, Words, _),
        adv_phrase0_0(X, Words, Rest),
        commit,
        Piece == adverbial({adv(X, modify("Verb"))}),
        ass_record({Piece}, Words, Rest),
        ph_parsing2(Rest, Following),
        Items == cons(Piece, Following),
    };
    // The first line only looks ahead for 地 as the second word. adverb_0 reads from Words again,
    // and its own Rest decides where the piece ends.
    rules.rule("adverb before 地") = {
        Words == list<Senlist>({single(_), single("地")}, _),
        adverb_0(Word, Words, Rest),
        commit,
        ass_record({adverb(Word)}, Words, Rest),
        ph_parsing2(Rest, Following),
        Items == cons(adverb(Word), Following),
    };
    // Receives 當 and 按, which the verb phrase rule turns away, and 前 or 後 where no phrase was
    // built with them. Only the word itself is taken, so what follows is analysed as a new piece.
    rules.rule("當, 按, 前, 後") = {
        Words == cons(single(Preposition), Rest),
        in_list(Preposition, {"當", "按", "前", "後"}),
        commit,
        ass_record({preposition(Preposition)}, Words, Rest),
        ph_parsing2(Rest, Following),
        Items == cons(preposition(Preposition), Following),
    };
    // The last resort, which keeps the recursion moving: one word becomes one leaf, and the
    // shorter list goes through all the rules again. The once stops a later failure from asking
    // for a second reading of the same word.
    rules.rule("one word") = {
        once({get_word(Leaf, Words, Rest)}),
        commit,
        ass_record({Leaf}, Words, Rest),
        ph_parsing2(Rest, Following),
        Items == cons(Leaf, Following),
    };
}

// get_word gives one leaf for the next word and is_a_word chooses its class. Besides the last rule
// above, word_by_word in the run control calls get_word for each word, so a change here affects
// both ways of translating.
void add_one_word() {
    {
        Rules<get_word> rules;
        auto [Leaf, Words, Rest] = rules.arguments();
        TextVar Word;
        // Commits before any dictionary test. The leaf is built with comma() for each of these
        // marks and holds the mark itself.
        rules.rule("punctuation") = {
            Words == cons(single(Word), Rest),
            in_list(Word, {",", ".", ";", ":", "(", ")"}),
            commit,
            Leaf == comma(Word),
        };
        // handle_word_0 is not wrapped in once: if a reading has no class, is_a_word fails and the
        // next reading is asked for. The commit then keeps the first reading that has one.
        rules.rule("a word of a known class") = {
            handle_word_0(Word, Words, Rest),
            is_a_word(Word, Leaf),
            commit,
        };
        // Also the first word of an ambiguous item none of whose readings has a class: an item
        // for every word, rather than no translation at all.
        rules.rule("any other word") = {
            once({handle_word_0(Word, Words, Rest)}),
            Leaf == noun(Word),
        };
    }
    {
        // Each rule commits, so a word with several classes gets the first one in this order. If
        // none fits, the call fails and get_word falls back to a noun.
        Rules<is_a_word> rules;
        auto [Word, Leaf] = rules.arguments();
        // A verb whose noun features hold C is a verb before it is a noun.
        rules.rule("verb of noun letter C") = {
            is_verb(Word, _),
            replaced_by_dic_0("noun", Word, 'C', nil),
            commit,
            Leaf == verb(Word),
        };
        // Before the verb rule on purpose of order: a word that is both noun and verb becomes a
        // noun here, unless letter C made it a verb above.
        rules.rule("noun") = {is_noun(Word, _), commit, Leaf == noun(Word)};
        // Has to precede the verb rule, which would otherwise claim either word if it is also
        // listed as a verb.
        rules.rule("當 and 按") = {in_list(Word, {"當", "按"}), commit, Leaf == preposition(Word)};
        // 並 is barred here and in the adverb rule, which leaves it to the conjunction rule below.
        rules.rule("verb") = {is_verb(Word, _), Word != "並", commit, Leaf == verb(Word)};
        // 正 is passed over so that the adverb rule, next in line, can take it.
        rules.rule("adjective") = {is_adjective(Word, _), Word != "正", commit, Leaf == adjective(Word)};
        rules.rule("adverb") = {is_adverb(Word, _), Word != "並", commit, Leaf == adverb(Word)};
        rules.rule("conjunction") = {is_conj(Word, _), commit, Leaf == conjunction(Word)};
        rules.rule("preposition") = {is_preposition(Word, _), commit, Leaf == preposition(Word)};
        rules.rule("的 and 之") = {in_list(Word, {"的", "之"}), commit, Leaf == preposition("")};
        // Comes after the verb rule, so a word known both as verb and auxiliary is put out as a
        // verb.
        rules.rule("auxiliary") = {is_auxiliary(Word, _), commit, Leaf == auxiliary(Word)};
        rules.rule("void") = {is_void(Word, _), commit, Leaf == void_(Word)};
    }
}

}  // namespace

// The three groups share one rules object, so the order of these calls is the order in which
// ph_parsing2 tries its rules. add_one_word fills rule sets of its own and could stand anywhere
// among them.
void define_piecewise() {
    Rules<ph_parsing2> rules;
    add_commas_and_brackets(rules);
    add_frames_and_verb_phrases(rules);
    add_recorded_pieces(rules);
    add_one_word();
}

}  // namespace talmo::parser::bCEP0
