// The second noun-phrase reader: noun phrases built around clauses and verb phrases, pairs with a
// bracketed or joined second member, a few fixed patterns, and the general rule over the
// determiners and pre-modifiers; in the phrase-by-phrase analysis the phrase-level reader.
#include "parser/driver/driver.h"
#include "parser/noun_phrases/modifier_items.h"

namespace talmo::parser::bCEP4 {
namespace {

void add_clause_readings(Rules<np0_0> rules) {
    auto [NP, Role, Head, Words, Rest] = rules.arguments();
    TextVar Q, W1, W2, W3, X, E;
    SenlistVar R1, R2, R3, B, A, C, B2;
    SyntVar VP, NPs;
    SyntListVar Mods;

    // Once the parser reads phrase by phrase, only the phrase-level reader applies.
    rules.rule("phrase-by-phrase analysis") = {
        ph_parsing_flag(),
        commit,
        phrase_np_0(NP, Head, Role, Words, Rest),
    };
    // 你 喜歡 他 的 《 戰爭 與 和平 》 嗎: "his < war and peace >", 魯迅 的 《 狂人日記 》 "Lu Xun's < madman
    // diary >"; an owned title read phrase by phrase only as an object.
    rules.rule("an owner owning a title") = {mentions_0(Words, "<"),
                                             owned_title_0(NP, Role, Head, Words, Rest, "object")};
    // 你 讀過 《 戰爭 與 和平 》 嗎: a title is read as the first reader reads it.
    rules.rule("title of several words") = {title_of_several_words(NP, Role, Head, Words, Rest, true)};
    rules.rule("title of several words, headed by no noun") = {
        title_of_several_words(NP, Role, Head, Words, Rest, false)};
    // 你 讀過 《 愛 的 故事 》 嗎: an object title whose words make no noun phrase is read phrase by
    // phrase here, and so is a predicative one, 這 是 《 我 等 你 》 嗎 "is this < I wait for you >?";
    // a subject one is left to the readings of a clause.
    rules.rule("object title read phrase by phrase") = {
        member_0(Role, {"object", "pd_object"}),
        title_read_phrase_by_phrase(NP, Role, Head, Words, Rest),
    };
    rules.rule("no other reading of a title") = {opens_with_title_of_several_words(Words, Role), refuse()};
    // 監督 政府 的 能力: "the ability to supervise the government".
    rules.rule("監督 ... 的能力") = {
        Role == "object",
        Head == "能力",
        verb_0("監督", Words, R1),
        is_void("的", _),
        is_noun("能力", _),
        searchkeystr1_0(Words, "的能力", _, A),
        phrase_end_0(A),
        searchkeystr1_0(R1, "的", B, C),
        get_VP_rest_0(VP, advs(nil), plain_verb_group("監督"), "監督", "", "predicator", B, nil),
        null_or_adj_0(Mods, "object", C, R3),
        begins(R3, {"能力"}, Rest),
        NP == phrase(noun_phrase(adjs(cons(relative_item("", modify("Noun"), no_subject(), VP), Mods),
                                      modify("能力")),
                                 noun("能力")),
                     function("object")),
    };
    // 他們 如何 解決 問題: "how they solve the problem".
    rules.rule("object clause with 怎樣 or 如何") = {
        Role == "object",
        Head == "cls_np",
        member1_2(Q, {"怎樣", "如何"}),
        searchkey1_0(Words, Q, B, A),
        nps0_0(NPs, _, "cls_subject", B, R1),
        get_comma_0(R1, nil),
        vp_0(VP, "", _, "cls_predicator", A, Rest),
        NP == phrase(sub_clause(conjunction("how"), adverbial(nil), NPs, VP, preposition("")),
                     function("object")),
    };
    // 強 風 六級: "strong winds of force six".
    rules.rule("wind and its force") = {
        Role == "object",
        Words == plain_words({W1, W2, W3}, Rest),
        member_0(W2, {"風"}),
        is_adjective(W1, _),
        is_adjective(W3, _),
        text_join(_, "級", W3),
        NP == phrase(noun_phrase(adjs({adj_ph(advs1(nil), adjective(W1)), adj_ph(advs1(nil), adjective(W3))},
                                      modify(W2)),
                                 noun(W2)),
                     function("object")),
        Head == W2,
    };
    // ... 的 汽車 出售: "car sales".
    rules.rule("noun and 出售 after 的") = {
        Role == "object",
        is_verb("出售", _),
        searchkeystr1_0(Words, "的", B, A),
        A == plain_words({X, "出售"}, Rest),
        phrase_end_0(Rest),
        is_noun(X, E),
        !has_noun_letter(X, 'd'),
        join_lists<Sen>(B, plain_words({"的"}, nil), B2),
        get_adjs_0(Mods, "object", B2, nil),
        text_join(E, " sales", Head),
        NP == phrase(noun_phrase(adjs(Mods, modify(Head)), noun(Head)), function("object")),
    };
}

void add_pairs_and_patterns(Rules<np0_0> rules) {
    auto [NP, Role, Head, Words, Rest] = rules.arguments();
    TextVar W1, P, H1, H2;
    SenlistVar T2, B, A, Inside, R1;
    SyntVar NP1, NP2, NPs;
    SyntListVar Mods, Mods1;

    // 公司 在 北京 的 辦事處: the company's office in Beijing.
    rules.rule("owner, 在 a place, 的 and the head") = {
        Role == "object",
        Words == plain_words({W1, "在"}, T2),
        has_noun_letter(W1, 'l'),
        !member_0(W1, {"我", "你", "他", "她", "我們", "你們", "他們", "她們", "敝公司", "貴公司"}),
        member1_2(P, {"的", "之"}),
        searchkey1_0(T2, P, B, A),
        np_0(NP1, "object", Head, A, Rest),
        phrase_end_0(Rest),
        nps_0(NPs, H2, "Preposition Object", B, nil),
        has_noun_letter(H2, 'm'),
        NP1 == phrase(noun_phrase(adjs(Mods1, _), _), _),
        NP == phrase(noun_phrase(
                         adjs(list({adj_phrase(preposition("在"), NPs, preposition("")),
                                    adj_phrase(preposition(""),
                                               preposition_object(bare_noun_phrase(W1, "Preposition Object")),
                                               preposition("的"))},
                                   Mods1),
                              modify(Head)),
                         noun(Head)),
                     function("object")),
    };
    rules.rule("object with a bracketed remark") = {
        Role == "object",
        searchkeystr1_0(Words, "(", B, A),
        searchkeystr1_0(A, ")", Inside, Rest),
        phrase_end_0(Rest),
        np_0(NP2, "object", _, Inside, nil),
        np_0(NP1, "object", Head, B, nil),
        NP == phrase(phrase_list({NP1, comma("("), NP2, comma(")")}), function("object")),
    };
    // 這樣 做 是 對 的: "doing this is right"; the caller reads from 做 on.
    rules.rule("這樣 before 作 or 做") = {
        member_0(Role, {"subject", "cls_subject"}),
        Words == plain_words({"這樣", W1}, Rest),
        member_0(W1, {"作", "做"}),
        rid_of_shi_0(Rest, R1),
        get_pre_adj_0(_, _, R1, _),
        NP == phrase(noun_phrase(adjs(nil, modify("this")), noun("this")), function(Role)),
        Head == "",
    };
    // 人民 的 支持: "the support of the people".
    rules.rule("owners of 支持, 稱讚 or 讚許") = {
        Role == "object",
        once({
            member1_2(Head, {"支持", "稱讚", "讚許"}),
            is_noun(Head, _),
            is_void("的", _),
            searchkey1_0(Words, "的", B, A),
            searchkeystr1_0(A, Head, Inside, Rest),
            phrase_end_0(Rest),
            adjs_c_0(Mods, Inside, nil),
        }),
        np_0(NP1, "Preposition Object", H1, B, R1),
        has_noun_letter(H1, 'l'),
        nps0_c_0(H1, NPs, NP1, "object", R1, nil),
        NP == phrase(noun_phrase(
                         adjs(cons(adj_phrase(preposition(""), NPs, preposition("的")), Mods), modify(Head)),
                         noun(Head)),
                     function("object")),
    };
    // 世界衛生組織 (WHO): both heads must be names of the letter M.
    rules.rule("name and its bracketed short form") = {
        once({
            searchkeystr1_0(Words, "(", B, A),
            searchkeystr1_0(A, ")", Inside, Rest),
            np_0(NP1, Role, Head, B, nil),
            has_noun_letter(Head, 'M'),
            np_0(NP2, Role, H2, Inside, nil),
        }),
        has_noun_letter(H2, 'M'),
        NP == phrase_list({NP1, comma("("), NP2, comma(")")}),
    };
    rules.rule("旅 ^ 旅") = {
        member_0(Role, {"object", "pd_object"}),
        once({
            searchkeystr1_0(Words, "^", B, A),
            np_0(NP2, Role, H2, A, Rest),
            phrase_end_0(Rest),
        }),
        member_0(H2, {"旅"}),
        once({np0_0(NP1, Role, Head, B, nil)}),
        member_2({Head, H2}, {{"旅", "旅"}}),
        NP == phrase_list({NP1, noun("--"), NP2}),
    };
}

void add_general_and_headless(Rules<np0_0> rules) {
    auto [NP, Role, Head, Words, Rest] = rules.arguments();
    TextVar N, X, E, V, VH;
    CharVar C, L;
    SenlistVar R1, R2, R3, B, A;
    SyntVar VP, NPs, Verbs, Adjs;
    SyntListVar Mods, Advs;

    // 你我 是 好 朋友: "you and I are good friends"; 我 goes back to the words.
    rules.rule("你我 split") = {
        Role == "object",
        Head == "你",
        adjs_c_0(Mods, Words, R1),
        noun_0("你我", R1, R2),
        rid_of_shi_0(R2, R3),
        get_pre_adj_0(_, _, R3, _),
        NP == phrase(noun_phrase(adjs(Mods, modify("你")), noun("你")), function("object")),
        Rest == cons(single("我"), R2),
    };
    rules.rule("determiners, pre-modifiers and head") = {
        get_adjs_0(Mods, Role, Words, R1),
        noun_0(Head, R1, R2),
        subject_np_cons(Head, Role, R2),
        adjs_noun_constraint_0(Mods, Head),
        handle_one_of_0(Adjs, adjs(Mods, modify(Head)), Head, R2, Rest),
        NP == phrase(noun_phrase(Adjs, noun(Head)), function(Role)),
    };
    rules.rule("subject read as a clause") = {
        Role == "subject",
        Head == "participle_np",
        match_phrase_0(Words, "np", Mods, Rest),
        NP == phrase(phrase_list(Mods), function("subject")),
    };
    // 史密斯 的: "Smith's".
    rules.rule("possessive of a name") = {
        Role != "subject",
        Words == plain_words({X, "的"}, Rest),
        is_noun(X, E),
        has_noun_letter(X, 'u'),
        first_byte(E, C, _),
        lower_byte(C, L),
        L != C,
        E != "I",
        text_join(E, "'s", Head),
        NP == phrase(noun_phrase(adjs(nil, modify(Head)), noun(Head)), function(Role)),
    };
    // 參加 比賽 的 都 有 獎: "those who take part all get a prize".
    rules.rule("headless relative clause as subject") = {
        Role == "subject",
        verb_0(V, Words, _),
        has_letter("verb", V, 'B'),
        once({
            searchkeystr1_0(Words, "的", B, Rest),
            vp_0(VP, "", _, "cls_predicator", B, nil),
        }),
        aux_or_verb_0(Rest),
        NP ==
            phrase(noun_phrase(adjs({relative_item("", modify("those"), no_subject(), VP)}, modify("person")),
                               noun("those")),
                   function("subject")),
        Head == "those",
    };
    // 從事 農業 生產 者: "those engaged in farming".
    rules.rule("從事 ... 者") = {
        member_0(Role, {"subject", "object", "pd_object"}),
        verb_0(V, Words, R1),
        member_0(V, {"從事"}),
        searchkeystr_0(R1, "者", B, A),
        nps_0(NPs, _, "object", B, R2),
        get_verbs0_0(Verbs, VH, R2, nil),
        vt(VH),
        begins(A, {"者"}, Rest),
        NP == phrase(noun_phrase(adjs({adj_ph(sub_clause(conjunction("who"),
                                                         modify("those"),
                                                         no_subject(),
                                                         phrase(vp1(advs(nil), Verbs, NPs, adverbial(nil)),
                                                                function("cls_predicator")),
                                                         preposition("的")),
                                              modify("Noun"))},
                                      modify(Role)),
                                 noun("those")),
                     function(Role)),
        Head == "those",
    };
    // 選擇 伙伴 等: "choosing partners".
    rules.rule("participle object of a choice verb") = {
        member_0(Role, {"object", "Preposition Object"}),
        Head == "participle_np",
        get_adverbs0_0(Advs, Words, R1),
        R1 == plain_words({V, N}, Rest),
        member_0(V, {"選擇", "選舉", "挑選", "決定"}),
        has_noun_letter(N, 'l'),
        verb_object_constraint_0(V, N),
        participle_np_end(Rest),
        NP == participle_np(phrase(vp1(advs(Advs),
                                       verbs({verb(V)}, V),
                                       np2s({bare_noun_phrase(N, "object")}, function("object")),
                                       adverbial(nil)),
                                   function("predicator")),
                            function(Role)),
    };
    rules.rule("between 當 and 的") = {
        member_0(Role, {"subject", "object", "indirect object"}),
        begins(Words, {"當"}, R1),
        searchkeystr1_0(R1, "的", B, Rest),
        np_0(NP, Role, Head, B, nil),
    };
    rules.rule("between 作 and 的") = {
        member_0(Role, {"subject", "object", "indirect object"}),
        begins(Words, {"作"}, R1),
        searchkeystr1_0(R1, "的", B, Rest),
        np_0(NP, Role, Head, B, nil),
    };
}

void add_subject_np_cons() {
    Rules<subject_np_cons> rules;
    rules.stand_in(StandIn::answers_first, "parser/recognisers/leading_words.native.cpp");
    auto [Head, Role, Words] = rules.arguments();

    // 現在 or 打算 heads no subject.
    rules.rule("time and intention words as subject") = {
        member_0(Role, {"subject", "cls_subject"}),
        member_0(Head, {"現在", "將來", "實行", "決定", "打算", "老化"}),
        refuse(),
    };
    // 要求 是 ...: "the requirement is ..." only before a copula.
    rules.rule("要求 and its kin without a copula") = {
        member_0(Role, {"subject", "cls_subject", "Preposition Object"}),
        member_0(Head, {"要求", "都會", "急需", "不同"}),
        !get_pd_verb(Words),
        refuse(),
    };
    rules.rule("a verb before 到") = {
        begins(Words, {"到"}, _),
        member_0(Role, {"subject", "cls_subject"}),
        is_verb(Head, _),
        refuse(),
    };
    rules.rule("otherwise") = {commit};
}

void add_get_pd_verb() {
    Rules<get_pd_verb> rules;
    auto [Words] = rules.arguments();
    TextVar V;
    SenlistVar R1, R2;

    // Only the first verb found counts.
    rules.rule("a copula") = {
        get_auxiliary_0(_, Words, R1),
        get_adverbs0_0(_, R1, R2),
        verb_0(V, R2, _),
        commit,
        replaced_by_dic_0("verb", V, 'm', {"是"}),
    };
}

void add_participle_np_end() {
    Rules<participle_np_end> rules;
    auto [Words] = rules.arguments();

    rules.rule("等") = {begins(Words, {"等"}, _), commit};
    rules.rule("end of the phrase") = {phrase_end_0(Words), commit};
}

// 《 愛 的 故事 》: the words of a title make the noun phrase they make in the title's role, where
// they make one there, and else the one they make as an object: the rules of a subject leave room
// for the verb after it (愛 的 before a noun is read so only where a verb follows), and inside
// the marks no verb follows, so 《 愛 的 故事 》 出版 了 is < the story loved > is published, as
// 愛 的 故事 出版 了 is. Phrase by phrase, the words that the readers of the full analysis leave
// are read as the phrase-level reader reads them.
void add_title_words() {
    Rules<title_words_0> rules;
    auto [NPs, Head, Role, Words] = rules.arguments();

    rules.rule("in the title's role") = {nps0_0(NPs, Head, Role, Words, nil)};
    rules.rule("as an object") = {Role != "object", nps0_0(NPs, Head, "object", Words, nil)};
    rules.rule("phrase by phrase") = {ph_parsing_flag(), phrase_nps_0(NPs, Head, Role, Words, nil)};
}

// The readings of an owner owning a title, asked only of words that hold a title mark: nearly
// every noun phrase is read by np_0, np0_0 or phrase_np_0, and few hold one.
void add_owned_title() {
    Rules<owned_title_0> rules;
    auto [NP, Role, Head, Words, Rest, Roles] = rules.arguments();
    SenlistVar TitleWords;
    SyntVar Title;
    rules.rule("an owner owning a title of several words") = {owner_owning_a_title(
        NP, Words, Title, TitleWords, title_of_several_words(Title, Role, Head, TitleWords, Rest, true))};
    rules.rule("an owner owning a title of several words headed by no noun") = {owner_owning_a_title(
        NP, Words, Title, TitleWords, title_of_several_words(Title, Role, Head, TitleWords, Rest, false))};
    rules.rule("an owner owning the title of one noun") = {owner_owning_a_title(
        NP, Words, Title, TitleWords, title_of_one_noun(Title, Role, Head, TitleWords, Rest))};
    rules.rule("an owner owning a title read phrase by phrase") = {
        either(Roles == "any", member_0(Role, {"object", "pd_object"})),
        owner_owning_a_title(
            NP, Words, Title, TitleWords, title_read_phrase_by_phrase(Title, Role, Head, TitleWords, Rest)),
    };
}

// 《 我們 的時候 》: the word 的時候 "when" closes a clause of time, which a title is not, so there it
// is 的 and the noun 時候, < our time >, as 《 我們 的 時代 》 is < our era >. The noun is recorded
// under its characters with a blank between them, which no word of the dictionary is: the rules
// that read a clause of 時候 in the sentence find no noun 時候 that the sentence lacks.
void add_title_inside() {
    Rules<title_inside_0> rules;
    auto [Inside, Words] = rules.arguments();
    SenlistVar More, MoreWords;
    TextVar Word;
    rules.rule("的時候 closing the title") = {
        Inside == cons(single("的時候"), nil),
        commit,
        add_last_new(is_noun("時 候", "time")),
        add_last_new(noun_property0("時 候", "a")),
        add_last_new(noun_property("時 候", "time", "a", "", "", "", "", nil)),
        Words == cons(single("的"), cons(single("時 候"), nil)),
    };
    rules.rule("a plain word before more") = {
        Inside == cons(single(Word), More),
        More != nil,
        commit,
        title_inside_0(More, MoreWords),
        Words == cons(single(Word), MoreWords),
    };
    rules.rule("any other") = {Words == Inside};
}

// 你 讀過 《 他 愛 她 》 嗎?: "have you read < he loves her >?". The title says what it says, and
// the question is the sentence's: its mark is held back while the title's words are read, and given
// back whether they make a reading or not; where the bound of a pass or a spent budget cuts the
// reading short, the pass after it gives the mark back.
void add_title_phrases() {
    Rules<title_phrases_0> rules;
    auto [Words, Items] = rules.arguments();
    SyntListVar Read, Found;
    rules.rule("inside a question") = {
        is_question(),
        commit,
        bCEP0::hold_question_mark(),
        collect(phrase_list(Read), {once({ph_parsing0_0(Words, Read)})}, Found),
        bCEP0::give_back_question_mark(),
        Found == cons(phrase_list(Items), nil),
    };
    rules.rule("as the sentence reads them") = {ph_parsing0_0(Words, Items)};
}

// 他 的 《 戰爭 與 和平 》 "his < war and peace >", 魯迅 的 《 狂人日記 》 "Lu Xun's < madman
// diary >", 老師 的 《 紅樓夢 》 "the teacher's < Dream of the Red Chamber >", 我 的 朋友 的
// 《 ... 》 "my friend's < ... >": a pronoun, a noun that may own a work, or a pronoun and such a
// noun, and 的, before a title. The possessive of a noun is recorded under the owner's words and
// 的 with blanks between them, which no word of the dictionary is, so that the owner's own
// readings stay as they were.
void add_title_owner() {
    {
        Rules<title_owner_0> rules;
        auto [Words, Owner, TitleWords] = rules.arguments();
        TextVar Pronoun, Noun, Possessive, PronounEnglish, NounEnglish;
        SenlistVar AfterPronoun, AfterNoun;
        rules.rule("a personal pronoun") = {
            Words == cons(single(Pronoun), cons(single("的"), TitleWords)),
            in_list(Pronoun, {"我", "你", "他", "她", "它", "我們", "你們", "他們", "她們", "它們"}),
            begins(TitleWords, {"<"}, _),
            once({is_adjective(Pronoun, _)}),
            Owner == Pronoun,
        };
        // 大家 的 《 紅樓夢 》: "everybody's < … >", the possessive that the dictionary gives.
        rules.rule("a noun that stands as a pronoun, with a possessive") = {
            Words == cons(single(Noun), cons(single("的"), TitleWords)),
            begins(TitleWords, {"<"}, _),
            has_noun_letter(Noun, 'e'),
            once({is_adjective(Noun, Possessive)}),
            text_join(_, "'s", Possessive),
            Owner == Noun,
        };
        rules.rule("a noun") = {
            once({noun_0(Noun, Words, AfterNoun)}),
            AfterNoun == cons(single("的"), TitleWords),
            begins(TitleWords, {"<"}, _),
            once({owner_possessive_0(Noun, Possessive)}),
            format_text(Owner, "%s 的", {Noun}),
            add_last_new(is_adjective(Owner, Possessive)),
            add_last_new(adj_property0(Owner, "b")),
        };
        rules.rule("a personal pronoun and a noun") = {
            Words == cons(single(Pronoun), cons(single("的"), AfterPronoun)),
            in_list(Pronoun, {"我", "你", "他", "她", "我們", "你們", "他們", "她們"}),
            once({noun_0(Noun, AfterPronoun, AfterNoun)}),
            AfterNoun == cons(single("的"), TitleWords),
            begins(TitleWords, {"<"}, _),
            once({is_adjective(Pronoun, PronounEnglish)}),
            once({owner_possessive_0(Noun, _)}),
            once({is_noun(Noun, NounEnglish)}),
            !first_token(NounEnglish, "the", _),
            format_text(Possessive, "%s %s's", {PronounEnglish, NounEnglish}),
            format_text(Owner, "%s 的 %s 的", {Pronoun, Noun}),
            add_last_new(is_adjective(Owner, Possessive)),
            add_last_new(adj_property0(Owner, "b")),
        };
    }
    {
        // A name or a time takes no article: "Lu Xun's", "China's", "today's", nor one whose
        // English has its own ("the United States's"); a person, a body that acts or a place does:
        // "the teacher's", "the school's". A pronoun, or a noun that stands as one (大家, 自己),
        // owns as its other readings make it: 大家 的 《 紅樓夢 》 "everybody's < … >".
        Rules<owner_possessive_0> rules;
        auto [Noun, Possessive] = rules.arguments();
        TextVar English;
        rules.rule("a pronoun owns as a pronoun") = {
            in_list(Noun, {"我", "你", "他", "她", "它", "我們", "你們", "他們", "她們", "它們"}), refuse()};
        rules.rule("a noun that stands as a pronoun") = {has_noun_letter(Noun, 'e'), refuse()};
        rules.rule("English with its article") = {
            once({is_noun(Noun, English)}),
            first_token(English, "the", _),
            commit,
            format_text(Possessive, "%s's", {English}),
        };
        rules.rule("a name or a time") = {
            either(has_noun_letter(Noun, 'n'), has_noun_letter(Noun, 'a')),
            once({is_noun(Noun, English)}),
            commit,
            format_text(Possessive, "%s's", {English}),
        };
        rules.rule("a person, a body or a place") = {
            either(either(has_noun_letter(Noun, 'u'), has_noun_letter(Noun, 'l')),
                   has_noun_letter(Noun, 'm')),
            once({is_noun(Noun, English)}),
            format_text(Possessive, "the %s's", {English}),
        };
    }
}

// 時代 與 和平, read phrase by phrase, is two noun phrases and the 與 between them; 愛 的 時代,
// whose 愛 is no attribute to the phrase-by-phrase reader and whose 時代 is a time, closes on 的
// and a noun all the same, which whatever stands before the 的 heads: both name a work by their
// last noun. 勇者 斗 惡龍 is neither, and keeps no head.
void add_title_head() {
    {
        Rules<title_head_0> rules;
        auto [Items, Words, Role, Head] = rules.arguments();
        TextVar Word, English, Titled;
        rules.rule("the last noun of a subject's noun phrases") = {
            Role == "subject",
            once({headed_by_last_word_0(Items, Words)}),
            last_word_0(Words, Word),
            once({is_noun(Word, English)}),
            commit,
            format_text(Head, "<%s>", {Word}),
            format_text(Titled, "< %s >", {English}),
            add_last_new(is_noun(Head, Titled)),
            add_last_new(noun_property0(Head, work_letters())),
            add_last_new(noun_property(Head, Titled, work_letters(), "", "", "", "", nil)),
        };
        rules.rule("no head") = {Head == ""};
    }
    {
        Rules<headed_by_last_word_0> rules;
        auto [Items, Words] = rules.arguments();
        rules.rule("noun phrases apart") = {noun_phrases_apart_0(Items)};
        rules.rule("的 before the last word") = {closed_by_de_and_a_word_0(Words)};
    }
    {
        Rules<noun_phrases_apart_0> rules;
        auto [Items] = rules.arguments();
        SyntListVar More;
        rules.rule("a noun phrase") = {Items == cons(np2s(_, _), More), noun_phrases_apart_0(More)};
        rules.rule("a preposition") = {Items == cons(preposition(_), More), noun_phrases_apart_0(More)};
        rules.rule("a conjunction") = {Items == cons(conjunction(_), More), noun_phrases_apart_0(More)};
        rules.rule("the end") = {Items == nil};
    }
    {
        Rules<last_word_0> rules;
        auto [Words, Word] = rules.arguments();
        SenlistVar More;
        rules.rule("the last") = {Words == cons(single(Word), nil)};
        rules.rule("one before more") = {
            Words == cons(_, More), More == cons<Senlist>(_, _), last_word_0(More, Word)};
    }
    {
        Rules<closed_by_de_and_a_word_0> rules;
        auto [Words] = rules.arguments();
        SenlistVar More;
        rules.rule("的 and the last") = {Words == cons(single("的"), cons(single(_), nil))};
        rules.rule("one before more") = {Words == cons(_, More),
                                         More == cons<Senlist>(_, cons<Senlist>(_, _)),
                                         closed_by_de_and_a_word_0(More)};
    }
}

}  // namespace

void define_noun_phrase_constructions() {
    add_title_words();
    add_title_head();
    add_title_owner();
    add_owned_title();
    add_title_inside();
    add_title_phrases();
    {
        Rules<np0_0> rules;
        add_clause_readings(rules);
        add_pairs_and_patterns(rules);
        add_general_and_headless(rules);
    }
    add_subject_np_cons();
    add_get_pd_verb();
    add_participle_np_end();
}

}  // namespace talmo::parser::bCEP4
