// Pairs of attributes that English writes the other way round, demonstratives after another
// adjective, and the level of a number range.
#include "generation/attributes/attribute_groups.h"

namespace talmo::generation::bCET1 {
namespace {

const Term<Strlist> demonstratives() { return {"this", "that", "these", "those"}; }

// A year from 1900 to 2500 written as four digits and 年: 1998年.
Step is_modern_year(Term<Text> word, Var<Text> digits, Var<Int> year) {
    return all({
        cut_suffix_chars(word, "年", digits),
        text_length(digits, 4),
        text_int(digits, year),
        year >= 1900,
        year <= 2500,
    });
}

}  // namespace

void add_exchange_rules(Rules<tran_adj_phs> rules) {
    auto [Attrs, Kind, HeadWord, HeadEnglish, Tail, English, N1, N2, Level] = rules.arguments();
    TextVar W1, W2, E, T1, T2, R1, R2, Ending, Digits, Phrase;
    SyntVar X1, X2;
    SyntListVar Rest;
    IntVar Year, Which, Place;
    RealVar Value;

    const auto exchanged = [&] {
        return tran_adj_phs(list({X2, X1}, Rest), Kind, HeadWord, HeadEnglish, Tail, English, N1, N2, Level);
    };

    // 這 兩本 書 "these two books", 那 幾 年 "those several years", 這 三天 "these 3 days": a
    // demonstrative before a count of more than one, or over a head that is one, is plural. An age
    // counts nothing: 這個 三歲 的 孩子 "the child of this 3 years old".
    for (const auto& [singular, plural] : {std::pair{"this", "these"}, std::pair{"that", "those"}}) {
        rules.rule("a demonstrative before a count of more than one") = {
            Attrs == cons(X1, Rest),
            X1 == plain_adjective(W1),
            once({is_adjective(W1, E)}),
            E == singular,
            !all({
                !all({Rest == cons(X2, _),
                      X2 == plain_adjective(W2),
                      replaced_by_dic_0("adjective", W2, 'c', nil),
                      once({is_adjective(W2, R2)}),
                      more_than_one(R2, T1, Value)}),
                !all({Rest == nil,
                      counts_more_than_one(HeadWord, HeadEnglish, T1, Value),
                      !cut_suffix_chars(HeadWord, "歲", _)}),
            }),
            tran_adj_ph(X1, Kind, HeadWord, R1, Which, Place),
            text_join(T2, singular, R1),
            commit,
            format_text(Phrase, "%s%s", {T2, plural}),
            tran_adj_phs_rest(Which, Place, Rest, Kind, HeadWord, HeadEnglish, Tail, Phrase, English, N1, N2),
        };
    }
    // 我國 重要 城市: "important cities of our country". Two of 我國 stay as they are, or they
    // would change places for ever.
    rules.rule("我國 first") = {
        Attrs == list({X1, X2}, Rest),
        X1 == plain_adjective("我國"),
        X2 == plain_adjective(W2),
        W2 != "我國",
        commit,
        exchanged(),
    };
    rules.rule("的 attribute before a 關於 attribute") = {
        Attrs == list({X1, X2}, Rest),
        X1 == adj_ph(_, preposition("的")),
        X2 == adj_phrase(preposition("關於"), _, _),
        commit,
        exchanged(),
    };
    rules.rule("year before an of attribute") = {
        Attrs == list({X1, X2}, Rest),
        X1 == plain_adjective(W1),
        X2 == plain_adjective(W2),
        is_modern_year(W1, Digits, Year),
        W2 != "我國",
        once({is_adjective(W2, E), text_join("of", _, E)}),
        has_noun_letter(W2, 'l'),
        commit,
        exchanged(),
    };
    // 台北市 中山街: "Zhongshan Street, Taipei".
    rules.rule("town before a street") = {
        Attrs == list({X1, X2}, Rest),
        X1 == plain_adjective(W1),
        X2 == plain_adjective(W2),
        member1(Ending, {"鄉", "市", "鎮"}),
        cut_suffix_chars(W1, Ending, _),
        cut_suffix_chars(W2, "街", _),
        commit,
        exchanged(),
    };
    // 台北 這 … : the demonstrative after a place says nothing more in English.
    rules.rule("place before a demonstrative") = {
        Attrs == list({X1, X2}, Rest),
        X1 == plain_adjective(W1),
        X2 == plain_adjective(W2),
        has_noun_letter(W1, 'l'),
        is_adjective(W2, E),
        member(E, demonstratives()),
        tran_adj_ph(X1, Kind, HeadWord, Phrase, Which, Place),
        tran_adj_phs_rest(Which, Place, Rest, Kind, HeadWord, HeadEnglish, Tail, Phrase, English, N1, N2),
        commit,
    };
    // 新 這 本 書: "this new book"; but a quantity in "of" stays before it, 這些 人 很多 "a lot of
    // these people".
    rules.rule("adjective before a demonstrative") = {
        Attrs == list({X1, X2}, Rest),
        X1 == plain_adjective(W1),
        X2 == plain_adjective(W2),
        !replaced_by_dic_0("adjective", W1, 'f', {"全部"}),
        is_adjective(W2, E),
        member(E, demonstratives()),
        !all({get_eng_meaning_0(adjective(W1), "", "", "", T1), text_join(_, " of", T1)}),
        tran_adj_ph(X2, Kind, HeadWord, Phrase, Which, Place),
        commit,
        tran_adj_phs_rest(
            Which, Place, cons(X1, Rest), Kind, HeadWord, HeadEnglish, Tail, Phrase, English, N1, N2),
    };
    // 三或四 級: "of 3 or 4 level".
    rules.rule("number range before 級") = {
        Attrs == items({plain_adjective(W1), plain_adjective("級")}),
        N1 == 0,
        N2 == 0,
        is_adjective(W1, E),
        first_token(E, T1, R1),
        text_int(T1, _),
        first_token(R1, "or", R2),
        first_token(R2, T2, _),
        text_int(T2, _),
        format_text(English, "%s of %s level%s", {HeadEnglish, E, Tail}),
    };
    // 台北市 警察局: two bureaus or offices would change places for ever, so a pair that both
    // end in 局 stays.
    rules.rule("office before a bureau") = {
        Attrs == list({X1, X2}, Rest),
        X1 == plain_adjective(W1),
        X2 == plain_adjective(W2),
        has_noun_letter(W1, 'm'),
        has_noun_letter(W2, 'm'),
        cut_suffix_chars(W2, "局", _),
        !cut_suffix_chars(W1, "局", _),
        commit,
        exchanged(),
    };
}

}  // namespace talmo::generation::bCET1
