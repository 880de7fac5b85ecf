// Where a phrase may end, the split at a 的 that ends one, and the small adjustments of a word
// list's edges before and during the analysis.
#include "parser/clauses/support.h"
#include "parser/driver/driver.h"

namespace talmo::parser::bCEP0 {
namespace {

// Both phrase-end tests look through these words. The native file holds its own BIG5 copy of the
// list, so a change here has to be made there too.
Term<Strlist> final_particles() { return {"吧", "嗎", "呢", "啊", "呵"}; }

// Tells from the first words whether a phrase may end here, calling itself on the rest after a
// word that is looked through. 的 吧 with nothing after it passes 的, then 吧, and holds on the empty
// list.
void add_phrase_end() {
    Rules<phrase_end_0> rules;
    // The native walk runs in place of these rules except in the reference build, so the words and
    // outcomes of the two must stay the same.
    rules.stand_in(StandIn::replaces, "parser/driver/word_lists.native.cpp");
    auto [Words] = rules.arguments();
    TextVar W, Verb;
    SenlistVar Rest;

    rules.rule("end word") = {
        Words == cons(single(W), _),
        in_list(W, {".",    ",",    "和",   "或", "及",   "與",   "-",      "(",       "<",
                    "…",    "以及", "^",    "而", "且",   "並",   "而且",   "並且",    "但",
                    "但是", "可",   "可是", "又", "或者", "咋辦", "怎麼辦", "該怎麼辦"}),
        commit,
    };
    // 了 and 的 are looked through: 了 嗎 , ... ends a phrase.
    rules.rule("了 before an end") = {
        Words == cons(single("了"), Rest),
        phrase_end_0(Rest),
        commit,
    };
    rules.rule("的 before an end") = {
        Words == cons(single("的"), Rest),
        phrase_end_0(Rest),
        commit,
    };
    // The commit comes before the recursive call: once the word is a particle, the answer is that
    // of the words after it.
    rules.rule("final particle") = {
        Words == cons(single(W), Rest),
        in_list(W, final_particles()),
        commit,
        phrase_end_0(Rest),
    };
    // 我 去: a new clause with the subject 我 begins.
    rules.rule("我 and a verb") = {
        Words == list<Senlist>({single("我"), single(Verb)}, _),
        commit,
        once({is_verb(Verb, _)}),
    };
    rules.rule("no words") = {Words == nil};
}

// A narrower test than phrase_end_0: a full stop ".", a bracket or a dash is not listed as an end,
// and a word such as 但 has to pass the conjunction rule instead of ending the phrase outright.
void add_phrase_end0() {
    Rules<phrase_end0_0> rules;
    auto [Words] = rules.arguments();
    TextVar W, Verb;
    SenlistVar Rest;

    rules.rule("comma") = {
        Words == cons(single(","), _),
        commit,
    };
    // The commit comes last here, so when the rest is no end the conjunction rule below may still
    // be tried on 了. For 的 the commit comes first and closes that way.
    rules.rule("了 before an end") = {
        Words == cons(single("了"), Rest),
        phrase_end0_0(Rest),
        commit,
    };
    rules.rule("的 before an end") = {
        Words == cons(single("的"), Rest),
        commit,
        phrase_end0_0(Rest),
    };
    rules.rule("final particle") = {
        Words == cons(single(W), Rest),
        in_list(W, final_particles()),
        commit,
        phrase_end0_0(Rest),
    };
    // 和 before a verb phrase or a predicative adjective, when 和 has the conjunction letter a.
    rules.rule("conjunction before a predicate") = {
        Words == cons(single(W), Rest),
        replaced_by_dic_0("conjunction", W, 'a', nil),
        phrase_end0_c(Rest),
        commit,
    };
    // After the commit, 我 before a single word that is no verb fails for good. 我 as the last word
    // does not match this rule at all.
    rules.rule("我 and a verb") = {
        Words == list<Senlist>({single("我"), single(Verb)}, _),
        commit,
        once({is_verb(Verb, _)}),
    };
    // The nil tail matters: 。 with words after it is no end by this rule.
    rules.rule("the full stop alone") = {Words == list<Senlist>({single("。")}, nil)};
    rules.rule("no words") = {Words == nil};
}

// Splits the words at the first 的 after which a phrase may end; that 的 goes into neither part. 我 的
// 書 是 他 的 passes the first 的, as 書 follows it, and gives 我 的 書 是 他 and an empty rest.
void add_end_de() {
    Rules<search_end_de_0> rules;
    // The native check only fails early, for words without a plain 的; where there is one, these
    // rules decide.
    rules.stand_in(StandIn::answers_first, "parser/driver/word_lists.native.cpp");
    auto [Words, Before, After] = rules.arguments();
    SenVar Item;
    SenlistVar Rest, Passed;

    // The commit makes the first fitting 的 final, so no later one is offered on a retry.
    rules.rule("的 that ends a phrase") = {
        Words == cons(single("的"), Rest),
        phrase_end_0(Rest),
        commit,
        Before == nil,
        After == Rest,
    };
    // Puts each passed item back in front of Before on the way out. An empty list matches neither
    // rule, so running out of words fails.
    rules.rule("further on") = {
        Words == cons(Item, Rest),
        search_end_de_0(Rest, Passed, After),
        Before == cons(Item, Passed),
    };
}

void add_leading_conjunction() {
    Rules<rid_of_conj> rules;
    auto [Words, Out] = rules.arguments();
    TextVar Conj;
    SenlistVar Rest;

    // 而且 , 由於 ... keeps its 而且.
    rules.rule("而且 dropped") = {
        conjunction_0(Conj, Words, Rest),
        !(Rest == list<Senlist>({single(","), single("由於")}, _)),
        member_0(Conj, {"而且"}),
        commit,
        Out == Rest,
    };
    // Has no condition, so words that begin with another conjunction, or with none, come back as
    // they are and the call still succeeds.
    rules.rule("unchanged") = {Out == Words};
}

void add_verb_first() {
    {
        Rules<change_sentence> rules;
        auto [Words, Out] = rules.arguments();
        // 已 is tried before the empty text. With the bare verb first, 來函 已 收悉 would split after 已
        // and leave it behind 來函.
        TextVar Verb, Already, Key;
        SenlistVar Before, After, Joined;

        // 來函 已 收悉 becomes 已 收悉 來函: "(we) have received your letter". 收悉 is tried once:
        // the search records nothing, so a second try after 敬悉 would fail as the first did.
        rules.rule("receipt verb closing the first stretch") = {
            member1_2(Verb, {"收悉", "敬悉", "知悉"}),
            is_verb(Verb, _),
            member1_2(Already, {"已", ""}),
            text_join(Already, Verb, Key),
            searchkeystr1_0(Words, Key, Before, After),
            commaornull(After),
            append_words(Before, After, Joined),
            append_single_0(Already, cons(single(Verb), Joined), Out),
            commit,
        };
        rules.rule("unchanged") = {Out == Words};
    }
    {
        // Keeps change_sentence to a verb that closes its stretch: in 收悉 來函 a word follows the
        // verb, so the order stays.
        Rules<commaornull> rules;
        auto [Words] = rules.arguments();
        rules.rule("no words") = {Words == nil};
        rules.rule("a comma next") = {Words == cons(single(","), _)};
    }
}

// rid_of_conj2 takes a connective off the front and hands back its text, and form_conj picks one
// of two such texts. In both, the empty text means there is nothing to say.
void add_connectives() {
    {
        Rules<rid_of_conj2> rules;
        auto [Words, Rest, Conj] = rules.arguments();
        TextVar C, English;
        SenlistVar AfterComma;

        // Stands before the comma rule so that a comma and the conjunction after it go together.
        // The commit precedes is_conj, so a listed word without an entry there fails the call and
        // does not fall to the rules below.
        rules.rule("linking conjunction") = {
            get_comma_0(Words, AfterComma),
            conjunction_0(C, AfterComma, Rest),
            member_0(C,
                     {"而且",
                      "並且",
                      "且",
                      "而",
                      "因此",
                      "並",
                      "因而",
                      "以及",
                      "及",
                      "因為",
                      "但是",
                      "並非",
                      "否則",
                      "但",
                      "或",
                      "或者",
                      "姑且不說",
                      "姑且不論"}),
            commit,
            is_conj(C, English),
            text_join(English, " ", Conj),
        };
        rules.rule("a comma") = {
            Words == cons(single(","), Rest),
            Conj == ",",
        };
        // 還是 is removed without any English; only Rest tells this case from the one where nothing
        // was taken.
        rules.rule("還是") = {
            conjunction_0(C, Words, Rest),
            C == "還是",
            Conj == "",
        };
        rules.rule("nothing taken") = {Rest == Words, Conj == ""};
    }
    {
        Rules<form_conj> rules;
        auto [First, Second, Conj] = rules.arguments();
        // The commit keeps First from coming back as a second answer. "," and "but " give "but ",
        // while "," and an empty text give ",".
        rules.rule("the second") = {Second != "", commit, Conj == Second};
        rules.rule("the first") = {Conj == First};
    }
}

}  // namespace

// Each call fills predicates of its own, so the order that counts is that of the rules inside each
// predicate.
void define_word_lists() {
    add_phrase_end();
    add_phrase_end0();
    add_end_de();
    add_leading_conjunction();
    add_verb_first();
    add_connectives();
}

}  // namespace talmo::parser::bCEP0
