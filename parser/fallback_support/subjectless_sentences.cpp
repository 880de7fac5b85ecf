// Whether a sentence of the fallback analysis may open with its verb phrase and have no subject
// of its own: 缺乏 經驗, 請 王 先生 來, 加強 管理. Each rule either accepts or refuses the words.
#include "parser/fallback_support/fallback_support.h"

namespace talmo::parser::bCEP2 {
namespace {

// The first words that always open a verb phrase.
Term<Strlist> opening_verbs() {
    // The rule that uses this list looks at nothing but the first word, so an entry is accepted
    // whatever follows it. A word that needs a certain neighbour, such as 會, 同 or 就, has a rule of
    // its own instead and must stay out of the list.
    return {"把",     "則",   "使",   "承認",     "要",     "又",   "向",   "用",   "應",   "強化",
            "讓",     "使",   "加大", "應該",     "統一",   "檢查", "制定", "需要", "培養", "要求",
            "關係到", "獲悉", "建議", "隨信寄上", "增強",   "才能", "只能", "加強", "稱",   "相信",
            "發揮",   "持續", "生怕", "期待",     "再試驗", "明確", "推進", "提高", "感謝", "滿足",
            "發",     "讓",   "憑借", "貫徹",     "堅持",   "突出", "造就"};
}

// An accepting rule: its tests hold, so the words open a verb phrase.
Step accept() { return commit; }

// The rules are tried from the top: a failed test passes the words on to the next rule, while
// accept() and refuse() both end the search. The set has no catch-all, so words that fit no rule
// fail as well. The parameter is a handle to the shared set, so these rules stand in front of
// those of add_later_openings.
void add_first_openings(Rules<vp_prior_cond> rules) {
    auto [Words] = rules.arguments();
    TextVar V, W1, W2, W3, H, A, K;
    SenlistVar R, R2, Before, After;

    // The two words are a noun phrase, "certification mark". The refusal comes first because 證明
    // can also be a verb, which a rule below might accept.
    rules.rule("證明 商標") = {begins(Words, {"證明", "商標"}, _), refuse()};
    // A rule of a regulation, ended by ";": 遵守 規定 ;
    rules.rule("a verb before ;") = {
        withmark(";"),
        verb_0(V, Words, R),
        !member_0(V, {"從事", "提供", "符合"}),
        vp_prior_cons(V, R),
        accept(),
    };
    rules.rule("根本 and a verb") = {begins(Words, {"根本"}, R), verb_0(_, R, _), accept()};
    rules.rule("可以 V 著") = {begins(Words, {"可以", W2, "著"}, _), is_verb(W2, _), accept()};
    rules.rule("缺乏") = {begins(Words, {"缺乏"}, _), accept()};
    // In 會 上 , ("at the meeting,") 會 is a noun, so the sequence is not accepted here, though the
    // rules below still see it.
    rules.rule("會, but not 上 ,") = {begins(Words, {"會"}, R), !begins(R, {"上", ","}, _), accept()};
    rules.rule("同 a noun") = {begins(Words, {"同"}, R), noun_or_adj_0(R), accept()};
    rules.rule("就 a verb") = {begins(Words, {"就"}, R), aux_or_verb_0(R), accept()};
    rules.rule("連 a verb") = {begins(Words, {"連"}, R), verb_0(_, R, _), accept()};
    rules.rule("開始 or 必須 a verb") = {
        Words == cons(single(W1), R),
        member_0(W1, {"開始", "必須"}),
        verb_0(_, R, _),
        accept(),
    };
    // vp_begin is wider than verb_0: an auxiliary, an adverb or a preposition without feature e
    // will also do after 計劃.
    rules.rule("計劃 a verb phrase") = {begins(Words, {"計劃"}, R), vp_begin(R), accept()};
    rules.rule("特 a verb") = {begins(Words, {"特"}, R), verb_0(_, R, _), accept()};
    rules.rule("指導 和") = {
        begins(Words, {W1, W2}, _),
        member_0(W2, {"和", "與"}),
        member_0(W1, {"指導", "統籌"}),
        accept(),
    };
    rules.rule("就 an adverb") = {begins(Words, {"就", W2}, _), is_adverb(W2, _), accept()};
    rules.rule("今後 a preposition") = {begins(Words, {"今後"}, R), preposition_0(_, R, _), accept()};
    // Feature V is enough without a look at the next words. vp_prior_cons reads the same feature
    // and spares such verbs its test for 的 and a noun.
    rules.rule("a verb of feature V") = {verb_0(V, Words, _), has_letter("verb", V, 'V'), accept()};
    // The words between 將 and 納 must be one whole noun phrase, which the test of R2 against nil
    // enforces. A leftover word fails this rule and leaves 將 to the rules below.
    rules.rule("將 a noun phrase 納") = {
        begins(Words, {"將"}, R),
        is_verb("納", _),
        searchkeystr_0(R, "納", Before, _),
        simple_np_0(_, _, "subject", Before, R2),
        R2 == nil,
        accept(),
    };
    rules.rule("去 是") = {begins(Words, {"去", "是"}, _), accept()};
    // Also accepts a listed verb that vp_prior_cons has turned down: for 提高, that refusal ends
    // only the rule for ";", and the search comes down to here.
    rules.rule("an opening verb") = {handle_word_0(W1, Words, _), in_list(W1, opening_verbs()), accept()};
    // 將 來 的 ...: a verb and 的 are an attribute, not a verb phrase.
    rules.rule("將, a verb and 的") = {
        begins(Words, {"將"}, R),
        verb_0(_, R, R2),
        begins(R2, {"的"}, _),
        refuse(),
    };
    // Covers exactly one word between the verb and 的. Like the refusal above, it has to stay ahead
    // of the rule that accepts 將 before a verb.
    rules.rule("將, a verb, a word and 的") = {
        begins(Words, {"將"}, R),
        verb_0(_, R, R2),
        R2 == cons(single(_), cons<Senlist>(single("的"), _)),
        refuse(),
    };
}

// The last rule of this group commits before it tests for leftover words. Once 由 or 從 has led to
// noun phrases before 將 or 把, a leftover word therefore ends the whole search, and a new rule for
// such words has to go above it.
void add_later_openings(Rules<vp_prior_cond> rules) {
    auto [Words] = rules.arguments();
    TextVar V, W1, W2, W3, A, K, H;
    SenlistVar R, R2, Before, After;

    // Nothing but a verb is asked for after the first word, so 將 提高 is accepted. 將 來 的 has already
    // been refused by then.
    rules.rule("方 or 將 a verb") = {
        Words == cons(single(W1), R),
        member_0(W1, {"方", "將"}),
        verb_0(_, R, _),
        accept(),
    };
    rules.rule("能 or 不能") = {auxiliary_0(A, Words, _), member_0(A, {"能", "能夠", "不能"}), accept()};
    // 請 王 ...: "please, Mr Wang, ...".
    rules.rule("請 a surname") = {begins(Words, {"請", W2}, _), has_letter("void", W2, 'N'), accept()};
    rules.rule("那麼 容易") = {begins(Words, {"那麼", "容易"}, _), accept()};
    rules.rule("眼睛 看不見") = {
        begins(Words, {W1, W2}, _),
        member_0(W2, {"看不見", "看得見"}),
        member_0(W1, {"眼睛", "肉眼"}),
        accept(),
    };
    rules.rule("最好 自己") = {
        handle_word_0("最好", Words, R),
        begins(R, {"自己"}, _),
        accept(),
    };
    rules.rule("a transitive verb and 有 什麼") = {
        verb_0(V, Words, R),
        vt(V),
        begins(R, {"有", "什麼"}, _),
        accept(),
    };
    rules.rule("現有 a person") = {begins(Words, {"現有", W2}, _), has_noun_letter(W2, 'u'), accept()};
    rules.rule("請 能") = {begins(Words, {"請", "能"}, _), accept()};
    rules.rule("作 出") = {begins(Words, {"作", "出"}, _), accept()};
    // Any of the four first words goes with any of the four verbs, 加快 建立 as well as 努力 實現. Another
    // verb after 努力 is not accepted by this rule.
    rules.rule("努力 實現") = {
        begins(Words, {W1, W2}, _),
        member_0(W1, {"努力", "大力", "加快", "儘快"}),
        member_0(W2, {"實現", "提高", "建立", "培養"}),
        accept(),
    };
    rules.rule("是") = {begins(Words, {"是"}, _), accept()};
    // In 以 質量 為 基礎 the words are split at 為, and 基礎 must pass as a noun or an adjective. What lies
    // between 以 and 為 is not examined.
    rules.rule("以 ... 為 in the fallback analysis") = {
        ph_parsing_flag(),
        Words == cons(single(W1), R),
        member_0(W1, {"以", "從"}),
        is_verb("為", _),
        searchkeystr1_0(R, "為", _, After),
        noun_or_adj_0(After),
        accept(),
    };
    rules.rule("預計 a verb phrase") = {begins(Words, {"預計"}, R), vp_begin(R), accept()};
    // 研究 和 發展 新 技術: two verbs joined before their object.
    rules.rule("two verbs joined before an object") = {
        Words == list({single(W1), single(W2), single(W3)}, R),
        is_verb(W1, _),
        is_verb(W3, _),
        has_letter("conjunction", W2, 'a'),
        get_adverb_0(_, R, R2),
        noun_or_adj_0(R2),
        accept(),
    };
    rules.rule("近期 a verb phrase") = {begins(Words, {"近期"}, R), vp_begin(R), accept()};
    // The flag limits this to the fallback analysis, while the rule for 近期 above applies with or
    // without it.
    rules.rule("現在 in the fallback analysis") = {
        ph_parsing_flag(),
        begins(Words, {"現在"}, R),
        aux_or_verb_0(R),
        accept(),
    };
    // Takes one adverb for certain, and get_adverb_0 may take a second before 走.
    rules.rule("an adverb and 走") = {
        Words == cons(single(W1), R),
        is_adverb(W1, _),
        get_adverb_0(_, R, R2),
        verb_0(V, R2, _),
        member_0(V, {"走過", "走"}),
        accept(),
    };
    rules.rule("測量") = {begins(Words, {"測量"}, _), accept()};
    // 由 我們 把 ...: only the first split and the first reading count.
    rules.rule("由 noun phrases 把") = {
        Words == cons(single(W1), R),
        member_0(W1, {"由", "從"}),
        once({
            member1_2(K, {"將", "把"}),
            searchkeystr1_0(R, K, Before, _),
            simple_nps_0(_, _, "Preposition Object", Before, R2),
        }),
        commit,
        R2 == nil,
    };
}

// Called for a verb before ";" with the words after that verb. A refusal here fails only that one
// rule of vp_prior_cond, which then tries its other rules.
void add_vp_prior_cons() {
    Rules<vp_prior_cons> rules;
    auto [Verb, Rest] = rules.arguments();
    TextVar W, Head;
    SenlistVar Before, After, R2;
    SyntVar VP;
    // 學習 是 ...: the verb is the subject of 是.
    rules.rule("a noun before 為, 是 or 說") = {
        is_noun(Verb, _),
        Rest == cons(single(W), _),
        member_0(W, {"為", "是", "說"}),
        refuse(),
    };
    // 提高 質量 的 工廠: the verb phrase is the attribute of the noun after 的.
    rules.rule("a verb phrase before 的 and a noun") = {
        !has_letter("verb", Verb, 'V'),
        !has_letter("verb", Verb, 'p'),
        is_void("的", _),
        searchkeystr1_0(Rest, "的", Before, After),
        simple_np_0(_, Head, "subject", After, _),
        has_noun_letter(Head, 'l'),
        subject_constraint_0(Head, Verb),
        get_VP_rest2_0(_, advs(nil), plain_verb_group(Verb), Verb, "", "predicator", Before, R2),
        R2 == nil,
        refuse(),
    };
    // The rules above can only refuse, so without this one no verb would pass.
    rules.rule("any other") = {Verb == Verb, Rest == Rest};
}

}  // namespace

void define_subjectless_sentences() {
    Rules<vp_prior_cond> rules;
    // This call has to come first: 將 來 的 must meet its refusal in this group before the next group
    // accepts 將 with a verb.
    add_first_openings(rules);
    add_later_openings(rules);
    add_vp_prior_cons();
}

}  // namespace talmo::parser::bCEP2
