// Quoted text where a noun phrase is expected ("中國 夢" parsed phrase by phrase), the conditions
// that the noun-phrase lists share (a class word after a list, the implicit 所有 before 都), and
// lists stripped down to their adjectives.
#include "parser/driver/driver.h"
#include "parser/phrase_noun_phrases/phrase_noun_phrases.h"

namespace talmo::parser::bCEP0 {
namespace {

void add_quotations() {
    {
        Rules<quote_np> rules;
        auto [NP, Words, Rest] = rules.arguments();
        SenlistVar T, Inner;
        SyntListVar Items, Closed;
        // The closing mark is the next one after the opening mark, so quotations do not nest. For
        // " 中國 夢 " 好, Inner is 中國 夢 and Rest is 好. The commit comes after the parse and makes its
        // first result final.
        rules.rule("one quotation") = {
            begins(Words, {"\""}, T),
            searchkey1_0(T, "\"", Inner, Rest),
            ph_parsing0_0(Inner, Items),
            commit,
            append(Items, {noun("\"")}, Closed),
            NP == phrase_list(cons(noun("\""), Closed)),
        };
    }
    {
        // begins only tests for the mark and leaves it in Words, because quote_np expects to find
        // it there.
        Rules<quote_nps0> rules;
        auto [NPs, Role, Words, Rest] = rules.arguments();
        SenlistVar R;
        SyntVar NP;
        SyntListVar More;
        rules.rule("quotations") = {
            begins(Words, {"\""}, _),
            quote_np(NP, Words, R),
            quote_nps0_c(More, R, Rest),
            commit,
            NPs == np2s(cons(NP, More), function(Role)),
        };
    }
    {
        // The mark after the separator is tested but stays in T for quote_np. A "^" is output as a
        // comma too. Once a quotation has been read, the commit keeps the last rule from offering
        // a shorter list.
        Rules<quote_nps0_c> rules;
        auto [More, Words, Rest] = rules.arguments();
        TextVar S;
        SenlistVar T, R;
        SyntVar X;
        SyntListVar More2;
        rules.rule("a separator and a quotation") = {
            Words == cons(single(S), T),
            T == cons(single("\""), _),
            member_0(S, {",", "^"}),
            quote_np(X, T, R),
            commit,
            quote_nps0_c(More2, R, Rest),
            More == list({comma(","), X}, More2),
        };
        // A separator without a quotation after it is not consumed: for , 好 More is nil and Rest
        // still begins with the comma.
        rules.rule("no more") = {More == nil, Rest == Words};
    }
    {
        Rules<quote_nps_c> rules;
        auto [More, Role, Words, Rest] = rules.arguments();
        TextVar S, W1;
        SenlistVar T, T2;
        SyntVar X;
        SyntListVar More2;
        // Without this commit the last rule would give the same empty answer a second time.
        rules.rule("no words") = {Words == nil, commit, More == nil, Rest == nil};
        rules.rule("a separator and a noun phrase") = {
            Words == cons(single(S), T),
            member_0(S, {",", "^"}),
            once({
                simple_np_0(X, _, Role, T, T2),
                quote_nps_c(More2, Role, T2, Rest),
            }),
            More == list({comma(","), X}, More2),
        };
        // A conjunction ends the list, as nothing more is read after its noun phrase. The tail , B
        // 和 C becomes comma, B, conjunction, C.
        rules.rule("a conjunction and a noun phrase") = {
            Words == cons(single(W1), T),
            is_conj(W1, _),
            once({simple_np_0(X, _, Role, T, Rest)}),
            More == Term<SyntList>({conjunction(W1), X}),
        };
        rules.rule("no more") = {More == nil, Rest == Words};
    }
    {
        // "電腦" 技術: the quotation modifies the noun after it.
        Rules<quote_obj_end> rules;
        auto [Words] = rules.arguments();
        SenlistVar R;
        // Both refusing rules must stand before the empty one, which accepts anything. An
        // adjective with no noun after it does not refuse.
        rules.rule("an adjective and a noun follow") = {adjective_0(_, Words, R), noun_0(_, R, _), refuse()};
        rules.rule("a noun follows") = {noun_0(_, Words, _), refuse()};
        rules.rule("anything else") = {};
    }
}

void add_list_conditions() {
    {
        Rules<same_m_cond_0> rules;
        auto [ClassWord, Head] = rules.arguments();
        TextVar S;
        // A head such as 美國 may have the letter and also end with 國. The commit keeps the last
        // rule from accepting it again.
        rules.rule("國 after a country") = {ClassWord == "國", has_noun_letter(Head, 'M'), commit};
        rules.rule("省 or 市 after a region") = {
            member1_2(S, {"省", "市"}),
            text_join(_, S, ClassWord),
            has_noun_letter(Head, 'G'),
            commit,
        };
        // Covers heads without the letter: 廣東省 passes for 省 because it ends with it.
        rules.rule("the head ends with the class word") = {text_join(_, ClassWord, Head)};
    }
    {
        // Keeps 所有 from being added to a noun phrase that already has a quantity word or a pronoun
        // among its modifiers, such as 每個 or 我們.
        Rules<add_all_cons_0> rules;
        auto [Mods] = rules.arguments();
        TextVar A;
        SyntListVar T;
        rules.rule("an adjective of quantity or a pronoun") = {
            Mods == cons(adj_ph(_, adjective(A)), _),
            replaced_by_dic_0("adjective",
                              A,
                              'c',
                              {"所有",
                               "任何",
                               "每",
                               "每個",
                               "每一",
                               "我",
                               "你",
                               "他",
                               "她",
                               "它",
                               "我們",
                               "你們",
                               "他們",
                               "她們",
                               "它們"}),
            refuse(),
        };
        // A refusal further down fails the whole test. With 新 and 每個, 新 is passed over here, then
        // 每個 refuses in the inner call.
        rules.rule("the next item") = {Mods == cons(_, T), add_all_cons_0(T)};
        rules.rule("no items") = {Mods == nil};
    }
    {
        // Looks only at an adjective at the start of the words, so it can turn a sentence down
        // before the modifiers are parsed; add_all_cons_0 checks the complete list afterwards.
        Rules<c_adj_cons_0> rules;
        auto [Words] = rules.arguments();
        TextVar A;
        rules.rule("an adjective of quantity") = {
            adjective_0(A, Words, _), has_letter("adjective", A, 'c'), refuse()};
        rules.rule("any other") = {};
    }
    {
        Rules<all_verb_cons_0> rules;
        auto [Words] = rules.arguments();
        TextVar W;
        // Only the first word counts. An empty list passes, so the caller has to test for a verb
        // itself.
        rules.rule("是 or 要") = {Words == cons(single(W), _), member_0(W, {"是", "要"}), refuse()};
        rules.rule("any other") = {};
    }
    {
        Rules<bracket_nps_c_0> rules;
        auto [More, Role, Words, Rest] = rules.arguments();
        TextVar W1;
        SenlistVar T;
        SyntVar X;
        rules.rule("和 and a second list") = {
            Words == cons(single(W1), T),
            member_0(W1, {"和", "與"}),
            phrase_nps_0(X, _, Role, T, Rest),
            commit,
            More == Term<SyntList>({conjunction(W1), X}),
        };
        // 和 stays in Rest when no list can be read after it, so another rule can still use it.
        rules.rule("no second list") = {More == nil, Rest == Words};
    }
}

void add_simplified_lists() {
    {
        Rules<simplfied_nps> rules;
        auto [Items, Out] = rules.arguments();
        SyntVar M, N, F, Item;
        SyntListVar Mods, Mods2, T, T2;
        rules.rule("no items") = {Items == nil, Out == nil};
        // Only the modifier list is replaced; M, the noun and the function are kept. The commit is
        // needed because the next rule also matches this node and would return it with its
        // modifiers unchanged.
        rules.rule("a noun-phrase node") = {
            Items == cons(phrase(noun_phrase(adjs(Mods, M), N), F), T),
            commit,
            simplfied_adjs(Mods, Mods2),
            simplfied_nps(T, T2),
            Out == cons(phrase(noun_phrase(adjs(Mods2, M), N), F), T2),
        };
        rules.rule("any other item") = {
            Items == cons(Item, T),
            simplfied_nps(T, T2),
            Out == cons(Item, T2),
        };
    }
    {
        Rules<simplfied_adjs> rules;
        auto [Mods, Out] = rules.arguments();
        SyntVar Item;
        SyntListVar T, T2;
        rules.rule("no items") = {Mods == nil, Out == nil};
        // From 新, another kind of modifier and 大, the result is 新 and 大 in the same order. Without
        // the commit, backtracking into the last rule would drop adjectives as well.
        rules.rule("an adjective item") = {
            Mods == cons(Item, T),
            Item == adj_ph(advs1(_), adjective(_)),
            commit,
            simplfied_adjs(T, T2),
            Out == cons(Item, T2),
        };
        rules.rule("any other item") = {Mods == cons(_, T), simplfied_adjs(T, Out)};
    }
}

}  // namespace

// The three calls fill separate relations, so their order does not matter, unlike the order of
// rules within one relation.
void define_quotations_and_conditions() {
    add_quotations();
    add_list_conditions();
    add_simplified_lists();
}

}  // namespace talmo::parser::bCEP0
