// Owner noun phrases before a preposition, the closing word after 為 or 在 and its object, and
// the conditions that prepositional and noun attributes must meet.
#include "parser/embedded_clauses/embedded_clauses.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP1 {
namespace {

// Registers six rule groups about a noun that stands inside a prepositional frame or carries an
// attribute. Two of them read words: one builds a one-noun phrase, the other settles the closing
// word of the frame, and both pass on the words left over. The other four only judge what has been
// read: their refusing rules name bad combinations and a last, empty rule accepts the rest. That
// empty rule matches anything, so it has to stay last, and a new refusal goes above it. No state
// is shared between the groups.
void add_prep_np() {
    Rules<prep_np> rules;
    auto [NP, Head, Words, Rest] = rules.arguments();
    TextVar A;
    SenlistVar R;

    rules.rule("a noun") = {
        noun_0(Head, Words, Rest),
        !is_verb(Head, _),
        NP == phrase(noun_phrase(adjs(nil, modify(Head)), noun(Head)), function("Preposition Object")),
    };
    // There is no verb test here: a noun that is also a verb is turned down by the rule above but
    // passes once an adjective stands before it. The noun is read from R, the words the adjective
    // left over.
    rules.rule("an adjective and a noun") = {
        adjective_0(A, Words, R),
        noun_0(Head, R, Rest),
        NP == phrase(noun_phrase(adjs({adj_ph(advs1(nil), adjective(A))}, modify(Head)), noun(Head)),
                     function("Preposition Object")),
    };
}

// Post is the closing word, but only the first rule takes it out of Words. The other three answer
// 的 and return Words untouched, so a 的 in Post does not mean that a word was consumed.
void add_get_suf_prep() {
    Rules<get_suf_prep> rules;
    auto [Prep, Post, Words, Rest] = rules.arguments();
    TextVar W;
    SenlistVar R;

    // The list is checked after the word is read, so a preposition outside it falls through to the
    // rules below.
    rules.rule("a postposition") = {
        preposition_0(Post, Words, Rest),
        member_0(Post, {"以上", "以下", "左右", "之下", "之上", "之前", "之後"}),
        commit,
    };
    rules.rule("a coordinating word") = {
        Words == cons(single(W), _),
        member_0(W, {"和", "或", "及", ","}),
        commit,
        Post == "的",
        Rest == Words,
    };
    // The noun phrase is read only to look ahead. For 朋友 的 書, R begins with 的, yet Rest still
    // begins with 朋友, so the phrase can be read again as the head.
    rules.rule("a noun phrase and 的") = {
        np_0(_, "Preposition Object", _, Words, R),
        R == plain_words({"的"}, _),
        commit,
        Post == "的",
        Rest == Words,
    };
    // With any other preposition this rule fails, and so does the whole group when nothing above
    // matched.
    rules.rule("after 為") = {Prep == "為", Post == "的", Rest == Words};
}

void add_noun_prep_constraint() {
    Rules<noun_prep_constraint> rules;
    auto [Prep, Post, Object, Head] = rules.arguments();

    rules.rule("話 of no person") = {Post == "的", Head == "話", !has_noun_letter(Object, 'u'), refuse()};
    // Both letters must be missing for a refusal, so a head with either one passes. Object and
    // Post play no part.
    rules.rule("駐 before no place") = {
        Prep == "駐",
        !has_noun_letter(Head, 'l'),
        !has_noun_letter(Head, 'm'),
        refuse(),
    };
    rules.rule("曲線 of a person") = {Post == "的", Object == "曲線", has_noun_letter(Head, 'u'), refuse()};
    // Unlike 曲線 above, 水平 is refused only when Prep is empty; after a real preposition it passes.
    rules.rule("水平 of a person") = {
        Prep == "",
        Post == "的",
        Object == "水平",
        has_noun_letter(Head, 'u'),
        refuse(),
    };
    rules.rule("姓名 的") = {Post == "的", Object == "姓名", refuse()};
    rules.rule("聯繫 的 說法") = {Post == "的", Head == "說法", Object == "聯繫", refuse()};
    rules.rule("基礎 的 社會 or 政策") = {
        Post == "的",
        Object == "基礎",
        member_0(Head, {"社會", "政策"}),
        refuse(),
    };
    rules.rule("關係 的 做法") = {Post == "的", Head == "做法", Object == "關係", refuse()};
    rules.rule("對 ... 的 離去") = {Prep == "對", Post == "的", Head == "離去", refuse()};
    // The open first part makes this a test of the ending: "30%" splits into "30" and "%".
    rules.rule("a percentage 的 before a noun") = {
        Post == "的",
        text_join(_, "%", Object),
        has_noun_letter(Head, 'l'),
        refuse(),
    };
    // 自 ... 的 is refused, while 自 ... 起 goes on to the rules below.
    rules.rule("自 without 起 or 以來") = {Prep == "自", !member_0(Post, {"起", "以來"}), refuse()};
    rules.rule("a name before a name") = {has_noun_letter(Object, 'M'), has_noun_letter(Head, 'M'), refuse()};
    rules.rule("優雅 or 全世界 的") = {Post == "的", member_0(Object, {"優雅", "全世界"}), refuse()};
    rules.rule("對 ... 氣候") = {member_0(Prep, {"對", "對於"}), Head == "氣候", refuse()};
    rules.rule("otherwise") = {};
}

void add_adj_prep_cons() {
    Rules<adj_prep_cons> rules;
    auto [ObjectNP, Words] = rules.arguments();
    TextVar N;
    SenlistVar T, R;
    SyntVar Item;
    SyntListVar Mods, Items;

    // 重要 的: a bare word that is really an adjective is no noun attribute.
    rules.rule("a bare adjective before 的") = {
        begins(Words, {"的"}, _),
        ObjectNP == np2s({phrase(noun_phrase(adjs(nil, _), noun(N)), _)}, _),
        !member_0(N, {"交流", "技術"}),
        !change_adj(N, _),
        !has_noun_letter(N, 'l'),
        !has_noun_letter(N, 'm'),
        !has_noun_letter(N, 'q'),
        is_adjective(N, _),
        refuse(),
    };
    // N is not the noun of the phrase, which is fixed as 問題, but the one read after 的.
    rules.rule("問題 的 before a noun") = {
        begins(Words, {"的"}, T),
        ObjectNP == np2s({phrase(noun_phrase(_, noun("問題")), _)}, _),
        noun_0(N, T, _),
        has_noun_letter(N, 'l'),
        refuse(),
    };
    rules.rule("這一 after a noun phrase") = {
        begins(Words, {"這一"}, _),
        ObjectNP == np2s(cons(phrase(noun_phrase(_, noun(_)), _), _), _),
        refuse(),
    };
    // The words that follow are not looked at, so such an item is refused in any position before
    // them. An item with attributes of its own does not fit the empty adjs list.
    rules.rule("a bare noun of letter D, 必要 or 成功") = {
        ObjectNP == np2s(Items, _),
        member1_1(Item, Items),
        Item == phrase(noun_phrase(adjs(nil, _), noun(N)), _),
        replaced_by_dic_0("noun", N, 'D', {"必要", "成功"}),
        refuse(),
    };
    // The pattern comes first because the tests on Mods and N need them bound. The adjective
    // reader only has to succeed; its results are dropped.
    rules.rule("a person with attributes before adjectives") = {
        ObjectNP == np2s({phrase(noun_phrase(adjs(Mods, _), noun(N)), _)}, _),
        Mods != nil,
        N != "你我",
        has_noun_letter(N, 'u'),
        rid_of_shi_0(Words, R),
        get_pre_adj_0(_, _, R, _),
        refuse(),
    };
    rules.rule("otherwise") = {};
}

void add_pron_suf_prep_cons() {
    Rules<pron_suf_prep_cons> rules;
    auto [Object, Post] = rules.arguments();

    rules.rule("a pronoun 的") = {
        Post == "的",
        member_0(
            Object,
            {"你", "我", "他", "她", "它", "你們", "我們", "他們", "她們", "它們", "其他", "貴方", "我公司"}),
        refuse(),
    };
    rules.rule("a noun 上") = {Post == "上", has_noun_letter(Object, 'l'), refuse()};
    rules.rule("otherwise") = {};
}

void add_cls_advp_cons() {
    Rules<cls_advp_cons> rules;
    auto [Post, Words] = rules.arguments();
    TextVar W;
    SenlistVar R;

    // 所 must open the word, as in 所說 的. This rule and the next accept with commit, which keeps
    // such words away from the refusal below.
    rules.rule("a 所 word and 的") = {Words == plain_words({W, "的"}, _), text_join("所", _, W), commit};
    rules.rule("an adjective and 的") = {Words == plain_words({W, "的"}, _), is_adjective(W, _), commit};
    // The 的 is searched for in everything after the verb group, so it need not follow at once.
    rules.rule("上, 中 or 內 before a verb group and 的") = {
        member_0(Post, {"上", "中", "內"}),
        get_verbs0_0(_, _, Words, R),
        searchkeystr1_0(R, "的", _, _),
        refuse(),
    };
    rules.rule("otherwise") = {};
}

}  // namespace

void define_owner_phrases() {
    add_prep_np();
    add_get_suf_prep();
    add_noun_prep_constraint();
    add_adj_prep_cons();
    add_pron_suf_prep_cons();
    add_cls_advp_cons();
}

}  // namespace talmo::parser::bCEP1
