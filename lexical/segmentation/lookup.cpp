// Dictionary lookup: the main dictionary's entry with the user dictionary's classes in front and
// its idioms merged in by length. Every lookup first polls the Escape key.
#include "engine/api/relations.h"
#include "lexical/segmentation/segmentation.h"

namespace talmo::lexical {
namespace {

// The entry stored under exactly this word; the index may land on a longer word that shares the
// cut key, which the pattern refuses.
Step stored_entry(const Term<Int>& selector, const Term<Int>& index, const Term<Text>& key,
                  const Term<ClassL>& classes, const Term<IdiomL>& idioms) {
    IntVar Entry;
    return all({
        api::term_file_key_search(selector, index, key, Entry),
        api::term_file_read_term(selector, Entry, word(key, classes, idioms)),
    });
}

void add_lookup() {
    {
        Rules<lookupdic> rules;
        auto [Word, Classes, Idioms] = rules.arguments();
        IntVar Escape, Mark, Index;
        ClassLVar MainClasses, UserClasses;
        IdiomLVar MainIdioms, UserIdioms;

        // Escape abandons the whole translation: back to its abort point, past every rule that
        // would otherwise tidy up.
        rules.rule("Escape pressed") = {
            key_escape_state(Escape),
            Escape != 0,
            saveb(Mark),
            abort_to(Mark),
            fail,
        };
        rules.rule("the main dictionary") = {
            bt(Index),
            stored_entry(api::dba, Index, Word, MainClasses, MainIdioms),
            lookupuserdic(Word, UserClasses, UserIdioms),
            join_lists<Classs>(UserClasses, MainClasses, Classes),
            insert_idiom(UserIdioms, MainIdioms, Idioms),
            commit,
        };
        rules.rule("the user dictionary alone") = {lookupuserdic(Word, Classes, Idioms), commit};
    }
    {
        Rules<lookupuserdic> rules;
        rules.stand_in(StandIn::answers_first, "lexical/segmentation/lookup.native.cpp");
        auto [Word, Classes, Idioms] = rules.arguments();
        IntVar Index;
        rules.rule("the user dictionary") = {
            bt1(Index), stored_entry(api::dba1, Index, Word, Classes, Idioms), commit};
        rules.rule("no entry") = {Classes == nil, Idioms == nil};
    }
}

void add_idiom_merge() {
    {
        Rules<insert_idiom> rules;
        rules.stand_in(StandIn::answers_first, "lexical/segmentation/segmentation.native.cpp");
        auto [UserIdioms, MainIdioms, Idioms] = rules.arguments();
        TextVar Form;
        ClassLVar Classes;
        IdiomLVar More, Merged;
        rules.rule("no user idioms") = {UserIdioms == nil, commit, Idioms == MainIdioms};
        rules.rule("the first user idiom, then the others") = {
            UserIdioms == cons(id(Form, Classes), More),
            insert_idiom1(Form, Classes, MainIdioms, Merged),
            insert_idiom(More, Merged, Idioms),
        };
    }
    {
        Rules<insert_idiom1> rules;
        auto [Form, Classes, Idioms, Out] = rules.arguments();
        TextVar Other;
        ClassLVar OtherClasses, Joined;
        IdiomVar First;
        IdiomLVar More, Inserted;
        IntVar Length, OtherLength;
        rules.rule("at the end") = {Idioms == nil, commit, Out == cons<IdiomL>(id(Form, Classes), nil)};
        // The user's classes come first in an idiom that both dictionaries have.
        rules.rule("the same form") = {
            Idioms == cons(id(Other, OtherClasses), More),
            Other == Form,
            commit,
            join_lists<Classs>(Classes, OtherClasses, Joined),
            Out == cons(id(Form, Joined), More),
        };
        // A new form goes behind the forms of its own length.
        rules.rule("before a shorter form") = {
            Idioms == cons(id(Other, _), _),
            text_length(Form, Length),
            text_length(Other, OtherLength),
            Length > OtherLength,
            commit,
            Out == cons(id(Form, Classes), Idioms),
        };
        rules.rule("after a form as long or longer") = {
            Idioms == cons(First, More),
            insert_idiom1(Form, Classes, More, Inserted),
            Out == cons(First, Inserted),
        };
    }
}

}  // namespace

void define_lookup() {
    add_lookup();
    add_idiom_merge();
}

}  // namespace talmo::lexical
