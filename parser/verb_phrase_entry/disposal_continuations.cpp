// What follows 把 + object + verb, the object of such constructions, an auxiliary before the
// object, compounds split into verb and preposition, question words rewritten as "any", and the
// English of 大 and 小 between persons.
#include "parser/verb_phrase_entry/verb_phrase_entry.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP5 {
namespace {

// The object and the verb group are already built when this is called; the rules only read the
// words after the verb and close the phrase. No rule commits, so a caller whose end test fails can
// come back for the next reading, and the narrow rules stand before the general one. In vp2 the
// receiver comes before the thing: naming puts the object of 把 first, while the rule for an
// indirect object puts it second.
void add_adv_vp_c() {
    Rules<adv_vp_c> rules;
    auto [VP, BaObject, Advs, Verbs, Verb, Subject, Role, Words, Rest] = rules.arguments();
    SyntVar Item, DO, Adv, NP, IO;
    SenlistVar R1, T;
    TextVar W, H;

    // 把 他 叫做 老王: "call him Lao Wang".
    rules.rule("naming") = {
        member_0(Verb, {"冠以", "叫", "叫做", "叫作"}),
        BaObject == np2s(cons(Item, nil), _),
        nps_0(DO, _, "direct object", Words, R1),
        vp1_adverbialz_0(Adv, Role, Verbs, Verb, R1, Rest),
        VP == phrase(vp2(Advs, Verbs, Item, DO, Adv), function(Role)),
    };
    // 把 書 放進 了 書包: read as 放進 書包.
    rules.rule("a 了 after 進, 到 or 在") = {
        Words == cons(single(W), cons(single("了"), T)),
        has_letter("verb", Verb, 'I'),
        member_0(W, {"進", "了", "到", "在"}),
        adv_vp_c(VP, BaObject, Advs, Verbs, Verb, Subject, Role, cons(single(W), T), Rest),
    };
    // The head noun H must have letter m, or the rule fails. The preposition is given directly in
    // English, and Rest starts right after the place, since no further adverbials are read here.
    rules.rule("開出 a place") = {
        Verb == "開出",
        np_0(NP, "Preposition Object", H, Words, Rest),
        has_noun_letter(H, 'm'),
        VP == phrase(vp1(Advs,
                         Verbs,
                         BaObject,
                         adverbial({adv(prep_item("out of", preposition_object(NP)), modify("開出"))})),
                     function(Role)),
    };
    // 把 書 送給 他: the object of 把 is the direct object.
    rules.rule("an indirect object") = {
        has_letter("verb", Verb, 'b'),
        np_0(IO, "indirect object", _, Words, R1),
        vp1_adverbialz_0(Adv, Role, Verbs, Verb, R1, Rest),
        VP == phrase(vp2(Advs, Verbs, IO, BaObject, Adv), function(Role)),
    };
    // Here 了 is dropped and the adverbials are read from W on, so 向 了 東 is read as 向 東. No verb
    // letter is needed, unlike in the earlier rule for 了, which retries all the readings.
    rules.rule("向 or 到 with 了") = {
        Words == cons(single(W), cons(single("了"), T)),
        member_0(W, {"向", "到"}),
        vp1_adverbialz_0(Adv, Role, Verbs, Verb, cons(single(W), T), Rest),
        VP == phrase(vp1(Advs, Verbs, BaObject, Adv), function(Role)),
    };
    // 為 is consumed by the pattern, so the noun phrase is read from the word after it and attached
    // with "into". Rest is whatever follows that noun phrase.
    rules.rule("修改 為") = {
        Words == cons(single("為"), T),
        Verb == "修改",
        nps0_0(NP, _, "Preposition Object", T, Rest),
        VP == phrase(vp1(Advs, Verbs, BaObject, adverbial({adv(prep_item("into", NP), modify(Verb))})),
                     function(Role)),
    };
    // This rule sets no condition on the verb, so it can also give a second reading for words that
    // a rule above accepted. It stays last for that reason.
    rules.rule("the adverbials after the verb") = {
        rid_of_qilai(Words, R1),
        vp1_adverbialz_0(Adv, Role, Verbs, Verb, R1, Rest),
        VP == phrase(vp1(Advs, Verbs, BaObject, Adv), function(Role)),
    };
}

void add_disposal_objects() {
    {
        // Noun phrases are tried first. once limits the participle reading to its first result, so
        // a caller that comes back does not go through all the verb phrase readings.
        Rules<ba_nps> rules;
        auto [NP, Words, Rest] = rules.arguments();
        rules.rule("noun phrases") = {nps0_0(NP, _, "object", Words, Rest)};
        rules.rule("verb phrases as nouns") = {once({participle_nps_0(NP, "object", Words, Rest)})};
    }
    {
        // The head noun is returned as well, because the general disposal checks it against the
        // verb. Any Role other than "object" fails in all three rules.
        Rules<ba_nps1> rules;
        auto [NP, Head, Role, Words, Rest] = rules.arguments();
        SenlistVar T, Inside;
        SyntVar NP1;
        rules.rule("noun phrases") = {Role == "object", nps_0(NP, Head, "object", Words, Rest)};
        rules.rule("noun phrases of the core grammar") = {Role == "object",
                                                          nps0_0(NP, Head, "object", Words, Rest)};
        // The words are cut at the closing quote, and the nil makes the noun phrase fill the whole
        // quotation. For " 老王 " 送, Inside is 老王 and Rest is 送. The quote marks go back around the
        // phrase as comma items, so they survive in the output.
        rules.rule("a quoted noun phrase") = {
            Role == "object",
            Words == cons(single("\""), T),
            searchkeystr1_0(T, "\"", Inside, Rest),
            np_0(NP1, "subject", Head, Inside, nil),
            NP == np2s({phrase_list({comma("\""), NP1, comma("\"")})}, function("object")),
        };
    }
    {
        // A verb phrase used as a noun has no head noun, so the fixed text "participle_np" is
        // returned in its place and Head is bound in both cases.
        Rules<nps_or_participle> rules;
        auto [NP, Head, Role, Words, Rest] = rules.arguments();
        rules.rule("noun phrases") = {nps0_0(NP, Head, Role, Words, Rest)};
        rules.rule("verb phrases as nouns") = {participle_nps_0(NP, Role, Words, Rest),
                                               Head == "participle_np"};
    }
    {
        Rules<get_ba_verbs> rules;
        auto [Verbs, Verb, Words, Rest] = rules.arguments();
        // After 派往 is split, 了 北京 gives the group 派 with 了 and leaves 北京. commit keeps the second
        // rule from also leaving 了 in Rest, where the place is to be read next.
        rules.rule("with 了") = {
            Words == cons(single("了"), Rest),
            commit,
            Verbs == verbs({verb(Verb), adverb("了")}, Verb),
        };
        rules.rule("without 了") = {Verbs == plain_verb_group(Verb), Rest == Words};
    }
}

void add_search_aux() {
    {
        // The auxiliary is taken out and the words before it are kept: 明天 會 把 它 派往 gives Aux 會 and
        // Rest 明天 把 它 派往. The first two rules of the compound disposal are told apart by this
        // search, one needing it to fail and the other to succeed, so a change here moves phrases
        // between them.
        Rules<search_aux> rules;
        auto [Words, Aux, Rest] = rules.arguments();
        TextVar W;
        SenlistVar T, R;
        SenVar X;
        rules.rule("no words") = {Words == nil, fail};
        // The search stops at the end of the phrase.
        rules.rule("the end of the phrase") = {phrase_end_0(Words), refuse()};
        // 將 is the auxiliary only when a disposal follows: 將 把 它 派往 ….
        rules.rule("將 before a later 把 or 將") = {
            Words == cons(single("將"), T),
            commit,
            check_ba(T),
            Aux == "將",
            Rest == T,
        };
        // 正 is dropped, not copied into Rest: 正 會 把 它 gives Aux 會 and Rest 把 它.
        rules.rule("正 before the auxiliary") = {
            Words == cons(single("正"), T), commit, search_aux(T, Aux, Rest)};
        rules.rule("an auxiliary") = {
            Words == cons(single(W), T),
            is_auxiliary(W, _),
            Aux == W,
            Rest == T,
            commit,
        };
        // Rest is put together on the way back from the recursion, which keeps the skipped words
        // in order. The commits above stop this rule from passing over an auxiliary already found,
        // or over a 將 with no disposal after it.
        rules.rule("a later word") = {Words == cons(X, T), search_aux(T, Aux, R), Rest == cons(X, R)};
    }
    {
        Rules<check_ba> rules;
        auto [Words] = rules.arguments();
        rules.rule("把") = {searchkey_0(Words, "把", _, _), commit};
        rules.rule("將") = {searchkey_0(Words, "將", _, _)};
    }
}

// One row gives a compound, its two parts and the English of each part, which are entered in the
// dictionary when the compound is met.
struct Split {
    const char* compound;
    const char* verb;
    const char* english;
    const char* prep;
    const char* prep_english;
};

// The parts may not be words of the dictionary, so each rule adds them as facts before returning
// them; the later steps look the verb and the preposition up as usual. A compound listed in the
// disposal rules but not in this table would make the split fail.
void add_verb_prep_split() {
    Rules<verb_prep_split> rules;
    auto [Compound, Verb, Prep] = rules.arguments();
    // 派往 北京: "send to Beijing".
    static constexpr Split splits[] = {
        {"派往", "派", "send", "往", "to"},
        {"轉向", "轉", "turn", "向", "to"},
        {"投入", "投", "throw", "入", "into"},
        {"打入", "打", "throw", "入", "into"},
        {"接到", "接", "set", "到", "to"},
        {"轉為", "轉", "change", "為", "into"},
        {"放到", "放", "put", "到", "to"},
        {"放進", "放", "put", "進", "into"},
        {"放入", "放", "put", "入", "into"},
        {"拿到", "拿", "take", "到", "to"},
        {"搬到", "搬", "move", "到", "to"},
        {"搬進", "搬", "move", "進", "into"},
        // 把 水 變成 冰: "turn water into ice"; 把 這 句 話 翻譯成 英文: "translate this
        // sentence into English".
        {"變成", "變", "turn", "成", "into"},
        {"翻譯成", "翻譯", "translate", "成", "into"},
    };
    for (const Split& split : splits) {
        rules.rule(split.compound) = {
            Compound == split.compound,
            add_last_new(vt(split.verb)),
            add_last_new(is_verb(split.verb, split.english)),
            add_last_new(is_preposition(split.prep, split.prep_english)),
            Verb == split.verb,
            Prep == split.prep,
        };
    }
}

// Words are copied until the first question word, which is replaced and ends the work: the tail T
// is kept as it is, so a second question word stays unchanged. 做 什麼 事 becomes 做 any 事, and 做 什麼
// becomes 做 anything.
void add_change_senlist() {
    Rules<change_senlist> rules;
    auto [Words, NewWords] = rules.arguments();
    TextVar W;
    SenlistVar T, N;
    SenVar X;

    // 做 什麼 都 可以: 什麼 before other words is "any", last it is "anything".
    rules.rule("no words") = {Words == nil, NewWords == nil};
    // The whole word goes, not just its first two characters: 那一個 before other words becomes
    // "any". As the last word it has no tail, fails here and is copied unchanged.
    rules.rule("那一 …") = {
        Words == cons(single(W), T),
        T != nil,
        text_join("那一", _, W),
        commit,
        NewWords == cons(single("any"), T),
    };
    rules.rule("哪一 …") = {
        Words == cons(single(W), T),
        T != nil,
        text_join("哪一", _, W),
        commit,
        NewWords == cons(single("any"), T),
    };
    rules.rule("什麼 before other words") = {
        Words == cons(single("什麼"), T),
        T != nil,
        commit,
        NewWords == cons(single("any"), T),
    };
    // The English word enters the sentence as if it were a source word, so it is first added as a
    // noun that translates to itself. Otherwise a later lookup would not find it.
    rules.rule("a last 什麼地方") = {
        exactly(Words, {"什麼地方"}),
        add_last_new(is_noun("anywhere", "anywhere")),
        commit,
        NewWords == plain_words({"anywhere"}, nil),
    };
    rules.rule("a last 什麼") = {
        exactly(Words, {"什麼"}),
        add_last_new(is_noun("anything", "anything")),
        commit,
        NewWords == plain_words({"anything"}, nil),
    };
    // This must stay last. The commits in the rules above keep a replaced word from also being
    // offered in its old form.
    rules.rule("a word copied") = {Words == cons(X, T), change_senlist(T, N), NewWords == cons(X, N)};
}

// Adjectives other than these two fail, so the caller needs its own way to translate them.
void add_select_adj() {
    Rules<select_adj> rules;
    auto [Adj, English] = rules.arguments();
    rules.rule("大") = {Adj == "大", English == "older"};
    rules.rule("小") = {Adj == "小", English == "younger"};
}

}  // namespace

void define_disposal_continuations() {
    add_adv_vp_c();
    add_disposal_objects();
    add_search_aux();
    add_verb_prep_split();
    add_change_senlist();
    add_select_adj();
}

}  // namespace talmo::parser::bCEP5
