// The article before a noun phrase: " the" or nothing. "a" and "an" come from attributes.
#include "generation/noun_phrases/noun_phrase_groups.h"

namespace talmo::generation {
namespace {

// Words that take no article of their own when the phrase's English begins with them.
Term<Strlist> determiners() {
    // Compared with the first word of the whole phrase, attributes included: " those new books" is
    // caught by "those" although the head is only "books".
    return {"this", "that",     "these", "those", "a",   "an",    "my",   "our", "your",
            "all",  "somebody", "his",   "her",   "its", "their", "some", "any", "every",
            "each", "many",     "few",   "much",  "the", "how",   "no"};
}

// Words that take no article when the head's English begins with them.
Term<Strlist> head_determiners() {
    // Compared with the first word of the head alone, so it also holds pronouns and words such as
    // "here" and "home". "few", "much", "how" and "no" are only in the list above.
    return {"this",   "that", "these", "those", "a",     "an",    "my",  "our",   "your", "all",  "somebody",
            "nobody", "his",  "her",   "its",   "their", "some",  "any", "every", "each", "many", "the",
            "one",    "we",   "you",   "it",    "they",  "he",    "she", "I",     "us",   "him",  "today",
            "please", "me",   "them",  "there", "here",  "which", "who", "home",  "half"};
}

// Time nouns that still take the article: 在 春天: "in the spring".
Term<Strlist> seasons_and_years() {
    // Compared with the Chinese noun, not its English. Being listed only keeps a noun out of the
    // time rule; the rules after it still decide about the article.
    return {"春天", "夏天", "秋天", "冬天", "將來", "季度", "季節", "季", "天", "年", "未來", "日"};
}

// The rules are tried from the top and the first that holds commits, so their order is their
// priority: most reasons for a bare phrase come before the general reasons for " the". The result
// carries its own leading blank, because callers such as tran_move_phrases join it between prefix
// and phrase without adding one.
void add_determiner_rules(Rules<add_determiner_0> rules) {
    auto [Flag, Head, Attributes, Text, Determiner] = rules.arguments();
    TextVar W, T, After, Number, Noun;
    CharVar Initial, Lower;
    IntVar N;
    SyntListVar Items;

    // The head must equal a listed text exactly. The two tests before it leave out phrases opening
    // with "no" or with an adjective in 一, 那 or 這, which would otherwise get " the" before a
    // determiner of their own.
    rules.rule("listed heads") = {
        bCET2::a_constraint(Attributes),
        !first_token(Text, "no", _),
        in_list(Head,
                {"secretary", "labor law", "window", "bathroom", "laundry bag", "bed", "thing", "Euro Cup"}),
        Determiner == " the",
        commit,
    };
    // first_token fails on a head without a word, so such a phrase stays bare even when an
    // attribute follows.
    rules.rule("no head") = {
        !first_token(Head, _, _),
        Determiner == "",
        commit,
    };
    // The list test compares whole texts, hence the second spelling with a leading blank.
    rules.rule("everybody") = {
        in_list(Head, {"everybody", " everybody"}),
        Determiner == "",
        commit,
    };
    // Both tests share one once, so the search passes over adjectives without the letter 'e' until
    // one has it; it need not be the first attribute.
    rules.rule("attribute without article") = {
        once({bCET2::get_first_adj(Attributes, W), replaced_by_dic_0("adjective", W, 'e', nil)}),
        Determiner == "",
        commit,
    };
    // 半個多 月: "the past half month and more".
    rules.rule("half and more") = {
        once({bCET2::get_first_adj(Attributes, "半個多")}),
        Determiner == " the",
        commit,
    };
    // Whole words only: "theory" takes the article, "the Alps" does not.
    const char* const definite[][2] = {{"the", "head with the"}, {"The", "head with The"}};
    // text_join asks that the head start with the word at its very first byte, first_token that
    // the word end there: "theory" passes the first test and fails the second. Capitals count, so
    // each spelling has its own rule.
    for (const auto& [word, name] : definite) {
        rules.rule(name) = {
            text_join(word, _, Head),
            first_token(Head, word, _),
            Determiner == "",
            commit,
        };
    }
    rules.rule("phrase opens with a determiner") = {
        first_token(Text, T, _),
        in_list(T, determiners()),
        Determiner == "",
        commit,
    };
    // 他 寫 的 書 很少: " very few books that he writes", a quantity after "very" as bare as one
    // without it.
    rules.rule("very and a quantity") = {
        text_join(" very", After, Text),
        first_token(After, T, _),
        in_list(T, {"few", "many", "little", "much"}),
        Determiner == "",
        commit,
    };
    // " at least 2 books": no article before a number of several.
    rules.rule("at least several") = {
        text_join(" at least", After, Text),
        first_token(After, Number, _),
        text_int(Number, N),
        N > 1,
        Determiner == "",
        commit,
    };
    // Stands before the rule for attributes behind the head, so "they" stays bare even when a
    // relative clause follows it.
    rules.rule("head opens with a determiner") = {
        first_token(Head, T, _),
        in_list(T, head_determiners()),
        Determiner == "",
        commit,
    };
    // The dictionary is read backwards, from the head's English to the Chinese nouns that have it.
    // One title among them is enough, even if the phrase was built on another noun.
    rules.rule("title") = {
        once({is_noun(Noun, Head), is_title_0(Noun)}),
        Determiner == "",
        commit,
    };
    // once tries the nouns with this English until one passes both remaining tests, so an unlisted
    // time noun sharing its English with a listed one still leaves the phrase bare. A head ending
    // in "years" skips the rule and can reach "coming" or "following" below.
    rules.rule("time") = {
        !cut_suffix_chars(Head, "years", _),
        !cut_suffix_chars(Head, "周", _),
        once({is_noun(Noun, Head), has_noun_letter(Noun, 'a'), !in_list(Noun, seasons_and_years())}),
        Determiner == "",
        commit,
    };
    // The loop takes its length from this array and indexes the rule names with it, so both need
    // the same number of entries. A byte that changes when lowered is a capital: "Japan" passes
    // that test, "window" does not. The noun letter is required as well.
    const char name_letters[] = {'N', 'u'};
    const char* const name_rules[] = {"capitalised name", "capitalised person"};
    for (std::size_t i = 0; i < std::size(name_letters); ++i) {
        rules.rule(name_rules[i]) = {
            first_byte(Head, Initial, _),
            lower_byte(Initial, Lower),
            Lower != Initial,
            once({is_noun(Noun, Head), has_noun_letter(Noun, name_letters[i])}),
            Determiner == "",
            commit,
        };
    }
    // Placed before the rule for a following attribute, so "everything" stays bare with a clause
    // behind it.
    rules.rule("everything") = {
        Head == "everything",
        Determiner == "",
        commit,
    };
    rules.rule("listed nouns") = {
        once({is_noun(Noun, Head),
              in_list(Noun, {"書記", "西歐國家", "歐盟國家", "醫生", "當局", "主辦當局"})}),
        Determiner == " the",
        commit,
    };
    // 日 is "the sun" where it is not Japan.
    rules.rule("sun") = {
        once({is_noun("日", Head)}),
        Head != "Japan",
        Determiner == " the",
        commit,
    };
    // This is the flag tran_move_phrases passes as N2: with 公司 的 behind "services and products" it
    // is 1 and the phrase gets " the", unless a rule above has already left it bare.
    rules.rule("attribute after the head") = {
        Flag == 1,
        Head != "please",
        Determiner == " the",
        commit,
    };
    rules.rule("coming, most, following") = {
        first_token(Text, T, _),
        in_list(T, {"coming", "most", "following"}),
        Determiner == " the",
        commit,
    };
    // The adverb list must hold 最 and nothing else, but the adjective phrase may stand anywhere
    // among the attributes.
    rules.rule("superlative") = {
        Attributes == adjs(Items, _),
        Head != "today",
        once({bCET0::member1_item(adj_ph(advs1({adverb("最")}), adjective(_)), Items)}),
        Determiner == " the",
        commit,
    };
    rules.rule("the same") = {
        Attributes == adjs(Items, _),
        once({bCET0::member1_item(adj_ph(advs1(_), adjective("同樣")), Items)}),
        Determiner == " the",
        commit,
    };
    rules.rule("Hong Kong") = {
        Attributes == adjs(Items, _),
        once({bCET0::member1_item(adj_ph(_, adjective("香港")), Items)}),
        Determiner == " the",
        commit,
    };
    // Here and in the next rule only the first attribute counts, unlike the searches above.
    rules.rule("first attribute with 的") = {
        Attributes == adjs(cons(adj_ph(_, preposition("的")), _), _),
        Determiner == " the",
        commit,
    };
    rules.rule("first attribute framed") = {
        Attributes == adjs(cons(adj_phrase(preposition(_), _, preposition(_)), _), _),
        Determiner == " the",
        commit,
    };
    rules.rule("weather") = {
        Head == "weather",
        Determiner == " the",
        commit,
    };
    rules.rule("swindlers and passes") = {
        in_list(Head, {"swindler", "swindlers", "pass"}),
        Determiner == " the",
        commit,
    };
    // For these heads the article depends on having no attributes: "bank" alone gets " the", while
    // with an attribute that no rule above picks out it falls to the last rule and stays bare.
    rules.rule("bare listed heads") = {
        Attributes == adjs(nil, _),
        in_list(Head, {"rope", "future", "corner", "bank", "public", "invention", "creation"}),
        Determiner == " the",
        commit,
    };
    // Makes sure the call has an answer: a phrase that no rule claims goes without an article.
    rules.rule("otherwise none") = {
        Determiner == "",
    };
}

// Refuses by commit and fail, and passes everything else, including empty attributes. text_join
// with an open middle is a prefix test, so 一個 is refused through 一. The native version holds the
// same three lead words, and a change to them belongs in both places.
void add_a_constraint_rules(Rules<bCET2::a_constraint> rules) {
    rules.stand_in(StandIn::replaces, "generation/noun_phrases/attribute_tests.native.cpp");
    auto [Attributes] = rules.arguments();
    TextVar W, Lead;

    rules.rule("first adjective of one, that or this") = {
        Attributes == adjs(cons(adj_ph(_, adjective(W)), _), _),
        bCET0::member1(Lead, {"一", "那", "這"}),
        text_join(Lead, _, W),
        commit,
        fail,
    };
    rules.rule("otherwise") = {};
}

}  // namespace

void define_determiners() {
    add_determiner_rules(Rules<add_determiner_0>());
    add_a_constraint_rules(Rules<bCET2::a_constraint>());
}

}  // namespace talmo::generation
