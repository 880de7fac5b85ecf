// What the noun recogniser asks before it takes a dictionary noun or a name: the words after the
// noun that rule its reading out, and the English of a verb and its object as an agent noun.
#include "parser/recognisers/recognisers.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP6 {
namespace {

void add_noun_constraint() {
    Rules<noun_constraint> rules;
    rules.stand_in(StandIn::answers_first, "parser/recognisers/leading_words.native.cpp");
    auto [Noun, Rest] = rules.arguments();
    TextVar V, N, A, X;
    SenlistVar T;

    // 高度 重視: "highly", before any verb but the copula.
    rules.rule("高度 before a verb") = {
        Noun == "高度",
        verb_0(V, Rest, _),
        !member_0(V, {"為", "是"}),
        refuse(),
    };
    // 國 產 軟體: "home-made software".
    rules.rule("國 產 before a product") = {
        Noun == "國",
        begins(Rest, {"產"}, T),
        noun_0(N, T, _),
        either(N == "軟體", has_noun_letter(N, 'g')),
        refuse(),
    };
    rules.rule("可能 before a verb") = {
        Noun == "可能",
        verb_0(_, Rest, _),
        refuse(),
    };
    rules.rule("/ before a noun or an adjective") = {
        Noun == "/",
        noun_or_adj_0(Rest),
        refuse(),
    };
    // 大/小 型: two adjectives around the slash.
    rules.rule("adjective, adjective and /") = {
        is_adjective(Noun, _),
        Rest == plain_words({A, "/"}, T),
        is_adjective(A, _),
        noun_or_adj_0(T),
        refuse(),
    };
    rules.rule("adjective before /") = {
        is_adjective(Noun, _),
        begins(Rest, {"/"}, T),
        noun_or_adj_0(T),
        refuse(),
    };
    rules.rule("verb before 不 到") = {
        is_verb(Noun, _),
        begins(Rest, {"不", "到"}, _),
        refuse(),
    };
    rules.rule("簽 before 過 or 了") = {
        Noun == "簽",
        Rest == cons(single(X), _),
        member_0(X, {"過", "了"}),
        refuse(),
    };
    rules.rule("determiner or verb before a noun") = {
        member_0(Noun, {"建議", "此", "本", "作為"}),
        noun_0(_, Rest, _),
        refuse(),
    };
    rules.rule("希望 before a verb") = {
        Noun == "希望",
        verb_0(_, Rest, _),
        refuse(),
    };
    // 會 上 and 會 下 may follow the noun "meeting"; any other verb makes 會 the modal.
    rules.rule("會 before a verb") = {
        Noun == "會",
        verb_0(V, Rest, _),
        !member_0(V, {"上", "下"}),
        refuse(),
    };
    rules.rule("noun of letter m before 產品") = {
        has_noun_letter(Noun, 'm'),
        noun_0("產品", Rest, _),
        refuse(),
    };
    rules.rule("一點 before a noun") = {
        Noun == "一點",
        noun_0(_, Rest, _),
        refuse(),
    };
    rules.rule("地 as the adverbial particle") = {
        Noun == "地",
        di_noun_constraint(Rest),
        refuse(),
    };
    rules.rule("像 before a noun") = {
        member_0(Noun, {"像", "象"}),
        noun_0(_, Rest, _),
        refuse(),
    };
    rules.rule("不同 before a noun or an adjective") = {
        Noun == "不同",
        noun_or_adj_0(Rest),
        refuse(),
    };
    // 跑 得 快: a verb and its degree complement.
    rules.rule("verb before 得 and an adverb") = {
        is_verb(Noun, _),
        begins(Rest, {"得"}, T),
        adverb_0(_, T, _),
        refuse(),
    };
    rules.rule("verb before 得很") = {
        is_verb(Noun, _),
        handle_word_0("得很", Rest, _),
        refuse(),
    };
    rules.rule("adverb before 地") = {
        is_adverb(Noun, _),
        begins(Rest, {"地"}, _),
        refuse(),
    };
    rules.rule("accepted") = {};
}

void add_di_noun_constraint() {
    Rules<di_noun_constraint> rules;
    auto [Words] = rules.arguments();
    TextVar P, V;

    // 地 在 ... may still be "the ground is at": only 在 is let through.
    rules.rule("preposition other than 在") = {
        preposition_0(P, Words, _),
        P != "在",
        commit,
    };
    rules.rule("adverb") = {adverb_0(_, Words, _), commit};
    // 地 大 物博, 地 有 ...: the verbs of being and having may follow the noun.
    rules.rule("verb other than being and having") = {
        verb_0(V, Words, _),
        !member_0(V, {"是", "為", "系", "乃", "就是", "有", "出產", "盛產", "產", "具有", "享有"}),
        commit,
    };
}

void add_meanings() {
    {
        Rules<get_n_meaning> rules;
        auto [Noun, Verb, English] = rules.arguments();
        TextVar Meaning;
        StrlistVar Context;
        rules.rule("meaning listed with the verb") = {
            noun_property(Noun, Meaning, _, _, _, _, _, Context),
            member_0(Verb, Context),
            commit,
            English == Meaning,
        };
        rules.rule("each noun meaning") = {is_noun(Noun, English)};
    }
    {
        Rules<get_v_meaning> rules;
        auto [Verb, Noun, English] = rules.arguments();
        TextVar Meaning;
        StrlistVar Context;
        rules.rule("meaning listed with the noun") = {
            vt_property(Verb, Meaning, _, _, _, _, Context),
            member_0(Noun, Context),
            commit,
            English == Meaning,
        };
        rules.rule("each verb meaning") = {is_verb(Verb, English)};
    }
    {
        // Only the last byte counts: "play football" becomes "play footballer".
        Rules<form_noun> rules;
        auto [VerbEnglish, Agent] = rules.arguments();
        rules.rule("ends with e") = {
            text_join(_, "e", VerbEnglish),
            commit,
            text_join(VerbEnglish, "r", Agent),
        };
        rules.rule("any other") = {text_join(VerbEnglish, "er", Agent)};
    }
}

void add_surname_tests() {
    {
        Rules<check_void> rules;
        rules.stand_in(StandIn::replaces, "parser/recognisers/leading_words.native.cpp");
        auto [Surname, Last] = rules.arguments();
        rules.rule("surname that is no noun") = {is_surname0(Surname), commit};
        rules.rule("last character with a void reading") = {is_void(Last, _), commit};
    }
    {
        Rules<is_surname0> rules;
        rules.stand_in(StandIn::replaces, "parser/recognisers/leading_words.native.cpp");
        auto [Word] = rules.arguments();
        rules.rule("no noun reading") = {!is_noun(Word, _), commit};
        rules.rule("張 or 王") = {member_0(Word, {"張", "王"})};
    }
}

}  // namespace

void define_noun_constraints() {
    add_noun_constraint();
    add_di_noun_constraint();
    add_meanings();
    add_surname_tests();
}

}  // namespace talmo::parser::bCEP6
