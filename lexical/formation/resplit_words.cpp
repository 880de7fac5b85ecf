// Word sequences that segmentation cut in the wrong place: they are divided anew, and the words
// of the new division get the facts the parser needs, given here or looked up again.
#include "lexical/formation/second_sequences.h"

namespace talmo::lexical {

void add_resplit_phrases(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    TextVar X, Y, Before, Next;
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    // 的話 closes a condition only where a main clause follows, and where no conjunction of
    // condition opens the sentence: at the end, after a verb without its object (我聽不懂他說的話
    // "I do not understand the words that he says") or a person, and after a person before a
    // predicate of 話 (他的話很對 "his words are very right"), 的 closes the attribute of the noun
    // 話. A verb before a predicate may still close a condition: 你喜歡的話都可以.
    auto de_hua_apart = [&](const char* name, Step before, Step what_follows) {
        rules.rule(name) = {
            Words == list({Before, "的話"}, Rest),
            before,
            what_follows,
            !all({member1(X, {"如果", "假如", "假若", "倘若", "要是", "若", "萬一", "只要"}), is_word(X, _)}),
            lexical({"的"}, "", _),
            lexical({"話"}, "", _),
            commit,
            form_sentence(N1, Rest, Tail),
            N == N1 + 1,
            Sen == list({single(Before), single("的"), single("話")}, Tail),
        };
    };
    de_hua_apart("的 話 at the end", !all({!vt(Before), !has_noun_letter(Before, 'u')}), Rest == nil);
    de_hua_apart("的 話 after a person, before a predicate",
                 has_noun_letter(Before, 'u'),
                 all({
                     Rest == cons(Next, _),
                     member1(Y, {"很", "是", "都", "太", "非常", "真", "十分", "特別", "比較", "不", "沒"}),
                     begins_with(Next, Y),
                 }));

    // 只要求: "only ask", not 只要 "as long as" and 求.
    rules.rule("只要 求") = {
        Words == list({"只要", "求"}, Rest),
        add_last(vt("要求")),
        add_last(is_verb("要求", "ask")),
        add_last(vt_property0("要求", "ckgj")),
        add_last(is_adverb("只", "only")),
        add_last(adv_property0("只", "K")),
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == list({single("只"), single("要求")}, Tail),
        commit,
    };
    // 各國內市場: "each domestic market"; the place noun after them is formed on its own.
    rules.rule("各國 內 before a place noun") = {
        Words == list({"各國", "內"}, Rest),
        Rest == cons(X, _),
        has_noun_letter(X, 'l'),
        add_last(is_adjective("各", "each")),
        add_last(is_adjective("國內", "domestic")),
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == list({single("各"), single("國內")}, Tail),
        commit,
    };
    // 有點頭疼: 頭疼 "have a little headache" is the only item of the three words.
    struct Ache {
        const char* name;
        const char* last;
        const char* verb;
    };
    for (const Ache& ache : {Ache{"有 點頭 疼", "疼", "頭疼"}, Ache{"有 點頭 痛", "痛", "頭痛"}}) {
        rules.rule(ache.name) = {
            Words == list({"有", "點頭", ache.last}, Rest),
            add_last(is_verb(ache.verb, "have a little headache")),
            add_last(vi(ache.verb)),
            form_sentence(N1, Rest, Tail),
            N == N1 + 1,
            Sen == cons(single(ache.verb), Tail),
            commit,
        };
    }
    // 中國家: 中 "in", then 國家 "country".
    rules.rule("中國 家") = {
        Words == list({"中國", "家"}, Rest),
        add_last(is_preposition("中", "in")),
        add_last(prep_property0("中", "d")),
        add_last(is_noun("國家", "country")),
        add_last(noun_property0("國家", "lm")),
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == list({single("中"), single("國家")}, Tail),
        commit,
    };
}

void add_shanghai_nan(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    // 上海南去: "go to Hainan", when what follows lets 上 be a verb.
    rules.rule("上海 南 as 上 海南") = {
        Words == list({"上海", "南"}, Rest),
        shang_v_cond(Rest),
        add_last(is_noun("海南", "Hainan")),
        add_last(noun_property0("海南", "m")),
        add_last(vt("上")),
        add_last(is_verb("上", "go up")),
        add_last(vt_property("上", "go to", "", "", "m", "", nil)),
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == list({single("上"), single("海南")}, Tail),
        commit,
    };
}

void add_texas(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    // 獲得克薩斯: "obtain Texas". The facts are recorded before anything can fail.
    rules.rule("獲得 克 薩 斯") = {
        Words == list({"獲得", "克", "薩", "斯"}, Rest),
        add_last(vt("獲")),
        add_last(is_verb("獲", "obtain")),
        add_last(vt_property0("獲", "m")),
        add_last(is_noun("得克薩斯", "Texas")),
        add_last(noun_property0("得克薩斯", "mni")),
        add_last(is_adjective("得克薩斯", "Texas")),
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == list({single("獲"), single("得克薩斯")}, Tail),
        commit,
    };
}

void add_shang_mashang(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    // 上馬上: 上, then 馬上 "at once".
    rules.rule("上 馬 上") = {
        Words == list({"上", "馬", "上"}, Rest),
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == list({single("上"), single("馬上")}, Tail),
        commit,
    };
}

namespace {

// 面的 "taxi" as a word of the sentence and a noun.
Step record_taxi() {
    return all({
        add_last(is_word("面的", 0)),
        add_last(is_noun("面的", "taxi")),
        add_last(noun_property0("面的", "g")),
        add_last(noun_property("面的", "taxi", "g", "", "", "", "", nil)),
    });
}

}  // namespace

void add_taxi_words(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    TextVar W1;
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    // 坐面的: "take a taxi". Both rules commit before going on, so that no other reading of these
    // words is tried; the count rises by three.
    rules.rule("verb of riding before 面 的") = {
        Words == list({W1, "面", "的"}, Rest),
        in_list(W1, {"打", "開", "坐", "乘坐", "駕駛"}),
        record_taxi(),
        commit,
        form_sentence(N1, Rest, Tail),
        N == N1 + 3,
        Sen == list({single(W1), single("面的")}, Tail),
        commit,
    };
    // 上面的的: 上 "get on", 面的, 的. 上 gets its own facts from the dictionary; the alternatives
    // that the words after them leave stay open.
    rules.rule("上面 的 的") = {
        Words == list({"上面", "的", "的"}, Rest),
        record_taxi(),
        lexical({"上"}, "", _),
        commit,
        form_sentence(N1, Rest, Tail),
        N == N1 + 3,
        Sen == list({single("上"), single("面的"), single("的")}, Tail),
    };
}

void add_redivided_sequences(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    // 和平等方面: 和平 "peace", 等 "etc.", 方面.
    rules.rule("和 平等 方面") = {
        Words == list({"和", "平等", "方面"}, Rest),
        add_last(is_noun("和平", "peace")),
        add_last(noun_property0("和平", "pkg")),
        add_last(is_noun("等", "etc.")),
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == list({single("和平"), single("等"), single("方面")}, Tail),
    };
    // 同意向: 同意, then 向. The new words take their facts from the dictionary; these three
    // rules count two.
    rules.rule("同 意向") = {
        Words == list({"同", "意向"}, Rest),
        lexical({"同", "意"}, "", _),
        lexical({"向"}, "", _),
        commit,
        form_sentence(N1, Rest, Tail),
        N == N1 + 2,
        Sen == list({single("同意"), single("向")}, Tail),
    };
    // 可以為: 可以, then 為.
    rules.rule("可 以為") = {
        Words == list({"可", "以為"}, Rest),
        lexical({"可", "以"}, "", _),
        lexical({"為"}, "", _),
        commit,
        form_sentence(N1, Rest, Tail),
        N == N1 + 2,
        Sen == list({single("可以"), single("為")}, Tail),
    };
    // 和約會: 和約 "peace treaty", then 會; without a commit, other readings stay open.
    rules.rule("和 約會") = {
        Words == list({"和", "約會"}, Rest),
        lexical({"和", "約"}, "", _),
        lexical({"會"}, "", _),
        form_sentence(N1, Rest, Tail),
        N == N1 + 2,
        Sen == list({single("和約"), single("會")}, Tail),
    };
}

}  // namespace talmo::lexical
