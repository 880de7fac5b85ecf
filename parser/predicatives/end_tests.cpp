// Whether the words end the input: nothing left, or only particles that add no English; and the
// 沒有 that closes a yes-no question.
#include "parser/global_relations.h"
#include "parser/vocabulary.h"

namespace talmo::parser {
namespace {

void add_end() {
    Rules<end_0> rules;
    rules.stand_in(StandIn::replaces, "parser/recognisers/leading_words.native.cpp");
    auto [Words] = rules.arguments();
    SenlistVar After;
    TextVar W;
    rules.rule("no words") = {Words == nil};
    // 者 and 的 at the end: 讀書的 ... 者.
    rules.rule("者 or 的") = {
        Words == cons(single(W), After), in_list(W, {"者", "的"}), commit, end_0(After)};
    rules.rule("a closing 嗎 or 呢") = {Words == cons(single(W), nil), in_list(W, {"嗎", "呢"})};
}

// 你 看過 這 本 書 沒有 ?: the 沒有 asks whether it happened, as 嗎 would. After 都, 也 or 還 it
// is the verb itself (他 也 沒有 ? "doesn't he have any either?"), and so it is after a comma.
void add_closing_meiyou() {
    Rules<closing_meiyou_0> rules;
    rules.stand_in(StandIn::answers_first, "parser/predicatives/end_tests.native.cpp");
    auto [Words, Before] = rules.arguments();
    SenVar Item;
    SenlistVar Rest, Front;
    TextVar W, Last;
    rules.rule("the word before the last") = {
        Words == list<Senlist>({single(Last), single(W)}, nil),
        in_list(W, {"沒有", "沒"}),
        commit,
        !in_list(Last,
                 {",",
                  "都",
                  "也",
                  "還",
                  "並",
                  "從來",
                  "根本",
                  "又",
                  "就",
                  "才",
                  "卻",
                  "仍",
                  "仍然",
                  "還是",
                  "是否"}),
        Before == list<Senlist>({single(Last)}, nil),
    };
    rules.rule("further on") = {
        Words == cons(Item, Rest),
        Rest != nil,
        closing_meiyou_0(Rest, Front),
        Before == cons(Item, Front),
    };
}

// 你 去 沒有 ?: "did you go", read as 你 去 了 嗎 is: "have you gone?". Words that already say
// when (了, 過, 著, 正在, 明天 ...), a modal, the verbs of a state (是, 有, 在, 知道 ...) and of a
// wish (想, 要 ...) keep their own reading: 你 有 錢 沒有 asks whether you have money now.
void add_happened_before_meiyou() {
    Rules<happened_before_meiyou_0> rules;
    auto [Predicate, Before, Happened] = rules.arguments();
    SenlistVar Front, Back;
    TextVar V;
    rules.rule("了 after the bare verb") = {
        get_verb_0(Predicate, V),
        takes_le_for_the_past(V),
        says_no_time(Before),
        searchkey1_0(Before, V, Front, Back),
        join_lists<Sen>(Front, cons(single(V), cons(single("了"), Back)), Happened),
    };
}

// 你 去 學校 了 沒有?: the 了 that closes the clause is said at the verb, as in 你 去 了 學校.
void add_bare_before_meiyou() {
    {
        Rules<bare_before_meiyou_0> rules;
        auto [Before, Bare] = rules.arguments();
        rules.rule("a closing 了 dropped") = {before_final_le_0(Before, Bare), commit};
        rules.rule("as they are") = {Bare == Before};
    }
    {
        Rules<before_final_le_0> rules;
        auto [Words, Front] = rules.arguments();
        SenVar Item;
        SenlistVar Rest, Inner;
        rules.rule("the last word") = {Words == cons(single("了"), nil), commit, Front == nil};
        rules.rule("further on") = {
            Words == cons(Item, Rest),
            Rest != nil,
            before_final_le_0(Rest, Inner),
            Front == cons(Item, Inner),
        };
    }
}

// 他 去 學校 了, 你 買 書 了 嗎: the 了 that closes a verb and its object says that it happened, as
// the 了 at the verb does: "he has gone to school", "have you bought book?".
void add_closing_le() {
    Rules<closing_le_0> rules;
    rules.stand_in(StandIn::replaces, "parser/recognisers/leading_words.native.cpp");
    auto [Words, Bare, Closing] = rules.arguments();
    SenVar Item;
    SenlistVar Rest, Inner;
    rules.rule("了 at the end") = {
        Words == list<Senlist>({Item, single("了")}, nil),
        commit,
        Bare == list<Senlist>({Item}, nil),
        Closing == nil,
    };
    rules.rule("了 嗎 at the end") = {
        Words == list<Senlist>({Item, single("了"), single("嗎")}, nil),
        commit,
        Bare == list<Senlist>({Item}, nil),
        Closing == list<Senlist>({single("嗎")}, nil),
    };
    rules.rule("further on") = {
        Words == cons(Item, Rest),
        Rest != nil,
        closing_le_0(Rest, Inner, Closing),
        Bare == cons(Item, Inner),
    };
}

// Only an action with a noun phrase for its object takes the 了 at its verb, not one with a clause
// (我 看見 他 逃跑 了 "I see that he has fled"). A verb of a state and a verb that already says
// when keep their reading, and so does a verb before a complement or a second verb (吃 好 飯 了),
// where the 了 at the verb would part them; an adjective after the verb that begins the object is
// its attribute (寫 一封 信 了).
void add_le_at_the_verb() {
    Rules<le_at_the_verb_0> rules;
    auto [Bare, Predicate, Happened] = rules.arguments();
    SenlistVar Front, Back;
    TextVar V, Next;
    rules.rule("a verb and its object") = {
        noun_object_0(Predicate),
        get_verb_0(Predicate, V),
        searchkey1_0(Bare, V, Front, Back),
        Back != nil,
        !soon_before_0(Front),
        !all({Back == cons(single(Next), _), in_list(Next, {"的", "得", "地", "著", "了", "過"})}),
        !all({Back == cons(single(Next), _), is_verb(Next, _)}),
        !all({Back == cons(single(Next), _),
              is_adjective(Next, _),
              !is_noun(Next, _),
              !object_attribute_0(Predicate, Next)}),
        happened_before_meiyou_0(Predicate, Bare, Happened),
    };
}

// 他 去 學校 了: the verb that takes the closing 了 is a word of the words, or two joined, read as
// a verb phrase's verb from its verb facts, one that takes a 了 for what happened, not after 快,
// 快要, 就要, 要 or 將要, and the item after it may begin its object (le_at_the_verb_0). Asked of
// the words alone, before they are read, so that a closing 了 with no such verb (我 生病 了, 太 晚
// 了, 我們 已經 到 了, 我 有 錢 了, 我 要 去 了) has them read once, with the 了. Facts are only added
// while the words are read, so an item that is a verb here, or a verb that is a modal, is one
// after the reading too. 在 is let through where the other verbs of a state are not: a first
// reading of words with 在 may leave facts that the reading with the 了 reads (他 在 下午 三點鐘 的
// 時候 來 了), so it is still made.
void add_object_may_follow() {
    Rules<object_may_follow_0> rules;
    auto [Bare] = rules.arguments();
    SenVar Item;
    SenlistVar Rest;
    TextVar V, First, Second, Next, W;
    rules.rule("after this verb") = {
        Bare == cons(single(V), cons(Item, _)),
        once({is_verb(V, _)}),
        either(V == "在", takes_le_for_the_past(V)),
        !all({Item == single(Next), in_list(Next, {"的", "得", "地", "著", "了", "過"})}),
        !all({Item == single(Next), is_verb(Next, _)}),
        commit,
    };
    rules.rule("after a verb of two words") = {
        Bare == cons(single(First), cons(single(Second), cons(Item, _))),
        text_join(First, Second, V),
        once({is_verb(V, _)}),
        either(V == "在", takes_le_for_the_past(V)),
        !all({Item == single(Next), in_list(Next, {"的", "得", "地", "著", "了", "過"})}),
        !all({Item == single(Next), is_verb(Next, _)}),
        commit,
    };
    // The words of soon_before_0: the verb after them is passed over.
    rules.rule("past the verb after a word that says soon") = {
        Bare == cons(single(W), cons(_, Rest)),
        in_list(W, {"快", "快要", "就要", "要", "將要"}),
        commit,
        object_may_follow_0(Rest),
    };
    rules.rule("further on") = {Bare == cons(_, Rest), object_may_follow_0(Rest)};
}

// 他 快 去 學校 了 "he is about to go to school": after 快, 快要, 就要, 要 or 將要 the closing 了 says
// that it is soon to happen, not that it has.
void add_soon_before() {
    Rules<soon_before_0> rules;
    auto [Words] = rules.arguments();
    TextVar W;
    SenlistVar Rest;
    rules.rule("the last word") = {
        Words == list<Senlist>({single(W)}, nil), in_list(W, {"快", "快要", "就要", "要", "將要"}), commit};
    rules.rule("further on") = {Words == cons(_, Rest), Rest != nil, soon_before_0(Rest)};
}

// 我 不 去 了 "I do not go", 有沒有 人 來 了? "has anyone come?": a denial, and a question that
// asks whether it happened, take no 了 at the verb.
void add_undenied() {
    Rules<undenied_0> rules;
    auto [Words] = rules.arguments();
    TextVar Denial;
    rules.rule("no denial") = {
        !all({member1_2(Denial, {"不", "沒", "沒有", "有沒有", "別", "未", "不要", "從未", "不再"}),
              mentions_0(Words, Denial)}),
    };
}

// 他 去 學校: [conjunction(""), sentence(..., 去 學校)] in the full analysis, [sentence(...)] phrase by
// phrase. A verb phrase alone is a piece of a longer sentence (她 搭 計程車 | 去 博物館 了), whose
// 了 may close more than it. A statement without a subject says nobody did it (麻煩 你 了 "trouble
// you", 好像 她 病 了): its 了 is no perfect. A question without one asks the hearer (買 書 了 嗎?
// "have you bought book?").
void add_sole_predicate() {
    Rules<sole_predicate_0> rules;
    auto [Items, Predicate] = rules.arguments();
    SyntListVar Rest;
    SyntVar Subject;
    rules.rule("a question") = {Items == cons(sentence4(_, _, _, Predicate), nil), commit};
    rules.rule("a statement") = {
        Items == cons(sentence(_, Subject, Predicate), nil), commit, !(Subject == no_subject())};
    rules.rule("after an empty conjunction") = {
        Items == cons(conjunction(""), Rest), commit, sole_predicate_0(Rest, Predicate)};
}

// 他 昨天 去 學校 了 "he went to school yesterday": a reading in the past keeps its tense.
void add_past_reading() {
    Rules<past_reading_0> rules;
    auto [Items] = rules.arguments();
    SyntVar Item;
    SyntListVar Rest;
    rules.rule("this item") = {Items == cons(Item, _), is_past_0(Item), commit};
    rules.rule("further on") = {Items == cons(_, Rest), past_reading_0(Rest)};
}

// 打電話給 醫生 因為 這個 孩子 生病 了: the 了 closes the clause after 因為, not the call. In 他 吃完
// 飯 就 睡覺 了, read phrase by phrase as two verb phrases, it closes the one after 就 (or 才, 然後,
// 又), and so it does where that one is read as an infinitive: only a verb phrase that stands alone
// takes it at its verb.
void add_noun_object() {
    Rules<noun_object_0> rules;
    auto [Predicate] = rules.arguments();
    SyntVar Adverbial, Then;
    rules.rule("a noun phrase after the verb") = {
        Predicate ==
            vp2s(
                cons<SyntList>(
                    phrase(vp1(_, _, np2s(cons<SyntList>(phrase(noun_phrase(_, _), _), _), _), Adverbial), _),
                    nil),
                _),
        !(Adverbial == adverbial(cons<SyntList>(adv(adv_clause(_, _, _, _, _), _), _))),
        !all({Adverbial == adverbial(cons<SyntList>(
                               adv(infinitive(_, vp2s(cons<SyntList>(phrase(Then, _), _), _)), _), _)),
              then_phrase_0(Then)}),
    };
}

// 買 書 然後 回家: a verb phrase that opens on 然後, 就, 才, 又, 再 or 便 comes after the one before
// it, though it is read as its infinitive ("to go home then").
void add_then_phrase() {
    Rules<then_phrase_0> rules;
    auto [Phrase] = rules.arguments();
    TextVar W;
    rules.rule("a phrase without an object") = {Phrase == vp0(advs(cons<SyntList>(adverb(W), _)), _, _),
                                                in_list(W, then_adverbs())};
    rules.rule("a phrase with an object") = {Phrase == vp1(advs(cons<SyntList>(adverb(W), _)), _, _, _),
                                             in_list(W, then_adverbs())};
}

// 一 看 就 懂, 一 到 學校 就 看書: the verb phrase before 就 without its 一, for the clause that
// 一 opens ("as soon as he looks").
void add_without_leading_yi() {
    Rules<without_leading_yi_0> rules;
    auto [Phrase, Plain] = rules.arguments();
    SyntVar Verbs, Object, Adverbial, Role;
    SyntListVar Advs;
    rules.rule("a verb phrase without an object") = {
        Phrase == phrase(vp0(advs(cons(adverb("一"), Advs)), Verbs, Adverbial), Role),
        Plain == phrase(vp0(advs(Advs), Verbs, Adverbial), Role),
    };
    rules.rule("a verb phrase with an object") = {
        Phrase == phrase(vp1(advs(cons(adverb("一"), Advs)), Verbs, Object, Adverbial), Role),
        Plain == phrase(vp1(advs(Advs), Verbs, Object, Adverbial), Role),
    };
}

void add_object_attribute() {
    Rules<object_attribute_0> rules;
    auto [Predicate, Adjective] = rules.arguments();
    SyntVar Attribute, Object;
    rules.rule("the first attribute of the object") = {
        Predicate == vp2s(cons<SyntList>(phrase(vp1(_, _, np2s(cons<SyntList>(Object, _), _), _), _), _), _),
        Object == phrase(noun_phrase(adjs(cons<SyntList>(Attribute, _), _), _), _),
        Attribute == adj_ph(_, adjective(Adjective)),
    };
}

// 有沒有 便宜 的?, 有 便宜 一點 的 嗎?: the 的 after an adjective stands for the thing that has it,
// and what the question asks is whether there is one: "a cheap one", and with 一點 or 一些 after
// it, or 比較 or 更 before it, "a cheaper one".
void add_one_of_a_kind() {
    Rules<one_of_a_kind_0> rules;
    auto [After, Named] = rules.arguments();
    SenlistVar End;
    TextVar A, W, E, Plain, More, Kind, Article, Key, KeyAfter, English;
    const auto named = [&](const Term<Text>& kind) {
        return all({
            end_0(End),
            format_text(English, "%s %s one", {Article, kind}),
            add_last_new(is_noun(Key, English)),
            add_last_new(noun_property0(Key, "l")),
            Named == cons(single(Key), End),
        });
    };
    // 便宜一點 is the one adjective "a little bit cheap" that the words make, and 便宜 no adjective
    // of its own any more; the kind is the comparative of the adjective it holds.
    rules.rule("an adjective with 一點 or 一些, and 的") = {
        After == cons(single(W), cons(single("的"), End)),
        member1_2(More, {"一點", "一些"}),
        cut_suffix_chars(W, More, A),
        A != "",
        once({is_adjective(W, E)}),
        text_join("a little bit ", Plain, E),
        comparative_english_0(A, Plain, Kind),
        indefinite_article(Kind, Article),
        text_join(W, "的", Key),
        named(Kind),
    };
    rules.rule("an adjective and 的") = {
        After == cons(single(A), cons(single("的"), End)),
        once({is_adjective(A, E)}),
        indefinite_article(E, Article),
        text_join(A, "的", Key),
        named(E),
    };
    // 有沒有 比較 便宜 的?, 有 更 好 的 嗎?: "is there a cheaper one?", "a better one".
    rules.rule("比較 or 更, an adjective and 的") = {
        After == cons(single(W), cons(single(A), cons(single("的"), End))),
        in_list(W, {"比較", "更"}),
        once({is_adjective(A, E)}),
        comparative_english_0(A, E, Kind),
        indefinite_article(Kind, Article),
        text_join(W, A, KeyAfter),
        text_join(KeyAfter, "的", Key),
        named(Kind),
    };
    rules.rule("an adjective, 一點 or 一些, and 的") = {
        After == cons(single(A), cons(single(W), cons(single("的"), End))),
        in_list(W, {"一點", "一些"}),
        once({is_adjective(A, E)}),
        comparative_english_0(A, E, Kind),
        indefinite_article(Kind, Article),
        text_join(A, W, KeyAfter),
        text_join(KeyAfter, "的", Key),
        named(Kind),
    };
}

void add_comparative_english() {
    Rules<comparative_english_0> rules;
    auto [Adjective, English, Comparative] = rules.arguments();
    TextVar Letters;
    IntVar Length;
    rules.rule("the dictionary's comparative") = {
        once({adj_property(Adjective, Comparative, Letters, _, _, _), find_byte_chars(Letters, 'i', _)}),
        commit,
    };
    // Adjectives with the letter g take -er: bigger, taller, newer.
    rules.rule("-er") = {
        has_letter("adjective", Adjective, 'g'), commit, english_comparative(English, Comparative)};
    // An adjective that a word such as 一點 joined (好一點 "a little bit better") has its facts no
    // more, and its English was made the comparative there where the dictionary has one.
    rules.rule("joined, a comparative already") = {
        !is_adjective(Adjective, _),
        cut_suffix_chars(English, "er", _),
        commit,
        Comparative == English,
    };
    // Else a short word of one token takes -er (cheaper, redder), a longer one more (more
    // expensive).
    rules.rule("a short word") = {
        !find_byte_chars(English, ' ', _),
        text_length(English, Length),
        Length <= 5,
        commit,
        english_comparative(English, Comparative),
    };
    rules.rule("more") = {format_text(Comparative, "more %s", {English})};
}

}  // namespace

void define_end_tests() {
    add_end();
    add_closing_meiyou();
    add_happened_before_meiyou();
    add_bare_before_meiyou();
    add_closing_le();
    add_le_at_the_verb();
    add_object_may_follow();
    add_soon_before();
    add_sole_predicate();
    add_undenied();
    add_past_reading();
    add_object_attribute();
    add_noun_object();
    add_then_phrase();
    add_without_leading_yi();
    add_one_of_a_kind();
    add_comparative_english();
}

}  // namespace talmo::parser
