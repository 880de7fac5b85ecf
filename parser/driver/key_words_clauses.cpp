// The key-word splitting, third part: frames that join or introduce clauses, and sentence
// shapes that are rebuilt into English-oriented trees here.
#include "parser/driver/key_words.h"

namespace talmo::parser::bCEP0 {
namespace {

// 他 對 你 當然 是 希望 早日 完成 任務: "he of course hopes (you) complete the task soon".
Term<Synt> hope_sentence(Term<Synt> subject, Term<Text> adverb_word, Term<Synt> verb_group,
                         Term<Synt> object) {
    // The clause gets no subject of its own and becomes the object of 希望 below. Its object was
    // read from the words before 對, so this is where it moves behind its verb.
    Term<Synt> clause = sub_clause(conjunction(""),
                                   no_adverbial(),
                                   no_subject(),
                                   role_vp(vp1(advs(nil), verb_group, object, no_adverbial()), "predicator"),
                                   preposition(""));
    // 希望 is written in by hand: the rule calls this only after finding 希望 right behind the adverb,
    // so no reading of that verb is passed in.
    return sentence(no_adverbial(),
                    subject,
                    role_vp(vp1(advs({adverb(adverb_word)}),
                                plain_verb_group("希望"),
                                group_of(phrase(clause, function("object")), "object"),
                                no_adverbial()),
                            "predicator"));
}

// 我 想請問 老師 他 來 不 來: "I want to ask the teacher whether he comes".
Term<Synt> ask_whether(Term<Synt> asker, Term<Synt> person, Term<Synt> subject, Term<Synt> vp) {
    // 請問 with the person asked is wrapped as an infinitive, which then serves as the object of 想.
    Term<Synt> ask =
        vp2s({phrase(vp1(advs(nil), plain_verb_group("請問"), group_of(person, "object"), no_adverbial()),
                     function("predicator"))},
             "inf_predicator");
    // The word "whether" stands nowhere in the input; it is supplied here. The verb phrase goes in
    // as it comes, since the rule has already read it in the predicator role.
    Term<Synt> whether =
        adv_clause(conjunction("whether"), no_adverbial(), group_of(subject, "subject"), vp, preposition(""));
    // The whether clause hangs on 想 as an adverbial beside the infinitive, not inside the 請問
    // phrase.
    return sentence(no_adverbial(),
                    group_of(asker, "subject"),
                    role_vp(vp1(advs(nil),
                                plain_verb_group("想"),
                                group_of(infinitive(ask, function("object")), "object"),
                                adverbial({adv(whether, modify("Verb"))})),
                            "predicator"));
}

// 僅 上海 就 增加 了 三 家 以上 工廠: "alone in Shanghai, over three factories were added".
Term<Synt> alone_in(Term<Synt> place, Term<SyntList> modifiers, Term<Text> noun_word, Term<Text> verb_word) {
    // The noun follows its verb in the Chinese words but is the subject here, so the verb phrase
    // is built with vp0 and has no object. 了 is put into the verb group whatever the words held.
    return sentence(adverbial({object_of_preposition("alone in", place)}),
                    group_of(noun_in_role(modifiers, noun_word, "subject"), "subject"),
                    role_vp(vp0(advs(nil), verbs({verb(verb_word), adverb("了")}, verb_word), no_adverbial()),
                            "predicator"));
}

// 你 認為 這 是 什麼: "what do you think this is": 什麼 the subject of 是 NP, inside the
// object clause of the verb.
Term<Synt> think_what(Term<SyntList> modifiers, Term<Text> noun_word, Term<Text> verb_word, Term<Synt> np) {
    // The order around 是 is turned round: 這 是 什麼 becomes 什麼 是 這, with 什麼 as subject and the noun
    // phrase as predicative.
    Term<Synt> clause = sub_clause(
        conjunction(""),
        no_adverbial(),
        word_np("什麼", "subject"),
        phrase(
            vp_pd(advs(nil), plain_verb_group("是"), {predicative(group_of(np, "object"))}, no_adverbial()),
            function("predicator")),
        preposition(""));
    // The outer subject is assembled here from modifiers and a bare noun, so the rule hands over
    // these two parts and not a finished noun phrase.
    return sentence(no_adverbial(),
                    group_of(noun_in_role(modifiers, noun_word, "subject"), "subject"),
                    role_vp(vp1(advs(nil),
                                plain_verb_group(verb_word),
                                group_of(phrase(clause, function("object")), "object"),
                                no_adverbial()),
                            "predicator"));
}

}  // namespace

// The rules mostly share one course: split Words at a key, read the front part into a tree, parse
// what is left with ph_parsing1, and put the new tree before the result. Two differ: the rule for
// 僅 goes on with ph_parsing0_0, and the one for a loss rewrites the words and parses the whole new
// list. The choice of search matters: searchkeystr1_0 stops at a comma for most keys, searchkey1_0
// and searchkey_0 look through the whole list, and only searchkey_0 leaves the key at the head of
// After.
void add_rebuilt_sentences(Rules<ph_parsing1> rules) {
    auto [Words, Items] = rules.arguments();
    // Head carries the head word of a noun phrase from its reader to the reader of the verb phrase
    // that follows, so the noun phrase has to be read first.
    TextVar Key, Key2, Head, Conj, Adverb, Verb, ObjectHead, SubjectHead, PersonHead, Noun, First, Unit,
        Money;
    // R1 to R4 are what one reader leaves over and the next starts from. Where nil stands in that
    // place, the reader has to use up all its words, or the rule does not apply.
    SenlistVar Rest, Before, After, A1, A2, A3, B1, B2, R1, R2, R3, R4, Middle, Rewritten;
    SyntVar S1, S2, NP, VP, Verbs, Object, SubjectNP, Person, Place, Adverbial;
    // Following holds the trees for the remaining words. It is asked for before Items is built, so
    // a rule gives a result only when the rest can be parsed too.
    SyntListVar Following, Advs, Modifiers, Modifiers2;

    // 既有 … 又有 …: two existential sentences joined by 又.
    rules.rule("既有 … 又有") = {
        once({
            is_conj("又", _),
            is_verb("有", _),
            searchkey_0(Words, "又有", Before, After),
            searchkey_0(Before, "既有", _, _),
            ph_sentence(S1, Before, nil),
            S1 == sentence(_, SubjectNP, _),
            get_subject(SubjectNP, Head),
            first_token(Head, "there", _),
        }),
        ph_sentence(S2, After, Rest),
        phrase_end_0(Rest),
        ph_parsing1(Rest, Following),
        Items == list({S1, conjunction("又"), S2}, Following),
    };
    // The joined key, such as ",借助", also matches two neighbouring items "," and 借助. The search
    // drops both, so both are put back before the rest is parsed: from A , 借助 B, S1 is read from A
    // and Following from , 借助 B. No comma item is added here, because the comma is still among
    // those words.
    rules.rule("sentence before , 借助") = {
        member1_2(Key, {"借助", "借助於"}),
        text_join(",", Key, Key2),
        searchkey1_0(Words, Key2, Before, After),
        ph_sentence(S1, Before, nil),
        commit,
        ph_parsing1(list({single(","), single(Key)}, After), Following),
        Items == cons(S1, Following),
    };
    // The split is at the first comma outside a closed bracket group. The noun phrase must fill
    // everything between 至於 and that comma, and the verb phrase starts right after it. The comma
    // itself is dropped and leaves no item in the result.
    rules.rule("至於 … , and a verb phrase") = {
        Words == cons(single("至於"), Rest),
        once({
            searchkeystr1_0(Rest, ",", Before, After),
            vp_begin(After),
            nps0_0(NP, Head, "subject", Before, nil),
            adv_VPS_0(VP, _, Head, "predicator", After, R1),
        }),
        phrase_end_0(R1),
        ph_parsing1(R1, Following),
        Items == list({conjunction("至於"), sentence(no_adverbial(), NP, VP)}, Following),
    };
    // Nothing is split here: ph_sentence decides itself where the sentence ends and leaves R1. 至於
    // becomes an item of its own before the sentence.
    rules.rule("至於 …?") = {
        Words == cons(single("至於"), Rest),
        withmark("?"),
        ph_sentence(S1, Rest, R1),
        commit,
        ph_parsing1(R1, Following),
        Items == list({conjunction("至於"), S1}, Following),
    };
    // This search ends at the first comma outside brackets unless 到 comes next: X , 到 Z matches,
    // but X , Y , 到 Z fails at its first comma. The second search only asks whether the key word
    // stands in the front part. 到 was dropped with the comma, so it is put back for the rest,
    // while the comma becomes an item.
    rules.rule("領先 … , 到") = {
        member1_2(Key, {"領先"}),
        is_verb(Key, _),
        is_preposition("到", _),
        searchkeystr1_0(Words, ",到", Before, After),
        searchkeystr1_0(Before, Key, _, _),
        ph_sentence(S1, Before, nil),
        commit,
        ph_parsing1(cons(single("到"), After), Following),
        Items == list({S1, comma(",")}, Following),
    };
    // Earlier commas do not stop this search, unlike the one for ",到" above. For A , 對 B 的 , C,
    // Before is A and After is B 的 , C; the second search serves only to test C with
    // dui_those_cond. 對 has to be put back both for the record and for the parse, so that the rest
    // again starts with the word the next rule looks for.
    rules.rule("sentence before , 對 … 的 , 要") = {
        is_preposition("對", _),
        searchkey1_0(Words, ",對", Before, After),
        Before != nil,
        searchkey1_0(After, "的,", _, A2),
        dui_those_cond(A2),
        ph_sentence(S1, Before, nil),
        commit,
        ass_record({S1}, Words, cons(single("對"), After)),
        ph_parsing1(cons(single("對"), After), Following),
        Items == list({S1, comma(",")}, Following),
    };
    // dui_those turns the words after 對 into the adverbials and leaves R1 for the verb phrase.
    // There is no subject to take a head word from, so the verb phrase reader is given an empty
    // one.
    rules.rule("對 … 的 , at the head") = {
        Words == cons(single("對"), Rest),
        dui_those(Advs, Rest, R1),
        adv_VP_0(VP, "", _, "predicator", R1, R2),
        commit,
        ph_parsing1(R2, Following),
        Items == cons(sentence(adverbial(Advs), no_subject(), vp2s({VP}, "predicator")), Following),
    };
    // Here the key is kept: X , 作為 Y gives X as Before and , 作為 Y as After, so the comma is parsed
    // with the rest and no comma item is added. A conjunction taken out of the front part comes
    // back as a separate item before the sentence.
    rules.rule("sentence before , 作為") = {
        once({
            is_preposition("作為", _),
            text_join(",", "作為", Key),
            searchkey_0(Words, Key, Before, After),
            searchkey1_0(After, ",", _, A2),
            noun_or_adj_0(A2),
            rid_of_conj2(Before, B1, Conj),
            get_comma_0(B1, B2),
            ph_sentence(S1, B2, nil),
        }),
        ph_parsing1(After, Following),
        Items == list({conjunction(Conj), S1}, Following),
    };
    // The words fall into three spans: the object before 對, the subject and a further 對 phrase up
    // to the adverb, then 希望 and the verbs. The first two must be used up entirely. What
    // handle_prep_0 reads is checked but does not reach the tree. Note which verb each check uses:
    // the object is tested against the verb after 希望, the subject against 希望 itself.
    rules.rule("對 … 當然 希望") = {
        once({
            is_preposition("對", _),
            is_verb("希望", _),
            member1_2(Adverb, {"當然", "自然"}),
            is_adverb(Adverb, _),
            noun_or_adj_0(Words),
            searchkeystr1_0(Words, "對", Before, A1),
            searchkeystr1_0(A1, Adverb, Middle, A2),
            rid_of_shi_0(A2, A3),
        }),
        once({
            A3 == cons(single("希望"), R3),
            get_verbs0_0(Verbs, Verb, R3, Rest),
            phrase_end0_0(Rest),
        }),
        once({
            simple_nps_0(Object, ObjectHead, "object", Before, nil),
            verb_object_constraint_0(Verb, ObjectHead),
        }),
        once({
            simple_nps_0(SubjectNP, SubjectHead, "subject", Middle, R2),
            handle_prep_0("adv", "對", _, R2, nil),
        }),
        subject_constraint_0(SubjectHead, "希望"),
        ph_parsing1(Rest, Following),
        Items == cons(hope_sentence(SubjectNP, Adverb, Verbs, Object), Following),
    };
    // 想請問 may be one item or the two items 想 and 請問. Two noun phrases follow it directly, the
    // person asked and then the subject of the question, and R1 is the border between them; the
    // head of the first must pass the dictionary test.
    rules.rule("想請問 … whether") = {
        once({
            is_verb("想", _),
            is_verb("請問", _),
            searchkeystr1_0(Words, "想請問", Before, After),
            simple_np_0(NP, _, "subject", Before, nil),
        }),
        once({
            phrase_np_0(Person, PersonHead, "object", After, R1),
            replaced_by_dic_0("noun", PersonHead, 'u', nil),
        }),
        once({
            phrase_np_0(SubjectNP, SubjectHead, "subject", R1, R2),
            ph_vp_0(VP, _, SubjectHead, "predicator", R2, Rest),
        }),
        ph_parsing1(Rest, Following),
        Items == cons(ask_whether(NP, Person, SubjectNP, VP), Following),
    };
    // 可 counts as a conjunction only at the head of the list and with a noun phrase and a verb
    // phrase read after it. The tree gets the English word in its place.
    rules.rule("可: but") = {
        Words == cons(single("可"), Rest),
        once({
            nps0_0(NP, Head, "subject", Rest, R1),
            adv_VPS_0(VP, _, Head, "predicator", R1, R2),
        }),
        ph_parsing1(R2, Following),
        Items == list({conjunction("but"), sentence(no_adverbial(), NP, VP)}, Following),
    };
    // Both halves are tested before any phrase is read. The part before the first comma must then
    // be used up by adverbial, noun phrase and verb phrase in that order; the part after it must
    // not begin a verb phrase. The search drops the comma, so it is added again as an item.
    rules.rule("first clause of a question") = {
        once({
            withmark("?"),
            searchkeystr1_0(Words, ",", Before, After),
            quesition_cons(Before),
            noun_or_adj_0(After),
            !vp_begin(After),
            one_adverbialh_0(Adverbial, "adverbial", "predicator", Before, R1),
            nps0_0(NP, Head, "subject", R1, R2),
            adv_VPS_0(VP, _, Head, "predicator", R2, nil),
        }),
        ph_parsing1(After, Following),
        Items == list({sentence(Adverbial, NP, VP), comma(",")}, Following),
    };
    // The rest after the noun goes to the phrase-by-phrase rules, not back to this stage.
    rules.rule("僅 … 就: alone in") = {
        Words == cons(single(First), Rest),
        once({
            noun_or_adj_0(Rest),
            in_list(First, {"僅", "僅僅"}),
            is_adverb("就", _),
            searchkeystr1_0(Rest, "就", Before, After),
        }),
        verb_0(Verb, After, R1),
        !vt(Verb),
        rid_of_liao_0(R1, R2),
        once({phrase_np_0(Place, _, "Preposition Object", Before, nil)}),
        once({
            one_adjs_0(Modifiers, R2, R3),
            noun_0(Noun, R3, R4),
            handle_yishang(Modifiers2, Modifiers, R4, A1),
            phrase_end_0(A1),
        }),
        subject_constraint_0(Noun, Verb),
        ph_parsing0_0(A1, Following),
        Items == cons(alone_in(Place, Modifiers2, Noun, Verb), Following),
    };
    // No local commit: a failure later brings the next reading of the verb phrase first.
    rules.rule("按 … ,") = {
        Words == cons(single("按"), Rest),
        searchkeystr1_0(Rest, ",", Before, After),
        ph_vp_0(VP, _, "", "predicator", cons(single("按"), Before), nil),
        ph_parsing1(After, Following),
        Items == list({VP, comma(",")}, Following),
    };
    // 經濟損失 三千萬元: the amount becomes the predicate of 是.
    rules.rule("loss and an amount of money") = {
        once({
            member1_2(Key, {"經濟損失", "損失", "年收入"}),
            is_noun(Key, _),
            searchkeystr1_0(Words, Key, Before, After),
        }),
        once({
            After == cons(single(Money), A1),
            is_noun(Money, _),
            phrase_end_0(A1),
        }),
        once({
            member1_2(Unit, {"元", "美元", "日元", "法郎", "英鎊"}),
            text_join(_, Unit, Money),
        }),
        append_words(Before, list({single(Key), single("是")}, After), Rewritten),
        add_first_new(is_verb("是", "be")),
        add_first_new(noun_property0(Key, "gkj")),
        add_first_new(noun_property0(Money, "gkj")),
        ph_parsing1(Rewritten, Items),
    };
    // For 你 認為 這 是 什麼, Before is 你 認為 這, read in order as the noun 你, the verb 認為 and the noun
    // phrase 這, which must reach the end of Before. That phrase is read in the object role because
    // think_what places it behind 是.
    rules.rule("認為 … 是什麼") = {
        once({
            is_verb("是", _),
            is_noun("什麼", _),
            searchkeystr1_0(Words, "是什麼", Before, After),
        }),
        phrase_end_0(After),
        once({
            one_adjs_0(Modifiers, Before, R1),
            noun_0(Noun, R1, R2),
            verb_0(Verb, R2, R3),
            in_list(Verb, {"認為", "以為"}),
            np0_0(NP, "object", _, R3, nil),
        }),
        ph_parsing1(After, Following),
        Items == cons(think_what(Modifiers, Noun, Verb, NP), Following),
    };
}

}  // namespace talmo::parser::bCEP0
