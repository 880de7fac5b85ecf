// Further readings without attributes, quoted names before 號, 與否 clauses, titles after a noun
// phrase, and the first one-word attributes: 這次 新 "this new", 一些 "some", 3個 "three".
#include "parser/noun_attributes/attribute_groups.h"

namespace talmo::parser::bCEP0 {
namespace {

// Gives ph_adjs two groups of readings: refusals, which answer nil with Rest equal to Words so
// that the first word stays out of the attributes, and one-word attributes, which take a word off
// the front and pass the remainder to ph_adjs under the same Role. The title and quoted-name rules
// return a Rest that is not simply a tail of Words. For a title, the title and the person are
// joined into one noun, and is_noun and noun_property0 entries are added for it, so that later
// lookups of the joined word succeed.
Term<Strlist> titles() { return {"先生", "太太", "夫人", "小姐", "教授", "同志", "女士"}; }

}  // namespace

// Where a rule has a commit, all its tests stand before it and only the building of the answer
// follows. A test moved behind the commit would, on failing, also shut out the other readings of
// the same words.
void add_refusals_and_first_adjectives(Rules<ph_adjs> rules) {
    auto [Attributes, Role, Words, Rest] = rules.arguments();
    TextVar X, Y, Z, H, T, TE, HE, K, E, A, Token;
    SyntVar S, VP, NP;
    SyntListVar M, L, More;
    SenlistVar After, Before, R, R1, R2;

    // X is tested as the subject of Y, and vi_constraint also looks at what follows Y, so the two
    // words are taken as subject and predicate. Without a commit, other rules may still offer X as
    // an attribute.
    rules.rule("a place before a word of the letter C and j or k") = {
        Role == "subject",
        Words == cons(single(X), cons(single(Y), After)),
        has_noun_letter(X, 'l'),
        has_noun_letter(Y, 'C'),
        j_or_k_0(Y),
        subject_constraint_0(X, Y),
        vi_constraint(Y, After),
        Attributes == nil,
        Rest == Words,
    };
    // The commit makes this final for a subject: the person is not read as an attribute of what 一
    // introduces.
    rules.rule("a person before 一") = {
        Role == "subject",
        Words == cons(single(X), After),
        has_noun_letter(X, 'u'),
        handle_word_0("一", After, _),
        commit,
        Attributes == nil,
        Rest == Words,
    };
    // Adds one rule for each of the two words, under the same name. The string literals live as
    // long as the program, so the pointer stays valid after the loop.
    for (const char* clothes : {"穿著", "衣著"}) {
        rules.rule("a person before what they wear") = {
            Role == "subject",
            Words == cons(single(X), cons(single(clothes), _)),
            has_noun_letter(X, 'u'),
            Attributes == nil,
            Rest == Words,
        };
    }
    // 報 before 社, 記者 or the other listed words belongs to a newspaper, as in 北京 報 社, and is left
    // to other rules. In 北京 報 上海 both ends are places, so 北京 is kept out of the attributes.
    rules.rule("two places joined by 報") = {
        Words == cons(single(X), cons(single("報"), cons(single(Z), _))),
        !in_list(Z, {"社", "記者", "編輯", "編輯部"}),
        has_noun_letter(X, 'l'),
        has_noun_letter(Z, 'l'),
        commit,
        Attributes == nil,
        Rest == Words,
    };
    // In 會議 北京 時間 the place goes with 時間, "Beijing time", so the noun before it is no attribute of
    // that phrase.
    rules.rule("a noun and a place before 時間") = {
        Words == cons(single(X), cons(single(Y), cons(single("時間"), _))),
        is_noun(X, _),
        !has_noun_letter(X, 'a'),
        has_noun_letter(Y, 'm'),
        commit,
        Attributes == nil,
        Rest == Words,
    };
    // "和平" 號 "the Peace": 號 is left out.
    rules.rule("a quoted name before 號") = {
        Words == cons(single(DQ), cons(single(Y), cons(single(DQ), cons(single("號"), After)))),
        check_end_0(Role, After),
        is_noun(Y, _),
        commit,
        Attributes == nil,
        Rest == cons(single(DQ), cons(single(Y), cons(single(DQ), After))),
    };
    // 他 是否 同意 與否 的 問題 "the question of whether he agrees".
    rules.rule("an attribute clause closed by 與否的") = {
        once({
            is_conj("與否", _),
            is_void("的", _),
            searchkeystr1_0(Words, "與否的", Before, After),
            one_adjs_0(M, After, R),
            noun_0(_, R, _),
            phrase_nps_0(S, H, "subject", Before, R1),
            simple_vp_0(VP, _, H, "cls_predicator", R1, R2),
            R2 == nil,
        }),
        Attributes ==
            cons(adj_ph(preposition_objects(
                            {phrase(sub_clause(conjunction("與否"), adverbial(nil), S, VP, preposition("的")),
                                    function("Preposition Object"))}),
                        preposition("的")),
                 M),
        Rest == R,
    };
    // This holds in every role and, having no commit, leaves other readings of the place open.
    rules.rule("a place before 苦戰") = {
        Words == cons(single(X), cons(single("苦戰"), _)),
        has_noun_letter(X, 'l'),
        Attributes == nil,
        Rest == Words,
    };
    // 發展 can be a noun or a verb. In 中國 發展 經濟 a noun follows it, so it is taken as the verb and 中國
    // as its subject, not as an attribute.
    rules.rule("a noun before 發展 and a noun or adjective") = {
        Role == "subject",
        Words == cons(single(X), cons(single(Y), After)),
        is_noun(X, _),
        subject_constraint_0(X, Y),
        Y == "發展",
        noun_or_adj_0(After),
        commit,
        Attributes == nil,
        Rest == Words,
    };
    // 著名 作家 王 先生: the person and the title become one noun.
    rules.rule("a noun phrase before a title") = {
        once({
            member1_2(T, titles()),
            is_noun(T, TE),
            searchkeystr1_0(Words, T, Before, After),
            phrase_np_0(NP, H, Role, Before, nil),
            NP == phrase(noun_phrase(adjs(L, _), noun(H)), _),
            is_noun(H, HE),
            has_noun_letter(H, 'u'),
            has_noun_letter(H, 'n'),
        }),
        format_text(K, "%s %s", {T, H}),
        format_text(E, "%s %s", {TE, HE}),
        add_last_new(is_noun(K, E)),
        add_last_new(noun_property0(K, "lunN")),
        Attributes == L,
        Rest == cons(single(K), After),
    };
    // text_join runs backwards here: A is already known, and the call succeeds only if it ends in
    // 起. Because adjective_0 stands in once, just its first reading gets this test.
    rules.rule("an adjective ending in 起") = {
        once({adjective_0(A, Words, R1)}),
        text_join(_, "起", A),
        get_de_0(R1, R2),
        ph_adjs(More, Role, R2, Rest),
        Attributes == cons(plain_adjective(A), More),
    };
    // 新 這次 會議: the demonstrative goes first, "this new meeting".
    rules.rule("an adjective before 這次 and its kin") = {
        Words == cons(single(X), cons(single(Y), After)),
        once({
            is_adjective(X, _),
            has_noun_letter(X, 'l'),
            in_list(Y, {"這次", "這一次", "這回", "這些"}),
        }),
        ph_adjs(More, Role, After, Rest),
        Attributes == cons(plain_adjective(Y), cons(plain_adjective(X), More)),
    };
    // For 很多 喜歡 音樂 的 人, After starts with a verb, and ph_adjs goes on to read the clause as the
    // next attribute. If it fails there, the commit has already ruled out the other readings of
    // 很多.
    rules.rule("很多 before a verb phrase") = {
        Words == cons(single("很多"), After),
        vp_begin(After),
        commit,
        ph_adjs(More, Role, After, Rest),
        Attributes == cons(plain_adjective("很多"), More),
    };
    // 這些 1995年 以前 出生 的 人 "these people that are born before 1995": these before a year
    // count the noun after the year's clause, as those do, and are no pronoun of their own ("these
    // are before birth in 1995").
    rules.rule("這些 before a year") = {
        Words == cons(single("這些"), After),
        once({adjective_0(A, Words, R1)}),
        A == "這些",
        After == cons(single(Y), _),
        cut_suffix_chars(Y, "年", _),
        once({is_noun(Y, E), text_int(E, _)}),
        commit,
        ph_adjs(More, Role, R1, Rest),
        Attributes == cons(plain_adjective(A), More),
    };
    // adjective_0 is not wrapped in once, so when its first reading is not in the list it can
    // offer another. The commit follows the list test and fixes the first match.
    rules.rule("a determiner or a quantity word") = {
        adjective_0(A, Words, R1),
        in_list(A, {"每一位", "每位",     "另一個", "那種",   "一篇", "一位", "這次", "一次",
                    "一屆",   "這位",     "那個",   "一些",   "某些", "一個", "一份", "一條",
                    "一家",   "任何",     "個",     "一大批", "約",   "一群", "一種", "現有",
                    "那些",   "一定數量", "一支",   "一場",   "該國", "所謂", "一項", "這本"}),
        commit,
        get_de_0(R1, R2),
        ph_adjs(More, Role, R2, Rest),
        Attributes == cons(plain_adjective(A), More),
    };
    // For 3個 喜歡 音樂 的 人, first_token gives 3, which text_int accepts, and X ends in 個. The search
    // for 的 is only a test, and both its results are dropped. Y is set before After again, so that
    // ph_adjs sees the clause from its verb on.
    rules.rule("a numeral with 個 before a clause with 的") = {
        Words == cons(single(X), cons(single(Y), After)),
        once({
            is_adjective(X, _),
            is_verb(Y, _),
            searchkeystr_0(After, "的", _, _),
            first_token(X, Token, _),
            text_int(Token, _),
            text_join(_, "個", X),
        }),
        ph_adjs(More, Role, cons(single(Y), After), Rest),
        Attributes == cons(plain_adjective(X), More),
    };
}

}  // namespace talmo::parser::bCEP0
