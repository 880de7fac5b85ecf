// The noun recogniser. Words that the dictionary also knows as nouns are refused where the words
// around them show a verb, an adverb or a set phrase; then come the nouns that are no single
// dictionary word (names, quotations, possessives) and the general dictionary noun.
#include "parser/recognisers/recognisers.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP6 {
namespace {

// A name character with its English form: the surname read only before a verb, and the
// given-name character that makes a known name out of a surname and one character.
struct NameCharacter {
    const char* chinese;
    const char* english;
};
constexpr NameCharacter special_surname{"李", "Li"};
constexpr NameCharacter special_given_name{"明", "Ming"};

Term<Strllist> money_count_pair() { return {{"錢", "數"}}; }

void add_refusals_in_context(Rules<noun_0> rules) {
    auto [Noun, Words, Rest] = rules.arguments();
    TextVar X, Y, Z, E1, E2, W, V;
    SenlistVar T, AfterAdverb, AfterY;

    rules.rule("time budget") = {time_budget_spent()};
    // 連接 上 網絡: "connect to", a verb.
    rules.rule("連接 before a preposition") = {
        begins(Words, {"連接"}, T),
        preposition_0(_, T, _),
        refuse(),
    };
    rules.rule("第一次 before a verb") = {
        begins(Words, {"第一次"}, T),
        verb_0(_, T, _),
        refuse(),
    };
    rules.rule("產生 inside a phrase") = {
        begins(Words, {"產生"}, T),
        !phrase_end_0(T),
        refuse(),
    };
    rules.rule("缺乏 before a noun or an adjective") = {
        begins(Words, {"缺乏"}, T),
        noun_or_adj_0(T),
        refuse(),
    };
    rules.rule("打撈 出海") = {begins(Words, {"打撈", "出海"}, _), refuse()};
    // 參加 與否: "whether or not to take part".
    rules.rule("verb before 與否") = {
        Words == plain_words({X, "與否"}, _),
        is_verb(X, _),
        refuse(),
    };
    rules.rule("指定 before a noun of letter M") = {
        Words == plain_words({"指定", Y}, _),
        has_noun_letter(Y, 'M'),
        refuse(),
    };
    // 只 會 說: "only", whatever the segmentation.
    rules.rule("只 before a verb group") = {
        handle_word_0("只", Words, T),
        is_noun("只", _),
        get_adverb_0(_, T, AfterAdverb),
        get_verbs0_0(_, _, AfterAdverb, _),
        refuse(),
    };
    rules.rule("產生 的") = {begins(Words, {"產生", "的"}, _), refuse()};
    for (const char* word : {"明確", "合資", "大概"}) {
        rules.rule("adverbial word before a verb") = {
            Words == plain_words({word, Y}, _),
            is_verb(Y, _),
            refuse(),
        };
    }
    rules.rule("削減 before a noun or an adjective") = {
        begins(Words, {"削減"}, T),
        noun_or_adj_0(T),
        refuse(),
    };
    rules.rule("可能 before a preposition") = {
        Words == plain_words({"可能", Y}, _),
        is_preposition(Y, _),
        refuse(),
    };
    // 成立 大會: the verb "set up"; the noun only ends a phrase or stands before a verb group.
    rules.rule("成立 before more words") = {
        begins(Words, {"成立"}, T),
        !phrase_end_0(T),
        !get_verbs0_0(_, _, T, _),
        refuse(),
    };
    rules.rule("掛 在") = {begins(Words, {"掛", "在"}, _), refuse()};
    rules.rule("開始 before a verb") = {
        Words == plain_words({"開始", Y}, _),
        is_verb(Y, _),
        refuse(),
    };
    rules.rule("forecast before an auxiliary") = {
        Words == plain_words({X, Y}, _),
        is_auxiliary(Y, _),
        member_0(X, {"預料", "估計", "預測", "預期"}),
        refuse(),
    };
    rules.rule("意外 before a verb that is no noun") = {
        Words == plain_words({"意外", Y}, _),
        is_verb(Y, _),
        !is_noun(Y, _),
        refuse(),
    };
    rules.rule("研究 落實") = {begins(Words, {"研究", "落實"}, _), refuse()};
    rules.rule("開展 before a noun or an adjective") = {
        begins(Words, {"開展"}, T),
        noun_or_adj_0(T),
        refuse(),
    };
    // 英語 文章: the language is an attribute of the article.
    rules.rule("language adjective before 文章") = {
        Words == plain_words({X, "文章"}, _),
        is_adjective(X, _),
        text_join(_, "語", X),
        refuse(),
    };
    rules.rule("作為 before a noun or an adjective") = {
        begins(Words, {"作為"}, T),
        noun_or_adj_0(T),
        refuse(),
    };
    rules.rule("長 的") = {begins(Words, {"長", "的"}, _), refuse()};
    rules.rule("相 before a verb") = {
        begins(Words, {"相"}, T),
        verb_0(_, T, _),
        refuse(),
    };
    // 貨物/'商品: the English of both nouns around the mark, as they stand.
    rules.rule("two nouns around /'") = {
        Words == plain_words({X, "/'", Z}, T),
        is_noun(X, E1),
        is_noun(Z, E2),
        format_text(Noun, "%s/'%s", {E1, E2}),
        Rest == T,
    };
    rules.rule("環境 管理") = {begins(Words, {"環境", "管理"}, _), refuse()};
    rules.rule("可能 before a noun") = {
        Words == plain_words({"可能", Y}, _),
        is_noun(Y, _),
        refuse(),
    };
    rules.rule("verb of change before a noun or an adjective") = {
        Words == cons(single(X), T),
        member_0(X, {"利用", "促進", "減少", "增加"}),
        noun_or_adj_0(T),
        refuse(),
    };
    // 等 人: the verb "wait for", before a noun that no verb reading begins.
    rules.rule("等 before a noun that no verb follows") = {
        begins(Words, {"等"}, T),
        noun_or_adj_0(T),
        !verb_0(_, T, _),
        refuse(),
    };
    rules.rule("一位 before a noun or an adjective") = {
        begins(Words, {"一位"}, T),
        noun_or_adj_0(T),
        refuse(),
    };
    // 看 起來: a verb with its complement, unless the word is a place.
    rules.rule("transitive verb before 起來") = {
        Words == plain_words({X, "起來"}, _),
        vt(X),
        !has_noun_letter(X, 'l'),
        refuse(),
    };
    rules.rule("犯 ... 罪") = {Words == plain_words({"犯", _, "罪"}, _), refuse()};
    rules.rule("verb before 了 inside a phrase") = {
        Words == plain_words({X, "了"}, T),
        is_verb(X, _),
        !phrase_end_0(T),
        refuse(),
    };
    rules.rule("把 or 起") = {
        Words == cons(single(X), _),
        member_0(X, {"把", "起"}),
        refuse(),
    };
    // 被 公認 為 is the one passive that may follow the noun 被 "quilt".
    rules.rule("被 before a verb") = {
        handle_word_0("被", Words, T),
        null_or_adverb_0(_, T, AfterAdverb),
        verb_0(V, AfterAdverb, _),
        V != "公認",
        refuse(),
    };
}

// The rule commits before its test: the surname before anything but a verb is no noun at all.
void add_special_surname(Rules<noun_0> rules) {
    auto [Noun, Words, Rest] = rules.arguments();
    SenlistVar T;
    rules.rule("special surname before a verb") = {
        begins(Words, {special_surname.chinese}, T),
        commit,
        aux_or_verb_0(T),
        record_once(is_noun(special_surname.chinese, special_surname.english)),
        Noun == special_surname.chinese,
        Rest == T,
    };
}

void add_more_refusals(Rules<noun_0> rules) {
    auto [Noun, Words, Rest] = rules.arguments();
    TextVar X, Y;
    SenlistVar T;

    rules.rule("只有 or 難得") = {
        handle_word_0(X, Words, _),
        member_0(X, {"只有", "難得"}),
        refuse(),
    };
    // 已 完成: an adverb that is no noun and no surname, before a verb.
    rules.rule("adverb before a verb") = {
        Words == plain_words({X, Y}, _),
        !is_noun(X, _),
        !has_letter("void", X, 'N'),
        is_adverb(X, _),
        is_verb(Y, _),
        refuse(),
    };
    rules.rule("努力 before a verb") = {
        Words == plain_words({"努力", Y}, _),
        is_verb(Y, _),
        !member_0(Y, {"是", "不僅是", "贏得", "獲得"}),
        refuse(),
    };
    rules.rule("推銷 before an adjective and a noun") = {
        Words == plain_words({"推銷", Y}, T),
        is_adjective(Y, _),
        noun_or_adj_0(T),
        refuse(),
    };
    rules.rule("採用 before a noun or an adjective") = {
        begins(Words, {"採用"}, T),
        noun_or_adj_0(T),
        refuse(),
    };
}

Step one_character(Term<Text> word) { return all({text_length(word, 2), holds_chinese(word)}); }

void add_names_and_quotes(Rules<noun_0> rules) {
    auto [Noun, Words, Rest] = rules.arguments();
    TextVar Last, Second, Third, Fifth, Title, Surname, Given, First, EnglishTitle, EnglishSurname,
        EnglishGiven, Features, Front, English, Inner, InnerEnglish, Adjective, EnglishAdjective, EnglishNoun,
        Quoted, Name, Titled, F2, F3, F4, F5;
    StrlistVar Names, Related;
    SenlistVar T, After;

    // 瓦 西 里 · 伊 萬: the known foreign name that ends with the last syllable. The names are the
    // nouns there when the rule starts, taken in their order before the first is given: a reading
    // that the callers add meanwhile waits for the next try. A syllable is one character: in
    // 戰爭 與 和平 · 上 冊 and 《 楚 辭 · 水滸傳 》 the words of a title and its marks are none, and
    // no name swallows them.
    rules.rule("foreign name with a middle dot") = {
        Words == plain_words({First, Second, Third, "·", Fifth, Last}, T),
        one_character(First),
        one_character(Second),
        one_character(Third),
        one_character(Fifth),
        one_character(Last),
        collect(Name, {is_noun(Name, _), text_join(_, Last, Name)}, Names),
        member1_2(Noun, Names),
        Rest == T,
    };
    // 總統 李 登輝: President Li Denghui.
    rules.rule("title, surname and given name") = {
        Words == plain_words({Title, Surname, Given}, T),
        is_title_0(Title),
        is_void(Surname, EnglishSurname),
        void_property0(Surname, Features),
        find_byte(Features, 'N', _),
        is_void(Given, EnglishGiven),
        is_noun(Title, EnglishTitle),
        commit,
        format_text(Noun, "%s %s %s", {EnglishTitle, EnglishSurname, EnglishGiven}),
        Rest == T,
    };
    rules.rule("title and surname") = {
        Words == plain_words({Title, Surname}, T),
        is_title_0(Title),
        is_void(Surname, EnglishSurname),
        void_property0(Surname, Features),
        find_byte(Features, 'N', _),
        is_noun(Title, EnglishTitle),
        commit,
        format_text(Noun, "%s %s", {EnglishTitle, EnglishSurname}),
        Rest == T,
    };
    rules.rule("known name with the special given name") = {
        Words == plain_words({Surname, First, special_given_name.chinese}, T),
        is_void(Surname, _),
        format_text(Front, "%s%s", {Surname, First}),
        is_noun(Front, English),
        format_text(Noun, "%s%s%s", {Surname, First, special_given_name.chinese}),
        format_text(EnglishGiven, "%s %s", {English, special_given_name.english}),
        record_once(is_noun(Noun, EnglishGiven)),
        record_once(noun_property0(Noun, "lun")),
        Rest == T,
    };
    rules.rule("surname and two characters") = {
        Words == plain_words({Surname, First, Last}, T),
        is_surname_0(Surname),
        !member_2({Surname, First}, money_count_pair()),
        check_void(Surname, Last),
        !member_0(Last, {"把", "將"}),
        format_text(Noun, "%s%s%s", {Surname, First, Last}),
        is_noun(Noun, _),
        Rest == T,
    };
    rules.rule("surname and one character") = {
        Words == plain_words({Surname, Given}, T),
        Surname != "來",
        !member_2({Surname, Given}, money_count_pair()),
        is_void(Surname, _),
        check_void(Surname, Given),
        format_text(Noun, "%s%s", {Surname, Given}),
        is_noun(Noun, _),
        Rest == T,
    };
    // 《 紅樓夢 》: a title is read as the noun that it holds, and its English stands between
    // the marks, "< Dream of the Red Chamber >". The title is a word of its own, and the name of
    // a work whatever noun it holds, with the letters of the works that the dictionary knows: so
    // 讀了 《 時代 》 reads have read < era >, no span of time, and 《 城市 》 出版 了 is published
    // as a book is.
    rules.rule("noun in title marks") = {
        begins(Words, {"<"}, T),
        noun_0(Inner, T, After),
        After == cons(single(">"), Rest),
        once({noun_property(Inner, InnerEnglish, _, F2, F3, F4, F5, Related)}),
        format_text(Noun, "<%s>", {Inner}),
        format_text(Titled, "< %s >", {InnerEnglish}),
        record_once(is_noun(Noun, Titled)),
        record_once(noun_property0(Noun, work_letters())),
        record_once(noun_property(Noun, Titled, work_letters(), F2, F3, F4, F5, Related)),
    };
    // The opening mark of a title is no noun of its own: the title is read whole, here or as
    // the noun phrase of its words.
    rules.rule("opening mark of a title") = {
        begins(Words, {"<"}, T),
        searchkeystr1_0(T, ">", _, _),
        refuse(),
    };
    // Nor is its closing mark a noun, the head of the words before it: in 這 本 書 和 《 老 的
    // 和平 》 the 的 inside the title ends no attribute of a noun ">".
    rules.rule("closing mark of a title") = {begins(Words, {">"}, _), refuse()};
    rules.rule("noun in double quotes") = {
        begins(Words, {"\""}, T),
        noun_0(Inner, T, After),
        is_noun(Inner, InnerEnglish),
        After == cons(single("\""), Rest),
        format_text(Noun, "\"%s\"", {InnerEnglish}),
    };
    // The quoted Chinese becomes a word of its own, with the quoted English.
    rules.rule("noun in single quotes") = {
        begins(Words, {"'"}, T),
        noun_0(Inner, T, After),
        is_noun(Inner, InnerEnglish),
        After == cons(single("'"), Rest),
        format_text(Noun, "'%s'", {Inner}),
        format_text(Quoted, "'%s'", {InnerEnglish}),
        record_once(is_noun(Noun, Quoted)),
    };
    rules.rule("quoted adjective and 計劃") = {
        Words == plain_words({"\"", Adjective, "計劃", "\""}, T),
        Adjective != "解密",
        is_adjective(Adjective, EnglishAdjective),
        is_noun("計劃", EnglishNoun),
        format_text(Noun, "%s%s%s%s", {"\"", Adjective, "計劃", "\""}),
        format_text(Quoted, "%s%s %s%s", {"\"", EnglishAdjective, EnglishNoun, "\""}),
        record_once(is_noun(Noun, Quoted)),
        Rest == T,
    };
    rules.rule("adjective in single quotes") = {
        begins(Words, {"'"}, T),
        adjective_0(Adjective, T, After),
        is_adjective(Adjective, EnglishAdjective),
        After == cons(single("'"), Rest),
        format_text(Noun, "'%s'", {EnglishAdjective}),
    };
}

void add_general_rules(Rules<noun_0> rules) {
    auto [Noun, Words, Rest] = rules.arguments();
    TextVar W, English, Lower, Verb, Object, ObjectEnglish, VerbEnglish, Agent;
    SenlistVar T;

    rules.rule("分為") = {handle_word_0("分為", Words, _), refuse()};
    rules.rule("dictionary noun") = {
        handle_word_0(W, Words, Rest),
        is_noun(W, _),
        noun_constraint(W, Rest),
        Noun == W,
    };
    // 約翰 的 書: John's book. Only a person written with a capital letter.
    rules.rule("possessive of a name") = {
        Words == plain_words({W, "的"}, T),
        W != "我",
        has_noun_letter(W, 'u'),
        is_noun(W, English),
        lower_text(English, Lower),
        Lower != English,
        commit,
        format_text(Noun, "%s's", {English}),
        Rest == T,
    };
    rules.rule("別人 的") = {begins(Words, {"別人", "的"}, T), Noun == "others", Rest == T};
    // 踢 球 的: ball kicker.
    rules.rule("agent of a verb and its object") = {
        Words == plain_words({Verb, Object, "的"}, T),
        phrase_end_0(T),
        !has_noun_letter(Object, 'l'),
        is_verb(Verb, _),
        member_0(Verb, {"踢", "打", "做", "賣"}),
        is_noun(Object, _),
        get_n_meaning(Object, Verb, ObjectEnglish),
        get_v_meaning(Verb, Object, VerbEnglish),
        form_noun(VerbEnglish, Agent),
        format_text(Noun, "%s %s", {ObjectEnglish, Agent}),
        Rest == T,
    };
}

}  // namespace

void define_nouns() {
    Rules<noun_0> rules;
    add_refusals_in_context(rules);
    add_special_surname(rules);
    add_more_refusals(rules);
    add_names_and_quotes(rules);
    add_general_rules(rules);
}

}  // namespace talmo::parser::bCEP6
