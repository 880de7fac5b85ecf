// The one adverbial at the head of a sentence or clause, before its subject: 昨天, 在 北京,
// 當 他 來 時, 從 他 畢業 以來, or a run of adverbs. The empty adverbial comes last, so the
// caller can always go on.
#include "parser/adverbial_phrases/adverbial_phrases.h"

namespace talmo::parser {
namespace {

// A closing word that ends a time frame: 他 來 時.
Term<Strlist> time_closings() { return {"時", "之時", "之際", "之後", "之前", "後", "前", "以後", "左右"}; }

Term<Synt> one_item(const Term<Synt>& phrase, const Term<Text>& attachment) {
    return adverbial({adv(phrase, modify(attachment))});
}

Term<Synt> clause(const Term<Text>& conj, const Term<Synt>& subject, const Term<Synt>& predicate,
                  const Term<Text>& closing) {
    return adv_clause(conjunction(conj), adverbial(nil), subject, predicate, preposition(closing));
}

// Words that begin the subject or the predicate, time clauses of embedded clauses, and adverbs.
void add_clauses_and_adverbs(Rules<one_adverbialh_0> rules) {
    auto [Adverbial, Kind, Attachment, Words, Rest] = rules.arguments();
    TextVar K, E, Head, A, N, V;
    SenlistVar Before, R1, R2, R3;
    SyntVar Subject, VP;
    SyntListVar More;

    // 他 來 時 , 我 ...: "when he came"; the comma and a noun or adjective must follow.
    rules.rule("clause closed by a time word") = {
        Kind == "cls_predicator",
        key_with_reading(
            K, {"時", "之時", "之際", "之後", "之前", "後", "前", "以後", "左右", "以來"}, is_preposition),
        searchkeystr1_0(Words, K, Before, Rest),
        get_comma_0(Rest, R1),
        noun_or_adj_0(R1),
        null_or_NPS_0(Subject, Head, "subject", Before, R2),
        ph_vp_0(VP, _, Head, "predicator", R2, R3),
        R3 == nil,
        bCEP0::prep_conj(K, E),
        Adverbial == one_item(clause(E, Subject, VP, K), Attachment),
    };
    rules.rule("那麼 dropped") = {begins(Words, {"那麼"}, Rest), Adverbial == adverbial(nil)};
    rules.rule("embedded clause without an adverb") = {
        Kind == "cls_predicator",
        !adverb_0(_, Words, _),
        Adverbial == adverbial(nil),
        Rest == Words,
    };
    // An adverb without the letter b belongs to the predicate; nothing later may take it.
    rules.rule("adverb of the predicate") = {
        get_comma_0(Words, R1),
        adverb_0(A, R1, _),
        !has_letter("adverb", A, 'b'),
        commit,
        Adverbial == adverbial(nil),
        Rest == Words,
    };
    rules.rule("comma before a noun") = {
        Words == cons(single(","), R1),
        noun_0(_, R1, _),
        Adverbial == adverbial(nil),
        Rest == Words,
    };
    rules.rule("以上") = {
        adverb_0(A, Words, _),
        member_0(A, {"以上"}),
        commit,
        Adverbial == adverbial(nil),
        Rest == Words,
    };
    // 明天 就 到: the time noun is the subject of a verb that ends the phrase.
    rules.rule("time noun as subject") = {
        Words == cons(single(N), R1),
        has_noun_letter(N, 'a'),
        get_adverbs0_0(_, R1, R2),
        verb_0(V, R2, R3),
        has_letter("verb", V, 'm'),
        phrase_end_0(R3),
        commit,
        Adverbial == adverbial(nil),
        Rest == Words,
    };
    // 給 老師 ...: a person after 給 is no adverbial of the sentence.
    rules.rule("給 and a person") = {
        Words == cons(single("給"), cons(single(N), _)),
        has_noun_letter(N, 'u'),
        commit,
        Adverbial == adverbial(nil),
        Rest == Words,
    };
    // 今天 在 北京 ...: a time adverb, then whatever adverbial follows it.
    rules.rule("time adverb, chained") = {
        adverb_0(A, Words, R1),
        has_noun_letter(A, 'a'),
        !text_join(_, "年", A),
        one_adverbialh_0(adverbial(More), Kind, Attachment, R1, Rest),
        Adverbial == adverbial(cons(adv(adverb(A), modify(Attachment)), More)),
    };
}

// Dates, prepositional phrases and time clauses.
void add_phrases_and_frames(Rules<one_adverbialh_0> rules) {
    auto [Adverbial, Kind, Attachment, Words, Rest] = rules.arguments();
    TextVar N, C, H, P, A, W, K, Head;
    SenlistVar R, R1, R2, R3, Before, After, B1, Left;
    SyntVar NP, NPs, Subject, VP;
    SyntListVar More, Modifiers;

    // 星期一 我們 開會: "on Monday"; inside a 在 frame the date is not read a second time.
    rules.rule("bare date") = {
        !save_zai(),
        once({noun_0(N, Words, R), adv_date_constraint_0(R)}),
        !begins(R, {"的"}, _),
        !begins(R, {"之"}, _),
        is_date_noun_0(N),
        handle_prep_0("adv", "在", C, R, Rest),
        Adverbial == one_item(framed("在", preposition_object(bare_noun_phrase(N, "Preposition Object")), C),
                              Attachment),
    };
    // 三 年 前: "three years ago".
    rules.rule("date with a postposition") = {
        !save_zai(),
        np0_0(NP, "Preposition Object", H, Words, R1),
        H != "你方",
        preposition0_0("suf", P, R1, Rest),
        !begins(Rest, {"的"}, _),
        !begins(Rest, {"之"}, _),
        is_date_noun_0(H),
        prep_obj_constraint_0("在", P, H),
        adv_constraint0_0(Rest),
        Adverbial == one_item(framed("在", preposition_object(NP), P), Attachment),
    };
    rules.rule("adverb b, chained") = {
        adverb_0(A, Words, R1),
        has_letter("adverb", A, 'b'),
        one_adverbialh_0(adverbial(More), Kind, Attachment, R1, Rest),
        Adverbial == adverbial(cons(adv(adverb(A), modify(Attachment)), More)),
    };
    rules.rule("adverb a") = {
        adverb_0(A, Words, Rest),
        has_letter("adverb", A, 'a'),
        Adverbial == one_item(adverb(A), Attachment),
    };
    // 把 書 放 在 哪裡?: 把 and its object belong to the verb, "put book where", and are no
    // adverbial at the head ("Book, do you put where?").
    rules.rule("prepositional phrase") = {
        !ph_parsing_flag(),
        preposition0_0("adv", P, Words, R1),
        !member_0(P, {"的", "之", "中", "至於", "前", "後", "帶有", "內", "把"}),
        nps0_0(NPs, H, "Preposition Object", R1, R2),
        handle_prep_0("adv", P, C, R2, Rest),
        prep_obj_constraint_0(P, C, H),
        C != "的",
        C != "之",
        prep_adj_constraint_0(P, C, H, Rest),
        Adverbial == one_item(framed(P, NPs, C), Attachment),
    };
    rules.rule("prepositional phrase, phrase mode") = {
        ph_parsing_flag(),
        preposition0_0("adv", P, Words, R1),
        !member_0(P, {"的", "之", "中", "至於", "前", "後", "帶有", "內"}),
        phrase_nps_0(NPs, H, "Preposition Object", R1, R2),
        handle_prep_0("adv", P, C, R2, Rest),
        prep_obj_constraint_0(P, C, H),
        C != "的",
        C != "之",
        prep_adj_constraint_0(P, C, H, Rest),
        Adverbial == one_item(framed(P, NPs, C), Attachment),
    };
    // 當 他 來 時: the conjunction keeps its Chinese word.
    rules.rule("當 or 在 ... time word") = {
        !ph_parsing_flag(),
        Words == cons(single(W), R1),
        member_0(W, {"當", "在"}),
        null_or_NPS_0(Subject, Head, "subject", R1, R2),
        adv_VP_0(VP, Head, _, "predicator", R2, R3),
        R3 == cons(single(K), Rest),
        member_0(K, time_closings()),
        Adverbial == one_item(clause(W, Subject, VP, K), Attachment),
    };
    rules.rule("當 or 在 ... time word, phrase mode") = {
        once({
            ph_parsing_flag(),
            Words == cons(single(W), R1),
            member_0(W, {"當", "在"}),
            null_or_NPS_0(Subject, Head, "subject", R1, R2),
            ph_vp_0(VP, _, Head, "predicator", R2, R3),
            R3 == cons(single(K), Rest),
            member_0(K, time_closings()),
        }),
        Adverbial == one_item(clause(W, Subject, VP, K), Attachment),
    };
    // 從 他 畢業 以來: "since he graduated".
    rules.rule("從 ... 以來") = {
        Words == cons(single(W), R1),
        member_0(W, {"從", "自從"}),
        searchkeystr1_0(R1, "以來", Before, After),
        null_or_NPS_0(Subject, Head, "cls_subject", Before, R2),
        simple_vp_0(VP, _, Head, "cls_predicator", R2, R3),
        R3 == nil,
        get_comma_0(After, Rest),
        Adverbial == one_item(clause(W, Subject, VP, "以來"), Attachment),
    };
    rules.rule("... 以來") = {
        !conjunction_0(_, Words, _),
        searchkeystr1_0(Words, "以來", Before, After),
        null_or_NPS_0(Subject, Head, "cls_subject", Before, R2),
        simple_vp_0(VP, _, Head, "cls_predicator", R2, R3),
        R3 == nil,
        get_comma_0(After, Rest),
        Adverbial == one_item(clause("", Subject, VP, "以來"), Attachment),
    };
    rules.rule("subordinate clause") = {
        conjunction_0(C, Words, R1),
        has_letter("conjunction", C, 'd'),
        nps_0(Subject, Head, "subject", R1, R2),
        adv_VP_0(VP, Head, _, "predicator", R2, Rest),
        Adverbial == one_item(clause(C, Subject, VP, ""), Attachment),
    };
    // 在 等 車 的 時候: "while waiting for the bus".
    struct Closing {
        const char* word;
        const char* rule_name;
    };
    for (const Closing& closing : {Closing{"時候", "在 ... 的時候"}, Closing{"同時", "在 ... 的同時"}}) {
        rules.rule(closing.rule_name) = {
            is_adverb(closing.word, _),
            begins(Words, {"在"}, R1),
            participle_nps_0(NPs, "Preposition Object", R1, R2),
            begins(R2, {"的", closing.word}, Rest),
            Adverbial == one_item(framed("while", NPs, ""), Attachment),
        };
    }
    // 去 年: the year or month is read as 在 + that noun, attached to the verb.
    rules.rule("year or month") = {
        once({
            key_with_reading(K, {"年", "月"}, is_noun),
            searchkeystr1_0(Words, K, Before, Rest),
            Rest != nil,
        }),
        once({
            rid_of_zai_0(Before, B1),
            one_adjs_0(Modifiers, B1, Left),
            Left == nil,
        }),
        Adverbial ==
            adverbial({adv(framed("在",
                                  preposition_object(phrase(noun_phrase(adjs(Modifiers, modify(K)), noun(K)),
                                                            function("Preposition Object"))),
                                  ""),
                           modify("verb"))}),
    };
    rules.rule("no adverbial") = {Adverbial == adverbial(nil), Rest == Words};
}

void add_save_zai(Rules<ass_save_zai_0> rules) {
    auto [Word] = rules.arguments();
    rules.rule("在, 於, 當 or 經") = {
        member_0(Word, {"在", "於", "當", "經"}), commit, bCEP0::ass_save_zai1()};
    rules.rule("other word") = {};
}

// 在 他 回家 的時候 ...: the frame's words split at its closing word, which stays in After.
void add_conj_prep_search(Rules<conj_prep_search_0> rules) {
    auto [Mode, Prep, Words, Before, After] = rules.arguments();
    TextVar K;

    // These openings need a closing word: no comma split is tried for them.
    rules.rule("time frame") = {
        member_0(Prep, {"在", "於", "自", "從", "自從", "經"}),
        commit,
        key_with_reading(K,
                         {"時",
                          "後",
                          "前",
                          "以後",
                          "之後",
                          "以前",
                          "之前",
                          "前後",
                          "之際",
                          "之時",
                          "的時候",
                          "以來",
                          "中",
                          "起"},
                         is_preposition),
        bCEP0::search_p(Words, K, Before, After),
    };
    rules.rule("up to a comma") = {Mode == 1, search_comma_0(Words, Before, After)};
}

void add_get_de1(Rules<get_de1_0> rules) {
    rules.stand_in(StandIn::replaces, "parser/recognisers/particles.native.cpp");
    auto [Words, Rest] = rules.arguments();
    rules.rule("地 dropped") = {begins(Words, {"地"}, Rest), commit};
    rules.rule("no 地") = {Rest == Words};
}

}  // namespace

void define_sentence_initial_adverbial() {
    Rules<one_adverbialh_0> rules;
    add_clauses_and_adverbs(rules);
    add_phrases_and_frames(rules);
    add_save_zai(Rules<ass_save_zai_0>{});
    add_conj_prep_search(Rules<conj_prep_search_0>{});
    add_get_de1(Rules<get_de1_0>{});
}

}  // namespace talmo::parser
