// Word readers and item builders of the rules before a head noun: the particle after a verb
// attribute, the relative word for a place, small droppers, lists of places, bracketed ordinals,
// and windows on the end of a stretch of words.
#include "parser/embedded_clauses/embedded_clauses.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP1 {
namespace {

// Registers readers that take words from the front of a list, or split it, and return what they
// built together with the rest. Several of them are optional steps: if the word they look for is
// missing, they still succeed and return the list unchanged, so they can be chained without a
// test. Lists of places and of bracketed ordinals grow by recursion, one separator and one item at
// a time. The two window readers walk to a match and return the words before and after it.
Term<Synt> place_item(const Term<Text>& place) {
    return phrase(noun_phrase(adjs(nil, modify(place)), noun(place)), function("Preposition Object"));
}

void add_last_adverb0() {
    Rules<last_adverb0> rules;
    auto [Adverb, Words, Rest] = rules.arguments();
    TextVar W;

    // 買 了 的 書: 了 goes with the verb.
    rules.rule("a particle after the verb") = {
        Words == cons(single(W), Rest),
        member_0(W, {"了", "過", "到", "好", "來", "起", "出", "著", "去", "遍", "緊", "成", "完", "住"}),
        commit,
        Adverb == adverb(W),
    };
    // Adverb is filled in either case, here with an empty one. The commit above keeps a particle
    // that was found from also being left in Rest.
    rules.rule("none") = {Adverb == adverb(""), Rest == Words};
}

void add_get_cls_conj() {
    Rules<get_cls_conj> rules;
    auto [Conj, Noun] = rules.arguments();

    rules.rule("a place: where") = {has_noun_letter(Noun, 'm'), commit, Conj == "where"};
    rules.rule("otherwise") = {Conj == ""};
}

// Unlike the droppers below, this reader has no fallback: it fails unless 的 or 這一 comes first.
void add_de_or_zhe() {
    Rules<de_or_zhe> rules;
    auto [Words, Rest] = rules.arguments();

    rules.rule("的") = {begins(Words, {"的"}, Rest)};
    rules.rule("這一") = {!begins(Words, {"的"}, _), begins(Words, {"這一"}, Rest)};
}

void add_get_rid_of_cong() {
    Rules<get_rid_of_cong> rules;
    rules.stand_in(StandIn::answers_first, "parser/recognisers/particles.native.cpp");
    auto [Words, Rest] = rules.arguments();

    // 從 is dropped only if 一站式 is a known adjective and occurs somewhere after it. Commit stands
    // last, so a failed test leads to the next rule and 從 stays.
    rules.rule("從 before 一站式") = {
        begins(Words, {"從"}, Rest),
        is_adjective("一站式", _),
        searchkey1_0(Rest, "一站式", _, _),
        commit,
    };
    rules.rule("unchanged") = {Rest == Words};
}

// One body serves two predicates. Dropper is a reference parameter, so its argument must be an
// object with static storage. At most one copy of the word is removed, and the commit rules out a
// second answer that keeps it.
template <auto& Dropper>
void add_dropper(const char* word) {
    Rules<Dropper> rules;
    auto [Words, Rest] = rules.arguments();
    rules.rule("dropped") = {begins(Words, {word}, Rest), commit};
    rules.rule("unchanged") = {Rest == Words};
}

void add_m_nps() {
    Rules<m_nps> rules;
    auto [NP, Words, Rest] = rules.arguments();
    TextVar W;
    SenlistVar T;
    SyntListVar More;

    // At least one place is required. Every further one comes from m_nps_c, which may return an
    // empty list.
    rules.rule("places") = {
        Words == cons(single(W), T),
        has_noun_letter(W, 'm'),
        m_nps_c(More, T, Rest),
        NP == np2s(cons(place_item(W), More), function("Preposition Object")),
    };
}

// Takes as many places as it can, but without a commit, so later steps that fail can make it give
// back the last comma and place. The tree gets a "," even where the separator was "^".
void add_m_nps_c() {
    Rules<m_nps_c> rules;
    auto [More, Words, Rest] = rules.arguments();
    TextVar P, W;
    SenlistVar T;
    SyntListVar More2;

    rules.rule("a comma and a place") = {
        Words == plain_words({P, W}, T),
        member_0(P, {",", "^"}),
        has_noun_letter(W, 'm'),
        m_nps_c(More2, T, Rest),
        More == list({comma(","), place_item(W)}, More2),
    };
    rules.rule("no more") = {More == nil, Rest == Words};
}

// 第 (三) 條, (四): "(3rd), (4th)"; the English is the number with its ordinal suffix.
void add_di_adjs() {
    Rules<di_adjs> rules;
    auto [Attrs, Words, Rest] = rules.arguments();
    TextVar P, N, E, B, Suffix, O;
    IntVar Number;
    SenlistVar T, T1, T2;
    SyntListVar More;

    // For ", (四)", N is 四; with "4" as its English, Number is 4, Suffix "th" and O "4th". The word
    // "(四)" is then entered as an adjective meaning "4th", since the tree holds only the Chinese.
    // once() keeps the first entry whose English is a whole number.
    rules.rule("a comma and a bracketed ordinal") = {
        Words == cons(single(P), T),
        member_0(P, {"^", ","}),
        rid_of_di(T, T1),
        T1 == plain_words({"(", N, ")"}, T2),
        once({is_noun(N, E), text_int(E, Number)}),
        format_text(B, "%s%s%s", {"(", N, ")"}),
        ordinal_suffix(Number, Suffix),
        text_join(E, Suffix, O),
        add_last_new(is_adjective(B, O)),
        commit,
        di_adjs(More, T2, Rest),
        Attrs == list({comma(","), adj_ph(advs1(nil), adjective(B))}, More),
    };
    // Ends the recursion: whatever is not another bracketed ordinal goes to the ordinary attribute
    // reader.
    rules.rule("the other attributes") = {adjs_c_0(Attrs, Words, Rest)};
}

void add_window_of_three() {
    Rules<window_of_three> rules;
    auto [Front, X, S, Y, Tail, Whole] = rules.arguments();
    SenVar First;
    SenlistVar T, Front2;

    // Only the leftmost fit is given. With S bound to c, the words a b c d yield Front a, X b, Y d
    // and an empty Tail. Front must come in unbound, because the commit precedes its test.
    rules.rule("here") = {Whole == list({single(X), single(S), single(Y)}, Tail), commit, Front == nil};
    rules.rule("further on") = {
        Whole == cons(First, T),
        window_of_three(Front2, X, S, Y, Tail, T),
        Front == cons(First, Front2),
    };
}

// With Tail bound to nil this walks to the last word: a b c gives Front a b and X c. With Tail
// open it stops at the first word that fits X.
void add_last_word_window() {
    Rules<last_word_window> rules;
    auto [Front, X, Tail, Whole] = rules.arguments();
    SenVar First;
    SenlistVar T, Front2;

    rules.rule("here") = {Whole == cons(single(X), Tail), commit, Front == nil};
    rules.rule("further on") = {
        Whole == cons(First, T),
        last_word_window(Front2, X, Tail, T),
        Front == cons(First, Front2),
    };
}

}  // namespace

void define_pre_modifier_readers() {
    add_last_adverb0();
    add_get_cls_conj();
    add_de_or_zhe();
    add_get_rid_of_cong();
    add_dropper<rid_of_dui>("對");
    add_dropper<rid_of_di>("第");
    add_m_nps();
    add_m_nps_c();
    add_di_adjs();
    add_window_of_three();
    add_last_word_window();
}

}  // namespace talmo::parser::bCEP1
