// The English of a Chinese noun and of a Chinese verb, chosen among its dictionary meanings by
// the words around it.
#include "generation/vocabulary.h"
#include "generation/word_forms/word_forms.h"

namespace talmo::generation::bCET3 {
namespace {

using bCET0::member;
using bCET0::member1;

// The rules go from the closest evidence to the weakest: fixed words, a meaning that names its
// neighbour, one that fits it by letters, an unmarked one, and last the recorded one. In the 乏
// rule the commit precedes the inflection, so if the plural cannot be made get_eng_noun fails as a
// whole and its caller falls back.
void add_nouns() {
    Rules<get_eng_noun> rules;
    auto [Word, Context, Related, Form, English] = rules.arguments();
    TextVar E, V, F1, F2, F5, Letters;
    StrlistVar Words;

    // 缺乏資源: a lack of resources.
    rules.rule("a plural after 乏") = {
        Context == "乏",
        is_noun(Word, E),
        commit,
        change_form0_0(noun(Word), "plural", "", E, English),
    };
    // This rule and the next two make no commit, so a caller that comes back for another answer
    // can still get the dictionary's meanings.
    rules.rule("五一") = {Word == "五一", English == "May Day"};
    rules.rule("十一") = {Word == "十一", English == "National Day"};
    rules.rule("1年") = {Word == "1年", English == "one year"};
    rules.rule("分子 seen or unseen") = {
        Word == "分子",
        member1(V, {"看不見", "看得見"}),
        is_verb(V, _),
        commit,
        English == "element",
    };
    // Context is here the neighbouring word itself. The meanings are tried in turn until one lists
    // that word, which is closer evidence than the letters compared below.
    rules.rule("a meaning that names the related word") = {
        noun_property(Word, E, _, _, _, _, _, Words),
        member(Context, Words),
        commit,
        English == E,
    };
    // Context is looked up as a transitive verb, and its letters are set against the F2 field of
    // each meaning. A Context that is no such verb fails at the lookup and passes on. A verb of
    // both kinds is tried as transitive first.
    rules.rule("a meaning that fits a transitive verb") = {
        noun_property(Word, E, _, F2, _, _, _, _),
        vt_property0(Context, Letters),
        meetattr(F2, Letters),
        commit,
        English == E,
    };
    rules.rule("a meaning that fits an intransitive verb") = {
        noun_property(Word, E, _, F2, _, _, _, _),
        vi_property0(Context, Letters),
        meetattr(F2, Letters),
        commit,
        English == E,
    };
    // Prepositions are matched against F5, where verbs are matched against F2.
    rules.rule("a meaning that fits the preposition") = {
        noun_property(Word, E, _, _, _, _, F5, _),
        prep_property0(Context, Letters),
        meetattr(F5, Letters),
        commit,
        English == E,
    };
    rules.rule("戰機 before 的") = {Word == "戰機", Context == "的", commit, English == "fighter"};
    // One of the six marks is enough to refuse a meaning: with F1 "uf" it is passed over, with an
    // empty F1 it is taken. The matching rules above do not read F1, so a marked meaning can still
    // be chosen there when its surroundings fit.
    rules.rule("a meaning without restricting marks") = {
        noun_property(Word, E, F1, _, _, _, _, _),
        !find_byte(F1, 'Z', _),
        !find_byte(F1, 'f', _),
        !find_byte(F1, 'v', _),
        !find_byte(F1, 'w', _),
        !find_byte(F1, 'r', _),
        !find_byte(F1, 'h', _),
        commit,
        English == E,
    };
    // Reached when no meaning in noun_property would serve; without an is_noun entry get_eng_noun
    // fails.
    rules.rule("the recorded noun meaning") = {is_noun(Word, English)};
}

// A transitive meaning of the verb whose first field holds the mark.
Step marked_meaning(Term<Text> verb_word, Term<Text> english, Term<Text> marks, char mark) {
    // Going back into vt_property brings the verb's next meaning, until one has the mark: marks
    // "ab" serve both 'a' and 'b'. The English and the marks are bound in the caller's variables,
    // and the commit is left to the calling rule.
    return all({vt_property(verb_word, english, marks, _, _, _, _), find_byte(marks, mark, _)});
}

// These come before the dictionary rules and mostly give base forms, which the verb rule of
// get_eng_meaning1_0 inflects afterwards. The cases with a test on the surroundings must stay
// above the bare 有 and 是, which commit in whatever Context.
void add_fixed_verbs(Rules<get_eng_verb> rules) {
    auto [Word, Context, Related, Form, English] = rules.arguments();
    TextVar S, O, A;

    // Gives the base form "be", where get_eng_meaning1_0 has the finished "are" for such a
    // sentence. Below the plain 有 rule it would not be reached for 有, which would become "have".
    rules.rule("有 a kind") = {
        member(Word, {"有", "只有"}),
        Context == "vp1",
        get_subject_object(Related, S, O),
        S == "種類",
        has_noun_letter(O, 'b'),
        commit,
        English == "be",
    };
    rules.rule("輸 to a person") = {
        Word == "輸",
        Context == "vp1",
        get_subject_object(Related, S, _),
        has_noun_letter(S, 'u'),
        commit,
        English == "lose to",
    };
    // 打得好: played well.
    rules.rule("打 well or badly") = {
        Word == "打",
        Context == "vp0",
        member1(A, {"好", "出色", "差", "頑強", "聰明", "機智", "巧", "巧妙", "不錯"}),
        is_adjective(A, _),
        commit,
        English == "play",
    };
    // The three words 得, 還 and 可以 must each be recorded in the class named; their order in the
    // sentence is not tested. 可以 is an auxiliary here, so the adjective list above cannot cover
    // this phrase.
    rules.rule("打得還可以") = {
        Word == "打",
        Context == "vp0",
        is_verb("得", _),
        is_verb("還", _),
        is_auxiliary("可以", _),
        commit,
        English == "play",
    };
    rules.rule("打得還行") = {
        Word == "打",
        Context == "vp0",
        is_verb("還", _),
        is_noun("行", _),
        commit,
        English == "play",
    };
    rules.rule("住多久") = {Word == "住", Context == "vp0", is_conj("多久", _), commit, English == "stay"};
    rules.rule("有") = {Word == "有", commit, English == "have"};
    rules.rule("是") = {Word == "是", commit, English == "be"};
    rules.rule("以") = {Word == "以", commit, English == "regard"};
    rules.rule("忍不住") = {Word == "忍不住", commit, English == "can't help"};
}

// A meaning that names the very word is preferred to one that only fits its letters, and in each
// pair the object is asked before the subject. The special objects come later: there O holds a tag
// such as "infinitive" in place of a noun, and a mark in F1 selects the meaning.
void add_transitive_choice(Rules<get_eng_verb> rules) {
    auto [Word, Context, Related, Form, English] = rules.arguments();
    TextVar S, O, E, F1, F2, F3, Letters;
    StrlistVar Words;

    rules.rule("a meaning that names the object") = {
        Context == "vp1",
        get_subject_object(Related, _, O),
        vt_property(Word, E, _, _, _, _, Words),
        member(O, Words),
        commit,
        English == E,
    };
    // The same Words field serves for objects and subjects, so a listed word selects its meaning
    // from either side of the verb.
    rules.rule("a meaning that names the subject") = {
        Context == "vp1",
        get_subject_object(Related, S, _),
        vt_property(Word, E, _, _, _, _, Words),
        member(S, Words),
        commit,
        English == E,
    };
    rules.rule("a meaning that fits the object") = {
        Context == "vp1",
        get_subject_object(Related, _, O),
        vt_property(Word, E, _, _, F3, _, _),
        noun_property0(O, Letters),
        meetattr(F3, Letters),
        commit,
        English == E,
    };
    // The subject's letters are compared with F2, the object's with F3. Exchanging the fields
    // would choose meanings by the wrong partner.
    rules.rule("a meaning that fits the subject") = {
        Context == "vp1",
        get_subject_object(Related, S, _),
        vt_property(Word, E, _, F2, _, _, _),
        noun_property0(S, Letters),
        meetattr(F2, Letters),
        commit,
        English == E,
    };
    // In a passive the subject is what the verb acts on.
    rules.rule("a passive meaning that names the subject") = {
        Word != "寫",
        Context == "passive_voice",
        get_subject_object(Related, S, _),
        vt_property(Word, E, _, _, _, _, Words),
        member(S, Words),
        commit,
        English == E,
    };
    // F3, the object's field, is read with the subject's letters, for the reason given above. 寫 is
    // kept out of both rules and gets its passive English from the meaning marked 'a' or the first
    // unrestricted one.
    rules.rule("a passive meaning that fits the subject") = {
        Word != "寫",
        Context == "passive_voice",
        get_subject_object(Related, S, _),
        vt_property(Word, E, _, _, F3, _, _),
        noun_property0(S, Letters),
        meetattr(F3, Letters),
        commit,
        English == E,
    };
    rules.rule("a meaning for a clause object") = {
        Context == "vp1",
        get_subject_object(Related, _, O),
        O == "sub_clause",
        marked_meaning(Word, E, F1, 'k'),
        commit,
        English == E,
    };
    // 送他到機場: see him off.
    rules.rule("送 a person off") = {
        Word == "送",
        Context == "vp1",
        get_subject_object(Related, _, O),
        has_noun_letter(O, 'u'),
        see_situation(),
        commit,
        English == " see",
    };
    rules.rule("a meaning for a participle object") = {
        Context == "vp1",
        get_subject_object(Related, _, O),
        O == "participle_np",
        marked_meaning(Word, E, F1, 'n'),
        commit,
        English == E,
    };
    rules.rule("a meaning for an infinitive object") = {
        Context == "vp1",
        get_subject_object(Related, _, O),
        O == "infinitive",
        marked_meaning(Word, E, F1, 'j'),
        commit,
        English == E,
    };
    // This has to come before the intransitive rules, since "the first intransitive meaning" would
    // take a "vp0" verb whatever its Form. It uses the mark 'a', as the passive rule does.
    rules.rule("a participle meaning without object") = {
        Context == "vp0",
        Form == "past_participle",
        marked_meaning(Word, E, F1, 'a'),
        commit,
        English == E,
    };
}

// In "vp0" Related is the subject itself and is read without get_subject_object. The rules narrow
// from a named subject to the first meaning at hand, and the last two have no test on Context, so
// they serve what is left over.
void add_intransitive_choice(Rules<get_eng_verb> rules) {
    auto [Word, Context, Related, Form, English] = rules.arguments();
    TextVar E, F1, F2, Letters;
    StrlistVar Words;

    rules.rule("an intransitive meaning that names the subject") = {
        Context == "vp0",
        vi_property(Word, E, _, _, _, Words),
        member(Related, Words),
        commit,
        English == E,
    };
    // The fields must match exactly: letters "g" alone, an empty next field and no listed words. A
    // meaning with "gu" is not taken here but can still be found by the rule below.
    rules.rule("an intransitive meaning for a g subject") = {
        Context == "vp0",
        has_noun_letter(Related, 'g'),
        vi_property(Word, E, _, "g", "", nil),
        commit,
        English == E,
    };
    rules.rule("an intransitive meaning that fits the subject") = {
        Context == "vp0",
        vi_property(Word, E, _, F2, _, _),
        noun_property0(Related, Letters),
        meetattr(F2, Letters),
        commit,
        English == E,
    };
    // A "vp0" verb with an intransitive meaning ends here at the latest. One without goes on to
    // the first unrestricted transitive meaning.
    rules.rule("the first intransitive meaning") = {
        Context == "vp0", vi_property(Word, E, _, _, _, _), commit, English == E};
    // Intransitive meanings marked 'd' are asked before the transitive ones with the same mark.
    rules.rule("a copular intransitive meaning") = {
        Context == "vp_pd",
        vi_property(Word, E, F1, _, _, _),
        find_byte(F1, 'd', _),
        commit,
        English == E,
    };
    rules.rule("a copular meaning") = {
        Context == "vp_pd", marked_meaning(Word, E, F1, 'd'), commit, English == E};
    rules.rule("a two-object meaning") = {
        Context == "vp2", marked_meaning(Word, E, F1, 'b'), commit, English == E};
    rules.rule("a causative meaning") = {
        Context == "vp_oc", marked_meaning(Word, E, F1, 'c'), commit, English == E};
    rules.rule("a passive meaning") = {
        Context == "passive_voice", marked_meaning(Word, E, F1, 'a'), commit, English == E};
    // Meanings marked t or v are passed over: of two meanings marked "t" and "b", the second is
    // taken. The test comes this late because it would otherwise win over meanings chosen for
    // their object or Context.
    rules.rule("the first unrestricted meaning") = {
        vt_property(Word, E, F1, _, _, _, _),
        !find_byte(F1, 't', _),
        !find_byte(F1, 'v', _),
        commit,
        English == E,
    };
    rules.rule("the recorded verb meaning") = {is_verb(Word, English)};
}

}  // namespace

// The calls set the order in which the verb rules are tried. With the intransitive group first,
// its unrestricted rule would commit before an object had been compared.
void define_nouns_and_verbs() {
    add_nouns();
    Rules<get_eng_verb> rules;
    add_fixed_verbs(rules);
    add_transitive_choice(rules);
    add_intransitive_choice(rules);
}

}  // namespace talmo::generation::bCET3
