// Phrase lists, participles, clauses standing as nouns and infinitives among the constituents.
#include "generation/noun_phrases/noun_phrase_groups.h"

namespace talmo::generation {

void add_clause_constituents(Rules<tran_phrase_0> rules) {
    auto [Phrase, Subject, Verb, Form, Prefix, English] = rules.arguments();
    SyntVar Inner, Clause, VerbPhrase;
    SyntListVar Items;
    TextVar MainVerb, Opened, Mark;

    // 讀 了 "老人 與 海": "have read "old person and sea"". The opening mark of a quoted phrase
    // stands one blank after the text before it, as a word does; a comma item stands right after
    // it, which would join the mark to the verb.
    rules.rule("quoted phrase list with a role") = {
        Phrase == phrase(phrase_list(cons(comma("\""), Items)), _),
        format_text(Opened, "%s \"", {Prefix}),
        tran_phrase_list_0(Items, Opened, English),
        commit,
    };
    // 《 我們 的 時代 》: a title is one work, a singular subject under its opening mark.
    rules.rule("title with a role") = {
        Phrase == phrase(phrase_list(cons<SyntList>(noun(Mark), _)), _),
        text_join("<", _, Mark),
        add_last_new(singlee("<")),
        Phrase == phrase(phrase_list(Items), _),
        tran_phrase_list_0(Items, Prefix, English),
        commit,
    };
    rules.rule("phrase list with a role") = {
        Phrase == phrase(phrase_list(Items), _),
        tran_phrase_list_0(Items, Prefix, English),
        commit,
    };
    rules.rule("phrase list") = {
        Phrase == phrase_list(Items),
        tran_phrase_list_0(Items, Prefix, English),
        commit,
    };
    // Whatever the caller wants, a participle phrase is an "-ing" phrase of its own.
    rules.rule("participle phrase") = {
        Phrase == participle_np(Inner, _),
        tran_phrase_0(Inner, "", "", "present_participle", Prefix, English),
    };
    // 問題是 他 不 來: the clause after 是 is a noun clause with no subject of the sentence's.
    rules.rule("noun clause after 是") = {
        Phrase == phrase(Clause, _),
        Verb == "是",
        Clause == sub_clause(_, _, _, _, _),
        commit,
        tran_sub_clause_0(Clause, "noun", "", Prefix, English),
    };
    rules.rule("subjectless clause of being") = {
        Phrase == phrase(Clause, _),
        Clause == sub_clause(_, _, np2s(nil, _), VerbPhrase, _),
        get_verb_0(VerbPhrase, MainVerb),
        is_verb(MainVerb, "be"),
        commit,
        tran_sub_clause_0(Clause, "noun", "", Prefix, English),
    };
    rules.rule("subjectless passive clause with 是") = {
        Phrase == phrase(Clause, _),
        Clause == sub_clause(_, _, np2s(nil, _), phrase(passive_voice(auxiliary("是"), _, _, _), _), _),
        tran_sub_clause_0(Clause, "noun", "", Prefix, English),
    };
    rules.rule("noun clause") = {
        Phrase == phrase(Clause, _),
        Clause == sub_clause(_, _, _, _, _),
        commit,
        tran_sub_clause_0(Clause, "noun", Subject, Prefix, English),
    };
}

void add_participles_and_infinitives(Rules<tran_phrase_0> rules) {
    auto [Phrase, Subject, Verb, Form, Prefix, English] = rules.arguments();
    SyntVar Inner, VerbPhrases;
    TextVar Lead;

    // The participle once more: a second chance after the noun-phrase rules.
    rules.rule("participle phrase again") = {
        Phrase == participle_np(Inner, _),
        tran_phrase_0(Inner, "", "", "present_participle", Prefix, English),
    };
    // 決定 去 還是 留: "decide whether to go or stay", but not in a question.
    rules.rule("infinitive of a choice") = {
        !withmark("?"),
        Phrase == infinitive(VerbPhrases, _),
        VerbPhrases == vp2s(items({_, conjunction("還是"), _}), _),
        text_join(Prefix, " whether to", Lead),
        commit,
        tran_phrases_0(VerbPhrases, Subject, "", "root", Lead, English),
    };
    // 期盼 見到 你: "look forward to see you"; the verb's English ends with the "to" already.
    rules.rule("infinitive") = {
        Phrase == infinitive(VerbPhrases, _),
        english_join_unrepeated(Prefix, " to", Lead),
        commit,
        tran_phrases_0(VerbPhrases, Subject, "", "root", Lead, English),
    };
}

}  // namespace talmo::generation
