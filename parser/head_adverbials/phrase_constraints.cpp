// The tests around a single adverbial phrase that refuse a reading (a prepositional phrase that is
// really a subject, an object or an attribute; a clause whose postposition belongs to a date; a
// time noun before a verb of the wrong kind), the droppers of a leading particle, the word that
// may close a clause, and the English conjunction of a time clause.
#include "parser/head_adverbials/head_adverbials.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP3 {
namespace {

// The tests here match adv_p(opening preposition, object, closing word), where preposition("")
// stands for an empty slot. In the three constraint sets a matching rule refuses the phrase and an
// empty last rule lets the rest through, so new refusals belong above that last rule.
void add_phrase_tests() {
    {
        Rules<he_adv_phrase_cons> rules;
        auto [Phrase] = rules.arguments();
        TextVar P;
        // 和 and 與 can simply join two nouns, so without a closing word the phrase is not trusted
        // as an adverbial. With the closing slot filled the pattern does not match and the phrase
        // passes.
        rules.rule("和 or 與 without a closing word") = {
            Phrase == adv_p(preposition(P), _, preposition("")),
            member_0(P, {"和", "與"}),
            refuse(),
        };
        rules.rule("otherwise") = {};
    }
    {
        // Words is what follows the phrase. For 對 and 對於, an auxiliary straight after the phrase
        // lets it pass; otherwise adverbs are skipped and a verb behind them refuses it. In 對 這 件
        // 事 很 關心, R is [關心] once 很 is skipped.
        Rules<adv_phrase_constraint> rules;
        auto [Phrase, Words] = rules.arguments();
        TextVar P, V;
        SenlistVar R;
        // 對 這 件 事 很 關心: 對 這 件 事 is no adverbial of its own before the verb.
        rules.rule("對 before a verb") = {
            Phrase == adv_p(preposition(P), _, preposition("")),
            member_0(P, {"對於", "對"}),
            !auxiliary_0(_, Words, _),
            null_or_advs_0(_, Words, R),
            aux_or_verb_0(R),
            refuse(),
        };
        // Where the following verb is also a noun, the phrase may belong to that noun, so the
        // refusal is held back.
        rules.rule("在 before a verb that is no noun") = {
            Phrase == adv_p(preposition("在"), _, preposition("")),
            verb_0(V, Words, _),
            !is_noun(V, _),
            refuse(),
        };
        rules.rule("otherwise") = {};
    }
    {
        // Used for the reading without a subject: the phrase is turned down where it is more
        // likely the subject or part of the predicate.
        Rules<no_subject_adv_cons> rules;
        auto [Phrase, Words] = rules.arguments();
        TextVar P, V, H;
        SenlistVar R;
        SyntVar NPs;
        rules.rule("在 or 就 before a plain verb") = {
            Phrase == adv_p(preposition(P), _, preposition("")),
            member_0(P, {"在", "就"}),
            verb_0(V, Words, _),
            !is_noun(V, _),
            !is_adjective(V, _),
            refuse(),
        };
        // With both slots empty the phrase is a bare noun phrase, and before an adjective that is
        // normally the subject. In 天氣 很 好, null_or_adverb_0 steps over 很 and R is [好].
        rules.rule("no preposition before an adjective") = {
            Phrase == adv_p(preposition(""), _, preposition("")),
            null_or_adverb_0(_, Words, R),
            adjective_0(_, R, _),
            refuse(),
        };
        // get_subject supplies the head of the object, so modifiers in front of the place name do
        // not matter.
        rules.rule("來自 a place") = {
            Phrase == adv_p(preposition("來自"), NPs, preposition("")),
            get_subject(NPs, H),
            has_noun_letter(H, 'l'),
            refuse(),
        };
        rules.rule("otherwise") = {};
    }
    {
        // Gives the head noun of the first phrase in a list and ignores later ones. An empty list,
        // or a phrase of another shape, gives "". The commit comes before Head is bound, so a
        // known head that differs from the caller's fails instead of falling through to "".
        Rules<get_subject> rules;
        auto [NPs, Head] = rules.arguments();
        TextVar H;
        rules.rule("head of the first noun phrase") = {
            NPs == np2s(cons(phrase(noun_phrase(_, noun(H)), _), _), _),
            commit,
            Head == H,
        };
        rules.rule("none") = {Head == ""};
    }
}

void add_clause_tests() {
    {
        // Before holds the words in front of the postposition Post. The year must be the last of
        // them and have something before it: [他 一九九八年] with 以前 is refused, while [一九九八年] alone
        // leaves Front nil and passes this rule. The year must also be a known noun.
        Rules<s_p_cons> rules;
        auto [Before, Post] = rules.arguments();
        TextVar N, H, V;
        SenlistVar Front, T, R;
        // 一九九八年 以前 is a date, not a clause closed by 以前.
        rules.rule("a year before 前 or 後") = {
            member_0(Post, {"前", "後", "以前", "以後"}),
            is_noun(N, _),
            text_join(_, "年", N),
            append_front(Front, plain_words({N}, nil), Before),
            Front != nil,
            refuse(),
        };
        // After 有 the place is read as a noun phrase with head H, and the verb group is taken from
        // what remains, R. Both letters have to fit before the clause is refused.
        rules.rule("有, a place and a verb of letter k") = {
            Before == cons(single("有"), T),
            nps0_0(_, H, "subject", T, R),
            has_noun_letter(H, 'l'),
            get_verbs0_0(_, V, R, _),
            has_letter("verb", V, 'k'),
            refuse(),
        };
        rules.rule("otherwise") = {};
    }
    {
        // Applies to 時 only, and only when the subject list is not empty. After must be a verb
        // group that runs to the end of the phrase; if more follows the verbs, such as an object,
        // the reading stands.
        Rules<subject_verbs_cons> rules;
        auto [Subject, Post, After] = rules.arguments();
        SenlistVar R;
        rules.rule("時 with a subject before a lone verb group") = {
            Post == "時",
            !(Subject == np2s(nil, _)),
            get_verbs0_0(_, _, After, R),
            phrase_end_0(R),
            refuse(),
        };
        rules.rule("otherwise") = {};
    }
    {
        // From still begins with 在 or 於, which is why in_date_noun_cons skips one word. For 他 在 家,
        // From is [在 家]; 家 is no date noun, so that test succeeds and the clause is refused. For 在
        // 五月 it fails and the search goes on. Questions are exempt.
        Rules<str_prep_constraint> rules;
        auto [Before, After] = rules.arguments();
        TextVar P;
        SenlistVar From;
        // 他 在 家 時: 在 before a place, in a statement, is no time clause.
        rules.rule("在 or 於 not before a date") = {
            !withmark("?"),
            member1_2(P, {"於", "在"}),
            searchkeystr_0(Before, P, _, From),
            in_date_noun_cons(From),
            refuse(),
        };
        // 起 right after the postposition pairs with an earlier 從, 自 or 由, so the words belong to a
        // "from … on" phrase and not to a time clause.
        rules.rule("從 … 起") = {
            After == cons(single("起"), _),
            member1_2(P, {"自", "從", "由"}),
            searchkeystr_0(Before, P, _, _),
            refuse(),
        };
        rules.rule("otherwise") = {};
    }
    {
        // The sense is negative: it succeeds when the words after the first one do not open with a
        // date noun.
        Rules<in_date_noun_cons> rules;
        auto [Words] = rules.arguments();
        TextVar N;
        SenlistVar T;
        rules.rule("a date noun after the first word") = {
            Words == cons(_, T),
            noun_0(N, T, _),
            is_date_noun_0(N),
            refuse(),
        };
        rules.rule("otherwise") = {};
    }
    {
        // The first rule accepts a verb that is also a noun and has letter d, even if 的 or a time
        // word follows. It has to stay ahead of the refusals, or they would decide the case first.
        Rules<verb_de_constraint> rules;
        auto [Words] = rules.arguments();
        TextVar V, P, W;
        SenlistVar R;
        rules.rule("a verb of letter d that is also a noun") = {
            verb_0(V, Words, _),
            is_noun(V, _),
            has_letter("verb", V, 'd'),
        };
        // Here the verb belongs to an attribute or a time phrase that closes right behind it, so
        // it cannot serve as the main verb.
        rules.rule("a verb closed by 的 or a time word") = {
            verb_0(_, Words, R),
            take_prep_0(P, R, _),
            member_0(P, {"的", "之", "時", "之時", "之際", "之後", "之前", "後", "前", "以後", "左右"}),
            refuse(),
        };
        rules.rule("a word in 所") = {handle_word_0(W, Words, _), text_join("所", _, W), refuse()};
        rules.rule("otherwise") = {};
    }
    {
        Rules<zai_conj_constraint> rules;
        auto [Conj, Words] = rules.arguments();
        rules.rule("在 國外") = {Conj == "在", noun_0("國外", Words, _), refuse()};
        rules.rule("otherwise") = {};
    }
    {
        // Word is the candidate at the head and Words what follows it. Each refusal first asks
        // whether Word is a date noun, so other words pass untouched.
        Rules<advh_cons> rules;
        auto [Word, Words] = rules.arguments();
        TextVar N, V;
        SenlistVar R, R1, R2;
        rules.rule("a date before 來函 or 來信") = {
            is_date_noun_0(Word),
            noun_0(N, Words, _),
            member_0(N, {"來函", "來信"}),
            refuse(),
        };
        // Adverbs are skipped into R1 and the verb group into R2, and the phrase must end there. A
        // verb with an object or anything else behind it is not refused.
        rules.rule("a date before a lone verb of letter m") = {
            is_date_noun_0(Word),
            get_adverbs0_0(_, Words, R1),
            get_verbs1_0(_, V, R1, R2),
            phrase_end_0(R2),
            has_letter("verb", V, 'm'),
            refuse(),
        };
        // A date followed by a postposition forms one phrase with it, as in 五月 以前; taking the date
        // alone would leave the postposition stranded.
        rules.rule("a date before a postposition") = {
            is_date_noun_0(Word),
            preposition0_0("suf", _, Words, _),
            refuse(),
        };
        // In 昨天 來 的 人 the date belongs to the attribute before 的 and does not modify the whole
        // sentence.
        rules.rule("a date before a verb and 的") = {
            is_date_noun_0(Word),
            verb_0(_, Words, R),
            R == cons(single("的"), _),
            refuse(),
        };
        rules.rule("otherwise") = {};
    }
    {
        // 如 is exempt because 如 所 … ("as …") is a normal opening. After other conjunctions a verb
        // beginning with 所 points to a nominal phrase.
        Rules<conj_vp_constraint> rules;
        auto [Conj, VP] = rules.arguments();
        TextVar V;
        rules.rule("a verb in 所") = {Conj != "如", get_verb_0(VP, V), text_join("所", _, V), refuse()};
        rules.rule("otherwise") = {};
    }
    {
        // The accepting case for 這一點 must come first and commit, since the next rule refuses the
        // same pair 對 and 是 whatever the closing word is.
        Rules<conj_v_cls_cons> rules;
        auto [Conj, Verb, Closing] = rules.arguments();
        rules.rule("對 … 是 這一點") = {Conj == "對", Verb == "是", Closing == "這一點", commit};
        rules.rule("對 … 是") = {Conj == "對", Verb == "是", refuse()};
        rules.rule("經過 … 是") = {Conj == "經過", Verb == "是", refuse()};
        rules.rule("otherwise") = {};
    }
    {
        // A noun ending in 日 or 月 passes only with an empty modifier list: 五月 alone is accepted,
        // 五月 with an adjective inside its phrase is refused. Nouns with other endings are not
        // tested.
        Rules<month_day_cons> rules;
        rules.stand_in(StandIn::replaces, "parser/recognisers/leading_words.native.cpp");
        auto [NP] = rules.arguments();
        SyntVar Mods;
        TextVar N, S;
        rules.rule("a day or a month with modifiers") = {
            NP == phrase(noun_phrase(Mods, noun(N)), _),
            once({member1_2(S, {"日", "月"}), text_join(_, S, N)}),
            !(Mods == adjs(nil, _)),
            refuse(),
        };
        rules.rule("otherwise") = {};
    }
}

// A leading particle dropped, or the words unchanged.
template <auto& Dropper>
void add_dropper(const char* word) {
    // begins both checks the particle and binds Rest to what follows it. The commit then shuts off
    // the second rule; without it a retry would also return the words with the particle still in
    // place.
    Rules<Dropper> rules;
    auto [Words, Rest] = rules.arguments();
    rules.rule("dropped") = {begins(Words, {word}, Rest), commit};
    rules.rule("unchanged") = {Rest == Words};
}

void add_droppers_and_closings() {
    stand_in<rid_of_qie>(StandIn::replaces, "parser/recognisers/particles.native.cpp");
    add_dropper<rid_of_qie>("且");
    stand_in<rid_of_xian>(StandIn::replaces, "parser/recognisers/particles.native.cpp");
    add_dropper<rid_of_xian>("先");
    add_dropper<rid_of_shuo>("說");
    add_dropper<rid_of_from>("由");
    {
        // Conj is the conjunction that opened the first half, and Words starts where that half
        // ends. When the matching partner is found, Rest is a comma and the words after the
        // partner: for 因為, [, 所以 他 不 來] becomes [, 他 不 來].
        Rules<rid_of_conj> rules;
        auto [Conj, Words, Rest] = rules.arguments();
        TextVar C, A;
        SenlistVar W1, R;
        // 除非 …, 否則 …: the second half becomes a comma, "unless …, …".
        rules.rule("除非 … 否則") = {
            Conj == "除非",
            get_comma_0(Words, W1),
            conjunction_0("否則", W1, R),
            commit,
            Rest == cons(single(","), R),
        };
        // 那麼 and 則 are looked up as adverbs, while the partners in the other pairs are looked up
        // as conjunctions. A partner added here must be in the vocabulary as an adverb.
        rules.rule("如果 … 那麼 or 則") = {
            member_0(Conj, {"如果", "如"}),
            get_comma_0(Words, W1),
            adverb_0(A, W1, R),
            member_0(A, {"那麼", "則"}),
            commit,
            Rest == cons(single(","), R),
        };
        rules.rule("因為 … 所以") = {
            member_0(Conj, {"因", "因為"}),
            get_comma_0(Words, W1),
            conjunction_0(C, W1, R),
            member_0(C, {"因此", "所以", "而", "以致", "因而"}),
            commit,
            Rest == cons(single(","), R),
        };
        rules.rule("雖然 … 但是") = {
            member_0(Conj, {"雖然", "雖", "儘管"}),
            get_comma_0(Words, W1),
            conjunction_0(C, W1, R),
            member_0(C, {"但", "但是", "不過"}),
            Rest == cons(single(","), R),
        };
        rules.rule("unchanged") = {Rest == Words};
    }
    {
        // There is no commit, so a word of letter d has two readings: first taken as Post, then on
        // a retry left in the words with Post empty.
        Rules<null_or_prep> rules;
        auto [Post, Words, Rest] = rules.arguments();
        TextVar W;
        rules.rule("a postposition of letter d") = {
            Words == cons(single(W), Rest),
            has_letter("preposition", W, 'd'),
            Post == W,
        };
        rules.rule("none") = {Post == "", Rest == Words};
    }
    {
        // Tail is filled just for the pair 無論 … 什麼時候; in other cases it is "" and no word is
        // consumed.
        Rules<get_tail_conj> rules;
        auto [Conj, Tail, Words, Rest] = rules.arguments();
        rules.rule("無論 … 什麼時候") = {
            Conj == "無論",
            conjunction_0("什麼時候", Words, Rest),
            commit,
            Tail == "什麼時候",
        };
        rules.rule("none") = {Tail == "", Rest == Words};
    }
    {
        // Picks the first text unless it is empty. If both are empty the result is empty too.
        Rules<form_p> rules;
        auto [First, Second, Result] = rules.arguments();
        rules.rule("the first") = {First != "", commit, Result == First};
        rules.rule("the second") = {Result == Second};
    }
    {
        // Each value carries a leading space. The last rule has no test, so 時, an empty Post and
        // anything else unlisted give " when"; the commits above keep it from being a second
        // answer for 以來, 以後 or 以前.
        Rules<prep_conj> rules;
        auto [Post, English] = rules.arguments();
        rules.rule("以來") = {Post == "以來", commit, English == " since"};
        rules.rule("after") = {member_0(Post, {"後", "以後", "之後"}), commit, English == " after"};
        rules.rule("before") = {member_0(Post, {"前", "以前", "之前"}), commit, English == " before"};
        rules.rule("when") = {English == " when"};
    }
}

}  // namespace

// Every rule set is filled completely inside one of these calls, so the order of rules is settled
// there and not by the order of the three calls.
void define_adverbial_phrase_constraints() {
    add_phrase_tests();
    add_clause_tests();
    add_droppers_and_closings();
}

}  // namespace talmo::parser::bCEP3
