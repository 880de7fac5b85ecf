// Small tests and readers that the noun-phrase sequences consult: whether a subject may be handed
// on, relative clauses closed by 的 and a comma, a clause predicate with a second verb phrase.
#include "parser/noun_phrase_lists/groups.h"

namespace talmo::parser::bCEP7 {
namespace {

// A "who" clause with the predicate P, attached to whatever noun the caller gives it.
Term<Synt> who_clause(const Term<Synt>& predicate) {
    // No noun is passed in: both modify terms hold the literal text "Noun". The subject slot is an
    // empty sequence, because the noun that the clause describes is itself the one who acts, and
    // the predicate is the one part that varies.
    return adj_ph(
        sub_clause(
            conjunction("who"), modify("Noun"), np2s(nil, function("subject")), predicate, preposition("")),
        modify("Noun"));
}

// The tests here read ahead without consuming anything for the caller, except rid_of_dizhi, which
// hands back the words after the particle.
void add_tests() {
    {
        // 他 說 的 是 ...: a verb phrase or an adjective must follow 的.
        Rules<subject_cls_cond> rules;
        auto [Words] = rules.arguments();
        SenlistVar R1;
        rules.rule("a verb phrase") = {vp_begin(Words), commit};
        rules.rule("adverbs and an adjective") = {
            adj_adverbs0_0(_, Words, R1),
            adjective_0(_, R1, _),
        };
    }
    {
        // A list of refusals: words that match one of them cannot open a subject. Their order does
        // not change the answer, since each leads to the same no, but the empty rule has to come
        // after them all.
        Rules<nps_subject_cons> rules;
        auto [Words] = rules.arguments();
        TextVar A, V1, V2, N;
        SenlistVar After, Before;
        // The loop adds one rule for each word, all under the same name.
        for (const char* word : {"象", "以", "身處", "一群"}) {
            rules.rule("a leading word that opens no subject") = {
                Words == cons(single(word), _),
                refuse(),
            };
        }
        // ... 的 原則 包括 ...: the principles are the subject of 包括 themselves.
        rules.rule("的 before 原則包括") = {
            is_noun("原則", _),
            is_verb("包括", _),
            searchkeystr1_0(Words, "原則包括", Before, _),
            searchkeystr1_0(Before, "的", _, _),
            refuse(),
        };
        // The first three words must be an adjective and two verbs with the letters asked for, and
        // 的 must come somewhere after them. Without that 的 the words are not refused here.
        rules.rule("adjective and two verbs before 的") = {
            Words == cons(single(A), cons(single(V1), cons(single(V2), After))),
            is_adjective(A, _),
            has_letter("adjective", A, 'f'),
            has_letter("verb", V1, 'j'),
            is_verb(V2, _),
            searchkeystr1_0(After, "的", _, _),
            refuse(),
        };
        // Looks at the second word, whatever the first one is. 相對於 is also in the next loop, which
        // looks at the first word, so the two loops cover different positions.
        for (const char* word : {"大於", "相對於"}) {
            rules.rule("a comparison word second") = {
                Words == cons(_, cons(single(word), _)),
                refuse(),
            };
        }
        for (const char* word : {"相對於", "出馬"}) {
            rules.rule("a word first that opens no subject") = {
                Words == cons(single(word), _),
                refuse(),
            };
        }
        // The key 的良苦用心 spans two words, so it is found only where 的 stands directly before the
        // noun. The dictionary is asked first, which saves the search when the noun is not known.
        rules.rule("的 before 良苦用心") = {
            is_noun("良苦用心", _),
            searchkeystr1_0(Words, "的良苦用心", _, _),
            refuse(),
        };
        // 學生 就 可以 is refused: N is 學生 and the next two words fit exactly. With a word between 就
        // and 可以 the rule does not apply.
        rules.rule("a noun before 就 可以") = {
            Words == cons(single(N), cons(single("就"), cons(single("可以"), _))),
            is_noun(N, _),
            refuse(),
        };
        for (const char* word : {"被", "由"}) {
            rules.rule("a passive marker first") = {
                Words == cons(single(word), _),
                refuse(),
            };
        }
        // Reached when no refusal has matched, and then it accepts, even for an empty list of
        // words.
        rules.rule("otherwise") = {};
    }
    {
        // Refuses in one case, an object followed by 什麼; other roles pass with the same word.
        Rules<nps_c_cons> rules;
        auto [Role, Words] = rules.arguments();
        rules.rule("什麼 after an object") = {
            Role == "object",
            Words == cons(single("什麼"), _),
            refuse(),
        };
        rules.rule("otherwise") = {};
    }
    {
        // 極 之 重要, 慢 地 走: the particle after a degree adverb.
        Rules<rid_of_dizhi> rules;
        auto [Words, Rest] = rules.arguments();
        // With 地 走, Rest is 走. The commit matters: without it the rule below would also offer the
        // words with the particle still in front.
        for (const char* particle : {"之", "地"}) {
            rules.rule("a leading particle") = {
                Words == cons(single(particle), Rest),
                commit,
            };
        }
        rules.rule("no particle") = {Rest == Words};
    }
}

void add_relative_clauses() {
    {
        // Turns the words of a clause whose 的 is already gone into a "who" clause. The verb-phrase
        // reading commits once it reaches a phrase end, so the investor rule is tried only when
        // that reading fails.
        Rules<decomma_cls> rules;
        auto [Item, Words, Rest] = rules.arguments();
        TextVar H;
        SyntVar VP, NP;
        rules.rule("a verb-phrase series") = {
            adv_VPS_0(VP, _, "", "predicator", Words, Rest),
            phrase_end_0(Rest),
            commit,
            Item == who_clause(VP),
        };
        // 投資主體 的, ...: those who are the investors.
        rules.rule("being the investor") = {
            once({
                np_0(NP, "object", H, Words, Rest),
                phrase_end_0(Rest),
            }),
            H == "投資主體",
            Item == who_clause(vp2s({phrase(vp_pd(advs(nil),
                                                  copula_verbs(),
                                                  {predicative(np2s({NP}, function("object")))},
                                                  adverbial(nil)),
                                            function("cls_predicator"))},
                                    "cls_predicator")),
        };
    }
    {
        Rules<decomma_cls_c> rules;
        auto [Items, Words, Rest] = rules.arguments();
        SyntVar Item;
        SenlistVar Before;
        // Splitting at 的, drops both the particle and the comma. The nil given to decomma_cls
        // makes the clause use up everything before them. The rule does not call itself, so one
        // clause at most is added, joined with "and".
        rules.rule("one more clause closed by 的 and a comma") = {
            once({
                searchkeystr1_0(Words, "的,", Before, Rest),
                decomma_cls(Item, Before, nil),
            }),
            Items == item_list({conjunction("and"), Item}),
        };
        // The rule above does not commit, so this empty answer stays open as a second choice even
        // when a clause was found.
        rules.rule("no more") = {
            Items == nil,
            Rest == Words,
        };
    }
    {
        // Puts the clauses in Items before the modifiers in Mods. With one clause and two
        // modifiers, Out is the clause, the two modifiers and a comma; with no modifiers, Items
        // goes through unchanged and no comma is added.
        Rules<app_adjs> rules;
        auto [Mods, Items, Out] = rules.arguments();
        SyntListVar Front;
        rules.rule("no modifiers") = {
            Mods == nil,
            Out == Items,
        };
        // The cons pattern demands at least one modifier, so just one of the two rules can fit a
        // given list.
        rules.rule("the clauses, the modifiers and a comma") = {
            Mods == cons<SyntList>(_, _),
            join_lists<Synt>(Items, Mods, Front),
            join_lists<Synt>(Front, {comma(",")}, Out),
        };
    }
    {
        // VP is the verb phrase already read. Whichever rule fits, the result is wrapped as a
        // cls_predicator, so the caller gets the same shape for one verb phrase or two.
        Rules<rest_cls_vps> rules;
        auto [VPs, VP, Words, Rest] = rules.arguments();
        TextVar V, C;
        SyntVar VP2;
        SenlistVar After, R1;
        // The verb is read first because get_VP_rest_0 needs it to read what belongs to it. If no
        // verb stands right after the comma, the rule fails and the comma stays with the caller.
        rules.rule("a comma and a second verb phrase") = {
            Words == cons(single(","), After),
            verb_0(V, After, R1),
            get_VP_rest_0(VP2, advs(nil), plain_verb_group(V), V, "", "predicator", R1, Rest),
            VPs == vp2s({VP, comma(","), VP2}, "cls_predicator"),
        };
        rules.rule("a conjunction and a second verb phrase") = {
            Words == cons(single(C), After),
            is_conj(C, _),
            verb_0(V, After, R1),
            get_VP_rest_0(VP2, advs(nil), plain_verb_group(V), V, "", "predicator", R1, Rest),
            VPs == vp2s({VP, conjunction(C), VP2}, "cls_predicator"),
        };
        // The longer readings stand above, so a second verb phrase is preferred; this rule leaves
        // the words untouched.
        rules.rule("the one verb phrase") = {
            VPs == vp2s({VP}, "cls_predicator"),
            Rest == Words,
        };
    }
}

void add_reading_tests() {
    {
        // The commits make each of these tests succeed once, so a word that is both verb and
        // adjective does not send the caller through the same work twice.
        Rules<verb_or_adj> rules;
        auto [Word] = rules.arguments();
        rules.rule("a verb") = {is_verb(Word, _), commit};
        rules.rule("an adjective") = {is_adjective(Word, _), commit};
    }
    {
        Rules<f_or_h> rules;
        auto [Noun] = rules.arguments();
        rules.rule("the noun letter f") = {has_noun_letter(Noun, 'f'), commit};
        rules.rule("the noun letter h") = {has_noun_letter(Noun, 'h'), commit};
    }
}

}  // namespace

void define_sequence_support() {
    add_tests();
    add_relative_clauses();
    add_reading_tests();
}

}  // namespace talmo::parser::bCEP7
