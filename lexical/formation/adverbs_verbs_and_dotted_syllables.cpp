// An adjective with 地 as an adverb, verbs made of a verb and what follows it, and foreign names
// whose syllables a middle dot divides: 喬治·華盛頓.
#include <utility>

#include "lexical/formation/formation_groups.h"

namespace talmo::lexical {
namespace {

// These commit once the rest of the words is formed.
void add_adverbs_and_verb_compounds(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    TextVar X, Y, English, Joined, Adverb, Verb, Features, VerbEnglish, Written;
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    // 高興地: "happily".
    rules.rule("adjective before 地") = {
        Words == list({X, "地"}, Rest),
        !(Rest == cons<Strlist>("方才", _)),
        is_adjective(X, English),
        !is_adverb(X, _),
        text_join(X, "地", Joined),
        change_form("ly", X, English, Adverb),
        // 該地: 該 "the" makes no adverb, and the words stay apart, "the ground".
        !(Adverb == English),
        as_template_text(Adverb, Written),
        assert_word(Joined, {class_(5, {mean(Written, "")})}, nil),
        add_last(is_word(Joined, 0)),
        form_sentence(N1, Rest, Tail),
        commit,
        N == N1 + 1,
        Sen == cons(single(Joined), Tail),
    };
    // 來自發展中國家: "come from developing countries".
    rules.rule("來 自發 展 中國 家") = {
        Words == list({"來", "自發", "展", "中國", "家"}, Rest),
        add_last(vt("來自")),
        add_last(is_verb("來自", "come from")),
        add_last(vt_property0("來自", "Gm")),
        add_last(is_noun("發展中國家", "developing country")),
        add_last(noun_property0("發展中國家", "l")),
        form_sentence(N1, Rest, Tail),
        commit,
        N == N1 + 1,
        Sen == list({single("來自"), single("發展中國家")}, Tail),
    };
    // 奧運會精彩: the games as an attribute. The adjective after it is formed by the rules that
    // follow. Whether it is an adjective is asked once: when it is 奧運會 itself, a retried
    // lookup would reach the readings added here and add more without end.
    rules.rule("奧運會 before an adjective") = {
        Words == cons<Strlist>("奧運會", Rest),
        Rest == cons(Y, _),
        once({is_adjective(Y, _)}),
        !change_adj("奧運會", Y),
        !has_noun_letter(Y, 'c'),
        !is_verb(Y, _),
        is_noun("奧運會", English),
        add_last(is_adjective("奧運會", English)),
        add_last(adj_property0("奧運會", "b")),
        form_sentence(N1, Rest, Tail),
        commit,
        N == N1 + 1,
        Sen == cons<Senlist>(single("奧運會"), Tail),
    };
    // 不夠吃: "be not enough to eat". The double blank goes in the final text.
    rules.rule("不夠 before a verb at a phrase end") = {
        Words == list({"不夠", Verb}, Rest),
        is_verb(Verb, English),
        phrase_end(Rest),
        text_join("不夠", Verb, Joined),
        format_text(VerbEnglish, "%s %s", {"be not enough to ", English}),
        add_last(is_verb(Joined, VerbEnglish)),
        add_last(vi(Joined)),
        add_last(vi_property0(Joined, "m")),
        form_sentence(N1, Rest, Tail),
        commit,
        N == N1 + 1,
        Sen == cons(single(Joined), Tail),
    };
    // 說不清楚: "cannot say clearly"; the object goes where "~" stands.
    using Row = std::pair<const char*, const char*>;
    for (auto [name, clear] :
         {Row{"transitive verb before 不 清", "清"}, Row{"transitive verb before 不 清楚", "清楚"}}) {
        rules.rule(name) = {
            Words == list({Verb, "不", clear}, Rest),
            is_verb(Verb, English),
            vt(Verb),
            vt_property0(Verb, Features),
            text_join(Verb, clear, Joined),
            format_text(VerbEnglish, "%s ~ %s", {English, "clearly "}),
            add_last(is_verb(Joined, VerbEnglish)),
            add_last(vt(Joined)),
            add_last(vt_property0(Joined, Features)),
            form_sentence(N1, Rest, Tail),
            commit,
            N == N1 + 2,
            Sen == list({single("不"), single(Joined)}, Tail),
        };
    }
}

// Once such a name is recorded no other reading of its words is tried.
void add_dotted_syllable_names(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    TextVar S1, S2, S3, S4, S5, S6, S7, S8, S9, E1, E2, E3, E4, E5, E6, E7, E8, E9, Name, English;
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    rules.rule("four syllables, dot and five") = {
        Words == list({S1, S2, S3, S4, "·", S5, S6, S7, S8, S9}, Rest),
        S1 != "的",
        is_void(S1, E1),
        is_void(S2, E2),
        is_void(S3, E3),
        is_void(S4, E4),
        is_void(S5, E5),
        is_void(S6, E6),
        is_void(S7, E7),
        is_void(S8, E8),
        is_void(S9, E9),
        S9 != "的",
        !is_preposition(S9, _),
        !is_verb(S9, _),
        format_text(Name, "%s%s%s%s·%s%s%s%s%s", {S1, S2, S3, S4, S5, S6, S7, S8, S9}),
        format_text(English, "%s-%s-%s-%s·%s-%s-%s-%s-%s", {E1, E2, E3, E4, E5, E6, E7, E8, E9}),
        add_last(is_noun(Name, English)),
        add_last(noun_property0(Name, "lund")),
        commit,
        form_sentence(N1, Rest, Tail),
        commit,
        N == N1 + 1,
        Sen == cons(single(Name), Tail),
    };
    rules.rule("two syllables, dot and four") = {
        Words == list({S1, S2, "·", S3, S4, S5, S6}, Rest),
        S1 != "的",
        is_void(S1, E1),
        is_void(S2, E2),
        is_void(S3, E3),
        is_void(S4, E4),
        is_void(S5, E5),
        is_void(S6, E6),
        S6 != "的",
        format_text(Name, "%s%s·%s%s%s%s", {S1, S2, S3, S4, S5, S6}),
        format_text(English, "%s-%s·%s-%s-%s-%s", {E1, E2, E3, E4, E5, E6}),
        add_last(is_noun(Name, English)),
        add_last(noun_property0(Name, "lund")),
        commit,
        form_sentence(N1, Rest, Tail),
        commit,
        N == N1 + 1,
        Sen == cons(single(Name), Tail),
    };
    rules.rule("three syllables, dot and three") = {
        Words == list({S1, S2, S3, "·", S4, S5, S6}, Rest),
        S1 != "的",
        is_void(S1, E1),
        is_void(S2, E2),
        is_void(S3, E3),
        is_void(S4, E4),
        is_void(S5, E5),
        is_void(S6, E6),
        S6 != "的",
        !is_preposition(S6, _),
        !is_verb(S6, _),
        format_text(Name, "%s%s%s·%s%s%s", {S1, S2, S3, S4, S5, S6}),
        format_text(English, "%s-%s-%s·%s-%s-%s", {E1, E2, E3, E4, E5, E6}),
        add_last(is_noun(Name, English)),
        add_last(noun_property0(Name, "lund")),
        commit,
        form_sentence(N1, Rest, Tail),
        commit,
        N == N1 + 1,
        Sen == cons(single(Name), Tail),
    };
}

}  // namespace

void add_adverbs_verbs_and_dotted_syllables(Rules<form_sentence> rules) {
    add_adverbs_and_verb_compounds(rules);
    add_dotted_syllable_names(rules);
}

}  // namespace talmo::lexical
