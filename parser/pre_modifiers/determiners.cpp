// Determiners and quantifiers that stand first before a noun: 沒有 人 "no one", 一些 書 "some
// books", 這次 新 "this new", 約 三 個 "about three".
#include "parser/pre_modifiers/modifier_groups.h"

namespace talmo::parser::bCEP1 {
namespace {

// Rules of the entry relation get_adjs_0. Attributes receives the attributes read from the front
// of Words, and Rest receives the words from the head noun on. The special cases come first and
// mostly read their tail through null_or_adj_0; the last rule hands the untouched arguments to
// that relation.
void add_entry(Rules<get_adjs_0> rules) {
    auto [Attributes, Role, Words, Rest] = rules.arguments();
    TextVar W1, W2, W3, A, B, Head;
    SyntVar NP;
    SyntListVar Tail;
    SenlistVar After, Before, FromSecond, R1, R2;

    // 沒有 人 知道 "no one knows"; before a verb 沒有 is the negation. "no" is marked as a
    // determiner once, however often the parser comes back to the same words.
    rules.rule("沒有 as no") = {
        Role == "subject",
        Words == cons(single("沒有"), After),
        !verb_0(_, After, _),
        add_last_new(adj_property0("no", "f")),
        get_adjs_0(Tail, "subject", After, Rest),
        Attributes == cons(plain_adjective("no"), Tail),
    };
    // The adverb and the noun or adjective behind 家 are only tested. Reading resumes at After, not
    // at R1, so an adverb that was passed over in the test is still there for the recursive call.
    rules.rule("家 gives no attribute") = {
        Role == "object",
        Words == cons(single("家"), After),
        get_adverb_0(_, After, R1),
        noun_or_adj_0(R1),
        get_adjs_0(Attributes, "object", After, Rest),
    };
    // 指定 地點 以內 的 "within the designated place".
    rules.rule("指定, a noun, 內 or 外 and 的") = {
        Role == "object",
        Words == cons(single("指定"), cons(single(W2), cons(single(W3), cons(single("的"), After)))),
        in_list(W3, {"內", "外", "以內", "以外"}),
        null_or_adj_0(Tail, "object", After, Rest),
        Attributes ==
            cons(adj_phrase(preposition(""),
                            np2s({phrase(noun_phrase(adjs({plain_adjective("指定")}, modify(W2)), noun(W2)),
                                         function("object"))},
                                 function("object")),
                            preposition(W3)),
                 Tail),
    };
    // For A 日益增長的 B, A must be one noun phrase with nothing left over, hence R1 == nil, and the
    // tail is read from B. The result is A with 的, then 日益增長的, then the tail.
    rules.rule("a noun phrase before 日益增長的") = {
        Role == "object",
        searchkeystr1_0(Words, "日益增長的", Before, After),
        np_0(NP, "Preposition", Head, Before, R1),
        has_noun_letter(Head, 'l'),
        R1 == nil,
        null_or_adj_0(Tail, "object", After, Rest),
        Attributes == cons(adj_phrase(preposition(""), preposition_object(NP), preposition("的")),
                           cons(plain_adjective("日益增長的"), Tail)),
    };
    // Only the first word is consumed. The auxiliary is tested but stays at the head of
    // FromSecond, where the tail is read.
    rules.rule("一 or 一個 before an auxiliary") = {
        Words == cons(single(W1), FromSecond),
        FromSecond == cons(single(W2), _),
        in_list(W1, {"一", "一個"}),
        is_auxiliary(W2, _),
        null_or_adj_0(Tail, Role, FromSecond, Rest),
        Attributes == cons(plain_adjective(W1), Tail),
    };
    // In the object role this comes before the quantifier rule, which also lists 約 and would put
    // it into Attributes. The recursion goes to get_adjs_0, so the special cases here apply again
    // to the words behind 約.
    rules.rule("約 gives no attribute") = {
        Role == "object",
        Words == cons(single("約"), After),
        get_adjs_0(Attributes, "object", After, Rest),
    };
    // 新 這次: the demonstrative's attribute goes first, "this new".
    rules.rule("an adjective before 這次 and its kin") = {
        Words == cons(single(W1), cons(single(W2), After)),
        is_adjective(W1, _),
        has_noun_letter(W1, 'l'),
        in_list(W2, {"這次", "這一次", "這回", "這些"}),
        null_or_adj_0(Tail, Role, After, Rest),
        Attributes == cons(plain_adjective(W2), cons(plain_adjective(W1), Tail)),
    };
    // For 一些 書, A is 一些, R1 starts at 書 and the result is 一些 followed by the tail. The tail is
    // read from R2, what get_de_0 leaves of R1.
    rules.rule("a quantifier word") = {
        adjective_0(A, Words, R1),
        first_adj_cons(R1),
        in_list(A, {"每一位", "每位", "每個",   "另一個", "那種", "一篇", "一位",    "這次",
                    "一次",   "一屆", "一批",   "一些",   "某些", "一份", "一條",    "一家",
                    "任何",   "個",   "一大批", "約",     "一群", "那些", "一定數量"}),
        get_de_0(R1, R2),
        null_or_adj_0(Tail, Role, R2, Rest),
        Attributes == cons(plain_adjective(A), Tail),
    };
    // The second adjective is only a test: it must begin with 第, as 第一個 does. The tail starts at
    // R1, so the ordinal is read again there and gets its own place in the list.
    rules.rule("全球 before an ordinal") = {
        adjective_0(A, Words, R1),
        A == "全球",
        once({
            adjective_0(B, R1, _),
            text_join("第", _, B),
        }),
        null_or_adj_0(Tail, Role, R1, Rest),
        Attributes == cons(plain_adjective("全球"), Tail),
    };
    // At least one word must follow 批, otherwise no head noun would be left for the phrase.
    rules.rule("本 批 gives no attribute") = {
        Words == cons(single("本"), cons(single("批"), After)),
        After == cons<Senlist>(_, _),
        null_or_adj_0(Attributes, Role, After, Rest),
    };
    rules.rule("a personal pronoun before 以") = {
        Words == cons(single(W1), FromSecond),
        FromSecond == cons(single("以"), _),
        in_list(W1, {"我", "你", "他", "她", "我們", "你們", "他們", "她們"}),
        null_or_adj_0(Tail, Role, FromSecond, Rest),
        Attributes == cons(plain_adjective(W1), Tail),
    };
    // The verb is tested inside once, so a word with several verb readings does not yield the same
    // attribute several times.
    rules.rule("我國 before a verb") = {
        Words == cons(single("我國"), After),
        once({verb_0(_, After, _)}),
        get_de_0(After, R1),
        null_or_adj_0(Tail, Role, R1, Rest),
        Attributes == cons(plain_adjective("我國"), Tail),
    };
    // 其中 itself is dropped; only the adjective behind it enters the list.
    rules.rule("其中 and an adjective") = {
        Words == cons(single("其中"), After),
        adjective_0(A, After, R1),
        null_or_adj_0(Tail, Role, R1, Rest),
        Attributes == cons(plain_adjective(A), Tail),
    };
    // A noun phrase never begins with a separator.
    for (const char* mark : {",", "^"}) {
        // Adds two rules, one for each mark. The refusal ends the call, so the general rule at the
        // end cannot read the separator after all.
        rules.rule("a separator first") = {
            Words == cons(single(mark), _),
            refuse(),
        };
    }
    // A conjunction that is also listed as a preposition is let through, since it may open a
    // prepositional attribute.
    rules.rule("a joining conjunction first") = {
        Words == cons(single(W1), _),
        is_conj(W1, _),
        !is_preposition(W1, _),
        has_letter("conjunction", W1, 'b'),
        refuse(),
    };
    // Has to stay last: it matches any arguments, and the special cases and refusals above must
    // get their turn before it.
    rules.rule("the ordered modifier rules") = {
        null_or_adj_0(Attributes, Role, Words, Rest),
    };
}

void add_hold_cons(Rules<hold_cons> rules) {
    auto [Words] = rules.arguments();
    SenlistVar R;
    // 手持 鮮花 的 人 "people holding flowers": 手持 is a verb, not an attribute.
    rules.rule("手持 first or after one adjective") = {
        one_adjs_0(_, Words, R),
        R == cons(single("手持"), _),
        refuse(),
    };
    // The empty body succeeds for every list. It must follow the 手持 rule, whose refusal ends the
    // call before this one is tried.
    rules.rule("otherwise") = {};
}

}  // namespace

void define_determiners() {
    add_entry(Rules<get_adjs_0>{});
    add_hold_cons(Rules<hold_cons>{});
}

}  // namespace talmo::parser::bCEP1
