// The opening patterns of the phrase-by-phrase analysis: greetings, set phrases, brackets and
// quotations, question tags, requests and the first connectives.
#include "parser/fallback/opening_groups.h"

namespace talmo::parser::bCEP2 {
namespace {

// Builds a closed list from the given elements. The rules use it for nested lists and for results
// with nothing after them, while list({...}, More) puts elements in front of the More that the
// rest of the sentence gave.
Term<SyntList> items(std::initializer_list<Term<Synt>> elements) { return Term<SyntList>(elements); }

// Most rules here match the front of Words, let ph_parsing0_0 read what remains and put their own
// items before the result, so the sentence is used up from left to right by recursion. The split
// rule differs: it searches for ",而" further on, reads both sides separately and joins them, and
// the comma and 而 leave no item in Result. Where commit stands matters: a failure before it leaves
// the later patterns open, a failure after it ends the attempt.
void add_splits_and_greetings(Rules<ph_parsing0_0> rules) {
    auto [Words, Result] = rules.arguments();
    TextVar P, V, W, H;
    SenlistVar T, X, After, S, R;
    SyntVar NP;
    SyntListVar Front, Back, More;
    IntVar Length;
    SyntListVar Pattern, Template, Slots, Filled;

    // X ,而 V 其中 ...: the part after the split is read first, and alone.
    rules.rule("split before 而 and 其中") = {
        searchkeystr1_0(Words, ",而", X, After),
        After == cons(single(V), cons(single("其中"), _)),
        is_conj("而", _),
        vt(V),
        ph_parsing0_0(After, Back),
        commit,
        ph_parsing0_0(X, Front),
        join_lists<Synt>(Front, Back, Result),
    };
    // 餵, 你好, 王先生, ...: "hello, there is Mr Wang, ...".
    rules.rule("餵, greeting and a person") = {
        Words == list({single("餵"), single(","), single(P), single("好"), single(",")}, T),
        once({
            member_0(P, {"你", "您"}),
            searchkeystr1_0(T, ",", S, R),
            simple_np_0(NP, H, "subject", S, nil),
        }),
        has_noun_letter(H, 'l'),
        commit,
        ph_parsing0_0(R, More),
        Result == list({eng("hello"), comma(","), eng("there is"), NP, comma(",")}, More),
    };
    // Both 嘿 and the comma after it are dropped: 嘿 , 你 好 , X gives "hello", a comma and the items
    // of X. There is no commit, so later patterns stay open if X cannot be read.
    rules.rule("嘿, greeting") = {
        Words == list({single("嘿"), single(","), single(P), single("好"), single(",")}, R),
        member_0(P, {"你", "您"}),
        ph_parsing0_0(R, More),
        Result == list({eng("hello"), comma(",")}, More),
    };
    // 第三條 ...: an article number opens the sentence as a noun of its own (the dictionary's
    // "3rd"), and a comma follows it.
    rules.rule("article number") = {
        Words == cons(single(W), R),
        once({
            is_noun(W, _),
            first_bytes(2, W, "第", _),
            cut_suffix_chars(W, "條", _),
        }),
        ph_parsing0_0(R, More),
        Result == list({noun(W), comma(",")}, More),
    };
    // Commits before the rest is read, unlike the 嘿 rule: once 你 好 , or 您 好 , has matched, a rest
    // that cannot be read makes the whole call fail instead of trying later patterns. The comma is
    // required; a greeting with nothing after it belongs to the next rule.
    rules.rule("greeting and a comma") = {
        Words == list({single(P), single("好"), single(",")}, R),
        member_0(P, {"你", "您"}),
        commit,
        ph_parsing0_0(R, More),
        Result == list({eng("hello"), comma(",")}, More),
    };
    // 勞駕, 請問 ...: "excuse me, ...".
    rules.rule("勞駕, 請問") = {
        begins(Words, {"勞駕", ",", "請問"}, R),
        ph_parsing0_0(R, More),
        Result == list({adverb("勞駕"), comma(",")}, More),
    };
    // The nil after 好 means the sentence must end there, so there is nothing to recurse on and
    // Result is a closed list of one item. Three words such as 你 好 嗎 do not match and pass on to
    // later patterns.
    rules.rule("greeting alone") = {
        Words == cons(single(P), cons(single("好"), nil)),
        member_0(P, {"你", "您"}),
        commit,
        Result == items({eng("hello")}),
    };
    // verb_0 is only a test here: what it finds is thrown away and R is passed on whole, so the
    // recursive call reads the verb again. Passing on what verb_0 left over would lose the verb
    // from Result.
    rules.rule("在此 before a verb") = {
        handle_word_0("在此", Words, R),
        once({verb_0(_, R, _)}),
        commit,
        ph_parsing0_0(R, More),
        Result == cons(adverb("在此"), More),
    };
    // A short sentence that the corpus holds whole; only the first row that matches counts.
    rules.rule("corpus sentence") = {
        once({
            words_length(Length),
            Length <= 20,
            corpus_0(Pattern, Template),
            get_interpreter_0(Words, R, Pattern, Slots),
        }),
        phrase_end_0(R),
        match_corpus_0(Slots, Template, Filled),
        commit,
        ph_parsing0_0(R, More),
        Result == cons(phrase_list(Filled), More),
    };
    // Result is handed straight to the recursive call, so 得 X gives exactly the items of X.
    // Without a commit, later patterns can still take 得 in another way.
    rules.rule("得 gives nothing") = {
        begins(Words, {"得"}, R),
        ph_parsing0_0(R, Result),
    };
}

// The marks stay in Result as noun items around what they enclose: ( a ) b becomes noun("("), the
// items of a, noun(")"), the items of b. The list is built from the back, so Tail must be complete
// before the opening mark goes in front. In the two bracket rules the first commit fixes the
// reading of the inside and the second that of the rest. The quotation rule instead tests After
// with quote_prior_cond before reading the inside, then hands After unread to quote_phrase, which
// produces Result.
void add_brackets_and_quotes(Rules<ph_parsing0_0> rules) {
    auto [Words, Result] = rules.arguments();
    SenlistVar T, Inside, After, Behind;
    SyntListVar InsideItems, AfterItems, Tail, Quoted;

    // ( ... ): the inside is read first; commas inside do not end it.
    rules.rule("round brackets") = {
        Words == cons(single("("), T),
        searchkeystr1_0(T, ")", Inside, After),
        ph_parsing0_0(Inside, InsideItems),
        commit,
        ph_parsing0_0(After, AfterItems),
        commit,
        join_lists<Synt>(InsideItems, cons(noun(")"), AfterItems), Tail),
        Result == cons(noun("("), Tail),
    };
    // < ... >: only within the stretch up to the next comma. A title that is a noun phrase before
    // a verb phrase is its subject, as a noun phrase in its place would be: 《 戰爭 與 和平 》
    // 出版 了 is published.
    rules.rule("angle brackets") = {
        Words == cons(single("<"), T),
        !all({phrase_np_0(_, _, "subject", Words, Behind), vp_begin(Behind)}),
        searchkeystr1_0(T, ">", Inside, After),
        title_phrases_0(Inside, InsideItems),
        commit,
        ph_parsing0_0(After, AfterItems),
        commit,
        join_lists<Synt>(InsideItems, cons(noun(">"), AfterItems), Tail),
        Result == cons(noun("<"), Tail),
    };
    // "公平" 是 原則: a quotation before a verb phrase becomes its subject.
    rules.rule("quotation") = {
        Words == cons(single("\""), T),
        searchkeystr1_0(T, "\"", Inside, After),
        quote_prior_cond(After),
        ph_parsing0_0(Inside, InsideItems),
        join_lists<Synt>(InsideItems, items({noun("\"")}), Tail),
        Quoted == cons(noun("\""), Tail),
        commit,
        quote_phrase(Quoted, After, Result),
    };
}

// is_question() takes no words, so it tests the sentence as a whole and not the part being read.
// The 請問, 能不能 and tag rules need it to hold; the two 來 requests need it to fail. The rule for a
// person addressed must stay ahead of the plain 請問 rule, which would otherwise be tried first on
// the same words and keep 請問 as an adverb.
void add_set_phrases_and_tags(Rules<ph_parsing0_0> rules) {
    auto [Words, Result] = rules.arguments();
    TextVar W, W1, W2, H, V;
    SenlistVar X, X1, T, R, R2, R3;
    SyntVar NP, NPs, VPs, Item;
    SyntListVar More;

    // The comma must follow directly, and W must carry the letter b as an adverb; other words pass
    // on to the rules below. W is kept as it stands in Result, with its comma.
    rules.rule("adverb and a comma") = {
        Words == cons(single(W), cons(single(","), R)),
        has_letter("adverb", W, 'b'),
        ph_parsing0_0(R, More),
        Result == list({adverb(W), comma(",")}, More),
    };
    // 非常 好, ...
    rules.rule("degree adverb, adverb and a comma") = {
        Words == list({single(W1), single(W2), single(",")}, R),
        member_0(W1, {"很", "非常"}),
        is_adverb(W2, _),
        ph_parsing0_0(R, More),
        Result == list({adverb(W1), adverb(W2), comma(",")}, More),
    };
    // Whichever of the three words follows 還, Result holds the one English item, and neither
    // Chinese word appears in it. The comma is required, so 還 行 followed directly by another word
    // is left to other patterns.
    rules.rule("還 行: not too bad") = {
        Words == list({single("還"), single(W), single(",")}, R),
        member_0(W, {"可以", "行", "不錯"}),
        ph_parsing0_0(R, More),
        Result == list({eng("not too bad"), comma(",")}, More),
    };
    // 看 and 瞧 count as a call for attention only when a comma follows at once. With an object, as
    // in 看 書, the rule does not match and the word stays available as a verb.
    rules.rule("看, look") = {
        Words == list({single(W), single(",")}, R),
        member_0(W, {"看", "瞧"}),
        ph_parsing0_0(R, More),
        Result == list({eng("look"), comma(",")}, More),
    };
    // 請問 王先生, ...?: the person addressed, and 請問 itself is dropped.
    rules.rule("請問 and a person addressed") = {
        Words == cons(single("請問"), R),
        once({
            is_question(),
            simple_np_0(NP, H, "subject", R, R2),
            has_noun_letter(H, 'u'),
        }),
        R2 != nil,
        get_comma_0(R2, R3),
        ph_parsing0_0(R3, More),
        Result == list({NP, comma(",")}, More),
    };
    // Takes the questions in which the rule above found no person to address. Here 請問 itself is
    // kept as an adverb, and Result gets its own comma item after it.
    rules.rule("請問 in a question") = {
        Words == cons(single("請問"), R),
        is_question(),
        get_comma_0(R, R3),
        ph_parsing0_0(R3, More),
        Result == list({adverb("請問"), comma(",")}, More),
    };
    // 你 去 過, 是 不 是?: "you have been there, right".
    rules.rule("tag 是 不 是") = {
        once({
            is_question(),
            is_verb("是", _),
            is_adverb("不", _),
            searchkey1_0(Words, ",是", X, T),
            T == plain_words({"不", "是"}, nil),
        }),
        phrase_nps_0(NPs, H, "subject", X, X1),
        ph_vps_0(VPs, _, H, "predicator", X1, nil),
        Result == items({sentence(adverbial(nil), NPs, VPs), comma(","), eng("right")}),
    };
    // Works like the 是 不 是 tag, with ",對" as the key. For 你 去 過 , 對 不對, X is 你 去 過 and T is 不對.
    // The nil arguments demand that adjective_0 uses up T and that subject and predicate together
    // use up X, so no words are left and the rule does not recurse. The subject's H is passed to
    // ph_vps_0, so the subject has to be read first.
    rules.rule("tag 對 不對") = {
        once({
            is_question(),
            is_preposition("對", _),
            is_adjective("不對", _),
            searchkey1_0(Words, ",對", X, T),
            adjective_0("不對", T, nil),
        }),
        phrase_nps_0(NPs, H, "subject", X, X1),
        ph_vps_0(VPs, _, H, "predicator", X1, nil),
        Result == items({sentence(adverbial(nil), NPs, VPs), comma(","), eng("right")}),
    };
    // 請 來 兩 杯 咖啡: "two cups of coffee, please". The commit comes only once the rest is read.
    rules.rule("請 來 and what is asked for") = {
        begins(Words, {"請", "來"}, R),
        once({
            !is_question(),
            simple_nps_0(NPs, H, "object", R, R2),
        }),
        has_noun_letter(H, 'B'),
        phrase_end_0(R2),
        ph_parsing0_0(R2, More),
        commit,
        Result == list({NPs, comma(","), eng("please")}, More),
    };
    // The same request without 請; "please" is still added. A phrase whose head lacks the letter B,
    // or that does not end where phrase_end_0 expects, leaves 來 to later patterns. As above, the
    // commit waits until the rest has been read.
    rules.rule("來 and what is asked for") = {
        begins(Words, {"來"}, R),
        once({
            !is_question(),
            simple_nps_0(NPs, H, "object", R, R2),
        }),
        has_noun_letter(H, 'B'),
        phrase_end_0(R2),
        ph_parsing0_0(R2, More),
        commit,
        Result == list({NPs, comma(","), eng("please")}, More),
    };
    // 好不 好 做: "it is easy to be done".
    rules.rule("好不 好 and a verb") = {
        begins(Words, {"好不", "好"}, R),
        once({
            verb_0(V, R, R2),
            phrase_end_0(R2),
            Item ==
                sentence4(
                    conjunction(""),
                    adverbial(nil),
                    word_np("it", "subject"),
                    role_vp(vp_pd(advs(nil),
                                  verbs(items({verb("是")}), "是"),
                                  items({predicative(adjs(items({adj_ph(advs(nil), adjective("easy"))}),
                                                          function("predicative")))}),
                                  adverbial(items({adv(infinitive(conjunction(""),
                                                                  role_vp(passive_voice(auxiliary("是"),
                                                                                        advs(nil),
                                                                                        plain_verb_group(V),
                                                                                        adverbial(nil)),
                                                                          "inf_predicator")),
                                                       modify("是"))}))),
                            "predicator")),
        }),
        ph_parsing0_0(R2, More),
        Result == cons(Item, More),
    };
    // 能不能 修理?: the commit comes before the rest is read.
    rules.rule("能不能 and a verb") = {
        begins(Words, {"能不能"}, R),
        is_question(),
        verb_0(V, R, R2),
        phrase_end_0(R2),
        Item == sentence4(conjunction(""),
                          adverbial(nil),
                          word_np("it", "subject"),
                          role_vp(passive_voice(
                                      auxiliary("是"),
                                      advs(nil),
                                      verbs(items({auxiliary("能不能"), advs(nil), verb(V), adverb("")}), V),
                                      adverbial(nil)),
                                  "predicator")),
        commit,
        ph_parsing0_0(R2, More),
        Result == cons(Item, More),
    };
    // Only 沒有 with a comma directly after it is the answer "no". Before a noun or a verb it does
    // not match and is left for other patterns to read.
    rules.rule("沒有, no") = {
        begins(Words, {"沒有", ","}, R),
        ph_parsing0_0(R, More),
        Result == list({adverb("no"), comma(",")}, More),
    };
}

// The first rule traces as follows for 來 這裡 工作 還 習慣 嗎: W1 is 來, W2 is 這裡, N is 工作 and T is 還 習慣 嗎;
// rid_of_huan leaves 習慣 嗎 in T1, so Q is 嗎 and R is nil. The input names no subject, so the rule
// supplies 你 and first adds the noun entries for it. The other rules turn a place, a purpose or a
// connective into an item before the rest of the sentence.
void add_place_and_connective_openers(Rules<ph_parsing0_0> rules) {
    auto [Words, Result] = rules.arguments();
    TextVar W, W1, W2, N, Q;
    SenlistVar T, T1, X, Y, R, R2;
    SyntVar NP, NPs, VPs;
    SyntListVar More;

    // 來 這裡 工作 還 習慣 嗎: "are you used to the work here".
    rules.rule("getting used to it here") = {
        Words == list({single(W1), single(W2), single(N)}, T),
        once({
            member_0(W1, {"來", "在", "到"}),
            member_0(W2, {"這裡", "那裡"}),
            has_noun_letter(N, 'g'),
            is_verb("習慣", _),
            rid_of_huan(T, T1),
            T1 == cons(single("習慣"), cons(single(Q), R)),
        }),
        member_0(Q, {"嗎", "吧"}),
        add_first_new(is_noun("你", "you")),
        add_first_new(noun_property0("你", "cljue")),
        ph_parsing0_0(R, More),
        Result == cons(sentence4(conjunction(""),
                                 adverbial(nil),
                                 word_np("你", "subject"),
                                 role_vp(vp1(advs(nil),
                                             plain_verb_group("習慣"),
                                             word_np(N, "object"),
                                             adverbial(items({adv(adverb(W2), modify("習慣"))}))),
                                         "predicator")),
                       More),
    };
    // 在 is dropped and only the place word is kept, as an adverb. The test for 的 keeps out phrases
    // such as 在 這裡 的 人, where the place belongs to the noun after it and not to the predicate.
    rules.rule("在 這裡") = {
        Words == list({single("在"), single(W)}, R),
        member_0(W, {"那裡", "這裡"}),
        !(R == cons<Senlist>(single("的"), _)),
        ph_parsing0_0(R, More),
        Result == cons(adverbial(items({adv(adverb(W), modify("predicator"))})), More),
    };
    // 應 客戶 要求: "complying with the clients' request".
    rules.rule("應: complying with") = {
        Words == cons(single("應"), R),
        once({phrase_np_0(NP, _, "Preposition Object", R, R2)}),
        ph_parsing0_0(R2, More),
        Result ==
            cons(adverbial(items({adv(prep_item("complying with", preposition_object(NP)), modify("verb"))})),
                 More),
    };
    // 為了 學習 中文, ...: "to learn Chinese, ...".
    rules.rule("purpose up to a comma") = {
        Words == cons(single(W), R),
        once({
            member_0(W, {"為了", "為"}),
            is_conj(W, _),
            searchkeystr1_0(R, ",", X, Y),
            ph_vps_0(VPs, _, "", "predicator", X, nil),
        }),
        ph_parsing0_0(Y, More),
        Result == list({adverbial(items({adv(infinitive(conjunction(W), VPs), modify("Verb"))})), comma(",")},
                       More),
    };
    // begins takes both words off, but 屬於 is put back in front of T because the noun phrase to be
    // read starts with it. R must not be empty: a phrase that uses up the whole sentence is no
    // opener. The comma in Result comes from the rule, not from the input.
    rules.rule("對 屬於 ...") = {
        begins(Words, {"對", "屬於"}, T),
        once({
            phrase_nps_0(NPs, _, "object", cons(single("屬於"), T), R),
            R != nil,
        }),
        ph_parsing0_0(R, More),
        Result == list({adverbial(items({adv(prep_item("對", NPs), modify("Verb"))})), comma(",")}, More),
    };
    // Adds no comma, unlike 但是 below, and passes R on as it is, so a comma after 但 would still be
    // the first word the recursive call sees.
    rules.rule("但") = {
        begins(Words, {"但"}, R),
        ph_parsing0_0(R, More),
        Result == cons(adverb("但"), More),
    };
    // Words must remain once get_comma_0 is done, so 但是 alone does not match. Result gets its own
    // comma item.
    rules.rule("但是") = {
        begins(Words, {"但是"}, R),
        get_comma_0(R, R2),
        R2 != nil,
        ph_parsing0_0(R2, More),
        Result == list({adverb("但是"), comma(",")}, More),
    };
    // Has the shape of the 但是 rule, with W carrying the word through: 所以 , X gives adverb("所以"), a
    // comma and the items of X.
    rules.rule("所以 or 不過") = {
        Words == cons(single(W), R),
        member_0(W, {"所以", "不過"}),
        get_comma_0(R, R2),
        R2 != nil,
        ph_parsing0_0(R2, More),
        Result == list({adverb(W), comma(",")}, More),
    };
    // Becomes a conjunction item, where 但 becomes an adverb, and no comma is added.
    rules.rule("並") = {
        begins(Words, {"並"}, R),
        ph_parsing0_0(R, More),
        Result == cons(conjunction("並"), More),
    };
    rules.rule("而且") = {
        begins(Words, {"而且"}, R),
        ph_parsing0_0(R, More),
        Result == cons(conjunction("而且"), More),
    };
    // 可 便宜 了: "but cheap"; 可 before a verb is "may" and left to later patterns.
    rules.rule("可: but") = {
        begins(Words, {"可"}, R),
        noun_or_adj_0(R),
        !vp_begin(R),
        ph_parsing0_0(R, More),
        Result == cons(eng("but"), More),
    };
    // vp_begin only tests R, which is then passed on whole. The condition is the reverse of the
    // one for 可: there a verb phrase keeps the rule out, here it is required, and 至於 before
    // anything else is left to later patterns.
    rules.rule("至於") = {
        begins(Words, {"至於"}, R),
        vp_begin(R),
        ph_parsing0_0(R, More),
        Result == cons(conjunction("至於"), More),
    };
}

}  // namespace

// Rules are tried in the order they are added, so the order of these calls is part of the grammar.
// An earlier rule that commits keeps the later ones from being tried on the same words, and a new
// rule should be placed with that in mind.
void add_opening_patterns(Rules<ph_parsing0_0> rules) {
    // The split at ",而" has to come first: it looks for its key beyond the front of the sentence,
    // and a later place would let a front pattern take the opening words before the split is
    // tried.
    add_splits_and_greetings(rules);
    add_brackets_and_quotes(rules);
    add_set_phrases_and_tags(rules);
    // Comes after the set phrases, so a connective with a comma, such as 所以 , first meets the
    // general "adverb and a comma" rule. If the dictionary gives it the letter b, that rule reads
    // it, with the same items in Result.
    add_place_and_connective_openers(rules);
    // This group and the next two are declared in opening_groups.h; they see only what the four
    // groups above did not settle.
    add_question_and_request_frames(rules);
    add_expectation_topic_and_what(rules);
    add_question_words_and_tags(rules);
}

}  // namespace talmo::parser::bCEP2
