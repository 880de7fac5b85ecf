// The key-word splitting, last part: which-questions and set frames, the general rule that hands
// each clause to the whole-sentence grammar and records it, the frames that apply only where no
// sentence begins, and the hand-over to the piecewise stage.
#include "parser/driver/key_words.h"

namespace talmo::parser::bCEP0 {
namespace {

// 作為 經理 , 不管 什麼 事 都 和 我 有 關係: "as the manager, I must take the responsibility for
// any matter".
Term<Synt> responsibility(Term<Synt> role_np, Term<Text> matter) {
    // 我, 必須, 負責 and 任何 are put into the tree by this function rather than copied from the matched
    // words. The calling rule therefore adds dictionary entries for them with add_first_new before
    // it builds this sentence, and a word changed here needs its entry changed there too.
    return sentence(
        adverbial({object_of_preposition("作為", role_np)}),
        word_np("我", "subject"),
        role_vp(
            vp1(advs(nil),
                verbs({auxiliary("必須"), advs(nil), verb("負責")}, "負責"),
                group_of(noun_in_role({adj_ph(advs1(nil), adjective("任何"))}, matter, "object"), "object"),
                no_adverbial()),
            "predicator"));
}

}  // namespace

// 已經 不是 只有 專家 才 懂: "not only experts understand". Adverb is the adverb before the
// auxiliary, NP those whom only 才 admits, VP what follows 才, and End the words after it.
Step not_only_until_cai(const Term<Senlist>& words, const Term<Text>& adverb, const Term<Synt>& np,
                        const Term<Synt>& vp, const Term<Senlist>& end) {
    // The three steps run in order, each on what the one before left. For the example without its
    // 已經 put aside, Before is 已經 不 是 只有 專家 and After is 懂. Once the adverb and auxiliary are taken
    // off, R2 must start with 不 and 是 as two words, and the noun phrase must reach right up to 才,
    // hence its nil. The auxiliary is required but not returned to the callers.
    TextVar Aux, Only, Verb;
    SenlistVar Before, After, R1, R2, R3, R4, R6, R7, R8;
    SyntVar Verbs;
    return all({
        once({
            is_adverb("不", _),
            is_verb("是", _),
            searchkeystr1_0(words, "才", Before, After),
            get_adverb_0(adverb, Before, R1),
            auxiliary_0(Aux, R1, R2),
            in_list(Aux, {"已經", "已"}),
        }),
        once({
            R2 == list({single("不"), single("是")}, R3),
            adverb_0(Only, R3, R4),
            in_list(Only, {"只有", "僅僅"}),
            nps0_0(np, _, "object", R4, nil),
        }),
        once({
            get_verbs0_0(Verbs, Verb, After, R6),
            get_VP_rest2_0(vp, advs(nil), Verbs, Verb, "", "predicator", R6, R7),
            get_de_0(R7, R8),
            rid_of_liao_0(R8, end),
            phrase_end_0(end),
        }),
    });
}

// In the first rule the match on Words just picks out the which-word; simple_np_0 then reads from
// Words again, because that word belongs to the noun phrase. The remainders chain from object to
// subject to verb phrase, and Head links the subject to its verb. The object comes first in Items,
// so "which book" stays in front of "you like".
void add_which_and_set_frames(Rules<ph_parsing1> rules) {
    auto [Words, Items] = rules.arguments();
    TextVar Which, Head, Adverb, Noun, Joiner, Person, Verb;
    SenlistVar Rest, Before, After, B1, A1, B2, A2, R1, R2, R3, R5, R9;
    SyntVar NP, Subject, VP, Adverbial, NPs;
    SyntListVar Following;

    // 哪 本 書 你 喜歡: the fronted object, then the clause.
    rules.rule("which-word object in front") = {
        Words == cons(single(Which), _),
        once({
            is_adjective(Which, "which"),
            simple_np_0(NP, _, "object", Words, R1),
            nps0_0(Subject, Head, "subject", R1, R2),
            adv_VPS_0(VP, _, Head, "predicator", R2, R3),
            phrase_end_0(R3),
        }),
        ph_parsing1(R3, Following),
        Items == list({NP, sentence4(conjunction(""), no_adverbial(), Subject, VP)}, Following),
    };
    // The which-word stands behind the verb here and is moved forward in Items. searchkey_0 keeps
    // it at the head of After so that simple_np_0 can read it. For 昨天 你 買 哪 本 書, the words up to 買
    // must be used up by adverbial, subject and verb phrase, and the output order is 昨天, 哪 本 書, 你
    // 買.
    rules.rule("which-word object in a question") = {
        once({
            withmark("?"),
            is_adjective(Which, "which"),
            searchkey_0(Words, Which, Before, After),
            one_adverbialh_0(Adverbial, "adverbial", "predicator", Before, R1),
            get_comma_0(R1, R2),
            nps0_0(Subject, Head, "subject", R2, R3),
            adv_VPS_0(VP, _, Head, "predicator", R3, nil),
        }),
        simple_np_0(NP, _, "object", After, R5),
        phrase_end_0(R5),
        ph_parsing1(R5, Following),
        Items == list({Adverbial, NP, sentence4(conjunction(""), no_adverbial(), Subject, VP)}, Following),
    };
    // The clause is what lies between 儘管說 and the comma, and subject plus verb phrase must fill it
    // exactly, as the final nil requires. The search removes the comma, so it is made anew behind
    // the adverbial. Without a comma the frame does not match.
    rules.rule("儘管說 … ,") = {
        Words == cons(single("儘管說"), Rest),
        once({
            searchkeystr1_0(Rest, ",", Before, After),
            simple_nps_0(NPs, Head, "subject", Before, R1),
            simple_vp_0(VP, _, Head, "predicator", R1, nil),
        }),
        ph_parsing1(After, Following),
        Items == list({adverbial({adv(adv_clause(conjunction("儘管說"),
                                                 no_adverbial(),
                                                 NPs,
                                                 vp2s({VP}, "predicator"),
                                                 preposition("")),
                                      modify("Verb"))}),
                       comma(",")},
                      Following),
    };
    // The words are cut from the right: first at 有關係, then at 不管. In the example B2 is 作為 經理 with
    // its comma, and A2 is 什麼 事 都 和 我, which must have exactly this five-word shape. Person may
    // also repeat Head, here 經理. The dictionary entries are added after all these tests, so a
    // frame that does not fit adds none.
    rules.rule("作為 … , 不管 什麼 … 都 與 … 有關係") = {
        once({
            is_preposition("作為", _),
            is_conj("不管", _),
            is_verb("有", _),
            is_noun("關係", _),
            searchkey1_0(Words, "有關係", B1, A1),
            phrase_end_0(A1),
            searchkey1_0(B1, "不管", B2, A2),
        }),
        once({
            get_adverb_0(Adverb, B2, R1),
            R1 == cons(single("作為"), R2),
            simple_np_0(NP, Head, "Preposition Object", R2, R3),
            get_comma_0(R3, nil),
        }),
        once({
            replaced_by_dic_0("noun", Head, 'u', nil),
            rid_of_shi_0(A2, R5),
            R5 == Term<Senlist>{single("什麼"), single(Noun), single("都"), single(Joiner), single(Person)},
            is_noun(Noun, _),
            in_list(Joiner, {"與", "和"}),
            member_0(Person, {Head, "他", "他們", "我"}),
        }),
        add_first_new(is_noun("我", "I")),
        add_first_new(is_auxiliary("必須", "must")),
        add_first_new(is_verb("負責", "take the responsibility for")),
        add_first_new(is_adjective("任何", "any")),
        ph_parsing1(A1, Following),
        Items == list({adverb(Adverb), responsibility(NP, Noun)}, Following),
    };
    // 看來 已經 不是 只有 專家 才 懂: "it seems that not only experts understand".
    rules.rule("看來 … 不是 只有 … 才") = {
        Words == cons(single("看來"), Rest),
        not_only_until_cai(Rest, Adverb, NP, VP, R9),
        ph_parsing1(R9, Following),
        Items ==
            cons(phrase_list({eng("it seems that"), adverb(Adverb), eng("not only"), NP, eng("who"), VP}),
                 Following),
    };
    // The same helper is applied to Words itself, as no 看來 has to be removed. With 專家 as NP and 懂
    // as VP, the pieces are the adverb, "not only", 專家, "who" and 懂, laid side by side in a
    // phrase_list instead of a sentence tree.
    rules.rule("不是 只有 … 才") = {
        not_only_until_cai(Words, Adverb, NP, VP, R9),
        ph_parsing1(R9, Following),
        Items == cons(phrase_list({adverb(Adverb), eng("not only"), NP, eng("who"), VP}), Following),
    };
    // 就 是 is dropped and the shortened words start over in ph_parsing0_0, whose items are the
    // whole result. 還 有 就 是 錢 is thus parsed as 還 有 錢. With 就 是 gone, the frame cannot match the
    // same opening again. The check on vp_begin keeps out a rest that could start a verb phrase.
    rules.rule("還 有 就 是 and a noun") = {
        Words == list({single("還"), single("有"), single("就"), single("是")}, Rest),
        noun_or_adj_0(Rest),
        !vp_begin(Rest),
        commit,
        ph_parsing0_0(list({single("還"), single("有")}, Rest), Items),
    };
    // Before an auxiliary or verb, 有 has no object of its own, so it is dropped and 還 stands alone
    // as an adverb with a comma. Rest is then parsed as a clause in its own right.
    rules.rule("還 有 and a verb") = {
        Words == list({single("還"), single("有")}, Rest),
        aux_or_verb_0(Rest),
        ph_parsing1(Rest, Following),
        Items == list({adverb("還"), comma(",")}, Following),
    };
}

// The conjunction is taken off first and a comma behind it next, so that ph_sentence starts on the
// clause proper. R2 and R3 mark the stretch the sentence covers, and ass_record must run before
// the recursive call, since the budget may be spent while the rest is being parsed. The commit
// ahead of it holds the parse to the sentence found.
void add_general_rule(Rules<ph_parsing1> rules) {
    auto [Words, Items] = rules.arguments();
    TextVar Conj;
    SenlistVar R1, R2, R3;
    SyntVar Sentence;
    SyntListVar Following;

    // Clause by clause: each sentence found at the head is recorded, so that a spent budget
    // keeps it.
    rules.rule("a sentence at the head") = {
        rid_of_conj2(Words, R1, Conj),
        get_comma_0(R1, R2),
        ph_sentence(Sentence, R2, R3),
        commit,
        ass_record({conjunction(Conj), Sentence}, R2, R3),
        ph_parsing1(R3, Following),
        Items == list({conjunction(Conj), Sentence}, Following),
    };
}

// These frames come into play when no sentence could be read at the head. In the 見圖 rule the
// reference is one word, taken apart by two joins: 見圖3 leaves 圖3 as Tail, and Tail must begin with
// 圖. The closing bracket has to follow directly. The 以 … 為 rule requires the first noun phrase to
// fill all the words up to 為, while the second may leave a remainder.
void add_after_general_rule(Rules<ph_parsing1> rules) {
    auto [Words, Items] = rules.arguments();
    TextVar Quote, Adverb, Number, Conj, Tail;
    SenlistVar Rest, Inside, After, R1, R2, Before;
    SyntVar Sentence, VP, NP, NP1, NP2;
    SyntListVar Following;

    // The first word is bound to Quote and then compared, so the same mark serves as the key for
    // finding the close. Inside must be a full sentence; a quoted word or phrase fails before
    // commit and passes on to the later rules. Both marks are written back around the sentence.
    rules.rule("quotation") = {
        Words == cons(single(Quote), Rest),
        Quote == "\"",
        searchkey1_0(Rest, Quote, Inside, After),
        ph_sentence(Sentence, Inside, nil),
        commit,
        ph_parsing1(After, Following),
        Items == list({comma(Quote), Sentence, comma(Quote)}, Following),
    };
    // ( 見圖 3 ): a reference to a figure.
    rules.rule("( 見圖 … )") = {
        Words == cons(single("("), Rest),
        adverb_0(Adverb, Rest, R1),
        is_adverb(Adverb, _),
        text_join("見", Tail, Adverb),
        text_join("圖", _, Tail),
        R1 == cons(single(")"), R2),
        commit,
        ph_parsing1(R2, Following),
        Items == list({comma("("), adverb(Adverb), comma(")")}, Following),
    };
    // The mark ^ is replaced by a comma in the output, and the number is kept as a noun. Unlike
    // the neighbouring rules, this one sends the rest to ph_parsing2, so the key-word rules are
    // not applied to it first.
    rules.rule("number before ^") = {
        Words == list({single(Number), single("^")}, Rest),
        text_real(Number, _),
        commit,
        ph_parsing2(Rest, Following),
        Items == list({noun(Number), comma(" ,")}, Following),
    };
    // The search for 成的 is a test whose results are discarded. The noun phrase is read from Words,
    // with 由 still in front, because the whole 由 … 成的 stretch modifies the noun behind it.
    rules.rule("由 … 成的") = {
        Words == cons(single("由"), Rest),
        searchkeystr1_0(Rest, "成的", _, _),
        nps0_0(NP, _, "object", Words, R1),
        commit,
        ph_parsing1(R1, Following),
        Items == cons(NP, Following),
    };
    // The verb phrase must use up all remaining words, so Items is a closed list with no further
    // parse. There is no subject, hence the empty head passed to adv_VP_0. 而 對 and 而 被 are kept
    // out before the conjunction is read.
    rules.rule("connective before an infinitive") = {
        !(Words == list<Senlist>({single("而"), single("對")}, _)),
        !(Words == list<Senlist>({single("而"), single("被")}, _)),
        conjunction_0(Conj, Words, R1),
        replaced_by_dic_0("conjunction", Conj, 'c', nil),
        adv_VP_0(VP, "", _, "inf_predicator", R1, nil),
        commit,
        Items == Term<SyntList>{adverbial(
                     {adv(infinitive(conjunction(Conj), vp2s({VP}, "object")), modify("Verb"))})},
    };
    // 以 … 為 …: "with … as …".
    rules.rule("以 … 為") = {
        Words == cons(single("以"), Rest),
        is_verb("為", _),
        searchkeystr1_0(Rest, "為", Before, After),
        np_0(NP1, "Preposition Object", _, Before, nil),
        np_0(NP2, "Preposition Object", _, After, R2),
        commit,
        ph_parsing1(R2, Following),
        Items == cons(adverbial({object_of_preposition("with", NP1), object_of_preposition("as", NP2)}),
                      Following),
    };
    // This rule has no condition and passes Words and Items on unchanged, so it must stay last: a
    // rule placed behind it would get its turn only after the piecewise stage had failed.
    rules.rule("piece by piece") = {ph_parsing2(Words, Items)};
}

// The order of these calls is the order in which the rules are tried. The special frames must
// precede the general rule, which commits to a sentence at the head and would otherwise take their
// words first. The group that ends with the unconditional fallback has to be added after all the
// others.
void define_key_word_splitting() {
    Rules<ph_parsing1> rules;
    add_openings(rules);
    add_questions_and_commas(rules);
    add_fixed_frames(rules);
    add_split_before_key(rules);
    add_joining_frames(rules);
    add_rebuilt_sentences(rules);
    add_which_and_set_frames(rules);
    add_general_rule(rules);
    add_after_general_rule(rules);
    define_word_pair_end();
}

}  // namespace talmo::parser::bCEP0
