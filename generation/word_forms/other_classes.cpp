// The English of adverbs, adjectives, prepositions, conjunctions and auxiliaries. A frame such
// as 在 ... 以後 is read from its closing word first: the closing word alone often fixes the
// English.
#include "generation/vocabulary.h"
#include "generation/word_forms/word_forms.h"

namespace talmo::generation::bCET3 {
namespace {

using bCET0::member;
using bCET0::member1;
using bCET0::member_pair;

// The rules are tried in the order written, and a commit shuts out those below, so the narrow
// tests must stand first. Related is the word the adverb modifies and Context says what kind it
// is. A year such as 1998年 is cut to 1998 before it is read as a number; 98年 gives 98, fails the
// test for 1000 and goes on to the rules below.
void add_adverbs() {
    Rules<get_eng_adverb> rules;
    auto [Word, Context, Related, Form, English] = rules.arguments();
    TextVar E, N, F1, F2, F3, Letters;
    StrlistVar Words;
    IntVar Year;

    // A meaning that lists the modified word itself beats every letter test below. The commit
    // follows the member test, so a meaning that does not list Related gives way to the word's
    // next one.
    rules.rule("a meaning that names the word") = {
        adv_property(Word, E, _, _, _, Words),
        member(Related, Words),
        commit,
        English == E,
    };
    // 1998年: in 1998.
    rules.rule("a year") = {
        cut_suffix_chars(Word, "年", N),
        text_int(N, Year),
        Year >= 1000,
        commit,
        format_text(English, "in %s", {N}),
    };
    // The letters recorded with the meaning are compared with those of the verb. Related must
    // already hold a verb here, which is what the Context test ensures.
    rules.rule("a meaning that fits the verb") = {
        Context == "verb",
        adv_property(Word, E, _, F2, _, _),
        vt_property0(Related, Letters),
        meetattr(F2, Letters),
        commit,
        English == E,
    };
    // The same comparison for an adjective, but with another letter field of the entry, so one
    // meaning may fit verbs and not adjectives.
    rules.rule("a meaning that fits the adjective") = {
        Context == "adjective",
        adv_property(Word, E, _, _, F3, _),
        adj_property0(Related, Letters),
        meetattr(F3, Letters),
        commit,
        English == E,
    };
    // Reached when no meaning of the adverb fits the verb's own letters. Placed higher, it would
    // hide the closer fit.
    rules.rule("a meaning for verbs") = {
        Context == "verb",
        adv_property(Word, E, F1, _, _, _),
        find_byte(F1, 'g', _),
        commit,
        English == E,
    };
    // Without a commit, a caller that fails later can get a further recorded meaning. A word that
    // no rule covers makes the whole call fail.
    rules.rule("the recorded adverb meaning") = {is_adverb(Word, English)};
}

// Determiners are settled before the general meanings, because their English depends on the number
// of the head noun and not on the adjective alone. Related is that head noun. Whatever these rules
// pass over goes on to the letter tests and at last to the plain record.
void add_adjectives() {
    Rules<get_eng_adj> rules;
    auto [Word, Context, Related, Form, English] = rules.arguments();
    TextVar E, W1, W2, Unit, After, F1, F2, Letters, Rest, Participle, Determiner, HeadEnglish;
    StrlistVar Words;
    constexpr WordPair units[] = {{"volume", "roll"}, {"volumes", "rolls"}};
    constexpr WordPair plural_demonstratives[] = {{"this", "these"}, {"that", "those"}};
    constexpr WordPair singular_demonstratives[] = {{"these", "this"}, {"those", "that"}};

    // This stands above the determiner rules, so a meaning recorded for one particular noun is
    // taken as it is, without a change of number.
    rules.rule("a meaning that names the noun") = {
        adj_property(Word, E, _, _, _, Words),
        member(Related, Words),
        commit,
        English == E,
    };
    // A demonstrative or an article takes the number of the head noun's English: 這句 話 "these
    // words", not "this words"; 一句 話 "some words", not "a words"; 這些 錢 "this money", not
    // "these money". An English that has a determiner of its own (全家 "the whole family") is left
    // as it is.
    rules.rule("this or that before a plural noun") = {
        has_noun_letter(Related, 'j'),
        !all({is_noun(Related, HeadEnglish), first_token(HeadEnglish, "the", _)}),
        is_adjective(Word, E),
        member_pair(E, Determiner, pair_table(plural_demonstratives)),
        commit,
        English == Determiner,
    };
    // The article has no plural of its own, hence "some". The two tests inside the negation fail
    // or hold together: a noun with no recorded English passes, and only one whose English begins
    // with "the" is sent on to the rules below.
    rules.rule("a before a plural noun") = {
        has_noun_letter(Related, 'j'),
        !all({is_noun(Related, HeadEnglish), first_token(HeadEnglish, "the", _)}),
        is_adjective(Word, E),
        member(E, {"a", "an"}),
        commit,
        English == "some",
    };
    // A noun that has both letters counts as plural and keeps "these" or "those". For 這些 錢 the
    // recorded "these" is looked up in the table and becomes "this".
    rules.rule("these or those before an uncountable noun") = {
        has_noun_letter(Related, 'i'),
        !has_noun_letter(Related, 'j'),
        is_adjective(Word, E),
        member_pair(E, Determiner, pair_table(singular_demonstratives)),
        commit,
        English == Determiner,
    };
    // The empty text is a result, not a failure: the word is answered, and the commit keeps a
    // recorded meaning from being used instead.
    rules.rule("場") = {Word == "場", commit, English == ""};
    rules.rule("五一") = {Word == "五一", English == "May Day"};
    rules.rule("十一") = {Word == "十一", English == "National Day"};
    // Holds before these four nouns only; before others 幾種 takes its meaning from the rules below.
    rules.rule("幾種 before a kind of thing") = {
        Word == "幾種",
        member(Related, {"語言", "方法", "姿態", "姿勢"}),
        commit,
        English == "several",
    };
    // 一卷膠卷: one roll of film. The format has one placeholder more than values: the text
    // ends where it stands.
    rules.rule("a roll of film or paper") = {
        cut_suffix_chars(Word, "卷", _),
        member(Related, {"膠卷", "紙", "行李"}),
        is_adjective(Word, E),
        first_token(E, W1, After),
        first_token(After, W2, _),
        member_pair(W2, Unit, pair_table(units)),
        commit,
        format_text(English, "%s %s %s %s", {W1, Unit, "of "}),
    };
    // Comes after the fixed phrases, since its commit would otherwise choose a meaning by the
    // noun's letters before they were tried.
    rules.rule("a meaning that fits the noun") = {
        adj_property(Word, E, _, F2, _, _),
        noun_property0(Related, Letters),
        meetattr(F2, Letters),
        commit,
        English == E,
    };
    // to be seen.
    rules.rule("a passive infinitive") = {
        is_adjective(Word, E),
        first_token(E, "to", After),
        first_token(After, "be", Rest),
        commit,
        change_form0_0(verb(Word), "past_participle", "", Rest, Participle),
        text_join("to be ", Participle, English),
    };
    // Must precede the next rule, which does not look at Context and would settle a predicative
    // adjective with the first unmarked meaning.
    rules.rule("a predicative meaning") = {
        Context == "predicative",
        adj_property(Word, E, F1, _, _, _),
        find_byte(F1, 'h', _),
        commit,
        English == E,
    };
    // The search goes on past meanings marked l. If they are all marked so, the rule fails and the
    // plain record below answers.
    rules.rule("the first meaning not marked l") = {
        adj_property(Word, E, F1, _, _, _),
        !find_byte(F1, 'l', _),
        commit,
        English == E,
    };
    rules.rule("the recorded adjective meaning") = {is_adjective(Word, English)};
}

// The governing verb of an adverbial prepositional phrase: Form is "adverbial-" and the verb.
Step governing_verb(Term<Text> form, Term<Text> verb_word) {
    // The join works in both directions. With the form known it takes the verb out, so
    // "adverbial-攻擊" gives 攻擊; with _ as the verb it only tests the prefix. It fails for a Form of
    // another kind, and with it the rule that asked.
    return text_join("adverbial-", verb_word, form);
}

// Word is the opening word, Context the closing word, Related the object between them, and either
// word may be empty. Fixed pairs come first, then the recorded meanings of the opening word, then
// the closing word, and the bare 在 close to the end. So 在 ... 以後 passes the 在 rules that exclude
// 以後 and, if no recorded meaning of 在 fits, ends at "after".
void add_prepositions() {
    Rules<get_eng_prep> rules;
    auto [Word, Context, Related, Form, English] = rules.arguments();
    TextVar V, E, F2, Letters, End, Token, Token2, After, AfterDay, Rest;
    StrlistVar Words;
    IntVar Year;

    // Word is not tested, so these closing words decide the English whatever opens the frame.
    rules.rule("under") = {member(Context, {"下面", "下邊", "下"}), commit, English == "under"};
    rules.rule("成 a person") = {Word == "成", has_noun_letter(Related, 'u'), commit, English == "as"};
    // 國會 and 社會 end in 會 without being meetings, so they are excluded by name. The closing words
    // are excluded because "before" and "after" must win over "at".
    rules.rule("在 a meeting") = {
        Word == "在",
        !member(Context, {"後", "之後", "以後", "前", "之前", "以前"}),
        !member(Related, {"國會", "社會", "國際商業社會"}),
        cut_suffix_chars(Related, "會", _),
        commit,
        English == "at",
    };
    // Both bounds belong to the range: 1600 and 2100 match, 1599 goes on to the later rules.
    // Outside an adverbial the rule does not apply.
    rules.rule("在 a year in an adverbial") = {
        Word == "在",
        text_int(Related, Year),
        Year >= 1600,
        Year <= 2100,
        governing_verb(Form, _),
        commit,
        English == "",
    };
    // governing_verb has to run first, since the join then tests whether the verb found begins
    // with 所. "adverbial-所攻擊" gives 所攻擊 and so "by".
    rules.rule("為 before a 所 verb") = {
        Word == "為",
        has_noun_letter(Related, 'l'),
        governing_verb(Form, V),
        text_join("所", _, V),
        commit,
        English == "by",
    };
    // 公認 does not begin with 所, so the rule above cannot take it.
    rules.rule("為 公認") = {
        Word == "為",
        has_noun_letter(Related, 'l'),
        governing_verb(Form, V),
        V == "公認",
        commit,
        English == "by",
    };
    // 在今天下午 "this afternoon", 在星期一 "on Monday", 在明天中午 the noun "noon tomorrow" "at noon
    // tomorrow": a time named from today takes no preposition, a weekday and a part of a named day
    // take "on", noon "at".
    rules.rule("在 a time named from today") = {
        Word == "在",
        Context == "",
        has_noun_letter(Related, 'a'),
        is_noun(Related, E),
        first_token(E, Token, _),
        in_list(Token, {"today", "tomorrow", "yesterday", "tonight"}),
        commit,
        English == "",
    };
    // 在今年 "this year", 在昨天晚上 "last night"; 在此刻 keeps "in".
    rules.rule("在 this or last or next and a time") = {
        Word == "在",
        Context == "",
        has_noun_letter(Related, 'a'),
        is_noun(Related, E),
        first_token(E, Token, After),
        in_list(Token, {"this", "last", "next"}),
        text_join(" ", Rest, After),
        first_token(Rest, Token2, _),
        in_list(Token2, {"morning", "afternoon", "evening", "night", "week", "weekend", "month", "year"}),
        commit,
        English == "",
    };
    // Only the first word of the noun's English is tested, so "Monday morning" takes "on" as well.
    // A closing word makes Context non-empty and leaves the choice to the rules for closing words.
    rules.rule("在 a weekday") = {
        Word == "在",
        Context == "",
        has_noun_letter(Related, 'a'),
        is_noun(Related, E),
        first_token(E, Token, _),
        in_list(Token, {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"}),
        commit,
        English == "on",
    };
    // The test on Rest separates a named day from a bare part of the day. "the evening of Monday"
    // leaves "of Monday" and takes "on"; "the evening" leaves nothing and goes on.
    rules.rule("在 a part of a named day") = {
        Word == "在",
        Context == "",
        has_noun_letter(Related, 'a'),
        is_noun(Related, E),
        text_join("the ", After, E),
        first_token(After, Token, Rest),
        in_list(Token, {"morning", "afternoon", "evening", "night", "weekend"}),
        Rest != "",
        commit,
        English == "on",
    };
    // "noon tomorrow" gets here because the rule for today and tomorrow looks at the first word,
    // which is "noon". A bare "noon" leaves After empty and goes on.
    rules.rule("在 noon of a day") = {
        Word == "在",
        Context == "",
        has_noun_letter(Related, 'a'),
        is_noun(Related, E),
        first_token(E, "noon", After),
        After != "",
        commit,
        English == "at",
    };
    // 在三點: at three o'clock; before a closing word of before or after the closing word speaks,
    // 在三點之後 "after 3 o'clock".
    rules.rule("在 a clock time") = {
        Word == "在",
        !member(Context, {"以前", "以後", "之前", "之後", "前", "後"}),
        has_noun_letter(Related, 'a'),
        member1(End, {"點", "分", "中", "半"}),
        cut_suffix_chars(Related, End, _),
        commit,
        English == "at",
    };
    // 5號3點 is read as the number 5, then 號, then 3點, whose ending 點 marks the clock time.
    rules.rule("在 a day and a clock time") = {
        Word == "在",
        !member(Context, {"以前", "以後", "前", "後"}),
        has_noun_letter(Related, 'a'),
        first_token(Related, Token, After),
        text_int(Token, _),
        text_join("號", AfterDay, After),
        member1(End, {"點", "分", "中", "半"}),
        cut_suffix_chars(AfterDay, End, _),
        commit,
        English == "at",
    };
    rules.rule("在 時候") = {Word == "在", Related == "時候", commit, English == "at"};
    rules.rule("在 瞬間") = {Word == "在", Related == "瞬間", commit, English == "at"};
    // Both the verb and the object are tested: with another verb, or an object without the letter
    // l, 對 takes its English from the rules below.
    rules.rule("對 after a verb of attack or statement") = {
        Word == "對",
        governing_verb(Form, V),
        member(V, {"提出", "發動", "襲擊", "攻擊", "表示"}),
        noun_property0(Related, Letters),
        find_byte(Letters, 'l', _),
        commit,
        English == "to",
    };
    // The general rule for 中 gives "in" too, but the recorded meanings of 在 are tried before it.
    // Standing here, this rule keeps them from answering for a match.
    rules.rule("在 a match") = {
        Word == "在",
        Context == "中",
        cut_suffix_chars(Related, "賽", _),
        commit,
        English == "in",
    };
    rules.rule("靠") = {Word == "靠", commit, English == "by"};
    // The recorded meanings of the opening word begin here. A meaning that lists the verb wins
    // over one that lists the object, and that one over a fit by letters.
    rules.rule("a meaning that names the verb") = {
        governing_verb(Form, V),
        prep_property(Word, E, _, _, Words),
        member(V, Words),
        commit,
        English == E,
    };
    // The object must carry the letter l. What fails here may still become "by" in the later rule
    // for 由 alone, which asks for less.
    rules.rule("由 an agent") = {
        Word == "由",
        governing_verb(Form, V),
        vt(V),
        !replaced_by_dic_0("verb", V, 'I', nil),
        has_noun_letter(Related, 'l'),
        commit,
        English == "by",
    };
    rules.rule("在 附近") = {Word == "在", Context == "附近", commit, English == "near"};
    rules.rule("a meaning that names the object") = {
        prep_property(Word, E, _, _, Words),
        member(Related, Words),
        commit,
        English == E,
    };
    rules.rule("a meaning that fits the object") = {
        prep_property(Word, E, _, F2, _),
        noun_property0(Related, Letters),
        meetattr(F2, Letters),
        commit,
        English == E,
    };
    // This and the next three rules must stay above the rule for 自 or 從, which would answer "from"
    // for these closing words too.
    rules.rule("自 以來") = {Word == "自", Context == "以來", commit, English == "since"};
    rules.rule("自 起") = {Word == "自", Context == "起", commit, English == "beginning from"};
    // 以後 is not in this list, so 從 ... 以後 goes on to plain "from".
    rules.rule("從 後") = {
        Word == "從", member(Context, {"後面", "之後", "後"}), commit, English == "from behind"};
    rules.rule("從 前") = {Word == "從", member(Context, {"前面", "前"}), commit, English == "from before"};
    // The agent letter is not asked for here; an object with the letter m is kept out instead, and
    // so is a frame with a closing word.
    rules.rule("由 alone before a transitive verb") = {
        Word == "由",
        Context == "",
        !has_noun_letter(Related, 'm'),
        governing_verb(Form, V),
        vt(V),
        commit,
        English == "by",
    };
    // For 間, 之間 and 開始 the closing word carries the sense, so those frames are left to the rules
    // below.
    rules.rule("自 or 從") = {
        member(Word, {"自", "從"}),
        !member(Context, {"間", "之間", "開始"}),
        commit,
        English == "from",
    };
    // Must stand before the rule for 中, which would make it "in".
    rules.rule("到 中") = {Word == "到", Context == "中", commit, English == "into"};
    rules.rule("為止") = {Context == "為止", commit, English == "until"};
    rules.rule("打從") = {Word == "打從", commit, English == "since"};
    rules.rule("起") = {Context == "起", commit, English == "from"};
    // From here on the closing word decides for opening words that have not been settled above,
    // and also for an empty one.
    rules.rule("after") = {member(Context, {"之後", "後", "以後", "完了後"}), commit, English == "after"};
    rules.rule("before") = {member(Context, {"之前", "前", "以前"}), commit, English == "before"};
    rules.rule("in") = {member(Context, {"中", "內", "之中", "之內"}), commit, English == "in"};
    // The rule after it has the same tests except the object, so in the reverse order this one
    // could not be reached.
    rules.rule("的 a process") = {
        Word == "",
        member(Context, {"的", "之"}),
        member(Related, {"認識過程", "過程"}),
        commit,
        English == "in",
    };
    rules.rule("的") = {Word == "", member(Context, {"的", "之"}), commit, English == "of"};
    rules.rule("歷史上") = {Context == "上", Related == "歷史", English == "in"};
    rules.rule("on") = {member(Context, {"上", "之上"}), commit, English == "on"};
    rules.rule("旁") = {Context == "旁", commit, English == "near"};
    // The closing word's own entries are searched as the opening word's were: first the object by
    // name, then by letters.
    rules.rule("a meaning of the closing word that names the object") = {
        prep_property(Context, E, _, _, Words),
        member(Related, Words),
        commit,
        English == E,
    };
    rules.rule("a meaning of the closing word that fits the object") = {
        prep_property(Context, E, _, F2, _),
        noun_property0(Related, Letters),
        meetattr(F2, Letters),
        commit,
        English == E,
    };
    // A closing word recorded with an empty English is passed over, so that the opening word can
    // still supply one.
    rules.rule("the closing word's meaning") = {is_preposition(Context, E), E != "", commit, English == E};
    rules.rule("在") = {Word == "在", commit, English == "in"};
    // The last resort, without a commit; a preposition with no record makes the call fail.
    rules.rule("the recorded preposition meaning") = {is_preposition(Word, English)};
}

// Context holds either the closing word of the clause or its role, such as "attribute" or
// "object". As with the prepositions, most closing words are asked before the opening word gets
// its own meaning.
void add_conjunctions() {
    Rules<get_eng_conj> rules;
    auto [Word, Context, Related, Form, English] = rules.arguments();
    TextVar E;

    rules.rule("無論什麼時候") = {Word == "無論", Context == "什麼時候", commit, English == "whenever"};
    // Only the test for an empty head separates this from the next rule, which would otherwise
    // answer "that".
    rules.rule("a relative clause without head") = {
        Word == "",
        Context == "attribute",
        Related == "",
        commit,
        English == "what",
    };
    rules.rule("a relative clause") = {Word == "", Context == "attribute", commit, English == "that"};
    // Must precede the general rule for 如, whose answer is "if".
    rules.rule("如所") = {Word == "如", text_join("所", _, Related), commit, English == "as"};
    // The closing word 的時侯 is written with 侯.
    rules.rule("when") = {
        member(Context, {"時", "之時", "之際", "的時侯", "左右", "算起", "起"}),
        commit,
        English == "when",
    };
    rules.rule("after") = {member(Context, {"之後", "後", "以後", "完了後"}), commit, English == "after"};
    // With no opening word the closing word is looked up among the prepositions, so the rule for
    // "before" sees such a clause only if this lookup fails.
    rules.rule("the closing word alone") = {Word == "", is_preposition(Context, E), commit, English == E};
    // 以前 too: a clause closed by it is no "when" clause (和 他 見面 以前: "before meeting him").
    rules.rule("before") = {member(Context, {"之前", "前", "以前"}), commit, English == "before"};
    rules.rule("如") = {Word == "如", commit, English == "if"};
    // Outside an object clause these words go on to their recorded meaning.
    rules.rule("how in an object clause") = {
        member(Word, {"如何", "怎樣"}),
        Context == "object",
        commit,
        English == "how",
    };
    // The closing word speaks for 在 where it has a record. The other 在 rule, "when", stays below
    // the adverbial-clause meanings so that they come before it.
    rules.rule("在 and the closing word") = {Word == "在", is_preposition(Context, E), commit, English == E};
    rules.rule("an adverbial-clause meaning") = {
        Form == "adv_clause",
        conj_property(Word, E, "d", _, _),
        commit,
        English == E,
    };
    rules.rule("在") = {Word == "在", commit, English == "when"};
    rules.rule("the recorded conjunction meaning") = {is_conj(Word, English)};
}

// Verb forms that carry no tense. Two auxiliary rules share the list, so a form added here both
// makes a negation a plain "not" and drops a modal.
Term<Strlist> bare_forms() { return {"complex object", "present_participle", "root"}; }

// Context is here the form the verb must take or, for 能, also the verb that follows. Related holds
// subject and object together, and get_subject_object takes them apart. The bare forms come first
// because they need no agreement.
void add_auxiliaries() {
    Rules<get_eng_aux> rules;
    auto [Word, Context, Related, Form, English] = rules.arguments();
    TextVar E, S, O, First;

    // A bare form takes "not" alone, without a form of "do".
    rules.rule("a negation in a bare form") = {
        member(Word, {"未", "未蒙", "不"}),
        member(Context, bare_forms()),
        commit,
        English == "not",
    };
    // Must stand above the general rule for 能, which commits to "can" whatever follows.
    rules.rule("能 before a verb of going or eating") = {
        Word == "能",
        member(Context, {"換", "吃", "喝", "看", "進來", "走", "離開", "去", "回家"}),
        commit,
        English == "may",
    };
    // An English modal cannot stand before a participle or after "to", so it is written as empty
    // text. 能 recorded as "can" before a "root" form thus disappears before the next rule can
    // write "can".
    rules.rule("a modal in a bare form") = {
        member(Context, bare_forms()),
        is_auxiliary(Word, E),
        member(E, {"will", "would", "shall", "should", "can", "could", "may", "might"}),
        commit,
        English == "",
    };
    rules.rule("能") = {Word == "能", commit, English == "can"};
    // The commit comes last: if no form can be made for this Context and subject, the rules below
    // are still tried.
    rules.rule("是 as be") = {
        Word == "是",
        get_subject_object(Related, S, _),
        change_form0_0(verb("是"), Context, S, "be", English),
        commit,
    };
    rules.rule("已 as have") = {
        Word == "已",
        get_subject_object(Related, S, _),
        change_form0_0(verb("已"), Context, S, "have", English),
        commit,
    };
    // Only the first word is tested, but the whole English is handed over for inflection, so an
    // auxiliary of several words keeps its other words in view.
    rules.rule("a form of have, be or do") = {
        is_auxiliary(Word, E),
        first_token(E, First, _),
        member(First, {"have", "be", "do"}),
        get_subject_object(Related, S, _),
        change_form0_0(verb(Word), Context, S, E, English),
        commit,
    };
    // 他 在 哪裡: "where he has been". The where-clause writes its auxiliary as the English
    // "have", which no auxiliary fact records; it agrees with the subject as a recorded one does.
    rules.rule("the where-clause's own have") = {
        Word == "have",
        get_subject_object(Related, S, _),
        change_form0_0(verb(Word), Context, S, "have", English),
        commit,
    };
    // A request has no future: with a subject whose English is "please", "will not" becomes "do
    // not".
    rules.rule("will not after please") = {
        get_subject_object(Related, S, _),
        is_noun(S, "please"),
        is_auxiliary(Word, "will not"),
        commit,
        English == "do not",
    };
    // The object is compared with the name of a structure, not with a noun. With another object 會
    // keeps its recorded meaning.
    rules.rule("會 before a clause or an infinitive") = {
        Word == "會",
        get_subject_object(Related, _, O),
        member(O, {"sub_clause", "infinitive"}),
        commit,
        English == "will",
    };
    rules.rule("the recorded auxiliary meaning") = {is_auxiliary(Word, English)};
}

}  // namespace

// Each call fills the rules of a different word class. The order that matters is that of the rules
// inside each function.
void define_other_classes() {
    add_adverbs();
    add_adjectives();
    add_prepositions();
    add_conjunctions();
    add_auxiliaries();
}

}  // namespace talmo::generation::bCET3
