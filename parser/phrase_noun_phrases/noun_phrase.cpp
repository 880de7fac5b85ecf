// The noun phrase of the phrase-level rules and of the phrase-by-phrase analysis, its plain form,
// and the optional noun-phrase lists that choose between the full-analysis and phrase-mode
// readers: 他 本身 "he himself", 好 的 朋友, 我們 的 老師.
#include <utility>

#include "parser/phrase_noun_phrases/phrase_noun_phrases.h"

namespace talmo::parser::bCEP0 {
namespace {

void add_simple_np() {
    Rules<simple_np_0> rules;
    auto [NP, Head, Role, Words, Rest] = rules.arguments();
    SenlistVar AfterMods, AfterHead;
    SyntListVar Mods;

    rules.rule("modifiers, a head and an apposition") = {
        noun_ahead_0(Words),
        ph_adjs_c_0(Mods, Role, Words, AfterMods),
        noun_0(Head, AfterMods, AfterHead),
        adjs_noun_constraint_0(Mods, Head),
        handle_appositive_0(NP, modified_noun_phrase(Mods, Head, Role), Role, AfterHead, Rest),
    };
}

void add_phrase_np() {
    Rules<phrase_np_0> rules;
    auto [NP, Head, Role, Words, Rest] = rules.arguments();
    TextVar W1, V, OwnerHead;
    SenlistVar AfterDe, AfterMods, AfterHead, AfterQuantity, Before, AfterTitle, TitleWords;
    SyntVar Inner, M, F, Adjs, Owner, Title;
    SyntListVar Mods, Attributes, OwnerAttributes;

    // 《 戰爭 與 和平 》 的 作者: a title before 的 owns the noun phrase after it, "the author of
    // < war and peace >", as 那 本 書 的 作者 is "the author of that book"; only where no noun
    // phrase follows its 的 is the title read alone.
    const std::pair<const char*, Step> owners[] = {
        {"title of several words before 的 and a noun phrase",
         title_of_several_words(Owner, "Preposition Object", OwnerHead, Words, AfterTitle, true)},
        {"title of several words headed by no noun, before 的 and a noun phrase",
         title_of_several_words(Owner, "Preposition Object", _, Words, AfterTitle, false)},
        {"title read phrase by phrase, before 的 and a noun phrase",
         title_read_phrase_by_phrase(Owner, "Preposition Object", _, Words, AfterTitle)},
        // 魯迅 的 《 狂人日記 》 的 作者: "the author of Lu Xun's < madman diary >".
        {"owned title of one noun, before 的 and a noun phrase",
         owner_owning_a_title(Owner,
                              Words,
                              Title,
                              TitleWords,
                              title_of_one_noun(Title, "Preposition Object", _, TitleWords, AfterTitle))},
        {"owned title of several words before 的 and a noun phrase",
         owner_owning_a_title(
             Owner,
             Words,
             Title,
             TitleWords,
             title_of_several_words(Title, "Preposition Object", OwnerHead, TitleWords, AfterTitle, true))},
        {"owned title of several words headed by no noun, before 的 and a noun phrase",
         owner_owning_a_title(
             Owner,
             Words,
             Title,
             TitleWords,
             title_of_several_words(Title, "Preposition Object", _, TitleWords, AfterTitle, false))},
        {"owned title read phrase by phrase, before 的 and a noun phrase",
         owner_owning_a_title(
             Owner,
             Words,
             Title,
             TitleWords,
             title_read_phrase_by_phrase(Title, "Preposition Object", _, TitleWords, AfterTitle))},
    };
    for (const auto& [name, title] : owners)
        rules.rule(name) = {
            once({title}),
            begins(AfterTitle, {"的"}, AfterDe),
            ph_adjs(Attributes, Role, AfterDe, AfterMods),
            noun_0(Head, AfterMods, AfterHead),
            OwnerAttributes ==
                cons(adj_ph(np2s({Owner}, function("Preposition Object")), preposition("的")), Attributes),
            adjs_noun_constraint_0(OwnerAttributes, Head),
            handle_one_of_0(Adjs, adjs(OwnerAttributes, modify(Head)), Head, AfterHead, AfterQuantity),
            handle_appositive_0(
                NP, phrase(noun_phrase(Adjs, noun(Head)), function(Role)), Role, AfterQuantity, Rest),
        };
    // 我 喜歡 他 的 《 新 的 戰爭 》: "his < new war >", 魯迅 的 《 狂人日記 》 "Lu Xun's < madman diary >".
    rules.rule("an owner owning a title") = {mentions_0(Words, "<"),
                                             owned_title_0(NP, Role, Head, Words, Rest, "any")};
    // 我 讀 了 《 新 的 戰爭 》: a title is read as the full analysis reads it, "< new war >".
    rules.rule("title of several words") = {title_of_several_words(NP, Role, Head, Words, Rest, true)};
    rules.rule("title of several words, headed by no noun") = {
        title_of_several_words(NP, Role, Head, Words, Rest, false)};
    rules.rule("title read phrase by phrase") = {title_read_phrase_by_phrase(NP, Role, Head, Words, Rest)};
    // 他 本身: "he himself"; 本身 goes in front of the modifiers.
    rules.rule("a noun phrase and 本身") = {
        once({
            is_noun("本身", _),
            is_adjective("本身", _),
            searchkeystr1_0(Words, "本身", Before, Rest),
            check_end_0(Role, Rest),
        }),
        once({simple_np_0(Inner, Head, Role, Before, nil)}),
        Inner == phrase(noun_phrase(adjs(Mods, M), noun(Head)), F),
        NP == phrase(noun_phrase(adjs(cons(adj_ph(advs1(nil), adjective("本身")), Mods), M), noun(Head)), F),
    };
    // 好 的 學習 方法: the adjective heads the attributes.
    rules.rule("an adjective and 的") = {
        Words == plain_words({W1, "的"}, AfterDe),
        once({
            !is_noun(W1, _),
            is_adjective(W1, _),
            verb_0(V, AfterDe, _),
            !replaced_by_dic_0("verb", V, 'p', nil),
            noun_ahead_0(AfterDe),
            ph_adjs(Attributes, Role, AfterDe, AfterMods),
            noun_0(Head, AfterMods, AfterHead),
            adjs_noun_constraint_0(cons(adj_ph(advs1(nil), adjective(W1)), Attributes), Head),
        }),
        handle_one_of_0(Adjs,
                        adjs(cons(adj_ph(advs1(nil), adjective(W1)), Attributes), modify(Head)),
                        Head,
                        AfterHead,
                        AfterQuantity),
        commit,
        handle_appositive_0(
            NP, phrase(noun_phrase(Adjs, noun(Head)), function(Role)), Role, AfterQuantity, Rest),
    };
    rules.rule("the general noun phrase") = {
        noun_ahead_0(Words),
        ph_adjs(Attributes, Role, Words, AfterMods),
        noun_0(Head, AfterMods, AfterHead),
        adjs_noun_constraint_0(Attributes, Head),
        handle_one_of_0(Adjs, adjs(Attributes, modify(Head)), Head, AfterHead, AfterQuantity),
        handle_appositive_0(
            NP, phrase(noun_phrase(Adjs, noun(Head)), function(Role)), Role, AfterQuantity, Rest),
    };
}

void add_optional_lists() {
    {
        Rules<null_or_NPS_0> rules;
        auto [NPs, Head, Role, Words, Rest] = rules.arguments();
        rules.rule("the full analysis") = {!ph_parsing_flag(), nps_0(NPs, Head, Role, Words, Rest)};
        // In the phrase-by-phrase analysis only the first list counts.
        rules.rule("the phrase-by-phrase analysis") = {
            ph_parsing_flag(),
            simple_nps_0(NPs, Head, Role, Words, Rest),
            commit,
        };
        rules.rule("no noun phrase") = {NPs == np2s(nil, function("")), Head == "", Rest == Words};
    }
    {
        Rules<null_or_NPS0_0> rules;
        auto [NPs, Head, Role, Words, Rest] = rules.arguments();
        rules.rule("the phrase-by-phrase analysis") = {ph_parsing_flag(),
                                                       phrase_nps_0(NPs, Head, Role, Words, Rest)};
        rules.rule("the full analysis") = {!ph_parsing_flag(), nps0_0(NPs, Head, Role, Words, Rest)};
        rules.rule("no noun phrase") = {NPs == np2s(nil, function("")), Head == "", Rest == Words};
    }
}

}  // namespace

void define_noun_phrase() {
    add_simple_np();
    add_phrase_np();
    add_optional_lists();
}

}  // namespace talmo::parser::bCEP0
