// Fixed openings and the adverbials of whole sentences: 尚未 蒙 put after the subject, a clause or
// an infinitive as an adverbial, a passive infinitive after a subject the verb does not take,
// the adverbs and prepositional phrases taken at the head, a place adverbial moved into the verb
// phrase, and the adverbs that modify an adjective rather than the verb.
#include "parser/adverbials/adverbials.h"
#include "parser/sentence_forms/sentence_forms.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP0 {
namespace {

void add_get_pre_words() {
    Rules<get_pre_words> rules;
    auto [Words, Pre, Rest] = rules.arguments();

    // 尚未 蒙 貴 公司 批准: read as "… has not yet been approved by your company".
    rules.rule("尚未 蒙") = {
        Words == plain_words({"尚未", "蒙"}, Rest),
        Pre == plain_words({"尚未", "蒙"}, nil),
    };
}

void add_one_adverbialz() {
    Rules<one_adverbialz> rules;
    auto [Adverbial, Attach, Words, Rest] = rules.arguments();
    SenlistVar Before, R1;
    SyntVar NPs, VP;
    TextVar H, V;

    rules.rule("up to the comma") = {
        once({searchkeystr_0(Words, ",", Before, Rest)}),
        one_adverbialz(Adverbial, Attach, Before, nil),
    };
    rules.rule("clause") = {
        once({
            simple_nps_0(NPs, H, "subject", Words, R1),
            simple_vp_0(VP, _, H, "cls_predicator", R1, Rest),
        }),
        Adverbial ==
            adverbial({adv(adv_clause(conjunction(" that"), adverbial(nil), NPs, VP, preposition("")),
                           modify(Attach))}),
    };
    rules.rule("infinitive") = {
        !begins(Words, {"了"}, _),
        once({ph_vp_0(VP, V, "", "predicator", Words, Rest)}),
        V != "來函",
        !has_letter("verb", V, 'e'),
        Adverbial == adverbial({adv(infinitive(conjunction(""), vp2s({VP}, "object")), modify(Attach))}),
    };
}

void add_there_advz() {
    Rules<there_advz> rules;
    auto [Adverbial, Subject, Words, Rest] = rules.arguments();
    TextVar A, V;
    SenlistVar After;

    // 房屋 可 出租: the house cannot rent, so "to be rented" modifies the verb.
    rules.rule("passive infinitive") = {
        Words == cons(single(A), After),
        is_auxiliary(A, _),
        verb_0(V, After, Rest),
        phrase_end_0(Rest),
        !subject_constraint_0(Subject, V),
        Adverbial ==
            adverbial(
                {adv(infinitive(
                         conjunction(""),
                         vp2s({phrase(passive_voice(auxiliary(A),
                                                    advs(nil),
                                                    verbs({auxiliary(A), adverb(""), verb(V), adverb("")}, V),
                                                    adverbial(nil)),
                                      function("inf_predicator"))},
                              "object")),
                     modify(V))}),
    };
    rules.rule("none") = {Adverbial == adverbial(nil), Rest == Words};
}

void add_get_adv_or_aux() {
    Rules<get_adv_or_aux> rules;
    auto [Taken, Words, Rest] = rules.arguments();
    TextVar P, H, Post, A;
    SenlistVar R1, R2, R3, Phrase, More;

    rules.rule("prepositional phrase") = {
        preposition0_0("adv", P, Words, R1),
        !member_0(P, {"的", "之", "供", "有關", "作為"}),
        get_NPS_0(_, H, "Preposition Object", R1, R2),
        handle_prep_0("adv", P, Post, R2, R3),
        prep_obj_constraint_0(P, Post, H),
        get_adv_or_aux(More, R3, Rest),
        bCEP6::append_front(Phrase, R3, Words),
        append_words(Phrase, More, Taken),
    };
    rules.rule("adverb") = {
        adverb_0(A, Words, R1),
        get_adv_or_aux(More, R1, Rest),
        Taken == cons(single(A), More),
    };
    rules.rule("auxiliary") = {
        auxiliary_0(A, Words, R1),
        get_adv_or_aux(More, R1, Rest),
        Taken == cons(single(A), More),
    };
    rules.rule("nothing taken") = {Taken == nil, Rest == Words};
}

void add_get_adverbialz() {
    Rules<get_adverbialz> rules;
    auto [Adverbial, Inner, Adverbial2, Inner2] = rules.arguments();
    TextVar W;
    SyntVar X;
    SyntListVar Items;

    // 在 這裡 …: the place is understood and dropped.
    rules.rule("phrase on 這裡 or 那裡") = {
        Adverbial == adverbial({adv(adv_p(_, np2s({phrase(noun_phrase(_, noun(W)), _)}, _), _), _)}),
        member_0(W, {"這裡", "那裡", "這兒", "那兒"}),
        commit,
        Adverbial2 == adverbial(nil),
        Inner2 == Inner,
    };
    rules.rule("prepositional phrase into the verb phrase") = {
        Adverbial == adverbial({X}),
        X == adv(adv_p(_, _, _), _),
        commit,
        Inner == adverbial(Items),
        Inner2 == adverbial(cons(X, Items)),
        Adverbial2 == adverbial(nil),
    };
    rules.rule("adverb 這裡 or 那裡") = {
        Adverbial == adverbial({adverb(W)}),
        member_0(W, {"這裡", "那裡", "這兒", "那兒"}),
        commit,
        Adverbial2 == adverbial(nil),
        Inner2 == Inner,
    };
    rules.rule("unchanged") = {Adverbial2 == Adverbial, Inner2 == Inner};
}

void add_handle_advs() {
    Rules<handle_advs> rules;
    auto [List, Pre, Post] = rules.arguments();
    SyntVar X, Y;
    TextVar W;

    rules.rule("none") = {List == nil, Pre == nil, Post == nil};
    rules.rule("one adverb") = {List == Term<SyntList>{adverb(_)}, Pre == nil, Post == List};
    rules.rule("one other item") = {List == Term<SyntList>{X}, !(X == adverb(_)), Pre == List, Post == nil};
    rules.rule("two adverbs") = {List == Term<SyntList>{adverb(_), adverb(_)}, Pre == nil, Post == List};
    // 比 他 更 …: the comparison stays with the verb, 更 goes to the adjective.
    rules.rule("an item and an adverb") = {
        List == Term<SyntList>{X, adverb(W)},
        !(X == adverb(_)),
        Pre == Term<SyntList>{X},
        Post == Term<SyntList>{adverb(W)},
    };
    rules.rule("an adverb and an item") = {
        List == Term<SyntList>{adverb(W), Y},
        !(Y == adverb(_)),
        Pre == Term<SyntList>{Y},
        Post == Term<SyntList>{adverb(W)},
    };
}

}  // namespace

void define_sentence_prefixes() {
    add_get_pre_words();
    add_one_adverbialz();
    add_there_advz();
    add_get_adv_or_aux();
    add_get_adverbialz();
    add_handle_advs();
}

}  // namespace talmo::parser::bCEP0
