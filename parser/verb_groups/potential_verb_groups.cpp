// The last verb-group rules: 使用 split into 使 and 用, the potential forms (看 得 起 "can",
// 搬 不 動 "can't", 受 不了), 可以 split before 為, an age after 到 read as 是, 是 ... 的, 經過 and a
// transitive verb, and the general rules for an auxiliary or a verb with its complements.
#include "parser/verb_groups/verb_groups.h"

namespace talmo::parser::bCEP4 {
namespace {

// 使用 X 的 Y: "make X use Y". The facts come after every test.
Step split_shi_yong(const Term<Senlist>& after) {
    TextVar N1, N2, Particle;
    SenlistVar R1, R2, R3, R4;
    return all({
        once({
            get_adverb_0(_, after, R1),
            np_0(_, "object", N1, R1, R2),
            has_noun_letter(N1, 'g'),
            !has_noun_letter(N1, 'k'),
            R2 == cons(single(Particle), R3),
            member_0(Particle, {"的", "之"}),
        }),
        adjs_c_0(_, R3, R4),
        noun_0(N2, R4, _),
        has_noun_letter(N2, 'l'),
        add_last_new(is_verb("使", "make")),
        add_last_new(vt("使")),
        add_last_new(vt_property0("使", "c")),
        add_last_new(is_verb("用", "use")),
        add_last_new(vt("用")),
    });
}

}  // namespace

void add_potential_verb_groups(Rules<get_verbs0_0> rules) {
    auto [Verbs, Head, Words, Rest] = rules.arguments();
    TextVar A, V, D, P, X, C, HeadVerb;
    SenlistVar T, R, R1, R2, R3, Before, After;
    SyntListVar Complements, Adverbs;
    SyntVar Advs;

    rules.rule("auxiliary and 使用 split") = {
        Words == plain_words({A, "使用"}, T),
        is_auxiliary(A, _),
        split_shi_yong(T),
        Verbs == verbs({auxiliary(A), advs(nil), verb("使"), adverb("")}, "使"),
        Head == "使",
        Rest == cons(single("用"), T),
    };
    rules.rule("使用 split") = {
        begins(Words, {"使用"}, T),
        split_shi_yong(T),
        Verbs == plain_verb_group("使"),
        Head == "使",
        Rest == cons(single("用"), T),
    };
    // 要 快 走 不行: the 不行 after the verb goes.
    rules.rule("auxiliary, 快 and a verb") = {
        Words == plain_words({A, "快", V}, T),
        is_auxiliary(A, _),
        A != "快",
        is_verb(V, _),
        rid_of_buke(T, Rest),
        Verbs == verbs({auxiliary(A), advs({adverb("快")}), verb(V), adverb("")}, V),
        Head == V,
    };
    rules.rule("auxiliary, an adverb and 加強") = {
        is_verb("加強", _),
        auxiliary_0(A, Words, R1),
        get_adverb_0(D, R1, R2),
        begins(R2, {"加強"}, T),
        handle_verb(Complements, HeadVerb, "加強", T, Rest),
        Verbs == verbs(list({auxiliary(A), advs({adverb(D)}), verb("加強")}, Complements), HeadVerb),
        Head == HeadVerb,
    };
    rules.rule("能 得以 and a verb") = {
        begins(Words, {"能", "得以"}, T),
        verb_0(V, T, R),
        Verbs == verbs({auxiliary("能"), advs(nil), verb(V)}, V),
        Head == V,
        Rest == R,
    };
    rules.rule("必須 要 and a verb") = {
        begins(Words, {"必須", "要"}, T),
        verb_0(V, T, R),
        Verbs == verbs({auxiliary("必須"), advs(nil), verb(V)}, V),
        Head == V,
        Rest == R,
    };
    rules.rule("auxiliary, adverbials, a verb and its complements") = {
        once({
            auxiliary_0(A, Words, R1),
            get_advs2(Advs, R1, R2),
            verb_0(V, R2, R3),
        }),
        handle_verb(Complements, HeadVerb, V, R3, Rest),
        commit,
        Verbs == verbs(list({auxiliary(A), Advs, verb(V)}, Complements), HeadVerb),
        Head == HeadVerb,
    };
    // 可以 以 ... 為 ...: "may ... with ... as". The facts stay even when no verb follows.
    rules.rule("可以 split before 為") = {
        begins(Words, {"可以"}, T),
        once({
            member1_2(P, {"為", "作為"}),
            is_preposition(P, _),
            searchkeystr1_0(T, P, _, _),
            add_last_new(is_auxiliary("可", "may")),
            add_last_new(is_preposition("以", "with")),
            add_last_new(prep_property0("以", "ab")),
            get_advs2(Advs, cons(single("以"), T), R),
        }),
        verb_0(V, R, Rest),
        Verbs == verbs({auxiliary("可"), Advs, verb(V), adverb("")}, V),
        Head == V,
    };
    rules.rule("V 不 起來") = {
        Words == plain_words({V, "不", "起來"}, T),
        is_verb(V, _),
        Verbs == verbs({auxiliary("不"), advs(nil), verb(V), adverb("")}, V),
        Head == V,
        Rest == T,
    };
    // 受 不了: "can't stand".
    rules.rule("V 不了, 不得 or 不起") = {
        member1_2(A, {"不了", "不得", "不起"}),
        is_auxiliary(A, _),
        verb_0(V, Words, R),
        auxiliary_0(X, R, R1),
        X == A,
        commit,
        Verbs == verbs({auxiliary(A), advs(nil), verb(V), adverb("")}, V),
        Head == V,
        Rest == R1,
    };
    // 到 十八歲: "is eighteen"; the age stays for the caller.
    rules.rule("到 an age") = {
        Words == cons(single("到"), R),
        R == cons(single(X), _),
        cut_suffix_chars(X, "歲", _),
        commit,
        Verbs == verbs({verb("是")}, "是"),
        Head == "是",
        Rest == R,
    };
    rules.rule("到 了 an age") = {
        Words == plain_words({"到", "了"}, R),
        R == cons(single(X), _),
        cut_suffix_chars(X, "歲", _),
        Verbs == verbs({verb("是"), adverb("了")}, "是"),
        Head == "是",
        Rest == R,
    };
    // 他 二十歲 (了): "he is 20 years old". An age that ends its phrase says what its subject
    // is; a 了 after it is no tense (她十八歲了 "she is 18 years old"), and an age before 的 is
    // an attribute (二十歲的人). 萬歲 "long live" is no age, nor 幾歲, which asks one.
    rules.rule("an age that ends its phrase") = {
        Words == cons(single(X), R),
        age_ending_phrase(X, R),
        commit,
        Verbs == verbs({verb("是")}, "是"),
        Head == "是",
        Rest == Words,
    };
    rules.rule("V 得到") = {
        Words == plain_words({V, "得到"}, T),
        is_verb(V, _),
        !replaced_by_dic_0("verb", V, 'j', nil),
        Verbs == verbs({auxiliary("can"), advs(nil), verb(V), adverb("")}, V),
        Head == V,
        Rest == T,
    };
    // 搬 得 動: "can move".
    rules.rule("V 得 and a complement") = {
        Words == plain_words({V, "得", C}, T),
        once({
            is_verb(V, _),
            member_0(C, {"動", "滿", "起", "掉", "成", "了", "下", "走", "出"}),
        }),
        Verbs == verbs({auxiliary("can"), advs(nil), verb(V), adverb("")}, V),
        Head == V,
        Rest == T,
    };
    // 搬 不 動: "can't move".
    rules.rule("V 不 and a complement") = {
        Words == plain_words({V, "不", C}, T),
        once({
            is_verb(V, _),
            member_0(C, {"動", "滿", "掉", "成", "下", "走", "到", "出"}),
            !member_2({V, C}, {{"還", "到"}}),
        }),
        Verbs == verbs({auxiliary("can't"), advs(nil), verb(V), adverb("")}, V),
        Head == V,
        Rest == T,
    };
    // 是 昨天 來 的: the adverbs follow the verb item.
    rules.rule("是 ... V 的") = {
        begins(Words, {"是"}, T),
        once({
            searchkeystr1_0(T, "的", Before, After),
            phrase_end_0(After),
            get_adverbs0_0(Adverbs, Before, R1),
            verb_0(V, R1, nil),
        }),
        V != "發展",
        !is_adjective(V, _),
        Verbs == verbs(cons(verb(V), Adverbs), V),
        Head == V,
        Rest == After,
    };
    // 經過 討論: "has been discussed". The reading "have" of 已 goes in once, however often the
    // verb groups of these words are read.
    rules.rule("經過 and a transitive verb") = {
        begins(Words, {"經過"}, T),
        once({
            rid_of_liao_0(T, R1),
            get_adverbs0_0(Adverbs, R1, R2),
            verb_0(V, R2, R3),
            vt(V),
        }),
        add_last_new(is_auxiliary("已", "have")),
        Verbs == verbs({auxiliary("已"), auxiliary("是"), advs(Adverbs), verb(V), adverb("")}, V),
        Head == V,
        Rest == R3,
    };
    rules.rule("a verb and its complements") = {
        verb_0(V, Words, R),
        handle_verb(Complements, HeadVerb, V, R, Rest),
        commit,
        Verbs == verbs(cons(verb(V), Complements), HeadVerb),
        Head == HeadVerb,
    };
}

}  // namespace talmo::parser::bCEP4
