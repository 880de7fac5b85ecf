// Word-list relations of the sentence-head adverbial rules: list joining and front parts, the
// droppers of a leading particle, the split at the adverbial's own comma, an optional closing
// postposition or conjunction, further purpose verb phrases, a part in brackets, and the tests
// that refuse a reading where the words are really a 的 attribute, a place object or a date.
#include "parser/head_adverbials/head_adverbials.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP3 {
namespace {

// Defines the small relations on word lists that the adverbial rules call to cut, join, trim or
// test words. Rules of a relation are tried from the top: commit shuts out the later ones, and
// refuse makes the whole relation fail, so a refusing rule must stand above the "otherwise" that
// accepts. Tests leave the words as they are, while the cutting relations hand back a Rest. Some
// build on others here: null_or_suf_prep asks comma_or_aux, and date_prep_cons takes its last word
// from append_last.
void add_appends() {
    {
        // Recursion runs along Front alone and Back becomes the tail as it stands, so an empty
        // Front gives Back itself.
        Rules<append_words> rules;
        rules.stand_in(StandIn::replaces, "parser/driver/appends.native.cpp");
        auto [Front, Back, Whole] = rules.arguments();
        SenVar H;
        SenlistVar T, W;
        rules.rule("empty front") = {Front == nil, Whole == Back};
        rules.rule("one more") = {Front == cons(H, T), append_words(T, Back, W), Whole == cons(H, W)};
    }
    {
        Rules<append_items> rules;
        rules.stand_in(StandIn::replaces, "parser/driver/appends.native.cpp");
        auto [Front, Back, Whole] = rules.arguments();
        SyntVar H;
        SyntListVar T, W;
        rules.rule("empty front") = {Front == nil, Whole == Back};
        rules.rule("one more") = {Front == cons(H, T), append_items(T, Back, W), Whole == cons(H, W)};
    }
    {
        // Finds what stands before a known Tail: from A B C and the tail C it gives A B. It fails
        // when Whole runs out without meeting Tail.
        Rules<append_front> rules;
        auto [Front, Tail, Whole] = rules.arguments();
        SenVar H;
        SenlistVar T, F;
        // The commit comes before Front is compared, so once the tail is met no longer front is
        // tried.
        rules.rule("the tail itself") = {Whole == Tail, commit, Front == nil};
        rules.rule("one more in front") = {
            Whole == cons(H, T), append_front(F, Tail, T), Front == cons(H, F)};
    }
    {
        // Splits off the final word: A B X gives the front A B and the last word X. It fails on an
        // empty list, and also when the last element is not a single word.
        Rules<append_last> rules;
        auto [Front, Last, Whole] = rules.arguments();
        SenVar H;
        SenlistVar T, F;
        TextVar X;
        rules.rule("the last plain word") = {Whole == cons(single(X), nil), commit, Front == nil, Last == X};
        rules.rule("one more in front") = {Whole == cons(H, T), append_last(F, Last, T), Front == cons(H, F)};
    }
}

// A leading word, or a fixed pair, dropped; the words unchanged otherwise.
template <auto& Dropper>
void add_dropper(std::initializer_list<std::initializer_list<Term<Text>>> heads) {
    // Built so that it succeeds on any list: a listed head is dropped once, otherwise the words
    // come back as they were. Callers can therefore use it without first asking whether the
    // particle is there.
    Rules<Dropper> rules;
    auto [Words, Rest] = rules.arguments();
    for (std::initializer_list<Term<Text>> head : heads) {
        // Without the commit, backtracking would reach "unchanged" and offer the same words again
        // with the particle still in front.
        rules.rule("dropped") = {begins(Words, head, Rest), commit};
    }
    rules.rule("unchanged") = {Rest == Words};
}

void add_droppers() {
    add_dropper<rid_of_laishuo>({{"來說"}, {"說", "來"}});
    add_dropper<rid_of_zi>({{"自從"}, {"自"}});
    // Both words must be there: a leading 的 without 話 is kept, since it may mark an attribute.
    add_dropper<rid_of_dehua>({{"的", "話"}});
    add_dropper<rid_of_what>({{"什麼"}});
    add_dropper<rid_of_you>({{"有"}});
}

void add_tests() {
    {
        // Words is what the purpose verb phrase left unread. Only the conjunction 為 can be
        // refused; 為了, 要想 and 要 fall through to the accepting rule.
        Rules<adj_inf_cons> rules;
        auto [Conj, Words] = rules.arguments();
        SenlistVar T, R, R2;
        // 為 人民 而 犧牲 的 …: "who died for the people", an attribute.
        rules.rule("為 … 而 V 的") = {
            Conj == "為",
            Words == cons(single("而"), T),
            null_or_adverb_0(_, T, R),
            verb_0(_, R, R2),
            R2 == cons(single("的"), _),
            refuse(),
        };
        // An empty body holds for any words, so it must stay last; placed first it would accept
        // before the refusal was tried.
        rules.rule("otherwise") = {};
    }
    {
        // Succeeds in two cases: a comma comes next and is consumed, or no verb can be read and
        // the words stay whole. A place noun that ends its phrase is refused before the verb is
        // even looked for.
        Rules<check_lai> rules;
        auto [Words, Rest] = rules.arguments();
        TextVar H;
        SenlistVar R;
        rules.rule("a comma") = {Words == cons(single(","), Rest), commit};
        rules.rule("a place object") = {
            np_0(_, "object", H, Words, R),
            has_noun_letter(H, 'm'),
            phrase_end_0(R),
            refuse(),
        };
        rules.rule("no verb") = {!verb_0(_, Words, _), Rest == Words};
    }
    {
        // Looks at the next word without consuming it, so the caller still finds the comma or 應該
        // in its Rest.
        Rules<comma_or_aux> rules;
        auto [Words] = rules.arguments();
        TextVar W;
        rules.rule(", or 應該") = {Words == cons(single(W), _), member_0(W, {",", "應該"})};
    }
    {
        // Refuses words that are nothing but object noun phrases up to a phrase end; a noun phrase
        // with more words after it is accepted.
        Rules<check_nps> rules;
        auto [Words] = rules.arguments();
        SenlistVar R;
        rules.rule("one object noun-phrase sequence") = {
            nps_0(_, _, "object", Words, R), phrase_end_0(R), refuse()};
        rules.rule("otherwise") = {};
    }
    {
        // The comma must follow the noun at once; with another word between them the words are
        // accepted.
        Rules<inf_end_cons> rules;
        auto [Words] = rules.arguments();
        SenlistVar R;
        rules.rule("a noun before a comma") = {noun_0(_, Words, R), R == cons(single(","), _), refuse()};
        rules.rule("otherwise") = {};
    }
    {
        // Only the last word counts. Empty words pass, because append_last fails on them and the
        // accepting rule is reached.
        Rules<date_prep_cons> rules;
        auto [Words] = rules.arguments();
        TextVar W;
        rules.rule("a date noun last") = {bCEP3::append_last(_, W, Words), has_noun_letter(W, 'a'), refuse()};
        rules.rule("otherwise") = {};
    }
    {
        // Words is what follows the prepositional phrase. For 寫 好 的 信 寄 出去 the split at 的 gives 寫
        // 好 and 信 寄 出去; after the noun 信, 寄 出去 is left, so the phrase is refused as part of an
        // attribute. Nothing left, or a comma or 了 next, does not refuse. Those last checks stand
        // outside once, so they judge the first split found and do not look for another.
        Rules<de_adj_cons> rules;
        auto [Prep, Words] = rules.arguments();
        TextVar W, V, C, H;
        SenlistVar B, A, B2, A2, R, T;
        rules.rule("的 or 之 next") = {Words == cons(single(W), _), member_0(W, {"的", "之"}), refuse()};
        // 在 家 , 寫 好 的 信 寄 出去: the words after the phrase are a 的 attribute noun phrase.
        rules.rule("a verb group and 的 before a noun") = {
            once({
                aux_or_verb_0(Words),
                is_void("的", _),
                searchkeystr1_0(Words, "的", B, A),
                get_verbs0_0(_, V, B, B2),
                V != "確認",
                !has_letter("verb", V, 'c'),
                null_or_NPS_0(_, _, "object", B2, nil),
                adjs_c_0(_, A, A2),
                noun_0(_, A2, R),
            }),
            R != nil,
            !begins(R, {","}, _),
            !begins(R, {"了"}, _),
            refuse(),
        };
        // Covers a 在 phrase whose following words hold a clause about a date. The noun phrase and
        // the verb group together must use up all the words between the conjunction and 的, as the
        // nil remainder demands.
        rules.rule("在, a conjunction, a date, a verb and 的") = {
            Prep == "在",
            Words == cons(single(C), T),
            is_conj(C, _),
            is_void("的", _),
            searchkeystr1_0(T, "的", B, A),
            noun_or_adj_0(A),
            np_0(_, "Preposition Object", H, B, R),
            has_noun_letter(H, 'a'),
            get_verbs0_0(_, _, R, nil),
            refuse(),
        };
        rules.rule("otherwise") = {};
    }
}

void add_optional_parts() {
    {
        // Unlike null_or_conj, this can fail: if no rule fits, for example when a plain noun
        // follows the phrase, the caller's reading is given up. The 自 rule must precede the
        // general one, which would otherwise accept a postposition that 自 does not allow.
        Rules<null_or_suf_prep> rules;
        auto [Prep, Post, Words, Rest] = rules.arguments();
        TextVar P;
        rules.rule("據 or 比如 take none") = {
            member_0(Prep, {"據", "比如"}), commit, Post == "", Rest == Words};
        // 自 … 起 or 自 … 以來 only: any other postposition refuses the phrase.
        rules.rule("自 with another postposition") = {
            Prep == "自",
            preposition_0(P, Words, _),
            !member_0(P, {"起", "以來"}),
            refuse(),
        };
        // A postposition that is present is always taken: the commit keeps the rules below from
        // also offering a reading without it.
        rules.rule("a postposition of letter d") = {
            preposition_0(Post, Words, Rest),
            has_letter("preposition", Post, 'd'),
            commit,
        };
        rules.rule("none before a comma or 應該") = {comma_or_aux(Words), Post == "", Rest == Words};
        rules.rule("有關 takes none") = {Prep == "有關", Post == "", Rest == Words};
    }
    {
        // 之 is tried only when no split at 的 is found, even if 之 comes earlier: A 之 B 的 C is cut
        // into A 之 B and C.
        Rules<searchde> rules;
        auto [Words, Before, After] = rules.arguments();
        rules.rule("at 的") = {searchkeystr1_0(Words, "的", Before, After), commit};
        rules.rule("at 之") = {searchkeystr1_0(Words, "之", Before, After), commit};
    }
    {
        // The commit makes a conjunction compulsory once one can be read; the empty Conj is given
        // only when there is none.
        Rules<null_or_conj> rules;
        auto [Conj, Words, Rest] = rules.arguments();
        rules.rule("a conjunction") = {conjunction_0(Conj, Words, Rest), commit};
        rules.rule("none") = {Conj == "", Rest == Words};
    }
    {
        // For ( x ) y the items are the opening bracket, the parse of x and the closing bracket,
        // and Rest is y. There is no commit, so a caller that backtracks can still get the reading
        // that leaves the brackets unread.
        Rules<phrase_adv_rest> rules;
        auto [Items, Words, Rest] = rules.arguments();
        SenlistVar T, Inside;
        SyntListVar L, Closed;
        rules.rule("a part in brackets") = {
            Words == cons(single("("), T),
            searchkeystr1_0(T, ")", Inside, Rest),
            ph_parsing_0(Inside, L),
            append_items(L, {comma(")")}, Closed),
            Items == cons(comma("("), Closed),
        };
        rules.rule("none") = {Items == nil, Rest == Words};
    }
    {
        // The richer readings stand first and "none" last, so the purpose is extended as far as
        // possible before it is left alone. After a conjunction one verb phrase is taken, and the
        // words it did not use go back in front of those cut off by search_comma_0.
        Rules<rest_inf_vp> rules;
        auto [Items, Words, Rest] = rules.arguments();
        TextVar C, V;
        SenlistVar W1, R1, B, A, R, R2;
        SyntVar X;
        SyntListVar Tail;
        // 為了 學習 , 並 工作: "and to work".
        rules.rule("a conjunction of letter a and a verb phrase") = {
            get_comma_0(Words, W1),
            conjunction_0(C, W1, R1),
            has_letter("conjunction", C, 'a'),
            search_comma_0(R1, B, A),
            adv_VP_0(X, "", _, "predicator", B, R),
            Items == Term<SyntList>{conjunction(C), X},
            append_words(R, A, Rest),
        };
        // The verb must come right after the comma, so a new clause with its own subject is not
        // swallowed. The recursion strings further phrases together: two of them give comma,
        // phrase, comma, phrase in Items.
        rules.rule("a comma and a verb phrase") = {
            Words == cons(single(","), W1),
            verb_0(V, W1, R1),
            get_VP_rest_0(X, advs(nil), verbs({verb(V)}, V), V, "", "predicator", R1, R2),
            phrase_end_0(R2),
            rest_inf_vp(Tail, R2, Rest),
            Items == cons(comma(","), cons(X, Tail)),
        };
        // Also ends the recursion of the rule above, with an empty tail and the unread words as
        // Rest.
        rules.rule("none") = {Items == nil, Rest == Words, commit};
    }
}

// After keeps the comma as its first word: 今天 , 我 去 is cut into 今天 and , 我 去. The special cases
// come first and carry a comma that belongs inside the adverbial over into Before, then search on
// behind it.
void add_search_advh_comma() {
    Rules<search_advh_comma> rules;
    auto [Words, Before, After] = rules.arguments();
    TextVar X, H;
    SenVar Item;
    SenlistVar T, B, B2;

    // Passing over this comma is a preference, not a ban: on backtracking the word-by-word rule
    // below can still reach it and cut there.
    rules.rule("a word and 的 before the comma") = {
        Words == cons(single(X), cons(single("的"), cons(single(","), T))),
        search_advh_comma(T, B2, After),
        Before == cons(single(X), cons(single("的"), cons(single(","), B2))),
    };
    // 北京 , 上海 的 學生 …: the comma joins two nouns.
    rules.rule("a comma between nouns before 的") = {
        Words == cons(single(X), cons(single(","), T)),
        once({
            is_noun(X, _),
            is_void("的", _),
            searchkeystr1_0(T, "的", B, _),
            nps_0(_, H, "object", B, nil),
        }),
        match_noun_0(",", X, H),
        search_advh_comma(T, B2, After),
        Before == cons(single(X), cons(single(","), B2)),
    };
    // The same test for a list without 的: the words up to the next comma must be wholly noun
    // phrases, and match_noun_0 must accept their head H beside X. once holds the first such
    // reading, so a failed match is not retried with another head.
    rules.rule("a comma between nouns") = {
        Words == cons(single(X), cons(single(","), T)),
        once({
            is_noun(X, _),
            searchkeystr_0(T, ",", B, _),
            nps_0(_, H, "object", B, nil),
        }),
        match_noun_0(",", X, H),
        search_advh_comma(T, B2, After),
        Before == cons(single(X), cons(single(","), B2)),
    };
    // Without a commit, a caller that rejects this cut gets the next comma on backtracking,
    // through the rule below.
    rules.rule("the comma") = {Words == cons(single(","), _), Before == nil, After == Words};
    rules.rule("one more word") = {
        Words == cons(Item, T),
        search_advh_comma(T, B2, After),
        Before == cons(Item, B2),
    };
    // Reached when no comma is left: Before is then the whole list and After is empty, so a
    // missing comma is not a failure.
    rules.rule("no words") = {Words == nil, commit, Before == nil, After == nil};
}

}  // namespace

// No relation gets rules from two of these calls, so the order that matters is the one inside each
// relation.
void define_head_adverbial_word_lists() {
    add_appends();
    add_droppers();
    add_tests();
    add_optional_parts();
    add_search_advh_comma();
}

}  // namespace talmo::parser::bCEP3
