// Lists of noun phrases for a role in the phrase-level rules: quoted objects, a "-" pair, 誰 read
// as "nobody" or "everybody", an implicit 所有 before 都 (學生 都 來 了 "all the students came"),
// a list closed by a class word, an abbreviation announced in brackets, and the general list.
#include "parser/phrase_noun_phrases/phrase_noun_phrases.h"

namespace talmo::parser::bCEP0 {
namespace {

// Puts the items between two noun items that stand for the quotation marks, so quoted({NP})
// becomes a phrase list of mark, NP, mark. The marks are part of the tree, and callers must not
// add their own.
Term<Synt> quoted(std::initializer_list<Term<Synt>> items) {
    std::vector<Term<Synt>> all{noun("\"")};
    all.insert(all.end(), items.begin(), items.end());
    all.push_back(noun("\""));
    // cons puts an item in front of the list, so the loop runs from the closing mark back to the
    // opening one. With N1 and N2 the closing mark goes onto nil first, then N2, N1 and the
    // opening mark, which leaves them in reading order.
    Term<SyntList> list = nil;
    for (auto item = all.rbegin(); item != all.rend(); ++item) list = cons(*item, list);
    return phrase_list(list);
}

void add_simple_nps() {
    Rules<simple_nps_0> rules;
    auto [NPs, Head, Role, Words, Rest] = rules.arguments();
    SenlistVar T, R, Inner;
    SyntVar NP;
    SyntListVar More;

    // Head comes from the first noun phrase. It is reported as the head of the whole list and is
    // also handed to get_nps_c, which reads the rest of the list against it.
    rules.rule("a noun phrase and the rest of its list") = {
        simple_np_0(NP, Head, Role, Words, R),
        get_nps_c(Head, Role, More, R, Rest),
        NPs == np2s(cons(NP, More), function(Role)),
    };
    // The words between the marks must form one noun phrase with nothing left over, and a verb
    // phrase must begin right after the closing mark. The inner head is dropped and Head is the
    // empty text, so callers can't test the quoted noun through it.
    rules.rule("a quoted subject of a clause") = {
        Role == "cls_subject",
        begins(Words, {"\""}, T),
        noun_or_adj_0(T),
        searchkeystr1_0(T, "\"", Inner, Rest),
        vp_begin(Rest),
        once({simple_np_0(NP, _, "cls_subject", Inner, nil)}),
        NPs == np2s({quoted({NP})}, function("cls_subject")),
        Head == "",
    };
}

// The rule for the full analysis has to stay first. When ph_parsing_flag() is off it commits to
// nps_0, so the rules after it, including those that the next two functions add to the same
// relation, run only in the phrase pass.
void add_quoted_lists(Rules<phrase_nps_0> rules) {
    auto [NPs, Head, Role, Words, Rest] = rules.arguments();
    TextVar W1, K;
    SenlistVar T, R, Inner, Before, After;
    SyntVar NP, N1, N2;
    SyntListVar Mods, More;

    // The full analysis has its own lists.
    rules.rule("the full analysis") = {!ph_parsing_flag(), commit, nps_0(NPs, Head, Role, Words, Rest)};
    // 新 "電腦": "the new 'computer'".
    rules.rule("an adjective and a quoted object") = {
        Words == plain_words({W1, "\""}, T),
        once({
            is_adjective(W1, _),
            member_0(Role, {"object", "direct object", "cls_object"}),
            searchkeystr1_0(T, "\"", Inner, Rest),
            quote_obj_end(Rest),
            adjs_c_0(Mods, Inner, R),
            noun_0(Head, R, nil),
        }),
        NPs ==
            np2s({quoted({modified_noun_phrase(cons(adj_ph(advs1(nil), adjective(W1)), Mods), Head, Role)})},
                 function(Role)),
    };
    // 新 的 "電腦" gives the same tree as 新 "電腦", because 的 is matched but not kept. W1 is 新 and Inner
    // is 電腦. Inside the marks there may be adjectives and then one noun that uses up the words. 新
    // is put in front of those adjectives, so in the result it stands inside the marks.
    rules.rule("an adjective, 的 and a quoted object") = {
        Words == plain_words({W1, "的", "\""}, T),
        once({
            is_adjective(W1, _),
            member_0(Role, {"object", "direct object", "cls_object"}),
            searchkeystr1_0(T, "\"", Inner, Rest),
            quote_obj_end(Rest),
            adjs_c_0(Mods, Inner, R),
            noun_0(Head, R, nil),
        }),
        NPs ==
            np2s({quoted({modified_noun_phrase(cons(adj_ph(advs1(nil), adjective(W1)), Mods), Head, Role)})},
                 function(Role)),
    };
    // format_text joins the comma and 比如 into the single key ",比如", so a comma elsewhere in the
    // quotation does not split it. Both sides must be read to their end. The right side takes the
    // role of a preposition object because 比如 is output as a preposition before it. Head stays
    // empty.
    rules.rule("a quotation with , 比如") = {
        Role == "object",
        begins(Words, {"\""}, T),
        Head == "",
        once({
            is_preposition("比如", _),
            searchkey1_0(T, "\"", Inner, Rest),
            phrase_end_0(Rest),
            format_text(K, "%s%s", {",", "比如"}),
            searchkey1_0(Inner, K, Before, After),
        }),
        once({phrase_nps_0(N1, _, "object", Before, nil)}),
        once({phrase_nps_0(N2, _, "Preposition Object", After, nil)}),
        NPs == np2s({quoted({N1, comma(","), preposition("比如"), N2})}, function("object")),
    };
    // The end check on the words after the closing mark comes before the costlier reading of the
    // list. quote_nps_c gets nil as its rest, so a quotation with unread words fails here instead
    // of losing them. For "A , B" the first noun phrase is A and More is a comma and B.
    rules.rule("a quoted list") = {
        begins(Words, {"\""}, T),
        once({
            searchkeystr1_0(T, "\"", Inner, Rest),
            check_end_0(Role, Rest),
            simple_np_0(NP, Head, Role, Inner, R),
            quote_nps_c(More, Role, R, nil),
        }),
        NPs == np2s({quoted({np2s(cons(NP, More), function(Role))})}, function(Role)),
    };
    // The first part must fill the words up to the "-". The second is read outside once, so a
    // caller that backtracks can get a shorter or longer N2 while N1 stays fixed. Head is that of
    // the first part.
    rules.rule("a pair joined by -") = {
        once({
            is_noun("-", _),
            searchkeystr1_0(Words, "-", Before, After),
            phrase_np_0(N1, Head, Role, Before, nil),
        }),
        phrase_np_0(N2, _, Role, After, Rest),
        NPs == np2s({phrase_list({N1, eng("-"), N2})}, function(Role)),
    };
}

// The two 誰 rules leave different words behind. 誰 都 不 知道 leaves 知道, since "nobody" already holds
// the negation. 誰 都 知道 leaves 都 知道, because only 誰 is taken. Both add the property of the English
// word after their checks, so a failed try adds no fact.
void add_special_subjects(Rules<phrase_nps_0> rules) {
    auto [NPs, Head, Role, Words, Rest] = rules.arguments();
    TextVar W1, W2, A, K, D, J;
    // In the rule for an implicit 所有, 學生 都 來 了 gives Before = 學生 and Rest = 來 了. 都 is in neither,
    // as 所有 takes its place in the result.
    SenlistVar T, T2, R, Before, After, Tail;
    SyntVar V;
    SyntListVar Mods, List, Items;

    // For 當 老師 的 the noun phrase and Head are both 老師, while 當 and 的 are dropped. The once keeps
    // several vocabulary entries for the noun from giving the same answer again.
    rules.rule("作 or 當 a noun 的") = {
        Words == plain_words({W1, W2, "的"}, T),
        once({
            is_noun(W2, _),
            member_0(W1, {"作", "當"}),
            member_0(Role, {"subject", "pd_object", "object"}),
            check_end_0(Role, T),
        }),
        NPs == np2s({bare_noun_phrase(W2, Role)}, function(Role)),
        Head == W2,
        Rest == T,
    };
    // 光是 學生 就 有 ...: 光是 goes.
    rules.rule("光是 before a list that 就 sums up") = {
        once({
            is_adverb("就", _),
            member_0(Role, {"subject", "cls_subject"}),
            adverb_0(A, Words, R),
            member_0(A, {"光是", "光"}),
        }),
        once({phrase_nps_0(NPs, Head, Role, R, Rest)}),
    };
    // 誰 都 不 知道: "nobody knows".
    rules.rule("誰 都 不 nobody") = {
        Role == "subject",
        Words == plain_words({"誰", W2, "不"}, T),
        Head == "nobody",
        once({
            member_0(W2, {"都", "也"}),
            verb_0(_, T, _),
        }),
        add_first_new(noun_property0("nobody", "lu")),
        NPs == np2s({bare_noun_phrase("nobody", "subject")}, function("subject")),
        Rest == T,
    };
    // 誰 都 知道: "everybody knows".
    rules.rule("誰 ... 都 everybody") = {
        Role == "subject",
        begins(Words, {"誰"}, T),
        Head == "everybody",
        once({
            member1_2(K, {"都", "也"}),
            searchkeystr1_0(T, K, Before, After),
            aux_or_verb_0(After),
            one_adverbialh_0(_, "predicator", "Verb", Before, nil),
        }),
        add_first_new(noun_property0("everybody", "lu")),
        NPs == np2s({bare_noun_phrase("everybody", "subject")}, function("subject")),
        Rest == T,
    };
    // 學生 都 來 了: "all the students came".
    // One pass only: a second adverb reading of 都 must not add the facts again. The phrase pass
    // tries this rule again for every stretch that ends before 都, so the reading of 所有 goes in
    // once: a copy at each try would give 所有 one answer more.
    rules.rule("an implicit 所有 before 都") = {
        Role == "subject",
        once({
            is_adverb("都", _),
            !begins(Words, {"所有"}, _),
            c_adj_cons_0(Words),
            searchkeystr1_0(Words, "都", Before, Rest),
            all_verb_cons_0(Rest),
            aux_or_verb_0(Rest),
            !searchkeystr_0(Before, "所有", _, _),
            add_first_new(is_adjective("所有", "all")),
            add_first_new(adj_property0("所有", "cfe")),
        }),
        once({
            ph_adjs(Mods, "subject", Before, R),
            noun_0(Head, R, nil),
        }),
        !replaced_by_dic_0("noun", Head, 'n', {"每個人", "全球"}),
        !has_noun_letter(Head, 'j'),
        add_all_cons_0(Mods),
        NPs ==
            np2s({modified_noun_phrase(cons(adj_ph(advs1(nil), adjective("所有")), Mods), Head, "subject")},
                 function("subject")),
    };
    // For 保證 質量 很 好, D is 很, Before is 質量 and Rest is 很 好, so the degree adverb and adjective stay
    // for the predicate. The verb phrase 保證 質量 must be read whole before its items are turned into
    // participle noun phrases. The adverbs are tried in the order of the list, not of the
    // sentence.
    rules.rule("a verb phrase after 保證 as a subject") = {
        Role == "subject",
        Words == cons(single(W1), T),
        Head == "",
        W1 == "保證",
        once({
            member1_2(D, {"最", "十分", "非常", "很", "更"}),
            is_adverb(D, _),
            searchkey_0(T, D, Before, Rest),
            Rest == cons(single(D), cons(single(J), T2)),
            is_adjective(J, _),
            phrase_end0_0(T2),
        }),
        once({simple_vps_0(V, _, "", "predicator", cons(single(W1), Before), nil)}),
        V == vp2s(List, _),
        form_participle_nps_0(List, Items, "subject"),
        NPs == np2s(Items, function("subject")),
    };
}

void add_closed_lists(Rules<phrase_nps_0> rules) {
    auto [NPs, Head, Role, Words, Rest] = rules.arguments();
    TextVar Adj, W, S, V0;
    // For an abbreviation, Inner is what stands between the brackets: 以下 簡稱 世貿. T is the same
    // without 以下, so that 簡稱 世貿 can be read as a plain verb phrase. 以下 comes back as "below" after
    // the verb.
    SenlistVar Before, After, Inner, R, T;
    SyntVar N, V, NP;
    SyntListVar More;

    // 美國 等 西方 國家: the list before the class word stands alone.
    rules.rule("a list closed by a class word") = {
        once({
            is_adjective(Adj, _),
            has_letter("adjective", Adj, 'b'),
            searchkeystr1_0(Words, Adj, Before, After),
            After == cons(single(W), Rest),
            member1_2(S, {"洲", "洋", "國", "省", "市"}),
            text_join(_, S, W),
        }),
        once({simple_nps_0(NPs, Head, Role, Before, nil)}),
        same_m_cond_0(S, Head),
    };
    // 世界 貿易 組織 ( 以下 簡稱 世貿 ): "(called WTO below)".
    rules.rule("an abbreviation in brackets") = {
        Role == "object",
        once({
            searchkey1_0(Words, "(", Before, After),
            begins(After, {"以下", "簡稱"}, _),
            searchkeystr1_0(After, ")", Inner, Rest),
            phrase_end_0(Rest),
            phrase_np_0(N, Head, "object", Before, nil),
        }),
        begins(Inner, {"以下"}, T),
        T == cons(single("簡稱"), _),
        simple_vp_0(V, _, "", "predicator", T, nil),
        NPs == np2s({phrase(phrase_list({N, comma("("), V, eng("below"), comma(")")}), function("object"))},
                    function("object")),
    };
    // This rule accepts the widest range of input, so it comes after the special forms. Those do
    // not commit, and a caller that backtracks out of one can still reach this reading.
    rules.rule("the general list") = {
        phrase_np_0(NP, Head, Role, Words, R),
        get_nps_c(Head, Role, More, R, Rest),
        NPs == np2s(cons(NP, More), function(Role)),
    };
}

}  // namespace

// The last three calls add to one relation, and their order is the order of the rules: the switch
// to the full analysis first, the general list last.
void define_noun_phrase_lists() {
    add_simple_nps();
    Rules<phrase_nps_0> lists;
    add_quoted_lists(lists);
    add_special_subjects(lists);
    add_closed_lists(lists);
}

}  // namespace talmo::parser::bCEP0
