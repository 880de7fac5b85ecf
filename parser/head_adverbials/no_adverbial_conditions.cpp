// Words that are the body of a sentence and not a (further) adverbial at its head: verbs and
// nouns that begin a statement, a subject before a modal, 以 … 為 … 的, a place and a verb, and the
// like; with the local verb-phrase start test and the test for a closing postposition.
#include "parser/head_adverbials/head_adverbials.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP3 {
namespace {

// Except for 已有 and 即, a match here binds Rest to the unchanged Words, so the caller goes on from
// the same place and nothing is consumed. Each rule commits once its tests hold, which makes their
// order matter: the first match settles the answer and the later rules are not tried.
void add_fixed_openings(Rules<null_advh_cond>& rules) {
    auto [Words, Rest] = rules.arguments();
    TextVar W, W1, W2, S;
    SenlistVar T, B, A, R, W1s;

    rules.rule("確實 and a noun before a comma") = {
        Words == cons(single("確實"), cons(single(W2), cons(single(","), _))),
        is_noun(W2, _),
        commit,
        Rest == Words,
    };
    // 其實 證明 …: an adverb in 其 that is also a noun, before a verb of letter d.
    rules.rule("an adverb in 其 before a verb of letter d") = {
        Words == cons(single(W1), cons(single(W2), _)),
        is_adverb(W1, _),
        text_join("其", _, W1),
        is_noun(W1, _),
        has_letter("verb", W2, 'd'),
        commit,
        Rest == Words,
    };
    // Both searches run over the whole tail T, not just the next word. A comma or 就 further on
    // suggests that 要 opens a condition ("if …, then …"), so the rule then leaves it alone.
    rules.rule("要 with no comma or 就 after it") = {
        Words == cons(single("要"), T),
        !searchkeystr_0(T, ",", _, _),
        !searchkeystr_0(T, "就", _, _),
        commit,
        Rest == Words,
    };
    // In 身為 老師 的 應該 …, B is [老師] and A is [應該 …]. A has to pass vp_begin, and the noun phrases
    // have to use up B down to nil, so a stretch with words left over before 的 is not taken.
    rules.rule("身為 … 的 and a verb phrase") = {
        Words == cons(single("身為"), T),
        searchkeystr1_0(T, "的", B, A),
        vp_begin(A),
        nps_0(_, _, "Preposition Object", B, nil),
        commit,
        Rest == Words,
    };
    // The verb must follow the object directly: 利用 電腦 計算 gives T = [電腦 計算] and R = [計算]. That
    // makes 利用 the first verb of the statement and not the head of an adverbial.
    rules.rule("利用, noun phrases and a verb") = {
        Words == cons(single("利用"), T),
        nps_0(_, _, "object", T, R),
        verb_0(_, R, _),
        commit,
        Rest == Words,
    };
    rules.rule("郵戳日 or 申請日") = {
        Words == cons(single(W), _),
        member_0(W, {"郵戳日", "申請日"}),
        commit,
        Rest == Words,
    };
    // 二○○○年 是 …: a date as the subject.
    rules.rule("a date and 是") = {
        Words == cons(single(W1), cons(single("是"), _)),
        has_noun_letter(W1, 'a'),
        once({member1_2(S, {"年", "月", "日"}), text_join(_, S, W1)}),
        commit,
        Rest == Words,
    };
    // 取勝 may stand anywhere after 依靠, since what lies between them is neither kept nor tested.
    rules.rule("an adjective, 依靠 and 取勝") = {
        Words == cons(single(W1), cons(single("依靠"), T)),
        is_adjective(W1, _),
        searchkey1_0(T, "取勝", _, _),
        commit,
        Rest == Words,
    };
    rules.rule("約") = {Words == cons(single("約"), _), commit, Rest == Words};
    rules.rule("用") = {Words == cons(single("用"), _), commit, Rest == Words};
    // The search starts from W1s, what get_comma_0 leaves, and Rest is what handle_word_0 leaves
    // after that. The caller therefore does not get its original words back here.
    rules.rule("已有, a comma before it dropped") = {
        get_comma_0(Words, W1s),
        handle_word_0("已有", W1s, R),
        commit,
        Rest == R,
    };
    rules.rule("經過 修改 的") = {Words == plain_words({"經過", "修改", "的"}, _), commit, Rest == Words};
    rules.rule("正在") = {handle_word_0("正在", Words, _), commit, Rest == Words};
    rules.rule("這 and a preposition") = {
        Words == cons(single("這"), cons(single(W2), _)),
        is_preposition(W2, _),
        commit,
        Rest == Words,
    };
    rules.rule("a place and 希望") = {
        Words == cons(single(W1), cons(single("希望"), _)),
        has_noun_letter(W1, 'l'),
        commit,
        Rest == Words,
    };
    // 更 is read first and the auxiliary is looked for in R, the words after it, yet Rest is still
    // the full list with 更 in it.
    rules.rule("更 and an auxiliary") = {
        adverb_0("更", Words, R),
        auxiliary_0(_, R, _),
        commit,
        Rest == Words,
    };
    // Unlike its neighbours this rule consumes a word: 即 開始 hands back [開始], so the sentence body
    // is read without 即.
    rules.rule("即, dropped") = {adverb_0("即", Words, R), commit, Rest == R};
    // 把 書 放 在 桌子 上: 把 and its object belong to the verb after them, "put book on table",
    // and are no adverbial at the head ("Book, put table").
    rules.rule("a word that opens a statement") = {
        Words == cons(single(W), _),
        member_0(W, {"發揮", "培養", "其", "給", "希", "這", "盼望", "被", "由", "將近", "把"}),
        commit,
        Rest == Words,
    };
}

// These rules look past the first words, often by cutting the list at a key word and requiring the
// part before or after it to parse. Rest is Words in every one of them, so a comma skipped into W1
// for the test is still there for the caller. Rules that end without a commit leave the later ones
// open on a retry.
void add_phrases_before_a_verb(Rules<null_advh_cond>& rules) {
    auto [Words, Rest] = rules.arguments();
    TextVar V, W, K, N, H, A, F, P, X;
    SenlistVar T, W1, R, B, A1, B1;

    // 以 質量 為 第一 的 …: an attribute, not an adverbial.
    rules.rule("以 … 為 a noun phrase and 的") = {
        Words == cons(single("以"), T),
        !begins(T, {"其"}, _),
        !is_conj("還是", _),
        searchkeystr1_0(T, "為", _, A1),
        np_0(_, "Preposition Object", _, A1, R),
        R == cons(single("的"), _),
        commit,
        Rest == Words,
    };
    // In 以 質量 為主 的, A1 begins at 的, which marks the whole stretch as an attribute of a noun. No
    // noun phrase is asked for after the key word, in contrast to the rule above.
    rules.rule("以 … 為主 的") = {
        Words == cons(single("以"), T),
        is_adverb("為主", _),
        searchkeystr1_0(T, "為主", _, A1),
        A1 == cons(single("的"), _),
        Rest == Words,
    };
    // A word known as both verb and adverb is left out, because before a comma it may still be a
    // real adverbial.
    rules.rule("a verb that is no adverb, before a comma") = {
        get_comma_0(Words, W1),
        verb_0(V, W1, R),
        !is_adverb(V, _),
        R == cons(single(","), _),
        commit,
        Rest == Words,
    };
    rules.rule("時, 供, 茲 or 所有") = {
        get_comma_0(Words, W1),
        W1 == cons(single(W), _),
        member_0(W, {"時", "供", "茲", "所有"}),
        commit,
        Rest == Words,
    };
    // searchkeystr_0 leaves the key at the head of its tail, so A1 still starts with K and
    // preposition_0 has to read it off to reach R. searchkeystr1_0, used in other rules, gives the
    // words after the key. A comma right after 這樣 or 一樣 turns the rule off, as the comparison may
    // then be an adverbial set apart.
    rules.rule("像 … 這樣") = {
        get_comma_0(Words, W1),
        W1 == cons(single(W), T),
        member_0(W, {"象", "像"}),
        member1_2(K, {"這樣", "一樣"}),
        is_preposition(K, _),
        searchkeystr_0(T, K, _, A1),
        preposition_0(K, A1, R),
        !begins(R, {","}, _),
        commit,
        Rest == Words,
    };
    // 我們 應該 …: a pronoun and a modal.
    rules.rule("a pronoun and an auxiliary") = {
        noun_0(N, Words, R),
        member_0(N, {"他", "她", "我", "你", "他們", "您", "它", "它們", "她們", "我們", "你們", "我方"}),
        !begins(R, {"不"}, _),
        auxiliary_0(_, R, _),
        Rest == Words,
    };
    // The noun phrase has to stop exactly at 為, and its head H, not its first word, carries the
    // letter that is tested.
    rules.rule("a time noun phrase and 為") = {
        is_verb("為", _),
        np_0(_, "subject", H, Words, R),
        has_noun_letter(H, 'g'),
        R == cons(single("為"), _),
        Rest == Words,
    };
    rules.rule("以上 or 所") = {
        adverb_0(A, Words, _),
        member_0(A, {"以上", "所"}),
        commit,
        Rest == Words,
    };
    rules.rule("則 and a verb group") = {
        get_comma_0(Words, W1),
        W1 == cons(single("則"), T),
        get_verbs1_0(_, _, T, _),
        commit,
        Rest == Words,
    };
    // For 圍繞 市場 的 競爭 加劇, B is [市場], A1 is [加劇], V is 加劇 and H is 市場; 競爭 must be a possible subject
    // of V. The once keeps just the first reading that passes. R == nil stands outside it, so a
    // first reading that leaves words over fails the rule and no other reading is tried.
    rules.rule("圍繞 … 的 競爭") = {
        Words == cons(single("圍繞"), T),
        once({
            is_noun("競爭", _),
            searchkey1_0(T, "的競爭", B, A1),
            get_verbs0_0(_, V, A1, _),
            subject_constraint_0("競爭", V),
            nps0_0(_, H, "Preposition Object", B, R),
        }),
        R == nil,
        prep_obj_constraint_0("圍繞", "", H),
        commit,
        Rest == Words,
    };
    // The adverb test comes first, so a sentence that opens with an adverb never gets to the
    // search. The words before 可 must form one noun phrase with nothing left.
    rules.rule("a time noun phrase and 可") = {
        !adverb_0(_, Words, _),
        is_auxiliary("可", _),
        searchkeystr_0(Words, "可", B, _),
        np_0(_, "subject", H, B, nil),
        has_noun_letter(H, 'g'),
        commit,
        Rest == Words,
    };
    // 將 is tried before 把. In 公司 將 擴大, B is [公司], and it must be a complete subject, which makes
    // the key word part of the predicate.
    rules.rule("a noun phrase and 將 or 把") = {
        member1_2(K, {"將", "把"}),
        searchkeystr1_0(Words, K, B, _),
        np_0(_, "subject", _, B, nil),
        commit,
        Rest == Words,
    };
    // 究竟, 現在 and 萬一 can modify a clause that goes on with 是, so they are excepted even where the
    // vocabulary also lists them as nouns. The adverb letter b excepts further words in the same
    // way.
    rules.rule("a noun and 是") = {
        Words == cons(single(W), cons(single("是"), _)),
        !member_0(W, {"究竟", "現在", "萬一"}),
        !has_letter("adverb", W, 'b'),
        is_noun(W, _),
        commit,
        Rest == Words,
    };
    // 從 實驗 證明 …: "the experiment proves …".
    rules.rule("從 … 證明") = {
        Words == cons(single(F), _),
        member_0(F, {"從", "由"}),
        member1_2(V, {"證明", "證實", "表明"}),
        is_verb(V, _),
        searchkeystr1_0(Words, V, B, _),
        np0_0(_, "Preposition Object", H, B, nil),
        subject_constraint_0(H, V),
        commit,
        Rest == Words,
    };
    // Two cuts are made, the outer one first. 從 左 向 右 劃 線 is cut at 劃 into B = [左 向 右], then B is
    // cut at 向 into B1 = [左] and A1 = [右]. Both ends must be whole noun phrases.
    rules.rule("從 … 向 … 劃") = {
        Words == cons(single(F), T),
        member_0(F, {"從", "由"}),
        is_verb("劃", _),
        member1_2(P, {"向", "到", "往"}),
        is_preposition(P, _),
        searchkeystr1_0(T, "劃", B, _),
        searchkeystr1_0(B, P, B1, A1),
        np_0(_, "Preposition Object", _, B1, nil),
        np_0(_, "Preposition Object", _, A1, nil),
        Rest == Words,
    };
    rules.rule("只有 and an object noun phrase") = {
        Words == cons(single("只有"), T),
        np0_0(_, "object", _, T, R),
        phrase_end_0(R),
        Rest == Words,
    };
    rules.rule("國內 and an adjective") = {
        Words == cons(single("國內"), T),
        adjective_0(_, T, _),
        Rest == Words,
    };
    // 有 and 存在 are excepted because a place before them is the usual opening of an existence
    // statement. no_suf_prep looks through R, from the verb onwards: a later 時 or 以後 could close a
    // phrase begun by 在, so the rule then gives way.
    rules.rule("在, a place and a verb") = {
        Words == cons(single("在"), T),
        T == cons(single(W), _),
        is_adjective(W, _),
        np_0(_, "Preposition Object", H, T, R),
        has_noun_letter(H, 'm'),
        verb_0(V, R, _),
        !member_0(V, {"有", "存在"}),
        no_suf_prep(R),
        Rest == Words,
    };
    rules.rule("a person, 歷史 上 第一次 and a verb") = {
        Words == cons(single(P), cons(single("歷史"), cons(single("上"), cons(single(X), T)))),
        member_0(P, {"他", "她", "我", "你", "他們", "她們", "我們", "你們"}),
        member_0(X, {"第一次", "首次"}),
        verb_0(V, T, _),
        V != "出現",
        Rest == Words,
    };
}

// A yes-or-no test on the head of a word list, used above on the words after 身為 … 的. There is no
// accepting rule at the end, so other openings fail. The commits keep a word that is both verb and
// adverb from answering twice.
void add_vp_begin() {
    Rules<vp_begin> rules;
    auto [Words] = rules.arguments();
    TextVar P;

    rules.rule("an auxiliary or a verb") = {aux_or_verb_0(Words), commit};
    rules.rule("an adverb") = {adverb_0(_, Words, _), commit};
    rules.rule("a preposition of no letter e") = {
        preposition_0(P, Words, _),
        !has_letter("preposition", P, 'e'),
        commit,
    };
}

// A negative test: it succeeds when none of the listed postpositions is found. A listed word
// counts only if the vocabulary knows it as a preposition, and it may stand anywhere in the
// stretch.
void add_no_suf_prep() {
    Rules<no_suf_prep> rules;
    auto [Words] = rules.arguments();
    TextVar P;

    rules.rule("a closing postposition in the stretch") = {
        member1_2(P,
                  {"時",
                   "後",
                   "前",
                   "以後",
                   "之後",
                   "以前",
                   "之前",
                   "中",
                   "內",
                   "里",
                   "之中",
                   "之內",
                   "之際",
                   "之時",
                   "之間",
                   "前後",
                   "左右"}),
        is_preposition(P, _),
        searchkeystr1_0(Words, P, _, _),
        refuse(),
    };
    // This empty rule accepts whatever the one above did not refuse. Placed first, it would let
    // every stretch through.
    rules.rule("none") = {};
}

}  // namespace

// The first two calls fill the same rule set, so the fixed openings stand ahead of the phrase
// rules and their commits take effect first. vp_begin and no_suf_prep have rule sets of their own.
void define_no_adverbial_conditions() {
    Rules<null_advh_cond> rules;
    add_fixed_openings(rules);
    add_phrases_before_a_verb(rules);
    add_vp_begin();
    add_no_suf_prep();
}

}  // namespace talmo::parser::bCEP3
