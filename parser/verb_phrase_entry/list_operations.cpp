// List operations, property records and small vetoes of the verb-phrase module.
#include "parser/verb_phrase_entry/verb_phrase_entry.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP5 {
namespace {

// The first two walk down Front and put its items before Back, which becomes the tail of the
// result: [a, b] and [c] give a, then b, then [c]. They differ in the type of the items.
void add_appends() {
    {
        Rules<append> rules;
        auto [Front, Back, Whole] = rules.arguments();
        SyntVar H;
        SyntListVar T, W;
        rules.rule("nothing in front") = {Front == nil, Whole == Back};
        rules.rule("first item in front") = {Front == cons(H, T), append(T, Back, W), Whole == cons(H, W)};
    }
    {
        Rules<append_words> rules;
        auto [Front, Back, Whole] = rules.arguments();
        SenVar H;
        SenlistVar T, W;
        rules.rule("nothing in front") = {Front == nil, Whole == Back};
        rules.rule("first item in front") = {
            Front == cons(H, T), append_words(T, Back, W), Whole == cons(H, W)};
    }
    {
        // The items of Whole in front of its tail Back: [a, b, c] before [c] is [a, b].
        Rules<append_front> rules;
        auto [Front, Back, Whole] = rules.arguments();
        SenVar H;
        SenlistVar T, F;
        // Back must be known, since an open one would match Whole at once and give an empty Front.
        // The commit stops the search at the first match.
        rules.rule("the tail reached") = {Whole == Back, commit, Front == nil};
        // If Back is not a tail of Whole, the items run out and neither rule applies, so the call
        // fails.
        rules.rule("one more item in front") = {
            Whole == cons(H, T), append_front(F, Back, T), Front == cons(H, F)};
    }
}

// Class selects the table to ask. "verb" covers both kinds of verb, while "verbvt" and "verbvi"
// ask for one kind. A class not named here matches no rule.
void add_property_records() {
    {
        Rules<get_property> rules;
        auto [Word, Class, Second, Third] = rules.arguments();
        rules.rule("noun") = {Class == "noun", noun_property(Word, Second, Third, _, _, _, _, _)};
        // The transitive records come before the intransitive ones.
        rules.rule("verb, transitive") = {Class == "verb", vt_property(Word, Second, Third, _, _, _, _)};
        rules.rule("verb, intransitive") = {Class == "verb", vi_property(Word, Second, Third, _, _, _)};
        rules.rule("transitive verb") = {Class == "verbvt", vt_property(Word, Second, Third, _, _, _, _)};
        rules.rule("intransitive verb") = {Class == "verbvi", vi_property(Word, Second, Third, _, _, _)};
        rules.rule("adjective") = {Class == "adjective", adj_property(Word, Second, Third, _, _, _)};
        rules.rule("adverb") = {Class == "adverb", adv_property(Word, Second, Third, _, _, _)};
        rules.rule("preposition") = {Class == "preposition", prep_property(Word, Second, Third, _, _)};
    }
    {
        // 甲;乙;丙 holds 甲 and 乙: a word counts only with its closing ";".
        Rules<str_to_list> rules;
        auto [Text, List] = rules.arguments();
        // Position counts from 1: in "a;b" it is 2, so Length is 1, Front is "a", After is ";b"
        // and Tail is "b". The semicolon has to be taken off After, or the next round would find
        // it again.
        IntVar Position, Length;
        TextVar Front, After, Tail;
        StrlistVar More;
        rules.rule("a word closed by ;") = {
            find_byte(Text, ';', Position),
            Length == Position - 1,
            first_bytes(Length, Text, Front, After),
            first_byte(After, _, Tail),
            commit,
            str_to_list(Tail, More),
            List == cons(Front, More),
        };
        // This has no test of its own and is also the end of the recursion. The commit above keeps
        // it from cutting the list short while a semicolon remains.
        rules.rule("no further word") = {List == nil};
    }
}

void add_small_vetoes() {
    {
        Rules<rid_of_you> rules;
        auto [Words, Rest] = rules.arguments();
        rules.rule("有 or a word of having") = {drops_first(Words, {"有", "具有", "裝有", "備有"}, Rest),
                                                commit};
        // Reached when no listed word stands in front; after a drop, the commit rules out the
        // undropped reading.
        rules.rule("nothing to drop") = {Rest == Words};
    }
    {
        Rules<aux_cls_cons> rules;
        rules.stand_in(StandIn::answers_first, "parser/recognisers/leading_words.native.cpp");
        auto [Words, Role] = rules.arguments();
        // The refusal ends the whole test, so the rule below, which accepts anything, is not
        // tried. The general entry then gives up this reading.
        rules.rule("應能 in a clause") = {Role == "cls_predicator", auxiliary_0("應能", Words, _), refuse()};
        rules.rule("any other words") = {};
    }
    {
        // Any subject that fits neither rule fails, as there is no accepting rule at the end.
        Rules<property_b_cond> rules;
        auto [Subject] = rules.arguments();
        rules.rule("a person") = {has_noun_letter(Subject, 'u'), commit};
        rules.rule("a living thing that is not a place") = {
            !has_noun_letter(Subject, 'm'),
            has_noun_letter(Subject, 'l'),
            has_noun_letter(Subject, 'n'),
            commit,
        };
    }
    {
        // The two refusals cover opposite roles, so at most one can apply to a call; a verb that
        // passes both is accepted by the last rule.
        Rules<no_cls_vp0_cons> rules;
        rules.stand_in(StandIn::replaces, "parser/verb_phrase_entry/word_tests.native.cpp");
        auto [Verb, Role] = rules.arguments();
        rules.rule("發生 outside a clause") = {
            Role != "cls_predicator",
            replaced_by_dic_0("verb", Verb, 'G', {"發生"}),
            refuse(),
        };
        rules.rule("verbs that a clause cannot end in") = {
            Role == "cls_predicator",
            member_0(Verb, {"通風", "供貨", "關係", "有"}),
            refuse(),
        };
        rules.rule("any other verb") = {};
    }
    {
        Rules<cls_constraint> rules;
        rules.stand_in(StandIn::replaces, "parser/verb_phrase_entry/word_tests.native.cpp");
        auto [Verb, Role] = rules.arguments();
        rules.rule("verb that cannot head a clause") = {
            Role == "cls_predicator",
            replaced_by_dic_0(
                "verb",
                Verb,
                'p',
                {"認為", "欣接", "給", "為", "來信", "到", "希望", "壞", "見", "是", "隨函寄上", "成功"}),
            refuse(),
        };
        // text_join leaves the second part open, so any verb beginning with 所 is refused.
        rules.rule("所 verb in a clause") = {Role == "cls_predicator", text_join("所", _, Verb), refuse()};
        rules.rule("any other verb") = {};
    }
    {
        // This is a look ahead: the words after a closing preposition or a bracket are not
        // returned, so the caller still has them all to read.
        Rules<prep_vp_end> rules;
        auto [Words] = rules.arguments();
        TextVar P;
        rules.rule("phrase end") = {phrase_end_0(Words), commit};
        rules.rule("closing preposition") = {
            preposition_0(P, Words, _),
            has_letter("preposition", P, 'd'),
            commit,
        };
        rules.rule("bracket") = {begins(Words, {"("}, _)};
    }
}

}  // namespace

// The entry rules rely on these definitions: the general entry calls aux_cls_cons, and the rule
// for 對 X 進行 了 calls append.
void define_list_and_property_operations() {
    add_appends();
    add_property_records();
    add_small_vetoes();
}

}  // namespace talmo::parser::bCEP5
