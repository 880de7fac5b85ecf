// The head noun of a subject, object clauses coordinated after a first one, a concessive 雖然
// taken into the sentence's adverbial, the N-th item of a list, four word droppers and the
// small tests on words that the whole-sentence readings make before they commit to one.
#include "parser/sentence_forms/sentence_forms.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP0 {
namespace {

// The head goes back as plain text, so a caller can test it as a dictionary word without looking
// into the noun phrase. Head is compared only after the commit: a call that already holds a
// different noun fails and does not fall through to the empty answer.
void add_get_subject() {
    Rules<get_subject> rules;
    auto [Subject, Head] = rules.arguments();
    TextVar H;

    // Only the first noun phrase of the group counts: 老師 和 學生 gives 老師.
    rules.rule("first noun phrase's head") = {
        Subject == np2s(cons(phrase(noun_phrase(_, noun(H)), _), _), _),
        commit,
        Head == H,
    };
    // Reached when the group is empty or its first item is not a noun phrase with a noun; the
    // caller then gets "" and not a failure.
    rules.rule("no head noun") = {Head == ""};
}

// Items grows by one clause at a time, and every added clause brings its own comma, also in front
// of a conjunction. From [c1], the words ", c2 和 c3" give [c1 , c2] here and [c1 , c2 , 和 c3] in
// get_clauses_c. Role and Verb are passed on unchanged, so the added clauses are read under the
// same verb as the first.
void add_get_clauses() {
    {
        Rules<get_clauses> rules;
        auto [Objects, NewObjects, Verb, Words, Rest] = rules.arguments();
        SyntListVar Items, Longer;
        TextVar Role, Joiner;
        SyntVar Clause;
        SenlistVar After, Left;

        // 我 不 知道 他 去 哪裡 , 做 什麼: a second what-clause after the comma.
        rules.rule("clause after a comma") = {
            Objects == np2s(Items, function(Role)),
            Words == cons(single(","), After),
            searchkeystr_0(After, "什麼", _, _),
            get_clause_0(Clause, Role, Verb, After, Left),
            append(Items, {comma(","), phrase(Clause, function(Role))}, Longer),
            get_clauses_c(np2s(Longer, function(Role)), NewObjects, Verb, Left, Rest),
        };
        // A coordinating word closes the group: NewObjects is built at once, with no further call
        // to look for another clause.
        rules.rule("clause after a coordinating word") = {
            Objects == np2s(Items, function(Role)),
            Words == cons(single(Joiner), After),
            member_0(Joiner, {"和", "以及", "或", "或者"}),
            searchkeystr_0(After, "什麼", _, _),
            get_clause_0(Clause, Role, Verb, After, Rest),
            append(Items, {comma(","), conjunction(Joiner), phrase(Clause, function(Role))}, Longer),
            NewObjects == np2s(Longer, function(Role)),
        };
        // No rule above commits, so this one is also a second answer after a clause has been read;
        // the caller can back up and leave the comma or joiner unread.
        rules.rule("no more clauses") = {NewObjects == Objects, Rest == Words};
    }
    {
        Rules<get_clauses_c> rules;
        auto [Objects, NewObjects, Verb, Words, Rest] = rules.arguments();
        SyntListVar Items, Longer;
        TextVar Role, Joiner;
        SyntVar Clause;
        SenlistVar After;

        // Only get_clauses asks for 什麼. Once it has accepted a clause after a comma, the closing
        // clause needs just the coordinating word.
        rules.rule("clause after a coordinating word") = {
            Objects == np2s(Items, function(Role)),
            Words == cons(single(Joiner), After),
            member_0(Joiner, {"和", "以及", "或", "或者"}),
            get_clause_0(Clause, Role, Verb, After, Rest),
            append(Items, {comma(","), conjunction(Joiner), phrase(Clause, function(Role))}, Longer),
            NewObjects == np2s(Longer, function(Role)),
        };
        rules.rule("no more clauses") = {NewObjects == Objects, Rest == Words};
    }
}

// The word is taken off Words in the same step that adds it to the adverbial, so it cannot be read
// twice. An empty adverbial becomes 雖然 and a comma; one holding X becomes 雖然, comma, X.
void add_change_adverbial() {
    Rules<change_adverbial> rules;
    rules.stand_in(StandIn::answers_first, "parser/recognisers/particles.native.cpp");
    auto [Adverbial, NewAdverbial, Words, Rest] = rules.arguments();
    SyntListVar Items;
    TextVar W;

    // 他 雖然 很 累 , …: "although" goes in front of what the head adverbial already holds.
    rules.rule("雖 or 雖然") = {
        Adverbial == adverbial(Items),
        Words == cons(single(W), Rest),
        member_0(W, {"雖", "雖然"}),
        NewAdverbial == adverbial(list({adv(adverb(W), modify("Verb")), comma(",")}, Items)),
        commit,
    };
    // The commit above keeps this from offering a reading in which 雖然 is left among the words.
    rules.rule("unchanged") = {NewAdverbial == Adverbial, Rest == Words};
}

// Positions count from 1. N == 3 on [a, b, c] goes to 2 on [b, c], then to 1 on [c], and gives c.
// Zero, a negative N or an N past the end of the list fits no rule, so the call fails.
void add_nth() {
    Rules<nth> rules;
    auto [N, List, Element] = rules.arguments();
    SyntVar First;
    SyntListVar Tail;
    IntVar M;

    rules.rule("first") = {N == 1, List == cons(First, _), commit, Element == First};
    rules.rule("further on") = {
        N > 1,
        List == cons(_, Tail),
        M == N - 1,
        nth(M, Tail, Element),
    };
}

// Each dropper has a last rule that hands the words back untouched, so a caller can put it in a
// sequence without testing for the word first. At most one word goes per call.
void add_droppers() {
    {
        Rules<rid_of_adverb> rules;
        auto [Words, Rest] = rules.arguments();
        TextVar A;
        SenlistVar After;

        // 已經 就 … loses 已經 and keeps 就. The commit follows the list test, so an adverb outside the
        // list still reaches the rule below with nothing dropped.
        rules.rule("已經, 就, 已 or 並") = {
            adverb_0(A, Words, After),
            member_0(A, {"已經", "就", "已", "並"}),
            commit,
            Rest == After,
        };
        rules.rule("nothing dropped") = {Rest == Words};
    }
    {
        Rules<rid_of_huan_shi> rules;
        auto [Words, Rest] = rules.arguments();
        SenlistVar After;

        // Each segmentation of an ambiguous stretch is tried for 還是.
        rules.rule("還是") = {
            handle_word_0("還是", Words, After),
            commit,
            Rest == After,
        };
        rules.rule("nothing dropped") = {Rest == Words};
    }
    {
        // Unlike its neighbours this one has no commit, and the order of the two rules decides
        // which reading is tried first.
        Rules<rid_of_ben> rules;
        auto [Words, Rest] = rules.arguments();
        TextVar W;

        // 本 公司 ...: first without 本, then with it.
        rules.rule("本 or a measure noun") = {
            Words == cons(single(W), Rest),
            is_noun(W, _),
            either(W == "本", has_noun_letter(W, 'h')),
        };
        rules.rule("nothing dropped") = {Rest == Words};
    }
    {
        // 未 完成 gives "not" and leaves 完成; 完成 alone gives "" and stays whole.
        Rules<get_not> rules;
        auto [Not, Words, Rest] = rules.arguments();
        TextVar W;

        rules.rule("未, 沒 or 沒有") = {
            Words == cons(single(W), Rest),
            member_0(W, {"未", "沒", "沒有"}),
            Not == "not",
            commit,
        };
        rules.rule("no negation") = {Not == "", Rest == Words};
    }
}

// The commits make this a plain yes or no, even for a word that fits several rules. The capital is
// found by comparing the English with its lower-case copy, so "Wang" passes and "teacher" does
// not.
void add_is_name() {
    Rules<is_name> rules;
    auto [Word] = rules.arguments();
    TextVar English, Lower;
    CharVar First;
    IntVar Code;

    rules.rule("form of address") = {member_0(Word, {"小姐", "太太", "先生", "女士", "夫人"}), commit};
    rules.rule("title") = {has_noun_letter(Word, 'o'), commit};
    // A person noun whose English is written with a capital: 王 "Wang".
    rules.rule("capitalised person noun") = {
        is_noun(Word, English),
        lower_text(English, Lower),
        Lower != English,
        has_noun_letter(Word, 'u'),
        commit,
    };
    // The dictionary must give the word itself as its English, and its first byte must be ASCII,
    // that is 0 to 127; D is 68. Later bytes are not looked at, and no person letter is asked for.
    rules.rule("ASCII word") = {
        is_noun(Word, Word),
        first_byte(Word, First, _),
        byte_code(First, Code),
        Code < 128,
        commit,
    };
}

// member1_2 offers the verbs one by one, and a failed test further down sends the rule back for
// the next. The commit stands last so that the first verb found ends the search.
void add_speech_cond() {
    Rules<speech_cond> rules;
    auto [Words] = rules.arguments();
    TextVar V;
    SenlistVar After;

    rules.rule("no words") = {Words == nil};
    // 他 問 : "..." — a speech verb in the first stretch.
    rules.rule("speech verb") = {
        member1_2(V, {"說", "講", "談", "問", "感歎", "辯駁", "嘆", "呻吟", "自嘆"}),
        is_verb(V, _),
        get_comma_0(Words, After),
        searchkeystr_0(After, V, _, _),
        commit,
    };
}

// The order matters: with a colon the answer is yes before 以便 is looked for, and the colon rule
// does not look at Words at all. Without a colon, empty Words fail.
void add_adverbialh_end() {
    Rules<adverbialh_end> rules;
    auto [Words] = rules.arguments();
    SenlistVar After;
    TextVar W;

    rules.rule("colon") = {withmark(":"), commit};
    // 以便 … continues the purpose: the head adverbial does not end before it.
    rules.rule("purpose word follows") = {
        get_comma_0(Words, After),
        After == cons(single(W), _),
        member_0(W, {"以供", "以便", "以期"}),
        refuse(),
    };
    rules.rule("words follow") = {Words != nil};
}

// This is a negative test: it holds unless the words up to the phrase end are just a noun phrase
// or a measure with 左右. A noun phrase with more words after it passes. 沒有 is accepted first, so
// neither refusal can apply to it.
void add_check_np() {
    Rules<check_np> rules;
    auto [Words] = rules.arguments();
    TextVar N;
    SenlistVar After, Left;

    rules.rule("沒有") = {Words == cons(single("沒有"), _), commit};
    rules.rule("a measure and 左右 at the end") = {
        Words == cons(single(N), cons(single("左右"), After)),
        has_noun_letter(N, 'b'),
        phrase_end_0(After),
        refuse(),
    };
    rules.rule("one object noun phrase") = {
        np0_0(_, "object", _, Words, Left),
        phrase_end_0(Left),
        refuse(),
    };
    // An empty body always holds, so this rule has to stay behind the refusals; placed earlier it
    // would accept what they turn down.
    rules.rule("anything else") = {};
}

// A word passes unless a rule refuses it. 晚 is spared by the time-noun rule only and still has to
// get past the place-noun rule.
void add_noun_pre_adj_cons() {
    Rules<noun_pre_adj_cons> rules;
    auto [Word] = rules.arguments();

    rules.rule("公司") = {Word == "公司", refuse()};
    rules.rule("a time noun but 晚") = {has_noun_letter(Word, 'g'), Word != "晚", refuse()};
    rules.rule("a place noun") = {has_noun_letter(Word, 'l'), refuse()};
    rules.rule("anything else") = {};
}

// There is no catch-all, so words with neither a linking verb nor an adjective after the adverbs
// fail. What follows that verb or adjective is not checked.
void add_participle_np_cond() {
    Rules<participle_np_cond> rules;
    auto [Words] = rules.arguments();
    SenlistVar R1, R2;
    TextVar Head;

    rules.rule("linking verb after adverbs") = {
        handle_adverbs_0(_, Words, R1),
        get_verbs0_0(_, Head, R1, _),
        pd_verb_0(Head),
        commit,
    };
    rules.rule("adjective after adverbs") = {
        get_adverbs0_0(_, Words, R2),
        adjective_0(_, R2, _),
        commit,
    };
}

// The two refusals come first so that the accepting rules below cannot overrule them. Words that
// fit no rule fail.
void add_participle_prior() {
    Rules<participle_prior> rules;
    auto [Words] = rules.arguments();
    SenlistVar After, R1, B1, A1, B2, Left;
    TextVar V, S, V2, A;

    rules.rule("請") = {Words == cons(single("請"), _), refuse()};
    rules.rule("申請 專利 的 before a noun") = {
        Words == plain_words({"申請", "專利", "的"}, After),
        noun_or_adj_0(After),
        refuse(),
    };
    // 建立 制度 是 …: "establishing a system is …".
    rules.rule("verb of letter J or a listed verb") = {
        get_adverbs0_0(_, Words, R1),
        R1 == cons(single(V), _),
        either(has_letter("verb", V, 'J'), member_0(V, {"建立", "發展", "促進", "使用", "提出"})),
        commit,
    };
    // V2 must not be a noun as well, since a verb joined to a possible noun is no sure sign of two
    // coordinated verbs.
    rules.rule("two coordinated verbs") = {
        Words == cons(single(V), cons(single(S), cons(single(V2), _))),
        is_verb(V, _),
        member_0(S, {",", "^", "和", "或", "或者", "與"}),
        is_verb(V2, _),
        !is_noun(V2, _),
        commit,
    };
    rules.rule("分散 or 上載") = {
        verb_0(V, Words, _),
        member_0(V, {"分散", "上載"}),
        commit,
    };
    // The search starts behind the verb: in 完成 工作 需要 時間 the verb is 完成, and 需要 is found in what is
    // left.
    rules.rule("a verb and a later 需要 or 要") = {
        verb_0(_, Words, R1),
        member1_2(A, {"需要", "要"}),
        is_auxiliary(A, _),
        searchkey1_0(R1, A, _, _),
        commit,
    };
    // In 以 市場 為 主要 目標 使 …, B1 is 市場 and B2 is 主要 目標. The adjectives are taken off B2, and the noun
    // must then use up the rest; any word left over makes the rule fail.
    rules.rule("以 … 為 … 使") = {
        Words == cons(single("以"), After),
        is_verb("為", _),
        is_verb("使", _),
        searchkeystr1_0(After, "為", B1, A1),
        noun_or_adj_0(B1),
        searchkeystr1_0(A1, "使", B2, _),
        adjs_c_0(_, B2, Left),
        noun_0(_, Left, nil),
    };
}

}  // namespace

// The add functions are local to this file, so a predicate gets its rules only through its call
// here. Within a predicate the rules are tried in the order they are added.
void define_sentence_support() {
    add_get_subject();
    add_get_clauses();
    add_change_adverbial();
    add_nth();
    add_droppers();
    add_is_name();
    add_speech_cond();
    add_adverbialh_end();
    add_check_np();
    add_noun_pre_adj_cons();
    add_participle_np_cond();
    add_participle_prior();
}

}  // namespace talmo::parser::bCEP0
