// What may follow the first noun phrase of a list: further noun phrases after a coordinating
// word, a comma or "^" (老師 和 學生 "teachers and students"), an apposition, a 包括 part, a "／"
// alternative, a bracketed remark, an embedded whether-question; and where the list ends.
#include "parser/driver/driver.h"
#include "parser/phrase_noun_phrases/phrase_noun_phrases.h"

namespace talmo::parser::bCEP0 {
namespace {

// First part of get_nps_c(Head, Role, More, Words, Rest). Head is the noun already read, Words
// what follows it, More the nodes to add to the list and Rest what stays unread. These rules catch
// words that look like a further member but belong to what comes next, and they must be tried
// before the rules that read members.
void add_list_ends(Rules<get_nps_c> rules) {
    auto [Head, Role, More, Words, Rest] = rules.arguments();
    TextVar W1, W2, W3, C;
    SenlistVar T;

    // Adds nothing and reads nothing, so the comma or conjunction is still there for the caller.
    // In most rules it follows commit: if More or Rest then does not fit, the call fails instead
    // of falling through to the member rules.
    auto ends = [&]() { return all({More == nil, Rest == Words}); };

    // W2 is any word that begins with 這, such as 這些.
    rules.rule("comma and a word of 這") = {
        Words == plain_words({",", W2}, _),
        text_join("這", _, W2),
        commit,
        ends(),
    };
    rules.rule("comma, a verb and 著") = {
        Words == plain_words({",", W2, "著"}, _),
        is_verb(W2, _),
        commit,
        ends(),
    };
    rules.rule("comma and 什麼") = {begins(Words, {",", "什麼"}, _), commit, ends()};
    rules.rule("comma and 限") = {begins(Words, {",", "限"}, _), commit, ends()};
    // A W3 that can also be a noun leaves the case open, since it may belong to a list, and so
    // does a subject; both go on to the later rules.
    rules.rule("comma, a noun and a verb") = {
        Words == plain_words({",", W2, W3}, _),
        is_noun(W2, _),
        is_verb(W3, _),
        !is_noun(W3, _),
        Role != "subject",
        commit,
        ends(),
    };
    // 甚至 is exempt because a rule further down reads a comma and 甚至 as the start of a list member;
    // stopping here would keep it from being reached.
    rules.rule("comma, an adverb and a verb") = {
        Words == plain_words({",", W2, W3}, _),
        !member_0(W2, {"甚至", "本"}),
        is_adverb(W2, _),
        is_verb(W3, _),
        commit,
        ends(),
    };
    rules.rule("comma after 結果") = {begins(Words, {","}, _), Head == "結果", commit, ends()};
    // With 他 as object and , 她 去 after it, the comma closes the object and 她 is left to be the
    // subject of the next verb.
    rules.rule("comma between two pronouns before a verb phrase") = {
        Words == plain_words({",", W2}, T),
        member_0(Role, {"object", "pd_object", "indirect object"}),
        member_0(Head, personal_pronouns()),
        member_0(W2, personal_pronouns()),
        vp_begin(T),
        commit,
        ends(),
    };
    rules.rule("與其 after a subject") = {
        Role == "subject",
        Words == plain_words({"與", "其"}, T),
        vp_begin(T),
        commit,
        ends(),
    };
    // 汽車 與 他們 接觸: the 與 phrase is left for the verb.
    rules.rule("與 a partner of the verb after a vehicle") = {
        Role == "subject",
        Words == cons(single(W1), T),
        member_0(W1, {"與", "和"}),
        has_noun_letter(Head, 'l'),
        with_adv_cond0(T),
        ends(),
    };
    rules.rule("a conjunction and 投稿") = {
        Words == plain_words({W1, "投稿"}, _),
        is_conj(W1, _),
        commit,
        ends(),
    };
    // 還是 is also among the conjunctions that join members below, so without this rule 這 還是 and a
    // noun could be read as a list of two.
    rules.rule("這 before 還是") = {
        Head == "這",
        conjunction_0(C, Words, _),
        C == "還是",
        commit,
        ends(),
    };
}

// Second part of get_nps_c, the rules that read a further member. For 老師 和 學生, Head is 老師 and
// Words is 和 學生: the conjunction rule binds C to 和 and N to 學生, finds nothing more, and More
// becomes the conjunction followed by the phrase for 學生. Where a rule goes on with the list, it
// puts its own nodes in front of those that come back in More2.
void add_list_members(Rules<get_nps_c> rules) {
    auto [Head, Role, More, Words, Rest] = rules.arguments();
    TextVar W1, W2, K, H, C, N, S;
    SenlistVar T, T2, T3, R, R1, Before, After, Inner;
    SyntVar NP, VP, X;
    SyntListVar Mods, More2, Items;

    // 他 和 她 是否 來: "and whether she comes".
    rules.rule("a conjunction and a whether-question") = {
        Role == "object",
        Words == cons(single(W1), T),
        member_0(W1, {"和", "與", "及", "以及", "或", "或者"}),
        once({
            member1_2(K, {"能否", "是否"}),
            is_conj(K, _),
            searchkeystr1_0(T, K, Before, After),
            vp_begin(After),
            simple_np_0(NP, H, "cls_subject", Before, nil),
        }),
        once({
            ph_vp_0(VP, _, H, "cls_predicator", After, Rest),
            phrase_end_0(Rest),
        }),
        More == Term<SyntList>({conjunction(W1),
                                phrase(sub_clause(conjunction(K),
                                                  adverbial(nil),
                                                  np2s({NP}, function("cls_subject")),
                                                  VP,
                                                  preposition("")),
                                       function("object"))}),
    };
    // 這 本 書 和 《 新 的 戰爭 》: a title after the conjunction is read whole, as the phrase-level
    // noun phrase reader reads it, "this book and < new war >", and so is a title after its owner,
    // 這 本 書 和 魯迅 的 《 新 的 戰爭 》 "this book and Lu Xun's < new war >".
    rules.rule("a conjunction and a title") = {
        once({
            conjunction_0(C, Words, R1),
            member_0(C, {"和", "與", "及", "以及", "或", "或者", "還是", "乃至", "甚至"}),
            either(begins(R1, {"<"}, _), title_owner_0(R1, _, _)),
            phrase_np_0(X, _, Role, R1, T2),
        }),
        get_nps_c1(Head, Role, More2, T2, Rest),
        commit,
        More == list({conjunction(C), X}, More2),
    };
    // Both pair tests stand inside once, so a reading of modifiers and noun that does not suit
    // Head can give way to another before one is fixed. The 一樣 test keeps out comparisons: 和 他 一樣
    // means "the same as him" and adds no member. An apposition to N is taken up before the list
    // goes on from T3.
    rules.rule("a conjunction and a noun phrase") = {
        once({
            conjunction_0(C, Words, R1),
            member_0(C, {"和", "與", "及", "以及", "或", "或者", "還是", "乃至", "甚至"}),
            ph_adjs(Mods, Role, R1, R),
            noun_0(N, R, T2),
            ph_list_member(C, Head, N, T2),
            ph_match_noun(Role, C, Head, N),
        }),
        !begins(T2, {"一樣"}, _),
        handle_appositive_0(X, modified_noun_phrase(Mods, N, Role), Role, T2, T3),
        get_nps_c1(Head, Role, More2, T3, Rest),
        commit,
        More == list({conjunction(C), X}, More2),
    };
    // simple_np_0 yields Rest itself, so this member is the last. The commit comes after
    // match_noun_0, which lets a noun that does not suit Head go on to the later rules.
    rules.rule("comma, 甚至 and a noun phrase") = {
        Words == plain_words({",", "甚至"}, T),
        rid_shi(T, T2),
        simple_np_0(X, N, Role, T2, Rest),
        match_noun_0("甚至", Head, N),
        commit,
        More == Term<SyntList>({comma(","), conjunction("甚至"), X}),
    };
    // Has to stand before the next rule, which would take the words after 與 or 和 as a member of
    // the list.
    rules.rule("comma and 與 a partner of the verb") = {
        Role == "object",
        Words == plain_words({",", W2}, T),
        member_0(W2, {"與", "和"}),
        with_adv_cond_0(T),
        commit,
        More == nil,
        Rest == Words,
    };
    // phrase_np_0 is held to one reading by once, and check_end_0 then decides whether a phrase in
    // this role may stop at Rest. If it may not, the rule fails before its commit and later rules
    // are still tried.
    rules.rule("comma, a conjunction and a noun phrase") = {
        Words == plain_words({",", C}, T),
        member_0(C, {"和", "與", "及", "以及", "或", "或者", "還是", "乃至"}),
        once({phrase_np_0(X, _, Role, T, Rest)}),
        check_end_0(Role, Rest),
        commit,
        More == Term<SyntList>({comma(","), conjunction(C), X}),
    };
    rules.rule("計劃 , 實現") = {
        Words == plain_words({",", W2}, _),
        member_2({Head, W2}, {{"計劃", "實現"}}),
        commit,
        More == nil,
        Rest == Words,
    };
    rules.rule("comma, a vehicle and 的") = {
        Words == plain_words({",", W2, "的"}, _),
        has_noun_letter(W2, 'l'),
        has_noun_letter(Head, 'k'),
        commit,
        More == nil,
        Rest == Words,
    };
    // Before is what lies between the two marks, and simple_np_0 must use all of it, since its
    // rest is given as nil. A verb phrase has to begin right after the second mark. There is no
    // commit, so the general comma rule below can still read the same words.
    rules.rule("an apposition between ^ marks") = {
        Role == "subject",
        begins(Words, {"^"}, T),
        once({
            searchkeystr1_0(T, "^", Before, Rest),
            vp_begin(Rest),
            simple_np_0(X, N, "subject", Before, nil),
            is_appositive_0(Head, N),
        }),
        More == Term<SyntList>({comma(","), X}),
    };
    // The comma is part of the conjunction's text, so no comma node is added beside it. The noun
    // is matched with Head as after a plain comma.
    rules.rule("comma and 包括 including") = {
        Words == plain_words({",", "包括"}, T),
        once({
            phrase_np_0(X, N, Role, T, Rest),
            check_end_0(Role, Rest),
            match_noun_0(",", Head, N),
        }),
        More == Term<SyntList>({conjunction(",including"), X}),
    };
    // The general case, which calls get_nps_c again for the rest. In 老師 , 學生 和 朋友 the first pass
    // takes 學生 and the second takes 和 朋友. Head is passed on unchanged, so 朋友 is matched with 老師
    // and not with its neighbour 學生. Both separators are written to the result as a comma.
    rules.rule("a comma and a noun phrase") = {
        Words == cons(single(S), T),
        member_0(S, {",", "^"}),
        once({
            adjs_c_0(Mods, T, T2),
            noun_0(N, T2, T3),
            ph_list_member(S, Head, N, T3),
        }),
        comma_npsc_cons(S, Role, T3),
        handle_appositive_0(X, modified_noun_phrase(Mods, N, Role), Role, T3, R1),
        get_nps_c(Head, Role, More2, R1, Rest),
        More == list({comma(","), X}, More2),
    };
    // The alternative is not matched with Head, and the list stops after it.
    rules.rule("an alternative after ／") = {
        begins(Words, {"／"}, T),
        one_adjs_0(Mods, T, T2),
        noun_0(N, T2, Rest),
        More == Term<SyntList>({conjunction("／"), modified_noun_phrase(Mods, N, Role)}),
    };
    // The words between the brackets are parsed on their own, and the brackets go back in as noun
    // nodes: items A and B come out as ( A B ). Roles are compared as exact text, which is why
    // both "object" and "Object" are listed.
    rules.rule("a bracketed remark") = {
        begins(Words, {"("}, T),
        member_0(Role, {"object", "pd_object", "subject", "Object", "Preposition Object"}),
        once({
            searchkeystr1_0(T, ")", Inner, Rest),
            ph_parsing0_0(Inner, Items),
        }),
        append(Items, {noun(")")}, More2),
        More == Term<SyntList>({phrase_list(cons(noun("("), More2))}),
    };
    // The two words stand side by side with no mark between them, so the comma in the result has
    // no counterpart in Words.
    rules.rule("發明 創造") = {
        Words == cons(single(W1), T),
        once({
            member_2({Head, W1}, {{"發明", "創造"}}),
            Rest == T,
        }),
        check_end_0(Role, T),
        More == Term<SyntList>({comma(","), bare_noun_phrase(W1, Role)}),
    };
    // Asks nothing of the words and commits, so it must stay last: a rule registered after it
    // would not be reached. A phrase with no further members gets its empty More here.
    rules.rule("the end of the list") = {commit, More == nil, Rest == Words};
}

// Fills the smaller relations that the rules above call.
void add_list_support() {
    {
        // Continues a list after a member joined by a conjunction. It knows ^ and one last
        // conjunction but no comma, so such a list stops in front of a comma. Longer readings come
        // first, and the callers above commit once one of them succeeds.
        Rules<get_nps_c1> rules;
        auto [Head, Role, More, Words, Rest] = rules.arguments();
        TextVar N, W1;
        SenlistVar T, T2;
        SyntVar X;
        SyntListVar More2;
        // The mark is recorded as conjunction(",") here, where get_nps_c writes comma(","), so
        // code that walks the list meets both forms.
        rules.rule("^ and a noun phrase") = {
            begins(Words, {"^"}, T),
            simple_np_0(X, N, Role, T, T2),
            ph_list_member("^", Head, N, T2),
            get_nps_c1(Head, Role, More2, T2, Rest),
            More == list({conjunction(","), X}, More2),
        };
        rules.rule("a last coordinated noun phrase") = {
            Words == cons(single(W1), T),
            member_0(W1, {"和", "與", "或", "或者", "及", "以及"}),
            simple_np_0(X, N, Role, T, Rest),
            ph_list_member(W1, Head, N, Rest),
            More == Term<SyntList>({conjunction(W1), X}),
        };
        rules.rule("the end") = {More == nil, Rest == Words};
    }
    {
        // 書、1995年和筆 "book, 1995 and pen", 書、今年和筆, 三天和書: joined by a conjunction or
        // 、 a time noun is a member of a list of nouns, where after a comma it is not (1998年，
        // 北京 "in 1998, Beijing"), if the list goes on or ends after it (書、三點建議 is a count of
        // suggestions). A time that heads the words before a partner and its verb is when the two
        // act: 明天和朋友去看電影, "tomorrow" and a "with" phrase.
        Rules<ph_list_member> rules;
        auto [Separator, Head, Noun, After] = rules.arguments();
        TextVar Next;
        const Term<Strlist> joints = {"和", "與", "及", "以及", "或", "或者", "^"};
        // Decides only pairs in which one of the two nouns is a time. For 書 ^ 1995年 和 筆, Noun is
        // 1995年 and After starts with 和, one of the joints, so it is accepted. In 書 ^ 三點 建議 the
        // next word is no joint, and the pair is left to match_noun_0. With the time as Head, as
        // in 三天 和 書, it is enough that no verb phrase follows.
        rules.rule("a time noun and another noun joined by a conjunction or ^") = {
            in_list(Separator, joints),
            either(all({is_date_noun_0(Noun),
                        !is_date_noun_0(Head),
                        either(phrase_end_0(After),
                               all({After == cons(single(Next), _), in_list(Next, joints)}))}),
                   all({is_date_noun_0(Head), !is_date_noun_0(Noun), !vp_begin(After)})),
            commit,
        };
        rules.rule("any other pair") = {match_noun_0(Separator, Head, Noun)};
    }
    {
        // Decides whether a noun read after a comma or ^ may count as a member, judging by the
        // words behind it. Only objects are really tested; any other role passes at the first
        // rule.
        Rules<comma_npsc_cons> rules;
        auto [Separator, Role, Words] = rules.arguments();
        TextVar C;
        SenlistVar R;
        rules.rule("any role but object") = {Role != "object", commit};
        rules.rule("a conjunction follows") = {
            conjunction_0(C, Words, _),
            member_0(C, {"和", "與", "及", "以及", "或", "或者"}),
            commit,
        };
        // Stands before the refusal below, which would otherwise turn down a closing verb that
        // also counts as the start of a verb phrase.
        rules.rule("^ and a verb at the end") = {
            Separator == "^",
            verb_0(_, Words, R),
            phrase_end_0(R),
            commit,
        };
        rules.rule("^ before a verb phrase") = {Separator == "^", vp_begin(Words), refuse()};
        rules.rule("^ otherwise") = {Separator == "^", commit};
        // For an object, a comma is held to more than ^: unless a conjunction follows, the words
        // must be at a phrase end.
        rules.rule("comma not at the end") = {Separator == ",", !phrase_end_0(Words), refuse()};
        rules.rule("comma before a verb phrase") = {Separator == ",", vp_begin(Words), refuse()};
        rules.rule("comma otherwise") = {Separator == ","};
    }
    {
        // A further veto on pairs that ph_list_member has already accepted. It can only remove
        // members.
        Rules<ph_match_noun> rules;
        auto [Role, Conjunction, Head, Noun] = rules.arguments();
        rules.rule("發展 and 政策") = {
            Role == "Preposition Object",
            Head == "發展",
            Noun == "政策",
            refuse(),
        };
        rules.rule("測量 after a noun g") = {
            Role == "object",
            Noun == "測量",
            has_noun_letter(Head, 'g'),
            refuse(),
        };
        // A rule without conditions succeeds, so refusals for other pairs belong above it.
        rules.rule("any other") = {};
    }
    {
        // Turns 是 學生 into 學生 and leaves 學生 as it is. Without the commit, the second rule would
        // also offer the words with 是 still in front.
        Rules<rid_shi> rules;
        auto [Words, Out] = rules.arguments();
        rules.rule("是") = {begins(Words, {"是"}, Out), commit};
        rules.rule("nothing to drop") = {Out == Words};
    }
    {
        // Differs by one underscore from with_adv_cond_0, which the object rule for a comma and 與
        // calls. This one serves the subject rule for 與 after a vehicle; that rule does not
        // commit, so the member rules remain open if its reading fails later.
        Rules<with_adv_cond0> rules;
        auto [Words] = rules.arguments();
        TextVar V;
        // The verb may stand anywhere in the words, since both sides of the search result are
        // ignored: in 他們 接觸 it is found after the partner.
        rules.rule("a noun and a verb of meeting") = {
            noun_or_adj_0(Words),
            member1_2(V,
                      {"對準",
                       "聯繫",
                       "來往",
                       "接觸",
                       "討論",
                       "商討",
                       "建立",
                       "簽定",
                       "簽訂",
                       "推薦",
                       "訂有",
                       "整體轉動"}),
            searchkeystr1_0(Words, V, _, _),
        };
    }
}

}  // namespace

// Both functions add to the same relation, and the order matters: add_list_members closes with a
// rule that takes any words and commits, so end rules added after it would have no effect.
void define_list_continuations() {
    Rules<get_nps_c> continuations;
    add_list_ends(continuations);
    add_list_members(continuations);
    add_list_support();
}

}  // namespace talmo::parser::bCEP0
