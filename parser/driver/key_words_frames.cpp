// The key-word splitting, second part: fixed questions, frames of key words, and key words
// behind a comma where the sentence is cut.
#include "parser/driver/key_words.h"

namespace talmo::parser::bCEP0 {
namespace {

// How 你 希望 我 做: "how do you want me to do it" as sentence4 on the verb Wish with the clause
// Subject VP as its object.
Term<Synt> how_question(Term<Text> person, Term<Text> wish, Term<Synt> subject, Term<Synt> vp) {
    // The person asked becomes the subject of the outer sentence, while subject and vp go into an
    // inner clause that serves as the object of the wish. For 他 希望 我 怎樣 做, person is 他, wish 希望,
    // subject 我 and vp 做. The question word itself is not passed in, since "how" stands for 怎樣, 如何
    // and 怎麼 alike.
    Term<Synt> clause = sub_clause(conjunction(""), no_adverbial(), subject, vp, preposition(""));
    return sentence4(conjunction("how"),
                     no_adverbial(),
                     word_np(person, "subject"),
                     role_vp(vp1(advs(nil),
                                 plain_verb_group(wish),
                                 group_of(phrase(clause, function("object")), "object"),
                                 no_adverbial()),
                             "predicator"));
}

}  // namespace

// The rules bind Words to a frame and build Items as the frame's own pieces followed by what
// ph_parsing1 makes of the remaining words. In the 其一 是 rule the search for 而 … 成 is a look ahead:
// After still begins with 為 and is read again by adv_VP_0, and the parse goes on from its
// remainder B1, not from R4 behind 成.
void add_fixed_frames(Rules<ph_parsing1> rules) {
    auto [Words, Items] = rules.arguments();
    TextVar X, Y, Verb, Head, Conj, Year;
    SenlistVar Rest, Before, After, A2, R3, R4, B1, B2, A1;
    SyntVar NP, VP, Tree;
    SyntListVar Following, Modifiers;

    // 其一 是 為 ... 而 設 成 的: "one of which is that it's ...".
    rules.rule("其一 是 為 … 而 … 成") = {
        Words == list({single("其一"), single("是")}, Rest),
        is_verb("為", _),
        is_adverb("而", _),
        once({
            searchkeystr_0(Rest, "為", Before, After),
            searchkeystr1_0(After, "而", _, A2),
            A2 == list({single(Verb), single("成")}, R3),
            is_verb(Verb, _),
            get_de_0(R3, R4),
            phrase_end_0(R4),
            np_0(NP, "subject", Head, Before, nil),
            adv_VP_0(VP, Head, _, "predicator", After, B1),
        }),
        ph_parsing1(B1, Following),
        Items == list({eng("one of which is that it's"),
                       sentence(no_adverbial(), group_of(NP, "subject"), vp2s({VP}, "predicator"))},
                      Following),
    };
    // The list has no open tail, so the frame matches when these five words are all that is left.
    // Nothing remains to parse, which is why Items is a closed list without a further ph_parsing1
    // call. 這 and 那, as well as 一回 and 回, lead to the same English.
    rules.rule("這 是 怎麼 一回 事") = {
        Words == Term<Senlist>{single(X), single("是"), single("怎麼"), single(Y), single("事")},
        in_list(X, {"這", "那"}),
        in_list(Y, {"一回", "回"}),
        commit,
        Items == Term<SyntList>{eng("what's the matter")},
    };
    // This is the same question without 這 or 那 in front, four words in all. It cannot compete with
    // the rule above, because the first word there must be 這 or 那 and here it must be 是.
    rules.rule("是 怎麼 回 事") = {
        Words == Term<Senlist>{single("是"), single("怎麼"), single(Y), single("事")},
        in_list(Y, {"一回", "回"}),
        commit,
        Items == Term<SyntList>{eng("what's the matter")},
    };
    // The search takes the comma and 在 out of After, so both are put back before the rest is
    // parsed; otherwise the second part would lose its preposition. For 因為 A , 在 B, Before is 因為
    // A, Conj becomes 因為, A must be a sentence with no word left over, and the next call receives
    // , 在 B.
    rules.rule("因為 … , 在") = {
        Words == cons(single("因為"), _),
        is_preposition("在", _),
        once({
            searchkeystr1_0(Words, ",在", Before, After),
            rid_of_conj2(Before, B1, Conj),
            get_comma_0(B1, B2),
            ph_sentence(Tree, B2, nil),
        }),
        ph_parsing1(list({single(","), single("在")}, After), Following),
        Items == list({conjunction(Conj), Tree}, Following),
    };
    // 在 今 年 , ...: "in this year, ...".
    rules.rule("a year or month in front") = {
        once({
            member1_2(Year, {"年", "月"}),
            is_noun(Year, _),
            searchkeystr1_0(Words, Year, Before, After),
            After != nil,
        }),
        once({
            rid_of_zai_0(Before, B1),
            one_adjs_0(Modifiers, B1, nil),
        }),
        get_comma_0(After, A1),
        ph_parsing1(A1, Following),
        Items == list({adverbial(
                           {adv(adv_p(preposition("在"),
                                      preposition_object(noun_in_role(Modifiers, Year, "Preposition Object")),
                                      preposition("")),
                                modify("verb"))}),
                       comma(",")},
                      Following),
    };
    // 在 1995年 alone: "in 1995", 在 去年 "last year"; a year or a day after 在 is when, its adverb,
    // where 在 read as a verb would say "is in 1995".
    rules.rule("在 and a year or a day alone") = {
        Words == list({single("在"), single(Year)}, Rest),
        either(Rest == nil, all({Rest == cons(single(X), nil), member_0(X, {"？", "?", "！", "!"})})),
        has_letter("adverb", Year, 'b'),
        either(text_join(_, "年", Year), text_join(_, "日", Year)),
        is_noun(Year, _),
        commit,
        ph_parsing1(Rest, Following),
        Items == cons(adverbial({adv(adverb(Year), modify("Verb"))}), Following),
    };
}

// These rules cut the words at a comma joined to a key word. Mind which search a rule uses:
// searchkey1_0 and searchkeystr1_0 remove the key from After, so the rule must restore what the
// right part needs, while searchkey_0 leaves the comma and key at the head of After, which can be
// passed on as it is. Apart from the 這一 rule, the left part must be one complete sentence.
void add_split_before_key(Rules<ph_parsing1> rules) {
    auto [Words, Items] = rules.arguments();
    TextVar Conj, Key;
    SenVar Last;
    SenlistVar Before, After, A2, A3;
    SyntVar Tree;
    SyntListVar Left, Right;

    // A , 這一 B gives the items of A, a comma, and the items of 這一 B. The comma is added by hand
    // because the search removed it. The right part starts with 這一, so the test on the first word
    // stops this rule from splitting it again at a later 這一. Both halves are parsed inside once,
    // so a failure in either one makes the split fail.
    rules.rule("split before , 這一") = {
        !withmark("?"),
        is_adjective("這一", _),
        !(Words == cons(single("這一"), _)),
        once({
            searchkey1_0(Words, ",這一", Before, After),
            last(Before, Last),
            this_split_cons(Last),
            ph_parsing1(Before, Left),
            ph_parsing1(cons(single("這一"), After), Right),
        }),
        append(Left, cons(comma(","), Right), Items),
    };
    // The key is joined from the comma and the conjunction, giving ",而" or ",並且", and the search
    // removes both. They go back as two separate words in front of After. Requiring 以 directly
    // behind the conjunction keeps other uses of 而 and 並且 from being cut here.
    rules.rule("sentence before , 而 以") = {
        member1_2(Conj, {"而", "並且"}),
        is_conj(Conj, _),
        text_join(",", Conj, Key),
        searchkeystr1_0(Words, Key, Before, After),
        After == cons(single("以"), _),
        is_preposition("以", _),
        is_preposition("為", _),
        ph_sentence(Tree, Before, nil),
        commit,
        ph_parsing1(list({single(","), single(Conj)}, After), Right),
        Items == cons(Tree, Right),
    };
    // Adverbs may stand between 要 and 提高; A2 and A3 serve this test alone. The parse resumes from
    // After, which still holds the comma, 要 and those adverbs, so skipping them here loses nothing
    // from the translation.
    rules.rule("sentence before , 要 提高") = {
        is_conj("要", _),
        searchkey_0(Words, ",要", Before, After),
        After == list({single(","), single("要")}, A2),
        get_adverbs0_0(_, A2, A3),
        verb_0("提高", A3, _),
        ph_sentence(Tree, Before, nil),
        commit,
        ph_parsing1(After, Right),
        Items == cons(Tree, Right),
    };
    // The nil passed to ph_sentence demands that the sentence use up every word before the comma.
    // That test comes ahead of commit, so when the left part is not a whole sentence the rule
    // fails and the later rules can still be tried.
    rules.rule("sentence before , 已有") = {
        is_adverb("已有", _),
        searchkey_0(Words, ",已有", Before, After),
        ph_sentence(Tree, Before, nil),
        commit,
        ph_parsing1(After, Right),
        Items == cons(Tree, Right),
    };
}

// In the 除 … 以外 rule, A2 and A3 look past the closing word to check that a noun or adjective
// follows, but the right part is parsed from After with First put back, so the whole frame is seen
// again. The left part is parsed before commit and the right part after it: a left part that fails
// leaves other rules open, while a right part that fails does not.
void add_joining_frames(Rules<ph_parsing1> rules) {
    auto [Words, Items] = rules.arguments();
    TextVar First, Second, Key, Subject, Wish, Question, Head, Noun, Verb;
    SenlistVar R1, R2, R3, Before, After, A2, A3, Rest;
    SyntVar NP, NPs, VP, Tree;
    SyntListVar Left, Right, Following;

    // 已 有 一些 人: "there are already some people".
    rules.rule("已 有 and an object") = {
        is_adverb("已有", _),
        auxiliary_0("已", Words, R1),
        verb_0("有", R1, R2),
        np_0(NP, "object", _, R2, R3),
        phrase_end_0(R3),
        commit,
        ph_parsing1(R3, Following),
        Items == cons(sentence(no_adverbial(),
                               no_subject(),
                               vp2s({phrase(vp1(advs(nil),
                                                verbs({auxiliary("已"), advs(nil), verb("有")}, "有"),
                                                group_of(NP, "object"),
                                                no_adverbial()),
                                            function("predicator"))},
                                    "predicator")),
                      Following),
    };
    // 這 本 書 , 除了 他 以外 , 誰 都 沒 看: the part before the frame, then the frame.
    rules.rule("split before , 除 … 以外") = {
        !adverb_0(_, Words, _),
        !preposition_0(_, Words, _),
        !searchkeystr1_0(Words, "的,", _, _),
        once({
            member1_2(First, {"除", "除了"}),
            is_preposition(First, _),
            member1_2(Second, {"之外", "以外", "外"}),
            is_preposition(Second, _),
            text_join(",", First, Key),
            searchkey1_0(Words, Key, Before, After),
            searchkey1_0(After, Second, _, A2),
        }),
        get_comma_0(A2, A3),
        noun_or_adj_0(A3),
        ph_parsing1(Before, Left),
        commit,
        ph_parsing1(cons(single(First), After), Right),
        append(Left, cons(comma(","), Right), Items),
    };
    // 希望 我 怎樣 做?: "how do you want me to do it?"
    rules.rule("希望 … 怎樣 …?") = {
        Words == cons(single(Wish), Rest),
        in_list(Wish, {"希望", "想要", "期望", "願意"}),
        withmark("?"),
        noun_or_adj_0(Rest),
        once({
            member1_2(Question, {"怎樣", "如何", "怎麼"}),
            is_conj(Question, _),
            searchkeystr1_0(Rest, Question, Before, After),
            simple_nps_0(NPs, Head, "subject", Before, nil),
        }),
        once({
            adv_VP_0(VP, Head, _, "predicator", After, R1),
            phrase_end_0(R1),
            add_first_new(is_noun("你", "you")),
            add_first_new(noun_property0("你", "ju")),
        }),
        ph_parsing1(R1, Following),
        Items == cons(how_question("你", Wish, NPs, VP), Following),
    };
    // Here the person comes from the words, so no reading for 你 has to be added as in the rule
    // above. For 他 希望 我 怎樣 做 in a question, Before is 我 and must be entirely noun phrase, After
    // starts with 做, and the phrase must end where the verb phrase stops. Head carries the inner
    // subject's head word to adv_VP_0.
    rules.rule("他 希望 … 怎樣 …?") = {
        Words == list({single(Subject), single(Wish)}, Rest),
        in_list(Subject, {"你", "您", "你們", "他", "他們", "她", "她們"}),
        in_list(Wish, {"希望", "想要", "期望", "願意"}),
        withmark("?"),
        noun_or_adj_0(Rest),
        once({
            member1_2(Question, {"怎樣", "如何", "怎麼"}),
            is_conj(Question, _),
            searchkeystr1_0(Rest, Question, Before, After),
            simple_nps_0(NPs, Head, "subject", Before, nil),
        }),
        once({
            adv_VP_0(VP, Head, _, "predicator", After, R1),
            phrase_end_0(R1),
        }),
        ph_parsing1(R1, Following),
        Items == cons(how_question(Subject, Wish, NPs, VP), Following),
    };
    // 此舉 stays with the right part, since searchkey_0 leaves it in After behind the comma. The cut
    // therefore falls before the comma, and Tree covers just the words in front of it.
    rules.rule("sentence before , 此舉") = {
        is_noun("此舉", _),
        searchkey_0(Words, ",此舉", Before, After),
        ph_sentence(Tree, Before, nil),
        commit,
        ph_parsing1(After, Right),
        Items == cons(Tree, Right),
    };
    // The key includes the comma, so 之後 must directly follow one. A 之後 that closes a phrase, as in
    // A 之後 , B, does not match and is left to other rules.
    rules.rule("sentence before , 之後") = {
        is_adverb("之後", _),
        searchkey_0(Words, ",之後", Before, After),
        ph_sentence(Tree, Before, nil),
        commit,
        ph_parsing1(After, Right),
        Items == cons(Tree, Right),
    };
    // ..., "新華社" 稱 ...: the report before the quoted source that says it.
    rules.rule("sentence before a quoted source that says") = {
        searchkeystr_0(Words, ",", Before, After),
        After == list<Senlist>({single(","), single("\""), single(Noun), single("\""), single(Verb)}, _),
        is_noun(Noun, _),
        in_list(Verb, {"稱", "指出", "說", "認為"}),
        ph_sentence(Tree, Before, nil),
        commit,
        ph_parsing1(After, Right),
        Items == cons(Tree, Right),
    };
    // The source must be a single noun directly between the comma and the verb of saying. In A ,
    // 記者 說 B, Before is A and After is , 記者 說 B, which is parsed whole, so the source and its verb
    // stay together in the right part. A source of several words does not match.
    rules.rule("sentence before a source that says") = {
        searchkeystr_0(Words, ",", Before, After),
        After == list<Senlist>({single(","), single(Noun), single(Verb)}, _),
        is_noun(Noun, _),
        in_list(Verb, {"稱", "指出", "說", "認為"}),
        ph_sentence(Tree, Before, nil),
        commit,
        ph_parsing1(After, Right),
        Items == cons(Tree, Right),
    };
    // 全國 can also modify a following noun, and a cut there needs more evidence, so some verb must
    // come directly after it. A2 is used for that test alone; the right part is parsed from After,
    // with the comma and 全國 still in front.
    rules.rule("sentence before , 全國 and a verb") = {
        is_noun("全國", _),
        searchkey_0(Words, ",全國", Before, After),
        After == list({single(","), single("全國")}, A2),
        verb_0(_, A2, _),
        ph_sentence(Tree, Before, nil),
        commit,
        ph_parsing1(After, Right),
        Items == cons(Tree, Right),
    };
}

}  // namespace talmo::parser::bCEP0
