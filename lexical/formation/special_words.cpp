// Words that need a reading of their own: 兒 after a noun, words whose English is the word
// itself, 副 before a person, 省 and 元 after a noun, 比對手, a doubled verb, a quoted award, and
// two name syllables taken together.
#include "lexical/formation/formation_groups.h"

namespace talmo::lexical {

void add_special_words(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    TextVar W, Joined, Title, TitleEnglish, English, Place, Amount, Verb, Again, Award, V1, V2, E1, E2;
    IntVar N1;
    StrlistVar Rest, After;
    SenlistVar Tail;

    // 女兒 stays, but 孩子兒 is 孩子.
    rules.rule("兒 after a noun") = {
        Words == list({W, "兒"}, Rest),
        is_noun(W, _),
        !in_list(W, {"我", "你", "他"}),
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(single(W), Tail),
    };
    // IBM PC: one noun "IBM PC".
    rules.rule("words whose English is the word itself") = {
        Words == cons(W, After),
        is_noun(W, W),
        get_special_word(W, Joined, After, Rest),
        commit,
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(single(Joined), Tail),
    };
    // 副主席: "vice-chairman".
    rules.rule("副 before a person") = {
        Words == list({"副", Title}, Rest),
        is_noun(Title, TitleEnglish),
        has_noun_letter(Title, 'u'),
        text_join("副", Title, Joined),
        text_join("vice-", TitleEnglish, English),
        add_last(is_noun(Joined, English)),
        commit,
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(single(Joined), Tail),
    };
    // 廣東省: the province, not the verb "save".
    rules.rule("省 after a place") = {
        Words == list({Place, "省"}, Rest),
        is_noun(Place, _),
        has_noun_letter(Place, 'm'),
        !is_adverb(Place, _),
        remove(is_verb("省", _)),
        commit,
        form_sentence(N1, Rest, Tail),
        N == N1 + 2,
        Sen == list({single(Place), single("省")}, Tail),
    };
    // 人民幣元: 元 as "Yuan".
    rules.rule("元 after a noun with b") = {
        Words == list({Amount, "元"}, Rest),
        is_noun("元", _),
        is_noun(Amount, _),
        has_noun_letter(Amount, 'b'),
        remove(is_adjective("元", _)),
        add_last(is_adjective("元", "Yuan")),
        commit,
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == list({single(Amount), single("元")}, Tail),
    };
    // 比對手強: "stronger than the opponent".
    rules.rule("比對 手") = {
        Words == list({"比對", "手"}, Rest),
        lexical({"比"}, "", _),
        lexical({"對", "手"}, "", _),
        commit,
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == list({single("比"), single("對手")}, Tail),
    };
    // 看看: 看 once. 試試 and 走走看 keep both.
    rules.rule("doubled verb") = {
        Words == list({Verb, Again}, Rest),
        !(Rest == cons<Strlist>("看", _)),
        Verb != "試",
        is_verb(Verb, _),
        Again == Verb,
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(single(Verb), Tail),
    };
    // "質量管理獎", : the quote marks go, the comma stays.
    rules.rule("quoted award before a comma") = {
        Words == list({"\"", Award, "\"", ","}, Rest),
        Award == "質量管理獎",
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == list({single(Award), single(",")}, Tail),
    };
    // 方文: "Fang Wen", the parser joins the two items by the facts of the pair.
    rules.rule("two syllables as a name") = {
        Words == list({V1, V2}, Rest),
        is_void(V1, E1),
        is_void(V2, E2),
        !has_void_letter(V1, 'N'),
        !in_list(V2, {"的", "之", "場", "著", "與", "了"}),
        !in_list(V1, {"放", "著", "的", "之", "訪"}),
        !is_preposition(V1, _),
        !is_preposition(V2, _),
        !is_conj(V1, _),
        !is_conj(V2, _),
        adj_n_cons(V1, V2),
        text_join(V1, V2, Joined),
        !is_noun(Joined, _),
        E2 != "Di",
        E2 != "Er",
        format_text(English, "%s %s", {E1, E2}),
        add_last(is_noun(Joined, English)),
        add_last(noun_property0(Joined, "Nulncd")),
        form_after_subject(N1, Rest, Tail),
        N == N1 + 1,
        Sen == list({single(V1), single(V2)}, Tail),
    };
}

}  // namespace talmo::lexical
