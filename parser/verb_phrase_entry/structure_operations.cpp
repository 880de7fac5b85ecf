// List and term operations of the verb-phrase module: the last item, word-pair tables, one item
// replaced, attribute lists simplified, and an adverb reading made from an adjective.
#include "parser/verb_phrase_entry/verb_phrase_entry.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP5 {
namespace {

// A verb missing from this table makes verb_as_noun fail, since member2 then finds no pair.
Term<Strllist> verbs_as_nouns() { return {{"集結", "concentration"}, {"執教", "teaching"}}; }

void add_last_items() {
    {
        // For three words the first rule steps twice and the second gives the third word. No rule
        // takes nil, so an empty list fails.
        Rules<last> rules;
        rules.stand_in(StandIn::replaces, "parser/verb_phrase_entry/structure_operations.native.cpp");
        auto [Words, Item] = rules.arguments();
        SenlistVar T;
        rules.rule("a later item") = {Words == cons(_, T), T != nil, commit, last(T, Item)};
        rules.rule("the only item") = {Words == cons(Item, nil)};
    }
    {
        // [adverb("很"), verb("好")] gives "", [verb("好"), adverb("了")] gives 了.
        Rules<last_adverb> rules;
        // A closing verb succeeds with "", which a caller can tell from failure; an empty list, or
        // one ending in another kind of item, fails. The native function must keep the same three
        // outcomes.
        rules.stand_in(StandIn::replaces, "parser/verb_phrase_entry/structure_operations.native.cpp");
        auto [Items, Word] = rules.arguments();
        SyntListVar T;
        rules.rule("a last adverb") = {Items == cons(adverb(Word), nil)};
        rules.rule("a later item") = {Items == cons(_, T), T != nil, commit, last_adverb(T, Word)};
        rules.rule("a last verb") = {Items == cons(verb(_), nil), Word == ""};
    }
}

void add_tables_and_terms() {
    {
        Rules<member2> rules;
        auto [Key, Value, Table] = rules.arguments();
        rules.rule("the first pair with the key") = {table_value(Key, Table, Value)};
    }
    {
        Rules<verb_as_noun> rules;
        auto [Verb, English] = rules.arguments();
        rules.rule("a listed verb") = {member2(Verb, English, verbs_as_nouns()), commit};
    }
    {
        // verb("有") replaced by verb("是") in a verb list.
        Rules<substitute> rules;
        // With Old b and New c, [a, b, b] gives [a, c, b]. Without the commit, a retry could pass
        // over the first b and give [a, b, c]. A list that lacks Old fails, because no rule takes
        // nil.
        auto [Items, Old, New, Result] = rules.arguments();
        SyntVar H;
        SyntListVar T, R;
        rules.rule("the first occurrence") = {Items == cons(H, T), H == Old, commit, Result == cons(New, T)};
        rules.rule("a later occurrence") = {
            Items == cons(H, T), substitute(T, Old, New, R), Result == cons(H, R)};
    }
    {
        // Nothing commits here, so the simplified reading comes first and a retry gives the phrase
        // unchanged through the last rule. M, the function of the attributes, is carried over as
        // it was.
        Rules<simplfied_nps> rules;
        auto [Items, Result] = rules.arguments();
        SyntListVar Mods, S, T, RT;
        SyntVar M, N, R, H;
        rules.rule("no items") = {Items == nil, Result == nil};
        rules.rule("a noun phrase with plain attributes") = {
            Items == cons(phrase(noun_phrase(adjs(Mods, M), N), R), T),
            simplfied_adjs(Mods, S),
            simplfied_nps(T, RT),
            Result == cons(phrase(noun_phrase(adjs(S, M), N), R), RT),
        };
        rules.rule("an item as it is") = {Items == cons(H, T), simplfied_nps(T, RT), Result == cons(H, RT)};
    }
    {
        // The commit keeps the dropping rule from also removing a plain adjective on a retry.
        // Order is preserved: adjective, prepositional attribute, adjective leaves the two
        // adjectives.
        Rules<simplfied_adjs> rules;
        auto [Mods, Kept] = rules.arguments();
        SyntVar H;
        SyntListVar T, K;
        rules.rule("no attributes") = {Mods == nil, Kept == nil};
        rules.rule("a plain adjective is kept") = {
            Mods == cons(H, T),
            H == adj_ph(advs1(_), adjective(_)),
            commit,
            simplfied_adjs(T, K),
            Kept == cons(H, K),
        };
        rules.rule("any other attribute is dropped") = {Mods == cons(_, T), simplfied_adjs(T, Kept)};
    }
    {
        // The new fact makes the first rule succeed at the next call for the same word, so the
        // adjective is not looked up again. once takes a single English word from it.
        Rules<adv_or_adj> rules;
        auto [Word] = rules.arguments();
        TextVar E;
        rules.rule("an adverb") = {is_adverb(Word, _), commit};
        // 快: the adjective "quick" also serves as an adverb.
        rules.rule("an adjective") = {once({is_adjective(Word, E)}), add_last_new(is_adverb(Word, E))};
    }
}

}  // namespace

void define_structure_operations() {
    add_last_items();
    add_tables_and_terms();
}

}  // namespace talmo::parser::bCEP5
