// The translation driver: one sentence through lexical analysis, the parser and generation.
#include "engine/api/relations.h"
#include "engine/machine/limits.h"
#include "generation/stage.h"
#include "lexical/stage.h"
#include "parser/stage.h"

namespace talmo::api {

void define_driver() {
    {
        Rules<talmo1> rules;
        auto [Source, Result, MaxLen, Mode] = rules.arguments();
        IntVar Mark;
        TextVar English;
        // The newest choice point is the exported function's fallback: aborting to it ends the
        // translation with the empty text, past the sentence's last reading.
        rules.rule("one sentence") = {
            take_mark(Mark),
            remove_all(saveb),
            add_last(saveb(Mark)),
            english_of_sentence(Source, Mode, English),
            length_english(English, MaxLen, Result),
            commit,
        };
    }
    {
        Rules<english_of_sentence> rules;
        auto [Source, Mode, English] = rules.arguments();
        SenlistVar Words;
        SyntVar Tree;
        IntVar Ended;
        rules.rule("through the stages") = {
            lexical::vek_0(Source, Words, Mode),
            parser::cep_0(Words, Tree),
            generation::cet_0(Tree, English),
            commit,
        };
        // Whenever the stages fail, not only where their English would be empty, the words are
        // read again, each by itself. It is there for a sentence whose structure has no English:
        // 張 alone is read as a measure word, whose English is empty, and 下下 gets none from any
        // pass, and generation's capital-letter step fails on an empty text, so the stages fail.
        // Each word gets the English of one of its readings, or of its characters where it has
        // none (english_for_word), which need not fit the sentence. It runs also after a pass of
        // the stages reached its bound, and repeats none of the work that did: a lexical stage
        // that reached its bound reads each dictionary word by itself at once, and the English of
        // a list of words is far less work than a structure's. So it costs at most one more bound of the
        // lexical stage, of word by word and of generation each. A parser that failed has left
        // the words' facts behind; generation empties them.
        rules.rule("each word by itself") = {
            !pass_ended(static_cast<int>(word_pass)),
            clear(Section::dicdba),
            passes_ended(Ended),
            english_of_each_word(Source, Mode, Ended, English),
            commit,
        };
        // The parser's word-by-word pass is the reading of each word already: reading the words
        // once more would make the same calls. The line ends with error 1001, as one that fills
        // working memory does, and the host translates it in pieces.
        rules.rule("the words past their bound") = {
            pass_ended(static_cast<int>(word_pass)),
            end_past_work_bound(),
            fail,
        };
    }
    {
        Rules<english_of_each_word> rules;
        auto [Source, Mode, Ended, English] = rules.arguments();
        SenlistVar Words;
        SyntVar Tree;
        IntVar Now;
        rules.rule("each word by itself") = {
            lexical::vek_0(Source, Words, Mode),
            parser::bCEP0::each_word(Words, Tree),
            generation::bCET0::each_word_in_english(Tree, English),
            commit,
        };
        // A reading of each word that reached a bound of its own: the line is too long for any
        // reading, and ends as above.
        rules.rule("past a bound of its own") = {
            passes_ended(Now),
            Now > Ended,
            end_past_work_bound(),
            fail,
        };
    }
    {
        Rules<length_english> rules;
        rules.stand_in(StandIn::replaces, "engine/api/term_files.native.cpp");
        auto [English, MaxLen, Cut] = rules.arguments();
        IntVar Length, Shorter;
        TextVar Front, Rest;
        rules.rule("short enough") = {text_length(English, Length), Length <= MaxLen, Cut == English, commit};
        // The cut keeps whole characters: a text that ended on a lead byte would take the NUL
        // as its second byte. A negative MaxLen fails.
        rules.rule("cut to the maximum between characters") = {
            first_bytes(MaxLen, English, Front, Rest),
            cut_suffix_chars(English, Rest, _),
            commit,
            Cut == Front,
        };
        // "「哈囉」" cut at 1 byte gives "": the maximum falls inside 「, which began a byte before.
        rules.rule("cut before the character that the maximum splits") = {
            MaxLen > 0,
            Shorter == MaxLen - 1,
            first_bytes(Shorter, English, Cut, _),
        };
    }
}

}  // namespace talmo::api
