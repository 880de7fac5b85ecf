// Whole sentences built on a fixed frame: the 的是 cleft, 咱們 ("let us"), quantities after a noun
// phrase ("there are"), a subject after 凝聚著, 無所謂, 很 高興 ("I am glad that"), an object
// before 請, alternation with 一會兒 or 時而, 盡收眼底, 就 … 吧 and 因為 … , 所以 ….
#include "parser/sentence_forms/sentence_forms.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP0 {

namespace {

// 他 要 的 是 錢: "what he wants is money": an empty head with a what-clause.
Term<Synt> what_subject(const Term<Synt>& subject, const Term<Text>& verb_word) {
    // The clause fills the attribute slot of a noun phrase whose noun is empty. Its verb phrase is
    // built with vp0, which has no place for an object, unlike vp1: "what" already stands for the
    // thing wanted, and that thing is named after the copula. For 他 要 的 是 錢 the clause therefore
    // holds 他 and 要, and 錢 goes to copula_with.
    return np2s(
        {phrase(noun_phrase(
                    adjs({adj_ph(sub_clause(
                                     conjunction("what"),
                                     modify(""),
                                     subject,
                                     vp2s({phrase(vp0(advs(nil), plain_verb_group(verb_word), adverbial(nil)),
                                                  function("cls_predicator"))},
                                          "cls_predicator"),
                                     preposition("")),
                                 modify(""))},
                         modify("")),
                    noun("")),
                function("subject"))},
        function("subject"));
}

// Builds the second half of a cleft. The copula word is given twice, once as the verb itself and
// once as the head of its group, so 正是 stays one verb. The complement must be a single noun
// phrase; it is wrapped here into a series under the same role, "pd_object", that it was parsed
// with.
Term<Synt> copula_with(const Term<Text>& copula, const Term<Synt>& complement) {
    return role_vp(vp_pd(advs(nil),
                         verbs({verb(copula), adverb("")}, copula),
                         {predicative(np2s({complement}, function("pd_object")))},
                         adverbial(nil)),
                   "predicator");
}

// The quantity word becomes the first attribute of the first object noun phrase.
Term<Synt> quantified_objects(const Term<Text>& quantity, const Term<SyntList>& mods, const Term<Text>& head,
                              const Term<SyntList>& more) {
    // The caller has taken the first noun phrase apart into mods and head, and it is rebuilt here
    // with the quantity in front of the old attributes: 很多 with the attribute 新 and the head 書
    // gives 很多, 新, 書. The phrases in more follow unchanged, so the quantity is attached to the
    // first one alone.
    return np2s(
        cons(phrase(noun_phrase(adjs(cons(adj_ph(advs1(nil), adjective(quantity)), mods), modify(head)),
                                noun(head)),
                    function("object")),
             more),
        function("object"));
}

// 書 不 多, 人 太 少: a bare 多 or 少 ends the frame only after 不 or one adverb of degree that
// compares nothing; 五點多 is "past five", 比較 多 and 越來越 多 compare.
Step plain_degree(const Term<Text>& adverb_word) {
    // The first negated group reads as an "or": the word is 不, or the dictionary lookup with the
    // letter 'c' succeeds. The second test then refuses the comparing words even when that lookup
    // accepts them. So 不 passes without a lookup, while 更 fails whatever the dictionary says.
    return all({
        !all({adverb_word != "不", !replaced_by_dic_0("adverb", adverb_word, 'c', nil)}),
        !in_list(adverb_word, {"比較", "較", "更", "更加", "越來越", "愈來愈"}),
    });
}
// Quantities other than 多 and 少 pass whatever lies in between, since the condition concerns these
// two words alone. For them, the words between noun and quantity must be exactly one word that
// plain_degree accepts; none, or two, is refused.
Step degree_before_bare_quantity(const Term<Text>& quantity, const Term<Senlist>& between) {
    TextVar A;
    // An implication written as "not (bare quantity and not one plain degree word)". With 書 不 多
    // the list between is 不, A becomes 不 and the step holds. With 問題 多 the list is empty, cannot
    // equal a one-word list, and the step fails; that sentence is left to the rules that move 多
    // before the noun.
    return !all({
        in_list(quantity, {"多", "少"}),
        !all({between == Term<Senlist>({single(A)}), plain_degree(A)}),
    });
}

}  // namespace

// Each rule gets the head adverbial already read and the words after it, and must give back a tree
// and the words it leaves. Most rules find a fixed word, split the sentence there and parse the
// two sides separately; a nil as the last argument of a parse means that side must be used up
// completely. The 咱們 rule and the 就 … 吧 rule do not ask for the end of the phrase, so words may
// remain after them.
void add_clefts_and_fixed_frames(Rules<ph_sentence_c> rules) {
    auto [Adverbial, Tree, Words, Rest] = rules.arguments();
    // Steps depend on what earlier ones have bound, so their order matters: the head noun and the
    // verb, for instance, must come out of nps0_0 and verb_0 before subject_constraint_0 can
    // compare them.
    TextVar C, K, H, V, Q, D, G, W, H1, H2;
    SenlistVar Before, After, A2, R1, R2, Mid, After1, After2, First, Second, X, Y, First2, Joined;
    SyntVar PD, NP, VP, Vs, A, VP1, VP2, NP1, NP2;
    SyntListVar Advs, Mods, More, L;

    // With 他 要 的是 錢, Before is 他 要 and After is 錢: the complement is read first, then 他 as subject
    // and 要 as the verb that must use up the rest. The constraint stands outside once, so when
    // subject and verb do not fit, the rule fails and does not go back for another split or
    // reading.
    rules.rule("cleft with 的是 or 的正是") = {
        once({
            is_void("的", _),
            member1_2(C, {"正是", "是"}),
            is_verb(C, _),
            text_join("的", C, K),
            searchkey1_0(Words, K, Before, After),
            np0_0(PD, "pd_object", _, After, Rest),
            phrase_end_0(Rest),
            nps0_0(NP, H, "subject", Before, R1),
            verb_0(V, R1, nil),
        }),
        subject_constraint_0(H, V),
        Tree == sentence(Adverbial, what_subject(NP, V), copula_with(C, PD)),
    };
    // Here the key ends in 就, so 是 has to be the next word and is taken off before the complement
    // is parsed. The tree gets the plain copula 是; 就 helps to recognise the frame but leaves no
    // node of its own.
    rules.rule("cleft with 的就是") = {
        once({
            is_void("的", _),
            is_adverb("就", _),
            is_verb("是", _),
            searchkey1_0(Words, "的就", Before, After),
            After == cons(single("是"), A2),
            np0_0(PD, "pd_object", _, A2, Rest),
            phrase_end_0(Rest),
            nps0_0(NP, H, "subject", Before, R1),
            verb_0(V, R1, nil),
        }),
        subject_constraint_0(H, V),
        Tree == sentence(Adverbial, what_subject(NP, V), copula_with("是", PD)),
    };
    // 咱們 走 吧: "let us go".
    rules.rule("咱們") = {
        Words == cons(single("咱們"), After),
        vp_0(VP, "", _, "predicator", After, Rest),
        add_last_new(is_verb("讓", "let")),
        Tree == sentence(Adverbial,
                         no_subject(),
                         role_vp(vp_oc(advs(nil),
                                       plain_verb_group("讓"),
                                       np2s({bare_noun_phrase("咱們", "object")}, function("object")),
                                       complex_object(VP)),
                                 "predicator")),
    };
    // 問題 多: "there are many problems".
    rules.rule("there are many: 多") = {
        Adverbial == adverbial(nil),
        is_adjective("多", _),
        searchkeystr1_0(Words, "多", Before, Rest),
        phrase_end_0(Rest),
        nps0_0(NP, _, "object", cons(single("多"), Before), nil),
        Tree == phrase_list({eng("there"), eng("are"), NP}),
    };
    // The noun phrase is read from the words before the quantity, and what remains, R1, must pass
    // the degree test before one_advs_0 and rid_of_have use it up. In 書 不 多, R1 is 不. The NP
    // pattern then opens the first noun phrase to reach its attributes. With 很少, 多 or 少 a
    // determiner among them blocks the reading; the longer list of quantities has no such limit.
    rules.rule("there are many: a quantity word") = {
        Adverbial == adverbial(nil),
        member1_2(Q, {"很多", "不多", "不少", "不很多", "萬點", "特別多", "多得很", "很少", "多", "少"}),
        is_adjective(Q, _),
        searchkeystr1_0(Words, Q, Before, After),
        rid_of_ben(After, Rest),
        phrase_end_0(Rest),
        nps0_0(NP, H, "object", Before, R1),
        degree_before_bare_quantity(Q, R1),
        one_advs_0(Advs, R1, R2),
        rid_of_have(R2, nil),
        NP == np2s(cons(phrase(noun_phrase(adjs(Mods, _), _), _), More), _),
        !all({in_list(Q, {"很少", "多", "少"}), has_a_determiner_among(Mods)}),
        Tree == phrase_list({eng("there"), eng("are"), advs(Advs), quantified_objects(Q, Mods, H, More)}),
    };
    // Twin of the rule above for a head adverbial that is not empty; the opposite tests on
    // Adverbial keep a sentence from matching both. The conditions are the same and only the tree
    // differs, with the adverbial and a comma in front, so a change to the quantity words or to
    // the determiner test belongs in both rules.
    rules.rule("there are many after a head adverbial") = {
        Adverbial != adverbial(nil),
        member1_2(Q, {"很多", "不多", "不少", "不很多", "萬點", "特別多", "多得很", "很少", "多", "少"}),
        is_adjective(Q, _),
        searchkeystr1_0(Words, Q, Before, After),
        rid_of_ben(After, Rest),
        phrase_end_0(Rest),
        nps0_0(NP, H, "object", Before, R1),
        degree_before_bare_quantity(Q, R1),
        one_advs_0(Advs, R1, R2),
        rid_of_have(R2, nil),
        NP == np2s(cons(phrase(noun_phrase(adjs(Mods, _), _), _), More), _),
        !all({in_list(Q, {"很少", "多", "少"}), has_a_determiner_among(Mods)}),
        Tree == phrase_list({Adverbial,
                             comma(","),
                             eng("there"),
                             eng("are"),
                             advs(Advs),
                             quantified_objects(Q, Mods, H, More)}),
    };
    // The subject is read from the words after the verb. The words before the verb are then put in
    // front of V and 著, now two separate words, and parsed as a verb phrase in normal order with
    // nothing left over. The subject must come first, because its head H is handed to adv_VP_0
    // together with V.
    rules.rule("subject after 凝聚著 or 呈現著") = {
        is_void("著", _),
        member1_2(V, {"凝聚", "呈現"}),
        is_verb(V, _),
        text_join(V, "著", K),
        searchkey1_0(Words, K, Before, After),
        nps0_0(NP, H, "subject", After, Rest),
        has_noun_letter(H, 'g'),
        phrase_end_0(Rest),
        append_words(Before, plain_words({V, "著"}, nil), Joined),
        adv_VP_0(VP, H, V, "predicator", Joined, nil),
        Tree == sentence(Adverbial, NP, vp2s({VP}, "predicator")),
    };
    // 對 我 來說 , 去 不 去 無所謂: the head adverbial follows "to" inside the verb phrase.
    rules.rule("無所謂") = {
        Adverbial == adverbial(L),
        is_verb("無所謂", _),
        searchkeystr1_0(Words, "無所謂", Before, Rest),
        phrase_end_0(Rest),
        nps_0(NP, _, "Preposition Object", Before, nil),
        Tree == sentence(adverbial(nil),
                         word_np("it", "subject"),
                         role_vp(vp0(advs(nil),
                                     verbs({verb("無所謂")}, "無所謂"),
                                     adverbial(cons(adv(prep_item("to", NP), modify("無所謂")), L))),
                                 "predicator")),
    };
    rules.rule("I am glad that") = {
        Adverbial == adverbial(nil),
        Words == cons(single(D), cons(single(G), After)),
        member_0(D, {"很", "非常", "十分"}),
        G == "高興",
        nps0_0(NP, H, "subject", After, R1),
        adv_VPS_0(VP, _, H, "predicator", R1, Rest),
        phrase_end_0(Rest),
        Tree == phrase_list({eng("I am"), adverb(D), adjective(G), eng("that"), NP, VP}),
    };
    // 這 件 事 請 保密: "please keep this matter secret".
    rules.rule("object before 請") = {
        is_verb("請", _),
        searchkey_0(Words, "請", Before, After),
        noun_or_adj_0(Before),
        vp_0(VP, "", V, "predicator", After, Rest),
        phrase_end_0(Rest),
        VP == phrase(vp0(A, Vs, adverbial(nil)), _),
        vt(V),
        nps_0(NP, H, "object", Before, nil),
        verb_object_constraint_0(V, H),
        has_noun_letter(H, 'g'),
        Tree == sentence(Adverbial,
                         word_np("請", "subject"),
                         role_vp(vp1(A, Vs, NP, adverbial(nil)), "predicator")),
    };
    // 多 is moved in front of the words before it and the result is parsed as one noun phrase: 問題 多
    // becomes 多 問題. This serves the case with nothing between noun and 多, which the quantity rules
    // refuse through degree_before_bare_quantity.
    rules.rule("there are many: 多, after a head adverbial") = {
        Adverbial != adverbial(nil),
        is_adjective("多", _),
        searchkeystr1_0(Words, "多", Before, Rest),
        phrase_end_0(Rest),
        nps0_0(NP, _, "object", cons(single("多"), Before), nil),
        Tree == phrase_list({Adverbial, comma(","), eng("there"), eng("are"), NP}),
    };
    // 他 一會兒 哭 , 一會兒 笑: "he cried and laughed alternately".
    rules.rule("alternation with 一會兒 or 時而") = {
        member1_2(W, {"一會兒", "時而"}),
        is_adverb(W, _),
        searchkey1_0(Words, W, Before, After1),
        searchkey1_0(After1, W, Mid, After2),
        nps_0(NP, H, "subject", Before, nil),
        adv_VP_0(VP1, H, _, "predicator", Mid, R1),
        get_comma_0(R1, nil),
        adv_VP_0(VP2, H, _, "predicator", After2, Rest),
        phrase_end_0(Rest),
        // Deliberately "alternately" (by turns), not "alternatively", which offers a choice.
        Tree == phrase_list({sentence(Adverbial, NP, vp2s({VP1, conjunction("and"), VP2}, "predicator")),
                             eng("alternately")}),
    };
    // What stands before the verb is read as its object, and the sentence gets no subject. That
    // part must be one complete noun phrase, as in 全城 盡收眼底, where 全城 becomes the object. All the
    // searching is inside once, so the rule yields at most one reading.
    rules.rule("盡收眼底") = {
        once({
            is_verb("盡收眼底", _),
            searchkeystr1_0(Words, "盡收眼底", Before, Rest),
            phrase_end_0(Rest),
            np_0(NP, "object", _, Before, nil),
        }),
        Tree == sentence(Adverbial,
                         no_subject(),
                         role_vp(vp1(advs(nil),
                                     verbs({verb("盡收眼底")}, "盡收眼底"),
                                     np2s({NP}, function("object")),
                                     adverbial(nil)),
                                 "predicator")),
    };
    // 就 走 吧: "then we may go".
    rules.rule("就, a verb and 吧") = {
        Words == cons(single("就"), cons(single(V), cons(single("吧"), Rest))),
        is_verb(V, _),
        add_last_new(is_auxiliary("就", "then may")),
        Tree ==
            sentence(Adverbial,
                     no_subject(),
                     role_vp(vp0(advs(nil), verbs({auxiliary("就"), advs(nil), verb(V)}, V), adverbial(nil)),
                             "predicator")),
    };
    // 因為 下 雨 , 所以 他 沒 來: the conjunction is taken out of the first part.
    rules.rule("because …, therefore …") = {
        member1_2(C, {"因為", "由於"}),
        is_conj(C, _),
        is_conj("所以", _),
        searchkey1_0(Words, ",所以", First, Second),
        noun_or_adj_0(First),
        searchkey1_0(First, C, X, Y),
        append_words(X, Y, First2),
        nps0_0(NP1, H1, "subject", First2, R1),
        adv_VPS_0(VP1, _, H1, "predicator", R1, nil),
        nps0_0(NP2, H2, "subject", Second, R2),
        adv_VPS_0(VP2, _, H2, "predicator", R2, Rest),
        phrase_end_0(Rest),
        Tree == phrase_list({conjunction(C),
                             sentence(Adverbial, NP1, VP1),
                             comma(","),
                             conjunction("所以"),
                             sentence(adverbial(nil), NP2, VP2)}),
    };
}

}  // namespace talmo::parser::bCEP0
