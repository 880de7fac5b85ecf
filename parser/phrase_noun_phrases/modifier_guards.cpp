// The modifier sequence before a head noun in the phrase-level rules: first the guards that keep
// the first word as the head, the name and title compounds (王 先生 "Mr Wang"), the dropped words,
// and a participle before 著 的; then, in modifier_items.cpp, the items themselves.
#include "parser/driver/driver.h"
#include "parser/phrase_noun_phrases/phrase_noun_phrases.h"

namespace talmo::parser::bCEP0 {
namespace {

// Capitalised is Text with its first byte in upper case: "mr": "Mr".
Step capitalised(const Term<Text>& text, const Term<Text>& capital) {
    // Both splits share After, so the two texts can differ only in their first byte: "professor"
    // gives p and "rofessor", and P is then joined to "rofessor". The lookup stands between the
    // splits because it needs Byte and supplies Upper.
    CharVar Byte, Upper;
    TextVar After;
    return all({first_byte(text, Byte, After), upper_byte(Upper, Byte), first_byte(capital, Upper, After)});
}

// Each guard ends in unchanged(), so it consumes no word and only decides that the modifier
// sequence is empty here. The guards must be tried before the modifier items, which could
// otherwise take the first word as an attribute. Since ph_adjs_c_0 also calls itself on the words
// after a modifier, a guard can end a sequence in mid-phrase too. A guard with commit closes the
// later rules; one without it leaves them open for a retry.
void add_guards(Rules<ph_adjs_c_0> rules) {
    auto [Mods, Role, Words, Rest] = rules.arguments();
    TextVar W1, W2, N, X;
    SenlistVar T1, T2, R, R2;

    // With the whole input handed back, simple_np_0 goes on to read its head with noun_0 from the
    // same first word.
    auto unchanged = [&]() { return all({Mods == nil, Rest == Words}); };

    // 發展 is taken as a verb when the noun after it can be its object, so W1 must not become an
    // attribute of 發展.
    rules.rule("a vehicle before 發展") = {
        Words == plain_words({W1, "發展"}, T2),
        has_noun_letter(W1, 'l'),
        noun_0(N, T2, _),
        verb_object_constraint_0("發展", N),
        commit,
        unchanged(),
    };
    rules.rule("a noun before a noun C in a subject") = {
        Role == "subject",
        Words == plain_words({W1, W2}, T2),
        is_noun(W1, _),
        has_noun_letter(W2, 'C'),
        noCcond_0(W2, T2),
        unchanged(),
    };
    // Unlike the guard above, this one does not look at the words after W2. A W1 that also has the
    // letter M, or 計劃 as W2, is left to the other rules.
    rules.rule("a vehicle before a noun C in a subject") = {
        Role == "subject",
        Words == plain_words({W1, W2}, _),
        has_noun_letter(W1, 'l'),
        !has_noun_letter(W1, 'M'),
        has_noun_letter(W2, 'C'),
        W2 != "計劃",
        unchanged(),
    };
    rules.rule("a noun before an auxiliary that is a noun too, and a verb phrase, in a subject") = {
        Role == "subject",
        Words == cons(single(W1), T2),
        is_noun(W1, _),
        auxiliary_noun_before_a_verb_phrase(T2, vp_begin),
        unchanged(),
    };
    // 了 after W2 marks a completed action, so W2 is the predicate even if it can be a noun as
    // well.
    rules.rule("a noun, a verb and 了 in a subject") = {
        Role == "subject",
        Words == plain_words({W1, W2, "了"}, _),
        is_noun(W1, _),
        is_verb(W2, _),
        unchanged(),
    };
    // 才能 is the noun "ability" but also "only then can". Before the start of a verb phrase it is
    // the second, so the object ends in front of it. The head is read with noun_0 because it may
    // cover more than one word.
    rules.rule("才能 before a verb phrase in an object") = {
        Role == "object",
        is_noun("才能", _),
        noun_0(_, Words, R),
        handle_word_0(X, R, R2),
        X == "才能",
        vp_begin(R2),
        unchanged(),
    };
    rules.rule("a pronoun before 國家") = {
        Words == plain_words({W1, "國家"}, _),
        member_0(W1, {"我", "你", "他", "她", "它", "我們", "你們", "他們", "她們"}),
        commit,
        unchanged(),
    };
    // The guard serves the three listed words, not just the one in its name.
    rules.rule("a vehicle before 抵禦") = {
        Words == plain_words({W1, W2}, _),
        has_noun_letter(W1, 'l'),
        member_0(W2, {"抵禦", "稱", "屠殺"}),
        commit,
        unchanged(),
    };
    // With no second word there is nothing left to be the head, so a lone noun cannot be a
    // modifier.
    rules.rule("one noun alone") = {exactly(Words, {W1}), is_noun(W1, _), unchanged()};
    rules.rule("a noun before 之一") = {
        Words == cons(single(W1), T1),
        is_noun(W1, _),
        is_noun("之一", _),
        handle_word_0(X, T1, _),
        X == "之一",
        unchanged(),
    };
}

// Unlike the guards, some of these rules return a Rest that is not a tail of Words: a joined name
// replaces its parts, or a word is left out. Callers must therefore go on from Rest. A joined name
// is added as a noun before Rest is built, because the caller's noun_0 has to find it as a head.
void add_names_and_drops(Rules<ph_adjs_c_0> rules) {
    auto [Mods, Role, Words, Rest] = rules.arguments();
    TextVar W1, W2, E1, E2, CE, New, English, X, EX, Name, EN, N, N1, N2;
    SenlistVar T1, T2, T3, T4, R, R1, R2, Before, After;
    SyntListVar More;

    // 王 教授 as an object: "Professor Wang". Tried again and again over the same words, it adds
    // the joined name once, not at every try.
    rules.rule("a surname and a title") = {
        member_0(Role, {"object", "Preposition Object", "pd_object"}),
        Words == plain_words({W1, W2}, T2),
        once({
            has_letter("void", W1, 'N'),
            has_noun_letter(W2, 'o'),
            is_noun(W2, E2),
            is_void(W1, E1),
            format_text(New, "%s %s", {W2, W1}),
            capitalised(E2, CE),
            format_text(English, "%s %s", {CE, E1}),
            add_first_new(is_noun(New, English)),
            add_first_new(noun_property0(New, "lunN")),
        }),
        Mods == nil,
        Rest == cons(single(New), T2),
    };
    // 王 小明 經理: "Manager Wang Xiaoming". Tried again and again over the same words, it adds
    // the joined name once, not at every try.
    rules.rule("a name and a later title") = {
        Words == cons(single(W1), T1),
        once({
            is_void(W1, _),
            is_noun(X, EX),
            has_noun_letter(X, 'o'),
            capitalised(EX, CE),
            searchkeystr1_0(T1, X, Before, After),
            Before != nil,
            noun_0(Name, cons(single(W1), Before), nil),
        }),
        is_noun(Name, EN),
        format_text(New, "%s %s", {X, Name}),
        format_text(English, "%s %s", {CE, EN}),
        add_first_new(is_noun(New, English)),
        add_first_new(noun_property0(New, "lunN")),
        Mods == nil,
        Rest == cons(single(New), After),
    };
    rules.rule("作 or 當 a person 的") = {
        Words == plain_words({W1, W2, "的"}, T3),
        member_0(Role, {"subject", "object"}),
        once({
            has_noun_letter(W2, 'u'),
            member_0(W1, {"作", "當"}),
            member_0(Role, {"subject", "object"}),
        }),
        check_end_0(Role, T3),
        commit,
        Mods == nil,
        Rest == cons(single(W2), T3),
    };
    // The words that noun_0 joined are replaced by the single word N, so the caller meets the full
    // name as one head and the surname cannot be split off as a modifier.
    rules.rule("a surname read with its name as one noun") = {
        Words == cons(single(W1), _),
        has_letter("void", W1, 'N'),
        noun_0(N, Words, R),
        has_noun_letter(N, 'n'),
        Mods == nil,
        Rest == cons(single(N), R),
    };
    rules.rule("a vehicle before 苦戰") = {
        Words == plain_words({W1, "苦戰"}, _),
        has_noun_letter(W1, 'l'),
        Mods == nil,
        Rest == Words,
    };
    // 進行 著 的 工作: "the ongoing work".
    rules.rule("a verb, 著 and 的") = {
        Words == plain_words({W1, "著", "的"}, T3),
        is_verb(W1, _),
        ph_adjs_c_0(More, Role, T3, Rest),
        Mods == cons(adj_ph(present_participle(W1), function(Role)), More),
    };
    // A noun or adjective after 支持 can begin its object, which makes 支持 the verb and W1 its
    // subject.
    rules.rule("a vehicle before 支持 in a subject") = {
        Role == "subject",
        Words == plain_words({W1, "支持"}, T2),
        has_noun_letter(W1, 'l'),
        noun_or_adj_0(T2),
        Mods == nil,
        Rest == Words,
    };
    rules.rule("規定 before a person") = {
        Words == plain_words({"規定", W2}, _),
        has_noun_letter(W2, 'u'),
        commit,
        Mods == nil,
        Rest == Words,
    };
    // 校長 本人: 本人 goes.
    rules.rule("a person and 本人") = {
        is_noun("本人", _),
        searchkeystr1_0(Words, "本人", Before, After),
        noun_0(N, Before, nil),
        has_noun_letter(N, 'u'),
        append_words(Before, After, Rest),
        commit,
        Mods == nil,
    };
    // This takes a noun that can be the subject of 發展, whether or not it is a vehicle, and asks
    // only that a noun or adjective follow, not that it fit 發展 as an object.
    rules.rule("a noun before 發展 in a subject") = {
        Role == "subject",
        Words == plain_words({W1, W2}, T2),
        is_noun(W1, _),
        subject_constraint_0(W1, W2),
        W2 == "發展",
        noun_or_adj_0(T2),
        commit,
        Mods == nil,
        Rest == Words,
    };
    // The place belongs with 時間, as in 北京 時間 "Beijing time", so the noun before it stays a head of
    // its own.
    rules.rule("a noun and a place before 時間") = {
        Words == plain_words({W1, W2, "時間"}, _),
        is_noun(W1, _),
        !has_noun_letter(W1, 'a'),
        has_noun_letter(W2, 'm'),
        commit,
        Mods == nil,
        Rest == Words,
    };
    rules.rule("a noun before a noun x") = {
        Words == plain_words({W1, W2}, _),
        !member_0(Role, {"object", "pd_object"}),
        is_noun(W1, _),
        has_noun_letter(W2, 'x'),
        commit,
        Mods == nil,
        Rest == Words,
    };
    // If the phrase ended after 討論, this would be "free discussion" with 自由 as a modifier, so that
    // case is left to the later rules.
    rules.rule("自由 討論 in an object") = {
        Role == "object",
        begins(Words, {"自由", "討論"}, T2),
        !phrase_end_0(T2),
        commit,
        Mods == nil,
        Rest == Words,
    };
    // 王 先生: "Mr Wang"; the title keeps its English as it is.
    rules.rule("a name and 先生") = {
        once({
            noun_0(N1, Words, R1),
            has_noun_letter(N1, 'u'),
            has_noun_letter(N1, 'n'),
            noun_0(N2, R1, R2),
            member_0(N2, {"先生", "太太", "夫人", "小姐", "教授", "同志"}),
        }),
        check_end_0(Role, R2),
        is_noun(N1, E1),
        is_noun(N2, E2),
        format_text(New, "%s %s", {N2, N1}),
        format_text(English, "%s %s", {E2, E1}),
        add_last_new(is_noun(New, English)),
        add_last_new(noun_property0(New, "lunN")),
        Mods == nil,
        Rest == cons(single(New), R2),
    };
    // 一 can mean "as soon as" here: 老師 一 來, "as soon as the teacher comes". The person is then a
    // complete subject.
    rules.rule("a person before 一 in a subject") = {
        Role == "subject",
        Words == cons(single(W1), T1),
        has_noun_letter(W1, 'u'),
        handle_word_0(X, T1, _),
        X == "一",
        commit,
        Mods == nil,
        Rest == Words,
    };
    // Only 號 is dropped; the quotation marks stay in Rest. The commit keeps the quoted noun from
    // being read as an attribute by the later item that matches the same three words.
    rules.rule("a quoted noun and 號") = {
        Words == plain_words({"\"", W2, "\"", "號"}, T4),
        is_noun(W2, _),
        commit,
        Mods == nil,
        Rest == plain_words({"\"", W2, "\""}, T4),
    };
}

// one_adjs_0 reads at most one adjective and has an unconditional last rule, so its callers get an
// empty list where there is none. rev_adj_ph_0 has no such rule and fails on words outside its two
// patterns.
void add_small_readers() {
    {
        Rules<one_adjs_0> rules;
        auto [Mods, Words, Rest] = rules.arguments();
        TextVar W1, W2, A;
        SenlistVar T2;
        rules.rule("a vehicle before 需要") = {
            Words == plain_words({W1, "需要"}, _),
            has_noun_letter(W1, 'l'),
            Mods == nil,
            Rest == Words,
        };
        rules.rule("a person and a time before a verb phrase") = {
            Words == plain_words({W1, W2}, T2),
            has_noun_letter(W1, 'u'),
            has_noun_letter(W2, 'a'),
            vp_begin(T2),
            commit,
            Mods == nil,
            Rest == Words,
        };
        rules.rule("one adjective") = {
            adjective_0(A, Words, Rest),
            Mods == Term<SyntList>({adj_ph(advs1(nil), adjective(A))}),
        };
        // This is also the second answer after "one adjective": a caller that cannot go on behind
        // the adjective gets the words back whole.
        rules.rule("no adjective") = {Mods == nil, Rest == Words};
    }
    {
        Rules<rev_adj_ph_0> rules;
        rules.stand_in(StandIn::replaces, "parser/phrase_noun_phrases/ends_and_constraints.native.cpp");
        auto [AdjPh, Words, Rest] = rules.arguments();
        TextVar D, A;
        rules.rule("a degree adverb and an adjective") = {
            Words == plain_words({D, A}, Rest),
            member_0(D, {"最", "較", "比較", "非常", "十分"}),
            is_adjective(A, _),
            commit,
            AdjPh == adj_ph(advs1({adverb(D)}), adjective(A)),
        };
        // 較高 and 最大 are single words that already hold their degree, so they are listed whole and
        // get an empty adverb list.
        rules.rule("one of six adjectives") = {
            Words == cons(single(A), Rest),
            member_0(A, {"高", "較高", "低", "合理", "適當", "最大"}),
            commit,
            AdjPh == adj_ph(advs1(nil), adjective(A)),
        };
    }
}

}  // namespace

// define_modifier_items adds to the same relation and ends it with a rule that accepts any words.
// This function must run first, or the guards would come too late to hold the head.
void define_modifier_guards() {
    Rules<ph_adjs_c_0> modifiers;
    add_guards(modifiers);
    add_names_and_drops(modifiers);
    add_small_readers();
}

}  // namespace talmo::parser::bCEP0
