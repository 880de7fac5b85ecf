// The last adverbials before the predicate in the phrase-by-phrase analysis: correlative frames
// (一邊 ... 一邊, 與其 ... 不如 "rather than"), comparisons with 比, conditions (如果 ..., ... 的話),
// 和 ... 一樣 "as", a score before a verb of winning, an adverbial phrase after an optional
// adverb, and at last the adverb run and nothing.
#include "parser/adverbial_phrases/adverbial_phrases.h"
#include "parser/sentences/sentences.h"
#include "parser/verb_phrase_support/verb_phrase_support.h"

namespace talmo::parser {
namespace {

Term<Synt> verb_phrase_object(const Term<Synt>& vp) {
    return preposition_object(participle_np(vp, function("Preposition Object")));
}
Term<Synt> noun_object(const Term<SyntList>& mods, const Term<Text>& noun_word) {
    return preposition_object(
        phrase(noun_phrase(adjs(mods, modify(noun_word)), noun(noun_word)), function("Preposition Object")));
}
Term<Synt> subjectless(const Term<Text>& conj, const Term<Synt>& vp) {
    return adv_clause(conjunction(conj), adverbial(nil), no_subject(), vp, preposition(""));
}

void add_correlatives(Rules<phrase_advs_0> rules) {
    auto [Advs, Words, Rest] = rules.arguments();
    TextVar W, A, A1, A2, V, V1, K, E, KD, E2, D, H1, H2, X;
    SenlistVar T, R, R1, R2, First, Second, Before, After;
    SyntVar VP, VPs, NP, NP1, NPs2;
    SyntListVar Mods, More;

    // 一邊 走 一邊 唱: "sing while walking"; Rest begins with the second verb.
    rules.rule("一邊 ... 一邊") = {
        Words == cons(single(W), T),
        member_0(W, {"邊", "一邊", "一面", "且"}),
        once({
            searchkeystr1_0(T, W, First, Second),
            get_adverb_0(A2, Second, Rest),
            verb_0(_, Rest, _),
            get_adverb_0(A1, First, R1),
            verb_0(V1, R1, R2),
            get_VP_rest2_0(VP, advs({adverb(A1)}), plain_verb_group(V1), V1, "", "predicator", R2, nil),
        }),
        Advs == Term<SyntList>({prep_item("while", verb_phrase_object(VP)), adverb(A2)}),
    };
    // 與其 等待 不如 行動: "rather than wait".
    rules.rule("與其 ... 不如") = {
        begins(Words, {"與", "其"}, T),
        once({
            is_verb("不如", _),
            searchkeystr_0(T, "不如", Before, Rest),
            simple_vps_0(VPs, _, "", "predicator", Before, R1),
            bCEP0::rid_of_huan(R1, nil),
        }),
        Advs == Term<SyntList>({prep_item("than",
                                          np2s({infinitive(VPs, function("Preposition Object"))},
                                               function("Preposition Object")))}),
    };
    rules.rule("到 ... 裡 before a verb") = {
        once({
            member1_2(K, {"里", "中", "內"}),
            is_preposition(K, _),
            get_adverb_0(A, Words, R1),
            begins(R1, {"到"}, T),
            searchkeystr1_0(T, K, Before, Rest),
            verb_0(V, Rest, _),
            simple_np_0(NP, _, "Preposition Object", Before, nil),
        }),
        !has_letter("verb", V, 'I'),
        Advs == Term<SyntList>({adverb(A), framed("", preposition_object(NP), K)}),
    };
    // 比 舊 的 好: "better than the old one"; 舊的 is recorded as a noun.
    rules.rule("比 a dimension adjective and 的") = {
        Words == cons(single(W), T),
        member_0(W, {"比", "較", "要比"}),
        once({
            member1_2(K, {"新", "舊", "長", "短", "高", "矮", "深", "淺", "重", "輕"}),
            is_adjective(K, E),
            format_text(KD, "%s%s", {K, "的"}),
            searchkeystr1_0(T, KD, Before, Rest),
            verb_0(_, Rest, _),
            one_adjs_0(Mods, Before, nil),
        }),
        Advs == Term<SyntList>({prep_item(W, noun_object(Mods, KD))}),
        format_text(E2, "%s %s", {E, "one"}),
        add_last_new(is_noun(KD, E2)),
        add_last_new(noun_property0(KD, "l")),
    };
    rules.rule("比 an adjective and a dimension adjective") = {
        Words == cons(single(W), cons(single(A), Rest)),
        Rest == cons(single(D), _),
        member_0(W, {"比", "較", "較之", "要比"}),
        is_adjective(A, _),
        !is_noun(A, _),
        member_0(D, {"長", "短", "高", "矮", "深", "淺", "重", "輕"}),
        Advs ==
            Term<SyntList>({prep_item(
                W,
                np2s({phrase(noun_phrase(adjs({adj_ph(advs1(nil), adjective(A))}, modify("Noun")), noun("")),
                             function("Preposition Object"))},
                     function("Preposition Object")))}),
    };
    // 就 這 個 問題 與 他們 討論: the partner after 與 comes first. Only the first of 與 and 和
    // that splits the words before a noun phrase is tried.
    rules.rule("就 ... 與 ..., then a verb") = {
        begins(Words, {"就"}, T),
        once({
            member1_2(K, {"與", "和"}),
            is_preposition(K, _),
            searchkeystr1_0(T, K, Before, After),
            simple_np_0(NP1, H1, "Preposition Object", Before, nil),
        }),
        has_noun_letter(H1, 'k'),
        once({
            phrase_nps_0(NPs2, H2, "Preposition Object", After, Rest),
            has_noun_letter(H2, 'l'),
        }),
        verb_0(_, Rest, _),
        Advs == Term<SyntList>({prep_item(K, NPs2), prep_item("就", preposition_object(NP1))}),
    };
    rules.rule("還是 剛剛") = {
        once({
            handle_word_0(X, Words, R1),
            X == "還是",
            adverb_0(A, R1, Rest),
            verb_0(_, Rest, _),
            member_0(A, {"剛剛", "剛"}),
        }),
        Advs == Term<SyntList>({adverb(A)}),
    };
    rules.rule("a time adverb before a comma") = {
        Words == plain_words({A, ","}, R),
        once({
            is_adverb(A, _),
            has_noun_letter(A, 'a'),
        }),
        phrase_advs_0(More, R, Rest),
        Advs == cons(adverb(A), More),
    };
}

void add_frames_and_conditions(Rules<phrase_advs_0> rules) {
    auto [Advs, Words, Rest] = rules.arguments();
    TextVar K, H, V, A, X, N, W, C, M, M2, P;
    SenlistVar T, R, R0, R1, R2, R3, Before, After;
    SyntVar NP, VP, G, Item;
    SyntListVar Mods, More;

    // 為 學生 提供 ...: "for the students".
    rules.rule("為 ... 提供") = {
        begins(Words, {"為"}, T),
        once({
            member1_2(K, {"提供"}),
            is_verb(K, _),
            searchkeystr_0(T, K, Before, Rest),
            phrase_np_0(NP, H, "object", Before, R1),
            !has_noun_letter(H, 'b'),
            verb_0(V, R1, R2),
        }),
        !member_0(V, {"進行", "為"}),
        subject_constraint_0(H, V),
        once({
            get_VP_rest2_0(VP, advs(nil), plain_verb_group(V), K, "", "predicator", R2, R3),
            bCEP4::rid_of_er(R3, nil),
        }),
        Advs ==
            Term<SyntList>({prep_item("為", preposition_object(NP)),
                            adv(infinitive(conjunction(""), vp2s({VP}, "adverbial")), modify("predicator"))}),
    };
    rules.rule("an adverb, a verb and 了") = {
        Words == cons(single(A), Rest),
        Rest == plain_words({V, "了"}, _),
        is_adverb(A, _),
        is_verb(V, _),
        Advs == Term<SyntList>({adverb(A)}),
    };
    rules.rule("就 before an auxiliary") = {
        Words == cons(single("就"), Rest),
        Rest == cons(single(X), _),
        is_auxiliary(X, _),
        Advs == nil,
    };
    // 和 他 一樣 高: "as tall as he"; 是 goes in front of 一樣.
    rules.rule("和 ... 一樣") = {
        Words == cons(single(W), T),
        member_0(W, {"和", "同", "跟", "像"}),
        once({
            one_adjs_0(Mods, T, R1),
            noun_0(N, R1, R2),
            get_de_0(R2, R3),
            R3 == cons(single(K), _),
            member_0(K, {"一樣", "同樣", "那樣", "那麼"}),
        }),
        Advs == Term<SyntList>({prep_item("as", noun_object(Mods, N))}),
        add_first_new(is_adverb(K, "as")),
        add_first_new(is_verb("是", "be")),
        add_first_new(vi("是")),
        add_first_new(vi_property0("是", "edp")),
        Rest == cons(single("是"), R3),
    };
    rules.rule("... 的話, then 會") = {
        once({
            is_void("的", _),
            is_noun("話", _),
            searchkeystr1_0(Words, "的話", Before, After),
            auxiliary_0(X, After, _),
            member_0(X, {"會", "將"}),
            simple_vp_0(VP, _, "", "predicator", Before, nil),
        }),
        bCEP0::phrase_advs_c(More, After, Rest),
        Advs == cons(subjectless("if", VP), More),
    };
    rules.rule("如果 and a verb phrase") = {
        once({
            conjunction_0(C, Words, R1),
            member_0(C, {"要是", "如果", "假如", "假若"}),
            simple_vp_0(VP, _, "", "predicator", R1, R2),
        }),
        bCEP0::phrase_advs_c(More, R2, Rest),
        Advs == cons(subjectless(C, VP), More),
    };
    rules.rule("an adverb, 也 and an adverbial phrase") = {
        Words == plain_words({A, "也"}, R0),
        once({
            is_adverb(A, _),
            ph_adv_phrase_0(Item, R0, R),
        }),
        bCEP0::phrase_advs_c(More, R, Rest),
        Advs == list({adverb(A), adverb("也"), Item}, More),
    };
    // 以 三比一 的 比分 戰勝: "with a score of three to one".
    rules.rule("比分 before a verb of winning") = {
        once({
            one_adjs_0(Mods, Words, R1),
            noun_0(N, R1, Rest),
            N == "比分",
        }),
        once({
            verb_0(V, Rest, _),
            member_0(V, {"失利", "失敗", "敗於", "負於", "戰勝", "擊敗", "取勝", "贏", "贏得"}),
        }),
        add_first_new(is_preposition("以", "with")),
        Advs == Term<SyntList>({prep_item("以", noun_object(Mods, N))}),
    };
    // 也 把 書 放 在 桌子 上: 把 after an adverb opens a disposal, which the verb phrase reads, and
    // so it does after 別 or 勿, "do not put book on table"; after 不, 沒 or 未 it stays the
    // adverbial of the verb group.
    rules.rule("an optional adverb and an adverbial phrase") = {
        once({
            get_adverb_0(A, Words, R1),
            A != "更是",
            either(!begins(R1, {"把"}, _), member_0(A, {"不", "沒", "沒有", "未"})),
            ph_adv_phrase_0(Item, R1, R2),
        }),
        get_comma_0(R2, R3),
        bCEP0::phrase_advs_c(More, R3, Rest),
        Advs == list({adverb(A), Item}, More),
    };
    rules.rule("盡 努力 with") = {
        begins(Words, {"盡"}, T),
        once({
            member1_2(K, {"努力", "力量"}),
            is_noun(K, _),
            searchkeystr1_0(T, K, Before, After),
            adjs_0(Mods, "Preposition Object", Before, nil),
        }),
        bCEP0::phrase_advs_c(More, After, Rest),
        Advs == cons(prep_item("with", noun_object(Mods, K)), More),
    };
    // 能 在 ... 就 能 ...: the first modal goes.
    rules.rule("a modal repeated after 就") = {
        Words == cons(single(M), R),
        R == cons(single(P), T),
        member_0(M, {"能夠", "能", "可以", "可"}),
        once({
            is_adverb("就", _),
            is_preposition(P, _),
            searchkeystr1_0(T, "就", _, After),
            After == cons(single(M2), _),
            member_0(M2, {"能夠", "能", "可以", "可"}),
        }),
        phrase_advs_0(Advs, R, Rest),
    };
    rules.rule("the adverb run") = {bCEP0::ph_adverbs(Advs, Words, Rest)};
    rules.rule("nothing") = {Advs == nil, Rest == Words};
}

}  // namespace

void define_last_rules() {
    Rules<phrase_advs_0> rules;
    add_correlatives(rules);
    add_frames_and_conditions(rules);
}

}  // namespace talmo::parser
