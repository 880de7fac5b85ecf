// Noun-phrase and verb-phrase groups in English: the lists that English words otherwise than a
// plain coordination, then the coordination itself.
#include "generation/noun_phrases/noun_phrase_groups.h"

namespace talmo::generation {
namespace {

const WordPair system_and_method[] = {{"系統", "方法"}};
const WordPair order_and_rules[] = {{"整頓", "規範"}, {"規範", "整頓"}};

void add_special_lists(Rules<tran_phrases_0> rules) {
    auto [List, Subject, Verb, Form, Prefix, English] = rules.arguments();
    SyntVar RoleTerm, X, Y, P, Last, A, N, Q;
    SyntListVar Items, Rest, Middle, More, Attributes, A1;
    TextVar C, H1, H2, E1, R1, T1, E2, T2, CE, Lead, T, W, E, Head;

    // 財產 及 其 收益: "the property and its proceeds" keeps its order.
    rules.rule("及 before a possessive") = {
        List == np2s(Items, _),
        Items == cons(X, cons<SyntList>(conjunction("及"), cons<SyntList>(Y, _))),
        X == phrase(noun_phrase(_, _), _),
        Y == phrase(noun_phrase(adjs(cons(adj_ph(advs1(nil), adjective("其")), _), _), _), _),
        bCET0::tran_nps(Items, Subject, Verb, Form, Prefix, English),
    };
    rules.rule("before others") = {
        List == np2s(Items, _),
        Items == items({_, conjunction(_), Y}),
        Y == phrase(noun_phrase(adjs(cons(adj_ph(advs1(nil), adjective(W)), _), _), _), _),
        in_list(W, {"其它", "其他"}),
        commit,
        bCET0::tran_nps(Items, Subject, Verb, Form, Prefix, English),
    };
    // 系統 及 方法: "the method and system".
    rules.rule("system and method") = {
        List == np2s(items({X, conjunction(C), Y}), _),
        X == phrase(noun_phrase(_, noun(H1)), _),
        Y == phrase(noun_phrase(_, noun(H2)), _),
        bCET0::member_word_pair(Term<Strlist>{H1, H2}, pair_table(system_and_method)),
        tran_phrase_0(X, Subject, Verb, Form, "", E1),
        first_token(E1, T1, R1),
        in_list(T1, {"the", "an"}),
        tran_phrase_0(Y, Subject, Verb, Form, "", E2),
        first_token(E2, T2, _),
        !in_list(T2, {"the", "an", "whether"}),
        once({is_conj(C, CE)}),
        format_text(English, "%s %s%s %s%s", {Prefix, T1, E2, CE, R1}),
        commit,
    };
    // 王 經理, 一 位 工程師: "Wang, an engineer," one subject.
    rules.rule("appositive subject") = {
        List == np2s(items({X, comma(","), Y}), function("subject")),
        get_noun_0("subject", X, H1),
        get_noun_0("subject", Y, H2),
        is_appositive_0(H1, H2),
        commit,
        bCET0::tran_nps(items({X, conjunction(","), Y}), "", Verb, Form, Prefix, T),
        text_join(T, ",", English),
    };
    // A prepositional attribute on the first of plainly modified nouns: the first goes last.
    rules.rule("prepositional attribute on the first") = {
        List == np2s(cons(X, Rest), _),
        Rest != nil,
        X == phrase(noun_phrase(adjs(cons(P, _), _), _), _),
        bCET0::is_prep_phrase(P),
        bCET0::all_adj(Rest),
        bCET0::append(Middle, Last, nil, Rest),
        join_lists<Synt>(cons(Last, Middle), items({X}), Items),
        commit,
        bCET0::tran_nps(Items, Subject, Verb, Form, Prefix, English),
    };
    // 整頓 和 規範 市場: " the " before the pair, then the rest.
    rules.rule("pair before further items") = {
        List == np2s(cons(X, cons(conjunction(C), cons(Y, Rest))), RoleTerm),
        Rest != nil,
        get_noun_0("subject", X, H1),
        get_noun_0("subject", Y, H2),
        bCET0::member_word_pair(Term<Strlist>{H1, H2}, pair_table(order_and_rules)),
        commit,
        text_join(Prefix, " the ", Lead),
        tran_phrases_0(np2s(items({X, conjunction(C), Y}), RoleTerm), Subject, Verb, Form, Lead, E1),
        tran_phrases_0(np2s(Rest, RoleTerm), Subject, Verb, Form, E1, English),
        commit,
    };
    // 各 種 產品 和 服務: "all kinds of products and services".
    rules.rule("plural spread over the list") = {
        List == np2s(cons(X, Rest), _),
        Rest != nil,
        X == phrase(noun_phrase(adjs(Attributes, _), noun(Head)), _),
        !in_list(Head, {"投入", "見效", "技術"}),
        bCET0::member1_item(A, Attributes),
        A == adj_ph(_, adjective(W)),
        replaced_by_dic_0("adjective", W, 'c', nil),
        tran_phrase_0(X, Subject, Verb, Form, Prefix, E1),
        bCET0::tran_plural_phrases(Rest, Subject, Verb, Form, E1, English),
        commit,
    };
    rules.rule("noun and a parenthesis") = {
        List == np2s(items({phrase_list(cons(N, cons(noun("("), More)))}), _),
        N == phrase(noun_phrase(_, noun(_)), _),
        tran_phrase_0(N, Subject, Verb, Form, Prefix, E1),
        tran_phrase_list_0(cons(noun("("), More), E1, English),
        commit,
    };
    // 新 產品, 服務: no attribute movement while this reading holds.
    rules.rule("adjective noun, comma, bare noun") = {
        List == np2s(Items, _),
        Items == items({X, comma(","), Y}),
        X == phrase(noun_phrase(adjs(A1, _), noun(_)), _),
        bCET0::only_adj(A1),
        Y == phrase(noun_phrase(adjs(nil, _), noun(_)), _),
        bCET0::tran_nps(Items, Subject, Verb, Form, Prefix, English),
    };
    // 新 的 產品 和 服務: "new products and services", the attributes over both.
    rules.rule("attributes over the coordination") = {
        List == np2s(Items, _),
        Items == cons(X, Rest),
        Rest != nil,
        X == phrase(noun_phrase(Q, _), _),
        bCET0::move_cons(Q),
        bCET0::adjs_need_move(Rest),
        bCET0::tran_move_phrases(Items, Subject, Verb, Form, Prefix, English),
        commit,
    };
    rules.rule("coordination") = {
        List == np2s(Items, _),
        commit,
        bCET0::tran_nps(Items, Subject, Verb, Form, Prefix, English),
    };
    rules.rule("quoted verb phrases") = {
        List == vp2s(Items, "quote_vps"),
        commit,
        text_join(Prefix, "\"", Lead),
        bCET0::tran_vps(Items, Subject, Verb, Form, Lead, E),
        text_join(E, "\"", English),
    };
    rules.rule("verb phrases") = {
        List == vp2s(Items, _),
        bCET0::tran_vps(Items, Subject, Verb, Form, Prefix, English),
    };
}

}  // namespace

void define_list_transfer() {
    add_special_lists(Rules<tran_phrases_0>());
    bCET0::define_coordination();
    bCET0::define_attribute_movement();
    bCET0::define_plural_lists();
}

}  // namespace talmo::generation
