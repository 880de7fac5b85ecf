// What follows a verb group, first rules: set objects with fixed English (多少 "how much", 繞 ...
// 一周 "go around"), quoted objects, and passives read from the words (有 人 + verb, 是 被 ...,
// 未蒙, 受到 ... 歡迎, 是 ... 而 成, 是 ... 的).
#include "parser/complements/complements.h"

namespace talmo::parser::bCEP0 {

void complements_set_objects_and_passives(Rules<get_VP_rest1_0> rules) {
    auto [VP, Advs, Verbs, Verb, Subject, Role, Words, Rest] = rules.arguments();
    TextVar W, N, E, Q, QE, F, K, P, A, Closer, Head, V, Main, Verb2;
    SenlistVar T, T0, Before, R1, R1a, R2;
    SyntVar NP, NPs, Agent, Adverbial, Inner, AgentVP, Verbs2;
    SyntListVar More, Mods, Items, A2, A3;

    // 有 多少?: the object is 多大, "how much".
    rules.rule("有 多少") = {
        Words == cons(single(W), Rest),
        member_0(W, {"多大", "多少"}),
        member_0(Verb, {"有", "是"}),
        phrase_end_0(Rest),
        add_last_new(is_noun("多大", "how much")),
        commit,
        VP == phrase(vp1(Advs, Verbs, word_np("多大", "object"), adverbial(nil)), function(Role)),
    };
    // 繞 湖 一周: "go around the lake".
    rules.rule("繞 ... 一周") = {
        Verb == "繞",
        once({
            is_noun("一周", _),
            searchkeystr1_0(Words, "一周", Before, Rest),
            simple_np_0(NP, _, "object", Before, nil),
        }),
        Verbs == verbs(cons(verb("繞"), More), _),
        VP == phrase(vp1(Advs,
                         verbs(cons(verb("go around"), More), "go around"),
                         object_list(NP, "object"),
                         adverbial(nil)),
                     function(Role)),
    };
    // 用 "筆": the quoted word keeps its marks in Chinese and in English.
    rules.rule("one quoted noun") = {
        Words == plain_words({"\"", N, "\""}, T),
        is_noun(N, E),
        phrase_end_0(T),
        verb_object_constraint_0(Verb, N),
        format_text(Q, "%s%s%s", {"\"", N, "\""}),
        format_text(QE, "%s%s%s", {"\"", E, "\""}),
        add_last_new(is_noun(Q, QE)),
        once({noun_property0(N, F)}),
        add_last_new(noun_property0(Q, F)),
        commit,
        Rest == T,
        VP == phrase(vp1(Advs, Verbs, word_np(Q, "object"), adverbial(nil)), function(Role)),
    };
    // 出口 "茶葉", "絲綢" 等 產品: "products such as tea and silk".
    rules.rule("quoted list 等 noun") = {
        begins(Words, {"\""}, T0),
        once({
            vt(Verb),
            is_verb("等", _),
            text_join("\"", "等", K),
            searchkey1_0(T0, K, _, _),
            quote_nps0(NPs, "Preposition Object", Words, R1),
            begins(R1, {"等"}, R1a),
        }),
        one_adjs_0(Mods, R1a, R2),
        noun_0(N, R2, Rest),
        VP ==
            phrase(
                vp1(Advs,
                    Verbs,
                    object_list(
                        phrase(noun_phrase(
                                   adjs(cons(adj_phrase(preposition("such as"), NPs, preposition("")), Mods),
                                        modify(N)),
                                   noun(N)),
                               function("object")),
                        "object"),
                    adverbial(nil)),
                function(Role)),
    };
    rules.rule("quoted object list") = {
        Role == "predicator",
        begins(Words, {"\""}, _),
        once({
            vt(Verb),
            quote_nps0(NPs, "object", Words, Rest),
        }),
        phrase_end_0(Rest),
        VP == phrase(vp1(Advs, Verbs, NPs, adverbial(nil)), function("predicator")),
    };
    // 有 人 偷 了: "it is stolen".
    rules.rule("有 人 transitive verb") = {
        Words == plain_words({"人", V}, T),
        once({
            vt(V),
            rid_of_liao_0(T, Rest),
            phrase_end_0(Rest),
        }),
        Verbs == plain_verb_group("有"),
        VP == phrase(passive(Advs, plain_verb_group(V), adverbial(nil)), function(Role)),
    };
    // 可以 放 在 桌子 上: "may be put on the table".
    rules.rule("放 with a modal, 在 place") = {
        Words == cons(single(P), T),
        member_0(P, {"在", "於"}),
        member_0(Verb, {"放", "置"}),
        once({
            Verbs == verbs(cons(auxiliary(A), _), Verb),
            member_0(A, {"可以", "能夠", "能", "may"}),
            phrase_nps_0(NPs, _, "Preposition Object", T, R1),
            handle_prep_0("adv", "在", Closer, R1, Rest),
            phrase_end_0(Rest),
        }),
        VP == phrase(
                  passive(Advs,
                          Verbs,
                          adverbial({adv(adv_p(preposition("on"), NPs, preposition(Closer)), modify(Verb))})),
                  function("predicator")),
    };
    // 是 被 老師 批評 的: "is criticised by the teacher".
    rules.rule("是 被 agent verb") = {
        Words == cons(single(W), T),
        once({
            Verbs == plain_verb_group("是"),
            member_0(W, {"應", "受", "被", "由"}),
            phrase_nps_0(Agent, Head, "Preposition Object", T, R1),
            has_noun_letter(Head, 'l'),
            verb_0(V, R1, R2),
        }),
        subject_constraint_0(Head, V),
        once({
            passive_advz0(Adverbial, Verbs, V, R2, Rest),
            phrase_end_0(Rest),
        }),
        Advs == advs(Items),
        VP == phrase(passive(advs(cons(adv_p(preposition("by"), Agent, preposition("")), Items)),
                             plain_verb_group(V),
                             Adverbial),
                     function(Role)),
    };
    rules.rule("未蒙 verb") = {
        Role == "predicator",
        once({
            Verbs == verbs({auxiliary("未"), advs({adverb("蒙")}), verb(V), adverb("")}, _),
            vt(V),
            passive_advz0(Adverbial, Verbs, V, Words, Rest),
        }),
        VP == phrase(passive(Advs, Verbs, Adverbial), function("predicator")),
    };
    // 限 使用: "is limited to be used".
    rules.rule("限 verb") = {
        Verb == "限",
        Role == "predicator",
        once({
            Verbs == plain_verb_group("限"),
            verb_0(V, Words, R1),
        }),
        get_VP_rest2_0(Inner, advs(nil), plain_verb_group(V), V, "", "predicator", R1, Rest),
        VP == phrase(passive(Advs, Verbs, adverbial({infinitive_item(Inner, "predicator", "限")})),
                     function("predicator")),
    };
    // 受到 群眾 的 歡迎: "is welcomed by the people". The group is replaced by the verb read, so a
    // negated 受到 (沒有 受到 歡迎) is left to other readings.
    rules.rule("受到 agent 的 歡迎") = {
        !negated_group(Verbs),
        Verb == "受到",
        Role == "predicator",
        once({
            Verbs == verbs(_, "受到"),
            member1_2(K, {"歡迎", "接待", "款待"}),
            searchkeystr1_0(Words, K, Before, Rest),
            phrase_end_0(Rest),
            simple_nps_0(Agent, Head, "Preposition Object", Before, R1),
            get_de_0(R1, nil),
        }),
        has_noun_letter(Head, 'l'),
        VP == phrase(passive(Advs,
                             verbs({verb(K)}, K),
                             adverbial({adv(adv_p(preposition("by "), Agent, preposition("")), modify(K))})),
                     function("predicator")),
    };
    // 是 由 工人 建 而 成 的: "is built by workers"; not for a negated 是.
    rules.rule("是 ... 而 verb 成") = {
        !negated_group(Verbs),
        Advs == advs(Items),
        Role == "predicator",
        once({
            Verbs == verbs(_, Main),
            member_0(Main, {"是", "為"}),
            is_adverb("而", _),
            member1_2(K, {"成", "出", "出來"}),
            is_adverb(K, _),
            searchkeystr1_0(Words, "而", Before, T),
            verb_0(V, T, R1),
            R1 == cons(single(K), R1a),
            get_de_0(R1a, Rest),
            phrase_end_0(Rest),
        }),
        once({ph_vp_0(AgentVP, _, "", "predicator", Before, nil)}),
        VP == phrase(passive(advs(cons(adv_p(preposition("by "),
                                             np2s({participle_np(AgentVP, function("Preposition Object"))},
                                                  function("Preposition Object")),
                                             preposition("")),
                                       Items)),
                             verbs({verb(V)}, V),
                             adverbial(nil)),
                     function("predicator")),
    };
    // 是 昨天 來 的: the words before 的 are the verb phrase; 不是 ... 的 is not read so, since the
    // negation of 是 would be lost.
    rules.rule("是 ... 的") = {
        !negated_group(Verbs),
        Advs == advs(Items),
        Verb == "是",
        Role == "predicator",
        once({
            Verbs == verbs(_, "是"),
            is_void("的", _),
            vp_begin(Words),
            searchkeystr1_0(Words, "的", Before, Rest),
            phrase_end_0(Rest),
            get_adverbs0_0(A2, Before, R1),
            get_verbs0_0(Verbs2, Verb2, R1, R2),
            append(Items, A2, A3),
            get_VP_rest1_0(VP, advs(A3), Verbs2, Verb2, Subject, "predicator", R2, nil),
        }),
    };
}

}  // namespace talmo::parser::bCEP0
