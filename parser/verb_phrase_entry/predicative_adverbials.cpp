// Small readers around a predicate: what may follow a predicative adjective, the particle after
// a disposal verb with its English, the degree of a 沒有 comparison, an optional 了, and optional
// comparison prepositions and negations.
#include "parser/verb_phrase_entry/verb_phrase_entry.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP5 {
namespace {

// An infinitive attached to the copula.
Term<Synt> copula_infinitive(const Term<Text>& conj, const Term<Synt>& verb_phrase) {
    // The infinitive is hung on 是 because the copula is the verb of a predicate adjective. An
    // empty conj gives an infinitive with no linking word, as the 高興 rule needs.
    return adverbial(
        {adv(infinitive(conjunction(conj), vp2s({verb_phrase}, "adv_predicator")), modify("是"))});
}

// Adj is the adjective already read and Words is what follows it. Where a rule ends with
// phrase_end_0, a reading that stops halfway is rejected and the next rule is tried.
void add_adj_pd_adverbial() {
    Rules<adj_pd_adverbial> rules;
    auto [Adverbial, Adj, Words, Rest] = rules.arguments();
    TextVar A, C, V, H, W;
    SenlistVar R1, R2, T;
    SyntVar VP, NP, VPs;

    // The adverb is read first and its dictionary letter checked afterwards; one without the
    // letter goes on to the later rules.
    rules.rule("an adverb of time") = {
        adverb_0(A, Words, Rest),
        has_letter("adverb", A, 'a'),
        Adverbial == adverbial({adv(adverb(A), modify("是"))}),
    };
    // 很 方便 , 便於 攜帶: "convenient, easy to carry".
    rules.rule("便於 and a verb phrase") = {
        get_comma_0(Words, R1),
        R1 == cons(single(C), T),
        replaced_by_dic_0("conjunction", C, 'c', {"便於"}),
        adv_VP_0(VP, "", _, "predicator", T, Rest),
        Adverbial == copula_infinitive(C, VP),
    };
    // 很 高興 見到 你: "glad to see you".
    rules.rule("高興 and a verb phrase") = {
        Adj == "高興",
        once({preposition_0(_, Words, _), vp_0(VP, "", _, "adv_predicator", Words, Rest)}),
        phrase_end_0(Rest),
        Adverbial == copula_infinitive("", VP),
    };
    // verb_0 only peeks at the first verb so that its letter can be checked; vp_0 then reads the
    // same Words from the start. Since once keeps a single reading, a failed phrase_end_0 does not
    // bring another reading of the verb phrase.
    rules.rule("少 or 多 and a verb phrase") = {
        replaced_by_dic_0("adjective", Adj, 'm', {"少", "多"}),
        once({
            verb_0(V, Words, _),
            !has_letter("verb", V, 'e'),
            vp_0(VP, "", _, "predicator", Words, Rest),
        }),
        phrase_end_0(Rest),
        Adverbial == copula_infinitive("", VP),
    };
    // The search for 不了 is a test: its results are dropped and vps_0 reads R1 whole. In 我 買 不了, NP
    // is 我 and R1 is 買 不了. The result is a full sentence after a comma, placed in the adverbial
    // slot.
    rules.rule("a sentence with 不了") = {
        is_auxiliary("不了", _),
        nps_0(NP, H, "subject", Words, R1),
        searchkeystr1_0(R1, "不了", _, _),
        vps_0(VPs, _, H, "predicator", R1, Rest),
        phrase_end_0(Rest),
        Adverbial == adverbial({phrase_list({comma(","), sentence(adverbial(nil), NP, VPs)})}),
    };
    // The dash is expected as one word with a space inside it, and is given out as "--".
    rules.rule("a dash and noun phrases") = {
        Words == cons(single("- -"), T),
        nps0_0(NP, _, "subject", T, Rest),
        phrase_end_0(Rest),
        Adverbial == adverbial({phrase_list({noun("--"), NP})}),
    };
    // , 是 為了 孩子: "because of the children".
    rules.rule("是 為了 a reason") = {
        get_comma_0(Words, R1),
        get_adverb_0(_, R1, R2),
        R2 == cons(single("是"), cons(single(W), T)),
        member_0(W, {"為了", "為"}),
        nps_0(NP, _, "Preposition Object", T, Rest),
        phrase_end_0(Rest),
        Adverbial == adverbial({adv(prep_item("因為", NP), modify("是"))}),
        add_last_new(is_preposition("因為", "because of")),
    };
    // sui_advz decides alone how far this reaches; no phrase end is checked here.
    rules.rule("an adverbial of 隨") = {sui_advz(Adverbial, Words, Rest)};
    // This has no condition, so it must stay last. It lets an adjective with nothing readable
    // after it succeed, with all words left for the caller.
    rules.rule("nothing") = {Adverbial == adverbial(nil), Rest == Words};
}

// Longer patterns come before their own beginnings, such as 了 出來 before 了. Where nothing is to be
// said in English the result is adverb(""), so callers still receive an adverb term.
void add_get_ba_adverb() {
    Rules<get_ba_adverb> rules;
    auto [Adverb, Verb, Words, Rest] = rules.arguments();
    TextVar W, E, H;
    SenlistVar R1, T;

    // 把 書 拿 進去: "take the book in"; 進去 becomes the adverb "in" for the rest of the sentence.
    rules.rule("a directional complement") = {
        has_letter("verb", Verb, 'I'),
        handle_word_0(W, Words, R1),
        member_0(W, {"上", "進去", "進來", "出去", "出來", "上去", "上來", "下去", "下來"}),
        rid_of_liao_0(R1, Rest),
        phrase_end_0(Rest),
        get_a_m(W, E),
        add_first_new(is_adverb(W, E)),
        Adverb == adverb(W),
    };
    // 出來 is dropped and 了 kept. The lone 了 rule would leave 出來 behind in Rest.
    rules.rule("了 出來") = {Words == cons(single("了"), cons(single("出來"), Rest)), Adverb == adverb("了")};
    // The same result for the other word order; it must precede the lone 出來 rule, which would
    // leave 了 over.
    rules.rule("出來 了") = {Words == cons(single("出來"), cons(single("了"), Rest)), Adverb == adverb("了")};
    rules.rule("出來") = {Words == cons(single("出來"), Rest), Adverb == adverb("")};
    rules.rule("了") = {Words == cons(single("了"), Rest), Adverb == adverb("了")};
    // The commit shuts out the later 到 or 住 rule, which would take 到 alone and leave 了 at the head
    // of Rest.
    rules.rule("到 or 住 and 了") = {
        Words == cons(single(W), cons(single("了"), Rest)),
        member_0(W, {"到", "住"}),
        commit,
        Adverb == adverb("了"),
    };
    // 進 is put back in front of T, so only 了 is taken out: 進 了 房間 leaves 進 房間.
    rules.rule("進 了") = {
        Words == cons(single("進"), cons(single("了"), T)),
        Rest == cons(single("進"), T),
        Adverb == adverb("了"),
    };
    // 到 stays in Rest to introduce what follows. This has to come before the rule that swallows 到.
    rules.rule("到 after 延 or a verb of letter I") = {
        begins(Words, {"到"}, _),
        replaced_by_dic_0("verb", Verb, 'I', {"延"}),
        Rest == Words,
        Adverb == adverb(""),
    };
    // 把 時間 延長 到 明天: "extend time to tomorrow"; 到 and the time stay for the adverbials,
    // where dropping 到 would leave "extend time tomorrow".
    rules.rule("到 before a time") = {
        begins(Words, {"到"}, T),
        once({
            np_0(_, "Preposition Object", H, T, _),
            has_noun_letter(H, 'a'),
        }),
        Rest == Words,
        Adverb == adverb(""),
    };
    // The commit stops the last rule from offering a second reading in which 到 or 住 is still in
    // Rest.
    rules.rule("到 or 住") = {
        Words == cons(single(W), Rest), member_0(W, {"到", "住"}), commit, Adverb == adverb("")};
    // 把 錢 花 一 空: "spend all the money out".
    rules.rule("一 空") = {Words == cons(single("一"), cons(single("空"), Rest)), Adverb == adverb("out")};
    // It holds for any words, so it must remain last.
    rules.rule("no particle") = {Rest == Words, Adverb == adverb("")};
}

// The five optional readers from get_liao on share one shape: the first rule commits when the word
// is there, and the second returns "" with the words untouched. Without the commit, a retry could
// report a word as absent although it is there.
void add_small_readers() {
    {
        // These four rules cover the nine words listed in the directional rule of get_ba_adverb. A
        // word added there but not here would make that rule fail at get_a_m.
        Rules<get_a_m> rules;
        auto [Word, English] = rules.arguments();
        rules.rule("in") = {member_0(Word, {"進去", "進來"}), English == "in"};
        rules.rule("out") = {member_0(Word, {"出去", "出來"}), English == "out"};
        rules.rule("on") = {member_0(Word, {"上", "上去", "上來"}), English == "on"};
        rules.rule("down") = {member_0(Word, {"下去", "下來"}), English == "down"};
    }
    {
        Rules<mei_adverb> rules;
        auto [Adverb, Words, Rest] = rules.arguments();
        rules.rule("a degree adverb") = {adverb_0(Adverb, Words, Rest), !has_letter("adverb", Adverb, 'K')};
        // An adverb with letter K also ends up here and stays in Rest.
        rules.rule("as") = {Adverb == " as", Rest == Words};
    }
    {
        Rules<get_liao> rules;
        auto [Liao, Words, Rest] = rules.arguments();
        rules.rule("了") = {Words == cons(single("了"), Rest), commit, Liao == "了"};
        rules.rule("no 了") = {Liao == "", Rest == Words};
    }
    {
        Rules<get_liao_adverb> rules;
        auto [Liao, Words, Rest] = rules.arguments();
        rules.rule("了") = {Words == cons(single("了"), Rest), commit, Liao == "了"};
        rules.rule("no 了") = {Liao == "", Rest == Words};
    }
    {
        Rules<null_or_prep> rules;
        rules.stand_in(StandIn::answers_first, "parser/recognisers/prepositions.native.cpp");
        auto [Prep, Words, Rest] = rules.arguments();
        rules.rule("a comparison preposition") = {
            once({preposition_0(Prep, Words, Rest), member_0(Prep, {"比", "象", "像", "較"})}),
            commit,
        };
        rules.rule("none") = {Prep == "", Rest == Words};
    }
    {
        Rules<not_adverb> rules;
        auto [Adverb, Words, Rest] = rules.arguments();
        rules.rule("非 or 不") = {once({adverb_0(Adverb, Words, Rest), member_0(Adverb, {"非", "不"})}),
                                  commit};
        // The 那樣 rule of one_pre_adv wraps this result in adverb(…) either way, so its list has
        // two items even without a negation.
        rules.rule("none") = {Adverb == "", Rest == Words};
    }
    {
        Rules<get_not> rules;
        auto [Not, Words, Rest] = rules.arguments();
        TextVar W;
        // The result is the English "not" for all three words, so the caller cannot tell which one
        // was read.
        rules.rule("未, 沒 or 沒有") = {
            Words == cons(single(W), Rest),
            member_0(W, {"未", "沒", "沒有"}),
            commit,
            Not == "not",
        };
        rules.rule("none") = {Not == "", Rest == Words};
    }
}

}  // namespace

void define_predicative_adverbials() {
    add_adj_pd_adverbial();
    add_get_ba_adverb();
    add_small_readers();
}

}  // namespace talmo::parser::bCEP5
