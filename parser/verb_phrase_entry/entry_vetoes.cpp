// Tests of the verb-phrase entry's readings: most refuse a word pattern under which the
// construction would be wrong and pass everything else; present_cond and pre_adv_cond are
// conditions that hold only for their patterns.
#include "parser/verb_phrase_entry/verb_phrase_entry.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP5 {

// Each block fills one independent rule table, and its variables live only in that block. The
// tests hand back no result, only success or failure, so a caller can put them between its parsing
// steps. In the refusing tables the order matters: the refusals come first and an empty rule at
// the end accepts the rest, so refuse() has to end the search and not merely fail its own rule.
// present_cond and pre_adv_cond have no such last rule and fail when nothing matches.
void define_entry_vetoes() {
    {
        // 將 有 …, 將 對 …: 將 is the future auxiliary there, not a disposal.
        Rules<jiang_constraint> rules;
        // Words starts after Key. Each refusal checks Key first, so a disposal with any word other
        // than 將 passes.
        auto [Key, Words] = rules.arguments();
        TextVar W, W1, W2;
        rules.rule("將 before 有, 對 or 與") = {
            Key == "將",
            Words == cons(single(W), _),
            member_0(W, {"有", "對", "與"}),
            refuse(),
        };
        rules.rule("將 before an adverb and 為") = {
            Key == "將",
            Words == cons(single(W), cons(single("為"), _)),
            is_adverb(W, _),
            refuse(),
        };
        // A disposal needs its object between 將 and the verb, and two verbs in a row leave no
        // place for one. Only the first verb is limited by letter; the second may be any verb.
        rules.rule("將 before a verb of letter j and a verb") = {
            Key == "將",
            Words == cons(single(W1), cons(single(W2), _)),
            has_letter("verb", W1, 'j'),
            is_verb(W2, _),
            refuse(),
        };
        rules.rule("any other disposal") = {};
    }
    {
        Rules<suf_p_cons> rules;
        auto [Prep, Closing] = rules.arguments();
        // These three words can also simply mean "and", so they count as prepositions here only
        // when a closing word confirms it. Other prepositions pass with an empty Closing.
        rules.rule("與 without its closing word") = {
            Closing == "", member_0(Prep, {"與", "和", "同"}), refuse()};
        rules.rule("any other phrase") = {};
    }
    {
        Rules<pre_adj_cons> rules;
        auto [Subject, Adj] = rules.arguments();
        TextVar Suffix;
        // Only these pronouns are compared, as whole words; a name or a noun for a person is not
        // caught here.
        rules.rule("a person is not 有限") = {
            Adj == "有限",
            member_0(Subject, {"我", "你", "他", "她", "我們", "你們", "他們", "她們"}),
            refuse(),
        };
        rules.rule("an adjective of letter m after a thing") = {
            has_letter("adjective", Adj, 'm'),
            has_noun_letter(Subject, 'g'),
            refuse(),
        };
        // Suffix is chosen first, then text_join runs backwards to split Adj. For 三月, 年 does not
        // fit, but 月 leaves 三, so the word is refused.
        rules.rule("a date word") = {
            member1_2(Suffix, {"年", "月", "日"}), text_join(_, Suffix, Adj), refuse()};
        rules.rule("a thing is not 高興") = {Adj == "高興", has_noun_letter(Subject, 'g'), refuse()};
        // This works the other way round from the rules above: the list names the subjects that
        // are allowed, and any other subject is refused.
        rules.rule("規則 of something without a shape") = {
            Adj == "規則",
            !member_0(Subject, {"形狀", "外形", "舉止", "行為"}),
            refuse(),
        };
        rules.rule("any other adjective") = {};
    }
    {
        // 從 早上 一直 等 著: the progressive needs a span of time. The test holds once, however
        // many of its marks the adverbials carry, or the caller would read the sentence twice.
        Rules<present_cond> rules;
        auto [Advs] = rules.arguments();
        SyntListVar List;
        SyntVar Item;
        TextVar P, N;
        // The preposition's object must be a single noun phrase, as the nil after it demands. once
        // stops a second match within the list, and commit stops the next rule, so 從 早上 一直, which
        // carries both marks, still succeeds one time.
        rules.rule("從 a time noun") = {
            Advs == advs(List),
            once({
                member1_1(Item, List),
                Item == adv_p(preposition(P), np2s(cons(phrase(noun_phrase(_, noun(N)), _), nil), _), _),
                member_0(P, {"從", "由"}),
                has_noun_letter(N, 'a'),
            }),
            commit,
        };
        rules.rule("一直") = {Advs == advs(List), member_1(adverb("一直"), List)};
    }
    {
        Rules<advs_cons> rules;
        auto [Words] = rules.arguments();
        SenlistVar T;
        // The verb and the words after it are thrown away: verb_0 is used only to see whether a
        // new verb phrase starts after the comma.
        rules.rule("a comma and a verb") = {Words == cons(single(","), T), verb_0(_, T, _), refuse()};
        rules.rule("anything else") = {};
    }
    {
        Rules<inf_np_cons> rules;
        auto [VP, Verb] = rules.arguments();
        // vp0 is the shape without an object, so a phrase built as vp1 or vp2 passes whatever the
        // verb.
        rules.rule("a plain verb phrase after a verb of letter j") = {
            VP == phrase(vp0(_, _, _), _),
            has_letter("verb", Verb, 'j'),
            refuse(),
        };
        rules.rule("anything else") = {};
    }
    {
        Rules<de_adv_cons> rules;
        auto [Words] = rules.arguments();
        TextVar W, H;
        SenlistVar T;
        rules.rule("被") = {begins(Words, {"被"}, _), refuse()};
        rules.rule("由 or 經 and an agent") = {
            Words == cons(single(W), T),
            member_0(W, {"由", "經"}),
            np_0(_, "subject", H, T, _),
            has_noun_letter(H, 'l'),
            verb_0(_, T, _),
            refuse(),
        };
        rules.rule("anything else") = {};
    }
    {
        Rules<m_adj_cons> rules;
        auto [Mods] = rules.arguments();
        SyntVar Item;
        TextVar A;
        // One such adjective anywhere among the attributes is enough to refuse; items of another
        // shape are skipped.
        rules.rule("an adjective of letter m") = {
            member1_1(Item, Mods),
            Item == adj_ph(_, adjective(A)),
            has_letter("adjective", A, 'm'),
            refuse(),
        };
        rules.rule("any other attributes") = {};
    }
    {
        // 王 小明: the surname and the next word are one name.
        Rules<is_name_cons> rules;
        rules.stand_in(StandIn::replaces, "parser/verb_phrase_entry/word_tests.native.cpp");
        auto [Subject, Words] = rules.arguments();
        TextVar W, Name;
        // With 王 as Subject and 小明 as W, Name is 王小明. The refusal needs the joined word to be
        // known as a noun, so a surname before an unknown name passes.
        rules.rule("a surname and its name") = {
            Words == cons(single(W), _),
            has_letter("void", Subject, 'N'),
            is_void(Subject, _),
            text_join(Subject, W, Name),
            is_noun(Name, _),
            refuse(),
        };
        rules.rule("anything else") = {};
    }
    {
        Rules<advh_constraint> rules;
        auto [Words] = rules.arguments();
        SenlistVar R;
        // The adverb and verb tests come before the noun test on purpose: a word that can be a
        // noun but also a verb or adverb does not cause a refusal.
        rules.rule("a noun or adjective follows") = {
            get_comma_0(Words, R),
            !adverb_0(_, R, _),
            !verb_0(_, R, _),
            noun_or_adj_0(R),
            refuse(),
        };
        rules.rule("anything else") = {};
    }
    {
        Rules<yi_advs_cons> rules;
        auto [Words] = rules.arguments();
        TextVar K;
        SenlistVar T, After, R;
        // 以 has to stand right after the comma, but 為 or 作為 may come anywhere later in T.
        rules.rule("a comma and a further 以 … 為") = {
            Words == cons(single(","), cons(single("以"), T)),
            member1_2(K, {"為", "作為"}),
            is_preposition(K, _),
            searchkey1_0(T, K, _, _),
            refuse(),
        };
        // Without 以, finding 為 is not enough: a noun phrase must follow it, and a verb must follow
        // that in R.
        rules.rule("a comma and 為 with a noun phrase and a verb") = {
            Words == cons(single(","), T),
            member1_2(K, {"為", "作為"}),
            is_preposition(K, _),
            searchkey1_0(T, K, _, After),
            np_0(_, "Preposition Object", _, After, R),
            verb_0(_, R, _),
            refuse(),
        };
        rules.rule("anything else") = {};
    }
    {
        Rules<yi_wei_cons> rules;
        auto [Noun1, Noun2] = rules.arguments();
        // The test is one-sided: two living beings pass, two things pass, and so does a living
        // being followed by a thing.
        rules.rule("only the second is a living being") = {
            !has_noun_letter(Noun1, 'l'),
            has_noun_letter(Noun2, 'l'),
            refuse(),
        };
        rules.rule("anything else") = {};
    }
    {
        // 不 像 他 想 的 那麼 簡單, 比 他 說 的 好 得多.
        Rules<pre_adv_cond> rules;
        auto [Words] = rules.arguments();
        TextVar W, W1, W2;
        SenlistVar T, R;
        // For 那麼 簡單, W1 is 那麼, W2 is 簡單 and T is empty. The phrase must end after the adjective,
        // so an adjective that goes on to a noun does not count.
        rules.rule("那樣 and an adjective") = {
            Words == cons(single(W1), cons(single(W2), T)),
            member_0(W1, {"那樣", "那麼", "這樣", "這麼"}),
            phrase_end_0(T),
            is_adjective(W2, _),
            commit,
        };
        // Here 得多 is given to adverb_0 as the word to find, so no other adverb will do. For 好 得多,
        // W is 好 and R is empty.
        rules.rule("an adjective and 得多") = {
            Words == cons(single(W), T),
            is_adjective(W, _),
            adverb_0("得多", T, R),
            phrase_end_0(R),
        };
    }
}

}  // namespace talmo::parser::bCEP5
