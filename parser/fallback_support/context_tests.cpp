// Tests on the words around a reading of the fallback patterns, or on the verb or noun they
// have read: 願意 and its verb phrase, the words of a distance question, what may follow a
// condition, a verb and 的 after a place phrase, a subject after 有, and 是 before a passive.
#include "parser/fallback_support/fallback_support.h"

namespace talmo::parser::bCEP2 {
namespace {

void add_vetoes() {
    {
        Rules<want_cons> rules;
        auto [Verb, Predicate] = rules.arguments();
        // 你 願意 做 什麼: only a verb phrase without an object goes with 願意.
        rules.rule("願意 and an object") = {
            Verb == "願意",
            !(Predicate == phrase(vp0(_, _, _), _)),
            refuse(),
        };
        rules.rule("any other") = {};
    }
    {
        Rules<cls_adv_cons0> rules;
        auto [Words] = rules.arguments();
        TextVar V;
        rules.rule("a verb and 的") = {
            Words == cons(single(V), cons<Senlist>(single("的"), _)),
            is_verb(V, _),
            refuse(),
        };
        rules.rule("any other words") = {};
    }
    {
        Rules<shi_passive_cons> rules;
        auto [Words] = rules.arguments();
        TextVar Head, V;
        SenlistVar After, R1, R2;
        // 至於 這 本 書 是 學生 看 的: the words are a passive with its agent.
        rules.rule("是, an agent and a transitive verb") = {
            once({
                is_verb("是", _),
                searchkey1_0(Words, "是", _, After),
                nps_0(_, Head, "subject", After, R1),
                has_noun_letter(Head, 'l'),
                verb_0(V, R1, R2),
                R2 == nil,
            }),
            vt(V),
            subject_constraint_0(Head, V),
            refuse(),
        };
        rules.rule("any other words") = {};
    }
}

void add_distance_words() {
    {
        Rules<ques_adj> rules;
        auto [Words, Rest] = rules.arguments();
        // 北京 到 上海 多 遠: "how far is it from Beijing to Shanghai".
        rules.rule("遠") = {
            Words == cons(single("遠"), Rest),
            phrase_end_0(Rest),
            commit,
        };
        rules.rule("a word for the way") = {duo_shao_rest(Words, Rest), commit};
    }
    {
        Rules<duo_shao_rest> rules;
        auto [Words, Rest] = rules.arguments();
        TextVar U, R;
        rules.rule("公里 路") = {
            Words == list({single(U), single(R)}, Rest),
            member_0(U, {"里", "公里"}),
            member_0(R, {"路", "路程"}),
            phrase_end_0(Rest),
            commit,
        };
        rules.rule("路") = {
            Words == cons(single(R), Rest),
            member_0(R, {"路", "路程"}),
            phrase_end_0(Rest),
            commit,
        };
    }
}

void add_conditions() {
    {
        Rules<if_advh_end> rules;
        auto [Words] = rules.arguments();
        rules.rule("a noun or an adjective") = {noun_or_adj_0(Words), commit};
        rules.rule("a verb phrase") = {vp_begin(Words), commit};
        rules.rule("a phrase end") = {phrase_end_0(Words), commit, Words != nil};
    }
    {
        Rules<you_subject_cond> rules;
        auto [Noun] = rules.arguments();
        // 有 消息 說 ...: "news says ...", the 有 goes untranslated.
        rules.rule("a noun of feature l") = {replaced_by_dic_0("noun", Noun, 'l', {"消息"}), commit};
        rules.rule("a noun of feature b") = {replaced_by_dic_0("noun", Noun, 'b', {"一半"}), commit};
    }
}

}  // namespace

void define_context_tests() {
    add_vetoes();
    add_distance_words();
    add_conditions();
}

}  // namespace talmo::parser::bCEP2
