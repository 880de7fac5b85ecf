// Noun phrases before the head noun made into of-phrases or prepositional phrases after it, and
// relative constructions whose English is a passive: 的-attributes with their closing word,
// 服務, 關於, representatives of a person, 山區, 論, 不同, 從 … 向, 所-verbs, 其 … 或 其.
#include "parser/relative_attributes/relative_attributes.h"

namespace talmo::parser::bCEP1 {
namespace {

// The word stands alone, without adverbs and without a closing particle, so a 的 or 之 read beside
// it leaves no trace in the result. The rules for 服務, 不同 and a noun with 之 build their adjectives
// through this.
Term<Synt> plain(const Term<Text>& word) { return adj_ph(advs1(nil), adjective(word)); }
// 老師 的: the noun phrase as an of-attribute.
Term<Synt> of_phrase(const Term<Synt>& np) { return adj_ph(preposition_object(np), preposition("的")); }
// A relative clause whose English is a passive and which has no subject of its own.
Term<Synt> passive_relative(const Term<Text>& verb_word, const Term<Synt>& adverbial_term) {
    // With no subject in the clause, whoever acts or whatever the thing serves must arrive in
    // adverbial_term: 公司 所 生產 的 產品 passes 所生產 with 公司 under "by", 生產 所需 的 材料 passes 所需 with 生產
    // under "for", and 送給 他 的 禮物 passes 他 with no preposition at all. The same literal Noun is
    // used in the inner and the outer modify, so the head noun need not be known yet.
    return adj_ph(
        sub_clause(
            conjunction(""),
            modify("Noun"),
            no_subject(),
            phrase(passive_voice(
                       auxiliary("是"), advs(nil), verbs({verb(verb_word)}, verb_word), adverbial_term),
                   function("predicator")),
            preposition("")),
        modify("Noun"));
}
// A relative construction closed by 的, with its own subject.
Term<Synt> closed_clause(const Term<Synt>& subject, const Term<Synt>& verb_part) {
    // This gives a bare sub_clause, not an attribute, since it is not wrapped in adj_ph. Its
    // caller hands it to adj_clause_constraint_0 together with the words that follow, and puts the
    // Attr that comes back, not this term, into Attributes.
    return sub_clause(conjunction(""), modify("Noun"), subject, verb_part, preposition("的"));
}

}  // namespace

// Rest must begin with the head noun when a rule is done, and some rules have to arrange that. The
// search for 代表 drops the word, so the rule puts it back in front of After. For 人 之 初 the order is
// turned round: 初 becomes the attribute and Rest starts with 人. In the 服務 rule Rest already starts
// with the organisation word, which is checked right after the search. These three return one
// closed list and read no further attributes.
void add_noun_phrase_attributes(Rules<null_or_adj_0> rules) {
    // Some rules list the roles they accept, others the roles they refuse. 從 … 向, 所需 and the verbs
    // of letter b need subject or object, while the agent rule refuses vp_object and five more and
    // lets other roles through. A new role name would therefore pass the refusing rules at once
    // but not the accepting ones.
    auto [Attributes, Role, Words, Rest] = rules.arguments();
    // In the rule for 其 V 的 或 其 V 的, E is shared by both is_verb calls, so the two verbs must
    // agree in that argument before the second may be dropped. 其 規定 的 或 其 同意 的 gives W2 規定, W4 或
    // and V 同意, and the clause keeps 規定 with the subject 其 或 其. In the agent rule Verb0 comes from
    // the is_verb lookup and V from the words; they are not compared, so V has its own test for 所.
    TextVar Head, Post, N, A, X, P, V, W1, W2, W3, W4, D, E, K, Verb0;
    // The searches without a 1 in their name keep the key at the front of the second part. 論 thus
    // stays in Rest as the head noun, and 向 must be taken off After by hand. For 從 東 向 西 的 風, T is
    // 東 向 西 的 風, Before 東, T2 西 的 風, Words1 的 風 and T3 風. In the closing-word rule the numbers
    // follow the reading: 工廠 裡 的 工人 has 裡 的 工人 left in Words2, 的 工人 in Words3 and 工人 in Words4.
    SenlistVar Words1, Words2, Words3, Words4, Before, After, Before1, After1, Before2, After2, R1, R2, T, T2,
        T3, T5;
    // Mods lets the verb-first rule open a finished noun phrase and put a clause before its
    // modifiers. In 生產 出 的 產品 的 質量, W1 is 生產, Before1 出, Before2 產品 and After2 質量; the clause is
    // added to 產品, and the whole becomes an of-phrase for 質量. Attached to A1 instead, it would
    // describe the quality. Advs holds the adverbs between object and verb before 論, as nothing
    // may remain once the verb is read.
    SyntListVar A1, Advs, Mods;
    // Source is read before Target but listed after it, so 向 西 comes first in Attributes and 從 東
    // second. In the closing-word rule NPs, Post and N are checked together, which is possible
    // only once Rest is bound and noun_0 has looked at its first noun. For 價格 很 高 的 商品, N is 價格, X
    // 很 and A 高; the adjective is moved inside the phrase of 價格, giving "of a very high price",
    // and Rest is 商品.
    SyntVar NPs, NP, Obj, VP, M, Noun, Source, Target, Subjects, Attr, Agent;

    // 工廠 裡 的 工人: a noun phrase and the word that closes it.
    rules.rule("a noun phrase and its closing word") = {
        get_rid_of_cong(Words, Words1),
        hold_cons(Words1),
        nps_0(NPs, Head, "Preposition Object", Words1, Words2),
        !member_0(Head, {"流行", "通行"}),
        !begins(Words2, {"第", "("}, _),
        !has_letter("adjective", Head, 'p'),
        adjective_de_cons(Head, Words2),
        adj_prep_cons(NPs, Words2),
        Words2 != nil,
        !member_0(Head,
                  {"所需",
                   "其",
                   "存在",
                   "這",
                   "那",
                   "自己",
                   "其他",
                   "來犯",
                   "入侵",
                   "發現",
                   "優美",
                   "培養",
                   "頂尖",
                   "派遣",
                   "兩方面"}),
        take_prep1(Head, "", Post, Words2, Words3),
        cls_advp_cons(Post, Words3),
        pron_suf_prep_cons(Head, Post),
        !begins(Words3, {","}, _),
        !begins(Words3, {"時候"}, _),
        prep_de_cons(Post, Head),
        get_de_0(Words3, Words4),
        null_or_adj_0(A1, Role, Words4, Rest),
        noun_0(N, Rest, _),
        h_m_cons(NPs, Post, N),
        noun_prep_constraint("", Post, Head, N),
        Attributes == cons(adj_ph(NPs, preposition(Post)), A1),
    };
    // 開發 服務 公司: "a development service company".
    rules.rule("服務 before an organisation") = {
        member1_2(N, {"公司", "機構", "單位", "部門"}),
        is_noun(N, _),
        member1_2(A, {"服務性", "服務"}),
        is_adjective(A, _),
        searchkey1_0(Words, A, Before, Rest),
        Rest == cons(single(N), _),
        nps_0(NPs, Head, "Preposition Object", Before, R1),
        R1 == cons(single(X), nil),
        member_0(X, {"^", "的"}),
        member_0(Head, {"開發", "諮詢"}),
        Attributes == items({adj_ph(NPs, preposition("的")), plain(A)}),
    };
    // The search leaves 關於 at the front of After, so the recursive call can match the rule further
    // down that begins with 關於. 公司 關於 改革 的 意見 splits into Before 公司 and After 關於 改革 的 意見; 公司
    // becomes the first attribute although no 的 follows it, and the phrase about 改革 comes from the
    // recursion. The noun phrases must use up Before.
    rules.rule("a noun phrase before 關於") = {
        Role == "object",
        member1_2(P, {"關於"}),
        is_preposition(P, _),
        one_adj_cons(Words),
        searchkey_0(Words, "關於", Before, After),
        nps_0(NPs, _, "Preposition Object", Before, nil),
        null_or_adj_0(A1, "object", After, Rest),
        Attributes == cons(adj_ph(NPs, preposition("的")), A1),
    };
    // 工人 代表: "the representative of the workers"; 代表 stays for the head noun.
    rules.rule("a person before 代表") = {
        member1_2(N, {"代表", "親屬", "家人"}),
        is_noun(N, _),
        searchkeystr1_0(Words, N, Before, After),
        np0_0(NP, "Preposition Object", Head, Before, R1),
        has_noun_letter(Head, 'u'),
        R1 == nil,
        Attributes == items({of_phrase(NP)}),
        Rest == cons(single(N), After),
    };
    // The noun phrase is read first and then rejected unless its head word is 山區, so modifiers
    // before 山區 are kept inside it. The rule itself asks for no 的: the remaining words go straight
    // to adjs_c_0, and of_phrase supplies the particle.
    rules.rule("山區") = {
        np_0(NP, "Preposition Object", Head, Words, Words1),
        Head == "山區",
        adjs_c_0(A1, Words1, Rest),
        Attributes == cons(of_phrase(NP), A1),
    };
    // 人口 控制 論: "the theory of controlling population".
    rules.rule("an object and a verb before 論") = {
        is_noun("論", _),
        searchkeystr_0(Words, "論", Before, Rest),
        np_0(Obj, "object", Head, Before, R1),
        handle_adverbs_0(Advs, R1, R2),
        verb_0(V, R2, nil),
        verb_object_constraint_0(V, Head),
        Attributes ==
            items({adj_ph(
                participle_object(phrase(
                    vp1(advs(Advs), plain_verb_group(V), np2s({Obj}, function("object")), adverbial(nil)),
                    function("adj_predicator"))),
                preposition("的"))}),
    };
    // 生產 出 的 產品 的 質量: the relative clause joins the noun phrase between the particles.
    rules.rule("a verb-first relative inside an of-phrase") = {
        Words == cons(single(W1), T),
        once({
            is_verb(W1, _),
            !member_0(W1, {"是", "為", "用", "有必要", "高", "關係到", "所有"}),
            !has_letter("verb", W1, 'p'),
            member_0(Role, {"Preposition Object", "object"}),
            searchkeystr1_0(T, "的", Before1, After1),
            get_VP_rest_0(VP, advs(nil), plain_verb_group(W1), W1, "", "predicator", Before1, nil),
        }),
        searchkeystr1_0(After1, "的", Before2, After2),
        np_0(NP, "Preposition Object", Head, Before2, nil),
        adjs_c_0(A1, After2, Rest),
        NP == phrase(noun_phrase(adjs(Mods, M), Noun), _),
        Noun == noun(_),
        Attributes ==
            cons(adj_ph(preposition_object(phrase(noun_phrase(adjs(cons(adj_ph(sub_clause(conjunction(""),
                                                                                          modify(Head),
                                                                                          no_subject(),
                                                                                          VP,
                                                                                          preposition("的")),
                                                                               modify(Head)),
                                                                        Mods),
                                                                   M),
                                                              Noun),
                                                  function("Preposition Object"))),
                        preposition("的")),
                 A1),
    };
    // 人 之 初: the noun becomes the head noun after the adjective.
    rules.rule("a noun, 之 and an adjective") = {
        Words == cons(single(W1), cons(single("之"), cons(single(W3), T))),
        is_noun(W1, _),
        is_adjective(W3, _),
        Attributes == items({plain(W3)}),
        Rest == cons(single(W1), T),
    };
    // Passing the word itself to adjective_0 limits the rule to 不同 at the front of Words. The
    // particle is dealt with by get_adj_de_0 before the recursion, so in 不同 的 國家 the next
    // attributes are sought from 國家 on, under the same Role.
    rules.rule("不同") = {
        adjective_0("不同", Words, Words1),
        get_adj_de_0("不同", Words1, Words2),
        null_or_adj_0(A1, Role, Words2, Rest),
        Attributes == cons(plain("不同"), A1),
    };
    // 從 東 向 西 的 風: "the wind towards the west from the east".
    rules.rule("從 X 向 Y 的") = {
        Words == cons(single(W1), T),
        member_0(Role, {"subject", "object"}),
        member_0(W1, {"從", "由"}),
        is_preposition("向", _),
        searchkeystr_0(T, "向", Before, After),
        np0_0(Source, "Preposition Object", _, Before, nil),
        After == cons(single("向"), T2),
        np0_0(Target, "Preposition Object", _, T2, Words1),
        Words1 == cons(single(D), T3),
        member_0(D, {"的", "之"}),
        adjs_c_0(A1, T3, Rest),
        Attributes == cons(prep_attribute("向", preposition_object(Target)),
                           cons(prep_attribute(W1, preposition_object(Source)), A1)),
    };
    // 價格 很 高 的 商品: the noun with its adjective as an of-phrase.
    rules.rule("a noun, an adverb and an adjective 的") = {
        !member_0(Role, {"vp_object", "cls_subject"}),
        noun_0(N, Words, Words1),
        !has_noun_letter(N, 'e'),
        !member_0(N,
                  {"貴公司",
                   "敝公司",
                   "他們",
                   "你方",
                   "你",
                   "我",
                   "她",
                   "他",
                   "我們",
                   "我方",
                   "您",
                   "我公司",
                   "您們",
                   "您方",
                   "你們",
                   "它們",
                   "她們",
                   "本地"}),
        adverb_0(X, Words1, Words2),
        !has_letter("adverb", X, 'K'),
        adjective_0(A, Words2, Words3),
        A != "沒有",
        Words3 == cons(single(D), Rest),
        member_0(D, {"的", "之"}),
        Attributes == items({of_phrase(phrase(
                          noun_phrase(adjs({adj_ph(advs1({adverb(X)}), adjective(A))}, modify(N)), noun(N)),
                          function("Preposition Object")))}),
    };
    // 他 所 說 話: a 所-verb whose object is the head noun.
    rules.rule("a 所-verb before a noun") = {
        Role == "Preposition Object",
        is_verb(V, _),
        text_join("所", _, V),
        searchkeystr1_0(Words, V, Before, After),
        noun_or_adj_0(After),
        null_or_NPS_0(Subjects, _, "cls_subject", Before, nil),
        adj_clause_constraint_0(closed_clause(Subjects,
                                              phrase(vp0(advs(nil), verbs({verb(V)}, V), adverbial(nil)),
                                                     function("predicator"))),
                                After,
                                Attr),
        adjs_c_0(A1, After, Rest),
        Attributes == cons(Attr, A1),
    };
    // 其 規定 的 或 其 同意 的: the two subjects are coordinated; the second verb is left out.
    rules.rule("其 V 的 或 其 V 的") = {
        Words == cons(single("其"), cons(single(W2), cons(single("的"), cons(single(W4), T5)))),
        T5 == cons(single("其"), _),
        is_verb(W2, E),
        member_0(W4, {"或者", "或", "以及", "及"}),
        np_0(NP, "subject", _, T5, Words1),
        verb_0(V, Words1, Words2),
        is_verb(V, E),
        Words2 == cons(single("的"), T),
        null_or_adj_0(A1, Role, T, Rest),
        Attributes == cons(adj_ph(sub_clause(conjunction(""),
                                             modify("Noun"),
                                             np2s({bare_noun_phrase("其", "subject"), conjunction(W4), NP},
                                                  function("subject")),
                                             phrase(vp0(advs(nil), plain_verb_group(W2), adverbial(nil)),
                                                    function("predicator")),
                                             preposition("的")),
                                  modify("Noun")),
                           A1),
    };
    // 公司 所 生產 的 產品: "the products produced by the company".
    rules.rule("an agent and a 所-verb") = {
        Role != "vp_object",
        is_verb(Verb0, _),
        text_join("所", _, Verb0),
        !member_0(Role,
                  {"Preposition Object", "cls_subject", "cls_object", "adv_object", "Noun of Preposition"}),
        np_0(Agent, "cls_subject", Head, Words, Words1),
        !has_noun_letter(Head, 'u'),
        verb_0(V, Words1, Words2),
        V != "所看到",
        text_join("所", _, V),
        get_de_0(Words2, Words3),
        subject_constraint_0(Head, V),
        adjs_c_0(A1, Words3, Rest),
        Attributes ==
            cons(passive_relative(V, adverbial({adv(prep_item("by", preposition_object(Agent)), modify(V))})),
                 A1),
    };
    // 關於 改革 的 意見: "opinions about the reform".
    rules.rule("關於 a verb phrase 的") = {
        Words == cons(single("關於"), T),
        adv_VP_0(VP, "", _, "predicator", T, Words1),
        Words1 == cons(single("的"), T2),
        adjs_c_0(A1, T2, Rest),
        Attributes == cons(prep_attribute("關於", participle_object(VP)), A1),
    };
    // 生產 所需 的 材料: "the materials needed for production".
    rules.rule("a verb phrase 所需 的") = {
        member_0(Role, {"subject", "object"}),
        member1_2(K, {"所需", "所用", "用"}),
        is_verb(K, _),
        verb_0(V, Words, Words1),
        searchkeystr1_0(Words1, K, Before, After),
        After == cons(single("的"), T),
        get_VP_rest_0(VP, advs(nil), verbs({verb(V)}, V), V, "", "cls_predicator", Before, nil),
        adjs_c_0(A1, T, Rest),
        Attributes ==
            cons(passive_relative(K, adverbial({adv(prep_item("for", participle_object(VP)), modify(K))})),
                 A1),
    };
    // 送給 他 的 禮物: "the present given to him".
    rules.rule("a verb of letter b and its object 的") = {
        member_0(Role, {"subject", "object"}),
        verb_0(V, Words, Words1),
        has_letter("verb", V, 'b'),
        !has_letter("verb", V, 'C'),
        np_0(Obj, "object", _, Words1, Words2),
        Words2 == cons(single(D), T),
        member_0(D, {"的", "之"}),
        adjs_c_0(A1, T, Rest),
        Attributes == cons(passive_relative(V, adverbial({phrase_list({Obj})})), A1),
    };
}

}  // namespace talmo::parser::bCEP1
