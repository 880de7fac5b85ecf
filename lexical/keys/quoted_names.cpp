// Names inside quotation marks: the English of one key of a quoted text, from an idiom of the key
// that covers the whole rest, from a surname idiom that begins it, or from the key's own name
// reading.
#include "lexical/keys/keys.h"
#include "lexical/vocabulary.h"
#include "lexical/word_facts/word_facts.h"

namespace talmo::lexical {

void define_quoted_names() {
    {
        Rules<handle_name> rules;
        auto [N, Text, Classes, Idioms, Meaning, Rest] = rules.arguments();
        TextVar Form, Left, Context;
        ClassLVar IdiomClasses;
        MeanLVar Meanings;
        IdiomLVar Candidates;

        // Only the first key of the quoted text may take the rest as an idiom. Of the hundreds of
        // idioms of 小, only those whose form may begin with 王 are matched against the 王 of 小王.
        rules.rule("an idiom covering the rest") = {
            N == 1,
            idioms_that_may_meet(Text, Idioms, Candidates),
            member1_idiom(id(Form, IdiomClasses), Candidates),
            eqq_name(Text, Form, Left),
            !first_token(Left, _, _),
            get_name_meaning(IdiomClasses, Meaning),
            commit,
            Rest == Left,
        };
        // 司馬炎: a surname of two keys, an idiom of its first key, before the given name gives
        // "Sima Yan", not "司Ma Yan"; only a surname idiom may leave part of the rest.
        rules.rule("a surname idiom before the given name") = {
            N == 1,
            idioms_that_may_meet(Text, Idioms, Candidates),
            member1_idiom(id(Form, IdiomClasses), Candidates),
            first_token(Form, _, _),
            eqq_name(Text, Form, Left),
            member1_class(class_(_, Meanings), IdiomClasses),
            member1_mean(mean(Meaning, Context), Meanings),
            context_has_mark(Context, 'Z'),
            context_has_mark(Context, 'N'),
            commit,
            Rest == Left,
        };
        rules.rule("the key's name reading") = {
            member1_class(class_(_, Meanings), Classes),
            member1_mean(mean(Meaning, Context), Meanings),
            context_has_mark(Context, 'Z'),
            commit,
            Rest == Text,
        };
    }
    {
        Rules<get_name_meaning> rules;
        auto [Classes, Meaning] = rules.arguments();
        MeanLVar Meanings;
        // A first noun class without meanings sends the search to the first class, not to a later
        // noun class.
        rules.rule("the first noun class") = {
            member_class(3, Meanings, Classes),
            Meanings == cons(mean(Meaning, _), _),
            commit,
        };
        rules.rule("the first class") = {Classes == cons(class_(_, cons(mean(Meaning, _), _)), _)};
    }
    {
        Rules<keys_to_meet> rules;
        auto [Text, Form, Key, Rest] = rules.arguments();
        rules.rule("a join may be a key of the form") = {
            joins_may_meet(Text, Form), commit, frontkey(Text, Key, Rest)};
        rules.rule("no join is") = {unjoined_frontkey(Text, Key, Rest)};
    }
    {
        Rules<eqq_name> rules;
        auto [Text, Form, Rest] = rules.arguments();
        TextVar Key, TextRest, FormRest;
        rules.rule("the form used up") = {!first_token(Form, _, _), commit, Rest == Text};
        // A form beginning with a character, or the 14 of 這14, is not looked for among the 2^n
        // joins of /a/b:/a/b or of 14/a/b:/a/b.
        rules.rule("the same key in both") = {
            keys_may_meet(Text, Form),
            keys_to_meet(Text, Form, Key, TextRest),
            frontkey(Form, Key, FormRest),
            eqq_name(TextRest, FormRest, Rest),
            commit,
        };
    }
}

}  // namespace talmo::lexical
