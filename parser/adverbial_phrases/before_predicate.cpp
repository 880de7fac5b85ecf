// The adverbials between the subject and the predicate in the phrase-by-phrase analysis: the
// first rules, with range frames, "in the respect of" frames, "after" clauses and the words before
// which nothing is taken.
#include "parser/adverbial_phrases/adverbial_phrases.h"
#include "parser/sentences/sentences.h"

namespace talmo::parser {
namespace {

// Turns a verb phrase into the object of a preposition by way of its participle form, as in "after
// returning home". The function name given to the participle phrase matches the place it goes to.
Term<Synt> verb_phrase_object(const Term<Synt>& vp) {
    return preposition_object(participle_np(vp, function("Preposition Object")));
}

// None of these rules commits, so when a frame fails, or a later stage refuses its result, the
// rules below it still get their turn. Those that call phrase_advs_0 again pass only the words
// behind the ones they took, which is what ends the recursion.
void add_first_frames(Rules<phrase_advs_0> rules) {
    auto [Advs, Words, Rest] = rules.arguments();
    TextVar P, N1, T1, N2, Closing, W, Head, A, C, U, Head2;
    SenlistVar T, R, R1, R2, R3, Before, After, Stretch;
    SyntVar VP, NPs, NPs1, NPs2;
    SyntListVar More, More2, Items;

    // 還 要 … 還 要 去: the first 還 goes, the words are read again.
    rules.rule("還 before a second 還") = {
        begins(Words, {"還"}, T),
        once({searchkeystr1_0(T, "還", _, After), verb_0(_, After, _)}),
        phrase_advs_0(Advs, T, Rest),
    };
    // 在 一月 到 三月: "in January to March".
    rules.rule("在 ... 到 ...") = {
        Words == plain_words({P, N1, T1, N2}, T),
        member_0(P, {"在", "於"}),
        member_0(T1, {"到", "至"}),
        a_or_b_0(N1),
        a_or_b_0(N2),
        handle_prep_0("adv", P, Closing, T, R),
        get_comma_0(R, Rest),
        Advs == Term<SyntList>(
                    {framed(P, preposition_object(bare_noun_phrase(N1, "Preposition Object")), Closing),
                     prep_item("to", preposition_object(bare_noun_phrase(N2, "Preposition Object")))}),
    };
    // The stretch from 如何 to the comma must read as one verb phrase, with nothing left over but
    // what rid_of_fangmian can reduce to nil. More takes further verb phrases after the comma, if
    // there are any. The words at R3 must then open a verb phrase, and adverbials are read once
    // more from there, so that those found come after the "in the respect of" item.
    rules.rule("在 如何 ..., then a verb phrase") = {
        Words == plain_words({"在", W}, T),
        member_0(W, {"如何", "怎樣"}),
        bCEP0::assert_aux(W),
        searchkeystr_0(T, ",", Before, After),
        once({
            ph_vp_0(VP, _, "", "predicator", cons(single(W), Before), R1),
            bCEP0::rid_of_fangmian(R1, nil),
        }),
        once({bCEP0::null_or_vp(More, After, R2)}),
        once({get_comma_0(R2, R3), bCEP0::vp_begin(R3)}),
        form_participle_nps_0(cons(VP, More), Items, "Preposition Object"),
        phrase_advs_0(More2, R3, Rest),
        Advs == cons(prep_item("in the respect of", np2s(Items, function("Preposition Object"))), More2),
    };
    // The noun phrase has to fill the whole stretch between 在 and 上空. The check for nil stands
    // outside the once, so only the first reading of the stretch is tested and no shorter or
    // longer one is tried after it. The head noun needs the letter m, and an auxiliary or a verb
    // must follow 上空.
    rules.rule("在 ... 上空") = {
        begins(Words, {"在"}, T),
        once({
            is_preposition("上空", _),
            searchkeystr1_0(T, "上空", Before, Rest),
            aux_or_verb_0(Rest),
            phrase_nps_0(NPs, Head, "Preposition Object", Before, R),
        }),
        R == nil,
        has_noun_letter(Head, 'm'),
        Advs == Term<SyntList>({framed("在", NPs, "上空")}),
    };
    // Unlike the rule for 在 如何, the question word may stand anywhere before the comma, behind a
    // noun or adjective. The second search is only a test that it does stand there. 在 is put back
    // in front of the stretch, so that the verb phrase is read with its own 在 phrase inside it.
    rules.rule("在 ... 如何 ..., then a verb phrase") = {
        begins(Words, {"在"}, T),
        noun_or_adj_0(T),
        once({
            member1_2(C, {"如何", "怎樣"}),
            is_conj(C, _),
            searchkeystr_0(T, ",", Before, After),
            searchkeystr1_0(Before, C, _, _),
            bCEP0::assert_aux(C),
            ph_vp_0(VP, _, "", "predicator", cons(single("在"), Before), R1),
            bCEP0::rid_of_fangmian(R1, nil),
        }),
        once({bCEP0::null_or_vp(More, After, R2)}),
        once({get_comma_0(R2, R3), bCEP0::vp_begin(R3)}),
        form_participle_nps_0(cons(VP, More), Items, "Preposition Object"),
        phrase_advs_0(More2, R3, Rest),
        Advs == cons(prep_item("in the respect of", np2s(Items, function("Preposition Object"))), More2),
    };
    // 是 is matched but leaves no item in the result: 也 是 with an adverb A gives 也 and A, and the
    // words go on at the verb that must follow.
    rules.rule("也 是 and an adverb") = {
        begins(Words, {"也", "是"}, T),
        once({adverb_0(A, T, Rest)}),
        verb_0(_, Rest, _),
        Advs == Term<SyntList>({adverb("也"), adverb(A)}),
    };
    // 可以說 沒有: "nearly no". The readings of 幾乎 go in once, however often the phrase pass
    // tries these words.
    rules.rule("可以說") = {
        begins(Words, {"可以說"}, T),
        add_first_new(is_adverb("幾乎", "nearly")),
        add_first_new(adv_property0("幾乎", "dK")),
        bCEP0::phrase_advs_c(More, T, Rest),
        Advs == cons(adverb("幾乎"), More),
    };
    // 用 筆 和 他 畫: the partner comes before the instrument.
    rules.rule("使用 X 和 Y and a verb") = {
        Words == cons(single(U), T),
        member_0(U, {"使用", "用"}),
        once({
            member1_2(C, {"同", "和", "與"}),
            is_preposition(C, _),
            searchkeystr1_0(T, C, Before, After),
            simple_nps_0(NPs2, Head2, "Preposition Object", After, Rest),
            verb_0(_, Rest, _),
        }),
        has_noun_letter(Head2, 'u'),
        once({simple_nps_0(NPs1, _, "Preposition Object", Before, R), R == nil}),
        Advs == Term<SyntList>({prep_item(C, NPs2), prep_item("using", NPs1)}),
    };
}

// Many of these rules share one ending: commit, no adverbials, and Rest the same as Words. That is
// a success with nothing taken, so the verb phrase gets its words whole. The commit is needed
// because a later rule could otherwise take the first word as an adverbial. The rules without a
// commit are frames that must be tried before the stop for the same words.
void add_stops(Rules<phrase_advs_0> rules) {
    auto [Advs, Words, Rest] = rules.arguments();
    TextVar A, V1, W1, W2, Head, N, V, W;
    SenlistVar T, R, R1, R2, R3, Before, After;
    SyntVar VP, NP, NPs;
    SyntListVar Items, Attributes;

    // 吃 過 飯 , 就 走: "after eating".
    rules.rule("verb phrase with 過, then 就") = {
        bCEP0::vp_begin(Words),
        once({
            searchkeystr1_0(Words, ",", Before, After),
            adverb_0(A, After, Rest),
            member_0(A, {"就", "便", "立即", "馬上"}),
            verb_or_ba_0(Rest),
        }),
        once({simple_vp_0(VP, _, "", "predicator", Before, R1), bCEP0::rid_of_hou(R1, nil)}),
        take_verbs_0(VP, verbs(Items, _)),
        bCEP0::last_adverb(Items, W),
        member_0(W, {"過", "了"}),
        Advs == Term<SyntList>(
                    {adv_clause(conjunction("after"), adverbial(nil), no_subject(), VP, preposition("")),
                     adverb(A)}),
    };
    // Before a verb, 來 or 去 is left to the verb phrase, unless that verb has the letter e. In that
    // case the later rules decide.
    rules.rule("來 or 去 before a verb") = {
        Words == plain_words({W1, W2}, _),
        member_0(W1, {"來", "去"}),
        is_verb(W2, _),
        !has_letter("verb", W2, 'e'),
        commit,
        Advs == nil,
        Rest == Words,
    };
    // The recorded auxiliary reading is asked for first, so the stop holds only in a sentence
    // where 很難 has one.
    rules.rule("很難") = {
        is_auxiliary("很難", _),
        auxiliary_0("很難", Words, _),
        commit,
        Advs == nil,
        Rest == Words,
    };
    rules.rule("盼望 before an adverb") = {
        Words == plain_words({"盼望", W2}, _),
        is_adverb(W2, _),
        commit,
        Advs == nil,
        Rest == Words,
    };
    // 回 到 家 就 睡: "after returning home".
    rules.rule("verb 到 a place, then a verb") = {
        Words == plain_words({V1, "到"}, T),
        has_letter("verb", V1, 'I'),
        once({
            phrase_np_0(NP, Head, "Preposition Object", T, Rest),
            verb_0(_, Rest, _),
            has_noun_letter(Head, 'm'),
        }),
        Advs == Term<SyntList>(
                    {prep_item("after",
                               verb_phrase_object(phrase(vp0(advs({prep_item("到", preposition_object(NP))}),
                                                             plain_verb_group(V1),
                                                             adverbial(nil)),
                                                         function("predicator"))))}),
    };
    // This must stay below the rule for 到 and a place. That rule gets the first try at 回 到 家, and
    // if it came after this commit it would never be reached for those words.
    rules.rule("verb before 到 or 起") = {
        Words == plain_words({W1, W2}, _),
        is_verb(W1, _),
        member_0(W2, {"到", "起"}),
        commit,
        Advs == nil,
        Rest == Words,
    };
    rules.rule("verb f or I before 在") = {
        Words == plain_words({W1, "在"}, _),
        bCEP0::f_or_i(W1),
        commit,
        Advs == nil,
        Rest == Words,
    };
    // 完了 must be on record as an intransitive verb, and the word in front must have a verb
    // reading. Both words then stay for the verb phrase.
    rules.rule("verb before 完了") = {
        Words == cons(single(W1), T),
        vi("完了"),
        is_verb(W1, _),
        handle_word_0("完了", T, _),
        commit,
        Advs == nil,
        Rest == Words,
    };
    // Takes 現在 alone and leaves 過去 at the head of Rest, so 現在 過去 gives one adverb and one
    // remaining word.
    rules.rule("現在 before 過去") = {
        Words == cons(single("現在"), Rest),
        Rest == cons(single("過去"), _),
        Advs == Term<SyntList>({adverb("現在")}),
    };
    // Reads an adverb, 給, a noun with its adjectives and a verb phrase, and builds "for" with a
    // clause whose subject is that noun. N also goes to simple_vp_0 as the subject's head. A
    // further verb must follow, since the whole frame is only an adverbial to it.
    rules.rule("給 a noun and a verb phrase, then a verb") = {
        once({
            get_adverb_0(A, Words, R1),
            begins(R1, {"給"}, T),
            one_adjs_0(Attributes, T, R2),
            noun_0(N, R2, R3),
            simple_vp_0(VP, _, N, "adv_predicator", R3, Rest),
            verb_0(_, Rest, _),
        }),
        Advs == Term<SyntList>(
                    {adverb(A),
                     prep_item("for",
                               preposition_object(phrase(
                                   sub_clause(conjunction("that"),
                                              adverbial(nil),
                                              np2s({phrase(noun_phrase(adjs(Attributes, modify(N)), noun(N)),
                                                           function("Preposition Object"))},
                                                   function("subject")),
                                              VP,
                                              preposition("")),
                                   function("Preposition Object"))))}),
    };
    // The once settles on the first noun phrase that has a verb behind it. gei_verb_cons then
    // judges that verb alone, and if it refuses, no other division of the words is tried here.
    rules.rule("給 a noun phrase and a verb") = {
        begins(Words, {"給"}, T),
        once({phrase_nps_0(NPs, _, "Preposition Object", T, Rest), verb_0(V, Rest, _)}),
        bCEP0::gei_verb_cons(V),
        Advs == Term<SyntList>({prep_item("給", NPs)}),
    };
    // For 給 this is the fallback after the two frames above, so the loop has to stay below them.
    // With 把 and 將 no frame of this group comes first, and the words are handed on at once.
    for (const char* word : {"給", "把", "將"}) {
        rules.rule(word) = {begins(Words, {word}, _), commit, Advs == nil, Rest == Words};
    }
    // 已經 stays with the verb phrase only when one can begin right after it. Before other words the
    // rule does not commit and the search goes on.
    rules.rule("已經 before a verb phrase") = {
        handle_word_0("已經", Words, R),
        bCEP0::vp_begin(R),
        commit,
        Advs == nil,
        Rest == Words,
    };
    // No look at the next word is needed here: either word at the front ends the search with
    // nothing taken.
    rules.rule("已 or 不") = {
        Words == cons(single(W), _),
        member_0(W, {"已", "不"}),
        commit,
        Advs == nil,
        Rest == Words,
    };
    // 誰 都 知道: "all know".
    rules.rule("誰 也 before a verb") = {
        Words == plain_words({"誰", W2}, Rest),
        member_0(W2, {"也", "都"}),
        aux_or_verb_0(Rest),
        commit,
        Advs == Term<SyntList>({adverb("all")}),
    };
    // The ^ mark is dropped and leaves no item in Advs. The words are read again from 在, so the 在
    // frames at the top of the relation get their chance.
    rules.rule("^ before 在") = {
        Words == cons(single("^"), T),
        T == cons(single("在"), _),
        phrase_advs_0(Advs, T, Rest),
    };
}

}  // namespace

// Both groups add to the same relation, and rules are tried in the order they were added. The
// frames go in first because a stop commits: a frame added after it would be lost for the words
// the stop matches.
void define_before_predicate() {
    Rules<phrase_advs_0> rules;
    add_first_frames(rules);
    add_stops(rules);
}

}  // namespace talmo::parser
