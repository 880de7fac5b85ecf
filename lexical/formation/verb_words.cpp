// Verbs in constructions that segmentation cannot see: a complement written with 的, an agent
// noun made with 者, and 不用 or 不在 with an adjective.
#include "lexical/formation/second_sequences.h"

namespace talmo::lexical {

void add_complement_particle(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    TextVar W1;
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    // 做的不錯 is 做得不錯 "done well".
    rules.rule("verb 的 不錯 at a phrase end") = {
        Words == list({W1, "的", "不錯"}, Rest),
        is_verb(W1, _),
        phrase_end(Rest),
        !is_noun("不錯", _),
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == list({single(W1), single("得"), single("不錯")}, Tail),
        commit,
    };
}

void add_agent_nouns(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    TextVar W1, Verb, Joined, English;
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    // 參加者 "persons who take part". Never in a sentence where 從事 is a transitive verb.
    rules.rule("verb and 者") = {
        Words == list({W1, "者"}, Rest),
        !vt("從事"),
        is_verb(W1, Verb),
        text_join(W1, "者", Joined),
        format_text(English, "%s %s", {"persons who", Verb}),
        add_last(is_noun(Joined, English)),
        add_last(noun_property0(Joined, "luj")),
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(single(Joined), Tail),
        commit,
    };
}

void add_negated_adjective_verbs(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    TextVar W2, W3, Adjective, Front, Joined, English;
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    // 不用客氣 at the end of a phrase: one intransitive verb "need not to be polite".
    rules.rule("不用 or 不在 with an adjective") = {
        Words == list({"不", W2, W3}, Rest),
        phrase_end(Rest),
        in_list(W2, {"用", "在"}),
        is_adjective(W3, Adjective),
        text_join("不", W2, Front),
        text_join(Front, W3, Joined),
        text_join("need not to be ", Adjective, English),
        add_last(is_verb(Joined, English)),
        add_last(vi(Joined)),
        add_last(vi_property0(Joined, "m")),
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(single(Joined), Tail),
    };
}

}  // namespace talmo::lexical
