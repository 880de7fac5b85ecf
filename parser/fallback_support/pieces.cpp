// Pieces the fallback patterns build their items from: the sentence of a subject and a
// predicate, "let's" before a request, the subject of a question, a reversed second noun phrase,
// the plural "there", "and" between two verb phrases, a leading comma, a that-clause or
// infinitive after an adjective, 有些 before a negation, 以上 after a noun, and an item taken out
// of the words.
#include "generation/vocabulary.h"
#include "parser/fallback_support/fallback_support.h"

namespace talmo::parser::bCEP2 {
namespace {

// A noun phrase whose head is W: phrase(noun_phrase(_, noun(W)), _).
Term<Synt> headed(const Term<Text>& head) { return phrase(noun_phrase(_, noun(head)), _); }

void add_sentence_and_let() {
    {
        Rules<get_sentence> rules;
        auto [Sentence, Subject, Predicate] = rules.arguments();
        rules.rule("a question") = {
            is_question(),
            commit,
            Sentence == sentence4(conjunction(""), adverbial(nil), Subject, Predicate),
        };
        rules.rule("a statement") = {Sentence == sentence(adverbial(nil), Subject, Predicate)};
    }
    {
        Rules<whether_add_let> rules;
        auto [Predicate, Let] = rules.arguments();
        TextVar W;
        SyntListVar Attrs;
        SyntVar Attr;
        // 讓 我 看看 吧: the request names its own persons.
        rules.rule("an object complement") = {Predicate == phrase(vp_oc(_, _, _, _), _), commit, Let == ""};
        rules.rule("two objects, the first me") = {
            Predicate == phrase(vp2(_, _, headed(W), _, _), _),
            member_0(W, {"我", "我們"}),
            commit,
            Let == "",
        };
        rules.rule("the object me") = {
            Predicate == phrase(vp1(_, _, np2s({headed(W)}, _), _), _),
            member_0(W, {"我", "我們"}),
            commit,
            Let == "",
        };
        rules.rule("an object of mine") = {
            Predicate == phrase(vp1(_, _, np2s({phrase(noun_phrase(adjs(Attrs, _), _), _)}, _), _), _),
            member1_1(Attr, Attrs),
            Attr == adj_ph(_, adjective("我")),
            commit,
            Let == "",
        };
        rules.rule("把 in the sentence") = {is_noun("把", _), commit, Let == ""};
        rules.rule("將 in the sentence") = {is_noun("將", _), commit, Let == ""};
        rules.rule("let's") = {Let == "let's"};
    }
}

void add_subjects() {
    {
        Rules<get_quesition_subject> rules;
        auto [Subject, Words, Rest] = rules.arguments();
        rules.rule("a subject") = {once({nps_0(Subject, _, "subject", Words, Rest)}), commit};
        // 有 什麼 需要 幫忙: "can I do anything for you".
        rules.rule("I") = {Subject == eng("I"), Rest == Words};
    }
    {
        Rules<rev_adjs_nps> rules;
        auto [NPs, First, Words, Rest] = rules.arguments();
        TextVar C, N, A, J;
        SenlistVar T, R1, R2, R3, R4;
        SyntListVar Mods;
        // 房間 的 乾淨 和 廚房 的 整潔: the second adjective also goes before its noun.
        rules.rule("和 a second noun and its adjective") = {
            Words == cons(single(C), T),
            member_0(C, {"和", "以及"}),
            once({
                one_adjs_0(Mods, T, R1),
                noun_0(N, R1, R2),
                R2 == cons(single("的"), R3),
            }),
            once({
                get_adverb_0(A, R3, R4),
                adjective_0(J, R4, Rest),
            }),
            NPs == np2s({First,
                         conjunction(C),
                         phrase(noun_phrase(
                                    adjs(cons(adj_ph(advs1({adverb(A)}), adjective(J)), Mods), modify(N)),
                                    noun(N)),
                                function("subject"))},
                        function("subject")),
        };
        rules.rule("the first alone") = {NPs == np2s({First}, function("subject")), Rest == Words};
    }
    {
        Rules<whether_add_there_j> rules;
        auto [NPs] = rules.arguments();
        TextVar W, A;
        SyntListVar Attrs;
        SyntVar Attr;
        // 有 很多 人: "there are many people"; the plural reading is put first.
        rules.rule("two or more noun phrases") = {
            NPs == np2s(cons<SyntList>(_, cons<SyntList>(_, _)), _),
            commit,
            add_first_new(noun_property0("there", "j")),
        };
        rules.rule("a plural noun") = {
            NPs == np2s({headed(W)}, _),
            has_noun_letter(W, 'j'),
            commit,
            add_first_new(noun_property0("there", "j")),
        };
        // 這裡 有 76人 "there are 76 people here", 三十人, 100多人 "more than 100 people": a count
        // or an amount read as one noun, its number in its English, as 三 本 書 counts books.
        rules.rule("a count of more than one") = {
            NPs == np2s({headed(W)}, _),
            generation::counts_several(W),
            commit,
            add_first_new(noun_property0("there", "j")),
        };
        rules.rule("an adjective of number") = {
            NPs == np2s({phrase(noun_phrase(adjs(Attrs, _), _), _)}, _),
            member1_1(Attr, Attrs),
            Attr == adj_ph(_, adjective(A)),
            has_letter("adjective", A, 'c'),
            commit,
            add_first_new(noun_property0("there", "j")),
        };
        rules.rule("nothing to add") = {};
    }
}

void add_joins() {
    {
        Rules<change_conj> rules;
        auto [VPs, Out] = rules.arguments();
        SyntVar V1, V2;
        TextVar Role;
        rules.rule("a comma between two verb phrases") = {
            VPs == vp2s({V1, comma(","), V2}, Role),
            commit,
            Out == vp2s({V1, conjunction("and"), V2}, Role),
        };
        rules.rule("unchanged") = {Out == VPs};
    }
    {
        Rules<whether_add_comma> rules;
        auto [Items, Out] = rules.arguments();
        rules.rule("no items") = {Items == nil, Out == nil};
        rules.rule("a comma first") = {Items != nil, Out == cons(comma(","), Items)};
    }
    {
        Rules<one_adverbialz> rules;
        auto [Adverbial, Attach, Words, Rest] = rules.arguments();
        TextVar Head, V;
        SenlistVar Before, R, R1;
        SyntVar NPs, VP;
        rules.rule("up to the first comma") = {
            searchkeystr_0(Words, ",", Before, Rest),
            one_adverbialz(Adverbial, Attach, Before, R),
            R == nil,
        };
        // 很 高興 他 能 來: "it is good that he can come".
        rules.rule("a that-clause") = {
            once({
                simple_nps_0(NPs, Head, "subject", Words, R1),
                simple_vp_0(VP, _, Head, "cls_predicator", R1, Rest),
            }),
            Adverbial ==
                adverbial({adv(adv_clause(conjunction(" that"), adverbial(nil), NPs, VP, preposition("")),
                               modify(Attach))}),
        };
        // 很 難 說 清楚: "it is hard to say clearly".
        rules.rule("an infinitive") = {
            !begins(Words, {"了"}, _),
            once({ph_vp_0(VP, V, "", "predicator", Words, Rest)}),
            !replaced_by_dic_0("verb", V, 'e', {"來函"}),
            Adverbial == adverbial({adv(infinitive(conjunction(""), vp2s({VP}, "object")), modify(Attach))}),
        };
    }
}

void add_small_pieces() {
    {
        Rules<get_youxie> rules;
        auto [Adverb, Words, Rest] = rules.arguments();
        TextVar W;
        rules.rule("有些 or 有點") = {
            Words == cons(single(W), Rest),
            member_0(W, {"有些", "有點"}),
            commit,
            Adverb == adverb(W),
        };
        rules.rule("none") = {Adverb == adverb(""), Rest == Words};
    }
    {
        Rules<handle_yishang> rules;
        auto [Out, In, Words, Rest] = rules.arguments();
        // 十八 歲 以上 的 人: the 以上 becomes the noun's first attribute.
        rules.rule("以上 after the noun") = {
            once({preposition_0("以上", Words, Rest)}),
            commit,
            Out == cons(adj_ph(advs1(nil), adjective("以上")), In),
        };
        rules.rule("none") = {Out == In, Rest == Words};
    }
    {
        Rules<delete_> rules;
        auto [Words, Item, Rest] = rules.arguments();
        SenVar H;
        SenlistVar T, R;
        rules.rule("no words") = {Words == nil, Rest == nil};
        rules.rule("the item first") = {Words == cons(Item, Rest), commit};
        rules.rule("the item further on") = {Words == cons(H, T), delete_(T, Item, R), Rest == cons(H, R)};
    }
}

}  // namespace

void define_pieces() {
    add_sentence_and_let();
    add_subjects();
    add_joins();
    add_small_pieces();
}

}  // namespace talmo::parser::bCEP2
