// The auxiliary that an English question puts before its subject, taken off the front of the
// verb phrase's English or supplied as do and does, with a following "not" contracted.
#include "generation/driver/driver.h"
#include "generation/vocabulary.h"

namespace talmo::generation::bCET0 {
namespace {

void add_question_auxiliary() {
    Rules<get_question_auxiliary> rules;
    auto [CanMark, Subject, VerbEnglish, Auxiliary, Rest] = rules.arguments();
    TextVar After, Agreed, Token, Tail, Full, Expanded, Do;
    // The word before "'t" and the auxiliary it stands for.
    constexpr WordPair contracted_auxiliaries[] = {
        {"can", "can"},
        {"won", "will"},
        {"shan", "shall"},
        {"don", "do"},
        {"doesn", "does"},
        {"didn", "did"},
        {"isn", "is"},
        {"aren", "are"},
        {"wasn", "was"},
        {"weren", "were"},
        {"hasn", "has"},
        {"haven", "have"},
        {"hadn", "had"},
        {"couldn", "could"},
        {"wouldn", "would"},
        {"shouldn", "should"},
        {"mustn", "must"},
        {"mightn", "might"},
    };

    // 能否: "can" already stands in the question word's English.
    rules.rule("can in the question word") = {
        CanMark == " can", commit, Auxiliary == "", Rest == VerbEnglish};
    // have to, has to and had to take do in a question: "does Tom have to come", never "has Tom
    // to come"; had to asks with did, "did Tom have to come".
    rules.rule("have to, in the past") = {
        first_token(VerbEnglish, "had", After),
        first_token(After, "to", _),
        commit,
        text_join(" have", After, Expanded),
        get_not("did", Expanded, Auxiliary, Rest),
    };
    rules.rule("have to or has to") = {
        first_token(VerbEnglish, Token, After),
        member(Token, {"have", "has"}),
        first_token(After, "to", _),
        commit,
        text_join(" have", After, Expanded),
        do_of_subject(Subject, Do),
        get_not(Do, Expanded, Auxiliary, Rest),
    };
    // need not go and dare not go ask with do and lose their not to it: "doesn't Tom need to go",
    // never "does Tom need not go".
    rules.rule("need not or dare not") = {
        first_token(VerbEnglish, Token, After),
        member(Token, {"need", "dare"}),
        first_token(After, "not", Tail),
        commit,
        format_text(Expanded, " not %s to%s", {Token, Tail}),
        do_of_subject(Subject, Do),
        get_not(Do, Expanded, Auxiliary, Rest),
    };
    // can't go: read as "can not go", so that the contraction is not split at its apostrophe.
    rules.rule("a contracted negation") = {
        first_token(VerbEnglish, Token, After),
        text_join("'t", Tail, After),
        once({member_pair(Token, Full, pair_table(contracted_auxiliaries))}),
        commit,
        format_text(Expanded, " %s not%s", {Full, Tail}),
        get_question_auxiliary(CanMark, Subject, Expanded, Auxiliary, Rest),
    };
    // is and am too, not are alone: a verb phrase that begins with either would otherwise get do
    // in front, "does he is ...".
    rules.rule("a form of be, agreed with the subject") = {
        first_token(VerbEnglish, Token, After),
        member(Token, {"are", "is", "am"}),
        commit,
        change_form0_0(verb(""), "", Subject, "be", Agreed),
        get_not(Agreed, After, Auxiliary, Rest),
    };
    rules.rule("be or have, agreed with the subject") = {
        first_token(VerbEnglish, Token, After),
        member(Token, {"be", "have"}),
        commit,
        change_form0_0(verb(""), "", Subject, Token, Agreed),
        get_not(Agreed, After, Auxiliary, Rest),
    };
    // did as well: "did he not go", where did not go would otherwise become "does he did not go".
    rules.rule("a modal or a past auxiliary") = {
        first_token(VerbEnglish, Token, After),
        member(Token, modals_and_past_be({"had", "did"})),
        commit,
        get_not(Token, After, Auxiliary, Rest),
    };
    // do not go: don't you go, not do you do not go.
    rules.rule("do or does after a singular subject") = {
        first_token(VerbEnglish, Token, After),
        member(Token, {"do", "does"}),
        singlee(Subject),
        commit,
        get_not("does", After, Auxiliary, Rest),
    };
    rules.rule("do or does") = {
        first_token(VerbEnglish, Token, After),
        member(Token, {"do", "does"}),
        commit,
        get_not("do", After, Auxiliary, Rest),
    };
    rules.rule("does after a singular subject") = {
        singlee(Subject), commit, get_not("does", VerbEnglish, Auxiliary, Rest)};
    rules.rule("do") = {get_not("do", VerbEnglish, Auxiliary, Rest)};
}

void add_negation() {
    {
        Rules<get_not> rules;
        auto [Auxiliary, Rest, AuxiliaryOut, RestOut] = rules.arguments();
        TextVar After, Negated;
        rules.rule("not folded in") = {
            first_token(Rest, "not", After),
            commit,
            concat_not(Auxiliary, Negated),
            text_join(" ", Negated, AuxiliaryOut),
            RestOut == After,
        };
        rules.rule("no not") = {text_join(" ", Auxiliary, AuxiliaryOut), RestOut == Rest};
    }
    {
        Rules<concat_not> rules;
        auto [Auxiliary, Negated] = rules.arguments();
        constexpr WordPair irregular[] = {
            {"shall", "shan't"},
            {"will", "won't"},
            {"can", "can't"},
            {"may", "may not"},
            {"might", "might not"},
            // English has no "amn't": 為什麼 我 不 是 學生, "why, aren't I student?".
            {"am", "aren't"},
        };
        for (const WordPair& pair : irregular) {
            rules.rule(pair.key) = {Auxiliary == pair.key, commit, Negated == pair.value};
        }
        rules.rule("n't") = {format_text(Negated, "%sn't", {Auxiliary})};
    }
}

void add_fronted_forms() {
    {
        Rules<past_question_auxiliary> rules;
        auto [Auxiliary, Past] = rules.arguments();
        constexpr WordPair pasts[] = {
            {" do", " did"},           {" does", " did"},       {" don't", " didn't"},
            {" doesn't", " didn't"},   {" am", " was"},         {" is", " was"},
            {" are", " were"},         {" isn't", " wasn't"},   {" aren't", " weren't"},
            {" has", " had"},          {" have", " had"},       {" hasn't", " hadn't"},
            {" haven't", " hadn't"},   {" can", " could"},      {" can't", " couldn't"},
            {" will", " would"},       {" won't", " wouldn't"}, {" shall", " should"},
            {" shan't", " shouldn't"}, {" may", " might"},      {" may not", " might not"},
        };
        for (const WordPair& pair : pasts) {
            rules.rule(pair.key) = {Auxiliary == pair.key, commit, Past == pair.value};
        }
        // should, must, did, was: already as far in the past as English takes them.
        rules.rule("no past of its own") = {Past == Auxiliary};
    }
    {
        Rules<there_auxiliary> rules;
        auto [Auxiliary, There] = rules.arguments();
        rules.rule("do or be") = {
            member(Auxiliary, {" do", " does", " am", " is", " are", " have", " has", ""}),
            commit,
            There == " are",
        };
        // 沒有地方嗎: aren't there places.
        rules.rule("their negation") = {
            member(Auxiliary, {" don't", " doesn't", " isn't", " aren't", " haven't", " hasn't"}),
            commit,
            There == " aren't",
        };
        rules.rule("a modal or a past") = {There == Auxiliary};
    }
}

void add_question_words() {
    {
        Rules<get_conj_meaning> rules;
        auto [QuestionWord, Meaning, CanMark, Form] = rules.arguments();
        rules.rule("可否, 能否, 能不能") = {
            member(QuestionWord, {"可否", "能否", "能不能"}),
            commit,
            Meaning == "",
            CanMark == "",
            Form == "",
        };
        rules.rule("the question word's English") = {
            get_eng_meaning_0(conjunction(QuestionWord), "", "", "", Meaning),
            get_conj_meaning1(Meaning, CanMark, Form),
        };
    }
    {
        Rules<get_conj_meaning1> rules;
        auto [Meaning, CanMark, Form] = rules.arguments();
        // The verb phrase then comes in its root form.
        rules.rule("a meaning that ends with can") = {
            cut_suffix_chars(Meaning, " can", _),
            commit,
            CanMark == " can",
            Form == "root",
        };
        rules.rule("any other meaning") = {CanMark == "", Form == ""};
    }
}

// 是不是很好: is it good that ...
Term<SyntList> is_it_frame(Term<Text> adjective_word) {
    return items({eng("is"), eng("it"), adjective(adjective_word)});
}

void add_frame_test() {
    Rules<change_vp> rules;
    auto [Phrase, NewPhrase, Frame] = rules.arguments();
    SyntVar Advs, Verbs, Object, Object2, Last;
    SyntListVar Items, Front;
    TextVar Role, A;

    rules.rule("an intransitive phrase") = {
        Phrase == phrase(vp0(Advs, Verbs, adverbial(Items)), function(Role)),
        Items != nil,
        append(Front, Last, nil, Items),
        Last == phrase_list(is_it_frame(A)),
        commit,
        NewPhrase == phrase(vp0(Advs, Verbs, adverbial(Front)), function(Role)),
        Frame == is_it_frame(A),
    };
    rules.rule("a transitive phrase") = {
        Phrase == phrase(vp1(Advs, Verbs, Object, adverbial(Items)), function(Role)),
        Items != nil,
        append(Front, Last, nil, Items),
        Last == phrase_list(is_it_frame(A)),
        commit,
        NewPhrase == phrase(vp1(Advs, Verbs, Object, adverbial(Front)), function(Role)),
        Frame == is_it_frame(A),
    };
    rules.rule("a two-object phrase") = {
        Phrase == phrase(vp2(Advs, Verbs, Object, Object2, adverbial(Items)), function(Role)),
        Items != nil,
        append(Front, Last, nil, Items),
        Last == phrase_list(is_it_frame(A)),
        commit,
        NewPhrase == phrase(vp2(Advs, Verbs, Object, Object2, adverbial(Front)), function(Role)),
        Frame == is_it_frame(A),
    };
}

}  // namespace

// 你有錢嗎: "do you have money", not "have you money"; 你吃飯了嗎 keeps "have you had a meal".
void add_have_of_the_verb() {
    {
        Rules<question_auxiliary> rules;
        auto [Predicate, CanMark, Subject, VerbEnglish, Auxiliary, Rest] = rules.arguments();
        rules.rule("have of the verb, after a singular subject") = {
            CanMark == "",
            first_token(VerbEnglish, "have", _),
            verb_group_without_perfect(Predicate),
            singlee(Subject),
            commit,
            get_not("does", VerbEnglish, Auxiliary, Rest),
        };
        rules.rule("have of the verb") = {
            CanMark == "",
            first_token(VerbEnglish, "have", _),
            verb_group_without_perfect(Predicate),
            commit,
            get_not("do", VerbEnglish, Auxiliary, Rest),
        };
        rules.rule("any other verb phrase") = {
            get_question_auxiliary(CanMark, Subject, VerbEnglish, Auxiliary, Rest)};
    }
    {
        Rules<verb_group_without_perfect> rules;
        auto [Predicate] = rules.arguments();
        SyntListVar Items;
        auto first_group = [&](Term<Synt> phrase_term) {
            return Predicate == vp2s(cons<SyntList>(phrase(phrase_term, _), _), _);
        };
        rules.rule("an intransitive phrase") = {
            first_group(vp0(_, verbs(Items, _), _)),
            commit,
            Items == cons<SyntList>(verb(_), _),
            !perfect_particle_among(Items),
        };
        rules.rule("a transitive phrase") = {
            first_group(vp1(_, verbs(Items, _), _, _)),
            commit,
            Items == cons<SyntList>(verb(_), _),
            !perfect_particle_among(Items),
        };
    }
}

void add_perfect_particle() {
    Rules<perfect_particle_among> rules;
    auto [Items] = rules.arguments();
    SyntListVar Tail;
    TextVar P;
    rules.rule("here") = {Items == cons<SyntList>(adverb(P), _), member(P, {"了", "過", "完"}), commit};
    rules.rule("further on") = {Items == cons<SyntList>(_, Tail), perfect_particle_among(Tail)};
}

void add_do_of_subject() {
    Rules<do_of_subject> rules;
    auto [Subject, Do] = rules.arguments();
    rules.rule("a singular subject") = {singlee(Subject), commit, Do == "does"};
    rules.rule("any other") = {Do == "do"};
}

void define_question_auxiliaries() {
    add_do_of_subject();
    add_perfect_particle();
    add_have_of_the_verb();
    add_question_auxiliary();
    add_negation();
    add_fronted_forms();
    add_question_words();
    add_frame_test();
}

}  // namespace talmo::generation::bCET0
