// Where a verb phrase can begin, the vetoes on the verb that verb_0 reads, and the small tests,
// trims and droppers that the verb-phrase and sentence rules use around their main steps.
#include "parser/verb_phrase_support/verb_phrase_support.h"

namespace talmo::parser::bCEP0 {
namespace {

// Decides whether words can open a verb phrase, vetoes verb readings that the following words
// speak against, and trims small words before the main rules read on. The vetoes refuse a listed
// pattern and end in an empty rule that lets the rest pass. The droppers commit once they have
// removed something and otherwise hand the words back unchanged, so a caller can run them without
// testing first. vp_begin and verb_constraint lean on smaller tests defined further down,
// verb_adverb_cons and null_or_prep0.
void add_vp_begin() {
    Rules<vp_begin> rules;
    auto [Words] = rules.arguments();
    TextVar N, D, J, P, W, K;
    SenlistVar T, R, Before;

    rules.rule("證明 商標") = {begins(Words, {"證明", "商標"}, _), refuse()};
    // 工作 很 忙 at the end is a clause of its own, not a verb phrase.
    rules.rule("noun, adverb and adjective at the end") = {
        Words == plain_words({N, D, J}, T),
        phrase_end_0(T),
        is_noun(N, _),
        is_adverb(D, _),
        is_adjective(J, _),
        !has_letter("adverb", D, 'K'),
        !has_letter("adjective", J, 'b'),
        verb_adverb_cons(N, J),
        refuse(),
    };
    // The two refusals above must come first: 證明 and 工作 are verbs as well as nouns, and this rule
    // would accept them on the first word.
    rules.rule("an auxiliary or a verb") = {aux_or_verb_0(Words), commit};
    rules.rule("an adverb, maybe after a comma") = {get_comma_0(Words, R), adverb_0(_, R, _), commit};
    rules.rule("a preposition without the letter e") = {
        preposition_0(P, Words, _),
        !has_letter("preposition", P, 'e'),
        commit,
    };
    rules.rule("把 or 和") = {Words == cons(single(W), _), member_0(W, {"把", "和"}), commit};
    // The test is repeated on the words after the mark, which are one fewer, so a run of marks
    // comes to an end. If it fails there, the rules below still see the words with the mark.
    rules.rule("a quotation mark") = {begins(Words, {"\""}, T), vp_begin(T), commit};
    rules.rule("a noun and 之間 in the sentence") = {
        member1_2(K, {"間", "之間"}),
        is_preposition(K, _),
        noun_or_adj_0(Words),
        commit,
    };
    // 會議 後 討論: a verb before the closing word.
    rules.rule("a noun and a verb before 後") = {
        noun_or_adj_0(Words),
        member1_2(K, {"中", "內", "後", "以後", "之後", "前", "以前", "之前"}),
        is_preposition(K, _),
        searchkeystr1_0(Words, K, Before, _),
        aux_or_verb_0(Before),
        commit,
    };
}

// Verb is the verb just read and Words is what follows it. A refusal rejects this reading of the
// verb only.
void add_verb_constraint() {
    Rules<verb_constraint> rules;
    auto [Verb, Words] = rules.arguments();
    TextVar H, K, W, W2, V;
    SenlistVar R, Before;

    // The phrase must end right after the place: 想來 北京 is refused as one verb, "want to come to
    // Beijing", but further words after the place lift this veto.
    rules.rule("想來 a place") = {
        Verb == "想來",
        np0_0(_, "cls_object", H, Words, R),
        has_noun_letter(H, 'm'),
        phrase_end_0(R),
        refuse(),
    };
    rules.rule("有好轉 的") = {
        Verb == "有好轉",
        Words == cons(single(W), _),
        member_0(W, {"的", "之"}),
        refuse(),
    };
    // The words between 想到 and the closing verb must be one noun phrase, with at most one closing
    // preposition after it. In 想到 北京 去, Before is 北京 and nothing is left over, so 想到 is refused.
    rules.rule("想到 a place 去") = {
        Verb == "想到",
        member1_2(K, {"上去", "去", "來", "上來"}),
        is_verb(K, _),
        searchkeystr_0(Words, K, Before, _),
        np0_0(_, "object", _, Before, R),
        null_or_prep0(R),
        refuse(),
    };
    rules.rule("提 到 的") = {
        Verb == "提",
        handle_word_0(W, Words, R),
        W == "到",
        handle_word_0(W2, R, _),
        W2 == "的",
        refuse(),
    };
    // A word that is both verb and noun acts as a noun before these heads: in 發展 情況 "state of
    // development", 發展 is refused as a verb.
    rules.rule("a noun before 情況 and its kin") = {
        is_noun(Verb, _),
        handle_word_0(W, Words, _),
        member_0(W, {"情況", "狀況", "方法", "手段", "策略", "活動"}),
        refuse(),
    };
    // Before another verb 還 is the adverb "still", as in 還 要 去, and not the verb "give back".
    rules.rule("還 before a verb") = {Verb == "還", aux_or_verb_0(Words), refuse()};
    rules.rule("經 before a verb or adverb") = {Verb == "經", verb_or_adv_0(Words), refuse()};
    // A following word that also has a noun reading can be the object of 進行, as in 進行 研究, so only
    // a word with neither a noun nor an is_void reading brings the refusal.
    rules.rule("進行 before a pure verb") = {
        Verb == "進行",
        verb_0(V, Words, _),
        !is_noun(V, _),
        !is_void(V, _),
        refuse(),
    };
    rules.rule("起 at the end") = {Verb == "起", phrase_end_0(Words), refuse()};
    rules.rule("any other") = {};
}

void add_small_tests() {
    {
        // 上 stays a verb only before a vehicle, a place or a bed.
        Rules<shang_cond> rules;
        auto [Words] = rules.arguments();
        TextVar H;
        // No passing rule follows, so words that do not open with such a noun phrase fail the
        // test, unlike in the vetoes of this file.
        rules.rule("a vehicle or a place") = {np_0(_, "subject", H, Words, _), l_or_m_0(H), commit};
    }
    {
        Rules<rid_of_auxiliary> rules;
        auto [Words, Rest] = rules.arguments();
        TextVar A;
        SenlistVar R;
        // Only these four are dropped; after another auxiliary, such as 應該, the words come back
        // whole.
        rules.rule("能 or 可以") = {
            auxiliary_0(A, Words, R),
            member_0(A, {"能", "能夠", "可", "可以"}),
            commit,
            Rest == R,
        };
        rules.rule("nothing to drop") = {Rest == Words};
    }
    {
        Rules<no_pre_adj_constraint> rules;
        auto [Word, Words] = rules.arguments();
        // 了 after a word that is also a verb points to the verb reading, so the adjective reading
        // is refused. 容易 is let through even there.
        rules.rule("a verb-adjective before 了") = {
            begins(Words, {"了"}, _),
            is_verb(Word, _),
            Word != "容易",
            refuse(),
        };
        rules.rule("any other") = {};
    }
    {
        Rules<null_or_prep0> rules;
        auto [Words] = rules.arguments();
        TextVar P;
        rules.rule("no words") = {Words == nil};
        // exactly allows a single word, so two closing words fail even if both are prepositions.
        rules.rule("one closing preposition") = {exactly(Words, {P}), has_letter("preposition", P, 'd')};
    }
    {
        Rules<search_p> rules;
        auto [Words, Key, Before, After] = rules.arguments();
        TextVar W;
        SenlistVar T, B1;
        rules.rule("something before the key") = {
            searchkeystr_0(Words, Key, Before, After), Before != nil, commit};
        // Serves words whose first word may be the key itself. With the key 中 and 中 學校 中 上課, the
        // search starts after the first 中, finds 學校 before the second, and Before becomes 中 學校,
        // After 上課. The commit comes before the search, so a missing key means failure.
        rules.rule("時 or 中 first") = {
            Words == cons(single(W), T),
            member_0(W, {"時", "中"}),
            commit,
            searchkeystr_0(T, Key, B1, After),
            Before == cons(single(W), B1),
        };
    }
    {
        Rules<prep_conj> rules;
        auto [Word, English] = rules.arguments();
        rules.rule("以來") = {Word == "以來", commit, English == " since"};
        rules.rule("after") = {member_0(Word, {"後", "以後", "之後"}), commit, English == " after"};
        rules.rule("before") = {member_0(Word, {"前", "以前", "之前"}), commit, English == " before"};
        // Reached by any word not listed above, so the caller has to make sure that "when" suits
        // it. The English texts carry their own leading space.
        rules.rule("when") = {English == " when"};
    }
    {
        // A word with verb readings passes only when one of them is "be ...".
        Rules<be_verb_cons> rules;
        auto [Word] = rules.arguments();
        TextVar E;
        rules.rule("長 or 方便") = {member_0(Word, {"長", "方便"}), commit};
        // Must stand before the next rule, which refuses a word for having any verb reading at
        // all.
        rules.rule("a verb reading in be") = {is_verb(Word, E), text_join("be", _, E), commit};
        rules.rule("another verb reading") = {is_verb(Word, _), refuse()};
        rules.rule("no verb reading") = {};
    }
}

// The droppers here take off one match at the front and do not repeat, so a second 就 in a row
// would stay.
void add_droppers_and_vetoes() {
    {
        Rules<rid_of_jiu> rules;
        rules.stand_in(StandIn::replaces, "parser/recognisers/particles.native.cpp");
        auto [Words, Rest] = rules.arguments();
        rules.rule("就") = {begins(Words, {"就"}, Rest), commit};
        rules.rule("nothing to drop") = {Rest == Words};
    }
    {
        Rules<rid_of_zhe> rules;
        rules.stand_in(StandIn::replaces, "parser/recognisers/particles.native.cpp");
        auto [Words, Rest] = rules.arguments();
        rules.rule("這 or 那") = {drops_first(Words, {"這", "那"}, Rest), commit};
        rules.rule("nothing to drop") = {Rest == Words};
    }
    {
        Rules<rid_of_zhong0> rules;
        auto [Words, Rest] = rules.arguments();
        rules.rule("中 or 之中") = {drops_first(Words, {"中", "之中"}, Rest), commit};
        rules.rule("nothing to drop") = {Rest == Words};
    }
    {
        Rules<rid_of_nam> rules;
        auto [Words, Rest] = rules.arguments();
        rules.rule("那麼 and its kin") = {drops_first(Words, {"那麼", "那樣", "這麼", "這樣"}, Rest), commit};
        rules.rule("nothing to drop") = {Rest == Words};
    }
    {
        Rules<rid_of_wai> rules;
        auto [Words, Rest] = rules.arguments();
        rules.rule("外 or 以外") = {drops_first(Words, {"外", "以外"}, Rest), commit};
        rules.rule("nothing to drop") = {Rest == Words};
    }
    {
        Rules<rid_of_hou> rules;
        auto [Words, Rest] = rules.arguments();
        rules.rule("後, 以後 or 之後") = {drops_first(Words, {"後", "以後", "之後"}, Rest), commit};
        rules.rule("nothing to drop") = {Rest == Words};
    }
    {
        Rules<rid_of_whatde> rules;
        auto [Words, Rest] = rules.arguments();
        SenlistVar T;
        // 什麼 的 means "and so on" only when it closes the phrase; before a noun it asks "what kind
        // of", and there it must stay.
        rules.rule("什麼 的 at the end") = {
            begins(Words, {"什麼", "的"}, T), phrase_end_0(T), commit, Rest == T};
        rules.rule("nothing to drop") = {Rest == Words};
    }
    {
        Rules<rid_of_jinxing> rules;
        auto [Words, Rest] = rules.arguments();
        TextVar X;
        SenlistVar T;
        // Rest still begins with X, so the verb itself is kept and takes the place of 進行. A word
        // with a noun reading is left as the object of 進行.
        rules.rule("進行 before a pure verb") = {
            begins(Words, {"進行"}, T),
            T == cons(single(X), _),
            is_verb(X, _),
            !is_noun(X, _),
            commit,
            Rest == T,
        };
        rules.rule("nothing to drop") = {Rest == Words};
    }
    {
        Rules<passive_adjcls_cons> rules;
        rules.stand_in(StandIn::replaces, "parser/recognisers/leading_words.native.cpp");
        auto [Subject, Role] = rules.arguments();
        // Both conditions are needed: outside a clause predicator a subject does no harm, and
        // within one an empty subject passes.
        rules.rule("a subject in a clause") = {Role == "cls_predicator", Subject != "", refuse()};
        rules.rule("any other") = {};
    }
    {
        Rules<huan_xing_cons> rules;
        auto [Words] = rules.arguments();
        TextVar X;
        SenlistVar T;
        // 還 行 "not bad" is a judgement complete in itself. With more words after it, as in 還 可以 去,
        // 可以 is an auxiliary and the test passes.
        rules.rule("還 行 at the end") = {
            Words == plain_words({"還", X}, T),
            member_0(X, {"行", "可以", "不錯"}),
            phrase_end_0(T),
            refuse(),
        };
        rules.rule("any other") = {};
    }
    {
        Rules<dui_de_cons> rules;
        auto [Role, Word] = rules.arguments();
        rules.rule("觀測 and its kin in a subject") = {
            Role == "subject",
            member_0(Word, {"觀測", "觀察", "安全", "擔心"}),
            refuse(),
        };
        rules.rule("any other") = {};
    }
    {
        Rules<verb_adverb_cons> rules;
        auto [Noun, Adjective] = rules.arguments();
        // vp_begin calls this with the noun and the adjective of its three-word clause. A refusal
        // here makes that veto fail, so the words go on to the later rules of vp_begin.
        rules.rule("a verb-noun before a time adverb") = {
            is_verb(Noun, _),
            has_letter("adverb", Adjective, 'a'),
            refuse(),
        };
        rules.rule("any other") = {};
    }
    {
        Rules<gei_verb_cons> rules;
        auto [Word] = rules.arguments();
        // The four listed words pass even with a noun reading. A word with no noun reading passes
        // too, without a check that it is a verb.
        rules.rule("a noun") = {
            is_noun(Word, _),
            !member_0(Word, {"展示", "演示", "顯示", "弄"}),
            refuse(),
        };
        rules.rule("any other") = {};
    }
    {
        Rules<appositive_cons> rules;
        auto [Role, Words] = rules.arguments();
        SenlistVar R;
        // An adverb may stand before 是, as in 也 是, so it is read off before the test.
        rules.rule("是 outside a subject") = {
            Role != "subject",
            get_adverb_0(_, Words, R),
            begins(R, {"是"}, _),
            refuse(),
        };
        rules.rule("any other") = {};
    }
    {
        Rules<form_conj1> rules;
        auto [Conj, Word] = rules.arguments();
        // The commit keeps the empty conjunction from being offered as a second answer for 問題.
        rules.rule("問題") = {Word == "問題", commit, Conj == "which"};
        rules.rule("any other") = {Conj == ""};
    }
}

}  // namespace

void define_start_tests() {
    add_vp_begin();
    add_verb_constraint();
    add_small_tests();
    add_droppers_and_vetoes();
}

}  // namespace talmo::parser::bCEP0
