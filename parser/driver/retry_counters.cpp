// The arrival counters of the two sentence-continuation rules: raised each time their general
// rule is reached, kept in facts so that returning to an earlier alternative does not lower them.
#include "parser/driver/driver.h"
#include "parser/sentences/sentences.h"

namespace talmo::parser::bCEP0 {

void define_retry_counters() {
    {
        Rules<handle_c1_counter> rules;
        IntVar N;
        rules.rule("raised") = {
            c1_counter(N),
            remove(c1_counter(N)),
            add_last(c1_counter(N + 1)),
            commit,
        };
        rules.rule("started") = {add_last(c1_counter(0))};
    }
    {
        Rules<handle_c2_counter> rules;
        IntVar N;
        rules.rule("raised") = {
            c2_counter(N),
            remove(c2_counter(N)),
            add_last(c2_counter(N + 1)),
            commit,
        };
        rules.rule("started") = {add_last(c2_counter(0))};
    }
}

}  // namespace talmo::parser::bCEP0
