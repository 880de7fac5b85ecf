// Small steps of the clause rules that reshape the words around a key word, and the tests that
// refuse readings which would give a wrong clause.
#include "parser/embedded_clauses/embedded_clauses.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP1 {
namespace {

// Both answers stay open, as neither rule commits: 有 人 來 first gives 人 來 and, on backtracking, 有 人
// 來 again, so a caller that fails on the shortened words still gets the whole ones.
void add_rid_of_you() {
    Rules<rid_of_you> rules;
    auto [Words, Rest] = rules.arguments();

    rules.rule("有 dropped") = {begins(Words, {"有"}, Rest)};
    rules.rule("unchanged") = {Rest == Words};
}

// One instance per relation. The commit comes after the drop, so the unchanged words are an answer
// only when none of the listed words leads: with 去 as the word, 去 買 gives 買 and nothing else.
template <auto& Dropper>
void add_dropper(std::initializer_list<Term<Text>> words) {
    Rules<Dropper> rules;
    auto [Words, Rest] = rules.arguments();
    rules.rule("dropped") = {drops_first(Words, words, Rest), commit};
    rules.rule("unchanged") = {Rest == Words};
}

void add_rid_of_conj() {
    Rules<rid_of_conj> rules;
    auto [Words, Rest] = rules.arguments();
    TextVar W;

    // 想 知道: the verb after 想 leads the clause.
    rules.rule("要想 or 想 before a verb") = {
        Words == cons(single(W), Rest),
        member_0(W, {"要想", "想"}),
        verb_0(_, Rest, _),
    };
    rules.rule("unchanged") = {Rest == Words};
}

void add_add_you() {
    Rules<add_you> rules;
    auto [Word, Words, Result] = rules.arguments();

    // Without the commit, backtracking would reach the next rule and double the word: 有 人 stays 有
    // 人, while 人 becomes 有 人. Empty words become a list of the one word.
    rules.rule("already there") = {Words == cons(single(Word), _), commit, Result == Words};
    rules.rule("put in front") = {Result == cons(single(Word), Words)};
}

void add_vp_begin() {
    Rules<vp_begin> rules;
    auto [Words] = rules.arguments();
    TextVar P, W;

    rules.rule("an auxiliary or a verb") = {aux_or_verb_0(Words), commit};
    rules.rule("an adverb") = {adverb_0(_, Words, _), commit};
    // The preposition is read first because the refusals after it need P bound. 身為 is refused by
    // name, whatever its letters.
    rules.rule("a preposition of neither letter d nor e") = {
        preposition_0(P, Words, _),
        !has_letter("preposition", P, 'd'),
        !has_letter("preposition", P, 'e'),
        P != "身為",
        commit,
    };
    // These two pass by name, even where the letter tests above turn them away as prepositions.
    rules.rule("把 or 和") = {Words == cons(single(W), _), member_0(W, {"把", "和"})};
}

void add_null_or_advs2() {
    Rules<null_or_advs2> rules;
    auto [Advs, Words, Rest] = rules.arguments();
    SyntVar A;
    SenlistVar W1;
    SyntListVar More;

    rules.rule("one or two adverbial items") = {
        null_or_advs_0(A, Words, W1),
        null_or_advs2_c(More, A, W1, Rest),
        Advs == advs(cons(A, More)),
    };
}

void add_null_or_advs2_c() {
    Rules<null_or_advs2_c> rules;
    auto [More, First, Words, Rest] = rules.arguments();
    SyntVar B;

    // No commit here, so after an empty first item the next rule is tried too. A first item that
    // is not empty has only the next rule, and null_or_advs_0 must then supply the second.
    rules.rule("none after an empty adverb") = {First == adverb(""), More == nil, Rest == Words};
    rules.rule("a second item") = {null_or_advs_0(B, Words, Rest), More == cons(B, nil)};
}

void add_liao_constraint() {
    Rules<liao_constraint> rules;
    auto [Words] = rules.arguments();
    SenlistVar T;

    // The commit waits for the phrase end: if more words follow 了, the next rule still tests the
    // words with 了 in place.
    rules.rule("了 at the end") = {begins(Words, {"了"}, T), phrase_end_0(T), commit};
    rules.rule("the end") = {phrase_end_0(Words)};
}

void add_predicative_cond() {
    Rules<predicative_cond> rules;
    auto [Words] = rules.arguments();
    TextVar W;
    SenlistVar R;

    rules.rule("是 or 為") = {Words == cons(single(W), _), member_0(W, {"是", "為"}), commit};
    rules.rule("adverbs and an adjective") = {adj_adverbs0_0(_, Words, R), adjective_0(_, R, _), commit};
}

void add_cls_vp_cond() {
    Rules<cls_vp_cond> rules;
    auto [Verb, Words] = rules.arguments();
    SenlistVar R1, R2;

    // 看到 很 好: no clause after 看到 of an adverb and an adjective alone.
    rules.rule("看到 before an adverb and an adjective") = {
        Verb == "看到",
        adverb_0(_, Words, R1),
        adjective_0(_, R1, R2),
        clause_end(R2),
        refuse(),
    };
    // An empty body succeeds. It is reached when some condition above fails, such as another verb
    // or words that go on after the adjective; refuse() ends the call before it.
    rules.rule("otherwise") = {};
}

void add_clause_adverb_cons() {
    Rules<clause_adverb_cons> rules;
    auto [Word, Words] = rules.arguments();
    TextVar V;

    // verb_0 binds V before the negated test looks at it. If no verb can be read after the adverb,
    // nothing is refused.
    rules.rule("an adverb as subject before no copula") = {
        is_adverb(Word, _),
        Word != "自己",
        verb_0(V, Words, _),
        !member_0(V, {"是", "為", "系", "乃"}),
        refuse(),
    };
    rules.rule("otherwise") = {};
}

void add_sentence_c2_cons() {
    Rules<sentence_c2_cons> rules;
    auto [Words] = rules.arguments();
    SenlistVar T, R1, R2;

    rules.rule("是 不夠 at the end") = {
        begins(Words, {"是"}, T),
        adjective_0("不夠", T, R1),
        get_de_0(R1, R2),
        phrase_end_0(R2),
        refuse(),
    };
    rules.rule("otherwise") = {};
}

void add_show_cls_cons() {
    Rules<show_cls_cons> rules;
    auto [Words] = rules.arguments();
    TextVar H;
    SenlistVar R;

    // 表示 感謝: a bare object is no clause.
    rules.rule("a bare object of 表示") = {
        np_0(_, "object", H, Words, R),
        phrase_end_0(R),
        verb_object_constraint_0("表示", H),
        refuse(),
    };
    // Like the rule above, this refuses only when the phrase ends right after what was read;
    // adjectives with more of the phrase behind them pass.
    rules.rule("bare adjectives") = {get_pre_adj_0(_, _, Words, R), phrase_end_0(R), refuse()};
    rules.rule("otherwise") = {};
}

void add_get_conj_aux() {
    Rules<get_conj_aux> rules;
    auto [Aux, Key, Words, Rest] = rules.arguments();

    rules.rule("能夠") = {auxiliary_0("能夠", Words, Rest), commit, Aux == "能夠"};
    // The auxiliary is not lost: it stays in Rest, where check_aux lets a single one through. 能夠
    // is tested earlier, so it is taken out even after these two key words.
    rules.rule("none after 如何 or 怎樣") = {
        member_0(Key, {"如何", "怎樣"}), commit, Aux == "", Rest == Words};
    rules.rule("an optional auxiliary") = {get_auxiliary_0(Aux, Words, Rest)};
}

void add_check_aux() {
    Rules<check_aux> rules;
    auto [Words] = rules.arguments();
    TextVar W;

    rules.rule("nothing") = {Words == nil};
    rules.rule("one auxiliary") = {Words == plain_words({W}, nil), is_auxiliary(W, _)};
}

void add_rid_cls_aux() {
    Rules<rid_cls_aux> rules;
    auto [Key, Words, Rest] = rules.arguments();

    rules.rule("no words") = {Words == nil, commit, Rest == nil};
    // The auxiliary is discarded, not returned, and once keeps its first reading only. After other
    // key words it stays in the words for the verb phrase.
    rules.rule("an auxiliary after 如何 or 怎樣") = {
        member_0(Key, {"如何", "怎樣"}),
        once({auxiliary_0(_, Words, Rest)}),
        commit,
    };
    rules.rule("unchanged") = {Rest == Words};
}

// The end mark that 有多大 sets is put back when the reading is given up.
void add_full_stop_mark() {
    Rules<full_stop_mark> rules;
    auto [Marks] = rules.arguments();

    // The mark store is changed in place, and backtracking alone does not undo that. This rule
    // must therefore not commit: the next one has to stay reachable to restore the marks, which
    // the caller must have collected before the call.
    rules.rule("a full stop") = {remove_all(withmark), add_last(withmark("."))};
    rules.rule("the marks back") = {remove_all(withmark), add_end_marks(Marks), fail};
}

void add_add_end_marks() {
    Rules<add_end_marks> rules;
    auto [Marks] = rules.arguments();
    TextVar M;
    StrlistVar More;

    rules.rule("none left") = {Marks == nil};
    // Each mark goes to the end of the store before the recursion, so the marks come back in the
    // order of the list.
    rules.rule("the next mark") = {Marks == cons(M, More), add_last(withmark(M)), add_end_marks(More)};
}

}  // namespace

void define_clause_word_steps() {
    add_rid_of_you();
    add_dropper<rid_of_qu>({"去"});
    add_rid_of_conj();
    add_dropper<get_comma1>({"^", ","});
    add_add_you();
    add_vp_begin();
    add_null_or_advs2();
    add_null_or_advs2_c();
    add_liao_constraint();
    add_predicative_cond();
    add_cls_vp_cond();
    add_clause_adverb_cons();
    add_sentence_c2_cons();
    add_show_cls_cons();
    add_get_conj_aux();
    add_check_aux();
    add_rid_cls_aux();
    add_full_stop_mark();
    add_add_end_marks();
}

}  // namespace talmo::parser::bCEP1
