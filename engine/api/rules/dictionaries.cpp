// Opening and closing the dictionary files. The index facts are recorded only once every file
// of a call is open, and a close removes all its index facts before it closes any file.
#include "engine/api/relations.h"

namespace talmo::api {

// Defines the rules that open one, two or three dictionary files and close them again. An open
// joins each file's path, opens the file under a fixed selector and records the index it got as a
// fact: bt for dba, bt1 for dba1, bt2 for dba2. A close takes the indexes back from those facts,
// so each close rule belongs with the open rule that records the same set.
void define_dictionaries() {
    {
        Rules<open_dictionary_file> rules;
        auto [Selector, Name, Index] = rules.arguments();
        TextVar IndexName;
        // The index can only be opened by name inside the read transaction, so the steps run in
        // this order. A file that lists no index name makes the rule fail.
        rules.rule("open, read, first index") = {
            term_file_open(Selector, Name),
            term_file_begin_read(Selector),
            term_file_index_names(Selector, IndexName),
            term_file_index_open(Selector, IndexName, Index),
        };
    }
    {
        Rules<ce_dicopen1> rules;
        auto [Count, Dir] = rules.arguments();
        TextVar Name;
        IntVar Index;
        // Count is the number of dictionaries beyond the main one, so 0 here. Tested first, it
        // refuses any other count before a file is touched.
        rules.rule("the main dictionary") = {
            Count == 0,
            file_path_join(Dir, "cedict.ext", Name),
            open_dictionary_file(dba, Name, Index),
            add_last(bt(Index)),
            commit,
        };
    }
    {
        Rules<ce_dicopen2> rules;
        auto [Count, Dir, Second] = rules.arguments();
        TextVar Name1, Name2;
        IntVar Index1, Index2;
        // Second takes dba1, the selector that cedict0.ext has when three are open, so
        // longest_held_keys, which searches dba and dba1, can look words up in it.
        rules.rule("the main dictionary and one more") = {
            Count == 1,
            file_path_join(Dir, "cedict.ext", Name1),
            file_path_join(Dir, Second, Name2),
            open_dictionary_file(dba, Name1, Index1),
            open_dictionary_file(dba1, Name2, Index2),
            add_last(bt(Index1)),
            add_last(bt1(Index2)),
            commit,
        };
    }
    {
        Rules<ce_dicopen1_all> rules;
        auto [Count, Dir, Third] = rules.arguments();
        TextVar Name1, Name2, Name3;
        IntVar Index1, Index2, Index3;
        // Shares the relation name ce_dicopen1 with the two-argument form; the third argument
        // tells them apart.
        rules.rule("the main, the user and a third dictionary") = {
            Count == 2,
            file_path_join(Dir, "cedict.ext", Name1),
            file_path_join(Dir, "cedict0.ext", Name2),
            file_path_join(Dir, Third, Name3),
            open_dictionary_file(dba, Name1, Index1),
            open_dictionary_file(dba1, Name2, Index2),
            open_dictionary_file(dba2, Name3, Index3),
            add_last(bt(Index1)),
            add_last(bt1(Index2)),
            add_last(bt2(Index3)),
            commit,
        };
    }
    {
        Rules<close_dictionary_file> rules;
        auto [Selector, Index] = rules.arguments();
        // Undoes open_dictionary_file in reverse.
        rules.rule("index, transaction, file") = {
            term_file_index_close(Selector, Index),
            term_file_end_read(Selector),
            term_file_close(Selector),
        };
    }
    {
        Rules<ce_dicclose1> rules;
        IntVar Index;
        // Index is unknown until remove fills it in from the fact.
        rules.rule("the main dictionary") = {
            remove(bt(Index)),
            close_dictionary_file(dba, Index),
            commit,
        };
    }
    {
        Rules<ce_dicclose2> rules;
        IntVar Index1, Index2;
        // Each index must go with its own selector: bt1's with dba1, bt's with dba.
        rules.rule("the second, then the main dictionary") = {
            remove(bt(Index1)),
            remove(bt1(Index2)),
            close_dictionary_file(dba1, Index2),
            close_dictionary_file(dba, Index1),
            commit,
        };
    }
    {
        Rules<ce_dicclose3> rules;
        IntVar Index1, Index2, Index3;
        rules.rule("the third, the second, then the main dictionary") = {
            remove(bt(Index1)),
            remove(bt1(Index2)),
            remove(bt2(Index3)),
            close_dictionary_file(dba2, Index3),
            close_dictionary_file(dba1, Index2),
            close_dictionary_file(dba, Index1),
            commit,
        };
    }
}

}  // namespace talmo::api
