// The 在 frames and time clauses before the predicate in the phrase-by-phrase analysis:
// 在 必要 時, 在 會議 中, 在 他 到 北京 後, 等 他 來 時, 年滿 十八 歲, 還 沒有.
#include "parser/adverbial_phrases/adverbial_phrases.h"

namespace talmo::parser {
namespace {

// Turns a verb phrase into the object of a preposition, so that framed() can take it just as it
// takes a noun phrase: in 到 北京 後 the phrase 到 北京 becomes the object and 後 closes the frame. The
// rules that read a subject of their own build an adv_clause instead, because this form has no
// place for a subject.
Term<Synt> verb_phrase_object(const Term<Synt>& vp) {
    return preposition_object(participle_np(vp, function("Preposition Object")));
}
// For a noun that stands alone, with no attributes. A noun that has attributes is built with
// noun_phrase and adjs, as 會議 is in the 在 time noun 前 ... 上 rule.
Term<Synt> plain_noun_object(const Term<Text>& noun_word) {
    return preposition_object(bare_noun_phrase(noun_word, "Preposition Object"));
}
// A time word after the frame, tried in this order.
Step time_word(const Term<Text>& word) {
    // The order of the list decides, not the order in the sentence: if both 後 and 時 occur, 時 is
    // tried first. The callers put this step inside once, so the first word that satisfies the
    // whole group is kept. Rules that need 以來, or 時 in last place, spell out their own lists, and
    // a change here does not reach them.
    return key_with_reading(word, {"時", "後", "以後", "之後", "前", "以前", "之前"}, is_preposition);
}

// Words is the input, Advs the adverbials read from its head, and Rest what remains for the
// predicate. None of these rules gives an empty list: when no frame fits, they simply fail. Only
// the rules that end in commit shut out the later ones; after the others, a caller that fails
// further on can still come back for another reading.
void add_zai_frames(Rules<phrase_advs_0> rules) {
    auto [Advs, Words, Rest] = rules.arguments();
    TextVar A, N, P, V, Head;
    // Before and After are the words on either side of the closing word. The R variables hold what
    // a step leaves over, and a test against nil demands that the stretch was read to its end;
    // without it a frame could silently lose words.
    SenlistVar T, R, R1, R2, Before, After;
    SyntVar NPs, VP;
    SyntListVar More;

    // 在 必要 時 可以 …: "when it is necessary".
    rules.rule("在 必要 時") = {
        begins(Words, {"在", "必要", "時"}, T),
        once({get_adverb_0(A, T, Rest), aux_or_verb_0(Rest)}),
        Advs ==
            Term<SyntList>({adv_clause(conjunction("when"),
                                       adverbial(nil),
                                       np2s({phrase(noun_phrase(adjs(nil, modify("it")), noun("it")),
                                                    function("cls_subject"))},
                                            function("cls_subject")),
                                       phrase(vp_pd(advs(nil),
                                                    verbs({verb("是")}, "是"),
                                                    {predicative(adjs({adj_ph(advs1(nil), adjective("必要"))},
                                                                      function("predicative")))},
                                                    adverbial(nil)),
                                              function("predicator")),
                                       preposition("")),
                            adverb(A)}),
    };
    // For 在 會議 中 and an adverb, Before is 會議 and After starts at the adverb. The noun phrase must
    // fill Before completely, or the rule fails. The adverb is read outside once, so another
    // reading of it can still be tried while the frame stays fixed.
    rules.rule("在 ... 中") = {
        begins(Words, {"在"}, T),
        once({
            is_preposition("中", _),
            searchkey1_0(T, "中", Before, After),
            phrase_nps_0(NPs, _, "object", Before, R),
            R == nil,
        }),
        get_adverb_0(A, After, Rest),
        Advs == Term<SyntList>({framed("在", NPs, "中"), adverb(A)}),
    };
    // Exactly one word may stand between 在 and the closing word, and 時 is not accepted here. There
    // is no commit, so 在 N 前 的 ... can still reach the later rule that makes the time phrase an
    // attribute.
    rules.rule("在 time noun 前") = {
        once({
            Words == plain_words({"在", N, P}, T),
            has_noun_letter(N, 'a'),
            member_0(P, {"前", "後", "之前", "之後", "以前", "以後"}),
        }),
        bCEP0::phrase_advs_c(More, T, Rest),
        Advs == cons(framed("在", plain_noun_object(N), P), More),
    };
    // 在 北京 工作 時: the place phrase moves into the verb phrase.
    rules.rule("在 place, verb ... time word") = {
        Words == plain_words({"在", N, V}, T),
        once({
            is_noun(N, _),
            is_verb(V, _),
            bCEP0::advp_cond(N),
            time_word(P),
            searchkeystr1_0(T, P, Before, After),
        }),
        once({
            get_VP_rest2_0(VP,
                           advs({prep_item("在", plain_noun_object(N))}),
                           plain_verb_group(V),
                           V,
                           "",
                           "adv_predicator",
                           Before,
                           R),
            R == nil,
        }),
        get_adverb_0(A, After, Rest),
        Advs == Term<SyntList>({framed("在", verb_phrase_object(VP), P), adverb(A)}),
    };
    // No later reading is offered once the frame is read.
    rules.rule("在 verb phrase ... time word") = {
        begins(Words, {"在"}, T),
        bCEP0::vp_begin(T),
        once({time_word(P), searchkeystr1_0(T, P, Before, After)}),
        bCEP0::phrase_advs_c(More, After, R1),
        get_comma_0(R1, Rest),
        bCEP0::aux_verb_ba(Rest),
        simple_vp_0(VP, _, "", "adv_predicator", Before, R2),
        R2 == nil,
        commit,
        Advs == cons(framed("在", verb_phrase_object(VP), P), More),
    };
    // The split is settled before the verb phrase is read: if simple_vp_0 cannot use up Before, no
    // other time word is tried in this rule. What follows the frame is checked first, so the verb
    // phrase is only parsed when the predicate can begin there. As commit comes last, a failure in
    // any step leaves the later rules open.
    rules.rule("adverb, 在 verb phrase ... time word") = {
        Words == plain_words({A, "在"}, T),
        once({is_adverb(A, _), bCEP0::vp_begin(T), time_word(P), searchkeystr1_0(T, P, Before, After)}),
        get_comma_0(After, Rest),
        bCEP0::aux_verb_ba(Rest),
        simple_vp_0(VP, _, "", "adv_predicator", Before, R),
        R == nil,
        commit,
        Advs == Term<SyntList>({adverb(A), framed("在", verb_phrase_object(VP), P)}),
    };
}

// These rules join the same phrase_advs_0 and follow the ones above. They run from narrow patterns
// to wide ones: 在 with any noun phrase and closing word comes near the end, after the 在 rules that
// ask for a certain word or a verb.
void add_time_clauses(Rules<phrase_advs_0> rules) {
    auto [Advs, Words, Rest] = rules.arguments();
    // Two closing words can meet in one phrase, hence Q beside P. With N a single time noun, 在 N 前
    // 的 會議 上 gives Q = 前, P = 上 and H = 會議: Q closes the inner time phrase and P the outer frame.
    TextVar P, N, V, W, A, Q, H, Post, C;
    SenlistVar T, R1, R2, R3, R4, R5, Before, After;
    SyntVar VP, NPs, NP;
    // More holds the adverbials read after the frame. Items holds those that adv_clause_c finds in
    // the clause's own leftover words, before the closing word; they are placed behind the clause
    // in the result.
    SyntListVar Attributes, More, Items;

    // 等 他 來 時: "when he comes".
    rules.rule("等 ... 時") = {
        begins(Words, {"等"}, T),
        noun_or_adj_0(T),
        once({
            time_word(P),
            searchkeystr1_0(T, P, Before, After),
            get_comma_0(After, Rest),
            ph_adjs_c_0(Attributes, "subject", Before, R1),
            noun_0(N, R1, R2),
            verb_0(V, R2, R3),
            get_VP_rest2_0(VP, advs(nil), plain_verb_group(V), V, N, "predicator", R3, R4),
            R4 == nil,
        }),
        Advs == Term<SyntList>({adv_clause(
                    conjunction("when"),
                    adverbial(nil),
                    np2s({phrase(noun_phrase(adjs(Attributes, modify(N)), noun(N)), function("subject"))},
                         function("subject")),
                    VP,
                    preposition(P))}),
    };
    // 年滿 十八 歲: "when reaching eighteen"; the verb group carries no head here.
    rules.rule("年滿 and an age") = {
        Words == plain_words({"年滿", N}, Rest),
        years_cond_0(N),
        Advs == Term<SyntList>({adv_clause(
                    conjunction("when"),
                    adverbial(nil),
                    no_subject(),
                    phrase(vp1(advs(nil),
                               verbs({verb("年滿"), adverb("")}, ""),
                               np2s({phrase(noun_phrase(adjs(nil, modify(N)), noun(N)), function("object"))},
                                    function("object")),
                               adverbial(nil)),
                           function("predicator")),
                    preposition(""))}),
    };
    // Only 還 is used up. In 還 沒有 來 the result is "yet" and Rest is 沒有 來, so the negation is still
    // there for the predicate.
    rules.rule("還 before 沒有") = {
        Words == cons(single("還"), Rest),
        Rest == cons(single(W), _),
        member_0(W, {"沒有", "沒"}),
        Advs == Term<SyntList>({adverb("yet")}),
    };
    // The comma must follow 以來 directly and is dropped from Rest. No 在 stands in the words; the
    // frame supplies it. Without the comma this rule fails, and the next one can still read 以來 if
    // an adverb follows.
    rules.rule("... 以來 and a comma") = {
        once({
            is_preposition("以來", _),
            searchkeystr1_0(Words, "以來", Before, After),
            After == cons(single(","), Rest),
            simple_vp_0(VP, _, "", "adv_predicator", Before, R1),
            R1 == nil,
        }),
        Advs == Term<SyntList>({framed("在", verb_phrase_object(VP), "以來")}),
    };
    // 到 北京 後 就 …: "after arriving in Beijing". A year just before the closing word is the
    // closing word's own: 我 認識 1990年 後 出生 的 人 is read with "after 1990" inside the clause
    // of 人, never as "after knowing 1990".
    rules.rule("verb phrase and a time word, then adverbs") = {
        bCEP0::vp_begin(Words),
        once({
            key_with_reading(P, {"時", "後", "以後", "之後", "前", "以前", "之前", "以來"}, is_preposition),
            searchkeystr1_0(Words, P, Before, After),
            !all({P != "時", P != "以來", ends_with_a_year(Before)}),
            get_adverb_0(A, After, R1),
            simple_vp_0(VP, _, "", "adv_predicator", Before, R2),
            R2 == nil,
        }),
        bCEP0::phrase_advs_c0(More, R1, Rest),
        Advs == list({framed("在", verb_phrase_object(VP), P), adverb(A)}, More),
    };
    // 在 三 年 前 的 會議 上: the time phrase becomes the first attribute of 會議.
    rules.rule("在 time noun 前 ... 上") = {
        Words == plain_words({"在", N, Q}, T),
        has_noun_letter(N, 'a'),
        member_0(Q, {"前", "後"}),
        once({
            key_with_reading(P, {"上", "中"}, is_preposition),
            get_de_0(T, R1),
            searchkeystr1_0(R1, P, Before, After),
            adjs_c_0(Attributes, Before, R2),
            noun_0(H, R2, R3),
            R3 == nil,
        }),
        get_adverbs0_0(More, After, Rest),
        Advs ==
            cons(framed("在",
                        preposition_object(phrase(
                            noun_phrase(adjs(cons(adj_ph(plain_noun_object(N), preposition(Q)), Attributes),
                                             modify(H)),
                                        noun(H)),
                            function("Preposition Object"))),
                        P),
                 More),
    };
    // The stretch before 的同時 must begin with its verb, as no subject is read and the verb phrase
    // gets an empty one. "while" stands for both 在 and 的同時, so the item has no closing word. After
    // the comma and the adverb, the predicate must be able to begin, or the frame is refused.
    rules.rule("在 ... 的同時") = {
        begins(Words, {"在"}, T),
        // 同時 may have several adverb readings: the frame is read once all the same.
        once({is_adverb("同時", _), is_void("的", _), searchkeystr1_0(T, "的同時", Before, After)}),
        once({
            verb_0(V, Before, R1),
            get_VP_rest1_0(VP, advs(nil), plain_verb_group(V), V, "", "predicator", R1, R2),
            R2 == nil,
            get_comma_0(After, R3),
            get_adverb_0(A, R3, Rest),
            bCEP0::aux_verb_ba(Rest),
        }),
        Advs == Term<SyntList>({prep_item("while", verb_phrase_object(VP)), adverb(A)}),
    };
    // Built like the 在 ... 中 rule, but what follows goes to zai_advs_c, which returns a list, so
    // the frame can be followed by more than a single adverb.
    rules.rule("在 ... 期間") = {
        begins(Words, {"在"}, T),
        once({
            is_preposition("期間", _),
            searchkeystr1_0(T, "期間", Before, After),
            phrase_nps_0(NPs, _, "object", Before, R1),
            R1 == nil,
        }),
        bCEP0::zai_advs_c(More, After, Rest),
        Advs == cons(framed("在", NPs, "期間"), More),
    };
    // 在 他 到 北京 後 , …: a clause of 在 with its own subject.
    rules.rule("在 subject and verb phrase ... time word") = {
        begins(Words, {"在"}, T),
        once({
            key_with_reading(P, {"後", "以後", "之後", "前", "以前", "之前", "時"}, is_preposition),
            searchkey1_0(T, P, Before, Rest),
            aux_or_verb_0(Rest),
        }),
        once({simple_np_0(NP, H, "subject", Before, R1), bCEP0::vp_begin(R1)}),
        once({
            ph_vp_0(VP, _, H, "predicator", R1, R2),
            bCEP0::adv_clause_c(Items, R2, R3),
            R3 == nil,
        }),
        Advs ==
            cons(adv_clause(
                     conjunction("在"), adverbial(nil), np2s({NP}, function("subject")), VP, preposition(P)),
                 Items),
    };
    // No closing word is searched for here. The verb phrase is read first, and a postposition must
    // stand where it stops: in 在 老師 到 北京 後, N is 老師, V is 到, R4 is 後 and Post is 後. Unlike the
    // rule above, this one does not check that a verb or auxiliary follows.
    rules.rule("在 subject and verb phrase ... postposition") = {
        begins(Words, {"在"}, T),
        once({
            one_adjs_0(Attributes, T, R1),
            noun_0(N, R1, R2),
            verb_0(V, R2, R3),
            get_VP_rest2_0(VP, advs(nil), plain_verb_group(V), V, N, "predicator", R3, R4),
            preposition0_0("suf", Post, R4, R5),
            get_comma_0(R5, Rest),
        }),
        Advs == Term<SyntList>({adv_clause(
                    conjunction("在"),
                    adverbial(nil),
                    np2s({phrase(noun_phrase(adjs(Attributes, modify(N)), noun(N)), function("subject"))},
                         function("subject")),
                    VP,
                    preposition(Post))}),
    };
    // The noun phrase is read before its closing word is known, and the two are then checked
    // against each other. That check sits inside once, so a noun phrase that does not suit its
    // closing word can be given up for another; after the group succeeds, the choice is final.
    rules.rule("在 noun phrase and closing word") = {
        begins(Words, {"在"}, T),
        once({
            phrase_nps_0(NPs, H, "object", T, R1),
            handle_prep_0("adv", "在", Post, R1, R2),
            prep_obj_constraint_0("在", Post, H),
        }),
        get_comma_0(R2, R3),
        bCEP0::zai_advs_c(More, R3, Rest),
        Advs == cons(framed("在", NPs, Post), More),
    };
    // The frame keeps whichever of 和 and 與 was read. Without 一樣 later in the words the search
    // fails, and 和 is left for other rules to read as a plain conjunction or preposition.
    rules.rule("和 ... 一樣") = {
        Words == cons(single(C), T),
        member_0(C, {"和", "與"}),
        once({
            is_preposition("一樣", _),
            searchkeystr1_0(T, "一樣", Before, After),
            phrase_nps_0(NPs, _, "Preposition Object", Before, R1),
            R1 == nil,
        }),
        get_adverb_0(A, After, Rest),
        Advs == Term<SyntList>({framed(C, NPs, "一樣"), adverb(A)}),
    };
}

}  // namespace

void define_zai_frames() {
    Rules<phrase_advs_0> rules;
    // Both calls fill one rule set, and their order matters: a commit in the first group keeps the
    // second from being tried. If they were swapped, the wider 在 rules would be tried before the
    // narrow ones.
    add_zai_frames(rules);
    add_time_clauses(rules);
}

}  // namespace talmo::parser
