// Noun phrases among the constituents: the usual road (meaning of the head, form for its role,
// number, attributes, the trim after 在, the article) and the phrases that leave it.
#include "generation/noun_phrases/noun_phrase_groups.h"

namespace talmo::generation {
namespace {

Term<Strlist> medal_table_words() { return Term<Strlist>{"獎牌榜", "金牌榜"}; }

// The head's English: its meaning for the governing word, then its form for the role.
Step head_in_role(Term<Text> head, Term<Text> role, Term<Text> verb, Term<Text> form, Term<Text> meaning,
                  Term<Text> in_role) {
    return all({
        get_eng_meaning1_0(noun(head), verb, "", form, meaning),
        change_form0_0(noun(head), role, "", meaning, in_role),
    });
}

// The attributes around " " + the head's English, and the leading "in" dropped under 在.
Step around_head(Term<Synt> attributes, Term<Text> head, Term<Text> verb, Term<Text> head_english,
                 Term<Text> spaced, Term<Text> rendered, Term<Int> flag, Term<Text> trimmed) {
    return all({
        text_join(" ", head_english, spaced),
        tran_adjs_0(attributes, "attribute", head, spaced, "", rendered, _, flag),
        bCET2::del_in(verb, rendered, trimmed),
    });
}

// The article chosen for the phrase, then Prefix, article and phrase.
Step with_article(Term<Int> flag, Term<Text> head_english, Term<Synt> attributes, Term<Text> phrase_english,
                  Term<Text> article, Term<Text> prefix, Term<Text> english) {
    return all({
        add_determiner_0(flag, head_english, attributes, phrase_english, article),
        format_text(english, "%s%s%s", {prefix, article, phrase_english}),
    });
}

// The conditions on which an "a" attribute further back is brought to the front: 新 一 本 書
// reads "a new book".
Step brings_article_forward(Term<SyntList> items_, Term<Synt> moved, Term<SyntList> rest) {
    SyntVar First, X;
    SyntListVar Later;
    TextVar A;
    return all({
        items_ == cons(First, Later),
        !bCET2::first_adj(First),
        bCET0::member1_item(X, Later),
        X == adj_ph(_, adjective(A)),
        is_adjective(A, "a"),
        A != "一個",
        bCET0::delete_(Later, X, rest),
        bCET2::conj_end_cons(rest),
        moved == X,
    });
}

}  // namespace

void add_noun_phrase_rules(Rules<tran_phrase_0> rules) {
    auto [Phrase, Subject, Verb, Form, Prefix, English] = rules.arguments();
    SyntVar Attributes, Second, Modifier, First, Last, Base, Item, Other, VerbPhrase, Moved;
    SyntListVar Items, Leading, Earlier, Later, Reordered, Rest;
    TextVar Head, Role, A, E, E1, E2, E3, EA, EH, EP, EW, W, W1, W2, Q, QE, C, T, P, D, Spaced, HeadText;
    TextVar Title, V, F3, Letters, N;
    IntVar Flag;
    StrlistVar Named;
    CharVar Initial, Lower;

    // 一 蘋果: "an apple". The shared choice of article decides, so 一 大學 stays "a university".
    rules.rule("an before a vowel") = {
        Phrase == phrase(noun_phrase(adjs(items({adj_ph(advs1(nil), adjective(A))}), _), noun(Head)), _),
        is_adjective(A, "a"),
        is_noun(Head, E),
        first_byte(E, Initial, _),
        lower_byte(Initial, Lower),
        Lower == Initial,
        indefinite_article(E, "an"),
        add_last(singlee(Head)),
        format_text(English, "%s an %s", {Prefix, E}),
        commit,
    };
    // 三 本 之一: the quantifier that the parser took for the head goes in front.
    rules.rule("quantifier taken for the head") = {
        Phrase == phrase(noun_phrase(Attributes, noun(Q)), _),
        bCET2::is_quantifier(Q),
        Attributes == adjs(Items, Modifier),
        !bCET0::member1_item(comma(_), Items),
        !bCET0::member1_item(conjunction(_), Items),
        bCET2::get_last_adj(Items, W, Earlier),
        once({is_noun(W, EW)}),
        // 他的幾次 "his several times": a pronoun before the count owns it.
        !has_noun_letter(W, 'e'),
        commit,
        bCET2::assert_single("", adjs(cons(adjective(Q), Earlier), Modifier), W, EW, E3),
        bCET2::whether_assert_single(Q),
        text_join(" ", E3, Spaced),
        tran_adjs_0(adjs(Earlier, Modifier), "attribute", W, Spaced, "", T, _, _),
        get_eng_meaning_0(adjective(Q), Verb, "", Form, QE),
        format_text(English, "%s%s %s", {Prefix, QE, T}),
    };
    // Two names side by side become one head: "Beijing,China".
    rules.rule("two names as one head") = {
        Phrase == phrase(noun_phrase(adjs(Items, Modifier), noun(Head)), Second),
        Second == function(_),
        has_noun_letter(Head, 'G'),
        bCET0::append(Leading, Last, nil, Items),
        Last == adj_ph(advs1(nil), adjective(A)),
        has_noun_letter(A, 'M'),
        is_noun(A, EA),
        is_noun(Head, EH),
        format_text(HeadText, "%s,%s", {EH, EA}),
        tran_phrase_0(phrase(noun_phrase(adjs(Leading, Modifier), noun(HeadText)), Second),
                      Subject,
                      Verb,
                      Form,
                      Prefix,
                      English),
        commit,
    };
    // 中國 獎牌榜: "the medal table of China" wants the table first. No exchange where the
    // exchanged phrase would be exchanged back at once, by this rule or by the "a" attribute
    // brought forward below: that would never end.
    rules.rule("medal table first") = {
        Phrase == phrase(noun_phrase(adjs(Items, Modifier), noun(Head)), Second),
        Second == function(_),
        Items == cons(First, cons(Item, Later)),
        Item == adj_ph(advs1(nil), adjective(W)),
        in_list(W, medal_table_words()),
        !all({First == adj_ph(advs1(nil), adjective(W1)), in_list(W1, medal_table_words())}),
        Reordered == cons(Item, cons(First, Later)),
        !brings_article_forward(Reordered, _, Rest),
        commit,
        tran_phrase_0(phrase(noun_phrase(adjs(Reordered, Modifier), noun(Head)), Second),
                      Subject,
                      Verb,
                      Form,
                      Prefix,
                      English),
    };
    // 運動員 人數: "the number of athletes".
    rules.rule("number of people") = {
        Phrase == phrase(noun_phrase(adjs(Items, Modifier), noun(Head)), Second),
        Second == function(_),
        in_list(Head, {"總人數", "人數"}),
        bCET0::append(Leading, Last, nil, Items),
        Last == adj_ph(advs1(_), adjective(A)),
        change_adj(A, Head),
        has_noun_letter(A, 'u'),
        is_noun(A, EA),
        change_form0_0(noun(A), "plural", "", EA, EP),
        join_lists<Synt>(Leading, items({adj_ph(advs1(nil), adjective(EP))}), Reordered),
        tran_phrase_0(phrase(noun_phrase(adjs(Reordered, Modifier), noun(Head)), Second),
                      Subject,
                      Verb,
                      Form,
                      Prefix,
                      English),
        commit,
    };
    // "whose car": no article after "whose".
    rules.rule("after whose") = {
        Phrase == phrase(noun_phrase(Attributes, noun(Head)), function(Role)),
        cut_suffix_chars(Prefix, "whose", _),
        commit,
        head_in_role(Head, Role, Verb, Form, E1, E2),
        bCET2::assert_single(Subject, Attributes, Head, E2, E3),
        around_head(Attributes, Head, Verb, E3, Spaced, T, _, P),
        text_join(Prefix, P, English),
    };
    // 他 的 家人: "his family members".
    rules.rule("relatives of several") = {
        Phrase == phrase(noun_phrase(Attributes, noun(Head)), function(Role)),
        in_list(Head, {"親屬", "家人", "親人"}),
        Attributes == adjs(Items, _),
        bCET0::member1_item(adj_ph(Base, preposition("的")), Items),
        bCET2::is_plural(Base),
        get_eng_meaning1_0(noun(Head), Verb, "", Form, E1),
        change_form0_0(noun(Head), "plural", Role, E1, E2),
        around_head(Attributes, Head, Verb, E2, Spaced, T, Flag, P),
        with_article(Flag, Spaced, Attributes, P, D, Prefix, English),
    };
    // 沒有 問題: "no problem" takes no article.
    rules.rule("under 沒有") = {
        Phrase == phrase(noun_phrase(Attributes, noun(Head)), function(Role)),
        Verb == "沒有",
        commit,
        head_in_role(Head, Role, Verb, Form, E1, E2),
        bCET2::assert_single(Subject, Attributes, Head, E2, E3),
        around_head(Attributes, Head, Verb, E3, Spaced, T, _, P),
        text_join(Prefix, P, English),
    };
    // 王 主席: the title before the name, "Chairman Wang".
    rules.rule("person with a title") = {
        Phrase == phrase(noun_phrase(Attributes, noun(Head)), function(Role)),
        has_noun_letter(Head, 'u'),
        Attributes == adjs(Items, _),
        bCET0::only_adj(Items),
        bCET0::append(_, Last, nil, Items),
        Last == adj_ph(advs1(nil), adjective(Title)),
        replaced_by_dic_0("noun", Title, 'o', {"chairman"}),
        head_in_role(Head, Role, Verb, Form, E1, E2),
        bCET2::assert_single(Subject, Attributes, Head, E2, E3),
        text_join(" ", E3, Spaced),
        add_last_new(noun_property0(Spaced, "o")),
        tran_adjs_0(Attributes, "attribute", Head, "", "", T, _, _),
        bCET2::del_in(Verb, T, P),
        format_text(English, "%s%s %s", {Prefix, P, E3}),
    };
    rules.rule("head without article") = {
        Phrase == phrase(noun_phrase(Attributes, noun(Head)), function(Role)),
        has_noun_letter(Head, 'n'),
        commit,
        head_in_role(Head, Role, Verb, Form, E1, E2),
        bCET2::assert_single(Subject, Attributes, Head, E2, E3),
        around_head(Attributes, Head, Verb, E3, Spaced, T, _, P),
        text_join(Prefix, P, English),
    };
    // 窮 的: "the poor ", an adjective standing for its people.
    rules.rule("adjective without a head") = {
        Phrase == phrase(noun_phrase(adjs(items({adj_ph(advs1(nil), adjective(A))}), Modifier), noun("")),
                         function(_)),
        Modifier == modify(_),
        is_adjective(A, EA),
        first_token(EA, T, _),
        !in_list(T, {"that", "this", "these", "those"}),
        !text_join("the ", _, EA),
        format_text(English, "%s the %s ", {Prefix, EA}),
        commit,
    };
    // 中國 和 美國 兩 國 領導人: "the leaders of China and other countries" counts as several.
    rules.rule("two named attributes joined") = {
        Phrase == phrase(noun_phrase(Attributes, noun(Head)), function(_)),
        Attributes == adjs(Items, _),
        bCET0::member1(C, {"和", "以及", "及"}),
        once({is_conj(C, _)}),
        once({bCET0::member1_item(conjunction(C), Items)}),
        bCET0::member1_item(Item, Items),
        Item == adj_ph(_, adjective(W1)),
        has_noun_letter(W1, 'M'),
        bCET0::member1_item(Other, Items),
        Other != Item,
        Other == adj_ph(_, adjective(W2)),
        has_noun_letter(W2, 'M'),
        get_eng_meaning1_0(noun(Head), Verb, "", Form, E1),
        bCET2::assert_single(" and other", Attributes, Head, E1, E3),
        around_head(Attributes, Head, Verb, E3, Spaced, T, Flag, P),
        with_article(Flag, E3, Attributes, P, D, Prefix, English),
        commit,
    };
    // A meaning named for the noun of a 的 attribute: 公司 的 頭: "the head of the company".
    rules.rule("meaning named by a 的 attribute") = {
        Phrase == phrase(noun_phrase(Attributes, noun(Head)), function(Role)),
        noun_property(Head, E, _, _, _, _, _, Named),
        Named != nil,
        Attributes == adjs(Items, _),
        bCET0::member1_item(adj_ph(Base, preposition("的")), Items),
        get_noun_0("Preposition Object", Base, N),
        bCET0::member(N, Named),
        change_form0_0(noun(Head), Role, "", E, E2),
        bCET2::assert_single(Subject, Attributes, Head, E2, E3),
        around_head(Attributes, Head, Verb, E3, Spaced, T, Flag, P),
        with_article(Flag, E3, Attributes, P, D, Prefix, English),
        commit,
    };
    rules.rule("meaning named by an adjective") = {
        Phrase == phrase(noun_phrase(Attributes, noun(Head)), function(Role)),
        noun_property(Head, E, _, _, _, _, _, Named),
        Named != nil,
        Attributes == adjs(Items, _),
        bCET0::member1_item(adj_ph(advs1(_), adjective(W)), Items),
        bCET0::member(W, Named),
        change_form0_0(noun(Head), Role, "", E, E2),
        bCET2::assert_single(Subject, Attributes, Head, E2, E3),
        around_head(Attributes, Head, Verb, E3, Spaced, T, Flag, P),
        with_article(Flag, E3, Attributes, P, D, Prefix, English),
        commit,
    };
    // 最多 的 國家: "most countries"; 擠滿 人: "crowded with people".
    const char* const plural_roles[][3] = {{"Preposition Object", "最多", "plural under 最多"},
                                           {"object", "擠滿", "plural under 擠滿"}};
    for (const auto& [plural_role, governing, name] : plural_roles) {
        rules.rule(name) = {
            Phrase == phrase(noun_phrase(Attributes, noun(Head)), function(Role)),
            Role == plural_role,
            !has_noun_letter(Head, 'j'),
            Verb == governing,
            get_eng_meaning1_0(noun(Head), Verb, "", Form, E1),
            change_form0_0(noun(Head), "plural", "", E1, E2),
            bCET2::assert_single(Subject, Attributes, Head, E1, EA),
            bCET2::keep_plural(E1, EA, E2, E3),
            around_head(Attributes, Head, Verb, E3, Spaced, T, Flag, P),
            with_article(Flag, E3, Attributes, P, D, Prefix, English),
            commit,
        };
    }
    // The verb of a relative clause chooses the head's meaning when its context fits the head.
    rules.rule("meaning chosen by a relative clause") = {
        Phrase == phrase(noun_phrase(Attributes, noun(Head)), function(Role)),
        Attributes == adjs(Items, _),
        bCET0::member1_item(adj_ph(sub_clause(_, _, _, VerbPhrase, _), _), Items),
        VerbPhrase == phrase(vp0(_, _, _), _),
        get_verb_0(VerbPhrase, V),
        vt_property(V, _, _, _, F3, _, _),
        noun_property0(Head, Letters),
        bCET2::meetattr(Letters, F3),
        get_eng_meaning1_0(noun(Head), V, "", "", E1),
        change_form0_0(noun(Head), Role, "", E1, E2),
        bCET2::assert_single(Subject, Attributes, Head, E2, E3),
        around_head(Attributes, Head, Verb, E3, Spaced, T, Flag, P),
        with_article(Flag, E3, Attributes, P, D, Prefix, English),
    };
    // 新 一 本 書: "a new book", the "a" brought to the front.
    rules.rule("article attribute first") = {
        Phrase == phrase(noun_phrase(adjs(Items, Modifier), noun(Head)), Second),
        Second == function(_),
        Items == cons(First, _),
        brings_article_forward(Items, Moved, Rest),
        commit,
        tran_phrase_0(phrase(noun_phrase(adjs(cons(Moved, cons(First, Rest)), Modifier), noun(Head)), Second),
                      Subject,
                      Verb,
                      Form,
                      Prefix,
                      English),
    };
    // 之一 first: "one of the best players".
    rules.rule("one of") = {
        Phrase == phrase(noun_phrase(Attributes, noun(Head)), function(Role)),
        Attributes == adjs(cons(adjective("之一"), Later), Modifier),
        head_in_role(Head, Role, Verb, Form, E1, E2),
        bCET2::assert_single(Subject, Attributes, Head, E2, E3),
        around_head(adjs(Later, Modifier), Head, Verb, E3, Spaced, T, _, P),
        bCET2::one_of_det(P, D),
        format_text(English, "%s%s%s", {Prefix, D, P}),
    };
    // 迄今為止 最 大 的: "the largest so far" has its article in the attribute's English.
    rules.rule("so far") = {
        Phrase == phrase(noun_phrase(Attributes, noun(Head)), function(Role)),
        Attributes == adjs(cons(adj_ph(advs1(nil), adjective("迄今為止")), _), _),
        head_in_role(Head, Role, Verb, Form, E1, E2),
        bCET2::assert_single(Subject, Attributes, Head, E2, E3),
        around_head(Attributes, Head, Verb, E3, Spaced, T, _, P),
        text_join(Prefix, P, English),
    };
    rules.rule("noun phrase") = {
        Phrase == phrase(noun_phrase(Attributes, noun(Head)), function(Role)),
        head_in_role(Head, Role, Verb, Form, E1, E2),
        bCET2::assert_single(Subject, Attributes, Head, E2, E3),
        around_head(Attributes, Head, Verb, E3, Spaced, T, Flag, P),
        with_article(Flag, E3, Attributes, P, D, Prefix, English),
    };
}

}  // namespace talmo::generation
