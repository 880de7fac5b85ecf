// Where the chain of verb phrases of one subject ends: mostly at a comma before a word that opens
// a new clause. These come before the continuations, so that such a comma is left to the caller.
// A rule that commits gives the empty chain alone; the others only put it first.
#include "parser/recognisers/recognisers.h"
#include "parser/verb_phrases/verb_phrases.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP0 {
namespace {

Term<Strlist> pronouns() { return {"我們", "你們", "她們", "他們", "我", "你", "她", "他", "大家"}; }

}  // namespace

void define_chain_ends(Rules<get_vp_list0> rules) {
    auto [VPs, Subject, Role, Words, Rest] = rules.arguments();
    TextVar X, N, C, P, Adv, Key;
    SenlistVar R, R1, R2, R3, R4, Before, After, Between;
    Step ends = all({VPs == nil, Rest == Words});

    // ..., 這 是 ...: "this is" opens a clause of its own.
    rules.rule("comma and a clause opening") = {
        Words == plain_words({",", X}, _),
        member_0(X, {"這", "具有", "請", "當", "據稱"}),
        commit,
        ends,
    };
    // ..., 有 三 個 人 來: a new clause with 有.
    rules.rule("comma, 有, a noun and a verb") = {
        begins(Words, {",", "有"}, R),
        one_adjs_0(_, R, R1),
        noun_0(_, R1, R2),
        verb_0(_, R2, _),
        commit,
        ends,
    };
    rules.rule("comma, 但 and a plain noun") = {
        begins(Words, {",", "但"}, R),
        adjs_c_0(_, R, R1),
        noun_0(N, R1, _),
        !is_verb(N, _),
        !is_adverb(N, _),
        commit,
        ends,
    };
    // ..., 公司 以 質量 為 本: "the company takes quality as its root".
    rules.rule("comma, a noun and 以 ... 為") = {
        Words == cons(single(","), R),
        once({
            noun_0(_, R, R1),
            begins(R1, {"以"}, R2),
            searchkeystr1_0(R2, "為", _, R3),
            noun_0(_, R3, R4),
        }),
        phrase_end_0(R4),
        ends,
    };
    rules.rule("comma and 由於 ... 因此") = {
        begins(Words, {",", "由於"}, R),
        is_adverb("因此", _),
        searchkey1_0(R, "因此", Between, _),
        noun_or_adj_0(Between),
        ends,
    };
    rules.rule("comma and an estimate") = {
        Words == plain_words({",", X}, _),
        member_0(X, {"預計", "預期", "估計", "預料", "相反"}),
        ends,
    };
    rules.rule("好 吧") = {begins(Words, {"好", "吧"}, _), ends};
    rules.rule("comma, 是 因為") = {begins(Words, {",", "是", "因為"}, _), commit, ends};
    rules.rule("comma, 約 and a noun or adjective") = {
        begins(Words, {",", "約"}, R),
        noun_or_adj_0(R),
        commit,
        ends,
    };
    // 去 看 他 但 ...: an infinitive stops before 但.
    rules.rule("但 after an infinitive") = {
        Role == "inf_predicator",
        get_comma_0(Words, R),
        begins(R, {"但"}, _),
        commit,
        ends,
    };
    rules.rule("comma, a conjunction and a pronoun") = {
        Words == plain_words({",", C, P}, _),
        is_conj(C, _),
        member_0(P, pronouns()),
        commit,
        ends,
    };
    // ..., 我們 ...: a new subject.
    rules.rule("comma and a pronoun") = {
        Words == plain_words({",", P}, _),
        member_0(P, pronouns()),
        commit,
        ends,
    };
    rules.rule("comma, 但, 有一些 and a noun") = {
        begins(Words, {",", "但"}, R),
        handle_adverbs_0(_, R, R1),
        adjective_0("有一些", R1, R2),
        noun_0(_, R2, _),
        commit,
        ends,
    };
    rules.rule("comma, a word and 之間") = {Words == cons(single(","), cons(_, cons(single("之間"), _))),
                                            ends};
    rules.rule("comma and 象徵") = {begins(Words, {",", "象徵"}, _), ends};
    rules.rule("comma and 在 考慮到") = {begins(Words, {",", "在", "考慮到"}, _), ends};
    rules.rule("comma and 因為") = {begins(Words, {",", "因為"}, _), ends};
    rules.rule("comma, an adverb and ... 在內") = {
        Words == cons(single(","), R),
        is_adverb("在內", _),
        adverb_0(_, R, _),
        searchkeystr1_0(R, "在內", _, After),
        phrase_end_0(After),
        commit,
        ends,
    };
    rules.rule("comma and 一些") = {begins(Words, {",", "一些"}, _), ends};
    rules.rule("comma, 願 and the subject again") = {
        Words == plain_words({",", "願", Subject}, _),
        commit,
        ends,
    };
    rules.rule("comma and 不等於說") = {begins(Words, {",", "不等於說"}, _), commit, ends};
    rules.rule("comma and 有關") = {begins(Words, {",", "有關"}, _), commit, ends};
    rules.rule("comma and a place word") = {
        Words == plain_words({",", X}, _),
        member_0(X, {"那裡", "這裡", "哪兒", "這兒"}),
        ends,
    };
    rules.rule("comma, 其次 為") = {begins(Words, {",", "其次", "為"}, _), commit, ends};
    rules.rule("comma and a preposition after 投資額") = {
        Subject == "投資額",
        Words == plain_words({",", P}, _),
        is_preposition(P, _),
        commit,
        ends,
    };
    // ..., 在 會議 中, 重要 的 是 ...: a place frame before a new clause.
    rules.rule("comma, 在 ... 中 and a comma") = {
        begins(Words, {",", "在"}, R),
        text_join("中", ",", Key),
        searchkeystr1_0(R, Key, Before, After),
        noun_or_adj_0(After),
        np0_0(_, "Preposition Object", _, Before, nil),
        ends,
    };
    // ..., 明天 他們 ...: a place or time noun that can stand as a subject.
    rules.rule("comma, an adverb and a noun that ends a subject") = {
        Words == cons(single(","), R),
        get_adverb_0(Adv, R, R1),
        R1 == cons(single(N), R2),
        has_noun_letter(N, 'l'),
        has_letter("adverb", Adv, 'b'),
        check_end_0("subject", R2),
        ends,
    };
    rules.rule("comma, 而且, a conjunction and a noun or adjective") = {
        begins(Words, {",", "而且"}, R),
        conjunction_0(C, R, R1),
        has_letter("conjunction", C, 'e'),
        noun_or_adj_0(R1),
        ends,
    };
    rules.rule("comma, 但 不要 after a subject of letter g") = {
        begins(Words, {",", "但", "不要"}, _),
        has_noun_letter(Subject, 'g'),
        ends,
    };
    // ..., 不 想 去 是 ...: the verb phrase up to 是 is a new subject.
    rules.rule("comma, 不 想 ... 是") = {
        Role == "predicator",
        Words == cons(single(","), R),
        begins(R, {"不", "想"}, _),
        once({
            is_verb("是", _),
            searchkeystr_0(R, "是", Before, _),
            simple_vp_0(_, _, "", "predicator", Before, nil),
        }),
        ends,
    };
}

}  // namespace talmo::parser::bCEP0
