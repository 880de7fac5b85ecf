// The translation driver: one sentence through lexical analysis, the parser and generation.
#include "engine/api/relations.h"
#include "generation/stage.h"
#include "lexical/stage.h"
#include "parser/stage.h"

namespace talmo::api {

void define_driver() {
    {
        Rules<talmo1> rules;
        auto [Source, Result, MaxLen, Mode] = rules.arguments();
        IntVar Mark;
        SenlistVar Words;
        SyntVar Tree;
        TextVar English;
        // The newest choice point is the exported function's fallback: aborting to it ends the
        // translation with the empty text.
        rules.rule("one sentence through the stages") = {
            take_mark(Mark),
            remove_all(saveb),
            add_last(saveb(Mark)),
            lexical::vek_0(Source, Words, Mode),
            parser::cep_0(Words, Tree),
            generation::cet_0(Tree, English),
            length_english(English, MaxLen, Result),
            commit,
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
