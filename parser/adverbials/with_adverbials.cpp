// Whether the words after 與 or 和 are the partner of a with-adverbial (與 他們 聯繫, "contact
// them") rather than the next noun of a list; and the adverbs between a subject and its verb.
#include "parser/adverbials/before_verb_phrase.h"

namespace talmo::parser::bCEP6 {
namespace {

// The partner is wholly a noun-phrase sequence whose head is a person or an organisation.
Step partner(const Term<Senlist>& before) {
    TextVar H;
    // The nil as rest makes the noun phrases use up the whole stretch, so one word left over
    // before the key fails the test. The letter is then asked of the head just found.
    return all({nps0_0(_, H, "Preposition Object", before, nil), has_noun_letter(H, 'l')});
}

// The call answers only by success or failure. A rule finds its key word, splits the words there
// and parses the stretch before it as the partner. Where a rule commits, it does so last, so a
// rule that fails on its partner or object still leaves the later rules to be tried.
void add_with_adv_cond() {
    Rules<with_adv_cond_0> rules;
    auto [Words] = rules.arguments();
    TextVar K, H, O;
    SenlistVar Before, After, R1, R2;

    // 與 對方 建立 聯繫: the verb group of the key, then its object.
    rules.rule("partner before a verb and its object") = {
        key_with_reading(
            K,
            {"對準", "聯繫", "來往", "接觸", "討論", "商討", "建立", "簽定", "簽訂", "推薦", "訂有"},
            is_verb),
        searchkeystr_0(Words, K, Before, After),
        partner(Before),
        get_verbs0_0(_, K, After, R1),
        get_de_0(R1, R2),
        np_0(_, "object", H, R2, _),
        with_adv_cons(K, H),
        commit,
    };
    // The search and the partner test share one once, so the first split with a partner in front
    // of it is kept, and no second one is sought for that key.
    rules.rule("partner before a meeting verb") = {
        key_with_reading(K, {"交流", "互動", "交流互動", "會見", "會談", "見面"}, is_verb),
        once({searchkeystr1_0(Words, K, Before, _), partner(Before)}),
        commit,
    };
    rules.rule("partner before 相比") = {
        is_verb("相比", _),
        searchkey_0(Words, "相比", Before, _),
        nps_0(_, _, "Preposition Object", Before, nil),
    };
    // 與 朋友 一起 去: "go together with friends".
    rules.rule("partner before 一起") = {
        searchkey1_0(Words, "一起", Before, After),
        partner(Before),
        get_adv_phs0_0(_, After, R1),
        get_verbs0_0(_, _, R1, _),
    };
    // Here the noun phrases need not fill the stretch, but adverbials must use up what they leave.
    // In 與 朋友 共同 創立 公司, Before is 朋友 共同; the noun phrase takes 朋友 and R1 is 共同, which must read as
    // an adverbial down to nil.
    rules.rule("partner and adverbials before 創立") = {
        is_verb("創立", _),
        searchkey_0(Words, "創立", Before, After),
        nps0_0(_, H, "Preposition Object", Before, R1),
        has_noun_letter(H, 'l'),
        get_adv_phs0_0(_, R1, nil),
        get_verbs0_0(_, "創立", After, _),
    };
    // 與 他們 進行 比賽: "play a match against them".
    rules.rule("partner before 進行 a match") = {
        is_verb("進行", _),
        key_with_reading(O, {"賽", "比賽"}, is_noun),
        searchkeystr1_0(Words, "進行", Before, After),
        np_0(_, "object", O, After, _),
        np_0(_, "Preposition Object", _, Before, nil),
        commit,
    };
    rules.rule("partner before 關係密切") = {
        is_verb("關係密切", _),
        !has_letter("verb", "關係密切", 'G'),
        searchkeystr1_0(Words, "關係密切", Before, After),
        phrase_end_0(After),
        partner(Before),
    };
    rules.rule("partner before 展開戰鬥") = {
        is_verb("展開", _),
        is_verb("戰鬥", _),
        searchkey1_0(Words, "展開戰鬥", Before, After),
        phrase_end_0(After),
        partner(Before),
    };
    // The head is not tested, since things can be in proportion too: in 與 質量 成正比 the stretch
    // before the key is 質量, which is no person.
    rules.rule("partner before 成正比 or 成反比") = {
        member1_2(K, {"成正比", "成反比"}),
        searchkeystr1_0(Words, K, Before, _),
        np0_0(_, "Preposition Object", _, Before, nil),
    };
    rules.rule("partner before 一樣") = {
        is_adjective("一樣", _),
        searchkey1_0(Words, "一樣", Before, _),
        np0_0(_, "Preposition Object", _, Before, nil),
    };
}

// Needs both words already known, as the first rule above provides. 建立 with the head 公司 is
// refused, while 建立 with 聯繫 passes on to the last rule.
void add_with_adv_cons() {
    Rules<with_adv_cons> rules;
    auto [Verb, ObjectHead] = rules.arguments();
    rules.rule("建立 without a tie") = {
        Verb == "建立",
        !member_0(ObjectHead, {"聯繫", "關係", "友誼", "邦交", "貿易關係"}),
        refuse(),
    };
    // Holds without any test, so it must stay after the refusal; placed first, it would accept 建立
    // with every object.
    rules.rule("any other object") = {};
}

// An adverb other than the excluded ones, and a 地 after it.
Step take_adverb(const Term<Text>& adverb_word, const Term<Senlist>& words, const Term<Senlist>& rest,
                 const Term<Strlist>& excluded) {
    SenlistVar R1;
    // The adverb is read before the exclusion test, which needs a known word to compare.
    return all({adverb_0(adverb_word, words, R1), !member_0(adverb_word, excluded), get_de1_0(R1, rest)});
}

void add_handle_adverbs() {
    {
        Rules<handle_adverbs_0> rules;
        auto [Advs, Words, Rest] = rules.arguments();
        TextVar A, C;
        SenlistVar T, R1;
        SyntListVar More;
        // The comma is consumed but not put into Advs. If no adverb can be taken after it, the
        // commit is not reached and the last rule hands the comma back in Rest.
        rules.rule("comma and one adverb") = {
            begins(Words, {","}, T),
            take_adverb(A, T, Rest, {"來", "去", "並", "開"}),
            commit,
            Advs == Term<SyntList>({adverb(A)}),
        };
        rules.rule("caret and one adverb") = {
            begins(Words, {"^"}, T),
            take_adverb(A, T, Rest, {"來", "去", "並"}),
            commit,
            Advs == Term<SyntList>({adverb(A)}),
        };
        rules.rule("coordinating word and one adverb") = {
            Words == cons(single(C), T),
            member_0(C, {"和", "或", "或者", "而", "而又"}),
            take_adverb(A, T, Rest, {"來", "去", "並", "開"}),
            commit,
            Advs == Term<SyntList>({adverb(A)}),
        };
        // Without a commit, shorter readings stay open. If 都 and 已 both read as adverbs, 都 已 走
        // gives both with 走 left, then 都 alone with 已 走 left, then no adverb at all.
        rules.rule("one or two adverbs") = {
            take_adverb(A, Words, R1, {"來", "去", "並", "開"}),
            handle_adverbs_c(More, R1, Rest),
            Advs == cons(adverb(A), More),
        };
        rules.rule("none") = {Advs == nil, Rest == Words};
    }
    {
        Rules<handle_adverbs_c> rules;
        auto [More, Words, Rest] = rules.arguments();
        TextVar A;
        // 並 is not excluded here, so it may stand second though not first.
        rules.rule("second adverb") = {
            take_adverb(A, Words, Rest, {"來", "去", "開"}),
            More == Term<SyntList>({adverb(A)}),
        };
        rules.rule("none") = {More == nil, Rest == Words};
    }
}

}  // namespace

void define_with_adverbials() {
    add_with_adv_cond();
    add_with_adv_cons();
    add_handle_adverbs();
}

}  // namespace talmo::parser::bCEP6
