// Whether a noun phrase may end before the words that follow it (學生 , 去 ...), and the
// modifier-head pairs that are wrong readings (a pronoun with modifiers, 需 alone).
#include "parser/phrase_noun_phrases/phrase_noun_phrases.h"
#include "parser/sentence_forms/sentence_forms.h"
#include "parser/verb_phrase_support/verb_phrase_support.h"

namespace talmo::parser::bCEP0 {
namespace {

// Fills check_end_0(Role, Words), where Words is what remains after a noun phrase read in Role.
// The rules are tried in order; commit settles the answer as yes and refuse() as no, so a refusal
// must stand before the accepting rules it is to override. Most rules ask for a subject: an object
// reaches only the last one.
void add_check_end() {
    Rules<check_end_0> rules;
    auto [Role, Words] = rules.arguments();
    TextVar W, W2, P, K, A, N;
    SenlistVar T, T2, R, R1, After;

    rules.rule("a comma and a verb after a subject") = {
        Role == "subject",
        begins(Words, {","}, T),
        aux_or_verb_0(T),
        commit,
    };
    // Only these two words are tested; whatever follows 時間 makes no difference.
    rules.rule("a place and 時間") = {
        Role == "subject",
        Words == plain_words({W, "時間"}, _),
        has_noun_letter(W, 'm'),
        commit,
    };
    // T starts after W2, so the search for the second 時 begins past that verb, and another verb
    // must stand right after the 時 it finds.
    rules.rule("時 ... 時 and a verb") = {
        Role == "subject",
        Words == plain_words({"時", W2}, T),
        is_verb(W2, _),
        searchkey1_0(T, "時", _, After),
        verb_0(_, After, _),
        commit,
    };
    // A subject never ends before a closing preposition.
    rules.rule("a closing preposition after a subject") = {
        Role == "subject",
        preposition_0(P, Words, R),
        has_letter("preposition", P, 'd'),
        !is_adverb(P, _),
        !is_verb(P, _),
        !begins(R, {","}, _),
        refuse(),
    };
    // K is unbound at first, so member1_2 supplies it from the four words. The one chosen must be
    // a preposition, occur in Words and have a verb phrase right after it.
    rules.rule("a noun, 前 and a verb phrase") = {
        Role == "subject",
        noun_or_adj_0(Words),
        member1_2(K, {"前", "中", "內", "上"}),
        is_preposition(K, _),
        searchkeystr1_0(Words, K, _, After),
        vp_begin(After),
        commit,
    };
    rules.rule("a noun and an adjective at the end") = {
        Role == "subject",
        Words == plain_words({W, W2}, T),
        is_noun(W, _),
        is_adjective(W2, _),
        phrase_end_0(T),
        commit,
    };
    rules.rule("an adverb and an adjective at the end") = {
        Role == "subject",
        Words == plain_words({W, W2}, T),
        is_adverb(W, _),
        is_adjective(W2, _),
        phrase_end_0(T),
        commit,
    };
    // This broad test stands below the refusal for a closing preposition, so a word that could
    // both close a prepositional phrase and open a verb phrase is turned down before it gets here.
    rules.rule("a verb phrase") = {Role == "subject", vp_begin(Words), commit};
    rules.rule("a conjunction e and a verb") = {
        Role == "subject",
        Words == cons(single(W), T),
        has_letter("conjunction", W, 'e'),
        verb_or_adv_0(T),
        commit,
    };
    rules.rule("a conjunction and a verb") = {
        Role == "subject",
        conjunction_0(_, Words, T),
        aux_or_verb_0(T),
        commit,
    };
    rules.rule("an adjective and 極") = {
        Role == "subject",
        Words == plain_words({W, "極"}, T),
        is_adjective(W, _),
        rid_of_liao_0(T, T2),
        phrase_end_0(T2),
        commit,
    };
    // is_question() takes no argument, so the answer depends on the sentence being parsed as well
    // as on Role and Words.
    rules.rule("怎麼樣 in a question") = {
        Role == "subject",
        is_question(),
        Words == cons(single(W), T),
        member_0(W, {"怎麼樣", "如何", "怎樣"}),
        rid_of_liao_0(T, T2),
        phrase_end0_0(T2),
        commit,
    };
    // W stands twice in the pattern, so the first and third words must be equal: 好 不 好 fits and 好
    // 不 壞 does not.
    rules.rule("W 不 W at the end") = {
        Role == "subject",
        Words == plain_words({W, "不", W}, T),
        is_adjective(W, _),
        phrase_end_0(T),
        commit,
    };
    // Each reader hands its rest to the next one, Words to R to R1, so this rule does not itself
    // fix how many words the adverb or the adjective takes, as the two-word pattern above does.
    rules.rule("an adverb and an adjective") = {
        Role == "subject",
        get_adverb_0(_, Words, R),
        adjective_0(_, R, R1),
        phrase_end_0(R1),
        commit,
    };
    rules.rule("a time noun and a verb phrase") = {
        Role == "subject",
        one_adjs_0(_, Words, R),
        noun_0(N, R, R1),
        has_noun_letter(N, 'a'),
        vp_begin(R1),
        commit,
    };
    rules.rule("誰 也 and a verb") = {
        Role == "subject",
        Words == plain_words({"誰", A}, T),
        member_0(A, {"也", "都"}),
        aux_or_verb_0(T),
        commit,
    };
    // Lets a preposition object end in front of its postposition though words still follow, which
    // the phrase-end test in the last rule need not allow.
    rules.rule("a postposition after a preposition object") = {
        Role == "Preposition Object",
        preposition0_0("suf", _, Words, _),
        commit,
    };
    rules.rule("a predicator before more words") = {Role == "predicator", !phrase_end_0(Words), refuse()};
    // Holds for any role that gets this far. No rule follows it, so words that are not at a phrase
    // end make check_end_0 fail.
    rules.rule("the end of a phrase") = {phrase_end_0(Words), commit};
}

// Fills adjs_noun_constraint_0(Mods, Head). Here the default is yes: the refusals name wrong pairs
// and the last rule takes whatever is left, so a new refusal has to go above that rule.
void add_adjs_noun_constraint() {
    Rules<adjs_noun_constraint_0> rules;
    // The native version answers first when Mods is empty: it refuses 需 and 機 and takes any other
    // head. With modifiers it leaves the decision to these rules. A change to what happens for a
    // bare head must therefore be made in both places, and the native version also repeats the
    // read of the head's noun class.
    rules.stand_in(StandIn::answers_first, "parser/phrase_noun_phrases/ends_and_constraints.native.cpp");
    auto [Mods, Head] = rules.arguments();
    TextVar A, N, Front;
    StrlistVar Heads;

    // Works both ways: a fixed word is looked for among the modifiers, while an unbound variable
    // is bound to a modifier's adjective. The adverb field is left open, so 最 高 and 高 alone both
    // match 高.
    auto some_adj_ph = [&](const Term<Text>& adjective_word) {
        return member1_1(adj_ph(_, adjective(adjective_word)), Mods);
    };
    // Names only the adjective and leaves it to search_adj where in Mods that may sit, while
    // some_adj_ph needs an adj_ph entry.
    auto some_adjective = [&](const Term<Text>& adjective_word) {
        return search_adj(adjective(adjective_word), Mods);
    };

    // An accepting rule: once it commits, no refusal below is tried for this head, whatever its
    // other modifiers are.
    rules.rule("關係 after 發展") = {
        Head == "關係",
        some_adj_ph(A),
        replaced_by_dic_0("noun", A, 'l', {"發展"}),
        commit,
    };
    rules.rule("申請 after 集體") = {Head == "申請", some_adj_ph("集體"), refuse()};
    rules.rule("自負 before a thing") = {!has_noun_letter(Head, 'u'), some_adj_ph("自負"), refuse()};
    rules.rule("多少 after 原來") = {Head == "多少", some_adj_ph("原來"), refuse()};
    rules.rule("a person before 年") = {
        member_0(Head, {"年", "月", "天", "這個"}),
        some_adj_ph(A),
        has_noun_letter(A, 'u'),
        refuse(),
    };
    // 那些 2000年 後 加入 北約 的 國家 "those countries that join NATO after 2000": a year is one
    // time, so these or those before it count a noun after it, never the year ("those 2000s").
    rules.rule("these or those before a year") = {
        cut_suffix_chars(Head, "年", _),
        some_adj_ph(A),
        member_0(A, {"這些", "那些"}),
        once({is_noun(Head, N), text_int(N, _)}),
        refuse(),
    };
    rules.rule("a time before a noun R") = {
        has_noun_letter(Head, 'R'),
        some_adj_ph(A),
        has_noun_letter(A, 'a'),
        refuse(),
    };
    // text_join splits A so that it ends in 名 or 位: 三位 gives 三 and 位. If such a word has noun
    // letter q, it is refused before a head that the first test does not recognise as a person.
    rules.rule("a count of persons before a thing") = {
        !replaced_by_dic_0("noun", Head, 'u', {"頭", "心", "身"}),
        some_adjective(A),
        has_noun_letter(A, 'q'),
        member1_2(N, {"名", "位"}),
        text_join(_, N, A),
        refuse(),
    };
    // The comparison is with a list of exactly one element, so a second modifier beside the 身為
    // phrase sends the head on to the rules below.
    rules.rule("身為 before a person") = {
        has_noun_letter(Head, 'u'),
        Mods == Term<SyntList>({adj_phrase(preposition("身為"), _, preposition(""))}),
        commit,
    };
    rules.rule("註冊 after 證明 and 商標") = {
        Head == "註冊",
        some_adjective("證明"),
        some_adjective("商標"),
        refuse(),
    };
    rules.rule("美中 after an adjective u") = {
        Head == "美中",
        some_adjective(A),
        has_letter("adjective", A, 'u'),
        refuse(),
    };
    rules.rule("申請 after 證明 and 商標") = {
        Head == "申請",
        some_adjective("證明"),
        some_adjective("商標"),
        refuse(),
    };
    // The pattern fixes the first noun phrase of the "with" modifier and leaves the later ones
    // open, so 收入 further along that list is not matched here.
    rules.rule("收入增長率 with 收入") = {
        Head == "收入增長率",
        member1_1(adj_phrase(preposition("with"),
                             np2s(cons(phrase(noun_phrase(_, noun("收入")), _), _), _),
                             preposition("")),
                  Mods),
        refuse(),
    };
    rules.rule("一點 before a person") = {has_noun_letter(Head, 'u'), some_adj_ph("一點"), refuse()};
    // An adjective such as 令人滿意 begins with 令 and is not refused by this rule.
    rules.rule("漂亮 after an adjective without 令") = {
        member_0(Head, {"漂亮", "綜合", "蠻橫", "愉快", "優美", "優越"}),
        some_adj_ph(A),
        !text_join("令", _, A),
        refuse(),
    };
    // Heads comes from the list stored under letter l of the adjective A, so a wrong pair can be
    // recorded with the word instead of as another rule here.
    rules.rule("an adjective that names the head as its own") = {
        some_adj_ph(A),
        get_cons_list_0(A, "adjective", 'l', Heads),
        member_0(Head, Heads),
        refuse(),
    };
    rules.rule("現在 after a vehicle") = {Head == "現在", some_adj_ph(A), has_noun_letter(A, 'l'), refuse()};
    // A must end in 大 with a noun of letter b before it: 三大 splits into 三 and 大. The three heads
    // named first are exempt, so 三大 精神 is left to the other rules.
    rules.rule("an adjective in 大 after a number") = {
        !member_0(Head, {"精神", "決議", "指示"}),
        some_adj_ph(A),
        text_join(Front, "大", A),
        has_noun_letter(Front, 'b'),
        refuse(),
    };
    // Only a pronoun that has modifiers is refused; a bare 他 goes on to the last rule. The 需 and 機
    // rule below is the reverse and refuses a bare head.
    rules.rule("a pronoun with modifiers") = {
        member_0(Head,
                 {"貴方",
                  "敝公司",
                  "貴公司",
                  "請",
                  "這",
                  "他",
                  "她",
                  "我",
                  "你",
                  "他們",
                  "您",
                  "她們",
                  "我們",
                  "你們",
                  "我方",
                  "它"}),
        Mods != nil,
        refuse(),
    };
    rules.rule("什麼 after a noun") = {Head == "什麼", some_adjective(A), is_noun(A, _), refuse()};
    rules.rule("預計 before a time") = {has_noun_letter(Head, 'a'), some_adjective("預計"), refuse()};
    rules.rule("公正 after 公平") = {Head == "公正", some_adjective("公平"), refuse()};
    rules.rule("需 or 機 alone") = {member_0(Head, {"需", "機"}), Mods == nil, refuse()};
    // N is the first noun of a modifier closed by 的, and it must end in the percent sign: 5%
    // splits into 5 and %.
    rules.rule("年 after a percentage") = {
        Head == "年",
        member1_1(
            adj_phrase(
                preposition(""), np2s(cons(phrase(noun_phrase(_, noun(N)), _), _), _), preposition("的")),
            Mods),
        text_join(_, "%", N),
        refuse(),
    };
    rules.rule("any other") = {commit};
}

}  // namespace

// The only way into the two functions above, which are local to this file. They fill separate
// relations and pass nothing to each other.
void define_ends_and_constraints() {
    add_check_end();
    add_adjs_noun_constraint();
}

}  // namespace talmo::parser::bCEP0
