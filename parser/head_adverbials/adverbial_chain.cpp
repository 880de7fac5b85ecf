// The further items of a sentence-head adverbial after its first phrase: more phrases with commas
// and conjunctions between them, single adverbs, and a few ranges and periods built here (from
// 1990 to 2000, in less than three days, for two years); first the places where the chain stops.
#include "parser/head_adverbials/head_adverbials.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP3 {
namespace {

// A year as a bare object: 1990 in "from 1990".
Term<Synt> year_object(const Term<Text>& year) {
    return np2s({bare_noun_phrase(year, "Preposition Object")}, function("Preposition Object"));
}
// np_0 reads one noun phrase, which has to be wrapped as a group before prep_item can take it.
// What nps_0 reads goes in unwrapped, as NP1 and NP2 do in the rule for 從 … 到 … 以來.
Term<Synt> object_of(const Term<Synt>& noun_phrase_term) {
    return np2s({noun_phrase_term}, function("Preposition Object"));
}

// Each rule here leaves Items empty and so closes the chain; what differs is where Rest begins.
// Rest == Words hands everything back, a leading comma included, while a Rest bound behind the
// matched words swallows them.
void add_stops(Rules<get_adv2s>& rules) {
    auto [Count, More, Items, Role, Target, Words, Rest] = rules.arguments();
    TextVar V, W, H, H2, Aux, P, J, K;
    SenlistVar W1, T, T2, Before, After, R, R2, B1;

    rules.rule("no further adverbial") = {
        get_comma_0(Words, W1),
        null_advh_cond(W1, Rest),
        Items == nil,
    };
    // 那麼 goes together with the comma: for ", 那麼 他 來" Rest is 他 來.
    rules.rule("a comma and 那麼") = {Words == plain_words({",", "那麼"}, Rest), Items == nil};
    rules.rule("a comma and 僅 before a noun") = {
        Words == plain_words({",", "僅"}, Rest),
        noun_or_adj_0(Rest),
        Items == nil,
    };
    // … , 山 上 處處 凝聚著 秋色: the place begins the sentence proper.
    rules.rule("a comma, a place 上 處處 凝聚著") = {
        Words == cons(single(","), T),
        is_void("著", _),
        is_preposition("上", _),
        member1_2(V, {"凝聚", "呈現"}),
        is_verb(V, _),
        searchkeystr1_0(T, "上", Before, After),
        After == cons(single(W), cons(single(V), cons(single("著"), R))),
        member_0(W, {"處處", "到處"}),
        np_0(_, "Preposition Object", H, Before, nil),
        has_noun_letter(H, 'm'),
        np_0(_, "subject", H2, R, R2),
        has_noun_letter(H2, 'g'),
        phrase_end_0(R2),
        Rest == T,
        Items == nil,
    };
    // In 三 天 內 即可 完成, Before is 三 天 內; the noun phrase takes 三 天, and 內 must use up what is left.
    // The period itself stays in Rest together with the auxiliary, and only a leading comma is
    // dropped.
    rules.rule("a period before 即可") = {
        member1_2(Aux, {"即可", "能", "能夠", "可以", "即可以"}),
        is_auxiliary(Aux, _),
        searchkey1_0(Words, Aux, Before, _),
        rid_of_zai_0(Before, B1),
        np_0(_, "Preposition Object", _, B1, R),
        preposition_0(P, R, nil),
        member_0(P, {"內", "之內", "後", "之後", "以後"}),
        get_comma_0(Words, Rest),
        Items == nil,
    };
    // The auxiliary is searched for as one joined word here: 便 and 可以 give K = 便可以. Only 內 and 之內
    // may close the period, whereas the rule above also takes 後 and its longer forms.
    rules.rule("a period before 即能") = {
        member1_2(Aux, {"能", "能夠", "可以"}),
        is_auxiliary(Aux, _),
        member1_2(J, {"即", "便", "就"}),
        text_join(J, Aux, K),
        searchkey1_0(Words, K, Before, _),
        rid_of_zai_0(Before, B1),
        np_0(_, "Preposition Object", _, B1, R),
        preposition_0(P, R, nil),
        member_0(P, {"內", "之內"}),
        get_comma_0(Words, Rest),
        Items == nil,
    };
    rules.rule("無 and a vessel") = {
        Words == cons(single("無"), cons(single(W), _)),
        member_0(W, {"船隻", "輪船", "飛機", "航班"}),
        Rest == Words,
        Items == nil,
    };
    // The comma is skipped for the test only; Rest is the whole of Words, so a comma before 請 is
    // still there afterwards. The commit shuts out the later rules, which could otherwise go on to
    // read these words as one more adverbial.
    rules.rule("使, 令, 讓, 請 or 要 next") = {
        get_comma_0(Words, W1),
        W1 == cons(single(W), _),
        member_0(W, {"使", "令", "讓", "請", "要"}),
        commit,
        Rest == Words,
        Items == nil,
    };
    rules.rule("則") = {Words == cons(single("則"), Rest), commit, Items == nil};
    // It is enough that 成的 occurs somewhere behind 由; the words between are not parsed. Without
    // this stop the comma rule further down could try 由 as the opening of another phrase.
    rules.rule("a comma and 由 … 成的") = {
        Words == cons(single(","), cons(single("由"), T)),
        searchkeystr1_0(T, "成的", _, _),
        Rest == Words,
        Items == nil,
    };
    // Applies only while Count is 1, before any further phrase has been counted. In ", 對 我 說" the
    // 對 phrase belongs to the verb right after it, so it is left to the sentence, comma and all.
    rules.rule("a comma and 對 a person before a verb") = {
        Count == 1,
        Words == cons(single(","), cons(single("對"), cons(single(P), T2))),
        member_0(P, {"你", "我", "他", "她", "你們", "我們", "他們", "她們"}),
        aux_or_verb_0(T2),
        Rest == Words,
        Items == nil,
    };
}

// Rules that call get_adv2s again carry the chain on through Tail; the others end it. The range of
// years and 從 … 到 … 以來 put a comma at the head of Items whether or not the words had one, since
// get_comma_0 also accepts words without a comma.
void add_ranges_and_periods(Rules<get_adv2s>& rules) {
    auto [Count, More, Items, Role, Target, Words, Rest] = rules.arguments();
    TextVar Key, H, W, F, Post, SubjectHead, Y1, Y2, S;
    // searchkeystr_0 leaves the key at the head of After, while searchkeystr1_0 drops it. For ", 他
    // 自從 來 了 以來 , 一直 住" the first rule has Before = 他 自從 來 了, R1 = 自從 來 了 and SubjectWords = 他. R1
    // and After are joined again so that the adverbial is read whole, with its 以來, and Rest
    // becomes 他 一直 住.
    SenlistVar T, T1, W1, W2, Before, After, R, R1, R2, R3, R4, R5, R6, Joined, SubjectWords, A1, A2, B, B1,
        B2;
    SyntListVar List, Tail;
    SyntVar Phrase, NP, NP1, NP2, Subject, VP;
    IntVar N1, N2;

    // 他 , 自從 來 了 以來 , 一直 …: the subject is moved behind the adverbial.
    rules.rule("a comma, a subject and 以來") = {
        Words == cons(single(","), T),
        member1_2(Key, {"以來", "來"}),
        is_preposition(Key, _),
        searchkeystr_0(T, Key, Before, After),
        np_0(_, "subject", H, Before, R1),
        has_noun_letter(H, 'l'),
        rid_of_zi(R1, R2),
        get_adverbs_0(_, "verb", R2, R3),
        verb_0(_, R3, nil),
        append_words(R1, After, Joined),
        adverbialh_0(adverbial(List), "adverbial", "predicator", Joined, R4),
        get_comma_0(R4, R5),
        once({get_adverbs_0(_, "verb", R5, R6), get_verbs0_0(_, _, R6, _)}),
        Items == cons(comma(","), List),
        append_front(SubjectWords, R1, Before),
        append_words(SubjectWords, R5, Rest),
    };
    // When all the words between 對 and 的 make up one noun phrase, 對 is not taken as the opening of
    // an adverbial, and Words goes back untouched.
    rules.rule("對 … 的 as one noun phrase") = {
        get_comma_0(Words, W1),
        W1 == cons(single("對"), T1),
        searchkeystr_0(T1, "的", B, _),
        np_0(_, "subject", _, B, nil),
        Items == nil,
        Rest == Words,
    };
    rules.rule("對 … 加以") = {
        Words == cons(single("對"), T),
        is_adverb("加以", _),
        searchkeystr1_0(T, "加以", B, _),
        np_0(_, "object", _, B, nil),
        Items == nil,
        Rest == Words,
    };
    // 來 stays in Rest as the verb of the sentence: 從 北京 來 gives the item 從 北京 and Rest = 來. A
    // second verb right behind 來 rules this reading out, and the adverbial has to use up every
    // word before 來.
    rules.rule("從 … 來") = {
        is_verb("來", _),
        get_comma_0(Words, W1),
        W1 == cons(single(F), _),
        member_0(F, {"從", "到"}),
        searchkeystr_0(W1, "來", Before, After),
        After == cons(single("來"), A2),
        !verb_0(_, A2, _),
        adv_phrase_0(0, Phrase, "predicator", Before, nil),
        commit,
        Items == Term<SyntList>{adv(Phrase, modify(Target))},
        Rest == After,
    };
    // 在 他 來 了 以後 不 到 三 天: "in less than three days after he came".
    rules.rule("在 … 後 不 到 a period") = {
        Words == cons(single("在"), T),
        once({
            member1_2(Post, {"後", "之後", "以後"}),
            is_preposition(Post, _),
            is_auxiliary("不", _),
            is_verb("到", _),
            searchkeystr1_0(T, Post, Before, After),
            get_comma_0(After, A1),
            A1 == plain_words({"不", "到"}, R3),
            np_0(NP, "Preposition Object", H, R3, R4),
            has_noun_letter(H, 'a'),
            nps_0(Subject, SubjectHead, "subject", Before, B1),
            vp_0(VP, SubjectHead, _, "predicator", B1, nil),
        }),
        get_adv2s(1, 1, Tail, Role, Target, R4, Rest),
        Items == list({adv(prep_item("in less than", object_of(NP)), modify(Target)),
                       adv(adv_clause(conjunction("在"), adverbial(nil), Subject, VP, preposition(Post)),
                           modify(Target))},
                      Tail),
    };
    // 在 五月 至 七月 期間 becomes two items, "in the duration from" with 五月 and 至 with 七月. The second
    // noun phrase must run right up to 期間, which is itself dropped.
    rules.rule("在 … 至 … 期間") = {
        get_comma_0(Words, W1),
        W1 == cons(single("在"), T),
        is_noun("期間", _),
        rid_of_cong_0(T, T1),
        searchkeystr1_0(T1, "期間", Before, Rest),
        np_0(NP1, "Preposition Object", _, Before, R1),
        R1 == cons(single(W), R2),
        member_0(W, {"至", "到"}),
        np_0(NP2, "Preposition Object", _, R2, nil),
        Items == Term<SyntList>{adv(prep_item("in the duration from", object_of(NP1)), modify(Target)),
                                adv(prep_item(W, object_of(NP2)), modify(Target))},
    };
    // Both numbers must lie from 1600 to 2600, so 1990 到 2000 passes and 30 到 50 does not. Count
    // starts again at 1 for the tail, whatever it was before the range.
    rules.rule("a range of years") = {
        get_comma_0(Words, W1),
        rid_of_zicong_0(W1, W2),
        W2 == cons(single(Y1), cons(single(S), cons(single(Y2), R))),
        text_int(Y1, N1),
        N1 >= 1600,
        N1 <= 2600,
        member_0(S, {"到", "至"}),
        text_int(Y2, N2),
        N2 >= 1600,
        N2 <= 2600,
        rid_of_nian_0(R, R1),
        rid_of_yilai_0(R1, R2),
        get_adv2s(1, 1, Tail, Role, Target, R2, Rest),
        Items == list({comma(","),
                       adv(prep_item("from", year_object(Y1)), modify(Target)),
                       adv(prep_item("to", year_object(Y2)), modify(Target))},
                      Tail),
    };
    // 三 年 來 gives "for" with 三 年. The letter a test on the head noun admits periods only; without
    // it any noun phrase before 來 would become "for". The item modifies "Verb", whatever Target
    // is.
    rules.rule("a period and 來: for") = {
        is_verb("來", _),
        get_comma_0(Words, W1),
        searchkeystr1_0(W1, "來", Before, Rest),
        np_0(NP, "Preposition Object", H, Before, nil),
        has_noun_letter(H, 'a'),
        Items == Term<SyntList>{adv(prep_item("for", object_of(NP)), modify("Verb"))},
    };
    // The words are split at 到 first and then, in what follows, at 以來; each half must be noun
    // phrases and nothing else. Count is passed on unchanged, unlike in the range of years.
    rules.rule("從 … 到 … 以來") = {
        get_comma_0(Words, W1),
        W1 == cons(single(F), T),
        member_0(F, {"從", "自", "自從"}),
        is_preposition("到", _),
        is_preposition("以來", _),
        searchkeystr1_0(T, "到", B1, A1),
        nps_0(NP1, _, "Preposition Object", B1, nil),
        searchkeystr1_0(A1, "以來", B2, A2),
        nps_0(NP2, _, "Preposition Object", B2, nil),
        get_adv2s(Count, 1, Tail, Role, Target, A2, Rest),
        Items == list({comma(","),
                       adv(prep_item(F, NP1), modify("Verb")),
                       adv(prep_item("to", NP2), modify("Verb"))},
                      Tail),
    };
}

// More and Count limit the chain. With More at 0 the conjunction, comma and next-phrase rules are
// closed, but the adverb rules are not. Count limits items that follow without a comma: from 1 the
// first raises it to 2 and the second to 3, where Count < 3 refuses another.
void add_general_chain(Rules<get_adv2s>& rules) {
    auto [Count, More, Items, Role, Target, Words, Rest] = rules.arguments();
    TextVar C, W;
    // For ", 他 為了 錢 沒有 來" the purpose rule has B = 他 為了 錢, A = 來, B2 = 他 and A2 = 為了 錢.
    // searchkey1_0 drops 沒有, so it is put back between B2 and A, and Rest is 他 沒有 來.
    SenlistVar W1, R1, T, B, A, B2, A2, R;
    SyntVar X;
    SyntListVar Tail;
    IntVar Next, M;

    // There is no further call of get_adv2s, so the phrase after the conjunction is the last item
    // and get_adv itself settles Rest. A comma before the conjunction is not kept in Items.
    rules.rule("a conjunction and one more phrase") = {
        More == 1,
        get_comma_0(Words, W1),
        conjunction_0(C, W1, R1),
        member_0(C, {"還是", "或者", "或是", "或", "和", "並且", "及", "而且", "而", "且"}),
        get_adv(1, _, X, Role, Target, R1, Rest),
        Items == Term<SyntList>{conjunction(C), X},
    };
    // After a comma the phrase is not counted.
    rules.rule("a comma and one more phrase") = {
        More == 1,
        Words == cons(single(","), T),
        get_adv(1, _, X, Role, Target, T, R1),
        get_adv2s(Count, 1, Tail, Role, Target, R1, Rest),
        Items == cons(comma(","), cons(X, Tail)),
    };
    // M is what get_adv reports about the phrase just read, and it becomes More for the next step.
    // The other rules that carry the chain on pass 1 instead.
    rules.rule("the next phrase") = {
        More == 1,
        Count < 3,
        get_adv(1, M, X, Role, Target, Words, R1),
        Next == Count + 1,
        get_adv2s(Next, M, Tail, Role, Target, R1, Rest),
        Items == cons(X, Tail),
    };
    // More is not tested, so a lone adverb may come even after a phrase that reported 0. It still
    // counts towards the limit.
    rules.rule("a single adverb of letter b") = {
        Words == cons(single(W), T),
        Count < 3,
        phrase_end_0(T),
        has_letter("adverb", W, 'b'),
        Next == Count + 1,
        get_adv2s(Next, 1, Tail, Role, Target, T, Rest),
        Items == cons(adv(adverb(W), modify(Target)), Tail),
    };
    rules.rule("什麼時候") = {
        Count < 3,
        adverb_0("什麼時候", Words, R1),
        Next == Count + 1,
        get_adv2s(Next, 1, Tail, Role, Target, R1, Rest),
        Items == cons(adv(adverb("什麼時候"), modify(Target)), Tail),
    };
    // … , 他 為了 錢 沒有 來: the purpose phrase is taken out and the rest closes up.
    rules.rule("a purpose phrase moved out") = {
        Words == cons(single(","), T),
        is_conj("為了", _),
        is_auxiliary("沒有", _),
        noun_or_adj_0(T),
        searchkey1_0(T, "沒有", B, A),
        searchkeystr_0(B, "為了", B2, A2),
        get_adv(1, _, X, Role, Target, A2, R),
        get_comma_0(R, nil),
        Items == Term<SyntList>{comma(","), X},
        append_words(B2, cons(single("沒有"), A), Rest),
    };
    // Matches any words, so a chain with nothing more to read gives an empty list and does not
    // fail. Placed earlier, it would offer the empty chain before the longer readings.
    rules.rule("no further items") = {Rest == Words, Items == nil};
}

}  // namespace

// The order of the calls is the order of preference: stops first, then the ranges and periods with
// their own English, and the general chain last, since its rules could also take words meant for
// the other two groups.
void define_adverbial_chain() {
    Rules<get_adv2s> rules;
    add_stops(rules);
    add_ranges_and_periods(rules);
    add_general_chain(rules);
}

}  // namespace talmo::parser::bCEP3
