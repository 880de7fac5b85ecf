// The modifiers before a head noun where no role is at stake: stops that leave the words to the
// head noun, nouns used as attributes, runs of adjectives with their particles and separators,
// and the empty list last. A caller that fails gets ever shorter readings.
#include "parser/noun_phrases/modifier_items.h"

namespace talmo::parser::bCEP4 {
namespace {

// 所謂 "...": the quoted words parsed phrase by phrase, as one attribute.
Step so_called_quotation(const Term<Senlist>& words, const Term<SyntList>& mods, const Term<Senlist>& rest) {
    // The opening mark is taken off first, so the search finds the closing one. With 自由 quoted
    // before 國家, Inside is 自由 and rest starts at 國家. If there is no closing mark, or the quoted
    // words do not parse, the step fails.
    SenlistVar Inside, T2;
    // Quoted holds the parsed phrases with the closing mark put back after them. The opening mark
    // is added in front when mods is built.
    SyntListVar Items, Quoted;
    return all({
        words == plain_words({"所謂", quote_mark}, T2),
        searchkeystr1_0(T2, quote_mark, Inside, rest),
        ph_parsing_0(Inside, Items),
        join_lists<Synt>(Items, {comma(quote_mark)}, Quoted),
        mods ==
            Term<SyntList>({adj_phrase(
                preposition(""),
                preposition_object(phrase(phrase_list(list({adjective("所謂"), comma(quote_mark)}, Quoted)),
                                          function("Preposition Object"))),
                preposition("的"))}),
    });
}

// 15 國 集團: "the group of fifteen countries".
Step number_of_countries(const Term<Senlist>& words, const Term<SyntList>& mods, const Term<Senlist>& rest) {
    // In 15 國 集團, Number is 15 and rest starts at 集團. The noun there is looked at but not taken,
    // so it stays for the caller as the head; without one the step fails.
    TextVar Number;
    return all({
        words == plain_words({Number, "國"}, rest),
        text_int(Number, _),
        noun_0(_, rest, _),
        mods ==
            Term<SyntList>({adj_phrase(
                preposition(""),
                preposition_object(phrase(noun_phrase(adjs({adj_item(Number)}, modify("Noun")), noun("國")),
                                          function("Preposition Object"))),
                preposition("的"))}),
    });
}

// A stop answers with no modifiers and, unless it drops a word, with Rest equal to Words. A stop
// that commits makes this the final answer. One without a commit only offers it first: a caller
// that rejects it comes back and goes on to the later rules, which may take the same noun as a
// modifier.
void add_stops(Rules<adjs_c_0> rules) {
    auto [Mods, Words, Rest] = rules.arguments();
    TextVar W1, W2, W3, W4, K, N;
    SenlistVar T2, T4, Before, After;

    // The commit stands before Mods and Rest are set. Once the words match, a caller that asks for
    // other values gets a failure and not a later rule.
    rules.rule("a noun before an auxiliary that is a noun too, and a verb phrase") = {
        Words == cons(single(W1), T2),
        is_noun(W1, _),
        auxiliary_noun_before_a_verb_phrase(T2, vp_begin),
        commit,
        Mods == nil,
        Rest == Words,
    };
    // 越來越 多 人: no modifier reading at all unless 的 comes two words on.
    rules.rule("越來越 without 的") = {
        Words == cons(single("越來越"), cons(_, T2)),
        !begins(T2, {"的"}, _),
        refuse(),
    };
    rules.rule("a noun before 代表") = {
        Words == plain_words({W1, "代表"}, _),
        has_noun_letter(W1, 'l'),
        has_noun_letter(W1, 'n'),
        Mods == nil,
        Rest == Words,
    };
    // 這個, 這 and 那 are kept out, so they go on to the later rules and can still be read as
    // modifiers there. The words after W2 also count, through noCcond_0.
    rules.rule("a subject noun before a noun of letter C") = {
        Words == plain_words({W1, W2}, T2),
        is_noun(W1, _),
        has_noun_letter(W2, 'C'),
        !member_0(W1, {"這個", "這", "那"}),
        subject_constraint_0(W1, W2),
        noCcond_0(W2, T2),
        Mods == nil,
        Rest == Words,
    };
    rules.rule("two joined nouns before a noun of letter C") = {
        Words == plain_words({W1, W2, W3, W4}, T4),
        is_conj(W2, _),
        has_noun_letter(W4, 'C'),
        is_noun(W1, _),
        is_noun(W3, _),
        noCcond_0(W4, T4),
        Mods == nil,
        Rest == Words,
    };
    // 他 本人 說: 本人 is dropped after one person.
    rules.rule("本人 after a person") = {
        is_noun("本人", _),
        searchkeystr1_0(Words, "本人", Before, After),
        noun_0(N, Before, nil),
        has_noun_letter(N, 'u'),
        join_lists<Sen>(Before, After, Rest),
        Mods == nil,
        commit,
    };
    // The commit comes last here, so if the caller's Mods or Rest does not fit, the later rules
    // are still tried.
    rules.rule("a noun before 同樣 存在") = {
        Words == plain_words({W1, "同樣"}, T2),
        is_noun(W1, _),
        handle_word_0("存在", T2, _),
        Mods == nil,
        Rest == Words,
        commit,
    };
    rules.rule("a person before 穿著") = {
        Words == plain_words({W1, "穿著"}, _),
        has_noun_letter(W1, 'u'),
        Mods == nil,
        Rest == Words,
    };
    // One 一邊 is not enough: a second one must follow a comma further on, as in 他 一邊 走 , 一邊 說. The
    // first word may be of any kind.
    rules.rule("a noun before 一邊 ..., 一邊") = {
        Words == plain_words({_, "一邊"}, T2),
        searchkey1_0(T2, ",一邊", _, _),
        Mods == nil,
        Rest == Words,
    };
    // 藥品 這類: the kind word is dropped at the end of a phrase.
    rules.rule("a noun before a word ending in 類 or 種") = {
        Words == cons(single(W1), cons(single(W2), T2)),
        is_noun(W1, _),
        is_adjective(W2, _),
        phrase_end_0(T2),
        member1_2(K, {"類", "種"}),
        text_join(_, K, W2),
        Mods == nil,
        Rest == cons(single(W1), T2),
        commit,
    };
    rules.rule("a noun before 一方面, 要求, 準備 or 安排") = {
        Words == plain_words({W1, W2}, _),
        member_0(W2, {"一方面", "要求", "準備", "安排"}),
        is_noun(W1, _),
        Mods == nil,
        Rest == Words,
    };
    rules.rule("a noun before 本身") = {
        Words == plain_words({W1, "本身"}, _),
        is_noun(W1, _),
        commit,
        Mods == nil,
        Rest == Words,
    };
    rules.rule("a noun before 緊急 and a verb") = {
        Words == plain_words({W1, "緊急"}, T2),
        has_noun_letter(W1, 'l'),
        verb_0(_, T2, _),
        Mods == nil,
        Rest == Words,
    };
    rules.rule("a noun before 發展 and an adjective") = {
        Words == plain_words({W1, "發展", W3}, _),
        is_noun(W1, _),
        is_adjective(W3, _),
        Mods == nil,
        Rest == Words,
    };
    rules.rule("a noun before 就") = {
        Words == plain_words({W1, "就"}, _),
        has_noun_letter(W1, 'l'),
        commit,
        Mods == nil,
        Rest == Words,
    };
    rules.rule("a noun before 是指") = {
        Words == plain_words({W1, "是指"}, _),
        is_noun(W1, _),
        commit,
        Mods == nil,
        Rest == Words,
    };
    rules.rule("交流 before a comma") = {
        Words == plain_words({"交流", W2}, _),
        member_0(W2, {",", "^"}),
        Mods == nil,
        Rest == Words,
    };
}

// The rules for 援 and for 號 names call adjs_c_0 on the words left and put their item in front of
// what it finds, so more modifiers may follow. A title, a quotation or a number before 國 ends the
// run at once.
void add_noun_attributes(Rules<adjs_c_0> rules) {
    auto [Mods, Words, Rest] = rules.arguments();
    TextVar W1, W2, X, N, E, E1, E2, E3, K, H, A;
    SenlistVar T1, T2, R, Before, After;
    SyntVar NP;
    SyntListVar Mods2;

    // 部長 的 ...: the English of a title, itself marked as a title.
    // Tried again and again over the same words, it marks the title once, not at every try.
    rules.rule("a title before a function word") = {
        Words == plain_words({W1, W2}, _),
        is_void(W2, _),
        replaced_by_dic_0("noun", W1, 'o', {"代表"}),
        is_noun(W1, E),
        add_last_new(noun_property0(E, "o")),
        Mods == Term<SyntList>({adj_item(E)}),
        Words == cons(_, Rest),
    };
    // 王 先生: "Mr. Wang"; the person stays as the head.
    // Tried again and again over the same words, it marks the title once, not at every try.
    rules.rule("a person before a title") = {
        noun_0(N, Words, R),
        R == cons(single(X), T2),
        is_title_0(X),
        has_noun_letter(N, 'u'),
        is_noun(X, E),
        text_join(" ", E, E2),
        add_last_new(noun_property0(E2, "o")),
        Mods == Term<SyntList>({adj_item(E2, {adverb("")})}),
        Rest == cons(single(N), T2),
    };
    // The measure word leaves no trace in Mods. Each call drops one word, so the recursion comes
    // to an end.
    rules.rule("個 or 件 skipped") = {
        Words == cons(single(W1), T1),
        member_0(W1, {"個", "件"}),
        adjs_c_0(Mods, T1, Rest),
    };
    rules.rule("所謂 and a quotation") = {so_called_quotation(Words, Mods, Rest)};
    rules.rule("a number before 國") = {number_of_countries(Words, Mods, Rest)};
    rules.rule("a noun before a comma") = {
        Words == plain_words({W1, ","}, _),
        is_noun(W1, _),
        Mods == nil,
        Rest == Words,
    };
    // 援 外 項目: "aid-abroad projects".
    rules.rule("援 and a place") = {
        Words == plain_words({"援", W2}, T2),
        has_noun_letter(W2, 'l'),
        has_noun_letter(W2, 'm'),
        adjs_c_0(Mods2, T2, Rest),
        Mods == cons(adj_phrase(preposition(""),
                                preposition_object(participle_np(
                                    phrase(vp1(advs(nil),
                                               verbs({verb("援")}, "援"),
                                               np2s({bare_noun_phrase(W2, "object")}, function("object")),
                                               adverbial(nil)),
                                           function("predicator")),
                                    function("Preposition Object"))),
                                preposition("的")),
                     Mods2),
    };
    // 工人 代表: "representatives of the workers".
    rules.rule("a person phrase before 代表 or 親屬") = {
        member1_2(K, {"代表", "親屬"}),
        is_noun(K, _),
        searchkeystr1_0(Words, K, Before, After),
        np0_0(NP, "Preposition Object", H, Before, R),
        has_noun_letter(H, 'u'),
        !has_noun_letter(H, 'n'),
        R == nil,
        Mods == Term<SyntList>({adj_ph(preposition_object(NP), preposition("的"))}),
        Rest == cons(single(K), After),
    };
    // 長征 3號 火箭 發射站: two names joined into one adjective.
    rules.rule("a 號 name before a vessel or a station") = {
        Words == cons(single(W1), cons(single(W2), T2)),
        text_join(_, "號", W1),
        member1_2(K, {"艇", "艦", "船", "機", "站"}),
        text_join(_, K, W2),
        is_adjective(W1, E1),
        is_adjective(W2, E2),
        format_text(A, "%s %s", {W1, W2}),
        format_text(E3, "%s %s", {E1, E2}),
        add_last_new(is_adjective(A, E3)),
        adjs_c_0(Mods2, T2, Rest),
        Mods == cons(adj_item(A), Mods2),
    };
    // Rest starts after 的, and the person there is only looked at, so it remains as the head. It
    // needs both letters u and n.
    rules.rule("a name of letter M and 的 before a person") = {
        Words == plain_words({W1, "的"}, Rest),
        has_noun_letter(W1, 'M'),
        noun_0(N, Rest, _),
        has_noun_letter(N, 'u'),
        has_noun_letter(N, 'n'),
        Mods == Term<SyntList>({adj_ph(preposition_object(bare_noun_phrase(W1, "Preposition Object")),
                                       preposition("的"))}),
    };
    // With 新 計劃 和, 新 becomes the only modifier and 計劃 is put back at the front of Rest. The
    // separator is checked but left in place.
    rules.rule("an adjective before 計劃 and a separator") = {
        Words == plain_words({W1, W2}, T2),
        is_adjective(W1, _),
        member_0(W2, {"計劃"}),
        comma_or_conj_0(T2, _),
        adj_noun_constraint_0(W1, W2),
        Mods == Term<SyntList>({adj_item(W1)}),
        Rest == cons(single(W2), T2),
    };
}

// An adjective is tested against its head noun, which is known only when the rest of the run has
// been read. So a rule reads the adjective, lets a recursive call settle Rest, and then tests the
// noun found there. If the pair is barred, the search goes back for a shorter run or another rule.
void add_adjective_runs(Rules<adjs_c_0> rules) {
    auto [Mods, Words, Rest] = rules.arguments();
    TextVar A, N, W1, W2, C, E;
    SenlistVar R1, R2, R3, R4, T1, T2, T3;
    SyntListVar Advs, Mods2;
    SyntVar Item;

    // The run goes on in adjs_c1, which hands over to adjs_c2, so plain adjectives in a row
    // without a separator end at three. A fourth is left in Rest and has to pass there as the
    // noun. The tests on A must follow adjective_0, which gives A its value.
    rules.rule("degree adverbs, an adjective and its particle") = {
        adj_adverb_0(Advs, Words, R1),
        adjective_0(A, R1, R2),
        A != "沒有",
        !member_0(A, {"以上", "以下", "對"}),
        get_adj_de_0(A, R2, R3),
        adjs_c1(Mods2, R3, Rest),
        check_noun_0(N, Rest, _),
        adj_noun_constraint_0(A, N),
        Mods == cons(adj_item(A, Advs), Mods2),
    };
    // 奪冠 熱門: "the favourite to win the title".
    rules.rule("奪冠 before a noun") = {
        Words == plain_words({W1, W2}, T2),
        member_0(W1, {"奪冠"}),
        is_noun(W2, _),
        !is_verb(W2, _),
        check_end_0("subject", T2),
        Words == cons(_, T1),
        adj_clause_constraint_0(sub_clause(conjunction(""),
                                           modify("Noun"),
                                           no_subject(),
                                           phrase(vp0(advs(nil), plain_verb_group(W1), adverbial(nil)),
                                                  function("cls_predicator")),
                                           preposition("的")),
                                T1,
                                Item),
        Mods == cons(Item, nil),
        Rest == T1,
    };
    // This goes on in adjs_c_0 and not adjs_c1, so the stops and noun attributes are open again
    // after the separator. The mark that was read is not kept: the tree gets a comma in either
    // case.
    rules.rule("a comma and a further adjective") = {
        comma_or_stop_0(_, Words, R1),
        adj_adverb_0(Advs, R1, R2),
        adjective_0(A, R2, R3),
        A != "對",
        A != "沒有",
        get_adj_de_0(A, R3, R4),
        adjs_c_0(Mods2, R4, Rest),
        check_noun_0(N, Rest, _),
        adj_noun_constraint_0(A, N),
        Mods == list({comma(","), adj_item(A, Advs)}, Mods2),
    };
    // Exactly one word may stand between the marks. E is the noun's English, so the item already
    // carries the translated text with its marks. Its fit with the head noun is not tested.
    rules.rule("a quoted noun") = {
        Words == plain_words({quote_mark, W2, quote_mark}, T3),
        is_noun(W2, E),
        format_text(A, "%s%s%s", {quote_mark, E, quote_mark}),
        adjs_c_0(Mods2, T3, Rest),
        Mods == cons(adj_item(A), Mods2),
    };
    rules.rule("a conjunction and a further adjective") = {
        conjunction_0(C, Words, R1),
        member_0(C, {"和", "或", "以及", "及", "或者", "與", "而又", "而"}),
        adj_adverb_0(Advs, R1, R2),
        adjective_0(A, R2, R3),
        A != "對",
        get_adj_de_0(A, R3, R4),
        adjs_c_0(Mods2, R4, Rest),
        check_noun_0(N, Rest, _),
        adj_noun_constraint_0(A, N),
        Mods == list({conjunction(C), adj_item(A, Advs)}, Mods2),
    };
    // This matches any words, the empty list included, so it has to stay last. Placed earlier, it
    // would offer the shortest reading before the longer ones.
    rules.rule("no modifiers") = {Mods == nil, Rest == Words};
}

// Entered once an adjective has been taken. It repeats just a few of the stops of adjs_c_0, so a
// stop added there does not act here.
void add_adjs_c1() {
    Rules<adjs_c1> rules;
    auto [Mods, Words, Rest] = rules.arguments();
    TextVar W1, W2, A, N, E;
    SenlistVar T1, R1, R2, R3, R4;
    SyntListVar Advs, Mods2;

    rules.rule("個 or 件 skipped") = {
        Words == cons(single(W1), T1),
        member_0(W1, {"個", "件"}),
        adjs_c1(Mods, T1, Rest),
    };
    rules.rule("a number before 國") = {number_of_countries(Words, Mods, Rest)};
    // After 新 in 新 政府 要求, the words seen here are 政府 要求. The stop leaves 政府 at the front of Rest,
    // where the caller's check finds it as the noun for 新.
    rules.rule("a noun before 要求, 準備 or 安排") = {
        Words == plain_words({W1, W2}, _),
        member_0(W2, {"要求", "準備", "安排"}),
        is_noun(W1, _),
        Mods == nil,
        Rest == Words,
    };
    rules.rule("a noun before an auxiliary that is a noun too, and a verb phrase") = {
        Words == cons(single(W1), T1),
        is_noun(W1, _),
        auxiliary_noun_before_a_verb_phrase(T1, vp_begin),
        commit,
        Mods == nil,
        Rest == Words,
    };
    // No degree adverb is read here; in these rules one may stand before the first adjective or
    // after a separator. The next adjective is left to adjs_c2.
    rules.rule("a second adjective") = {
        adjective_0(A, Words, R1),
        get_adj_de_0(A, R1, R2),
        adjs_c2(Mods2, R2, Rest),
        check_noun_0(N, Rest, _),
        adj_noun_constraint_0(A, N),
        Mods == cons(adj_item(A), Mods2),
    };
    rules.rule("所謂 and a quotation") = {so_called_quotation(Words, Mods, Rest)};
    // 美麗 而 善良 的 姑娘: the bare adjective after the conjunction ends the run.
    rules.rule("a conjunction and a last adjective") = {
        Words == cons(single(W1), T1),
        member_0(W1, {"和", "或", "以及", "及", "或者", "與", "而又", "而"}),
        adjective_0(A, T1, Rest),
        check_noun_0(N, Rest, _),
        adj_noun_constraint_0(A, N),
        Mods == Term<SyntList>({conjunction(W1), adjective(A)}),
    };
    // Calling adjs_c1 again starts the count anew: two more adjectives can follow the one taken
    // after the comma.
    rules.rule("a comma and a further adjective") = {
        comma_or_stop_0(_, Words, R1),
        adj_adverb_0(Advs, R1, R2),
        adjective_0(A, R2, R3),
        A != "對",
        A != "沒有",
        get_adj_de_0(A, R3, R4),
        adjs_c1(Mods2, R4, Rest),
        check_noun_0(N, Rest, _),
        adj_noun_constraint_0(A, N),
        Mods == list({comma(","), adj_item(A, Advs)}, Mods2),
    };
    // The title only goes into Mods here; the fact that marks it as a title is stored by the
    // matching rule of adjs_c_0. For 部長 的, Rest starts at 的.
    rules.rule("a title before a function word") = {
        Words == plain_words({W1, W2}, _),
        is_void(W2, _),
        replaced_by_dic_0("noun", W1, 'o', {"代表"}),
        is_noun(W1, E),
        Mods == Term<SyntList>({adj_item(E)}),
        Words == cons(_, Rest),
    };
    rules.rule("no more") = {Mods == nil, Rest == Words};
}

// The last stage takes at most one adjective and does not call itself, which is what limits a
// plain row of adjectives.
void add_adjs_c2() {
    Rules<adjs_c2> rules;
    auto [Mods, Words, Rest] = rules.arguments();
    TextVar W1, W2, A, N;
    SenlistVar T1, R1;

    // Going back to adjs_c1 lets up to two adjectives follow the measure word.
    rules.rule("個 or 件, back to the second adjective") = {
        Words == cons(single(W1), T1),
        member_0(W1, {"個", "件"}),
        adjs_c1(Mods, T1, Rest),
    };
    rules.rule("a noun before 要求, 準備 or 安排") = {
        Words == plain_words({W1, W2}, _),
        member_0(W2, {"要求", "準備", "安排"}),
        is_noun(W1, _),
        Mods == nil,
        Rest == Words,
    };
    // Rest is settled by get_adj_de_0 alone, with no further call, so the noun is looked for right
    // after this adjective and its particle.
    rules.rule("a third adjective") = {
        adjective_0(A, Words, R1),
        get_adj_de_0(A, R1, Rest),
        check_noun_0(N, Rest, _),
        adj_noun_constraint_0(A, N),
        Mods == Term<SyntList>({adj_item(A)}),
    };
    rules.rule("no more") = {Mods == nil, Rest == Words};
}

}  // namespace

void define_modifier_entry() {
    {
        // The three adders fill the one rule list of adjs_c_0, and their order is the order of
        // trying. The stops come first so that a commit there can bar the rest. The adjective runs
        // come last because they end with the rule that matches anything.
        Rules<adjs_c_0> rules;
        add_stops(rules);
        add_noun_attributes(rules);
        add_adjective_runs(rules);
    }
    add_adjs_c1();
    add_adjs_c2();
}

}  // namespace talmo::parser::bCEP4
