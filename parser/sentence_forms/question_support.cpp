// The A-not-A adjective at the end of a question (好 不 好, 高 不 高興), the English do-auxiliary
// of a negative question, "be" after "where", whether 怎麼 asks "why", and the tests on question
// words made before a question is split.
#include "parser/sentence_forms/sentence_forms.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP7 {
namespace {

void add_get_ques_adj() {
    Rules<get_ques_adj_0> rules;
    auto [Adj, Words, Rest] = rules.arguments();
    SenlistVar R1, After;
    TextVar X, W2;

    // 好 不 好, 好 嗎, 好 不好: the adjective and its repeat to the end.
    rules.rule("adjective and its negated repeat") = {
        adjective_0(Adj, Words, R1),
        rid_ques_adj_0(Adj, R1, Rest),
        phrase_end_0(Rest),
        commit,
    };
    // 好不 好看: the adjective after 好不 must begin with 好.
    rules.rule("好不 and an adjective") = {
        begins(Words, {"好不"}, After),
        adjective_0(Adj, After, Rest),
        commit,
        text_join("好", _, Adj),
        phrase_end_0(Rest),
    };
    rules.rule("X 不 and an adjective beginning with X") = {
        Words == cons(single(X), cons(single("不"), After)),
        adjective_0(Adj, After, Rest),
        commit,
        text_join(X, _, Adj),
        phrase_end_0(Rest),
    };
    rules.rule("adjective and 不 joined to it") = {
        Words == cons(single(Adj), cons(single(W2), Rest)),
        is_adjective(Adj, _),
        text_join("不", Adj, W2),
        commit,
    };
}

void add_rid_ques_adj() {
    Rules<rid_ques_adj_0> rules;
    auto [Adj, Words, Rest] = rules.arguments();
    TextVar W;

    rules.rule("嗎") = {exactly(Words, {"嗎"}), Rest == nil};
    rules.rule("不 and the adjective") = {exactly(Words, {"不", Adj}), Rest == nil};
    rules.rule("不 joined to the adjective") = {
        Words == cons(single(W), nil),
        text_join("不", Adj, W),
        Rest == nil,
    };
}

void add_ques_adj_cons() {
    Rules<ques_adj_cons> rules;
    auto [Adj] = rules.arguments();

    rules.rule("also a noun, but 行") = {is_noun(Adj, _), Adj != "行", refuse()};
    rules.rule("adverb of letter a") = {has_letter("adverb", Adj, 'a'), refuse()};
    rules.rule("otherwise") = {};
}

void add_number_and_be() {
    {
        Rules<get_ques_bu> rules;
        auto [Subject, Aux] = rules.arguments();

        rules.rule("plural subject") = {is_plural(Subject), commit, Aux == "don't"};
        rules.rule("singular subject") = {Aux == "doesn't"};
    }
    {
        Rules<is_plural> rules;
        auto [Subject] = rules.arguments();
        TextVar N;

        rules.rule("two or more subjects") = {Subject == np2s(cons<SyntList>(_, cons<SyntList>(_, _)), _),
                                              commit};
        rules.rule("plural noun") = {
            Subject == np2s({phrase(noun_phrase(_, noun(N)), _)}, _),
            has_noun_letter(N, 'j'),
            commit,
        };
    }
    {
        Rules<get_pron_mean> rules;
        auto [Noun, Be] = rules.arguments();
        TextVar F1;

        // 我 在 哪裡: "where am I"; 書 在 哪裡: "where is the book".
        rules.rule("I") = {Noun == "我", commit, Be == "am"};
        rules.rule("a singular meaning") = {
            noun_property(Noun, _, F1, _, _, _, _, _),
            !meetattr("js", F1),
            commit,
            Be == "is",
        };
        rules.rule("plural") = {Be == "are"};
    }
    {
        Rules<meetattr> rules;
        auto [Letters, Text] = rules.arguments();
        CharVar C;
        TextVar More;

        rules.rule("first letter occurs") = {
            first_byte(Letters, C, _),
            find_byte(Text, C, _),
            commit,
        };
        rules.rule("one of the others") = {
            first_byte(Letters, _, More),
            meetattr(More, Text),
        };
    }
}

void add_why_cond() {
    Rules<why_cond> rules;
    auto [Adverb, Verbs] = rules.arguments();
    SyntListVar Items;

    // 你 怎麼 又 來 了: "why have you come again".
    rules.rule("又 or 還") = {member_0(Adverb, {"又", "還"}), commit};
    rules.rule("verb group ending in 了") = {
        Verbs == verbs(Items, _),
        append_front(_, Term<SyntList>{adverb("了")}, Items),
        commit,
    };
}

void add_appends() {
    {
        Rules<append_front> rules;
        auto [Front, Tail, Whole] = rules.arguments();
        SyntVar H;
        SyntListVar T, F;

        rules.rule("the tail itself") = {Whole == Tail, commit, Front == nil};
        rules.rule("one more in front") = {
            Whole == cons(H, T),
            append_front(F, Tail, T),
            Front == cons(H, F),
        };
    }
    {
        Rules<append_last> rules;
        auto [Front, Last, Whole] = rules.arguments();
        SenVar H;
        SenlistVar T, F;
        TextVar W;

        rules.rule("the last plain word") = {Whole == cons(single(W), nil), commit, Front == nil, Last == W};
        rules.rule("one more in front") = {
            Whole == cons(H, T),
            append_last(F, Last, T),
            Front == cons(H, F),
        };
    }
}

}  // namespace

void define_question_support() {
    add_get_ques_adj();
    add_rid_ques_adj();
    add_ques_adj_cons();
    add_number_and_be();
    add_why_cond();
    add_appends();
}

}  // namespace talmo::parser::bCEP7

namespace talmo::parser::bCEP0 {
namespace {

void add_quesition_cons() {
    Rules<quesition_cons> rules;
    auto [Words] = rules.arguments();
    TextVar Q;
    SenlistVar Front;

    // 你 喜歡 什麼 , …: a part with its own question word is not split off as a phrase.
    rules.rule("哪一種 or 什麼") = {
        member1_2(Q, {"哪一種", "什麼"}),
        is_noun(Q, _),
        searchkeystr1_0(Words, Q, _, _),
        refuse(),
    };
    rules.rule("ends with 的 時候") = {
        is_noun("時候", _),
        is_void("的", _),
        bCEP7::append_last(Front, "時候", Words),
        bCEP7::append_last(_, "的", Front),
        refuse(),
    };
    rules.rule("otherwise") = {};
}

void add_quesition_adj() {
    Rules<quesition_adj> rules;
    auto [Word] = rules.arguments();

    rules.rule("begins with 哪") = {text_join("哪", _, Word), commit};
    rules.rule("什麼 or 什麼樣的") = {member_0(Word, {"什麼", "什麼樣的"}), commit};
}

}  // namespace

void define_question_word_tests() {
    add_quesition_cons();
    add_quesition_adj();
}

}  // namespace talmo::parser::bCEP0
