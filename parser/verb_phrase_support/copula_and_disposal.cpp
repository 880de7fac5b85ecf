// The phrase-mode verb phrases that the general verb group cannot build: adjective predicatives
// that need 是 in the tree (很 好 "is very good"), 在 + a place or a verb phrase, disposal phrases
// with 把 or 將, 對 ... 進行 + verb, 不是 ... 的, and 有 built from a noun and an adjective.
#include "parser/driver/driver.h"
#include "parser/sentences/sentences.h"
#include "parser/verb_phrase_support/verb_phrase_support.h"

namespace talmo::parser::bCEP0 {
namespace {

// phrase(vp_pd(Advs, 是, [predicative(adjs(Items, ...))], Adverbial), function(Role)).
Term<Synt> predicative_tree(const Term<Synt>& advs_term, const Term<SyntList>& items,
                            const Term<Synt>& adverbial_term, const Term<Text>& role) {
    return phrase(
        vp_pd(advs_term, copula_verbs(), {predicative(adjs(items, function("predicative")))}, adverbial_term),
        function(role));
}

void add_predicatives(Rules<ph_vp_c> rules) {
    auto [VP, Advs, Verb, Subject, Role, Words, Rest] = rules.arguments();
    TextVar V, W, A, B, X, P, H;
    SenlistVar T, R;
    SyntVar Object, Inner;
    SyntListVar More;

    // 寫 的 是 一本 書: "wrote a book".
    rules.rule("V 的 是 and an object") = {
        Role == "predicator",
        Words == plain_words({V, "的", "是"}, T),
        Verb == V,
        once({
            is_verb(V, _),
            subject_constraint_0(Subject, V),
            phrase_nps_0(Object, H, "object", T, Rest),
            phrase_end_0(Rest),
        }),
        verb_object_constraint_0(V, H),
        VP == phrase(vp1(Advs, plain_verb_group(V), Object, adverbial(nil)), function("predicator")),
    };
    // 非常 非常 好: "is very very good".
    rules.rule("a doubled adverb and an adjective") = {
        Words == cons(single(W), cons(single(W), cons(single(B), T))),
        Role != "cls_predicator",
        is_adverb(W, _),
        !has_letter("adverb", W, 'K'),
        is_adjective(B, _),
        phrase_end_0(T),
        commit,
        Verb == "是",
        VP == predicative_tree(
                  Advs, {adj_ph(advs({adverb(W), adverb(W)}), adjective(B))}, adverbial(nil), Role),
        Rest == T,
    };
    // 不 太 好: "is seemingly not good".
    rules.rule("不 太 and an adjective") = {
        Words == plain_words({"不", "太", B}, T),
        is_adjective(B, _),
        !has_letter("adjective", B, 'b'),
        phrase_end_0(T),
        commit,
        Verb == "是",
        VP == predicative_tree(Advs,
                               {adj_ph(advs({adverb("不")}), adjective(B))},
                               adverbial({adv(adverb("seemingly"), modify("Verb"))}),
                               Role),
        Rest == T,
    };
    rules.rule("不, an adverb and an adjective") = {
        Words == plain_words({"不", A, B}, T),
        is_adverb(A, _),
        is_adjective(B, _),
        !has_letter("adjective", B, 'b'),
        phrase_end_0(T),
        commit,
        Verb == "是",
        VP == predicative_tree(
                  Advs, {adj_ph(advs({adverb("不"), adverb(A)}), adjective(B))}, adverbial(nil), Role),
        Rest == T,
    };
    rules.rule("an adverb and an adjective") = {
        Words == plain_words({A, B}, T),
        Role != "cls_predicator",
        is_adverb(A, _),
        !has_letter("adverb", A, 'K'),
        is_adjective(B, _),
        phrase_end_0(T),
        commit,
        Verb == "是",
        VP == predicative_tree(Advs, {adj_ph(advs({adverb(A)}), adjective(B))}, adverbial(nil), Role),
        Rest == T,
    };
    rules.rule("反黨") = {
        Words == cons(single(W), T),
        Verb == W,
        Rest == T,
        once({
            member_0(W, {"反黨"}),
            subject_constraint_0(Subject, W),
        }),
        VP == phrase(vp0(Advs, verbs({verb(W)}, W), adverbial(nil)), function(Role)),
    };
    rules.rule("an adjective alone") = {
        Words == cons(single(A), T),
        Role != "cls_predicator",
        A != "信心十足",
        is_adjective(A, _),
        phrase_end_0(T),
        !has_letter("adjective", A, 'b'),
        !has_noun_letter(A, 'M'),
        be_verb_cons(A),
        commit,
        Verb == "是",
        VP == predicative_tree(Advs, {adj_ph(advs(nil), adjective(A))}, adverbial(nil), Role),
        Rest == T,
    };
    // 非常 地 好 , 而且 便宜: the particle goes, a second adjective may follow.
    rules.rule("an adverb, 地 and adjectives") = {
        Words == plain_words({A, X, B}, T),
        Role != "cls_predicator",
        once({
            member_0(X, {"地", "的", "之"}),
            is_adverb(A, _),
            !has_letter("adverb", A, 'K'),
            is_adjective(B, _),
            phrase_end_0(T),
        }),
        be_verb_cons(B),
        pre_adj_c(More, T, Rest),
        phrase_end_0(Rest),
        commit,
        Verb == "是",
        VP ==
            predicative_tree(Advs, cons(adj_ph(advs({adverb(A)}), adjective(B)), More), adverbial(nil), Role),
    };
    // 在 外面: "is outside".
    rules.rule("在 外面 or 裡面") = {
        Words == plain_words({"在", P}, T),
        member_0(P, {"外面", "裡面"}),
        phrase_end0_0(T),
        commit,
        Verb == "是",
        VP == predicative_tree(Advs, {adj_ph(advs(nil), adjective(P))}, adverbial(nil), Role),
        Rest == T,
    };
    // 在 看 書: "is reading a book".
    rules.rule("在 and a verb phrase") = {
        Role == "predicator",
        Words == cons(single("在"), R),
        R == cons(single(V), _),
        Verb == "是",
        once({
            is_verb(V, _),
            ph_vp_0(Inner, _, Subject, "predicator", R, Rest),
            phrase_end_0(Rest),
        }),
        VP ==
            phrase(vp_pd(Advs,
                         copula_verbs(),
                         {predicative(np2s({participle_np(Inner, function("object"))}, function("object")))},
                         adverbial(nil)),
                   function("adv_predicator")),
    };
}

// The adverbs that negate: a rule that drops an adverb does not apply to one of them.
Term<Strlist> negations() { return {"不", "沒", "沒有", "未", "別", "勿"}; }

void add_disposals(Rules<ph_vp_c> rules) {
    auto [VP, Advs, Verb, Subject, Role, Words, Rest] = rules.arguments();
    TextVar A, B, K, P, H, SH, OH, Aux, Adv, N, Dropped;
    SenlistVar T, R, R1, R2, R3, R4, R5, Before, After, W1;
    SyntVar Object, S, Inner, D, O, PO, X, Verbs;
    SyntListVar L, L2, BA, PA;

    // 沒有 把 門 關 好: "did not close the door".
    rules.rule("沒有 or 只要 把") = {
        Words == plain_words({A, B}, T),
        member_0(A, {"沒有", "只要"}),
        member_0(B, {"把", "將"}),
        once({
            phrase_nps_0(Object, H, "object", T, R1),
            ba_verb(Verb, R1, R2),
            subject_constraint_0(Subject, Verb),
            ba_object_constraint(Verb, H),
        }),
        vp2_or_vp1(VP,
                   Advs,
                   verbs({auxiliary(A), advs(nil), verb(Verb), adverb("")}, Verb),
                   Verb,
                   Object,
                   Role,
                   R2,
                   Rest),
    };
    // 會 因為 下雨 而 把 比賽 取消: the reason clause becomes an adverbial of the verb.
    rules.rule("auxiliary, 因為 a reason and 把") = {
        Role == "predicator",
        Words == plain_words({A, B}, T),
        once({
            is_auxiliary(A, _),
            member_0(B, {"因為", "因", "由於"}),
            is_ba_jiang(),
            member1_2(K, {"把", "將"}),
            searchkeystr1_0(T, K, Before, After),
        }),
        once({
            simple_nps_0(S, SH, "subject", Before, R),
            ph_vp_0(Inner, _, SH, "predicator", R, R2),
            get_adverb_0(Dropped, R2, nil),
            !member_0(Dropped, negations()),
        }),
        once({
            simple_nps_0(Object, OH, "object", After, R4),
            verb_0(Verb, R4, R5),
            ba_object_constraint(Verb, OH),
            ba_advz_0(D, Verb, "predicator", R5, Rest),
        }),
        D == adverbial(L),
        append(L,
               {adv(adv_clause(conjunction(B), adverbial(nil), S, Inner, preposition("")), modify("Verb"))},
               L2),
        VP == phrase(vp1(Advs,
                         verbs({auxiliary(A), advs(nil), verb(Verb), adverb("")}, Verb),
                         Object,
                         adverbial(L2)),
                     function("predicator")),
    };
    // 把 這 句 話 翻譯 成 英文: "translate this sentence into English".
    rules.rule("把 ... V 成 into") = {
        Words == cons(single(B), T),
        member_0(B, {"把", "將"}),
        member_0(Role, {"predicator", "cls_predicator"}),
        once({
            member1_2(P, {"為", "成"}),
            is_preposition(P, _),
            searchkeystr1_0(T, P, Before, After),
            phrase_np_0(O, H, "object", Before, R),
            verb_0(Verb, R, nil),
        }),
        subject_constraint_0(Subject, Verb),
        verb_object_constraint_0(Verb, H),
        once({
            phrase_nps_0(PO, _, "Preposition Object", After, Rest),
            phrase_end_0(Rest),
        }),
        VP == phrase(vp1(Advs,
                         plain_verb_group(Verb),
                         np2s({O}, function("object")),
                         adverbial({adv(prep_item("into", PO), modify(Verb))})),
                     function("predicator")),
    };
    rules.rule("將, an object, a verb and its complement") = {
        Role == "predicator",
        begins(Words, {"將"}, T),
        once({
            phrase_np_0(O, H, "object", T, R),
            verb_0(Verb, R, R2),
        }),
        subject_constraint_0(Subject, Verb),
        ba_object_constraint(Verb, H),
        once({
            ba_advz_0(D, Verb, "predicator", R2, Rest),
            phrase_end_0(Rest),
        }),
        VP == phrase(vp1(Advs, plain_verb_group(Verb), np2s({O}, function("object")), D),
                     function("predicator")),
    };
    // 對 這 個 問題 進行 研究: "study this question"; the 對 object becomes the object.
    rules.rule("對 ... 進行 and a verb") = {
        Advs == advs({X}),
        begins(Words, {"進行"}, T),
        once({
            X == prep_item("對", O),
            get_verbs0_0(Verbs, Verb, T, Rest),
        }),
        phrase_end_0(Rest),
        vt(Verb),
        subject_constraint_0(Subject, Verb),
        get_subject(O, H),
        verb_object_constraint_0(Verb, H),
        VP == phrase(vp1(advs(nil), Verbs, O, adverbial(nil)), function(Role)),
    };
    // 不 是 他 做 的: read as 不 是 他 做.
    rules.rule("不 是 ... 的") = {
        begins(Words, {"不", "是"}, T),
        once({
            is_void("的", _),
            searchkeystr1_0(T, "的", Before, Rest),
            phrase_end_0(Rest),
        }),
        ph_vp_c(VP, Advs, Verb, Subject, Role, plain_words({"不", "是"}, Before), nil),
        commit,
    };
    // Once a verb group is read and accepted, only the first completion counts. An auxiliary
    // before 把 opens a disposal, which the rule for it reads: 已經 把 書 放 在 桌子 上 puts the
    // book on the table; read as a verb group, 把 書 would be its adverbial and 桌子 its object.
    rules.rule("a verb group and what follows it") = {
        !all({auxiliary_0(_, Words, R1), begins(R1, {"把"}, _)}),
        once({get_verbs0_0(Verbs, Verb, Words, R)}),
        cls_verb_cons(Verb, Role),
        commit,
        get_VP_rest1_0(VP, Advs, Verbs, Verb, Subject, Role, R, Rest),
        commit,
    };
    // 把 他 當作 朋友: built as 以 with the object 他 and "as" 朋友.
    rules.rule("把 ... 當作 as") = {
        Role == "predicator",
        Verb == "以",
        once({
            is_ba_jiang(),
            member1_2(K,
                      {"當作",
                       "看成",
                       "視為",
                       "看成是",
                       "看作",
                       "作為",
                       "認作",
                       "視同",
                       "看作是",
                       "當作是",
                       "當成",
                       "當成是",
                       "形容為",
                       "說成是"}),
            is_verb(K, _),
            searchkeystr1_0(Words, K, Before, After),
            get_auxiliary_0(Aux, Before, R),
            R == cons(single(B), R2),
            member_0(B, {"把", "將"}),
            ph_ba_nps(O, R2, nil),
        }),
        once({
            phrase_nps_0(PO, _, "Preposition Object", After, Rest),
            phrase_end_0(Rest),
        }),
        VP == phrase(vp1(Advs,
                         verbs({auxiliary(Aux), advs(nil), verb("以"), adverb("")}, "以"),
                         O,
                         adverbial({adv(prep_item("as", PO), modify("Verb"))})),
                     function("predicator")),
    };
    // 把 產量 提高 一倍: "raise the output's double"; the amount becomes the object.
    rules.rule("把 ... 增加 an amount") = {
        Words == cons(single(B), T),
        member_0(B, {"把", "將"}),
        once({
            member1_2(Verb, {"減少", "降低", "增加", "提高", "升高"}),
            is_verb(Verb, _),
            searchkeystr1_0(T, Verb, Before, After),
        }),
        noun_0(N, After, Rest),
        phrase_end_0(Rest),
        increase_decrease_cond(N),
        once({phrase_nps_0(O, _, "Preposition Object", Before, nil)}),
        VP == phrase(vp1(Advs,
                         plain_verb_group(Verb),
                         np2s({phrase(noun_phrase(adjs({adj_ph(O, preposition("的"))}, modify(N)), noun(N)),
                                      function("object"))},
                              function("object")),
                         adverbial(nil)),
                     function(Role)),
    };
    // The adverbials before 把 go after those the caller read.
    rules.rule("the general disposal") = {
        Advs == advs(L),
        once({
            is_ba_jiang(),
            get_comma_0(Words, W1),
            search_ba_jiang(W1, Aux, Before, After),
            phrase_nps_0(Object, H, "object", After, R),
            ba_advs(BA, R, R2),
            ba_verb(Verb, R2, R3),
            get_ba_adverb(Adv, Verb, R3, R4),
        }),
        subject_constraint_0(Subject, Verb),
        ba_object_constraint(Verb, H),
        phrase_advs_0(PA, Before, nil),
        append(L, PA, L2),
        commit,
        vp2_or_vp1(VP,
                   advs(L2),
                   verbs({auxiliary(Aux), advs(BA), verb(Verb), adverb(Adv)}, Verb),
                   Verb,
                   Object,
                   Role,
                   R4,
                   Rest),
    };
}

void add_last_readings(Rules<ph_vp_c> rules) {
    auto [VP, Advs, Verb, Subject, Role, Words, Rest] = rules.arguments();
    TextVar N, A, Adv, Adj;
    SenlistVar R, R2, T;
    SyntListVar Mods;
    SyntVar D;

    // 個子 高: "has a tall stature".
    rules.rule("a noun and an adjective as 有") = {
        one_adjs_0(Mods, Words, R),
        noun_0(N, R, R2),
        Verb == "有",
        !has_noun_letter(N, 'e'),
        adjective_0(A, R2, Rest),
        phrase_end_0(Rest),
        add_you_cons(A),
        VP ==
            phrase(vp1(Advs,
                       plain_verb_group("有"),
                       np2s({phrase(noun_phrase(adjs(cons(adj_ph(advs1(nil), adjective(A)), Mods), modify(N)),
                                                noun(N)),
                                    function("object"))},
                            function("object")),
                       adverbial(nil)),
                   function(Role)),
    };
    // 會 很 高興: "will be very glad".
    rules.rule("auxiliary, an adverb and an adjective") = {
        Role == "predicator",
        Words == cons(single(A), T),
        once({
            is_auxiliary(A, _),
            get_adverb_0(Adv, T, R),
            Verb == "是",
            !has_letter("adverb", Adv, 'K'),
            adjective_0(Adj, R, R2),
            pd_advz(D, R2, Rest),
            phrase_end_0(Rest),
        }),
        VP == phrase(vp_pd(Advs,
                           verbs({auxiliary(A), advs(nil), verb("是"), adverb("")}, "是"),
                           {predicative(
                               adjs({adj_ph(advs({adverb(Adv)}), adjective(Adj))}, function("predicative")))},
                           D),
                     function("predicator")),
    };
}

}  // namespace

void define_copula_and_disposal() {
    Rules<ph_vp_c> verb_phrases;
    add_predicatives(verb_phrases);
    add_disposals(verb_phrases);
    add_last_readings(verb_phrases);
}

}  // namespace talmo::parser::bCEP0
