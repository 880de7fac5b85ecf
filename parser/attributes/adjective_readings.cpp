// The readings of adjective_0: the general dictionary rule with its category test, then the
// quoted adjectives and the adjectives that the rules make and record: a title before a person,
// the first of a fixed pair, a bracketed word and a range such as 三 到 五 年.
#include "parser/attributes/adjectives.h"
#include "parser/recognisers/recognisers.h"

namespace talmo::parser::bCEP7 {
namespace {

Term<Sen> w(Term<Text> word) { return single(word); }

Term<Strlist> personal_pronouns() { return {"我", "他", "她", "你", "他們", "她們", "我們", "你們"}; }
Term<Strlist> coordinating_words() { return {"和", "或", "以及", "及", "或者", "與"}; }

// text_join splits Text so that the suffix is its second part: 三月份 gives 三 and 月份. The first part
// is thrown away.
Step ends_with(Term<Text> text, Term<Text> suffix) { return text_join(_, suffix, text); }

// The first word of the words is N1, a single word.
Step first_is(Term<Senlist> words, Term<Text> word) { return words == cons(w(word), _); }

}  // namespace

// handle_word_0 takes W off the front and leaves Rest, and the category test comes last because it
// needs both. A refusal inside adj_cat_constraint ends that one test only, and the search goes on
// to the next entry or segmentation. A refusal in the rules of adjective_0 itself ends the entire
// call.
void add_general_rule(Rules<adjective_0> rules) {
    auto [Adj, Words, Rest] = rules.arguments();
    TextVar W;
    // Every adjective fact of the word, then every segmentation of a multi item, in turn.
    rules.rule("a dictionary adjective") = {
        handle_word_0(W, Words, Rest),
        is_adjective(W, _),
        adj_cat_constraint(W, Rest),
        Adj == W,
    };
}

// Builds adj_cat_constraint, which judges a dictionary adjective A by the words after it, and its
// helper pronoun_adj_constraint. In the first, each rule but the last refuses, so a new refusal
// has to stand above the accepting one.
void define_category_test() {
    {
        Rules<adj_cat_constraint> rules;
        auto [A, Words] = rules.arguments();
        TextVar N1, N2, V, N, X, J, D, F;
        SenlistVar T, R;
        StrlistVar List;

        rules.rule("著 after a verb") = {first_is(Words, "著"), is_verb(A, _), refuse()};
        // With 公司 成功 開發 產品 "the company successfully developed products", A is 公司, V is 開發 and R
        // is 產品. 成功 is then an adverbial and A the subject, not an attribute. If V is not
        // transitive, or R starts with no noun or adjective, this rule leaves A open.
        rules.rule("letter l before 成功 and a transitive verb") = {
            Words == cons(w("成功"), T),
            has_noun_letter(A, 'l'),
            verb_0(V, T, R),
            vt(V),
            noun_or_adj_0(R),
            refuse(),
        };
        rules.rule("努力 before a verb") = {A == "努力", verb_0(_, Words, _), refuse()};
        rules.rule("a pronoun before 一點點 時間") = {
            begins(Words, {"一點點", "時間"}, _),
            in_list(A, personal_pronouns()),
            refuse(),
        };
        rules.rule("製作 before a noun") = {
            A == "製作",
            noun_0(N, Words, _),
            !has_noun_letter(N, 'k'),
            !in_list(N, {"工具", "設備", "機"}),
            refuse(),
        };
        rules.rule("存在 before no plain noun") = {A == "存在", !cunz_adj_cond(Words), refuse()};
        rules.rule("a noun before 會 and an adverb") = {
            Words == cons(w("會"), T),
            is_noun(A, _),
            adverb_0(_, T, _),
            refuse(),
        };
        rules.rule("a noun before 增長 and letter b") = {
            Words == list<Senlist>({w("增長"), w(N2)}, _),
            has_noun_letter(N2, 'b'),
            is_noun(A, _),
            refuse(),
        };
        rules.rule("人 生") = {A == "人", first_is(Words, "生"), refuse()};
        rules.rule("進步 before a verb of letter m") = {
            A == "進步",
            verb_0(V, Words, _),
            has_letter("verb", V, 'm'),
            refuse(),
        };
        rules.rule("組織 before 全國") = {
            A == "組織",
            Words == cons(w(N1), _),
            in_list(N1, {"全國", "力量", "協調", "解決"}),
            refuse(),
        };
        rules.rule("很難 before a conjunction and an auxiliary") = {
            A == "很難",
            conjunction_0(_, Words, R),
            auxiliary_0(X, R, _),
            !is_adjective(X, _),
            refuse(),
        };
        rules.rule("人身 before a verb") = {A == "人身", verb_0(V, Words, _), V != "傷害", refuse()};
        // Makes for A the test that the fifth context group makes on two single words at the head;
        // here A or the next word may come out of a multi item. Just the first reading of the next
        // word is looked at. If that is an adjective, A is spared, as the noun it qualifies may
        // come later.
        rules.rule("an attribute noun before another word") = {
            once({change_adj(A, _)}),
            once({handle_word_0(X, Words, _)}),
            !is_adjective(X, _),
            !change_adj(A, X),
            refuse(),
        };
        rules.rule("進步 before a preposition") = {
            A == "進步",
            Words == cons(w(N1), _),
            is_preposition(N1, _),
            refuse(),
        };
        rules.rule("a noun before 這回") = {
            is_noun(A, _),
            adverb_0(D, Words, _),
            in_list(D, {"這回", "這次"}),
            refuse(),
        };
        rules.rule("letter l before 自由") = {has_noun_letter(A, 'l'), noun_0("自由", Words, _), refuse()};
        rules.rule("有關 before 該, 這, 那 or 此") = {
            A == "有關",
            Words == cons(w(N1), _),
            first_bytes(2, N1, F, _),
            in_list(F, {"該", "這", "那", "此"}),
            refuse(),
        };
        rules.rule("多少 ,") = {A == "多少", first_is(Words, ","), refuse()};
        rules.rule("a noun and verb before 里, 前 ...") = {
            is_noun(A, _),
            is_verb(A, _),
            !has_noun_letter(A, 'b'),
            Words == cons(w(N1), _),
            in_list(N1, {"里", "前", "內", "外", "只"}),
            refuse(),
        };
        // Success of pronoun_adj_constraint is what bars the word: the helper describes followers
        // that show A to be a part of the sentence in its own right and not an owner.
        rules.rule("a pronoun or company before a comma or a date") = {
            in_list(A,
                    {"敝公司",
                     "貴公司",
                     "我",
                     "該公司",
                     "我公司",
                     "目前",
                     "他",
                     "她",
                     "你",
                     "他們",
                     "她們",
                     "我們",
                     "你們",
                     "它",
                     "我方",
                     "你方",
                     "貴方"}),
            pronoun_adj_constraint(Words),
            refuse(),
        };
        // 我 和 公司 is refused, since 我 is one half of a list. 我 和 你 passes, because two joined
        // pronouns can own a noun together, as in 我 和 你 的 公司 "your and my company".
        rules.rule("a pronoun before 和 and no pronoun") = {
            in_list(A, personal_pronouns()),
            Words == list<Senlist>({w(N1), w(N2)}, _),
            in_list(N1, coordinating_words()),
            !in_list(N2, personal_pronouns()),
            refuse(),
        };
        // 我們 走吧: a pronoun or a person owns no word that stands for a whole sentence (走吧
        // "let's go", 請坐 "sit down"); they are the ones who are asked.
        rules.rule("a pronoun or a person before a word that is a sentence") = {
            either(in_list(A, personal_pronouns()), has_noun_letter(A, 'u')),
            Words == cons(w(N1), _),
            has_noun_letter(N1, 'c'),
            has_noun_letter(N1, 'd'),
            refuse(),
        };
        rules.rule("進口 蘇格蘭") = {in_list(A, {"進口", "出口"}), first_is(Words, "蘇格蘭"), refuse()};
        rules.rule("a month before a verbal noun") = {
            ends_with(A, "月份"),
            noun_0(N, Words, _),
            is_verb(N, _),
            refuse(),
        };
        rules.rule("a date before a pure verb") = {
            is_date_noun_0(A),
            verb_0(V, Words, _),
            !is_noun(V, _),
            refuse(),
        };
        // The noun is looked for in what get_de_0 leaves, not directly behind A. 銷售 部門 "sales
        // department" passes by the list, while 銷售 產品 "sell products" is verb and object and is
        // refused unless the noun has letter k.
        rules.rule("銷售 before a noun") = {
            in_list(A, {"銷售", "推銷", "推廣", "供應"}),
            get_de_0(Words, R),
            noun_0(N, R, _),
            !has_noun_letter(N, 'k'),
            !in_list(N,
                     {"代理",
                      "資料",
                      "記錄",
                      "前途",
                      "管道",
                      "部門",
                      "餘地",
                      "包裝",
                      "人員",
                      "部",
                      "處",
                      "業務",
                      "中心",
                      "公司"}),
            refuse(),
        };
        // Calls adjective_0 again on the words behind A, so its refusals count for J too. 供應 is in
        // the list of the rule above but not in this one.
        rules.rule("銷售 before an adjective") = {
            in_list(A, {"銷售", "推銷", "推廣"}),
            adjective_0(J, Words, _),
            !in_list(J, {"中心", "公司"}),
            refuse(),
        };
        rules.rule("before 詢問") = {verb_0("詢問", Words, _), refuse()};
        rules.rule("此 安排") = {A == "此", first_is(Words, "安排"), refuse()};
        rules.rule("上 before a verb") = {A == "上", verb_0(_, Words, _), refuse()};
        rules.rule("上 or 下 before a comma") = {first_is(Words, ","), in_list(A, {"上", "下"}), refuse()};
        rules.rule("an adverb before 地") = {first_is(Words, "地"), is_adverb(A, _), refuse()};
        rules.rule("等 before a pure adjective") = {
            A == "等",
            adjective_0(J, Words, _),
            !is_noun(J, _),
            refuse(),
        };
        // One owner does not qualify another, so 我 before 貴公司 is refused, while 我 before 公司 passes
        // this rule. The second list equals the first plus 開始.
        rules.rule("a pronoun or company before another") = {
            in_list(A,
                    {"敝公司",
                     "貴公司",
                     "我",
                     "該公司",
                     "他",
                     "她",
                     "你",
                     "他們",
                     "她們",
                     "我們",
                     "你們",
                     "它",
                     "我方",
                     "你方",
                     "貴方",
                     "您",
                     "本公司"}),
            Words == cons(w(N1), _),
            in_list(N1,
                    {"敝公司",
                     "貴公司",
                     "我",
                     "該公司",
                     "他",
                     "她",
                     "你",
                     "他們",
                     "她們",
                     "我們",
                     "你們",
                     "它",
                     "我方",
                     "你方",
                     "貴方",
                     "您",
                     "本公司",
                     "開始"}),
            refuse(),
        };
        rules.rule("要 before a verb") = {A == "要", verb_0(_, Words, _), refuse()};
        rules.rule("聯繫 before a word") = {
            A == "聯繫",
            Words == cons(w(N1), _),
            !in_list(N1, {"手段", "方法", "紐帶", "問題"}),
            refuse(),
        };
        rules.rule("沒有 人") = {A == "沒有", first_is(Words, "人"), refuse()};
        rules.rule("a noun before 需 or 這裡") = {
            is_noun(A, _),
            Words == cons(w(N1), _),
            in_list(N1, {"需", "這裡", "那裡", "這兒", "那兒"}),
            refuse(),
        };
        rules.rule("注意 before letter l") = {
            A == "注意",
            noun_0(N, Words, _),
            has_noun_letter(N, 'l'),
            refuse(),
        };
        // The list is fetched for the word A itself, under the category "adjective" and letter l,
        // so nouns barred for a single adjective need no rule of their own here.
        rules.rule("a noun that the adjective may not qualify") = {
            noun_0(N, Words, _),
            get_cons_list_0(A, "adjective", 'l', List),
            in_list(N, List),
            refuse(),
        };
        rules.rule("名 before a joint") = {
            A == "名",
            Words == cons(w(N1), _),
            in_list(N1, {"和", "或", ","}),
            refuse(),
        };
        rules.rule("飽 before a verb") = {A == "飽", verb_0(_, Words, _), refuse()};
        rules.rule("一 上") = {A == "一", Words == cons(w(N1), _), in_list(N1, {"上", "下"}), refuse()};
        // Reached when no refusal above has matched. Without it no rule would succeed, and the
        // general rule would give no adjective at all. commit ends the test with one success.
        rules.rule("accepted") = {commit};
    }
    {
        Rules<pronoun_adj_constraint> rules;
        auto [Words] = rules.arguments();
        TextVar N, X;
        SenlistVar R;
        rules.rule("a comma") = {Words == cons(w(","), _), commit};
        // 給 我 些 飲料: a pronoun owns nothing through a quantity, "give me some drink", no "some
        // of my drink".
        rules.rule("a quantity") = {Words == cons(w(X), _), in_list(X, {"些", "一些"}), commit};
        // After 我, the words 昨天 去 give N 昨天 and X 去, so the rule holds and 我 is refused. In 昨天 的
        // 會議 X is 的, the rule fails and 我 can still be the owner: "my meeting of yesterday".
        rules.rule("a date without 的") = {
            noun_0(N, Words, R),
            in_list(N, {"簽約日", "建立", "昨天", "目前"}),
            handle_word_0(X, R, _),
            !in_list(X, {"的", "之"}),
            commit,
        };
    }
}

// These rules give readings, and several also record the adjective they make. The records change
// what is_adjective answers later: once a title is recorded, the step !is_adjective of its rule
// fails, and the word is open to the general rule instead.
void add_quoted_and_recorded(Rules<adjective_0> rules) {
    auto [Adj, Words, Rest] = rules.arguments();
    TextVar X, Y, Z, E, E1, E3, N, English;

    // "綠色" 食品: the word needs an adjective reading and gives one answer, however many meanings
    // it holds (sentence formation adds one at each quoted noun before a noun); an answer for each
    // meaning would multiply the readings of every modifier list around nested quotation marks.
    for (const char* mark : {"\"", "'"}) {
        // The same mark fills both places, so unlike marks do not match. X must be one single
        // word, and Rest starts behind the closing mark: "綠色" 食品 gives Adj 綠色 and Rest 食品.
        rules.rule("a quoted adjective") = {
            Words == list<Senlist>({w(mark), w(X), w(mark)}, Rest),
            once({is_adjective(X, _)}),
            Adj == X,
        };
    }
    // 總統 布希: a title noun before a person is read as an attribute.
    rules.rule("a title before a person") = {
        Words == cons(w(X), Rest),
        is_noun(X, E),
        has_noun_letter(X, 'o'),
        !is_adjective(X, _),
        noun_0(N, Rest, _),
        has_noun_letter(N, 'u'),
        add_last_new(is_adjective(X, E)),
        Adj == X,
    };
    // The pair has a fixed order, 進攻 first and 防禦 after the conjunction. 防禦 must already be an
    // adjective; 進攻 has no adjective entry until this rule records one with the noun's meaning E.
    // Rest starts at the conjunction, so the second adjective is still there to be read.
    rules.rule("進攻 and 防禦") = {
        Words == cons(w(X), Rest),
        Rest == list<Senlist>({w(Y), w(Z)}, _),
        !is_adjective(X, _),
        is_noun(X, E),
        is_adjective(Z, _),
        has_letter("conjunction", Y, 'b'),
        member_2({X, Z}, {{"進攻", "防禦"}}),
        add_last_new(is_adjective(X, E)),
        Adj == X,
    };
    // The brackets become part of the new adjective and of its translation, so both languages keep
    // them. Taking all three words at once leaves no stray bracket in Rest.
    rules.rule("(保溫)") = {
        Words == list<Senlist>({w("("), w(X), w(")")}, Rest),
        X == "保溫",
        is_adjective(X, E),
        format_text(Adj, "%s%s%s", {"(", X, ")"}),
        format_text(English, "%s%s%s", {"(", E, ")"}),
        record_once(is_adjective(Adj, English)),
    };
    // 三 到 五 年: "3 to 5 years".
    rules.rule("a range of years") = {
        once({
            Words == list<Senlist>({w(X), w(Y), w(Z)}, Rest),
            is_noun(Z, E3),
            has_noun_letter(Z, 'h'),
            is_noun(X, E1),
            text_int(E1, _),
            in_list(Y, {"到", "至"}),
            format_text(Adj, "%s%s%s", {X, Y, Z}),
            format_text(English, "%s %s %s", {E1, "to", E3}),
            record_once(is_adjective(Adj, English)),
            record_once(adj_property0(Adj, "aco")),
        }),
    };
    // X counts as a number when its translation E1 reads as an integer. With E1 "3" and E3 "5
    // tons", the English is "of 3 to 5 tons". commit keeps the first such reading and shuts out
    // later rules, whereas once in the rule for years limits only that rule.
    rules.rule("a range of a measure") = {
        Words == list<Senlist>({w(X), w(Y), w(Z)}, Rest),
        is_noun(Z, E3),
        has_noun_letter(Z, 'q'),
        is_noun(X, E1),
        text_int(E1, _),
        in_list(Y, {"到", "至"}),
        format_text(Adj, "%s%s%s", {X, Y, Z}),
        format_text(English, "%s %s %s %s", {"of", E1, "to", E3}),
        record_once(is_adjective(Adj, English)),
        record_once(adj_property0(Adj, "acod")),
        commit,
    };
}

}  // namespace talmo::parser::bCEP7
