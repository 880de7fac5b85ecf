// What may stand after a verb and its object, and after an intransitive verb, as one
// adverbial(List) term. Both readers end with the empty adverbial.
#include "parser/verb_phrase_entry/verb_phrase_entry.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP5 {
namespace {

// One adverbial item attached to the verb: adverbial([adv(X, modify(Verb))]).
Term<Synt> one_item(const Term<Synt>& item, const Term<Text>& verb_word) {
    return adverbial({adv(item, modify(verb_word))});
}
// An infinitive of purpose.
Term<Synt> purpose(const Term<Synt>& verb_phrase, const Term<Text>& role) {
    // The conjunction is empty because no word marks the purpose. The caller picks the role:
    // adv_predicator after an object, adverbial after an intransitive verb.
    return infinitive(conjunction(""), vp2s({verb_phrase}, role));
}

// Reads what follows a verb and its object. The first rules decide that Words belongs to the next
// phrase and commit to an empty adverbial; without the commit, the rules below could still claim
// those words. For 買 書 看, V is 看 and the infinitive is attached to 買.
void add_one_advz() {
    Rules<one_advz> rules;
    auto [Adverbial, Verb, Role, Words, Rest] = rules.arguments();
    TextVar A, V, Head, P, Closer;
    SenlistVar R1, R2, T;
    SyntListVar Advs;
    SyntVar VP, NP;

    // 並 begins the next verb phrase of the series.
    rules.rule("並 ends the phrase") = {
        begins(Words, {"並"}, _), commit, Adverbial == adverbial(nil), Rest == Words};
    // An adverb that is not one of time belongs to the next phrase.
    rules.rule("an adverb that is not one of time") = {
        once({adverb_0(A, Words, _), !has_letter("adverb", A, 'a')}),
        commit,
        Adverbial == adverbial(nil),
        Rest == Words,
    };
    // Words that begin with an adverb lacking letter a never get here, because the rule above has
    // committed.
    rules.rule("trailing adverbs") = {get_adverbs_0(Advs, Verb, Words, Rest), Adverbial == adverbial(Advs)};
    // 買 書 看: "buy books to read".
    rules.rule("infinitive of purpose") = {
        member_0(Role, {"predicator", "cls_predicator"}),
        verb_0(V, Words, R1),
        V != "進",
        !has_letter("verb", V, 'e'),
        get_VP_rest_0(VP, advs(nil), verbs({verb(V)}, V), V, "", "predicator", R1, R2),
        rid_of_lai_0(R2, Rest),
        Adverbial == one_item(purpose(VP, "adv_predicator"), Verb),
    };
    // No word is consumed for "for"; it is supplied for the bare date. is_date_noun_0 needs the
    // head that np_0 finds.
    rules.rule("a date") = {
        Role == "adv_predicator",
        np_0(NP, "Preposition Object", Head, Words, Rest),
        is_date_noun_0(Head),
        Adverbial == one_item(prep_item(" for", preposition_object(NP)), Verb),
    };
    rules.rule("為 and a noun phrase") = {
        Words == cons(single("為"), T),
        np_0(NP, "Preposition Object", _, T, Rest),
        Adverbial == one_item(prep_item("為", preposition_object(NP)), Verb),
    };
    // P and Closer frame the noun phrase, and Rest starts after the closer. Unlike the rule for 為,
    // this one depends on the dictionary giving P the letter b.
    rules.rule("a prepositional phrase of letter b") = {
        preposition_0(P, Words, R1),
        has_letter("preposition", P, 'b'),
        np_0(NP, "Preposition Object", _, R1, R2),
        handle_prep_0("adv", P, Closer, R2, Rest),
        Adverbial == one_item(framed(P, preposition_object(NP), Closer), Verb),
    };
    rules.rule("nothing") = {Adverbial == adverbial(nil), Rest == Words};
}

// Reads what follows an intransitive verb. Several early rules return an empty adverbial, either
// dropping words that add nothing to the tree or leaving Words for the next phrase. When
// ph_parsing_flag() is set, the rules for a prepositional phrase, 到 with a place, an infinitive
// and a duration are closed.
void add_vp0_advz() {
    Rules<vp0_advz> rules;
    auto [Adverbial, Verb, Role, Words, Rest] = rules.arguments();
    TextVar W1, X, P, Head, Closer, A, A1, A2, V;
    SenlistVar T, R1, R2;
    SyntVar NP, VP;

    rules.rule("起來") = {Words == cons(single("起來"), Rest), commit, Adverbial == adverbial(nil)};
    // Both letters, f and I, must be missing from the verb. 在 is left in Rest for whatever is read
    // next.
    rules.rule("在 after a verb that takes no place") = {
        begins(Words, {"在"}, _),
        !has_letter("verb", Verb, 'f'),
        !has_letter("verb", Verb, 'I'),
        Adverbial == adverbial(nil),
        Rest == Words,
    };
    // Both words are consumed but leave nothing in the tree.
    rules.rule("而 成") = {
        Words == cons(single("而"), cons(single("成"), Rest)), commit, Adverbial == adverbial(nil)};
    // 正在 討論 中: "is under discussion"; 中 is consumed.
    rules.rule("中 after a progressive") = {
        once({member1_2(X, {"正在", "在", "正", "是"}), is_auxiliary(X, _)}),
        preposition_0("中", Words, Rest),
        zhong_end(Rest),
        commit,
        Adverbial == adverbial(nil),
    };
    rules.rule("成為") = {Verb == "成為", commit, Adverbial == adverbial(nil), Rest == Words};
    rules.rule("做, 作 or 對 begins a new phrase") = {
        Words == cons(single(W1), _),
        member_0(W1, {"做", "作", "對"}),
        commit,
        Adverbial == adverbial(nil),
        Rest == Words,
    };
    rules.rule("視") = {begins(Words, {"視"}, _), commit, Adverbial == adverbial(nil), Rest == Words};
    // These words are turned away before the adverb rules below can attach them to the verb.
    rules.rule("分別 or 並") = {
        Words == cons(single(W1), _),
        member_0(W1, {"分別", "並"}),
        commit,
        Adverbial == adverbial(nil),
        Rest == Words,
    };
    // noun_or_adj_0 is asked about Words with the adverb included, verb_0 about T without it. If a
    // noun or adjective follows and no verb does, the adverb belongs to that phrase; the commit
    // keeps the rule for two adverbs from taking it.
    rules.rule("an adverb before a noun or adjective") = {
        Words == cons(single(W1), T),
        is_adverb(W1, _),
        noun_or_adj_0(Words),
        !verb_0(_, T, _),
        !has_letter("adverb", W1, 'a'),
        commit,
        Adverbial == adverbial(nil),
        Rest == Words,
    };
    // 住 在 北京: "live in Beijing".
    rules.rule("a prepositional phrase") = {
        !ph_parsing_flag(),
        preposition0_0("adv", P, Words, R1),
        !member_0(P, {"以", "和", "與"}),
        np0_0(NP, "Preposition Object", Head, R1, R2),
        handle_prep_0("adv", P, Closer, R2, Rest),
        prep_obj_constraint_0(P, Closer, Head),
        zai_suf_prep_cons_0(P, Closer, Head),
        Adverbial == one_item(framed(P, preposition_object(NP), Closer), Verb),
    };
    // 走 到 學校: "walk to the school".
    rules.rule("到 a place") = {
        Words == cons(single("到"), T),
        !ph_parsing_flag(),
        has_letter("verb", Verb, 'I'),
        np0_0(NP, "Preposition Object", Head, T, Rest),
        has_noun_letter(Head, 'm'),
        Adverbial == one_item(prep_item("到", preposition_object(NP)), Verb),
    };
    // 出去 逛街: "go out for a stroll".
    rules.rule("出去 逛街") = {
        Verb == "出去",
        Words == cons(single("逛街"), Rest),
        member_0(Role, {"predicator", "inf_predicator"}),
        add_first_new(is_adverb("逛街", "for a stroll")),
        Adverbial == adverbial({adv(adverb("逛街"), modify("出去"))}),
    };
    // 來 看 你: "come to see you".
    rules.rule("an infinitive") = {
        !ph_parsing_flag(),
        Verb != "打撈",
        member_0(Role, {"predicator", "inf_predicator"}),
        get_adverb_0(A, Words, R1),
        verb_0(V, R1, R2),
        !preposition_0(_, R2, _),
        !replaced_by_dic_0("verb", V, 'e', {"給予"}),
        !text_join("所", _, V),
        get_VP_rest2_0(VP, advs({adverb(A)}), verbs({verb(V)}, V), V, "", "adverbial", R2, Rest),
        Adverbial == one_item(purpose(VP, "adverbial"), Verb),
    };
    // Only the first adverb needs letter c. The rule stands before the single adverb, which would
    // take A1 alone and leave A2 in Rest. Each is attached to Verb separately, in word order.
    rules.rule("two adverbs") = {
        adverb_0(A1, Words, R1),
        has_letter("adverb", A1, 'c'),
        adverb_0(A2, R1, Rest),
        Adverbial == adverbial({adv(adverb(A1), modify(Verb)), adv(adverb(A2), modify(Verb))}),
    };
    // An adverb without letter a is not taken here; if no other rule fits, it stays in Rest.
    rules.rule("an adverb of time") = {
        adverb_0(A, Words, Rest),
        has_letter("adverb", A, 'a'),
        Adverbial == adverbial({adv(adverb(A), modify(Verb))}),
    };
    // 等 三 天: "wait for three days".
    rules.rule("a duration") = {
        !ph_parsing_flag(),
        !begins(Words, {"時間"}, _),
        member_0(Role, {"predicator", "inf_predicator", "adv_predicator"}),
        np_0(NP, "Preposition Object", Head, Words, Rest),
        either(has_noun_letter(Head, 'a'), Head == "時間"),
        Adverbial == one_item(prep_item(" for", preposition_object(NP)), Verb),
    };
    // 作用 在 上面: "act on it".
    rules.rule("在 上面 after 作用") = {
        Words == cons(single("在"), cons(single("上面"), Rest)),
        phrase_end_0(Rest),
        Verb == "作用",
        Adverbial == one_item(framed("", word_np("it", "Preposition Object"), "上面"), Verb),
    };
    rules.rule("nothing") = {Adverbial == adverbial(nil), Rest == Words};
}

// Checks what follows 中, so that 中 is dropped after a progressive only where it closes the phrase.
// The words are looked at and not consumed, so the caller still finds them in Rest.
void add_zhong_end() {
    Rules<zhong_end> rules;
    auto [Words] = rules.arguments();
    TextVar W;
    rules.rule("nothing after 中") = {Words == nil};
    // 的 or 之 follows when the progressive modifies a noun, as in 正在 討論 中 的 問題.
    rules.rule("的, 之 or a comma after 中") = {Words == cons(single(W), _), member_0(W, {"的", "之", ","})};
}

}  // namespace

// Each relation gets its rules from one function, so the order that matters is the one inside it.
// A new add function has to be called here to take effect.
void define_post_verb_adverbials() {
    add_one_advz();
    add_vp0_advz();
    add_zhong_end();
}

}  // namespace talmo::parser::bCEP5
