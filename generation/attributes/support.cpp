// Small word relations of the attribute rules: titles, degree adverbs, adverb runs before an
// adjective, date nouns and the bare " of ".
#include "generation/attributes/attribute_groups.h"

namespace talmo::generation::bCET1 {
namespace {

void define_title() {
    Rules<is_title_0> rules;
    // The titles are held twice: a title added to the list below must also go into the BIG5 array
    // of that file, or the rules and their replacement will answer differently.
    rules.stand_in(StandIn::replaces, "generation/attributes/support.native.cpp");
    auto [Word] = rules.arguments();
    rules.rule("listed title") = {
        member(Word,
               {"主席",
                "總統",
                "總理",
                "副總理",
                "國務委員",
                "同志",
                "教授",
                "部長",
                "先生",
                "太太",
                "小姐",
                "執行總編輯",
                "總編輯",
                "國家主席",
                "國務院副總理"}),
        commit,
    };
    rules.rule("noun marked o") = {has_noun_letter(Word, 'o'), commit};
}

// As the last adverb before an adjective, one of these is dropped from the run and lives on only
// in the form of the adjective, as 更 好 gives "better".
const Term<Strlist> degree_adverbs() { return {"較", "比較", "更", "更加", "最"}; }

// Walks to the last adverb and hands the items before it back in Rest, in order. {很, 更} gives
// Degree 更 and Rest {很}; {很} alone gives Degree 很 but also stays in Rest, so its own English is
// not lost. An empty list gives Default.
void define_degree() {
    Rules<get_last_adverb1> rules;
    auto [Items, Default, Degree, Rest] = rules.arguments();
    TextVar W;
    SyntVar First;
    SyntListVar More, Left;
    rules.rule("no adverbs") = {Items == nil, Degree == Default, Rest == nil};
    // 很 更 好: "better" — the degree adverb becomes the adjective's form.
    rules.rule("closing degree adverb") = {
        Items == items({adverb(W)}),
        member(W, degree_adverbs()),
        commit,
        Degree == W,
        Rest == nil,
    };
    // Comes before the next rule, which would make the adverb itself the degree. A closing 最 was
    // taken above, so it wins over a default of 更.
    rules.rule("other adverb, default 更") = {
        Items == items({adverb(_)}),
        Default == "更",
        commit,
        Degree == "更",
        Rest == Items,
    };
    rules.rule("other closing adverb") = {
        Items == items({adverb(W)}),
        commit,
        Degree == W,
        Rest == Items,
    };
    // A last item that is no adverb also comes here: the empty remainder then yields Default, and
    // the item stays in Rest.
    rules.rule("an earlier item") = {
        Items == cons(First, More),
        get_last_adverb1(More, Default, Degree, Left),
        Rest == cons(First, Left),
    };
}

void define_adverb_runs() {
    {
        Rules<tran_advs1> rules;
        auto [Adverbs, Related, Acc, English] = rules.arguments();
        TextVar W, E, T;
        SyntListVar More;
        rules.rule("no adverbs") = {Adverbs == nil, English == Acc};
        rules.rule("an adverb") = {
            Adverbs == cons(adverb(W), More),
            get_eng_meaning_0(adverb(W), "adjective", Related, "", E),
            text_join(Acc, E, T),
            tran_advs1(More, Related, T, English),
        };
    }
    {
        // Splits a list in two and keeps the order within each half. The first answer puts every
        // adverb into Adverbs; as the adverb rule does not commit, a later failure can bring an
        // answer with an adverb among the others.
        Rules<get_advs_advp> rules;
        auto [Items, Others, Adverbs] = rules.arguments();
        SyntVar First;
        SyntListVar More, O, A;
        rules.rule("no items") = {Items == nil, Others == nil, Adverbs == nil};
        rules.rule("an adverb") = {
            Items == cons(First, More),
            First == adverb(_),
            get_advs_advp(More, O, A),
            Others == O,
            Adverbs == cons(First, A),
        };
        rules.rule("any item among the others") = {
            Items == cons(First, More),
            get_advs_advp(More, O, A),
            Others == cons(First, O),
            Adverbs == A,
        };
    }
    {
        Rules<get_adverb_attr> rules;
        auto [Items, Default, Kind] = rules.arguments();
        // Looks at the first item alone, so a single adverb is enough; an empty list gets Default.
        rules.rule("before another adverb") = {Items == cons(adverb(_), _), commit, Kind == "adverb"};
        rules.rule("otherwise") = {Kind == Default};
    }
}

void define_words() {
    {
        Rules<date_noun> rules;
        auto [Word] = rules.arguments();
        TextVar F;
        for (const char* listed : {"多年", "4月5日", "四月廿五日"})
            rules.rule(listed) = {Word == listed, commit};
        rules.rule("noun marked a") = {noun_property0(Word, F), find_byte(F, 'a', _), commit};
    }
    {
        Rules<rid_of_m> rules;
        auto [PrepEnglish, Text, Result] = rules.arguments();
        // Only this exact pair is emptied: " of China" stays as it is, and so does a lone " in ".
        // Without the commit the rule below would offer " of " as a second answer.
        rules.rule("bare of") = {PrepEnglish == " of", Text == " of ", commit, Result == ""};
        rules.rule("otherwise") = {Result == Text};
    }
}

}  // namespace

void define_support() {
    define_title();
    define_degree();
    define_adverb_runs();
    define_words();
}

}  // namespace talmo::generation::bCET1
