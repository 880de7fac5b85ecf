// What follows a verb group, keyed on the verb: 認為 很 好 "thinks it is very good", 討論, 值得
// 看 "is worth being seen", 一看 "have a look", 聲稱, 要 ... 才能, 感覺 像 ..., infinitive
// objects, double objects, 讓 + a complex object, 是 怎麼 回事 "what's the matter", the clause
// objects of 告訴 and of verbs that take a clause, and participle objects.
#include "parser/complements/complements.h"
#include "parser/phrase_noun_phrases/phrase_noun_phrases.h"

namespace talmo::parser::bCEP0 {
namespace {

// 值得 看: "is worth to be seen".
Term<Synt> passive_infinitive_object(const Term<Text>& verb_word) {
    // The tree is built from the inside out: a passive phrase with no adverbs around the bare
    // verb, a one-item verb phrase list, an infinitive, and a one-item noun phrase list. The
    // labels differ on purpose: the two inner layers carry inf_predicator, the role of the verb
    // phrase, while the two outer ones carry object, so the result fits the object place of vp1.
    // For 看 the innermost phrase is passive with the verb group 看.
    return np2s({infinitive(vp2s({phrase(passive(advs(nil), plain_verb_group(verb_word), adverbial(nil)),
                                         function("inf_predicator"))},
                                 "inf_predicator"),
                            function("object"))},
                function("object"));
}

// Both 感覺 像 rules below test the verb through this list, so a word added here opens both of them
// at once.
Step is_feeling_verb(const Term<Text>& verb_word) { return member_0(verb_word, {"感覺", "感到", "覺得"}); }
// The word that matches is not normalised: it goes into the tree as the preposition of the
// likeness, so each spelling listed here must also have an English meaning as a preposition.
Step is_like_word(const Term<Text>& word) { return member_0(word, {"像", "象", "好像", "好象"}); }

}  // namespace

// Adds rules to the relation passed in. A rule succeeds only if it can build VP from the words
// after the verb group and hand on what it did not use in Rest. None of these rules commits, so a
// match leaves the other readings of the same words open. All but the 聲稱 rule and the 感覺 像 在 rule
// also demand that the words used reach the end of the phrase.
void complements_keyed_on_verbs(Rules<get_VP_rest1_0> rules) {
    // The names are bound by position, so their order must stay that of a call to get_VP_rest1_0.
    // Words is what follows the verb group, Verb its main verb, and Role the function the finished
    // phrase is wanted for.
    auto [VP, Advs, Verbs, Verb, Subject, Role, Words, Rest] = rules.arguments();
    // The rules share these names but not their meaning: W is the adjective after 認為 and the word
    // of likeness after 感覺. Within one rule a name stands for a single value, so a second use is a
    // test as well as a reference.
    TextVar A, W, Head, V, X, GVerb, Closer;
    // Word lists are handed from step to step, each step starting where the last one stopped. In 要
    // 努力 才能 成功, Words is 努力 才能 成功; the search gives Before 努力 and After 成功, verb_0 takes 成功 as V
    // and leaves R1 empty, and Rest ends empty too. Before must be used up completely by the
    // object, which is why that call ends in nil.
    SenlistVar T, R1, R2, Before, After;
    // Inner is the embedded verb phrase, and its wrapping decides the English form:
    // infinitive_item after 才能, participle_np after a word of likeness, and an infinitive object
    // for verbs of letter j.
    SyntVar Obj, Clause, Inner, G, NP;

    // 認為 很 好: "thinks that it is very good".
    rules.rule("認為 adverb adjective") = {
        Verb == "認為",
        once({
            get_adverb_0(A, Words, R1),
            R1 == cons(single(W), Rest),
            is_adjective(W, _),
            phrase_end_0(Rest),
        }),
        VP == phrase(vp1(Advs,
                         Verbs,
                         object_list(
                             phrase(subjectless_clause(phrase(
                                        vp_pd(advs(nil),
                                              copula_verbs(),
                                              {predicative(adjs({adj_ph(advs({adverb(A)}), adjective(W))},
                                                                function("predicative")))},
                                              adverbial(nil)),
                                        function("predicator"))),
                                    function("object")),
                             "object"),
                         adverbial(nil)),
                     function(Role)),
    };
    // The noun phrases must run to the end of the phrase. The test of verb against head noun
    // stands outside once, so it judges only the first reading found: if that head does not suit
    // 討論, the rule fails and no second reading of the object is tried.
    rules.rule("討論 noun phrases") = {
        Verb == "討論",
        once({
            subject_constraint_0(Subject, "討論"),
            phrase_nps_0(Obj, Head, "object", Words, Rest),
            phrase_end_0(Rest),
        }),
        verb_object_constraint_0("討論", Head),
        VP == phrase(vp1(Advs, Verbs, Obj, adverbial(nil)), function(Role)),
    };
    // Only a verb with nothing of its own after it is taken, because Rest must already be a phrase
    // end. For 值得 看, V is 看, Rest is empty, and the object becomes "to be seen".
    rules.rule("值得 verb") = {
        Verb == "值得",
        Role == "predicator",
        once({
            verb_0(V, Words, Rest),
            phrase_end_0(Rest),
        }),
        VP == phrase(vp1(Advs, Verbs, passive_infinitive_object(V), adverbial(nil)), function("predicator")),
    };
    // 去 一 看: "go to have a look"; the English of 一看 is put in front of any other.
    rules.rule("一 看") = {
        Role == "predicator",
        begins(Words, {"一", "看"}, T),
        once({
            phrase_end_0(T),
            add_first_new(is_verb("一看", "have a look")),
        }),
        Rest == T,
        VP == phrase(vp0(Advs,
                         Verbs,
                         adverbial(
                             {infinitive_item(phrase(vp0(advs(nil), plain_verb_group("一看"), adverbial(nil)),
                                                     function("inf_predicator")),
                                              "inf_predicator",
                                              Verb)})),
                     function("predicator")),
    };
    // The auxiliary and the opening mark are only looked at here. ph_vps_0 is given Words from the
    // start, so the auxiliary is still there to be read as part of what is claimed. The clause has
    // no subject of its own, hence the empty subject and subjectless_clause.
    rules.rule("聲稱 auxiliary and quotation") = {
        Verb == "聲稱",
        Words == plain_words({X, "\""}, _),
        is_auxiliary(X, _),
        once({ph_vps_0(Clause, _, "", "predicator", Words, Rest)}),
        VP == phrase(vp1(Advs,
                         Verbs,
                         object_list(phrase(subjectless_clause(Clause), function("object")), "object"),
                         adverbial(nil)),
                     function(Role)),
    };
    // 要 努力 才能 成功: "must make efforts to succeed".
    rules.rule("要 object 才能 VP") = {
        Role == "predicator",
        once({
            member_0(Verb, {"要", "需要"}),
            is_noun("才能", _),
            searchkeystr1_0(Words, "才能", Before, After),
            verb_0(V, After, R1),
        }),
        once({phrase_nps_0(Obj, _, "object", Before, nil)}),
        once({
            get_VP_rest2_0(Inner, advs(nil), plain_verb_group(V), V, "", "predicator", R1, Rest),
            phrase_end_0(Rest),
        }),
        VP == phrase(vp1(Advs, Verbs, Obj, adverbial({infinitive_item(Inner, "inf_predicator", Verb)})),
                     function("predicator")),
    };
    // 覺得 好像 做 夢 一樣: "feels like dreaming".
    rules.rule("感覺 像 VP") = {
        Words == cons(single(W), T),
        once({
            is_feeling_verb(Verb),
            is_like_word(W),
            verb_0(_, T, _),
            get_verbs0_0(G, GVerb, T, R1),
            get_VP_rest2_0(Inner, advs(nil), G, GVerb, Subject, "adv_predicator", R1, R2),
            rid_of_yiYang_0(R2, Rest),
        }),
        phrase_end_0(Rest),
        VP == phrase(vp0(Advs,
                         Verbs,
                         adverbial({adv(prep_item(W,
                                                  np2s({participle_np(Inner, function("Preposition Object"))},
                                                       function("Preposition Object"))),
                                        modify(Verb))})),
                     function(Role)),
    };
    // For 像 在 家 裡 一樣, W is 像, NP is 家, and handle_prep_0 deals with the word that closes 在 before
    // the likeness ending is looked for. That ending is optional: rid_of_yiYang_0 drops 一樣 or 一般
    // and otherwise passes the list on unchanged. The order matters, since the ending stands after
    // the closer.
    rules.rule("感覺 像 在 place") = {
        Words == plain_words({W, "在"}, T),
        once({
            is_feeling_verb(Verb),
            is_like_word(W),
            simple_np_0(NP, _, "Preposition Object", T, R1),
            handle_prep_0("adj", "在", Closer, R1, R2),
            rid_of_yiYang_0(R2, Rest),
        }),
        VP == phrase(vp0(Advs,
                         Verbs,
                         adverbial({phrase_list({preposition(W),
                                                 adverbial({adv(framed("在", preposition_object(NP), Closer),
                                                                modify("Verb"))})})})),
                     function(Role)),
    };
    // 決定 去 北京: the verb phrases are the infinitive object.
    rules.rule("verb of letter j and an infinitive object") = {
        once({
            member_0(Role, {"predicator", "cls_predicator"}),
            has_letter("verb", Verb, 'j'),
            subject_constraint_0(Subject, Verb),
            inf_obj_begin(Verb, Words),
            ph_vps_0(Inner, _, "", "predicator", Words, Rest),
            phrase_end_0(Rest),
        }),
        !begins(Rest, {"的"}, _),
        VP == phrase(vp1(Advs,
                         Verbs,
                         np2s({infinitive(Inner, function("object"))}, function("object")),
                         adverbial(nil)),
                     function("predicator")),
    };
    // Built like the 討論 rule, with the same single try at the object, but shared by three verbs
    // and open only to the predicator role.
    rules.rule("堅持 noun phrases") = {
        Role == "predicator",
        once({
            member_0(Verb, {"堅持", "宣布", "感謝"}),
            subject_constraint_0(Subject, Verb),
            phrase_nps_0(Obj, Head, "object", Words, Rest),
            phrase_end_0(Rest),
        }),
        verb_object_constraint_0(Verb, Head),
        VP == phrase(vp1(Advs, Verbs, Obj, adverbial(nil)), function("predicator")),
    };
}

// Adds further rules to the same relation, mostly for verbs whose object holds a second noun
// phrase, a verb phrase or a clause. Several are chosen by a letter of the verb's dictionary
// entry, b for two objects, k for a clause and n for a participle, so giving a verb one of these
// letters opens that rule to it. Again no rule commits.
void complements_clause_objects(Rules<get_VP_rest1_0> rules) {
    // All rules but two insist that Role is predicator. The 不想 rule takes any role and labels its
    // phrase with it; the participle rule also accepts cls_predicator, yet labels its phrase
    // predicator.
    auto [VP, Advs, Verbs, Verb, Subject, Role, Words, Rest] = rules.arguments();
    // IHead is the head of the one who is told and must carry noun letter u, which keeps 告訴 from
    // taking a thing as its hearer. PartVerb is the verb inside a participle object; letter T on
    // it rules that reading out.
    TextVar N, Head, X, IHead, PartVerb;
    // In 送 他 一 本 書, N is 他 and R2 is 一 本 書, which must look like the start of a direct object
    // before vp2_c is called. In the rule for letter k, R1 is the list after the optional comma
    // and R2 what the first clause leaves, from which ph_clause_c goes on.
    SenlistVar R1, R2, Before;
    // In 讓 他 去, Obj is 他 and Caused is 去, read with the head of Obj as its subject. The inner verb
    // is thus matched with the one who is let, not with the subject of 讓.
    SyntVar Obj, Caused, IObj, Clause, Part;
    SyntListVar Mods;

    // 送 他 一 本 書: the indirect object, then what vp2_c reads after it, with all its answers.
    rules.rule("double object") = {
        Role == "predicator",
        once({
            subject_constraint_0(Subject, Verb),
            has_letter("verb", Verb, 'b'),
            ph_adjs_c_0(Mods, "object", Words, R1),
            noun_0(N, R1, R2),
            indirect_constraint0(Words, Verb, N),
            direct_obj_begin(R2),
            N != "一個",
            indirect_constraint_0(Verb, N),
        }),
        vp2_c(Advs,
              Verbs,
              Verb,
              np2s({phrase(noun_phrase(adjs(Mods, modify(N)), noun(N)), function("indirect object"))},
                   function("indirect object")),
              VP,
              "predicator",
              R2,
              Rest),
    };
    // 叫 他 老師: "call him teacher", the pronoun called and the word it is called by, as in the
    // full analysis. Read as one noun phrase the pronoun would own the word, "am called his teacher".
    rules.rule("叫 a pronoun and what it is called") = {
        Verb == "叫",
        Role == "predicator",
        Words == cons(single(X), R1),
        in_list(X, personal_pronouns()),
        once({
            subject_constraint_0(Subject, Verb),
            phrase_nps_0(Obj, _, "direct object", R1, Rest),
            phrase_end_0(Rest),
        }),
        VP == phrase(vp2(Advs,
                         Verbs,
                         phrase(noun_phrase(adjs(nil, modify(X)), noun(X)), function("indirect object")),
                         Obj,
                         adverbial(nil)),
                     function("predicator")),
    };
    // 讓 他 去: "let him go".
    rules.rule("讓 object verb phrase") = {
        Verb == "讓",
        Role == "predicator",
        once({
            phrase_nps_0(Obj, Head, "object", Words, R1),
            vp_begin(R1),
        }),
        once({
            ph_vp_0(Caused, _, Head, "predicator", R1, Rest),
            phrase_end_0(Rest),
        }),
        VP == phrase(vp_oc(Advs, Verbs, Obj, complex_object(Caused)), function("predicator")),
    };
    // The idiom is matched word for word from 是 on, with 一回 or 回 as the third word. The adverbs
    // read before 是 are bound to _ and X is not used again, so neither reaches the tree: the whole
    // object is one noun whose text is already English.
    rules.rule("是 怎麼 一回 事") = {
        Role == "predicator",
        once({
            rid_of_zhe(Words, R1),
            get_adverbs_0(_, "是", R1, R2),
            R2 == plain_words({"是", "怎麼", X, "事"}, Rest),
            member_0(X, {"一回", "回"}),
        }),
        phrase_end_0(Rest),
        VP ==
            phrase(vp1(Advs,
                       Verbs,
                       object_list(phrase(noun_phrase(adjs(nil, modify("object")), noun("what's the matter")),
                                          function("object")),
                                   "object"),
                       adverbial(nil)),
                   function("predicator")),
    };
    // 不 想 這 件 事 是 ...: the object ends before 是.
    rules.rule("不想 object before 是") = {
        once({
            Verb == "想",
            is_verb("是", _),
            Verbs == verbs(cons(auxiliary("不"), _), _),
            subject_constraint_0(Subject, Verb),
            searchkeystr_0(Words, "是", Before, Rest),
            phrase_nps_0(Obj, Head, "object", Before, nil),
            verb_object_constraint_0(Verb, Head),
        }),
        VP == phrase(vp1(Advs, Verbs, Obj, adverbial(nil)), function(Role)),
    };
    // 告訴 他 我 明天 來: "tells him that I come tomorrow".
    rules.rule("告訴 person and a clause") = {
        Role == "predicator",
        once({
            Verb == "告訴",
            subject_constraint_0(Subject, Verb),
            simple_nps_0(IObj, IHead, "indirect object", Words, R1),
            has_noun_letter(IHead, 'u'),
            ph_clause_0(Clause, "object", Verb, R1, Rest),
        }),
        VP == phrase(vp2(Advs,
                         Verbs,
                         IObj,
                         np2s({phrase(Clause, function("direct object"))}, function("direct object")),
                         adverbial(nil)),
                     function("predicator")),
    };
    // Exactly one word may stand before the end of the phrase, so a noun with modifiers is left to
    // other rules. N is fixed before the tests, which therefore only accept or refuse it.
    rules.rule("表示 one noun") = {
        Verb == "表示",
        Role == "predicator",
        Words == cons(single(N), Rest),
        once({
            is_noun(N, _),
            phrase_end_0(Rest),
            subject_constraint_0(Subject, "表示"),
            verb_object_constraint_0("表示", N),
        }),
        VP == phrase(vp1(Advs, Verbs, word_np(N, "object"), adverbial(nil)), function("predicator")),
    };
    // 知道, 他 已 走 了: a verb that takes a clause, an optional comma, the clause.
    rules.rule("verb of letter k and an object clause") = {
        Role == "predicator",
        once({
            cls_comma_cons(Verb, Words),
            has_letter("verb", Verb, 'k'),
            subject_constraint_0(Subject, Verb),
            get_comma_0(Words, R1),
            ph_clause_0(Clause, "object", Verb, R1, R2),
        }),
        ph_clause_c(Obj, Clause, Verb, "object", R2, Rest),
        VP == phrase(vp1(Advs, Verbs, Obj, adverbial(nil)), function("predicator")),
    };
    // 導致 價格 上漲: the verb phrase is the object, "leads to prices rising".
    rules.rule("participle object") = {
        once({
            member_0(Role, {"predicator", "cls_predicator"}),
            either(has_letter("verb", Verb, 'n'), Verb == "導致"),
            participle_np_cons0(Verb, Words),
            subject_constraint_0(Subject, Verb),
            ph_vp_0(Part, PartVerb, "", "predicator", Words, Rest),
        }),
        !has_letter("verb", PartVerb, 'T'),
        !begins(Rest, {"的"}, _),
        VP == phrase(vp1(Advs,
                         Verbs,
                         np2s({participle_np(Part, function("object"))}, function("object")),
                         adverbial(nil)),
                     function("predicator")),
    };
}

}  // namespace talmo::parser::bCEP0
